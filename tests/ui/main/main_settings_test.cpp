/*
 * Checks that the main window's settings readers take stored values, fall back to defaults when a
 * key is absent, and write back what they are given. The fixture swaps the platform's settings
 * store for a file store in a temporary folder and restores the previous store after each test.
 * The readers and the test's own Put and Get calls therefore go through the same file, keyed by
 * kTituloApp. The notation tests pass language defaults in a DefectosNotacion and check which
 * AjustesNotacion members each default or stored value reaches, and which readings come back as
 * ignored.
 */
#include "ui/main/main_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/program_state.h"
#include "platform/services.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempFolder;

class MainSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // previous_ is taken before the swap so that TearDown can put the original store back.
    previous_ = Platform().settings;
    Platform().settings = &store_;
    // The title is set to the same kTituloApp that Put and Get use, so the readers see what the
    // test stores.
    Programa().TituloApp = kTituloApp;
  }
  // Without this restore, later code would keep a pointer to store_, which is destroyed with the
  // fixture.
  void TearDown() override { Platform().settings = previous_; }
  void Put(const char* section, const char* key, const char* value) {
    store_.Save(kTituloApp, section, key, value);
  }

  TempFolder folder_;
  // store_ is declared after folder_ because members are built in declaration order and this
  // initializer reads folder_.path().
  FileSettingsStore store_{folder_.path()};
  SettingsStore* previous_ = nullptr;
};

TEST_F(MainSettings, StartUpWindowIsOffOnlyForZero) {
  // With no stored value the start-up window reads as on, "0" turns it off, and saving true writes
  // "1".
  EXPECT_TRUE(ajustes_main::LeerVentanaInicio());
  Put("INI_WIN", "SHOW", "0");
  EXPECT_FALSE(ajustes_main::LeerVentanaInicio());
  ajustes_main::GuardarVentanaInicio(true);
  EXPECT_EQ(store_.Get(kTituloApp, "INI_WIN", "SHOW"), "1");
}

TEST_F(MainSettings, EditingButtonsAreOffOnlyForN) {
  // With no stored value the buttons read as off, an arbitrary "x" reads as on, and saving false
  // writes "N".
  EXPECT_FALSE(ajustes_main::LeerBotonesEdicion());
  Put("Ver", "EdicBotones", "x");
  EXPECT_TRUE(ajustes_main::LeerBotonesEdicion());
  ajustes_main::GuardarBotonesEdicion(false);
  EXPECT_EQ(store_.Get(kTituloApp, "Ver", "EdicBotones"), "N");
}

TEST_F(MainSettings, UpdatePeriodIsTrimmed) {
  // An absent period reads as "7", and the spaces around a stored " 30 " are dropped.
  EXPECT_EQ(ajustes_main::LeerPeriodoActualizacion(), "7");
  Put("CheckUPDATE", "PERIOD", " 30 ");
  EXPECT_EQ(ajustes_main::LeerPeriodoActualizacion(), "30");
}

TEST_F(MainSettings, NotationTakesLanguageDefaultsAndMendsEmptyValues) {
  ajustes_main::DefectosNotacion d;
  d.separador_decimal = ",";
  d.moneda_simbolo = "£";
  d.lente_img = "1";
  // Only the leading number of this text is used, so it reads as -1.
  d.espejo_obj = "-1 (real is positive)";
  AjustesNotacion n;
  ajustes_main::LeerNotacion(n, d);
  EXPECT_EQ(n.SeparadorDecimal, ",");
  // The list separator is "," because the defaults leave it empty.
  EXPECT_EQ(n.SeparadorLista, ",");  // empty language default
  EXPECT_EQ(n.IntervaloAbiertoIzq, "(");
  EXPECT_EQ(n.SignoDivision, "÷");
  EXPECT_EQ(n.MonedaSimbolo, "£");
  EXPECT_EQ(n.LentePosImg, 1);
  EXPECT_EQ(n.EspejoPosObj, -1);
  EXPECT_EQ(n.LentePosObj, 0);  // no number at all

  // The second reading shows how stored values are mended. An empty DEC becomes "." rather than
  // the language's ",", a "]" left bracket gets "[" as its right partner, and an empty StDesv
  // falls back to "&sigma".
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
  // A "[" left bracket puts the pair back to "(" and ")".
  Put("INTERV", "LEFT_OPEN", "[");
  ajustes_main::LeerNotacion(n, d);
  EXPECT_EQ(n.IntervaloAbiertoIzq, "(");
  EXPECT_EQ(n.IntervaloAbiertoDer, ")");
}

// Concatenates token veces times; a count of zero or less gives an empty string.
std::string Repetido(const std::string& token, int veces) {
  std::string out;
  for (int i = 0; i < veces; ++i) out += token;
  return out;
}

// A settings file made by hand, of under 2 KB, whose notation texts hold
// the next locale token: read, it leaves the notation at its defaults,
// names what it ignored, and stores the defaults in its place.
TEST_F(MainSettings, NotationTheOptionsCannotSetIsIgnoredNamedAndReplaced) {
  {
    // Binary mode writes each "\n" unchanged, and the inner scope closes the file before it is
    // read.
    std::ofstream file(store_.FileOf(kTituloApp), std::ios::binary);
    file << "[SEPA]\nDEC=" << Repetido("&,", 200) << "\nLIS=" << Repetido("&\xC2\xB7", 200)
         << "\n[PRODUCTO]\nPRIMARY=" << Repetido("&:", 200)
         << "\n[DIVISION]\nPRIMARY=" << Repetido("&(", 200)
         << "\n[CURRENCY]\nSYMBOL=&NSM&NSM\nNOMSIN=" << Repetido("&NPM", 9)
         << "\nNOMPLU=pounds sterling\n[STAT]\nStDesv=s\n";
  }
  ajustes_main::DefectosNotacion d;
  d.separador_decimal = ".";
  d.moneda_simbolo = "$";
  d.moneda_singular = "dollar";
  AjustesNotacion n;
  // LeerNotacion fills n and returns each stored setting it refused.
  const std::vector<ajustes_main::AjusteIgnorado> ignorados = ajustes_main::LeerNotacion(n, d);

  // Every refused value leaves its member at the default: the decimal separator and currency from
  // d, the rest from the reader's own defaults.
  EXPECT_EQ(n.SeparadorDecimal, ".");
  EXPECT_EQ(n.SeparadorLista, ",");
  EXPECT_EQ(n.SignoProducto, "×");
  EXPECT_EQ(n.SignoDivision, "÷");
  EXPECT_EQ(n.SimboloDesvTipica, "&sigma");
  EXPECT_EQ(n.MonedaSimbolo, "$");
  EXPECT_EQ(n.MonedaSingular, "dollar");
  EXPECT_EQ(n.MonedaPlural, "pounds sterling");  // a text the currency box takes
  std::vector<std::string> nombrados;
  for (const auto& i : ignorados)
    nombrados.push_back(std::string(i.ajuste.seccion) + " " + i.ajuste.clave);
  // The order follows the reader, not the file: STAT StDesv comes third although it is written
  // last. The lower-case "s" is refused here, while "S" is taken in the next test.
  EXPECT_EQ(nombrados,
            (std::vector<std::string>{"SEPA DEC", "SEPA LIS", "STAT StDesv", "PRODUCTO PRIMARY",
                                      "DIVISION PRIMARY", "CURRENCY SYMBOL", "CURRENCY NOMSIN"}));
  // Each entry goes on its own CRLF line as "[section] key=value". The long DEC value is cut after
  // twelve "&," pairs and ends in "...", while the short SYMBOL shows whole.
  EXPECT_EQ(ajustes_main::AvisoAjustesIgnorados({ignorados[0], ignorados[5]}, "Not used:"),
            "Not used:\r\n[SEPA] DEC=&,&,&,&,&,&,&,&,&,&,&,&,...\r\n[CURRENCY] SYMBOL=&NSM&NSM");
  // An empty list gives an empty warning, heading included.
  EXPECT_EQ(ajustes_main::AvisoAjustesIgnorados({}, "Not used:"), "");

  // The defaults took their place in the store: the next start is quiet.
  EXPECT_EQ(store_.Get(kTituloApp, "SEPA", "DEC"), ".");
  // Refused keys now hold their defaults, and NOMPLU, which was taken, keeps its value.
  EXPECT_EQ(store_.Get(kTituloApp, "DIVISION", "PRIMARY"), "÷");
  EXPECT_EQ(store_.Get(kTituloApp, "CURRENCY", "NOMPLU"), "pounds sterling");
  AjustesNotacion otra;
  EXPECT_TRUE(ajustes_main::LeerNotacion(otra, d).empty());
  EXPECT_EQ(otra.SeparadorLista, ",");
}

// Every value the options window writes is taken as it is.
TEST_F(MainSettings, EveryNotationTheOptionsOfferIsTaken) {
  // Each case pairs a stored key and value with the AjustesNotacion member it must land in.
  struct Caso {
    const char *seccion, *clave, *valor;
    std::string AjustesNotacion::*miembro;
  };
  // DIVISION PRIMARY appears twice so that both ":" and "/" are checked.
  const Caso casos[] = {
      {"SEPA", "DEC", ",", &AjustesNotacion::SeparadorDecimal},
      {"SEPA", "LIS", ";", &AjustesNotacion::SeparadorLista},
      {"INTERV", "LEFT_OPEN", "]", &AjustesNotacion::IntervaloAbiertoIzq},
      {"STAT", "StDesv", "S", &AjustesNotacion::SimboloDesvTipica},
      {"STAT", "Abfreq", "f", &AjustesNotacion::SimboloFrecAbsoluta},
      {"SCIENT", "NOTAT", "·10", &AjustesNotacion::NotacionCientifica},
      {"PRODUCTO", "PRIMARY", "·", &AjustesNotacion::SignoProducto},
      {"DIVISION", "PRIMARY", ":", &AjustesNotacion::SignoDivision},
      {"DIVISION", "PRIMARY", "/", &AjustesNotacion::SignoDivision},
      {"CURRENCY", "SYMBOL", "&SM£", &AjustesNotacion::MonedaSimbolo},
      {"CURRENCY", "NOMSIN", "unit of account of the realm ok", &AjustesNotacion::MonedaSingular},
  };
  // Cases are stored one after another, so earlier values stay in the file. Each reading starts
  // from a fresh n with empty defaults and must refuse nothing.
  for (const Caso& c : casos) {
    Put(c.seccion, c.clave, c.valor);
    AjustesNotacion n;
    EXPECT_TRUE(ajustes_main::LeerNotacion(n, {}).empty()) << c.clave << "=" << c.valor;
    EXPECT_EQ(n.*c.miembro, c.valor);
  }
}

}  // namespace
