// Type 5 of ANEU_QUIM_ETQ: a lettered list of equations to balance, each a
// reaction that occurs as written.
#include "generators/chemistry/etq/balancing_lists.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "generators/chemistry/etq/etq_module.h"
#include "generators/chemistry/etq/etq_text.h"
#include "generators/common/common_helpers.h"
#include "generators/common/facts/facts.h"
#include "platform/runtime.h"

namespace etq {
namespace {

namespace q = comun::quimica;

// What a template is, and so what makes a filling of it real.
enum class Clase {
  Fija,            // written out: a combustion, the ammonia synthesis
  Sintesis,        // a metal burning in oxygen
  MetalAcido,      // a metal giving hydrogen with a dilute non-oxidising acid
  Neutralizacion,  // a hydroxide neutralised by an acid in water
};

struct Plantilla {
  const char* texto;
  Clase clase;
};

// Metals and hydroxides stand first among the reactants, the salt first
// among the products. A metal gives hydrogen only with the acids whose
// anion is not itself an oxidant (the hydrogen halides, dilute sulfuric,
// phosphoric and acetic acids), never with nitric acid, the halic and
// perhalic acids or the acids of selenium and tellurium; a neutralisation
// in water forms only a salt that stands in it (no sulfide of aluminium,
// no nitrite or chlorite of a tervalent metal).
constexpr Plantilla kPlantillas[kNumPlantillas] = {
    {"CH_4 + 2O_2 = CO_2 + 2H_2O", Clase::Fija},
    {"2C_2H_6 + 7O_2 = 4CO_2 + 6H_2O", Clase::Fija},
    {"C_2H_4 + 3O_2 = 2CO_2 + 2H_2O", Clase::Fija},
    {"2C_2H_2 + 5O_2 = 4CO_2 + 2H_2O", Clase::Fija},
    {"C_3H_8 + 5O_2 = 3CO_2 + 4H_2O", Clase::Fija},
    {"2C_4H_1_0 + 13O_2 = 8CO_2 + 10H_2O", Clase::Fija},
    {"C_5H_1_2 + 8O_2 = 5CO_2 + 6H_2O", Clase::Fija},
    {"CH_3CH_2OH + 3O_2 = 2CO_2 + 3H_2O", Clase::Fija},
    {"4M3 + 3O_2 = 2M3_2O_3", Clase::Sintesis},
    {"2Q3 + 6HA1 = 2Q3A1_3 + 3H_2", Clase::MetalAcido},
    {"Q2 + 2HA1 = Q2A1_2 + H_2", Clase::MetalAcido},
    {"2Q3 + 2H_3PO_4 = 2Q3PO_4 + 3H_2", Clase::MetalAcido},
    {"2Q3 + 3H_2SO_4 = Q3_2(SO_4)_3 + 3H_2", Clase::MetalAcido},
    {"Q2 + 2CH_3COOH = Q2(CH_3COO)_2 + H_2", Clase::MetalAcido},
    {"3Q2 + 2H_3PO_4 = Q2_3(PO_4)_2 + 3H_2", Clase::MetalAcido},
    {"2Q3 + 6CH_3COOH = 2Q3(CH_3COO)_3 + 3H_2", Clase::MetalAcido},
    {"M2(OH)_2 + 2HA1 = M2A1_2 + 2H_2O", Clase::Neutralizacion},
    {"M3(OH)_3 + 3HA1 = M3A1_3 + 3H_2O", Clase::Neutralizacion},
    {"M4(OH)_4 + 4HA1 = M4A1_4 + 4H_2O", Clase::Neutralizacion},
    {"2M1OH + H_2A2 = M1_2A2 + 2H_2O", Clase::Neutralizacion},
    {"2J3(OH)_3 + 3H_2A2 = J3_2A2_3 + 6H_2O", Clase::Neutralizacion},
    {"M2(OH)_2 + 2HX5O_3 = M2(X5O_3)_2 + 2H_2O", Clase::Neutralizacion},
    {"M3(OH)_3 + 3HX5O_3 = M3(X5O_3)_3 + 3H_2O", Clase::Neutralizacion},
    {"3M2(OH)_2 + 2H_3PO_4 = M2_3(PO_4)_2 + 6H_2O", Clase::Neutralizacion},
    {"2M1OH + H_2X4O_3 = M1_2X4O_3 + 2H_2O", Clase::Neutralizacion},
    {"2M3(OH)_3 + 3H_2X6O_4 = M3_2(X6O_4)_3 + 6H_2O", Clase::Neutralizacion},
    {"N_2 + 3H_2 = 2NH_3", Clase::Fija},
};

struct Hueco {
  const char* nombre;
  const char* elementos;  // an element listed twice comes up twice as often
};

// Filled in this order, each drawn on every call. The metals that displace
// hydrogen come from Q2 and Q3, those above hydrogen whose reaction with a
// dilute acid gives the salt of the valence written (iron, cobalt, nickel
// and manganese give their +2 salts, chromium its +2 salt in air-free acid,
// so none of them stands in Q3); J3 holds the tervalent metals whose
// chalcogenides precipitate from water. X3 and X7 stand in no template
// now; they are drawn all the same, as every slot is on every call, so
// that the draws of a call do not depend on its template. Fillings the
// facts reject (NiCl3, Pb(OH)4, CuOH, FeI3 ...) are drawn again by the
// list, and so are the metals of M3 that burn to another oxide than M2O3
// (manganese, cobalt, nickel): the burning keeps aluminium, chromium and
// iron.
constexpr Hueco kHuecos[] = {
    {"M1", "Li Na Na Na K K Rb Cs Cs Ag Ag Cu Cu Hg Au"},
    {"M2", "Be Mg Mg Ca Ca Ca Sr Ba Cu Cu Hg Cr Mn Fe Fe Co Ni Ni Sn Pb Pt"},
    {"M3", "Al Al Al Cr Mn Fe Fe Co Ni Ni"},
    {"M4", "Sn Pb Pt"},
    {"A1", "F Cl Cl Br I"},
    {"A2", "S S S Se Te"},
    {"X3", "N N N P As Sb Cl Cl Cl Br Br I I"},
    {"X4", "S S S Se Te"},
    {"X5", "N N N P As Sb Cl Cl Cl Br Br I I"},
    {"X6", "S S S Se Te Cr Cr Mn Mn"},
    {"X7", "Cl Cl Cl Br Br I I Mn Mn"},
    {"Q2", "Be Mg Mg Ca Ca Ca Sr Ba Zn Zn Mn Fe Fe Co Ni Ni Sn Cd"},
    {"Q3", "Al Al Al Ga In"},
    {"J3", "Bi In"},
};

std::vector<std::string> Palabras(const std::string& lista) {
  std::vector<std::string> palabras;
  size_t inicio = 0;
  while (inicio <= lista.size()) {
    const size_t fin = lista.find(' ', inicio);
    palabras.push_back(lista.substr(inicio, fin - inicio));
    if (fin == std::string::npos) break;
    inicio = fin + 1;
  }
  return palabras;
}

// The words of each slot's list, split once.
const std::vector<std::vector<std::string>>& PalabrasDeHuecos() {
  static const std::vector<std::vector<std::string>> palabras = [] {
    std::vector<std::vector<std::string>> p;
    for (const Hueco& h : kHuecos) p.push_back(Palabras(h.elementos));
    return p;
  }();
  return palabras;
}

int Indice(int indice) {
  return ((indice % kNumPlantillas) + kNumPlantillas) % kNumPlantillas;
}

// A species that exists as a substance; `enDisolucion` also lets pass one
// known in solution only (an acid that is neutralised in water).
bool Existe(const q::TerminoEcuacion& t, bool enDisolucion) {
  const q::Veredicto v = q::ConsultarFormula(t.texto);
  return v.Existe() || (enDisolucion && v.existencia == q::Existencia::EnDisolucion);
}

// The oxide the metal really gives on burning (Al2O3, Cr2O3, Fe2O3; not
// Mn2O3 or Co2O3: manganese burns to Mn3O4 and cobalt to Co3O4).
bool OxidoDeCombustion(const q::TerminoEcuacion& metal, const q::TerminoEcuacion& oxido) {
  const char* formula = q::OxidoAlArder(metal.texto);
  if (!formula) return false;
  const std::optional<q::Formula> f = q::LeerFormula(formula);
  return f && f->atomos == oxido.formula.atomos;
}

// A salt that forms and stays in water (not Al2S3, Co(NO3)3, Na2Se).
bool EstableEnAgua(const q::TerminoEcuacion& t) {
  const q::Solubilidad s = q::ComportamientoEnAguaFormula(t.texto).solubilidad;
  return s != q::Solubilidad::SeDescompone && s != q::Solubilidad::Desconocida;
}

}  // namespace

void PlantillasAjusteReacciones(int indice, std::string& ajustada, std::string& sinAjustar) {
  std::string t = kPlantillas[Indice(indice)].texto;
  // Every slot is drawn, whether or not the template holds it.
  for (size_t k = 0; k < std::size(kHuecos); ++k) {
    const std::vector<std::string>& palabras = PalabrasDeHuecos()[k];
    const int n = static_cast<int>(palabras.size());
    const int w = rt::CLng(Aleatorio(1, n, 1, 1) - 1);
    if (t.find(kHuecos[k].nombre) != std::string::npos)
      t = rt::Replace(t, kHuecos[k].nombre, palabras[static_cast<size_t>(w)]);
  }
  ajustada = rt::Replace(t, "=", "&ars");
  sinAjustar = comun::QuitarCoeficientes(ajustada, 20);
}

bool AjusteReal(int indice, const std::string& ajustada) {
  const Clase clase = kPlantillas[Indice(indice)].clase;
  if (clase == Clase::Fija) return true;
  const std::optional<q::Ecuacion> e = q::LeerEcuacion(ajustada);
  if (!e || e->reactivos.size() != 2 || e->productos.empty()) return false;
  const q::TerminoEcuacion &base = e->reactivos[0], &acido = e->reactivos[1];
  if (!Existe(base, false) || !Existe(acido, clase == Clase::Neutralizacion)) return false;
  for (const q::TerminoEcuacion& p : e->productos) {
    if (!Existe(p, false)) return false;
  }
  switch (clase) {
    case Clase::Sintesis:
      return OxidoDeCombustion(base, e->productos[0]);
    case Clase::MetalAcido:
      return EstableEnAgua(e->productos[0]) &&
             q::ReaccionMetalAcido(base.texto, acido.texto) == q::MetalConAcido::DesprendeHidrogeno;
    default:
      return EstableEnAgua(e->productos[0]) &&
             q::DobleDesplazamientoEnAgua(acido.texto, base.texto).fuerza !=
                 q::FuerzaImpulsora::Ninguna;
  }
}

std::vector<std::string> RellenosPosibles(int indice) {
  std::vector<std::string> rellenos = {kPlantillas[Indice(indice)].texto};
  for (const Hueco& h : kHuecos) {
    if (rellenos.front().find(h.nombre) == std::string::npos) continue;
    std::vector<std::string> siguientes;
    for (const std::string& r : rellenos) {
      for (const std::string& p : Palabras(h.elementos)) {
        const std::string t = rt::Replace(r, h.nombre, p);
        if (std::find(siguientes.begin(), siguientes.end(), t) == siguientes.end())
          siguientes.push_back(t);
      }
    }
    rellenos = siguientes;
  }
  std::vector<std::string> reales;
  for (const std::string& r : rellenos) {
    const std::string ajustada = rt::Replace(r, "=", "&ars");
    if (AjusteReal(indice, ajustada)) reales.push_back(ajustada);
  }
  return reales;
}

namespace {

// The equation the list kept as the one that repeats the sheet least, if
// it kept one.
bool TomarGuardada(const ItemsSinRepetir& lista, std::string& sinAjustar, std::string& ajustada) {
  if (lista.RespuestaGuardada().empty()) return false;
  sinAjustar = lista.PreguntaGuardada();
  ajustada = lista.RespuestaGuardada();
  return true;
}

}  // namespace

void ListaAjusteReacciones() {
  ParametrosGenerador& g = Generador();
  g.MaxApartados = "027";
  if (RamaCatalogo("010", "2")) return;

  int n = g.NumApartados;
  if (n < 2) n = 2;
  if (n > 26) n = 26;
  if (rt::Val(g.MaxApartados) < n) n = rt::CLng(rt::Val(g.MaxApartados));

  g.Enunciado = T("AjustaReacciones") + ":&LF";
  g.Solucion.clear();
  std::vector<std::string> vistas;
  const std::string letras = "abcdefghijklmnopqrstuvwxyz";
  // On a sheet, a reaction another item of the sheet holds is drawn again,
  // until the draws for it run out and the one that repeats least stands.
  ItemsSinRepetir lista;
  AsuntosProblema asuntos;
  for (int i = 0; i < n; ++i) {
    std::string ajustada, sinAjustar;
    bool nueva = false;
    for (int intento = 0; intento < kMaxIntentos && !nueva; ++intento) {
      const int k = rt::CLng(Aleatorio(1, 100, 1, 1));
      PlantillasAjusteReacciones(k, ajustada, sinAjustar);
      if (lista.HayHoja()) {
        // Whether the filling is real is dear to find out: a filling that
        // could not be taken is not asked.
        asuntos.Vaciar();
        asuntos.TratarDe(Reaccion(ajustada));
        if (!lista.Promete(sinAjustar, ajustada, asuntos)) {
          nueva = lista.Agotado() && TomarGuardada(lista, sinAjustar, ajustada);
          continue;
        }
      }
      nueva = AjusteReal(k, ajustada);
      for (const std::string& v : vistas) nueva = nueva && v != ajustada;
      if (!nueva || !lista.HayHoja()) continue;
      if (lista.Pesar(sinAjustar, ajustada, asuntos) == ItemsSinRepetir::Peso::Libre) break;
      nueva = lista.Agotado() && TomarGuardada(lista, sinAjustar, ajustada);
    }
    if (!nueva) nueva = TomarGuardada(lista, sinAjustar, ajustada);
    if (!nueva) return FallaSorteo("ListaAjusteReacciones");
    lista.Anotar();
    vistas.push_back(ajustada);
    // Each item is about its reaction, which a problem may work on.
    g.Asuntos.TratarDe(Reaccion(ajustada));
    const std::string marca = std::string("&SP=10:&+B") + letras[static_cast<size_t>(i)] + ")&-B  ";
    g.Enunciado += marca + sinAjustar + "&LF";
    g.Solucion += marca + ajustada + "&LF";
  }
  g.Enunciado += "&LF";
}

}  // namespace etq
