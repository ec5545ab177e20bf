// The organic nomenclature tables and their exercises: every drawn
// structure against its name, the slot expansions, the list frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/chemistry/for/organic_names.h"
#include "platform/random_stream.h"
#include "tests/generators/chemistry/cep/cep_test_support.h"
#include "tests/generators/chemistry/for/for_test_support.h"

namespace {

using organica::FilaNombre;

std::vector<std::pair<const char*, std::vector<FilaNombre>>> Tablas() {
  return {{"alkanes", organica::TablaAlcanos()},
          {"alkenes and alkynes", organica::TablaAlquenosAlquinos()},
          {"rings", organica::TablaCiclicosBencenicos()},
          {"oxygen groups", organica::TablaGruposOxigenados()},
          {"nitrogen groups", organica::TablaGruposNitrogenados()}};
}

std::string Texto(const fin_test::Composicion& c) {
  std::string s;
  for (const auto& [e, n] : c.atomos) s += e + std::to_string(n);
  return s;
}

TEST(TablasOrganicas, CountingAFormulaFromItsDrawing) {
  const std::pair<const char*, const char*> casos[] = {
      {"CH_3-#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(CH_3#R2)#UDB)-CH_3", "C5H12"},
      {"CH_3-(CH_2)_4-CH_3", "C6H14"},
      {"#BCV(#BCV)", "C6H6"},
      {"#BCH(#BCH)-CH_2-CH_2-#BCH(#BCH)", "C14H14"},
      {"#A4V(XDXX#R2(O#R2)#A4V)", "C4H6O1"},
      {"#A3V(XXS&EC=DSS#R3(CH_3#R3)#A3V)", "C4H6"},
      {"#BCH(XSXXXX#R2(#A4V(XXXS#A4V)#R2)#BCH)", "C10H12"},
      {"HC&#C-CH&=CCl_2", "C4Cl2H2"},
  };
  for (const auto& [estructura, formula] : casos) {
    const auto c = for_test::FormulaDibujada(estructura);
    ASSERT_TRUE(c) << estructura;
    EXPECT_EQ(Texto(*c), formula) << estructura;
  }
  for (const char* mala : {"CH_3-#UDB(CSX#UDB)H", "#A4V(XXX#A4V)", "CH_3-Xy", "#BCV(SXXXXX#BCV"})
    EXPECT_FALSE(for_test::FormulaDibujada(mala)) << mala;
}

TEST(TablasOrganicas, StructureRulesCatchWhatDoesNotKeep) {
  const std::pair<const char*, bool> casos[] = {
      {"#A3V(&EC=STS:#A3V)", false},       // cyclopropyne
      {"#A6V(&EC=STSSSS:#A6V)", false},    // cyclohexyne
      {"#A8V(&EC=STSSSSSS:#A8V)", true},   // cyclooctyne
      {"#A8V(&EC=SDDSSSSS:#A8V)", false},  // cycloocta-1,2-diene
      {"#A9V(&EC=SDDSSSSSS:#A9V)", true},  // cyclonona-1,2-diene
      {"CH_2&=C&=CH-OH", false},           // propa-1,2-dien-1-ol
      {"#UDB(CXX#R2(sp^2#R2)#UDB)H_2&=#UDB(CXX#R2(sp#R2)#UDB)&=#UDB(CXX#R2(sp^2#R2)#UDB)H-OH",
       false},                                                        // the same, labelled
      {"CH_2&=CH-CH_2-OH", true},                                     // prop-2-en-1-ol
      {"CH_2&=CH-O-CH_3", true},                                      // methoxyethene
      {"#BCV(SXXXXX#R1(OH#R1)#BCV)", true},                           // phenol
      {"CHCl&=CH-NH_2", false},                                       // a primary enamine
      {"CHF&=C(NH_2)_2", false},                                      // a ketene aminal
      {"HC&#C-OH", false},                                            // ethynol
      {"HOOC-CH&=CH-COOH", true},                                     // butenedioic acid
      {"CH_3-CH&=CH-CHOH-CH_3", true},                                // pent-3-en-2-ol
      {"CH_3-CHBr-NH_2", false},                                      // 1-bromoethanamine
      {"H_2N-CHOH-COOH", false},  // 2-amino-2-hydroxyethanoic acid, a hemiaminal
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(OH#R2)#UDB)*-CH_2-CH_3", true},     // butan-2-ol
      {"CH_3-CHBr-CH_2-CH_3", true},                                  // 2-bromobutane
      {"CH_3-#UDB(CDX#R1(_ S#R1)#UDB)-CH_3", false},                  // thioacetone
      {"HC&#C-#UDB(CDX#R1(_ S#R1)#UDB)-H", false},                    // prop-2-ynethial
      {"CH_3-#UDB(CDX#R1(_ S#R1)#UDB)-NH_2", true},                   // thioacetamide
      {"CH_3-#UDB(CDX#R1(_ S#R1)#UDB)-SH", true},                     // ethanedithioic acid
      {"CH_3-CH_2-CH_2-NO_2", true},                                  // 1-nitropropane
      {"CH_3-#UDB(CSX#R1(#LP(H_2C&=#LP)C-OH#R1)#UDB)H-CH_3", false},  // an enol in a branch
  };
  for (const auto& [estructura, buena] : casos)
    EXPECT_EQ(for_test::ReglaIncumplida(estructura).empty(), buena)
        << estructura << ": " << for_test::ReglaIncumplida(estructura);
  EXPECT_EQ(for_test::ReglaIncumplida("CH_3-Xy"), "unreadable");
}

// A group beside a ring stands on the side the engine's ring geometry
// gives its corner (benzene drawn "V": corner 1 up, 2 and 3 right, 4
// down, 5 and 6 left; a four-ring "V": corner 3 down) and must meet its
// bond with its bonded atom; so must a chain atom's branch, and a ring
// bonded into a chain meets the bond with a corner.
TEST(TablasOrganicas, GroupsMeetTheirBondsWithTheBondedAtom) {
  const std::pair<const char*, bool> casos[] = {
      {"#BCV(SXXXXX#R1(CH_2-CH_3#R1)#BCV)", true},  // above: from the bonded carbon
      {"#BCV(SXXXXX#R1(CH_3-CH_2#R1)#BCV)", false},
      {"#BCV(SXSXSX#R1(CH_3#R1)#R3(CH_2-CH_3#R3)#R5(CH_3-CH_2-CH_2#R5)#BCV)", true},
      {"#BCV(SXSXSX#R1(CH_3#R1)#R3(CH_2-CH_3#R3)#R5(CH_2-CH_2-CH_3#R5)#BCV)", false},  // left
      {"#BCV(SXSXXX#R1(CH_3#R1)#R3(CH_3CH_2#R3)#BCV)", false},                         // right
      {"#A4V(XXSX&EC=DSSS#R3(CH_3CH_2#R3)#A4V)", false},                               // below
      {"#A4V(XXSX&EC=DSSS#R3(CH_2CH_3#R3)#A4V)", true},
      {"#BCH(XSXXXS#R2(#A4V(XXXS#A4V)#R2)#R6(CH_3CH_2CH_2#R6)#BCH)", false},  // corner 6 up
      {"#BCH(XSXXSX#R2(#A4V(XXXS#A4V)#R2)#R5(CH_3CH_2CH_2#R5)#BCH)", true},   // corner 5 left
      {"#BCV(SXXXXS#R1(OH#R1)#R6(HOOC#R6)#BCV)", true},
      {"#BCV(SXXXXS#R1(OH#R1)#R6(COOH#R6)#BCV)", false},
      {"#BCV(SXXSXX#R1(OH#R1)#R4(NO_2#R4)#BCV)", true},
      {"#BCV(SXXSXX#R1(OH#R1)#R4(O_2N#R4)#BCV)", false},
      {"#BCV(SXXXXS#R1(CH_3#R1)#R6(HO#R6)#BCV)", true},
      {"#BCV(SXXXXS#R1(CH_3#R1)#R6(CHO#R6)#BCV)", false},
      {"CH_3-#UDB(CSX#R1(CH_3-CH_2#R1)#UDB)H-CH_3", false},
      {"CH_3-#UDB(CSX#R1(#LP(CH_3-#LP)CH_2#R1)#UDB)H-CH_3", true},
      {"CH_3-#UDB(CSX#R1(#LP(H_3#LP)C#R1)#UDB)H-CH_3", true},
      {"CH_3-#UDB(CDX#R1(CH-CH_3#R1)#UDB)-CH_3", true},
      {"CH_3-#UDB(CDX#R1(CH_3-CH#R1)#UDB)-CH_3", false},
      {"CH_3-O-#A6V(XXXXXX#A6V)", false},  // the bond meets an edge
      {"CH_3-O-#A6I(XXXXXX#A6I)", true},
      {"#BCV(SSXXXX#R1(OH#R1)#R2(#A4L(XXXX#A4L)#R2)#BCV)", false},
      {"#BCV(SSXXXX#R1(OH#R1)#R2(#A4V(XXXS#A4V)#R2)#BCV)", true},
      // Left of a ring a methyl is "H_3C", its bond meeting the C.
      {"#BCV(SXSXSX#R1(CH_3#R1)#R3(CH_3#R3)#R5(CH_3#R5)#BCV)", false},
      {"#BCV(SXSXSX#R1(CH_3#R1)#R3(CH_3#R3)#R5(H_3C#R5)#BCV)", true},
      {"#BCV(SXXXXS#R1(CH_3#R1)#R6(OH#R6)#BCV)", false},
      // A chain starts as condensed formulas do.
      {"OH-CH_2-CH&=CH-CH_2-I", false},
      {"HO-CH_2-CH&=CH-CH_2-I", true},
      {"NH_2-CH_2-C&#N", false},
      {"H_2N-CH_2-C&#N", true},
      {"CHO-CH_2-COOH", false},
      {"OHC-CH_2-COOH", true},
      {"CH_2OH-CHOH-CH_2OH", true},
      {"H-#UDB(CDX#R1(O#R1)#UDB)-H", true},
      // A chain atom with branches meets its neighbours through bonds.
      {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)HCH_3", false},
      {"CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", true},
      {"CH_3#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3", false},
      {"H#UDB(CXX#R2(sp#R2)#UDB)&##UDB(CXX#R2(sp#R2)#UDB)-#UDB(CXX#R2(sp^3#R2)#UDB)H_2-Cl", true},
  };
  for (const auto& [estructura, buena] : casos)
    EXPECT_EQ(for_test::GrupoAlReves(estructura).empty(), buena)
        << estructura << ": " << for_test::GrupoAlReves(estructura);
  for (const auto& [familia, tabla] : Tablas())
    for (const FilaNombre& f : tabla)
      EXPECT_EQ(for_test::GrupoAlReves(f.estructura), "") << familia << ": " << f.nombre;
}

// The final "e" of "ane", "ene" and "yne" goes before a vowel and stays
// before a consonant, whatever locants stand between (IUPAC 2013, P-16.7.1).
TEST(TablasOrganicas, EndingsElideTheirEBeforeAVowelOnly) {
  const std::pair<const char*, bool> casos[] = {
      {"5,5-dimethylhept-6-ene-1,3-diyne", true},
      {"5,5-dimethylhept-6-en-1,3-diyne", false},
      {"but-1-en-3-yne", true},
      {"but-1-ene-3-yne", false},
      {"hexa-1,3-dien-5-yne", true},
      {"pent-3-en-2-ol", true},
      {"propane-1,2-diol", true},
      {"propan-1,2-diol", false},
      {"butane-2,3-dione", true},
      {"pentan-2-one", true},
      {"pentane-2-one", false},
      {"pent-4-enenitrile", true},
      {"ethene", true},
      {"benzene-1,3-diol", true},
  };
  for (const auto& [nombre, bueno] : casos)
    EXPECT_EQ(for_test::ElisionIncumplida(nombre).empty(), bueno)
        << nombre << ": " << for_test::ElisionIncumplida(nombre);
}

// Every row of every table is a compound that keeps, and the structures
// the module once drew that do not (no cycloalkyne below cyclooctyne) are
// gone.
TEST(TablasOrganicas, EveryRowIsACompoundThatKeeps) {
  for (const auto& [familia, tabla] : Tablas())
    for (const FilaNombre& f : tabla) {
      EXPECT_EQ(for_test::ReglaIncumplida(f.estructura), "") << familia << ": " << f.nombre;
      for (const char* nombre : {"cyclopropyne", "cyclobutyne", "cyclopentyne", "cyclohexyne"})
        EXPECT_NE(f.nombre, nombre) << familia;
    }
  const auto ciclos = organica::TablaCiclicosBencenicos();
  const char* nuevos[] = {"cyclooctyne", "cyclononyne", "cyclohexa-1,3-diene",
                          "cyclohexa-1,4-diene"};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ciclos[10 + i].nombre, nuevos[i]) << "row " << 11 + i;
}

// Every structure drawn against the formula of its name as an independent
// name-to-structure parser reads it.
TEST(TablasOrganicas, EveryDrawnStructureHasTheFormulaOfItsName) {
  std::vector<std::string> nombres;
  for (const auto& [familia, tabla] : Tablas())
    for (const FilaNombre& f : tabla) {
      ASSERT_TRUE(for_test::FormulaDibujada(f.estructura)) << familia << ": " << f.estructura;
      nombres.push_back(for_test::NombreParaParser(f.nombre));
    }
  if (fin_test::ParserNombres().empty()) GTEST_SKIP() << "java or opsin.jar is not installed";
  const auto leidos = fin_test::LeerNombres(nombres);
  for (const auto& [familia, tabla] : Tablas())
    for (const FilaNombre& f : tabla) {
      const std::string nombre = for_test::NombreParaParser(f.nombre);
      const auto it = leidos.find(nombre);
      ASSERT_TRUE(it != leidos.end() && it->second)
          << familia << ": the parser cannot read " << nombre;
      EXPECT_EQ(Texto(*for_test::FormulaDibujada(f.estructura)), Texto(*it->second))
          << familia << ": " << nombre << " drawn as " << f.estructura;
    }
}

TEST(TablasOrganicas, SlotRowsExpandInPlaceAndAtTheEnd) {
  const auto alquenos = organica::TablaAlquenosAlquinos();
  const auto ciclos = organica::TablaCiclicosBencenicos();
  ASSERT_EQ(organica::TablaAlcanos().size(), 55u);
  ASSERT_EQ(alquenos.size(), 61u);
  ASSERT_EQ(ciclos.size(), 64u);
  const std::map<int, const char*> nombresCiclos = {{15, "methylcyclopropane"},
                                                    {19, "3-methylcyclopropene"},
                                                    {43, "1-cyclobutyl-4-methylbenzene"},
                                                    {44, "1-cyclobutyl-3-methylbenzene"},
                                                    {45, "3-ethylcyclopropene"},
                                                    {46, "3-propylcyclopropene"},
                                                    {56, "1-cyclobutyl-3-propylbenzene"},
                                                    {57, "ethylcyclopropane"},
                                                    {64, "propylcyclohexane"}};
  for (const auto& [fila, nombre] : nombresCiclos)
    EXPECT_EQ(ciclos[static_cast<size_t>(fila - 1)].nombre, nombre) << fila;
  // Halogens: fluorine and iodine branch texts keep their leading blank,
  // inline symbols stand without one.
  EXPECT_EQ(alquenos[45].nombre, "3-fluorobut-1-ene");
  EXPECT_NE(alquenos[45].estructura.find("#R1( F#R1)"), std::string::npos);
  EXPECT_NE(alquenos[46].estructura.find("#R1(Cl#R1)"), std::string::npos);
  const char* finales[] = {"CF_2", "CCl_2", "CBr_2", "CI_2"};
  for (int i = 0; i < 4; ++i) {
    const std::string& e = alquenos[static_cast<size_t>(57 + i)].estructura;
    EXPECT_EQ(e.substr(e.size() - std::string(finales[i]).size()), finales[i]);
  }
  EXPECT_EQ(alquenos[60].nombre, "1,1-diiodobut-1-en-3-yne");
}

TEST(TablasOrganicas, FamiliesKeepTheirRangesAfterExpansion) {
  const auto oxigenados = organica::TablaGruposOxigenados();
  const auto nitrogenados = organica::TablaGruposNitrogenados();
  ASSERT_EQ(oxigenados.size(), 115u);
  ASSERT_EQ(nitrogenados.size(), 88u);
  EXPECT_EQ(organica::FinalesOxigenados().back(), 115);
  EXPECT_EQ(organica::FinalesNitrogenados().back(), 88);
  // The first and last row of each family, by name.
  const std::map<int, const char*> oxigeno = {{10, "benzoic acid"},
                                              {11, "methanal"},
                                              {18, "pentanal"},
                                              {19, "propanone / acetone"},
                                              {27, "cyclohexanone"},
                                              {28, "methanol / methyl alcohol"},
                                              {37, "propane-1,2,3-triol / glycerol"},
                                              {38, "methyl methanoate"},
                                              {39, "methyl benzoate"},
                                              {40, "cyclopropyl methanoate"},
                                              {47, "propyl benzoate"},
                                              {51, "methyl pentanoate"},
                                              {67, "cyclohexyl pentanoate"},
                                              {75, "propyl pentanoate"},
                                              {76, "phenol"},
                                              {83, "3-methylphenol"},
                                              {84, "4-methylphenol"},
                                              {87, "3-propylphenol"},
                                              {88, "dimethyl ether / methoxymethane"},
                                              {94, "cyclobutyl methyl ether"},
                                              {105, "cyclohexyl propyl ether"},
                                              {106, "3-oxopropanoic acid"},
                                              {115, "2,3-dioxobutanal"}};
  for (const auto& [fila, nombre] : oxigeno)
    EXPECT_EQ(oxigenados[static_cast<size_t>(fila - 1)].nombre, nombre) << fila;
  const std::map<int, const char*> nitrogeno = {{1, "methylamine"},
                                                {11, "&+IN&-I-methylcyclobutanamine"},
                                                {30, "ethylamine"},
                                                {35, "&+IN&-I-propylcyclohexanamine"},
                                                {36, "methanamide"},
                                                {51, "pentanamide"},
                                                {52, "hydrogen cyanide"},
                                                {64, "pentanenitrile"},
                                                {65, "nitromethane"},
                                                {67, "1-nitropropane"},
                                                {75, "2,4,6-trinitrotoluene / TNT"},
                                                {76, "3-oxopropanamide"},
                                                {88, "4-aminobutan-2-one"}};
  for (const auto& [fila, nombre] : nitrogeno)
    EXPECT_EQ(nitrogenados[static_cast<size_t>(fila - 1)].nombre, nombre) << fila;
}

class ListasOrganicas : public cep_test::CepTest {
 protected:
  void Generar(int tipo, int apartados, uint64_t semilla = 7) {
    char codigo[17];
    std::snprintf(codigo, sizeof codigo, "%03d0000000%02d0000", tipo, apartados);
    SharedRandom().UseFixedSeed(semilla);
    e_ = s_ = "old";
    EXPECT_EQ(GenerarProblemaRespaldo(ModuloRespaldoFOR(), codigo, e_, s_), "");
  }
  // The texts of the lettered items, in order.
  static std::vector<std::string> Items(const std::string& t) {
    std::vector<std::string> r;
    static const std::regex item(R"re(&SP=\d+:&\+B([a-z])\)&-B  (.*?)(?=&SP=|&LF))re");
    char letra = 'a';
    for (std::sregex_iterator it(t.begin(), t.end(), item), fin; it != fin; ++it, ++letra) {
      EXPECT_EQ((*it)[1].str()[0], letra);
      r.push_back((*it)[2]);
    }
    return r;
  }
  std::string e_, s_;
};

TEST_F(ListasOrganicas, ThreeItemsKeepTheTwoColumnLayout) {
  Generar(2, 3);
  const std::regex enunciado(
      R"re(&-I&-BName the following compounds:&LF&SP=5:&\+Ba\)&-B  .+&SP=50:&\+Bb\)&-B  .+&LF&SP=5:&\+Bc\)&-B  .+&LF&LF)re");
  const std::regex solucion(
      R"re(&SP=10:&\+Ba\)&-B  .+&SP=50:&\+Bb\)&-B  .+&LF&SP=10:&\+Bc\)&-B  .+&LF)re");
  EXPECT_TRUE(std::regex_match(e_, enunciado)) << e_;
  EXPECT_TRUE(std::regex_match(s_, solucion)) << s_;
  Generar(1, 1);
  EXPECT_EQ(e_.rfind("&-I&-BDraw structures for these compounds:&LF&SP=5:&+Ba)&-B  ", 0), 0u);
  EXPECT_EQ(e_.substr(e_.size() - 6), "&LF&LF");
  EXPECT_EQ(Items(e_).size(), 1u);
}

TEST_F(ListasOrganicas, ItemCountsAreClampedAndZeroMeansTheDefault) {
  // Types 1-4 make at most 20 items, 9-10 at most 16; a count of 00 (which
  // would never complete) makes the wizard's default list of six.
  for (int tipo = 1; tipo <= 10; ++tipo) {
    const size_t maximo = tipo >= 9 ? 16 : 20;
    const std::pair<int, size_t> casos[] = {{0, 6}, {1, 1}, {7, 7}, {26, maximo}};
    for (const auto& [pedidos, esperados] : casos) {
      Generar(tipo, pedidos);
      EXPECT_EQ(Items(e_).size(), esperados) << tipo << " " << pedidos;
      EXPECT_EQ(Items(s_).size(), esperados) << tipo << " " << pedidos;
    }
  }
}

TEST_F(ListasOrganicas, NamesAreShownWholeInLowerCaseAndOnce) {
  // Over many draws every shown name comes from the table whole, in lower
  // case as names stand in running text (one style on a sheet: no
  // "Propane" beside "2-methylpropane"), and statement and solution pair
  // each structure with its own name. Its hyphens are written "&hy" (a
  // bare "-" prints as a minus sign). A compound the table draws two ways
  // comes once in a list.
  std::map<std::string, std::set<std::string>> nombresDe;
  for (const auto& [familia, tabla] : Tablas())
    for (const FilaNombre& f : tabla) nombresDe[f.estructura].insert(f.nombre);
  for (int tipo = 1; tipo <= 10; ++tipo) {
    for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
      Generar(tipo, 20, semilla);
      const auto a = Items(e_), b = Items(s_);
      ASSERT_EQ(a.size(), b.size());
      std::set<std::string> estructuras, nombres;
      for (size_t i = 0; i < a.size(); ++i) {
        const std::string& estructura = tipo % 2 ? b[i] : a[i];
        std::string nombre = tipo % 2 ? a[i] : b[i];
        ASSERT_TRUE(nombresDe.count(estructura)) << estructura;
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(nombre[0])) || nombre[0] == '&' ||
                    std::isdigit(static_cast<unsigned char>(nombre[0])))
            << nombre;
        EXPECT_TRUE(nombres.insert(nombre).second) << nombre << " twice in type " << tipo;
        for (size_t p = 0; (p = nombre.find('-', p)) != std::string::npos; ++p)
          EXPECT_TRUE(p > 0 && nombre[p - 1] == '&') << "a bare hyphen in " << nombre;
        for (size_t p; (p = nombre.find("&hy")) != std::string::npos;) nombre.replace(p, 3, "-");
        bool conocido = false;
        for (const std::string& n : nombresDe[estructura]) conocido |= n == nombre;
        EXPECT_TRUE(conocido) << nombre << " for " << estructura;
        estructuras.insert(estructura);
      }
      EXPECT_EQ(estructuras.size(), a.size()) << "a row drawn twice in type " << tipo;
    }
  }
}

TEST_F(ListasOrganicas, PositionsTakeTheirFamiliesMostOfTheTime) {
  // Two oxygen items: an acid first and an ester second, each 70 % of the
  // time plus the share the whole-table draw gives its family. Three
  // nitrogen items: an amine, an amide and a nitro compound.
  std::map<std::string, int> filaDe;
  const auto oxigenados = organica::TablaGruposOxigenados();
  const auto nitrogenados = organica::TablaGruposNitrogenados();
  for (size_t i = 0; i < oxigenados.size(); ++i) filaDe[oxigenados[i].estructura] = int(i) + 1;
  for (size_t i = 0; i < nitrogenados.size(); ++i) filaDe[nitrogenados[i].estructura] = int(i) + 1;
  struct Caso {
    int tipo, apartados;
    std::vector<std::pair<int, int>> rangos;
  } casos[] = {{6, 2, {{1, 10}, {38, 75}}}, {8, 3, {{1, 35}, {36, 51}, {65, 75}}}};
  for (const Caso& c : casos) {
    std::vector<int> aciertos(c.rangos.size());
    const int veces = 600;
    for (int semilla = 1; semilla <= veces; ++semilla) {
      Generar(c.tipo, c.apartados, static_cast<uint64_t>(semilla));
      const auto items = Items(e_);
      ASSERT_EQ(items.size(), c.rangos.size());
      for (size_t i = 0; i < items.size(); ++i) {
        const int fila = filaDe.at(items[i]);
        aciertos[i] += fila >= c.rangos[i].first && fila <= c.rangos[i].second;
      }
    }
    for (size_t i = 0; i < aciertos.size(); ++i) {
      EXPECT_GT(aciertos[i], veces * 7 / 10 - 30) << c.tipo << " item " << i;
      EXPECT_LT(aciertos[i], veces * 9 / 10) << c.tipo << " item " << i;
    }
  }
}

TEST_F(ListasOrganicas, TypesNotBuiltAnswerWithTheNoRoutineStatement) {
  Generar(11, 5);
  EXPECT_NE(e_.find("ATEM__QUIM__FOR"), std::string::npos) << e_;
  EXPECT_NE(e_.find("011>&LF"), std::string::npos) << e_;
  EXPECT_EQ(s_, "&LF");
}

}  // namespace

// A long name printed a size smaller is the same compound: a list read
// back from a file knows it by what it prints.
TEST(TablasOrganicas, ANamePrintedSmallerIsTheSameCompound) {
  using organica::CompuestoOrganico;
  EXPECT_EQ(CompuestoOrganico("&FS=11:4&hyethyl&hy2,3&hydimethylhexa&hy1,3&hydien&hy5&hyyne&FS=12:"),
            CompuestoOrganico("4-ethyl-2,3-dimethylhexa-1,3-dien-5-yne"));
  EXPECT_EQ(CompuestoOrganico("4&hyethyl&hy2,3&hydimethylhexa&hy1,3&hydien&hy5&hyyne&FS=12:"),
            CompuestoOrganico("4-ethyl-2,3-dimethylhexa-1,3-dien-5-yne"));
  EXPECT_NE(CompuestoOrganico("&FS=11:4&hyethyl&hy3,5&hydimethylhept&hy5&hyen&hy1&hyyne&FS=12:"),
            CompuestoOrganico("4-ethyl-2,3-dimethylhexa-1,3-dien-5-yne"));
}
