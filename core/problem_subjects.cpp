#include "core/problem_subjects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/runtime.h"

namespace {

constexpr uint64_t kFnvBase = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrimo = 0x100000001b3ULL;

uint64_t Fnv(uint64_t h, std::string_view s) {
  for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * kFnvPrimo;
  return h;
}

uint64_t Fnv(uint64_t h, uint64_t v) {
  for (int i = 0; i < 8; ++i) h = (h ^ static_cast<unsigned char>(v >> (8 * i))) * kFnvPrimo;
  return h;
}

// Each kind of key starts from its own text, so that a substance and a
// reaction of the same text never meet.
ClaveEntidad Clave(std::string_view clase, std::string_view texto) {
  return MezclaBits(Fnv(Fnv(kFnvBase, clase), texto));
}

constexpr bool EsMayuscula(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool EsMinuscula(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool EsLetra(char c) { return EsMayuscula(c) || EsMinuscula(c); }
constexpr bool EsDigito(char c) { return c >= '0' && c <= '9'; }
constexpr bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void AnadirUnico(std::vector<uint64_t>& v, uint64_t x) {
  if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}

// The keys of `x` added to `v`, each once: copied whole into an empty list
// (each list holds each key once already).
void AnadirUnicos(std::vector<uint64_t>& v, const std::vector<uint64_t>& x) {
  if (v.empty()) {
    v = x;
    return;
  }
  for (uint64_t k : x) AnadirUnico(v, k);
}

// The subjects of `de` added to `a`.
void Sumar(const AsuntosProblema& de, AsuntosProblema& a) {
  AnadirUnicos(a.Pedidos, de.Pedidos);
  AnadirUnicos(a.Dados, de.Dados);
  AnadirUnicos(a.Tratados, de.Tratados);
  AnadirUnicos(a.Variados, de.Variados);
}

// The formula as plain characters: markup read, the superscripts after the
// first letter gathered apart as the charge.
struct Leida {
  std::string cuerpo;   // letters, digits, brackets, dots
  std::string prefijo;  // a mass number before the symbol
  std::string carga;    // superscript characters after the first letter
};

Leida LeerMarkup(std::string_view t) {
  Leida l;
  bool letra = false;  // a letter has been read
  auto superindice = [&](char c) {
    if (EsBlanco(c)) return;
    (letra ? l.carga : l.prefijo) += c;
  };
  auto normal = [&](char c) {
    if (EsBlanco(c)) return;
    if (c == '-' && letra) return;  // a bond drawn in the formula
    if (EsLetra(c)) letra = true;
    l.cuerpo += c;
  };
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '_') {
      // A subscript character, or a narrow blank.
      if (i + 1 < t.size()) {
        const char s = t[i + 1];
        if (!EsBlanco(s) && (letra || !EsDigito(s))) normal(s);  // an atomic number before the symbol goes
      }
      i += 2;
      continue;
    }
    if (c == '^') {
      if (i + 1 < t.size()) superindice(t[i + 1]);
      i += 2;
      continue;
    }
    if (c == '#' && t.compare(i, 6, "#SPB(L") == 0) {
      // "#SPB(L3-#T)(4#SPB)": 3- above, 4 below.
      const size_t arriba = i + 6;
      const size_t t1 = t.find("#T)(", arriba);
      const size_t fin = t1 == std::string_view::npos ? std::string_view::npos : t.find("#SPB)", t1 + 4);
      if (fin == std::string_view::npos) {
        i += 6;
        continue;
      }
      for (size_t k = t1 + 4; k < fin; ++k) normal(t[k]);
      for (size_t k = arriba; k < t1; ++k) superindice(t[k]);
      i = fin + 5;
      continue;
    }
    if (c == '&') {
      if (i + 2 < t.size() && (t[i + 1] == '+' || t[i + 1] == '-') && EsLetra(t[i + 2])) {
        i += 3;  // a style switched on or off
        continue;
      }
      if (t.compare(i, 3, "&hy") == 0) {
        i += 3;
        continue;
      }
      if (i + 1 < t.size() && t[i + 1] == '.') {
        normal('.');
        i += 2;
        continue;
      }
      ++i;
      continue;
    }
    normal(c);
    ++i;
  }
  return l;
}

// The charge as "[2+]", "[-]"; "" for none.
std::string Carga(std::string_view c) {
  std::string digitos;
  char signo = 0;
  int signos = 0;
  for (const char x : c) {
    if (EsDigito(x)) digitos += x;
    // Ions are printed with an en dash for their minus.
    if (x == '+' || x == '-' || x == '\x96') {
      signo = x == '+' ? '+' : '-';
      ++signos;
    }
  }
  if (signo == 0) return {};
  if (digitos.empty() && signos > 1) digitos = std::to_string(signos);
  while (digitos.size() > 1 && digitos.front() == '0') digitos.erase(0, 1);
  if (digitos == "1") digitos.clear();
  return "[" + digitos + signo + "]";
}

// Brackets around a group taken once: "C2H5(OH)" is "C2H5OH".
std::string SinParentesisSimples(std::string s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '(') continue;
    int nivel = 0;
    size_t j = i;
    for (; j < s.size(); ++j) {
      if (s[j] == '(') ++nivel;
      if (s[j] == ')' && --nivel == 0) break;
    }
    if (j >= s.size()) break;
    const bool veces = j + 1 < s.size() && EsDigito(s[j + 1]);
    if (!veces) {
      s.erase(j, 1);
      s.erase(i, 1);
      --i;
    }
  }
  return s;
}

// The state in brackets at the end, "(g)", "(l)", "(s)", "(aq)", taken off.
std::string QuitarEstado(std::string& cuerpo) {
  for (std::string_view e : {"(g)", "(l)", "(s)", "(aq)", "(ac)"}) {
    if (cuerpo.size() > e.size() && cuerpo.ends_with(e)) {
      cuerpo.resize(cuerpo.size() - e.size());
      return e == "(ac)" ? "(aq)" : std::string(e);
    }
  }
  return {};
}

// Whether a canonical formula (without its state) is an element: one
// symbol, maybe several atoms of it, no charge.
bool EsElemento(std::string_view f) {
  if (f.empty() || !EsMayuscula(f[0])) return false;
  size_t i = 1;
  if (i < f.size() && EsMinuscula(f[i])) ++i;
  while (i < f.size() && EsDigito(f[i])) ++i;
  return i == f.size();
}

std::string_view SinEstado(std::string_view f) {
  if (f.ends_with(')')) {
    const size_t p = f.rfind('(');
    if (p != std::string_view::npos && p > 0) {
      const std::string_view e = f.substr(p);
      if (e == "(g)" || e == "(l)" || e == "(s)" || e == "(aq)") return f.substr(0, p);
    }
  }
  return f;
}

// The arrows that part the sides of an equation, longest first.
constexpr std::string_view kFlechas[] = {"&alrs", "&alrd", "&rarr", "&ars", "&ard", "&Q", "->"};

// Splits on " + " and on "+" between blanks of any width: the terms of one side.
std::vector<std::string> Terminos(std::string_view lado) {
  std::vector<std::string> terminos;
  std::string actual;
  for (size_t i = 0; i < lado.size(); ++i) {
    const char c = lado[i];
    // A plus parted from its neighbours by blanks joins two terms; one
    // written against a symbol is a charge.
    const bool blancoAntes = i > 0 && EsBlanco(lado[i - 1]);
    const bool blancoDespues = i + 1 < lado.size() && EsBlanco(lado[i + 1]);
    if (c == '+' && blancoAntes && blancoDespues) {
      terminos.push_back(actual);
      actual.clear();
      continue;
    }
    actual += c;
  }
  terminos.push_back(actual);
  return terminos;
}

std::string Juntar(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) {
    if (!s.empty()) s += " + ";
    s += x;
  }
  return s;
}

std::string CanonicaDeLados(std::vector<std::string> a, std::vector<std::string> b) {
  std::erase_if(a, [](const std::string& s) { return s.empty(); });
  std::erase_if(b, [](const std::string& s) { return s.empty(); });
  std::sort(a.begin(), a.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  std::sort(b.begin(), b.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  // Spectators: what stands on both sides.
  std::vector<std::string> comunes;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(comunes));
  for (const std::string& x : comunes) {
    std::erase(a, x);
    std::erase(b, x);
  }
  if (a.empty() || b.empty()) return {};
  // One compound from elements only, either way: its formation.
  auto elementos = [](const std::vector<std::string>& v) {
    return std::all_of(v.begin(), v.end(), [](const std::string& s) { return EsElemento(SinEstado(s)); });
  };
  if (b.size() == 1 && !EsElemento(SinEstado(b[0])) && elementos(a)) return "f:" + b[0];
  if (a.size() == 1 && !EsElemento(SinEstado(a[0])) && elementos(b)) return "f:" + a[0];
  std::string x = Juntar(a), y = Juntar(b);
  if (y < x) std::swap(x, y);
  return x + " = " + y;
}

// The keys already worked out, by the kind of key and the texts they were
// worked out from: generators name the same formulas and equations of
// their tables over and over, and reading a text costs far more than
// finding it again. Bounded: past its size the memory starts afresh.
class Memoria {
 public:
  // The key of `clase` for the texts, or 0 when it was not worked out yet.
  template <typename Textos>
  ClaveEntidad Buscar(char clase, const Textos& textos, uint64_t& huella) const {
    huella = Huella(clase, textos);
    const auto it = claves_.find(huella);
    if (it == claves_.end() || !Iguales(it->second.first, textos)) return 0;
    return it->second.second;
  }
  template <typename Textos>
  void Guardar(uint64_t huella, const Textos& textos, ClaveEntidad clave) {
    if (claves_.size() >= kTamano) claves_.clear();
    std::string junto;
    for (std::string_view t : textos) {
      junto += t;
      junto += '\0';
    }
    claves_.insert_or_assign(huella, std::pair{std::move(junto), clave});
  }

 private:
  static constexpr size_t kTamano = 1 << 13;
  template <typename Textos>
  static uint64_t Huella(char clase, const Textos& textos) {
    const std::hash<std::string_view> hash;
    uint64_t h = static_cast<unsigned char>(clase);
    for (std::string_view t : textos) h = (h ^ hash(t)) * kFnvPrimo + 0x9e3779b97f4a7c15ULL;
    return h;
  }
  template <typename Textos>
  static bool Iguales(std::string_view junto, const Textos& textos) {
    for (std::string_view t : textos) {
      if (junto.size() <= t.size() || junto.compare(0, t.size(), t) != 0 || junto[t.size()] != '\0')
        return false;
      junto.remove_prefix(t.size() + 1);
    }
    return junto.empty();
  }
  std::unordered_map<uint64_t, std::pair<std::string, ClaveEntidad>> claves_;
};

Memoria& MemoriaClaves() {
  thread_local Memoria memoria;
  return memoria;
}

// The key of `clase` for the texts, worked out by `calcular` the first time.
template <typename Textos, typename Calculo>
ClaveEntidad Recordada(char clase, const Textos& textos, const Calculo& calcular) {
  Memoria& m = MemoriaClaves();
  uint64_t huella = 0;
  if (const ClaveEntidad k = m.Buscar(clase, textos, huella)) return k;
  const ClaveEntidad k = calcular();
  m.Guardar(huella, textos, k);
  return k;
}

// The recipe of a key made from one text, or of a condition made from one
// number, where a Recetario is open.
void AnotarTexto(ClaveEntidad k, DerivacionTexto f, std::string_view texto) {
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.f = f;
    receta.textos.emplace_back(texto);
    r->Anotar(k, std::move(receta));
  }
}

void AnotarNumero(int64_t condicion, DerivacionNumero g, double valor) {
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.clase = Receta::Clase::kNumero;
    receta.g = g;
    receta.valores[0] = valor;
    r->AnotarCondicion(condicion, std::move(receta));
  }
}

}  // namespace

void AsuntosProblema::Pedir(ClaveAsunto a) { AnadirUnico(Pedidos, a); }
void AsuntosProblema::Dar(ClaveAsunto a) { AnadirUnico(Dados, a); }
void AsuntosProblema::TratarDe(ClaveEntidad e) { AnadirUnico(Tratados, e); }
void AsuntosProblema::Variar(ClaveEntidad e) { AnadirUnico(Variados, e); }

void AsuntosProblema::Vaciar() {
  Pedidos.clear();
  Dados.clear();
  Tratados.clear();
  Variados.clear();
}

std::string FormulaCanonica(std::string_view formula) {
  // A leading coefficient: digits, a fraction or a decimal, then a blank
  // (narrow or not) or the formula itself.
  size_t i = 0;
  while (i < formula.size() && EsBlanco(formula[i])) ++i;
  size_t k = i;
  while (k < formula.size() && (EsDigito(formula[k]) || formula[k] == '/' || formula[k] == '.')) ++k;
  if (k > i && k < formula.size() && (formula[k] == '_' || EsBlanco(formula[k]) || EsLetra(formula[k]) ||
                                      formula[k] == '(' || formula[k] == '['))
    formula.remove_prefix(k);
  Leida l = LeerMarkup(formula);
  std::string estado = QuitarEstado(l.cuerpo);
  // A charge already written canonically ("Ca[2+]").
  if (l.carga.empty() && l.cuerpo.ends_with(']')) {
    const size_t p = l.cuerpo.rfind('[');
    if (p != std::string::npos) {
      l.carga = l.cuerpo.substr(p + 1, l.cuerpo.size() - p - 2);
      l.cuerpo.resize(p);
    }
  }
  std::string s = SinParentesisSimples(l.cuerpo);
  if (!l.prefijo.empty()) s = "^" + l.prefijo + s;
  return s + Carga(l.carga) + estado;
}

std::string ReaccionCanonica(std::string_view ecuacion) {
  size_t p = std::string_view::npos, largo = 0;
  for (std::string_view f : kFlechas) {
    const size_t q = ecuacion.find(f);
    if (q != std::string_view::npos && (p == std::string_view::npos || q < p)) {
      p = q;
      largo = f.size();
    }
  }
  if (p == std::string_view::npos) return {};
  std::vector<std::string> a, b;
  for (const std::string& t : Terminos(ecuacion.substr(0, p))) a.push_back(FormulaCanonica(t));
  for (const std::string& t : Terminos(ecuacion.substr(p + largo))) b.push_back(FormulaCanonica(t));
  return CanonicaDeLados(std::move(a), std::move(b));
}

std::string ReaccionCanonica(std::span<const std::string_view> reactivos,
                             std::span<const std::string_view> productos) {
  std::vector<std::string> a, b;
  for (std::string_view t : reactivos) a.push_back(FormulaCanonica(t));
  for (std::string_view t : productos) b.push_back(FormulaCanonica(t));
  return CanonicaDeLados(std::move(a), std::move(b));
}

ClaveEntidad Sustancia(std::string_view formula) {
  const std::string_view textos[] = {formula};
  const ClaveEntidad k =
      Recordada('s', textos, [&] { return Clave("sustancia", FormulaCanonica(formula)); });
  AnotarTexto(k, &Sustancia, formula);
  return k;
}

ClaveEntidad Reaccion(std::string_view ecuacion) {
  const std::string_view textos[] = {ecuacion};
  const ClaveEntidad k =
      Recordada('r', textos, [&] { return Clave("reaccion", ReaccionCanonica(ecuacion)); });
  AnotarTexto(k, static_cast<DerivacionTexto>(&Reaccion), ecuacion);
  return k;
}

ClaveEntidad Reaccion(std::span<const std::string_view> reactivos,
                      std::span<const std::string_view> productos) {
  // The products after a text no formula is.
  std::vector<std::string_view> textos(reactivos.begin(), reactivos.end());
  textos.push_back("->");
  textos.insert(textos.end(), productos.begin(), productos.end());
  const ClaveEntidad k = Recordada(
      'l', textos, [&] { return Clave("reaccion", ReaccionCanonica(reactivos, productos)); });
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.clase = Receta::Clase::kListas;
    receta.textos.assign(textos.begin(), textos.end());
    r->Anotar(k, std::move(receta));
  }
  return k;
}

ClaveEntidad Reaccion(std::initializer_list<std::string_view> reactivos,
                      std::initializer_list<std::string_view> productos) {
  return Reaccion(std::span<const std::string_view>(reactivos.begin(), reactivos.size()),
                  std::span<const std::string_view>(productos.begin(), productos.size()));
}

ClaveEntidad Formacion(std::string_view formula) {
  const std::string_view textos[] = {formula};
  const ClaveEntidad k =
      Recordada('f', textos, [&] { return Clave("reaccion", "f:" + FormulaCanonica(formula)); });
  AnotarTexto(k, &Formacion, formula);
  return k;
}

ClaveEntidad Derivada(DerivacionTexto f, std::string_view texto) {
  const ClaveEntidad k = f(texto);
  AnotarTexto(k, f, texto);
  return k;
}

ClaveEntidad Compuesta(std::string_view clase, std::span<const ClaveEntidad> partes) {
  uint64_t h = Fnv(kFnvBase, "compuesta");
  h = Fnv(h, clase);
  for (ClaveEntidad p : partes) h = Fnv(h, p);
  const ClaveEntidad k = MezclaBits(h);
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.clase = Receta::Clase::kCompuesta;
    receta.magnitud = clase;
    receta.partes.assign(partes.begin(), partes.end());
    r->Anotar(k, std::move(receta));
  }
  return k;
}

ClaveEntidad Derivada(DerivacionTextos f, std::initializer_list<std::string_view> textos) {
  const ClaveEntidad k = f(std::span<const std::string_view>(textos.begin(), textos.size()));
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.clase = Receta::Clase::kListas;
    receta.fs = f;
    receta.textos.assign(textos.begin(), textos.end());
    r->Anotar(k, std::move(receta));
  }
  return k;
}

void DeclararLeyendo(LectorAsuntos lector, std::string_view texto, AsuntosProblema& asuntos) {
  Recetario* r = Recetario::Abierto();
  if (r == nullptr) {
    lector(texto, asuntos);
    return;
  }
  LecturaDeTexto lectura;
  lectura.lector = lector;
  lectura.texto = texto;
  lector(texto, lectura.asuntos);
  Sumar(lectura.asuntos, asuntos);
  r->AnotarLectura(std::move(lectura));
}

void LeerGuardado(LectorAsuntos lector, std::string_view texto, AsuntosProblema& asuntos) {
  if (Recetario::Abierto() != nullptr) {
    lector(texto, asuntos);
    return;
  }
  struct PorTexto {
    using is_transparent = void;
    size_t operator()(std::string_view t) const { return std::hash<std::string_view>{}(t); }
  };
  using Lecturas = std::unordered_map<std::string, AsuntosProblema, PorTexto, std::equal_to<>>;
  // A file may print any texts: each reader keeps this many at most.
  constexpr size_t kGuardadas = 4096;
  thread_local std::unordered_map<LectorAsuntos, Lecturas> guardadas;
  Lecturas& suyas = guardadas[lector];
  auto it = suyas.find(texto);
  if (it == suyas.end()) {
    if (suyas.size() >= kGuardadas) suyas.clear();
    AsuntosProblema leidos;
    lector(texto, leidos);
    it = suyas.emplace(std::string(texto), std::move(leidos)).first;
  }
  Sumar(it->second, asuntos);
}

void DeclararLeyendoGuardado(LectorAsuntos lector, std::string_view texto,
                             AsuntosProblema& asuntos) {
  if (Recetario::Abierto() != nullptr) {
    DeclararLeyendo(lector, texto, asuntos);
  } else {
    LeerGuardado(lector, texto, asuntos);
  }
}

void DeclararLeido(LectorAsuntos lector, std::string_view texto, AsuntosProblema& asuntos) {
  if (Recetario::Abierto() != nullptr) DeclararLeyendo(lector, texto, asuntos);
}

ClaveEntidad EntidadNombrada(std::string_view texto) {
  const ClaveEntidad k = Clave("entidad", texto);
  // Noted by the text it is made of, which no reader finds printed, so that
  // a message can still say what two problems share; a recipe a key has
  // already stays.
  if (Recetario* r = Recetario::Abierto(); r != nullptr && r->DeClave(k) == nullptr) {
    Receta receta;
    receta.textos.emplace_back(texto);
    r->Anotar(k, std::move(receta));
  }
  return k;
}

ClaveAsunto Asunto(std::string_view magnitud, ClaveEntidad entidad, int64_t condicion) {
  const ClaveAsunto k =
      MezclaBits(Fnv(Fnv(Fnv(kFnvBase, magnitud), entidad), static_cast<uint64_t>(condicion)));
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.clase = Receta::Clase::kAsunto;
    receta.magnitud = magnitud;
    receta.entidad = entidad;
    receta.condicion = condicion;
    r->Anotar(k, std::move(receta));
  }
  return k;
}

uint64_t MezclaBits(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

int64_t CondicionTemperaturaK(double kelvin) {
  const int64_t c = std::llround(kelvin * 100);
  AnotarNumero(c, &CondicionTemperaturaK, kelvin);
  return c;
}

int64_t CondicionTemperaturaC(double celsius) {
  const int64_t c = std::llround((celsius + 273.15) * 100);
  AnotarNumero(c, &CondicionTemperaturaC, celsius);
  return c;
}

int64_t CondicionTransicion(int nivelA, int nivelB) {
  const int64_t c = static_cast<int64_t>(std::min(nivelA, nivelB)) * 1000 + std::max(nivelA, nivelB);
  if (Recetario* r = Recetario::Abierto()) {
    Receta receta;
    receta.clase = Receta::Clase::kTransicion;
    receta.valores[0] = nivelA;
    receta.valores[1] = nivelB;
    r->AnotarCondicion(c, std::move(receta));
  }
  return c;
}

int64_t CondicionValor(double valor) {
  int64_t c = 0;
  if (valor != 0 && std::isfinite(valor)) {
    int e = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
    int64_t m = std::llround(std::fabs(valor) / std::pow(10.0, e - 3));
    if (m >= 10000) {
      m /= 10;
      ++e;
    }
    c = (m * 1000 + (e + 500)) * (valor < 0 ? -1 : 1);
  }
  AnotarNumero(c, &CondicionValor, valor);
  return c;
}

// ---- Recipes ------------------------------------------------------------------------

namespace {
thread_local Recetario* recetarioAbierto = nullptr;
}  // namespace

Recetario::Recetario() : anterior_(recetarioAbierto) {
  recetarioAbierto = this;
}

Recetario::~Recetario() {
  recetarioAbierto = anterior_;
}

Recetario* Recetario::Abierto() {
  return recetarioAbierto;
}

const Receta* Recetario::DeClave(uint64_t clave) const {
  const auto it = claves_.find(clave);
  return it == claves_.end() ? nullptr : &it->second;
}

const Receta* Recetario::DeCondicion(int64_t condicion) const {
  const auto it = condiciones_.find(condicion);
  return it == condiciones_.end() ? nullptr : &it->second;
}

const std::vector<Receta>* Recetario::OtrasDeClave(uint64_t clave) const {
  const auto it = otras_.find(clave);
  return it == otras_.end() ? nullptr : &it->second;
}

void Recetario::Anotar(uint64_t clave, Receta receta) {
  // A key made the same way from one text and again from another (two
  // salts whose ion reacts alike) keeps both: the problem prints each
  // where its subject stands.
  const auto unTexto = [](const Receta& r) {
    return r.clase == Receta::Clase::kTexto && r.f != nullptr && r.textos.size() == 1;
  };
  if (const auto it = claves_.find(clave); it != claves_.end() && unTexto(it->second) && unTexto(receta) &&
                                           it->second.f == receta.f && it->second.textos[0] != receta.textos[0]) {
    std::vector<Receta>& otras = otras_[clave];
    const auto mismoTexto = [&it](const Receta& r) { return r.textos[0] == it->second.textos[0]; };
    if (std::find_if(otras.begin(), otras.end(), mismoTexto) == otras.end()) otras.push_back(it->second);
  }
  claves_.insert_or_assign(clave, std::move(receta));
}

void Recetario::AnotarCondicion(int64_t condicion, Receta receta) {
  condiciones_.insert_or_assign(condicion, std::move(receta));
}

void Recetario::AnotarLectura(LecturaDeTexto lectura) {
  lecturas_.push_back(std::move(lectura));
}

void Recetario::AnotarRedaccion(std::string_view texto) {
  if (std::find(redaccion_.begin(), redaccion_.end(), texto) == redaccion_.end())
    redaccion_.emplace_back(texto);
}

std::optional<int> Recetario::AlternativaMostrada(std::string_view texto) const {
  if (seguida_.empty() || texto.find("@@") == std::string_view::npos) return std::nullopt;
  // The share of its wording found settles it; of two found alike, the
  // longer (the other may be a piece of it).
  std::optional<int> mejor;
  double parteMejor = 0, largoMejor = 0;
  int indice = 0;
  for (size_t desde = 0; desde <= texto.size(); ++indice) {
    const size_t hasta = std::min(texto.find("@@", desde), texto.size());
    const RedaccionContenida c = ContenidoDeRedaccion(texto.substr(desde, hasta - desde), seguida_);
    desde = hasta + 2;
    if (c.largo <= 0) continue;
    const double parte = c.hallado / c.largo;
    if (parte > parteMejor || (parte == parteMejor && parte > 0 && c.largo > largoMejor)) {
      mejor = indice;
      parteMejor = parte;
      largoMejor = c.largo;
    }
  }
  return mejor;
}

std::optional<RedaccionContenida> Recetario::RedaccionMostrada(std::string_view texto) const {
  if (seguida_.empty()) return std::nullopt;
  return ContenidoDeRedaccion(texto, seguida_);
}

RedaccionContenida ContenidoDeRedaccion(std::string_view alternativa, std::string_view minusculas) {
  // Shorter pieces ("), ", " of ") are found in any text.
  constexpr size_t kPedazoMinimo = 4;
  const std::string a = rt::LCase(alternativa);
  RedaccionContenida c;
  for (size_t i = 0; i < a.size();) {
    size_t j = a.find('%', i);
    if (j == std::string::npos) j = a.size();
    const std::string_view pedazo = std::string_view(a).substr(i, j - i);
    if (pedazo.size() >= kPedazoMinimo) {
      c.largo += static_cast<double>(pedazo.size());
      if (minusculas.find(pedazo) != std::string_view::npos) c.hallado += static_cast<double>(pedazo.size());
    }
    if (j == a.size()) break;
    const size_t cierre = a.find('%', j + 1);
    i = cierre == std::string::npos ? a.size() : cierre + 1;
  }
  return c;
}

namespace {
thread_local const HojaDeGeneracion* hojaActual = nullptr;
}  // namespace

const HojaDeGeneracion* HojaActual() {
  return hojaActual;
}

bool SobradaEnHoja(ClaveEntidad elegida) {
  return hojaActual && hojaActual->Sobrada(elegida);
}

EnHoja::EnHoja(const HojaDeGeneracion* hoja) : anterior_(hojaActual) {
  hojaActual = hoja;
}

EnHoja::~EnHoja() {
  hojaActual = anterior_;
}

ItemsSinRepetir::ItemsSinRepetir()
    : hoja_(HojaActual()),
      aFondo_(hoja_ && hoja_->AFondo()),
      agotada_(hoja_ && hoja_->Agotada() && !aFondo_),
      limite_(agotada_ ? kSorteosTrasAgotar : kSorteosContraHoja) {}

int ItemsSinRepetir::Choques(const HuellaDeItem& item) const {
  const auto en = [](const std::vector<uint64_t>& v, uint64_t h) {
    return std::find(v.begin(), v.end(), h) != v.end();
  };
  // Within the list as the sheet counts it: what the item asks may be
  // neither asked nor answered by another item, what it answers not asked.
  int choques = hoja_->Choques(item);
  for (uint64_t h : item.Pide) choques += en(pide_, h) || en(responde_, h) ? 1 : 0;
  for (uint64_t h : item.Responde) choques += en(pide_, h) ? 1 : 0;
  return choques;
}

bool ItemsSinRepetir::Repetido(const HuellaDeItem& item) {
  if (item.Propio == 0) return false;
  propio_.Pide.assign(1, item.Propio);
  return Choques(propio_) > 0;
}

ItemsSinRepetir::Peso ItemsSinRepetir::Pesar(std::string_view pregunta, std::string_view respuesta,
                                             const AsuntosProblema& asuntos) {
  if (!hoja_) return Peso::Libre;
  hoja_->Huella(pregunta, respuesta, asuntos, candidato_);
  int choques = Choques(candidato_);
  libre_ = choques == 0;
  if (libre_) return Peso::Libre;
  if (Repetido(candidato_)) choques += kPesoDeRepetido;
  ++pesados_;
  if (choquesMejor_ >= 0 && choques >= choquesMejor_) return Peso::Peor;
  choquesMejor_ = choques;
  std::swap(mejor_, candidato_);
  preguntaMejor_.assign(pregunta);
  respuestaMejor_.assign(respuesta);
  return Peso::Mejor;
}

bool ItemsSinRepetir::Promete(std::string_view pregunta, std::string_view respuesta,
                              const AsuntosProblema& asuntos) {
  if (!hoja_ || choquesMejor_ < 0) return true;
  hoja_->Huella(pregunta, respuesta, asuntos, candidato_);
  int choques = Choques(candidato_);
  if (choques > 0 && Repetido(candidato_)) choques += kPesoDeRepetido;
  if (choques < choquesMejor_) return true;
  ++pesados_;
  return false;
}

bool ItemsSinRepetir::Libre(std::string_view pregunta, std::string_view respuesta,
                            const AsuntosProblema& asuntos) {
  if (!hoja_) return true;
  hoja_->Huella(pregunta, respuesta, asuntos, mirado_);
  return Choques(mirado_) == 0;
}

void ItemsSinRepetir::Anotar() {
  if (!hoja_) return;
  const HuellaDeItem& tomado = libre_ || choquesMejor_ < 0 ? candidato_ : mejor_;
  // An item taken with repeats that is itself on the sheet or the list
  // found the table used up, or nearly: the items after it look less long.
  if (!libre_ && choquesMejor_ >= 0 && (tomado.Propio == 0 || choquesMejor_ >= kPesoDeRepetido)) {
    hoja_->TablaAgotada();
    if (!aFondo_) {
      agotada_ = true;
      limite_ = kSorteosTrasAgotar;
    }
  }
  pide_.insert(pide_.end(), tomado.Pide.begin(), tomado.Pide.end());
  responde_.insert(responde_.end(), tomado.Responde.begin(), tomado.Responde.end());
  candidato_.Pide.clear();
  candidato_.Responde.clear();
  preguntaMejor_.clear();
  respuestaMejor_.clear();
  choquesMejor_ = -1;
  pesados_ = 0;
  libre_ = false;
}
