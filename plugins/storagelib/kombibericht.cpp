// The report section of the combination tanks: identity and picture, volume,
// insulation, connections and collector exchanger; the tank-in-tank store's
// inner tank; the exchanger tank's hot-water exchanger and its zones; and
// the control settings both tanks append. Labels carry
// their colon, values are written in the user's units of their quantity.
#include "plugins/storagelib/kombibericht.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/speicherbericht.h"

namespace {

std::string wert(std::string_view groesse, double zahl) { return WertMitEinheit(groesse, -1, zahl); }

// A label (a msgid) translated and with its colon.
std::string label(const char* text) { return MitDoppelpunkt(Uebersetze(text)); }

// The head of a connection block in one line: its spacing key, its title and
// the column heads.
void anschlussblock(TBerichtSchreiber& s, pugi::xml_node felder, const char* leer, const std::string& titel) {
  // The two completing calls take no parent node: they continue the row that `s` has just begun,
  // so nothing else may be written through `s` in between.
  s.XMLZeile(felder, "leer", leer, "LL_TEXT");
  s.XMLZeileErgaenzen("Einzeiler", titel, "LL_TEXT");
  s.XMLText1Wert1Wert2Ergaenzen("", _("HoEhe"), _("Verluste"));
}

}  // namespace

// Writes the part both combination tanks share and creates the group of fields. The derived tanks
// call it first and then append their own rows to that group.
void TStdKombiSpeicher::SchreibeBericht(pugi::xml_node& bericht) {
  const TKombiParameter& p = *m_kombi;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;
  SchreibeSpeicherkopf(s, felder, *this, "+", Kennung.Hersteller.str());
  // Such a tank gets the head only. This return ends just the common part, so the derived methods
  // repeat the check before they add rows.
  if (hatMesskennung()) return;

  // A tank sized by the specific volumes has a volume once a system set it up.
  if (!p.VolumenSpezifisch)
    s.XMLTextWert(felder, label(N_("Volumen")), wert("Liter", p.Volumenfest));
  else if (m_auslegung != nullptr)
    s.XMLTextWert(felder, label(N_("Volumen")), wert("Liter", m_auslegung->VolumenBerechnet));
  // With specific sizing these two rows appear even before a set-up, when the volume row above is
  // still missing. A tank of fixed volume gets them once it has a set-up record.
  if (p.VolumenSpezifisch || m_auslegung != nullptr) {
    s.XMLTextWert(felder, label(N_("Spezifisches Volumen")),
                  wert("Liter", p.Volumenspez_proqm) + " " + _(" pro KollektorflaEche"));
    s.XMLTextWert(felder, label(N_("Spezifisches Volumen")),
                  wert("PP", p.Volumenspez_proz) + _(" des Tagesverbrauchs"));
  }
  // A plain ratio without a unit, so it bypasses wert() and is formatted here with two decimals
  // and the user's decimal separator: 1.8 becomes "1,80" where that is a comma.
  s.XMLTextWert(felder, label(N_("HoEhe/Durchmesser")), ZahlFest(p.HdurchD, 2, Zahlenformat().Dezimaltrenner));

  SchreibeBlockanfang(s, felder, "g", N_("DaEmmung"));
  s.XMLTextWertErgaenzen(label(N_("StaErke der DaEmmung")), wert("l", p.Dicke));
  s.XMLTextWert(felder, label(N_("WaErmeleitwert")), wert("Q_Meter", p.lambda));
  s.XMLTextWert(felder, "", "");

  SchreibeBlockanfang(s, felder, "h", N_("AnschluEsse"));
  s.XMLText1Wert1Wert2Ergaenzen("", _("HoEhe"), _("Verluste"));
  SchreibeAnschlusszeile(s, felder, N_("Austritt oben"), p.HWW, p.VWW);
  SchreibeAnschlusszeile(s, felder, N_("Eintritt unten"), p.HKW, p.VKW);
  // The row is kept without a circulation connection and says so, instead of disappearing from the
  // list.
  if (mitZirkulationsanschluss())
    SchreibeAnschlusszeile(s, felder, N_("ZirkulationsruEcklauf"), p.HZRL, p.VZRL);
  else
    s.XMLText1Wert1Wert2(felder, label(N_("ZirkulationsruEcklauf")), _("-ohne-"), "");
  anschlussblock(s, felder, "d!", _("WaErmetauscher") + " " + _("Anbindung Kollektorkreis"));
  SchreibeAnschlusszeile(s, felder, N_("RuEcklauf"), p.HWTuRL, p.VWTuRL);
  SchreibeAnschlusszeile(s, felder, N_("Vorlauf"), p.HWTuVL, p.VWTuVL);
  anschlussblock(s, felder, "e!", _("Anbindung Heizung"));
  SchreibeAnschlusszeile(s, felder, N_("RuEcklauf"), p.HHzgIn, p.VHzgIn);
  SchreibeAnschlusszeile(s, felder, N_("Vorlauf"), p.HHzgOut, p.VHzgOut);
  anschlussblock(s, felder, "f!", _("Anbindung Brenner"));
  SchreibeAnschlusszeile(s, felder, N_("RuEcklauf"), p.HBRL, p.VBRL);
  SchreibeAnschlusszeile(s, felder, N_("Vorlauf"), p.HBVL, p.VBVL);
  s.XMLText1Wert1Wert2(felder, "", "", "");

  SchreibeBlockanfang(s, felder, "i", N_("WaErmetauscher"));
  // The flag decides both the number and its wording: a specific kA value is followed by "per tank
  // volume", the fixed one stands alone.
  s.XMLTextWertErgaenzen(
      MitDoppelpunkt(_("kA-Wert") + " " + _("Anbindung Kollektorkreis")),
      p.kAspezifisch ? wert("spVer", p.kaspezKF) + _(" pro Speichervolumen") : wert("spVer", p.kafestKF));
}

// Adds the inner tank's volume, wall and zones to the common section, then the control settings.
// The common part has to be written first because it creates the group that is looked up here.
void TKombiSpTank::SchreibeBericht(pugi::xml_node& bericht) {
  TStdKombiSpeicher::SchreibeBericht(bericht);
  if (hatMesskennung()) return;
  const TKombiTankParameter& t = m_parameter;
  // The common part has just appended its group, so it is the report's last child. Appending
  // anything else to `bericht` before this line would send the rows to the wrong group.
  const pugi::xml_node felder = bericht.last_child().child("Felder");
  TBerichtSchreiber s;
  s.XMLTextWert(felder, label(N_("Volumen des Tanks")), wert("Liter", t.Voltankfest));
  s.XMLTextWert(felder, label(N_("WandstaErke des Tanks")), wert("l", t.dickeTank));
  // The zones from the top: the share of the inner volume between two heights.
  const std::string von = _("Von "), bis = " " + _("bis") + " ", anteil = _(" des Tankvolumens");
  SchreibeBlockanfang(s, felder, "b", N_("Aufteilung des Tankvolumens"));
  // With the default boundaries 0.6 and 0.3, the top zone runs from 100 % to 60 % and holds 70 %
  // of the inner volume, the middle one from 60 % to 30 % holds 20 %, and the bottom one down to 0
  // % holds 10 %.
  s.XMLTextWertErgaenzen(MitDoppelpunkt(von + "100 % " + _("bis") + " " + wert("PP", t.HKoZ23)),
                         wert("PP", t.ProzvolZ3) + anteil);
  s.XMLTextWert(felder, MitDoppelpunkt(von + wert("PP", t.HKoZ23) + bis + wert("PP", t.HKoZ12)),
                wert("PP", t.ProzvolZ2) + anteil);
  s.XMLTextWert(felder, MitDoppelpunkt(von + wert("PP", t.HKoZ12) + " " + _("bis") + " 0 %"),
                wert("PP", t.ProzvolZ1) + anteil);
  // Must come last, as it also looks for the report's last group. A set temperature of 0 makes it
  // print the block's rule instead.
  SchreibeWWBereiterBericht(bericht, m_parameter.Kombi, m_sollStundenschritt);
}

// Same sequence as for the tank-in-tank store: common part, check, lookup of the group just
// written, own rows, control settings.
void TKombiSpWT::SchreibeBericht(pugi::xml_node& bericht) {
  TStdKombiSpeicher::SchreibeBericht(bericht);
  if (hatMesskennung()) return;
  const TKombiWTParameter& w = m_parameter;
  const TKombiParameter& p = w.Kombi;
  const pugi::xml_node felder = bericht.last_child().child("Felder");
  TBerichtSchreiber s;
  // KokAspezifisch chooses between the kA value per tank volume and the fixed one, independently
  // of the collector exchanger's flag kAspezifisch.
  s.XMLTextWert(felder, label(N_("Warmwasserbereitung")),
                p.KokAspezifisch ? wert("spVer", p.Kokaspez) + _(" pro Speichervolumen") : wert("spVer", p.KoKAfest));
  const std::string hoehe = _(" der SpeicherhoEhe");
  s.XMLTextWert(felder, label(N_("UEbergang Zone 1 - Zone 2")), wert("PP", w.HKoZ12) + hoehe);
  s.XMLTextWert(felder, label(N_("UEbergang Zone 2 - Zone 3")), wert("PP", w.HKoZ23) + hoehe);
  const std::pair<const char*, double> anteile[] = {
      {N_("Zone 1"), w.ProzKokAZ1}, {N_("Zone 2"), w.ProzKokAZ2}, {N_("Zone 3"), w.ProzKokAZ3}};
  // The zone names are only marked for translation in the table above; they are translated here,
  // when the report is written.
  for (const auto& [zone, anteil] : anteile)
    s.XMLTextWert(felder, MitDoppelpunkt(_("kA-Anteil") + " " + Uebersetze(zone)), wert("PP", anteil));
  SchreibeWWBereiterBericht(bericht, p, m_sollStundenschritt);
}

void SchreibeWWBereiterBericht(pugi::xml_node& bericht, const TKombiParameter& p, double solltemperatur) {
  const pugi::xml_node felder = bericht.last_child().child("Felder");
  // pugixml returns a null node for a missing child, and asking that one for a child gives null
  // again. This one test therefore covers both an empty report and a last group without fields.
  if (!felder) {
    DebugMeldung("SchreibeWWBereiterBericht: der Bericht hat keine Gruppe mit Feldern");
    return;
  }
  TBerichtSchreiber s;
  SchreibeBlockanfang(s, felder, "to", N_("Regelung"));
  std::string soll;
  // DTSoll is an absolute temperature when the flag is set and a rise otherwise. With DTSoll 60
  // and the flag set, the report shows 60 °C. With DTSoll 5, the flag clear and 55 handed over, it
  // shows 55 °C; with 0 handed over, it shows the rule, the hot-water set temperature plus 5 K.
  if (p.SolltemperaturFest)
    soll = wert("T", p.DTSoll);
  else if (solltemperatur != 0)
    soll = wert("T", solltemperatur);
  else
    soll = _("Solltemp. WW + ") + wert("DT", p.DTSoll);
  s.XMLTextWertErgaenzen(label(N_("Solltemperatur Speicher")), soll);

  // Hours without backup charging; none while charging is not limited.
  std::array<uint8_t, 24> stunden = p.Ladestunden;
  // Fills the local copy only, so the hours stored in the block survive while the limit is
  // switched off.
  if (p.LadezeitUnbegrenzt) stunden.fill(1);
  const std::vector<std::string> zeilen = Stundenbereichetext(1, stunden);
  // Only the first line carries the label; further lines leave it empty and read as its
  // continuation.
  for (size_t i = 0; i < zeilen.size(); ++i)
    s.XMLTextWert(felder, i == 0 ? label(N_("EingeschraEnkte Ladezeiten")) : std::string(), zeilen[i]);
  s.XMLTextWert(felder, "", "");

  // Column heads for the rows below. A row with only a height or only a temperature passes an
  // empty string for the other, which keeps its value in the right column.
  s.XMLText1Wert1Wert2(felder, "", label(N_("HoEhe")), label(N_("Schalttemp.")));
  s.XMLText1Wert1Wert2(felder, label(N_("Nachheizung einschalten")), wert("PP", p.HFBein), wert("DT", p.DTBein));
  s.XMLText1Wert1Wert2(felder, label(N_("Nachheizung ausschalten")), wert("PP", p.HFBaus), wert("DT", p.DTBaus));
  s.XMLText1Wert1Wert2(felder, label(N_("Kollektorkreis ein-/ausschalten")), wert("PP", p.HFKeinaus), "");
  // The cut-off is an absolute tank temperature, hence quantity "T"; the other switching values
  // here are differences and use "DT".
  s.XMLText1Wert1Wert2(felder, label(N_("Kollektorkreis abschalten")), wert("PP", p.HFKab), wert("T", p.Tkab));
  s.XMLText1Wert1Wert2(felder, label(N_("Umlenkventil einschalten bei")), "", wert("DT", p.DTUVein));
  s.XMLText1Wert1Wert2(felder, "", "", "");
}
