// The hot-water consumer: its draw table, the mixing with cold water, the
// circulation, the pump plan, the energy fit, measured data, old files and
// the exchange with its owner.
#include "plugins/presetlib/warmwasserverbraucher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/enevkonsumentensatz.h"
#include "plugins/basis/wwbedarfsberechnung.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/presetlib/tests/presetumgebung.h"
#include "plugins/presetlib/wwrechnung.h"

namespace {

// Each test gets a new consumer that lives wholly inside the surroundings PresetTest makes: the
// base is set up first and torn down last. A test changes parameters through p(), then calls
// vorbereiten() so that the tables and limits match them, and only then takes steps with
// schritt().
class WarmwasserTest : public PresetTest {
protected:
  void SetUp() override {
    PresetTest::SetUp();
    ww = NeueKomponente<TWarmwasserverbraucher>("Warmwasser");
  }
  void TearDown() override {
    Freigeben(ww);
    // The import factory and the visibility switch are global, not part of the consumer. Left set,
    // they would let a measured-data test reach into the tests that run after it.
    SetzeMessdatenImportFabrik({});
    Pfade().DatenimportSichtbar = false;
    PresetTest::TearDown();
  }
  TWWVerbraucherParameter& p() { return ww->Parameter(); }
  // Runs the two preparations in order: vorausrechne with the optional import settings, then
  // initrechne with surroundings of 20 °C, the same temperature schritt() uses, so that estimated
  // and stepped losses are comparable. It has to be repeated after each parameter change, since
  // the checks that follow read results worked out here.
  void vorbereiten(TDatenimportRec* messdaten = nullptr) {
    bool bereit = true;
    ww->vorausrechne(nullptr, bereit, messdaten);
    TWWAuslegung auslegung;
    auslegung.Umgebungstemperatur = 20;
    ww->initrechne(true, &auslegung);
  }
  // One step at the hour of the year with supply and cold water [°C].
  TWWSchnittstelle schritt(int32_t stunde, double vorlauf, double kalt, uint8_t grenzeA = 0) {
    TSimZeit zeit;
    zeit.Schritt = 60;
    SetzeMinute(stunde * 60, zeit);
    // One record carries both directions: the temperatures and the choice of limit go in, and
    // rechne writes draw, power and circulation into the same record, which is returned whole.
    TWWSchnittstelle s;
    s.Vorlauftemperatur = vorlauf;
    s.Kaltwassertemperatur = kalt;
    s.Umgebungstemperatur = 20;
    s.MischgrenzeA = grenzeA;
    ww->rechne(zeit, &s);
    return s;
  }
  // The lookup yields null for a name it does not find, so the short name must exist exactly as
  // written; once places have been added to the names, this helper cannot be used.
  double ergebnis(const char* kurzname) { return ww->findeErgrecKurz(kurzname)->Wert; }
  TWarmwasserverbraucher* ww = nullptr;
};

// 365 days of 160 litres; at 50 °C with cold water of 10 °C every litre
// takes 4,180 J/K x 40 K, 58,400 litres 2,712.4 kWh. A year stepped hour by
// hour with supply at the set temperature draws exactly the table.
TEST_F(WarmwasserTest, TheDefaultsDrawTheirYearAndItsEnergy) {
  // Equal February and August values take the seasonal swing out of the cold water, so each litre
  // is lifted by the same 40 K and the year's energy is a plain product.
  p().TKWFeb = p().TKWAug = 10;
  vorbereiten();
  const auto& tabelle = ww->Stundentabelle();
  EXPECT_NEAR(std::accumulate(tabelle.begin(), tabelle.end(), 0.0), 58400, 1e-6);
  EXPECT_NEAR(p().Jahresverbrauch, 58400, 1e-9);
  EXPECT_NEAR(ww->Jahresenergie() / 3.6e6, 2712.4, 0.05);
  const auto& tage = ww->Tagesenergien();
  // The daily energies are in kWh while the annual energy is in J, hence the division by 3.6e6.
  EXPECT_NEAR(std::accumulate(tage.begin(), tage.end(), 0.0), ww->Jahresenergie() / 3.6e6, 1e-6);

  double liter = 0, energie = 0;
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    // At a supply of 50 °C the mixing factor is (50 - 10) / (50 - 10) = 1, so the draw equals the
    // table. The step is one hour and the flow is per second, so 3600 turns it into litres and the
    // power into J.
    const TWWSchnittstelle s = schritt(h, 50, 10);
    liter += s.Zapfstrom * 3600;
    energie += s.Lieferleistung * 3600;
  }
  EXPECT_NEAR(liter, 58400, 1e-6);
  EXPECT_NEAR(energie / 3.6e6, 2712.4, 0.05);
}

TEST_F(WarmwasserTest, MixesDownToTheSetTemperatureWithinItsLimits) {
  struct Fall {
    const char* name;
    double soll, februar;              // set and February cold water [°C]
    double vorlauf, kalt;              // of the step [°C]
    uint8_t grenzeA;
    double a, b, faktor;               // expected limits and mixing factor
  };
  // The factor is (set - cold) / (supply - cold) with the step's cold water, while the limits use
  // February's. In the first row 40 / 35 = 1.143 exceeds limit A, 42 / (42 - 5) = 1.135, and is
  // cut to it; in the second, limit B, 42 / (42 - 10) = 1.3125, lets it pass. At 45 °C a seventh
  // of 35 K is 5 K, giving 35 / 30 for both limits.
  const Fall faelle[] = {
      {"hotter supply capped by limit A", 50, 8, 45, 10, 1, 42.0 / 37, 42.0 / 32, 42.0 / 37},
      {"limit B leaves 40/35", 50, 8, 45, 10, 0, 42.0 / 37, 42.0 / 32, 40.0 / 35},
      {"supply below cold water takes limit A", 50, 8, 5, 10, 0, 42.0 / 37, 42.0 / 32, 42.0 / 37},
      {"hot supply is mixed", 50, 8, 70, 10, 1, 42.0 / 37, 42.0 / 32, 40.0 / 60},
      {"45 °C: the drop is a seventh", 45, 10, 40, 10, 1, 7.0 / 6, 7.0 / 6, 7.0 / 6},
      {"44 °C: limit B is limit A", 44, 10, 40, 10, 0, 34 / (34 - 34 / 7.0), 34 / (34 - 34 / 7.0), 34.0 / 30},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Solltemperatur = f.soll;
    p().TKWFeb = f.februar;
    vorbereiten();
    EXPECT_NEAR(ww->GrenzeA(), f.a, 1e-12);
    EXPECT_NEAR(ww->GrenzeB(), f.b, 1e-12);
    const int32_t stunde = 8;  // 1 January, a working day, draws
    const TWWSchnittstelle s = schritt(stunde, f.vorlauf, f.kalt, f.grenzeA);
    // Dividing by the table's flow for the same hour leaves the bare mixing factor, so the hour
    // chosen must have a demand above zero.
    EXPECT_NEAR(s.Zapfstrom / (ww->Stundentabelle()[stunde] / 3600), f.faktor, 1e-12);
    EXPECT_EQ(s.Solltemperatur, f.soll);
  }
  // The last case left limit B at 7/6, so the 1.5 can only come from this call, which also has to
  // accept a null exchange record.
  ww->kurzrechne(TSimZeit{}, nullptr);
  EXPECT_EQ(ww->GrenzeB(), 1.5);  // the hourly run
}

TEST_F(WarmwasserTest, CirculatesByTimeOrByTheReturnTemperature) {
  p().Zirkulation = 1;
  struct Fall {
    const char* name;
    uint8_t regelung;
    int32_t stunde;
    double vorlauf;
    double ruecklauf, verlust;  // [°C], [W]; UA = 0.3 W/(m K) x 8 m x 2
  };
  // In the first row the return is the middle of 40 and 46 °C and the loss follows the pipe mean
  // (55 + 43) / 2 = 49 °C: 4.8 x 29 = 139.2 W. Under time control the loss follows the supply, 4.8
  // x 30 = 144 W. The design flow carries 4.8 x 28.5 / 3 = 45.6 W/K, with 28.5 K taken at the mean
  // of a 3 K spread, so the return is 50 - 144 / 45.6 = 46.84 °C.
  const Fall faelle[] = {
      {"return kept between 40 and 46 °C", 1, 8, 55, 43, 4.8 * (49 - 20)},
      {"supply not above the return: no flow", 1, 8, 43, 0, 0},
      {"the weekly switch is off at 3:00", 1, 3, 55, 0, 0},
      {"time control with the design flow", 0, 8, 50, 50 - 4.8 * 30 / (4.8 * 28.5 / 3), 4.8 * 30},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().ZirkRegelung = f.regelung;
    p().ZirkEin = 40;
    p().ZirkAus = 46;
    vorbereiten();
    const TWWSchnittstelle s = schritt(f.stunde, f.vorlauf, 10);
    EXPECT_NEAR(s.ZirkRuecklauftemperatur, f.ruecklauf, 1e-9);
    EXPECT_NEAR(s.Zirkulationsverlust, f.verlust, 1e-9);
    // The loss handed to the owner and the one kept in the result record must agree, also when it
    // is zero.
    EXPECT_NEAR(ergebnis("E-Zirk"), f.verlust, 1e-9);
  }
}

TEST_F(WarmwasserTest, APulsePlanHasTheHoursItAsksFor) {
  std::array<uint8_t, 365> alle;
  alle.fill(1);
  std::array<uint8_t, 365> zehn{};
  std::fill(zehn.begin(), zehn.begin() + 10, uint8_t{1});
  std::array<uint8_t, 365> keiner{};
  struct Fall {
    const char* name;
    std::array<uint8_t, 365> tage;
    int32_t starts, sekunden, stunden;
  };
  // The hours are starts x seconds / 3600 x operating days, rounded to whole hours: 20 x 300 s is
  // 1.667 h a day, over 365 days 608.3, so 608. A day holds at most 24 hours, which caps 100
  // starts of 3600 s at 24 x 365 = 8760.
  const Fall faelle[] = {
      {"12 starts of 300 s: one hour a day", alle, 12, 300, 365},
      {"20 starts of 300 s: 608 hours", alle, 20, 300, 608},
      {"more than a day can hold: 24 hours a day", alle, 100, 3600, 8760},
      {"ten operating days", zehn, 12, 300, 10},
      {"no operating day", keiner, 12, 300, 0},
  };
  // One array serves all cases in turn. The ten-day case follows a completely filled plan, so its
  // count of ones also shows that pulsePlan clears what was there before.
  std::array<uint8_t, 8760> plan;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(pulsePlan(f.tage, f.starts, f.sekunden, plan), f.stunden);
    EXPECT_EQ(std::count(plan.begin(), plan.end(), uint8_t{1}), f.stunden);
  }
  // With one hour a day it is 5:00, every day.
  pulsePlan(alle, 12, 300, plan);
  for (size_t h = 0; h < plan.size(); ++h) ASSERT_EQ(plan[h], h % 24 == 5 ? 1 : 0) << h;
  // Twenty starts: the first 243 days get 11:00 as well.
  pulsePlan(alle, 20, 300, plan);
  // One hour a day uses 365 of the 608 hours; the remaining 243 go to the first days, indices 0 to
  // 242, so index 243 is the first without a second hour.
  EXPECT_EQ(plan[242 * 24 + 11], 1);
  EXPECT_EQ(plan[243 * 24 + 11], 0);

  // The consumer estimates its loss over the pump hours of the plan.
  p().Zirkulation = 1;
  p().ZirkRegelung = 3;
  vorbereiten();
  // The comma operator runs pulsePlan first, which fills the plan again with 12 starts, and then
  // yields the plan for the comparison. Without that call the 20-start plan from above would be
  // compared.
  EXPECT_EQ(ww->Impulsstunden(), (pulsePlan(alle, 12, 300, plan), plan));
  // The pipe mean is the set 50 °C less half the 3 K spread, 48.5 °C. That gives 136.8 W over 365
  // pump hours, about 49.9 kWh, expressed in J.
  EXPECT_NEAR(ww->ZirkulationsverlustGeschaetzt(), (48.5 - 20) * 4.8 * 365 * 3600, 1e-3);
}

TEST_F(WarmwasserTest, FitsItsDrawToAGivenEnergy) {
  vorbereiten();
  // The constructor's argument picks the task: 1 asks for a fit to Energie, 0 only for a report of
  // the present state, and other values such as 2 throw. The consumer is given the address of a
  // pointer to the request and writes its answer into that object.
  TWWBedarfsBerechnung anfrage(1);
  anfrage.Energie = 2.0e6;  // 2,000 kWh [Wh]
  TWWBedarfsBerechnung* zeiger = &anfrage;
  ww->geturkompdata(DatenIdWWBedarfsBerechnung, &zeiger);
  // The energy is asked for in Wh but answered in J, hence the 3600. The fit has to hit it within
  // a thousandth; getEnergie() then returns what was reached, not what was asked for.
  EXPECT_NEAR(ww->Jahresenergie() / (2.0e6 * 3600), 1.0, 0.001);
  EXPECT_NEAR(anfrage.getEnergie(), ww->Jahresenergie(), 1e-6);
  EXPECT_NEAR(anfrage.Tagesvolumen, anfrage.Jahresvolumen / 365, 1e-9);
  EXPECT_EQ(p().Tagesangabe, 0);

  TWWBedarfsBerechnung bericht(0);
  zeiger = &bericht;
  ww->geturkompdata(DatenIdWWBedarfsBerechnung, &zeiger);
  EXPECT_EQ(bericht.getEnergie(), ww->Jahresenergie());
  // The braces make a double of the field's value, so the macro binds its reference to that
  // temporary and not to the field, which matters where a record is packed.
  EXPECT_EQ(bericht.Jahresvolumen, double{p().Jahresverbrauch});

  // Without an operating day nothing can be fitted.
  std::fill(std::begin(p().Betriebstage), std::end(p().Betriebstage), uint8_t{0});
  // With no day to draw on, no scaling can reach the energy. The request must come back with
  // zeros, not with the 2,000 kWh it asked for.
  TWWBedarfsBerechnung leer(1);
  leer.Energie = 2.0e6;
  zeiger = &leer;
  ww->geturkompdata(DatenIdWWBedarfsBerechnung, &zeiger);
  EXPECT_EQ(leer.getEnergie(), 0.0);
  EXPECT_EQ(leer.Tagesvolumen, 0.0);

  EXPECT_THROW(TWWBedarfsBerechnung(2), std::invalid_argument);
}

TEST_F(WarmwasserTest, ADayOutOfOperationDrawsNothing) {
  p().Zirkulation = 1;
  // Index 0 is 1 January, the day that hour 8 of the step falls in. Circulation is switched on so
  // that its zero flow is due to the day being out of operation.
  p().Betriebstage[0] = 0;
  vorbereiten();
  const TWWSchnittstelle s = schritt(8, 50, 10);
  EXPECT_EQ(s.Solltemperatur, 0.0);
  EXPECT_EQ(s.Zapfstrom, 0.0);
  EXPECT_EQ(s.Zirkulationsstrom, 0.0);
  EXPECT_EQ(ergebnis("T-TWW"), 0.0);
  const auto& t = ww->Stundentabelle();
  EXPECT_EQ(std::accumulate(t.begin(), t.begin() + 24, 0.0), 0.0);
  // The lost day's water is not spread over the others: they keep 160 litres each, 58,240 in all.
  EXPECT_NEAR(std::accumulate(t.begin(), t.end(), 0.0), 364 * 160.0, 1e-6);
}

// A reader standing in for the measured-data import: 5 litres every hour
// but hour 8.
class TMessvolumen : public TMessdatenQuelle {
public:
  // Only this column has a position; other names get 0. LeseSpalten returns one column per
  // position asked for and needs at least one, because the hole is written into the first.
  int32_t getSpalte(const std::string& name) override { return name == "Vp-WW vorg" ? 3 : 0; }
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override {
    std::vector<std::vector<double>> spalten(positionen.size(), std::vector<double>(StundenImJahr, 5.0));
    spalten[0][8] = MesswertFehlt;
    return spalten;
  }
};

TEST_F(WarmwasserTest, MeasuredVolumesReplaceTheProfileHourByHour) {
  Pfade().DatenimportSichtbar = true;
  SetzeMessdatenImportFabrik([](const std::string&) { return std::make_unique<TMessvolumen>(); });
  TDatenimportRec messdaten{};
  messdaten.Aktiv = 1;
  messdaten.MitWWVolumen = 1;
  messdaten.WWSolltemperatur = 55;
  messdaten.KaltwasserFebruar = messdaten.KaltwasserAugust = 12;
  messdaten.WWVerbrauchTag = 200;
  vorbereiten(&messdaten);
  EXPECT_EQ(double{p().Solltemperatur}, 55.0);  // the settings' consumer data
  EXPECT_EQ(double{p().TagesVerbrauch}, 200.0);
  EXPECT_EQ(ww->Stundentabelle()[7], 5.0);
  EXPECT_GT(ww->Stundentabelle()[8], 5.0);  // the hole keeps the profile's peak hour
  EXPECT_EQ(ww->findeErgrecKurz("Vp-WW vorg. Mess.")->Ausgabe, ErgrecNichtAusgeben);
  EXPECT_EQ(ww->findeErgrecKurz("E-WW Vorg. Mess.")->Ausgabe, 3);

  // The measured draw is taken as it is: no mixing, the hotter supply tapped.
  const TWWSchnittstelle s = schritt(7, 60, 12);
  EXPECT_NEAR(s.Zapfstrom, 5.0 / 3600, 1e-15);
  EXPECT_EQ(s.Bedarfsleistung, s.Lieferleistung);
  EXPECT_EQ(ergebnis("T-TWW"), 60 * 60.0);  // step length x tapped temperature
  EXPECT_EQ(ergebnis("Vp-WW vorg. Messw. vorh."), 1.0);
  // The flag for a measured value belongs to the single step: hour 8 is the hole, so it has to
  // drop back to 0.
  schritt(8, 60, 12);
  EXPECT_EQ(ergebnis("Vp-WW vorg. Messw. vorh."), 0.0);
}

// Files up to format 1012 carried result records of 1,312 bytes; the tap
// temperatures are ratio records whatever such a file held.
TEST_F(WarmwasserTest, AnOldFileGetsRatioRecordsForTheTapTemperatures) {
  // A value other than the default 160 proves further down that the parameters were read from the
  // buffer.
  p().TagesVerbrauch = 95;
  // The header is copied, so the changed version and counts do not touch the consumer itself. The
  // counts must match what is written next, since the blocks lie one after another: header,
  // parameters, 15 records of the old size, then the one profile.
  TKomponentenKennung kennung = *ww->getKennungPtr();
  kennung.Version = KomponentenVersion1012;
  kennung.AnzahlErgrecs = 15;
  kennung.AnzahlUnterkomponenten = 1;
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung);
  puffer.Schreibe(p());
  const std::vector<uint8_t> alteErgebnisse(15 * ErgrecGroesseAlt, 0);
  puffer.Schreibe(alteErgebnisse.data(), alteErgebnisse.size());
  ww->getUnterkomponenten().front()->speichern(puffer);
  puffer.ZurueckAuf(0);

  auto* geladen = new TWarmwasserverbraucher;
  // A component made with plain new has to be counted by hand, as the station's factory does for
  // those it makes.
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  // The old records were written as zero bytes, so the 17 cannot come from the buffer.
  EXPECT_EQ(geladen->findeErgrecKurz("T-TWW")->Einheit, 17);
  EXPECT_EQ(geladen->findeErgrecKurz("T-WW vor Beim.")->Einheit, 17);
  EXPECT_EQ(double{geladen->Parameter().TagesVerbrauch}, 95.0);
  ASSERT_EQ(geladen->getUnterkomponenten().size(), 1u);
  EXPECT_NE(geladen->getUnterkomponenten().front(), nullptr);
  Freigeben(geladen);
}

TEST_F(WarmwasserTest, TakesOverWhatItsSystemSends) {
  // With this switch on, the consumer takes its cold water from the weather record.
  p().KWAusKlima = 1;
  TWetterDaten wetter;
  wetter.KaltwasserFebruar = 6.5;
  wetter.KaltwasserAugust = 14;
  ww->seturkompdata(DatenIdWetter, &wetter);
  EXPECT_EQ(double{p().TKWFeb}, 6.5);
  EXPECT_EQ(double{p().TKWAug}, 14.0);

  double soll = 58;
  ww->seturkompdata(34, &soll);
  EXPECT_EQ(double{p().Solltemperatur}, 58.0);
  EXPECT_FALSE(ww->SolltemperaturEditierbar());

  EnEVKonsumentensatz satz;
  satz.SolltemperaturSetzen = satz.KaltwasserSetzen = satz.ZirkulationSetzen = satz.LastgangSetzen = 1;
  satz.Solltemperatur = 50;
  satz.Kaltwassertemperatur = 10;
  satz.Zirkulation = 0;
  satz.Lastgangdatei = "Mehrfamilienhaus.kom";
  // Circulation is switched on first, so that the 0 checked below must have come from the record.
  p().Zirkulation = 1;
  ww->seturkompdata(DatenIdKonsumentensatz, &satz);
  EXPECT_EQ(double{p().Solltemperatur}, 50.0);
  // The record has a single cold-water temperature, which goes into both the February and the
  // August value.
  EXPECT_EQ(double{p().TKWAug}, 10.0);
  EXPECT_EQ(p().Zirkulation, 0);
  // The cold water sent stays when the weather comes again before a run.
  ww->seturkompdata(DatenIdWetter, &wetter);
  EXPECT_EQ(double{p().TKWFeb}, 10.0);
  EXPECT_EQ(double{p().TKWAug}, 10.0);
  // A missing profile file is only reported; the other values of the same record are taken over
  // all the same.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);  // the profile file is not there
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Datei nicht gefunden: " + Pfade().Profilpfad + "Consumption/Mehrfamilienhaus.kom");

  vorbereiten();
  TAnlagenStatusRec status{};
  // The status starts at 1 to show that the consumer adds its demand to what other components have
  // entered and does not overwrite it.
  status.NutzenergiebedarfTWW = 1;
  ww->geturkompdata(DatenIdAnlagenstatus, &status);
  EXPECT_EQ(double{status.NutzenergiebedarfTWW}, 1 + ww->Jahresenergie());
}

TEST_F(WarmwasserTest, QuickDesignExchangesWithTheAssistant) {
  auto assi = std::make_unique<TQUEL_assiData>();
  assi->KaltwasserFebruar = 8;
  assi->KaltwasserAugust = 12;
  // The first argument picks the direction: 1 fills the assistant's data from the consumer, 2
  // takes the assistant's values into the consumer, and 3 hands over the daily energies. The same
  // assistant record runs through all of them.
  ww->TSSchnellauslegung(1, assi.get());
  // The divisor is 35 litres per person and day, so 160 litres count as about 4.57 persons.
  EXPECT_NEAR(assi->Personenaequivalent, 160 / (1400 / 40.0), 1e-12);
  EXPECT_EQ(double{assi->WWBedarfTag}, 160.0);
  EXPECT_EQ(assi->VerbraucherGefuellt, 1);

  // A small household's profile is looked up in the library.
  assi->WWTemperatur = 55;
  assi->WWBedarfTag = 120;
  assi->Personenaequivalent = 3;
  // The missing profile leads to a message, yet the set temperature is taken. Once the file has
  // been stored, the same call finds it and replaces the consumer's profile.
  ww->TSSchnellauslegung(2, assi.get());
  EXPECT_EQ(double{p().Solltemperatur}, 55.0);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0],
            "Lastgang nicht gefunden:" + Pfade().Profilpfad + "Consumption/Einfamilienhaus morgens.kom");

  TLastgang* morgens = NeueKomponente<TLastgang>("Lastgang");
  morgens->getKennungPtr()->Name = "Einfamilienhaus morgens";
  SpeichereKomponentendatei(*morgens, Pfade().Profilpfad + "Consumption/Einfamilienhaus morgens.kom");
  Freigeben(morgens);
  ww->TSSchnellauslegung(2, assi.get());
  EXPECT_EQ(ww->getUnterkomponenten().front()->getKennungPtr()->Name.str(), "Einfamilienhaus morgens");

  // The daily energies come from the preparation, so it has to run after the new profile is in
  // place and before they are handed over.
  vorbereiten();
  ww->TSSchnellauslegung(3, assi.get());
  EXPECT_EQ(double{assi->WWBedarf[100]}, ww->Tagesenergien()[100]);
}

// Hand values: 363 days of 160 l are 58.08 m³ and, lifted by 40 K,
// 2,697.49 kWh; the circulation loses UA = 4.8 W/K at 48.5 - 20 K for 16
// hours on 363 days, 794.53 kWh.
TEST_F(WarmwasserTest, ReportsDrawAndCirculation) {
  p().Zirkulation = 1;
  // The indices count from 0, so 9 and 10 are 10 and 11 January, the span the report prints as
  // days out of operation.
  p().Betriebstage[9] = p().Betriebstage[10] = 0;
  vorbereiten();
  // A report line is a run of triples: field name, content, field type. This builds the usual line
  // of one label and one value.
  const auto text = [](const char* label, const std::string& wert) {
    return std::vector<std::string>{"text", label, "LL_TEXT", "wert", wert, "LL_TEXT"};
  };
  std::vector<std::vector<std::string>> erwartet = {
      {"Titel", "Warmwasserverbraucher", "LL_TEXT", "Bild", "-", "LL_IMAGE", "leer1", "s", "LL_TEXT", "Zwischentitel",
       "Warmwasserverbrauch", "LL_TEXT", "text", "Durchschnittlicher Tagesverbrauch:", "LL_TEXT", "wert", "160 l",
       "LL_TEXT"},
      text("Jahresverbrauch:", "58.08 mQUUU"),
      text("Maximaler Tagesverbrauch:", "180.78 l"),  // a January day: 363 x 160 l x 100 / the days' month weights
      text("Solltemperatur:", "50 GGGC"),
      text("Kaltwassertemperatur:", "8 GGGC  /  12 GGGC"),
      text("Jahresenergiebedarf:", "2697.49 kWh"),
      text("Betriebstage:", "363 Tage"),
      text("Kein Betrieb:", "10.1   -   11.1"),
      {"leer", ".-", "LL_TEXT", "Zwischentitel", "Zirkulation", "LL_TEXT", "text", "einfache LaEnge des Rohrnetzes:",
       "LL_TEXT", "wert", "8 m", "LL_TEXT"},
      text("Temperaturspreizung Vor-/RuEcklauf:", "3 K"),
      text("spezifische Verluste:", "0.3 W/(m*K)"),
      text("Jahresverluste (geschaEtzt):", "794.53 kWh"),
      text("TaEgliche Betriebszeiten:", "  6 : 00   -   22 : 00"),
  };
  EXPECT_EQ(berichtszeilen(*ww), erwartet);

  p().Zirkulation = 0;
  // The first eight lines deal with the draw and stay as they are; a single line replaces the
  // whole circulation part. The switch acts without a new preparation.
  erwartet.resize(8);
  erwartet.push_back({"leer", ".+", "LL_TEXT", "Zwischentitel", "Zirkulation", "LL_TEXT", "text",
                      "-keine Zirkulation vorhanden-", "LL_TEXT", "wert", "", "LL_TEXT"});
  EXPECT_EQ(berichtszeilen(*ww), erwartet);
}

// A consumer in a flat's station carries its place in its records' names
// ("E-TWW| (|TWW| |2|)"); its annual summary still has its figures.
TEST_F(WarmwasserTest, AnnualSummaryFindsItsRecordsUnderTheirPlacesNames) {
  vorbereiten();
  ww->setDetailschluessel("TWW");
  ww->setDetailindex(2);
  ErgrecNamenMitDetail(*ww);
  // This is the premise of the test: the plain short name no longer finds anything, so the records
  // are filled by their position in the list.
  ASSERT_EQ(ww->findeErgrecKurz("E-TWW"), nullptr);
  const TErgrecListe& e = ww->getErgrecListe();
  e[0]->Jahr = 2500.0;  // delivered
  e[1]->Jahr = 2600.0;  // demanded
  e[2]->Jahr = 300.0;   // circulation
  TMainInfo info{};
  ww->getmaininfo(info);
  EXPECT_EQ(info.ELieferWW, 2500.0);
  EXPECT_EQ(info.EBedarfWW, 2600.0);
  EXPECT_EQ(info.EZirkVerluste, 300.0);
  // The same loss appears twice in the summary, once as recorded and once multiplied by 3600, here
  // 300 and 1,080,000.
  EXPECT_EQ(info.WWVerlusteberechnet, 300.0 * 3600);
}

}  // namespace
