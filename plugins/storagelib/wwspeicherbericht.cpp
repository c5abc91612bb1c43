// The report section of the hot-water tanks and the heating buffer: identity
// and picture, volume and geometry, insulation, connections, exchangers,
// lance, control, heating rod and burner. Labels carry their colon, values
// are written in the user's units of their quantity.
#include "plugins/storagelib/stdwwspeicher.h"

#include <string>
#include <vector>

#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/storagelib/speicherbericht.h"

namespace {

constexpr const char* TypText = "LL_TEXT";

std::string wert(std::string_view groesse, double zahl) { return WertMitEinheit(groesse, -1, zahl); }

// A row "label / first line", then one row without label per further line.
void zeilenliste(TBerichtSchreiber& s, pugi::xml_node felder, const std::string& label,
                 const std::vector<std::string>& zeilen) {
  // An empty list still writes its label with an empty value, so the row never vanishes; three
  // lines give one labelled row and two with an empty label.
  s.XMLTextWert(felder, label, zeilen.empty() ? std::string() : zeilen.front());
  for (size_t i = 1; i < zeilen.size(); ++i) s.XMLTextWert(felder, "", zeilen[i]);
}

// A row of a connection or exchanger end: label (a msgid), height, loss.
void anschluss(TBerichtSchreiber& s, pugi::xml_node felder, std::string_view label, double hoehe, double verlust) {
  // The label is translated here, so callers mark it with N_ instead of translating it with _;
  // otherwise a translated text would be looked up a second time.
  s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(Uebersetze(label)), wert("PP", hoehe), wert("spVer", verlust));
}

// The start of a block of rows: spacing key and sub-title, then text/value.
void block(TBerichtSchreiber& s, pugi::xml_node felder, const char* leer, const char* art, const std::string& titel) {
  // Title and first value share the row opened here, which is why every use of block below is
  // followed by an Ergaenzen call and not by a plain row.
  s.XMLZeile(felder, "leer", leer, TypText);
  s.XMLZeileErgaenzen(art, titel, TypText);
}

}  // namespace

// Rows join the group felder in call order, so the order of statements is the order of the
// section. Role flags such as MitWTOben decide which blocks appear, and most values come from
// m_parameter; Volumen, m_zirkulation and m_solltemperatur are the tank's own state, which this
// method only reads.
void TStdWWSpeicher::SchreibeBericht(pugi::xml_node& bericht) {
  const TWWSpeicherParameter& p = m_parameter;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;

  SchreibeSpeicherkopf(s, felder, *this, "q", Kennung.Hersteller.str());

  // Without system data both volume rows are left out, even for a fixed volume. With it, a
  // specific volume shows the tank's current Volumen, not Volumenfest.
  if (hatAnlagendaten()) {
    s.XMLTextWert(felder, MitDoppelpunkt(_("Volumen")),
                  wert("Liter", p.VolumenSpezifisch ? static_cast<double>(Volumen) : p.Volumenfest));
    if (istHeizungspuffer() && MitKollektoranschluss)
      s.XMLTextWert(felder, MitDoppelpunkt(_("Spezifisches Volumen")),
                    wert("Liter", p.Volumenspez_proqm) + " " + _(" pro KollektorflaEche"));
  }
  s.XMLTextWert(felder, MitDoppelpunkt(_("HoEhe/Durchmesser")), ZahlFest(p.HdurchD, 2, Zahlenformat().Dezimaltrenner));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Anzahl der Speicher in Reihe")), std::to_string(AnzahlSpeicher));

  block(s, felder, "j", "Zwischentitel", MitDoppelpunkt(_("DaEmmung")));
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("StaErke der DaEmmung")), wert("l", p.Dicke));
  s.XMLTextWert(felder, MitDoppelpunkt(_("WaErmeleitwert")), wert("Q_Meter", p.lambda));
  s.XMLTextWert(felder, "", "");

  block(s, felder, "k", "Zwischentitel", MitDoppelpunkt(_("AnschluEsse")));
  s.XMLText1Wert1Wert2Ergaenzen("", _("HoEhe"), _("Verluste"));
  anschluss(s, felder, N_("Austritt oben"), 1, p.VWWAus);
  anschluss(s, felder, N_("Eintritt unten"), 0, p.VKWEin);
  // The circulation the tank was simulated with; before any run the saved choice.
  const bool zirkulation = hatAnlagendaten() ? m_zirkulation != 0 : p.Zirkulation != 0;
  if (!istHeizungspuffer()) {
    if (zirkulation)
      anschluss(s, felder, N_("ZirkulationsruEcklauf"), p.HZRL, p.VZRL);
    else
      s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("ZirkulationsruEcklauf")), _("-ohne-"), "");
  }
  if (MitWTUnten) {
    block(s, felder, "s!", "Einzeiler", _("WaErmetauscher") + " " + _("Anbindung Kollektorkreis"));
    s.XMLText1Wert1Wert2Ergaenzen("", _("HoEhe"), _("Verluste"));
    anschluss(s, felder, N_("RuEcklauf"), p.HWTuRL, p.VWTuRL);
    anschluss(s, felder, N_("Vorlauf"), p.HWTuVL, p.VWTuVL);
  }
  if (MitWTOben) {
    block(s, felder, "t!", "Einzeiler", _("WaErmetauscher") + " " + MitDoppelpunkt(_("Nachheizung")));
    s.XMLText1Wert1Wert2Ergaenzen("", _("HoEhe"), _("Verluste"));
    anschluss(s, felder, N_("RuEcklauf"), p.HWToRL, p.VWToRL);
    anschluss(s, felder, N_("Vorlauf"), p.HWToVL, p.VWToVL);
  }
  s.XMLText1Wert1Wert2(felder, "", "", "");

  // Both forms use the quantity spVer, so the suffix alone tells a kA per litre of tank from a
  // fixed one in W/K.
  const auto kaText = [&](bool spezifisch, double spez, double fest) {
    return spezifisch ? wert("spVer", spez) + _(" pro Speichervolumen") : wert("spVer", fest);
  };
  const std::string kaKollektor = MitDoppelpunkt(_("kA-Wert") + " " + _("Anbindung Kollektorkreis"));
  const std::string kaNachheizung = MitDoppelpunkt(_("kA-Wert") + " " + _("Nachheizung"));
  const std::string kaOben = kaText(p.kaNHspezifisch, p.kaspezNH, p.kafestNH);
  // Both kA rows share one title, and the first of them must complete the title row. The auxiliary
  // heating therefore gets a plain row after the lower exchanger, but an Ergaenzen call when it
  // stands alone.
  if (MitWTUnten) {
    block(s, felder, "l", "Zwischentitel", MitDoppelpunkt(_("WaErmetauscher")));
    s.XMLTextWertErgaenzen(kaKollektor, kaText(p.kaKFspezifisch, p.kaspezKF, p.kafestKF));
    if (MitWTOben) s.XMLTextWert(felder, kaNachheizung, kaOben);
  } else if (MitWTOben) {
    block(s, felder, "l", "Zwischentitel", MitDoppelpunkt(_("WaErmetauscher")));
    s.XMLTextWertErgaenzen(kaNachheizung, kaOben);
  }
  if (p.MitWTLanze) {
    block(s, felder, "u!", "Einzeiler", _("Mit Schichtenladevorrichtung"));
    s.XMLTextWertErgaenzen(MitDoppelpunkt(_("HoEhe der Lanze")), wert("PP", p.HLanze));
  }

  // The fixed set temperature; a relative one as the last run had it, or
  // as its rule before any run.
  std::string soll;
  // With SolltempFest set, a Solltemp of 60 is shown as 60 °C. With the flag clear and Solltemp 5,
  // the text is the run's m_solltemperatur, say 50 °C, or before a run the rule "Solltemp. WW + 5
  // K". Zero in m_solltemperatur stands for no run yet.
  if (p.SolltempFest)
    soll = wert("T", p.Solltemp);
  else if (m_solltemperatur != 0)
    soll = wert("T", m_solltemperatur);
  else
    soll = _("Solltemp. WW + ") + wert("DT", p.Solltemp);
  block(s, felder, "m", "Zwischentitel", MitDoppelpunkt(_("Regelung")));
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Solltemperatur Speicher")), soll);
  zeilenliste(s, felder, MitDoppelpunkt(_("EingeschraEnkte Ladezeiten")),
              p.LadezeitUnbegrenzt ? std::vector<std::string>{_("keine")} : Tagesuhrtext(p.Ladestunden));
  s.XMLTextWert(felder, "", "");
  // The column heads appear only if at least one of the three groups below follows; a further
  // group needs its flag in this condition too.
  if (MitNachheizanschluss || MitKollektoranschluss || MitUmlenkventil)
    s.XMLText1Wert1Wert2(felder, "", _("HoEhe"), _("Schalttemp."));
  if (MitKollektoranschluss) {
    s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Kollektorkreis ein-/ausschalten")), wert("PP", p.HFKeinaus), " ");
    s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Kollektorkreis abschalten")), wert("PP", p.HFKab),
                         wert("T", p.Tkab));
  }
  if (MitNachheizanschluss) {
    // DTBein and DTBaus are differences and need DT, not T: in a unit with an offset the two
    // convert differently, as 5 K is a difference of 9 °F while 5 °C is 41 °F.
    s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Nachheizung einschalten")), wert("PP", p.HFBein),
                         wert("DT", p.DTBein));
    s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Nachheizung ausschalten")), wert("PP", p.HFBaus),
                         wert("DT", p.DTBaus));
  }
  if (MitUmlenkventil)
    s.XMLText1Wert1Wert2(felder, MitDoppelpunkt(_("Umlenkventil einschalten bei")), "", wert("DT", p.DTUVein));
  s.XMLText1Wert1Wert2(felder, "", "", "");

  // The test is for exactly 1 because 2 means that a rod is not allowed; a test for non-zero would
  // print a block for it.
  if (p.HStabVorhanden == 1) {
    block(s, felder, "n", "Zwischentitel", _("Heizstab"));
    // HStabLstg may be in watts per litre of tank, so the power comes from Heizstableistung() and
    // not from the raw field.
    s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Leistung")), wert("Pth", Heizstableistung()));
    s.XMLTextWert(felder, MitDoppelpunkt(_("HoEhe")), wert("PP", p.hHStab));
    zeilenliste(s, felder, MitDoppelpunkt(_("Kein Betrieb")), Betriebstagetext(p.HStabBetriebstage));
  }
  if (p.BrennerVorhanden == 1) {
    block(s, felder, "n", "Zwischentitel", _("interner Brenner"));
    // BrennerLeistung is held in watts with no per-litre form, so unlike the rod's power it is
    // printed straight from the field.
    s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Leistung")), wert("Pth", p.BrennerLeistung));
    s.XMLTextWert(felder, MitDoppelpunkt(_("HoEhe")), wert("PP", p.BrennerHoehe));
    s.XMLTextWert(felder, MitDoppelpunkt(_("Brennstoff")), p.Brennstoff.Name.str());
    s.XMLTextWert(felder, MitDoppelpunkt(_("Wirkungsgrad")), wert("PP", p.BrennerEtaHu));
    zeilenliste(s, felder, MitDoppelpunkt(_("Kein Betrieb")), Betriebstagetext(p.BrennerBetriebstage));
  }
}
