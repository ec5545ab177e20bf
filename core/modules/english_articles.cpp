#include "core/modules/english_articles.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/modules/generator_services.h"

namespace {

// Every generated statement and solution passes through here, most of them
// without an article before a number or a letter; so the text is read
// sixteen bytes at a time for the only places that can hold one, a blank
// after "a", "A" or "an", and is edited in place only where one reads
// wrong.

bool Letra(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool Cifra(char c) { return c >= '0' && c <= '9'; }
bool EsA(char c) { return c == 'a' || c == 'A'; }

// A style switch ("&+I", "&-B") or a size or colour code ("&FS=11:") at i:
// its length, or 0. They are not read aloud.
size_t CodigoMudo(const char* t, size_t n, size_t i) {
  if (t[i] != '&' || i + 2 >= n) return 0;
  if ((t[i + 1] == '+' || t[i + 1] == '-') && Letra(t[i + 2])) return 3;
  if (i + 4 <= n && (std::memcmp(t + i, "&FS=", 4) == 0 || std::memcmp(t + i, "&FC=", 4) == 0)) {
    const void* fin = std::memchr(t + i, ':', n - i);
    return fin == nullptr ? 0 : static_cast<size_t>(static_cast<const char*>(fin) - (t + i)) + 1;
  }
  return 0;
}

// Whether the article's word starts at i: at the start, after a blank, a
// bracket, a colon (a layout code) or a line break, but not after a
// number, where "a" is the are.
bool EmpiezaPalabra(const char* t, size_t i) {
  if (i == 0) return true;
  const char p = t[i - 1];
  if (p == '(' || p == ':' || p == '"') return true;
  if (i >= 3 && std::memcmp(t + i - 3, "&LF", 3) == 0) return true;
  if (p != ' ') return false;
  size_t k = i - 1;
  while (k > 0 && t[k - 1] == ' ') --k;
  return k == 0 || !Cifra(t[k - 1]);
}

enum class Sonido { Otro, Vocal, Consonante };

// How what starts at i is read aloud: a number by its whole part ("8&.02"
// as "eight", "11_ 000" as "eleven thousand"), a lone letter by its name.
Sonido SonidoDe(const char* t, size_t n, size_t i) {
  while (i < n) {
    const size_t largo = CodigoMudo(t, n, i);
    if (largo == 0) break;
    i += largo;
  }
  if (i >= n) return Sonido::Otro;
  if (Cifra(t[i])) {
    double entero = 0;
    while (i < n) {
      if (Cifra(t[i])) {
        entero = entero * 10 + (t[i] - '0');
        ++i;
      } else if (i + 2 < n && t[i] == '_' && t[i + 1] == ' ' && Cifra(t[i + 2])) {
        i += 2;  // digits grouped in threes
      } else {
        break;
      }
    }
    return ArticuloIngles(entero, false) == "an " ? Sonido::Vocal : Sonido::Consonante;
  }
  if (Letra(t[i]) && static_cast<unsigned char>(t[i]) < 128 && (i + 1 >= n || !Letra(t[i + 1]))) {
    static constexpr char kLetrasVocal[] = "AEFHILMNORSX";
    const char mayuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
    return std::memchr(kLetrasVocal, mayuscula, sizeof kLetrasVocal - 1) != nullptr
               ? Sonido::Vocal
               : Sonido::Consonante;
  }
  return Sonido::Otro;
}

// The articles to mend, in the order of the text: the position just after
// the article's "a", where an "n" goes in or comes out. Most texts have
// none or a few, which stay on the stack.
class Arreglos {
 public:
  void Anadir(size_t posicion, bool poner) {
    const size_t v = posicion * 2 + (poner ? 1 : 0);
    if (cuantos_ < locales_.size()) {
      locales_[cuantos_] = v;
    } else {
      resto_.push_back(v);
    }
    ++cuantos_;
    (poner ? ponen_ : quitan_) += 1;
  }
  size_t Cuantos() const { return cuantos_; }
  size_t Posicion(size_t k) const { return Valor(k) / 2; }
  bool Pone(size_t k) const { return (Valor(k) & 1) != 0; }
  size_t Ponen() const { return ponen_; }
  size_t Quitan() const { return quitan_; }

 private:
  size_t Valor(size_t k) const { return k < locales_.size() ? locales_[k] : resto_[k - locales_.size()]; }

  std::array<size_t, 32> locales_{};
  std::vector<size_t> resto_;
  size_t cuantos_ = 0, ponen_ = 0, quitan_ = 0;
};

// The article whose blank is at b, if any, mended as what follows reads.
void Revisar(const char* t, size_t n, size_t b, Arreglos& arreglos) {
  size_t inicio;
  bool an;
  if (EsA(t[b - 1])) {
    inicio = b - 1;
    an = false;
  } else if (t[b - 1] == 'n' && b >= 2 && EsA(t[b - 2])) {
    inicio = b - 2;
    an = true;
  } else {
    return;
  }
  if (!EmpiezaPalabra(t, inicio)) return;
  size_t sigue = b;
  while (sigue < n && t[sigue] == ' ') ++sigue;
  const Sonido sonido = SonidoDe(t, n, sigue);
  if (sonido == Sonido::Vocal && !an) {
    arreglos.Anadir(inicio + 1, true);
  } else if (sonido == Sonido::Consonante && an) {
    arreglos.Anadir(inicio + 1, false);
  }
}

// Applies the mends: the "n"s that go out first, moving the text down,
// then the ones that go in, moving it up from the end.
void Aplicar(std::string& texto, const Arreglos& arreglos) {
  char* t = texto.data();
  size_t n = texto.size();
  if (arreglos.Quitan() != 0) {
    size_t escribe = 0, lee = 0;
    for (size_t k = 0; k < arreglos.Cuantos(); ++k) {
      if (arreglos.Pone(k)) continue;
      const size_t p = arreglos.Posicion(k);
      std::memmove(t + escribe, t + lee, p - lee);
      escribe += p - lee;
      lee = p + 1;
    }
    std::memmove(t + escribe, t + lee, n - lee);
    n = escribe + (n - lee);
  }
  if (arreglos.Ponen() == 0) {
    texto.resize(n);
    return;
  }
  texto.resize(n + arreglos.Ponen());
  t = texto.data();
  // Where each insertion goes in the text once the "n"s before it are out.
  size_t fin = n;  // end of the part still to move
  size_t destino = n + arreglos.Ponen();
  size_t quitadas = arreglos.Quitan();
  for (size_t k = arreglos.Cuantos(); k-- > 0;) {
    if (!arreglos.Pone(k)) {
      --quitadas;
      continue;
    }
    const size_t p = arreglos.Posicion(k) - quitadas;
    destino -= fin - p;
    std::memmove(t + destino, t + p, fin - p);
    t[--destino] = 'n';
    fin = p;
  }
}

}  // namespace

void ArticulosIngleses(std::string& texto) {
  const char* t = texto.data();
  const size_t n = texto.size();
  if (n < 3) return;
  Arreglos arreglos;
  // b runs over the blanks that may follow an article: t[b] == ' ' and
  // t[b - 1] is an "a" or an "n". A blank with nothing after it has no
  // sound to follow.
  size_t b = 1;
#if defined(__GNUC__)
  // Sixteen blanks at a time; "A" and "a" differ only in the lower-case bit.
  using Bytes = unsigned char __attribute__((vector_size(16)));
  for (; b + 16 <= n; b += 16) {
    Bytes aqui, antes;
    std::memcpy(&aqui, t + b, sizeof aqui);
    std::memcpy(&antes, t + b - 1, sizeof antes);
    const auto marca = (aqui == ' ') & (((antes | 0x20) == 'a') | (antes == 'n'));
    uint64_t mitades[2];
    std::memcpy(mitades, &marca, sizeof mitades);
    if ((mitades[0] | mitades[1]) == 0) continue;
    for (size_t k = 0; k < 16; ++k) {
      if (t[b + k] == ' ') Revisar(t, n, b + k, arreglos);
    }
  }
#endif
  for (; b < n; ++b) {
    if (t[b] == ' ') Revisar(t, n, b, arreglos);
  }
  if (arreglos.Cuantos() != 0) Aplicar(texto, arreglos);
}
