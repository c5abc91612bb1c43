/*
 * Edits the period, recording interval and pre-run in Daten, a working copy that replaces the
 * caller's settings only on OK. FormShow fills the controls once, so Daten has to be set before
 * it. Choosing a month, a date or a radio button leads to SetzeModus, which computes Begin and
 * End, offers the intervals that fit the new length and resets the interval choice. The pre-run
 * and the chosen interval stay in the controls until BtnOKClick has checked the entries and
 * Uebernehmen reads them.
 */
#include "app/dialoge/simulationsdlg.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/dialoge/simulationszeitraum.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/bildschirmanpassung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"

namespace {

// The position is the value kept in Daten.TimeComboBox and passed to SetzeMonatszeitraum: 0 is the
// whole year, 1 to 12 are the months. Reordering the list would change the meaning of stored
// settings.
constexpr const char* Monate[] = {N_("ganzjaEhrig"), N_("Januar"),    N_("Februar"), N_("MaErz"),
                                  N_("April"),       N_("Mai"),       N_("Juni"),    N_("Juli"),
                                  N_("August"),      N_("September"), N_("Oktober"), N_("November"),
                                  N_("Dezember")};
// The position is stored as Daten.RunBeforeComboBox, and Jahre must stay the index of the years
// entry.
constexpr const char* Vorlaufeinheiten[] = {N_("Tage"), N_("Wochen"), N_("Monate"), N_("Jahre")};
constexpr int32_t Jahre = 3;  // the pre-run unit whose count is at most 10

template <typename T>
T* mitName(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

TSimulationsDlg::TSimulationsDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TSimulationsDlg"));
  setWindowTitle(QtText(_("Simulationszeitraum")));
  auto* spalte = new QVBoxLayout(this);

  auto* zeitraum = new QGroupBox(QtText(_("Simulationszeitraum")), this);
  auto* raster = new QGridLayout(zeitraum);
  m_standard = mitName(new QRadioButton(zeitraum), "RBSimzeitdefault");
  m_frei = mitName(new QRadioButton(zeitraum), "RBSimzeitvonbis");
  m_monat = mitName(new QComboBox(zeitraum), "CBSimZeitCB");
  for (const char* monat : Monate) m_monat->addItem(QtText(Uebersetze(monat)));
  m_start = mitName(new TDateEdit(zeitraum), "DStartSim");
  m_ende = mitName(new TDateEdit(zeitraum), "DEndeSim");
  raster->addWidget(m_standard, 0, 0);
  raster->addWidget(m_monat, 0, 1, 1, 3);
  raster->addWidget(m_frei, 1, 0);
  raster->addWidget(new QLabel(QtText(_("Start :")), zeitraum), 1, 1);
  raster->addWidget(m_start, 1, 2);
  raster->addWidget(new QLabel(QtText(_("Ende : ")), zeitraum), 2, 1);
  raster->addWidget(m_ende, 2, 2);
  raster->setColumnStretch(3, 1);
  spalte->addWidget(zeitraum);
  auto* knoepfe = new QButtonGroup(this);
  knoepfe->addButton(m_standard);
  knoepfe->addButton(m_frei);

  auto* aufzeichnung = new QGroupBox(QtText(_("Aufzeichnungsintervall: ")), this);
  auto* zeile = new QHBoxLayout(aufzeichnung);
  m_intervall = mitName(new QComboBox(aufzeichnung), "CBAufzIntervall");
  zeile->addWidget(m_intervall);
  zeile->addStretch(1);
  spalte->addWidget(aufzeichnung);

  auto* vorlauf = new QGroupBox(QtText(_("Vorlauf")), this);
  auto* vorlaufzeile = new QHBoxLayout(vorlauf);
  vorlaufzeile->addWidget(new QLabel(QtText(_("VorlaufSim:")), vorlauf));
  m_vorlauf = mitName(new Tnumedit(vorlauf), "NVorlaufzahl");
  m_vorlauf->SetaGesamt(3);
  m_vorlauf->SetaMin("0");
  m_vorlauf->SetaMax("99");
  m_vorlauf->setMaximumWidth(60);
  m_vorlaufEinheit = mitName(new QComboBox(vorlauf), "CBVorlaufCB");
  for (const char* einheit : Vorlaufeinheiten) m_vorlaufEinheit->addItem(QtText(Uebersetze(einheit)));
  vorlaufzeile->addWidget(m_vorlauf);
  vorlaufzeile->addWidget(m_vorlaufEinheit);
  vorlaufzeile->addStretch(1);
  spalte->addWidget(vorlauf);
  spalte->addStretch(1);

  const TKnopfleiste unten = BaueKnopfleiste(*this);
  spalte->addWidget(unten.Panel);

  connect(unten.OK, &QPushButton::clicked, this, [this] { BtnOKClick(); });
  connect(unten.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // activated comes only from a choice by the user, so setCurrentIndex in Anzeigen does not run
  // the handler.
  connect(m_monat, &QComboBox::activated, this, [this] { CBSimZeitCBChange(); });
  connect(m_standard, &QRadioButton::clicked, this, [this] { RBSimzeitdefaultClick(); });
  connect(m_frei, &QRadioButton::clicked, this, [this] { RBSimzeitdefaultClick(); });
  connect(m_vorlaufEinheit, &QComboBox::currentIndexChanged, this, [this] { CBVorlaufCBChange(); });
  connect(m_vorlauf, &QLineEdit::editingFinished, this, [this] { NVorlaufzahlExit(); });
  for (TDateEdit* datum : {m_start, m_ende})
    connect(datum, &QLineEdit::textChanged, this, [this] { DStartSimChange(); });
  for (QWidget* feld : {static_cast<QWidget*>(m_monat), static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_ende)})
    feld->installEventFilter(this);
  resize(420, 330);
  FormCreate();
  PasseFormAnBildschirm(*this);
}

void TSimulationsDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

// The fields of the other mode stay enabled, so entering one switches to its mode. A click into a
// field that already has the focus brings no FocusIn, which is why the mouse press counts too. The
// event still goes on to the control.
bool TSimulationsDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::FocusIn || ereignis->type() == QEvent::MouseButtonPress) CBSimZeitCBEnter(objekt);
  return TNubForm::eventFilter(objekt, ereignis);
}

void TSimulationsDlg::FormShow() {
  TNubForm::FormShow();
  // ZeigeSimulationszeitraum calls this before showing and showEvent calls it again; a second
  // filling would discard a changed interval or pre-run.
  if (m_gezeigt) return;
  m_gezeigt = true;
  Anzeigen();
  // Has to follow Anzeigen, whose SetzeModus selects the default. A stored interval that is not
  // offered leaves that default: 6 minutes for a whole year finds only 1 hour and 1 day, so 1 hour
  // stays.
  waehleIntervall(Daten.SaveIntervall);
}

// Must run before BestimmeIntervalle, which takes the labels of the list from m_intervalltexte.
void TSimulationsDlg::LadeIntervalltexte() {
  for (size_t i = 0; i < Intervalltexte.size(); ++i) m_intervalltexte[i] = Uebersetze(Intervalltexte[i]);
}

void TSimulationsDlg::Anzeigen() {
  // Without the flag, setting the start date would run DStartSimChange, and SetzeModus could
  // overwrite Daten.TimeEnd with the end field before that field is filled.
  m_zeigtAn = true;
  LadeIntervalltexte();
  m_monat->setCurrentIndex(Daten.TimeComboBox);
  m_start->setZeit(Daten.TimeBegin);
  m_ende->setZeit(Daten.TimeEnd);
  m_vorlauf->setWert(Daten.RunBefore);
  m_vorlaufEinheit->setCurrentIndex(Daten.RunBeforeComboBox);
  m_zeigtAn = false;
  // Called directly because setting an index that is already current sends no change signal, and
  // the limit must fit the unit in either case.
  CBVorlaufCBChange();
  SetzeModus(Daten.Default);
  Daten.SimIntervall = 6;
}

void TSimulationsDlg::faerbe(QWidget& feld, bool aktiv) {
  QPalette palette = feld.palette();
  palette.setColor(QPalette::Text, aktiv ? QColor(Qt::black) : palette.color(QPalette::Disabled, QPalette::Text));
  feld.setPalette(palette);
}

// Writes Begin and End straight into Daten. The free dates are copied to TimeBegin and TimeEnd
// only in the free mode, so a switch to the month list keeps the last ones. setChecked sends no
// clicked signal, so the radio handlers do not call back into this method.
void TSimulationsDlg::SetzeModus(bool standardzeitraum) {
  Standardzeitraum = standardzeitraum;
  m_standard->setChecked(standardzeitraum);
  m_frei->setChecked(!standardzeitraum);
  faerbe(*m_start, !standardzeitraum);
  faerbe(*m_ende, !standardzeitraum);
  faerbe(*m_monat, standardzeitraum);
  if (standardzeitraum) {
    SetzeMonatszeitraum(Daten.TimeComboBox, Daten);
  } else {
    Daten.TimeBegin = m_start->getZeit();
    Daten.TimeEnd = m_ende->getZeit();
    Daten.Begin = Daten.TimeBegin;
    Daten.End = Daten.TimeEnd;
  }
  // The offer depends on Begin and End, so it is renewed only after both are set.
  Standardintervall = BestimmeIntervalle();
  waehleIntervall(Standardintervall);
}

int32_t TSimulationsDlg::BestimmeIntervalle() {
  const TIntervallangebot angebot =
      ::BestimmeIntervalle(Daten.Begin, Daten.End, Pfade().Qualitaetsmodus, Daten.ImmerEinMinutenSchritt);
  IntervallVon = angebot.Von;
  IntervallBis = angebot.Bis;
  m_intervall->clear();
  for (int32_t i = IntervallVon; i <= IntervallBis; ++i)
    m_intervall->addItem(QtText(m_intervalltexte[static_cast<size_t>(i)]));
  // Adding to an empty combo box selects its first entry; clearing that leaves the choice to
  // waehleIntervall.
  m_intervall->setCurrentIndex(-1);
  return angebot.Standardintervall;
}

// List positions count from IntervallVon: with an offer of 2 to 3, 60 minutes is table index 2 and
// list position 0. A value outside the offer leaves the selection as it is.
void TSimulationsDlg::waehleIntervall(int32_t minuten) {
  for (int32_t i = IntervallVon; i <= IntervallBis; ++i)
    if (Aufzeichnungsintervalle[static_cast<size_t>(i)] == minuten) m_intervall->setCurrentIndex(i - IntervallVon);
}

void TSimulationsDlg::Uebernehmen() {
  Daten.Default = Standardzeitraum;
  Daten.TimeComboBox = m_monat->currentIndex();
  Daten.RunBefore = static_cast<int32_t>(std::trunc(m_vorlauf->getWert()));
  Daten.RunBeforeComboBox = m_vorlaufEinheit->currentIndex();
  Daten.SetzeVorlaufMinuten();
  const int gewaehlt = m_intervall->currentIndex();
  // In quality mode up to 7 days the default of 1 minute is not in the list, which offers 6
  // minutes only. Nothing is selected then, and 1 minute is stored.
  Daten.SaveIntervall = gewaehlt < 0 ? 1 : Aufzeichnungsintervalle[static_cast<size_t>(IntervallVon + gewaehlt)];
  Daten.SimIntervall = Daten.ImmerEinMinutenSchritt ? 1 : 6;
}

void TSimulationsDlg::BtnOKClick() {
  // The date fields count only in the free mode, so an unfinished date does not block a month or
  // the whole year. Equal dates pass and give a period of one day.
  if (!Standardzeitraum) {
    if (!m_start->DatumGueltig() || !m_ende->DatumGueltig()) return;
    if (m_ende->getZeit() < m_start->getZeit()) {
      MeldungsDialog(_("Es kann nicht uEber die Jahresgrenze simuliert werden!"), mtError, mbOKOnly, 0, mbOK);
      m_ende->setFocus();
      return;
    }
  }
  // A refused pre-run keeps the dialog open, before Uebernehmen has changed anything.
  if (!m_vorlauf->PruefeNumedit()) return;
  Uebernehmen();
  accept();
}

void TSimulationsDlg::CBSimZeitCBChange() {
  // SetzeModus reads the month from Daten, not from the list, so it has to be stored first.
  Daten.TimeComboBox = m_monat->currentIndex();
  SetzeModus(true);
}

void TSimulationsDlg::RBSimzeitdefaultClick() { SetzeModus(m_standard->isChecked()); }

void TSimulationsDlg::CBSimZeitCBEnter(QObject* sender) {
  if (m_zeigtAn) return;
  if (sender == m_monat) m_standard->setChecked(true);
  else m_frei->setChecked(true);
  SetzeModus(m_standard->isChecked());
}

// Reacts to each change of the text but waits until the edited date is valid, so a half-typed one
// does not move the period. The field is found through sender(), so a direct call outside a signal
// does nothing.
void TSimulationsDlg::DStartSimChange() {
  if (m_zeigtAn) return;
  const auto* datum = dynamic_cast<const TDateEdit*>(sender());
  if (datum != nullptr && datum->DatumGueltig()) SetzeModus(m_standard->isChecked());
}

void TSimulationsDlg::CBVorlaufCBChange() {
  const bool jahre = m_vorlaufEinheit->currentIndex() == Jahre;
  m_vorlauf->SetaMax(jahre ? "10" : "99");
}

void TSimulationsDlg::NVorlaufzahlExit() {
  // Sets the limit of the chosen unit before the check: 10 for years, 99 otherwise.
  CBVorlaufCBChange();
  m_vorlauf->PruefeNumedit();
}

bool ZeigeSimulationszeitraum(TSimulationsdata& daten, QWidget* eltern) {
  TSimulationsDlg dialog(eltern);
  // The copy must be in place before FormShow, which reads it only once.
  dialog.Daten = daten;
  dialog.FormShow();
  if (ZeigeModal(dialog) != QDialog::Accepted) return false;
  daten = dialog.Daten;
  return true;
}
