// The buffer tank in the report, the load dialog of the component library,
// the annual summary and the library's folder.
#include <string>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicherbericht.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

std::string wert(std::string_view groesse, double zahl) { return WertMitEinheit(groesse, -1, zahl); }
std::string T(double zahl) { return wert("T", zahl); }
std::string DT(double zahl) { return wert("DT", zahl); }
std::string PP(double zahl) { return wert("PP", zahl); }

// A connection row: label (a msgid), height, loss.
void anschluss(TBerichtSchreiber& s, pugi::xml_node felder, std::string_view label, double hoehe, double verlust) {
  s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(Uebersetze(label)), PP(hoehe), wert("spVer", verlust));
}
// A sensor row: label (a msgid), height, set-temperature difference.
void fuehlerzeile(TBerichtSchreiber& s, pugi::xml_node felder, std::string_view label, double hoehe, double dt) {
  s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(Uebersetze(label)), PP(hoehe), DT(dt));
}

// The sentence of a diverter: when the entering water is colder than a fixed
// temperature (mode 1), than the set temperature by a difference (2) or
// than the tank at the sensor by a difference (3). `stuecke` are the three
// continuations (msgids); other modes give the opening alone.
using TSatzstuecke = const char* const[3];
std::string umlenksatz(const char* anfang, TSatzstuecke& stuecke, int32_t modus, double dt, double hoehe) {
  const std::string satz = Uebersetze(anfang) + " ";
  switch (modus) {
    case 1:
      return satz + Uebersetze(stuecke[0]) + T(dt) + ".";
    case 2:
      return satz + Uebersetze(stuecke[1]) + DT(dt) + ".";
    case 3:
      return satz + Uebersetze(stuecke[2]) + PP(hoehe) + _(" der SpeicherhoEhe und ") + DT(dt) + ".";
    default:
      return Uebersetze(anfang);
  }
}

}  // namespace

std::string TPufferSpeicher::Umlenktext() const {
  const TPufferparameter& p = m_parameter;
  std::string text = p.StatusKUV != 0 ? _("Vorlaufumlenkung zur temperaturoptimierten Vorlaufanbindung.") : "";
  if (p.StatusRLUV != 0) text += " " + _("RuEcklaufumlenkung zur temperaturoptimierten RuEcklaufanbindung.");
  return text;
}

std::string TPufferSpeicher::Kollektorumlenksatz() const {
  const TPufferparameter& p = m_parameter;
  static constexpr TSatzstuecke stuecke = {
      N_("Einlauftemperatur geringer ist als "),
      N_("Einlauftemperatur geringer ist als die Solltemperatur um "),
      N_("Einlauftemperatur geringer ist als die Speichertemperatur bei "),
  };
  return umlenksatz(N_("Umlenkung des Kollektorvorlaufs, wenn die "), stuecke, p.StatusKUV, p.DTKUV, p.HFKUV);
}

std::string TPufferSpeicher::Kesselumlenksatz() const {
  const TPufferparameter& p = m_parameter;
  static constexpr TSatzstuecke stuecke = {
      N_("Kesselvorlauftemperatur geringer ist als "),
      N_("Kesselvorlauftemperatur geringer ist als die Solltemperatur um "),
      N_("Kesselvorlauftemperatur geringer ist als die Speichertemperatur bei "),
  };
  return umlenksatz(N_("Umlenkung des Kesselvorlaufs, wenn die "), stuecke, p.StatusBUV, p.DTBUV, p.HFBUV);
}

std::string TPufferSpeicher::Ruecklaufumlenksatz() const {
  const TPufferparameter& p = m_parameter;
  static constexpr TSatzstuecke stuecke = {
      N_("RuEcklauftemperatur geringer ist als "),
      N_("RuEcklauftemperatur geringer ist als die Solltemperatur um "),
      N_("RuEcklauftemperatur geringer ist als die Speichertemperatur bei "),
  };
  return umlenksatz(N_("Umlenkung des VerbraucherruEcklaufs, wenn die "), stuecke, p.StatusRLUV, p.DTRLUV,
                    p.HFRLUV);
}

void TPufferSpeicher::SchreibeBericht(pugi::xml_node& bericht) {
  const TPufferparameter& p = m_parameter;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;

  SchreibeSpeicherkopf(s, felder, *this, "0", p.volumenSpezifisch ? "---" : Kennung.Hersteller.str());

  s.XMLZeile(felder, "Einzeiler",
             _("Die Solltemperatur des Speichers wird in jedem Simulationsintervall dynamisch festgelegt. Sie haEngt "
               "ab von der Solltemperatur der Warmwasserbereitung und den Vorlauftemperaturen der Heizkreise."),
             TypText);
  const bool gerechnet = m_auslegung != nullptr;
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Volumen")),
                         wert("Liter", gerechnet ? static_cast<double>(Volumen) : p.Volumenfest / 1000.0));
  if (gerechnet && m_auslegung->Kollektorflaeche != 0)
    s.XMLTextWert(felder, MitDoppelpunkt(_("Spezifisches Volumen")),
                  wert("Liter", Volumen / m_auslegung->Kollektorflaeche) + " " + _(" pro KollektorflaEche"));
  s.XMLTextWert(felder, MitDoppelpunkt(_("HoEhe/Durchmesser")), Format("%.2n", {double{p.HdurchD}}));

  SchreibeBlockanfang(s, felder, "c", N_("DaEmmung"));
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("StaErke der DaEmmung")), wert("l", p.daemmdicke));
  s.XMLTextWert(felder, MitDoppelpunkt(_("WaErmeleitwert")), wert("spVerK", p.daemmlambda));
  s.XMLTextWert(felder, "", "");

  SchreibeBlockanfang(s, felder, "e", N_("Parameter der Kollektorkreisanbindung"));
  s.XMLZeileErgaenzen("Einzeiler", Umlenktext(), TypText);
  SchreibeSpaltenkoepfe(s, N_("Verluste"));
  anschluss(s, felder, N_("EinfuEhrung oben"), p.HKVLoben, p.VKVLoben);
  if (p.StatusKUV != 0) anschluss(s, felder, N_("EinfuEhrung unten"), p.HKVLunten, p.VKVLunten);
  anschluss(s, felder, N_("RuEcklauf des Kollektorkreises"), p.HKRL, p.VKRL);
  const std::string bezug = MitDoppelpunkt(_("TemperaturfuEhler zur Regelung des Kollektorkreises"));
  if (p.StatusKUV != 0) {
    s.XMLZeile(felder, "Einzeiler", Kollektorumlenksatz(), TypText);
    s.XMLText1Wert1Wert2Ergaenzen(bezug, PP(p.HFKEinAus), "");
  } else {
    s.XMLText1Wert1Wert2(felder, bezug, PP(p.HFKEinAus), "");
  }
  s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Abschalttemperatur Kollektorkreis")), T(p.TKab) + _(" in"),
                       PP(p.HFKab) + _(" der SpeicherhoEhe"));

  SchreibeBlockanfang(s, felder, "d", N_("Parameter zur Kesselregelung"));
  SchreibeSpaltenkoepfe(s, N_("Solltemperatur +"));
  s.XMLText1Wert1Wert2(felder, _("Oberer Speicherbereich"), "", "");
  fuehlerzeile(s, felder, N_("TemperaturfuEhler Einschalten"), p.HFHTEin, p.DTHTein);
  fuehlerzeile(s, felder, N_("TemperaturfuEhler Ausschalten"), p.HFHTaus, p.DTHTaus);
  s.XMLText1Wert1Wert2(felder, _("Mittlerer Speicherbereich"), "", "");
  fuehlerzeile(s, felder, N_("TemperaturfuEhler Einschalten"), p.HFNTEin, p.DTNTein);
  if (p.StatusBUV != 0) {
    s.XMLZeile(felder, "Einzeiler", Kesselumlenksatz(), TypText);
    s.XMLText1Wert1Wert2Ergaenzen(MitDoppelpunkt(_("TemperaturfuEhler Ausschalten")), PP(p.HFNTAus), DT(p.DTNTaus));
  } else {
    fuehlerzeile(s, felder, N_("TemperaturfuEhler Ausschalten"), p.HFNTAus, p.DTNTaus);
  }

  SchreibeBlockanfang(s, felder, "f", N_("Parameter zur Anbindung der Verbraucher"));
  if (p.StatusRLUV != 0) s.XMLZeileErgaenzen("Einzeiler", Ruecklaufumlenksatz(), TypText);
  SchreibeSpaltenkoepfe(s, N_("Verluste"));
  anschluss(s, felder, N_("Vorlauf oben"), p.HBHTVL, p.VBHTVL);
  anschluss(s, felder, N_("Vorlauf mitte"), p.HBNTVL, p.VBNTVL);
  anschluss(s, felder, N_("KesselruEcklauf"), p.HBRL, p.VBRL);
  if (p.StatusRLUV != 0) anschluss(s, felder, N_("RuEcklauf oben"), p.HRL, p.VRL);
  anschluss(s, felder, N_("RuEcklauf unten"), p.HRLunten, p.VRLunten);
  s.XMLText1Wert1Wert2(felder, "", "", "");
}

bool TPufferSpeicher::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Volumen"), "[" + EinheitVonGroesse("Liter") + "]", LadespalteZahl);
  return true;
}

bool TPufferSpeicher::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  AddLadeinfoZeile(info, WertOhneEinheit("Liter", 0, m_parameter.Volumenfest / 1000.0));
  return true;
}

void TPufferSpeicher::getmaininfo(TMainInfo& info) {
  info.PufferSpbez = Kennung.Name.str();
  info.PufferSpVolumen = Volumen;
  info.PufferSpAnzahl = AnzahlSpeicher;
  info.PufferSpHersteller = Kennung.Hersteller.str();
  info.PufferSpTyp = Kennung.Typ.str();
  info.PufferSpBiblioCode = Kennung.Bibliotheksstatus;
  info.PufferSpWaermeverlustrate = Verlustrate();
}

void TPufferSpeicher::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TStandardspeicher2::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().PufferspeicherOrdner;
}
