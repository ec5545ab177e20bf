#include "core/collection/student_list.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "platform/cp1252.h"

namespace {

// True when `s` is well-formed UTF-8 and holds at least one multi-byte
// character.
bool EsUtf8ConAcentos(std::string_view s) {
  bool multibyte = false;
  for (size_t i = 0; i < s.size();) {
    const size_t inicio = i;
    char32_t cp = 0;
    if (!cp1252::DecodeUtf8(s, i, cp)) return false;
    const size_t largo = i - inicio;
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    static constexpr char32_t kMinimo[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimo[largo] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    multibyte = multibyte || largo > 1;
  }
  return multibyte;
}

std::string_view SinBlancos(std::string_view s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

constexpr std::string_view kPermitidos =
    "abcdefghijklmn\xF1opqrstuvwxyz\xE7\xE1\xE9\xED\xF3\xFA\xFC"
    "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZ\xC7\xC1\xC9\xCD\xD3\xDA\xDC"
    " 0123456789_+-.,;";

}  // namespace

std::vector<std::string> LeerListaAlumnos(std::string_view bytes,
                                          std::vector<NombreCambiado>* cambiados) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  const bool bom = bytes.substr(0, 3) == kBom;
  if (bom) bytes.remove_prefix(3);
  const bool utf8 = bom || EsUtf8ConAcentos(bytes);
  std::string_view separador = "\r";
  if (bytes.find("\r\n") != std::string_view::npos)
    separador = "\r\n";
  else if (bytes.find('\n') != std::string_view::npos)
    separador = "\n";
  std::vector<std::string> nombres;
  if (cambiados) cambiados->clear();
  size_t inicio = 0;
  while (inicio <= bytes.size()) {
    size_t fin = bytes.find(separador, inicio);
    if (fin == std::string_view::npos) fin = bytes.size();
    // The separators are plain ASCII, which UTF-8 never uses inside a
    // character: the lines are cut before the letters are converted.
    std::string_view nombre = SinBlancos(bytes.substr(inicio, fin - inicio));
    inicio = fin + separador.size();
    if (nombre.empty()) continue;
    if (!utf8) {
      nombres.emplace_back(nombre);
      continue;
    }
    bool cambiado = false;
    const std::string_view tecleado = nombre;
    const std::string convertido = cp1252::FromUtf8Latino(nombre, &cambiado);
    // A dropped mark may leave a blank at either end, or nothing.
    nombre = SinBlancos(convertido);
    if (nombre.empty()) continue;
    if (cambiado && cambiados) cambiados->push_back({nombres.size(), std::string(tecleado)});
    nombres.emplace_back(nombre);
  }
  return nombres;
}

namespace {

// What a "_" before it would script in a header line (TextoComoEscrito).
bool EsIndice(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '-' || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

}  // namespace

std::string EscaparMarkup(std::string_view texto) {
  std::string out;
  out.reserve(texto.size() + 8);
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    switch (c) {
      case '#':
      case '&':
      case '^':
        out += c;
        out += c;
        break;
      case '_': {
        size_t n = 1;
        while (i + n < texto.size() && texto[i + n] == '_') ++n;
        // One underscore before what it would script is written as the
        // markup's pair; any other underscores print as they stand.
        const bool antes_de_indice = i + n < texto.size() && EsIndice(texto[i + n]);
        out.append(n == 1 && antes_de_indice ? 2 : n, '_');
        i += n - 1;
        break;
      }
      case '\t':
      case '\r':
      case '\n':
        out += ' ';
        break;
      default:
        out += c;  // a "-" too: the header prints it as a hyphen
    }
  }
  return out;
}

std::string LineaAlumno(std::string_view prefijo, std::string_view nombre) {
  return std::string(prefijo) + EscaparMarkup(nombre.substr(0, kMaxNombreCabecera));
}

std::vector<std::vector<size_t>> NombresIguales(const std::vector<std::string>& nombres) {
  std::map<std::string_view, std::vector<size_t>> por_nombre;
  for (size_t i = 0; i < nombres.size(); ++i)
    por_nombre[std::string_view(nombres[i]).substr(0, kMaxNombreCabecera)].push_back(i);
  std::vector<std::vector<size_t>> grupos;
  for (auto& [nombre, indices] : por_nombre)
    if (indices.size() > 1) grupos.push_back(std::move(indices));
  std::sort(grupos.begin(), grupos.end());
  return grupos;
}

void PonerLineaAlumno(TCabecera& cabecera, const std::string& ti1, const std::string& ti2,
                      const std::string& linea) {
  cabecera.PosTi1 = ti1;
  cabecera.PosTi2 = ti2;
  if (ti1.empty())
    cabecera.PosTi1 = linea;
  else if (ti2.empty())
    cabecera.PosTi2 = linea;
  else
    cabecera.PosTi1 = linea + "&LF" + ti1;
}

std::string NombreArchivoAlumno(std::string_view nombre) {
  std::string s(nombre);
  for (int pasada = 0; pasada < 3; ++pasada) {
    std::string t;
    for (size_t i = 0; i < s.size(); ++i) {
      t += s[i];
      if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') ++i;
    }
    s = std::move(t);
  }
  std::string limpio;
  for (char c : s)
    if (kPermitidos.find(c) != std::string_view::npos) limpio += c;
  if (limpio.size() > kMaxNombreArchivo) limpio.resize(kMaxNombreArchivo);
  // A name of blanks or dots alone would make a hidden or unnamed file.
  if (limpio.find_first_not_of(" .") == std::string::npos) limpio.clear();
  return limpio;
}

std::string SufijoAleatorio(double r) {
  if (r < 0.0 || r >= 1.0) r = 0.0;
  return std::to_string(static_cast<long>((10.0 + r) * 1'000'000.0));
}

std::string NombreCarpetaFecha(int anio, int mes, int dia, int hora, int minuto, int segundo) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%04d%02d%02d-%02d%02d%02d", anio % 10000, mes % 100,
                dia % 100, hora % 100, minuto % 100, segundo % 100);
  return texto;
}
