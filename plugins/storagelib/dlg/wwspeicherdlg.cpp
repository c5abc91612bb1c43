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

namespace {

// The example set temperature of the hot water that the relative set
// temperature is explained on [°C].
constexpr double BeispielWWSoll = 45;

}  // namespace

TStdWWSpeicherDlg::~TStdWWSpeicherDlg() = default;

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
