// Damaged, truncated and hostile collection files: a file whose header or
// problem table is lost is refused with the position of the fault; damage
// past them costs only the damaged parts, each named with its position.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "core/collection/collection_format.h"
#include "platform/files.h"
#include "tests/core/collection/collection_test_data.h"
#include "tests/support/test_support.h"

namespace {

using collection_test::CabeceraEjemplo;
using collection_test::Gif;
using collection_test::ProblemaEjemplo;

std::string Valido(int problemas, bool con_imagen) {
  TCabecera c = CabeceraEjemplo();
  c.NProb = problemas;
  std::vector<TProblema> lista(static_cast<size_t>(problemas),
                               ProblemaEjemplo(con_imagen ? "#IMG('a.gif'#IMG)&LF" : "Find p.&LF"));
  const ArchivoEscrito escrito = EscribirBytesColeccion(c, lista, [](const std::string&) {
    return ImagenBuscada{Gif(), std::nullopt};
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
      // A byte short in its module's name (the padding's would read).
      {"record short", Cambiar(ok, "ANEU_QUIM_DIS ", "ANEU_QUIM_DI "),
       "Byte 21: The problem table is 101 bytes long, which is no whole number of 102-byte "
       "records."},
      {"no records", Cambiar(ok, Registros(1), ""), "Byte 21: The collection has no problems."},
      {"letter in a record", Cambiar(ok, "0071230045", "0a71230045"),
       "Byte 101: Problem record 1: the type field \"0a7\" is not a number."},
      {"sign in a record", Cambiar(ok, "0071230045", "007123-045"),
       "Byte 107: Problem record 1: the variant field \"-045\" is not a number."},
      // A byte that does not print is shown by its code.
      {"control byte in a record", Cambiar(ok, "0071230045", "0071230045\x12"),
       "Byte 21: The problem table is 103 bytes long, which is no whole number of 102-byte "
       "records."},
      {"control byte in a field", Cambiar(ok, "007123004510", "00712300450\x12"),
       "Byte 111: Problem record 1: the items field \"0<12>\" is not a number."},
      {"problem without statement", Cambiar(ok, "#ENU(Find p.&LF#ENU)", "Find"),
       "Byte 374: Problem 1 has no statement and solution in \"#ENU(\" and \"#SOL(\" elements."},
  };
  for (const Caso& caso : casos) {
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes);
    EXPECT_FALSE(leida.Coleccion) << caso.nombre;
    EXPECT_EQ(leida.Error.Detalle(), caso.detalle) << caso.nombre;
  }
}

// Three problems drawing two pictures, "a.gif" and "b.gif" (35 bytes
// each), which end the file.
std::string TresConImagenes(const std::string& titulo = "Gases") {
  TCabecera c = CabeceraEjemplo();
  c.Titulo = titulo;
  c.NProb = 3;
  const std::vector<TProblema> lista = {ProblemaEjemplo("One #IMG('a.gif'#IMG)&LF"),
                                        ProblemaEjemplo("Two&LF"),
                                        ProblemaEjemplo("Three #IMG('b.gif'#IMG)&LF")};
  return EscribirBytesColeccion(c, lista,
                                [](const std::string& nombre) {
                                  return ImagenBuscada{Gif(nombre[0]), std::nullopt};
                                })
      .Bytes;
}

// Overwrites the bytes of record `k` (1-based) at `columna`.
std::string EnRegistro(std::string bytes, int k, size_t columna, const std::string& texto) {
  bytes.replace(20 + (k - 1) * kLargoRegistroProblema + columna, texto.size(), texto);
  return bytes;
}

// A damaged file opens with what it holds intact, and says what it lost,
// where: problems found again past a damaged tag or record, the pictures'
// directory past bytes gone before it, and the problems drawing a picture
// that is lost (here nothing is at hand besides what the file holds).
TEST(CollectionReader, DamagedFilesGiveWhatTheyHoldIntactAndNameTheDamage) {
  const std::string ok = TresConImagenes();
  const size_t dir = ok.find("#PRO003)") + 8 + 1;  // the pictures' directory
  const std::string sin_imagenes = Valido(3, false);
  // Where the value of a header element starts (1-based).
  const auto valor = [](const std::string& bytes, const std::string& etiqueta) {
    return "Byte " + std::to_string(bytes.find("#" + etiqueta + "(") + etiqueta.size() + 3) + ": ";
  };
  const auto byte = [](size_t p) { return "Byte " + std::to_string(p) + ": "; };
  const std::string bindir = std::to_string(dir);
  // Where a problem's element starts, and where its text draws a picture.
  const auto elemento = [&](int k) { return ok.find("#PRO00" + std::to_string(k) + "(") + 1; };
  const auto dibuja = [&](const std::string& nombre) { return ok.find("'" + nombre + "'") + 2; };
  const std::string pierde_a = byte(dibuja("a.gif")) +
                               "Problem 1 draws the picture \"a.gif\", which neither the file "
                               "holds whole nor this computer has: it shows it missing.";
  const std::string pierde_b = byte(dibuja("b.gif")) +
                               "Problem 3 draws the picture \"b.gif\", which neither the file "
                               "holds whole nor this computer has: it shows it missing.";
  const std::vector<std::string> todos = {"One #IMG('a.gif'#IMG)&LF", "Two&LF",
                                          "Three #IMG('b.gif'#IMG)&LF"};
  const std::vector<std::string> sin_dos = {todos[0], todos[2]};
  // One byte less in the second record: the header, the problems and the
  // pictures all stand a byte earlier.
  std::string corta = ok;
  corta.erase(20 + kLargoRegistroProblema + 10, 1);
  const struct {
    const char* nombre;
    std::string bytes;
    std::vector<std::string> enunciados;  // the problems read
    std::vector<std::string> imagenes;    // the pictures read
    std::vector<std::string> danos;
    std::vector<std::string> perdidas;  // the pictures lost
  } casos[] = {
      {"cut short by one byte",
       ok.substr(0, ok.size() - 1),
       todos,
       {"a.gif"},
       {byte(dir + 48 + 40) +
            "Picture 2, \"b.gif\" (35 bytes), runs past the end of the file after 34 bytes: it "
            "is left out.",
        pierde_b},
       {"b.gif"}},
      {"cut in the first picture",
       ok.substr(0, ok.size() - 40),
       todos,
       {},
       {byte(dir + 40) +
            "Picture 1, \"a.gif\" (35 bytes), runs past the end of the file after 30 bytes: "
            "it is left out.",
        byte(dir + 48 + 40) +
            "Picture 2, \"b.gif\" (35 bytes), runs past the end of the file: it is left out.",
        pierde_a, pierde_b},
       {"a.gif", "b.gif"}},
      {"a title of 4097 characters",
       Cambiar(Cambiar(TresConImagenes(std::string(4096, 'T')), "T#TITULO)", "TT#TITULO)"),
               "#ENU(Two&LF", "#ENU(Tw&LF"),
       {todos[0], "Tw&LF", todos[2]},
       {"a.gif", "b.gif"},
       {valor(ok, "TITULO") +
        "The title is 4097 characters long, more than the 4096 a header text holds: "
        "its first 4096 are kept."},
       {}},
      // A header element whose tags are damaged gives nothing; the header
      // goes on at the next element.
      {"the title missing",
       Cambiar(ok, "#TITULO(Gases#TITULO)", ""),
       todos,
       {"a.gif", "b.gif"},
       {byte(ok.find("#TITULO(") + 1) + "The header lacks \"#TITULO(\": it is left empty.",
        byte(ok.find("#BINDIR(") - 21 + 9) + "The pictures' directory should start at byte " +
            bindir + ", but it follows the last problem at byte " + std::to_string(dir - 21) +
            ": the pictures are read from there."},
       {}},
      {"the title without its end",
       Cambiar(ok, "Gases#TITULO)", "Gases"),
       todos,
       {"a.gif", "b.gif"},
       {byte(ok.find("#TITULO(") + 1) +
            "The title is damaged (\"#TITULO)\" not found): it is left empty.",
        byte(ok.find("#BINDIR(") - 8 + 9) + "The pictures' directory should start at byte " +
            bindir + ", but it follows the last problem at byte " + std::to_string(dir - 8) +
            ": the pictures are read from there."},
       {}},
      {"a number that is none",
       Cambiar(ok, "#PAGINI( 1#", "#PAGINI(on#"),
       todos,
       {"a.gif", "b.gif"},
       {valor(ok, "PAGINI") + "The first page number reads \"on\", which is not a number: the "
                              "usual setting is used."},
       {}},
      {"a picture named with a folder",
       Cambiar(ok, "a.gif    ", "../x.gif "),
       todos,
       {"b.gif"},
       {pierde_a,
        byte(dir) + "Picture 1, \"../x.gif\", is not named as a plain file: it is left out."},
       {"a.gif"}},
      // The next picture's position gives the length.
      {"a picture length that is none",
       Cambiar(ok, "35      b.gif", "3x      b.gif"),
       todos,
       {"a.gif", "b.gif"},
       {byte(dir + 40) + "Picture 1, \"a.gif\": its length \"3x      \" disagrees with where the "
                         "next picture starts: it is read as 35 bytes."},
       {}},
      // Both fields of the last entry damaged: its picture follows the one
      // before and ends the file, whole.
      {"a picture of no bytes placed past the end",
       Cambiar(ok, std::to_string(dir + 96 + 35) + "     35      ", "999999990       "),
       todos,
       {"a.gif", "b.gif"},
       {byte(dir + 48 + 32) +
            "Picture 2, \"b.gif\": its position \"99999999\" disagrees with the "
            "lengths of the pictures around it: it is read from byte " +
            std::to_string(dir + 96 + 35) + ".",
        byte(dir + 48 + 40) + "Picture 2, \"b.gif\": its length \"0       \" disagrees with where "
                              "the file ends: it is read as 35 bytes."},
       {}},
      // Its entry grown by bytes that read as digits: the data after the
      // directory moves, and the first picture is found where it starts,
      // never in the second picture's bytes, as long as they are.
      {"an entry grown by five bytes",
       Cambiar(ok, std::to_string(dir + 96 + 35) + "     35      ",
               "99999999" + std::string("0      ") + "      "),
       todos,
       {"a.gif"},
       {byte(dir + 48) + "Picture 2, \"b.gif\", has a damaged entry in the pictures' "
                         "directory: it is left out.",
        pierde_b},
       {"b.gif"}},
      // The directory stands where the writer puts it, after the last problem.
      {"the directory past the end",
       Cambiar(ok, "#BINDIR(" + bindir + std::string(5 - bindir.size(), ' '), "#BINDIR(99999"),
       todos,
       {"a.gif", "b.gif"},
       {valor(ok, "BINDIR") +
        "The pictures' directory should start at byte 99999, but it "
        "follows the last problem at byte " +
        bindir + ": the pictures are read from there."},
       {}},
      {"the directory's place garbled",
       Cambiar(ok, "#BINDIR(" + bindir, "#BINDIR(x"),
       todos,
       {"a.gif", "b.gif"},
       {valor(ok, "BINDIR") + "The place of the pictures reads \"x" +
        std::string(8 - bindir.size(), ' ') +
        "\", which is no position, but their directory follows the last problem at byte " +
        std::to_string(dir - (bindir.size() - 1)) + ": the pictures are read from there."},
       {}},
      {"the last problem cut short",
       sin_imagenes.substr(0, sin_imagenes.size() - 1),
       {"Find p.&LF", "Find p.&LF"},
       {},
       {byte(sin_imagenes.rfind("#PRO003(") + 1) +
        "Problem 3 is missing or cut short (\"#PRO003)\" not found): left out."},
       {}},
      {"the second problem garbled",
       Cambiar(ok, "#ENU(Two&LF#ENU)", "#ENX(Two&LF#ENU)"),
       sin_dos,
       {"a.gif", "b.gif"},
       {byte(elemento(2) + 8) +
        "Problem 2 has no statement and solution in \"#ENU(\" and \"#SOL(\" elements: left "
        "out."},
       {}},
      // A damaged end tag costs its problem alone: the next starts on.
      {"a damaged end tag",
       Cambiar(ok, "#PRO002)", "#PRO002]"),
       sin_dos,
       {"a.gif", "b.gif"},
       {byte(elemento(2)) +
        "Problem 2 is missing or cut short (\"#PRO002)\" not found): left out."},
       {}},
      // Noise over the tags between the first two problems: the third starts
      // on, and the picture only the first drew has no problem left.
      {"noise in the middle",
       Cambiar(ok, "#PRO001)#PRO002(", std::string(16, '\x7F')),
       {todos[2]},
       {"a.gif", "b.gif"},
       {byte(elemento(1)) +
            "Problems 1 to 2 are missing or cut short (\"#PRO001)\" not found): left out.",
        byte(dir) + "Picture 1, \"a.gif\", is drawn by none of the problems read: its name, or "
                    "the problem that draws it, is damaged."},
       {}},
      {"a bad table record",
       EnRegistro(ok, 2, 86, "ZZZZ"),
       sin_dos,
       {"a.gif", "b.gif"},
       {byte(21 + 102 + 86) + "Problem record 2: the variant field \"ZZZZ\" is not a number: "
                              "problem 2 is left out."},
       {}},
      {"a table one byte short",
       corta,
       sin_dos,
       {"a.gif", "b.gif"},
       {byte(21 + 102) + "Problem record 2 is 101 bytes long, not 102: problem 2 is left out.",
        valor(corta, "BINDIR") + "The pictures' directory should start at byte " + bindir +
            ", but it follows the last problem at byte " + std::to_string(dir - 1) +
            ": the pictures are read from there."},
       {}},
      // The file holds the picture under a name no problem draws, and the
      // problem that draws it finds none.
      {"a damaged picture name",
       Cambiar(ok, "b.gif   ", "b.gjf   "),
       todos,
       {"a.gif", "b.gjf"},
       {pierde_b, byte(dir + 48) + "Picture 2, \"b.gjf\", is drawn by none of the problems "
                                   "read: its name, or the problem that draws it, is damaged."},
       {"b.gif"}},
      // The damage in the order of the file; a problem named by its number
      // in the collection opened, where the one before it was left out.
      {"a damaged end tag and the pictures cut",
       Cambiar(ok, "#PRO002)", "#PRO002]").substr(0, ok.size() - 40),
       sin_dos,
       {},
       {pierde_a,
        byte(elemento(2)) + "Problem 2 is missing or cut short (\"#PRO002)\" not found): left out.",
        byte(dibuja("b.gif")) + "Problem 2 draws the picture \"b.gif\", which neither the file "
                                "holds whole nor this computer has: it shows it missing.",
        byte(dir + 40) +
            "Picture 1, \"a.gif\" (35 bytes), runs past the end of the file after 30 bytes: "
            "it is left out.",
        byte(dir + 48 + 40) +
            "Picture 2, \"b.gif\" (35 bytes), runs past the end of the file: it is left out."},
       {"a.gif", "b.gif"}},
  };
  const ImagenAMano nada_a_mano = [](const std::string&) { return false; };
  for (const auto& caso : casos) {
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes, nada_a_mano);
    ASSERT_TRUE(leida.Coleccion) << caso.nombre << ": " << leida.Error.Detalle();
    const ColeccionLeida& c = *leida.Coleccion;
    std::vector<std::string> enunciados, imagenes;
    for (const TProblema& p : c.Problemas) enunciados.push_back(p.Enunciado);
    for (const ImagenColeccion& im : c.Imagenes) imagenes.push_back(im.Nombre);
    EXPECT_EQ(enunciados, caso.enunciados) << caso.nombre;
    EXPECT_EQ(c.Cabecera.NProb, static_cast<int32_t>(caso.enunciados.size())) << caso.nombre;
    EXPECT_EQ(imagenes, caso.imagenes) << caso.nombre;
    // The damage is named in the order of the file, the pictures it costs
    // among the rest.
    std::vector<std::string> danos = caso.danos;
    std::stable_sort(danos.begin(), danos.end(), [](const std::string& a, const std::string& b) {
      return std::stol(a.substr(a.find(' ') + 1)) < std::stol(b.substr(b.find(' ') + 1));
    });
    EXPECT_EQ(leida.Danos, danos) << caso.nombre;
    EXPECT_EQ(leida.ImagenesPerdidas, caso.perdidas) << caso.nombre;
    for (const TProblema& p : c.Problemas) EXPECT_EQ(p.Solucion, "p = 2 atm&LF") << caso.nombre;
    for (const ImagenColeccion& im : c.Imagenes)
      EXPECT_EQ(im.Bytes, Gif(im.Nombre == "a.gif" ? 'a' : 'b')) << caso.nombre;
  }
  // What was not damaged is as written.
  const ColeccionLeida titulo = *LeerBytesColeccion(casos[2].bytes).Coleccion;
  EXPECT_EQ(titulo.Cabecera.Titulo, std::string(4096, 'T'));
  EXPECT_EQ(titulo.Cabecera.PosTi1, "Group A");
  EXPECT_EQ(LeerBytesColeccion(casos[3].bytes).Coleccion->Cabecera.PagIni, 1);
  EXPECT_EQ(LeerBytesColeccion(casos[3].bytes).Coleccion->Cabecera.PosNumPag, 9);
  EXPECT_TRUE(LeerBytesColeccion(ok, nada_a_mano).Danos.empty());
  // Without a word of what is at hand, nothing is said lost.
  EXPECT_TRUE(LeerBytesColeccion(casos[0].bytes).ImagenesPerdidas.empty());
}

// A picture known to be lost is left out of a save; the file it makes is
// whole, and reading it names the picture lost but no damage.
TEST(CollectionReader, APictureLeftOutOfASaveIsLostInAWholeFile) {
  TCabecera c = CabeceraEjemplo();
  c.NProb = 3;
  const std::vector<TProblema> lista = {ProblemaEjemplo("One #IMG('a.gif'#IMG)&LF"),
                                        ProblemaEjemplo("Two #IMG('b.gif'#IMG)&LF"),
                                        ProblemaEjemplo("Three #IMG('b.gif'#IMG)&LF")};
  for (const bool con_a : {true, false}) {
    const ArchivoEscrito escrito = EscribirBytesColeccion(c, lista, [&](const std::string& n) {
      if (n == "a.gif" && con_a) return ImagenBuscada{Gif(), {}};
      return ImagenBuscada{std::nullopt, std::nullopt, true};
    });
    ASSERT_FALSE(escrito.Error);
    const std::vector<std::string> omitidas =
        con_a ? std::vector<std::string>{"b.gif"} : std::vector<std::string>{"a.gif", "b.gif"};
    EXPECT_EQ(escrito.Omitidas, omitidas);
    EXPECT_EQ(escrito.Bytes.find("#BINDIR(00000000#BINDIR)") == std::string::npos, con_a);
    const LecturaColeccion leida =
        LeerBytesColeccion(escrito.Bytes, [](const std::string&) { return false; });
    ASSERT_TRUE(leida.Coleccion);
    EXPECT_TRUE(leida.Danos.empty()) << leida.Danos.front();
    EXPECT_EQ(leida.ImagenesPerdidas, escrito.Omitidas);
    EXPECT_EQ(leida.Coleccion->Problemas, lista);
    ASSERT_EQ(leida.Coleccion->Imagenes.size(), con_a ? 1u : 0u);
    if (con_a) {
      EXPECT_EQ(leida.Coleccion->Imagenes[0].Bytes, Gif());
    }
  }
}

// `n` problems, each told apart by its statement and record (its variant
// is its number); problem k draws picture "p<k % 20>.gif", which the file
// carries.
std::vector<TProblema> ProblemasNumerados(int n) {
  std::vector<TProblema> lista;
  for (int k = 1; k <= n; ++k) {
    TProblema p = ProblemaEjemplo("Problem " + std::to_string(k) + " draws #IMG('p" +
                                  std::to_string(k % 20) + ".gif'#IMG)&LF");
    p.NumVariante = static_cast<int16_t>(k);
    p.OpcionB = static_cast<int16_t>(1 + k % 9);
    lista.push_back(p);
  }
  return lista;
}

std::string Numerada(int n) {
  TCabecera c = CabeceraEjemplo();
  c.NProb = n;
  return EscribirBytesColeccion(
             c, ProblemasNumerados(n),
             [](const std::string& nombre) {
               return ImagenBuscada{Gif(static_cast<unsigned char>(nombre[1])), std::nullopt};
             })
      .Bytes;
}

// Where problem k's element begins (0-based) and where the next begins.
std::pair<size_t, size_t> ElementoProblema(const std::string& bytes, int k) {
  char abre[16], cierra[16];
  std::snprintf(abre, sizeof abre, "#PRO%03d(", k);
  std::snprintf(cierra, sizeof cierra, "#PRO%03d)", k);
  const size_t en = bytes.find(abre);
  return {en, bytes.find(cierra, en) + 8};
}

// The damage of a full collection that the reader once lost all or half of
// the problems to: now each costs the problems it hits, no more.
TEST(CollectionReader, FiveHundredProblemsLoseOnlyWhatIsDamaged) {
  const std::string ok = Numerada(500);
  const size_t inicio275 = ElementoProblema(ok, 275).first;
  std::string ruido = ok;
  const size_t en_ruido = inicio275 + 20;  // in the statement of problem 275
  ruido.replace(en_ruido, 400, std::string(400, '\x7F'));
  int ultimo_ruido = 275;  // the problem whose element the noise ends in
  while (ElementoProblema(ok, ultimo_ruido + 1).first < en_ruido + 400) ++ultimo_ruido;
  std::string corta = ok, sin_fin_de_linea = ok, dos_veces = ok, sin_ultimo = ok;
  corta.erase(20 + 249 * kLargoRegistroProblema + 10, 1);
  sin_fin_de_linea.erase(20 + 250 * kLargoRegistroProblema - 1, 1);
  const size_t registro3 = 20 + 2 * kLargoRegistroProblema;
  dos_veces.insert(registro3 + kLargoRegistroProblema,
                   ok.substr(registro3, kLargoRegistroProblema));
  sin_ultimo.erase(20 + 499 * kLargoRegistroProblema, kLargoRegistroProblema);
  const std::string fin_tabla = std::to_string(21 + 500 * kLargoRegistroProblema);
  const struct {
    const char* nombre;
    std::string bytes;
    int desde, hasta;  // the problems lost
    std::string primer_dano;
  } casos[] = {
      {"a damaged end tag", Cambiar(ok, "#PRO250)", "#PRO250]"), 250, 250,
       "Byte " + std::to_string(ElementoProblema(ok, 250).first + 1) +
           ": Problem 250 is missing or cut short (\"#PRO250)\" not found): left out."},
      {"400 bytes of noise", ruido, 275, ultimo_ruido,
       "Byte " + std::to_string(inicio275 + 1) + ": Problems 275 to " +
           std::to_string(ultimo_ruido) +
           " are missing or cut short (\"#PRO275)\" not found): left out."},
      {"a record's field", EnRegistro(ok, 250, 86, "ZZZZ"), 250, 250,
       "Byte " + std::to_string(21 + 249 * 102 + 86) +
           ": Problem record 250: the variant field \"ZZZZ\" is not a number: problem 250 is "
           "left out."},
      {"a byte gone from the table", corta, 250, 250,
       "Byte " + std::to_string(21 + 249 * 102) +
           ": Problem record 250 is 101 bytes long, not 102: problem 250 is left out."},
      // The record after it is read from the end of what runs on.
      {"a record's line end gone", sin_fin_de_linea, 250, 250,
       "Byte " + std::to_string(21 + 249 * 102) +
           ": Problem record 250 is 101 bytes long, not 102: problem 250 is left out."},
      // A whole record too many or too few: the records' own numbers tell.
      {"a record twice", dos_veces, 1, 0,
       "Byte " + std::to_string(registro3 + kLargoRegistroProblema + 1) +
           ": Problem record 3 stands twice in the table: the second is passed over."},
      {"the last record gone", sin_ultimo, 500, 500,
       "Byte " + std::to_string(ok.find("#BINDIR(") - kLargoRegistroProblema + 9) +
           ": The pictures' directory should start at byte " +
           std::to_string(ElementoProblema(ok, 500).second + 1) +
           ", but it follows the last "
           "problem at byte " +
           std::to_string(ElementoProblema(ok, 500).second + 1 - 102) +
           ": the pictures are read from there."},
      {"two stray bytes after the last record", Cambiar(ok, "\r\n#PROPARAM)", "\r\nXY#PROPARAM)"),
       1, 0,
       "Byte " + fin_tabla +
           ": 2 bytes after the last problem record belong to no record: they are passed over."},
  };
  const std::vector<TProblema> todos = ProblemasNumerados(500);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    std::vector<TProblema> quedan = todos;
    quedan.erase(quedan.begin() + caso.desde - 1, quedan.begin() + caso.hasta);
    EXPECT_EQ(leida.Coleccion->Problemas, quedan);
    EXPECT_EQ(leida.Coleccion->Imagenes.size(), 20u);
    ASSERT_FALSE(leida.Danos.empty());
    EXPECT_EQ(leida.Danos.front(), caso.primer_dano);
  }
  // Noise between two records (letters, blanks, line ends, a form feed)
  // costs nothing: the record after it ends at its own line end.
  const std::string ruidos = "xY \r\n\x0C";
  for (size_t largo = 1; largo <= 12; ++largo) {
    std::string metido;
    for (size_t k = 0; k < largo; ++k) metido += ruidos[(k * 7 + largo) % ruidos.size()];
    std::string bytes = ok;
    bytes.insert(20 + 10 * kLargoRegistroProblema, metido);
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    ASSERT_TRUE(leida.Coleccion) << largo;
    EXPECT_EQ(leida.Coleccion->Problemas, todos) << largo;
    ASSERT_FALSE(leida.Danos.empty());
    EXPECT_EQ(leida.Danos.front(), "Byte " + std::to_string(21 + 10 * kLargoRegistroProblema) +
                                       ": " + std::to_string(largo) +
                                       (largo == 1 ? " byte before problem record 11 belongs to no "
                                                     "record: it is passed over."
                                                   : " bytes before problem record 11 belong to no "
                                                     "record: they are passed over."))
        << largo;
  }
}

// Random damage to the problem table, the problems, the pictures'
// directory or the pictures' bytes, the kind a disk or a transfer does:
// every problem whose record and element it leaves alone is read as
// written, and the pictures with them while the damage is in the table or
// the problems and the last problem's element, after which they stand, is
// whole. A file whose damage goes unnamed has lost nothing. (The noise
// holds no "#", line end or digit, which the reader finds its way by.)
TEST(CollectionReader, RandomDamageCostsOnlyTheProblemsAndPicturesItHits) {
  constexpr int kProblemas = 40;
  constexpr size_t kImagenes = 20;
  const std::string ok = Numerada(kProblemas);
  const std::vector<TProblema> todos = ProblemasNumerados(kProblemas);
  const size_t fin_tabla = 20 + kProblemas * kLargoRegistroProblema;
  const size_t inicio_problemas = ElementoProblema(ok, 1).first;
  const size_t fin_problemas = ElementoProblema(ok, kProblemas).second;
  // Each picture's entry and bytes (0-based), from its entry as written.
  struct Imagen {
    std::string nombre, bytes;
    size_t entrada, datos;
  };
  std::vector<Imagen> imagenes;
  for (size_t j = 0; j < kImagenes; ++j) {
    const size_t entrada = fin_problemas + j * kLargoEntradaImagen;
    const std::string nombre = ok.substr(entrada, ok.find(' ', entrada) - entrada);
    imagenes.push_back({nombre, Gif(static_cast<unsigned char>(nombre[1])), entrada,
                        std::stoul(ok.substr(entrada + 32, 8)) - 1});
  }
  const size_t fin_directorio = fin_problemas + kImagenes * kLargoEntradaImagen;
  ASSERT_EQ(imagenes[0].datos, fin_directorio);
  ASSERT_EQ(imagenes.back().datos + imagenes.back().bytes.size(), ok.size());
  const struct {
    size_t inicio, fin;
  } zonas[] = {{20, fin_tabla},
               {inicio_problemas, fin_problemas},
               {fin_problemas, fin_directorio},
               {fin_directorio, ok.size()}};
  std::mt19937 rnd(66);
  const auto ruido = [&](size_t largo) {
    std::string r;
    while (r.size() < largo) {
      const char c = static_cast<char>(rnd());
      if (c != '#' && c != '\r' && c != '\n' && (c < '0' || c > '9')) r += c;
    }
    return r;
  };
  // The build checked by the sanitizers runs slower: an eighth of the rounds.
#if defined(QC_CHECKED_BUILD)
  constexpr int kRondas = 1000;
#else
  constexpr int kRondas = 8000;
#endif
  int leidos = 0;
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    const auto& zona = zonas[rnd() % std::size(zonas)];
    const size_t inicio = zona.inicio, fin = zona.fin;
    const int clase = static_cast<int>(rnd() % 4);  // replace, take out, put in, 400 of noise
    const size_t largo = clase == 3 ? 400 : 1 + rnd() % 20;
    const size_t en = inicio + rnd() % (fin - inicio - (clase == 2 ? 0 : largo));
    std::string bytes = ok;
    if (clase == 0 || clase == 3) bytes.replace(en, largo, ruido(largo));
    if (clase == 1) bytes.erase(en, largo);
    if (clase == 2) bytes.insert(en, ruido(largo));
    // Whether the damage hits the bytes from `a` to `b`.
    const auto toca = [&](size_t a, size_t b) {
      return clase == 2 ? a <= en && en < b : en < b && a < en + largo;
    };
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    ASSERT_TRUE(leida.Coleccion) << ronda << ": " << leida.Error.Detalle();
    std::map<int, const TProblema*> por_numero;
    for (const TProblema& p : leida.Coleccion->Problemas) por_numero[p.NumVariante] = &p;
    for (int k = 1; k <= kProblemas; ++k) {
      const size_t registro = 20 + (k - 1) * kLargoRegistroProblema;
      const auto [a, b] = ElementoProblema(ok, k);
      if (toca(registro, registro + kLargoRegistroProblema) || toca(a, b)) continue;
      ASSERT_TRUE(por_numero.contains(k)) << "round " << ronda << ", problem " << k;
      EXPECT_EQ(*por_numero[k], todos[static_cast<size_t>(k - 1)]) << ronda;
      ++leidos;
    }
    if (zona.fin <= fin_problemas && !toca(ElementoProblema(ok, kProblemas).first, fin_problemas)) {
      EXPECT_EQ(leida.Coleccion->Imagenes.size(), 20u) << ronda;
    }
    // Damage the reader does not name, which a save would write over, has
    // cost nothing: every problem is there, every picture too, and each
    // picture it leaves alone has its own bytes.
    if (leida.Danos.empty()) {
      EXPECT_EQ(leida.Coleccion->Problemas.size(), static_cast<size_t>(kProblemas)) << ronda;
      std::map<std::string, std::string> por_nombre;
      for (const ImagenColeccion& im : leida.Coleccion->Imagenes) por_nombre[im.Nombre] = im.Bytes;
      for (const Imagen& im : imagenes) {
        ASSERT_TRUE(por_nombre.contains(im.nombre))
            << "round " << ronda << ": " << im.nombre << " lost, and no damage named";
        if (!toca(im.entrada, im.entrada + kLargoEntradaImagen) &&
            !toca(im.datos, im.datos + im.bytes.size())) {
          EXPECT_EQ(por_nombre[im.nombre], im.bytes) << "round " << ronda << ", " << im.nombre;
        }
      }
    }
    // A problem the damage hits is left out or keeps its own record: never
    // one run into by the damage or another's. Its texts, damaged where
    // they stand, may be kept, and so may its module name, letters written
    // over letters (a module this computer lacks is read too).
    for (const TProblema& p : leida.Coleccion->Problemas) {
      ASSERT_TRUE(p.NumVariante >= 1 && p.NumVariante <= kProblemas) << ronda;
      const TProblema& original = todos[static_cast<size_t>(p.NumVariante - 1)];
      const size_t registro_de =
          20 + static_cast<size_t>(p.NumVariante - 1) * kLargoRegistroProblema;
      TProblema registro = p;
      registro.Enunciado = original.Enunciado;
      registro.Solucion = original.Solucion;
      if ((clase == 0 || clase == 3) && toca(registro_de, registro_de + 80)) {
        registro.Modulo = original.Modulo;
      }
      EXPECT_EQ(registro, original) << "round " << ronda << ", problem " << p.NumVariante;
      const auto [a, b] = ElementoProblema(ok, p.NumVariante);
      if (!toca(a, b)) {
        EXPECT_EQ(p.Enunciado, original.Enunciado) << "round " << ronda << ", " << p.NumVariante;
        EXPECT_EQ(p.Solucion, original.Solucion) << "round " << ronda << ", " << p.NumVariante;
      }
    }
  }
  EXPECT_GT(leidos, kRondas * (kProblemas - 3));
}

// ---- The pictures by the directory's own layout ----------------------------

std::string DelPrograma(const std::string& nombre) {
  return *files::ReadWholeFile(testing_support::SourceFolder() / "img" / nombre);
}
std::string DeDatos(const std::string& nombre) {
  return *files::ReadWholeFile(testing_support::SourceFolder() / "tests/data/core/pictures" /
                               nombre);
}

// A collection of `n` problems, problem k drawing picture k % the number
// of pictures, which the file carries with the bytes given.
std::string ConImagenes(const std::vector<ImagenColeccion>& imagenes, int n,
                        std::vector<TProblema>* problemas = nullptr) {
  TCabecera c = CabeceraEjemplo();
  c.NProb = n;
  std::vector<TProblema> lista;
  for (int k = 1; k <= n; ++k) {
    const std::string& nombre = imagenes[static_cast<size_t>(k) % imagenes.size()].Nombre;
    TProblema p = ProblemaEjemplo("Problem " + std::to_string(k) + " draws #IMG('" + nombre +
                                  "'DXmm=20:DYmm=20:#IMG)&LF");
    p.NumVariante = static_cast<int16_t>(k);
    lista.push_back(p);
  }
  if (problemas) *problemas = lista;
  return EscribirBytesColeccion(c, lista,
                                [&](const std::string& nombre) {
                                  for (const ImagenColeccion& im : imagenes)
                                    if (im.Nombre == nombre) return ImagenBuscada{im.Bytes, {}};
                                  return ImagenBuscada{};
                                })
      .Bytes;
}

// The pictures read, by name.
std::map<std::string, std::string> PorNombre(const ColeccionLeida& c) {
  std::map<std::string, std::string> out;
  for (const ImagenColeccion& im : c.Imagenes) out[im.Nombre] = im.Bytes;
  return out;
}

// Pictures by name, each told by its length and a digest of its bytes,
// for comparisons that print short.
std::map<std::string, std::string> Resumen(const std::map<std::string, std::string>& imagenes) {
  std::map<std::string, std::string> out;
  for (const auto& [nombre, bytes] : imagenes)
    out[nombre] = std::to_string(bytes.size()) + " bytes, " +
                  std::to_string(std::hash<std::string>{}(bytes) % 1000000007);
  return out;
}

// Pictures as cameras, editors and other programs write them, which their
// formats allow though a check of a whole picture refuses them: a GIF
// with bytes after its trailer, a JPEG with bytes after its end marker, a
// BMP whose size field is 0 and that carries padding, a picture of no
// bytes, other content under a picture's name. In a file whose directory
// agrees with itself each is the bytes its entry gives: read as they are,
// no damage named, written again byte for byte; in the middle of the
// pictures and at the file's end alike.
TEST(CollectionReader, APictureIsTheBytesItsEntryGivesWhateverTheyAre) {
  const std::string gif = DelPrograma("Q_GM_Br_2.gif");
  std::string bmp = DeDatos("small.bmp");
  bmp.replace(2, 4, std::string(4, '\0'));
  const std::vector<ImagenColeccion> validas = {
      {"trailer.gif", gif + std::string("\0\0 written by an editor", 23)},
      {"camera.jpg", DeDatos("small.jpg") + std::string(40, '\0')},
      {"nosize.bmp", bmp + std::string(6, '\0')},
      {"empty.gif", ""},
      {"note.gif", "not a picture at all"},
      {"png_named.gif", DeDatos("small.png")},
  };
  const ImagenAMano nada_a_mano = [](const std::string&) { return false; };
  for (const ImagenColeccion& valida : validas) {
    for (const bool al_final : {false, true}) {
      SCOPED_TRACE(valida.Nombre + (al_final ? " at the end" : " in the middle"));
      std::vector<ImagenColeccion> imagenes = {
          {"one.gif", DelPrograma("Q_LW_H_2.gif")}, valida, {"three.gif", gif}};
      if (al_final) std::swap(imagenes[1], imagenes[2]);
      std::vector<TProblema> problemas;
      // Problem k draws picture k % 3: the directory lists them from the second on.
      const std::string bytes = ConImagenes(imagenes, 3, &problemas);
      const LecturaColeccion leida = LeerBytesColeccion(bytes, nada_a_mano);
      ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
      EXPECT_EQ(leida.Danos, std::vector<std::string>{});
      EXPECT_EQ(leida.ImagenesPerdidas, std::vector<std::string>{});
      EXPECT_EQ(leida.Coleccion->Problemas, problemas);
      std::map<std::string, std::string> esperadas;
      for (const ImagenColeccion& im : imagenes) esperadas[im.Nombre] = im.Bytes;
      EXPECT_EQ(Resumen(PorNombre(*leida.Coleccion)), Resumen(esperadas));
      const ArchivoEscrito otra = EscribirBytesColeccion(
          leida.Coleccion->Cabecera, leida.Coleccion->Problemas, [&](const std::string& nombre) {
            return ImagenBuscada{PorNombre(*leida.Coleccion).at(nombre), {}};
          });
      EXPECT_EQ(otra.Bytes, bytes);
    }
  }
}

// Five pictures of different lengths after six problems; where their
// entries and bytes start (1-based).
struct CincoImagenes {
  std::vector<ImagenColeccion> imagenes;
  std::string bytes;
  size_t directorio = 0;
  size_t Entrada(size_t k) const { return directorio + (k - 1) * kLargoEntradaImagen; }
  size_t Posicion(size_t k) const { return std::stoul(bytes.substr(Entrada(k) - 1 + 32, 8)); }
  std::string Campo(size_t k, size_t columna) const {
    return bytes.substr(Entrada(k) - 1 + columna, 8);
  }
};

CincoImagenes Cinco() {
  CincoImagenes c;
  for (const char* nombre :
       {"Q_LW_H_2.gif", "Q_GM_Br_2.gif", "Q_GM_CO_2.gif", "Q_GM_CH_4.gif", "Q_GM_AlCl_3.gif"})
    c.imagenes.push_back({nombre, DelPrograma(nombre)});
  // Problem k draws picture k % 5: the directory lists them from the second on.
  std::rotate(c.imagenes.begin(), c.imagenes.end() - 1, c.imagenes.end());
  c.bytes = ConImagenes(c.imagenes, 6);
  std::rotate(c.imagenes.begin(), c.imagenes.begin() + 1, c.imagenes.end());
  c.directorio = std::stoul(c.bytes.substr(c.bytes.find("#BINDIR(") + 8, 8));
  return c;
}

// One field of the pictures' directory damaged, or bytes gone or come in
// before it or among the pictures: the directory's own layout (each
// picture right after the one before, the first right after the
// directory, the last ending the file) tells what is wrong, and that is
// named at its own byte. A position or a length that disagrees with the
// rest costs no picture; bytes gone or come in within a picture cost that
// picture alone.
TEST(CollectionReader, ADamagedFieldOfTheDirectoryIsNamedAndCostsNoPicture) {
  const CincoImagenes c = Cinco();
  const std::string& ok = c.bytes;
  const auto byte = [](size_t p) { return "Byte " + std::to_string(p) + ": "; };
  const auto nombre = [&](size_t k) { return "\"" + c.imagenes[k - 1].Nombre + "\""; };
  const auto largo = [&](size_t k) { return c.imagenes[k - 1].Bytes.size(); };
  // The byte at `en` (1-based), a digit, one more.
  const auto otro_digito = [&](size_t en) {
    std::string b = ok;
    b[en - 1] = static_cast<char>('0' + (b[en - 1] - '0' + 1) % 10);
    return b;
  };
  const auto con = [&](size_t en, const std::string& que) {
    std::string b = ok;
    b.replace(en - 1, que.size(), que);
    return b;
  };
  const auto posicion = [&](const std::string& b, size_t k) {
    return byte(c.Entrada(k) + 32) + "Picture " + std::to_string(k) + ", " + nombre(k) +
           ": its position \"" + b.substr(c.Entrada(k) - 1 + 32, 8) +
           "\" disagrees with the lengths of the pictures around it: it is read from byte " +
           std::to_string(c.Posicion(k)) + ".";
  };
  const auto largo_mal = [&](const std::string& b, size_t k) {
    return byte(c.Entrada(k) + 40) + "Picture " + std::to_string(k) + ", " + nombre(k) +
           ": its length \"" + b.substr(c.Entrada(k) - 1 + 40, 8) + "\" disagrees with where " +
           (k == 5 ? "the file ends" : "the next picture starts") + ": it is read as " +
           std::to_string(largo(k)) + " bytes.";
  };
  const size_t bindir = ok.find("#BINDIR(") + 9;
  std::string mas_titulo = ok, menos_datos = ok, mas_datos = ok, entre = ok;
  mas_titulo.insert(ok.find("#TITULO)"), "ABCDE");
  menos_datos.erase(c.Posicion(3) - 1 + 700, 3);
  mas_datos.insert(c.Posicion(3) - 1 + 700, std::string(14, 'Z'));
  entre.insert(c.Posicion(4) - 1, std::string(9, 'Z'));
  const std::vector<std::string> todas = {"1", "2", "3", "4", "5"};
  const struct {
    const char* que;
    std::string bytes;
    std::vector<size_t> leidas;  // the pictures read, with their own bytes
    std::function<std::vector<std::string>(const std::string&)> danos;
  } casos[] = {
      {"a digit of the first position",
       otro_digito(c.Entrada(1) + 34),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) { return std::vector<std::string>{posicion(b, 1)}; }},
      {"a digit of a middle position",
       otro_digito(c.Entrada(3) + 34),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) { return std::vector<std::string>{posicion(b, 3)}; }},
      {"a digit of the last position",
       otro_digito(c.Entrada(5) + 34),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) { return std::vector<std::string>{posicion(b, 5)}; }},
      {"a letter in a middle position",
       con(c.Entrada(3) + 32, "x"),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) { return std::vector<std::string>{posicion(b, 3)}; }},
      {"a digit of a middle length",
       otro_digito(c.Entrada(2) + 41),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) { return std::vector<std::string>{largo_mal(b, 2)}; }},
      {"a digit of the last length",
       otro_digito(c.Entrada(5) + 41),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) { return std::vector<std::string>{largo_mal(b, 5)}; }},
      {"a digit of the directory's place",
       otro_digito(bindir + 3),
       {1, 2, 3, 4, 5},
       [&](const std::string& b) {
         return std::vector<std::string>{
             byte(bindir) + "The pictures' directory should start at byte " +
             b.substr(bindir - 1, 8).substr(0, std::to_string(c.directorio).size()) +
             ", but it follows the last problem at byte " + std::to_string(c.directorio) +
             ": the pictures are read from there."};
       }},
      {"bytes come in before the directory",
       mas_titulo,
       {1, 2, 3, 4, 5},
       [&](const std::string&) {
         return std::vector<std::string>{
             byte(bindir + 5) + "The pictures' directory should start at byte " +
             std::to_string(c.directorio) + ", but it follows the last problem at byte " +
             std::to_string(c.directorio + 5) + ": the pictures are read from there."};
       }},
      {"bytes gone from a picture",
       menos_datos,
       {1, 2, 4, 5},
       [&](const std::string&) {
         return std::vector<std::string>{byte(c.Posicion(3)) + "Picture 3, " + nombre(3) + " (" +
                                         std::to_string(largo(3)) +
                                         " bytes), lacks 3 of its bytes: it is left out."};
       }},
      {"bytes come into a picture",
       mas_datos,
       {1, 2, 4, 5},
       [&](const std::string&) {
         return std::vector<std::string>{
             byte(c.Posicion(3)) + "Picture 3, " + nombre(3) + " (" + std::to_string(largo(3)) +
             " bytes), holds 14 bytes more than its entry gives: it is left out."};
       }},
      {"bytes come in between two pictures",
       entre,
       {1, 2, 3, 4, 5},
       [&](const std::string&) {
         return std::vector<std::string>{
             byte(c.Posicion(4)) +
             "9 bytes before picture 4 belong to no picture: they are passed over."};
       }},
      {"the file cut short",
       ok.substr(0, ok.size() - 1),
       {1, 2, 3, 4},
       [&](const std::string&) {
         return std::vector<std::string>{byte(c.Entrada(5) + 40) + "Picture 5, " + nombre(5) +
                                         " (" + std::to_string(largo(5)) +
                                         " bytes), runs past the end of the file after " +
                                         std::to_string(largo(5) - 1) + " bytes: it is left out."};
       }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.que);
    const LecturaColeccion leida = LeerBytesColeccion(caso.bytes);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    EXPECT_EQ(leida.Coleccion->Problemas.size(), 6u);
    std::map<std::string, std::string> esperadas;
    for (const size_t k : caso.leidas)
      esperadas[c.imagenes[k - 1].Nombre] = c.imagenes[k - 1].Bytes;
    EXPECT_EQ(Resumen(PorNombre(*leida.Coleccion)), Resumen(esperadas));
    EXPECT_EQ(leida.Danos, caso.danos(caso.bytes));
  }
  EXPECT_EQ(LeerBytesColeccion(ok).Danos, std::vector<std::string>{});
}

// A damaged name is no other picture's: of two entries of one name, which
// the writer never writes, the one out of the order in which the texts
// first draw the pictures is left out.
TEST(CollectionReader, APictureNameDamagedIntoAnothersIsLeftOut) {
  const CincoImagenes c = Cinco();
  std::string bytes = c.bytes;
  // "Q_GM_CO_2.gif" (picture 3) made "Q_GM_Br_2.gif", picture 2's name.
  bytes.replace(c.Entrada(3) - 1, 13, "Q_GM_Br_2.gif");
  const LecturaColeccion leida = LeerBytesColeccion(bytes);
  ASSERT_TRUE(leida.Coleccion);
  std::map<std::string, std::string> esperadas;
  for (const size_t k : {0, 1, 3, 4}) esperadas[c.imagenes[k].Nombre] = c.imagenes[k].Bytes;
  EXPECT_EQ(Resumen(PorNombre(*leida.Coleccion)), Resumen(esperadas));
  EXPECT_EQ(leida.Danos,
            std::vector<std::string>{
                "Byte " + std::to_string(c.Entrada(3)) +
                ": Picture 3 bears the name \"Q_GM_Br_2.gif\" of picture 2: one of the two names "
                "is damaged, and picture 3 is left out."});
}

// The opening tag "#CABECERA(" is skipped: damaged, cut or grown, it costs
// nothing, and is named; a file with nothing of a collection is still none.
TEST(CollectionReader, ADamagedOpeningTagCostsNothing) {
  const std::string ok = TresConImagenes();
  const ColeccionLeida entera = *LeerBytesColeccion(ok).Coleccion;
  const auto linea = [](const std::string& comienzo, size_t desde) {
    return "Byte 1: The file begins with \"" + comienzo +
           "\" where \"#CABECERA(\" belongs: the header is read from byte " +
           std::to_string(desde) + ".";
  };
  std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> casos;
  for (size_t k = 0; k < 10; ++k) {
    std::string b = ok;
    b[k] = 'X';
    casos.push_back(
        {"byte " + std::to_string(k + 1) + " changed", b, {linea(b.substr(0, 10), 11)}});
  }
  // Bytes gone or come in move the pictures' directory too.
  const size_t dir = std::stoul(ok.substr(ok.find("#BINDIR(") + 8, 8));
  const auto movido = [&](const std::string& b, long cuantos) {
    return "Byte " + std::to_string(b.find("#BINDIR(") + 9) +
           ": The pictures' directory should start at byte " + std::to_string(dir) +
           ", but it follows the last problem at byte " + std::to_string(dir + cuantos) +
           ": the pictures are read from there.";
  };
  std::string sin = ok, con = ok, sin_apertura = ok;
  sin.erase(2, 3);
  con.insert(5, "1234");
  sin_apertura.erase(0, 10);
  casos.push_back({"3 bytes taken out", sin, {linea("#CCERA(", 8), movido(sin, -3)}});
  casos.push_back({"4 bytes put in", con, {linea("#CABE1234CERA(", 15), movido(con, 4)}});
  casos.push_back({"the tag gone", sin_apertura, {linea("", 1), movido(sin_apertura, -10)}});
  // The table's start tag lost with it: the first record stands 100
  // bytes before its line end.
  std::string sin_tabla = ok;
  sin_tabla.erase(1, 15);
  casos.push_back({"the tag and the table's start tag gone",
                   sin_tabla,
                   {linea("#RAM(", 6),
                    "Byte 6: The start of the problem table (\"#PROPARAM(\") is damaged: the "
                    "table is taken to start at the header's start.",
                    movido(sin_tabla, -15)}});
  for (const auto& [que, bytes, danos] : casos) {
    SCOPED_TRACE(que);
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    EXPECT_EQ(leida.Coleccion->Problemas, entera.Problemas);
    EXPECT_EQ(leida.Coleccion->Cabecera, entera.Cabecera);
    EXPECT_EQ(Resumen(PorNombre(*leida.Coleccion)), Resumen(PorNombre(entera)));
    EXPECT_EQ(leida.Danos, danos);
  }
  for (const std::string& no : {std::string("GIF89a\x01\x02#CABECERA"), std::string(300, 'x')}) {
    EXPECT_TRUE(LeerBytesColeccion(no).Error.NoEsColeccion);
  }
}

// Random damage of the kinds a disk or a transfer does (bytes changed,
// taken out, put in, 400 bytes of noise, one digit changed) to the first
// bytes, the problem table, the problems, the directory's positions, the
// directory and the pictures: no file is refused, every problem the damage
// leaves alone comes back with its own record and texts and every picture
// with its own bytes, and none of them is called damaged. The pictures are
// the program's own, with some that only their formats allow among them;
// those are kept too wherever the directory's entries and the pictures'
// data stay in their places (the damage before them, or a few bytes of
// the directory written over).
TEST(CollectionReader, RandomDamageOfEveryPartCostsOnlyWhatItHits) {
  std::vector<ImagenColeccion> imagenes;
  for (const char* nombre : {"Q_LW_H_2.gif", "Q_GM_Br_2.gif", "Q_GM_CO_2.gif", "Q_GM_CH_4.gif",
                             "Q_GM_AlCl_3.gif", "Q_GM_BF_3.gif", "Q_LW_HF.gif", "Q_LW_F_2.gif"})
    imagenes.push_back({std::string("Z") + nombre, DelPrograma(nombre)});
  const std::set<std::string> propias = [&] {
    std::set<std::string> out;
    for (const ImagenColeccion& im : imagenes) out.insert(im.Nombre);
    return out;
  }();
  std::string bmp = DeDatos("small.bmp");
  bmp.replace(2, 4, std::string(4, '\0'));
  imagenes.insert(imagenes.begin() + 2, {"trailer.gif", DelPrograma("Q_GM_SO_2.gif") + "tail"});
  imagenes.insert(imagenes.begin() + 5,
                  {"camera.jpg", DeDatos("small.jpg") + std::string(9, '\0')});
  imagenes.insert(imagenes.begin() + 7, {"nosize.bmp", bmp + "pad"});
  imagenes.insert(imagenes.begin() + 9, {"note.gif", "no picture"});
  imagenes.push_back({"empty.gif", ""});
  std::vector<TProblema> problemas;
  const std::string ok = ConImagenes(imagenes, 40, &problemas);
  const LecturaColeccion entera = LeerBytesColeccion(ok);
  ASSERT_TRUE(entera.Coleccion);
  ASSERT_EQ(entera.Danos, std::vector<std::string>{});
  // Where each problem's record and element and each picture's entry and
  // bytes stand (0-based, from the file's own layout).
  struct Tramo {
    size_t a, b;
  };
  std::vector<Tramo> registros, elementos;
  for (int k = 1; k <= 40; ++k) {
    registros.push_back({20 + (k - 1) * kLargoRegistroProblema, 20 + k * kLargoRegistroProblema});
    const auto [a, b] = ElementoProblema(ok, k);
    elementos.push_back({a, b});
  }
  const size_t dir = std::stoul(ok.substr(ok.find("#BINDIR(") + 8, 8)) - 1;
  struct Imagen {
    std::string nombre, bytes;
    Tramo entrada, datos;
  };
  std::vector<Imagen> esperadas;
  const std::map<std::string, std::string> leidas = PorNombre(*entera.Coleccion);
  for (size_t j = 0; j < leidas.size(); ++j) {
    const size_t e = dir + j * kLargoEntradaImagen;
    const std::string nombre = ok.substr(e, ok.find(' ', e) - e);
    const size_t en = std::stoul(ok.substr(e + 32, 8)) - 1;
    esperadas.push_back({nombre,
                         leidas.at(nombre),
                         {e, e + kLargoEntradaImagen},
                         {en, en + leidas.at(nombre).size()}});
  }
  const size_t fin_dir = dir + esperadas.size() * kLargoEntradaImagen;
  std::mt19937 rnd(78);
  const auto ruido = [&](size_t n) {
    std::string r;
    while (r.size() < n) {
      const char ch = static_cast<char>(rnd());
      if (ch != '#' && ch != '\r' && ch != '\n' && (ch < '0' || ch > '9')) r += ch;
    }
    return r;
  };
#if defined(QC_CHECKED_BUILD)
  constexpr int kRondas = 300;
#else
  constexpr int kRondas = 2400;
#endif
  int imagenes_vistas = 0;
  for (int ronda = 0; ronda < kRondas; ++ronda) {
    // The first bytes, the table, the problems, a position, the directory, the pictures.
    const int zona = static_cast<int>(rnd() % 6);
    Tramo z{0, 10};
    if (zona == 1) z = {20, registros.back().b};
    if (zona == 2) z = {elementos.front().a, elementos.back().b};
    if (zona == 3) {
      const size_t e = esperadas[rnd() % esperadas.size()].entrada.a;
      z = {e + 32, e + 40};
    }
    if (zona == 4) z = {dir, fin_dir};
    if (zona == 5) z = {fin_dir, ok.size()};
    const int clase = static_cast<int>(rnd() % 5);  // over, out, in, 400 over, a digit
    size_t en = z.a + rnd() % (z.b - z.a);
    size_t largo = clase == 3 ? 400 : clase == 4 ? 1 : 1 + rnd() % 20;
    largo = std::min(largo, ok.size() - en);
    std::string bytes = ok;
    if (clase == 4) {
      std::vector<size_t> digitos;
      for (size_t p = z.a; p < z.b; ++p)
        if (ok[p] >= '0' && ok[p] <= '9') digitos.push_back(p);
      if (!digitos.empty()) en = digitos[rnd() % digitos.size()];
      bytes[en] = ok[en] >= '0' && ok[en] <= '9'
                      ? static_cast<char>('0' + (ok[en] - '0' + 1 + rnd() % 9) % 10)
                      : ruido(1)[0];
    } else if (clase == 1) {
      bytes.erase(en, largo);
    } else if (clase == 2) {
      bytes.insert(en, ruido(largo));
    } else {
      bytes.replace(en, largo, ruido(largo));
    }
    const auto toca = [&](Tramo t) {
      return clase == 2 ? t.a <= en && en < t.b : en < t.b && t.a < en + largo;
    };
    SCOPED_TRACE("round " + std::to_string(ronda) + ", zone " + std::to_string(zona) + ", kind " +
                 std::to_string(clase) + ", at " + std::to_string(en));
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    // A problem is told by its statement ("Problem 7 draws ..."), which a
    // changed digit of another's record leaves alone.
    std::map<std::string, const TProblema*> por_enunciado;
    for (const TProblema& p : leida.Coleccion->Problemas) por_enunciado[p.Enunciado] = &p;
    for (size_t k = 0; k < registros.size(); ++k) {
      if (toca(registros[k]) || toca(elementos[k])) continue;
      ASSERT_TRUE(por_enunciado.contains(problemas[k].Enunciado)) << "problem " << k + 1;
      EXPECT_EQ(*por_enunciado[problemas[k].Enunciado], problemas[k]) << "problem " << k + 1;
    }
    // The directory's entries out of their places (bytes taken out of it,
    // put into it, or many written over), or the pictures' data moved
    // against them, are found again by what the pictures' bytes look
    // like: only the program's own pictures need be kept then.
    const bool en_su_sitio = zona <= 2 || ((zona == 3 || zona == 4) && (clase == 0 || clase == 4));
    const std::map<std::string, std::string> vueltas = PorNombre(*leida.Coleccion);
    for (const Imagen& im : esperadas) {
      if (toca(im.entrada) || toca(im.datos)) continue;
      if (!en_su_sitio && !propias.contains(im.nombre)) continue;
      ++imagenes_vistas;
      ASSERT_TRUE(vueltas.contains(im.nombre))
          << im.nombre << " " << ::testing::PrintToString(leida.Danos);
      EXPECT_EQ(vueltas.at(im.nombre), im.bytes) << im.nombre;
      for (const std::string& d : leida.Danos) {
        const bool la_nombra = d.find("\"" + im.nombre + "\"") != std::string::npos;
        EXPECT_FALSE(la_nombra && d.find("left out") != std::string::npos) << d;
      }
    }
  }
  EXPECT_GT(imagenes_vistas, kRondas * 8);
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
