// ANEU_QUIM_ETQ on the shared dispatcher: its catalogue, the problem code,
// the ionic-formula builder, the reaction table, the balancing templates
// and the worked examples.
#include <cmath>
#include <functional>
#include <map>
#include <set>

#include "core/generator_params.h"
#include "core/modules/significant_figures.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/etq/balancing_lists.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/chemistry/etq/ionic_formulas.h"
#include "generators/chemistry/etq/reaction_table.h"
#include "generators/common/facts/facts.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/etq/etq_handbook.h"
#include "tests/generators/chemistry/etq/etq_test_support.h"
#include "tests/support/test_support.h"

namespace {

using namespace etq_test;

class ModuloEtq : public EtqTest {};

std::string Relleno(const std::string& s, size_t ancho) {
  std::string r = s.substr(0, ancho);
  r.resize(ancho, ' ');
  return r;
}

TEST_F(ModuloEtq, CatalogueHasTheTopicHeaderAndSixTypes) {
  Generador().MaxApartados = "000";
  std::string enunciado, solucion;
  const std::string respuesta = GenerarProblema(ModuloETQ(), "", enunciado, solucion, true);
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_ETQ:");
  ASSERT_EQ(respuesta.size(), 14u + 7 * 400u);
  auto registro = [&](int n) { return respuesta.substr(14 + 400 * static_cast<size_t>(n), 400); };
  const std::string tema = Relleno(GetL_QUI("T_Estequiometria", 0), 80);
  EXPECT_EQ(registro(0).substr(0, 6), "780000");
  EXPECT_EQ(registro(0).substr(71, 80), tema);
  EXPECT_EQ(registro(0).substr(231, 1), "5");
  const char* subtemas[] = {"020", "060", "080", "040", "010", "015"};
  const char* clases = "333323";
  // Types 1 to 4 carry what MaxApartados held; type 5 sets "027" and type 6 keeps it.
  const char* maximos[] = {"000", "000", "000", "000", "027", "027"};
  for (int tipo = 1; tipo <= 6; ++tipo) {
    const std::string r = registro(tipo);
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 6), std::string("780") + subtemas[tipo - 1]);
    EXPECT_EQ(r.substr(6, 65), Relleno("Chemistry", 65));
    EXPECT_EQ(r.substr(71, 80), tema);
    const std::string titulo = GetL_QUI("S_ETQ_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    EXPECT_EQ(r.substr(151, 80), Relleno(titulo, 80));
    EXPECT_EQ(r.substr(231, 1), std::string(1, clases[tipo - 1]));
    EXPECT_EQ(r.substr(232, 3), "00" + std::to_string(tipo));
    EXPECT_EQ(r.substr(235, 3), maximos[tipo - 1]);
    const std::string descripcion = GetL_QUI("D_ETQ_" + std::to_string(tipo), 0);
    EXPECT_FALSE(descripcion.empty());
    EXPECT_LE(descripcion.size(), 160u);
    EXPECT_EQ(r.substr(238, 160), Relleno(descripcion, 160));
  }
  EXPECT_TRUE(Generador().TextosOK);
}

TEST_F(ModuloEtq, TypeOutsideTheTableHasNoRoutine) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  for (const char* tipo : {"000", "007", "abc"}) {
    std::string e, s;
    GenerarProblema(ModuloETQ(), std::string(tipo) + "0000000000000", e, s, false);
    EXPECT_EQ(
        e, std::string("<Error in module ANEU__QUIM__ETQ:. No routine for type ") + tipo + ">&LF");
    EXPECT_EQ(s, "&LF");
  }
}

TEST_F(ModuloEtq, ExhaustedRedrawsFailOrFallBack) {
  Generador().TextosOK = true;
  EXPECT_THROW(etq::FallaSorteo("ListaAjusteReacciones"), rt::RuntimeError);
  Generador().TextosOK = false;
  EXPECT_NO_THROW(etq::FallaSorteo("ListaAjusteReacciones"));
}

// Type 6 keeps to a given mass or amount of the first reactant, whatever
// the code's variant seed.
TEST_F(ModuloEtq, BasicTypeUsesFormsOneAndFour) {
  for (int semilla = 1; semilla <= 200; ++semilla) {
    const Problema p = Generar(6, semilla % 12, static_cast<uint64_t>(semilla));
    const int v = etq::UltimoSorteo().Variante;
    EXPECT_TRUE(v == 1 || v == 4) << v;
    EXPECT_TRUE(p.textosOK);
  }
}

// Type 4 keeps the facts' answer for each pair it draws: for every pair of
// cation rows and anion rows the kept answer is the facts' answer, asked
// directly. The pairs are asked in a mixed order, so that two pairs kept
// under one place would disagree.
TEST(DobleDesplazamiento, KeptAnswersAreTheFactsAnswersForEveryPair) {
  int admitidos = 0;
  for (int y = 15; y >= 0; --y)
    for (int a = 0; a < 16; ++a)
      for (int x = 15; x >= 0; --x)
        for (int b = 0; b < 16; ++b) {
          const bool directo = etq::DobleDesplazamientoAdmitido(a, x, b, y);
          ASSERT_EQ(etq::DobleDesplazamientoAdmitidoGuardado(a, x, b, y), directo)
              << a << " " << x << " " << b << " " << y;
          admitidos += directo;
        }
  // Sodium chloride with silver nitrate precipitates silver chloride;
  // sodium nitrate with potassium chloride gives nothing.
  EXPECT_TRUE(etq::DobleDesplazamientoAdmitidoGuardado(0, 1, 11, 5));
  EXPECT_FALSE(etq::DobleDesplazamientoAdmitidoGuardado(0, 5, 13, 1));
  EXPECT_GT(admitidos, 0);
}

TEST(FormulaIonica, FormulasAndMolarMasses) {
  struct Caso {
    const char *cation, *anion;
    double q, a, mc, ma;
    const char* formula;
    double masa;
  } casos[] = {
      {"Na", "Cl", 1, 1, 23.0, 35.5, "NaCl", 58.5},
      {"Ca", "OH", 2, 1, 40.1, 17.0, "Ca(OH)_2", 74.1},
      {"Al", "SO_4", 3, 2, 27.0, 96.0, "Al_2(SO_4)_3", 342.0},
      {"Fe", "O", 3, 2, 55.8, 16.0, "Fe_2O_3", 159.6},
      {"Pb", "O", 4, 2, 207.2, 16.0, "PbO_2", 239.2},
      {"H", "OH", 1, 1, 1.0, 17.0, "H_2O", 18.0},
      {"H", "O", 1, 2, 1.0, 16.0, "H_2O", 18.0},
      {"Ca", "SO_4", 2, 2, 40.1, 96.0, "CaSO_4", 136.1},
      {"Fe", "ClO", 2, 1, 55.8, 51.5, "Fe(ClO)_2", 158.8},
      {"K", "S", 1, 2, 39.1, 32.0, "K_2S", 110.2},
      {"Pb", "PO_4", 4, 3, 207.2, 95.0, "Pb_3(PO_4)_4", 1001.6},
  };
  for (const Caso& c : casos) {
    double masa = 0;
    EXPECT_EQ(etq::FormulaCompuestoIonico(c.cation, c.anion, c.q, c.a, c.mc, c.ma, masa),
              c.formula);
    EXPECT_NEAR(masa, c.masa, 1e-9) << c.formula;
  }
}

TEST(FormulaIonica, DoubleDisplacementEquations) {
  struct Caso {
    const char *a, *x, *b, *y;
    double qA, aX, qB, aY;
    const char* ecuacion;
    std::array<double, 4> coef;
  } casos[] = {
      {"Al",
       "P_2O_7",
       "Pb",
       "PO_4",
       3,
       4,
       4,
       3,
       "Al_4(P_2O_7)_3  +  Pb_3(PO_4)_4  &ars  4AlPO_4  +  3PbP_2O_7",
       {1, 1, 4, 3}},
      {"H", "Cl", "Na", "OH", 1, 1, 1, 1, "HCl  +  NaOH  &ars  H_2O  +  NaCl", {1, 1, 1, 1}},
      {"H",
       "SO_4",
       "Al",
       "OH",
       1,
       2,
       3,
       1,
       "3H_2SO_4  +  2Al(OH)_3  &ars  6H_2O  +  Al_2(SO_4)_3",
       {3, 2, 6, 1}},
      {"Ag",
       "NO_3",
       "Na",
       "Cl",
       1,
       1,
       1,
       1,
       "AgNO_3  +  NaCl  &ars  AgCl  +  NaNO_3",
       {1, 1, 1, 1}},
  };
  for (const Caso& c : casos) {
    std::array<double, 4> coef{};
    const std::string t =
        etq::EcuacionQuimicaTexto(c.a, c.x, c.b, c.y, c.qA, c.aX, c.qB, c.aY, coef);
    EXPECT_EQ(t, c.ecuacion);
    EXPECT_EQ(coef, c.coef) << t;
    EXPECT_TRUE(AjustadaLeida(LeerEcuacion(t))) << t;
  }
}

// Standard atomic masses (IUPAC, abridged) of the table's elements.
double MasaEstandar(const std::string& formula) {
  static const std::map<std::string, double> kMasas = {
      {"H", 1.008},   {"Li", 6.94},   {"C", 12.011}, {"N", 14.007}, {"O", 15.999},
      {"Na", 22.990}, {"Al", 26.982}, {"P", 30.974}, {"S", 32.06},  {"Cl", 35.45},
      {"K", 39.098},  {"Ca", 40.078}, {"Zn", 65.38}};
  double m = 0;
  for (const auto& [s, n] : Atomos(formula)) m += n * kMasas.at(s);
  return m;
}

// Every row balances in atoms and in mass, and its molar masses agree with
// standard atomic masses.
TEST(TablaEtq, RowsBalanceAndMolarMassesAreRight) {
  for (int fila = 1; fila <= etq::kNumReacciones; ++fila) {
    const etq::FilaEtq& f = etq::FilaReaccion(fila);
    const Ecuacion e = EcuacionDeFila(f);
    double masa = 0;
    for (const etq::EspecieEtq& s : f.Especie) {
      if (s.Coef == 0) continue;
      masa += s.Coef * s.MasaMolar;
      const double estandar = MasaEstandar(s.Formula);
      EXPECT_NEAR(s.MasaMolar, estandar, 0.01 * estandar) << "row " << fila << " " << s.Formula;
    }
    EXPECT_TRUE(AjustadaLeida(e)) << "row " << fila;
    EXPECT_TRUE(comun::quimica::CoeficientesMinimos(e)) << "row " << fila;
    EXPECT_NEAR(masa, 0, 1e-9) << "row " << fila;
    EXPECT_EQ(e.reactivos.size(), 2u);
  }
}

// Every compound of the table exists, and every metal gives hydrogen with
// its acid: it stands above hydrogen and the acid is not an oxidising one.
TEST(TablaEtq, EveryRowIsAReactionThatOccurs) {
  namespace q = comun::quimica;
  int metalAcido = 0;
  for (int fila = 1; fila <= etq::kNumReacciones; ++fila) {
    const Ecuacion e = EcuacionDeFila(etq::FilaReaccion(fila));
    for (const auto* lado : {&e.reactivos, &e.productos}) {
      for (const TerminoEcuacion& t : *lado) {
        EXPECT_FALSE(Inexistente(t.texto)) << t.texto;
        if (t.formula.Atomos("C") > 0 && t.formula.Atomos("H") > 0) continue;  // CH4, C3H8, C2H4
        EXPECT_TRUE(q::ConsultarFormula(t.texto).Existe()) << "row " << fila << " " << t.texto;
      }
    }
    const std::string &acido = e.reactivos[0].texto, &metal = e.reactivos[1].texto;
    if (e.productos.back().texto != "H_2" || fila <= 2) continue;
    ++metalAcido;
    EXPECT_TRUE(SobreHidrogeno(metal)) << "row " << fila;
    EXPECT_FALSE(AcidoOxidanteManual(acido)) << "row " << fila;
    EXPECT_EQ(q::ReaccionMetalAcido(metal, acido), q::MetalConAcido::DesprendeHidrogeno)
        << "row " << fila;
  }
  EXPECT_EQ(metalAcido, 6);
}

// Every template of the balancing lists can put real reactions on a sheet,
// and every one it can put there is real by the handbook data; none of the
// reactions and compounds found on the sheets can come up.
TEST(PlantillasEtq, EveryFillingIsARealReaction) {
  const char* const inexistentes[] = {
      "NiCl_3",   "NiI_3", "Ni(OH)_3", "Ni_2O_3",  "MnBr_3",   "PbBr_4",     "Pb(NO_3)_4",
      "Pb(OH)_4", "FeI_3", "Fe_2S_3",  "Fe_2Te_3", "CoI_3",    "Pt(NO_3)_4", "H_2MnO_4",
      "HIO_2",    "AuOH",  "CuOH",     "Al_2S_3",  "Al_2Se_3", "Al_2Te_3"};
  const char* const irreales[] = {
      "Zn + 2HNO_3 &ars Zn(NO_3)_2 + H_2",        "2Al + 6HBrO_4 &ars 2Al(BrO_4)_3 + 3H_2",
      "2Al + 3H_2S &ars Al_2S_3 + 3H_2",          "2Al(OH)_3 + 3H_2Se &ars Al_2Se_3 + 6H_2O",
      "2Bi(OH)_3 + 3H_2Te &ars Bi_2Te_3 + 6H_2O", "Fe(OH)_2 + 2HNO_3 &ars Fe(NO_3)_2 + 2H_2O"};
  for (const char* f : inexistentes) EXPECT_TRUE(Inexistente(f) || SeDescomponeEnAgua(f)) << f;
  for (const char* r : irreales) EXPECT_NE(FalloDeAjuste(r), "") << r;
  std::set<std::string> todas;
  for (int i = 0; i < etq::kNumPlantillas; ++i) {
    const std::vector<std::string> rellenos = etq::RellenosPosibles(i);
    EXPECT_FALSE(rellenos.empty()) << "template " << i;
    for (const std::string& r : rellenos) {
      EXPECT_EQ(FalloDeAjuste(r), "") << "template " << i << ": " << r;
      for (const TerminoEcuacion& t : LeerEcuacion(r).reactivos) todas.insert(t.texto);
      for (const TerminoEcuacion& t : LeerEcuacion(r).productos) todas.insert(t.texto);
      for (const char* x : irreales) EXPECT_NE(r, x);
    }
  }
  for (const char* f : inexistentes) EXPECT_EQ(todas.count(f), 0u) << f;
}

// Data and answers are written with their figures, zeros kept, and with
// the larger unit from a thousand up: no "1.145×10^5 mL", no "7830 g".
TEST(RespuestasEtq, FiguresAndUnitsOfDataAndAnswers) {
  const struct {
    double x;
    int cifras;
    const char *masa, *volumen;
  } casos[] = {
      {54, 3, "54&.0& g", "54&.0& mL"},          {0.3, 3, "0&.300& g", "0&.300& mL"},
      {999.4, 3, "999& g", "999& mL"},           {999.6, 3, "1&.00& kg", "1&.00& L"},
      {7830, 3, "7&.83& kg", "7&.83& L"},        {114500, 4, "114&.5& kg", "114&.5& L"},
      {1594.2, 2, "1&.6& kg", "1&.6& L"},        {38, 2, "38& g", "38& mL"},
      {480, 2, "0&.48& kg", "0&.48& L"},         {99.6, 2, "0&.10& kg", "0&.10& L"},
      {0.001234, 3, "1&.23&E-3& g", "1&.23&E-3& mL"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(etq::TextoMasa(c.x, c.cifras), c.masa) << c.x;
    EXPECT_EQ(etq::TextoVolumen(c.x, c.cifras), c.volumen) << c.x;
  }
  // A gas on an industrial scale in cubic metres.
  EXPECT_EQ(etq::TextoVolumen(1.0123e6), "1&.01& m^3");
  EXPECT_EQ(etq::TextoVolumen(999.4e3), "999& L");
  EXPECT_EQ(etq::TextoMoles(2), "2&.00& mol");
  // Written as the figures rule writes them, roundings that reach a power
  // of ten included.
  for (double x : {0.01, 0.0123, 0.099996, 0.28, 0.9996, 1.015, 9.9996, 38.0, 99.95, 125.14,
                   999.4, 0.00234, 1234.0}) {
    for (int c = 1; c <= 4; ++c)
      EXPECT_EQ(etq::TextoMoles(x, c), ::FormatoDato(x, c) + "& mol") << x << " " << c;
  }
  EXPECT_EQ(etq::FC(8.9), "8&.90");
  EXPECT_EQ(etq::Impreso(125.14), 125);
}

TEST_F(ModuloEtq, PreparedRowsGiveBothEquationsAndTheirFlags) {
  const etq::ReaccionEtq r1 = etq::PrepararReaccion(1);
  EXPECT_EQ(r1.Ecuacion, "2H_2  +  O_2  &ars  2H_2O");
  EXPECT_EQ(r1.EcuacionSinAjustar, "H_2  +  O_2  &ars  H_2O");
  EXPECT_EQ(r1.NumProductos, 1);
  EXPECT_EQ(r1.Coef[4], 0);
  EXPECT_TRUE(r1.Formula[4].empty());
  EXPECT_TRUE(r1.HayGasReactivo && !r1.HayGasProducto && !r1.HayReactivoAcuoso);
  const etq::ReaccionEtq r2 = etq::PrepararReaccion(2);
  EXPECT_EQ(r2.Ecuacion, r2.EcuacionSinAjustar);
  EXPECT_TRUE(r2.HayGasReactivo && r2.HayGasProducto && !r2.HayReactivoAcuoso);
  const etq::ReaccionEtq r16 = etq::PrepararReaccion(16);
  EXPECT_TRUE(r16.HayGasReactivo && !r16.HayGasProducto && r16.HayReactivoAcuoso);
  EXPECT_EQ(r16.Nombre[2], GetL_QUI("N_HCl", 0));
  // Liquid water is named as such, the vapour of row 2 as vapour.
  EXPECT_EQ(r1.Nombre[3], "water");
  EXPECT_EQ(r2.Nombre[4], GetL_QUI("N_H2O", 0));
}

TEST(PlantillasEtq, FixedTemplatesLoseOnlyTheirCoefficients) {
  struct Caso {
    int indice;
    const char *ajustada, *sin;
  } casos[] = {
      {5, "2C_4H_1_0 + 13O_2 &ars 8CO_2 + 10H_2O", "C_4H_1_0 + O_2 &ars CO_2 + H_2O"},
      {26, "N_2 + 3H_2 &ars 2NH_3", "N_2 + H_2 &ars NH_3"},
      {27, "CH_4 + 2O_2 &ars CO_2 + 2H_2O", "CH_4 + O_2 &ars CO_2 + H_2O"},
      {34, "CH_3CH_2OH + 3O_2 &ars 2CO_2 + 3H_2O", "CH_3CH_2OH + O_2 &ars CO_2 + H_2O"},
  };
  SharedRandom().UseFixedSeed(3);
  for (const Caso& c : casos) {
    std::string ajustada, sin;
    etq::PlantillasAjusteReacciones(c.indice, ajustada, sin);
    EXPECT_EQ(ajustada, c.ajustada);
    EXPECT_EQ(sin, c.sin);
  }
  SharedRandom().UseClock();
}

bool Tiene(const std::string& t, const std::string& trozo) {
  return t.find(trozo) != std::string::npos;
}

// The worked examples, seeded; the numbers were worked by hand from the
// data the statement prints.
TEST_F(ModuloEtq, WorkedExamples) {
  struct Caso {
    const char* nombre;
    int tipo, variante;
    uint64_t semilla;
    std::function<void(const Problema&)> comprobar;
  } casos[] = {
      {"Zinc and hydrochloric acid: hydrogen at 0 °C and 1 atm", 1, 1, 7,
       [](const Problema& p) {
         // By the IUPAC atomic weights (HCl 1.01 + 35.45 = 36.46 g/mol, ZnCl2
         // 65.38 + 2 x 35.45 = 136.28 g/mol): 44.0 g HCl are 1.2068 mol,
         // giving 0.60340 mol H2 (x 0.08206 x 273.15 = 13.52 L) and ZnCl2
         // (x 136.28 = 82.23 g), to the three figures of the data.
         EXPECT_TRUE(Tiene(p.enunciado, "44&.0& g of hydrogen chloride (as hydrochloric acid)"))
             << p.enunciado;
         EXPECT_TRUE(Tiene(p.enunciado, "2HCl  +  Zn  &ars  ZnCl_2  +  H_2&LF"));
         EXPECT_TRUE(Tiene(p.enunciado, "measured at 0& °C and 1&.00& atm"));
         EXPECT_EQ(p.solucion, "&SP=10:&+Ba)&-B 13&.5& L&,    &+Bb)&-B 82&.2& g.&LF");
       }},
      {"Limiting reagent: perchloric acid and lithium hydroxide solutions", 3, 3, 7,
       [](const Problema& p) {
         // 0.4601 mol HClO4 and 0.32835 mol LiOH: LiOH limits; 0.32835 mol
         // LiClO4 (6.94 + 35.45 + 4 x 16.00 = 106.39 g/mol), 34.93 g.
         EXPECT_TRUE(Tiene(p.enunciado, "107& mL of a 4&.30& mol/L solution of perchloric acid"));
         EXPECT_TRUE(
             Tiene(p.enunciado, "99&.5& mL of a 3&.30& mol/L solution of lithium hydroxide"));
         EXPECT_EQ(p.solucion,
                   "&SP=10:&+Ba)&-B LiOH&, lithium hydroxide&,     &+Bb)&-B 34&.9& g.&LF");
       }},
      {"Yield from the aluminium sulfate obtained", 2, 50, 5,
       [](const Problema& p) {
         // 1.60 mol H2SO4 give 1.60 / 3 = 0.53333 mol Al2(SO4)3 at full
         // yield; by the IUPAC atomic weights Al2(SO4)3 is 2 x 26.98 +
         // 3 x 32.06 + 12 x 16.00 = 342.14 g/mol, so 137 g are 0.40042 mol,
         // 0.40042 / 0.53333 = 75.08 %, and go with 3 x 0.40042 = 1.2013 mol
         // H2 (x 2.02 g/mol = 2.427 g).
         EXPECT_TRUE(Tiene(p.enunciado, "1&.60& mol of sulfuric acid"));
         EXPECT_TRUE(Tiene(p.enunciado, "137& g of aluminium sulfate"));
         EXPECT_EQ(p.solucion, "&SP=10:&+Ba)&-B 75&.1_ %&,     &+Bb)&-B 2&.43& g.&LF");
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Problema p = Generar(c.tipo, c.variante, c.semilla);
    EXPECT_TRUE(p.textosOK);
    c.comprobar(p);
  }
}

// An acid with a hydroxide: HCl and NaOH give water and sodium chloride.
TEST_F(ModuloEtq, NeutralisationAsDoubleDisplacement) {
  for (uint64_t semilla = 1; semilla < 100000; ++semilla) {
    const Problema p = Generar(4, 0, semilla);
    if (!Tiene(p.solucion, "&+Ba)&-B& HCl  +  NaOH  &ars  H_2O  +  NaCl&LF")) continue;
    const double m = cep_test::NumeroTras(p.enunciado, "");
    EXPECT_TRUE(Tiene(p.enunciado, "of NaOH that react")) << p.enunciado;
    EXPECT_TRUE(Tiene(p.enunciado, "of NaCl formed")) << p.enunciado;
    // The mass of NaOH to the three figures of the mass of HCl, by the
    // IUPAC atomic weights: HCl 1.01 + 35.45, NaOH 22.99 + 16.00 + 1.01.
    const double n = m / 36.46;
    const double mNaOH = cep_test::NumeroTras(p.solucion, "&+Bb)&-B& ");
    EXPECT_TRUE(cep_test::Reproduce(mNaOH, n * 40.00, 3)) << p.solucion;
    return;
  }
  ADD_FAILURE() << "no seed gives HCl with NaOH";
}

}  // namespace
