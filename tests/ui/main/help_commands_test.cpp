// The Help menu's update and About commands, the update notice's timer and
// the start-up window's switch, with the start-up windows replaced by
// recorders.
#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include "core/modules/catalogue.h"
#include "core/modules/topic_tree.h"
#include "platform/qt/shell_open.h"
#include "tests/ui/main/form_main_fixture.h"

namespace {

// Replaces the window's update check, version notice and About box with recorders.
class HelpCommands : public FormMainTest {
 protected:
  // The hooks are set after Form_Load has run, so only later calls, such as Form_Activate and the
  // menu handlers, reach them.
  FormMain& Wired() {
    FormMain& w = Load();
    // The fake check records whether it was forced and calls its completion at once with outcome_,
    // so each result is handled before the caller returns.
    w.comprobar_actualizacion = [this](bool forced, auto fin) {
      checks_.push_back(forced);
      fin(outcome_);
    };
    w.aviso_version = [this] { ++notices_; };
    w.acerca_de = [this] { ++abouts_; };
    return w;
  }
  // With Fallida as the default, an activation's automatic check fails unless a test sets another
  // outcome.
  ResultadoComprobacion outcome_ = ResultadoComprobacion::Fallida;
  std::vector<bool> checks_;
  int notices_ = 0, abouts_ = 0;
};

TEST_F(HelpCommands, CheckNowSaysWhatTheCheckFound) {
  FormMain& w = Wired();
  struct Case {
    ResultadoComprobacion outcome;
    const char* key;  // the message's text, or nullptr for the notice
  };
  const Case cases[] = {
      {ResultadoComprobacion::Fallida, "Update_Failed"},
      {ResultadoComprobacion::SinConfigurar, "Update_NotSetUp"},
      {ResultadoComprobacion::AlDia, "No_updates"},
      {ResultadoComprobacion::HayVersion, nullptr},
  };
  // Three outcomes give a message holding the language file's text for the key; a found version
  // gives the notice and no message.
  for (const Case& c : cases) {
    messages_->shown.clear();
    notices_ = 0;
    outcome_ = c.outcome;
    w.mnu_Help_update_now_Click();
    if (c.key) {
      ASSERT_EQ(messages_->shown.size(), 1u);
      EXPECT_EQ(messages_->shown[0].text, GetL_win(c.key));
      // An empty text would also pass if the key were missing from the language file, so emptiness
      // is ruled out separately.
      EXPECT_FALSE(messages_->shown[0].text.empty());
      EXPECT_EQ(notices_, 0);
    } else {
      EXPECT_TRUE(messages_->shown.empty());
      EXPECT_EQ(notices_, 1);
    }
  }
  // Four clicks ran four checks, each forced, since each came from the menu.
  EXPECT_EQ(checks_, std::vector<bool>(4, true));
}

TEST_F(HelpCommands, AnAutomaticCheckThatFindsAVersionShowsTheNoticeLater) {
  FormMain& w = Wired();
  outcome_ = ResultadoComprobacion::HayVersion;
  // The activation's check is automatic (false). A found version arms TimerUPD for 3000 ms instead
  // of showing the notice at once.
  w.Form_Activate();
  EXPECT_EQ(checks_, std::vector<bool>{false});
  EXPECT_TRUE(w.TimerUPD().isActive());
  EXPECT_EQ(w.TimerUPD().interval(), 3000);
  // The fake check does not set this flag, so the test raises it before the timer fires.
  Arranque().HayActualizacion = true;
  w.TimerUPD_Timer();
  EXPECT_EQ(notices_, 1);
  // A known update is not checked for again.
  w.Form_Activate();
  EXPECT_EQ(checks_.size(), 1u);
  // The start-up state is shared, and the fixture's TearDown does not reset it.
  Arranque() = EstadoArranque{};
}

TEST_F(HelpCommands, AnAutomaticCheckThatFailsSaysNothing) {
  FormMain& w = Wired();
  // The default outcome is a failure, which arms no timer and shows nothing.
  w.Form_Activate();
  EXPECT_FALSE(w.TimerUPD().isActive());
  EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(HelpCommands, AboutWaitsWhileTheProgramIsBusy) {
  FormMain& w = Wired();
  Coleccion().AppOcupada = true;
  // Clicked while busy, About does nothing; the later click shows it once.
  w.mnu_Help_About_Click();
  EXPECT_EQ(abouts_, 0);
  Coleccion().AppOcupada = false;
  w.mnu_Help_About_Click();
  EXPECT_EQ(abouts_, 1);
}

TEST_F(HelpCommands, PeriodAndStartUpWindowSwitchesAreStored) {
  FormMain& w = Wired();
  // The period is stored as its number of days and moves the check mark.
  w.mnu_Help_Upd_Set_Click(30);
  EXPECT_EQ(Stored("CheckUPDATE", "PERIOD"), "30");
  EXPECT_TRUE(w.Menus().mnu_Help_Upd_Set_30->isChecked());
  EXPECT_FALSE(w.Menus().mnu_Help_Upd_Set_7->isChecked());
  const bool shown = VentanaMain().MostrarVentanaInicio;
  w.mnu_setup_WIN_INI_Click();
  EXPECT_EQ(VentanaMain().MostrarVentanaInicio, !shown);
  // The toggle is stored as "1" or "0", after the flipped value.
  EXPECT_EQ(Stored("INI_WIN", "SHOW"), shown ? "0" : "1");
  EXPECT_EQ(w.Menus().mnu_setup_WIN_INI->isChecked(), !shown);
}

TEST_F(HelpCommands, TheSplashShowsAtTheFirstActivationOnly) {
  FormMain& w = Wired();
  int splashes = 0;
  // A counting splash replaces the window's own.
  w.mostrar_splash = [&] { ++splashes; };
  w.Form_Activate();
  w.Form_Activate();
  EXPECT_EQ(splashes, 1);
  // The flag in VentanaMain records that the splash was shown, so a second activation skips it.
  EXPECT_TRUE(VentanaMain().SplashMostrado);
}

class HelpOpening : public HelpCommands {
 protected:
  void SetUp() override {
    HelpCommands::SetUp();
    // The URL opener is replaced by a recorder that answers opens_. TearDown puts the previous
    // opener back before the base fixture's TearDown.
    previous_ = InstallUrlOpener([this](const QUrl& url) {
      // Local files are recorded as paths and anything else as its URL text, so cases compare
      // plain strings.
      opened_.push_back((url.isLocalFile() ? url.toLocalFile() : url.toString()).toStdString());
      return opens_;
    });
  }
  void TearDown() override {
    InstallUrlOpener(previous_);
    HelpCommands::TearDown();
  }
  AbridorUrl previous_;
  std::vector<std::string> opened_;
  bool opens_ = true;  // what the desktop answers
};

TEST_F(HelpOpening, ManualWebAndContactOpenTheInstalledManual) {
  FormMain& w = Wired();
  Programa().ReferenciaInicio = "QCH1";
  const std::filesystem::path manual = program_.path() / "Manual_QCH1.pdf";
  // The manual's path is the program folder, then "Manual_", then ReferenciaInicio, then ".pdf":
  // QCH1 gives Manual_QCH1.pdf.
  EXPECT_EQ(FormMain::ArchivoManual(), manual);
  w.mnu_Help_Manual_Click();  // not installed: the message and the path
  ASSERT_EQ(messages_->shown.size(), 1u);
  EXPECT_EQ(messages_->shown[0].text, GetL_win("FileNotFoundOpen") + "\r\n" + manual.string());
  EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
  EXPECT_TRUE(opened_.empty());

  // Any content will do; only the file's existence matters here.
  program_.Write("Manual_QCH1.pdf", "%PDF-1.4");
  messages_->shown.clear();
  w.Menus().mnu_Help_Manual->trigger();
  w.Menus().mnu_Help_WEB->trigger();
  w.Menus().mnu_Help_Contact->trigger();
  EXPECT_TRUE(messages_->shown.empty());
  // With the shipped language file, Web and Contact open the manual too. The opener is given the
  // resolved (canonical) path.
  EXPECT_EQ(opened_, std::vector<std::string>(3, std::filesystem::canonical(manual).string()));
  // While busy, the Manual command hands nothing to the desktop.
  Coleccion().AppOcupada = true;
  w.mnu_Help_Manual_Click();
  Coleccion().AppOcupada = false;
  EXPECT_EQ(opened_.size(), 3u);
}

// "On the web" and "Contact us" open the web or mail address of the
// language file, or the manual when the text names it; any other text, and
// an opening that fails, get the no-connection message with the address.
TEST_F(HelpOpening, WebAndContactOpenTheirAddressOrSayItCouldNotBeOpened) {
  Programa().ReferenciaInicio = "QCH1";
  const std::filesystem::path manual = program_.path() / "Manual_QCH1.pdf";
  program_.Write("Students.txt", "Ana\r\n");
  const std::string mai =
      *files::ReadWholeFile(testing_support::SourceFolder() / "lang/ENG_WIN_MAI.lmo");
  struct Case {
    std::string text;
    bool installed, opens;
    std::string opened;  // "" for nothing handed to the desktop
    std::string shown;   // after the no-connection text; "-" for no message
  } cases[] = {
      {"Manual_QCH1.pdf", true, true, "manual", "-"},
      {"Manual_QCH1.pdf", false, true, "", manual.string()},
      {"Manual_QCH1.pdf", true, false, "manual", manual.string()},
      {"https://www.example.org/quillomar", false, true, "https://www.example.org/quillomar", "-"},
      {"mailto:teacher@example.org", false, false, "mailto:teacher@example.org",
       "mailto:teacher@example.org"},
      {"Students.txt", false, true, "", "Students.txt"},
      {"", false, true, "", ""},
  };
  // Each case rewrites the key's line in a copy of the shipped language file, reloads the table
  // and builds a new window.
  for (const char* key : {"HomePage", "ContactWEB"}) {
    for (const Case& c : cases) {
      std::string lines = mai;
      // The line runs from "[key]=" to its CRLF, and only the text after "=" is replaced.
      const size_t at = lines.find(std::string("[") + key + "]=");
      ASSERT_NE(at, std::string::npos) << key;
      const size_t end = lines.find("\r\n", at);
      lines.replace(at, end - at, std::string("[") + key + "]=" + c.text);
      program_.Write("lang/ENG_WIN_MAI.lmo", lines);
      // The table is reloaded from the rewritten file before the window is made.
      IdiomaMAI() = TablaIdioma("MAI");
      FormMain& w = Wired();
      // In the table, a manual name opens only when the manual is installed and the desktop
      // succeeds. URL and mail texts go to the desktop whatever the manual's state. Students.txt
      // exists but is not opened. An empty text gets the message with an empty address.
      if (c.installed) {
        program_.Write("Manual_QCH1.pdf", "%PDF-1.4");
      } else {
        std::filesystem::remove(manual);
      }
      opens_ = c.opens;
      opened_.clear();
      messages_->shown.clear();
      std::string_view(key) == "HomePage" ? w.mnu_Help_WEB_Click() : w.mnu_Help_Contact_Click();
      const std::string opened =
          c.opened == "manual" ? std::filesystem::canonical(manual).string() : c.opened;
      EXPECT_EQ(opened_,
                opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{opened})
          << key << " " << c.text;
      if (c.shown == "-") {
        EXPECT_TRUE(messages_->shown.empty()) << key << " " << c.text;
      } else {
        ASSERT_EQ(messages_->shown.size(), 1u) << key << " " << c.text;
        EXPECT_EQ(messages_->shown[0].text, Comunes().TxtNo_connect + "\r\n" + c.shown);
        EXPECT_EQ(messages_->shown[0].icon, MsgIcon::Exclamation);
      }
    }
  }
  // An empty no-connection text would make the message checks above pass too easily.
  EXPECT_FALSE(Comunes().TxtNo_connect.empty());
}

TEST_F(HelpCommands, EducationalSystemItemsFindTheSystemByNameAndStoreItsFile) {
  FormMain& w = Wired();
  // Name and file arrays are indexed from 1. "Spain ESO" and "spain eso" differ only in case.
  DatosSYSEDU& s = SistemaEducativo();
  // Two systems alike but for letter case: the first is taken for both.
  const std::pair<const char*, const char*> systems[] = {
      {"Spain ESO", "ESO.sed"}, {"Bachillerato", "BAC.sed"}, {"spain eso", "ESO2.sed"}};
  for (size_t i = 0; i < 3; ++i) {
    s.SYSEDU_Nombres[i + 1] = systems[i].first;
    s.SYSEDU_Archivos[i + 1] = systems[i].second;
  }
  s.SYSEDU_Nombres[4].clear();
  MenusPrincipales& m = const_cast<MenusPrincipales&>(w.Menus());
  while (m.mnu_setup_SYSEDU_IDX.size() < 4) AgregarItemSysEdu(m);
  const char* captions[] = {"<None>", "Bachillerato", "spain eso", "Spain ESO"};
  // Each item's data holds the name it stands for, and the lookup goes by that name.
  for (size_t i = 0; i < 4; ++i) m.mnu_setup_SYSEDU_IDX[i]->setData(QString(captions[i]));
  const auto checked = [&] {
    std::vector<bool> marks;
    for (size_t i = 0; i < 4; ++i) marks.push_back(m.mnu_setup_SYSEDU_IDX[i]->isChecked());
    return marks;
  };

  // The second trigger wins. "spain eso" matches "Spain ESO" first, so the name is kept as clicked
  // but the file is ESO.sed.
  m.mnu_setup_SYSEDU_IDX[1]->trigger();
  m.mnu_setup_SYSEDU_IDX[2]->trigger();
  EXPECT_EQ(s.SYSEDU_Nombre, "spain eso");
  EXPECT_EQ(s.SYSEDU_Archivo, "ESO.sed");
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "ESO.sed");
  // Only the clicked item is marked, though item 3 differs from it only in case.
  EXPECT_EQ(checked(), (std::vector<bool>{false, false, true, false}));
  // Calling the handler with an index stores that item's file, BAC.sed.
  w.mnu_setup_SYSEDU_IDX_Click(1);
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "BAC.sed");

  // Index 0 clears the name, the file and the stored value, and checks the no-system item.
  w.mnu_setup_SYSEDU_IDX_Click(0);
  EXPECT_EQ(s.SYSEDU_Nombre, "");
  EXPECT_EQ(s.SYSEDU_Archivo, "");
  EXPECT_EQ(Stored("SYSEDU", "cmbtext"), "");
  EXPECT_EQ(checked(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(HelpCommands, DeveloperListingsGoToTheClipboardAndSaySo) {
  FormMain& w = Wired();
  Programa().ReferenciaInicio = "QCH1";
  EstadoCatalogo& c = Catalogo();
  const EstadoCatalogo saved = c;
  // The record is fixed-width. "  1  1" plus 65 blanks makes 71 characters, with Chemistry written
  // over positions 6 to 14. Each of the two 80-character fields brings it to 231. "3  7  4" makes
  // 238, 160 blanks make 398, and CRLF makes 400.
  std::string record = "  1  1" + std::string(65, ' ');
  record.replace(6, 9, "Chemistry");
  record += "Gases" + std::string(75, ' ') + "Ideal gas law" + std::string(67, ' ') + "3  7  4" +
            std::string(160, ' ') + "\r\n";
  ASSERT_EQ(record.size(), 400u);
  // Entry 0 is left empty; the one record sits at index 1 as module name, colon, record.
  c.BUILT_CODE = {"", "ANEU_QUIM_EGA:" + record};
  c.N_BUILT_CODE = 1;
  const auto clipboard = [] { return FromQString(QGuiApplication::clipboard()->text()); };

  w.mnu_PROGRAMADOR_LISTAASIG_Click();
  EXPECT_NE(clipboard().find("\r\nChemistry\r\n"), std::string::npos);
  EXPECT_EQ(c.NumAsignaturas, 1);
  w.mnu_PROGRAMADOR_LISTATEMASUB_Click();
  // The 3 and 7 in the record show up as type 3 (PROB) and routine 7.
  EXPECT_NE(clipboard().find("ANEU_QUIM_EGA.cpp    Tipo =  3 ( PROB )    Rutina = 7"),
            std::string::npos);
  // The topic listing builds the topic tree: two items from this one record.
  EXPECT_EQ(ArbolTemas().NumItemsArbol, 2);
  w.mnu_PROGRAMADOR_LIST_LMO_Click();
  // The key joins the module's last part, EGA, with routine 7.
  EXPECT_NE(clipboard().find("   [S_EGA_7]=Ideal gas law\r\n"), std::string::npos);
  w.mnu_PROGRAMADOR_LISTAT_S_SIM_Click();
  EXPECT_NE(clipboard().find("        Ideal gas law\r\n"), std::string::npos);
  w.mnu_PROGRAMADOR_VERIDPROD_Click();
  // IDPROD comes from ReferenciaInicio.
  EXPECT_TRUE(clipboard().starts_with("IDPROD = QCH1\r\n"));

  std::vector<std::string> said;
  for (const auto& m : messages_->shown) {
    // Only each message's first line, up to the first CR, is compared. Two commands give the same
    // topics message.
    said.push_back(m.text.substr(0, m.text.find('\r')));
    EXPECT_EQ(m.icon, MsgIcon::None);
  }
  EXPECT_EQ(
      said,
      (std::vector<std::string>{
          "Lista de asignaturas copiadas al portapapeles",
          "Listado de TEMAS copiados al portapapeles", "Listado de TEMAS copiados al portapapeles",
          "Listado de TEMAS (SIN NUMEROS ID) copiados al portapapeles", "IDPROD = QCH1"}));
  // The last message closes with the copied-to-clipboard marker.
  EXPECT_TRUE(messages_->shown.back().text.ends_with("<Datos copiados al portapapeles>"));
  // The catalogue and topic tree are shared state; they are put back for later tests.
  c = saved;
  ArbolTemas() = EstadoArbol{};
}

}  // namespace

namespace {

// The build typesets the manual into the program folder, where Help opens it.
TEST(UserManual, IsInstalledBesideTheProgramWithAPagePerChapter) {
  // The manual is looked for in the built program folder, under the product reference.
  const std::filesystem::path manual =
      testing_support::ProgramFolder() / ("Manual_" + std::string(kReferenciaProducto) + ".pdf");
  const std::optional<std::string> bytes = files::ReadWholeFile(manual);
  ASSERT_TRUE(bytes) << manual;
  EXPECT_TRUE(bytes->starts_with("%PDF-"));
  size_t pages = 0;
  // Every page object contains "/Type /Page". Matches that are "/Type /Pages", the page-tree
  // nodes, are skipped, so each page counts once.
  for (size_t p = bytes->find("/Type /Page"); p != std::string::npos;
       p = bytes->find("/Type /Page", p + 1)) {
    if (bytes->compare(p, 12, "/Type /Pages") != 0) ++pages;
  }
  EXPECT_GE(pages, 8u);                                 // the title page and seven chapters
  EXPECT_NE(bytes->find("/Image"), std::string::npos);  // pictures of the windows
}

}  // namespace
