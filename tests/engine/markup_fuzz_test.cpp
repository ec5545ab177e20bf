// Any byte string laid out as markup neither crashes nor hangs: random texts
// built from the markup's own pieces and plain bytes, and a table of hostile
// ones, each laid out on the page view within a time budget.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "engine/blocks.h"
#include "engine/line_layout.h"
#include "engine/markup_items.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Besides the markup codes, this table holds bare tag prefixes, a lone "&" and "#", extreme
// numbers such as 1E300 and -1E300, a carriage return and a 0xFF byte, so random texts contain
// codes cut short and values out of range.
const char* const kPieces[] = {
    "#SQR(",  "#SQR)",    "#COC(", "#N)(", "#COC)", "#RAD(",  "#RI(", "#RI)",  "#CEQ(", "#A6V(",
    "#MARK=", "#MARK",    "##",    "#",    "&LF",   "&LSAN=", "&FS=", "&FN=",  "&FC=",  "&BC=",
    "&LC=",   "&FF=REC,", "&SP=",  "&+I",  "&-B",   "&+U",    "&+S",  "&alfa", "&pi",   "&<=",
    "&_",     "& ",       "&&",    "&Q",   "&=",    "&#",     "&E",   "&E-",   "&",     "_",
    "^",      "__",       ":",     ";",    ",",     "-",      "+",    "=",     " ",     "1E300",
    "-1E300", "1E-300",   "99999", "0",    "12",    "Rojo",   "x",    "H",     "'",     "\r\n",
    "\xFF",   "&DT",      "&sen",  "&.",
};

// The tags of roots, powers, integrals, delimiters, stacks, fractions,
// arrows and scripts, with their inner tags.
const char* const kConstructPieces[] = {
    "#CUR(", "#CUR)", "#RAD)", "#INT(", "#INT)", "#POT(", "#PB)(",  "#PB)",   "#POT)", "#EXP(",
    "#EXP)", "#NES(", "#NES)", "()",    "[]",    "{}",    "|",      "][",     "#TST(", "#TS)(",
    "#ST1(", "#ST1)", "#ST2(", "#ST2)", "#ST3(", "#ST3)", "#TST)",  "#DDL(",  "#L)(",  "#L)",
    "#DDL)", "#ATX(", "#T)(",  "#T)",   "#ATX)", "#SPB(", "#SPB(R", "#SPB(C", "#SPB)",
};

// Structures, equations, rows, decorations and pictures, with their inner
// tags and the letters and options they read.
const char* const kStructurePieces[] = {
    "#UDB(", "#UDB)", "#R1(",  "#R1)",  "#R2(",    "#R2)",       "#R9(",  "#LP(",   "#LP)",
    "CSS",   "XDT",   "#BCV(", "#BCV)", "#BCH(",   "#A3V(",      "#A3V)", "#A5L(",  "#A7I(",
    "#A9D(", "#A9D)", "#A6V)", "&EC=",  "DTSDTS",  "#RWS(",      "#RWS)", "#RW1(",  "#RW1)",
    "#RW2(", "#RW9)", "#CEQ)", "#A21(", "#A21)",   "#A99(",      "9'",    " + ",    "&ars",
    "&als",  "==",    "#IMG(", "#IMG)", "'a.gif'", "'../x.gif'", "DXMM=", "DYMM=-", "DIST",
    "MARCO", "#VEC(", "#VEC)", "#REC(", "#REC)",   "#CDI(",      "#CDI)", "#TDX(",  "#TDX)",
    "#DOL(", "#ARC)", "#SEG(", "#UDL)",
};

// Joins `pieces` draws, each a random byte one time in five and otherwise a whole entry of the
// three tables, so the length is the sum of the chosen entries, not `pieces` bytes.
std::string RandomMarkup(std::mt19937& rng, size_t pieces) {
  // Built once, on the first call, and shared by every later call; its order fixes which entry
  // each index names, so reordering the tables changes every seeded sequence.
  static const std::vector<const char*> vocabulary = [] {
    std::vector<const char*> v(std::begin(kPieces), std::end(kPieces));
    v.insert(v.end(), std::begin(kConstructPieces), std::end(kConstructPieces));
    v.insert(v.end(), std::begin(kStructurePieces), std::end(kStructurePieces));
    return v;
  }();
  std::uniform_int_distribution<size_t> pick(0, vocabulary.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  // Only 0 of the values 0..4 picks a raw byte, which may be NUL or any value no piece holds.
  std::uniform_int_distribution<int> coin(0, 4);
  std::string out;
  for (size_t i = 0; i < pieces; ++i) {
    if (coin(rng) == 0) {
      out += static_cast<char>(byte(rng));
    } else {
      out += vocabulary[pick(rng)];
    }
  }
  return out;
}

TEST_F(EnginePage, RandomMarkupNeitherCrashesNorHangs) {
  // A fixed seed lays out the same texts on every run, so a crash repeats with the same input.
  std::mt19937 rng(20240611);
  // The loop stops at 20000 texts or after 20 seconds, whichever comes first; the check at the end
  // only asks that more than 100 were laid out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int laid_out = 0;
  for (int i = 0; i < 20000 && std::chrono::steady_clock::now() < deadline; ++i) {
    // Piece counts cycle through 1..200, so short and long texts alternate.
    const std::string text = RandomMarkup(rng, 1 + i % 200);
    // Every seventh text uses size 0, which the page tests show becoming 5 points; the rest use
    // 12.
    double size = (i % 7 == 0) ? 0 : 12;
    // Zoom cycles 0.5, 1, 1.5, 2; for example, i = 3 gives 0.5 + 3 × 0.5 = 2.
    PaginaHTFC().Zoom = 0.5 + (i % 4) * 0.5;
    // Clearing keeps the recording surface's log from growing across thousands of layouts.
    surface.ClearLog();
    HTFC_ImprimirTexto(text, size, surface);
    // However many marks a random text holds, the zone count stays within kMaxZonas.
    EXPECT_LE(MarcasPagina().NumZonas, MarcaPagina::kMaxZonas);
    ++laid_out;
  }
  EXPECT_GT(laid_out, 100);
}

// Each case must finish in under 10 seconds; its first 40 bytes are printed to name a slow one.
TEST_F(EnginePage, HostileMarkupIsLaidOutInBoundedTime) {
  std::string deep_open, deep_pair, many_lines, long_line;
  for (int i = 0; i < 20000; ++i) deep_open += "#SQR(";
  // Each round wraps the previous text in a fraction whose denominator is x: round 1 gives
  // "#COC(#N)(x#COC)", and 2000 rounds nest 2000 deep with every tag closed.
  for (int i = 0; i < 2000; ++i) deep_pair = "#COC(" + deep_pair + "#N)(x#COC)";
  // 20000 one-character lines, far more than one page holds.
  for (int i = 0; i < 20000; ++i) many_lines += "x&LF";
  // A single 120000-byte line of short words that must be broken into many parts.
  for (int i = 0; i < 20000; ++i) long_line += "abcde ";
  std::string deep_mixed = "x";
  // Each closing half carries the inner tags and operand its construct needs.
  const char* const wrappers[][2] = {
      {"#NES(()", "#NES)"},     {"#POT(", "#PB)(2#POT)"}, {"#TST(", "#TS)(#ST1(a#ST1)#TST)"},
      {"#SPB(R", "#T)(b#SPB)"}, {"#ATX(", "#T)(c#ATX)"},  {"#RAD(#RI(n#RI)", "#RAD)"},
      {"#DDL(", "#L)(d#DDL)"},  {"#INT(", "#INT)"},       {"#EXP(", "#EXP)"}};
  for (int i = 0; i < 400; ++i) {
    // Cycling i % 9 makes each kind of construct enclose the next; round 0 gives "#NES(()x#NES)".
    deep_mixed = wrappers[i % 9][0] + deep_mixed + wrappers[i % 9][1];
  }
  std::string deep_ring = "x", deep_atom = "x", many_terms = "#CEQ(9'";
  // 2000 levels, each holding the previous text in its "#R1(" row.
  for (int i = 0; i < 2000; ++i) deep_ring = "#BCV(S#R1(" + deep_ring + "#R1)#BCV)";
  for (int i = 0; i < 2000; ++i) deep_atom = "#UDB(CSS#R1(" + deep_atom + "#R1)#UDB)";
  // 2000 terms joined by " + " inside one equation, which the next line closes.
  for (int i = 0; i < 2000; ++i) many_terms += "a + ";
  many_terms += "&ars b'#A21(x#A21)#CEQ)";
  // Far beyond what the fuzzers offer (64 KB): constructs left open by the
  // hundred thousand, and the same with one closing tag at the very end.
  std::string open_pictures;
  // 100000 copies of a 12-byte opening make 1.2 million bytes, none of them closed.
  for (int i = 0; i < 100000; ++i) open_pictures += "#IMG('a.gif'";
  // Besides the long texts, the cases cover zero, negative and huge values, codes with and without
  // a colon, NUL bytes and 70000 repeats of one markup character.
  const std::string cases[] = {
      deep_open,
      deep_pair,
      deep_mixed,
      many_lines,
      long_line,
      "&FS=1E300:big&FS=-5:small&FS=0:zero",
      "&SP=1E300:far&SP=-1E300:back&SP=1E30:x",
      "&FF=REC,1E300,1E300:&FF=REC,-1E9,5:&FF=REC,0,0:",
      "&LSAN=1E300:wide&LFx",
      "&LSAN=-1E300:narrow&LFx",
      "&FN=:x&FN=Symbol:abc&FN=MT Extra:U",
      "#MARK&LF#MARK=&LF#MARK=99999999",
      std::string("\0\0\0", 3),
      std::string(70000, '&'),
      std::string(70000, '_'),
      std::string(70000, '#'),
      deep_ring,
      deep_atom,
      many_terms,
      "#IMG('a.gif'DXMM=1E300:DYMM=1E300:#IMG)#IMG('a.gif'DXMM=-1E300:DYMM=-1E300:MARCO#IMG)",
      "#RWS(C#RW1(#RWS(C#RW1(#RWS(C#RW1(x#RW1)#RWS)#RW1)#RWS)#RW1)#RWS)",
      open_pictures,
      open_pictures + "#IMG)",
  };
  for (const std::string& text : cases) {
    const auto start = std::chrono::steady_clock::now();
    double size = 12;
    surface.ClearLog();
    HTFC_ImprimirTexto(text, size, surface);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    EXPECT_LT(seconds.count(), 10) << text.substr(0, 40);
  }
}

// The limit lies between the two texts: kMaxProfundidad + 5 levels put "#FF0000" in the log, while
// kMaxProfundidad - 1 levels leave it out and draw a single text line.
TEST_F(EnginePage, NestingDeeperThanTheLimitShowsTheErrorWord) {
  std::string text = "x";
  for (int i = 0; i < Contexto::kMaxProfundidad + 5; ++i) text = "#SQR(" + text + "#SQR)";
  const std::string log = Layout(text);
  EXPECT_NE(log.find("#FF0000"), std::string::npos);
  std::string shallow = "x";
  for (int i = 0; i < Contexto::kMaxProfundidad - 1; ++i) shallow = "#SQR(" + shallow + "#SQR)";
  const std::string shallow_log = Layout(shallow);
  EXPECT_EQ(shallow_log.find("#FF0000"), std::string::npos);
  EXPECT_EQ(Lines(shallow_log, "text").size(), 1u);
}

// For 5000 random texts, the result is either the BloqueError replacement for the tag pair or a
// piece of the text that starts with "#COC(" and ends with "#COC)".
TEST(ExtraerBloqueFuzz, RandomTextsGiveABlockOrTheReplacement) {
  std::mt19937 rng(7);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = RandomMarkup(rng, 1 + i % 60);
    const std::string block = HTFC_ExtraerBloque(text, "#COC(", "#COC)");
    if (block != BloqueError("#COC(", "#COC)")) {
      EXPECT_NE(text.find(block), std::string::npos);
      EXPECT_EQ(block.rfind("#COC(", 0), 0u);
      // "#COC)" is 5 bytes, so only the last 5 bytes of the block are compared.
      EXPECT_EQ(block.substr(block.size() - 5), "#COC)");
    }
  }
}

// Within a scope over the whole text, every construct finds the block
// HTFC_ExtraerBloque would cut for it, from any part of the text it is
// read in.
TEST(ExtraerBloqueFuzz, AScopeOverTheTextCutsTheSameBlocks) {
  std::mt19937 rng(11);
  for (int i = 0; i < 3000; ++i) {
    const std::string text = RandomMarkup(rng, 1 + i % 80);
    // Built once per text and kept alive through every extraction in the loops below.
    const CierresDeTexto scope(text);
    const std::string_view whole(text);
    for (size_t at = 0; at < text.size(); ++at) {
      // Every byte position is tried; positions where BuscarEtiqueta finds no construct tag are
      // skipped.
      const EtiquetaConstruccion* tag = BuscarEtiqueta(whole.substr(at));
      if (!tag) continue;
      // The closing tag is the opening tag's first four bytes followed by ")", so "#COC(" gives
      // "#COC)".
      const std::string abre = tag->abre, cierra = abre.substr(0, 4) + ")";
      // Two ends for each start: the end of the text, and a point a little past halfway, clipped
      // by std::min. For a 100-byte text and at = 10, the second end is 10 + 45 + 5 = 60.
      for (const size_t end : {text.size(), at + (text.size() - at) / 2 + 5}) {
        const std::string_view part = whole.substr(at, std::min(end, text.size()) - at);
        // ASSERT stops at the first mismatch and prints the text and the position.
        ASSERT_EQ(ExtraerBloqueAlInicio(part, abre, cierra), HTFC_ExtraerBloque(part, abre, cierra))
            << text << " at " << at;
      }
    }
  }
}

}  // namespace
