// The common file dialogs: the windows' "|" filters in Qt's form, what the
// dialogs are asked to show, what comes back, and the desktop's own dialog
// driven as a user would.
#include "platform/qt/file_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTimer>

#include "platform/qt/qt_text.h"
#include "tests/support/test_support.h"

namespace {

// Each filter is description and pattern separated by "|". The table shows the rules: a trailing
// bar is ignored, and "*.*" becomes "*". Patterns joined by "; " are listed with spaces. An empty
// description is replaced by the pattern. A description with no pattern is dropped, and an empty
// filter gives an empty string.
TEST(FileDialogFilters, BarFiltersBecomeQtFiltersThatMatchAnyCase) {
  const std::pair<std::string, const char*> casos[] = {
      {"Collections  (*.col)|*.col|All files  (*.*)|*.*",
       "Collections  (*.col) (*.[cC][oO][lL]);;All files  (*.*) (*)"},
      {"Collections  (*.col)|*.col|All files  (*.*)|*.*|",
       "Collections  (*.col) (*.[cC][oO][lL]);;All files  (*.*) (*)"},
      {"Text files|*.txt; *.lst", "Text files (*.[tT][xX][tT] *.[lL][sS][tT])"},
      {"|*.col", "*.col (*.[cC][oO][lL])"},
      {"Pictures|*.jpg|No pattern", "Pictures (*.[jJ][pP][gG])"},
      {"Nothing|", ""},
      {"", ""},
  };
  for (const auto& [filtro, qt] : casos) EXPECT_EQ(FiltroQt(filtro), QString(qt)) << filtro;
  // Accented letters are paired with their own capitals.
  EXPECT_EQ(FiltroQt("Fiches|*.fiché"), ToQString("Fiches (*.[fF][iI][cC][hH][éÉ])"));
}

TEST(FileDialogFilters, PatternsMatchCollectionNamesInAnyCase) {
  // section('(', 1) keeps everything after the first '(', and chopped(1) drops the closing ')'. So
  // "C (*.[cC][oO][lL])" leaves "*.[cC][oO][lL]".
  const QString patron = FiltroQt("C|*.col").section('(', 1).chopped(1);
  // The wildcard regex must match the whole name, which is why "a.cola" fails below.
  const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(patron));
  for (const char* nombre : {"a.col", "B.COL", "Set 1.Col"})
    EXPECT_TRUE(re.match(nombre).hasMatch()) << nombre;
  for (const char* nombre : {"a.cola", "a.txt", "col"})
    EXPECT_FALSE(re.match(nombre).hasMatch()) << nombre;
}

// Records what a dialog is asked to show and answers from a queue.
class DialogosGrabados : public FileDialogRunner {
 public:
  // Every call is recorded, and each call returns the same respuesta until the test changes it.
  QString Run(const FileDialogRequest& r) override {
    pedidos.push_back(r);
    return respuesta;
  }
  std::vector<FileDialogRequest> pedidos;
  QString respuesta;
};

class FileDialogs : public ::testing::Test {
 protected:
  // InstallFileDialogRunner hands back the runner it replaces. TearDown puts that runner back, so
  // later tests do not reach a recorder that is already destroyed.
  void SetUp() override { anterior_ = InstallFileDialogRunner(&grabados_); }
  void TearDown() override { InstallFileDialogRunner(anterior_); }
  DialogosGrabados grabados_;
  FileDialogRunner* anterior_ = nullptr;
};

TEST_F(FileDialogs, OpenAsksWithTitleFilterAndFolderAndTrimsTheAnswer) {
  QWidget propietario;
  // The spaces on both sides show that DialogoAbrir trims the answer.
  grabados_.respuesta = "  /home/teacher/Gases.col  ";
  const std::filesystem::path elegido = DialogoAbrir(
      "Collections  (*.col)|*.col|", "Open a collection", "/home/teacher", &propietario);
  EXPECT_EQ(elegido, std::filesystem::path("/home/teacher/Gases.col"));
  ASSERT_EQ(grabados_.pedidos.size(), 1u);
  const FileDialogRequest& r = grabados_.pedidos[0];
  EXPECT_FALSE(r.save);
  EXPECT_EQ(r.owner, &propietario);
  EXPECT_EQ(r.title, "Open a collection");
  // The trailing bar leaves only one Qt filter, with its pattern made case-blind.
  EXPECT_EQ(r.filter, "Collections  (*.col) (*.[cC][oO][lL])");
  EXPECT_EQ(r.start_folder, "/home/teacher");
  grabados_.respuesta = "";
  // An empty answer, as a cancelled dialog gives, comes back as an empty path.
  EXPECT_EQ(DialogoAbrir("", "t", "", nullptr), std::filesystem::path());
}

TEST_F(FileDialogs, SaveStartsWithTheNameOfTheProposedPath) {
  // The proposed name is the last part of the path, whether the path uses backslashes or slashes;
  // an empty path proposes no name.
  const std::pair<std::filesystem::path, const char*> casos[] = {
      {"C:\\Work\\Set 1.COL", "Set 1.COL"},
      {"/home/teacher/Acids.col", "Acids.col"},
      {"Gases01", "Gases01"},
      {"", ""}};
  for (const auto& [propuesta, nombre] : casos) {
    DialogoGuardar("C|*.col", "Save as", "/tmp", propuesta, nullptr);
    EXPECT_TRUE(grabados_.pedidos.back().save);
    EXPECT_EQ(grabados_.pedidos.back().proposed_name, QString(nombre)) << propuesta;
  }
  // A 300-character proposal is cut to 254 characters.
  DialogoGuardar("C|*.col", "Save as", "/tmp", std::string(300, 'a'), nullptr);
  EXPECT_EQ(grabados_.pedidos.back().proposed_name.size(), 254);
  grabados_.respuesta = "/tmp/Test";
  EXPECT_EQ(DialogoGuardar("C|*.col", "Save as", "/tmp", "x", nullptr),
            std::filesystem::path("/tmp/Test"))
      << "no extension is added";
}

// The desktop's own dialog, answered from inside its event loop.
TEST(DesktopFileDialog, OpensAnExistingFileShowsTheDescriptionsAndCancels) {
  testing_support::TempFolder carpeta;
  const auto archivo = carpeta.Write("Gases.COL", "x");
  QStringList mostrados;
  // A zero-time timer fires only once the dialog's modal loop is running, so activeModalWidget
  // finds the dialog. A failed ASSERT here leaves only the lambda.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // The descriptions shown in the type list are collected, so the test can compare them with
    // what the filter asked for.
    for (QComboBox* combo : d->findChildren<QComboBox*>("fileTypeCombo"))
      for (int i = 0; i < combo->count(); ++i) mostrados << combo->itemText(i);
    // The name ends in ".COL", so it is listed only because the pattern matches any case.
    d->selectFile(QString::fromStdString(archivo.string()));
    static_cast<QDialog*>(d)->accept();  // as the Open button does
  });
  EXPECT_EQ(DialogoAbrir("Collections  (*.col)|*.col|All files  (*.*)|*.*", "Open", carpeta.path(),
                         nullptr),
            archivo);
  EXPECT_EQ(mostrados, QStringList({"Collections (*.col)", "All files (*.*)"}));

  // Closing the dialog without a choice cancels it, so the save returns an empty path.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(DialogoGuardar("C|*.col", "Save", carpeta.path(), "New.col", nullptr),
            std::filesystem::path());
}

}  // namespace
