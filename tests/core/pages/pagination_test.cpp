// The pagination against a layout that counts lines: every "&LF" line is
// one unit high and a page holds a fixed number of them. It answers as the
// page layout does: the last "#MARK=" line met, negated on overflow.
#include "core/pages/pagination.h"

#include <gtest/gtest.h>

#include <set>

#include "core/pages/page_composition.h"
#include "engine/engine_state.h"
#include "engine/symbols.h"
#include "platform/runtime.h"

namespace {

struct LineasPorPagina {
  int capacidad;
  std::vector<std::string> textos;  // every text laid out

  ResultadoPagina operator()(const std::string& texto) {
    textos.push_back(texto);
    int32_t marca = 0;
    int linea = 0;
    for (const std::string& l : rt::Split(texto + "&LF", "&LF")) {
      if (linea == static_cast<int>(rt::Split(texto + "&LF", "&LF").size()) - 1) break;
      if (l.starts_with("#MARK")) marca = static_cast<int32_t>(rt::Val(l.substr(6, 3)));
      if (++linea > capacidad) return {-marca, linea - 1};
    }
    return marca;
  }
};

// n blocks of `lineas` lines each; answers (negative problem) from `respuestas` on.
std::vector<TBloque> Bloques(int n, int lineas = 1, int respuestas = 0) {
  std::vector<TBloque> b;
  for (int k = 1; k <= n; ++k) {
    std::string texto = MarcaBloque(k) + "text";
    for (int l = 0; l < lineas; ++l) texto += "&LF";
    b.push_back({texto, 0, respuestas && k >= respuestas ? -(k - respuestas + 1) : k, {}});
  }
  return b;
}

std::vector<int32_t> Paginas(const std::vector<TBloque>& b) {
  std::vector<int32_t> p;
  for (const TBloque& x : b) p.push_back(x.Pagina);
  return p;
}

int32_t Paginar(std::vector<TBloque>& b, const TCabecera& c, LineasPorPagina& l,
                std::vector<int32_t>* avisos = nullptr) {
  return AsignarPaginas(b, c, std::ref(l), [&](int32_t p) {
    if (avisos) avisos->push_back(p);
  });
}

TEST(Pagination, AllBlocksOnOnePage) {
  auto b = Bloques(5);
  LineasPorPagina l{40, {}};
  EXPECT_EQ(Paginar(b, TCabecera{}, l), 1);
  EXPECT_EQ(Paginas(b), std::vector<int32_t>(5, 1));
  EXPECT_EQ(l.textos.size(), 1u);
}

TEST(Pagination, OverflowStartsTheNextPageWithThatBlock) {
  auto b = Bloques(10, 2);
  LineasPorPagina l{13, {}};  // blocks 1-6 fill 12 lines; block 7 does not fit
  std::vector<int32_t> avisos;
  EXPECT_EQ(Paginar(b, TCabecera{}, l, &avisos), 2);
  EXPECT_EQ(Paginas(b), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_TRUE(l.textos[1].starts_with("#MARK=001text"));  // a try counts its blocks from 1
  EXPECT_EQ(avisos, std::vector<int32_t>{1});
}

TEST(Pagination, FreeLineForThePageNumber) {
  TCabecera c;
  c.Titulo = "T";
  const std::string cabecera = CabeceraPagina(c);
  // A number at the bottom takes its line in front too, so that a full page
  // leaves it free.
  for (auto [pos, antes, despues] : {std::tuple{0, "", ""}, {1, " &LF", ""}, {9, " &LF", ""}}) {
    c.PosNumPag = pos;
    auto b = Bloques(1);
    LineasPorPagina l{40, {}};
    Paginar(b, c, l);
    EXPECT_EQ(l.textos.at(0), antes + cabecera + b[0].Texto + despues) << pos;
  }
}

TEST(Pagination, AnswersOnSeparatePagesStartANewPage) {
  TCabecera c;
  c.PosSol = 3;
  auto b = Bloques(60, 1, 31);  // 30 statements, 30 answers
  LineasPorPagina l{100, {}};
  EXPECT_EQ(Paginar(b, c, l), 2);
  for (int k = 0; k < 60; ++k) EXPECT_EQ(b[k].Pagina, k < 30 ? 1 : 2) << k;
  auto sin_respuestas = Bloques(30);
  EXPECT_EQ(Paginar(sin_respuestas, c, l), 1);
}

// A block of 50 lines on pages of 10: it moves to a page of its own and
// goes on over the next pages, cut between lines, every line on one page.
TEST(Pagination, ABlockTallerThanAPageGoesOnOverTheNextPagesCutBetweenLines) {
  std::vector<TBloque> b = Bloques(4);
  b[1].Texto = MarcaBloque(2) + "line 0";
  for (int i = 1; i < 50; ++i) b[1].Texto += "&LFline " + std::to_string(i);
  b[1].Texto += "&LF";
  LineasPorPagina l{10, {}};
  const int32_t paginas = Paginar(b, TCabecera{}, l);
  EXPECT_EQ(b[0].Pagina, 1);
  EXPECT_EQ(b[1].Pagina, 2);
  ASSERT_EQ(b[1].Cortes.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_TRUE(
        b[1].Texto.substr(b[1].Cortes[k]).starts_with("line " + std::to_string(10 * (k + 1))))
        << k;
  }
  // The blocks after it follow on the pages after its last piece.
  EXPECT_GT(b[2].Pagina, b[1].Pagina + 3);
  EXPECT_EQ(b[3].Pagina, paginas);
  EXPECT_TRUE(b[0].Cortes.empty());
  // A second pagination starts afresh.
  Paginar(b, TCabecera{}, l);
  EXPECT_EQ(b[1].Cortes.size(), 4u);
}

TEST(Pagination, AHeaderTallerThanAPageStillPlacesEveryBlock) {
  TCabecera c;
  c.Titulo = "T";
  c.PosTi1 = "U";
  auto b = Bloques(3);
  LineasPorPagina l{2, {}};  // the header alone overflows: no mark is ever met
  EXPECT_EQ(Paginar(b, c, l), 3);
  EXPECT_EQ(Paginas(b), (std::vector<int32_t>{1, 2, 3}));
}

TEST(Pagination, APageHoldsMoreThanOneTryOfBlocks) {
  auto b = Bloques(120);
  LineasPorPagina l{100, {}};
  EXPECT_EQ(Paginar(b, TCabecera{}, l), 2);
  for (int k = 0; k < 120; ++k) EXPECT_EQ(b[k].Pagina, k < 100 ? 1 : 2) << k;
}

TEST(Pagination, AThousandBlocksAreAllPlacedInOrder) {
  TCabecera c;
  c.PosSol = 2;
  auto b = Bloques(1000, 1, 501);
  // Answers without a line end share lines with the next answer, whose mark
  // then does not start a line.
  for (int k = 500; k < 1000; k += 3) b[k].Texto.resize(b[k].Texto.size() - 3);
  LineasPorPagina l{37, {}};
  const int32_t paginas = Paginar(b, c, l);
  int32_t anterior = 1;
  std::set<int32_t> usadas;
  for (const TBloque& x : b) {
    ASSERT_GE(x.Pagina, anterior);
    anterior = x.Pagina;
    usadas.insert(x.Pagina);
  }
  EXPECT_EQ(static_cast<int32_t>(usadas.size()), paginas);
  EXPECT_EQ(*usadas.rbegin(), paginas);
  EXPECT_GE(paginas, (1000 - 167) / 37);  // one line per block, a sixth of them shared
}

TEST(Pagination, NoBlocksMakeOnePage) {
  std::vector<TBloque> b;
  LineasPorPagina l{10, {}};
  EXPECT_EQ(Paginar(b, TCabecera{}, l), 1);
}

}  // namespace

namespace {

// One statement on the page view's layout: the cuts of its block when each
// try offers at first `ventana` characters, and how many characters the
// tries offered in all.
struct Cortado {
  std::vector<size_t> cortes;
  size_t ofrecidos = 0;
};
Cortado CortarEnunciado(const std::string& enunciado, size_t ventana) {
  HTFC_IniciarSimbolos();
  PaginaHTFC() = HTFC_Pagina{};
  std::vector<TBloque> b = {{MarcaBloque(1) + enunciado + "&LF", 0, 1, {}}};
  Cortado out;
  AsignarPaginas(
      b, TCabecera{},
      [&](const std::string& texto) {
        out.ofrecidos += texto.size();
        return MaquetarEnVista(texto);
      },
      {}, ventana);
  out.cortes = b[0].Cortes;
  return out;
}

// A long line of constructs left open, or closed only at its end: a try
// cut in it stands once its page overflowed well before the cut and the
// rest of the line closes nothing opened before the cut, so each page costs
// about what it holds, whatever codes with their values follow. A
// construct closed past the cut (also by a locale token that prints the
// closing bracket), or a code's value ended there, still has the try
// offered more. The cuts are those of the whole text
// offered at once.
TEST(Pagination, ConstructsLeftOpenInALongLineCostEachPageWhatItHolds) {
  std::string abiertas;
  for (int i = 0; i < 3000; ++i) abiertas += "#IMG('a.gif' ";
  const struct {
    const char* caso;
    std::string enunciado;
    bool barato;
  } casos[] = {{"left open", abiertas, true},
               {"the last one closed", abiertas + "#IMG)", true},
               {"the last one closed by a token", abiertas + "#IMG&)", true},
               {"codes after the last one", abiertas + "#IMG)&SP=10:x&FS=9:y", true},
               {"inside a construct closed at the end", "#SQR(" + abiertas + "#SQR)", false},
               {"inside one a token closes at the end", "#SQR(" + abiertas + "#SQR&)", false},
               {"a value ended at the end", "&FS=14" + abiertas + ":end", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const Cortado entero = CortarEnunciado(c.enunciado, 100'000'000);
    const Cortado cortado = CortarEnunciado(c.enunciado, 1024);
    EXPECT_EQ(cortado.cortes, entero.cortes);
    if (c.barato) {
      EXPECT_GT(cortado.cortes.size(), 5u);
      EXPECT_LT(cortado.ofrecidos, 4 * c.enunciado.size());
    }
  }
}

// A line may run on from one block into the next: a gathered answer ends
// without "&LF". A construct the earlier block opens and the later one
// closes past the cut still has the try offered more, as a construct
// opened in the cut block itself does: the pages and cuts are those of the
// whole text offered at once.
TEST(Pagination, AConstructOpenedInTheBlockBeforeKeepsTheLineWhole) {
  std::string abiertas;
  for (int i = 0; i < 3000; ++i) abiertas += "#IMG('a.gif' ";
  const auto paginar = [&](size_t ventana) {
    HTFC_IniciarSimbolos();
    PaginaHTFC() = HTFC_Pagina{};
    std::vector<TBloque> b = {{MarcaBloque(1) + "x #SQR(", 0, 1, {}},
                              {MarcaBloque(2) + abiertas + "#SQR)&LF", 0, 2, {}}};
    AsignarPaginas(b, TCabecera{}, MaquetarEnVista, {}, ventana);
    return std::make_pair(Paginas(b), b[1].Cortes);
  };
  EXPECT_EQ(paginar(1024), paginar(100'000'000));
}

}  // namespace
