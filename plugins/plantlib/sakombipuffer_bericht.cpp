// The combi-buffer system's presentation: the scheme code of the load
// dialog, the test reports of the manufacturers' systems built on it, its
// energy-flow schema and which classes draw their places (the scheme is
// the combination-store system's, the heating fed from the store).
#include <span>
#include <string>
#include <typeinfo>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sakombipuffer.h"

namespace {

constexpr THerstellercode MitWT[] = {
    {"Marbeck International KG", TCodeRegel::Fest, "Marbeck A5.5"},
    {"Ventrix", TCodeRegel::Fest, "VTX A5.5"},
};
constexpr THerstellercode TankMitHeizung[] = {{"Marbeck International KG", TCodeRegel::Fest, "Marbeck A5.4"}};

// The manufacturers' systems built on this one, with their store test
// reports: none yet (Tavrin's one number, Lindqvist's three, Ostrander's one
// with its date are not known), so the report leaves the test-report line
// out.
constexpr TSAKombi::THerstellersystem Herstellersysteme[] = {
    {"TTAVSATYPKOMBIPUFFER", ""},
    {"TLQVSATYPKOMBIPUFFER", ""},
    {"TOSSATYPKOMBIPUFFER", ""},
};

// The energy-flow schema's arrow of the boiler's heat to the heating: here
// the boiler heats only the store.
constexpr int PfeilKesselHeizung = 21;

}  // namespace

std::string KombipufferTypkennung(bool tank, bool heizkreis, const std::string& hersteller) {
  std::string typ = "A5.5";
  if (!tank) {
    if (!heizkreis) return "A5.6";
    WendeHerstellercodeAn(MitWT, hersteller, "", typ);
    return typ;
  }
  if (!heizkreis) return "A5.7";
  typ = "A5.4";
  WendeHerstellercodeAn(TankMitHeizung, hersteller, "", typ);
  return typ;
}

// Only the type itself sets its code; a class built on it keeps its own.
bool TSAKombipuffer::getladeinfoZeile(Ladeinfo& info) {
  if (Grossbuchstaben(Kennung.Klassenname.str()) == "TSAKOMBIPUFFER") {
    Kennung.BildnameFest = 0;
    const TKombiblock b = leseBlock();
    Kennung.Typ = KombipufferTypkennung(b.Tank != 0, b.HTKreis != 0 || b.NTKreis != 0, Kennung.Hersteller.str());
  }
  return TStdSA::getladeinfoZeile(info);
}

bool TSAKombipuffer::zeichnetPlaetze() const { return typeid(*this) == typeid(TSAKombipuffer); }

const char* TSAKombipuffer::pruefbericht() const {
  return Pruefbericht(Herstellersysteme, Kennung.Klassenname.str());
}

void TSAKombipuffer::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo&) {
  TEnergiebilanz werte{};
  geturkompdata(DatenIdEnergiebilanz, werte.data());
  TPufferschemaregel regel;
  regel.Verborgen = {PfeilKesselHeizung};
  PfeilregelPufferanlage(schema, werte, AnlagentypNummer(Kennung.Typ.str()), regel);
}
