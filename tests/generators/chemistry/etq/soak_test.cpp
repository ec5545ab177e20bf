// Every type (every form of the numeric types, every item count of the
// lists) over 1,000 seeds or more: the texts are complete, the markup is
// sound, every equation balances with the lowest whole coefficients, ionic
// formulas are neutral, every compound exists and every reaction occurs (by
// the handbook data of etq_handbook and by the shared facts), the check of
// printed keys reads every answer and works it again from the numbers the
// statement prints, and every answer of a type is shown the same way.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <regex>
#include <set>

#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/reaction_table.h"
#include "generators/common/facts/water.h"
#include "tests/generators/chemistry/etq/etq_handbook.h"
#include "tests/generators/chemistry/etq/etq_test_support.h"
#include "tests/generators/support/answer_figures.h"
#include "tests/generators/support/printed_answers.h"
#include "tests/generators/support/printed_keys.h"
#include "tests/generators/support/vapour_handbook.h"
#include "tests/support/name_parser.h"
#include "tests/support/test_support.h"

namespace {

using namespace etq_test;
using cep_test::LeerNumero;

bool PideAguaDeNeutralizacionOCombustion(const std::string& enunciado);
std::string EcuacionMostrada(const std::string& enunciado);

class SoakEtq : public EtqTest {
 protected:
  // Runs `semillas` seeds (fewer in a checked build) of one code and hands
  // each sound problem to `oraculo`. A negative `items` runs the item counts
  // 0 to 27 in turn.
  template <typename F>
  void Recorrer(int tipo, int variante, int semillas, F oraculo, int items = 0) {
    testing_support::RecordMessages mensajes;
    int aguaPedida = 0;
    const int recorridas = generator_test::SemillasDeRemojo(semillas);
    for (int semilla = 1; semilla <= recorridas; ++semilla) {
      items_ = items >= 0 ? items : semilla % 28;
      const Problema p = Generar(tipo, variante, static_cast<uint64_t>(semilla), items_);
      SCOPED_TRACE(testing::Message() << "type " << tipo << " variant " << variante << " items "
                                      << items_ << " seed " << semilla << "\n"
                                      << p.enunciado << "\n"
                                      << p.solucion);
      ASSERT_TRUE(p.textosOK);
      ASSERT_FALSE(p.enunciado.empty());
      ASSERT_EQ(cep_test::FallosMarkup(p.enunciado), "");
      ASSERT_EQ(cep_test::FallosMarkup(p.solucion), "");
      ASSERT_EQ(p.enunciado.find('%' + std::string("NN")), std::string::npos);
      // One of a unit is never the subject of a plural verb.
      static const std::regex uno(R"((^|&LF)1& (g|mol|L|mL) of ((?! and )[^:.])* (react|are)\b)");
      ASSERT_FALSE(std::regex_search(p.enunciado, uno));
      // A mass or a volume never needs a power of ten: it takes the larger
      // unit ("0&.48& kg", not "4&.8&E2& g"; "115& L", not "1&.145&E5& mL").
      static const std::regex potencia(R"(&E-?[0-9]+& (g|kg|mL|L|m\^3)\b)");
      ASSERT_FALSE(std::regex_search(p.enunciado + p.solucion, potencia));
      // The grams or moles of a hydracid that react are of its solute.
      ASSERT_EQ(HidracidoContadoComoAcido(p.enunciado + p.solucion), "");
      if (PideAguaDeNeutralizacionOCombustion(p.enunciado)) ++aguaPedida;
      // The conditions a reaction needs stand beside its equation; the
      // oracles read the statement without them.
      condiciones_ = CondicionesDeLaEcuacion(p.enunciado);
      Problema sinCondiciones = p;
      sinCondiciones.enunciado = SinCondiciones(p.enunciado);
      if (tipo != 4 && tipo != 5) {
        const Ecuacion mostrada = LeerEcuacion(EcuacionMostrada(sinCondiciones.enunciado));
        ASSERT_EQ(FalloDeCondiciones(mostrada, condiciones_), "");
        // The reaction the answers are worked from, balanced, is the one
        // shown; every type but the yields' works it as going to completion.
        reaccion_ = EcuacionDeFila(etq::FilaReaccion(etq::UltimoSorteo().Fila));
        ASSERT_EQ(SinCoeficientes(reaccion_), SinCoeficientes(mostrada));
        if (tipo != 2) {
          ASSERT_EQ(FalloDeCompletitud(reaccion_, condiciones_), "")
              << SinCoeficientes(reaccion_) << "    " << condiciones_;
        }
      }
      // Every number the answers print is worked again from the printed
      // data by the check of printed keys (GenerarCon fails a problem whose
      // key does not follow); a quarter of the seeds meet every form.
      if (semilla % 4 == 0) {
        EXPECT_EQ(generator_test::RespuestasComprobadas(p.enunciado, p.solucion),
                  generator_test::RespuestasImpresas(p.solucion));
      }
      oraculo(sinCondiciones);
      if (HasFailure()) return;  // one report per code
    }
    EXPECT_EQ(aguaPedida, 0) << "problems of type " << tipo << " variant " << variante
                             << " that ask for the water of a neutralisation or a burning";
    EXPECT_TRUE(mensajes->shown.empty());
  }

  int items_ = 0;            // item count of the problem being checked
  std::string condiciones_;  // the conditions it states for its reaction
  Ecuacion reaccion_;        // and that reaction, balanced (numeric types)
};

// The equation a statement shows on its own line, without the note that it
// is not balanced.
std::string EcuacionMostrada(const std::string& enunciado) {
  const size_t inicio = enunciado.find("&SP=5:") + 6;
  std::string e = enunciado.substr(inicio, enunciado.find("&LF", inicio) - inicio);
  const std::string nota = GetL_QUI("Ecua_No_Ajustada", 0);
  const size_t p = e.find(nota);
  if (p != std::string::npos) e = e.substr(0, p);
  return e;
}

// Whether a statement asks for the water a neutralisation or a burning
// forms (its mass or amount obtained, or a mass of it to obtain): that
// water stays in the solution or leaves with the flue gas, and a teacher
// asks for the salt, or for the carbon dioxide, instead.
bool PideAguaDeNeutralizacionOCombustion(const std::string& enunciado) {
  static const std::regex agua(
      R"((?:(?:mass|amount) of water (?:obtained|formed)|(?:obtain|gives|produces) [0-9&.]+& (?:k?g|mol) of water)(?! vapour))");
  if (!std::regex_search(enunciado, agua)) return false;
  for (const TerminoEcuacion& t : LeerEcuacion(EcuacionMostrada(enunciado)).reactivos) {
    // Burnt in oxygen, or neutralised by a hydroxide.
    if (t.texto == "O_2" || t.texto.find("OH") != std::string::npos) return true;
  }
  return false;
}

// A quantity as the sheet prints it: its number (markup) and its value in
// g, mol, L of gas, mL of solution, mol/L or %.
struct Cantidad {
  std::string texto;
  double valor = NAN;
};

const std::string kNumero = "([0-9]+(?:&\\.[0-9]+)?(?:&E-?[0-9]+)?)";

// Every match of `patron` in `t`: group 1 the number, group 2 the unit,
// worth `menor` for g or mL, a thousand times that for kg or L, and a
// million times for m^3.
std::vector<Cantidad> Cantidades(const std::string& t, const std::regex& re, double menor = 1) {
  std::vector<Cantidad> r;
  for (std::sregex_iterator it(t.begin(), t.end(), re), fin; it != fin; ++it) {
    const std::string unidad = it->size() > 2 ? (*it)[2].str() : "";
    const double factor = unidad == "kg" || unidad == "L" ? 1000 : unidad == "m^3" ? 1e6 : 1;
    r.push_back({(*it)[1], LeerNumero((*it)[1]) * factor * menor});
  }
  return r;
}

// What one numeric problem prints and draws, read back.
struct Lectura {
  etq::SorteoEtq s;
  const etq::FilaEtq* fila = nullptr;
  std::string T, P;  // as printed
  double R = std::nan("");  // atm·L/(mol·K), as printed
  std::vector<Cantidad> masas, moles, gases, disoluciones, molaridades, porcentajes;
  Cantidad a, b;  // the answers, in g, mol, mL (every volume) or %

  double c(int j) const { return std::abs(fila->Especie[j - 1].Coef); }
  // The molar mass a student works out from the IUPAC atomic weights.
  double M(int j) const { return MasaMolarIupac(fila->Especie[j - 1].Formula); }
  std::string estado(int j) const { return fila->Especie[j - 1].Estado; }
  double RT() const { return R * (LeerNumero(T) + 273.15); }
};

// The answer that starts at `desde`: its number, and its value in g, mol,
// mL or %.
Cantidad Respuesta(const std::string& s, size_t desde) {
  static const std::regex re("^" + kNumero + "(?:& (g|kg|mol|mL|L|m\\^3)|_ %)");
  std::smatch m;
  const std::string resto = s.substr(desde);
  if (!std::regex_search(resto, m, re)) return {};
  const std::string unidad = m[2];
  const double factor = unidad == "kg" || unidad == "L" ? 1000 : unidad == "m^3" ? 1e6 : 1;
  return {m[1], LeerNumero(m[1]) * factor};
}

Lectura Leer(const Problema& p) {
  Lectura l;
  l.s = etq::UltimoSorteo();
  l.fila = &etq::FilaReaccion(l.s.Fila);
  const std::string& e = p.enunciado;
  static const std::regex t(kNumero + "& °C"), pr(kNumero + "& atm"),
      masas(kNumero + "& (g|kg) of"), moles(kNumero + "& (mol) of"),
      gases(kNumero + "& (mL|L|m\\^3) of (?!a [0-9])"),
      disoluciones(kNumero + "& (mL|L|m\\^3) of a [0-9]"), molaridades(kNumero + "& mol/L"),
      porcentajes(kNumero + "_ %");
  const auto temperaturas = Cantidades(e, t);
  const auto presiones = Cantidades(e, pr);
  l.T = temperaturas.empty() ? "" : temperaturas[0].texto;
  l.P = presiones.empty() ? "" : presiones[0].texto;
  // A gas volume is worked with the R the statement gives; none, none.
  static const std::regex r("&\\+IR&-I = " + kNumero);
  std::smatch m;
  if (std::regex_search(e, m, r)) l.R = LeerNumero(m[1]);
  l.masas = Cantidades(e, masas);
  l.moles = Cantidades(e, moles);
  l.gases = Cantidades(e, gases, 0.001);
  l.disoluciones = Cantidades(e, disoluciones);
  l.molaridades = Cantidades(e, molaridades);
  l.porcentajes = Cantidades(e, porcentajes);
  // A lettered answer, or the one answer of a single question.
  const std::string& s = p.solucion;
  const size_t a = s.find("&+Ba)&-B ");
  l.a = Respuesta(s, a == std::string::npos ? std::string("&SP=10:").size() : a + 9);
  const size_t b = s.find("&+Bb)&-B ");
  if (b != std::string::npos) l.b = Respuesta(s, b + 9);
  return l;
}

// The data a teacher gives: masses, amounts, volumes, concentrations and
// pressures with three figures, in g below 1000 g and kg from there on,
// in mL below 1000 mL and L from there on, with no power of ten; a gas
// measured at 0 °C, at 25 °C or at the laboratory's 15 to 35 °C.
void ComprobarDatos(const std::string& e) {
  static const std::regex dato(kNumero + "& (g|kg|mol|mL|L|m\\^3|mol/L|atm)[ .,:]");
  for (std::sregex_iterator it(e.begin(), e.end(), dato), fin; it != fin; ++it) {
    const std::string n = (*it)[1], unidad = (*it)[2];
    EXPECT_EQ(generator_test::CifrasLeidas(n), 3) << n << " " << unidad;
    EXPECT_EQ(n.find("&E"), std::string::npos) << n << " " << unidad;
    if (unidad == "g" || unidad == "mL" || unidad == "L") {
      EXPECT_LT(LeerNumero(n), 1000) << n << " " << unidad;
    }
  }
  static const std::regex celsius(kNumero + "& °C");
  for (const Cantidad& t : Cantidades(e, celsius)) {
    EXPECT_TRUE(t.valor == 0 || t.valor == 25 || (t.valor >= 15 && t.valor <= 35))
        << t.texto << " °C";
  }
}

// Every gas of the reaction is a gas at the temperature and pressure the
// statement measures it at: below its vapour pressure there (handbook
// curves; propane liquefies above about 8 atm at 20 °C, ammonia above
// about 8.5). Water, never measured as a gas, is left out.
void ComprobarGases(const Problema& p, const Lectura& l) {
  if (l.T.empty() || l.P.empty()) return;
  for (const etq::EspecieEtq& x : l.fila->Especie) {
    if (x.Coef == 0 || std::string(x.Estado) != "g" || std::string(x.Formula) == "H_2O") continue;
    EXPECT_LT(LeerNumero(l.P), generator_test::PresionVaporTablas(x.Formula, LeerNumero(l.T)))
        << x.Formula << " condenses: " << p.enunciado;
  }
}

// The species of a row a text names (the longest of their names it holds).
int EspecieNombrada(const etq::FilaEtq& fila, const std::string& t) {
  int especie = 0;
  size_t largo = 0;
  for (int j = 1; j <= 4; ++j) {
    const etq::EspecieEtq& x = fila.Especie[j - 1];
    if (x.Coef == 0) continue;
    // Every wording of the name, and of the solute a mass or an amount of
    // it is counted in, looked up once.
    static std::map<std::string, std::set<std::string>> nombres;
    if (!nombres.count(x.Clave)) {
      for (int v = 0; v < 4; ++v) {
        nombres[x.Clave].insert(" " + GetL_QUI(x.Clave, v) + " ");
        if (x.ClaveSoluto) nombres[x.Clave].insert(" " + GetL_QUI(x.ClaveSoluto, v) + " ");
      }
    }
    for (const std::string& nombre : nombres[x.Clave]) {
      if (nombre.size() > largo && t.find(nombre) != std::string::npos) {
        especie = j;
        largo = nombre.size();
      }
    }
  }
  return especie;
}

// No question asks twice about one species (its mass, then its amount),
// and none asks for the product whose mass the statement gives.
void ComprobarPreguntas(const Problema& p, const Lectura& l) {
  const std::string& e = p.enunciado;
  std::set<int> preguntadas;
  static const std::regex pregunta(R"(&\+B[a-z]\)&-B (.+?)\.&LF)");
  for (std::sregex_iterator it(e.begin(), e.end(), pregunta), fin; it != fin; ++it) {
    const int j = EspecieNombrada(*l.fila, (*it)[1]);
    if (j == 0) continue;  // the yield, the balanced equation
    EXPECT_TRUE(preguntadas.insert(j).second) << "asked twice: " << (*it)[1];
  }
  static const std::regex dada(R"((?:obtain|gives|produces) [0-9&.]+& (?:k?g|m?L) of ([^&,]+?)(?: from| by|,|\.))");
  std::smatch m;
  if (std::regex_search(e, m, dada)) {
    const int j = EspecieNombrada(*l.fila, " " + m[1].str() + " ");
    EXPECT_EQ(preguntadas.count(j), 0u) << "given and asked: " << m[1];
  }
}

// The shown equation is the row's, balanced or with its coefficients left out.
void ComprobarEcuacion(const Problema& p, const Lectura& l, bool siempreAjustada) {
  const Ecuacion e = LeerEcuacion(EcuacionMostrada(p.enunciado));
  const Ecuacion fila = EcuacionDeFila(*l.fila);
  ASSERT_TRUE(AjustadaLeida(fila));
  EXPECT_EQ(SinCoeficientes(e), SinCoeficientes(fila));
  const bool ajustada = AjustadaLeida(e);
  if (siempreAjustada) {
    EXPECT_TRUE(ajustada);
  }
  // The note stands exactly when the equation shown is not balanced.
  EXPECT_EQ(p.enunciado.find(GetL_QUI("Ecua_No_Ajustada", 0)) == std::string::npos, ajustada);
}

// A sample of `slot` that is not pure: a reagent sold as a solution is
// given by its percentage by mass within its commercial strength, never as
// a sample of some purity, and the sulfuric acid that gives hydrogen with
// a metal is the dilute acid.
void ComprobarMuestra(const Problema& p, const Lectura& l, int slot, double porcentaje) {
  const etq::EspecieEtq& e = l.fila->Especie[slot - 1];
  // The hydroxides are sold as solids of their own purity (ACS Reagent
  // Chemicals, 11th ed.: sodium hydroxide at least 97.0 %, pellets up to
  // 99 %; potassium hydroxide at least 85.0 %, up to 90 %, for it holds
  // water and carbonate).
  static const std::map<std::string, std::pair<double, double>> kSolidos = {
      {"NaOH", {97, 99}}, {"KOH", {85, 90}}};
  if (const auto it = kSolidos.find(e.Formula); it != kSolidos.end()) {
    EXPECT_GE(porcentaje, it->second.first) << p.enunciado;
    EXPECT_LE(porcentaje, it->second.second) << p.enunciado;
  }
  const std::optional<double> maximo = FuerzaComercialMaxima(e.Formula);
  if (!maximo || l.estado(slot) != "ac") return;
  EXPECT_EQ(p.enunciado.find("purity"), std::string::npos) << p.enunciado;
  EXPECT_NE(p.enunciado.find("_ % " + std::string(e.Formula) + " by mass"), std::string::npos)
      << p.enunciado;
  EXPECT_LE(porcentaje, *maximo) << p.enunciado;
  bool metal = false, hidrogeno = false;
  for (const etq::EspecieEtq& x : l.fila->Especie) {
    metal = metal || (x.Coef < 0 && std::string(x.Estado) == "s" && Atomos(x.Formula).size() == 1);
    hidrogeno = hidrogeno || (x.Coef > 0 && std::string(x.Formula) == "H_2");
  }
  if (std::string(e.Formula) == "H_2SO_4" && metal && hidrogeno) {
    EXPECT_LE(porcentaje, kSulfuricoDiluidoMaximo) << p.enunciado;
  }
}

// Types 1 and 6.
void OraculoEstequiometria(const Problema& p) {
  const Lectura l = Leer(p);
  const int v = l.s.Variante;
  ComprobarEcuacion(p, l, false);
  ComprobarDatos(p.enunciado);
  ComprobarGases(p, l);
  ComprobarPreguntas(p, l);
  const int k1 = l.s.K1, k2 = l.s.K2;
  ASSERT_TRUE(l.fila->Especie[k1 - 1].Coef > 0 && l.fila->Especie[k2 - 1].Coef > 0);
  // One product asked about where the reaction has one, or where the other
  // is the water of a neutralisation or a burning.
  auto aguaSinRecoger = [&](int j) {
    const etq::EspecieEtq& e = l.fila->Especie[j - 1];
    if (e.Coef <= 0 || std::string(e.Formula) != "H_2O") return false;
    for (const etq::EspecieEtq& r : l.fila->Especie) {
      const std::string f = r.Formula;
      if (r.Coef < 0 && (f == "O_2" || f.find("OH") != std::string::npos)) return true;
    }
    return false;
  };
  ASSERT_TRUE(k1 != k2 || l.fila->Especie[3].Coef == 0 || aguaSinRecoger(3) || aguaSinRecoger(4));
  const bool impura = !l.porcentajes.empty();
  const double pureza = impura ? l.porcentajes.front().valor : 100;
  // Only a solid or a liquid is weighed out as an impure sample, and its
  // purity (or strength) is printed only where a question uses it: the
  // sample's mass is given, or asked.
  if (impura) {
    const int pesado = !l.s.Inversa && v == 3 ? 2 : 1;
    EXPECT_NE(l.estado(pesado), "g") << p.enunciado;
    ComprobarMuestra(p, l, pesado, pureza);
    EXPECT_TRUE(l.s.Inversa ? v == 1 : (v - 1) / 3 == 0)
        << "a percentage no question uses: " << p.enunciado;
  }
  // The quantity given is the form's (the product to obtain, or a
  // reactant's mass, amount, gas volume or solution), and so are the
  // species asked; the check of printed keys works the answers from them.
  if (l.s.Inversa) {
    // A product worth obtaining: not water, not what a fuel burns to.
    EXPECT_NE(std::string(l.fila->Especie[k2 - 1].Formula), "H_2O") << p.enunciado;
    EXPECT_NE(std::string(l.fila->Especie[1].Formula), "O_2") << p.enunciado;
    EXPECT_EQ(l.masas.size(), 1u);
    return;
  }
  const int dado = v % 3 == 0 ? 2 : 1;
  switch ((v - 1) / 3) {
    case 0:
      EXPECT_EQ(l.masas.size(), 1u);
      break;
    case 1:
      EXPECT_EQ(l.moles.size(), 1u);
      break;
    case 2:
      EXPECT_EQ(l.estado(dado), "g");
      EXPECT_EQ(l.gases.size(), 1u);
      break;
    default:
      EXPECT_EQ(l.estado(dado), "ac");
      EXPECT_EQ(l.disoluciones.size(), 1u);
      break;
  }
  // A gas volume asked of a gas; a solution's volume of the reactant in
  // solution.
  if (v % 3 == 2) {
    EXPECT_EQ(l.estado(k1), "g");
  }
  if (v % 3 == 0) {
    EXPECT_EQ(l.estado(1), "ac");
  }
}

// The two equilibria of the sheets, at the conditions they are printed
// with, do not go to completion, and the weakest completions of the
// reaction table do (an acid on gibbsite, carbon dioxide taken up by
// sodium hydroxide), whatever the generator draws.
TEST_F(SoakEtq, TheHandbookTellsEquilibriaFromCompletions) {
  const struct {
    const char* ecuacion;
    const char* condiciones;
    bool completa;
  } casos[] = {
      {"N_2  +  3H_2  &ars  2NH_3", "(iron catalyst, 450& °C, 200& atm)", false},
      {"CO_2  +  H_2  &ars  CO  +  H_2O", "(catalyst, 900& °C)", false},
      {"CH_4  +  2O_2  &ars  CO_2  +  2H_2O", "", true},
      {"3HCl  +  Al(OH)_3  &ars  AlCl_3  +  3H_2O", "", true},
      {"NaOH  +  CO_2  &ars  NaHCO_3", "", true},
      {"2HCl  +  Zn  &ars  ZnCl_2  +  H_2", "", true},
  };
  for (const auto& c : casos) {
    const Ecuacion e = LeerEcuacion(c.ecuacion);
    EXPECT_EQ(FalloDeCompletitud(e, c.condiciones).empty(), c.completa) << c.ecuacion;
    const double rendimiento = RendimientoDeEquilibrio(e, c.condiciones);
    if (c.completa) {
      EXPECT_EQ(rendimiento, 100) << c.ecuacion;
    } else {
      EXPECT_GT(rendimiento, 30) << c.ecuacion;
      EXPECT_LT(rendimiento, 70) << c.ecuacion;
    }
  }
}

TEST_F(SoakEtq, MassMoleAndVolumeProblems) {
  std::set<int> variantes;
  for (int variante = 0; variante < 12; ++variante) {
    Recorrer(1, variante, 1000, [&](const Problema& p) {
      variantes.insert(etq::UltimoSorteo().Variante);
      OraculoEstequiometria(p);
    });
  }
  EXPECT_EQ(variantes.size(), 12u);
  Recorrer(6, 0, 1000, OraculoEstequiometria);
}

// Whether a reaction is one a yield below 100 % belongs to: a metal
// dissolved by an acid (its salt crystallised and weighed, its hydrogen
// collected) or ammonia's synthesis, an equilibrium. Combustions,
// neutralisations and the other acid-base reactions go to completion, and
// CO2 + H2 -> CO + H2O is no school preparation.
bool ConRendimiento(const Ecuacion& e) {
  std::set<std::string> reactivos, productos;
  for (const TerminoEcuacion& t : e.reactivos) reactivos.insert(t.texto);
  for (const TerminoEcuacion& t : e.productos) productos.insert(t.texto);
  if (reactivos == std::set<std::string>{"N_2", "H_2"}) return productos.count("NH_3") > 0;
  bool metal = false;
  for (const TerminoEcuacion& t : e.reactivos)
    metal = metal || (Atomos(t.texto).size() == 1 && SobreHidrogeno(t.texto));
  return metal && productos.count("H_2") > 0;
}

TEST_F(SoakEtq, PurityAndYieldProblems) {
  std::set<int> variantes;
  for (int variante = 0; variante < 8; ++variante) {
    Recorrer(2, variante, 1000, [&](const Problema& p) {
      const Lectura l = Leer(p);
      const int v = l.s.Variante;
      variantes.insert(v);
      ASSERT_TRUE(v != 3 && v != 6);
      ComprobarEcuacion(p, l, false);
      ComprobarDatos(p.enunciado);
      ComprobarGases(p, l);
      ComprobarPreguntas(p, l);
      EXPECT_TRUE(ConRendimiento(EcuacionDeFila(*l.fila))) << EcuacionMostrada(p.enunciado);
      // Water is never the product measured or asked for.
      EXPECT_EQ(p.enunciado.find("of water"), std::string::npos);
      const int k1 = l.s.K1, k2 = l.s.K2;
      const bool volumen = v == 2 || v == 5 || v == 8;
      if (volumen) {
        EXPECT_EQ(l.estado(k1), "g");
      }
      // The data: the first reactant, then the yield or the product obtained.
      const bool impura = v <= 2 && l.porcentajes.size() == (l.s.RendimientoPreguntado ? 1u : 2u);
      const double pureza = impura ? l.porcentajes.front().valor : 100;
      if (impura) {
        EXPECT_NE(l.estado(1), "g") << p.enunciado;
        ComprobarMuestra(p, l, 1, pureza);
      }
      // One question only where the reaction has one product.
      EXPECT_EQ(l.b.texto.empty(), k1 == k2) << p.solucion;
      // No yield above what the reaction's equilibrium allows at the
      // conditions stated; ammonia's, one pass through a converter, at
      // least a tenth.
      const double rendimiento = l.s.RendimientoPreguntado ? l.a.valor : l.porcentajes.back().valor;
      EXPECT_LE(rendimiento, RendimientoDeEquilibrio(reaccion_, condiciones_)) << condiciones_;
      if (SintesisDeAmoniaco(reaccion_)) {
        EXPECT_GE(rendimiento, 10);
      }
      // The yield asked for, worked from the product obtained, within
      // what a preparation reaches.
      if (l.s.RendimientoPreguntado) {
        EXPECT_GE(l.a.valor, 14);
        EXPECT_LE(l.a.valor, 86);
      }
    });
  }
  EXPECT_EQ(variantes, (std::set<int>{1, 2, 4, 5, 7, 8}));
}

TEST_F(SoakEtq, LimitingReagentProblems) {
  for (int variante = 0; variante < 4; ++variante) {
    Recorrer(3, variante, 1000, [&](const Problema& p) {
      const Lectura l = Leer(p);
      const int v = l.s.Variante;
      ComprobarEcuacion(p, l, true);
      ComprobarDatos(p.enunciado);
      ComprobarGases(p, l);
      // Amounts of both reactants from the data printed: the masses given
      // (NaN for a reactant given otherwise), and the amounts of a gas or
      // a solution.
      double m1 = NAN, m2 = NAN, n1 = NAN, n2 = NAN;
      switch (v) {
        case 1:
          ASSERT_EQ(l.masas.size(), 2u);
          m1 = l.masas[0].valor;
          m2 = l.masas[1].valor;
          break;
        case 2:
          EXPECT_EQ(l.estado(1), "g");
          n1 = LeerNumero(l.P) * l.gases.at(0).valor / l.RT();
          m2 = l.masas.at(0).valor;
          break;
        case 3:
          EXPECT_EQ(l.estado(1), "ac");
          n1 = l.disoluciones.at(0).valor * l.molaridades.at(0).valor / 1000;
          m2 = l.masas.at(0).valor;
          break;
        default:
          ASSERT_EQ(l.disoluciones.size(), 2u);
          ASSERT_EQ(l.molaridades.size(), 2u);
          EXPECT_TRUE(l.estado(1) == "ac" && l.estado(2) == "ac");
          n1 = l.disoluciones[0].valor * l.molaridades[0].valor / 1000;
          n2 = l.disoluciones[1].valor * l.molaridades[1].valor / 1000;
          break;
      }
      // The extents each reactant allows, by the IUPAC molar masses.
      auto extension = [&](int j, double masa, double n, double M) {
        return (std::isnan(masa) ? n : masa / M) / l.c(j);
      };
      const double x1 = extension(1, m1, n1, l.M(1)), x2 = extension(2, m2, n2, l.M(2));
      const int limitante = x1 < x2 ? 1 : 2;
      const double exceso = std::max(x1, x2) / std::min(x1, x2);
      EXPECT_GT(exceso, 1.23);
      EXPECT_LT(exceso, 2.02);
      EXPECT_EQ(limitante, l.s.Limitante);
      const etq::EspecieEtq& r = l.fila->Especie[limitante - 1];
      EXPECT_EQ(p.solucion.find(std::string("&SP=10:&+Ba)&-B ") + r.Formula + "&, " +
                                GetL_QUI(r.Clave, 0) + "&,"),
                0u);
      ASSERT_GT(l.fila->Especie[l.s.K1 - 1].Coef, 0);
    });
  }
}

// The number a text starts with, as printed.
std::string TextoInicial(const std::string& t) {
  static const std::regex numero("^" + kNumero);
  std::smatch m;
  return std::regex_search(t, m, numero) ? m[1].str() : "";
}

// The double displacements the sheets held that do not occur.
const char* const kDoblesQueNoOcurren[] = {
    "2HNO_3  +  ZnSO_4  &ars  H_2SO_4  +  Zn(NO_3)_2",
    "3LiNO_3  +  AlCl_3  &ars  3LiCl  +  Al(NO_3)_3",
    "Ca(OH)_2  +  2LiCl  &ars  CaCl_2  +  2LiOH",
    "CaCl_2  +  Ag_2S  &ars  CaS  +  2AgCl",
    "CuCl_2  +  Pb(OH)_2  &ars  Cu(OH)_2  +  PbCl_2",
    "PbO  +  CaCl_2  &ars  PbCl_2  +  CaO",
    "MgSO_4  +  Cu(NO_3)_2  &ars  Mg(NO_3)_2  +  CuSO_4",
    "HCl  +  NaClO  &ars  HClO  +  NaCl",
    "2HNO_3  +  Na_2S  &ars  H_2S  +  2NaNO_3",
    "3ZnCl_2  +  2H_3PO_4  &ars  Zn_3(PO_4)_2  +  6HCl",
    "3H_2S  +  2Cr(OH)_3  &ars  6H_2O  +  Cr_2S_3",
    "3H_2S  +  Al_2O_3  &ars  3H_2O  +  Al_2S_3",
    "K_2CO_3  +  CuSO_4  &ars  K_2SO_4  +  CuCO_3",
    "Na_2CO_3  +  Zn(NO_3)_2  &ars  2NaNO_3  +  ZnCO_3",
    "ZnBr_2  +  CdF_2  &ars  ZnF_2  +  CdBr_2",
    "3KF  +  FeCl_3  &ars  3KCl  +  FeF_3",
    "3Pb(NO_3)_2  +  2AlF_3  &ars  3PbF_2  +  2Al(NO_3)_3",
    "2H_3PO_4  +  3Na_2S  &ars  3H_2S  +  2Na_3PO_4",
    "H_3PO_4  +  3NaF  &ars  3HF  +  Na_3PO_4",
    "2HNO_3  +  FeF_2  &ars  2HF  +  Fe(NO_3)_2",
    "Fe_3(PO_4)_2  +  6HNO_3  &ars  3Fe(NO_3)_2  +  2H_3PO_4",
    "2H_3PO_4  +  Cr_2O_3  &ars  3H_2O  +  2CrPO_4",
    "FeF_2  +  PbBr_2  &ars  FeBr_2  +  PbF_2",
    "Pb(NO_3)_2  +  FeCl_2  &ars  PbCl_2  +  Fe(NO_3)_2",
    "2AgNO_3  +  FeBr_2  &ars  2AgBr  +  Fe(NO_3)_2"};

TEST_F(SoakEtq, TheHandbookRejectsTheDoubleDisplacementsThatDoNotOccur) {
  for (const char* ecuacion : kDoblesQueNoOcurren)
    EXPECT_NE(FalloDeDobleDesplazamiento(LeerEcuacion(ecuacion)), "") << ecuacion;
  EXPECT_EQ(FalloDeDobleDesplazamiento(LeerEcuacion("AgNO_3  +  NaCl  &ars  AgCl  +  NaNO_3")), "");
  EXPECT_EQ(FalloDeDobleDesplazamiento(LeerEcuacion("HCl  +  NaOH  &ars  H_2O  +  NaCl")), "");
}

TEST_F(SoakEtq, DoubleDisplacementProblems) {
  // "&+Bb)&-B& 67&.9& g,  1&.21& mol,   &+Bc)&-B& 105& g,  0&.605& mol.&LF"
  static const std::regex respuestas(R"(&\+Bb\)&-B& ([0-9&.]+)& (k?g)&,  ([0-9&.E-]+)& mol&,   )"
                                     R"(&\+Bc\)&-B& ([0-9&.]+)& (k?g)&,  ([0-9&.E-]+)& mol\.&LF$)");
  std::set<comun::quimica::FuerzaImpulsora> fuerzas;
  Recorrer(4, 0, 3000, [&](const Problema& p) {
    const size_t inicio = p.solucion.find("&+Ba)&-B& ") + 10;
    const std::string texto = p.solucion.substr(inicio, p.solucion.find("&LF") - inicio);
    for (const char* no : kDoblesQueNoOcurren) ASSERT_NE(texto, no);
    const Ecuacion e = LeerEcuacion(texto);
    ASSERT_EQ(FalloDeDobleDesplazamiento(e), "") << texto;
    fuerzas.insert(
        comun::quimica::DobleDesplazamientoEnAgua(e.reactivos[0].texto, e.reactivos[1].texto)
            .fuerza);
    // The statement names AX, BY and BX, the mass of AX with three figures.
    const TerminoEcuacion &ax = e.reactivos[0], &by = e.reactivos[1], &bx = e.productos[1];
    const std::string masa = TextoInicial(p.enunciado);
    const double m = LeerNumero(masa);
    EXPECT_EQ(generator_test::CifrasLeidas(masa), 3) << masa;
    EXPECT_EQ(p.enunciado.find(masa + "& g of " + ax.texto + " "), 0u);
    EXPECT_NE(p.enunciado.find(" " + by.texto + " that react"), std::string::npos);
    EXPECT_NE(p.enunciado.find(" " + bx.texto + " formed"), std::string::npos);
    EXPECT_GE(m, 20);
    EXPECT_LE(m, 100);
    // Masses and amounts with the three figures of the mass given (the
    // check of printed keys works their values).
    std::smatch r;
    ASSERT_TRUE(std::regex_search(p.solucion, r, respuestas)) << p.solucion;
    for (int k = 0; k < 2; ++k) {
      const std::string masaK = r[1 + 3 * k], moles = r[3 + 3 * k];
      EXPECT_EQ(generator_test::CifrasLeidas(masaK), 3) << masaK;
      EXPECT_EQ(generator_test::CifrasLeidas(moles), 3) << moles;
    }
  });
  // A precipitate, a gas, water and a weak acid all drive some of them.
  EXPECT_EQ(fuerzas.size(), 4u);
}

TEST_F(SoakEtq, BalancingLists) {
  std::map<std::string, int> clases;  // items checked, by what they are
  const std::string enunciado0 = GetL_QUI("AjustaReacciones", 0) + ":&LF";
  // Every item count, then the longest lists over as many seeds again.
  for (int items : {-1, 26}) {
    Recorrer(
        5, 0, 1000,
        [&](const Problema& p) {
          const int n = std::clamp(items_, 2, 26);
          EXPECT_EQ(p.enunciado.substr(0, enunciado0.size()), enunciado0);
          EXPECT_EQ(p.enunciado.substr(p.enunciado.size() - 6), "&LF&LF");
          std::set<std::string> vistas;
          size_t pe = enunciado0.size(), ps = 0;
          for (int i = 0; i < n; ++i) {
            const std::string marca =
                std::string("&SP=10:&+B") + static_cast<char>('a' + i) + ")&-B  ";
            ASSERT_EQ(p.enunciado.compare(pe, marca.size(), marca), 0);
            ASSERT_EQ(p.solucion.compare(ps, marca.size(), marca), 0);
            pe += marca.size();
            ps += marca.size();
            const size_t fe = p.enunciado.find("&LF", pe), fs = p.solucion.find("&LF", ps);
            const std::string sin = p.enunciado.substr(pe, fe - pe),
                              con = p.solucion.substr(ps, fs - ps);
            pe = fe + 3;
            ps = fs + 3;
            ASSERT_EQ(FalloDeAjuste(con, sin), "") << con;
            EXPECT_TRUE(vistas.insert(con).second) << con;
            const Ecuacion e = LeerEcuacion(con);
            const std::string& ultimo = e.productos.back().texto;
            const bool arde =
                e.reactivos.size() == 2 && e.reactivos[1].texto == "O_2" && e.productos.size() == 1;
            clases[arde               ? "burning"
                   : ultimo == "H_2"  ? "metal and acid"
                   : ultimo == "H_2O" ? "neutralisation"
                                      : "other"]++;
          }
          EXPECT_EQ(ps, p.solucion.size());
        },
        items);
  }
  // Counts per thousand seeds of each run (a checked build walks fewer).
  const int mil = generator_test::SemillasDeRemojo(1000);
  EXPECT_GT(clases["metal and acid"], 5 * mil);
  EXPECT_GT(clases["neutralisation"], 5 * mil);
  EXPECT_GT(clases["burning"], 3 * mil / 10);  // a metal burning to the oxide it really gives
}

// The name a teacher gives a compound of the double displacements' ions,
// built here from the ions the formula shows ("iron(III) sulfate",
// "dihydrogen sulfate", "water"); empty for a formula of other ions.
std::string NombreIonico(const std::string& f) {
  if (f == "H_2O") return "water";
  const std::optional<Iones> r = LeerIones(f);
  if (!r) return "";
  static const std::map<std::string, std::string> cationes = {
      {"Na", "sodium"},   {"Zn", "zinc"},    {"Al", "aluminium"}, {"Pb", "lead"},
      {"Li", "lithium"},  {"Ca", "calcium"}, {"Fe", "iron"},      {"Cu", "copper"},
      {"Cd", "cadmium"},  {"Ag", "silver"},  {"Cr", "chromium"},  {"K", "potassium"},
      {"Mg", "magnesium"}};
  static const std::map<std::string, std::string> aniones = {
      {"F", "fluoride"},         {"Cl", "chloride"},    {"Br", "bromide"},
      {"I", "iodide"},           {"SO_4", "sulfate"},   {"NO_3", "nitrate"},
      {"P_2O_7", "diphosphate"}, {"PO_4", "phosphate"}, {"S", "sulfide"},
      {"OH", "hydroxide"},       {"O", "oxide"},        {"ClO", "hypochlorite"},
      {"ClO_2", "chlorite"},     {"ClO_3", "chlorate"}, {"ClO_4", "perchlorate"},
      {"CO_3", "carbonate"}};
  const std::string anion = aniones.at(r->anion);
  if (r->cation == "H") {
    static const char* const prefijos[] = {"", "", "di", "tri", "tetra"};
    return std::string(prefijos[r->ic]) + "hydrogen " + anion;
  }
  std::string cation = cationes.at(r->cation);
  // The metals of more than one charge take it in Roman numerals.
  if (r->cation == "Fe" || r->cation == "Cu" || r->cation == "Pb" || r->cation == "Cr") {
    static const char* const romanos[] = {"", "I", "II", "III", "IV"};
    const int carga = r->CargaCation();
    cation += std::string("(") + romanos[carga] + ")";
  }
  return cation + " " + anion;
}

// Whether two compositions have the same elements in the same proportions
// (the parser reads "hydrogen" as H, the table writes H_2).
bool Proporcionales(const std::map<std::string, int>& a, const std::map<std::string, int>& b) {
  if (a.empty() || a.size() != b.size()) return false;
  const auto& [e0, a0] = *a.begin();
  const auto b0 = b.find(e0);
  if (b0 == b.end()) return false;
  for (const auto& [e, n] : a) {
    const auto it = b.find(e);
    if (it == b.end() || n * b0->second != it->second * a0) return false;
  }
  return true;
}

// Every name the module prints (its reaction table, in every wording) and a
// name for every compound its ionic-formula builder writes, read by an
// independent name-to-structure parser in one run and compared with the
// formula printed beside it.
TEST_F(SoakEtq, ANameParserReadsEveryNameAsItsFormula) {
  if (testing_support::ParserNombres().empty())
    GTEST_SKIP() << "The name-to-structure parser (Debian's libopsin-java, with a Java runtime) "
                    "is not installed.";
  // Parser input -> formulas, for the table's names and the builder's.
  std::map<std::string, std::set<std::string>> tabla, ionicos;
  for (int fila = 1; fila <= etq::kNumReacciones; ++fila) {
    for (const etq::EspecieEtq& e : etq::FilaReaccion(fila).Especie) {
      if (e.Coef == 0) continue;
      for (int variante = 0; variante < 4; ++variante) {
        std::string n = GetL_QUI(e.Clave, variante);
        // The parser reads "water", not "water vapour".
        if (n.size() > 7 && n.substr(n.size() - 7) == " vapour") n.resize(n.size() - 7);
        tabla[n].insert(e.Formula);
      }
    }
  }
  for (int semilla = 1; semilla <= 3000; ++semilla) {
    const Problema p = Generar(4, 0, static_cast<uint64_t>(semilla));
    const size_t inicio = p.solucion.find("&+Ba)&-B& ") + 10;
    const Ecuacion e = LeerEcuacion(p.solucion.substr(inicio, p.solucion.find("&LF") - inicio));
    for (const auto* lado : {&e.reactivos, &e.productos}) {
      for (const TerminoEcuacion& t : *lado) {
        const std::string nombre = NombreIonico(t.texto);
        ASSERT_NE(nombre, "") << t.texto;
        ionicos[nombre].insert(t.texto);
      }
    }
  }
  std::vector<std::string> nombres;
  for (const auto* grupo : {&tabla, &ionicos})
    for (const auto& [n, f] : *grupo) nombres.push_back(n);
  const auto leidos = testing_support::LeerNombresParser(nombres);

  // Every name read must be its formula's compound, up to a whole factor
  // (an element's name reads as one atom). Passed over: names the parser
  // cannot read, and readings with a net charge, which are its guess at a
  // Stock numeral ("iron(III) sulfide" as [Fe+]=S) and not a reading.
  auto comprobar = [&](const std::map<std::string, std::set<std::string>>& grupo,
                       std::string& fallos, std::string& pasados) {
    for (const auto& [nombre, formulas] : grupo) {
      const auto it = leidos.find(nombre);
      if (it == leidos.end() || !it->second || it->second->carga != 0) {
        pasados += nombre + "\n";
        continue;
      }
      for (const std::string& f : formulas) {
        if (!Proporcionales(Atomos(f), it->second->atomos)) fallos += nombre + " = " + f + "\n";
      }
    }
  };
  std::string fallos, pasadosTabla, pasadosIonicos;
  comprobar(tabla, fallos, pasadosTabla);
  comprobar(ionicos, fallos, pasadosIonicos);
  EXPECT_EQ(fallos, "");
  // The parser takes "hydrogen" alone for a substituent; it reads every
  // other name of the table.
  EXPECT_EQ(pasadosTabla, "hydrogen\n");
  // Of the builder's compounds it misses only a few Stock names.
  const size_t pasados =
      static_cast<size_t>(std::count(pasadosIonicos.begin(), pasadosIonicos.end(), '\n'));
  EXPECT_LT(pasados * 10, ionicos.size()) << pasadosIonicos;
}

}  // namespace
