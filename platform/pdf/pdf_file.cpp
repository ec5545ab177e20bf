/*
 * Reads a PDF of a single revision with a classic cross-reference table, works out each object's
 * extent, and writes the file back with chosen objects replaced. Abrir finds the table through the
 * final startxref. LeerTabla checks each entry against its "N G obj" header and orders the objects
 * by position, so each one runs up to the next. Leer parses objects on demand and caches them, and
 * Resolver and LeerFlujo build on it. Escribir copies unchanged objects byte for byte, rebuilds
 * the replaced ones, and appends a new table and startxref after the old trailer.
 */
#include "platform/pdf/pdf_file.h"

#include <algorithm>
#include <cstdio>

namespace pdf {

namespace {

// "startxref" stands this close to the end of the file.
constexpr size_t kColaDelArchivo = 1024;
// References to references are followed this many times at most.
constexpr int kSaltosMaximos = 8;
// A table of more entries than this is not read.
constexpr double kEntradasMaximas = 8'000'000;

bool EsPalabra(const std::optional<Valor>& v, std::string_view palabra) {
  return v && v->tipo == Valor::Tipo::Palabra && v->texto == palabra;
}

bool EsEnteroNoNegativo(const std::optional<Valor>& v) {
  return v && v->EsEntero() && v->numero >= 0;
}

// The end-of-line after "stream": CR LF or LF.
size_t TrasFinDeLinea(std::string_view d, size_t pos) {
  if (d.substr(pos, 2) == "\r\n") return pos + 2;
  if (d.substr(pos, 1) == "\n") return pos + 1;
  return std::string_view::npos;
}

}  // namespace

std::optional<ArchivoPdf> ArchivoPdf::Abrir(std::string_view datos) {
  // Only the last "startxref" counts, and only within the final 1024 bytes: in a 50,000-byte file
  // it must start at byte 48,976 or later.
  const size_t cola = datos.size() > kColaDelArchivo ? datos.size() - kColaDelArchivo : 0;
  const size_t startxref = datos.rfind("startxref");
  if (startxref == std::string_view::npos || startxref < cola) return std::nullopt;
  Lector lector(datos, false);
  lector.Ir(startxref + 9);
  const std::optional<Valor> xref = lector.Leer();
  // The table must come before startxref; an offset at or past it is refused.
  if (!EsEnteroNoNegativo(xref) || xref->numero >= static_cast<double>(startxref))
    return std::nullopt;
  ArchivoPdf archivo(datos);
  archivo.xref_ = static_cast<size_t>(xref->numero);
  if (!archivo.LeerTabla(archivo.xref_)) return std::nullopt;
  return archivo;
}

bool ArchivoPdf::LeerTabla(size_t xref) {
  Lector lector(datos_, false);
  lector.Ir(xref);
  if (!EsPalabra(lector.Leer(), "xref")) return false;
  const std::optional<Valor> primero = lector.Leer(), cuantos = lector.Leer();
  // Only one subsection is accepted, and it must start at object 0.
  if (!primero || !primero->EsEntero() || primero->numero != 0 || !EsEnteroNoNegativo(cuantos) ||
      cuantos->numero > kEntradasMaximas) {
    return false;
  }
  const int n = static_cast<int>(cuantos->numero);
  // Each entry takes 20 bytes of the table.
  if (cuantos->numero * 20 > static_cast<double>(datos_.size())) return false;
  // Every slot starts empty. Free entries get their text below and entries in use stay empty,
  // which is how Escribir tells them apart.
  entradas_libres_.assign(static_cast<size_t>(n), "");
  for (int i = 0; i < n; ++i) {
    const std::optional<Valor> posicion = lector.Leer(), generacion = lector.Leer(),
                               uso = lector.Leer();
    if (!EsEnteroNoNegativo(posicion) || !EsEnteroNoNegativo(generacion) ||
        generacion->numero > 65535) {
      return false;
    }
    if (EsPalabra(uso, "f")) {
      // A free entry is kept as its formatted text: offset 0 with generation 65535 gives
      // "0000000000 65535 f", 18 characters that Escribir completes to 20.
      char libre[32];
      std::snprintf(libre, sizeof libre, "%010.0f %05d f", posicion->numero,
                    static_cast<int>(generacion->numero));
      entradas_libres_[static_cast<size_t>(i)] = libre;
      continue;
    }
    // An object in use must start before the table, which bounds the last object's extent.
    if (!EsPalabra(uso, "n") || posicion->numero >= static_cast<double>(xref)) return false;
    // Index before sorting; the sort below moves entries and each index is set again.
    por_numero_[i] = en_orden_.size();
    en_orden_.push_back(
        {i, static_cast<int>(generacion->numero), static_cast<size_t>(posicion->numero), 0});
  }
  const size_t trailer = lector.Saltar() ? lector.Posicion() : datos_.size();
  if (en_orden_.empty() || !LeerTrailer(trailer)) return false;
  const Valor* tamano = trailer_.Entrada("Size");
  // Size must equal the entry count, because Escribir copies the trailer unchanged and writes a
  // table with the same count.
  if (!tamano || !tamano->EsEntero() || tamano->numero != n) return false;

  // Every object runs up to the next one, the last up to the table.
  std::sort(en_orden_.begin(), en_orden_.end(),
            [](const Entrada& a, const Entrada& b) { return a.desde < b.desde; });
  for (size_t k = 0; k < en_orden_.size(); ++k) {
    Entrada& e = en_orden_[k];
    e.hasta = k + 1 < en_orden_.size() ? en_orden_[k + 1].desde : xref;
    // An offset of 0, or two objects at one offset, leaves no room for an object, and the file is
    // refused.
    if (e.desde == 0 || e.hasta <= e.desde) return false;
    por_numero_[e.numero] = k;
    // The header is read only within the object's extent, so a short object cannot take words from
    // the next one.
    Lector cabecera(datos_.substr(0, e.hasta), false);
    cabecera.Ir(e.desde);
    const std::optional<Valor> numero = cabecera.Leer(), gen = cabecera.Leer();
    if (!numero || numero->numero != e.numero || !gen || gen->numero != e.generacion ||
        !EsPalabra(cabecera.Leer(), "obj")) {
      return false;
    }
  }
  return true;
}

bool ArchivoPdf::LeerTrailer(size_t desde) {
  Lector lector(datos_, true);
  lector.Ir(desde);
  if (!EsPalabra(lector.Leer(), "trailer")) return false;
  std::optional<Valor> diccionario = lector.Leer();
  if (!diccionario || diccionario->tipo != Valor::Tipo::Diccionario) return false;
  // One revision, not encrypted.
  if (diccionario->Entrada("Prev") || diccionario->Entrada("Encrypt") ||
      diccionario->Entrada("XRefStm")) {
    return false;
  }
  // startxref must follow the dictionary after blanks only. trailer_hasta_ stops there, so
  // Escribir copies the trailer without the old offset.
  if (!lector.Saltar() || datos_.substr(lector.Posicion(), 9) != "startxref") return false;
  trailer_ = std::move(*diccionario);
  trailer_desde_ = desde;
  trailer_hasta_ = lector.Posicion();
  return true;
}

const ArchivoPdf::Leido* ArchivoPdf::Leer(int numero) {
  const auto it = por_numero_.find(numero);
  if (it == por_numero_.end()) return nullptr;
  // Each object is parsed once; later calls return the cached result, including a failed read
  // whose valor is empty.
  const auto [leido, nuevo] = leidos_.try_emplace(numero);
  if (!nuevo) return &leido->second;
  const Entrada& e = en_orden_[it->second];
  // Bounded by the object's extent, so a value cannot run into the next object.
  Lector lector(datos_.substr(0, e.hasta), true);
  lector.Ir(e.desde);
  for (int k = 0; k < 3; ++k) lector.Leer();  // "N G obj", checked on opening
  leido->second.valor = lector.Leer();
  leido->second.tras_valor = lector.Posicion();
  return &leido->second;
}

const Valor* ArchivoPdf::Objeto(int numero) {
  const Leido* l = Leer(numero);
  return l && l->valor ? &*l->valor : nullptr;
}

const Valor* ArchivoPdf::Resolver(const Valor* v) {
  for (int salto = 0; v && v->tipo == Valor::Tipo::Referencia; ++salto) {
    // Eight hops at most, so a cycle of references ends in nullptr.
    if (salto == kSaltosMaximos) return nullptr;
    const auto it = por_numero_.find(static_cast<int>(v->numero));
    // A reference whose number is missing from the table, or whose generation differs, resolves to
    // nothing.
    if (it == por_numero_.end() || en_orden_[it->second].generacion != v->generacion)
      return nullptr;
    v = Objeto(static_cast<int>(v->numero));
  }
  return v;
}

std::optional<ArchivoPdf::Flujo> ArchivoPdf::LeerFlujo(int numero) {
  const Leido* l = Leer(numero);
  if (!l || !l->valor || l->valor->tipo != Valor::Tipo::Diccionario) return std::nullopt;
  const Entrada& e = en_orden_[por_numero_.at(numero)];
  Lector lector(datos_.substr(0, e.hasta), false);
  lector.Ir(l->tras_valor);
  if (!lector.Saltar() || datos_.substr(lector.Posicion(), 6) != "stream") return std::nullopt;
  // The data begins after CR LF or a lone LF; a lone CR is refused.
  const size_t desde = TrasFinDeLinea(datos_, lector.Posicion() + 6);
  const Valor* largo = Resolver(l->valor->Entrada("Length"));
  // Length may itself be a reference, and it must fit between the start of the data and the
  // object's end.
  if (desde == std::string_view::npos || !largo || !largo->EsEntero() || largo->numero < 0 ||
      largo->numero > static_cast<double>(e.hasta - desde)) {
    return std::nullopt;
  }
  const size_t hasta = desde + static_cast<size_t>(largo->numero);
  lector.Ir(hasta);
  // Only blanks may separate the data from "endstream", which confirms the length.
  if (!lector.Saltar() || datos_.substr(lector.Posicion(), 9) != "endstream") return std::nullopt;
  return Flujo{&*l->valor, datos_.substr(desde, hasta - desde)};
}

void ArchivoPdf::Reemplazar(int numero, std::string cuerpo) {
  // Numbers not in the table are ignored; a later call for the same number takes the place of the
  // earlier one.
  if (por_numero_.count(numero)) reemplazos_[numero] = std::move(cuerpo);
}

std::string ArchivoPdf::Escribir() const {
  // Everything before the first object, header included, is kept as it was.
  std::string out(datos_.substr(0, en_orden_.front().desde));
  std::vector<size_t> posiciones(entradas_libres_.size(), 0);
  for (const Entrada& e : en_orden_) {
    // Each object's new offset is recorded by number for the table below.
    posiciones[static_cast<size_t>(e.numero)] = out.size();
    const auto nuevo = reemplazos_.find(e.numero);
    if (nuevo == reemplazos_.end()) {
      out += datos_.substr(e.desde, e.hasta - e.desde);
      continue;
    }
    out += std::to_string(e.numero) + ' ' + std::to_string(e.generacion) + " obj\n";
    out += nuevo->second;
    out += "\nendobj\n";
  }
  // A line break before "xref" keeps the keyword at the start of a line.
  if (out.back() != '\n' && out.back() != '\r') out += '\n';
  const size_t xref = out.size();
  out += "xref\n0 " + std::to_string(entradas_libres_.size()) + '\n';
  for (size_t i = 0; i < entradas_libres_.size(); ++i) {
    if (!entradas_libres_[i].empty()) {
      out += entradas_libres_[i] + " \n";
      continue;
    }
    char entrada[32];
    // An entry in use is a 10-digit offset, a space, a 5-digit generation, " n", a space and LF:
    // 20 bytes, as in "0000001234 00000 n \n".
    std::snprintf(entrada, sizeof entrada, "%010zu %05d n \n", posiciones[i],
                  en_orden_[por_numero_.at(static_cast<int>(i))].generacion);
    out += entrada;
  }
  out += datos_.substr(trailer_desde_, trailer_hasta_ - trailer_desde_);
  // The new table's offset replaces the old one, and the file ends with %%EOF.
  out += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

}  // namespace pdf
