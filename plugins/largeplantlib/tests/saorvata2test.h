// saorvata2test.h: the large system A2 with the stand-ins of the catalogue
// buffer system A1's components (the same eight places).
#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "plugins/basis/tests/testbild.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/tests/saorvata1test.h"
#include "plugins/storagelib/externerwtsaetze.h"

struct TSAOrvatA2Fabrik {
  static inline std::set<std::string>& Fehlend = TSAOrvatA1Fabrik::Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (klasse != "TSAOrvatA2") return TSAOrvatA1Fabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return new TSAOrvatA2;
  }
};

class SAOrvatA2Test : public TPufferanlagenTest<TSAOrvatA2, TSAOrvatA2Fabrik> {
 protected:
  TSAOrvatA2& neueAnlage() { return erzeugePufferanlage("TSAOrvatA2", "Katalog A2", KatalogPlatzKessel); }
  TAttrappeA1Verbraucher& verbraucher() { return platz<TAttrappeA1Verbraucher>(KatalogPlatzVerbraucher); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KatalogPlatzHeizwaerme); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KatalogPlatzHeizkreis); }
  TAttrappeFeldMitEingaben& feld() { return platz<TAttrappeFeldMitEingaben>(KatalogPlatzKollektorfeld); }
  TAttrappeOrvat& speicher() { return platz<TAttrappeOrvat>(KatalogPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(KatalogPlatzKessel); }
  TAttrappeWWBereiter& bereiter() { return platz<TAttrappeWWBereiter>(KatalogPlatzWWBereiter); }
  TSAOrvatA2& eingerichteteAnlage() {
    neueAnlage();
    return eingerichtet();
  }
};

// Where the stand-ins of A2's scheme were drawn.
struct TA2Schemaorte {
  TPunkt Speicher, Kessel, Heizkreis, BereiterWT;
};

// That every pipe of A2's scheme, drawn from `o` on `f`, ends where a
// component's connection is: the store's charging pair and outlets and
// its reheating pair where it shows one (as its picture answers `orte`),
// the boiler's inlet and outlet, the heating branches', the heater's
// exchanger's and, with the valve, the valve's three ports; and that every line lies within the scheme's `breite` x 320.
inline void PruefeA2Schemarohre(const TTestFlaeche& f, TPunkt o, const OrvatAnschlussorte& orte, const TA2Schemaorte& s,
                                bool ventil, int32_t breite) {
  const auto rohrende = [&](TPunkt p, const char* was) {
    EXPECT_TRUE(f.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
  };
  const auto amSpeicher = [&](TPunkt q) { return TPunkt{s.Speicher.X + q.X, s.Speicher.Y + q.Y + SchemaRohrmitte}; };
  for (const Speicheranschlusspaar* p : {&orte.Kollektor, &orte.Entladung}) {
    rohrende(amSpeicher(p->Oben), "the store's upper connection");
    rohrende(amSpeicher(p->Unten), "the store's lower connection");
  }
  if (orte.mitMitteneintritt) rohrende(amSpeicher(orte.Mitteneintritt), "the store's middle entry");
  if (orte.Nachheizung.Vorhanden) {
    rohrende(amSpeicher(orte.Nachheizung.Oben), "the store's upper reheating connection");
    rohrende(amSpeicher(orte.Nachheizung.Unten), "the store's lower reheating connection");
  }
  const TPunkt k = s.Kessel, h = s.Heizkreis, w = s.BereiterWT;
  rohrende({k.X, k.Y + KatalogkesselRuecklauf}, "the boiler's inlet");
  rohrende({k.X, k.Y + KatalogkesselVorlauf}, "the boiler's outlet");
  for (int32_t x : {10, 21, 33, 44}) rohrende({h.X + x, h.Y + SchemaHeizkreisHoehe}, "a heating branch");
  rohrende({w.X, w.Y + ExternerWTRohrObenY}, "the heater's primary supply");
  rohrende({w.X, w.Y + ExternerWTRohrUntenY}, "the heater's primary return");
  if (ventil) {
    // The valve's ports: its centre 14 px left of the boiler, 12 px above it.
    const TPunkt v{k.X - 14, k.Y - 12};
    rohrende({v.X, v.Y + 12}, "the valve's lower port");
    rohrende({v.X + 12, v.Y}, "the valve's right port");
    rohrende({v.X - 12, v.Y}, "the valve's left port");
  }
  EXPECT_TRUE(f.AlleLinienIn(breite, 320));
  EXPECT_GE(k.Y - 24, o.Y) << "the valve stands within the scheme";
}
