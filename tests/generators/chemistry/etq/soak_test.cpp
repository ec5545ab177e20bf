// Every type (every form of the numeric types, every item count of the
// lists) over 1,000 seeds or more: the texts are complete, the markup is
// sound, every equation balances with the lowest whole coefficients, ionic
// formulas are neutral, every compound exists and every reaction occurs (by
// the handbook data of etq_handbook and by the shared facts), the answers
// agree with the chemistry worked out again from the numbers the statement
// prints, and every answer of a type is shown the same way.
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
#include "tests/support/name_parser.h"
#include "tests/support/test_support.h"

namespace {

using namespace etq_test;
using cep_test::LeerNumero;
using cep_test::NumerosAntesDe;
using cep_test::NumeroTras;
using cep_test::Reproduce;

constexpr double kR = 0.082057;

class SoakEtq : public EtqTest {
 protected:
  // Runs `semillas` seeds (fewer in a checked build) of one code and hands
  // each sound problem to `oraculo`. A negative `items` runs the item counts
  // 0 to 27 in turn.
  template <typename F>
  void Recorrer(int tipo, int variante, int semillas, F oraculo, int items = 0) {
    testing_support::RecordMessages mensajes;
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
      oraculo(p);
      if (HasFailure()) return;  // one report per code
    }
    EXPECT_TRUE(mensajes->shown.empty());
  }

  int items_ = 0;  // item count of the problem being checked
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

double Primero(const std::vector<double>& v) {
  return v.empty() ? NAN : v.front();
}
double Ultimo(const std::vector<double>& v) {
  return v.empty() ? NAN : v.back();
}

// What one numeric problem prints and draws, read back.
struct Lectura {
  etq::SorteoEtq s;
  const etq::FilaEtq* fila = nullptr;
  double T = NAN, P = NAN;
  std::vector<double> masas, moles, gases, disoluciones, molaridades, porcentajes;
  double a = NAN, b = NAN;

  double c(int j) const { return std::abs(fila->Especie[j - 1].Coef); }
  double M(int j) const { return fila->Especie[j - 1].MasaMolar; }
  std::string estado(int j) const { return fila->Especie[j - 1].Estado; }
  double RT() const { return kR * (T + 273.15); }
};

Lectura Leer(const Problema& p) {
  Lectura l;
  l.s = etq::UltimoSorteo();
  l.fila = &etq::FilaReaccion(l.s.Fila);
  const std::string& e = p.enunciado;
  l.T = Primero(NumerosAntesDe(e, "& °C"));
  l.P = Primero(NumerosAntesDe(e, "& atm"));
  l.masas = NumerosAntesDe(e, "& g of");
  l.moles = NumerosAntesDe(e, "& mol of");
  l.gases = NumerosAntesDe(e, "& L of");
  l.disoluciones = NumerosAntesDe(e, "& mL of");
  l.molaridades = NumerosAntesDe(e, "& mol/L");
  l.porcentajes = NumerosAntesDe(e, "_ %");
  l.a = NumeroTras(p.solucion, "&+Ba)&-B ");
  l.b = NumeroTras(p.solucion, "&+Bb)&-B ");
  return l;
}

// Every answer of the solution, "&+Ba)&-B 38&.00& g", is shown with 4
// significant figures (trailing zeros kept) and its unit after a hard
// blank; a yield with one decimal.
void ComprobarRespuestas(const std::string& solucion) {
  static const std::regex respuesta(R"(&\+B[ab]\)&-B ([0-9&.E-]+)(& (g|mol|L|mL)|_ %)([,.]))");
  int n = 0;
  for (auto it = std::sregex_iterator(solucion.begin(), solucion.end(), respuesta);
       it != std::sregex_iterator(); ++it, ++n) {
    std::string cifras = (*it)[1];
    const std::string unidad = (*it)[2];
    SCOPED_TRACE(cifras + unidad);
    if (unidad == "_ %") {
      EXPECT_EQ(cifras.size() - cifras.find("&.") - 2, 1u);
      continue;
    }
    const bool entero = cifras.find("&.") == std::string::npos;
    cifras = cifras.substr(0, cifras.find("&E"));
    cifras.erase(
        std::remove_if(cifras.begin(), cifras.end(),
                       [](char c) { return !std::isdigit(static_cast<unsigned char>(c)); }),
        cifras.end());
    cifras.erase(0, cifras.find_first_not_of('0'));
    if (entero && cifras.size() >= 5) {
      // A whole number of five figures or more ends in the zeros of its rounding.
      cifras.erase(cifras.find_last_not_of('0') + 1);
      EXPECT_LE(cifras.size(), 4u);
    } else {
      EXPECT_EQ(cifras.size(), 4u);
    }
  }
  EXPECT_GE(n, 1);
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
  ComprobarRespuestas(p.solucion);
  const int k1 = l.s.K1, k2 = l.s.K2;
  ASSERT_TRUE(l.fila->Especie[k1 - 1].Coef > 0 && l.fila->Especie[k2 - 1].Coef > 0);
  ASSERT_TRUE(k1 != k2 || l.fila->Especie[3].Coef == 0);
  const double pureza = l.porcentajes.empty() ? 100 : l.porcentajes.front();
  // Only a solid or a liquid is weighed out as an impure sample.
  if (!l.porcentajes.empty()) {
    const int pesado = !l.s.Inversa && v == 3 ? 2 : 1;
    EXPECT_NE(l.estado(pesado), "g") << p.enunciado;
    ComprobarMuestra(p, l, pesado, pureza);
  }
  const double cm1 = Ultimo(l.molaridades);
  double x = NAN;  // extent of reaction, mol
  if (l.s.Inversa) {
    ASSERT_EQ(l.masas.size(), 1u);
    x = l.masas[0] / l.M(k2) / l.c(k2);
  } else {
    const int dado = v % 3 == 0 ? 2 : 1;
    switch ((v - 1) / 3) {
      case 0:
        ASSERT_EQ(l.masas.size(), 1u);
        x = l.masas[0] * pureza / 100 / l.M(dado) / l.c(dado);
        break;
      case 1:
        x = Primero(l.moles) / l.c(dado);
        break;
      case 2:
        EXPECT_EQ(l.estado(dado), "g");
        x = l.P * Primero(l.gases) / l.RT() / l.c(dado);
        break;
      default:
        EXPECT_EQ(l.estado(dado), "ac");
        x = Primero(l.disoluciones) * Primero(l.molaridades) / 1000 / l.c(dado);
        break;
    }
  }
  ASSERT_FALSE(std::isnan(x));
  double a = NAN, b = x * l.c(k1);
  if (l.s.Inversa) {
    switch (v) {
      case 1:
        a = x * l.c(1) * l.M(1) * 100 / pureza;
        break;
      case 4:
        a = x * l.c(1);
        break;
      case 7:
        a = x * l.c(1) * l.RT() / l.P;
        break;
      default:
        a = x * l.c(1) / cm1 * 1000;
        break;
    }
  } else if (v % 3 == 1) {
    a = x * l.c(k2) * l.M(k2);
  } else if (v % 3 == 2) {
    EXPECT_EQ(l.estado(k1), "g");
    a = x * l.c(k1) * l.RT() / l.P;
    b = x * l.c(k2) * l.M(k2);
  } else {
    EXPECT_EQ(l.estado(1), "ac");
    a = x * l.c(1) / cm1 * 1000;
    b = x * l.c(k1) * l.M(k1);
  }
  EXPECT_TRUE(Reproduce(l.a, a));
  EXPECT_TRUE(Reproduce(l.b, b));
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

TEST_F(SoakEtq, PurityAndYieldProblems) {
  std::set<int> variantes;
  for (int variante = 0; variante < 8; ++variante) {
    Recorrer(2, variante, 1000, [&](const Problema& p) {
      const Lectura l = Leer(p);
      const int v = l.s.Variante;
      variantes.insert(v);
      ASSERT_TRUE(v != 3 && v != 6);
      ComprobarEcuacion(p, l, false);
      ComprobarRespuestas(p.solucion);
      const int k1 = l.s.K1, k2 = l.s.K2;
      const bool volumen = v == 2 || v == 5 || v == 8;
      if (volumen) {
        EXPECT_EQ(l.estado(k1), "g");
      }
      // The data: the first reactant, then the yield or the product obtained.
      const bool impura = v <= 2 && l.porcentajes.size() == (l.s.RendimientoPreguntado ? 1u : 2u);
      const double pureza = impura ? l.porcentajes.front() : 100;
      if (impura) {
        EXPECT_NE(l.estado(1), "g") << p.enunciado;
        ComprobarMuestra(p, l, 1, pureza);
      }
      double x = NAN;
      if (v <= 2)
        x = l.masas.front() * pureza / 100 / l.M(1) / l.c(1);
      else if (v <= 5)
        x = Primero(l.moles) / l.c(1);
      else
        x = l.P * Primero(l.gases) / l.RT() / l.c(1);
      if (!l.s.RendimientoPreguntado) {
        const double y = Ultimo(l.porcentajes) / 100;
        if (volumen) {
          EXPECT_TRUE(Reproduce(l.a, x * y * l.c(k1) * l.RT() / l.P));
          EXPECT_TRUE(Reproduce(l.b, x * y * l.c(k2) * l.M(k2)));
        } else {
          EXPECT_TRUE(Reproduce(l.a, x * y * l.c(k2) * l.M(k2)));
          EXPECT_TRUE(Reproduce(l.b, x * y * l.c(k1)));
        }
      } else {
        // The yield from the product obtained, to the tenth of a percent printed.
        const double obtenida = volumen ? l.P * Ultimo(l.gases) / l.RT() / l.c(k1)
                                        : Ultimo(l.masas) / l.M(k2) / l.c(k2);
        EXPECT_NEAR(l.a, 100 * obtenida / x, 0.05);
        EXPECT_GE(l.a, 30);
        EXPECT_LE(l.a, 85);
        if (volumen || k1 != k2) {
          EXPECT_TRUE(Reproduce(l.b, obtenida * l.c(k1) * l.M(k1)));
        } else {
          EXPECT_TRUE(std::isnan(l.b));
        }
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
      ComprobarRespuestas(p.solucion);
      // Amounts of both reactants from the data printed.
      double n1 = NAN, n2 = NAN;
      switch (v) {
        case 1:
          ASSERT_EQ(l.masas.size(), 2u);
          n1 = l.masas[0] / l.M(1);
          n2 = l.masas[1] / l.M(2);
          break;
        case 2:
          EXPECT_EQ(l.estado(1), "g");
          n1 = l.P * Primero(l.gases) / l.RT();
          n2 = Primero(l.masas) / l.M(2);
          break;
        case 3:
          EXPECT_EQ(l.estado(1), "ac");
          n1 = Primero(l.disoluciones) * Primero(l.molaridades) / 1000;
          n2 = Primero(l.masas) / l.M(2);
          break;
        default:
          ASSERT_EQ(l.disoluciones.size(), 2u);
          ASSERT_EQ(l.molaridades.size(), 2u);
          EXPECT_TRUE(l.estado(1) == "ac" && l.estado(2) == "ac");
          n1 = l.disoluciones[0] * l.molaridades[0] / 1000;
          n2 = l.disoluciones[1] * l.molaridades[1] / 1000;
          break;
      }
      const double x1 = n1 / l.c(1), x2 = n2 / l.c(2);
      const int limitante = x1 < x2 ? 1 : 2;
      const double exceso = std::max(x1, x2) / std::min(x1, x2);
      EXPECT_GT(exceso, 1.24);
      EXPECT_LT(exceso, 2.01);
      EXPECT_EQ(limitante, l.s.Limitante);
      const etq::EspecieEtq& r = l.fila->Especie[limitante - 1];
      EXPECT_EQ(p.solucion.find(std::string("&SP=10:&+Ba)&-B ") + r.Formula + ", " +
                                GetL_QUI(r.Clave, 0) + ","),
                0u);
      const int k = l.s.K1;
      ASSERT_GT(l.fila->Especie[k - 1].Coef, 0);
      EXPECT_TRUE(
          Reproduce(NumeroTras(p.solucion, "&+Bb)&-B "), std::min(x1, x2) * l.c(k) * l.M(k)));
    });
  }
}

// The double displacements the sheets held that do not occur.
const char* const kDoblesQueNoOcurren[] = {"2HNO_3  +  ZnSO_4  &ars  H_2SO_4  +  Zn(NO_3)_2",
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
                                           "3Pb(NO_3)_2  +  2AlF_3  &ars  3PbF_2  +  2Al(NO_3)_3"};

TEST_F(SoakEtq, TheHandbookRejectsTheDoubleDisplacementsThatDoNotOccur) {
  for (const char* ecuacion : kDoblesQueNoOcurren)
    EXPECT_NE(FalloDeDobleDesplazamiento(LeerEcuacion(ecuacion)), "") << ecuacion;
  EXPECT_EQ(FalloDeDobleDesplazamiento(LeerEcuacion("AgNO_3  +  NaCl  &ars  AgCl  +  NaNO_3")), "");
  EXPECT_EQ(FalloDeDobleDesplazamiento(LeerEcuacion("HCl  +  NaOH  &ars  H_2O  +  NaCl")), "");
}

TEST_F(SoakEtq, DoubleDisplacementProblems) {
  // "&+Bb)&-B& 67&.91& g,  1&.211& mol,   &+Bc)&-B& 105&.4& g,  0&.6053& mol.&LF"
  static const std::regex respuestas(
      R"(&\+Bb\)&-B& ([0-9]+&\.[0-9]+)& g,  ([0-9]+&\.[0-9]+)& mol,   )"
      R"(&\+Bc\)&-B& ([0-9]+&\.[0-9]+)& g,  ([0-9]+&\.[0-9]+)& mol\.&LF$)");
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
    // The statement names AX, BY and BX.
    const TerminoEcuacion &ax = e.reactivos[0], &by = e.reactivos[1], &bx = e.productos[1];
    const double m = NumeroTras(p.enunciado, "");
    EXPECT_EQ(p.enunciado.find(FormatoNumero(m) + "& g of " + ax.texto + " "), 0u);
    EXPECT_NE(p.enunciado.find(" " + by.texto + " that react"), std::string::npos);
    EXPECT_NE(p.enunciado.find(" " + bx.texto + " formed"), std::string::npos);
    EXPECT_GE(m, 20);
    EXPECT_LE(m, 100);
    // Masses below 100 g with two decimals, others with one; amounts below
    // 1 mol with four, others with three; trailing zeros kept.
    std::smatch r;
    ASSERT_TRUE(std::regex_search(p.solucion, r, respuestas)) << p.solucion;
    const double n = m / MasaRedondeada(ax.texto) / ax.coeficiente;
    const TerminoEcuacion* especies[2] = {&by, &bx};
    for (int k = 0; k < 2; ++k) {
      const std::string masa = r[1 + 2 * k], moles = r[2 + 2 * k];
      const double nk = n * especies[k]->coeficiente, mk = nk * MasaRedondeada(especies[k]->texto);
      EXPECT_EQ(masa.size() - masa.find("&.") - 2, mk < 100 ? 2u : 1u) << masa;
      EXPECT_EQ(moles.size() - moles.find("&.") - 2, nk < 1 ? 4u : 3u) << moles;
      EXPECT_NEAR(LeerNumero(masa), mk, (mk < 100 ? 0.005 : 0.05) + 1e-9 * mk)
          << especies[k]->texto;
      EXPECT_NEAR(LeerNumero(moles), nk, (nk < 1 ? 0.00005 : 0.0005) + 1e-12) << especies[k]->texto;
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
