// The catalogue tanks in the report: identity and picture, volume and
// sizing, geometry, insulation, and the connections, sensors and controls
// of the collector loop, the auxiliary heating, the drinking water and the
// through-flow. Charging, draw-off and legionella have no rows.
#include <algorithm>
#include <array>
#include <string>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/speicherbericht.h"

namespace {

// Writes a catalogue tank's data as labelled rows below one XML group. Small helpers join a number
// with its unit and a translated label with its colon. SchreibeBericht selects the circuit
// variants, writes identity, size and insulation for every tank, then adds blocks only for
// circuits that are present. The selection has to come first because the collector and heating
// rows read the working copies in m_parameter.
std::string wert(std::string_view groesse, double zahl) { return WertMitEinheit(groesse, -1, zahl); }
std::string PP(double zahl) { return wert("PP", zahl); }
std::string label(const char* msgid) { return MitDoppelpunkt(Uebersetze(msgid)); }

// The hours in which the heating may not charge, as the lines of the
// switched-off periods of a day: Monday's, which stand for every day when
// all are equal. A heating that may charge at every hour has none.
std::vector<std::string> Ladezeitentext(const NachheizungSatz& n) {
  // Only the first 24 of the 168 schedule flags are used: index 22 is Monday 22:00, while
  // Tuesday's 22:00 at index 46 is not read. A 0 means charging is barred.
  std::array<uint8_t, 24> stunden{};
  // ImmerLaden outranks the stored hours, just as istLadezeit treats it in the run.
  if (n.ImmerLaden)
    stunden.fill(1);
  else
    std::copy_n(n.Ladezeiten.Stunden.begin(), stunden.size(), stunden.begin());
  return Tagesuhrtext(stunden);
}

}  // namespace

// Not a pure read: selecting the variants overwrites the working copies aktKoll, aktBel and aktNH
// in the parameter block.
void TOrvatSpeicher::SchreibeBericht(pugi::xml_node& bericht) {
  // The report shows the circuit variants the run uses.
  waehleArbeitskopien();
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;

  SchreibeSpeicherkopf(s, felder, *this, "!", Kennung.Hersteller.str());
  s.XMLTextWert(felder, label("Volumen"), wert("Liter", Laufvolumen()));
  // The per-area volume of a sized tank belongs to the run.
  if (istVorbereitet() && m_volumenSpezKoll > 0)
    s.XMLTextWert(felder, label("Spezifisches Volumen"),
                  WertMitEinheit("Liter", 2, m_volumenSpezKoll) + " " + _("pro KollektorflaEche"));
  s.XMLTextWert(felder, label("Anzahl der Speicher in Reihe"), std::to_string(Laufanzahl()));
  // The braces copy the ratio out of the packed block, so no reference to a packed member is
  // formed.
  s.XMLTextWert(felder, label("HoEhe/Durchmesser"), Format("%.2n", {double{p.HdurchD}}));

  SchreibeBlockanfang(s, felder, "o", N_("DaEmmung"));
  s.XMLTextWertErgaenzen(label("StaErke der DaEmmung"), wert("l", p.daemmdicke));
  s.XMLTextWert(felder, label("WaErmeleitwert"), wert("spVerK", p.daemmlambda));
  s.XMLTextWert(felder, "", "");

  // With both collector flags set there is still one block; it shows the values of MRKollu, which
  // is copied last.
  if (k.mitKollganz || k.mitKollu) {
    const KollektorSatz& a = p.aktKoll;
    SchreibeBlockanfang(s, felder, "p", N_("AnschluEsse Kollektorkreis"));
    SchreibeSpaltenkoepfe(s, N_("Verluste"));
    SchreibeAnschlusszeile(s, felder, N_("Eintritt oben"), a.Hoben, a.Voben);
    SchreibeAnschlusszeile(s, felder, N_("Austritt unten"), a.Hunten, a.VUnten);
    SchreibeBlockanfang(s, felder, "q", N_("FuEhler - EinbauhoEhen"));
    s.XMLText1Wert1Wert2Ergaenzen(label("Kollektorkreis ein-/ausschalten"), PP(a.HFEinAus), "");
    // This row pairs the sensor's height with TAb, the limit above which the run reports
    // over-temperature.
    s.XMLText1Wert1Wert2(felder, label("Kollektorkreis abschalten"), PP(a.HFAb), _("bei") + " " + wert("T", a.TAb));
  }

  // aktNH holds MRNHo if mitNHo is set, otherwise MRNHganz, which also serves the heating through
  // an exchanger.
  if (hatNachheizung()) {
    const NachheizungSatz& n = p.aktNH;
    SchreibeBlockanfang(s, felder, "r", N_("AnschluEsse der Nachheizung"));
    SchreibeSpaltenkoepfe(s, N_("Verluste"));
    SchreibeAnschlusszeile(s, felder, N_("Eintritt oben"), n.Hoben, n.Voben);
    SchreibeAnschlusszeile(s, felder, N_("Austritt unten"), n.Hunten, n.VUnten);
    s.XMLText1Wert1Wert2(felder, "", "", "");
    SchreibeBlockanfang(s, felder, "s", N_("FuEhler - EinbauhoEhen"));
    s.XMLText1Wert1Wert2Ergaenzen(label("Nachheizung einschalten"), PP(n.HFEin), "");
    s.XMLText1Wert1Wert2(felder, label("Nachheizung ausschalten"), PP(n.HFAus), "");
    SchreibeBlockanfang(s, felder, "t", N_("Regelung Nachheizung"));
    s.XMLText1Wert1Wert2Ergaenzen(label("Solltemperatur"), wert("T", n.TSollwert), "");
    // The run adds this difference to the set temperature: with 60 °C and -5 K, a resting heating
    // is requested once its sensor falls below 55 °C.
    s.XMLText1Wert1Wert2(felder, label("Delta T einschalten"), wert("DT", n.DTEin), "");
    s.XMLText1Wert1Wert2(felder, label("Delta T ausschalten"), wert("DT", n.DTAus), "");
    const std::vector<std::string> zeiten = Ladezeitentext(n);
    // An empty list writes no row. With three lines, the first row carries the label and the other
    // two leave it blank.
    for (size_t i = 0; i < zeiten.size(); ++i)
      s.XMLText1Wert1Wert2(felder, i == 0 ? label("EingeschraEnkte Ladezeiten") : "", zeiten[i], "");
    s.XMLText1Wert1Wert2(felder, "", "", "");
  }

  if (k.mitWW) {
    const TrinkwasserSatz& w = p.MRWW;
    SchreibeBlockanfang(s, felder, "u", N_("Anbindung der Trinkwarmwasserverbraucher"));
    SchreibeSpaltenkoepfe(s, N_("Verluste"));
    SchreibeAnschlusszeile(s, felder, N_("Vorlauf oben"), w.Hoben, w.Voben);
    SchreibeAnschlusszeile(s, felder, N_("RuEcklauf unten"), w.Hunten, w.VUnten);
    // initrechne overwrites mitZirk with the system's setting, so after a run has been prepared
    // this row follows the system.
    if (w.mitZirk) SchreibeAnschlusszeile(s, felder, N_("ZirkulationsruEcklauf"), w.Hzirk, w.Vzirk);
    const std::string beimischung = label("Kaltwasserbeimischung am Speicherausgang");
    if (w.mitKWBeimischung) {
      s.XMLText1Wert1Wert2(felder, beimischung, _("vorhanden"), "");
      s.XMLText1Wert1Wert2Ergaenzen(label("Beimischtemperatur"), wert("T", w.TWWMax), "");
    } else {
      s.XMLText1Wert1Wert2(felder, beimischung, _("keine"), "");
    }
  }

  if (k.mitEnt) {
    const DurchflussSatz& e = p.MREnt;
    SchreibeBlockanfang(s, felder, "v", N_("Anbindung des Speicherdurchflusses"));
    SchreibeSpaltenkoepfe(s, N_("Verluste"));
    SchreibeAnschlusszeile(s, felder, N_("Eintritt unten"), e.Hunten, e.VUnten);
    // The flag affects the report and the picture only; the layered model registers the middle
    // connection for any through-flow.
    if (p.mitMitteneintritt) SchreibeAnschlusszeile(s, felder, N_("Eintritt mitte"), e.Hmitte, e.VMitte);
    SchreibeAnschlusszeile(s, felder, N_("Austritt oben"), e.Hoben, e.Voben);
  }

  s.XMLText1Wert1Wert2(felder, "", "", "");
}
