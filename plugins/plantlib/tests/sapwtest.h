// The process-heat systems with a store and stand-ins for their five
// components: the load, the boiler in series, the factory and the fixture
// the stand-in tests share.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_2_1.h"
#include "plugins/plantlib/tests/katalogattrappen.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

// The process load: its design is 41.8 kW, 0.5 kg/s (as at 60/40 °C) and
// 60 °C; each step it keeps the supply it was offered and draws what the
// test sets when that is at least its minimum supply, returning at 40 °C.
class TAttrappeProzesswaerme : public TAttrappe {
 public:
  TAttrappeProzesswaerme() : TAttrappe("ProzesswaErme", "TProzesswaerme", {"E-PW"}) {}
  double Strom = 0.0;            // [kg/s]
  double Mindestvorlauf = 50.0;  // [°C]
  const void* Lage = nullptr;
  std::vector<Prozesswaermeschnittstelle> Eingaben;

  void vorausrechne(void*, bool&, void* lage) override { Lage = lage; }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    *static_cast<Prozesswaermeauslegung*>(daten) = {41800.0, 0.5, 60.0};
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<Prozesswaermeschnittstelle*>(schritt);
    Eingaben.push_back(s);
    s.Nennvorlauf = 60.0;
    s.Ruecklauf = 40.0;
    s.Massenstrom = s.Vorlauf >= Mindestvorlauf ? Strom : 0.0;
  }
};

// The boiler in series on the process flow: while its time programme
// releases it and it is asked, it heats the whole flow to the set
// temperature; otherwise the flow passes unheated.
class TAttrappeDurchlaufkessel : public TAttrappeKessel {
 public:
  uint8_t Freigabe = 1;
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TKesselSchritt*>(schritt);
    Eingaben.push_back(r);
    r.Betriebstag = Freigabe;
    const bool heizt = Freigabe != 0 && r.Anforderung != 0;
    r.Waerme = r.Brennerwaerme = heizt ? r.Volumenstrom * 4180.0 * (r.Solltemperatur - r.TRuecklauf) : 0.0;
    r.TVorlauf = heizt ? r.Solltemperatur : r.TRuecklauf;
    r.Nutzungsgrad = Nutzungsgrad;
  }
};

struct TPWFabrik {
  static inline std::set<std::string> Fehlend;
  static inline bool Durchlaufkessel = false;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAPW_1")
      k = new TSAPW_1;
    else if (klasse == "TSAPW_2")
      k = new TSAPW_2;
    else if (klasse == "TSAPW_2_1")
      k = new TSAPW_2_1;
    else if (klasse == "Tbrenner_mod" && Durchlaufkessel)
      k = new TAttrappeDurchlaufkessel;
    else if (klasse == "Tpufferspeicherorvat")
      k = new TAttrappeOrvat;
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappeFeldMitEingaben;
    else if (klasse == "TProzesswaerme")
      k = new TAttrappeProzesswaerme;
    else
      return TPufferFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAPWTest : public TPufferanlagenTest<TSAPW_1, TPWFabrik> {
 protected:
  TSAPW_1& neueAnlage(const char* klasse = "TSAPW_1") { return erzeugePufferanlage(klasse, "Prozess", PWPlatzKessel); }
  TSAPW_1& eingerichteteAnlage(const char* klasse = "TSAPW_1") {
    neueAnlage(klasse);
    return eingerichtet();
  }
  TAttrappeOrvat& speicher() { return platz<TAttrappeOrvat>(PWPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(PWPlatzKessel); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(PWPlatzKollektorfeld); }
  TAttrappeProzesswaerme& last() { return platz<TAttrappeProzesswaerme>(PWPlatzLast); }
  // The step's results by place.
  double ergebnis(size_t i) { return anlage().getErgrecListe()[i]->Wert; }
  double ergebnis2(size_t i) { return anlage().getErgrecListe()[i]->Wert2; }
};

// The system with the boiler in series, on the boiler that heats the
// process flow it passes.
class SAPW2Test : public SAPWTest {
 protected:
  void SetUp() override {
    TPWFabrik::Durchlaufkessel = true;
    SAPWTest::SetUp();
  }
  void TearDown() override {
    SAPWTest::TearDown();
    TPWFabrik::Durchlaufkessel = false;
  }
  TSAPW_1& neueAnlage() { return SAPWTest::neueAnlage("TSAPW_2"); }
  TSAPW_1& eingerichteteAnlage() { return SAPWTest::eingerichteteAnlage("TSAPW_2"); }
  TAttrappeDurchlaufkessel& kessel() { return platz<TAttrappeDurchlaufkessel>(PWPlatzKessel); }

  // The store's top outlet after the step against the load's 60 °C, on a
  // new system of `klasse`: at or above it the boiler is not asked, adds
  // nothing and the step's solar fraction is 1; below it the boiler heats
  // the whole flow of 0.2 kg/s to 60 °C, and the next step offers the load
  // the boiler's outlet, unless the boiler's time programme locked it, when
  // the load gets the store's outlet. `oben(t)` makes the store answer t in
  // the step; `speicherpruefung` checks what the store was handed.
  void pruefeSerienkessel(const char* klasse, const std::function<void(double)>& oben,
                          const std::function<void()>& speicherpruefung) {
    struct Fall {
      double speicher;
      uint8_t freigabe;
      uint8_t anforderung;
      double kesselwaerme, naechsterVorlauf;
    };
    const Fall faelle[] = {
        {60.0, 1, 0, 0.0, 60.0},
        {65.0, 1, 0, 0.0, 65.0},
        {45.0, 1, 1, 0.2 * 4180.0 * 15.0, 60.0},
        {45.0, 0, 1, 0.0, 45.0},
    };
    for (const Fall& f : faelle) {
      SCOPED_TRACE(testing::Message() << f.speicher << " " << int{f.freigabe});
      TSAPW_1& a = SAPWTest::eingerichteteAnlage(klasse);
      kessel().Freigabe = f.freigabe;
      last().Mindestvorlauf = 0.0;
      last().Strom = 0.2;
      feld().Leistung = 1000.0;
      oben(f.speicher);
      a.rechne(zeitpunkt(600, 6), nullptr);
      EXPECT_EQ(last().Eingaben.back().Vorlauf, 20.0);
      const TKesselSchritt& k = kessel().Eingaben.back();
      EXPECT_EQ(k.TRuecklauf, f.speicher);
      EXPECT_EQ(k.Anforderung, f.anforderung);
      EXPECT_EQ(k.Solltemperatur, 60.0);
      EXPECT_EQ(k.Volumenstrom, 0.2);
      EXPECT_NEAR(ergebnis(PufferErgZusatz), f.kesselwaerme, 1e-9);
      if (f.anforderung == 0) EXPECT_EQ(ergebnis(PufferErgDeckung) / ergebnis2(PufferErgDeckung), 1.0);
      EXPECT_EQ(a.Laufsummen().MinutenPufferkreis, 6);
      speicherpruefung();
      a.rechne(zeitpunkt(606, 6), nullptr);
      EXPECT_EQ(last().Eingaben.back().Vorlauf, f.naechsterVorlauf);
    }
  }
};

// The children's years that the energy balance and the balance check read.
template <class Speicher>
void SetzeJahre(TAttrappeFeldMitEingaben& feld, Speicher& speicher, TAttrappeKessel& kessel,
                TAttrappeProzesswaerme& last) {
  const std::pair<const char*, double> kollektor[] = {{"G Brutto, Versch.", 9000.0}, {"G Bezug, Versch.", 8000.0},
                                                      {"WV-Koll opt", 2000.0},       {"WV-Koll therm", 1500.0},
                                                      {"WV-Koll Rohrinnen", 100.0},  {"WV-Koll RohrauSZen", 200.0}};
  for (const auto& [name, wert] : kollektor) feld.Kreis().E(name).Jahr = wert;
  feld.E("E-KK").Jahr = 3000.0;
  speicher.E(NameMitDetail(speicher, "WV-SP")).Jahr = 400.0;
  speicher.E(NameMitDetail(speicher, "E-SP Inhalt")).Jahr = 100.0;
  kessel.E("E-Kess").Jahr = 4000.0;
  kessel.E("PE-WaErmeerzeuger").Jahr = 4500.0;
  last.E("E-PW").Jahr = 6500.0;
}
