// Type 4 of ANEU_QUIM_TER: the enthalpy of a gas-phase reaction estimated
// from average bond energies: bonds broken take energy in, bonds formed
// give it out.
#include <array>
#include <string>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "platform/runtime.h"

namespace ter {
namespace {

// A bond's label and average energy; Energia finds a row only when a label in kReacciones matches
// the etiqueta here exactly, character for character.
struct Enlace {
  const char* etiqueta;  // "-" single, "=" double, "3" triple bond
  double energia;        // kJ/mol
};

// Every label used in kReacciones must appear here, or Energia returns 0 and that bond adds
// nothing to ΔH without any error.
constexpr std::array<Enlace, 15> kEnlaces = {{
    {"O=O", 498},
    {"H-H", 436},
    {"N3N", 945},
    {"C=O", 804},
    {"O-H", 463},
    {"C-H", 413},
    {"C-C", 347},
    {"C-O", 352},
    {"Cl-Cl", 243},
    {"H-Cl", 432},
    {"I-I", 151},
    {"H-I", 298},
    {"Br-Br", 193},
    {"H-Br", 366},
    {"N-H", 391},
}};

// One bond type in one reaction; ProblemaEnergiasEnlace skips a slot whose label is nullptr, so
// unused slots end each row.
struct Cuenta {
  const char* etiqueta;  // nullptr: no entry
  double n;              // net bonds: negative broken, positive formed
};

// Up to six bond types per equation; a count may be fractional (-1.5 O=O) when the equation has a
// half coefficient such as 3/2 O_2.
struct ReaccionEnlaces {
  const char* ecuacion;
  std::array<Cuenta, 6> enlaces;
};

// The 12 here matches the Resto(12) draw in ProblemaEnergiasEnlace: a row added or removed needs
// both to change.
constexpr std::array<ReaccionEnlaces, 12> kReacciones = {{
    {"CH_3CH_2CH_3_ _(_g_)  +  5_ O_2_ _(_g_)  &ars  3_ CO_2_ _(_g_)  +  4_ H_2O_ _(_g_)",
     {{{"C-C", -2}, {"C-H", -8}, {"O=O", -5}, {"C=O", 6}, {"O-H", 8}, {nullptr, 0}}}},
    {"2_ H_2_ _(_g_)  +  O_2_ _(_g_)  &ars  2_ H_2O_ _(_g_)",
     {{{"H-H", -2}, {"O=O", -1}, {"O-H", 4}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}}}},
    {"CH_4_ _(_g_)  +  2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)  +  2_ H_2O_ _(_g_)",
     {{{"C-H", -4}, {"O=O", -2}, {"C=O", 2}, {"O-H", 4}, {nullptr, 0}, {nullptr, 0}}}},
    {"H_2_ _(_g_)  +  Br_2_ _(_g_)  &ars  2_ HBr_ _(_g_)",
     {{{"H-H", -1}, {"Br-Br", -1}, {"H-Br", 2}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}}}},
    {"CH_3OH_ _(_g_)  +  3/2_ O_2_ _(_g_)  &ars  CO_2_ _(_g_)  +  2_ H_2O_ _(_g_)",
     {{{"C-O", -1}, {"C-H", -3}, {"O=O", -1.5}, {"C=O", 2}, {"O-H", 3}, {nullptr, 0}}}},
    {"N_2_ _(_g_)  +  3_ H_2_ _(_g_)  &ars  2_ NH_3_ _(_g_)",
     {{{"N3N", -1}, {"H-H", -3}, {"N-H", 6}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}}}},
    {"CH_3(CH_2)_2CH_3_ _(_g_)  +  13/2_ O_2_ _(_g_)  &ars  4_ CO_2_ _(_g_)  +  5_ H_2O_ _(_g_)",
     {{{"C-C", -3}, {"C-H", -10}, {"O=O", -6.5}, {"C=O", 8}, {"O-H", 10}, {nullptr, 0}}}},
    {"H_2_ _(_g_)  +  I_2_ _(_g_)  &ars  2_ HI_ _(_g_)",
     {{{"H-H", -1}, {"I-I", -1}, {"H-I", 2}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}}}},
    {"CH_3(CH_2)_3CH_3_ _(_g_)  +  8_ O_2_ _(_g_)  &ars  5_ CO_2_ _(_g_)  +  6_ H_2O_ _(_g_)",
     {{{"C-C", -4}, {"C-H", -12}, {"O=O", -8}, {"C=O", 10}, {"O-H", 12}, {nullptr, 0}}}},
    {"CH_3CH_2OH_ _(_g_)  +  3_ O_2_ _(_g_)  &ars  2_ CO_2_ _(_g_)  +  3_ H_2O_ _(_g_)",
     {{{"C-C", -1}, {"C-O", -1}, {"C-H", -5}, {"O=O", -3}, {"C=O", 4}, {"O-H", 5}}}},
    {"CH_3CH_3_ _(_g_)  +  7/2_ O_2_ _(_g_)  &ars  2_ CO_2_ _(_g_)  +  3_ H_2O_ _(_g_)",
     {{{"C-C", -1}, {"C-H", -6}, {"O=O", -3.5}, {"C=O", 4}, {"O-H", 6}, {nullptr, 0}}}},
    {"H_2_ _(_g_)  +  Cl_2_ _(_g_)  &ars  2_ HCl_ _(_g_)",
     {{{"H-H", -1}, {"Cl-Cl", -1}, {"H-Cl", 2}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}}}},
}};

// Linear search over 15 rows; an unknown label yields 0 rather than failing.
double Energia(std::string_view etiqueta) {
  for (const Enlace& e : kEnlaces) {
    if (etiqueta == e.etiqueta) return e.energia;
  }
  return 0;
}

}  // namespace

void ProblemaEnergiasEnlace() {
  if (RamaCatalogo("080")) return;
  ParametrosGenerador& g = Generador();
  // Resto(12) is used directly as an index, so it must stay within 0 .. 11.
  const ReaccionEnlaces& r = kReacciones[static_cast<size_t>(Resto(12))];
  double dH = 0;
  std::string lista;
  for (const Cuenta& c : r.enlaces) {
    if (c.etiqueta == nullptr) continue;
    const double energia = Energia(c.etiqueta);
    // ΔH = -Σ n·E: broken bonds (n < 0) add their energy and formed ones subtract it. For H2 +
    // Br2: -(-436 - 193 + 2·366) = -103 kJ.
    dH -= c.n * energia;
    if (!lista.empty()) lista += "&,  ";
    // The table keeps plain "=" and "3" so Energia can match them; only the printed copy is
    // rewritten into markup.
    const std::string etiqueta = rt::Replace(rt::Replace(c.etiqueta, "=", "&="), "3", "&#");
    lista += "&+IE&-I(" + etiqueta + ")=" + FormatoNumero(energia);
  }
  // Rounded to hundredths, as in the combustion problems' ADecimales2.
  dH = RedondearPotencia(dH, -3);
  std::string s = T("Hallar_dH_EEnlace");
  s += std::string(".&LF&SP=5:") + r.ecuacion + "&LF&+I";
  s += T("Energias_Medias_Enlace");
  s += "&-I (kJ/mol):&LF" + lista + "&LF";
  g.Enunciado = s;
  g.Solucion = "&SP=10:" + comun::ConSigno(FormatoNumero(dH)) + " kJ.&LF";
  // An estimate of the reaction's enthalpy: one given elsewhere gives it away.
  g.Asuntos.Pedir(Asunto(magnitud::kEntalpia, Reaccion(r.ecuacion)));
}

}  // namespace ter
