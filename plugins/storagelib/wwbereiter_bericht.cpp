// The hot-water heater's report section: title and picture, the charging
// control with its primary and secondary circuit, the speed-controlled pump
// and the legionella protection. The exchanger and the tank write their own
// sections.
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/storagelib/wwbereiter.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

// The text is translated before the colon goes on, so the N_ literals, and with them the catalogue
// keys, carry no colon.
std::string Label(const char* text) { return MitDoppelpunkt(Uebersetze(text)); }

}  // namespace

// The rows follow the order of the calls: the "Ergaenzen" methods take no parent node and rely on
// what the writer s still holds from the call before, so moving a call can attach its text
// elsewhere.
void TWWbereiter::SchreibeBericht(pugi::xml_node& bericht) {
  const TWWbereiterBivdata& p = m_parameter;
  // A tank of 0.3 m³ with a charging time of 3600 s gives 300 l/h. Before a run m_volumen is 0,
  // and so is the flow shown here.
  const double ladestrom = LadezeitVolumenstrom(m_volumen, p.Ladezeit);  // [l/h]
  // Both circuits share the one charging-time flow, so with both flags set they report the same
  // value; a circuit whose flag is 0 shows its own fixed flow.
  const auto volumenstrom = [ladestrom](uint8_t spezifisch, double fest) {
    return WertMitEinheit("Vpunkt", -1, spezifisch != 0 ? ladestrom : fest);
  };
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  s.XMLZeileErgaenzen("Bild", berichtBild(), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", Klasse().Fuellzeichen, TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Label(N_("Regelung")), TypText);
  if (p.PSpezifisch != 0) s.XMLTextWertErgaenzen(Label(N_("Ladezeit")), WertMitEinheit("t", -1, p.Ladezeit));

  s.XMLZeile(felder, "leer", "t1", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Label(N_("PrimaErkreis")), TypText);
  s.XMLTextWertErgaenzen(Label(N_("Volumenstrom")), volumenstrom(p.PSpezifisch, p.PVolumenstrom) +
                                                        (p.PSpezifisch != 0 ? _(" (aus Lz. ermittelt)") : ""));
  s.XMLTextWert(felder, Label(N_("Beimischventil")), p.Beimischung != 0 ? _("ja") : _("nein"));

  s.XMLZeile(felder, "leer", "tu", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Label(N_("SekundaErkreis")), TypText);
  s.XMLTextWertErgaenzen(Label(N_("Volumenstrom")), volumenstrom(p.SSpezifisch, p.SVolumenstrom));
  SchreibeDrehzahlregelung(s, felder, p);

  const bool leg = p.Legionellenschaltung != 0;
  s.XMLZeile(felder, "leer", leg ? "ti" : "ta", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Label(N_("Legionellenschutz")), TypText);
  s.XMLTextWertErgaenzen(Label(N_("Legionellenschutz")), leg ? _("vorhanden") : _("nicht vorhanden"));
  // Temperature, days and start time are written just for an active protection, although the block
  // holds values for them either way.
  if (!leg) return;
  const Tlegionellendata& l = p.Legionellen;
  s.XMLTextWert(felder, Label(N_("Die Speichergruppe soll aufgeheizt werden auf")),
                WertMitEinheit("T", -1, l.Schutztemperatur));
  // "TaEglich um", or the days' short names each with its blank and "um".
  const bool taeglich = std::all_of(std::begin(l.Wochentage), std::end(l.Wochentage), [](uint8_t t) { return t != 0; });
  // LegionellenTage returns the day names with a trailing blank but "TaEglich" without one, so the
  // blank is added here for the full week alone. The test above must therefore agree with its
  // count of seven.
  s.XMLTextWert(felder, _("an den folgenden Tagen "), LegionellenTage(l) + (taeglich ? " " : "") + _("um"));
  TSimZeit start;
  SetzeMinute(l.Startzeit, start);
  s.XMLTextWert(felder, "", UhrzeitText(start) + _(" Uhr aufgeheizt."));
}
