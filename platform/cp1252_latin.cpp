// Names in Latin letters: a name typed in any script made printable in the
// program's one code page. The letters of other scripts go through ICU's
// transliteration (Any-Latin, then Latin-ASCII), the one place where the
// program leans on Unicode data it does not carry itself.
#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cp1252.h"

namespace cp1252 {
namespace {

// Made once: a transliterator reads its rules when it is made, which takes
// longer than using it. Null when ICU cannot make it (its data missing);
// names then print "?" for what is not Latin, as before.
class Latinizador {
 public:
  static Latinizador& Uno() {
    static Latinizador uno;
    return uno;
  }

  // `texto` in plain Latin letters; nothing when there is no transliterator.
  std::optional<std::string> Latin(const icu::UnicodeString& texto) {
    if (!transliterador_) return std::nullopt;
    icu::UnicodeString u = texto;
    {
      // Using a transliterator from two threads at once is not promised to
      // be safe.
      const std::lock_guard<std::mutex> cerrojo(mutex_);
      transliterador_->transliterate(u);
    }
    std::string utf8;
    u.toUTF8String(utf8);
    return utf8;
  }

 private:
  Latinizador() {
    UErrorCode error = U_ZERO_ERROR;
    transliterador_.reset(icu::Transliterator::createInstance(
        icu::UnicodeString::fromUTF8("Any-Latin; Latin-ASCII"), UTRANS_FORWARD, error));
    if (U_FAILURE(error)) transliterador_.reset();
  }

  std::unique_ptr<icu::Transliterator> transliterador_;
  std::mutex mutex_;
};

// Characters the code page has, or whose closest Latin letter it has; the
// others are another script's (or signs no code page of ours has).
bool EsDeLaPagina(UChar32 cp) {
  return FromUnicode(static_cast<char32_t>(cp)) >= 0 ||
         LetraCercana(static_cast<char32_t>(cp)) != nullptr;
}

// A mark that sits on the character before it and goes with it.
bool EsMarca(UChar32 cp) {
  const int8_t tipo = u_charType(cp);
  return tipo == U_NON_SPACING_MARK || tipo == U_ENCLOSING_MARK || tipo == U_COMBINING_SPACING_MARK;
}

}  // namespace

std::string FromUtf8Latino(std::string_view utf8, bool* cambiado) {
  UErrorCode error = U_ZERO_ERROR;
  icu::UnicodeString texto = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  // Composed first, so that a letter typed as a base and a mark is the
  // one letter the code page may have.
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(error);
  if (U_SUCCESS(error)) {
    icu::UnicodeString compuesto = nfc->normalize(texto, error);
    if (U_SUCCESS(error)) texto = std::move(compuesto);
  }
  bool algo = false;
  std::string out;
  // The text is taken in runs: one of what the code page can show (with the
  // marks on it), one of another script's characters (with theirs).
  for (int32_t i = 0; i < texto.length();) {
    const bool propio = EsDeLaPagina(texto.char32At(i));
    int32_t fin = texto.moveIndex32(i, 1);
    while (fin < texto.length()) {
      const UChar32 cp = texto.char32At(fin);
      if (!EsMarca(cp) && EsDeLaPagina(cp) != propio) break;
      fin = texto.moveIndex32(fin, 1);
    }
    const icu::UnicodeString tramo(texto, i, fin - i);
    std::string tramo_utf8;
    if (propio) {
      tramo.toUTF8String(tramo_utf8);
    } else {
      algo = true;
      const std::optional<std::string> latin = Latinizador::Uno().Latin(tramo);
      if (latin) {
        tramo_utf8 = *latin;
      } else {
        tramo.toUTF8String(tramo_utf8);
      }
    }
    bool cercano = false;
    out += FromUtf8Cercano(tramo_utf8, &cercano);
    algo = algo || cercano;
    i = fin;
  }
  if (cambiado) *cambiado = algo;
  return out;
}

}  // namespace cp1252
