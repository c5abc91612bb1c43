// What the collector tests and benchmarks share: a component factory that
// makes the collectors, the collector loop and the shading as collectorlib
// does; the loop's pipes as a hand calculation takes them; a collector
// field that drives one loop through a year of the test system; and a
// stand-in collector whose irradiance table a test writes.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/collectorlib/absorbermatte.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/solarbasis/verschattung.h"

// Makes the classes of collectorlib's table by registered name, as the
// module manager would (counting each handed out).
inline TAbstractKomp* KollektorFabrik(const std::string&, const std::string& klasse) {
  const std::string k = Grossbuchstaben(klasse);
  TAbstractKomp* neu = nullptr;
  if (k == "TFLACHKOLLEKTOR")
    neu = new TFlachKollektor;
  else if (k == "TROEHRENKOLLEKTOR")
    neu = new TRoehrenKollektor;
  else if (k == "TABSORBERMATTE")
    neu = new TAbsorberMatte;
  else if (k == "TKOLLEKTORKREIS")
    neu = new TKollkreis;
  else if (k == "TVERSCHATTUNG")
    neu = new TVerschattung;
  if (neu) ++Pfade().Urkompindex;
  return neu;
}

// A component made through the factory and initialised in full.
template <typename T>
T* NeueKomponente(const std::string& klasse, const std::string& name, TAbstractKomp* owner = nullptr) {
  TAbstractKomp* k = KollektorFabrik("", klasse);
  k->init(true, name, nullptr, owner, 0, 0);
  return static_cast<T*>(k);
}

// The loop's default pipes with the diameters fixed at 20 mm and two thirds
// of that, 20 mm of insulation of 0.045 W/(m K), no fittings; 6 collectors.
inline TRohrdaten HandRohre(TKollkreisDurchfluss* durchfluss) {
  TRohrdaten r;
  r.Durchfluss = durchfluss;
  r.AnzahlKollektoren = 6;
  r.DRohr = 0.02;
  r.DZwischen = 0.02 * 2.0 / 3.0;
  r.LAussen = 1;
  r.LInnen = 9;
  r.LZwischen = 0.2;
  r.DaemmungAussen = r.DaemmungInnen = r.DaemmungZwischen = 0.02;
  r.LambdaAussen = r.LambdaInnen = r.LambdaZwischen = 0.045;
  return r;
}

// A time record of the minute counter and step length.
inline TSimZeit Zeitpunkt(int32_t zaehler, int32_t schritt) {
  TSimZeit z;
  z.Schritt = schritt;
  SetzeMinute(zaehler, z);
  return z;
}

// A collector whose vorausrechne fills the irradiance table through a
// function of the hour index; areas 1 m².
class TTabellenKollektor : public TStdKompNonUI {
 public:
  std::function<void(TEinstrahlungsTabelle&)> Fuelle = [](TEinstrahlungsTabelle&) {};
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "kollektoren";  // it stands in a loop's collector place
    Kennung.Klassenname = "TTabellenKollektor";
  }
  void vorausrechne(void* daten, bool&, void*) override {
    auto& t = *static_cast<TEinstrahlungsTabelle*>(daten);
    Fuelle(t);
    t.Bruttoflaeche = t.Bezugsflaeche = 1.0;
  }
  void getparams(TSatz daten) override {
    auto& a = *empfangeSatz<TKollektorabmessungen>(daten);
    a.Bruttoflaeche = a.Bezugsflaeche = 1.0;
  }
};

// A collector field on the test system: one default loop, its pump running
// at 0.02 l/(s m²) of water while the shaded irradiance of the hour exceeds
// 200 W/m², returning at a store temperature of 30 °C. After every step it
// checks the collector's energy balance: absorbed = useful + losses + change
// of the stored heat.
class TTestKollektorfeld : public TStdKompNonUI {
 public:
  TKollkreis* Kreis = nullptr;
  TKollkreisDurchfluss Durchfluss;
  TKollkreisSchnittstelle Schritt;
  TWetterDaten Wetter;
  double GroessterBilanzfehler = 0;  // relative to the step's absorbed energy [-]
  int32_t Schritte = 0, Minutenschritte = 0, Pumpenschritte = 0;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "kollektorfelder1";
    Kennung.Klassenname = "TTestKollektorfeld";
    Kreis = NeueKomponente<TKollkreis>("TKollektorkreis", "Kollektorkreis", this);
    fuegeUnterkomponenteHinzu(Kreis);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    getSystem()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "")->getparams(&Wetter);
    TKollkreisEinstellung einstellung;
    einstellung.Standort = &Wetter;
    Kreis->setparams(&einstellung);
    bool bereit = true;
    Kreis->vorausrechne(nullptr, bereit, nullptr);
    Durchfluss = TKollkreisDurchfluss{};
    Durchfluss.Spezifisch1 = 1;
    Durchfluss.Volumenstrom1 = 0.02;
    Kreis->initrechne(voll, &Durchfluss);
    Schritt = TKollkreisSchnittstelle{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    const auto& kollektor = static_cast<const TStdKollektor&>(*Kreis->Kollektor());
    const double vorher = kollektor.Zellen().Summe();
    const double g = Kreis->Tabelle().GVerschattet[static_cast<size_t>(zeit.MinuteDesJahres / 60)];
    Schritt.Kapazitaetsstrom = g > 200.0 ? Durchfluss.Kapazitaetsstrom1 : 0.0;
    Schritt.TEin = 30.0;
    Schritt.TInnen = 20.0;
    Kreis->rechne(zeit, &Schritt);

    const TKollektorSchritt& z = Kreis->Schritt();
    const TKollektorLaufwerte& w = kollektor.Laufwerte();
    const double sekunden = zeit.Schritt * 60.0;
    const double absorbiert = z.QGewinn * sekunden;
    const double nutzen = z.Kapazitaetsstrom * (z.TAus - z.TEin) * sekunden;
    const double verluste = (z.QKollektorverlust + z.QRohrverlustAussen + z.QRohrverlustInnen) * sekunden;
    const double gespeichert =
        (w.KapazitaetRohre + w.KapazitaetKollektoren) * (kollektor.Zellen().Summe() - vorher) / 3.0;
    const double massstab = std::max({std::fabs(absorbiert), std::fabs(verluste), 1.0});
    GroessterBilanzfehler =
        std::max(GroessterBilanzfehler, std::fabs(absorbiert - nutzen - verluste - gespeichert) / massstab);
    ++Schritte;
    if (zeit.Schritt == 1) ++Minutenschritte;
    if (z.Kapazitaetsstrom > 0.0) ++Pumpenschritte;
  }
};
