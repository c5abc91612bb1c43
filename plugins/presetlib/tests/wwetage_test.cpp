// Hot water per floor: the group's places and floors, the heater sizing,
// the step over the floors, the annual summary, the report, and what the
// places and records refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/presetlib/tests/wwetageumgebung.h"

namespace {

TSimZeit minute(int32_t zaehler) {
  TSimZeit zeit;
  zeit.Zaehler = zeit.MinuteDesJahres = zaehler;
  zeit.Schritt = 1;
  zeit.TagDesJahres = 1;
  zeit.Tag = zeit.Monat = 1;
  return zeit;
}

std::vector<int32_t> belegtePlaetze(const TWW_EtagenWUES& g) {
  std::vector<int32_t> plaetze;
  for (size_t p = 0; p < MaxEtagen; ++p)
    if (g.Etage(p) != nullptr) plaetze.push_back(static_cast<int32_t>(p));
  return plaetze;
}

// A new group holds two real floors, each with the shipped once-through
// heater and a consumer without circulation that models its cold water;
// floors, consumers and heaters carry the key "TWW" and the place + 1.
TEST_F(WWEtageTest, NeueGruppeHaeltZweiEtagenMitDemMitgeliefertenKessel) {
  TWW_EtagenWUES& g = neueGruppe(false);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(g.getKennungPtr()->Name.str(), "Trinkwasserverteilung");
  EXPECT_EQ(g.getKennungPtr()->AnzahlUnterkomponenten, 10);
  EXPECT_EQ(belegtePlaetze(g), (std::vector<int32_t>{0, 1}));
  for (size_t p : {0u, 1u}) {
    SCOPED_TRACE(p);
    TWW_Etage& e = etage(p);
    EXPECT_EQ(e.getKennungPtr()->Name.str(), "WohnungsuEbergabestation");
    for (TAbstractKomp* k : {static_cast<TAbstractKomp*>(&e), e.Verbraucher(), e.Kessel()}) {
      std::string schluessel;
      k->getDetailschluessel(schluessel);
      EXPECT_EQ(schluessel, "TWW");
      EXPECT_EQ(k->getDetailindex(), static_cast<int32_t>(p) + 1);
    }
    const TKomponentenKennung& kessel = *e.Kessel()->getKennungPtr();
    EXPECT_EQ(kessel.Hersteller.str(), "Standard");
    EXPECT_EQ(kessel.Typ.str(), "Gas-Durchlauferhitzer  - 22");
    EXPECT_NE(kessel.Optionen.str().find("DL=1;"), std::string::npos);
    const TBrennerParameter& b = dynamic_cast<Tbrenner_mod*>(e.Kessel())->Parameter;
    EXPECT_EQ(b.Nennleistung, 22000.0);
    EXPECT_EQ(b.LeistungSpezifisch, 0);
    EXPECT_EQ(b.Nachheizungstyp, 5);  // a gas flow heater
    EXPECT_EQ(b.NutzungsgradSommer, 0.86);  // no standby loss
    const TWWVerbraucherParameter& v = dynamic_cast<TWarmwasserverbraucher*>(e.Verbraucher())->Parameter();
    EXPECT_EQ(v.Zirkulation, 0);
    EXPECT_EQ(v.mitKW, 1);
  }
  int32_t anzahl = 0;
  g.geturkompdata(13, &anzahl);
  EXPECT_EQ(anzahl, 2);
}

// Floors fill the first empty place; the eleventh finds none.
TEST_F(WWEtageTest, HoechstensZehnEtagen) {
  TWW_EtagenWUES& g = neueGruppe(true);
  for (int32_t p = 2; p < 10; ++p) EXPECT_EQ(g.fuegeEtageHinzu(), p);
  EXPECT_EQ(g.fuegeEtageHinzu(), -1);
  EXPECT_EQ(g.AnzahlEtagen(), 10);
  EXPECT_EQ(etage(9).getDetailindex(), 10);
  g.entferneEtagenAb(3);
  EXPECT_EQ(belegtePlaetze(g), (std::vector<int32_t>{0, 1, 2}));
}

// Removing the first of two floors leaves its place empty, also through
// saving and loading; only the second floor steps, reports and draws, and
// the next floor goes to place 0.
TEST_F(WWEtageTest, EntfernteErsteEtageLaesstPlatzNullLeer) {
  TWW_EtagenWUES& g = neueGruppe(true);
  verbraucher(0).Zapfstrom = verbraucher(1).Zapfstrom = 0.01;
  g.entferneEtage(0);
  EXPECT_EQ(belegtePlaetze(g), (std::vector<int32_t>{1}));
  EXPECT_EQ(g.ersteEtage(), 1);
  EXPECT_EQ(g.letzteEtage(), 1);

  const std::string datei = pfad("gruppe.kom");
  SpeichereKomponentendatei(g, datei);
  TKomponentenPlatz geladen = LadeKomponente(EtagenFabrik, nullptr, datei);
  auto& kopie = dynamic_cast<TWW_EtagenWUES&>(*geladen);
  EXPECT_EQ(belegtePlaetze(kopie), (std::vector<int32_t>{1}));
  geladen.reset();

  TWWEtageAuslegung a{};
  g.initrechne(true, &a);
  TWWEtageSchritt s{};
  s.Vorlauftemperatur = 60;
  g.rechne(minute(0), &s);
  EXPECT_NEAR(s.Zapfstrom, 0.01, 1e-12);
  const auto zeilen = berichtszeilen(g);
  ASSERT_FALSE(zeilen.empty());
  EXPECT_NE(std::find(zeilen[0].begin(), zeilen[0].end(), "WohnungsuEbergabestation (TWW 2)"), zeilen[0].end());
  EXPECT_EQ(std::find(zeilen[0].begin(), zeilen[0].end(), "WohnungsuEbergabestation (TWW 1)"), zeilen[0].end());

  EXPECT_EQ(g.fuegeEtageHinzu(), 0);
  EXPECT_EQ(belegtePlaetze(g), (std::vector<int32_t>{0, 1}));
}

// The heater is sized for the largest day in litres (not m³), from cold
// water of 10 °C within two hours: 200 l at 60 °C give 200 / 7,200 x 4,180
// x 50 = 5,805.6 W and a flow of that over 4,180 x 10 K. A daily volume of
// 160 l draws 0.022222 kg/s on average, 4,644.4 W above 50 K; the group
// sums the floors' mean flows and daily volumes.
TEST_F(WWEtageTest, KesselauslegungNachTagesvolumenInLitern) {
  TWW_EtagenWUES& g = neueGruppe(true);
  TWWEtageAuslegung e{};
  e.Umgebungstemperatur = 18;
  etage(0).initrechne(true, &e);
  const TKesselAuslegung& k = kessel(0).Auslegung;
  EXPECT_NEAR(k.Leistung2, 5805.5556, 1e-3);
  EXPECT_NEAR(k.Volumenstrom, 0.138889, 1e-6);
  EXPECT_EQ(k.Leistung1 + k.Leistung3 + k.Leistung4, 0.0);
  EXPECT_EQ(k.Vorrang, 0);
  EXPECT_EQ(verbraucher(0).Umgebung, 18.0);
  EXPECT_NEAR(e.MittlererZapfstrom, 0.0222222, 1e-7);
  EXPECT_NEAR(e.Auslegungsleistung, 4644.444, 1e-3);

  TWWEtageAuslegung a{};
  a.Umgebungstemperatur = 18;
  g.initrechne(true, &a);
  EXPECT_NEAR(a.MittlererZapfstrom, 2 * 0.0222222, 1e-7);
  double volumen = 0;
  g.geturkompdata(12, &volumen);
  EXPECT_NEAR(volumen, 0.32, 1e-12);
}

// The group's step over its floors, as a table: the draw-weighted cold
// water (10 °C without draw), the heater's demand only below the set
// temperature, and no fuel counted for a heater without efficiency.
TEST_F(WWEtageTest, GruppenschrittMischtUndSummiert) {
  struct Fall {
    const char* name;
    double vorlauf, zapf0, kw0, eta0, zapf1, kw1;
    double kaltwasser, zapfstrom, brennstoff;
    uint8_t anforderung;
  } const faelle[] = {
      {"no draw", 45, 0, 8, 0.8, 0, 12, 10.0, 0, 2 * 100 / 0.8, 1},
      {"two floors mix", 45, 0.02, 8, 0.8, 0.01, 12, 28.0 / 3, 0.03, 2 * 100 / 0.8, 1},
      {"supply at the set temperature", 60, 0.02, 8, 0.8, 0.01, 12, 28.0 / 3, 0.03, 2 * 100 / 0.8, 0},
      {"supply above it", 70, 0.02, 8, 0.8, 0.01, 12, 28.0 / 3, 0.03, 2 * 100 / 0.8, 0},
      {"heater without efficiency", 45, 0.02, 8, 0, 0.01, 12, 28.0 / 3, 0.03, 100 / 0.8, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (gruppe != nullptr) Freigeben(gruppe);
    TWW_EtagenWUES& g = neueGruppe(true);
    verbraucher(0).Zapfstrom = f.zapf0;
    verbraucher(0).Kaltwasser = f.kw0;
    verbraucher(1).Zapfstrom = f.zapf1;
    verbraucher(1).Kaltwasser = f.kw1;
    kessel(0).Nutzungsgrad = f.eta0;
    kessel(0).Waerme = kessel(1).Waerme = 100;
    TWWEtageAuslegung a{};
    g.initrechne(true, &a);
    TWWEtageSchritt s{};
    s.Vorlauftemperatur = f.vorlauf;
    s.Lieferleistung = s.Bedarfsleistung = -7;  // not the group's to write
    g.rechne(minute(0), &s);
    EXPECT_NEAR(s.Kaltwassertemperatur, f.kaltwasser, 1e-9);
    EXPECT_NEAR(s.Zapfstrom, f.zapfstrom, 1e-12);
    EXPECT_EQ(s.Heizwaerme, 200.0);
    EXPECT_NEAR(s.Brennstoffleistung, f.brennstoff, 1e-9);
    EXPECT_EQ(s.Lieferleistung, -7.0);
    EXPECT_EQ(s.Bedarfsleistung, -7.0);
    for (size_t p : {0u, 1u}) {
      ASSERT_EQ(kessel(p).Schritte.size(), 1u);
      const TKesselSchritt& k = kessel(p).Schritte[0];
      EXPECT_EQ(k.Anforderung, f.anforderung);
      EXPECT_EQ(k.TRuecklauf, f.vorlauf);
      EXPECT_EQ(k.Solltemperatur, 60.0);
      EXPECT_EQ(k.Heiztag, 0);
    }
    // The line delivers the draw's heat above its cold water.
    const double lieferung = f.zapf0 * 4180 * (f.vorlauf - f.kw0) + f.zapf1 * 4180 * (f.vorlauf - f.kw1);
    EXPECT_NEAR(g.findeErgrecKurz("UEbertragene Energie an Station")->Wert, lieferung, 1e-9);
    EXPECT_NEAR(g.findeErgrecKurz("PE-WaErmeerzeuger")->Wert, f.brennstoff, 1e-9);
  }
}

// A floor that cannot step (its heater removed) adds nothing to the group,
// not the values the floor before it left in the shared record.
TEST_F(WWEtageTest, EineEtageOhneKesselZaehltNichts) {
  TWW_EtagenWUES& g = neueGruppe(true);
  verbraucher(0).Zapfstrom = 0.02;
  verbraucher(0).Kaltwasser = 8;
  verbraucher(1).Zapfstrom = 0.01;
  verbraucher(1).Kaltwasser = 12;
  kessel(0).Waerme = 100;
  TAbstractKomp* k = etage(1).Kessel();
  etage(1).entferneUnterkomponente(k);
  etage(1).setzekomponenten();
  ASSERT_EQ(etage(1).Kessel(), nullptr);
  TWWEtageAuslegung a{};
  g.initrechne(true, &a);
  TWWEtageSchritt s{};
  s.Vorlauftemperatur = 45;
  g.rechne(minute(0), &s);
  EXPECT_NEAR(s.Zapfstrom, 0.02, 1e-12);
  EXPECT_NEAR(s.Kaltwassertemperatur, 8, 1e-12);
  EXPECT_EQ(s.Heizwaerme, 100.0);
}

// A minute computed again starts from the records of its first pass: the
// consumer sees the same supply (the heater's outlet of the step before,
// 20 °C before the first step).
TEST_F(WWEtageTest, WiederholteMinuteBeginntMitDenselbenSaetzen) {
  TWW_EtagenWUES& g = neueGruppe(true);
  TWWEtageAuslegung a{};
  g.initrechne(true, &a);
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(g);
  TWWEtageSchritt s{};
  for (int32_t zaehler : {0, 1, 1, 1, 2}) {
    speicher.Vorbereiten(zaehler);
    g.rechne(minute(zaehler), &s);
  }
  EXPECT_EQ(verbraucher(0).Vorlaeufe, (std::vector<double>{20, 25, 25, 25, 30}));
  EXPECT_EQ(kessel(1).Schritte[3].TVorlauf, 25.0);
}

// One floor leaves its heater's entries; three are summed as one heater.
TEST_F(WWEtageTest, JahresuebersichtUeberDieEtagen) {
  TWW_EtagenWUES& g = neueGruppe(true);
  {
    g.entferneEtage(1);
    TMainInfo info{};
    g.getmaininfo(info);
    EXPECT_EQ(info.AnzahlTWWEtagen, 1);
    EXPECT_EQ(info.KesselHersteller.str(), "Standard");
    EXPECT_EQ(info.KesselTyp.str(), "Gas-Durchlauferhitzer  - 22");
    EXPECT_EQ(info.KesselLeistung, 22000.0);
  }
  g.fuegeEtageHinzu();
  g.fuegeEtageHinzu();
  ASSERT_EQ(g.AnzahlEtagen(), 3);
  kessel(2).Leistung = 18000;
  for (size_t p = 0; p < 3; ++p) {
    verbraucher(p).Profil = "Profil " + std::to_string(p);
    verbraucher(p).Tagesvolumen = 0.1 * static_cast<double>(p + 1);
  }
  TMainInfo info{};
  g.getmaininfo(info);
  EXPECT_EQ(info.AnzahlTWWEtagen, 3);
  EXPECT_EQ(info.KesselHersteller.str(), "Es sind 3 Kessel vorhanden");
  EXPECT_EQ(info.KesselTyp.str(), "Summe der Einzelleistungen");
  EXPECT_EQ(info.KesselLeistung, 62000.0);
  // Each heater's heat, fuel energy and fuel amount are counted.
  EXPECT_EQ(info.EKessel, 6200.0);
  EXPECT_EQ(info.EprimaerKessel, 7750.0);
  EXPECT_EQ(info.Brennstoffbedarf, 620.0);
  EXPECT_EQ(info.EBedarfWW, 3000.0);
  EXPECT_EQ(info.ELieferWW, 1500.0);
  EXPECT_NEAR(info.WWVerbraucher[0].Tagesvolumen, 0.6, 1e-12);
  EXPECT_EQ(info.WWVerbraucher[0].Betriebstage, 3 * 365.0);
  for (size_t n = 1; n <= 3; ++n) {
    EXPECT_EQ(info.WWVerbraucher[n].Lastprofil.str(), "Profil " + std::to_string(n - 1));
    EXPECT_NEAR(info.WWVerbraucher[n].Tagesvolumen, 0.1 * static_cast<double>(n), 1e-12);
  }
}

// The group's section: title and picture, then the subtitle with its colon
// and the floors' names joined. The floor's own section names its maker.
TEST_F(WWEtageTest, BerichtNenntDieEtagen) {
  TWW_EtagenWUES& g = neueGruppe(true);
  const auto zeilen = berichtszeilen(g);
  ASSERT_EQ(zeilen.size(), 1u);
  EXPECT_EQ(zeilen[0], (std::vector<std::string>{
                           "Titel", "Trinkwasserverteilung", "LL_TEXT", "Bild", "-", "LL_IMAGE", "leer1", " ",
                           "LL_TEXT", "Zwischentitel", "Die UEbergabestation besteht aus:", "LL_TEXT", "text",
                           "WohnungsuEbergabestation (TWW 1), WohnungsuEbergabestation (TWW 2)", "LL_TEXT", "wert",
                           "", "LL_TEXT"}));
  const auto etagenzeilen = berichtszeilen(etage(0));
  ASSERT_EQ(etagenzeilen.size(), 2u);
  EXPECT_EQ(etagenzeilen[0][1], "WohnungsuEbergabestation");
  EXPECT_EQ(etagenzeilen[0][7], "?");
}

// Every way a component gets into a place checks its class, naming the
// place; a record of another size than the one expected is refused.
TEST_F(WWEtageTest, FalscheKlasseImPlatzUndFalscherSatzWerdenAbgewiesen) {
  TWW_EtagenWUES& g = neueGruppe(true);
  TLastgang* lastgang = NeueKomponente<TLastgang>("Profil");
  const std::string datei = pfad("lastgang.kom");
  SpeichereKomponentendatei(*lastgang, datei);
  Freigeben(lastgang);
  struct Fall {
    const char* name;
    TUrKomp* eigentuemer;
    TAbstractKomp* platz;
    const char* text;
  } const faelle[] = {
      {"floor of the group", &g, g.Etage(1), "Platz 2 von \"TWWEtageWUES_4\""},
      {"heater of a floor", &etage(0), etage(0).Kessel(), "Platz 2 von \"TWW_etage\""},
      {"consumer of a floor", &etage(0), etage(0).Verbraucher(), "Platz 1 von \"TWW_etage\""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAbstractKomp* platz = f.platz;
    try {
      f.eigentuemer->ersetzeAusDatei(platz, datei, false);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find(f.text), std::string::npos) << e.what();
    }
    EXPECT_EQ(platz, f.platz);
  }

  double falsch = 0;
  EXPECT_THROW(g.setparams(&falsch), QuelException);
  EXPECT_THROW(etage(0).setparams(&falsch), QuelException);
  // The integer the group hands is all a floor takes, and changes nothing.
  int32_t zahl = 101;
  etage(0).setparams(&zahl);
  g.setparams(&zahl);
  EXPECT_EQ(etage(1).getDetailindex(), 2);
}

}  // namespace
