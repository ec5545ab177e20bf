#pragma once
// Values of the markup's codes: colours ("&FC=", "&BC=", "&LC=") and the
// three parameters of a figure ("&FF=REC,20,5.5:").

#include <cstdint>
#include <string>

// A colour written as a name (English or Spanish, any case), a number, or
// red;green;blue. Names not in the table, and an empty text, give black.
// Components are held within 0 to 255 and a plain number within 0 to
// 16777215 (white).
uint32_t HTFC_ColorDeNombre(const std::string& valor);

// Splits "name,a,b": nombre is the text before the first ",", a and b the
// numbers after the first and the second ",". Returns false when the value
// has fewer than two commas (a and b are then 0 where missing).
bool HTFC_LeerParametros(const std::string& valor, std::string& nombre, double& a, double& b);
