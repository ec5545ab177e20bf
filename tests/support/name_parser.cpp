/*
 * Runs the name parser found on the system over many names in one Java process and reads its CML
 * answer back into atom counts and net charge per name. ParserNombres only tells whether the jar
 * and a working java are present. LeerNombresParser writes the names with plain hyphens to a
 * temporary file, reads the parser's standard output through popen, and scans it with plain string
 * searches. Results are keyed by the name the parser echoes, then copied under each asked-for name
 * that held "&hy".
 */
#include "tests/support/name_parser.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/support/test_support.h"

namespace testing_support {

std::string ParserNombres() {
  const char* const jar = "/usr/share/java/opsin.jar";
  // An empty answer here makes the command in LeerNombresParser fail, so its map comes back empty.
  if (!std::filesystem::exists(jar)) return {};
  if (std::system("java -version >/dev/null 2>&1") != 0) return {};
  return jar;
}

namespace {

// A name as the parser reads it: the markup's real hyphen "&hy" as "-".
std::string ConGuionesLlanos(std::string nombre) {
  // Each search starts again from the beginning; the "-" put in holds no "&", so the loop ends.
  // For example, "but&hy1&hyene" becomes "but-1-ene".
  for (size_t p; (p = nombre.find("&hy")) != std::string::npos;) nombre.replace(p, 3, "-");
  return nombre;
}

}  // namespace

std::map<std::string, std::optional<NombreLeido>> LeerNombresParser(
    const std::vector<std::string>& nombres) {
  std::map<std::string, std::optional<NombreLeido>> leidos;
  TempFolder carpeta;
  const std::filesystem::path entrada = carpeta.path() / "names.txt";
  {
    std::ofstream f(entrada);
    for (const std::string& n : nombres) f << ConGuionesLlanos(n) << '\n';
  }
  const std::string orden =
      "java -jar " + ParserNombres() + " -ocml '" + entrada.string() + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
  std::string cml;
  if (tubo) {
    char bloque[65536];
    for (size_t n; (n = fread(bloque, 1, sizeof bloque, tubo.get())) > 0;) cml.append(bloque, n);
  }
  // Plain searches: the parser's answer is large and regular.
  auto atributo = [](const std::string& etiqueta, const std::string& nombre) {
    const size_t p = etiqueta.find(" " + nombre + "=\"");
    // For ` formalCharge="-1"` this yields -1: the offset skips the space, the name, "=" and the
    // quote, which is the name's size plus 3. An absent attribute counts as 0.
    return p == std::string::npos ? 0 : std::atoi(etiqueta.c_str() + p + nombre.size() + 3);
  };
  for (size_t p = cml.find("<molecule"); p != std::string::npos; p = cml.find("<molecule", p + 1)) {
    const size_t fin = cml.find("</molecule>", p);
    if (fin == std::string::npos) break;
    const std::string cuerpo = cml.substr(p, fin - p);
    const size_t n1 = cuerpo.find("<name");
    // A molecule without a name element is skipped and leaves no entry.
    if (n1 == std::string::npos) continue;
    const size_t n2 = cuerpo.find('>', n1) + 1;
    const std::string nombre = cuerpo.substr(n2, cuerpo.find("</name>", n2) - n2);
    NombreLeido l;
    for (size_t a = cuerpo.find("<atom "); a != std::string::npos;
         a = cuerpo.find("<atom ", a + 1)) {
      const std::string etiqueta = cuerpo.substr(a, cuerpo.find('>', a) - a);
      const size_t e = etiqueta.find("elementType=\"");
      if (e == std::string::npos) continue;
      const size_t e0 = e + 13;
      l.atomos[etiqueta.substr(e0, etiqueta.find('"', e0) - e0)] += 1;
      l.carga += atributo(etiqueta, "formalCharge");
      // Each atom adds one to its element, and its hydrogenCount adds implicit hydrogens to H.
      if (const int h = atributo(etiqueta, "hydrogenCount"); h > 0) l.atomos["H"] += h;
    }
    // A molecule with no atoms is a name the parser could not read.
    leidos[nombre] = l.atomos.empty() ? std::nullopt : std::optional<NombreLeido>(l);
  }
  // Each name as it was asked for, "&hy" included.
  for (const std::string& n : nombres) {
    const std::string llano = ConGuionesLlanos(n);
    // The plain-hyphen key stays in the map as well.
    if (llano != n && leidos.count(llano)) leidos[n] = leidos[llano];
  }
  return leidos;
}

}  // namespace testing_support
