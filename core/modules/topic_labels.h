#pragma once
// The labels under which a subject of the chosen educational system offers
// a problem type, worked out from the subject's texts. The dispatchers call
// EtiquetasTema in catalogue mode, right after a type's catalogue branch
// has run, so Generador() holds the module's own NumTema, NumSubtema,
// ClaveTema, NombreTema, TituloSubtema and DescripSubtema.
//
// Label language, at the start of a subject text:
//   topic text  "<#n#>name"             the topic gets number n
//   title       "<#n#><%name%>title"    the type goes into a new topic
//               "<#n#><@key@>title"     the type goes into the topic named by
//                                       the text of `key` (itself unnumbered)
//               "<$n$>title"            subtopic number n (after the above)
// n is 1 to 3 characters of a whole number 0-999, written with 3 digits.
// An empty name or title, or an empty text, means the module's own.
// A syntax error shows a message and ends the working-out: the labels
// already worked out stay, the others stay empty.

#include <string>

// The labels of one type within one subject. An empty subject name, topic
// name or title means the subject does not offer the type.
struct EtiquetasTipo {
  std::string Asignatura;
  std::string Tema;
  std::string Titulo;
  std::string Descripcion;
  std::string NumTema;
  std::string NumSubtema;
};

// The labels of type `numTipo` of the module tagged `etiquetaModulo`
// ("ANEU_QUIM_CEP:") within subject `asignatura` (1 to N_ASIG). A subject
// whose texts give no name is reported once per load and offers nothing.
// TextosOK is left as it was found.
EtiquetasTipo EtiquetasTema(int asignatura, int numTipo, const std::string& etiquetaModulo);

// The 3-digit form of a topic or subtopic number written in a label: 1 to 3
// characters (blanks around them trimmed) of a whole number from 0 to 999,
// as "007"; "" when the text is not such a number.
std::string NumeroEtiqueta(const std::string& texto);
