// The organic reaction exercise (type 12 of ANEU_QUIM_FOR): equations from
// 28 templates (substitution, elimination, addition, combustion,
// esterification, ether formation, alkylation of benzene) with the product
// side hidden, answered with the whole equation, the names of every
// substance and the reaction type. A reaction that needs a catalyst or a
// condition (light, heat, an acid) names it over and under its arrow.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/problem_subjects.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/for_module.h"
#include "generators/common/facts/organic_facts.h"
#include "platform/random_stream.h"

namespace organica {

std::string AplicarPlantillaNombre(const std::string& a, const std::string& c,
                                   const std::string& plantilla) {
  std::string r = plantilla;
  ReemplazarTodo(r, "%A%", a);
  ReemplazarTodo(r, "%deA%", PreposicionDe(a, false));
  ReemplazarTodo(r, "%C%", c);
  ReemplazarTodo(r, "%deC%", PreposicionDe(c, false));
  return r;
}

namespace {

std::string N(const char* clave) {
  return GetL_QUI(clave, -1);
}

int Sorteo(int desde, int hasta) {
  return SorteoEntero(desde, hasta);
}

// A draw from desde..hasta that `vale` accepts: drawn again while it is
// not, and `fijo` (a value it accepts) once the draws run out.
constexpr int kIntentos = 50;
int SorteoValido(int desde, int hasta, const std::function<bool(int)>& vale, int fijo) {
  for (int intento = 0; intento < kIntentos; ++intento)
    if (const int v = Sorteo(desde, hasta); vale(v)) return v;
  return fijo;
}

// The arrow of a reaction with its catalyst or condition written over it
// and a second condition under it.
std::string Flecha(const std::string& arriba, const std::string& abajo) {
  return "#ATX(" + arriba + "#T)(" + abajo + "#ATX)";
}

std::string Minusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return t;
}

// A compound; for an acid the name of its anion in an ester's name, and
// the common one beside it where the acid's name gives its common name too
// ("ethanoic acid (acetic acid)": "ethyl ethanoate (ethyl acetate)").
struct Fila {
  std::string formula, nombre, anion, anionComun;
};

struct Halogeno {
  std::string simbolo, elemento, prefijo, anion;
};

struct Radical {
  std::string formula, radical, ester;
};

// The compound tables, built anew for every problem in the order their
// texts are looked up.
struct CompuestosReaccion {
  std::array<Fila, 10> alquenos, alcanos, acidos, alcoholes;
  std::array<Radical, 9> radicales;
  std::array<Halogeno, 5> halogenos;
  std::string agua, co2, hidrogeno, espacioEter, formatoSal;
  std::string sodio, luz, calor, concentrado, temperaturaEter;
  std::array<std::string, 5> alcoxidos;  // by carbons: "methoxide", ...

  CompuestosReaccion() {
    static const char* const alq[][2] = {{"CH_2&=CH_2", "N_C2H4"},
                                         {"CH_2&=CH-CH_3", "N_propeno"},
                                         {"CH_2&=CH-CH_2-CH_3", "N_1buteno"},
                                         {"CH_2&=CH-(CH_2)_2-CH_3", "N_1penteno"},
                                         {"CH_2&=CH-(CH_2)_3-CH_3", "N_1hexeno"},
                                         {"CH_2&=CH-(CH_2)_4-CH_3", "N_1hepteno"},
                                         {"CH_2&=CH-(CH_2)_5-CH_3", "N_1octeno"}};
    for (int r = 2; r <= 8; ++r)
      alquenos[static_cast<size_t>(r)] = {alq[r - 2][0], N(alq[r - 2][1]), "", ""};
    static const char* const alc[][2] = {{"CH_4", "N_CH4"},
                                         {"CH_3-CH_3", "N_C2H6"},
                                         {"CH_3-CH_2-CH_3", "N_C3H8"},
                                         {"CH_3-(CH_2)_2-CH_3", "N_C4H10"},
                                         {"CH_3-(CH_2)_3-CH_3", "N_nC5H12"},
                                         {"CH_3-(CH_2)_4-CH_3", "N_nC6H14"},
                                         {"CH_3-(CH_2)_5-CH_3", "N_nC7H16"},
                                         {"CH_3-(CH_2)_6-CH_3", "N_nC8H18"},
                                         {"CH_3-(CH_2)_7-CH_3", "N_nC9H20"}};
    for (int r = 1; r <= 9; ++r)
      alcanos[static_cast<size_t>(r)] = {alc[r - 1][0], N(alc[r - 1][1]), "", ""};
    static const char* const aci[][4] = {
        {"HCOOH", "N_HCOOH", "N_Rad_sa_C1", "N_HCOO-"},
        {"CH_3-COOH", "N_CH3COOH", "N_Rad_sa_C2", "N_CH3COO-"},
        {"CH_3CH_2COOH", "N_propanoico", "N_Rad_sa_C3", nullptr},
        {"CH_3CH_2CH_2COOH", "N_Butanoico", "N_Rad_sa_C4", nullptr}};
    for (int r = 1; r <= 4; ++r) {
      Fila& f = acidos[static_cast<size_t>(r)];
      f.formula = aci[r - 1][0];
      f.nombre = N(aci[r - 1][1]);
      f.anion = N(aci[r - 1][2]);
      if (aci[r - 1][3]) f.anionComun = N(aci[r - 1][3]);
    }
    acidos[6].formula = "CH_3(CH_2)_4COOH";
    acidos[6].nombre = N("N_hexanoico");
    static const char* const alo[][2] = {{"CH_3OH", "N_CH3OH"},
                                         {"CH_3-CH_2OH", "N_CH3CH2OH"},
                                         {"CH_3CH_2CH_2OH", "N_1propanol"},
                                         {"CH_3CH_2CH_2CH_2OH", "N_1butanol"},
                                         {"CH_3(CH_2)_3CH_2OH", "N_1pentanol"},
                                         {"CH_3(CH_2)_4CH_2OH", "N_1hexanol"}};
    for (int r = 1; r <= 6; ++r)
      alcoholes[static_cast<size_t>(r)] = {alo[r - 1][0], N(alo[r - 1][1]), "", ""};
    static const char* const rad[] = {"CH_3",
                                      "CH_2-CH_3",
                                      "CH_2CH_2CH_3",
                                      "CH_2CH_2CH_2CH_3",
                                      "CH_2(CH_2)_3CH_3",
                                      "CH_2(CH_2)_4CH_3",
                                      "CH_2(CH_2)_5CH_3",
                                      "CH_2(CH_2)_6CH_3"};
    for (int r = 1; r <= 8; ++r) {
      Radical& f = radicales[static_cast<size_t>(r)];
      f.formula = rad[r - 1];
      f.radical = N(("N_RadC" + std::to_string(r)).c_str());
      f.ester = N(("N_RadSC" + std::to_string(r)).c_str());
    }
    static const char* const hal[] = {"F", "Cl", "Br", "I"};
    for (int r = 1; r <= 4; ++r) {
      const std::string s = hal[r - 1];
      halogenos[static_cast<size_t>(r)] = {s, N(("N_" + s).c_str()), N(("N_Rad" + s).c_str()),
                                           N(("N_" + s + "-").c_str())};
    }
    // The water of these reactions is formed in solution or cooled down
    // with the products: "water", never "water vapour".
    agua = N("N_H2O_l");
    co2 = N("N_CO2");
    hidrogeno = N("N_H");
    espacioEter = N("Espaciado_ETER") == "0" ? "" : " ";
    formatoSal = N("Formato_SAL_SIS_STOCK");
    sodio = N("N_Na");
    luz = N("Cond_ReacOrga_Luz");
    calor = N("Cond_ELI_Calor");
    concentrado = N("Cond_ReacOrga_Conc");
    temperaturaEter = N("Cond_ReacOrga_Eter");
    for (int r = 1; r <= 4; ++r) alcoxidos[static_cast<size_t>(r)] = N(("N_RadOC" + std::to_string(r)).c_str());
  }
};

// The eliminations, by the drawn c (2 to 8): the haloalkane with its
// halogen a slot, the locant of the halogen, the parent alkane (its row
// in the alkane table, or the key of its name), the alkene that is the
// main product and the key of its name.
struct FilaEliminacion {
  const char* haloalcano;
  const char* locante;
  int carbonos;
  const char* alcano;
  const char* alqueno;
  const char* nombreAlqueno;
};
constexpr FilaEliminacion kEliminaciones[] = {
    {"(CH_3)_3C[X]", "2&hy", 4, "N_2metilpropano", "(CH_3)_2C&=CH_2", "N_metilpropeno"},
    {"CH_3-CH[X]-CH_3", "2&hy", 3, "", "CH_2&=CH-CH_3", "N_propeno"},
    {"CH_3-CH[X]-CH_2-CH_3", "2&hy", 4, "", "CH_3-CH&=CH-CH_3", "N_2buteno"},
    {"CH_3-CH_2-CH[X]-CH_2-CH_3", "3&hy", 5, "", "CH_3-CH&=CH-CH_2-CH_3", "N_2penteno"},
    {"CH_3-CH[X]-(CH_2)_3-CH_3", "2&hy", 6, "", "CH_3-CH&=CH-(CH_2)_2-CH_3", "N_2hexeno"},
    {"CH_3-(CH_2)_2-CH[X]-(CH_2)_2-CH_3", "4&hy", 7, "", "CH_3-CH_2-CH&=CH-(CH_2)_2-CH_3",
     "N_3hepteno"},
    {"CH_3-CH[X]-(CH_2)_5-CH_3", "2&hy", 8, "", "CH_3-CH&=CH-(CH_2)_4-CH_3", "N_2octeno"},
};

// One item: the equation with its hidden part between "<" and ">", the
// names sentence and the key of the reaction type.
struct Reaccion {
  std::string e, frase, tipo;
};

class Plantillas {
 public:
  explicit Plantillas(const CompuestosReaccion& c) : c_(c) {}

  Reaccion Ejecutar(int t) {
    switch (t) {
      case 3:
        return AdicionX("CH_2&=CH_2", "CH_2[X]-CH_2[X]", "N_C2H4", "1,2&hydi", "N_C2H6");
      case 6:
        return AdicionX("CH_3-CH&=CH_2", "CH_3-CH[X]-CH_2[X]", "N_propeno", "1,2&hydi", "N_C3H8");
      case 9:
        return AdicionX("CH_3-CH_2-CH&=CH_2", "CH_3-CH_2-CH[X]-CH_2[X]", "N_1buteno", "1,2&hydi",
                        "N_C4H10");
      case 13:
        return AdicionX("CH_3-CH&=CH-CH_3", "CH_3-CH[X]-CH[X]-CH_3", "N_2buteno", "2,3&hydi",
                        "N_C4H10");
      case 15:
        return AdicionHX("CH_2&=CH_2", "CH_3-CH_2[X]", "N_C2H4", "", "N_C2H6");
      case 11:
        return AdicionHX("CH_3-CH&=CH_2", "CH_3-CH[X]-CH_3", "N_propeno", "2&hy", "N_C3H8");
      case 17:
        return AdicionHX("CH_3-CH_2-CH&=CH_2", "CH_3-CH_2-CH[X]-CH_3", "N_1buteno", "2&hy",
                         "N_C4H10");
      case 19:
        return AdicionHX("CH_3-CH&=CH-CH_3", "CH_3-CH_2-CH[X]-CH_3", "N_2buteno", "2&hy",
                         "N_C4H10");
      case 35:
        return Adicion("CH_2&=CH_2", "H_2O", "CH_3-CH_2OH", "N_C2H4", c_.agua, "N_CH3CH2OH");
      case 26:
        return Adicion("CH_3-CH&=CH_2", "H_2O", "CH_3-CHOH-CH_3", "N_propeno", c_.agua,
                       "N_2propanol");
      case 21:
        return Adicion("CH_3-CH_2-CH&=CH_2", "H_2O", "CH_3-CH_2-CHOH-CH_3", "N_1buteno", c_.agua,
                       "N_2butanol");
      case 39:
        return Adicion("CH_3-CH&=CH-CH_3", "H_2O", "CH_3-CH_2-CHOH-CH_3", "N_2buteno", c_.agua,
                       "N_2butanol");
      case 24:
        return Adicion("CH_2&=CH_2", "H_2", "CH_3-CH_3", "N_C2H4", c_.hidrogeno, "N_C2H6");
      case 29:
        return Adicion("CH_3-CH&=CH_2", "H_2", "CH_3-CH_2-CH_3", "N_propeno", c_.hidrogeno,
                       "N_C3H8");
      case 31:
        return Adicion("CH_3-CH_2-CH&=CH_2", "H_2", "CH_3-CH_2-CH_2-CH_3", "N_1buteno",
                       c_.hidrogeno, "N_C4H10");
      case 33:
        return Adicion("CH_3-CH&=CH-CH_3", "H_2", "CH_3-CH_2-CH_2-CH_3", "N_2buteno", c_.hidrogeno,
                       "N_C4H10");
      case 1:
        return Halogenacion("CH_4", "CH_3[X]", "N_CH4",
                            comun::quimica::ReaccionHalogeno::SustitucionAlcano);
      case 30:
        return Halogenacion("CH_3-CH_3", "CH_3-CH_2[X]", "N_C2H6",
                            comun::quimica::ReaccionHalogeno::SustitucionAlcano);
      case 14:
        return Halogenacion("#BCH(XSXXXX#R2(H#R2)#BCH)", "#BCH(XSXXXX#R2([X]#R2)#BCH)", "N_C6H6",
                            comun::quimica::ReaccionHalogeno::SustitucionBenceno);
      case 4:
        return Combustion(4);
      case 12:
        return Combustion(12);
      case 25:
        return Combustion(25);
      case 38:
        return Combustion(38);
      case 2:
      case 23:
        return Eliminacion();
      case 5:
      case 20:
      case 28:
      case 36:
        return AlcoholHX();
      case 7:
      case 16:
      case 27:
      case 37:
        return Esterificacion();
      case 8:
      case 18:
      case 32:
        return Eter();
      default:
        return Alquilacion();  // 10, 22, 34
    }
  }

 private:
  // Draws the halogen and fills every "[X]" of the equation. A halogen
  // with which the reaction does not go as written is drawn again;
  // bromine, which enters every one of them, when the draws run out.
  const Halogeno& X(std::string& e, comun::quimica::ReaccionHalogeno clase) {
    const int x = SorteoValido(
        1, 4,
        [&](int r) {
          return comun::quimica::HalogenoReacciona(clase,
                                                   c_.halogenos[static_cast<size_t>(r)].simbolo);
        },
        3);
    const Halogeno& h = c_.halogenos[static_cast<size_t>(x)];
    ReemplazarTodo(e, "[X]", h.simbolo);
    return h;
  }
  std::string NombreHX(const Halogeno& h) const {
    return AplicarPlantillaNombre(h.anion, c_.hidrogeno, c_.formatoSal);
  }
  // The 1-haloalkane of c carbons, its halogen still a slot.
  std::string Haloalcano(int c) const {
    const std::string& f = c_.radicales[static_cast<size_t>(c)].formula;
    return f.substr(0, 4) + "[X]" + f.substr(4);
  }
  static std::string Locante(int c) { return c > 2 ? "1&hy" : ""; }

  Reaccion AdicionX(const char* alqueno, const char* producto, const char* nombre,
                    const char* locantes, const char* alcano) {
    Reaccion r{std::string(alqueno) + "  +  [X]_2  &ars  <" + producto + ">", "",
               "Tipo_ReacOrga_ADI"};
    const Halogeno& h = X(r.e, comun::quimica::ReaccionHalogeno::AdicionAlqueno);
    r.frase = N(nombre) + " + " + h.elemento + " &ars " + locantes + h.prefijo + N(alcano);
    return r;
  }
  Reaccion AdicionHX(const char* alqueno, const char* producto, const char* nombre,
                     const char* locante, const char* alcano) {
    Reaccion r{std::string(alqueno) + "  +  H[X]  &ars  <" + producto + ">", "",
               "Tipo_ReacOrga_ADI"};
    const Halogeno& h = X(r.e, comun::quimica::ReaccionHalogeno::AdicionHXAlqueno);
    r.frase = N(nombre) + " + " + NombreHX(h) + " &ars " + locante + h.prefijo + N(alcano);
    return r;
  }
  // Water adds with an acid catalyst (sulfuric acid), hydrogen over
  // nickel, warmed.
  Reaccion Adicion(const char* alqueno, const char* reactivo, const char* producto,
                   const char* nombre, const std::string& nombreReactivo,
                   const char* nombreProducto) {
    const bool agua = std::string(reactivo) == "H_2O";
    const std::string flecha = agua ? Flecha("H_2SO_4", c_.calor) : Flecha("Ni", c_.calor);
    return {std::string(alqueno) + "  +  " + reactivo + "  " + flecha + "  <" + producto + ">",
            N(nombre) + " + " + nombreReactivo + " &ars " + N(nombreProducto), "Tipo_ReacOrga_ADI"};
  }
  // An alkane takes a halogen in light (a radical chain); benzene with
  // the iron(III) halide that polarises the halogen.
  Reaccion Halogenacion(const char* reactivo, const char* producto, const char* nombre,
                        comun::quimica::ReaccionHalogeno clase) {
    const bool benceno = clase == comun::quimica::ReaccionHalogeno::SustitucionBenceno;
    const std::string flecha = benceno ? Flecha("Fe[X]_3", "") : Flecha(c_.luz, "");
    Reaccion r{std::string(reactivo) + "  +  [X]_2  " + flecha + "  <" + producto + ">  +  H[X]",
               "", "Tipo_ReacOrga_SUS"};
    const Halogeno& h = X(r.e, clase);
    r.frase =
        N(nombre) + " + " + h.elemento + " &ars " + h.prefijo + N(nombre) + " + " + NombreHX(h);
    return r;
  }
  Reaccion Combustion(int t) {
    Reaccion r;
    r.tipo = "Tipo_ReacOrga_COM";
    int k = 0, no = 0, nc = 0, na = 0;
    const Fila* f = nullptr;
    switch (t) {
      case 4:
        k = 2 * Sorteo(1, 4) + 1;
        f = &c_.alcanos[static_cast<size_t>(k)];
        r.e = "[ALCA]  +  [no]O_2  &ars  <[nc]CO_2  +  [na]H_2O>";
        no = (3 * k + 1) / 2, nc = k, na = k + 1;
        ReemplazarTodo(r.e, "[ALCA]", f->formula);
        break;
      case 12:
        k = 2 * Sorteo(1, 3);
        f = &c_.alcoholes[static_cast<size_t>(k)];
        r.e = "[ALCO]  +  [no]O_2  &ars  <[nc]CO_2  +  [na]H_2O>";
        no = 3 * k / 2, nc = k, na = k + 1;
        ReemplazarTodo(r.e, "[ALCO]", f->formula);
        break;
      case 25:
        k = 2 * Sorteo(1, 3);
        f = &c_.acidos[static_cast<size_t>(k)];
        r.e = "[ACID]  +  [no]O_2  &ars  <[nc]CO_2  +  [nc]H_2O>";
        no = (3 * k - 2) / 2, nc = k;
        ReemplazarTodo(r.e, "[ACID]", f->formula);
        break;
      default:
        k = 2 * Sorteo(1, 4);
        f = &c_.alquenos[static_cast<size_t>(k)];
        r.e = "[ALKE]  +  [no]O_2  &ars  <[nc]CO_2  +  [nc]H_2O>";
        no = 3 * k / 2, nc = k;
        ReemplazarTodo(r.e, "[ALKE]", f->formula);
        break;
    }
    // With these rows every coefficient is a whole number above 1.
    ReemplazarTodo(r.e, "[no]", std::to_string(no));
    ReemplazarTodo(r.e, "[nc]", std::to_string(nc));
    ReemplazarTodo(r.e, "[na]", std::to_string(na));
    r.frase = f->nombre + " + " + N("N_O") + " &ars " + c_.co2 + " + " + c_.agua;
    return r;
  }
  // Elimination by hot ethanolic KOH, the conditions over the arrow. A
  // primary haloalkane gives mostly the alcohol or the ether by
  // substitution even so, so the drawn c picks a secondary or tertiary one,
  // and its main product, the more substituted alkene (Zaitsev).
  Reaccion Eliminacion() {
    Reaccion r{"[HALC]  +  KOH  #ATX(" + N("Cond_ELI_Etanol") + "#T)(" + N("Cond_ELI_Calor") +
                   "#ATX)  <[ALKE]>  +  H_2O  +  K[X]",
               "", "Tipo_ReacOrga_ELI"};
    int c = Sorteo(2, 4);
    if (Rnd() > 0.5) c = Sorteo(2, 8);
    const FilaEliminacion& f = kEliminaciones[static_cast<size_t>(c - 2)];
    ReemplazarTodo(r.e, "[HALC]", f.haloalcano);
    ReemplazarTodo(r.e, "[ALKE]", f.alqueno);
    const Halogeno& h = X(r.e, comun::quimica::ReaccionHalogeno::EliminacionKOH);
    // 2-bromo-2-methylpropane: the substituent after the locant, then the
    // parent with its own locant.
    const std::string cadena =
        *f.alcano ? "&hy" + N(f.alcano) : c_.alcanos[static_cast<size_t>(f.carbonos)].nombre;
    const std::string potasio = N("N_K");
    r.frase = std::string(f.locante) + h.prefijo + cadena + " + " + N("N_KOH") + " &ars " +
              N(f.nombreAlqueno) + " + " + c_.agua + " + " +
              AplicarPlantillaNombre(h.anion, potasio, c_.formatoSal);
    return r;
  }
  // A primary alcohol is heated with the acid; with hydrogen chloride it
  // needs zinc chloride as well (Lucas's reagent), written over the arrow
  // with the heat under it. Heat alone goes over the arrow.
  Reaccion AlcoholHX() {
    Reaccion r{"[ALCO]  +  H[X]  [FLECHA]  <[HALC]>  +  H_2O", "", "Tipo_ReacOrga_SUS"};
    const int c = Sorteo(1, 6);
    ReemplazarTodo(r.e, "[HALC]", Haloalcano(c));
    ReemplazarTodo(r.e, "[ALCO]", c_.alcoholes[static_cast<size_t>(c)].formula);
    const Halogeno& h = X(r.e, comun::quimica::ReaccionHalogeno::AlcoholConHX);
    ReemplazarTodo(r.e, "[FLECHA]",
                   h.simbolo == "Cl" ? Flecha("ZnCl_2", c_.calor) : Flecha(c_.calor, ""));
    r.frase = c_.alcoholes[static_cast<size_t>(c)].nombre + " + " + NombreHX(h) + " &ars " +
              Locante(c) + h.prefijo + c_.alcanos[static_cast<size_t>(c)].nombre + " + " + c_.agua;
    return r;
  }
  // Heated with concentrated sulfuric acid, which catalyses it and takes
  // up the water.
  Reaccion Esterificacion() {
    const std::string flecha = "  " + Flecha(c_.concentrado + " H_2SO_4", c_.calor) + "  ";
    Reaccion r{"[ACID]  +  [ALCO]" + flecha + "<[ESTER]>  +  H_2O", "", "Tipo_ReacOrga_EST"};
    const bool alcoholPrimero = Rnd() > 0.6;
    if (alcoholPrimero) r.e = "[ALCO]  +  [ACID]" + flecha + "<[ESTER]>  +  H_2O";
    int a = Sorteo(1, 4);
    const int b = Sorteo(1, 4);
    if (a == 4 && b == 4) a = 3;
    const Fila& acido = c_.acidos[static_cast<size_t>(a)];
    const Fila& alcohol = c_.alcoholes[static_cast<size_t>(b)];
    ReemplazarTodo(r.e, "[ACID]", acido.formula);
    ReemplazarTodo(r.e, "[ALCO]", alcohol.formula);
    ReemplazarTodo(r.e, "[ESTER]",
                   acido.formula.substr(0, acido.formula.size() - 1) + "-" +
                       c_.radicales[static_cast<size_t>(b)].formula);
    // The ester named as its acid is: systematically, with the common
    // name after it where the acid has one.
    const std::string& alquilo = c_.radicales[static_cast<size_t>(b)].ester;
    std::string ester = AplicarPlantillaNombre(acido.anion, alquilo, c_.formatoSal);
    if (!acido.anionComun.empty())
      ester += " (" + AplicarPlantillaNombre(acido.anionComun, alquilo, c_.formatoSal) + ")";
    r.frase = (alcoholPrimero ? alcohol.nombre + " + " + acido.nombre
                              : acido.nombre + " + " + alcohol.nombre) +
              " &ars " + ester + " + " + c_.agua;
    return r;
  }
  // An ether from alcohol a's group and alcohol b's. Two molecules of one
  // alcohol lose water in concentrated sulfuric acid at 140 °C: a
  // condensation, not an elimination (which would give an alkene, at
  // 170 °C). Two different alcohols would give all three ethers that way,
  // so a mixed ether is made from the alkoxide of a and the haloalkane of
  // b (the Williamson synthesis): iodomethane for a methyl group, a
  // 1-bromoalkane for a longer one.
  Reaccion Eter() {
    int a = Sorteo(1, 4);
    int b = Sorteo(1, 4);
    if (a == 4 && b >= 3) b = Sorteo(1, 2);
    if (b == 4 && a >= 3) a = Sorteo(1, 2);
    const Fila& fa = c_.alcoholes[static_cast<size_t>(a)];
    const std::string formulaEter = fa.formula.substr(0, fa.formula.size() - 2) + "-O-" +
                                    c_.radicales[static_cast<size_t>(b)].formula;
    // The alkyl groups in the order of their alkanes' names; an empty name
    // (a missing text) sorts first instead of stopping the exercise.
    const std::string& na = c_.alcanos[static_cast<size_t>(a)].nombre;
    const std::string& nb = c_.alcanos[static_cast<size_t>(b)].nombre;
    const int ca = na.empty() ? -1 : static_cast<unsigned char>(na[0]);
    const int cb = nb.empty() ? -1 : static_cast<unsigned char>(nb[0]);
    const std::string& ra = c_.radicales[static_cast<size_t>(a)].radical;
    const std::string& rb = c_.radicales[static_cast<size_t>(b)].radical;
    std::string eter;
    if (ca < cb)
      eter = ra + c_.espacioEter + rb + c_.espacioEter;
    else if (ca > cb)
      eter = rb + c_.espacioEter + ra + c_.espacioEter;
    else
      eter = "di" + ra + c_.espacioEter;
    eter += N("FunOrga_ETER");
    Reaccion r;
    if (a == b) {
      r.e = "2" + fa.formula + "  " + Flecha(c_.concentrado + " H_2SO_4", c_.temperaturaEter) +
            "  <" + formulaEter + ">  +  H_2O";
      r.frase = fa.nombre + " &ars " + eter + " + " + c_.agua;
      r.tipo = "Tipo_ReacOrga_CON";
      return r;
    }
    const Halogeno& h = c_.halogenos[b == 1 ? 4u : 3u];
    const std::string alcoxido = fa.formula.substr(0, fa.formula.size() - 1) + "Na";
    std::string haloalcano = Haloalcano(b);
    ReemplazarTodo(haloalcano, "[X]", h.simbolo);
    r.e = alcoxido + "  +  " + haloalcano + "  &ars  <" + formulaEter + ">  +  Na" + h.simbolo;
    r.frase = AplicarPlantillaNombre(c_.alcoxidos[static_cast<size_t>(a)], c_.sodio, c_.formatoSal) +
              " + " + Locante(b) + h.prefijo + Minusculas(c_.alcanos[static_cast<size_t>(b)].nombre) +
              " &ars " + eter + " + " + AplicarPlantillaNombre(h.anion, c_.sodio, c_.formatoSal);
    r.tipo = "Tipo_ReacOrga_WIL";
    return r;
  }
  // With the aluminium halide of the haloalkane's halogen as catalyst.
  Reaccion Alquilacion() {
    Reaccion r{"#BCH(XSXXXX#R2(H#R2)#BCH)  +  [HALC]  " + Flecha("Al[X]_3", "") +
                   "  <#BCH(XSXXXX#R2([RAD]#R2)#BCH)>  +  H[X]",
               "", "Tipo_ReacOrga_SFC"};
    // A longer straight chain would rearrange: methyl and ethyl only.
    const int c = SorteoValido(1, 6, comun::quimica::AlquilacionDaCadenaRecta, 2);
    ReemplazarTodo(r.e, "[HALC]", Haloalcano(c));
    ReemplazarTodo(r.e, "[RAD]", c_.radicales[static_cast<size_t>(c)].formula);
    const Halogeno& h = X(r.e, comun::quimica::ReaccionHalogeno::AlquilacionBenceno);
    const std::string benceno = N("N_C6H6");
    r.frase = benceno + " + " + Locante(c) + h.prefijo +
              Minusculas(c_.alcanos[static_cast<size_t>(c)].nombre) + " &ars " +
              c_.radicales[static_cast<size_t>(c)].radical + benceno + " + " + NombreHX(h);
    return r;
  }

  const CompuestosReaccion& c_;
};

}  // namespace

namespace {

// The inorganic reagents and products a names sentence may name (water,
// carbon dioxide, oxygen, hydrogen, the halogens, their hydrogen,
// potassium and sodium halides, potassium hydroxide): looked up by their
// first wording, no random draw, once a thread and again in another
// language.
const std::vector<std::string>& Inorganicos() {
  thread_local std::vector<std::string> nombres;
  thread_local std::string idioma;
  const std::string agua = GetL_QUI("N_H2O_l", 0);
  if (!nombres.empty() && idioma == agua) return nombres;
  idioma = agua;
  nombres = {agua, GetL_QUI("N_CO2", 0), GetL_QUI("N_H", 0), GetL_QUI("N_O", 0), GetL_QUI("N_KOH", 0)};
  const std::string formato = GetL_QUI("Formato_SAL_SIS_STOCK", 0);
  const std::string cationes[] = {GetL_QUI("N_H", 0), GetL_QUI("N_K", 0), GetL_QUI("N_Na", 0)};
  for (const char* x : {"F", "Cl", "Br", "I"}) {
    const std::string s = x;
    nombres.push_back(GetL_QUI("N_" + s, 0));
    const std::string anion = GetL_QUI("N_" + s + "-", 0);
    for (const std::string& cation : cationes) nombres.push_back(AplicarPlantillaNombre(anion, cation, formato));
  }
  return nombres;
}

// The organic compounds of an item's names sentence, for the problem's
// subjects: each name but those of the inorganic reagents and products.
// The statement draws the reactants; the products are asked, drawn and
// named.
void DeclararFrase(std::string_view frase, const std::vector<std::string>& inorganicos,
                   AsuntosProblema& asuntos) {
  const size_t flecha = frase.find(" &ars ");
  for (size_t desde = 0; desde < frase.size();) {
    const bool producto = flecha != std::string_view::npos && desde > flecha;
    size_t hasta = std::min(frase.find(" + ", desde), frase.size());
    if (!producto && flecha != std::string_view::npos && hasta > flecha) hasta = flecha;
    const std::string_view nombre = frase.substr(desde, hasta - desde);
    if (!nombre.empty() && std::find(inorganicos.begin(), inorganicos.end(), nombre) == inorganicos.end()) {
      const ClaveEntidad compuesto = CompuestoOrganico(nombre);
      if (producto) {
        asuntos.Pedir(Asunto(kNombre, compuesto));
        asuntos.Pedir(Asunto(kEstructura, compuesto));
      } else {
        asuntos.Dar(Asunto(kEstructura, compuesto));
      }
    }
    desde = hasta + (hasta == flecha ? 6 : 3);
  }
}

// The subjects of an item, read off its answer: the equation on its first
// line, then its names sentence ("&SP=10:ethene + bromine &ars
// 1,2-dibromoethane.") and the reaction type. A list read from a file is
// read so, item by item, whatever reactions a scratch list of its code
// draws.
void LeerRespuesta(std::string_view respuesta, AsuntosProblema& asuntos) {
  const std::vector<std::string>& inorganicos = Inorganicos();
  for (size_t desde = std::min(respuesta.find("&LF"), respuesta.size()); desde < respuesta.size();) {
    desde += 3;
    const size_t fin = std::min(respuesta.find("&LF", desde), respuesta.size());
    std::string_view linea = respuesta.substr(desde, fin - desde);
    desde = fin;
    if (linea.find(" &ars ") == std::string_view::npos) continue;
    if (linea.compare(0, 4, "&SP=") == 0) linea.remove_prefix(std::min(linea.find(':') + 1, linea.size()));
    while (!linea.empty() && (linea.back() == '.' || linea.back() == ' ')) linea.remove_suffix(1);
    DeclararFrase(linea, inorganicos, asuntos);
  }
}

// The name of a reaction type ("Esterification (condensation) reaction"):
// drawn with the reaction, no part of the exercise's wording, by which a
// list read from a file is matched with a scratch list of its code. Looked
// up in a recipe book of its own, so that a scratch list that drew other
// types still reads as worded like the stored one.
std::string TipoDeReaccion(const std::string& clave) {
  const Recetario aparte;
  return N(clave.c_str());
}

}  // namespace

void ReaccionesOrganicas() {
  ParametrosGenerador& g = Generador();
  const int n = std::min(std::clamp(static_cast<int>(g.NumApartados), 2, 26), 8);
  const CompuestosReaccion compuestos;
  Plantillas plantillas(compuestos);
  const std::vector<std::string>& inorganicos = Inorganicos();
  g.Enunciado = N("Complet_ReacOrga_tipo_nombrar") + "&LF";
  // On a sheet, an item another item of the sheet holds is drawn again
  // from the next template, until the tries run out and the one that
  // repeats least stands.
  constexpr int kTriesPorPlantilla = 1;
  ItemsSinRepetir lista;
  // The templates give 138 items. Where the lists of the type on the sheet
  // (as many as the sheet was asked for, or still to come) ask no more
  // than that, an earlier list that had to share a substance leaves
  // enough free for this one to draw each item as long as the first did:
  // drawing three would bring back a whole item of another list.
  constexpr int kItemsDeLaTabla = 138;
  const int listas = std::max(static_cast<int>(g.OpcionA), lista.Pendientes() + 1);
  if (lista.HayHoja() && listas * n <= kItemsDeLaTabla) lista.ConTablaSobrada();
  AsuntosProblema asuntos;
  for (int i = 1; i <= n; ++i) {
    int t = (((g.NumVariante + i) % 39) + 39) % 39 + 1;
    Reaccion r, guardada;
    std::string enunciado, completa;
    // The item with its product blanked, and whole.
    const auto escribir = [&] {
      const size_t abre = r.e.find('<'), cierra = r.e.find('>');
      enunciado = r.e.substr(0, abre) + "............" + r.e.substr(cierra + 1);
      completa = r.e;
      completa.erase(std::remove(completa.begin(), completa.end(), '<'), completa.end());
      completa.erase(std::remove(completa.begin(), completa.end(), '>'), completa.end());
    };
    for (int intento = 1;; ++intento) {
      r = plantillas.Ejecutar(t);
      escribir();
      if (!lista.HayHoja()) break;
      asuntos.Vaciar();
      DeclararFrase(r.frase, inorganicos, asuntos);
      const ItemsSinRepetir::Peso peso = lista.Pesar(enunciado, completa, asuntos);
      if (peso == ItemsSinRepetir::Peso::Libre) break;
      if (peso == ItemsSinRepetir::Peso::Mejor) guardada = r;
      if (lista.Agotado()) {
        r = guardada;
        escribir();
        break;
      }
      if (intento % kTriesPorPlantilla == 0) t = t % 39 + 1;
    }
    lista.Anotar();
    const char letra = "abcdefghijklmnopqrstuvwxyz"[i - 1];
    g.Enunciado += std::string("&SP=5:&+B") + letra + ")&-B  " + enunciado + "&LF";
    const std::string respuesta = completa + "&LF&SP=10:" + r.frase + ".&LF&SP=10:" + TipoDeReaccion(r.tipo) + ".";
    g.Solucion += std::string("&SP=10:&+B") + letra + ")&-B " + respuesta + "&LF";
    // Each item draws its organic reactants and asks its products: read
    // off its answer, as a list read from a file has only that.
    DeclararLeyendo(&LeerRespuesta, respuesta, g.Asuntos);
  }
}

}  // namespace organica
