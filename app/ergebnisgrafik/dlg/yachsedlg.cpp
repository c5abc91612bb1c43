/*
 * Edits a y axis on copies of its unit list and value range. The range is stored in a base unit;
 * ZeigeWerte shows it in the unit chosen in the list, and OkButtonClick converts it back, sets the
 * field limits from the entered range and accepts if the fields pass. Typing in the scaling fields
 * switches automatic scaling off, and the crossing field and the two radio buttons displace one
 * another. ZeigeYAchseDlg copies both blocks back to the caller after Accepted.
 */
#include "app/ergebnisgrafik/dlg/yachsedlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ergebnisgrafik/dlg/achsenfelder.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"

TYAchseDlg::TYAchseDlg(const TEinheitensatz& einheiten, const TAchsensatz& bereich, QWidget* eltern)
    : TNubForm(eltern), Einheiten(einheiten), Bereich(bereich) {
  setObjectName(QStringLiteral("TYAchseDlg"));
  setWindowTitle(QtText(_("y-Achse")));
  auto* spalte = new QVBoxLayout(this);

  auto* oben = new QGridLayout;
  m_einheiten = new QComboBox(this);
  m_einheiten->setObjectName(QStringLiteral("EinhListe"));
  m_rechts = new QCheckBox(QtText(_("rechts anordnen")), this);
  m_rechts->setObjectName(QStringLiteral("rechts"));
  oben->addWidget(new QLabel(QtText(_("Einheit")), this), 0, 0);
  oben->addWidget(m_einheiten, 0, 1);
  oben->addWidget(m_rechts, 0, 2);
  oben->setColumnStretch(3, 1);
  spalte->addLayout(oben);

  auto* lage = new QGroupBox(QtText(_("Lage der X - Achse")), this);
  auto* lageRaster = new QGridLayout(lage);
  m_unten = new QRadioButton(QtText(_("Minimum")), lage);
  m_unten->setObjectName(QStringLiteral("unten"));
  m_oben = new QRadioButton(QtText(_("Maximum")), lage);
  m_oben->setObjectName(QStringLiteral("oben"));
  // Both may be cleared (a crossing value of its own): not exclusive.
  m_unten->setAutoExclusive(false);
  m_oben->setAutoExclusive(false);
  m_nullpunkt = Achsenzahlfeld(lage, "Nullpunkt", "-99999999999", "999999999999", 3);
  lageRaster->addWidget(m_unten, 0, 0);
  lageRaster->addWidget(m_oben, 0, 1);
  lageRaster->addWidget(new QLabel(QtText(_("X - Achse schneidet bei")), lage), 1, 0);
  lageRaster->addWidget(m_nullpunkt, 1, 1);
  lageRaster->setColumnStretch(2, 1);
  spalte->addWidget(lage);

  auto* skala = new QGroupBox(QtText(_("Skalierung")), this);
  auto* skalaRaster = new QGridLayout(skala);
  m_minimum = Achsenzahlfeld(skala, "MinY", "-9999999999", "9999999999", 2);
  m_maximum = Achsenzahlfeld(skala, "MaxY", "-999999999999", "9999999999999", 2);
  m_haupt = Achsenzahlfeld(skala, "HauptInterv", "0.001", "99999999", 4);
  m_auto = new QCheckBox(QtText(_("Skalierung automatisch")), skala);
  m_auto->setObjectName(QStringLiteral("auto"));
  m_raster = new QComboBox(skala);
  m_raster->setObjectName(QStringLiteral("RasterList"));
  skalaRaster->addWidget(new QLabel(QtText(_("Kleinstwert")), skala), 0, 0);
  skalaRaster->addWidget(m_minimum, 0, 1);
  skalaRaster->addWidget(new QLabel(QtText(_("HoEchstwert")), skala), 1, 0);
  skalaRaster->addWidget(m_maximum, 1, 1);
  skalaRaster->addWidget(new QLabel(QtText(_("Hauptintervall")), skala), 2, 0);
  skalaRaster->addWidget(m_haupt, 2, 1);
  skalaRaster->addWidget(m_auto, 3, 0, 1, 2);
  skalaRaster->addWidget(new QLabel(QtText(_("Raster")), skala), 4, 0);
  skalaRaster->addWidget(m_raster, 4, 1);
  skalaRaster->setColumnStretch(2, 1);
  spalte->addWidget(skala);
  spalte->addStretch(1);

  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  knoepfe.OK->setObjectName(QStringLiteral("OkButton"));
  knoepfe.Abbrechen->setObjectName(QStringLiteral("Abbruch"));
  spalte->addWidget(knoepfe.Panel);

  connect(knoepfe.OK, &QPushButton::clicked, this, [this] { OkButtonClick(); });
  connect(knoepfe.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(m_einheiten, &QComboBox::activated, this, [this] { EinhListeChange(); });
  // textEdited reports typing and not text set by the program, so it marks a change made by the
  // user.
  for (Tnumedit* feld : {m_minimum, m_maximum, m_haupt})
    connect(feld, &QLineEdit::textEdited, this, [this] { SkalaChange(); });
  connect(m_nullpunkt, &QLineEdit::textEdited, this, [this] { NullpunktChange(); });
  // QLineEdit has no signal for gaining focus; eventFilter watches for it instead.
  m_nullpunkt->installEventFilter(this);
  // Auto-exclusion is off, so the handler clears the other button itself. A second click on a set
  // button clears it as well and leaves the crossing to the number field.
  connect(m_unten, &QRadioButton::clicked, this, [this] {
    m_oben->setChecked(false);
    NullpunktChange();
  });
  connect(m_oben, &QRadioButton::clicked, this, [this] {
    m_unten->setChecked(false);
    NullpunktChange();
  });
  connect(m_raster, &QComboBox::activated, this, [this] { RasterListChange(); });
  resize(380, 330);
  FormCreate();
}

void TYAchseDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

bool TYAchseDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  // The event is passed on to the base afterwards, so the field still gets its focus as usual.
  if (objekt == m_nullpunkt && ereignis->type() == QEvent::FocusIn) NullPunktEnter();
  return TNubForm::eventFilter(objekt, ereignis);
}

void TYAchseDlg::FormShow() {
  TNubForm::FormShow();
  // Later shows keep what the user has entered.
  if (m_gezeigt) return;
  m_gezeigt = true;
  m_einheiten->clear();
  for (const std::string& name : Einheiten.Namen) {
    // The list ends at the first empty name, which keeps list position and unit index equal;
    // faktor(), offset() and OkButtonClick rely on that.
    if (name.empty()) break;
    m_einheiten->addItem(QtText(Uebersetze(name)));
  }
  m_einheiten->setCurrentIndex(Einheiten.Einheitenindex);
  m_raster->clear();
  for (const char* art : Rasterarten) m_raster->addItem(QtText(Uebersetze(art)));
  m_raster->setCurrentIndex(Bereich.Raster);
  ZeigeWerte();
}

// Asks a copy of the unit list with the chosen index, so trying out units leaves Einheiten
// unchanged until OK. An empty list gives -1, which is raised to 0.
double TYAchseDlg::faktor() const {
  TEinheitensatz gewaehlt = Einheiten;
  gewaehlt.Einheitenindex = std::max(m_einheiten->currentIndex(), 0);
  return gewaehlt.Faktor();
}

double TYAchseDlg::offset() const {
  TEinheitensatz gewaehlt = Einheiten;
  gewaehlt.Einheitenindex = std::max(m_einheiten->currentIndex(), 0);
  return gewaehlt.Offset();
}

// Shown value = stored value / factor + offset. With factor 0.5 and offset 32 a stored 20 appears
// as 72, and OK computes (72 - 32) * 0.5 = 20. The major step is a difference and takes no offset:
// a stored 10 appears as 20. While m_zeigtWerte is set, SkalaChange and NullpunktChange do
// nothing, so filling the form does not count as user input.
void TYAchseDlg::ZeigeWerte() {
  m_zeigtWerte = true;
  const double f = faktor(), o = offset();
  m_minimum->setWert(Bereich.Minimum / f + o);
  m_maximum->setWert(Bereich.Maximum / f + o);
  m_haupt->setWert(Bereich.Hauptintervall / f);
  m_nullpunkt->setWert(Bereich.Schnittpunkt / f + o);
  m_rechts->setChecked(Bereich.Rechts != 0);
  m_oben->setChecked(Bereich.SchnittBeiMax != 0);
  m_unten->setChecked(Bereich.SchnittBeiMin != 0);
  m_auto->setChecked(Bereich.Automatisch != 0);
  m_zeigtWerte = false;
}

void TYAchseDlg::EinhListeChange() { ZeigeWerte(); }

void TYAchseDlg::SkalaChange() {
  if (!m_zeigtWerte) m_auto->setChecked(false);
}

// Entering the field means a crossing value of its own, so neither end of the range may stay
// selected; otherwise OkButtonClick would overwrite the number.
void TYAchseDlg::NullPunktEnter() {
  m_unten->setChecked(false);
  m_oben->setChecked(false);
}

void TYAchseDlg::NullpunktChange() {
  // Records that the user set the crossing. It goes straight into the copy, so Cancel drops it
  // with the rest.
  if (!m_zeigtWerte) Bereich.Anker = 1;
}

void TYAchseDlg::RasterListChange() { Bereich.Raster = static_cast<uint8_t>(std::max(m_raster->currentIndex(), 0)); }

// Takes the whole form into the copies, then checks. A failed check keeps the dialog open with the
// copies already changed, and the next OK computes them anew from the fields.
void TYAchseDlg::OkButtonClick() {
  Bereich.Rechts = m_rechts->isChecked() ? 1 : 0;
  Bereich.SchnittBeiMax = m_oben->isChecked() ? 1 : 0;
  Bereich.SchnittBeiMin = m_unten->isChecked() ? 1 : 0;
  Einheiten.Einheitenindex = std::max(m_einheiten->currentIndex(), 0);
  const double f = faktor(), o = offset();
  const double minimum = m_minimum->getWert(), maximum = m_maximum->getWert();
  Bereich.Minimum = (minimum - o) * f;
  Bereich.Maximum = (maximum - o) * f;
  Bereich.Hauptintervall = m_haupt->getWert() * f;
  // The dialog has no field for the minor step; a major step of 10 gives 2.
  Bereich.Nebenintervall = Bereich.Hauptintervall / 5;
  // Still in the shown unit, so that the conversion below puts the crossing exactly on the stored
  // end of the range. With both buttons set, the maximum comes last and wins.
  if (m_unten->isChecked()) m_nullpunkt->setWert(minimum);
  if (m_oben->isChecked()) m_nullpunkt->setWert(maximum);
  Bereich.Schnittpunkt = (m_nullpunkt->getWert() - o) * f;
  Bereich.Automatisch = m_auto->isChecked() ? 1 : 0;

  // The limits are in the shown unit, and a difference again needs no offset. For a range from 0
  // to 60 the major step may lie between 2 and 60, which keeps the axis to at most 30 major steps.
  // The lower limit of the maximum is the minimum, so a reversed range does not fit.
  const double spanne = (Bereich.Maximum - Bereich.Minimum) / f;
  m_minimum->setMinWert(minimum);
  m_minimum->setMaxWert(minimum);
  m_maximum->setMinWert(minimum);
  m_maximum->setMaxWert(maximum);
  m_haupt->setMinWert(spanne / 30);
  m_haupt->setMaxWert(spanne);
  m_nullpunkt->setMinWert(minimum);
  // For the unit named GGGF the crossing may lie up to 60 above the maximum: with a maximum of
  // 100, up to 160.
  m_nullpunkt->setMaxWert(Einheiten.Name() == "GGGF" ? maximum + 60 : maximum);
  for (Tnumedit* feld : {m_minimum, m_maximum, m_haupt, m_nullpunkt})
    if (!feld->PruefeNumedit()) return;
  accept();
}

bool ZeigeYAchseDlg(TEinheitensatz& einheiten, TAchsensatz& bereich, QWidget* eltern) {
  TYAchseDlg dialog(einheiten, bereich, eltern);
  if (ZeigeModal(dialog) != QDialog::Accepted) return false;
  einheiten = dialog.Einheiten;
  bereich = dialog.Bereich;
  return true;
}
