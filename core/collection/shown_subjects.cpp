#include "core/collection/shown_subjects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/collection/sheet_repeats.h"
#include "core/modules/english_articles.h"
#include "platform/runtime.h"

namespace {

constexpr bool EsDigito(char c) { return c >= '0' && c <= '9'; }
constexpr bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// ---- Where a piece of one text stands in the other ------------------------------------

// A text as its wording reads: each number (digits, a decimal part, a power
// of ten) one '#', so that two problems of one type and form read alike
// around what they drew. Between a mark for the start and one for the end.
struct Forma {
  std::string texto;
  std::vector<size_t> desde;  // where each character of `texto` starts in the original
  std::vector<size_t> hasta;  // and where it ends
};

// A number of the markup that starts at i ("25", "3&.4", "2&.180&E-18",
// "1_ 250"): where it ends, or i when none starts there.
size_t FinDeNumero(std::string_view t, size_t i) {
  const size_t n = t.size();
  size_t j = i;
  while (j < n && EsDigito(t[j])) ++j;
  if (j == i) return i;
  for (;;) {
    if (j + 2 < n && t[j] == '&' && t[j + 1] == '.' && EsDigito(t[j + 2])) {
      j += 2;
    } else if (j + 2 < n && t[j] == '_' && t[j + 1] == ' ' && EsDigito(t[j + 2])) {
      j += 2;  // digits grouped in threes
    } else if (j + 2 < n && t[j] == '&' && t[j + 1] == 'E' &&
               (EsDigito(t[j + 2]) || ((t[j + 2] == '-' || t[j + 2] == '+') && j + 3 < n && EsDigito(t[j + 3])))) {
      j += 3;
    } else {
      break;
    }
    while (j < n && EsDigito(t[j])) ++j;
  }
  return j;
}

// Whether a number may start at i: not a subscript, a charge or a part of
// a word or code.
bool NumeroSuelto(std::string_view t, size_t i) {
  if (i >= t.size() || !EsDigito(t[i])) return false;
  if (i == 0) return true;
  const char p = t[i - 1];
  // After "=" a number stands unless the "=" is a markup code's ("&SP=10:"):
  // "(Cu^2^+/Cu)=0&.342" reads as "(Fe^2^+/Fe)=-0&.447" does.
  if (p == '=') return i < 2 || !EsLetra(t[i - 2]);
  return !EsLetra(p) && !EsDigito(p) && p != '_' && p != '^' && p != '#' && p != '.';
}

// Whether a signed number starts at i: "+26.6", "-142.27", not the
// charge of "Cl^-" nor the minus of "&E-18".
bool ConSigno(std::string_view t, size_t i) {
  if (i >= t.size() || (t[i] != '-' && t[i] != '+') || !NumeroSuelto(t, i + 1)) return false;
  if (i == 0) return true;
  const char p = t[i - 1];
  return !EsLetra(p) && !EsDigito(p) && p != '_' && p != '^' && p != '&';
}

// What the form leaves out: blanks and the punctuation that wording
// alternatives move about ("oxygen, X, is made of" and "oxygen X holds"),
// and the list separator ("&,"), which a problem stored before it parted
// its lists by prints as a bare comma.
bool Omitido(std::string_view t, size_t i) {
  const char c = t[i];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';' || c == ':' || c == '.')
    return true;
  // A blank that keeps a number and its unit together, or the list separator.
  return c == '&' && i + 1 < t.size() && (t[i + 1] == ' ' || t[i + 1] == ',');
}

Forma FormaDe(std::string_view t) {
  Forma f;
  f.texto.reserve(t.size() + 2);
  f.desde.reserve(t.size() + 2);
  f.hasta.reserve(t.size() + 2);
  auto poner = [&f](char c, size_t desde, size_t hasta) {
    f.texto += c;
    f.desde.push_back(desde);
    f.hasta.push_back(hasta);
  };
  poner('\x02', 0, 0);
  for (size_t i = 0; i < t.size();) {
    // A sign read with its number: "+26.6" and "-142.27" read alike.
    const bool signo = ConSigno(t, i);
    if (signo || NumeroSuelto(t, i)) {
      const size_t j = FinDeNumero(t, signo ? i + 1 : i);
      poner('#', i, j);
      i = j;
      continue;
    }
    // A change of font size or colour ("&FS=11:", "&FC=NEGRO:") is no
    // part of the wording.
    if (t[i] == '&' && i + 3 < t.size() && t[i + 1] == 'F' && (t[i + 2] == 'S' || t[i + 2] == 'C') &&
        t[i + 3] == '=') {
      const size_t dos = t.find(':', i);
      i = dos == std::string_view::npos ? t.size() : dos + 1;
      continue;
    }
    if (!Omitido(t, i)) poner(t[i], i, i + 1);
    ++i;
  }
  poner('\x03', t.size(), t.size());
  return f;
}

// The first character of the form that ends after `original`: the one
// the original's character at `original` is, or the next one kept.
size_t Desde(const Forma& f, size_t original) {
  const auto it = std::upper_bound(f.hasta.begin() + 1, f.hasta.end() - 1, original);
  return static_cast<size_t>(it - f.hasta.begin());
}

// The first character of the form that starts at or after `original`.
size_t Hasta(const Forma& f, size_t original) {
  const auto it = std::lower_bound(f.desde.begin() + 1, f.desde.end() - 1, original);
  return static_cast<size_t>(it - f.desde.begin());
}

// Whether a lettered item ("&+Bc)&-B") starts at p: its letter, or 0. A
// letter after a word ("the compound of item c)") names an item, it
// starts none; after a markup code ("&LF", the "&-I" of "&-I&+Bc)&-B")
// it starts one.
char ItemDesde(std::string_view t, size_t p) {
  if (p + 8 > t.size() || t.compare(p, 3, "&+B") != 0 || t[p + 3] < 'a' || t[p + 3] > 'z' ||
      t[p + 4] != ')' || t.compare(p + 5, 3, "&-B") != 0)
    return 0;
  size_t k = p;
  while (k > 0 && t[k - 1] == ' ') --k;
  if (k == 0 || !EsLetra(t[k - 1])) return t[p + 3];
  while (k > 0 && EsLetra(t[k - 1])) --k;
  if (k > 0 && (t[k - 1] == '+' || t[k - 1] == '-')) --k;
  return k > 0 && t[k - 1] == '&' ? t[p + 3] : 0;
}

// The letter of the lettered item that the place `i` of a text is in, or
// 0 before the first.
char ItemEn(std::string_view t, size_t i) {
  for (size_t p = t.rfind("&+B", i); p != std::string_view::npos; p = p > 0 ? t.rfind("&+B", p - 1) : std::string_view::npos) {
    if (const char letra = ItemDesde(t, p)) return letra;
    if (p == 0) break;
  }
  return 0;
}

// Whether c may stand inside a formula ("H_2SO_4", "Cu^2^+").
constexpr bool DeFormula(char c) { return EsLetra(c) || EsDigito(c) || c == '_' || c == '^'; }

// Whether the characters x - 1 and x of a form stand side by side in the
// original, with no blank or punctuation left out between them.
bool Junto(const Forma& f, size_t x) { return f.hasta[x - 1] == f.desde[x]; }

// Whether a piece of a formula holds a subscript or a charge.
bool ConMarcas(std::string_view t) {
  return t.find('_') != std::string_view::npos || t.find('^') != std::string_view::npos;
}

// How far the surroundings are read, and how many characters of them
// alike count as agreeing.
constexpr size_t kAlcance = 48;
constexpr int kAcuerdoMinimo = 3;

// A scratch problem whose wording the stored one holds this much of is of
// its form.
constexpr double kRedaccionDeLaMismaForma = 0.8;

}  // namespace

std::optional<TramoHallado> TramoCorrespondiente(std::string_view origen, size_t inicio, size_t fin,
                                                 std::string_view destino) {
  if (inicio > fin || fin > origen.size()) return std::nullopt;
  const Forma o = FormaDe(origen);
  const Forma d = FormaDe(destino);
  const size_t a = Desde(o, inicio);
  const size_t b = std::max(a, Hasta(o, fin));
  const std::string_view ot = o.texto, dt = d.texto;
  const size_t n = dt.size();
  // What agrees before each place of the destination, and after it.
  std::vector<int> antes(n + 1, 0), despues(n + 1, 0);
  for (size_t p = 1; p <= n; ++p) {
    int k = 0;
    while (k < static_cast<int>(kAlcance) && static_cast<size_t>(k) < a && static_cast<size_t>(k) < p &&
           ot[a - 1 - static_cast<size_t>(k)] == dt[p - 1 - static_cast<size_t>(k)])
      ++k;
    // Two characters alike by chance ("is" of "is made" and "isotopic")
    // are no agreement; the start of the text is.
    antes[p] = k >= kAcuerdoMinimo || static_cast<size_t>(k) == a ? k : 0;
  }
  for (size_t q = 0; q < n; ++q) {
    int k = 0;
    while (k < static_cast<int>(kAlcance) && b + static_cast<size_t>(k) < ot.size() &&
           q + static_cast<size_t>(k) < n && ot[b + static_cast<size_t>(k)] == dt[q + static_cast<size_t>(k)])
      ++k;
    // What follows a piece agrees up to a formula the two texts print
    // otherwise, not into it: "+ H_2" of "+ H_2S &ars" and "+ H_2O." is
    // no agreement, nor is "+ H_2S" of "+ H_2S &ars" and "+ H_2SO_4",
    // and a piece stretched to the next term gains nothing.
    // A formula ends at a blank the form leaves out: "+ O_2_(_g_)&LFPure
    // SO_3" and "+ Cl_2_(_g_)&LFPure SO_2Cl_2" agree up to "SO_", not
    // only up to the "&" before "Pure".
    const size_t u = static_cast<size_t>(k);
    if (k >= kAcuerdoMinimo && k < static_cast<int>(kAlcance) && b + u < ot.size() && q + u < n &&
        DeFormula(ot[b + u - 1]) &&
        ((DeFormula(ot[b + u]) && Junto(o, b + u)) || (DeFormula(dt[q + u]) && Junto(d, q + u)))) {
      size_t j = u;
      while (j > 0 && DeFormula(ot[b + j - 1]) && (j == u || Junto(o, b + j))) --j;
      if (ConMarcas(ot.substr(b + j, u - j))) k = static_cast<int>(j);
    }
    despues[q] = k >= kAcuerdoMinimo || b + static_cast<size_t>(k) == ot.size() ? k : 0;
  }
  // The piece may be longer or shorter than the original (another
  // substance, another equation), but not without bound, and it stays on
  // its line where the original does.
  const size_t largo = b - a;
  const size_t mayor = 4 * largo + 64;
  const bool enLinea = origen.substr(inicio, fin - inicio).find("&LF") == std::string_view::npos;
  const double relativo = static_cast<double>(a) / static_cast<double>(ot.size());
  // A piece of a lettered item stands in the item of the same letter,
  // where the destination has one: a line after the last item (the data
  // a problem gives at its end) stands where it does in a problem that
  // asks one question without letters.
  char item = ItemEn(origen, inicio);
  std::optional<TramoHallado> mejor;
  double distanciaMejor = 0;
  // The item each place of the destination is in.
  std::vector<char> items;
  if (item != 0) {
    items.assign(n, 0);
    char actual = 0;
    for (size_t p = 0; p < n; ++p) {
      const size_t k = d.desde[p];
      if (dt[p] == '&')
        if (const char letra = ItemDesde(destino, k)) actual = letra;
      items[p] = actual;
    }
    if (std::find(items.begin(), items.end(), item) == items.end()) item = 0;
  }
  // A piece starts after a blank, a bracket, a punctuation mark or a
  // markup code, and ends before one.
  auto separador = [](char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == ':' || c == '.' || c == '(' ||
           c == ')' || c == '[' || c == ']' || c == '/' || c == '=' || c == '&';
  };
  // Its brackets close, as the original's do: a formula, not the bracket
  // before it; a whole text with its items' letters ("a)"), as many
  // brackets closed that it did not open.
  auto cambio = [](char c) { return c == '(' || c == '[' ? 1 : c == ')' || c == ']' ? -1 : 0; };
  std::vector<int> nivel(destino.size() + 1, 0);
  for (size_t k = 0; k < destino.size(); ++k) nivel[k + 1] = nivel[k] + cambio(destino[k]);
  int nivelOriginal = 0;
  for (size_t k = inicio; k < fin; ++k) nivelOriginal += cambio(origen[k]);
  // A piece that follows a comma and a blank, as a formula follows the
  // name before it ("hydrogen cyanide, HCN,"), does not reach back over
  // one, whatever the lengths of the two formulas ("cyanide, HCN" where
  // the original stood for "CH_3COOH"), unless the original holds one.
  auto coma = [](std::string_view t, size_t k) { return t[k] == ',' && k + 1 < t.size() && t[k + 1] == ' '; };
  bool sinComa = inicio >= 2 && coma(origen, inicio - 2);
  for (size_t k = inicio; k < fin && sinComa; ++k) sinComa = !coma(origen, k);
  std::vector<int> comas;
  if (sinComa) {
    comas.assign(destino.size() + 1, 0);
    for (size_t k = 0; k < destino.size(); ++k) comas[k + 1] = comas[k] + (coma(destino, k) ? 1 : 0);
  }
  // After a blank (or a code of size or place that ends in a colon) where
  // the original stands after a blank: a whole formula
  // ("CH_3(CH_2)_2COOH"), not the end of it after its bracket.
  const bool trasBlanco = inicio > 0 && origen[inicio - 1] == ' ';
  // A narrow blank ("_ ") stands inside a formula, before its state
  // ("C_2H_5(OH)_ _(_l_)"), or after a coefficient: a piece starts after
  // one only where the original does, not at the state of a formula the
  // stored problem prints longer or shorter.
  auto trasFino = [](std::string_view t, size_t k) {
    return k >= 2 && t[k - 1] == ' ' && t[k - 2] == '_';
  };
  const bool finoOriginal = trasFino(origen, inicio);
  auto empieza = [&](size_t k) {
    return k == 0 || (separador(destino[k - 1]) &&
                      (!trasBlanco || destino[k - 1] == ' ' || destino[k - 1] == ':') &&
                      (finoOriginal || !trasFino(destino, k)));
  };
  auto acaba = [&](size_t k) { return k >= destino.size() || separador(destino[k]); };
  // The terms of a sum or an equation, parted by " + ", stand whole: a
  // piece that ends with the " +" before the next term (or starts with the
  // "+ " after one) is none, unless the original is; nor is one that
  // holds two terms where the original is one word (a formula): the next
  // term's agreement ("+ H_2SO_4" after "K_2Cr_2O_7" and after "Cu") does
  // not stretch an oxidant over it.
  auto conSuma = [](std::string_view t) {
    return (t.size() >= 2 && t.substr(t.size() - 2) == " +") || t.substr(0, 2) == "+ ";
  };
  const std::string_view original = origen.substr(inicio, fin - inicio);
  const bool sumaOriginal = conSuma(original);
  const bool unaPalabra = original.find(' ') == std::string_view::npos;
  // Where the destination parts two terms by " + ".
  std::vector<size_t> mas;
  if (unaPalabra)
    for (size_t k = destino.find(" + "); k != std::string_view::npos; k = destino.find(" + ", k + 1)) mas.push_back(k);
  // The letter of an item ("&+Bb)&-B") is no piece, unless the original is
  // one: a text the stored problem words otherwise before it (the data
  // that close item a)) must not drag the piece onto it.
  const bool letraOriginal = ItemDesde(origen, inicio) != 0;
  int puntosMejor = 0;
  auto considerar = [&](size_t p, size_t q) {
    if (item != 0 && items[p] != item) return;
    const int acuerdo = antes[p] + despues[q];
    if (acuerdo == 0 || (largo > 0 && q == p) || !empieza(d.desde[p])) return;
    if (!letraOriginal && destino[d.desde[p]] == '&' && ItemDesde(destino, d.desde[p]) != 0) return;
    const size_t fin = q > p ? d.hasta[q - 1] : d.desde[p];
    if (!acaba(fin) || nivel[fin] - nivel[d.desde[p]] != nivelOriginal) return;
    if (sinComa && fin > d.desde[p] && comas[fin - 1] > comas[d.desde[p]]) return;
    if (!sumaOriginal && conSuma(destino.substr(d.desde[p], fin - d.desde[p]))) return;
    if (const auto suma = std::lower_bound(mas.begin(), mas.end(), d.desde[p]); suma != mas.end() && *suma + 3 <= fin)
      return;
    // The length nearest the original's settles a tie of agreement.
    const int diferencia = static_cast<int>(q - p > largo ? q - p - largo : largo - (q - p));
    // A piece that starts or ends its text, as the original does, is
    // held there as firmly as by any agreement, however long the rest
    // (an item answered in two lines where the scratch one takes one).
    const int anclas = (antes[p] > 0 && static_cast<size_t>(antes[p]) == a ? 1 : 0) +
                       (despues[q] > 0 && b + static_cast<size_t>(despues[q]) == ot.size() ? 1 : 0);
    const int puntos = 16 * (acuerdo + anclas * static_cast<int>(kAlcance)) - diferencia;
    const double distancia = std::fabs(static_cast<double>(p) / static_cast<double>(n) - relativo);
    if (!mejor || puntos > puntosMejor || (puntos == puntosMejor && distancia < distanciaMejor)) {
      mejor = TramoHallado{d.desde[p], fin, acuerdo};
      puntosMejor = puntos;
      distanciaMejor = distancia;
    }
  };
  // Places whose beginning agrees, each end after them; then places whose
  // end alone agrees, each beginning before them.
  for (size_t p = 1; p < n; ++p) {
    if (antes[p] == 0) continue;
    for (size_t q = p; q < n && q - p <= mayor; ++q) {
      if (q > p && enLinea && dt.compare(q - 1, 3, "&LF") == 0) break;
      considerar(p, q);
    }
  }
  for (size_t q = 1; q < n; ++q) {
    if (despues[q] == 0) continue;
    for (size_t p = q; p >= 1 && q - p <= mayor; --p) {
      if (p < q && enLinea && dt.compare(p, 3, "&LF") == 0) break;
      if (antes[p] == 0) considerar(p, q);
    }
  }
  return mejor;
}

namespace {

// The pieces of six characters of a text's form, hashed, sorted, each once.
void Piezas(std::string_view t, std::vector<uint64_t>& piezas) {
  const Forma f = FormaDe(t);
  constexpr size_t kPieza = 6;
  for (size_t i = 0; i + kPieza <= f.texto.size(); ++i) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (size_t k = 0; k < kPieza; ++k) h = (h ^ static_cast<unsigned char>(f.texto[i + k])) * 0x100000001b3ULL;
    piezas.push_back(h);
  }
}

std::vector<uint64_t> PiezasDe(const TextosProblema& t) {
  std::vector<uint64_t> v;
  Piezas(t.enunciado, v);
  Piezas(t.solucion, v);
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

double Parecido(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
  if (a.empty() && b.empty()) return 1;
  size_t comunes = 0;
  for (size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] == b[j]) {
      ++comunes;
      ++i;
      ++j;
    } else if (a[i] < b[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return static_cast<double>(comunes) / static_cast<double>(a.size() + b.size() - comunes);
}

// A problem's two texts as one, in lower case, as its wording is sought.
std::string TextoSeguido(const TextosProblema& t) {
  return rt::LCase(t.enunciado) + '\x01' + rt::LCase(t.solucion);
}

}  // namespace

double ParecidoDeRedaccion(const TextosProblema& a, const TextosProblema& b) {
  return Parecido(PiezasDe(a), PiezasDe(b));
}

double RedaccionHallada(const Recetario& recetas, const TextosProblema& mostrados) {
  const std::string texto = TextoSeguido(mostrados);
  // A name of a substance drawn with the problem says nothing of its form.
  constexpr size_t kLargoDeNombre = 30;
  double total = 0, hallado = 0;
  for (const std::string& r : recetas.Redaccion()) {
    if (r.find('%') == std::string::npos && r.size() < kLargoDeNombre) continue;
    double mejor = 0, peso = 0;
    for (size_t desde = 0; desde <= r.size();) {
      const size_t hasta = std::min(r.find("@@", desde), r.size());
      const RedaccionContenida c = ContenidoDeRedaccion(std::string_view(r).substr(desde, hasta - desde), texto);
      desde = hasta + 2;
      if (c.largo > 0 && c.hallado / c.largo >= mejor) {
        mejor = c.hallado / c.largo;
        peso = c.largo;
      }
    }
    total += peso;
    hallado += peso * mejor;
  }
  return total > 0 ? hallado / total : 1;
}

namespace {

// ---- Subjects made again ------------------------------------------------------------

// Whether the text found at [i, i + largo) of t stands as a whole there,
// not as a piece of a longer formula or word ("Cl" in "HCl", "H_2" in "H_2O").
bool Entero(std::string_view t, size_t i, size_t largo) {
  if (i > 0) {
    const char p = t[i - 1];
    if (EsLetra(p) || EsDigito(p) || p == '_' || p == '^' || p == ')' || p == '.') return false;
    if (p == ' ' && i > 1 && t[i - 2] == '_') return false;  // digits grouped in threes
    if ((p == '+' || p == '-') && i > 1 && t[i - 2] == '&') return false;  // a style: "&+B", "&-I"
  }
  const size_t j = i + largo;
  if (j < t.size()) {
    const char s = t[j];
    if (EsLetra(s) || EsDigito(s) || s == '^') return false;
    if (s == '_' && j + 1 < t.size() && (EsLetra(t[j + 1]) || EsDigito(t[j + 1]))) return false;
  }
  return true;
}

// The number at the start of a piece of markup, or none.
std::optional<double> LeerNumero(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && t[i] == ' ') ++i;
  const bool negativo = i < t.size() && t[i] == '-';
  if (negativo || (i < t.size() && t[i] == '+')) ++i;
  const size_t j = FinDeNumero(t, i);
  if (j == i) return std::nullopt;
  std::string plano;
  for (size_t k = i; k < j; ++k) {
    if (t[k] == '&' || (t[k] == '_' && k + 1 < j && t[k + 1] == ' ')) {
      if (t[k] == '_') ++k;
      continue;
    }
    plano += t[k] == 'E' ? 'e' : t[k];
  }
  const double v = std::strtod(plano.c_str(), nullptr);
  return negativo ? -v : v;
}

// Whether the number printed as `impreso` is `valor`, to the figures it is
// printed to.
bool MismoValor(std::string_view impreso, double leido, double valor) {
  if (leido == valor) return true;
  // The place of its last figure: its decimals, moved by its power of ten.
  int decimales = 0;
  int potencia = 0;
  const size_t punto = impreso.find("&.");
  const size_t e = impreso.find("&E");
  if (punto != std::string_view::npos) {
    const size_t hasta = e == std::string_view::npos ? impreso.size() : e;
    for (size_t k = punto + 2; k < hasta && EsDigito(impreso[k]); ++k) ++decimales;
  }
  if (e != std::string_view::npos) potencia = std::atoi(std::string(impreso.substr(e + 2)).c_str());
  const double ultima = std::pow(10.0, potencia - decimales);
  return std::fabs(leido - valor) <= 0.5 * ultima * (1 + 1e-9);
}

// What a text or number of the scratch problem comes to in the shown one:
// not printed by the scratch problem (a fixed entity, kept), printed but
// not found again (the subject is not known), or found.
template <typename T>
struct Hallazgo {
  bool impreso = false;
  std::optional<T> valor;
};

// Texts of a reaction as a line of text shows it, its terms parted by
// `entre` and its sides by an arrow ("->" among them); empty where one
// cannot be shown.
std::string NombreDeTextos(const std::vector<std::string>& textos, std::string_view entre) {
  std::string nombre;
  for (const std::string& t : textos) {
    if (t == "->") {
      nombre += " ->";
      continue;
    }
    const std::string legible = TextoLegible(t);
    if (legible.empty()) return {};
    if (!nombre.empty()) nombre += nombre.ends_with("->") ? std::string(" ") : std::string(entre);
    nombre += legible;
  }
  return nombre;
}

class Lector {
 public:
  Lector(const Recetario& recetas, const TextosProblema& borrador, const TextosProblema& mostrado)
      : recetas_(recetas), borrador_(borrador), mostrado_(mostrado) {}

  const CalidadLectura& Cuenta() const { return cuenta_; }
  void Contar(const std::optional<TramoHallado>& h) {
    if (!h) {
      ++cuenta_.perdidos;
      return;
    }
    cuenta_.acuerdoMinimo = cuenta_.hallados == 0 ? h->acuerdo : std::min(cuenta_.acuerdoMinimo, h->acuerdo);
    ++cuenta_.hallados;
    cuenta_.acuerdoTotal += h->acuerdo;
  }

  // The entity made again from what the shown problem prints; none where
  // it cannot be.
  std::optional<ClaveEntidad> Entidad(ClaveEntidad e) {
    if (const auto it = entidades_.find(e); it != entidades_.end()) return it->second;
    const std::optional<ClaveEntidad> hecha = HacerEntidad(e);
    entidades_.emplace(e, hecha);
    return hecha;
  }

  // The entities made again from the other texts `e` was made from as
  // well, each where the scratch problem prints it.
  std::vector<ClaveEntidad> OtrasEntidades(ClaveEntidad e) {
    std::vector<ClaveEntidad> v;
    const std::vector<Receta>* otras = recetas_.OtrasDeClave(e);
    if (otras == nullptr) return v;
    for (const Receta& r : *otras) {
      const Hallazgo<std::string> t = Texto(r.textos[0]);
      if (!t.valor) continue;
      v.push_back(r.f(*t.valor));
      Nombrar(v.back(), TextoLegible(*t.valor));
    }
    return v;
  }

  // What each key made again is named by: what the shown problem prints
  // for it, as a line of text shows it.
  void Nombrar(uint64_t clave, std::string nombre) {
    if (!nombre.empty()) nombres_.emplace(clave, std::move(nombre));
  }
  std::string NombreDe(uint64_t clave) const {
    const auto it = nombres_.find(clave);
    return it == nombres_.end() ? std::string() : it->second;
  }

  // The subject made again, and those of the other texts its entity was
  // made from.
  std::vector<ClaveAsunto> Asuntos(ClaveAsunto a) {
    std::vector<ClaveAsunto> v;
    const Receta* r = recetas_.DeClave(a);
    if (r == nullptr || r->clase != Receta::Clase::kAsunto) return v;
    const std::optional<int64_t> c = Condicion(r->condicion);
    if (!c) return v;
    if (const std::optional<ClaveEntidad> e = Entidad(r->entidad)) {
      v.push_back(::Asunto(r->magnitud, *e, *c));
      Nombrar(v.back(), NombreDe(*e));
    }
    for (ClaveEntidad e : OtrasEntidades(r->entidad)) {
      v.push_back(::Asunto(r->magnitud, e, *c));
      Nombrar(v.back(), NombreDe(e));
    }
    return v;
  }

  // The text the shown problem prints where the scratch one prints `x`.
  Hallazgo<std::string> Texto(std::string_view x) {
    Hallazgo<std::string> h;
    const std::vector<Ocurrencia> v = Ocurrencias(x);
    h.impreso = !v.empty();
    // Where the scratch problem prints it alone, not with a state written
    // on ("H_2S" of "H_2S_(_a_q_)", another substance): there it stands
    // for itself, whatever agrees about the other place.
    const Ocurrencia* mejor = nullptr;
    for (const Ocurrencia& o : v) {
      ++cuenta_.lugares;
      if (o.tramo) cuenta_.acuerdoLugares += o.tramo->acuerdo;
      if (o.tramo && (!mejor || std::pair{!o.conEstado, o.tramo->acuerdo} >
                                    std::pair{!mejor->conEstado, mejor->tramo->acuerdo}))
        mejor = &o;
    }
    if (h.impreso) Contar(mejor ? mejor->tramo : std::nullopt);
    if (mejor) h.valor = TextoDe(*mejor);
    return h;
  }

  // Each place where the scratch problem prints `x` (a whole formula or
  // word, not a piece of one), and where that stands in the shown problem.
  struct Ocurrencia {
    bool enSolucion = false;
    size_t inicio = 0;
    std::optional<TramoHallado> tramo;
    bool conEstado = false;  // a state written on after it: "_(_a_q_)"
  };
  std::vector<Ocurrencia> Ocurrencias(std::string_view x) const {
    std::vector<Ocurrencia> v;
    if (x.empty()) return v;
    for (const bool enSolucion : {false, true}) {
      const std::string_view o = enSolucion ? borrador_.solucion : borrador_.enunciado;
      const std::string_view d = enSolucion ? mostrado_.solucion : mostrado_.enunciado;
      for (size_t p = o.find(x); p != std::string_view::npos; p = o.find(x, p + 1)) {
        if (!Entero(o, p, x.size())) continue;
        // A whole text (a statement read as a whole) stands for the whole
        // text shown, not for the longest piece of it whose brackets close
        // (items "a)", "b)" leave them open).
        const bool entero = p == 0 && x.size() == o.size() && !d.empty();
        v.push_back({enSolucion, p,
                     entero ? std::optional<TramoHallado>(TramoHallado{0, d.size(), 2})
                            : TramoCorrespondiente(o, p, p + x.size(), d),
                     o.compare(p + x.size(), 2, "_(") == 0});
      }
    }
    return v;
  }
  std::string TextoDe(const Ocurrencia& o) const {
    const std::string_view d = o.enSolucion ? mostrado_.solucion : mostrado_.enunciado;
    return std::string(d.substr(o.tramo->inicio, o.tramo->fin - o.tramo->inicio));
  }

 private:
  std::optional<ClaveEntidad> HacerEntidad(ClaveEntidad e) {
    const Receta* r = recetas_.DeClave(e);
    // Made from a text of its own (EntidadNombrada): what it stood for in
    // the scratch problem says nothing of the shown one.
    if (r == nullptr) return std::nullopt;
    if (r->clase == Receta::Clase::kTexto && r->f != nullptr && !r->textos.empty()) {
      const Hallazgo<std::string> t = Texto(r->textos[0]);
      if (!t.impreso) return e;
      if (!t.valor) return std::nullopt;
      const ClaveEntidad hecha = r->f(*t.valor);
      Nombrar(hecha, TextoLegible(*t.valor));
      return hecha;
    }
    if (r->clase == Receta::Clase::kListas) {
      std::vector<std::string> textos;
      for (const std::string& x : r->textos) {
        if (x == "->") {
          textos.push_back(x);
          continue;
        }
        const Hallazgo<std::string> t = Texto(x);
        if (t.impreso && !t.valor) return std::nullopt;
        textos.push_back(t.valor ? *t.valor : x);
      }
      if (r->fs != nullptr) {
        // Texts printed side by side ("Zn^2^+/Zn") are read together.
        if (const std::optional<std::vector<std::string>> juntos = Juntos(r->textos)) textos = *juntos;
        const std::vector<std::string_view> vistas(textos.begin(), textos.end());
        const ClaveEntidad hecha = r->fs(vistas);
        Nombrar(hecha, NombreDeTextos(textos, " / "));
        return hecha;
      }
      const auto flecha = std::find(textos.begin(), textos.end(), "->");
      std::vector<std::string_view> reactivos(textos.begin(), flecha), productos;
      if (flecha != textos.end()) productos.assign(flecha + 1, textos.end());
      const ClaveEntidad hecha = Reaccion(reactivos, productos);
      Nombrar(hecha, NombreDeTextos(textos, " + "));
      return hecha;
    }
    if (r->clase == Receta::Clase::kCompuesta) {
      std::vector<ClaveEntidad> partes;
      std::string nombre;
      for (ClaveEntidad x : r->partes) {
        const std::optional<ClaveEntidad> y = Entidad(x);
        if (!y) return std::nullopt;
        partes.push_back(*y);
        const std::string suyo = NombreDe(*y);
        nombre = nombre.empty() || suyo.empty() ? suyo : nombre + " / " + suyo;
      }
      const ClaveEntidad hecha = Compuesta(r->magnitud, std::span<const ClaveEntidad>(partes));
      Nombrar(hecha, nombre);
      return hecha;
    }
    return std::nullopt;
  }

  // Texts the scratch problem prints one right after the other, parted by
  // a few characters ("Ag^+/Ag", "Ag^+ / Ag"): the piece the shown
  // problem prints in their place, parted where the scratch one is.
  std::optional<std::vector<std::string>> Juntos(const std::vector<std::string>& textos) {
    constexpr size_t kSeparacion = 8;
    if (textos.size() < 2) return std::nullopt;
    std::optional<std::vector<std::string>> mejor;
    int acuerdoMejor = -1;
    for (const bool enSolucion : {false, true}) {
      const std::string_view o = enSolucion ? borrador_.solucion : borrador_.enunciado;
      const std::string_view d = enSolucion ? mostrado_.solucion : mostrado_.enunciado;
      for (size_t p = o.find(textos[0]); p != std::string_view::npos; p = o.find(textos[0], p + 1)) {
        if (!Entero(o, p, textos[0].size())) continue;
        // Each next text a few characters after the one before.
        std::vector<std::string> separadores;
        size_t fin = p + textos[0].size();
        bool seguidos = true;
        for (size_t k = 1; k < textos.size() && seguidos; ++k) {
          const size_t q = o.find(textos[k], fin);
          seguidos = q != std::string_view::npos && q - fin <= kSeparacion && q > fin &&
                     Entero(o, q, textos[k].size());
          if (seguidos) {
            separadores.emplace_back(o.substr(fin, q - fin));
            fin = q + textos[k].size();
          }
        }
        if (!seguidos) continue;
        const std::optional<TramoHallado> t = TramoCorrespondiente(o, p, fin, d);
        if (!t || t->acuerdo <= acuerdoMejor) continue;
        // The piece parted by the same separators.
        const std::string_view pieza = d.substr(t->inicio, t->fin - t->inicio);
        std::vector<std::string> partes;
        size_t desde = 0;
        for (const std::string& sep : separadores) {
          const size_t q = pieza.find(sep, desde);
          if (q == std::string_view::npos) break;
          partes.emplace_back(pieza.substr(desde, q - desde));
          desde = q + sep.size();
        }
        if (partes.size() != separadores.size()) continue;
        partes.emplace_back(pieza.substr(desde));
        mejor = std::move(partes);
        acuerdoMejor = t->acuerdo;
      }
    }
    return mejor;
  }

  std::optional<int64_t> Condicion(int64_t c) {
    if (c == 0) return c;
    auto numero = [&](double x) -> std::optional<double> {
      const Hallazgo<double> v = Numero(x);
      if (!v.impreso) return x;
      return v.valor;
    };
    const Receta* r = recetas_.DeCondicion(c);
    if (r == nullptr) {
      // A whole number taken as it stands (a level of an atom).
      const std::optional<double> v = numero(static_cast<double>(c));
      if (!v) return std::nullopt;
      return std::llround(*v);
    }
    if (r->clase == Receta::Clase::kNumero && r->g != nullptr) {
      const std::optional<double> v = numero(r->valores[0]);
      if (!v) return std::nullopt;
      return r->g(*v);
    }
    if (r->clase == Receta::Clase::kTransicion) {
      const std::optional<double> a = numero(r->valores[0]);
      const std::optional<double> b = numero(r->valores[1]);
      if (!a || !b) return std::nullopt;
      return CondicionTransicion(static_cast<int>(std::lround(*a)), static_cast<int>(std::lround(*b)));
    }
    return std::nullopt;
  }


  // The number the shown problem prints where the scratch one prints `valor`.
  Hallazgo<double> Numero(double valor) {
    Hallazgo<double> h;
    std::optional<TramoHallado> mejor;
    std::string_view de;
    for (const auto& [o, d] : {std::pair{borrador_.enunciado, mostrado_.enunciado},
                               std::pair{borrador_.solucion, mostrado_.solucion}}) {
      for (size_t p = 0; p < o.size(); ++p) {
        const bool signo = ConSigno(o, p);
        if (!signo && !NumeroSuelto(o, p)) continue;
        const size_t q = FinDeNumero(o, signo ? p + 1 : p);
        const std::string_view numero = o.substr(p, q - p);
        const std::optional<double> leido = LeerNumero(numero);
        const size_t desde = p;
        p = q - 1;
        if (!leido || !MismoValor(numero, *leido, valor)) continue;
        h.impreso = true;
        const std::optional<TramoHallado> t = TramoCorrespondiente(o, desde, q, d);
        if (t && (!mejor || t->acuerdo > mejor->acuerdo)) {
          mejor = t;
          de = d;
        }
      }
    }
    if (h.impreso) Contar(mejor);
    if (mejor) h.valor = LeerNumero(de.substr(mejor->inicio, mejor->fin - mejor->inicio));
    return h;
  }

  const Recetario& recetas_;
  TextosProblema borrador_, mostrado_;
  std::unordered_map<ClaveEntidad, std::optional<ClaveEntidad>> entidades_;
  CalidadLectura cuenta_;
  NombresDeAsuntos nombres_;
};

// What a key made from printed texts is named by in a line of text: the
// text it was made from; a reaction's terms around an arrow; a subject's
// entity. Empty where the texts cannot be shown in a line (a drawing) or
// the key was made from none.
std::string NombreDeReceta(const Recetario& recetas, uint64_t clave, int profundidad = 0) {
  const Receta* r = recetas.DeClave(clave);
  if (r == nullptr || profundidad > 4) return {};
  switch (r->clase) {
    case Receta::Clase::kAsunto:
      return NombreDeReceta(recetas, r->entidad, profundidad + 1);
    case Receta::Clase::kTexto: {
      if (r->textos.empty()) return {};
      if (r->f != nullptr) return TextoLegible(r->textos[0]);
      // A generator's own text (EntidadNombrada), its formulas written
      // plainly ("HTe[-]" as "HTe-"), a description with its article ("the
      // acid-base pair HTe-/Te2-").
      std::string propio;
      for (char c : r->textos[0])
        if (c != '[' && c != ']') propio += c;
      propio = TextoLegible(propio);
      if (!propio.empty() && propio[0] >= 'a' && propio[0] <= 'z') propio = "the " + propio;
      return propio;
    }
    case Receta::Clase::kListas:
      return NombreDeTextos(r->textos, r->fs != nullptr ? " / " : " + ");
    case Receta::Clase::kCompuesta: {
      std::string nombre;
      for (ClaveEntidad parte : r->partes) {
        const std::string legible = NombreDeReceta(recetas, parte, profundidad + 1);
        if (legible.empty()) return {};
        nombre += (nombre.empty() ? "" : " / ") + legible;
      }
      return nombre;
    }
    default:
      return {};
  }
}

// The subjects of `de` added to `a`.
void Sumar(const AsuntosProblema& de, AsuntosProblema& a) {
  for (ClaveAsunto k : de.Pedidos) a.Pedir(k);
  for (ClaveAsunto k : de.Dados) a.Dar(k);
  for (ClaveEntidad k : de.Tratados) a.TratarDe(k);
  for (ClaveEntidad k : de.Variados) a.Variar(k);
}

}  // namespace

AsuntosProblema AsuntosMostrados(const AsuntosProblema& borrador, const Recetario& recetas,
                                 const TextosProblema& textosBorrador,
                                 const TextosProblema& mostrados, CalidadLectura* lectura,
                                 std::vector<LecturaDeTexto>* lecturasHechas,
                                 NombresDeAsuntos* nombres) {
  // The keys made here note their recipes apart, whatever the caller keeps:
  // each made again from what the shown problem prints.
  const Recetario aparte;
  Lector lector(recetas, textosBorrador, mostrados);
  AsuntosProblema a;
  // Subjects read off a printed text: the same reading of the text shown
  // in its place. Two readings of one text (a quantity given in one item
  // and answered in another) take two places of it, each reader where it
  // reads its other texts.
  const std::vector<LecturaDeTexto>& lecturas = recetas.Lecturas();
  AsuntosProblema leidos;
  std::vector<std::vector<Lector::Ocurrencia>> donde(lecturas.size());
  std::unordered_map<LectorAsuntos, int> enSolucion;
  for (size_t i = 0; i < lecturas.size(); ++i) {
    donde[i] = lector.Ocurrencias(lecturas[i].texto);
    // A text read before its articles were set ("A 8.00 mL sample",
    // printed "An 8.00 mL sample") is sought as printed.
    if (donde[i].empty()) {
      std::string impreso = lecturas[i].texto;
      ArticulosIngleses(impreso);
      if (impreso != lecturas[i].texto) donde[i] = lector.Ocurrencias(impreso);
    }
    if (donde[i].size() == 1) enSolucion[lecturas[i].lector] += donde[i][0].enSolucion ? 1 : -1;
    Sumar(lecturas[i].asuntos, leidos);
  }
  struct Eleccion {
    size_t lectura, ocurrencia;
    bool suya;    // in the text where its reader reads
    bool suelta;  // not a piece of a longer text read ("95 cg" of "34 kg  +  95 cg")
    int acuerdo;
  };
  // Whether the text of reading i at `o` stands inside a longer text of
  // another reading printed there: that place is the other one's, and a
  // reading printed more than once is read where it stands whole.
  auto dentroDeOtra = [&](size_t i, const Lector::Ocurrencia& o) {
    const size_t fin = o.inicio + lecturas[i].texto.size();
    for (size_t k = 0; k < lecturas.size(); ++k) {
      if (lecturas[k].texto.size() <= lecturas[i].texto.size()) continue;
      for (const Lector::Ocurrencia& x : donde[k])
        if (x.enSolucion == o.enSolucion && x.inicio <= o.inicio &&
            fin <= x.inicio + lecturas[k].texto.size())
          return true;
    }
    return false;
  };
  std::vector<Eleccion> elecciones;
  for (size_t i = 0; i < lecturas.size(); ++i) {
    const int lado = enSolucion[lecturas[i].lector];
    for (size_t j = 0; j < donde[i].size(); ++j) {
      const Lector::Ocurrencia& o = donde[i][j];
      if (!o.tramo) continue;
      elecciones.push_back({i, j, lado == 0 || (lado > 0) == o.enSolucion,
                            donde[i].size() == 1 || !dentroDeOtra(i, o), o.tramo->acuerdo});
    }
  }
  std::stable_sort(elecciones.begin(), elecciones.end(), [](const Eleccion& x, const Eleccion& y) {
    if (x.suya != y.suya) return x.suya;
    if (x.suelta != y.suelta) return x.suelta;
    return x.acuerdo > y.acuerdo;
  });
  std::vector<int> elegida(lecturas.size(), -1);
  std::vector<std::pair<bool, size_t>> tomadas;
  for (const Eleccion& e : elecciones) {
    const Lector::Ocurrencia& o = donde[e.lectura][e.ocurrencia];
    const std::pair<bool, size_t> lugar{o.enSolucion, o.inicio};
    if (elegida[e.lectura] >= 0 || std::find(tomadas.begin(), tomadas.end(), lugar) != tomadas.end())
      continue;
    elegida[e.lectura] = static_cast<int>(e.ocurrencia);
    tomadas.push_back(lugar);
  }
  for (size_t i = 0; i < lecturas.size(); ++i) {
    const LecturaDeTexto& l = lecturas[i];
    if (donde[i].empty()) {
      l.lector(l.texto, a);  // not printed: as it stands
    } else if (elegida[i] < 0) {
      lector.Contar(std::nullopt);
    } else {
      const Lector::Ocurrencia& o = donde[i][static_cast<size_t>(elegida[i])];
      lector.Contar(o.tramo);
      if (lecturasHechas == nullptr) {
        l.lector(lector.TextoDe(o), a);
      } else {
        LecturaDeTexto hecha{l.lector, lector.TextoDe(o), {}};
        l.lector(hecha.texto, hecha.asuntos);
        Sumar(hecha.asuntos, a);
        lecturasHechas->push_back(std::move(hecha));
      }
    }
  }
  auto leido = [](const std::vector<uint64_t>& v, uint64_t x) {
    return std::find(v.begin(), v.end(), x) != v.end();
  };
  for (ClaveAsunto x : borrador.Pedidos) {
    if (leido(leidos.Pedidos, x)) continue;
    for (ClaveAsunto y : lector.Asuntos(x)) a.Pedir(y);
  }
  for (ClaveAsunto x : borrador.Dados) {
    if (leido(leidos.Dados, x)) continue;
    for (ClaveAsunto y : lector.Asuntos(x)) a.Dar(y);
  }
  for (ClaveEntidad x : borrador.Variados) {
    if (leido(leidos.Variados, x)) continue;
    if (const std::optional<ClaveEntidad> y = lector.Entidad(x)) a.Variar(*y);
    for (ClaveEntidad y : lector.OtrasEntidades(x)) a.Variar(y);
  }
  for (ClaveEntidad x : borrador.Tratados) {
    if (leido(leidos.Tratados, x)) continue;
    if (const std::optional<ClaveEntidad> y = lector.Entidad(x)) a.TratarDe(*y);
    for (ClaveEntidad y : lector.OtrasEntidades(x)) a.TratarDe(y);
  }
  if (lectura) *lectura = lector.Cuenta();
  if (nombres) {
    // Keys a reader made from a printed text are named by their recipes.
    for (const std::vector<uint64_t>* v : {&a.Pedidos, &a.Dados, &a.Tratados, &a.Variados})
      for (uint64_t k : *v) {
        std::string n = lector.NombreDe(k);
        if (n.empty()) n = NombreDeReceta(aparte, k);
        if (!n.empty()) nombres->insert_or_assign(k, std::move(n));
      }
  }
  return a;
}

AsuntosProblema AsuntosDeLoMostrado(const TextosProblema& mostrados, const GenerarBorrador& generar,
                                    NombresDeAsuntos* nombres) {
  // The scratch problem of the stored problem's own code, where it reads
  // like it: nearly all its wording found, every piece it was made from
  // found again. Else the one of the first few variants (which take the
  // type's other forms) whose wording the stored problem holds most of.
  const std::vector<uint64_t> piezas = PiezasDe(mostrados);
  AsuntosProblema mejor;
  std::tuple<bool, double, double> puntosMejor{false, -1, -1};
  std::string enunciado, solucion;
  AsuntosProblema asuntos;
  // What each scratch problem read off printed texts, and how it scored.
  struct Lecturas {
    std::tuple<bool, double, double> puntos;
    std::vector<LecturaDeTexto> hechas;
  };
  std::vector<Lecturas> lecturas;
  size_t elegido = 0;
  NombresDeAsuntos nombresMejor;
  const std::string seguido = TextoSeguido(mostrados);
  for (int intento = 0; intento < kBorradoresPorProblema; ++intento) {
    Recetario recetas;
    recetas.SeguirRedaccion(seguido);
    generar(intento, enunciado, solucion, asuntos);
    const TextosProblema borrador{enunciado, solucion};
    CalidadLectura calidad;
    std::vector<LecturaDeTexto> hechas;
    NombresDeAsuntos suyos;
    AsuntosProblema leidos = AsuntosMostrados(asuntos, recetas, borrador, mostrados, &calidad,
                                              &hechas, nombres ? &suyos : nullptr);
    const double redaccion = RedaccionHallada(recetas, mostrados);
    if (intento == 0 && calidad.perdidos == 0 && redaccion >= kRedaccionDeLaMismaForma) {
      if (nombres) *nombres = std::move(suyos);
      return leidos;
    }
    const double acuerdo = calidad.lugares > 0
                               ? static_cast<double>(calidad.acuerdoLugares) /
                                     (static_cast<double>(calidad.lugares) * 2 * kAlcance)
                               : 0;
    const std::tuple<bool, double, double> puntos{calidad.perdidos == 0, redaccion,
                                                  Parecido(piezas, PiezasDe(borrador)) + acuerdo};
    if (puntos > puntosMejor) {
      mejor = std::move(leidos);
      puntosMejor = puntos;
      elegido = lecturas.size();
      nombresMejor = std::move(suyos);
    }
    lecturas.push_back({puntos, std::move(hechas)});
  }
  // None is of its form: a line the one taken does not print at all (the
  // atomic masses, which only some forms give) is read where the best of
  // the others that print it finds it.
  std::vector<size_t> orden(lecturas.size());
  std::iota(orden.begin(), orden.end(), size_t{0});
  std::stable_sort(orden.begin(), orden.end(),
                   [&lecturas](size_t x, size_t y) { return lecturas[x].puntos > lecturas[y].puntos; });
  std::vector<LectorAsuntos> leidosYa;
  for (const LecturaDeTexto& l : lecturas[elegido].hechas) leidosYa.push_back(l.lector);
  for (size_t i : orden) {
    if (i == elegido) continue;
    std::vector<LectorAsuntos> nuevos;
    for (const LecturaDeTexto& l : lecturas[i].hechas) {
      if (std::find(leidosYa.begin(), leidosYa.end(), l.lector) != leidosYa.end()) continue;
      Sumar(l.asuntos, mejor);
      nuevos.push_back(l.lector);
    }
    leidosYa.insert(leidosYa.end(), nuevos.begin(), nuevos.end());
  }
  if (nombres) *nombres = std::move(nombresMejor);
  return mejor;
}
