// Type 6 of ANEU_QUIM_TER: Born-Haber cycles. From the formation enthalpy
// of an ionic solid and the energies of the steps of its cycle, its
// lattice energy; or the other way round.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/born_haber.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ter {
namespace {

// Every metal has either a sublimation enthalpy or a fusion and a
// vaporization enthalpy; kJ/mol. Rubidium takes the row platinum held,
// which no compound used.
struct Metal {
  const char* simbolo;
  double sublimacion, fusion, vaporizacion;
  double ionizacion[3];
};

constexpr std::array<Metal, 23> kMetales = {{
    {"Ag", 0, 11.95, 258, {731, 0, 0}},     {"Al", 326.4, 0, 0, {578, 1817, 2745}},
    {"Au", 0, 12.55, 324, {890, 0, 0}},     {"Ba", 0, 7.12, 140.3, {503, 965, 0}},
    {"Be", 324, 0, 0, {899, 1757, 0}},      {"Ca", 0, 8.54, 154.7, {590, 1145, 0}},
    {"Cd", 0, 6.19, 99.9, {868, 1631, 0}},  {"Co", 424, 0, 0, {758, 1646, 3232}},
    {"Cr", 397, 0, 0, {653, 1592, 2987}},   {"Cs", 76.6, 0, 0, {376, 0, 0}},
    {"Cu", 337.7, 0, 0, {745, 1958, 0}},    {"Fe", 415.5, 0, 0, {759, 1561, 2957}},
    {"K", 88.8, 0, 0, {419, 0, 0}},         {"Li", 159.3, 0, 0, {520, 0, 0}},
    {"Mg", 147, 0, 0, {738, 1451, 0}},      {"Mn", 0, 12.9, 221, {717, 1509, 3248}},
    {"Na", 107.5, 0, 0, {496, 0, 0}},       {"Ni", 0, 17.48, 377.5, {737, 1753, 3393}},
    {"Pb", 195.2, 0, 0, {716, 1450, 0}},    {"Rb", 80.9, 0, 0, {403, 0, 0}},
    {"Sn", 0, 7.03, 296.1, {709, 1412, 0}}, {"Sr", 164, 0, 0, {549, 1064, 0}},
    {"Zn", 0, 7.32, 123.6, {906, 1733, 0}},
}};

// X2: vaporization of the liquid (bromine) or sublimation of the solid
// (iodine), dissociation, and the first electron affinity of X (negative:
// energy given out); kJ/mol.
struct NoMetal {
  const char* simbolo;
  double vaporizacion, sublimacion, disociacion, afinidad;
};

constexpr std::array<NoMetal, 5> kNoMetales = {{
    {"Br", 29.96, 0, 193.87, -324.54},
    {"Cl", 0, 0, 242.58, -348.57},
    {"F", 0, 0, 156.9, -328.16},
    {"H", 0, 0, 436, -72.55},
    {"I", 0, 62.4, 152.55, -295.15},
}};

// Formula and standard formation enthalpy in kJ/mol. Every compound is an
// ionic solid: the aluminium chloride, bromide and iodide (Al2X6 molecules
// in the melt or the solid), the beryllium chloride, bromide and iodide
// (chain polymers) and aluminium hydride (a polymer) have no lattice of
// ions for a cycle to give the energy of, and rubidium halides, strontium
// bromide, chromium(II) chloride and caesium hydride stand in their rows.
constexpr std::array<const char*, kNumCompuestosBornHaber> kCompuestos = {
    "CoI2 -88.7",    "CsBr -405.8",  "FeF2 -711.3",   "ZnF2 -764.4",  "CuI -67.8",
    "CrCl3 -556.5",  "CsF -553.5",   "KCl -436.5",    "FeBr2 -249.8", "CsCl -442.8",
    "ZnCl2 -415.05", "FeF3 -1042",   "CrF3 -1159",    "ZnI2 -208.03", "KBr -391.8",
    "CuCl -137.2",   "LiI -270.4",   "ZnBr2 -328.65", "KF -567.2",    "FeCl2 -341.8",
    "CuBr2 -141.84", "KH -57.72",    "CrI3 -205",     "LiBr -351.2",  "CuF2 -542.7",
    "SrH2 -180.3",   "LiF -616",     "MgH2 -75.3",    "FeBr3 -268.2", "MgI2 -364",
    "NaBr -361.08",  "FeI2 -113",    "MnI2 -242.7",   "LiH -90.5",    "MgBr2 -524.3",
    "NaH -56.34",    "MnCl2 -481.3", "KI -327.9",     "MgCl2 -641.3", "LiCl -408.6",
    "FeCl3 -399.4",  "MgF2 -1124.2", "MnF2 -803.3",   "NaCl -411.2",  "NaF -576.6",
    "MnBr2 -384.9",  "NaI -287.9",   "NiBr2 -212.1",  "NiCl2 -305.3", "AgBr -100.37",
    "AgF -204.6",    "BaBr2 -757.3", "AgI -61.84",    "RbBr -394.6",  "RbI -333.8",
    "AgCl -127.01",  "AuBr -14",     "AuCl -34.7",    "CaCl2 -795.4", "BaF2 -1207.1",
    "SrBr2 -717.6",  "CaF2 -1228",   "CrCl2 -395.4",  "BeF2 -1026.8", "CaH2 -181.5",
    "CoBr2 -220.9",  "CdCl2 -391.6", "CdBr2 -316.18", "CaBr2 -682.8", "PbBr2 -278.7",
    "CaI2 -533.5",   "AlF3 -1510.4", "BaCl2 -855",    "CoF3 -790",    "PbCl2 -359.4",
    "BaI2 -602.1",   "SrCl2 -828.9", "NiI2 -78.8",    "RbCl -435.4",  "CdF2 -700.4",
    "SnI2 -143.5",   "CdI2 -203.3",  "PbI2 -175.5",   "RbF -557.7",   "CoCl2 -312.5",
    "SrI2 -558.1",   "CuBr -104.6",  "SnCl2 -325.1",  "NiF2 -651.5",  "PbF2 -664",
    "SnBr2 -243.5",  "CsI -346.6",   "CuCl2 -220.1",  "CsH -54.2",    "SrF2 -1216.3",
    "CoF2 -692",
};

constexpr int kCloruroSodico = 44;

// "&SP=12:" text species state value " kJ/mol&LF".
std::string Linea(const char* clave, const std::string& especie, const char* estado,
                  const std::string& valor) {
  std::string linea = "&SP=12:";
  linea += T(clave);
  linea += " " + especie + estado + valor + " kJ/mol&LF";
  return linea;
}

// The same for a step's energy, printed as the table gives it; the
// decimals it is known to join the cycle's.
std::string Linea(const char* clave, const std::string& especie, const char* estado, double valor,
                  CicloBornHaber& ciclo) {
  const std::string texto = FormatoNumero(valor);
  ciclo.decimales = std::min(ciclo.decimales, DecimalesDe(texto));
  return Linea(clave, especie, estado, texto);
}

const Metal* BuscarMetal(std::string_view simbolo) {
  for (const Metal& m : kMetales) {
    if (simbolo == m.simbolo) return &m;
  }
  return nullptr;
}

const NoMetal* BuscarNoMetal(std::string_view simbolo) {
  for (const NoMetal& x : kNoMetales) {
    if (simbolo == x.simbolo) return &x;
  }
  return nullptr;
}

}  // namespace

CicloBornHaber CicloCompuesto(int c) {
  const std::string registro = kCompuestos.at(static_cast<size_t>(c - 1));
  const size_t blanco = registro.find(' ');
  std::string formula = rt::Trim(registro.substr(0, blanco));
  CicloBornHaber ciclo;
  ciclo.entalpiaF = rt::Val(registro.substr(blanco + 1));
  if (formula.back() == '2' || formula.back() == '3') {
    ciclo.carga = formula.back() - '0';
    formula.pop_back();
  }
  // Two-letter symbols first ("Cs" before "C"), then one-letter ones.
  const Metal* m = BuscarMetal(formula.substr(0, 2));
  std::string x = rt::Trim(formula.substr(std::min<size_t>(2, formula.size())));
  if (m == nullptr) {
    m = BuscarMetal(formula.substr(0, 1));
    x = rt::Trim(formula.substr(1));
  }
  const NoMetal* nm = BuscarNoMetal(x);
  if (m == nullptr || nm == nullptr) return ciclo;  // every row names both
  const std::string metal = m->simbolo;
  ciclo.formula = metal + x;
  if (ciclo.carga != 1) ciclo.formula += "_" + std::to_string(ciclo.carga);
  ciclo.formula += "_(_s_)";

  if (m->sublimacion == 0) {
    ciclo.lineasMetal += Linea("dH_Fusion", metal, "_(_s_) = ", m->fusion, ciclo);
    ciclo.lineasMetal += Linea("dH_Vapori", metal, "_(_l_) = ", m->vaporizacion, ciclo);
  } else {
    ciclo.lineasMetal += Linea("dH_Sublim", metal, "_(_s_) = ", m->sublimacion, ciclo);
  }
  const char* const claves[3] = {"Eionizac_1", "Eionizac_2", "Eionizac_3"};
  for (int k = 0; k < ciclo.carga; ++k)
    ciclo.lineasMetal += Linea(claves[k], metal, "_(_g_) = ", m->ionizacion[k], ciclo);

  if (nm->sublimacion != 0)
    ciclo.lineasX += Linea("dH_Sublim", x, "_2_(_s_) = ", nm->sublimacion, ciclo);
  if (nm->vaporizacion != 0)
    ciclo.lineasX += Linea("dH_Vapori", x, "_2_(_l_) = ", nm->vaporizacion, ciclo);
  ciclo.lineasX += Linea("E_disoc", x, "_2_(_g_) = ", nm->disociacion, ciclo);
  ciclo.lineasX += Linea("EAfiniE_1", x, "_(_g_) = ", nm->afinidad, ciclo);

  double u = ciclo.entalpiaF - m->fusion - m->vaporizacion - m->sublimacion - m->ionizacion[0];
  if (ciclo.carga >= 2) u -= m->ionizacion[1];
  if (ciclo.carga == 3) u -= m->ionizacion[2];
  u -= ciclo.carga *
       (nm->vaporizacion / 2 + nm->sublimacion / 2 + nm->disociacion / 2 + nm->afinidad);
  ciclo.reticular = u;
  return ciclo;
}

void ProblemaBornHaber() {
  if (RamaCatalogo("120")) return;
  ParametrosGenerador& g = Generador();
  const double opcionB = g.OpcionB;
  int c = Resto(kNumCompuestosBornHaber) + 1;
  if (opcionB == 1) {
    // The first Born-Haber problem of a collection is sodium chloride at
    // least half of the time; later ones never are.
    if (RndMayorQue(0.5)) c = kCloruroSodico;
  } else if (c == kCloruroSodico && opcionB > 1) {
    c = static_cast<int>(Aleatorio(1, 48, 1, 1)) + kCloruroSodico;
  }
  const CicloBornHaber ciclo = CicloCompuesto(c);

  // A scratch problem made to read a stored one asks what the stored one
  // asks, whatever it draws.
  const bool reticular = comun::ClaveMostrada({"Hallar_E_retic_BornHaber", "Hallar_dH_form_BornHaber"})
                              .value_or(RndMayorQue(0.2) ? 0 : 1) == 0;
  std::string s = T(reticular ? "Hallar_E_retic_BornHaber" : "Hallar_dH_form_BornHaber");
  s = rt::Replace(s, "%C%", ciclo.formula);
  s += ".&LF&+I";
  s += T("Datos");
  s += "&-I:";
  s += ciclo.lineasMetal + ciclo.lineasX;
  // The answer is a sum of the data (the halogen's steps halved, an exact
  // factor): it is known to the decimals of the coarsest of them. The
  // lattice energy given for the formation enthalpy is printed to the
  // decimals of the steps it stands beside, and the answer is worked from
  // it as printed.
  if (reticular) {
    const std::string dato = FormatoNumero(ciclo.entalpiaF);
    s += Linea("dH_Formac", ciclo.formula, " = ", comun::ConSigno(dato));
    g.Solucion = "&SP=10:" +
                 comun::ConSigno(ConDecimales(ciclo.reticular,
                                              std::min(ciclo.decimales, DecimalesDe(dato)))) +
                 " kJ/mol.&LF";
  } else {
    const std::string dato = ConDecimales(ciclo.reticular, ciclo.decimales);
    s += Linea("E_Reticul", ciclo.formula, " = ", dato);
    const double reticularImpresa = ADecimales(ciclo.reticular, ciclo.decimales);
    g.Solucion = "&SP=10:" +
                 comun::ConSigno(ConDecimales(ciclo.entalpiaF - ciclo.reticular + reticularImpresa,
                                              ciclo.decimales)) +
                 " kJ/mol.&LF";
  }
  g.Enunciado = s;
  // The compound's lattice energy and formation enthalpy: one given, the
  // other asked.
  const ClaveEntidad compuesto = Sustancia(ciclo.formula);
  const ClaveAsunto formacion = Asunto(magnitud::kEntalpia, Formacion(ciclo.formula));
  const ClaveAsunto red = Asunto(magnitud::kEnergiaReticular, compuesto);
  g.Asuntos.TratarDe(compuesto);
  g.Asuntos.Dar(reticular ? formacion : red);
  g.Asuntos.Pedir(reticular ? red : formacion);
}

}  // namespace ter
