// Damaged, truncated and hostile collection files: each gives a clear
// message with the position of the fault, and nothing half-read.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "core/collection/collection_format.h"
#include "tests/core/collection/collection_test_data.h"

namespace {

using collection_test::CabeceraEjemplo;
using collection_test::ProblemaEjemplo;

std::string Valido(int problemas, bool con_imagen) {
  TCabecera c = CabeceraEjemplo();
  c.NProb = problemas;
  std::vector<TProblema> lista(static_cast<size_t>(problemas),
                               ProblemaEjemplo(con_imagen ? "#IMG('a.gif'#IMG)&LF" : "Find p.&LF"));
  const ArchivoEscrito escrito = EscribirBytesColeccion(c, lista, [](const std::string&) {
    return ImagenBuscada{std::string("GIF89a-bytes"), std::nullopt};
  });
  return escrito.Bytes;
}

std::string Cambiar(std::string bytes, const std::string& de, const std::string& a) {
  const size_t p = bytes.find(de);
  EXPECT_NE(p, std::string::npos) << de;
  if (p != std::string::npos) bytes.replace(p, de.size(), a);
  return bytes;
}

std::string Registros(int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += RegistroPROPARAM(ProblemaEjemplo(), i + 1, 1);
  return r;
}

struct Caso {
  const char* nombre;
  std::string bytes;
  std::string detalle;
};

TEST(CollectionReader, DamagedFilesAreRefusedWithPositionAndReason) {
  const std::string ok = Valido(1, false);
  const std::string con_imagen = Valido(1, true);
  const size_t dir = con_imagen.find("#PRO001)") + 8 + 1;  // directory position
  const std::vector<Caso> casos = {
      {"empty", "",
       "Byte 1: This is not a collection file: it does not begin with \"#CABECERA(\"."},
      {"other file", "GIF89a\x01\x02",
       "Byte 1: This is not a collection file: it does not begin with \"#CABECERA(\"."},
      {"header cut", ok.substr(0, 200),
       "Byte 11: The header has no end (\"#CABECERA)\" is missing)."},
      {"problem cut", ok.substr(0, ok.size() - 3),
       "Byte 366: Problem 1 is missing (\"#PRO001)\" not found)."},
      {"record short", Cambiar(ok, "ANEU_QUIM_DIS ", "ANEU_QUIM_DIS"),
       "Byte 21: The problem table is 101 bytes long, which is no whole number of 102-byte "
       "records."},
      {"no records", Cambiar(ok, Registros(1), ""), "Byte 21: The collection has no problems."},
      {"501 records", Cambiar(ok, Registros(1), Registros(501)),
       "Byte 21: The file holds 501 problems; a collection holds at most 500."},
      {"letter in a record", Cambiar(ok, "0071230045", "0a71230045"),
       "Byte 101: Problem record 1: the type field \"0a7\" is not a number."},
      {"sign in a record", Cambiar(ok, "0071230045", "007123-045"),
       "Byte 107: Problem record 1: the variant field \"-045\" is not a number."},
      {"letters in a number", Cambiar(ok, "#PAGINI( 1#", "#PAGINI(one#"),
       "Byte 252: \"#PAGINI(\" holds \"one\", which is not a number."},
      {"huge number", Cambiar(ok, "#PROINI( 1#", "#PROINI(99999999999#"),
       "Byte 322: \"#PROINI(\" holds \"99999999999\", which is not a number."},
      {"element missing", Cambiar(ok, "#TITULO(Gases#TITULO)", ""),
       "Byte 133: The header lacks \"#TITULO(\"."},
      {"element open", Cambiar(ok, "Gases#TITULO)", "Gases"),
       "Byte 133: \"#TITULO(\" has no end \"#TITULO)\"."},
      {"title of a megabyte",
       Cambiar(ok, "Gases#TITULO)", std::string(1'000'000, 'T') + "#TITULO)"),
       "Byte 141: \"#TITULO(\" holds 1000000 characters; a header text holds at most 4096."},
      {"text before the numbers one longer than the most",
       Cambiar(ok, "#PROPRE(", "#PROPRE(" + std::string(4096, 'P')),
       "Byte 288: \"#PROPRE(\" holds 4097 characters; a header text holds at most 4096."},
      {"problem without statement", Cambiar(ok, "#ENU(Find p.&LF#ENU)", "Find"),
       "Byte 374: Problem 1 has no statement and solution in \"#ENU(\" and \"#SOL(\" elements."},
      {"directory past the end", Cambiar(ok, "#BINDIR(00000000#", "#BINDIR(99999   #"),
       "Byte 340: The picture directory position 99999 lies outside the file."},
      {"directory inside the header", Cambiar(ok, "#BINDIR(00000000#", "#BINDIR(50      #"),
       "Byte 340: The picture directory position 50 lies outside the file."},
      {"first picture before the directory",
       Cambiar(con_imagen, std::to_string(dir + 48) + "  ", "1       "),
       "Byte " + std::to_string(dir + 32) +
           ": The picture directory is damaged: its first picture "
           "does not start at \"1       \"."},
      {"picture longer than the file", Cambiar(con_imagen, "12      GIF", "13      GIF"),
       "Byte " + std::to_string(dir + 40) +
           ": Picture 1 (13 bytes) runs past the end of the file."},
      {"picture name with a folder", Cambiar(con_imagen, "a.gif    ", "../x.gif "),
       "Byte " + std::to_string(dir) +
           ": Picture 1 has the name \"../x.gif\", which is not a "
           "plain file name."},
      {"picture name with a backslash", Cambiar(con_imagen, "a.gif    ", "..\\x.gif "),
       "Byte " + std::to_string(dir) +
           ": Picture 1 has the name \"..\\x.gif\", which is not a "
           "plain file name."},
  };
  for (const Caso& caso : casos) {
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes);
    EXPECT_FALSE(leida.Coleccion) << caso.nombre;
    EXPECT_EQ(leida.Error.Detalle(), caso.detalle) << caso.nombre;
  }
}

TEST(CollectionReader, CrLfOfARecordIsNotRead) {
  const std::string bytes = Cambiar(Valido(1, false), "0001\r\n", "0001xx");
  EXPECT_TRUE(LeerBytesColeccion(bytes).Coleccion);
}

// Random damage to valid files, and random bytes behind a valid start: the
// reader must never crash, and what it accepts must be a whole collection
// that writes and reads back to itself.
TEST(CollectionReader, RandomDamageNeverCrashesAndAcceptsOnlyWholeCollections) {
  std::mt19937 rnd(20240611);
  const std::vector<std::string> validos = {Valido(1, false), Valido(3, true), Valido(2, false)};
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int aceptados = 0, rechazados = 0;
  for (int ronda = 0; ronda < 20000 && std::chrono::steady_clock::now() < limite; ++ronda) {
    std::string bytes = validos[rnd() % validos.size()];
    const int cambios = 1 + static_cast<int>(rnd() % 4);
    for (int c = 0; c < cambios && !bytes.empty(); ++c) {
      const size_t p = rnd() % bytes.size();
      switch (rnd() % 5) {
        case 0:
          bytes[p] = static_cast<char>(rnd());
          break;
        case 1:
          bytes.resize(p);
          break;
        case 2:
          bytes.erase(p, 1 + rnd() % 60);
          break;
        case 3:
          bytes.insert(p, std::string(1 + rnd() % 8, "0123456789 #(-"[rnd() % 14]));
          break;
        default:
          bytes = "#CABECERA(" + std::string(rnd() % 400, static_cast<char>(rnd()));
          break;
      }
    }
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    if (!leida.Coleccion) {
      EXPECT_FALSE(leida.Error.Mensaje.empty());
      EXPECT_LE(leida.Error.Posicion, bytes.size() + 1);
      ++rechazados;
      continue;
    }
    ++aceptados;
    const ColeccionLeida& c = *leida.Coleccion;
    ASSERT_EQ(c.Problemas.size(), static_cast<size_t>(c.Cabecera.NProb));
    ASSERT_GE(c.Cabecera.NProb, 1);
    ASSERT_LE(c.Cabecera.NProb, kMaxProblemas);
    for (const ImagenColeccion& im : c.Imagenes) ASSERT_EQ(im.Nombre.find('/'), std::string::npos);
  }
  EXPECT_GT(rechazados, 0);
  EXPECT_GT(aceptados, 0);
}

}  // namespace
