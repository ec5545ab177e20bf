/*
 * Gives the collection reader its messages from a fixed table of keys with their English, with a
 * second, changeable set of texts read from the language file laid over it. PonerTexto sets or
 * removes a language-file text for a key. Texto looks the key up there first, falls back to the
 * table, and fills the placeholders in one left-to-right pass. Contado only chooses between a
 * singular and a plural key before calling Texto. The language-file texts live in one
 * function-local static map that every call shares.
 */
#include "core/collection/reader_texts.h"

#include <algorithm>
#include <map>

namespace lector {
namespace {

// Ingles takes the first entry with a matching key, so a key must stand here once: a second entry
// under the same key would never be said. A text may use a placeholder more than once ("%N%" in
// Col_RecordLeftOut1 and Col_DataGone), and Texto fills each place it stands. The closing '%'
// keeps "%N%" from matching the start of "%NAME%" or "%NAME%" from matching "%N%".
constexpr TextoLector kTextos[] = {
    {"Col_Byte", "Byte %N%: %TEXT%"},
    // The file as a whole and its header.
    {"Col_TooLarge", "The file is larger than a collection file can be."},
    {"Col_NotCollection", "This is not a collection file: it does not begin with \"#CABECERA(\"."},
    {"Col_OpeningDamaged",
     "The file begins with %TEXT% where \"#CABECERA(\" belongs: the header is read from byte "
     "%N%."},
    {"Col_HeaderNoEnd", "The header has no end (\"#CABECERA)\" is missing)."},
    {"Col_HeaderEndDamaged",
     "The header's end \"#CABECERA)\" is damaged: the problems are read from byte %N%."},
    {"Col_HeaderLacks", "The header lacks %TAG%: %WHAT%"},
    {"Col_ElementDamaged", "%FIELD% is damaged (%TAG% not found): %WHAT%"},
    {"Col_LeftEmpty", "it is left empty."},
    {"Col_UsualSetting", "the usual setting is used."},
    {"Col_PicturesAfterProblems", "the pictures are looked for after the last problem."},
    {"Col_TextTooLong",
     "%FIELD% is %N% characters long, more than the %MAX% a header text holds: its first %MAX% "
     "are kept."},
    {"Col_NotANumber", "%FIELD% reads %TEXT%, which is not a number: the usual setting is used."},
    {"Col_TableStartDamaged",
     "The start of the problem table (\"#PROPARAM(\") is damaged: the table is taken to start at "
     "the header's start."},
    {"Col_TableEndDamaged",
     "The end of the problem table (\"#PROPARAM)\") is damaged: the table is taken to end where "
     "the header goes on."},
    {"Col_Field_PRETIT", "The line above the title"},
    {"Col_Field_TITULO", "The title"},
    {"Col_Field_POSTI1", "The first line under the title"},
    {"Col_Field_POSTI2", "The second line under the title"},
    {"Col_Field_POSNUMPAG", "The place of the page numbers"},
    {"Col_Field_COLRESPRO", "The colour behind the problem numbers"},
    {"Col_Field_ORDENA", "The order of the problems"},
    {"Col_Field_PAGINI", "The first page number"},
    {"Col_Field_POSSOL", "The place of the answers"},
    {"Col_Field_PROPRE", "The text before each problem number"},
    {"Col_Field_PROSUF", "The text after each problem number"},
    {"Col_Field_PROINI", "The first problem number"},
    {"Col_Field_BINDIR", "The place of the pictures"},
    // The pictures' directory and the pictures.
    {"Col_DirUndeclared",
     "The header says the file holds no pictures, but a directory of them follows the last "
     "problem at byte %N%: the pictures are read from there."},
    {"Col_DirPlaceNoPositionFound",
     "The place of the pictures reads %TEXT%, which is no position, but their directory follows "
     "the last problem at byte %N%: the pictures are read from there."},
    {"Col_DirMoved",
     "The pictures' directory should start at byte %N%, but it follows the last problem at byte "
     "%M%: the pictures are read from there."},
    {"Col_DirStartDamaged",
     "The pictures' directory is damaged at its start: the entries that read after the last "
     "problem, at byte %N% on, are read."},
    {"Col_DirPlaceNoPosition",
     "The place of the pictures reads %TEXT%, which is no position: the pictures cannot be "
     "found."},
    {"Col_DirBeyondFile",
     "The pictures' directory should start at byte %N%, which the file does not reach: no "
     "picture can be read."},
    {"Col_DirNowhere",
     "The pictures' directory should start at byte %N%, but none stands there nor after the "
     "last problem: no picture can be read."},
    {"Col_DirNoise1",
     "%N% byte in the pictures' directory belongs to no entry: it is passed over."},
    {"Col_DirNoise",
     "%N% bytes in the pictures' directory belong to no entry: they are passed over."},
    {"Col_PicNotPlain", "Picture %N%, %NAME%, is not named as a plain file: it is left out."},
    {"Col_PicNoPosition", "Picture %N%, %NAME%, has no valid position: it is left out."},
    {"Col_PicNoLength", "Picture %N%, %NAME%, has no valid length: it is left out."},
    {"Col_PicPositionWrong",
     "Picture %N%, %NAME%: its position %TEXT% disagrees with the lengths of the pictures around "
     "it: it is read from byte %M%."},
    {"Col_PicLengthNext",
     "Picture %N%, %NAME%: its length %TEXT% disagrees with where the next picture starts: it is "
     "read as %M% bytes."},
    {"Col_PicLengthEnd",
     "Picture %N%, %NAME%: its length %TEXT% disagrees with where the file ends: it is read as "
     "%M% bytes."},
    {"Col_PicBytesIn1",
     "Picture %N%, %NAME% (%LEN% bytes), holds %M% byte more than its entry gives: it is left "
     "out."},
    {"Col_PicBytesIn",
     "Picture %N%, %NAME% (%LEN% bytes), holds %M% bytes more than its entry gives: it is left "
     "out."},
    {"Col_PicBytesOut",
     "Picture %N%, %NAME% (%LEN% bytes), lacks %M% of its bytes: it is left out."},
    {"Col_DataNoise1", "%N% byte before picture %M% belongs to no picture: it is passed over."},
    {"Col_DataNoise", "%N% bytes before picture %M% belong to no picture: they are passed over."},
    {"Col_DataTrailing1",
     "%N% byte after the last picture belongs to no picture: it is passed over."},
    {"Col_DataTrailing",
     "%N% bytes after the last picture belong to no picture: they are passed over."},
    {"Col_DataGone1",
     "%N% byte is missing before picture %M%: the pictures from there on are read a byte "
     "earlier."},
    {"Col_DataGone",
     "%N% bytes are missing before picture %M%: the pictures from there on are read %N% bytes "
     "earlier."},
    {"Col_PicNameTwice",
     "Picture %N% bears the name %NAME% of picture %M%: one of the two names is damaged, and "
     "picture %N% is left out."},
    {"Col_PicEntryDamaged",
     "Picture %N%, %NAME%, has a damaged entry in the pictures' directory: it is left out."},
    {"Col_PicPastEnd",
     "Picture %N%, %NAME% (%LEN% bytes), runs past the end of the file: it is left out."},
    {"Col_PicPastEndAfter",
     "Picture %N%, %NAME% (%LEN% bytes), runs past the end of the file after %M% bytes: it is "
     "left out."},
    {"Col_PicNotWhole",
     "Picture %N%, %NAME% (%LEN% bytes), is damaged: its bytes are no whole %FORMAT% picture: "
     "it is left out."},
    {"Col_PicDamaged",
     "Picture %N%, %NAME% (%LEN% bytes), is damaged: its bytes run into the picture before it: "
     "it is left out."},
    {"Col_PicDrawnByNone",
     "Picture %N%, %NAME%, is drawn by none of the problems read: its name, or the problem that "
     "draws it, is damaged."},
    {"Col_PicLost1",
     "%PROBLEMS% draws the picture %NAME%, which neither the file holds whole nor this computer "
     "has: it shows it missing."},
    {"Col_PicLost",
     "%PROBLEMS% draw the picture %NAME%, which neither the file holds whole nor this computer "
     "has: they show it missing."},
    // Problems named in a message.
    {"Col_Problem", "Problem %N%"},
    {"Col_Problems", "Problems %LIST%"},
    {"Col_ProblemRange", "Problems %A% to %B%"},
    {"Col_ListAnd", "and"},
    {"Col_ListMore", "%N% more"},
    // The problem elements; each text ends in Col_LeftOut, or in a full
    // stop where the file cannot be read at all.
    {"Col_LeftOut", ": left out."},
    {"Col_ProblemMissing1", "%PROBLEMS% is missing or cut short (%TAG% not found)"},
    {"Col_ProblemMissing", "%PROBLEMS% are missing or cut short (%TAG% not found)"},
    {"Col_ProblemBytesBefore1", "%N% byte before problem %M% belongs to no problem"},
    {"Col_ProblemBytesBefore", "%N% bytes before problem %M% belong to no problem"},
    {"Col_ProblemNoStart", "Problem %N% does not start with %TAG%"},
    {"Col_ProblemNoTexts",
     "Problem %N% has no statement and solution in \"#ENU(\" and \"#SOL(\" elements"},
    {"Col_ProblemControlStatement", "Problem %N% holds the control byte %BYTE% in its statement"},
    {"Col_ProblemControlSolution", "Problem %N% holds the control byte %BYTE% in its solution"},
    {"Col_ProblemNoRecord", "Problem %N% has no record in the problem table"},
    {"Col_NoProblems", "The collection has no problems."},
    // The problem table. A record left out: what is wrong with it (%WHAT%,
    // one of the Col_Rec texts) and what is left out.
    {"Col_RecordLeftOut1", "Problem record %N%%WHAT%: problem %N% is left out."},
    {"Col_RecordLeftOut", "Problem records %A% to %B%%WHAT%: problems %A% to %B% are left out."},
    {"Col_RecordUnread", "Problem record %N%%WHAT%."},
    {"Col_RecModuleByte", ": the module name holds the byte %BYTE%, which no name holds"},
    {"Col_RecModuleName", ": the module name %NAME% is not a module's name"},
    {"Col_RecField", ": the %FIELD% field %TEXT% is not a number"},
    {"Col_RecField_type", "type"},
    {"Col_RecField_auxiliary", "auxiliary"},
    {"Col_RecField_variant", "variant"},
    {"Col_RecField_items", "items"},
    {"Col_RecField_count", "count"},
    {"Col_RecField_ordinal", "ordinal"},
    {"Col_RecNumber", ": its number %TEXT% is not a number"},
    {"Col_RecNumberPlace", ": its number %TEXT% is out of its place"},
    {"Col_RecNumberOutOfStep",
     "Problem record %N%: its number %TEXT% is out of step with the records around it: the "
     "record is read in its place."},
    {"Col_RecTwiceDiffering", " stands twice in the table, the two differing"},
    {"Col_RecLength1", " is %L% bytes long, not %M%"},
    {"Col_RecLength", " are %L% bytes long, not %M%"},
    {"Col_RecTwice", "Problem record %N% stands twice in the table: the second is passed over."},
    {"Col_RecNoise1",
     "%N% byte before problem record %M% belongs to no record: it is passed over."},
    {"Col_RecNoise",
     "%N% bytes before problem record %M% belong to no record: they are passed over."},
    {"Col_RecTrailing1",
     "%N% byte after the last problem record belongs to no record: it is passed over."},
    {"Col_RecTrailing",
     "%N% bytes after the last problem record belong to no record: they are passed over."},
    {"Col_RecReadFromEnd",
     "Problem record %N% is %L% bytes long, not 102: it is read from the line end that closes "
     "it."},
    {"Col_TableTooLong",
     "The problem table is %N% bytes long, far more than a collection's 500 problems take."},
    {"Col_TableNotWhole",
     "The problem table is %N% bytes long, which is no whole number of 102-byte records."},
    {"Col_TableNoRecord", "No record of the problem table reads."},
};

// A function-local static is built on its first call, so the map exists whenever PonerTexto or
// Texto first runs. The std::less<> comparator lets find in Texto take the key as a string_view
// without building a std::string for each lookup.
std::map<std::string, std::string, std::less<>>& Dados() {
  static std::map<std::string, std::string, std::less<>> dados;
  return dados;
}

// Searches the table from its start, so the cost grows with the number of texts. An unknown key
// gives an empty view, so Texto then returns an empty string.
std::string_view Ingles(std::string_view clave) {
  const auto it = std::find_if(std::begin(kTextos), std::end(kTextos),
                               [&](const TextoLector& t) { return t.clave == clave; });
  return it == std::end(kTextos) ? std::string_view() : it->ingles;
}

}  // namespace

// The span views the static table itself, in the order written above, and stays valid for the
// whole run.
std::span<const TextoLector> TextosIngleses() {
  return kTextos;
}

// Erasing, not storing, an empty text also removes a text given earlier for the same key, so that
// key goes back to its English.
void PonerTexto(std::string_view clave, std::string texto) {
  if (texto.empty()) {
    Dados().erase(std::string(clave));
  } else {
    // A second text for the same key replaces the first.
    Dados()[std::string(clave)] = std::move(texto);
  }
}

// Example: Texto("Col_PicNoPosition", {{"%N%", "3"}, {"%NAME%", "a.gif"}}) copies "Picture " and
// at the '%' finds "%N%". It writes "3" and steps three characters on. At the next '%', "%N%"
// fails on 'A', so "%NAME%" matches and gives "Picture 3, a.gif, has no valid position: it is left
// out."
std::string Texto(std::string_view clave,
                  std::initializer_list<std::pair<std::string_view, std::string>> valores) {
  const auto dado = Dados().find(clave);
  // The view into the map's string stays valid through the loop, because nothing below changes the
  // map.
  const std::string_view texto =
      dado != Dados().end() ? std::string_view(dado->second) : Ingles(clave);
  // One pass over the text: a value is never searched again, so a name
  // quoted from the file cannot fill a placeholder.
  std::string out;
  for (size_t en = 0; en < texto.size();) {
    // Only a '%' starts a search through the values, so every other character costs one
    // comparison. When two values share a name, find_if takes the first one given.
    const auto valor = texto[en] != '%'
                           ? valores.end()
                           : std::find_if(valores.begin(), valores.end(), [&](const auto& v) {
                               return texto.substr(en).starts_with(v.first);
                             });
    // A '%' that starts no given placeholder is copied as it is, and the scan goes on at the next
    // character. A placeholder left out of `valores` therefore shows in the text unfilled, for
    // example "%TEXT%".
    if (valor == valores.end()) {
      out += texto[en++];
    } else {
      out += valor->second;
      // The skip goes past the whole placeholder, both '%' signs included, so its closing '%'
      // cannot start another match.
      en += valor->first.size();
    }
  }
  return out;
}

// Only n == 1 picks the singular key, so 0 reads as plural. For example, Contado(1,
// "Col_DirNoise1", "Col_DirNoise", {{"%N%", "1"}}) gives "1 byte in the pictures' directory
// belongs to no entry: it is passed over.", and n = 0 uses Col_DirNoise.
std::string Contado(size_t n, std::string_view uno, std::string_view varios,
                    std::initializer_list<std::pair<std::string_view, std::string>> valores) {
  return Texto(n == 1 ? uno : varios, valores);
}

}  // namespace lector
