// The worked examples of the shared generators: fixed problems by their
// code, and the textbook values that come up among the draws.
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "generators/common/calorimetry.h"
#include "generators/common/common_generators.h"
#include "tests/generators/common/common_test_support.h"

namespace {

using namespace comun_test;

struct Caso {
  const char* nombre;
  int tipo;
  int variante;
  std::vector<std::string> enEnunciado;
  std::vector<std::string> enSolucion;
};

// Problems that the code alone fixes, whatever the seed.
const Caso kCasos[] = {
    // The mass defect sets Z hydrogen atoms beside the N neutrons against the
    // atomic mass; the energy of one u, 931.5 MeV, gives the binding energy
    // to four figures (handbook: 4He 28.296 MeV, deuteron 2.2246 MeV).
    {"helium-4",
     kEnergiaEnlace,
     39,
     {"#SPB(R4#T)(2#SPB)He", "2 protons and 2 neutrons", "4&.00260325& u",
      "m&-I(^1H) = 1&.007_ 825_ 032 u", "1 u = 931&.5 MeV"},
     {"&+Ba)&-B& 0&.03037665 u", "&+Bb)&-B& 28&.30 MeV", "&+Bc)&-B& 7&.074 MeV/nucleon"}},
    // Six figures of the mass defect: the mass shows eight decimals.
    {"deuterium",
     kEnergiaEnlace,
     0,
     {"deuterium", "1 proton and 1 neutron"},
     {"&+Ba)&-B& 2&.38817&E-3 u", "2&.225 MeV", "1&.112 MeV/"}},
    {"chromium-53",
     kEnergiaEnlace,
     21,
     {"#SPB(R53#T)(24#SPB)Cr", "52&.9406538& u"},
     {"&+Ba)&-B& 0&.4984295 u", "&+Bb)&-B& 464&.3 MeV", "&+Bc)&-B& 8&.760 MeV/"}},
    {"lithium-6", kEnergiaEnlace, 22, {"#SPB(R6#T)(3#SPB)Li"}, {"&+Bc)&-B& 5&.332 MeV/"}},
    {"iron-54", kEnergiaEnlace, 77, {"#SPB(R54#T)(26#SPB)Fe"}, {"&+Bc)&-B& 8&.736 MeV/"}},
    {"sodium-23", kEnergiaEnlace, 3, {"sodium", "#SPB(R23#T)(11#SPB)Na"}, {}},
    {"carbon-12, mass exactly 12", kEnergiaEnlace, 9 * 73 % 90, {"is 12& u"}, {}},
    // Row 15 holds nitrogen-16 (7.13 s), a sample of it in picograms; the
    // data and answers take four figures.
    {"nitrogen-16 decays in 7.13 s",
     kDesintegracion,
     15,
     {"7&.130& s", "& pg"},
     {"&+Ba)&-B& 0&.09722& s^–^1", " pg&LF"}},
    // Row 16 holds radon-220 (55.6 s); variant 5 gives its mean life.
    {"radon-220 by its mean life",
     kDesintegracion,
     70,
     {"80&.21& s", "& pg"},
     {"&+Ba)&-B& 55&.60& s"}},
    // Half-lives from the nuclide table (NUBASE2020: uranium-235 704 million years).
    // The decay constant in the reciprocal of the unit's symbol.
    {"uranium-235, variant 0", kDesintegracion, 0, {"7&.040&E8& y", "& g"}, {"& y^–^1"}},
    // hc / 2.36 eV = 525 nm.
    {"sodium on the photocell", kFotoelectrico, 7, {"sodium", "525& nm"}, {"& eV"}},
    {"aluminium, variant 0", kFotoelectrico, 0, {"aluminium", "4&.08& eV"}, {"& nm&,   "}},
};

TEST_F(ComunTest, FixedProblemsGiveTheirWorkedValues) {
  for (const Caso& c : kCasos) {
    for (uint64_t semilla : {1u, 77u}) {
      const Problema p = Generar(c.tipo, c.variante, 0, semilla);
      EXPECT_TRUE(p.textosOK) << c.nombre;
      for (const std::string& t : c.enEnunciado)
        EXPECT_NE(p.enunciado.find(t), std::string::npos) << c.nombre << ": " << t << "\n"
                                                          << p.enunciado;
      for (const std::string& t : c.enSolucion)
        EXPECT_NE(p.solucion.find(t), std::string::npos) << c.nombre << ": " << t << "\n"
                                                         << p.solucion;
    }
  }
}

TEST_F(ComunTest, NuclidesTakeThePlainElementName) {
  // Carbon's chemistry name carries a remark for the equilibrium problems.
  const Problema c12 = Generar(kEnergiaEnlace, 9 * 73 % 90, 0, 1);
  EXPECT_NE(c12.enunciado.find("of carbon"), std::string::npos) << c12.enunciado;
  bool nombrado = false;
  for (uint64_t semilla = 1; semilla <= 20; ++semilla) {
    const Problema c14 = Generar(kDesintegracion, 11, 0, semilla);
    EXPECT_EQ(c14.enunciado.find("graphite"), std::string::npos) << c14.enunciado;
    nombrado = nombrado || c14.enunciado.find("carbon&hy14") != std::string::npos;
  }
  EXPECT_TRUE(nombrado);
  EXPECT_EQ(c12.enunciado.find("graphite"), std::string::npos) << c12.enunciado;
}

TEST_F(ComunTest, BindingEnergyDrawsNothingAndVisitsEveryNuclideOnce) {
  std::vector<std::string> vistos;
  for (int v = 0; v < 90; ++v) {
    const Problema a = Generar(kEnergiaEnlace, v, 0, 1);
    const Problema b = Generar(kEnergiaEnlace, v + 90, 0, 999);
    EXPECT_EQ(a.solucion, b.solucion) << v;
    for (const std::string& s : vistos) EXPECT_NE(s, a.solucion) << v;
    vistos.push_back(a.solucion);
  }
}

// The first problem among seeds 1.. whose statement holds `marca`.
Problema Buscar(int tipo, int variante, int apartados, const std::string& marca,
                const std::string& enSolucion = "") {
  for (uint64_t semilla = 1; semilla < 20000; ++semilla) {
    Problema p = Generar(tipo, variante, apartados, semilla);
    if (p.enunciado.find(marca) != std::string::npos &&
        (enSolucion.empty() || p.solucion.find(enSolucion) != std::string::npos))
      return p;
  }
  ADD_FAILURE() << "never drawn: " << marca;
  return {};
}

TEST_F(ComunTest, HydrogenLinesOfTheTextbook) {
  // The first Balmer line, n = 3 to n = 2: 1.890 eV (four figures, the zero
  // shown), 4.570E14 Hz, 656.1 nm (the Bohr model's value, 1 / (R 5/36)).
  const Problema balmer = Buscar(kEspectro, 1, 0, "the first line of the Balmer series");
  EXPECT_NE(balmer.enunciado.find("from level &+In&-I = 3 to level &+In&-I = 2"), std::string::npos)
      << balmer.enunciado;
  EXPECT_NE(balmer.solucion.find("&SP=10: 1&.890& eV&,   4&.570&E14& Hz&,   656&.1& nm.&LF"),
            std::string::npos)
      << balmer.solucion;
  // Level 2 to level 1 in the Bohr-levels branch: Lyman alpha, 121.5 nm.
  // Level 1's energy is printed, so item b asks level 2's: -3.40 eV.
  const Problema lyman = Buscar(kEspectro, 0, 0, "from level &+In&-I = 2 to level &+In&-I = 1");
  EXPECT_NE(lyman.enunciado.find("energy of the electron in level &+In&-I = 2,"), std::string::npos)
      << lyman.enunciado;
  EXPECT_NE(lyman.solucion.find("&+Ba)&-B& 13&.61& eV&,   &+Bb)&-B& -5&.450&E-19& J = -3&.402& "
                                "eV&,   &+Bc)&-B& 121&.5& nm.&LF"),
            std::string::npos)
      << lyman.solucion;
}

TEST_F(ComunTest, FillInListsGiveTheTextbookPairs) {
  struct Par {
    int tipo;
    const char* enunciado;  // the item as the statement shows it, blank and all
    const char* respuesta;
  };
  const char* const hueco = " = &+U            &-U ";
  const Par pares[] = {
      {kLongitudAnglosajona, "5 km", "5 km = 3&.107 mi"},
      {kMasaAnglosajona, "1 kg", "1 kg = 2&.205 lb"},
      {kMasaAnglosajona, "100 g", "100 g = 3&.527 oz"},
      // Four significant figures, as the datum carries.
      {kMasaAnglosajona, "1 lb", "1 lb = 453&.6 g"},
      {kMasaAnglosajona, "1 lb", "1 lb = 0&.4536 kg"},
      {kMasaAnglosajona, "100 g", "100 g = 0&.2205 lb"},
      {kTemperaturaSeis, "0 K", "0 K = -459&.67 °F"},
      {kTemperaturaSeis, "0 K", "0 K = -273&.15 °C"},
      {kTemperaturaSeis, "212 °F", "212 °F = 373&.15 K"},
      {kTemperaturaSeis, "100 °C", "100 °C = 373&.15 K"},
      {kTemperaturaDos, "0 °C", "0 °C = 32 °F"},
      {kTemperaturaDos, "212 °F", "212 °F = 100 °C"},
      {kTemperaturaDos, "37 °C", "37 °C = 98&.6 °F"},
      {kTemperaturaDos, "33 °F", "33 °F = 0&.56 °C"},
      {kTemperaturaDos, "32 °F", "32 °F = 0 °C"},
      {kTemperaturaDos, "-40 °C", "-40 °C = -40 °F"},
  };
  for (const Par& par : pares) {
    const std::string respuesta = par.respuesta;
    const std::string destino = respuesta.substr(respuesta.rfind(' ') + 1);
    const std::string item = std::string(")&-B ") + par.enunciado + hueco + destino;
    const Problema p = Buscar(par.tipo, 0, 26, item);
    EXPECT_NE(p.solucion.find(std::string(")&-B ") + respuesta), std::string::npos)
        << respuesta << "\n"
        << p.solucion;
  }
}

TEST_F(ComunTest, CalorimetryKindsFollowTheSeed) {
  // NumVariante picks the kind: 0 warms a metal, 3 drops a piece into water,
  // 7 boils water and asks the final temperature, 8 warms a metal again.
  const struct {
    int variante;
    const char* marca;
  } casos[] = {
      {0, "is heated from"}, {3, "dropped into"}, {7, "sample of water"}, {8, "is heated from"}};
  for (const auto& c : casos) {
    const Problema p = Generar(kCalorimetria, c.variante, 0, 5);
    EXPECT_NE(p.enunciado.find(c.marca), std::string::npos) << c.variante << "\n" << p.enunciado;
  }
}

TEST_F(ComunTest, HeatTextsSwitchToKilojoulesAt1000J) {
  // 100 g of ice at -10 °C ending as water at 20 °C: 2050 + 33360 + 8360 J.
  EXPECT_DOUBLE_EQ(comun::CalorHieloAAgua(100, -10, 20), 2050 + 33360 + 8360);
  EXPECT_EQ(comun::TextoCalor(comun::CalorHieloAAgua(100, -10, 20)), "43&.77& kJ");
  // A heat given as a datum shows its four figures, zeros and all.
  EXPECT_EQ(comun::TextoCalor(1000), "1&.000& kJ");
  // 10 g of lead warmed from 40 to 90 °C.
  EXPECT_EQ(comun::TextoCalor(10.0 / 1000 * 127 * 50), "63&.50& J");
}

TEST_F(ComunTest, ListsKeepTheirItemCounts) {
  const struct {
    int tipo, apartados, items;
  } casos[] = {
      {kReacciones, 0, 2},        {kReacciones, 1, 2},      {kReacciones, 40, 26},
      {kReacciones, 7, 7},        {kCapacidad, 30, 8},      {kMasa, 0, 2},
      {kTemperaturaSeis, 30, 26}, {kMasaAnglosajona, 5, 5},
  };
  for (const auto& c : casos) {
    const Problema p = Generar(c.tipo, 3, c.apartados, 11);
    EXPECT_EQ(ContarApartados(p.enunciado), c.items) << c.tipo << " " << c.apartados;
    EXPECT_EQ(ContarApartados(p.solucion), c.items) << c.tipo << " " << c.apartados;
  }
  // A host that allows fewer items cuts the list to them.
  ParametrosGenerador& g = Generador();
  g = ParametrosGenerador{};
  g.NumApartados = 20;
  g.MaxApartados = "010";
  comun::ProblemaReaccionesNucleares();
  EXPECT_EQ(ContarApartados(g.Enunciado), 10);
}

TEST_F(ComunTest, AnOddListEndsWithAOneItemLine) {
  const Problema p = Generar(kReacciones, 0, 5, 3);
  const size_t ultimo = p.enunciado.rfind("&SP=");
  EXPECT_EQ(p.enunciado.compare(ultimo, 7, "&SP=3:&"), 0) << p.enunciado;
  EXPECT_EQ(p.enunciado.substr(p.enunciado.size() - 3), "&LF");
  // Four answers to a line in the mass list: item e opens the second line.
  const Problema m = Generar(kMasa, 0, 5, 3);
  EXPECT_NE(m.solucion.find("&LF&SP=10:&-I&+Be)"), std::string::npos) << m.solucion;
}

}  // namespace
