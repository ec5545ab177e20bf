#include "core/program/collection_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "core/collection/collection_window.h"
#include "core/collection/picture_folders.h"
#include "core/program/problem_regen.h"
#include "core/program_state.h"
#include "core/texts/common_texts.h"
#include "engine/engine_state.h"
#include "engine/picture_files.h"
#include "engine/surface.h"
#include "engine/symbols.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "tests/core/collection/collection_test_data.h"
#include "tests/core/collection/recording_window.h"
#include "tests/support/small_disk.h"
#include "tests/support/recording_loader.h"
#include "tests/support/test_support.h"

namespace {

using collection_test::CabeceraEjemplo;
using collection_test::ProblemaEjemplo;
using testing_support::RecordMessages;
using testing_support::TempFolder;

const std::string kGif = collection_test::Gif();

// The folder of the picture cache that keeps pictures of these bytes
// apart from another picture of the same name.
std::string CarpetaDeBytes(const std::string& bytes) {
  char name[40];
  std::snprintf(name, sizeof name, "c%016llx",
                static_cast<unsigned long long>(files::Huella(bytes)));
  return name;
}

// Damage lines ("Byte 1288: ...") in the order of the bytes they name.
std::vector<std::string> EnOrdenDelArchivo(std::vector<std::string> lineas) {
  auto byte = [](const std::string& l) { return std::stol(l.substr(l.find(' ') + 1)); };
  std::stable_sort(lineas.begin(), lineas.end(),
                   [&](const std::string& a, const std::string& b) { return byte(a) < byte(b); });
  return lineas;
}

class CollectionFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_program_ = Programa();
    Programa().CarpetaPrograma = dir_.path() / "program";
    Programa().CarpetaTemp = dir_.path() / "temp";
    Programa().TituloApp = kTituloApp;
    files::CreateFolder(Programa().CarpetaTemp);
    HTFC_IniciarSimbolos();
    PaginaHTFC() = HTFC_Pagina{};
    Comunes().TxtInvalidFile = "Invalid file";
    Comunes().TxtInvalidFile_NotCollection = "Not a collection";
    Comunes().TxtInvalidFile_Damaged = "Damaged collection";
    Comunes().TxtInvalidFile_Unreadable = "Cannot read";
    Comunes().TxtInvalidFile_Name = "Only .COL";
    Comunes().TxtDetails = "Details:";
    Comunes().TxtPicturesNotStored = "Opened without these pictures:";
    Comunes().TxtDamagedOpened = "Damaged, opened in part:";
    Comunes().TxtFileNotFound = "Not found";
    Comunes().TxtCantSaveImage = "Picture missing";
    Comunes().TxtSavedWithoutPictures = "Saved without:";
    Comunes().TxtCantSaveFile = "Cannot save";
    Comunes().TxtErrorWriteProtectFile = "Write-protected";
    Comunes().TxtSelectOtherFileName = "Choose another name";
    Comunes().TxtPag = "Pag";
    Coleccion() = EstadoColeccion{};
    InstalarVentana(&window_);
  }
  void TearDown() override {
    InstalarVentana(nullptr);
    Programa() = saved_program_;
    Coleccion() = EstadoColeccion{};
  }

  // Puts a collection of `n` problems in place as the open one.
  void Open(int n, const std::string& enunciado = "Find p.&LF") {
    EstadoColeccion& col = Coleccion();
    col.Cabecera = CabeceraEjemplo();
    col.Cabecera.NProb = n;
    for (int i = 0; i < n; ++i) col.Problemas[i] = ProblemaEjemplo(enunciado + std::to_string(i));
    col.HayCambios = true;
  }

  std::filesystem::path Saved(const std::string& name, int n, const std::string& enunciado) {
    Open(n, enunciado);
    Coleccion().ArchivoColeccion = dir_.path() / name;
    EXPECT_TRUE(GuardarColeccion());
    return dir_.path() / name;
  }

  TempFolder dir_;
  EstadoPrograma saved_program_;
  RecordingWindow window_;
  RecordMessages messages_;
};

TEST_F(CollectionFiles, SavedCollectionOpensWithItsPictures) {
  dir_.Write("program/img/cell.gif", kGif);
  const auto file = Saved("Gases.COL", 3, "See #IMG('cell.gif'DXmm=10:DYmm=10:#IMG)");
  EXPECT_FALSE(Coleccion().HayCambios);
  const EstadoColeccion written = Coleccion();
  // On another computer the picture is not in the program's folder.
  std::filesystem::remove(dir_.path() / "program/img/cell.gif");
  Coleccion() = EstadoColeccion{};
  window_.log.clear();

  ASSERT_TRUE(AbrirColeccion(file));

  const EstadoColeccion& col = Coleccion();
  EXPECT_EQ(col.Cabecera, written.Cabecera);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(col.Problemas[i], written.Problemas[i]);
  EXPECT_EQ(col.CodigosColeccion, std::vector<std::string>{"ANEU_QUIM_DIS"});
  EXPECT_EQ(col.ArchivoColeccion, file);
  EXPECT_FALSE(col.HayCambios);
  EXPECT_GE(col.NumBloques, 3);
  EXPECT_EQ(files::ReadWholeFile(dir_.path() / "temp/tbtemp/cell.gif"), kGif);
  EXPECT_EQ(window_.log.front(), "commands off");
  EXPECT_TRUE(window_.Did("caption Tembrolux - Quillomar - Chemistry  -  Gases.COL"));
  EXPECT_TRUE(window_.Did("HayColeccion"));
  EXPECT_EQ(window_.log.back(), "buttons");
  EXPECT_TRUE(window_.Did("SetUNDO ''"));
  EXPECT_EQ(window_.recent[0], file);
  EXPECT_EQ(window_.label, "Pag 1/1");
  EXPECT_TRUE(messages_->shown.empty());
}

// A process that saves into `temporal` as a save does (the file locked,
// half written) and then waits, killed or alive; its pid.
pid_t Saver(const std::filesystem::path& temporal) {
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0 || flock(fd, LOCK_EX) != 0 || write(fd, "half", 4) != 4) _exit(1);
    for (;;) pause();
  }
  // Until the file is there, locked.
  for (int i = 0; i < 500 && !std::filesystem::exists(temporal); ++i) usleep(2000);
  for (int i = 0; i < 500; ++i) {
    const int fd = open(temporal.c_str(), O_RDONLY);
    const bool locked = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (fd >= 0) close(fd);
    if (locked) break;
    usleep(2000);
  }
  return pid;
}

// A save killed with kill -9 leaves its hidden temporary file beside the
// collection: opening the collection removes it. A save still running in
// another instance, and one that began a moment ago, keep theirs.
TEST_F(CollectionFiles, OpeningRemovesWhatAKilledSaveLeftAndNoSaveInProgress) {
  const auto file = Saved("Kinetics.col", 2, "Find k.");
  const auto killed_file = dir_.path() / ".Kinetics.col.k1lL3d";
  const auto running_file = dir_.path() / ".Kinetics.col.RuNn1g";
  const auto fresh_file = dir_.path() / ".Kinetics.col.fr35h1";
  const pid_t killed = Saver(killed_file);
  const pid_t running = Saver(running_file);
  ASSERT_EQ(kill(killed, SIGKILL), 0);
  ASSERT_EQ(waitpid(killed, nullptr, 0), killed);
  dir_.Write(fresh_file.filename().string(), "just begun");
  const auto minute_ago = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  for (const auto& f : {killed_file, running_file}) std::filesystem::last_write_time(f, minute_ago);

  ASSERT_TRUE(AbrirColeccion(file));
  EXPECT_FALSE(std::filesystem::exists(killed_file));
  EXPECT_TRUE(std::filesystem::exists(running_file));
  EXPECT_TRUE(std::filesystem::exists(fresh_file));

  // Once the other instance is gone too, the next save clears its file.
  kill(running, SIGKILL);
  waitpid(running, nullptr, 0);
  ASSERT_TRUE(GuardarColeccion());
  EXPECT_FALSE(std::filesystem::exists(running_file));
  EXPECT_TRUE(std::filesystem::exists(fresh_file));
}

// A picture that cannot be stored in the cache (a full disk, a folder that
// cannot be written) does not keep the collection closed: it opens with its
// problems, the picture is drawn as missing, and a message names it.
TEST_F(CollectionFiles, PicturesThatCannotBeStoredAreNamedAndTheCollectionOpens) {
  dir_.Write("program/img/a.gif", kGif);
  dir_.Write("program/img/b.gif", kGif);
  const auto file = Saved("Cells.COL", 2, "#IMG('a.gif'#IMG) #IMG('b.gif'#IMG) ");
  const EstadoColeccion written = Coleccion();
  std::filesystem::remove_all(dir_.path() / "program/img");

  struct Case {
    const char* what;
    std::function<void()> damage;
    std::vector<std::string> missing;
  };
  const std::filesystem::path cache = dir_.path() / "temp/tbtemp";
  const Case cases[] = {
      // b.gif cannot take the place of a folder of that name, nor go into
      // a folder of its own: a.gif is stored.
      {"one picture",
       [&] {
         dir_.Write("temp/tbtemp/b.gif/x", "in the way");
         dir_.Write("temp/tbtemp/" + CarpetaDeBytes(kGif), "in the way");
       },
       {"b.gif"}},
      // The cache folder cannot be made: neither is stored.
      {"no cache", [&] { dir_.Write("temp/tbtemp", "a file, not a folder"); }, {"a.gif", "b.gif"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(cache);
    c.damage();
    Coleccion() = EstadoColeccion{};
    messages_->shown.clear();

    ASSERT_TRUE(AbrirColeccion(file));

    const EstadoColeccion& col = Coleccion();
    EXPECT_EQ(col.Cabecera, written.Cabecera);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(col.Problemas[i], written.Problemas[i]);
    EXPECT_EQ(col.ArchivoColeccion, file);
    EXPECT_GE(col.NumBloques, 2);
    EXPECT_FALSE(col.HayCambios);
    EXPECT_TRUE(window_.Did("HayColeccion"));
    EXPECT_EQ(files::FileExists(cache / "a.gif"), c.missing.size() == 1);
    ASSERT_EQ(messages_->shown.size(), 1u);
    std::string names;
    for (const std::string& n : c.missing) names += "\r\n" + n;
    const std::string& text = messages_->shown[0].text;
    EXPECT_EQ(text.substr(0, text.find("\r\n\r\nDetails: ")),
              "Opened without these pictures:\r\nCells.COL\r\n" + names);
    EXPECT_NE(text.find("Details: \"" + c.missing[0] + "\" cannot be written: "),
              std::string::npos);
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  }
}

// A damaged collection whose pictures only the file carries opens with
// every problem it holds intact. The teacher is told what was lost, each
// at its byte, with the problems that draw a picture the damage took; a
// damaged picture is not stored, and the file is left as it was, marked so
// that Save asks for a name. Saved under a new name, it keeps its problems
// and the pictures that came through whole, and names the problems that
// draw without theirs.
TEST_F(CollectionFiles, ADamagedCollectionOpensWithWhatItHoldsAndNamesTheDamage) {
  // Six problems: 1 and 4 draw a.gif, 3 draws b.gif, 6 draws c.gif.
  const std::vector<std::string> dibujos = {"a", "", "b", "a", "", "c"};
  Open(6);
  EstadoColeccion& abierta = Coleccion();
  abierta.Cabecera.PreTit = "Riverside School";
  for (size_t k = 0; k < dibujos.size(); ++k) {
    TProblema& p = abierta.Problemas[k];
    p.NumVariante = static_cast<int16_t>(k + 1);
    p.NumTipo = static_cast<int16_t>(k + 5);
    if (!dibujos[k].empty()) p.Enunciado += " #IMG('" + dibujos[k] + ".gif'#IMG)";
  }
  abierta.Problemas[2].Modulo = "ANEU_QUIM_CEP";
  for (const char* nombre : {"a", "b", "c"})
    dir_.Write(std::string("program/img/") + nombre + ".gif", collection_test::Gif(nombre[0]));
  const auto file = dir_.path() / "Cells.COL";
  abierta.ArchivoColeccion = file;
  ASSERT_TRUE(GuardarColeccion());
  const EstadoColeccion written = Coleccion();
  std::filesystem::remove_all(dir_.path() / "program/img");
  const std::string whole = *files::ReadWholeFile(file);

  const auto byte = [](size_t p) { return "Byte " + std::to_string(p) + ": "; };
  const auto elemento = [&](int k) { return whole.find("#PRO00" + std::to_string(k) + "(") + 1; };
  const auto registro = [](int k) { return 21 + (k - 1) * kLargoRegistroProblema; };
  const size_t dir = whole.find("#PRO006)") + 9;  // the pictures' directory
  const size_t datos = dir + 3 * kLargoEntradaImagen;  // a.gif's bytes, then b.gif's, c.gif's
  const size_t bindir = whole.find("#BINDIR(") + 9;
  const auto pierde = [&](const std::string& problemas, const std::string& nombre) {
    return byte(whole.find("'" + nombre + "'") + 2) + problemas + " the picture \"" + nombre +
           "\", which neither the file holds whole nor this computer has: " +
           (problemas.starts_with("Problems") ? "they show" : "it shows") + " it missing.";
  };
  const auto sin_dibujar = [&](int k, const std::string& nombre) {
    return byte(dir + (k - 1) * kLargoEntradaImagen) + "Picture " + std::to_string(k) + ", \"" +
           nombre + "\", is drawn by none of the problems read: its name, or the problem that "
                    "draws it, is damaged.";
  };
  const auto cambiar = [&](const std::string& de, const std::string& a, size_t desde = 0) {
    std::string bytes = whole;
    bytes.replace(bytes.find(de, desde), de.size(), a);
    return bytes;
  };
  std::string corta = whole;
  corta.erase(registro(5) - 1 + 10, 1);
  std::string ruido = whole;
  ruido.replace(elemento(4) + 20, 60, std::string(60, '\x01'));
  // Bytes in, out of or over the file at `en` (1-based).
  const auto meter = [&](size_t en, const std::string& que) {
    std::string bytes = whole;
    bytes.insert(en - 1, que);
    return bytes;
  };
  const auto quitar = [&](size_t en, size_t cuantos) {
    std::string bytes = whole;
    bytes.erase(en - 1, cuantos);
    return bytes;
  };
  const auto poner = [&](size_t en, const std::string& que) {
    std::string bytes = whole;
    bytes.replace(en - 1, que.size(), que);
    return bytes;
  };
  const std::string registro3 = whole.substr(registro(3) - 1, kLargoRegistroProblema);
  const size_t entrada = dir;  // the first directory entry; b.gif's and c.gif's follow
  const size_t datos_b = datos + 35, datos_c = datos + 70;
  const std::vector<std::string> todas = {"a.gif", "b.gif", "c.gif"};
  // The directory found after the last problem, bytes away from where the
  // header puts it; and a picture no problem read draws, its entry moved.
  const auto movido = [&](long cuantos) {
    return byte(bindir + cuantos) + "The pictures' directory should start at byte " +
           std::to_string(dir) + ", but it follows the last problem at byte " +
           std::to_string(dir + cuantos) + ": the pictures are read from there.";
  };
  const auto sin_dibujar_movida = [&](int k, const std::string& nombre, long cuantos) {
    return byte(dir + cuantos + (k - 1) * kLargoEntradaImagen) + "Picture " + std::to_string(k) +
           ", \"" + nombre +
           "\", is drawn by none of the problems read: its name, or the problem that draws it, "
           "is damaged.";
  };
  const struct {
    const char* what;
    std::string bytes;
    std::vector<int> problems;          // the problems opened, by their place in the file
    std::vector<std::string> damage;    // the lines of the message
    std::vector<std::string> pictures;  // the pictures saved with them
    std::string without;                // the lines of the message once saved
  } cases[] = {
      {"cut short by one byte",
       whole.substr(0, whole.size() - 1),
       {1, 2, 3, 4, 5, 6},
       {byte(dir + 2 * 48 + 40) + "Picture 3, \"c.gif\" (35 bytes), runs past the end of the "
                                  "file after 34 bytes: it is left out.",
        pierde("Problem 6 draws", "c.gif")},
       {"a.gif", "b.gif"},
       "Problem 6: c.gif"},
      // The pictures after it are lost with it.
      {"cut in its last problem",
       whole.substr(0, dir - 2),
       {1, 2, 3, 4, 5},
       {byte(bindir) + "The pictures' directory should start at byte " + std::to_string(dir) +
            ", which the file does not reach: no picture can be read.",
        byte(elemento(6)) + "Problem 6 is missing or cut short (\"#PRO006)\" not found): left out.",
        pierde("Problems 1 and 4 draw", "a.gif"), pierde("Problem 3 draws", "b.gif")},
       {},
       "Problems 1 and 4: a.gif\r\nProblem 3: b.gif"},
      {"pictures left out",
       whole.substr(0, datos + 35 + 6),
       {1, 2, 3, 4, 5, 6},
       {byte(dir + 48 + 40) + "Picture 2, \"b.gif\" (35 bytes), runs past the end of the file "
                              "after 7 bytes: it is left out.",
        byte(dir + 2 * 48 + 40) + "Picture 3, \"c.gif\" (35 bytes), runs past the end of the "
                                  "file: it is left out.",
        pierde("Problem 3 draws", "b.gif"), pierde("Problem 6 draws", "c.gif")},
       {"a.gif"},
       "Problem 3: b.gif\r\nProblem 6: c.gif"},
      {"a damaged picture name",
       cambiar("b.gif   ", "b.gjf   "),
       {1, 2, 3, 4, 5, 6},
       {sin_dibujar(2, "b.gjf"), pierde("Problem 3 draws", "b.gif")},
       {"a.gif", "c.gif"},
       "Problem 3: b.gif"},
      {"a damaged end tag",
       cambiar("#PRO003)", "#PRO003]"),
       {1, 2, 4, 5, 6},
       {byte(elemento(3)) + "Problem 3 is missing or cut short (\"#PRO003)\" not found): left out.",
        sin_dibujar(2, "b.gif")},
       {"a.gif", "c.gif"},
       ""},
      {"noise in the middle",
       ruido,
       {1, 2, 3, 6},
       {byte(elemento(4)) +
        "Problems 4 to 5 are missing or cut short (\"#PRO004)\" not found): left out."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"a bad table record",
       cambiar(whole.substr(registro(2) - 1 + 86, 4), "ZZZZ", registro(2) - 1 + 86),
       {1, 3, 4, 5, 6},
       {byte(registro(2) + 86) + "Problem record 2: the variant field \"ZZZZ\" is not a number: "
                                 "problem 2 is left out."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      // Bytes come in or gone in one picture's data cost that picture
      // alone: the pictures before it stand in their places, those after
      // it as far on as the change moved them.
      {"bytes put into a picture",
       meter(datos + 20, std::string(14, 'Z')),
       {1, 2, 3, 4, 5, 6},
       {byte(datos) + "Picture 1, \"a.gif\" (35 bytes), holds 14 bytes more than its entry "
                      "gives: it is left out.",
        pierde("Problems 1 and 4 draw", "a.gif")},
       {"b.gif", "c.gif"},
       "Problems 1 and 4: a.gif"},
      {"bytes taken out of a picture",
       quitar(datos_b + 20, 3),
       {1, 2, 3, 4, 5, 6},
       {byte(datos_b) + "Picture 2, \"b.gif\" (35 bytes), lacks 3 of its bytes: it is left out.",
        pierde("Problem 3 draws", "b.gif")},
       {"a.gif", "c.gif"},
       "Problem 3: b.gif"},
      {"bytes put into the last picture",
       meter(datos_c + 20, "ZZZ"),
       {1, 2, 3, 4, 5, 6},
       {byte(datos_c) + "Picture 3, \"c.gif\" (35 bytes), holds 3 bytes more than its entry "
                        "gives: it is left out.",
        pierde("Problem 6 draws", "c.gif")},
       {"a.gif", "b.gif"},
       "Problem 6: c.gif"},
      // A field of the directory that disagrees with the rest of it costs
      // no picture: the next position gives a length, the lengths before
      // a picture its position.
      {"a control byte in a picture's length",
       poner(entrada + 40, "\x01"),
       {1, 2, 3, 4, 5, 6},
       {byte(entrada + 40) + "Picture 1, \"a.gif\": its length \"<01>5      \" disagrees with "
                             "where the next picture starts: it is read as 35 bytes."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"the first picture's position damaged",
       poner(entrada + 32, "x"),
       {1, 2, 3, 4, 5, 6},
       {byte(entrada + 32) + "Picture 1, \"a.gif\": its position \"x" +
        whole.substr(entrada + 32, 7) +
        "\" disagrees with the lengths of the pictures around it: it is read from byte " +
        std::to_string(datos) + "."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      // The last entry, no longer like one, is named all the same.
      {"a control byte in the last entry's name",
       poner(entrada + 2 * 48, "\x01"),
       {1, 2, 3, 4, 5, 6},
       {byte(entrada + 2 * 48) + "Picture 3, \"<01>.gif\", is not named as a plain file: it is "
                                 "left out.",
        pierde("Problem 6 draws", "c.gif")},
       {"a.gif", "b.gif"},
       "Problem 6: c.gif"},
      // Its name cut by them, b.gif's entry reads under another.
      {"bytes put into the directory",
       meter(entrada + 48 + 10, "QQQ"),
       {1, 2, 3, 4, 5, 6},
       {byte(entrada + 48) + "3 bytes in the pictures' directory belong to no entry: they are "
                             "passed over.",
        byte(entrada + 48 + 3) + "Picture 2, \"if     QQQ\", is drawn by none of the problems "
                                 "read: its name, or the problem that draws it, is damaged.",
        pierde("Problem 3 draws", "b.gif")},
       {"a.gif", "c.gif"},
       "Problem 3: b.gif"},
      {"bytes put between two entries",
       meter(entrada + 48, "QQQ"),
       {1, 2, 3, 4, 5, 6},
       {byte(entrada + 48) + "3 bytes in the pictures' directory belong to no entry: they are "
                             "passed over."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      // Records are told by their own numbers: a record gone, come twice or
      // run into its neighbour costs what it holds, and each problem keeps
      // its own record.
      {"a record twice",
       meter(registro(4), registro3),
       {1, 2, 3, 4, 5, 6},
       {byte(registro(4)) + "Problem record 3 stands twice in the table: the second is passed "
                            "over.",
        movido(102)},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"the last record gone",
       quitar(registro(6), kLargoRegistroProblema),
       {1, 2, 3, 4, 5},
       {movido(-102),
        byte(elemento(6) - kLargoRegistroProblema) +
            "Problem 6 has no record in the problem table: left out.",
        sin_dibujar_movida(3, "c.gif", -102)},
       {"a.gif", "b.gif"},
       ""},
      {"a record's worth gone across two records",
       quitar(registro(3) + 50, kLargoRegistroProblema),
       {1, 2, 5, 6},
       {byte(registro(3)) + "Problem records 3 to 4 are 102 bytes long, not 204: problems 3 to 4 "
                            "are left out.",
        movido(-102), sin_dibujar_movida(2, "b.gif", -102)},
       {"a.gif", "c.gif"},
       ""},
      {"60 bytes gone across two records",
       quitar(registro(4) - 30, 60),
       {1, 2, 5, 6},
       {byte(registro(3)) + "Problem records 3 to 4 are 144 bytes long, not 204: problems 3 to 4 "
                            "are left out.",
        movido(-60), sin_dibujar_movida(2, "b.gif", -60)},
       {"a.gif", "c.gif"},
       ""},
      {"20 bytes gone across two records",
       quitar(registro(4) - 10, 20),
       {1, 2, 5, 6},
       {byte(registro(3)) + "Problem records 3 to 4 are 184 bytes long, not 204: problems 3 to 4 "
                            "are left out.",
        movido(-20), sin_dibujar_movida(2, "b.gif", -20)},
       {"a.gif", "c.gif"},
       ""},
      {"stray bytes after the last record",
       meter(registro(7), "XY"),
       {1, 2, 3, 4, 5, 6},
       {byte(registro(7)) + "2 bytes after the last problem record belong to no record: they "
                            "are passed over.",
        movido(2)},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"noise between two records",
       meter(registro(3), "ab \r\n\x0C"),
       {1, 2, 3, 4, 5, 6},
       {byte(registro(3)) + "6 bytes before problem record 3 belong to no record: they are "
                            "passed over.",
        movido(6)},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"a record a byte short in its padding",
       quitar(registro(2) + 60, 1),
       {1, 2, 3, 4, 5, 6},
       {byte(registro(2)) + "Problem record 2 is 101 bytes long, not 102: it is read from the "
                            "line end that closes it.",
        movido(-1)},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"a control byte in a module name",
       poner(registro(2) + 4, "\x01"),
       {1, 3, 4, 5, 6},
       {byte(registro(2) + 4) + "Problem record 2: the module name holds the byte \"<01>\", "
                                "which no name holds: problem 2 is left out."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"a control byte in a statement",
       poner(elemento(2) + 15, "\x01"),
       {1, 3, 4, 5, 6},
       {byte(elemento(2) + 15) + "Problem 2 holds the control byte \"<01>\" in its statement: "
                                 "left out."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      // The four optional closing tags may be missing: nothing is taken
      // from the header for them, and the rest reads.
      {"the line above the title without its end",
       cambiar("#PRETIT)", "#PRETIT]"),
       {1, 2, 3, 4, 5, 6},
       {byte(whole.find("#PRETIT(") + 1) + "The line above the title is damaged (\"#PRETIT)\" "
                                           "not found): it is left empty."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"the first line under the title without its end",
       cambiar("#POSTI1)", "#POSTI1]"),
       {1, 2, 3, 4, 5, 6},
       {byte(whole.find("#POSTI1(") + 1) + "The first line under the title is damaged "
                                           "(\"#POSTI1)\" not found): it is left empty."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"the place of the pictures without its end",
       cambiar("#BINDIR)", ""),
       {1, 2, 3, 4, 5, 6},
       {byte(bindir - 8) + "The place of the pictures is damaged (\"#BINDIR)\" not found): the "
                           "pictures are looked for after the last problem."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
      {"a table one byte short",
       corta,
       {1, 2, 3, 4, 6},
       {byte(registro(5)) + "Problem record 5 is 101 bytes long, not 102: problem 5 is left out.",
        byte(bindir - 1) + "The pictures' directory should start at byte " + std::to_string(dir) +
            ", but it follows the last problem at byte " + std::to_string(dir - 1) +
            ": the pictures are read from there."},
       {"a.gif", "b.gif", "c.gif"},
       ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_.path() / "temp/tbtemp");
    files::WriteFileAtomic(file, c.bytes);
    Coleccion() = EstadoColeccion{};
    messages_->shown.clear();

    ASSERT_TRUE(AbrirColeccion(file));

    EstadoColeccion& col = Coleccion();
    ASSERT_EQ(col.Cabecera.NProb, static_cast<int>(c.problems.size()));
    for (size_t i = 0; i < c.problems.size(); ++i)
      EXPECT_EQ(col.Problemas[i], written.Problemas[c.problems[i] - 1]);
    EXPECT_EQ(col.ArchivoColeccion, file);
    EXPECT_TRUE(col.ArchivoDanado());
    EXPECT_FALSE(col.HayCambios);
    ASSERT_EQ(messages_->shown.size(), 1u);
    // The damage is named in the order of the file, the pictures it costs
    // among the rest.
    std::string damage;
    for (const std::string& line : EnOrdenDelArchivo(c.damage)) damage += "\r\n" + line;
    EXPECT_EQ(messages_->shown[0].text, "Damaged, opened in part:\r\nCells.COL\r\n" + damage);
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(files::ReadWholeFile(file), c.bytes);

    // Saved under a new name: its problems, the pictures whole, the rest named.
    messages_->shown.clear();
    col.ArchivoColeccion = dir_.path() / ("Saved " + std::to_string(++n) + ".COL");
    ASSERT_TRUE(GuardarColeccion());
    EXPECT_EQ(files::ReadWholeFile(file), c.bytes);
    if (c.without.empty()) {
      EXPECT_TRUE(messages_->shown.empty());
    } else {
      ASSERT_EQ(messages_->shown.size(), 1u);
      EXPECT_EQ(messages_->shown[0].text, "Saved without:\r\nSaved " + std::to_string(n) +
                                              ".COL\r\n\r\n" + c.without);
    }
    const LecturaColeccion saved =
        LeerBytesColeccion(*files::ReadWholeFile(col.ArchivoColeccion));
    ASSERT_TRUE(saved.Coleccion);
    EXPECT_TRUE(saved.Danos.empty());
    EXPECT_EQ(saved.Coleccion->Problemas,
              std::vector<TProblema>(col.Problemas.begin(), col.Problemas.begin() + col.Cabecera.NProb));
    std::vector<std::string> pictures;
    for (const ImagenColeccion& im : saved.Coleccion->Imagenes) {
      pictures.push_back(im.Nombre);
      EXPECT_EQ(im.Bytes, collection_test::Gif(im.Nombre[0]));
    }
    EXPECT_EQ(pictures, c.pictures);
  }
  // A whole file clears the mark.
  files::WriteFileAtomic(file, whole);
  ASSERT_TRUE(AbrirColeccion(file));
  EXPECT_FALSE(Coleccion().ArchivoDanado());
}

TEST_F(CollectionFiles, APictureAlreadyAtHandIsNotWrittenAgain) {
  dir_.Write("program/img/cell.gif", kGif);
  const auto file = Saved("a.col", 1, "#IMG('cell.gif'#IMG)");
  std::filesystem::remove(dir_.path() / "program/img/cell.gif");
  const auto cached = dir_.Write("temp/tbtemp/CELL.GIF", kGif);
  const auto before = std::filesystem::last_write_time(cached);
  ASSERT_TRUE(AbrirColeccion(file));  // a lower-case ending is fine
  EXPECT_EQ(Coleccion().ImagenesPropias.at(0).Archivo, cached);
  EXPECT_EQ(std::filesystem::last_write_time(cached), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path() / "temp/tbtemp"),
                          std::filesystem::directory_iterator()),
            1);
}

using testing_support::RecordingLoader;

// Pictures as cameras, editors and other programs write them, which their
// formats allow though a check of a whole picture refuses them. A file
// carrying them opens without a word of damage, its pages are handed each
// picture's own bytes (a picture of no bytes is drawn missing), and Save
// As writes the file again byte for byte.
TEST_F(CollectionFiles, PicturesTheirFormatsAllowAreTheCollectionsAsTheyAre) {
  const auto datos = testing_support::SourceFolder() / "tests/data/core/pictures";
  const std::string gif =
      *files::ReadWholeFile(testing_support::SourceFolder() / "img/Q_LW_H_2.gif");
  std::string bmp = *files::ReadWholeFile(datos / "small.bmp");
  bmp.replace(2, 4, std::string(4, '\0'));
  const std::vector<std::pair<std::string, std::string>> validas = {
      {"trailer.gif", gif + std::string("\0\0 written by an editor", 23)},
      {"camera.jpg", *files::ReadWholeFile(datos / "small.jpg") + std::string(40, '\0')},
      {"nosize.bmp", bmp + std::string(6, '\0')},
      {"note.gif", "not a picture at all"},
      {"png_named.gif", *files::ReadWholeFile(datos / "small.png")},
      {"empty.gif", ""},
  };
  std::string dibujos;
  for (const auto& [nombre, bytes] : validas) {
    dir_.Write("program/img/" + nombre, bytes);
    dibujos += "#IMG('" + nombre + "'DXmm=9:DYmm=9:#IMG) ";
  }
  const auto file = Saved("Odd.COL", 2, dibujos);
  std::filesystem::remove_all(dir_.path() / "program/img");
  const std::string whole = *files::ReadWholeFile(file);
  RecordingLoader loader(/*anyBytes=*/true);
  EstadoHTFC().CarpetaImagenes = dir_.path() / "program/img";
  EstadoHTFC().CarpetaCacheImagenes = dir_.path() / "temp/tbtemp";
  EstadoHTFC().HTFC_CargadorImagenes = &loader;
  Coleccion() = EstadoColeccion{};
  messages_->shown.clear();

  ASSERT_TRUE(AbrirColeccion(file));
  EXPECT_TRUE(messages_->shown.empty()) << messages_->shown.front().text;
  EXPECT_FALSE(Coleccion().ArchivoDanado());
  for (const auto& [nombre, bytes] : validas) {
    SCOPED_TRACE(nombre);
    loader.loaded.clear();
    imagenes::VaciarCache();
    const bool dibujada = imagenes::CargarImagen(rt::UCase(nombre)) != nullptr;
    EXPECT_EQ(dibujada, !bytes.empty());
    if (dibujada) {
      EXPECT_EQ(loader.loaded, std::vector<std::string>{bytes});
    }
  }
  Coleccion().ArchivoColeccion = dir_.path() / "Saved.COL";
  ASSERT_TRUE(GuardarColeccion());
  EXPECT_TRUE(messages_->shown.empty());
  EXPECT_EQ(*files::ReadWholeFile(dir_.path() / "Saved.COL"), whole);
  EstadoHTFC() = HTFC_Estado{};
  imagenes::VaciarCache();
}

// Two collections carry a picture of one name with different bytes, and
// the program's "img" folder has none of that name.
class OwnPictures : public CollectionFiles {
 protected:
  void SetUp() override {
    CollectionFiles::SetUp();
    EstadoHTFC().CarpetaImagenes = dir_.path() / "program/img";
    EstadoHTFC().CarpetaCacheImagenes = dir_.path() / "temp/tbtemp";
    EstadoHTFC().HTFC_CargadorImagenes = &loader_;
    file_a_ = Carrying("A.COL", gif_a_);
    file_b_ = Carrying("B.COL", gif_b_);
    bytes_a_ = *files::ReadWholeFile(file_a_);
    bytes_b_ = *files::ReadWholeFile(file_b_);
    NewProgram();
  }
  void TearDown() override {
    EstadoHTFC() = HTFC_Estado{};
    imagenes::VaciarCache();
    CollectionFiles::TearDown();
  }

  // A file of two problems drawing the picture `gif`, and another picture
  // every collection of the program's has.
  std::filesystem::path Carrying(const std::string& name, const std::string& gif) {
    dir_.Write("program/img/X_LW_CSe_2.gif", gif);
    dir_.Write("program/img/shared.gif", collection_test::Gif(7));
    const auto file =
        Saved(name, 2, "#IMG('X_LW_CSe_2.gif'DXmm=9:DYmm=9:#IMG) #IMG('shared.gif'#IMG) ");
    std::filesystem::remove_all(dir_.path() / "program/img");
    return file;
  }

  // The state of a program just started (the cache on disk stays).
  void NewProgram() {
    Coleccion() = EstadoColeccion{};
    PonerImagenesColeccion({}, {});
    SoltarArchivoAbierto();
    imagenes::VaciarCache();
  }

  // The bytes the pages draw for the picture; empty when they draw it missing.
  std::string Drawn() {
    loader_.loaded.clear();
    imagenes::VaciarCache();
    if (!imagenes::CargarImagen("X_LW_CSE_2.GIF")) return "";
    return loader_.loaded.empty() ? "" : loader_.loaded.back();
  }

  // Opens `file`, checks that its pages draw `gif`, and saves it, changed,
  // over itself: the file must come out as it went in.
  void OpenDrawAndSave(const std::filesystem::path& file, const std::string& gif,
                       const std::string& bytes) {
    ASSERT_TRUE(AbrirColeccion(file));
    EXPECT_EQ(Drawn(), gif);
    Coleccion().HayCambios = true;
    ASSERT_TRUE(GuardarColeccion());
    EXPECT_EQ(*files::ReadWholeFile(file), bytes);
  }

  const std::string gif_a_ = collection_test::Gif(1);
  const std::string gif_b_ = collection_test::Gif(2);
  std::filesystem::path file_a_, file_b_;
  std::string bytes_a_, bytes_b_;
  RecordingLoader loader_;
};

TEST_F(OwnPictures, EachCollectionDrawsAndSavesItsOwnInOneProgram) {
  OpenDrawAndSave(file_a_, gif_a_, bytes_a_);
  OpenDrawAndSave(file_b_, gif_b_, bytes_b_);
  OpenDrawAndSave(file_a_, gif_a_, bytes_a_);
  // A picture both carry alike is stored once.
  size_t shared = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(dir_.path() / "temp/tbtemp"))
    shared += entry.path().filename() == "shared.gif";
  EXPECT_EQ(shared, 1u);
}

// Another running copy: a process of its own that runs `work` and ends.
pid_t OtherCopy(const std::function<bool()>& work) {
  const pid_t pid = fork();
  if (pid == 0) _exit(work() ? 0 : 1);
  return pid;
}

int Ended(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Another running copy that stays until killed: `work` runs in a process
// of its own, which then reports one character and waits. The copy is
// killed when this goes, whatever the test found.
class RunningCopy {
 public:
  explicit RunningCopy(const std::function<char()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const char said = work();
      [[maybe_unused]] const ssize_t n = write(fds[1], &said, 1);
      for (;;) pause();
    }
    close(fds[1]);
    // A copy that dies before it reports closes the pipe: nothing is read.
    if (pid_ < 0 || read(fds[0], &said_, 1) != 1) said_ = 0;
    close(fds[0]);
  }
  ~RunningCopy() { Kill(); }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  char Said() const { return said_; }

 private:
  pid_t pid_ = -1;
  char said_ = 0;
};

TEST_F(OwnPictures, EachCollectionDrawsAndSavesItsOwnInTwoRunningCopies) {
  ASSERT_TRUE(AbrirColeccion(file_a_));
  const pid_t other = OtherCopy([&] {
    NewProgram();
    return AbrirColeccion(file_b_) && Drawn() == gif_b_ && GuardarColeccion() &&
           files::ReadWholeFile(file_b_) == bytes_b_;
  });
  EXPECT_EQ(Ended(other), 0);
  EXPECT_EQ(Drawn(), gif_a_);
  ASSERT_TRUE(GuardarColeccion());
  EXPECT_EQ(*files::ReadWholeFile(file_a_), bytes_a_);
}

TEST_F(OwnPictures, EachCollectionDrawsAndSavesItsOwnAfterACopyWasKilled) {
  RunningCopy killed([&] {
    NewProgram();
    return AbrirColeccion(file_a_) && Drawn() == gif_a_ ? '+' : '-';
  });
  EXPECT_EQ(killed.Said(), '+');
  killed.Kill();

  // The dead copy's picture is still in the cache; the next session opens
  // the other collection.
  ASSERT_EQ(files::ReadWholeFile(dir_.path() / "temp/tbtemp/X_LW_CSe_2.gif"), gif_a_);
  NewProgram();
  OpenDrawAndSave(file_b_, gif_b_, bytes_b_);
  EXPECT_EQ(files::ReadWholeFile(dir_.path() / "temp/tbtemp/X_LW_CSe_2.gif"), gif_a_);
}

// A picture that could not be unpacked (a full disk) is drawn missing, not
// as another collection's picture of that name, and Save still writes the
// bytes the file carried.
TEST_F(OwnPictures, APictureThatCouldNotBeStoredIsSavedFromTheFileRead) {
  ASSERT_TRUE(AbrirColeccion(file_a_));
  NewProgram();
  // A's picture holds the name; the folder B's would go into is taken.
  dir_.Write("temp/tbtemp/" + CarpetaDeBytes(gif_b_), "in the way");
  messages_->shown.clear();
  ASSERT_TRUE(AbrirColeccion(file_b_));
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find("\r\nX_LW_CSe_2.gif"), std::string::npos);
  EXPECT_EQ(Drawn(), "");
  Coleccion().HayCambios = true;
  messages_->shown.clear();
  ASSERT_TRUE(GuardarColeccion());
  EXPECT_TRUE(messages_->shown.empty());
  EXPECT_EQ(*files::ReadWholeFile(file_b_), bytes_b_);
}

// B carries pictures of A's names with other bytes, and its file is cut in
// the middle of the first: neither picture came through whole. Opened after
// A in the same program, B draws them missing, never A's from the cache,
// and saved under a new name it holds none of A's bytes: the pictures are
// left out, and the teacher is told. Only the program's own "img" folder
// may stand in. A problem pasted from another running copy still draws
// and saves the picture that copy unpacked.
TEST_F(OwnPictures, APictureTheFileLostIsNeverAnotherCollections) {
  const auto cut = dir_.Write("Bcut.COL", bytes_b_.substr(0, bytes_b_.find(gif_b_) + 10));
  const std::string shared = collection_test::Gif(7);
  ASSERT_TRUE(AbrirColeccion(file_a_));
  ASSERT_EQ(Drawn(), gif_a_);
  messages_->shown.clear();
  ASSERT_TRUE(AbrirColeccion(cut));
  ASSERT_TRUE(Coleccion().ArchivoDanado());
  EXPECT_EQ(Drawn(), "");
  EXPECT_FALSE(BuscarArchivoImagen("X_LW_CSe_2.gif"));
  EXPECT_FALSE(BuscarArchivoImagen("SHARED.GIF"));
  // Another copy unpacked the picture of a problem pasted from it.
  const std::string pasted = collection_test::Gif(5);
  dir_.Write("temp/tbtemp/pasted.gif", pasted);
  Coleccion().Problemas[1].Solucion = "#IMG('pasted.gif'#IMG)";
  loader_.loaded.clear();
  imagenes::VaciarCache();
  ASSERT_TRUE(imagenes::CargarImagen("PASTED.GIF"));
  EXPECT_EQ(loader_.loaded, std::vector<std::string>{pasted});

  const auto renamed = dir_.path() / "B saved.COL";
  Coleccion().ArchivoColeccion = renamed;
  messages_->shown.clear();
  ASSERT_TRUE(GuardarColeccion(DestinoGuardado::Elegido));
  const std::string saved = *files::ReadWholeFile(renamed);
  EXPECT_EQ(saved.find(gif_a_), std::string::npos);
  EXPECT_EQ(saved.find(shared), std::string::npos);
  EXPECT_NE(saved.find(pasted), std::string::npos);
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find("Saved without:"), std::string::npos);
  EXPECT_NE(messages_->shown[0].text.find("Problems 1 and 2: X_LW_CSe_2.gif"), std::string::npos)
      << messages_->shown[0].text;
  EXPECT_NE(messages_->shown[0].text.find("Problems 1 and 2: shared.gif"), std::string::npos)
      << messages_->shown[0].text;

  // The program's own picture of the name stands in, on the page and in
  // the file saved.
  const std::string own = collection_test::Gif(9);
  dir_.Write("program/img/x_lw_cse_2.gif", own);
  ASSERT_TRUE(AbrirColeccion(cut));
  EXPECT_EQ(Drawn(), own);
  ASSERT_TRUE(GuardarColeccion(DestinoGuardado::Elegido));
  const std::string again = *files::ReadWholeFile(cut);
  EXPECT_NE(again.find(own), std::string::npos);
  EXPECT_EQ(again.find(gif_a_), std::string::npos);
}

TEST_F(CollectionFiles, AFailedOpenLeavesTheOpenCollectionAsItWas) {
  const auto good = Saved("good.COL", 2, "Good ");
  std::string bytes = *files::ReadWholeFile(good);
  const auto truncated = dir_.Write("cut.COL", bytes.substr(0, bytes.size() / 2));
  const auto wrong_name = dir_.Write("good.COLx", bytes);
  const auto other = dir_.Write("notes.COL", "Shopping list");
  const auto folder = dir_.path() / "folder.COL";
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(AbrirColeccion(good));
  Coleccion().HayCambios = true;  // an edit not yet saved
  const EstadoColeccion before = Coleccion();
  window_.log.clear();

  struct Case {
    std::filesystem::path file;
    std::string message;
  };
  // What is wrong in the user's words, the file, and the technical detail
  // on a line of its own; a missing file is named with its whole path.
  const std::vector<Case> cases = {
      {truncated,
       "Damaged collection\r\ncut.COL\r\n\r\nDetails: Byte 11: The header has no end "
       "(\"#CABECERA)\" is missing)."},
      {other,
       "Not a collection\r\nnotes.COL\r\n\r\nDetails: Byte 1: This is not a collection file: "
       "it does not begin with \"#CABECERA(\"."},
      {wrong_name,
       "Only .COL\r\ngood.COLx\r\n\r\nDetails: The file name does not end in \".COL\"."},
      {folder, "Cannot read\r\nfolder.COL\r\n\r\nDetails: The file cannot be read."},
      {dir_.path() / "none.COL", "Not found\r\n" + (dir_.path() / "none.COL").string()},
  };
  for (const Case& c : cases) {
    messages_->shown.clear();
    EXPECT_FALSE(AbrirColeccion(c.file));
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, c.message);
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
    const EstadoColeccion& now = Coleccion();
    EXPECT_EQ(now.Cabecera, before.Cabecera);
    EXPECT_EQ(now.Problemas, before.Problemas);
    EXPECT_EQ(now.ArchivoColeccion, before.ArchivoColeccion);
    EXPECT_EQ(now.NumBloques, before.NumBloques);
    EXPECT_TRUE(now.HayCambios);
  }
  EXPECT_TRUE(window_.log.empty());
}

TEST_F(CollectionFiles, SavingThroughALinkWritesItsTargetAndKeepsTheLink) {
  std::filesystem::create_directory(dir_.path() / "kept");
  const auto target = Saved("kept/Gases.COL", 1, "First ");
  const auto link = dir_.path() / "Gases.COL";
  std::filesystem::create_symlink(target, link);
  Open(2, "Second ");
  Coleccion().ArchivoColeccion = link;
  ASSERT_TRUE(GuardarColeccion());
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  const LecturaColeccion leida = LeerBytesColeccion(*files::ReadWholeFile(target));
  ASSERT_TRUE(leida.Coleccion);
  EXPECT_EQ(leida.Coleccion->Cabecera.NProb, 2);
}

TEST_F(CollectionFiles, AHostilePictureNameWritesNothingOutsideTheCache) {
  dir_.Write("program/img/a.gif", kGif);
  const auto file = Saved("evil.COL", 1, "#IMG('a.gif'#IMG)");
  std::string bytes = *files::ReadWholeFile(file);
  bytes.replace(bytes.rfind("a.gif    "), 9, "../x.gif ");
  files::WriteFileAtomic(file, bytes);
  Coleccion() = EstadoColeccion{};

  // The problem opens; the picture is left out, and named.
  EXPECT_TRUE(AbrirColeccion(file));

  EXPECT_FALSE(files::FileExists(dir_.path() / "temp/x.gif"));
  EXPECT_FALSE(files::FolderExists(dir_.path() / "temp/tbtemp"));
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find(
                "Picture 1, \"../x.gif\", is not named as a plain file: it is left out."),
            std::string::npos);
  EXPECT_EQ(Coleccion().Cabecera.NProb, 1);
}

TEST_F(CollectionFiles, SavingWithAMissingPictureWritesNothing) {
  const auto file = dir_.Write("kept.COL", "the old file");
  Open(1, "#IMG('gone.gif'#IMG)");
  Coleccion().ArchivoColeccion = file;
  EXPECT_FALSE(GuardarColeccion());
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, "Picture missing\r\ngone.gif");
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Critical);
  EXPECT_EQ(files::ReadWholeFile(file), "the old file");
  EXPECT_TRUE(Coleccion().HayCambios);
}

TEST_F(CollectionFiles, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  Open(1);
  Coleccion().ArchivoColeccion = dir_.path() / "no such folder" / "x.COL";
  EXPECT_FALSE(GuardarColeccion());
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, "Cannot save\r\n" +
                                          (dir_.path() / "no such folder/x.COL").string() +
                                          "\r\nError = 76\r\nPath not found");
  EXPECT_TRUE(Coleccion().HayCambios);

  // A target that cannot be replaced (here a folder of that name).
  const auto folder = dir_.path() / "taken.COL";
  std::filesystem::create_directory(folder);
  Coleccion().ArchivoColeccion = folder;
  EXPECT_FALSE(GuardarColeccion());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(Coleccion().HayCambios);
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }
}

// The file is write-protected and lies on a disk mounted read-only, which
// no one may write to, root included (run as another user, the test runs
// again as root of a user namespace; where it cannot, the protection of
// the file alone holds for that user).
TEST_F(CollectionFiles, AWriteProtectedFileOffersSaveAs) {
  if (testing_support::RanAgainAsNamespaceRoot()) return;
  const testing_support::SmallDisk disk(dir_.path() / "disk", 64);
  ASSERT_TRUE(disk.ok() || geteuid() != 0) << "no read-only disk for root: " << disk.reason();
  const auto file = disk.ok() ? disk.path() / "ro.COL" : dir_.path() / "ro.COL";
  ASSERT_TRUE(files::WriteFileAtomic(file, "old"));
  std::filesystem::permissions(file, std::filesystem::perms::owner_read);
  if (disk.ok()) {
    ASSERT_EQ(disk.MakeReadOnly(), "");
  }
  Open(1);
  Coleccion().ArchivoColeccion = file;
  EXPECT_FALSE(GuardarColeccion());
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text,
            "Write-protected\r\n" + file.string() + "\r\n\r\nChoose another name");
  EXPECT_TRUE(window_.Did("SaveAs"));
  EXPECT_EQ(files::ReadWholeFile(file), "old");
}

}  // namespace

namespace {

// One file open in two running copies of the program: the copy that opens
// it second is told, and a save over what the other saved since asks first.
class TwoCopies : public CollectionFiles {
 protected:
  void SetUp() override {
    CollectionFiles::SetUp();
    Comunes().TxtOpenInOtherCopy = "Open in another copy:";
    Comunes().TxtFileChangedOnDisk = "Changed since:";
    Comunes().TxtFileChangedChoose = "Write over it?";
    Comunes().TxtFileChangedReplace = "Replace it?";
    file_ = Saved("Gases.COL", 3, "Problem ");
    Coleccion() = EstadoColeccion{};
  }
  void TearDown() override {
    SoltarArchivoAbierto();
    CollectionFiles::TearDown();
  }

  // Deletes problem `n` of the open collection, as the Edit menu does.
  static void Delete(int n) {
    EstadoColeccion& col = Coleccion();
    for (int i = n; i < col.Cabecera.NProb; ++i) col.Problema(i) = col.Problema(i + 1);
    --col.Cabecera.NProb;
    col.HayCambios = true;
  }

  // The statements of the collection in `file`.
  std::vector<std::string> Statements() const {
    const LecturaColeccion leida = LeerBytesColeccion(*files::ReadWholeFile(file_));
    std::vector<std::string> out;
    if (leida.Coleccion)
      for (const TProblema& p : leida.Coleccion->Problemas) out.push_back(p.Enunciado);
    return out;
  }

  // The other copy: opens the file, deletes problem 1 and saves, then
  // keeps running until killed. It says '+' when it was told on opening
  // that another copy holds the file, and saved.
  std::unique_ptr<RunningCopy> OtherCopySaves() {
    return std::make_unique<RunningCopy>([&] {
      Coleccion() = EstadoColeccion{};
      messages_->shown.clear();
      if (!AbrirColeccion(file_)) return '?';
      const bool told = messages_->shown.size() == 1 &&
                        messages_->shown[0].text == "Open in another copy:\r\nGases.COL";
      Delete(1);
      if (!GuardarColeccion()) return 'x';
      return told ? '+' : '-';
    });
  }

  std::filesystem::path file_;
};

TEST_F(TwoCopies, TheSecondCopyIsToldAndASaveOverTheOthersAsksFirst) {
  ASSERT_TRUE(AbrirColeccion(file_));
  EXPECT_TRUE(messages_->shown.empty());
  const auto other = OtherCopySaves();
  EXPECT_EQ(other->Said(), '+');
  const std::vector<std::string> theirs = {"Problem 1", "Problem 2"};
  ASSERT_EQ(Statements(), theirs);

  // This copy deletes problem 2 and saves: asked, with Cancel the default.
  Delete(2);
  const std::string question = "Changed since:\r\n" + file_.string() + "\r\n\r\nWrite over it?";
  struct Case {
    MsgAnswer answer;
    bool saved;
    bool save_as;
  } cases[] = {{MsgAnswer::Cancel, false, false},
               {MsgAnswer::No, false, true},
               {MsgAnswer::Yes, true, false}};
  for (const Case& c : cases) {
    messages_->shown.clear();
    messages_->answers = {c.answer};
    window_.log.clear();
    EXPECT_EQ(GuardarColeccion(), c.saved);
    ASSERT_EQ(messages_->shown.size(), 1u);
    EXPECT_EQ(messages_->shown[0].text, question);
    EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNoCancelDefaultCancel);
    EXPECT_EQ(window_.Did("SaveAs"), c.save_as);
    EXPECT_EQ(Coleccion().HayCambios, !c.saved);
    const std::vector<std::string> ours = {"Problem 0", "Problem 2"};
    EXPECT_EQ(Statements(), c.saved ? ours : theirs);
  }
  // Once written, the file is this copy's again: the next save asks nothing.
  messages_->shown.clear();
  ASSERT_TRUE(GuardarColeccion());
  EXPECT_TRUE(messages_->shown.empty());

  // A copy that was killed holds the file no more.
  other->Kill();
  SinColeccion();
  ASSERT_TRUE(AbrirColeccion(file_));
  EXPECT_TRUE(messages_->shown.empty());
}

// A collection drawn again and saved back over the file it was read from
// holds that file again: a copy that opens it then is told.
TEST_F(TwoCopies, ACollectionDrawnAgainHoldsTheFileItIsSavedTo) {
  ASSERT_TRUE(AbrirColeccion(file_));
  RecomponerTrasRegenerar(1);
  Coleccion().ArchivoColeccion = file_;  // Save As, the same name chosen
  ASSERT_TRUE(GuardarColeccion(DestinoGuardado::Elegido));
  EXPECT_TRUE(messages_->shown.empty());
  EXPECT_EQ(OtherCopySaves()->Said(), '+');
}

// A opens the file; B opens it and is told; A ends; C opens it and is told
// that B holds it still: asking whether another copy holds the file does
// not cost B its own hold.
TEST_F(TwoCopies, AThirdCopyIsToldOfTheSecondAfterTheFirstEnded) {
  SoltarArchivoAbierto();  // the save that made the file held it
  const auto opens = [&] {
    Coleccion() = EstadoColeccion{};
    messages_->shown.clear();
    if (!AbrirColeccion(file_)) return '?';
    return messages_->shown.empty() ? '-' : '+';
  };
  RunningCopy a(opens);
  ASSERT_EQ(a.Said(), '-');
  RunningCopy b(opens);
  EXPECT_EQ(b.Said(), '+');
  a.Kill();
  EXPECT_EQ(opens(), '+');
  EXPECT_EQ(messages_->shown.at(0).text, "Open in another copy:\r\nGases.COL");
}

// Save As onto the file read, changed since: the name was chosen, so the
// only question is whether to write over it; No is the default.
TEST_F(TwoCopies, ACollectionDrawnAgainNoLongerHoldsItsFile) {
  ASSERT_TRUE(AbrirColeccion(file_));
  // Drawn again, the collection has no file: the other copy opens the
  // file it was read from without being told this one holds it.
  RecomponerTrasRegenerar(1);
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  EXPECT_EQ(OtherCopySaves()->Said(), '-');
}

TEST_F(TwoCopies, SaveAsOntoTheChangedFileAsksWhetherToWriteOverIt) {
  ASSERT_TRUE(AbrirColeccion(file_));
  OtherCopySaves()->Kill();
  Delete(3);
  messages_->shown.clear();
  messages_->answers = {MsgAnswer::No};
  EXPECT_FALSE(GuardarColeccion(DestinoGuardado::Elegido));
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text,
            "Changed since:\r\n" + file_.string() + "\r\n\r\nReplace it?");
  EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNoDefaultNo);
  EXPECT_EQ(Statements(), (std::vector<std::string>{"Problem 1", "Problem 2"}));
  // A file of the same size and time whose bytes changed is told apart too.
  messages_->answers = {MsgAnswer::Yes};
  ASSERT_TRUE(GuardarColeccion(DestinoGuardado::Elegido));
  std::string bytes = *files::ReadWholeFile(file_);
  const auto time = std::filesystem::last_write_time(file_);
  bytes[bytes.find("Problem 1")] = 'p';
  files::WriteFileAtomic(file_, bytes);
  std::filesystem::last_write_time(file_, time);
  messages_->shown.clear();
  messages_->answers = {MsgAnswer::Cancel};
  EXPECT_FALSE(GuardarColeccion());
  EXPECT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(*files::ReadWholeFile(file_), bytes);
}

}  // namespace
