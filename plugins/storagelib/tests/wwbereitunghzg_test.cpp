// The charging system with space heating under a test owner: identity,
// defaults and template, the run's design of exchanger, boiler and tank
// connections, the step with its charging control, the boiler serving tanks
// and heating, the return preheating, the repeated minute, and the places
// and records it accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/fremdeklassengruppe.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/wwbereitunghzgumgebung.h"

namespace {

constexpr double cp = 4180.0;

class WWBereitungHzg : public HzgUmgebung {
 protected:
  // The boiler stage as one tank of a fixed volume [m³].
  void kesselstufe(double volumen) {
    auto* tank = dynamic_cast<Twwspeicherorvat*>(hzg().Platz(TwwbereiterundHzg::PlatzKesselstufe));
    ASSERT_NE(tank, nullptr);
    tank->Parameter().volumenspezifisch = 0;
    tank->Parameter().Volumenfest = volumen;
    tank->Parameter().anzahlspeicher = 1;
  }
};

TEST_F(WWBereitungHzg, IdentityResultsAndDefaults) {
  TwwbereiterundHzg& b = neuHzg();
  const TKomponentenKennung& k = *b.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "WWbereiterundHzg");
  EXPECT_EQ(k.Klassenname.str(), "TWWbereiterundHzg");
  EXPECT_EQ(k.Klassenindex, 24);
  EXPECT_EQ(k.Name.str(), "Biv. Warmwasserbereitung mit zwei WW-Speichern");
  EXPECT_EQ(k.Optionen.str(), "");
  EXPECT_EQ(k.AnzahlUnterkomponenten, 5);
  EXPECT_EQ(k.Parametergroesse, 200);
  // The marker reaches every place.
  EXPECT_EQ(k.Markierung, 8);
  for (TKomponentenPlatz& platz : b.getUnterkomponenten()) {
    ASSERT_TRUE(platz);
    EXPECT_EQ(platz->getKennungPtr()->Markierung, 8) << platz->getKennungPtr()->Klassenname.str();
  }

  struct Ergebnis {
    const char* kurz;
    int32_t art;
    uint8_t ausgabe;
  };
  const Ergebnis ergebnisse[] = {{"", 0, 2},  // the saving, named after the fuel at a run's start
                                 {"Verm. CO2-Emissionen", 10, 2},
                                 {"WWB S E an HK", 1, 2},
                                 {"WWB S E an WW", 1, 2},
                                 {"Kess  an WW", 1, 2},
                                 {"Kess an Hzg", 1, 2},
                                 {"Energ an Leg-b", 1, 0},
                                 {"Energ an Leg-s", 1, 0}};
  const auto& liste = b.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(ergebnisse));
  for (size_t i = 0; i < liste.size(); ++i) {
    if (i > 0) {
      EXPECT_EQ(liste[i]->Kurzname.str(), ergebnisse[i].kurz) << i;
      EXPECT_EQ(liste[i]->Einheit, ergebnisse[i].art) << i;
    }
    EXPECT_EQ(liste[i]->Ausgabe, ergebnisse[i].ausgabe) << i;
  }

  // Modes 0 and 1 both write the defaults.
  for (int32_t modus : {0, 1}) {
    TWWbereiterBivdata& p = b.Parameter();
    p.PVolumenstrom = 1;
    p.Legionellen.Startzeit = 1;
    b.setzedefaultwerte(modus, nullptr);
    EXPECT_EQ(p.PSpezifisch, 0) << modus;
    EXPECT_EQ(p.PVolumenstrom, 600.0) << modus;
    EXPECT_EQ(p.SVolumenstrom, 600.0) << modus;
    EXPECT_EQ(p.SSpezifisch, 0) << modus;
    EXPECT_EQ(p.PProzSpez, 2.1) << modus;
    EXPECT_EQ(p.SProzSpez, 2.1) << modus;
    EXPECT_EQ(p.Beimischung, 1) << modus;
    EXPECT_EQ(p.TVorlaufMax, 65.0) << modus;
    EXPECT_EQ(p.Ladezeit, 3600.0) << modus;
    EXPECT_EQ(p.Legionellenschaltung, 0) << modus;
    EXPECT_EQ(p.Legionellen.Schutztemperatur, 60.0) << modus;
    EXPECT_EQ(p.Legionellen.Startzeit, 120) << modus;
    EXPECT_EQ(p.Legionellen.Haltezeit, 0) << modus;
    EXPECT_EQ(p.Legionellen.MaxDauer, 3600) << modus;
    EXPECT_EQ(p.Legionellen.Erkennung, 1) << modus;
    for (uint8_t tag : p.Legionellen.Wochentage) EXPECT_EQ(tag, 1) << modus;
  }
}

TEST_F(WWBereitungHzg, TheTemplateSwitchesLegionellaAndKeepsTheExchangerWithoutItsFile) {
  // The template would load the boiler from the product database.
  HzgOhneKessel = true;
  TwwbereiterundHzg& b = neuHzg();
  HzgOhneKessel = false;
  const TAbstractKomp* wt = b.Waermetauscher();
  struct Fall {
    int32_t leg;
    uint8_t erwartet;
  };
  for (const Fall& f : {Fall{1, 1}, Fall{0, 0}, Fall{2, 0}, Fall{-1, 0}}) {
    b.Parameter().Legionellenschaltung = 1 - f.erwartet;
    Vorgabesatz vorlage{};
    vorlage.Leg = f.leg;
    b.setzedefaultwerte(4, &vorlage);
    EXPECT_EQ(b.Parameter().Legionellenschaltung, f.erwartet) << f.leg;
    EXPECT_EQ(b.Waermetauscher(), wt);
  }
  b.Parameter().Legionellenschaltung = 1;
  b.setzedefaultwerte(4, nullptr);
  EXPECT_EQ(b.Parameter().Legionellenschaltung, 1);
}

TEST_F(WWBereitungHzg, TheStagesGetTheirConnectionsWithTheLegionellaPipingAlwaysDrawn) {
  TwwbereiterundHzg& b = neuHzg();
  for (uint8_t leg : {0, 1}) {
    b.Parameter().Legionellenschaltung = leg;
    b.setzekomponenten();
    auto* stufe = dynamic_cast<Twwspeicherorvat*>(b.Platz(TwwbereiterundHzg::PlatzKesselstufe));
    ASSERT_NE(stufe, nullptr);
    const OrvatParameter& p = stufe->Parameter();
    EXPECT_EQ(p.Kreise.mitLeg, leg);
    EXPECT_EQ(p.Anschlusskorrektur[KorrLegionellen], 1) << int{leg};
    EXPECT_EQ(p.Anschlusskorrektur[KorrTrinkwasser], 1);
  }
}

TEST_F(WWBereitungHzg, TheRunDesignsBoilerAndTankLoadingFlow) {
  struct Fall {
    const char* name;
    uint8_t zirkulation;
    double hzLast;
    double leistung2, kesselstrom, leistung, ladestrom;
  };
  const Fall faelle[] = {
      // 150 kg in 6 minutes stay below 200 kg.
      {"circulation", 1, 10000, 69666.67, 0.95295, 69666.67, 0.41667},
      {"no circulation", 0, 10000, 34833.33, 0.53628, 34833.33, 0.20833},
      // The heating load rules the boiler; 430 kg in 6 minutes are capped.
      {"large heating", 1, 200000, 69666.67, 3.22568, 200000.0, 0.33333},
  };
  for (const Fall& f : faelle) {
    TwwbereiterundHzg& b = neuHzg();
    kesselstufe(0.3);
    hstart = TWWBereitungHzgStart{};
    hstart.Zirkulation = f.zirkulation;
    starteHzg();
    hstart.HzLast = f.hzLast;
    bereiter->initrechne(true, &hstart);
    EXPECT_NEAR(b.KesselAuslegung().Leistung2, f.leistung2, 0.01) << f.name;
    EXPECT_EQ(b.KesselAuslegung().Leistung3, f.hzLast) << f.name;
    EXPECT_NEAR(b.KesselAuslegung().Volumenstrom, f.kesselstrom, 1e-5) << f.name;
    EXPECT_NEAR(b.KesselAuslegung().Leistung, f.leistung, 0.01) << f.name;
    EXPECT_EQ(b.KesselAuslegung().Vorrang, 1) << f.name;
    EXPECT_EQ(b.KesselAuslegung().Volumenstromregelung, 0) << f.name;
    EXPECT_NEAR(b.Ladestrom(), f.ladestrom, 1e-5) << f.name;
  }

  // The exchanger's nominal power from the fixed primary flow, which the
  // run does not recompute; the heating circuit's design and the outputs.
  TwwbereiterundHzg& b = neuHzg();
  b.Parameter().PSpezifisch = 1;
  starteHzg();
  EXPECT_EQ(b.Parameter().PVolumenstrom, 600.0);
  EXPECT_NEAR(b.VMittel(), 8.3333, 1e-4);
  EXPECT_NEAR(hstart.PLadeNenn, 600.0 / 3600 * cp * (75 - 10), 1e-6);
  EXPECT_EQ(b.WTStart().imWWBereiter, 1);
  EXPECT_EQ(hstart.PVolumenstromAus, 600.0);
  EXPECT_EQ(hstart.MHzAuslegung, 0.25);
  EXPECT_EQ(heizkreis().Heizlast, 10000.0);
  EXPECT_EQ(heizkreis().Raumtemperatur, 20.0);
  EXPECT_EQ(b.SolarstufeStart().DTBeladungAus, 3.0);
  EXPECT_EQ(b.SolarstufeStart().DTBeladungEin, 5.0);
  EXPECT_EQ(b.KesselSchritt().TVorlauf, 20.0);
}

TEST_F(WWBereitungHzg, TheBranchesOfTheHeatingCircuitGiveHzKreise) {
  struct Fall {
    uint8_t ht, nt;
    int32_t kreise;
  };
  for (const Fall& f : {Fall{0, 0, 0}, Fall{1, 0, 1}, Fall{0, 1, 2}, Fall{1, 1, 3}}) {
    neuHzg();
    heizkreis().HT = f.ht;
    heizkreis().NT = f.nt;
    starteHzg();
    EXPECT_EQ(hstart.HzKreise, f.kreise);
    EXPECT_EQ(hzg().HzKreise(), f.kreise);
  }
}

// Drawn in full, each branch the heating circuit's picture shows runs on
// the station's picture from the circuit's bottom edge to the boiler's
// flow (supply) and return, and the valve sits on the flow between the
// branches and the boiler with its third way down to the return.
TEST_F(WWBereitungHzg, TheHeatingCircuitsBranchesMeetTheBoilerThroughTheValve) {
  TTestBackend backend;
  backend.Dateigroesse = {90, 16};  // the exchanger's width, as the boiler stands beside it
  const std::string bisher = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = pfad("bilder/");
  std::filesystem::create_directories(pfad("bilder"));
  for (const char* name : {"externerWT.bmp", "3wegeventil.bmp"}) std::ofstream(pfad("bilder/") + name) << "BM";
  struct Fall {
    uint8_t ht, nt;
  };
  for (const Fall& fall : {Fall{1, 0}, Fall{0, 1}, Fall{1, 1}}) {
    SCOPED_TRACE(fall.ht * 10 + fall.nt);
    TwwbereiterundHzg& b = neuHzg();
    heizkreis().HT = fall.ht;
    heizkreis().NT = fall.nt;
    const TPunkt o{100, 200};
    TPunkt ende{};
    b.initpaint(o, ende, true);
    const TKomponentenKennung &h = *heizkreis().getKennungPtr(), &k = *b.Kessel()->getKennungPtr();
    ASSERT_EQ(h.ZeichenY + HeizkreisbildHoehe, o.Y) << "the circuit's bottom edge on the picture's top";
    const TTestFlaeche& f = static_cast<TTestBild&>(*b.getBild()).Flaeche;
    // zeichneRohr lines: two left of or above the pipe's middle.
    const int32_t kessel = k.ZeichenX - o.X, vorlauf = k.ZeichenY - o.Y + KesselbildVorlauf - 2,
                  ruecklauf = k.ZeichenY - o.Y + KesselbildRuecklauf - 2;
    const bool zweige[2] = {fall.ht != 0, fall.nt != 0};
    int32_t rechts = 0;
    for (size_t i = 0; i < 2; ++i)
      for (int32_t x : HeizkreisbildRohre[i]) {
        const int32_t spalte = h.ZeichenX - o.X + x - 2;
        EXPECT_EQ(f.EndetBei({spalte, 0}), zweige[i]) << "branch " << i << " at " << x;
        if (zweige[i]) rechts = std::max(rechts, spalte + 4);
      }
    EXPECT_TRUE(f.EndetBei({kessel, vorlauf})) << "the boiler's flow";
    EXPECT_TRUE(f.EndetBei({kessel, ruecklauf})) << "the boiler's return";

    ASSERT_EQ(f.Kopien.size(), 1u) << "the valve";
    const TRechteck& v = f.Kopien[0];
    const int32_t mitte = (v.Left + v.Right) / 2;
    EXPECT_EQ((v.Top + v.Bottom) / 2, vorlauf + 2) << "on the flow's middle";
    EXPECT_GT(mitte - 2, rechts) << "right of the branches";
    EXPECT_LT(mitte + 2, kessel) << "left of the boiler";
    EXPECT_TRUE(std::any_of(f.Linien.begin(), f.Linien.end(), [&](const TTestFlaeche::TLinie& l) {
      return l.Von.X == mitte - 2 && l.Bis.X == mitte - 2 && std::max(l.Von.Y, l.Bis.Y) == ruecklauf;
    })) << "its third way down to the return";
  }
  Pfade().StandardBitmapPfad = bisher;
}

TEST_F(WWBereitungHzg, TheExchangerRatesAndSetTemperature) {
  // The specific rates are shares of the largest hourly flow, both in W/K:
  // 2.1 x 4180 x 0.05 / 3.6 = 121.92.
  struct Rate {
    uint8_t spezifisch;
    double erwartet;
  };
  for (const Rate& f : {Rate{1, 121.9167}, Rate{0, 600.0 * cp / 3600}}) {
    TwwbereiterundHzg& b = neuHzg();
    // Without the mixing valve the exchanger keeps the primary rate.
    b.Parameter().Beimischung = 0;
    b.Parameter().PSpezifisch = b.Parameter().SSpezifisch = f.spezifisch;
    starteHzg();
    hschritt.LadungEin = 1;
    rechneHzg(ZeitAm(2, 12));
    EXPECT_NEAR(b.WTSchritt().WpSekundaer, f.erwartet, 1e-4) << int{f.spezifisch};
    EXPECT_NEAR(b.WTSchritt().WpPrimaer, f.erwartet, 1e-4) << int{f.spezifisch};
  }

  struct Fall {
    const char* name;
    uint8_t beimischung, fest, leg, erkennung;
    double soll;
  };
  const Fall faelle[] = {
      {"valve", 1, 0, 0, 1, 59.0},
      {"valve, legionella waiting", 1, 0, 1, 1, 61.0},
      {"valve, legionella every day", 1, 0, 1, 0, 59.0},
      {"fixed", 0, 1, 1, 1, 60.0},
      {"taken over", 0, 0, 0, 0, 48.0},
  };
  for (const Fall& f : faelle) {
    TwwbereiterundHzg& b = neuHzg();
    TWWbereiterBivdata& p = b.Parameter();
    p.Beimischung = f.beimischung;
    p.SollTempFestGewaehlt = f.fest;
    p.Legionellenschaltung = f.leg;
    p.Legionellen.Erkennung = f.erkennung;
    starteHzg();
    hschritt.LadungEin = 1;
    hschritt.SollTempUebernahme = 48;
    rechneHzg(ZeitAm(2, 12));
    EXPECT_DOUBLE_EQ(b.WTSchritt().SollTemp, f.soll) << f.name;
    EXPECT_GT(hschritt.MPrimaer, 0.0) << f.name;
  }
}

TEST_F(WWBereitungHzg, TheChargingDecision) {
  // Legionella at 60 °C; switch-on 5 K and switch-off 3 K below the buffer.
  struct Fall {
    const char* name;
    bool ein, erreicht;
    double pufferEin, pufferAus, t1, t2;
    bool danach;
  };
  const Fall faelle[] = {
      {"too hot, whatever the buffer", false, false, 90, 90, 63.5, 40, false},
      {"too hot while on", true, false, 90, 90, 63.5, 40, false},
      {"on: buffer warmer than the stage", false, false, 60, 60, 40, 40, true},
      {"off: buffer too close", false, false, 60, 60, 56, 40, false},
      {"off: within the reserve", false, true, 80, 80, 54, 40, false},
      {"on: no reserve, the buffer disinfects", false, false, 80, 80, 54, 40, true},
      {"reserve kept: the buffer is not hot enough", false, false, 64, 64, 54, 40, false},
      {"reserve kept: the temperature was reached", false, true, 80, 80, 56, 40, false},
      {"stays on", true, false, 60, 60, 50, 50, true},
      {"off: the stage reached the buffer", true, false, 60, 60, 50, 57.5, false},
      {"stays on up to the reserve + 5", true, true, 80, 80, 57.9, 40, true},
      {"off above the reserve + 5", true, true, 80, 80, 58.1, 40, false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(SolarladungEin(f.ein, f.erreicht, 60.0, f.pufferEin, f.pufferAus, 5.0, 3.0, f.t1, f.t2), f.danach)
        << f.name;
}

TEST_F(WWBereitungHzg, EachSwitchingOfTheChargingAsksForFinerSteps) {
  neuHzg();
  TFeinschrittEigner eigner;
  bereiter->setmyowner(&eigner);
  starteHzg();
  int umschaltungen = 0, geladen = 0;
  for (int32_t s = 0; s < 10 * 24; ++s) {
    const TSimZeit z = ZeitAm(2 + s / 240, s / 10 % 24, s % 10 * 6, 6);
    // The buffer is hot in the middle of the day only.
    hschritt.TPufferAus = hschritt.TPufferEin = hschritt.TPufferAusschalt = z.Stunde >= 10 && z.Stunde < 15 ? 80 : 30;
    hschritt.MZapf = z.Stunde == 7 || z.Stunde == 13 ? 0.05 : 0.0;
    const uint8_t vorher = hschritt.LadungEin;
    const int anforderungen = eigner.Anforderungen;
    rechneHzg(z);
    geladen += hschritt.LadungEin;
    if (hschritt.LadungEin == vorher) continue;
    // The tanks may ask too; a switching always does.
    ++umschaltungen;
    EXPECT_GT(eigner.Anforderungen, anforderungen) << s;
  }
  EXPECT_GT(umschaltungen, 1);
  EXPECT_GT(geladen, 0);
  bereiter->setmyowner(nullptr);
}

TEST_F(WWBereitungHzg, TheBoilerServesTanksAndHeating) {
  TwwbereiterundHzg& b = neuHzg();
  starteHzg();
  // Nothing flows in the first step: the boiler sees 2 °C and no demand.
  rechneHzg(ZeitAm(2, 3));
  const TKesselSchritt& k = b.KesselSchritt();
  EXPECT_EQ(k.TRuecklauf, 2.0);
  EXPECT_EQ(k.Volumenstrom, 0.0);
  EXPECT_EQ(k.Heiztag, 0);
  EXPECT_EQ(hschritt.THzRueck, 0.0);

  // Both branches with demand: the mixed return, the boiler's flow of the
  // last step offered to the circuit, the largest set temperature.
  neuHzg();
  heizkreis().NT = 1;
  starteHzg();
  hschritt.QHzBedarf = 5000;
  rechneHzg(ZeitAm(2, 3));
  const double tr = (0.1 * 40 + 0.05 * 30) / 0.15;
  EXPECT_NEAR(hschritt.THzRueck, tr, 1e-12);
  EXPECT_EQ(heizkreis().Quelle, 20.0);
  const TKesselSchritt& k2 = hzg().KesselSchritt();
  EXPECT_EQ(k2.Heiztag, 1);
  EXPECT_EQ(k2.Anforderung, 1);
  EXPECT_GE(k2.Solltemperatur, 70.0);
  const OrvatSpeicherdaten& stufe = hzg().KesselstufeSchritt();
  const double m = stufe.mNH + stufe.mLeg + 0.15;
  EXPECT_NEAR(k2.Volumenstrom, m, 1e-12);
  EXPECT_NEAR(k2.TRuecklauf, (stufe.TNHAustritt * stufe.mNH + tr * 0.15) / m, 1e-9);
  EXPECT_NEAR(wert("Kess an Hzg"), (20.0 - tr) * 0.15 * cp, 1e-9);
  EXPECT_EQ(hschritt.QKesselGesamt, k2.Brennerwaerme);

  // A day: the boiler stage reheats with the tank-loading flow.
  int nachheizen = 0;
  for (int32_t m2 = 4 * 60; m2 < 20 * 60; ++m2) {
    const TSimZeit z = ZeitAm(2, m2 / 60, m2 % 60);
    hschritt.MZapf = z.Stunde == 7 ? 0.05 : 0.0;
    rechneHzg(z);
    const OrvatSpeicherdaten& t = hzg().KesselstufeSchritt();
    if (t.mNH > 0) {
      ++nachheizen;
      EXPECT_EQ(t.mNH, hzg().Ladestrom());
    }
    EXPECT_NEAR(hschritt.QKesselWW, t.QNH + t.QLeg + hzg().SolarstufeSchritt().QLeg, 1e-9);
    EXPECT_NEAR(wert("Kess  an WW"), hschritt.QKesselWW, 1e-9);
    EXPECT_NEAR(hschritt.QSolarGesamt, hschritt.QSolarWW + hschritt.QSolarHz, 1e-9);
  }
  EXPECT_GT(nachheizen, 0);
}

TEST_F(WWBereitungHzg, TheBufferPreheatsTheHeatingReturn) {
  // Tr 40 °C; on above 5 K, kept above 2 K.
  struct Fall {
    const char* name;
    bool vorher;
    double ein, aus, ruecklauf;
    bool danach;
  };
  const Fall faelle[] = {
      {"on", false, 45.5, 0, 40, true},       {"not yet", false, 45, 90, 40, false},
      {"kept", true, 0, 42.5, 40, true},      {"off", true, 0, 42, 40, false},
      {"kept by the on rule", true, 46, 0, 40, true},
  };
  for (const Fall& f : faelle) {
    neuHzg();
    heizkreis().RuecklaufHT = f.ruecklauf;
    starteHzg();
    hschritt.QHzBedarf = 5000;
    if (f.vorher) {
      hschritt.TPufferHzEin = 90;
      rechneHzg(ZeitAm(2, 3, 0));
      ASSERT_GT(hzg().PufferRuecklauf(), 0.0) << f.name;
    }
    hschritt.TPufferHzEin = f.ein;
    hschritt.TPufferHzAus = f.aus;
    hschritt.TPufferAus = 50;
    rechneHzg(ZeitAm(2, 3, 1));
    EXPECT_EQ(hschritt.MHzPuffer, f.danach ? 0.1 : 0.0) << f.name;
    EXPECT_EQ(hzg().PufferRuecklauf(), hschritt.MHzPuffer) << f.name;
    // The buffer's heat counts with what ran through it in this step.
    EXPECT_NEAR(hschritt.QSolarHz, (50 - 40) * (f.vorher ? 0.1 : 0.0) * cp, 1e-9) << f.name;
    EXPECT_NEAR(wert("WWB S E an HK"), hschritt.QSolarHz, 1e-9) << f.name;
  }

  // Without heating flow there is no return to preheat.
  neuHzg();
  starteHzg();
  hschritt.TPufferHzEin = 90;
  rechneHzg(ZeitAm(2, 3));
  EXPECT_EQ(hschritt.MHzPuffer, 0.0);

  // While the return runs through the buffer, the boiler sees the buffer's
  // outlet with this step's heating flow (0.1 kg/s when the preheating was
  // decided, 0.3 kg/s now), and heats the heating from there.
  neuHzg();
  starteHzg();
  hschritt.QHzBedarf = 5000;
  hschritt.TPufferHzEin = 90;
  rechneHzg(ZeitAm(2, 3, 0));
  const double vorlauf = hzg().KesselSchritt().TVorlauf;
  heizkreis().StromHT = 0.3;
  hschritt.TPufferAus = 50;
  rechneHzg(ZeitAm(2, 3, 1));
  const OrvatSpeicherdaten& stufe = hzg().KesselstufeSchritt();
  const double m = stufe.mNH + stufe.mLeg + 0.3;
  EXPECT_NEAR(hzg().KesselSchritt().Volumenstrom, m, 1e-12);
  EXPECT_NEAR(hzg().KesselSchritt().TRuecklauf, (stufe.TNHAustritt * stufe.mNH + 50 * 0.3) / m, 1e-9);
  EXPECT_NEAR(wert("Kess an Hzg"), (vorlauf - 50) * 0.3 * cp, 1e-9);
  EXPECT_NEAR(hschritt.QSolarHz, (50 - 40) * 0.3 * cp, 1e-9);
  EXPECT_EQ(hschritt.MHzPufferJetzt, 0.3);

  // An owner that draws the heating apart from the exchanger names that
  // outlet: the boiler and the buffer's heat go by it.
  hschritt.TPufferHzVorlauf = 46;
  rechneHzg(ZeitAm(2, 3, 2));
  const OrvatSpeicherdaten& stufe2 = hzg().KesselstufeSchritt();
  const double m2 = stufe2.mNH + stufe2.mLeg + 0.3;
  EXPECT_NEAR(hzg().KesselSchritt().TRuecklauf, (stufe2.TNHAustritt * stufe2.mNH + 46 * 0.3) / m2, 1e-9);
  EXPECT_NEAR(hschritt.QSolarHz, (46 - 40) * 0.3 * cp, 1e-9);
  EXPECT_EQ(hschritt.MHzPufferJetzt, 0.3);

  // A buffer outlet warmer than the boiler's water warms the water on its
  // way through: the boiler's heat is its burner's alone and stays at 0 or
  // above.
  neuHzg();
  starteHzg();
  hschritt.QHzBedarf = 5000;
  hschritt.TPufferHzEin = 90;
  rechneHzg(ZeitAm(2, 3, 0));
  heizkreis().StromHT = 0.3;
  hschritt.TPufferAus = 90;
  rechneHzg(ZeitAm(2, 3, 1));
  const TKesselSchritt& warm = hzg().KesselSchritt();
  ASSERT_LT(warm.Waerme, 0.0);
  EXPECT_EQ(hschritt.QKesselGesamt, warm.Brennerwaerme);
  EXPECT_GE(hschritt.QKesselGesamt, 0.0);
}

TEST_F(WWBereitungHzg, ARepeatedMinuteRestoresExchangerAndBufferReturn) {
  TwwbereiterundHzg& b = neuHzg();
  b.Parameter().Legionellenschaltung = 1;
  starteHzg();
  hschritt.QHzBedarf = 5000;
  hschritt.TPufferHzEin = hschritt.TPufferHzAus = 90;
  for (int32_t m = 60; m < 2 * 60; ++m) {
    hschritt.MZapf = 0.02;
    hschritt.LadungEin = 1;
    rechneHzg(ZeitAm(2, m / 60, m % 60));
  }
  const auto bytes = [](const auto& satz) {
    std::vector<uint8_t> v(sizeof satz);
    std::memcpy(v.data(), &satz, sizeof satz);
    return v;
  };
  // The minute again from the same owner record, the return switched off
  // in between: everything comes back as the first pass left it.
  const TSimZeit z = ZeitAm(2, 2, 0);
  hschritt.TPufferHzAus = hschritt.TPufferHzEin = 0;
  const std::vector<uint8_t> vorher = bytes(hschritt);
  rechneHzg(z);
  ASSERT_EQ(b.PufferRuecklauf(), 0.0);
  const std::vector<uint8_t> wt = bytes(b.WTSchritt()), solar = bytes(b.SolarstufeSchritt()),
                             kessel = bytes(b.KesselSchritt()), erst = bytes(hschritt);
  std::memcpy(&hschritt, vorher.data(), vorher.size());
  rechneHzg(z);
  EXPECT_EQ(bytes(b.WTSchritt()), wt);
  EXPECT_EQ(bytes(b.SolarstufeSchritt()), solar);
  EXPECT_EQ(bytes(b.KesselSchritt()), kessel);
  EXPECT_EQ(bytes(hschritt), erst);
}

TEST_F(WWBereitungHzg, APlaceRefusesAnotherClassAndRecordsOfAnotherSizeAreRefused) {
  neuHzg();
  TKomponentenpuffer geaendert;
  MitFremderKlassengruppe(*bereiter, "Heizkreis", "WWsporvat", geaendert);
  ErwarteAbgelehntenPlatz<TwwbereiterundHzg>(geaendert, "Platz 5");

  starteHzg();
  double falsch = 0;
  try {
    bereiter->getparams(&falsch);
    ADD_FAILURE();
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
  }
  TWWBereiterKennwerte werte;
  bereiter->getparams(&werte);
  EXPECT_EQ(werte.Variante, 2);
}

TEST_F(WWBereitungHzg, ASavedComponentLoadsWithItsPlaces) {
  TwwbereiterundHzg& b = neuHzg();
  b.Parameter().Legionellenschaltung = 1;
  TKomponentenpuffer puffer;
  b.speichern(puffer);
  auto* geladen = new TwwbereiterundHzg;
  ++Pfade().Urkompindex;
  puffer.ZurueckAuf(0);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &b.Parameter(), sizeof(TWWbereiterBivdata)), 0);
  EXPECT_NE(geladen->Heizkreis(), nullptr);
  EXPECT_EQ(geladen->getKennungPtr()->Klassengruppe.str(), "WWbereiterundHzg");
  TAbstractKomp* k = geladen;
  GibKomponenteFrei(k);
}

TEST_F(WWBereitungHzg, TheReportSectionOfTheTwoTankSystemWithItsFiller) {
  TwwbereiterundHzg& b = neuHzg();
  b.Parameter().Legionellenschaltung = 1;
  const std::vector<std::string> zeilen = berichtszeilen(b);
  ASSERT_GE(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0], "Titel Biv. Warmwasserbereitung mit zwei WW-Speichern Bild - leer1 /");
  // The secondary circuit and the legionella rows of the two-tank section.
  EXPECT_TRUE(enthaelt(zeilen, "leer d2")) << alle(zeilen);
  EXPECT_TRUE(enthaelt(zeilen, "leer d3 Zwischentitel Legionellenschutz:")) << alle(zeilen);
  EXPECT_TRUE(enthaelt(zeilen, "text  wert  2:00 Uhr aufgeheizt.")) << alle(zeilen);
}

// Specific flows are reported as the step runs them: shares of the largest
// hourly flow (0.05 m³/h), not of the mean flow.
TEST_F(WWBereitungHzg, TheReportShowsSpecificFlowsOfTheLargestHourlyFlow) {
  TwwbereiterundHzg& b = neuHzg();
  b.Parameter().PSpezifisch = b.Parameter().SSpezifisch = 1;
  b.Parameter().PProzSpez = 2.1;
  b.Parameter().SProzSpez = 3.0;
  starteHzg();
  const std::vector<std::string> zeilen = berichtszeilen(b);
  ASSERT_GE(zeilen.size(), 2u);
  EXPECT_TRUE(zeilen[1].ends_with("text Volumenstrom: wert 105 l/h (aus Verbr. ermittelt)")) << zeilen[1];
  EXPECT_TRUE(enthaelt(zeilen, "leer d2 Zwischentitel SekundaErkreis: text Volumenstrom: wert 150 l/h (aus Verbr. ermittelt)"))
      << alle(zeilen);
}

}  // namespace
