#pragma once
// The shared science and unit-conversion generators. The topic modules host
// them: a host type sets what its catalogue record says (MaxApartados for a
// list), answers the catalogue itself, and in problem mode makes one call
// here. None of these routines has a catalogue branch. They read the decoded
// problem code in Generador() (NumVariante and, for the lists, NumApartados
// and MaxApartados), replace Enunciado and write Solucion (the lists append
// to it, so the host's dispatcher must have emptied it). A missing text
// gives "" and clears TextosOK; the routines finish the problem all the same
// and leave the decision to the dispatch, which falls back to the English
// module.
//
// Texts: the conversions use the mathematics texts (GetL_MAT), the nuclear
// reactions the physics texts (GetL_FIS), the rest the chemistry texts
// (GetL_QUI).

namespace comun {

// ---- Unit conversions (hosted by the gases-and-solutions module) ----------
// Lettered lists of 2 to 26 items, cut to MaxApartados; the hosts set
// MaxApartados to "008" for the seven metric lists and to "027" for the
// fill-in lists (temperatures and imperial units). MaxApartados is a limit
// in every mode: left empty it allows no item at all.

// Sums of one to four quantities to express in one unit: mass kg .. mg.
void ConversionMasa();
// Length km .. mm.
void ConversionLongitud();
// Area km^2 .. mm^2.
void ConversionSuperficie();
// Area with the land units: hectare, are and centiare beside hm^2, dam^2, m^2.
void ConversionSuperficieAgraria();
// Volume km^3 .. mm^3.
void ConversionVolumen();
// Capacity kL .. mL.
void ConversionCapacidad();
// Volume and capacity together: kL, L and mL beside m^3, dm^3 and cm^3.
void ConversionVolumenCapacidad();
// Fill-in temperatures: soloDos true, Celsius and Fahrenheit only (items
// alternate); false, all six pairs of °C, °F and K in turn.
void ConversionTemperatura(bool soloDos);
// Fill-in imperial and metric lengths (mi, yd, ft, in; km, m, cm, mm).
void ConversionLongitudAnglosajona();
// Fill-in imperial and metric masses (lb, oz; kg, g).
void ConversionMasaAnglosajona();

// ---- Atomic physics (hosted by the atomic-structure module) ---------------

// Lettered list of nuclear reactions with one term blanked, two columns;
// 2 to 26 items, cut to MaxApartados (its host sets "027", as above).
void ProblemaReaccionesNucleares();
// Radioactive decay of an isotope: decay constant, mean life, half-life,
// elapsed time or remaining mass (27 isotopes, 13 variants by NumVariante).
void ProblemaDesintegracion();
// Photoelectric effect on one of 20 metals: threshold, photon and electron
// energies, electron speed and de Broglie wavelength (6 variants).
void ProblemaFotoelectrico();
// Mass defect and binding energy of one of 90 nuclides; draws no random
// number, so NumVariante alone fixes the problem.
void ProblemaEnergiaEnlace();
// Hydrogen atom: Bohr levels (even NumVariante) or a line of a spectral
// series (odd NumVariante).
void ProblemaEspectroHidrogeno();

// ---- Heat (hosted by the thermochemistry module) --------------------------

// Sensible and latent heat: a metal warmed, a hot piece dropped into water,
// ice melted and warmed, water boiled into steam (8 kinds by NumVariante).
void ProblemaCalorimetria();

}  // namespace comun
