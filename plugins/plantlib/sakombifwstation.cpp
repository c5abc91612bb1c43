// The combination-store system with fresh-water station as a component:
// its identity and places, the station's consumer bound in the consumer's
// stead, its type id.
#include "plugins/plantlib/sakombifwstation.h"

#include <typeinfo>

#include "foundation/komponenten/ladeinfo.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Klassenindex = 18;  // row of plantlib's class table
constexpr const char* Klassenname = "TSAKombiFWStation";
constexpr const char* Typkennung = "A11";

}  // namespace

void TSAKombiFWStation::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TSAKombi::init(voll, name, fenster, owner, x, y);
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSAKombiFWStation)) return;

  erzeugeKombiplaetze(name, Klassenname, Klassenindex);
}

std::span<const TPlatzregel> TSAKombiFWStation::Platzregeln() const { return SAKombiFWStationPlaetze; }

TAbstractKomp* TSAKombiFWStation::verbraucherIn(TAbstractKomp* station) const {
  TKomponentenListe& plaetze = station->getUnterkomponenten();
  return plaetze.empty() ? nullptr : plaetze.front().get();
}

void TSAKombiFWStation::vorausrechne(void* daten, bool& bereit, void* lage) {
  if (m_warmwasser != nullptr && m_verbraucher == nullptr) {
    MeldeFehlendeKomponente("Warmwasserverbraucher");
    bereit = false;
    return;
  }
  TSAKombi::vorausrechne(daten, bereit, lage);
}

bool TSAKombiFWStation::zeichnetPlaetze() const { return typeid(*this) == typeid(TSAKombiFWStation); }

bool TSAKombiFWStation::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = Typkennung;
  return TStdSA::getladeinfoZeile(info);
}

void TSAKombiFWStation::SchreibeBericht(pugi::xml_node& bericht) { TStdSA::SchreibeBericht(bericht); }

void TSAKombiFWStation::FillEnergieSchema(pugi::xml_node& schema, const TMainInfo& info) {
  TStdSA::FillEnergieSchema(schema, info);
}
