// The catalogue built with the program's own educational system
// ("Secondary and upper-secondary chemistry"): each subject lists the types
// its subject texts offer, under their labels and numbers. A stand-in for
// the kinetics and solubility module describes its five types as the real
// one does.
#include <gtest/gtest.h>

#include "core/modules/catalogue.h"
#include "core/modules/educational_system.h"
#include "core/modules/generator_module.h"
#include "core/program_state.h"
#include "core/modules/subject_texts.h"
#include "tests/core/modules/protocol_fixture.h"
#include "tests/support/test_support.h"

namespace {

using protocol_testing::Pad;

// Fills the generator parameters only when the generator is in catalogue mode, and otherwise
// leaves them untouched. Each call describes one problem type of class "3": the topic number, the
// topic's text key and the subtopic number. The subject name is read from the subject texts with
// index -1.
void Describir(const char* tema, const char* clave, const char* subtema) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return;
  g.ClaseProblema = "3";
  g.NombreAsignatura = GetL_QUI("Asig", -1);
  g.NumTema = tema;
  g.ClaveTema = clave;
  g.NumSubtema = subtema;
}

// Built once on first use and returned by reference, so registering it in each test's SetUp passes
// the same object. The five describers are types 1 to 5 in this order: two under topic 830 and
// three under topic 800. The expected catalogue lists types "001" to "005" in the same order.
const ModuloGenerador& ModuloCinetica() {
  static const ModuloGenerador modulo{
      "ANEU_QUIM_CEP",
      {[] { Describir("830", "T_Equilibrio_precip", "020"); },
       [] { Describir("830", "T_Equilibrio_precip", "040"); },
       [] { Describir("800", "T_Cinetica", "020"); }, [] { Describir("800", "T_Cinetica", "040"); },
       [] { Describir("800", "T_Cinetica", "060"); }}};
  return modulo;
}

class OwnEducationalSystem : public protocol_testing::Protocol {
 protected:
  // The base setup runs first. The program folder then points at the test support folder, where
  // the real system file and its subject texts are found. S_CEP_n and D_CEP_n give a title and a
  // description for type n. In the expected records, some titles and descriptions differ from
  // these texts.
  void SetUp() override {
    Protocol::SetUp();
    saved_folder_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = testing_support::ProgramFolder();
    protocol_testing::UsarTextosQUI({{"Asig", "Chemistry"},
                                     {"T_Equilibrio_precip", "Solubility equilibria"},
                                     {"T_Cinetica", "Chemical kinetics"},
                                     {"S_CEP_1", "Solubility product"},
                                     {"D_CEP_1", "Module description 1"},
                                     {"S_CEP_2", "Common ion"},
                                     {"D_CEP_2", "Module description 2"},
                                     {"S_CEP_3", "Rate law"},
                                     {"D_CEP_3", "Module description 3"},
                                     {"S_CEP_4", "Initial rates"},
                                     {"D_CEP_4", "Module description 4"},
                                     {"S_CEP_5", "Arrhenius"},
                                     {"D_CEP_5", "Module description 5"}});
    RegistrarModulo(ModuloCinetica());
  }
  // The saved folder is put back before the base teardown runs, so later tests see the folder they
  // started with.
  void TearDown() override {
    Programa().CarpetaPrograma = saved_folder_;
    Protocol::TearDown();
  }
  std::filesystem::path saved_folder_;
  testing_support::RecordMessages mensajes_;
};

// Builds one expected catalogue record as fixed-width fields: the module prefix, the 3-digit topic
// and the 3-digit subtopic, the subject padded to 65, the topic name and the title each padded to
// 80, class "3", the 3-digit type, "000", the description padded to 160, then CRLF. For example,
// Registro("080", "010", ...) begins "ANEU_QUIM_CEP:080010".
std::string Registro(const std::string& tema, const std::string& subtema,
                     const std::string& asignatura, const std::string& nombreTema,
                     const std::string& titulo, const std::string& tipo,
                     const std::string& descripcion) {
  return "ANEU_QUIM_CEP:" + tema + subtema + Pad(asignatura, 65) + Pad(nombreTema, 80) +
         Pad(titulo, 80) + "3" + tipo + "000" + Pad(descripcion, 160) + "\r\n";
}

// The topic header uses the same layout as a record. The subtopic is "000" and the title is blank.
// The seven characters for class, type and "000" are "5000000", so a header carries class 5 and
// type 000.
std::string Cabecera(const std::string& tema, const std::string& asignatura,
                     const std::string& nombreTema) {
  return "ANEU_QUIM_CEP:" + tema + "000" + Pad(asignatura, 65) + Pad(nombreTema, 80) + Pad("", 80) +
         "5000000" + Pad("", 160) + "\r\n";
}

// The listing keeps file names and system names in parallel lists, so the name is read at the same
// index where the file was found.
TEST_F(OwnEducationalSystem, IsListedWithItsName) {
  ListarSistemasEducativos();
  const DatosSYSEDU& s = SistemaEducativo();
  const auto it =
      std::find(s.SYSEDU_Archivos.begin(), s.SYSEDU_Archivos.end(), "Chemistry_secondary.sed");
  ASSERT_NE(it, s.SYSEDU_Archivos.end());
  EXPECT_EQ(s.SYSEDU_Nombres[static_cast<size_t>(it - s.SYSEDU_Archivos.begin())],
            "Secondary and upper-secondary chemistry");
}

// The subject lists are 1-based, so the loop runs from 1 to N_ASIG inclusive. Each picture is
// resolved against the program folder.
TEST_F(OwnEducationalSystem, EverySubjectHasItsTextsAndPicture) {
  ASSERT_EQ(ElegirSistemaEducativo("Chemistry_secondary.sed"), "");
  const DatosSYSEDU& s = SistemaEducativo();
  ASSERT_EQ(s.N_ASIG, 2);
  for (int j = 1; j <= s.N_ASIG; ++j) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Programa().CarpetaPrograma / s.ASIG_IMG[j]))
        << s.ASIG_IMG[j];
    EXPECT_EQ(s.ASIG_MODB[j], "<QUI>");
    EXPECT_EQ(GetL_Asig("Asig", j), s.ASIG_NOM[j]) << "the wizard matches the two";
  }
}

// The catalogue takes topic numbers and names from the chosen system, not from the module's
// 830/800. Kinetics is split between two subjects: topic 060 in Year 10/11, which offers only type
// 003, and topic 070 in upper secondary, which offers types 3 to 5. Each topic's header comes
// before its records.
TEST_F(OwnEducationalSystem, CatalogueGivesEachSubjectItsOwnTopicsAndTitles) {
  ASSERT_EQ(ElegirSistemaEducativo("Chemistry_secondary.sed"), "");
  ASSERT_EQ(SistemaEducativo().N_ASIG, 2);
  RecopilarCatalogo();
  const std::string y10 = "Chemistry, Year 10/11", upper = "Chemistry, upper secondary";
  const std::vector<std::string> esperadas = {
      Cabecera("080", upper, "Solubility equilibria"),
      Registro("080", "010", upper, "Solubility equilibria",
               "Solubility and the solubility product", "001", "Module description 1"),
      Registro("080", "020", upper, "Solubility equilibria", "The common-ion effect", "002",
               "Module description 2"),
      Cabecera("060", y10, "Rates of reaction"),
      Registro("060", "010", y10, "Rates of reaction", "Rate of reaction and the balanced equation",
               "003",
               "How fast each reactant is used up and each product forms, from the rate of one "
               "species and the balanced equation; rates from a given rate equation."),
      Cabecera("070", upper, "Reaction kinetics"),
      Registro("070", "010", upper, "Reaction kinetics",
               "Rate equations and relative rates of reaction", "003", "Module description 3"),
      Registro("070", "020", upper, "Reaction kinetics", "Orders of reaction from initial rates",
               "004",
               "Orders of reaction, rate equation and rate constant from the initial rates of "
               "three experiments."),
      Registro("070", "030", upper, "Reaction kinetics",
               "Activation energy: the Arrhenius equation", "005", "Module description 5"),
  };
  const EstadoCatalogo& c = Catalogo();
  // BUILT_CODE is 1-based, so the N_BUILT_CODE entries start at index 1.
  const std::vector<std::string> entradas(c.BUILT_CODE.begin() + 1,
                                          c.BUILT_CODE.begin() + 1 + c.N_BUILT_CODE);
  EXPECT_EQ(entradas, esperadas);
  EXPECT_TRUE(mensajes_->shown.empty());
}

}  // namespace
