/*
 * Edits the scaling of a plain x axis on a private copy of its time block. ZeigeXAchseDlg copies
 * the caller's block into Z, FormShow fills the lists on the first show, and ZeigeWerte shows the
 * stored values divided by the factor of the chosen unit. OKBtnClick multiplies the numbers by the
 * same factor, derives the limits from the new block and accepts once the fields pass. The
 * caller's block is overwritten after Accepted and at no other point.
 */
#include "app/ergebnisgrafik/dlg/xachsedlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ergebnisgrafik/dlg/achsenfelder.h"
#include "app/ergebnisgrafik/zeitachsenwahl.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"

TXAchseDlg::TXAchseDlg(const TZeitachsensatz& z, QWidget* eltern) : TNubForm(eltern), Z(z) {
  setObjectName(QStringLiteral("TXAchseDlg"));
  setWindowTitle(QtText(_("Skalierung X - Achse ")));
  auto* spalte = new QVBoxLayout(this);
  auto* raster = new QGridLayout;
  m_minX = Achsenzahlfeld(this, "MinX", "1", "999999999", 3);
  m_anzeigeInt = Achsenzahlfeld(this, "AnzeigeInt", "0", "9999999999", 3);
  m_balkenBr = Achsenzahlfeld(this, "BalkenBr", "1", "100", 5);
  m_hauptinterv = Achsenzahlfeld(this, "Hauptinterv", "1", "9999999", 3);
  m_hilfsinterv = Achsenzahlfeld(this, "Hilfsinterv", "1", "99999999", 4);
  m_balkenListe = new QComboBox(this);
  m_balkenListe->setObjectName(QStringLiteral("BalkenListe"));
  m_rasterList = new QComboBox(this);
  m_rasterList->setObjectName(QStringLiteral("RasterList"));
  // The order fixes the grid rows: the unit list is put into row 2 below, so Balkenbreite has to
  // stay the third entry.
  const struct {
    const char* text;
    QWidget* feld;
  } zeilen[] = {{N_("anzeigen von "), m_minX},          {N_("Anzeigeintervall"), m_anzeigeInt},
                {N_("Balkenbreite"), m_balkenBr},       {N_("Hauptintervall"), m_hauptinterv},
                {N_("Hilfsintervall"), m_hilfsinterv}, {N_("Raster"), m_rasterList}};
  int zeile = 0;
  for (const auto& z : zeilen) {
    raster->addWidget(new QLabel(QtText(Uebersetze(z.text)), this), zeile, 0);
    raster->addWidget(z.feld, zeile, 1);
    ++zeile;
  }
  // The unit holds for every value; it stands beside the bar width it sets.
  raster->addWidget(m_balkenListe, 2, 2);
  raster->setColumnStretch(3, 1);
  spalte->addLayout(raster);
  spalte->addStretch(1);

  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  knoepfe.OK->setObjectName(QStringLiteral("OKBtn"));
  knoepfe.Abbrechen->setObjectName(QStringLiteral("CancelBtn"));
  // Under their own names the buttons keep the standard width.
  for (QPushButton* knopf : {knoepfe.OK, knoepfe.Abbrechen}) knopf->setFixedWidth(StandardButtonBreite);
  spalte->addWidget(knoepfe.Panel);
  connect(knoepfe.OK, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(knoepfe.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so filling the
  // lists in FormShow does not call the handlers.
  connect(m_balkenListe, &QComboBox::activated, this, [this] { BalkenListeChange(); });
  connect(m_rasterList, &QComboBox::activated, this, [this] { RasterListChange(); });
  resize(380, 250);
  FormCreate();
}

void TXAchseDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TXAchseDlg::FormShow() {
  TNubForm::FormShow();
  // A form can be shown again; refilling it then would replace numbers already typed by those in
  // Z.
  if (m_gezeigt) return;
  m_gezeigt = true;
  m_balkenListe->clear();
  // Unnamed units are skipped, so list position and unit number can differ; the number therefore
  // travels as item data.
  for (int32_t e = 0; e < 9; ++e) {
    const std::string& name = Z.Namen[static_cast<size_t>(e)];
    if (!name.empty()) m_balkenListe->addItem(QtText(name), e);
  }
  // findData gives -1 for a unit that is not in the list; the first entry is chosen then.
  m_balkenListe->setCurrentIndex(std::max(m_balkenListe->findData(Z.Zeiteinheit), 0));
  m_rasterList->clear();
  for (const char* art : Rasterarten) m_rasterList->addItem(QtText(Uebersetze(art)));
  m_rasterList->setCurrentIndex(std::min<int>(Z.Raster, 2));
  ZeigeWerte();
}

int32_t TXAchseDlg::einheit() const {
  const QVariant daten = m_balkenListe->currentData();
  return daten.isValid() ? daten.toInt() : Z.Zeiteinheit;
}

double TXAchseDlg::faktor() const { return Zeitfaktor(Z, einheit()); }

// With a factor of 60, a stored width of 720 appears as 12, and OKBtnClick turns 12 back into 720.
// The fields are filled from Z, which receives typed numbers in OKBtnClick, so a change of unit
// shows the stored values again.
void TXAchseDlg::ZeigeWerte() {
  const double f = faktor();
  m_minX->setWert(Z.Fensteranfang / f);
  m_anzeigeInt->setWert(Z.Fensterbreite / f);
  m_hauptinterv->setWert(Z.Hauptintervall / f);
  m_hilfsinterv->setWert(Z.Nebenintervall / f);
  m_balkenBr->setWert(Z.Zeichenschritt / f);
  SetzeGrenzen();
}

void TXAchseDlg::SetzeGrenzen() {
  const TXAchsenGrenzen g = XAchsenGrenzen(Z, faktor());
  SetzeGrenzenVon(*m_minX, g.Anfang);
  SetzeGrenzenVon(*m_anzeigeInt, g.Breite);
  for (Tnumedit* feld : {m_hauptinterv, m_hilfsinterv, m_balkenBr}) SetzeGrenzenVon(*feld, g.Schritte);
}

void TXAchseDlg::BalkenListeChange() { ZeigeWerte(); }

void TXAchseDlg::RasterListChange() { Z.Raster = static_cast<uint8_t>(std::max(m_rasterList->currentIndex(), 0)); }

// Z has to take the numbers first, because SetzeGrenzen computes the limits from it. If a field
// then fails its check the dialog stays open with Z already changed; a later Cancel still discards
// that copy.
void TXAchseDlg::OKBtnClick() {
  const double f = faktor();
  Z.Zeiteinheit = einheit();
  Z.Fensteranfang = m_minX->getWert() * f;
  Z.Fensterbreite = m_anzeigeInt->getWert() * f;
  Z.Hauptintervall = m_hauptinterv->getWert() * f;
  Z.Nebenintervall = m_hilfsinterv->getWert() * f;
  Z.Zeichenschritt = m_balkenBr->getWert() * f;
  SetzeGrenzen();
  for (Tnumedit* feld : {m_minX, m_anzeigeInt, m_balkenBr, m_hauptinterv, m_hilfsinterv})
    if (!feld->PruefeNumedit()) return;
  accept();
}

bool ZeigeXAchseDlg(TZeitachsensatz& z, QWidget* eltern) {
  TXAchseDlg dialog(z, eltern);
  if (ZeigeModal(dialog) != QDialog::Accepted) return false;
  z = dialog.Z;
  return true;
}
