#pragma once
// The 400-character catalogue record that describes one problem type (or,
// of kind "5", the header of a topic): topic and subtopic numbers, subject,
// topic and type names, kind, type number, largest item count, description
// and CR LF. The wizard builds its topic tree from these records.

#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kLongitudRegistro = 400;

// Field forms.
// A three-digit number: the trimmed text zero-padded on the left, its last
// three characters kept ("7" -> "007", "1234" -> "234", "" -> "000").
std::string CampoNumero3(std::string_view numero);
// A text padded with blanks or cut to `ancho` characters.
std::string CampoTexto(std::string_view texto, size_t ancho);
// The kind: the first character of the trimmed kind, "3" when it is empty.
std::string CampoClase(std::string_view clase);

// The fields of a type record, each already in its field form.
struct CamposRegistro {
  std::string NumTema;       // 3
  std::string NumSubtema;    // 3
  std::string Asignatura;    // 65
  std::string Tema;          // 80
  std::string Titulo;        // 80
  std::string Clase;         // 1
  std::string NumTipo;       // 3
  std::string MaxApartados;  // 3
  std::string Descripcion;   // 160
};

// The record of a type, CR LF included.
std::string RegistroCatalogo(const CamposRegistro& campos);

// The header record of a topic (fields in their forms): topic number,
// "000", subject, topic, 80 blanks, "5", "000000", 160 blanks, CR LF.
std::string CabeceraTema(std::string_view numTema, std::string_view asignatura,
                         std::string_view tema);

// The topic headers a dispatcher has written in one catalogue answer; two
// headers that differ only in letter case are the same header.
class CabecerasEscritas {
 public:
  // True, and the header remembered, when it was not written before.
  bool EsNueva(std::string_view cabecera);

 private:
  std::vector<std::string> escritas_;  // upper-cased
};
