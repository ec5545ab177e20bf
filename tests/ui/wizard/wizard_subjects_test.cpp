// The subjects the wizard offers, their order and their pictures.
#include "ui/wizard/wizard_subjects.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

// Subjects are numbered from 1 in the order given, matching how ASIG_NOM and ASIG_IMG are indexed.
DatosSYSEDU SistemaConAsignaturas(std::initializer_list<std::pair<std::string, std::string>> a) {
  DatosSYSEDU s;
  s.SYSEDU_Archivo = "Secondary.sed";
  for (const auto& [nombre, imagen] : a) {
    ++s.N_ASIG;
    s.ASIG_NOM[static_cast<size_t>(s.N_ASIG)] = nombre;
    s.ASIG_IMG[static_cast<size_t>(s.N_ASIG)] = imagen;
  }
  return s;
}

// Without a system a name gets a family code: 001 for mathematics, 002 physics, 003 chemistry, in
// English or Spanish and any case, else 000, even for a bare M; the list is sorted by that code.
TEST(SubjectOrder, WithoutASystemFamiliesGoMathematicsPhysicsChemistryAfterTheRest) {
  const DatosSYSEDU ninguno;
  const std::pair<const char*, const char*> casos[] = {
      {"Biology", "000"}, {"Mathematics", "001"}, {"matemáticas", "001"}, {"Physics", "002"},
      {"física", "002"},  {"Química", "003"},     {"chemistry", "003"},   {"M", "000"}};
  for (const auto& [nombre, codigo] : casos)
    EXPECT_EQ(CodigoOrdenAsignatura(nombre, ninguno), codigo) << nombre;
  EXPECT_EQ(
      ListaAsignaturas({"Physics", "Chemistry", "Mathematics", "Biology"}, ninguno),
      (std::vector<std::string>{"000 Biology", "001 Mathematics", "002 Physics", "003 Chemistry"}));
}

TEST(SubjectOrder, WithASystemTheFileOrderHoldsAndUnnamedSubjectsComeLast) {
  const DatosSYSEDU s = SistemaConAsignaturas({{"Zoology", "z.jpg"}, {"Algebra", "a.jpg"}});
  // Names in the system get 100 plus their place in the file, matched ignoring case, so ZOOLOGY is
  // 101 and Algebra 102; Botany, absent from it, takes the next number, 103.
  EXPECT_EQ(ListaAsignaturas({"Algebra", "Botany", "ZOOLOGY"}, s),
            (std::vector<std::string>{"101 ZOOLOGY", "102 Algebra", "103 Botany"}));
  EXPECT_EQ(NombreDeItem("101 ZOOLOGY"), "ZOOLOGY");
}

TEST(SubjectOrder, OffersTheFirst33DistinctNamesOfTheCatalogue) {
  EstadoCatalogo c;
  c.BUILT_CODE.resize(1);
  for (int k = 0; k < 40; ++k) {
    // k % 35 + 10 runs 10 to 44 and then repeats 10 to 14, so 40 records hold 35 distinct names,
    // listed in first-seen order, of which the wizard offers 33.
    const std::string nombre = "Subject " + std::to_string(k % 35 + 10);
    std::string registro = "820010" + nombre;
    registro.resize(400, ' ');
    c.BUILT_CODE.push_back("ANEU_QUIM_EAB:" + registro);
    ++c.N_BUILT_CODE;
  }
  const std::vector<std::string> nombres = NombresAsignaturas(c);
  ASSERT_EQ(nombres.size(), 35u);
  EXPECT_EQ(nombres.front(), "Subject 10");
  EXPECT_EQ(ListaAsignaturas(nombres, DatosSYSEDU{}).size(), 33u);
}

TEST(SubjectPicture, TheSystemsPictureNadaForUnnamedSubjectsOrTheNameWithoutASystem) {
  TempFolder carpeta;
  carpeta.Write("chem.jpg", "x");
  carpeta.Write("nada.jpg", "x");
  carpeta.Write("Biology.jpg", "x");
  const DatosSYSEDU s = SistemaConAsignaturas({{"Chemistry", "chem.jpg"}, {"Maths", "gone.jpg"}});
  EXPECT_EQ(ImagenAsignatura("CHEMISTRY", s, carpeta.path()), carpeta.path() / "chem.jpg");
  // Botany is not in the system, so it gets nada.jpg; Maths names gone.jpg, which is absent, so it
  // has no picture.
  EXPECT_EQ(ImagenAsignatura("Botany", s, carpeta.path()), carpeta.path() / "nada.jpg");
  EXPECT_EQ(ImagenAsignatura("Maths", s, carpeta.path()), std::nullopt);
  const DatosSYSEDU ninguno;
  EXPECT_EQ(ImagenAsignatura("Biology", ninguno, carpeta.path()), carpeta.path() / "Biology.jpg");
  // A name never reaches outside the program folder.
  EXPECT_EQ(ImagenAsignatura("../Biology", ninguno, carpeta.path()), std::nullopt);
}

}  // namespace
