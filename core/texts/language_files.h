#pragma once
// Language files: "[key]=text" lines in Windows-1252, separated by CR LF,
// in the "lang" folder under the program folder. Three kinds share the
// format: window texts, generator texts (one file per area) and subject
// texts. Keys compare trimmed and without regard to case; the first line
// with a key wins.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// How a key line is split into key and text.
enum class FormatoLinea {
  Generador,  // first "]=", text after it as it stands
  Ventana,    // first "]", then the first "=" at or after it; text after it
  Asignatura, // first "]=", text after it trimmed
};

// A key line of a file: the key as written (between "[" and the separator)
// and the text.
struct LineaIdioma {
  std::string clave_escrita;
  std::string texto;
};

// Splits a file at CR LF (a lone CR or LF does not end a line).
std::vector<std::string_view> PartirLineasCrLf(std::string_view bytes);

// The key lines of a file, in order; nothing when a key line lacks its
// separator or the file has no key line at all (the whole file is rejected).
std::optional<std::vector<LineaIdioma>> LeerLineasIdioma(std::string_view bytes,
                                                         FormatoLinea formato);

// Key normalisation shared by the loaders and the lookups.
std::string NormalizarClave(std::string_view clave);

// One loaded table: keys (normalised) and texts in file order, with an index
// of the first entry of every key.
struct TablaTextos {
  std::vector<std::string> Claves;
  std::vector<std::string> Textos;
  bool Cargados = false;

  void Tomar(std::vector<LineaIdioma> lineas);
  // The text of the first entry with the key, or nothing.
  const std::string* Buscar(std::string_view clave) const;

 private:
  std::unordered_map<std::string, size_t> indice_;
};

// ---- Generator texts -----------------------------------------------------

struct TextosGenerador {
  TablaTextos MAT, FIS, QUI;
};
TextosGenerador& TextosMGE();

// Loads "ENG_MGE_<area>.lmo" of the lang folder into the area's table
// ("MAT", "FIS" or "QUI"); a missing or rejected file leaves the table as it
// was. A text that ends in a blank is reported, and kept.
void LoadIdiomaMGE(std::string_view area);

// The text of a key of an area; a text with "@@" gives one of its wordings,
// at random when variante < 0, else wording variante mod n. A missing key
// (or unloadable area) gives "" and clears TextosOK.
std::string GetL_MAT(std::string_view clave, int variante = -1);
std::string GetL_FIS(std::string_view clave, int variante = -1);
std::string GetL_QUI(std::string_view clave, int variante = -1);

// The wording picked from a text with "@@" alternatives (the text itself
// when it has none, without drawing a random number).
std::string ElegirVariante(const std::string& texto, int variante);

// ---- Window texts --------------------------------------------------------

// A window's own texts, from "ENG_WIN_<code>.lmo".
class TablaIdioma {
 public:
  explicit TablaIdioma(std::string codigo) : codigo_(std::move(codigo)) {}

  // Loads the window file of `codigo`; on failure the old texts stay and the
  // table counts as not loaded.
  void LoadIdioma(std::string_view codigo);

  // The text of a key ("" when missing), "%CRLF%" made a line break and,
  // with quitarAmpersand, every "&" removed. Loads the window's own file
  // first when the table is not loaded.
  std::string GetL_win(std::string_view clave, bool quitarAmpersand = false);

  bool IdiomaCargado() const { return tabla_.Cargados; }
  const std::string& Codigo() const { return codigo_; }

 private:
  std::string codigo_;
  TablaTextos tabla_;
};

// The path of a language file given its name within the lang folder.
std::filesystem::path RutaIdioma(std::string_view nombre);
