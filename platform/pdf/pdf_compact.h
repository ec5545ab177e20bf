#pragma once
// Smaller PDF files of the program's pages. Qt's PDF writer, which the PDF
// files and the printers print through, places and shows every glyph with
// operators of its own; the pages' content streams are rewritten here with
// one text object for the runs of one colour and one operator for a line
// of glyphs in one font (see pdf_text_runs.h), which makes a PDF of
// exercise sheets a quarter to a third smaller. What is drawn stays where
// it was, and the fonts, pictures and everything else stay byte for byte.
//
// Only what the rewriter fully reads is rewritten: a file of another make
// (see pdf_file.h), a page whose content it cannot inflate or parse, and
// text in a font whose widths it does not have stay as they were.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pdf {

// The PDF `datos` with its pages' text rewritten; nothing when no page came
// out smaller (the file is best left as it is).
std::optional<std::string> CompactarTexto(std::string_view datos);

}  // namespace pdf

// Rewrites the PDF file `archivo` so, in place and safely (see
// files::WriteFileAtomic). False when it stays as it was: nothing to gain,
// or it could not be read or written.
bool CompactarArchivoPdf(const std::filesystem::path& archivo);
