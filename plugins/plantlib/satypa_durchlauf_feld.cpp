// The once-through heater system with a collector field: its places, its
// scheme code in the load dialog and its scheme; and the scheme's store,
// heater and consumer, which the variant with a solar circuit draws alike.
#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa_durchlauf.h"
#include "plugins/storagelib/kesselsaetze.h"

namespace {

constexpr int32_t Klassenindex = 19;  // row of plantlib's class table
constexpr const char* Klassenname = "Tsatypa_Durchlauf";

constexpr int32_t Schemagroesse = 280;  // width and height of the scheme [px]
constexpr int32_t FeldAbstand = 190;    // the field lies this far below the origin [px]
constexpr int32_t SpeicherHoehe = 110;  // the store stands this far above the field's end [px]

// The scheme codes of manufacturers' systems; the firms of the catalogue
// with a code of their own keep the one stored.
constexpr std::array<THerstellercode, 6> Herstellercodes = {{
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
    {"Lucchena", TCodeRegel::Fest, "LCA A10"},
    {"Dovrane", TCodeRegel::Fest, "DOV A10"},
    {"Quentra", TCodeRegel::Fest, "QTR A10"},
}};

// The heater stands 20 pixels above the store's top, a gap right of it
// for the pipes' vertical legs; the consumer 95 above the store [px].
constexpr int32_t KesselAbstand = 20, KesselSpalt = 8;
constexpr int32_t VerbraucherHoehe = 95;

}  // namespace

void TSAtypA_Durchlauf::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  initBasis(voll, name, fenster, owner, x, y, Klassenname, Klassenindex);
}

std::span<const TPlatzregel> TSAtypA_Durchlauf::Platzregeln() const { return SATypADurchlaufPlaetze; }

// Only the type itself sets its code; a class that reuses it keeps its own.
bool TSAtypA_Durchlauf::getladeinfoZeile(Ladeinfo& info) {
  if (GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) {
    Kennung.BildnameFest = 0;
    std::string typ = "A10";
    WendeHerstellercodeAn(Herstellercodes, Kennung.Hersteller.str(), Kennung.Typ.str(), typ);
    Kennung.Typ = typ;
  }
  return TStdSA::getladeinfoZeile(info);
}

void TSAtypA_Durchlauf::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schemagroesse, Schemagroesse);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAtypA_Durchlauf)) return;
  const TPunkt feld{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt ende;
  ZeichneKomponenteAn(m_kollektor, feld, ende);
  if (m_kollektor != nullptr && getBild() != nullptr) zeichneRohrpaar(*getBild(), feld, ursprung, ende.X);
  ZeichneDurchlaufteil(*this, m_speicher, m_kessel, m_verbraucher, {ende.X, ende.Y - SpeicherHoehe});
}

void ZeichneDurchlaufteil(TAbstractKomp& anlage, TAbstractKomp* speicher, TAbstractKomp* kessel,
                          TAbstractKomp* verbraucher, TPunkt speicherposition) {
  TPunkt ende;
  const TKatalogAnschluesse s = ZeichneKatalogspeicher(speicher, speicherposition, ende);
  const int32_t spalt = ende.X + KesselSpalt / 2;  // where the pipes run between store and heater
  const TPunkt k{ende.X + KesselSpalt, speicherposition.Y - KesselAbstand};
  ZeichneKomponenteAn(kessel, k, ende);
  const TPunkt v{k.X, speicherposition.Y - VerbraucherHoehe};
  ZeichneKomponenteAn(verbraucher, v, ende);
  const TSchemarohre rohr = AufBild(&anlage);
  if (kessel == nullptr) return;
  // The store's hot water into the heater's inlet, the heater's outlet
  // round its top into the consumer's pipe from below.
  if (s.Orte.Trinkwasser.Vorhanden) rohr.ueber(s.mitte(s.Orte.Trinkwasser.Oben), {k.X, k.Y + KesselbildRuecklauf}, spalt);
  if (verbraucher == nullptr) return;
  // The consumer's picture ends in a white row below its pipe: the pipe
  // reaches its edge on the picture itself.
  const TPunkt zapf{v.X + WWVerbraucherAnschluss.X, v.Y + WWVerbraucherAnschluss.Y};
  AufBild(verbraucher)({zapf.X, zapf.Y - SchemaRohrmitte}, zapf);
  const int32_t ueberKessel = (zapf.Y + k.Y) / 2;
  // Each leg after the pipe it turns from, so that its edges do not cut
  // that pipe's course.
  rohr({zapf.X, ueberKessel}, {spalt, ueberKessel});
  rohr(zapf, {zapf.X, ueberKessel});
  rohr({spalt, ueberKessel}, {spalt, k.Y + KesselbildVorlauf});
  rohr({spalt, k.Y + KesselbildVorlauf}, {k.X, k.Y + KesselbildVorlauf});
}
