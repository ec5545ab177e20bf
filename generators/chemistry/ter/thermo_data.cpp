#include "generators/chemistry/ter/thermo_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/common/atomic_masses.h"
#include "platform/runtime.h"

namespace ter {
namespace {

// A gas is taken as an ideal gas at any temperature; a liquid or a solid
// keeps its state only between its melting (or freezing) and boiling (or
// melting, or decomposition) points at 1 atm.
constexpr double kSinLimite = 1e9;

struct Sustancia {
  const char* formula;
  const char* clave;
  Tabulado entalpiaF;  // kJ/mol
  double gibbsF;       // kJ/mol
  Tabulado entropia;   // J/(mol·K)
  double tMin = -kSinLimite, tMax = kSinLimite;  // °C
};

// Standard data at 25 °C and 1 atm; entries 1 .. 36. The formation enthalpies and
// entropies to the decimals their sources give (the NBS tables, 1982, and
// the CRC Handbook), zeros included: PCl3(g) -287.0 kJ/mol, S(s) 31.80
// J/(mol·K). The entropy of a gas at 1 atm is 0.11 J/(mol·K) below its
// value at 1 bar (butane: 310.23 at 1 bar, 310.12 at 1 atm).
constexpr std::array<Sustancia, 36> kSustancias = {{
    {"H_2_ _(_g_)", "N_H", 0_tab, 0, 130.7_tab},
    {"O_2_ _(_g_)", "N_O", 0_tab, 0, 205.03_tab},
    {"N_2_ _(_g_)", "N_N", 0_tab, 0, 191.5_tab},
    {"C_ _(_s_)", "N_C", 0_tab, 0, 5.74_tab, -kSinLimite, 3825},
    {"CH_4_ _(_g_)", "N_CH4", -74.85_tab, -50.8, 186.3_tab},
    {"C_3H_8_ _(_g_)", "N_C3H8", -104.68_tab, -24.4, 270.3_tab},
    {"CO_2_ _(_g_)", "N_CO2", -393.51_tab, -394.36, 213.6_tab},
    {"CO_ _(_g_)", "N_CO_g", -110.53_tab, -137.15, 197.9_tab},
    {"H_2O_ _(_g_)", "N_H2O_g", -241.82_tab, -228.57, 188.8_tab},
    {"H_2O_ _(_l_)", "N_H2O_l", -285.83_tab, -237.13, 69.9_tab, 0, 99.97},
    {"C_2H_2_ _(_g_)", "N_C2H2", 227.48_tab, 209.97, 200.82_tab},
    {"C_6H_6_ _(_l_)", "N_C6H6", 49.08_tab, 124.42, 173.4_tab, 5.5, 80.1},
    {"CH_3OH_ _(_l_)", "N_CH3OH", -238.66_tab, -166.35, 126.8_tab, -97.5, 64.6},
    {"C_2H_5OH_ _(_l_)", "N_CH3CH2OH", -277.69_tab, -174.89, 161.25_tab, -114.1, 78.3},
    {"CH_3COOH_ _(_l_)", "N_CH3COOH", -484.5_tab, -390, 159.8_tab, 16.6, 117.9},
    {"C_6H_1_2O_6_ _(_s_)", "N_glucosa", -1273.3_tab, -910, 212.1_tab, -kSinLimite, 146},
    {"SO_2_ _(_g_)", "N_SO2", -296.83_tab, -300.19, 248.11_tab},
    {"SO_3_ _(_g_)", "N_SO3", -395.72_tab, -371.08, 256.76_tab},
    {"NH_3_ _(_g_)", "N_NH3", -46.11_tab, -16.48, 192.34_tab},
    {"S_ _(_s_)", "N_S", 0_tab, 0, 31.80_tab, -kSinLimite, 115.2},
    {"C_2H_6_ _(_g_)", "N_C2H6", -83.85_tab, -31.95, 229.49_tab},
    {"I_2_ _(_g_)", "N_I2_g", 62.44_tab, 19.36, 260.58_tab},
    {"HI_ _(_g_)", "N_HI", 26.48_tab, 1.72, 206.49_tab},
    {"Cl_2_ _(_g_)", "N_Cl", 0_tab, 0, 223.07_tab},
    {"HCl_ _(_g_)", "N_HCl", -92.31_tab, -95.3, 186.8_tab},
    {"Br_2_ _(_g_)", "N_Br2_g", 30.91_tab, 3.11, 245.46_tab},
    {"HBr_ _(_g_)", "N_HBr", -36.2_tab, -53.22, 198.48_tab},
    {"NO_2_ _(_g_)", "N_NO2", 33.18_tab, 51.29, 239.95_tab},
    {"NO_ _(_g_)", "N_NO_g", 90.25_tab, 86.55, 210.65_tab},
    {"N_2O_4_ _(_g_)", "N_N2O4", 9.16_tab, 97.89, 304.29_tab},
    {"PCl_5_ _(_g_)", "N_PCl5", -374.9_tab, -305, 364.58_tab},
    {"PCl_3_ _(_g_)", "N_PCl3", -287.0_tab, -267.8, 311.78_tab},
    {"CaCO_3_ _(_s_)", "N_CaCO3", -1206.92_tab, -1128.84, 92.9_tab, -kSinLimite, 1330},
    {"CaO_ _(_s_)", "N_CaO", -635.09_tab, -604.03, 39.75_tab, -kSinLimite, 2613},
    {"COCl_2_ _(_g_)", "N_COCl2", -218.8_tab, -204.6, 283.53_tab},
    {"C_4H_1_0_ _(_g_)", "N_C4H10", -125.65_tab, -16.56, 310.12_tab},
}};
// The states' limits are the melting and boiling points at 1 atm; glucose
// melts (with decomposition) at 146 °C, sulfur at 115 °C; calcite melts at
// 1330 °C under carbon dioxide, and its decomposition in the open is
// reaction 28 itself.

struct Ranura {
  double coef;
  int sustancia;  // 1 .. 36; 0 empty
};

struct Reaccion {
  const char* tipo;
  Ranura r[4];
};

// Reactions 1 .. 35, reactants first.
constexpr std::array<Reaccion, kNumReaccionesTermo> kReacciones = {{
    {"", {{-1, 7}, {-1, 1}, {1, 8}, {1, 9}}},       // CO2 + H2 -> CO + H2O(g)
    {"COM", {{-1, 4}, {-1, 2}, {1, 7}, {0, 0}}},    // C + O2
    {"COM", {{-1, 20}, {-1, 2}, {1, 17}, {0, 0}}},  // S + O2 -> SO2
    {"COM", {{-1, 20}, {-1.5, 2}, {1, 18}, {0, 0}}},
    {"COM", {{-1, 1}, {-0.5, 2}, {1, 10}, {0, 0}}},
    {"COM", {{-1, 5}, {-2, 2}, {1, 7}, {2, 10}}},
    {"COM", {{-1, 13}, {-1.5, 2}, {1, 7}, {2, 10}}},
    {"COM", {{-1, 11}, {-2.5, 2}, {2, 7}, {1, 10}}},
    {"COM", {{-1, 14}, {-3, 2}, {2, 7}, {3, 10}}},
    {"COM", {{-1, 15}, {-2, 2}, {2, 7}, {2, 10}}},
    {"COM", {{-1, 16}, {-6, 2}, {6, 7}, {6, 10}}},
    {"COM", {{-1, 6}, {-5, 2}, {3, 7}, {4, 10}}},
    {"COM", {{-1, 12}, {-7.5, 2}, {6, 7}, {3, 10}}},
    {"SIN", {{-1, 8}, {-0.5, 2}, {1, 7}, {0, 0}}},
    {"SIN", {{-1, 17}, {-0.5, 2}, {1, 18}, {0, 0}}},
    {"SIN", {{-3, 11}, {1, 12}, {0, 0}, {0, 0}}},
    {"FOR", {{-0.5, 3}, {-1.5, 1}, {1, 19}, {0, 0}}},
    {"SIN", {{-1, 8}, {-2, 1}, {1, 13}, {0, 0}}},
    {"SIN", {{-1, 1}, {-1, 22}, {2, 23}, {0, 0}}},
    {"SIN", {{-1, 1}, {-1, 24}, {2, 25}, {0, 0}}},
    {"SIN", {{-1, 1}, {-1, 26}, {2, 27}, {0, 0}}},
    {"", {{-6, 7}, {-6, 10}, {1, 16}, {6, 2}}},  // photosynthesis
    {"", {{-2, 28}, {2, 29}, {1, 2}, {0, 0}}},
    {"", {{-1, 30}, {2, 28}, {0, 0}, {0, 0}}},
    {"", {{-1, 31}, {1, 32}, {1, 24}, {0, 0}}},
    {"", {{-1, 3}, {-1, 2}, {2, 29}, {0, 0}}},
    {"", {{-1, 4}, {-1, 9}, {1, 8}, {1, 1}}},
    {"", {{-1, 33}, {1, 34}, {1, 7}, {0, 0}}},
    {"", {{-4, 25}, {-1, 2}, {2, 24}, {2, 9}}},
    {"", {{-1, 35}, {1, 8}, {1, 24}, {0, 0}}},
    // Hydrogenolysis of butane and of propane over a metal catalyst (the
    // reverse couplings of ethane go at no temperature: their Gibbs energy
    // change is positive at every one).
    {"", {{-1, 36}, {-1, 1}, {2, 21}, {0, 0}}},
    {"", {{-1, 6}, {-1, 1}, {1, 21}, {1, 5}}},
    // Ammonia burnt on platinum to nitrogen monoxide, the first step of
    // nitric acid manufacture.
    {"", {{-4, 19}, {-5, 2}, {4, 29}, {6, 9}}},
    {"VAP", {{-1, 10}, {1, 9}, {0, 0}, {0, 0}}},
    {"HID", {{-1, 11}, {-2, 1}, {1, 21}, {0, 0}}},
}};

using Nombres = std::array<std::string, kSustancias.size()>;
static_assert(kSustancias.size() == kNumSustanciasTermo);

ReaccionTermo Construir(int numero, const Nombres& nombres) {
  const Reaccion& r = kReacciones.at(static_cast<size_t>(numero - 1));
  ReaccionTermo out;
  out.numero = numero;
  out.tipoReaccion = r.tipo;
  std::string reactivos, productos;
  for (int k = 0; k < 4; ++k) {
    const Ranura& ranura = r.r[k];
    if (ranura.sustancia == 0 || ranura.coef == 0) continue;
    const size_t i = static_cast<size_t>(ranura.sustancia - 1);
    const Sustancia& s = kSustancias[i];
    out.coef[k] = ranura.coef;
    out.formula[k] = s.formula;
    out.nombre[k] = nombres[i];
    out.entalpiaF[k] = s.entalpiaF;
    out.gibbsF[k] = s.gibbsF;
    out.entropia[k] = s.entropia;
    // The molar mass to four figures, as a statement gives it beside a
    // mass of four figures, summed from the atomic masses every sheet
    // prints; the energy for a mass is worked from it as printed.
    static const std::array<double, kSustancias.size()> kMasas = [] {
      std::array<double, kSustancias.size()> m{};
      for (size_t j = 0; j < m.size(); ++j) {
        const std::string_view f = kSustancias[j].formula;
        m[j] = comun::MasaMolar(f.substr(0, f.find("_ _(")));  // its state left out
      }
      return m;
    }();
    out.masaMolar[k] = ValorImpreso(kMasas[i], kCifrasMasaMolar);
    out.tMinEstado = std::max(out.tMinEstado, s.tMin);
    out.tMaxEstado = std::min(out.tMaxEstado, s.tMax);

    std::string& lado = ranura.coef < 0 ? reactivos : productos;
    if (!lado.empty()) lado += "  +  ";
    lado += PrefijoCoeficiente(ranura.coef) + s.formula;
    if (EsGas(out.formula[k])) out.deltaNGas += ranura.coef;
  }
  out.ecuacion = reactivos + "  &ars  " + productos;
  return out;
}

}  // namespace

std::string PrefijoCoeficiente(double c) {
  const double a = std::abs(c);
  if (a == 1) return "";
  if (rt::Int(a) == a) return rt::NumTextTrim(a) + "_ ";
  for (int d = 2; d <= 20; ++d) {
    const double n = RedondearPotencia(a * d, -6);
    if (ParteDecimal(n) == 0) return rt::NumTextTrim(n) + "/" + std::to_string(d) + "_ ";
  }
  return "";
}

bool EsGas(const std::string& formula) {
  return formula.size() >= 4 && formula.compare(formula.size() - 4, 4, "_g_)") == 0;
}

TablaTermo::TablaTermo() {
  for (size_t i = 0; i < kSustancias.size(); ++i) nombres_[i] = T(kSustancias[i].clave);
}

ReaccionTermo TablaTermo::Sortear() const {
  const int r = static_cast<int>(rt::RoundHalfEven(Aleatorio(1, kNumReaccionesTermo, 1, 1)));
  return Numero(r < 1 || r > kNumReaccionesTermo ? 1 : r);
}

ReaccionTermo TablaTermo::Numero(int r) const {
  return Construir(r, nombres_);
}

ReaccionTermo ReaccionTermoNumero(int numero) {
  return TablaTermo().Numero(numero);
}

ReaccionTermo ReaccionTermoSinNombres(int numero) {
  return Construir(numero, Nombres{});
}

std::string NombreConMasaMolar(const ReaccionTermo& d) {
  // A name that already ends in brackets ("ethyne (acetylene)") takes the
  // molar mass inside them: one bracket after the name.
  const std::string masa = "&+IM&-I = " + FormatoDato(d.masaMolar[0], kCifrasMasaMolar) + " g/mol";
  const std::string& n = d.nombre[0];
  if (!n.empty() && n.back() == ')') return n.substr(0, n.size() - 1) + ", " + masa + ")";
  return n + " (" + masa + ")";
}

double EnergiaParaMasa(const ReaccionTermo& d, double m, double dH) {
  return std::abs(m / d.masaMolar[0] / d.coef[0] * dH);
}

int DecimalesEntalpias(const ReaccionTermo& d) {
  int decimales = 3;
  for (int k = 0; k < 4; ++k) {
    if (d.coef[k] != 0 && d.entalpiaF[k] != 0)
      decimales = std::min(decimales, d.entalpiaF[k].decimales());
  }
  return decimales;
}

int DecimalesEntropias(const ReaccionTermo& d) {
  int decimales = 3;
  for (int k = 0; k < 4; ++k) {
    if (d.coef[k] != 0) decimales = std::min(decimales, d.entropia[k].decimales());
  }
  return decimales;
}

double Impreso(double x, int cifras) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double potencia = std::floor(std::log10(std::abs(x))) - cifras;
  return std::copysign(RedondearPotencia(std::abs(x), potencia), x);
}

double ADecimales(double x, int decimales) {
  return RedondearPotencia(x, -decimales - 1.0);
}

std::string ConDecimales(double x, int decimales) {
  return FormatoSuma(x, {decimales > 0 ? "0&." + std::string(static_cast<size_t>(decimales), '0')
                                       : std::string("0")});
}

ReaccionTermo DatosTermoquimicos() {
  return TablaTermo().Sortear();
}

}  // namespace ter
