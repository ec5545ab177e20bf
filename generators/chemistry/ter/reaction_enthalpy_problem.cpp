// Type 2 of ANEU_QUIM_TER: the standard enthalpy of a reaction from the
// formation enthalpies of its substances and the heat for a mass of its
// first reactant (odd forms), or a combustion problem (even forms).
#include <cmath>
#include <string_view>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/ter/combustion.h"
#include "generators/chemistry/ter/ter_module.h"
#include "generators/chemistry/ter/ter_text.h"
#include "generators/chemistry/ter/thermo_data.h"
#include "platform/runtime.h"

namespace ter {
namespace {

// A reaction in which a single substance has a non-zero formation enthalpy
// asks for nothing but that number.
int EntalpiasNoNulas(const ReaccionTermo& d) {
  int n = 0;
  for (double h : d.entalpiaF) n += h != 0 ? 1 : 0;
  return n;
}

// The fallback when no suitable reaction came out: N2O4(g) -> 2 NO2(g).
constexpr int kReaccionFija = 24;

}  // namespace

// "ΔHf°(formula) = value" items, separated by "&,    ", for every slot with
// a non-zero formation enthalpy.
std::string DatosEntalpiasFormacion(const ReaccionTermo& d) {
  std::string linea;
  for (int k = 0; k < 4; ++k) {
    if (d.entalpiaF[k] == 0) continue;
    if (!linea.empty()) linea += "&,    ";
    linea += "&Delta&+IH&-I_f°(" + d.formula[k] + ")& =& " +
             comun::ConSigno(FormatoTabulado(d.entalpiaF[k]));
  }
  return linea;
}

namespace {

// The formulas of a data line, each between `marca` and the ")" that
// closes it before its " =" or "& =".
template <typename Cada>
void FormulasDeDatos(std::string_view linea, std::string_view marca, const Cada& cada) {
  for (size_t p = linea.find(marca); p != std::string_view::npos; p = linea.find(marca, p)) {
    const size_t desde = p + marca.size();
    size_t hasta = linea.find(" =", desde);
    if (hasta == std::string_view::npos) return;
    p = hasta;
    if (hasta > desde && linea[hasta - 1] == '&') --hasta;
    if (hasta <= desde || linea[hasta - 1] != ')') continue;
    cada(linea.substr(desde, hasta - 1 - desde));
  }
}

void DarEntalpiasFormacion(std::string_view linea, AsuntosProblema& a) {
  FormulasDeDatos(linea, "_f°(", [&a](std::string_view f) { a.Dar(Asunto(magnitud::kEntalpia, Formacion(f))); });
}

void DarEntropiasMolares(std::string_view linea, AsuntosProblema& a) {
  FormulasDeDatos(linea, "&+IS&-I°(",
                  [&a](std::string_view f) { a.Dar(Asunto(magnitud::kEntropiaMolar, Sustancia(f))); });
}

}  // namespace

void DeclararEntalpiasFormacion(std::string_view linea) {
  DeclararLeyendo(&DarEntalpiasFormacion, linea, Generador().Asuntos);
}

void DeclararEntropiasMolares(std::string_view linea) {
  DeclararLeyendo(&DarEntropiasMolares, linea, Generador().Asuntos);
}

void ProblemaEntalpiaReaccion() {
  if (RamaCatalogo("040")) return;
  ParametrosGenerador& g = Generador();
  int forma = Resto(10) + 1;
  if (RndMayorQue(0.9)) forma = rt::CLng(Aleatorio(1, 10, 1, 1));
  // A scratch problem made to read a stored one takes the stored one's
  // kind: a combustion problem of its wording (the even forms, 2 .. 10), or
  // a reaction (every odd form alike).
  constexpr int kReaccion = 5;
  const int elegida =
      comun::ClaveMostrada({"Hallar_DHCOM_de_DHFOR", "Hallar_DHFOR_de_DHCOM", "Hallar_DHFOR_de_1gCOMB",
                            "Hallar_DHFOR_de_ngCOMB", "Hallar_DHCOM_Q1kg_de_DHFOR", "Energia_para_masa_Comp_Pcte"})
          .value_or(forma % 2 == 0 ? forma / 2 - 1 : kReaccion);
  if (elegida < kReaccion) {
    forma = 2 * (elegida + 1);
  } else if (forma % 2 == 0) {
    forma -= 1;
  }
  if (forma % 2 == 0) {
    DatosCombustion(forma);
    return;
  }
  const TablaTermo tabla;
  ReaccionTermo d = tabla.Sortear();
  for (int intento = 1; EntalpiasNoNulas(d) < 2; ++intento)
    d = intento < kMaxSorteos ? tabla.Sortear() : tabla.Numero(kReaccionFija);

  // ΔH° to the decimals of the formation enthalpies printed; the heat for
  // the mass with the figures of the mass and the molar mass (four each)
  // and ΔH°, and with ΔH°'s sign: heat given out counts negative, as it
  // does in ΔH° itself. The heat is worked from the whole sum, not from
  // ΔH° as rounded.
  double dH = 0;
  for (int k = 0; k < 4; ++k) dH += d.coef[k] * d.entalpiaF[k];
  const std::string textoDH = ConDecimales(dH, DecimalesEntalpias(d));
  const double m = Aleatorio(30, 300, 5, 1);
  const std::string textoM = FormatoDato(m, 4);
  const double q = std::copysign(EnergiaParaMasa(d, m, dH), dH);
  const int cifras = CifrasResultado({CifrasDe(textoM), kCifrasMasaMolar, CifrasDe(textoDH)});

  std::string s = T("Dada_reaccion");
  s += "&LF&SP=5:" + d.ecuacion + "&LF";
  s += T("DCH");
  s += ": &+Ba)&-B ";
  s += T("dH_25C");
  s += ". &+Bb)&-B& ";
  s += T("Energia_para_masa_Comp_Pcte");
  s += ".&LF";
  s = RellenarMarcadores(s, {{"%M%", textoM},
                             {"%N%", NombreConMasaMolar(d)},
                             {"%deN%", PreposicionDe(d.nombre[0], false)}});
  s += T("Datos_dH_Formac_kJmol_25C_1atm");
  const std::string datos = DatosEntalpiasFormacion(d);
  s += "&LF   " + datos + "&LF";
  g.Enunciado = s;
  DeclararEntalpiasFormacion(datos);
  g.Asuntos.Pedir(Asunto(magnitud::kEntalpia, Reaccion(d.ecuacion)));
  g.Solucion = "&SP=10:&+Ba)&-B " + comun::ConSigno(textoDH) + " kJ;    &+Bb)&-B " +
               comun::ConSigno(FormatoDato(q, cifras)) + " kJ.&LF";
}

}  // namespace ter
