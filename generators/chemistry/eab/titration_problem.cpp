// Type 8 of ANEU_QUIM_EAB: acid-base titrations in eleven forms: titrant
// volumes for three samples, vinegar, standardisation against a weighed
// base or acid, the molar mass of an acid, the purity of NaOH, the pH at
// the equivalence point of a weak acid or base, and the pH around the
// equivalence point of a strong acid and a strong base. Every answer
// carries the figures of the data it is worked from, as printed.
#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/dis/solution_densities.h"
#include "generators/chemistry/eab/eab_module.h"
#include "generators/chemistry/eab/eab_text.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/standards.h"
#include "generators/common/facts/water.h"
#include "platform/runtime.h"

namespace eab {
namespace {

constexpr double kSinLimite = 1e9;

struct EspecieValorable {
  const char* formula;
  double k;  // Ka of rows 1-8, Kb of rows 18-21
  // Hydrogen ions given (acid) or taken up (base) per formula unit up to
  // the end point of the titration: phenolphthalein (about pH 9) for an
  // acid titrated with NaOH, methyl orange (about pH 4) for a base
  // titrated with HCl.
  double n;
  // The most concentrated solution there can be at 25 °C, mol/L: 0 for a
  // hydroxide too insoluble to be titrated as a solution.
  double solubilidad;
};

// 1-17 acids, 18-34 bases.
constexpr EspecieValorable kEspecies[] = {
    {"CH_3COOH", kKaAcetico, 1, kSinLimite},
    {"HF", 7e-4, 1, kSinLimite},
    {"HNO_2", 4.5e-4, 1, kSinLimite},
    {"HCOOH", 1.8e-4, 1, kSinLimite},
    {"C_6H_5COOH", 6.6e-5, 1, 0.027},
    {"HClO", 3e-8, 1, kSinLimite},
    {"HCN", 4e-10, 1, kSinLimite},
    {"CH_3(CH_2)_2COOH", 1.5e-5, 1, kSinLimite},
    {"HCl", 1000, 1, kSinLimite},
    {"HNO_3", 1000, 1, kSinLimite},
    {"H_2SO_3", 1000, 2, kSinLimite},
    {"H_2SO_4", 1000, 2, kSinLimite},
    {"H_2SeO_4", 1000, 2, kSinLimite},
    // Oxalic acid gives both hydrogen ions before phenolphthalein turns.
    // Disulfuric acid, which stood here, reacts with water to sulfuric acid
    // at once: no sample of it can be titrated in water.
    {"H_2C_2O_4", 1000, 2, kSinLimite},
    // Phosphoric and arsenic acids to the hydrogenphosphate and
    // hydrogenarsenate: their third hydrogen (pKa 12.3 and 11.3) gives no
    // end point in water.
    {"H_3PO_4", 1000, 2, kSinLimite},
    // Phosphonic acid: its third hydrogen is bound to phosphorus.
    {"H_3PO_3", 1000, 2, kSinLimite},
    {"H_3AsO_4", 1000, 2, kSinLimite},
    {"NH_3", kKbAmoniaco, 1, kSinLimite},
    {"CH_3NH_2", 4.4e-4, 1, kSinLimite},
    {"C_6H_5NH_2", 3.8e-10, 1, 0.38},
    {"C_2H_5NH_2", 6.41e-4, 1, kSinLimite},
    {"NaOH", 1000, 1, kSinLimite},
    {"KOH", 1000, 1, kSinLimite},
    {"LiOH", 1000, 1, kSinLimite},
    {"Mg(OH)_2", 1000, 2, 0},
    {"Na_2CO_3", 1000, 2, kSinLimite},
    {"K_2CO_3", 1000, 2, kSinLimite},
    {"Ca(OH)_2", 1000, 2, 0.02},
    {"Sr(OH)_2", 1000, 2, 0.1},
    {"Zn(OH)_2", 1000, 2, 0},
    {"Cd(OH)_2", 1000, 2, 0},
    {"Fe(OH)_2", 1000, 2, 0},
    {"Al(OH)_3", 1000, 3, 0},
    {"Fe(OH)_3", 1000, 3, 0},
};

const EspecieValorable& Fila(int i) {
  return kEspecies[i - 1];
}

double A(double minimo, double maximo, double paso) {
  return Aleatorio(minimo, maximo, paso, 1);
}

int Indice(double minimo, double maximo) {
  return static_cast<int>(rt::RoundHalfEven(A(minimo, maximo, 1)));
}

bool Cabe(int fila, double c) {
  return c <= Fila(fila).solubilidad;
}

// A weak acid or base is titrated in water with a visual indicator only
// where its constant times its concentration reaches this: below it the pH
// changes too little near the equivalence point for the colour change to
// mark it. HCN and aniline never reach it, HClO only from about 0.33 mol/L.
constexpr double kValorableMinimo = 1e-8;

bool Valorable(int fila, double c) {
  return Fila(fila).k * c >= kValorableMinimo;
}

// The working quantities of one problem; every placeholder is filled from
// them, whether the form set it or not.
struct Datos {
  double va = 0, vb = 0, ca = 0, cb = 0, ma = 0, mb = 0, mi = 0, den = 0;
  std::string fa, fb;
  int s1 = 0;
};

// The data as an analyst gives them: concentrations to four figures,
// volumes read to hundredths of a millilitre (a burette, a pipette),
// masses weighed to the milligram, molar masses to a tenth of a gram per
// mole (or the handbook's four figures) and densities to the thousandth.
std::string Concentracion(double c) {
  return FormatoDato(c, 4) + "& mol/L";
}
std::string ConDecimales(double x, int decimales) {
  return FormatoDato(x, CifrasConDecimales(x, decimales));
}
std::string Volumen(double mL) {
  return ConDecimales(mL, 2) + "& mL";
}
std::string Masa(double g) {
  return ConDecimales(g, 3) + "& g";
}
// The same data as the answers work from them.
Medida DatoConcentracion(double c) {
  return Dato(c, 4);
}
Medida DatoVolumen(double mL) {
  return DatoConDecimales(mL, 2);
}
Medida DatoMasa(double g) {
  return DatoConDecimales(g, 3);
}

// The molar mass of a primary standard, summed from the sheets' atomic
// masses once per standard.
double MasaMolarDe(const comun::quimica::PatronPrimario& patron) {
  static const std::map<const comun::quimica::PatronPrimario*, double> kMasas = [] {
    std::map<const comun::quimica::PatronPrimario*, double> m;
    for (const auto lista :
         {comun::quimica::PatronesParaBases(), comun::quimica::PatronesParaAcidos()}) {
      for (const comun::quimica::PatronPrimario& p : lista) m[&p] = comun::MasaMolar(p.formula);
    }
    return m;
  }();
  return kMasas.at(&patron);
}

// Every titre fits one filling of a 50 mL burette and reads more than a
// few millilitres.
constexpr double kTitreMinimo = 8, kTitreMaximo = 50;
bool TitreLegible(double mL) {
  return mL > kTitreMinimo && mL <= kTitreMaximo;
}

// An answer with the figures its data carry.
std::string Respuesta(Medida m, const char* unidad) {
  return FormatoDato(m.valor, m.cifras) + unidad;
}

struct Resultado {
  std::string enunciado;
  std::string solucion;
  bool ok = true;
};

// Forms 1 and 2: three samples titrated with one solution.
Resultado TresMuestras(Datos& d, bool acidos) {
  Resultado r;
  double c[3], v[3], w[3];
  int fila[3];
  for (int intento = 0;; ++intento) {
    if (intento == kMaxIntentos) {
      r.ok = false;
      return r;
    }
    const double cValorante = A(30, 250, 5) / 1000;
    for (double& ck : c) ck = A(30, 250, 5) / 1000;
    for (double& vk : v) vk = A(15, 50, 1);
    for (int& f : fila) f = acidos ? Indice(1, 17) : Indice(18, 34);
    bool vale = fila[0] != fila[1] && fila[0] != fila[2] && fila[1] != fila[2];
    double producto = 1;
    for (int k = 0; k < 3; ++k) {
      w[k] = c[k] * v[k] * Fila(fila[k]).n / cValorante;
      producto *= Fila(fila[k]).n;
      vale = vale && w[k] >= 10 && w[k] <= kTitreMaximo && Cabe(fila[k], c[k]) &&
             Valorable(fila[k], c[k]);
    }
    if (vale && producto != 1) {
      (acidos ? d.cb : d.ca) = cValorante;
      break;
    }
  }
  d.s1 = fila[0];
  r.enunciado = T(acidos ? "Hallar_V_NaoH_val_acidos" : "Hallar_V_HCl_val_bases") + "&LF";
  const Medida cValorante = DatoConcentracion(acidos ? d.cb : d.ca);
  const std::string volumen = acidos ? "&+IV&-I(NaOH)& =& " : "&+IV&-I(HCl)& =& ";
  std::string respuesta;
  for (int k = 0; k < 3; ++k) {
    const std::string muestra = Volumen(v[k]), concentracion = Concentracion(c[k]);
    r.enunciado += std::string("&SP=5:&+B") + Letra(k + 1) + ")&-B  " +
                   rt::Replace(muestra, "& ", " ") + " " + Fila(fila[k]).formula + "  " +
                   rt::Replace(concentracion, "& ", " ") + ".&LF";
    const Medida titre = DatoVolumen(v[k]) * DatoConcentracion(c[k]) * Exacta(Fila(fila[k]).n) /
                         cValorante;
    respuesta += std::string(k == 0 ? " " : "        ") + "&+B" + Letra(k + 1) + ")&-B  " +
                 volumen + Respuesta(titre, "& mL");
  }
  r.solucion = LineaRespuesta(respuesta);
  return r;
}

}  // namespace

void ProblemaValoracion() {
  if (RamaCatalogo("3", "160", "000")) return;
  ParametrosGenerador& g = Generador();
  const int v = Forma(11);
  Datos d;
  Resultado r;
  auto agotado = [&](int intento) {
    if (intento < kMaxIntentos) return false;
    r.ok = false;
    return true;
  };

  switch (v) {
    case 1:
    case 2:
      r = TresMuestras(d, v == 1);
      break;
    case 3: {
      double p = 0;
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        p = A(30, 150, 1) / 10;
        d.den = RedondearPotencia(DensidadVinagre(p), -4);
        d.ca = p * 10 * d.den / 60;
        d.va = A(8, 30, 1);
        d.cb = A(30, 250, 5) / 1000;
        d.vb = d.ca * d.va / d.cb;
        if (TitreLegible(d.vb) && d.ca > 0.01) break;
      }
      // The acid from the titre as printed; its molar mass from the atomic
      // masses the statement prints.
      static const double kAcetico = comun::MasaMolar("CH_3COOH");
      const Medida ca = DatoConcentracion(d.cb) * DatoVolumen(d.vb) / DatoVolumen(d.va);
      const Medida porcentaje = ca * Exacta(kAcetico) / (Exacta(10) * DatoConDecimales(d.den, 3));
      r.enunciado = T("Valorac_Vinagre_V_DEN_Vb_Cb") + ". " + T("Hallar_MolaridcAcetico_%masa") +
                    ".&LF" + comun::LineaMasasAtomicas({"CH_3COOH"});
      r.solucion = LineaRespuesta(" &+Ic&-I(CH_3COOH)& =& " + Respuesta(ca, "& mol/L") +
                                  "&,    &+Iw&-I(CH_3COOH)& =& " + Respuesta(porcentaje, "& %"));
      break;
    }
    case 4: {
      // Hydrochloric acid is standardised against a weighed primary
      // standard: anhydrous sodium carbonate or borax. Its molar mass,
      // summed from the sheets' atomic masses, is printed to a tenth.
      const std::span<const comun::quimica::PatronPrimario> patrones =
          comun::quimica::PatronesParaAcidos();
      const comun::quimica::PatronPrimario* patron = &patrones[0];
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        d.mb = A(500, 4000, 50) / 1000;
        const double c = A(1, 10, 1);
        patron = &patrones[c > 4 && c <= 7 ? 1 : 0];
        d.mi = RedondearPotencia(MasaMolarDe(*patron), -2);
        d.ca = A(60, 800, 5) / 1000;
        d.va = patron->hidrogenos * d.mb / d.mi * 1000 / d.ca;
        if (TitreLegible(d.va) && d.mb != 1) break;
      }
      d.fb = T(patron->clave) + " (" + patron->formula + ")";
      r.enunciado = T("Hallar_MolaridHCl_Valorac_CO3") + ".&LF";
      const Medida c = Exacta(patron->hidrogenos) * DatoMasa(d.mb) / DatoConDecimales(d.mi, 1) *
                       Exacta(1000) / DatoVolumen(d.va);
      r.solucion = LineaRespuesta(" &+Ic&-I(HCl)& =& " + Respuesta(c, "& mol/L"));
      break;
    }
    case 5: {
      // Sodium hydroxide is standardised against a weighed primary
      // standard: a solid acid that is pure, dry and stable in air. Each
      // gives up every hydrogen ion it titrates before phenolphthalein
      // turns; its molar mass is worked from the atomic masses the
      // statement prints.
      const std::span<const comun::quimica::PatronPrimario> patrones =
          comun::quimica::PatronesParaBases();
      const comun::quimica::PatronPrimario* patron = &patrones[0];
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        d.ma = A(500, 4000, 50) / 1000;
        const double c = A(1, 21, 1);
        patron = &patrones[c <= 10 ? 0 : c <= 16 ? 1 : 2];
        d.mi = MasaMolarDe(*patron) / patron->hidrogenos;
        d.cb = A(60, 800, 5) / 1000;
        d.vb = d.ma / d.mi * 1000 / d.cb;
        if (TitreLegible(d.vb)) break;
      }
      d.fa = T(patron->clave) + " (" + patron->formula + ")";
      r.enunciado =
          T("Hallar_MolaridNaOH_Valorac_acido") + ".&LF" + comun::LineaMasasAtomicas({patron->formula});
      // The molar mass from the atomic masses printed keeps their decimals.
      const Medida M = DatoConDecimales(MasaMolarDe(*patron), 2);
      const Medida c =
          DatoMasa(d.ma) * Exacta(patron->hidrogenos) / M * Exacta(1000) / DatoVolumen(d.vb);
      r.solucion = LineaRespuesta(" &+Ic&-I(NaOH)& =& " + Respuesta(c, "& mol/L"));
      break;
    }
    case 6: {
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        d.ma = A(500, 4000, 50) / 1000;
        d.mi = A(40, 200, 1);
        d.cb = A(60, 800, 5) / 1000;
        d.vb = d.ma / d.mi * 1000 / d.cb;
        if (TitreLegible(d.vb)) break;
      }
      r.enunciado = T("Hallar_MM_acido_valoracNaOH") + ".&LF";
      const Medida M =
          DatoMasa(d.ma) / (DatoConcentracion(d.cb) * DatoVolumen(d.vb) / Exacta(1000));
      r.solucion = LineaRespuesta(" &+IM&-I& =& " + Respuesta(M, "& g/mol"));
      break;
    }
    case 7: {
      static const comun::quimica::SolidoComercial vendida =
          *comun::quimica::SolidoComercialDe("NaOH");
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        d.mi = A(500, 8000, 50) / 1000;
        // Sodium hydroxide as it is sold.
        const double p = A(10 * vendida.minimo, 10 * vendida.maximo, 1) / 10;
        d.mb = p * d.mi / 100;
        d.ca = A(60, 800, 5) / 1000;
        d.va = d.mb / 40 * 1000 / d.ca;
        if (TitreLegible(d.va)) break;
      }
      // NaOH 40.00 g/mol.
      const Medida naoh =
          DatoConcentracion(d.ca) * DatoVolumen(d.va) / Exacta(1000) * Exacta(40.00);
      r.enunciado = T("Hallar_%NaOH_valorac_Acido") + ".&LF";
      r.solucion = LineaRespuesta(" &+Iw&-I(NaOH)& =& " +
                                  Respuesta(naoh / DatoMasa(d.mi) * Exacta(100), "& %"));
      break;
    }
    case 8:
    case 9: {
      const bool base = v == 8;
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        if (base) {
          d.s1 = Indice(18, 21);
          if (RndMayorQue(0.5)) d.s1 = 18;
          d.cb = A(60, 800, 5) / 1000;
          d.vb = A(10, 40, 1);
          d.ca = A(60, 800, 5) / 1000;
          d.va = d.cb * d.vb / d.ca;
          if (TitreLegible(d.va) && d.ca != d.cb && d.va != d.vb && Cabe(d.s1, d.cb) &&
              Valorable(d.s1, d.cb))
            break;
        } else {
          d.s1 = Indice(1, 8);
          if (RndMayorQue(0.5)) d.s1 = 1;
          d.ca = A(60, 800, 5) / 1000;
          d.va = A(10, 40, 1);
          d.cb = A(60, 800, 5) / 1000;
          d.vb = d.ca * d.va / d.cb;
          if (TitreLegible(d.vb) && d.ca != d.cb && d.va != d.vb && Cabe(d.s1, d.ca) &&
              Valorable(d.s1, d.ca))
            break;
        }
      }
      const double k = Fila(d.s1).k;
      const std::string textoK = FormatoDato(k, CifrasConstante(k));
      const std::string textoKw = "1&.0&E-14";
      // The conjugate at the equivalence point, from the sample and the
      // volumes as printed.
      const Medida muestraC = DatoConcentracion(base ? d.cb : d.ca);
      const Medida muestraV = DatoVolumen(base ? d.vb : d.va);
      const Medida titre = DatoVolumen(base ? d.va : d.vb);
      const Medida c = muestraC * muestraV / (muestraV + titre);
      const Medida kc = Dato(1e-14, 2) / Dato(k, CifrasConstante(k));
      const double x = (-kc.valor + std::sqrt(4 * kc.valor * c.valor + kc.valor * kc.valor)) / 2;
      // [H3O+] of a weak acid's conjugate base is Kw/[OH-]: the same figures.
      const Medida iones{x, std::min(c.cifras, kc.cifras)};
      r.enunciado =
          T(base ? "Hallar_pHequiv_Base_valorac_HCl" : "Hallar_pHequiv_Acido_valorac_NaOH") +
          ".&LF" + " &+I" + T("Datos") + (base ? ":& K_b(&-I" : ":& K_a(&-I") + Fila(d.s1).formula +
          ")& =& " + textoK + "&,    &+I K_w&-I& =& " + textoKw + ".&LF";
      r.solucion = LineaRespuesta(" pH = " + PHDe(iones, !base));
      g.Asuntos.Dar(Asunto(base ? magnitud::kKb : magnitud::kKa, Sustancia(Fila(d.s1).formula)));
      break;
    }
    default: {
      // 10: a strong base titrated with a strong acid; 11: the reverse.
      const bool acidoAnadido = v == 10;
      double equivalencia = 0;
      for (int intento = 0;; ++intento) {
        if (agotado(intento)) break;
        const double x = A(60, 800, 5), y = A(60, 800, 5);
        if (acidoAnadido) {
          d.vb = A(10, 40, 1);
          d.va = y * d.vb / x;
          equivalencia = d.va;
        } else {
          d.va = A(10, 40, 1);
          d.vb = x * d.va / y;
          equivalencia = d.vb;
        }
        d.ca = x / 1000;
        d.cb = y / 1000;
        if (!(equivalencia <= 10 || equivalencia > kTitreMaximo - 1 || x == y || d.va == d.vb ||
              ParteDecimal(equivalencia) != 0))
          break;
      }
      d.fa = RndMayorQue(0.7) ? "HNO_3 " : "HCl ";
      d.fb = RndMayorQue(0.7) ? "KOH " : "NaOH ";
      double paso = 0.2;
      if (equivalencia < 20) paso = 0.1;
      if (equivalencia > 40) paso = 0.5;
      const double antes = equivalencia - paso, despues = equivalencia + paso;
      // The amounts (mmol) in the flask and added, from the data as
      // printed: before the equivalence point the sample is in excess,
      // after it the titrant; the excess over the total volume.
      const Medida c0 = DatoConcentracion(acidoAnadido ? d.cb : d.ca);
      const Medida v0 = DatoVolumen(acidoAnadido ? d.vb : d.va);
      const Medida ct = DatoConcentracion(acidoAnadido ? d.ca : d.cb);
      auto ph = [&](double vt) {
        const Medida vol = DatoVolumen(vt);
        const Medida exceso = Diferencia(ct * vol, c0 * v0);  // of the titrant
        if (exceso.cifras == 0 || exceso.valor == 0) return std::string("7&.00");
        const bool acido = acidoAnadido ? exceso.valor > 0 : exceso.valor < 0;
        const Medida total = v0 + vol;
        // A sum of amounts may gain a figure (56.0 + 66.6 mmol); the
        // concentration keeps no more than its data.
        const Medida c{std::fabs(exceso.valor) / total.valor,
                       std::min({exceso.cifras, total.cifras, c0.cifras, ct.cifras})};
        return PHDe(c, !acido);
      };
      r.enunciado = T(acidoAnadido ? "Hallar_pHs_V_V_V_acido" : "Hallar_pHs_V_V_V_base") + "&LF" +
                    "&+Ba)&-B& " + Volumen(antes) + "&,   " + "&+Bb)&-B& " + Volumen(equivalencia) +
                    "&,   " + "&+Bc)&-B& " + Volumen(despues) + ".&LF";
      r.solucion = LineaRespuesta(" &+Ba)&-B& pH = " + ph(antes) + "     &+Bb)&-B& pH = " +
                                  ph(equivalencia) + "     &+Bc)&-B& pH = " + ph(despues));
      break;
    }
  }
  if (!r.ok) return FallaSorteo("ProblemaValoracion");

  std::string enunciado =
      RellenarMarcadores(r.enunciado, {{"%VA%", d.va > 0 ? Volumen(d.va) : ""},
                                       {"%VB%", d.vb > 0 ? Volumen(d.vb) : ""},
                                       {"%CA%", d.ca > 0 ? Concentracion(d.ca) : ""},
                                       {"%CB%", d.cb > 0 ? Concentracion(d.cb) : ""},
                                       {"%FA%", d.fa},
                                       {"%FB%", d.fb},
                                       {"%FOR1%", d.s1 ? Fila(d.s1).formula : ""},
                                       {"%MA%", d.ma > 0 ? Masa(d.ma) : ""},
                                       {"%MB%", d.mb > 0 ? Masa(d.mb) : ""},
                                       {"%MI%", d.mi > 0 ? (v == 7 ? Masa(d.mi) : ConDecimales(d.mi, 1) + "& g") : ""},
                                       {"%DEN%", d.den > 0 ? ConDecimales(d.den, 3) + "& g/mL" : ""}});
  g.Enunciado = rt::Replace(enunciado, "?.", "?");
  g.Solucion = r.solucion;
  // The titrants' concentrations it prints, and those it works out: a
  // standardisation whose answer another problem titrates with.
  DeclararLeyendo(&comun::DarConcentraciones, g.Enunciado, g.Asuntos);
  DeclararLeyendo(&comun::PedirConcentraciones, g.Solucion, g.Asuntos);
}

}  // namespace eab
