// Reading the bytes of a collection file into a checked collection.
// Nothing is taken over here. A file that holds nothing of a collection,
// or whose problem table holds no record that reads, is no collection; any
// other damage (the opening tag, a header element, a number or a problem
// record that cannot be read, a record gone, come twice or run into its
// neighbour, a field of the pictures' directory, a picture or problem cut
// short or garbled, bytes gone or come in) costs only what is damaged. The
// file's own layout is followed first: where the pictures' directory
// agrees with itself, each picture is the bytes its entry gives, whatever
// they are. Past damage the rest is found again by the file's tags, the
// records' own numbers, the facts of the directory that still agree, and
// only last by what the pictures' bytes look like; each damaged part is
// named.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "core/collection/collection_format.h"
#include "core/collection/picture_folders.h"
#include "core/collection/picture_formats.h"
#include "core/collection/reader_texts.h"
#include "core/modules/module_registry.h"
#include "engine/picture_files.h"
#include "platform/runtime.h"

namespace {

using lector::Contado;
using lector::Texto;
using std::string_view;

// A piece of the file and the 1-based position of its first byte.
struct Tramo {
  string_view texto;
  size_t posicion = 1;

  void Avanzar(size_t n) {
    texto.remove_prefix(n);
    posicion += n;
  }
};

// Whether a byte shows as a character of its own in a message: not a
// control code, nor one of the codes Windows-1252 leaves without one.
bool Imprimible(unsigned char c) {
  return c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// A piece of the file quoted in a message, its first characters only; a
// byte that does not print stands as its code in hexadecimal ("<12>").
std::string Citado(string_view s) {
  constexpr size_t kMostrar = 24;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (const char c : s.substr(0, kMostrar)) {
    const auto b = static_cast<unsigned char>(c);
    if (Imprimible(b)) {
      out += c;
    } else {
      out += {'<', kHex[b >> 4], kHex[b & 15], '>'};
    }
  }
  return out + (s.size() > kMostrar ? "...\"" : "\"");
}

std::string Numero(size_t n) {
  return rt::NumTextTrim(static_cast<double>(n));
}

// "Problem 7" or "Problems 7 to 9".
std::string NombrarProblemas(size_t desde, size_t hasta) {
  return desde == hasta
             ? Texto("Col_Problem", {{"%N%", Numero(desde)}})
             : Texto("Col_ProblemRange", {{"%A%", Numero(desde)}, {"%B%", Numero(hasta)}});
}

Tramo SinBlancosExtremos(Tramo t) {
  while (!t.texto.empty() && t.texto.front() == ' ') t.Avanzar(1);
  while (!t.texto.empty() && t.texto.back() == ' ') t.texto.remove_suffix(1);
  return t;
}

bool SoloDigitos(string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A header number as the writer writes it (" 12", "-3"); a decimal part is
// rounded, halves to even.
std::optional<int32_t> NumeroEncabezado(string_view texto) {
  const std::string t = rt::Trim(texto);
  string_view cuerpo = t;
  if (!cuerpo.empty() && (cuerpo.front() == '-' || cuerpo.front() == '+')) cuerpo.remove_prefix(1);
  const size_t punto = cuerpo.find('.');
  const string_view entera = cuerpo.substr(0, punto);
  const string_view decimales =
      punto == string_view::npos ? string_view() : cuerpo.substr(punto + 1);
  const bool digitos_ok = (entera.empty() || SoloDigitos(entera)) &&
                          (decimales.empty() || SoloDigitos(decimales)) &&
                          !(entera.empty() && decimales.empty());
  if (!digitos_ok || entera.size() > 12) return std::nullopt;
  const double valor = rt::RoundHalfEven(rt::Val(t));
  if (valor < std::numeric_limits<int32_t>::min() || valor > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(valor);
}

// A field of a problem record: digits, blanks allowed around them.
std::optional<int16_t> CampoRegistro(string_view texto) {
  const std::string t = rt::Trim(texto);
  if (!SoloDigitos(t)) return std::nullopt;
  return static_cast<int16_t>(std::stoi(t));  // at most 4 digits
}

// A position or length of the pictures' directory: up to 8 digits.
std::optional<size_t> CampoDirectorio(string_view texto) {
  const std::string t = rt::Trim(texto);
  if (!SoloDigitos(t) || t.size() > 8) return std::nullopt;
  return std::stoul(t);
}

std::string NumeroElemento(size_t indice) {
  return rt::Right(rt::NumTextTrim(static_cast<double>(1000 + indice)), 3);
}

// The problem number of a tag "#PROnnn(" (opening) or "#PROnnn)" at the
// start of `texto`: 1 to 500, or 0 when it is no such tag.
size_t NumeroEtiqueta(string_view texto, bool abre) {
  if (texto.size() < 8 || !texto.starts_with("#PRO") || texto[7] != (abre ? '(' : ')') ||
      !SoloDigitos(texto.substr(4, 3))) {
    return 0;
  }
  const size_t numero = std::stoul(std::string(texto.substr(4, 3)));
  return numero <= static_cast<size_t>(kMaxProblemas) ? numero : 0;
}

// The statement and solution of a problem element and where each begins
// in it.
struct Partes {
  size_t enunciado = 0, solucion = 0;
};

// "#ENU(" statement "#ENU)" "#SOL(" solution "#SOL)". The texts are
// stored as they are, so the split is at the first "#ENU)#SOL(": a
// statement may then hold "#SOL(" on its own.
std::optional<Partes> PartirProblema(string_view cuerpo, TProblema& problema) {
  const size_t medio = cuerpo.find("#ENU)#SOL(");
  if (!cuerpo.starts_with("#ENU(") || !cuerpo.ends_with("#SOL)") || medio == string_view::npos ||
      medio < 5 || cuerpo.size() < medio + 15) {
    return std::nullopt;
  }
  problema.Enunciado = std::string(cuerpo.substr(5, medio - 5));
  problema.Solucion = std::string(cuerpo.substr(medio + 10, cuerpo.size() - medio - 15));
  return Partes{5, medio + 10};
}

// The header's elements in the order the file has them; the optional ones
// may be missing.
struct ElementoEncabezado {
  string_view etiqueta;
  bool opcional;
};
constexpr ElementoEncabezado kElementos[] = {
    {"PRETIT", true},     {"TITULO", false},    {"POSTI1", true},  {"POSTI2", true},
    {"POSNUMPAG", false}, {"COLRESPRO", false}, {"ORDENA", false}, {"PAGINI", false},
    {"POSSOL", false},    {"PROPRE", false},    {"PROSUF", false}, {"PROINI", false},
    {"BINDIR", true},
};

// The opening tag of a header element, "#TITULO(".
std::string Abre(string_view etiqueta) {
  return "#" + std::string(etiqueta) + "(";
}
std::string Cierra(string_view etiqueta) {
  return "#" + std::string(etiqueta) + ")";
}

// Where in `texto` the first opening tag of an element after `desde` (an
// index of kElementos) stands; the text's length when none does.
size_t SiguienteElemento(string_view texto, size_t desde) {
  size_t en = texto.size();
  for (size_t k = desde + 1; k < std::size(kElementos); ++k) {
    en = std::min(en, texto.find(Abre(kElementos[k].etiqueta)));
  }
  return en;
}

// The first opening tag of a problem element ("#PRO001(") at or after
// `desde`, or npos.
size_t PrimerElementoProblema(string_view texto, size_t desde) {
  for (size_t p = texto.find("#PRO", desde); p != string_view::npos;
       p = texto.find("#PRO", p + 1)) {
    if (NumeroEtiqueta(texto.substr(p, 8), true) != 0) return p;
  }
  return string_view::npos;
}

// Whether a picture file's signature starts at `en` (0-based) of `bytes`:
// where the directory ends, the pictures' data begins.
bool FirmaImagen(string_view bytes, size_t en) {
  return en < bytes.size() &&
         imagenes::FormatoPorFirma(bytes.substr(en, 8)) != imagenes::Formato::Desconocido;
}

// One slot of the pictures' directory as it reads, each field on its own.
struct Ficha {
  size_t en = 0;  // 1-based position of the slot
  std::string nombre;
  bool llano = false;  // a plain file name from the slot's first byte
  std::optional<size_t> posicion, largo;
  bool Leida() const { return posicion || largo; }
};

Ficha LeerFicha(string_view bytes, size_t en /* 1-based */) {
  Ficha f;
  f.en = en;
  if (en == 0 || en - 1 + kLargoEntradaImagen > bytes.size()) return f;
  const string_view t = bytes.substr(en - 1, kLargoEntradaImagen);
  f.nombre = rt::Trim(t.substr(0, kLargoNombreImagen));
  f.llano = t[0] != ' ' && imagenes::NombreSeguro(f.nombre);
  // A field starts at its first column, as the writer justifies it: read
  // a few bytes off its place, an entry whose fields end in blanks would
  // still read.
  const auto campo = [&](size_t columna) -> std::optional<size_t> {
    if (t[columna] < '0' || t[columna] > '9') return std::nullopt;
    return CampoDirectorio(t.substr(columna, 8));
  };
  f.posicion = campo(32);
  if (f.posicion == 0u) f.posicion.reset();
  f.largo = campo(40);
  return f;
}

// One entry of the pictures' directory as it reads: name, position and
// length, and what is wrong with it when it does not read.
struct Entrada {
  std::string nombre;
  size_t posicion = 0, largo = 0;
  bool buena = false;
  const char* falla = "Col_PicEntryDamaged";  // why not: the key of its message
  size_t columna = 0;                         // where in the entry it fails
};

Entrada LeerEntrada(string_view bytes, size_t inicio /* 1-based */) {
  Entrada e;
  if (inicio == 0 || inicio - 1 + kLargoEntradaImagen > bytes.size()) {
    return e;
  }
  Ficha f = LeerFicha(bytes, inicio);
  e.nombre = std::move(f.nombre);
  if (!f.llano) {
    e.falla = "Col_PicNotPlain";
  } else if (!f.posicion) {
    e.falla = "Col_PicNoPosition", e.columna = 32;
  } else if (!f.largo) {
    e.falla = "Col_PicNoLength", e.columna = 40;
  } else {
    e.posicion = *f.posicion;
    e.largo = *f.largo;
    e.buena = true;
  }
  return e;
}

class LectorColeccion {
 public:
  LectorColeccion(string_view bytes, const ImagenAMano& a_mano) : bytes_(bytes), a_mano_(a_mano) {}

  LecturaColeccion Leer() {
    LecturaColeccion out;
    if (LeerTodo()) {
      out.Coleccion = std::move(leida_);
      // In the order of the file, the pictures lost with the damage among
      // the rest (a whole file names none: its pictures' loss is no damage).
      if (!danos_.empty()) danos_.insert(danos_.end(), perdidas_.begin(), perdidas_.end());
      std::stable_sort(
          danos_.begin(), danos_.end(),
          [](const ErrorLectura& a, const ErrorLectura& b) { return a.Posicion < b.Posicion; });
      for (const ErrorLectura& d : danos_) out.Danos.push_back(d.Detalle());
      out.ImagenesPerdidas = std::move(nombres_perdidos_);
    } else {
      out.Error = std::move(error_);
    }
    return out;
  }

 private:
  bool Fallar(size_t posicion, std::string mensaje) {
    error_ = {posicion, std::move(mensaje)};
    return false;
  }
  bool NoEsColeccion(size_t posicion, std::string mensaje) {
    error_ = {posicion, std::move(mensaje), true};
    return false;
  }
  // Damage the reading goes on past; true.
  bool Danar(size_t posicion, std::string mensaje) {
    danos_.push_back(ErrorLectura{posicion, std::move(mensaje)});
    return true;
  }

  bool LeerTodo() {
    if (bytes_.size() >= kMaxLargoArchivo) {
      return NoEsColeccion(0, Texto("Col_TooLarge"));
    }
    const size_t inicio = InicioEncabezado();
    if (inicio == string_view::npos) return NoEsColeccion(1, Texto("Col_NotCollection"));
    size_t cierre = bytes_.find("#CABECERA)", inicio);
    if (cierre == string_view::npos) {
      // The header's end tag damaged: the header ends where the first
      // problem starts, less what is left of the tag.
      const size_t primero = PrimerElementoProblema(bytes_, inicio);
      if (primero == string_view::npos || primero < inicio + 10) {
        return Fallar(inicio + 1, Texto("Col_HeaderNoEnd"));
      }
      cierre = bytes_.substr(0, primero).rfind("#BINDIR)");
      cierre = cierre == string_view::npos ? primero : cierre + 8;
      Danar(cierre + 1, Texto("Col_HeaderEndDamaged", {{"%N%", Numero(primero + 1)}}));
      fin_encabezado_ = primero;
    } else {
      fin_encabezado_ = cierre + 10;  // bytes up to and including "#CABECERA)"
    }
    const Tramo encabezado{bytes_.substr(inicio, cierre - inicio), inicio + 1};
    if (!LeerEncabezado(encabezado)) return false;
    LeerDirectorio();
    if (!LeerProblemas()) return false;
    ComprobarImagenes();
    return true;
  }

  // Where (0-based) the header's contents start: after "#CABECERA(", the
  // file's first 10 bytes. Where those are damaged, at the problem table's
  // start tag when it stands near, or else 10 bytes on; the damage is
  // named. A file that neither begins as a collection nor holds the tags
  // of one is none: npos.
  size_t InicioEncabezado() {
    const string_view apertura = "#CABECERA(";
    if (bytes_.starts_with(apertura)) return apertura.size();
    // Bytes in, out of or over the first ones move the table's start tag
    // by a few bytes at most.
    constexpr size_t kCerca = 64;
    const size_t tabla = bytes_.substr(0, kCerca).find("#PROPARAM(");
    if (tabla == string_view::npos && bytes_.find("#CABECERA)") == string_view::npos &&
        bytes_.find("#PROPARAM)") == string_view::npos) {
      return string_view::npos;
    }
    size_t inicio = tabla != string_view::npos ? tabla : std::min(bytes_.size(), apertura.size());
    // Bytes gone from the first ones may have taken the table's start tag
    // too: the first record then starts before byte 11, 100 bytes before
    // the line end that closes it.
    const size_t fin_de_linea = bytes_.find("\r\n");
    if (tabla == string_view::npos && fin_de_linea != string_view::npos &&
        fin_de_linea >= kLargoRegistroProblema - 2) {
      inicio = std::min(inicio, fin_de_linea - (kLargoRegistroProblema - 2));
    }
    Danar(1, Texto("Col_OpeningDamaged",
                   {{"%TEXT%", Citado(bytes_.substr(0, inicio))}, {"%N%", Numero(inicio + 1)}}));
    return inicio;
  }

  // The element kElementos[k] at the start of `resto`: its value, and
  // `resto` continues after it. An optional element that is not there
  // gives nothing. An element whose tags are damaged gives nothing either,
  // is named, and the header goes on at the next element that starts.
  void LeerElemento(Tramo& resto, size_t k, std::optional<Tramo>& valor) {
    const string_view etiqueta = kElementos[k].etiqueta;
    const std::string abre = Abre(etiqueta), cierra = Cierra(etiqueta);
    valor.reset();
    const size_t siguiente = SiguienteElemento(resto.texto, k);
    if (resto.texto.starts_with(abre)) {
      const size_t fin = resto.texto.find(cierra, abre.size());
      if (fin != string_view::npos) {
        valor =
            Tramo{resto.texto.substr(abre.size(), fin - abre.size()), resto.posicion + abre.size()};
        resto.Avanzar(fin + cierra.size());
        return;
      }
    } else if (siguiente == 0 && kElementos[k].opcional) {
      return;
    }
    const std::string que =
        Texto(etiqueta == "BINDIR" ? "Col_PicturesAfterProblems"
              : etiqueta == "PRETIT" || etiqueta == "TITULO" || etiqueta == "POSTI1" ||
                      etiqueta == "POSTI2" || etiqueta == "PROPRE" || etiqueta == "PROSUF"
                  ? "Col_LeftEmpty"
                  : "Col_UsualSetting");
    if (siguiente == 0) {
      Danar(resto.posicion, Texto("Col_HeaderLacks", {{"%TAG%", Citado(abre)}, {"%WHAT%", que}}));
    } else {
      Danar(resto.posicion, Texto("Col_ElementDamaged",
                                  {{"%FIELD%", Campo(etiqueta)},
                                   {"%TAG%", Citado(resto.texto.starts_with(abre) ? cierra : abre)},
                                   {"%WHAT%", que}}));
      resto.Avanzar(siguiente);
    }
    if (etiqueta == "BINDIR") bindir_perdido_ = true;
  }

  void LeerTexto(Tramo& resto, size_t k, std::string& destino) {
    std::optional<Tramo> valor;
    LeerElemento(resto, k, valor);
    if (!valor) return;
    destino = std::string(valor->texto.substr(0, kMaxLargoTextoCabecera));
    if (valor->texto.size() > kMaxLargoTextoCabecera) {
      Danar(valor->posicion, Texto("Col_TextTooLong", {{"%FIELD%", Campo(kElementos[k].etiqueta)},
                                                       {"%N%", Numero(valor->texto.size())},
                                                       {"%MAX%", Numero(kMaxLargoTextoCabecera)}}));
    }
  }

  // True when the number was read.
  bool LeerNumero(Tramo& resto, size_t k, int32_t& destino) {
    std::optional<Tramo> valor;
    LeerElemento(resto, k, valor);
    if (!valor) return false;
    const std::optional<int32_t> numero = NumeroEncabezado(valor->texto);
    if (!numero) {
      Danar(valor->posicion, Texto("Col_NotANumber", {{"%FIELD%", Campo(kElementos[k].etiqueta)},
                                                      {"%TEXT%", Citado(valor->texto)}}));
      return false;
    }
    destino = *numero;
    return true;
  }

  bool LeerEncabezado(Tramo resto) {
    TCabecera& c = leida_.Cabecera;
    // The problem table, up to its end tag or, where that is damaged, to
    // the first element after it.
    std::string abre_tabla = "#PROPARAM(";
    if (!resto.texto.starts_with(abre_tabla)) {
      // Its start tag damaged: the table is what comes before its end.
      Danar(resto.posicion, Texto("Col_TableStartDamaged"));
      abre_tabla.clear();
    }
    const size_t siguiente = SiguienteElemento(resto.texto, static_cast<size_t>(-1));
    size_t fin_tabla = resto.texto.find("#PROPARAM)");
    size_t tras_tabla = fin_tabla + 10;
    if (fin_tabla == string_view::npos || fin_tabla > siguiente) {
      tras_tabla = fin_tabla = siguiente;
      // What is left of the end tag is no part of the table.
      const size_t resto_etiqueta = resto.texto.substr(0, siguiente).rfind("#PROPARAM");
      if (resto_etiqueta != string_view::npos && resto_etiqueta + 12 >= siguiente &&
          resto_etiqueta >= abre_tabla.size()) {
        fin_tabla = resto_etiqueta;
      }
      Danar(resto.posicion + fin_tabla, Texto("Col_TableEndDamaged"));
    }
    const Tramo tabla{resto.texto.substr(abre_tabla.size(), fin_tabla - abre_tabla.size()),
                      resto.posicion + abre_tabla.size()};
    resto.Avanzar(tras_tabla);
    int32_t ordena = 0;
    LeerTexto(resto, 0, c.PreTit);
    LeerTexto(resto, 1, c.Titulo);
    LeerTexto(resto, 2, c.PosTi1);
    LeerTexto(resto, 3, c.PosTi2);
    LeerNumero(resto, 4, c.PosNumPag);
    LeerNumero(resto, 5, c.ColResPro);
    LeerNumero(resto, 6, ordena);
    LeerNumero(resto, 7, c.PagIni);
    LeerNumero(resto, 8, c.PosSol);
    LeerTexto(resto, 9, c.ProPre);
    LeerTexto(resto, 10, c.ProSuf);
    proini_leido_ = LeerNumero(resto, 11, c.ProIni);
    LeerPosicionDirectorio(resto);
    c.Ordena = ordena == 1;
    // The records number themselves from the first problem number as the
    // file has it, whatever it is.
    TablaProblemas leida =
        LeerParametrosProblemas(tabla.texto, tabla.posicion, leida_, proini_leido_);
    // Numbers beyond what the options admit would overflow the printed
    // problem and page numbers.
    c.ProIni = std::clamp(c.ProIni, kMinNumeroInicial, kMaxNumeroInicial);
    c.PagIni = std::clamp(c.PagIni, kMinNumeroInicial, kMaxNumeroInicial);
    if (leida.Error) {
      error_ = std::move(*leida.Error);
      return false;
    }
    danos_.insert(danos_.end(), leida.Danos.begin(), leida.Danos.end());
    registro_leido_ = std::move(leida.Leido);
    registro_nombrado_ = std::move(leida.Nombrado);
    return true;
  }

  void LeerPosicionDirectorio(Tramo& resto) {
    std::optional<Tramo> valor;
    LeerElemento(resto, 12, valor);
    if (!valor) return;
    posicion_directorio_ = valor->posicion;
    const std::optional<size_t> directorio = CampoDirectorio(valor->texto);
    if (!directorio) {
      // Looked for where the last problem ends (LeerDirectorio).
      directorio_ilegible_ = std::string(valor->texto);
      return;
    }
    directorio_ = *directorio;
  }

  // The 1-based position just past the last problem element present (the
  // end tag of the highest number), where the writer puts the directory;
  // 0 when the file has none.
  size_t TrasUltimoProblema() const {
    size_t mayor = 0, tras = 0;
    for (size_t p = bytes_.find("#PRO", fin_encabezado_); p != string_view::npos;
         p = bytes_.find("#PRO", p + 1)) {
      const size_t numero = NumeroEtiqueta(bytes_.substr(p, 8), false);
      if (numero > mayor) mayor = numero, tras = p + 8 + 1;
    }
    return tras;
  }

  // ---- The pictures by the directory's own layout ---------------------
  //
  // The directory says, for each picture, its name, its position and its
  // length; the pictures follow it one after the other, the first right
  // after the directory and the last ending the file. Where all of this
  // agrees, every picture is the bytes its entry gives, whatever they are.
  // Where it does not, each boundary between two pictures stands where two
  // of the facts around it agree (a position and the length before it or
  // after it, two positions and the length between them), and a field that
  // disagrees with them is named. Only where the pictures' data moved
  // against the directory (bytes gone or come in among the pictures) is
  // what the bytes look like asked: to tell in which picture the change
  // lies.

  // A reading of the layout: where the directory starts, how many entries
  // it holds and how far the positions it gives are from where the bytes
  // stand (bytes gone or come in before the directory move them all).
  struct Hipotesis {
    size_t inicio = 0, n = 0;
    long desfase = 0;
    bool operator==(const Hipotesis&) const = default;
  };

  // The pictures' bounds the layout fixes: picture k (0-based) is the
  // bytes from borde[k] up to borde[k + 1] (1-based positions; the first
  // bound is where the directory ends, the last one past the file's end).
  struct Trazado {
    std::vector<Ficha> fichas;
    long desfase = 0;  // how far the pictures stand from the positions given
    std::vector<std::optional<size_t>> borde;
    size_t conflictos = 0;    // facts that bear out different bounds
    size_t desconocidos = 0;  // pictures a bound of which no two facts fix
    size_t desacuerdos = 0;   // fields that disagree with the bounds
    // Where the position a field gives stands in the file, within the
    // pictures' data.
    std::optional<size_t> Real(size_t posicion) const {
      const long v = static_cast<long>(posicion) + desfase;
      if (v < static_cast<long>(*borde.front()) || v > static_cast<long>(*borde.back()))
        return std::nullopt;
      return static_cast<size_t>(v);
    }
    bool PosicionBuena(size_t k) const {
      return fichas[k].posicion && Real(*fichas[k].posicion) == borde[k];
    }
    bool LargoBueno(size_t k) const {
      return fichas[k].largo && *borde[k] + *fichas[k].largo == *borde[k + 1];
    }
  };

  // The bounds of the pictures of `fichas` whose data starts at `datos`
  // and ends before `fin`, their positions off by `desfase`.
  Trazado Resolver(std::vector<Ficha> fichas, size_t datos, long desfase, size_t fin) const {
    Trazado t;
    t.fichas = std::move(fichas);
    t.desfase = desfase;
    const size_t n = t.fichas.size();
    t.borde.assign(n + 1, std::nullopt);
    t.borde[0] = datos;
    t.borde[n] = fin;
    const std::vector<Ficha>& f = t.fichas;
    auto& borde = t.borde;
    const auto fijar = [&](size_t k, std::optional<size_t> v) {
      if (!v) return false;
      if (borde[k] && *borde[k] != *v) {
        ++t.conflictos;
        return false;
      }
      const bool nuevo = !borde[k];
      borde[k] = v;
      return nuevo;
    };
    // Two positions that the length between them joins.
    for (size_t k = 0; k + 1 < n; ++k) {
      if (f[k].posicion && f[k].largo && f[k + 1].posicion &&
          *f[k].posicion + *f[k].largo == *f[k + 1].posicion) {
        fijar(k, t.Real(*f[k].posicion));
        fijar(k + 1, t.Real(*f[k + 1].posicion));
      }
    }
    // The last picture's position and length, which end the file.
    if (f[n - 1].posicion && f[n - 1].largo) {
      const std::optional<size_t> v = t.Real(*f[n - 1].posicion);
      if (v && *v + *f[n - 1].largo == fin) fijar(n - 1, v);
    }
    // A bound two of the facts around it agree on: its position, the
    // bound before it and the length between, the bound after it and the
    // length between.
    for (bool otra = true; otra && t.conflictos == 0;) {
      otra = false;
      for (size_t k = 1; k < n; ++k) {
        if (borde[k]) continue;
        std::optional<size_t> w[3];
        if (f[k].posicion) w[0] = t.Real(*f[k].posicion);
        if (borde[k - 1] && f[k - 1].largo && *borde[k - 1] + *f[k - 1].largo <= fin)
          w[1] = *borde[k - 1] + *f[k - 1].largo;
        if (borde[k + 1] && f[k].largo && *f[k].largo <= *borde[k + 1] - *borde[0])
          w[2] = *borde[k + 1] - *f[k].largo;
        for (size_t a = 0; a < 3 && !borde[k]; ++a)
          for (size_t b = a + 1; b < 3 && !borde[k]; ++b)
            if (w[a] && w[a] == w[b]) otra = fijar(k, w[a]) || otra;
      }
    }
    // Between two bounds that are fixed, the lengths that fill the gap
    // exactly.
    for (size_t a = 0; a < n;) {
      size_t b = a + 1;
      while (b < n && !borde[b]) ++b;
      if (b > a + 1) {
        size_t v = *borde[a];
        bool llenan = true;
        for (size_t k = a; k < b && llenan; ++k) {
          llenan = f[k].largo.has_value();
          if (llenan) v += *f[k].largo;
        }
        if (llenan && v == *borde[b]) {
          for (size_t k = a + 1; k < b; ++k) borde[k] = *borde[k - 1] + *f[k - 1].largo;
        }
      }
      a = b;
    }
    // A bound alone between two fixed ones, which one fact places (its
    // entry is damaged, and so is the length before or after it): there,
    // or where the two pictures it parts are whole.
    for (size_t k = 1; k < n; ++k) {
      if (borde[k] || !borde[k - 1] || !borde[k + 1]) continue;
      std::vector<size_t> w;
      const auto anotar = [&](std::optional<size_t> v) {
        if (v && *v >= *borde[k - 1] && *v <= *borde[k + 1] &&
            std::find(w.begin(), w.end(), *v) == w.end())
          w.push_back(*v);
      };
      if (f[k].posicion) anotar(t.Real(*f[k].posicion));
      if (f[k - 1].largo) anotar(*borde[k - 1] + *f[k - 1].largo);
      // Not from the file's end: where the data moved, it is not where the
      // entries end it.
      if (k + 1 < n && f[k].largo && *f[k].largo <= *borde[k + 1])
        anotar(*borde[k + 1] - *f[k].largo);
      if (w.size() == 1) {
        borde[k] = w[0];
        continue;
      }
      // The one where the picture after it starts as its kind does, or
      // else where both pictures are whole.
      const auto firmada = [&](size_t v) {
        return v < *borde[k + 1] && FirmaEn(f[k], *borde[k + 1] - v, v) == true;
      };
      if (std::count_if(w.begin(), w.end(), firmada) == 1) {
        borde[k] = *std::find_if(w.begin(), w.end(), firmada);
        continue;
      }
      for (const size_t v : w) {
        if (Entera(f[k - 1].nombre, *borde[k - 1], v - *borde[k - 1]) &&
            Entera(f[k].nombre, v, *borde[k + 1] - v)) {
          borde[k] = v;
          break;
        }
      }
    }
    std::optional<size_t> antes;
    for (size_t k = 0; k <= n; ++k) {
      if (!borde[k]) continue;
      if (antes && *borde[k] < *antes) ++t.conflictos;
      antes = borde[k];
    }
    for (size_t k = 0; k < n; ++k) {
      if (!borde[k] || !borde[k + 1]) {
        ++t.desconocidos;
        continue;
      }
      t.desacuerdos += !t.PosicionBuena(k);
      t.desacuerdos += !t.LargoBueno(k);
    }
    return t;
  }

  // The readings of the layout worth weighing: the directory where the
  // writer puts it (after the last problem, `tras`) or where the header
  // puts it; its entries counted from the first position (the first
  // picture follows the directory), from the second one less the first
  // length, from the lengths that fill the file to its end, or up to an
  // entry whose picture ends the file.
  std::vector<Hipotesis> Lecturas(size_t tras) const {
    std::vector<Hipotesis> out;
    const auto anadir = [&](size_t inicio, long desfase, long hasta_datos) {
      const long l = static_cast<long>(kLargoEntradaImagen);
      if (hasta_datos <= 0 || hasta_datos % l != 0 ||
          hasta_datos / l > static_cast<long>(kMaxImagenes))
        return;
      const Hipotesis h{inicio, static_cast<size_t>(hasta_datos / l), desfase};
      if (inicio - 1 + h.n * kLargoEntradaImagen > bytes_.size()) return;
      if (std::find(out.begin(), out.end(), h) == out.end()) out.push_back(h);
    };
    std::vector<size_t> inicios;
    if (tras != 0 && tras > fin_encabezado_) inicios.push_back(tras);
    if (directorio_ != 0 && directorio_ != tras && directorio_ > fin_encabezado_)
      inicios.push_back(directorio_);
    for (const size_t inicio : inicios) {
      std::vector<long> desfases = {0};
      if (directorio_ != 0 && inicio != directorio_)
        desfases.push_back(static_cast<long>(inicio) - static_cast<long>(directorio_));
      const long s = static_cast<long>(inicio);
      const Ficha f1 = LeerFicha(bytes_, inicio),
                  f2 = LeerFicha(bytes_, inicio + kLargoEntradaImagen);
      for (const long c : desfases) {
        if (f1.posicion) anadir(inicio, c, static_cast<long>(*f1.posicion) + c - s);
        if (f1.largo && f2.posicion)
          anadir(inicio, c, static_cast<long>(*f2.posicion) - static_cast<long>(*f1.largo) + c - s);
      }
      // Along the slots that read.
      const long fin = static_cast<long>(bytes_.size()) + 1;
      long suma = 0;
      bool sumando = true;
      for (size_t m = 1; m <= kMaxImagenes; ++m) {
        const Ficha f = LeerFicha(bytes_, inicio + (m - 1) * kLargoEntradaImagen);
        if (!f.Leida()) break;
        const long l = static_cast<long>(m * kLargoEntradaImagen);
        sumando = sumando && f.largo;
        if (sumando) {
          suma += static_cast<long>(*f.largo);
          if (s + l + suma == fin) {
            for (const long c : desfases) anadir(inicio, c, l);
          }
        }
        if (f.posicion && f.largo) {
          for (const long c : desfases) {
            if (static_cast<long>(*f.posicion + *f.largo) + c == fin) anadir(inicio, c, l);
          }
        }
      }
    }
    return out;
  }

  // Whether the first bytes at `en` are those of the picture `f` names:
  // the signature of its format (of any format, for a name that tells
  // none). None for a picture too short to tell or named by no plain name.
  std::optional<bool> FirmaEn(const Ficha& f, size_t largo, size_t en) const {
    if (!f.llano || largo < 8) return std::nullopt;
    if (en == 0 || en - 1 + 8 > bytes_.size()) return false;
    const imagenes::Formato firma = imagenes::FormatoPorFirma(bytes_.substr(en - 1, 8));
    const imagenes::Formato nombre = imagenes::FormatoPorNombre(f.nombre);
    return nombre == imagenes::Formato::Desconocido ? firma != imagenes::Formato::Desconocido
                                                    : firma == nombre;
  }

  // Whether the `largo` bytes at `en` (1-based) are the picture `nombre`
  // names, whole; bytes the file does not hold are not.
  bool Entera(const std::string& nombre, size_t en, size_t largo) const {
    const size_t fin = bytes_.size() + 1;
    return en >= 1 && en <= fin && largo <= fin - en &&
           imagenes::ComprobarImagen(nombre, bytes_.substr(en - 1, largo)) ==
               imagenes::Comprobacion::Entera;
  }

  // Where each picture stands and how long it is, once the layout is
  // known; empty when not.
  struct Lugar {
    size_t en = 0, largo = 0;
    bool perdida = false;
    bool incierta = false;  // a bound of it the layout does not fix
  };

  // The last picture's length, `n`th of the directory, named: it is read
  // as `largo` bytes, up to the file's end.
  void LargoFinalDanado(const Ficha& ultima, size_t n, size_t largo) {
    Danar(ultima.en + 40,
          Texto("Col_PicLengthEnd", {{"%N%", Numero(n)},
                                     {"%NAME%", Citado(ultima.nombre)},
                                     {"%TEXT%", Citado(bytes_.substr(ultima.en + 39, 8))},
                                     {"%M%", Numero(largo)}}));
  }

  // Picture `numero` (its entry at `entrada`), `largo` bytes long, of
  // which the file holds only `hay` before it ends: named, and left out.
  void MasAllaDelFinal(size_t entrada, size_t numero, const std::string& nombre, size_t largo,
                       size_t hay) {
    Danar(entrada + 40,
          Texto(hay == 0 ? "Col_PicPastEnd" : "Col_PicPastEndAfter", {{"%N%", Numero(numero)},
                                                                      {"%NAME%", Citado(nombre)},
                                                                      {"%LEN%", Numero(largo)},
                                                                      {"%M%", Numero(hay)}}));
  }

  // The layout whose only disagreement is where the data ends: a wrong
  // last length, or the data moved against the directory from one picture
  // on by bytes gone or come in (`delta`). The pictures' signatures tell
  // which pictures stand where their entries put them and which moved;
  // the pictures between, where the change may lie, are kept where they
  // are whole. Empty when the layout does not hold.
  std::optional<std::vector<Lugar>> Movidas(const Trazado& t) {
    const size_t n = t.fichas.size(), fin = bytes_.size() + 1;
    const Ficha& ultima = t.fichas[n - 1];
    std::vector<Lugar> lugares(n);
    for (size_t k = 0; k < n; ++k) {
      lugares[k] = {*t.borde[k],
                    k + 1 < n ? *t.borde[k + 1] - *t.borde[k] : ultima.largo.value_or(0)};
    }
    if (!ultima.largo) {
      // No length to say how far the data moved: the pictures must start
      // as their kinds do in their own places up to the last, which runs
      // to the file's end (a picture whose bytes start as none does may
      // stand before one that does).
      lugares[n - 1].largo = fin - lugares[n - 1].en;
      for (size_t k = n; k-- > 0;) {
        const std::optional<bool> firma = FirmaEn(t.fichas[k], lugares[k].largo, lugares[k].en);
        if (firma == true) break;
        if (firma == false) return std::nullopt;
      }
      LargoFinalDanado(ultima, n, lugares[n - 1].largo);
      return lugares;
    }
    const long delta =
        static_cast<long>(fin) - static_cast<long>(lugares[n - 1].en + *ultima.largo);
    // The last length alone wrong: the last picture whole up to the end.
    if (const Lugar& l = lugares[n - 1]; l.en < fin && Entera(ultima.nombre, l.en, fin - l.en)) {
      lugares[n - 1].largo = fin - l.en;
      LargoFinalDanado(ultima, n, lugares[n - 1].largo);
      return lugares;
    }
    // Where a picture stands moved (0: before the file).
    const auto movido = [&](size_t k) {
      return static_cast<size_t>(std::max(0L, static_cast<long>(lugares[k].en) + delta));
    };
    // Where another picture may stand, in its place or moved, and may
    // look alike, a picture's looks tell nothing of it.
    const auto ajeno = [&](size_t k, size_t en) {
      for (size_t j = 0; j < n; ++j)
        if (j != k && lugares[j].largo != 0 && (*t.borde[j] == en || movido(j) == en)) return true;
      return false;
    };
    const auto firmada = [&](size_t k, size_t en) {
      return !ajeno(k, en) && FirmaEn(t.fichas[k], lugares[k].largo, en) == true;
    };
    // The pictures before `j` stand in place, those from `j` on moved:
    // the `j` most signatures bear out.
    std::vector<long> votos(n + 1, 0);
    for (size_t k = 0; k < n; ++k) votos[0] += firmada(k, movido(k));
    for (size_t j = 1; j <= n; ++j) {
      const size_t k = j - 1;
      votos[j] = votos[j - 1] - firmada(k, movido(k)) + firmada(k, lugares[k].en);
    }
    const long mejor = *std::max_element(votos.begin(), votos.end());
    size_t j_min = n, j_max = 0;
    for (size_t j = 0; j <= n; ++j) {
      if (votos[j] == mejor) j_min = std::min(j_min, j), j_max = std::max(j_max, j);
    }
    // Past a few pictures the signatures cannot tell apart, the change is
    // not found this way.
    constexpr size_t kDudosas = 8;
    if (j_max - j_min > kDudosas) return std::nullopt;
    if (j_max == n && delta < 0) {
      // Nothing moved: the file is cut short, and the pictures it no
      // longer holds whole are lost.
      for (size_t k = 0; k < n; ++k) {
        if (lugares[k].en + lugares[k].largo <= fin) continue;
        lugares[k].perdida = true;
        const size_t hay = lugares[k].en < fin ? fin - lugares[k].en : 0;
        MasAllaDelFinal(t.fichas[k].en, k + 1, t.fichas[k].nombre, lugares[k].largo, hay);
      }
      return lugares;
    }
    const size_t primera = j_min > 0 ? j_min - 1 : 0, ultima_dudosa = std::min(j_max, n - 1);
    for (size_t k = ultima_dudosa + 1; k < n; ++k) lugares[k].en = movido(k);
    // Among the pictures between, the change lies in one (or just before
    // one, none of them damaged): the pictures before it stand whole in
    // their places, those after it where they moved to, and the one it
    // lies in starts in its place as its kind does but is whole nowhere.
    // The reading that most of their bytes bear out is taken. (A picture
    // that starts as its kind does in its place but not where it would
    // have moved to bears out that it did not move.)
    const auto prueba = [&](size_t k, size_t en) {
      if (!t.fichas[k].llano || lugares[k].largo == 0) return 0;
      if (Entera(t.fichas[k].nombre, en, lugares[k].largo)) return 2;
      // Where another picture may start, a picture's first bytes tell
      // nothing of it.
      if (ajeno(k, en)) return 0;
      if (FirmaEn(t.fichas[k], lugares[k].largo, en) == true) return 1;
      return firmada(k, en == lugares[k].en ? movido(k) : lugares[k].en) ? -1 : 0;
    };
    struct Lectura {
      long puntos = -1;
      size_t desde = 0;       // the first picture that moved
      bool cambiada = false;  // the one before it holds the change
    };
    std::vector<Lectura> lecturas;
    for (size_t desde = primera; desde <= ultima_dudosa + 1; ++desde) {
      for (const bool cambiada : {false, true}) {
        if (cambiada && desde == primera) continue;
        const size_t c = desde - 1;  // the picture the change lies in
        Lectura l{0, desde, cambiada};
        const size_t antes = cambiada ? c : desde;
        for (size_t k = primera; k < antes; ++k) l.puntos += prueba(k, lugares[k].en) == 2 ? 2 : 0;
        for (size_t k = desde; k <= ultima_dudosa; ++k) l.puntos += prueba(k, movido(k));
        if (cambiada) {
          bool suyo = prueba(c, lugares[c].en) == 1 && prueba(c, movido(c)) <= 0;
          for (size_t k = desde; k < n && suyo; ++k) suyo = movido(k) != lugares[c].en;
          l.puntos += suyo;
        }
        lecturas.push_back(l);
      }
    }
    const long mas_puntos =
        std::max_element(lecturas.begin(), lecturas.end(), [](const Lectura& a, const Lectura& b) {
          return a.puntos < b.puntos;
        })->puntos;
    // Where readings are borne out alike, a picture they place apart is
    // left out with the one the change lies in.
    std::vector<int> sitio(n, -1);  // 0 in its place, 1 moved, 2 holds the change, 3 unknown
    for (const Lectura& l : lecturas) {
      if (l.puntos != mas_puntos) continue;
      for (size_t k = primera; k <= ultima_dudosa; ++k) {
        const int aqui = l.cambiada && k + 1 == l.desde ? 2 : k >= l.desde ? 1 : 0;
        sitio[k] = sitio[k] == -1 || sitio[k] == aqui ? aqui : 3;
      }
    }
    size_t danadas = 0;
    for (size_t k = primera; k <= ultima_dudosa; ++k) {
      if (sitio[k] == 1) lugares[k].en = movido(k);
      if (sitio[k] <= 1 || lugares[k].largo == 0) continue;
      ++danadas;
      lugares[k].perdida = true;
      const Ficha& f = t.fichas[k];
      const size_t cuantos = static_cast<size_t>(std::abs(delta));
      Danar(lugares[k].en, delta > 0
                               ? Contado(cuantos, "Col_PicBytesIn1", "Col_PicBytesIn",
                                         {{"%N%", Numero(k + 1)},
                                          {"%NAME%", Citado(f.nombre)},
                                          {"%LEN%", Numero(lugares[k].largo)},
                                          {"%M%", Numero(cuantos)}})
                               : Texto("Col_PicBytesOut", {{"%N%", Numero(k + 1)},
                                                           {"%NAME%", Citado(f.nombre)},
                                                           {"%LEN%", Numero(lugares[k].largo)},
                                                           {"%M%", Numero(cuantos)}}));
    }
    if (danadas == 0 && delta != 0) {
      // Every picture whole: the bytes came in between two of them, or
      // before the first.
      size_t j = 0;
      while (j < n && lugares[j].en == *t.borde[j]) ++j;
      const size_t en = j == 0 ? *t.borde[0] : lugares[j - 1].en + lugares[j - 1].largo;
      const size_t cuantos = static_cast<size_t>(std::abs(delta));
      if (j == n) {
        Danar(en, Contado(cuantos, "Col_DataTrailing1", "Col_DataTrailing",
                          {{"%N%", Numero(cuantos)}}));
        return lugares;
      }
      Danar(en, delta > 0 ? Contado(cuantos, "Col_DataNoise1", "Col_DataNoise",
                                    {{"%N%", Numero(cuantos)}, {"%M%", Numero(j + 1)}})
                          : Contado(cuantos, "Col_DataGone1", "Col_DataGone",
                                    {{"%N%", Numero(cuantos)}, {"%M%", Numero(j + 1)}}));
    }
    return lugares;
  }

  // The slots of a directory of `n` entries at `inicio`.
  std::vector<Ficha> Fichas(size_t inicio, size_t n) const {
    std::vector<Ficha> out;
    for (size_t k = 0; k < n; ++k)
      out.push_back(LeerFicha(bytes_, inicio + k * kLargoEntradaImagen));
    return out;
  }

  // Where the pictures of a layout whose bounds are all fixed stand:
  // where their bounds put them when the last picture ends the file as
  // its length says; else, where only that disagrees, where the pictures
  // are found to have moved. Empty when the layout does not hold.
  std::optional<std::vector<Lugar>> Ubicar(const Trazado& t) {
    std::optional<std::vector<Lugar>> lugares = Ubicados(t);
    if (!lugares) return std::nullopt;
    for (const Lugar& l : *lugares) {
      if (!l.perdida && !l.incierta && (l.en == 0 || l.en - 1 + l.largo > bytes_.size()))
        return std::nullopt;
    }
    return lugares;
  }
  std::optional<std::vector<Lugar>> Ubicados(const Trazado& t) {
    const size_t n = t.fichas.size();
    // The layout as the entries have it, away from the file's end.
    if (*t.borde[n] != bytes_.size() + 1) return Movidas(t);
    if (t.borde[n - 1] && t.LargoBueno(n - 1)) {
      std::vector<Lugar> lugares(n);
      for (size_t k = 0; k < n; ++k) {
        if (t.borde[k] && t.borde[k + 1]) {
          lugares[k] = {*t.borde[k], *t.borde[k + 1] - *t.borde[k]};
        } else {
          lugares[k].incierta = true;
        }
      }
      return lugares;
    }
    // Only the last length disagrees (and the last position, its picture
    // placed by the one before it).
    const size_t posicion_mala = t.PosicionBuena(n - 1) ? 0 : 1;
    if (t.desacuerdos != 1 + posicion_mala || t.desconocidos != 0) return std::nullopt;
    const Ficha& ultima = t.fichas[n - 1];
    if (!ultima.largo) return Movidas(t);
    if (posicion_mala) {
      // Both fields of the last entry disagree: its length cannot say how
      // far the data moved. Its picture, placed by the one before it,
      // runs whole to the file's end, or the layout does not hold.
      const size_t en = *t.borde[n - 1], fin = bytes_.size() + 1;
      if (en >= fin || !Entera(ultima.nombre, en, fin - en)) return std::nullopt;
      std::vector<Lugar> lugares(n);
      for (size_t k = 0; k < n; ++k) lugares[k] = {*t.borde[k], *t.borde[k + 1] - *t.borde[k]};
      LargoFinalDanado(ultima, n, fin - en);
      return lugares;
    }
    // The layout as the entries have it, the data ending where the last
    // one says, and the file's end away from it.
    const Trazado entradas =
        Resolver(t.fichas, *t.borde[0], t.desfase, *t.borde[n - 1] + *ultima.largo);
    if (entradas.conflictos != 0 || entradas.desconocidos != 0 ||
        entradas.desacuerdos != posicion_mala)
      return std::nullopt;
    return Movidas(entradas);
  }

  // The layout that holds best of the readings `lecturas` (directory
  // start, entries, how far their positions are off): every bound fixed,
  // the fewest fields disagreeing. With the end of the data where the
  // entries put it, the one where nothing else disagrees.
  struct Lectura {
    Trazado t;
    size_t inicio = 0;
  };
  std::optional<Lectura> MejorLectura(const std::vector<Hipotesis>& lecturas) const {
    std::optional<Lectura> mejor;
    for (const Hipotesis& h : lecturas) {
      Trazado t = Resolver(Fichas(h.inicio, h.n), h.inicio + h.n * kLargoEntradaImagen, h.desfase,
                           bytes_.size() + 1);
      if (t.conflictos != 0 || t.desconocidos != 0) continue;
      if (!mejor || t.desacuerdos < mejor->t.desacuerdos) mejor = Lectura{std::move(t), h.inicio};
      if (mejor->t.desacuerdos == 0) break;
    }
    if (mejor) return mejor;
    // The data moved against the directory: the entries agree among
    // themselves and with the directory's end, but not with the file's.
    for (const Hipotesis& h : lecturas) {
      std::vector<Ficha> fichas = Fichas(h.inicio, h.n);
      const Ficha& ultima = fichas.back();
      if (!ultima.posicion || !ultima.largo) continue;
      const long fin = static_cast<long>(*ultima.posicion + *ultima.largo) + h.desfase;
      const size_t datos = h.inicio + h.n * kLargoEntradaImagen;
      if (fin < static_cast<long>(datos)) continue;
      Trazado t = Resolver(std::move(fichas), datos, h.desfase, static_cast<size_t>(fin));
      if (t.conflictos == 0 && t.desconocidos == 0 && t.desacuerdos == 0)
        return Lectura{std::move(t), h.inicio};
    }
    return std::nullopt;
  }

  // Reads the pictures by the layout of the directory at the last
  // problem's end (`tras`) or where the header puts it; false when no
  // reading of the layout holds, and nothing is taken.
  bool LeerPorTrazado(size_t tras) {
    const std::optional<Lectura> lectura = MejorLectura(Lecturas(tras));
    if (!lectura) return false;
    const std::optional<std::vector<Lugar>> lugares = Ubicar(lectura->t);
    if (!lugares) return false;
    NombrarLugarDirectorio(lectura->inicio);
    fin_problemas_ = lectura->inicio - 1;
    TomarTrazado(lectura->t, *lugares);
    return true;
  }

  // Takes the pictures of a layout from where they stand, each named
  // field that disagrees with it.
  void TomarTrazado(const Trazado& t, const std::vector<Lugar>& lugares) {
    const size_t n = t.fichas.size();
    for (size_t k = 0; k < n; ++k) {
      const Ficha& f = t.fichas[k];
      const std::string numero = Numero(k + 1), nombre = Citado(f.nombre);
      if (!f.llano) {
        Danar(f.en, Texto(f.Leida() ? "Col_PicNotPlain" : "Col_PicEntryDamaged",
                          {{"%N%", numero}, {"%NAME%", nombre}}));
        continue;
      }
      if (lugares[k].incierta) {
        TomarIncierta(t, k);
        continue;
      }
      if (!t.PosicionBuena(k)) {
        Danar(f.en + 32,
              Texto("Col_PicPositionWrong", {{"%N%", numero},
                                             {"%NAME%", nombre},
                                             {"%TEXT%", Citado(bytes_.substr(f.en + 31, 8))},
                                             {"%M%", Numero(lugares[k].en)}}));
      }
      if (k + 1 < n && !t.LargoBueno(k)) {
        Danar(f.en + 40,
              Texto("Col_PicLengthNext", {{"%N%", numero},
                                          {"%NAME%", nombre},
                                          {"%TEXT%", Citado(bytes_.substr(f.en + 39, 8))},
                                          {"%M%", Numero(lugares[k].largo)}}));
      }
      if (lugares[k].perdida) continue;
      leida_.Imagenes.push_back(
          {f.nombre, std::string(bytes_.substr(lugares[k].en - 1, lugares[k].largo))});
      entrada_imagen_.push_back({f.en, k + 1});
    }
  }

  // A picture whose bounds the layout does not fix, both its entry and a
  // neighbour's damaged: where its position or the bound before it puts
  // it, as long as its length or the bound after it says, whole; else it
  // is left out.
  void TomarIncierta(const Trazado& t, size_t k) {
    const Ficha& f = t.fichas[k];
    const size_t n = t.fichas.size();
    // The fixed bounds around it.
    size_t desde = *t.borde[0], hasta = *t.borde[n];
    for (size_t j = k + 1; j-- > 0;) {
      if (t.borde[j]) {
        desde = *t.borde[j];
        break;
      }
    }
    for (size_t j = k + 1; j <= n; ++j) {
      if (t.borde[j]) {
        hasta = *t.borde[j];
        break;
      }
    }
    std::vector<size_t> inicios, largos;
    if (t.borde[k]) inicios.push_back(*t.borde[k]);
    if (f.posicion) {
      if (const std::optional<size_t> en = t.Real(*f.posicion)) inicios.push_back(*en);
    }
    if (f.largo) largos.push_back(*f.largo);
    for (const size_t en : inicios) {
      std::vector<size_t> l = largos;
      if (t.borde[k + 1] && *t.borde[k + 1] >= en) l.push_back(*t.borde[k + 1] - en);
      for (const size_t largo : l) {
        if (en < desde || en + largo > hasta || !Entera(f.nombre, en, largo)) continue;
        leida_.Imagenes.push_back({f.nombre, std::string(bytes_.substr(en - 1, largo))});
        entrada_imagen_.push_back({f.en, k + 1});
        return;
      }
    }
    Danar(f.en,
          Texto("Col_PicEntryDamaged", {{"%N%", Numero(k + 1)}, {"%NAME%", Citado(f.nombre)}}));
  }

  // The directory read at `inicio`, where the header did not put it.
  void NombrarLugarDirectorio(size_t inicio) {
    if (inicio == directorio_) return;
    if (directorio_ilegible_) {
      Danar(posicion_directorio_,
            Texto("Col_DirPlaceNoPositionFound",
                  {{"%TEXT%", Citado(*directorio_ilegible_)}, {"%N%", Numero(inicio)}}));
    } else if (bindir_perdido_) {
      // Named with the header's element.
    } else if (directorio_ == 0) {
      Danar(posicion_directorio_, Texto("Col_DirUndeclared", {{"%N%", Numero(inicio)}}));
    } else {
      Danar(posicion_directorio_,
            Texto("Col_DirMoved", {{"%N%", Numero(directorio_)}, {"%M%", Numero(inicio)}}));
    }
  }

  // Whether a directory can be read from `inicio`: its first entry reads,
  // or its second (the first may be damaged).
  bool HayDirectorio(size_t inicio) const {
    return inicio > fin_encabezado_ && (LeerEntrada(bytes_, inicio).buena ||
                                        LeerEntrada(bytes_, inicio + kLargoEntradaImagen).buena);
  }

  // The directory, where the header puts it or else right after the last
  // problem, where the writer puts it: bytes gone or come in before it
  // move it, and every position in it, by as much. Each entry is read on
  // its own and each picture from its own entry, checked against its
  // format: a damaged entry or picture costs that picture alone.
  void LeerDirectorio() {
    fin_problemas_ = bytes_.size();
    const size_t tras = TrasUltimoProblema();
    if (LeerPorTrazado(tras)) return;
    const bool sin_lugar = directorio_ilegible_ || bindir_perdido_;
    if (directorio_ == 0 && !sin_lugar) {
      // The header says the file holds no pictures; so does a file that
      // ends with its last problem.
      if (tras == 0 || !HayDirectorio(tras)) return;
      NombrarLugarDirectorio(tras);
      LeerImagenes(tras, 0);
      return;
    }
    // The writer puts the directory right after the last problem: where a
    // directory reads there, it is the one (bytes gone or come in before
    // it move what the header's place shows, and what stands there may
    // still read as entries); else where the header puts it.
    const bool tras_lee = tras != 0 && HayDirectorio(tras);
    if (directorio_ != 0 && (directorio_ == tras || (!tras_lee && HayDirectorio(directorio_)))) {
      LeerImagenes(directorio_, directorio_);
      return;
    }
    if (tras_lee) {
      NombrarLugarDirectorio(tras);
      LeerImagenes(tras, directorio_);
      return;
    }
    // Neither its first nor its second entry reads: the entries that do
    // read past the damage, from where the header puts the directory, or
    // else from the last problem.
    const auto buenas = [&](size_t inicio) {
      long desfase = 0;
      std::vector<std::pair<size_t, size_t>> ruido;
      const std::vector<Ranura> r = LeerRanuras(inicio, directorio_, desfase, ruido);
      return std::count_if(r.begin(), r.end(), [](const Ranura& x) { return x.buena; });
    };
    const long en_lugar = directorio_ > fin_encabezado_ ? buenas(directorio_) : 0;
    const long tras_problemas = tras != 0 && tras != directorio_ ? buenas(tras) : 0;
    if (en_lugar > 0 && en_lugar >= tras_problemas) {
      LeerImagenes(directorio_, directorio_);
      return;
    }
    if (tras_problemas > 0) {
      Danar(posicion_directorio_, Texto("Col_DirStartDamaged", {{"%N%", Numero(tras)}}));
      LeerImagenes(tras, directorio_);
      return;
    }
    if (directorio_ilegible_) {
      Danar(posicion_directorio_,
            Texto("Col_DirPlaceNoPosition", {{"%TEXT%", Citado(*directorio_ilegible_)}}));
    } else if (directorio_ != 0) {
      Danar(posicion_directorio_,
            Texto(directorio_ <= fin_encabezado_ ||
                          directorio_ - 1 + kLargoEntradaImagen > bytes_.size()
                      ? "Col_DirBeyondFile"
                      : "Col_DirNowhere",
                  {{"%N%", Numero(directorio_)}}));
    }
  }

  // Whether an entry may start at `en`: its name's first byte no blank,
  // its position and length fields a digit first (a quick look before
  // reading it, when entries are looked for byte by byte).
  bool PuedeSerEntrada(size_t en) const {
    const auto digito = [&](size_t k) {
      return en - 1 + k < bytes_.size() && bytes_[en - 1 + k] >= '0' && bytes_[en - 1 + k] <= '9';
    };
    return en - 1 < bytes_.size() && bytes_[en - 1] != ' ' && digito(32) && digito(40);
  }

  // The picture of a damaged entry at `en`, named and left out.
  void EntradaDanada(size_t en, size_t numero, const Entrada& e) {
    Danar(en + e.columna, Texto(e.buena ? "Col_PicEntryDamaged" : e.falla,
                                {{"%N%", Numero(numero)}, {"%NAME%", Citado(e.nombre)}}));
  }

  // Whether the 48 bytes at `en` still look like a damaged entry rather
  // than pictures' data: a name of characters that print, and a position
  // or a length that reads.
  bool ComoEntrada(size_t en) const {
    if (en - 1 + kLargoEntradaImagen > bytes_.size()) return false;
    const string_view t = bytes_.substr(en - 1, kLargoEntradaImagen);
    return std::all_of(t.begin(), t.begin() + kLargoNombreImagen,
                       [](char c) { return Imprimible(static_cast<unsigned char>(c)); }) &&
           (CampoDirectorio(t.substr(32, 8)) || CampoDirectorio(t.substr(40, 8)));
  }

  // One slot of the directory as read: an entry that reads and is borne
  // out by its neighbours, or a damaged one.
  struct Ranura {
    size_t en;  // 1-based position
    Entrada entrada;
    bool buena;
  };

  // Whether the entry read at `en` is borne out: the next one goes on
  // where its picture ends, or the pictures' data starts right after it,
  // or one of the two after the next (the next may be damaged too) reads
  // with a later position; the first entry also where its picture starts
  // a whole number of entries after the directory's declared place.
  bool Confirmada(size_t en, const Entrada& e, size_t declarado = 0) const {
    if (!e.buena) return false;
    if (FirmaImagen(bytes_, en - 1 + kLargoEntradaImagen)) return true;
    const Entrada siguiente = LeerEntrada(bytes_, en + kLargoEntradaImagen);
    if (siguiente.buena && siguiente.posicion == e.posicion + e.largo) return true;
    if (declarado != 0 && e.posicion > declarado &&
        (e.posicion - declarado) % kLargoEntradaImagen == 0) {
      return true;
    }
    for (size_t k = 2; k <= 3; ++k) {
      const Entrada otra = LeerEntrada(bytes_, en + k * kLargoEntradaImagen);
      if (otra.buena && otra.posicion >= e.posicion + e.largo) return true;
    }
    return false;
  }

  // The entries from `inicio` (placed at `declarado` by the header, 0 when
  // unknown), each on its own: an entry that reads and follows the one
  // before it, or that its neighbours bear out, is taken; past a damaged
  // one the entries go on where the next that reads and is borne out
  // stands, a few bytes on or back when bytes came in or went. `desfase`
  // is how far such bytes move the pictures' data; `ruido`, the bytes
  // found between two entries that follow one another.
  std::vector<Ranura> LeerRanuras(size_t inicio, size_t declarado, long& desfase,
                                  std::vector<std::pair<size_t, size_t>>& ruido) const {
    constexpr size_t kRetomar = 1024;  // how far past a damaged entry the next is looked for
    std::vector<Ranura> ranuras;
    size_t x = inicio, esperada = 0;
    desfase = 0;
    while (ranuras.size() < kMaxImagenes && x - 1 + kLargoEntradaImagen <= bytes_.size()) {
      const Entrada e = LeerEntrada(bytes_, x);
      if (e.buena && ((esperada != 0 && e.posicion == esperada) ||
                      Confirmada(x, e, x == inicio ? declarado : 0))) {
        ranuras.push_back({x, e, true});
        esperada = e.posicion + e.largo;
        x += kLargoEntradaImagen;
        continue;
      }
      if (FirmaImagen(bytes_, x - 1)) break;  // the pictures' data begins
      size_t y = 0;
      for (size_t d = 1; d <= kLargoEntradaImagen + kRetomar && y == 0; ++d) {
        if (!PuedeSerEntrada(x + d)) continue;
        const Entrada otra = LeerEntrada(bytes_, x + d);
        if (otra.buena && (esperada == 0 || otra.posicion >= esperada) && Confirmada(x + d, otra))
          y = x + d;
      }
      if (y == 0) {
        // No entry reads after it: a damaged last entry (its name and a
        // field still read as an entry's), or the end of the directory.
        if (!ComoEntrada(x)) break;
        ranuras.push_back({x, e, false});
        x += kLargoEntradaImagen;
        continue;
      }
      // The damaged entries between: none when the entry found goes on
      // where the last one read ends (bytes came in between them); else
      // those of the slots the bytes nearly hold that still look like
      // entries, at least one. Bytes come in or gone move the data after.
      const bool sigue = esperada != 0 && LeerEntrada(bytes_, y).posicion == esperada;
      size_t danadas = 0;
      if (sigue) {
        ruido.push_back({x, y - x});
      } else {
        const size_t huecos = (y - x + kLargoEntradaImagen / 2) / kLargoEntradaImagen;
        for (size_t k = 0; k < huecos; ++k) {
          const size_t en = x + k * kLargoEntradaImagen;
          if (k > 0 && !ComoEntrada(en)) continue;
          ranuras.push_back({en, k == 0 ? e : LeerEntrada(bytes_, en), false});
          ++danadas;
        }
        if (danadas == 0) {
          ranuras.push_back({x, e, false});
          danadas = 1;
        }
      }
      desfase += static_cast<long>(y - x) - static_cast<long>(danadas * kLargoEntradaImagen);
      x = y;
      esperada = 0;
    }
    return ranuras;
  }

  // The pictures of the directory at `inicio`, which the header placed at
  // `declarado` (0: unknown): each read from where its entry puts it,
  // moved as the directory moved, or by as much as the data's end moved,
  // or else where its own bytes are found near, whole.
  void LeerImagenes(size_t inicio, size_t declarado) {
    fin_problemas_ = inicio - 1;
    long desfase_interno = 0;
    std::vector<std::pair<size_t, size_t>> ruido;  // bytes of no entry: where, how many
    const std::vector<Ranura> ranuras = LeerRanuras(inicio, declarado, desfase_interno, ruido);
    for (const auto& [en, cuantos] : ruido) {
      Danar(en, Contado(cuantos, "Col_DirNoise1", "Col_DirNoise", {{"%N%", Numero(cuantos)}}));
    }
    const long total = static_cast<long>(bytes_.size()) + 1;
    long desfase = (declarado != 0 ? static_cast<long>(inicio) - static_cast<long>(declarado) : 0) +
                   desfase_interno;
    // The entries found again placed by their layout, where it holds:
    // their positions off by as much as bytes came in or went before
    // them, or by as much as the last picture's end is off the file's.
    if (!ranuras.empty()) {
      std::vector<Ficha> fichas;
      for (const Ranura& r : ranuras) fichas.push_back(LeerFicha(bytes_, r.en));
      std::vector<long> desfases = {desfase};
      if (fichas.back().posicion && fichas.back().largo) {
        const long al_final =
            total - static_cast<long>(*fichas.back().posicion + *fichas.back().largo);
        if (al_final != desfase) desfases.push_back(al_final);
      }
      std::optional<Trazado> mejor;
      for (const long c : desfases) {
        Trazado t = Resolver(fichas, ranuras.back().en + kLargoEntradaImagen, c, bytes_.size() + 1);
        if (t.conflictos == 0 && (!mejor || t.desconocidos * 2 + t.desacuerdos <
                                                mejor->desconocidos * 2 + mejor->desacuerdos))
          mejor = std::move(t);
      }
      // Entries lost with damage leave their pictures' bounds unknown;
      // the rest stand where the layout puts them.
      if (mejor) {
        if (const std::optional<std::vector<Lugar>> lugares = Ubicar(*mejor)) {
          TomarTrazado(*mejor, *lugares);
          return;
        }
      }
    }
    // How far the data's end moved: known only while the last entry reads
    // (its picture ends the file), else no guide.
    const bool final_conocido = !ranuras.empty() && ranuras.back().buena;
    const long desfase_final = final_conocido
                                   ? total - static_cast<long>(ranuras.back().entrada.posicion +
                                                               ranuras.back().entrada.largo)
                                   : desfase;
    // The first entry's picture starts where the data does: at the first
    // picture signature after the directory.
    size_t inicio_datos = 0;
    {
      constexpr size_t kBuscarDatos = 1024;
      const size_t tras_directorio =
          ranuras.empty() ? inicio : ranuras.back().en + kLargoEntradaImagen;
      for (size_t k = 0; k < kBuscarDatos && inicio_datos == 0; ++k) {
        if (FirmaImagen(bytes_, tras_directorio - 1 + k)) inicio_datos = tras_directorio + k;
      }
    }
    size_t primera_real = 0;                // where the first picture found starts
    bool primera_desde_la_primera = false;  // that picture is the first entry's
    size_t fin_real = 1;                    // where the last picture found ends
    std::set<size_t> otras;                 // the declared positions of the entries that read
    const Entrada* anterior = nullptr;      // the entry just before, when its picture was read
    for (const Ranura& r : ranuras) {
      if (r.buena) otras.insert(r.entrada.posicion);
    }
    size_t numero = 0;
    for (const Ranura& r : ranuras) {
      ++numero;
      const Entrada& e = r.entrada;
      if (!r.buena) {
        anterior = nullptr;
        EntradaDanada(r.en, numero, e);
        continue;
      }
      Vecindad v;
      v.desfase = desfase;
      v.desfase_final = desfase_final;
      v.desde = fin_real;
      v.otras = &otras;
      if (anterior && anterior->posicion + anterior->largo == e.posicion) v.contigua = fin_real;
      if (&r == &ranuras.front()) v.contigua = inicio_datos;
      for (size_t k = static_cast<size_t>(&r - ranuras.data()) + 1; k < ranuras.size(); ++k) {
        if (ranuras[k].buena) {
          v.siguiente = ranuras[k].entrada.posicion;
          break;
        }
      }
      const std::optional<size_t> en = BuscarImagen(e, v);
      anterior = en ? &e : nullptr;
      if (!en) {
        const long donde = static_cast<long>(e.posicion) + desfase;
        const bool dentro = donde >= 1 && donde < total;
        const size_t hay = dentro ? std::min<size_t>(e.largo, total - donde) : 0;
        if (!dentro || hay < e.largo) {
          MasAllaDelFinal(r.en, numero, e.nombre, e.largo, hay);
        } else {
          const imagenes::Formato formato =
              imagenes::FormatoPorNombre(e.nombre) != imagenes::Formato::Desconocido
                  ? imagenes::FormatoPorNombre(e.nombre)
                  : imagenes::FormatoPorFirma(bytes_.substr(static_cast<size_t>(donde) - 1, 8));
          // A picture of a format not checked here that is still no
          // picture overlaps the one before it.
          Danar(static_cast<size_t>(donde),
                Texto(formato == imagenes::Formato::Desconocido ? "Col_PicDamaged"
                                                                : "Col_PicNotWhole",
                      {{"%N%", Numero(numero)},
                       {"%NAME%", Citado(e.nombre)},
                       {"%LEN%", Numero(e.largo)},
                       {"%FORMAT%", imagenes::NombreFormato(formato)}}));
        }
        continue;
      }
      desfase = static_cast<long>(*en) - static_cast<long>(e.posicion);
      if (primera_real == 0 || *en < primera_real) {
        primera_real = *en;
        primera_desde_la_primera = &r == &ranuras.front();
      }
      fin_real = *en + e.largo;
      leida_.Imagenes.push_back({e.nombre, std::string(bytes_.substr(*en - 1, e.largo))});
      entrada_imagen_.push_back({r.en, numero});
    }
    // Entries damaged at the directory's end, before the pictures' data.
    if (primera_real != 0) {
      const size_t tras_ranuras =
          ranuras.empty() ? inicio : ranuras.back().en + kLargoEntradaImagen;
      size_t y = tras_ranuras;
      while (y + kLargoEntradaImagen <= primera_real && !FirmaImagen(bytes_, y - 1) &&
             ComoEntrada(y) && numero < kMaxImagenes) {
        const Entrada e = LeerEntrada(bytes_, y);
        EntradaDanada(y, ++numero, e);
        y += kLargoEntradaImagen;
      }
      // Where the directory's last slot is a whole entry and the data
      // starts with the first entry's picture, what stands between them
      // belongs to no entry: an entry damaged past looking like one (its
      // picture is lost, and the file must not pass for whole), or,
      // shorter than half an entry, bytes that came in.
      if (y == tras_ranuras && !ranuras.empty() && ranuras.back().buena &&
          primera_desde_la_primera && primera_real == inicio_datos && y < primera_real &&
          numero < kMaxImagenes) {
        const size_t resto = primera_real - y;
        if (resto >= kLargoEntradaImagen / 2) {
          EntradaDanada(y, ++numero, LeerEntrada(bytes_, y));
        } else {
          Danar(y, Contado(resto, "Col_DirNoise1", "Col_DirNoise", {{"%N%", Numero(resto)}}));
        }
      }
    }
  }

  // What is known of where a picture may stand, from the pictures read
  // before it and the entries around it.
  struct Vecindad {
    long desfase = 0;        // how far the picture before it stood from its place
    long desfase_final = 0;  // how far the data's end stands from where the entries end it
    size_t desde = 1;        // where the picture before it ends: it stands no earlier
    size_t contigua = 0;     // where it starts when it directly follows that one (0: unknown)
    size_t siguiente = 0;    // the declared position of the next entry that reads (0: none)
    const std::set<size_t>* otras = nullptr;  // the declared positions of the entries that read
  };

  // Where (1-based) the picture of entry `e` stands whole: right after the
  // picture before it, at its position moved as that one was, or as the
  // data's end is, or else where its own signature is found near, before
  // where the next picture is expected; nothing when it is nowhere whole.
  // It never stands where another entry's picture is expected: that one
  // may be as long and read as whole. A picture of a format not checked
  // here is taken where its entry puts it.
  std::optional<size_t> BuscarImagen(const Entrada& e, const Vecindad& v) const {
    constexpr long kCerca = 4096;  // how far from its place a picture is looked for
    const long total = static_cast<long>(bytes_.size()) + 1;
    const long en = static_cast<long>(e.posicion) + v.desfase;
    const auto ajena = [&](long aqui) {
      const long declarada = aqui - v.desfase;
      return declarada >= 1 && declarada != static_cast<long>(e.posicion) &&
             v.otras->contains(static_cast<size_t>(declarada));
    };
    const auto cabe = [&](long aqui) {
      return aqui >= static_cast<long>(v.desde) && aqui + static_cast<long>(e.largo) <= total;
    };
    const auto como = [&](long aqui) {
      return imagenes::ComprobarImagen(e.nombre,
                                       bytes_.substr(static_cast<size_t>(aqui) - 1, e.largo));
    };
    const auto entera = [&](long aqui) {
      return cabe(aqui) && !ajena(aqui) && como(aqui) == imagenes::Comprobacion::Entera;
    };
    if (cabe(en) && como(en) == imagenes::Comprobacion::SinComprobar) {
      return static_cast<size_t>(en);
    }
    if (v.contigua != 0 && entera(static_cast<long>(v.contigua))) return v.contigua;
    if (entera(en)) return static_cast<size_t>(en);
    const long al_final = static_cast<long>(e.posicion) + v.desfase_final;
    if (al_final != en && entera(al_final)) return static_cast<size_t>(al_final);
    // Near: where the first bytes of a picture of its kind stand.
    long hasta = std::min<long>(total - 1, en + kCerca);
    if (v.siguiente != 0) {
      for (const long d : {v.desfase, v.desfase_final})
        hasta = std::min<long>(hasta, static_cast<long>(v.siguiente) + d - 1);
    }
    const long desde = std::max<long>(static_cast<long>(v.desde), en - kCerca);
    if (desde > hasta || e.largo < 8) return std::nullopt;
    const string_view zona =
        bytes_.substr(static_cast<size_t>(desde) - 1, static_cast<size_t>(hasta - desde) + 1);
    // The nearest few only: checking a picture reads all its bytes.
    constexpr size_t kCandidatas = 8;
    std::vector<long> candidatas;
    for (const string_view firma : {"GIF8", "\x89PNG", "\xFF\xD8\xFF", "BM"}) {
      for (size_t p = zona.find(firma); p != string_view::npos; p = zona.find(firma, p + 1)) {
        const long aqui = desde + static_cast<long>(p);
        if (aqui != en && aqui != al_final) candidatas.push_back(aqui);
      }
    }
    const auto cerca = [&](long a, long b) { return std::abs(a - en) < std::abs(b - en); };
    const size_t probar = std::min(candidatas.size(), kCandidatas);
    std::partial_sort(candidatas.begin(), candidatas.begin() + static_cast<long>(probar),
                      candidatas.end(), cerca);
    for (size_t k = 0; k < probar; ++k) {
      if (entera(candidatas[k])) return static_cast<size_t>(candidatas[k]);
    }
    return std::nullopt;
  }

  // The problem elements in order, each found by its tags and paired with
  // the record of its own number. A problem whose element is garbled, or
  // whose record was left out, is left out; where a problem's end tag is
  // gone, the problems go on at the next start tag the file still has.
  // The problems left keep their order.
  bool LeerProblemas() {
    Tramo parte = SinBlancosExtremos(Tramo{
        bytes_.substr(fin_encabezado_, fin_problemas_ - fin_encabezado_), fin_encabezado_ + 1});
    // The problems the table and the elements present number.
    const size_t inicio_parte = parte.posicion;
    std::vector<size_t> ultimo_cierre(kMaxProblemas + 1, string_view::npos);
    size_t n = registro_leido_.size();
    for (size_t p = parte.texto.find("#PRO"); p != string_view::npos;
         p = parte.texto.find("#PRO", p + 1)) {
      const size_t cierra = NumeroEtiqueta(parte.texto.substr(p, 8), false);
      if (cierra != 0) ultimo_cierre[cierra] = p;
      n = std::max({n, cierra, NumeroEtiqueta(parte.texto.substr(p, 8), true)});
    }
    registro_leido_.resize(n, false);
    registro_nombrado_.resize(n, false);
    leida_.Problemas.resize(n);
    std::vector<bool> leido(n, false);
    std::vector<ErrorLectura> danados;  // each without its full stop
    for (size_t i = 1; i <= n; ++i) {
      const std::string nnn = NumeroElemento(i);
      const std::string abre = "#PRO" + nnn + "(", cierra = "#PRO" + nnn + ")";
      const size_t hay = ultimo_cierre[i];
      const size_t fin = hay == string_view::npos || hay < parte.posicion - inicio_parte
                             ? string_view::npos
                             : parte.texto.find(cierra);
      if (fin == string_view::npos) {
        // The problems go on at the next problem whose element starts.
        size_t siguiente = 0, en = parte.texto.find("#PRO");
        for (; en != string_view::npos; en = parte.texto.find("#PRO", en + 1)) {
          siguiente = NumeroEtiqueta(parte.texto.substr(en, 8), true);
          if (siguiente > i && siguiente <= n) break;
        }
        const size_t hasta = en == string_view::npos ? n : siguiente - 1;
        danados.push_back(
            {parte.posicion,
             Texto(hasta == i ? "Col_ProblemMissing1" : "Col_ProblemMissing",
                   {{"%PROBLEMS%", NombrarProblemas(i, hasta)}, {"%TAG%", Citado(cierra)}})});
        if (en == string_view::npos) break;
        parte.Avanzar(en);
        i = hasta;
        continue;
      }
      size_t fin_elemento = fin;
      // Bytes that belong to no problem before the element (damage brought
      // them in, or made a tag of them) are passed over.
      if (const size_t dentro =
              parte.texto.starts_with(abre) ? 0 : parte.texto.substr(0, fin).rfind(abre);
          dentro != 0 && dentro != string_view::npos) {
        danados.push_back(
            {parte.posicion, Contado(dentro, "Col_ProblemBytesBefore1", "Col_ProblemBytesBefore",
                                     {{"%N%", Numero(dentro)}, {"%M%", Numero(i)}})});
        parte.Avanzar(dentro);
        fin_elemento -= dentro;
      }
      const size_t problema = i - 1;
      std::optional<Partes> partes;
      TProblema textos;
      if (!parte.texto.starts_with(abre)) {
        danados.push_back({parte.posicion, Texto("Col_ProblemNoStart",
                                                 {{"%N%", Numero(i)}, {"%TAG%", Citado(abre)}})});
      } else if (!(partes = PartirProblema(
                       parte.texto.substr(abre.size(), fin_elemento - abre.size()), textos))) {
        danados.push_back(
            {parte.posicion + abre.size(), Texto("Col_ProblemNoTexts", {{"%N%", Numero(i)}})});
      } else if (const size_t cuerpo = parte.posicion + abre.size();
                 const auto control = ByteDeControl(textos, cuerpo, *partes)) {
        danados.push_back(
            {control->first,
             Texto(control->first >= cuerpo + partes->solucion ? "Col_ProblemControlSolution"
                                                               : "Col_ProblemControlStatement",
                   {{"%N%", Numero(i)}, {"%BYTE%", control->second}})});
      } else if (!registro_leido_[problema]) {
        if (!registro_nombrado_[problema]) {
          danados.push_back({parte.posicion, Texto("Col_ProblemNoRecord", {{"%N%", Numero(i)}})});
        }
      } else {
        leido[problema] = true;
        leida_.Problemas[problema].Enunciado = std::move(textos.Enunciado);
        leida_.Problemas[problema].Solucion = std::move(textos.Solucion);
        textos_.push_back({i, cuerpo + partes->enunciado, cuerpo + partes->solucion});
      }
      parte.Avanzar(fin_elemento + cierra.size());
    }
    if (std::find(leido.begin(), leido.end(), true) == leido.end()) {
      if (danados.empty()) return Fallar(parte.posicion, Texto("Col_NoProblems"));
      return Fallar(danados.front().Posicion, danados.front().Mensaje + ".");
    }
    for (const ErrorLectura& d : danados) Danar(d.Posicion, d.Mensaje + Texto("Col_LeftOut"));
    // Only the problems read stay, and the modules they come from.
    std::vector<TProblema> quedan;
    for (size_t k = 0; k < leido.size(); ++k) {
      if (leido[k]) quedan.push_back(std::move(leida_.Problemas[k]));
    }
    leida_.Problemas = std::move(quedan);
    leida_.Cabecera.NProb = static_cast<int32_t>(leida_.Problemas.size());
    auto& codigos = leida_.CodigosColeccion;
    std::erase_if(codigos, [&](const std::string& modulo) {
      return std::none_of(leida_.Problemas.begin(), leida_.Problemas.end(),
                          [&](const TProblema& p) { return p.Modulo == modulo; });
    });
    return true;
  }

  // A control byte in a problem's texts, which the texts a generator
  // writes never hold (a line end within them aside): where, and the byte
  // as a message shows it.
  static std::optional<std::pair<size_t, std::string>> ByteDeControl(const TProblema& p,
                                                                     size_t cuerpo,
                                                                     const Partes& partes) {
    const auto buscar = [](const std::string& texto) {
      return std::find_if(texto.begin(), texto.end(),
                          [](char c) {
                            const auto b = static_cast<unsigned char>(c);
                            return (b < 0x20 && b != '\r' && b != '\n' && b != '\t') || b == 0x7F;
                          }) -
             texto.begin();
    };
    for (const auto& [texto, en] :
         {std::pair{&p.Enunciado, partes.enunciado}, std::pair{&p.Solucion, partes.solucion}}) {
      const size_t k = static_cast<size_t>(buscar(*texto));
      if (k < texto->size()) return std::make_pair(cuerpo + en + k, Citado(texto->substr(k, 1)));
    }
    return std::nullopt;
  }

  // The pictures the texts draw against those the file holds whole. A
  // picture the file holds that nothing read draws has lost its name or
  // its problem: a file as written never holds one. A picture drawn that
  // is neither in the file nor at hand is lost: its problems are named.
  void ComprobarImagenes() {
    struct Dibujada {
      std::string nombre;   // as first drawn
      size_t posicion = 0;  // where it is first drawn (0: in the header)
      size_t orden = 0;     // its place among the names the texts draw (1 for the first)
      std::vector<size_t> problemas;
    };
    std::map<std::string, Dibujada> dibujadas;  // by upper-case name
    const auto anotar = [&](const std::string& texto, size_t posicion, size_t problema) {
      const NombresImagenes nombres = BuscarNombresImagenes(texto, 1);
      for (size_t i = 0; i < nombres.Nombres.size(); ++i) {
        const std::string& nombre = nombres.Nombres[i];
        Dibujada& d = dibujadas[rt::UCase(nombre)];
        if (d.nombre.empty()) {
          d.nombre = nombre;
          d.orden = dibujadas.size();
          // Where its name is first written, as the search found it: looking
          // each name up again would read the text once per picture.
          d.posicion =
              posicion == 0 ? 0 : posicion + static_cast<size_t>(nombres.Posiciones[i]) - 1;
        }
        if (problema != 0 && (d.problemas.empty() || d.problemas.back() != problema))
          d.problemas.push_back(problema);
      }
    };
    const TCabecera& c = leida_.Cabecera;
    for (const std::string* t : {&c.PreTit, &c.Titulo, &c.PosTi1, &c.PosTi2, &c.ProPre, &c.ProSuf})
      anotar(*t, 0, 0);
    // A problem is named by its number in the collection opened, as the
    // window shows it and a save names it, not by its place in the file.
    for (size_t k = 0; k < textos_.size(); ++k) {
      anotar(leida_.Problemas[k].Enunciado, textos_[k].enunciado, k + 1);
      anotar(leida_.Problemas[k].Solucion, textos_[k].solucion, k + 1);
    }
    QuitarNombresRepetidos(dibujadas);
    std::set<std::string> llevadas;  // upper-case names of the pictures read
    for (size_t k = 0; k < leida_.Imagenes.size(); ++k) {
      const std::string& nombre = leida_.Imagenes[k].Nombre;
      llevadas.insert(rt::UCase(nombre));
      if (dibujadas.contains(rt::UCase(nombre))) continue;
      Danar(entrada_imagen_[k].posicion,
            Texto("Col_PicDrawnByNone",
                  {{"%N%", Numero(entrada_imagen_[k].numero)}, {"%NAME%", Citado(nombre)}}));
    }
    if (!a_mano_) return;
    for (const auto& [clave, d] : dibujadas) {
      if (llevadas.contains(clave) || a_mano_(d.nombre)) continue;
      nombres_perdidos_.push_back(d.nombre);
      if (d.problemas.empty()) continue;
      perdidas_.push_back({d.posicion, Contado(d.problemas.size(), "Col_PicLost1", "Col_PicLost",
                                               {{"%PROBLEMS%", ListaProblemas(d.problemas)},
                                                {"%NAME%", Citado(d.nombre)}})});
    }
    std::stable_sort(
        perdidas_.begin(), perdidas_.end(),
        [](const ErrorLectura& a, const ErrorLectura& b) { return a.Posicion < b.Posicion; });
  }

  // A name the directory holds twice, which the writer never writes: the
  // damage made one of them another picture's. The one that stands in
  // the directory where the texts first draw that name is kept (the
  // writer lists the pictures in that order); where that does not tell
  // them apart, neither is. `dibujadas` are the pictures the texts draw,
  // by upper-case name, each with the place it is first drawn.
  template <typename Dibujadas>
  void QuitarNombresRepetidos(const Dibujadas& dibujadas) {
    std::map<std::string, std::vector<size_t>> por_nombre;  // picture read, by exact name
    for (size_t k = 0; k < leida_.Imagenes.size(); ++k)
      por_nombre[leida_.Imagenes[k].Nombre].push_back(k);
    std::vector<bool> quitar(leida_.Imagenes.size(), false);
    // Where among the names the texts draw they first draw this one, as
    // it is written there.
    const auto puesto = [&](const std::string& nombre) -> std::optional<size_t> {
      const auto d = dibujadas.find(rt::UCase(nombre));
      if (d == dibujadas.end() || d->second.nombre != nombre) return std::nullopt;
      return d->second.orden;
    };
    for (const auto& [nombre, lista] : por_nombre) {
      if (lista.size() < 2) continue;
      const std::optional<size_t> suyo = puesto(nombre);
      // In its place: the pictures read next to it in the directory are
      // drawn before and after it.
      const auto en_su_sitio = [&](size_t k) {
        if (!suyo) return false;
        const size_t numero = entrada_imagen_[k].numero;
        for (size_t j = 0; j < leida_.Imagenes.size(); ++j) {
          const size_t otro = entrada_imagen_[j].numero;
          if (otro + 1 != numero && otro != numero + 1) continue;
          const std::optional<size_t> suyo_otro = puesto(leida_.Imagenes[j].Nombre);
          if (!suyo_otro || (otro < numero) != (*suyo_otro < *suyo)) return false;
        }
        return true;
      };
      const auto buenas = std::count_if(lista.begin(), lista.end(), en_su_sitio);
      for (const size_t k : lista) {
        if (buenas == 1 && en_su_sitio(k)) continue;
        quitar[k] = true;
        const size_t otro = lista[k == lista.front() ? 1 : 0];
        Danar(entrada_imagen_[k].posicion,
              Texto("Col_PicNameTwice", {{"%N%", Numero(entrada_imagen_[k].numero)},
                                         {"%NAME%", Citado(nombre)},
                                         {"%M%", Numero(entrada_imagen_[otro].numero)}}));
      }
    }
    for (size_t k = quitar.size(); k-- > 0;) {
      if (!quitar[k]) continue;
      leida_.Imagenes.erase(leida_.Imagenes.begin() + static_cast<long>(k));
      entrada_imagen_.erase(entrada_imagen_.begin() + static_cast<long>(k));
    }
  }

  // The name the teacher knows a header element by.
  static std::string Campo(string_view etiqueta) {
    return Texto("Col_Field_" + std::string(etiqueta));
  }

  // Where a problem read has its texts in the file.
  struct TextosProblema {
    size_t numero;     // its number in the file
    size_t enunciado;  // 1-based position of its statement
    size_t solucion;   // and of its solution
  };
  // Where a picture read has its entry in the directory.
  struct EntradaImagen {
    size_t posicion;  // 1-based position of the entry
    size_t numero;    // its number in the directory
  };

  string_view bytes_;
  const ImagenAMano& a_mano_;
  ColeccionLeida leida_;
  ErrorLectura error_;
  std::vector<ErrorLectura> danos_;
  std::vector<ErrorLectura> perdidas_;  // pictures lost, by the problems that draw them
  std::vector<std::string> nombres_perdidos_;
  std::vector<bool> registro_leido_;           // by problem number: its record was read
  std::vector<bool> registro_nombrado_;        // by problem number: its record was named lost
  std::vector<TextosProblema> textos_;         // by problem read
  std::vector<EntradaImagen> entrada_imagen_;  // by picture read
  size_t fin_encabezado_ = 0;                  // bytes up to the end of "#CABECERA)"
  size_t directorio_ = 0;                      // 1-based position of the directory; 0: no pictures
  std::optional<std::string> directorio_ilegible_;  // its place as it reads, when no position
  bool bindir_perdido_ = false;                     // the header's element of the place is damaged
  bool proini_leido_ = false;                       // the first problem number was read
  size_t posicion_directorio_ = 0;                  // where the "#BINDIR(" value stands
  size_t fin_problemas_ = 0;                        // bytes up to the last problem element
};

// A record left out: its message, ending in what is left out.
ErrorLectura RegistroDanado(size_t posicion, size_t desde, size_t hasta, const std::string& que) {
  return {posicion, desde == hasta
                        ? Texto("Col_RecordLeftOut1", {{"%N%", Numero(desde)}, {"%WHAT%", que}})
                        : Texto("Col_RecordLeftOut",
                                {{"%A%", Numero(desde)}, {"%B%", Numero(hasta)}, {"%WHAT%", que}})};
}

// Whether a module name has the form module names take: a letter, then
// letters, digits and underscores. A module this computer lacks still
// reads; a name that damage ran into does not.
bool FormaDeModulo(string_view nombre) {
  const auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return !nombre.empty() && letra(nombre.front()) &&
         std::all_of(nombre.begin(), nombre.end(),
                     [&](char c) { return letra(c) || (c >= '0' && c <= '9') || c == '_'; });
}

// Why a record does not read: the byte of the table it fails at and what
// is wrong, as the end of a sentence about the record.
struct FallaRegistro {
  size_t en;
  std::string que;
};

// A record's own number (columns 97-100) as the writer fills it: the
// last four characters of the number, left-padded with "0", so that a
// number below 0 reads "00-3" and one past 9999 keeps its last digits.
std::optional<long> NumeroRegistro(string_view texto) {
  if (SoloDigitos(texto)) return std::stol(std::string(texto));
  const size_t menos = texto.find('-');
  if (menos == string_view::npos || !SoloDigitos(texto.substr(menos + 1)) ||
      texto.find_first_not_of('0') != menos) {
    return std::nullopt;
  }
  return -std::stol(std::string(texto.substr(menos + 1)));
}

// How many places on `b` stands from `a`, numbers that keep their last
// four digits: 9999 is one place before 0.
long Distancia(long a, long b) {
  constexpr long kVuelta = 10000;
  return ((b - a) % kVuelta + kVuelta) % kVuelta;
}

// The record whose bytes end at `fin` in the table (its line end or what
// stands there not read), starting at `inicio`: the module name in what
// comes before its 22 bytes of code and number (80 bytes in a whole
// record), the fields of its code and its own number ("0007", the first
// problem's number less one plus its place; none when it does not read).
// A record not read from a whole line of its own (`estricto`) must have
// every digit of its code.
std::optional<FallaRegistro> LeerRegistro(string_view tabla, size_t inicio, size_t fin,
                                          bool estricto, TProblema& p,
                                          std::optional<long>& numero) {
  struct Campo {
    size_t columna, ancho;
    const char* nombre;
    int16_t TProblema::*destino;
  };
  static constexpr Campo kCampos[] = {
      {0, 3, "type", &TProblema::NumTipo},        {3, 3, "auxiliary", &TProblema::Aux},
      {6, 4, "variant", &TProblema::NumVariante}, {10, 2, "items", &TProblema::NumApartados},
      {12, 2, "count", &TProblema::OpcionA},      {14, 2, "ordinal", &TProblema::OpcionB},
  };
  const size_t codigo = fin - 22;
  const string_view modulo = tabla.substr(inicio, codigo - inicio);
  for (size_t k = 0; k < modulo.size(); ++k) {
    if (!Imprimible(static_cast<unsigned char>(modulo[k]))) {
      return FallaRegistro{inicio + k,
                           Texto("Col_RecModuleByte", {{"%BYTE%", Citado(modulo.substr(k, 1))}})};
    }
  }
  p.Modulo = rt::Trim(modulo);
  if (!FormaDeModulo(p.Modulo)) {
    return FallaRegistro{inicio, Texto("Col_RecModuleName", {{"%NAME%", Citado(p.Modulo)}})};
  }
  for (const Campo& campo : kCampos) {
    const string_view texto = tabla.substr(codigo + campo.columna, campo.ancho);
    const std::optional<int16_t> valor =
        estricto && !SoloDigitos(texto) ? std::nullopt : CampoRegistro(texto);
    if (!valor) {
      return FallaRegistro{
          codigo + campo.columna,
          Texto("Col_RecField", {{"%FIELD%", Texto("Col_RecField_" + std::string(campo.nombre))},
                                 {"%TEXT%", Citado(texto)}})};
    }
    p.*campo.destino = *valor;
  }
  numero = NumeroRegistro(tabla.substr(fin - 6, 4));
  return std::nullopt;
}

// A table of whole records in order: every 102 bytes a record that reads
// (its line end aside), their own numbers going up one by one from
// whatever the first is. Such a table is read in order; a number alone
// out of step with the numbers around it is damaged, not the order.
// None when the numbers show a record gone or come twice, or a record
// does not read.
struct TablaOrdenada {
  std::vector<std::optional<TProblema>> problemas;  // every one read
  std::vector<size_t> fuera_de_paso;                // records (0-based) whose number is damaged
};
std::optional<TablaOrdenada> TablaEnOrden(string_view tabla) {
  constexpr size_t kLargo = kLargoRegistroProblema;
  if (tabla.empty() || tabla.size() % kLargo != 0) return std::nullopt;
  TablaOrdenada out;
  const size_t n = tabla.size() / kLargo;
  out.problemas.resize(n);
  std::vector<std::optional<long>> numeros(n);
  std::map<long, size_t> bases;  // the first number less one, as each record has it
  for (size_t k = 0; k < n; ++k) {
    const size_t inicio = k * kLargo;
    const size_t fin_de_linea = tabla.substr(inicio, kLargo).find("\r\n");
    if (fin_de_linea != string_view::npos && fin_de_linea != kLargo - 2) return std::nullopt;
    if (LeerRegistro(tabla, inicio, inicio + kLargo, false, out.problemas[k].emplace(), numeros[k]))
      return std::nullopt;
    if (numeros[k]) ++bases[Distancia(static_cast<long>(k + 1), *numeros[k])];
  }
  if (bases.empty()) return out;
  const long base = std::max_element(bases.begin(), bases.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                    })->first;
  const auto en_paso = [&](size_t k) {
    return numeros[k] && Distancia(static_cast<long>(k + 1), *numeros[k]) == base;
  };
  for (size_t k = 0; k < n; ++k) {
    if (!numeros[k] || en_paso(k)) continue;
    if (k == 0 || k + 1 == n || !en_paso(k - 1) || !en_paso(k + 1)) return std::nullopt;
    out.fuera_de_paso.push_back(k);
  }
  return out;
}

// A stretch of the table: a record read, or bytes that read as none.
struct Suceso {
  size_t en = 0, fin = 0;  // in the table
  bool registro = false;
  bool entero = false;  // a whole 102-byte line of its own
  long numero = 0;      // the record's own number, as written
  TProblema p;
  std::optional<FallaRegistro> falla;  // why bytes of a record's length read as none
};

// The table cut at its line ends; each line read from its end as a record
// (the line end may be damaged, the module name's padding a byte short),
// and what is left before a record as bytes of none.
std::vector<Suceso> SucesosTabla(string_view tabla) {
  std::vector<Suceso> out;
  for (size_t a = 0; a < tabla.size();) {
    const size_t crlf = tabla.find("\r\n", a);
    const size_t f = crlf == string_view::npos ? tabla.size() : crlf + 2;
    std::vector<Suceso> pieza;  // from its end
    size_t g = f;
    std::optional<FallaRegistro> falla;
    while (g - a >= 23) {
      Suceso s;
      s.en = g - a >= kLargoRegistroProblema ? g - kLargoRegistroProblema : a;
      s.fin = g;
      s.registro = true;
      s.entero = s.en == a && g == f && g - a == kLargoRegistroProblema;
      std::optional<long> numero;
      falla = LeerRegistro(tabla, s.en, g, !s.entero, s.p, numero);
      if (!falla && !numero) {
        falla = FallaRegistro{g - 6,
                              Texto("Col_RecNumber", {{"%TEXT%", Citado(tabla.substr(g - 6, 4))}})};
      }
      if (falla) break;
      s.numero = *numero;
      pieza.push_back(std::move(s));
      g = pieza.back().en;
    }
    if (g > a) {
      Suceso s;
      s.en = a;
      s.fin = g;
      s.registro = false;
      if (g - a == kLargoRegistroProblema || (g == f && falla && g - a > kLargoRegistroProblema))
        s.falla = falla;
      pieza.push_back(std::move(s));
    }
    out.insert(out.end(), std::make_move_iterator(pieza.rbegin()),
               std::make_move_iterator(pieza.rend()));
    a = f;
  }
  return out;
}

// The problems of the records taken, by their numbers (an empty one where
// a record is left out, `nombrado` where that was named), and the
// distinct modules they come from in the order they first come.
void TomarRegistros(std::vector<std::optional<TProblema>> registros, std::vector<bool> nombrado,
                    ColeccionLeida& coleccion, TablaProblemas& out) {
  nombrado.resize(registros.size(), false);
  coleccion.Problemas.assign(registros.size(), TProblema{});
  coleccion.CodigosColeccion.clear();
  out.Leido.assign(registros.size(), false);
  for (size_t k = 0; k < registros.size(); ++k) {
    if (!registros[k]) continue;
    coleccion.Problemas[k] = std::move(*registros[k]);
    out.Leido[k] = true;
    auto& codigos = coleccion.CodigosColeccion;
    if (std::find(codigos.begin(), codigos.end(), coleccion.Problemas[k].Modulo) == codigos.end())
      codigos.push_back(coleccion.Problemas[k].Modulo);
  }
  out.Nombrado = std::move(nombrado);
  coleccion.Cabecera.NProb = static_cast<int32_t>(registros.size());
}

}  // namespace

std::string ListaProblemas(const std::vector<size_t>& numeros) {
  constexpr size_t kNombrados = 8;
  if (numeros.size() == 1) return Texto("Col_Problem", {{"%N%", Numero(numeros[0])}});
  std::string lista;
  const size_t nombrados = std::min(numeros.size(), kNombrados);
  const std::string y = " " + Texto("Col_ListAnd") + " ";
  for (size_t k = 0; k < nombrados; ++k) {
    if (k > 0) lista += k + 1 == numeros.size() ? y : ", ";
    lista += Numero(numeros[k]);
  }
  if (numeros.size() > kNombrados) {
    lista += y + Texto("Col_ListMore", {{"%N%", Numero(numeros.size() - kNombrados)}});
  }
  return Texto("Col_Problems", {{"%LIST%", lista}});
}

std::string ErrorLectura::Detalle() const {
  if (Posicion == 0) return Mensaje;
  return Texto("Col_Byte", {{"%N%", Numero(Posicion)}, {"%TEXT%", Mensaje}});
}

TablaProblemas LeerParametrosProblemas(string_view tabla, size_t posicion,
                                       ColeccionLeida& coleccion, bool base_segura) {
  TablaProblemas out;
  constexpr size_t kLargo = kLargoRegistroProblema;
  if (tabla.size() > 2 * kMaxProblemas * kLargo) {
    out.Error = ErrorLectura{posicion, Texto("Col_TableTooLong", {{"%N%", Numero(tabla.size())}})};
    return out;
  }
  if (tabla.empty()) {
    out.Error = ErrorLectura{posicion, Texto("Col_NoProblems")};
    return out;
  }
  if (std::optional<TablaOrdenada> en_orden = TablaEnOrden(tabla)) {
    for (const size_t k : en_orden->fuera_de_paso) {
      const size_t en = k * kLargoRegistroProblema + kLargoRegistroProblema - 6;
      out.Danos.push_back({posicion + en, Texto("Col_RecNumberOutOfStep",
                                                {{"%N%", Numero(k + 1)},
                                                 {"%TEXT%", Citado(tabla.substr(en, 4))}})});
    }
    TomarRegistros(std::move(en_orden->problemas), {}, coleccion, out);
    return out;
  }
  std::vector<Suceso> sucesos = SucesosTabla(tabla);
  // A record not read from a line of its own may have lost bytes of its
  // module name, or taken some: it stands only with the name of one of the
  // program's topic modules, or of a module some whole record names.
  std::set<std::string> modulos(kModulosTema.begin(), kModulosTema.end());
  for (const Suceso& s : sucesos) {
    if (s.registro && s.entero) modulos.insert(s.p.Modulo);
  }
  for (Suceso& s : sucesos) {
    if (s.registro && !s.entero && !modulos.contains(s.p.Modulo)) s.registro = false;
  }
  // The records' own numbers count from the first problem's number; where
  // the header's is damaged, or most records number themselves from
  // another, from the number most records agree on with their place in
  // the table.
  long base = static_cast<long>(coleccion.Cabecera.ProIni) - 1;
  // A record's number as its place in the collection (1 for the first).
  const auto lugar = [&](const Suceso& s) { return Distancia(base, s.numero); };
  const auto en_rango = [&](const Suceso& s) {
    return s.registro && lugar(s) >= 1 && lugar(s) <= kMaxProblemas;
  };
  const auto registros_leidos =
      std::count_if(sucesos.begin(), sucesos.end(), [](const Suceso& s) { return s.registro; });
  if (!base_segura ||
      std::count_if(sucesos.begin(), sucesos.end(), en_rango) * 2 < registros_leidos) {
    std::map<long, size_t> bases;
    for (const Suceso& s : sucesos) {
      if (s.registro)
        ++bases[Distancia(static_cast<long>((s.en + kLargo / 2) / kLargo + 1), s.numero)];
    }
    const auto mayor =
        std::max_element(bases.begin(), bases.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (mayor != bases.end()) base = mayor->first;
  }
  std::vector<std::optional<TProblema>> registros;  // by problem number
  std::vector<bool> nombrado;
  const auto marcar = [&](size_t desde, size_t hasta) {
    if (nombrado.size() < hasta) nombrado.resize(hasta, false);
    for (size_t k = desde; k <= hasta; ++k) nombrado[k - 1] = true;
  };
  std::vector<const Suceso*> pendientes;  // bytes read as none since the last record taken
  size_t anterior = 0, fin_anterior = 0;  // the last record taken: its number, its end
  // The records `desde` to `hasta` lost in the `bytes` that follow the last
  // record taken: one record's bytes that read as none say why; else their
  // length tells.
  const auto perdidos = [&](size_t desde, size_t hasta, size_t bytes) {
    marcar(desde, hasta);
    if (hasta == desde && pendientes.size() == 1 && pendientes[0]->falla && bytes == kLargo) {
      out.Danos.push_back(RegistroDanado(posicion + pendientes[0]->falla->en, desde, desde,
                                         pendientes[0]->falla->que));
      return;
    }
    const size_t cuantos = hasta - desde + 1;
    out.Danos.push_back(
        RegistroDanado(posicion + fin_anterior, desde, hasta,
                       Contado(cuantos, "Col_RecLength1", "Col_RecLength",
                               {{"%L%", Numero(bytes)}, {"%M%", Numero(cuantos * kLargo)}})));
  };
  for (size_t k = 0; k < sucesos.size(); ++k) {
    Suceso& s = sucesos[k];
    if (!s.registro) {
      pendientes.push_back(&s);
      continue;
    }
    const long m = lugar(s);
    long siguiente = 0;  // the next record's number, as a check of this one's
    for (size_t j = k + 1; j < sucesos.size(); ++j) {
      if (sucesos[j].registro) {
        siguiente = lugar(sucesos[j]);
        break;
      }
    }
    const size_t entre = s.en - fin_anterior;
    const long previo = static_cast<long>(anterior);
    bool vale = m >= 1 && m <= kMaxProblemas && m > previo;
    if (vale && m > previo + 1) {
      // Records lost before it: the bytes between, or the next record,
      // bear its number out.
      vale = siguiente == m + 1 || entre >= kLargo / 2;
    }
    if (m == previo && previo >= 1 && registros[anterior - 1]) {
      // The same record twice: one is taken if both read alike.
      if (*registros[anterior - 1] != s.p) {
        registros[anterior - 1].reset();
        marcar(anterior, anterior);
        out.Danos.push_back(
            RegistroDanado(posicion + s.en, anterior, anterior, Texto("Col_RecTwiceDiffering")));
      } else {
        out.Danos.push_back({posicion + s.en, Texto("Col_RecTwice", {{"%N%", Numero(anterior)}})});
      }
      fin_anterior = s.fin;
      pendientes.clear();
      continue;
    }
    if (!vale) {
      s.registro = false;
      s.falla = FallaRegistro{
          s.fin - 6, Texto("Col_RecNumberPlace", {{"%TEXT%", Citado(tabla.substr(s.fin - 6, 4))}})};
      pendientes.push_back(&s);
      continue;
    }
    const size_t numero = static_cast<size_t>(m);
    if (numero > anterior + 1) {
      const size_t desde = anterior + 1;
      if (entre == 0) {
        // A record's worth of bytes gone across two records: the one read
        // after them is made of both.
        marcar(desde, numero);
        out.Danos.push_back(RegistroDanado(
            posicion + s.en, desde, numero,
            Texto("Col_RecLength", {{"%L%", Numero(s.fin - fin_anterior)},
                                    {"%M%", Numero((numero - anterior) * kLargo)}})));
        anterior = numero;
        fin_anterior = s.fin;
        pendientes.clear();
        if (registros.size() < numero) registros.resize(numero);
        continue;
      }
      perdidos(desde, numero - 1, entre);
    } else if (entre > 0) {
      out.Danos.push_back(
          {posicion + fin_anterior, Contado(entre, "Col_RecNoise1", "Col_RecNoise",
                                            {{"%N%", Numero(entre)}, {"%M%", Numero(numero)}})});
    }
    if (s.fin - s.en < kLargo) {
      out.Danos.push_back(
          {posicion + s.en,
           Texto("Col_RecReadFromEnd", {{"%N%", Numero(numero)}, {"%L%", Numero(s.fin - s.en)}})});
    }
    if (registros.size() < numero) registros.resize(numero);
    registros[numero - 1] = s.p;
    anterior = numero;
    fin_anterior = s.fin;
    pendientes.clear();
  }
  if (const size_t resto = tabla.size() - fin_anterior; resto > 0 && anterior > 0) {
    if (resto >= kLargo / 2 && anterior < kMaxProblemas) {
      const size_t cuantos =
          std::min(kMaxProblemas - anterior, std::max<size_t>(1, (resto + kLargo / 2) / kLargo));
      perdidos(anterior + 1, anterior + cuantos, resto);
    } else {
      out.Danos.push_back(
          {posicion + fin_anterior,
           Contado(resto, "Col_RecTrailing1", "Col_RecTrailing", {{"%N%", Numero(resto)}})});
    }
  }
  const bool alguno = std::any_of(registros.begin(), registros.end(),
                                  [](const std::optional<TProblema>& r) { return r.has_value(); });
  if (!alguno) {
    // No record reads: the table is lost, and why the first does not read
    // says so.
    const auto primera = std::find_if(sucesos.begin(), sucesos.end(),
                                      [](const Suceso& s) { return s.falla.has_value(); });
    out.Error =
        tabla.size() % kLargo == 0 && primera != sucesos.end() &&
                primera->fin - primera->en == kLargo
            ? ErrorLectura{posicion + primera->falla->en,
                           Texto("Col_RecordUnread", {{"%N%", Numero(primera->en / kLargo + 1)},
                                                      {"%WHAT%", primera->falla->que}})}
            : ErrorLectura{posicion, Texto("Col_TableNotWhole", {{"%N%", Numero(tabla.size())}})};
    if (tabla.size() % kLargo == 0 && primera == sucesos.end()) {
      out.Error = ErrorLectura{posicion, Texto("Col_TableNoRecord")};
    }
    out.Danos.clear();
    return out;
  }
  TomarRegistros(std::move(registros), std::move(nombrado), coleccion, out);
  return out;
}

LecturaColeccion LeerBytesColeccion(string_view bytes, const ImagenAMano& a_mano) {
  return LectorColeccion(bytes, a_mano).Leer();
}
