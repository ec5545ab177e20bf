// Type 1 of ANEU_QUIM_EAB: solutions of a strong monoprotic acid or a
// strong monohydroxide base, and mixtures of two such solutions.
#include <algorithm>
#include <cmath>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace eab {
namespace {

struct EspecieFuerte {
  const char* clave;  // name key
  // The name of the pure substance, where it is not the acid's: a mass of
  // hydrogen chloride is weighed out, not of hydrochloric acid.
  const char* claveSustancia;
  const char* formula;
};

// 1-5 acids, 6-7 bases.
constexpr EspecieFuerte kEspecies[] = {
    {"N_HClO4", "", "HClO_4"},    {"N_HI_ac", "N_HI", "HI"}, {"N_HBr_ac", "N_HBr", "HBr"},
    {"N_HCl_ac", "N_HCl", "HCl"}, {"N_HNO3", "", "HNO_3"},   {"N_NaOH", "", "NaOH"},
    {"N_KOH", "", "KOH"},
};

const EspecieFuerte& Especie(int i) {
  return kEspecies[i - 1];
}

// The atomic masses of the substance weighed, and its molar mass from
// them.
double MasaMolar(const EspecieFuerte& e) {
  return comun::MasaMolarDeFila(kEspecies, e);
}

std::string LineaMasas(const EspecieFuerte& e) {
  return comun::LineaMasasAtomicas({e.formula});
}

// The most concentrated solution whose pH the sheet works as -log c, mol/L.
constexpr double kConcentracionMaxima = 1;

bool EsBase(int v) {
  return v == 2 || v == 4 || v == 6 || v == 11;
}

// Every datum of the statement is printed with three figures.
constexpr int kCifras = 3;

}  // namespace

void ProblemaAcidosBasesFuertes() {
  if (RamaCatalogo("3", "080", "000")) return;
  ParametrosGenerador& g = Generador();
  std::string nombres[8];
  for (int i = 1; i <= 7; ++i) nombres[i] = T(Especie(i).clave);

  const int v = Forma(11);
  const bool base = EsBase(v);
  const int s = base ? Forma(2) + 5 : Forma(5);
  const EspecieFuerte& e = Especie(s);
  const double M = MasaMolar(e);

  double c1 = 0, c2 = 0, v1 = 0, v2 = 0, m = 0, ph = 0;
  int s2 = 0;
  const bool conMasa = v == 3 || v == 4 || v == 7 || v == 8;
  if (conMasa) {
    // pH = -log c holds for dilute solutions only: a mass and a volume that
    // make more than 1 mol/L are drawn again; when the draws run out, 2 g
    // in a litre, under 0.1 mol/L for every species.
    for (int intento = 0;; ++intento) {
      m = Aleatorio(2, rt::Int(M / 2), 1, 1);
      v1 = Aleatorio(250, 1500, 50, 1);
      if ((m / M) / (v1 / 1000) <= kConcentracionMaxima) break;
      if (intento == kMaxIntentos) {
        m = 2;
        v1 = 1000;
        break;
      }
    }
    c1 = (m / M) / (v1 / 1000);
  } else {
    c1 = Aleatorio(2, 500, 2, 1) / 1000;
    if (RndMayorQue(0.7)) c1 /= 10;
    if (RndMayorQue(0.7)) c1 /= 10;
  }
  ph = -std::log10(c1);

  if (v >= 9) {
    c1 = Aleatorio(20, 500, 20, 1) / 1000;
    c2 = c1 * Aleatorio(110, 180, 10, 1) / 100;
    v1 = Aleatorio(250, 1500, 50, 1);
    v2 = v1 * Aleatorio(60, 90, 10, 1) / 100;
    if (v == 9 && RndMayorQue(0.9)) {
      c2 = c1 / 2;
      v2 = 2 * v1;
    }
  }
  if (v == 10 || v == 11) {
    // A mixture takes two different solutes: the second is drawn again
    // while it is the first, and when the draws run out the next one of
    // the group is taken.
    const int desde = v == 10 ? 1 : 6, hasta = v == 10 ? 5 : 7;
    s2 = Sorteo(desde, hasta);
    for (int intento = 0; s2 == s && intento < kMaxIntentos; ++intento) s2 = Sorteo(desde, hasta);
    if (s2 == s) s2 = s == hasta ? desde : s + 1;
  }
  if (v == 9) s2 = Forma(2) + 5;
  if (base) ph = 14 - ph;

  // The data as the statement prints them; every answer is worked from
  // them and carries their figures.
  const std::string textoPH = TextoPH(ph);
  const std::string textoC1 = FormatoDato(c1, kCifras) + "& mol/L";
  const std::string textoC2 = FormatoDato(c2, kCifras) + "& mol/L";
  const std::string textoV1 = TextoVolumen(v1, kCifras);
  const std::string textoV2 = v2 > 0 ? TextoVolumen(v2, kCifras) : std::string();
  const std::string textoMasa = m > 0 ? FormatoDato(m, kCifras) + "& g" : std::string();
  // The molar mass, from atomic masses of one decimal, keeps more figures
  // than the data and limits nothing.
  const Medida masaMolar = Exacta(M);
  const Medida cDelPH = ConcentracionDelPH(ph, base);
  std::string respuesta;
  switch (v) {
    case 1:
    case 2:
      respuesta = "pH = " + PHDe(Dato(c1, kCifras), base);
      break;
    case 3:
    case 4:
      respuesta =
          "pH = " + PHDe(Dato(m, kCifras) / masaMolar / VolumenDato(v1, kCifras) * Exacta(1000), base);
      break;
    case 5:
    case 6:
      respuesta = "&+Ic&-I& =& " + FormatoDato(cDelPH.valor, cDelPH.cifras) + "& mol/L";
      break;
    case 7: {
      const Medida vol = Dato(m, kCifras) / masaMolar / cDelPH * Exacta(1000);
      respuesta = "&+IV&-I& =& " + TextoVolumen(vol.valor, vol.cifras);
      break;
    }
    case 8: {
      const Medida masa = cDelPH * VolumenDato(v1, kCifras) / Exacta(1000) * masaMolar;
      respuesta = "&+Im&-I& =& " + FormatoDato(masa.valor, masa.cifras) + "& g";
      break;
    }
    default: {
      // A mixture: the amounts (mmol) of H3O+ from the acids and of OH-
      // from the bases, their excess over the total volume.
      const Medida n1 = Dato(c1, kCifras) * VolumenDato(v1, kCifras);
      const Medida n2 = Dato(c2, kCifras) * VolumenDato(v2, kCifras);
      const Medida acido = base ? Medida{} : n1, basico = base ? n1 : Medida{};
      const bool segundoBase = v != 10;
      const Medida exceso =
          Diferencia(acido + (segundoBase ? Medida{} : n2), basico + (segundoBase ? n2 : Medida{}));
      const Medida mL = VolumenDato(v1, kCifras) + VolumenDato(v2, kCifras);
      if (exceso.cifras == 0 || exceso.valor == 0) {
        respuesta = "pH = 7&.00";  // exactly neutralised
      } else {
        const bool sobraAcido = exceso.valor > 0;
        // A sum of amounts may gain a figure (56.0 + 66.6 mmol makes
        // 122.6): the concentration keeps no more than the data's three.
        const Medida c{std::fabs(exceso.valor) / mL.valor,
                       std::min({exceso.cifras, mL.cifras, kCifras})};
        respuesta = "pH = " + PHDe(c, !sobraAcido);
      }
    }
  }

  static const char* const kClaves[] = {
      "ABF_pH_de_C0",        "ABF_pH_de_C0",        "ABF_pH_de_m_V",      "ABF_pH_de_m_V",
      "ABF_C0_de_pH",        "ABF_C0_de_pH",        "ABF_V_de_pH_m",      "ABF_m_de_pH_V",
      "ABF_pH_de_V0C0_V1C1", "ABF_pH_de_V0C0_V1C1", "ABF_pH_de_V0C0_V1C1"};
  std::string enunciado = T(kClaves[v - 1]) + ".&LF";
  if (conMasa) enunciado += LineaMasas(e);

  if (v >= 9) {
    enunciado = RellenarMarcadores(enunciado, {{"%NOM2%", nombres[s2]},
                                               {"%deNOM2%", PreposicionDe(nombres[s2], false)},
                                               {"%FOR2%", Especie(s2).formula}});
  }
  // A mass is of the pure substance, looked up for the species weighed.
  const std::string nombre =
      conMasa && *e.claveSustancia ? T(e.claveSustancia) : nombres[s];
  enunciado = RellenarMarcadores(enunciado, {{"%NOM%", nombre},
                                             {"%deNOM%", PreposicionDe(nombre, false)},
                                             {"%FOR%", e.formula},
                                             {"%C00%", textoC1},
                                             {"%NG%", textoMasa},
                                             {"%VD%", textoV1},
                                             {"%VD2%", textoV2},
                                             {"%PH%", textoPH},
                                             {"%C11%", textoC2}});
  g.Enunciado = rt::Replace(enunciado, ".?", "?");
  g.Solucion = LineaRespuesta(respuesta);
  // The solutions it makes up, of known concentration: a standardisation
  // whose answer is one of them would give it away.
  DeclararLeyendo(&comun::DarConcentraciones, g.Enunciado, g.Asuntos);
}

}  // namespace eab
