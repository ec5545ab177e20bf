#pragma once
// The plain body: a construct's content between its two tags laid out as
// one line, as if the tags were not there. It stands in for the tags whose
// family is not registered, and it draws the red "*ERROR*" of a block whose
// tags do not balance. It is also the smallest example of a family.

#include "engine/construct.h"

std::unique_ptr<Construccion> MedirCuerpoSimple(const std::string& bloque,
                                                std::string_view etiqueta, Contexto& ctx);

// The red error word in place of a construct that could not be laid out.
std::unique_ptr<Construccion> MedirConstruccionErronea(std::string_view etiqueta, Contexto& ctx);
