#include "ui/main/main_settings.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "platform/services.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

class MainSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Platform().settings;
    Platform().settings = &store_;
    Programa().TituloApp = kTituloApp;
  }
  void TearDown() override { Platform().settings = previous_; }
  void Put(const char* section, const char* key, const char* value) {
    store_.Save(kTituloApp, section, key, value);
  }

  TempFolder folder_;
  FileSettingsStore store_{folder_.path()};
  SettingsStore* previous_ = nullptr;
};

TEST_F(MainSettings, StartUpWindowIsOffOnlyForZero) {
  EXPECT_TRUE(ajustes_main::LeerVentanaInicio());
  Put("INI_WIN", "SHOW", "0");
  EXPECT_FALSE(ajustes_main::LeerVentanaInicio());
  ajustes_main::GuardarVentanaInicio(true);
  EXPECT_EQ(store_.Get(kTituloApp, "INI_WIN", "SHOW"), "1");
}

TEST_F(MainSettings, EditingButtonsAreOffOnlyForN) {
  EXPECT_FALSE(ajustes_main::LeerBotonesEdicion());
  Put("Ver", "EdicBotones", "x");
  EXPECT_TRUE(ajustes_main::LeerBotonesEdicion());
  ajustes_main::GuardarBotonesEdicion(false);
  EXPECT_EQ(store_.Get(kTituloApp, "Ver", "EdicBotones"), "N");
}

TEST_F(MainSettings, UpdatePeriodIsTrimmed) {
  EXPECT_EQ(ajustes_main::LeerPeriodoActualizacion(), "7");
  Put("CheckUPDATE", "PERIOD", " 30 ");
  EXPECT_EQ(ajustes_main::LeerPeriodoActualizacion(), "30");
}

TEST_F(MainSettings, NotationTakesLanguageDefaultsAndMendsEmptyValues) {
  ajustes_main::DefectosNotacion d;
  d.separador_decimal = ",";
  d.moneda_simbolo = "£";
  d.lente_img = "1";
  d.espejo_obj = "-1 (real is positive)";
  AjustesNotacion n;
  ajustes_main::LeerNotacion(n, d);
  EXPECT_EQ(n.SeparadorDecimal, ",");
  EXPECT_EQ(n.SeparadorLista, ",");  // empty language default
  EXPECT_EQ(n.IntervaloAbiertoIzq, "(");
  EXPECT_EQ(n.SignoDivision, "÷");
  EXPECT_EQ(n.MonedaSimbolo, "£");
  EXPECT_EQ(n.LentePosImg, 1);
  EXPECT_EQ(n.EspejoPosObj, -1);
  EXPECT_EQ(n.LentePosObj, 0);  // no number at all

  Put("SEPA", "DEC", "");
  Put("INTERV", "LEFT_OPEN", "]");
  Put("STAT", "StDesv", "");
  Put("PRODUCTO", "PRIMARY", "·");
  ajustes_main::LeerNotacion(n, d);
  EXPECT_EQ(n.SeparadorDecimal, ".");
  EXPECT_EQ(n.IntervaloAbiertoIzq, "]");
  EXPECT_EQ(n.IntervaloAbiertoDer, "[");
  EXPECT_EQ(n.SimboloDesvTipica, "&sigma");
  EXPECT_EQ(n.SignoProducto, "·");
  Put("INTERV", "LEFT_OPEN", "[");
  ajustes_main::LeerNotacion(n, d);
  EXPECT_EQ(n.IntervaloAbiertoIzq, "(");
  EXPECT_EQ(n.IntervaloAbiertoDer, ")");
}

}  // namespace
