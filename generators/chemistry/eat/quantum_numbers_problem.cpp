// Type 1: quantum numbers n, l, m_l, m_s of electrons and orbitals, in four
// forms: sets to judge possible or not, the quantum numbers of orbitals,
// orbitals to order by energy, and electron counts of partial sets.
#include <algorithm>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "generators/chemistry/eat/eat_module.h"
#include "generators/chemistry/eat/eat_text.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace eat {
namespace {

// Indexed by l, from 0 to 4 (s to g); each letter is wrapped in the italic on and off markup.
const char* const kLetraOrbital[5] = {"&+Is&-I", "&+Ip&-I", "&+Id&-I", "&+If&-I", "&+Ig&-I"};
// Letra reads this table 1-based, so Letra(1) is "a"; the callers here use i from 1 to 6.
const char kLetras[] = "abcdefghijklmnopqrstuvwxyz";

std::string Letra(int i) {
  return std::string(1, kLetras[i - 1]);
}

std::string Orbital(int l) {
  // Any l outside 0..4 gives an empty string instead of reading past the table.
  return (l >= 0 && l <= 4) ? kLetraOrbital[l] : "";
}

// A quantum number that may be a half: "1/2", "-1/2", else the whole number.
std::string TextoMedio(double x) {
  // Any value with a fractional part is printed as a half with its sign: 0.5 gives "1/2" and -0.5
  // gives "-1/2". Whole values such as -2 are printed as numbers. In this file only ±0.5 reach
  // here with a fraction.
  if (ParteDecimal(x) != 0) return x > 0 ? "1/2" : "-1/2";
  return FormatoNumero(x);
}

// A value as the duplicate keys write it: a blank before a value that is
// not negative.
std::string ParteClave(double x) {
  // Every part then starts with either a blank or a minus, so the joined key of n, l, m and s can
  // be read only one way; for example, m = -1 gives "-1" and m = 1 gives " 1".
  return (x >= 0 ? " " : "") + rt::NumTextTrim(x);
}

struct Orbita {
  // Defaults to the 1s orbital.
  int n = 1, l = 0;
};

// Steps 2 to 4 of the orbital draw, for a given n.
int SortearL(int n, double p0) {
  // l runs from 0 to n - 1, so l < n always holds; from n = 4 upwards it is capped at 3 (f).
  int l = n == 1 ? 0 : Entero(0, n - 1);
  if (n >= 4) l = Entero(0, 3);
  // Forced to s when RndMayorQue(p0) holds, so the value of p0 sets how often the l drawn above is
  // kept.
  if (RndMayorQue(p0)) l = 0;
  return l;
}

Orbita SortearOrbital(int nMax, double p0) {
  Orbita o;
  // n runs from 1 to nMax, and l is then drawn to fit it.
  o.n = Entero(1, nMax);
  o.l = SortearL(o.n, p0);
  return o;
}

std::string LineaNumeros(const std::string& n, const std::string& l, const std::string* m,
                         const std::string* s, const std::string& mName, const std::string& sName) {
  std::string t = "&+In = " + n;
  if (!l.empty()) t += "&,   l = " + l;
  if (m) t += "&,   " + mName + " = " + *m;
  if (s) t += "&,   " + sName + " = " + *s;
  return t + "&-I&LF";
}

void PosiblesEImposibles(const std::string& mName, const std::string& sName) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("EAT_NC_Posible_y_Orbit") + "&LF";
  std::vector<std::string> claves;
  // Six sets, lettered a to f, each with its own reason line in the solution.
  for (int i = 1; i <= 6; ++i) {
    double n = 0, l = 0, m = 0, s = 0;
    std::string razon, clave;
    for (int intento = 0;; ++intento) {
      n = Entero(1, 8);
      // n above 4 is sometimes lowered by 2, so n still spans 1 to 8 but lower shells come up more
      // often.
      if (n > 4 && RndMayorQue(0.4)) n -= 2;
      l = SortearL(static_cast<int>(n), 0.75);
      // m runs from 0 to l, so it is never negative in a possible set; s is ±1/2.
      m = l == 0 ? 0 : Entero(0, static_cast<int>(l));
      s = 0.5;
      if (Rnd() < 0.5) s = -0.5;
      // t applies at most one fault: 1-5 sets n = 0, 6-10 makes n negative, 11-16 makes l larger
      // than n, 17-22 makes l negative, 23-28 puts m above l, 29-34 puts m below -l, 35-40 makes m
      // a half, 41-45 sets s to zero, and 46-50 makes s a whole number. The remaining 40 of 90
      // values (51-90) leave the set possible.
      const int t = Entero(1, 90);
      const char* claveRazon = "EAT_NumCuan_POSIBLE_NomORBIT";
      if (t <= 5) {
        n = 0;
        claveRazon = "EAT_NumCuan_IMPOS_n_no_0";
      } else if (t <= 10) {
        n = -Entero(1, 9);
        claveRazon = "EAT_NumCuan_IMPOS_n_no_NEG";
      } else if (t <= 16) {
        l = n + Entero(1, 3);
        claveRazon = "EAT_NumCuan_IMPOS_l_mayor_n";
      } else if (t <= 22) {
        l = -Entero(1, 3);
        claveRazon = "EAT_NumCuan_IMPOS_l_no_NEG";
      } else if (t <= 28) {
        m = l + Entero(1, 3);
        claveRazon = "EAT_NumCuan_IMPOS_m_mayor_l";
      } else if (t <= 34) {
        m = -l - Entero(1, 3);
        claveRazon = "EAT_NumCuan_IMPOS_m_menor_Menosl";
      } else if (t <= 40) {
        m = 0.5;
        if (RndMayorQue(0.5)) m = -0.5;
        claveRazon = "EAT_NumCuan_IMPOS_m_no_FRAC";
      } else if (t <= 45) {
        s = 0;
        claveRazon = "EAT_NumCuan_IMPOS_s_no_0";
      } else if (t <= 50) {
        s = Entero(1, 3);
        if (Rnd() < 0.5) s = -s;
        claveRazon = "EAT_NumCuan_IMPOS_s_no_ENTERO";
      }
      razon = T(claveRazon) + ".";
      // Only a possible set names its orbital: n = 3 and l = 2 fill %ORBIT% with 3 and an italic
      // d.
      if (t > 50) {
        razon = Poner(razon, "%ORBIT%", FormatoNumero(n) + Orbital(static_cast<int>(l)));
      }
      // Duplicates are compared by this key of all four numbers, so two sets that differ only in s
      // count as different.
      clave = ParteClave(n) + ParteClave(l) + ParteClave(m) + ParteClave(s);
      // Six sets out of several hundred: a new one always turns up.
      if (std::find(claves.begin(), claves.end(), clave) == claves.end() || intento >= kMaxSorteos)
        break;
    }
    // Stored even when the attempt bound forced a repeat, so later sets are still checked against
    // it.
    claves.push_back(clave);
    // m and s go through TextoMedio so that a fractional m appears as ±1/2; n and l are always
    // whole numbers here.
    const std::string mText = TextoMedio(m), sText = TextoMedio(s);
    g.Enunciado += "&SP=5:&-I&+B" + Letra(i) + ")&-B  " +
                   LineaNumeros(FormatoNumero(n), FormatoNumero(l), &mText, &sText, mName, sName);
    g.Solucion += "&SP=10:&-I&+B" + Letra(i) + ")&-B  " + razon + "&LF";
  }
}

// Four different orbitals (n, l) drawn with nMax and p0.
std::vector<Orbita> OrbitalesDistintos(int cuantos, int nMax, double p0) {
  // Each new orbital is redrawn up to kMaxSorteos times while it repeats an earlier (n, l). After
  // that bound the last draw is kept, even if it is a repeat.
  std::vector<Orbita> orbitas;
  while (static_cast<int>(orbitas.size()) < cuantos) {
    Orbita o = SortearOrbital(nMax, p0);
    for (int intento = 0; intento < kMaxSorteos; ++intento) {
      const bool repetido = std::any_of(orbitas.begin(), orbitas.end(),
                                        [&](const Orbita& x) { return x.n == o.n && x.l == o.l; });
      if (!repetido) break;
      o = SortearOrbital(nMax, p0);
    }
    orbitas.push_back(o);
  }
  return orbitas;
}

void NumerosDeOrbitales(const std::string& mName, const std::string& sName) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("EAT_posibles_NC_de_Orbit") + "&LF";
  const std::vector<Orbita> orbitas = OrbitalesDistintos(4, 8, 0.75);
  for (int i = 1; i <= 4; ++i) {
    const Orbita& o = orbitas[static_cast<size_t>(i - 1)];
    // The four orbitals share one line: &SP= takes the values 5, 25, 45 and 65 for a to d.
    g.Enunciado += "&SP=" + std::to_string(20 * i - 15) + ":&-I&+B" + Letra(i) + ")&-B  " +
                   FormatoNumero(o.n) + Orbital(o.l);
    std::string valores;
    // m runs from -l to l, giving 2l + 1 values; for l = 2 these are -2, -1, 0, 1, 2.
    for (int m = -o.l; m <= o.l; ++m) {
      if (m > -o.l) valores += "&, ";
      valores += FormatoNumero(m);
    }
    g.Solucion += "&SP=10:&-I&+B" + Letra(i) + ")&-B  &+In = " + FormatoNumero(o.n) +
                  "&,   l = " + FormatoNumero(o.l) + "&,   " + mName + " = &-I" + valores +
                  "&,  &+I " + sName + " &-I= -1/2&,  +1/2 &LF";
  }
  g.Enunciado += "&LF&LF";
}

// Whether some atom fills the orbital in its ground state: the orbitals
// up to 7p, the last that oganesson fills, are those with n + l at most 8
// (6f, 7d and 7f have 9 and 10).
bool SeLlena(const Orbita& o) {
  // For example, 5f gives 5 + 3 = 8 and passes, while 6f gives 6 + 3 = 9 and fails.
  return o.n + o.l <= 8;
}

void OrdenEnergia() {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("EAT_Ordenar_ORBIT_Energia") + "&LF";
  for (int fila = 1; fila <= 4; ++fila) {
    std::vector<Orbita> orbitas;
    std::vector<std::string> lista;  // kept sorted by text, as the energy order
    // Six distinct orbitals per row, with rows a to d.
    while (orbitas.size() < 6) {
      Orbita o;
      auto enLaFila = [&orbitas](const Orbita& x) {
        return std::any_of(orbitas.begin(), orbitas.end(),
                           [&](const Orbita& y) { return x.n == y.n && x.l == y.l; });
      };
      bool valido = false;
      for (int intento = 0; !valido && intento < kMaxSorteos; ++intento) {
        o = SortearOrbital(7, 0.75);
        // Half the time a shell up to n = 4 takes its highest l, and a shell above 4 takes s.
        if (o.n <= 4 && RndMayorQue(0.5)) o.l = o.n - 1;
        if (o.n > 4 && RndMayorQue(0.5)) o.l = 0;
        // An orbital is accepted only if it is new in this row and is filled in some ground state.
        valido = !enLaFila(o) && SeLlena(o);
      }
      // Past the bound, the first orbital of the filling order the row
      // lacks.
      for (int suma = 1; !valido && suma <= 8; ++suma) {
        // Steps through n + l in rising order and, within one sum, l falling (n rising), which is
        // the filling order: 1s, 2s, 2p, 3s, 3p, 4s, 3d. Starting l at (suma - 1)/2 keeps n = suma
        // - l above l.
        for (int l = (suma - 1) / 2; !valido && l >= 0; --l) {
          o = {suma - l, l};
          valido = !enLaFila(o);
        }
      }
      orbitas.push_back(o);
      // A three-digit sort key, 100 + 10(n + l) + n, ranging from 111 (1s) to 187 (7p), so text
      // order matches numeric order. 4s gives 144, 3d gives 153 and 4p gives 154, which ranks them
      // 4s < 3d < 4p.
      const int claveEnergia = (o.n + o.l) * 10 + o.n + 100;
      lista.push_back(std::to_string(claveEnergia) + FormatoNumero(o.n) + Orbital(o.l));
    }
    // Sorting the text sorts by key. Distinct orbitals never share a key, because n + l and n
    // together fix l.
    std::sort(lista.begin(), lista.end());
    g.Enunciado += "&SP=5:&-I&+B" + Letra(fila) + ")&-B  ";
    g.Solucion += "&SP=10:&-I&+B" + Letra(fila) + ")&-B  ";
    for (size_t k = 0; k < 6; ++k) {
      if (k > 0) {
        g.Enunciado += ",   ";
        g.Solucion += "  <  ";
      }
      // The statement keeps the drawn order, while the solution lists the sorted one.
      g.Enunciado += FormatoNumero(orbitas[k].n) + Orbital(orbitas[k].l);
      // substr(3) strips the three-digit key and leaves the orbital text.
      g.Solucion += lista[k].substr(3);
    }
    g.Enunciado += "&LF";
    g.Solucion += "&LF";
  }
}

void NumeroElectrones(const std::string& mName, const std::string& sName) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("EAT_Ordenar_NumElectr_de_NC") + "&LF";
  g.Solucion = "&SP=10:";
  // k rotates which form each item gets. Over i = 1..4, (i + k) % 4 + 1 takes four consecutive
  // residues, so each of the four forms appears exactly once; k = 1 gives forms 3, 4, 1, 2.
  const int k = Entero(1, 5);
  for (int i = 1; i <= 4; ++i) {
    const Orbita o = SortearOrbital(7, 0.8);
    const double m = o.l == 0 ? 0 : Entero(0, o.l);
    double s = 0.5;
    if (Rnd() < 0.5) s = -0.5;
    const std::string nText = FormatoNumero(o.n), lText = FormatoNumero(o.l);
    const std::string mText = FormatoNumero(m), sText = TextoMedio(s);
    g.Enunciado += "&SP=5:&-I&+B" + Letra(i) + ")&-B  ";
    std::string respuesta;
    switch ((i + k) % 4 + 1) {
      case 1:
        g.Enunciado += LineaNumeros(nText, "", nullptr, nullptr, mName, sName);
        // With only n given, the answer is 2n² electrons; n = 3 gives 18.
        respuesta = FormatoNumero(2.0 * o.n * o.n);
        break;
      case 2:
        g.Enunciado += LineaNumeros(nText, lText, nullptr, nullptr, mName, sName);
        // With n and l given, the subshell holds 2(2l + 1) electrons; l = 2 gives 10.
        respuesta = FormatoNumero(4 * o.l + 2);
        break;
      case 3:
        g.Enunciado += LineaNumeros(nText, lText, &mText, nullptr, mName, sName);
        // n, l and m together fix one orbital, which holds 2 electrons; adding s fixes a single
        // electron.
        respuesta = "2";
        break;
      default:
        g.Enunciado += LineaNumeros(nText, lText, &mText, &sText, mName, sName);
        respuesta = "1";
        break;
    }
    g.Solucion += "&-I&+B" + Letra(i) + ")&-B  " + respuesta;
    if (i < 4) g.Solucion += "&,   ";
  }
  g.Enunciado += "&LF";
  g.Solucion += "&LF";
}

}  // namespace

void ProblemaNumerosCuanticos() {
  if (RamaCatalogo("3", "040", nullptr)) return;
  // The names of m and s are translated once and passed to the forms that print them; OrdenEnergia
  // prints no quantum numbers.
  const std::string mName = T("Num_Cuantico_m");
  const std::string sName = T("Num_Cuantico_s");
  // Resto(4) + 1 picks one of the four forms, and each form fills both Enunciado and Solucion.
  switch (Resto(4) + 1) {
    case 1:
      PosiblesEImposibles(mName, sName);
      break;
    case 2:
      NumerosDeOrbitales(mName, sName);
      break;
    case 3:
      OrdenEnergia();
      break;
    default:
      NumeroElectrones(mName, sName);
      break;
  }
}

}  // namespace eat
