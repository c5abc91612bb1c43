// grossanlagenjahr.h: what the year tests of the large systems share on
// the system-year fixture: annual values in kWh, the records of the
// program's balance kinds in a tree, and a result file's rows apart from
// its header, which names the system.
#pragma once

#include <map>
#include <span>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

class GrossanlagenJahr : public AnlagenJahr {
 protected:
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
  // The records of balance kinds 199 to 203 of the tree: kind, then the
  // record's short name with its component's class group.
  static void sammleBilanzarten(TAbstractKomp& k, std::multimap<int, std::string>& arten) {
    for (const auto& e : k.getErgrecListe())
      if (e->Bilanzkategorie >= 199 && e->Bilanzkategorie <= 203)
        arten.emplace(e->Bilanzkategorie, k.getKennungPtr()->Klassengruppe.str() + ": " + e->Kurzname.str());
    for (const TKomponentenPlatz& p : k.getUnterkomponenten())
      if (p) sammleBilanzarten(*p, arten);
  }
  // The first `besetzt` places hold a component of their rule's class.
  void erwartePlatzklassen(TAbstractKomp& a, std::span<const TPlatzregel> regeln, size_t besetzt) {
    for (size_t i = 0; i < besetzt; ++i) {
      ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
      EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), regeln[i].Klassenname)) << i;
    }
  }
  // The system's report section as text.
  static std::string berichtstext(TAbstractKomp& a) {
    pugi::xml_document d;
    pugi::xml_node bericht = d.append_child("bericht");
    a.SchreibeBericht(bericht);
    std::ostringstream text;
    d.save(text);
    return text.str();
  }
  // A record of the wrong size is refused; so is a component of another
  // class in any of the first `plaetze` places, with the place named.
  void erwarteSatzUndPlatzpruefung(TAbstractKomp& a, size_t plaetze) {
    double falscherSatz = 0;
    try {
      a.getparams(&falscherSatz);
      ADD_FAILURE() << "no exception";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    }
    for (size_t i = 0; i < plaetze; ++i) {
      SCOPED_TRACE(i);
      erwarteFremdeKlasseAbgelehnt(a, i);
    }
  }
  // What the balance window shows for the system's last year.
  TBilanzpruefung fensterbilanz(TAbstractKomp& a) {
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
    return PruefeEnergiebilanz(a, tabelle);
  }
  static std::string zeilenteil(const std::string& datei) {
    const size_t kopf = datei.find("Datum\tUhrzeit");
    return kopf == std::string::npos ? datei : datei.substr(kopf);
  }
};
