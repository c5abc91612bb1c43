// The report section of the collector field for several consumers: the loop
// fluid and fittings, one part per present consumer with its flows and
// switching rule, and the control that decides between them.
#include <string>

#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
// Specific heat capacity of glycol as the report shows it [J/(kg K)].
constexpr double CpGlykol = 2700.0;

// The flows and the switching rule of connection i (0 to 2).
void SchreibeAnbindung(TBerichtSchreiber& s, pugi::xml_node felder, const TAnbindung& a, size_t i,
                       double volumenstrom, double spezVolumenstrom) {
  s.XMLZeile(felder, "leer", "7", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", Uebersetze(a.Name.str()), TypText);
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Volumenstrom")), WertMitEinheit("Vpunkt", -1, volumenstrom));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Spezifischer Volumenstrom")),
                WertMitEinheit("Vpunkt", -1, spezVolumenstrom) + _(" pro KollektorflaEche"));
  s.XMLZeile(felder, "leer", "!?", TypText);
  const std::string regel = _(
      "Die Kollektorkreispumpe wird in AbhaEngigkeit von der Temperaturdifferenz der Kollektorvorlauftemperatur zur "
      "Speicherbezugstemperatur geregelt.");
  // The blanks keep the three connections' texts apart for the report's layout.
  constexpr size_t leerzeichen[AnzahlLadbareAnbindungen] = {1, 2, 0};
  s.XMLZeileErgaenzen("Einzeiler", regel + std::string(leerzeichen[i], ' '), TypText);
  if (a.AusSpreizung) {
    s.XMLZeile(felder, "Einzeiler", _("Die Kollektorkreispumpe wird ausgeschaltet, wenn die"), TypText);
    s.XMLTextWertErgaenzen(_("Spreizung am WaErmetauscher im PrimaErkreis "), WertMitEinheit("DT", -1, a.DTAus));
  } else {
    s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Einschalten oberhalb der Differenz")), WertMitEinheit("DT", -1, a.DTEin));
  }
  s.XMLTextWert(felder, MitDoppelpunkt(_("Ausschalten unterhalb der Differenz")), WertMitEinheit("DT", -1, a.DTAus));
}

// "p. name" of the present connection among the first n + 1 slots whose
// priority is p; the last match counts; empty when none.
std::string Prioritaetstext(const TKollektorfeldSBParameter& p, int32_t prioritaet, int32_t n) {
  std::string text;
  for (int32_t i = 0; i <= n && i < static_cast<int32_t>(AnzahlAnbindungen); ++i) {
    const TAnbindung& a = p.Anbindung[i];
    if (a.Vorhanden && a.Prioritaet == prioritaet)
      text = std::to_string(prioritaet) + ". " + Uebersetze(a.Name.str());
  }
  return text;
}

}  // namespace

void TKollektorfelderSB1::SchreibeBericht(pugi::xml_node& bericht) {
  const TKollektorfeldSBParameter& p = m_parameter;
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), TypText);
  const std::string bild = GespeichertesBerichtsbild(getBild(), getBild(), Kennung.Klassenname.str(), ".bmp");
  s.XMLZeileErgaenzen("Bild", bild, "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "a", TypText);
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Anzahl der ungedaEmmten Armaturen")), std::to_string(p.AnzahlArmaturen));
  s.XMLTextWert(felder, _("WaErmetraEger: Wasser mit"),
                WertMitEinheit("PP", -1, p.Glykolanteil) + " " + _("Polypropylenglycol"));
  s.XMLTextWert(
      felder, MitDoppelpunkt(_("WaErmekapazitaEt der Mischung")),
      WertMitEinheit("WKap", -1, p.Glykolanteil * CpGlykol + (1.0 - p.Glykolanteil) * KollektorfeldWasserkapazitaet));
  for (size_t i = 0; i < AnzahlLadbareAnbindungen; ++i)
    if (p.Anbindung[i].Vorhanden)
      SchreibeAnbindung(s, felder, p.Anbindung[i], i, m_volumenstrom[i], m_spezVolumenstrom[i]);

  const int32_t n = AnzahlVorhanden();
  if (n <= 1) return;
  if (p.EnergetischeRegelung) {
    s.XMLZeile(felder, "leer", "5", TypText);
    s.XMLZeileErgaenzen("Zwischentitel", _("Regelung"), TypText);
    s.XMLTextWertErgaenzen(_("Es wird die Anbindung mit der niedrigsten Bezugstemperatur betrieben."), "");
    return;
  }
  s.XMLZeile(felder, "leer", "6", TypText);
  s.XMLZeileErgaenzen("Zwischentitel", _("Regelung"), TypText);
  s.XMLZeileErgaenzen("Einzeiler", _("Die Anbindungen werden in der angegebenen Reihenfolge vorrangig betrieben:"),
                      TypText);
  s.XMLTextWertErgaenzen(Prioritaetstext(p, 1, n), "");
  s.XMLTextWert(felder, Prioritaetstext(p, 2, n), "");
  s.XMLTextWert(felder, Prioritaetstext(p, 3, n), "");
}
