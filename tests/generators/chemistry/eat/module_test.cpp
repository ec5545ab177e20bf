// ANEU_QUIM_EAT on the shared dispatcher: its catalogue answer, the
// problem dispatch, the hosted types, the list sizes and the worked examples.
#include <string>

#include "core/generator_params.h"
#include "core/texts/common_texts.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/eat/composition_table.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/molecules.h"
#include "generators/chemistry/eat/periodic_properties.h"
#include "generators/common/common_module.h"
#include "generators/common/facts/ions.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/eat/eat_test_support.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/support/test_support.h"

namespace {

using generator_test::RegistroDeTema;
using generator_test::Relleno;

using eat_test::Codigo;
using eat_test::Cuenta;
using eat_test::Generar;
using eat_test::Problema;
using generator_test::GeneratorTest;

class ModuloEat : public GeneratorTest {};

TEST_F(ModuloEat, CatalogueHasTheTopicHeaderAndThirteenTypes) {
  Generador().MaxApartados = "7";  // left by another module
  std::string enunciado = "kept", solucion = "kept too";
  const std::string respuesta = GenerarProblema(ModuloEAT(), "", enunciado, solucion, true);
  EXPECT_EQ(enunciado, "kept");
  EXPECT_EQ(solucion, "kept too");
  ASSERT_EQ(respuesta.substr(0, 14), "ANEU_QUIM_EAT:");
  ASSERT_EQ(respuesta.size(), 14u + 14 * 400u);
  auto registro = [&](int n) { return respuesta.substr(14 + 400 * static_cast<size_t>(n), 400); };
  const std::string asignatura = Relleno("Chemistry", 65);
  const std::string tema = Relleno("Atomic and molecular structure", 80);
  EXPECT_EQ(registro(0), RegistroDeTema("850", tema));
  struct Tipo {
    const char* subtema;
    char clase;
    const char* maximo;
  };
  const Tipo tipos[13] = {{"040", '3', "000"}, {"120", '3', "000"}, {"140", '3', "000"},
                          {"060", '3', "000"}, {"110", '2', "008"}, {"160", '2', "027"},
                          {"020", '2', "010"}, {"080", '3', "000"}, {"280", '3', "000"},
                          {"340", '3', "000"}, {"150", '3', "000"}, {"015", '2', "010"},
                          {"100", '2', "027"}};
  for (int tipo = 1; tipo <= 13; ++tipo) {
    const std::string r = registro(tipo);
    const Tipo& t = tipos[tipo - 1];
    SCOPED_TRACE(r);
    EXPECT_EQ(r.substr(0, 6), std::string("850") + t.subtema);
    EXPECT_EQ(r.substr(6, 65), asignatura);
    EXPECT_EQ(r.substr(71, 80), tema);
    EXPECT_EQ(r.substr(151, 80), Relleno(GetL_QUI("S_EAT_" + std::to_string(tipo), 0), 80));
    EXPECT_NE(r[151], ' ');
    EXPECT_EQ(r[231], t.clase);
    EXPECT_EQ(std::stoi(r.substr(232, 3)), tipo);
    EXPECT_EQ(r.substr(235, 3), t.maximo);
    EXPECT_NE(r[238], ' ');  // a description
  }
}

TEST_F(ModuloEat, TypesOutsideTheTableGiveTheNoRoutineStatement) {
  Comunes().TxtError_in_module = "Error in module";
  Comunes().TxtError_no_routine = "No routine for type ";
  for (const char* tipo : {"000", "014"}) {
    std::string e, s;
    EXPECT_EQ(GenerarProblema(ModuloEAT(), std::string(tipo) + "0000001000000", e, s, false), "");
    EXPECT_EQ(
        e, std::string("<Error in module ANEU__QUIM__EAT:. No routine for type ") + tipo + ">&LF");
    EXPECT_EQ(s, "&LF");
  }
}

// A hosted type gives exactly what the shared generator gives for the same
// code and seed; the nuclear reactions list sees the limit 27 (so 26 items).
TEST_F(ModuloEat, HostedTypesAreTheSharedGeneratorsUnchanged) {
  const int pares[5][2] = {{2, 14}, {3, 16}, {6, 12}, {9, 15}, {10, 13}};
  for (const auto& par : pares) {
    for (int variante : {0, 7, 31}) {
      const Problema p = Generar(par[0], variante, 5, 30);
      SharedRandom().UseFixedSeed(5);
      std::string e, s;
      GenerarProblemaComun(Codigo(par[1], variante, 30), e, s, false);
      EXPECT_TRUE(p.textosOK) << par[0];
      EXPECT_FALSE(p.enunciado.empty());
      EXPECT_EQ(p.enunciado, e) << par[0];
      EXPECT_EQ(p.solucion, s) << par[0];
    }
  }
  EXPECT_EQ(Cuenta(Generar(6, 0, 1, 30).solucion, "&+B"), 26);
}

TEST_F(ModuloEat, ListsHaveTheirItemCounts) {
  struct Caso {
    int tipo, apartados, items;
    const char* marca;  // one per item in the solution
  };
  const Caso casos[] = {{5, 0, 2, "Q_GM_"},         {5, 1, 2, "Q_GM_"},
                        {5, 20, 8, "Q_GM_"},        {13, 1, 2, "Q_LW_"},
                        {13, 20, 20, "Q_LW_"},      {13, 30, 26, "Q_LW_"},
                        {7, 1, 2, "&SP=10:   "},    {7, 15, 10, "&SP=10:   "},
                        {12, 10, 10, "&SP=10:   "}, {6, 3, 3, ")&-B"}};
  for (uint64_t semilla : {1u, 2u, 3u}) {
    for (const Caso& c : casos) {
      const Problema p = Generar(c.tipo, 4, semilla, c.apartados);
      EXPECT_EQ(Cuenta(p.solucion, c.marca), c.items) << c.tipo << " " << c.apartados;
    }
  }
  // Five Lewis pictures: one full row of four, then the fifth alone.
  const Problema p = Generar(13, 0, 9, 5);
  EXPECT_EQ(Cuenta(p.solucion, "&LF&LF&LF&LF"), 2);
  EXPECT_EQ(p.solucion.find("&SP=10:&+Be)&-B &SP=13:#IMG('Q_LW_") != std::string::npos, true);
  const std::string fin = "DYmm=-22:#IMG)&LF&LF&LF&LF";
  EXPECT_EQ(p.solucion.substr(p.solucion.size() - fin.size()), fin);
  // An odd number of molecules ends the statement's last line after one item.
  EXPECT_NE(p.enunciado.find(").&LF&LF"), std::string::npos);
}

TEST_F(ModuloEat, ElectronConfigurationsOfWorkedExamples) {
  struct Caso {
    int z;
    const char* configuracion;
    int periodo, grupo;
  };
  const Caso casos[] = {
      {1, "1&+Is&-I^ ^1  ", 1, 1},
      {2, "1&+Is&-I^ ^2  ", 1, 18},
      {18, "1&+Is&-I^ ^2  2&+Is&-I^ ^2  2&+Ip&-I^ ^6  3&+Is&-I^ ^2  3&+Ip&-I^ ^6  ", 3, 18},
      {19, "[Ar]  4&+Is&-I^ ^1  ", 4, 1},
      {26, "[Ar]  3&+Id&-I^ ^6  4&+Is&-I^ ^2  ", 4, 8},
      {30, "[Ar]  3&+Id&-I^ ^1^0  4&+Is&-I^ ^2  ", 4, 12},
      {35, "[Ar]  3&+Id&-I^ ^1^0  4&+Is&-I^ ^2  4&+Ip&-I^ ^5  ", 4, 17},
      {71, "[Xe]  4&+If&-I^ ^1^4  5&+Id&-I^ ^1  6&+Is&-I^ ^2  ", 6, 3},
      // The real ground states where the filling order does not give them.
      {24, "[Ar]  3&+Id&-I^ ^5  4&+Is&-I^ ^1  ", 4, 6},
      {29, "[Ar]  3&+Id&-I^ ^1^0  4&+Is&-I^ ^1  ", 4, 11},
      {42, "[Kr]  4&+Id&-I^ ^5  5&+Is&-I^ ^1  ", 5, 6},
      {46, "[Kr]  4&+Id&-I^ ^1^0  ", 5, 10},
      {79, "[Xe]  4&+If&-I^ ^1^4  5&+Id&-I^ ^1^0  6&+Is&-I^ ^1  ", 6, 11},
  };
  for (const Caso& c : casos) {
    int periodo = 0, l = 0, e = 0;
    EXPECT_EQ(eat::ConfiguracionElectronica(c.z, periodo, l, e), c.configuracion) << c.z;
    EXPECT_EQ(periodo, c.periodo) << c.z;
    EXPECT_EQ(eat::GrupoElemento(c.z), c.grupo) << c.z;
  }
  int periodo = 0, l = 0, e = 0;
  eat::ConfiguracionElectronica(57, periodo, l, e);
  EXPECT_EQ(l, 3);  // lanthanum fills 4f first by the rule: never asked
}

TEST_F(ModuloEat, IsotopeWorkedExamples) {
  int directas = 0;
  for (uint64_t semilla = 1; semilla <= 20; ++semilla) {
    const Problema p = Generar(11, 0, semilla);
    EXPECT_NE(p.enunciado.find("Li&hy6 (6&.0151223"), std::string::npos);
    if (p.enunciado.find("7&.59& % Li&hy6 (6&.0151223& u) and 92&.41& % Li&hy7 (7&.016004& u)") !=
        std::string::npos) {
      ++directas;
      // 7.59 % and 92.41 %: the shares to three and four figures, their sum
      // to the thousandth (handbook: 6.94).
      EXPECT_EQ(p.solucion, "&SP=10: 6&.940 u.&LF");
    } else {
      // The abundances follow from the average mass as printed, with the
      // figures its five decimals leave the difference M - m2.
      EXPECT_NE(p.enunciado.find("6&.94004& u"), std::string::npos);
      EXPECT_EQ(p.solucion, "&SP=10: 7&.590& % Li&hy6 and 92&.410& % Li&hy7.&LF");
    }
  }
  EXPECT_GT(directas, 0);
  EXPECT_LT(directas, 20);
  // Elements of three or four isotopes: every abundance to the decimals of
  // the most precise one, the masses to nine figures, the average mass to
  // the decimals of the least precise share (lead's 52.35 % of 208 u,
  // 108.9 u, leaves it to the tenth; potassium's to 0.0001 u).
  const struct {
    int variante;
    const char* enunciado;
    const char* solucion;
  } casos[] = {
      {26, "1&.43& % Pb&hy204", "&SP=10: 207&.2 u.&LF"},
      {53, "24&.14& % Pb&hy206 (205&.974449& u)&,  22&.08& % Pb&hy207", "&SP=10: 207&.2 u.&LF"},
      {11, "0&.0117& % K&hy40", "&SP=10: 39&.0983 u.&LF"},
      {1, "(19&.9924402& u)", "&SP=10: 20&.18 u.&LF"},
      {3, "78&.99& % Mg&hy24 (23&.9850419& u)&,  10&.00& % Mg&hy25", "&SP=10: 24&.31 u.&LF"},
      {20, "7&.00& % Sr&hy87", "&SP=10: 87&.62 u.&LF"},
  };
  for (const auto& c : casos) {
    const Problema p = Generar(11, c.variante, 1);
    EXPECT_NE(p.enunciado.find(c.enunciado), std::string::npos) << p.enunciado;
    EXPECT_EQ(p.solucion, c.solucion);
  }
}

TEST_F(ModuloEat, CarbonIsNamedWithoutTheRemarkOfItsSolid) {
  const Problema p = Generar(11, 7, 1);
  EXPECT_NE(p.enunciado.find(" carbon "), std::string::npos) << p.enunciado;
  EXPECT_EQ(p.enunciado.find("graphite"), std::string::npos);
  EXPECT_NE(p.enunciado.find("C&hy12 (12"), std::string::npos);  // mass number of exactly 12 u
}

TEST_F(ModuloEat, TextsLoadCleanAndFitTheCatalogue) {
  testing_support::RecordMessages mensajes;
  LoadIdiomaMGE("QUI");
  EXPECT_TRUE(mensajes->shown.empty());
  for (int tipo = 1; tipo <= 13; ++tipo) {
    const std::string titulo = GetL_QUI("S_EAT_" + std::to_string(tipo), 0);
    const std::string descripcion = GetL_QUI("D_EAT_" + std::to_string(tipo), 0);
    EXPECT_FALSE(titulo.empty());
    EXPECT_LE(titulo.size(), 80u);
    EXPECT_FALSE(descripcion.empty());
    EXPECT_LE(descripcion.size(), 160u);
  }
}

// Species that do not exist, and questions that have no answer, can no
// longer come up: no such ion in the composition table, no such compound
// or ionic bonding for a network or molecular one in part c of the
// periodic properties, no electron-affinity question for elements that bind
// no electron, no selenium difluoride among the molecules.
TEST_F(ModuloEat, SpeciesThatDoNotExistCannotBeDrawn) {
  const struct {
    const char* simbolo;
    int carga;
  } iones[] = {{"N", 3},  {"N", 5},  {"P", 5},   {"S", 6},  {"Se", 6}, {"Te", 6},
               {"Br", 1}, {"Br", 3}, {"Br", 5},  {"Bi", 5}, {"Sb", 5}, {"Pb", 4},
               {"Sn", 4}, {"C", -4}, {"Si", -4}, {"K", -1}, {"Ni", 3}, {"B", 3},
               {"P", 3},  {"As", 3}, {"Hg", 1},  {"Pt", 4}, {"Cr", 6}, {"Mn", 6}};
  for (const auto& ion : iones) {
    EXPECT_FALSE(comun::quimica::IonMonoatomicoExiste(ion.simbolo, ion.carga)) << ion.simbolo;
    for (const eat::ElementoTabla& e : eat::ElementosComposicion()) {
      if (std::string(e.simbolo) != ion.simbolo) continue;
      for (int q : e.cargas) EXPECT_NE(q, ion.carga) << ion.simbolo;
    }
  }
  // Aluminium's nitride and phosphide are networks and its chloride
  // molecular; the salt-like carbides, nitrides and silicides of the group
  // 2 metals are ionic, as the textbooks class them.
  for (const char* f : {"AlN", "AlP"}) EXPECT_STREQ(eat::ClaveEnlace(f), "Enlace_covale_red") << f;
  EXPECT_STREQ(eat::ClaveEnlace("AlCl_3"), "Enlace_covale_molec");
  for (const char* f : {"Be_2C", "Be_3N_2", "Mg_2Si", "Ca_2Si", "MgCl_2"})
    EXPECT_STREQ(eat::ClaveEnlace(f), "Enlace_ionico") << f;
  for (const char* f : {"TeF_2", "TeI_2", "SeF_2", "SO", "Na_3N", "Li_4C"})
    EXPECT_EQ(eat::ClaveEnlace(f), nullptr) << f;
  const eat::ElementoPrincipal* be = eat::ElementoPrincipalDe("Be");
  const eat::ElementoPrincipal* mg = eat::ElementoPrincipalDe("Mg");
  const eat::ElementoPrincipal* n = eat::ElementoPrincipalDe("N");
  ASSERT_TRUE(be && mg && n);
  for (int t : {7, 8, 15, 16}) EXPECT_FALSE(eat::PreguntaAdmitida(t, *mg, *be, *n)) << t;
  EXPECT_TRUE(eat::PreguntaAdmitida(1, *mg, *be, *n));  // Mg < Be < N in ionisation energy
  for (const eat::Molecula& m : eat::Moleculas()) EXPECT_NE(m.formula, "SeF_2");
}

}  // namespace
