// Type 2 of ANEU_QUIM_EAB: a solution of one weak monoprotic acid or one
// weak base. Two of pH, degree of dissociation, constant and initial
// concentration are given and the other two asked; the equilibrium is
// solved exactly, x²/(C0 - x) = K, with no approximation.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/compounds.h"
#include "platform/runtime.h"

namespace eab {
namespace {

struct EspecieDebil {
  const char* clave;
  // The name of the pure substance where it is not the acid's: a mass of
  // hydrogen fluoride is weighed out, not of hydrofluoric acid.
  const char* claveSustancia;
  const char* formula;
  double k;  // Ka of an acid, Kb of a base
  // The saturated solution at 25 °C, mol/L; 0 for a compound that mixes
  // with water in any proportion at these concentrations.
  double solubilidad;
};

// 1-8 weak acids, 9-12 weak bases. The constants are those the other
// types of the module print for the same species.
constexpr EspecieDebil kEspecies[] = {
    {"N_CH3COOH", "", "CH_3COOH", kKaAcetico, 0},
    {"N_HF_ac", "N_HF", "HF", 7e-4, 0},
    {"N_HNO2", "", "HNO_2", 4.5e-4, 0},
    {"N_Formico", "", "HCOOH", 1.8e-4, 0},
    {"N_Benzoico", "", "C_6H_5COOH", 6.6e-5, 0.027},
    {"N_HClO", "", "HClO", 3e-8, 0},
    {"N_HCN_ac", "N_HCN", "HCN", 4e-10, 0},
    {"N_Butanoico", "", "CH_3(CH_2)_2COOH", 1.5e-5, 0},
    {"N_metilamina", "", "CH_3NH_2", 4.4e-4, 0},
    {"N_anilina", "", "C_6H_5NH_2", 3.8e-10, 0.38},
    {"N_etilamina", "", "C_2H_5NH_2", 6.41e-4, 0},
    {"N_NH3", "", "NH_3", kKbAmoniaco, 0},
};

const EspecieDebil& Especie(int i) {
  return kEspecies[i - 1];
}

// The atomic masses of the substance weighed, and its molar mass from
// them.
double MasaMolar(const EspecieDebil& e) {
  return comun::MasaMolarDeFila(kEspecies, e);
}

std::string LineaMasas(const EspecieDebil& e) {
  return comun::LineaMasasAtomicas({e.formula});
}

bool EsBase(int v) {
  switch (v) {
    case 3:
    case 4:
    case 7:
    case 8:
    case 11:
    case 12:
    case 14:
    case 16:
    case 18:
      return true;
    default:
      return false;
  }
}

bool ConMasa(int v) {
  return v <= 12 && v % 2 == 0;
}

// A compound that is weighed must be one that can be isolated: the shared
// facts know nitrous and hypochlorous acids in solution only. (They judge
// no organic compound; those of the table can all be isolated.)
bool SePuedePesar(const EspecieDebil& e) {
  using comun::quimica::Existencia;
  const Existencia x = comun::quimica::ConsultarFormula(e.formula).existencia;
  return x == Existencia::Existe || x == Existencia::Desconocida;
}

// The acid or base, and its constant: given with the data line, else asked.
void DeclararEspecie(const EspecieDebil& e, bool base, bool constanteDada, AsuntosProblema& asuntos) {
  const ClaveEntidad especie = Sustancia(e.formula);
  const ClaveAsunto constante = Asunto(base ? magnitud::kKb : magnitud::kKa, especie);
  asuntos.TratarDe(especie);
  if (constanteDada) {
    asuntos.Dar(constante);
  } else {
    asuntos.Pedir(constante);
  }
}

struct Forma2 {
  const char* clave;
  bool lineaDato;  // the data line with K; else only ".&LF"
};
constexpr Forma2 kFormas[] = {
    {"ABD_pH_alfa_de_C0_Ka", true},  {"ABD_pH_alfa_de_m_V_Ka", true},
    {"ABD_pH_alfa_de_C0_Kb", true},  {"ABD_pH_alfa_de_m_V_Kb", true},
    {"ABD_pH_Ka_de_alfa_C0", false}, {"ABD_pH_Ka_de_alfa_m_V", false},
    {"ABD_pH_Kb_de_alfa_C0", false}, {"ABD_pH_Kb_de_alfa_m_V", false},
    {"ABD_Ka_alfa_de_C0_pH", false}, {"ABD_Ka_alfa_de_m_V_pH", false},
    {"ABD_Kb_alfa_de_C0_pH", false}, {"ABD_Kb_alfa_de_m_V_pH", false},
    {"ABD_C0_alfa_de_pH_Ka", true},  {"ABD_C0_alfa_de_pH_Ka", true},
    {"ABD_C0_pH_de_alfa_K", true},   {"ABD_C0_pH_de_alfa_K", true},
    {"ABD_Ka_C0_de_alfa_pH", false}, {"ABD_Kb_C0_de_alfa_pH", false},
};

// What form v prints whatever it draws: its sentence, and the constant of
// an acid or a base, given or answered (a placeholder between them, as
// anything the form draws).
std::string TextoDeForma(int v) {
  return T(kFormas[v - 1].clave) + "%K%" + (EsBase(v) ? "&+IK_b&-I& =& " : "&+IK_a&-I& =& ");
}

}  // namespace

void ProblemaAcidosBasesDebiles() {
  if (RamaCatalogo("3", "100", "000")) return;
  ParametrosGenerador& g = Generador();
  std::string nombres[13];
  for (int i = 1; i <= 12; ++i) nombres[i] = T(Especie(i).clave);

  int v = Forma(18);
  if (RndMayorQue(0.9)) v = Sorteo(1, 18);
  if (RndMayorQue(0.8)) v = 3;
  if (RndMayorQue(0.8)) v = 1;
  if (RndMayorQue(0.9)) v = 4;
  if (RndMayorQue(0.9)) v = 2;
  v = comun::FormaSeguida(v, 18, &TextoDeForma);

  const bool base = EsBase(v);
  int s = 0;
  if (base) {
    s = Forma(4) + 8;
  } else {
    s = Forma(8);
    if (RndMayorQue(0.8)) s = 1;
    // An acid known only in solution is not weighed: acetic acid stands in.
    if (ConMasa(v) && !SePuedePesar(Especie(s))) s = 1;
  }
  // On a sheet, a species another problem is about already (a weak-acid
  // problem on it, a salt that hydrolyses to it) gives way to a free one
  // of its kind.
  std::vector<int> otras;
  for (int i = base ? 9 : 1; i <= (base ? 12 : 8); ++i)
    if (base || !ConMasa(v) || SePuedePesar(Especie(i))) otras.push_back(i);
  s = comun::FilaLibreEnHoja(s, otras, [&](int i, AsuntosProblema& asuntos) {
    DeclararEspecie(Especie(i), base, kFormas[v - 1].lineaDato, asuntos);
  });
  const EspecieDebil& e = Especie(s);
  const double M = MasaMolar(e);
  const double K = e.k;

  // A sparingly soluble compound is given at most at its solubility.
  const double tope = e.solubilidad > 0 ? e.solubilidad : 1e9;
  double c0 = 0, m = 0, vol = 0;
  for (int intento = 0;; ++intento) {
    if (intento == kMaxIntentos) return FallaSorteo("ProblemaAcidosBasesDebiles");
    if (ConMasa(v)) {
      m = Aleatorio(2, rt::Int(M / 2), 1, 1);
      vol = Aleatorio(250, 1500, 50, 1);
      c0 = (m / M) / (vol / 1000);
    } else if (tope >= 0.8) {
      c0 = Aleatorio(2, 80, 1, 1) / 100;
    } else if (tope >= 0.1) {
      c0 = Aleatorio(2, rt::Int(tope * 100), 1, 1) / 100;
    } else {
      c0 = Aleatorio(2, rt::Int(tope * 1000), 1, 1) / 1000;
    }
    if (c0 <= tope) break;
  }

  const double x = (std::sqrt(K * K + 4 * K * c0) - K) / 2;
  const double alfa = x / c0;
  const double ph = PHDeConcentracion(x, base);

  // The data as the statement prints them: the constant with the figures
  // of the handbook value, a concentration drawn to hundredths (or
  // thousandths) with two figures, a mass and a volume with three, the pH
  // to three decimals and the degree of dissociation, worked out, with two
  // figures as a percentage.
  const std::string prefijoK = base ? "&+IK_b&-I& =& " : "&+IK_a&-I& =& ";
  const std::string textoK = FormatoDato(K, CifrasConstante(K));
  const std::string textoC0 = FormatoDato(c0, 2) + "& mol/L";
  const std::string textoMasa = ConMasa(v) ? FormatoDato(m, 3) + "& g" : std::string();
  const std::string textoVol = ConMasa(v) ? TextoVolumen(vol, 3) : std::string();
  const std::string textoPH = TextoPH(ph);
  const std::string textoAlfa = TextoPorcentaje(100 * alfa, 2);

  // The two unknowns, worked from the two data as printed (the molar mass,
  // from atomic masses of one decimal, limits nothing).
  const Medida k = Dato(K, CifrasConstante(K));
  const Medida cero = ConMasa(v) ? Dato(m, 3) / Exacta(M) / VolumenDato(vol, 3) * Exacta(1000)
                                 : Dato(c0, 2);
  const Medida a = Dato(100 * alfa, 2) / Exacta(100);
  const Medida xPH = ConcentracionDelPH(ph, base);
  const Medida uno = Exacta(1);
  Medida rX, rAlfa, rK, rC0;
  switch (v) {
    case 1:
    case 2:
    case 3:
    case 4: {  // from C0 and K
      const double xr = (std::sqrt(k.valor * k.valor + 4 * k.valor * cero.valor) - k.valor) / 2;
      rX = {xr, std::min(k.cifras, cero.cifras)};
      rAlfa = rX / cero;
      break;
    }
    case 5:
    case 6:
    case 7:
    case 8:  // from alpha and C0
      rX = a * cero;
      rK = cero * a * a / (uno - a);
      break;
    case 9:
    case 10:
    case 11:
    case 12:  // from pH and C0
      rAlfa = xPH / cero;
      rK = xPH * xPH / (cero - xPH);
      break;
    case 13:
    case 14:  // from pH and K
      rC0 = xPH + xPH * xPH / k;
      rAlfa = xPH / rC0;
      break;
    case 15:
    case 16:  // from alpha and K
      rC0 = k * (uno - a) / (a * a);
      rX = a * rC0;
      break;
    default:  // 17, 18: from alpha and pH
      rC0 = xPH / a;
      rK = xPH * a / (uno - a);
      break;
  }

  const std::string rTextoPH = "pH = " + PHDe(rX, base);
  const std::string rTextoAlfa =
      "&alfa = " + TextoPorcentaje(100 * rAlfa.valor, rAlfa.cifras) + "& %";
  const std::string rTextoK = prefijoK + FormatoDato(rK.valor, rK.cifras);
  const std::string rTextoC0 = "&+Ic&-I_0& =& " + FormatoDato(rC0.valor, rC0.cifras) + "& mol/L";

  const Forma2& f = kFormas[v - 1];
  const std::string linea = ".&LF  &+I" + T("Dato") + ":&-I& " + prefijoK + textoK + ".&LF";
  const std::string lineaMasas = ConMasa(v) ? LineaMasas(e) : std::string();
  std::string enunciado = T(f.clave) + (f.lineaDato ? linea : std::string(".&LF")) + lineaMasas;

  // In the order the question asks for them.
  std::string respuesta;
  if (v <= 4) {
    respuesta = rTextoPH + "&,   " + rTextoAlfa;
  } else if (v <= 8) {
    respuesta = rTextoPH + "&,   " + rTextoK;
  } else if (v <= 12) {
    respuesta = rTextoAlfa + "&,   " + rTextoK;
  } else if (v <= 14) {
    respuesta = rTextoC0 + "&,   " + rTextoAlfa;
  } else if (v <= 16) {
    respuesta = rTextoC0 + "&,   " + rTextoPH;
  } else {
    respuesta = rTextoK + "&,   " + rTextoC0;
  }

  // A mass is of the pure substance, looked up for the species weighed.
  const std::string nombre =
      ConMasa(v) && *e.claveSustancia ? T(e.claveSustancia) : nombres[s];
  enunciado = RellenarMarcadores(enunciado, {{"%NOM%", nombre},
                                             {"%deNOM%", PreposicionDe(nombre, false)},
                                             {"%FOR%", e.formula},
                                             {"%C00%", textoC0},
                                             {"%NG%", textoMasa},
                                             {"%VD%", textoVol},
                                             {"%ALFA%", textoAlfa + "& %"},
                                             {"%PH%", textoPH}});
  g.Enunciado = rt::Replace(enunciado, ".?", "?");
  g.Solucion = LineaRespuesta(respuesta);
  DeclararEspecie(e, base, f.lineaDato, g.Asuntos);
  // The solutions it makes up, of known concentration: a standardisation
  // whose answer is one of them would give it away.
  DeclararLeyendo(&comun::DarConcentraciones, g.Enunciado, g.Asuntos);
}

}  // namespace eab
