// qcdev pages on a collection of three problems, each too tall to share a
// page: three page pictures and a three-page PDF.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "core/collection_format.h"
#include "core/program_state.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "tests/support/test_support.h"

namespace {

std::string ThreePageCollection() {
  TCabecera c;
  c.Titulo = "Stoichiometry";
  c.PosNumPag = 11;
  c.PosSol = 0;
  c.NProb = 3;
  std::vector<TProblema> problems(3);
  for (int i = 0; i < 3; ++i) {
    problems[i].Modulo = "ANEU_QUIM_ETQ";
    problems[i].NumTipo = 1;
    problems[i].Enunciado = "Balance the equations and name every compound:";
    for (int line = 1; line <= 30; ++line) {
      problems[i].Enunciado += "&LF" + std::to_string(line) + ") Fe_2O_3 + CO &rarr Fe + CO_2";
    }
  }
  return EscribirBytesColeccion(c, problems, [](const std::string&) { return ImagenBuscada{}; })
      .Bytes;
}

// The page count pdfinfo (poppler) reads from the file: a real PDF reader,
// not our own writer, has to understand it.
int PdfPages(const std::filesystem::path& pdf, const std::filesystem::path& work) {
  const auto info = work / "pdfinfo.txt";
  const std::string command = "pdfinfo \"" + pdf.string() + "\" > \"" + info.string() + "\" 2>&1";
  if (std::system(command.c_str()) != 0) return -1;
  const std::string text = files::ReadWholeFile(info).value_or("");
  std::smatch m;
  if (!std::regex_search(text, m, std::regex("Pages:\\s+(\\d+)"))) return -1;
  return std::stoi(m[1]);
}

TEST(QcdevPages, ThreePagesAsPicturesAndAsPdf) {
  testing_support::TempFolder dir;
  const auto collection = dir.Write("Three.COL", ThreePageCollection());
  const auto out = dir.path() / "out";
  const std::string command = "\"" + (testing_support::ProgramFolder() / "qcdev").string() +
                              "\" pages \"" + collection.string() + "\" \"" + out.string() +
                              "\" --pdf > \"" + (dir.path() / "log.txt").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << *files::ReadWholeFile(dir.path() / "log.txt");
  for (const char* png : {"page-001.png", "page-002.png", "page-003.png"}) {
    EXPECT_TRUE(files::FileExists(out / png)) << png;
  }
  EXPECT_FALSE(files::FileExists(out / "page-004.png"));
  EXPECT_EQ(PdfPages(out / "pages.pdf", dir.path()), 3);
}

// qcdev opens collections as the program does, but keeps out of the user's
// settings: the recent files stay as they were and nothing is added.
TEST(QcdevPages, LeavesTheUsersSettingsAlone) {
  testing_support::TempFolder dir;
  const auto collection = dir.Write("Three.COL", ThreePageCollection());
  const auto config = dir.path() / "config";
  FileSettingsStore user(config);
  user.Save(kTituloApp, "Reciente", "Archivo1", "/home/teacher/Gases.col");
  const std::string before = files::ReadWholeFile(user.FileOf(kTituloApp)).value_or("");
  const std::string command = "XDG_CONFIG_HOME=\"" + config.string() + "\" \"" +
                              (testing_support::ProgramFolder() / "qcdev").string() +
                              "\" pages \"" + collection.string() + "\" \"" +
                              (dir.path() / "out").string() + "\" > \"" +
                              (dir.path() / "log.txt").string() + "\" 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << *files::ReadWholeFile(dir.path() / "log.txt");
  EXPECT_EQ(files::ReadWholeFile(user.FileOf(kTituloApp)), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(config),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
