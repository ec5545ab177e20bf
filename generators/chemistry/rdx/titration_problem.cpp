// Type 6 of ANEU_QUIM_RDX: redox titrations with an oxidising titrant. A
// metal ion in its lower oxidation state titrated to its higher one (its
// molarity and normality, the titrant's normality, the metal's mass or
// its share of a sample), or the calcium of a limestone precipitated as
// its oxalate and the oxalate titrated with permanganate. A titration pairs a
// dissolved analyte with a titrant whose couple stands above the
// analyte's in the standard potentials, as the shared facts give them.
#include <algorithm>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/redox.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

const char* const kRomanos[6] = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)"};

// A metal ion that exists in water in its lower state and that a titrant
// takes to its higher one; `oxidada`/`reducida` is the couple of the last
// step, the one the titrant must overcome. The higher state is the one the
// titration ends at: every titrant of the table takes vanadium(III) past
// vanadium(IV) on to vanadium(V) (VO2+/VO2+ 1.00 V), as it does
// vanadium(II). Cobalt(II) to cobalt(III) takes
// 1.82 V, which no titrant has; nickel(III) and copper(I) ions do not
// exist in water; lead(II) goes to PbO2 only with permanganate, and only
// just: chromium(II), vanadium(III), thallium(I) and iron(II) stood in
// their places. Thallium, a poison no school handles, and whose couple
// (Tl3+/Tl+ 1.25 V) stands too close to dichromate's for a sharp end point,
// has given row 6 to the iron of steel wool, dissolved in dilute sulfuric
// acid and titrated as iron(II), a school's practical.
// `ley` is the range of the metal's share (per cent by mass) of the
// sample whose metal is titrated whole: an ore never holds more of it than
// its richest mineral (magnetite Fe3O4 72.4 %, cassiterite SnO2 78.8 %,
// shcherbinaite V2O5 56.0 %, rutile TiO2 59.9 %); steel wool, a low-carbon
// steel, is 97 to 99 % iron; chromium(II), which air oxidises, is titrated
// only in solution (`mena` false).
struct MetalDosEstados {
  const char *simbolo, *clave;
  int bajo, alto;
  const char *oxidada, *reducida;
  double leyMinima, leyMaxima;
  bool mena;
};
constexpr MetalDosEstados kMetalesDosEstados[8] = {
    {"Fe", "N_Fe", 2, 3, "Fe^3+", "Fe^2+", 30, 70, true},
    {"Cr", "N_Cr", 2, 3, "Cr^3+", "Cr^2+", 0, 0, false},
    {"V", "N_V", 3, 5, "VO2^+", "VO^2+", 20, 50, true},
    {"V", "N_V", 2, 5, "VO2^+", "VO^2+", 20, 50, true},
    {"Ti", "N_Ti", 3, 4, "TiO^2+", "Ti^3+", 20, 55, true},
    {"Fe", "N_Fe", 2, 3, "Fe^3+", "Fe^2+", 97, 99, false},
    {"Sn", "N_Sn", 2, 4, "Sn^4+", "Sn^2+", 30, 75, true},
    {"Fe", "N_Fe", 2, 3, "Fe^3+", "Fe^2+", 30, 70, true},
};
// The row whose sample is steel wool, not an ore.
constexpr int kAcero = 6;

// The oxalate titration: the sample is dissolved, its calcium precipitated
// as calcium oxalate, and the oxalate, set free in dilute sulfuric acid,
// titrated with permanganate, two electrons per calcium ion. Calcium is
// the metal this route serves: the oxalates of magnesium, zinc, cobalt,
// nickel, copper, cadmium, silver and mercury, which stood beside it, do
// not come down whole, and those of strontium, barium and lead leave an
// insoluble sulfate in the acid. The row is drawn as before, so that the
// draws after it stay in step. The sample is a limestone, whose calcium
// stands below the 40.04 % of pure calcite.
struct MetalOxalato {
  const char *simbolo, *clave, *claveOxalato;
  int carga;
};
constexpr MetalOxalato kCalcio = {"Ca", "N_Ca", "N_CaC2O4", 2};
constexpr double kCalcioMinimo = 20, kCalcioMaximo = 40;  // per cent in the limestone
// The least sample weighed for a titration: below it a balance's last
// figure weighs too much.
constexpr double kMuestraMinima = 0.1;  // g

struct OxidanteValoracion {
  const char *formula, *clave, *reducida, *claveReducida;
  double electrones;
  const char *parOxidado, *parReducido;  // the couple as the facts write it
};
// The titrants analysts use (Vogel's Textbook of Quantitative Chemical
// Analysis, 5th ed. (1989), ch. 10): cerium(IV) sulfate, reduced to
// cerium(III), and potassium bromate, reduced to bromide, stand where
// nitric and iodic acid stood. Neither gives a titration a defined end
// point: nitric acid oxidises slowly and to a mixture of nitrogen oxides,
// and iodate goes to iodide while the analyte is in excess but to iodine
// once iodate meets that iodide, so its electrons per unit change on the
// way.
constexpr OxidanteValoracion kValorantes[4] = {
    {"Ce(SO_4)_2", "N_Ce(SO4)2", "Ce^3^+", "N_Ce+3", 1, "Ce^4+", "Ce^3+"},
    {"K_2Cr_2O_7", "N_K2Cr2O7", "Cr^3^+", "N_Cr+3", 6, "Cr2O7^2-", "Cr^3+"},
    {"KMnO_4", "N_KMnO4", "Mn^2^+", "N_Mn+2", 5, "MnO4^-", "Mn^2+"},
    {"KBrO_3", "N_KBrO3", "Br^-", "N_Br-", 6, "BrO3^-", "Br^-"},
};
constexpr int kPermanganato = 3;
// The most concentrated metal-ion solution titrated.
constexpr double kMolaridadMaxima = 1;  // mol/L
// The titrant's concentration in thousandths of mol/L: standard solutions
// of permanganate, dichromate, cerium(IV) and bromate are made 0.01 to
// 0.1 mol/L (Vogel, ch. 10), and are given to four figures.
constexpr double kValoranteMinimo = 10, kValoranteMaximo = 100;
// The titre in hundredths of mL: it fits one filling of a 50 mL burette,
// read to 0.05 mL.
constexpr double kBuretaMinima = 1000, kBuretaMaxima = 4800;
// The aliquot of a metal-ion solution, measured with a bulb pipette.
constexpr double kPipetas[4] = {10, 20, 25, 50};  // mL
// Every volume, concentration, mass and molar mass of the type is given
// to four figures, and so is every answer.
constexpr int kCifras = 4;

// Whether the titrant takes the metal ion to its higher state.
bool Valora(const OxidanteValoracion& o, const MetalDosEstados& m) {
  return comun::quimica::Oxida(o.parOxidado, o.parReducido, m.reducida, m.oxidada).value_or(false);
}

// What a titration is about, read off what it prints: the titrant's
// formula and the metal ion titrated ("vanadium(II)"), or the titrant
// alone for the oxalate of calcium.
ClaveEntidad Valoracion(std::span<const std::string_view> impresos) {
  const OxidanteValoracion* ox = nullptr;
  for (const OxidanteValoracion& o : kValorantes)
    if (impresos[0] == o.formula) ox = &o;
  if (ox == nullptr) return 0;
  const std::string par = std::string("titration ") + ox->parOxidado + "/" + ox->parReducido;
  if (impresos.size() == 1) return EntidadNombrada(par + " C2O4^2-/CO2");
  for (const MetalDosEstados& d : kMetalesDosEstados) {
    if (impresos[1] == T(d.clave) + kRomanos[d.bajo - 1])
      return EntidadNombrada(par + " " + d.oxidada + "/" + d.reducida);
  }
  return 0;
}

ClaveEntidad ValoracionOxalato(std::string_view valorante) {
  const std::string_view impresos[] = {valorante};
  return Valoracion(impresos);
}

}  // namespace

void ProblemaValoracionRedox() {
  if (RamaCatalogo("120")) return;
  ParametrosGenerador& g = Generador();
  const int v = Resto(4) + 1;
  // Every name of the tables is looked up, whatever rows are used.
  std::string dosEstados[8], valorantes[4];
  for (int i = 0; i < 8; ++i) dosEstados[i] = T(kMetalesDosEstados[i].clave);
  const std::string calcio = T(kCalcio.clave), oxalatoCalcio = T(kCalcio.claveOxalato);
  for (int i = 0; i < 4; ++i) {
    valorantes[i] = T(kValorantes[i].clave);
    T(kValorantes[i].claveReducida);
  }

  int o = 1, k = 1;
  double vRD = 0, vOX = 0, cOX = 0, cRD = 0, m = 0, p = 0, mS = 0;
  auto concentracion = [] {
    return Aleatorio(kValoranteMinimo, kValoranteMaximo, 1, 1) / 1000;
  };
  auto bureta = [] { return Aleatorio(kBuretaMinima, kBuretaMaxima, 5, 1) / 100; };
  if (v != 2) {
    // A metal-ion solution above 1 mol/L (5 mol/L of iron(II) cannot be
    // made), a titrant whose potential does not reach the analyte's
    // couple, an ore of a metal that has none to titrate, or a sample too
    // small to weigh well whatever its share of the metal, is drawn again;
    // past the bound iron(II) with permanganate.
    for (int intento = 1;; ++intento) {
      o = rt::CLng(Aleatorio(1, 4, 1, 1));
      k = rt::CLng(Aleatorio(1, 8, 1, 1));
      vRD = kPipetas[std::clamp(rt::CLng(Aleatorio(1, 4, 1, 1)), 1, 4) - 1];
      vOX = bureta();
      cOX = concentracion();
      if (intento >= kMaxSorteos) {
        o = kPermanganato;
        k = 1;
        vOX = 25;
        cOX = 0.02;
      }
      const MetalDosEstados& d = kMetalesDosEstados[k - 1];
      cRD = vOX * kValorantes[o - 1].electrones * cOX / vRD / (d.alto - d.bajo);
      m = cRD * comun::MasaAtomica(d.simbolo) * vRD / 1000;
      const bool muestra =
          v != 4 || ((d.mena || k == kAcero) && m * 100 / d.leyMaxima >= kMuestraMinima);
      if ((cRD <= kMolaridadMaxima && Valora(kValorantes[o - 1], d) && muestra) ||
          intento >= kMaxSorteos)
        break;
    }
  } else {
    // Permanganate titrates the oxalic acid of the precipitate; a titre
    // that leaves less than a weighable sample is drawn again, past the
    // bound 25 mL of 0.02 mol/L.
    o = kPermanganato;
    for (int intento = 1;; ++intento) {
      Aleatorio(1, 12, 1, 1);
      vOX = bureta();
      cOX = concentracion();
      if (intento >= kMaxSorteos) {
        vOX = 25;
        cOX = 0.02;
      }
      m = vOX / 1000 * cOX * kValorantes[o - 1].electrones * comun::MasaAtomica(kCalcio.simbolo) /
          kCalcio.carga;
      if (m * 100 / kCalcioMaximo >= kMuestraMinima || intento >= kMaxSorteos) break;
    }
  }
  // The metal's share of the sample: within what its ore, or limestone,
  // can hold, to the hundredth of a per cent, so that the sample's mass is
  // not plainly worked back from a round percentage.
  p = v == 4 ? Aleatorio(100 * kMetalesDosEstados[k - 1].leyMinima,
                         100 * kMetalesDosEstados[k - 1].leyMaxima, 1, 1) /
                   100
      : v == 2 ? Aleatorio(100 * kCalcioMinimo, 100 * kCalcioMaximo, 1, 1) / 100
               : Aleatorio(52, 94, 1, 1);
  mS = m / p * 100;
  const OxidanteValoracion& ox = kValorantes[o - 1];

  auto pieza = [](std::string& s, const char* clave, const char* tras) {
    s += T(clave);
    s += tras;
  };
  std::string e;
  if (v == 2) {
    pieza(e, "RDX_Valora_Muestra2_VOX", ". ");
    pieza(e, "DCH", ":&LF    &+Ba)&-B ");
    pieza(e, "Hallar_Masa_%_NMETOJ_en_MUESTRA", ".&LF    &+Bb)&-B ");
    pieza(e, "Hallar_Normali_Esp1", ".&LF");
  } else if (v == 4) {
    pieza(e, k == kAcero ? "RDX_Valora_Acero_VOX" : "RDX_Valora_Muestra_VOX", ". ");
    pieza(e, "RDX_Valora_PtoEqui_Especies_son", ". ");
    pieza(e, "DCH", ":&LF    &+Ba)&-B ");
    pieza(e, "Hallar_Masa_%_NMETJ_en_MUESTRA", ".&LF    &+Bb)&-B ");
    pieza(e, "Hallar_Normali_Esp1", ".&LF");
  } else {
    pieza(e, "RDX_Valora_VRD_VOX", ". ");
    pieza(e, "RDX_Valora_PtoEqui_Especies_son", ". ");
    pieza(e, "DCH", ":&LF    &+Ba)&-B ");
    pieza(e, "Hallar_Molarid_Norm_NMETJROM1J", ".&LF    &+Bb)&-B ");
    pieza(e, "Hallar_Normali_Esp1", ".&LF");
    if (v == 3) {
      e += "    &+Bc)&-B ";
      pieza(e, "Hallar_Masa_NMETJ_en_DISOL", ".&LF");
    }
  }

  // The forms that ask for a mass of metal give its molar mass, so the
  // answer follows from the sheet alone.
  const char* simbolo = v == 2 ? kCalcio.simbolo : kMetalesDosEstados[k - 1].simbolo;
  if (v >= 2) e += comun::LineaMasasAtomicas({simbolo});

  // The answers from the data as the sheet prints them: the mass of metal
  // from the printed molar mass (the mass worked out above), the
  // percentage from that mass, unrounded, and the printed sample.
  const double porcentaje = m * 100 / Impreso(mS, kCifras);
  const std::string normalidad = FormatoDato(cOX * ox.electrones, kCifras);
  if (v == 2 || v == 4) {
    g.Solucion = "&SP=10: &+Ba)&-B " + FormatoDato(m, kCifras) + " g&,  " +
                 FormatoDato(porcentaje, kCifras) + " %     &+Bb)&-B " + normalidad +
                 " equiv/L.&LF";
  } else {
    // The normality of the metal-ion solution from the data, as its
    // molarity is: rounded once, both to four figures (from the rounded
    // molarity it could be one in the last figure off).
    const MetalDosEstados& d = kMetalesDosEstados[k - 1];
    g.Solucion = "&SP=10: &+Ba)&-B " + FormatoDato(cRD, kCifras) + " mol/L&,  " +
                 FormatoDato(cRD * (d.alto - d.bajo), kCifras) + " equiv/L     &+Bb)&-B " +
                 normalidad;
    g.Solucion += v == 3 ? " equiv/L     &+Bc)&-B " + FormatoDato(m, kCifras) + " g.&LF"
                         : std::string(" equiv/L.&LF");
  }

  if (v == 2) {
    e = RellenarMarcadores(e, {
                                  {"%NOXMETJ%", oxalatoCalcio},
                                  {"%NMETOJ%", calcio},
                                  {"%deNMETOJ%", PreposicionDe(calcio, false)},
                              });
  } else {
    const MetalDosEstados& d = kMetalesDosEstados[k - 1];
    e = RellenarMarcadores(e, {
                                  {"%NROM1J%", kRomanos[d.bajo - 1]},
                                  {"%NROM2J%", kRomanos[d.alto - 1]},
                                  {"%NMETJ%", dosEstados[k - 1]},
                                  {"%deNMETJ%", PreposicionDe(dosEstados[k - 1], false)},
                              });
  }
  e = RellenarMarcadores(e, {
                                {"%MMUES%", FormatoDato(mS, kCifras) + "& g"},
                                {"%COX%", FormatoDato(cOX, kCifras) + "& mol/L"},
                                {"%VRD%", FormatoDato(vRD, kCifras) + "& mL"},
                                {"%VOX%", FormatoDato(vOX, kCifras) + "& mL"},
                                {"%NESP1%", valorantes[o - 1]},
                                {"%ESP1%", ox.formula},
                                {"%ESP2%", ox.reducida},
                            });
  g.Enunciado = rt::Replace(e, "?.", "?");
  // About its titration: the titrant's couple and the analyte's, the
  // oxalic acid of an oxalate precipitate.
  if (v == 2) {
    g.Asuntos.TratarDe(Derivada(&ValoracionOxalato, ox.formula));
  } else {
    const MetalDosEstados& d = kMetalesDosEstados[k - 1];
    g.Asuntos.TratarDe(Derivada(&Valoracion, {ox.formula, dosEstados[k - 1] + kRomanos[d.bajo - 1]}));
  }
}

}  // namespace rdx
