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
