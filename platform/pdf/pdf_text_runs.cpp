#include "platform/pdf/pdf_text_runs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "platform/pdf/pdf_content.h"

namespace pdf {

namespace {

// Where a line starts is written to this part of an em, so that its
// baseline stays where it was to the rounding of a renderer (the kerning
// adjustments place the rest of the line within half a thousandth of an
// em, as they come in whole thousandths).
constexpr double kToleranciaInicio = 0.00002;
// Positions and font sizes beyond these (text space units) are taken for a
// damaged stream.
constexpr double kLejos = 1e7;
constexpr double kTamMaximo = 1e5;

// Operators that place text by a state the rewriter does not follow.
bool MueveTextoPorEstado(std::string_view op) {
  return op == "Tc" || op == "Tw" || op == "Tz" || op == "TL" || op == "Ts" || op == "T*" ||
         op == "'" || op == "\"";
}

// Colour and graphics-state operators, as Qt sets them before a text object.
bool EsDeEstado(std::string_view op) {
  return op == "cs" || op == "CS" || op == "sc" || op == "scn" || op == "SC" || op == "SCN" ||
         op == "g" || op == "G" || op == "rg" || op == "RG" || op == "k" || op == "K" || op == "gs";
}

bool EsDeTexto(std::string_view op) {
  return op == "Tf" || op == "Tm" || op == "Td" || op == "Tj" || op == "TJ";
}

bool Solo(const Operacion& o, std::string_view op) {
  return o.op == op && o.Operandos() == 0;
}

// The operation's operands from `desde` on are `cuantos` numbers, put in `x`.
bool Numeros(const Contenido& c, const Operacion& o, uint32_t desde, uint32_t cuantos, double* x) {
  if (o.Operandos() != desde + cuantos) return false;
  for (uint32_t k = 0; k < cuantos; ++k) {
    const std::optional<double> v = c.Numero(c.Operando(o, desde + k));
    if (!v) return false;
    x[k] = *v;
  }
  return true;
}

bool EsCadena(const Ficha& f) {
  return f.tipo == Ficha::Tipo::Literal || f.tipo == Ficha::Tipo::Hexadecimal;
}

// A resource's name as the resources dictionary holds it.
std::string NombreDe(const Contenido& c, const Ficha& f) {
  const std::string_view t = c.Texto(f);
  if (t.find('#') == std::string_view::npos) return std::string(t.substr(1));
  Lector lector(t, false);
  std::optional<Valor> v = lector.Leer();
  return v ? std::move(v->texto) : std::string();
}

using Matriz = std::array<double, 6>;
constexpr Matriz kIdentidad{1, 0, 0, 1, 0, 0};

// A glyph shown, with the font, size and text matrix it was shown in and
// its origin in that matrix's text space.
struct Glifo {
  const AnchosFuente* anchos = nullptr;
  std::string_view fuente;  // its name as the stream writes it, "/F7"
  double tam = 0;
  Matriz m = kIdentidad;
  double x = 0, y = 0;
  uint16_t codigo = 0;

  bool MismaLinea(const Glifo& o) const {
    return anchos == o.anchos && fuente == o.fuente && tam == o.tam && m == o.m && y == o.y;
  }
  double Avance() const { return anchos->Ancho(codigo) * tam / 1000; }
};

bool Mostrar(const std::string& bytes, Glifo& g, std::vector<Glifo>& glifos) {
  if (!g.anchos || bytes.size() % 2 != 0) return false;
  for (size_t k = 0; k < bytes.size(); k += 2) {
    g.codigo = static_cast<uint16_t>(static_cast<unsigned char>(bytes[k]) << 8 |
                                     static_cast<unsigned char>(bytes[k + 1]));
    glifos.push_back(g);
    g.x += g.Avance();
  }
  return true;
}

// The glyphs the operators of one text object show, in order; nothing
// when it holds other operators, or a font the rewriter cannot place.
std::optional<std::vector<Glifo>> LeerGlifos(const Contenido& c, std::span<const Operacion> ops,
                                             const FuentesDeRecurso& fuentes) {
  std::vector<Glifo> glifos;
  glifos.reserve(ops.size());  // Qt's make: about one operator a glyph
  Glifo g;
  double lx = 0, ly = 0;  // where the line starts
  double n[6];
  for (const Operacion& o : ops) {
    if (o.op == "Tf" && Numeros(c, o, 1, 1, n) && c.Operando(o, 0).tipo == Ficha::Tipo::Nombre) {
      g.anchos = fuentes(NombreDe(c, c.Operando(o, 0)));
      g.fuente = c.Texto(c.Operando(o, 0));
      g.tam = n[0];
      if (!g.anchos || !(g.tam > 0) || g.tam > kTamMaximo) return std::nullopt;
    } else if (o.op == "Tm" && Numeros(c, o, 0, 6, n)) {
      std::copy(n, n + 6, g.m.begin());
      lx = ly = g.x = g.y = 0;
    } else if (o.op == "Td" && Numeros(c, o, 0, 2, n)) {
      g.x = lx += n[0];
      g.y = ly += n[1];
    } else if (o.op == "Tj" && o.Operandos() == 1 && EsCadena(c.Operando(o, 0))) {
      if (!Mostrar(c.Bytes(c.Operando(o, 0)), g, glifos)) return std::nullopt;
    } else if (o.op == "TJ" && o.Operandos() >= 2 &&
               c.Operando(o, 0).tipo == Ficha::Tipo::AbreArray &&
               c.Operando(o, o.Operandos() - 1).tipo == Ficha::Tipo::CierraArray) {
      for (uint32_t k = 1; k + 1 < o.Operandos(); ++k) {
        const Ficha& e = c.Operando(o, k);
        if (const std::optional<double> ajuste = c.Numero(e)) {
          if (!g.anchos) return std::nullopt;
          g.x -= *ajuste / 1000 * g.tam;
        } else if (!EsCadena(e) || !Mostrar(c.Bytes(e), g, glifos)) {
          return std::nullopt;
        }
      }
    } else {
      return std::nullopt;
    }
    if (!(std::fabs(g.x) < kLejos && std::fabs(g.y) < kLejos)) return std::nullopt;
  }
  return glifos;
}

// A text object as Qt writes it: "q", colour and state, "BT", text, "ET", "Q".
struct Unidad {
  size_t q = 0, Q = 0;      // its first and last operations
  std::string_view estado;  // the colour and state operators, as written
  std::vector<Glifo> glifos;
};

std::optional<Unidad> UnidadEn(const Contenido& c, size_t i, const FuentesDeRecurso& fuentes) {
  const std::vector<Operacion>& ops = c.operaciones;
  if (!Solo(ops[i], "q")) return std::nullopt;
  size_t bt = i + 1;
  while (bt < ops.size() && EsDeEstado(ops[bt].op)) ++bt;
  if (bt >= ops.size() || !Solo(ops[bt], "BT")) return std::nullopt;
  size_t et = bt + 1;
  while (et < ops.size() && EsDeTexto(ops[et].op)) ++et;
  if (et + 1 >= ops.size() || !Solo(ops[et], "ET") || !Solo(ops[et + 1], "Q")) return std::nullopt;
  std::optional<std::vector<Glifo>> glifos =
      LeerGlifos(c, std::span(ops).subspan(bt + 1, et - bt - 1), fuentes);
  if (!glifos) return std::nullopt;
  Unidad u;
  u.q = i;
  u.Q = et + 1;
  if (bt > i + 1) {
    u.estado = c.texto.substr(ops[i + 1].desde, ops[bt - 1].hasta - ops[i + 1].desde);
  }
  u.glifos = std::move(*glifos);
  return u;
}

// The decimals a position is written with where a line of glyphs of size
// `tam` starts.
constexpr double kPotencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};

int Decimales(double tam) {
  int d = 0;
  while (d < 6 && 0.5 > kToleranciaInicio * tam * kPotencias[d]) ++d;
  return d;
}

double Redondear(double x, int decimales) {
  return std::round(x * kPotencias[decimales]) / kPotencias[decimales];
}

// The gap most glyphs leave to the next in their line, beyond their widths.
double EspaciadoComun(const std::vector<Unidad>& unidades) {
  std::vector<double> huecos, tams;
  for (const Unidad& u : unidades) {
    for (size_t k = 1; k < u.glifos.size(); ++k) {
      const Glifo& a = u.glifos[k - 1];
      if (!a.MismaLinea(u.glifos[k])) continue;
      huecos.push_back(u.glifos[k].x - a.x - a.Avance());
      tams.push_back(a.tam);
    }
  }
  if (huecos.empty()) return 0;
  const auto medio = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double tam = medio(tams);
  return Redondear(medio(huecos), Decimales(tam));
}

// Writes text objects anew, following the text state as it writes.
class Escritura {
 public:
  Escritura(std::string& out, double tc) : out_(out), tc_(tc) {}

  void Empezar(std::string_view estado) {
    out_ += "q\n";
    if (!estado.empty()) out_.append(estado).append("\n");
    out_ += "BT\n";
    if (tc_ != 0) out_ += NumeroExacto(tc_) + " Tc\n";
    fuente_ = {};
    tam_ = 0;
    m_ = kIdentidad;
    ox_ = oy_ = 0;
  }

  void Glifos(const std::vector<Glifo>& glifos) {
    for (size_t k = 0; k < glifos.size();) {
      size_t fin = k + 1;
      while (fin < glifos.size() && glifos[fin].MismaLinea(glifos[k])) ++fin;
      Linea(std::span(glifos).subspan(k, fin - k));
      k = fin;
    }
  }

  void Terminar() { out_ += "ET\nQ"; }

 private:
  void Linea(std::span<const Glifo> linea) {
    const Glifo& p = linea.front();
    if (p.fuente != fuente_ || p.tam != tam_) {
      out_.append(p.fuente).append(" ").append(NumeroExacto(p.tam)).append(" Tf\n");
      fuente_ = p.fuente;
      tam_ = p.tam;
    }
    if (p.m != m_) {
      for (double e : p.m) out_ += NumeroExacto(e) + ' ';
      out_ += "Tm\n";
      m_ = p.m;
      ox_ = oy_ = 0;
    }
    const int d = Decimales(p.tam);
    const double dx = Redondear(p.x - ox_, d), dy = Redondear(p.y - oy_, d);
    if (dx != 0 || dy != 0) {
      out_ += Numero(dx, d) + ' ' + Numero(dy, d) + " Td\n";
      ox_ += dx;
      oy_ += dy;
    }
    // Where the reader has the pen after each glyph, and the adjustments
    // that bring it back to where the next glyph was.
    double pluma = ox_;
    bool ajustado = false;
    std::string tj = "<";
    for (size_t k = 0; k < linea.size(); ++k) {
      if (k > 0) {
        pluma += linea[k - 1].Avance() + tc_;
        const double n = std::round((pluma - linea[k].x) * 1000 / p.tam);
        if (n != 0) {
          tj += '>' + Numero(n, 0) + '<';
          pluma -= n * p.tam / 1000;
          ajustado = true;
        }
      }
      Hexadecimal(linea[k].codigo, tj);
    }
    tj += '>';
    out_ += ajustado ? '[' + tj + "]TJ\n" : tj + "Tj\n";
  }

  static void Hexadecimal(uint16_t codigo, std::string& out) {
    static constexpr char kDigitos[] = "0123456789ABCDEF";
    for (int desplazamiento = 12; desplazamiento >= 0; desplazamiento -= 4)
      out += kDigitos[(codigo >> desplazamiento) & 0xF];
  }

  std::string& out_;
  double tc_;
  std::string_view fuente_;
  double tam_ = 0;
  Matriz m_ = kIdentidad;
  double ox_ = 0, oy_ = 0;  // where the line starts, in m_'s text space
};

}  // namespace

std::optional<std::string> ReescribirTexto(std::string_view contenido,
                                           const FuentesDeRecurso& fuentes) {
  const std::optional<Contenido> c = LeerContenido(contenido);
  if (!c) return std::nullopt;
  const std::vector<Operacion>& ops = c->operaciones;
  for (const Operacion& o : ops) {
    if (MueveTextoPorEstado(o.op)) return std::nullopt;
  }
  std::vector<Unidad> unidades;
  for (size_t i = 0; i < ops.size();) {
    std::optional<Unidad> u = UnidadEn(*c, i, fuentes);
    i = u ? u->Q + 1 : i + 1;
    if (u) unidades.push_back(std::move(*u));
  }
  const double tc = EspaciadoComun(unidades);
  std::string out;
  out.reserve(contenido.size());
  size_t copiado = 0;
  // Text objects that follow one another in the same state become one.
  for (size_t a = 0; a < unidades.size();) {
    size_t b = a + 1;
    while (b < unidades.size() && unidades[b].q == unidades[b - 1].Q + 1 &&
           unidades[b].estado == unidades[a].estado) {
      ++b;
    }
    out.append(contenido.substr(copiado, ops[unidades[a].q].desde - copiado));
    Escritura escritura(out, tc);
    escritura.Empezar(unidades[a].estado);
    for (size_t k = a; k < b; ++k) escritura.Glifos(unidades[k].glifos);
    escritura.Terminar();
    copiado = ops[unidades[b - 1].Q].hasta;
    a = b;
  }
  out.append(contenido.substr(copiado));
  return out;
}

}  // namespace pdf
