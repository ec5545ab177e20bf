// The Help menu's update and About commands, the update notice's timer and
// the start-up window's switch, with the start-up windows replaced by
// recorders.
#include "tests/ui/main/form_main_fixture.h"

namespace {

class HelpCommands : public FormMainTest {
 protected:
  FormMain& Wired() {
    FormMain& w = Load();
    w.comprobar_actualizacion = [this](bool forced, auto fin) {
      checks_.push_back(forced);
      fin(outcome_);
    };
    w.aviso_version = [this] { ++notices_; };
    w.acerca_de = [this] { ++abouts_; };
    return w;
  }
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
  for (const Case& c : cases) {
    messages_->shown.clear();
    notices_ = 0;
    outcome_ = c.outcome;
    w.mnu_Help_update_now_Click();
    if (c.key) {
      ASSERT_EQ(messages_->shown.size(), 1u);
      EXPECT_EQ(messages_->shown[0].text, GetL_win(c.key));
      EXPECT_FALSE(messages_->shown[0].text.empty());
      EXPECT_EQ(notices_, 0);
    } else {
      EXPECT_TRUE(messages_->shown.empty());
      EXPECT_EQ(notices_, 1);
    }
  }
  EXPECT_EQ(checks_, std::vector<bool>(4, true));
}

TEST_F(HelpCommands, AnAutomaticCheckThatFindsAVersionShowsTheNoticeLater) {
  FormMain& w = Wired();
  outcome_ = ResultadoComprobacion::HayVersion;
  w.Form_Activate();
  EXPECT_EQ(checks_, std::vector<bool>{false});
  EXPECT_TRUE(w.TimerUPD().isActive());
  EXPECT_EQ(w.TimerUPD().interval(), 3000);
  Arranque().HayActualizacion = true;
  w.TimerUPD_Timer();
  EXPECT_EQ(notices_, 1);
  // A known update is not checked for again.
  w.Form_Activate();
  EXPECT_EQ(checks_.size(), 1u);
  Arranque() = EstadoArranque{};
}

TEST_F(HelpCommands, AnAutomaticCheckThatFailsSaysNothing) {
  FormMain& w = Wired();
  w.Form_Activate();
  EXPECT_FALSE(w.TimerUPD().isActive());
  EXPECT_TRUE(messages_->shown.empty());
}

TEST_F(HelpCommands, AboutWaitsWhileTheProgramIsBusy) {
  FormMain& w = Wired();
  Coleccion().AppOcupada = true;
  w.mnu_Help_About_Click();
  EXPECT_EQ(abouts_, 0);
  Coleccion().AppOcupada = false;
  w.mnu_Help_About_Click();
  EXPECT_EQ(abouts_, 1);
}

TEST_F(HelpCommands, PeriodAndStartUpWindowSwitchesAreStored) {
  FormMain& w = Wired();
  w.mnu_Help_Upd_Set_Click(30);
  EXPECT_EQ(Stored("CheckUPDATE", "PERIOD"), "30");
  EXPECT_TRUE(w.Menus().mnu_Help_Upd_Set_30->isChecked());
  EXPECT_FALSE(w.Menus().mnu_Help_Upd_Set_7->isChecked());
  const bool shown = VentanaMain().MostrarVentanaInicio;
  w.mnu_setup_WIN_INI_Click();
  EXPECT_EQ(VentanaMain().MostrarVentanaInicio, !shown);
  EXPECT_EQ(Stored("INI_WIN", "SHOW"), shown ? "0" : "1");
  EXPECT_EQ(w.Menus().mnu_setup_WIN_INI->isChecked(), !shown);
}

TEST_F(HelpCommands, TheSplashShowsAtTheFirstActivationOnly) {
  FormMain& w = Wired();
  int splashes = 0;
  w.mostrar_splash = [&] { ++splashes; };
  w.Form_Activate();
  w.Form_Activate();
  EXPECT_EQ(splashes, 1);
  EXPECT_TRUE(VentanaMain().SplashMostrado);
}

}  // namespace
