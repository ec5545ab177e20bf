// Reading the bytes of a collection file into a checked collection.
// Nothing is taken over here. A file whose header cannot be made out, or
// whose problem table holds no record that reads, is no collection; any
// other damage (a header text too long, a number or a problem record that
// cannot be read, a picture or problem cut short or garbled, bytes gone or
// come in) costs only what is damaged: the rest is read, found again past
// the damage where the file's fixed widths and tags allow, and each
// damaged part is named.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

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

// Whether a byte shows as a character of its own in a message: not a
// control code, nor one of the codes Windows-1252 leaves without one.
bool Imprimible(unsigned char c) {
  return c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 &&
         c != 0x9D;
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
  return desde == hasta ? "Problem " + Numero(desde)
                        : "Problems " + Numero(desde) + " to " + Numero(hasta);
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
    if (!LeerEncabezado(encabezado)) return false;
    LeerDirectorio();
    if (!LeerProblemas()) return false;
    ComprobarImagenes();
    return true;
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
    TablaProblemas leida = LeerParametrosProblemas(tabla->texto, tabla->posicion, leida_);
    if (leida.Error) {
      error_ = std::move(*leida.Error);
      return false;
    }
    danos_.insert(danos_.end(), leida.Danos.begin(), leida.Danos.end());
    registro_leido_ = std::move(leida.Leido);
    return true;
  }

  bool LeerPosicionDirectorio(Tramo& resto) {
    std::optional<Tramo> valor;
    if (!LeerElemento(resto, "BINDIR", true, valor)) return false;
    if (!valor) return true;
    posicion_directorio_ = valor->posicion;
    const std::optional<size_t> directorio = CampoDirectorio(valor->texto);
    if (!directorio) {
      // Looked for where the last problem ends (LeerDirectorio).
      directorio_ilegible_ = std::string(valor->texto);
      return true;
    }
    directorio_ = *directorio;
    return true;
  }

  // Where the directory the header gives lets the pictures begin, or why
  // no picture can be read from it.
  std::optional<size_t> PrimeraDeclarada(ErrorLectura& por_que) const {
    if (directorio_ <= fin_encabezado_ || directorio_ + 39 > bytes_.size()) {
      por_que = {posicion_directorio_, "The pictures' directory should start at byte " +
                                           Numero(directorio_) +
                                           ", which the file does not reach: no picture can "
                                           "be read."};
      return std::nullopt;
    }
    const string_view campo = bytes_.substr(directorio_ - 1 + 32, 8);
    const std::optional<size_t> primera = CampoDirectorio(campo);
    if (!primera || *primera <= directorio_ || *primera > bytes_.size() + 1 ||
        (*primera - directorio_) % kLargoEntradaImagen != 0) {
      por_que = {directorio_ + 32,
                 "The pictures' directory is damaged (its first picture does not start at " +
                     Citado(campo) + "): no picture can be read."};
      return std::nullopt;
    }
    return primera;
  }

  // The 1-based position just past the last problem element ("#PROnnn)"
  // of the last record), where the writer puts the directory; 0 when the
  // file lacks that tag.
  size_t TrasUltimoProblema() const {
    const std::string cierra = "#PRO" + NumeroElemento(registro_leido_.size()) + ")";
    const size_t en = bytes_.find(cierra, fin_encabezado_);
    return en == string_view::npos ? 0 : en + cierra.size() + 1;
  }

  // A directory read at `inicio`: its entries, each naming the position
  // that follows the one before it, up to the first that does not. The
  // first picture's position as its entry gives it, and how many there are.
  struct Cadena {
    size_t primera = 0, entradas = 0;
    size_t fin = 0;  // the position past the last of them, as entered
  };
  Cadena LeerCadena(size_t inicio) const {
    Cadena c;
    size_t siguiente = 0;
    for (; c.entradas < kMaxImagenes; ++c.entradas) {
      const size_t en = inicio - 1 + c.entradas * kLargoEntradaImagen;
      if (en + kLargoEntradaImagen > bytes_.size()) break;
      const string_view entrada = bytes_.substr(en, kLargoEntradaImagen);
      const std::optional<size_t> posicion = CampoDirectorio(entrada.substr(32, 8));
      const std::optional<size_t> largo = CampoDirectorio(entrada.substr(40, 8));
      if (!imagenes::NombreSeguro(rt::Trim(entrada.substr(0, kLargoNombreImagen))) || !posicion ||
          !largo || (c.entradas > 0 && *posicion != siguiente)) {
        break;
      }
      if (c.entradas == 0) c.primera = *posicion;
      siguiente = *posicion + *largo;
    }
    c.fin = siguiente;
    return c;
  }

  // The directory, where the header puts it or else right after the last
  // problem, where the writer puts it: bytes gone or come in before it
  // move it, and every position in it, by as much. A damaged directory or
  // picture costs the pictures it concerns.
  void LeerDirectorio() {
    fin_problemas_ = bytes_.size();
    if (directorio_ == 0 && !directorio_ilegible_) return;
    ErrorLectura por_que;
    std::optional<size_t> primera;
    if (!directorio_ilegible_) primera = PrimeraDeclarada(por_que);
    const size_t tras = TrasUltimoProblema();
    if (tras != 0 && tras != directorio_) {
      if (const size_t entradas = EntradasDesplazadas(tras)) {
        Danar(posicion_directorio_,
              (directorio_ilegible_ ? "The place of the pictures reads " +
                                          Citado(*directorio_ilegible_) +
                                          ", which is no position, but their directory"
                                    : "The pictures' directory should start at byte " +
                                          Numero(directorio_) + ", but it") +
                  " follows the last problem at byte " + Numero(tras) +
                  ": the pictures are read from there.");
        LeerImagenes(tras, entradas, tras + entradas * kLargoEntradaImagen);
        return;
      }
    }
    if (directorio_ilegible_) {
      Danar(posicion_directorio_, "The place of the pictures reads " +
                                      Citado(*directorio_ilegible_) +
                                      ", which is no position: the pictures cannot be found.");
      return;
    }
    if (!primera) {
      danos_.push_back(std::move(por_que));
      return;
    }
    LeerImagenes(directorio_, (*primera - directorio_) / kLargoEntradaImagen, *primera);
  }

  // How many entries a directory found at `tras`, away from where the
  // header puts it, has; 0 when what stands there is no directory. Its
  // first entry and the header's place give their number, as the writer
  // made them; where they do not, the entries that follow one another,
  // when their pictures fill the file to its end.
  size_t EntradasDesplazadas(size_t tras) const {
    const Cadena cadena = LeerCadena(tras);
    if (cadena.entradas == 0) return 0;
    const auto cabe = [&](size_t entradas) {
      return entradas >= cadena.entradas && entradas <= kMaxImagenes &&
             tras + entradas * kLargoEntradaImagen <= bytes_.size() + 1;
    };
    if (!directorio_ilegible_ && cadena.primera > directorio_ &&
        (cadena.primera - directorio_) % kLargoEntradaImagen == 0 &&
        cabe((cadena.primera - directorio_) / kLargoEntradaImagen)) {
      return (cadena.primera - directorio_) / kLargoEntradaImagen;
    }
    const size_t antes = cadena.entradas * kLargoEntradaImagen;
    const bool llenan = cadena.primera > antes &&
                        cadena.fin - cadena.primera == bytes_.size() + 1 - (tras + antes);
    return llenan && cabe(cadena.entradas) ? cadena.entradas : 0;
  }

  // The `entradas` 48-byte entries from `directorio`, and the pictures one
  // after the other from `primera` (1-based positions).
  void LeerImagenes(size_t directorio, size_t entradas, size_t primera) {
    fin_problemas_ = directorio - 1;
    size_t dato = primera;  // 1-based position of the next picture's first byte
    for (size_t e = 0; e < entradas; ++e) {
      const size_t inicio = directorio + e * kLargoEntradaImagen;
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
        entrada_imagen_.push_back({inicio, e + 1});
      }
      dato += hay;
    }
  }

  // The problem elements in order, each found by its tags. A problem whose
  // element is garbled, or whose record was left out, is left out; where a
  // problem's end tag is gone, the problems go on at the next start tag
  // the file still has. The problems left keep their order.
  bool LeerProblemas() {
    Tramo parte = SinBlancosExtremos(Tramo{
        bytes_.substr(fin_encabezado_, fin_problemas_ - fin_encabezado_), fin_encabezado_ + 1});
    const size_t n = registro_leido_.size();
    // Where each problem's last end tag stands: past it, looking for one is
    // in vain.
    const size_t inicio_parte = parte.posicion;
    std::vector<size_t> ultimo_cierre(n + 1, string_view::npos);
    for (size_t p = parte.texto.find("#PRO"); p != string_view::npos;
         p = parte.texto.find("#PRO", p + 1)) {
      const size_t numero = NumeroEtiqueta(parte.texto.substr(p, 8), false);
      if (numero != 0 && numero <= n) ultimo_cierre[numero] = p;
    }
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
        danados.push_back({parte.posicion,
                           NombrarProblemas(i, hasta) + (hasta == i ? " is" : " are") +
                               " missing or cut short (" + Citado(cierra) + " not found)"});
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
        danados.push_back({parte.posicion, Numero(dentro) + (dentro == 1 ? " byte" : " bytes") +
                                               " before problem " + Numero(i) +
                                               " belong to no problem"});
        parte.Avanzar(dentro);
        fin_elemento -= dentro;
      }
      const size_t problema = i - 1;
      std::optional<Partes> partes;
      if (!parte.texto.starts_with(abre)) {
        danados.push_back(
            {parte.posicion, "Problem " + Numero(i) + " does not start with " + Citado(abre)});
      } else if (!(partes = PartirProblema(
                       parte.texto.substr(abre.size(), fin_elemento - abre.size()),
                       leida_.Problemas[problema]))) {
        danados.push_back({parte.posicion + abre.size(),
                           "Problem " + Numero(i) +
                               " has no statement and solution in \"#ENU(\" and \"#SOL(\" "
                               "elements"});
      } else if (registro_leido_[problema]) {
        leido[problema] = true;
        const size_t cuerpo = parte.posicion + abre.size();
        textos_.push_back({i, cuerpo + partes->enunciado, cuerpo + partes->solucion});
      }
      parte.Avanzar(fin_elemento + cierra.size());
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

  // The pictures the texts draw against those the file holds whole. A
  // picture the file holds that nothing read draws has lost its name or
  // its problem: a file as written never holds one. A picture drawn that
  // is neither in the file nor at hand is lost: its problems are named.
  void ComprobarImagenes() {
    struct Dibujada {
      std::string nombre;        // as first drawn
      size_t posicion = 0;       // where it is first drawn (0: in the header)
      std::vector<size_t> problemas;
    };
    std::map<std::string, Dibujada> dibujadas;  // by upper-case name
    const auto anotar = [&](const std::string& texto, size_t posicion, size_t problema) {
      for (const std::string& nombre : BuscarNombresImagenes(texto, 1).Nombres) {
        Dibujada& d = dibujadas[rt::UCase(nombre)];
        if (d.nombre.empty()) {
          d.nombre = nombre;
          const size_t en = texto.find("'" + nombre + "'");
          d.posicion = posicion == 0 || en == std::string::npos ? posicion : posicion + en + 1;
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
    std::set<std::string> llevadas;  // upper-case names of the pictures read
    for (size_t k = 0; k < leida_.Imagenes.size(); ++k) {
      const std::string& nombre = leida_.Imagenes[k].Nombre;
      llevadas.insert(rt::UCase(nombre));
      if (dibujadas.contains(rt::UCase(nombre))) continue;
      Danar(entrada_imagen_[k].posicion,
            "Picture " + Numero(entrada_imagen_[k].numero) + ", " + Citado(nombre) +
                ", is drawn by none of the problems read: its name, or the problem that draws "
                "it, is damaged.");
    }
    if (!a_mano_) return;
    for (const auto& [clave, d] : dibujadas) {
      if (llevadas.contains(clave) || a_mano_(d.nombre)) continue;
      nombres_perdidos_.push_back(d.nombre);
      if (d.problemas.empty()) continue;
      perdidas_.push_back(
          {d.posicion, ListaProblemas(d.problemas) + (d.problemas.size() == 1 ? " draws" : " draw") +
                           " the picture " + Citado(d.nombre) +
                           ", which neither the file holds whole nor this computer has: " +
                           (d.problemas.size() == 1 ? "it shows" : "they show") +
                           " it missing."});
    }
    std::stable_sort(perdidas_.begin(), perdidas_.end(),
                     [](const ErrorLectura& a, const ErrorLectura& b) {
                       return a.Posicion < b.Posicion;
                     });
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
  std::vector<bool> registro_leido_;        // by problem: its record was read
  std::vector<TextosProblema> textos_;      // by problem read
  std::vector<EntradaImagen> entrada_imagen_;  // by picture read
  size_t fin_encabezado_ = 0;       // bytes up to the end of "#CABECERA)"
  size_t directorio_ = 0;           // 1-based position of the directory; 0: no pictures
  std::optional<std::string> directorio_ilegible_;  // its place as it reads, when no position
  size_t posicion_directorio_ = 0;  // where the "#BINDIR(" value stands
  size_t fin_problemas_ = 0;        // bytes up to the last problem element
};

// A record left out: its message, ending in what is left out.
ErrorLectura RegistroDanado(size_t posicion, size_t desde, size_t hasta, const std::string& que) {
  return {posicion, (desde == hasta ? "Problem record " + Numero(desde)
                                    : "Problem records " + Numero(desde) + " to " + Numero(hasta)) +
                        que + ": " + (desde == hasta ? "problem " + Numero(desde) + " is"
                                                     : "problems " + Numero(desde) + " to " +
                                                           Numero(hasta) + " are") +
                        " left out."};
}

// The fields of one 102-byte record into `p`; the first that is not a
// number, as its column and what is wrong with it.
std::optional<std::pair<size_t, std::string>> LeerRegistro(string_view registro, TProblema& p) {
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
  p.Modulo = rt::Trim(registro.substr(0, 80));
  for (const Campo& campo : kCampos) {
    const string_view texto = registro.substr(campo.columna, campo.ancho);
    const std::optional<int16_t> valor = CampoRegistro(texto);
    if (!valor) {
      return std::make_pair(campo.columna, std::string(": the ") + campo.nombre + " field " +
                                               Citado(texto) + " is not a number");
    }
    p.*campo.destino = *valor;
  }
  return std::nullopt;
}

// A table that is not a whole number of records, cut into its records by
// the line end that closes each and the record number before it
// ("0250\r\n", the first problem's number less one plus its place): a
// stretch between two that read stands for the records the numbers say
// it lost, the last of them read from its end when it is whole there.
struct Tramos {
  struct Tramo {
    size_t en, largo;  // in the table
    size_t desde, hasta;  // the records it holds (1-based)
    bool entero;          // one whole record
  };
  std::vector<Tramo> tramos;
  size_t registros = 0;
};

Tramos TramosRegistros(string_view tabla, int32_t pro_ini) {
  Tramos out;
  size_t pendiente = 0;  // where a stretch not yet closed begins, when there is one
  bool hay_pendiente = false;
  const auto cerrar = [&](size_t fin, size_t hasta) {
    const size_t desde = out.registros + 1;
    const size_t largo = fin - pendiente;
    // The last record, read from the end when the stretch holds more than
    // one and it is whole there.
    if (hasta > desde && largo >= kLargoRegistroProblema) {
      TProblema prueba;
      const size_t cola = fin - kLargoRegistroProblema;
      if (!LeerRegistro(tabla.substr(cola, kLargoRegistroProblema), prueba)) {
        out.tramos.push_back({pendiente, cola - pendiente, desde, hasta - 1, false});
        out.tramos.push_back({cola, kLargoRegistroProblema, hasta, hasta, true});
        out.registros = hasta;
        hay_pendiente = false;
        return;
      }
    }
    out.tramos.push_back(
        {pendiente, largo, desde, hasta, largo == kLargoRegistroProblema && hasta == desde});
    out.registros = hasta;
    hay_pendiente = false;
  };
  // The pieces the line ends cut the table into, and the record number
  // before each line end (0: none that reads).
  struct Pieza {
    size_t en, fin;
    long numero;
  };
  std::vector<Pieza> piezas;
  for (size_t en = 0; en < tabla.size();) {
    const size_t crlf = tabla.find("\r\n", en);
    const size_t fin = crlf == string_view::npos ? tabla.size() : crlf + 2;
    long numero = 0;
    if (crlf != string_view::npos && crlf >= en + 4 && SoloDigitos(tabla.substr(crlf - 4, 4))) {
      numero = std::stol(std::string(tabla.substr(crlf - 4, 4))) - (pro_ini - 1);
    }
    piezas.push_back({en, fin, numero});
    en = fin;
  }
  constexpr long kLargo = static_cast<long>(kLargoRegistroProblema);
  for (size_t i = 0; i < piezas.size(); ++i) {
    const Pieza& pieza = piezas[i];
    if (!hay_pendiente) pendiente = pieza.en, hay_pendiente = true;
    // How many records the stretch so far holds by the number: a number
    // that would make it longer than those records is no guide (bytes gone
    // may make it shorter). Damage may bring other digits before a line
    // end, so the number must be the next one and close a record's worth
    // of bytes, or be borne out by the next piece going on from it, or
    // end the table with about as many bytes as its records take.
    const long cuantos = pieza.numero - static_cast<long>(out.registros);
    const long largo = static_cast<long>(pieza.fin - pendiente);
    const bool ultima = i + 1 == piezas.size();
    const bool guia =
        pieza.numero >= 1 && pieza.numero <= kMaxProblemas && cuantos >= 1 &&
        largo < (cuantos + 1) * kLargo &&
        ((cuantos == 1 && std::abs(largo - kLargo) < kLargo / 2) ||
         (!ultima && piezas[i + 1].numero == pieza.numero + 1) ||
         (ultima && std::abs(largo - cuantos * kLargo) < kLargo));
    if (guia) cerrar(pieza.fin, static_cast<size_t>(pieza.numero));
  }
  if (hay_pendiente) {
    // The end of the table, not closed by a number: as many records as
    // its length nearly holds.
    const size_t largo = tabla.size() - pendiente;
    cerrar(tabla.size(), out.registros + std::max<size_t>(1, (largo + kLargoRegistroProblema / 2) /
                                                                 kLargoRegistroProblema));
  }
  return out;
}

}  // namespace

std::string ListaProblemas(const std::vector<size_t>& numeros) {
  constexpr size_t kNombrados = 8;
  std::string out = numeros.size() == 1 ? "Problem " : "Problems ";
  const size_t nombrados = std::min(numeros.size(), kNombrados);
  for (size_t k = 0; k < nombrados; ++k) {
    if (k > 0) out += k + 1 == numeros.size() ? " and " : ", ";
    out += Numero(numeros[k]);
  }
  if (numeros.size() > kNombrados) out += " and " + Numero(numeros.size() - kNombrados) + " more";
  return out;
}

std::string ErrorLectura::Detalle() const {
  if (Posicion == 0) return Mensaje;
  return "Byte " + Numero(Posicion) + ": " + Mensaje;
}

TablaProblemas LeerParametrosProblemas(string_view tabla, size_t posicion,
                                       ColeccionLeida& coleccion) {
  TablaProblemas out;
  // A table of whole records is read at fixed widths; any other is cut
  // into its records by their ends.
  const bool enteros = tabla.size() % kLargoRegistroProblema == 0;
  Tramos tramos;
  if (enteros) {
    for (size_t en = 0; en < tabla.size(); en += kLargoRegistroProblema) {
      const size_t i = en / kLargoRegistroProblema + 1;
      tramos.tramos.push_back({en, kLargoRegistroProblema, i, i, true});
    }
    tramos.registros = tabla.size() / kLargoRegistroProblema;
  } else if (tabla.size() <= 2 * kMaxProblemas * kLargoRegistroProblema) {
    tramos = TramosRegistros(tabla, coleccion.Cabecera.ProIni);
  } else {
    out.Error = ErrorLectura{posicion, "The problem table is " + Numero(tabla.size()) +
                                           " bytes long, far more than a collection's 500 "
                                           "problems take."};
    return out;
  }
  const size_t n = tramos.registros;
  if (n == 0) {
    out.Error = ErrorLectura{posicion, "The collection has no problems."};
    return out;
  }
  if (n > kMaxProblemas) {
    out.Error = ErrorLectura{
        posicion, "The file holds " + Numero(n) + " problems; a collection holds at most 500."};
    return out;
  }
  coleccion.Problemas.assign(n, TProblema{});
  coleccion.CodigosColeccion.clear();
  out.Leido.assign(n, false);
  for (const Tramos::Tramo& t : tramos.tramos) {
    if (!t.entero) {
      out.Danos.push_back(RegistroDanado(
          posicion + t.en, t.desde, t.hasta,
          std::string(t.hasta == t.desde ? " is " : " are ") + Numero(t.largo) +
              " bytes long, not " + Numero((t.hasta - t.desde + 1) * kLargoRegistroProblema)));
      continue;
    }
    TProblema& p = coleccion.Problemas[t.desde - 1];
    if (const auto mal = LeerRegistro(tabla.substr(t.en, kLargoRegistroProblema), p)) {
      out.Danos.push_back(
          RegistroDanado(posicion + t.en + mal->first, t.desde, t.desde, mal->second));
      continue;
    }
    out.Leido[t.desde - 1] = true;
    auto& codigos = coleccion.CodigosColeccion;
    if (std::find(codigos.begin(), codigos.end(), p.Modulo) == codigos.end()) {
      codigos.push_back(p.Modulo);
    }
  }
  coleccion.Cabecera.NProb = static_cast<int32_t>(n);
  if (std::find(out.Leido.begin(), out.Leido.end(), true) == out.Leido.end()) {
    // No record reads: the table is lost, and why the first does not read
    // says so.
    const std::string& m = out.Danos.front().Mensaje;
    out.Error = enteros ? ErrorLectura{out.Danos.front().Posicion,
                                       m.substr(0, m.rfind(": problem")) + "."}
                        : ErrorLectura{posicion, "The problem table is " + Numero(tabla.size()) +
                                                     " bytes long, which is no whole number of "
                                                     "102-byte records."};
    out.Danos.clear();
  }
  return out;
}

LecturaColeccion LeerBytesColeccion(string_view bytes, const ImagenAMano& a_mano) {
  return LectorColeccion(bytes, a_mano).Leer();
}
