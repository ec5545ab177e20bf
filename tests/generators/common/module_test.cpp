// The developer module of the shared generators: reachable by name through
// the problem dispatch and qcdev, never part of the catalogue.
#include <cstdio>
#include <memory>
#include <string>

#include "core/modules/catalogue.h"
#include "core/texts/language_files.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/module_registry.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "core/generator_params.h"
#include "generators/common/atomic_constants.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_module.h"
#include "generators/registry.h"
#include "tests/generators/common/common_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::EjecutarQcdev;

using namespace comun_test;

TEST_F(ComunTest, DeveloperModuleRunsThroughTheDispatchButStaysOutOfTheTopics) {
  RegistrarModulosGeneradores();
  RegistrarModulosDesarrollo();
  std::string enunciado, solucion;
  EjecutarModulo("dev_comun_mat_fis_qui", "0150000039000000", enunciado, solucion);
  EXPECT_NE(solucion.find("28&.30 MeV"), std::string::npos) << enunciado;
  for (const ModuloRegistrado& m : ModulosTema()) EXPECT_NE(m.Nombre, kModuloComun);
  EXPECT_THROW(RegistrarModuloDesarrollo("ANEU_QUIM_DIS", GenerarProblemaComun),
               std::invalid_argument);
  OlvidarModulosRegistrados();
  EjecutarModulo(kModuloComun, "0150000039000000", enunciado, solucion);
  EXPECT_NE(enunciado.find("<ERROR: Cannot re-create the problem.>"), std::string::npos);
}

// The constants' texts are written once as literals: each is the constant
// as FormatoDato writes it with its four figures.
TEST_F(ComunTest, TheConstantsArePrintedAsTheirFourFigures) {
  const auto cuatro = [](double x) { return FormatoDato(x, comun::kCifrasConstantes); };
  EXPECT_EQ(comun::DatoPlanck(), "&+Ih&-I = " + cuatro(comun::kPlanck) + "& J·s");
  EXPECT_EQ(comun::DatoLuz(), "&+Ic&-I = " + cuatro(comun::kLuz) + "& m/s");
  EXPECT_EQ(comun::DatoMasaElectron(), "&+Im_e&-I = " + cuatro(comun::kMasaElectron) + "& kg");
  EXPECT_EQ(comun::DatoElectronvoltio(), "1 eV = " + cuatro(comun::kJulioPorEv) + "& J");
  const Problema p = Generar(kEspectro, 0, 0, 1);
  EXPECT_NE(p.enunciado.find("=& -" + cuatro(comun::kEnergiaRydberg) + "/&+In"), std::string::npos)
      << p.enunciado;
}

// A problem read from a file reads its masses off the line it shows where
// another draw printed its own: the masses of that line, and nothing where
// it shows other data there.
TEST_F(ComunTest, AMassLineReadBackGivesTheMassesItShowsAndNothingElse) {
  const Recetario recetas;
  Generador().Asuntos.Vaciar();
  const std::string linea = comun::LineaMasasAtomicas({"H_2SO_4"});
  ASSERT_NE(linea.find("H = 1&.01&,  S = 32&.06&,  O = 16&.00"), std::string::npos) << linea;
  ASSERT_EQ(recetas.Lecturas().size(), 1u);
  const LectorAsuntos leer = recetas.Lecturas()[0].lector;
  // The line as printed, and as a problem stored before its masses were
  // parted by the list separator holds it.
  for (const char* masas : {"N = 14&.01&,  H = 1&.01", "N = 14&.01,  H = 1&.01"}) {
    AsuntosProblema amoniaco;
    leer(masas, amoniaco);
    EXPECT_EQ(amoniaco.Dados,
              (std::vector<ClaveAsunto>{Asunto(magnitud::kMasaAtomica, Sustancia("N")),
                                        Asunto(magnitud::kMasaAtomica, Sustancia("H"))}))
        << masas;
  }
  AsuntosProblema otroDato;
  leer("(&+IR&-I = 0&.08206 atm·L/(mol·K))", otroDato);
  EXPECT_TRUE(otroDato.Vacio());
}

TEST_F(ComunTest, TypeOutsideTheTableGetsTheNoRoutineStatement) {
  const Problema p = Generar(kUltimoTipo + 1, 0, 0, 1);
  EXPECT_NE(p.enunciado.find("DEV__COMUN__MAT__FIS__QUI:"), std::string::npos) << p.enunciado;
  EXPECT_EQ(p.solucion, "&LF");
}

// An area whose file holds none of the generators' keys.
void VaciarArea(TablaTextos& tabla) {
  tabla = TablaTextos{};
  tabla.Tomar({{"Otra", "x"}});
}

TEST_F(ComunTest, AMissingTextClearsTextosOKYetTheProblemIsWritten) {
  const struct {
    const char* area;
    int tipo;
    const char* inicio;  // how the statement begins without its texts
  } casos[] = {{"MAT", kLongitud, ":&LF"},          {"MAT", kTemperaturaDos, ":&LF"},
               {"FIS", kReacciones, ":&LF&SP=3:"},  {"QUI", kDesintegracion, ". :&LF"},
               {"QUI", kFotoelectrico, ". . :&LF"}, {"QUI", kEnergiaEnlace, ". :&LF"},
               {"QUI", kEspectro, ". :&LF"},        {"QUI", kCalorimetria, ". . .&LF"}};
  for (const auto& c : casos) {
    TextosMGE() = TextosGenerador{};
    const std::string area = c.area;
    VaciarArea(area == "MAT" ? TextosMGE().MAT : area == "FIS" ? TextosMGE().FIS : TextosMGE().QUI);
    const Problema p = Generar(c.tipo, 0, 4, 2);
    EXPECT_FALSE(p.textosOK) << c.tipo;
    EXPECT_EQ(p.enunciado.rfind(c.inicio, 0), 0u) << c.tipo << "\n" << p.enunciado;
    EXPECT_FALSE(p.solucion.empty()) << c.tipo;
  }
}

TEST(QcdevComun, GenerateRunsEveryTypeAndTheCatalogueLeavesThemOut) {
  for (int tipo = 1; tipo <= kUltimoTipo; ++tipo) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d0000012060000", tipo);
    const std::string salida =
        EjecutarQcdev(std::string("generate DEV_COMUN_MAT_FIS_QUI ") + codigo + " --seed 4");
    EXPECT_NE(salida.find("== TextosOK\ntrue"), std::string::npos) << salida;
    EXPECT_EQ(salida.find("ERROR"), std::string::npos) << salida;
    EXPECT_EQ(EjecutarQcdev(std::string("generate DEV_COMUN_MAT_FIS_QUI ") + codigo + " --seed 4"),
              salida);
  }
  EXPECT_EQ(EjecutarQcdev("catalogue").find("COMUN"), std::string::npos);
}

}  // namespace
