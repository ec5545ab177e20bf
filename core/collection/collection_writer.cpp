// Turning a collection into the bytes of its file.
#include <algorithm>
#include <unordered_set>

#include "core/collection/collection_format.h"
#include "platform/runtime.h"

namespace {

// Zero-filled: the trimmed number, "0" in front, cut to its last `width`.
std::string Rellenado(int32_t value, size_t width) {
  return rt::PadLeftCut(rt::NumTextTrim(value), width, '0');
}

// Left-justified: the trimmed number, blanks after it up to `width`.
std::string Justificado(size_t value, size_t width) {
  return rt::PadRight(rt::NumTextTrim(static_cast<double>(value)), width);
}

bool EsBlanco(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

std::string Elemento(std::string_view tag, std::string_view value) {
  std::string out = "#";
  out.append(tag).append("(").append(value).append("#").append(tag).append(")");
  return out;
}

// "001" to "500": the last three digits of 1000 + the problem's index.
std::string NumeroElemento(int indice) {
  return rt::Right(rt::NumTextTrim(1000 + indice), 3);
}

std::string Encabezado(const TCabecera& c, std::span<const TProblema> problemas,
                       std::string_view bindir) {
  std::string s = "#CABECERA(#PROPARAM(";
  int indice = 0;
  for (const TProblema& p : problemas) s += RegistroPROPARAM(p, ++indice, c.ProIni);
  s += "#PROPARAM)";
  if (!EsBlanco(c.PreTit)) s += Elemento("PRETIT", c.PreTit);
  s += Elemento("TITULO", c.Titulo);
  if (!EsBlanco(c.PosTi1)) s += Elemento("POSTI1", c.PosTi1);
  if (!EsBlanco(c.PosTi2)) s += Elemento("POSTI2", c.PosTi2);
  s += Elemento("POSNUMPAG", rt::NumText(c.PosNumPag));
  s += Elemento("COLRESPRO", rt::NumText(c.ColResPro));
  s += Elemento("ORDENA", c.Ordena ? "1" : "0");
  s += Elemento("PAGINI", rt::NumText(c.PagIni));
  s += Elemento("POSSOL", rt::NumText(c.PosSol));
  s += Elemento("PROPRE", c.ProPre);
  s += Elemento("PROSUF", c.ProSuf);
  s += Elemento("PROINI", rt::NumText(c.ProIni));
  s += Elemento("BINDIR", bindir);
  s += "#CABECERA)";
  return s;
}

std::string ElementosProblemas(std::span<const TProblema> problemas) {
  std::string s;
  int indice = 0;
  for (const TProblema& p : problemas) {
    const std::string nnn = NumeroElemento(++indice);
    s += "#PRO" + nnn + "(";
    s += Elemento("ENU", p.Enunciado);
    s += Elemento("SOL", p.Solucion);
    s += "#PRO" + nnn + ")";
  }
  return s;
}

ErrorEscritura ErrorGeneral(const std::string& descripcion) {
  return {rt::kInvalidCall, descripcion, {}};
}

// The file keeps header texts as they are, so a text that holds the tag
// that ends its element, or the one that ends the header, would end it
// early and the file could never be read again. Such a text is refused, and
// so is one longer than the reader takes.
std::optional<ErrorEscritura> TextoEncabezadoNoGuardable(const TCabecera& c) {
  struct Texto {
    const std::string& valor;
    const char* etiqueta;
    const char* nombre;
  };
  const Texto textos[] = {
      {c.PreTit, "PRETIT", "line above the title"},
      {c.Titulo, "TITULO", "title"},
      {c.PosTi1, "POSTI1", "first line under the title"},
      {c.PosTi2, "POSTI2", "second line under the title"},
      {c.ProPre, "PROPRE", "text before each problem number"},
      {c.ProSuf, "PROSUF", "text after each problem number"},
  };
  for (const Texto& t : textos) {
    if (t.valor.size() > kMaxLargoTextoCabecera) {
      return ErrorGeneral(std::string("The collection's ") + t.nombre + " is longer than " +
                          rt::NumTextTrim(static_cast<double>(kMaxLargoTextoCabecera)) +
                          " characters, which a collection file cannot keep.");
    }
    for (const std::string& cierre :
         {std::string("#") + t.etiqueta + ")", std::string("#CABECERA)")}) {
      if (t.valor.find(cierre) == std::string::npos) continue;
      return ErrorGeneral(std::string("The collection's ") + t.nombre + " holds \"" + cierre +
                          "\", which a collection file cannot keep. Please remove it from the " +
                          t.nombre + " and save again.");
    }
  }
  return std::nullopt;
}

}  // namespace

std::string RegistroPROPARAM(const TProblema& p, int indice, int32_t pro_ini) {
  std::string r = rt::PadRight(p.Modulo, 80);
  r += Rellenado(p.NumTipo, 3);
  r += Rellenado(p.Aux, 3);
  r += Rellenado(p.NumVariante, 4);
  r += Rellenado(p.NumApartados, 2);
  r += Rellenado(p.OpcionA, 2);
  r += Rellenado(p.OpcionB, 2);
  r += Rellenado(pro_ini - 1 + indice, 4);
  r += "\r\n";
  return r;
}

std::string TextoColeccion(const TCabecera& cabecera, std::span<const TProblema> problemas,
                           std::string_view bindir) {
  return Encabezado(cabecera, problemas, bindir) + ElementosProblemas(problemas);
}

NombresImagenes BuscarNombresImagenes(std::string_view texto, long desde) {
  NombresImagenes out;
  const std::string mayusculas = rt::UCase(texto);
  // Each search goes on from where the one before found its tag: the
  // closing tag and the apostrophes found for one picture serve the next
  // ones that start before them, so that a text is read once however many
  // pictures it opens (and closes once, at its end).
  long fin = 0, a1 = 0, a2 = 0;
  std::unordered_set<std::string> vistos;
  for (long p = rt::InStr(mayusculas, "#IMG(", desde); p > 0;
       p = rt::InStr(mayusculas, "#IMG(", p + 10)) {
    if (fin < p + 6) fin = rt::InStr(mayusculas, "#IMG)", p + 6);
    if (fin != 0 && a1 < p) {
      a1 = rt::InStr(texto, "'", p);
      a2 = a1 ? rt::InStr(texto, "'", a1 + 1) : 0;
    }
    if (fin == 0 || a1 == 0 || a2 == 0 || a2 > fin) {
      out.Error = ErrorGeneral("A picture at character " + rt::NumTextTrim(p) +
                               " has no end or no file name between apostrophes.");
      return out;
    }
    std::string nombre = rt::Mid(texto, a1 + 1, a2 - a1 - 1);
    if (vistos.insert(nombre).second) {
      out.Nombres.push_back(std::move(nombre));
      out.Posiciones.push_back(a1 + 1);
    }
  }
  return out;
}

ArchivoEscrito EscribirBytesColeccion(const TCabecera& cabecera,
                                      std::span<const TProblema> problemas,
                                      const BuscadorImagenes& buscar) {
  ArchivoEscrito out;
  if (auto error = TextoEncabezadoNoGuardable(cabecera)) {
    out.Error = std::move(error);
    return out;
  }
  std::string texto = TextoColeccion(cabecera, problemas);
  NombresImagenes imagenes = BuscarNombresImagenes(texto);
  if (imagenes.Error) {
    out.Error = imagenes.Error;
    return out;
  }
  if (imagenes.Nombres.size() > kMaxImagenes) {
    out.Error = ErrorGeneral("The texts draw more than " + rt::NumTextTrim(kMaxImagenes) +
                             " different pictures.");
    return out;
  }
  // The pictures the file carries: those found; a lost one is left out.
  std::vector<std::pair<const std::string*, std::string>> llevadas;
  for (const std::string& nombre : imagenes.Nombres) {
    ImagenBuscada imagen = buscar(nombre);
    if (imagen.Error) {
      out.Error = imagen.Error;
      return out;
    }
    if (!imagen.Bytes && imagen.Perdida) {
      out.Omitidas.push_back(nombre);
      continue;
    }
    if (!imagen.Bytes) {
      out.Error = ErrorEscritura{0, {}, nombre};
      return out;
    }
    llevadas.emplace_back(&nombre, std::move(*imagen.Bytes));
  }
  std::string directorio, datos;
  size_t posicion = texto.size() + kLargoEntradaImagen * llevadas.size() + 1;
  for (const auto& [nombre, bytes] : llevadas) {
    directorio += rt::PadRight(*nombre, kLargoNombreImagen);
    directorio += Justificado(posicion, 8) + Justificado(bytes.size(), 8);
    datos += bytes;
    posicion += bytes.size();
  }
  if (posicion - 1 >= kMaxLargoArchivo) {
    out.Error = ErrorEscritura{rt::kOverflow,
                               "The collection and its pictures reach 100,000,000 bytes, more "
                               "than a collection file can hold.",
                               {}};
    return out;
  }
  if (!llevadas.empty()) {
    // The directory position has the placeholder's width, so nothing moves.
    const std::string bindir = Justificado(texto.size() + 1, 8);
    texto = TextoColeccion(cabecera, problemas, bindir);
  }
  out.Bytes = std::move(texto) + directorio + datos;
  return out;
}
