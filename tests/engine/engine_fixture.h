#pragma once
// A page on the fixed-metric recording surface (see engine/recording_surface.h:
// 0.5 em per character, TH 1.125 em = 270 twips at 12 points, ascent 0.9 em)
// as the page view at zoom 1: 11940 × 16875 twips, page 11910 × 16845, margins
// of 16 mm (907.09 twips). Every test starts from start-up's state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/notation.h"
#include "engine/page_layout.h"
#include "engine/recording_surface.h"
#include "engine/symbols.h"

class EnginePage : public ::testing::Test {
 protected:
  void SetUp() override {
    HTFC_IniciarSimbolos();
    Notacion() = AjustesNotacion{};
    PaginaHTFC() = HTFC_Pagina{};
    PaginaHTFC().HTFC_Pantalla = &surface;
    MarcasPagina() = MarcaPagina{};
    EstadoHTFC().HTFC_ColorBC = 0;
  }

  // Lays `text` out on the page view and returns what was drawn.
  std::string Layout(const std::string& text, double size = 12) {
    surface.ClearLog();
    HTFC_ImprimirTexto(text, size, surface);
    return surface.Log();
  }

  // The log's lines that begin with `command` ("text", "line", ...).
  std::vector<std::string> Lines(const std::string& log, const std::string& command) const {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < log.size()) {
      const size_t end = log.find('\n', start);
      const std::string line = log.substr(start, end - start);
      if (line.rfind(command + " ", 0) == 0) out.push_back(line);
      start = end == std::string::npos ? log.size() : end + 1;
    }
    return out;
  }

  RecordingSurface surface;
};

// A log line as written in the test's source (UTF-8, like the logs).
inline std::string U8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// The left margin of the page view at zoom 1, 16 mm in twips, rounded.
inline constexpr int kMargin = 907;
