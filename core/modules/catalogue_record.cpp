/*
 * Builds the fixed-width fields of a catalogue record and joins them in field order, ending with
 * CR LF. It also remembers the topic headers already written in one answer. RegistroCatalogo only
 * concatenates, so each field must already be in its form: a field of the wrong width shifts every
 * field after it.
 */
#include "core/modules/catalogue_record.h"

#include <algorithm>

#include "platform/runtime.h"

std::string CampoNumero3(std::string_view numero) {
  return rt::PadLeftCut(rt::Trim(numero), 3);
}

std::string CampoTexto(std::string_view texto, size_t ancho) {
  return rt::PadRight(texto, ancho);
}

std::string CampoClase(std::string_view clase) {
  // Appending "3" before taking the first character turns an empty kind into "3": "" gives "3", "
  // 2 " gives "2".
  return rt::Left(rt::Trim(clase) + "3", 1);
}

std::string RegistroCatalogo(const CamposRegistro& c) {
  std::string registro;
  registro.reserve(kLongitudRegistro);
  registro += c.NumTema;
  registro += c.NumSubtema;
  registro += c.Asignatura;
  registro += c.Tema;
  registro += c.Titulo;
  registro += c.Clase;
  registro += c.NumTipo;
  registro += c.MaxApartados;
  registro += c.Descripcion;
  registro += "\r\n";
  return registro;
}

std::string CabeceraTema(std::string_view numTema, std::string_view asignatura,
                         std::string_view tema) {
  // With kind "5" and both the type and item count "000", the header reads "5000000" from its kind
  // onward, which sets it apart from a type record.
  return RegistroCatalogo({.NumTema = std::string(numTema),
                           .NumSubtema = "000",
                           .Asignatura = std::string(asignatura),
                           .Tema = std::string(tema),
                           .Titulo = rt::Space(80),
                           .Clase = "5",
                           .NumTipo = "000",
                           .MaxApartados = "000",
                           .Descripcion = rt::Space(160)});
}

bool CabecerasEscritas::EsNueva(std::string_view cabecera) {
  std::string clave = rt::UCase(cabecera);
  // The search is linear, and headers are remembered in the order they were first written.
  if (std::find(escritas_.begin(), escritas_.end(), clave) != escritas_.end()) return false;
  escritas_.push_back(std::move(clave));
  return true;
}
