// Type 6 of ANEU_QUIM_RDX: redox titrations with an oxidising titrant. A
// metal ion in its lower oxidation state titrated to its higher one (its
// molarity and normality, the titrant's normality, the metal's mass or
// its share of a sample), or a metal sample titrated with nitric acid.
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

const char* const kRomanos[6] = {"(I)", "(II)", "(III)", "(IV)", "(V)", "(VI)"};

struct MetalDosEstados {
  const char *simbolo, *clave;
  double masa;
  int bajo, alto;
};
constexpr MetalDosEstados kMetalesDosEstados[8] = {
    {"Fe", "N_Fe", 55.85, 2, 3},  {"Co", "N_Co", 58.93, 2, 3},  {"Ni", "N_Ni", 58.71, 2, 3},
    {"V", "N_V", 50.94, 2, 5},    {"Ti", "N_Ti", 47.9, 3, 4},   {"Cu", "N_Cu", 63.54, 1, 2},
    {"Sn", "N_Sn", 118.69, 2, 4}, {"Pb", "N_Pb", 207.19, 2, 4},
};

struct MetalOxido {
  const char *simbolo, *clave, *claveOxido;
  double masa;
  int estado;
};
constexpr MetalOxido kMetalesOxido[12] = {
    {"Zn", "N_Zn", "N_ZnO", 65.37, 2},   {"Fe", "N_Fe", "N_Fe2O3", 55.85, 3},
    {"Co", "N_Co", "N_Co2O3", 58.93, 3}, {"Ni", "N_Ni", "N_Ni2O3", 58.71, 3},
    {"V", "N_V", "N_V2O5", 50.94, 5},    {"Al", "N_Al", "N_Al2O3", 26.98, 3},
    {"Cu", "N_Cu", "N_CuO", 63.54, 2},   {"Cd", "N_Cd", "N_CdO", 112.4, 2},
    {"Mg", "N_Mg", "N_MgO", 24.31, 2},   {"Ba", "N_Ba", "N_BaO", 137.34, 2},
    {"Sn", "N_Sn", "N_SnO2", 118.69, 4}, {"Pb", "N_Pb", "N_PbO2", 207.19, 4},
};

struct OxidanteValoracion {
  const char *formula, *clave, *reducida, *claveReducida;
  double electrones;
};
constexpr OxidanteValoracion kValorantes[4] = {
    {"HNO_3", "N_HNO3", "NO", "N_NO_g", 3},
    {"K_2Cr_2O_7", "N_K2Cr2O7", "Cr^3^+", "N_Cr+3", 6},
    {"KMnO_4", "N_KMnO4", "Mn^2^+", "N_Mn+2", 5},
    {"HIO_3", "N_HIO3", "I_2", "N_I", 5},
};

}  // namespace

void ProblemaValoracionRedox() {
  if (RamaCatalogo("120")) return;
  ParametrosGenerador& g = Generador();
  const int v = Resto(4) + 1;
  // Every name of the tables is looked up, whatever rows are used.
  std::string dosEstados[8], metales[12], oxidos[12], valorantes[4];
  for (int i = 0; i < 8; ++i) dosEstados[i] = T(kMetalesDosEstados[i].clave);
  for (int i = 0; i < 12; ++i) {
    metales[i] = T(kMetalesOxido[i].clave);
    oxidos[i] = T(kMetalesOxido[i].claveOxido);
  }
  for (int i = 0; i < 4; ++i) {
    valorantes[i] = T(kValorantes[i].clave);
    T(kValorantes[i].claveReducida);
  }

  int o = 1, k = 1;
  double vRD = 0, vOX = 0, cOX = 0, cRD = 0, m = 0, p = 0, mS = 0;
  if (v != 2) {
    // A metal-ion solution above 5 mol/L is drawn again; past the bound
    // iron(II) with permanganate at the lowest titrant concentration.
    for (int intento = 1;; ++intento) {
      o = rt::CLng(Aleatorio(1, 4, 1, 1));
      k = rt::CLng(Aleatorio(1, 8, 1, 1));
      vRD = Aleatorio(10, 100, 5, 1);
      vOX = Aleatorio(10, 100, 5, 1);
      if (vOX == vRD) vOX += 5;
      // Dichromate and permanganate dissolve only to about 0.4 mol/L.
      cOX = Aleatorio(5, o == 2 || o == 3 ? 40 : 300, 5, 1) / 100;
      if (intento >= kMaxSorteos) {
        o = 3;
        k = 1;
        cOX = 0.05;
      }
      const MetalDosEstados& d = kMetalesDosEstados[k - 1];
      cRD = vOX * kValorantes[o - 1].electrones * cOX / vRD / (d.alto - d.bajo);
      if (cRD <= 5 || intento >= kMaxSorteos) break;
    }
    m = cRD * kMetalesDosEstados[k - 1].masa * vRD / 1000;
  } else {
    k = rt::CLng(Aleatorio(1, 12, 1, 1));
    vOX = Aleatorio(10, 100, 5, 1);
    cOX = Aleatorio(5, 300, 5, 1) / 100;
    m = vOX / 1000 * cOX * 3 * kMetalesOxido[k - 1].masa / kMetalesOxido[k - 1].estado;
  }
  p = Aleatorio(52, 94, 1, 1);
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
    pieza(e, "RDX_Valora_Muestra_VOX", ". ");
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
  if (v >= 2) {
    e += "&+I";
    e += T("Masa_molar");
    const bool oxido = v == 2;
    e += std::string(" &-I(g/mol): ") +
         (oxido ? kMetalesOxido[k - 1].simbolo : kMetalesDosEstados[k - 1].simbolo) + " = " +
         FormatoNumero(oxido ? kMetalesOxido[k - 1].masa : kMetalesDosEstados[k - 1].masa) + ".&LF";
  }

  // The percentage from the sample mass as the sheet prints it.
  const double porcentaje = m * 100 / Impreso(mS);
  if (v == 2 || v == 4) {
    g.Solucion = "&SP=10: &+Ba)&-B " + FormatoCientifico(m, 4) + " g,  " +
                 FormatoCientifico(porcentaje, 3) + " %     &+Bb)&-B " +
                 FormatoCientifico(cOX * ox.electrones, 4) + " equiv/L.&LF";
  } else {
    const MetalDosEstados& d = kMetalesDosEstados[k - 1];
    g.Solucion = "&SP=10: &+Ba)&-B " + FormatoCientifico(cRD, 4) + " mol/L,  " +
                 FormatoCientifico(cRD * (d.alto - d.bajo), 4) + " equiv/L     &+Bb)&-B " +
                 FormatoCientifico(cOX * ox.electrones, 4);
    g.Solucion += v == 3 ? " equiv/L     &+Bc)&-B " + FormatoCientifico(m, 4) + " g.&LF"
                         : std::string(" equiv/L.&LF");
  }

  if (v == 2) {
    e = RellenarMarcadores(e, {
                                  {"%NOXMETJ%", oxidos[k - 1]},
                                  {"%NMETOJ%", metales[k - 1]},
                                  {"%deNMETOJ%", PreposicionDe(metales[k - 1], false)},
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
                                {"%MMUES%", FormatoCientifico(mS, 4) + "& g"},
                                {"%COX%", FormatoCientifico(cOX, 4) + "& mol/L"},
                                {"%VRD%", FormatoCientifico(vRD, 4) + "& mL"},
                                {"%VOX%", FormatoCientifico(vOX, 4) + "& mL"},
                                {"%NESP1%", valorantes[o - 1]},
                                {"%ESP1%", ox.formula},
                                {"%ESP2%", ox.reducida},
                            });
  g.Enunciado = rt::Replace(e, "?.", "?");
}

}  // namespace rdx
