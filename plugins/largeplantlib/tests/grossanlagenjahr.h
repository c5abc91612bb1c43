// grossanlagenjahr.h: what the year tests of the large systems share on
// the system-year fixture: annual values in kWh, the records of the
// program's balance kinds in a tree, and a result file's rows apart from
// its header, which names the system.
#pragma once

#include <map>
#include <string>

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
  static std::string zeilenteil(const std::string& datei) {
    const size_t kopf = datei.find("Datum\tUhrzeit");
    return kopf == std::string::npos ? datei : datei.substr(kopf);
  }
};
