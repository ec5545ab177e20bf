// The tree rows built from the catalogue, the total and the proposed title.
#include "ui/wizard/wizard_tree.h"

#include <gtest/gtest.h>

#include "core/modules/catalogue_record.h"

namespace {

// The subject exactly as the records carry it; Build matches it ignoring case, as the first test
// shows.
constexpr const char* kQuimica = "Chemistry, upper secondary";

// Builds one catalogue record for a type: numbers as three-digit fields, texts at widths 65, 80
// and 160, every type with 12 parts and a description of &D2Finds plus its title.
std::string Tipo(const std::string& tema, const std::string& subtema, const std::string& nombreTema,
                 const std::string& titulo, const std::string& clase, const std::string& numTipo,
                 const std::string& asignatura = kQuimica) {
  CamposRegistro c;
  c.NumTema = CampoNumero3(tema);
  c.NumSubtema = CampoNumero3(subtema);
  c.Asignatura = CampoTexto(asignatura, 65);
  c.Tema = CampoTexto(nombreTema, 80);
  c.Titulo = CampoTexto(titulo, 80);
  c.Clase = CampoClase(clase);
  c.NumTipo = CampoNumero3(numTipo);
  c.MaxApartados = CampoNumero3("12");
  c.Descripcion = CampoTexto("&D2Finds " + titulo, 160);
  return RegistroCatalogo(c);
}

// Builds the header record that names a topic, with its number, subject and name.
std::string Cabecera(const std::string& tema, const std::string& nombreTema,
                     const std::string& asignatura = kQuimica) {
  return CabeceraTema(CampoNumero3(tema), CampoTexto(asignatura, 65), CampoTexto(nombreTema, 80));
}

class TreeBuild : public ::testing::Test {
 protected:
  // BUILT_CODE is used from index 1, so it is kept one longer than N_BUILT_CODE, and the new entry
  // (module name, colon, record) goes at the back.
  void Add(const std::string& modulo, const std::string& registro) {
    ++catalogo_.N_BUILT_CODE;
    catalogo_.BUILT_CODE.resize(static_cast<size_t>(catalogo_.N_BUILT_CODE) + 1);
    catalogo_.BUILT_CODE.back() = modulo + ":" + registro;
  }
  // The five flags are indexed by class; the default ticks questions, exercises and problems (1 to
  // 3) and leaves out theory (4).
  ResultadoArbol Build(const std::string& asignatura,
                       TiposMarcados tipos = {false, true, true, true, false}) {
    // EntradasAsignatura picks the subject's catalogue entries and ConstruirArbol writes the rows
    // into arbol_ from row 1.
    return ConstruirArbol(EntradasAsignatura(catalogo_, asignatura), asignatura, tipos, arbol_);
  }
  const ItemArbol& Row(int r) { return arbol_.Item(r); }

  EstadoCatalogo catalogo_;
  EstadoArbol arbol_;
};

TEST_F(TreeBuild, TopicsInNumberOrderEachFollowedByItsTypesOfTheTickedKinds) {
  // Catalogue order is not tree order: topic 850 comes first here.
  Add("ANEU_QUIM_EAT", Cabecera("850", "Atomic structure"));
  Add("ANEU_QUIM_EAT", Tipo("850", "020", "Atomic structure", "Isotopes", "2", "4"));
  Add("ANEU_QUIM_EAB", Tipo("820", "010", "Acids and bases", "Strong acids", "3", "1"));
  Add("ANEU_QUIM_EAB", Cabecera("820", "Acids and bases"));
  Add("ANEU_QUIM_EAB", Tipo("820", "005", "Acids and bases", "Bronsted pairs", "1", "7"));
  Add("ANEU_QUIM_EAT", Tipo("850", "010", "Atomic structure", "Quantum numbers", "1", "2"));
  Add("ANEU_QUIM_CEP", Tipo("800", "010", "Kinetics", "Rates", "3", "1", "Physics"));

  // With questions unticked, Bronsted pairs and Quantum numbers are dropped, and the Physics
  // record belongs to another subject, leaving the root, two topics and one type under each.
  const ResultadoArbol r = Build("chemistry, UPPER secondary", {false, false, true, true, false});
  EXPECT_EQ(r.Omitidas(), 0);
  ASSERT_EQ(arbol_.NumItemsArbol, 5);
  EXPECT_EQ(Row(1).Clase, kClaseAsignatura);
  EXPECT_EQ(Row(1).Nombre, "chemistry, UPPER secondary");
  // Only the root starts expanded; topics are folders at level 1 that start closed, and types sit
  // at level 2.
  EXPECT_TRUE(Row(1).Carpeta && Row(1).Expandido);
  EXPECT_EQ(Row(2).Nombre, "Acids and bases");
  EXPECT_TRUE(Row(2).Carpeta);
  EXPECT_FALSE(Row(2).Expandido);
  EXPECT_EQ(Row(2).Nivel, 1);
  EXPECT_EQ(Row(3).Nombre, "Strong acids");  // the question type is not ticked
  EXPECT_EQ(Row(4).Nombre, "Atomic structure");
  EXPECT_EQ(Row(5).Nombre, "Isotopes");

  const ItemArbol& isotopos = Row(5);
  EXPECT_EQ(isotopos.Clase, kClaseEjercicio);
  EXPECT_EQ(isotopos.Nivel, 2);
  EXPECT_FALSE(isotopos.Carpeta || isotopos.Seleccionado);
  EXPECT_EQ(isotopos.NumTipo, 4);
  EXPECT_EQ(isotopos.MaxApartados, 12);
  EXPECT_EQ(isotopos.Descripcion, "&D2Finds Isotopes");
  EXPECT_EQ(isotopos.Modulo, "ANEU_QUIM_EAT" + std::string(67, ' '));
  // Position in the sorted list: 820/000, 820/005, 820/010, 850/000, 850/010, 850/020.
  EXPECT_EQ(isotopos.IndiceLista, 5);
  // Strong acids is 820/010, third in that sorted list, so the index counts from 0 and includes
  // headers and dropped question types.
  EXPECT_EQ(Row(3).IndiceLista, 2);
}

// Headers for topic 820 from two modules give one topic row holding both modules' types, each
// keeping its own module; topic 830 stays although its only type is theory and unticked.
TEST_F(TreeBuild, OneTopicDescribedByTwoModulesGivesOneRowAndEmptyTopicsStay) {
  Add("ANEU_QUIM_EAB", Cabecera("820", "Acids and bases"));
  Add("ANEU_QUIM_EAB", Tipo("820", "010", "Acids and bases", "Strong acids", "3", "1"));
  Add("ANEU_QUIM_EAT", Cabecera("820", "Acids and bases"));
  Add("ANEU_QUIM_EAT", Tipo("820", "020", "Acids and bases", "Buffers", "3", "9"));
  Add("ANEU_QUIM_EAT", Cabecera("830", "Theory only"));
  Add("ANEU_QUIM_EAT", Tipo("830", "010", "Theory only", "Reading", "4", "1"));
  Build(kQuimica);
  ASSERT_EQ(arbol_.NumItemsArbol, 5);
  EXPECT_EQ(Row(2).Nombre, "Acids and bases");
  EXPECT_EQ(Row(3).Nombre, "Strong acids");
  EXPECT_EQ(Row(4).Nombre, "Buffers");
  EXPECT_EQ(Row(4).Modulo.substr(0, 13), "ANEU_QUIM_EAT");
  EXPECT_EQ(Row(5).Nombre, "Theory only");
  EXPECT_EQ(Row(5).Clase, kClaseTema);
}

TEST_F(TreeBuild, ASubjectWithoutEntriesIsTheRootAlone) {
  Add("ANEU_QUIM_EAB", Tipo("820", "010", "Acids and bases", "Strong acids", "3", "1"));
  Build(kQuimica);
  // The second build starts again at row 1 and sets the count to 1, since Biology has no entries.
  Build("Biology");
  EXPECT_EQ(arbol_.NumItemsArbol, 1);
  EXPECT_EQ(Row(1).Nombre, "Biology");
  EXPECT_EQ(Row(2).Nombre, "Strong acids");  // rows above the count are left as they were
}

TEST_F(TreeBuild, KeepsWithinTheTreeAndCountsWhatItLeftOut) {
  Add("ANEU_QUIM_EAB", Cabecera("820", "Acids and bases"));
  // 400 types under topic 820, numbered by subtopic 1 to 400, overflow the tree; one record of
  // unknown class 7 and a last topic header follow them.
  for (int k = 1; k <= 400; ++k)
    Add("ANEU_QUIM_EAB", Tipo("820", std::to_string(k), "Acids and bases",
                              "Type " + std::to_string(k), "3", std::to_string(k % 1000)));
  Add("ANEU_QUIM_EAB", Tipo("821", "001", "Strange", "Unknown kind", "7", "1"));
  Add("ANEU_QUIM_EAB", Cabecera("999", "Last topic"));
  const ResultadoArbol r = Build(kQuimica);
  EXPECT_EQ(arbol_.NumItemsArbol, kMaxItemsArbol);
  // Root, one topic and 388 types fit; 12 types and the last topic do not.
  EXPECT_EQ(r.FilasSinSitio, 13);
  // The record of unknown class is counted apart from the rows left out for lack of room.
  EXPECT_EQ(r.ClasesDesconocidas, 1);
  // Row 390 holds Type 388 because rows 1 and 2 are the root and the topic.
  EXPECT_EQ(Row(390).Nombre, "Type 388");
}

// Row 2 gives 3, row 3 is not selected, row 4 adds 0 and row 5 lies past the count of 4, so the
// total is 3.
TEST(TreeTotal, CountsTheAmountsOfSelectedRowsOnly) {
  EstadoArbol arbol;
  arbol.NumItemsArbol = 4;
  const std::tuple<int, bool, int16_t> filas[] = {
      {2, true, 3}, {3, false, 5}, {4, true, 0}, {5, true, 9}};  // row 5 is beyond the count
  for (const auto& [r, elegida, cantidad] : filas) {
    arbol.Item(r).Seleccionado = elegida;
    arbol.Item(r).Cantidad = cantidad;
  }
  EXPECT_EQ(RECUENTA(arbol), 3);
}

// The title is Questions, Exercises or Problems when all chosen types share that class, Problems
// for any mix and Theory for theory alone. It uses the topic's name when every chosen row sits
// under one topic, otherwise the subject's.
TEST(DefaultTitle, NamesTheKindOfTheChosenTypesAndTheirTopicOrSubject) {
  const NombresTipo nombres{"Questions", "Exercises", "Problems"};
  struct Elegido {
    int fila;
    int16_t clase;
  };
  struct Caso {
    std::vector<Elegido> elegidos;
    std::string titulo;
  };
  // Rows: 1 subject, 2 topic A, 3-5 its types, 6 topic B, 7-8 its types.
  const Caso casos[] = {
      {{{3, 1}, {4, 1}, {5, 1}}, "Questions of Gases"},
      {{{3, 2}}, "Exercises of Gases"},
      {{{3, 1}, {4, 2}}, "Problems of Gases"},
      {{{3, 3}, {7, 3}}, "Problems of Chemistry"},
      {{{7, 4}}, "Theory of Redox"},
      {{{3, 4}, {4, 1}}, "Problems of Gases"},
  };
  for (const Caso& caso : casos) {
    EstadoArbol arbol;
    arbol.NumItemsArbol = 8;
    for (const auto& [r, nombre, clase] : {std::tuple{1, "Chemistry", kClaseAsignatura},
                                           {2, "Gases", kClaseTema},
                                           {6, "Redox", kClaseTema}}) {
      arbol.Item(r).Nombre = nombre;
      arbol.Item(r).Clase = clase;
    }
    for (int r : {3, 4, 5, 7, 8}) arbol.Item(r).Clase = kClaseProblema;
    for (const Elegido& e : caso.elegidos) {
      arbol.Item(e.fila).Clase = e.clase;
      arbol.Item(e.fila).Seleccionado = true;
    }
    EXPECT_EQ(GetDefaultTitle(arbol, nombres), caso.titulo);
  }
}

}  // namespace
