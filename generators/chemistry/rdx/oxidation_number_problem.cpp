// Type 1 of ANEU_QUIM_RDX: oxidation numbers and redox pairs. Five forms:
// the oxidation numbers of fifteen formulas; oxidant, reductant and pairs
// of an unbalanced equation; preparing an oxidant solution of a given
// normality, or finding its molarity and normality from its mass; and the
// half-reaction of a redox pair.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/modules/significant_figures.h"
#include "generators/chemistry/rdx/oxidation_numbers.h"
#include "generators/chemistry/rdx/rdx_module.h"
#include "generators/chemistry/rdx/rdx_text.h"
#include "generators/chemistry/rdx/redox_equations.h"
#include "generators/common/atomic_masses.h"
#include "generators/common/common_helpers.h"
#include "platform/runtime.h"

namespace rdx {

const std::vector<std::string>& TablaNumerosOxidacion() {
  // Formula, "/" and the oxidation numbers; an element shows 0, which
  // takes no sign ("+0" stood here).
  static const std::vector<std::string> tabla = {
      "H_2O/H +1,  O -2",                // 1
      "Li_2O/Li +1,  O -2",              // 2
      "Na_2O/Na +1,  O -2",              // 3
      "K_2O/K +1,  O -2",                // 4
      "Cu_2O/Cu +1,  O -2",              // 5
      "Cs_2O/Cs +1,  O -2",              // 6: no gold(I) oxide is known
      "Ag_2O/Ag +1,  O -2",              // 7
      "Cl_2O/Cl +1,  O -2",              // 8
      "Rb_2O/Rb +1,  O -2",              // 9: Br2O decomposes above -40 C
      "Tl_2O/Tl +1,  O -2",              // 10: no I2O is known
      "N_2O/N +1,  O -2",                // 11
      "BeO/Be +2,  O -2",                // 12
      "MgO/Mg +2,  O -2",                // 13
      "CaO/Ca +2,  O -2",                // 14
      "CdO/Cd +2,  O -2",                // 15
      "FeO/Fe +2,  O -2",                // 16
      "CoO/Co +2,  O -2",                // 17
      "NiO/Ni +2,  O -2",                // 18
      "NO/N +2,  O -2",                  // 19
      "ZnO/Zn +2,  O -2",                // 20
      "HgO/Hg +2,  O -2",                // 21
      "SnO/Sn +2,  O -2",                // 22
      "PbO/Pb +2,  O -2",                // 23
      "BaO/Ba +2,  O -2",                // 24
      "Ti_2O_3/Ti +3,  O -2",            // 25
      "V_2O_3/V +3,  O -2",              // 26
      "Al_2O_3/Al +3,  O -2",            // 27
      "B_2O_3/B +3,  O -2",              // 28
      "N_2O_3/N +3,  O -2",              // 29
      "P_2O_3/P +3,  O -2",              // 30
      "As_2O_3/As +3,  O -2",            // 31
      "Sb_2O_3/Sb +3,  O -2",            // 32
      "Fe_2O_3/Fe +3,  O -2",            // 33
      "Sc_2O_3/Sc +3,  O -2",            // 34: anhydrous Co2O3 is not a defined compound
      "Cr_2O_3/Cr +3,  O -2",            // 35: nickel forms no Ni2O3
      "Au_2O_3/Au +3,  O -2",            // 36
      "Mn_2O_3/Mn +3,  O -2",            // 37: Cl2O3 explodes above -45 C
      "Ga_2O_3/Ga +3,  O -2",            // 38: Br2O3 is known only below -40 C
      "Bi_2O_3/Bi +3,  O -2",            // 39
      "In_2O_3/In +3,  O -2",            // 40: no I2O3 is known
      "SnO_2/Sn +4,  O -2",              // 41
      "PtO_2/Pt +4,  O -2",              // 42
      "PbO_2/Pb +4,  O -2",              // 43
      "VO_2/V +4,  O -2",                // 44
      "WO_2/W +4,  O -2",                // 45
      "TiO_2/Ti +4,  O -2",              // 46
      "SO_2/S +4,  O -2",                // 47
      "SiO_2/Si +4,  O -2",              // 48
      "TeO_2/Te +4,  O -2",              // 49
      "SeO_2/Se +4,  O -2",              // 50
      "N_2O_5/N +5,  O -2",              // 51
      "P_2O_5/P +5,  O -2",              // 52
      "As_2O_5/As +5,  O -2",            // 53
      "Sb_2O_5/Sb +5,  O -2",            // 54
      "ClO_2/Cl +4,  O -2",              // 55: no Cl2O5 is known
      "N_2O_4/N +4,  O -2",              // 56: Br2O5 is known only below -20 C
      "I_2O_5/I +5,  O -2",              // 57
      "V_2O_5/V +5,  O -2",              // 58
      "MnO_2/Mn +4,  O -2",              // 59: Mo2O5 is no defined oxide
      "CO_2/C +4,  O -2",                // 60: no W2O5 is known
      "SrO/Sr +2,  O -2",                // 61: bismuth(V) forms no oxide
      "SO_3/S +6,  O -2",                // 62
      "SeO_3/Se +6,  O -2",              // 63
      "TeO_3/Te +6,  O -2",              // 64
      "WO_3/W +6,  O -2",                // 65
      "Mn_2O_7/Mn +7,  O -2",            // 66
      "Cl_2O_7/Cl +7,  O -2",            // 67
      "CrO_3/Cr +6,  O -2",              // 68: no Br2O7 is known
      "CuO/Cu +2,  O -2",                // 69: no I2O7 is known
      "Li_2O_2/Li +1,  O -1",            // 70
      "Na_2O_2/Na +1,  O -1",            // 71
      "K_2O_2/K +1,  O -1",              // 72
      "Rb_2O_2/Rb +1,  O -1",            // 73
      "Cs_2O_2/Cs +1,  O -1",            // 74
      "H_2O_2/H +1,  O -1",              // 75: beryllium forms no peroxide
      "MgO_2/Mg +2,  O -1",              // 76
      "CaO_2/Ca +2,  O -1",              // 77
      "SrO_2/Sr +2,  O -1",              // 78
      "BaO_2/Ba +2,  O -1",              // 79
      "ZnO_2/Zn +2,  O -1",              // 80: radium forms no peroxide that is known
      "HNO_3/H +1,  N +5,  O -2",        // 81
      "HNO_2/H +1,  N +3,  O -2",        // 82
      "HClO/H +1,  Cl +1,  O -2",        // 83
      "HClO_2/H +1,  Cl +3,  O -2",      // 84
      "HClO_3/H +1,  Cl +5,  O -2",      // 85
      "HClO_4/H +1,  Cl +7,  O -2",      // 86
      "HBrO/H +1,  Br +1,  O -2",        // 87
      "H_3BO_3/H +1,  B +3,  O -2",      // 88: bromous acid is only a fleeting intermediate
      "HBrO_3/H +1,  Br +5,  O -2",      // 89
      "HBrO_4/H +1,  Br +7,  O -2",      // 90
      "HCN/H +1,  C +2,  N -3",          // 91: hypoiodous acid disproportionates at once
      "H_5IO_6/H +1,  I +7,  O -2",      // 92: no iodous acid is known
      "HIO_3/H +1,  I +5,  O -2",        // 93
      "HIO_4/H +1,  I +7,  O -2",        // 94
      "H_2SO_3/H +1,  S +4,  O -2",      // 95
      "H_2SO_4/H +1,  S +6,  O -2",      // 96
      "H_2SeO_3/H +1,  Se +4,  O -2",    // 97
      "H_2SeO_4/H +1,  Se +6,  O -2",    // 98
      "H_2TeO_3/H +1,  Te +4,  O -2",    // 99
      "Na_2TeO_4/Na +1,  Te +6,  O -2",  // 100: tellurium(VI) acid is Te(OH)6 (row 112)
      "HPO_3/H +1,  P +5,  O -2",        // 101
      "H_3PO_2/H +1,  P +1,  O -2",      // 102: no HPO2 is known
      "H_3PO_4/H +1,  P +5,  O -2",      // 103
      "H_3PO_3/H +1,  P +3,  O -2",      // 104
      "H_4P_2O_7/H +1,  P +5,  O -2",    // 105
      "H_4P_2O_5/H +1,  P +3,  O -2",    // 106
      "H_2S_2O_7/H +1,  S +6,  O -2",    // 107: no metaarsenic acid is known
      "HMnO_4/H +1,  Mn +7,  O -2",      // 108: arsenous acid exists only as As(OH)3
      "H_3AsO_4/H +1,  As +5,  O -2",    // 109
      "H_3AsO_3/H +1,  As +3,  O -2",    // 110
      "H_2CrO_4/H +1,  Cr +6,  O -2",    // 111: pyroarsenic acid: not a substance of the tables
      "H_6TeO_6/H +1,  Te +6,  O -2",    // 112: no H4As2O5 is known
      "H_2Cr_2O_7/H +1,  Cr +6,  O -2",  // 113: no HSbO3: antimonic acid is hydrated Sb2O5
      "H_2C_2O_4/H +1,  C +3,  O -2",    // 114: no HSbO2: Sb(III) hydroxide is hydrated Sb2O3
      "HSCN/H +1,  S -2,  C +4,  N -3",  // 115: no H3SbO4: antimonic acid is hydrated Sb2O5
      "H_4SiO_4/H +1,  Si +4,  O -2",    // 116: no H3SbO3: Sb(III) hydroxide is hydrated Sb2O3
      "H_2N_2O_2/H +1,  N +1,  O -2",    // 117: no H4Sb2O7 is known
      "HCOOH/H +1,  C +2,  O -2",        // 118: no H4Sb2O5 is known
      "H_2CO_3/H +1,  C +4,  O -2",      // 119
      "LiH/Li +1,  H -1",                // 120
      "NaH/Na +1,  H -1",                // 121
      "KH/K +1,   H -1",                 // 122
      "RbH/Rb +1,  H -1",                // 123
      "CsH/Cs +1,  H -1",                // 124
      "BeH_2/Be +2,  H -1",              // 125
      "MgH_2/Mg +2,  H -1",              // 126
      "SrH_2/Sr +2,  H -1",              // 127
      "NH_3/N -3,  H +1",                // 128: no hydride of iron(II) is known
      "ZnH_2/Zn +2,  H -1",              // 129
      "AlH_3/Al +3,  H -1",              // 130
      "CaH_2/Ca +2,  H -1",              // 131: nickel forms no NiH3
      "BaH_2/Ba +2,  H -1",              // 132: gold forms no AuH3
      "HF/H +1,  F -1",                  // 133
      "HCl/H +1,  Cl -1",                // 134
      "HBr/H +1,  Br -1",                // 135
      "HI/H +1,  I -1",                  // 136
      "H_2S/H +1,  S -2",                // 137
      "H_2Se/H +1,  Se -2",              // 138
      "H_2Te/H +1,  Te -2",              // 139
      "HCO#SPB(L-#T)(3#SPB)/H +1,  C +4,  O -2",       // 140
      "HSO#SPB(L-#T)(3#SPB)/H +1,  S +4,  O -2",       // 141
      "HSO#SPB(L-#T)(4#SPB)/H +1,  S +6,  O -2",       // 142
      "HSeO#SPB(L-#T)(3#SPB)/H +1,  Se +4,  O -2",     // 143
      "HSeO#SPB(L-#T)(4#SPB)/H +1,  Se +6,  O -2",     // 144
      "HTeO#SPB(L-#T)(3#SPB)/H +1,  Te +4,  O -2",     // 145
      "HPO#SPB(L2-#T)(4#SPB)/H +1,  P +5,  O -2",      // 146: no HTeO4- is known
      "H_2PO#SPB(L-#T)(4#SPB)/H +1,  P +5,  O -2",     // 147
      "HPO#SPB(L2-#T)(3#SPB)/H +1,  P +3,  O -2",      // 148
      "H_3P_2O#SPB(L-#T)(7#SPB)/H +1,  P +5,  O -2",   // 149
      "H_2P_2O#SPB(L2-#T)(5#SPB)/H +1,  P +3,  O -2",  // 150
      "HAsO#SPB(L2-#T)(4#SPB)/H +1,  As +5,  O -2",    // 151
      "H_2PO#SPB(L-#T)(3#SPB)/H +1,  P +3,  O -2",     // 152: H2AsO3- is not an ion of the tables
      "HC_2O#SPB(L-#T)(4#SPB)/H +1,  C +3,  O -2",     // 153: no HAs2O7 3- is known
      "H_2P_2O#SPB(L2-#T)(7#SPB)/H +1,  P +5,  O -2",  // 154: no H2As2O5 2- is known
      "H_2AsO#SPB(L-#T)(4#SPB)/H +1,  As +5,  O -2",   // 155: no HSbO4 2- is known
      "HCrO#SPB(L-#T)(4#SPB)/H +1,  Cr +6,  O -2",     // 156: no H2SbO3- is known
      "HCr_2O#SPB(L-#T)(7#SPB)/H +1,  Cr +6,  O -2",   // 157: no H2Sb2O7 2- is known
      "H_2PO#SPB(L-#T)(2#SPB)/H +1,  P +1,  O -2",     // 158: no H3Sb2O5- is known
      "HS#SPB(L-#T)( #SPB)/H +1,  S -2",               // 159
      "HSe#SPB(L-#T)( #SPB)/H +1,  Se -2",             // 160
      "HTe#SPB(L-#T)( #SPB)/H +1,  Te -2",             // 161
      "CO#SPB(L2-#T)(3#SPB)/C +4,  O -2",              // 162
      "SO#SPB(L2-#T)(3#SPB)/S +4,  O -2",              // 163
      "SO#SPB(L2-#T)(4#SPB)/S +6,  O -2",              // 164
      "SeO#SPB(L2-#T)(3#SPB)/Se +4,  O -2",            // 165
      "SeO#SPB(L2-#T)(4#SPB)/Se +6,  O -2",            // 166
      "TeO#SPB(L2-#T)(3#SPB)/Te +4,  O -2",            // 167
      "TeO#SPB(L2-#T)(4#SPB)/Te +6,  O -2",            // 168
      "PO#SPB(L3-#T)(4#SPB)/P +5,  O -2",              // 169
      "NO#SPB(L-#T)(3#SPB)/N +5,  O -2",       // 170: phosphorous acid is diprotic: no PO3 3-
      "P_2O#SPB(L4-#T)(7#SPB)/P +5,  O -2",    // 171
      "NO#SPB(L-#T)(2#SPB)/N +3,  O -2",       // 172: diphosphorous acid is diprotic: no P2O5 4-
      "AsO#SPB(L3-#T)(4#SPB)/As +5,  O -2",    // 173
      "AsO#SPB(L3-#T)(3#SPB)/As +3,  O -2",    // 174
      "As_2O#SPB(L4-#T)(7#SPB)/As +5,  O -2",  // 175
      "ClO#SPB(L-#T)(3#SPB)/Cl +5,  O -2",     // 176: no As2O5 4- is known
      "SbO#SPB(L3-#T)(4#SPB)/Sb +5,  O -2",    // 177
      "SbO#SPB(L3-#T)(3#SPB)/Sb +3,  O -2",    // 178
      "MnO#SPB(L-#T)(4#SPB)/Mn +7,  O -2",     // 179: no Sb2O7 4- is known
      "Cr_2O#SPB(L2-#T)(7#SPB)/Cr +6,  O -2",  // 180: no Sb2O5 4- is known
      "Na^+/Na +1",                            // 181
      "K^+/K +1",                              // 182
      "Cu^+/Cu +1",                            // 183
      "Cu^2^+/Cu +2",                          // 184
      "Hg#SPB(L2+#T)(2#SPB)/Hg +1",            // 185
      "Fe^3^+/Fe +3",                          // 186
      "Au^3^+/Au +3",                          // 187
      "Al^3^+/Al +3",                          // 188
      "Co^3^+/Co +3",                          // 189
      "Cr^3^+/Cr +3",                          // 190: no free Ni3+ ion exists
      "Ca^2^+/Ca +2",                          // 191: Al3+ stood here as in row 188
      "Sn^2^+/Sn +2",                          // 192
      "Pb^2^+/Pb +2",                          // 193
      "Pt^2^+/Pt +2",                          // 194
      "Mn^2^+/Mn +2",                          // 195: no free Sn4+ ion exists
      "Zn^2^+/Zn +2",                          // 196: no free Pb4+ ion exists
      "Ag^+/Ag +1",                            // 197: no free Pt4+ ion exists
      "F#SPB(L-#T)( #SPB)/F -1",               // 198
      "Cl#SPB(L-#T)( #SPB)/Cl -1",             // 199
      "Br#SPB(L-#T)( #SPB)/Br -1",             // 200
      "I#SPB(L-#T)( #SPB)/I -1",               // 201
      "S#SPB(L2-#T)( #SPB)/S -2",              // 202
      "Se#SPB(L2-#T)( #SPB)/Se -2",            // 203
      "Te#SPB(L2-#T)( #SPB)/Te -2",            // 204
      "O#SPB(L2-#T)( #SPB)/O -2",              // 205
      "O#SPB(L2-#T)(2#SPB)/O -1",              // 206
      "H_2/H 0",                               // 207
      "N_2/N 0",                               // 208
      "O_2/O 0",                               // 209
      "F_2/F 0",                               // 210
      "I_2/I 0",                               // 211
      "Cl_2/Cl 0",                             // 212
      "Br_2/Br 0",                             // 213
      "O_3/O 0",                               // 214
      "S_8/S 0",                               // 215
      "Na/Na 0",                               // 216
      "Mg/Mg 0",                               // 217
      "Ca/Ca 0",                               // 218
      "Fe/Fe 0",                               // 219
      "Co/Co 0",                               // 220
      "Ni/Ni 0",                               // 221
      "Sn/Sn 0",                               // 222
      "Pb/Pb 0",                               // 223
      "Au/Au 0",                               // 224
      "Ag/Ag 0",                               // 225
  };
  return tabla;
}

const std::vector<std::string>& ParesRedox() {
  // Oxidised form " / " reduced form " : " reduction half-equation " ;"
  // and the medium, A (acid) or B (basic).
  static const std::vector<std::string> pares = {
      "SO#SPB(L2-#T)(4#SPB) / SO_2 : SO#SPB(L2-#T)(4#SPB) + 4H^+ + 2e#SPB(L-#T)( #SPB) = SO_2 + "
      "2H_2O ;A",
      "MnO#SPB(L-#T)(4#SPB) / MnO_2 : MnO#SPB(L-#T)(4#SPB) + 2H_2O + 3e#SPB(L-#T)( #SPB) = MnO_2 + "
      "4OH#SPB(L-#T)( #SPB) ;B",
      "NO#SPB(L-#T)(3#SPB) / NO : NO#SPB(L-#T)(3#SPB) + 4H^+ + 3e#SPB(L-#T)( #SPB) = NO + 2H_2O ;A",
      "IO#SPB(L-#T)(3#SPB) / I_2 : 2IO#SPB(L-#T)(3#SPB) + 12H^+ + 10e#SPB(L-#T)( #SPB) = I_2 + "
      "6H_2O ;A",
      "Cr_2O#SPB(L2-#T)(7#SPB) / Cr^3^+ : Cr_2O#SPB(L2-#T)(7#SPB) + 14H^+ + 6e#SPB(L-#T)( #SPB) = "
      "2Cr^3^+ + 7H_2O ;A",
      "PbO_2 / Pb^2^+ : PbO_2 + 4H^+ + 2e#SPB(L-#T)( #SPB) = Pb^2^+ + 2H_2O ;A",
      "MnO#SPB(L-#T)(4#SPB) / Mn^2^+ : MnO#SPB(L-#T)(4#SPB) + 8H^+ + 5e#SPB(L-#T)( #SPB) = Mn^2^+ "
      "+ "
      "4H_2O ;A",
      "H_2O_2 / H_2O : H_2O_2 + 2H^+ + 2e#SPB(L-#T)( #SPB) = 2H_2O ;A",
      "O_3 / O_2 : O_3 + 2H^+ + 2e#SPB(L-#T)( #SPB) = O_2 + H_2O ;A",
      "ClO#SPB(L-#T)(3#SPB) / Cl_2 : 2ClO#SPB(L-#T)(3#SPB) + 12H^+ + 10e#SPB(L-#T)( #SPB) = Cl_2 + "
      "6H_2O ;A",
      "ClO#SPB(L-#T)( #SPB) / Cl#SPB(L-#T)( #SPB) : ClO#SPB(L-#T)( #SPB) + H_2O + 2e#SPB(L-#T)( "
      "#SPB) = Cl#SPB(L-#T)( #SPB) + 2OH#SPB(L-#T)( #SPB) ;B",
      "SO#SPB(L2-#T)(4#SPB) / S : SO#SPB(L2-#T)(4#SPB) + 4H_2O + 6e#SPB(L-#T)( #SPB) = S + "
      "8OH#SPB(L-#T)( #SPB) ;B",
      "NO#SPB(L-#T)(2#SPB) / N_2 : 2NO#SPB(L-#T)(2#SPB) + 4H_2O + 6e#SPB(L-#T)( #SPB) = N_2 + "
      "8OH#SPB(L-#T)( #SPB) ;B",
      "As_2O_5 / As_2O_3 : As_2O_5 + 4H^+ + 4e#SPB(L-#T)( #SPB) = As_2O_3 + 2H_2O ;A",
  };
  return pares;
}

namespace {

std::string Antes(const std::string& s, char c) {
  const size_t p = s.find(c);
  return p == std::string::npos ? s : s.substr(0, p);
}

std::string Tras(const std::string& s, char c) {
  const size_t p = s.find(c);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// An item of the list: the oxidation numbers of the species it prints.
void NumerosDeLaEspecie(std::string_view formula, AsuntosProblema& asuntos) {
  asuntos.Pedir(Asunto(magnitud_rdx::kNumerosOxidacion, Sustancia(formula)));
}

void ListaNumerosOxidacion(ParametrosGenerador& g) {
  const std::vector<std::string>& tabla = TablaNumerosOxidacion();
  g.Enunciado = T("Indic_NOX") + ".&LF";
  std::vector<std::string> usadas;
  for (int i = 1; i <= 15; ++i) {
    std::string entrada;
    for (int intento = 1; intento <= kMaxSorteos; ++intento) {
      const int k = rt::CLng(Aleatorio(1, 225, 1, 1));
      entrada = tabla[static_cast<size_t>(k - 1)];
      bool repetida = false;
      for (const std::string& u : usadas) repetida = repetida || u == entrada;
      if (!repetida) break;
    }
    usadas.push_back(entrada);
    const std::string formula = rt::Trim(Antes(entrada, '/'));
    // The table parts an entry's numbers by commas; the sheet by the
    // notation's list separator, which a decimal comma leaves readable.
    const std::string numeros = rt::Replace(rt::Trim(Tras(entrada, '/')), ",", "&,");
    // Read off the species as printed, where the other items are: an
    // element's symbol stands in the answers too ("Ni 0").
    DeclararLeyendo(&NumerosDeLaEspecie, formula, g.Asuntos);
    const char letra = static_cast<char>('a' + i - 1);
    const int c = i % 5 == 0 ? 5 : i % 5;
    g.Enunciado += "&SP=" + std::to_string(15 * c - 5) + ":&+B" + letra + ")&-B " + formula;
    if (i % 5 == 0) g.Enunciado += "&LF";
    const int d = i % 3 == 0 ? 3 : i % 3;
    g.Solucion += "&SP=" + std::to_string(30 * d - 20) + ":&+B" + letra + ")&-B " + numeros;
    if (i % 3 == 0) g.Solucion += "&LF";
  }
}

void OxidanteReductor(ParametrosGenerador& g) {
  EcuacionRedox r;
  long k = 0;
  // Past the bound the nitric acid and sulfur reaction is taken.
  for (int intento = 1;; ++intento) {
    r.ox1.formula.clear();
    EcuacionRedoxAcida(intento > kMaxSorteos ? 4 : g.NumVariante + k, r);
    const bool vale = !r.ox1.formula.empty() && (!r.invertida || intento >= 2 * kMaxSorteos);
    k = rt::CLng(Aleatorio(1, 50, 1, 1));
    if (vale) break;
  }
  const std::string oxidante = Antes(r.ox1.formula, '/');
  const std::string reductor = Antes(r.rd2.formula, '/');
  std::string e = T("Dada_ReacREDOX_NoAJUS");
  e += "&LF    &+Ba)&-B ";
  e += T("Agente_Oxidante_reductor");
  e += ".&LF    &+Bb)&-B ";
  e += T("Forma_oxidada_reduc_de_OXIDANTE");
  e += ".&LF    &+Bc)&-B ";
  e += T("Forma_reducida_oxida_de_REDUCTOR");
  e += ".&LF";
  g.Enunciado = rt::Replace(e, "%REAC%", ConCondiciones(r.sinAjustar, r));
  // Both pairs oxidised form first, written with the species that change
  // (NO3- / NO, Cu2+ / Cu), as every redox pair of a sheet is.
  std::string s = "&SP=10: &+Ba)&-B " + Capitalizar(T("oxidante")) + ": " + oxidante + "&,   ";
  s += Capitalizar(T("reductor")) + ": " + reductor + ".&LF&SP=10: &+Bb)&-B " + r.ox1.par +
       " / " + r.rd1.par + ";    &+Bc)&-B " + r.ox2.par + " / " + r.rd2.par + ".&LF";
  g.Solucion = s;
  // About its ionic reaction, which a list may ask to balance as well,
  // worked out of the equation it prints (it prints none balanced).
  g.Asuntos.TratarDe(ReaccionMostrada(r.ecuacion, ConCondiciones(r.sinAjustar, r), false));
}

struct OxidanteDisolucion {
  const char *formula, *clave, *reducida, *claveReducida;
  double electrones;
  double maximo;  // hundredths of mol/L: dichromate and permanganate dissolve to about 0.4 mol/L
};
constexpr OxidanteDisolucion kOxidantes[7] = {
    {"HNO_3", "N_HNO3", "NO", "N_NO_g", 3, 150},
    {"K_2Cr_2O_7", "N_K2Cr2O7", "Cr^3^+", "N_Cr+3", 6, 40},
    {"KMnO_4", "N_KMnO4", "Mn^2^+", "N_Mn+2", 5, 40},
    {"KMnO_4", "N_KMnO4", "MnO_2", "N_MnO2", 3, 40},
    // Sulfate oxidises nothing in solution; peroxodisulfate is the
    // oxidising sulfur salt, reduced to sulfate.
    {"Na_2S_2O_8", "N_Na2S2O8", "SO#SPB(L2-#T)(4#SPB)", "N_SO4-2", 2, 150},
    {"HIO_3", "N_HIO3", "I_2", "N_I", 5, 150},
    // Solid potassium (or sodium) hypochlorite cannot be had pure, so none
    // can be weighed out: calcium hypochlorite, a real solid, takes its
    // place (two ClO- per formula unit, four electrons; it dissolves to
    // about 1.4 mol/L).
    {"Ca(ClO)_2", "N_Ca(ClO)2", "Cl#SPB(L-#T)( #SPB)", "N_Cl-", 4, 100},
};

void DisolucionOxidante(ParametrosGenerador& g, int variante) {
  std::string nombres[7][2];
  for (int i = 0; i < 7; ++i) {
    nombres[i][0] = T(kOxidantes[i].clave);
    nombres[i][1] = T(kOxidantes[i].claveReducida);
  }
  const int fila = Resto(7);
  const OxidanteDisolucion& o = kOxidantes[fila];
  const std::string formula = o.formula;
  // The molar mass from the atomic masses the statement prints.
  const double masaMolar = comun::MasaMolar(formula);
  const double molaridad = Aleatorio(5, o.maximo, 1, 1) / 100;
  const double normalidad = molaridad * o.electrones;
  // The solution is made up in a volumetric flask, whose volume is known
  // to four figures.
  constexpr double kMatraces[4] = {100, 250, 500, 1000};  // mL
  const double volumen = kMatraces[std::clamp(rt::CLng(Aleatorio(1, 4, 1, 1)), 1, 4) - 1];
  const std::string textoVolumen =
      volumen >= 1000 ? FormatoDato(volumen / 1000, 4) + "& L" : FormatoDato(volumen, 4) + "& mL";
  const double masa = molaridad * volumen / 1000 * masaMolar;
  // The normality wanted is given to three figures, the mass weighed out
  // to four; the answers carry the figures of the data they come from
  // (the molar mass, from atomic masses to the hundredths, has more).
  const std::string textoNormalidad = FormatoDato(normalidad, 3);
  const std::string textoMasa = FormatoDato(masa, 4);
  if (variante == 3) {
    g.Enunciado = T("RDX_Prepa_V_NOR") + ".&LF" + comun::LineaMasasAtomicas({formula});
    const double m = Impreso(normalidad, 3) / o.electrones;
    const int cifras = CifrasResultado({textoNormalidad, FormatoDato(volumen, 4)});
    g.Solucion = "&SP=10: " + FormatoDato(m * volumen / 1000 * masaMolar, cifras) + " g&,    " +
                 FormatoDato(m, CifrasResultado({textoNormalidad})) + " mol/L.&LF";
  } else {
    g.Enunciado = T("RDX_Prepa_V_m") + ".&LF" + comun::LineaMasasAtomicas({formula});
    // Both from the mass as the sheet prints it, each rounded once.
    const int cifras = CifrasResultado({textoMasa, FormatoDato(volumen, 4)});
    const double m = Impreso(masa) / masaMolar / volumen * 1000;
    g.Solucion = "&SP=10: " + FormatoDato(m, cifras) + " mol/L&,    " +
                 FormatoDato(m * o.electrones, cifras) + " equiv/L.&LF";
  }
  g.Enunciado = RellenarMarcadores(
      g.Enunciado, {
                       {"%V%", textoVolumen},
                       {"%NOR%", textoNormalidad + "& N& (equiv/L)"},
                       {"%NESP1%", nombres[fila][0]},
                       {"%deNESP1%", PreposicionDe(nombres[fila][0], false)},
                       {"%FOR1%", formula},
                       {"%NESP2%", nombres[fila][1]},
                       {"%deNESP2%", PreposicionDe(nombres[fila][1], false)},
                       {"%FOR2%", o.reducida},
                       {"%MS%", textoMasa + "& g"},
                   });
}

void ParRedox(ParametrosGenerador& g) {
  const std::string entrada = ParesRedox()[static_cast<size_t>(Resto(14))];
  std::string e1 = rt::Trim(Antes(entrada, '/'));
  std::string resto = Tras(entrada, '/');
  std::string e2 = rt::Trim(Antes(resto, ':'));
  resto = Tras(resto, ':');
  const std::string semi = rt::Trim(Antes(resto, ';'));
  const std::string medio = rt::Trim(Tras(resto, ';'));
  const std::string izquierda = rt::Trim(Antes(semi, '='));
  const std::string derecha = rt::Trim(Tras(semi, '='));
  std::string h = izquierda + " &ars " + derecha;
  // The pair is written oxidised form first whichever of its species the
  // questions are about.
  const std::string par = e1 + "& /& " + e2;
  g.Asuntos.Pedir(Asunto(magnitud_rdx::kSemirreaccion, ClavePar(e1, e2)));
  std::string tipo = T("Reduccion");
  std::string papel = T("oxidante");
  std::string forma1 = T("Forma_oxidada");
  std::string forma2 = T("Forma_reducida");
  // Water and dioxygen are the reducing agent of no pair: water is
  // oxidised only to dioxygen (hydrogen peroxide stands above it, and what
  // could make it would take it on to dioxygen), and no reagent in water
  // makes ozone from dioxygen. Those two pairs are about hydrogen peroxide
  // and ozone as oxidants; their draw is made all the same, so that the
  // draws after it stay in step.
  const bool soloOxidante = e2 == "H_2O" || e2 == "O_2";
  if (RndMayorQue(0.5) && !soloOxidante) {
    std::swap(e1, e2);
    tipo = T("Oxidacion");
    papel = T("reductor");
    forma1 = T("Forma_reducida");
    forma2 = T("Forma_oxidada");
    h = derecha + " &ars " + izquierda;
  }
  std::string en = T("Para_el_par_OX/RD_indicar");
  en += "&LF    &+Ba)&-B ";
  en += T(medio == "A" ? "Semireac_ajus_ACIDO" : "Semireac_ajus_BASICO");
  en += ".&LF    &+Bb)&-B ";
  en += T("Tipo_semireac_OX_RD");
  en += ".&LF    &+Bc)&-B ";
  en += T("Funcion_de_E1_OX_RD");
  en += ".&LF    &+Bd)&-B ";
  en += T("Espacie_RED_Especie_OXI");
  en += ".&LF";
  g.Solucion = "&SP=10: &+Ba)&-B " + h + ".&LF&SP=10: &+Bb)&-B " + tipo + "&,    &+Bc)&-B " + e1 +
               ": " + papel + ".&LF&SP=10: &+Bd)&-B " + forma1 + ": " + e1 + "&,      " + forma2 +
               ": " + e2 + ".&LF";
  en = rt::Replace(en, "%E1E2%", par);
  g.Enunciado = rt::Replace(en, "%E1%", e1);
}

}  // namespace

void ProblemaNumerosOxidacion() {
  if (RamaCatalogo("020")) return;
  ParametrosGenerador& g = Generador();
  const int v = Resto(5) + 1;
  switch (v) {
    case 1:
      ListaNumerosOxidacion(g);
      break;
    case 2:
      OxidanteReductor(g);
      break;
    case 3:
    case 4:
      DisolucionOxidante(g, v);
      break;
    default:
      ParRedox(g);
      break;
  }
  g.Enunciado = rt::Replace(g.Enunciado, "?.", "?");
}

}  // namespace rdx
