// What the target-temperature loop shows: its report section and its
// scheme picture, on its own or as one loop of a solar circuit.
#include <algorithm>

#include <pugixml.hpp>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/solarbasis/kollschreiben.h"

namespace {

// Specific heat capacities of glycol and water as the report shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0;
constexpr double CpWasser = 4180.0;

// Inside a solar circuit the loop's own part lies below its collector loop
// and ends where the circuit's picture ends.
constexpr int32_t SolarkreisHoehe = 100, SolarkreisVersatz = SolarkreisBildhoehe - SolarkreisHoehe;
constexpr int32_t SolarkreisBreiteMitWT = 160, SolarkreisBreiteOhneWT = 120;
// The pipes of that part: flow and return, from the loop's connections at
// x 69 and 8 down to the circuit's pipe heights; the exchanger stands at
// x 80 with its primary pipes (4 pixels wide from 58 and 82 below its top)
// on them, and the pump on the return at x 24.
constexpr int32_t VorlaufY = SolarkreisVorlaufY - SolarkreisVersatz, RuecklaufY = SolarkreisRuecklaufY - SolarkreisVersatz;
constexpr int32_t VorlaufX = 69, RuecklaufX = 8, WTX = 80, PumpeX = 24;
constexpr int32_t WTVorlaufAnschluss = 58;
// Standalone the exchanger stands below and right of the collector loop.
constexpr int32_t EinzelWTX = 100, EinzelWTY = 130;

}  // namespace

void TKollektorkreis06::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollektorkreis06Parameter& p = m_parameter;
  TBerichtSchreiber schreiber;
  TKollSchreiben s(schreiber);
  std::string titel;
  getDetailBezeichnung(titel, 255);
  s.Titel = titel;
  s.Bildname = Kennung.Klassenname.str();
  s.Bildquelle = getBild();
  s.Berichtsknoten = bericht;
  s.Volumenstrom = m_volumenstrom;
  s.SpezVolumenstrom = m_spezVolumenstrom;
  s.AnzahlArmaturen = p.AnzahlArmaturen;
  s.Glykolanteil = p.Glykolanteil;
  s.Waermekapazitaet = p.Glykolanteil * CpGlykol + (1.0 - p.Glykolanteil) * CpWasser;
  s.Einschaltdifferenz = p.DTEin;
  s.Ausschaltdifferenz = p.DTAus;
  s.SchreibeVolumenstrom(true);
  s.SchreibeArmaturen();
  s.SchreibeWaermetraegerRegelung();
  s.SchreibeAusschaltDifferenz();
}

// Standalone the picture drawn for the class (200 x 260) carries the pipes
// from the collector loop above to the exchanger below it. Inside a solar
// circuit the part below the loop is drawn here: the pipes, the exchanger
// (not for a charging station) or the pump with a frame for its control,
// and pipe stubs on to the next loop unless this is the last one.
void TKollektorkreis06::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  m_bild.reset();
  TPunkt ende;
  if (!m_imSolarkreis) {
    TStdKomp::initpaint(ursprung, untenRechts, flag);
    if (m_kreis) m_kreis->initpaint(ursprung, ende, flag);
    if (m_wt) m_wt->initpaint({ursprung.X + EinzelWTX, ursprung.Y + EinzelWTY}, ende, flag);
    return;
  }
  const bool mitWT = m_wt != nullptr;
  const int32_t breite = mitWT ? SolarkreisBreiteMitWT : SolarkreisBreiteOhneWT;
  setBild(NeuesBild(breite, SolarkreisHoehe));
  Kennung.ZeichenX = ursprung.X;
  Kennung.ZeichenY = ursprung.Y + SolarkreisVersatz;
  if (m_kreis) m_kreis->initpaint({ursprung.X, ursprung.Y + SolarkreisVersatz - 110}, ende, flag);
  if (TBild* bild = getBild()) {
    TZeichenflaeche& flaeche = bild->Zeichenflaeche();
    // Risers from the loop; the joined pipes come from the loop before
    // (the left edge), or start at the risers of the first loop, and go on
    // to the exchanger or to the right edge towards the next loop.
    const int32_t rechts = mitWT ? WTX : breite;
    zeichneRohr(flaeche, VorlaufX, 0, VorlaufX, VorlaufY, rohrVoll);
    zeichneRohr(flaeche, RuecklaufX, 0, RuecklaufX, RuecklaufY, rohrVoll);
    zeichneRohr(flaeche, m_letzterKreis ? VorlaufX : 0, VorlaufY, rechts, VorlaufY, rohrVoll);
    zeichneRohr(flaeche, m_letzterKreis ? RuecklaufX : 0, RuecklaufY, rechts, RuecklaufY, rohrVoll);
    if (!mitWT) {
      std::unique_ptr<TBild> pumpe = NeuesBild(0, 0);
      const std::string datei = Pfade().StandardBitmapPfad + PumpenBild;
      if (pumpe && pumpe->Laden(datei)) kopiereBildTransparent(*pumpe, *bild, PumpeX, RuecklaufY - 7);
      if (m_parameter.Drehzahlgeregelt || m_parameter.Toplade) {
        flaeche.SetzeStift({0, 1, TStiftArt::Durchgezogen});
        flaeche.SetzePinsel({0, true});
        flaeche.Rechteck({PumpeX - 2, RuecklaufY - 9, PumpeX + 16, RuecklaufY + 9});
      }
    }
  }
  if (mitWT && !m_station)
    m_wt->initpaint({ursprung.X + WTX, ursprung.Y + SolarkreisVorlaufY - WTVorlaufAnschluss}, ende, flag);
  untenRechts = {ursprung.X + breite, ursprung.Y + SolarkreisVersatz + SolarkreisHoehe};
}
