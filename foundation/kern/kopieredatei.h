// kopieredatei.h: a byte copy of a file.
#pragma once

#include <cstddef>
#include <string>

class TNeueDateien;

// Largest file copied [bytes]; the copy passes through memory.
inline constexpr size_t MaxKopierGroesse = size_t{1} << 30;

// Copies every byte of the source into the target, which is created or
// replaced; true. The target is written beside itself and renamed into place,
// so a copy that breaks off leaves the old target as it was. Throws
// QuelException when the source cannot be read (or is larger than
// MaxKopierGroesse) and std::runtime_error when the target cannot be written,
// each naming the file.
bool KopiereDatei(const std::string& quelle, const std::string& ziel);
// The same into a new file of `stapel`, which takes it over with the others.
void KopiereDatei(const std::string& quelle, const std::string& ziel, TNeueDateien& stapel);
