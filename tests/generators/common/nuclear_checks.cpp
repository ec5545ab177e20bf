/*
 * Checks nuclear reactions as the generators print them, against tables of stable nuclides,
 * radionuclides with half-lives and decay modes, atomic masses, and observed reactions of two
 * heavy nuclei. The stable and radionuclide tables are turned into lookups on first use, through
 * function-local statics. Nucleido answers for one (Z, A) pair from those lookups, and the rule
 * checks build on it. FalloReaccion splits a reaction at its arrow and parses each side into
 * terms. It then checks that A and Z balance and hands the reaction to the decay, electron-capture
 * or induced-reaction rules, returning an empty string when the reaction passes and a short reason
 * otherwise.
 */
#include "tests/generators/common/nuclear_checks.h"

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/generators/support/handbook_tables.h"

namespace comun_test {
namespace {

using generator_test::kUltimoElemento;
using generator_test::NumeroAtomicoDe;
using generator_test::SimboloDelElemento;

// Stable nuclides by element (IUPAC isotopic compositions), with those
// whose decay is slower than 1E13 years (bismuth-209, tellurium-130,
// calcium-48 ...). Elements 43 and 61 have none.
const char* const kEstables[] = {"H 1 2",
                                 "He 3 4",
                                 "Li 6 7",
                                 "Be 9",
                                 "B 10 11",
                                 "C 12 13",
                                 "N 14 15",
                                 "O 16 17 18",
                                 "F 19",
                                 "Ne 20 21 22",
                                 "Na 23",
                                 "Mg 24 25 26",
                                 "Al 27",
                                 "Si 28 29 30",
                                 "P 31",
                                 "S 32 33 34 36",
                                 "Cl 35 37",
                                 "Ar 36 38 40",
                                 "K 39 41",
                                 "Ca 40 42 43 44 46 48",
                                 "Sc 45",
                                 "Ti 46 47 48 49 50",
                                 "V 50 51",
                                 "Cr 50 52 53 54",
                                 "Mn 55",
                                 "Fe 54 56 57 58",
                                 "Co 59",
                                 "Ni 58 60 61 62 64",
                                 "Cu 63 65",
                                 "Zn 64 66 67 68 70",
                                 "Ga 69 71",
                                 "Ge 70 72 73 74 76",
                                 "As 75",
                                 "Se 74 76 77 78 80 82",
                                 "Br 79 81",
                                 "Kr 78 80 82 83 84 86",
                                 "Rb 85",
                                 "Sr 84 86 87 88",
                                 "Y 89",
                                 "Zr 90 91 92 94 96",
                                 "Nb 93",
                                 "Mo 92 94 95 96 97 98 100",
                                 "Ru 96 98 99 100 101 102 104",
                                 "Rh 103",
                                 "Pd 102 104 105 106 108 110",
                                 "Ag 107 109",
                                 "Cd 106 108 110 111 112 113 114 116",
                                 "In 113 115",
                                 "Sn 112 114 115 116 117 118 119 120 122 124",
                                 "Sb 121 123",
                                 "Te 120 122 123 124 125 126 128 130",
                                 "I 127",
                                 "Xe 124 126 128 129 130 131 132 134 136",
                                 "Cs 133",
                                 "Ba 130 132 134 135 136 137 138",
                                 "La 139",
                                 "Ce 136 138 140 142",
                                 "Pr 141",
                                 "Nd 142 143 144 145 146 148 150",
                                 "Sm 144 148 149 150 152 154",
                                 "Eu 151 153",
                                 "Gd 152 154 155 156 157 158 160",
                                 "Tb 159",
                                 "Dy 156 158 160 161 162 163 164",
                                 "Ho 165",
                                 "Er 162 164 166 167 168 170",
                                 "Tm 169",
                                 "Yb 168 170 171 172 173 174 176",
                                 "Lu 175",
                                 "Hf 174 176 177 178 179 180",
                                 "Ta 181",
                                 "W 180 182 183 184 186",
                                 "Re 185",
                                 "Os 184 186 187 188 189 190 192",
                                 "Ir 191 193",
                                 "Pt 192 194 195 196 198",
                                 "Au 197",
                                 "Hg 196 198 199 200 201 202 204",
                                 "Tl 203 205",
                                 "Pb 204 206 207 208",
                                 "Bi 209"};

// Every half-life below is stored in seconds by multiplying by one of these; kY is a year of
// 365.25 days, so C-14's 5700 * kY comes to about 1.80e11 s.
constexpr double kS = 1, kMin = 60, kH = 3600, kD = 86400, kY = 365.25 * 86400;

// One row of the radionuclide table, looked up by its nucleido string through Radios and read by
// Nucleido.
struct Radio {
  const char* nucleido;  // "C-14"
  double semivida;       // s
  // Decay-mode tokens separated by spaces, such as "B+ EC"; Tiene matches them whole, so "B-"
  // never matches "B+".
  const char* modos;
};

// Radionuclides (NUBASE2020, NNDC NuDat): half-life and the decay modes of
// at least 1 %.
const Radio kRadio[] = {
    {"H-3", 12.32 * kY, "B-"},       {"He-6", 0.807 * kS, "B-"},
    {"Be-7", 53.22 * kD, "EC"},      {"Be-10", 1.39e6 * kY, "B-"},
    {"B-8", 0.77 * kS, "B+"},        {"B-12", 0.0202 * kS, "B-"},
    {"C-10", 19.3 * kS, "B+"},       {"C-11", 20.36 * kMin, "B+"},
    {"C-14", 5700 * kY, "B-"},       {"C-15", 2.45 * kS, "B-"},
    {"N-13", 9.97 * kMin, "B+"},     {"N-16", 7.13 * kS, "B-"},
    {"O-14", 70.6 * kS, "B+"},       {"O-15", 122.2 * kS, "B+"},
    {"O-19", 26.5 * kS, "B-"},       {"F-17", 64.5 * kS, "B+"},
    {"F-18", 109.8 * kMin, "B+ EC"}, {"F-20", 11.07 * kS, "B-"},
    {"Ne-19", 17.2 * kS, "B+"},      {"Ne-23", 37.2 * kS, "B-"},
    {"Na-21", 22.4 * kS, "B+"},      {"Na-22", 2.602 * kY, "B+ EC"},
    {"Na-24", 15.0 * kH, "B-"},      {"Mg-27", 9.46 * kMin, "B-"},
    {"Mg-28", 20.9 * kH, "B-"},      {"Al-25", 7.18 * kS, "B+"},
    {"Al-26", 7.17e5 * kY, "B+ EC"}, {"Al-28", 2.245 * kMin, "B-"},
    {"Si-31", 157.4 * kMin, "B-"},   {"Si-32", 153 * kY, "B-"},
    {"P-30", 2.50 * kMin, "B+"},     {"P-32", 14.27 * kD, "B-"},
    {"P-33", 25.35 * kD, "B-"},      {"S-35", 87.4 * kD, "B-"},
    {"Cl-36", 3.01e5 * kY, "B- EC"}, {"Ar-37", 35.0 * kD, "EC"},
    {"Ar-39", 268 * kY, "B-"},       {"Ar-41", 109.6 * kMin, "B-"},
    {"K-40", 1.248e9 * kY, "B- EC"}, {"K-42", 12.36 * kH, "B-"},
    {"Ca-41", 9.94e4 * kY, "EC"},    {"Ca-45", 162.6 * kD, "B-"},
    {"Ca-47", 4.54 * kD, "B-"},      {"Sc-44", 3.97 * kH, "B+ EC"},
    {"Sc-46", 83.8 * kD, "B-"},      {"Sc-47", 3.35 * kD, "B-"},
    {"Ti-44", 59.1 * kY, "EC"},      {"V-49", 330 * kD, "EC"},
    {"Cr-51", 27.7 * kD, "EC"},      {"Mn-52", 5.59 * kD, "EC B+"},
    {"Mn-53", 3.7e6 * kY, "EC"},     {"Mn-54", 312.2 * kD, "EC"},
    {"Mn-56", 2.579 * kH, "B-"},     {"Fe-55", 2.74 * kY, "EC"},
    {"Fe-59", 44.5 * kD, "B-"},      {"Fe-60", 2.6e6 * kY, "B-"},
    {"Co-56", 77.2 * kD, "EC B+"},   {"Co-57", 271.7 * kD, "EC"},
    {"Co-58", 70.9 * kD, "EC B+"},   {"Co-60", 5.271 * kY, "B-"},
    {"Ni-56", 6.08 * kD, "EC"},      {"Ni-59", 7.6e4 * kY, "EC"},
    {"Ni-63", 101 * kY, "B-"},       {"Ni-65", 2.52 * kH, "B-"},
    {"Cu-62", 9.67 * kMin, "B+"},    {"Cu-64", 12.70 * kH, "EC B+ B-"},
    {"Cu-66", 5.12 * kMin, "B-"},    {"Cu-67", 61.8 * kH, "B-"},
    {"Zn-65", 243.9 * kD, "EC"},     {"Zn-69", 56.4 * kMin, "B-"},
    {"Ga-67", 3.26 * kD, "EC"},      {"Ga-68", 67.7 * kMin, "B+ EC"},
    {"Ge-68", 271 * kD, "EC"},       {"Ge-71", 11.4 * kD, "EC"},
    {"As-76", 26.2 * kH, "B-"},      {"Se-75", 119.8 * kD, "EC"},
    {"Se-79", 3.3e5 * kY, "B-"},     {"Br-80", 17.7 * kMin, "B- EC B+"},
    {"Br-82", 35.3 * kH, "B-"},      {"Kr-81", 2.29e5 * kY, "EC"},
    {"Kr-85", 10.74 * kY, "B-"},     {"Kr-89", 3.15 * kMin, "B-"},
    {"Kr-92", 1.84 * kS, "B-"},      {"Kr-93", 1.29 * kS, "B-"},
    {"Kr-94", 0.21 * kS, "B-"},      {"Rb-86", 18.6 * kD, "B-"},
    {"Rb-87", 4.97e10 * kY, "B-"},   {"Rb-93", 5.84 * kS, "B-"},
    {"Rb-95", 0.378 * kS, "B-"},     {"Rb-96", 0.203 * kS, "B-"},
    {"Sr-85", 64.8 * kD, "EC"},      {"Sr-89", 50.6 * kD, "B-"},
    {"Sr-90", 28.9 * kY, "B-"},      {"Sr-91", 9.65 * kH, "B-"},
    {"Sr-93", 7.4 * kMin, "B-"},     {"Sr-94", 75.3 * kS, "B-"},
    {"Sr-95", 23.9 * kS, "B-"},      {"Y-90", 64.0 * kH, "B-"},
    {"Y-91", 58.5 * kD, "B-"},       {"Y-95", 10.3 * kMin, "B-"},
    {"Y-97", 3.75 * kS, "B-"},       {"Zr-93", 1.61e6 * kY, "B-"},
    {"Zr-95", 64.0 * kD, "B-"},      {"Zr-97", 16.7 * kH, "B-"},
    {"Zr-100", 7.1 * kS, "B-"},      {"Zr-103", 1.38 * kS, "B-"},
    {"Nb-95", 35.0 * kD, "B-"},      {"Nb-99", 15 * kS, "B-"},
    {"Mo-99", 65.9 * kH, "B-"},      {"Mo-101", 14.6 * kMin, "B-"},
    {"Mo-103", 67.5 * kS, "B-"},     {"Tc-97", 4.2e6 * kY, "EC"},
    {"Tc-99", 2.11e5 * kY, "B-"},    {"Ag-108", 2.38 * kMin, "B- EC"},
    {"Ag-110", 24.6 * kS, "B-"},     {"Cd-109", 461.9 * kD, "EC"},
    {"In-111", 2.80 * kD, "EC"},     {"Sn-131", 56 * kS, "B-"},
    {"Sn-132", 39.7 * kS, "B-"},     {"Sb-124", 60.2 * kD, "B-"},
    {"Sb-133", 2.34 * kMin, "B-"},   {"Te-108", 2.1 * kS, "B+ A"},
    {"Te-131", 25 * kMin, "B-"},     {"Te-135", 19 * kS, "B-"},
    {"Te-137", 2.5 * kS, "B-"},      {"I-109", 1.0e-4 * kS, "p"},
    {"I-123", 13.22 * kH, "EC"},     {"I-125", 59.4 * kD, "EC"},
    {"I-128", 25.0 * kMin, "B- EC"}, {"I-129", 1.61e7 * kY, "B-"},
    {"I-131", 8.025 * kD, "B-"},     {"I-138", 6.2 * kS, "B-"},
    {"Xe-112", 2.7 * kS, "B+ A"},    {"Xe-127", 36.3 * kD, "EC"},
    {"Xe-133", 5.25 * kD, "B-"},     {"Xe-137", 3.82 * kMin, "B-"},
    {"Xe-138", 14.1 * kMin, "B-"},   {"Xe-139", 39.7 * kS, "B-"},
    {"Xe-140", 13.6 * kS, "B-"},     {"Cs-113", 1.7e-5 * kS, "p"},
    {"Cs-131", 9.69 * kD, "EC"},     {"Cs-134", 2.065 * kY, "B-"},
    {"Cs-137", 30.1 * kY, "B-"},     {"Cs-140", 63.7 * kS, "B-"},
    {"Ba-133", 10.55 * kY, "EC"},    {"Ba-139", 83.1 * kMin, "B-"},
    {"Ba-140", 12.75 * kD, "B-"},    {"Ba-141", 18.3 * kMin, "B-"},
    {"Ba-142", 10.6 * kMin, "B-"},   {"Ba-144", 11.7 * kS, "B-"},
    {"Ba-146", 2.2 * kS, "B-"},      {"La-140", 1.679 * kD, "B-"},
    {"Ce-139", 137.6 * kD, "EC"},    {"Pm-147", 2.62 * kY, "B-"},
    {"Sm-147", 1.06e11 * kY, "A"},   {"Eu-152", 13.52 * kY, "EC B+ B-"},
    {"Dy-165", 2.33 * kH, "B-"},     {"Er-146", 1.7 * kS, "B+"},
    {"Tm-147", 0.58 * kS, "B+ p"},   {"Ta-180", 8.15 * kH, "EC B-"},
    {"W-187", 23.7 * kH, "B-"},      {"Re-187", 4.33e10 * kY, "B-"},
    {"Ir-192", 73.8 * kD, "B- EC"},  {"Au-196", 6.17 * kD, "EC B+ B-"},
    {"Au-198", 2.695 * kD, "B-"},    {"Hg-203", 46.6 * kD, "B-"},
    {"Tl-201", 3.04 * kD, "EC"},     {"Tl-204", 3.78 * kY, "B- EC"},
    {"Tl-207", 4.77 * kMin, "B-"},   {"Tl-208", 3.05 * kMin, "B-"},
    {"Tl-209", 2.16 * kMin, "B-"},   {"Pb-205", 1.7e7 * kY, "EC"},
    {"Pb-209", 3.25 * kH, "B-"},     {"Pb-210", 22.2 * kY, "B-"},
    {"Pb-211", 36.1 * kMin, "B-"},   {"Pb-212", 10.64 * kH, "B-"},
    {"Pb-214", 27 * kMin, "B-"},     {"Bi-207", 31.6 * kY, "EC B+"},
    {"Bi-210", 5.01 * kD, "B-"},     {"Bi-211", 2.14 * kMin, "A B-"},
    {"Bi-212", 60.6 * kMin, "B- A"}, {"Bi-213", 45.6 * kMin, "B- A"},
    {"Bi-214", 19.9 * kMin, "B-"},   {"Po-209", 124 * kY, "A EC"},
    {"Po-210", 138.4 * kD, "A"},     {"Po-211", 0.516 * kS, "A"},
    {"Po-212", 2.99e-7 * kS, "A"},   {"Po-213", 3.7e-6 * kS, "A"},
    {"Po-214", 1.64e-4 * kS, "A"},   {"Po-215", 1.78e-3 * kS, "A"},
    {"Po-216", 0.145 * kS, "A"},     {"Po-218", 3.10 * kMin, "A"},
    {"At-211", 7.21 * kH, "EC A"},   {"At-212", 0.31 * kS, "A"},
    {"At-217", 0.032 * kS, "A"},     {"Rn-219", 3.96 * kS, "A"},
    {"Rn-220", 55.6 * kS, "A"},      {"Rn-222", 3.82 * kD, "A"},
    {"Fr-221", 4.8 * kMin, "A"},     {"Fr-223", 22.0 * kMin, "B-"},
    {"Ra-223", 11.4 * kD, "A"},      {"Ra-224", 3.63 * kD, "A"},
    {"Ra-225", 14.9 * kD, "B-"},     {"Ra-226", 1600 * kY, "A"},
    {"Ra-228", 5.75 * kY, "B-"},     {"Ac-225", 9.92 * kD, "A"},
    {"Ac-226", 29.37 * kH, "B- EC"}, {"Ac-227", 21.77 * kY, "B- A"},
    {"Ac-228", 6.15 * kH, "B-"},     {"Th-227", 18.7 * kD, "A"},
    {"Th-228", 1.912 * kY, "A"},     {"Th-229", 7.9e3 * kY, "A"},
    {"Th-230", 7.54e4 * kY, "A"},    {"Th-231", 25.5 * kH, "B-"},
    {"Th-232", 1.40e10 * kY, "A"},   {"Th-233", 21.8 * kMin, "B-"},
    {"Th-234", 24.1 * kD, "B-"},     {"Pa-231", 3.28e4 * kY, "A"},
    {"Pa-233", 27.0 * kD, "B-"},     {"Pa-234", 6.7 * kH, "B-"},
    {"U-233", 1.59e5 * kY, "A"},     {"U-234", 2.46e5 * kY, "A"},
    {"U-235", 7.04e8 * kY, "A"},     {"U-236", 2.34e7 * kY, "A"},
    {"U-237", 6.75 * kD, "B-"},      {"U-238", 4.47e9 * kY, "A"},
    {"U-239", 23.5 * kMin, "B-"},    {"Np-237", 2.14e6 * kY, "A"},
    {"Np-238", 2.10 * kD, "B-"},     {"Np-239", 2.36 * kD, "B-"},
    {"Pu-238", 87.7 * kY, "A"},      {"Pu-239", 2.41e4 * kY, "A"},
    {"Pu-240", 6.56e3 * kY, "A"},    {"Pu-241", 14.3 * kY, "B-"},
    {"Pu-242", 3.75e5 * kY, "A"},    {"Am-241", 432.6 * kY, "A"},
    {"Am-243", 7.37e3 * kY, "A"},    {"Cm-242", 162.8 * kD, "A"},
    {"Cm-244", 18.1 * kY, "A"},      {"Cm-248", 3.48e5 * kY, "A"},
    {"Cf-245", 45 * kMin, "EC A"},   {"Cf-252", 2.645 * kY, "A"},
    {"Es-253", 20.5 * kD, "A"},      {"Md-256", 77.7 * kMin, "EC A"},
    {"Sg-261", 0.18 * kS, "A"},      {"Bh-262", 0.084 * kS, "A"},
    {"Hs-265", 2e-3 * kS, "A"},      {"Mt-266", 1.7e-3 * kS, "A"},
    {"Ds-269", 2e-4 * kS, "A"},      {"Rg-272", 4e-3 * kS, "A"},
    {"Cn-277", 1e-3 * kS, "A"},      {"Nh-278", 2e-3 * kS, "A"},
    // Neighbours of the commonest isotopes, which the composition tables
    // of atomic structure may show.
    {"Al-29", 6.56 * kMin, "B-"},    {"K-38", 7.64 * kMin, "B+"},
    {"Ar-42", 32.9 * kY, "B-"},      {"V-52", 3.74 * kMin, "B-"},
    {"V-53", 1.54 * kMin, "B-"},     {"Mn-57", 85.4 * kS, "B-"},
    {"Co-61", 1.65 * kH, "B-"},      {"As-74", 17.77 * kD, "EC B+ B-"},
    {"As-77", 38.8 * kH, "B-"},      {"Se-81", 18.45 * kMin, "B-"},
    {"Rb-84", 32.8 * kD, "EC B+ B-"}, {"Sn-121", 27.0 * kH, "B-"},
    {"Sb-122", 2.72 * kD, "B- EC"},  {"Te-127", 9.35 * kH, "B-"},
    {"Te-129", 69.6 * kMin, "B-"},   {"I-126", 12.93 * kD, "EC B- B+"},
    {"Cs-132", 6.48 * kD, "EC B- B+"}, {"Cs-135", 2.3e6 * kY, "B-"},
    {"Pt-197", 19.9 * kH, "B-"},     {"Au-199", 3.14 * kD, "B-"},
    {"Bi-208", 3.68e5 * kY, "EC"},
};

// AME2020 atomic masses (u).
const std::map<std::pair<int, int>, double> kMasas = {
    {{1, 2}, 2.01410177812},    {{1, 3}, 3.01604928132},
    {{2, 3}, 3.01602932197},    {{2, 4}, 4.00260325413},
    {{3, 6}, 6.01512288742},    {{3, 7}, 7.01600343426},
    {{4, 9}, 9.01218306},       {{5, 10}, 10.01293695},
    {{5, 11}, 11.00930536},     {{6, 12}, 12},
    {{6, 13}, 13.00335483534},  {{6, 14}, 14.0032419884},
    {{7, 14}, 14.00307400425},  {{7, 15}, 15.00010889827},
    {{8, 16}, 15.99491461926},  {{8, 17}, 16.99913175595},
    {{8, 18}, 17.99915961214},  {{9, 19}, 18.99840316207},
    {{10, 20}, 19.99244017525}, {{10, 21}, 20.99384668},
    {{10, 22}, 21.991385113},   {{11, 23}, 22.989769282},
    {{12, 24}, 23.985041689},   {{12, 25}, 24.985836966},
    {{12, 26}, 25.982592972},   {{13, 27}, 26.981538408},
    {{14, 28}, 27.97692653442}, {{14, 29}, 28.97649466434},
    {{14, 30}, 29.973770137},   {{15, 31}, 30.97376199768},
    {{16, 32}, 31.9720711744},  {{16, 33}, 32.9714589098},
    {{16, 34}, 33.967867004},   {{16, 36}, 35.96708071},
    {{17, 35}, 34.968852682},   {{17, 37}, 36.965902602},
    {{18, 36}, 35.967545105},   {{18, 38}, 37.96273211},
    {{18, 40}, 39.9623831237},  {{19, 39}, 38.9637064864},
    {{19, 40}, 39.963998166},   {{19, 41}, 40.9618252579},
    {{20, 40}, 39.962590863},   {{20, 42}, 41.95861783},
    {{20, 43}, 42.95876644},    {{20, 44}, 43.95548156},
    {{20, 46}, 45.953689},      {{20, 48}, 47.95252276},
    {{21, 45}, 44.95590828},    {{22, 46}, 45.95262772},
    {{22, 47}, 46.95175879},    {{22, 48}, 47.94794198},
    {{22, 49}, 48.94786568},    {{22, 50}, 49.94478689},
    {{23, 50}, 49.94715601},    {{23, 51}, 50.94395704},
    {{24, 50}, 49.94604183},    {{24, 53}, 52.94064815},
    {{25, 55}, 54.93804391},    {{26, 54}, 53.93960899},
    {{26, 57}, 56.93539284},    {{27, 59}, 58.93319429},
    {{28, 58}, 57.93534241},    {{28, 60}, 59.93078588},
    {{29, 63}, 62.92959772},    {{30, 64}, 63.92914201},
    {{34, 80}, 79.9165218},     {{35, 79}, 78.9183376},
    {{38, 86}, 85.9092606},     {{40, 90}, 89.9046977},
    {{42, 94}, 93.9050849},     {{47, 107}, 106.9050916},
    {{48, 112}, 111.90276287},  {{50, 120}, 119.90220163},
    {{51, 121}, 120.903812},    {{53, 127}, 126.9044719},
    {{55, 133}, 132.905451961}, {{56, 138}, 137.905247},
    {{78, 195}, 194.9647917},   {{79, 197}, 196.96656879},
    {{80, 202}, 201.9706434},   {{82, 208}, 207.9766525},
    {{83, 209}, 208.9803991},   {{84, 209}, 208.9824308},
    {{86, 220}, 220.0113941},   {{87, 223}, 223.019736},
    {{88, 226}, 226.0254103},   {{90, 232}, 232.0380558},
    {{92, 238}, 238.0507884},   {{94, 238}, 238.0495601},
};

// Reactions of two nuclei heavier than helium that have been observed, as
// "target projectile product light": carbon and oxygen burning, measured in
// the laboratory, and the discoveries of elements 106 to 113 by cold fusion
// (IUPAC/IUPAP reports).
const std::set<std::string> kIonesPesados = {
    "C-12 C-12 Ne-20 He-4",  "C-12 O-16 Mg-24 He-4",  "O-16 C-12 Mg-24 He-4",
    "O-16 O-16 Si-28 He-4",  "Pb-208 Cr-54 Sg-261 n", "Bi-209 Cr-54 Bh-262 n",
    "Pb-208 Fe-58 Hs-265 n", "Bi-209 Fe-58 Mt-266 n", "Pb-208 Ni-62 Ds-269 n",
    "Bi-209 Ni-64 Rg-272 n", "Pb-208 Zn-70 Cn-277 n", "Bi-209 Zn-70 Nh-278 n",
};

// Builds the name-to-row map once, on the first call; emplace keeps the first row if a name were
// ever listed twice.
const std::map<std::string, Radio>& Radios() {
  static const std::map<std::string, Radio> m = [] {
    std::map<std::string, Radio> r;
    for (const Radio& x : kRadio) r.emplace(x.nucleido, x);
    return r;
  }();
  return m;
}

// Parses each table line as a symbol followed by its mass numbers, giving one (atomic number of
// the symbol, A) pair per mass number.
const std::set<std::pair<int, int>>& Estables() {
  static const std::set<std::pair<int, int>> s = [] {
    std::set<std::pair<int, int>> r;
    for (const char* linea : kEstables) {
      std::istringstream in(linea);
      std::string simbolo;
      in >> simbolo;
      // Reading stops when the line has no more numbers, so a line with only a symbol adds
      // nothing.
      for (int a; in >> a;) r.insert({NumeroAtomicoDe(simbolo), a});
    }
    return r;
  }();
  return s;
}

// ---- Reading a printed reaction ----------------------------------------------

enum class Clase { Nucleo, Neutron, Electron, Gamma, Neutrino, Antineutrino };

// One parsed term of a reaction side; veces is how many times it appears, and z and a enter the
// balance multiplied by it.
struct Termino {
  Clase clase = Clase::Nucleo;
  int z = 0, a = 0, veces = 1;
  std::string nombre;  // "U-235", "n", "e", "g", "v", "anti-v"
  // Only nuclei with A above 4 count as heavy, so H and He-4 stay light when fragments and heavy
  // products are counted.
  bool pesado() const { return clase == Clase::Nucleo && a > 4; }
};

// One term; an empty name when it cannot be read.
Termino LeerTermino(std::string t, std::string& fallo) {
  // Starts as a nucleus with veces 1; a failed parse still returns this term, and the reason goes
  // to fallo.
  Termino r;
  // A leading count such as "3& n" sets veces to 3 and leaves "n" to be parsed.
  static const std::regex veces(R"(^(\d+)& (.*)$)");
  std::smatch m;
  if (std::regex_match(t, m, veces)) {
    r.veces = std::stoi(m[1]);
    t = m[2];
  }
  // Matches a nucleus written with its mass number after R and its charge after it, then a symbol
  // or &beta; for example "#SPB(R235#T)(92#SPB)U" gives a = 235 and z = 92.
  static const std::regex nucleo(R"(^#SPB\(R(\d+)#T\)\((-?\d+)#SPB\)(&beta|[A-Za-z]+)$)");
  if (t == "&gamma") {
    r.clase = Clase::Gamma;
    r.nombre = "g";
  } else if (t == "&nu_e") {
    r.clase = Clase::Neutrino;
    r.nombre = "v";
  } else if (t == "#SEG(&nu#SEG)_e") {  // nu with a bar over it
    r.clase = Clase::Antineutrino;
    r.nombre = "anti-v";
  } else if (std::regex_match(t, m, nucleo)) {
    r.a = std::stoi(m[1]);
    r.z = std::stoi(m[2]);
    const std::string s = m[3];
    // Both the emitted beta particle and the captured electron e must carry A = 0 and Z = -1; the
    // name kept tells them apart for Desintegracion and Captura.
    if (s == "&beta" || s == "e") {
      r.clase = Clase::Electron;
      r.nombre = s == "e" ? "e" : "beta";
      if (r.a != 0 || r.z != -1) fallo = "electron with A=" + std::to_string(r.a);
    } else if (s == "n") {
      r.clase = Clase::Neutron;
      r.nombre = "n";
      // A neutron must be written with A = 1 and Z = 0.
      if (r.a != 1 || r.z != 0) fallo = "neutron with A=" + std::to_string(r.a);
    } else {
      // The name "U-235" is the form used as a key in the radionuclide map and in kIonesPesados.
      r.nombre = s + "-" + std::to_string(r.a);
      // The symbol must match the charge, so a mislabelled Z fails here before any table lookup.
      if (r.z < 1 || r.z > kUltimoElemento || s != SimboloDelElemento(r.z))
        fallo = s + " with Z=" + std::to_string(r.z);
      else if (!Nucleido(r.z, r.a).conocido)
        fallo = r.nombre + " is no known nuclide";
    }
  } else {
    fallo = "unreadable term '" + t + "'";
  }
  // Runs after the class is known: only neutrons may carry a count. fallo is shared by every term
  // of both sides, so a later failure overwrites an earlier one.
  if (r.veces != 1 && r.clase != Clase::Neutron) fallo = "a number before " + r.nombre;
  return r;
}

std::vector<Termino> LeerLado(const std::string& lado, std::string& fallo) {
  std::vector<Termino> terminos;
  // Terms are split on a plus that has spaces around it; the -1 passed to the token iterator
  // yields the text between separators.
  static const std::regex separador(R"( +\+ +)");
  for (std::sregex_token_iterator it(lado.begin(), lado.end(), separador, -1), fin; it != fin;
       ++it) {
    std::string t = *it;
    // Trimming an all-blank piece leaves it empty, and LeerTermino then reports it as an
    // unreadable term.
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    terminos.push_back(LeerTermino(t, fallo));
  }
  return terminos;
}

// Compares whole tokens, so "EC" is found in "EC B+" but "B" would match nothing.
bool Tiene(const std::string& modos, const std::string& modo) {
  std::istringstream in(modos);
  for (std::string m; in >> m;)
    if (m == modo) return true;
  return false;
}

// A target or projectile that can be had: stable, or living a day at least.
bool Disponible(const Termino& t) {
  // Particles are always taken as available; a nucleus needs to be stable or to have a half-life
  // of at least one day. For example, P-32 at 14.27 days qualifies, while Na-24 at 15 hours does
  // not.
  if (t.clase != Clase::Nucleo) return true;
  const DatosNucleido d = Nucleido(t.z, t.a);
  return d.estable || d.semivida >= kD;
}

// A decay gives the daughter and the particle emitted; a beta-minus decay
// also the electron antineutrino that carries off part of its energy, as an
// electron capture gives off its neutrino.
std::string Desintegracion(const Termino& madre, const std::vector<Termino>& derecha) {
  // A stable mother is refused before its products are examined.
  const DatosNucleido d = Nucleido(madre.z, madre.a);
  if (d.estable) return madre.nombre + " is stable and does not decay";
  // A decay needs a daughter and a particle on the right.
  if (madre.clase != Clase::Nucleo || derecha.size() < 2) return "not a decay";
  // The emitted particle is the lighter term (the daughter is written first).
  const Termino& particula = derecha[1].a < derecha[0].a ? derecha[1] : derecha[0];
  // An emitted electron has A = 0, so it is always the term chosen as the particle in a beta
  // decay.
  const bool beta = particula.clase == Clase::Electron;
  if (beta && particula.nombre != "beta") return "a nucleus emits its electron as a beta particle";
  // A beta decay must have exactly three products with an antineutrino third, and any other decay
  // must not have one.
  if (beta != (derecha.size() == 3 && derecha[2].clase == Clase::Antineutrino))
    return beta ? "a beta-minus decay without its antineutrino" : "not a decay";
  if (derecha.size() > 3) return "not a decay";
  // Maps the emitted particle to the table's mode token: electron to B-, neutron to n, He-4 to A,
  // H-1 to p. Any other particle maps to nothing and is refused.
  std::string modo = particula.clase == Clase::Electron  ? "B-"
                     : particula.clase == Clase::Neutron ? "n"
                     : particula.nombre == "He-4"        ? "A"
                     : particula.nombre == "H-1"         ? "p"
                                                         : "";
  // The mother's listed modes must include that token, so Po-210 passes only with He-4 emitted,
  // because its row lists just "A".
  if (modo.empty() || !Tiene(d.modos, modo))
    return madre.nombre + " does not decay by emitting " + particula.nombre + " (" + d.modos + ")";
  return "";
}

// An electron capture: the captured electron written e (no beta particle
// goes in), the daughter and the neutrino out, in every item alike.
std::string Captura(const Termino& madre, const Termino& electron,
                    const std::vector<Termino>& derecha) {
  // The mother must list EC among its modes; a nuclide not in the radionuclide table lists none.
  if (madre.clase != Clase::Nucleo || !Tiene(Nucleido(madre.z, madre.a).modos, "EC"))
    return madre.nombre + " does not decay by electron capture";
  if (electron.nombre != "e") return "the captured electron is written as a beta particle";
  // The right side must be exactly the daughter first and the neutrino second.
  if (derecha.size() != 2 || derecha[0].clase != Clase::Nucleo ||
      derecha[1].clase != Clase::Neutrino)
    return "an electron capture gives the daughter and a neutrino";
  return "";
}

std::string Fision(const Termino& blanco, const std::vector<Termino>& derecha) {
  // Only these three targets are accepted for a fission.
  static const std::set<std::string> fisiles = {"U-233", "U-235", "Pu-239"};
  if (!fisiles.count(blanco.nombre)) return blanco.nombre + " is not fissile";
  int fragmentos = 0, neutrones = 0;
  // Neutrons are counted with their multiplicity, and each other product must be a heavy fragment
  // with A from 72 to 162. For example, U-235 + n -> Ba-141 + Kr-92 + 3& n gives two fragments and
  // three neutrons.
  for (const Termino& t : derecha) {
    if (t.clase == Clase::Neutron) {
      neutrones += t.veces;
    } else if (t.pesado() && t.a >= 72 && t.a <= 162) {
      ++fragmentos;
    } else {
      return "no fission fragment: " + t.nombre;
    }
  }
  // Exactly two fragments and between one and four neutrons are required.
  if (fragmentos != 2 || neutrones < 1 || neutrones > 4)
    return "a fission gives two fragments and one to four neutrons";
  return "";
}

// Called by FalloReaccion only when the left side has exactly two terms, none of them an electron.
std::string Inducida(const std::vector<Termino>& izquierda, const std::vector<Termino>& derecha) {
  // The target is the heavier term (a nucleus before a particle).
  const bool primero = izquierda[0].clase == Clase::Nucleo &&
                       (izquierda[0].a >= izquierda[1].a || izquierda[1].clase != Clase::Nucleo);
  const Termino& blanco = primero ? izquierda[0] : izquierda[1];
  const Termino& proyectil = primero ? izquierda[1] : izquierda[0];
  // The target has to be a nucleus that Disponible accepts.
  if (blanco.clase != Clase::Nucleo || !Disponible(blanco))
    return "the target " + blanco.nombre + " cannot be had";
  if (!Disponible(proyectil)) return "the projectile " + proyectil.nombre + " cannot be had";
  int pesados = 0;
  // Counts heavy products and refuses neutrinos in the products. An electron may come out only
  // when the projectile is a neutrino.
  for (const Termino& t : derecha) {
    pesados += t.pesado();
    if (t.clase == Clase::Neutrino || t.clase == Clase::Antineutrino)
      return "a neutrino comes only from a decay";
    if (t.clase == Clase::Electron && proyectil.clase != Clase::Neutrino)
      return "an electron comes out of a reaction only with a neutrino going in";
  }
  // More than one heavy product is allowed only as a neutron-induced fission, which Fision then
  // checks in full.
  if (pesados > 1) {
    if (proyectil.clase != Clase::Neutron) return "two heavy nuclei out of " + blanco.nombre;
    return Fision(blanco, derecha);
  }
  // When target and projectile are both heavy, the reaction must appear in kIonesPesados, keyed by
  // target, projectile and products in the written order; for example "C-12 O-16 Mg-24 He-4".
  if (blanco.pesado() && proyectil.pesado()) {
    std::string clave = blanco.nombre + " " + proyectil.nombre;
    for (const Termino& t : derecha) clave += " " + t.nombre;
    if (!kIonesPesados.count(clave)) return "no recorded reaction of two heavy nuclei";
  }
  return "";
}

}  // namespace

// Stable nuclides are answered first, marked known and stable with no half-life or modes filled
// in.
DatosNucleido Nucleido(int z, int a) {
  DatosNucleido d;
  if (Estables().count({z, a})) {
    d.conocido = d.estable = true;
    return d;
  }
  // Out-of-range Z returns the default data before SimboloDelElemento is called, so unknown
  // elements are never looked up.
  if (z < 1 || z > kUltimoElemento) return d;
  const auto it = Radios().find(SimboloDelElemento(z) + "-" + std::to_string(a));
  // A nuclide in neither table is returned with conocido still false.
  if (it == Radios().end()) return d;
  d.conocido = true;
  d.semivida = it->second.semivida;
  d.modos = it->second.modos;
  return d;
}

std::string Simbolo(int z) {
  return SimboloDelElemento(z);
}

// Only pairs listed in kMasas have a mass; any other pair gives NAN, which the caller has to test
// for with std::isnan.
double MasaAtomica(int z, int a) {
  const auto it = kMasas.find({z, a});
  return it == kMasas.end() ? NAN : it->second;
}

std::string FalloReaccion(const std::string& reaccion) {
  // The arrow is the four characters "&ars"; both sides are cut around it, and the right side
  // starts after those four characters.
  const size_t flecha = reaccion.find("&ars");
  if (flecha == std::string::npos) return "no arrow";
  std::string fallo;
  const std::vector<Termino> izquierda = LeerLado(reaccion.substr(0, flecha), fallo);
  const std::vector<Termino> derecha = LeerLado(reaccion.substr(flecha + 4), fallo);
  // Any parse failure on either side is returned before the balance is computed; because both
  // sides share fallo, the last failing term's reason is the one reported.
  if (!fallo.empty()) return fallo;
  int a = 0, z = 0;
  // Mass number and charge are summed on the left and subtracted on the right, each weighted by
  // veces. In the fission example, 235 + 1 - 141 - 92 - 3 = 0 and 92 - 56 - 36 = 0.
  for (const Termino& t : izquierda) a += t.a * t.veces, z += t.z * t.veces;
  for (const Termino& t : derecha) a -= t.a * t.veces, z -= t.z * t.veces;
  if (a != 0 || z != 0) return "unbalanced";
  // A single term on the left is read as a decay.
  if (izquierda.size() == 1) return Desintegracion(izquierda[0], derecha);
  if (izquierda.size() != 2) return "more than two terms on the left";
  // An electron on either side of the left makes the reaction an electron capture, with the other
  // term as the mother.
  if (izquierda[1].clase == Clase::Electron) return Captura(izquierda[0], izquierda[1], derecha);
  if (izquierda[0].clase == Clase::Electron) return Captura(izquierda[1], izquierda[0], derecha);
  return Inducida(izquierda, derecha);
}

}  // namespace comun_test
