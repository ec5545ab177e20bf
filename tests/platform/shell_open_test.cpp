// Opening addresses and the program's own documents: only web and mail
// addresses, and existing non-executable files of the program folder, reach
// the desktop; anything else gets the no-connection message.
#include "platform/qt/shell_open.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <cstdlib>

#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

// Replaces the URL opener with one that records each URL and answers abre_, so tests see what
// would reach the desktop without opening anything; TearDown restores the previous opener.
class ShellOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = InstallUrlOpener([this](const QUrl& url) {
      abiertas_.push_back(url);
      return abre_;
    });
  }
  void TearDown() override { InstallUrlOpener(anterior_); }
  // The openings as the program's Help commands ask for them: with its
  // folder and its no-connection text.
  void Abrir(const std::string& direccion) { AbrirDocumento(direccion, kAviso); }
  void AbrirDelPrograma(const std::filesystem::path& archivo) {
    AbrirDocumentoPrograma(archivo, programa_.path(), kAviso);
  }
  // One refusal means nothing reached the opener and exactly one exclamation message showed the
  // no-connection text, a CR LF and the address as given; both records are cleared so the next
  // case in a loop starts empty.
  void EsperarRechazo(const std::string& mostrado) {
    EXPECT_TRUE(abiertas_.empty()) << mostrado;
    ASSERT_EQ(mensajes_->shown.size(), 1u) << mostrado;
    EXPECT_EQ(mensajes_->shown[0].text, "Cannot connect or open:\r\n" + mostrado);
    EXPECT_EQ(mensajes_->shown[0].icon, MsgIcon::Exclamation);
    abiertas_.clear();
    mensajes_->shown.clear();
  }

  testing_support::TempFolder programa_;
  testing_support::TempFolder fuera_;
  testing_support::RecordMessages mensajes_;
  std::vector<QUrl> abiertas_;
  bool abre_ = true;
  AbridorUrl anterior_;
  static constexpr const char* kAviso = "Cannot connect or open:";
};

TEST_F(ShellOpen, OpensWebAndMailAddresses) {
  for (const char* d : {"https://www.example.org/quillomar", " HTTP://example.org ",
                        "mailto:teacher@example.org"}) {
    Abrir(d);
    ASSERT_EQ(abiertas_.size(), 1u) << d;
    // Blanks around the address are trimmed and the scheme matches in any case; the URL handed on
    // is the trimmed text.
    EXPECT_EQ(abiertas_[0].toString(), QUrl(QString(d).trimmed()).toString());
    abiertas_.clear();
  }
  EXPECT_TRUE(mensajes_->shown.empty());
}

TEST_F(ShellOpen, RefusesEveryOtherAddress) {
  // Only http, https and mailto with something after the scheme pass; other schemes, local paths,
  // a missing or blank-containing host, empty text and a bare file name get the message.
  for (const char* d :
       {"file:///etc/passwd", "/usr/bin/xterm", "C:\\Manual_QCH1.pdf", "javascript:alert(1)",
        "ftp://example.org/x", "smb://server/share", "http://", "https:///path",
        "mailto:", "https://exa mple.org", "", "Manual_QCH1.pdf"}) {
    Abrir(d);
    EsperarRechazo(d);
  }
}

TEST_F(ShellOpen, ADesktopThatCannotOpenGetsTheMessageToo) {
  // An address that passes the checks but that the opener refuses still gets the message.
  abre_ = false;
  Abrir("https://example.org");
  ASSERT_EQ(mensajes_->shown.size(), 1u);
  EXPECT_EQ(mensajes_->shown[0].text, "Cannot connect or open:\r\nhttps://example.org");
}

TEST_F(ShellOpen, OpensOnlyDocumentsOfTheProgramFolder) {
  namespace fs = std::filesystem;
  const fs::path manual = programa_.Write("Manual_QCH1.pdf", "%PDF");
  AbrirDelPrograma(manual);
  ASSERT_EQ(abiertas_.size(), 1u);
  EXPECT_EQ(abiertas_[0], QUrl::fromLocalFile(QString::fromStdString(manual.string())));
  abiertas_.clear();

  const fs::path ejecutable = programa_.Write("tool", "#!/bin/sh\n");
  fs::permissions(ejecutable, fs::perms::owner_exec, fs::perm_options::add);
  const fs::path ajeno = fuera_.Write("other.pdf", "%PDF");
  fs::create_symlink(ajeno, programa_.path() / "link.pdf");
  fs::create_directory(programa_.path() / "docs");
  // Refused: an executable, a file outside the folder, a link inside it to that file, a path
  // climbing out with .., an absent file and a folder.
  for (const fs::path& p : {ejecutable, ajeno, programa_.path() / "link.pdf",
                            programa_.path() / ".." / fuera_.path().filename() / "other.pdf",
                            programa_.path() / "absent.pdf", programa_.path() / "docs"}) {
    AbrirDelPrograma(p);
    EsperarRechazo(p.string());
  }
}

// The desktop's own opener is believed only when it does not fail: a
// stand-in xdg-open on the PATH records what it is given and ends as told.
class DesktopOpener : public ShellOpen {
 protected:
  void SetUp() override {
    ShellOpen::SetUp();
    InstallUrlOpener({});
    const std::filesystem::path bin = fuera_.path() / "bin";
    std::filesystem::create_directories(bin);
    script_ = bin / "xdg-open";
    // Arguments go one per line to a .part file that is renamed only after the sleep, so Given
    // never reads a file still being written.
    files::WriteFileAtomic(
        script_,
        "#!/bin/sh\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$QC_XDG_ARGS.part\"\n"
        "sleep \"$QC_XDG_SLEEP\"\n"
        "mv \"$QC_XDG_ARGS.part\" \"$QC_XDG_ARGS\"\n"
        "exit \"$QC_XDG_EXIT\"\n");
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
    path_ = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + path_);
    qputenv("QC_XDG_ARGS", QByteArray::fromStdString(Args().string()));
    qputenv("QC_XDG_SLEEP", "0");
  }
  void TearDown() override {
    qputenv("PATH", path_);
    for (const char* name : {"QC_XDG_ARGS", "QC_XDG_SLEEP", "QC_XDG_EXIT"}) qunsetenv(name);
    ShellOpen::TearDown();
  }
  std::filesystem::path Args() const { return fuera_.path() / "args.txt"; }
  // What the stand-in was given, once it has ended.
  std::string Given() {
    QElapsedTimer clock;
    clock.start();
    // Waits up to ten seconds, running the event loop so the opener's process can finish; removing
    // the file makes the next call wait for the next run.
    while (!std::filesystem::exists(Args()) && clock.elapsed() < 10000) {
      QCoreApplication::processEvents();
      QThread::msleep(20);
    }
    const std::string given = files::ReadWholeFile(Args()).value_or("(nothing)");
    std::filesystem::remove(Args());
    return given;
  }

  std::filesystem::path script_;
  QByteArray path_;
};

TEST_F(DesktopOpener, AnOpenerThatFailsGetsTheMessageAndTheAddressIsOneArgument) {
  // The $( ), & and ; would split or run through a shell; receiving the whole address as one line
  // shows it arrived as one argument.
  const std::string address = "https://example.org/q?x=1&y=$(touch%20x);z";
  qputenv("QC_XDG_EXIT", "4");  // xdg-open: no program took the address
  Abrir(address);
  EXPECT_EQ(Given(), address + "\n");
  ASSERT_EQ(mensajes_->shown.size(), 1u);
  EXPECT_EQ(mensajes_->shown[0].text, "Cannot connect or open:\r\n" + address);

  mensajes_->shown.clear();
  qputenv("QC_XDG_EXIT", "0");
  Abrir(address);
  EXPECT_EQ(Given(), address + "\n");
  const std::filesystem::path manual = programa_.Write("Manual_QCH1.pdf", "%PDF");
  AbrirDelPrograma(manual);
  // A program document reaches xdg-open as its canonical path.
  EXPECT_EQ(Given(), std::filesystem::canonical(manual).string() + "\n");
  EXPECT_TRUE(mensajes_->shown.empty());
}

// An opener still running after the wait has found its program (on some
// desktops it waits for that program to close): that is an opening.
TEST_F(DesktopOpener, AnOpenerStillRunningAfterTheWaitHasOpened) {
  qputenv("QC_XDG_EXIT", "4");
  qputenv("QC_XDG_SLEEP", "1");
  // The script sleeps a second and then fails, but after a 100 ms wait it is still running, so the
  // opening counts as done.
  EXPECT_TRUE(
      AbrirConPrograma(QString::fromStdString(script_.string()), QUrl("https://example.org"), 100));
  EXPECT_EQ(Given(), "https://example.org\n");
  // Once it has ended it is gone.
  QElapsedTimer clock;
  clock.start();
  // Deferred deletions are delivered so a finished QProcess can be destroyed; none left means no
  // process object outlived its program.
  while (!qApp->findChildren<QProcess*>().isEmpty() && clock.elapsed() < 10000) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThread::msleep(20);
  }
  EXPECT_TRUE(qApp->findChildren<QProcess*>().isEmpty());
  EXPECT_FALSE(AbrirConPrograma(QString::fromStdString((fuera_.path() / "none").string()),
                                QUrl("https://example.org"), 100));
}

}  // namespace
