// The keys of acid-base problems worked again from what the sheet prints:
// strong and weak acids and bases, salts that hydrolyse, buffers, mixtures
// of strong solutions and titrations. A pH is -log[H3O+] (14 + log[OH-]
// at 25 °C, pKw taken as exact) and carries as many decimals as the
// concentration it comes from has figures; a concentration read from a
// printed pH has as many figures as the pH has decimals.
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/generator_test_support.h"
#include "tests/generators/support/printed_keys_internal.h"

namespace generator_test::claves {

Cifrada DelPH(const std::string& ph, bool base) {
  const double v = Valor(ph);
  return {base ? std::pow(10.0, v - 14) : std::pow(10.0, -v), DecimalesLeidos(ph)};
}

namespace {

// The pH of a solution whose [H3O+] (or, for a base, [OH-]) is x, with the
// decimals x's figures allow.
struct PH {
  double valor = kNaN;
  int decimales = 0;
};
PH PHDe(Cifrada x, bool base) {
  return {base ? 14 + std::log10(x.valor) : -std::log10(x.valor), x.cifras};
}

void ComprobarPH(Clave& c, const std::string& que, const std::string& impreso, PH esperado) {
  c.Comprobar(que, impreso, esperado.valor);
  if (!impreso.empty() && DecimalesLeidos(impreso) != esperado.decimales)
    c.fallos() += que + ": '" + impreso + "' has " + std::to_string(DecimalesLeidos(impreso)) +
                  " decimals, its data allow " + std::to_string(esperado.decimales) + "\n";
}

// The molar mass of a formula summed from the atomic masses the statement
// prints, with the figures their decimals leave it.
Cifrada MasaMolar(Clave& c, const std::string& formula) {
  // A hydrate's water after its dot: "H_2C_2O_4·2H_2O".
  const size_t punto = formula.find("·");
  if (punto != kNo) {
    size_t i = punto + std::string("·").size(), n = 0;
    while (i < formula.size() && std::isdigit(static_cast<unsigned char>(formula[i])))
      n = n * 10 + static_cast<size_t>(formula[i++] - '0');
    return MasaMolar(c, formula.substr(0, punto)) +
           Exacto(static_cast<double>(n == 0 ? 1 : n)) * MasaMolar(c, formula.substr(i));
  }
  if (std::isnan(c.M(formula))) return {kNaN, kExacta};
  std::map<std::string, std::string> impresas;
  for (const auto& [simbolo, masa] : LineaDeMasas(c.e())) impresas[simbolo] = masa;
  Cifrada M = Exacto(0);
  for (const auto& [simbolo, n] : Atomos(formula)) M = M + Exacto(n) * Dada(impresas[simbolo]);
  return M;
}

// What a weak acid or base (or a salt's ion that reacts with water) of
// constant k gives at concentration c0: the root x of x²/(c0 - x) = k, with
// the figures of the fewer of the two.
Cifrada Disociada(Cifrada k, Cifrada c0) {
  return {(std::sqrt(k.valor * k.valor + 4 * k.valor * c0.valor) - k.valor) / 2,
          std::min(k.cifras, c0.cifras)};
}

// A volume printed right after `ancla` ("850& mL", "1&.25& L"), in mL.
Cifrada VolumenTras(const std::string& t, const std::string& ancla) {
  const std::string n = TextoNumeroTras(t, ancla);
  if (n.empty()) return {kNaN, 0};
  const size_t p = t.find(ancla) + ancla.size();
  const bool litros = t.compare(t.find(n, p) + n.size(), 3, "& L") == 0;
  return Dada(n) * Exacto(litros ? 1000 : 1);
}

// A volume answer ("&+IV&-I& =& 850& mL", "1&.20& L") against its value in mL.
void ComprobarVolumen(Clave& c, const std::string& que, const std::string& s, Cifrada mL) {
  const std::string n = TextoNumeroTras(s, "&+IV&-I& =& ");
  const bool litros = !n.empty() && s.compare(s.find(n) + n.size(), 4, "& L.") == 0;
  c.ComprobarCifrada(que, n, litros ? mL / Exacto(1000) : mL);
}

}  // namespace

// A solution of one strong acid or base (HClO4, HI, HBr, HCl, HNO3, NaOH,
// KOH): its pH from its concentration or from a mass made up to a volume;
// the concentration, volume or mass that gives a pH.
void AcidoBaseFuerte(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "pH") || Tiene(e, "Taking the volumes")) return;
  if (!Tiene(e, "aqueous solution") && !Tiene(e, "is dissolved in water")) return;
  static const std::regex especie(R"(\((HClO_4|HI|HBr|HCl|HNO_3|NaOH|KOH)\))");
  std::smatch m;
  if (!std::regex_search(e, m, especie)) return;
  const std::string formula = m[1];
  const bool base = formula == "NaOH" || formula == "KOH";
  const std::string& s = c.s();
  const std::string ph = TextoNumeroTras(s, "pH = ");
  if (Tiene(e, "has a pH of ")) {
    c.ComprobarCifrada("concentration from the pH", TextoNumeroTras(s, "&+Ic&-I& =& "),
                       DelPH(TextoNumeroTras(e, "has a pH of "), base));
  } else if (Tiene(e, "made up for its pH to be ")) {
    const Cifrada n = Dada(TextoNumeroAntesDe(e, "& g of")) / MasaMolar(c, formula);
    ComprobarVolumen(c, "volume for the pH", s,
                     n / DelPH(TextoNumeroTras(e, "pH to be "), base) * Exacto(1000));
  } else if (Tiene(e, "Calculate the mass of")) {
    const Cifrada x = DelPH(TextoNumeroTras(e, "a pH of "), base);
    c.ComprobarCifrada(
        "mass for the pH", TextoNumeroTras(s, "&+Im&-I& =& "),
        x * VolumenTras(e, "needed to make ") / Exacto(1000) * MasaMolar(c, formula));
  } else if (Tiene(e, "made up to ")) {
    const Cifrada conc = Dada(TextoNumeroAntesDe(e, "& g of")) / MasaMolar(c, formula) /
                         VolumenTras(e, "made up to ") * Exacto(1000);
    ComprobarPH(c, "pH of the solution", ph, PHDe(conc, base));
  } else {
    ComprobarPH(c, "pH of the solution", ph, PHDe(Dada(TextoNumeroAntesDe(e, "& mol/L")), base));
  }
}

// A solution of one weak acid or base: two of its pH, its degree of
// dissociation, its constant and its concentration (or a mass made up to
// a volume) given, the other two worked out exactly from x²/(c0 - x) = K.
void AcidoBaseDebil(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "&+IK_") || Tiene(e, "&+IK_a&-I(") || Tiene(e, "&+IK_b&-I(")) return;
  static const std::regex especie(
      R"(, (CH_3COOH|HF|HNO_2|HCOOH|C_6H_5COOH|HClO|HCN|CH_3\(CH_2\)_2COOH|CH_3NH_2|C_6H_5NH_2|C_2H_5NH_2|NH_3),)");
  std::smatch m;
  if (!std::regex_search(e, m, especie)) return;
  const std::string formula = m[1];
  const bool base = Tiene(formula, "NH");
  const char* marcaK = base ? "&+IK_b&-I& =& " : "&+IK_a&-I& =& ";
  std::optional<Cifrada> k, c0, a, x;
  if (Tiene(e, marcaK)) k = Dada(TextoNumeroTras(e, marcaK));
  if (Tiene(e, "& g of")) {
    const std::string hasta = Tiene(e, "made up to ") ? "made up to " : "to make ";
    c0 = Dada(TextoNumeroAntesDe(e, "& g of")) / MasaMolar(c, formula) / VolumenTras(e, hasta) *
         Exacto(1000);
  } else if (Tiene(e, "& mol/L aqueous solution")) {
    c0 = Dada(TextoNumeroAntesDe(e, "& mol/L aqueous solution"));
  }
  for (const char* marca : {"& % dissociated", "& % ionised", "& % of the "})
    if (Tiene(e, marca)) a = Dada(TextoNumeroAntesDe(e, marca)) / Exacto(100);
  for (const char* marca : {"has a pH of ", "whose pH is "})
    if (Tiene(e, marca)) x = DelPH(TextoNumeroTras(e, marca), base);
  const Cifrada uno = Exacto(1);
  if (c0 && k) {
    x = Disociada(*k, *c0);
    a = *x / *c0;
  } else if (a && c0) {
    x = *a * *c0;
    k = *c0 * *a * *a / (uno - *a);
  } else if (x && c0) {
    a = *x / *c0;
    k = *x * *x / (*c0 - *x);
  } else if (x && k) {
    c0 = *x + *x * *x / *k;
    a = *x / *c0;
  } else if (a && k) {
    c0 = *k * (uno - *a) / (*a * *a);
    x = *a * *c0;
  } else if (a && x) {
    c0 = *x / *a;
    k = *x * *a / (uno - *a);
  } else {
    return;
  }
  const std::string& s = c.s();
  if (Tiene(s, "pH = ")) ComprobarPH(c, "pH", TextoNumeroTras(s, "pH = "), PHDe(*x, base));
  if (Tiene(s, "&alfa = "))
    c.ComprobarCifrada("degree of dissociation", TextoNumeroTras(s, "&alfa = "), *a * Exacto(100));
  if (Tiene(s, marcaK)) c.ComprobarCifrada("constant", TextoNumeroTras(s, marcaK), *k);
  if (Tiene(s, "&+Ic&-I_0& =& "))
    c.ComprobarCifrada("initial concentration", TextoNumeroTras(s, "&+Ic&-I_0& =& "), *c0);
}

// A salt one of whose ions reacts with water: Kh = Kw/K of the conjugate
// (Kw = 1.0E-14, exact at 25 °C), x²/(c0 - x) = Kh; its pH and degree of
// hydrolysis, its concentration from its pH, or the mass that gives a pH.
void Hidrolisis(Clave& c) {
  const std::string& e = c.e();
  const bool basica = Tiene(e, "&+IK_a&-I(");
  if (!basica && !Tiene(e, "&+IK_b&-I(")) return;
  static const std::regex sal(R"( \(([A-Z][A-Za-z0-9_]*)\))");
  std::smatch m;
  if (!std::regex_search(e, m, sal)) return;
  const std::string formula = m[1];
  const Cifrada k = Dada(TextoNumeroTras(e, ")& =& ", e.find(basica ? "K_a&-I(" : "K_b&-I(")));
  const Cifrada kh = Exacto(1e-14) / k;
  const std::string& s = c.s();
  if (Tiene(e, "has a pH of ") || Tiene(e, "with a pH of ")) {
    const Cifrada x = DelPH(TextoNumeroTras(e, "a pH of "), basica);
    const Cifrada c0 = x + x * x / kh;
    if (Tiene(s, "&+Im&-I& =& ")) {
      c.ComprobarCifrada("mass of salt", TextoNumeroTras(s, "&+Im&-I& =& "),
                         c0 * VolumenTras(e, "to make ") / Exacto(1000) * MasaMolar(c, formula));
      return;
    }
    c.ComprobarCifrada("concentration of the salt", TextoNumeroTras(s, "&+Ic&-I& =& "), c0);
    c.ComprobarCifrada("degree of hydrolysis", TextoNumeroTras(s, "&alfa_H = "), x / c0);
    return;
  }
  const Cifrada c0 = Tiene(e, "& g of")
                         ? Dada(TextoNumeroAntesDe(e, "& g of")) / MasaMolar(c, formula) /
                               VolumenTras(e, "made up to ") * Exacto(1000)
                         : Dada(TextoNumeroAntesDe(e, "& mol/L"));
  const Cifrada x = Disociada(kh, c0);
  ComprobarPH(c, "pH of the salt", TextoNumeroTras(s, "pH = "), PHDe(x, basica));
  c.ComprobarCifrada("degree of hydrolysis", TextoNumeroTras(s, "&alfa_H = "), x / c0);
}

// A buffer of acetic acid and acetate, or ammonia and ammonium: pH = pKa +
// log(base/acid) (pKa = 14 - pKb for the basic one), before and after a
// strong acid or base is added, and the same addition to water. Each
// change is the difference of the two pH values printed beside it, so the
// three numbers of a part agree.
void Tampon(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "buffer solution")) return;
  const bool acida = Tiene(e, "acetic acid");
  const Cifrada ca = Dada(
      TextoNumeroAntesDe(e, acida ? "& mol/L in acetic acid" : "& mol/L in ammonium chloride"));
  const Cifrada cb =
      Dada(TextoNumeroAntesDe(e, acida ? "& mol/L in sodium acetate" : "& mol/L in ammonia"));
  const std::string textoK = TextoNumeroTras(e, acida ? "K_a&-I = " : "K_b&-I = ");
  const double k = Valor(textoK);
  const double pKa = acida ? -std::log10(k) : 14 + std::log10(k);
  const int decimalesPKa = CifrasLeidas(textoK);
  const bool naoh = Tiene(e, "NaOH(aq)");
  static const std::regex anadido(kNum + "& (mL|L) of " + kNum + "& mol/L");
  std::smatch m;
  if (!std::regex_search(e, m, anadido)) return;
  const Cifrada vAdd = Dada(m[1]) * Exacto(m[2] == "L" ? 1000 : 1), cs = Dada(m[3]);
  const Cifrada vBuf = VolumenTras(e, Tiene(e, "We have ") ? "We have " : "is added to ");
  const Cifrada nA = ca * vBuf, nB = cb * vBuf, nAdd = cs * vAdd;
  auto pH = [&](Cifrada b, Cifrada a) {
    const Cifrada r = b / a;
    return PH{pKa + std::log10(r.valor), std::min(decimalesPKa, r.cifras)};
  };
  const std::string& s = c.s();
  static const std::regex phs("&-B pH = " + kNum), cambios("&DeltapH = " + kNum);
  std::vector<std::string> ph, dph;
  for (std::sregex_iterator it(s.begin(), s.end(), phs), fin; it != fin; ++it)
    ph.push_back((*it)[1]);
  for (std::sregex_iterator it(s.begin(), s.end(), cambios), fin; it != fin; ++it)
    dph.push_back((*it)[1]);
  const bool conAgua = Tiene(e, "pure water");
  if (ph.size() != (conAgua ? 3u : 2u) || dph.size() != ph.size() - 1) {
    c.fallos() += "a buffer's answer the check cannot read\n";
    return;
  }
  ComprobarPH(c, "pH of the buffer", ph[0], pH(nB, nA));
  ComprobarPH(c, "pH after the addition", ph[1],
              naoh ? pH(nB + nAdd, nA - nAdd) : pH(nB - nAdd, nA + nAdd));
  // The change: the difference of the two printed values, exactly.
  auto diferencia = [&c](const std::string& que, const std::string& impreso,
                         const std::string& despues, const std::string& antes) {
    const int decimales = std::min(DecimalesLeidos(despues), DecimalesLeidos(antes));
    ComprobarPH(c, que, impreso, {Valor(despues) - Valor(antes), decimales});
  };
  diferencia("change of pH", dph[0], ph[1], ph[0]);
  if (conAgua) {
    ComprobarPH(c, "pH of the water", ph[2], PHDe(nAdd / (vBuf + vAdd), naoh));
    // Against 7 exactly: the decimals of the pH.
    ComprobarPH(c, "change of pH of the water", dph[1], {Valor(ph[2]) - 7, DecimalesLeidos(ph[2])});
  }
}

// Two solutions of strong acids or bases (monoprotic, monohydroxide)
// mixed: the excess over the total volume; the pH has as many decimals as
// that concentration has figures, no more than its data's.
void MezclaFuerte(Clave& c) {
  const std::string& e = c.e();
  if (!Tiene(e, "Taking the volumes as additive")) return;
  static const std::regex disolucion(kNum + "& (mL|L) of a " + kNum +
                                     R"(& mol/L solution of [^(]*\(([A-Za-z0-9_]+)\))");
  Cifrada acido = Exacto(0), basico = Exacto(0), volumen = Exacto(0);  // mmol, mL
  int cifras = kExacta;
  for (std::sregex_iterator it(e.begin(), e.end(), disolucion), fin; it != fin; ++it) {
    const std::string f = (*it)[4];
    const bool base = f.size() > 2 && f.compare(f.size() - 2, 2, "OH") == 0;
    const Cifrada mL = Dada((*it)[1]) * Exacto((*it)[2] == "L" ? 1000 : 1);
    const Cifrada conc = Dada((*it)[3]);
    (base ? basico : acido) = (base ? basico : acido) + mL * conc;
    volumen = volumen + mL;
    cifras = std::min({cifras, mL.cifras, conc.cifras});
  }
  const std::string ph = TextoNumeroTras(c.s(), "pH = ");
  if (volumen.valor == 0) return;
  const Cifrada exceso = Exceso(acido, basico);
  if (exceso.cifras == 0 || exceso.valor == 0) {
    ComprobarPH(c, "pH of the neutral mixture", ph, {7, 2});
    return;
  }
  // A sum of amounts may gain a figure: the concentration keeps no more
  // than the data's.
  const Cifrada conc = {std::fabs(exceso.valor) / volumen.valor,
                        std::min({exceso.cifras, volumen.cifras, cifras})};
  ComprobarPH(c, "pH of the mixture", ph, PHDe(conc, exceso.valor < 0));
}

namespace {

// Hydrogen ions a formula unit gives up to the phenolphthalein end point
// (about pH 9: every step of pKa below 8) or takes up to the methyl
// orange end point (about pH 4: every step whose conjugate acid has pKa
// above 6); pKa at 25 °C from the CRC Handbook, 97th ed., "Dissociation
// constants of inorganic acids and bases" and "... of organic acids and
// bases" (H2SO3 1.86, 7.17; H3PO4 2.16, 7.21, 12.32; H3PO3 1.3, 6.70;
// H3AsO4 2.26, 6.76, 11.29; H2C2O4 1.25, 4.27; CO3 2-: 10.33, 6.35).
int HidrogenosHastaElViraje(const std::string& formula) {
  static const std::map<std::string, int> kTabla = {
      {"CH_3COOH", 1},
      {"HF", 1},
      {"HNO_2", 1},
      {"HCOOH", 1},
      {"C_6H_5COOH", 1},
      {"HClO", 1},
      {"CH_3(CH_2)_2COOH", 1},
      {"HCl", 1},
      {"HNO_3", 1},
      {"H_2SO_3", 2},
      {"H_2SO_4", 2},
      {"H_2SeO_4", 2},
      {"H_2C_2O_4", 2},
      {"H_3PO_4", 2},
      {"H_3PO_3", 2},
      {"H_3AsO_4", 2},
      {"NH_3", 1},
      {"CH_3NH_2", 1},
      {"C_2H_5NH_2", 1},
      {"NaOH", 1},
      {"KOH", 1},
      {"LiOH", 1},
      {"Ca(OH)_2", 2},
      {"Sr(OH)_2", 2},
      {"Na_2CO_3", 2},
      {"K_2CO_3", 2},
      {"KHC_8H_4O_4", 1},
      {"H_2C_2O_4·2H_2O", 2},
      {"NH_2SO_3H", 1},
      {"Na_2B_4O_7·10H_2O", 2},
  };
  const auto it = kTabla.find(formula);
  return it == kTabla.end() ? 0 : it->second;
}

}  // namespace

// Titrations: titrant volumes for three samples; vinegar; a titrant
// standardised against a weighed primary standard; the molar mass of an
// acid; the purity of NaOH; the pH at the equivalence point of a weak acid
// or base; the pH about the equivalence point of a strong acid and base.
void Valoracion(Clave& c) {
  const std::string& e = c.e();
  const std::string& s = c.s();
  if (!Tiene(e, "titrat")) return;
  if (Tiene(e, "needed to titrate each of the following")) {
    const bool acidos = Tiene(e, "NaOH(aq) needed");
    const Cifrada ct = Dada(TextoNumeroAntesDe(e, acidos ? "& mol/L NaOH(aq)" : "& mol/L HCl(aq)"));
    static const std::regex muestra(R"(&\+B([a-c])\)&-B  )" + kNum + " mL ([^ ]+)  " + kNum +
                                    " mol/L");
    static const std::regex titre(R"(&\+B([a-c])\)&-B  &\+IV&-I\((?:NaOH|HCl)\)& =& )" + kNum);
    std::map<std::string, std::string> titres;
    for (std::sregex_iterator it(s.begin(), s.end(), titre), fin; it != fin; ++it)
      titres[(*it)[1]] = (*it)[2];
    for (std::sregex_iterator it(e.begin(), e.end(), muestra), fin; it != fin; ++it) {
      const std::string f = (*it)[3];
      const int n = HidrogenosHastaElViraje(f);
      if (n == 0) c.fallos() += "a sample of " + f + " the check knows no end point of\n";
      c.ComprobarCifrada("titre of " + f, titres[(*it)[1]],
                         Dada((*it)[2]) * Dada((*it)[4]) * Exacto(n) / ct);
    }
    return;
  }
  if (Tiene(e, "sample of vinegar")) {
    const Cifrada ca = Dada(TextoNumeroAntesDe(e, "& mol/L NaOH(aq)")) *
                       Dada(TextoNumeroTras(e, "NaOH(aq), and ")) /
                       Dada(TextoNumeroAntesDe(e, "& mL sample"));
    c.ComprobarCifrada("acetic acid in the vinegar", TextoNumeroTras(s, "&+Ic&-I(CH_3COOH)& =& "),
                       ca);
    c.ComprobarCifrada(
        "percentage of acetic acid", TextoNumeroTras(s, "&+Iw&-I(CH_3COOH)& =& "),
        ca * MasaMolar(c, "CH_3COOH") / (Exacto(10) * Dada(TextoNumeroTras(e, "of density "))));
    return;
  }
  static const std::regex patron(R"(primary standard [^(]*\(([^)]+)\))");
  std::smatch m;
  const bool acidoBase =
      Tiene(e, "solution of hydrochloric acid") || Tiene(e, "solution of sodium hydroxide");
  if (Tiene(e, "To standardise") && acidoBase && std::regex_search(e, m, patron)) {
    const std::string f = m[1];
    const Cifrada masa =
        Dada(TextoNumeroAntesDe(e, Tiene(e, "& g sample") ? "& g sample" : "& g of"));
    const Cifrada M =
        Tiene(e, "molar mass ") ? Dada(TextoNumeroTras(e, "molar mass ")) : MasaMolar(c, f);
    const Cifrada vol = Dada(TextoNumeroTras(e, "which takes "));
    const bool hcl = Tiene(e, "hydrochloric acid");
    const int n = HidrogenosHastaElViraje(f);
    if (n == 0) c.fallos() += "a primary standard " + f + " the check knows no end point of\n";
    c.ComprobarCifrada(hcl ? "HCl standardised" : "NaOH standardised",
                       TextoNumeroTras(s, hcl ? "&+Ic&-I(HCl)& =& " : "&+Ic&-I(NaOH)& =& "),
                       Exacto(n) * masa / M * Exacto(1000) / vol);
    return;
  }
  if (Tiene(e, "of a monoprotic acid")) {
    const Cifrada n = Dada(TextoNumeroAntesDe(e, "& mol/L NaOH(aq)")) *
                      Dada(TextoNumeroTras(e, "NaOH(aq); ")) / Exacto(1000);
    c.ComprobarCifrada("molar mass of the acid", TextoNumeroTras(s, "&+IM&-I& =& "),
                       Dada(TextoNumeroAntesDe(e, "& g of")) / n);
    return;
  }
  if (Tiene(e, "impure sodium hydroxide")) {
    const Cifrada naoh = Dada(TextoNumeroAntesDe(e, "& mol/L HCl(aq)")) *
                         Dada(TextoNumeroTras(e, "HCl(aq); ")) / Exacto(1000) *
                         Dada(TextoNumeroTras(e, "(NaOH: "));
    c.ComprobarCifrada("purity of the NaOH", TextoNumeroTras(s, "&+Iw&-I(NaOH)& =& "),
                       naoh / Dada(TextoNumeroAntesDe(e, "& g sample")) * Exacto(100));
    return;
  }
  if (Tiene(e, "pH at the equivalence point")) {
    // The conjugate of the sample, diluted by the titrant, hydrolyses with
    // Kw/K.
    const bool base = Tiene(e, "K_b(");
    const Cifrada cs = Dada(TextoNumeroTras(e, "of a "));
    const Cifrada vs = Dada(TextoNumeroAntesDe(e, "& mL of a "));
    const Cifrada vt = Dada(TextoNumeroTras(e, "reached when "));
    const Cifrada conj = cs * vs / (vs + vt);
    const Cifrada kc = Dada(TextoNumeroTras(e, "K_w&-I& =& ")) /
                       Dada(TextoNumeroTras(e, ")& =& ", e.find(base ? "K_b(" : "K_a(")));
    const Cifrada x = Disociada(kc, conj);
    ComprobarPH(c, "pH at the equivalence point", TextoNumeroTras(s, "pH = "), PHDe(x, !base));
    return;
  }
  if (Tiene(e, "after the following volumes of")) {
    // The sample in the flask, the titrant added: the excess over the
    // total volume.
    const bool acidoAnadido = Tiene(e, "volumes of acid");
    const Cifrada v0 = Dada(TextoNumeroAntesDe(e, "& mL of a "));
    const Cifrada c0 = Dada(TextoNumeroTras(e, "of a "));
    const Cifrada ct = Dada(TextoNumeroTras(e, "with a "));
    for (const char* letra : {"a", "b", "c"}) {
      const std::string marca = std::string("&+B") + letra + ")&-B& ";
      const Cifrada vt = Dada(TextoNumeroTras(e, marca));
      const std::string ph = TextoNumeroTras(s, marca + "pH = ");
      const Cifrada exceso = Exceso(ct * vt, c0 * v0);
      if (exceso.cifras == 0 || exceso.valor == 0) {
        ComprobarPH(c, "pH at the equivalence point", ph, {7, 2});
        continue;
      }
      const Cifrada total = v0 + vt;
      const Cifrada conc = {std::fabs(exceso.valor) / total.valor,
                            std::min({exceso.cifras, total.cifras, c0.cifras, ct.cifras})};
      const bool acido = acidoAnadido == (exceso.valor > 0);
      ComprobarPH(c, std::string("pH at ") + letra, ph, PHDe(conc, !acido));
    }
  }
}

}  // namespace generator_test::claves
