// The buffer store with fresh-water station and boiler-fed heating as a
// component: its identity and two results of its own, the store's
// connections for the heating return, the type ids by manufacturer, the
// energy balance and the scheme with the three-way valve.
#include "plugins/plantlib/sakombispeicherfwwstation.h"

#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/zeichnen.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"

namespace {

constexpr int32_t Klassenindex = 36;  // row of plantlib's class table
constexpr const char* Ventil = "3wegeventil.bmp";

// The store's services: direct reheating, and the heating through the
// reheating return.
constexpr uint8_t DatenIdNachheizungDirekt = 10;
constexpr uint8_t DatenIdHeizungAmRuecklauf = 15;

}  // namespace

void TSAKombispeicherFWWstation::init(bool voll, const std::string& name, TFensterHandleRef fenster,
                                      TAbstractKomp* owner, int32_t x, int32_t y) {
  TSAKombiPufferFWWstation::init(voll, name, fenster, owner, x, y);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Kessel an Speicher"), N_("E-Kessel-Speicher"), 0);
  fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, _("Energie Kessel an Heizung"), N_("E-Kessel-Hzg"), 0);
  registriereKorrekturinhalt();
  RegistriereSchrittzustand(&m_durchSpeicher, sizeof m_durchSpeicher);
  if (!voll) return;
  Kennung.Klassenname = "TSAKombispeicherFWWstation";
  Kennung.Klassenindex = Klassenindex;
}

void TSAKombispeicherFWWstation::richteSpeicherEin(TAbstractKomp& speicher) {
  m_speicherKonfiguration = Pufferspeicheranschluesse();
  m_speicherKonfiguration.mitMitteneintritt = 1;
  speicher.setparams(&m_speicherKonfiguration);
  uint8_t ein = 1;
  speicher.seturkompdata(DatenIdNachheizungDirekt, &ein);
  speicher.seturkompdata(DatenIdHeizungAmRuecklauf, &ein);
  speicher.setparams(&m_speicherKonfiguration);
}

bool TSAKombispeicherFWWstation::getladeinfoZeile(Ladeinfo& info) {
  const std::string vorher = Kennung.Typ.str();
  const std::string firma = Kennung.Hersteller.str();
  Kennung.BildnameFest = 0;
  std::string typ = "A17";
  if (GleichOhneGross(firma, "Dressel & CO")) typ = "DRE A17";
  if (istVentrix()) typ = "VTX A17";
  if (GleichOhneGross(firma, "Marbeck International KG"))
    typ = Kennung.Name.str().find("HD") != std::string::npos ? "Marbeck A12.1" : "Marbeck A12";
  if (GleichOhneGross(firma, "Corvell GmbH") || GleichOhneGross(firma, "Corvell Italy")) typ = vorher;
  if (GleichOhneGross(firma, "Brisset Loval") && !vorher.empty()) typ = vorher;
  Kennung.Typ = typ;
  TStdSA::getladeinfoZeile(info);
  return true;
}

void TSAKombispeicherFWWstation::fuelleEnergiebilanz(TEnergiebilanz& w) {
  TSAKombiPufferFWWstation::fuelleEnergiebilanz(w);
  const double direkt = m_ergrecs[KombispeicherErgKesselHzg]->Jahr;
  w[10] = m_ergrecs[KombispeicherErgKesselSpeicher]->Jahr;
  w[20] = direkt;
  w[23] = w[21] + w[22] - direkt;
}

// The valve sits in the return line where the heating's return turns either
// into the store or on to the boiler; without its picture the scheme shows
// the pipes alone.
void TSAKombispeicherFWWstation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TPunkt speicher = ZeichnePufferanlage(*this, kinder(), ursprung, untenRechts, flag);
  TBild* bild = getBild();
  if (bild == nullptr || heizkreis == nullptr) return;
  const std::string datei = Pfade().StandardBitmapPfad + Ventil;
  std::unique_ptr<TBild> ventil = NeuesBild(0, 0);
  if (!ventil || !ventil->Laden(datei) || ventil->Breite() <= 0) {
    DebugMeldung("TSAKombispeicherFWWstation: Ventilbild nicht lesbar: " + datei);
    return;
  }
  const TPunkt p = PufferheizungAmRuecklauf(speicher);
  kopiereBildTransparent(*ventil, *bild, p.X - ursprung.X - ventil->Breite() / 2,
                         p.Y - ursprung.Y - ventil->Hoehe() / 2);
}
