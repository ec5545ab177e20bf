#pragma once
// Whether the bytes a collection file holds for a picture are a whole
// picture file of the format they claim: GIF, PNG, JPEG or BMP, checked by
// their own structure to the last byte, so that a picture cut short, run
// on into the next one or read from the wrong place is told from a whole
// one without decoding it.

#include <string_view>

namespace imagenes {

enum class Formato { Desconocido, GIF, PNG, JPEG, BMP };

// The format the first bytes announce.
Formato FormatoPorFirma(std::string_view bytes);

// The format the file name's extension names (any case).
Formato FormatoPorNombre(std::string_view nombre);

// The format's name as the user knows it ("GIF").
const char* NombreFormato(Formato formato);

// What the bytes of the picture `nombre` are.
enum class Comprobacion {
  Entera,        // a whole file of a format checked here, to its last byte
  SinComprobar,  // a format not checked here (neither its bytes nor its name are one)
  Danada,        // not a whole file of the format its bytes or its name claim
};
Comprobacion ComprobarImagen(std::string_view nombre, std::string_view bytes);

}  // namespace imagenes
