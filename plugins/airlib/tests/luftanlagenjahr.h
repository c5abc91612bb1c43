// luftanlagenjahr.h: an air system as the program makes it, through the
// module manager from the built plug-ins on the shipped weather, with the
// program folder and the component library its building reads.
#pragma once

#include <map>
#include <set>
#include <string>

#include "foundation/berichte/energiebilanzschema.h"

#include "plugins/plantlib/tests/anlagenjahr.h"

class LuftanlagenJahr : public AnlagenJahr {
 protected:
  void SetUp() override {
    AnlagenJahr::SetUp();
    // The building reads its template from the program folder and its use
    // profiles from the component library.
    TPfade& p = Pfade();
    p.Programmpfad = QUEL_PROGRAMM_DIR "/";
    p.Binpfad = QUEL_PROGRAMM_DIR "/bin/";
    p.Komponentenpfad = QUEL_PROGRAMM_DIR "/Database/Components/";
  }
  // A new system of the class with its defaults, as the example variant.
  TAbstractKomp& beispiel(const char* klasse, const char* name) {
    TAbstractKomp& a = neueAnlage(klasse, name);
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
  // The ids of a schema's arrows and pictures.
  static std::multiset<int> ids(const TEnergyBalanceSchema& schema, const char* art) {
    std::multiset<int> ids;
    for (pugi::xml_node p : schema.Objekte().children(art)) ids.insert(p.attribute("id").as_int());
    return ids;
  }
  // The system's template from the program folder, filled with its year.
  static void ladeSchablone(TEnergyBalanceSchema& schema, TAbstractKomp& anlage) {
    schema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
    schema.LadeAnlagenschablone(anlage, TMainInfo{});
  }
  // The records of balance kinds 199 to 203 of the tree: kind, then the
  // record's short name with its component's class group.
  static void sammleBilanzarten(TAbstractKomp& k, std::multimap<int, std::string>& arten) {
    for (const auto& e : k.getErgrecListe())
      if (e->Bilanzkategorie >= 199 && e->Bilanzkategorie <= 203)
        arten.emplace(e->Bilanzkategorie, k.getKennungPtr()->Klassengruppe.str() + ": " + e->Kurzname.str());
    for (const TKomponentenPlatz& p : k.getUnterkomponenten())
      if (p) sammleBilanzarten(*p, arten);
  }
};

