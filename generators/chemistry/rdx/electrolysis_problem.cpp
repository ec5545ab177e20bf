// Type 8 of ANEU_QUIM_RDX: electrolysis and Faraday's laws. The charge
// passed, the current, the time, the metal deposited from a solution of
// one of its salts, its molar and equivalent mass, its oxidation number,
// the gas set free at an electrode, the concentration left in solution,
// and two metals deposited by the same charge. Every electrolysis is one a
// school laboratory runs.
#include <cmath>
#include <string>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/water.h"
#include "generators/common/gas_constant.h"
#include "generators/common/vapour_pressure.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

constexpr double kFaraday = 96485;  // C/mol
constexpr double kR = comun::kRGases;  // as the statement gives it
constexpr double kCeroCelsius = 273.15;
// The most concentrated salt solution an electrolysis starts from.
constexpr double kMolaridadMaxima = 1;  // mol/L

const char* const kRomanos[6] = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)"};

// A metal deposited on the cathode from a solution of one of its salts,
// as a school plates it: the salt exists and dissolves well, its cation
// exists in water, and the cathode takes it down to the metal, not to a
// lower ion. Gold(I), gold(III), chromium(VI), nickel(III) and copper(I)
// form no such salt or none that water leaves whole, and thallium is a
// poison no school handles. Iron(III) and chromium(III) ions are reduced
// to iron(II) and chromium(II) before any metal comes down (Fe3+/Fe2+
// 0.771 V against Fe3+/Fe -0.037 V; Cr3+/Cr2+ -0.407 V against Cr3+/Cr
// -0.744 V), manganese (Mn2+/Mn -1.185 V) leaves the water to give
// hydrogen in its place, silver sulfate barely dissolves (0.8 g per 100 g
// of water), and palladium and indium are no school's stock: lead(II)
// nitrate, copper(II) chloride, tin(II) chloride, nickel(II) chloride and
// zinc chloride take the rows of indium, palladium, chromium, manganese
// and iron(III), and silver comes from its nitrate. Each salt holds one
// metal atom a formula unit. Tin(II) and iron(II) ions are oxidised at an
// inert anode before water or chloride is (Sn4+/Sn2+ 0.151 V, Fe3+/Fe2+
// 0.771 V), and lead(II) comes down on it as PbO2 (`anodo`): what is left
// of such an ion is not the salt less the metal deposited.
struct MetalElectrolisis {
  const char *simbolo, *clave;
  double z;
  int estados;  // oxidation states of the metal; 1: its name needs no numeral
  const char* sal;
  bool anodo = false;  // the anode takes the ion too
};
// The molar masses are the sheets' own (generators/common/atomic_masses.h).
constexpr MetalElectrolisis kMetales[14] = {
    {"Ag", "N_Ag", 1, 1, "AgNO_3"},           {"Zn", "N_Zn", 2, 1, "ZnSO_4"},
    {"Cd", "N_Cd", 2, 1, "CdSO_4"},           {"Co", "N_Co", 2, 2, "CoSO_4"},
    {"Pb", "N_Pb", 2, 2, "Pb(NO_3)_2", true}, {"Cu", "N_Cu", 2, 2, "CuCl_2"},
    {"Sn", "N_Sn", 2, 2, "SnCl_2", true},     {"Ni", "N_Ni", 2, 2, "NiCl_2"},
    {"Ni", "N_Ni", 2, 2, "NiSO_4"},           {"Sn", "N_Sn", 2, 2, "SnSO_4", true},
    {"Cu", "N_Cu", 2, 2, "CuSO_4"},           {"Cu", "N_Cu", 2, 2, "CuSO_4"},
    {"Fe", "N_Fe", 2, 2, "FeSO_4", true},     {"Zn", "N_Zn", 2, 1, "ZnCl_2"},
};
// The row of copper(II) sulfate, which dissolves to about 1.3 mol/L.
constexpr int kSulfatoCobre = 12;

// A gas set free at one electrode of a named electrolysis: at the anode
// what is oxidised, at the cathode what is reduced. Each row names the
// melt or solution electrolysed (`electrolito`) and is one a school
// laboratory runs, or the classic industrial cell (the chlorine of the
// Downs and Dow cells, from molten sodium and magnesium chloride, and of
// brine): dilute sulfuric acid in a Hofmann voltameter, sodium sulfate,
// sodium hydroxide and copper(II) sulfate solutions (oxygen at the anode,
// hydrogen at the cathode where the metal's ion stands far below water's
// reduction), hydrochloric acid and copper(II) chloride (chlorine at the
// anode). The chlorine oxoanions, nitrate, nitrite and hydrogen peroxide
// give no gas to collect at an electrode, fluorine comes only from molten
// KF·2HF in an industrial cell, and oxalate and hydrazine are oxidised in
// no school's electrolysis: sodium sulfate, sodium hydroxide, copper(II)
// chloride, copper(II) sulfate and hydrochloric acid took their rows.
struct EspecieElectrolisis {
  const char *especie, *clave, *producto, *claveProducto;
  double electrones;  // per molecule of product
  bool anodo;
  const char* electrolito;  // the text that names the electrolysis
};
constexpr EspecieElectrolisis kEspecies[14] = {
    {"Cl^-", "N_Cl-", "Cl_2", "N_Cl", 2, true, "ELT_Electrolisis_NaCl_fundido"},
    {"H^+", "N_H+", "H_2", "N_H", 2, false, "ELT_Electrolisis_H2SO4_diluido"},
    {"Cl^-", "N_Cl-", "Cl_2", "N_Cl", 2, true, "ELT_Electrolisis_CuCl2"},
    {"H_2O", "N_H2O", "O_2", "N_O", 4, true, "ELT_Electrolisis_CuSO4"},
    {"H_2O", "N_H2O", "H_2", "N_H", 2, false, "ELT_Electrolisis_Na2SO4"},
    {"H_2O", "N_H2O", "O_2", "N_O", 4, true, "ELT_Electrolisis_Na2SO4"},
    {"H_2O", "N_H2O", "O_2", "N_O", 4, true, "ELT_Electrolisis_H2SO4_diluido"},
    {"OH^-", "N_OH-", "O_2", "N_O", 4, true, "ELT_Electrolisis_NaOH"},
    {"H^+", "N_H+", "H_2", "N_H", 2, false, "ELT_Electrolisis_HCl_diluido"},
    {"H_2O", "N_H2O", "H_2", "N_H", 2, false, "ELT_Electrolisis_NaOH"},
    {"Cl^-", "N_Cl-", "Cl_2", "N_Cl", 2, true, "ELT_Electrolisis_HCl_concentrado"},
    {"Cl^-", "N_Cl-", "Cl_2", "N_Cl", 2, true, "ELT_Electrolisis_MgCl2_fundido"},
    {"H_2O", "N_H2O", "H_2", "N_H", 2, false, "ELT_Electrolisis_salmuera"},
    {"Cl^-", "N_Cl-", "Cl_2", "N_Cl", 2, true, "ELT_Electrolisis_salmuera"},
};

// The element a metal's name printed on the sheet names, keyed as the
// atomic masses of a sheet key it.
ClaveEntidad MetalNombrado(std::string_view nombre) {
  for (const MetalElectrolisis& m : kMetales)
    if (GetL_QUI(m.clave, 0) == nombre) return Sustancia(m.simbolo);
  return EntidadNombrada(nombre);
}

double Masa(const MetalElectrolisis& m) {
  return comun::MasaAtomica(m.simbolo);
}

// Every number of the type follows one rule: a datum is printed with the
// figures it is given with (a current three, a mass and a molar mass four,
// a time to the minute, a pressure three, a temperature to the degree), and
// an answer carries the figures of the least precise datum it is worked
// out from. The Faraday constant (five figures) and R, a defined
// constant, do not limit them.
constexpr int kCifrasMasa = 4, kCifrasCorriente = 3, kCifrasPresion = 3;

std::string TextoMasa(double m, int cifras = kCifrasMasa) {
  // A milligram mass keeps its figures: 1 g and more in grams.
  return Impreso(m, cifras) < 1 ? FormatoDato(m * 1000, cifras) + "& mg"
                                : FormatoDato(m, cifras) + "& g";
}

// A time datum as the sheet writes it, whole minutes: below 100 minutes in
// minutes (with the figure of the tenths, "45&.0 min"), from there in
// hours and minutes, known to the minute.
std::string TextoTiempo(double t) {
  if (t < 100) return FormatoDato(t, 3) + "& " + T("Minutos");
  double h = rt::Int(t / 60);
  double r = rt::RoundHalfEven(t - 60 * h);
  if (r >= 60) {
    h += 1;
    r -= 60;
  }
  return Entero(h) + "& h& " + Entero(r) + "& min";
}

// The figures of a time datum: three below 100 minutes, else the digits of
// the whole minutes it is known to.
int CifrasTiempo(double t) {
  if (t < 100) return 3;
  return static_cast<int>(std::floor(std::log10(rt::RoundHalfEven(t)))) + 1;
}

// A time answer with `cifras` figures: in minutes below 100, else in hours.
std::string TextoTiempoRespuesta(double t, int cifras) {
  if (Impreso(t, cifras) < 100) return FormatoDato(t, cifras) + "& " + T("Minutos");
  return FormatoDato(t / 60, cifras) + "& h";
}

std::string TextoIntensidad(double i, int cifras = kCifrasCorriente) {
  return Impreso(i, cifras) < 1 ? FormatoDato(i * 1000, cifras) + "& mA"
                                : FormatoDato(i, cifras) + "& A";
}

int Fila() {
  return static_cast<int>(rt::RoundHalfEven(Aleatorio(1, 14, 1, 1)));
}

}  // namespace

void ProblemaElectrolisis() {
  if (RamaCatalogo("160")) return;
  ParametrosGenerador& g = Generador();
  std::string nombresMetal[14], especies[14], productos[14];
  for (int k = 0; k < 14; ++k) nombresMetal[k] = T(kMetales[k].clave);
  for (int k = 0; k < 14; ++k) {
    especies[k] = T(kEspecies[k].clave);
    productos[k] = T(kEspecies[k].claveProducto);
  }

  const int v = Resto(11) + 1;
  const double intensidad = Aleatorio(5, 95, 1, 1) / 10;
  const std::string textoI = TextoIntensidad(intensidad);
  double items = 1;
  if (v == 9) items = Aleatorio(10, 200, 5, 1);
  double t = Aleatorio(10, 500, 1, 1) * items;
  if (t > 5000) t = rt::Int(t / 10);
  const std::string textoT = TextoTiempo(t);
  const double ts = 60 * t;
  const double q = ts * intensidad;

  int i = 1, j = 1;
  double m = 0, n = 0, temp = 0, pres = 0, vol = 1, n0 = 0, nd = 0;
  std::string sal, textoM, romanoI, romanoJ;
  if (v != 4 && v != 6) {
    // Variant 8 asks for the oxidation number, so it needs a metal with
    // more than one. Variant 10 deposits at most 2 mol, of an ion the anode
    // leaves alone, from a solution that can be made: a soluble salt below
    // 1 mol/L as printed, so that its concentration and what is left of it
    // are known to the thousandth (the volume and the excess, drawn after
    // the metal, are drawn with it; past the bound copper(II) sulfate in
    // two litres, the least excess).
    for (int intento = 1;; ++intento) {
      i = Fila();
      const bool ultimo = intento >= kMaxSorteos;
      if (ultimo) i = kSulfatoCobre;  // copper(II) suits variant 8 too
      const MetalElectrolisis& x = kMetales[i - 1];
      sal = x.sal;
      m = ts * intensidad / kFaraday * Masa(x) / x.z;
      textoM = TextoMasa(m);
      if (v == 10) {
        vol = ultimo ? 2000 : Aleatorio(200, 1500, 50, 1);
        const double p = ultimo ? 120 : Aleatorio(120, 250, 1, 1);
        nd = m / Masa(x);
        n0 = p * nd / 100;
      }
      if (ultimo) break;
      if (v == 8 && x.estados == 1) continue;
      if (v == 10 && (x.anodo || nd > 2 || Impreso(n0 / vol * 1000, 2) >= kMolaridadMaxima ||
                      comun::quimica::ComportamientoEnAguaFormula(sal).solubilidad !=
                          comun::quimica::Solubilidad::Soluble)) {
        continue;
      }
      break;
    }
    if (v == 7) {
      // Two different metals: compared by symbol, since gold(I) and
      // gold(III) share a name and an empty name would never differ.
      for (int intento = 1;; ++intento) {
        j = Fila();
        if (intento >= kMaxSorteos) j = i == 1 ? 2 : 1;
        const MetalElectrolisis& y = kMetales[j - 1];
        if (std::string(y.simbolo) != kMetales[i - 1].simbolo || intento >= kMaxSorteos) break;
      }
    }
  } else {
    i = Fila();
    // The gas is collected at the temperature and pressure of the room
    // (or at 0 °C), where it stays a gas: the temperature and pressure are
    // drawn again until the gas is clear of its vapour pressure (every gas
    // of the table is, at the first draw); past the bound 35 °C and 1 atm.
    for (int intento = 1;; ++intento) {
      temp = Aleatorio(15, 35, 1, 1);
      if (RndMayorQue(0.6)) temp = 25;
      if (RndMayorQue(0.6)) temp = 0;
      pres = Aleatorio(90, 110, 1, 1) / 100;
      if (RndMayorQue(0.5)) pres = 1;
      if (comun::SigueGas(kEspecies[i - 1].producto, pres, temp)) break;
      if (intento >= kMaxSorteos) {
        temp = 35;
        pres = 1;
        break;
      }
    }
    n = ts * intensidad / kFaraday / kEspecies[i - 1].electrones;
    vol = n * kR * (temp + kCeroCelsius) / pres;
  }
  const MetalElectrolisis& mi = kMetales[i - 1];
  if (v == 2 || v == 3 || v == 7 || v == 9 || v == 10) {
    if (mi.estados > 1) romanoI = kRomanos[static_cast<int>(mi.z) - 1];
    if (v == 7 && kMetales[j - 1].estados > 1)
      romanoJ = kRomanos[static_cast<int>(kMetales[j - 1].z) - 1];
  }

  struct Forma {
    const char *enunciado, *a, *b, *c;
    int ultimaLinea;  // 0 none, 1 molar mass, 2 two molar masses
  };
  static const Forma kFormas[11] = {
      {"ELT_SAL_T_m", "ELT_hallar_Q", "ELT_hallar_I", nullptr, 1},
      {"ELT_SAL_I_T_m", "ELT_hallar_Q", "ELT_hallar_MM", nullptr, 0},
      {"ELT_SAL_m_I", "ELT_hallar_Q", "ELT_hallar_T", nullptr, 1},
      {"ELT_DisSAL12", "ELT_hallar_Q", "ELT_hallar_N_ESP2", "ELT_hallar_V_ESP2", 0},
      {"ELT_Metal_Aci_I_T_m", "ELT_hallar_Q", "ELT_hallar_PEQ", nullptr, 0},
      {"ELT_SAL_I_VgP", "ELT_hallar_Q", "ELT_hallar_N_ESP2", "ELT_hallar_T", 0},
      {"ELT_SAL12_m", "ELT_hallar_Q_serie", "ELT_hallar_MJ", nullptr, 2},
      {"ELT_SAL_I_T_m", "ELT_hallar_Q", "ELT_hallar_NOX", nullptr, 1},
      {"ELT_Envases_T_m", "ELT_hallar_Q", "ELT_hallar_T", nullptr, 1},
      {"ELT_Disol_I_T", "ELT_hallar_M", "ELT_hallar_Concent", nullptr, 1},
      {"ELT_SAL_I_T", "ELT_hallar_Q", "ELT_hallar_M", nullptr, 1},
  };
  const Forma& f = kFormas[v - 1];
  // The forms that find the metal's molar mass or its equivalent mass (the
  // molar mass over the charge of its ion) ask what a line of atomic masses
  // elsewhere gives, whatever the element. They print the metal by its
  // name alone: the element is worked out of the name.
  if (v == 2 || v == 5)
    g.Asuntos.Pedir(Asunto(magnitud::kMasaAtomica, Derivada(&MetalNombrado, nombresMetal[i - 1])));
  std::string e = T(f.enunciado);
  e += ". ";
  e += T("DCH");
  e += ":&LF    &+Ba)&-B ";
  e += T(f.a);
  e += ".&LF    &+Bb)&-B ";
  e += T(f.b);
  e += ".&LF";
  if (f.c != nullptr) {
    e += "    &+Bc)&-B ";
    e += T(f.c);
    e += ".&LF";
  }
  e += "&+I";
  e += T("Dato");
  e += ":&-I 1 Faraday = 96485 C/mol e^-.&LF";
  if (f.ultimaLinea == 1) {
    e += comun::LineaMasasAtomicas({mi.simbolo});
  } else if (f.ultimaLinea == 2) {
    const MetalElectrolisis& mj = kMetales[j - 1];
    e += comun::LineaMasasAtomicas({mi.simbolo, mj.simbolo});
  }
  const std::string nombreI = nombresMetal[i - 1], nombreJ = nombresMetal[j - 1];
  // The melt or solution the gas comes from.
  const std::string electrolisis =
      v != 4 && v != 6 ? std::string() : T(kEspecies[i - 1].electrolito);
  // The electrode the gas is set free at.
  const std::string electrodo =
      v != 4 && v != 6 ? std::string() : T(kEspecies[i - 1].anodo ? "ELT_anodo" : "ELT_catodo");
  // The salt solution as it is made up: a concentration of two figures,
  // given to three; its volume from 1000 mL up in litres.
  const double c0 = Impreso(n0 / vol * 1000, 2);
  const std::string cmet = v == 10 ? FormatoDato(c0, 3) : std::string();
  const std::string textoVolumen =
      v != 10       ? std::string()
      : vol >= 1000 ? FormatoDato(vol / 1000, 3) + "& L"
                    : FormatoDato(vol, 3) + "& mL";
  // A gas volume is worked with R, given after the conditions.
  g.Enunciado = RellenarMarcadores(comun::ConDatoR(e, "%PRE%"), {
                                          {"%SAL%", sal},
                                          {"%TS%", textoT},
                                          {"%MS%", textoM},
                                          {"%NMETI%", nombreI},
                                          {"%deNMETI%", PreposicionDe(nombreI, false)},
                                          {"%NMETJ%", nombreJ},
                                          {"%deNMETJ%", PreposicionDe(nombreJ, false)},
                                          {"%ICS%", textoI},
                                          {"%TEMP%", FormatoNumero(temp) + "& °C"},
                                          {"%ESP1%", kEspecies[i - 1].especie},
                                          {"%ELECTROLISIS%", electrolisis},
                                          {"%ELECTRODO%", electrodo},
                                          {"%ESP2%", kEspecies[i - 1].producto},
                                          {"%NESP2%", productos[i - 1]},
                                          {"%deNESP2%", PreposicionDe(productos[i - 1], false)},
                                          {"%PRE%", FormatoDato(pres, kCifrasPresion) + "& atm"},
                                          {"%VML%", textoVolumen},
                                          {"%VL%", FormatoDato(vol, kCifrasMasa) + "& L"},
                                          {"%CMET%", cmet + "& mol/L"},
                                          {"%NITEMS%", FormatoNumero(items)},
                                          {"%MITEM%", TextoMasa(m / items)},
                                          {"%NROMI%", romanoI},
                                          {"%NROMJ%", romanoJ},
                                      });

  // Each answer follows from the data as the statement prints them, with
  // the figures of the least precise of them: the current (three), the
  // time (to the minute), a mass or a molar mass (four), the pressure
  // (three) and the temperature in kelvin (to the kelvin).
  const double mImpresa = Impreso(m, kCifrasMasa);
  const double tK = temp + kCeroCelsius;
  const int cIT = CifrasResultado({kCifrasCorriente, CifrasTiempo(t)});
  // A temperature to the degree gives the kelvin to the kelvin.
  const int cGas =
      CifrasResultado({kCifrasPresion, static_cast<int>(std::floor(std::log10(std::round(tK)))) + 1});
  double qRespuesta = q;
  int cQ = cIT;
  std::string resto;
  switch (v) {
    case 1:
      qRespuesta = mImpresa * mi.z * kFaraday / Masa(mi);
      cQ = kCifrasMasa;
      resto = TextoIntensidad(qRespuesta / ts, CifrasResultado({cQ, CifrasTiempo(t)})) + ".&LF";
      break;
    case 2:
      resto = FormatoDato(mImpresa * mi.z * kFaraday / q, CifrasResultado({kCifrasMasa, cIT})) +
              " g/mol.&LF";
      break;
    case 3:
      qRespuesta = mImpresa * mi.z * kFaraday / Masa(mi);
      cQ = kCifrasMasa;
      resto = TextoTiempoRespuesta(qRespuesta / intensidad / 60,
                                   CifrasResultado({cQ, kCifrasCorriente})) +
              ".&LF";
      break;
    case 4:
      resto = FormatoDato(n, cIT) + " mol;    &+Bc)&-B " +
              FormatoDato(vol, CifrasResultado({cIT, cGas})) + " L.&LF";
      break;
    case 5:
      resto = FormatoDato(mImpresa * kFaraday / q, CifrasResultado({kCifrasMasa, cIT})) +
              " g/equiv.&LF";
      break;
    case 6: {
      const double nGas = pres * Impreso(vol, kCifrasMasa) / (kR * tK);
      qRespuesta = nGas * kEspecies[i - 1].electrones * kFaraday;
      cQ = CifrasResultado({kCifrasMasa, cGas});
      resto = FormatoDato(nGas, cQ) + " mol;    &+Bc)&-B " +
              TextoTiempoRespuesta(qRespuesta / intensidad / 60,
                                   CifrasResultado({cQ, kCifrasCorriente})) +
              ".&LF";
      break;
    }
    case 7: {
      qRespuesta = mImpresa * mi.z * kFaraday / Masa(mi);
      cQ = kCifrasMasa;
      const MetalElectrolisis& mj = kMetales[j - 1];
      resto = TextoMasa(qRespuesta * Masa(mj) / (mj.z * kFaraday), cQ) + ".&LF";
      break;
    }
    case 9:
      qRespuesta = items * Impreso(m / items, kCifrasMasa) * mi.z * kFaraday / Masa(mi);
      cQ = kCifrasMasa;
      resto = TextoTiempoRespuesta(qRespuesta / intensidad / 60,
                                   CifrasResultado({cQ, kCifrasCorriente})) +
              ".&LF";
      break;
    case 11:
      resto = TextoMasa(m, CifrasResultado({cIT, kCifrasMasa})) + ".&LF";
      break;
    default:
      break;
  }
  const std::string qt = FormatoDato(qRespuesta, cQ);
  if (v == 8) {
    g.Solucion = "&SP=10: &+Ba)&-B " + qt + " C;     &+Bb)&-B +" + FormatoNumero(mi.z) + ".&LF";
  } else if (v == 10) {
    // The metal ions left: those of the salt, one a formula unit, less
    // those deposited. A difference, worked from the unrounded terms: it
    // keeps the decimals of the coarser of them, the salt's concentration
    // as printed and the ions deposited per litre to the figures of their
    // data.
    const int cDepositado = CifrasResultado({cIT, 3});
    const double depositado = nd / vol * 1000;
    g.Solucion =
        "&SP=10: &+Ba)&-B " + TextoMasa(m, CifrasResultado({cIT, kCifrasMasa})) + ";    &+Bb)&-B " +
        FormatoSuma(c0 - depositado, {cmet, FormatoDato(depositado, cDepositado)}) + "& mol/L.&LF";
  } else {
    g.Solucion = "&SP=10: &+Ba)&-B " + qt + " C;    &+Bb)&-B " + resto;
  }
}

}  // namespace rdx
