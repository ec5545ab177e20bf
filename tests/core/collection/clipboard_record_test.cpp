/*
 * Tests the clipboard form of a problem: an 18-character prefix, an 80-character module field, a
 * 16-digit code, and the statement and solution between #ENU and #SOL markers. They check the
 * exact layout, reading a record back, cutting an overlong module name, the prefix check, and the
 * reason each malformed record is refused. Bad records are made by splicing parts into a good one
 * at the fixed offsets 18 and 98.
 */
#include "core/collection/clipboard_record.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The numbers keep each part of the code distinct: type 004, 037, 0512, 00 items, options 03 and
// 02, which give "0040370512000302".
TProblema Sample() {
  TProblema p;
  p.Modulo = "ANEU_QUIM_DIS";
  p.NumTipo = 4;
  p.Aux = 37;
  p.NumVariante = 512;
  p.NumApartados = 0;
  p.OpcionA = 3;
  p.OpcionB = 2;
  p.Enunciado = "Dissolve 2.5 g of NaCl in 250 mL of water.&LF";
  p.Solucion = "c = 0.171 mol/L&LF";
  return p;
}

TEST(ClipboardRecord, LaysOutPrefixModuleCodeAndMarkedTexts) {
  const TProblema p = Sample();
  const std::string r = RegistroPortapapeles(p);
  // 13 letters of module name plus 67 blanks fill the 80-character field.
  EXPECT_EQ(r, "GENPROB:NPROB=001:ANEU_QUIM_DIS" + std::string(67, ' ') + "0040370512000302#ENU(" +
                   p.Enunciado + "#ENU)#SOL(" + p.Solucion + "#SOL)");
  // 134 = 18 prefix + 80 module + 16 code + 4 markers of 5 characters each.
  EXPECT_EQ(r.size(), 134 + p.Enunciado.size() + p.Solucion.size());
}

TEST(ClipboardRecord, ReadsBackTheSameProblem) {
  TProblema p = Sample();
  // An empty solution must read back as empty too, not as a failure.
  for (std::string solution : {"", "c = 0.171 mol/L&LF"}) {
    p.Solucion = solution;
    const RegistroLeido r = LeerRegistroPortapapeles(RegistroPortapapeles(p));
    ASSERT_TRUE(r.Problema) << solution;
    EXPECT_EQ(*r.Problema, p);
  }
}

TEST(ClipboardRecord, CutsAModuleNameLongerThanItsField) {
  TProblema p = Sample();
  p.Modulo = std::string(90, 'M');
  const std::string r = RegistroPortapapeles(p);
  // Only the first 80 letters are kept, so the code still starts at offset 98.
  EXPECT_EQ(r.substr(18, 80), std::string(80, 'M'));
  EXPECT_EQ(r.substr(98, 16), "0040370512000302");
}

TEST(ClipboardRecord, EnablesPasteOnlyForTheExactPrefix) {
  // The match is exact and case-sensitive, "001" included, and an empty text never matches.
  EXPECT_TRUE(EmpiezaComoRegistro("GENPROB:NPROB=001:"));
  EXPECT_FALSE(EmpiezaComoRegistro("genprob:nprob=001:ANEU_QUIM_DIS"));
  EXPECT_FALSE(EmpiezaComoRegistro("GENPROB:NPROB=002:"));
  EXPECT_FALSE(EmpiezaComoRegistro(""));
}

struct Malformed {
  const char* name;
  std::string text;
  FalloRegistro fallo;
};

std::string Good() {
  return RegistroPortapapeles(Sample());
}
// Offset 98 = 18 prefix + 80 module field; the code is 16 characters long.
std::string WithCode(const std::string& code) {
  std::string r = Good();
  return r.replace(98, 16, code);
}
std::string WithModule(const std::string& module) {
  std::string r = Good();
  return r.replace(18, 80, (module + std::string(80, ' ')).substr(0, 80));
}
std::string WithTexts(const std::string& tail) {
  // 114 is where the marked texts begin, so `tail` replaces both of them.
  return Good().substr(0, 114) + tail;
}

class ClipboardRecordRefused : public ::testing::TestWithParam<Malformed> {};

// Every row must give no problem and exactly the reason it names.
TEST_P(ClipboardRecordRefused, GivesTheReasonAndNoProblem) {
  const RegistroLeido r = LeerRegistroPortapapeles(GetParam().text);
  EXPECT_FALSE(r.Problema);
  EXPECT_EQ(r.Fallo, GetParam().fallo);
}

// The rows show that picture names with a folder, a ".." or no end are refused as unsafe, that a
// megabyte of input is still judged by its head, and that 119 characters end just after "#ENU(",
// so the junk that follows lacks its closing markers.
INSTANTIATE_TEST_SUITE_P(
    Table, ClipboardRecordRefused,
    ::testing::Values(
        Malformed{"NoPrefix", "Some text from a word processor", FalloRegistro::SinPrefijo},
        Malformed{"LowerCase", "genprob:nprob=001:" + Good().substr(18), FalloRegistro::SinPrefijo},
        Malformed{"BarePrefix", "GENPROB:NPROB=001:", FalloRegistro::Corto},
        Malformed{"Truncated", Good().substr(0, 120), FalloRegistro::Corto},
        Malformed{"CutInTheSolution", Good().substr(0, Good().size() - 3),
                  FalloRegistro::Marcadores},
        Malformed{"BlankModule", WithModule(""), FalloRegistro::SinModulo},
        Malformed{"UnknownModule", WithModule("ANEU_QUIM_XYZ"), FalloRegistro::ModuloDesconocido},
        Malformed{"LetterInCode", WithCode("00403705X2000302"), FalloRegistro::CodigoNoNumerico},
        Malformed{"BlankInCode", WithCode(" 040370512000302"), FalloRegistro::CodigoNoNumerico},
        Malformed{"SignInCode", WithCode("-040370512000302"), FalloRegistro::CodigoNoNumerico},
        Malformed{"NoStatementOpen", WithTexts("no opening#ENU)#SOL(s#SOL)"),
                  FalloRegistro::Marcadores},
        Malformed{"NoSolutionEnd", WithTexts("#ENU(e#ENU)#SOL(no closing"),
                  FalloRegistro::Marcadores},
        Malformed{"NoMiddle", WithTexts("#ENU(no middle#SOL(s#SOL)"), FalloRegistro::Marcadores},
        Malformed{"SecondSolution", WithTexts("#ENU(e#ENU)#SOL(s#SOL)#SOL(t#SOL)"),
                  FalloRegistro::Marcadores},
        Malformed{"NestedStatement", WithTexts("#ENU(#ENU(e#ENU)#SOL(s#SOL)"),
                  FalloRegistro::Marcadores},
        Malformed{"PathInPicture", WithTexts("#ENU(#IMG('../../etc/passwd')#IMG)#ENU)#SOL(#SOL)"),
                  FalloRegistro::ImagenNoSegura},
        Malformed{"FolderInPicture", WithTexts("#ENU(e#ENU)#SOL(#IMG('sub/a.png')#IMG)#SOL)"),
                  FalloRegistro::ImagenNoSegura},
        Malformed{"UnendedPicture", WithTexts("#ENU(#IMG('a.png'#ENU)#SOL(#SOL)"),
                  FalloRegistro::ImagenNoSegura},
        Malformed{"MegabyteOfJunk", "GENPROB:NPROB=001:" + std::string(1 << 20, 'j'),
                  FalloRegistro::ModuloDesconocido},
        Malformed{"MegabyteAfterAGoodHead", Good().substr(0, 119) + std::string(1 << 20, 'j'),
                  FalloRegistro::Marcadores}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClipboardRecord, TakesAPlainPictureNameAndAModuleThePredicateKnows) {
  TProblema p = Sample();
  p.Modulo = "DEV_MODULE";
  p.Enunciado = "#IMG('beaker.png')#IMG) See the beaker.";
  const std::string r = RegistroPortapapeles(p);
  // The plain reader does not know DEV_MODULE, so the same text is refused without the predicate
  // and taken with it; a picture name with no folder passes.
  EXPECT_FALSE(LeerRegistroPortapapeles(r).Problema);
  const RegistroLeido leido =
      LeerRegistroPortapapeles(r, [](std::string_view m) { return m == "DEV_MODULE"; });
  ASSERT_TRUE(leido.Problema);
  EXPECT_EQ(*leido.Problema, p);
}

}  // namespace
