// End to end on a real print queue: a CUPS scheduler of the test's own
// (its configuration, spool and socket in a temporary folder) with a queue
// on the cups-pdf backend. The PDF that cups-pdf writes shows which sheets
// the job carried, in order. Skipped, with the reason, where the CUPS
// programs are missing or the scheduler does not start.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QThread>
#include <fstream>
#include <regex>

#include <pwd.h>
#include <unistd.h>

#include "tests/ui/printing/print_fixture.h"

namespace {

constexpr const char* kQueue = "QuillomarTestPdf";
constexpr const char* kCupsd = "/usr/sbin/cupsd";
constexpr const char* kBackend = "/usr/lib/cups/backend/cups-pdf";
constexpr const char* kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd";
constexpr const char* kCupsPdfConf = "/etc/cups/cups-pdf.conf";

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

// A private scheduler, stopped (by its own process) when the object goes.
class PrivateCups {
 public:
  explicit PrivateCups(const std::filesystem::path& root) : root_(root) {}
  ~PrivateCups() {
    if (cupsd_.state() != QProcess::NotRunning) {
      cupsd_.terminate();
      if (!cupsd_.waitForFinished(5000)) cupsd_.kill();
      cupsd_.waitForFinished(2000);
    }
    std::error_code ec;
    std::filesystem::remove(Socket(), ec);
    for (const auto& [folder, perms] : opened_)
      std::filesystem::permissions(folder, perms, std::filesystem::perm_options::replace);
  }

  // Starts it and adds the cups-pdf queue; the reason it cannot, or "".
  std::string Start() {
    for (const char* program : {kCupsd, kBackend, kPpd})
      if (!std::filesystem::exists(program)) return std::string(program) + " is not installed";
    // The scheduler runs the cups-pdf backend as root only when it is root.
    if (geteuid() != 0) return "the cups-pdf backend needs the scheduler to run as root";
    const std::filesystem::path etc = root_ / "etc";
    for (const char* dir : {"etc", "spool", "tmp", "cache", "state", "log"})
      std::filesystem::create_directories(root_ / dir);
    // The scheduler's filters run as its own user, which must reach the
    // spool: the private folders above it are opened for passing through
    // (not for listing) while the scheduler runs.
    for (std::filesystem::path up = root_.parent_path(); up != up.root_path();
         up = up.parent_path()) {
      const auto perms = std::filesystem::status(up).permissions();
      if ((perms & std::filesystem::perms::others_exec) != std::filesystem::perms::none) continue;
      opened_.emplace_back(up, perms);
      std::filesystem::permissions(up, std::filesystem::perms::others_exec,
                                   std::filesystem::perm_options::add);
    }
    std::filesystem::permissions(root_, std::filesystem::perms::all);
    for (const auto& entry : std::filesystem::directory_iterator(root_))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
    const std::string r = root_.string();
    WriteText(etc / "cups-files.conf",
              "ServerRoot " + r + "/etc\nRequestRoot " + r + "/spool\nTempDir " + r +
                  "/tmp\nCacheDir " + r + "/cache\nStateDir " + r + "/state\nAccessLog " + r +
                  "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
                  "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n");
    WriteText(etc / "cupsd.conf", "Listen " + Socket() +
                                      "\nLogLevel info\nBrowsing No\nWebInterface No\n"
                                      "Printcap " +
                                      r +
                                      "/printcap\nDefaultAuthType None\n"
                                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                      "<Location /admin>\n  Order allow,deny\n  Allow all\n"
                                      "</Location>\n");
    std::filesystem::remove(Socket());
    qputenv("CUPS_SERVER", QByteArray::fromStdString(Socket()));
    cupsd_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cupsd_.start(kCupsd, {"-f", "-c", QString::fromStdString((etc / "cupsd.conf").string()), "-s",
                          QString::fromStdString((etc / "cups-files.conf").string())});
    if (!cupsd_.waitForStarted(5000)) return "cupsd does not start";
    QElapsedTimer clock;
    clock.start();
    while (!std::filesystem::exists(Socket())) {
      if (cupsd_.state() == QProcess::NotRunning || clock.elapsed() > 10000)
        return "cupsd stopped before it listened (see " + r + "/log/error_log)";
      QThread::msleep(50);
    }
    // Poppler's cairo renderer keeps the text of the pages as text through
    // the PostScript step, so that the PDF can be read back.
    const int added =
        QProcess::execute("lpadmin", {"-p", kQueue, "-v", "cups-pdf:/", "-E", "-P", kPpd, "-o",
                                      "pdftops-renderer-default=pdftocairo"});
    if (added != 0) return "lpadmin cannot add the cups-pdf queue";
    return "";
  }

  // One socket for every scheduler of this process: the CUPS client library
  // keeps the server it first talked to for the rest of the process.
  static std::string Socket() {
    return (std::filesystem::temp_directory_path() /
            ("quillomar-cups-" + std::to_string(getpid()) + ".sock"))
        .string();
  }
  // The scheduler's log, to tell why a job did not come out.
  std::string Log() const {
    return files::ReadWholeFile(root_ / "log/error_log").value_or("(no log)");
  }

 private:
  std::filesystem::path root_;
  std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> opened_;
  QProcess cupsd_;
};

// Where cups-pdf writes a job of this user: its configured "Out" folder,
// "${HOME}" and "${USER}" being the user's home and name as the system
// knows them.
std::filesystem::path CupsPdfFolder() {
  std::string out = "${HOME}/PDF";
  std::ifstream conf(kCupsPdfConf);
  std::string line;
  std::smatch m;
  while (std::getline(conf, line))
    if (std::regex_match(line, m, std::regex(R"(\s*Out\s+(\S+)\s*)"))) out = m[1];
  const passwd* user = getpwuid(geteuid());
  out = std::regex_replace(out, std::regex(R"(\$\{HOME\})"), user ? user->pw_dir : "");
  return std::regex_replace(out, std::regex(R"(\$\{USER\})"), user ? user->pw_name : "");
}

// The file cups-pdf names after the job's title, once it is complete.
std::filesystem::path WaitForOutput(const std::filesystem::path& folder, const std::string& title) {
  QElapsedTimer clock;
  clock.start();
  std::uintmax_t size = 0;
  while (clock.elapsed() < 180000) {  // a loaded machine converts slowly
    std::error_code ec;
    if (std::filesystem::exists(folder, ec)) {
      for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().find(title) == std::string::npos) continue;
        // Complete when its size stays the same for a moment.
        const std::uintmax_t now = std::filesystem::file_size(entry.path(), ec);
        if (now > 0 && now == size) return entry.path();
        size = now;
      }
    }
    QThread::msleep(300);
  }
  return {};
}

// The test's queue chosen in the print dialog, as the user picks it.
void ChooseTheQueue(frmImprimir& d) {
  const int queue = d.Combo1().findText(kQueue);
  ASSERT_GE(queue, 0);
  d.Combo1().setCurrentIndex(queue);
  Q_EMIT d.Combo1().activated(queue);
}

class CupsPrintTest : public PrintTest {
 protected:
  // The main window with File > Print and a collection of `pages` pages
  // named `title` open; its print dialog chooses the test queue, lets
  // `fill` set the rest as the user would, and prints.
  FormMain& PrintingToTheQueue(const std::string& title, int pages,
                               std::function<void(frmImprimir&)> fill = {}) {
    FormMain& w = Shown();
    command_ = std::make_unique<ComandoImprimir>(w);
    w.imprimir = [this] { command_->Ejecutar(); };
    EXPECT_TRUE(AbrirColeccion(PagedCollection(pages, title + ".col")));
    command_->mostrar_dialogo = [&w, pages, fill] {
      frmImprimir d(&w, UltimaPaginaElegible(pages), 1, pages);
      ChooseTheQueue(d);
      if (fill) fill(d);
      d.cmdImprimir_Click();
    };
    return w;
  }
};

TEST_F(CupsPrintTest, CopiesOfTwoPagesGoOutAsOneJobCollatedOrNot) {
  testing_support::TempFolder root;
  PrivateCups cups(root.path());
  const std::string reason = cups.Start();
  if (!reason.empty()) GTEST_SKIP() << "CUPS cannot run here: " << reason;
  ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(kQueue));

  FormMain& w = Shown();
  command_ = std::make_unique<ComandoImprimir>(w);
  w.imprimir = [this] { command_->Ejecutar(); };
  const std::filesystem::path out = CupsPdfFolder();
  const bool had_folder = std::filesystem::exists(out);
  const std::string unique = "QcCups" + std::to_string(QDateTime::currentMSecsSinceEpoch());
  struct Case {
    bool collate;
    const char* pages;
  } cases[] = {{true, "2 5 2 5"}, {false, "2 2 5 5"}};
  for (const Case& c : cases) {
    const std::string title = unique + (c.collate ? "Collated" : "Uncollated");
    ASSERT_TRUE(AbrirColeccion(PagedCollection(6, title + ".col")));
    // The dialog as the user fills it: the queue, two copies of pages 2 and 5.
    command_->mostrar_dialogo = [&] {
      frmImprimir d(&w, UltimaPaginaElegible(6), 1, 6);
      ChooseTheQueue(d);
      d.Text1().setText("2");
      d.Text2().setText("2, 5");
      d.ChkCOLLATE().setChecked(c.collate);
      d.cmdImprimir_Click();
    };
    int jobs = 0;
    command_->crear_trabajo = CountedJobs(jobs);
    w.Menus().mnu_File_Print->trigger();
    EXPECT_EQ(jobs, 1);
    EXPECT_TRUE(messages_->shown.empty());
    const std::filesystem::path pdf = WaitForOutput(out, title);
    ASSERT_FALSE(pdf.empty()) << "no output of cups-pdf in " << out << "\n" << cups.Log();
    EXPECT_EQ(PdfPageWords(pdf, work_.path(), 6), c.pages) << (c.collate ? "collated" : "not");
    std::filesystem::remove(pdf);
  }
  if (!had_folder) std::filesystem::remove(out);  // only when empty
}

// The jobs the test's scheduler has had on the queue, finished ones too.
std::string JobsOfTheQueue() {
  QProcess lpstat;
  lpstat.start("lpstat", {"-W", "all", "-o", kQueue});
  lpstat.waitForFinished(10000);
  return lpstat.readAllStandardOutput().toStdString();
}

TEST_F(CupsPrintTest, CancelWhilePrintingSendsNoJobAtAll) {
  testing_support::TempFolder root;
  PrivateCups cups(root.path());
  const std::string reason = cups.Start();
  if (!reason.empty()) GTEST_SKIP() << "CUPS cannot run here: " << reason;

  FormMain& w =
      PrintingToTheQueue("QcCancel" + std::to_string(QDateTime::currentMSecsSinceEpoch()), 6);
  // The teacher presses Cancel while the third sheet is being drawn.
  int sheets = 0;
  command_->tras_hoja = [&](int32_t) {
    if (++sheets == 2) command_->Cancelar();
  };
  w.Menus().mnu_File_Print->trigger();
  EXPECT_EQ(sheets, 2);
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, "Printing was cancelled: nothing was printed.");
  // A job sent would be listed at once, while it is printed and after.
  EXPECT_EQ(JobsOfTheQueue(), "") << cups.Log();

  // The same run to its end is one job on the queue, held there (the
  // queue stopped, so that nothing is written) and then withdrawn: the
  // listing does show a job sent.
  messages_->shown.clear();
  command_->tras_hoja = nullptr;
  ASSERT_EQ(QProcess::execute("cupsdisable", {kQueue}), 0);
  w.Menus().mnu_File_Print->trigger();
  EXPECT_TRUE(messages_->shown.empty());
  EXPECT_NE(JobsOfTheQueue(), "") << cups.Log();
  QProcess::execute("cancel", {"-a", kQueue});
}

// "9" on a 3-page collection: the print system sees no job, not even one
// of a blank sheet.
TEST_F(CupsPrintTest, APageChoiceOutsideTheCollectionSendsNoJob) {
  testing_support::TempFolder root;
  PrivateCups cups(root.path());
  const std::string reason = cups.Start();
  if (!reason.empty()) GTEST_SKIP() << "CUPS cannot run here: " << reason;

  FormMain& w = PrintingToTheQueue("QcNoPage" + std::to_string(QDateTime::currentMSecsSinceEpoch()),
                                   3, [](frmImprimir& d) { d.Text2().setText("9"); });
  w.Menus().mnu_File_Print->trigger();
  EXPECT_EQ(JobsOfTheQueue(), "") << cups.Log();
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_NE(messages_->shown[0].text.find("nothing was printed"), std::string::npos);
  EXPECT_EQ(Coleccion().PaginaActual, 1);
  EXPECT_FALSE(Coleccion().AppOcupada);
}

}  // namespace
