/*
 * Turns the stored results of an economy calculation into the report's XML table and passes the
 * saved file to the display. Start sets up the report frame, opens the group and lets
 * schreibeTabelle fill it section by section through TTabellenzeilen, whose row methods write
 * straight into that frame. Small helpers format money, percentages, years and values in display
 * units beforehand, so the table receives finished texts. SetTitel and SetDaten have to come
 * before Start, which reads the title and block they stored.
 */
#include "foundation/berichte/wirtschaftlichkeitsbericht.h"

#include <cmath>
#include <exception>

#include "foundation/berichte/berichtrahmen.h"
#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
// Payback times from this on mean the investment does not pay back.
constexpr double KeineAmortisation = 100.0;

// The value with the sign turned; 0 stays 0 rather than becoming -0.
double negiert(double wert) { return 0.0 - wert; }

// Money: a whole number and the currency.
std::string geld(double wert) { return ErsetzeWaehrung(ZahlMitTausendern(0, 0, wert) + " DM"); }

// The value is already a percentage and is not multiplied by 100: 2.5 reads as 2.5 %.
std::string prozent(double wert) { return ZahlMitTausendern(0, 1, wert) + " %"; }

// The caller picks the decimals: 27.34 with one decimal becomes "27.3 Jahre", a lifetime of 20
// with none "20 Jahre".
std::string jahre(double wert, int dezimalen) { return ZahlMitTausendern(0, dezimalen, wert) + " " + _("Jahre"); }

// A label followed by a blank and, for a value changed by hand, its mark.
std::string geaendert(const char* label, uint8_t flag) {
  // The mark brings its own leading blank, so a marked label has two blanks before the bracket,
  // which the report's test expects.
  return _(label) + std::string(" ") + (flag != 0 ? _(" (geaEndert)") : std::string());
}

// Rows of the table: a labelled value is an entry "Text" followed by an
// entry "Wert"; a heading row carries its section's first labelled value.
class TTabellenzeilen {
 public:
  explicit TTabellenzeilen(TXMLReport& bericht) : m_bericht(bericht) {}

  // Starts a new row; dazu adds to the row begun last, so a call to neu has to come first.
  void neu(const char* name, const std::string& wert) { m_bericht.SchreibeZeile(name, wert, TypText); }
  void dazu(const char* name, const std::string& wert) { m_bericht.Schreiber().XMLZeileErgaenzen(name, wert, TypText); }
  void zeile(const std::string& text, const std::string& wert) {
    neu("Text", text);
    dazu("Wert", wert);
  }
  // Translates the title itself but takes the text already translated. Callers therefore pass the
  // title with N_ and the text with _, otherwise one would be translated twice or not at all.
  void ueberschrift(const char* titel, const std::string& text, const std::string& wert) {
    neu("Zwischentitel", _(titel));
    dazu("Text", text);
    dazu("Wert", wert);
  }
  void leer() { zeile(" ", " "); }
  // Like the title of ueberschrift, the label is translated here, so callers only mark it with N_.
  void ergebnis(const char* text, const std::string& wert) {
    neu("TextF", _(text));
    dazu("WertF", wert);
  }

 private:
  TXMLReport& m_bericht;
};

}  // namespace

TEconomyPBObj::TEconomyPBObj(const Projekt& projekt) : m_projekt(projekt) { m_einheiten.SetDatei(EinheitenDatei()); }

// Umrechnen supplies the factor and offset that lead from the display unit to the base unit, so
// the inverse is applied: with offset 0 and factor 1000, a stored 1500 is shown as 1.5.
std::string TEconomyPBObj::inAnzeigeeinheit(double wert, const char* groesse, std::string& einheit) const {
  TUmrechnung u;
  m_einheiten.Umrechnen(groesse, wert, false, u);
  einheit = u.EinhStr;
  return ZahlMitTausendern(0, 2, (wert - u.OffSet) / u.Faktor);
}

// Energies are stored in the base unit of the quantity "Ebren".
std::string TEconomyPBObj::energie(double wert) const {
  std::string einheit;
  // The number is fetched in a statement of its own because the call also fills einheit; within
  // one sum the unit might be read before it is set.
  const std::string zahl = inAnzeigeeinheit(wert, "Ebren", einheit);
  return zahl + " " + einheit;
}

bool TEconomyPBObj::Start() {
  TXMLReport bericht(m_projekt);
  bericht.SetProjektdatei(Pfade().Programmpfad + "Reports/Economy.lst");
  bericht.SetXmlDatei(Pfade().Temppfad + "Economy.xml");
  bericht.SetVariantenname(m_titel);
  bericht.SetOhneTitelseite(true);
  bool geschrieben = false;
  // A frame that cannot be made, an exception while the rows are written and a failed save all end
  // in the same message below.
  try {
    if (bericht.ErzeugeRahmen()) {
      // The group has to be open before the rows are written, since schreibeTabelle adds them to
      // the container that is current.
      bericht.NeueFeldergruppe("Tabelle");
      schreibeTabelle(bericht);
      geschrieben = bericht.Speichere();
    }
  } catch (const std::exception&) {
    geschrieben = false;
  }
  if (!geschrieben) {
    ZeigeNachricht(_("Der Projektbericht kann nicht gestartet werden."));
    return false;
  }
  // Reached only with a saved file, and outside the try block, so an exception from here goes to
  // the caller of Start.
  bericht.ZeigeBericht(false);
  return true;
}

void TEconomyPBObj::schreibeTabelle(TXMLReport& bericht) const {
  const TWirtschaftlichkeitsdaten& w = m_daten.Wirtschaftlichkeit;
  TTabellenzeilen t(bericht);

  t.neu("Titel", _("Wirtschaftlichkeitsberechnung"));

  t.ueberschrift(N_("Anlage"), geaendert(N_("Ertrag des Systems:"), w.ErtragGeaendert), energie(w.Solarertrag));
  std::string einheit;
  // einheit is filled by this call and used again for the heat price further down, so it has to be
  // read before the next conversion overwrites it.
  const std::string flaeche = inAnzeigeeinheit(w.Bezugsflaeche, "F", einheit);
  t.zeile(_("BezugsflaEche:"), flaeche + " " + Uebersetze(einheit));
  t.zeile(_("jaEhrl. Stromverbrauch Hilfsenergie:"), energie(w.Hilfsstrom) + "/a");
  const std::string mengeneinheit = m_daten.Brennstoff2.Mengeneinheit.str();
  // The result holds number and unit together. For the unit "Ster" it is empty, and 1234.56 is
  // then written as "1,234.6 Ster" by the fallback.
  std::string brennstoff = FormatiereBrennstoffmenge(mengeneinheit, w.Brennstoffeinsparung);
  // A unit the fuels do not know: the amount as stored, with its unit text.
  if (brennstoff.empty()) brennstoff = ZahlMitTausendern(0, 1, w.Brennstoffeinsparung) + " " + mengeneinheit;
  t.zeile(geaendert(N_("jaEhrl. Brennstoffeinsparung:"), w.BrennstoffeinsparungGeaendert), brennstoff);
  t.zeile(geaendert(N_("jaEhrl. Einsparung elek. Energie:"), m_daten.StromeinsparungGeaendert),
          energie(m_daten.Stromeinsparung) + "/a");
  t.leer();

  t.ueberschrift(N_("Wirtschaftlichkeitsparameter"), _("Lebensdauer:"), jahre(w.Lebensdauer, 0));
  t.zeile(_("Kapitalzins:"), prozent(w.Kapitalzins));
  t.zeile(_("Preissteigerungsrate Energiebezug:"), prozent(w.PreissteigerungEnergie));
  t.zeile(_("Preissteigerungsrate Betriebskosten:"), prozent(w.PreissteigerungBetrieb));
  t.leer();

  // Unused places may lie between used ones, so the loops skip them rather than stop. Sharing this
  // test keeps the financing and cost sections listing the same loans.
  const auto genutzt = [](const TKredit& k) { return k.Betrag > 0.0; };
  bool mitKredit = false;
  // Looks through the loans first, because the heading and the own capital are written only when
  // at least one is in use.
  for (const TKredit& k : w.Kredite) mitKredit = mitKredit || genutzt(k);
  if (mitKredit) {
    t.neu("Zwischentitel", _("Fremdfinanzierung"));
    for (const TKredit& k : w.Kredite) {
      if (!genutzt(k)) continue;
      t.zeile(_("Kreditbezeichnung:"), k.Name.str());
      t.zeile(_("Fremdkapital:"), geld(k.Betrag));
      t.zeile(_("Laufzeit/ Kreditzins:"), jahre(k.Laufzeit, 0) + "/ " + prozent(k.Zins));
      t.zeile(_("jaEhrliche Rate:"), geld(k.Rate));
      // Rounds before the test so that a row never shows 0 years: 2.4 gives "2 Jahre", while 0.4
      // rounds to 0 and the row is left out.
      const double anlaufjahre = std::nearbyint(k.Anlaufjahre);
      if (anlaufjahre != 0.0) t.zeile(_("tilgungsfreie Anlaufjahre:"), jahre(anlaufjahre, 0));
      t.leer();
    }
    // Uses the stored sums instead of adding up the loans listed above. An investment of 40000
    // less 5500 subsidies and 12000.4 loans gives 22499.6, written as 22,500.
    t.zeile(
        _("BenoEtigtes Eigenkapital unter BeruEcksichtigung") + " " + _("von FoErderung und Fremdkapital:"),
        ErsetzeWaehrung(ZahlMitTausendern(0, 0, w.InvestitionSumme - w.FoerderungSumme - w.KreditSumme) + " " + " DM"));
    t.leer();
  }

  // In this section costs appear negative and gains positive, so investments and operating costs,
  // stored as positive amounts, are turned: 25000 is shown as -25000.
  t.ueberschrift(N_("Kosten (Barwerte)"), _("Investitionen:"), geld(negiert(w.BarwertInvestitionen)));
  t.zeile(_("FoErderung:"), geld(w.BarwertFoerderung));
  t.zeile(_("Einsparung:"), geld(w.BarwertEinsparung));
  t.zeile(_("Betriebskosten:"), geld(negiert(w.BarwertBetriebskosten)));
  for (const TKredit& k : w.Kredite) {
    if (!genutzt(k)) continue;
    // A loan cheaper than the capital interest has a negative present value:
    // it works as a subsidy.
    const char* text = k.Barwert < 0.0 ? N_("FoErderung uEber %s:") : N_("Kosten durch %s:");
    // The name goes in after translation, so the translated text must keep its %s. Turning the
    // sign lists -1234.4 as a subsidy of 1,234 and 412.6 as a cost of -413.
    t.zeile(Format(_(text), {k.Name.str()}) + " ", geld(negiert(k.Barwert)));
  }
  t.leer();
  t.zeile("", "");

  t.ergebnis(N_("Kapitalwert:"), geld(w.Kapitalwert));
  t.ergebnis(N_("Amortisationszeit:"),
             w.Amortisationszeit < KeineAmortisation ? jahre(w.Amortisationszeit, 1) : _("Keine Amortisation"));
  // The price is converted with a quantity of its own, the reciprocal of the energy, and the unit
  // it returns goes behind the currency as the "per" part.
  const std::string preis = inAnzeigeeinheit(w.Waermepreis, "KehrwertEbren", einheit);
  t.ergebnis(N_("WaErmepreis:"), ErsetzeWaehrung(preis + " DM/" + einheit));
  // Added with dazu, so the note sits on the heat price row and starts no row of its own.
  t.dazu("Satz", _("Wirtschaftlichkeitsberechnung nach der Kapitalwertmethode in Anlehnung an die VDI 2067. "
                   "Andere Methoden koEnnen zu anderen Ergebnissen fuEhren."));
}
