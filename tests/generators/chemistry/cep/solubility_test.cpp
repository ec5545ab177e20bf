// The solubility types: which salts each form may use, the catalogue
// branch, and the bound on the salt redraws.
#include <set>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "core/program_state.h"
#include "generators/chemistry/cep/cep_module.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/support/test_support.h"

namespace {

using cep_test::CepTest;
using cep_test::Generar;
using cep_test::Problema;

class Solubilidad : public CepTest {};

const char* const kFormulas[] = {
    "AgCl",     "CaF_2",    "BaSO_4",   "Ag_3PO_4", "Ba(IO_3)_2", "Ca_3(PO_4)_2", "Ag_2CrO_4",
    "AgBr",     "AgI",      "Al(OH)_3", "Mn(OH)_2", "Mg(OH)_2",   "Zn(OH)_2",     "Ag_2S",
    "Cu_2S",    "PbBr_2",   "ZnS",      "BaCrO_4",  "Cu(IO_3)_2", "PbCl_2",       "BaF_2",
    "Fe(OH)_2", "Co(OH)_2", "Ni(OH)_2", "Cd(OH)_2"};

// The salt a statement is about: its formula stands in brackets or between commas.
std::string FormulaDe(const std::string& enunciado) {
  for (const char* f : kFormulas) {
    const std::string s = f;
    if (enunciado.find("(" + s + ")") != std::string::npos ||
        enunciado.find(", " + s + ",") != std::string::npos) {
      return s;
    }
  }
  return "";
}

std::set<std::string> FormulasUsadas(int tipo, int variante, int semillas) {
  std::set<std::string> usadas;
  for (int semilla = 1; semilla <= semillas; ++semilla) {
    usadas.insert(FormulaDe(Generar(tipo, variante, semilla).enunciado));
  }
  return usadas;
}

TEST_F(Solubilidad, HydroxidePhFormUsesOnlyHydroxidesOfBasicSolutions) {
  const std::set<std::string> esperadas = {"Mn(OH)_2", "Mg(OH)_2", "Zn(OH)_2"};
  EXPECT_EQ(FormulasUsadas(1, 6, 300), esperadas);  // form 7
}

TEST_F(Solubilidad, CommonIonFormsSeparateHydroxides) {
  // Form 4 asks the solubility in a solution of sodium hydroxide: only
  // hydroxides that excess alkali leaves undissolved, never the amphoteric
  // ones, which dissolve as hydroxo anions (Greenwood and Earnshaw,
  // Chemistry of the Elements, 2nd ed.: Zn(OH)2 as [Zn(OH)4]2- ch. 29,
  // Al(OH)3 as [Al(OH)4]- ch. 7; Be, Sn, Pb and Cr(III) likewise).
  const std::set<std::string> hidroxidos = {"Mn(OH)_2", "Mg(OH)_2", "Fe(OH)_2",
                                            "Co(OH)_2", "Ni(OH)_2", "Cd(OH)_2"};
  const std::set<std::string> usadas = FormulasUsadas(2, 3, 300);
  EXPECT_EQ(usadas, hidroxidos);
  for (const char* anfotero :
       {"Zn(OH)_2", "Al(OH)_3", "Be(OH)_2", "Sn(OH)_2", "Pb(OH)_2", "Cr(OH)_3"})
    EXPECT_EQ(usadas.count(anfotero), 0u) << anfotero;
  for (int variante : {0, 1, 2}) {
    for (const std::string& f : FormulasUsadas(2, variante, 300)) {
      EXPECT_EQ(f.find("(OH)"), std::string::npos) << f;
      EXPECT_NE(f, "");
    }
  }
}

TEST_F(Solubilidad, SaturatedVolumeFormRejectsInsolubleSalts) {
  for (int semilla = 1; semilla <= 300; ++semilla) {
    const Problema p = Generar(1, 2, semilla);  // form 3
    EXPECT_NE(FormulaDe(p.enunciado), "Ag_2S");
    EXPECT_LE(cep_test::NumerosSueltos(p.solucion).at(0), 400);
  }
}

TEST_F(Solubilidad, SmallMassesAreGivenInMilligrams) {
  int mg = 0;
  int g = 0;
  for (int semilla = 1; semilla <= 300; ++semilla) {
    const Problema p = Generar(1, 3, semilla);  // form 4
    const double x = cep_test::NumerosSueltos(p.solucion).at(0);
    if (p.solucion.find("& mg.") != std::string::npos) {
      ++mg;
      EXPECT_LE(x, 10.0);  // 0.0099996 g shows as 10 mg
    } else {
      ASSERT_NE(p.solucion.find("& g."), std::string::npos) << p.solucion;
      ++g;
      EXPECT_GE(x, 0.01);
    }
  }
  EXPECT_GT(mg, 0);
  EXPECT_GT(g, 0);
}

TEST_F(Solubilidad, OneCodeKeepsItsFormButDrawsNewData) {
  const Problema uno = Generar(1, 6, 11);
  const Problema otro = Generar(1, 6, 12);
  EXPECT_NE(uno.solucion, otro.solucion);
  for (const Problema& p : {uno, otro}) {
    EXPECT_NE(p.solucion.find("&+Bc)&-B& "), std::string::npos);
    EXPECT_NE(p.enunciado.find("    &+Bc)&-B the pH of the saturated solution.&LF"),
              std::string::npos);
  }
  // A fixed seed repeats the problem exactly.
  EXPECT_EQ(Generar(1, 6, 11).enunciado, uno.enunciado);
}

TEST_F(Solubilidad, ManyQuestionsFollowTheLeadAfterTheTextOfDch) {
  const Problema p = Generar(1, 4, 3);  // form 5: lead and two questions
  EXPECT_EQ(p.enunciado.find("The "), 0u);
  EXPECT_NE(p.enunciado.find(". Calculate:&LF    &+Ba)&-B ") +
                p.enunciado.find(". Determine:&LF    &+Ba)&-B "),
            2 * std::string::npos);
  EXPECT_EQ(p.solucion.rfind("&SP=10: &+Ba)&-B& ", 0), 0u);
  const Problema sola = Generar(1, 2, 3);  // form 3: lead alone, then the molar mass
  EXPECT_EQ(sola.enunciado.find("&+Ba)"), std::string::npos);
  EXPECT_NE(sola.enunciado.find(".&LF&+IData:&-I &+IM&-I("), std::string::npos) << sola.enunciado;
  EXPECT_EQ(sola.enunciado.substr(sola.enunciado.size() - 10), "& g/mol&LF");
}

// The catalogue branch fills the fields of its record and nothing else.
TEST_F(Solubilidad, CatalogueBranchesFillTheirFields) {
  struct Caso {
    int tipo;
    const char* tema;
    const char* clave;
    const char* subtema;
  };
  const Caso casos[] = {{1, "830", "T_Equilibrio_precip", "020"},
                        {2, "830", "T_Equilibrio_precip", "040"},
                        {3, "800", "T_Cinetica", "020"},
                        {4, "800", "T_Cinetica", "040"},
                        {5, "800", "T_Cinetica", "060"}};
  for (const Caso& c : casos) {
    ParametrosGenerador& g = Generador();
    g = ParametrosGenerador{};
    g.ModoCatalogo = true;
    g.MaxApartados = "007";
    g.Enunciado = "kept";
    ModuloCEP().Tipos.at(static_cast<size_t>(c.tipo - 1))();
    EXPECT_EQ(g.ClaseProblema, "3");
    EXPECT_EQ(g.NombreAsignatura, "Chemistry");
    EXPECT_EQ(g.NumTema, c.tema);
    EXPECT_EQ(g.ClaveTema, c.clave);
    EXPECT_EQ(g.NumSubtema, c.subtema);
    EXPECT_EQ(g.MaxApartados, "007");
    EXPECT_EQ(g.Enunciado, "kept");
    EXPECT_TRUE(g.TextosOK);
  }
  EXPECT_EQ(ModuloCEP().Nombre, "ANEU_QUIM_CEP");
  EXPECT_EQ(ModuloCEP().Tipos.size(), 5u);
}

// A program folder whose chemistry texts are the real ones, changed, for
// the redraw bound.
class TextosCambiados : public CepTest {
 protected:
  // The real texts, `delante` put before them (the first line of a key
  // wins) and the line `quitar` taken out.
  void Usar(const std::string& delante, const std::string& quitar = "") {
    const auto original =
        files::ReadWholeFile(testing_support::ProgramFolder() / "lang" / "ENG_MGE_QUI.lmo");
    ASSERT_TRUE(original);
    std::string texto = delante + *original;
    if (!quitar.empty()) texto = rt::Replace(texto, quitar + "\r\n", "");
    carpeta_.Write("lang/ENG_MGE_QUI.lmo", texto);
    Programa().CarpetaPrograma = carpeta_.path();
  }
  testing_support::TempFolder carpeta_;
};

// With the hydroxide word missing no salt passes form 7; the loop gives up
// and leaves the statement empty, so the dispatch falls back to English.
TEST_F(TextosCambiados, MissingTextEndsTheRedrawsQuietly) {
  Usar("", "[hidroxido]=hydroxide");
  const Problema p = Generar(1, 6, 1);
  EXPECT_FALSE(p.textosOK);
  EXPECT_EQ(p.enunciado, "");
}

// When every salt reads as a hydroxide, the forms that exclude hydroxides
// find nothing: the generation fails with a run-time error after the bound.
TEST_F(TextosCambiados, ExhaustedRedrawsRaiseARuntimeError) {
  std::string delante;
  for (const char* clave :
       {"AgCl", "CaF2",  "BaSO4",   "Ag3PO4",  "Ba(IO3)2", "Ca3(PO4)2", "Ag2CrO4",
        "AgBr", "AgI",   "Al(OH)3", "Mn(OH)2", "Mg(OH)2",  "Zn(OH)2",   "Ag2S",
        "Cu2S", "PbBr2", "ZnS",     "BaCrO4",  "Cu(IO3)2", "PbCl2",     "BaF2"}) {
    delante += std::string("[N_") + clave + "]=test hydroxide\r\n";
  }
  Usar(delante);
  // Type 1 forms 2, 5 and 6, type 2 form 1.
  for (const auto& [tipo, variante] :
       {std::pair{1, 1}, std::pair{1, 4}, std::pair{1, 5}, std::pair{2, 0}}) {
    try {
      Generar(tipo, variante, 1);
      ADD_FAILURE() << "no failure for type " << tipo << ", seed " << variante;
    } catch (const rt::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find("after 1000 draws"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(Generador().TextosOK);
  }
}

// "%AAN_MSC%": the concentration of the common salt with the article of
// the number it shows before its power of ten.
TEST_F(TextosCambiados, ArticleGoesWithTheShownConcentration) {
  Usar("[Solub_con_SAL_ion_Comun]=in %AAN_MSC% solution (%MSC%)\r\n");
  int an = 0;
  for (int semilla = 1; semilla <= 200; ++semilla) {
    const std::string e = Generar(2, 0, semilla).enunciado;
    const size_t p = e.find("&+Bb)&-B in ");
    ASSERT_NE(p, std::string::npos) << e;
    const std::string resto = e.substr(p + 12);
    const bool conAn = resto.rfind("an ", 0) == 0;
    const std::string cc = resto.substr(conAn ? 3 : 2, resto.find(" solution") - (conAn ? 3 : 2));
    EXPECT_EQ(resto.substr(0, 2), conAn ? "an" : "a ");
    EXPECT_NE(resto.find("solution (" + cc + ")"), std::string::npos) << resto;
    const double mantisa = cep_test::LeerNumero(cc.substr(0, cc.find("&E")));
    EXPECT_EQ(conAn, ArticuloIngles(mantisa, false) == "an ") << cc;
    an += conAn;
  }
  EXPECT_GT(an, 0);
}

}  // namespace
