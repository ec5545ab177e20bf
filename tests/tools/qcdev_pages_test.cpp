// qcdev pages on a collection of three problems, each too tall to share a
// page: three page pictures and a three-page PDF. And one layout for every
// zoom and the printer: collections paginate alike at every zoom, print
// without a page overflowing, and the PDF holds every line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "core/collection/collection_format.h"
#include "core/collection/picture_folders.h"
#include "core/program_state.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "tests/support/small_disk.h"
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

// A collection whose every statement and answer line carries a token of its
// own ("Q12L3": problem 12, line 3; "A12L1" in the answers), so that the
// PDF's text shows which lines were printed.
struct TokenCollection {
  std::string bytes;
  std::vector<std::vector<std::string>> statement_tokens, answer_tokens;  // per problem
};

TokenCollection MakeCollection(int count, int32_t pos_sol,
                               const std::function<int(int)>& lines_of_problem) {
  TCabecera c;
  c.Titulo = "Equilibrium and solutions";
  c.PosNumPag = 11;
  c.PosSol = pos_sol;
  c.NProb = count;
  TokenCollection out;
  std::vector<TProblema> problems(static_cast<size_t>(count));
  for (int i = 1; i <= count; ++i) {
    TProblema& p = problems[static_cast<size_t>(i - 1)];
    p.Modulo = "ANEU_QUIM_DIS";
    p.NumTipo = 1;
    std::vector<std::string> qs, as;
    for (int l = 1; l <= lines_of_problem(i); ++l) {
      const std::string token = "Q" + std::to_string(i) + "L" + std::to_string(l);
      qs.push_back(token);
      std::string line;
      switch ((i + l) % 4) {
        case 0:  // a larger size in the middle of the line
          line = token + " with &FS=17:larger text&FS=12: after it";
          break;
        case 1:  // a fraction whose numerator is set larger
          line = token + " gives #COC(&FS=16:n#N)(V#COC) = 0&.25 mol/L for H_2SO_4";
          break;
        case 2:  // a line ending in a larger size
          line = token + " K_c = 1&.8&E-5 at 298 K and &FS=15:";
          break;
        default:
          line = token + " a plain line of text about the reaction &FS=12:";
          break;
      }
      p.Enunciado += (l > 1 ? "&LF" : "") + line;
    }
    const std::string answer = "A" + std::to_string(i) + "L1";
    as.push_back(answer);
    p.Solucion = answer + " c = #COC(0&.25 mol#N)(1&.00 L#COC) = 0&.25 mol/L";
    out.statement_tokens.push_back(qs);
    out.answer_tokens.push_back(as);
  }
  out.bytes =
      EscribirBytesColeccion(c, problems, [](const std::string&) { return ImagenBuscada{}; }).Bytes;
  return out;
}

// What qcdev pages writes on its standard output, or "failed: " and its
// error output.
std::string RunPagesCommand(const std::string& arguments, const std::filesystem::path& log) {
  const auto errors = log.string() + ".err";
  const std::string command = "\"" + (testing_support::ProgramFolder() / "qcdev").string() +
                              "\" pages " + arguments + " > \"" + log.string() + "\" 2> \"" +
                              errors + "\"";
  const int status = std::system(command.c_str());
  if (status != 0) return "failed: " + files::ReadWholeFile(errors).value_or("");
  return files::ReadWholeFile(log).value_or("");
}

// The text of each page of the PDF, as poppler's pdftotext reads it.
std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf,
                                      const std::filesystem::path& work) {
  const auto text = work / "pdf.txt";
  const std::string command =
      "pdftotext -layout \"" + pdf.string() + "\" \"" + text.string() + "\" 2>&1";
  if (std::system(command.c_str()) != 0) return {};
  std::vector<std::string> pages;
  std::stringstream in(files::ReadWholeFile(text).value_or(""));
  for (std::string page; std::getline(in, page, '\f');) pages.push_back(page);
  if (!pages.empty() && pages.back().find_first_not_of(" \n") == std::string::npos)
    pages.pop_back();
  return pages;
}

// The tokens in a text, in reading order.
std::vector<std::string> Tokens(const std::string& text) {
  std::vector<std::string> out;
  static const std::regex token("[QA][0-9]+L[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
       it != std::sregex_iterator(); ++it) {
    out.push_back(it->str());
  }
  return out;
}

struct LayoutCase {
  const char* name;
  int count;
  int32_t pos_sol;
  std::function<int(int)> lines;
};

TEST(QcdevPages, EveryZoomAndThePrinterGiveTheSamePagesAndPrintEveryLine) {
  const LayoutCase cases[] = {
      {"short", 5, 2, [](int) { return 2; }},
      {"five hundred", 500, 2, [](int i) { return 1 + i % 4; }},
      // Problems of 120 lines go on over several pages; answers on pages of their own.
      {"tall", 6, 3, [](int i) { return i % 2 == 0 ? 120 : 3; }},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder dir;
    const TokenCollection col = MakeCollection(c.count, c.pos_sol, c.lines);
    const auto file = dir.Write("c.COL", col.bytes);
    std::string reference;
    for (const char* zoom : {"1", "0.5", "0.75", "1.5", "2", "4"}) {
      const auto out = dir.path() / (std::string("z") + zoom);
      const std::string pages = RunPagesCommand(
          "\"" + file.string() + "\" \"" + out.string() + "\" --pdf-only --zoom " + zoom,
          dir.path() / "log.txt");
      if (reference.empty()) reference = pages;
      // The same page count and the same first problem on every page, and
      // no page overflowed when printed.
      EXPECT_EQ(pages, reference) << "zoom " << zoom;
    }
    ASSERT_EQ(reference.rfind("failed", 0), std::string::npos) << reference;
    const int count = std::stoi(reference);
    const auto pdf = dir.path() / "z1" / "pages.pdf";
    EXPECT_EQ(PdfPages(pdf, dir.path()), count);
    const std::vector<std::string> texts = PdfPageTexts(pdf, dir.path());
    ASSERT_EQ(static_cast<int>(texts.size()), count);
    // Every line of every statement and answer is printed, once.
    std::multiset<std::string> printed;
    for (const std::string& t : texts) {
      for (const std::string& token : Tokens(t)) printed.insert(token);
    }
    for (int i = 0; i < c.count; ++i) {
      for (const auto* list : {&col.statement_tokens[i], &col.answer_tokens[i]}) {
        for (const std::string& token : *list) EXPECT_EQ(printed.count(token), 1u) << token;
      }
    }
    // The printed page begins with the problem the pagination put first.
    std::istringstream listing(reference);
    std::string line;
    std::getline(listing, line);  // "N pages"
    for (int p = 1; std::getline(listing, line); ++p) {
      const int first = std::stoi(line.substr(line.find(':') + 1));
      const std::vector<std::string> tokens = Tokens(texts[static_cast<size_t>(p - 1)]);
      ASSERT_FALSE(tokens.empty()) << "page " << p;
      const std::string expected = (first > 0 ? "Q" : "A") + std::to_string(std::abs(first)) + "L";
      EXPECT_TRUE(tokens.front().starts_with(expected)) << "page " << p << ": " << tokens.front();
    }
  }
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

// The files of a folder: their sizes and a digest of their bytes.
std::map<std::string, std::pair<size_t, size_t>> FilesIn(const std::filesystem::path& folder) {
  std::map<std::string, std::pair<size_t, size_t>> out;
  for (const auto& f : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = files::ReadWholeFile(f.path()).value_or("?");
    out[f.path().filename().string()] = {bytes.size(), std::hash<std::string>{}(bytes)};
  }
  return out;
}

// Page pictures go the way the PDF file goes, and with --pdf both are one
// output: onto a full disk none is written, what did not fit is named, and
// the pages (and PDF file) of an earlier run stay as they were, with
// nothing beside them. With --pdf the disk keeps room for the pictures and
// not for the PDF file as well.
TEST(QcdevPages, PagesAreWrittenWholeOrNotAtAll) {
  if (testing_support::RanAgainAsNamespaceRoot()) return;
  const struct {
    const char* what;
    std::string options, zoom;
    size_t files;
    std::string failure;
  } cases[] = {
      {"pictures", "", " --zoom 2", 3, "cannot write page-00"},
      {"pictures and PDF", " --pdf", " --zoom 0.25", 4, "cannot write pages.pdf: "},
      {"PDF only", " --pdf-only", "", 1, "cannot write pages.pdf: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempFolder dir;
    const testing_support::SmallDisk disk(dir.path() / "disk", 4096);
    if (!disk.ok()) GTEST_SKIP() << "no small disk here: " << disk.reason();
    const auto collection = dir.Write("Three.COL", ThreePageCollection());
    const auto out = disk.path() / "out";
    const auto log = dir.path() / "log.txt";
    const std::string pages =
        "\"" + collection.string() + "\" \"" + out.string() + "\"" + c.options;
    ASSERT_EQ(RunPagesCommand(pages + " --zoom 0.5", log).substr(0, 7), "3 pages");
    const auto earlier = FilesIn(out);
    ASSERT_EQ(earlier.size(), c.files);
    // The room the next run's pictures take, a page of memory each, and
    // one more; without the PDF file, not enough for them.
    std::uintmax_t room = 16 * 1024;
    if (c.options == " --pdf-only") {
      room = 4096;
      ASSERT_GT(earlier.at("pages.pdf").first, 4096u);
    } else if (!c.options.empty()) {
      const auto sizes = dir.path() / "sizes";
      ASSERT_EQ(RunPagesCommand("\"" + collection.string() + "\" \"" + sizes.string() + "\"" +
                                    c.zoom,
                                log)
                    .substr(0, 7),
                "3 pages");
      room = 4096;
      for (const auto& [name, file] : FilesIn(sizes)) room += (file.first + 4095) / 4096 * 4096;
      ASSERT_GT(earlier.at("pages.pdf").first, 4096u);
    }

    disk.Fill(room);
    const std::string failed = RunPagesCommand(pages + c.zoom, log);
    EXPECT_EQ(failed.rfind("failed: ", 0), 0u) << failed;
    EXPECT_NE(failed.find(c.failure), std::string::npos) << failed;
    EXPECT_NE(failed.find(std::strerror(ENOSPC)), std::string::npos) << failed;
    EXPECT_NE(failed.find("are kept as they were"), std::string::npos) << failed;
    // No page is listed as written.
    EXPECT_EQ(files::ReadWholeFile(log), "");
    EXPECT_EQ(FilesIn(out), earlier);

    // With room again the new pages take their places.
    for (const auto& f : std::filesystem::directory_iterator(disk.path()))
      if (f.path() != out) std::filesystem::remove_all(f.path());
    ASSERT_EQ(RunPagesCommand(pages + c.zoom, log).substr(0, 7), "3 pages");
    const auto now = FilesIn(out);
    ASSERT_EQ(now.size(), c.files);
    for (const auto& [name, bytes] : now) {
      if (name != "pages.pdf") {
        EXPECT_NE(bytes, earlier.at(name)) << name;
      }
    }
  }
}

// A run killed while it wrote left its folder aside (hidden, as large as
// the pages): the next run removes it. A run still going keeps its own, and
// so does one that has only just made it.
TEST(QcdevPages, ARunRemovesWhatAKilledRunLeftAside) {
  testing_support::TempFolder dir;
  const auto collection = dir.Write("Three.COL", ThreePageCollection());
  const auto out = dir.path() / "out";
  const auto killed = dir.Write("out/.pages-k1lL3d/page-001.png", "half a page");
  const auto fresh = dir.Write("out/.pages-fr35h1/page-001.png", "just begun");
  const auto running = dir.Write("out/.pages-RuNn1g/page-001.png", "being written");
  const auto minute_ago = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const auto& f : {killed, running})
    std::filesystem::last_write_time(f.parent_path(), minute_ago);
  // A run still going holds its folder locked.
  const int held = open(running.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);

  ASSERT_EQ(RunPagesCommand("\"" + collection.string() + "\" \"" + out.string() + "\"",
                            dir.path() / "log.txt")
                .substr(0, 7),
            "3 pages");
  close(held);
  EXPECT_FALSE(std::filesystem::exists(killed.parent_path()));
  EXPECT_TRUE(std::filesystem::exists(fresh));
  EXPECT_TRUE(std::filesystem::exists(running));
  EXPECT_TRUE(std::filesystem::exists(out / "page-003.png"));
}

// A run that has no temporary folder of its own works in the program's,
// whose picture cache every running copy shares: it holds its share there
// while it draws, so that a window that closes meanwhile (and empties the
// cache when it holds the only share) leaves the run's pictures alone.
TEST(QcdevPages, ARunInTheProgramsFolderHoldsItsShareOfThePictures) {
  testing_support::TempFolder dir;
  TCabecera c;
  c.Titulo = "Cells";
  c.NProb = 1;
  std::vector<TProblema> problems(1);
  problems[0].Modulo = "ANEU_QUIM_ETQ";
  problems[0].NumTipo = 1;
  problems[0].Enunciado = "The cell: #IMG('only_here.gif'DXmm=40:DYmm=40:#IMG)&LF";
  const std::string gif(
      "GIF89a\x01\x00\x01\x00\x80\x00\x00\x20\x40\xA0\xFF\xFF\xFF"
      "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3B",
      35);
  const auto collection =
      dir.Write("Cell.COL", EscribirBytesColeccion(c, problems, [&](const std::string&) {
                              ImagenBuscada found;
                              found.Bytes = gif;
                              return found;
                            }).Bytes);
  const auto run = dir.path() / "run";
  std::filesystem::create_directories(run);
  std::filesystem::permissions(run, std::filesystem::perms::owner_all);
  const std::string qcdev = (testing_support::ProgramFolder() / "qcdev").string();
  const auto pages = [&](const std::string& environment, const std::string& out) {
    const std::string command = environment + " \"" + qcdev + "\" pages \"" + collection.string() +
                                "\" \"" + (dir.path() / out).string() + "\" > \"" +
                                (dir.path() / (out + ".log")).string() + "\" 2>&1";
    return std::system(command.c_str());
  };
  ASSERT_EQ(pages("", "alone"), 0);

  // A window of the program, closing again and again while the run goes.
  const EstadoPrograma saved = Programa();
  Programa().CarpetaTemp = run / "quillomar";
  std::atomic<bool> done = false;
  int status = -1;
  std::thread other([&] {
    status = pages("TMPDIR=\"" + (dir.path() / "none").string() + "\" XDG_RUNTIME_DIR=\"" +
                       run.string() + "\"",
                   "shared");
    done = true;
  });
  int emptied = 0, refused = 0;
  while (!done) {
    if (files::FolderExists(Programa().CarpetaTemp)) {
      DejarCacheImagenes(UsarCacheImagenes()) ? ++emptied : ++refused;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  other.join();
  Programa() = saved;
  ASSERT_EQ(status, 0) << files::ReadWholeFile(dir.path() / "shared.log").value_or("");
  EXPECT_GT(refused, 0) << emptied << " times emptied, never refused";
  // The page drew the picture, as a run alone draws it.
  const auto page = files::ReadWholeFile(dir.path() / "shared/page-001.png");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page == files::ReadWholeFile(dir.path() / "alone/page-001.png"));
}

}  // namespace
