#include "plugins/storagelib/dlg/wwspeicherdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <cmath>
#include <stdexcept>

#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/brennstoffcombo.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/storagelib/dlg/wwspeicherdlgwerte.h"
#include "plugins/storagelib/speicherhilfen.h"
#include "plugins/storagelib/speichertauschergrenzen.h"
#include "plugins/storagelib/wwspeichergrenzen.h"

namespace {

using W = TWertebereichArt;
const TWertebereich Positiv{W::positiv};
const TWertebereich PositivOderNull{W::positiv, W::zero};
const TWertebereich Beliebig{W::positiv, W::negativ, W::zero};

// The example set temperature of the hot water that the relative set
// temperature is explained on [°C].
constexpr double BeispielWWSoll = 45;

QLabel* beschriftung(const char* text, QWidget* eltern) {
  return new QLabel(QtText(MitDoppelpunkt(Uebersetze(text))), eltern);
}

QRadioButton* radio(const char* name, const char* text, QWidget* eltern) {
  auto* r = new QRadioButton(QtText(Uebersetze(text)), eltern);
  r->setObjectName(QString::fromLatin1(name));
  return r;
}

QGroupBox* gruppe(const char* name, const char* text, QWidget* eltern = nullptr) {
  auto* g = new QGroupBox(QtText(Uebersetze(text)), eltern);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

QCheckBox* haken(const char* name, const char* text, QWidget* eltern) {
  auto* c = new QCheckBox(QtText(Uebersetze(text)), eltern);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

QPushButton* lupe(const char* name, QWidget* eltern) {
  auto* k = new QPushButton(eltern);
  k->setObjectName(QString::fromLatin1(name));
  k->setIcon(k->style()->standardIcon(QStyle::SP_FileDialogContentsView));
  k->setToolTip(QtText(_("Detaillierte Eingabe der Betriebszeiten")));
  return k;
}

}  // namespace

TStdWWSpeicherDlg::~TStdWWSpeicherDlg() = default;

TStdWWSpeicherDlg::TStdWWSpeicherDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TStdWWSpeicherDlg"));
  // A numeric edit in row `zeile` of the grid: caption, edit, unit label.
  const auto nedit = [this](QGridLayout& raster, int zeile, int spalte, const char* name, const char* text,
                            TFormelstring groesse, const TWertebereich& bereich, const char* min,
                            const char* max) {
    QWidget* eltern = raster.parentWidget();
    auto* edit = new TNEdit(eltern);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(15);
    edit->SetAEinheiten(&Einheiten2);
    edit->SetAFormelZeichen(groesse);
    edit->SetAWerteB(bereich);
    edit->SetAMinimum(min);
    edit->SetAMaximum(max);
    auto* einheit = new QLabel(eltern);
    // A count or ratio has no unit to show.
    if (groesse != TFormelstring::Pseudoeinheit) edit->SetALabEnht(einheit);
    if (text != nullptr) {
      auto* label = beschriftung(text, eltern);
      edit->SetALabTxt(label);
      raster.addWidget(label, zeile, spalte);
    }
    raster.addWidget(edit, zeile, spalte + 1);
    raster.addWidget(einheit, zeile, spalte + 2);
    return edit;
  };
  // An edit of a field whose rules the store shares with the run's check.
  const auto feldedit = [&](QGridLayout& raster, int zeile, int spalte, const TNFeld& feld) {
    return nedit(raster, zeile, spalte, feld.Name, feld.Beschriftung, feld.Groesse, feld.Bereich, feld.Minimum,
                 feld.Maximum);
  };
  const auto verlassen = [this](TNEdit* edit, auto handler) {
    connect(edit, &QLineEdit::editingFinished, this, handler);
  };

  // Page "Parameter": the volume, fixed or specific, and the insulation.
  Label2->setText(QtText(MitDoppelpunkt(_("Bezeichnung"))));
  auto* volumen = new QWidget;
  auto* volumenzeile = new QHBoxLayout(volumen);
  volumenzeile->setContentsMargins(0, 0, 0, 0);
  gbfest = gruppe("gbfest", "");
  rbfest = radio("rbfest", N_("fest"), gbfest);
  auto* fest = new QGridLayout(gbfest);
  fest->addWidget(rbfest, 0, 0, 1, 3);
  eHersteller = new QLineEdit(gbfest);
  eHersteller->setObjectName(QStringLiteral("eHersteller"));
  eTyp = new QLineEdit(gbfest);
  eTyp->setObjectName(QStringLiteral("eTyp"));
  fest->addWidget(beschriftung(N_("Hersteller"), gbfest), 1, 0);
  fest->addWidget(eHersteller, 1, 1, 1, 2);
  fest->addWidget(beschriftung(N_("Typ"), gbfest), 2, 0);
  fest->addWidget(eTyp, 2, 1, 1, 2);
  NVolumenfest = feldedit(*fest, 3, 0, WWSpeicherfeld("NVolumenfest"));
  NVolumenfest->setToolTip(QtText(_("Volumen je Speicher")));
  Nanzahlspeicher = nedit(*fest, 4, 0, "Nanzahlspeicher", N_("Anzahl der Speicher"), TFormelstring::Pseudoeinheit,
                          Positiv, "1", "10");
  Nanzahlspeicher->setToolTip(QtText(_("Das Gesamtvolumen der Speichergruppe ist das Produkt aus dem vorgegebenem "
                                       "Volumen und der Anzahl")));
  fest->setRowStretch(5, 1);
  gbspezifisch = gruppe("gbspezifisch", "");
  rbspezifisch = radio("rbspezifisch", N_("spezifisch"), gbspezifisch);
  auto* spez = new QGridLayout(gbspezifisch);
  spez->addWidget(rbspezifisch, 0, 0, 1, 3);
  NVolumenspez_proqm = nedit(*spez, 1, 0, "NVolumenspez_proqm", nullptr, TFormelstring::VolumenProFlaeche,
                             PositivOderNull, "", "");
  auto* proqm = new QLabel(QtText(_("pro KollektorflaEche")), gbspezifisch);
  proqm->setObjectName(QStringLiteral("LVolumenspez_proqm"));
  spez->addWidget(proqm, 1, 3);
  LPlus = new QLabel(QStringLiteral(" + "), gbspezifisch);
  LPlus->setObjectName(QStringLiteral("LPlus"));
  spez->addWidget(LPlus, 2, 1);
  NVolumenspez_proz =
      nedit(*spez, 3, 0, "NVolumenspez_proz", nullptr, TFormelstring::Prozent, PositivOderNull, "", "");
  auto* proz = new QLabel(QtText(_("des durchschnittl. Tagesverbrauchs")), gbspezifisch);
  proz->setObjectName(QStringLiteral("LVolumenspez_proz"));
  spez->addWidget(proz, 3, 3);
  spez->setRowStretch(4, 1);
  volumenzeile->addWidget(gbfest, 1);
  volumenzeile->addWidget(gbspezifisch, 1);
  fuegeParameterHinzu(volumen);
  auto* daemmung = new QWidget;
  auto* daemmraster = new QGridLayout(daemmung);
  daemmraster->setContentsMargins(0, 0, 0, 0);
  NHdurchD = feldedit(*daemmraster, 0, 0, WWSpeicherfeld("NHdurchD"));
  static_cast<QLabel*>(daemmraster->itemAtPosition(0, 2)->widget())->setText(QtText(_("x Durchmesser")));
  Ndicke = feldedit(*daemmraster, 1, 0, WWSpeicherfeld("Ndicke"));
  Nlambda = feldedit(*daemmraster, 2, 0, WWSpeicherfeld("Nlambda"));
  daemmraster->setColumnStretch(3, 1);
  fuegeParameterHinzu(daemmung);
  connect(rbfest, &QRadioButton::clicked, this, [this] { rbfestClick(true); });
  connect(rbspezifisch, &QRadioButton::clicked, this, [this] { rbspezifischClick(true); });
  for (TNEdit* e : {NVolumenfest, Nanzahlspeicher, NVolumenspez_proqm, NVolumenspez_proz})
    verlassen(e, &TStdWWSpeicherDlg::NVolumenfestExit);
  for (QLineEdit* e : {eHersteller, eTyp, Edit1})
    connect(e, &QLineEdit::textEdited, this, &TStdWWSpeicherDlg::eHerstellerChange);

  // Page "AnschluEsse": height and loss of every connection.
  TabSheet5 = new QWidget;
  TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
  auto* anschluesse = new QVBoxLayout(TabSheet5);
  auto* festeAnschluesse = new QWidget(TabSheet5);
  auto* raster = new QGridLayout(festeAnschluesse);
  raster->addWidget(new QLabel(QtText(_("HoEhe")), festeAnschluesse), 0, 1);
  raster->addWidget(new QLabel(QtText(_("Verluste")), festeAnschluesse), 0, 3);
  const auto festeHoehe = [&](int zeile, const char* name, const char* text, const char* prozent) {
    auto* e = new QLineEdit(QString::fromLatin1(prozent), festeAnschluesse);
    e->setObjectName(QString::fromLatin1(name));
    e->setEnabled(false);
    raster->addWidget(beschriftung(text, festeAnschluesse), zeile, 0);
    raster->addWidget(e, zeile, 1);
    raster->addWidget(new QLabel(QStringLiteral("%"), festeAnschluesse), zeile, 2);
    return e;
  };
  EHWWaus = festeHoehe(1, "EHWWaus", N_("Austritt - oben"), "99");
  NVWWaus = nedit(*raster, 1, 2, "NVWWaus", nullptr, TFormelstring::spez_Verluste, PositivOderNull, "0", "10");
  EHKWein = festeHoehe(2, "EHKWein", N_("Eintritt - unten"), "1");
  NVKWein = nedit(*raster, 2, 2, "NVKWein", nullptr, TFormelstring::spez_Verluste, PositivOderNull, "0", "10");
  chzirkulation = haken("chzirkulation", N_("Zirkulation - RuEcklauf"), festeAnschluesse);
  raster->addWidget(chzirkulation, 3, 0);
  NHZRL = nedit(*raster, 3, 0, "NHZRL", nullptr, TFormelstring::Prozent, PositivOderNull, "0.01", "0.99");
  NVZRL = nedit(*raster, 3, 2, "NVZRL", nullptr, TFormelstring::spez_Verluste, PositivOderNull, "0", "10");
  raster->setColumnStretch(5, 1);
  anschluesse->addWidget(festeAnschluesse);
  const auto wtGruppe = [&](const char* name, const char* text, TNEdit*& hRL, TNEdit*& vRL, TNEdit*& hVL,
                            TNEdit*& vVL, const char* nRL, const char* nVRL, const char* nVL, const char* nVVL) {
    QGroupBox* g = gruppe(name, text, TabSheet5);
    auto* r = new QGridLayout(g);
    hRL = nedit(*r, 0, 0, nRL, N_("RuEcklauf"), TFormelstring::Prozent, PositivOderNull, "0.01", "0.99");
    vRL = nedit(*r, 0, 3, nVRL, nullptr, TFormelstring::spez_Verluste, PositivOderNull, "0", "10");
    hVL = nedit(*r, 1, 0, nVL, N_("Vorlauf"), TFormelstring::Prozent, PositivOderNull, "0.01", "0.99");
    vVL = nedit(*r, 1, 3, nVVL, nullptr, TFormelstring::spez_Verluste, PositivOderNull, "0", "10");
    r->setColumnStretch(6, 1);
    anschluesse->addWidget(g);
    return g;
  };
  gbwtanschlussnh = wtGruppe("gbwtanschlussnh", N_("WaErmetauscher Nachheizung"), nHWToRL, nVWToRL, nHWToVL, nVWToVL,
                             "nHWToRL", "nVWToRL", "nHWToVL", "nVWToVL");
  gbwtanschlusskf = wtGruppe("gbwtanschlusskf", N_("WaErmetauscher Anbindung Kollektorkreis"), nHWTuRL, nVWTuRL,
                             nHWTuVL, nVWTuVL, "nHWTuRL", "nVWTuRL", "nHWTuVL", "nVWTuVL");
  // The solar exchanger is the lower one: its group comes first.
  anschluesse->removeWidget(gbwtanschlussnh);
  anschluesse->addWidget(gbwtanschlussnh);
  anschluesse->addStretch(1);
  connect(chzirkulation, &QCheckBox::clicked, this, &TStdWWSpeicherDlg::chzirkulationClick);
  PageControl1->insertTab(1, TabSheet5, QtText(_("AnschluEsse")));

  // Page "WaErmetauscher": the exchangers' kA, fixed or per litre of tank.
  TSWT = new QWidget;
  TSWT->setObjectName(QStringLiteral("TSWT"));
  auto* tauscher = new QVBoxLayout(TSWT);
  const auto kaGruppe = [&](const char* name, const char* text, QRadioButton*& rfest, QRadioButton*& rspez,
                            TNEdit*& efest, TNEdit*& espez, const char* nfest, const char* nspez, const char* rfName,
                            const char* rsName) {
    QGroupBox* g = gruppe(name, text, TSWT);
    auto* r = new QGridLayout(g);
    rfest = radio(rfName, N_("fest"), g);
    rspez = radio(rsName, N_("spezifisch"), g);
    r->addWidget(rfest, 0, 0);
    efest = feldedit(*r, 0, 1, FeldNachName(WWSpeicherTauscherfelder(), nfest));
    r->addWidget(rspez, 1, 0);
    espez = feldedit(*r, 1, 1, FeldNachName(WWSpeicherTauscherfelder(), nspez));
    r->addWidget(new QLabel(QtText(_("pro Speichervolumen")), g), 1, 4);
    r->setColumnStretch(5, 1);
    tauscher->addWidget(g);
    return g;
  };
  gbKollektorfeld = kaGruppe("gbKollektorfeld", N_("WaErmetauscher Anbindung Kollektorkreis"), rbfestwtkf, rbspezwtkf,
                             nkafestKF, nkaspezKF, "nkafestKF", "nkaspezKF", "rbfestwtkf", "rbspezwtkf");
  auto* lanze = new QGridLayout;
  CBWTLanze = haken("CBWTLanze", N_("Mit Schichtenladevorrichtung"), gbKollektorfeld);
  lanze->addWidget(CBWTLanze, 0, 0, 1, 3);
  static_cast<QGridLayout*>(gbKollektorfeld->layout())->addLayout(lanze, 2, 0, 1, 5);
  nHLanze = nedit(*static_cast<QGridLayout*>(gbKollektorfeld->layout()), 3, 0, "nHLanze", N_("HoEhe der Lanze"),
                  TFormelstring::Prozent, PositivOderNull, "0.4", "0.95");
  gbNachheizung = kaGruppe("gbNachheizung", N_("WaErmetauscher Nachheizung"), rbfestwtnh, rbspezwtnh, nkafestNH,
                           nkaspezNH, "nkafestNH", "nkaspezNH", "rbfestwtnh", "rbspezwtnh");
  tauscher->addStretch(1);
  for (QRadioButton* r : {rbfestwtkf, rbspezwtkf}) connect(r, &QRadioButton::clicked, this, [this] { kaSync(true); });
  for (QRadioButton* r : {rbfestwtnh, rbspezwtnh}) connect(r, &QRadioButton::clicked, this, [this] { kaSync(false); });
  for (TNEdit* e : {nkafestKF, nkaspezKF, nHLanze}) verlassen(e, [this] { kaSync(true); });
  for (TNEdit* e : {nkafestNH, nkaspezNH}) verlassen(e, [this] { kaSync(false); });
  connect(CBWTLanze, &QCheckBox::clicked, this, &TStdWWSpeicherDlg::CBWTLanzeClick);
  PageControl1->insertTab(2, TSWT, QtText(_("WaErmetauscher")));

  // Page "Heizstab".
  TSHeizstab = new QWidget;
  TSHeizstab->setObjectName(QStringLiteral("TSHeizstab"));
  auto* stab = new QVBoxLayout(TSHeizstab);
  CBHeizstab = haken("CBHeizstab", N_("elektrischer Heizstab"), TSHeizstab);
  stab->addWidget(CBHeizstab);
  gbLeistung = gruppe("gbLeistung", N_("elektrische Leistung"), TSHeizstab);
  auto* leistung = new QGridLayout(gbLeistung);
  RBLstgabs = radio("RBLstgabs", N_("absolut"), gbLeistung);
  RBLstgspez = radio("RBLstgspez", N_("spezifisch"), gbLeistung);
  leistung->addWidget(RBLstgabs, 0, 0);
  nHStabLstgFest = nedit(*leistung, 0, 0, "nHStabLstgFest", nullptr, TFormelstring::Leistung_elektrisch,
                         PositivOderNull, "0", "100000");
  leistung->addWidget(RBLstgspez, 1, 0);
  nHStabLstgSpez = nedit(*leistung, 1, 0, "nHStabLstgSpez", nullptr, TFormelstring::LeistungProVolumen,
                         PositivOderNull, "0", "100");
  leistung->addWidget(new QLabel(QtText(_("pro Speichervolumen")), gbLeistung), 1, 3);
  leistung->setColumnStretch(4, 1);
  stab->addWidget(gbLeistung);
  gbEinbauhoehe = gruppe("gbEinbauhoehe", N_("EinbauhoEhe"), TSHeizstab);
  auto* einbau = new QGridLayout(gbEinbauhoehe);
  nhHstab = nedit(*einbau, 0, 0, "nhHstab", nullptr, TFormelstring::Prozent, PositivOderNull, "0.01", "0.99");
  einbau->setColumnStretch(3, 1);
  stab->addWidget(gbEinbauhoehe);
  gbBetriebszeiten = gruppe("gbBetriebszeiten", N_("Betriebszeiten"), TSHeizstab);
  auto* betrieb = new QGridLayout(gbBetriebszeiten);
  JahresUhrHeizstab = new TJahresUhr(gbBetriebszeiten);
  JahresUhrHeizstab->setObjectName(QStringLiteral("JahresUhrHeizstab"));
  SBHeizstabLupe = lupe("SBHeizstabLupe", gbBetriebszeiten);
  JahresUhrHeizstab->Set_MitLupe(true);
  JahresUhrHeizstab->Set_SBLupe(SBHeizstabLupe);
  LBetriebstage = new QLabel(gbBetriebszeiten);
  LBetriebstage->setObjectName(QStringLiteral("LBetriebstage"));
  JahresUhrHeizstab->Set_LBetrieb(LBetriebstage);
  betrieb->addWidget(JahresUhrHeizstab, 0, 0, 3, 1);
  betrieb->addWidget(SBHeizstabLupe, 0, 1, Qt::AlignTop);
  betrieb->addWidget(beschriftung(N_("Betriebstage"), gbBetriebszeiten), 1, 1);
  betrieb->addWidget(LBetriebstage, 1, 2);
  auto* hinweis = new QLabel(QtText(_("Hinweis: Reduzieren Sie ggfs. die Kesselbetriebszeiten")), gbBetriebszeiten);
  hinweis->setWordWrap(true);
  betrieb->addWidget(hinweis, 2, 1, 1, 2);
  betrieb->setColumnStretch(2, 1);
  stab->addWidget(gbBetriebszeiten);
  stab->addStretch(1);
  connect(CBHeizstab, &QCheckBox::clicked, this, &TStdWWSpeicherDlg::CBHeizstabClick);
  for (QRadioButton* r : {RBLstgabs, RBLstgspez}) connect(r, &QRadioButton::clicked, this, &TStdWWSpeicherDlg::RBLstgabsClick);
  for (TNEdit* e : {nHStabLstgFest, nHStabLstgSpez}) {
    verlassen(e, [this] { kaSync(true); });
    connect(e, &QLineEdit::textEdited, this, &TStdWWSpeicherDlg::RBLstgabsClick);
  }
  connect(SBHeizstabLupe, &QPushButton::clicked, JahresUhrHeizstab, &TJahresUhr::zeigeJahrdetail);
  PageControl1->insertTab(3, TSHeizstab, QtText(_("Heizstab")));
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int seite) {
    if (PageControl1->widget(seite) == TSHeizstab && CBHeizstab->isChecked()) RBLstgabsClick();
  });

  // Page "Brenner".
  TSBrenner = new QWidget;
  TSBrenner->setObjectName(QStringLiteral("TSBrenner"));
  auto* brenner = new QVBoxLayout(TSBrenner);
  auto* brennerwerte = new QWidget(TSBrenner);
  auto* bw = new QGridLayout(brennerwerte);
  bw->setContentsMargins(0, 0, 0, 0);
  NBrennerLeistung = nedit(*bw, 0, 0, "NBrennerLeistung", N_("Leistung"), TFormelstring::Leistung_elektrisch,
                           PositivOderNull, "0", "100000");
  NBrennerHoehe = nedit(*bw, 1, 0, "NBrennerHoehe", N_("EinbauhoEhe"), TFormelstring::Prozent, PositivOderNull,
                        "0.01", "0.99");
  bw->setColumnStretch(3, 1);
  brenner->addWidget(brennerwerte);
  auto* gbBrennstoff = gruppe("gbBrennstoff", N_("Brennstoff"), TSBrenner);
  auto* bs = new QVBoxLayout(gbBrennstoff);
  ColumnComboBoxBrennstoff = new TBrennstoffSpaltenbox(gbBrennstoff);
  ColumnComboBoxBrennstoff->setObjectName(QStringLiteral("ColumnComboBoxBrennstoff"));
  LabelBrennstoffHinweis = new QLabel(gbBrennstoff);
  LabelBrennstoffHinweis->setObjectName(QStringLiteral("LabelBrennstoffHinweis"));
  LabelBrennstoffHinweis->setWordWrap(true);
  bs->addWidget(ColumnComboBoxBrennstoff);
  bs->addWidget(LabelBrennstoffHinweis);
  brenner->addWidget(gbBrennstoff);
  auto* gbNutzungsgrad = gruppe("gbNutzungsgrad", N_("Nutzungsgrad"), TSBrenner);
  auto* ng = new QGridLayout(gbNutzungsgrad);
  NBrennerHu = nedit(*ng, 0, 0, "NBrennerHu", N_("Bezogen auf Heizwert Hu"), TFormelstring::Prozent, PositivOderNull,
                     "0", "2");
  NBrennerHo = nedit(*ng, 1, 0, "NBrennerHo", N_("Bezogen auf Brennwert Ho"), TFormelstring::Prozent,
                     PositivOderNull, "0", "1");
  ng->setColumnStretch(3, 1);
  brenner->addWidget(gbNutzungsgrad);
  auto* gbBrennerzeiten = gruppe("gbBrennerBetriebszeiten", N_("Betriebszeiten"), TSBrenner);
  auto* bz = new QHBoxLayout(gbBrennerzeiten);
  BrennerJahresUhr = new TJahresUhr(gbBrennerzeiten);
  BrennerJahresUhr->setObjectName(QStringLiteral("BrennerJahresUhr"));
  SBBrennerLupe = lupe("SBBrennerLupe", gbBrennerzeiten);
  BrennerJahresUhr->Set_MitLupe(true);
  BrennerJahresUhr->Set_SBLupe(SBBrennerLupe);
  bz->addWidget(BrennerJahresUhr);
  bz->addWidget(SBBrennerLupe, 0, Qt::AlignTop);
  bz->addStretch(1);
  brenner->addWidget(gbBrennerzeiten);
  brenner->addStretch(1);
  connect(SBBrennerLupe, &QPushButton::clicked, BrennerJahresUhr, &TJahresUhr::zeigeJahrdetail);
  connect(ColumnComboBoxBrennstoff, &QComboBox::currentIndexChanged, this,
          &TStdWWSpeicherDlg::ColumnComboBoxBrennstoffChange);
  connect(NBrennerHo, &QLineEdit::textChanged, this, &TStdWWSpeicherDlg::NBrennerHoChange);
  connect(NBrennerHu, &QLineEdit::textChanged, this, &TStdWWSpeicherDlg::NBrennerHuChange);
  verlassen(NBrennerLeistung, [this] { kaSync(true); });
  PageControl1->insertTab(4, TSBrenner, QtText(_("Brenner")));

  // Page "Regelung".
  TabSheet3 = new QWidget;
  TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
  auto* regelung = new QVBoxLayout(TabSheet3);
  gbSolTemp = gruppe("gbSolTemp", N_("Solltemperatur Speicher"), TabSheet3);
  auto* st = new QGridLayout(gbSolTemp);
  rbtfest = radio("rbtfest", N_("feste Solltemperatur"), gbSolTemp);
  st->addWidget(rbtfest, 0, 0);
  NTsoll1 = nedit(*st, 0, 0, "NTsoll1", nullptr, TFormelstring::Temperatur, PositivOderNull, "30", "90");
  rbtrel = radio("rbtrel", "", gbSolTemp);
  st->addWidget(rbtrel, 1, 0);
  NTsoll2 = nedit(*st, 1, 0, "NTsoll2", nullptr, TFormelstring::DeltaT, PositivOderNull, "0", "30");
  NTsoll2->setToolTip(QtText(_("0 eingeben, um den Speicher auf der Solltemperatur des Trinkwassers zu halten, sonst "
                               "die ErhoEhung")));
  LWWErg = new QLabel(gbSolTemp);
  LWWErg->setObjectName(QStringLiteral("LWWErg"));
  st->addWidget(LWWErg, 2, 0, 1, 3);
  CBmitOptimierterWWNH = haken("CBmitOptimierterWWNH", N_("Mit optimierter Warmwasser-Nachheizung"), gbSolTemp);
  st->addWidget(CBmitOptimierterWWNH, 3, 0, 1, 3);
  st->setColumnStretch(3, 1);
  regelung->addWidget(gbSolTemp);
  gbNH = gruppe("gbNH", N_("Nachheizung"), TabSheet3);
  auto* nh = new QGridLayout(gbNH);
  CBLZbegrenzt = haken("CBLZbegrenzt", N_("mit eingeschraEnkten Ladezeiten"), gbNH);
  nh->addWidget(CBLZbegrenzt, 0, 0, 1, 5);
  TagesUhr1 = new TTagesUhr(gbNH);
  TagesUhr1->setObjectName(QStringLiteral("TagesUhr1"));
  TagesUhr1->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhr1->setMinimumSize(110, 110);
  TagesUhr1->Set_TageVar(false);
  nh->addWidget(TagesUhr1, 1, 0, 4, 1);
  nh->addWidget(new QLabel(QtText(_("HoEhe")), gbNH), 1, 2);
  NHFBein = nedit(*nh, 2, 1, "NHFBein", N_("Einschalten"), TFormelstring::Prozent, PositivOderNull, "0.05", "0.95");
  NTFBein = nedit(*nh, 2, 4, "NTFBein", nullptr, TFormelstring::DeltaT, Beliebig, "-50", "50");
  NTFBein->setToolTip(QtText(_("Einschalthysterese (<= Ausschalthystere)")));
  NHFBaus = nedit(*nh, 3, 1, "NHFBaus", N_("Ausschalten"), TFormelstring::Prozent, PositivOderNull, "0.05", "0.95");
  NTFBaus = nedit(*nh, 3, 4, "NTFBaus", nullptr, TFormelstring::DeltaT, Beliebig, "-50", "50");
  NTFBaus->setToolTip(QtText(_("Ausschalthysterese (>=Einschalthystere)")));
  nh->setColumnStretch(7, 1);
  regelung->addWidget(gbNH);
  gbKF = gruppe("gbKF", N_("Anbindung Kollektorkreis"), TabSheet3);
  auto* kf = new QGridLayout(gbKF);
  nHFKEinAus = nedit(*kf, 0, 0, "nHFKEinAus", N_("Ein-/Ausschalten"), TFormelstring::Prozent, PositivOderNull, "", "");
  nHFKAb = nedit(*kf, 1, 0, "nHFKAb", N_("Maximaltemp.- begrenzung"), TFormelstring::Prozent, PositivOderNull, "0.05",
                 "0.95");
  nTFKAb = nedit(*kf, 1, 3, "nTFKAb", nullptr, TFormelstring::Temperatur, PositivOderNull, "10", "120");
  const QString grenze = QtText(_("Erreicht der Speicher diese Temperatur, wird eine Beladung durch den "
                                  "Kollektorkreis nicht mehr zugelassen"));
  nHFKAb->setToolTip(grenze);
  nTFKAb->setToolTip(grenze);
  kf->setColumnStretch(6, 1);
  regelung->addWidget(gbKF);
  gbUmlenkventil = gruppe("gbUmlenkventil", N_("Umlenkventil"), TabSheet3);
  auto* uv = new QGridLayout(gbUmlenkventil);
  nDTUVein = nedit(*uv, 0, 0, "nDTUVein", N_("Einschalten"), TFormelstring::DeltaT, Beliebig, "0", "50");
  auto* erklaerung = new QLabel(QtText(_("Die Speicherentladung beginnt, wenn die Temperatur am Speicherausgang um die "
                                         "Schalttemperatur hoEher ist als der HeizungsruEcklauf. Wenn die "
                                         "Temperaturdifferenz Null betraEgt, wird die Entladung beendet.")),
                                gbUmlenkventil);
  erklaerung->setWordWrap(true);
  uv->addWidget(erklaerung, 1, 0, 1, 4);
  uv->setColumnStretch(3, 1);
  regelung->addWidget(gbUmlenkventil);
  regelung->addStretch(1);
  connect(rbtfest, &QRadioButton::clicked, this, &TStdWWSpeicherDlg::rbtfestClick);
  connect(rbtrel, &QRadioButton::clicked, this, &TStdWWSpeicherDlg::rbtfestClick);
  connect(NTsoll2, &QLineEdit::textChanged, this, &TStdWWSpeicherDlg::NTsoll2Change);
  connect(CBLZbegrenzt, &QCheckBox::clicked, this, [this] { cbkeinBeschrankClick(true); });
  PageControl1->insertTab(5, TabSheet3, QtText(_("Regelung")));

  FormCreate();
}

TStdWWSpeicher& TStdWWSpeicherDlg::speicher() const {
  auto* s = dynamic_cast<TStdWWSpeicher*>(Komponente());
  if (s == nullptr) throw std::logic_error("TStdWWSpeicherDlg: die Komponente ist kein Warmwasserspeicher");
  return *s;
}

void TStdWWSpeicherDlg::zeigeTab(QWidget* seite, bool sichtbar) {
  PageControl1->setTabVisible(PageControl1->indexOf(seite), sichtbar);
}

void TStdWWSpeicherDlg::zeigeEdit(TNEdit* edit, bool sichtbar) {
  edit->setVisible(sichtbar);
  if (edit->ALabTxt()) edit->ALabTxt()->setVisible(sichtbar);
  if (edit->ALabEnht()) edit->ALabEnht()->setVisible(sichtbar);
}

void TStdWWSpeicherDlg::setzeBibliotheksrolle() {
  m_bibliotheksart = 0;
  if (!Bibliotheksmodus()) return;
  m_bibliotheksart = WWSpeicherBibliotheksart(speicher().getKennungPtr()->Klassenname.str());
  speicher().setzeRolle(Bibliotheksrolle(m_bibliotheksart, speicher().Rolle()));
}

void TStdWWSpeicherDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  m_brennstoffe.reset();
  // The library's role first, so that setdata shows the pages of that role.
  setzeBibliotheksrolle();
  const TKomponentenKennung& k = *speicher().getKennungPtr();
  m_hersteller = Uebersetze(k.Hersteller.str());
  m_typ = Uebersetze(k.Typ.str());
  m_name = Uebersetze(k.Name.str());
  TParameterDlggross::FormShow();
  ordneAn();
  rechneVolumen();
  kaSync(true);
  kaSync(false);
  // No setting switches the optimised backup heating on yet.
  CBmitOptimierterWWNH->hide();
  m_sperre = false;
  rbtrel->setText(QtText(Format(_("relativ zur Solltemperatur WW, z.B. %s  +"),
                                {WertMitEinheit("T", -1, BeispielWWSoll)})));
  NTsoll2Change();
}

void TStdWWSpeicherDlg::ordneAn() {
  const TStdWWSpeicher::TRolle r = speicher().Rolle();
  const bool C = r.MitKollektoranschluss, D = r.MitNachheizanschluss, U = r.MitWTOben, L = r.MitWTUnten,
             V = r.MitUmlenkventil, X = r.ElektrischeNachheizung, B = r.MitBrenner;
  const auto zeigeSpezifisch = [](TNEdit* e, QLabel* text, bool sichtbar) {
    e->setVisible(sichtbar);
    e->ALabEnht()->setVisible(sichtbar);
    text->setVisible(sichtbar);
  };
  auto* proqm = findChild<QLabel*>(QStringLiteral("LVolumenspez_proqm"));
  auto* proz = findChild<QLabel*>(QStringLiteral("LVolumenspez_proz"));
  zeigeSpezifisch(NVolumenspez_proqm, proqm, C);
  zeigeSpezifisch(NVolumenspez_proz, proz, D);
  LPlus->setVisible(C && D);
  if (!D && !C) {
    rbfest->setChecked(true);
    rbfest->hide();
    rbspezifisch->hide();
    gbspezifisch->hide();
  }
  gbwtanschlusskf->setVisible(C);
  gbwtanschlussnh->setVisible(D && !X);
  chzirkulation->setVisible(D);
  zeigeEdit(NHZRL, D);
  zeigeEdit(NVZRL, D);
  gbKollektorfeld->setVisible(L);
  gbNachheizung->setVisible(U && !X && !B);
  zeigeTab(TSWT, !((!L && B) || (!U && !L)));
  gbSolTemp->setVisible(D);
  gbNH->setVisible(D);
  gbKF->setVisible(C);
  gbUmlenkventil->setVisible(V);
  zeigeTab(TabSheet3, D || C || V);
}

void TStdWWSpeicherDlg::setdata() {
  TWWSpeicherParameter& p = parameter();
  const TStdWWSpeicher::TRolle r = speicher().Rolle();
  const TKomponentenKennung& k = *speicher().getKennungPtr();
  m_sperre = true;
  eHersteller->setText(QtText(Uebersetze(k.Hersteller.str())));
  eTyp->setText(QtText(Uebersetze(k.Typ.str())));
  Edit1->setText(QtText(Uebersetze(k.Name.str())));
  rbfest->setChecked(p.VolumenSpezifisch == 0);
  rbspezifisch->setChecked(p.VolumenSpezifisch != 0);
  setNeditData(*NVolumenfest, QUEL_FELDBEZUG(p.Volumenfest), 1, 0, 0);
  m_anzahl = p.AnzahlSpeicher;
  setNeditData(*Nanzahlspeicher, QUEL_FELDBEZUG(m_anzahl), 1, 0, 0);
  setNeditData(*NVolumenspez_proqm, QUEL_FELDBEZUG(p.Volumenspez_proqm), 1, 0, 0);
  setNeditData(*NVolumenspez_proz, QUEL_FELDBEZUG(p.Volumenspez_proz), 1, 0, 0);
  rbspezifisch->isChecked() ? rbspezifischClick(false) : rbfestClick(false);
  setNeditData(*NHdurchD, QUEL_FELDBEZUG(p.HdurchD), 1, 0, 0);
  setNeditData(*Ndicke, QUEL_FELDBEZUG(p.Dicke), 1, 0, 0);
  setNeditData(*Nlambda, QUEL_FELDBEZUG(p.lambda), 1, 0, 0);

  setNeditData(*NVWWaus, QUEL_FELDBEZUG(p.VWWAus), 1, 0, 0);
  setNeditData(*NVKWein, QUEL_FELDBEZUG(p.VKWEin), 1, 0, 0);
  chzirkulation->setChecked(p.Zirkulation != 0);
  NHZRL->setEnabled(p.Zirkulation != 0);
  NVZRL->setEnabled(p.Zirkulation != 0);
  setNeditData(*NHZRL, QUEL_FELDBEZUG(p.HZRL), 1, 0, 0);
  setNeditData(*NVZRL, QUEL_FELDBEZUG(p.VZRL), 1, 0, 0);
  setNeditData(*nHWTuRL, QUEL_FELDBEZUG(p.HWTuRL), 1, 0, 0);
  setNeditData(*nVWTuRL, QUEL_FELDBEZUG(p.VWTuRL), 1, 0, 0);
  setNeditData(*nHWTuVL, QUEL_FELDBEZUG(p.HWTuVL), 1, 0, 0);
  setNeditData(*nVWTuVL, QUEL_FELDBEZUG(p.VWTuVL), 1, 0, 0);
  setNeditData(*nHWToRL, QUEL_FELDBEZUG(p.HWToRL), 1, 0, 0);
  setNeditData(*nVWToRL, QUEL_FELDBEZUG(p.VWToRL), 1, 0, 0);
  setNeditData(*nHWToVL, QUEL_FELDBEZUG(p.HWToVL), 1, 0, 0);
  setNeditData(*nVWToVL, QUEL_FELDBEZUG(p.VWToVL), 1, 0, 0);

  rbspezwtkf->setChecked(p.kaKFspezifisch != 0);
  rbfestwtkf->setChecked(p.kaKFspezifisch == 0);
  setNeditData(*nkafestKF, QUEL_FELDBEZUG(p.kafestKF), 1, 0, 0);
  setNeditData(*nkaspezKF, QUEL_FELDBEZUG(p.kaspezKF), 1, 0, 0);
  rbspezwtnh->setChecked(p.kaNHspezifisch != 0);
  rbfestwtnh->setChecked(p.kaNHspezifisch == 0);
  setNeditData(*nkafestNH, QUEL_FELDBEZUG(p.kafestNH), 1, 0, 0);
  setNeditData(*nkaspezNH, QUEL_FELDBEZUG(p.kaspezNH), 1, 0, 0);
  nkafestKF->setEnabled(rbfestwtkf->isChecked());
  nkaspezKF->setEnabled(rbspezwtkf->isChecked());
  nkafestNH->setEnabled(rbfestwtnh->isChecked());
  nkaspezNH->setEnabled(rbspezwtnh->isChecked());
  CBWTLanze->setChecked(p.MitWTLanze != 0);
  nHLanze->setEnabled(p.MitWTLanze != 0);
  setNeditData(*nHLanze, QUEL_FELDBEZUG(p.HLanze), 1, 0, 0);

  CBHeizstab->setChecked(p.HStabVorhanden == 1);
  RBLstgspez->setChecked(p.HStabLstgSpez != 0);
  RBLstgabs->setChecked(p.HStabLstgSpez == 0);
  const double V = p.Volumenfest;
  if (p.HStabLstgSpez != 0) {
    m_lstgFest = AusProLiter(p.HStabLstg, V);
    setNeditData(*nHStabLstgFest, QUEL_FELDBEZUG(m_lstgFest), 1, 0, 0);
    setNeditData(*nHStabLstgSpez, QUEL_FELDBEZUG(p.HStabLstg), 1, 0, 0);
  } else {
    m_lstgSpez = ProLiter(p.HStabLstg, V);
    setNeditData(*nHStabLstgFest, QUEL_FELDBEZUG(p.HStabLstg), 1, 0, 0);
    setNeditData(*nHStabLstgSpez, QUEL_FELDBEZUG(m_lstgSpez), 1, 0, 0);
  }
  setNeditData(*nhHstab, QUEL_FELDBEZUG(p.hHStab), 1, 0, 0);
  CBHeizstabClick();

  CBLZbegrenzt->setChecked(p.LadezeitUnbegrenzt == 0);
  rbtfest->setChecked(p.SolltempFest != 0);
  rbtrel->setChecked(p.SolltempFest == 0);
  if (p.SolltempFest != 0) {
    m_tsollAnzeige = 5;
    setNeditData(*NTsoll1, QUEL_FELDBEZUG(p.Solltemp), 1, 0, 0);
    setNeditData(*NTsoll2, QUEL_FELDBEZUG(m_tsollAnzeige), 1, 0, 0);
  } else {
    m_tsollAnzeige = BeispielWWSoll;
    setNeditData(*NTsoll1, QUEL_FELDBEZUG(m_tsollAnzeige), 1, 0, 0);
    setNeditData(*NTsoll2, QUEL_FELDBEZUG(p.Solltemp), 1, 0, 0);
  }
  NTsoll1->setEnabled(p.SolltempFest != 0);
  NTsoll2->setEnabled(p.SolltempFest == 0);
  setNeditData(*NHFBein, QUEL_FELDBEZUG(p.HFBein), 1, 0, 0);
  setNeditData(*NHFBaus, QUEL_FELDBEZUG(p.HFBaus), 1, 0, 0);
  setNeditData(*NTFBein, QUEL_FELDBEZUG(p.DTBein), 1, 0, 0);
  setNeditData(*NTFBaus, QUEL_FELDBEZUG(p.DTBaus), 1, 0, 0);
  setNeditData(*nHFKEinAus, QUEL_FELDBEZUG(p.HFKeinaus), 1, 0, 0);
  setNeditData(*nHFKAb, QUEL_FELDBEZUG(p.HFKab), 1, 0, 0);
  setNeditData(*nTFKAb, QUEL_FELDBEZUG(p.Tkab), 1, 0, 0);
  setNeditData(*nDTUVein, QUEL_FELDBEZUG(p.DTUVein), 1, 0, 0);
  CBmitOptimierterWWNH->setChecked(p.OptimierteWWNH != 0);

  JahresUhrHeizstab->SetWerte(p.HStabBetriebstage.data());
  TagesUhr1->SetZeiten(p.Ladestunden.data());
  cbkeinBeschrankClick(false);
  zeigeTab(TSHeizstab, r.MitNachheizanschluss && p.HStabVorhanden <= 1);
  zeigeTab(TSBrenner, r.MitBrenner);
  fuelleBrenner();
  m_sperre = false;
}

void TStdWWSpeicherDlg::fuelleBrenner() {
  TWWSpeicherParameter& p = parameter();
  if (!speicher().Rolle().MitBrenner) {
    p.BrennerHoehe = 0.1;
    setNeditData(*NBrennerHoehe, QUEL_FELDBEZUG(p.BrennerHoehe), 1, 0, 0);
    return;
  }
  m_brennstoffe = std::make_unique<TBrennstoffComboboxBuilder>(p.Brennstoff, true);
  m_brennstoff = p.Brennstoff;
  ColumnComboBoxBrennstoff->blockSignals(true);
  ColumnComboBoxBrennstoff->Fuelle(*m_brennstoffe);
  ColumnComboBoxBrennstoff->blockSignals(false);
  TBrennstoffSpaltenbox::ZeigeHinweis(*m_brennstoffe, *LabelBrennstoffHinweis);
  setNeditData(*NBrennerLeistung, QUEL_FELDBEZUG(p.BrennerLeistung), 1, 0, 0);
  setNeditData(*NBrennerHoehe, QUEL_FELDBEZUG(p.BrennerHoehe), 1, 0, 0);
  setNeditData(*NBrennerHu, QUEL_FELDBEZUG(p.BrennerEtaHu), 1, 0, 0);
  m_brennerHo = p.BrennerEtaHu / brennwertverhaeltnis();
  setNeditData(*NBrennerHo, QUEL_FELDBEZUG(m_brennerHo), 1, 0, 0);
  const bool aufHu = speicher().EtaAufHeizwert();
  NBrennerHu->setEnabled(aufHu);
  NBrennerHo->setEnabled(!aufHu);
  BrennerJahresUhr->SetWerte(p.BrennerBetriebstage.data());
}

double TStdWWSpeicherDlg::brennwertverhaeltnis() const {
  const TBrennstoffObj* b = ColumnComboBoxBrennstoff->Brennstoff();
  return b != nullptr ? BrennwertZuHeizwert(*b) : 1.0;
}

void TStdWWSpeicherDlg::getdata() {
  TWWSpeicherParameter& p = parameter();
  const TStdWWSpeicher::TRolle r = speicher().Rolle();
  TKomponentenKennung& k = *speicher().getKennungPtr();
  if (StdText(eHersteller->text()) != Uebersetze(k.Hersteller.str())) k.Hersteller = StdText(eHersteller->text());
  if (StdText(eTyp->text()) != Uebersetze(k.Typ.str())) k.Typ = StdText(eTyp->text());
  if (StdText(Edit1->text()) != Uebersetze(k.Name.str())) k.Name = StdText(Edit1->text());
  getNeditData(*NHdurchD, QUEL_FELDBEZUG(p.HdurchD), 1, 0, 0);
  getNeditData(*Ndicke, QUEL_FELDBEZUG(p.Dicke), 1, 0, 0);
  getNeditData(*Nlambda, QUEL_FELDBEZUG(p.lambda), 1, 0, 0);
  p.VolumenSpezifisch = rbspezifisch->isChecked() ? 1 : 0;
  if (p.VolumenSpezifisch) {
    getNeditData(*NVolumenspez_proqm, QUEL_FELDBEZUG(p.Volumenspez_proqm), 1, 0, 0);
    getNeditData(*NVolumenspez_proz, QUEL_FELDBEZUG(p.Volumenspez_proz), 1, 0, 0);
  } else {
    getNeditData(*NVolumenfest, QUEL_FELDBEZUG(p.Volumenfest), 1, 0, 0);
  }
  getNeditData(*NHZRL, QUEL_FELDBEZUG(p.HZRL), 1, 0, 0);
  getNeditData(*nHWTuRL, QUEL_FELDBEZUG(p.HWTuRL), 1, 0, 0);
  getNeditData(*nHWTuVL, QUEL_FELDBEZUG(p.HWTuVL), 1, 0, 0);
  getNeditData(*nHWToRL, QUEL_FELDBEZUG(p.HWToRL), 1, 0, 0);
  getNeditData(*nHWToVL, QUEL_FELDBEZUG(p.HWToVL), 1, 0, 0);
  getNeditData(*nVWTuRL, QUEL_FELDBEZUG(p.VWTuRL), 1, 0, 0);
  getNeditData(*nVWTuVL, QUEL_FELDBEZUG(p.VWTuVL), 1, 0, 0);
  getNeditData(*nVWToRL, QUEL_FELDBEZUG(p.VWToRL), 1, 0, 0);
  getNeditData(*nVWToVL, QUEL_FELDBEZUG(p.VWToVL), 1, 0, 0);
  getNeditData(*NVWWaus, QUEL_FELDBEZUG(p.VWWAus), 1, 0, 0);
  getNeditData(*NVKWein, QUEL_FELDBEZUG(p.VKWEin), 1, 0, 0);
  getNeditData(*NVZRL, QUEL_FELDBEZUG(p.VZRL), 1, 0, 0);
  p.Zirkulation = chzirkulation->isChecked() ? 1 : 0;
  getNeditData(*nkafestKF, QUEL_FELDBEZUG(p.kafestKF), 1, 0, 0);
  getNeditData(*nkaspezKF, QUEL_FELDBEZUG(p.kaspezKF), 1, 0, 0);
  getNeditData(*nkafestNH, QUEL_FELDBEZUG(p.kafestNH), 1, 0, 0);
  getNeditData(*nkaspezNH, QUEL_FELDBEZUG(p.kaspezNH), 1, 0, 0);
  p.kaKFspezifisch = rbspezwtkf->isChecked() ? 1 : 0;
  p.kaNHspezifisch = rbspezwtnh->isChecked() ? 1 : 0;
  p.MitWTLanze = CBWTLanze->isChecked() ? 1 : 0;
  getNeditData(*nHLanze, QUEL_FELDBEZUG(p.HLanze), 1, 0, 0);
  // "Not allowed" (2) is the system's to decide, never the dialog's.
  if (p.HStabVorhanden <= 1) p.HStabVorhanden = CBHeizstab->isChecked() ? 1 : 0;
  getNeditData(*nhHstab, QUEL_FELDBEZUG(p.hHStab), 1, 0, 0);
  p.HStabLstgSpez = RBLstgspez->isChecked() ? 1 : 0;
  getNeditData(p.HStabLstgSpez ? *nHStabLstgSpez : *nHStabLstgFest, QUEL_FELDBEZUG(p.HStabLstg), 1, 0, 0);
  p.LadezeitUnbegrenzt = CBLZbegrenzt->isChecked() ? 0 : 1;
  p.SolltempFest = rbtfest->isChecked() ? 1 : 0;
  getNeditData(p.SolltempFest ? *NTsoll1 : *NTsoll2, QUEL_FELDBEZUG(p.Solltemp), 1, 0, 0);
  getNeditData(*NHFBein, QUEL_FELDBEZUG(p.HFBein), 1, 0, 0);
  getNeditData(*NHFBaus, QUEL_FELDBEZUG(p.HFBaus), 1, 0, 0);
  getNeditData(*NTFBein, QUEL_FELDBEZUG(p.DTBein), 1, 0, 0);
  getNeditData(*NTFBaus, QUEL_FELDBEZUG(p.DTBaus), 1, 0, 0);
  getNeditData(*nHFKEinAus, QUEL_FELDBEZUG(p.HFKeinaus), 1, 0, 0);
  getNeditData(*nHFKAb, QUEL_FELDBEZUG(p.HFKab), 1, 0, 0);
  getNeditData(*nTFKAb, QUEL_FELDBEZUG(p.Tkab), 1, 0, 0);
  getNeditData(*nDTUVein, QUEL_FELDBEZUG(p.DTUVein), 1, 0, 0);
  p.OptimierteWWNH = CBmitOptimierterWWNH->isChecked() ? 1 : 0;
  if (r.MitBrenner) {
    p.BrennerVorhanden = 1;
    getNeditData(*NBrennerLeistung, QUEL_FELDBEZUG(p.BrennerLeistung), 1, 0, 0);
    getNeditData(*NBrennerHoehe, QUEL_FELDBEZUG(p.BrennerHoehe), 1, 0, 0);
    getNeditData(*NBrennerHu, QUEL_FELDBEZUG(p.BrennerEtaHu), 1, 0, 0);
    p.Brennstoff = m_brennstoff;
  }
}

void TStdWWSpeicherDlg::aktualisiereAnzeige() {
  TWWSpeicherParameter& p = parameter();
  p.AnzahlSpeicher = static_cast<int32_t>(Nanzahlspeicher->GetWert());
  if (p.VolumenSpezifisch) {
    getNeditData(*NVolumenfest, QUEL_FELDBEZUG(p.Volumenfest), 1, 0, 0);
  } else {
    getNeditData(*NVolumenspez_proqm, QUEL_FELDBEZUG(p.Volumenspez_proqm), 1, 0, 0);
    getNeditData(*NVolumenspez_proz, QUEL_FELDBEZUG(p.Volumenspez_proz), 1, 0, 0);
  }
}

void TStdWWSpeicherDlg::BtnOKClick(int32_t knopf) {
  // Only the hard checks here: the questions about soft limits come once,
  // with every other edit's, in the base's check.
  for (TNEdit* e : {nHWTuRL, nHWTuVL, nHWToRL, nHWToVL})
    if (!PruefeNEdit(*e, false)) return;
  const TStdWWSpeicher::TRolle r = speicher().Rolle();
  const TWWHoehen h{nHWTuRL->GetWert(), nHWTuVL->GetWert(), nHWToRL->GetWert(), nHWToVL->GetWert()};
  if (!HoehenGeordnet(speicher().istBivalent(), r.MitKollektoranschluss, r.MitNachheizanschluss,
                      r.ElektrischeNachheizung, r.MitBrenner, h)) {
    MeldungsDialog(_("UEberpruEfen Sie die AnschluSZhoEhen der WaErmetauscher!"), mtError, mbOKOnly, 0, mbOK);
    PageControl1->setCurrentWidget(TabSheet5);
    return;
  }
  TParameterDlggross::BtnOKClick(knopf);
}

void TStdWWSpeicherDlg::rechneVolumen() {
  const TWWSpeicherAnlagendaten* anlage = speicher().Anlagendaten();
  if (anlage == nullptr) return;
  for (TNEdit* e : {NVolumenfest, NVolumenspez_proqm, NVolumenspez_proz, nHWToRL, nHWTuVL})
    if (!PruefeNEdit(*e, false)) return;
  const TStdWWSpeicher::TRolle r = speicher().Rolle();
  TWWVolumenlage lage;
  lage.Spezifisch = rbspezifisch->isChecked();
  lage.C = r.MitKollektoranschluss;
  lage.D = r.MitNachheizanschluss;
  lage.A = anlage->Kollektorflaeche;
  lage.W = anlage->Tagesverbrauch;
  lage.n = Nanzahlspeicher->GetWert();
  lage.hWToRL = parameter().HWToRL;
  const TWWVolumen v =
      RechneVolumen(lage, {NVolumenfest->GetWert(), NVolumenspez_proqm->GetWert(), NVolumenspez_proz->GetWert()});
  NVolumenfest->SetWert(v.V);
  NVolumenspez_proqm->SetWert(v.a);
  NVolumenspez_proz->SetWert(v.w);
}

void TStdWWSpeicherDlg::rbfestClick(bool benutzer) {
  const bool fest = rbfest->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{NVolumenfest, Nanzahlspeicher, eHersteller, eTyp})
    w->setEnabled(fest);
  for (QWidget* w : std::initializer_list<QWidget*>{NVolumenspez_proqm, NVolumenspez_proz, Edit1})
    w->setEnabled(!fest);
  if (benutzer) setzeAktualisieren(fest == (parameter().VolumenSpezifisch == 0));
  rechneVolumen();
}

void TStdWWSpeicherDlg::rbspezifischClick(bool benutzer) {
  rbfestClick(false);
  if (!benutzer) return;
  // A specific volume is one store of no product.
  Nanzahlspeicher->SetWert(1);
  eHersteller->clear();
  eTyp->clear();
  setzeAktualisieren(parameter().VolumenSpezifisch != 0);
}

void TStdWWSpeicherDlg::NVolumenfestExit() { rechneVolumen(); }

void TStdWWSpeicherDlg::kaSync(bool unten) {
  TNEdit* fest = unten ? nkafestKF : nkafestNH;
  TNEdit* spez = unten ? nkaspezKF : nkaspezNH;
  for (TNEdit* e : {fest, spez, NVolumenfest})
    if (!PruefeNEdit(*e, false)) return;
  TWWSpeicherParameter& p = parameter();
  const TFeldbezug<double> kaFest = unten ? QUEL_FELDBEZUG(p.kafestKF) : QUEL_FELDBEZUG(p.kafestNH);
  const TFeldbezug<double> kaSpez = unten ? QUEL_FELDBEZUG(p.kaspezKF) : QUEL_FELDBEZUG(p.kaspezNH);
  const bool festGewaehlt = (unten ? rbfestwtkf : rbfestwtnh)->isChecked();
  getNeditData(*fest, kaFest, 1, 0, 0);
  getNeditData(*spez, kaSpez, 1, 0, 0);
  fest->setEnabled(festGewaehlt);
  spez->setEnabled(!festGewaehlt);
  if (rbfest->isChecked() || speicher().Anlagendaten() != nullptr) {
    const double V = NVolumenfest->GetWert();
    if (festGewaehlt)
      kaSpez.schreibe(ProLiter(kaFest.lies(), V));
    else
      kaFest.schreibe(AusProLiter(kaSpez.lies(), V));
  }
  setNeditData(*fest, kaFest, 1, 0, 0);
  setNeditData(*spez, kaSpez, 1, 0, 0);
}

void TStdWWSpeicherDlg::chzirkulationClick() {
  parameter().Zirkulation = chzirkulation->isChecked() ? 1 : 0;
  NHZRL->setEnabled(chzirkulation->isChecked());
  NVZRL->setEnabled(chzirkulation->isChecked());
}

void TStdWWSpeicherDlg::CBWTLanzeClick() { nHLanze->setEnabled(CBWTLanze->isChecked()); }

void TStdWWSpeicherDlg::CBHeizstabClick() {
  const bool an = CBHeizstab->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{gbLeistung, gbEinbauhoehe, gbBetriebszeiten, nhHstab,
                                                    nHStabLstgFest, nHStabLstgSpez, RBLstgabs, RBLstgspez,
                                                    JahresUhrHeizstab, SBHeizstabLupe})
    w->setEnabled(an);
  if (an) RBLstgabsClick();
}

void TStdWWSpeicherDlg::RBLstgabsClick() {
  const bool absolut = RBLstgabs->isChecked();
  const bool an = CBHeizstab->isChecked();
  nHStabLstgFest->setEnabled(an && absolut);
  nHStabLstgSpez->setEnabled(an && !absolut);
  if (m_sperre) return;
  const double V = NVolumenfest->GetWert();
  if (absolut) {
    if (V > 0) nHStabLstgSpez->SetWert(ProLiter(nHStabLstgFest->GetWert(), V));
  } else {
    nHStabLstgFest->SetWert(AusProLiter(nHStabLstgSpez->GetWert(), V));
  }
}

void TStdWWSpeicherDlg::rbtfestClick() {
  NTsoll1->setEnabled(rbtfest->isChecked());
  NTsoll2->setEnabled(rbtrel->isChecked());
}

void TStdWWSpeicherDlg::NTsoll2Change() {
  double anstieg = 0;
  int fehler = 0;
  LiesZahlLokal(StdText(NTsoll2->text()), anstieg, fehler);
  if (fehler != 0 || NTsoll2->text().trimmed().isEmpty()) return;
  LWWErg->setText(QtText(Format(_("ergibt %s als Solltemperatur Speicher"),
                                {WertMitEinheit("T", -1, BeispielWWSoll + NTsoll2->GetWert())})));
}

void TStdWWSpeicherDlg::cbkeinBeschrankClick(bool benutzer) {
  const bool begrenzt = CBLZbegrenzt->isChecked();
  if (benutzer) parameter().LadezeitUnbegrenzt = begrenzt ? 0 : 1;
  TagesUhr1->Set_myenabled(begrenzt);
  TagesUhr1->update();
}

void TStdWWSpeicherDlg::eHerstellerChange() {
  setzeAktualisieren(StdText(eHersteller->text()) == m_hersteller && StdText(eTyp->text()) == m_typ &&
                     StdText(Edit1->text()) == m_name);
}

void TStdWWSpeicherDlg::ColumnComboBoxBrennstoffChange() {
  const TBrennstoffObj* b = ColumnComboBoxBrennstoff->Brennstoff();
  if (b == nullptr || m_sperre) return;
  UebertrageBrennstoff(*b, m_brennstoff);
  const double r = brennwertverhaeltnis();
  m_sperre = true;
  if (speicher().EtaAufHeizwert())
    NBrennerHo->SetWert(NBrennerHu->GetWert() / r);
  else
    NBrennerHu->SetWert(NBrennerHo->GetWert() * r);
  m_sperre = false;
}

void TStdWWSpeicherDlg::NBrennerHoChange() {
  if (m_sperre || !NBrennerHo->isEnabled()) return;
  m_sperre = true;
  NBrennerHu->SetWert(NBrennerHo->GetWert() * brennwertverhaeltnis());
  m_sperre = false;
}

void TStdWWSpeicherDlg::NBrennerHuChange() {
  if (m_sperre || !NBrennerHu->isEnabled()) return;
  m_sperre = true;
  NBrennerHo->SetWert(NBrennerHu->GetWert() / brennwertverhaeltnis());
  m_sperre = false;
}

void ZeigeStdWWSpeicherDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TStdWWSpeicherDlg dialog;
  if (code == TStdWWSpeicher::PruefModus) {
    // Checked without the user: shown, confirmed in code, closed.
    BindeDialog(dialog, komponente, 0);
    dialog.show();
    dialog.BtnOKClick();
    code = dialog.isVisible() ? DialogAbbruch : dialog.result();
    dialog.close();
    return;
  }
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
