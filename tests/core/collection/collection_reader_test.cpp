// Damaged, truncated and hostile collection files: a file whose header or
// problem table is lost is refused with the position of the fault; damage
// past them costs only the damaged parts, each named with its position.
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

TEST(CollectionReader, FilesWithoutAReadableHeaderOrProblemAreRefusedWithPositionAndReason) {
  const std::string ok = Valido(1, false);
  const std::vector<Caso> casos = {
      {"empty", "",
       "Byte 1: This is not a collection file: it does not begin with \"#CABECERA(\"."},
      {"other file", "GIF89a\x01\x02",
       "Byte 1: This is not a collection file: it does not begin with \"#CABECERA(\"."},
      {"header cut", ok.substr(0, 200),
       "Byte 11: The header has no end (\"#CABECERA)\" is missing)."},
      {"its one problem cut", ok.substr(0, ok.size() - 3),
       "Byte 366: Problem 1 is missing or cut short (\"#PRO001)\" not found)."},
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
      {"element missing", Cambiar(ok, "#TITULO(Gases#TITULO)", ""),
       "Byte 133: The header lacks \"#TITULO(\"."},
      {"element open", Cambiar(ok, "Gases#TITULO)", "Gases"),
       "Byte 133: \"#TITULO(\" has no end \"#TITULO)\"."},
      {"problem without statement", Cambiar(ok, "#ENU(Find p.&LF#ENU)", "Find"),
       "Byte 374: Problem 1 has no statement and solution in \"#ENU(\" and \"#SOL(\" elements."},
  };
  for (const Caso& caso : casos) {
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes);
    EXPECT_FALSE(leida.Coleccion) << caso.nombre;
    EXPECT_EQ(leida.Error.Detalle(), caso.detalle) << caso.nombre;
  }
}

// Three problems drawing two pictures, "a.gif" (12 bytes) and "b.gif"
// (7 bytes), which end the file.
std::string TresConImagenes(const std::string& titulo = "Gases") {
  TCabecera c = CabeceraEjemplo();
  c.Titulo = titulo;
  c.NProb = 3;
  const std::vector<TProblema> lista = {ProblemaEjemplo("One #IMG('a.gif'#IMG)&LF"),
                                        ProblemaEjemplo("Two&LF"),
                                        ProblemaEjemplo("Three #IMG('b.gif'#IMG)&LF")};
  return EscribirBytesColeccion(
             c, lista,
             [](const std::string& nombre) {
               return ImagenBuscada{nombre == "a.gif" ? "GIF89a-bytes" : "GIF89b!", std::nullopt};
             })
      .Bytes;
}

// A file damaged past its header and problem table opens with what it
// holds intact, and says what it lost, where. (Each damage keeps the
// file's length, so that its pictures stay where the directory says.)
TEST(CollectionReader, DamagedFilesGiveWhatTheyHoldIntactAndNameTheDamage) {
  const std::string ok = TresConImagenes();
  const size_t dir = ok.find("#PRO003)") + 8 + 1;  // the pictures' directory
  const std::string sin_imagenes = Valido(3, false);
  // Where the value of a header element starts (1-based).
  const auto valor = [&](const std::string& etiqueta) {
    return "Byte " + std::to_string(ok.find("#" + etiqueta + "(") + etiqueta.size() + 3) + ": ";
  };
  const std::string bindir = std::to_string(dir);
  const struct {
    const char* nombre;
    std::string bytes;
    std::vector<std::string> enunciados;  // the problems read
    std::vector<std::string> imagenes;    // the pictures read
    std::vector<std::string> danos;
  } casos[] = {
      {"cut short by one byte",
       ok.substr(0, ok.size() - 1),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {"a.gif"},
       {"Byte " + std::to_string(dir + 48 + 40) +
        ": Picture 2, \"b.gif\" (7 bytes), runs past the end of the file after 6 bytes: it is "
        "left out."}},
      {"cut in the first picture",
       ok.substr(0, ok.size() - 10),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {},
       {"Byte " + std::to_string(dir + 40) +
            ": Picture 1, \"a.gif\" (12 bytes), runs past the end of the file after 9 bytes: "
            "it is left out.",
        "Byte " + std::to_string(dir + 48 + 40) +
            ": Picture 2, \"b.gif\" (7 bytes), runs past the end of the file: it is left out."}},
      {"a title of 4097 characters",
       Cambiar(Cambiar(TresConImagenes(std::string(4096, 'T')), "T#TITULO)", "TT#TITULO)"),
               "#ENU(Two&LF", "#ENU(Tw&LF"),
       {"One #IMG('a.gif'#IMG)&LF", "Tw&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {"a.gif", "b.gif"},
       {valor("TITULO") +
        "The title is 4097 characters long, more than the 4096 a header text holds: "
        "its first 4096 are kept."}},
      {"a number that is none",
       Cambiar(ok, "#PAGINI( 1#", "#PAGINI(on#"),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {"a.gif", "b.gif"},
       {valor("PAGINI") + "The first page number reads \"on\", which is not a number: the usual "
                          "setting is used."}},
      {"a picture named with a folder",
       Cambiar(ok, "a.gif    ", "../x.gif "),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {"b.gif"},
       {"Byte " + std::to_string(dir) +
        ": Picture 1, \"../x.gif\", is not named as a plain file: it is left out."}},
      {"a picture length that is none",
       Cambiar(ok, "12      b.gif", "1x      b.gif"),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {},
       {"Byte " + std::to_string(dir + 40) +
        ": Picture 1, \"a.gif\", has no valid length: it and the picture after it are left "
        "out."}},
      {"the directory past the end",
       Cambiar(ok, "#BINDIR(" + bindir + std::string(5 - bindir.size(), ' '), "#BINDIR(99999"),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {},
       {valor("BINDIR") + "The pictures' directory should start at byte 99999, which the file does "
                          "not reach: no picture can be read."}},
      {"the directory's place garbled",
       Cambiar(ok, "#BINDIR(" + bindir, "#BINDIR(x"),
       {"One #IMG('a.gif'#IMG)&LF", "Two&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {},
       {valor("BINDIR") + "The place of the pictures reads \"x" +
        std::string(8 - bindir.size(), ' ') +
        "\", which is no position: the pictures cannot be found."}},
      {"the last problem cut short",
       sin_imagenes.substr(0, sin_imagenes.size() - 1),
       {"Find p.&LF", "Find p.&LF"},
       {},
       {"Byte " + std::to_string(sin_imagenes.rfind("#PRO003(") + 1) +
        ": Problem 3 is missing or cut short (\"#PRO003)\" not found): left out."}},
      {"the second problem garbled",
       Cambiar(ok, "#ENU(Two&LF#ENU)", "#ENX(Two&LF#ENU)"),
       {"One #IMG('a.gif'#IMG)&LF", "Three #IMG('b.gif'#IMG)&LF"},
       {"a.gif", "b.gif"},
       {"Byte " + std::to_string(ok.find("#PRO002(") + 9) +
        ": Problem 2 has no statement and solution in \"#ENU(\" and \"#SOL(\" elements: left "
        "out."}},
  };
  for (const auto& caso : casos) {
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes);
    ASSERT_TRUE(leida.Coleccion) << caso.nombre << ": " << leida.Error.Detalle();
    const ColeccionLeida& c = *leida.Coleccion;
    std::vector<std::string> enunciados, imagenes;
    for (const TProblema& p : c.Problemas) enunciados.push_back(p.Enunciado);
    for (const ImagenColeccion& im : c.Imagenes) imagenes.push_back(im.Nombre);
    EXPECT_EQ(enunciados, caso.enunciados) << caso.nombre;
    EXPECT_EQ(c.Cabecera.NProb, static_cast<int32_t>(caso.enunciados.size())) << caso.nombre;
    EXPECT_EQ(imagenes, caso.imagenes) << caso.nombre;
    EXPECT_EQ(leida.Danos, caso.danos) << caso.nombre;
    for (const TProblema& p : c.Problemas) EXPECT_EQ(p.Solucion, "p = 2 atm&LF") << caso.nombre;
  }
  // What was not damaged is as written.
  const ColeccionLeida titulo = *LeerBytesColeccion(casos[2].bytes).Coleccion;
  EXPECT_EQ(titulo.Cabecera.Titulo, std::string(4096, 'T'));
  EXPECT_EQ(titulo.Cabecera.PosTi1, "Group A");
  EXPECT_EQ(titulo.Imagenes[0].Bytes, "GIF89a-bytes");
  EXPECT_EQ(LeerBytesColeccion(casos[3].bytes).Coleccion->Cabecera.PagIni, 1);
  EXPECT_EQ(LeerBytesColeccion(casos[3].bytes).Coleccion->Cabecera.PosNumPag, 9);
  EXPECT_TRUE(LeerBytesColeccion(ok).Danos.empty());
}

TEST(CollectionReader, CrLfOfARecordIsNotRead) {
  const std::string bytes = Cambiar(Valido(1, false), "0001\r\n", "0001xx");
  EXPECT_TRUE(LeerBytesColeccion(bytes).Coleccion);
}

// Random damage to valid files, and random bytes behind a valid start: the
// reader must never crash, and what it gives is a consistent collection,
// with every damage it went past named.
TEST(CollectionReader, RandomDamageNeverCrashesAndGivesAConsistentCollection) {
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
    for (const std::string& dano : leida.Danos) ASSERT_FALSE(dano.empty());
  }
  EXPECT_GT(rechazados, 0);
  EXPECT_GT(aceptados, 0);
}

}  // namespace
