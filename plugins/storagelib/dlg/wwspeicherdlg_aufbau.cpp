// The hot-water tank dialog's form: its pages built.
#include "plugins/basis/brennstoffcombo.h"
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

#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/storagelib/speichertauschergrenzen.h"
#include "plugins/storagelib/wwspeichergrenzen.h"

namespace {

using W = TWertebereichArt;
const TWertebereich Positiv{W::positiv};
const TWertebereich PositivOderNull{W::positiv, W::zero};
const TWertebereich Beliebig{W::positiv, W::negativ, W::zero};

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
