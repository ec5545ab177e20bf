// The options window's values: the settings table, the move from the
// program to the controls and back, and what reaches a drawn page.
#include <gtest/gtest.h>

#include <set>

#include "platform/settings_store.h"
#include "tests/engine/engine_fixture.h"
#include "tests/ui/options/options_test_support.h"
#include "ui/options/option_values.h"

namespace {

using options_test::kApp;
using options_test::StoreLleno;

// The same program state as the window fixture, for tests that call Var_2_Controls and
// Controls_2_Var without a window.
struct EstadoOpciones {
  TCabecera cabecera;
  AjustesNotacion notacion;
  DatosSYSEDU sysedu;
  bool botones = false, inicio = true;
  ContextoOpciones Ctx() {
    ContextoOpciones c;
    c.cabecera = &cabecera;
    c.notacion = &notacion;
    c.sysedu = &sysedu;
    c.ver_botones_edicion = &botones;
    c.mostrar_ventana_inicio = &inicio;
    return c;
  }
};

TEST(TablaAjustes, EveryOptionHasOneDistinctKeyAndADefaultInRange) {
  std::set<std::string> claves;
  int i = 0;
  for (const DefinicionAjuste& d : TablaAjustes()) {
    // The table is checked in order: entry i must have id i.
    EXPECT_EQ(static_cast<int>(d.id), i++);
    // set::insert returns false in .second for a repeated section/key pair, and the failure names
    // that key.
    EXPECT_TRUE(claves.insert(std::string(d.seccion) + "/" + d.clave).second) << d.clave;
    if (d.tipo == TipoAjuste::Numero) {
      // std::stoi throws on a default that is not a number, which fails the test.
      const int v = std::stoi(d.defecto);
      EXPECT_GE(v, d.minimo);
      EXPECT_LE(v, d.maximo);
    }
  }
}

TEST(Opciones, FirstRunInProgramModeShowsTheDocumentedDefaults) {
  MemorySettingsStore store;
  AlmacenOpciones almacen(&store, kApp);
  EstadoOpciones p;
  // An empty store in program mode opens every control at its default.
  const ValoresOpciones v = Var_2_Controls(true, false, p.Ctx(), almacen);
  EXPECT_TRUE(v.formato.Ordena);
  EXPECT_EQ(v.formato.PosSol, 3);
  EXPECT_EQ(v.formato.PosNumPag, 11);
  EXPECT_EQ(v.formato.ProSuf, ")");
  EXPECT_EQ(v.formato.ColResPro, 16777215);
  EXPECT_FALSE(v.ChkPRETIT);
  EXPECT_FALSE(v.Check2);
  EXPECT_TRUE(v.Check3);
  EXPECT_EQ(v.separadores, Separadores::PuntoComa);
  EXPECT_EQ(v.moneda, Moneda::Dolar);
}

// Every option changed, accepted, then read back as after a restart.
TEST(Opciones, EveryOptionRoundTripsThroughTheStore) {
  MemorySettingsStore store;
  EstadoOpciones p;
  // Two named systems give three choices in sistemas; choice 2 is "ESO", whose file a.sed becomes
  // SYSEDU_Archivo on OK.
  p.sysedu.SYSEDU_Archivos[1] = "b.sed";
  p.sysedu.SYSEDU_Nombres[1] = "Bachillerato";
  p.sysedu.SYSEDU_Archivos[2] = "a.sed";
  p.sysedu.SYSEDU_Nombres[2] = "ESO";
  {
    // This inner scope ends the first AlmacenOpciones before the restart below builds a new one
    // over the same store.
    AlmacenOpciones almacen(&store, kApp);
    ValoresOpciones v = Var_2_Controls(true, false, p.Ctx(), almacen);
    ASSERT_EQ(v.sistemas.size(), 3u);
    v.sistema = 2;  // "ESO"
    // Padding shows which texts keep their spaces: Pretit is stored exactly as typed, while the
    // symbol " £ " comes back as "£".
    v.TxtPRETIT = "  IES Rio  ";
    v.ChkPRETIT = true;
    v.formato.Ordena = false;
    v.formato.PosSol = 2;
    v.formato.PosNumPag = 12;
    v.formato.ProPre = " P";
    v.formato.ProSuf = ".";
    v.formato.ColResPro = ColoresResalte()[4];
    v.ChkVerBotEDic = true;
    v.ChkShowIniWin = false;
    v.Check2 = true;
    v.Check3 = false;
    v.separadores = Separadores::ComaPuntoYComa;
    v.corchetes = true;
    v.desv_sigma = false;
    v.frec_n = false;
    v.cientifica_punto = true;
    v.producto_aspa = false;
    v.division = Division::Barra;
    v.moneda = Moneda::Otra;
    v.TxtMonSimb = " £ ";
    v.TxtMonSing = "pound";
    v.TxtMonPlur = "pounds";
    v.signo_mas = {true, false, true, false, true, false, false, true};
    ASSERT_TRUE(MonedaValida(v));
    Controls_2_Var(v, p.Ctx(), almacen);
    EXPECT_EQ(almacen.Fallos(), 0);
  }
  EXPECT_EQ(p.sysedu.SYSEDU_Archivo, "a.sed");
  // ComaPuntoYComa makes "," the decimal separator in the notation the program uses.
  EXPECT_EQ(p.notacion.SeparadorDecimal, ",");
  EXPECT_EQ(p.notacion.MonedaSimbolo, "£");
  EXPECT_EQ(p.notacion.LentePosImg, -1);
  EXPECT_TRUE(p.botones);
  EXPECT_FALSE(p.inicio);
  EXPECT_EQ(store.Get(kApp, "Wizard", "Pretit"), "  IES Rio  ");
  EXPECT_EQ(store.Get(kApp, "wizard", "PAGPOS"), "12");

  // A restart: the notation as the main window reads it, then the window.
  EstadoOpciones q;
  q.notacion = p.notacion;
  q.sysedu = p.sysedu;
  q.botones = p.botones;
  // INI_WIN/SHOW is read the way the main window reads it: anything other than "0" means the
  // start-up window is shown.
  q.inicio = store.Get(kApp, "INI_WIN", "SHOW") != "0";
  AlmacenOpciones almacen(&store, kApp);
  const ValoresOpciones w = Var_2_Controls(true, false, q.Ctx(), almacen);
  // sistema is an index into sistemas; it is restored to the entry named "ESO".
  EXPECT_EQ(w.sistemas[static_cast<size_t>(w.sistema)], "ESO");
  EXPECT_EQ(w.TxtPRETIT, "  IES Rio  ");
  EXPECT_TRUE(w.ChkPRETIT);
  EXPECT_FALSE(w.formato.Ordena);
  EXPECT_EQ(w.formato.PosSol, 2);
  EXPECT_EQ(w.formato.PosNumPag, 12);
  EXPECT_EQ(w.formato.ProPre, " P");
  EXPECT_EQ(w.formato.ProSuf, ".");
  // The highlight colour comes back as the same palette entry, index 4.
  EXPECT_EQ(IndicePaleta(w.formato.ColResPro), 4);
  EXPECT_TRUE(w.ChkVerBotEDic);
  EXPECT_FALSE(w.ChkShowIniWin);
  EXPECT_TRUE(w.Check2);
  EXPECT_FALSE(w.Check3);
  EXPECT_EQ(w.separadores, Separadores::ComaPuntoYComa);
  EXPECT_TRUE(w.corchetes);
  EXPECT_FALSE(w.desv_sigma);
  EXPECT_FALSE(w.frec_n);
  EXPECT_TRUE(w.cientifica_punto);
  EXPECT_FALSE(w.producto_aspa);
  EXPECT_EQ(w.division, Division::Barra);
  EXPECT_EQ(w.moneda, Moneda::Otra);
  EXPECT_EQ(w.TxtMonSimb, "£");
  EXPECT_EQ(w.signo_mas, (std::array<bool, 8>{true, false, true, false, true, false, false, true}));
}

// Program mode edits the defaults: the open collection's header stays.
TEST(Opciones, ProgramModeNeverTouchesTheOpenCollectionsHeader) {
  MemorySettingsStore store;
  store.Save(kApp, "Wizard", "Solpos", "0");
  store.Save(kApp, "Wizard", "Propre", "Ej. ");
  AlmacenOpciones almacen(&store, kApp);
  EstadoOpciones p;
  p.cabecera.NProb = 4;
  p.cabecera.PosSol = 1;
  p.cabecera.Titulo = "Gases";
  const TCabecera antes = p.cabecera;
  // Program mode with a collection open reads the stored defaults (Solpos 0, Propre "Ej. ") rather
  // than the header's PosSol 1.
  ValoresOpciones v = Var_2_Controls(true, true, p.Ctx(), almacen);
  EXPECT_EQ(v.formato.PosSol, 0);
  EXPECT_EQ(v.formato.ProPre, "Ej. ");
  v.formato.PosSol = 3;
  Controls_2_Var(v, p.Ctx(), almacen);
  EXPECT_EQ(p.cabecera, antes);
  // On OK the default is written to the store, and the header stays equal to its copy.
  EXPECT_EQ(store.Get(kApp, "Wizard", "Solpos"), "3");
}

TEST(Opciones, CollectionModeChangesTheHeaderAndWritesNoDefaults) {
  MemorySettingsStore store;
  AlmacenOpciones almacen(&store, kApp);
  EstadoOpciones p;
  p.cabecera.NProb = 4;
  ValoresOpciones v = Var_2_Controls(false, true, p.Ctx(), almacen);
  // In collection mode the title is trimmed, and PosSol and ProIni go to the header.
  v.TxTITULO = "  Kinetics  ";
  v.formato.PosSol = 2;
  v.formato.ProIni = 7;
  Controls_2_Var(v, p.Ctx(), almacen);
  EXPECT_EQ(p.cabecera.Titulo, "Kinetics");
  EXPECT_EQ(p.cabecera.PosSol, 2);
  EXPECT_EQ(p.cabecera.ProIni, 7);
  for (const char* k : {"Solpos", "Ordena", "Pagpos", "Chkpretit", "Procol"})
    EXPECT_EQ(store.Get(kApp, "Wizard", k, "absent"), "absent") << k;
  EXPECT_EQ(store.Get(kApp, "SYSEDU", "cmbtext", "absent"), "absent");
  // No Wizard or SYSEDU key is written in this mode, but the separators still are: SEPA/DEC holds
  // ".".
  EXPECT_EQ(store.Get(kApp, "SEPA", "DEC"), ".");
}

TEST(Opciones, StoredValuesOutsideTheirChoicesOpenAsTheFallbackOption) {
  MemorySettingsStore store;
  // Stored values that match no choice open as the fallback: Solpos 7 opens as 1, and Procol 0
  // opens as the default colour.
  store.Save(kApp, "Wizard", "Solpos", "7");
  store.Save(kApp, "Wizard", "Procol", "0");
  AlmacenOpciones almacen(&store, kApp);
  EstadoOpciones p;
  p.notacion.SeparadorDecimal = ",";
  // The same "," for both separators matches no choice, so the separators open as PuntoComa.
  p.notacion.SeparadorLista = ",";
  p.notacion.EspejoPosObj = 0.5;
  p.notacion.SignoDivision = "?";
  // A PagIni of 5000 read from a file is capped to the 1999 limit.
  p.cabecera.PagIni = 5000;  // from a file
  ValoresOpciones v = Var_2_Controls(false, true, p.Ctx(), almacen);
  EXPECT_EQ(v.separadores, Separadores::PuntoComa);
  EXPECT_FALSE(v.signo_mas[0]);
  EXPECT_EQ(v.division, Division::DosPuntosMenos);
  EXPECT_EQ(v.formato.PagIni, 1999);
  v = Var_2_Controls(true, false, p.Ctx(), almacen);
  EXPECT_EQ(v.formato.PosSol, 1);
  EXPECT_EQ(v.formato.ColResPro, 16777215);
}

// The currency is told by its stored code, not by the dollar's name.
TEST(Opciones, CurrencyOpensByItsStoredCode) {
  MemorySettingsStore store;
  EstadoOpciones p;
  ContextoOpciones ctx = p.Ctx();
  // The dollar's name comes from the context, but the stored currency code decides the choice on
  // reopening. Otra with "$", "dollar" and "dollars" reopens as Otra.
  ctx.dolar = "Dollar";
  ctx.dolares = "Dollars";
  AlmacenOpciones almacen(&store, kApp);
  ValoresOpciones v = Var_2_Controls(true, false, ctx, almacen);
  v.moneda = Moneda::Dolar;
  Controls_2_Var(v, ctx, almacen);
  EXPECT_EQ(p.notacion.MonedaSingular, "Dollar");
  EXPECT_EQ(Var_2_Controls(true, false, ctx, almacen).moneda, Moneda::Dolar);
  v.moneda = Moneda::Otra;
  v.TxtMonSimb = "$";
  v.TxtMonSing = "dollar";
  v.TxtMonPlur = "dollars";
  Controls_2_Var(v, ctx, almacen);
  EXPECT_EQ(Var_2_Controls(true, false, ctx, almacen).moneda, Moneda::Otra);
  // A plural made only of spaces counts as empty, so MonedaValida refuses it.
  v.TxtMonPlur = "  ";
  EXPECT_FALSE(MonedaValida(v));
}

TEST(Opciones, AFailedWriteIsCounted) {
  StoreLleno store;
  AlmacenOpciones almacen(&store, kApp);
  EstadoOpciones p;
  // One full write of the defaults, with every Save refused.
  Controls_2_Var(Var_2_Controls(true, false, p.Ctx(), almacen), p.Ctx(), almacen);
  EXPECT_GT(almacen.Fallos(), 0);
  // Each refused Save is counted exactly once, so Fallos equals the store's attempts.
  EXPECT_EQ(almacen.Fallos(), store.intentos);
}

TEST(Opciones, PageNumberCodesMapBothWays) {
  struct Caso {
    int posicion, alineacion;
    int32_t codigo;
  } casos[] = {{0, 0, 2},  {0, 1, 3},  {0, 2, 1}, {0, 3, 4},  {0, 4, 5},
               {1, 0, 10}, {1, 1, 11}, {1, 2, 9}, {1, 3, 12}, {1, 4, 13}};
  for (const Caso& c : casos) {
    EXPECT_EQ(CodigoNumeroPagina(c.posicion, c.alineacion), c.codigo);
    int p = -1, a = -1;
    ASSERT_TRUE(PosicionNumeroPagina(c.codigo, p, a));
    EXPECT_EQ(p, c.posicion);
    EXPECT_EQ(a, c.alineacion);
  }
  int p, a;
  // 0 and 7 belong to neither position, so they are refused.
  EXPECT_FALSE(PosicionNumeroPagina(0, p, a));
  EXPECT_FALSE(PosicionNumeroPagina(7, p, a));
}

TEST(Opciones, FirstNumbersAcceptOnlyOneTo1999) {
  struct Caso {
    const char* texto;
    bool aceptado;
    int32_t valor;
  } casos[] = {{"12ab", true, 12},  {"2.5", true, 2}, {"3.5", true, 4}, {"1999.5", false, 9},
               {"99999", false, 9}, {"", false, 9},   {"0", false, 9}};
  for (const Caso& c : casos) {
    int32_t v = 9;
    EXPECT_EQ(LeerNumeroInicial(c.texto, v), c.aceptado) << c.texto;
    EXPECT_EQ(v, c.valor) << c.texto;
  }
}

// The decimal separator chosen here changes the digits on a drawn page.
TEST_F(EnginePage, TheChosenDecimalSeparatorReachesTheDrawnPage) {
  MemorySettingsStore store;
  AlmacenOpciones almacen(&store, kApp);
  TCabecera cab;
  ContextoOpciones ctx;
  ctx.cabecera = &cab;
  // The context points at the engine's own notation, so Layout sees the change.
  ctx.notacion = &Notacion();
  const std::string antes = Layout("v = 3&.14 m/s");
  // Before the change, the laid-out page holds "." as its own quoted piece.
  EXPECT_NE(antes.find("\".\""), std::string::npos);
  ValoresOpciones v = Var_2_Controls(true, false, ctx, almacen);
  v.separadores = Separadores::ComaPuntoYComa;
  Controls_2_Var(v, ctx, almacen);
  const std::string despues = Layout("v = 3&.14 m/s");
  EXPECT_EQ(despues.find("\".\""), std::string::npos);
  EXPECT_NE(despues.find("\",\""), std::string::npos);
}

}  // namespace

namespace {

TEST(Opciones, TheAnswerPreviewPlacesItsBoxesByThePosition) {
  const auto ys = [](int32_t pos, bool respuesta) {
    std::vector<int> r;
    for (const CajaVista& c : CajasVistaSoluciones(pos))
      if (c.respuesta == respuesta) r.push_back(c.y);
    return r;
  };
  // In position 0 there are five question boxes 18 apart and no answer boxes.
  EXPECT_EQ(ys(0, false), (std::vector<int>{6, 24, 42, 60, 78}));
  EXPECT_TRUE(ys(0, true).empty());
  // In position 1, questions and answers alternate 31 apart, each answer 15 below its question.
  EXPECT_EQ(ys(1, false), (std::vector<int>{6, 37, 68}));
  EXPECT_EQ(ys(1, true), (std::vector<int>{21, 52, 83}));
  EXPECT_EQ(ys(2, true), (std::vector<int>{54, 69, 84}));
  // In position 3, answers sit at the same heights as the questions, but on the second page at x
  // 88 instead of 5, and only this position previews two pages.
  EXPECT_EQ(ys(3, true), (std::vector<int>{6, 24, 42, 60, 78}));
  for (const CajaVista& c : CajasVistaSoluciones(3)) EXPECT_EQ(c.x, c.respuesta ? 88 : 5);
  EXPECT_TRUE(VistaDosPaginas(3));
  EXPECT_FALSE(VistaDosPaginas(1));
}

}  // namespace
