#include "ui/main/repeat_notice.h"

#include "platform/runtime.h"
#include "ui/main/main_texts.h"

namespace {

// A language text with its "%1", "%2" ... filled in.
std::string Rellenar(std::string_view clave, const std::vector<std::string>& valores) {
  std::string t = GetL_win(clave);
  for (size_t k = valores.size(); k-- > 0;)
    t = rt::Replace(t, "%" + std::to_string(k + 1), valores[k]);
  return t;
}

// An item by its problem's number and its letter: "7 b".
std::string ConLetra(const std::string& numero, char letra) {
  return letra ? numero + " " + std::string(1, letra) : numero;
}

std::string Linea(const RepeticionEnHoja& r, int32_t primero) {
  const std::string a = rt::NumTextTrim(primero + r.otro);
  const std::string b = rt::NumTextTrim(primero + r.problema);
  const bool conItem = !r.item.empty() && !r.itemOtro.empty();
  // An item a line of text cannot show (a drawing) is told by its letter.
  const bool conLetras = r.letra != 0 && r.letraOtro != 0;
  if (r.problema == r.otro) {
    if (conItem)
      return Rellenar("RepeatsWithinItem",
                      {b, r.item, std::string(1, r.letra), std::string(1, r.letraOtro)});
    if (conLetras)
      return Rellenar("RepeatsWithinLetters",
                      {b, std::string(1, r.letra), std::string(1, r.letraOtro)});
    return Rellenar("RepeatsWithin", {b});
  }
  if (conItem || conLetras) {
    // The item as each problem prints it ("methane" and "CH4"), and how
    // many more they share.
    std::string linea;
    if (!conItem)
      linea =
          Rellenar("RepeatsItemLetters", {a, b, ConLetra(a, r.letraOtro), ConLetra(b, r.letra)});
    else if (r.item == r.itemOtro)
      linea = Rellenar("RepeatsSameItem",
                       {a, b, r.item, ConLetra(a, r.letraOtro), ConLetra(b, r.letra)});
    else
      linea = Rellenar("RepeatsItem",
                       {a, b, r.itemOtro, ConLetra(a, r.letraOtro), r.item, ConLetra(b, r.letra)});
    if (r.masItems == 1) linea += " " + GetL_win("RepeatsOneMoreItem");
    if (r.masItems > 1) linea += " " + Rellenar("RepeatsMoreItems", {rt::NumTextTrim(r.masItems)});
    return linea;
  }
  // What they share, where it can be named: the salt, the reaction, the
  // acid-base pair.
  const bool conNombre = !r.compartido.empty();
  if (r.daRespuesta == r.problema)
    return conNombre ? Rellenar("RepeatsGivesAnswerAbout", {b, a, r.compartido})
                     : Rellenar("RepeatsGivesAnswer", {b, a});
  if (r.daRespuesta == r.otro)
    return conNombre ? Rellenar("RepeatsGivesAnswerAbout", {a, b, r.compartido})
                     : Rellenar("RepeatsGivesAnswer", {a, b});
  return conNombre ? Rellenar("RepeatsAbout", {a, b, r.compartido})
                   : Rellenar("RepeatsSame", {a, b});
}

}  // namespace

std::string LineasRepeticiones(const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero,
                               size_t maximo, std::string_view salto) {
  std::string lineas;
  for (size_t k = 0; k < repeticiones.size() && k < maximo; ++k) {
    if (k > 0) lineas += salto;
    lineas += Linea(repeticiones[k], primero);
  }
  if (repeticiones.size() > maximo)
    lineas += std::string(salto) +
              Rellenar("RepeatsMore",
                       {rt::NumTextTrim(static_cast<int32_t>(repeticiones.size() - maximo))});
  return lineas;
}

std::string AvisoRepeticiones(std::string_view clave,
                              const std::vector<RepeticionEnHoja>& repeticiones, int32_t primero) {
  if (repeticiones.empty()) return {};
  // A message box shows a dozen lines well; the rest are counted.
  return GetL_win(clave) + "\r\n\r\n    " +
         LineasRepeticiones(repeticiones, primero, kLineasAviso, "\r\n    ");
}
