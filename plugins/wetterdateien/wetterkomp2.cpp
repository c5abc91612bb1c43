// The store itself: its records and the time correction.
#include "plugins/wetterdateien/wetterkomp2.h"

#include <stdexcept>

#include "foundation/kern/cp1252.h"

// Swapping with an empty vector releases the memory, which clear() would keep as capacity.
void TWetterKomp2::LoescheDaten() { std::vector<float>().swap(Daten); }

int32_t TWetterKomp2::AnzahlDatensaetze() const {
  // Integer division leaves an incomplete last record uncounted, so GibStunde hands out whole
  // records only.
  return AnzahlSpalten > 0 ? static_cast<int32_t>(Daten.size() / static_cast<size_t>(AnzahlSpalten)) : 0;
}

const float* TWetterKomp2::GibStunde(int32_t stunde) const {
  const int64_t index = int64_t{stunde} - ErsteStunde;
  if (index < 0 || index >= AnzahlDatensaetze())
    throw std::out_of_range("GibStunde: keine Stunde " + std::to_string(stunde));
  // Points into Daten, so it is valid only until Daten is resized or freed.
  return Daten.data() + index * AnzahlSpalten;
}

double TWetterKomp2::Zeitkorrektur() const { return Sonnenzeit ? 25.0 : Zeitzone - Laenge / 15.0; }

void TWetterKomp2::setzeStandortText(std::string_view cp1252) { Standort = Cp1252ZuUtf8(cp1252); }
