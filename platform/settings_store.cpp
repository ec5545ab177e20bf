/*
 * Keeps settings per application in "[section]" and "key=value" files, or in an in-memory map.
 * Each file operation reads the whole file, parses it into sections of entries, changes that
 * structure, serializes it and writes it atomically only when the text differs from the bytes that
 * were read. Texts are escaped as Windows-1252 and then stored as UTF-8; reading reverses both
 * steps. Section and key names match without regard to case, but they keep the spelling of their
 * first writing.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/cp1252.h"
#include "platform/files.h"

namespace {

struct Entry {
  std::string key;  // Windows-1252, as first written
  std::string value;
};
struct Section {
  std::string name;
  std::vector<Entry> entries;
};
using Document = std::vector<Section>;

bool SameName(std::string_view a, std::string_view b) {
  // The size check only skips the upper-casing when the lengths already differ.
  return a.size() == b.size() && cp1252::ToUpper(a) == cp1252::ToUpper(b);
}

// Backslash escapes keep every byte of a text on one line and keep "=" and
// "]" of names from ending them early.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '=':
        out += "\\e";
        break;
      case '[':
        out += "\\o";
        break;
      case ']':
        out += "\\c";
        break;
      default:
        out += c;
    }
  }
  // Escaping happens on the Windows-1252 bytes before conversion, so "a=b" is stored as "a\eb" and
  // can no longer split a key from its value.
  return cp1252::ToUtf8(out);
}

std::string Unescape(std::string_view utf8) {
  const std::string text = cp1252::FromUtf8(utf8);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // The pre-increment consumes the escape letter; any other letter stands for itself, so "\\\\"
    // gives "\\".
    switch (text[++i]) {
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 'e':
        out += '=';
        break;
      case 'o':
        out += '[';
        break;
      case 'c':
        out += ']';
        break;
      default:
        out += text[i];
    }
  }
  return out;
}

Document Parse(const std::string& bytes) {
  Document doc;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line(bytes.data() + pos, end - pos);
    // After the last line, pos goes past the end and the loop stops; a final line with no newline
    // is still read.
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // A header line needs '[' first and ']' last, after any CR has been stripped.
      doc.push_back({Unescape(line.substr(1, line.size() - 2)), {}});
    } else if (const size_t eq = line.find('='); eq != std::string_view::npos && !doc.empty()) {
      doc.back().entries.push_back({Unescape(line.substr(0, eq)), Unescape(line.substr(eq + 1))});
    }
  }
  return doc;
}

std::string Serialize(const Document& doc) {
  std::string out;
  for (const Section& s : doc) {
    // A section with no entries is not written, so clearing a section removes its header from the
    // file.
    if (s.entries.empty()) continue;
    out += "[" + Escape(s.name) + "]\n";
    for (const Entry& e : s.entries) out += Escape(e.key) + "=" + Escape(e.value) + "\n";
    out += "\n";
  }
  return out;
}

Section* FindSection(Document& doc, std::string_view name) {
  for (Section& s : doc) {
    if (SameName(s.name, name)) return &s;
  }
  return nullptr;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

// Slashes are replaced so that an application name cannot reach another folder: "a/b" becomes
// "a_b.ini".
std::filesystem::path FileSettingsStore::FileOf(std::string_view app) const {
  std::string name = cp1252::ToUtf8(app);
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '_';
  }
  return folder_ / (name + ".ini");
}

std::string FileSettingsStore::Get(std::string_view app, std::string_view section,
                                   std::string_view key, std::string_view fallback) {
  // A missing or unreadable file gives the fallback.
  const auto bytes = files::ReadWholeFile(FileOf(app));
  if (!bytes) return std::string(fallback);
  Document doc = Parse(*bytes);
  if (const Section* s = FindSection(doc, section)) {
    for (const Entry& e : s->entries) {
      // When keys repeat, the first match wins.
      if (SameName(e.key, key)) return e.value;
    }
  }
  return std::string(fallback);
}

bool SettingsStore::SaveAll(std::string_view app, std::string_view section, const Values& values) {
  bool ok = true;
  // Save is called before "&& ok", so one failure does not stop the remaining keys from being
  // written.
  for (const auto& [key, value] : values) ok = Save(app, section, key, value) && ok;
  return ok;
}

bool FileSettingsStore::Save(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value) {
  // Goes through SaveAll so that one key costs one read and one write.
  return SaveAll(app, section, {{std::string(key), std::string(value)}});
}

bool FileSettingsStore::SaveAll(std::string_view app, std::string_view section,
                                const Values& values) {
  const auto path = FileOf(app);
  const std::optional<std::string> bytes = files::ReadWholeFile(path);
  Document doc = Parse(bytes.value_or(std::string()));
  Section* s = FindSection(doc, section);
  if (!s) {
    // A new section takes the spelling given here; an existing section keeps its own spelling.
    doc.push_back({std::string(section), {}});
    s = &doc.back();
  }
  for (const auto& [name, value] : values) {
    const std::string& key = name;
    const auto e = std::find_if(s->entries.begin(), s->entries.end(),
                                [&](const Entry& e) { return SameName(e.key, key); });
    if (e != s->entries.end()) {
      // Only the value is replaced, and the key keeps its stored spelling; when a key appears
      // twice in `values`, the later value wins.
      e->value = value;
    } else {
      s->entries.push_back({key, value});
    }
  }
  std::string text = Serialize(doc);
  // The comparison is against the file's bytes, so a file in another form (CRLF endings, blank
  // sections) is rewritten even when no value changed.
  if (bytes && text == *bytes) return true;
  // The folder is created first so that the very first save in a fresh profile has somewhere to
  // go.
  files::CreateFolder(folder_);
  return files::WriteFileAtomic(path, text);
}

void FileSettingsStore::Delete(std::string_view app, std::string_view section,
                               std::string_view key) {
  const auto path = FileOf(app);
  const auto bytes = files::ReadWholeFile(path);
  if (!bytes) return;
  Document doc = Parse(*bytes);
  Section* s = FindSection(doc, section);
  if (!s) return;
  if (key.empty()) {
    // With every entry gone, Serialize leaves the section out of the file altogether.
    s->entries.clear();
  } else {
    std::erase_if(s->entries, [&](const Entry& e) { return SameName(e.key, key); });
  }
  const std::string text = Serialize(doc);
  if (text != *bytes) files::WriteFileAtomic(path, text);
}

std::string MemorySettingsStore::Get(std::string_view app, std::string_view section,
                                     std::string_view key, std::string_view fallback) {
  // Only section and key are upper-cased; the application name must match exactly.
  const auto it = values_.find({std::string(app), cp1252::ToUpper(section), cp1252::ToUpper(key)});
  return it == values_.end() ? std::string(fallback) : it->second;
}

bool MemorySettingsStore::Save(std::string_view app, std::string_view section, std::string_view key,
                               std::string_view value) {
  values_[{std::string(app), cp1252::ToUpper(section), cp1252::ToUpper(key)}] = std::string(value);
  return true;
}

void MemorySettingsStore::Delete(std::string_view app, std::string_view section,
                                 std::string_view key) {
  const std::string seccion = cp1252::ToUpper(section);
  std::erase_if(values_, [&](const auto& entrada) {
    const auto& [a, s, k] = entrada.first;
    // An empty key matches every key of the section, which deletes the whole section.
    return a == app && s == seccion && (key.empty() || k == cp1252::ToUpper(key));
  });
}
