#include "generators/chemistry/ter/ter_text.h"

#include "core/generator_params.h"
#include "core/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace ter {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

bool RndMayorQue(double umbral) {
  return static_cast<float>(Rnd()) > static_cast<float>(umbral);
}

int Resto(int n) {
  // A code never holds a negative seed, but a hand-made one could.
  const int resto = Generador().NumVariante % n;
  return resto < 0 ? resto + n : resto;
}

bool RamaCatalogo(const char* numSubtema) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = "3";
  g.NombreAsignatura = T("Asig");
  g.NumTema = "790";
  g.ClaveTema = "T_Termoquimica";
  g.NumSubtema = numSubtema;
  return true;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

}  // namespace ter
