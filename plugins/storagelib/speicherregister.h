// speicherregister.h: the connections and sensors a tank's configuration
// asks for, collected and counted before the layered tank's tables are
// written, then sorted by height.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/kern/fehler.h"
#include "plugins/storagelib/standardspeicher2.h"

// A connection or sensor to register: its role, height and loss.
struct TEintrag {
  int32_t rolle = 0;
  double hoehe = 0;
  double verlust = 0;
};

// The room is that of every role, more than the layered tank holds.
template <size_t N>
struct TRegister {
  std::array<TEintrag, N> eintraege{};
  size_t anzahl = 0;
  std::string dienste;  // the services that registered entries, for the message
  void neu(int32_t rolle, double hoehe, double verlust = 0) { eintraege[anzahl++] = {rolle, hoehe, verlust}; }
  // Names the service when the entries since `vorher` are its own.
  void dienst(size_t vorher, const char* name) {
    if (anzahl > vorher) dienste += (dienste.empty() ? "" : ", ") + std::string(name);
  }
  // By ascending height, equal heights in registration order.
  void sortiere() {
    std::stable_sort(eintraege.begin(), eintraege.begin() + static_cast<std::ptrdiff_t>(anzahl),
                     [](const TEintrag& a, const TEintrag& b) { return a.hoehe < b.hoehe; });
  }
};

// Refuses the run (QuelException) for more connections or sensors than the
// layered tank holds, naming the tank, the count and the services.
template <size_t A, size_t F>
void PruefeUmfang(const std::string& name, const TRegister<A>& a, const TRegister<F>& f) {
  if (a.anzahl > static_cast<size_t>(MaxAnschluesse))
    throw QuelException::Fmt(FehlerRechenfehler, "%s : %d AnschluEsse verlangt (%s), der Speicher hat hoEchstens %d",
                             {name, static_cast<int32_t>(a.anzahl), a.dienste, MaxAnschluesse});
  if (f.anzahl > static_cast<size_t>(MaxFuehler))
    throw QuelException::Fmt(FehlerRechenfehler, "%s : %d FuEhler verlangt (%s), der Speicher hat hoEchstens %d",
                             {name, static_cast<int32_t>(f.anzahl), f.dienste, MaxFuehler});
}

// Writes the registered entries into the layered tank's tables, sorted by
// height; `anschluss` and `fuehler` receive each role's position (-1 for a
// role not registered), every sensor starts at `startTemperatur` [°C].
template <size_t A, size_t F>
void SchreibeTabellen(TRegister<A>& a, TRegister<F>& f, TAnschlusstabelle& anschlusstabelle, int32_t& anzahlAnschluesse,
                      std::array<int32_t, A>& anschluss, TFuehlertabelle& fuehlertabelle, int32_t& anzahlFuehler,
                      std::array<int32_t, F>& fuehler, double startTemperatur) {
  a.sortiere();
  anschluss.fill(-1);
  anschlusstabelle.Hoehe = {};
  anschlusstabelle.Verlustkoeffizient = {};
  for (size_t i = 0; i < a.anzahl; ++i) {
    anschlusstabelle.Hoehe[i] = a.eintraege[i].hoehe;
    anschlusstabelle.Verlustkoeffizient[i] = a.eintraege[i].verlust;
    anschluss[static_cast<size_t>(a.eintraege[i].rolle)] = static_cast<int32_t>(i);
  }
  anzahlAnschluesse = static_cast<int32_t>(a.anzahl);

  f.sortiere();
  fuehler.fill(-1);
  fuehlertabelle = {};
  for (size_t i = 0; i < f.anzahl; ++i) {
    fuehlertabelle.Hoehe[i] = f.eintraege[i].hoehe;
    fuehlertabelle.Temperatur[i] = startTemperatur;
    fuehler[static_cast<size_t>(f.eintraege[i].rolle)] = static_cast<int32_t>(i);
  }
  anzahlFuehler = static_cast<int32_t>(f.anzahl);
}
