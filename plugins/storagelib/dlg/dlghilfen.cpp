/*
 * Shows the storage dialogs either to the user or silently confirmed, and supplies the building
 * blocks of their rows. ZeigeImModus binds a dialog to its component, then waits for the user or
 * presses OK itself. Both grid row builders go through NeuesNEdit, so quantity, limits and labels
 * are set in one place. ZeigeKennung and UebernimmKennung form a pair: the second compares each
 * edit with the same translation the first has put there.
 */
#include "plugins/storagelib/dlg/dlghilfen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/parameterdlggross.h"

void ZeigeImModus(TParameterDlggross& dialog, TAbstractKomp& komponente, int32_t& code, void* daten,
                  const std::string& fehlername) {
  if (code != ModusStillBestaetigen) {
    if (!FensterMoeglich(code)) return;
    BindeDialog(dialog, komponente, code);
    code = ZeigeModal(dialog);
    return;
  }
  BindeDialog(dialog, komponente, code);
  // Nobody is there to answer: the check's messages are kept, not shown.
  TAufzeichnendeMeldungen still;
  // The output is a shared setting, so the previous one is put back once OK has run; `still` is
  // local and must not stay installed after the return.
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&still);
  dialog.show();
  dialog.BtnOKClick();
  SetzeMeldungsAusgabe(vorher);
  // A confirmed dialog has hidden itself, while a failed check leaves it visible. This must be
  // read before close(), which hides the dialog in both cases.
  const bool bestaetigt = dialog.isHidden();
  dialog.close();
  code = bestaetigt ? dialog.result() : mrCancel;
  if (!bestaetigt && daten != nullptr) *static_cast<std::string*>(daten) = _("Fehler in") + fehlername;
}

TNEdit* NeuesNEdit(QWidget* eltern, const char* name, const char* beschriftung, TFormelstring groesse,
                   const char* minimum, const char* maximum, TWertebereich bereich, const TEinheiten& einheiten) {
  auto* edit = new TNEdit(eltern);
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetAEinheiten(&einheiten);
  edit->SetAFormelZeichen(groesse);
  edit->SetAMinimum(minimum);
  edit->SetAMaximum(maximum);
  edit->SetAWerteB(bereich);
  edit->SetALabTxt(new QLabel(QtText(Uebersetze(beschriftung)), eltern));
  edit->SetALabEnht(new QLabel(eltern));
  edit->setMaxLength(TNEdit::MaxLaenge);
  edit->setFixedWidth(90);
  return edit;
}

TNEdit* NEditZeile(QGridLayout& raster, const char* name, const char* beschriftung, TFormelstring groesse,
                   const char* minimum, const char* maximum, TWertebereich bereich, const TEinheiten& einheiten) {
  TNEdit* edit = NeuesNEdit(raster.parentWidget(), name, beschriftung, groesse, minimum, maximum, bereich, einheiten);
  // Read once, before the first addWidget: the caption raises the count, and the edit would
  // otherwise land a row further down. An empty QGridLayout already reports 1, so the first row
  // built gets index 1.
  const int zeile = raster.rowCount();
  raster.addWidget(edit->ALabTxt(), zeile, 0);
  raster.addWidget(edit, zeile, 1);
  raster.addWidget(edit->ALabEnht(), zeile, 2);
  return edit;
}

TNEdit* NEditZeile(QGridLayout& raster, const TNFeld& feld, const TEinheiten& einheiten) {
  return NEditZeile(raster, feld.Name, feld.Beschriftung, feld.Groesse, feld.Minimum, feld.Maximum, feld.Bereich,
                    einheiten);
}

QWidget* PanelZeile(std::initializer_list<QWidget*> teile, const char* name) {
  auto* panel = new QWidget;
  if (name != nullptr) panel->setObjectName(QString::fromLatin1(name));
  // The layout is installed on the panel from the start, so addWidget also makes the panel the
  // parent of each part. The panel itself has no parent until the caller places it.
  auto* reihe = new QHBoxLayout(panel);
  reihe->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : teile) reihe->addWidget(w);
  reihe->addStretch(1);
  return panel;
}

TAdvNEdit* MitBeschriftung(TAdvNEdit* edit, int links, int rest) {
  edit->SetAAEditleft(links);
  // With `links` 200 and the default `rest` of 150 the edit becomes 350 pixels wide.
  edit->setFixedWidth(links + rest);
  return edit;
}

TAdvNEdit* OhneBeschriftung(TAdvNEdit* edit, int breite) {
  edit->SetAACaptionlabeltext("");
  edit->SetAAEditleft(0);
  edit->setFixedWidth(breite);
  return edit;
}

void ZeigeKennung(const TKomponentenKennung& kennung, QLineEdit& hersteller, QLineEdit& typ, QLineEdit& bezeichner) {
  hersteller.setText(QtText(Uebersetze(kennung.Hersteller.str())));
  typ.setText(QtText(Uebersetze(kennung.Typ.str())));
  bezeichner.setText(QtText(Uebersetze(kennung.Name.str())));
}

void UebernimmKennung(TAbstractKomp& komponente, const QLineEdit& hersteller, const QLineEdit& typ,
                      const QLineEdit& bezeichner) {
  TKomponentenKennung k = *komponente.getKennungPtr();
  const auto uebernimm = [](const QLineEdit& edit, ShortString<255>& feld) {
    const std::string text = StdText(edit.text());
    // A stored "Kessel" shown as "Boiler" stays "Kessel" as long as the edit reads "Boiler"; a new
    // text is cut to what the field can hold.
    if (text != Uebersetze(feld.str())) feld = Utf8Anfang(text, 255);
  };
  uebernimm(hersteller, k.Hersteller);
  uebernimm(typ, k.Typ);
  uebernimm(bezeichner, k.Name);
  komponente.setKennung(k);
}

void EingabeSperren(bool gesperrt, QLineEdit& edit) {
  edit.setReadOnly(gesperrt);
  // The forms colour their edits by style sheet: only its background changes.
  // Qt has no colour of inactive borders; the window colour of an inactive
  // window is the nearest in every style.
  const QPalette system;
  const QColor farbe = gesperrt ? system.color(QPalette::Inactive, QPalette::Window) : QColor(Qt::white);
  const QString hintergrund = QStringLiteral("background-color: %1;").arg(farbe.name());
  // A declaration matches only when closed by ';'. The text written here has one, so locking and
  // opening again swaps the colour instead of adding rules.
  static const QRegularExpression bisher(QStringLiteral("background-color:[^;]*;"));
  QString stil = edit.styleSheet();
  if (stil.contains(bisher))
    stil.replace(bisher, hintergrund);
  else
    stil = QStringLiteral("QLineEdit { %1 }").arg(hintergrund);
  edit.setStyleSheet(stil);
}
