// The data of ANEU_QUIM_TER as a teacher checks it: equations that
// balance, sets of Hess equations that agree, Born-Haber cycles with
// negative lattice energies, and the worked values of the tables.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <string>

#include "core/generator_params.h"
#include "generators/chemistry/ter/born_haber.h"
#include "generators/chemistry/ter/combustion.h"
#include "generators/chemistry/ter/hess_problem.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "platform/runtime.h"
#include "tests/generators/chemistry/ter/ter_chemistry.h"
#include "tests/generators/chemistry/ter/ter_handbook.h"

namespace {

using generator_test::GeneratorTest;
using namespace ter_test;
using generator_test::NumeroEn;

class DatosTer : public GeneratorTest {};

TEST_F(DatosTer, ReactionsAreWrittenWithFractionsAndTheirGasMoles) {
  struct Caso {
    int reaccion;
    const char* ecuacion;
    double deltaNGas;
  };
  const Caso casos[] = {
      {1, "CO_2_ _(_g_)  +  H_2_ _(_g_)  &ars  CO_ _(_g_)  +  H_2O_ _(_g_)", 0},
      {13, "C_6H_6_ _(_l_)  +  15/2_ O_2_ _(_g_)  &ars  6_ CO_2_ _(_g_)  +  3_ H_2O_ _(_l_)", -1.5},
      {16, "3_ C_2H_2_ _(_g_)  &ars  C_6H_6_ _(_l_)", -3},
      {17, "1/2_ N_2_ _(_g_)  +  3/2_ H_2_ _(_g_)  &ars  NH_3_ _(_g_)", -1},
      {34, "H_2O_ _(_l_)  &ars  H_2O_ _(_g_)", 1},
  };
  for (const Caso& c : casos) {
    const ter::ReaccionTermo r = ter::ReaccionTermoNumero(c.reaccion);
    EXPECT_EQ(r.ecuacion, c.ecuacion);
    EXPECT_EQ(r.deltaNGas, c.deltaNGas) << c.reaccion;
  }
  const ter::ReaccionTermo n2o4 = ter::ReaccionTermoNumero(24);
  EXPECT_EQ(n2o4.coef[2], 0);
  EXPECT_EQ(n2o4.formula[2], "");
  EXPECT_EQ(n2o4.entropia[3], 0);
  EXPECT_TRUE(Generador().TextosOK);
}

// Every reaction balances, its gas moles and its kind agree with what it
// says, its elements (and only they) have zero formation enthalpy, and its
// substances' data are the handbook's.
TEST_F(DatosTer, EveryReactionBalancesAndHoldsHandbookData) {
  for (int n = 1; n <= ter::kNumReaccionesTermo; ++n) {
    const ter::ReaccionTermo r = ter::ReaccionTermoNumero(n);
    SCOPED_TRACE(r.ecuacion);
    const auto terminos = LeerEcuacion(r.ecuacion);
    EXPECT_EQ(Desequilibrio(terminos), "");
    EXPECT_EQ(DeltaNGas(terminos), r.deltaNGas);
    EXPECT_LT(r.coef[0], 0);  // slot 1 is a reactant
    size_t t = 0;
    double desde = -INFINITY, hasta = INFINITY;
    for (int k = 0; k < 4; ++k) {
      if (r.coef[k] == 0) continue;
      ASSERT_LT(t, terminos.size());
      const Termino& termino = terminos[t++];
      EXPECT_EQ(termino.coef, r.coef[k]);
      EXPECT_FALSE(r.nombre[k].empty());
      // Elements in their standard states; iodine and bromine vapour are not.
      const auto atomos = Atomos(termino.formula);
      const bool estandar = atomos.size() == 1 && !atomos.count("I") && !atomos.count("Br");
      EXPECT_EQ(r.entalpiaF[k] == 0, estandar) << r.formula[k];
      EXPECT_EQ(r.gibbsF[k] == 0, estandar) << r.formula[k];
      EXPECT_GT(r.entropia[k], 0);
      EXPECT_NEAR(r.masaMolar[k], MasaMolar(termino.formula), 0.01 * r.masaMolar[k]);
      const std::string especie = Especie(termino.formula, termino.estado);
      EXPECT_NEAR(r.entalpiaF[k], EntalpiaFormacionManual(especie), 3) << especie;
      EXPECT_NEAR(r.gibbsF[k], GibbsFormacionManual(especie), 3) << especie;
      EXPECT_NEAR(r.entropia[k], EntropiaManual(especie), 2) << especie;
      desde = std::max(desde, EstadoManual(especie).desde);
      hasta = std::min(hasta, EstadoManual(especie).hasta);
    }
    // The temperatures at which its liquids and solids keep their states
    // (gases set no limit).
    EXPECT_NEAR(std::max(r.tMinEstado, -1e6), std::max(desde, -1e6), 0.5);
    EXPECT_NEAR(std::min(r.tMaxEstado, 1e6), std::min(hasta, 1e6), 0.5);
    if (r.tipoReaccion == "COM") {
      EXPECT_NE(r.ecuacion.find("O_2_ _(_g_)  &ars"), std::string::npos);
    }
  }
}

// The reactions of the table as chemists write and run them, each with
// where it goes (general-chemistry textbooks; the industrial ones as
// Ullmann's describes them), written here by hand: "2 NO2(g) -> ..." with
// the coefficients as decimals.
struct ReaccionConocida {
  const char* donde;
  bool porLuz;  // runs only with light: no temperature makes it go
};
const std::map<std::string, ReaccionConocida>& ReaccionesConocidas() {
  static const std::map<std::string, ReaccionConocida> k = {
      {"CO2(g) + H2(g) -> CO(g) + H2O(g)", {"reverse water-gas shift, hot", false}},
      {"C(s) + O2(g) -> CO2(g)", {"carbon burning", false}},
      {"S(s) + O2(g) -> SO2(g)", {"sulfur burning", false}},
      {"S(s) + 1.5 O2(g) -> SO3(g)", {"formation of SO3, through SO2 on a catalyst", false}},
      {"H2(g) + 0.5 O2(g) -> H2O(l)", {"hydrogen burning", false}},
      {"CH4(g) + 2 O2(g) -> CO2(g) + 2 H2O(l)", {"combustion", false}},
      {"CH3OH(l) + 1.5 O2(g) -> CO2(g) + 2 H2O(l)", {"combustion", false}},
      {"C2H2(g) + 2.5 O2(g) -> 2 CO2(g) + H2O(l)", {"combustion", false}},
      {"C2H5OH(l) + 3 O2(g) -> 2 CO2(g) + 3 H2O(l)", {"combustion", false}},
      {"CH3COOH(l) + 2 O2(g) -> 2 CO2(g) + 2 H2O(l)", {"combustion", false}},
      {"C6H12O6(s) + 6 O2(g) -> 6 CO2(g) + 6 H2O(l)", {"combustion, respiration", false}},
      {"C3H8(g) + 5 O2(g) -> 3 CO2(g) + 4 H2O(l)", {"combustion", false}},
      {"C6H6(l) + 7.5 O2(g) -> 6 CO2(g) + 3 H2O(l)", {"combustion", false}},
      {"CO(g) + 0.5 O2(g) -> CO2(g)", {"carbon monoxide burning", false}},
      {"SO2(g) + 0.5 O2(g) -> SO3(g)", {"contact process, V2O5", false}},
      {"3 C2H2(g) -> C6H6(l)", {"Berthelot's trimerisation, red-hot tube", false}},
      {"0.5 N2(g) + 1.5 H2(g) -> NH3(g)", {"Haber process", false}},
      {"CO(g) + 2 H2(g) -> CH3OH(l)", {"methanol synthesis, Cu/ZnO", false}},
      {"H2(g) + I2(g) -> 2 HI(g)", {"Bodenstein's equilibrium", false}},
      {"H2(g) + Cl2(g) -> 2 HCl(g)", {"hydrogen burning in chlorine", false}},
      {"H2(g) + Br2(g) -> 2 HBr(g)", {"hydrogen and bromine, hot", false}},
      {"6 CO2(g) + 6 H2O(l) -> C6H12O6(s) + 6 O2(g)", {"photosynthesis", true}},
      {"2 NO2(g) -> 2 NO(g) + O2(g)", {"NO2 decomposing above 150 °C", false}},
      {"N2O4(g) -> 2 NO2(g)", {"dissociation", false}},
      {"PCl5(g) -> PCl3(g) + Cl2(g)", {"dissociation, hot", false}},
      {"N2(g) + O2(g) -> 2 NO(g)", {"lightning, engines, the electric arc", false}},
      {"C(s) + H2O(g) -> CO(g) + H2(g)", {"water gas, red-hot coke", false}},
      {"CaCO3(s) -> CaO(s) + CO2(g)", {"lime kiln", false}},
      {"4 HCl(g) + O2(g) -> 2 Cl2(g) + 2 H2O(g)", {"Deacon process, CuCl2", false}},
      {"COCl2(g) -> CO(g) + Cl2(g)", {"phosgene dissociating, hot", false}},
      {"C4H10(g) + H2(g) -> 2 C2H6(g)", {"hydrogenolysis, metal catalyst", false}},
      {"C3H8(g) + H2(g) -> C2H6(g) + CH4(g)", {"hydrogenolysis, metal catalyst", false}},
      {"4 NH3(g) + 5 O2(g) -> 4 NO(g) + 6 H2O(g)", {"Ostwald process, Pt/Rh", false}},
      {"H2O(l) -> H2O(g)", {"evaporation", false}},
      {"C2H2(g) + 2 H2(g) -> C2H6(g)", {"hydrogenation, Ni", false}},
  };
  return k;
}

std::string EcuacionLlana(const std::vector<Termino>& terminos) {
  std::string reactivos, productos;
  for (const Termino& t : terminos) {
    std::string& lado = t.coef < 0 ? reactivos : productos;
    if (!lado.empty()) lado += " + ";
    char coef[16];
    std::snprintf(coef, sizeof coef, "%g ", std::abs(t.coef));
    if (std::abs(t.coef) != 1) lado += coef;
    lado += Especie(t.formula, t.estado);
  }
  return reactivos + " -> " + productos;
}

// Every reaction of the table is one that chemists run as written, and
// handbook data let it go: at some temperature from 25 to 2000 °C its
// equilibrium constant reaches 1E-3 (ΔH° and ΔS° taken as at 25 °C), but
// for photosynthesis, which light drives.
TEST_F(DatosTer, EveryReactionOccursAsWritten) {
  for (int n = 1; n <= ter::kNumReaccionesTermo; ++n) {
    const auto terminos = LeerEcuacion(ter::ReaccionTermoNumero(n).ecuacion);
    const std::string llana = EcuacionLlana(terminos);
    SCOPED_TRACE("reaction " + std::to_string(n) + ": " + llana);
    const auto it = ReaccionesConocidas().find(llana);
    if (it == ReaccionesConocidas().end()) {
      ADD_FAILURE() << "a reaction nobody runs";
      continue;
    }
    if (it->second.porLuz) continue;
    double dH = 0, dS = 0;
    for (const Termino& t : terminos) {
      dH += t.coef * EntalpiaFormacionManual(Especie(t.formula, t.estado));
      dS += t.coef * EntropiaManual(Especie(t.formula, t.estado)) / 1000;
    }
    ASSERT_FALSE(std::isnan(dH) || std::isnan(dS));
    // ln K = -ΔG/RT is linear in 1/T: its largest value is at an end.
    double lnK = -INFINITY;
    for (double tk : {298.15, 2273.15}) lnK = std::max(lnK, -(dH - tk * dS) / (0.0083145 * tk));
    EXPECT_GE(lnK, std::log(1e-3)) << it->second.donde;
  }
}

TEST_F(DatosTer, EverySetOfHessEquationsIsConsistent) {
  for (int s = 1; s <= ter::kNumConjuntosHess; ++s) {
    const ter::ConjuntoHess& c = ter::ConjuntoHessNumero(s);
    std::vector<EcuacionDada> ecuaciones;
    for (const ter::EcuacionHess& e : c.ecuaciones) {
      if (e.ecuacion == nullptr) continue;
      ecuaciones.push_back({LeerEcuacion(e.ecuacion), e.entalpia});
      EXPECT_EQ(Desequilibrio(ecuaciones.back().terminos), "") << e.ecuacion;
    }
    ASSERT_GE(ecuaciones.size(), 3u);
    for (size_t u = 0; u < ecuaciones.size(); ++u) {
      std::vector<EcuacionDada> dadas = ecuaciones;
      dadas.erase(dadas.begin() + static_cast<long>(u));
      EXPECT_NEAR(EntalpiaHess(dadas, ecuaciones[u].terminos), ecuaciones[u].entalpia, 0.005)
          << "set " << s << ", equation " << u + 1;
    }
  }
}

// The formation enthalpies the module gives its substances: those of the
// reaction table and those of the fuels of the combustion problems.
std::map<std::string, double> EntalpiasDelModulo() {
  std::map<std::string, double> h;
  for (int n = 1; n <= ter::kNumReaccionesTermo; ++n) {
    const ter::ReaccionTermo r = ter::ReaccionTermoNumero(n);
    const auto terminos = LeerEcuacion(r.ecuacion);
    size_t t = 0;
    for (int k = 0; k < 4 && t < terminos.size(); ++k) {
      if (r.coef[k] == 0) continue;
      h[Especie(terminos[t].formula, terminos[t].estado)] = r.entalpiaF[k];
      ++t;
    }
  }
  static const std::regex formula(R"(, ([A-Za-z0-9_()]+?)_ _\(_([gls])_\), )");
  for (int i = 1; i <= ter::kNumCombustibles; ++i) {
    ter::EscribirCombustion(4, i, 20);
    std::smatch m;
    const std::string e = Generador().Enunciado;
    if (std::regex_search(e, m, formula)) h[Especie(m[1], m[2])] = NumeroEn(Generador().Solucion, 7);
  }
  return h;
}

// An equation of a Hess set whose substances the other types also use has
// the enthalpy their formation enthalpies give: a sheet never shows one
// reaction with two enthalpies.
TEST_F(DatosTer, HessSetsAgreeWithTheModulesFormationEnthalpies) {
  const auto h = EntalpiasDelModulo();
  ASSERT_TRUE(h.count("CH3CHO(l)") && h.count("C2H2(g)"));
  for (int s = 1; s <= ter::kNumConjuntosHess; ++s) {
    for (const ter::EcuacionHess& e : ter::ConjuntoHessNumero(s).ecuaciones) {
      if (e.ecuacion == nullptr) continue;
      double suma = 0;
      bool todas = true;
      for (const Termino& t : LeerEcuacion(e.ecuacion)) {
        const auto it = h.find(Especie(t.formula, t.estado));
        todas = todas && it != h.end();
        if (it != h.end()) suma += t.coef * it->second;
      }
      if (todas) {
        EXPECT_NEAR(e.entalpia, suma, 0.005) << "set " << s << ": " << e.ecuacion;
      }
    }
  }
}

TEST_F(DatosTer, BondEnergyEstimatesOfEveryReaction) {
  const double esperado[12] = {-2040, -482, -812,  -103,  -659,  -93,
                               -2654, -9,   -3268, -1273, -1426, -185};
  for (int v = 0; v < 12; ++v) {
    const Problema p = Generar(4, v, 1);
    EXPECT_EQ(p.solucion,
              "&SP=10:" + rt::Replace(rt::NumTextTrim(esperado[v]), ".", "&.") + " kJ.&LF");
    EXPECT_EQ(Desequilibrio(LeerEcuacion(
                  p.enunciado.substr(p.enunciado.find("&SP=5:") + 6,
                                     p.enunciado.find("&LF&+I") - p.enunciado.find("&SP=5:") - 6))),
              "")
        << p.enunciado;
  }
}

// ---- Born-Haber ----

TEST_F(DatosTer, SodiumChlorideCycle) {
  const ter::CicloBornHaber c = ter::CicloCompuesto(44);
  EXPECT_EQ(c.formula, "NaCl_(_s_)");
  EXPECT_EQ(c.carga, 1);
  EXPECT_NEAR(c.reticular, -787.42, 1e-9);
  EXPECT_EQ(c.lineasMetal,
            "&SP=12:Enthalpy of sublimation of Na_(_s_) = 107&.5 kJ/mol&LF"
            "&SP=12:First ionisation energy of Na_(_g_) = 496 kJ/mol&LF");
  EXPECT_EQ(c.lineasX,
            "&SP=12:Bond dissociation energy of Cl_2_(_g_) = 242&.58 kJ/mol&LF"
            "&SP=12:First electron affinity of Cl_(_g_) = -348&.57 kJ/mol&LF");
}

// Copper(I) iodide forms with heat given out, and the hydride in place of
// a compound that does not exist is strontium hydride; beryllium sublimes
// with 324 kJ/mol, and iron(III) bromide and manganese(II) fluoride have
// their handbook formation enthalpies.
TEST_F(DatosTer, MendedCompounds) {
  EXPECT_EQ(ter::CicloCompuesto(5).formula, "CuI_(_s_)");
  EXPECT_EQ(ter::CicloCompuesto(5).entalpiaF, -67.8);
  const ter::CicloBornHaber srh2 = ter::CicloCompuesto(26);
  EXPECT_EQ(srh2.formula, "SrH_2_(_s_)");
  EXPECT_EQ(srh2.entalpiaF, -180.3);
  EXPECT_NEAR(srh2.reticular, -180.3 - 164 - 549 - 1064 - 2 * (436.0 / 2 - 72.55), 1e-9);
  struct Caso {
    int compuesto;
    const char* formula;
    double reticular;
  };
  const Caso casos[] = {
      {64, "BeF_2_(_s_)", -3507.38},    // was -3474.38 with 291 kJ/mol for Be
      {63, "CrCl_2_(_s_)", -2582.84},   // beryllium chloride, a chain polymer, was -3015.84
      {29, "FeBr_3_(_s_)", -5322.825},  // ΔHf -268.2, was -286.2
      {43, "MnF_2_(_s_)", -2763.78},    // ΔHf -803.3, was -795
  };
  for (const Caso& c : casos) {
    const ter::CicloBornHaber ciclo = ter::CicloCompuesto(c.compuesto);
    EXPECT_EQ(ciclo.formula, c.formula);
    EXPECT_NEAR(ciclo.reticular, c.reticular, 1e-9) << c.formula;
  }
}

TEST_F(DatosTer, EveryCompoundHasANegativeLatticeEnergyAndMatchingSteps) {
  for (int c = 1; c <= ter::kNumCompuestosBornHaber; ++c) {
    const ter::CicloBornHaber ciclo = ter::CicloCompuesto(c);
    SCOPED_TRACE(ciclo.formula);
    ASSERT_FALSE(ciclo.formula.empty()) << c;
    EXPECT_LT(ciclo.reticular, -500);
    EXPECT_LT(ciclo.entalpiaF, 0);
    // One ionisation line per charge, as many as X in the formula.
    const auto atomos = Atomos(ciclo.formula.substr(0, ciclo.formula.find("_(_s_)")));
    ASSERT_EQ(atomos.size(), 2u);
    size_t ionizaciones = 0;
    for (size_t p = ciclo.lineasMetal.find("ionisation"); p != std::string::npos;
         p = ciclo.lineasMetal.find("ionisation", p + 1))
      ++ionizaciones;
    EXPECT_EQ(ionizaciones, static_cast<size_t>(ciclo.carga));
    const bool yoduro = atomos.count("I") == 1, bromuro = atomos.count("Br") == 1;
    EXPECT_EQ(ciclo.lineasX.find("sublimation of I_2_(_s_)") != std::string::npos, yoduro);
    EXPECT_EQ(ciclo.lineasX.find("vaporisation of Br_2_(_l_)") != std::string::npos, bromuro);
  }
  EXPECT_EQ(ter::CicloCompuesto(72).carga, 3);  // AlF3
  EXPECT_NE(ter::CicloCompuesto(50).lineasMetal.find("fusion of Ag_(_s_)"), std::string::npos);
}

// ---- Combustion ----

TEST_F(DatosTer, CombustionWorkedValues) {
  struct Caso {
    int tipo, entrada;
    double g;
    const char* solucion;
  };
  const Caso casos[] = {
      {2, 3, 20, "&SP=10:-890&.32& kJ/mol.&LF"},  // methane
      // From the heat of a gram (890.32 / 16.05 = 55.47 kJ, four figures)
      // and the molar mass worked from the atomic masses printed (C 12.01,
      // H 1.01: 16.05): ΔHc° = -16.05 · 55.47 to four figures, ΔHf° to the
      // tenths that leaves.
      {6, 3, 20, "&SP=10:&+Ba)&-B -890&.3& kJ/mol;    &+Bb)&-B -74&.9& kJ/mol.&LF"},
      // The heat of a kilogram with the four figures of the molar mass.
      {10, 3, 20, "&SP=10:&+Ba)&-B -890&.32& kJ/mol;    &+Bb)&-B 5&.547&E4& kJ.&LF"},
      {2, 1, 20, "&SP=10:-3267&.63& kJ/mol.&LF"},  // benzene
      {2, 6, 20, "&SP=10:-1300&.33& kJ/mol.&LF"},  // ethyne
      {4, 3, 20, "&SP=10:-74&.85& kJ/mol.&LF"},
      {2, 13, 20, "&SP=10:-254&.62& kJ/mol.&LF"},  // methanoic acid
      // Methoxymethane, a gas, whose formation enthalpy is given to the
      // tenths (-184.1 kJ/mol): its combustion enthalpy to the tenths.
      {2, 14, 20, "&SP=10:-1460&.4& kJ/mol.&LF"},
  };
  for (const Caso& c : casos) {
    ter::EscribirCombustion(c.tipo, c.entrada, c.g);
    EXPECT_EQ(Generador().Solucion, c.solucion);
  }
  ter::EscribirCombustion(6, 3, 20);
  EXPECT_NE(Generador().Enunciado.find("55&.47& kJ"), std::string::npos) << Generador().Enunciado;
  EXPECT_NE(Generador().Enunciado.find("(g/mol): C = 12&.01&,  H = 1&.01.&LF"), std::string::npos)
      << Generador().Enunciado;
  ter::EscribirCombustion(8, 2, 20);  // ethanol holds oxygen
  EXPECT_NE(Generador().Enunciado.find("(g/mol): C = 12&.01&,  H = 1&.01&,  O = 16&.00.&LF"),
            std::string::npos)
      << Generador().Enunciado;
  EXPECT_TRUE(Generador().TextosOK);
}

}  // namespace
