// Types 6 and 7: lettered lists of compounds, either converted between
// mass, amount, particles and oxygen atoms, or given their percentage
// composition by mass. The compounds come from nine skeleton formulas whose
// elements are replaced by others of the same family (formula_compounds.h)
// and, for the composition, from fifteen fixed compounds.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/significant_figures.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/dis/dis_module.h"
#include "generators/chemistry/dis/dis_text.h"
#include "generators/chemistry/dis/formula_compounds.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/facts/formula.h"

namespace dis {
namespace {

// The fixed compounds of the composition lists.
constexpr const char* kFijos[15] = {
    "CH_3OH",
    "CH_3CH_2OH",
    "CH_3COOH",
    "CH_3NH_2",
    "C_3H_8",
    "C_4H_1_0",
    "C_5H_1_2",
    "C_6H_6",
    "K_3PO_4",
    "Ca_3(PO_4)_2",
    // Ammonium sulfide is known in solution only: ammonium sulfate instead.
    "(NH_4)_2SO_4",
    "NH_3",
    "NaCl",
    "CH_3-NH-CH_3",
    "Al_2(SO_4)_3",
};

constexpr const char* kLetras = "abcdefghijklmnopqrstuvwxyz";
// The Avogadro constant as the statement prints it, so that the answers
// follow from the printed data.
constexpr double kAvogadro = 6.022e23;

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

// A compound of the lists that no earlier item holds.
Compuesto CompuestoNuevo(const std::vector<std::string>& usadas, bool conOxigeno) {
  for (int intento = 0; intento < kMaxSorteos; ++intento) {
    Compuesto c = SortearCompuesto(usadas, conOxigeno);
    if (!Repetida(usadas, c.formula)) return c;
  }
  return CompuestoDeReserva(usadas, conOxigeno);
}

// The compound of a conversion item, weighed against the sheet: one whose
// quantities another list converts already is drawn again, until the
// draws for the item run out and the one that repeats least stands.
// Without a sheet, `c` as drawn.
Compuesto CompuestoDeHoja(Compuesto c, const std::vector<std::string>& usadas, bool conOxigeno,
                          ItemsSinRepetir& lista) {
  if (!lista.HayHoja()) return c;
  std::optional<Compuesto> guardado;
  for (;;) {
    AsuntosProblema asuntos;
    asuntos.Pedir(Asunto(kConversion, Sustancia(c.formula)));
    const ItemsSinRepetir::Peso peso = lista.Pesar({}, {}, asuntos);
    if (peso == ItemsSinRepetir::Peso::Libre) return c;
    if (peso == ItemsSinRepetir::Peso::Mejor) guardado = c;
    if (lista.Agotado()) return *guardado;
    c = CompuestoNuevo(usadas, conOxigeno);
  }
}

// The compound an item of the conversion list converts, read off the
// item's question ("The mass of 0&.400& mol of KClO_3"): the last word of
// it written as a formula, whichever quantity the question asks. An item
// now and then asks another quantity than its place in the list gives it,
// so a stored list read back may ask another one there than a scratch list
// of its code, and its compound is read all the same.
void PedirCompuestoConvertido(std::string_view pregunta, AsuntosProblema& asuntos) {
  auto deFormula = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  std::string_view formula;
  for (size_t desde = 0; desde < pregunta.size();) {
    const size_t hasta = std::min(pregunta.find(' ', desde), pregunta.size());
    const std::string_view palabra = pregunta.substr(desde, hasta - desde);
    desde = hasta + 1;
    if (!palabra.empty() && std::isupper(static_cast<unsigned char>(palabra[0])) &&
        std::all_of(palabra.begin(), palabra.end(), deFormula))
      formula = palabra;
  }
  if (!formula.empty()) asuntos.Pedir(Asunto(kConversion, Sustancia(formula)));
}

// "21&.20& % N&,  6&.11& % H&,  ...": each element once, in formula order,
// from the atomic masses the statement prints. Each percentage is the mass
// of the element's atoms (its atomic mass added once per atom, so known
// to the decimals of that mass) over the molar mass (known to the decimals
// of the coarsest mass it adds), with the figures of the less precise of
// the two: hydrogen's 1.01 gives "17&.8" % H in ammonia, three figures.
std::string Composicion(const Compuesto& c) {
  int decimales = 99;
  for (const auto& [simbolo, cuenta] : c.atomos)
    decimales = std::min(decimales, DecimalesDe(comun::MasaAtomicaImpresa(simbolo)));
  const std::string molar = FormatoFijo(c.masaMolar, decimales);
  std::string respuesta;
  for (const auto& [simbolo, cuenta] : c.atomos) {
    if (!respuesta.empty()) respuesta += "&,  ";
    const std::string ar = comun::MasaAtomicaImpresa(simbolo);
    const double parte = cuenta * comun::MasaAtomica(simbolo);
    const std::string tParte = FormatoFijo(parte, DecimalesDe(ar));
    respuesta += FormatoResultado(parte * 100 / c.masaMolar, {tParte, molar}) + "& % " + simbolo;
  }
  return respuesta;
}

// A fixed compound of the lists: its elements in the order the formula
// first writes them, and its molar mass.
Compuesto CompuestoFijo(const char* formula) {
  Compuesto c;
  c.formula = formula;
  const std::optional<comun::quimica::Formula> f = comun::quimica::LeerFormula(formula);
  if (!f) return c;
  const comun::quimica::Composicion atomos = f->AtomosTotales();
  const std::string_view t = formula;
  for (size_t i = 0; i < t.size(); ++i) {
    if (!std::isupper(static_cast<unsigned char>(t[i]))) continue;
    const size_t largo =
        i + 1 < t.size() && std::islower(static_cast<unsigned char>(t[i + 1])) ? 2 : 1;
    const std::string simbolo(t.substr(i, largo));
    const bool visto = std::any_of(c.atomos.begin(), c.atomos.end(),
                                   [&simbolo](const auto& a) { return a.first == simbolo; });
    if (!visto && atomos.count(simbolo)) c.atomos.emplace_back(simbolo, atomos.at(simbolo));
  }
  c.masaMolar = comun::MasaMolar(formula);
  return c;
}

// The atomic masses of the compounds whose masses the answers rest on, on
// the statement's last line; none where no answer does.
std::string LineaMasas(const std::vector<std::string>& formulas) {
  if (formulas.empty()) return "";
  return comun::LineaMasasAtomicas(std::vector<std::string_view>(formulas.begin(), formulas.end()));
}

}  // namespace

void EjercicioComposicionCentesimal() {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "020";
  if (RamaCatalogo("2", "750", "T_Unid_formulas", "040")) return;
  const int n = Apartados();
  g.Enunciado = T("HallarComposicCentesimal") + ":&LF";
  std::vector<std::string> formulas;
  // On a sheet, a compound whose composition the sheet already asks is
  // drawn again, until the draws for it run out and the one that repeats
  // least stands.
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  for (int i = 1; i <= n; ++i) {
    std::string formula, respuesta;
    for (int intento = 0;; ++intento) {
      if (intento == kMaxSorteos) {
        const Compuesto c = CompuestoDeReserva(formulas);
        formula = c.formula;
        respuesta = Composicion(c);
        break;
      }
      const Compuesto c = SortearCompuesto(formulas);
      formula = c.formula;
      respuesta = Composicion(c);
      if (Suceso(0.5)) {
        // The fixed compounds read once.
        static const std::vector<Compuesto> kCompuestosFijos = [] {
          std::vector<Compuesto> v;
          for (const char* f : kFijos) v.push_back(CompuestoFijo(f));
          return v;
        }();
        const Compuesto& f = kCompuestosFijos[static_cast<size_t>(AEntero(1, 15) - 1)];
        formula = f.formula;
        respuesta = Composicion(f);
      }
      if (Repetida(formulas, formula)) continue;
      if (!lista.HayHoja()) break;
      asuntos.Vaciar();
      asuntos.Pedir(Asunto(kPorcentajes, ComposicionCentesimal(formula)));
      if (lista.Pesar(formula, respuesta, asuntos) == ItemsSinRepetir::Peso::Libre) break;
      if (lista.Agotado()) {
        formula = lista.PreguntaGuardada();
        respuesta = lista.RespuestaGuardada();
        break;
      }
    }
    lista.Anotar();
    formulas.push_back(formula);
    g.Asuntos.Pedir(Asunto(kPorcentajes, ComposicionCentesimal(formula)));
    const char letra = kLetras[i - 1];
    g.Enunciado += i % 3 == 1 ? "&SP=5:" : (i % 3 == 2 ? "&SP=35:" : "&SP=65:");
    g.Enunciado += std::string("&+B") + letra + ")&-B " + formula;
    if (i % 3 == 0 || i == n) g.Enunciado += "&LF";
    g.Solucion += i % 2 == 1 ? "&SP=10:" : "&SP=55:";
    g.Solucion += std::string("&+B") + letra + ")&-B " + respuesta;
    if (i % 2 == 0 || i == n) g.Solucion += "&LF";
  }
  g.Enunciado += LineaMasas(formulas);
}

void EjercicioMasaMolesParticulas() {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "020";
  if (RamaCatalogo("2", "750", "T_Unid_formulas", "020")) return;
  // Kinds 2, 4, 5 and 6 count particles: molecules, or formula units for
  // the compounds that are not molecular.
  static constexpr const char* kClaves[11] = {
      "",          "Gramo_mol",  "Gramo_molec", "Mol_gramo",
      "Mol_molec", "Molec_mol",  "Molec_gramo", "Gramo_AtOx",
      "Mol_AtOX",  "AtOX_gramo", "AtoX_mol"};
  static constexpr const char* kClavesUnidades[11] = {
      "",           "Gramo_mol",  "Gramo_unid", "Mol_gramo",  "Mol_unid", "Unid_mol",
      "Unid_gramo", "Gramo_AtOx", "Mol_AtOX",   "AtOX_gramo", "AtoX_mol"};
  const int n = Apartados();
  g.Enunciado = T("ConvertirMolMasaMolec") + ":&LF";
  std::vector<std::string> formulas, pesadas;
  ItemsSinRepetir lista;
  for (int i = 1; i <= n; ++i) {
    Compuesto c = CompuestoNuevo(formulas, false);
    int k = (3 * i + g.NumVariante) % 10;
    k = (k < 0 ? k + 10 : k) + 1;
    if (Suceso(0.05)) k = AEntero(1, 10);
    // The oxygen-atom kinds need a compound that holds oxygen.
    if (k >= 7 && c.oxigenos == 0) c = CompuestoNuevo(formulas, true);
    c = CompuestoDeHoja(std::move(c), formulas, k >= 7, lista);
    lista.Anotar();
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
    // The kinds that weigh the compound, or ask its mass, work with its
    // molar mass.
    if (k == 1 || k == 2 || k == 3 || k == 6 || k == 7 || k == 9) pesadas.push_back(c.formula);
    const char* particulas = c.unidadesFormula ? "UnidadesFormula" : "Moleculas";
    // Data and answers with three figures: "20&.0 g", "0&.400 mol",
    // "2&.00&E23 molecules", and what they give.
    const auto tres = [](double x) { return FormatoDato(x, 3); };
    const std::string textoMasa = tres(m) + "& g";
    const std::string textoMoles = tres(mol) + "& mol";
    const std::string textoParticulas = tres(N) + "& " + T(particulas);
    const std::string textoOxigeno = tres(AO) + "& " + T("AtomOxig");
    static constexpr int kRespuesta[11] = {0, 1, 2, 0, 2, 1, 0, 3, 3, 0, 1};
    const std::string* respuestas[4] = {&textoMasa, &textoMoles, &textoParticulas, &textoOxigeno};

    const char letra = kLetras[i - 1];
    const char* clave = (c.unidadesFormula ? kClavesUnidades : kClaves)[k];
    const std::string pregunta = RellenarMarcadores(T(clave), {{"%C%", c.formula},
                                                              {"%M%", tres(m)},
                                                              {"%N%", tres(mol)},
                                                              {"%NM%", tres(N)},
                                                              {"%AO%", tres(AO)}});
    g.Enunciado += std::string("&SP=5:&+B") + letra + ")&-B  " + pregunta + ".&LF";
    DeclararLeyendo(&PedirCompuestoConvertido, pregunta, g.Asuntos);
    g.Solucion += i % 2 == 1 ? "&SP=10:" : "&SP=50:";
    g.Solucion += std::string("&+B") + letra + ")&-B " + *respuestas[kRespuesta[k]] + ".";
    if (i % 2 == 0 || i == n) g.Solucion += "&LF";
  }
  g.Enunciado += LineaMasas(pesadas);
}

}  // namespace dis
