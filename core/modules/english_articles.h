#pragma once
// English articles in generated texts.

#include <string>

// The English indefinite articles of a generated text set by what follows
// them as it is read aloud: "an" before a number read with a vowel sound
// ("an 8&.02 mol/L solution", "an 11 mL sample", "an 8p orbital") and
// before a letter named with one ("an F^- ion", "an &+IM&-I"), "a" before
// any other number or letter ("a 1&.5 g sample", "a U&hytube"). Words are
// left as they are written, and so is an "a" that follows a number (the
// are: "2 ha 5 a 80 ca").
void ArticulosIngleses(std::string& texto);
