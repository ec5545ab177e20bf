/*
 * Turns the collection's problems into markup blocks, each starting with its page mark. Statements
 * carry the problem number as a positive Problema, and answers carry a negative one. Where answers
 * go depends on the header's PosSol: next to the statement, split into a separate block when long,
 * or gathered after all statements. The page header comes from the title texts. After pagination
 * has set each block's Pagina, PaginaDeProblema finds the page where a problem starts.
 */
#include "core/pages/page_composition.h"

#include <vector>

#include "engine/markup_items.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

// Statements and answers of placement 1 longer than this go in two blocks.
constexpr size_t kMaxTextoJunto = 512;

std::string RotuloRespuesta(const TextosComposicion& textos) {
  return "&+I" + textos.Answer + "&-I:& ";
}

}  // namespace

// For example, k = 7 gives 1007, so "#MARK=007", and k = 1234 gives "234"; the mark is always nine
// characters.
std::string MarcaBloque(int k) {
  return "#MARK=" + rt::Right(rt::NumTextTrim(1000 + k), 3);
}

// ColResPro holds red + 256 × green + 65536 × blue. For example, 660510 gives red 30 (660510 mod
// 256), green 20 (2580 mod 256) and blue 10; blue is not masked.
std::string EtiquetaProblema(const TCabecera& c, int i) {
  const double color = c.ColResPro;
  const double rojo = static_cast<int64_t>(rt::Int(color)) & 0xFF;
  const double verde = static_cast<int64_t>(rt::Int(color / 256)) & 0xFF;
  const double azul = rt::Int(color / 65536);
  // The printed number starts from ProIni; with ProIni 5, problem i = 1 prints as 5.
  const int32_t impreso = c.ProIni - 1 + i;
  return "&BC=" + rt::NumText(rojo) + ";" + rt::NumText(verde) + ";" + rt::NumText(azul) +
         ":&FF=REC,20,5.5:" + TextoComoEscrito(c.ProPre) + rt::NumTextTrim(impreso) +
         TextoComoEscrito(c.ProSuf) + " &BC=Blanco:&FF=REC,20,5.5:";
}

std::string CabeceraPagina(const TCabecera& c) {
  // The titles print as the teacher typed them: hyphens as hyphens, an
  // "&", a "#" or a line of underscores as they stand.
  std::string out;
  if (!c.PreTit.empty()) {
    out += "&-B&FN=Arial:&FS=10:" + TextoComoEscrito(c.PreTit) + "&FN=Times New Roman:&LF&LF";
  }
  if (!c.Titulo.empty()) {
    out += "#DOL(&+B&FN=Arial:&FS=12:" + TextoComoEscrito(c.Titulo) +
           "&SP=98: #DOL)&FN=Times New Roman:&-B&LF";
  }
  if (!c.PosTi1.empty()) {
    out += "&LF&-B&FN=Arial:&FS=10:" + TextoComoEscrito(c.PosTi1) + "&FN=Times New Roman:&LF";
  }
  if (!c.PosTi2.empty()) {
    out += "&-B&FN=Arial:&FS=10:" + TextoComoEscrito(c.PosTi2) + "&FN=Times New Roman:&LF";
  }
  // The size reset and extra line are added only when some title was written, so a collection
  // without titles gets an empty header.
  if (!out.empty()) out += "&FS=12:&LF";
  return out;
}

std::string CabeceraPagina() {
  return CabeceraPagina(Coleccion().Cabecera);
}

// n counts the blocks made, and block n takes mark n. The caller's span must hold up to two blocks
// per problem plus one per gathered answer.
int32_t ComponerTextosBloques(const TCabecera& c, std::span<const TProblema> problemas,
                              const TextosComposicion& textos, std::span<TBloque> bloques) {
  int32_t n = 0;
  const auto agregar = [&](std::string texto, int32_t problema) {
    ++n;
    // Every block starts unpaginated at page 0.
    bloques[static_cast<size_t>(n - 1)] = TBloque{MarcaBloque(n) + texto, 0, problema, {}};
  };
  std::vector<std::string> respuestas;
  int i = 0;
  for (const TProblema& p : problemas) {
    ++i;
    YieldToEvents();
    const std::string etiqueta = "&+B" + EtiquetaProblema(c, i) + "&-B& ";
    const std::string enunciado = etiqueta + p.Enunciado;
    // The length test counts the statement as the block carries it, mark included.
    const size_t largo_enunciado = MarcaBloque(n + 1).size() + enunciado.size();
    // Placement 1 keeps statement and answer in one block only when both are at most 512
    // characters.
    if (c.PosSol == 1 && largo_enunciado <= kMaxTextoJunto && p.Solucion.size() <= kMaxTextoJunto) {
      agregar(enunciado + RotuloRespuesta(textos) + p.Solucion + "&LF", i);
    } else if (c.PosSol == 1) {
      agregar(enunciado + "&LF", i);
      agregar(RotuloRespuesta(textos) + p.Solucion + "&LF", -i);
    } else {
      // Placements 2 and 3 gather the answers; any other value (a damaged
      // file) composes the statements alone, as placement 0 does.
      agregar(enunciado + "&LF", i);
      // Problems with an empty answer add nothing to the gathered list.
      if ((c.PosSol == 2 || c.PosSol == 3) && !p.Solucion.empty()) {
        respuestas.push_back(" &+B" + EtiquetaProblema(c, i) + "&-B& " + p.Solucion);
      }
    }
    YieldToEvents();
  }
  if (!respuestas.empty()) {
    // The "Answers:" heading goes into the first gathered block, so it is always paginated with
    // that answer.
    respuestas.front() = "&+B" + textos.Answers + ":&-B&LF" + respuestas.front();
    int32_t j = 0;
    // Gathered answers are numbered -1, -2, … in list order, not by problem. If problem 2 has no
    // answer, problem 3's answer gets -2.
    for (std::string& r : respuestas) agregar(std::move(r), -(++j));
  }
  return n;
}

int16_t PaginaDeProblema(int numProblema) {
  const EstadoColeccion& col = Coleccion();
  // Zero keeps PaginaActual when it lies within 1 to NumPaginas, and otherwise falls back to 1.
  if (numProblema == 0) {
    return col.PaginaActual >= 1 && col.PaginaActual <= col.NumPaginas ? col.PaginaActual : 1;
  }
  // A negative number is looked up as its absolute value.
  const int buscado = numProblema < 0 ? -numProblema : numProblema;
  for (int k = 1; k <= col.NumBloques; ++k) {
    const TBloque& b = col.Bloques[static_cast<size_t>(k - 1)];
    // The first block in order matches. Statements always come before their answers, so this is
    // the statement's page, or the page a tall statement starts on.
    if (b.Problema == buscado || b.Problema == -buscado) return static_cast<int16_t>(b.Pagina);
  }
  // A problem with no block, for example one beyond NProb, falls back to page 1.
  return 1;
}
