// The directly fired system whose preheat store is a catalogue tank charged
// through the solar circuit's external heat exchanger: its places and the
// tank's connections, defaults, the set-up of a run, its scheme code and
// the redrawing after its dialog.
#include <cstring>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/storagelib/orvatspeicherR.h"

namespace {

constexpr int32_t Klassenindex = 14;  // row of plantlib's class table
constexpr const char* Klasse = "TSAtypB_DFT_extWT";
constexpr const char* Merkmale = "WW=1;Hzg=0;SB=0;WWSpAlt=1;KombiSp=0;Puffer=1";
constexpr const char* Typ = "A2.3";

// The catalogue tank's circuits in the order of its connection record.
enum TKreis : size_t { KreisKollektor = 0, KreisDurchfluss = 2, KreisTrinkwasser = 9 };

// The preheat tank: the collector loop (through the circuit's exchanger)
// at its bottom, the draw passing through it and its drinking-water
// connection; sized from the collector area, its results named "S"; the
// collector loop's and the through-flow's outlets corrected.
OrvatKonfiguration Vorwaermkonfiguration() {
  OrvatKonfiguration k{};
  k.Kreisflags[KreisKollektor] = 1;
  k.Kreisflags[KreisDurchfluss] = 1;
  k.Kreisflags[KreisTrinkwasser] = 1;
  k.Anschlusskorrektur[KorrKollektor] = 1;
  k.Anschlusskorrektur[KorrDurchfluss] = 1;
  k.nachVerbrauch = 0;
  k.nachKollektorflaeche = 1;
  k.Bildvariante = 1;
  k.mitMitteneintritt = 0;
  k.Detail = "S";
  k.Durchflussoption = 1;
  k.OhneSchichtleitung = 1;
  return k;
}

}  // namespace

TSAtypB_DFT_extWTData StandardDFTextWTdata() {
  TSAtypB_DFT_extWTData p;
  std::memset(&p, 0, sizeof p);
  p.Umgebungstemperatur = 20.0;
  p.Wert8 = 1;
  p.Wert10 = 2;
  p.Wert12 = 1;
  p.Wert14[0] = p.Wert14[1] = p.Wert14[2] = 1;
  p.SpeicherumschichtungEin = 10.0;
  p.SpeicherumschichtungAus = 3.0;
  p.SpeicherumschichtungZeit = 3600.0;
  p.Legionellen = StandardLegionellendata();
  return p;
}

void TSAtypB_DFT_extWT::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                             int32_t x, int32_t y) {
  initBasis(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter);
  RegistriereSchrittzustand(&m_schritt, sizeof m_schritt);
  Kennung.Typ = Typ;
  if (!voll) return;
  erzeugePlaetze(name, Klasse, Klassenindex, Merkmale);
  setzekomponenten();
}

std::span<const TPlatzregel> TSAtypB_DFT_extWT::Platzregeln() const { return SATypBDFTextWTPlaetze; }

const char* TSAtypB_DFT_extWT::Einzeiler() const {
  return N_("Solaranlage mit zwei monovalenten Speichern mit internem und externen WaErmetauscher und integriertem "
         "Brenner zur TrinkwassererwaErmung.");
}

// The circuit makes its external exchanger when it has none yet; the tank
// is named for its role, takes its connections and is chosen from any
// manufacturer's tanks without exchangers.
void TSAtypB_DFT_extWT::setzekomponenten() {
  bindePlaetze();
  if (m_kreis != nullptr) m_kreis->seturkompdata(DatenIdSolarkreisWT, nullptr);
  if (m_solarspeicher == nullptr) return;
  m_solarspeicher->getKennungPtr()->Name = Uebersetze(SATypBDFTextWTPlaetze[DFTPlatzSolarspeicher].Name);
  m_solarKonfiguration = Vorwaermkonfiguration();
  m_solarspeicher->setparams(&m_solarKonfiguration);
  m_solarspeicher->setAnzeigename(Pfade().Lokalisierung == lokNordamerika ? "WTU=0;WTO=0; NA=1" : "WTU=0;WTO=0");
}

void TSAtypB_DFT_extWT::initrechne(bool voll, void* daten) {
  if (!vollstaendig()) {
    DebugMeldung("TSAtypB_DFT_extWT: ein Platz der Anlage ist leer, die Anlage wird nicht eingerichtet");
    return;
  }
  // The circuit's exchanger is made before the circuit is set up.
  richteVerbraucherEin(voll);
  setzekomponenten();
  richteKreisEin(voll);
  m_solarAuslegung = OrvatAuslegung{};
  m_solarAuslegung.Kollektorflaeche = m_kollektorflaeche;
  m_solarAuslegung.Reserve16 = m_verbraucherAuslegung.MaxTagesvolumen;
  m_solarAuslegung.Verbrauch = m_verbraucherAuslegung.Tagesvolumen;
  m_solarspeicher->initrechne(voll, &m_solarAuslegung);
  richteBereitschaftUndBrennstoffEin(voll);
  TStdSA::initrechne(voll, daten);
  if (voll) setzeSchrittsaetzeZurueck();
}

// A run starts from rest: the circuit blocked until the tank has reported,
// the tank at 20 °C with its controls off, the standby store as in the
// system with store exchange.
void TSAtypB_DFT_extWT::setzeSchrittsaetzeZurueck() {
  m_schritt = TSchrittsaetze{};
  m_schritt.Kreis.Gesperrt = 1;
  SetzeKatalogtankZurueck(m_schritt.Solarspeicher);
  StarteBereitschaftsspeicher(m_schritt.Bereitschaftsspeicher);
}

bool TSAtypB_DFT_extWT::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = Typ;
  Kennung.BildnameFest = 0;
  return TStdSA::getladeinfoZeile(info);
}

// The tank stands where the circuit's exchanger passes its pipes on, its
// collector connections at their heights; the standby store beside it low
// enough that its hot water rises from its top into the consumer's pipe,
// the consumer beside the standby store at the top.
void TSAtypB_DFT_extWT::zeichneKomponenten(TPunkt ursprung) {
  constexpr int32_t Abstand = 5;  // between the stores and the consumer [px]
  // The hot water turns this far below the consumer's pipe, which the
  // standby store's top lies as far below again [px].
  constexpr int32_t UnterVerbraucher = 8;
  TPunkt punkt;
  ZeichneKomponenteAn(m_kreis, ursprung, punkt);
  TPunkt solar{punkt.X + SpeicherAmSolarkreis.X, ursprung.Y};
  ZeichneKomponenteAn(m_solarspeicher, solar, punkt);
  if (const Speicheranschlusspaar k = SpeicherAnschlussorte(m_solarspeicher).Kollektor; k.Vorhanden) {
    solar.Y = ursprung.Y + SolarkreisVorlaufY - k.Oben.Y;
    ZeichneKomponenteAn(m_solarspeicher, solar, punkt);
  }
  const int32_t solarRechts = punkt.X;
  const int32_t unter = ursprung.Y + WWVerbraucherAnschluss.Y + UnterVerbraucher;
  const TPunkt bereitschaft{solarRechts + Abstand, unter + UnterVerbraucher};
  ZeichneKomponenteAn(m_bereitschaftsspeicher, bereitschaft, punkt);
  const TPunkt verbraucher{punkt.X + Abstand, ursprung.Y};
  ZeichneKomponenteAn(m_verbraucher, verbraucher, punkt);
  TBild* bild = getBild();
  if (bild == nullptr) return;
  const OrvatAnschlussorte orte = SpeicherAnschlussorte(m_bereitschaftsspeicher);
  // The tank's draw-off from its right edge into the standby store's pipe
  // from the left, turning in the gap between them.
  const Speicheranschlusspaar aus = SpeicherAnschlussorte(m_solarspeicher).Entladung, ein = orte.Trinkwasser;
  if (aus.Vorhanden && ein.Vorhanden && solar.X + aus.Oben.X == solarRechts && ein.Unten.X == 0)
    ZeichneSchemarohr(bild, ursprung, {solarRechts, solar.Y + aus.Oben.Y},
                      {bereitschaft.X, bereitschaft.Y + ein.Unten.Y}, solarRechts + 1);
  // The hot water from the standby store's top up, over to below the
  // consumer's pipe and up into it (drawn from the consumer down, so that
  // its edge row is drawn).
  if (m_verbraucher != nullptr && ein.Vorhanden && ein.Oben.Y == 0) {
    const TPunkt warm{bereitschaft.X + ein.Oben.X, bereitschaft.Y};
    const TPunkt rohr{verbraucher.X + WWVerbraucherAnschluss.X - Rohrmitte, verbraucher.Y + WWVerbraucherAnschluss.Y};
    const auto gerade = [&](TPunkt a, TPunkt b) {
      zeichneRohr(bild->Zeichenflaeche(), a.X - ursprung.X, a.Y - ursprung.Y, b.X - ursprung.X, b.Y - ursprung.Y,
                  rohrVoll);
    };
    gerade(warm, {warm.X, unter});
    gerade({warm.X, unter}, {rohr.X, unter});
    gerade(rohr, {rohr.X, unter});
  }
}

// The dialog may have added or removed a loop or changed the tank: the
// scheme is drawn anew at the system's drawing position.
void TSAtypB_DFT_extWT::showdialog(int32_t& code, void* daten) {
  TSAtypB_DFTBasis::showdialog(code, daten);
  if (code % DialogParameterGeaendert != DialogOK) return;
  TPunkt untenRechts;
  initpaint({Kennung.ZeichenX, Kennung.ZeichenY}, untenRechts, true);
}
