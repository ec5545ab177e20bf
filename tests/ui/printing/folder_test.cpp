// The folder chooser, File > Print folder and the per-student collections.
#include <sys/wait.h>
#include <unistd.h>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "core/collection/collection_window.h"
#include "core/collection/student_list.h"
#include "core/modules/module_registry.h"
#include "core/program/problem_regen.h"
#include "engine/picture_files.h"
#include "engine/surface.h"
#include "generators/registry.h"
#include "platform/cp1252.h"
#include "platform/qt/window_title.h"
#include "platform/random_stream.h"
#include "tests/core/collection/collection_test_data.h"
#include "tests/support/recording_loader.h"
#include "tests/ui/printing/print_fixture.h"
#include "ui/printing/folder_print.h"
#include "ui/printing/form_busca_carpeta.h"
#include "ui/printing/form_multi_col_per.h"
#include "ui/printing/per_student_command.h"

namespace {

std::vector<std::string> Names(const QListWidget& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.count(); ++i) names.push_back(FromQString(list.item(i)->text()));
  return names;
}

class FolderTest : public PrintTest {
 protected:
  void SetUp() override {
    PrintTest::SetUp();
    program_.Write("lang/ENG_WIN_SEF.lmo",
                   *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_SEF.lmo"));
    IdiomaSEF() = TablaIdioma("SEF");
    Resultados() = ResultadosDialogo{};
    PorAlumno() = ColeccionesPorAlumno{};
  }
  // File > Print folder on the main window, its chooser accepting `folder`.
  std::unique_ptr<ComandoImprimirCarpeta> PrintingFolder(FormMain& w,
                                                         const std::filesystem::path& folder) {
    auto command = std::make_unique<ComandoImprimirCarpeta>(w);
    w.imprimir_carpeta = [c = command.get()] { c->Ejecutar(); };
    command->mostrar_buscador = [&w, folder] {
      FormBuscaCarpeta chooser(&w);
      chooser.PonerRuta(folder);
      chooser.CmdOK_Click();
    };
    return command;
  }
  // The print dialog's answer: every file, every page, to a PDF file.
  std::function<void()> AcceptAllTo(const std::filesystem::path& pdf) {
    return [pdf] {
      AjustesImpresion& a = Impresion();
      a.Impresora = DestinoImpresion{true, {}, pdf};
      a.PaginasAImprimir = CalcularPaginas(EleccionPaginas::Todas, "", 1, 500).paginas;
      a.NumCopias = 1;
      a.Intercalar = true;
      for (int i = 1; i <= a.NumArchivosCarpeta; ++i)
        a.ArchivosElegidos[static_cast<size_t>(i)] = true;
      a.ImpresionAceptada = true;
    };
  }
};

TEST_F(FolderTest, EveryKeyOfTheChooserHasAnEnglishText) {
  for (const char* key :
       {"Open_WKS_folder", "Select_place_New_Folder", "New_folder", "No_WS_files", "One_WS_file",
        "Count_WS_files", "Drive_and_folders", "Files", "Folder_hasnot_COL"})
    EXPECT_NE(IdiomaSEF().GetL_win(key), "") << key;
}

TEST_F(FolderTest, ChooserListsTheCollectionsAndAcceptsOnlyAFolderWithOne) {
  Load();
  const std::filesystem::path folder = work_.path() / "saved";
  for (const char* name : {"b.col", "A.COL", "c.col", "notes.txt", ".hidden.col", "d.col.bak"})
    work_.Write(std::string("saved/") + name, "x");
  std::filesystem::create_directories(folder / "folder.col");
  std::filesystem::create_directories(work_.path() / "empty");

  Resultados().CarpetaAceptada = true;  // left over from an earlier showing
  FormBuscaCarpeta chooser(window_.get());
  EXPECT_FALSE(Resultados().CarpetaAceptada);
  chooser.PonerRuta(work_.path() / "empty");
  EXPECT_EQ(FromQString(chooser.Label6().text()), "No collection files");
  chooser.CmdOK_Click();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find("no collection files"), std::string::npos);
  EXPECT_FALSE(Resultados().CarpetaAceptada);
  EXPECT_EQ(Impresion().NumArchivosCarpeta, 0);

  chooser.PonerRuta(folder);
  EXPECT_EQ(Names(chooser.List1()), (std::vector<std::string>{"A.COL", "b.col", "c.col"}));
  EXPECT_EQ(FromQString(chooser.Label6().text()), "3 collection files");
  chooser.CmdOK_Click();
  const AjustesImpresion& a = Impresion();
  EXPECT_TRUE(Resultados().CarpetaAceptada);
  EXPECT_EQ(a.CarpetaColecciones, folder);
  ASSERT_EQ(a.NumArchivosCarpeta, 3);
  EXPECT_EQ(a.ArchivosCarpeta[1], "A.COL");
  EXPECT_EQ(a.ArchivosCarpeta[3], "c.col");
  EXPECT_EQ(a.ArchivosCarpeta.size(), 4u);
  EXPECT_EQ(Stored("Colfolder", "path"), folder.string());

  // The next opening starts in that folder, and Cancel is not taken for OK.
  FormBuscaCarpeta again(window_.get());
  EXPECT_EQ(again.Ruta(), folder);
  EXPECT_FALSE(Resultados().CarpetaAceptada);
  again.CmdCancel_Click();
  EXPECT_FALSE(Resultados().CarpetaAceptada);
  EXPECT_EQ(a.NumArchivosCarpeta, 0);
  EXPECT_EQ(a.CarpetaColecciones, folder);
}

TEST_F(FolderTest, ChooserForANewFolderRefusesAParentThatHasOneOfThatName) {
  Load();
  Resultados().ModoBuscaCarpeta = 1;
  Resultados().NombreCarpetaNueva = "20260107-090503";
  work_.Write("taken/20260107-090503", "a file in the way");
  std::filesystem::create_directories(work_.path() / "free");
  FormBuscaCarpeta chooser(window_.get());
  EXPECT_EQ(FromQString(chooser.windowTitle()),
            "Choose where to create the new folder 20260107-090503");
  EXPECT_TRUE(chooser.List1().isHidden());
  chooser.PonerRuta(work_.path() / "taken");
  chooser.CmdOK_Click();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, Comunes().TxtTargetFolderAlreadyExits);
  EXPECT_FALSE(Resultados().CarpetaAceptada);

  chooser.PonerRuta(work_.path() / "free");
  EXPECT_EQ(PathOf(chooser.Label2().text()), work_.path() / "free" / "20260107-090503");
  chooser.CmdOK_Click();
  EXPECT_TRUE(Resultados().CarpetaAceptada);
  EXPECT_EQ(Impresion().CarpetaColecciones, work_.path() / "free");
  EXPECT_EQ(Impresion().NumArchivosCarpeta, 0);
}

// Three good collections and a broken file: the three print in one job, in
// name order, the broken one is skipped without stopping the run and named
// in the summary, and the last printed collection stays open.
TEST_F(FolderTest, FolderPrintingSkipsABrokenFileAndListsIt) {
  FormMain& w = Shown();
  const std::filesystem::path folder = work_.path() / "class";
  std::filesystem::create_directories(folder);
  for (const char* name : {"A.col", "C.col", "D.col"}) {
    const auto written = PagedCollection(2, name);
    std::filesystem::rename(written, folder / name);
  }
  work_.Write("class/B.col", "#CABECERA) this is not a whole collection");
  const auto owned = PrintingFolder(w, folder);
  ComandoImprimirCarpeta& command = *owned;
  const auto pdf = work_.path() / "class.pdf";
  command.mostrar_dialogo = AcceptAllTo(pdf);
  std::vector<std::string> sheets;
  command.tras_hoja = [&](const std::string& file, int32_t page) {
    sheets.push_back(file + ":" + std::to_string(page));
  };
  w.Menus().mnu_File_Print_folder->trigger();

  EXPECT_EQ(sheets, (std::vector<std::string>{"A.col:1", "A.col:2", "C.col:1", "C.col:2", "D.col:1",
                                              "D.col:2"}));
  EXPECT_EQ(PdfPageWords(pdf, work_.path(), 2), "1 2 1 2 1 2");
  ASSERT_EQ(messages_->shown.size(), 1u);
  const std::string& summary = messages_->shown[0].text;
  EXPECT_NE(summary.find("Collections printed: 3"), std::string::npos) << summary;
  EXPECT_NE(summary.find("B.col"), std::string::npos) << summary;
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(Coleccion().ArchivoColeccion, folder / "D.col");
  EXPECT_FALSE(Coleccion().AppOcupada);
  EXPECT_EQ(Impresion().NumArchivosCarpeta, 0);
  EXPECT_EQ(w.UltimaCarpeta(), folder);
}

// A damaged file prints what it still holds, as it opens, and the summary
// names its damage; the run does not stop on a message.
TEST_F(FolderTest, ADamagedFilePrintsWhatItHoldsAndTheSummaryNamesTheDamage) {
  FormMain& w = Shown();
  const std::filesystem::path folder = work_.path() / "class";
  std::filesystem::create_directories(folder);
  std::filesystem::rename(PagedCollection(2, "A.col"), folder / "A.col");
  std::string bytes = *files::ReadWholeFile(PagedCollection(3, "B.col"));
  bytes.replace(bytes.find("#PRO002)"), 8, "#PRO002]");
  work_.Write("class/B.col", bytes);
  const auto owned = PrintingFolder(w, folder);
  const auto pdf = work_.path() / "class.pdf";
  owned->mostrar_dialogo = AcceptAllTo(pdf);
  std::vector<std::string> sheets;
  owned->tras_hoja = [&](const std::string& file, int32_t page) {
    sheets.push_back(file + ":" + std::to_string(page));
  };
  w.Menus().mnu_File_Print_folder->trigger();

  EXPECT_EQ(sheets, (std::vector<std::string>{"A.col:1", "A.col:2", "B.col:1", "B.col:2"}));
  ASSERT_EQ(messages_->shown.size(), 1u);
  const std::string& summary = messages_->shown[0].text;
  EXPECT_NE(summary.find("Collections printed: 2\r\n    A.col\r\n    B.col"), std::string::npos)
      << summary;
  const size_t damaged = summary.find(IdiomaPRI().GetL_win("FolderPrintedDamaged", true));
  ASSERT_NE(damaged, std::string::npos) << summary;
  EXPECT_EQ(summary.substr(damaged).find("\r\n    B.col\r\n        Byte "),
            IdiomaPRI().GetL_win("FolderPrintedDamaged", true).size())
      << summary;
  EXPECT_NE(summary.find("Problem 2 is missing or cut short"), std::string::npos) << summary;
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(Coleccion().ArchivoDanado());
}

// Pages no file has print nothing of that file, and when no file has them
// no job goes out at all; the summary names those files.
TEST_F(FolderTest, FilesWithoutTheChosenPagesAreNamedAndNoBlankSheetGoesOut) {
  FormMain& w = Shown();
  const std::filesystem::path folder = work_.path() / "mixed";
  std::filesystem::create_directories(folder);
  std::filesystem::rename(PagedCollection(2, "Short.col"), folder / "Short.col");
  std::filesystem::rename(PagedCollection(6, "Long.col"), folder / "Long.col");
  const auto owned = PrintingFolder(w, folder);
  ComandoImprimirCarpeta& command = *owned;
  struct Case {
    const char* pages;
    const char* printed;  // the sheets of the PDF file, "" for no file
    const char* count;
    std::vector<std::string> without;
  } cases[] = {{"5", "5", "Collections printed: 1", {"Short.col"}},
               {"9", "", "Collections printed: 0", {"Long.col", "Short.col"}}};
  for (const Case& c : cases) {
    messages_->shown.clear();
    const auto pdf = work_.path() / (std::string("pages") + c.pages + ".pdf");
    command.mostrar_dialogo = [&] {
      AcceptAllTo(pdf)();
      Impresion().PaginasAImprimir =
          CalcularPaginas(EleccionPaginas::Intervalos, c.pages, 1, 500).paginas;
    };
    w.Menus().mnu_File_Print_folder->trigger();
    if (*c.printed) {
      EXPECT_EQ(PdfPageWords(pdf, work_.path(), 6), c.printed);
    } else {
      EXPECT_FALSE(std::filesystem::exists(pdf)) << "a sheet went out for pages " << c.pages;
    }
    ASSERT_EQ(messages_->shown.size(), 1u);
    const std::string& summary = messages_->shown[0].text;
    EXPECT_NE(summary.find(c.count), std::string::npos) << summary;
    const size_t heading = summary.find(IdiomaPRI().GetL_win("FolderNoChosenPage"));
    ASSERT_NE(heading, std::string::npos) << summary;
    for (const std::string& name : c.without)
      EXPECT_NE(summary.find(name, heading), std::string::npos) << summary;
    EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
    EXPECT_FALSE(Coleccion().AppOcupada);
  }
}

// A folder of 600 one-page collections, "S000.col" to "S599.col", made once
// for the whole test program: plain writes, small files.
const std::filesystem::path& FolderOf600() {
  static const testing_support::TempFolder folder;
  static const bool made = [] {
    TCabecera c;
    c.NProb = 1;
    std::vector<TProblema> problems(1);
    problems[0].Modulo = "ANEU_QUIM_RDX";
    problems[0].NumTipo = 1;
    problems[0].Enunciado = PageWord(1);
    const std::string bytes = EscribirBytesColeccion(c, problems, [](const std::string&) {
                                return ImagenBuscada{};
                              }).Bytes;
    for (int i = 0; i < 600; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "S%03d.col", i);
      std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    }
    return true;
  }();
  EXPECT_TRUE(made);
  return folder.path();
}

// Every collection of a folder is offered and can be printed, however many
// it holds: here the last two of 600.
TEST_F(FolderTest, AFolderOf600CollectionsOffersAndPrintsEveryOne) {
  FormMain& w = Shown();
  const std::filesystem::path& folder = FolderOf600();
  const auto owned = PrintingFolder(w, folder);
  ComandoImprimirCarpeta& command = *owned;
  const auto pdf = work_.path() / "year.pdf";
  command.mostrar_dialogo = [&] {
    const AjustesImpresion& a = Impresion();
    ASSERT_EQ(a.NumArchivosCarpeta, 600);
    EXPECT_EQ(a.ArchivosCarpeta[600], "S599.col");
    {
      frmImprimir dialog(&w, UltimaPaginaElegible(500), 1);
      ASSERT_EQ(dialog.List1().count(), 600);
      // The teacher picks the last two rows of the list.
      dialog.Cmd_SEL_Click(1);
      dialog.List1().item(598)->setSelected(true);
      dialog.List1().item(599)->setSelected(true);
      Impresion().Impresora = DestinoImpresion{true, {}, pdf};
      dialogs_.save_answers.push_back(pdf);
      dialog.cmdImprimir_Click();
    }
    ASSERT_TRUE(Impresion().ImpresionAceptada);
    EXPECT_TRUE(Impresion().ArchivosElegidos[599] && Impresion().ArchivosElegidos[600]);
    EXPECT_FALSE(Impresion().ArchivosElegidos[1]);
  };
  std::vector<std::string> sheets;
  command.tras_hoja = [&](const std::string& file, int32_t) { sheets.push_back(file); };
  w.Menus().mnu_File_Print_folder->trigger();
  EXPECT_EQ(sheets, (std::vector<std::string>{"S598.col", "S599.col"}));
  EXPECT_EQ(PdfPageWords(pdf, work_.path(), 1), "1 1");
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find("Collections printed: 2"), std::string::npos)
      << messages_->shown[0].text;
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Information);
}

class PerStudentTest : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    // The generators read their texts from the program's language files.
    for (const auto& e :
         std::filesystem::directory_iterator(testing_support::SourceFolder() / "lang"))
      program_.Write("lang/" + e.path().filename().string(), *files::ReadWholeFile(e.path()));
    OlvidarModulosRegistrados();
    RegistrarModulosGeneradores();
    SharedRandom().UseFixedSeed(32);
  }
  void TearDown() override {
    SharedRandom().UseClock();
    OlvidarModulosRegistrados();
    FolderTest::TearDown();
  }
  // The per-student command on the window: its dialog takes the class list
  // `list` as it stands and creates the new folder in the work folder.
  std::unique_ptr<ComandoPorAlumno> CommandForList(FormMain& w, const std::string& list) {
    Put("Alumnos", "ListFile", work_.Write("class.txt", list).string());
    auto command = std::make_unique<ComandoPorAlumno>(w);
    Impresion().CarpetaColecciones = work_.path();
    command->mostrar_dialogo_alumnos = [&w] {
      FormMultiColPer dialog(&w);
      dialog.CmdOK_Click();
    };
    command->progreso = [](size_t, size_t) { return true; };
    return command;
  }
  // A saved collection of three problems of one type (lists of `items`),
  // open in the window.
  FormMain& WithThree(const std::string& title, const std::string& module, int16_t type,
                      int16_t items = 0) {
    FormMain& w = Shown();
    EstadoColeccion& c = Coleccion();
    c.Cabecera = TCabecera{};
    c.Cabecera.Titulo = title;
    c.Cabecera.PosTi1 = "Group 4B";
    c.Cabecera.PosSol = 3;
    c.Cabecera.NProb = 3;
    for (int i = 1; i <= 3; ++i) {
      TProblema& p = c.Problema(i);
      p.Modulo = module;
      p.NumTipo = type;
      p.NumApartados = items;
      p.OpcionA = 1;
      p.OpcionB = 1;
      p.NumVariante = static_cast<int32_t>(100 * i);
      RegenerarProblema(p, i, false);
      EXPECT_EQ(p.Enunciado.find("<"), std::string::npos) << p.Enunciado;
    }
    c.ArchivoColeccion = work_.path() / (title + ".col");
    EXPECT_TRUE(GuardarColeccion());
    EXPECT_TRUE(AbrirColeccion(c.ArchivoColeccion));
    return w;
  }
  FormMain& WithKinetics() { return WithThree("Kinetics", "ANEU_QUIM_CEP", 1); }
};

TEST_F(PerStudentTest, AClassOfThirtyGetsThirtyCollections) {
  FormMain& w = WithKinetics();
  const std::string long_name(300, 'L');
  // A UTF-8 class list with blank lines, markup characters, the same name
  // twice and a 300-character name.
  std::vector<std::string> typed = {"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1\x65z",
                                    "Zo\xC3\xAB M\xC3\xBCller",
                                    "Ana_Mar\xC3\xAD"
                                    "a & Co",
                                    "R#1^2",
                                    long_name,
                                    "Twin",
                                    "Twin"};
  for (int i = typed.size(); i < 30; ++i) typed.push_back("Student " + std::to_string(i + 1));
  std::string list = "\r\n";
  for (const std::string& n : typed) list += "  " + n + " \r\n\r\n";
  const auto list_file = work_.Write("class list.txt", list);
  Put("Alumnos", "ListFile", list_file.string());

  // Unsaved edits of the open collection must survive the run.
  EstadoColeccion& c = Coleccion();
  c.Cabecera.Titulo = "Kinetics, edited";
  c.HayCambios = true;
  const std::string second = c.Problema(2).Enunciado;
  const std::string first = c.Problema(1).Enunciado;
  messages_->answers = {MsgAnswer::No};  // do not save first

  ComandoPorAlumno command(w);
  Impresion().CarpetaColecciones = work_.path();
  command.mostrar_dialogo_alumnos = [&] {
    FormMultiColPer dialog(&w);
    EXPECT_EQ(PathOf(dialog.LblALUMFILE().text()), list_file);
    dialog.List1().item(1)->setSelected(false);  // problem 2 stays as it is
    dialog.CmdOK_Click();
  };
  bool print_offered = false;
  command.mostrar_dialogo = [&] { print_offered = true; };
  command.Ejecutar();

  ASSERT_TRUE(print_offered);
  const std::filesystem::path folder = work_.path() / Resultados().NombreCarpetaNueva;
  std::vector<std::string> files = ListarColecciones(folder);
  ASSERT_EQ(files.size(), 30u) << messages_->shown.back().text;
  EXPECT_TRUE(command.no_escritos.empty());
  std::set<std::string> headers, statements1, statements3;
  for (const std::string& f : files) {
    const auto read = LeerBytesColeccion(*files::ReadWholeFile(RutaEnCarpeta(folder, f)));
    ASSERT_TRUE(read.Coleccion) << f;
    const TCabecera& h = read.Coleccion->Cabecera;
    EXPECT_EQ(h.PosTi1, "Group 4B");
    headers.insert(h.PosTi2);
    statements1.insert(read.Coleccion->Problemas[0].Enunciado);
    EXPECT_EQ(read.Coleccion->Problemas[1].Enunciado, second) << f;
    statements3.insert(read.Coleccion->Problemas[2].Enunciado);
  }
  // Every name as typed (accents in Windows-1252, markup escaped), and the
  // two students of one name both have a file.
  for (const std::string& n : typed)
    EXPECT_EQ(headers.count(LineaAlumno("Student: ", cp1252::FromUtf8(n))), 1u) << n;
  EXPECT_EQ(headers.size(), 29u);
  EXPECT_EQ(statements1.size(), 30u);
  EXPECT_EQ(statements3.size(), 30u);
  EXPECT_NE(std::find(files.begin(), files.end(), "Jos\xE9 N\xFA\xF1\x65z.col"), files.end());
  EXPECT_NE(std::find(files.begin(), files.end(), "Twin.col"), files.end());

  // The open collection as it was, unsaved edits included.
  EXPECT_EQ(c.Cabecera.Titulo, "Kinetics, edited");
  EXPECT_TRUE(c.HayCambios);
  EXPECT_EQ(c.Cabecera.PosTi2, "");
  EXPECT_EQ(c.Problema(1).Enunciado, first);
  EXPECT_EQ(c.ArchivoColeccion, work_.path() / "Kinetics.col");
  EXPECT_GT(c.NumBloques, 0);
  EXPECT_EQ(Impresion().CarpetaColecciones, work_.path());
  const std::string& summary = messages_->shown.back().text;
  EXPECT_NE(summary.find("Collections written for the students: 30"), std::string::npos) << summary;
}

// Hydrides to formulate: the table holds eighteen. A student's third list
// of eight, drawn around the two lists every student shares, must repeat
// some, and the teacher is told which students and problems before the
// print dialog, where the printing can still be cancelled.
TEST_F(PerStudentTest, StudentsWhoseProblemsRepeatOneAnotherAreNamedBeforePrinting) {
  FormMain& w = WithThree("Hydrides", "ANEU_QUIM_FIN", 13, 8);
  auto command = CommandForList(w, "Ann\r\nBen\r\n");
  command->mostrar_dialogo_alumnos = [&w] {
    FormMultiColPer dialog(&w);
    dialog.List1().item(0)->setSelected(false);
    dialog.List1().item(1)->setSelected(false);
    dialog.CmdOK_Click();
  };
  std::vector<std::string> before_dialog;
  command->mostrar_dialogo = [&] {
    for (const auto& m : messages_->shown) before_dialog.push_back(m.text);
  };
  command->Ejecutar();
  ASSERT_EQ(command->escritos.size(), 2u);
  ASSERT_EQ(command->con_repeticion.size(), 2u);
  for (const RepeticionesAlumno& a : command->con_repeticion) {
    ASSERT_FALSE(a.repeticiones.empty()) << a.alumno;
    EXPECT_EQ(a.repeticiones[0].problema, 2) << a.alumno;
  }
  const std::string repeats = IdiomaPRI().GetL_win("RepeatsStudents", true);
  const auto named = std::find_if(before_dialog.begin(), before_dialog.end(),
                                  [&](const std::string& t) { return t.find(repeats) == 0; });
  ASSERT_NE(named, before_dialog.end()) << "no message names the repeats before the print dialog";
  EXPECT_NE(named->find("    Ann:\r\n        Problems "), std::string::npos) << *named;
  EXPECT_NE(named->find("    Ben:\r\n        Problems "), std::string::npos) << *named;
  // The summary after printing says so again, without listing them twice.
  const auto& summary = messages_->shown.back();
  EXPECT_EQ(summary.icon, MsgIcon::Exclamation);
  EXPECT_EQ(summary.text.find("    Ann:"), std::string::npos) << summary.text;
  EXPECT_NE(summary.text.find(IdiomaPRI().GetL_win("RepeatsStudentsNamed", true)),
            std::string::npos)
      << summary.text;
}

TEST_F(PerStudentTest, StudentsArePrintedInOneJobAndAnExistingFolderIsRefused) {
  FormMain& w = WithKinetics();
  const auto owned = CommandForList(w, "Ana\nLuis\nOmar Al-Sayed\n");
  ComandoPorAlumno& command = *owned;
  const auto pdf = work_.path() / "three.pdf";
  command.mostrar_dialogo = AcceptAllTo(pdf);
  command.Ejecutar();
  const auto pages = PdfPageTexts(pdf, work_.path());
  ASSERT_FALSE(pages.empty());
  EXPECT_NE(pages.front().find("Student: Ana"), std::string::npos) << pages.front();
  // The hyphen of a name prints as a hyphen, not as a minus sign.
  EXPECT_NE(pages.back().find("Student: Omar Al-Sayed"), std::string::npos) << pages.back();
  EXPECT_EQ(Coleccion().ArchivoColeccion, work_.path() / "Kinetics.col");
  EXPECT_FALSE(Coleccion().HayCambios);

  // The same folder name again: refused, nothing written.
  messages_->shown.clear();
  const std::string taken = Resultados().NombreCarpetaNueva;
  command.mostrar_dialogo_alumnos = [&] {
    Resultados().NombreCarpetaNueva = taken;
    Resultados().CarpetaAceptada = true;
  };
  command.Ejecutar();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text.rfind(Comunes().TxtTargetFolderAlreadyExits, 0), 0u);
  EXPECT_EQ(ListarColecciones(work_.path() / taken).size(), 3u);
}

// A class of 600: the question says how many collections will be written,
// and the print dialog then offers all 600.
TEST_F(PerStudentTest, AClassOf600IsOfferedWholeForPrinting) {
  FormMain& w = WithKinetics();
  std::string list;
  for (int i = 1; i <= 600; ++i) list += "Student " + std::to_string(i) + "\n";
  const auto owned = CommandForList(w, list);
  ComandoPorAlumno& command = *owned;
  command.mostrar_dialogo_alumnos = [&w] {
    FormMultiColPer dialog(&w);
    dialog.Cmd_SEL_Click(1);  // the same problems for all: quick to write
    dialog.CmdOK_Click();
  };
  const auto pdf = work_.path() / "last.pdf";
  int offered = 0;
  command.mostrar_dialogo = [&] {
    offered = Impresion().NumArchivosCarpeta;
    AcceptAllTo(pdf)();
    for (int i = 1; i < offered; ++i) Impresion().ArchivosElegidos[static_cast<size_t>(i)] = false;
  };
  command.Ejecutar();
  ASSERT_FALSE(messages_->shown.empty());
  EXPECT_NE(messages_->shown.front().text.find("600 collections will be written"),
            std::string::npos)
      << messages_->shown.front().text;
  EXPECT_EQ(command.escritos.size(), 600u);
  EXPECT_EQ(offered, 600);
  const auto pages = PdfPageTexts(pdf, work_.path());
  ASSERT_FALSE(pages.empty());
  // The last file in name order is the 99th student's.
  EXPECT_NE(pages.front().find("Student: Student 99"), std::string::npos) << pages.front();
  const std::string& summary = messages_->shown.back().text;
  EXPECT_NE(summary.find("Collections printed: 1"), std::string::npos) << summary;
}

// The progress windows of printing, folder printing and the class run show
// the program's title whole: each is as wide as its title needs.
TEST_F(PerStudentTest, ProgressWindowsAreWideEnoughForTheirWholeTitle) {
  FormMain& w = WithKinetics();
  std::set<std::string> seen;
  const auto look = [&](const char* which) {
    const auto progress = w.findChildren<QProgressDialog*>();
    ASSERT_EQ(progress.size(), 1) << which;
    EXPECT_EQ(FromQString(progress[0]->windowTitle()), "Tembrolux - Quillomar - Chemistry");
    EXPECT_GE(progress[0]->width(), AnchoParaTitulo(progress[0]->windowTitle())) << which;
    seen.insert(which);
  };
  ComandoImprimir print(w);
  print.mostrar_dialogo = AcceptAllTo(work_.path() / "one.pdf");
  print.tras_hoja = [&](int32_t) { look("print"); };
  print.Ejecutar();

  Put("Alumnos", "ListFile", work_.Write("two.txt", "Ana\nLuis\n").string());
  ComandoPorAlumno run(w);
  Impresion().CarpetaColecciones = work_.path();
  run.mostrar_dialogo_alumnos = [&w] {
    FormMultiColPer dialog(&w);
    dialog.CmdOK_Click();
  };
  // The class run's own progress window, looked at once it has drawn.
  const auto shown = run.progreso;
  run.progreso = [&](size_t done, size_t total) {
    const bool go = shown(done, total);
    look("class");
    return go;
  };
  run.mostrar_dialogo = AcceptAllTo(work_.path() / "two.pdf");
  run.Carpeta().tras_hoja = [&](const std::string&, int32_t) { look("folder"); };
  run.Ejecutar();
  EXPECT_EQ(seen, (std::set<std::string>{"print", "folder", "class"}));
}

// HOME pointed elsewhere for the life of the object.
class ScopedHome {
 public:
  explicit ScopedHome(const std::filesystem::path& home) {
    const char* old = std::getenv("HOME");
    if (old) previous_ = old;
    setenv("HOME", home.c_str(), 1);
  }
  ~ScopedHome() {
    if (previous_) {
      setenv("HOME", previous_->c_str(), 1);
    } else {
      unsetenv("HOME");
    }
  }

 private:
  std::optional<std::string> previous_;
};

// A fresh account has no documents folder: the dialog proposes the home
// folder and the folder chooser opens on it, and the run writes there. A
// parent folder that has gone by the time the run starts is made again.
TEST_F(PerStudentTest, OnAFreshAccountTheClassRunWritesIntoAFolderThatExists) {
  const std::filesystem::path home = std::filesystem::canonical(work_.path()) / "home";
  std::filesystem::create_directories(home);
  const ScopedHome scoped(home);
  FormMain& w = WithKinetics();
  Impresion().CarpetaColecciones.clear();
  Put("Alumnos", "ListFile", work_.Write("two.txt", "Ana\nLuis\n").string());
  ComandoPorAlumno command(w);
  command.mostrar_dialogo_alumnos = [&] {
    FormMultiColPer dialog(&w);
    EXPECT_EQ(PathOf(dialog.LblFOLDER().text()).parent_path(), home);
    Resultados().ModoBuscaCarpeta = 1;
    FormBuscaCarpeta chooser(&dialog);
    EXPECT_EQ(chooser.Ruta(), home);
    chooser.CmdCancel_Click();
    dialog.CmdOK_Click();
  };
  command.mostrar_dialogo = [] {};
  command.progreso = [](size_t, size_t) { return true; };
  command.Ejecutar();
  EXPECT_EQ(ListarColecciones(home / Resultados().NombreCarpetaNueva).size(), 2u)
      << messages_->shown.back().text;

  const std::filesystem::path gone = work_.path() / "gone" / "deeper";
  Impresion().CarpetaColecciones = gone;
  command.mostrar_dialogo_alumnos = [&] {
    FormMultiColPer dialog(&w);
    dialog.CmdOK_Click();
  };
  command.Ejecutar();
  EXPECT_EQ(ListarColecciones(gone / Resultados().NombreCarpetaNueva).size(), 2u)
      << messages_->shown.back().text;
  EXPECT_FALSE(std::filesystem::exists(home / "Documents"));
}

// A class list typed in Cyrillic, Greek and Chinese, with Polish and German
// names: what the collection files cannot hold prints in Latin letters,
// what they can hold prints as typed, the summary names each changed name
// as typed and as printed, and the teacher is asked first about two
// students whose sheets would bear the same name.
TEST_F(PerStudentTest, NamesInOtherScriptsPrintInLatinLettersAndAreListed) {
  FormMain& w = WithKinetics();
  const std::string ivan =
      "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80"
      "\xD0\xBE\xD0\xB2";                                 // Иван Петров
  const std::string li_lei = "\xE6\x9D\x8E\xE9\x9B\xB7";  // 李雷
  const std::string alexis = "\xCE\x91\xCE\xBB\xCE\xAD\xCE\xBE\xCE\xB7\xCF\x82";  // Αλέξης
  const std::string lukasz = "\xC5\x81ukasz Nowak";                               // Łukasz
  const auto command =
      CommandForList(w, ivan + "\r\n" + li_lei + "\r\n" + alexis + "\r\n" + lukasz +
                            "\r\nLukasz Nowak\r\nZo\xC3\xAB M\xC3\xBCller\r\n");
  const auto pdf = work_.path() / "class.pdf";
  command->mostrar_dialogo = AcceptAllTo(pdf);
  command->Ejecutar();

  // Before anything was written: the two Lukasz, as typed and as printed.
  ASSERT_GE(messages_->shown.size(), 2u);
  const auto& question = messages_->shown.front();
  EXPECT_EQ(question.buttons, MsgButtons::YesNo);
  ASSERT_TRUE(question.utf8);
  EXPECT_NE(question.text.find(lukasz + ", Lukasz Nowak \xE2\x86\x92 Lukasz Nowak"),
            std::string::npos)
      << question.text;

  const std::filesystem::path folder = work_.path() / Resultados().NombreCarpetaNueva;
  const std::vector<std::string> files = ListarColecciones(folder);
  ASSERT_EQ(files.size(), 6u);
  // (A file name keeps the Spanish accents only: the e with diaeresis goes.)
  for (const char* name :
       {"Alexes.col", "Ivan Petrov.col", "li lei.col", "Lukasz Nowak.col", "Zo M\xFCller.col"})
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name;
  const auto read =
      LeerBytesColeccion(*files::ReadWholeFile(RutaEnCarpeta(folder, "Ivan Petrov.col")));
  ASSERT_TRUE(read.Coleccion);
  EXPECT_EQ(read.Coleccion->Cabecera.PosTi2, "Student: Ivan Petrov");

  // On paper every sheet names its student in letters a reader can read.
  std::string printed;
  for (const std::string& page : PdfPageTexts(pdf, work_.path())) printed += page;
  for (const char* line : {"Student: Ivan Petrov", "Student: li lei", "Student: Alexes",
                           "Student: Lukasz Nowak", "Student: Zo\xC3\xAB M\xC3\xBCller"})
    EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
  EXPECT_EQ(printed.find("Student: ?"), std::string::npos) << printed;

  // The summary: each changed name as typed, then as printed.
  const auto& summary = messages_->shown.back();
  ASSERT_TRUE(summary.utf8);
  const size_t heading =
      summary.text.find(cp1252::ToUtf8(IdiomaPRI().GetL_win("StudentNamesChanged", true)));
  ASSERT_NE(heading, std::string::npos) << summary.text;
  for (const std::string& changed :
       {ivan + " \xE2\x86\x92 Ivan Petrov", li_lei + " \xE2\x86\x92 li lei",
        alexis + " \xE2\x86\x92 Alexes", lukasz + " \xE2\x86\x92 Lukasz Nowak"})
    EXPECT_NE(summary.text.find(changed, heading), std::string::npos) << changed << summary.text;
  const std::string changed_part =
      summary.text.substr(heading, summary.text.find("\r\n\r\n", heading) - heading);
  EXPECT_EQ(changed_part.find("Zo"), std::string::npos) << changed_part;
  // The rest of the summary, Windows-1252 text, comes over in UTF-8 too.
  const std::string folder_text = cp1252::ToUtf8(cp1252::FromUtf8(folder.string()));
  EXPECT_NE(summary.text.find(folder_text), std::string::npos) << summary.text;
}

// Answered No, the question about students who would print alike leaves
// the dialog open: nothing is created, and the teacher may mend the list.
TEST_F(PerStudentTest, StudentsWhoWouldPrintAlikeCanStopTheRunBeforeAnythingIsWritten) {
  FormMain& w = WithKinetics();
  const auto command = CommandForList(w, "\xC5\x81ukasz Nowak\nAna\nLukasz Nowak\n");
  bool refused = false;
  command->mostrar_dialogo_alumnos = [&] {
    FormMultiColPer dialog(&w);
    messages_->answers = {MsgAnswer::No};
    dialog.CmdOK_Click();
    refused = !Resultados().CarpetaAceptada && PorAlumno().ListaAlumnos.empty();
  };
  command->Ejecutar();
  EXPECT_TRUE(refused);
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].buttons, MsgButtons::YesNo);
  EXPECT_FALSE(std::filesystem::exists(work_.path() / Resultados().NombreCarpetaNueva));
}

// The run shows how far it has come; Cancel stops it between two files:
// what was written stays, nothing is offered for printing, the summary
// says so (and names no student the run did not come to), and the open
// collection is as it was.
TEST_F(PerStudentTest, CancelStopsTheRunBetweenFilesAndKeepsWhatWasWritten) {
  FormMain& w = WithKinetics();
  std::string list;
  for (int i = 1; i <= 7; ++i) list += "Student " + std::to_string(i) + "\n";
  list += "\xC5\x8Cta Ren\n";
  const auto owned = CommandForList(w, list);
  ComandoPorAlumno& command = *owned;
  bool print_offered = false;
  command.mostrar_dialogo = [&] { print_offered = true; };
  std::vector<std::pair<size_t, size_t>> told;
  command.progreso = [&](size_t done, size_t total) {
    told.emplace_back(done, total);
    return done < 3;
  };
  const std::string first = Coleccion().Problema(1).Enunciado;
  command.Ejecutar();

  const std::vector<std::pair<size_t, size_t>> expected = {{0, 8}, {1, 8}, {2, 8}, {3, 8}};
  EXPECT_EQ(told, expected);
  EXPECT_EQ(ListarColecciones(work_.path() / Resultados().NombreCarpetaNueva).size(), 3u);
  EXPECT_FALSE(print_offered);
  const std::string& summary = messages_->shown.back().text;
  EXPECT_NE(summary.find(IdiomaPRI().GetL_win("StudentFilesStopped", true)), std::string::npos)
      << summary;
  EXPECT_EQ(summary.find("Ota Ren"), std::string::npos) << summary;
  EXPECT_EQ(Coleccion().Problema(1).Enunciado, first);
  EXPECT_EQ(Coleccion().ArchivoColeccion, work_.path() / "Kinetics.col");
}

TEST_F(PerStudentTest, DialogChecksTheClassListAndKeepsTheTargetOnARefusedChange) {
  FormMain& w = WithKinetics();
  Impresion().CarpetaColecciones.clear();
  FormMultiColPer dialog(&w);
  EXPECT_EQ(PathOf(dialog.LblFOLDER().text()).parent_path(), CarpetaDocumentos());
  EXPECT_EQ(dialog.List1().count(), 3);
  EXPECT_EQ(dialog.List1().selectedItems().size(), 3);
  EXPECT_FALSE(dialog.CrearHabilitado());  // no class list yet
  dialog.CmdOK_Click();
  EXPECT_EQ(messages_->shown.back().text, IdiomaPRI().GetL_win("Error_NoStudentsFile"));

  dialog.LblALUMFILE().setText(
      QString::fromStdString(work_.Write("blank.txt", "  \r\n\r\n").string()));
  dialog.Timer1_Timer();
  EXPECT_TRUE(dialog.CrearHabilitado());
  dialog.CmdOK_Click();
  EXPECT_EQ(messages_->shown.back().text, IdiomaPRI().GetL_win("Error_InvalidStudentsFile"));
  EXPECT_FALSE(Resultados().CarpetaAceptada);

  std::string many;
  for (int i = 0; i < 102; ++i) many += "S" + std::to_string(i) + "\n";
  dialog.LblALUMFILE().setText(QString::fromStdString(work_.Write("many.txt", many).string()));
  messages_->answers = {MsgAnswer::No};
  dialog.CmdOK_Click();
  EXPECT_EQ(messages_->shown.back().buttons, MsgButtons::YesNo);
  // The question says how many collections the run would write.
  EXPECT_NE(messages_->shown.back().text.find("102 collections will be written"), std::string::npos)
      << messages_->shown.back().text;
  EXPECT_FALSE(Resultados().CarpetaAceptada);
  EXPECT_TRUE(PorAlumno().ListaAlumnos.empty());

  // A Change whose new folder would already exist keeps the target shown.
  const QString before = dialog.LblFOLDER().text();
  std::filesystem::create_directories(work_.path() / Resultados().NombreCarpetaNueva);
  dialog.mostrar_buscador = [&] {
    Impresion().CarpetaColecciones = work_.path();
    Resultados().CarpetaAceptada = true;
  };
  dialog.Command2_Click();
  EXPECT_EQ(dialog.LblFOLDER().text(), before);
  EXPECT_EQ(Impresion().CarpetaColecciones, CarpetaDocumentos());
  EXPECT_FALSE(Resultados().CarpetaAceptada);
  dialog.CmdCancel_Click();
  EXPECT_EQ(Stored("Alumnos", "ListFile"), (work_.path() / "many.txt").string());
}

}  // namespace

namespace {

// A collection whose file had lost a picture writes the students' files
// without it, and the summary names it with the problems that draw it, as
// a save of the collection does.
TEST_F(PerStudentTest, PicturesTheCollectionHadLostAreNamedInTheSummary) {
  FormMain& w = WithKinetics();
  Coleccion().Problema(2).Enunciado += "#IMG('lost.gif'#IMG)";
  Coleccion().ImagenesPerdidas = {"lost.gif"};
  const auto owned = CommandForList(w, "Ana\nLuis\n");
  owned->mostrar_dialogo_alumnos = [&w] {
    FormMultiColPer dialog(&w);
    dialog.List1().item(1)->setSelected(false);  // problem 2 keeps its text
    dialog.CmdOK_Click();
  };
  owned->mostrar_dialogo = [] {};
  owned->Ejecutar();

  ASSERT_EQ(owned->escritos.size(), 2u);
  const std::string& summary = messages_->shown.back().text;
  const std::string heading = IdiomaPRI().GetL_win("StudentFilesWithoutPictures", true);
  ASSERT_FALSE(heading.empty());
  EXPECT_NE(summary.find(heading + "\r\n    Problem 2: lost.gif"), std::string::npos) << summary;
  EXPECT_EQ(messages_->shown.back().icon, MsgIcon::Exclamation);
}

// Files that cannot be written are listed at the end; the run neither stops
// nor asks for another name.
TEST_F(PerStudentTest, StudentFilesThatCannotBeWrittenAreListedInTheSummary) {
  FormMain& w = WithKinetics();
  Coleccion().Problema(2).Enunciado += "#IMG('nowhere.png', 100, 100#IMG)";
  Coleccion().HayCambios = true;
  messages_->answers = {MsgAnswer::No};
  Put("Alumnos", "ListFile", work_.Write("two.txt", "Ana\r\nLuis").string());
  ComandoPorAlumno command(w);
  Impresion().CarpetaColecciones = work_.path();
  command.mostrar_dialogo_alumnos = [&] {
    FormMultiColPer dialog(&w);
    dialog.Cmd_SEL_Click(1);  // no problem gets new data
    dialog.CmdOK_Click();
  };
  bool print_offered = false;
  command.mostrar_dialogo = [&] { print_offered = true; };
  command.Ejecutar();

  EXPECT_FALSE(print_offered);
  EXPECT_TRUE(dialogs_.asked.empty());
  ASSERT_EQ(command.no_escritos.size(), 2u);
  const std::string& summary = messages_->shown.back().text;
  EXPECT_NE(summary.find("Ana (Missing picture: nowhere.png)"), std::string::npos) << summary;
  EXPECT_NE(summary.find("Luis"), std::string::npos) << summary;
  EXPECT_EQ(messages_->shown.back().icon, MsgIcon::Exclamation);
  EXPECT_TRUE(Coleccion().HayCambios);
}

}  // namespace

namespace {

using collection_test::Gif;
using testing_support::RecordingLoader;

// Two collections of a folder, A and B, whose problems 1 and 2 draw
// pictures of the same names, "X.gif" and "shared.gif", with other bytes
// in each; the program's "img" folder has neither. B's file is damaged:
// problem 3 holds a byte no text holds, and the file ends in the middle of
// its first picture, so that neither of its pictures came through whole.
class DamagedPictureTest : public PerStudentTest {
 protected:
  void SetUp() override {
    PerStudentTest::SetUp();
    EstadoHTFC().CarpetaImagenes = program_.path() / "img";
    EstadoHTFC().CarpetaCacheImagenes = temp_.path() / "tbtemp";
    EstadoHTFC().HTFC_CargadorImagenes = &loader_;
    imagenes::VaciarCache();
    a_ = work_.Write("set/A.col", Carrying(gif_a_, shared_a_));
    std::string b = Carrying(gif_b_, shared_b_);
    b[b.find("Problem 3") + 2] = '\x01';
    b.resize(b.find(gif_b_) + 10);
    b_ = work_.Write("set/B.col", b);
  }
  void TearDown() override {
    EstadoHTFC().HTFC_CargadorImagenes = nullptr;
    EstadoHTFC().ImagenesColeccion.clear();
    imagenes::VaciarCache();
    PerStudentTest::TearDown();
  }

  static std::string Carrying(const std::string& gif, const std::string& shared) {
    TCabecera c;
    c.Titulo = "Cells";
    c.PosSol = 3;
    c.NProb = 3;
    std::vector<TProblema> problems(3);
    for (int i = 0; i < 3; ++i) {
      TProblema& p = problems[static_cast<size_t>(i)];
      p.Modulo = "ANEU_QUIM_CEP";
      p.NumTipo = 1;
      p.OpcionA = 1;
      p.OpcionB = 1;
      p.Enunciado = "Problem " + std::to_string(i + 1) + ": the cell";
      if (i < 2)
        p.Enunciado += " #IMG('X.gif'DXmm=9:DYmm=9:#IMG) #IMG('shared.gif'DXmm=9:DYmm=9:#IMG)";
      p.Enunciado += "&LF";
      p.Solucion = "Answer " + std::to_string(i + 1) + "&LF";
    }
    return EscribirBytesColeccion(c, problems,
                                  [&](const std::string& name) {
                                    ImagenBuscada found;
                                    found.Bytes = name == "X.gif" ? gif : shared;
                                    return found;
                                  })
        .Bytes;
  }

  // The bytes the pages draw for the picture; empty when they draw it missing.
  std::string Drawn(const std::string& name) {
    loader_.loaded.clear();
    imagenes::VaciarCache();
    if (!imagenes::CargarImagen(cp1252::ToUpper(name))) return "";
    return loader_.loaded.empty() ? "" : loader_.loaded.back();
  }

  // Whether `bytes` hold any of A's pictures.
  bool HoldsAs(const std::string& bytes) const {
    return bytes.find(gif_a_) != std::string::npos || bytes.find(shared_a_) != std::string::npos;
  }

  // The window with A opened, then B: B draws neither picture.
  FormMain& AThenB() {
    FormMain& w = Shown();
    EXPECT_TRUE(AbrirColeccion(a_));
    EXPECT_EQ(Drawn("X.gif"), gif_a_);
    EXPECT_EQ(Drawn("shared.gif"), shared_a_);
    messages_->shown.clear();
    EXPECT_TRUE(AbrirColeccion(b_));
    EXPECT_TRUE(Coleccion().ArchivoDanado());
    EXPECT_EQ(Coleccion().Cabecera.NProb, 2);  // problem 3 is left out
    EXPECT_EQ(Drawn("X.gif"), "");
    EXPECT_EQ(Drawn("shared.gif"), "");
    return w;
  }

  const std::string gif_a_ = Gif(1), shared_a_ = Gif(2), gif_b_ = Gif(3), shared_b_ = Gif(4);
  std::filesystem::path a_, b_;
  RecordingLoader loader_;
};

// Saved under a new name, B holds none of A's pictures: the file is
// written without the two, and the teacher is told which problems lack
// them. The program's own picture of the name may stand in.
TEST_F(DamagedPictureTest, SaveAsWritesNoneOfAnotherCollectionsPictures) {
  FormMain& w = AThenB();
  const auto renamed = work_.path() / "B again.col";
  dialogs_.save_answers = {renamed};
  messages_->shown.clear();
  w.mnu_File_Save_Click();
  ASSERT_EQ(Coleccion().ArchivoColeccion, renamed);
  const std::string saved = *files::ReadWholeFile(renamed);
  EXPECT_FALSE(HoldsAs(saved));
  EXPECT_EQ(saved.find("GIF8"), std::string::npos);
  ASSERT_EQ(messages_->shown.size(), 1u);
  const std::string& told = messages_->shown[0].text;
  EXPECT_NE(told.find("Problems 1 and 2: X.gif"), std::string::npos) << told;
  EXPECT_NE(told.find("Problems 1 and 2: shared.gif"), std::string::npos) << told;

  const std::string own = Gif(9);
  program_.Write("img/X.gif", own);
  ASSERT_TRUE(AbrirColeccion(b_));
  EXPECT_EQ(Drawn("X.gif"), own);
  EXPECT_EQ(Drawn("shared.gif"), "");
  const auto third = work_.path() / "B third.col";
  dialogs_.save_answers = {third};
  w.mnu_File_Save_Click();
  const std::string with_own = *files::ReadWholeFile(third);
  EXPECT_FALSE(HoldsAs(with_own));
  EXPECT_NE(with_own.find(own), std::string::npos);
}

// Printing the folder of A and B prints A's pictures on A's pages and none
// on B's: B's pages draw them missing.
TEST_F(DamagedPictureTest, FolderPrintingPrintsNoneOfAnotherCollectionsPictures) {
  FormMain& w = AThenB();
  const auto owned = PrintingFolder(w, work_.path() / "set");
  owned->mostrar_dialogo = AcceptAllTo(work_.path() / "set.pdf");
  std::map<std::string, std::vector<std::string>> drawn;
  owned->tras_hoja = [&](const std::string& file, int32_t) {
    auto& mine = drawn[file];
    mine.insert(mine.end(), loader_.loaded.begin(), loader_.loaded.end());
    loader_.loaded.clear();
    imagenes::VaciarCache();  // each sheet loads what it draws
  };
  loader_.loaded.clear();
  imagenes::VaciarCache();
  w.Menus().mnu_File_Print_folder->trigger();

  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NE(std::find(drawn["A.col"].begin(), drawn["A.col"].end(), gif_a_), drawn["A.col"].end());
  EXPECT_EQ(drawn["B.col"], std::vector<std::string>{});
  EXPECT_EQ(Coleccion().ArchivoColeccion, b_);
  EXPECT_EQ(Drawn("X.gif"), "");
}

// A class run from B writes none of A's pictures into the students' files,
// and before the print dialog the teacher is told what every student's
// collection lacks: what the damaged file had lost (problem 3 among it)
// and the pictures the files were written without.
TEST_F(DamagedPictureTest, AClassRunWritesNoneOfAnotherCollectionsPicturesAndSaysWhatIsLost) {
  FormMain& w = AThenB();
  const std::vector<std::string> damage = Coleccion().DanosArchivo;
  ASSERT_FALSE(damage.empty());
  const auto command = CommandForList(w, "Ana\nLuis\n");
  command->mostrar_dialogo_alumnos = [&w] {
    FormMultiColPer dialog(&w);
    dialog.Cmd_SEL_Click(1);  // no problem gets new data
    dialog.CmdOK_Click();
  };
  std::vector<std::string> before_printing;
  command->mostrar_dialogo = [&] {
    for (const auto& m : messages_->shown) before_printing.push_back(m.text);
  };
  messages_->shown.clear();
  command->Ejecutar();

  ASSERT_EQ(command->escritos.size(), 2u);
  const std::filesystem::path folder =
      Impresion().CarpetaColecciones / Resultados().NombreCarpetaNueva;
  for (const std::string& name : command->escritos) {
    const std::string written = *files::ReadWholeFile(folder / cp1252::ToUtf8(name));
    EXPECT_FALSE(HoldsAs(written)) << name;
    EXPECT_EQ(written.find("GIF8"), std::string::npos) << name;
  }
  ASSERT_EQ(before_printing.size(), 1u);
  const std::string& told = before_printing[0];
  const std::string heading = IdiomaPRI().GetL_win("StudentFilesFromDamaged", true);
  ASSERT_FALSE(heading.empty());
  EXPECT_EQ(told.find(heading), 0u) << told;
  for (const std::string& line : damage)
    EXPECT_NE(told.find("\r\n    " + line), std::string::npos) << line << "\n" << told;
  EXPECT_NE(told.find("Problem 3"), std::string::npos) << told;
  EXPECT_NE(told.find(IdiomaPRI().GetL_win("StudentFilesWithoutPictures", true) +
                      "\r\n    Problems 1 and 2: X.gif\r\n    Problems 1 and 2: shared.gif"),
            std::string::npos)
      << told;
  EXPECT_NE(told.find(IdiomaPRI().GetL_win("StudentFilesCancelPrinting", true)), std::string::npos)
      << told;
  // The collection is B as it was, still without A's pictures.
  EXPECT_EQ(Coleccion().ArchivoColeccion, b_);
  EXPECT_EQ(Coleccion().DanosArchivo, damage);
  EXPECT_EQ(Drawn("X.gif"), "");
}

// Whether a copy of the program that opens `file` now is told that another
// running copy holds it: a process of its own, without a window, opens it.
bool AnotherCopyIsTold(const std::filesystem::path& file,
                       testing_support::RecordMessages& messages) {
  const pid_t pid = fork();
  if (pid == 0) {
    InstalarVentana(nullptr);
    messages->shown.clear();
    if (!AbrirColeccion(file)) _exit(2);
    const std::string& text = Comunes().TxtOpenInOtherCopy;
    const bool told = std::any_of(messages->shown.begin(), messages->shown.end(),
                                  [&](const auto& m) { return m.text.starts_with(text); });
    _exit(told ? 1 : 0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << file;
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// After a class run the collection holds its own file again, not the last
// student's file printed; a collection drawn again, which has no file,
// holds none, not the file it was read from.
TEST_F(PerStudentTest, AfterAClassRunTheCollectionHoldsItsOwnFile) {
  FormMain& w = WithKinetics();
  ASSERT_FALSE(Comunes().TxtOpenInOtherCopy.empty());
  const std::filesystem::path file = Coleccion().ArchivoColeccion;
  const auto printed = CommandForList(w, "Ana\nLuis\n");
  printed->mostrar_dialogo = AcceptAllTo(work_.path() / "class.pdf");
  printed->Ejecutar();
  ASSERT_EQ(printed->escritos.size(), 2u);
  const std::filesystem::path folder =
      Impresion().CarpetaColecciones / Resultados().NombreCarpetaNueva;
  EXPECT_TRUE(AnotherCopyIsTold(file, messages_));
  for (const std::string& name : printed->escritos)
    EXPECT_FALSE(AnotherCopyIsTold(folder / cp1252::ToUtf8(name), messages_)) << name;

  RecomponerTrasRegenerar(1);
  ASSERT_TRUE(Coleccion().ArchivoColeccion.empty());
  messages_->answers = {MsgAnswer::No};  // the changes are not saved
  const auto again = CommandForList(w, "Eva\n");
  Impresion().CarpetaColecciones = work_.path() / "second run";
  std::filesystem::create_directories(Impresion().CarpetaColecciones);
  again->mostrar_dialogo = AcceptAllTo(work_.path() / "again.pdf");
  again->Ejecutar();
  ASSERT_EQ(again->escritos.size(), 1u);
  EXPECT_TRUE(Coleccion().ArchivoColeccion.empty());
  EXPECT_FALSE(AnotherCopyIsTold(file, messages_));
}

}  // namespace
