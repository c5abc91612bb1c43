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

constexpr int32_t BildHoehe = 475;
constexpr int32_t KreisAbstand = 120;  // between the loops' origins [pixels]
// The picture of three or more loops, and where its caption goes.
constexpr int32_t SammelbildBreite = 460;
constexpr int32_t BeschriftungX = 180, BeschriftungY = -70, BeschriftungGroesse = 16;
constexpr int32_t WTAbstand = 10, WTY = 176;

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
  // The loops draw the circuit themselves; its own picture is only as wide as
  // their number.
  setBild(NeuesBild(n, BildHoehe));
  int32_t i = 0;
  TKollektorkreis06* letzter = nullptr;
  const bool einzeln = n < 3;
  for (TKollektorkreis06* kreis : m_kreise) {
    if (kreis == nullptr) continue;
    kreis->setSichtbar(einzeln);
    kreis->setzeImSolarkreis(true);
    kreis->setzeLetzterKreis(i == 0);
    kreis->initpaint({einzeln ? ursprung.X + i * KreisAbstand : ursprung.X, ursprung.Y}, untenRechts, flag);
    letzter = kreis;
    ++i;
  }
  if (!einzeln) {
    // The shipped picture of several loops; without it an empty one, and the
    // caption says how many there are.
    setBild(NeuesBild(SammelbildBreite, BildHoehe));
    Kennung.AlternativesBild = 1;
    const std::string datei = Pfade().StandardBitmapPfad + SammelbildKreise;
    if (TBild* bild = getBild(); bild && dateiVorhanden(datei)) bild->Laden(datei);
    m_beschriftung = std::to_string(n) + " " + _("Kollektorkreise");
    m_beschriftungswerte = {BeschriftungX, BeschriftungY, BeschriftungGroesse};
  } else if (m_parameter.Zeichenmodus == 2 && letzter != nullptr && letzter->getBild() != nullptr) {
    // The connection pipe down from the last loop.
    TBild& bild = *letzter->getBild();
    const int32_t w = bild.Breite(), h = bild.Hoehe();
    zeichneRohr(bild.Zeichenflaeche(), w - 30, h - 39, w - 30, h, rohrVoll);
  }
  if (m_wt == nullptr) return;
  const int32_t y = untenRechts.Y;
  m_wt->initpaint({untenRechts.X + WTAbstand, WTY}, untenRechts, flag);
  untenRechts.X -= WTAbstand;
  untenRechts.Y = y;
}

bool TSolarkreis::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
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
