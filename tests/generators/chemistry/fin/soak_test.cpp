// Every inorganic nomenclature type over many seeds and every item count:
// well-formed lists, distinct real species, and names that a
// name-to-structure parser reads as the formula they stand with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "generators/chemistry/fin/fin_module.h"
#include "generators/common/facts/compounds.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/fin/fin_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/sheet_wording.h"

namespace {

using fin_test::Item;

class SoakFin : public generator_test::GeneratorTest {};

struct Par {
  std::string formula;
  std::string nombres;  // shown names
};

std::string Codigo(int tipo, int apartados) {
  char c[32];
  std::snprintf(c, sizeof c, "%03d0000000%02d0000", tipo, apartados);
  return c;
}

// The items of one exercise as formula and shown names, in letter order;
// failures are reported against `traza`.
std::vector<Par> Pares(int tipo, const std::string& e, const std::string& s) {
  const std::vector<Item> enunciado = fin_test::ItemsEnunciado(e);
  const std::vector<Item> solucion = fin_test::ItemsSolucion(s);
  EXPECT_EQ(enunciado.size(), solucion.size());
  std::vector<Par> pares;
  for (size_t i = 0; i < std::min(enunciado.size(), solucion.size()); ++i) {
    EXPECT_EQ(enunciado[i].letra, 'a' + static_cast<int>(i));
    EXPECT_EQ(solucion[i].letra, 'a' + static_cast<int>(i));
    const bool formular = tipo % 2 == 1;
    pares.push_back(formular ? Par{solucion[i].texto, enunciado[i].texto}
                             : Par{enunciado[i].texto, solucion[i].texto});
  }
  return pares;
}

void ComprobarPar(int tipo, const Par& p) {
  SCOPED_TRACE(p.formula + " = " + p.nombres);
  const auto c = fin_test::LeerFormula(p.formula);
  ASSERT_TRUE(c.has_value());
  if (tipo > 2) { EXPECT_TRUE(fin_test::EstadosReales(p.formula)); }
  // Every species exists as the shared facts judge it: a substance that
  // can be isolated, or, for an acid or an ion, one known in aqueous
  // solution only (hypochlorous acid, the hydrogenchromate ion).
  const bool ion = p.formula.find('^') != std::string::npos;
  const bool acido = tipo == 7 || tipo == 8 || p.formula.find("_(_a_q_)") != std::string::npos;
  const comun::quimica::Veredicto v = comun::quimica::ConsultarFormula(p.formula);
  EXPECT_TRUE(v.Existe() || ((ion || acido) && v.existencia == comun::quimica::Existencia::EnDisolucion))
      << comun::quimica::TextoExistencia(v.existencia) << ": " << v.motivo;
  // And the handbook data written into the tests find nothing to object to.
  EXPECT_EQ(fin_test::DefectoSegunManual(p.nombres), "");
  EXPECT_EQ(ion, tipo >= 9 && tipo <= 12);
  for (const std::string& n : fin_test::Nombres(p.nombres)) {
    EXPECT_FALSE(n.empty());
    if (ion) { EXPECT_EQ(n.substr(n.size() - 4), " ion"); }
    for (const char* malo : {"seleniate", "teluric", "piro", "antimoniate", "(ac)"})
      EXPECT_EQ(n.find(malo), std::string::npos);
  }
  if (p.formula == "NH_3") { EXPECT_EQ(p.nombres, "ammonia"); }
  const bool poliatomico = p.formula == "NH_4^+" || p.formula == "H_3O^+";
  if (tipo == 9 || tipo == 10) { EXPECT_FALSE(poliatomico); }
  if ((tipo == 11 || tipo == 12) && c->carga > 0) { EXPECT_TRUE(poliatomico); }
  if (tipo == 5 || tipo == 6) {
    // The aqueous hydracid is named as the acid and only so ("HBr(aq)" is
    // hydrobromic acid), the gas as a compound (hydrogen bromide).
    const bool acuoso = p.formula.find("_(_a_q_)") != std::string::npos;
    for (const std::string& n : fin_test::Nombres(p.nombres))
      EXPECT_EQ(acuoso, n.ends_with(" acid")) << n;
  }
}

TEST_F(SoakFin, EveryTypeAndItemCountGivesAWellFormedList) {
  RegistrarModulosGeneradores();
  for (int tipo = 1; tipo <= 20; ++tipo) {
    const int maximo = fin::MaximoApartados(tipo);
    for (int semilla = 0; semilla < generator_test::SemillasDeRemojo(1000); ++semilla) {
      const int pedidos = semilla % (maximo + 2);  // 0 .. maximo + 1
      SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla * 20 + tipo));
      std::string e, s;
      EjecutarModulo("ANEU_QUIM_FIN", Codigo(tipo, pedidos), e, s);
      SCOPED_TRACE(Codigo(tipo, pedidos) + "\n" + e + "\n" + s);
      ASSERT_TRUE(Generador().TextosOK);
      ASSERT_EQ(generator_test::FallosMarkup(e) + generator_test::FallosMarkup(s), "");
      EXPECT_EQ(generator_test::FallosDeRedaccion(e, s), "") << e << "\n" << s;
      EXPECT_EQ(generator_test::FallosDeClave(e, s), "") << e << "\n" << s;
      const std::vector<Par> pares = Pares(tipo, e, s);
      ASSERT_EQ(static_cast<int>(pares.size()), std::clamp(pedidos, 2, maximo));
      // A hydrogen halide and its acid are one compound: hydrobromic acid
      // is HBr in water (IUPAC Red Book 2005, IR-8), so HBr beside
      // HBr(aq) asks one compound twice.
      std::set<std::string> compuestos;
      for (const Par& p : pares) {
        std::string compuesto = p.formula;
        if (compuesto.ends_with("_(_a_q_)")) compuesto.resize(compuesto.size() - 8);
        EXPECT_TRUE(compuestos.insert(compuesto).second) << "repeated " << p.formula;
        ComprobarPar(tipo, p);
      }
      if (HasFailure()) return;
    }
  }
}

// The shown names against the formula, read by an independent parser in
// one run. Names it cannot read are passed over; every name it reads must
// be the formula's compound (up to a whole factor: it writes HgCl for
// mercury(I) chloride), and an ion's charge when it gives one.
TEST_F(SoakFin, ANameParserReadsEveryNameAsItsFormula) {
  if (fin_test::ParserNombres().empty())
    GTEST_SKIP() << "The name-to-structure parser (Debian's libopsin-java, with a Java runtime) "
                    "is not installed.";
  RegistrarModulosGeneradores();
  std::map<std::string, std::set<std::string>> formulasDe;  // parser input -> formulas
  for (int tipo = 1; tipo <= 20; ++tipo) {
    for (int semilla = 0; semilla < generator_test::SemillasDeRemojo(1000); ++semilla) {
      SharedRandom().UseFixedSeed(static_cast<uint64_t>(semilla * 20 + tipo + 7));
      std::string e, s;
      EjecutarModulo("ANEU_QUIM_FIN", Codigo(tipo, 26), e, s);
      for (const Par& p : Pares(tipo, e, s)) {
        for (std::string n : fin_test::Nombres(p.nombres)) {
          // The parser reads "sulfate", not "sulfate ion".
          if (n.size() > 4 && n.substr(n.size() - 4) == " ion") n.resize(n.size() - 4);
          formulasDe[n].insert(p.formula);
        }
      }
    }
  }
  std::vector<std::string> nombres;
  for (const auto& [n, f] : formulasDe) nombres.push_back(n);
  const auto leidos = fin_test::LeerNombres(nombres);
  // Where the parser itself goes astray: it gives silver a charge of 2 and
  // gallium one of 1,
  // reads "diarsenate" and "tetraborate" as two and four simple anions,
  // "hyponitrite" as hydrogenhyponitrite, and a hydracid's hydrogen salt as
  // the metal beside H_2S.
  const char* const fueraDeAlcance[] = {"silver",          "gallium",          "diarsen",
                                        "diantimon",       "tetraborate",      "hyponitrite",
                                        "hydrogensulfide", "hydrogenselenide", "hydrogentelluride"};
  size_t leidosBien = 0, nombresLeidos = 0;
  std::string fallos;
  for (const auto& [nombre, formulas] : formulasDe) {
    const auto it = leidos.find(nombre);
    if (it == leidos.end() || !it->second) continue;
    if (std::any_of(std::begin(fueraDeAlcance), std::end(fueraDeAlcance),
                    [&](const char* t) { return nombre.find(t) != std::string::npos; }))
      continue;
    const fin_test::Composicion& leido = *it->second;
    const size_t antes = leidosBien;
    for (const std::string& f : formulas) {
      fin_test::Composicion c = *fin_test::LeerFormula(f);
      // A bare cation name ("sodium") reads as the neutral atom.
      if (c.carga != 0 && leido.carga == 0) c.carga = 0;
      // A reading whose charges do not balance is the parser's guess at a
      // Stock numeral ("iron(III) sulfide" as [Fe+]=S): not a reading.
      if ((leido.carga == 0) != (c.carga == 0)) continue;
      if (fin_test::Proporcionales(c, leido))
        ++leidosBien;
      else
        fallos += nombre + " = " + f + "\n";
    }
    nombresLeidos += leidosBien > antes;
  }
  EXPECT_EQ(fallos, "");
  // The check means something only if most names were read.
  EXPECT_GT(nombresLeidos * 2, formulasDe.size()) << nombresLeidos << " of " << formulasDe.size();
}

}  // namespace
