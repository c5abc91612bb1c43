// kombikreisattrappe.h: the solar circuit of the combination-store
// systems' tests on a solar circuit, and the check of their scheme.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plugins/basis/tests/testbild.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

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

// The scheme of a combination-store system on a solar circuit with
// stand-ins in its places (the store answering `orte`), drawn at `o` with a
// test backend: 480 x 320 pixels; the circuit 40 pixels down with its flow
// on the coil's upper connection; every pipe ending at a connection of the
// store, the circuit (10 pixels right of its picture), the boiler (its flow
// 13 and its return 73 pixels down its left edge) and the heating circuit's
// four branches (120 pixels down); nothing drawn outside the scheme.
inline void ErwarteKreisschema(TAbstractKomp& anlage, const OrvatAnschlussorte& orte, TPunkt o) {
  const auto gezeichnet = [&](size_t platz) {
    return static_cast<const TAttrappe&>(*anlage.getUnterkomponenten()[platz]).Gezeichnet;
  };
  TPunkt ende;
  anlage.initpaint(o, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage.getPosition(breite, hoehe);
  EXPECT_EQ(breite, 480);
  EXPECT_EQ(hoehe, 320);
  EXPECT_EQ(ende.X, o.X + 480);
  EXPECT_EQ(ende.Y, o.Y + 320);
  ASSERT_NE(anlage.getBild(), nullptr);
  const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage.getBild()).Flaeche;
  const auto rohrende = [&](TPunkt p, const char* was) {
    EXPECT_TRUE(flaeche.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
  };
  const TPunkt s = static_cast<const TAttrappeKombi&>(*anlage.getUnterkomponenten()[KombiPlatzSpeicher]).Gezeichnet;
  const auto amSpeicher = [&](TPunkt q) { return TPunkt{s.X + q.X, s.Y + q.Y}; };
  for (const Speicheranschlusspaar* p : {&orte.Kollektor, &orte.Nachheizung, &orte.Entladung}) {
    rohrende(amSpeicher(p->Oben), "the store's upper connection");
    rohrende(amSpeicher(p->Unten), "the store's lower connection");
  }
  const TPunkt k = gezeichnet(KombiPlatzKollektorfeld);
  EXPECT_EQ(k.X, o.X);
  EXPECT_EQ(k.Y, o.Y + 40);
  rohrende({k.X + 110, k.Y + SolarkreisVorlaufY}, "the circuit's flow");
  rohrende({k.X + 110, k.Y + SolarkreisRuecklaufY}, "the circuit's return");
  EXPECT_EQ(s.Y + orte.Kollektor.Oben.Y, k.Y + SolarkreisVorlaufY) << "the coil's upper connection on the flow";
  const TPunkt kessel = gezeichnet(KombiPlatzKessel), h = gezeichnet(KombiPlatzHeizkreis);
  rohrende({kessel.X, kessel.Y + 13}, "the boiler's flow");
  rohrende({kessel.X, kessel.Y + 73}, "the boiler's return");
  for (int32_t x : {8, 19, 31, 42}) rohrende({h.X + x, h.Y + 120}, "a heating branch");
  EXPECT_TRUE(flaeche.AlleLinienIn(480, 320));
}
