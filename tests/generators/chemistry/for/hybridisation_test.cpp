// The carbon hybridisation exercise (type 13 of the organic module): the
// list frame, the question form, and every label against the bonds drawn
// at its carbon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/for_module.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"

namespace {

// Fixture for the hybridisation exercise. Generar fills e_ with the statement and s_ with the
// solution, and Items splits either text into its lettered items.
class Hibridacion : public cep_test::CepTest {
 protected:
  void Generar(int apartados, uint64_t semilla) {
    char codigo[17];
    // The code is type 013 with the item count in three digits at positions 10 to 12, so 7 gives
    // "0130000000070000". That is 16 characters, which with the terminator fills the 17-byte
    // buffer exactly.
    std::snprintf(codigo, sizeof codigo, "013000000%03d0000", apartados);
    // A fixed seed makes every draw repeatable, so a failing seed can be rerun alone.
    SharedRandom().UseFixedSeed(semilla);
    // Both texts are emptied first so that output left from an earlier call cannot satisfy a
    // check.
    e_ = s_ = "";
    GenerarProblema(ModuloFOR(), codigo, e_, s_, false);
  }
  static std::vector<std::string> Items(const std::string& t) {
    std::vector<std::string> r;
    // An item is a column mark, a bold letter with its parenthesis and one blank. The lazy text
    // capture stops before the next column mark or line end.
    static const std::regex item(R"re(&SP=\d+:&\+B([a-z])\)&-B (.*?)(?=&SP=|&LF))re");
    char letra = 'a';
    for (std::sregex_iterator it(t.begin(), t.end(), item), fin; it != fin; ++it, ++letra) {
      // The letters must run a, b, c… with no gap, which also checks that no item was skipped.
      EXPECT_EQ((*it)[1].str()[0], letra);
      r.push_back((*it)[2]);
    }
    return r;
  }
  std::string e_, s_;
};

// The labels of a structure in order, each checked against its carbon:
// a triple bond or two double bonds make it sp, one double bond sp2,
// single bonds only sp3. An empty result reports a wrong label.
std::string Etiquetas(const std::string& t, std::string& error) {
  // Holds one character per labelled carbon: '1' for sp, '2' for sp^2, '3' for sp^3. An atom with
  // no label adds nothing.
  std::string orden;
  // Group 1 is the first code character after the C; a "D" there counts as one double bond to a
  // branch. Group 3 is the atom's inner markup.
  static const std::regex atomo(R"re(#UDB\(C(.)(.)(.*?)#UDB\))re");
  for (std::sregex_iterator it(t.begin(), t.end(), atomo), fin; it != fin; ++it) {
    const std::string dentro = (*it)[3];
    const size_t r2 = dentro.find("#R2(");
    if (r2 == std::string::npos) continue;
    // The label is the text between "#R2(" and "#R2)".
    std::string etiqueta = dentro.substr(r2 + 4, dentro.find("#R2)") - r2 - 4);
    etiqueta.erase(0, etiqueta.find_first_not_of(' '));  // a blank that spaces it out
    int dobles = (*it)[1] == "D", triples = 0;
    const size_t antes = static_cast<size_t>(it->position());
    // A bond drawn just before the atom counts towards that carbon.
    if (antes >= 2 && t.compare(antes - 2, 2, "&=") == 0) ++dobles;
    if (antes >= 2 && t.compare(antes - 2, 2, "&#") == 0) ++triples;
    size_t despues = antes + static_cast<size_t>(it->length());
    // Skips the atom's own hydrogens and a one-character subscript, so the bond after them is
    // read. In "…#UDB)H_2&=CH_2" the scan passes 'H' and "_2" and reaches "&=", so dobles is 1 and
    // sp^2 is expected.
    if (despues < t.size() && t[despues] == 'H') ++despues;
    if (despues + 1 < t.size() && t[despues] == '_') despues += 2;
    // At this point despues never exceeds t.size(). A compare at the end position simply fails to
    // match and does not throw.
    if (t.compare(despues, 2, "&=") == 0) ++dobles;
    if (t.compare(despues, 2, "&#") == 0) ++triples;
    // A triple bond, or two double bonds, gives sp; one double bond gives sp^2; otherwise sp^3.
    const std::string esperada = triples || dobles == 2 ? "sp" : dobles == 1 ? "sp^2" : "sp^3";
    if (etiqueta != esperada) error += etiqueta + " where the bonds give " + esperada + " in " + t;
    // Character 3 of "sp^2" or "sp^3" is its digit.
    orden += etiqueta == "sp" ? '1' : etiqueta[3];
  }
  return orden;
}

TEST_F(Hibridacion, ListsOfEveryLengthLabelEveryMarkedCarbonRight) {
  for (int pedidos : {0, 1, 2, 3, 7, 12, 13, 26, 99}) {
    // The requested count is clamped to the range 2 to 12, so 0 and 1 both give 2, while 26 and 99
    // both give 12.
    const size_t n = static_cast<size_t>(std::min(std::max(pedidos, 2), 12));
    for (uint64_t semilla = 1; semilla <= generator_test::SemillasDeRemojo(1000); ++semilla) {
      Generar(pedidos, semilla);
      ASSERT_TRUE(Generador().TextosOK);
      // An rfind at position 0 tests that e_ starts with this prefix.
      ASSERT_EQ(e_.rfind("State the hybridisation (sp^3, sp^2 or sp) of each carbon atom", 0), 0u);
      const auto preguntas = Items(e_), respuestas = Items(s_);
      ASSERT_EQ(preguntas.size(), n) << pedidos;
      ASSERT_EQ(respuestas.size(), n);
      std::set<std::string> estructuras;
      for (size_t i = 0; i < n; ++i) {
        std::string error;
        const std::string orden = Etiquetas(respuestas[i], error);
        ASSERT_EQ(error, "");
        ASSERT_FALSE(orden.empty()) << respuestas[i];
        // Label sequences stand in for structures here. A repeated sequence makes the set smaller
        // than n, and that is what the final assertion catches.
        estructuras.insert(orden);
        // The question is the answer with every label an arrow.
        std::string q = respuestas[i];
        // "sp^3" and "sp^2" are replaced before "sp". Doing "sp" first would leave "^3" and "^2"
        // behind.
        for (const char* e : {"sp^3", "sp^2", "sp"})
          for (size_t p; (p = q.find(e)) != std::string::npos;) q.replace(p, strlen(e), " &aus");
        EXPECT_EQ(preguntas[i], q);
        // These are the unfilled slot marks; none may remain in a drawn answer.
        for (const char* hueco : {"ZZ", "WW", "YY"})
          EXPECT_EQ(respuestas[i].find(hueco), std::string::npos) << respuestas[i];
        // A substituent joins its bond without a blank ("N&#C-CH_2-I").
        for (const char* hueco : {"- ", "-_ ", " -", "_ -"})
          EXPECT_EQ(respuestas[i].find(hueco), std::string::npos) << respuestas[i];
        EXPECT_NE(respuestas[i][0], ' ') << respuestas[i];
      }
      ASSERT_EQ(estructuras.size(), n) << "a structure drawn twice";
    }
  }
}

TEST_F(Hibridacion, FillingsThatMakeNoCompoundAreNotDrawn) {
  // Once drawn: propa-1,2-dien-1-ol (CH2=C=CH-OH) and its amine and thiol,
  // thioacetone, prop-2-ynethial, 2-sulfanylidenepropanal.
  const char* nunca[] = {"#UDB(CXX#R2(sp^2#R2)#UDB)H-OH", "#UDB(CXX#R2(sp^2#R2)#UDB)H-NH_2",
                         "#UDB(CXX#R2(sp^2#R2)#UDB)H-SH", "#R1(_ S#R1)#R2(sp^2#R2)#UDB)-H",
                         "#R1(_ S#R1)#R2(sp^2#R2)#UDB)-#UDB"};
  size_t alenos = 0;
  for (uint64_t semilla = 1; semilla <= 300; ++semilla) {
    Generar(12, semilla);  // all twelve structures
    for (const char* n : nunca) ASSERT_EQ(s_.find(n), std::string::npos) << n << " in " << s_;
    // The bool found adds 0 or 1 to the count.
    alenos += s_.find("#UDB(CXX#R2(sp#R2)#UDB)&=#UDB(CXX#R2(sp^2#R2)#UDB)H-") != std::string::npos;
  }
  EXPECT_EQ(alenos, 300u) << "the allene is still drawn, with a halogen";
}

TEST(SustituyentesHibridacion, TheFactsJudgeEachSlotByItsCarbon) {
  const std::string aleno =
      "#UDB(CXX#R2(sp^2#R2)#UDB)H_2&=#UDB(CXX#R2(sp#R2)#UDB)&=#UDB(CXX#R2(sp^2#R2)#UDB)H-WW";
  const std::string cetona =
      "#UDB(CXX#R2(sp^3#R2)#UDB)H_3-#UDB(CDX#R1(YY#R1)#R2(sp^2#R2)#UDB)-#UDB(CXX#R2(sp^3#R2)#UDB)H_"
      "3";
  const std::string acido = "#UDB(CXX#R2(sp^3#R2)#UDB)H_3-#UDB(CDX#R1(YY#R1)#R2(sp^2#R2)#UDB)-ZZ";
  const std::string rama =
      "#UDB(CXX#R2(sp^3#R2)#UDB)H_3-#UDB(CSX#R1(WW#R1)#R2(sp^3#R2)#UDB)H-#UDB(CDX#R1(YY#R1)#R2(sp^"
      "2#"
      "R2)#UDB)-H";
  const std::string inicio = "ZZ-#UDB(CXX#R2(sp^3#R2)#UDB)H_2-#UDB(CXX#R2(sp^2#R2)#UDB)H&=CH_2";
  // The references point to the strings above, which outlive the table.
  const struct {
    const std::string& estructura;
    const char *z, *w, *y;
    bool aislable;
  } casos[] = {
      {aleno, "OH", "OH", "O", false},     // propa-1,2-dien-1-ol
      {aleno, "OH", "SH", "O", false},     // its thiol
      {aleno, "OH", "Br", "O", true},      // 1-bromopropa-1,2-diene
      {cetona, "OH", "OH", "_ S", false},  // thioacetone
      {cetona, "OH", "OH", "O", true},     // acetone
      {acido, "OH", "OH", "O", true},      // ethanoic acid
      {acido, "NH_2", "OH", "_ S", true},  // thioacetamide
      {acido, "SH", "OH", "_ S", true},    // ethanedithioic acid
      {acido, "Cl", "OH", "_ S", false},   // ethanethioyl chloride
      {rama, "Cl", "OH", "O", true},       // 2-hydroxypropanal
      {rama, "Cl", "OH", "_ S", false},    // a thioaldehyde
      {inicio, "OH", "Cl", "O", true},     // but-3-en-1-ol
  };
  for (const auto& c : casos)
    EXPECT_EQ(organica::SustituyentesAislables(c.estructura, c.z, c.w, c.y), c.aislable)
        << c.estructura << " " << c.z << " " << c.w << " " << c.y;
}

// The type keeps its verdict on each filling of each structure: for every
// structure of the texts and every filling the type can draw, asked in a
// mixed order, the kept verdict is the one worked out.
TEST_F(Hibridacion, KeptVerdictsAreTheWorkedOutOnesForEveryFilling) {
  // Stored verdicts are looked up by index, and these arrays turn each index into its filling.
  // Their order must therefore match the indices the type uses: 11 ZZ fillings, 12 WW fillings and
  // 2 YY fillings.
  const char* const zz[] = {"OH", "OH", "NH_2", "NH_2", "F", "F", "Cl", "Cl", "Br", "I", "SH"};
  const char* const ww[] = {"OH", "OH", "OH", "NH_2", "NH_2", "Cl",
                            "Cl", "F",  "F",  "Br",   "I",    "SH"};
  const char* const yy[] = {"O", "_ S"};
  int rechazos = 0;
  // Going from structure 12 down to 1, and running the loops below in reverse or mixed directions,
  // keeps the order from matching any order in which verdicts were stored.
  for (int j = 12; j >= 1; --j) {
    const std::string t = GetL_QUI("HibCar_" + std::to_string(j), -1);
    ASSERT_FALSE(t.empty()) << j;
    int aislables = 0;
    for (int y = 1; y >= 0; --y)
      for (int z = 0; z < 11; ++z)
        for (int w = 11; w >= 0; --w) {
          // Each structure is tried with 2 × 11 × 12 = 264 fillings.
          const bool calculado = organica::SustituyentesAislables(t, zz[z], ww[w], yy[y]);
          ASSERT_EQ(organica::SustituyentesAislablesGuardado(t, z, w, y), calculado)
              << t << " " << zz[z] << " " << ww[w] << " " << yy[y];
          aislables += calculado;
          rechazos += !calculado;
        }
    // Every structure must have at least one filling that keeps, and some filling somewhere must
    // be rejected.
    EXPECT_GT(aislables, 0) << t;
  }
  EXPECT_GT(rechazos, 0);
}

TEST_F(Hibridacion, ThreeItemsStandTwoToALine) {
  Generar(3, 4);
  // With three items, a and b share the first line at columns 5 and 50, and c starts a new line.
  // The solution indents by 10 instead of 5.
  const std::regex enunciado(
      R"re([^&]*:&LF&SP=5:&\+Ba\)&-B .+&SP=50:&\+Bb\)&-B .+&LF&SP=5:&\+Bc\)&-B .+&LF)re");
  const std::regex solucion(
      R"re(&SP=10:&\+Ba\)&-B .+&SP=50:&\+Bb\)&-B .+&LF&SP=10:&\+Bc\)&-B .+&LF)re");
  EXPECT_TRUE(std::regex_match(e_, enunciado)) << e_;
  EXPECT_TRUE(std::regex_match(s_, solucion)) << s_;
  EXPECT_EQ(Generador().MaxApartados, "012");
}

}  // namespace

namespace {

// Only the error text is checked here. For example, in "H#UDB(CXX#R2(sp^2#R2)#UDB)&#CH" the atom
// is followed by "&#", so sp is expected and the sp^2 label is reported.
TEST(EtiquetasHibridacion, ALabelThatDisagreesWithTheBondsIsReported) {
  const std::pair<const char*, bool> casos[] = {
      {"#UDB(CXX#R2(sp^2#R2)#UDB)H_2&=CH_2", true},
      {"#UDB(CXX#R2(sp^3#R2)#UDB)H_2&=CH_2", false},
      {"CH_2&=#UDB(CXX#R2(sp#R2)#UDB)&=CH_2", true},
      {"H#UDB(CXX#R2(sp^2#R2)#UDB)&#CH", false},
      {"CH_3-#UDB(CDX#R1(O#R1)#R2(sp^2#R2)#UDB)-H", true},
  };
  for (const auto& [texto, correcta] : casos) {
    std::string error;
    Etiquetas(texto, error);
    EXPECT_EQ(error.empty(), correcta) << texto;
  }
}

}  // namespace
