// ANEU_QUIM_RDX on the shared dispatcher: its catalogue answer, the
// problem dispatch, its worked examples, its texts, and qcdev's view.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/registry.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/rdx/rdx_test_support.h"
#include "tests/support/test_support.h"

namespace {

using rdx_test::Generar;
using rdx_test::Problema;

class ModuloRdx : public cep_test::CepTest {};

std::string Relleno(const std::string& s, size_t ancho) {
  std::string r = s.substr(0, ancho);
  r.resize(ancho, ' ');
  return r;
}

TEST_F(ModuloRdx, CatalogueHasTheTopicHeaderAndEightTypes) {
  Generador().MaxApartados = "5";
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloRDX(), "", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "kept");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_RDX:");
  ASSERT_EQ(respuesta.size(), 14u + 9 * 400u);
  auto registro = [&](int n) { return respuesta.substr(14 + 400 * static_cast<size_t>(n), 400); };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string tema = Relleno(GetL_QUI("T_Redox", 0), 80);
  EXPECT_EQ(registro(0), "840000" + asignatura + tema + std::string(80, ' ') + "5000000" +
                             std::string(160, ' ') + "\r\n");
  const char clases[] = "32223333";
  const char* const subtemas[8] = {"020", "040", "060", "080", "100", "120", "140", "160"};
  for (int tipo = 1; tipo <= 8; ++tipo) {
    const std::string r = registro(tipo);
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 6), std::string("840") + subtemas[tipo - 1]);
    EXPECT_EQ(r.substr(71, 80), tema);
    EXPECT_EQ(r.substr(151, 80), Relleno(GetL_QUI("S_RDX_" + std::to_string(tipo), 0), 80));
    EXPECT_EQ(r[231], clases[tipo - 1]);
    EXPECT_EQ(r.substr(232, 3), "00" + std::to_string(tipo));
    // Type 1 carries what stood in the block; the lists set 027 and it stays.
    EXPECT_EQ(r.substr(235, 3), tipo == 1 ? "005" : "027");
    EXPECT_NE(r[238], ' ');
  }
}

TEST_F(ModuloRdx, TypesOutsideTheTableGiveTheNoRoutineStatement) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  for (const char* tipo : {"000", "009", "abc"}) {
    std::string e, s;
    EXPECT_EQ(GenerarProblema(ModuloRDX(), std::string(tipo) + "0000001000000", e, s, false), "");
    EXPECT_EQ(
        e, std::string("<Error in module ANEU__QUIM__RDX:. No routine for type ") + tipo + ">&LF");
    EXPECT_EQ(s, "&LF");
  }
}

TEST_F(ModuloRdx, StoichiometryAfterAListKeepsTheMaximumItems) {
  Generar(2, 0, 1, 4);
  Generar(5, 0, 1);
  EXPECT_EQ(Generador().MaxApartados, "027");
}

// Worked examples, whatever the seed: the parts that do not depend on it.
TEST_F(ModuloRdx, WorkedExamplesHoldForEverySeed) {
  const std::string dicromato =
      "Cr_2O#SPB(L2-#T)(7#SPB) + 14H^+ + 6e#SPB(L-#T)( #SPB) &ars 2Cr^3^+ + 7H_2O";
  const std::string alReves =
      "2Cr^3^+ + 7H_2O &ars Cr_2O#SPB(L2-#T)(7#SPB) + 14H^+ + 6e#SPB(L-#T)( #SPB)";
  for (uint64_t semilla : {1u, 2u, 3u, 77u, 9001u}) {
    SCOPED_TRACE(semilla);
    // Type 1 with NumVariante 4: the dichromate pair, from either side.
    Problema p = Generar(1, 4, semilla);
    const bool directa = p.solucion.find("&+Ba)&-B " + dicromato + ".&LF") != std::string::npos;
    const bool inversa = p.solucion.find("&+Ba)&-B " + alReves + ".&LF") != std::string::npos;
    EXPECT_TRUE(directa != inversa) << p.solucion;
    EXPECT_NE(p.solucion.find(directa ? "&+Bb)&-B reduction&," : "&+Bb)&-B oxidation&,"),
              std::string::npos)
        << p.solucion;
    EXPECT_NE(p.enunciado.find("in acid medium"), std::string::npos);
    // NumVariante 9: the chlorate pair; 29: permanganate to MnO2, in basic medium.
    EXPECT_NE(Generar(1, 9, semilla).solucion.find("2ClO#SPB(L-#T)(3#SPB) + 12H^+ + 10e"),
              std::string::npos);
    EXPECT_NE(Generar(1, 29, semilla).enunciado.find("in basic medium"), std::string::npos);
    // NumVariante 2: permanganate to Mn2+, 5 electrons; 3: to MnO2, 3.
    p = Generar(1, 2, semilla);
    EXPECT_NE(p.enunciado.find("KMnO_4"), std::string::npos);
    EXPECT_NE(p.enunciado.find("Mn^2^+"), std::string::npos);
    EXPECT_NE(Generar(1, 3, semilla).enunciado.find("reduced to MnO_2"), std::string::npos);
    // Electrolysis variant 8 never uses a metal of one oxidation state.
    p = Generar(8, 7, semilla);
    for (const char* metal : {"Ag", "Zn", "Cd"}) {
      EXPECT_EQ(p.enunciado.find(std::string(": ") + metal + " = "), std::string::npos);
    }
  }
}

// The galvanic examples, found among seeds: Zn with chlorine, gold(III)
// with the oxygen electrode in acid, and in base magnesium hydroxide with
// oxygen and copper(II) hydroxide with the hydrogen electrode (no metal
// cation stays free in base: Mg2+ and Pb2+ beside hydroxide stood here),
// the potentials as the CRC Handbook gives them to the millivolt (Cd2+/Cd
// -0.403 V, not -0.4), the solutions at 1 mol/L. Gold(I) and copper(I), which disproportionate in water, make no
// cell; cobalt(II) and manganese(II) stand in their places. No cell has a
// fluorine electrode (fluorine oxidises the water of its half-cell) or a
// sulfate one (sulfate is not reduced to SO2 at an electrode).
TEST_F(ModuloRdx, GalvanicCellExamples) {
  struct Ejemplo {
    const char* clave;
    bool esperado, hallado;
  };
  std::vector<Ejemplo> ejemplos = {
      {"&+Bb)&-B Zn_(&+I_s&-I_)  +  Cl_2_(&+I_g&-I_)  &ars  Zn^2^+  +  2Cl#SPB(L-#T)( #SPB);   "
       "&+Bc)&-B 2&.120 V;&LF&SP=10: &+Bd)&-B (-)  Zn_(&+I_s&-I_) | Zn^2^+ (1 mol/L) || "
       "Cl#SPB(L-#T)( #SPB) (1 mol/L) | Cl_2_(&+I_g&-I_) (1 atm) | Pt  (+).&LF",
       true, false},
      {"2Mg_(&+I_s&-I_)  +  O_2_(&+I_g&-I_)  +  2H_2O  &ars  2Mg(OH)_2_(&+I_s&-I_);", true,
       false},
      {"4Au^3^+  +  6H_2O  &ars  4Au_(&+I_s&-I_)  +  3O_2_(&+I_g&-I_)  +  12H^+;", true, false},
      {"(-)  Pt | H_2_(&+I_g&-I_) (1 atm) | OH#SPB(L-#T)( #SPB) (1 mol/L) || OH#SPB(L-#T)( #SPB) "
       "(1 mol/L) | Cu(OH)_2_(&+I_s&-I_) | Cu_(&+I_s&-I_)  (+)",
       true, false},
      {"&epsilon°(Ni(OH)_2_(&+I_s&-I_)/Ni_(&+I_s&-I_))=-0&.720 V", true, false},
      {"4OH#SPB(L-#T)( #SPB) (1 mol/L) || Pb^2^+", false, false},
      {"Mg^2^+  +  4OH", false, false},
      {"&epsilon°(Ni^2^+/Ni_(&+I_s&-I_))=-0&.257 V", true, false},
      {"&epsilon°(Au^3^+/Au_(&+I_s&-I_))=1&.498 V", true, false},
      {"&epsilon°(Cd^2^+/Cd_(&+I_s&-I_))=-0&.403 V", true, false},
      {"&epsilon°(NO#SPB(L-#T)(3#SPB)/NO_2_(&+I_g&-I_))=0&.803 V", true, false},
      {"&epsilon°(H^+/H_2_(&+I_g&-I_))=0&.000 V", true, false},
      {"&epsilon°(Co^2^+/Co_(&+I_s&-I_))=-0&.280 V", true, false},
      {"&epsilon°(Mn^2^+/Mn_(&+I_s&-I_))=-1&.185 V", true, false},
      {"F_2", false, false},
      {"SO_2", false, false},
      {"(1 M)", false, false},
      {"Cu^+", false, false},
      {"Au^+", false, false},
      {"3Au^+  +  Au_(&+I_s&-I_)  &ars  3Au_(&+I_s&-I_)  +  Au^3^+", false, false},
  };
  for (uint64_t semilla = 1; semilla <= 3000; ++semilla) {
    const Problema p = Generar(7, static_cast<int>(semilla % 3), semilla);
    for (Ejemplo& x : ejemplos) {
      if ((p.enunciado + p.solucion).find(x.clave) != std::string::npos) x.hallado = true;
    }
  }
  for (const Ejemplo& x : ejemplos) EXPECT_EQ(x.hallado, x.esperado) << x.clave;
}

// The titrations and electrolyses the checks of the sheets found can no
// longer be drawn: a metal "titrated" to its oxide, ions taken to states
// no titrant reaches or that do not exist in water, salts that do not
// exist, chlorine from the chlorine oxoanions.
// Among them the electrolyses no school runs: an unnamed one, hydrazine
// and oxalate oxidised, fluorine, iron from iron(III), silver from its
// sulfate, palladium, indium, manganese and chromium plated.
TEST_F(ModuloRdx, TheTitrationsAndElectrolysesFoundOnTheSheetsCannotBeDrawn) {
  const struct {
    int tipo;
    const char* vetado;
  } casos[] = {
      {6, " oxide"},
      {6, "nickel(III)"},
      {6, "cobalt(III)"},
      {6, "lead(IV)"},
      {6, "copper(I) "},
      {8, "gold"},
      {8, "nickel(III)"},
      {8, "copper(I)"},
      {8, "Cr(SO_4)_3"},
      {8, "Ni_2(SO_4)_3"},
      {8, "ClO^- gives"},
      {8, "ClO_2^- gives"},
      {8, "ClO_3^- gives"},
      {8, "ClO_4^- gives"},
      {6, "HNO_3"},
      {6, "HIO_3"},
      {7, "Cu^+/"},
      {7, "Au^+/"},
      {7, "Cu^+ (1"},
      {7, "Au^+ (1"},
      {6, "ore of chromium"},
      {6, "ore of thallium"},
      {8, "In an electrolysis"},
      {8, "hydrazine"},
      {8, "N_2H_4"},
      {8, "oxalate"},
      {8, "C_2O_4"},
      {8, "F_2"},
      {8, "iron(III)"},
      {8, "Fe_2(SO_4)_3"},
      {8, "Ag_2SO_4"},
      {8, "palladium"},
      {8, "indium"},
      {8, "manganese"},
      {8, "chromium"},
  };
  for (uint64_t semilla = 1; semilla <= 1500; ++semilla) {
    const Problema valoracion = Generar(6, static_cast<int>(semilla % 4), semilla);
    const Problema pila = Generar(7, static_cast<int>(semilla % 3), semilla);
    const Problema electrolisis = Generar(8, static_cast<int>(semilla % 11), semilla);
    for (const auto& c : casos) {
      const Problema& p = c.tipo == 6 ? valoracion : c.tipo == 7 ? pila : electrolisis;
      EXPECT_EQ(p.enunciado.find(c.vetado), std::string::npos) << p.enunciado;
    }
    if (HasFailure()) return;
  }
}

// A titration's sample is weighed, not worked back from a round share of
// the metal: the percentages of the key carry figures of their own (a
// whole-number share once gave 35.00 %, 25.00 %, 40.00 % in most problems).
TEST_F(ModuloRdx, TitrationPercentagesAreNotRoundFigures) {
  int porcentajes = 0, redondos = 0;
  for (uint64_t semilla = 1; semilla <= 400; ++semilla) {
    const Problema p = Generar(6, semilla % 2 == 0 ? 1 : 3, 31 * semilla);
    const size_t fin = p.solucion.find(" %");
    ASSERT_NE(fin, std::string::npos) << p.solucion;
    ++porcentajes;
    if (p.solucion.compare(fin - 4, 4, "&.00") == 0) ++redondos;
  }
  EXPECT_LT(redondos * 20, porcentajes) << redondos << " of " << porcentajes << " end in .00";
}

TEST_F(ModuloRdx, TextsLoadCleanAndFitTheCatalogue) {
  testing_support::RecordMessages mensajes;
  LoadIdiomaMGE("QUI");
  EXPECT_TRUE(mensajes->shown.empty());
  for (int tipo = 1; tipo <= 8; ++tipo) {
    const std::string titulo = GetL_QUI("S_RDX_" + std::to_string(tipo), 0);
    const std::string descripcion = GetL_QUI("D_RDX_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    EXPECT_LE(titulo.size(), 80u) << titulo;
    EXPECT_FALSE(descripcion.empty());
    EXPECT_LE(descripcion.size(), 160u) << descripcion;
  }
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuloRdx, RegisteredModuleAnswersThroughTheProblemDispatch) {
  RegistrarModulosGeneradores();
  ASSERT_NE(BuscarModuloRegistrado("ANEU_QUIM_RDX"), nullptr);
  SharedRandom().UseFixedSeed(4);
  std::string enunciado, solucion;
  EjecutarModulo("aneu_quim_rdx", rdx_test::Codigo(3, 0, 3), enunciado, solucion);
  EXPECT_TRUE(Generador().TextosOK);
  EXPECT_EQ(solucion.find("&SP=10:&+Ba)&-B  "), 0u) << solucion;
  EXPECT_NE(solucion.find("&+Bc)&-B"), std::string::npos);
}

// ---- qcdev ---------------------------------------------------------------

std::string Ejecutar(const std::string& argumentos) {
  const std::string orden =
      (testing_support::ProgramFolder() / "qcdev").string() + " " + argumentos;
  std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
  std::string salida;
  if (!tubo) return salida;
  char bloque[4096];
  for (size_t n; (n = fread(bloque, 1, sizeof bloque, tubo.get())) > 0;) salida.append(bloque, n);
  return salida;
}

TEST(QcdevRdx, CatalogueListsNineRecords) {
  const std::string salida = Ejecutar("catalogue");
  std::vector<std::string> lineas;
  for (size_t p = salida.find("ANEU_QUIM_RDX:"); p != std::string::npos;
       p = salida.find("ANEU_QUIM_RDX:", p + 1)) {
    lineas.push_back(salida.substr(p + 14, salida.find('\n', p) - p - 14));
  }
  ASSERT_EQ(lineas.size(), 9u) << salida;
  EXPECT_EQ(lineas[0].substr(0, 6), "840000");
  EXPECT_EQ(lineas[0][231], '5');
  const char clases[] = "32223333";
  for (int tipo = 1; tipo <= 8; ++tipo) {
    const std::string& r = lineas[static_cast<size_t>(tipo)];
    EXPECT_EQ(r[231], clases[tipo - 1]);
    EXPECT_EQ(r.substr(232, 3), "00" + std::to_string(tipo));
    if (tipo >= 2) {
      EXPECT_EQ(r.substr(235, 3), "027");
    }
  }
}

TEST(QcdevRdx, GenerateRunsEveryType) {
  for (int tipo = 1; tipo <= 8; ++tipo) {
    const std::string salida =
        Ejecutar("generate ANEU_QUIM_RDX " + rdx_test::Codigo(tipo, 17, 4) + " --seed 3");
    EXPECT_NE(salida.find("== solution\n&SP=10:"), std::string::npos) << salida;
    EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
  }
}

}  // namespace
