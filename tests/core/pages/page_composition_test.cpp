/*
 * Tests how collection problems are turned into marked text blocks, along with the problem labels,
 * page headers and the page lookup of a problem. The local helpers build a problem from its
 * statement and solution, and a header with a chosen answer placement. Componer fills a vector of
 * kMaxBloques blocks and trims it to the count ComponerTextosBloques returns. The PosSol value of
 * the header decides where answers go: 0 or an unknown value gives statements only, 1 puts each
 * answer after its problem, and 2 or 3 gather the answers after all the statements.
 * PaginaOfProblem is checked against a collection state set up by hand.
 */
#include "core/pages/page_composition.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/collection/collection_state.h"

namespace {

// Holds the heading written before a single answer ("Answer") and the one written once before the
// gathered answers ("Answers").
const TextosComposicion kTextos{"Answer", "Answers"};

TProblema Problema(std::string enunciado, std::string solucion) {
  TProblema p;
  p.Enunciado = std::move(enunciado);
  p.Solucion = std::move(solucion);
  return p;
}

// White as the label's colour, problems numbered from 5 and wrapped in brackets. Label number =
// ProIni + index - 1, so problem 2 prints as "[6]".
TCabecera Cabecera(int32_t pos_sol) {
  TCabecera c;
  c.PosSol = pos_sol;
  // 16777215 is 0xFFFFFF, which the label prints as "255; 255; 255".
  c.ColResPro = 16777215;
  c.ProIni = 5;
  c.ProPre = "[";
  c.ProSuf = "]";
  return c;
}

// The vector must be sized before the call, because ComponerTextosBloques writes into it and
// returns how many blocks it used.
std::vector<TBloque> Componer(const TCabecera& c, const std::vector<TProblema>& problemas) {
  std::vector<TBloque> bloques(kMaxBloques);
  const int32_t n = ComponerTextosBloques(c, problemas, kTextos, bloques);
  bloques.resize(static_cast<size_t>(n));
  return bloques;
}

TEST(PageComposition, MarksAndNumberLabels) {
  // Marks are three digits taken modulo 1000, so block 1000 is marked "#MARK=000".
  EXPECT_EQ(MarcaBloque(1), "#MARK=001");
  EXPECT_EQ(MarcaBloque(999), "#MARK=999");
  EXPECT_EQ(MarcaBloque(1000), "#MARK=000");
  TCabecera c = Cabecera(0);
  EXPECT_EQ(EtiquetaProblema(c, 2),
            "&BC= 255; 255; 255:&FF=REC,20,5.5:[6] &BC=Blanco:&FF=REC,20,5.5:");
  c.ColResPro = 0x123456;  // blue 0x12, green 0x34, red 0x56
  c.ProPre = c.ProSuf = "";
  EXPECT_EQ(EtiquetaProblema(c, 1), "&BC= 86; 52; 18:&FF=REC,20,5.5:5 &BC=Blanco:&FF=REC,20,5.5:");
}

// With PosSol 0, each problem makes one block with its statement only, even when a solution
// exists. A block holds its problem's number, and its page is 0 until pagination.
TEST(PageComposition, StatementsAloneWithoutAnswers) {
  const auto b = Componer(Cabecera(0), {Problema("Find x.", "x = 1"), Problema("Find y.", "")});
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].Texto, "#MARK=001&+B" + EtiquetaProblema(Cabecera(0), 1) + "&-B& Find x.&LF");
  EXPECT_EQ(b[1].Problema, 2);
  EXPECT_EQ(b[1].Pagina, 0);
}

TEST(PageComposition, AnswerAfterEachProblemSplitsLongTexts) {
  const TCabecera c = Cabecera(1);
  const std::string etiqueta = "&+B" + EtiquetaProblema(c, 1) + "&-B& ";
  // The statement block counts its mark (9) and label: exactly 512 stays together.
  const std::string justo(512 - 9 - etiqueta.size(), 'e');
  // The statement block is exactly 512 characters, and the answer is added to it as well.
  auto b = Componer(c, {Problema(justo, std::string(512, 's'))});
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].Texto,
            "#MARK=001" + etiqueta + justo + "&+IAnswer&-I:& " + std::string(512, 's') + "&LF");
  // One extra character pushes the statement over the limit, so the answer takes block 002 with
  // Problema -1. Problem 2's 513-character answer also gets a block of its own, which makes four
  // blocks in all.
  b = Componer(c, {Problema(justo + "e", "x"), Problema("short", std::string(513, 's'))});
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[0].Texto, "#MARK=001" + etiqueta + justo + "e&LF");
  EXPECT_EQ(b[1].Texto, "#MARK=002&+IAnswer&-I:& x&LF");
  EXPECT_EQ(b[1].Problema, -1);
  EXPECT_EQ(b[3].Problema, -2);
}

// PosSol 2 and 3 compose the same blocks: three statements, then answers only for the non-empty
// solutions, with the heading on the first answer block, which is block 004.
TEST(PageComposition, GatheredAnswersGetOneHeadingAndSkipEmptySolutions) {
  for (int32_t pos_sol : {2, 3}) {
    const TCabecera c = Cabecera(pos_sol);
    const auto b = Componer(c, {Problema("A", ""), Problema("B", "b1"), Problema("C", "c1&LF")});
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[3].Texto, "#MARK=004&+BAnswers:&-B&LF &+B" + EtiquetaProblema(c, 2) + "&-B& b1");
    EXPECT_EQ(b[4].Texto, "#MARK=005 &+B" + EtiquetaProblema(c, 3) + "&-B& c1&LF");
    EXPECT_EQ(b[3].Problema, -1);  // the answer's place among the gathered answers
    EXPECT_EQ(b[4].Problema, -2);
  }
  // When every solution is empty, no answer block and no heading are made.
  EXPECT_EQ(Componer(Cabecera(2), {Problema("A", "")}).size(), 1u);
}

TEST(PageComposition, AnUnknownPlacementComposesStatementsOnly) {
  const auto b = Componer(Cabecera(7), {Problema("A", "a")});
  ASSERT_EQ(b.size(), 1u);
  EXPECT_TRUE(b[0].Texto.ends_with("A&LF"));
}

// Each of the 500 problems gives a statement block and an answer block; the marks wrap, so block
// 999 reads 999 and block 1000 reads 000.
TEST(PageComposition, FiveHundredProblemsMakeAThousandBlocks) {
  const auto b = Componer(Cabecera(2), std::vector<TProblema>(500, Problema("P", "S")));
  ASSERT_EQ(b.size(), 1000u);
  EXPECT_TRUE(b[998].Texto.starts_with("#MARK=999"));
  EXPECT_TRUE(b[999].Texto.starts_with("#MARK=000"));
}

TEST(PageComposition, PageHeaderFromTheTitleTexts) {
  TCabecera c;
  // A header with no title texts composes to an empty string.
  EXPECT_EQ(CabeceraPagina(c), "");
  c.PosTi2 = "Unit 3";
  EXPECT_EQ(CabeceraPagina(c), "&-B&FN=Arial:&FS=10:Unit 3&FN=Times New Roman:&LF&FS=12:&LF");
  c.PreTit = "School";
  c.Titulo = "Gases";
  c.PosTi1 = "Group A";
  EXPECT_EQ(CabeceraPagina(c),
            "&-B&FN=Arial:&FS=10:School&FN=Times New Roman:&LF&LF"
            "#DOL(&+B&FN=Arial:&FS=12:Gases&SP=98: #DOL)&FN=Times New Roman:&-B&LF"
            "&LF&-B&FN=Arial:&FS=10:Group A&FN=Times New Roman:&LF"
            "&-B&FN=Arial:&FS=10:Unit 3&FN=Times New Roman:&LF&FS=12:&LF");
}

// What the teacher typed prints as typed: a hyphen as a hyphen, not as the
// minus sign a bare "-" of markup draws. The header record keeps the text.
TEST(PageComposition, TypedHyphensInTheHeaderAndLabelsPrintAsHyphens) {
  TCabecera c = Cabecera(0);
  c.PreTit = "St Mary-le-Bow School";
  c.Titulo = "Half-life and pH";
  c.PosTi1 = "Year 11 - Set 2";
  c.PosTi2 = "Unit 3-4";
  c.ProPre = "Ex-";
  // Keeps a copy so the last check can show that composing leaves the header's texts as the
  // teacher typed them, with "-" in place of "&hy".
  const TCabecera typed = c;
  EXPECT_EQ(CabeceraPagina(c),
            "&-B&FN=Arial:&FS=10:St Mary&hyle&hyBow School&FN=Times New Roman:&LF&LF"
            "#DOL(&+B&FN=Arial:&FS=12:Half&hylife and pH&SP=98: #DOL)&FN=Times New Roman:&-B&LF"
            "&LF&-B&FN=Arial:&FS=10:Year 11 &hy Set 2&FN=Times New Roman:&LF"
            "&-B&FN=Arial:&FS=10:Unit 3&hy4&FN=Times New Roman:&LF&FS=12:&LF");
  EXPECT_EQ(EtiquetaProblema(c, 1),
            "&BC= 255; 255; 255:&FF=REC,20,5.5:Ex&hy5] &BC=Blanco:&FF=REC,20,5.5:");
  EXPECT_EQ(c, typed);
}

// Blocks are set as {text, page, problem, cuts}, with problem 2's answer on page 3.
TEST(PageComposition, PageOfAProblem) {
  EstadoColeccion& col = Coleccion();
  col.NumBloques = 3;
  col.Bloques[0] = {"", 1, 1, {}};
  col.Bloques[1] = {"", 2, 2, {}};
  col.Bloques[2] = {"", 3, -2, {}};
  col.NumPaginas = 3;
  EXPECT_EQ(PaginaDeProblema(2), 2);
  // A negative number gives 2 here, the page of problem 2's statement, not the 3 of its answer
  // block.
  EXPECT_EQ(PaginaDeProblema(-2), 2);
  // A problem with no block gives page 1.
  EXPECT_EQ(PaginaDeProblema(9), 1);
  // Problem 0 gives the current page while that page lies within 1..NumPaginas, and page 1 when
  // the current page is 0 or past the last page.
  for (int16_t actual : {0, 4}) {
    col.PaginaActual = actual;
    EXPECT_EQ(PaginaDeProblema(0), 1);
  }
  col.PaginaActual = 3;
  EXPECT_EQ(PaginaDeProblema(0), 3);
  // The collection is shared state, so the blocks are emptied again for the tests that follow.
  col.NumBloques = 0;
}

}  // namespace
