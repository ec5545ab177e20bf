// Type 3 of ANEU_QUIM_EAB: hydrolysis of a 1:1 salt in which one ion
// reacts with water: the anion of a weak acid with Na+ or K+ (a basic
// salt), or the cation of a weak base with the anion of a strong acid (an
// acidic salt). Kh = Kw/K of the conjugate, solved exactly.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace eab {
namespace {

struct Ion {
  const char* clave;
  const char* formula;  // without its charge
  // Ions 1-7 hydrolyse: their conjugate and its constant (Kb of the
  // conjugate base of cations 1-3, Ka of the conjugate acid of anions 4-7).
  const char* claveConjugado;
  const char* formulaConjugado;
  double k;
};

constexpr Ion kIones[] = {
    {"N_NH4+", "NH_4", "N_NH3", "NH_3", kKbAmoniaco},
    {"N_metilamonio", "CH_3NH_3", "N_metilamina", "CH_3NH_2", 4.4e-4},
    {"N_etilamonio", "C_2H_5NH_3", "N_etilamina", "C_2H_5NH_2", 6.41e-4},
    {"N_CN-", "CN", "N_HCN_ac", "HCN", 4e-10},
    {"N_CH3COO-", "CH_3COO", "N_CH3COOH", "CH_3COOH", kKaAcetico},
    {"N_HCOO-", "HCOO", "N_HCOOH", "HCOOH", 1.8e-4},
    {"N_Benzoato", "C_6H_5COO", "N_Benzoico", "C_6H_5COOH", 6.6e-5},
    {"N_Na", "Na", "", "", 0},
    {"N_K", "K", "", "", 0},
    {"N_Cl-", "Cl", "", "", 0},
    {"N_I-", "I", "", "", 0},
    {"N_Br-", "Br", "", "", 0},
    {"N_NO3-", "NO_3", "", "", 0},
    {"N_ClO4-", "ClO_4", "", "", 0},
};

const Ion& IonN(int i) {
  return kIones[i - 1];
}

// About the acid-base pair of the ion that reacts with water, whatever
// its spectator: the constant of its conjugate is given.
void DeclararPar(const Ion& hidrolizable, bool basica, AsuntosProblema& asuntos) {
  const ClaveEntidad conjugado = Sustancia(hidrolizable.formulaConjugado);
  asuntos.TratarDe(conjugado);
  asuntos.Dar(Asunto(basica ? magnitud::kKa : magnitud::kKb, conjugado));
}

// The formula of the salt of anion a and cation c: the organic anions
// are written first ("CH_3COONa"), the others after their cation.
std::string FormulaDeSal(int a, int c) {
  const bool anionPrimero = a >= 5 && a <= 7;
  return anionPrimero ? std::string(IonN(a).formula) + IonN(c).formula
                      : std::string(IonN(c).formula) + IonN(a).formula;
}

// The molar mass of the salt of anion a and cation c, from the atomic
// masses every sheet gives, worked out once for each pair.
double MasaMolarDeSal(int a, int c) {
  static const auto kMasas = [] {
    std::array<std::array<double, 15>, 15> m{};
    for (int i = 4; i <= 14; ++i)
      for (int j = 1; j <= 9; ++j) m[i][j] = comun::MasaMolar(FormulaDeSal(i, j));
    return m;
  }();
  return kMasas[a][c];
}

// A salt made from a mass is kept well below the solubility of the least
// soluble of these salts (ammonium perchlorate, about 1.7 mol/L).
constexpr double kConcentracionMaxima = 1.5;

// Odd forms are of a basic salt, even ones of an acidic salt.
constexpr const char* kClaves[] = {
    "HID_pH_alfa_de_C0_K",  "HID_pH_alfa_de_C0_K",  "HID_C0_alfa_de_pH_K", "HID_C0_alfa_de_pH_K",
    "HID_pH_alfa_de_m_V_K", "HID_pH_alfa_de_m_V_K", "HID_m_de_V_pH_K",     "HID_m_de_V_pH_K"};

// What form v prints whatever it draws: its sentence, and the constant it
// gives, of the conjugate acid of a basic salt's anion or the conjugate
// base of an acidic salt's cation (a placeholder between them, as
// anything the form draws).
std::string TextoDeForma(int v) {
  return T(kClaves[v - 1]) + "%K%" + (v % 2 == 1 ? "&+IK_a&-I(" : "&+IK_b&-I(");
}

}  // namespace

void ProblemaHidrolisis() {
  if (RamaCatalogo("3", "120", "000")) return;
  ParametrosGenerador& g = Generador();
  std::string nombres[15];
  for (int i = 1; i <= 14; ++i) {
    nombres[i] = T(IonN(i).clave);
    if (i <= 7) T(IonN(i).claveConjugado);
  }

  int v = Forma(8);
  if (RndMayorQue(0.9)) v = Sorteo(1, 8);
  if (RndMayorQue(0.9)) v = 1;
  if (RndMayorQue(0.9)) v = 2;
  v = comun::FormaSeguida(v, 8, &TextoDeForma);

  const bool basica = v % 2 == 1;
  int a = 0, c = 0;
  if (basica) {
    a = Sorteo(4, 7);
    c = Sorteo(8, 9);
  } else {
    a = Sorteo(10, 14);
    c = Sorteo(1, 3);
  }
  // On a sheet, an ion whose acid-base pair another problem is about
  // already (a weak-acid problem on its conjugate, another salt of it)
  // gives way to a free one of its kind.
  int& ion = basica ? a : c;
  std::vector<int> otros;
  for (int i = basica ? 4 : 1; i <= (basica ? 7 : 3); ++i) otros.push_back(i);
  ion = comun::FilaLibreEnHoja(ion, otros, [basica](int i, AsuntosProblema& asuntos) {
    DeclararPar(IonN(i), basica, asuntos);
  });
  const Ion& hidrolizable = basica ? IonN(a) : IonN(c);
  const double K = hidrolizable.k;
  const std::string formula = FormulaDeSal(a, c);
  const std::string nombre = nombres[c] + " " + nombres[a];
  const double M = MasaMolarDeSal(a, c);

  double c0 = 0, m = 0, vol = 0;
  const bool conMasa = v >= 5;
  if (conMasa) {
    for (int intento = 0;; ++intento) {
      if (intento == kMaxIntentos) return FallaSorteo("ProblemaHidrolisis");
      m = Aleatorio(2, rt::Int(M / 2), 1, 1);
      vol = Aleatorio(250, 1500, 50, 1);
      c0 = (m / M) / (vol / 1000);
      if (c0 <= kConcentracionMaxima) break;
    }
  } else {
    c0 = Aleatorio(2, 90, 1, 1) / 100;
    if (RndMayorQue(0.7)) c0 /= 10;
  }

  const double kh = 1e-14 / K;
  const double x = (std::sqrt(kh * kh + 4 * kh * c0) - kh) / 2;
  const double ph = PHDeConcentracion(x, basica);

  // The data as the statement prints them: the constant with the figures
  // of the handbook value, a concentration drawn to hundredths (or
  // thousandths) with two figures, a mass and a volume with three, the pH
  // to three decimals; the molar mass follows from the atomic masses
  // printed.
  const std::string textoK = FormatoDato(K, CifrasConstante(K));
  const std::string textoC0 = FormatoDato(c0, 2) + "& mol/L";
  const std::string textoMasa = conMasa ? FormatoDato(m, 3) + "& g" : std::string();
  const std::string textoVol = conMasa ? TextoVolumen(vol, 3) : std::string();
  const std::string textoPH = TextoPH(ph);

  // The answers from the data as printed; Kw = 1.0E-14 at 25 °C, which the
  // sheet does not print, limits nothing. The degree of hydrolysis is a
  // fraction.
  const Medida masaMolar = Exacta(M);
  const Medida kHid = Exacta(1e-14) / Dato(K, CifrasConstante(K));
  const Medida cero =
      conMasa ? Dato(m, 3) / masaMolar / VolumenDato(vol, 3) * Exacta(1000) : Dato(c0, 2);
  const Medida xPH = ConcentracionDelPH(ph, basica);
  auto alfa = [](Medida a) { return "&alfa_H = " + FormatoDato(a.valor, a.cifras); };
  std::string respuesta;
  switch (v) {
    case 1:
    case 2:
    case 5:
    case 6: {
      const double xr =
          (std::sqrt(kHid.valor * kHid.valor + 4 * kHid.valor * cero.valor) - kHid.valor) / 2;
      const Medida rX{xr, std::min(kHid.cifras, cero.cifras)};
      respuesta = "pH = " + PHDe(rX, basica) + "&,   " + alfa(rX / cero);
      break;
    }
    case 3:
    case 4: {
      const Medida c = xPH + xPH * xPH / kHid;
      respuesta = "&+Ic&-I& =& " + FormatoDato(c.valor, c.cifras) + "& mol/L&,   " + alfa(xPH / c);
      break;
    }
    default: {
      const Medida masa =
          (xPH + xPH * xPH / kHid) * VolumenDato(vol, 3) / Exacta(1000) * masaMolar;
      respuesta = "&+Im&-I& =& " + FormatoDato(masa.valor, masa.cifras) + "& g";
    }
  }
  std::string enunciado = T(kClaves[v - 1]) + ".&LF";
  enunciado += "&+I" + T("Dato") + ":&-I " + (basica ? "&+IK_a&-I(" : "&+IK_b&-I(") +
               hidrolizable.formulaConjugado + ")& =& " + textoK + ".&LF";
  if (conMasa) enunciado += comun::LineaMasasAtomicas({formula});
  enunciado = RellenarMarcadores(enunciado, {{"%NOM%", nombre},
                                             {"%deNOM%", PreposicionDe(nombre, false)},
                                             {"%FOR%", formula},
                                             {"%C00%", textoC0},
                                             {"%NG%", textoMasa},
                                             {"%VD%", textoVol},
                                             {"%PH%", textoPH}});
  g.Enunciado = rt::Replace(enunciado, ".?", "?");
  g.Solucion = LineaRespuesta(respuesta);
  DeclararPar(hidrolizable, basica, g.Asuntos);
  // The solutions it makes up, of known concentration: a standardisation
  // whose answer is one of them would give it away.
  DeclararLeyendo(&comun::DarConcentraciones, g.Enunciado, g.Asuntos);
}

}  // namespace eab
