// Reading the bytes of a collection file into a checked collection.
// Nothing is taken over here. A file whose header or problem table cannot
// be made out is no collection; damage past them (a header text too long, a
// number that cannot be read, a picture or problem cut short or garbled)
// costs only what is damaged: the rest is read, and each damaged part is
// named.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/collection/collection_format.h"
#include "core/collection/picture_folders.h"
#include "engine/picture_files.h"
#include "platform/runtime.h"

namespace {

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

std::string Citado(string_view s) {
  constexpr size_t kMostrar = 24;
  if (s.size() > kMostrar) return "\"" + std::string(s.substr(0, kMostrar)) + "...\"";
  return "\"" + std::string(s) + "\"";
}

std::string Numero(size_t n) {
  return rt::NumTextTrim(static_cast<double>(n));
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

std::string NumeroElemento(int indice) {
  return rt::Right(rt::NumTextTrim(1000 + indice), 3);
}

class LectorColeccion {
 public:
  explicit LectorColeccion(string_view bytes) : bytes_(bytes) {}

  LecturaColeccion Leer() {
    LecturaColeccion out;
    if (LeerTodo()) {
      out.Coleccion = std::move(leida_);
      out.Danos = std::move(danos_);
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
    danos_.push_back(ErrorLectura{posicion, std::move(mensaje)}.Detalle());
    return true;
  }

  bool LeerTodo() {
    if (bytes_.size() >= kMaxLargoArchivo) {
      return NoEsColeccion(0, "The file is larger than a collection file can be.");
    }
    const string_view apertura = "#CABECERA(";
    if (!bytes_.starts_with(apertura)) {
      return NoEsColeccion(1,
                           "This is not a collection file: it does not begin with \"#CABECERA(\".");
    }
    const size_t cierre = bytes_.find("#CABECERA)");
    if (cierre == string_view::npos) {
      return Fallar(apertura.size() + 1, "The header has no end (\"#CABECERA)\" is missing).");
    }
    fin_encabezado_ = cierre + 10;  // bytes up to and including "#CABECERA)"
    const Tramo encabezado{bytes_.substr(apertura.size(), cierre - apertura.size()),
                           apertura.size() + 1};
    return LeerEncabezado(encabezado) && LeerDirectorio() && LeerProblemas();
  }

  // The element `etiqueta` at the start of `resto`: its value, and `resto`
  // continues after it. An optional element that is not there gives nothing.
  bool LeerElemento(Tramo& resto, string_view etiqueta, bool opcional,
                    std::optional<Tramo>& valor) {
    const std::string abre = "#" + std::string(etiqueta) + "(";
    const std::string cierra = "#" + std::string(etiqueta) + ")";
    valor.reset();
    if (!resto.texto.starts_with(abre)) {
      return opcional || Fallar(resto.posicion, "The header lacks " + Citado(abre) + ".");
    }
    const size_t fin = resto.texto.find(cierra, abre.size());
    if (fin == string_view::npos) {
      return Fallar(resto.posicion, Citado(abre) + " has no end " + Citado(cierra) + ".");
    }
    valor = Tramo{resto.texto.substr(abre.size(), fin - abre.size()), resto.posicion + abre.size()};
    resto.Avanzar(fin + cierra.size());
    return true;
  }

  bool LeerTexto(Tramo& resto, string_view etiqueta, bool opcional, std::string& destino) {
    std::optional<Tramo> valor;
    if (!LeerElemento(resto, etiqueta, opcional, valor)) return false;
    if (!valor) return true;
    destino = std::string(valor->texto.substr(0, kMaxLargoTextoCabecera));
    if (valor->texto.size() > kMaxLargoTextoCabecera) {
      Danar(valor->posicion,
            Campo(etiqueta) + " is " + Numero(valor->texto.size()) +
                " characters long, more than the " + Numero(kMaxLargoTextoCabecera) +
                " a header text holds: its first " + Numero(kMaxLargoTextoCabecera) + " are kept.");
    }
    return true;
  }

  bool LeerNumero(Tramo& resto, string_view etiqueta, int32_t& destino) {
    std::optional<Tramo> valor;
    if (!LeerElemento(resto, etiqueta, false, valor)) return false;
    const std::optional<int32_t> numero = NumeroEncabezado(valor->texto);
    if (!numero) {
      return Danar(valor->posicion, Campo(etiqueta) + " reads " + Citado(valor->texto) +
                                        ", which is not a number: the usual setting is used.");
    }
    destino = *numero;
    return true;
  }

  bool LeerEncabezado(Tramo resto) {
    TCabecera& c = leida_.Cabecera;
    std::optional<Tramo> tabla;
    if (!LeerElemento(resto, "PROPARAM", false, tabla)) return false;
    int32_t ordena = 0;
    const bool ok =
        LeerTexto(resto, "PRETIT", true, c.PreTit) && LeerTexto(resto, "TITULO", false, c.Titulo) &&
        LeerTexto(resto, "POSTI1", true, c.PosTi1) && LeerTexto(resto, "POSTI2", true, c.PosTi2) &&
        LeerNumero(resto, "POSNUMPAG", c.PosNumPag) &&
        LeerNumero(resto, "COLRESPRO", c.ColResPro) && LeerNumero(resto, "ORDENA", ordena) &&
        LeerNumero(resto, "PAGINI", c.PagIni) && LeerNumero(resto, "POSSOL", c.PosSol) &&
        LeerTexto(resto, "PROPRE", false, c.ProPre) &&
        LeerTexto(resto, "PROSUF", false, c.ProSuf) && LeerNumero(resto, "PROINI", c.ProIni) &&
        LeerPosicionDirectorio(resto);
    if (!ok) return false;
    c.Ordena = ordena == 1;
    // Numbers beyond what the options admit would overflow the printed
    // problem and page numbers.
    c.ProIni = std::clamp(c.ProIni, kMinNumeroInicial, kMaxNumeroInicial);
    c.PagIni = std::clamp(c.PagIni, kMinNumeroInicial, kMaxNumeroInicial);
    if (auto error = LeerParametrosProblemas(tabla->texto, tabla->posicion, leida_)) {
      error_ = std::move(*error);
      return false;
    }
    return true;
  }

  bool LeerPosicionDirectorio(Tramo& resto) {
    std::optional<Tramo> valor;
    if (!LeerElemento(resto, "BINDIR", true, valor)) return false;
    if (!valor) return true;
    const std::string t = rt::Trim(valor->texto);
    if (!SoloDigitos(t) || t.size() > 8) {
      return Danar(valor->posicion, "The place of the pictures reads " + Citado(valor->texto) +
                                        ", which is no position: the pictures cannot be found.");
    }
    directorio_ = std::stoul(t);
    posicion_directorio_ = valor->posicion;
    return true;
  }

  // The directory: 48-byte entries from its position up to the first
  // picture's bytes; the pictures follow one after the other. A damaged
  // directory or picture costs the pictures it concerns.
  bool LeerDirectorio() {
    fin_problemas_ = bytes_.size();
    if (directorio_ == 0) return true;
    if (directorio_ <= fin_encabezado_ || directorio_ + 39 > bytes_.size()) {
      return Danar(posicion_directorio_, "The pictures' directory should start at byte " +
                                             Numero(directorio_) +
                                             ", which the file does not reach: no picture "
                                             "can be read.");
    }
    const Tramo campo{bytes_.substr(directorio_ - 1 + 32, 8), directorio_ + 32};
    const std::string t = rt::Trim(campo.texto);
    const size_t primera = SoloDigitos(t) ? std::stoul(t) : 0;
    if (primera <= directorio_ || primera > bytes_.size() + 1 ||
        (primera - directorio_) % kLargoEntradaImagen != 0) {
      return Danar(campo.posicion,
                   "The pictures' directory is damaged (its first picture "
                   "does not start at " +
                       Citado(campo.texto) + "): no picture can be read.");
    }
    fin_problemas_ = directorio_ - 1;
    const size_t entradas = (primera - directorio_) / kLargoEntradaImagen;
    size_t dato = primera;  // 1-based position of the next picture's first byte
    for (size_t e = 0; e < entradas; ++e) {
      const size_t inicio = directorio_ + e * kLargoEntradaImagen;
      const string_view entrada = bytes_.substr(inicio - 1, kLargoEntradaImagen);
      std::string nombre = rt::Trim(entrada.substr(0, kLargoNombreImagen));
      const std::string largo_texto = rt::Trim(entrada.substr(40, 8));
      const std::string cual = "Picture " + Numero(e + 1) + ", " + Citado(nombre) + ",";
      if (!SoloDigitos(largo_texto)) {
        // Where the pictures after it start is lost with its length.
        Danar(inicio + 40, cual + " has no valid length: it" +
                               (e + 2 == entradas  ? std::string(" and the picture after it are")
                                : e + 1 < entradas ? " and the " + Numero(entradas - e - 1) +
                                                         " pictures after it are"
                                                   : std::string(" is")) +
                               " left out.");
        break;
      }
      const size_t largo = std::stoul(largo_texto);
      // The first that many bytes of what is left: fewer when the file is
      // cut short, and such a picture is damaged.
      const size_t hay = std::min(largo, bytes_.size() + 1 - dato);
      if (!imagenes::NombreSeguro(nombre)) {
        Danar(inicio, cual + " is not named as a plain file: it is left out.");
      } else if (hay < largo) {
        Danar(inicio + 40, "Picture " + Numero(e + 1) + ", " + Citado(nombre) + " (" +
                               Numero(largo) + " bytes), runs past the end of the file" +
                               (hay == 0 ? "" : " after " + Numero(hay) + " bytes") +
                               ": it is left out.");
      } else {
        leida_.Imagenes.push_back({std::move(nombre), std::string(bytes_.substr(dato - 1, largo))});
      }
      dato += hay;
    }
    return true;
  }

  // The problem elements in order. A problem whose element is garbled is
  // left out; one whose element ends nowhere is the first of those the
  // file lost. The problems left keep their order.
  bool LeerProblemas() {
    Tramo parte = SinBlancosExtremos(Tramo{
        bytes_.substr(fin_encabezado_, fin_problemas_ - fin_encabezado_), fin_encabezado_ + 1});
    const int n = leida_.Cabecera.NProb;
    std::vector<bool> leido(static_cast<size_t>(n), false);
    std::vector<ErrorLectura> danados;  // each without its full stop
    for (int i = 1; i <= n; ++i) {
      const std::string nnn = NumeroElemento(i);
      const std::string abre = "#PRO" + nnn + "(", cierra = "#PRO" + nnn + ")";
      const size_t fin = parte.texto.find(cierra);
      if (fin == string_view::npos) {
        danados.push_back(
            {parte.posicion, (i == n ? "Problem " + Numero(i) + " is"
                                     : "Problems " + Numero(i) + " to " + Numero(n) + " are") +
                                 " missing or cut short (" + Citado(cierra) + " not found)"});
        break;
      }
      const size_t problema = static_cast<size_t>(i - 1);
      if (!parte.texto.starts_with(abre)) {
        danados.push_back(
            {parte.posicion, "Problem " + Numero(i) + " does not start with " + Citado(abre)});
      } else if (!PartirProblema(parte.texto.substr(abre.size(), fin - abre.size()),
                                 leida_.Problemas[problema])) {
        danados.push_back({parte.posicion + abre.size(),
                           "Problem " + Numero(i) +
                               " has no statement and solution in \"#ENU(\" and \"#SOL(\" "
                               "elements"});
      } else {
        leido[problema] = true;
      }
      parte.Avanzar(fin + cierra.size());
    }
    if (std::find(leido.begin(), leido.end(), true) == leido.end()) {
      return Fallar(danados.front().Posicion, danados.front().Mensaje + ".");
    }
    for (const ErrorLectura& d : danados) Danar(d.Posicion, d.Mensaje + ": left out.");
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

  // The name the teacher knows a header element by.
  static std::string Campo(string_view etiqueta) {
    static constexpr std::pair<string_view, const char*> kNombres[] = {
        {"PRETIT", "The line above the title"},
        {"TITULO", "The title"},
        {"POSTI1", "The first line under the title"},
        {"POSTI2", "The second line under the title"},
        {"POSNUMPAG", "The place of the page numbers"},
        {"COLRESPRO", "The colour behind the problem numbers"},
        {"ORDENA", "The order of the problems"},
        {"PAGINI", "The first page number"},
        {"POSSOL", "The place of the answers"},
        {"PROPRE", "The text before each problem number"},
        {"PROSUF", "The text after each problem number"},
        {"PROINI", "The first problem number"},
    };
    for (const auto& [tag, nombre] : kNombres) {
      if (tag == etiqueta) return nombre;
    }
    return "\"#" + std::string(etiqueta) + "(\"";
  }

  // "#ENU(" statement "#ENU)" "#SOL(" solution "#SOL)". The texts are
  // stored as they are, so the split is at the first "#ENU)#SOL(": a
  // statement may then hold "#SOL(" on its own.
  static bool PartirProblema(string_view cuerpo, TProblema& problema) {
    const size_t medio = cuerpo.find("#ENU)#SOL(");
    if (!cuerpo.starts_with("#ENU(") || !cuerpo.ends_with("#SOL)") || medio == string_view::npos ||
        medio < 5 || cuerpo.size() < medio + 15) {
      return false;
    }
    problema.Enunciado = std::string(cuerpo.substr(5, medio - 5));
    problema.Solucion = std::string(cuerpo.substr(medio + 10, cuerpo.size() - medio - 15));
    return true;
  }

  string_view bytes_;
  ColeccionLeida leida_;
  ErrorLectura error_;
  std::vector<std::string> danos_;
  size_t fin_encabezado_ = 0;       // bytes up to the end of "#CABECERA)"
  size_t directorio_ = 0;           // 1-based position of the directory; 0: no pictures
  size_t posicion_directorio_ = 0;  // where the "#BINDIR(" value stands
  size_t fin_problemas_ = 0;        // bytes up to the last problem element
};

}  // namespace

std::string ErrorLectura::Detalle() const {
  if (Posicion == 0) return Mensaje;
  return "Byte " + Numero(Posicion) + ": " + Mensaje;
}

std::optional<ErrorLectura> LeerParametrosProblemas(string_view tabla, size_t posicion,
                                                    ColeccionLeida& coleccion) {
  const size_t n = tabla.size() / kLargoRegistroProblema;
  if (n * kLargoRegistroProblema != tabla.size()) {
    return ErrorLectura{posicion, "The problem table is " + Numero(tabla.size()) +
                                      " bytes long, which is no whole number of 102-byte records."};
  }
  if (n == 0) return ErrorLectura{posicion, "The collection has no problems."};
  if (n > kMaxProblemas) {
    return ErrorLectura{
        posicion, "The file holds " + Numero(n) + " problems; a collection holds at most 500."};
  }
  struct Campo {
    size_t columna, ancho;
    const char* nombre;
    int16_t TProblema::*destino;
  };
  static constexpr Campo kCampos[] = {
      {80, 3, "type", &TProblema::NumTipo},        {83, 3, "auxiliary", &TProblema::Aux},
      {86, 4, "variant", &TProblema::NumVariante}, {90, 2, "items", &TProblema::NumApartados},
      {92, 2, "count", &TProblema::OpcionA},       {94, 2, "ordinal", &TProblema::OpcionB},
  };
  coleccion.Problemas.assign(n, TProblema{});
  coleccion.CodigosColeccion.clear();
  for (size_t i = 0; i < n; ++i) {
    const string_view registro = tabla.substr(i * kLargoRegistroProblema, kLargoRegistroProblema);
    TProblema& p = coleccion.Problemas[i];
    p.Modulo = rt::Trim(registro.substr(0, 80));
    for (const Campo& campo : kCampos) {
      const string_view texto = registro.substr(campo.columna, campo.ancho);
      const std::optional<int16_t> valor = CampoRegistro(texto);
      if (!valor) {
        return ErrorLectura{posicion + i * kLargoRegistroProblema + campo.columna,
                            "Problem record " + Numero(i + 1) + ": the " + campo.nombre +
                                " field " + Citado(texto) + " is not a number."};
      }
      p.*campo.destino = *valor;
    }
    auto& codigos = coleccion.CodigosColeccion;
    if (std::find(codigos.begin(), codigos.end(), p.Modulo) == codigos.end()) {
      codigos.push_back(p.Modulo);
    }
  }
  coleccion.Cabecera.NProb = static_cast<int32_t>(n);
  return std::nullopt;
}

LecturaColeccion LeerBytesColeccion(string_view bytes) {
  return LectorColeccion(bytes).Leer();
}
