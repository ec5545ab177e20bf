#include "platform/qt/qt_fonts.h"

#include <QStringList>

#include "platform/symbol_fonts.h"

namespace {

QStringList FamiliesFor(const std::string& name) {
  if (name == "Times New Roman") return {"Liberation Serif"};
  if (name == "Arial") return {"Liberation Sans"};
  if (name == "Courier New") return {"Liberation Mono"};
  // Greek in the serif of the text, the rest from DejaVu's wide coverage.
  if (name == "Symbol") return {"Liberation Serif", "DejaVu Serif", "DejaVu Sans"};
  if (name == "MT Extra") return {"DejaVu Serif", "DejaVu Sans"};
  return {QString::fromUtf8(symbol_fonts::ToUtf8(symbol_fonts::Encoding::Text, name)),
          "Liberation Serif"};
}

}  // namespace

QFont QtFontFor(const FontSpec& font) {
  QFont q;
  q.setFamilies(FamiliesFor(font.name));
  q.setPointSizeF(font.size);
  q.setBold(font.bold);
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setStrikeOut(font.strikethru);
  // Widths add up character by character, as the engine measures them:
  // no kerning, no ligatures, and the font's own unhinted advances at
  // every size and on every device.
  q.setKerning(false);
  q.setStyleStrategy(QFont::PreferNoShaping);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

QString QtTextFor(std::string_view font_name, std::string_view text) {
  return QString::fromUtf8(symbol_fonts::ToUtf8(symbol_fonts::EncodingOf(font_name), text));
}
