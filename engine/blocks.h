#pragma once
// Cutting one construct block out of a markup text, counting nesting.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The block from the first `abre` in `texto` through the `cierra` that
// matches it (nested pairs counted). When the tags do not balance: `abre`,
// a red "*ERROR*" and `cierra` ("#SQR(&FC=Rojo:*ERROR*&FC=Negro:#SQR)").
std::string HTFC_ExtraerBloque(std::string_view texto, std::string_view abre,
                               std::string_view cierra);

// The replacement block of an unbalanced construct.
std::string BloqueError(std::string_view abre, std::string_view cierra);

// While it lives, the constructs that begin in `texto` (or in any part of
// it: the parts a long line is laid out in) find their ends through one
// reading of the text per tag, instead of each looking through the rest of
// the line; a line of thousands of constructs left open lays out in time
// proportional to its length. The text must stay unchanged meanwhile.
// Scopes nest; one over a part of an open scope's text adds nothing.
class CierresDeTexto {
 public:
  explicit CierresDeTexto(std::string_view texto);
  ~CierresDeTexto();
  CierresDeTexto(const CierresDeTexto&) = delete;
  CierresDeTexto& operator=(const CierresDeTexto&) = delete;

  // The end (one past the closing tag, from the text's start) of the
  // construct `abre` ... `cierra` that begins at `inicio`, or npos when it
  // is left open.
  size_t Fin(size_t inicio, std::string_view abre, std::string_view cierra);
  std::string_view Texto() const { return texto_; }

 private:
  struct Tabla {
    std::string abre, cierra;
    std::vector<std::pair<size_t, size_t>> fines;  // by start: (start, end or npos)
  };
  std::string_view texto_;
  std::vector<Tabla> tablas_;
  bool activa_ = false;
};

// HTFC_ExtraerBloque for a construct that begins at the start of `texto`,
// answered by the open scope whose text holds `texto` when there is one.
std::string ExtraerBloqueAlInicio(std::string_view texto, std::string_view abre,
                                  std::string_view cierra);
