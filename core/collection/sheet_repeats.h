#pragma once
// What a problem of a sheet asks and what it answers, read from its markup
// as a handful of hashes, so that a collection being made can see at once
// whether a new problem repeats one already on the sheet: the same list
// item (a name to write, a formula to name, a structure to draw, a value to
// convert), the same reaction (by its substances, whatever the coefficients
// or numbers), the same data (word for word, or all but one number), or an
// item that one problem asks and another one answers. To these the
// subjects its generator declared are added (core/problem_subjects.h): a
// subject asked where another problem asks or gives it, or given where
// another asks it, and the same salt, acid, base or ionic reaction in two
// problems, are repeats as well.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/problem_subjects.h"

// The hashes of one problem.
struct HuellaProblema {
  // What the problem puts to the student: its list items, its reactions,
  // its data and its answer tables. Two problems that share one repeat
  // each other.
  std::vector<uint64_t> Pide;
  // What its list answers give (a formula for a name, a structure for a
  // name, a converted value): another problem that asks one of them has
  // its answer printed here. Two answers alike are no repeat (two oxides
  // may both be "basic").
  std::vector<uint64_t> Responde;
  // The problem's own list asks one item twice, or one item's answer is
  // asked by another item of it.
  bool RepiteDentro = false;
  // What a sheet spreads its choices of (AsuntosProblema::Variados): no
  // repeat, but counted, so that the sheet prefers the choice it holds
  // fewest times.
  std::vector<uint64_t> Varia;
};

// The hashes of a problem from its statement and solution. `esLista`: the
// problem is a lettered list exercise whose items are what it asks (a
// numeric problem's lettered parts are the questions about one set of
// data, and count as data).
HuellaProblema HuellaDe(std::string_view enunciado, std::string_view solucion, bool esLista);

// Adds the subjects a problem's generator declared to its hashes: what it
// asks to Pide, what it gives to Responde (an answer printed as data is
// what a subject given is to another problem that asks it), and what it is
// about to Pide under a hash of its own, so that it meets only what
// another problem is about. A subject both asked and given by the problem
// itself is a repeat inside it.
void AnadirAsuntos(HuellaProblema& huella, const AsuntosProblema& asuntos);

// One lettered item of a list as a sheet reads it: its letter, its text
// and its answer's as they stand (views into the texts read), what it
// asks and what its answer gives.
struct ItemLeido {
  char letra = 0;
  std::string_view pregunta, respuesta;
  std::vector<uint64_t> pide, responde;  // each sorted
};
std::vector<ItemLeido> LeerItems(std::string_view enunciado, std::string_view solucion);

// An item's text as a message to the teacher shows it: layout codes and
// styles gone, a formula on one line ("CO_2" as "CO2", "SO#SPB(L2-#T)(4#SPB)"
// as "SO42-", "CH_3-CH_3" as "CH3CH3"), a reaction's arrow as "->" or
// "<=>", blanks run together. Empty for a drawing or a symbol, which a
// line of text cannot show.
std::string TextoLegible(std::string_view markup);

// The reactions a text prints, each with the hash a sheet knows it by and
// its line as TextoLegible shows it.
std::vector<std::pair<uint64_t, std::string>> ReaccionesImpresas(std::string_view texto);

// A set of hashes held in one array (open addressing), each with how many
// times it was put in: a sheet notes a dozen a problem and looks up as
// many, without a node for each.
class ConjuntoHashes {
 public:
  void Reservar(size_t n);
  bool Contiene(uint64_t h) const { return Veces(h) > 0; }
  int Veces(uint64_t h) const;
  void Insertar(uint64_t h);

 private:
  static uint64_t Celda(uint64_t h) { return h == 0 ? 1 : h; }  // 0 marks a free cell
  // Puts the cell's value in `veces` times more; there is room.
  void Meter(uint64_t celda, int veces);
  std::vector<uint64_t> celdas_;
  std::vector<int> veces_;
  size_t usadas_ = 0;
};

// The hashes of the problems already on a sheet. A sheet may stand on
// another one (a student's problems on the class's shared ones): its
// repeats are looked for in both, and only it takes new problems.
class HojaSinRepetir {
 public:
  // `problemas`: how many problems it is to take, when known.
  explicit HojaSinRepetir(const HojaSinRepetir* base = nullptr, size_t problemas = 0);

  // How many times the problem's hashes are on the sheet already, each
  // counted once for every problem that holds it (0: it repeats nothing),
  // its own repeats inside counted as one: of two tries that repeat the
  // sheet, the one whose items fewer problems hold repeats less.
  int Choques(const HuellaProblema& huella) const;
  // How many times the sheet holds already the choices the problem would
  // have it spread (Varia), added up.
  int Repetidos(const HuellaProblema& huella) const;
  // How many times it holds one such choice.
  int Veces(uint64_t elegida) const;
  // How many times these hashes of what a problem asks and gives are on it.
  int Choques(std::span<const uint64_t> pide, std::span<const uint64_t> responde) const;
  // The problem is on the sheet from now on.
  void Anotar(const HuellaProblema& huella);

 private:
  // How many problems of the sheet ask h, and how many give it.
  int VecesPedido(uint64_t h) const;
  int VecesRespondido(uint64_t h) const;

  const HojaSinRepetir* base_;
  ConjuntoHashes pide_;
  ConjuntoHashes responde_;
  ConjuntoHashes varia_;
};

// A sheet as the generator of its next problem sees it
// (core/problem_subjects.h): an item is hashed as a list item is, its
// subjects as a problem's are, and weighed against the sheet.
class VistaDeHoja final : public HojaDeGeneracion {
 public:
  // `veces`: how many times over the sheet holds its type's choices so
  // far (none spread when negative).
  explicit VistaDeHoja(const HojaSinRepetir& hoja, int pendientes = 0, bool agotada = false,
                       int veces = -1)
      : hoja_(hoja), pendientes_(pendientes), agotada_(agotada), veces_(veces) {}
  // Items are hashed once per thread and remembered: a list weighs the
  // few items of its table over and over.
  void Huella(std::string_view pregunta, std::string_view respuesta, const AsuntosProblema& asuntos,
              HuellaDeItem& huella) const override;
  int Choques(const HuellaDeItem& huella) const override;
  int ChoquesDeEleccion(const HuellaDeItem& huella) const override;
  int Pendientes() const override { return pendientes_; }
  bool Agotada() const override { return agotada_; }
  bool AFondo() const override { return aFondo_; }
  // The problem is drawn again on a sheet the teacher has made: its lists
  // look long for every item.
  void BuscarAFondo() { aFondo_ = true; }
  void TablaAgotada() const override { tablaAgotada_ = true; }
  // Whether a list of the problem found its table used up around the sheet.
  bool TablaAgotadaEnBusqueda() const { return tablaAgotada_; }
  bool Sobrada(ClaveEntidad elegida) const override;
  // Whether the generator weighed anything against the sheet: what it
  // made is then the best its own search found, and new seeds would only
  // search again.
  bool Consultada() const { return consultada_; }
  // Whether it drew its spread choices against the sheet: the same holds.
  bool VariedadConsultada() const { return variedadConsultada_; }
  // Whether it weighed one choice of its table against the sheet (a list's
  // items, or ChoquesDeEleccion): its choice does not follow its seeds
  // alone.
  bool EleccionConsultada() const { return eleccionConsultada_; }

 private:
  const HojaSinRepetir& hoja_;
  int pendientes_;
  bool agotada_;
  int veces_;
  bool aFondo_ = false;
  mutable bool consultada_ = false;
  mutable bool variedadConsultada_ = false;
  mutable bool eleccionConsultada_ = false;
  mutable bool tablaAgotada_ = false;
};
