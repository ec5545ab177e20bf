// Opening addresses and the program's own documents: only web and mail
// addresses, and existing non-executable files of the program folder, reach
// the desktop; anything else gets the no-connection message.
#include "platform/qt/shell_open.h"

#include <gtest/gtest.h>

#include "core/texts/common_texts.h"
#include "core/program_state.h"
#include "tests/support/test_support.h"

namespace {

class ShellOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    anterior_ = InstallUrlOpener([this](const QUrl& url) {
      abiertas_.push_back(url);
      return abre_;
    });
    saved_folder_ = Programa().CarpetaPrograma;
    Programa().CarpetaPrograma = programa_.path();
    Comunes().TxtNo_connect = "Cannot connect or open:";
  }
  void TearDown() override {
    InstallUrlOpener(anterior_);
    Programa().CarpetaPrograma = saved_folder_;
    Comunes() = TextosComunes{};
  }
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
  std::filesystem::path saved_folder_;
};

TEST_F(ShellOpen, OpensWebAndMailAddresses) {
  for (const char* d : {"https://www.example.org/quillomar", " HTTP://example.org ",
                        "mailto:teacher@example.org"}) {
    AbrirDocumento(d);
    ASSERT_EQ(abiertas_.size(), 1u) << d;
    EXPECT_EQ(abiertas_[0].toString(), QUrl(QString(d).trimmed()).toString());
    abiertas_.clear();
  }
  EXPECT_TRUE(mensajes_->shown.empty());
}

TEST_F(ShellOpen, RefusesEveryOtherAddress) {
  for (const char* d :
       {"file:///etc/passwd", "/usr/bin/xterm", "C:\\Manual_QCH1.pdf", "javascript:alert(1)",
        "ftp://example.org/x", "smb://server/share", "http://", "https:///path",
        "mailto:", "https://exa mple.org", "", "Manual_QCH1.pdf"}) {
    AbrirDocumento(d);
    EsperarRechazo(d);
  }
}

TEST_F(ShellOpen, ADesktopThatCannotOpenGetsTheMessageToo) {
  abre_ = false;
  AbrirDocumento("https://example.org");
  ASSERT_EQ(mensajes_->shown.size(), 1u);
  EXPECT_EQ(mensajes_->shown[0].text, "Cannot connect or open:\r\nhttps://example.org");
}

TEST_F(ShellOpen, OpensOnlyDocumentsOfTheProgramFolder) {
  namespace fs = std::filesystem;
  const fs::path manual = programa_.Write("Manual_QCH1.pdf", "%PDF");
  AbrirDocumentoPrograma(manual);
  ASSERT_EQ(abiertas_.size(), 1u);
  EXPECT_EQ(abiertas_[0], QUrl::fromLocalFile(QString::fromStdString(manual.string())));
  abiertas_.clear();

  const fs::path ejecutable = programa_.Write("tool", "#!/bin/sh\n");
  fs::permissions(ejecutable, fs::perms::owner_exec, fs::perm_options::add);
  const fs::path ajeno = fuera_.Write("other.pdf", "%PDF");
  fs::create_symlink(ajeno, programa_.path() / "link.pdf");
  fs::create_directory(programa_.path() / "docs");
  for (const fs::path& p : {ejecutable, ajeno, programa_.path() / "link.pdf",
                            programa_.path() / ".." / fuera_.path().filename() / "other.pdf",
                            programa_.path() / "absent.pdf", programa_.path() / "docs"}) {
    AbrirDocumentoPrograma(p);
    EsperarRechazo(p.string());
  }
}

}  // namespace
