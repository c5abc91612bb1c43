// The once-through heater system with a collector field: its places, its
// scheme code in the load dialog and its scheme; and the scheme's store,
// heater and consumer, which the variant with a solar circuit draws alike.
#include <typeinfo>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa_durchlauf.h"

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

// The heater stands 20 pixels below the store's top, the consumer 95 above
// it; the heater's outlet pipe runs from 16 right of the heater's end, 50
// above the consumer's level, to 22 left of it [px].
constexpr int32_t KesselAbstand = 20;
constexpr TPunkt VerbraucherVersatz{20, -95};
constexpr int32_t Verbraucherhoehe = 17;
constexpr int32_t RohrAnfang = 16, RohrHoehe = 50, RohrEnde = 22;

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
  ZeichneKomponenteAn(speicher, speicherposition, ende);
  const TPunkt verbraucherposition{speicherposition.X + VerbraucherVersatz.X,
                                   speicherposition.Y + VerbraucherVersatz.Y};
  const int32_t ebene = speicherposition.Y + Verbraucherhoehe;
  const TPunkt kesselposition{ende.X, speicherposition.Y - KesselAbstand};
  ZeichneKomponenteAn(kessel, kesselposition, ende);
  if (TBild* bild = anlage.getBild())
    zeichneRohr(bild->Zeichenflaeche(), ende.X + RohrAnfang, ebene - RohrHoehe, ende.X - RohrEnde, ebene, rohrVoll);
  ZeichneKomponenteAn(verbraucher, {kesselposition.X, verbraucherposition.Y}, ende);
}
