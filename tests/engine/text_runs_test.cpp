// The surface gathers what the layout prints, item by item, into runs: text
// in one font, size, style and colour on one line top, going on to the
// right. The device gets whole runs with every character where the layout
// put it, and everything else it draws in the order it was asked for.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

#include "tests/engine/engine_fixture.h"

namespace {

// The quoted characters of each log line.
std::vector<std::string> Quoted(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    const size_t open = l.find('"'), close = l.rfind('"');
    out.push_back(l.substr(open + 1, close - open - 1));
  }
  return out;
}

// Every character drawn, with its x, its line top and the font and colour
// the log gives it: from the pieces ("text X Y ...") or the runs ("run Y ...
// @ X1 X2 ..."). ASCII text only.
using Drawn = std::tuple<char, long, long, std::string>;

std::vector<Drawn> FromPieces(const std::vector<std::string>& lines) {
  std::vector<Drawn> out;
  for (const std::string& l : lines) {
    std::istringstream in(l.substr(5));
    long x = 0, y = 0;
    in >> x >> y;
    const size_t open = l.find('"'), close = l.rfind('"');
    const std::string chars = l.substr(open + 1, close - open - 1);
    EXPECT_EQ(chars.size(), 1u) << "one character a piece: " << l;
    out.emplace_back(chars[0], x, y, l.substr(close + 2));
  }
  return out;
}

std::vector<Drawn> FromRuns(const std::vector<std::string>& lines) {
  std::vector<Drawn> out;
  for (const std::string& l : lines) {
    std::istringstream in(l.substr(4));
    long y = 0;
    in >> y;
    const size_t open = l.find('"'), close = l.rfind('"'), at = l.rfind(" @");
    const std::string chars = l.substr(open + 1, close - open - 1);
    std::istringstream xs(l.substr(at + 2));
    for (char c : chars) {
      long x = 0;
      xs >> x;
      out.emplace_back(c, x, y, l.substr(close + 2, at - close - 2));
    }
  }
  return out;
}

TEST_F(EnginePage, ALineReachesTheDeviceAsRunsOfOneFontOnOneLineTop) {
  surface.LogRuns(true);
  // Scripts are smaller, "+" sits lower, bold and another colour are other
  // fonts and colours; blanks and digits go on with the text around them.
  const auto runs = Quoted(Lines(
      Layout("H_2SO_4 + 2 NaOH gives Na_2SO_4, &+Bboth&-B and &FC=Rojo:red&FC=Negro: ink"), "run"));
  const std::vector<std::string> expected = {
      "H", "2",  "SO",   "4",     " ",   "+",   " 2 NaOH gives Na", "2", "SO",
      "4", ", ", "both", " and ", "red", " ink"};
  EXPECT_EQ(runs, expected);
}

TEST_F(EnginePage, RunsKeepEveryCharacterWhereTheLayoutPutIt) {
  const std::string markup =
      "#MARK=001x = 2,5 + y_1^2 / &+Iitalic 3&-I&SP=60:tab &+Uunder&-U end&LF"
      "&FS=16:larger &FN=Arial:sans&FN=Times New Roman: #COC(a#N)(b + c#COC) = d";
  const std::vector<Drawn> pieces = FromPieces(Lines(Layout(markup), "text"));
  surface.LogRuns(true);
  const std::vector<Drawn> runs = FromRuns(Lines(Layout(markup), "run"));
  EXPECT_EQ(runs, pieces);
}

// Figures are drawn in their place among the runs: the text gathered before
// one reaches the device first.
TEST_F(EnginePage, FiguresAndPicturesKeepTheirPlaceAmongTheRuns) {
  surface.LogRuns(true);
  const std::string log = Layout("a b &# c d");
  std::vector<std::string> commands;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) commands.push_back(line.substr(0, 4));
  const std::vector<std::string> expected = {"run ", "line", "line", "line", "run "};
  EXPECT_EQ(commands, expected) << log;
}

// Direct prints: when a run goes on and when it stops.
TEST(TextRuns, ARunGoesOnToTheRightInOneFontAndColourAndStopsOtherwise) {
  using Steps = std::function<void(RecordingSurface&)>;
  const auto at = [](RecordingSurface& s, double x, const char* text) {
    s.MoveTo(x, 500);
    s.Print(text);
  };
  const std::vector<std::pair<Steps, std::vector<std::string>>> cases = {
      // Each 120 twips wide: gaps of any width go on, a step back does not.
      {[&](auto& s) { at(s, 100, "a"), at(s, 222, "b"), at(s, 2000, "c"); }, {"abc"}},
      {[&](auto& s) { at(s, 100, "a"), at(s, 219, "b"); }, {"a", "b"}},
      // Another line top, another colour, another font.
      {[&](auto& s) { at(s, 100, "a"), s.MoveTo(222, 501), s.Print("b"); }, {"a", "b"}},
      {[&](auto& s) { at(s, 100, "a"), s.SetForeColor(255), at(s, 222, "b"); }, {"a", "b"}},
      {[&](auto& s) { at(s, 100, "a"), s.SetFontSize(8), at(s, 222, "b"); }, {"a", "b"}},
      // A font or colour set to what it was changes nothing.
      {[&](auto& s) {
         at(s, 100, "a"), s.SetFontItalic(false), s.SetForeColor(0), s.SetFont(s.Font());
         at(s, 222, "b");
       },
       {"ab"}},
      // Underlined text goes on only across the layout's 1-twip gaps.
      {[&](auto& s) {
         s.SetFontUnderline(true), at(s, 100, "a"), at(s, 222, "b"), at(s, 400, "c");
       },
       {"ab", "c"}},
      // Figures, clearing and stopping the drawing hand the run over first.
      {[&](auto& s) { at(s, 100, "a"), s.Line(0, 0, 5, 5), at(s, 222, "b"); }, {"a", "b"}},
      {[&](auto& s) { at(s, 100, "a"), s.Clear(), at(s, 222, "b"); }, {"a", "b"}},
      {[&](auto& s) {
         at(s, 100, "a"), s.SetDrawing(false), at(s, 222, "x"), s.SetDrawing(true);
         at(s, 344, "b");
       },
       {"a", "b"}},
  };
  for (size_t k = 0; k < cases.size(); ++k) {
    RecordingSurface s;
    s.LogRuns(true);
    cases[k].first(s);
    std::vector<std::string> runs;
    std::istringstream in(s.Log());
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("run ", 0) == 0) runs.push_back(line);
    }
    EXPECT_EQ(Quoted(runs), cases[k].second) << "case " << k << "\n" << s.Log();
  }
}

TEST(TextRuns, ARunGivesTheXOfEveryCharacter) {
  RecordingSurface s;
  s.LogRuns(true);
  s.MoveTo(100, 500);
  s.Print("ab");
  s.MoveTo(345, 500);
  s.Print("c");
  EXPECT_EQ(s.Log(), "run 500 \"abc\" Times New Roman 12 #000000 @ 100 220 345\n");
}

TEST(TextRuns, EachPieceIsLoggedInTheFontAndColourItWasPrintedIn) {
  RecordingSurface s;
  s.MoveTo(100, 500);
  s.Print("ab");
  s.SetFontBold(true);
  s.Print("c");
  s.SetForeColor(0xFF0000);
  s.Print("d");
  EXPECT_EQ(s.Log(),
            "text 100 500 \"ab\" Times New Roman 12 #000000\n"
            "text 340 500 \"c\" Times New Roman 12 b #000000\n"
            "text 460 500 \"d\" Times New Roman 12 b #0000FF\n");
}

}  // namespace
