#include "core/modules/english_articles.h"

#include <cctype>

#include "core/modules/generator_services.h"

namespace {

bool Letra(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool Cifra(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A style switch ("&+I", "&-B") or a size or colour code ("&FS=11:") at i:
// its length, or 0. They are not read aloud.
size_t CodigoMudo(const std::string& t, size_t i) {
  if (t[i] != '&' || i + 2 >= t.size()) return 0;
  if ((t[i + 1] == '+' || t[i + 1] == '-') && Letra(t[i + 2])) return 3;
  if (t.compare(i, 4, "&FS=") == 0 || t.compare(i, 4, "&FC=") == 0) {
    const size_t fin = t.find(':', i);
    return fin == std::string::npos ? 0 : fin - i + 1;
  }
  return 0;
}

// Whether the article's word starts at i: at the start, after a blank, a
// bracket, a colon (a layout code) or a line break, but not after a
// number, where "a" is the are.
bool EmpiezaPalabra(const std::string& t, size_t i) {
  if (i == 0) return true;
  const char p = t[i - 1];
  if (p == '(' || p == ':' || p == '"') return true;
  if (i >= 3 && t.compare(i - 3, 3, "&LF") == 0) return true;
  if (p != ' ') return false;
  size_t k = i - 1;
  while (k > 0 && t[k - 1] == ' ') --k;
  return k == 0 || !Cifra(t[k - 1]);
}

enum class Sonido { Otro, Vocal, Consonante };

// How what starts at i is read aloud: a number by its whole part ("8&.02"
// as "eight", "11_ 000" as "eleven thousand"), a lone letter by its name.
Sonido SonidoDe(const std::string& t, size_t i) {
  while (i < t.size()) {
    const size_t largo = CodigoMudo(t, i);
    if (largo == 0) break;
    i += largo;
  }
  if (i >= t.size()) return Sonido::Otro;
  if (Cifra(t[i])) {
    double entero = 0;
    while (i < t.size()) {
      if (Cifra(t[i])) {
        entero = entero * 10 + (t[i] - '0');
        ++i;
      } else if (t.compare(i, 2, "_ ") == 0 && i + 2 < t.size() && Cifra(t[i + 2])) {
        i += 2;  // digits grouped in threes
      } else {
        break;
      }
    }
    return ArticuloIngles(entero, false) == "an " ? Sonido::Vocal : Sonido::Consonante;
  }
  if (Letra(t[i]) && static_cast<unsigned char>(t[i]) < 128 &&
      (i + 1 >= t.size() || !Letra(t[i + 1]))) {
    static const std::string kLetrasVocal = "AEFHILMNORSX";
    const char mayuscula = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i])));
    return kLetrasVocal.find(mayuscula) != std::string::npos ? Sonido::Vocal : Sonido::Consonante;
  }
  return Sonido::Otro;
}

}  // namespace

void ArticulosIngleses(std::string& texto) {
  for (size_t i = 0; i + 2 < texto.size(); ++i) {
    const char c = texto[i];
    if (c != 'a' && c != 'A') continue;
    const bool an = texto[i + 1] == 'n';
    const size_t blanco = an ? i + 2 : i + 1;
    if (blanco >= texto.size() || texto[blanco] != ' ' || !EmpiezaPalabra(texto, i)) continue;
    size_t sigue = blanco;
    while (sigue < texto.size() && texto[sigue] == ' ') ++sigue;
    const Sonido sonido = SonidoDe(texto, sigue);
    if (sonido == Sonido::Vocal && !an) {
      texto.insert(i + 1, 1, 'n');
    } else if (sonido == Sonido::Consonante && an) {
      texto.erase(i + 1, 1);
    }
  }
}

