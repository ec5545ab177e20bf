// Sheets read by a reader of their printed text (tests/generators/support/
// printed_giveaways.h): no problem prints the mass number, neutrons or
// protons of a nuclide that another asks (a nuclear equation, an isotope's
// name or a table's row beside a table's row or an equation's blank), and
// no list prints a compound an isomer problem asks, on every road a sheet
// takes: creation, Regenerate problem and Insert on a sheet opened from
// its file, and a class run's files; and a problem read from a file counts
// with what it shows, as a reopened sheet draws around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "core/collection/collection_creation.h"
#include "core/collection/collection_format.h"
#include "core/collection/collection_state.h"
#include "core/collection/picture_folders.h"
#include "core/collection/sheet_repeats.h"
#include "core/modules/module_dispatch.h"
#include "core/modules/problem_code.h"
#include "core/program/class_collections.h"
#include "generators/common/common_helpers.h"
#include "platform/files.h"
#include "platform/random_stream.h"
#include "tests/generators/support/handbook_tables.h"
#include "tests/generators/support/printed_giveaways.h"
#include "tests/generators/wizard_sheet.h"
#include "tests/support/test_support.h"

namespace regalos {

using generator_test::Describir;
using generator_test::RegalosImpresos;

// qcdev with `argumentos`; its exit code.
int Qcdev(const std::string& argumentos, const testing_support::TempFolder& dir) {
  return testing_support::RunQcdev(argumentos, dir).code;
}

std::vector<TProblema> Leer(const std::filesystem::path& archivo) {
  const std::optional<std::string> bytes = files::ReadWholeFile(archivo);
  if (!bytes) return {};
  LecturaColeccion l = LeerBytesColeccion(*bytes);
  return l.Coleccion ? std::move(l.Coleccion->Problemas) : std::vector<TProblema>{};
}

// The sheets of the report, as qcdev makes them from the command line, and
// each opened again from its file with a problem of each kind that gave
// one away inserted and drawn anew: a table's row beside the equation that
// prints its nuclide, a table that prints what another asks, an isomer
// problem whose key a list prints.
TEST(PrintedGiveaways, TheSheetsOfTheReportAsQcdevMakesThem) {
  const struct {
    const char* semilla;
    const char* tipos;
    const char* insertados;  // problems inserted afterwards, in turn
  } casos[] = {
      {"475512",
       "ANEU_QUIM_EAT:5:2:8 ANEU_QUIM_EAT:6:2:8 ANEU_QUIM_EAT:7:2:8 ANEU_QUIM_EAT:12:2:8 "
       "ANEU_QUIM_EAT:13:2:8",
       "5 3"},
      {"839266",
       "ANEU_QUIM_EAT:7:1:8 ANEU_QUIM_EAT:12:1:8 ANEU_QUIM_EAT:9:3 ANEU_QUIM_EAT:10:3 "
       "ANEU_QUIM_EAT:2:2",
       "2 1"},
      {"9004",
       "ANEU_QUIM_FOR:1:2 ANEU_QUIM_FOR:2:2 ANEU_QUIM_FOR:3:2 ANEU_QUIM_FOR:4:2 ANEU_QUIM_FOR:5:2 "
       "ANEU_QUIM_FOR:6:2 ANEU_QUIM_FOR:7:2 ANEU_QUIM_FOR:8:2 ANEU_QUIM_FOR:9:2 ANEU_QUIM_FOR:10:2 "
       "ANEU_QUIM_FOR:11:3 ANEU_QUIM_FOR:12:3 ANEU_QUIM_FOR:13:3",
       "23 17"},
  };
  for (const auto& caso : casos) {
    testing_support::TempFolder dir;
    const std::string hoja = (dir.path() / "sheet.col").string();
    const std::string otra = (dir.path() / "inserted.col").string();
    ASSERT_EQ(
        Qcdev("collection \"" + hoja + "\" --seed " + caso.semilla + " --answers 1 " + caso.tipos,
              dir),
        0);
    const std::vector<TProblema> hecha = Leer(hoja);
    ASSERT_FALSE(hecha.empty()) << caso.semilla;
    EXPECT_EQ(Describir(RegalosImpresos(hecha)), "") << "seed " << caso.semilla;
    ASSERT_EQ(
        Qcdev("regenerate \"" + hoja + "\" \"" + otra + "\" --seed 1 --insert " + caso.insertados,
              dir),
        0);
    const std::vector<TProblema> insertada = Leer(otra);
    EXPECT_EQ(insertada.size(), hecha.size() + 2);
    EXPECT_EQ(Describir(RegalosImpresos(insertada)), "") << "seed " << caso.semilla << ", inserted";
  }
}

// A sheet of every atomic-structure type three times over, lists of
// eight, with a table drawn again after it is opened from its file: the
// isotope problem it reads there names magnesium-25 between two other
// isotopes, as the scratch problem of its code does not, and the table
// must not ask its mass number.
TEST(PrintedGiveaways, ATableDrawnAgainOnAReopenedSheetMeetsEveryIsotopeItShows) {
  std::string tipos;
  for (int t = 1; t <= 13; ++t) {
    const bool lista = t == 5 || t == 6 || t == 7 || t == 12 || t == 13;
    tipos += " ANEU_QUIM_EAT:" + std::to_string(t) + ":3" + (lista ? ":8" : "");
  }
  testing_support::TempFolder dir;
  const std::string hoja = (dir.path() / "sheet.col").string();
  const std::string otra = (dir.path() / "again.col").string();
  ASSERT_EQ(Qcdev("collection \"" + hoja + "\" --seed 18103 --answers 1" + tipos, dir), 0);
  ASSERT_EQ(Qcdev("regenerate \"" + hoja + "\" \"" + otra + "\" --seed 18103 20", dir), 0);
  const std::vector<TProblema> hecha = Leer(otra);
  ASSERT_EQ(hecha.size(), 39u);
  EXPECT_EQ(hecha[19].NumTipo, 7);
  EXPECT_EQ(Describir(RegalosImpresos(hecha)), "");
}

class PrintedGiveawaysOnSheets : public PruebaDeHojas {
 protected:
  std::vector<TipoCatalogo> Tipos(const std::string& modulo, int desde, int hasta) {
    std::vector<TipoCatalogo> v;
    for (const TipoCatalogo& t : tiposCatalogo)
      if (t.modulo == modulo && t.tipo >= desde && t.tipo <= hasta) v.push_back(t);
    return v;
  }
};

// A sheet saved to its file, the program closed and the file opened again.
std::vector<TProblema> GuardadaYAbierta(const std::vector<TProblema>& hoja) {
  TCabecera cabecera;
  cabecera.NProb = static_cast<int32_t>(hoja.size());
  const ArchivoEscrito archivo =
      EscribirBytesColeccion(cabecera, hoja, [](const std::string& nombre) {
        ImagenBuscada imagen;
        if (const auto archivo = BuscarArchivoImagen(nombre))
          imagen.Bytes = files::ReadWholeFile(*archivo);
        return imagen;
      });
  EXPECT_FALSE(archivo.Error);
  OlvidarAsuntosAnotados();
  LecturaColeccion leida = LeerBytesColeccion(archivo.Bytes);
  return leida.Coleccion ? std::move(leida.Coleccion->Problemas) : std::vector<TProblema>{};
}

// The give-aways a sheet's printed text shows (RegalosImpresos) that no
// repeat the teacher is told of names: the repeats of the problems
// `repiten`, as the program names them (RepeticionesEnHoja). A table that
// cannot avoid one, its sheet asking more than the tables hold, is named;
// `nombrados` counts those.
std::string SinNombrar(std::span<const TProblema> hoja, const std::vector<RepeticionEnHoja>& dichas,
                       int& nombrados) {
  std::vector<generator_test::RegaloImpreso> sin;
  for (const generator_test::RegaloImpreso& r : RegalosImpresos(hoja)) {
    const auto da = static_cast<int32_t>(r.da), pide = static_cast<int32_t>(r.pide);
    const bool dicho = std::any_of(dichas.begin(), dichas.end(), [&](const RepeticionEnHoja& x) {
      return (x.problema == da && x.otro == pide) || (x.problema == pide && x.otro == da);
    });
    if (dicho) {
      ++nombrados;
    } else {
      sin.push_back(r);
    }
  }
  return Describir(sin);
}

std::string SinNombrar(std::span<const TProblema> hoja, const std::vector<int32_t>& repiten,
                       int& nombrados) {
  return SinNombrar(hoja, RepeticionesEnHoja(hoja, repiten, 0), nombrados);
}

// A class run (EscribirColeccionesClase) on `hoja` for three students,
// every other problem drawn anew for each: each student's file read back,
// with the repeats the run names for that student.
struct SuyaDeClase {
  std::vector<TProblema> hoja;
  std::vector<RepeticionEnHoja> repeticiones;
};
std::vector<SuyaDeClase> CorridaDeClase(const std::vector<TProblema>& hoja) {
  testing_support::TempFolder dir;
  EstadoColeccion& col = Coleccion();
  col = EstadoColeccion{};
  col.Cabecera.NProb = static_cast<int32_t>(hoja.size());
  std::copy(hoja.begin(), hoja.end(), col.Problemas.begin());
  EncargoClase encargo;
  encargo.carpeta = dir.path() / "class";
  std::filesystem::create_directories(encargo.carpeta);
  encargo.alumnos = {"Ann", "Ben", "Cy"};
  encargo.prefijo = "Student: ";
  encargo.elegidos.assign(hoja.size() + 1, false);
  for (size_t j = 1; j <= hoja.size(); j += 2) encargo.elegidos[j] = true;
  const ResultadoClase r = EscribirColeccionesClase(encargo, {});
  col = EstadoColeccion{};
  EXPECT_EQ(r.escritos.size(), encargo.alumnos.size());
  std::vector<SuyaDeClase> suyas;
  for (const std::string& alumno : encargo.alumnos) {
    SuyaDeClase s;
    s.hoja = Leer(encargo.carpeta / (alumno + ".col"));
    EXPECT_EQ(s.hoja.size(), hoja.size()) << alumno;
    for (const RepeticionesAlumno& x : r.con_repeticion)
      if (x.alumno == alumno) s.repeticiones = x.repeticiones;
    suyas.push_back(std::move(s));
  }
  return suyas;
}

// Sheets of every atomic-structure type three times over with lists of
// eight, and of every organic type, made, then opened from their files
// with the problems that print or ask nuclides and isomers drawn again
// (Regenerate problem) and copies of some inserted, then given to a class
// whose students get new problems in place of every other one: on each
// road no problem prints what another asks, but where the teacher is told
// that the two repeat (a sheet that asks more rows than its tables hold).
TEST_F(PrintedGiveawaysOnSheets, NoRoadLeavesAGiveAwayOnASheet) {
  const struct {
    std::vector<TipoCatalogo> tipos;
    int cantidad, items;
    std::set<int> redibujados;  // types drawn again and inserted
    uint64_t semillas;
  } casos[] = {
      {Tipos("ANEU_QUIM_EAT", 1, 13), 3, 8, {6, 7, 9, 11, 12}, 20},
      {Tipos("ANEU_QUIM_FOR", 1, 11), 2, 6, {1, 2, 9, 10, 11}, 10},
  };
  int nombrados = 0, caminos = 0;
  for (const auto& caso : casos) {
    ASSERT_FALSE(caso.tipos.empty());
    for (uint64_t semilla = 18101; semilla < 18101 + caso.semillas; ++semilla) {
      CuentaRedibujos cuenta;
      std::vector<TProblema> hoja =
          HojaDelAsistente(caso.tipos, caso.cantidad, semilla, &cuenta, caso.items);
      EXPECT_EQ(SinNombrar(hoja, cuenta.conRepeticion, nombrados), "") << "made, seed " << semilla;
      hoja = GuardadaYAbierta(hoja);
      ASSERT_FALSE(hoja.empty());
      SharedRandom().UseFixedSeed(semilla);
      // Every other problem of those types drawn again, the rest known by
      // what their texts show.
      std::vector<int32_t> repiten;
      for (size_t i = 0; i < hoja.size(); i += 2)
        if (caso.redibujados.contains(hoja[i].NumTipo) && RegenerarEnHoja(hoja, i))
          repiten.push_back(static_cast<int32_t>(i));
      EXPECT_EQ(SinNombrar(hoja, repiten, nombrados), "") << "drawn again, seed " << semilla;
      std::vector<bool> repite(hoja.size(), false);
      for (size_t i = 0; i < hoja.size(); i += 3) {
        if (!caso.redibujados.contains(hoja[i].NumTipo)) continue;
        hoja.insert(hoja.begin() + static_cast<std::ptrdiff_t>(i), hoja[i]);
        repite.insert(repite.begin() + static_cast<std::ptrdiff_t>(i), RegenerarEnHoja(hoja, i));
        i += 1;
      }
      repiten.clear();
      for (size_t i = 0; i < repite.size(); ++i)
        if (repite[i]) repiten.push_back(static_cast<int32_t>(i));
      EXPECT_EQ(SinNombrar(hoja, repiten, nombrados), "") << "inserted, seed " << semilla;
      // A class run reads every student's whole sheet, as the file each
      // student gets holds it.
      const std::vector<SuyaDeClase> suyas = CorridaDeClase(hoja);
      caminos += 3 + static_cast<int>(suyas.size());
      for (size_t alumno = 0; alumno < suyas.size(); ++alumno)
        EXPECT_EQ(SinNombrar(suyas[alumno].hoja, suyas[alumno].repeticiones, nombrados), "")
            << "student " << alumno + 1 << ", seed " << semilla;
    }
  }
  // A sheet has room for every row but seldom: one whose inserted tables
  // ask more rows than the 93 nuclides a table draws from leave beside
  // its equations and isotopes names the rest (a few give-aways, all on
  // one sheet of the thirty).
  EXPECT_LE(nombrados * 10, caminos);
}

// A formula as plain letters and digits: "Sr_3P_2" as "Sr3P2".
std::string Letras(std::string_view markup) {
  std::string f;
  for (const char c : markup)
    if (std::isalnum(static_cast<unsigned char>(c))) f += c;
  return f;
}

// The formula a problem about three elements asks of the compound two of
// them form, as its answer prints it ("c)&-B  Sr_3P_2&,  ionic bonding");
// empty for a problem of another kind.
std::string FormulaPedida(const TProblema& p) {
  constexpr std::string_view kParte = "&+Bc)&-B";
  const size_t c = p.Solucion.find(kParte);
  if (p.NumTipo != 8 || c == std::string::npos) return {};
  const size_t desde = c + kParte.size(), hasta = p.Solucion.find("&,", desde);
  return Letras(std::string_view(p.Solucion).substr(desde, hasta - desde));
}

// The molecules a list of Lewis structures prints ("a)&-B Cl_2O  (O: Z=8, ...").
std::vector<std::string> MoleculasImpresas(const TProblema& p) {
  std::vector<std::string> v;
  if (p.NumTipo != 5 && p.NumTipo != 13) return v;
  for (size_t at = p.Enunciado.find(")&-B "); at != std::string::npos;
       at = p.Enunciado.find(")&-B ", at + 1)) {
    const size_t desde = at + 5;
    v.push_back(Letras(
        std::string_view(p.Enunciado).substr(desde, p.Enunciado.find("  (", desde) - desde)));
  }
  return v;
}

// The problems about three elements whose compound's formula a list of
// Lewis structures on the sheet prints, as "problem 4 (SiCl4) in problem 9"
// (1 the first problem), but for those the teacher is told repeat.
std::string FormulasDadas(std::span<const TProblema> hoja, const std::vector<int32_t>& repiten) {
  std::string dadas;
  for (size_t i = 0; i < hoja.size(); ++i) {
    const std::string pedida = FormulaPedida(hoja[i]);
    if (pedida.empty()) continue;
    for (size_t j = 0; j < hoja.size(); ++j) {
      const std::vector<std::string> impresas = MoleculasImpresas(hoja[j]);
      const bool dicha =
          std::find(repiten.begin(), repiten.end(), static_cast<int32_t>(i)) != repiten.end() ||
          std::find(repiten.begin(), repiten.end(), static_cast<int32_t>(j)) != repiten.end();
      if (!dicha && std::find(impresas.begin(), impresas.end(), pedida) != impresas.end())
        dadas += " problem " + std::to_string(i + 1) + " (" + pedida + ") in problem " +
                 std::to_string(j + 1);
    }
  }
  return dadas;
}

// A problem about three elements asks the formula of the compound two of
// them form: no list of Lewis structures on its sheet prints it, on a sheet
// as made and after its problems are drawn again off its file.
TEST_F(PrintedGiveawaysOnSheets, NoListOfMoleculesPrintsTheFormulaOfACompoundAsked) {
  std::vector<TipoCatalogo> tipos;
  for (const TipoCatalogo& t : tiposCatalogo)
    if (t.modulo == "ANEU_QUIM_EAT" && (t.tipo == 5 || t.tipo == 8 || t.tipo == 13))
      tipos.push_back(t);
  ASSERT_EQ(tipos.size(), 3u);
  int preguntas = 0;
  for (uint64_t semilla = 18101; semilla < 18121; ++semilla) {
    CuentaRedibujos cuenta;
    std::vector<TProblema> hoja = HojaDelAsistente(tipos, 4, semilla, &cuenta, 8);
    for (const TProblema& p : hoja) preguntas += !FormulaPedida(p).empty();
    EXPECT_EQ(FormulasDadas(hoja, cuenta.conRepeticion), "") << "made, seed " << semilla;
    hoja = GuardadaYAbierta(hoja);
    ASSERT_FALSE(hoja.empty());
    SharedRandom().UseFixedSeed(semilla);
    std::vector<int32_t> repiten;
    for (size_t i = 0; i < hoja.size(); ++i)
      if (RegenerarEnHoja(hoja, i)) repiten.push_back(static_cast<int32_t>(i));
    EXPECT_EQ(FormulasDadas(hoja, repiten), "") << "drawn again, seed " << semilla;
  }
  EXPECT_EQ(preguntas, 80);
}

// A problem read from a file is read as it shows, whatever the scratch
// problem of its code draws: the subjects read back off its texts are
// those its generator declared. Sorted, as the reading finds them in
// another order.
AsuntosProblema Ordenados(AsuntosProblema a) {
  for (auto* v : {&a.Pedidos, &a.Dados, &a.Tratados, &a.Variados}) std::sort(v->begin(), v->end());
  return a;
}

// A problem of `modulo`:`tipo` drawn with variant `variante` (the seed on
// `semilla`) and its subjects as declared; the file then holds `codigo`
// as its variant.
TProblema Guardado(const std::string& modulo, int tipo, int items, uint64_t semilla, int variante,
                   int codigo, AsuntosProblema& declarados) {
  SharedRandom().UseFixedSeed(semilla);
  TProblema p;
  p.Modulo = modulo;
  p.NumTipo = static_cast<int16_t>(tipo);
  p.NumApartados = static_cast<int16_t>(items);
  p.OpcionA = p.OpcionB = 1;
  SemillasNuevas(p);
  p.NumVariante = static_cast<int16_t>(variante);
  EjecutarModulo(p.Modulo, CodigoProblema(p.NumTipo, p.Aux, p.NumVariante, p.NumApartados, 1, 1),
                 p.Enunciado, p.Solucion, declarados);
  p.NumVariante = static_cast<int16_t>(codigo);
  OlvidarAsuntosAnotados();
  return p;
}

// An isotope problem gives the mass number of every isotope it names,
// read from a file as well where the scratch problem of its code is the
// next variant's element: two isotopes where the file shows three or
// four, or the reverse.
TEST_F(PrintedGiveawaysOnSheets, AnIsotopeProblemFromAFileGivesEveryIsotopeItNames) {
  static const std::regex kIsotopo("([A-Z][a-z]?)&hy([0-9]{1,3})");
  for (const int otro : {1, -1}) {
    for (int elemento = 1; elemento <= 27; ++elemento) {
      AsuntosProblema declarados;
      const TProblema p = Guardado("ANEU_QUIM_EAT", 11, 0, static_cast<uint64_t>(31000 + elemento),
                                   elemento, elemento + otro, declarados);
      const AsuntosProblema leidos = AsuntosDe(p);
      int nombrados = 0;
      for (auto it = std::sregex_iterator(p.Enunciado.begin(), p.Enunciado.end(), kIsotopo);
           it != std::sregex_iterator(); ++it, ++nombrados) {
        const int z = generator_test::NumeroAtomicoDe((*it)[1]), a = std::stoi((*it)[2]);
        ASSERT_GT(z, 0) << (*it)[0];
        EXPECT_NE(std::find(leidos.Dados.begin(), leidos.Dados.end(),
                            comun::MasicoDe(comun::ClaveNucleido(z, a))),
                  leidos.Dados.end())
            << (*it)[0] << " of variant " << elemento << " read with the code of " << p.NumVariante
            << ":\n"
            << p.Enunciado;
      }
      EXPECT_GE(nombrados, 2) << p.Enunciado;
      EXPECT_TRUE(Ordenados(leidos) == Ordenados(declarados))
          << "read back other subjects than declared: " << p.Enunciado;
    }
  }
}

// A sheet's further problems of a type take the variant of the one before
// plus one, past the range new seeds are drawn from (0 to 8999): such a
// problem read from a file is read with the scratch problem of its own
// code, and counts with the subjects it was drawn with, every type.
TEST_F(PrintedGiveawaysOnSheets, AProblemFromAFileWithAVariantPastTheSeedsReadsWithItsOwnCode) {
  std::string distintos;
  int leidos = 0;
  for (const TipoCatalogo& t : tiposCatalogo) {
    for (int i = 0; i < 12; ++i) {
      const int variante = kSemillasVariante + i * 83;
      AsuntosProblema declarados;
      const TProblema p = Guardado(t.modulo, t.tipo, t.lista ? std::min(t.maxItems, 6) : 0,
                                   static_cast<uint64_t>(5000 + i), variante, variante, declarados);
      if (declarados.Vacio()) continue;
      ++leidos;
      if (Ordenados(AsuntosDe(p)) != Ordenados(declarados))
        distintos +=
            " " + t.modulo + ":" + std::to_string(t.tipo) + " v" + std::to_string(variante);
    }
  }
  EXPECT_GT(leidos, 500);
  EXPECT_EQ(distintos, "");
}

// A generator that declares what a reader of its printed text finds
// without reading it (the nuclides of the equations and tables it writes,
// each reading kept for the next time its text comes back) declares what
// the reading finds: the subjects of a problem are the same whether or not
// a problem is being read off a file, when every text is read afresh.
// Every type, lists of six items and of twenty-six.
TEST_F(PrintedGiveawaysOnSheets, ASubjectIsTheSameReadOrKnownAsWritten) {
  std::string distintos;
  int problemas = 0;
  for (const TipoCatalogo& t : tiposCatalogo) {
    for (const int items : {6, 26}) {
      if (!t.lista && items > 6) continue;
      for (int i = 0; i < 8; ++i) {
        const uint64_t semilla = static_cast<uint64_t>(7700 + i);
        AsuntosProblema sabidos, leidos;
        const TProblema p = Guardado(t.modulo, t.tipo, t.lista ? std::min(t.maxItems, items) : 0,
                                     semilla, 100 + i * 37, 0, sabidos);
        TProblema q;
        {
          const Recetario recetas;
          q = Guardado(t.modulo, t.tipo, t.lista ? std::min(t.maxItems, items) : 0, semilla,
                       100 + i * 37, 0, leidos);
        }
        ASSERT_EQ(p.Enunciado, q.Enunciado) << t.modulo << ":" << t.tipo;
        ++problemas;
        if (Ordenados(sabidos) != Ordenados(leidos))
          distintos += " " + t.modulo + ":" + std::to_string(t.tipo) + " (" +
                       std::to_string(items) + " items, seed " + std::to_string(semilla) + ")";
      }
    }
  }
  EXPECT_GT(problemas, 1000);
  EXPECT_EQ(distintos, "");
}

}  // namespace regalos
