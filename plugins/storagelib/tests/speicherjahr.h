// A 300-litre hot-water tank for a year in the test system: a tank that keeps
// its own energy balance, and a driver component that sets its inputs each
// step: draws in the morning, at noon and in the evening, a solar loop
// through two connections by day, the coil in the afternoon (at night with a
// negative flow, which only computes its outlet), a further exchanger that
// cools the tank in the early evening, a heater at night and a backup heater
// that keeps the top at 48 °C. Every step's inflow volume equals its outflow.
#pragma once

#include <cmath>
#include <numbers>

#include "plugins/basis/tests/testanlage.h"
#include "plugins/storagelib/tests/testspeicher.h"

// Sums of the kept steps [J], registered so that a discarded pass leaves none.
struct TSpeicherbilanz {
  double Zufuhr = 0;     // heat in: water entering, exchangers, heaters
  double Abfuhr = 0;     // water leaving, at its uncorrected outlet temperature
  double Verluste = 0;   // mantle, end faces and exchanger pipes
  double Durchsatz = 0;  // sum of the magnitudes of all terms
};

// Adds one computed step of the tank `s` (a test class with the layered
// tank's fields open) to the sums, for all its tanks together.
template <typename T>
void SummiereSchritt(TSpeicherbilanz& bilanz, const T& s, const TSimZeit& zeit) {
  const double sekunden = zeit.Schritt * 60.0;
  const double n = s.AnzahlSpeicher;
  const auto zu = [&](double joule) {
    bilanz.Zufuhr += joule;
    bilanz.Durchsatz += std::fabs(joule);
  };
  for (size_t i = 0; i < static_cast<size_t>(s.AnzahlAnschluesse); ++i) {
    const double joule = s.Anschlusstabelle.Volumen[i] * s.Anschlusstabelle.Austrittstemperatur[i] * 1000 * 4180 * n;
    if (s.Anschlusstabelle.Volumen[i] > 0) {
      zu(joule);
    } else {
      bilanz.Abfuhr -= joule;
      bilanz.Durchsatz += std::fabs(joule);
    }
  }
  const TWaermetauscher* tauscher[] = {&s.WT2, &s.WT3};
  for (const TWaermetauscher* wt : tauscher)
    if (wt->Durchfluss > 0) zu((wt->Eintritt - wt->Austritt) * wt->Durchfluss * 4180 * sekunden * n);
  if (s.mitHeizstab) zu(s.Heizstab.Leistung * sekunden * n);
  if (s.mitNachheizung) zu(s.Nachheizung.Leistung * sekunden * n);
  bilanz.Verluste += s.Gesamtverlust * sekunden;
  bilanz.Durchsatz += std::fabs(s.Gesamtverlust * sekunden);
}

class TBilanzSpeicher : public TTestSpeicher {
 public:
  TSpeicherbilanz Bilanz;
  int32_t Aufrufe = 0;  // steps computed, discarded passes included

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestSpeicher::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Bilanz, sizeof Bilanz);
  }
  void initrechne(bool voll, void* daten) override {
    TTestSpeicher::initrechne(voll, daten);
    if (voll) Bilanz = {};
  }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    ++Aufrufe;
    TTestSpeicher::rechne(zeit, schritt);
    SummiereSchritt(Bilanz, *this, zeit);
  }
};

class TSpeicherTreiber : public TStdKompNonUI {
 public:
  TTestSpeicher* Speicher = nullptr;  // not owned

  void rechne(const TSimZeit& zeit, void*) override {
    TTestSpeicher& s = *Speicher;
    const double minuten = zeit.Schritt;
    const double stunde = zeit.Stunde + zeit.Minute / 60.0;
    const double jahr = 2 * std::numbers::pi * zeit.TagDesJahres / 365.0;
    const auto volumen = [&](double kgProSekunde) { return kgProSekunde * 60 / 1000 * minuten; };  // [m3]
    s.TUmgebung = 15 + 3 * std::sin(jahr);

    const double zapfung = zeit.Stunde == 7 || zeit.Stunde == 19 ? 0.08 : (zeit.Stunde == 12 ? 0.02 : 0.0);
    const double solar = zeit.Stunde >= 9 && zeit.Stunde < 16 ? 0.03 : 0.0;
    auto& a = s.Anschlusstabelle;
    a.Volumen = {volumen(zapfung), -volumen(solar), volumen(solar), -volumen(zapfung)};
    a.Eintrittstemperatur[0] = 10 - 4 * std::cos(jahr);
    a.Eintrittstemperatur[2] = 35 + 30 * std::sin(std::numbers::pi * (stunde - 9) / 7);

    s.WT2.Durchfluss = zeit.Stunde >= 10 && zeit.Stunde < 15 ? 0.05 : (zeit.Stunde >= 22 ? -0.02 : 0.0);
    s.WT2.Eintritt = s.WT2.Durchfluss > 0 ? 70 : 40;
    s.WT3.Durchfluss = zeit.Stunde >= 16 && zeit.Stunde < 18 ? 0.02 : 0.0;
    s.WT3.Eintritt = 30;
    s.Heizstab.Leistung = zeit.Stunde >= 2 && zeit.Stunde < 4 ? 2000 : 0;
  }
};

// Sets up the tank's parameters and fields that its derived class would:
// four connections, four sensors, coil, further exchanger, heater and backup
// heater, with corrections on the outlets.
inline void RichteJahresspeicherEin(TTestSpeicher& s) {
  s.getKennungPtr()->Hersteller = "Standard";
  s.AnzahlAnschluesse = 4;
  s.Anschlusstabelle.Hoehe = {0.0, 0.1, 0.55, 1.0};
  s.Anschlusstabelle.Verlustkoeffizient = {0.2, 0.2, 0.2, 0.2};
  s.AnzahlFuehler = 4;
  s.Fuehlertabelle.Hoehe = {0.1, 0.5, 0.9, 1.0};
  s.Schichtleitung = 0.2;
  s.MitHeizstab = true;
  s.Korrekturen = {2, 4, KorrekturWT2, KorrekturWT3};
  s.mitWT2 = 1;
  s.WT2.UntereHoehe = 0.05;
  s.WT2.ObereHoehe = 0.35;
  s.WT2.kA = 400;
  s.WT2.Nenndurchfluss = 0.05;
  s.WT2.VerlustUnten = s.WT2.VerlustOben = 0.1;
  s.mitWT3 = 1;
  s.WT3.UntereHoehe = 0.6;
  s.WT3.ObereHoehe = 0.9;
  s.WT3.kA = 250;
  s.Heizstab.Hoehe = 0.45;
  s.mitNachheizung = 1;
  s.Nachheizung = {0.7, 4000, 48, 0};
}

// The test system with the driver before the tank; the system is owned by
// the caller (GibKomponenteFrei).
inline TTestAnlage* NeueSpeicheranlage(TBilanzSpeicher*& speicher) {
  TTestAnlage* anlage = NeueTestAnlage();
  auto* treiber = anlage->Neu<TSpeicherTreiber>("Treiber");
  speicher = anlage->Neu<TBilanzSpeicher>("Speicher");
  treiber->Speicher = speicher;
  RichteJahresspeicherEin(*speicher);
  return anlage;
}
