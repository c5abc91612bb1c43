/*
 * Shows the economy calculation of a system and recalculates it while the user types. Filling goes
 * from the block to the edits, the grid and the loan page; ViewDataChanged goes the other way: it
 * requires valid edits, writes them to the block, calculates, shows the results and tests the
 * financing. m_aktualisierung is above 0 while the dialog fills its own controls, and the change
 * handlers then do nothing. The block is changed before OK is pressed, so reject copies m_kopie
 * back. A value whose shown text is unchanged keeps its stored digits.
 */
#include "foundation/ui/brennstoffe/wirtpardlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "foundation/berichte/wirtschaftlichkeitsbericht.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/brennstoffe/wirtschaftlichkeit.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/feldbezug.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/brennstoffe/gezeigtewerte.h"
#include "foundation/ui/brennstoffe/wirtparfelder.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/qttext.h"

namespace {

// Bounds the walk over the block's Hilfsenergie array, so it must not exceed that array's size.
constexpr int Hilfsenergieplaetze = 10;
// The text a cell or edit showed after the dialog filled it: while it shows
// that text the stored value stays as it is, to the last bit.
constexpr int GezeigtRolle = Qt::UserRole;

// The fixed names of the auxiliary-energy slots.
std::string platzname(int platz) {
  // N_ only marks the texts for translation; _ looks them up at each call, so the static table
  // does not tie the names to one language.
  static const char* const kreise[] = {N_("Kollektorkreis"), N_("Pufferentladung"), N_("Kollektorkreis sek."),
                                       N_("Pufferentladung sek.")};
  // Slots 0 to 3 are pumps: slot 1 becomes "Pumpe, Pufferentladung". Slot 4 is the cooling, and a
  // higher slot gets an empty name.
  if (platz < 4) return _("Pumpe") + ", " + _(kreise[platz]);
  return platz == 4 ? _("KaElteerzeugung") : std::string();
}

// Money as the results show it: whole, with thousands separators.
std::string geld(double wert) { return ZahlMitTausendern(0, 0, wert); }

// The text of a cell as a number in the user's format; false when it is none.
bool zellwert(const QTableWidgetItem* zelle, double& wert) {
  if (zelle == nullptr) return false;
  const std::string text = StdText(zelle->text());
  // The text is tested as a number before it is read, so wert is meaningful only when the result
  // is true.
  return IstZahlText(text) && LiesEingabe(EinheitenTextNormalisieren(text), wert);
}

// A guard that marks the dialog as filling itself.
class TAktualisierung {
 public:
  // A counter instead of a flag, because guards nest: fuelleEdits raises it to 1 and
  // fuelleHilfsenergie to 2, and when the inner one ends, 1 still keeps the handlers closed.
  explicit TAktualisierung(int& zaehler) : m_zaehler(zaehler) { ++m_zaehler; }
  ~TAktualisierung() { --m_zaehler; }
  // A copy would lower the counter a second time and open the handlers too early.
  TAktualisierung(const TAktualisierung&) = delete;
  TAktualisierung& operator=(const TAktualisierung&) = delete;

 private:
  int& m_zaehler;
};

}  // namespace

void TWirtParDlg::FormShow() {
  TNubForm::FormShow();
  {
    TAktualisierung still(m_aktualisierung);
    zeigeAn();
  }
  // Set outright instead of counted down, so the handlers react from here on whatever the counter
  // stood at before the form was shown.
  m_aktualisierung = 0;
}

void TWirtParDlg::zeigeAn() {
  TUmrechnung pel;
  // The 1.0 only serves to get the factor and the unit's name for power. It has to come before
  // fuelleEdits, since the grid divides by m_pelFaktor.
  m_einheiten.Umrechnen("Pel", 1.0, false, pel);
  m_pelFaktor = pel.Faktor;
  m_hilfsenergie->setHorizontalHeaderLabels(
      {QString(), QtText(_("Volllaststunden")), QtText(_("Nennleistung") + "(" + UebersetzteEinheit(pel.EinhStr) + ")"),
       QtText(ErsetzeWaehrung(OhneDoppelpunkt(_("Betriebskosten[DM/a]"))))});
  m_kredite->setCurrentIndex(0);
  // Set by hand, because kreditGewechselt ignores the tab change above while the guard is up.
  m_kredit = 0;
  m_seiten->setCurrentIndex(0);
  // The form's texts are written with DM, and the user's currency takes its place here.
  for (QLabel* label : findChildren<QLabel*>()) label->setText(QtText(ErsetzeWaehrung(StdText(label->text()))));
  for (QRadioButton* knopf : findChildren<QRadioButton*>())
    knopf->setText(QtText(ErsetzeWaehrung(StdText(knopf->text()))));
  // Calculated before filling, so that the rate or interest derived for a loan is current when the
  // loan is shown.
  berechne(m_block);
  fuelleEdits();
  zeigeErgebnisse();
}

// Fills the inputs only. The cost cells of the grid stay empty until zeigeErgebnisse runs, which
// is why the callers let it follow.
void TWirtParDlg::fuelleEdits() {
  TAktualisierung still(m_aktualisierung);
  m_felder->Fuelle(m_block.Wirtschaftlichkeit);
  fuelleHilfsenergie();
  fuelleEinsparungen();
  zeigeKredit();
}

void TWirtParDlg::fuelleHilfsenergie() {
  TAktualisierung still(m_aktualisierung);
  // m_slots gives the slot for each grid row. With slots 0 and 4 in use it holds 0 and 4, so row 1
  // belongs to slot 4.
  m_slots.clear();
  m_hilfsenergie->setRowCount(0);
  for (int platz = 0; platz < Hilfsenergieplaetze; ++platz) {
    const THilfsenergie& h = m_block.Wirtschaftlichkeit.Hilfsenergie[platz];
    // A negative Art marks an unused slot, which gets no row.
    if (h.Art < 0) continue;
    const int zeile = m_hilfsenergie->rowCount();
    m_hilfsenergie->insertRow(zeile);
    m_slots.push_back(platz);
    auto* name = new QTableWidgetItem(QtText(platzname(platz)));
    // Enabled without the editable flag: the user can read the name but not change it.
    name->setFlags(Qt::ItemIsEnabled);
    m_hilfsenergie->setItem(zeile, 0, name);
    const double werte[] = {std::nearbyint(h.Stunden), h.Leistung / m_pelFaktor};
    for (int s = 0; s < 2; ++s) {
      auto* zelle = new QTableWidgetItem(QtText(ZahlText(werte[s])));
      // Remembered so that 1000.4 hours, shown as 1000, stay 1000.4 as long as nobody edits the
      // cell.
      zelle->setData(GezeigtRolle, zelle->text());
      m_hilfsenergie->setItem(zeile, s + 1, zelle);
    }
    auto* kosten = new QTableWidgetItem;
    kosten->setFlags(Qt::ItemIsEnabled);
    m_hilfsenergie->setItem(zeile, 3, kosten);
  }
}

// Runs through the rows by m_slots, so it needs the grid as fuelleHilfsenergie left it. A cell is
// taken only when its text changed and is a number.
void TWirtParDlg::uebernimmHilfsenergie() {
  for (int zeile = 0; zeile < static_cast<int>(m_slots.size()); ++zeile) {
    THilfsenergie& h = m_block.Wirtschaftlichkeit.Hilfsenergie[m_slots[static_cast<size_t>(zeile)]];
    const TFeldbezug<double> ziele[] = {QUEL_FELDBEZUG(h.Stunden), QUEL_FELDBEZUG(h.Leistung)};
    const double faktoren[] = {1.0, m_pelFaktor};
    for (int s = 0; s < 2; ++s) {
      const QTableWidgetItem* zelle = m_hilfsenergie->item(zeile, s + 1);
      double wert = 0.0;
      // The factor leads back to the stored unit: where power is shown in kW, a typed 0.1 becomes
      // 100 W.
      if (zelle->text() != zelle->data(GezeigtRolle).toString() && zellwert(zelle, wert))
        ziele[s].schreibe(wert * faktoren[s]);
    }
  }
}

void TWirtParDlg::hilfsenergieGeaendert(QTableWidgetItem& zelle) {
  // Columns 0 and 3 are filled by the dialog itself, so only hours and power count as input.
  if (m_aktualisierung > 0 || zelle.column() == 0 || zelle.column() == 3) return;
  double wert = 0.0;
  if (zellwert(&zelle, wert)) {
    ViewDataChanged();
    return;
  }
  MeldungsDialog(_("nee nee"), mtError, mbOKOnly, 0, mbOK);
  // Fills everything from the block again, so the cell returns to its last good value. The grid is
  // emptied on the way, so zelle must not be used after this call.
  fuelleEdits();
  zeigeErgebnisse();
}

// The yield, the savings and the fuel price, in the quantities of the fuel's
// unit.
void TWirtParDlg::fuelleEinsparungen() {
  TAktualisierung still(m_aktualisierung);
  const TWirtschaftlichkeitsdaten& w = m_block.Wirtschaftlichkeit;
  m_einspar[0]->SetAAFormelZeichen(TFormelstring::Ebren);
  m_einspar[0]->SetWert(w.Solarertrag);
  m_einspar[2]->SetAAFormelZeichen(StromeinsparungGroesse);
  // The block stores this in kWh; the factor converts it to the base of the quantity shown, and
  // uebernimmEinsparungen divides by the same factor.
  m_einspar[2]->SetWert(m_block.Stromeinsparung * StromeinsparungFaktor);
  const TEinsparanzeige anzeige = Einsparanzeige(m_block, volumeneinheit());
  // For a fuel unit that cannot be shown the edits keep the quantity they had, and
  // uebernimmEinsparungen then takes neither of the two back.
  if (anzeige.Gueltig) {
    m_einspar[1]->SetAAFormelZeichen(anzeige.Menge);
    m_preis->SetAAFormelZeichen(anzeige.Preis);
  }
  m_einspar[1]->SetWert(w.Brennstoffeinsparung * anzeige.Faktor);
  m_preis->SetWert(w.Brennstoffpreis * anzeige.Preisfaktor);
  // Comes after the last SetWert, because the text each edit ends up with is what later counts as
  // untouched.
  for (TAdvNEdit* edit : {m_einspar[0], m_einspar[1], m_einspar[2], m_preis}) MerkeGezeigt(*edit);
}

void TWirtParDlg::uebernimmEinsparungen() {
  TWirtschaftlichkeitsdaten& w = m_block.Wirtschaftlichkeit;
  // A value the simulation delivered counts only once the user confirmed
  // changing it by hand.
  if (Handaenderung(m_block, 0)) w.Solarertrag = WertVon(*m_einspar[0], w.Solarertrag);
  // Dividing only after a real change matters: the shown text is rounded, and 250.123456789 would
  // come back as 250.12.
  if (Handaenderung(m_block, 2) && !Unberuehrt(*m_einspar[2]))
    m_block.Stromeinsparung = m_einspar[2]->GetWert() / StromeinsparungFaktor;
  const TEinsparanzeige anzeige = Einsparanzeige(m_block, volumeneinheit());
  // Solar yield and electric savings do not depend on the fuel's unit and are already taken at
  // this point.
  if (!anzeige.Gueltig) return;
  if (Handaenderung(m_block, 1) && !Unberuehrt(*m_einspar[1]))
    w.Brennstoffeinsparung = m_einspar[1]->GetWert() / anzeige.Faktor;
  if (!Unberuehrt(*m_preis)) w.Brennstoffpreis = m_preis->GetWert() / anzeige.Preisfaktor;
}

// The name of the unit chosen for volumes. It is empty when the table has no such quantity or its
// chosen index lies outside the list.
std::string TWirtParDlg::volumeneinheit() const {
  for (int i = 0; i < m_einheiten.Anzahl(); ++i) {
    const TEinheitenGroesse& g = m_einheiten.Groesse(i);
    if (g.Schluessel == "Liter" && g.Gewaehlt >= 0 && g.Gewaehlt < static_cast<int>(g.Einheiten.size()))
      return g.Einheiten[static_cast<size_t>(g.Gewaehlt)].Name;
  }
  return {};
}

// welche picks the edit, the question and the mark alike: 0 is the solar yield, 1 the fuel
// savings, 2 the electric savings. Nothing is asked while filling, after an earlier Yes, or when
// the text is unchanged.
void TWirtParDlg::FrageNachHandaenderung(int welche) {
  if (m_aktualisierung > 0 || Handaenderung(m_block, welche) || Unberuehrt(*m_einspar[static_cast<size_t>(welche)]))
    return;
  static const char* const fragen[] = {
      N_("Wollen Sie wirklich den solaren Ertrag aEndern?\r\nDiese AEnderung kann nur durch eine erneute "
         "Simulation\r\nruEckgaEngig gemacht werden."),
      N_("Wollen Sie wirklich die Brennstoffeinsparungen aEndern?\r\nDiese AEnderung kann nur durch eine erneute "
         "Simulation\r\nruEckgaEngig gemacht werden."),
      N_("Wollen Sie wirklich die Einsparungen an elektrischer Energie aEndern?\r\nDiese AEnderung kann nur durch "
         "eine erneute Simulation\r\nruEckgaEngig gemacht werden.")};
  TAdvNEdit& edit = *m_einspar[static_cast<size_t>(welche)];
  if (MeldungsDialog(_(fragen[welche]), mtConfirmation, mbYesNo, 0, mbYes) != mrYes) {
    // The block was not touched before the answer, so filling from it again brings the old value
    // back.
    fuelleEinsparungen();
    return;
  }
  // Must be set before ViewDataChanged, since uebernimmEinsparungen skips a value without this
  // mark.
  Handaenderung(m_block, welche) = 1;
  edit.SetAAEinheitenlabeltext(edit.AAEinheitenlabeltext() + " (geaEndert)");
  ViewDataChanged();
}

void TWirtParDlg::zeigeKredit() {
  // All loans share the same controls. The guard keeps a half-filled page, with values of two
  // loans, from being written to the block.
  TAktualisierung still(m_aktualisierung);
  const TKredit& k = m_block.Wirtschaftlichkeit.Kredite[m_kredit];
  const std::string nummer = std::to_string(m_kredit + 1);
  m_kreditgruppe->setTitle(QtText(Format(_("Kredit %s"), {nummer})));
  m_kreditname->setText(QtText(k.Name.str()));
  m_betrag->SetWert(k.Betrag);
  m_laufzeit->setValue(static_cast<int>(std::nearbyint(k.Laufzeit)));
  m_anlaufjahre->setValue(static_cast<int>(std::nearbyint(k.Anlaufjahre)));
  m_rate->SetWert(k.Rate);
  m_zins->SetWert(k.Zins);
  (k.RateGegeben != 0 ? m_rateGegeben : m_zinsGegeben)->setChecked(true);
  // Of rate and interest only the given one can be edited; the other is a result.
  m_rate->setEnabled(k.RateGegeben != 0);
  m_zins->setEnabled(k.RateGegeben == 0);
  for (TAdvNEdit* edit : {m_betrag, m_rate, m_zins}) MerkeGezeigt(*edit);
}

void TWirtParDlg::speichereKredit() {
  TKredit& k = m_block.Wirtschaftlichkeit.Kredite[m_kredit];
  // The term cannot be shorter than the initial years: with a term of 5 and 8 initial years it is
  // raised to 8. The guard keeps this correction from starting another round of changes.
  if (m_laufzeit->value() < m_anlaufjahre->value()) {
    TAktualisierung still(m_aktualisierung);
    m_laufzeit->setValue(m_anlaufjahre->value());
  }
  k.Name = Utf8ErsteZeichen(StdText(m_kreditname->text()), 40);
  k.Betrag = WertVon(*m_betrag, k.Betrag);
  // Compared as rounded numbers, because the box holds whole years: a stored 10.4 shows as 10 and
  // stays 10.4 until the box is changed.
  if (std::nearbyint(k.Laufzeit) != m_laufzeit->value()) k.Laufzeit = m_laufzeit->value();
  if (std::nearbyint(k.Anlaufjahre) != m_anlaufjahre->value()) k.Anlaufjahre = m_anlaufjahre->value();
  k.RateGegeben = m_rateGegeben->isChecked() ? 1 : 0;
  // Only the given one is written; the other is left to the calculation.
  if (k.RateGegeben != 0)
    k.Rate = WertVon(*m_rate, k.Rate);
  else
    k.Zins = WertVon(*m_zins, k.Zins);
}

void TWirtParDlg::kreditGewechselt(int neu) {
  if (m_aktualisierung > 0 || neu < 0) return;
  // Stores into the loan of m_kredit, so it has to run before m_kredit changes. If an edit is
  // invalid, the old loan keeps its stored values and what was typed is lost.
  if (alleGueltig()) speichereKredit();
  m_kredit = neu;
  berechne(m_block);
  zeigeKredit();
  zeigeErgebnisse();
}

// Expects edits that were already checked: ViewDataChanged asks alleGueltig first, OKClick asks
// each edit.
void TWirtParDlg::uebernimmEdits() {
  m_felder->Uebernimm(m_block.Wirtschaftlichkeit);
  uebernimmHilfsenergie();
  uebernimmEinsparungen();
  speichereKredit();
}

// Checks without a message, since it runs while the user is still typing. OKClick uses
// PruefeEingabe instead, where the edit reports its error.
bool TWirtParDlg::alleGueltig() const {
  for (const TAdvNEdit* edit : m_edits) {
    double wert = 0.0;
    const std::string text = EinheitenTextNormalisieren(StdText(edit->Edit().text()));
    if (!LiesEingabe(text, wert) || !edit->Kern().HarterFehler(text, TNEditArt::Panel).empty()) return false;
  }
  return true;
}

void TWirtParDlg::ViewDataChanged() {
  // With a half-typed number the block and the results stay at the last valid state.
  if (m_aktualisierung > 0 || !alleGueltig()) return;
  uebernimmEdits();
  berechne(m_block);
  zeigeErgebnisse();
  pruefeFinanzierung();
}

// Reports and turns to the page at fault, but does not take the value back, so the user can
// correct it there.
void TWirtParDlg::pruefeFinanzierung() {
  const TFinanzierung ergebnis = PruefeFinanzierung(m_block.Wirtschaftlichkeit);
  if (ergebnis == TFinanzierung::Zulaessig) return;
  MeldungsDialog(FinanzierungsMeldung(ergebnis), mtError, mbOKOnly, 0, mbOK);
  TAktualisierung still(m_aktualisierung);
  m_seiten->setCurrentWidget(findChild<QWidget*>(ergebnis == TFinanzierung::FoerderungZuHoch
                                                     ? "TabInvestitionen"
                                                     : "TabFremdfinanzierung"));
}

// The label is used without a check, so each name passed in must exist in the form.
void TWirtParDlg::setzeErgebnis(const char* name, const std::string& text) {
  findChild<QLabel*>(name)->setText(QtText(ErsetzeWaehrung(text)));
}

void TWirtParDlg::zeigeErgebnisse() {
  TAktualisierung still(m_aktualisierung);
  const TWirtschaftlichkeitsdaten& w = m_block.Wirtschaftlichkeit;
  // Turns a present value into equal yearly amounts: at 2.5 % over 20 years the factor is about
  // 0.06415, and 20,000 become 1,283 a year.
  const double annuitaet = Annuitaetsfaktor(w.Kapitalzins, w.Lebensdauer);
  const std::string waehrung = " [DM]";
  setzeErgebnis("LabelInvestitionenSumme", geld(w.InvestitionSumme) + waehrung);
  setzeErgebnis("LabelFoerderungSumme", geld(w.FoerderungSumme) + waehrung);
  setzeErgebnis("LabelBetriebskostenFest", geld(w.BetriebskostenSumme) + waehrung);
  setzeErgebnis("LabelBetriebskostenGesamt", geld(w.BetriebskostenGesamt) + waehrung);
  const struct {
    const char* Annuitaet;
    const char* Barwert;
    double Wert;
  } barwerte[] = {{"LabelAnnuitaetInvestitionen", "LabelBarwertInvestitionen", w.BarwertInvestitionen},
                  {"LabelAnnuitaetBetriebskosten", "LabelBarwertBetriebskosten", w.BarwertBetriebskosten},
                  {"LabelAnnuitaetEinsparungen", "LabelBarwertEinsparungen", w.BarwertEinsparung}};
  for (const auto& b : barwerte) {
    setzeErgebnis(b.Annuitaet, geld(b.Wert * annuitaet) + " DM/a");
    setzeErgebnis(b.Barwert, geld(b.Wert) + " DM");
  }
  // Relies on m_slots matching the rows, so the grid must have been filled before.
  for (int zeile = 0; zeile < static_cast<int>(m_slots.size()); ++zeile)
    m_hilfsenergie->item(zeile, 3)->setText(
        QtText(geld(w.Hilfsenergie[m_slots[static_cast<size_t>(zeile)]].Kosten)));
  // Each part is rounded before adding, so the sum fits the lines above it: 10.4 and 10.4 show as
  // 10, 10 and 20, not 21.
  const double brennstoff = std::nearbyint(Brennstoffeinsparwert(m_block));
  const double strom = std::nearbyint(Stromeinsparwert(m_block));
  setzeErgebnis("LabelBrennstoffeinsparwert", geld(brennstoff) + " DM/a");
  setzeErgebnis("LabelStromeinsparwert", geld(strom) + " DM/a");
  setzeErgebnis("LabelEinsparungSumme", geld(brennstoff + strom) + " DM/a");

  const TKredit& k = w.Kredite[m_kredit];
  setzeErgebnis("LabelKreditBarwert", geld(-k.Barwert) + " DM");
  // The derived one of rate and interest.
  TAdvNEdit& abgeleitet = k.RateGegeben != 0 ? *m_zins : *m_rate;
  // Only the derived edit is written, because the user may be typing in the other one.
  abgeleitet.SetWert(k.RateGegeben != 0 ? k.Zins : k.Rate);
  // If the user later makes this the given one, the stored value stays unrounded, although the
  // edit shows fewer digits.
  MerkeGezeigt(abgeleitet);
  for (int i = 0; i < 3; ++i)
    m_kredite->setTabText(i, QtText(ErsetzeWaehrung(Format(_("Kredit %s: %8.0n DM"),
                                                           {std::to_string(i + 1), double{w.Kredite[i].Betrag}}))));

  setzeErgebnis("LabelKapitalwert", geld(w.Kapitalwert) + " DM");
  TUmrechnung preis;
  m_einheiten.Umrechnen("KehrwertEbren", w.Waermepreis, false, preis);
  // From the stored price to the shown unit: 0.00035 per Wh with the factor 0.001 and no offset
  // gives 0.35 per kWh.
  setzeErgebnis("LabelWaermepreis", ZahlFest((w.Waermepreis - preis.OffSet) / preis.Faktor, 2,
                                             Zahlenformat().Dezimaltrenner) +
                                        " DM/" + UebersetzteEinheit(preis.EinhStr));
}

// Writes the defaults into the block at once; Cancel still undoes them.
void TWirtParDlg::StandardwerteClick() {
  SetzeWirtschaftlichkeitsvorgaben(m_block);
  berechne(m_block);
  fuelleEdits();
  zeigeErgebnisse();
}

void TWirtParDlg::OKClick() {
  // An edit that refuses its value says why; the dialog stays open.
  for (TAdvNEdit* edit : m_edits)
    if (!edit->PruefeEingabe(false)) return;
  // The last input may not have reached the block yet, so everything is taken over and calculated
  // once more before the dialog closes.
  uebernimmEdits();
  berechne(m_block);
  accept();
}

void TWirtParDlg::reject() {
  // Undoes whatever typing, the grid and the default values wrote into the block since m_kopie was
  // taken.
  m_block = m_kopie;
  TNubForm::reject();
}

void TWirtParDlg::BerichtClick() {
  try {
    TEconomyPBObj bericht(m_projekt);
    bericht.SetTitel(m_anlage.getKennungPtr()->Name.str());
    // Reports the block as it stands now, including changes that OK has not confirmed.
    bericht.SetDaten(m_block);
    bericht.Start();
  } catch (const std::exception& fehler) {
    // A failed report ends in a message, and the dialog stays open with its values.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}
