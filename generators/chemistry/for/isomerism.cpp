// The organic isomerism exercise (type 11 of ANEU_QUIM_FOR): seventeen
// variants chosen by the variant number, fourteen fixed questions answered
// with every isomer drawn and named, and three quizzes built at random.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "core/generator_params.h"
#include "core/problem_subjects.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "generators/chemistry/for/for_module.h"

namespace organica {
namespace {

std::string T(const char* clave) {
  return GetL_QUI(clave, -1);
}

int Sorteo(int hasta) {
  return SorteoEntero(1, hasta);
}

const char kLetras[] = "abcd";

// The fourteen swaps of a quiz's distractors, then its four items with the
// one that has the property at a random place. Returns that place.
template <size_t N>
int Cuestionario(std::array<std::string, N>& otros, const std::string& elegido) {
  for (int i = 0; i < 14; ++i) {
    const int p = Sorteo(static_cast<int>(N));
    const int q = Sorteo(static_cast<int>(N));
    std::swap(otros[static_cast<size_t>(p - 1)], otros[static_cast<size_t>(q - 1)]);
  }
  const int pos = Sorteo(4);
  otros[static_cast<size_t>(pos - 1)] = elegido;
  ParametrosGenerador& g = Generador();
  for (int i = 1; i <= 4; ++i) {
    g.Enunciado += std::string(i % 2 ? "&SP=5:" : "&SP=50:") + "&+B" + kLetras[i - 1] + ")&-B  " +
                   otros[static_cast<size_t>(i - 1)];
    if (i % 2 == 0) g.Enunciado += "&LF";
  }
  return pos;
}

const char* const kButeno2 =
    "#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(H#R2)#UDB)&=#UDB(CSS#R1(CH_3#R1)#R2(H#R2)#UDB)";
const char* const kButeno2Trans =
    "#UDB(CSS#R1(#LP(H_3#LP)C#R1)#R2(H#R2)#UDB)&=#UDB(CSS#R1(H#R1)#R2(CH_3#R2)#UDB)";

void Quiral(int variante) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("Iso_C_quiral") + ".&LF";
  // Each a substance that keeps: no alpha-haloamine, which loses its
  // halide at once, and no OH and NH_2 on one carbon (a hemiaminal, which
  // loses ammonia).
  static const char* const formulas[] = {
      "CH_3-CHOH-COOH", "CH_3-CHOH-CH_2-CH_3", "CH_3-CHBr-COOH",       "CH_3-CHBr-CH_2-CH_3",
      "CH_3-CHCl-CHO",  "CH_3-CH(NH_2)-COOH", "CH_3-CH_2-CH(NO_2)-CHO"};
  static const std::pair<const char*, const char*> estructuras[] = {
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(OH#R2)#UDB)*-#UDB(CDX#R1(O#R1)#UDB)-OH     ",
       "N_2hidroxipropanoico"},
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(OH#R2)#UDB)*-CH_2-CH_3     ", "N_2butanol"},
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(Br#R2)#UDB)*-#UDB(CDX#R1(O#R1)#UDB)-OH     ",
       "N_2bromopropanoico"},
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(Br#R2)#UDB)*-CH_2-CH_3     ", "N_2bromobutano"},
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(Cl#R2)#UDB)*-#UDB(CDX#R1(O#R1)#UDB)-H     ", "N_2cloropropanal"},
      {"CH_3-#UDB(CSS#R1(H#R1)#R2(NH_2#R2)#UDB)*-#UDB(CDX#R1(O#R1)#UDB)-OH     ",
       "N_2aminopropanoico"},
      {"CH_3-CH_2-#UDB(CSS#R1(H#R1)#R2(NO_2#R2)#UDB)*-#UDB(CDX#R1(O#R1)#UDB)-H     ",
       "N_2nitrobutanal"},
  };
  std::array<std::string, 7> otros = {
      "CH_3-CCl(CF_3)-CF_3",  "HCCl_3", "CH_3-CH&=CH-CH_3", "CH_3-CH(CH_3)-CH_2-CH_3",
      "CH_3-CBr_2-CH_2-CH_3", "HCOOH",  "H_2CCl_2"};
  const int k = variante % 7;
  const int pos = Cuestionario(otros, formulas[k]);
  const std::string encabezado = T("En_el_compuesto");
  const std::string nombre = T(estructuras[k].second);
  g.Solucion = "&SP=10:" + encabezado + " &+B" + kLetras[pos - 1] + ")&-B:   " + estructuras[k].first +
               nombre + "&LF";
  // The quiz asks for the compound it draws, drawn and named: the one of
  // the name it prints, whichever wording of it.
  const ClaveEntidad quiral = Derivada(
      [](std::string_view impreso) {
        // Looked up by its first wording: no random draw.
        constexpr int kRedacciones = 4;
        for (const auto& [estructura, clave] : estructuras)
          for (int v = 0; v < kRedacciones; ++v)
            if (GetL_QUI(clave, v) == impreso) return CompuestoOrganico(GetL_QUI(clave, 0));
        return CompuestoOrganico(impreso);
      },
      nombre);
  g.Asuntos.Pedir(Asunto(kNombre, quiral));
  g.Asuntos.Pedir(Asunto(kEstructura, quiral));
}

void CisTrans(int variante) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("Iso_cis_trans") + ".&LF";
  // No NH_2 on a carbon of the double bond: a primary enamine turns into
  // its imine at once.
  static const char* const con[] = {"CHBr&=CH-CH_3",   "CHF&=CH-COOH", "CHCl&=CHCl",
                                    "CHI&=CH-CH_3",    "CHI&=CH-CN",   "CH_3-CH&=CH-CH_3",
                                    "HOOC-CH&=CH-COOH"};
  std::array<std::string, 8> otros = {"CH_2&=CH-CH_2-CH_3", "CH_2&=CH-COOH",  "CCl_2&=CH-C&#N",
                                      "CBr_2&=CH-COOH",     "CH_2&=CBr-CH_3", "CHCl&=C(CH_3)-CH_3",
                                      "CH_2&=CH_2",         "CHF&=CF_2"};
  const int k = variante % 7;
  const int pos = Cuestionario(otros, con[k]);
  g.Solucion = "&SP=10:" + T("En_el_compuesto") + " &+B" + kLetras[pos - 1] + ")&-B: " + con[k] +
               "&LF&SP=10:" + T("Iso_cis_trans_motivo") + ".&LF";
}

// The three disubstituted isomers are named with locants, as every list of
// the module names them: the key of a name holds "%L%" for the locant of
// the second group (2, 3 and 4). The trisubstituted row prints its three
// locant sets before the name.
void Posicion(int variante) {
  struct Fila {
    const char* clave;
    const char* estructuras;
    const char* etiquetas[3];
    const char* nombres;  // key of the name with "%L%"; null: label + name
  };
  static const char* const col[] = {"&SP=10:", "&SP=40:", "&SP=70:"};
  static const char* const col2[] = {"&SP=14:", "&SP=44:", "&SP=73:"};
  static const Fila filas[] = {
      {"N_dimetilbenceno",
       "&SP=15:#BCV(SSXXXX#R1(CH_3#R1)#R2(CH_3#R2)#BCV) "
       "&SP=45:#BCV(SXSXXX#R1(CH_3#R1)#R3(CH_3#R3)#BCV) "
       "&SP=75:#BCV(SXXSXX#R1(CH_3#R1)#R4(CH_3#R4)#BCV)&LF",
       {col[0], col[1], col[2]},
       "N_Iso_dimetilbenceno"},
      {"N_etilmetilbenceno",
       "&SP=15:#BCV(SSXXXX#R1(CH_2-CH_3#R1)#R2(CH_3#R2)#BCV) "
       "&SP=45:#BCV(SXSXXX#R1(CH_2-CH_3#R1)#R3(CH_3#R3)#BCV) "
       "&SP=75:#BCV(SXXSXX#R1(CH_2-CH_3#R1)#R4(CH_3#R4)#BCV)&LF",
       {col[0], col[1], col[2]},
       "N_Iso_etilmetilbenceno"},
      {"N_metilfenol",
       "&SP=15:#BCV(SSXXXX#R1(OH#R1)#R2(CH_3#R2)#BCV) "
       "&SP=45:#BCV(SXSXXX#R1(OH#R1)#R3(CH_3#R3)#BCV) "
       "&SP=75:#BCV(SXXSXX#R1(OH#R1)#R4(CH_3#R4)#BCV)&LF",
       {col2[0], col2[1], col2[2]},
       "N_Iso_metilfenol"},
      {"N_cloronitrobenceno",
       "&SP=15:#BCV(SSXXXX#R1(NO_2#R1)#R2(Cl#R2)#BCV) "
       "&SP=45:#BCV(SXSXXX#R1(NO_2#R1)#R3(Cl#R3)#BCV) "
       "&SP=75:#BCV(SXXSXX#R1(NO_2#R1)#R4(Cl#R4)#BCV)&LF",
       {col[0], col[1], col[2]},
       "N_Iso_cloronitrobenceno"},
      {"N_triclorobenceno",
       "&SP=15:#BCV(SSSXXX#R1(Cl#R1)#R2(Cl#R2)#R3(Cl#R3)#BCV) "
       "&SP=45:#BCV(SSXSXX#R1(Cl#R1)#R2(Cl#R2)#R4(Cl#R4)#BCV) "
       "&SP=75:#BCV(SXSXSX#R1(Cl#R1)#R3(Cl#R3)#R5(Cl#R5)#BCV)&LF",
       {"&SP=10:1,2,3&hy", "&SP=40:1,2,4&hy", "&SP=70:1,3,5&hy"},
       nullptr},
      {"N_bromofenol",
       "&SP=15:#BCV(SSXXXX#R1(OH#R1)#R2(Br#R2)#BCV) &SP=45:#BCV(SXSXXX#R1(OH#R1)#R3(Br#R3)#BCV) "
       "&SP=75:#BCV(SXXSXX#R1(OH#R1)#R4(Br#R4)#BCV)&LF",
       {col2[0], col2[1], col2[2]},
       "N_Iso_bromofenol"},
      {"N_metilyodobenceno",
       "&SP=17:#BCV(SSXXXX#R1(CH_3#R1)#R2(I#R2)#BCV) &SP=47:#BCV(SXSXXX#R1(CH_3#R1)#R3(I#R3)#BCV) "
       "&SP=77:#BCV(SXXSXX#R1(CH_3#R1)#R4( I#R4)#BCV)&LF",
       {col[0], col[1], col[2]},
       "N_Iso_metilyodobenceno"},
  };
  // Only the row the variant chooses is looked up and written.
  const Fila& f = filas[variante % 7];
  const std::string compuesto = T(f.clave);
  std::string b = f.estructuras;
  for (int i = 0; i < 3; ++i) {
    std::string nombre = compuesto;
    if (f.nombres) {
      nombre = T(f.nombres);
      ReemplazarTodo(nombre, "%L%", std::to_string(i + 2));
    }
    b += f.etiquetas[i] + nombre;
  }
  b += "&LF";
  ParametrosGenerador& g = Generador();
  g.Enunciado = T("Iso_Comp_tipo_ISO") + ".&LF";
  ReemplazarTodo(g.Enunciado, "%F%", compuesto);
  g.Solucion = b + "&SP=10:" + T("Iso_SON_3_isom_posici") + ".&LF";
}

// Whether a piece of an answer between its tabs is the name of one of the
// isomers it draws: no drawing, formula, item or sentence.
bool EsNombre(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  for (std::string_view no : {"#", "_", "&+B", ":", "isomer"})
    if (t.find(no) != std::string_view::npos) return false;
  constexpr long kPalabrasDeUnNombre = 4;
  return !t.empty() && std::count(t.begin(), t.end(), ' ') <= kPalabrasDeUnNombre &&
         std::any_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// A reader for DeclararLeyendo: the isomers an answer draws and names are
// what the problem asks, the name and the structure of each, by its name
// and by the other name it prints in brackets ("methoxymethane (dimethyl
// ether)"), so that no list of the sheet prints one of them.
void PedirIsomeros(std::string_view solucion, AsuntosProblema& asuntos) {
  const auto pedir = [&asuntos](std::string_view nombre) {
    const ClaveEntidad compuesto = CompuestoOrganico(nombre);
    asuntos.Pedir(Asunto(kNombre, compuesto));
    asuntos.Pedir(Asunto(kEstructura, compuesto));
  };
  for (size_t desde = 0; desde < solucion.size();) {
    size_t fin = std::min(solucion.find("&SP=", desde), solucion.find("&LF", desde));
    fin = std::min(fin, solucion.size());
    const std::string_view pieza = solucion.substr(desde, fin - desde);
    desde = fin + 3;
    if (solucion.compare(fin, 4, "&SP=") == 0) {
      const size_t dos = solucion.find(':', fin);
      desde = dos == std::string_view::npos ? solucion.size() : dos + 1;
    }
    if (!EsNombre(pieza)) continue;
    pedir(pieza);
    const size_t abre = pieza.find(" ("), cierra = pieza.rfind(')');
    if (abre != std::string_view::npos && cierra != std::string_view::npos && cierra > abre)
      pedir(pieza.substr(abre + 2, cierra - abre - 2));
  }
}

void Formula(const char* clave, const char* formula) {
  ParametrosGenerador& g = Generador();
  g.Enunciado = T(clave) + ".&LF";
  if (formula) ReemplazarTodo(g.Enunciado, "%F%", formula);
}

}  // namespace

void IsomeriaOrganica() {
  ParametrosGenerador& g = Generador();
  const int variante = g.NumVariante;
  const int v = ((variante % 17) + 17) % 17 + 1;
  std::string& s = g.Solucion;
  switch (v) {
    case 1:  // every open-chain aldehyde and ketone of C4H8O
      Formula("Iso_lin_C4H8O", nullptr);
      s = "&SP=10:CH_3-CH_2-CO-CH_3 &SP=40:CH_3-CH_2-CH_2-CHO "
          "&SP=70:CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CHO&LF";
      s += "&SP=10:" + T("N_Butanona") + "&SP=40:" + T("N_Butanal") +
           "&SP=70:" + T("N_metilpropanal") + "&LF";
      break;
    case 2:  // every amine of C3H9N
      Formula("Iso_lin_C3H9N", nullptr);
      s = "&SP=10:CH_3-CH_2-CH_2-NH_2 &SP=55:CH_3-#UDB(CSX#R1(NH_2#R1)#UDB)H-CH_3&LF";
      s += "&SP=10:" + T("N_propilamina") + " &SP=55:" + T("N_isopropilamina") + "&LF";
      s += "&SP=10:CH_3-CH_2-NH-CH_3 &SP=55:CH_3-#UDB(NSX#R1(CH_3#R1)#UDB)-CH_3&LF";
      s += "&SP=10:" + T("N_etilmetilamina") + " &SP=55:" + T("N_trimetilamina") + "&LF";
      break;
    case 3:
    case 8:
      Quiral(variante);
      break;
    case 4:
      Formula("Iso_abierta_C5H10", nullptr);
      s = "&SP=10:CH_2&=CH-(CH_2)_2-CH_3 &SP=40:CH_3-CH&=CH-CH_2-CH_3&LF";
      s += "&SP=10:" + T("N_1penteno") + " &SP=40:" + T("N_2penteno") + "&LF";
      s += "&SP=10:CH_2&=#UDB(CSX#R1(CH_3#R1)#UDB)-CH_2-CH_3 "
           "&SP=40:CH_2&=CH-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3 "
           "&SP=70:CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)&=CH-CH_3&LF";
      s += "&SP=10:" + T("N_2metil1buteno") + " &SP=40:" + T("N_3metil1buteno") +
           " &SP=70:" + T("N_2metil2buteno") + "&LF";
      break;
    case 5:
      Formula("Iso_FORMULA_tipo_ISO", "C_2H_6O");
      // Columns that leave the longer name room on its line.
      s = "&SP=10:" + T("Iso_SON_2_isom_funcio") + "&SP=35:CH_3-CH_2OH &SP=62:CH_3-O-CH_3&LF";
      s += "&SP=35:" + T("N_CH3CH2OH") + "&SP=62:" + T("N_CH3OCH3") + "&LF";
      break;
    case 6:
    case 11:
      CisTrans(variante);
      break;
    case 7:
      Formula("Iso_FORMULA_tipo_ISO", "C_5H_1_2");
      s = "&SP=10:" + T("Iso_SON_3_isom_cadena") + "&LF";
      // Two isomers a line, as the names lists stand: three names with
      // their common names do not fit on one.
      s += "&SP=10:CH_3-CH_2-CH_2-CH_2-CH_3 &SP=50:CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_2-CH_3&LF";
      s += "&SP=10:" + T("N_nC5H12") + " &SP=50:" + T("N_metilbutano") + "&LF";
      s += "&SP=10:CH_3-#UDB(CSS#R1(CH_3#R1)#R2(CH_3#R2)#UDB)-CH_3&LF";
      s += "&SP=10:" + T("N_dimetilpropano") + "&LF";
      break;
    case 9:
    case 14:
      Posicion(variante);
      break;
    case 10:
      Formula("Iso_FORMULA_tipo_ISO", "C_3H_8O");
      s = "&SP=10:(1)  CH_3-CHOH-CH_3  &SP=40:(2)  CH_3-CH_2-CH_2OH &SP=70:(3)  "
          "CH_3-CH_2-O-CH_3&LF";
      s += "&SP=14:" + T("N_2propanol") + " &SP=44:" + T("N_1propanol") +
           " &SP=74:" + T("N_etilmetiléter") + "&LF";
      s += "&SP=10:" + T("Iso_12_posi_3_func12") + ".&LF";
      break;
    case 12:
      Formula("Iso_FORMULA", "C_4H_8");
      s = std::string("&SP=15:") + kButeno2 + " &SP=40:" + kButeno2Trans +
          " &SP=65:CH_3-#UDB(CXS#R2(CH_3#R2)#UDB)&=CH_2&LF";
      s += "&SP=10:&+Icis&-I&hy" + T("N_2buteno") + " &SP=35:&+Itrans&-I&hy" + T("N_2buteno") +
           " &SP=65:" + T("N_metilpropeno") + "&LF";
      s += "&SP=10:  #A4V(#A4V) &SP=40:#A3V(XSX#R2(CH_3#R2)#A3V) &SP=65:H_2C&=CH-CH_2-CH_3&LF";
      s += "&SP=10:" + T("N_ciclobutano") + " &SP=35:" + T("N_metilciclopropano") +
           " &SP=65:" + T("N_1buteno") + "&LF";
      break;
    case 13:
      Formula("Iso_FORMULA_tipo_ISO", "C_4H_1_0");
      s = "&SP=10:" + T("Iso_SON_2_isom_cadena") +
          "&SP=40:CH_3-CH_2-CH_2-CH_3&SP=70:CH_3-#UDB(CSX#R1(CH_3#R1)#UDB)H-CH_3&LF";
      s += "&SP=40:" + T("N_C4H10") + "&SP=70:" + T("N_metilpropano") + "&LF";
      break;
    case 15:
      Formula("Iso_2Br3Clbutano", nullptr);
      // The verdict on a line of its own: beside the structure and its
      // name it would run past the line's end.
      s = "&SP=10:CH_3-#UDB(CSS#R1(Br#R1)#R2(H#R2)#UDB)*-#UDB(CSS#R1(Cl#R1)#R2(H#R2)#UDB)*-CH_3   "
          " " +
          T("N_2bromo3clorobutano") + "&LF&SP=10:" + T("Iso_optica") + ".&LF";
      break;
    case 16:
      Formula("Iso_triBrClbutano", nullptr);
      // The structure on the line after the verdict, which is longer
      // than any column would leave it.
      s = "&SP=10:" + T("Iso_optica") +
          ".&LF&SP=10:CH_3-#UDB(CSS#R1(Br#R1)#R2(Br#R2)#UDB)-#UDB(CSS#R1(Cl#R1)#R2(Br#R2)#UDB)*-CH_"
          "3&"
          "LF";
      break;
    default:  // 17
      Formula("Iso_cis_trans_C4H8", nullptr);
      s = std::string("&SP=15:") + kButeno2 + " &SP=55:" + kButeno2Trans + "&LF";
      s += "&SP=10:&+Icis&-I&hy" + T("N_2buteno") + " &SP=50:&+Itrans&-I&hy" + T("N_2buteno") +
           "&LF";
      break;
  }
  // The answers of the fixed questions come back whole: each is read once.
  DeclararLeyendoGuardado(&PedirIsomeros, g.Solucion, g.Asuntos);
}

}  // namespace organica
