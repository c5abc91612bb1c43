// programmwerte.h: values of the whole program that belong to the main
// window and that its variant windows read.
#pragma once

#include <cstdint>
#include <string>

// The balance display mode: 0 normal, 1 the energy-balance check after every
// simulation ("Bilanz immer zeigen"), 2 while the template simulations run.
uint8_t& Bilanzmodus();
// The component exchange file of the program: the user data folder +
// "clpbrd.tmp".
std::string Zwischenablagedatei();
