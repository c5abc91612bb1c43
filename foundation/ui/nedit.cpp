/*
 * Converts between base values and the text shown in the user's unit, and checks what was typed.
 * SetWert leaves the factor and offset of the unit shown in m_kern; GetWert and PruefeNEdit
 * convert with them, so a typed text has its meaning only relative to the last SetWert.
 * PruefeNEdit runs the hard checks first and questions the limits only after they have passed.
 */
#include "foundation/ui/nedit.h"

#include <QLabel>
#include <algorithm>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/qttext.h"

namespace {

std::string labelText(const QLabel* label) { return label ? label->text().toStdString() : " "; }

}  // namespace

TNEdit::TNEdit(QWidget* eltern) : QLineEdit(eltern) { setMaxLength(MaxLaenge); }

void TNEdit::SetAFormelZeichen(TFormelstring groesse) {
  m_kern.SetzeGroesse(groesse);
  if (m_kern.SchluesselInTabelle() || GleichOhneGross(m_kern.Schluessel(), "Pseudo")) return;
  MeldungsDialog(_("Das ausgewaEhlte FormelZeichen (") + m_kern.Schluessel() + _(") befindet") + "\r" +
                     _("sich nicht in der aktuellen EinheitenTabelle!"),
                 mtInformation, mbOKOnly, 0, mbOK);
}

void TNEdit::SetWert(double wert) {
  m_kern.Wert = wert;
  TUmrechnung u;
  // Without a units table the value is shown as it is, so a dialog never
  // writes back 0 for a value it did not show.
  u.ZahlStr = ZahlText(wert);
  if (m_kern.Einheiten) m_kern.Einheiten->Umrechnen(m_kern.Schluessel(), wert, true, u);
  // The handler gets the table's result by reference and runs after it, so its text, unit, factor
  // and offset win.
  if (m_onCalculate) m_onCalculate(wert, m_kern.Schluessel(), u.ZahlStr, u.EinhStr, u.Faktor, u.OffSet);
  SetzeTextGanz(*this, u.ZahlStr, MaxLaenge);
  m_kern.Faktor = u.Faktor;
  m_kern.OffSet = u.OffSet;
  if (m_einheitLabel) m_einheitLabel->setText(QtText(UebersetzteEinheit(u.EinhStr)));
  // This must follow the two assignments above, since the limits are rounded in the unit given by
  // Faktor and OffSet.
  m_kern.RundeGrenzen();
}

double TNEdit::GetWert() const { return EinheitenTextZuWert(text().toStdString(), m_kern.OffSet, m_kern.Faktor); }

// GetWert still converts with the old factor and offset; SetWert replaces them only afterwards. A
// text that is no number stays as it is.
void TNEdit::ZeigeWertNeu() {
  double zahl = 0.0;
  if (!LiesEingabe(EinheitenTextNormalisieren(text().toStdString()), zahl)) return;
  SetWert(GetWert());
}

std::string TNEdit::Meldungskopf() const {
  return labelText(m_textLabel) + " " + EinheitenTextNormalisieren(text().toStdString()) + " " +
         labelText(m_einheitLabel) + "\r\r";
}

bool PruefeNEdit(TNEdit& edit, bool mitWarnung) {
  if (SelbstVerborgen(edit) || !SelbstAktiv(edit) || edit.isReadOnly()) return true;
  const TNEditKern& kern = edit.Kern();
  const std::string text = EinheitenTextNormalisieren(edit.text().toStdString());
  const std::string fehler = kern.HarterFehler(text, TNEditArt::Einfach);
  if (!fehler.empty()) {
    MeldungsDialog(edit.Meldungskopf() + fehler, mtError, mbOKOnly, 0, mbOK);
    ZeigeFehlerhaftesFeld(edit);
    return false;
  }
  if (!mitWarnung) return true;
  double zahl = 0.0;
  // The result needs no test: HarterFehler has already read the same text successfully.
  LiesEingabe(text, zahl);
  const double basis = kern.Basis(zahl);
  // Strict limits were enforced by HarterFehler, so the questions below come up only for limits
  // that are not strict.
  if (kern.Minimum() == kern.Maximum()) return true;
  // Yes ("check the value") keeps the dialog open on this edit.
  const auto nachfragen = [&](const std::string& grenze) {
    const int antwort = MeldungsDialog(edit.Meldungskopf() + grenze + "\r\r" + _("Wollen Sie den Wert uEberpruEfen ?"),
                                       mtConfirmation, mbYesNo, 0, mbYes);
    if (antwort != mrYes) return true;
    ZeigeFehlerhaftesFeld(edit);
    return false;
  };
  if (basis > kern.Maximum() && !nachfragen(_("Eingegebener Wert > ") + GrenzwertText(kern.Angezeigt(kern.Maximum()))))
    return false;
  if (basis >= kern.Minimum()) return true;
  return nachfragen(_("Eingegebener Wert < ") + GrenzwertText(kern.Angezeigt(kern.Minimum())));
}
