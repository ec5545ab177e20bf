#include "generators/common/common_helpers.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "generators/common/atomic_constants.h"
#include "generators/common/facts/ions.h"
#include "generators/common/facts/memo.h"
#include "generators/common/facts/net_ionic.h"
#include "generators/common/nuclide_table.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace comun {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::optional<int> ClaveMostrada(std::initializer_list<std::string_view> claves) {
  const Recetario* recetas = Recetario::Abierto();
  if (recetas == nullptr) return std::nullopt;
  TablaTextos& tabla = TextosMGE().QUI;
  if (!tabla.Cargados) LoadIdiomaMGE("QUI");
  // The texts as the redacciones of one, each wording known by its key.
  std::string redacciones;
  std::vector<int> deClave;
  int k = 0;
  for (std::string_view clave : claves) {
    const std::string* texto = tabla.Buscar(clave);
    if (texto == nullptr) return std::nullopt;
    if (!redacciones.empty()) redacciones += "@@";
    redacciones += *texto;
    deClave.push_back(k);
    for (size_t p = texto->find("@@"); p != std::string::npos; p = texto->find("@@", p + 2))
      deClave.push_back(k);
    ++k;
  }
  const std::optional<int> mostrada = recetas->AlternativaMostrada(redacciones);
  if (!mostrada) return std::nullopt;
  return deClave[static_cast<size_t>(*mostrada)];
}

std::string FC(double x, int cifras) {
  return FormatoCientifico(x, cifras);
}

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > umbral;
}

int SorteoEntero(int minimo, int maximo) {
  return Redondo(Aleatorio(minimo, maximo, 1, 1));
}

int Redondo(double x) {
  return static_cast<int>(rt::RoundHalfEven(x));
}

int Resto(long long valor, int divisor) {
  const long long r = valor % divisor;
  return static_cast<int>(r < 0 ? r + divisor : r);
}

int FormaDeVariante(int numFormas) {
  return Resto(Generador().NumVariante, numFormas) + 1;
}

int FormaSeguida(int v, int numFormas, std::string (*texto)(int forma)) {
  const Recetario* seguido = Recetario::Abierto();
  if (seguido == nullptr || !seguido->RedaccionMostrada("")) return v;
  // The texts of the forms not taken are no part of the scratch
  // problem's wording: noted apart.
  const Recetario aparte;
  auto parte = [&](int f) {
    const RedaccionContenida c = *seguido->RedaccionMostrada(texto(f));
    return c.largo > 0 ? c.hallado / c.largo : 0;
  };
  int mejor = v;
  double parteMejor = parte(v);
  for (int f = 1; f <= numFormas; ++f) {
    const double p = parte(f);
    if (p > parteMejor) {
      mejor = f;
      parteMejor = p;
    }
  }
  return mejor;
}

int FilaLibreEnHoja(int fila, std::span<const int> otras,
                    const std::function<void(int fila, AsuntosProblema& asuntos)>& asuntosDe) {
  const HojaDeGeneracion* hoja = HojaActual();
  if (hoja == nullptr) return fila;
  AsuntosProblema asuntos;
  HuellaDeItem huella;
  auto libre = [&](int f) {
    asuntos.Vaciar();
    asuntosDe(f, asuntos);
    hoja->Huella({}, {}, asuntos, huella);
    return hoja->ChoquesDeEleccion(huella) == 0;
  };
  if (libre(fila)) return fila;
  std::vector<int> libres;
  for (const int f : otras)
    if (f != fila && libre(f)) libres.push_back(f);
  if (libres.empty()) return fila;
  const auto k = static_cast<size_t>(Rnd() * static_cast<double>(libres.size()));
  return libres[std::min(k, libres.size() - 1)];
}

bool RamaCatalogo(const char* clase, const char* numTema, const char* claveTema,
                  const char* numSubtema) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = clase;
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = numTema;
  g.ClaveTema = claveTema;
  g.NumSubtema = numSubtema;
  return true;
}

void FallaSorteo(const char* rutina, std::string_view falta, int intentos) {
  if (!Generador().TextosOK) return;
  throw rt::RuntimeError(rt::kInvalidCall, std::string(rutina) + ": no " + std::string(falta) +
                                               " after " + std::to_string(intentos) + " draws");
}

int NumeroApartados() {
  const ParametrosGenerador& g = Generador();
  int n = g.NumApartados;
  if (n < 2) n = 2;
  if (n > 26) n = 26;
  const double maximo = rt::Val(g.MaxApartados);
  if (maximo < n) n = Redondo(maximo);
  return n;
}

char Letra(int i) {
  static constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyz";
  return i >= 1 && i <= 26 ? kLetras[i - 1] : '?';
}

std::string Columna3(int i) {
  switch (i % 3) {
    case 1:
      return "&SP=10:";
    case 2:
      return "&SP=40:";
    default:
      return "&SP=70:";
  }
}

std::string NombreNucleido(std::string_view claveNombre) {
  std::string nombre = GetL_QUI(claveNombre, -1);
  const size_t parentesis = nombre.find(" (");
  if (parentesis != std::string::npos) nombre.erase(parentesis);
  return nombre;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

std::string SinPuntoTrasInterrogacion(const std::string& texto) {
  return rt::Replace(texto, "?.", "?");
}

// Markup numbers do not depend on the notation settings ("&." stands for
// the decimal sign), so each data piece is written once, as FormatoDato
// writes the constant with its four figures (a test holds them to it).
const std::string& DatoPlanck() {
  static const std::string t = "&+Ih&-I = 6&.626&E-34& J·s";
  return t;
}

const std::string& DatoLuz() {
  static const std::string t = "&+Ic&-I = 2&.998&E8& m/s";
  return t;
}

const std::string& DatoMasaElectron() {
  static const std::string t = "&+Im_e&-I = 9&.109&E-31& kg";
  return t;
}

const std::string& DatoElectronvoltio() {
  static const std::string t = "1 eV = 1&.602&E-19& J";
  return t;
}

namespace {

// The numbers 1 to 99 that follow a blank somewhere in `s` (" 12" holds
// both " 1" and " 12").
std::bitset<100> NumerosTrasBlanco(const std::string& s) {
  std::bitset<100> hay;
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != ' ' || !digito(s[i + 1]) || s[i + 1] == '0') continue;
    const int d = s[i + 1] - '0';
    hay[static_cast<size_t>(d)] = true;
    if (i + 2 < s.size() && digito(s[i + 2]))
      hay[static_cast<size_t>(d * 10 + s[i + 2] - '0')] = true;
  }
  return hay;
}

}  // namespace

std::string ConSigno(const std::string& numero) {
  if (numero.empty() || numero[0] == '-' || numero[0] == '+') return numero;
  if (numero.find_first_of("123456789") >= numero.find("&E")) return numero;  // zero
  return "+" + numero;
}

namespace {

ClaveEntidad IonicaNeta(std::string_view ecuacion) {
  // A remark after the equation ("  (with concentrated nitric acid)") is
  // no part of it; a formula in brackets ("  (NH_4)_2SO_4") is.
  for (size_t p = ecuacion.find("  ("); p != std::string_view::npos; p = ecuacion.find("  (", p + 1)) {
    if (p + 3 < ecuacion.size() && ecuacion[p + 3] >= 'a' && ecuacion[p + 3] <= 'z') {
      ecuacion = ecuacion.substr(0, p);
      break;
    }
  }
  // Lists weigh the equations of their tables against a sheet over and
  // over: each is read once.
  static quimica::Memoria<ClaveEntidad> memoria;
  return memoria.Obtener(ecuacion, [&] {
    const std::optional<quimica::EcuacionIonica> ionica = quimica::EcuacionIonicaNeta(ecuacion);
    // Where every species stands on both sides (salts of the alkali metals
    // that all stay dissolved), nothing is left to name: the equation as
    // written.
    if (!ionica || ionica->reactivos.empty() || ionica->productos.empty())
      return Reaccion(ecuacion);
    const std::vector<std::string_view> a(ionica->reactivos.begin(), ionica->reactivos.end());
    const std::vector<std::string_view> b(ionica->productos.begin(), ionica->productos.end());
    return Reaccion(a, b);
  });
}

}  // namespace

std::string_view SinAcuoso(std::string_view f) {
  for (std::string_view estado : {"(aq)", "_(_a_q_)"})
    if (f.ends_with(estado)) return f.substr(0, f.size() - estado.size());
  return f;
}

ClaveEntidad ReaccionIonica(std::string_view ecuacion) {
  // Worked out of the equation as printed, so that a problem read from a
  // file has it worked out of the equation it shows.
  return Derivada(&IonicaNeta, ecuacion);
}

namespace {

// A number of the markup ("0&.6550", "2&.5&E-3") as a value.
double ValorImpreso(std::string_view numero) {
  std::string plano;
  for (size_t k = 0; k < numero.size(); ++k) {
    if (numero[k] == '&') continue;
    plano += numero[k] == 'E' ? 'e' : numero[k];
  }
  return std::strtod(plano.c_str(), nullptr);
}

// The number that ends at `fin` ("...0&.6550" before "& mol/L").
std::string_view NumeroAntes(std::string_view t, size_t fin) {
  size_t i = fin;
  while (i > 0) {
    const char c = t[i - 1];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '&' || c == 'E' ||
        ((c == '-' || c == '+') && i > 1 && t[i - 2] == 'E'))
      --i;
    else
      break;
  }
  while (i < fin && !std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  return t.substr(i, fin - i);
}

ClaveAsunto ConcentracionDe(std::string_view formula, std::string_view numero) {
  return Asunto(magnitud::kConcentracion, Sustancia(SinAcuoso(formula)),
                CondicionValor(ValorImpreso(numero)));
}

}  // namespace

void DarConcentraciones(std::string_view texto, AsuntosProblema& asuntos) {
  constexpr std::string_view kUnidad = " mol/L ";
  for (size_t p = texto.find(kUnidad); p != std::string_view::npos; p = texto.find(kUnidad, p + 1)) {
    const size_t antes = p > 0 && texto[p - 1] == '&' ? p - 1 : p;
    const std::string_view numero = NumeroAntes(texto, antes);
    const size_t desde = p + kUnidad.size();
    size_t hasta = desde;
    while (hasta < texto.size() && texto[hasta] != ' ' && texto[hasta] != ';' && texto[hasta] != ',')
      ++hasta;
    const std::string_view formula = texto.substr(desde, hasta - desde);
    if (numero.empty() || formula.empty() || !std::isupper(static_cast<unsigned char>(formula[0]))) continue;
    asuntos.Dar(ConcentracionDe(formula, numero));
  }
}

void PedirConcentraciones(std::string_view texto, AsuntosProblema& asuntos) {
  constexpr std::string_view kSimbolo = "&+Ic&-I(";
  for (size_t p = texto.find(kSimbolo); p != std::string_view::npos; p = texto.find(kSimbolo, p + 1)) {
    const size_t desde = p + kSimbolo.size();
    const size_t cierre = texto.find(")& =& ", desde);
    if (cierre == std::string_view::npos) continue;
    const size_t unidad = texto.find("& mol/L", cierre);
    if (unidad == std::string_view::npos) continue;
    const std::string_view numero = NumeroAntes(texto, unidad);
    if (numero.empty()) continue;
    asuntos.Pedir(ConcentracionDe(texto.substr(desde, cierre - desde), numero));
  }
}

ClaveEntidad ClaveNucleido(int z, int a) {
  // Named as a message to the teacher names it: "the nuclide Al-27".
  return EntidadNombrada("nuclide " + std::string(SimboloElemento(z)) + "-" + std::to_string(a));
}

ClaveEntidad NucleidoImpreso(std::string_view notacion) {
  constexpr std::string_view kArriba = "#SPB(R";
  if (!notacion.starts_with(kArriba)) return 0;
  const size_t t = notacion.find("#T)(");
  const size_t fin = notacion.find("#SPB)", t == std::string_view::npos ? 0 : t);
  if (t == std::string_view::npos || fin == std::string_view::npos) return 0;
  const int a = std::atoi(std::string(notacion.substr(kArriba.size(), t - kArriba.size())).c_str());
  const int z = NumeroAtomico(notacion.substr(fin + 5));
  return a > 0 && z >= 0 ? ClaveNucleido(z, a) : 0;
}

ClaveAsunto MasicoDe(ClaveEntidad nuclido) {
  return Asunto("A", nuclido);
}

ClaveAsunto NeutronesDe(ClaveEntidad nuclido) {
  return Asunto("N", nuclido);
}

ClaveAsunto ProtonesDe(ClaveEntidad nuclido) {
  return Asunto("Z", nuclido);
}

namespace {

ClavesNucleido HacerClavesNucleido(int z, int a) {
  ClavesNucleido c;
  c.nuclido = ClaveNucleido(z, a);
  c.masico = MasicoDe(c.nuclido);
  c.neutrones = NeutronesDe(c.nuclido);
  c.protones = ProtonesDe(c.nuclido);
  return c;
}

}  // namespace

ClavesNucleido ClavesDeNucleido(int z, int a) {
  // Kept only for nuclides that can be: a damaged file may print any
  // numbers, which are made each time they are read.
  constexpr int kMayorMasico = 300;
  if (Recetario::Abierto() != nullptr || z < 1 || z > 118 || a < z || a > kMayorMasico)
    return HacerClavesNucleido(z, a);
  thread_local std::unordered_map<int, ClavesNucleido> hechas;
  const int clave = z * (kMayorMasico + 1) + a;
  if (const auto it = hechas.find(clave); it != hechas.end()) return it->second;
  return hechas.emplace(clave, HacerClavesNucleido(z, a)).first->second;
}

void DarNucleones(std::string_view notacion, AsuntosProblema& asuntos) {
  const ClaveEntidad nuclido = NucleidoImpreso(notacion);
  if (nuclido == 0) return;
  asuntos.Dar(MasicoDe(nuclido));
  asuntos.Dar(NeutronesDe(nuclido));
  asuntos.Dar(ProtonesDe(nuclido));
}

void DarMasicosDeIsotopos(std::string_view texto, AsuntosProblema& asuntos) {
  constexpr std::string_view kGuion = "&hy";
  const auto letra = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  for (size_t p = texto.find(kGuion); p != std::string_view::npos; p = texto.find(kGuion, p + 1)) {
    // The symbol: a capital and at most one small letter, a word of its own.
    size_t desde = p;
    while (desde > 0 && letra(texto[desde - 1]) && p - desde < 3) --desde;
    if (desde > 0 && letra(texto[desde - 1])) continue;
    size_t hasta = p + kGuion.size();
    int a = 0;
    while (hasta < texto.size() && hasta - p - kGuion.size() < 4 && texto[hasta] >= '0' &&
           texto[hasta] <= '9')
      a = a * 10 + (texto[hasta++] - '0');
    const size_t cifras = hasta - p - kGuion.size();
    if (cifras == 0 || cifras > 3) continue;
    const int z = NumeroAtomico(texto.substr(desde, p - desde));
    if (z >= 1 && a >= z) asuntos.Dar(ClavesDeNucleido(z, a).masico);
  }
}

namespace {

// One term of a printed nuclear equation: its mass number and charge, and
// whether it is a nuclide (not a particle), the blank, or unreadable.
struct TerminoImpreso {
  int a = 0, z = 0;
  bool nucleido = false, blanco = false, leido = true;
};

// A whole number of a notation, signed; none where it holds anything else.
std::optional<int> EnteroDe(std::string_view t) {
  int signo = 1;
  if (t.starts_with('-')) {
    signo = -1;
    t.remove_prefix(1);
  }
  if (t.empty() || t.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return signo * n;
}

TerminoImpreso LeerTerminoImpreso(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  TerminoImpreso r;
  // The blank: "......", or the dots over the symbol a heavy nuclide keeps
  // ("#SPB(R.....#T)(.....#SPB)Fe").
  if (t.find(".....") != std::string_view::npos) {
    r.blanco = true;
    return r;
  }
  // Photons and neutrinos carry neither mass number nor charge.
  if (t == "&gamma" || t.starts_with("&nu") || t.starts_with("#SEG(&nu")) return r;
  int veces = 1;
  // A count before the term ("3& #SPB(R1#T)(0#SPB)n").
  if (const size_t p = t.empty() || t[0] == '#' ? std::string_view::npos : t.find("& ");
      p != std::string_view::npos && p > 0) {
    const std::optional<int> v = EnteroDe(t.substr(0, p));
    if (!v || *v < 1) {
      r.leido = false;
      return r;
    }
    veces = *v;
    t.remove_prefix(p + 2);
  }
  constexpr std::string_view kArriba = "#SPB(R";
  const size_t medio = t.find("#T)("), fin = t.find("#SPB)");
  if (!t.starts_with(kArriba) || medio == std::string_view::npos || fin == std::string_view::npos ||
      fin < medio) {
    r.leido = false;
    return r;
  }
  const std::optional<int> a = EnteroDe(t.substr(kArriba.size(), medio - kArriba.size()));
  const std::optional<int> z = EnteroDe(t.substr(medio + 4, fin - medio - 4));
  if (!a || !z) {
    r.leido = false;
    return r;
  }
  r.a = *a * veces;
  r.z = *z * veces;
  const bool particula = (*z == 1 && *a == 1) || (*z == 2 && *a == 4);
  // The symbol is its element's (SimboloElemento is "" past the table).
  r.nucleido = *z >= 1 && *a >= *z && !particula && SimboloElemento(*z) == t.substr(fin + 5);
  return r;
}

// The terms of one side of a printed equation; none where it holds more
// than a side can (a text that is no equation).
struct LadoImpreso {
  static constexpr size_t kMaximo = 8;
  std::array<TerminoImpreso, kMaximo> terminos;
  size_t n = 0;
};

bool LeerLado(std::string_view lado, LadoImpreso& l) {
  for (size_t desde = 0;;) {
    if (l.n == LadoImpreso::kMaximo) return false;
    const size_t mas = lado.find(" + ", desde);
    l.terminos[l.n++] = LeerTerminoImpreso(lado.substr(desde, mas - desde));
    if (mas == std::string_view::npos) return true;
    desde = mas + 3;
  }
}

void Dar(const ClavesNucleido& c, AsuntosProblema& asuntos) {
  asuntos.Dar(c.masico);
  asuntos.Dar(c.neutrones);
  asuntos.Dar(c.protones);
}

void Pedir(const ClavesNucleido& c, AsuntosProblema& asuntos) {
  asuntos.Pedir(c.masico);
  asuntos.Pedir(c.neutrones);
  asuntos.Pedir(c.protones);
}

// The subjects of one printed equation.
void LeerEcuacion(std::string_view ecuacion, AsuntosProblema& asuntos) {
  constexpr std::string_view kFlecha = "&ars";
  const size_t flecha = ecuacion.find(kFlecha);
  if (flecha == std::string_view::npos) return;
  LadoImpreso lados[2];
  if (!LeerLado(ecuacion.substr(0, flecha), lados[0]) ||
      !LeerLado(ecuacion.substr(flecha + kFlecha.size()), lados[1]))
    return;
  int a[2] = {0, 0}, z[2] = {0, 0}, blancos = 0, ladoBlanco = 0;
  for (int l = 0; l < 2; ++l)
    for (size_t k = 0; k < lados[l].n; ++k) {
      const TerminoImpreso& t = lados[l].terminos[k];
      if (!t.leido) return;
      if (t.blanco) {
        ++blancos;
        ladoBlanco = l;
        continue;
      }
      a[l] += t.a;
      z[l] += t.z;
      if (t.nucleido) Dar(ClavesDeNucleido(t.z, t.a), asuntos);
    }
  if (blancos != 1) return;
  const int otro = 1 - ladoBlanco;
  const int aBlanco = a[otro] - a[ladoBlanco], zBlanco = z[otro] - z[ladoBlanco];
  const bool particula = (zBlanco == 1 && aBlanco == 1) || (zBlanco == 2 && aBlanco == 4);
  if (zBlanco < 1 || aBlanco < zBlanco || particula || SimboloElemento(zBlanco).empty()) return;
  Pedir(ClavesDeNucleido(zBlanco, aBlanco), asuntos);
}

}  // namespace

void NucleosDeEcuacion(std::string_view ecuacion, AsuntosProblema& asuntos) {
  // The items of a sheet's lists come from a table of a few hundred
  // reactions: each is read once.
  LeerGuardado(&LeerEcuacion, ecuacion, asuntos);
}

void NucleosDeEcuaciones(std::string_view enunciado, AsuntosProblema& asuntos) {
  // Each item runs from its letter to the next item's tab or the line's end.
  constexpr std::string_view kLetra = ")&-B  ";
  for (size_t p = enunciado.find(kLetra); p != std::string_view::npos;
       p = enunciado.find(kLetra, p + 1)) {
    const size_t desde = p + kLetra.size();
    const size_t fin = std::min({enunciado.find("&SP=", desde), enunciado.find("&LF", desde),
                                 enunciado.size()});
    NucleosDeEcuacion(enunciado.substr(desde, fin - desde), asuntos);
  }
}

std::string QuitarCoeficientes(std::string_view ecuacion, int mayor) {
  std::string s = " " + std::string(ecuacion);
  // The few coefficients that occur are found in one pass over the text,
  // and again after each one taken out, instead of copying the text for
  // every number.
  std::bitset<100> hay = NumerosTrasBlanco(s);
  for (int k = std::min(mayor, 99); k >= 2; --k) {
    if (!hay[static_cast<size_t>(k)]) continue;
    s = rt::Replace(s, " " + std::to_string(k), " ");
    hay = NumerosTrasBlanco(s);
  }
  return rt::Trim(s);
}

}  // namespace comun
