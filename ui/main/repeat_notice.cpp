#include "ui/main/repeat_notice.h"

#include "platform/runtime.h"
#include "ui/main/main_texts.h"

namespace {

// A language text with its "%1", "%2" ... filled in, read once: a value
// that holds "%2" itself (an item's text) stays as it is.
std::string Rellenar(std::string_view clave, const std::vector<std::string>& valores) {
  const std::string t = GetL_win(clave);
  std::string r;
  for (size_t i = 0; i < t.size(); ++i) {
    const size_t k = i + 1 < t.size() ? static_cast<size_t>(t[i + 1] - '1') : valores.size();
    if (t[i] == '%' && k < valores.size() && k < 9) {
      r += valores[k];
      ++i;
    } else {
      r += t[i];
    }
  }
  return r;
}

// An item as the sheet prints it, after its problem's number: "7 b) CO2",
// or "7 b)" alone for a drawing.
std::string ItemImpreso(const std::string& numero, char letra, const std::string& texto) {
  std::string t = numero + " " + std::string(1, letra) + ")";
  return texto.empty() ? t : t + " " + texto;
}

// The items a list repeats, each as both places print it, the first
// kItemsPorLinea of them named and the others counted: "1 a) CO2 and
// 2 b) carbon dioxide; 1 c) SO2 and 2 a) SO2; and 3 more". One more is
// named rather than counted.
std::string ItemsNombrados(const RepeticionEnHoja& r, const std::string& a, const std::string& b) {
  std::vector<const ItemRepetido*> items{&r};
  for (const ItemRepetido& i : r.masItems) items.push_back(&i);
  const size_t nombrados = items.size() > kItemsPorLinea + 1 ? kItemsPorLinea : items.size();
  std::string t;
  for (size_t k = 0; k < nombrados; ++k) {
    const ItemRepetido& i = *items[k];
    if (k > 0) t += "; ";
    // Inside one list the earlier item is `letra`; between two lists the
    // earlier problem's is `letraOtro`.
    t += r.problema == r.otro
             ? Rellenar("RepeatsItemPair",
                        {ItemImpreso(b, i.letra, i.item), ItemImpreso(b, i.letraOtro, i.itemOtro)})
             : Rellenar("RepeatsItemPair",
                        {ItemImpreso(a, i.letraOtro, i.itemOtro), ItemImpreso(b, i.letra, i.item)});
  }
  if (items.size() > nombrados)
    t += "; " + Rellenar("RepeatsItemsMore",
                         {rt::NumTextTrim(static_cast<int32_t>(items.size() - nombrados))});
  return t;
}

std::string Linea(const RepeticionEnHoja& r, int32_t primero) {
  const std::string a = rt::NumTextTrim(primero + r.otro);
  const std::string b = rt::NumTextTrim(primero + r.problema);
  // Lists that share items, or one that asks an item twice: the items, each
  // as it is printed, in one sentence.
  if (r.letra != 0 && r.letraOtro != 0) {
    const size_t n = 1 + r.masItems.size();
    const std::string items = ItemsNombrados(r, a, b);
    const std::string cuantos = rt::NumTextTrim(static_cast<int32_t>(n));
    if (r.problema == r.otro)
      return n == 1 ? Rellenar("RepeatsWithinOneItem", {b, items})
                    : Rellenar("RepeatsWithinItems", {b, cuantos, items});
    return n == 1 ? Rellenar("RepeatsOneItem", {a, b, items})
                  : Rellenar("RepeatsItems", {a, b, cuantos, items});
  }
  if (r.problema == r.otro) return Rellenar("RepeatsWithin", {b});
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
