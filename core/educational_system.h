#pragma once
// The chosen educational system, as far as the topic dispatchers read it:
// its file (empty when none is chosen), its subjects' base-module lists and
// the labels under which a subject offers a problem type. With a system
// chosen, the catalogue lists each type under every chemistry subject of
// the system, with that subject's labels, instead of the module's own.

#include <functional>
#include <string>
#include <vector>

// The labels under which a subject offers a problem type. An empty subject
// name, topic name or title means the subject does not offer the type.
struct EtiquetasTipo {
  std::string Asignatura;
  std::string Tema;
  std::string Titulo;
  std::string Descripcion;
  std::string NumTema;
  std::string NumSubtema;
};

// EtiquetasTema(subject 1..N_ASIG, type number, module tag such as
// "ANEU_QUIM_CEP:"): the labels of that type within that subject. It may fall
// back on the module's own labels in Generador() where the subject's texts
// leave one empty.
using FuncionEtiquetasTema =
    std::function<EtiquetasTipo(int asignatura, int tipo, const std::string& etiquetaModulo)>;

struct EstadoSistemaEducativo {
  std::string SYSEDU_Archivo;  // the chosen system's file; empty for none
  int N_ASIG = 0;              // its subjects, at most 99
  // Entries 1 to N_ASIG: each subject's base-module list, upper-cased;
  // "<QUI>" in it marks a chemistry subject.
  std::vector<std::string> ASIG_MODB = std::vector<std::string>(100);
  // Reads the subject texts of the chosen system; while it is not set, no
  // subject offers any type.
  FuncionEtiquetasTema EtiquetasTema;
};

EstadoSistemaEducativo& SistemaEducativo();
