// The solar circuit in the system scheme: one or two loops side by side,
// three or more as one picture with their number; the exchanger beside them.
#include <filesystem>
#include <string>
#include <system_error>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/variantenfenster.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/solarkreis.h"

namespace {

constexpr int32_t KreisAbstand = 120;  // between the loops' origins [pixels]
// In network mode the loops stand further apart, and the circuit's picture
// is as wide as they and the network's connection need.
constexpr int32_t NetzKreisAbstand = 200;
constexpr int32_t NetzRand = 60;
// The picture of three or more loops, and where its caption goes; its
// joined pipes leave at its right edge at the loops' pipe heights.
constexpr int32_t SammelbildBreite = 460, SammelbildHoehe = 475;
constexpr int32_t BeschriftungX = 180, BeschriftungY = -70, BeschriftungGroesse = 16;
// The exchanger's primary flow pipe (4 pixels wide) starts 58 pixels below
// its top; it stands right of the loops with that pipe on their flow pipe.
constexpr int32_t WTVorlaufAnschluss = 58;
// What follows the circuit is placed this far right of the extent it
// reports, so the extent ends this far left of the pipes' end [pixels].
constexpr int32_t Anschlussabstand = 10;

bool dateiVorhanden(const std::string& datei) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(datei, fehler);
}

}  // namespace

void TSolarkreis::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(NeuesBild(0, 0));
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y;
  const std::string alternativ = Kennung.AlternativerBildname.str();
  if (Kennung.AlternativesBild != 0 && alternativ.find(".bmp") != std::string::npos) {
    const std::string datei = Pfade().ExtraBitmapPfad + alternativ;
    if (TBild* bild = getBild(); bild && dateiVorhanden(datei)) bild->Laden(datei);
    return;
  }
  m_beschriftung.clear();
  m_beschriftungswerte = {0, 0, 12};
  const int32_t n = AnzahlKreise();
  const bool netzbetrieb = !ohneNetz();
  const int32_t abstand = netzbetrieb ? NetzKreisAbstand : KreisAbstand;
  // The loops draw the circuit themselves; outside the network mode its own
  // picture is only as wide as their number and as high as they reach.
  setBild(NeuesBild(netzbetrieb ? NetzKreisAbstand * n + NetzRand : n, SolarkreisBildhoehe));
  int32_t i = 0;
  TKollektorkreis06* letzter = nullptr;
  const bool einzeln = n < 3;
  // Where the loops' joined pipes end.
  TPunkt rohrende{ursprung.X, ursprung.Y + SolarkreisBildhoehe};
  for (TKollektorkreis06* kreis : m_kreise) {
    if (kreis == nullptr) continue;
    kreis->setSichtbar(einzeln);
    kreis->setzeImSolarkreis(!netzbetrieb);
    kreis->setzeLetzterKreis(i == 0);
    kreis->initpaint({einzeln ? ursprung.X + i * abstand : ursprung.X, ursprung.Y}, rohrende, flag);
    letzter = kreis;
    ++i;
  }
  if (!einzeln) {
    // The shipped picture of several loops; without it an empty one, and the
    // caption says how many there are.
    setBild(NeuesBild(SammelbildBreite, SammelbildHoehe));
    Kennung.AlternativesBild = 1;
    const std::string datei = Pfade().StandardBitmapPfad + SammelbildKreise;
    if (TBild* bild = getBild(); bild && dateiVorhanden(datei)) bild->Laden(datei);
    m_beschriftung = std::to_string(n) + " " + _("Kollektorkreise");
    m_beschriftungswerte = {BeschriftungX, BeschriftungY, BeschriftungGroesse};
    rohrende = {ursprung.X + SammelbildBreite, ursprung.Y + SolarkreisBildhoehe};
  } else if (netzbetrieb) {
    const TBild* bild = getBild();
    rohrende = {ursprung.X + (bild ? bild->Breite() : 0), ursprung.Y + SolarkreisBildhoehe};
  } else if (m_parameter.Zeichenmodus == 2 && letzter != nullptr && letzter->getBild() != nullptr) {
    // The connection pipe down from the last loop.
    TBild& bild = *letzter->getBild();
    const int32_t w = bild.Breite(), h = bild.Hoehe();
    zeichneRohr(bild.Zeichenflaeche(), w - 30, h - 39, w - 30, h, rohrVoll);
  }
  untenRechts = rohrende;
  if (m_wt != nullptr) {
    // The exchanger takes the pipes at their end and passes them on at the
    // same heights on its right.
    m_wt->initpaint({rohrende.X, ursprung.Y + SolarkreisVorlaufY - WTVorlaufAnschluss}, untenRechts, flag);
    untenRechts.Y = rohrende.Y;
  }
  untenRechts.X -= Anschlussabstand;
}

bool TSolarkreis::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  if (!ohneNetz()) {
    const TRechteck& r = m_bereich;
    m_ausgewaehlt = punkt.X >= r.Left && punkt.X <= r.Right && punkt.Y >= r.Top && punkt.Y <= r.Bottom;
    if (m_ausgewaehlt) gefunden = this;
    return m_ausgewaehlt;
  }
  if (m_wt != nullptr) return TStdKomp::isSelected(punkt, gefunden);
  m_ausgewaehlt = false;
  bool getroffen = false;
  for (TKomponentenPlatz& platz : m_unterkomponenten) {
    if (!platz || !platz->isSelected(punkt, gefunden)) continue;
    getroffen = true;
    punkt = {-1, -1};  // the others clear their selection
  }
  return getroffen;
}

void TSolarkreis::ZeichnungAktualisieren() {
  if (TVariantenfenster* fenster = AlsVariantenfenster(m_fenster)) fenster->ZeichneAnlageNeu();
}
