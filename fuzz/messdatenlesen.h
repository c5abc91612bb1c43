// messdatenlesen.h: a measured file placed in the year table and turned into
// hourly values as the measured-data wizard does, for the fuzz targets of
// its files.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "app/messdaten/jahrestabelle.h"
#include "app/messdaten/messdatei.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "app/messdaten/platzierung.h"
#include "app/messdaten/stundenwerte.h"

// Places every chosen dataset of the description, reads the series and
// converts them to hours. Each placed column must leave the rows beside the
// file's data lines empty; series read must be as long as the table and
// give one value per hour of the year, 8760 without 29 February.
inline void PlatziereUndRechne(const TMessdatei& datei, const TMessdatenbeschreibung& b) {
  const int32_t datensaetze = b.AnzahlDatensaetze;
  TJahrestabelle tabelle(Messjahr(b), IntervallMinuten(b), datensaetze);
  const int32_t erste = ErsteZeile(b);
  const int32_t datenzeilen = datei.Zeilen() - int32_t{b.Kopfzeilen};
  for (int32_t d = 0; d < datensaetze; ++d) {
    if (!PlatziereDatensatz(tabelle, d, datei, b)) std::abort();
    // The rows next to the placed ones and the last row stay empty.
    for (const int32_t z : {erste - 1, erste + std::max(datenzeilen, 0), tabelle.Zeilen() - 1})
      if (z >= 0 && z < tabelle.Zeilen() && (z < erste || z - erste >= datenzeilen) && !tabelle.Text(z, d).empty())
        std::abort();
  }
  TMessreihen reihen;
  if (!LiesMessreihen(tabelle, b, reihen)) return;
  if (reihen.size() != static_cast<size_t>(datensaetze)) std::abort();
  for (const std::vector<double>& r : reihen)
    if (r.size() != static_cast<size_t>(tabelle.Zeilen())) std::abort();
  TMessreihen stunden = BerechneStundenwerte(reihen, b);
  const size_t tage = static_cast<size_t>(TageImKalenderjahr(Messjahr(b)));
  for (const std::vector<double>& s : stunden)
    if (s.size() != tage * 24) std::abort();
  EntferneSchalttag(stunden, b.Messbeginn);
  for (const std::vector<double>& s : stunden)
    if (s.size() != 8760) std::abort();
}

// Equal records; the path field by its text, which saving sets anew.
inline bool GleicheBeschreibung(const TMessdatenbeschreibung& a, const TMessdatenbeschreibung& b) {
  constexpr size_t nachPfad = sizeof a.Messdatei;
  return a.Messdatei == b.Messdatei &&
         std::memcmp(reinterpret_cast<const char*>(&a) + nachPfad, reinterpret_cast<const char*>(&b) + nachPfad,
                     sizeof a - nachPfad) == 0;
}
