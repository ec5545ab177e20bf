// Types 6 and 7: lettered lists of compounds, either converted between
// mass, amount, molecules and oxygen atoms, or given their percentage
// composition by mass. The compounds come from nine skeleton formulas whose
// elements are replaced by others of the same family.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/generator_params.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "platform/runtime.h"

namespace dis {
namespace {

struct Elemento {
  const char* simbolo;
  double masa;
};

constexpr Elemento kElementos[29] = {
    {"H", 1.008},   {"Li", 6.939},   {"C", 12.011},   {"N", 14.007},   {"O", 15.999},
    {"Na", 22.99},  {"Al", 26.982},  {"Si", 28.086},  {"P", 30.974},   {"S", 32.066},
    {"Cl", 35.453}, {"K", 39.098},   {"Cr", 51.996},  {"Mn", 54.938},  {"Fe", 55.846},
    {"Co", 58.933}, {"Ni", 58.693},  {"Cu", 63.546},  {"As", 74.922},  {"Se", 78.96},
    {"Br", 79.904}, {"Ag", 107.868}, {"Sn", 118.71},  {"Sb", 121.757}, {"Te", 127.6},
    {"I", 126.904}, {"Pt", 195.078}, {"Au", 196.967}, {"Pb", 207.19},
};

double MasaAtomica(const std::string& simbolo) {
  for (const Elemento& e : kElementos)
    if (simbolo == e.simbolo) return e.masa;
  return 0;
}

struct Esqueleto {
  const char* texto;
  const char* simbolo1;
  const char* bolsa1;
  const char* simbolo2;
  const char* bolsa2;
};

constexpr Esqueleto kEsqueletos[9] = {
    {"H2 O1", "H", "H H K LiNaNaCuAuAgI ClBr", "O", "O S SeTe"},
    {"Fe2 O3", "Fe", "CrMnFeCoNiAlN P AsSbI ClBr", "O", "O S SeTe"},
    {"Pb1 O2", "Pb", "PbPtSnS C SiSeTe", "O", "O S SeTe"},
    {"H1 N1 O2", "N", "N N P AsSbI ClBr", "H", "H H H K LiNaNaCuAuAg"},
    {"H1 N1 O3", "N", "N N P AsSbI ClClBr", "H", "H H H K LiNaNaCuAuAg"},
    {"H1 Cl1 O4", "Cl", "I ClClBrMnMn", "H", "H H H K LiNaNaCuAuAg"},
    {"H2 S1 O3", "S", "SiC S S SeTe", "H", "H H H K LiNaNaCuAuAg"},
    {"H2 S1 O4", "S", "S S SeTeCrMn", "H", "H K LiNaCuAuAg"},
    {"H2 S2 O7", "S", "S S SeTeCrCr", "H", "H H H K LiNaNaCuAuAg"},
};

struct Fijo {
  const char* formula;
  const char* respuesta;
};

constexpr Fijo kFijos[15] = {
    {"CH_3OH", "37&.49& % C,  12&.58& % H,  49&.93& % O"},
    {"CH_3CH_2OH", "52&.14& % C,  13&.13& % H,  34&.73& % O"},
    {"CH_3COOH", "40&.00& % C,  6&.71& % H,  53&.28& % O"},
    {"CH_3NH_2", "38&.67& % C,  16&.23& % H,  45&.10& % N"},
    {"C_3H_8", "81&.71& % C,  18&.29& % H"},
    {"C_4H_1_0", "82&.66& % C,  17&.34& % H"},
    {"C_5H_1_2", "83&.24& % C,  16&.76& % H"},
    {"C_6H_6", "92&.26& % C,  7&.74& % H"},
    {"K_3PO_4", "55&.26& % K,  14&.59& % P,  30&.15& % O"},
    {"Ca_3(PO_4)_2", "38&.76& % Ca,  19&.97& % P,  41&.27& % O"},
    {"(NH_4)_2S", "41&.11& % N,  11&.83& % H,  47&.06& % S"},
    {"NH_3", "82&.24& % N,  17&.76& % H"},
    {"NaCl", "39&.34& % Na,  60&.66& % Cl"},
    {"CH_3-NH-CH_3", "53&.28& % C,  15&.65& % H,  31&.07& % N"},
    {"Al_2(SO_4)_3", "15&.77& % Al,  28&.12& % S,  56&.11& % O"},
};

struct Compuesto {
  std::string formula;
  double masaMolar = 0;
  int oxigenos = 0;
  std::vector<std::pair<std::string, int>> atomos;
};

std::string DeBolsa(const char* bolsa) {
  const int celdas = static_cast<int>(std::string(bolsa).size() / 2);
  const int c = AEntero(1, celdas);
  std::string simbolo = std::string(bolsa).substr(static_cast<size_t>(2 * c - 2), 2);
  simbolo.erase(std::remove(simbolo.begin(), simbolo.end(), ' '), simbolo.end());
  return simbolo;
}

// All nine skeletons substituted afresh, then one of them evaluated.
Compuesto SortearCompuesto() {
  std::string textos[9];
  for (int i = 0; i < 9; ++i) {
    const Esqueleto& e = kEsqueletos[i];
    std::string t = rt::Replace(e.texto, e.simbolo1, DeBolsa(e.bolsa1));
    textos[i] = rt::Replace(t, e.simbolo2, DeBolsa(e.bolsa2));
  }
  const std::string& texto = textos[AEntero(1, 9) - 1];
  Compuesto c;
  size_t inicio = 0;
  while (inicio < texto.size()) {
    size_t fin = texto.find(' ', inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string ficha = texto.substr(inicio, fin - inicio);
    inicio = fin + 1;
    if (ficha.size() < 2) continue;
    const int cuenta = ficha.back() - '0';
    const std::string simbolo = ficha.substr(0, ficha.size() - 1);
    c.atomos.emplace_back(simbolo, cuenta);
    c.formula += simbolo;
    if (cuenta != 1) c.formula += "_" + std::to_string(cuenta);
    c.masaMolar += cuenta * MasaAtomica(simbolo);
    if (simbolo == "O") c.oxigenos = cuenta;
  }
  return c;
}

constexpr const char* kLetras = "abcdefghijklmnopqrstuvwxyz";
constexpr double kAvogadro = 6.0221415e23;

// The item count: NumApartados within 2 .. 26, then within MaxApartados.
int Apartados() {
  const ParametrosGenerador& g = Generador();
  int n = std::clamp(g.NumApartados, 2, 26);
  const int maximo = std::atoi(g.MaxApartados.c_str());
  return std::min(n, maximo);
}

bool Repetida(const std::vector<std::string>& formulas, const std::string& f) {
  return std::find(formulas.begin(), formulas.end(), f) != formulas.end();
}

}  // namespace

void EjercicioComposicionCentesimal() {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "020";
  if (RamaCatalogo("2", "750", "T_Unid_formulas", "040")) return;
  const int n = Apartados();
  g.Enunciado = T("HallarComposicCentesimal") + ":&LF";
  std::vector<std::string> formulas;
  for (int i = 1; i <= n; ++i) {
    std::string formula, respuesta;
    for (int intento = 0; intento < kMaxSorteos; ++intento) {
      const Compuesto c = SortearCompuesto();
      formula = c.formula;
      respuesta.clear();
      for (size_t k = 0; k < c.atomos.size(); ++k) {
        const auto& [simbolo, cuenta] = c.atomos[k];
        respuesta += FC(cuenta * 100 * MasaAtomica(simbolo) / c.masaMolar, 4) + "& % " + simbolo;
        if (k + 1 < c.atomos.size()) respuesta += ",";
        respuesta += "  ";
      }
      if (Suceso(0.5)) {
        const Fijo& f = kFijos[AEntero(1, 15) - 1];
        formula = f.formula;
        respuesta = f.respuesta;
      }
      if (!Repetida(formulas, formula)) break;
    }
    formulas.push_back(formula);
    const char letra = kLetras[i - 1];
    g.Enunciado += i % 3 == 1 ? "&SP=5:" : (i % 3 == 2 ? "&SP=35:" : "&SP=65:");
    g.Enunciado += std::string("&+B") + letra + ")&-B " + formula;
    if (i % 3 == 0 || i == n) g.Enunciado += "&LF";
    g.Solucion += i % 2 == 1 ? "&SP=10:" : "&SP=55:";
    g.Solucion += std::string("&+B") + letra + ")&-B " + respuesta;
    if (i % 2 == 0 || i == n) g.Solucion += "&LF";
  }
}

void EjercicioMasaMolesParticulas() {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "020";
  if (RamaCatalogo("2", "750", "T_Unid_formulas", "020")) return;
  static constexpr const char* kClaves[11] = {
      "",          "Gramo_mol",  "Gramo_molec", "Mol_gramo",
      "Mol_molec", "Molec_mol",  "Molec_gramo", "Gramo_AtOx",
      "Mol_AtOX",  "AtOX_gramo", "AtoX_mol"};
  const int n = Apartados();
  g.Enunciado = T("ConvertirMolMasaMolec") + ":&LF";
  std::vector<std::string> formulas;
  for (int i = 1; i <= n; ++i) {
    Compuesto c;
    for (int intento = 0; intento < kMaxSorteos; ++intento) {
      c = SortearCompuesto();
      if (!Repetida(formulas, c.formula)) break;
    }
    int k = (3 * i + g.NumVariante) % 10;
    k = (k < 0 ? k + 10 : k) + 1;
    if (Suceso(0.05)) k = AEntero(1, 10);
    // The oxygen-atom kinds need a compound that holds oxygen.
    for (int intento = 0; k >= 7 && c.oxigenos == 0 && intento < kMaxSorteos; ++intento) {
      const Compuesto otro = SortearCompuesto();
      if (otro.oxigenos > 0 && !Repetida(formulas, otro.formula)) c = otro;
    }
    if (k >= 7 && c.oxigenos == 0) k -= 6;  // never reached in practice
    formulas.push_back(c.formula);

    const double M = c.masaMolar;
    const double nO = c.oxigenos;
    double m = 0, mol = 0, N = 0, AO = 0;
    switch (k) {
      case 1:
      case 2:
      case 7:
        m = A(20, 190, 1);
        mol = m / M;
        N = mol * kAvogadro;
        AO = N * nO;
        break;
      case 3:
      case 4:
      case 8:
        mol = A(4, 150, 1) / 10;
        m = mol * M;
        N = mol * kAvogadro;
        AO = N * nO;
        break;
      case 5:
      case 6:
        N = A(2, 120, 1) * 1e23;
        mol = N / kAvogadro;
        m = mol * M;
        AO = N * nO;
        break;
      default:
        AO = A(6, 120, 1) * 1e23;
        N = AO / nO;
        mol = N / kAvogadro;
        m = mol * M;
        break;
    }
    const std::string textoMasa = FC(m, 4) + "& g";
    const std::string textoMoles = FC(mol, 4) + "& mol";
    const std::string textoMoleculas = FC(N, 4) + "& " + T("Moleculas");
    const std::string textoOxigeno = FC(AO, 4) + "& " + T("AtomOxig");
    static constexpr int kRespuesta[11] = {0, 1, 2, 0, 2, 1, 0, 3, 3, 0, 1};
    const std::string* respuestas[4] = {&textoMasa, &textoMoles, &textoMoleculas, &textoOxigeno};

    const char letra = kLetras[i - 1];
    g.Enunciado += std::string("&SP=5:&+B") + letra + ")&-B  " + T(kClaves[k]);
    g.Enunciado = RellenarMarcadores(g.Enunciado, {{"%C%", c.formula},
                                                   {"%M%", FC(m, 4)},
                                                   {"%N%", FC(mol, 4)},
                                                   {"%NM%", FC(N, 4)},
                                                   {"%AO%", FC(AO, 4)}});
    g.Enunciado += ".&LF";
    g.Solucion += i % 2 == 1 ? "&SP=10:" : "&SP=50:";
    g.Solucion += std::string("&+B") + letra + ")&-B " + *respuestas[kRespuesta[k]] + ".";
    if (i % 2 == 0 || i == n) g.Solucion += "&LF";
  }
}

}  // namespace dis
