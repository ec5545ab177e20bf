#include "tests/generators/support/printed_giveaways.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "tests/generators/support/handbook_tables.h"

namespace generator_test {
namespace {

// ---- Nuclides ------------------------------------------------------------------

// What a problem prints or asks of a nucleus: its mass number ('A'), its
// neutrons ('N') or its protons ('Z'), and in which row or item of the problem (a row that
// prints what another row of its own table asks gives it away too).
struct Cifra {
  int z = 0, a = 0;
  char cantidad = 'A';
  bool imprime = true;
  int fila = 0;
};

std::string Nombre(int z, int a) { return SimboloDelElemento(z) + "-" + std::to_string(a); }

// A nucleus as the notation "#SPB(R27#T)(13#SPB)Al" prints it, checked
// against the symbol; the proton and the alpha particle of an equation are
// particles, not nuclides a problem asks about.
struct Notacion {
  int z, a;
};
std::vector<Notacion> Notaciones(const std::string& t) {
  static const std::regex kNotacion("#SPB\\(R([0-9]+)#T\\)\\(([0-9]+)#SPB\\)\\*?([A-Z][a-z]?)");
  std::vector<Notacion> v;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), kNotacion); it != std::sregex_iterator();
       ++it) {
    const int a = std::stoi((*it)[1]), z = std::stoi((*it)[2]);
    if (z < 1 || a < z || NumeroAtomicoDe((*it)[3]) != z) continue;
    if ((z == 1 && a == 1) || (z == 2 && a == 4)) continue;
    v.push_back({z, a});
  }
  return v;
}

// The lettered items of a text, by letter; the text before the first
// letter under '\0'.
std::map<char, std::string> PorLetra(const std::string& t) {
  static const std::regex kLetra("&\\+B([a-z])\\)&-B");
  std::map<char, std::string> items;
  char letra = '\0';
  size_t desde = 0;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), kLetra); it != std::sregex_iterator();
       ++it) {
    items[letra] += t.substr(desde, static_cast<size_t>(it->position()) - desde);
    letra = (*it)[1].str()[0];
    desde = static_cast<size_t>(it->position() + it->length());
  }
  items[letra] += t.substr(desde);
  return items;
}

void Imprimir(std::vector<Cifra>& v, int z, int a, int fila, const std::string& cantidades) {
  for (char c : cantidades) v.push_back({z, a, c, true, fila});
}

void Pedir(std::vector<Cifra>& v, int z, int a, int fila, const std::string& cantidades) {
  for (char c : cantidades) v.push_back({z, a, c, false, fila});
}

// The nuclides of a problem: every notation its statement prints (its mass
// number, its protons, and its neutrons, A - Z, as the notation is read); the one a
// blank of an equation stands for, read off the same item of the answer;
// an isotope's name ("Cl&hy35"); the rows of a composition table, each
// printing the cells its statement fills of the mass number, the
// neutrons and the protons (or the atomic number) and asking those it
// leaves empty. A sentence that prints a nucleus's protons and neutrons
// prints its notation as well.
std::vector<Cifra> Nucleos(const TProblema& p) {
  std::vector<Cifra> v;
  const std::map<char, std::string> enunciado = PorLetra(p.Enunciado);
  const std::map<char, std::string> solucion = PorLetra(p.Solucion);
  int fila = 0;
  for (const auto& [letra, texto] : enunciado) {
    ++fila;
    const std::vector<Notacion> impresas = Notaciones(texto);
    for (const Notacion& n : impresas) Imprimir(v, n.z, n.a, fila, "ANZ");
    const bool blanco = texto.find("......") != std::string::npos ||
                        texto.find("#SPB(R.....#T)(.....#SPB)") != std::string::npos;
    const auto r = solucion.find(letra);
    if (!blanco || letra == '\0' || r == solucion.end()) continue;
    std::vector<Notacion> faltan = Notaciones(r->second);
    for (const Notacion& n : impresas) {
      const auto it = std::find_if(faltan.begin(), faltan.end(),
                                   [&](const Notacion& x) { return x.z == n.z && x.a == n.a; });
      if (it != faltan.end()) faltan.erase(it);
    }
    for (const Notacion& n : faltan) Pedir(v, n.z, n.a, fila, "ANZ");
  }
  static const std::regex kIsotopo("(^|[^A-Za-z])([A-Z][a-z]?)(?:&hy|-)([0-9]{1,3})(?![0-9])");
  for (auto it = std::sregex_iterator(p.Enunciado.begin(), p.Enunciado.end(), kIsotopo);
       it != std::sregex_iterator(); ++it) {
    const int z = NumeroAtomicoDe((*it)[2]), a = std::stoi((*it)[3]);
    if (z > 0 && a >= z) Imprimir(v, z, a, ++fila, "A");
  }
  static const std::regex kFila(
      "&SP=10: *([A-Z][a-z]?)(?:#SPB\\(L[^#]*#T\\)\\( #SPB\\))?&SP=22:([0-9]*) *&SP=36:([0-9]*) "
      "*&SP=50:([0-9]*) *&SP=64:([0-9]*) *&SP=78:([0-9]*) *&LF");
  std::vector<std::smatch> dadas, completas;
  for (auto it = std::sregex_iterator(p.Enunciado.begin(), p.Enunciado.end(), kFila);
       it != std::sregex_iterator(); ++it)
    dadas.push_back(*it);
  for (auto it = std::sregex_iterator(p.Solucion.begin(), p.Solucion.end(), kFila);
       it != std::sregex_iterator(); ++it)
    completas.push_back(*it);
  for (size_t k = 0; k < dadas.size() && k < completas.size(); ++k) {
    if (completas[k][2].length() == 0 || completas[k][3].length() == 0) continue;
    const int z = std::stoi(completas[k][2]), a = std::stoi(completas[k][3]);
    ++fila;
    (dadas[k][3].length() > 0 ? Imprimir : Pedir)(v, z, a, fila, "A");
    (dadas[k][5].length() > 0 ? Imprimir : Pedir)(v, z, a, fila, "N");
    (dadas[k][2].length() > 0 || dadas[k][4].length() > 0 ? Imprimir : Pedir)(v, z, a, fila, "Z");
  }
  return v;
}

// ---- Organic compounds ------------------------------------------------------------

// The names of a compound as printed, each in lower case with its markup
// read: "2&hymethylpropane (isobutane)" is {"2-methylpropane",
// "isobutane"}, "butanoic / butyric acid" {"butanoic acid", "butyric
// acid"}, "ethyne or acetylene" {"ethyne", "acetylene"}.
std::set<std::string> Nombres(const std::string& impreso) {
  std::string t;
  for (size_t i = 0; i < impreso.size(); ++i) {
    if (impreso.compare(i, 3, "&hy") == 0) {
      t += '-';
      i += 2;
    } else if (impreso[i] == '&' && i + 2 < impreso.size() &&
               (impreso[i + 1] == '+' || impreso[i + 1] == '-')) {
      i += 2;
    } else if (impreso.compare(i, 4, "&FS=") == 0 && impreso.find(':', i) != std::string::npos) {
      i = impreso.find(':', i);
    } else {
      t += static_cast<char>(std::tolower(static_cast<unsigned char>(impreso[i])));
    }
  }
  std::vector<std::string> partes;
  if (const size_t p = t.find(" ("); p != std::string::npos) {
    partes.push_back(t.substr(0, p));
    std::string otro = t.substr(p + 2);
    otro = otro.substr(0, otro.find(')'));
    partes.push_back(otro);
  } else {
    partes.push_back(t);
  }
  std::set<std::string> nombres;
  for (std::string parte : partes) {
    for (const std::string sep : {" / ", " or "}) {
      const size_t p = parte.find(sep);
      if (p == std::string::npos) continue;
      std::string izquierda = parte.substr(0, p), derecha = parte.substr(p + sep.size());
      // "butanoic / butyric acid": the word after the second name goes
      // with the first.
      if (izquierda.find(' ') == std::string::npos && derecha.find(' ') != std::string::npos)
        izquierda += derecha.substr(derecha.find(' '));
      nombres.insert(izquierda);
      parte = derecha;
    }
    nombres.insert(parte);
  }
  std::set<std::string> limpios;
  for (std::string n : nombres) {
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(" .") + 1);
    if (!n.empty()) limpios.insert(n);
  }
  return limpios;
}

// The compounds an isomer problem draws and names: the names its answer
// prints between its structures (no drawing, no formula, no sentence).
std::vector<std::set<std::string>> Isomeros(const TProblema& p) {
  static const std::regex kCorte("&SP=[0-9]+:|&LF");
  std::vector<std::set<std::string>> v;
  for (std::sregex_token_iterator it(p.Solucion.begin(), p.Solucion.end(), kCorte, -1), fin;
       it != fin; ++it) {
    const std::string s = *it;
    if (s.find('#') != std::string::npos || s.find('_') != std::string::npos ||
        s.find("&+B") != std::string::npos || s.find(':') != std::string::npos ||
        s.find("isomer") != std::string::npos)
      continue;
    if (std::count(s.begin(), s.end(), ' ') > 4 ||
        std::none_of(s.begin(), s.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
      continue;
    v.push_back(Nombres(s));
  }
  return v;
}

// The compounds a list to draw or to name prints by name.
std::vector<std::set<std::string>> CompuestosDeLista(const TProblema& p) {
  static const std::regex kItem("&\\+B[a-z]\\)&-B  ([^&]+(?:&(?:hy|[-+][A-Z])[^&]*)*)");
  const std::string& t = p.NumTipo % 2 == 1 ? p.Enunciado : p.Solucion;
  std::vector<std::set<std::string>> v;
  for (auto it = std::sregex_iterator(t.begin(), t.end(), kItem); it != std::sregex_iterator(); ++it)
    v.push_back(Nombres((*it)[1]));
  return v;
}

bool EsIsomeria(const TProblema& p) {
  return p.Modulo.find("QUIM_FOR") != std::string::npos && p.NumTipo == 11;
}

bool EsListaOrganica(const TProblema& p) {
  return p.Modulo.find("QUIM_FOR") != std::string::npos && p.NumTipo >= 1 && p.NumTipo <= 10;
}

std::string Compartido(const std::set<std::string>& a, const std::set<std::string>& b) {
  for (const std::string& x : a)
    if (b.contains(x)) return x;
  return {};
}

}  // namespace

std::vector<RegaloImpreso> RegalosImpresos(std::span<const TProblema> hoja) {
  std::vector<RegaloImpreso> regalos;
  std::vector<std::vector<Cifra>> nucleos;
  for (const TProblema& p : hoja) nucleos.push_back(Nucleos(p));
  std::set<std::tuple<size_t, size_t, int>> vistos;
  for (size_t i = 0; i < hoja.size(); ++i)
    for (size_t j = 0; j < hoja.size(); ++j)
      for (const Cifra& d : nucleos[i]) {
        if (!d.imprime) continue;
        for (const Cifra& q : nucleos[j]) {
          if (q.imprime || q.z != d.z || q.a != d.a || q.cantidad != d.cantidad) continue;
          if (i == j && q.fila == d.fila) continue;
          if (!vistos.insert({i, j, 0}).second) continue;
          regalos.push_back({RegaloImpreso::Clase::kNucleo, i, j,
                             Nombre(d.z, d.a) + " " + std::string(1, d.cantidad)});
        }
      }
  for (size_t j = 0; j < hoja.size(); ++j) {
    if (!EsIsomeria(hoja[j])) continue;
    const std::vector<std::set<std::string>> pedidos = Isomeros(hoja[j]);
    for (size_t i = 0; i < hoja.size(); ++i) {
      if (!EsListaOrganica(hoja[i])) continue;
      for (const std::set<std::string>& impreso : CompuestosDeLista(hoja[i]))
        for (const std::set<std::string>& pedido : pedidos)
          if (const std::string x = Compartido(impreso, pedido);
              !x.empty() && vistos.insert({i, j, 1}).second)
            regalos.push_back({RegaloImpreso::Clase::kIsomero, i, j, x});
    }
  }
  return regalos;
}

std::string Describir(const std::vector<RegaloImpreso>& regalos) {
  std::string s;
  for (const RegaloImpreso& r : regalos)
    s += "\n  " + std::to_string(r.da + 1) + " gives " + std::to_string(r.pide + 1) + ": " + r.que;
  return s;
}

}  // namespace generator_test
