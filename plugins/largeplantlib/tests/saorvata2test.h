// saorvata2test.h: the large system A2 with the stand-ins of the catalogue
// buffer system A1's components (the same eight places).
#pragma once

#include <set>
#include <string>

#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/plantlib/tests/saorvata1test.h"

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
