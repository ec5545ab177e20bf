// The check of printed keys on the problems of atoms, nuclei and units: a
// key worked with other constants than the sheet prints, from rounded or
// misread data, or printed with more or fewer figures than its data carry,
// fails; the same problem with its right key passes and has every answer
// read. The check reads the markup's own decimal sign, whatever the C
// library's locale.
#include <gtest/gtest.h>

#include <string>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

struct Caso {
  const char* que;
  std::string enunciado;
  const char* mal;
  const char* bien;
  int respuestas;  // the answers of the right key the check reads
};

const std::string kDatosFoto =
    "&+IData: &+Ih&-I = 6&.626&E-34& J·s,   &+Ic&-I = 2&.998&E8& m/s,   &+Im_e&-I = "
    "9&.109&E-31& kg,   1 eV = 1&.602&E-19& J.&LF";

const std::string kTabla =
    "&SP=10: Atom&SP=22:Atomic&SP=36:Mass&SP=50:Number of&SP=64:Number of&SP=78:Number of&LF"
    "&SP=10: or ion&SP=22:number, &+IZ&-I&SP=36:number, &+IA&-I&SP=50:protons&SP=64:neutrons"
    "&SP=78:electrons&LF";

std::vector<Caso> Casos() {
  return {
      // ln(467.0/233.5) = ln 2 in 28.91 y: λ = 0.02398 /y, four figures.
      {"decay, half-life with three figures",
       "A sample of 467&.0& mg of #SPB(R90#T)( #SPB)Sr decays until only 233&.5& mg of it is "
       "left after 28&.91& y. Calculate:&LF    &+Ba)&-B The decay constant.&LF    &+Bb)&-B The "
       "mean lifetime.&LF    &+Bc)&-B The half&hylife.&LF",
       "&SP=10:&+Ba)&-B& 0&.02398& y^–^1      &+Bb)&-B& 41&.71& y      &+Bc)&-B& 28&.9& y&LF",
       "&SP=10:&+Ba)&-B& 0&.02398& y^–^1      &+Bb)&-B& 41&.71& y      &+Bc)&-B& 28&.91& y&LF", 3},
      // The mass left after t = T½·ln(100/p): m0·e^(-λt).
      {"decay, mass left from the half-life",
       "The half&hylife of uranium&hy235 is 7&.040&E8& y. Determine:&LF    &+Ba)&-B The decay "
       "constant.&LF    &+Bb)&-B The mean lifetime.&LF    &+Bc)&-B The mass of the isotope left "
       "in a sample of 234&.0& g after 2&.787&E8& y.&LF",
       "&SP=10:&+Ba)&-B& 9&.846&E-10& y^–^1      &+Bb)&-B& 1&.016&E9& y      &+Bc)&-B& 177&.9 "
       "g&LF",
       "&SP=10:&+Ba)&-B& 9&.846&E-10& y^–^1      &+Bb)&-B& 1&.016&E9& y      &+Bc)&-B& 177&.8 "
       "g&LF",
       3},
      // Ec = hc/λ - W0 with h, c and 1 eV as printed, to three figures.
      {"photoelectric effect",
       "The work function of aluminium is 4&.08& eV. Light of wavelength 228& nm falls on a "
       "clean surface of the metal. Calculate:&LF   &+Ba)&-B The threshold wavelength of the "
       "metal.&LF   &+Bb)&-B The maximum kinetic energy of the emitted electrons, in eV.&LF   "
       "&+Bc)&-B The maximum speed of the emitted electrons.&LF" +
           kDatosFoto,
       "&SP=10:&+Ba)&-B& 304& nm,   &+Bb)&-B& 1&.359& eV,   &+Bc)&-B& 6&.91&E5& m/s.&LF",
       "&SP=10:&+Ba)&-B& 304& nm,   &+Bb)&-B& 1&.36& eV,   &+Bc)&-B& 6&.91&E5& m/s.&LF", 3},
      // The mass defect from the hydrogen atom's mass, not the proton's
      // (0.1942504 u), since the nuclide's mass is an atom's.
      {"binding energy",
       "The nucleus of sodium #SPB(R23#T)(11#SPB)Na holds 11 protons and 12 neutrons, and the "
       "isotopic mass of this nuclide is 22&.9897697& u. Calculate:&LF&SP=10:&+Ba)&-B& The mass "
       "defect of the nucleus, in atomic mass units.&LF&SP=10:&+Bb)&-B& The binding energy of "
       "the nucleus, in MeV.&LF&SP=10:&+Bc)&-B& The binding energy per nucleon, in MeV.&LF  "
       "&+IData:&-I&SP=10:Hydrogen atom mass:&+I m&-I(^1H) = 1&.007_ 825_ 032 u.  Neutron "
       "mass:&+I m_n&-I = 1&.008_ 664_ 916 u&LF&SP=10:Energy of one atomic mass unit: 1 u = "
       "931&.5 MeV/&+Ic&-I^2&LF",
       "&SP=10:&+Ba)&-B& 0&.1942504 u    &+Bb)&-B& 186&.6 MeV      &+Bc)&-B& 8&.112 "
       "MeV/nucleon&LF",
       "&SP=10:&+Ba)&-B& 0&.2002846 u    &+Bb)&-B& 186&.6 MeV      &+Bc)&-B& 8&.112 "
       "MeV/nucleon&LF",
       3},
      // The wavelength from the printed E1, h and c, not from the Rydberg
      // constant (954.6 nm).
      {"hydrogen levels",
       "In the Bohr model of the hydrogen atom, the energy of the electron in level &+In&-I is "
       "&+IE_n&-I& =& -2&.180&E-18/&+In&-I^2& J. Calculate:&LF   &+Ba)&-B& The ionisation "
       "energy of a hydrogen atom in its ground state, in eV.&LF   &+Bb)&-B& The energy of the "
       "electron in level &+In&-I = 3, in joules and in eV.&LF   &+Bc)&-B& The wavelength of the "
       "photon emitted when the electron falls from level &+In&-I = 8 to level &+In&-I = 3.&LF"
       "&+IData: &+Ih&-I = 6&.626&E-34& J·s,   &+Ic&-I = 2&.998&E8& m/s,   1 eV = 1&.602&E-19& "
       "J.&LF",
       "&SP=10:&+Ba)&-B& 13&.61& eV,   &+Bb)&-B& -2&.422&E-19& J = -1&.512& eV,   &+Bc)&-B& "
       "954&.6& nm.&LF",
       "&SP=10:&+Ba)&-B& 13&.61& eV,   &+Bb)&-B& -2&.422&E-19& J = -1&.512& eV,   &+Bc)&-B& "
       "954&.3& nm.&LF",
       4},
      {"hydrogen line",
       "The lines of the Paschen series of hydrogen are emitted when the electron falls to "
       "level &+In&-I = 3. In the Bohr model of the hydrogen atom, the energy of the electron in "
       "level &+In&-I is &+IE_n&-I& =& -2&.180&E-18/&+In&-I^2& J. Calculate the energy (in eV), "
       "the frequency and the wavelength of the fifth line of the Paschen series, emitted when "
       "the electron falls from level &+In&-I = 8 to level &+In&-I = 3.&LF&+IData: &+Ih&-I = "
       "6&.626&E-34& J·s,   &+Ic&-I = 2&.998&E8& m/s,   1 eV = 1&.602&E-19& J.&LF",
       "&SP=10: 1&.299& eV,   3&.14&E14& Hz,   954&.3& nm.&LF",
       "&SP=10: 1&.299& eV,   3&.142&E14& Hz,   954&.3& nm.&LF", 3},
      // Each share takes the figures of its abundance: 24.31 u, not 24.305.
      {"average atomic mass",
       "Natural magnesium is made up of 3 isotopes: 78&.99& % Mg&hy24 (23&.9850419& u),  "
       "10&.00& % Mg&hy25 (24&.985837& u) and 11&.01& % Mg&hy26 (25&.982593& u). Calculate the "
       "average atomic mass of magnesium.&LF",
       "&SP=10: 24&.305 u.&LF", "&SP=10: 24&.31 u.&LF", 1},
      {"abundances from the average mass",
       "Natural rhenium is a mixture of two isotopes, Re&hy185 (184&.952956_ u) and Re&hy187 "
       "(186&.955751_ u). Its average atomic mass is 186&.2067& u. Calculate the natural "
       "abundance of each isotope, as a percentage.&LF",
       "&SP=10: 37&.4& % Re&hy185 and 62&.6& % Re&hy187.&LF",
       "&SP=10: 37&.40& % Re&hy185 and 62&.60& % Re&hy187.&LF", 2},
      // The blank of Li-6 + ? -> He-3 + He-4 is a proton.
      {"nuclear reaction",
       "Complete the following nuclear reactions:&LF&SP=3:&+Ba)&-B  #SPB(R6#T)(3#SPB)Li   +   "
       "......   &ars   #SPB(R3#T)(2#SPB)He   +   #SPB(R4#T)(2#SPB)He&LF",
       "&SP=10:&+Ba)&-B  #SPB(R6#T)(3#SPB)Li   +   #SPB(R2#T)(1#SPB)H   &ars   "
       "#SPB(R3#T)(2#SPB)He   +   #SPB(R4#T)(2#SPB)He&LF",
       "&SP=10:&+Ba)&-B  #SPB(R6#T)(3#SPB)Li   +   #SPB(R1#T)(1#SPB)H   &ars   "
       "#SPB(R3#T)(2#SPB)He   +   #SPB(R4#T)(2#SPB)He&LF",
       2},
      // Fe2+ (Z = 26, 30 neutrons) has 24 electrons.
      {"particles of an ion",
       "Complete the following table:&LF" + kTabla +
           "&SP=10:   Fe#SPB(L2+#T)( #SPB)&SP=22:26   &SP=36:&SP=50:&SP="
           "64:30   &SP=78:&LF",
       "&SP=10:   Fe#SPB(L2+#T)( #SPB)&SP=22:26   &SP=36:56   &SP=50:26   &SP=64:30   &SP=78:26 "
       "  &LF",
       "&SP=10:   Fe#SPB(L2+#T)( #SPB)&SP=22:26   &SP=36:56   &SP=50:26   &SP=64:30   &SP=78:24 "
       "  &LF",
       3},
      // Aluminium stands in group 13 of the eighteen, period 3.
      {"period and group",
       "Write the ground&hystate electron configuration of the element with &+IZ&-I& =& 13, and "
       "give its period and its group.&LF",
       "&SP=10: 1&+Is&-I^ ^2  2&+Is&-I^ ^2  2&+Ip&-I^ ^6  3&+Is&-I^ ^2  3&+Ip&-I^ ^1  "
       "&LF&SP=10:Period = 3.  Group = 3, boron group.&LF",
       "&SP=10: 1&+Is&-I^ ^2  2&+Is&-I^ ^2  2&+Ip&-I^ ^6  3&+Is&-I^ ^2  3&+Ip&-I^ ^1  "
       "&LF&SP=10:Period = 3.  Group = 13, boron group.&LF",
       2},
      // Chromium's configuration holds its 24 electrons.
      {"electrons of a configuration",
       "For the element with &+IZ&-I& =& 24, write the electron configuration of the ground "
       "state and state the period and the group it belongs to.&LF",
       "&SP=10: [Ar]  3&+Id&-I^ ^4  4&+Is&-I^ ^1  &LF&SP=10:Period = 4.  Group = 6, transition "
       "metals.&LF",
       "&SP=10: [Ar]  3&+Id&-I^ ^5  4&+Is&-I^ ^1  &LF&SP=10:Period = 4.  Group = 6, transition "
       "metals.&LF",
       2},
      // A shell holds 2n² electrons; a p subshell 6.
      {"electrons of a set of quantum numbers",
       "How many electrons in one atom can have each of the following sets of quantum "
       "numbers?&LF&SP=5:&-I&+Ba)&-B  &+In = 7&-I&LF&SP=5:&-I&+Bb)&-B  &+In = 6,   l = 1&-I&LF",
       "&SP=10:&-I&+Ba)&-B  49,   &-I&+Bb)&-B  6&LF", "&SP=10:&-I&+Ba)&-B  98,   &-I&+Bb)&-B  6&LF",
       2},
      {"quantum numbers of an orbital",
       "Give the possible values of the quantum numbers of an electron in each of the following "
       "orbitals:&LF&SP=5:&-I&+Ba)&-B  3&+Ip&-I&LF",
       "&SP=10:&-I&+Ba)&-B  &+In = 3,   l = 2,   m_l = &-I-1, 0, 1,  &+I m_s &-I= -1/2,  +1/2 "
       "&LF",
       "&SP=10:&-I&+Ba)&-B  &+In = 3,   l = 1,   m_l = &-I-1, 0, 1,  &+I m_s &-I= -1/2,  +1/2 "
       "&LF",
       2},
      // 78 hm + 26 m + 32 dm + 93 cm is 7.83013 km, every figure of it.
      {"metric sum",
       "Carry out the following unit conversions:&LF&SP=5:&-I&+Ba)&-B Convert to "
       "km:&SP=25:78 hm  +  26 m  +  32 dm  +  93 cm.&LF",
       "&SP=10:&-I&+Ba)&-B 7&.830 km&LF", "&SP=10:&-I&+Ba)&-B 7&.830_ 13 km&LF", 1},
      // 8.4 km is 9186.35 yd (1 yd = 0.9144 m): four figures.
      {"imperial units",
       "Carry out the following unit conversions:&LF&SP=10:&+Ba)&-B 8&.4 km = "
       "&+U            &-U yd&LF",
       "&SP=10:&-I&+Ba)&-B 8&.4 km = 9186&.4 yd&LF", "&SP=10:&-I&+Ba)&-B 8&.4 km = 9186 yd&LF", 1},
      // 17 °F is -8.333 °C: to the hundredth.
      {"temperature",
       "Carry out the following unit conversions:&LF&SP=10:&+Ba)&-B 17 °F = &+U   "
       "         &-U °C&LF",
       "&SP=10:&-I&+Ba)&-B 17 °F = -8&.3 °C&LF", "&SP=10:&-I&+Ba)&-B 17 °F = -8&.33 °C&LF", 1},
  };
}

TEST(ClavesDeCiencias, AKeyThatDoesNotFollowFromThePrintedDataIsAFault) {
  for (const Caso& c : Casos()) {
    EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << c.que;
    EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << c.que;
    EXPECT_EQ(generator_test::RespuestasComprobadas(c.enunciado, c.bien), c.respuestas) << c.que;
  }
}

// Under a decimal comma the C library reads "2.47" as 2: the check reads
// the markup's "&." and finds the same faults and the same answers.
TEST(ClavesDeCiencias, TheCheckReadsTheMarkupsDecimalSignUnderADecimalComma) {
  const testing_support::ScopedLocale coma("de_DE.UTF-8");
  if (!coma.ok()) GTEST_SKIP() << "locale missing: de_DE.UTF-8";
  EXPECT_DOUBLE_EQ(generator_test::ValorLeido("2&.47"), 2.47);
  EXPECT_DOUBLE_EQ(generator_test::ValorLeido("1&.602&E-19"), 1.602e-19);
  EXPECT_DOUBLE_EQ(generator_test::LeerNumero("-8&.33"), -8.33);
  EXPECT_DOUBLE_EQ(generator_test::LeerNumero("+49&.08"), 49.08);
  for (const Caso& c : Casos()) {
    EXPECT_NE(generator_test::FallosDeClave(c.enunciado, c.mal), "") << c.que;
    EXPECT_EQ(generator_test::FallosDeClave(c.enunciado, c.bien), "") << c.que;
    EXPECT_EQ(generator_test::RespuestasComprobadas(c.enunciado, c.bien), c.respuestas) << c.que;
  }
}

}  // namespace
