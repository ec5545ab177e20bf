// One page on the fixed-metric page view: plain lines are 270 twips tall and
// follow one another every 324 (TH + TextHeight("H") / 5); the page is the A4
// sheet (11905.5 × 16837.8 twips) with margins of 907.09, so 46 plain lines
// fit on a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "tests/engine/engine_fixture.h"

namespace {

std::string Repeat(const std::string& line, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "&LF" : "") + line;
  return out;
}

TEST_F(EnginePage, AnEmptyTextIsOneEmptyLineWithoutMarks) {
  PaginaHTFC().HTFC_Marca = 99;
  EXPECT_EQ(Layout(""), "");
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 0);
  EXPECT_EQ(MarcasPagina().NumZonas, 0);
}

// The view's page is the sheet of paper, whatever the zoom: its text area
// is exactly the printer's (A4 less 16 mm from each edge).
TEST_F(EnginePage, PageGeometryOfThePageViewIsTheSheetAtEveryZoom) {
  const HTFC_Pagina& pg = PaginaHTFC();
  for (double zoom : {0.5, 1.0, 2.0}) {
    PaginaHTFC().Zoom = zoom;
    Layout("x");
    EXPECT_NEAR(pg.HTFC_AnchoPagina, 11905.5118, 1e-3);
    EXPECT_NEAR(pg.HTFC_AltoPagina, 16837.7953, 1e-3);
    EXPECT_NEAR(pg.HTFC_MargenIzq, 907.0866, 1e-3);
    EXPECT_NEAR(pg.HTFC_MargenSup, 907.0866, 1e-3);
  }
  const double view_width = pg.HTFC_AnchoPagina - pg.HTFC_MargenIzq - pg.HTFC_MargenDer;
  const double view_height = pg.HTFC_AltoPagina - pg.HTFC_MargenSup - pg.HTFC_MargenInf;
  // A printer whose printable area is A4 less its offsets.
  RecordingSurface printer(
      RecordingSurface::Device{11905.5118 - 348 - 148, 16837.7953 - 287 - 286, 2.4, true});
  PaginaHTFC().HTFC_Impresora = &printer;
  PaginaHTFC().HayImpresora = true;
  double size = 12;
  HTFC_ImprimirTexto("a", size, printer);
  EXPECT_NEAR(pg.HTFC_AnchoPagina - pg.HTFC_MargenIzq - pg.HTFC_MargenDer, view_width, 1e-3);
  EXPECT_NEAR(pg.HTFC_AltoPagina - pg.HTFC_MargenSup - pg.HTFC_MargenInf, view_height, 1e-3);
}

TEST_F(EnginePage, MarksOpenZonesAndGiveTheLastMark) {
  MarcasPagina().ZonaSeleccionada[0] = true;
  Layout("#MARK=007Problem&LFmore&LF#MARK=012Two");
  const MarcaPagina& m = MarcasPagina();
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 12);
  ASSERT_EQ(m.NumZonas, 2);
  EXPECT_EQ(m.ZonaBloque[0], 7);
  EXPECT_EQ(m.ZonaBloque[1], 12);
  EXPECT_FALSE(m.ZonaSeleccionada[0]);
  EXPECT_NEAR(m.ZonaArriba[0], 907.0866, 1e-3);
  EXPECT_NEAR(m.ZonaArriba[1], 907.0866 + 2 * 324, 1e-3);
  EXPECT_NEAR(m.ZonaAbajo[0], m.ZonaArriba[1] - 270.0 / 8, 1e-3);
  // The last zone ends below the last line, counted from the top margin.
  EXPECT_NEAR(m.ZonaAbajo[1], 3 * 324 + 270 + 270, 1e-3);
  // The mark itself is not drawn; only the three characters after "=" are read.
  EXPECT_EQ(Lines(surface.Log(), "text").front(), "text 908 907 \"P\" Times New Roman 12 #000000");
}

TEST_F(EnginePage, FortySixPlainLinesFitAndTheFortySeventhEndsThePage) {
  const std::string log = Layout("#MARK=001" + Repeat("x", 46));
  EXPECT_EQ(Lines(log, "text").size(), 46u);
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 1);
  EXPECT_EQ(Lines(Layout("#MARK=001" + Repeat("x", 47)), "text").size(), 46u);
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, -1);
}

// A line whose last item overflows is drawn in one part, that item
// included: no empty part follows it to overflow a full page.
TEST_F(EnginePage, ALineCutAfterItsLastItemTakesNoFurtherPart) {
  // 83 characters: the 83rd takes the line past the width.
  const std::string log = Layout("#MARK=001" + Repeat("x", 45) + "&LF" + std::string(83, 'y'));
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 1);
  EXPECT_EQ(Lines(log, "text").size(), 45u + 83u);
}

TEST_F(EnginePage, TheOverflowingBlockIsReportedNegative) {
  Layout("#MARK=004a&LF#MARK=005" + Repeat("x", 60));
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, -5);
  // Overflowing before any mark reports 0, like a page that fitted.
  Layout(Repeat("x", 60) + "&LF#MARK=003y");
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 0);
  Layout("#MARK=004a&LFb");
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 4);
}

// Whether the result could change if more text followed: only a page that
// overflowed before the layout read near the end of the text is sure.
TEST_F(EnginePage, APageSaysWhetherItReadNearTheEndOfItsText) {
  std::string words;
  while (words.size() < 20000) words += "abcdefghij ";
  struct Case {
    const char* name;
    std::string text;
    bool fin_leido;
  } cases[] = {
      {"everything fits", "a&LFb", true},
      {"overflow on a line before the last", Repeat("x", 60), false},
      {"overflow on the last, short line", Repeat("x", 47), true},
      {"overflow early in a long last line", words, false},
      {"a closing tag looked for to the end", "#SQR(" + words, true},
      {"a code without its colon", "&FS=12 " + words, true},
      {"overflow just before the end", words.substr(0, 3640), true},
  };
  for (const Case& c : cases) {
    PaginaHTFC().HTFC_FinLeido = !c.fin_leido;
    Layout(c.text);
    EXPECT_EQ(PaginaHTFC().HTFC_FinLeido, c.fin_leido) << c.name;
  }
}

// The first line of the page's first block is drawn whatever its height:
// the pagination gives such a block a page of its own, as no page holds
// it. What reaches below the foot of the text area (less the room kept for
// a page number) is cut off, and the layout says so. A tall line of a later
// block still ends the page, and a page that fits cuts nothing off.
TEST_F(EnginePage, AFirstBlockTallerThanThePageIsDrawnCutOffAtTheFoot) {
  std::string tall = "x";
  for (int i = 0; i < 30; ++i) tall = "#COC(" + tall + "#N)(" + std::to_string(i) + "#COC)";
  tall = "&FS=24:" + tall;
  PaginaHTFC().HTFC_PieReservado = 300;
  std::string log = Layout("Header&LF#MARK=001" + tall);
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 1);
  EXPECT_TRUE(PaginaHTFC().HTFC_Recortada);
  // Cut off 300 above the foot (16837.8 - 907.09), across the whole sheet.
  const size_t clip = log.find("clip 0 0 11940 15631\n");
  ASSERT_NE(clip, std::string::npos) << log;
  EXPECT_GT(log.find("\"x\""), clip);
  EXPECT_TRUE(log.ends_with("clip off\n")) << log.substr(log.size() - 200);

  log = Layout("#MARK=001Header&LF#MARK=002" + tall);
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, -2);
  EXPECT_FALSE(PaginaHTFC().HTFC_Recortada);
  EXPECT_EQ(log.find("clip"), std::string::npos);
  EXPECT_EQ(log.find("\"x\""), std::string::npos);

  log = Layout("Header&LF#MARK=001#COC(1#N)(2#COC)");
  EXPECT_EQ(PaginaHTFC().HTFC_Marca, 1);
  EXPECT_FALSE(PaginaHTFC().HTFC_Recortada);
  EXPECT_EQ(log.find("clip"), std::string::npos);
}

TEST_F(EnginePage, MoreThanFiveHundredMarksKeepFiveHundredZones) {
  std::string text;
  for (int i = 0; i < 600; ++i)
    text += (i ? "&LF#MARK=" : "#MARK=") + std::to_string(100 + i % 900);
  double size = 1;
  HTFC_ImprimirTexto(text, size, surface);
  EXPECT_EQ(MarcasPagina().NumZonas, 500);
  EXPECT_LT(PaginaHTFC().HTFC_Marca, 0);
}

TEST_F(EnginePage, ASizeOfZeroBecomesFivePointsAtAnyZoom) {
  PaginaHTFC().Zoom = 2;
  double size = 0;
  HTFC_ImprimirTexto("a", size, surface);
  EXPECT_DOUBLE_EQ(size, 5);
  EXPECT_NE(surface.Log().find("Times New Roman 5"), std::string::npos);
}

TEST_F(EnginePage, ALongLineIsDrawnInPartsAtTheSameLeftPosition) {
  // 82 characters of 122 twips fit into the 10095.8 twips of text width.
  const std::string word = "abcdefghij ";
  std::string paragraph;
  for (int i = 0; i < 20; ++i) paragraph += word;
  const auto texts = Lines(Layout(paragraph), "text");
  ASSERT_EQ(texts.size(), paragraph.size());
  // Each part breaks after the last blank that fits: 77 characters (7 words).
  EXPECT_EQ(texts[0], "text 908 907 \"a\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[77], "text 908 1231 \"a\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[154], "text 908 1555 \"a\" Times New Roman 12 #000000");
}

// Where each line part starts: the x of the first character drawn on each
// line top, in order.
std::vector<long> PartStarts(const std::vector<std::string>& texts) {
  std::vector<long> starts;
  long last_y = -1;
  for (const std::string& t : texts) {
    std::istringstream in(t.substr(5));
    long x = 0, y = 0;
    in >> x >> y;
    if (y != last_y) starts.push_back(x);
    last_y = y;
  }
  return starts;
}

// An item after a tab that wraps goes on under its text, every part of it:
// after the tab and the item's label, or at the tab itself when no label
// follows it ("Answer: " and a tab, as answers are composed). A line
// without a tab goes on at the margin.
TEST_F(EnginePage, AWrappedItemGoesOnUnderItsText) {
  std::string words;
  for (int i = 0; i < 25; ++i) words += "mnopqrstuv ";
  struct Case {
    std::string line;
    bool under_text;
  };
  for (const Case& c : std::vector<Case>{{"&SP=10:&+Bb)&-B " + words, true},
                                         {"&+IAnswer&-I:& &SP=10:" + words, true},
                                         {"ab &SP=50:&+Bd)&-B  " + words, true},
                                         {words, false}}) {
    SCOPED_TRACE(c.line.substr(0, 24));
    const auto texts = Lines(Layout(c.line), "text");
    const std::vector<long> starts = PartStarts(texts);
    ASSERT_GE(starts.size(), 3u);
    // Where the item's text begins on its first line.
    const auto first = std::find_if(texts.begin(), texts.end(),
                                    [](const std::string& t) { return t.find("\"m\"") != t.npos; });
    const long text_x = std::stol(first->substr(5));
    EXPECT_GT(text_x, c.under_text ? 1500 : 0);
    for (size_t k = 1; k < starts.size(); ++k) {
      EXPECT_EQ(starts[k], c.under_text ? text_x : kMargin + 1) << "part " << k;
    }
  }
}

// Answers in columns whose item wraps: the item goes on under its text,
// and the next one starts on a line of its own at its column, never beside
// the wrapped tail, however short that is (as after an item wider than its
// column). "Z" ends each wrapped item; "b" and "c" are the next labels.
TEST_F(EnginePage, TheNextItemNeverStartsBesideTheTailOfAWrappedOne) {
  const auto words = [](int n) {
    std::string w;
    for (int i = 0; i < n; ++i) w += "mnopqrstuv ";
    return w;
  };
  struct Case {
    std::string line;
    const char* next;  // the next item's label
    double column;     // where it stands, as a share of the text width
  } cases[] = {
      {"&SP=10:&+Ba)&-B " + words(9) + "Z&SP=55:&+Bb)&-B x", "b", 0.55},
      {"&SP=10:&+Ba)&-B " + words(20) + "Z&SP=55:&+Bb)&-B x", "b", 0.55},
      {"&SP=10:&+Ba)&-B x&SP=30:&+Bb)&-B " + words(5) + "Z&SP=50:&+Bc)&-B y&SP=70:&+Bd)&-B z", "c",
       0.50},
      {"&+IAnswer&-I:& &SP=10:" + words(9) + "Z&SP=55:&+Bb)&-B x", "b", 0.55},
  };
  const double text_width = 11910 - 2 * 907.09;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    const std::vector<std::string> texts = Lines(Layout(c.line), "text");
    const auto glyph = [&](const std::string& g) {
      const auto it = std::find_if(texts.begin(), texts.end(), [&](const std::string& t) {
        return t.find(" \"" + g + "\" ") != std::string::npos;
      });
      long x = -1, y = -1;
      if (it != texts.end()) std::istringstream(it->substr(5)) >> x >> y;
      return std::make_pair(x, y);
    };
    const auto [tail_x, tail_y] = glyph("Z");
    const auto [next_x, next_y] = glyph(c.next);
    ASSERT_GE(tail_y, 0);
    ASSERT_GE(next_y, 0);
    EXPECT_LT(tail_x, kMargin + c.column * text_width) << "the tail would leave room beside it";
    EXPECT_GT(next_y, tail_y) << "the next item stands beside the wrapped tail";
    EXPECT_NEAR(next_x, kMargin + c.column * text_width, 2);
  }
}

TEST_F(EnginePage, ASoftHyphenShowsOnlyWhereTheLineBreaks) {
  EXPECT_EQ(Layout("ab&_cd").find("\"-\""), std::string::npos);
  std::string long_word(76, 'x');
  const std::string log = Layout("aaaa " + long_word + "&_yyyyyyyy");
  const auto texts = Lines(log, "text");
  ASSERT_GT(texts.size(), 82u);
  EXPECT_NE(texts[81].find("\"-\""), std::string::npos);
  EXPECT_NE(texts[82].find("text 908 1231 \"y\""), std::string::npos);
}

TEST_F(EnginePage, AnIndentHoldsForTheLaterLinesOfThePageOnly) {
  // 10 mm × 0.73 = 413.86 twips at the reference width.
  const auto texts = Lines(Layout("&LSAN=10:a&LFb&LFc&LSAN=0:d"), "text");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "text 1322 907 \"a\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[1], "text 1322 1231 \"b\" Times New Roman 12 #000000");
  EXPECT_EQ(texts[2], "text 908 1555 \"c\" Times New Roman 12 #000000");
  EXPECT_EQ(Lines(Layout("e"), "text")[0], "text 908 907 \"e\" Times New Roman 12 #000000");
  // Without its ":" the code takes the rest of the line.
  EXPECT_EQ(Layout("f&LSAN=10"), "text 1322 907 \"f\" Times New Roman 12 #000000\n");
}

TEST_F(EnginePage, CarriageReturnsAreDropped) {
  EXPECT_EQ(Layout("a\r\nb"), Layout("ab"));
}

TEST_F(EnginePage, LocaleTokensAreReplacedWhenTheLineIsLaidOut) {
  Notacion().SeparadorDecimal = ",";
  const auto texts = Lines(Layout("1&.5 &DT"), "text");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_NE(texts[1].find("\",\""), std::string::npos);
  const std::string sigma = U8(u8"\"σ\" Symbol");
  EXPECT_NE(texts[4].find(sigma), std::string::npos);
}

TEST_F(EnginePage, PrinterMarginsLeaveOutTheOffsetsAndIgnoreTheZoom) {
  RecordingSurface printer(RecordingSurface::Device{11410, 16265, 2.4, true});
  PaginaHTFC().HTFC_Impresora = &printer;
  PaginaHTFC().HayImpresora = true;
  PaginaHTFC().Zoom = 2;  // not used on the printer
  double size = 12;
  HTFC_ImprimirTexto("a", size, printer);
  const HTFC_Pagina& pg = PaginaHTFC();
  EXPECT_DOUBLE_EQ(pg.HTFC_AnchoPagina, 11410);
  EXPECT_NEAR(pg.HTFC_MargenIzq, 559.0866, 1e-3);
  EXPECT_NEAR(pg.HTFC_MargenDer, 759.0866, 1e-3);
  EXPECT_NEAR(pg.HTFC_MargenSup, 620.0866, 1e-3);
  EXPECT_NEAR(pg.HTFC_MargenInf, 621.0866, 1e-3);
  EXPECT_EQ(printer.Log(), "text 560 620 \"a\" Times New Roman 12 #000000\n");
}

TEST_F(EnginePage, WithoutAPrinterThePrinterKeepsThePreviousGeometry) {
  Layout("x");
  RecordingSurface printer(RecordingSurface::Device{11410, 16265, 2.4, true});
  PaginaHTFC().HTFC_Impresora = &printer;
  double size = 12;
  HTFC_ImprimirTexto("a", size, printer);
  EXPECT_NEAR(PaginaHTFC().HTFC_AnchoPagina, 11905.5118, 1e-3);
  EXPECT_NEAR(PaginaHTFC().HTFC_MargenIzq, 907.0866, 1e-3);
}

TEST_F(EnginePage, DebugSwitchOutlinesBoxesAndAxes) {
  EstadoHTFC().DepurarCajas = true;
  const std::string log = Layout("ab");
  EstadoHTFC().DepurarCajas = false;
  EXPECT_NE(log.find("box 907 907 1151 1177 w1 #C0C0C0"), std::string::npos);
  EXPECT_NE(log.find("line 907 1062 1151 1062 w1 #00FFFF"), std::string::npos);
}

// A line is as tall as its tallest text and construct: text after a larger
// "&FS=" (also inside a fraction's numerator) never reaches into the line
// above, and the line below starts under it.
TEST_F(EnginePage, ALineIsAsTallAsItsTallestText) {
  struct Drawn {
    std::string chars;
    double top, bottom;
  };
  const auto drawn = [&](const std::string& log) {
    std::vector<Drawn> out;
    for (const std::string& line : Lines(log, "text")) {
      std::istringstream in(line);
      std::string word, chars;
      double x = 0, y = 0;
      in >> word >> x >> y >> std::quoted(chars);
      double size = 0;  // the last number after the font's name
      for (std::string token; in >> token;) {
        if (std::isdigit(static_cast<unsigned char>(token[0]))) size = std::stod(token);
      }
      out.push_back({chars, y, y + 1.125 * 20 * size});  // TextHeight of the fixed metrics
    }
    return out;
  };
  for (const char* middle : {"b&FS=24:c", "b&FS=30:", "#COC(b&FS=24:c#N)(d#COC)",
                             "x_2#COC(&FS=20:c#N)(d#COC) and &FS=28:y"}) {
    const std::vector<Drawn> d = drawn(Layout(std::string("a&LF") + middle + "&LFz"));
    ASSERT_GE(d.size(), 3u) << middle;
    ASSERT_EQ(d.front().chars, "a");
    ASSERT_EQ(d.back().chars, "z");
    for (size_t k = 1; k + 1 < d.size(); ++k) {
      EXPECT_GE(d[k].top, d.front().bottom) << middle << " " << d[k].chars;
      EXPECT_GE(d.back().top, d[k].bottom) << middle << " " << d[k].chars;
    }
    EXPECT_GE(d.back().top, d.front().bottom) << middle;
  }
}

}  // namespace
