#include "core/collection/collection_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <random>

#include "tests/core/collection/collection_test_data.h"

namespace {

using collection_test::CabeceraEjemplo;
using collection_test::ProblemaEjemplo;

// Pictures looked up in a fixed table instead of the picture folders.
BuscadorImagenes Tabla(std::map<std::string, std::string> imagenes) {
  return [imagenes](const std::string& nombre) {
    ImagenBuscada out;
    if (auto it = imagenes.find(nombre); it != imagenes.end()) out.Bytes = it->second;
    return out;
  };
}

std::string Escribir(const TCabecera& c, const std::vector<TProblema>& problemas,
                     const BuscadorImagenes& buscar = Tabla({})) {
  TCabecera cabecera = c;
  cabecera.NProb = static_cast<int32_t>(problemas.size());
  ArchivoEscrito escrito = EscribirBytesColeccion(cabecera, problemas, buscar);
  EXPECT_FALSE(escrito.Error.has_value());
  return escrito.Bytes;
}

const std::string kRegistro =
    "ANEU_QUIM_DIS" + std::string(67, ' ') + "0071230045100301" + "0001\r\n";

const std::string kSinImagenes =
    "#CABECERA(#PROPARAM(" + kRegistro +
    "#PROPARAM)#TITULO(Gases#TITULO)#POSTI1(Group A#POSTI1)#POSNUMPAG( 9#POSNUMPAG)"
    "#COLRESPRO( 255#COLRESPRO)#ORDENA(1#ORDENA)#PAGINI( 1#PAGINI)#POSSOL( 2#POSSOL)"
    "#PROPRE((#PROPRE)#PROSUF()#PROSUF)#PROINI( 1#PROINI)#BINDIR(00000000#BINDIR)#CABECERA)"
    "#PRO001(#ENU(Find p.&LF#ENU)#SOL(p = 2 atm&LF#SOL)#PRO001)";

TEST(CollectionFile, SmallCollectionIsWrittenByteForByte) {
  EXPECT_EQ(Escribir(CabeceraEjemplo(), {ProblemaEjemplo()}), kSinImagenes);
}

TEST(CollectionFile, PicturesFollowInADirectoryOfFixedEntries) {
  const std::string enunciado = "See #IMG('cell.gif'DXmm=20:DYmm=-20:#IMG).&LF";
  const std::string bytes = Escribir(CabeceraEjemplo(), {ProblemaEjemplo(enunciado)},
                                     Tabla({{"cell.gif", std::string("GIF\0\x01\xff", 6)}}));
  std::string texto = kSinImagenes;
  texto.replace(texto.find("Find p.&LF"), 10, enunciado);
  const size_t t = texto.size();  // up to the last problem element
  const std::string posicion = std::to_string(t + 1);
  texto.replace(texto.find("00000000"), 8, posicion + std::string(8 - posicion.size(), ' '));
  const std::string primera = std::to_string(t + 48 + 1);
  const std::string entrada = "cell.gif" + std::string(24, ' ') + primera +
                              std::string(8 - primera.size(), ' ') + "6       ";
  EXPECT_EQ(bytes, texto + entrada + std::string("GIF\0\x01\xff", 6));
}

TEST(CollectionFile, NumberFormsOfTheHeaderAndRecords) {
  TCabecera c = CabeceraEjemplo();
  c.PreTit = "   ";  // blank: left out
  c.PosTi1.clear();
  c.Titulo.clear();  // always written
  c.PosNumPag = -3;
  c.Ordena = false;
  TProblema p = ProblemaEjemplo();
  p.Aux = 1234;  // cut to its last digits
  p.NumVariante = 12345;
  p.Modulo = std::string(90, 'M');
  const std::string bytes = Escribir(c, {p});
  EXPECT_NE(bytes.find("#PROPARAM)#TITULO(#TITULO)#POSNUMPAG(-3#POSNUMPAG)"), std::string::npos);
  EXPECT_NE(bytes.find("#ORDENA(0#ORDENA)"), std::string::npos);
  EXPECT_EQ(bytes.find("#PRETIT("), std::string::npos);
  EXPECT_EQ(bytes.substr(20, 102), std::string(80, 'M') + "0072342345100301" + "0001\r\n");
}

TEST(CollectionFile, PictureNamesAreGatheredOnceInOrderOfFirstUse) {
  const std::string pre(100, ' ');
  const NombresImagenes n = BuscarNombresImagenes(
      pre + "#IMG('b.gif'#IMG) #img('a.gif'DIST#img) #IMG('b.gif'#IMG) #IMG('B.gif'#IMG)");
  EXPECT_EQ(n.Nombres, (std::vector<std::string>{"b.gif", "a.gif", "B.gif"}));
  EXPECT_FALSE(n.Error);
  EXPECT_TRUE(BuscarNombresImagenes(pre + "#IMG('open.gif'").Error);
  EXPECT_TRUE(BuscarNombresImagenes(pre + "#IMG(noquotes#IMG) 'x'").Error);
}

// The names as the file format gathers them, each search made afresh: the
// first "#IMG(" (in any case) from the start, after a find at p the
// closing tag from p + 6 and the next "#IMG(" from p + 10, the name between
// the first two apostrophes from p on, and a picture without a closing tag
// or a name before it an error. With each name, the 1-based position where
// it is first written.
std::optional<std::vector<std::pair<std::string, long>>> NombresUnoAUno(const std::string& texto) {
  std::string mayusculas = texto;
  for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::vector<std::pair<std::string, long>> nombres;
  for (size_t p = mayusculas.find("#IMG("); p != std::string::npos;
       p = mayusculas.find("#IMG(", p + 10)) {
    const size_t fin = mayusculas.find("#IMG)", p + 6);
    const size_t a1 = texto.find('\'', p);
    const size_t a2 = a1 == std::string::npos ? a1 : texto.find('\'', a1 + 1);
    if (fin == std::string::npos || a2 == std::string::npos || a2 > fin) return std::nullopt;
    const std::string nombre = texto.substr(a1 + 1, a2 - a1 - 1);
    if (std::none_of(nombres.begin(), nombres.end(),
                     [&](const auto& n) { return n.first == nombre; }))
      nombres.emplace_back(nombre, static_cast<long>(a1) + 2);
  }
  return nombres;
}

// A text read once (each search going on from where the one before found
// its tag) gives what searching afresh for each picture gives, over texts
// put together from tags, apostrophes and names.
TEST(CollectionFile, PictureNamesAreGatheredInOneReading) {
  const char* piezas[] = {"#IMG(", "#img(", "#IMG)", "#Img)", "'", "a.gif", "B.gif",
                          "b.gif", " ",     "x",     "#IMG",  "(", ")",     "''"};
  std::mt19937 azar(11);
  for (int n = 0; n < 20000; ++n) {
    std::string texto;
    const int largo = 1 + static_cast<int>(azar() % 14);
    for (int k = 0; k < largo; ++k) texto += piezas[azar() % std::size(piezas)];
    const NombresImagenes leidos = BuscarNombresImagenes(texto, 1);
    const auto esperados = NombresUnoAUno(texto);
    ASSERT_EQ(!leidos.Error, esperados.has_value()) << texto;
    if (esperados) {
      std::vector<std::pair<std::string, long>> leidas;
      ASSERT_EQ(leidos.Posiciones.size(), leidos.Nombres.size()) << texto;
      for (size_t k = 0; k < leidos.Nombres.size(); ++k)
        leidas.emplace_back(leidos.Nombres[k], leidos.Posiciones[k]);
      ASSERT_EQ(leidas, *esperados) << texto;
    }
  }
}

TEST(CollectionFile, AMissingPictureIsNamedAndNothingIsMade) {
  TCabecera c = CabeceraEjemplo();
  c.NProb = 1;
  const std::vector<TProblema> problemas{ProblemaEjemplo("#IMG('gone.gif'#IMG)&LF")};
  const ArchivoEscrito escrito = EscribirBytesColeccion(c, problemas, Tabla({}));
  ASSERT_TRUE(escrito.Error);
  EXPECT_EQ(escrito.Error->ImagenFaltante, "gone.gif");
  EXPECT_TRUE(escrito.Bytes.empty());
}

// Pictures of a format the reader does not check come back as they were,
// whatever their bytes.
TEST(CollectionFile, RoundTripIsByteIdentical) {
  std::string todos_los_bytes;
  for (int b = 0; b < 256; ++b) todos_los_bytes += static_cast<char>(b);
  TCabecera c = CabeceraEjemplo();
  c.PreTit = "Riverside School";
  c.PosTi2 = "Term 2 · 2024";
  c.ColResPro = 16777215;
  std::vector<TProblema> problemas;
  for (int i = 0; i < 12; ++i) {
    TProblema p = ProblemaEjemplo("Problem " + std::to_string(i) + " #IMG('p" +
                                      std::to_string(i % 3) + ".pcx'DXmm=10:#IMG)&LF",
                                  i % 4 ? "x = 1&LF" : "");
    p.OpcionB = static_cast<int16_t>(i);
    problemas.push_back(p);
  }
  const auto imagenes = Tabla({{"p0.pcx", todos_los_bytes}, {"p1.pcx", "one"}, {"p2.pcx", ""}});
  for (bool con_imagenes : {true, false}) {
    if (!con_imagenes) {
      for (auto& p : problemas) p.Enunciado = "Plain.&LF";
    }
    const std::string primera = Escribir(c, problemas, imagenes);
    const LecturaColeccion leida = LeerBytesColeccion(primera);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    EXPECT_EQ(leida.Coleccion->Problemas, problemas);
    EXPECT_EQ(leida.Coleccion->Imagenes.size(), con_imagenes ? 3u : 0u);
    std::map<std::string, std::string> devueltas;
    for (const auto& im : leida.Coleccion->Imagenes) devueltas[im.Nombre] = im.Bytes;
    const std::string segunda =
        Escribir(leida.Coleccion->Cabecera, leida.Coleccion->Problemas, Tabla(devueltas));
    EXPECT_EQ(segunda, primera);
  }
}

TEST(CollectionFile, ReadingGivesHeaderProblemsAndModules) {
  TProblema otro = ProblemaEjemplo("a#SOL(b", "c");
  otro.Modulo = "ANEU_QUIM_EAB";
  const std::string bytes =
      Escribir(CabeceraEjemplo(), {ProblemaEjemplo(), otro, ProblemaEjemplo("", "")});
  const LecturaColeccion leida = LeerBytesColeccion(bytes);
  ASSERT_TRUE(leida.Coleccion);
  TCabecera esperada = CabeceraEjemplo();
  esperada.NProb = 3;
  EXPECT_EQ(leida.Coleccion->Cabecera, esperada);
  EXPECT_EQ(leida.Coleccion->CodigosColeccion,
            (std::vector<std::string>{"ANEU_QUIM_DIS", "ANEU_QUIM_EAB"}));
  // A statement may hold "#SOL(" on its own.
  EXPECT_EQ(leida.Coleccion->Problemas[1].Enunciado, "a#SOL(b");
  EXPECT_EQ(leida.Coleccion->Problemas[1].Solucion, "c");
  EXPECT_EQ(leida.Coleccion->Problemas[2].Enunciado, "");
}

TEST(CollectionFile, HeaderNumbersMayCarryBlanksAndDecimals) {
  std::string bytes = kSinImagenes;
  bytes.replace(bytes.find("( 1#PAGINI"), 3, "(  2.5 ");
  bytes.replace(bytes.find("( 1#PROINI"), 3, "(3.5");
  const LecturaColeccion leida = LeerBytesColeccion(bytes);
  ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
  EXPECT_EQ(leida.Coleccion->Cabecera.PagIni, 2);  // halves to even
  EXPECT_EQ(leida.Coleccion->Cabecera.ProIni, 4);
}

TEST(CollectionFile, FirstProblemAndPageNumbersComeInTheRangeTheOptionsAdmit) {
  const std::pair<const char*, int32_t> casos[] = {
      {" 2147483647", 1999}, {" 2000", 1999}, {" 1999", 1999}, {" 0", 1}, {"-2147483648", 1}};
  for (const auto& [texto, esperado] : casos) {
    std::string bytes = kSinImagenes;
    bytes.replace(bytes.find(" 1#PAGINI"), 2, texto);
    bytes.replace(bytes.find(" 1#PROINI"), 2, texto);
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    EXPECT_EQ(leida.Coleccion->Cabecera.ProIni, esperado) << texto;
    EXPECT_EQ(leida.Coleccion->Cabecera.PagIni, esperado) << texto;
  }
}

// The records' own numbers (columns 97-100) are not read back where the
// table is whole: a first problem number the options would not admit,
// which the writer fills into them as it is ("00-3" below 0, the last four
// digits past 9999), pairs every record with its own texts. The numbers
// still tell a record that stands twice, across 9999 to 0 as well.
TEST(CollectionFile, RecordsInOrderAreReadInOrderWhateverNumbersTheyCarry) {
  std::vector<TProblema> problemas;
  for (int k = 1; k <= 5; ++k) {
    TProblema p = ProblemaEjemplo("Problem " + std::to_string(k) + "&LF");
    p.NumTipo = static_cast<int16_t>(k);
    p.NumVariante = static_cast<int16_t>(100 + k);
    problemas.push_back(p);
  }
  for (const int32_t pro_ini : {1, 0, 2000, 9999, -3}) {
    SCOPED_TRACE(pro_ini);
    TCabecera c = CabeceraEjemplo();
    c.ProIni = pro_ini;
    const std::string bytes = Escribir(c, problemas);
    const LecturaColeccion leida = LeerBytesColeccion(bytes);
    ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
    EXPECT_EQ(leida.Coleccion->Problemas, problemas);
    EXPECT_EQ(leida.Danos, std::vector<std::string>{});
    EXPECT_EQ(leida.Coleccion->Cabecera.ProIni, std::clamp(pro_ini, 1, 1999));
  }
  TCabecera c = CabeceraEjemplo();
  c.ProIni = 9998;  // the records number 9998, 9999, 0000, 0001, 0002
  std::string bytes = Escribir(c, problemas);
  ASSERT_NE(bytes.find("0000\r\n"), std::string::npos);
  const size_t tercero = 20 + 2 * kLargoRegistroProblema;
  bytes.insert(tercero + kLargoRegistroProblema, bytes.substr(tercero, kLargoRegistroProblema));
  const LecturaColeccion leida = LeerBytesColeccion(bytes);
  ASSERT_TRUE(leida.Coleccion) << leida.Error.Detalle();
  EXPECT_EQ(leida.Coleccion->Problemas, problemas);
  ASSERT_FALSE(leida.Danos.empty());
  EXPECT_EQ(leida.Danos.front(), "Byte " + std::to_string(tercero + kLargoRegistroProblema + 1) +
                                     ": Problem record 3 stands twice in the table: the second is "
                                     "passed over.");
  // One record's number damaged: the record stays in its place.
  bytes = Escribir(c, problemas);
  bytes.replace(tercero + 96, 4, "0007");
  const LecturaColeccion otra = LeerBytesColeccion(bytes);
  ASSERT_TRUE(otra.Coleccion);
  EXPECT_EQ(otra.Coleccion->Problemas, problemas);
  EXPECT_EQ(otra.Danos, std::vector<std::string>{
                            "Byte " + std::to_string(tercero + 97) +
                            ": Problem record 3: its number \"0007\" is out of step with the "
                            "records around it: the record is read in its place."});
}

// A header text is kept as it is, so one that holds the tag ending its own
// element or the header, or is longer than the reader takes, is refused
// with a message that names the text; every other text reads back unchanged.
TEST(CollectionFile, HeaderTextsThatWouldEndTheirElementAreRefused) {
  struct Caso {
    std::string TCabecera::*campo;
    std::string texto;
    const char* nombre;  // empty: the text is kept
  };
  const Caso casos[] = {
      {&TCabecera::Titulo, "Acids #TITULO) bases", "title"},
      {&TCabecera::PreTit, "#PRETIT)", "line above the title"},
      {&TCabecera::PosTi1, "x#CABECERA)y", "first line under the title"},
      {&TCabecera::PosTi2, "#POSTI2)", "second line under the title"},
      {&TCabecera::ProPre, "#CABECERA)", "text before each problem number"},
      {&TCabecera::ProSuf, ")#PROSUF)", "text after each problem number"},
      {&TCabecera::Titulo, "#PRETIT) #POSTI1( #TITULO #CABECERA(", ""},
      {&TCabecera::ProPre, "#PROSUF)", ""},
      {&TCabecera::PosTi1, "#posti1)", ""},
      {&TCabecera::PosTi1, std::string(kMaxLargoTextoCabecera + 1, 'x'),
       "first line under the title"},
      {&TCabecera::PosTi1, std::string(kMaxLargoTextoCabecera, 'x'), ""},
  };
  for (const Caso& caso : casos) {
    TCabecera c = CabeceraEjemplo();
    c.NProb = 1;
    c.*caso.campo = caso.texto;
    const std::vector<TProblema> problemas = {ProblemaEjemplo()};
    const ArchivoEscrito escrito = EscribirBytesColeccion(c, problemas, Tabla({}));
    if (*caso.nombre) {
      ASSERT_TRUE(escrito.Error) << caso.texto;
      EXPECT_TRUE(escrito.Bytes.empty());
      EXPECT_NE(escrito.Error->Descripcion.find(caso.nombre), std::string::npos)
          << escrito.Error->Descripcion;
      continue;
    }
    ASSERT_FALSE(escrito.Error) << caso.texto.size();
    const LecturaColeccion leida = LeerBytesColeccion(escrito.Bytes);
    ASSERT_TRUE(leida.Coleccion) << caso.texto << ": " << leida.Error.Detalle();
    EXPECT_EQ(leida.Coleccion->Cabecera, c) << caso.texto;
  }
}

}  // namespace
