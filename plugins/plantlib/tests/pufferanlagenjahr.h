// pufferanlagenjahr.h: the year of the buffer-store systems with a
// fresh-water station and space heating on the buffer's base, as the
// program runs them: the example's variant (the defaults and one loop of
// six 1 m² collectors) on the shipped weather of 45° N 8° E, through a whole
// year in 6-minute steps with hourly rows.
//
// Hand estimate they share:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh, drawn through the station
//   from the store's top;
// - six square metres at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   from October to April the heating keeps the buffer's lower part near
//   its return (30 to 40 °C) and the collectors work cool, in summer they
//   serve the hot water, the circulation and the store's losses: an
//   efficiency of 0.25 to 0.45 ("Nutzungsgrad"), "E-Solar" 2,500 to
//   4,600 kWh (420 to 770 kWh per m²);
// - solar over solar + boiler heat (some 14,000 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat: within 5 %.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/pufferanlagenbasis.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

class PufferanlagenJahr : public AnlagenJahr {
 protected:
  // The example's variant of that class: the defaults, and one loop of the
  // six a new circuit holds.
  template <class Anlage>
  Anlage& beispiel(const char* klasse, const char* name) {
    auto& a = static_cast<Anlage&>(neueAnlage(klasse, name));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }

  // The heats of the year just run that the checks go on with [kWh].
  struct TJahreswaerme {
    double Kessel = 0;   // the boiler's heat
    double Heizung = 0;  // the heating circuit's, both temperature levels
  };
  // The year just run against the hand estimate, the system's own balance
  // check and the balance window's, in which every heat flow is counted
  // once.
  TJahreswaerme pruefeJahr(TPufferanlage& a) {
    const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
    const double deckung = quotient(a, "Deckung Ges."), nutzung = quotient(a, "Nutzungsgrad");
    TAbstractKomp& verbraucher = *a.FWstation->getUnterkomponenten().front();
    const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
    const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
    const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
    const double kessel = kWh(*a.kessel, "E-Kess");
    EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
    EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
    EXPECT_GT(solar, 2500.0);
    EXPECT_LT(solar, 4600.0);
    EXPECT_GT(deckung, 0.08);
    EXPECT_LT(deckung, 0.35);
    EXPECT_GT(nutzung, 0.25);
    EXPECT_LT(nutzung, 0.45);
    EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);
    EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);

    // The system's own balance check, with the solar heat it handed the store.
    Bilanzpruefsatz satz{};
    a.bilanzpruefen(&satz);
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

    // The balance window's check: every heat flow counted once.
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
    const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
    EXPECT_EQ(pruefung.Meldung, "");
    EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
    return {kessel, heizung};
  }
};
