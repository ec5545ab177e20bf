#include "generators/chemistry/etq/etq_text.h"

#include "core/generator_params.h"
#include "core/modules/generator_services.h"
#include "core/texts/language_files.h"
#include "platform/random_stream.h"
#include "platform/runtime.h"

namespace etq {

std::string T(std::string_view clave) {
  return GetL_QUI(clave, -1);
}

std::string FC(double x) {
  return FormatoCientifico(x, 4);
}

double Impreso(double x) {
  std::string t = rt::Replace(FC(x), "&.", ".");
  t = rt::Replace(t, "&E", "E");
  return rt::Val(t);
}

bool RndMayorQue(double umbral) {
  return static_cast<double>(static_cast<float>(Rnd())) > static_cast<float>(umbral);
}

int Forma(int numFormas) {
  const int resto = Generador().NumVariante % numFormas;
  return (resto < 0 ? resto + numFormas : resto) + 1;
}

bool RamaCatalogo(const char* numSubtema, const char* clase) {
  ParametrosGenerador& g = Generador();
  if (!g.ModoCatalogo) return false;
  g.ClaseProblema = clase;
  g.NombreAsignatura = T("Asig");
  g.NumTema = "780";
  g.ClaveTema = "T_Estequiometria";
  g.NumSubtema = numSubtema;
  return true;
}

std::string RellenarMarcadores(std::string texto, const std::vector<Marcador>& marcadores) {
  for (const Marcador& m : marcadores) texto = rt::Replace(texto, m.nombre, m.valor);
  return texto;
}

void FallaSorteo(const char* rutina) {
  if (!Generador().TextosOK) return;
  throw rt::RuntimeError(rt::kInvalidCall, std::string(rutina) + ": no usable data after " +
                                               std::to_string(kMaxIntentos) + " draws");
}

}  // namespace etq
