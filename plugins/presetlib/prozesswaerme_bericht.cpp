// The process-heat load after a run: the annual summary and the report
// section.
#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/prozesswaerme.h"

// Turns the state of the load into its annual summary and its report section. The annual demand
// and the largest hour come from the table that vorausrechne builds, so they are 0 before it has
// run, while temperatures and daily demand are read from the parameters. Measured data in use
// takes the place of the profile name in the summary and of the operating days in the report.
void SchreibeBetriebstage(TBerichtSchreiber& schreiber, const pugi::xml_node& felder,
                          std::span<const uint8_t, 365> tage) {
  schreiber.XMLTextWert(felder, _("Betriebstage"), std::to_string(ZaehleBetriebstage(tage)) + " " + _("Tage"));
  const std::vector<std::string> zeilen = Betriebstagetext(tage);
  for (size_t i = 0; i < zeilen.size(); ++i) schreiber.XMLTextWert(felder, i == 0 ? _("Kein Betrieb") : "", zeilen[i]);
}

void TProzesswaerme::getmaininfo(TMainInfo& info) {
  const TProzesswaermeParameter& p = m_parameter;
  TProzesswaermeInfo& pw = info.Prozesswaerme;
  pw.Vorlauf = p.Vorlauftemperatur;
  pw.Mindestvorlauf = p.MinVorlauftemperatur;
  pw.Ruecklauf = p.Ruecklauftemperatur;
  pw.Tagesbedarf = p.Tagesbedarf;
  pw.Betriebstage = ZaehleBetriebstage(std::span<const uint8_t, 365>(p.Betriebstage));
  pw.Datenimport = Messdaten() != nullptr;
  // Measured data wins even if a load profile is present; with neither, the text is empty.
  if (pw.Datenimport) pw.Lastprofil = _("Datenimport aktiviert");
  else pw.Lastprofil = m_lastgang != nullptr ? m_lastgang->getKennungPtr()->Name.str() : std::string();
  // A record that is not found leaves its field in `info` as the caller passed it.
  if (const Ergrec* e = findeErgrecKurz("E-PW Vorg.")) info.EBedarfPW = e->Jahr;
  if (const Ergrec* e = findeErgrecKurz("E-PW")) info.ELieferPW = e->Jahr;
}

void TProzesswaerme::SchreibeBericht(pugi::xml_node& bericht) {
  const TProzesswaermeParameter& p = m_parameter;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;
  const auto energie = [](double joule) { return WertMitEinheit("Eth", -1, joule); };
  const auto temperatur = [](double t) { return WertMitEinheit("T", -1, t); };
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "s", "LL_TEXT");
  s.XMLTextWertErgaenzen(_("Durchschnittlicher Tagesverbrauch"), energie(p.Tagesbedarf));
  // Without measured hours this is operating days x daily demand, such as 365 x 20 kWh = 7,300
  // kWh; measured hours shift it.
  s.XMLTextWert(felder, _("Jahresverbrauch"), energie(m_jahresbedarf));
  s.XMLTextWert(felder, _("Maximaler Stundenverbrauch"), energie(m_maxStunde));
  s.XMLTextWert(felder, _("Vorlauftemperatur"), temperatur(p.Vorlauftemperatur));
  s.XMLTextWert(felder, _("RuEcklauftemperatur"), temperatur(p.Ruecklauftemperatur));
  s.XMLTextWert(felder, _("Mindestvorlauftemperatur"), temperatur(p.MinVorlauftemperatur));
  // Measured hours replace table hours on any day, so the day table no longer describes the
  // operation.
  if (Messdaten() != nullptr) s.XMLTextWert(felder, _("Datenimport aktiviert"), " ");
  else SchreibeBetriebstage(s, felder, std::span<const uint8_t, 365>(p.Betriebstage));
  s.XMLTextWertErgaenzen("", "");
}
