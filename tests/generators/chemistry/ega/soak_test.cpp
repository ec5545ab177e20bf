// Every form of every type over 1,000 seeds: the texts are complete, the
// markup is sound, the equations balance, and the answers agree with the
// chemistry worked out again from the numbers the statement prints (the
// ICE tables solved by bisection, not by the module's solver). The
// physics is checked against handbook data kept in the test: every
// constant against what the standard enthalpy and entropy of reaction give
// at the temperature printed, every mixture's total pressure, every gas
// above its condensation point, every reaction enthalpy.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include <regex>

#include "core/texts/language_files.h"
#include "tests/generators/chemistry/ega/ega_test_support.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/printed_answers.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/support/test_support.h"

namespace {

using namespace ega_test;
using generator_test::NumerosAntesDe;
using generator_test::NumeroTras;

constexpr int kSemillas = generator_test::SemillasDeRemojo(1000);
constexpr double kR = 0.0820573661;  // atm·L/(mol·K), CODATA

// What every problem of the module says as a teacher would: a question
// alone takes no letter, an enthalpy carries its sign, KP is written with
// partial pressures, a list of amounts ends with "and", and every answer
// has the figures of its least precise datum (`cifras`; 0 where the
// answers hold no number), or at least `cifras` where the answers come
// from a datum of four figures (`alMenos`: the shared check of printed
// keys holds each to the figures its data give it).
void RedaccionYCifras(const Problema& p, int cifras, bool alMenos = false) {
  const std::string& e = p.enunciado;
  const std::string& s = p.solucion;
  EXPECT_EQ(s.find("&+Ba)") != std::string::npos, s.find("&+Bb)") != std::string::npos);
  EXPECT_EQ(e.find("&+Ba)") != std::string::npos, e.find("&+Bb)") != std::string::npos);
  static const std::regex sinSigno("&Delta&\\+IH&-I = [0-9]");
  EXPECT_FALSE(std::regex_search(e, sinSigno));
  EXPECT_EQ(e.find("equilibrium amounts of its gases"), std::string::npos);
  EXPECT_EQ(e.find("For the following reaction"), std::string::npos);
  // Lists are joined by ",  " and end with " and " before the sentence
  // ends.
  for (size_t coma = e.find(",  "); coma != std::string::npos; coma = e.find(",  ", coma + 1)) {
    const size_t fin = std::min(e.find(".&LF", coma), e.find(". ", coma));
    EXPECT_NE(e.substr(coma, fin - coma).find(" and "), std::string::npos) << e;
  }
  if (cifras == 0) return;
  static const std::regex numero(
      "=& "
      "(-?[0-9][0-9_]*(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?)|(-?[0-9][0-9_]*(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?"
      ")& "
      "(?:mol|atm|%)");
  int vistos = 0;
  for (std::sregex_iterator it(s.begin(), s.end(), numero), fin; it != fin; ++it) {
    const std::string n = (*it)[1].matched ? (*it)[1].str() : (*it)[2].str();
    if (alMenos) {
      EXPECT_GE(generator_test::CifrasLeidas(n), cifras) << n;
    } else {
      EXPECT_EQ(generator_test::CifrasLeidas(n), cifras) << n;
    }
    ++vistos;
  }
  EXPECT_GT(vistos, 0);
}

// The figures of the answers by type and code variant: a constant is given
// with three, the equilibrium amounts with four, the vessel and the
// starting amounts with three. Type 3 works its answers from a datum at
// equilibrium: three figures at least, four where the datum's four stand.
int CifrasRespuesta(int tipo, int variante) {
  if (tipo == 2 || (tipo == 1 && variante <= 1)) return 0;
  if (tipo == 1 && (variante == 3 || variante == 4)) return 4;
  return 3;
}

// The figures the answers of the problem under test are printed with (set
// per problem by the soak); an answer is checked to those figures.
int gCifras = 4;

class SoakEga : public EgaTest {
 protected:
  // Runs every seed of one form and hands each sound problem to `oraculo`.
  template <typename F>
  void Recorrer(int tipo, int variante, F oraculo) {
    // A generator never opens a window, not even when its data fail.
    testing_support::RecordMessages mensajes;
    for (int semilla = 1; semilla <= kSemillas; ++semilla) {
      const Problema p = Generar(tipo, variante, static_cast<uint64_t>(semilla));
      SCOPED_TRACE(testing::Message()
                   << "type " << tipo << " code variant " << variante << " seed " << semilla << "\n"
                   << p.enunciado << "\n"
                   << p.solucion);
      ASSERT_TRUE(p.textosOK);
      ASSERT_FALSE(p.enunciado.empty());
      ASSERT_EQ(generator_test::FallosMarkup(p.enunciado), "");
      ASSERT_EQ(generator_test::FallosMarkup(p.solucion), "");
      const std::vector<Especie> ecuacion = LeerEcuacion(p.enunciado);
      ASSERT_FALSE(ecuacion.empty());
      ASSERT_TRUE(Balanceada(ecuacion));
      RedaccionYCifras(p, CifrasRespuesta(tipo, variante), tipo == 3);
      // The check of printed keys reads every number the answers print (a
      // quarter of the seeds meet every form).
      if (semilla % 4 == 0) {
        EXPECT_EQ(generator_test::RespuestasComprobadas(p.enunciado, p.solucion),
                  generator_test::RespuestasImpresas(p.solucion));
      }
      gCifras = CifrasRespuesta(tipo, variante) > 0 ? CifrasRespuesta(tipo, variante) : 4;
      oraculo(p, ecuacion);
      if (HasFatalFailure() || HasNonfatalFailure()) return;  // one report per form
    }
    EXPECT_TRUE(mensajes->shown.empty());
  }

  // Atoms of each element on both sides.
  static bool Balanceada(const std::vector<Especie>& ecuacion) {
    std::map<std::string, double> atomos;
    for (const Especie& e : ecuacion) {
      std::string f;
      for (char c : e.formula) {
        if (c != '_') f += c;
      }
      for (size_t i = 0; i < f.size();) {
        std::string simbolo(1, f[i++]);
        if (i < f.size() && std::islower(static_cast<unsigned char>(f[i]))) simbolo += f[i++];
        int n = 0;
        while (i < f.size() && std::isdigit(static_cast<unsigned char>(f[i])))
          n = n * 10 + (f[i++] - '0');
        atomos[simbolo] += e.coef * (n == 0 ? 1 : n);
      }
    }
    for (const auto& [simbolo, n] : atomos) {
      if (n != 0) return false;
    }
    return true;
  }
};

double RT(double celsius) {
  return kR * (celsius + 273.15);
}

// R·T with the R the statement prints, for a key that turns Kc into Kp;
// NaN where it prints none, which fails such a key (where the moles of
// gas do not change, pow(NaN, 0) is 1 and R is not needed).
double RTImpreso(const std::string& enunciado, double celsius) {
  const double r = NumeroTras(enunciado, "&+IR&-I = ");
  return r * (celsius + 273.15);
}

std::vector<const Especie*> Gases(const std::vector<Especie>& ecuacion) {
  std::vector<const Especie*> gases;
  for (const Especie& e : ecuacion) {
    if (e.gas) gases.push_back(&e);
  }
  return gases;
}

// The quotient of the gases as the key should write it.
std::string Cociente(const std::vector<Especie>& ecuacion, bool kp) {
  std::string num, den;
  for (const Especie* e : Gases(ecuacion)) {
    const int n = static_cast<int>(std::fabs(e->coef));
    std::string factor =
        kp ? "&+IP&-I#SPB(L" + (n != 1 ? " " + std::to_string(n) : std::string()) + "#T)(" +
                 e->formula + "#SPB)"
           : "[" + e->formula + "]" + (n != 1 ? "^" + std::to_string(n) : std::string());
    std::string& lado = e->coef > 0 ? num : den;
    lado += (lado.empty() ? "" : " ") + factor;
  }
  if (num.empty()) num = "1";
  return den.empty() ? num : "#COC(" + num + "#N)(" + den + "#COC)";
}

// The constant of amounts given per gas (each divided by `v`).
double Constante(const std::vector<Especie>& ecuacion, const std::map<std::string, double>& a,
                 double v = 1) {
  double k = 1;
  for (const Especie* e : Gases(ecuacion)) k *= std::pow(a.at(e->formula) / v, e->coef);
  return k;
}

// The reaction enthalpy a statement gives, its sign written: "+41" for an
// endothermic reaction, "-92" for an exothermic one.
double Entalpia(const std::string& e) {
  const std::string marca = "&Delta&+IH&-I = ";
  const size_t en = e.find(marca);
  if (en == std::string::npos) return NAN;
  const char signo = e[en + marca.size()];
  EXPECT_TRUE(signo == '+' || signo == '-') << "an enthalpy without its sign: " << e;
  return NumeroTras(e.substr(0, en + marca.size()) + e.substr(en + marca.size() + (signo == '+')),
                    marca);
}

// Agreement of a printed answer with `cifras` figures and a recomputed value.
::testing::AssertionResult Cerca(double impreso, double calculado, int cifras,
                                 double relativo = 1e-9) {
  cifras = std::min(cifras, gCifras);
  if (std::isfinite(impreso) && impreso > 0 &&
      std::fabs(impreso - calculado) <= Tolerancia(calculado, cifras, relativo))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "printed " << impreso << ", recomputed " << calculado;
}

// ---- The physics of a problem, from handbook data ------------------------

// The constants every problem of the run prints, reaction by reaction and
// temperature by temperature: one value at one temperature, and one
// van 't Hoff line through the temperatures with the handbook enthalpy.
// The run's problems stand for every sheet that could hold two of them.
RegistroConstantes& Registro() {
  static RegistroConstantes registro;
  return registro;
}

// Every constant the problem prints (given or asked) lies within a factor
// of 10 of what the standard enthalpy and entropy of reaction give at the
// temperature printed; at least one is printed. A solid over its own
// vapour (I2(s) <=> I2(g)) has its measured vapour pressure for Kp, known
// within a few per cent: its constants stay within 5 % of it. And each
// agrees with the constants the problems before it print for the reaction
// (RegistroConstantes).
void ConstantesReales(const Problema& p, const std::vector<Especie>& ecuacion, double t) {
  ASSERT_FALSE(std::isnan(t)) << "no temperature";
  const Constantes manual = ConstantesVantHoff(ecuacion, t);
  const bool sublimacion = ecuacion.size() == 2 && ecuacion[0].formula == ecuacion[1].formula;
  const double tolerancia = sublimacion ? std::log10(1.05) : 1;
  int vistas = 0;
  for (const std::string* texto : {&p.enunciado, &p.solucion}) {
    for (const auto& [ancla, valor] : {std::pair<std::string, double>{"&+IK&-I_C& =& ", manual.kc},
                                       {"&+IK&-I_P& =& ", manual.kp}}) {
      for (size_t i = texto->find(ancla); i != std::string::npos; i = texto->find(ancla, i + 1)) {
        const double k = generator_test::NumeroEn(*texto, i + ancla.size());
        ++vistas;
        EXPECT_LE(std::fabs(std::log10(k / valor)), tolerancia)
            << ancla << k << " at " << t << " C; handbook " << valor;
      }
    }
  }
  EXPECT_GT(vistas, 0);
  for (const ConstanteImpresa& c : ConstantesImpresas(p.enunciado, p.solucion)) {
    EXPECT_EQ(Registro().Anadir(c), "");
  }
}

// A mixture the problem states or answers (amounts per gas, in mol/L when
// `molL`, else in atm): its total pressure is an ordinary one, under which
// the ideal-gas laws hold, and no gas is below its condensation point.
void CondicionesReales(const std::vector<Especie>& ecuacion,
                       const std::map<std::string, double>& cantidades, double t, bool molL) {
  const double rt = molL ? RT(t) : 1;
  double total = 0;
  for (const Especie* g : Gases(ecuacion)) total += cantidades.at(g->formula) * rt;
  EXPECT_LT(total, 20) << "total pressure in atm at " << t << " C";
  EXPECT_EQ(GasesQueCondensan(
                ecuacion, [&](const Especie& e) { return cantidades.at(e.formula) * rt; }, t),
            "");
}

// ---- Type 1: the equilibrium constant ---------------------------------------

TEST_F(SoakEga, ConstantExpressions) {
  for (int variante : {0, 1}) {
    Recorrer(1, variante, [&](const Problema& p, const std::vector<Especie>& ecuacion) {
      const bool kp = variante == 1;
      EXPECT_EQ(p.solucion, std::string("&SP=10:&+IK&-I_") + (kp ? "P" : "C") + " = " +
                                Cociente(ecuacion, kp) + ".&LF");
    });
  }
}

TEST_F(SoakEga, KcAndKpAtATemperature) {
  Recorrer(1, 2, [&](const Problema& p, const std::vector<Especie>& ecuacion) {
    const double dn = DeltaN(ecuacion);
    const double t = Temperatura(p.enunciado);
    ConstantesReales(p, ecuacion, t);
    // No amounts are given: every gas must stand at 1 atm.
    EXPECT_EQ(GasesQueCondensan(
                  ecuacion, [](const Especie&) { return 1.0; }, t),
              "");
    const double dado = NumeroTras(p.enunciado, "& =& ");
    const bool kcDada = p.enunciado.find("&+IK&-I_C& =& ") != std::string::npos;
    const double esperado = dado * std::pow(RTImpreso(p.enunciado, t), kcDada ? dn : -dn);
    EXPECT_TRUE(Cerca(NumeroTras(p.solucion, "& =& "), esperado, 3));
    if (dn == 0) {
      EXPECT_EQ(p.solucion.find("& mol"), std::string::npos);
      EXPECT_EQ(p.solucion.find("& atm"), std::string::npos);
    }
  });
}

TEST_F(SoakEga, ConstantFromAnEquilibriumMixture) {
  for (int variante : {3, 4, 5}) {
    Recorrer(1, variante, [&](const Problema& p, const std::vector<Especie>& ecuacion) {
      // Concentrations and pressures are asked only where the constant has units.
      if (variante != 5) {
        ASSERT_NE(DeltaN(ecuacion), 0);
      }
      const Forma forma = variante == 3   ? Forma::Concentracion
                          : variante == 4 ? Forma::Presion
                                          : Forma::Moles;
      const double v = variante == 5 ? NumerosAntesDe(p.enunciado, "& L").at(0) : 1;
      std::vector<Dato> datos;
      std::map<std::string, double> mezcla;
      std::vector<const Especie*> gases = Gases(ecuacion);
      for (const Especie* e : gases) {
        const double x = ValorEspecie(p.enunciado, e->formula, forma);
        ASSERT_GT(x, 0) << e->formula;
        datos.push_back(DatoImpreso(x));
        mezcla[e->formula] = x / v;
      }
      const double t = Temperatura(p.enunciado);
      ConstantesReales(p, ecuacion, t);
      CondicionesReales(ecuacion, mezcla, t, variante != 4);
      auto k = [&](const std::vector<double>& x) {
        double q = 1;
        for (size_t i = 0; i < gases.size(); ++i) q *= std::pow(x[i] / v, gases[i]->coef);
        return q;
      };
      EXPECT_TRUE(Concuerda(NumeroTras(p.solucion, "& =& "), k, datos, 3));
    });
  }
}

// ---- Type 2: Le Chatelier ------------------------------------------------

// "right" or "left" as the answer says, or "" when it names neither.
std::string Sentido(const std::string& respuesta) {
  const bool derecha = Contiene(respuesta, "Desplaza_a_derecha");
  const bool izquierda = Contiene(respuesta, "Desplaza_a_izquierda");
  return derecha == izquierda ? "" : derecha ? "right" : "left";
}
std::string Por(double signo) {
  return signo > 0 ? "right" : "left";
}

// The answers a), b), c) of a solution with lettered items.
std::vector<std::string> Apartados(const std::string& s) {
  std::vector<std::string> partes;
  for (const char* letra : {"&+Ba)&-B", "&+Bb)&-B", "&+Bc)&-B"}) {
    const size_t i = s.find(letra);
    const size_t fin = s.find("&SP=10:&+B", i + 1);
    partes.push_back(i == std::string::npos ? "" : s.substr(i, fin - i));
  }
  return partes;
}

void TemperaturaAcertada(const std::string& e, const std::string& respuesta, bool sube) {
  const double dh = Entalpia(e);
  ASSERT_FALSE(std::isnan(dh));
  EXPECT_EQ(Sentido(respuesta), Por((sube ? 1 : -1) * dh));
  EXPECT_TRUE(Contiene(respuesta, sube ? "Porque_AUM_temp_ENDOT" : "Porque_DIS_temp_EXOTE"));
}

void PresionAcertada(double dn, const std::string& respuesta, bool sube) {
  if (dn == 0) {
    EXPECT_TRUE(Contiene(respuesta, "Porque_pres_NoCambiGAS"));
    EXPECT_EQ(Sentido(respuesta), "");
    return;
  }
  EXPECT_EQ(Sentido(respuesta), Por((sube ? -1 : 1) * dn));
  EXPECT_TRUE(Contiene(respuesta, sube ? "Porque_AUM_pres_DismGAS" : "Porque_DIS_pres_AumeGAS"));
}

void ConcentracionAcertada(const std::vector<Especie>& ecuacion, const std::string& pregunta,
                           const std::string& respuesta, bool anade) {
  const Especie* elegida = nullptr;
  for (const Especie& e : ecuacion) {
    if (pregunta.find(" " + e.formula + "_(_g_)") == std::string::npos) continue;
    ASSERT_TRUE(e.gas);
    ASSERT_EQ(elegida, nullptr) << "two species named";
    elegida = &e;
  }
  ASSERT_NE(elegida, nullptr);
  EXPECT_EQ(Sentido(respuesta), Por((anade ? -1 : 1) * elegida->coef));
  EXPECT_TRUE(Contiene(respuesta, anade ? "Porque_AUM_ConcESPE" : "Porque_DIS_ConcESPE"));
}

// A Le Chatelier problem names the temperature its reaction is an
// equilibrium at, both sides present: there its Kp, from the handbook
// enthalpy and entropy, lies within 10^6 of 1 (the table's 10^5 and the
// spread of its constants about the handbook's). Nitrogen and oxygen give
// nitrogen monoxide at 2000 °C (Kp 1.4E-3 for N2 + O2), not at 25 °C
// (4.5E-31): a statement without a temperature fails.
::testing::AssertionResult EquilibrioALaTemperatura(const std::vector<Especie>& ecuacion,
                                                    double t) {
  if (std::isnan(t)) return ::testing::AssertionFailure() << "no temperature named";
  const double kp = ConstantesVantHoff(ecuacion, t).kp;
  if (std::fabs(std::log10(kp)) <= 6) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "Kp = " << kp << " at " << t << " C: no equilibrium";
}

TEST_F(SoakEga, LeChatelierAnswersFollowTheReaction) {
  for (int variante = 0; variante < 5; ++variante) {
    Recorrer(2, variante, [&](const Problema& p, const std::vector<Especie>& ecuacion) {
      const std::string& e = p.enunciado;
      const std::string pregunta = e.substr(e.find("&LF", e.find("&Q")));
      const double dn = DeltaN(ecuacion);
      EXPECT_EQ(e.find("?."), std::string::npos);
      EXPECT_TRUE(EquilibrioALaTemperatura(ecuacion, Temperatura(e))) << e;
      const double dh = Entalpia(e);
      if (!std::isnan(dh)) {
        EXPECT_NEAR(dh, EntalpiaReaccion(ecuacion), 5) << "standard reaction enthalpy, kJ";
      }
      switch (variante) {
        case 0:
          TemperaturaAcertada(e, p.solucion, Contiene(pregunta, "Hallar_efecto_AUMEN_TEMP"));
          break;
        case 1:
          PresionAcertada(dn, p.solucion, Contiene(pregunta, "Hallar_efecto_AUMEN_PRES"));
          break;
        case 2:
          for (const Especie& s : ecuacion) ASSERT_TRUE(s.gas);
          ConcentracionAcertada(ecuacion, pregunta, p.solucion,
                                Contiene(pregunta, "Hallar_efecto_AUMEN_Conc_ESPE"));
          break;
        case 3: {
          for (const Especie& s : ecuacion) ASSERT_TRUE(s.gas);
          const std::vector<std::string> r = Apartados(p.solucion);
          TemperaturaAcertada(e, r[0], Contiene(pregunta, "Si_aumentar_Temp"));
          PresionAcertada(dn, r[1], Contiene(pregunta, "Si_aumentar_Presion"));
          const std::string c = pregunta.substr(pregunta.find("&+Bc)&-B"));
          ConcentracionAcertada(ecuacion, c, r[2], Contiene(c, "Si_aumentar_Concen_de_ESPE"));
          break;
        }
        default: {
          const double dh = Entalpia(e);
          EXPECT_TRUE(Contiene(p.solucion, dh > 0 ? "Debe_ser_Temp_alta" : "Debe_ser_Temp_baja"));
          EXPECT_TRUE(Contiene(p.solucion, dn > 0    ? "Debe_ser_Presion_baja"
                                           : dn == 0 ? "Presion_no_afecta_equil"
                                                     : "Debe_ser_Presion_alta"));
          break;
        }
      }
    });
  }
}

// ---- Types 3 and 4: the equilibrium from initial amounts ------------------

// The amounts at extent x from the initial ones.
std::map<std::string, double> EnExtension(const std::vector<Especie>& ecuacion,
                                          std::map<std::string, double> inicial, double x) {
  for (const Especie* e : Gases(ecuacion)) inicial[e->formula] += e->coef * x;
  return inicial;
}

const Especie* ReactivoUnico(const std::vector<Especie>& ecuacion) {
  const Especie* unico = nullptr;
  for (const Especie* e : Gases(ecuacion)) {
    if (e->coef > 0) continue;
    if (unico) return nullptr;
    unico = e;
  }
  return unico;
}

// The numbers of a text that stand before "& atm" (and are not a constant).
std::vector<double> Presiones(const std::string& texto) {
  return NumerosAntesDe(texto, "& atm");
}

// The degree of dissociation a text gives (before "& %" or "_ %").
double Alfa(const std::string& texto) {
  for (const char* signo : {"& %", "_ %"}) {
    const std::vector<double> v = NumerosAntesDe(texto, signo);
    if (!v.empty()) return v.front();
  }
  return std::nan("");
}

// Checks the equilibrium amounts of a solution (in `forma`), the constant
// and the degree of dissociation against the amounts `a` worked out from
// the statement: to half the last place printed (a difference of the data
// is known to their decimals, not to a number of figures).
void ComprobarEquilibrio(const std::string& s, const std::vector<Especie>& ecuacion,
                         const std::map<std::string, double>& a, Forma forma, double escala,
                         double relativo) {
  for (const Especie* e : Gases(ecuacion)) {
    ASSERT_GT(a.at(e->formula), 0) << e->formula;
    const std::string impreso = TextoEspecie(s, e->formula, forma);
    ASSERT_FALSE(impreso.empty()) << e->formula;
    const double calculado = escala * a.at(e->formula);
    const double medio = 0.5 * std::pow(10.0, -generator_test::DecimalesLeidos(impreso));
    EXPECT_NEAR(generator_test::ValorLeido(impreso), calculado,
                medio * 1.0001 + relativo * calculado)
        << e->formula;
  }
}

TEST_F(SoakEga, EquilibriumFromOneDatum) {
  for (int variante = 0; variante < 5; ++variante) {
    Recorrer(3, variante, [&](const Problema& p, const std::vector<Especie>& ecuacion) {
      const std::string& e = p.enunciado;
      const std::string& s = p.solucion;
      const double dn = DeltaN(ecuacion);
      for (const Especie& x : ecuacion) ASSERT_TRUE(x.gas);
      const Especie* unico = ReactivoUnico(ecuacion);
      const std::string antes = e.substr(0, e.find("&Q"));
      const std::string despues = e.substr(e.find("&Q"));
      std::map<std::string, double> inicial;
      for (const Especie* g : Gases(ecuacion)) inicial[g->formula] = 0;
      std::map<std::string, double> a;
      double v = 1;
      if (variante <= 1) v = NumerosAntesDe(e, "& L").at(0);
      const double t = Temperatura(e);
      switch (variante) {
        case 0: {  // initial moles and the moles of one gas at equilibrium
          // In a vessel of 1 L the concentrations are the amounts again:
          // they are not asked beside them.
          if (v == 1) {
            EXPECT_FALSE(Contiene(e, "EGA_Molarid_equil")) << e;
          }
          const Especie* dato = nullptr;
          for (const Especie* g : Gases(ecuacion)) {
            if (g->coef < 0)
              inicial[g->formula] = ValorEspecie(antes, g->formula, Forma::Moles) / v;
            if (!std::isnan(ValorEspecie(despues, g->formula, Forma::Moles))) dato = g;
          }
          ASSERT_NE(dato, nullptr);
          const double n = ValorEspecie(despues, dato->formula, Forma::Moles) / v;
          a = EnExtension(ecuacion, inicial, (n - inicial[dato->formula]) / dato->coef);
          break;
        }
        case 2: {  // initial pressures and one partial pressure at equilibrium
          const std::vector<double> presiones = Presiones(e);
          const double pj = presiones.back();
          const Especie* dato = nullptr;
          const std::string frase = e.substr(e.rfind(". ", e.rfind("& atm")));
          for (const Especie* g : Gases(ecuacion)) {
            if (g->coef < 0) {
              inicial[g->formula] =
                  unico ? presiones.front() : ValorEspecie(e, g->formula, Forma::Presion);
            }
            if (frase.find(" " + g->formula + " ") != std::string::npos) dato = g;
          }
          ASSERT_NE(dato, nullptr);
          a = EnExtension(ecuacion, inicial, (pj - inicial[dato->formula]) / dato->coef);
          break;
        }
        default: {  // a single reactant and its degree of dissociation
          ASSERT_NE(unico, nullptr);
          const double alfa = Alfa(e) / 100;
          double p0;
          if (variante == 1) {
            p0 = ValorEspecie(e, unico->formula, Forma::Moles) / v;
          } else if (variante == 3) {
            p0 = Presiones(e).at(0);
          } else {
            p0 = Presiones(e).at(0) / (1 + alfa * dn / -unico->coef);
          }
          inicial[unico->formula] = p0;
          a = EnExtension(ecuacion, inicial, p0 * alfa / -unico->coef);
          break;
        }
      }
      const bool presion = variante >= 2;
      ComprobarEquilibrio(s, ecuacion, a, presion ? Forma::Presion : Forma::Cantidad,
                          presion ? 1 : v, 1e-9);
      ConstantesReales(p, ecuacion, t);
      CondicionesReales(ecuacion, inicial, t, !presion);
      CondicionesReales(ecuacion, a, t, !presion);
      // The constant from the equilibrium the statement's own data give (not
      // from the rounded amounts of the answer), to the three figures it is
      // printed with.
      const double kImpreso = NumeroTras(s, presion ? "&+IK&-I_P& =& " : "&+IK&-I_C& =& ");
      EXPECT_TRUE(Cerca(kImpreso, Constante(ecuacion, a), 3));
      const double otra = NumeroTras(s, presion ? "&+IK&-I_C& =& " : "&+IK&-I_P& =& ");
      if (!std::isnan(otra) && variante != 2 && variante != 0) {
        EXPECT_TRUE(Cerca(
            otra, Constante(ecuacion, a) * std::pow(RTImpreso(p.enunciado, t), presion ? -dn : dn),
            3));
      }
      if (variante == 0 && s.find("[") != std::string::npos) {
        ComprobarEquilibrio(s, ecuacion, a, Forma::Concentracion, 1, 1e-9);
      }
      if ((variante == 0 || variante == 2) && Contiene(e, "EGA_Grado_disoc")) {
        ASSERT_NE(unico, nullptr);
        const double a0 = inicial[unico->formula];
        EXPECT_TRUE(Cerca(Alfa(s), (a0 - a[unico->formula]) * 100 / a0,
                          a[unico->formula] > 0.1 * a0 ? 3 : 4));
      }
      if (variante == 2 && Contiene(e, "EGA_Ptot_equil")) {
        double total = 0;
        for (const auto& [f, x] : a) total += x;
        EXPECT_TRUE(Cerca(Presiones(s).back(), total, 4));
      }
    });
  }
  // The run met reactions again, at their temperatures and at others.
  EXPECT_GT(Registro().MismaTemperatura(), 0);
  EXPECT_GT(Registro().OtraTemperatura(), 0);
}

// The extent of a dissociation of one gas at a total pressure, by bisection
// on the logarithm of the quotient.
double ExtensionTotal(const std::vector<Especie>& ecuacion, const Especie& reactivo, double kp,
                      double ptot) {
  double productos = 0;
  for (const Especie* g : Gases(ecuacion)) productos += g->coef > 0 ? g->coef : 0;
  auto f = [&](double x) {
    double lq = reactivo.coef * std::log(ptot - productos * x) - std::log(kp);
    for (const Especie* g : Gases(ecuacion)) {
      if (g->coef > 0) lq += g->coef * std::log(g->coef * x);
    }
    return lq;
  };
  double lo = 0, hi = ptot / productos;
  for (int i = 0; i < 300; ++i) {
    const double m = lo + (hi - lo) / 2;
    (f(m) < 0 ? lo : hi) = m;
  }
  return lo;
}

TEST_F(SoakEga, EquilibriumFromTheConstant) {
  for (int variante = 0; variante < 5; ++variante) {
    Recorrer(4, variante, [&](const Problema& p, const std::vector<Especie>& ecuacion) {
      const std::string& e = p.enunciado;
      const std::string& s = p.solucion;
      for (const Especie& x : ecuacion) ASSERT_TRUE(x.gas);
      const Especie* unico = ReactivoUnico(ecuacion);
      const bool conKc = variante == 0 || variante == 4;
      const double k = NumeroTras(e, conKc ? "&+IK&-I_C& =& " : "&+IK&-I_P& =& ");
      ASSERT_GT(k, 0);
      std::map<std::string, double> inicial;
      for (const Especie* g : Gases(ecuacion)) inicial[g->formula] = 0;
      std::map<std::string, double> a;
      if (variante == 2) {
        ASSERT_NE(unico, nullptr);
        const double ptot = Presiones(e).back();
        const double x = ExtensionTotal(ecuacion, *unico, k, ptot);
        inicial[unico->formula] = ptot - DeltaN(ecuacion) * x;
        a = EnExtension(ecuacion, inicial, x);
      } else {
        double suma = 0;
        for (const Especie* g : Gases(ecuacion)) {
          if (g->coef > 0) continue;
          switch (variante) {
            case 0:
              inicial[g->formula] = ValorEspecie(e, g->formula, Forma::MolarF);
              break;
            case 1:
              inicial[g->formula] =
                  unico ? Presiones(e).at(0) : ValorEspecie(e, g->formula, Forma::Presion);
              break;
            default:
              inicial[g->formula] = ValorEspecie(e, g->formula, Forma::Moles);
              break;
          }
          suma += inicial[g->formula];
        }
        if (variante == 3) {  // moles and the total pressure: Δn = 0 keeps the mole fractions
          ASSERT_EQ(DeltaN(ecuacion), 0);
          const double ptot = Presiones(e).back();
          for (auto& [f, x] : inicial) x = ptot * x / suma;
        }
        if (variante == 4) {
          const double v = NumerosAntesDe(e, "& L").at(0);
          for (auto& [f, x] : inicial) x /= v;
        }
        std::vector<double> coef, a0;
        for (const Especie* g : Gases(ecuacion)) {
          coef.push_back(g->coef);
          a0.push_back(inicial[g->formula]);
        }
        const std::optional<double> x = ExtensionPorBiseccion(k, coef, a0);
        ASSERT_TRUE(x.has_value());
        a = EnExtension(ecuacion, inicial, *x);
      }
      ComprobarEquilibrio(s, ecuacion, a, conKc ? Forma::Concentracion : Forma::Presion, 1, 3e-4);
      if (variante == 3) {
        EXPECT_EQ(NumeroTras(s, "&+IK&-I_C& =& "), k);
      }
      const double t = Temperatura(e);
      ConstantesReales(p, ecuacion, t);
      CondicionesReales(ecuacion, inicial, t, conKc);
      CondicionesReales(ecuacion, a, t, conKc);
      if (unico && (variante == 2 || Contiene(e, "EGA_Grado_disoc"))) {
        const double a0 = inicial[unico->formula];
        const double alfa = (a0 - a[unico->formula]) * 100 / a0;
        EXPECT_TRUE(Cerca(Alfa(s), alfa, alfa > 90 ? 4 : 3, 1e-3));
      }
    });
  }
}

}  // namespace
