#pragma once
// The data of the oxidation-number exercises, open to tests.

#include <string>
#include <vector>

namespace rdx {

// 225 entries "formula/oxidation numbers" ("H_2SO_4/H +1,  S +6,  O -2").
const std::vector<std::string>& TablaNumerosOxidacion();

// 14 redox pairs "ox / red : half-equation with = ;medium".
const std::vector<std::string>& ParesRedox();

}  // namespace rdx
