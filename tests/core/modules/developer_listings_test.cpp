/*
 * Checks the developer listings built from catalogue entries. These are the subject list, the
 * per-subject item filter, the topic tree held in an EstadoArbol, and the text reports for
 * language keys, outlines and app identity. Entry builds each entry in a fixed 400-character
 * record layout, so every report can be traced back to known fields. The reports that build a tree
 * fill the EstadoArbol passed in and leave the last subject's tree there.
 */
#include "core/modules/developer_listings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Pads with spaces or cuts, giving exactly width characters.
std::string Field(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}
// Right-aligns n in width characters; n must not need more digits than width.
std::string Num(int n, size_t width) {
  std::string t = std::to_string(n);
  return std::string(width - t.size(), ' ') + t;
}

// One catalogue entry: "MODULE:" and a 400-character record.
std::string Entry(const std::string& module, int topic, int subtopic, const std::string& subject,
                  const std::string& topic_name, const std::string& title, int kind, int type,
                  const std::string& description = "") {
  // Widths 3, 3, 65, 80, 80, 1, 3, 3 and 160 plus CRLF add up to 400. The kind is a single digit,
  // and the fixed 4 is what the tree later reports as MaxApartados.
  std::string r = Num(topic, 3) + Num(subtopic, 3) + Field(subject, 65) + Field(topic_name, 80) +
                  Field(title, 80) + std::to_string(kind) + Num(type, 3) + Num(4, 3) +
                  Field(description, 160) + "\r\n";
  EXPECT_EQ(r.size(), 400u);
  return module + ":" + r;
}

// The entries are not in topic order. Gases is split over two modules and listed before topic 1,
// and topic 9 has no kind-5 header row.
std::vector<std::string> Catalogue() {
  return {
      Entry("ANEU_QUIM_EGA", 2, 0, "Chemistry", "Gases", "", 5, 0),
      Entry("ANEU_QUIM_EGA", 2, 2, "Chemistry", "Gases", "Ideal gas law", 3, 7, "pV = nRT"),
      Entry("ANEU_QUIM_CEP", 1, 0, "Chemistry", "Óxidos y ácidos", "", 5, 0),
      Entry("ANEU_QUIM_CEP", 1, 1, "Chemistry", "Óxidos y ácidos", "[Q] Oxide names", 1, 1,
            "[Name] the oxide"),
      Entry("ANEU_QUIM_DIS", 2, 0, "Chemistry", "Gases", "", 5, 0),
      Entry("ANEU_QUIM_DIS", 2, 1, "Chemistry", "Gases", "Partial pressures", 3, 1),
      Entry("ANEU_QUIM_DIS", 9, 1, "chemistry", "Odd", "Lower-case subject", 2, 3),
      Entry("ANEU_QUIM_DIS", 9, 9, "Chemistry", "Odd", "Hidden row", 6, 4),  // ignored
  };
}

TEST(DeveloperListings, SubjectsDifferingInCaseAreTwoAndEachGathersBoth) {
  const std::vector<std::string> c = Catalogue();
  // Distinct subject names are compared exactly, so the lower-case row makes a second subject.
  EXPECT_EQ(ListaAsignaturas(c), (std::vector<std::string>{"Chemistry", "chemistry"}));
  EXPECT_EQ(ListadoAsignaturas(c, "QCH1"),
            "LISTA DE ASIGNATURAS\r\nAPLICACIÓN.ID = QCH1\r\n" + std::string(47, '=') +
                "\r\nChemistry\r\nchemistry\r\n" + std::string(47, '=') +
                "\r\nTOTAL =  2 ASIGNATURAS\r\n");
  // Item selection ignores case, so either spelling gets all eight entries, the hidden row
  // included.
  EXPECT_EQ(ItemsAsignatura(c, "chemistry").size(), 8u);
  EXPECT_EQ(ItemsAsignatura(c, "CHEMISTRY"), ItemsAsignatura(c, "Chemistry"));
}

TEST(DeveloperListings, TheTreeShowsASharedTopicOnceWithItsTypesInSubtopicOrder) {
  const std::vector<std::string> c = Catalogue();
  EstadoArbol arbol;
  ConstruirArbolAsignatura("Chemistry", ItemsAsignatura(c, "Chemistry"), arbol);
  std::vector<std::string> rows;
  for (int r = 1; r <= arbol.NumItemsArbol; ++r) {
    const ItemArbol& f = arbol.Item(r);
    rows.push_back(std::to_string(f.Clase) + " " + f.Nombre + " " + std::to_string(f.IndiceLista));
  }
  // Topics come out by topic number, and Gases appears once although two modules hold it. Its
  // subtopics are ordered 1 then 2 across modules, and IndiceLista counts from 1 under each
  // parent. Topic 9, having no header row, shows only its subtopic, and the kind-6 row is absent.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "6 Chemistry 0", "5 Óxidos y ácidos 1", "1 [Q] Oxide names 1", "5 Gases 2",
                      "3 Partial pressures 1", "3 Ideal gas law 2", "2 Lower-case subject 1"}));
  // Row 6 is the EGA module's Ideal gas law subtopic; the module name comes back padded to 80
  // characters and the description trimmed.
  const ItemArbol& ideal = arbol.Item(6);
  EXPECT_EQ(ideal.Modulo, Field("ANEU_QUIM_EGA", 80));
  EXPECT_EQ(ideal.NumTipo, 7);
  EXPECT_EQ(ideal.MaxApartados, 4);
  EXPECT_EQ(ideal.Descripcion, "pV = nRT");
  EXPECT_EQ(ideal.Nivel, 2);
}

TEST(DeveloperListings, LanguageTemplateGivesKeysOfPlainLettersAndGuardsBrackets) {
  // Accents become plain letters, and spaces and apostrophes become underscores.
  EXPECT_EQ(ClaveTema("Óxidos y ácidos"), "Oxidos_y_acidos");
  EXPECT_EQ(ClaveTema("Niño's Çàèìòù ü"), "Nino_s_Caeiou_u");
  const std::vector<std::string> c = {Catalogue()[2], Catalogue()[3]};
  EstadoArbol arbol;
  // Each title or description starting with a bracket is preceded by a copy marked with <. The S_
  // and D_ keys use the module name's last three letters and the subtopic number.
  EXPECT_EQ(ListadoLMO(c, arbol),
            "\r\n[Asig]=Chemistry\r\n"
            "\r\n[T_Oxidos_y_acidos]=Óxidos y ácidos\r\n\r\n"
            "   <[Q] Oxide names\r\n"
            "   [S_CEP_1]=[Q] Oxide names\r\n\r\n"
            "   <[Name] the oxide\r\n"
            "   [D_CEP_1]=[Name] the oxide\r\n\r\n"
            "\r\n" +
                std::string(50, '-') +
                "\r\nTemas en esta asignatura =  1\r\nSubtemas en esta asignatura =  1\r\n" +
                std::string(50, '-') + "\r\n\r\n" + std::string(53, '*') +
                "\r\nTOTAL asignaturas =  1\r\nTOTAL Temas de TODAS las asignaturas =  1\r\n"
                "TOTAL Subtemas en TODAS las asignaturas =  1\r\n" +
                std::string(53, '*') + "\r\n");
}

TEST(DeveloperListings, OutlinesWithAndWithoutNumbers) {
  const std::vector<std::string> c = {Catalogue()[4], Catalogue()[5]};
  EstadoArbol arbol;
  EXPECT_EQ(ListadoTemasSinId(c, arbol),
            "\r\nChemistry\r\n\r\n\r\nGases\r\n        Partial pressures\r\n"
            "\r\nTemas en esta asignatura =  1\r\nSubtemas en esta asignatura =  1\r\n");
  const std::string t = ListadoTemasSubtemas(c, arbol);
  // The numbered outline shows the module's source file, the kind as Tipo with its label, and the
  // type as Rutina.
  const std::string head = "\r\n" + std::string(51, '=') + "\r\n\r\nChemistry\r\n\r\n" +
                           std::string(51, '=') + "\r\n" +
                           "\r\n\r\n[2]  Gases\r\n\r\n"
                           "   [1]  Partial pressures\r\n"
                           "        ANEU_QUIM_DIS.cpp    Tipo =  3 ( PROB )    Rutina = 1\r\n\r\n";
  EXPECT_EQ(t.substr(0, head.size()), head);
  EXPECT_NE(t.find("TOTAL Subtemas en TODAS las asignaturas =  1\r\n"), std::string::npos);
  EXPECT_EQ(arbol.NumItemsArbol, 3);  // the last subject's tree stays
}

// With no entries, the subject list still prints a total of 0, the plain outline is empty, and the
// other two reports reduce to the same starred grand-total block.
TEST(DeveloperListings, AnEmptyCatalogueGivesHeadersAndTotalsOnly) {
  const std::vector<std::string> none;
  EstadoArbol arbol;
  EXPECT_NE(ListadoAsignaturas(none, "QCH1").find("TOTAL =  0 ASIGNATURAS\r\n"), std::string::npos);
  EXPECT_EQ(ListadoTemasSinId(none, arbol), "");
  const std::string totals = ListadoLMO(none, arbol);
  EXPECT_TRUE(totals.starts_with(std::string(53, '*')));
  EXPECT_EQ(totals, ListadoTemasSubtemas(none, arbol));
}

TEST(DeveloperListings, IdentityListing) {
  // Four CRLF lines; the executable name is shown again with a .cmake suffix.
  EXPECT_EQ(ListadoIdentidad("QCH1", "quillomar", "Quillomar - Chemistry", "/opt/q"),
            "IDPROD = QCH1\r\nAPP.EXEname = quillomar <-- quillomar.cmake\r\n"
            "APP.title = Quillomar - Chemistry\r\nAPP.path = /opt/q\r\n");
}

}  // namespace
