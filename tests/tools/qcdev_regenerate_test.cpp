// qcdev regenerate does to a saved sheet what Regenerate problem and
// Insert do to an opened one: a problem that draws pictures (Lewis
// structures) is written with the pictures it draws now, and Insert on a
// collection of 500 problems does nothing and says so.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/collection/collection_format.h"
#include "platform/files.h"
#include "tests/support/test_support.h"

namespace {

using Salida = testing_support::QcdevRun;
constexpr auto Qcdev = testing_support::RunQcdev;

ColeccionLeida Leer(const std::filesystem::path& archivo) {
  const std::optional<std::string> bytes = files::ReadWholeFile(archivo);
  if (!bytes) return {};
  LecturaColeccion l = LeerBytesColeccion(*bytes);
  return l.Coleccion ? std::move(*l.Coleccion) : ColeccionLeida{};
}

// The pictures a problem draws: "#IMG('name'...".
std::set<std::string> Dibujos(const TProblema& p) {
  static const std::regex kImagen("#IMG\\('([^']+)'");
  std::set<std::string> nombres;
  for (const std::string* t : {&p.Enunciado, &p.Solucion})
    for (auto it = std::sregex_iterator(t->begin(), t->end(), kImagen);
         it != std::sregex_iterator(); ++it)
      nombres.insert((*it)[1]);
  return nombres;
}

TEST(QcdevRegenerate, AProblemDrawnAnewTakesItsNewPicturesIntoTheFile) {
  testing_support::TempFolder dir;
  const std::string hoja = (dir.path() / "lewis.col").string();
  const std::string nueva = (dir.path() / "lewis again.col").string();
  ASSERT_EQ(Qcdev("collection \"" + hoja +
                      "\" --seed 3 --answers 1 ANEU_QUIM_EAT:5:2:6 ANEU_QUIM_EAT:13:2:6",
                  dir)
                .code,
            0);
  const Salida s = Qcdev("regenerate \"" + hoja + "\" \"" + nueva + "\" --seed 1 1 3", dir);
  EXPECT_EQ(s.code, 0) << s.output;
  EXPECT_EQ(s.output, "problem 1: drawn anew\nproblem 3: drawn anew\n");
  const ColeccionLeida antes = Leer(hoja), despues = Leer(nueva);
  ASSERT_EQ(despues.Problemas.size(), 4u) << nueva << " was not written";
  ASSERT_EQ(antes.Problemas.size(), 4u);
  for (size_t k : {0u, 2u})
    EXPECT_NE(despues.Problemas[k].Enunciado, antes.Problemas[k].Enunciado) << k;
  std::set<std::string> guardadas;
  for (const ImagenColeccion& i : despues.Imagenes)
    if (!i.Bytes.empty()) guardadas.insert(i.Nombre);
  for (const TProblema& p : despues.Problemas) {
    ASSERT_FALSE(Dibujos(p).empty()) << p.Enunciado;
    for (const std::string& nombre : Dibujos(p)) EXPECT_TRUE(guardadas.contains(nombre)) << nombre;
  }
}

TEST(QcdevRegenerate, InsertOnAFullCollectionDoesNothingAndSaysSo) {
  testing_support::TempFolder dir;
  const std::string hoja = (dir.path() / "499.col").string();
  const std::string nueva = (dir.path() / "500.col").string();
  ASSERT_EQ(Qcdev("collection \"" + hoja +
                      "\" --seed 2 --answers 1 ANEU_QUIM_CEP:1:250 ANEU_QUIM_CEP:3:249",
                  dir)
                .code,
            0);
  // The first insert fills the collection; the second finds it full.
  const Salida s =
      Qcdev("regenerate \"" + hoja + "\" \"" + nueva + "\" --seed 1 --insert 3 7", dir);
  EXPECT_EQ(s.code, 0) << s.output;
  EXPECT_TRUE(
      std::regex_match(s.output, std::regex("problem 3: (drawn anew|still repeats the sheet)\n"
                                            "problem 7: nothing inserted, the collection "
                                            "holds 500 problems\n")))
      << s.output;
  const ColeccionLeida antes = Leer(hoja), despues = Leer(nueva);
  ASSERT_EQ(antes.Problemas.size(), 499u);
  ASSERT_EQ(despues.Problemas.size(), 500u);
  // Problem 7 of the full collection is the old problem 6, as it was, and
  // no problem after the insert was drawn again.
  for (size_t k = 3; k < 500; ++k)
    EXPECT_EQ(despues.Problemas[k].Enunciado, antes.Problemas[k - 1].Enunciado) << k + 1;
}

}  // namespace
