#include "core/collection/sheet_repeats.h"

#include <algorithm>
#include <cctype>

namespace {

// Each kind of hash starts from its own value, so that a list item and a
// data set never meet by chance.
enum Clase : uint64_t {
  kItem = 0x1000,      // a list item, asked or answered, or one side of a conversion
  kEcuacion = 0x2000,  // a reaction by its substances
  kSistema = 0x3000,   // the reactions of a problem that gives several as data
  kDatos = 0x4000,     // a statement word for word, numbers included
  kCasi = 0x5000,      // a statement with all but one of its numbers
  kNumeros = 0x6000,   // the numbers of a statement, in any order
  kRespuesta = 0x7000, // a numeric problem's whole answer
  kFila = 0x8000,      // a row of an answer table
};

constexpr uint64_t kFnvBase = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrimo = 0x100000001b3ULL;

uint64_t Mezclar(uint64_t h, std::string_view s) {
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= kFnvPrimo;
  }
  return h;
}

uint64_t Mezclar(uint64_t h, uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    h ^= (v >> (8 * i)) & 0xFF;
    h *= kFnvPrimo;
  }
  return h;
}

uint64_t Hash(Clase clase, std::string_view s) { return Mezclar(Mezclar(kFnvBase, clase), s); }

bool Empieza(std::string_view t, size_t i, std::string_view prefijo) {
  return t.compare(i, prefijo.size(), prefijo) == 0;
}

bool EsLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A layout code "&SP=10:", "&FS=11:" or "&FC=NEGRO:" that starts at i: its
// length, or 0. Structure codes ("&EC=SDSSDS:") are content and stay.
size_t CodigoDeFormato(std::string_view t, size_t i) {
  if (!Empieza(t, i, "&SP=") && !Empieza(t, i, "&FS=") && !Empieza(t, i, "&FC=")) return 0;
  const size_t fin = t.find(':', i);
  return fin == std::string_view::npos ? t.size() - i : fin - i + 1;
}

// The text as it reads, for comparing items: layout codes, style switches
// and blanks gone, the markup's hyphen, decimal sign and double bond read
// as characters, letters in lower case, closing punctuation dropped. Two
// items that print alike compare alike.
void NormalEn(std::string_view t, std::string& out, bool sinLetrasDeItem = false) {
  out.clear();
  out.reserve(t.size());
  const size_t n = t.size();
  for (size_t i = 0; i < n;) {
    const char c = t[i];
    if (c == '&') {
      if (sinLetrasDeItem && i + 8 <= n && Empieza(t, i, "&+B") && t[i + 3] >= 'a' &&
          t[i + 3] <= 'z' && t[i + 4] == ')' && Empieza(t, i + 5, "&-B")) {
        i += 8;
      } else if (const size_t largo = CodigoDeFormato(t, i)) {
        i += largo;
      } else if (Empieza(t, i, "&hy")) {
        out += '-';
        i += 3;
      } else if (Empieza(t, i, "&LF")) {
        i += 3;
      } else if (i + 2 < n && (t[i + 1] == '+' || t[i + 1] == '-') && EsLetra(t[i + 2])) {
        i += 3;  // bold, italics, underline on or off
      } else if (i + 1 < n && (t[i + 1] == '.' || t[i + 1] == '=' || t[i + 1] == '#' ||
                               t[i + 1] == ',')) {
        out += t[i + 1];
        i += 2;
      } else if (i + 1 < n && EsBlanco(t[i + 1])) {
        i += 1;  // "& " keeps a number and its unit together
      } else {
        out += '&';
        ++i;
      }
      continue;
    }
    if (c == '_' && i + 1 < n && t[i + 1] == ' ') {
      i += 2;  // a narrow blank
      continue;
    }
    if (EsBlanco(c)) {
      ++i;
      continue;
    }
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    ++i;
  }
  while (!out.empty() && (out.back() == '.' || out.back() == ',' || out.back() == ';' ||
                          out.back() == ':'))
    out.pop_back();
}

std::string Normal(std::string_view t) {
  std::string out;
  NormalEn(t, out);
  return out;
}

// ---- Lettered items ------------------------------------------------------------

// A bold item letter "&+Ba)&-B": where it starts, where its text begins
// and its letter.
struct Marca {
  size_t inicio;
  size_t texto;
  char letra;
};

std::vector<Marca> Marcas(std::string_view t) {
  std::vector<Marca> marcas;
  for (size_t i = t.find("&+B"); i != std::string_view::npos; i = t.find("&+B", i + 1)) {
    if (i + 8 <= t.size() && t[i + 3] >= 'a' && t[i + 3] <= 'z' && t[i + 4] == ')' &&
        Empieza(t, i + 5, "&-B"))
      marcas.push_back({i, i + 8, t[i + 3]});
  }
  return marcas;
}

// The text of each item: from its letter to the next letter or the end of
// the line.
struct Item {
  char letra;
  std::string_view texto;
};

std::vector<Item> Items(std::string_view t) {
  const std::vector<Marca> marcas = Marcas(t);
  std::vector<Item> items;
  items.reserve(marcas.size());
  for (size_t k = 0; k < marcas.size(); ++k) {
    size_t fin = std::min(t.find("&LF", marcas[k].texto), t.size());
    if (k + 1 < marcas.size()) fin = std::min(fin, marcas[k + 1].inicio);
    items.push_back({marcas[k].letra, t.substr(marcas[k].texto, fin - marcas[k].texto)});
  }
  return items;
}

// The two sides of a conversion or an equality item ("0 °C = .... °F",
// "0 °C = 32 °F"): those that hold a number, normalised. Nothing for an
// item with no equals sign or with several ("n = 2, l = 1, ...").
std::vector<std::string> Lados(std::string_view t) {
  std::string plano(t);
  for (size_t p; (p = plano.find("& =& ")) != std::string::npos;) plano.replace(p, 5, " = ");
  const size_t p = plano.find(" = ");
  if (p == std::string::npos || plano.find(" = ", p + 3) != std::string::npos) return {};
  std::vector<std::string> lados;
  for (std::string lado : {Normal(plano.substr(0, p)), Normal(plano.substr(p + 3))}) {
    if (std::any_of(lado.begin(), lado.end(), EsDigito)) lados.push_back(std::move(lado));
  }
  return lados;
}

// ---- Equations -------------------------------------------------------------------

struct Flecha {
  size_t inicio;
  size_t fin;
};

// The reaction arrows of a text, the arrow with texts above and below it
// included.
std::vector<Flecha> Flechas(std::string_view t) {
  std::vector<Flecha> flechas;
  for (size_t i = t.find("&a"); i != std::string_view::npos; i = t.find("&a", i + 2)) {
    for (std::string_view f : {"&alrs", "&alrd", "&ars", "&ard"}) {
      if (Empieza(t, i, f) && !(i + f.size() < t.size() && EsLetra(t[i + f.size()]))) {
        flechas.push_back({i, i + f.size()});
        break;
      }
    }
  }
  for (size_t i = t.find("#ATX("); i != std::string_view::npos; i = t.find("#ATX(", i + 5)) {
    const size_t cierre = t.find("#ATX)", i);
    if (cierre == std::string_view::npos) break;
    flechas.push_back({i, cierre + 5});
    i = cierre;
  }
  std::sort(flechas.begin(), flechas.end(),
            [](const Flecha& a, const Flecha& b) { return a.inicio < b.inicio; });
  return flechas;
}

// Where the line around an arrow begins: after a line break, a layout
// code or an item letter.
size_t InicioDeTramo(std::string_view t, size_t hasta) {
  size_t inicio = 0;
  const std::string_view antes = t.substr(0, hasta);
  if (size_t p = antes.rfind("&LF"); p != std::string_view::npos) inicio = std::max(inicio, p + 3);
  if (size_t p = antes.rfind("&SP="); p != std::string_view::npos) {
    const size_t dos = antes.find(':', p);
    if (dos != std::string_view::npos) inicio = std::max(inicio, dos + 1);
  }
  if (size_t p = antes.rfind(")&-B"); p != std::string_view::npos) inicio = std::max(inicio, p + 4);
  return inicio;
}

size_t FinDeTramo(std::string_view t, size_t desde) {
  size_t fin = t.size();
  for (std::string_view corte : {"&LF", "&SP=", "&+B"}) fin = std::min(fin, t.find(corte, desde));
  return fin;
}

std::string SinBlancosEstrechos(std::string_view t) {
  std::string s;
  s.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '_' && i + 1 < t.size() && t[i + 1] == ' ') {
      ++i;
      continue;
    }
    s += t[i];
  }
  return s;
}

std::string_view Recortar(std::string_view s) {
  while (!s.empty() && EsBlanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && EsBlanco(s.back())) s.remove_suffix(1);
  return s;
}

// One substance of an equation as it is named there: without its
// coefficient and its state. Empty for a blank to fill in ("......") and
// for a letter that stands for any substance ("A", "B").
std::string Sustancia(std::string_view termino, bool& electron) {
  std::string s = Normal(Recortar(termino));
  // The state in brackets: "(g)", "(aq)" and their subscript forms.
  for (std::string_view estado : {"_(_g_)", "_(_l_)", "_(_s_)", "_(_a_q_)", "(_g_)", "(_l_)",
                                  "(_s_)", "(_a_q_)", "(g)", "(l)", "(s)", "(aq)"}) {
    if (s.size() >= estado.size() && s.compare(s.size() - estado.size(), estado.size(), estado) == 0) {
      s.erase(s.size() - estado.size());
      break;
    }
  }
  size_t k = 0;
  while (k < s.size() && (EsDigito(s[k]) || s[k] == '/' || s[k] == '.')) ++k;
  if (k < s.size()) s.erase(0, k);
  if (s.rfind("e^-", 0) == 0 || s == "e-") electron = true;
  if (s.size() <= 1 || std::none_of(s.begin(), s.end(), [](char c) { return EsLetra(c); }))
    return {};
  return s;
}

std::vector<std::string> Sustancias(std::string_view lado, bool izquierda, bool& electron) {
  const std::string plano = SinBlancosEstrechos(lado);
  std::vector<std::string_view> terminos;
  std::string_view resto = plano;
  for (size_t p; (p = resto.find(" + ")) != std::string_view::npos;) {
    terminos.push_back(resto.substr(0, p));
    resto.remove_prefix(p + 3);
  }
  terminos.push_back(resto);
  if (izquierda) {
    // The first substance may follow the words that bring it in ("the
    // reaction 2A + B").
    std::string_view& primero = terminos.front();
    primero = Recortar(primero);
    if (const size_t p = primero.rfind(' '); p != std::string_view::npos)
      primero.remove_prefix(p + 1);
  } else {
    // The last one ends where a blank or a comma parts it from what follows
    // ("H_2O    (equation not balanced)", "2NH_3, with ...").
    std::string_view& ultimo = terminos.back();
    ultimo = Recortar(ultimo);
    for (std::string_view corte : {" ", ", "}) {
      if (const size_t p = ultimo.find(corte); p != std::string_view::npos) ultimo = ultimo.substr(0, p);
    }
  }
  std::vector<std::string> sustancias;
  for (std::string_view termino : terminos) {
    std::string s = Sustancia(termino, electron);
    if (!s.empty()) sustancias.push_back(std::move(s));
  }
  std::sort(sustancias.begin(), sustancias.end());
  sustancias.erase(std::unique(sustancias.begin(), sustancias.end()), sustancias.end());
  return sustancias;
}

uint64_t HashLado(const std::vector<std::string>& sustancias) {
  uint64_t h = kFnvBase;
  for (const std::string& s : sustancias) h = Mezclar(Mezclar(h, s), std::string_view("+"));
  return h;
}

// The reactions of a text, each as one hash of its two sets of
// substances, whichever way it is written. Half-equations (with
// electrons) and reactions of letters are left out: they are the pieces
// of a cell or of a rate problem, not what it is about.
std::vector<uint64_t> Ecuaciones(std::string_view t) {
  std::vector<uint64_t> hashes;
  for (const Flecha& f : Flechas(t)) {
    const size_t inicio = InicioDeTramo(t, f.inicio);
    const size_t fin = FinDeTramo(t, f.fin);
    bool electron = false;
    const std::vector<std::string> izquierda =
        Sustancias(t.substr(inicio, f.inicio - inicio), true, electron);
    const std::vector<std::string> derecha = Sustancias(t.substr(f.fin, fin - f.fin), false, electron);
    if (electron || izquierda.empty() || derecha.empty()) continue;
    const uint64_t a = HashLado(izquierda), b = HashLado(derecha);
    hashes.push_back(Mezclar(Mezclar(Mezclar(kFnvBase, kEcuacion), std::min(a, b)), std::max(a, b)));
  }
  std::sort(hashes.begin(), hashes.end());
  hashes.erase(std::unique(hashes.begin(), hashes.end()), hashes.end());
  return hashes;
}

// ---- Data ------------------------------------------------------------------------

// One number of a statement as printed, hashed on its own; a set of them
// hashes as the sum of their mixes, so that one can be taken out.
uint64_t Mezcla(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// The statement's words with every number taken out, hashed, and the hash
// of each number as printed. A number counts where it stands on its own:
// not inside a formula ("H_2O", "Ca^2^+") or a layout code.
uint64_t LeerDatos(std::string_view t, std::vector<uint64_t>& numeros) {
  uint64_t esqueleto = kFnvBase;
  const size_t n = t.size();
  for (size_t i = 0; i < n;) {
    const char c = t[i];
    if (c == '&') {
      if (const size_t largo = CodigoDeFormato(t, i)) {
        i += largo;
        continue;
      }
    }
    const bool signo = c == '-' && i + 1 < n && EsDigito(t[i + 1]);
    if (EsDigito(c) || signo) {
      const char previo = i > 0 ? t[i - 1] : ' ';
      const bool suelto = !EsLetra(previo) && !EsDigito(previo) && previo != '_' && previo != '^' &&
                          previo != '.' && previo != '#';
      if (suelto) {
        uint64_t numero = kFnvBase;
        auto tomar = [&] {
          numero = (numero ^ static_cast<unsigned char>(t[i])) * kFnvPrimo;
          ++i;
        };
        if (signo) tomar();
        auto digitos = [&] {
          while (i < n && EsDigito(t[i])) tomar();
        };
        digitos();
        for (;;) {
          if (Empieza(t, i, "&.") && i + 2 < n && EsDigito(t[i + 2])) {
            tomar();
            tomar();
            digitos();
          } else if (Empieza(t, i, "_ ") && i + 2 < n && EsDigito(t[i + 2])) {
            i += 2;  // digits grouped in threes
            digitos();
          } else if (Empieza(t, i, "&E") && i + 2 < n &&
                     (EsDigito(t[i + 2]) || ((t[i + 2] == '-' || t[i + 2] == '+') && i + 3 < n &&
                                              EsDigito(t[i + 3])))) {
            tomar();
            tomar();
            if (t[i] == '-' || t[i] == '+') tomar();
            digitos();
          } else {
            break;
          }
        }
        numeros.push_back(Mezcla(numero));
        esqueleto = (esqueleto ^ '#') * kFnvPrimo;
        continue;
      }
    }
    esqueleto = (esqueleto ^ static_cast<unsigned char>(c)) * kFnvPrimo;
    ++i;
  }
  return esqueleto;
}

// A statement from four numbers on whose numbers all but one are those of
// another statement of the same words is that problem again.
constexpr size_t kNumerosParaCasi = 4;
// Three numbers, the same in any order, are the same data.
constexpr size_t kNumerosParaConjunto = 3;
// A whole answer shorter than this may come out alike by chance.
constexpr size_t kLargoRespuesta = 12;

void HuellaNumerica(std::string_view enunciado, std::string_view solucion, HuellaProblema& h) {
  thread_local std::vector<uint64_t> numeros;
  numeros.clear();
  const uint64_t esqueleto = LeerDatos(enunciado, numeros);
  uint64_t enOrden = Mezclar(Mezclar(kFnvBase, kDatos), esqueleto);
  uint64_t suma = 0;
  for (uint64_t x : numeros) {
    enOrden = Mezclar(enOrden, x);
    suma += x;
  }
  h.Pide.push_back(enOrden);
  if (numeros.size() >= kNumerosParaConjunto)
    h.Pide.push_back(Mezclar(Mezclar(kFnvBase, kNumeros), suma));
  if (numeros.size() >= kNumerosParaCasi) {
    const uint64_t base = Mezclar(Mezclar(kFnvBase, kCasi), esqueleto);
    for (uint64_t x : numeros) h.Pide.push_back(Mezclar(base, suma - x));
  }
  // The answer with its item letters gone: two problems that answer alike
  // asked alike.
  thread_local std::string normal;
  NormalEn(solucion, normal, true);
  if (normal.size() >= kLargoRespuesta) h.Pide.push_back(Hash(kRespuesta, normal));
}

// ---- Lists -----------------------------------------------------------------------

// The rows of the answer's tables: lines of three cells or more, with a
// number in them, that are not a line of lettered answers.
std::vector<uint64_t> FilasDeTabla(std::string_view solucion) {
  std::vector<uint64_t> filas;
  size_t inicio = 0;
  while (inicio < solucion.size()) {
    const size_t fin = std::min(solucion.find("&LF", inicio), solucion.size());
    const std::string_view linea = solucion.substr(inicio, fin - inicio);
    inicio = fin + 3;
    size_t celdas = 0;
    for (size_t p = linea.find("&SP="); p != std::string_view::npos; p = linea.find("&SP=", p + 1))
      ++celdas;
    if (celdas < 3 || linea.find("&+B") != std::string_view::npos) continue;
    std::string celdasPartidas;
    for (size_t i = 0; i < linea.size();) {
      if (const size_t largo = CodigoDeFormato(linea, i); largo && Empieza(linea, i, "&SP=")) {
        celdasPartidas += '|';
        i += largo;
      } else {
        celdasPartidas += linea[i++];
      }
    }
    // A heading row, with no number in its cells, is the same in every table.
    const std::string fila = Normal(celdasPartidas);
    if (std::none_of(fila.begin(), fila.end(), EsDigito)) continue;
    filas.push_back(Hash(kFila, fila));
  }
  return filas;
}

void HuellaLista(std::string_view enunciado, std::string_view solucion, HuellaProblema& h) {
  const std::vector<Item> preguntas = Items(enunciado);
  const std::vector<Item> respuestas = Items(solucion);
  // What each item asks and what its answer gives, to find an item asked
  // twice, or answered by another item of the same list.
  std::vector<std::vector<uint64_t>> pide(preguntas.size()), responde(preguntas.size());
  for (size_t k = 0; k < preguntas.size(); ++k) {
    const std::string pregunta = Normal(preguntas[k].texto);
    if (pregunta.empty()) continue;
    pide[k].push_back(Hash(kItem, pregunta));
    const std::vector<std::string> ladosPregunta = Lados(preguntas[k].texto);
    for (const std::string& lado : ladosPregunta) pide[k].push_back(Hash(kItem, lado));
    for (uint64_t e : Ecuaciones(preguntas[k].texto)) pide[k].push_back(e);
    const auto r = std::find_if(respuestas.begin(), respuestas.end(),
                                [&](const Item& i) { return i.letra == preguntas[k].letra; });
    if (r == respuestas.end()) continue;
    const std::string respuesta = Normal(r->texto);
    if (!respuesta.empty() && respuesta != pregunta) responde[k].push_back(Hash(kItem, respuesta));
    for (const std::string& lado : Lados(r->texto)) {
      if (std::find(ladosPregunta.begin(), ladosPregunta.end(), lado) == ladosPregunta.end())
        responde[k].push_back(Hash(kItem, lado));
    }
    for (uint64_t e : Ecuaciones(r->texto)) pide[k].push_back(e);
  }
  for (auto& v : pide) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  }
  for (size_t a = 0; a < preguntas.size() && !h.RepiteDentro; ++a) {
    for (size_t b = 0; b < preguntas.size() && !h.RepiteDentro; ++b) {
      if (a == b) continue;
      for (uint64_t x : pide[a]) {
        const bool pedido = a < b && std::find(pide[b].begin(), pide[b].end(), x) != pide[b].end();
        const bool respondido = std::find(responde[b].begin(), responde[b].end(), x) != responde[b].end();
        if (pedido || respondido) h.RepiteDentro = true;
      }
    }
  }
  for (size_t k = 0; k < preguntas.size(); ++k) {
    h.Pide.insert(h.Pide.end(), pide[k].begin(), pide[k].end());
    h.Responde.insert(h.Responde.end(), responde[k].begin(), responde[k].end());
  }
  const std::vector<uint64_t> filas = FilasDeTabla(solucion);
  for (size_t k = 0; k < filas.size(); ++k) {
    if (std::find(filas.begin(), filas.begin() + static_cast<std::ptrdiff_t>(k), filas[k]) !=
        filas.begin() + static_cast<std::ptrdiff_t>(k))
      h.RepiteDentro = true;
  }
  h.Pide.insert(h.Pide.end(), filas.begin(), filas.end());
}

// A problem that gives three reactions or more (Hess's law) is about that
// set: the same set twice is a repeat, one reaction of it in another
// problem is not.
constexpr size_t kReaccionesDeUnSistema = 3;

}  // namespace

HuellaProblema HuellaDe(std::string_view enunciado, std::string_view solucion, bool esLista) {
  HuellaProblema h;
  h.Pide.reserve(16);
  if (esLista) {
    HuellaLista(enunciado, solucion, h);
  } else {
    HuellaNumerica(enunciado, solucion, h);
  }
  std::vector<uint64_t> reacciones = Ecuaciones(enunciado);
  const std::vector<uint64_t> deLaSolucion = Ecuaciones(solucion);
  reacciones.insert(reacciones.end(), deLaSolucion.begin(), deLaSolucion.end());
  std::sort(reacciones.begin(), reacciones.end());
  reacciones.erase(std::unique(reacciones.begin(), reacciones.end()), reacciones.end());
  if (!esLista && reacciones.size() >= kReaccionesDeUnSistema) {
    uint64_t sistema = Mezclar(kFnvBase, kSistema);
    for (uint64_t r : reacciones) sistema = Mezclar(sistema, r);
    h.Pide.push_back(sistema);
  } else {
    h.Pide.insert(h.Pide.end(), reacciones.begin(), reacciones.end());
  }
  std::sort(h.Pide.begin(), h.Pide.end());
  h.Pide.erase(std::unique(h.Pide.begin(), h.Pide.end()), h.Pide.end());
  std::sort(h.Responde.begin(), h.Responde.end());
  h.Responde.erase(std::unique(h.Responde.begin(), h.Responde.end()), h.Responde.end());
  return h;
}

void ConjuntoHashes::Reservar(size_t n) {
  size_t tam = 16;
  while (tam < 2 * n) tam *= 2;
  if (tam <= celdas_.size()) return;
  std::vector<uint64_t> viejas(tam, 0);
  viejas.swap(celdas_);
  usadas_ = 0;
  for (uint64_t h : viejas)
    if (h != 0) Insertar(h);
}

bool ConjuntoHashes::Contiene(uint64_t h) const {
  if (celdas_.empty()) return false;
  const uint64_t c = Celda(h);
  const size_t mascara = celdas_.size() - 1;
  for (size_t i = c & mascara;; i = (i + 1) & mascara) {
    if (celdas_[i] == c) return true;
    if (celdas_[i] == 0) return false;
  }
}

void ConjuntoHashes::Insertar(uint64_t h) {
  if (2 * (usadas_ + 1) > celdas_.size()) Reservar(usadas_ + 1 > 8 ? 2 * (usadas_ + 1) : 16);
  const uint64_t c = Celda(h);
  const size_t mascara = celdas_.size() - 1;
  for (size_t i = c & mascara;; i = (i + 1) & mascara) {
    if (celdas_[i] == c) return;
    if (celdas_[i] == 0) {
      celdas_[i] = c;
      ++usadas_;
      return;
    }
  }
}

HojaSinRepetir::HojaSinRepetir(const HojaSinRepetir* base, size_t problemas) : base_(base) {
  // About a dozen hashes a problem: no growing while the sheet is made.
  pide_.Reservar(problemas * 12);
  responde_.Reservar(problemas * 4);
}

bool HojaSinRepetir::EstaPedido(uint64_t h) const {
  return pide_.Contiene(h) || (base_ && base_->EstaPedido(h));
}

bool HojaSinRepetir::EstaRespondido(uint64_t h) const {
  return responde_.Contiene(h) || (base_ && base_->EstaRespondido(h));
}

int HojaSinRepetir::Choques(const HuellaProblema& huella) const {
  int choques = huella.RepiteDentro ? 1 : 0;
  for (uint64_t h : huella.Pide) {
    if (EstaPedido(h) || EstaRespondido(h)) ++choques;
  }
  for (uint64_t h : huella.Responde) {
    if (EstaPedido(h)) ++choques;
  }
  return choques;
}

void HojaSinRepetir::Anotar(const HuellaProblema& huella) {
  for (uint64_t h : huella.Pide) pide_.Insertar(h);
  for (uint64_t h : huella.Responde) responde_.Insertar(h);
}
