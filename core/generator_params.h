#pragma once
// The block through which a topic module's dispatcher and its generator
// routines talk: the catalogue flag, the decoded problem code, the catalogue
// fields, the statement and solution being written, and whether every
// language text was found. One generation at a time uses it.

#include <cstdint>
#include <string>

#include "core/problem_subjects.h"

struct ParametrosGenerador {
  bool ModoCatalogo = false;
  std::string NumTipoProblema;  // characters 1-3 of the code as they stand
  int32_t CodigoAux = 0;
  int32_t NumVariante = 0;
  int32_t NumApartados = 0;
  double OpcionA = 0;
  double OpcionB = 0;
  std::string Enunciado;  // markup
  std::string Solucion;   // markup
  // What the problem asks, gives and is about (core/problem_subjects.h
  // tells how a generator declares them); emptied before every generation.
  AsuntosProblema Asuntos;
  // Catalogue fields.
  std::string ClaseProblema;  // "3" numeric problem, "2" lettered list
  std::string NombreAsignatura;
  std::string NumTema;
  std::string ClaveTema;
  std::string NombreTema;
  std::string NumSubtema;
  std::string TituloSubtema;
  std::string DescripSubtema;
  std::string MaxApartados;
  bool TextosOK = true;
};

ParametrosGenerador& Generador();
