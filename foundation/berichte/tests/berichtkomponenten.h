// berichtkomponenten.h: test components that write a report section of
// their own, titled with their name.
#pragma once

#include <string>

#include "foundation/berichte/berichtxml.h"
#include "foundation/tests/testkomponenten.h"

class TBerichtKomp : public TTestKomp {
 public:
  void SchreibeBericht(pugi::xml_node& bericht) override {
    TBerichtSchreiber schreiber;
    schreiber.XMLZeile(XMLGruppe(bericht), "Titel", Kennung.Name.str(), "LL_TEXT");
  }

  // A new one whose first Verwaltungsrec flag (write a section) is set or
  // cleared.
  static TBerichtKomp* Neu(const std::string& name, bool mitBericht = true) {
    auto* k = new TBerichtKomp;
    ++Pfade().Urkompindex;
    k->init(true, name, nullptr, nullptr, 0, 0);
    TVerwaltungsrec rec{};
    k->getVerwaltungsrec(rec);
    rec.Flag[0] = mitBericht ? 1 : 0;
    k->setVerwaltungsrec(rec);
    return k;
  }
};
