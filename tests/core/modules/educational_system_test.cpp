// Educational-system files and subject texts: the readers, the listing of
// the program folder, the subject text load and lookup, and files that are
// malformed or plain noise.
#include "core/modules/educational_system.h"

#include <gtest/gtest.h>

#include <random>

#include "core/modules/catalogue.h"
#include "core/generator_params.h"
#include "core/program_state.h"
#include "core/modules/subject_texts.h"
#include "core/modules/topic_labels.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::CrLf;
using testing_support::RecordMessages;
using testing_support::TempFolder;

// Builds one well-formed subject block with the tags in the usual order. The picture is named
// after the subject with ".jpg", and the block ends in CRLF.
std::string Bloque(const std::string& nom, const std::string& modg, const std::string& modb) {
  return "<ASIG><NOM>" + nom + "</NOM><MODG>" + modg + "</MODG><IMG>" + nom + ".jpg</IMG><MODB>" +
         modb + "</MODB></ASIG>\r\n";
}

// A program folder of its own, with no system chosen and no subject texts.
class EducationalSystems : public ::testing::Test {
 protected:
  // Clears the system, the subject texts and the catalogue so that no state leaks in from other
  // tests. TextosOK starts true so tests can see a failed lookup turn it false.
  void SetUp() override {
    saved_folder_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = dir_.path();
    SistemaEducativo() = DatosSYSEDU{};
    TextosAsignaturas() = TablasTextosAsig{};
    Catalogo() = EstadoCatalogo{};
    Generador().TextosOK = true;
  }
  void TearDown() override {
    Programa().CarpetaPrograma = saved_folder_;
    SistemaEducativo() = DatosSYSEDU{};
    TextosAsignaturas() = TablasTextosAsig{};
  }
  // Writes a system file and chooses it; returns what the reader reported.
  std::string Cargar(const std::string& contenido) {
    dir_.Write("test.sed", contenido);
    SistemaEducativo().SYSEDU_Archivo = "test.sed";
    return CargarAsignaturasSYSEDU();
  }

  TempFolder dir_;
  std::filesystem::path saved_folder_;
  RecordMessages messages_;
};

// The name is the text between the first <NOMSYS> and the next </NOMSYS>, kept verbatim with its
// spaces and CRLF. Tags are case-sensitive. A reversed or unclosed pair, empty content, a missing
// file, an empty path or a folder all give "".
TEST_F(EducationalSystems, SystemNameIsTheTextBetweenTheFirstTags) {
  const std::pair<std::string, std::string> casos[] = {
      {"x<NOMSYS> Schools of Ruritania\r\n</NOMSYS><NOMSYS>Second</NOMSYS>",
       " Schools of Ruritania\r\n"},
      {"</NOMSYS>Reversed<NOMSYS>", ""},
      {"<NOMSYS>No end", ""},
      {"<nomsys>lower case</nomsys>", ""},
      {"<NOMSYS></NOMSYS>", ""},
      {"", ""}};
  for (const auto& [contenido, nombre] : casos) {
    EXPECT_EQ(LeerNombreSYSEDU(dir_.Write("a.sed", contenido)), nombre) << contenido;
  }
  EXPECT_EQ(LeerNombreSYSEDU(dir_.path() / "missing.sed"), "");
  EXPECT_EQ(LeerNombreSYSEDU(""), "");
  EXPECT_EQ(LeerNombreSYSEDU(dir_.path()), "");  // a folder
}

// Text outside the blocks is ignored, and the tags inside a block may come in any order. Values
// keep their spaces. Only MODB is changed: "<fis><Qui>" is stored upper-cased.
TEST_F(EducationalSystems, SubjectBlocksKeepTheirValuesAsWritten) {
  const std::string contenido =
      "<NOMSYS>S</NOMSYS> text outside is ignored <ASIG>\r\n"
      "<MODB><fis><Qui></MODB> <NOM> Química </NOM>\r\n"
      "<IMG>q.jpg</IMG><MODG>ENG_Q.lmo</MODG></ASIG>" +
      Bloque("Physics", "ENG_F.lmo", "<FIS>");
  EXPECT_EQ(Cargar(contenido), "");
  const DatosSYSEDU& s = SistemaEducativo();
  ASSERT_EQ(s.N_ASIG, 2);
  EXPECT_EQ(s.ASIG_NOM[1], " Química ");
  EXPECT_EQ(s.ASIG_MODG[1], "ENG_Q.lmo");
  EXPECT_EQ(s.ASIG_IMG[1], "q.jpg");
  EXPECT_EQ(s.ASIG_MODB[1], "<FIS><QUI>");
  EXPECT_EQ(s.ASIG_NOM[2], "Physics");
  EXPECT_TRUE(messages_->shown.empty());
}

// The error names the file and the 1-based number of the failing block, and N_ASIG drops to 0. The
// arrays are not cleared. In the second case the spoilt block is subject 1, so ASIG_NOM[1] still
// holds "Chemistry" from the first case.
TEST_F(EducationalSystems, ASpoiltBlockLeavesTheSystemWithoutSubjects) {
  const std::string bueno = Bloque("Chemistry", "ENG_Q.lmo", "<QUI>");
  const std::pair<std::string, std::string> casos[] = {
      {bueno + "<ASIG><NOM>B</NOM><MODG>m</MODG><IMG>i</IMG></ASIG>",
       "test.sed, subject 2: <MODB> missing, or its closing tag comes first"},
      {"<ASIG></NOM>B<NOM><MODG>m</MODG><IMG>i</IMG><MODB>b</MODB></ASIG>" + bueno,
       "test.sed, subject 1: <NOM> missing, or its closing tag comes first"},
      {bueno + bueno + "<ASIG><nom>B</nom></ASIG>",
       "test.sed, subject 3: <NOM> missing, or its closing tag comes first"}};
  for (const auto& [contenido, fallo] : casos) {
    EXPECT_EQ(Cargar(contenido), fallo);
    EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
    EXPECT_EQ(SistemaEducativo().ASIG_NOM[1], "Chemistry") << "the lists hold what was read";
  }
}

TEST_F(EducationalSystems, BlocksEndAtTheFirstMisplacedOrUnclosedAsig) {
  const std::string bueno = Bloque("Chemistry", "ENG_Q.lmo", "<QUI>");
  // A trailing <ASIG> with no close ends the list without an error, and the complete block before
  // it is kept. Compare the unclosed first block in the next test, which is an error.
  EXPECT_EQ(Cargar(bueno + "<ASIG><NOM>x</NOM>"), "");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 1);
}

// A file that gives no subject at all says which file and why.
TEST_F(EducationalSystems, AFileWithoutSubjectsSaysWhy) {
  const std::string bueno = Bloque("Chemistry", "ENG_Q.lmo", "<QUI>");
  // The message tells apart three cases: no <ASIG> at all, a first block that never closes, and a
  // stray </ASIG> before the first opening tag.
  const std::pair<std::string, std::string> casos[] = {
      {"", "test.sed, it holds no subject (no \"<ASIG>\" block)"},
      {"<NOMSYS>Only a name</NOMSYS>", "test.sed, it holds no subject (no \"<ASIG>\" block)"},
      {"<ASIG><NOM>x</NOM>",
       "test.sed, it holds no subject: \"<ASIG>\" has no closing \"</ASIG>\""},
      {"</ASIG>" + bueno,
       "test.sed, it holds no subject: \"</ASIG>\" comes before the first \"<ASIG>\""},
  };
  for (const auto& [contenido, fallo] : casos) {
    EXPECT_EQ(Cargar(contenido), fallo) << contenido;
    EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
  }
}

TEST_F(EducationalSystems, NamesAreCutAndOverlongFileNamesSpoilTheFile) {
  // Names are cut to 80 characters. A MODG of 256 characters spoils the whole file, while 255 is
  // still accepted.
  const std::string largo(5000, 'n');
  EXPECT_EQ(LeerNombreSYSEDU(dir_.Write("a.sed", "<NOMSYS>" + largo + "</NOMSYS>")),
            std::string(80, 'n'));
  EXPECT_EQ(Cargar("<ASIG><NOM>" + largo +
                   "</NOM><MODG>m</MODG><IMG>i.jpg</IMG><MODB><QUI></MODB></ASIG>"),
            "");
  EXPECT_EQ(SistemaEducativo().ASIG_NOM[1], std::string(80, 'n'));
  EXPECT_EQ(Cargar(Bloque("Chemistry", std::string(256, 'm'), "<QUI>")),
            "test.sed, subject 1: <MODG> is longer than 255 characters");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
  EXPECT_EQ(Cargar(Bloque("Chemistry", std::string(255, 'm'), "<QUI>")), "");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 1);
}

TEST_F(EducationalSystems, MissingSystemFileOrNoSystemGivesNoSubjects) {
  // N_ASIG is set to 5 first to show that an empty file name resets it to 0 without an error,
  // while an unreadable file reports "cannot read".
  SistemaEducativo().N_ASIG = 5;
  SistemaEducativo().SYSEDU_Archivo = "";
  EXPECT_EQ(CargarAsignaturasSYSEDU(), "");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
  SistemaEducativo().SYSEDU_Archivo = "absent.sed";
  EXPECT_EQ(CargarAsignaturasSYSEDU(), "cannot read absent.sed");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
}

TEST_F(EducationalSystems, MoreThan99SubjectsKeepsTheFirst99AndSaysSo) {
  std::string contenido;
  // With 200 blocks the first 99 are kept. The load still returns no error, and one message gives
  // the full count.
  for (int i = 1; i <= 200; ++i) contenido += Bloque("S" + std::to_string(i), "m", "<QUI>");
  EXPECT_EQ(Cargar(contenido), "");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 99);
  EXPECT_EQ(SistemaEducativo().ASIG_NOM[99], "S99");
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text,
            "The educational system test.sed lists 200 subjects; only the first 99 are offered.");
}

TEST_F(EducationalSystems, FileNamesFromSettingsAndSystemFilesStayInTheirFolder) {
  dir_.Write("lang/ENG_Chem.lmo", "[Asig]=C");
  dir_.Write("secret.lmo", "[Asig]=C");
  const auto lang = dir_.path() / "lang";
  // The match is case-insensitive against files that exist. A name with no match is returned as
  // written in the folder. Any separator, "." or "..", or an empty name gives no path.
  EXPECT_EQ(ArchivoDeCarpeta(lang, "ENG_Chem.lmo"), lang / "ENG_Chem.lmo");
  EXPECT_EQ(ArchivoDeCarpeta(lang, "eng_CHEM.LMO"), lang / "ENG_Chem.lmo");
  EXPECT_EQ(ArchivoDeCarpeta(lang, "absent.lmo"), lang / "absent.lmo");
  for (const char* malo : {"../secret.lmo", "..\\secret.lmo", "..", ".", "", "sub/x.lmo"})
    EXPECT_FALSE(ArchivoDeCarpeta(lang, malo)) << malo;
}

// Only regular files ending in .sed are listed, so the .bak file and the folder are left out and
// the count is 3. Named systems come first, sorted by file name, and nameless ones follow. Slots
// past the count are cleared, so the stale entry in [4] becomes "".
TEST_F(EducationalSystems, ListsNamedSystemsFirstByFileName) {
  dir_.Write("b.sed", "<NOMSYS>Beta</NOMSYS>");
  dir_.Write("A.SED", "<NOMSYS>Alpha</NOMSYS>");
  dir_.Write("nameless.sed", "no name");
  dir_.Write("c.sed.bak", "<NOMSYS>Backup</NOMSYS>");
  dir_.Write("folder.sed/x", "");
  SistemaEducativo().SYSEDU_Nombres[4] = "stale";
  EXPECT_EQ(ListarSistemasEducativos(), 3);
  const DatosSYSEDU& s = SistemaEducativo();
  EXPECT_EQ(s.SYSEDU_Archivos[1], "A.SED");
  EXPECT_EQ(s.SYSEDU_Nombres[1], "Alpha");
  EXPECT_EQ(s.SYSEDU_Archivos[2], "b.sed");
  EXPECT_EQ(s.SYSEDU_Archivos[3], "nameless.sed");
  EXPECT_EQ(s.SYSEDU_Nombres[3], "");
  EXPECT_EQ(s.SYSEDU_Nombres[4], "");
}

TEST_F(EducationalSystems, ListsAtMost99Systems) {
  // Of the 120 files s1000 to s1119, the first 99 in name order are kept, so the last one kept is
  // s1098.
  for (int i = 0; i < 120; ++i)
    dir_.Write("s" + std::to_string(1000 + i) + ".sed", "<NOMSYS>N</NOMSYS>");
  EXPECT_EQ(ListarSistemasEducativos(), 99);
  EXPECT_EQ(SistemaEducativo().SYSEDU_Archivos[99], "s1098.sed");
}

// ---- Subject texts ----------------------------------------------------------

TEST_F(EducationalSystems, SubjectTextsAreLoadedPerSubjectAndLookedUpWithoutCase) {
  // Comment lines are skipped, and keys and values are trimmed. Lookups ignore case, the first of
  // two duplicate keys wins, and an empty value still counts as found. A key missing from that
  // subject, or a subject outside 1..N_ASIG, gives "" and clears TextosOK.
  dir_.Write("lang/ENG_A.lmo", CrLf({"; comment", " [ Asig ]=  Chemistry A ", "[T_X]=one",
                                     "[t_x]=second is ignored", "[Empty]="}));
  dir_.Write("lang/ENG_B.lmo", CrLf({"[Asig]=Chemistry B"}));
  Cargar(Bloque("A", "ENG_A.lmo", "<QUI>") + Bloque("B", "ENG_B.lmo", "<QUI>"));
  LoadIdiomaAsig();
  EXPECT_TRUE(TextosAsignaturas().TextosAsigCargados);
  EXPECT_EQ(GetL_Asig("asig", 1), "Chemistry A");
  EXPECT_EQ(GetL_Asig(" T_X ", 1), "one");
  EXPECT_EQ(GetL_Asig("ASIG", 2), "Chemistry B");
  EXPECT_TRUE(Generador().TextosOK);
  EXPECT_EQ(GetL_Asig("Empty", 1), "");
  EXPECT_TRUE(Generador().TextosOK) << "a key with an empty text is found";
  EXPECT_EQ(GetL_Asig("T_X", 2), "");
  EXPECT_FALSE(Generador().TextosOK) << "each subject has only its own keys";
  for (int fuera : {0, 3, -1}) {
    Generador().TextosOK = true;
    EXPECT_EQ(GetL_Asig("Asig", fuera), "");
    EXPECT_FALSE(Generador().TextosOK);
  }
}

TEST_F(EducationalSystems, ABadSubjectFileStopsTheLoadThere) {
  dir_.Write("lang/ENG_A.lmo", CrLf({"[Asig]=A"}));
  dir_.Write("lang/ENG_C.lmo", CrLf({"[Asig]=C"}));
  // Each case spoils the middle subject's file: a key line without "]=", no key lines, an empty
  // file, a path outside lang, or a missing file. In every case the loaded flag stays false, and
  // even subject 1, read before the failure, gives "".
  const std::pair<std::string, std::string> malos[] = {
      {"ENG_B.lmo", "[Asig]=B\r\n[No separator] x"},  // key line without "]="
      {"ENG_B.lmo", "no key lines at all"},
      {"ENG_B.lmo", ""},
      {"../ENG_B.lmo", "[Asig]=B"},  // outside the lang folder
      {"ENG_Absent.lmo", ""}};
  for (const auto& [archivo, contenido] : malos) {
    TextosAsignaturas() = TablasTextosAsig{};
    // The absent case writes nothing, so lang/ENG_B.lmo left from an earlier case is still on disk
    // but is not named.
    if (archivo != "ENG_Absent.lmo") dir_.Write("lang/ENG_B.lmo", contenido);
    Cargar(Bloque("A", "ENG_A.lmo", "<QUI>") + Bloque("B", archivo, "<QUI>") +
           Bloque("C", "ENG_C.lmo", "<QUI>"));
    LoadIdiomaAsig();
    EXPECT_FALSE(TextosAsignaturas().TextosAsigCargados) << archivo << ": " << contenido;
    EXPECT_EQ(GetL_Asig("Asig", 1), "");  // never completely loaded
  }
  // After one complete load, an incomplete one keeps the flag: the subjects
  // it reached have their texts, the others none.
  dir_.Write("lang/ENG_B.lmo", "[Asig]=B");
  Cargar(Bloque("A", "ENG_A.lmo", "<QUI>") + Bloque("B", "ENG_B.lmo", "<QUI>"));
  LoadIdiomaAsig();
  // The earlier complete load left the flag set. The load stops at subject 2, so subject 3's file
  // is never read even though it exists.
  Cargar(Bloque("A", "ENG_A.lmo", "<QUI>") + Bloque("B", "ENG_Absent.lmo", "<QUI>") +
         Bloque("C", "ENG_C.lmo", "<QUI>"));
  LoadIdiomaAsig();
  EXPECT_EQ(GetL_Asig("Asig", 1), "A");
  EXPECT_EQ(GetL_Asig("Asig", 2), "");
  EXPECT_EQ(GetL_Asig("Asig", 3), "");
}

// Choosing a system loads its name, subjects and texts, and sets N_BUILT_CODE to 0. Choosing ""
// clears all three.
TEST_F(EducationalSystems, ChoosingASystemLoadsItAndInvalidatesTheCatalogue) {
  dir_.Write("chem.sed", "<NOMSYS>Chemistry schools</NOMSYS>" + Bloque("A", "ENG_A.lmo", "<QUI>"));
  dir_.Write("lang/ENG_A.lmo", "[Asig]=Chemistry A");
  Catalogo().N_BUILT_CODE = 12;
  EXPECT_EQ(ElegirSistemaEducativo("chem.sed"), "");
  EXPECT_EQ(SistemaEducativo().SYSEDU_Nombre, "Chemistry schools");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 1);
  EXPECT_EQ(GetL_Asig("Asig", 1), "Chemistry A");
  EXPECT_EQ(Catalogo().N_BUILT_CODE, 0);
  EXPECT_EQ(ElegirSistemaEducativo(""), "");
  EXPECT_EQ(SistemaEducativo().SYSEDU_Nombre, "");
  EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
  EXPECT_EQ(GetL_Asig("Asig", 1), "");
}

// ---- Noise --------------------------------------------------------------------

// Mutates a text: stretches cut out, bits of the readers' own vocabulary and
// random bytes put in, stretches repeated.
class Mutador {
 public:
  explicit Mutador(std::vector<std::string> piezas) : piezas_(std::move(piezas)) {}
  // Each step picks a position from 0 to size and makes one of four edits. It may erase up to 11
  // characters, insert a vocabulary piece, insert a random byte, or repeat up to 79 characters
  // that start at the position. At the end of the string, substr gives "", so the repeat adds
  // nothing.
  std::string Mutar(std::string s, int veces) {
    for (int i = 0; i < veces; ++i) {
      const size_t pos = s.empty() ? 0 : azar_() % (s.size() + 1);
      switch (azar_() % 4) {
        case 0:
          s.erase(pos, azar_() % 12);
          break;
        case 1:
          s.insert(pos, piezas_[azar_() % piezas_.size()]);
          break;
        case 2:
          s.insert(pos, 1, static_cast<char>(azar_() % 256));
          break;
        default:
          s.insert(pos, s.substr(pos, azar_() % 80));
          break;
      }
    }
    return s;
  }
  // Returns 0 to hasta-1; hasta must not be 0.
  unsigned Numero(unsigned hasta) { return azar_() % hasta; }

 private:
  std::vector<std::string> piezas_;
  // The fixed seed makes every run mutate alike, so a failure can be reproduced.
  std::mt19937 azar_{20240611};
};

// Also true for "", so callers check the length first.
bool SoloCifras(const std::string& s) {
  return s.find_first_not_of("0123456789") == std::string::npos;
}

// Damaged system files and subject texts never crash the readers, the
// loader or the label working-out, never give more than 99 subjects, and
// give 3-digit numbers or none.
TEST_F(EducationalSystems, DamagedFilesNeverCrashTheReaders) {
  // The vocabulary includes a NUL byte to test strings that hold zeros.
  Mutador sed({"<ASIG>", "</ASIG>", "<NOM>", "</NOM>", "<MODG>", "</MODG>", "<IMG>", "</IMG>",
               "<MODB>", "</MODB>", "<QUI>", "ENG_R.lmo", "<NOMSYS>", "</NOMSYS>", "\r\n",
               std::string(1, '\0')});
  Mutador texto({"[",  "]=",   "]",  "Asig", "S_CEP_1", "D_CEP_1", "T_Cinetica", "L",
                 "<#", "#>",   "<%", "%>",   "<@",      "@>",      "<$",         "$>",
                 "12", "1234", "-3", "1.5",  " ",       "\r\n",    "\r"});
  const std::string textosSanos =
      CrLf({"[Asig]=Chemistry", "[L]=Label topic", "[T_Cinetica]=<#8#>Kinetics",
            "[S_CEP_1]=<#12#><@L@><$7$>Title", "[D_CEP_1]=Description"});
  // Sets the topic context that EtiquetasTema reads when it works out labels.
  Generador().NumTema = "800";
  Generador().NumSubtema = "020";
  Generador().ClaveTema = "T_Cinetica";
  Generador().NombreTema = "Kinetics";
  Generador().TituloSubtema = "Rates";
  int conAsignaturas = 0, conTitulo = 0;
  // Each round writes 0 to 129 blocks, so some rounds pass the 99 limit. It applies 0 to 5 edits
  // to the system file and 0 to 3 to the subject texts.
  for (int ronda = 0; ronda < 400; ++ronda) {
    std::string sano = "<NOMSYS>N</NOMSYS>";
    const unsigned bloques = sed.Numero(130);
    for (unsigned b = 0; b < bloques; ++b) sano += Bloque("S", "ENG_R.lmo", "<QUI>");
    dir_.Write("lang/ENG_R.lmo", texto.Mutar(textosSanos, static_cast<int>(texto.Numero(4))));
    const std::string contenido = sed.Mutar(sano, static_cast<int>(sed.Numero(6)));
    Cargar(contenido);
    const DatosSYSEDU& s = SistemaEducativo();
    ASSERT_LE(s.N_ASIG, 99);
    const LecturaSED lectura = LeerBloquesSED(contenido);
    // The loader must agree with the block reader: the block count when the read has no error, and
    // 0 when it has one.
    EXPECT_EQ(s.N_ASIG, lectura.Error.empty() ? static_cast<int>(lectura.Bloques.size()) : 0);
    conAsignaturas += s.N_ASIG > 0;
    LoadIdiomaAsig();
    // Runs j from 0 to N_ASIG+1 so that the out-of-range subjects on both sides are tried.
    for (int j = 0; j <= s.N_ASIG + 1; ++j) {
      const EtiquetasTipo e = EtiquetasTema(j, 1, "ANEU_QUIM_CEP:");
      conTitulo += !e.Titulo.empty();
      for (const std::string& n : {e.NumTema, e.NumSubtema})
        EXPECT_TRUE(n.empty() || (n.size() == 3u && SoloCifras(n))) << n;
    }
  }
  // The damage left enough intact to reach the label working-out.
  EXPECT_GT(conAsignaturas, 40);
  EXPECT_GT(conTitulo, 40);
  std::string ruido(5000, '\0');
  for (char& c : ruido) c = static_cast<char>(sed.Numero(256));
  // rfind at position 0 checks that the message starts with the no-subject text. The rest of that
  // message depends on which case the noise hit.
  EXPECT_EQ(Cargar(ruido).rfind("test.sed, it holds no subject", 0), 0u);
  EXPECT_EQ(SistemaEducativo().N_ASIG, 0);
}

}  // namespace
