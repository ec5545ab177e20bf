/*
 * Reads the language files and serves their texts on demand. Bytes are split at CR LF, key lines
 * are parsed by one of three formats, and each TablaTextos keeps the normalised keys and texts
 * with an index to the first line of each key. Generator texts sit in three shared per-area tables
 * that are filled on the first lookup, and a missing text clears the generator's TextosOK. Each
 * TablaIdioma loads its own window file on its first GetL_win.
 */
#include "core/texts/language_files.h"

#include "core/generator_params.h"
#include "core/problem_subjects.h"
#include "core/program_state.h"
#include "platform/cp1252.h"
#include "platform/files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"
#include "platform/services.h"

// Always returns at least one line: an empty input gives one empty line, and "a\r\nb\r\n" gives
// "a", "b" and a final empty line.
std::vector<std::string_view> PartirLineasCrLf(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t pos = 0;
  for (size_t p; (p = bytes.find("\r\n", pos)) != std::string_view::npos; pos = p + 2) {
    lines.push_back(bytes.substr(pos, p - pos));
  }
  lines.push_back(bytes.substr(pos));
  return lines;
}

std::string NormalizarClave(std::string_view clave) { return rt::UCase(rt::Trim(clave)); }

std::optional<std::vector<LineaIdioma>> LeerLineasIdioma(std::string_view bytes,
                                                         FormatoLinea formato) {
  std::vector<LineaIdioma> out;
  for (std::string_view line : PartirLineasCrLf(bytes)) {
    const size_t first = line.find_first_not_of(' ');
    // Blank lines and lines whose first non-blank character is not "[" are skipped, not rejected.
    if (first == std::string_view::npos || line[first] != '[') continue;
    line.remove_prefix(first + 1);
    if (formato == FormatoLinea::Ventana) {
      const size_t p = line.find(']');
      if (p == std::string_view::npos) return std::nullopt;
      // The "=" is sought from the "]" onward, so "[Title] =Hello" gives key "Title" and text
      // "Hello".
      const size_t q = line.find('=', p);
      if (q == std::string_view::npos) return std::nullopt;
      out.push_back({std::string(line.substr(0, p)), std::string(line.substr(q + 1))});
    } else {
      // Key and text must be joined by "]=" exactly; "[k] =x" has no separator and so rejects the
      // whole file.
      const size_t p = line.find("]=");
      if (p == std::string_view::npos) return std::nullopt;
      std::string text(line.substr(p + 2));
      if (formato == FormatoLinea::Asignatura) text = rt::Trim(text);
      out.push_back({std::string(line.substr(0, p)), std::move(text)});
    }
  }
  if (out.empty()) return std::nullopt;
  return out;
}

void TablaTextos::Tomar(std::vector<LineaIdioma> lineas) {
  Claves.clear();
  Textos.clear();
  indice_.clear();
  for (auto& l : lineas) {
    Claves.push_back(NormalizarClave(l.clave_escrita));
    Textos.push_back(std::move(l.texto));
    // emplace leaves an existing key alone, so a repeated key keeps the index of its first line
    // while Claves and Textos still hold every line.
    indice_.emplace(Claves.back(), Claves.size() - 1);  // keeps the first entry
  }
  Cargados = true;
}

const std::string* TablaTextos::Buscar(std::string_view clave) const {
  const auto it = indice_.find(NormalizarClave(clave));
  return it == indice_.end() ? nullptr : &Textos[it->second];
}

std::filesystem::path RutaIdioma(std::string_view nombre) {
  return CarpetaIdiomas() / std::string(nombre);
}

// ---- Generator texts -----------------------------------------------------

TextosGenerador& TextosMGE() {
  static TextosGenerador tables;
  return tables;
}

void LoadIdiomaMGE(std::string_view area) {
  const std::string name = "ENG_MGE_" + std::string(area) + ".lmo";
  const auto path = RutaIdioma(name);
  // A missing, unreadable or rejected file returns before any table is touched, so the area stays
  // unloaded.
  if (!files::FileExists(path)) return;
  const auto bytes = files::ReadWholeFile(path);
  if (!bytes) return;
  auto lines = LeerLineasIdioma(*bytes, FormatoLinea::Generador);
  if (!lines) return;
  // Texts that end in a blank are reported once for the whole file: a file
  // saved by an editor that pads its lines would otherwise ask for a click
  // per line before the window appears.
  const LineaIdioma* primera = nullptr;
  size_t con_blanco = 0;
  for (const LineaIdioma& l : *lines) {
    if (l.texto.empty() || l.texto.back() != ' ') continue;
    if (!primera) primera = &l;
    ++con_blanco;
  }
  if (con_blanco == 1) {
    ShowMessage("<Space at right> @ " + primera->clave_escrita + " ::: " + std::string(area),
                MsgIcon::None);
  } else if (con_blanco > 1) {
    ShowMessage("<Space at right> @ " + std::to_string(con_blanco) + " lines of " +
                    cp1252::FromUtf8(path.string()) + ", the first @ " + primera->clave_escrita +
                    " ::: " + std::string(area),
                MsgIcon::None);
  }
  TablaTextos* table = nullptr;
  // The table is chosen by the area's first letter alone, after the blank report; an empty area or
  // any other letter reports an error and loads nothing.
  switch (cp1252::ToUpper(area.empty() ? ' ' : area[0])) {
    case 'M': table = &TextosMGE().MAT; break;
    case 'F': table = &TextosMGE().FIS; break;
    case 'Q': table = &TextosMGE().QUI; break;
    default:
      ShowMessage("Error: \r\n" + path.string(), MsgIcon::None);
      return;
  }
  table->Tomar(std::move(*lines));
}

std::string ElegirVariante(const std::string& texto, int variante) {
  if (texto.find("@@") == std::string::npos) return texto;
  const std::vector<std::string> parts = rt::Split(texto, "@@");
  const auto n = static_cast<long>(parts.size());
  long index = 0;
  if (variante < 0) {
    // If Rnd draws in [0,1), the 0.9999 factor keeps the product below n, so Int gives an index
    // from 0 to n−1.
    index = static_cast<long>(rt::Int(Rnd() * 0.9999 * static_cast<double>(n)));
  } else {
    // A fixed variant wraps around: with the three wordings "a@@b@@c", variante 4 picks index 1,
    // "b".
    index = variante % n;
  }
  return parts[static_cast<size_t>(index)];
}

namespace {

std::string Lookup(TablaTextos& table, std::string_view area, std::string_view clave, int variante) {
  // A failed load leaves Cargados false, so every later lookup in the area tries the file again.
  if (!table.Cargados) LoadIdiomaMGE(area);
  if (!table.Cargados) {
    Generador().TextosOK = false;
    return {};
  }
  const std::string* text = table.Buscar(clave);
  if (!text) {
    Generador().TextosOK = false;
    return {};
  }
  // A problem read from a file is matched with scratch problems worded
  // alike (core/collection/shown_subjects.h).
  if (Recetario* r = Recetario::Abierto()) {
    r->AnotarRedaccion(*text);
    if (variante < 0) {
      // A wording already shown for this text is reused instead of a fresh draw, but only when the
      // caller asked for a random one.
      if (const std::optional<int> seguida = r->AlternativaMostrada(*text)) {
        Rnd();  // the draw a wording at random takes, so the draws after it stay in step
        return ElegirVariante(*text, *seguida);
      }
    }
  }
  return ElegirVariante(*text, variante);
}

}  // namespace

std::string GetL_MAT(std::string_view clave, int variante) {
  return Lookup(TextosMGE().MAT, "MAT", clave, variante);
}
std::string GetL_FIS(std::string_view clave, int variante) {
  return Lookup(TextosMGE().FIS, "FIS", clave, variante);
}
std::string GetL_QUI(std::string_view clave, int variante) {
  return Lookup(TextosMGE().QUI, "QUI", clave, variante);
}

// ---- Window texts --------------------------------------------------------

void TablaIdioma::LoadIdioma(std::string_view codigo) {
  // Cleared before reading so that a failed load counts as not loaded, although the previous
  // Claves and Textos remain in the table.
  tabla_.Cargados = false;
  const auto path = RutaIdioma("ENG_WIN_" + std::string(codigo) + ".lmo");
  if (!files::FileExists(path)) return;
  const auto bytes = files::ReadWholeFile(path);
  if (!bytes) return;
  auto lines = LeerLineasIdioma(*bytes, FormatoLinea::Ventana);
  if (!lines) return;
  tabla_.Tomar(std::move(*lines));
}

std::string TablaIdioma::GetL_win(std::string_view clave, bool quitarAmpersand) {
  // Loads by the table's own code; a failed load returns "" here and is tried again on the next
  // call.
  if (!tabla_.Cargados) LoadIdioma(codigo_);
  if (!tabla_.Cargados) return {};
  const std::string* found = tabla_.Buscar(clave);
  if (!found) return {};
  std::string text = rt::Replace(*found, "%CRLF%", "\r\n");
  if (quitarAmpersand) text = rt::Replace(text, "&", "");
  return text;
}
