/*
 * Edits a system's control record in a modal dialog that works on its own copy, m_daten. The
 * constructor builds the controls, and FormShow fills them from the copy whenever the dialog is
 * shown. Changes of the set temperature run through aktualisiereModus, which has
 * BerechneModusAnsicht work out the target, captions and visible edits and puts them on the
 * controls. OK reads the edits back into the copy, while the two sub-dialogs change it directly.
 * The caller's record is overwritten only after the dialog was accepted, so cancelling also drops
 * what was confirmed in a sub-dialog.
 */
#include "plugins/plantlib/dlg/systemregelungdlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/kern/meldungen.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/plantlib/dlg/heizkurvedlg.h"
#include "plugins/plantlib/dlg/netzvorlauftemperatur.h"

namespace {

// These codes are the values stored in the record and also the indexes into RBWaermeerzeuger, so
// their order must match the captions in the constructor. BHKW, as the highest, also serves as the
// upper bound in FormShow.
constexpr uint8_t Wandheizgeraet = 0, Pelletkessel = 1, Waermepumpe = 2, BHKW = 3;

// Takes an untranslated msgid as `text` and translates it here. The edit is created without a
// parent; it gets one, and with it an owner, when the caller adds it to a layout.
TAdvNEdit* temperaturEdit(const char* name, const char* text, TEinheiten& einheiten, bool nurLesen,
                          TFormelstring groesse = TFormelstring::Temperatur) {
  auto* e = new TAdvNEdit;
  e->setObjectName(QString::fromLatin1(name));
  e->SetAACaptionlabeltext(_(text));
  e->SetAAEinheiten(&einheiten);
  e->SetAAFormelZeichen(groesse);
  e->SetAAEditleft(220);
  e->SetAAReadOnly(nurLesen);
  return e;
}

// An edit whose GetWert throws yields `sonst`, so callers pass the record's present value and an
// unreadable entry leaves that value as it was.
double wert(const TAdvNEdit& edit, double sonst) {
  try {
    return edit.GetWert();
  } catch (const std::exception&) {
    return sonst;
  }
}

}  // namespace

double berechneWarmwasserZielwert(double solltemperatur) {
  if (solltemperatur < 40) return 65;
  // The two terms meet at 60 °C, where both give 70. Below that the flat slope wins (50 gives 67.5
  // against 60), above it the 10 K margin does (70 gives 80 against 72.5). At 40 the result is 65,
  // so there is no jump from the branch above.
  return std::max((solltemperatur - 40) * 0.25 + 65, solltemperatur + 10);
}

TModusAnsicht BerechneModusAnsicht(uint8_t waermeerzeuger, double solltemperatur, const TSystemregelungRec& daten) {
  TModusAnsicht a;
  // The caption stays a msgid, marked by N_ and translated by aktualisiereModus, whereas the mode
  // labels are translated here already.
  a.ZielwertBeschriftung = N_("Warmwasserzielwert");
  a.Modus1 = _("Modus 1: ") + _("65 °C");
  a.Modus2 = _("Modus 1: ") + _("40 °C");
  switch (waermeerzeuger) {
    case Wandheizgeraet:
      a.WWZielwert = berechneWarmwasserZielwert(solltemperatur);
      a.Modus1 = _("Modus 1:  Warmwasserzielwert");
      a.Modus2 = _("Modus 2:  Heizungszielwert");
      break;
    case Pelletkessel:
      // A pellet boiler has separate summer and winter targets: the main edit shows the summer one
      // under its own caption, the winter and heating edits appear, and the heating curve button
      // goes.
      a.WWZielwert = daten.WWZielwertSommer;
      a.ZielwertBeschriftung = N_("Warmwasserzielwert Sommer");
      a.WinterUndHeizungSichtbar = true;
      a.HeizkurveSichtbar = false;
      break;
    case Waermepumpe:
      a.WWZielwert = daten.WWZielwert;
      break;
    default:
      // BHKW and any code above it take the set temperature unchanged as the target.
      a.WWZielwert = solltemperatur;
      break;
  }
  return a;
}

TCorvellSystemregelungDLG::TCorvellSystemregelungDLG(const TSystemregelungRec& daten, QWidget* eltern)
    : TNubForm(eltern), m_daten(daten) {
  setObjectName(QStringLiteral("TCorvellSystemregelungDLG"));
  setWindowTitle(QtText(_("Systemregelung")));
  try {
    Einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    // A missing or unreadable unit table is only logged, so the dialog still opens.
    DebugMeldung(std::string("Systemregelung ohne Einheitentabelle: ") + fehler.what());
  }
  auto* spalte = new QVBoxLayout(this);
  auto* ueberschrift = new QLabel(QtText(_("Systemregelung / Puffermanager")));
  ueberschrift->setObjectName(QStringLiteral("LUeberschrift"));
  spalte->addWidget(ueberschrift);

  auto* gruppen = new QHBoxLayout;
  RGAnwendung = new QGroupBox;
  RGAnwendung->setObjectName(QStringLiteral("RGAnwendung"));
  auto* anwendung = new QVBoxLayout(RGAnwendung);
  RBWohnung = new QRadioButton(QtText(_("Wohnungsanwendung")));
  RBWohnung->setObjectName(QStringLiteral("RBWohnung"));
  RBSportstaette = new QRadioButton(QtText(_("SportstaEtte/Hotel")));
  RBSportstaette->setObjectName(QStringLiteral("RBSportstaette"));
  anwendung->addWidget(RBWohnung);
  anwendung->addWidget(RBSportstaette);
  gruppen->addWidget(RGAnwendung);
  RGWaermeerzeuger = new QGroupBox;
  RGWaermeerzeuger->setObjectName(QStringLiteral("RGWaermeerzeuger"));
  auto* quelle = new QVBoxLayout(RGWaermeerzeuger);
  const char* quellen[4] = {N_("Wandheizgerät"), N_("Pelletkessel"), N_("Wärmepumpe"), N_("BHKW")};
  for (int i = 0; i < 4; ++i) {
    RBWaermeerzeuger[i] = new QRadioButton(QtText(_(quellen[i])));
    RBWaermeerzeuger[i]->setObjectName(QStringLiteral("RBWaermeerzeuger%1").arg(i));
    quelle->addWidget(RBWaermeerzeuger[i]);
    // Qt emits clicked for user clicks but not for setChecked, which is why FormShow has to call
    // aktualisiereModus itself after checking a button.
    connect(RBWaermeerzeuger[i], &QRadioButton::clicked, this, &TCorvellSystemregelungDLG::aktualisiereModus);
  }
  gruppen->addWidget(RGWaermeerzeuger);
  spalte->addLayout(gruppen);

  AdvNWWSolltemperatur = temperaturEdit("AdvNWWSolltemperatur", N_("Warmwassersolltemperatur"), Einheiten, false);
  // aktualisiereModus writes to the target edits but not to this one, so the connection can't feed
  // back into itself.
  connect(AdvNWWSolltemperatur, &TAdvNEdit::OnValidChange, this, &TCorvellSystemregelungDLG::aktualisiereModus);
  spalte->addWidget(AdvNWWSolltemperatur);

  GBSpeicherzieltemperaturen = new QGroupBox(QtText(_("Speicherzieltemperaturen")));
  GBSpeicherzieltemperaturen->setObjectName(QStringLiteral("GBSpeicherzieltemperaturen"));
  auto* ziele = new QVBoxLayout(GBSpeicherzieltemperaturen);
  AdvNWWZielwert = temperaturEdit("AdvNWWZielwert", N_("Warmwasserzielwert"), Einheiten, true);
  AdvNWWZielwertWinter = temperaturEdit("AdvNWWZielwertWinter", N_("Warmwasserzielwert Winter"), Einheiten, true);
  AdvNHzgZielwert = temperaturEdit("AdvNHzgZielwert", N_("Heizungszielwert "), Einheiten, true);
  BtnHeizkurve = new QPushButton(QtText(_("Heizkurve definieren")));
  BtnHeizkurve->setObjectName(QStringLiteral("BtnHeizkurve"));
  for (QWidget* w : std::initializer_list<QWidget*>{AdvNWWZielwert, AdvNWWZielwertWinter, AdvNHzgZielwert})
    ziele->addWidget(w);
  auto* knopfzeile = new QHBoxLayout;
  knopfzeile->addWidget(BtnHeizkurve);
  knopfzeile->addStretch(1);
  ziele->addLayout(knopfzeile);
  spalte->addWidget(GBSpeicherzieltemperaturen);

  GBSolarstation = new QGroupBox(QtText(_("Solarstation")));
  GBSolarstation->setObjectName(QStringLiteral("GBSolarstation"));
  auto* station = new QVBoxLayout(GBSolarstation);
  station->addWidget(new QLabel(QtText(_("Die Solarstation  kann auf folgende Zielwerte hin  regeln:"))));
  LModus1 = new QLabel;
  LModus1->setObjectName(QStringLiteral("LModus1"));
  LModus2 = new QLabel;
  LModus2->setObjectName(QStringLiteral("LModus2"));
  AdvNModus3 = temperaturEdit("AdvNModus3", N_("Modus 3: Tempdifferenz="), Einheiten, true, TFormelstring::DeltaT);
  for (QWidget* w : std::initializer_list<QWidget*>{LModus1, LModus2, AdvNModus3}) station->addWidget(w);
  // Though the group is hidden, its labels and AdvNModus3 are still filled, and BtnOKClick still
  // reads AdvNModus3.
  GBSolarstation->hide();
  spalte->addWidget(GBSolarstation);
  spalte->addStretch(1);

  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  BtnZeitfenster = new QPushButton(QtText(_("Zeitfenster Nachheizung")), knoepfe.Panel);
  BtnZeitfenster->setObjectName(QStringLiteral("BtnZeitfenster"));
  // The cast is unchecked and relies on BaueKnopfleiste giving its panel a QHBoxLayout; index 0
  // puts the button at the far left.
  static_cast<QHBoxLayout*>(knoepfe.Panel->layout())->insertWidget(0, BtnZeitfenster);
  BtnOK = knoepfe.OK;
  BtnOK->setText(QtText(_("Ok")));
  BtnAbbrechen = knoepfe.Abbrechen;
  spalte->addWidget(knoepfe.Panel);

  connect(BtnHeizkurve, &QPushButton::clicked, this, &TCorvellSystemregelungDLG::BtnHeizkurveClick);
  connect(BtnZeitfenster, &QPushButton::clicked, this, &TCorvellSystemregelungDLG::BtnZeitfensterClick);
  connect(BtnOK, &QPushButton::clicked, this, &TCorvellSystemregelungDLG::BtnOKClick);
  connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
  resize(520, 400);
  // Has to follow the creation of the controls, since the styling can only reach those that exist.
  FormCreate();
  // The heading in bold, after the styling gave every control the standard font.
  QFont fett = ueberschrift->font();
  fett.setBold(true);
  fett.setPointSize(fett.pointSize() + 2);
  ueberschrift->setFont(fett);
}

void TCorvellSystemregelungDLG::showEvent(QShowEvent* ereignis) {
  FormShow();
  TNubForm::showEvent(ereignis);
}

uint8_t TCorvellSystemregelungDLG::waermeerzeuger() const {
  for (uint8_t i = 0; i < 4; ++i)
    if (RBWaermeerzeuger[i]->isChecked()) return i;
  // With no button checked, the wall-hung boiler's code stands in, so the result is a valid index
  // from 0 to 3.
  return Wandheizgeraet;
}

void TCorvellSystemregelungDLG::FormShow() {
  TNubForm::FormShow();
  AdvNWWSolltemperatur->SetWert(m_daten.WWSolltemperatur);
  AdvNWWZielwert->SetWert(m_daten.WWZielwert);
  AdvNWWZielwertWinter->SetWert(m_daten.WWZielwertWinter);
  AdvNHzgZielwert->SetWert(m_daten.HzgZielwert);
  AdvNModus3->SetWert(m_daten.Modus3Differenz);
  (m_daten.Wohnungsanwendung != 0 ? RBWohnung : RBSportstaette)->setChecked(true);
  // The bound keeps the index inside the four buttons: a stored 7 checks button 3, and OK then
  // writes 3 back.
  RBWaermeerzeuger[std::min<uint8_t>(m_daten.Waermeerzeuger, BHKW)]->setChecked(true);
  RGWaermeerzeuger->setEnabled(false);
  // Comes last because it reads the checked button and the set temperature filled in above.
  aktualisiereModus();
}

void TCorvellSystemregelungDLG::aktualisiereModus() {
  const TModusAnsicht a =
      BerechneModusAnsicht(waermeerzeuger(), wert(*AdvNWWSolltemperatur, m_daten.WWSolltemperatur), m_daten);
  AdvNWWZielwert->SetAACaptionlabeltext(_(a.ZielwertBeschriftung));
  // Replaces the stored target FormShow put here: a wall-hung boiler with a set temperature of 50
  // °C shows 67.5.
  AdvNWWZielwert->SetWert(a.WWZielwert);
  AdvNWWZielwertWinter->SetWert(m_daten.WWZielwertWinter);
  AdvNHzgZielwert->SetWert(m_daten.HzgZielwert);
  AdvNWWZielwertWinter->setVisible(a.WinterUndHeizungSichtbar);
  AdvNHzgZielwert->setVisible(a.WinterUndHeizungSichtbar);
  BtnHeizkurve->setVisible(a.HeizkurveSichtbar);
  LModus1->setText(QtText(a.Modus1));
  LModus2->setText(QtText(a.Modus2));
}

void TCorvellSystemregelungDLG::BtnOKClick() {
  m_daten.WWSolltemperatur = wert(*AdvNWWSolltemperatur, m_daten.WWSolltemperatur);
  m_daten.WWZielwert = wert(*AdvNWWZielwert, m_daten.WWZielwert);
  // One edit serves both fields, so the summer target follows the shown target whatever the heat
  // source is.
  m_daten.WWZielwertSommer = m_daten.WWZielwert;
  m_daten.WWZielwertWinter = wert(*AdvNWWZielwertWinter, m_daten.WWZielwertWinter);
  m_daten.HzgZielwert = wert(*AdvNHzgZielwert, m_daten.HzgZielwert);
  m_daten.Modus3Differenz = wert(*AdvNModus3, m_daten.Modus3Differenz);
  m_daten.Wohnungsanwendung = RBWohnung->isChecked() ? 1 : 0;
  m_daten.Waermeerzeuger = waermeerzeuger();
  accept();
}

void TCorvellSystemregelungDLG::BtnHeizkurveClick() {
  THeizkurveDLG dialog(this);
  // The heating target doubles as the curve's maximum flow temperature. Mind the order: setzeWerte
  // takes it last, gibWerte returns it first, and swapped doubles would still compile.
  dialog.FrNetzvorlauftemperatur1->setzeWerte(&Einheiten, m_daten.Aussentemperaturgrenze, m_daten.MinAussentemperatur,
                                              m_daten.MinVorlauf, m_daten.HzgZielwert);
  if (ZeigeModal(dialog) != QDialog::Accepted) return;
  double maxVL = 0, minVL = 0, grenze = 0, minAussen = 0;
  // Reading into locals first means that a refusal by gibWerte leaves all four fields of the
  // record unchanged.
  if (!dialog.FrNetzvorlauftemperatur1->gibWerte(maxVL, minVL, grenze, minAussen)) return;
  m_daten.HzgZielwert = maxVL;
  m_daten.MinVorlauf = minVL;
  m_daten.Aussentemperaturgrenze = grenze;
  m_daten.MinAussentemperatur = minAussen;
  AdvNHzgZielwert->SetWert(m_daten.HzgZielwert);
}

void TCorvellSystemregelungDLG::BtnZeitfensterClick() {
  // The dialog works directly on the fields of m_daten, so its changes reach the caller only if
  // this dialog is closed with OK as well.
  ZeigeBetriebszeiten(m_daten.Betriebszeiten, m_daten.NurImSommer, m_daten.AlleTageGleich);
}

int ZeigeSystemregelung(TSystemregelungRec& daten) {
  TCorvellSystemregelungDLG dialog(daten);
  const int ergebnis = ZeigeModal(dialog);
  // The copy is taken back whole, including fields that have no edit here, such as the curve's
  // limits and the operating times.
  if (ergebnis == QDialog::Accepted) daten = dialog.Daten();
  return ergebnis;
}

void ZeigeSystemregelungDLG(TAbstractKomp&, int32_t& code, void* daten) {
  // The void pointer carries no type, so the caller must pass a TSystemregelungRec or null; null
  // is caught below before it is dereferenced.
  auto* satz = static_cast<TSystemregelungRec*>(daten);
  if (!FensterMoeglich(code)) return;
  if (satz == nullptr) {
    code = mrCancel;
    return;
  }
  code = ZeigeSystemregelung(*satz);
}
