#pragma once
// A PDF file written in one go, as Qt's PDF writer writes it: a header,
// the objects one after another, one cross-reference table that lists
// them all from object 0 on, and the trailer. Its objects are read on
// demand; some may be given new contents, and the file is then written
// anew with a cross-reference table that fits, everything else byte for
// byte as it was. A file of another build (several revisions, a
// cross-reference stream, encryption, objects that are not where the
// table says) is not opened.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pdf/pdf_values.h"

namespace pdf {

class ArchivoPdf {
 public:
  // Reads the file's structure from `datos`, which must outlive the object.
  static std::optional<ArchivoPdf> Abrir(std::string_view datos);

  const Valor& Trailer() const { return trailer_; }
  // The value of object `numero` (a stream's dictionary for a stream),
  // nullptr when the file has no such object or it cannot be read.
  const Valor* Objeto(int numero);
  // The object a reference points to (references to references followed a
  // few times); any other value as it is. nullptr for a broken reference.
  const Valor* Resolver(const Valor* v);

  // A stream object: its dictionary and its bytes as stored (still encoded).
  struct Flujo {
    const Valor* diccionario;
    std::string_view datos;
  };
  std::optional<Flujo> LeerFlujo(int numero);
  // The whole file as read: the `desde` and `hasta` of every value read
  // from it are positions in it.
  std::string_view Datos() const { return datos_; }

  // Object `numero` holds `cuerpo` from now on: what stands between
  // "N G obj" and "endobj".
  void Reemplazar(int numero, std::string cuerpo);
  std::string Escribir() const;

 private:
  struct Entrada {
    int numero = 0;
    int generacion = 0;
    size_t desde = 0, hasta = 0;  // the object's bytes, with what follows it up to the next
  };
  struct Leido {
    std::optional<Valor> valor;
    size_t tras_valor = 0;  // where reading stopped after the value
  };

  explicit ArchivoPdf(std::string_view datos) : datos_(datos) {}
  bool LeerTabla(size_t xref);
  bool LeerTrailer(size_t desde);
  const Leido* Leer(int numero);

  std::string_view datos_;
  std::vector<Entrada> en_orden_;             // by position in the file
  std::map<int, size_t> por_numero_;          // into en_orden_
  std::vector<std::string> entradas_libres_;  // the table's entries, "" where in use
  size_t xref_ = 0;
  size_t trailer_desde_ = 0, trailer_hasta_ = 0;  // "trailer" up to "startxref"
  Valor trailer_;
  std::map<int, Leido> leidos_;
  std::map<int, std::string> reemplazos_;
};

}  // namespace pdf
