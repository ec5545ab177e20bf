#pragma once
// How far a PDF reader moves after each glyph of a font the pages show
// text in: for a composite font shown with two-byte codes, left to right
// (encoding Identity-H), the widths of its descendant font, /W, and /DW for
// the codes /W leaves out. Thousandths of an em.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/pdf/pdf_file.h"

namespace pdf {

class AnchosFuente {
 public:
  // `anchos` by code from 0 on; `por_defecto` for the codes beyond.
  explicit AnchosFuente(std::vector<double> anchos = {}, double por_defecto = 1000)
      : anchos_(std::move(anchos)), por_defecto_(por_defecto) {}
  double Ancho(uint16_t codigo) const {
    return codigo < anchos_.size() ? anchos_[codigo] : por_defecto_;
  }

 private:
  friend std::optional<AnchosFuente> AnchosDeFuente(ArchivoPdf&, const Valor&);
  std::vector<double> anchos_;  // by code, por_defecto_ where /W gives none
  double por_defecto_;
};

// The widths of the font dictionary `fuente`; nothing for a font of
// another kind or encoding, and for one whose widths are not all given.
std::optional<AnchosFuente> AnchosDeFuente(ArchivoPdf& archivo, const Valor& fuente);

}  // namespace pdf
