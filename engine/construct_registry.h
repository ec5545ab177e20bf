#pragma once
// The one table of construct families.

#include <string_view>
#include <vector>

#include "engine/construct.h"

const std::vector<FamiliaConstruccion>& FamiliasConstruccion();

// The measuring function of a tag: the first family that lists it, else
// the plain-body stand-in (the content laid out as one line).
MedirConstruccion BuscarMedidor(std::string_view etiqueta);
