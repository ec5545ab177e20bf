#pragma once
// The name Save As proposes for a collection that has no file yet: its
// title, numbered when the folder already holds collections of that name.

#include <filesystem>
#include <string>

// The title (Windows-1252) without ":" and "/" is T. When some file of
// `carpeta` begins with T and ends in ".col", T is followed by the first of
// the two-digit numbers 01 to 99 that names no file there ("T01.col"...);
// when all 99 exist, or no such file exists, T itself. An empty title
// proposes nothing.
std::filesystem::path PropuestaPorTitulo(const std::string& titulo,
                                         const std::filesystem::path& carpeta);
