/*
 * Turns printed formulas and equations into atom counts, charge and water of crystallisation.
 * Preparar first brings a text to one spelling: it unifies signs, expands stacked indices and
 * strips trailing state marks. A Lector cursor then walks the text: LeerGrupo reads elements and
 * bracketed groups recursively, LeerCarga reads a charge, and a "*" part reads the waters.
 * Equations are split at the arrow, then at " + ", and each term reads its coefficient before its
 * formula. Both public readers keep their result per input text in a Memoria, and Ajustada and
 * CoeficientesMinimos work on an equation already read.
 */
#include "generators/common/facts/formula.h"

#include <cctype>
#include <numeric>

#include "generators/common/facts/elements.h"
#include "generators/common/facts/memo.h"

namespace comun::quimica {
namespace {

bool Digito(char c) {
  // The casts to unsigned char matter because passing a negative char, a byte above 127, to the
  // <cctype> tests is undefined.
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
bool Mayuscula(char c) {
  return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool Minuscula(char c) {
  return std::islower(static_cast<unsigned char>(c)) != 0;
}

void Reemplazar(std::string& s, std::string_view de, std::string_view por) {
  // The search restarts just past the inserted text, so the replacement itself is never scanned
  // again.
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + por.size()))
    s.replace(p, de.size(), por);
}

std::string Recortar(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  return s.substr(i);
}

// "#SPB(" a upper "#T)(" lower "#SPB)": the lower text as a subscript, the
// upper one as a charge.
std::string ExpandirIndicesApilados(std::string s) {
  // Example: "CO#SPB(L2-#T)(3#SPB)" has its upper text "2-" and lower text "3". The character
  // right after "#SPB(" is skipped, which is why the upper text starts at p + 6. The result is
  // "CO_3^2-".
  for (size_t p = s.find("#SPB("); p != std::string::npos; p = s.find("#SPB(", p)) {
    const size_t t = s.find("#T)(", p);
    const size_t f = s.find("#SPB)", p + 5);
    // A malformed block is left in place, and the later parse then rejects the leftover '#'.
    if (t == std::string::npos || f == std::string::npos || t > f || t < p + 6) return s;
    const std::string arriba = Recortar(s.substr(p + 6, t - p - 6));
    const std::string abajo = Recortar(s.substr(t + 4, f - t - 4));
    std::string r;
    // Each lower character gets its own "_", so LeerCuenta reads "_1_0" as 10.
    for (char c : abajo) r += std::string("_") + c;
    if (!arriba.empty()) r += "^" + arriba;
    s.replace(p, f + 5 - p, r);
  }
  return s;
}

// The state marks a formula may end with.
constexpr std::string_view kEstados[] = {
    "_(_a_q_)",     "_(_s_)",       "_(_l_)",       "_(_g_)",
    "_(&+I_s&-I_)", "_(&+I_l&-I_)", "_(&+I_g&-I_)", "_(&+I_a_q&-I_)",
    "(aq)",         "(s)",          "(l)",          "(g)",
    "/D",           "/G",           "/S",           "/L"};

std::string SinEstado(std::string s) {
  // Repeats until a pass removes nothing, so stacked marks such as "(aq)/D" both go, with the
  // blanks between them.
  for (bool quitado = true; quitado;) {
    quitado = false;
    s = Recortar(s);
    for (std::string_view e : kEstados) {
      // The strict ">" keeps a text that is only a mark, which then fails as a formula.
      if (s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0) {
        s.resize(s.size() - e.size());
        quitado = true;
      }
    }
  }
  return s;
}

// Signs and separators in one spelling: "-" for the minus sign (CP1252 en
// dash, UTF-8 en dash or minus), "*" for the dot of a hydrate, a blank for
// the markup's hard blank.
std::string Preparar(std::string_view texto) {
  // Longer byte sequences are replaced before the single-byte ones, which would otherwise split
  // them.
  std::string s(texto);
  Reemplazar(s, "\xE2\x80\x93", "-");
  Reemplazar(s, "\xE2\x88\x92", "-");
  Reemplazar(s, "\xC2\xB7", "*");
  Reemplazar(s, "&\xB7", "*");
  Reemplazar(s, "\xB7", "*");
  Reemplazar(s, "\x96", "-");
  Reemplazar(s, "& ", " ");
  return SinEstado(ExpandirIndicesApilados(s));
}

struct Lector {
  const std::string& s;
  size_t i = 0;
  // Returns '\0' past the end, so lookahead needs no bounds checks. The string is held by
  // reference and must outlive the reader.
  char Ver(size_t k = 0) const { return i + k < s.size() ? s[i + k] : '\0'; }
  bool Fin() const { return i >= s.size(); }
};

// A count: plain digits or markup subscripts ("_1_0"); 1 when there is none.
int LeerCuenta(Lector& l) {
  int n = 0;
  bool hay = false;
  for (;;) {
    if (l.Ver() == '_' && Digito(l.Ver(1))) {
      n = n * 10 + (l.Ver(1) - '0');
      l.i += 2;
    } else if (Digito(l.Ver())) {
      n = n * 10 + (l.Ver() - '0');
      ++l.i;
    } else {
      break;
    }
    hay = true;
    // Returns -1 above 100000 so that callers reject the count before int overflow.
    if (n > 100000) return -1;
  }
  // An absent count means 1. An explicit "0" returns 0, which every caller rejects.
  return hay ? n : 1;
}

std::string Plano(std::string_view markup) {
  std::string r;
  for (char c : markup)
    if (c != '_') r += c;
  return r;
}

char Cierre(char apertura) {
  return apertura == '(' ? ')' : ']';
}

// Atoms up to the closing bracket `cierre` ('\0' at the top level); the top
// level also records its parts. False on a fault.
bool LeerGrupo(Lector& l, char cierre, Composicion& atomos, std::vector<ParteFormula>* partes) {
  while (!l.Fin()) {
    const char c = l.Ver();
    if (c == cierre) return true;
    if (Mayuscula(c)) {
      std::string simbolo(1, c);
      // With a lowercase follower only the two-letter symbol is tried, with no fallback to one
      // letter.
      if (Minuscula(l.Ver(1))) {
        simbolo += l.Ver(1);
        if (!BuscarElemento(simbolo)) return false;
      } else if (!BuscarElemento(simbolo)) {
        return false;
      }
      l.i += simbolo.size();
      const int n = LeerCuenta(l);
      if (n <= 0) return false;
      // A repeated element adds up: "CH3COOH" gives C 2, H 4, O 2, with each occurrence as its own
      // part.
      atomos[simbolo] += n;
      if (partes) partes->push_back({simbolo, {{simbolo, 1}}, n, false});
    } else if (c == '(' || c == '[') {
      const size_t inicio = ++l.i;
      Composicion dentro;
      // Nested groups are read without parts, so only the top level is recorded. Empty brackets
      // are rejected.
      if (!LeerGrupo(l, Cierre(c), dentro, nullptr) || l.Ver() != Cierre(c) || dentro.empty())
        return false;
      // "(SO_4)_3" gives the part text "SO4", times 3, and adds O 12 and S 3.
      const std::string texto = Plano(std::string_view(l.s).substr(inicio, l.i - inicio));
      ++l.i;
      const int n = LeerCuenta(l);
      if (n <= 0) return false;
      for (const auto& [e, k] : dentro) atomos[e] += k * n;
      if (partes) partes->push_back({texto, dentro, n, true});
    } else if (c == '-' && (Mayuscula(l.Ver(1)) || l.Ver(1) == '(')) {
      ++l.i;  // a bond dash
    } else if (c == '&' && (l.Ver(1) == '=' || l.Ver(1) == '#')) {
      l.i += 2;  // a double or triple bond
    } else {
      // Any other character ends the top level and leaves it to Leer, but inside brackets it is a
      // fault.
      return cierre == '\0';  // the top level ends at a charge or a hydrate
    }
  }
  return cierre == '\0';
}

// "^2^+", "^2+", "^+", "^3^-" (the "^" already passed) or a trailing sign
// with its number ("-", "2-" after a blank).
bool LeerCarga(Lector& l, int& carga) {
  int n = 0;
  bool digitos = false;
  // Trace of "2^+": the digit 2 is read, the inner "^" is passed, then "+" gives +2. "^3^-" gives
  // -3, "+" alone gives +1, and "0+" is rejected.
  while (Digito(l.Ver()) || (l.Ver() == '^' && digitos)) {
    if (l.Ver() != '^') {
      n = n * 10 + (l.Ver() - '0');
      digitos = true;
    }
    ++l.i;
  }
  if (l.Ver() == '^') ++l.i;
  const char signo = l.Ver();
  if (signo != '+' && signo != '-') return false;
  ++l.i;
  carga = (digitos ? n : 1) * (signo == '+' ? 1 : -1);
  return digitos ? n > 0 : true;
}

bool EsAgua(const Composicion& atomos) {
  return atomos == Composicion{{"H", 2}, {"O", 1}};
}

}  // namespace

int Formula::Atomos(std::string_view simbolo) const {
  const auto it = atomos.find(std::string(simbolo));
  return it == atomos.end() ? 0 : it->second;
}

Composicion Formula::AtomosTotales() const {
  // Adds 2 H and 1 O per water. For CuSO4*5H2O that is H 10 and O 9 in all.
  Composicion total = atomos;
  if (aguas > 0) {
    total["H"] += 2 * aguas;
    total["O"] += aguas;
  }
  return total;
}

// Rebuilt from the parts, so markup and plain input give the same text. Brackets always print as
// "(" and ")", and bond dashes and state marks are gone.
std::string Formula::Texto() const {
  std::string t;
  for (const ParteFormula& p : partes) {
    t += p.entreParentesis ? "(" + p.texto + ")" : p.texto;
    if (p.veces != 1) t += std::to_string(p.veces);
  }
  if (carga != 0) {
    t += "^";
    if (carga != 1 && carga != -1) t += std::to_string(carga < 0 ? -carga : carga);
    t += carga > 0 ? "+" : "-";
  }
  if (aguas > 0) t += "*" + (aguas > 1 ? std::to_string(aguas) : std::string()) + "H2O";
  return t;
}

// The formula read from its text; LeerFormula keeps it.
static std::optional<Formula> Leer(std::string_view texto) {
  const std::string s = Preparar(texto);
  Lector l{s};
  Formula f;
  if (!LeerGrupo(l, '\0', f.atomos, &f.partes) || f.atomos.empty()) return std::nullopt;
  // A charge follows either "^" or, in plain text, a blank or a sign: "NO3-" and "SO4 2-".
  if (l.Ver() == '^') {
    ++l.i;
    if (!LeerCarga(l, f.carga)) return std::nullopt;
  } else if (l.Ver() == ' ' || l.Ver() == '+' || l.Ver() == '-') {
    while (l.Ver() == ' ') ++l.i;
    if (!LeerCarga(l, f.carga)) return std::nullopt;
  }
  if (l.Ver() == '*') {
    ++l.i;
    const int n = Digito(l.Ver()) ? LeerCuenta(l) : 1;
    Composicion agua;
    // The hydrate count comes first ("*5H2O" gives 5), and what follows must be exactly H2O.
    if (n <= 0 || !LeerGrupo(l, '\0', agua, nullptr) || !EsAgua(agua)) return std::nullopt;
    f.aguas = n;
  }
  // Any leftover character makes the whole text not a formula.
  if (!l.Fin()) return std::nullopt;
  return f;
}

std::optional<Formula> LeerFormula(std::string_view texto) {
  static Memoria<std::optional<Formula>> memoria;
  return memoria.Obtener(texto, [texto] { return Leer(texto); });
}

namespace {

std::vector<std::string> Terminos(const std::string& lado) {
  std::vector<std::string> t;
  size_t inicio = 0;
  for (size_t p = 0; p < lado.size(); ++p) {
    // Splits only at a "+" with a blank on each side, so the charge sign in "Na+" stays inside its
    // term.
    if (lado[p] == '+' && p > 0 && lado[p - 1] == ' ' && p + 1 < lado.size() &&
        lado[p + 1] == ' ') {
      t.push_back(Recortar(lado.substr(inicio, p - inicio)));
      inicio = p + 1;
    }
  }
  t.push_back(Recortar(lado.substr(inicio)));
  return t;
}

std::optional<TerminoEcuacion> LeerTermino(const std::string& texto) {
  TerminoEcuacion t;
  size_t i = 0;
  int c = 0;
  while (i < texto.size() && Digito(texto[i])) c = c * 10 + (texto[i++] - '0');
  if (i > 0) {
    if (c <= 0) return std::nullopt;
    t.coeficiente = c;
  }
  t.texto = Recortar(texto.substr(i));
  const std::string especie = Preparar(t.texto);
  // An electron is checked on the prepared text, so its markup spellings match too, and it gets no
  // formula.
  if (especie == "e" || especie == "e^-" || especie == "e-") {
    t.electron = true;
    return t;
  }
  std::optional<Formula> f = LeerFormula(t.texto);
  if (!f) return std::nullopt;
  t.formula = std::move(*f);
  return t;
}

// Where the arrow stands and how long it is; npos when there is none.
std::pair<size_t, size_t> Flecha(const std::string& s) {
  // "<=>" is tried before the bare "=", which would otherwise split it. A "=" after "&" is a
  // double bond, not an arrow.
  for (std::string_view f : {"&alrs", "&alrd", "&ars", "&ard", "<=>", "->"}) {
    const size_t p = s.find(f);
    if (p != std::string::npos) return {p, f.size()};
  }
  for (size_t p = 0; p < s.size(); ++p)
    if (s[p] == '=' && (p == 0 || s[p - 1] != '&')) return {p, 1};
  return {std::string::npos, 0};
}

bool LeerLado(const std::string& lado, std::vector<TerminoEcuacion>& terminos) {
  for (const std::string& t : Terminos(lado)) {
    std::optional<TerminoEcuacion> termino = LeerTermino(t);
    if (!termino) return false;
    terminos.push_back(std::move(*termino));
  }
  return true;
}

void Sumar(const std::vector<TerminoEcuacion>& lado, Composicion& atomos, int& carga) {
  for (const TerminoEcuacion& t : lado) {
    if (t.electron) {
      // Each electron counts as charge -1 and adds no atoms. Hydrate water does count, through
      // AtomosTotales.
      carga -= t.coeficiente;
      continue;
    }
    for (const auto& [e, n] : t.formula.AtomosTotales()) atomos[e] += t.coeficiente * n;
    carga += t.coeficiente * t.formula.carga;
  }
}

}  // namespace

// The equation read from its text; LeerEcuacion keeps it.
static std::optional<Ecuacion> LeerEcuacionTexto(std::string_view texto) {
  std::string s(texto);
  // The hard blank is rewritten before splitting, so that term separators written with it are
  // found.
  Reemplazar(s, "& ", " ");
  Reemplazar(s, "\xE2\x86\x92", "->");
  const auto [p, largo] = Flecha(s);
  if (p == std::string::npos) return std::nullopt;
  Ecuacion e;
  if (!LeerLado(s.substr(0, p), e.reactivos) || !LeerLado(s.substr(p + largo), e.productos))
    return std::nullopt;
  return e;
}

std::optional<Ecuacion> LeerEcuacion(std::string_view texto) {
  static Memoria<std::optional<Ecuacion>> memoria;
  return memoria.Obtener(texto, [texto] { return LeerEcuacionTexto(texto); });
}

// "2H2 + O2 -> 2H2O" gives H 4, O 2 on both sides. In "Fe^3+ + e- -> Fe^2+" the charge is 3 - 1 =
// 2 on each side.
bool Ajustada(const Ecuacion& e) {
  Composicion izquierda, derecha;
  int cargaIzquierda = 0, cargaDerecha = 0;
  Sumar(e.reactivos, izquierda, cargaIzquierda);
  Sumar(e.productos, derecha, cargaDerecha);
  return izquierda == derecha && cargaIzquierda == cargaDerecha;
}

int BuscarComposicion(const std::vector<Composicion>& composiciones, const Composicion& atomos) {
  for (size_t i = 0; i < composiciones.size(); ++i)
    if (composiciones[i] == atomos) return static_cast<int>(i);
  return -1;
}

bool CoeficientesMinimos(const Ecuacion& e) {
  // The gcd starts from 0, so the first coefficient sets it. With 2, 4, 2 it ends at 2 and gives
  // false, and an equation with no terms gives 0 and false.
  int d = 0;
  for (const auto* lado : {&e.reactivos, &e.productos})
    for (const TerminoEcuacion& t : *lado) d = std::gcd(d, t.coeficiente);
  return d == 1;
}

}  // namespace comun::quimica
