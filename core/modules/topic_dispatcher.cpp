// The dispatcher every topic module shares, and the English fallback
// dispatcher. A module differs from the others only in its name and its
// table of type routines.
#include <string>
#include <vector>

#include "core/modules/catalogue_record.h"
#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "core/modules/generator_module.h"
#include "core/modules/english_articles.h"
#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "core/modules/problem_code.h"
#include "core/modules/topic_labels.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace {

std::string Etiqueta(const ModuloGenerador& modulo) {
  return modulo.Nombre + ":";
}

// "_CEP_" for "ANEU_QUIM_CEP:": the infix of the type's title and
// description keys (S_CEP_3, D_CEP_3).
std::string Infijo(const std::string& etiqueta) {
  return "_" + rt::Left(rt::Right(etiqueta, 4), 3) + "_";
}

RutinaGenerador Rutina(const ModuloGenerador& modulo, int32_t tipo) {
  if (tipo < 1 || static_cast<size_t>(tipo) > modulo.Tipos.size()) return nullptr;
  return modulo.Tipos[static_cast<size_t>(tipo) - 1];
}

// The statement by which a module answers a type number it has no routine
// for; "__" draws the tag's underscores as they are.
void EscribirSinRutina(const std::string& etiqueta) {
  ParametrosGenerador& g = Generador();
  const TextosComunes& c = Comunes();
  g.Enunciado = "<" + c.TxtError_in_module + " " + rt::Replace(etiqueta, "_", "__") + ". " +
                c.TxtError_no_routine + g.NumTipoProblema + ">&LF";
  g.Solucion = "&LF";
}

void EjecutarTipo(const ModuloGenerador& modulo, int32_t tipo) {
  if (RutinaGenerador rutina = Rutina(modulo, tipo)) {
    rutina();
    // The texts put "a" before their numbers and symbols; which article
    // reads right is known only now that they are written in.
    ParametrosGenerador& g = Generador();
    ArticulosIngleses(g.Enunciado);
    ArticulosIngleses(g.Solucion);
  } else {
    EscribirSinRutina(Etiqueta(modulo));
  }
}

// Decodes the code, empties the outputs and reseeds the random stream:
// the type and form come from the code, the numbers are drawn anew.
int32_t PrepararProblema(const std::string& codigo) {
  ParametrosGenerador& g = Generador();
  DecodificarCodigo(codigo, g);
  g.Enunciado.clear();
  g.Solucion.clear();
  SharedRandom().SeedFromClock();
  return rt::CLng(rt::Val(g.NumTipoProblema));
}

std::string UnProblema(const ModuloGenerador& modulo, const std::string& codigo,
                       std::string& enunciado, std::string& solucion) {
  ParametrosGenerador& g = Generador();
  const int32_t tipo = PrepararProblema(codigo);
  // A missing title clears TextosOK, and the English module takes over.
  g.TituloSubtema = GetL_QUI("S" + Infijo(Etiqueta(modulo)) + std::to_string(tipo), -1);
  EjecutarTipo(modulo, tipo);
  enunciado = g.Enunciado;
  solucion = g.Solucion;
  return {};
}

// ---- Catalogue -------------------------------------------------------------

// The records of one catalogue answer, each topic's header written before
// the first record under it.
class RespuestaCatalogo {
 public:
  void Anadir(const CamposRegistro& campos) {
    const std::string cabecera = CabeceraTema(campos.NumTema, campos.Asignatura, campos.Tema);
    if (cabeceras_.EsNueva(cabecera)) texto_ += cabecera;
    texto_ += RegistroCatalogo(campos);
  }
  const std::string& Texto() const { return texto_; }

 private:
  CabecerasEscritas cabeceras_;
  std::string texto_;
};

// The chemistry subjects of the chosen educational system, in order.
std::vector<int> AsignaturasQuimica() {
  const DatosSYSEDU& s = SistemaEducativo();
  std::vector<int> asignaturas;
  if (s.SYSEDU_Archivo.empty()) return asignaturas;
  for (int j = 1; j <= s.N_ASIG && static_cast<size_t>(j) < s.ASIG_MODB.size(); ++j) {
    if (s.ASIG_MODB[static_cast<size_t>(j)].find("<QUI>") != std::string::npos)
      asignaturas.push_back(j);
  }
  return asignaturas;
}

// The type just described, once under every chemistry subject that offers
// it, with that subject's labels.
void RegistrosDeAsignaturas(int tipo, const std::string& etiqueta,
                            const std::vector<int>& asignaturas, RespuestaCatalogo& respuesta) {
  ParametrosGenerador& g = Generador();
  if (g.NombreAsignatura.empty() || g.TituloSubtema.empty() || g.NombreTema.empty()) return;
  for (int j : asignaturas) {
    const EtiquetasTipo e = EtiquetasTema(j, tipo, etiqueta);
    if (e.Asignatura.empty() || e.Tema.empty() || e.Titulo.empty()) continue;
    g.NumTipoProblema = CampoNumero3(std::to_string(tipo));
    g.ClaseProblema = CampoClase(g.ClaseProblema);
    g.MaxApartados = CampoNumero3(g.MaxApartados);
    respuesta.Anadir({.NumTema = CampoNumero3(e.NumTema),
                      .NumSubtema = CampoNumero3(e.NumSubtema),
                      .Asignatura = CampoTexto(e.Asignatura, 65),
                      .Tema = CampoTexto(e.Tema, 80),
                      .Titulo = CampoTexto(e.Titulo, 80),
                      .Clase = g.ClaseProblema,
                      .NumTipo = g.NumTipoProblema,
                      .MaxApartados = g.MaxApartados,
                      .Descripcion = CampoTexto(e.Descripcion, 160)});
  }
}

// The type just described, with the module's own labels, when all of its
// texts were found. The catalogue fields keep their field forms afterwards.
void RegistroPropio(int tipo, RespuestaCatalogo& respuesta) {
  ParametrosGenerador& g = Generador();
  if (g.NombreAsignatura.empty() || !g.TextosOK) return;
  g.NumTipoProblema = CampoNumero3(std::to_string(tipo));
  g.NumTema = CampoNumero3(g.NumTema);
  g.NumSubtema = CampoNumero3(g.NumSubtema);
  g.NombreAsignatura = CampoTexto(g.NombreAsignatura, 65);
  g.NombreTema = CampoTexto(g.NombreTema, 80);
  g.TituloSubtema = CampoTexto(g.TituloSubtema, 80);
  g.ClaseProblema = CampoClase(g.ClaseProblema);
  g.MaxApartados = CampoNumero3(g.MaxApartados);
  g.DescripSubtema = CampoTexto(g.DescripSubtema, 160);
  respuesta.Anadir({.NumTema = g.NumTema,
                    .NumSubtema = g.NumSubtema,
                    .Asignatura = g.NombreAsignatura,
                    .Tema = g.NombreTema,
                    .Titulo = g.TituloSubtema,
                    .Clase = g.ClaseProblema,
                    .NumTipo = g.NumTipoProblema,
                    .MaxApartados = g.MaxApartados,
                    .Descripcion = g.DescripSubtema});
}

std::string Catalogo(const ModuloGenerador& modulo) {
  ParametrosGenerador& g = Generador();
  const std::string etiqueta = Etiqueta(modulo);
  const std::string infijo = Infijo(etiqueta);
  const bool conSistema = !SistemaEducativo().SYSEDU_Archivo.empty();
  const std::vector<int> asignaturas = AsignaturasQuimica();
  RespuestaCatalogo respuesta;
  const auto tipos = static_cast<int>(modulo.Tipos.size());
  for (int i = 1; i <= tipos; ++i) {
    g.NombreAsignatura.clear();
    g.TextosOK = true;
    g.DescripSubtema = GetL_QUI("D" + infijo + std::to_string(i), -1);
    g.TituloSubtema = GetL_QUI("S" + infijo + std::to_string(i), -1);
    if (RutinaGenerador rutina = Rutina(modulo, i)) rutina();
    g.NombreTema = GetL_QUI(g.ClaveTema, -1);
    if (conSistema) {
      RegistrosDeAsignaturas(i, etiqueta, asignaturas, respuesta);
    } else {
      RegistroPropio(i, respuesta);
    }
  }
  return etiqueta + respuesta.Texto();
}

}  // namespace

std::string GenerarProblema(const ModuloGenerador& modulo, const std::string& codigo,
                            std::string& enunciado, std::string& solucion, bool catalogo) {
  Generador().ModoCatalogo = catalogo;
  if (catalogo) return Catalogo(modulo);
  return UnProblema(modulo, codigo, enunciado, solucion);
}

std::string GenerarProblemaRespaldo(const ModuloGenerador& modulo, const std::string& codigo,
                                    std::string& enunciado, std::string& solucion) {
  const int32_t tipo = PrepararProblema(codigo);
  EjecutarTipo(modulo, tipo);
  enunciado = Generador().Enunciado;
  solucion = Generador().Solucion;
  return {};
}
