// achsenskala.h: the scaling of value axes that the result graph and the
// charts share: a tidy range on steps of 1, 2 or 5 times a power of ten, the
// ticks of a range, and the text of an axis number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A value axis's range and its major and minor steps.
struct TAchsenteilung {
  double Minimum = 0, Maximum = 0, Hauptintervall = 0, Nebenintervall = 0;
};

// The tidy range of an axis for the factor of its unit: ends on whole major
// steps of 1, 2 or 5 times a power of ten. A range that is zero, negative or
// not finite gives 1..2 with major step 10 and minor step 0.
void SkaliereAchse(TAchsenteilung& bereich, double faktor);

// The ticks of a range on the lattice through the crossing value: the first
// is the smallest lattice value not below the minimum. No ticks for a step
// that is not positive and finite; at most 1,000.
std::vector<double> Gitterwerte(double minimum, double maximum, double schritt, double schnittpunkt);
inline constexpr size_t MaxTeilstriche = 1000;

// The text of an axis number in the user's number format, with thousands
// separators and the decimals that the step needs (at most 18).
std::string FormatiereAchsenwert(double wert, double schritt);
// The decimals FormatiereAchsenwert writes for a step.
int32_t AchsenDezimalen(double schritt);
