#include "core/modules/topic_labels.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/subject_texts.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace {

// A number as a label writes it: optional sign, digits with at most one
// decimal point, optional exponent.
bool EsNumero(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t cifras = 0;
  bool punto = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      ++cifras;
    } else if (t[i] == '.' && !punto) {
      punto = true;
    } else {
      break;
    }
  }
  if (cifras == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (i == t.size()) return false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  }
  return i == t.size();
}

// A label marker at the start of `texto`: "<#" n "#>" and the like. Holds
// what stands between the marks and what follows the closing mark.
struct Marca {
  std::string dentro;
  std::string resto;
};

bool Empieza(const std::string& texto, std::string_view apertura) {
  return texto.compare(0, apertura.size(), apertura) == 0;
}

// The marker that `texto` begins with (the caller has checked the opening
// mark); nothing when the closing mark is missing. The closing mark is
// looked for after the opening one, so "<#>" is not closed.
std::optional<Marca> LeerMarca(const std::string& texto, std::string_view cierre) {
  const size_t fin = texto.find(cierre, 2);
  if (fin == std::string::npos) return std::nullopt;
  return Marca{rt::Trim(texto.substr(2, fin - 2)), rt::Trim(texto.substr(fin + cierre.size()))};
}

void Avisar(const std::string& texto) {
  ShowMessage(texto, MsgIcon::Exclamation);
}

// The working-out of one type within one subject (the steps of
// EtiquetasTema), writing the labels as it goes.
class Calculo {
 public:
  Calculo(int asignatura, int numTipo, const std::string& etiquetaModulo)
      : asig_(asignatura), g_(Generador()) {
    const std::string m = "_" + rt::Left(rt::Right(etiquetaModulo, 4), 3) + "_";
    claveS_ = "S" + m + std::to_string(numTipo);
    claveD_ = "D" + m + std::to_string(numTipo);
    numTema_ = g_.NumTema;
    numSubtema_ = g_.NumSubtema;
  }

  EtiquetasTipo Resolver() {
    if (!NombreAsignatura() || !Tema() || !Titulo() || !TemaDelTitulo() || !Subtema()) return e_;
    Descripcion();
    return e_;
  }

 private:
  // Looks a key up in this subject: its text, or nothing when it is absent.
  std::optional<std::string> Buscar(std::string_view clave) {
    g_.TextosOK = true;
    std::string texto = GetL_Asig(clave, asig_);
    if (!g_.TextosOK) return std::nullopt;
    return texto;
  }

  bool NombreAsignatura() {
    e_.Asignatura = Buscar("Asig").value_or("");
    if (!e_.Asignatura.empty()) return true;
    // Reported once per load: every type of every module would repeat it.
    if (TextosAsignaturas().AvisadasSinNombre.insert(asig_).second)
      Avisar("Error: Asignatura no encontrada");
    return false;
  }

  bool Tema() {
    const auto texto = Buscar(g_.ClaveTema);
    if (!texto) return true;  // absent: the topic is not part of the subject
    e_.Tema = rt::Trim(*texto);
    if (e_.Tema.empty()) e_.Tema = g_.NombreTema;
    if (!Empieza(e_.Tema, "<#")) return true;
    const std::string t = "[" + g_.ClaveTema + "]";
    const auto marca = LeerMarca(e_.Tema, "#>");
    if (!marca) {
      Avisar("Error de sintaxis leyendo nº ordinal del tema con etiqueta (en módulo base) " + t +
             "  falta #> de cierre");
      return false;
    }
    if (!Numero(marca->dentro, numTema_)) {
      Avisar("Error leyendo nº ordinal del tema con etiqueta (en módulo base) " + t +
             " valor fuera de rango ");
      return false;
    }
    e_.Tema = marca->resto.empty() ? g_.NombreTema : marca->resto;
    return true;
  }

  bool Titulo() {
    const auto texto = Buscar(claveS_);
    if (!texto) return false;  // the type is not part of this subject
    e_.Titulo = texto->empty() ? g_.TituloSubtema : *texto;
    return true;
  }

  // "<#n#>" followed by "<%name%>" or "<@key@>": a topic of the title's own.
  bool TemaDelTitulo() {
    if (!Empieza(e_.Titulo, "<#")) return true;
    const std::string k = "[" + claveS_ + "]";
    const auto marca = LeerMarca(e_.Titulo, "#>");
    if (!marca) {
      Avisar("Error de sintaxis leyendo nº ordinal del tema en la etiqueta de subtema " + k +
             "  falta #> de cierre");
      return false;
    }
    if (!Numero(marca->dentro, numTema_)) {
      Avisar("Error leyendo nº ordinal del tema en la etiqueta de subtema " + k +
             " valor fuera de rango ");
      return false;
    }
    const bool hecho = Empieza(marca->resto, "<%")   ? TemaNuevo(marca->resto, k)
                       : Empieza(marca->resto, "<@") ? TemaExistente(marca->resto, k)
                                                     : FaltaTema(k);
    if (hecho && e_.Titulo.empty()) e_.Titulo = g_.TituloSubtema;
    return hecho;
  }

  bool TemaNuevo(const std::string& texto, const std::string& k) {
    const auto marca = LeerMarca(texto, "%>");
    if (!marca) {
      Avisar("Error de sintaxis leyendo nombre de nuevo tema en la etiqueta de subtema " + k +
             "  falta %> de cierre");
      return false;
    }
    if (marca->dentro.empty()) {
      Avisar("Error de sintaxis leyendo nombre de nuevo tema en la etiqueta de subtema " + k +
             "  nombre de tema vacío");
      return false;
    }
    e_.Tema = marca->dentro;
    e_.Titulo = marca->resto;
    return true;
  }

  bool TemaExistente(const std::string& texto, const std::string& k) {
    const auto marca = LeerMarca(texto, "@>");
    if (!marca) {
      Avisar("Error de sintaxis leyendo etiqueta de tema en la etiqueta de subtema " + k +
             "  falta @> de cierre");
      return false;
    }
    if (marca->dentro.empty()) {
      Avisar("Error de sintaxis leyendo etiqueta de tema contenido en subtema " + k +
             "  falta la etiqueta");
      return false;
    }
    e_.Tema = rt::Trim(Buscar(marca->dentro).value_or(""));
    if (e_.Tema.empty()) {
      Avisar("Error de sintaxis leyendo nombre de tema de etiqueta de tema contenido en subtema " +
             k + "  falta el tema correspondiente a la etiqueta");
      return false;
    }
    if (Empieza(e_.Tema, "<#")) {
      Avisar("Error de sintaxis leyendo nombre de tema de etiqueta de tema contenido en subtema " +
             k + "  el tema tiene un ordinal explícito");
      return false;
    }
    e_.Titulo = marca->resto;
    return true;
  }

  bool FaltaTema(const std::string& k) {
    Avisar("Error de sintaxis leyendo tema contenido en subtema " + k +
           "  Falta la etiqueta de tema existente o el nombre de un nuevo tema");
    return false;
  }

  bool Subtema() {
    if (!Empieza(e_.Titulo, "<$")) return true;
    const std::string k = "[" + claveS_ + "]";
    const auto marca = LeerMarca(e_.Titulo, "$>");
    if (!marca) {
      Avisar("Error de sintaxis leyendo nº ordinal del subtema con etiqueta  " + k +
             "  falta $> de cierre");
      return false;
    }
    if (!Numero(marca->dentro, numSubtema_)) {
      Avisar("Error leyendo nº ordinal del subtema con etiqueta (en módulo base) " + k +
             " valor del número fuera de rango ");
      return false;
    }
    e_.Titulo = marca->resto.empty() ? g_.TituloSubtema : marca->resto;
    return true;
  }

  // The description, then the numbers. A subject without the type's
  // description still gets the numbers its labels give: the type would
  // otherwise land in a topic of its own numbered 000.
  void Descripcion() {
    const auto texto = Buscar(claveD_);
    if (texto) e_.Descripcion = texto->empty() ? g_.DescripSubtema : *texto;
    e_.NumTema = numTema_;
    e_.NumSubtema = numSubtema_;
  }

  static bool Numero(const std::string& texto, std::string& numero) {
    std::string forma = NumeroEtiqueta(texto);
    if (forma.empty()) return false;
    numero = std::move(forma);
    return true;
  }

  int asig_;
  ParametrosGenerador& g_;
  std::string claveS_, claveD_;
  std::string numTema_, numSubtema_;
  EtiquetasTipo e_;
};

}  // namespace

std::string NumeroEtiqueta(const std::string& texto) {
  const std::string t = rt::Trim(texto);
  if (t.empty() || t.size() > 3 || !EsNumero(t)) return {};
  const double valor = rt::Val(t);
  if (valor != rt::Int(valor) || valor < 0 || valor > 999) return {};
  char forma[8];
  std::snprintf(forma, sizeof forma, "%03d", static_cast<int>(valor));
  return forma;
}

EtiquetasTipo EtiquetasTema(int asignatura, int numTipo, const std::string& etiquetaModulo) {
  ParametrosGenerador& g = Generador();
  const bool guardado = g.TextosOK;
  EtiquetasTipo e = Calculo(asignatura, numTipo, etiquetaModulo).Resolver();
  g.TextosOK = guardado;
  return e;
}
