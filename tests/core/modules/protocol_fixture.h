#pragma once
// A clean generator protocol for each test: no module registered, no
// educational system and no subject texts, an empty catalogue, a known
// chemistry text table and the common error texts, and a repeatable random
// stream.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/modules/catalogue.h"
#include "core/texts/common_texts.h"
#include "core/modules/educational_system.h"
#include "core/generator_params.h"
#include "core/texts/language_files.h"
#include "core/modules/module_registry.h"
#include "core/modules/subject_texts.h"
#include "platform/random_stream.h"

namespace protocol_testing {

using Textos = std::vector<std::pair<std::string, std::string>>;

// The chemistry generator texts the tests' modules look up.
inline void UsarTextosQUI(const Textos& textos) {
  std::vector<LineaIdioma> lineas;
  for (const auto& [clave, texto] : textos) lineas.push_back({clave, texto});
  TextosMGE().QUI.Tomar(std::move(lineas));
}

// The texts of subject `asignatura` of the chosen educational system, as if
// loaded from its file; the subjects before it keep theirs.
inline void UsarTextosAsig(int asignatura, const Textos& textos) {
  std::vector<LineaIdioma> lineas;
  for (const auto& [clave, texto] : textos) lineas.push_back({clave, texto});
  TablasTextosAsig& t = TextosAsignaturas();
  if (t.PorAsignatura.size() <= static_cast<size_t>(asignatura))
    t.PorAsignatura.resize(static_cast<size_t>(asignatura) + 1);
  t.PorAsignatura[static_cast<size_t>(asignatura)].Tomar(std::move(lineas));
  t.TextosAsigCargados = true;
}

// The record fields as the tests spell them out, independent of the code.
inline std::string Pad(const std::string& s, size_t width) {
  std::string out = s.substr(0, width);
  out.resize(width, ' ');
  return out;
}

class Protocol : public ::testing::Test {
 protected:
  void SetUp() override {
    Restablecer();
    Comunes().TxtError_in_module = "Error in module";
    Comunes().TxtError_no_routine = "There is no routine for problem type ";
    SharedRandom().UseFixedSeed(20240611);
  }
  void TearDown() override {
    Restablecer();
    SharedRandom().UseClock();
  }

 private:
  static void Restablecer() {
    OlvidarModulosRegistrados();
    SistemaEducativo() = DatosSYSEDU{};
    TextosAsignaturas() = TablasTextosAsig{};
    Catalogo() = EstadoCatalogo{};
    Generador() = ParametrosGenerador{};
    TextosMGE() = TextosGenerador{};
    Comunes() = TextosComunes{};
  }
};

}  // namespace protocol_testing
