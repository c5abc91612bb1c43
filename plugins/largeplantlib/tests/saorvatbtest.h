// saorvatbtest.h: the large systems B and A3 with stand-ins for their
// components: the catalogue store, the field and the consumer of the
// catalogue buffer systems' tests, and a bivalent preparer with its
// exchanger, its stores and its boiler that answers the variant and the
// step the test sets.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/largeplantlib/saorvata3.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/tests/katalogattrappen.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/saorvata1test.h"

// The preparer of a variant: its exchanger, its store (the solar stage
// "S" and the boiler stage with two stores) and its boiler in its places.
class TAttrappeBivBereiter : public TAttrappe {
 public:
  explicit TAttrappeBivBereiter(const char* klasse, uint8_t variante)
      : TAttrappe("WWbereiter", klasse, {"Verm. CO2-Emissionen"}), Variante(variante) {}
  uint8_t Variante;
  double Schaltabstand = 2.5;  // what getparams answers first [K]
  std::string Anzeigename;
  TWWBereitungStart Start{};
  TWWBereitungSchritt Antwort{};
  std::vector<TWWBereitungSchritt> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    std::vector<TAttrappe*> teile = {new TAttrappe("externerWT", "TexternerWT", {KomponentenBezeichnung("E-WT", "WW", 0)})};
    if (Variante == WWZweiSpeicher) {
      teile.push_back(new TAttrappe("WWsporvat", "Twwspeicherorvat",
                                    {KomponentenBezeichnung("WV-SP", "S", 0), KomponentenBezeichnung("E-SP Inhalt", "S", 0)}));
    }
    teile.push_back(new TAttrappe("WWsporvat", "Twwspeicherorvat", {"WV-SP", "E-SP Inhalt"}));
    teile.push_back(new TAttrappeKessel);
    for (TAttrappe* k : teile) {
      ++Pfade().Urkompindex;
      k->init(true, "Teil", nullptr, this, 0, 0);
      haenge(k);
    }
  }
  TAttrappe& Teil(size_t i) { return static_cast<TAttrappe&>(*m_unterkomponenten[i]); }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  void getparams(TSatz daten) override {
    if (auto* w = empfangeSatz<TWWBereiterKennwerte>(daten)) {
      w->Wert = Schaltabstand;
      w->Variante = Variante;
    }
  }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    Start = *static_cast<TWWBereitungStart*>(daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TWWBereitungSchritt*>(schritt);
    Eingaben.push_back(s);
    s.MPrimaer = Antwort.MPrimaer;
    s.TPrimaerRueck = Antwort.TPrimaerRueck;
    s.TWarmAus = Antwort.TWarmAus;
    s.QSolar = Antwort.QSolar;
    s.QKessel = Antwort.QKessel;
  }
};

struct TSAOrvatBFabrik {
  static inline std::set<std::string>& Fehlend = TSAOrvatA1Fabrik::Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAOrvatB")
      k = new TSAOrvatB;
    else if (klasse == "TSAOrvatA3")
      k = new TSAorvatA3;
    else if (klasse == "TWWbereiterBiv1")
      k = new TAttrappeBivBereiter("TWWbereiterBiv1", WWEinSpeicher);
    else
      return TSAOrvatA1Fabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAOrvatBTest : public TPufferanlagenTest<TSAOrvatB, TSAOrvatBFabrik> {
 protected:
  TSAOrvatB& neueAnlage(const char* klasse = "TSAOrvatB") { return erzeugePufferanlage(klasse, "Katalog B", std::nullopt); }
  TAttrappeA1Verbraucher& verbraucher() { return platz<TAttrappeA1Verbraucher>(OrvatBPlatzVerbraucher); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(OrvatBPlatzKollektorfeld); }
  TAttrappeOrvat& speicher() { return platz<TAttrappeOrvat>(OrvatBPlatzSpeicher); }
  TAttrappeBivBereiter& bereiter() { return platz<TAttrappeBivBereiter>(OrvatBPlatzBereiter); }
  // The preparer replaced by one of that class and variant.
  TAttrappeBivBereiter& setzeBereiter(const char* klasse, uint8_t variante) {
    auto* b = new TAttrappeBivBereiter(klasse, variante);
    ++Pfade().Urkompindex;
    b->init(true, "", nullptr, m_anlage, 0, 0);
    TKomponentenPlatz& p = m_anlage->getUnterkomponenten()[OrvatBPlatzBereiter];
    p.reset(b);
    m_anlage->setzekomponenten();
    return *b;
  }
};
