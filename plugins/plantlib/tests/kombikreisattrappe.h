// kombikreisattrappe.h: the solar circuit of the combination-store
// systems' tests on a solar circuit.
#pragma once

#include <cstring>
#include <vector>

#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/tests/pufferattrappen.h"

// The solar circuit with two loops; it also answers the number of its loops
// (`Kreise`) and keeps each hour's record, answering the loop's heat the
// test sets. Its picture is as high as the circuit's, 100 x 260 pixels.
class TAttrappeKombiKreis : public TAttrappeSolarkreis {
 public:
  int32_t Kreise = 1;
  double Stundenwaerme = 0.0;  // [W]
  std::vector<TKollektorkreis06Stunde> Stunden;
  void geturkompdata(uint8_t id, void* daten) override {
    TAttrappeSolarkreis::geturkompdata(id, daten);
    if (id != DatenIdKollektorflaeche || daten == nullptr) return;
    struct {
      double Flaeche;
      int32_t Anzahl, Reserve;
    } antwort{6.0, Kreise, 0};
    std::memcpy(daten, &antwort, sizeof antwort);
  }
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) override {
    Gezeichnet = ursprung;
    untenRechts = {ursprung.X + 100, ursprung.Y + SolarkreisBildhoehe};
  }
  void kurzrechne(const TSimZeit&, void* schritt) override {
    auto& h = *static_cast<TKollektorkreis06Stunde*>(schritt);
    Stunden.push_back(h);
    h.Energie = Stundenwaerme;
    h.Massenstrom = Stundenwaerme > 0.0 ? 0.1 : 0.0;
    h.TVorlauf = 50.0;
    h.TRuecklauf = 30.0;
    h.Einstrahlung = 4000.0;
  }
};
