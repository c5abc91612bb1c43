// saorvata1test.h: the catalogue buffer system A1 with stand-ins for its
// eight components: the hot-water heater with its exchanger and tank, the
// catalogue store and the field that keep what they were handed, and the
// heating and family stand-ins.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/katalogattrappen.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "foundation/komponenten/zeichnen.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

// A part of the heater of the program's picture size (kept as its size,
// the stand-in has no picture): where it stands is kept in its identity, as
// the program's components keep it.
class TAttrappeBereiterteil : public TAttrappe {
 public:
  TAttrappeBereiterteil(const char* gruppe, const char* klasse, std::vector<std::string> ergebnisse, int32_t breite,
                        int32_t hoehe)
      : TAttrappe(gruppe, klasse, std::move(ergebnisse)), m_breite(breite), m_hoehe(hoehe) {}
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) override {
    Gezeichnet = ursprung;
    Kennung.ZeichenX = ursprung.X;
    Kennung.ZeichenY = ursprung.Y;
    setPosition(m_breite, m_hoehe);
    untenRechts = {ursprung.X + m_breite, ursprung.Y + m_hoehe};
  }

 private:
  int32_t m_breite, m_hoehe;
};
// The heater's exchanger (80 x 110) and standby tank (130 x 190).
class TAttrappeBereiterWT : public TAttrappeBereiterteil {
 public:
  TAttrappeBereiterWT() : TAttrappeBereiterteil("externerWT", "TexternerWT", {}, 80, 110) {}
};
class TAttrappeBereitertank : public TAttrappeBereiterteil {
 public:
  TAttrappeBereitertank() : TAttrappeBereiterteil("WWsporvat", "Twwspeicherorvat", {"WV-SP", "E-SP Inhalt"}, 130, 190) {}
};

// The heater with its exchanger in its first place and its tank in the
// second: 20 kW charging power; its tank's switch-on offset 2.5 K. Each step it keeps
// its inputs and answers what the test sets.
class TAttrappeWWBereiter : public TAttrappe {
 public:
  TAttrappeWWBereiter() : TAttrappe("WWbereiter", "TWWbereiter", {}) {}
  std::string Anzeigename;
  TWWBereitungStart Start{};
  TWWBereitungSchritt Antwort{};
  std::vector<TWWBereitungSchritt> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    for (TAttrappe* k : std::initializer_list<TAttrappe*>{new TAttrappeBereiterWT, new TAttrappeBereitertank}) {
      ++Pfade().Urkompindex;
      k->init(true, "Teil", nullptr, this, 0, 0);
      haenge(k);
    }
  }
  TAttrappe& WT() { return static_cast<TAttrappe&>(*m_unterkomponenten[0]); }
  TAttrappe& Tank() { return static_cast<TAttrappe&>(*m_unterkomponenten[1]); }
  // Its blank picture of 170 x 110, its places laid out as the heater lays
  // them out: the exchanger 50 below, the tank right of it.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override {
    Gezeichnet = ursprung;
    TPunkt ecke;
    m_unterkomponenten[0]->initpaint({ursprung.X, ursprung.Y + 50}, ecke, flag);
    m_unterkomponenten[1]->initpaint({ecke.X, ursprung.Y + 50}, ecke, flag);
    untenRechts = {ursprung.X + 170, ursprung.Y + 110};
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  void getparams(TSatz daten) override {
    if (auto* w = empfangeSatz<double>(daten)) *w = 2.5;
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    auto& s = *static_cast<TWWBereitungStart*>(daten);
    Start = s;
    s.PLadeNenn = 20000.0;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWBereitungSchritt*>(schritt);
    Eingaben.push_back(s);
    s.MPrimaer = Antwort.MPrimaer;
    s.TPrimaerRueck = Antwort.TPrimaerRueck;
    s.TWarmAus = Antwort.TWarmAus;
    s.LadungEin = Antwort.LadungEin;
    s.SollTempUebernahme = Antwort.SollTempUebernahme;
  }
};

// The consumer keeps its set-up and every step's inputs; answers the draw
// the test sets in `Antwort` (as the family's consumer, 160 litres a day).
class TAttrappeA1Verbraucher : public TAttrappeVerbraucher {
 public:
  TWWVerbraucherEinstellung Einstellung{};
  int32_t Einstellungen = 0;
  TWWAuslegung Auslegung{};
  TWWSchnittstelle Antwort{};
  std::vector<TWWSchnittstelle> Eingaben;

  void setparams(TSatz daten) override {
    if (const auto* e = empfangeSatz<TWWVerbraucherEinstellung>(daten)) {
      Einstellung = *e;
      ++Einstellungen;
    }
  }
  void initrechne(bool voll, void* daten) override {
    auto& a = *static_cast<TWWAuslegung*>(daten);
    Auslegung = a;
    TAttrappeVerbraucher::initrechne(voll, daten);
    a.Zirkulationsverlust = 300.0;
    a.MinKaltwasser = 8.0;
    a.Solltemperatur2 = 52.0;
    a.MaxStundenvolumen = 0.04;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWSchnittstelle*>(schritt);
    Eingaben.push_back(s);
    const TWWSchnittstelle& a = Antwort;
    s.Solltemperatur = a.Solltemperatur;
    s.Kaltwassertemperatur = a.Kaltwassertemperatur;
    s.Zirkulationsstrom = a.Zirkulationsstrom;
    s.ZirkRuecklauftemperatur = a.ZirkRuecklauftemperatur;
    s.Zapfstrom = a.Zapfstrom;
    s.Bedarfsleistung = a.Bedarfsleistung;
    s.Lieferleistung = a.Lieferleistung;
    s.Zirkulationsverlust = a.Zirkulationsverlust;
  }
};

struct TSAOrvatA1Fabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAOrvatA1")
      k = new TSAOrvatA1;
    else if (klasse == "Tpufferspeicherorvat")
      k = new TAttrappeOrvat;
    else if (klasse == "TWarmwasserverbraucher")
      k = new TAttrappeA1Verbraucher;
    else if (klasse == "TWWbereiter")
      k = new TAttrappeWWBereiter;
    else if (klasse == "Twwspeicherorvat")
      k = new TAttrappeBereitertank;
    else if (klasse == "TexternerWT")
      k = new TAttrappeBereiterWT;
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappeFeldMitEingaben;
    else
      return TPufferFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAOrvatA1Test : public TPufferanlagenTest<TSAOrvatA1, TSAOrvatA1Fabrik> {
 protected:
  void SetUp() override {
    TSAOrvatA1Fabrik::Fehlend.clear();
    TPufferanlagenTest::SetUp();
  }
  TSAOrvatA1& neueAnlage() { return erzeugePufferanlage("TSAOrvatA1", "Katalog A1", KatalogPlatzKessel); }
  TAttrappeA1Verbraucher& verbraucher() { return platz<TAttrappeA1Verbraucher>(KatalogPlatzVerbraucher); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KatalogPlatzHeizwaerme); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KatalogPlatzHeizkreis); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(KatalogPlatzKollektorfeld); }
  TAttrappeOrvat& speicher() { return platz<TAttrappeOrvat>(KatalogPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(KatalogPlatzKessel); }
  TAttrappeWWBereiter& bereiter() { return platz<TAttrappeWWBereiter>(KatalogPlatzWWBereiter); }
  TSAOrvatA1& eingerichteteAnlage() {
    neueAnlage();
    return eingerichtet();
  }
};
