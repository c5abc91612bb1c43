// nutzungstestdaten.h: use profiles and year uses for the building's tests.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "plugins/buildinglib/nutzungsprofilsatz.h"
#include "plugins/buildinglib/profilauswertung.h"

// A writable profile of the kind whose every hour of week A holds `wert`.
inline TNutzungsprofil Profil(const std::string& name, TProfilart art, double wert) {
  TNutzungsprofil p{};
  p.Beschreibbar = 1;
  setzeProfilname(p, name);
  p.Art = static_cast<uint8_t>(art);
  for (int tag = 0; tag < ProfilWochentage; ++tag)
    for (int h = 0; h < ProfilStunden; ++h) setzeStundenwert(p, 1, tag, h, wert);
  return p;
}

// The three profiles named `profil` (set temperature, heat sources and
// ventilation of `werte`) and the year use `nutzung` with every day of week
// type `woche`, in the building profile folder.
inline void LegeNutzungAn(const std::string& nutzung, const std::string& profil, uint8_t woche,
                          const std::array<double, 3>& werte) {
  std::filesystem::create_directories(Gebaeudeprofilordner());
  TJahreskalender kalender;
  kalender.fill(woche);
  SchreibeJahresnutzung(Jahresnutzungsdatei(nutzung), kalender);
  for (size_t art = 0; art < werte.size(); ++art)
    SchreibeProfildatei(Profildatei(profil, TProfilart(art)), Profil(profil, TProfilart(art), werte[art]));
}
