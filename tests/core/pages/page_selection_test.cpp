/*
 * Tests how typed page ranges and fixed choices become page flags, and in what order sheets print.
 * CalcularPaginas returns a flag vector indexed by page number, one entry longer than the last
 * page, plus a fault that replaces the flags as the answer. UltimaPaginaElegible sets how far
 * those flags reach. HojasAImprimir turns flags, a page count, a number of copies and collation
 * into the list of sheets.
 */
#include "core/pages/page_selection.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The chosen pages as "1 3 6" (or the fault's key).
std::string Elegidas(const SeleccionPaginas& s) {
  // A fault is returned as its key, so each case compares one string whether it expects pages or a
  // fault.
  if (s.fallo != FalloPaginas::Ninguno) return ClaveFallo(s.fallo);
  std::string out;
  // Flag indexes are page numbers; set ones are joined by single spaces, so a selection with no
  // pages gives "".
  for (size_t p = 0; p < s.paginas.size(); ++p)
    if (s.paginas[p]) out += (out.empty() ? "" : " ") + std::to_string(p);
  return out;
}

// Every number is followed by the separator, trailing one included: Lista(1, 3) gives "1,2,3,".
std::string Lista(int desde, int hasta, const char* separador = ",") {
  std::string t;
  for (int p = desde; p <= hasta; ++p) t += std::to_string(p) + separador;
  return t;
}

struct CasoRangos {
  std::string texto;
  int32_t ultima;
  std::string esperado;
};

TEST(PageRanges, TypedRangesGiveTheirPagesOrTheFirstFault) {
  const std::string ciento_uno = Lista(1, 101);
  // Each case is a text, the last page and the expected result. "1 2" gives "12" because spaces
  // inside a part are dropped, "7-3" is read as 3 to 7, and "500,x" reports the bad character
  // before the out-of-range page.
  const CasoRangos casos[] = {
      {"1, 3, 6-9", 199, "1 3 6 7 8 9"},
      {"1 2", 199, "12"},
      {" 3 - 5 ", 199, "3 4 5"},
      {"7-3", 199, "3 4 5 6 7"},
      {"4-4", 199, "4"},
      {"-4", 199, "4"},
      {"0004", 199, "4"},
      {"-5-8", 199, "5"},
      {"5--7", 199, "5 6 7"},
      {"1-3-8", 199, "1 2 3"},
      {"2,2,1-2", 199, "1 2"},
      {"199", 199, "199"},
      {",,,", 199, ""},
      {", ,", 199, ""},
      {ciento_uno, 199, "BadPageInterval"},
      {"199-200", 199, "BadPageInterval"},
      {"5-", 199, "BadPageInterval"},
      {"-", 199, "BadPageInterval"},
      {"0", 199, "BadPageInterval"},
      {"150-250", 199, "BadPageInterval"},
      {"32768", 199, "BadPageInterval"},
      {"1-99999999999999999999", 199, "BadPageInterval"},
      {"3,0,4", 199, "BadPageInterval"},
      {"1;2", 199, "BadCHARPageInterval"},
      {"1.5", 199, "BadCHARPageInterval"},
      {"a", 199, "BadCHARPageInterval"},
      {"1\t2", 199, "BadCHARPageInterval"},
      {"500,x", 199, "BadCHARPageInterval"},  // characters are checked before any page
      {"", 199, "MissingPagesIntervals"},
      {"   ", 199, "MissingPagesIntervals"},
      // A longer collection keeps flags up to its last page.
      {"199-200", 250, "199 200"},
      {"250", 250, "250"},
      {"251", 250, "BadPageInterval"},
  };
  for (const CasoRangos& c : casos) {
    // The current page is 1 here; only the text and the last page vary.
    EXPECT_EQ(Elegidas(CalcularPaginas(EleccionPaginas::Intervalos, c.texto, 1, c.ultima)),
              c.esperado)
        << '"' << c.texto << "\" up to " << c.ultima;
  }
}

TEST(PageRanges, AHundredPartsPassAlsoWithATrailingComma) {
  // Lista(1, 100) has 100 parts and a trailing comma and passes; the 101 parts of Lista(1, 101)
  // fail.
  const SeleccionPaginas s = CalcularPaginas(EleccionPaginas::Intervalos, Lista(1, 100), 1);
  ASSERT_EQ(s.fallo, FalloPaginas::Ninguno);
  EXPECT_TRUE(s.paginas[1] && s.paginas[100]);
  EXPECT_FALSE(s.paginas[101]);
  EXPECT_EQ(CalcularPaginas(EleccionPaginas::Intervalos, Lista(1, 101), 1).fallo,
            FalloPaginas::BadPageInterval);
}

TEST(PageRanges, FixedChoicesSetEveryFlagUpToTheLastPage) {
  const SeleccionPaginas todas = CalcularPaginas(EleccionPaginas::Todas, "", 0);
  // With the default last page of 199 there are 200 flags, and flag 0 stays unset.
  ASSERT_EQ(todas.paginas.size(), 200u);
  EXPECT_FALSE(todas.paginas[0]);
  EXPECT_TRUE(todas.paginas[1] && todas.paginas[199]);

  // The flags say nothing about which pages exist: odd pages reach 199.
  const SeleccionPaginas impares = CalcularPaginas(EleccionPaginas::Impares, "x", 0);
  EXPECT_TRUE(impares.paginas[1] && impares.paginas[5] && impares.paginas[199]);
  EXPECT_FALSE(impares.paginas[2] || impares.paginas[198]);

  // A last page of 300 makes 301 flags, so even pages reach 300.
  const SeleccionPaginas pares = CalcularPaginas(EleccionPaginas::Pares, "", 0, 300);
  ASSERT_EQ(pares.paginas.size(), 301u);
  EXPECT_TRUE(pares.paginas[2] && pares.paginas[300]);
  EXPECT_FALSE(pares.paginas[1] || pares.paginas[299]);
}

TEST(PageRanges, CurrentPageMustLieWithinTheFlags) {
  EXPECT_EQ(Elegidas(CalcularPaginas(EleccionPaginas::Actual, "", 199)), "199");
  EXPECT_EQ(Elegidas(CalcularPaginas(EleccionPaginas::Actual, "junk", 7)), "7");
  // Page 200 lies past the 200 default flags (0 to 199), and page 0 is never a page.
  EXPECT_EQ(Elegidas(CalcularPaginas(EleccionPaginas::Actual, "", 200)), "BadPageInterval");
  EXPECT_EQ(Elegidas(CalcularPaginas(EleccionPaginas::Actual, "", 0)), "BadPageInterval");
  EXPECT_EQ(Elegidas(CalcularPaginas(EleccionPaginas::Actual, "", 250, 260)), "250");
}

TEST(PageRanges, TheLastEligiblePageFollowsLongCollections) {
  // The result is 199 for short collections and the collection's own page count above that.
  EXPECT_EQ(UltimaPaginaElegible(3), 199);
  EXPECT_EQ(UltimaPaginaElegible(199), 199);
  EXPECT_EQ(UltimaPaginaElegible(420), 420);
}

}  // namespace

namespace {

PaginasElegidas Marcadas(std::initializer_list<int> paginas, int ultima = 199) {
  // One extra slot so each page number indexes its own flag; page 0 stays false.
  PaginasElegidas f(static_cast<size_t>(ultima) + 1);
  for (int p : paginas) f[static_cast<size_t>(p)] = true;
  return f;
}

TEST(SheetOrder, CopiesRepeatTheSetWhenCollatedAndEachPageOtherwise) {
  using V = std::vector<int32_t>;
  // Collated, the flagged set {2, 5} repeats once per copy; uncollated, each page repeats 3 times
  // before the next.
  EXPECT_EQ(HojasAImprimir(Marcadas({2, 5}), 6, 3, true), (V{2, 5, 2, 5, 2, 5}));
  EXPECT_EQ(HojasAImprimir(Marcadas({2, 5}), 6, 3, false), (V{2, 2, 2, 5, 5, 5}));
  EXPECT_EQ(HojasAImprimir(Marcadas({1, 2, 3}), 3, 1, false), (V{1, 2, 3}));
  // Flags beyond the collection's last page draw nothing.
  EXPECT_EQ(HojasAImprimir(Marcadas({9}), 4, 2, true), V{});
  // A long collection's pages above 199 print when flagged.
  EXPECT_EQ(HojasAImprimir(Marcadas({199, 250}, 260), 260, 1, true), (V{199, 250}));
}

}  // namespace
