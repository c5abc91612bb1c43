// The combi-buffer system on a solar circuit as a component: its identity
// and places, the circuit's binding, its scheme codes, and the hourly run
// and quick design it does not have of its own.
#include "plugins/plantlib/sakombipufferow.h"

#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/ladeinfo.h"

namespace {

constexpr int32_t Klassenindex = 35;  // row of plantlib's class table
constexpr const char* Klassenname = "TSAKombipuffer_OW";
constexpr const char* Ventrix = "Ventrix";
constexpr const char* VentrixName = "VEN";  // in the parameter-set name of Ventrix's own systems

}  // namespace

std::string KombipufferOWTypkennung(bool tank, bool heizkreis, const std::string& hersteller, const std::string& name) {
  std::string typ = KombipufferTypkennung(tank, heizkreis, "");
  if (!tank && heizkreis && GleichOhneGross(hersteller, Ventrix) && name.find(VentrixName) != std::string::npos)
    typ = "VTX A5.5";
  if (GleichOhneGross(hersteller, "Gavor BT")) typ = "GAV A5_4";
  return typ;
}

void TSAKombipuffer_OW::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  TKombiKreisanlage::init(voll, name, fenster, owner, x, y);
  // Classes built on this one make their own identity and places.
  if (!voll || typeid(*this) != typeid(TSAKombipuffer_OW)) return;
  erzeugeKombiplaetze(name, Klassenname, Klassenindex);
}

std::span<const TPlatzregel> TSAKombipuffer_OW::Platzregeln() const { return SAKombipufferOWPlaetze; }

void TSAKombipuffer_OW::setzekomponenten() {
  TSAKombipuffer::setzekomponenten();
  if (m_kollektorfeld != nullptr && GleichOhneGross(Kennung.Hersteller.str(), Ventrix))
    m_kollektorfeld->seturkompdata(DatenIdHerstellerregelung, nullptr);
  setzeSolarkreisOption();
}

void TSAKombipuffer_OW::kurzrechne(const TSimZeit&, void*) {}

bool TSAKombipuffer_OW::getladeinfoZeile(Ladeinfo& info) {
  if (GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) {
    Kennung.BildnameFest = 0;
    const TKombiblock b = leseBlock();
    Kennung.Typ = KombipufferOWTypkennung(b.Tank != 0, b.HTKreis != 0 || b.NTKreis != 0, Kennung.Hersteller.str(),
                                          Kennung.Name.str());
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAKombipuffer_OW::TSSchnellauslegung(int32_t modus, void* daten) { TStdSA::TSSchnellauslegung(modus, daten); }

bool TSAKombipuffer_OW::zeichnetPlaetze() const { return typeid(*this) == typeid(TSAKombipuffer_OW); }
