// A year of the boiler and the external heat exchanger in the test system: the
// boiler heats the primary side of the exchanger through an admixing valve,
// a speed-controlled pump charges a 300-litre store on the secondary side,
// and the store serves a morning and an evening draw. Every balance closes:
// what the boiler delivers the exchanger's primary side takes, what that
// side loses the secondary side gains, and the store keeps what it gains
// minus draw and losses. Finer steps are asked for every morning, so the
// balances hold with repeated minutes too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/kesseltest.h"

namespace {

constexpr double c = 4180.0;
constexpr double Speichermasse = 300.0;  // [kg]

// Sums of the kept steps [J] and the store's state.
struct TKreis {
  TKesselSchritt Kessel;
  TexternerWTSchritt WT;
  double TSpeicher = 45;       // [°C]
  uint8_t Ladung = 0;          // the store asks for heat
  double Kesselwaerme = 0;     // delivered by the boiler
  double Brennerwaerme = 0;    // put into the boiler's water by the burner
  double Primaerwaerme = 0;    // lost by the exchanger's primary side
  double Sekundaerwaerme = 0;  // gained by its secondary side
  double Entnahme = 0;         // drawn from the store
  double Verluste = 0;         // lost by the store
  double TKesselMax = 0;       // highest boiler water temperature [°C]
};

// The owner of boiler and exchanger, as a system type would be.
class TKesselKreis : public TStdKompNonUI {
 public:
  TPruefKessel* Kessel = nullptr;  // in the places, owned
  TPruefWT* WT = nullptr;
  TKreis Z;
  double TSpeicherStart = 45;
  TKesselAuslegung Auslegung;
  TexternerWTStart Start;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    Kessel = new TPruefKessel;
    Kessel->init(true, "", nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(Kessel);
    WT = new TPruefWT;
    WT->init(true, "", nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(WT);
    RegistriereSchrittzustand(&Z, sizeof Z);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    Auslegung = TKesselAuslegung{};
    Auslegung.Leistung2 = 12000;
    Auslegung.Volumenstromregelung = 1;
    Kessel->initrechne(voll, &Auslegung);
    Start = TexternerWTStart{};
    Start.Beimischventil = 1;
    Start.Drehzahlgeregelt = 1;
    Start.MinVol = 0.3;
    Start.MaxVol = 1.0;
    Start.PMax = 15000;
    WT->initrechne(voll, &Start);
    Z = TKreis{};
    Z.Kessel.TVorlauf = 20;
    Z.TSpeicher = TSpeicherStart;
  }
  void rechne(const TSimZeit& zeit, void*) override {
    const double sekunden = zeit.Schritt * 60.0;
    TKesselSchritt& k = Z.Kessel;
    TexternerWTSchritt& w = Z.WT;
    if (Z.TSpeicher < 50) Z.Ladung = 1;
    if (Z.TSpeicher > 58) Z.Ladung = 0;

    // The exchanger sees the boiler water of the end of the last step at the
    // boiler's own flow; the admixing valve returns the flow drawn from it.
    w = TexternerWTSchritt{k.Volumenstrom * c, Z.Ladung ? 0.15 * c : 0.0, 60, k.TVorlauf, 0, Z.TSpeicher, 0};
    WT->rechne(zeit, &w);
    const double sekundaer = w.WpSekundaer * (w.TSekAus - w.TSekEin);
    Z.Primaerwaerme += w.WpPrimaer * (w.TPrimEin - w.TPrimAus) * sekunden;
    Z.Sekundaerwaerme += sekundaer * sekunden;

    k.Volumenstrom = w.WpPrimaer / c;
    k.TRuecklauf = w.TPrimAus;
    k.Anforderung = Z.Ladung;
    k.Solltemperatur = 75;
    k.Heiztag = zeit.Monat <= 4 || zeit.Monat >= 10;
    Kessel->rechne(zeit, &k);
    Z.Kesselwaerme += k.Waerme * sekunden;
    Z.Brennerwaerme += k.Brennerwaerme * sekunden;
    Z.TKesselMax = std::max(Z.TKesselMax, k.TVorlauf);

    const double zapfung = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.05 : 0.0;  // [kg/s]
    const double entnahme = zapfung * c * (Z.TSpeicher - 10);
    const double verlust = 2.0 * (Z.TSpeicher - 20);
    Z.Entnahme += entnahme * sekunden;
    Z.Verluste += verlust * sekunden;
    Z.TSpeicher += (sekundaer - entnahme - verlust) * sekunden / (Speichermasse * c);
  }
};

class KesselJahr : public BrennstoffUmgebung {};

TEST_F(KesselJahr, BoilerAndExchangerCloseEveryBalanceOverAYear) {
  TTestAnlage* anlage = NeueTestAnlage();
  anlage->Neu<TTestWetter>("Wetter");
  TSonde* sonde = anlage->Neu<TSonde>("S");
  sonde->WillFeinschritt = [](const TSimZeit& z) { return z.MinuteDesTages == 420; };
  TKesselKreis* kreis = anlage->Neu<TKesselKreis>("Kreis");

  anlage->initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  lauf.Ausgabeintervall = 60;
  anlage->simuliere(lauf);

  const TKreis& z = kreis->Z;
  EXPECT_GT(sonde->Aufrufe, 87600);  // the mornings were computed again minute by minute
  EXPECT_GT(z.Kesselwaerme, 1e9);    // a real year's work
  EXPECT_NEAR(z.Primaerwaerme, z.Kesselwaerme, 1e-9 * z.Kesselwaerme);
  EXPECT_NEAR(z.Sekundaerwaerme, z.Primaerwaerme, 1e-9 * z.Kesselwaerme);
  const double gespeichert = Speichermasse * c * (z.TSpeicher - kreis->TSpeicherStart);
  EXPECT_NEAR(gespeichert, z.Sekundaerwaerme - z.Entnahme - z.Verluste, 1e-9 * z.Kesselwaerme);
  EXPECT_LE(z.TKesselMax, 75.0 + 1e-9);

  // The annual results count every kept step once [Wh].
  TPruefKessel& k = *kreis->Kessel;
  const Ergrec& eKessel = *k.findeErgrecKurz("E-Kess");
  const Ergrec& primaer = *k.findeErgrecKurz("PE-WaErmeerzeuger");
  const Ergrec& brennstoff = *k.getErgrecListe()[2];
  // The boiler's own heat is the burner's: what it delivered and what its
  // water holds more than at the start (20 °C).
  EXPECT_NEAR(eKessel.Jahr * 3600, z.Brennerwaerme, 1e-9 * z.Kesselwaerme);
  EXPECT_NEAR(z.Brennerwaerme - z.Kesselwaerme, k.WasserMasse * c * (z.Kessel.TVorlauf - 20), 1e-9 * z.Kesselwaerme);
  EXPECT_GT(z.Kessel.TVorlauf, 60.0);  // the water content counts: its difference is no rounding
  EXPECT_NEAR(k.findeErgrecKurz("E-Kess Inhalt")->Jahr * 3600, z.Brennerwaerme - z.Kesselwaerme,
              1e-9 * z.Kesselwaerme);
  EXPECT_NEAR(kreis->WT->E(0).Jahr * 3600, z.Sekundaerwaerme, 1e-9 * z.Kesselwaerme);
  EXPECT_GT(primaer.Jahr, eKessel.Jahr);  // efficiencies below 1 in summer and at warm returns
  const double heizwert = k.Parameter.Brennstoff.Heizwert;
  EXPECT_NEAR(brennstoff.Jahr * heizwert, primaer.Jahr * 3600, 1e-9 * primaer.Jahr * 3600);

  EXPECT_TRUE(k.getFehlerliste().empty());
  EXPECT_TRUE(kreis->WT->getFehlerliste().empty());
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  TAbstractKomp* wurzel = anlage;
  GibKomponenteFrei(wurzel);
}

}  // namespace
