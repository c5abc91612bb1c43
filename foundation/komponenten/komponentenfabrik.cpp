#include "foundation/komponenten/komponentenfabrik.h"

namespace {
TKomponentenFabrik& aktuelleFabrik() {
  static TKomponentenFabrik fabrik = nullptr;
  return fabrik;
}
TGetobjFunktion& modulGetobj() {
  static TGetobjFunktion getobj = nullptr;
  return getobj;
}

TAbstractKomp* ueberGetobj(const std::string& klassengruppe, const std::string& klassenname) {
  TAbstractKomp* komponente = nullptr;
  if (modulGetobj()) modulGetobj()(klassengruppe.c_str(), klassenname.c_str(), &komponente);
  return komponente;
}

}  // namespace

void SetzeGetobj(TGetobjFunktion getobj) {
  modulGetobj() = getobj;
  SetzeKomponentenFabrik(getobj ? &ueberGetobj : nullptr);
}

TKomponentenFabrik SetzeKomponentenFabrik(TKomponentenFabrik fabrik) {
  TKomponentenFabrik vorher = aktuelleFabrik();
  aktuelleFabrik() = fabrik;
  return vorher;
}

TKomponentenFabrik KomponentenFabrik() { return aktuelleFabrik(); }

TAbstractKomp* ErzeugeKomponente(const std::string& klassengruppe, const std::string& klassenname) {
  TKomponentenFabrik fabrik = aktuelleFabrik();
  return fabrik ? fabrik(klassengruppe, klassenname) : nullptr;
}
