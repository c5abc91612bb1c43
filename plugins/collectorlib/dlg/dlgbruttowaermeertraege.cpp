#include "plugins/collectorlib/dlg/dlgbruttowaermeertraege.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/schrift.h"
#include "plugins/collectorlib/dlg/formulardruck.h"
#include "plugins/solarbasis/bruttowaermeertrag.h"

namespace {

// The rows of the table whose heading spans the month columns; 4 and 5 bold.
constexpr int ZeileStrahlungstitel = 0, ZeileErtragstitel = 4, ZeileErtragseinheit = 5;

QLabel* wertLabel(QWidget* eltern, const char* name) {
  auto* label = new QLabel(eltern);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

TDlgBruttowaermeertraege::TDlgBruttowaermeertraege(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("DlgBruttowaermeertraege"));
  setFont(StandardQtSchrift(8));
  setWindowTitle(QtText(_("BruttowaErmeertraEge")));

  auto* spalte = new QVBoxLayout(this);
  auto* kopf = new QGridLayout;
  LKollektortyp = wertLabel(this, "LKollektortyp");
  LStandort = wertLabel(this, "LStandort");
  LAnzahl = wertLabel(this, "LAnzahl");
  LAufstellwinkel = wertLabel(this, "LAufstellwinkel");
  LAzimut = wertLabel(this, "LAzimut");
  const std::pair<const char*, QLabel*> zeilen[] = {{N_("Kollektortyp"), LKollektortyp},
                                                    {N_("Standort"), LStandort},
                                                    {N_("Anzahl der Kollektoren"), LAnzahl},
                                                    {N_("Aufstellwinkel"), LAufstellwinkel},
                                                    {N_("Azimut"), LAzimut}};
  int zeile = 0;
  for (const auto& [text, wert] : zeilen) {
    kopf->addWidget(new QLabel(QtText(Uebersetze(text)), this), zeile, 0);
    kopf->addWidget(wert, zeile++, 1);
  }
  kopf->setColumnStretch(1, 1);
  spalte->addLayout(kopf);

  AdvStringGridKollektorertraege = new QTableWidget(this);
  AdvStringGridKollektorertraege->setObjectName(QStringLiteral("AdvStringGridKollektorertraege"));
  AdvStringGridKollektorertraege->setColumnCount(14);
  AdvStringGridKollektorertraege->horizontalHeader()->hide();
  AdvStringGridKollektorertraege->verticalHeader()->hide();
  AdvStringGridKollektorertraege->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AdvStringGridKollektorertraege->setWordWrap(false);
  spalte->addWidget(AdvStringGridKollektorertraege, 1);

  auto* knoepfe = new QHBoxLayout;
  knoepfe->addStretch(1);
  ButtonPrint = new QPushButton(QtText(_("Drucken")), this);
  ButtonPrint->setObjectName(QStringLiteral("ButtonPrint"));
  ButtonOk = new QPushButton(QtText(_("Beenden")), this);
  ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
  ButtonOk->setDefault(true);
  knoepfe->addWidget(ButtonPrint);
  knoepfe->addWidget(ButtonOk);
  spalte->addLayout(knoepfe);
  connect(ButtonOk, &QPushButton::clicked, this, [this] { ButtonOkClick(); });
  connect(ButtonPrint, &QPushButton::clicked, this, [this] { ButtonPrintClick(); });
}

void TDlgBruttowaermeertraege::Zeige(const TBruttoHeatYield& ertrag) {
  const std::string grad = _("GGG");
  LKollektortyp->setText(QtText(ertrag.Kollektor));
  LStandort->setText(QtText(ertrag.Standort));
  LAnzahl->setText(QtText(ZahlText(ertrag.Anzahl)));
  LAufstellwinkel->setText(QtText(ZahlText(ertrag.Neigung) + grad));
  LAzimut->setText(QtText(ZahlText(ertrag.Azimut) + grad));

  const TErtragstabelle tabelle = Ertragstabelle(ertrag);
  QTableWidget& gitter = *AdvStringGridKollektorertraege;
  gitter.clearSpans();
  gitter.setRowCount(static_cast<int>(tabelle.size()));
  QFont fett = gitter.font();
  fett.setBold(true);
  const auto ueberschrift = [](int z) {
    return z == ZeileStrahlungstitel || z == ZeileErtragstitel || z == ZeileErtragseinheit;
  };
  for (size_t z = 0; z < tabelle.size(); ++z) {
    for (size_t s = 0; s < tabelle[z].size(); ++s) {
      auto* zelle = new QTableWidgetItem(QtText(tabelle[z][s]));
      if (s > 0) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (s == 1 && ueberschrift(static_cast<int>(z))) zelle->setText(QString());
      gitter.setItem(static_cast<int>(z), static_cast<int>(s), zelle);
    }
  }
  // The headings span the month columns; they take their texts after the
  // columns were sized, so that they do not widen January.
  gitter.resizeColumnsToContents();
  for (int z : {ZeileStrahlungstitel, ZeileErtragstitel, ZeileErtragseinheit}) {
    gitter.setSpan(z, 1, 1, 12);
    QTableWidgetItem& zelle = *gitter.item(z, 1);
    zelle.setText(QtText(tabelle[static_cast<size_t>(z)][1]));
    zelle.setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (z != ZeileStrahlungstitel) zelle.setFont(fett);
  }
  // The month columns widen evenly until the longest heading fits.
  int monate = 0, ueberschriftbreite = 0;
  for (int s = 1; s <= 12; ++s) monate += gitter.columnWidth(s);
  for (int z : {ZeileStrahlungstitel, ZeileErtragstitel, ZeileErtragseinheit})
    ueberschriftbreite = std::max(ueberschriftbreite, QFontMetrics(fett).horizontalAdvance(gitter.item(z, 1)->text()) + 12);
  if (ueberschriftbreite > monate) {
    const int zusatz = (ueberschriftbreite - monate + 11) / 12;
    for (int s = 1; s <= 12; ++s) gitter.setColumnWidth(s, gitter.columnWidth(s) + zusatz);
  }
  // The whole table shows without scrolling.
  gitter.resizeRowsToContents();
  int breite = 2 * gitter.frameWidth(), hoehe = 2 * gitter.frameWidth();
  for (int s = 0; s < gitter.columnCount(); ++s) breite += gitter.columnWidth(s);
  for (int z = 0; z < gitter.rowCount(); ++z) hoehe += gitter.rowHeight(z);
  gitter.setMinimumSize(breite, hoehe);
}

void TDlgBruttowaermeertraege::ButtonOkClick() { done(mrOk); }

void TDlgBruttowaermeertraege::ButtonPrintClick() {
  if (MeldungsDialog(_("Soll eine Kopie des Dialogs zum Drucker gesendet werden?"), mtInformation, mbOKCancel, 0,
                     mbOK) != mrOk)
    return;
  DruckeFormular(*this);
}
