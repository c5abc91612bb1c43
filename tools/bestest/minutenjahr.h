// minutenjahr.h: what the owners of the building tests share: a weather
// year stepped minute by minute, and the results of an owner's tree summed
// over it as the year loop sums a system's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/komponenten/ergebnisliste.h"
#include "foundation/kern/simzeit.h"

class TAbstractKomp;
struct TWetterDaten;

// One-minute steps through the last `vorlauftage` days before the year
// (pre-run) and the year of `wetter`: `schritt` gets each step's time and
// the hour's outside temperature [°C]; `nachSchritt` follows each step of
// the year, not those of the pre-run.
void RechneMinutenjahr(const TWetterDaten& wetter, int32_t vorlauftage,
                       const std::function<void(const TSimZeit&, double)>& schritt,
                       const std::function<void(const TSimZeit&)>& nachSchritt);

// The results of `eigner`'s tree summed over a run, one row of the result
// file closed every hour; from the construction on, which comes after the
// owner's start, to Ende, after which the records hold their sums.
class TJahresergebnisse {
 public:
  // `zeilen`, when given, collects the rows' text.
  explicit TJahresergebnisse(TAbstractKomp& eigner, std::string* zeilen = nullptr);
  // After each step of the year.
  void Schritt(const TSimZeit& zeit);
  void Ende();

 private:
  TErgebnisliste m_liste;
  std::string m_zeile;
  std::string* m_zeilen;
  int32_t m_minutenSeitZeile = 0;
};
