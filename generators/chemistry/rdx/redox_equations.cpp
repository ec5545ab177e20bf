#include "generators/chemistry/rdx/redox_equations.h"

#include "core/modules/generator_services.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "platform/runtime.h"

namespace rdx {
namespace {

// A slot that starts at a and takes b, then c, each time a draw exceeds
// `umbral` (two draws).
std::string Cadena(const char* a, const char* b, const char* c, double umbral) {
  std::string v = a;
  if (RndMayorQue(umbral)) v = b;
  if (RndMayorQue(umbral)) v = c;
  return v;
}

// A slot of two values: b when one draw exceeds `umbral`.
std::string DosValores(const char* a, const char* b, double umbral) {
  return RndMayorQue(umbral) ? b : a;
}

int Entre1y(int n) {
  return rt::CLng(Aleatorio(1, n, 1, 1));
}

std::string NombreMasa(const std::string& clave, const char* masa) {
  return T(clave) + "/" + masa;
}

void Especie(EspecieClave& e, const char* formula, const char* clave, const char* masa,
             double coef) {
  e.formula = formula;
  e.nombreMasa = clave ? NombreMasa(clave, masa) : std::string();
  e.coef = coef;
}

struct Huecos {
  std::string J, Q, X;
};

std::string Rellenar(std::string s, const Huecos& h) {
  s = rt::Replace(s, "J", h.J);
  s = rt::Replace(s, "Q", h.Q);
  s = rt::Replace(s, "X", h.X);
  return rt::Replace(s, "(S)", "S");
}

// Slots filled, arrow put in, written backwards one time in five, and the
// form without coefficients.
void Terminar(std::string ecuacion, const Huecos& h, EcuacionRedox& r) {
  ecuacion = rt::Replace(Rellenar(ecuacion, h), "=", "&ars");
  r.invertida = false;
  if (RndMayorQue(0.8)) {
    const size_t p = ecuacion.find("&ars");
    ecuacion = rt::Trim(ecuacion.substr(p + 4)) + " &ars " + rt::Trim(ecuacion.substr(0, p));
    r.invertida = true;
  }
  r.ecuacion = ecuacion;
  r.sinAjustar = QuitarCoeficientes(ecuacion);
}

// The halogen slots share their names: the halogen itself (X_2), its
// manganese(II) salt and its hydrogen halide in solution.
struct Halogeno {
  const char* simbolo;
  const char *clave, *masa, *claveMn, *masaMn, *claveHX, *masaHX;
};
constexpr Halogeno kHalogenos[] = {
    {"Cl", "N_Cl", "70.9", "N_MnCl2", "125.9", "N_HCl_ac", "36.5"},
    {"I", "N_I", "253.8", "N_MnI2", "308.7", "N_HI_ac", "127.9"},
    {"Br", "N_Br", "159.8", "N_MnBr2", "214.7", "N_HBr_ac", "80.9"},
};
const Halogeno& DeHalogeno(const std::string& s) {
  for (const Halogeno& h : kHalogenos) {
    if (s == h.simbolo) return h;
  }
  return kHalogenos[0];
}

}  // namespace

std::string QuitarCoeficientes(const std::string& ecuacion) {
  std::string s = " " + ecuacion;
  for (int k = 30; k >= 2; --k) s = rt::Replace(s, " " + std::to_string(k), " ");
  return rt::Trim(s);
}

void EcuacionRedoxAcida(long indice, EcuacionRedox& r) {
  const int fila = static_cast<int>(((indice % kFilasAcidas) + kFilasAcidas) % kFilasAcidas);
  Huecos h;
  std::string e;
  switch (fila) {
    case 0: {
      e = "10HNO_3 + J_2 = 10NO_2 + 2HJO_3 + 4H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 10);
      Especie(r.rd1, "NO_2/G", "N_NO2", "46", 10);
      Especie(r.ox2, "HJO_3/D", nullptr, "", 2);
      Especie(r.rd2, "J_2", nullptr, "", 1);
      h.J = Cadena("I", "Cl", "Br", 0.8);
      static const char* const oxo[][2] = {
          {"N_HIO3", "175.9"}, {"N_HClO3", "84.5"}, {"N_HBrO3", "128.9"}};
      const int k = h.J == "I" ? 0 : h.J == "Cl" ? 1 : 2;
      r.ox2.nombreMasa = NombreMasa(oxo[k][0], oxo[k][1]);
      const Halogeno& x = DeHalogeno(h.J);
      r.rd2.nombreMasa = NombreMasa(x.clave, x.masa);
      break;
    }
    case 1: {
      e = "8HNO_3 + 3J = 3J(NO_3)_2 + 2NO + 4H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 8);
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2);
      Especie(r.ox2, "J(NO_3)_2/D", nullptr, "", 3);
      Especie(r.rd2, "J", nullptr, "", 3);
      struct Metal {
        const char *simbolo, *nitrato, *masa;
      };
      static const Metal metales[] = {
          {"Zn", "189.4", "65.4"}, {"Fe", "179.8", "55.8"},  {"Cd", "236.4", "112.4"},
          {"Ca", "164.1", "40.1"}, {"Mg", "148.3", "24.3"},  {"Ni", "182.7", "58.7"},
          {"Co", "182.9", "58.9"}, {"Hg", "324.6", "200.6"}, {"Cu", "187.5", "63.5"}};
      const int k = Entre1y(12);
      const Metal& m = metales[k >= 9 ? 8 : k - 1];
      h.J = m.simbolo;
      r.ox2.nombreMasa = NombreMasa("N_" + h.J + "(NO3)2", m.nitrato);
      r.rd2.nombreMasa = NombreMasa("N_" + h.J, m.masa);
      break;
    }
    case 2:
    case 3: {
      if (fila == 2) {
        e = "MnO_2 + 4HJ = J_2 + MnJ_2 + 2H_2O";
        Especie(r.ox1, "MnO_2", "N_MnO2", "86.9", 1);
        Especie(r.rd1, "MnJ_2/D", nullptr, "", 1);
        Especie(r.ox2, "J_2", nullptr, "", 1);
        Especie(r.rd2, "HJ/D", nullptr, "", 4);
      } else {
        e = "2QMnO_4 + 16HJ = 2QJ + 2MnJ_2 + 5J_2 + 8H_2O";
        Especie(r.ox1, "QMnO_4/D", nullptr, "", 2);
        Especie(r.rd1, "MnJ_2/D", nullptr, "", 2);
        Especie(r.ox2, "J_2", nullptr, "", 5);
        Especie(r.rd2, "HJ/D", nullptr, "", 16);
      }
      h.J = Cadena("Cl", "I", "Br", 0.8);
      const Halogeno& x = DeHalogeno(h.J);
      r.rd1.nombreMasa = NombreMasa(x.claveMn, x.masaMn);
      r.ox2.nombreMasa = NombreMasa(x.clave, x.masa);
      r.rd2.nombreMasa = NombreMasa(x.claveHX, x.masaHX);
      if (fila == 3) {
        h.Q = DosValores("K", "Na", 0.8);
        r.ox1.nombreMasa =
            h.Q == "K" ? NombreMasa("N_KMnO4", "158") : NombreMasa("N_NaMnO4", "141.9");
      }
      break;
    }
    case 4:
      e = "2HNO_3 + S = H_2SO_4 + 2NO";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 2);
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2);
      Especie(r.ox2, "H_2SO_4/D", "N_H2SO4", "98", 1);
      Especie(r.rd2, "S", "N_S", "32", 1);
      break;
    case 5:
      e = "2MnO_2 + Q_2O_3 + 4HJ = 2MnJ_2 + Q_2O_5 + 2H_2O";
      h.J = Cadena("Cl", "I", "Br", 0.8);
      h.Q = Cadena("As", "P", "Sb", 0.9);
      break;
    case 6:
      e = "2J_2 + Q_2O_3 + 5H_2O = 2H_3QO_4 + 4HJ";
      h.J = Cadena("Cl", "I", "Br", 0.8);
      h.Q = Cadena("As", "P", "Sb", 0.9);
      break;
    case 7: {
      e = "5X + 24HJ + 3QMnO_4 = 5XJ_3 + 3MnJ_2 + 3QJ + 12H_2O";
      h.J = Cadena("Cl", "I", "Br", 0.8);
      h.Q = DosValores("K", "Na", 0.8);
      const int k = Entre1y(7);
      // Metals whose chloride MCl3 exists: cobalt and nickel, which stood
      // here, form none that is stable in water.
      h.X = k == 1 ? "Al" : k == 2 ? "Cr" : k == 3 ? "Bi" : "Fe";
      break;
    }
    case 8: {
      e = "8J + 2HNO_3 + 9H_2Q = 8JQ + (NH_4)_2Q + 6H_2O";
      static const char* const metales[] = {"Cu", "Fe", "Cd", "Ca", "Mg", "Ni", "Co", "Hg"};
      const int k = Entre1y(12);
      h.J = k >= 9 ? "Zn" : metales[k - 1];
      h.Q = DosValores("SO_4", "S", 0.9);
      break;
    }
    case 9:
      e = "Q_2Cr_2O_7 + 6HJ + 4H_2X = Q_2X + Cr_2(X)_3 + 3J_2 + 7H_2O";
      h.J = Cadena("I", "Cl", "Br", 0.8);
      h.Q = DosValores("K", "Na", 0.8);
      h.X = DosValores("SO_4", "S", 0.9);
      break;
    case 10:
      e = "5H_2O_2 + 2QMnO_4 + 3H_2X = 5O_2 + 2MnX + Q_2X + 8H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.X = DosValores("SO_4", "S", 0.9);
      break;
    case 11:
      e = "2KMnO_4 + 5Na_2SO_3 + 3H_2SO_4 = 2MnSO_4 + 5Na_2SO_4 + K_2SO_4 + 3H_2O";
      Especie(r.ox1, "KMnO_4/D", "N_KMnO4", "158", 2);
      Especie(r.rd1, "MnSO_4/D", "N_MnSO4", "150.9", 2);
      Especie(r.ox2, "Na_2SO_4/D", "N_Na2SO4", "142", 5);
      Especie(r.rd2, "Na_2SO_3/D", "N_Na2SO3", "126", 5);
      break;
    case 12:
      e = "2HNO_3 + 3H_2S = 2NO + 3S + 4H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 2);
      Especie(r.rd1, "NO/G", "N_NO_g", "30", 2);
      Especie(r.ox2, "S", "N_S", "32", 3);
      Especie(r.rd2, "H_2S/D", "N_H2S_ac", "34", 3);
      break;
    case 13:
      e = "2QMnO_4 + 10QJ + 8H_2SO_4 = 2MnSO_4 + 5J_2 + 6Q_2SO_4 + 8H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("Cl", "I", "Br", 0.8);
      break;
    case 14:
      e = "2HNO_3 + 6HJ = 2NO + 3J_2 + 4H_2O";
      h.J = Cadena("I", "Cl", "Br", 0.8);
      break;
    case 15: {
      e = "4HNO_3 + Q = QO_2 + 4NO_2 + 2H_2O";
      Especie(r.ox1, "HNO_3/D", "N_HNO3", "63", 4);
      Especie(r.rd1, "NO_2/G", "N_NO2", "46", 4);
      Especie(r.ox2, "QO_2", nullptr, "", 1);
      Especie(r.rd2, "Q", nullptr, "", 1);
      h.Q = DosValores("Sn", "Pb", 0.8);
      const bool estano = h.Q == "Sn";
      r.ox2.nombreMasa = estano ? NombreMasa("N_SnO2", "150.7") : NombreMasa("N_PbO2", "239.2");
      r.rd2.nombreMasa = estano ? NombreMasa("N_Sn", "118.7") : NombreMasa("N_Pb", "207.2");
      break;
    }
    case 16:
      e = "8QJ + 5H_2SO_4 = 4J_2 + H_2S + 4Q_2SO_4 + 4H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("I", "Cl", "Br", 0.8);
      break;
    case 17:
      e = "2QJ + 2H_2SO_4 = Q_2SO_4 + J_2 + SO_2 + 2H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("Br", "Cl", "I", 0.8);
      break;
    case 18:
      e = "2QMnO_4 + 10JX + 8H_2X = 2MnX + 5J_2(X)_3 + Q_2X + 8H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("Fe", "Ni", "Co", 0.8);
      h.X = DosValores("SO_4", "S", 0.8);
      break;
    case 19:
      e = "K_2Cr_2O_7 + 4H_2SO_4 + 3H_2S = Cr_2(SO_4)_3 + K_2SO_4 + 3S + 7H_2O";
      Especie(r.ox1, "K_2Cr_2O_7/D", "N_K2Cr2O7", "294.2", 1);
      Especie(r.rd1, "Cr_2(SO_4)_3/D", "N_Cr2(SO4)3", "392", 1);
      Especie(r.ox2, "S", "N_S", "32", 3);
      Especie(r.rd2, "H_2S/D", "N_H2S_ac", "34", 3);
      break;
    case 20:
      e = "3H_2SO_4 + 2Al + 6HCl = 3SO_2 + 2AlCl_3 + 6H_2O";
      Especie(r.ox1, "H_2SO_4/D", "N_H2SO4", "98", 3);
      Especie(r.rd1, "SO_2/G", "N_SO2", "64", 3);
      Especie(r.ox2, "AlCl_3/D", "N_AlCl3", "133.3", 2);
      Especie(r.rd2, "Al", "N_Al", "27", 2);
      break;
    case 21:
      e = "2HClO_4 + 7Zn + 14HCl = Cl_2 + 7ZnCl_2 + 8H_2O";
      Especie(r.ox1, "HClO_4/D", "N_HClO4", "100.5", 2);
      Especie(r.rd1, "Cl_2/G", "N_Cl", "70.9", 1);
      Especie(r.ox2, "ZnCl_2/D", "N_ZnCl2", "136.3", 7);
      Especie(r.rd2, "Zn", "N_Zn", "65.4", 7);
      break;
    default:  // 22
      e = "O_3 + Zn + 2HCl = O_2 + ZnCl_2 + H_2O";
      Especie(r.ox1, "O_3", "N_O3", "48", 1);
      Especie(r.rd1, "O_2/G", "N_O", "32", 1);
      Especie(r.ox2, "ZnCl_2/D", "N_ZnCl2", "136.3", 1);
      Especie(r.rd2, "Zn", "N_Zn", "65.4", 1);
      break;
  }
  for (EspecieClave* k : {&r.ox1, &r.rd1, &r.ox2, &r.rd2}) k->formula = Rellenar(k->formula, h);
  Terminar(e, h, r);
}

void EcuacionRedoxBasica(int indice, EcuacionRedox& r) {
  const int fila = ((indice % kFilasBasicas) + kFilasBasicas) % kFilasBasicas;
  Huecos h;
  std::string e;
  // Nitrogen stands in the J slot as nitrite and nitrate four times in nine.
  auto halogenoONitrogeno = [] {
    const int k = Entre1y(9);
    return std::string(k == 1 ? "Cl" : k == 2 ? "Br" : k == 3 ? "I" : "N");
  };
  switch (fila) {
    case 0:
      e = "3Q_2MnO_4 + 3H_2O + QJ = 3MnO_2 + QJO_3 + 6QOH";
      h.J = Cadena("I", "Cl", "Br", 0.8);
      h.Q = DosValores("K", "Na", 0.8);
      break;
    case 1:
      e = "3J_2 + 6QOH = 5QJ + QJO_3 + 3H_2O";
      h.J = Cadena("Cl", "I", "Br", 0.8);
      h.Q = DosValores("Na", "K", 0.8);
      break;
    case 2:
      e = "8Al + 3QNO_3 + 5QOH + 2H_2O = 3NH_3 + 8QAlO_2";
      h.Q = DosValores("Na", "K", 0.8);
      break;
    case 3:
      e = "2QMnO_4 + 3XJO_2 + H_2O = 2MnO_2 + 3XJO_3 + 2QOH";
      h.Q = DosValores("K", "Na", 0.8);
      h.X = DosValores("Na", "K", 0.8);
      h.J = halogenoONitrogeno();
      break;
    case 4: {
      e = "3J_2 + 2CrX_3 + 16QOH = 6QJ + 2Q_2CrO_4 + 6QX + 8H_2O";
      h.Q = DosValores("Na", "K", 0.8);
      h.J = Cadena("Br", "Cl", "I", 0.8);
      const int k = Entre1y(9);
      h.X = k == 1 ? "F" : k == 2 ? "Br" : k == 3 ? "I" : "Cl";
      if (h.X == h.J) e = "3J_2 + 2CrX_3 + 16QOH = 2Q_2CrO_4 + 12QX + 8H_2O";
      break;
    }
    case 5:
      e = "3J_2 + 14QMnO_4 + 4H_2O = 6QJO_4 + 14MnO_2 + 8QOH";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("Cl", "Br", "I", 0.8);
      break;
    case 6:
      e = "10NO + 6QJO_3 + 4QOH = 10QNO_3 + 3J_2 + 2H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("I", "Br", "Cl", 0.8);
      break;
    case 7:
      e = "4S + 3QJO_4 + 8QOH = 4Q_2SO_4 + 3QJ + 4H_2O";
      h.Q = DosValores("Na", "K", 0.8);
      h.J = Cadena("Cl", "Br", "I", 0.8);
      break;
    case 8:
      e = "2QJO_2 + 3MnO_2 + 4QOH = J_2 + 3Q_2MnO_4 + 2H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = halogenoONitrogeno();
      break;
    case 9:
      e = "4XJ_2 + 8QOH + QJO_2 = 2X_2O_3 + 9QJ + 4H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("Cl", "Br", "I", 0.8);
      h.X = Cadena("Co", "Ni", "Fe", 0.8);
      break;
    case 10:
      e = "Cr_2(X)_3 + 10QOH + 3H_2O_2 = 2Q_2CrO_4 + 3Q_2X + 8H_2O";
      h.Q = DosValores("Na", "K", 0.8);
      h.X = DosValores("SO_4", "S", 0.8);
      break;
    default:  // 11
      e = "Cr_2(X)_3 + QJO_3 + 10QOH = 2Q_2CrO_4 + QJ + 3Q_2X + 5H_2O";
      h.Q = DosValores("K", "Na", 0.8);
      h.J = Cadena("Cl", "Br", "I", 0.8);
      h.X = DosValores("SO_4", "S", 0.8);
      break;
  }
  Terminar(e, h, r);
}

}  // namespace rdx
