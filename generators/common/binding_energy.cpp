// Composition, mass defect and binding energy of a nuclide. No random
// draws: NumVariante alone picks the nuclide.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/common/common_generators.h"
#include "generators/common/common_helpers.h"

namespace comun {
namespace {

// One row of the nuclide table. z and a are doubles, so they go straight into Exacta,
// FormatoNumero and n = a - z. masa is the atomic mass in u, electrons included. claveNombre is a
// text key that NombreNucleido reads, cutting off anything from " (" on.
struct Nucleido {
  const char* simbolo;
  double z, a;
  double masa;  // isotopic mass, u
  const char* claveNombre;
};

// The count of 90 rows must match the modulus in ProblemaEnergiaEnlace. Isotopes of one element
// share a name key (both He rows use "N_He"), so they differ only by A in the printed notation.
// Hydrogen-2 and hydrogen-3 have keys of their own.
constexpr std::array<Nucleido, 90> kNucleidos = {{
    {"H", 1, 2, 2.014101778, "N_D"},     {"H", 1, 3, 3.0160492675, "N_T"},
    {"He", 2, 3, 3.0160293097, "N_He"},  {"He", 2, 4, 4.0026032497, "N_He"},
    {"Li", 3, 6, 6.0151223, "N_Li"},     {"Li", 3, 7, 7.016004, "N_Li"},
    {"Be", 4, 9, 9.0121821, "N_Be"},     {"B", 5, 10, 10.012937, "N_B"},
    {"B", 5, 11, 11.0093055, "N_B"},     {"C", 6, 12, 12, "N_C"},
    {"C", 6, 13, 13.00335484, "N_C"},    {"C", 6, 14, 14.00324199, "N_C"},
    {"N", 7, 14, 14.00307401, "N_N"},    {"N", 7, 15, 15.0001089, "N_N"},
    {"O", 8, 16, 15.99491462, "N_O"},    {"O", 8, 17, 16.9991315, "N_O"},
    {"O", 8, 18, 17.9991604, "N_O"},     {"F", 9, 19, 18.9984032, "N_F"},
    {"Ne", 10, 20, 19.9924402, "N_Ne"},  {"Ne", 10, 21, 20.9938467, "N_Ne"},
    {"Ne", 10, 22, 21.9913855, "N_Ne"},  {"Na", 11, 23, 22.9897697, "N_Na"},
    {"Mg", 12, 24, 23.9850419, "N_Mg"},  {"Mg", 12, 25, 24.985837, "N_Mg"},
    {"Mg", 12, 26, 25.982593, "N_Mg"},   {"Al", 13, 27, 26.9815384, "N_Al"},
    {"Si", 14, 28, 27.9769265, "N_Si"},  {"Si", 14, 29, 28.97649472, "N_Si"},
    {"Si", 14, 30, 29.97377022, "N_Si"}, {"P", 15, 31, 30.97376151, "N_P"},
    {"S", 16, 32, 31.97207069, "N_S"},   {"S", 16, 33, 32.9714585, "N_S"},
    {"S", 16, 34, 33.96786683, "N_S"},   {"S", 16, 36, 35.96708088, "N_S"},
    {"Cl", 17, 35, 34.96885271, "N_Cl"}, {"Cl", 17, 37, 36.9659026, "N_Cl"},
    {"Ar", 18, 36, 35.96754628, "N_Ar"}, {"Ar", 18, 38, 37.9627322, "N_Ar"},
    {"Ar", 18, 40, 39.96238312, "N_Ar"}, {"K", 19, 39, 38.9637069, "N_K"},
    {"K", 19, 40, 39.96399867, "N_K"},   {"K", 19, 41, 40.96182597, "N_K"},
    {"Ca", 20, 40, 39.9625912, "N_Ca"},  {"Ca", 20, 42, 41.9586183, "N_Ca"},
    {"Ca", 20, 43, 42.9587668, "N_Ca"},  {"Ca", 20, 44, 43.9554811, "N_Ca"},
    {"Ca", 20, 46, 45.9536928, "N_Ca"},  {"Ca", 20, 48, 47.952534, "N_Ca"},
    {"Sc", 21, 45, 44.9559102, "N_Sc"},  {"Ti", 22, 46, 45.9526295, "N_Ti"},
    {"Ti", 22, 47, 46.9517638, "N_Ti"},  {"Ti", 22, 48, 47.9479471, "N_Ti"},
    {"Ti", 22, 49, 48.9478708, "N_Ti"},  {"Ti", 22, 50, 49.9447921, "N_Ti"},
    {"V", 23, 50, 49.9471628, "N_V"},    {"V", 23, 51, 50.9439637, "N_V"},
    {"Cr", 24, 50, 49.9460496, "N_Cr"},  {"Cr", 24, 53, 52.9406538, "N_Cr"},
    {"Mn", 25, 55, 54.9380496, "N_Mn"},  {"Fe", 26, 54, 53.9396148, "N_Fe"},
    {"Fe", 26, 57, 56.9353987, "N_Fe"},  {"Co", 27, 59, 58.9332002, "N_Co"},
    {"Ni", 28, 58, 57.9353479, "N_Ni"},  {"Ni", 28, 60, 59.9307906, "N_Ni"},
    {"Cu", 29, 63, 62.9296011, "N_Cu"},  {"Zn", 30, 64, 63.9291466, "N_Zn"},
    {"Se", 34, 80, 79.9165218, "N_Se"},  {"Br", 35, 79, 78.9183376, "N_Br"},
    {"Sr", 38, 86, 85.9092624, "N_Sr"},  {"Zr", 40, 90, 89.9047037, "N_Zr"},
    {"Mo", 42, 94, 93.9050876, "N_Mo"},  {"Ag", 47, 107, 106.905093, "N_Ag"},
    {"Cd", 48, 112, 111.902757, "N_Cd"}, {"Sn", 50, 120, 119.902197, "N_Sn"},
    {"Sb", 51, 121, 120.903818, "N_Sb"}, {"I", 53, 127, 126.904468, "N_I"},
    {"Cs", 55, 133, 132.905447, "N_Cs"}, {"Ba", 56, 138, 137.905241, "N_Ba"},
    {"Pt", 78, 195, 194.964774, "N_Pt"}, {"Au", 79, 197, 196.966552, "N_Au"},
    {"Hg", 80, 202, 201.970626, "N_Hg"}, {"Pb", 82, 208, 207.976636, "N_Pb"},
    {"Bi", 83, 209, 208.980384, "N_Bi"}, {"Po", 84, 209, 208.982416, "N_Po"},
    {"Rn", 86, 220, 220.011384, "N_Rn"}, {"Fr", 87, 223, 223.019731, "N_Fr"},
    {"Ra", 88, 226, 226.025403, "N_Ra"}, {"Th", 90, 232, 232.03805, "N_Th"},
    {"U", 92, 238, 238.050783, "N_U"},   {"Pu", 94, 238, 238.049553, "N_Pu"},
}};

// The tabulated masses are atomic masses: each holds its Z electrons. The
// mass defect therefore sets Z hydrogen-atom masses (proton and electron)
// beside the N neutrons, so that the electrons cancel (hydrogen-1 atom
// from AME2020), as the data line prints them.
const char* const kMasaHidrogeno = "1&.007_ 825_ 032";  // u
// These strings are printed verbatim in the data line and also parsed by Leida, so the values the
// answers use, with their figures, are exactly what the pupil reads.
const char* const kMasaNeutron = "1&.008_ 664_ 916";    // u
// The energy equivalent of one atomic mass unit, in MeV (CODATA 2018:
// 931.494 MeV), to four figures: the binding energies carry them.
const char* const kMeVPorU = "931&.5";

}  // namespace

// Picks a nuclide from NumVariante alone, works out the mass defect, binding energy and energy per
// nucleon as Medida values, writes the statement and key, and records the given and asked subjects
// for that nuclide.
void ProblemaEnergiaEnlace() {
  ParametrosGenerador& g = Generador();
  // The row is round(37 × NumVariante) mod 90, and Resto keeps it in 0..89. Since 37 and 90 share
  // no factor, variants 0 to 89 visit every row once. Example: NumVariante 3 gives 111, which is
  // row 21, Na-23.
  const int fila = Resto(static_cast<long long>(Redondo(g.NumVariante * 37.0)), 90);
  const Nucleido& nuc = kNucleidos[static_cast<size_t>(fila)];
  const std::string nombre = NombreNucleido(nuc.claveNombre);
  // The neutron count: for Na-23, 23 - 11 = 12.
  const double n = nuc.a - nuc.z;
  // Worked from the masses as the data print them; carbon-12's mass is 12 u
  // exactly, by the definition of the unit.
  const std::string masaImpresa = FormatoCientifico(nuc.masa, 9);
  // The nine-figure text is both printed as %M% and read back here, so the defect starts from the
  // printed mass. Only the carbon-12 row holds exactly 12, which is taken as exact so it limits no
  // figures.
  const Medida masa = nuc.masa == 12 ? Exacta(12) : Leida(masaImpresa);
  // Parsed once; the three texts are constants.
  static const Medida mN = Leida(kMasaNeutron), mH = Leida(kMasaHidrogeno),
                      mevPorU = Leida(kMeVPorU);
  // For hydrogen-2: 1 × 1.008664916 + 1 × 1.007825032 - 2.014101778 = 0.00238817 u. Times 931.5
  // that is about 2.225 MeV, and about 1.112 MeV per nucleon over A = 2.
  const Medida defecto = Exacta(n) * mN + Exacta(nuc.z) * mH - masa;
  const Medida energia = defecto * mevPorU;
  const Medida porNucleon = energia / Exacta(nuc.a);
  // The singular key is used for a count of one: one proton for the hydrogen rows, one neutron for
  // hydrogen-2 and helium-3.
  const std::string protones = " " + GetL_QUI(nuc.z == 1 ? "proton" : "protones", -1);
  const std::string neutrones = " " + GetL_QUI(n == 1 ? "neutron" : "neutrones", -1);

  // This line holds the placeholders that the next call fills in.
  g.Enunciado = GetL_QUI("Isotopo_Nom_p_n", -1) + ". " + GetL_QUI("DCH", -1) + ":&LF";
  g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%deC%", PreposicionDe(nombre, false)},
                                                 {"%C%", nombre},
                                                 {"%P%", FormatoNumero(nuc.z) + protones},
                                                 {"%N%", FormatoNumero(n) + neutrones},
                                                 {"%A%", FormatoNumero(nuc.a)},
                                                 {"%Z%", FormatoNumero(nuc.z)},
                                                 {"%M%", masaImpresa},
                                                 {"%S%", nuc.simbolo}});
  // Parts a) to c) each go on their own line at tab 10, in the order the solution answers them.
  g.Enunciado += "&SP=10:&+Ba)&-B& " + GetL_QUI("DefectoMasa_u", -1) + ".&LF";
  g.Enunciado += "&SP=10:&+Bb)&-B& " + GetL_QUI("EnergiaEnlace_MeV", -1) + ".&LF";
  g.Enunciado += "&SP=10:&+Bc)&-B& " + GetL_QUI("EnergiaPorNucleon_MeV", -1) + ".&LF";
  g.Enunciado += "  &+I" + GetL_QUI("Datos", -1) + ":&-I&SP=10:" + GetL_QUI("Masa_hidrogeno", -1) +
                 ":&+I m&-I(^1H) = " + kMasaHidrogeno + " u.  " + GetL_QUI("Masa_neutron", -1) +
                 ":&+I m_n&-I = " + kMasaNeutron + " u&LF";
  g.Enunciado +=
      "&SP=10:" + GetL_QUI("Equivalencia_u_MeV", -1) + ": 1 u = " + kMeVPorU + " MeV/&+Ic&-I^2&LF";
  // EscribirMedida writes each result with the figures its arithmetic carried from the printed
  // data.
  g.Solucion = "&SP=10:&+Ba)&-B& " + EscribirMedida(defecto) + " u    &+Bb)&-B& " +
               EscribirMedida(energia) + " MeV      &+Bc)&-B& " + EscribirMedida(porNucleon) +
               " MeV/" + GetL_QUI("nucleon", -1) + "&LF";
  // The nuclide's mass and the protons and neutrons of its nucleus are
  // given, its binding energy asked.
  const std::string notacion =
      "#SPB(R" + FormatoNumero(nuc.a) + "#T)(" + FormatoNumero(nuc.z) + "#SPB)" + nuc.simbolo;
  // The key is derived from the printed notation through NucleidoImpreso, which reads A from the
  // superscript and Z from the symbol after "#SPB)". A problem read back from its text therefore
  // gets the same key.
  const ClaveEntidad nuclido = Derivada(&NucleidoImpreso, notacion);
  g.Asuntos.Dar(Asunto(magnitud_comun::kMasaIsotopica, nuclido));
  // DarNucleones gives A, N and Z from the same notation, and gives nothing if the notation cannot
  // be read.
  DeclararLeyendo(&DarNucleones, notacion, g.Asuntos);
  g.Asuntos.Pedir(Asunto(magnitud_comun::kEnergiaEnlace, nuclido));
}

}  // namespace comun
