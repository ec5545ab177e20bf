#include "core/collection/sheet_repeats.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A sheet reads every problem it makes, redraws included, so the reading
// has to cost little next to generating the problem: each text is read in
// one pass where it can be, into buffers that live as long as the thread
// (no string is made for an item, a substance or a number), and hashed as
// it is read.

namespace {

// Each kind of hash starts from its own value, so that a list item and a
// data set never meet by chance.
enum Clase : uint64_t {
  kItem = 0x1000,      // a list item, asked or answered, or one side of a conversion
  kEcuacion = 0x2000,  // a reaction by its substances
  kSistema = 0x3000,   // the reactions of a problem that gives several as data
  kDatos = 0x4000,     // a statement word for word, numbers included
  kCasi = 0x5000,      // a statement with all but one of its numbers
  kNumeros = 0x6000,   // the numbers of a statement, in any order
  kRespuesta = 0x7000, // a numeric problem's whole answer
  kFila = 0x8000,      // a row of an answer table
};

constexpr uint64_t kFnvBase = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrimo = 0x100000001b3ULL;

inline uint64_t Paso(uint64_t h, unsigned char c) { return (h ^ c) * kFnvPrimo; }

inline uint64_t Mezclar(uint64_t h, const char* s, size_t n) {
  size_t k = 0;
  for (; k + 4 <= n; k += 4) {
    h = Paso(h, static_cast<unsigned char>(s[k]));
    h = Paso(h, static_cast<unsigned char>(s[k + 1]));
    h = Paso(h, static_cast<unsigned char>(s[k + 2]));
    h = Paso(h, static_cast<unsigned char>(s[k + 3]));
  }
  for (; k < n; ++k) h = Paso(h, static_cast<unsigned char>(s[k]));
  return h;
}

inline uint64_t Mezclar(uint64_t h, std::string_view s) { return Mezclar(h, s.data(), s.size()); }

inline uint64_t Mezclar(uint64_t h, uint64_t v) {
  for (int i = 0; i < 8; ++i) h = Paso(h, static_cast<unsigned char>(v >> (8 * i)));
  return h;
}

inline uint64_t Hash(Clase clase, std::string_view s) {
  return Mezclar(Mezclar(kFnvBase, static_cast<uint64_t>(clase)), s);
}

bool Empieza(std::string_view t, size_t i, std::string_view prefijo) {
  return t.compare(i, prefijo.size(), prefijo) == 0;
}

constexpr bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool EsDigito(char c) { return c >= '0' && c <= '9'; }
constexpr bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Sixteen characters at a time, as a bit for each (the first in the
// lowest bit): the texts of a sheet are read whole, and most of their
// characters need no closer look.
constexpr size_t kBloque = 16;

// Where in p[0, 16) the characters a and b stand one after the other
// (reads p[16] too).
inline unsigned MascaraPar(const char* p, char a, char b) {
#if defined(__SSE2__)
  const __m128i uno = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i otro = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
  return static_cast<unsigned>(_mm_movemask_epi8(
      _mm_and_si128(_mm_cmpeq_epi8(uno, _mm_set1_epi8(a)), _mm_cmpeq_epi8(otro, _mm_set1_epi8(b)))));
#else
  unsigned m = 0;
  for (size_t k = 0; k < kBloque; ++k) m |= static_cast<unsigned>(p[k] == a && p[k + 1] == b) << k;
  return m;
#endif
}

// Where in p[0, 16) stands an '&' or one of "-./0123456789": the places
// where a layout code or a number may start ('.' and '/' only cost a
// closer look).
inline unsigned MascaraDatos(const char* p) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  // Signed bytes: the characters from 0x80 up fall below ','.
  const __m128i rango = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(',')),
                                      _mm_cmplt_epi8(v, _mm_set1_epi8(':')));
  return static_cast<unsigned>(
      _mm_movemask_epi8(_mm_or_si128(rango, _mm_cmpeq_epi8(v, _mm_set1_epi8('&')))));
#else
  unsigned m = 0;
  for (size_t k = 0; k < kBloque; ++k)
    m |= static_cast<unsigned>(p[k] == '&' || (p[k] >= '-' && p[k] <= '9')) << k;
  return m;
#endif
}

// The first place from `desde` on where the characters a and b stand one
// after the other, or npos.
size_t BuscarPar(std::string_view t, size_t desde, char a, char b) {
  const char* s = t.data();
  const size_t n = t.size();
  size_t i = desde;
  for (; i + kBloque + 1 <= n; i += kBloque) {
    if (const unsigned m = MascaraPar(s + i, a, b)) return i + static_cast<size_t>(std::countr_zero(m));
  }
  for (; i + 1 < n; ++i) {
    if (s[i] == a && s[i + 1] == b) return i;
  }
  return std::string_view::npos;
}

// t.find(aguja, desde), for a needle of two characters or more, sixteen
// places at a time.
size_t Buscar(std::string_view t, std::string_view aguja, size_t desde = 0) {
  const size_t n = t.size(), largo = aguja.size();
  for (size_t i = BuscarPar(t, desde, aguja[0], aguja[1]); i != std::string_view::npos;
       i = BuscarPar(t, i + 1, aguja[0], aguja[1])) {
    if (i + largo > n) break;
    if (std::memcmp(t.data() + i + 2, aguja.data() + 2, largo - 2) == 0) return i;
  }
  return std::string_view::npos;
}

// A layout code "&SP=10:", "&FS=11:" or "&FC=NEGRO:" that starts at i: its
// length, or 0. Structure codes ("&EC=SDSSDS:") are content and stay.
inline size_t CodigoDeFormato(std::string_view t, size_t i) {
  if (i + 4 > t.size() || t[i] != '&' || t[i + 3] != '=') return 0;
  const char a = t[i + 1], b = t[i + 2];
  if (!((a == 'S' && b == 'P') || (a == 'F' && (b == 'S' || b == 'C')))) return 0;
  const void* dos = std::memchr(t.data() + i, ':', t.size() - i);
  if (dos == nullptr) return t.size() - i;
  return static_cast<size_t>(static_cast<const char*>(dos) - t.data()) - i + 1;
}

// How the normal form reads a character: kept (in lower case), dropped as a
// blank, or looked at with what follows it.
enum Lectura : unsigned char { kSeQueda, kBlanco, kAmpersand, kSubrayado };

struct TablaNormal {
  std::array<unsigned char, 256> lectura{};
  std::array<char, 256> minuscula{};
};

constexpr TablaNormal kTablaNormal = [] {
  TablaNormal t;
  for (int c = 0; c < 256; ++c) {
    const char x = static_cast<char>(c);
    t.lectura[static_cast<size_t>(c)] = EsBlanco(x) ? kBlanco : x == '&' ? kAmpersand : x == '_' ? kSubrayado : kSeQueda;
    t.minuscula[static_cast<size_t>(c)] = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
  }
  return t;
}();

// The text as it reads, for comparing items: layout codes, style switches
// and blanks gone, the markup's hyphen, decimal sign and double bond read
// as characters, letters in lower case, closing punctuation dropped. Two
// items that print alike compare alike. Written to `out`, which has room
// for the whole text (the normal form is never longer); returns its length.
size_t Normalizar(std::string_view t, char* out, bool sinLetrasDeItem = false) {
  const char* s = t.data();
  const size_t n = t.size();
  char* o = out;
  for (size_t i = 0; i < n;) {
    const auto c = static_cast<unsigned char>(s[i]);
    switch (kTablaNormal.lectura[c]) {
      case kSeQueda:
        *o++ = kTablaNormal.minuscula[c];
        ++i;
        continue;
      case kBlanco:
        ++i;
        continue;
      case kSubrayado:
        if (i + 1 < n && s[i + 1] == ' ') {
          i += 2;  // a narrow blank
        } else {
          *o++ = '_';
          ++i;
        }
        continue;
      default:
        break;
    }
    // '&': what the code that it starts stands for.
    const size_t resto = n - i;
    const char d = resto > 1 ? s[i + 1] : '\0';
    const char e = resto > 2 ? s[i + 2] : '\0';
    switch (d) {
      case '+':
        if (sinLetrasDeItem && resto >= 8 && e == 'B' && s[i + 3] >= 'a' && s[i + 3] <= 'z' &&
            s[i + 4] == ')' && s[i + 5] == '&' && s[i + 6] == '-' && s[i + 7] == 'B') {
          i += 8;  // an item letter
          continue;
        }
        [[fallthrough]];
      case '-':
        if (EsLetra(e)) {
          i += 3;  // bold, italics, underline on or off
          continue;
        }
        break;
      case 'S':
      case 'F':
        if (const size_t largo = CodigoDeFormato(t, i)) {
          i += largo;
          continue;
        }
        break;
      case 'h':
        if (e == 'y') {
          *o++ = '-';
          i += 3;
          continue;
        }
        break;
      case 'L':
        if (e == 'F') {
          i += 3;  // a line break
          continue;
        }
        break;
      case '.':
      case '=':
      case '#':
      case ',':
        *o++ = d;
        i += 2;
        continue;
      case ' ':
      case '\t':
      case '\r':
      case '\n':
        i += 1;  // "& " keeps a number and its unit together
        continue;
      default:
        break;
    }
    *o++ = '&';
    ++i;
  }
  while (o > out && (o[-1] == '.' || o[-1] == ',' || o[-1] == ';' || o[-1] == ':')) --o;
  return static_cast<size_t>(o - out);
}

// The normal form of a text, in `buffer`.
std::string_view NormalEn(std::string_view t, std::string& buffer, bool sinLetrasDeItem = false) {
  if (buffer.size() < t.size()) buffer.resize(std::max(t.size(), 2 * buffer.size()));
  return {buffer.data(), Normalizar(t, buffer.data(), sinLetrasDeItem)};
}

std::string Normal(std::string_view t) {
  std::string out(t.size(), '\0');
  out.resize(Normalizar(t, out.data()));
  return out;
}

// ---- Lettered items ------------------------------------------------------------

// A bold item letter "&+Ba)&-B": where it starts, where its text begins
// and its letter.
struct Marca {
  size_t inicio;
  size_t texto;
  char letra;
};

void Marcas(std::string_view t, std::vector<Marca>& marcas) {
  marcas.clear();
  for (size_t i = Buscar(t, "&+B"); i != std::string_view::npos; i = Buscar(t, "&+B", i + 1)) {
    if (i + 8 <= t.size() && t[i + 3] >= 'a' && t[i + 3] <= 'z' && t[i + 4] == ')' &&
        Empieza(t, i + 5, "&-B"))
      marcas.push_back({i, i + 8, t[i + 3]});
  }
}

// The text of each item: from its letter to the next letter or the end of
// the line.
struct Item {
  char letra;
  std::string_view texto;
};

void Items(std::string_view t, std::vector<Item>& items) {
  thread_local std::vector<Marca> marcas;
  Marcas(t, marcas);
  items.clear();
  for (size_t k = 0; k < marcas.size(); ++k) {
    size_t fin = std::min(Buscar(t, "&LF", marcas[k].texto), t.size());
    if (k + 1 < marcas.size()) fin = std::min(fin, marcas[k + 1].inicio);
    items.push_back({marcas[k].letra, t.substr(marcas[k].texto, fin - marcas[k].texto)});
  }
}

// The two sides of a conversion or an equality item ("0 °C = .... °F",
// "0 °C = 32 °F"): those that hold a number, normalised. Nothing for an
// item with no equals sign or with several ("n = 2, l = 1, ...").
std::vector<std::string> Lados(std::string_view t) {
  // Both " = " and "& =& " hold " =": most items have neither.
  if (t.find(" =") == std::string_view::npos) return {};
  std::string plano(t);
  for (size_t p; (p = plano.find("& =& ")) != std::string::npos;) plano.replace(p, 5, " = ");
  const size_t p = plano.find(" = ");
  if (p == std::string::npos || plano.find(" = ", p + 3) != std::string::npos) return {};
  std::vector<std::string> lados;
  const std::string_view vista(plano);
  for (std::string lado : {Normal(vista.substr(0, p)), Normal(vista.substr(p + 3))}) {
    if (std::any_of(lado.begin(), lado.end(), EsDigito)) lados.push_back(std::move(lado));
  }
  return lados;
}

// ---- Equations -------------------------------------------------------------------

struct Flecha {
  size_t inicio;
  size_t fin;
};

// The reaction arrows of a text, the arrow with texts above and below it
// included, in the order they stand.
void Flechas(std::string_view t, std::vector<Flecha>& flechas) {
  flechas.clear();
  const char* s = t.data();
  const size_t n = t.size();
  // One reading for the arrows "&a..." and for the first "#ATX(".
  size_t primeraTexto = std::string_view::npos;
  auto mirar = [&](size_t i) {
    if (s[i] == '&') {
      for (std::string_view f : {"&alrs", "&alrd", "&ars", "&ard"}) {
        if (Empieza(t, i, f) && !(i + f.size() < n && EsLetra(s[i + f.size()]))) {
          flechas.push_back({i, i + f.size()});
          break;
        }
      }
    } else if (primeraTexto == std::string_view::npos && Empieza(t, i, "#ATX(")) {
      primeraTexto = i;
    }
  };
  size_t i = 0;
  for (; i + kBloque + 1 <= n; i += kBloque) {
    for (unsigned m = MascaraPar(s + i, '&', 'a') | MascaraPar(s + i, '#', 'A'); m != 0; m &= m - 1)
      mirar(i + static_cast<size_t>(std::countr_zero(m)));
  }
  for (; i + 1 < n; ++i) {
    if ((s[i] == '&' && s[i + 1] == 'a') || (s[i] == '#' && s[i + 1] == 'A')) mirar(i);
  }
  if (primeraTexto == std::string_view::npos) return;
  // An arrow with texts above and below it, up to its closing code.
  for (size_t a = primeraTexto; a != std::string_view::npos; a = Buscar(t, "#ATX(", a + 5)) {
    const size_t cierre = Buscar(t, "#ATX)", a);
    if (cierre == std::string_view::npos) break;
    flechas.push_back({a, cierre + 5});
    a = cierre;
  }
  std::sort(flechas.begin(), flechas.end(),
            [](const Flecha& a, const Flecha& b) { return a.inicio < b.inicio; });
}

// Where the line around an arrow that starts at `hasta` begins: after a
// line break, a layout code or an item letter, whichever is last. Read
// backwards from the arrow until nothing further back can move it.
size_t InicioDeTramo(std::string_view t, size_t hasta) {
  constexpr size_t npos = std::string_view::npos;
  const char* s = t.data();
  size_t salto = npos, letra = npos, codigo = npos;  // the last "&LF", ")&-B" and "&SP="
  size_t dos = npos;        // the first ':' after the place read
  size_t finCodigo = npos;  // the first ':' after the last "&SP="
  for (size_t j = hasta; j-- > 0;) {
    const char c = s[j];
    if (c == ':') {
      dos = j;
    } else if (c == '&') {
      if (salto == npos && j + 3 <= hasta && s[j + 1] == 'L' && s[j + 2] == 'F') {
        salto = j;
      } else if (codigo == npos && j + 4 <= hasta && s[j + 1] == 'S' && s[j + 2] == 'P' &&
                 s[j + 3] == '=') {
        codigo = j;
        finCodigo = dos;
      }
    } else if (c == ')' && letra == npos && j + 4 <= hasta && s[j + 1] == '&' && s[j + 2] == '-' &&
               s[j + 3] == 'B') {
      letra = j;
    }
    // Once the last layout code is known, a break or a letter further back
    // than one already found ends before it.
    if (codigo != npos && (salto != npos || letra != npos)) break;
  }
  size_t inicio = 0;
  if (salto != npos) inicio = std::max(inicio, salto + 3);
  if (finCodigo != npos) inicio = std::max(inicio, finCodigo + 1);
  if (letra != npos) inicio = std::max(inicio, letra + 4);
  return inicio;
}

// Where the line after an arrow ends: at a line break, a layout code or an
// item letter.
size_t FinDeTramo(std::string_view t, size_t desde) {
  const char* s = t.data();
  const size_t n = t.size();
  for (size_t j = desde; j < n;) {
    const void* a = std::memchr(s + j, '&', n - j);
    if (a == nullptr) break;
    j = static_cast<size_t>(static_cast<const char*>(a) - s);
    if (j + 3 <= n && ((s[j + 1] == 'L' && s[j + 2] == 'F') || (s[j + 1] == '+' && s[j + 2] == 'B')))
      return j;
    if (j + 4 <= n && s[j + 1] == 'S' && s[j + 2] == 'P' && s[j + 3] == '=') return j;
    ++j;
  }
  return n;
}

std::string_view Recortar(std::string_view s) {
  while (!s.empty() && EsBlanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && EsBlanco(s.back())) s.remove_suffix(1);
  return s;
}

// One substance of an equation as it is named there: without its
// coefficient and its state. Empty for a blank to fill in ("......") and
// for a letter that stands for any substance ("A", "B"). Its normal form
// is written to `out`, with room for the term; `escrito` gets how much of
// it was used.
std::string_view Sustancia(std::string_view termino, char* out, size_t& escrito, bool& electron) {
  escrito = Normalizar(Recortar(termino), out);
  std::string_view s(out, escrito);
  // The state in brackets: "(g)", "(aq)" and their subscript forms.
  if (s.ends_with(')')) {
    for (std::string_view estado : {"_(_g_)", "_(_l_)", "_(_s_)", "_(_a_q_)", "(_g_)", "(_l_)",
                                    "(_s_)", "(_a_q_)", "(g)", "(l)", "(s)", "(aq)"}) {
      if (s.ends_with(estado)) {
        s.remove_suffix(estado.size());
        break;
      }
    }
  }
  size_t k = 0;
  while (k < s.size() && (EsDigito(s[k]) || s[k] == '/' || s[k] == '.')) ++k;
  if (k < s.size()) s.remove_prefix(k);
  if (s.starts_with("e^-") || s == "e-") electron = true;
  if (s.size() <= 1 || std::none_of(s.begin(), s.end(), EsLetra)) return {};
  return s;
}

// The sides of equations read so far in the problem being read. A list
// reads each of its reactions twice, in its item and in the whole text, and
// the side is then the same piece of the same text.
struct LadoLeido {
  const char* inicio;
  size_t largo;
  bool izquierda;
  bool sustancias;
  bool electron;
  uint64_t hash;
};
constexpr size_t kLadosRecordados = 32;
thread_local std::array<LadoLeido, kLadosRecordados> ladosLeidos;
thread_local size_t numLadosLeidos = 0;

bool HashLadoNuevo(std::string_view lado, bool izquierda, bool& electron, uint64_t& hash);

// One side of an equation as the hash of its substances, sorted and each
// once, whatever their coefficients; false when it names none.
bool HashLado(std::string_view lado, bool izquierda, bool& electron, uint64_t& hash) {
  for (size_t k = 0; k < numLadosLeidos; ++k) {
    const LadoLeido& l = ladosLeidos[k];
    if (l.inicio == lado.data() && l.largo == lado.size() && l.izquierda == izquierda) {
      electron = electron || l.electron;
      hash = l.hash;
      return l.sustancias;
    }
  }
  bool suyo = false;
  const bool sustancias = HashLadoNuevo(lado, izquierda, suyo, hash);
  electron = electron || suyo;
  if (numLadosLeidos < kLadosRecordados)
    ladosLeidos[numLadosLeidos++] = {lado.data(), lado.size(), izquierda, sustancias, suyo, hash};
  return sustancias;
}

bool HashLadoNuevo(std::string_view lado, bool izquierda, bool& electron, uint64_t& hash) {
  thread_local std::string plano, nombres;
  thread_local std::vector<std::string_view> terminos, sustancias;
  // Narrow blanks out: "2_ H_2O" is "2H_2O".
  if (plano.size() < lado.size()) plano.resize(std::max(lado.size(), 2 * plano.size()));
  size_t largo = 0;
  for (size_t i = 0; i < lado.size(); ++i) {
    if (lado[i] == '_' && i + 1 < lado.size() && lado[i + 1] == ' ') {
      ++i;
      continue;
    }
    plano[largo++] = lado[i];
  }
  terminos.clear();
  std::string_view resto(plano.data(), largo);
  for (size_t p; (p = Buscar(resto, " + ")) != std::string_view::npos;) {
    terminos.push_back(resto.substr(0, p));
    resto.remove_prefix(p + 3);
  }
  terminos.push_back(resto);
  if (izquierda) {
    // The first substance may follow the words that bring it in ("the
    // reaction 2A + B"). A last word with no capital is no formula but the
    // end of a name of several words ("hexanoic acid + oxygen"), kept whole.
    std::string_view& primero = terminos.front();
    primero = Recortar(primero);
    if (const size_t p = primero.rfind(' '); p != std::string_view::npos) {
      const std::string_view ultima = primero.substr(p + 1);
      const auto deFormula = [](char c) { return (c >= 'A' && c <= 'Z') || c == '^'; };
      if (std::any_of(ultima.begin(), ultima.end(), deFormula)) primero.remove_prefix(p + 1);
    }
  } else {
    // The last one ends where a blank or a comma parts it from what follows
    // ("H_2O    (equation not balanced)", "2NH_3, with ...").
    std::string_view& ultimo = terminos.back();
    ultimo = Recortar(ultimo);
    for (std::string_view corte : {" ", ", "}) {
      if (const size_t p = ultimo.find(corte); p != std::string_view::npos) ultimo = ultimo.substr(0, p);
    }
  }
  // The terms are parts of the side, so their normal forms fit in as much.
  if (nombres.size() < largo) nombres.resize(std::max(largo, 2 * nombres.size()));
  char* libre = nombres.data();
  sustancias.clear();
  for (std::string_view termino : terminos) {
    size_t escrito = 0;
    const std::string_view s = Sustancia(termino, libre, escrito, electron);
    libre += escrito;
    if (!s.empty()) sustancias.push_back(s);
  }
  std::sort(sustancias.begin(), sustancias.end());
  sustancias.erase(std::unique(sustancias.begin(), sustancias.end()), sustancias.end());
  hash = kFnvBase;
  for (std::string_view s : sustancias) hash = Paso(Mezclar(hash, s), '+');
  return !sustancias.empty();
}

// The reactions of a text, each as one hash of its two sets of
// substances, whichever way it is written, added to `hashes` (which the
// caller sorts and keeps each once). Half-equations (with electrons) and
// reactions of letters are left out: they are the pieces of a cell or of a
// rate problem, not what it is about.
void Ecuaciones(std::string_view t, std::vector<uint64_t>& hashes) {
  thread_local std::vector<Flecha> flechas;
  Flechas(t, flechas);
  for (const Flecha& f : flechas) {
    const size_t inicio = InicioDeTramo(t, f.inicio);
    const size_t fin = FinDeTramo(t, f.fin);
    bool electron = false;
    uint64_t a = 0, b = 0;
    // A side with no substance (letters that stand for any) makes no reaction.
    if (!HashLado(t.substr(inicio, f.inicio - inicio), true, electron, a) ||
        !HashLado(t.substr(f.fin, fin - f.fin), false, electron, b) || electron)
      continue;
    hashes.push_back(Mezclar(Mezclar(Mezclar(kFnvBase, static_cast<uint64_t>(kEcuacion)), std::min(a, b)),
                             std::max(a, b)));
  }
}

void OrdenarSinRepetir(std::vector<uint64_t>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

// ---- Data ------------------------------------------------------------------------

// One number of a statement as printed, hashed on its own; a set of them
// hashes as the sum of their mixes, so that one can be taken out.
uint64_t Mezcla(uint64_t h) {
  return MezclaBits(h);
}

// The statement's words with every number taken out, hashed, and the hash
// of each number as printed. A number counts where it stands on its own:
// not inside a formula ("H_2O", "Ca^2^+") or a layout code.
// The characters that may start a layout code, a number or a negative
// number.
constexpr std::array<bool, 256> kAbreDatos = [] {
  std::array<bool, 256> t{};
  for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = c == '&' || c == '-' || EsDigito(static_cast<char>(c));
  return t;
}();

uint64_t LeerDatos(std::string_view t, std::vector<uint64_t>& numeros) {
  uint64_t esqueleto = kFnvBase;
  const char* s = t.data();
  const size_t n = t.size();
  for (size_t i = 0; i < n;) {
    // The words up to the next place where a code or a number may start.
    size_t j = i;
    for (;;) {
      if (j + kBloque > n) {
        while (j < n && !kAbreDatos[static_cast<unsigned char>(s[j])]) ++j;
        break;
      }
      if (const unsigned m = MascaraDatos(s + j)) {
        j += static_cast<size_t>(std::countr_zero(m));
        break;
      }
      j += kBloque;
    }
    esqueleto = Mezclar(esqueleto, s + i, j - i);
    i = j;
    if (i == n) break;
    const char c = s[i];
    if (c == '&') {
      if (const size_t largo = CodigoDeFormato(t, i)) {
        i += largo;
        continue;
      }
    } else if (EsDigito(c) || (c == '-' && i + 1 < n && EsDigito(s[i + 1]))) {
      const char previo = i > 0 ? s[i - 1] : ' ';
      const bool suelto = !EsLetra(previo) && !EsDigito(previo) && previo != '_' && previo != '^' &&
                          previo != '.' && previo != '#';
      if (suelto) {
        uint64_t numero = kFnvBase;
        auto tomar = [&] { numero = Paso(numero, static_cast<unsigned char>(s[i++])); };
        auto digitos = [&] {
          while (i < n && EsDigito(s[i])) tomar();
        };
        if (c == '-') tomar();
        digitos();
        while (i + 2 < n) {
          const char a = s[i], b = s[i + 1], d = s[i + 2];
          if (a == '&' && b == '.' && EsDigito(d)) {
            tomar();
            tomar();
            digitos();
          } else if (a == '_' && b == ' ' && EsDigito(d)) {
            i += 2;  // digits grouped in threes
            digitos();
          } else if (a == '&' && b == 'E' &&
                     (EsDigito(d) || ((d == '-' || d == '+') && i + 3 < n && EsDigito(s[i + 3])))) {
            tomar();
            tomar();
            if (s[i] == '-' || s[i] == '+') tomar();
            digitos();
          } else {
            break;
          }
        }
        numeros.push_back(Mezcla(numero));
        esqueleto = Paso(esqueleto, '#');
        continue;
      }
    }
    esqueleto = Paso(esqueleto, static_cast<unsigned char>(c));
    ++i;
  }
  return esqueleto;
}

// A statement from four numbers on whose numbers all but one are those of
// another statement of the same words is that problem again.
constexpr size_t kNumerosParaCasi = 4;
// Three numbers, the same in any order, are the same data.
constexpr size_t kNumerosParaConjunto = 3;
// A whole answer shorter than this may come out alike by chance.
constexpr size_t kLargoRespuesta = 12;

void HuellaNumerica(std::string_view enunciado, std::string_view solucion, HuellaProblema& h) {
  thread_local std::vector<uint64_t> numeros;
  numeros.clear();
  const uint64_t esqueleto = LeerDatos(enunciado, numeros);
  uint64_t enOrden = Mezclar(Mezclar(kFnvBase, static_cast<uint64_t>(kDatos)), esqueleto);
  uint64_t suma = 0;
  for (uint64_t x : numeros) {
    enOrden = Mezclar(enOrden, x);
    suma += x;
  }
  h.Pide.push_back(enOrden);
  if (numeros.size() >= kNumerosParaConjunto)
    h.Pide.push_back(Mezclar(Mezclar(kFnvBase, static_cast<uint64_t>(kNumeros)), suma));
  if (numeros.size() >= kNumerosParaCasi) {
    const uint64_t base = Mezclar(Mezclar(kFnvBase, static_cast<uint64_t>(kCasi)), esqueleto);
    for (uint64_t x : numeros) h.Pide.push_back(Mezclar(base, suma - x));
  }
  // The answer with its item letters gone: two problems that answer alike
  // asked alike.
  thread_local std::string normal;
  const std::string_view respuesta = NormalEn(solucion, normal, true);
  if (respuesta.size() >= kLargoRespuesta) h.Pide.push_back(Hash(kRespuesta, respuesta));
}

// ---- Lists -----------------------------------------------------------------------

// The rows of the answer's tables: lines of three cells or more, with a
// number in them, that are not a line of lettered answers.
void FilasDeTabla(std::string_view solucion, std::vector<uint64_t>& filas) {
  filas.clear();
  size_t inicio = 0;
  while (inicio < solucion.size()) {
    const size_t fin = std::min(Buscar(solucion, "&LF", inicio), solucion.size());
    const std::string_view linea = solucion.substr(inicio, fin - inicio);
    inicio = fin + 3;
    size_t celdas = 0;
    for (size_t p = Buscar(linea, "&SP="); p != std::string_view::npos && celdas < 3;
         p = Buscar(linea, "&SP=", p + 1))
      ++celdas;
    if (celdas < 3 || Buscar(linea, "&+B") != std::string_view::npos) continue;
    std::string celdasPartidas;
    for (size_t i = 0; i < linea.size();) {
      if (const size_t largo = CodigoDeFormato(linea, i); largo && Empieza(linea, i, "&SP=")) {
        celdasPartidas += '|';
        i += largo;
      } else {
        celdasPartidas += linea[i++];
      }
    }
    // A heading row, with no number in its cells, is the same in every table.
    const std::string fila = Normal(celdasPartidas);
    if (std::none_of(fila.begin(), fila.end(), EsDigito)) continue;
    filas.push_back(Hash(kFila, fila));
  }
}

// Whether [inicio, fin) holds x.
bool Tiene(const uint64_t* inicio, const uint64_t* fin, uint64_t x) {
  return std::find(inicio, fin, x) != fin;
}

// What one item asks (its text, the sides of a conversion, its reactions)
// and what its answer gives, appended to `pide` and `responde`; the
// item's own hashes in `pide` sorted and each once. `respuesta` null: the
// item has no answer to read. Nothing for an item with no text.
void HashesDeItem(std::string_view texto, const std::string_view* respuesta,
                  std::vector<uint64_t>& pide, std::vector<uint64_t>& responde) {
  thread_local std::string pregunta, normalRespuesta;
  const std::string_view asks = NormalEn(texto, pregunta);
  if (asks.empty()) return;
  const size_t desde = pide.size();
  pide.push_back(Hash(kItem, asks));
  const std::vector<std::string> ladosPregunta = Lados(texto);
  for (const std::string& lado : ladosPregunta) pide.push_back(Hash(kItem, lado));
  Ecuaciones(texto, pide);
  if (respuesta) {
    const std::string_view answers = NormalEn(*respuesta, normalRespuesta);
    if (!answers.empty() && answers != asks) responde.push_back(Hash(kItem, answers));
    for (const std::string& lado : Lados(*respuesta)) {
      if (std::find(ladosPregunta.begin(), ladosPregunta.end(), lado) == ladosPregunta.end())
        responde.push_back(Hash(kItem, lado));
    }
    Ecuaciones(*respuesta, pide);
  }
  std::sort(pide.begin() + static_cast<std::ptrdiff_t>(desde), pide.end());
  pide.erase(std::unique(pide.begin() + static_cast<std::ptrdiff_t>(desde), pide.end()),
             pide.end());
}

void HuellaLista(std::string_view enunciado, std::string_view solucion, HuellaProblema& h) {
  thread_local std::vector<Item> preguntas, respuestas;
  Items(enunciado, preguntas);
  Items(solucion, respuestas);
  // What each item asks and what its answer gives, to find an item asked
  // twice, or answered by another item of the same list: item k's hashes
  // are pide[desdePide[k], desdePide[k + 1]), and so for responde.
  thread_local std::vector<uint64_t> pide, responde;
  thread_local std::vector<size_t> desdePide, desdeResponde;
  pide.clear();
  responde.clear();
  desdePide.assign(1, 0);
  desdeResponde.assign(1, 0);
  for (const Item& item : preguntas) {
    const auto r = std::find_if(respuestas.begin(), respuestas.end(),
                                [&](const Item& i) { return i.letra == item.letra; });
    HashesDeItem(item.texto, r != respuestas.end() ? &r->texto : nullptr, pide, responde);
    desdePide.push_back(pide.size());
    desdeResponde.push_back(responde.size());
  }
  const size_t items = preguntas.size();
  const uint64_t* p = pide.data();
  const uint64_t* r = responde.data();
  for (size_t a = 0; a < items && !h.RepiteDentro; ++a) {
    for (size_t b = 0; b < items && !h.RepiteDentro; ++b) {
      if (a == b) continue;
      for (const uint64_t* x = p + desdePide[a]; x != p + desdePide[a + 1]; ++x) {
        const bool pedido = a < b && Tiene(p + desdePide[b], p + desdePide[b + 1], *x);
        const bool respondido = Tiene(r + desdeResponde[b], r + desdeResponde[b + 1], *x);
        if (pedido || respondido) h.RepiteDentro = true;
      }
    }
  }
  h.Pide.insert(h.Pide.end(), pide.begin(), pide.end());
  h.Responde.insert(h.Responde.end(), responde.begin(), responde.end());
  thread_local std::vector<uint64_t> filas;
  FilasDeTabla(solucion, filas);
  for (size_t k = 0; k < filas.size(); ++k) {
    if (std::find(filas.begin(), filas.begin() + static_cast<std::ptrdiff_t>(k), filas[k]) !=
        filas.begin() + static_cast<std::ptrdiff_t>(k))
      h.RepiteDentro = true;
  }
  h.Pide.insert(h.Pide.end(), filas.begin(), filas.end());
}

// A problem that prints three equations or more (Hess's law) is about that
// set: the same set twice is a repeat, one reaction of it in another
// problem is not. The equations are counted as printed: two that differ
// only in their states (water formed as a liquid and as a gas) read as one
// reaction, yet the set stays a set.
constexpr size_t kReaccionesDeUnSistema = 3;

}  // namespace

HuellaProblema HuellaDe(std::string_view enunciado, std::string_view solucion, bool esLista) {
  numLadosLeidos = 0;
  HuellaProblema h;
  h.Pide.reserve(16);
  if (esLista) {
    HuellaLista(enunciado, solucion, h);
  } else {
    HuellaNumerica(enunciado, solucion, h);
  }
  thread_local std::vector<uint64_t> reacciones;
  reacciones.clear();
  Ecuaciones(enunciado, reacciones);
  Ecuaciones(solucion, reacciones);
  const size_t impresas = reacciones.size();
  OrdenarSinRepetir(reacciones);
  if (!esLista && impresas >= kReaccionesDeUnSistema) {
    uint64_t sistema = Mezclar(kFnvBase, static_cast<uint64_t>(kSistema));
    for (uint64_t r : reacciones) sistema = Mezclar(sistema, r);
    h.Pide.push_back(sistema);
  } else {
    h.Pide.insert(h.Pide.end(), reacciones.begin(), reacciones.end());
  }
  OrdenarSinRepetir(h.Pide);
  OrdenarSinRepetir(h.Responde);
  return h;
}

namespace {

// The subjects as hashes: what is asked to `pide`, what is given to
// `responde`, and what it is about to `pide` under a hash of its own, so
// that it meets only what another problem is about.
void HashesDeAsuntos(const AsuntosProblema& asuntos, std::vector<uint64_t>& pide,
                     std::vector<uint64_t>& responde) {
  pide.insert(pide.end(), asuntos.Pedidos.begin(), asuntos.Pedidos.end());
  responde.insert(responde.end(), asuntos.Dados.begin(), asuntos.Dados.end());
  constexpr uint64_t kTrata = 0x9e3779b97f4a7c15ULL;
  for (ClaveEntidad e : asuntos.Tratados) pide.push_back(Mezcla(e ^ kTrata));
}

}  // namespace

std::vector<ItemLeido> LeerItems(std::string_view enunciado, std::string_view solucion) {
  std::vector<Item> preguntas, respuestas;
  Items(enunciado, preguntas);
  Items(solucion, respuestas);
  std::vector<ItemLeido> leidos;
  for (const Item& item : preguntas) {
    ItemLeido l;
    l.letra = item.letra;
    l.pregunta = item.texto;
    const auto r = std::find_if(respuestas.begin(), respuestas.end(),
                                [&](const Item& i) { return i.letra == item.letra; });
    if (r != respuestas.end()) l.respuesta = r->texto;
    numLadosLeidos = 0;
    HashesDeItem(l.pregunta, r != respuestas.end() ? &l.respuesta : nullptr, l.pide, l.responde);
    OrdenarSinRepetir(l.responde);
    leidos.push_back(std::move(l));
  }
  return leidos;
}

std::string TextoLegible(std::string_view t) {
  std::string s;
  for (size_t i = 0; i < t.size();) {
    const char c = t[i];
    if (c == '#') {
      // A superscript over a subscript ("PO#SPB(L3-#T)(4#SPB)"): the
      // subscript, then the charge. Any other construct is a drawing.
      if (t.compare(i, 6, "#SPB(L") != 0) return {};
      const size_t medio = t.find("#T)(", i), fin = t.find("#SPB)", i + 6);
      if (medio == std::string_view::npos || fin == std::string_view::npos || fin < medio)
        return {};
      std::string_view abajo = t.substr(medio + 4, fin - medio - 4);
      std::string_view arriba = t.substr(i + 6, medio - i - 6);
      for (std::string_view parte : {abajo, arriba})
        for (char x : parte)
          if (x != ' ') s += x;
      i = fin + 5;
      continue;
    }
    if (c == '&') {
      if (const size_t largo = CodigoDeFormato(t, i)) {
        s += ' ';
        i += largo;
        continue;
      }
      const char d = i + 1 < t.size() ? t[i + 1] : '\0';
      const char e = i + 2 < t.size() ? t[i + 2] : '\0';
      if ((d == '+' || d == '-') && EsLetra(e)) {
        i += 3;
        continue;
      }
      if (d == 'L' && e == 'F') {
        s += ' ';
        i += 3;
        continue;
      }
      if (d == 'h' && e == 'y') {
        s += '-';
        i += 3;
        continue;
      }
      if (d == '.' || d == ',' || d == '=' || d == ' ') {
        s += d;
        i += 2;
        continue;
      }
      // A reaction's arrow, as a line of plain text writes it.
      bool flecha = false;
      for (const auto& [codigo, texto] :
           {std::pair{"&alrs", " <=> "}, std::pair{"&alrd", " <=> "}, std::pair{"&ars", " -> "},
            std::pair{"&ard", " -> "}, std::pair{"&Q", " <=> "}}) {
        const std::string_view c(codigo);
        if (Empieza(t, i, c) && !(i + c.size() < t.size() && EsLetra(t[i + c.size()]))) {
          s += texto;
          i += c.size();
          flecha = true;
          break;
        }
      }
      if (flecha) continue;
      if (EsLetra(d)) return {};  // a symbol
      ++i;
      continue;
    }
    if (c == '_' || c == '^') {
      // A subscript or superscript character, or a narrow blank.
      if (i + 1 < t.size() && t[i + 1] != ' ') s += t[i + 1];
      i += 2;
      continue;
    }
    s += c;
    ++i;
  }
  // Blanks run together, none at the ends, no closing full stop. A bond
  // written between two groups of a formula ("CH3-CH2-CH3") is left out,
  // so that a compound reads one way whichever way a list writes it
  // ("CH3CH2CH3"); a hyphen of a name ("2-methylpropane", "N-methyl")
  // stays.
  const auto deGrupo = [](char c) { return (c >= 'A' && c <= 'Z') || EsDigito(c) || c == ')'; };
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (EsBlanco(c) && (r.empty() || r.back() == ' ')) continue;
    if (c == '-' && !r.empty() && deGrupo(r.back()) && i + 1 < s.size() &&
        ((s[i + 1] >= 'A' && s[i + 1] <= 'Z') || s[i + 1] == '('))
      continue;
    r += EsBlanco(c) ? ' ' : c;
  }
  while (!r.empty() && (r.back() == ' ' || r.back() == '.')) r.pop_back();
  return r;
}

std::vector<std::pair<uint64_t, std::string>> ReaccionesImpresas(std::string_view texto) {
  numLadosLeidos = 0;
  std::vector<std::pair<uint64_t, std::string>> leidas;
  std::vector<Flecha> flechas;
  Flechas(texto, flechas);
  for (const Flecha& f : flechas) {
    const size_t inicio = InicioDeTramo(texto, f.inicio);
    const size_t fin = FinDeTramo(texto, f.fin);
    std::vector<uint64_t> hash;
    Ecuaciones(texto.substr(inicio, fin - inicio), hash);
    if (hash.size() == 1)
      leidas.emplace_back(hash[0], TextoLegible(texto.substr(inicio, fin - inicio)));
  }
  numLadosLeidos = 0;
  return leidas;
}

void AnadirAsuntos(HuellaProblema& huella, const AsuntosProblema& asuntos) {
  if (asuntos.Vacio()) return;
  for (ClaveAsunto a : asuntos.Pedidos) {
    if (std::find(asuntos.Dados.begin(), asuntos.Dados.end(), a) != asuntos.Dados.end())
      huella.RepiteDentro = true;
  }
  HashesDeAsuntos(asuntos, huella.Pide, huella.Responde);
  huella.Varia.insert(huella.Varia.end(), asuntos.Variados.begin(), asuntos.Variados.end());
  OrdenarSinRepetir(huella.Pide);
  OrdenarSinRepetir(huella.Responde);
  OrdenarSinRepetir(huella.Varia);
}

void ConjuntoHashes::Reservar(size_t n) {
  size_t tam = 16;
  while (tam < 2 * n) tam *= 2;
  if (tam <= celdas_.size()) return;
  std::vector<uint64_t> viejas(tam, 0);
  std::vector<int> veces(tam, 0);
  viejas.swap(celdas_);
  veces.swap(veces_);
  usadas_ = 0;
  for (size_t i = 0; i < viejas.size(); ++i)
    if (viejas[i] != 0) Meter(viejas[i], veces[i]);
}

int ConjuntoHashes::Veces(uint64_t h) const {
  if (celdas_.empty()) return 0;
  const uint64_t c = Celda(h);
  const size_t mascara = celdas_.size() - 1;
  for (size_t i = c & mascara;; i = (i + 1) & mascara) {
    if (celdas_[i] == c) return veces_[i];
    if (celdas_[i] == 0) return 0;
  }
}

void ConjuntoHashes::Insertar(uint64_t h) {
  if (2 * (usadas_ + 1) > celdas_.size()) Reservar(usadas_ + 1 > 8 ? 2 * (usadas_ + 1) : 16);
  Meter(Celda(h), 1);
}

void ConjuntoHashes::Meter(uint64_t c, int veces) {
  const size_t mascara = celdas_.size() - 1;
  for (size_t i = c & mascara;; i = (i + 1) & mascara) {
    if (celdas_[i] == c) {
      veces_[i] += veces;
      return;
    }
    if (celdas_[i] == 0) {
      celdas_[i] = c;
      veces_[i] = veces;
      ++usadas_;
      return;
    }
  }
}

HojaSinRepetir::HojaSinRepetir(const HojaSinRepetir* base, size_t problemas) : base_(base) {
  // About a dozen hashes a problem: no growing while the sheet is made.
  pide_.Reservar(problemas * 12);
  responde_.Reservar(problemas * 4);
}

int HojaSinRepetir::VecesPedido(uint64_t h) const {
  return pide_.Veces(h) + (base_ ? base_->VecesPedido(h) : 0);
}

int HojaSinRepetir::VecesRespondido(uint64_t h) const {
  return responde_.Veces(h) + (base_ ? base_->VecesRespondido(h) : 0);
}

int HojaSinRepetir::Choques(const HuellaProblema& huella) const {
  return (huella.RepiteDentro ? 1 : 0) + Choques(huella.Pide, huella.Responde);
}

int HojaSinRepetir::Choques(std::span<const uint64_t> pide,
                            std::span<const uint64_t> responde) const {
  int choques = 0;
  for (uint64_t h : pide) choques += VecesPedido(h) + VecesRespondido(h);
  for (uint64_t h : responde) choques += VecesPedido(h);
  return choques;
}

int HojaSinRepetir::Repetidos(const HuellaProblema& huella) const {
  int veces = 0;
  for (uint64_t h : huella.Varia) veces += Veces(h);
  return veces;
}

int HojaSinRepetir::Veces(uint64_t elegida) const {
  return varia_.Veces(elegida) + (base_ ? base_->Veces(elegida) : 0);
}

namespace {

// The item hashes worked out, by a hash of the item's texts and subjects.
// Bounded: past its size it starts afresh.
constexpr size_t kItemsRecordados = 1 << 14;

uint64_t ClaveDeItem(std::string_view pregunta, std::string_view respuesta,
                     const AsuntosProblema& asuntos) {
  const std::hash<std::string_view> hash;
  uint64_t k = MezclaBits(hash(pregunta) + pregunta.size());
  k = MezclaBits(k ^ (hash(respuesta) + respuesta.size()));
  for (const std::vector<uint64_t>* v : {&asuntos.Pedidos, &asuntos.Dados, &asuntos.Tratados}) {
    k = MezclaBits(k ^ v->size());
    for (uint64_t x : *v) k = MezclaBits(k ^ x);
  }
  return k;
}

}  // namespace

void VistaDeHoja::Huella(std::string_view pregunta, std::string_view respuesta,
                         const AsuntosProblema& asuntos, HuellaDeItem& huella) const {
  thread_local std::unordered_map<uint64_t, HuellaDeItem> recordados;
  const uint64_t clave = ClaveDeItem(pregunta, respuesta, asuntos);
  if (const auto it = recordados.find(clave); it != recordados.end()) {
    huella.Pide = it->second.Pide;
    huella.Responde = it->second.Responde;
    huella.Propio = it->second.Propio;
    return;
  }
  huella.Pide.clear();
  huella.Responde.clear();
  huella.Propio = 0;
  // The sides of equations read before belong to texts that may be gone.
  numLadosLeidos = 0;
  // An item is read to the end of its line, as in a list.
  const auto linea = [](std::string_view t) {
    return t.substr(0, std::min(Buscar(t, "&LF"), t.size()));
  };
  if (!pregunta.empty()) {
    const std::string_view r = linea(respuesta);
    HashesDeItem(linea(pregunta), r.empty() ? nullptr : &r, huella.Pide, huella.Responde);
    thread_local std::string normal;
    const std::string_view propio = NormalEn(linea(pregunta), normal);
    if (!propio.empty()) huella.Propio = Hash(kItem, propio);
  }
  HashesDeAsuntos(asuntos, huella.Pide, huella.Responde);
  if (recordados.size() >= kItemsRecordados) recordados.clear();
  recordados.emplace(clave, huella);
}

bool VistaDeHoja::Sobrada(ClaveEntidad elegida) const {
  if (veces_ < 0) return false;
  variedadConsultada_ = true;
  return hoja_.Veces(elegida) > veces_;
}

int VistaDeHoja::Choques(const HuellaDeItem& huella) const {
  consultada_ = true;
  return ChoquesDeEleccion(huella);
}

int VistaDeHoja::ChoquesDeEleccion(const HuellaDeItem& huella) const {
  eleccionConsultada_ = true;
  return hoja_.Choques(huella.Pide, huella.Responde);
}

void HojaSinRepetir::Anotar(const HuellaProblema& huella) {
  for (uint64_t h : huella.Pide) pide_.Insertar(h);
  for (uint64_t h : huella.Responde) responde_.Insertar(h);
  for (uint64_t h : huella.Varia) varia_.Insertar(h);
}
