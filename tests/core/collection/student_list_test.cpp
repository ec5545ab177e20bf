/*
 * Checks the student-list helpers. LeerListaAlumnos turns raw list bytes into trimmed Windows-1252
 * names and can report which names it had to change. The markup escaping must print a name back as
 * typed. The tests also cover the header line, its placement in a TCabecera, and the file, suffix
 * and folder names made for a student.
 */
#include "core/collection/student_list.h"

#include <gtest/gtest.h>

#include "engine/markup_items.h"

namespace {

using Nombres = std::vector<std::string>;

// One reader case: a label streamed out on failure, the raw bytes given to LeerListaAlumnos, and
// the names it must return in order.
struct CasoLista {
  const char* nombre;
  std::string bytes;
  Nombres esperado;
};

// A CRLF anywhere makes CRLF the only separator; otherwise LF or CR split lines. Only spaces are
// trimmed, and lines empty after trimming are dropped. Input is converted from UTF-8, with its
// byte-order mark dropped, only when all of it is valid UTF-8, so one stray lead byte keeps the
// whole list as Windows-1252. A 300-character name is not cut.
TEST(StudentList, ReadsEveryLineEndingBlankLinesAndBothEncodings) {
  const std::string largo(300, 'x');
  const CasoLista casos[] = {
      {"crlf with blank lines and padded name", "Ana\r\n\r\n   Luis  \r\n", {"Ana", "Luis"}},
      {"lf only", "Ana\nLuis\n\n", {"Ana", "Luis"}},
      {"cr only", "\rAna\rLuis", {"Ana", "Luis"}},
      {"crlf anywhere wins: a lone lf stays in the name", "Ana\nB\r\nLuis", {"Ana\nB", "Luis"}},
      {"tabs stay, only blanks are trimmed", " \tAna\t \n", {"\tAna\t"}},
      {"no separator: one line",
       "  Ana Mar\xED"
       "a  ",
       {"Ana Mar\xED"
        "a"}},
      {"windows-1252 accents stay",
       "Jos\xE9 N\xFA\xF1\x65z\r\n\xC1lvaro",
       {"Jos\xE9 N\xFA\xF1\x65z", "\xC1lvaro"}},
      {"utf-8 accents become windows-1252", "Jos\xC3\xA9\nZo\xC3\xAB", {"Jos\xE9", "Zo\xEB"}},
      {"byte-order mark dropped",
       "\xEF\xBB\xBF"
       "Ana\r\nLuis",
       {"Ana", "Luis"}},
      {"not valid utf-8: windows-1252", "Jos\xE9\n\xC3", {"Jos\xE9", "\xC3"}},
      {"300-character name whole", largo + "\r\nB", {largo, "B"}},
      {"empty", "", {}},
      {"blank lines only", "  \r\n\r\n   \r\n", {}},
  };
  for (const CasoLista& c : casos) EXPECT_EQ(LeerListaAlumnos(c.bytes), c.esperado) << c.nombre;
}

// A UTF-8 list with letters Windows-1252 lacks: those names print with the
// closest letters, and the reader says which they are and how they were
// typed.
TEST(StudentList, NamesWithLettersTheCodePageLacksAreTakenCloseAndNamed) {
  const std::string list =
      "\xC5\x81ukasz\r\nAna\r\n  \xC5\x8Cta Ren \r\nJos\xC3\xA9\r\nx\xCC\x84\r\n";
  // Filled with a stale entry first, to show that the call clears the vector before it reports.
  std::vector<NombreCambiado> changed = {{99, "stale"}};
  EXPECT_EQ(LeerListaAlumnos(list, &changed),
            (Nombres{"Lukasz", "Ana", "Ota Ren", "Jos\xE9", "x"}));
  // Each report holds the name's index in the returned list and its original UTF-8 text after
  // trimming, so the padded third name is recorded without its outer spaces.
  EXPECT_EQ(changed, (std::vector<NombreCambiado>{
                         {0, "\xC5\x81ukasz"}, {2, "\xC5\x8Cta Ren"}, {4, "x\xCC\x84"}}));
  // A Windows-1252 list is taken as it stands.
  EXPECT_EQ(LeerListaAlumnos("Jos\xE9\r\n\xC3", &changed), (Nombres{"Jos\xE9", "\xC3"}));
  // Input that is not valid UTF-8 is not converted, so the same vector comes back empty.
  EXPECT_TRUE(changed.empty());
}

// An escaped name, read as a header line reads what the teacher typed,
// comes out of the markup reader character by character, as typed.
TEST(StudentList, EscapedNamePrintsAsTyped) {
  // The names mix the characters the markup reader treats specially, alone, doubled and in runs,
  // so a missing escape shows up as a non-character element or a changed result.
  const std::string nombres[] = {"M_a^r&c#o O'Neil-Smith ##_x &hy", "Ann_ Lee_-Roe_+2 _1",
                                 "x_ ___y__ &alfa &FS=9: #SQR(a#SQR)", "Smith & Jones _",
                                 "^^^ &&& ### ---"};
  for (const std::string& nombre : nombres) {
    const std::string linea = TextoComoEscrito(EscaparMarkup(nombre));
    std::string impreso;
    // Walks the line one element at a time; each element's fin is where the next one starts, so
    // the loop ends exactly at the line's size.
    for (size_t i = 0; i < linea.size();) {
      const Elemento e = SiguienteElemento(linea, i);
      ASSERT_TRUE(e.tipo == TipoElemento::Caracter || e.tipo == TipoElemento::Literal)
          << "at " << i << " of " << linea;
      impreso += e.texto;
      i = e.fin;
    }
    EXPECT_EQ(impreso, nombre) << linea;
  }
  // Tab, CR and LF each become one space, so CRLF gives two spaces.
  EXPECT_EQ(EscaparMarkup("a\tb\r\nc"), "a b  c");
}

TEST(StudentList, HeaderLineIsCutAt140CharactersBeforeEscaping) {
  const std::string nombre = std::string(139, 'a') + "_b";
  // A 141-character name yields a line whose part after the prefix is 140 characters and ends in a
  // single underscore, while the short name below shows an underscore written doubled.
  EXPECT_EQ(LineaAlumno("Student: ", nombre), "Student: " + std::string(139, 'a') + "_");
  EXPECT_EQ(LineaAlumno("Student: ", "a_b"), "Student: a__b");
}

// PonerLineaAlumno always overwrites the previous student's PosTi1. The line takes slot 1 when ti1
// is empty and slot 2 when only ti1 is set. When both are set, it is written ahead of ti1, joined
// by &LF. A ti1 of one space counts as set.
TEST(StudentList, LinePlacementFollowsTheExtraLinesBeforeTheRun) {
  struct {
    std::string ti1, ti2, pos1, pos2;
  } casos[] = {
      {"", "", "L", ""},
      {"", "Second", "L", "Second"},
      {"First", "", "First", "L"},
      {" ", "Second", "L&LF ", "Second"},
  };
  for (const auto& c : casos) {
    TCabecera cab;
    cab.PosTi1 = "previous student";
    PonerLineaAlumno(cab, c.ti1, c.ti2, "L");
    EXPECT_EQ(cab.PosTi1, c.pos1) << c.ti1 << "|" << c.ti2;
    EXPECT_EQ(cab.PosTi2, c.pos2) << c.ti1 << "|" << c.ti2;
  }
}

// Runs of spaces shrink: two give one, nine give two. Markup signs, slashes and the signs ? and *
// are dropped, while dots and underscores stay, and only some accented letters survive. A name
// with nothing allowed, or only a dot, gives an empty string, and long names stop at 240
// characters.
TEST(StudentList, FileNameKeepsTheAllowedCharacters) {
  const struct {
    std::string nombre, archivo;
  } casos[] = {
      {"Ana  Mar\xED"
       "a",
       "Ana Mar\xED"
       "a"},
      {"a" + std::string(9, ' ') + "b", "a  b"},
      {"M_a&r#c^o", "M_arco"},
      {"Ren\xE9\xE0\xE4\xF6 \xD1\x61nez", "Ren\xE9 \xD1\x61nez"},
      {"../../etc/passwd", "....etcpasswd"},
      {"???***", ""},
      {" . ", ""},
      {std::string(300, 'z'), std::string(240, 'z')},
  };
  for (const auto& c : casos) EXPECT_EQ(NombreArchivoAlumno(c.nombre), c.archivo) << c.nombre;
}

TEST(StudentList, SuffixAndFolderName) {
  // The suffix is 10000000 plus the fraction times a million, truncated: 0.9999999 gives 999999.9,
  // kept as 999999, so the result is 10999999.
  EXPECT_EQ(SufijoAleatorio(0.0), "10000000");
  EXPECT_EQ(SufijoAleatorio(0.9999999), "10999999");
  // The four-digit year is followed by the other date and time fields, each zero-padded to two
  // digits, with date and time joined by a dash.
  EXPECT_EQ(NombreCarpetaFecha(2026, 1, 7, 9, 5, 3), "20260107-090503");
}

}  // namespace
