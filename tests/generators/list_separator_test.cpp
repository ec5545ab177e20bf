// A teacher who chooses the decimal comma in Options gets the semicolon as
// the list separator. A sheet that parts the numbers of a list by a bare
// comma then cannot be read: "H = 1,01, P = 30,97" (where does a number
// end?), nor an answer line that parts its answers so: "a) HCl,
// hydrochloric acid, b) 1,47 g". Every list a sheet prints, of data or of
// answers, is parted by the notation's list separator instead. The sheets are read here as they are
// printed under the decimal comma, with the locale tokens replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/module_dispatch.h"
#include "core/modules/problem_code.h"
#include "engine/locale_tokens.h"
#include "engine/markup_items.h"
#include "engine/notation.h"
#include "generators/common/common_module.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/wizard_sheet.h"

namespace {

// What a character of the plain text below stands for, when it is no
// character of the sheet's words.
constexpr char kIndice = '\x02';    // a subscript or superscript: a formula's count, a charge
constexpr char kSimbolo = '\x03';   // a symbol of the entity table
constexpr char kPotencia = '\x04';  // the power of ten of a number ("×10" and its exponent)
constexpr char kParte = '|';        // a construct of its own: a picture, a fraction, a table

constexpr bool Digito(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool Letra(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool Minuscula(char c) {
  return c >= 'a' && c <= 'z';
}

// The notation of the option "[,] Comma [;] Semicolon".
AjustesNotacion ComaDecimal() {
  AjustesNotacion n;
  n.SeparadorDecimal = ",";
  n.SeparadorLista = ";";
  return n;
}

// One line of a sheet as printed under the decimal comma, as plain text:
// styles and layout codes gone, scripts, symbols and powers of ten marked.
std::string LineaImpresa(const std::string& markup) {
  const std::string t = HTFC_SustituirMarcasIdioma(markup, ComaDecimal());
  std::string r;
  for (size_t i = 0; i < t.size();) {
    const Elemento e = SiguienteElemento(t, i);
    switch (e.tipo) {
      case TipoElemento::SinCierre:
        return r;
      case TipoElemento::Valor:
        r += ' ';  // a tab, a change of size or colour
        break;
      case TipoElemento::Literal:
      case TipoElemento::Caracter:
        // A minus or a hyphen, drawn as a dash or as itself.
        r += e.texto == "\x96" ? std::string("-") : e.texto;
        break;
      case TipoElemento::GuionSuave:
        r += '-';
        break;
      case TipoElemento::Trazos:
        r += e.codigo == "=" ? '=' : ' ';
        break;
      case TipoElemento::Entidad:
        r += kSimbolo;
        break;
      case TipoElemento::Indice:
        r += kIndice;
        break;
      case TipoElemento::Potencia10:
        r += kPotencia;
        for (char c : e.texto) r += c == '\x96' ? '-' : c;
        break;
      case TipoElemento::Construccion:
        // Stacked scripts are a nuclide's numbers or an ion's charge.
        r += e.codigo == "#SPB(" ? kIndice : kParte;
        break;
      default:
        break;
    }
    i = e.fin > i ? e.fin : i + 1;
  }
  return r;
}

// A number of the plain text: digits, a decimal part after the comma, a
// power of ten; standing on its own, not a count in a formula, a part of a
// word ("3d") or a locant of a name ("ethyl-2").
struct Numero {
  size_t inicio, fin;
};

std::vector<Numero> Numeros(std::string_view s) {
  std::vector<Numero> v;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool signo = (s[i] == '-' || s[i] == '+') && i + 1 < s.size() && Digito(s[i + 1]);
    if (!Digito(s[i]) && !signo) continue;
    if (i > 0) {
      const char p = s[i - 1];
      if (Letra(p) || Digito(p) || p == ',' || p == kIndice || p == kSimbolo) continue;
      if (p == '-' && i > 1 && Letra(s[i - 2])) continue;
    }
    size_t j = signo ? i + 1 : i;
    while (j < s.size() && Digito(s[j])) ++j;
    if (j + 1 < s.size() && s[j] == ',' && Digito(s[j + 1])) {
      ++j;
      while (j < s.size() && Digito(s[j])) ++j;
    }
    if (j < s.size() && s[j] == kPotencia) {
      ++j;
      if (j < s.size() && (s[j] == '-' || s[j] == '+')) ++j;
      while (j < s.size() && Digito(s[j])) ++j;
    }
    if (j < s.size() && Letra(s[j])) {
      i = j;
      continue;
    }
    v.push_back({i, j});
    i = j;
  }
  return v;
}

// Where the first word of the sentence's prose stands: three small letters
// or more that are no unit; the words of a quantity's label ("m(solution)",
// "V(STP)") are none.
size_t Prosa(std::string_view s) {
  static const std::vector<std::string_view> kUnidades = {"mol",  "atm", "min",  "equiv", "cal",
                                                          "kcal", "bar", "torr", "mmol"};
  int etiqueta = 0;
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '(' && i > 0 && (Letra(s[i - 1]) || s[i - 1] == kIndice)) ++etiqueta;
    if (s[i] == ')' && etiqueta > 0) --etiqueta;
    if (!Letra(s[i])) {
      ++i;
      continue;
    }
    size_t j = i;
    bool minusculas = true;
    for (; j < s.size() && Letra(s[j]); ++j) minusculas = minusculas && Minuscula(s[j]);
    const std::string_view palabra = s.substr(i, j - i);
    if (etiqueta == 0 && minusculas && palabra.size() >= 3 &&
        std::find(kUnidades.begin(), kUnidades.end(), palabra) == kUnidades.end())
      return i;
    i = j;
  }
  return std::string_view::npos;
}

// An item that ends with a number and at most its unit, and one that
// starts with a number (its symbol, its letter or its label before it).
bool AcabaEnNumero(std::string_view item) {
  const std::vector<Numero> n = Numeros(item);
  return !n.empty() && Prosa(item.substr(n.back().fin)) == std::string_view::npos;
}

bool EmpiezaConNumero(std::string_view item) {
  const std::vector<Numero> n = Numeros(item);
  return !n.empty() && n.front().inicio < Prosa(item);
}

// A sentence that opens with a phrase ("At 25 °C, K = 4"; "In a sample of
// 2,5 mg of Th-232, 1,2 mg decays"): its comma is prose.
bool FraseDeEntrada(std::string_view item) {
  static const std::vector<std::string_view> kEntradas = {"At ",  "In ",    "When ", "If ",
                                                          "For ", "After ", "With ", "Once "};
  if (item.find('=') != std::string_view::npos) return false;
  const size_t p = item.find_first_not_of(' ');
  if (p == std::string_view::npos) return false;
  for (std::string_view e : kEntradas)
    if (item.substr(p).starts_with(e)) return true;
  return false;
}

// The bare commas of a text printed under the decimal comma that part two
// numbers (an item that ends with one and an item that starts with one),
// each shown with what stands around it.
std::vector<std::string> NumerosSinSeparador(const std::string& markup) {
  std::vector<std::string> halladas;
  for (size_t desde = 0; desde <= markup.size();) {
    const size_t hasta = std::min(markup.find("&LF", desde), markup.size());
    const std::string p = LineaImpresa(markup.substr(desde, hasta - desde));
    desde = hasta + 3;
    // The bounds of the items: bare commas (not the decimal comma between
    // two digits), semicolons, colons, ends of sentences, constructs.
    struct Corte {
      size_t lugar;
      bool coma;
    };
    std::vector<Corte> cortes;
    for (size_t i = 0; i < p.size(); ++i) {
      const bool coma =
          p[i] == ',' && !(i > 0 && i + 1 < p.size() && Digito(p[i - 1]) && Digito(p[i + 1]));
      const bool punto = p[i] == '.' && (i + 1 == p.size() || p[i + 1] == ' ');
      if (coma || punto || p[i] == ';' || p[i] == ':' || p[i] == kParte)
        cortes.push_back({i, coma});
    }
    for (size_t k = 0; k < cortes.size(); ++k) {
      if (!cortes[k].coma) continue;
      const size_t i = cortes[k].lugar;
      const size_t a = k > 0 ? cortes[k - 1].lugar + 1 : 0;
      // The item after runs on over a colon ("H: Z=1").
      size_t b = p.size();
      for (size_t m = k + 1; m < cortes.size(); ++m)
        if (p[cortes[m].lugar] != ':') {
          b = cortes[m].lugar;
          break;
        }
      const std::string_view antes = std::string_view(p).substr(a, i - a);
      const std::string_view despues = std::string_view(p).substr(i + 1, b - i - 1);
      if (FraseDeEntrada(antes) || !AcabaEnNumero(antes) || !EmpiezaConNumero(despues)) continue;
      // Shown as it reads: a script as "_", a symbol as "@", a power of
      // ten as "E".
      std::string visto;
      for (char c : p.substr(i > 30 ? i - 30 : 0, 60))
        visto += c == kIndice ? '_' : c == kSimbolo ? '@' : c == kPotencia ? 'E' : c;
      halladas.push_back(visto);
    }
  }
  return halladas;
}

// The lettered answers of a line: where each "a)" stands, and its text.
struct Respuesta {
  size_t inicio;
  std::string_view texto;
};

std::vector<Respuesta> Respuestas(std::string_view p) {
  std::vector<size_t> letras;
  for (size_t i = 0; i + 2 < p.size(); ++i)
    if (Minuscula(p[i]) && p[i + 1] == ')' && p[i + 2] == ' ' && (i == 0 || p[i - 1] == ' '))
      letras.push_back(i);
  std::vector<Respuesta> r;
  for (size_t k = 0; k < letras.size(); ++k) {
    const size_t desde = letras[k] + 2;
    const size_t hasta = k + 1 < letras.size() ? letras[k + 1] : p.size();
    r.push_back({desde, p.substr(desde, hasta - desde)});
  }
  return r;
}

// An answer that is a sentence ("The equilibrium shifts to the left,
// towards the reactants."): a capitalised word and two words of small
// letters, no label or formula among them. Its commas are prose.
bool EsFrase(std::string_view respuesta) {
  size_t i = respuesta.find_first_not_of(' ');
  for (int palabra = 0; palabra < 3; ++palabra) {
    if (i == std::string_view::npos || i >= respuesta.size()) return false;
    size_t j = i;
    while (j < respuesta.size() && Letra(respuesta[j])) ++j;
    if (j == i || (j < respuesta.size() && respuesta[j] != ' ')) return false;
    for (size_t k = palabra == 0 ? i + 1 : i; k < j; ++k)
      if (!Minuscula(respuesta[k])) return false;
    i = respuesta.find_first_not_of(' ', j);
  }
  return true;
}

// The bare commas of an answer line printed under the decimal comma that
// part its answers: a comma before the next lettered answer, and one
// between the parts of an answer ("HCl, hydrochloric acid"; "H2O, bent,
// polar"; two names of one substance), each shown with what stands around
// it. A comma with no blank after it is part of a name ("1,2-dimethyl",
// "N,N-dimethyl"); the commas of an answer that is a sentence are prose.
std::vector<std::string> PartesSinSeparador(const std::string& markup) {
  std::vector<std::string> halladas;
  for (size_t desde = 0; desde <= markup.size();) {
    const size_t hasta = std::min(markup.find("&LF", desde), markup.size());
    const std::string p = LineaImpresa(markup.substr(desde, hasta - desde));
    desde = hasta + 3;
    const std::vector<Respuesta> respuestas = Respuestas(p);
    for (size_t k = 0; k < respuestas.size(); ++k) {
      const Respuesta& r = respuestas[k];
      const bool frase = EsFrase(r.texto);
      for (size_t i = 0; i < r.texto.size(); ++i) {
        if (r.texto[i] != ',' || i + 1 >= r.texto.size() || r.texto[i + 1] != ' ') continue;
        const bool antesDeOtra = k + 1 < respuestas.size() &&
                                 r.texto.find_first_not_of(' ', i + 1) == std::string_view::npos;
        if (frase && !antesDeOtra) continue;
        const size_t lugar = r.inicio + i;
        std::string visto;
        for (char c : p.substr(lugar > 30 ? lugar - 30 : 0, 60))
          visto += c == kIndice ? '_' : c == kSimbolo ? '@' : c == kPotencia ? 'E' : c;
        halladas.push_back(visto);
      }
    }
  }
  return halladas;
}

class SeparadorDeLista : public PruebaDeHojas {};

// The reader finds the lists the teacher's audit found, and leaves alone
// the commas of prose and of names.
TEST(LectorDeListas, FindsNumbersPartedByABareCommaAndNothingElse) {
  for (const char* mal :
       {"Atomic masses (g/mol): H = 1&.01,  P = 30&.97,  O = 16&.00,  Al = 26&.98.",
        "&+IP&-I(HI)& =& 4&.09& atm,  &+IP&-I(I_2)& =& 0&.458& atm", "K = 39&.10,  Cl = 35&.45",
        "&+Ba)&-B& 5&.53& L,    &+Bb)&-B& 33&.6& g.", "&+Im_l&-I = -1, 0, 1",
        "(C: Z=6,   O: Z=8)"}) {
    EXPECT_FALSE(NumerosSinSeparador(mal).empty()) << mal;
    // The same list parted by the list separator.
    std::string bien = mal;
    for (size_t q = bien.find(','); q != std::string::npos; q = bien.find(',', q + 2)) {
      if (q > 0 && bien[q - 1] == '&') continue;
      bien.insert(q, "&");
    }
    EXPECT_EQ(NumerosSinSeparador(bien), std::vector<std::string>{}) << bien;
  }
  for (const char* prosa : {"2,3&hydimethylpentane,  2,2,4&hytrimethylhexane",
                            "When 2&.50 mol of methane burns, the system gives out 890 kJ of heat",
                            "At 25& °C, &+IK&-I_c = 4&.2", "Group = 1, alkali metals.",
                            "3&+Id&-I,   4&+Is&-I,   4&+Ip&-I", "sp^3, sp^2 or sp",
                            "9&.52 L of nitrogen, measured at 25& °C and 1&.00& atm",
                            "a 0&.10& mol/L solution of ammonia, NH_3, has a pH of 11&.1"}) {
    EXPECT_EQ(NumerosSinSeparador(prosa), std::vector<std::string>{}) << prosa;
  }
}

// The reader finds the answers the teacher found parted by a comma, and
// leaves alone the commas of names and of sentences.
TEST(LectorDeRespuestas, FindsAnswersPartedByABareCommaAndNothingElse) {
  for (const char* mal :
       {"&SP=10:&+Ba)&-B Al(OH)_3, aluminium hydroxide,     &+Bb)&-B 62&.7& g.",
        "&SP=10:&+Ba)&-B &SP=13:#IMG('Q_LW_H_2O.gif'DXmm=22:DYmm=-22:#IMG)    H_2O, bent, polar.",
        "&SP=10:&-I&+Bd)&-B sodium hydrogensulfite,  sodium bisulfite",
        "&SP=10: &+Ba)&-B Oxidising agent: HNO_3,   Reducing agent: Ca.",
        "&SP=10:&+Ba)&-B The equilibrium shifts to the left,  &+Bb)&-B 0&.5 mol"}) {
    EXPECT_FALSE(PartesSinSeparador(mal).empty()) << mal;
    // The same answers parted by the list separator.
    std::string bien = mal;
    for (size_t q = bien.find(", "); q != std::string::npos; q = bien.find(", ", q + 3))
      bien.insert(q, "&");
    EXPECT_EQ(PartesSinSeparador(bien), std::vector<std::string>{}) << bien;
  }
  for (const char* bien :
       {"&SP=10:&+Ba)&-B  1,2&hydimethylbenzene&SP=50:&+Bb)&-B  2,3,4&hytrimethylpentane",
        "&SP=10:&+IN,N&-I&hydimethylmethanamine (trimethylamine)",
        "&SP=10:&+Ba)&-B The equilibrium shifts to the left, towards the reactants.",
        "&SP=10:Period = 4.  Group = 8, transition metals.",
        "&SP=10:&+Ba)&-B 1&.47& g&,  &+Bb)&-B 0&.25& mol"}) {
    EXPECT_EQ(PartesSinSeparador(bien), std::vector<std::string>{}) << bien;
  }
}

// Every type of every topic module, and the shared science generators on
// their own, in the forms its first variants take.
TEST_F(SeparadorDeLista, EveryTypePartsItsListsAndItsAnswersByTheListSeparator) {
  RegistrarModulosDesarrollo();
  std::vector<TipoCatalogo> tipos = tiposCatalogo;
  for (int tipo = 1; tipo <= static_cast<int>(ModuloComun().Tipos.size()); ++tipo)
    tipos.push_back({kModuloComun, tipo, 0, false});
  std::string fallos;
  int problemas = 0;
  for (const TipoCatalogo& t : tipos) {
    for (int variante = 0; variante < 8; ++variante) {
      SharedRandom().UseFixedSeed(1000u + static_cast<uint64_t>(variante));
      const int items = t.lista ? std::min(t.maxItems, 10) : 0;
      std::string enunciado, solucion;
      EjecutarModulo(t.modulo,
                     CodigoProblema(static_cast<int16_t>(t.tipo), 0, static_cast<int16_t>(variante),
                                    static_cast<int16_t>(items), 0, 0),
                     enunciado, solucion);
      ++problemas;
      for (const std::string* texto : {&enunciado, &solucion})
        for (const std::string& h : NumerosSinSeparador(*texto))
          fallos += t.modulo + ":" + std::to_string(t.tipo) + " variant " +
                    std::to_string(variante) + ": ..." + h + "...\n";
      for (const std::string& h : PartesSinSeparador(solucion))
        fallos += t.modulo + ":" + std::to_string(t.tipo) + " variant " + std::to_string(variante) +
                  ", answers: ..." + h + "...\n";
    }
  }
  EXPECT_GT(problemas, 900);
  EXPECT_TRUE(fallos.empty()) << fallos;
}

}  // namespace
