#include "plugins/storagelib/dlg/dlgbrenner_mod.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <stdexcept>

#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/brennstoffcombo.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/kesselgrenzen.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

QGroupBox* gruppe(const char* name, const char* titel) {
  return Benannt(new QGroupBox(QtText(Uebersetze(titel))), name);
}

void zeige(TNEdit& edit, bool sichtbar) {
  edit.setVisible(sichtbar);
  if (QLabel* l = edit.ALabTxt()) l->setVisible(sichtbar);
  if (QLabel* l = edit.ALabEnht()) l->setVisible(sichtbar);
}

}  // namespace

TDlgBrenner_mod::TDlgBrenner_mod(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TDlgBrenner_mod"));

  // First page: fixed or specific power, operating days, fuel.
  auto* leistung = new QWidget;
  auto* leistungRaster = new QGridLayout(leistung);
  leistungRaster->setContentsMargins(0, 0, 0, 0);
  CBfest = Benannt(new QRadioButton, "CBfest");
  CBfest->setChecked(true);
  GroupBox1 = gruppe("GroupBox1", N_("fest"));
  auto* fest = new QGridLayout(GroupBox1);
  auto* herstellerText = new QLabel(QtText(_("Hersteller: ")), GroupBox1);
  Ehersteller = Benannt(new QLineEdit(GroupBox1), "Ehersteller");
  auto* typText = new QLabel(QtText(_("Typ: ")), GroupBox1);
  ETyp = Benannt(new QLineEdit(GroupBox1), "ETyp");
  fest->addWidget(herstellerText, 0, 0);
  fest->addWidget(Ehersteller, 0, 1, 1, 2);
  fest->addWidget(typText, 1, 0);
  fest->addWidget(ETyp, 1, 1, 1, 2);
  Nnennleistung = NEditZeile(*fest, KesselFeld("Nnennleistung"), Einheiten2);
  fest->setColumnStretch(2, 1);
  CBspezifisch = Benannt(new QRadioButton, "CBspezifisch");
  GroupBox2 = gruppe("GroupBox2", N_("spezifisch"));
  auto* spezifisch = new QVBoxLayout(GroupBox2);
  auto* spezifischText =
      new QLabel(QtText(_("Die Nennleistung ist abhaEngig vom Warmwasser und HeizwaErmebedarf.")), GroupBox2);
  spezifischText->setWordWrap(true);
  spezifisch->addWidget(spezifischText);
  spezifisch->addStretch(1);
  auto* leistungsart = new QButtonGroup(this);
  leistungsart->addButton(CBfest);
  leistungsart->addButton(CBspezifisch);
  leistungRaster->addWidget(CBfest, 0, 0, Qt::AlignTop);
  leistungRaster->addWidget(GroupBox1, 0, 1);
  leistungRaster->addWidget(CBspezifisch, 0, 2, Qt::AlignTop);
  leistungRaster->addWidget(GroupBox2, 0, 3);
  leistungRaster->setColumnStretch(1, 3);
  leistungRaster->setColumnStretch(3, 2);
  connect(CBfest, &QRadioButton::clicked, this, &TDlgBrenner_mod::CBfestClick);
  connect(CBspezifisch, &QRadioButton::clicked, this, &TDlgBrenner_mod::CBspezifischClick);
  connect(Ehersteller, &QLineEdit::textEdited, this, &TDlgBrenner_mod::EherstellerChange);
  connect(ETyp, &QLineEdit::textEdited, this, &TDlgBrenner_mod::ETypChange);
  connect(Edit1, &QLineEdit::textEdited, this, &TDlgBrenner_mod::Edit1Change);
  fuegeParameterHinzu(leistung);

  GroupBox9 = gruppe("GroupBox9", N_("Betriebszeiten"));
  auto* betrieb = new QGridLayout(GroupBox9);
  JahresUhr1 = Benannt(new TJahresUhr(GroupBox9), "JahresUhr1");
  JahresUhr1->setToolTip(QtText(_("Jahreszeitschaltuhr: Klicken Sie um Schaltpunkte zu setzen!")));
  SBLupe = Benannt(new QPushButton(GroupBox9), "SBLupe");
  SBLupe->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  SBLupe->setToolTip(QtText(_("Detaillierte Eingabe der Betriebszeiten")));
  JahresUhr1->Set_MitLupe(true);
  JahresUhr1->Set_SBLupe(SBLupe);
  connect(SBLupe, &QPushButton::clicked, JahresUhr1, &TJahresUhr::zeigeJahrdetail);
  LBetriebstage = Benannt(new QLabel(GroupBox9), "LBetriebstage");
  JahresUhr1->Set_LBetrieb(LBetriebstage);
  betrieb->addWidget(JahresUhr1, 0, 0, 1, 2);
  betrieb->addWidget(SBLupe, 0, 2, Qt::AlignTop);
  betrieb->addWidget(new QLabel(QtText(_("Betriebstage:")), GroupBox9), 1, 0);
  betrieb->addWidget(LBetriebstage, 1, 1, 1, 2);
  betrieb->setColumnStretch(1, 1);
  fuegeParameterHinzu(GroupBox9);

  BrennstoffDBAnzeige = gruppe("BrennstoffDBAnzeige", N_("Brennstoff"));
  auto* brennstoff = new QVBoxLayout(BrennstoffDBAnzeige);
  ColumnComboBox1 = Benannt(new TBrennstoffSpaltenbox(BrennstoffDBAnzeige), "ColumnComboBox1");
  LabelHinweis = Benannt(
      new QLabel(QtText(_("Der gewaEhlter Brennsttoff mit diesen Werten ist nicht in der Datenbank enthalten!")),
                 BrennstoffDBAnzeige),
      "LabelHinweis");
  LabelHinweis->setWordWrap(true);
  LabelHinweis->setStyleSheet(QStringLiteral("color: blue;"));
  LabelHinweis->hide();
  brennstoff->addWidget(ColumnComboBox1);
  brennstoff->addWidget(LabelHinweis);
  connect(ColumnComboBox1, &QComboBox::activated, this, &TDlgBrenner_mod::ColumnComboBox1Change);
  fuegeParameterHinzu(BrennstoffDBAnzeige);

  // The list of gaseous and liquid fuels of older versions: never shown.
  GroupBox6 = gruppe("GroupBox6", N_("Brennstoff"));
  GroupBox6->setParent(this);  // in no layout: the dialog frees it
  ComboBox1 = Benannt(new QComboBox(GroupBox6), "ComboBox1");
  for (const char* name : {N_("Erdgas"), N_("Propangas"), N_("Stadtgas"), N_("Biogas"), N_("HeizoEl"), N_("RapsoEl")})
    ComboBox1->addItem(QtText(Uebersetze(name)));
  GroupBox6->hide();

  // Page "Typ": the burner kind and the return mixing.
  auto* typ = Benannt(new QWidget, "TSTyp");
  auto* typRaster = new QGridLayout(typ);
  const auto brennerart = [&](QRadioButton*& knopf, const char* knopfname, QGroupBox*& box, const char* boxname,
                              const char* titel) {
    knopf = Benannt(new QRadioButton(typ), knopfname);
    box = Benannt(new QGroupBox(QtText(Uebersetze(titel)), typ), boxname);
    const int zeile = typRaster->rowCount();
    typRaster->addWidget(knopf, zeile, 0, Qt::AlignTop);
    typRaster->addWidget(box, zeile, 1);
    return new QGridLayout(box);
  };
  QGridLayout* einstufig = brennerart(rbeinstufig, "rbeinstufig", GroupBox3, "GroupBox3", N_("einstufig"));
  Nnennspreiz1 = NEditZeile(*einstufig, KesselFeld("Nnennspreiz1"), Einheiten2);
  QGridLayout* zweistufig = brennerart(rbzweistufig, "rbzweistufig", GroupBox4, "GroupBox4", N_("zweistufig"));
  Nleistung1stufe = NEditZeile(*zweistufig, KesselFeld("Nleistung1stufe"), Einheiten2);
  Nspreiz1stufe = NEditZeile(*zweistufig, KesselFeld("Nspreiz1stufe"), Einheiten2);
  Nnennspreiz2 = NEditZeile(*zweistufig, KesselFeld("Nnennspreiz2"), Einheiten2);
  QGridLayout* modulierend = brennerart(rbmodulierend, "rbmodulierend", GroupBox5, "GroupBox5", N_("modulierend"));
  Nspreizmax = NEditZeile(*modulierend, KesselFeld("Nspreizmax"), Einheiten2);
  Nnennspreiz3 = NEditZeile(*modulierend, KesselFeld("Nnennspreiz3"), Einheiten2);
  Nspreizmin = NEditZeile(*modulierend, KesselFeld("Nspreizmin"), Einheiten2);
  for (QGridLayout* raster : {einstufig, zweistufig, modulierend}) raster->setColumnStretch(3, 1);
  auto* brennerKnoepfe = new QButtonGroup(this);
  for (QRadioButton* knopf : {rbeinstufig, rbzweistufig, rbmodulierend}) brennerKnoepfe->addButton(knopf);
  connect(rbeinstufig, &QRadioButton::clicked, this, &TDlgBrenner_mod::rbeinstufigClick);
  connect(rbzweistufig, &QRadioButton::clicked, this, &TDlgBrenner_mod::rbzweistufigClick);
  connect(rbmodulierend, &QRadioButton::clicked, this, &TDlgBrenner_mod::rbmodulierendClick);
  GroupBox8 = Benannt(new QGroupBox(QtText(_("RuEcklauf")), typ), "GroupBox8");
  auto* ruecklauf = new QGridLayout(GroupBox8);
  Checkruecklauf = Benannt(new QCheckBox(QtText(_("RuEcklaufbeimischung")), GroupBox8), "Checkruecklauf");
  ruecklauf->addWidget(Checkruecklauf, 0, 0, 1, 3);
  NRuecklauftemp = NEditZeile(*ruecklauf, "NRuecklauftemp", N_("MindestruEcklauftemperatur: "),
                              TFormelstring::Temperatur, "0", "0", StandardWertebereich, Einheiten2);
  NRuecklauftemp->setEnabled(false);
  ruecklauf->setColumnStretch(3, 1);
  connect(Checkruecklauf, &QCheckBox::clicked, this, &TDlgBrenner_mod::CheckruecklaufClick);
  typRaster->addWidget(GroupBox8, typRaster->rowCount(), 0, 1, 2);
  typRaster->setRowStretch(typRaster->rowCount(), 1);
  typRaster->setColumnStretch(1, 1);
  PageControl1->insertTab(1, typ, QtText(_("Typ")));

  // Page "Nutzungsgrad": efficiencies on both heating values.
  auto* nutzung = Benannt(new QWidget, "TSNutzungsgrad");
  auto* nutzungSpalte = new QVBoxLayout(nutzung);
  GroupBox7 = gruppe("GroupBox7", N_("Nutzungsgrad fuEr Heizbetrieb"));
  auto* heizbetrieb = new QGridLayout(GroupBox7);
  heizbetrieb->addWidget(new QLabel(QtText(_("In AbhaEngigkeit von der RuEcklauftemperatur:")), GroupBox7), 0, 0, 1, 3);
  const auto wirkungsgrad = [this](QGridLayout& raster, const char* name, QLabel*& info, const char* infoname) {
    TNEdit* edit = NEditZeile(raster, KesselFeld(name), Einheiten2);
    info = edit->ALabTxt();
    info->setObjectName(QString::fromLatin1(infoname));
    info->setIndent(20);
    connect(edit, &QLineEdit::textEdited, this, &TDlgBrenner_mod::WirkungsgradonChange);
    return edit;
  };
  nRLtemplow = NEditZeile(*heizbetrieb, KesselFeld("nRLtemplow"), Einheiten2);
  NRL40 = wirkungsgrad(*heizbetrieb, "NRL40", huinfo, "huinfo");
  NRL40_ho = wirkungsgrad(*heizbetrieb, "NRL40_ho", hoinfo, "hoinfo");
  nRLtemphigh = NEditZeile(*heizbetrieb, KesselFeld("nRLtemphigh"), Einheiten2);
  NRl60 = wirkungsgrad(*heizbetrieb, "NRl60", huinfo2, "huinfo2");
  NRL60_ho = wirkungsgrad(*heizbetrieb, "NRL60_ho", hoinfo2, "hoinfo2");
  heizbetrieb->setColumnStretch(3, 1);
  nutzungSpalte->addWidget(GroupBox7);
  GroupBox10 = gruppe("GroupBox10", N_("Nutzungsgrad Warmwasserbereitung"));
  auto* warmwasser = new QGridLayout(GroupBox10);
  NWW = wirkungsgrad(*warmwasser, "NWW", huinfo3, "huinfo3");
  NWW_HO = wirkungsgrad(*warmwasser, "NWW_HO", hoinfo3, "hoinfo3");
  warmwasser->setColumnStretch(3, 1);
  nutzungSpalte->addWidget(GroupBox10);
  nutzungSpalte->addStretch(1);
  PageControl1->insertTab(2, nutzung, QtText(_("Nutzungsgrad")));

  FormCreate();
}

TDlgBrenner_mod::~TDlgBrenner_mod() = default;

Tbrenner_mod& TDlgBrenner_mod::kessel() const {
  auto* k = dynamic_cast<Tbrenner_mod*>(Komponente());
  if (k == nullptr) throw std::logic_error("TDlgBrenner_mod: die Komponente ist kein Kessel");
  return *k;
}

std::array<std::pair<TNEdit*, TNEdit*>, 3> TDlgBrenner_mod::wirkungsgradpaare() const {
  return {{{NRL40, NRL40_ho}, {NRl60, NRL60_ho}, {NWW, NWW_HO}}};
}

void TDlgBrenner_mod::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  ComboBox1->clear();
  GroupBox6->hide();
  m_bezugHeizwert = kessel().BezugAufHeizwert();
  TParameterDlggross::FormShow();
  // The basis the boiler computes on is edited; the other follows it and is
  // shown only when it is the one in use.
  for (auto [hu, ho] : wirkungsgradpaare()) {
    hu->setEnabled(m_bezugHeizwert);
    ho->setEnabled(!m_bezugHeizwert);
    zeige(*ho, !m_bezugHeizwert);
  }
}

void TDlgBrenner_mod::setdata() {
  Tbrenner_mod& k = kessel();
  TBrennerParameter& p = k.Parameter;
  const TKomponentenKennung& kennung = *k.getKennungPtr();
  m_gefuellt = false;
  Edit1->setText(QtText(Uebersetze(kennung.Name.str())));
  Ehersteller->setText(QtText(Uebersetze(kennung.Hersteller.str())));
  ETyp->setText(QtText(Uebersetze(kennung.Typ.str())));
  rbeinstufig->setChecked(p.Einstufig != 0);
  rbzweistufig->setChecked(p.Zweistufig != 0);
  rbmodulierend->setChecked(p.Modulierend != 0);
  zeigeBrennerart();

  setNeditData(*Nnennleistung, QUEL_FELDBEZUG(p.Nennleistung), 1, 0, 0);
  for (TNEdit* spreizung : {Nnennspreiz1, Nnennspreiz2, Nnennspreiz3})
    setNeditData(*spreizung, QUEL_FELDBEZUG(p.NennSpreizung), 1, 0, 0);
  setNeditData(*Nleistung1stufe, QUEL_FELDBEZUG(p.LeistungErsteStufe), 1, 0, 0);
  setNeditData(*Nspreiz1stufe, QUEL_FELDBEZUG(p.SpreizungErsteStufe), 1, 0, 0);
  setNeditData(*Nspreizmin, QUEL_FELDBEZUG(p.MinSpreizung), 1, 0, 0);
  setNeditData(*Nspreizmax, QUEL_FELDBEZUG(p.MaxSpreizung), 1, 0, 0);
  setNeditData(*NWW, QUEL_FELDBEZUG(p.NutzungsgradSommer), 1, 0, 0);
  setNeditData(*NRL40, QUEL_FELDBEZUG(p.EtaRuecklaufTLow), 1, 0, 0);
  setNeditData(*NRl60, QUEL_FELDBEZUG(p.EtaRuecklaufTHigh), 1, 0, 0);
  setNeditData(*NWW_HO, QUEL_FELDBEZUG(p.NutzungsgradSommer_HO), 1, 0, 0);
  setNeditData(*NRL40_ho, QUEL_FELDBEZUG(p.EtaRuecklaufTLow_HO), 1, 0, 0);
  setNeditData(*NRL60_ho, QUEL_FELDBEZUG(p.EtaRuecklaufTHigh_HO), 1, 0, 0);
  setNeditData(*nRLtemplow, QUEL_FELDBEZUG(p.TLowRuecklauf), 1, 0, 0);
  setNeditData(*nRLtemphigh, QUEL_FELDBEZUG(p.THighRuecklauf), 1, 0, 0);
  setNeditData(*NRuecklauftemp, QUEL_FELDBEZUG(p.TMinRuecklauf), 1, 0, 0);

  Checkruecklauf->setChecked(p.Ruecklaufbeimischung != 0);
  NRuecklauftemp->setEnabled(Checkruecklauf->isChecked());

  // The radio buttons are set without their handlers, which rename.
  CBspezifisch->setChecked(p.LeistungSpezifisch != 0);
  CBfest->setChecked(p.LeistungSpezifisch == 0);
  const bool fest = CBfest->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, Ehersteller, ETyp, Nnennleistung}) w->setEnabled(fest);
  GroupBox2->setEnabled(!fest);
  Edit1->setEnabled(!fest);

  m_brennstoffGewaehlt = false;
  try {
    m_brennstoffe = std::make_unique<TBrennstoffComboboxBuilder>(p.Brennstoff, false);
    ColumnComboBox1->Fuelle(*m_brennstoffe);
    LabelHinweis->setVisible(m_brennstoffe->zeigeEigenenBrennstoff(ColumnComboBox1->currentIndex()));
  } catch (const std::exception& fehler) {
    m_brennstoffe.reset();
    ColumnComboBox1->clear();
    LabelHinweis->hide();
    DebugMeldung(std::string("Kesselbrennstoff: ") + fehler.what());
  }
  JahresUhr1->SetWerte(p.Betriebstage);
  // The stored efficiencies are shown as they are: opening the dialog
  // changes nothing; the other basis follows the user's edits and fuels.
  m_gefuellt = true;
}

void TDlgBrenner_mod::getdata() {
  TBrennerParameter& p = kessel().Parameter;
  p.Einstufig = rbeinstufig->isChecked() ? 1 : 0;
  p.Zweistufig = rbzweistufig->isChecked() ? 1 : 0;
  p.Modulierend = rbmodulierend->isChecked() ? 1 : 0;
  p.LeistungSpezifisch = CBspezifisch->isChecked() ? 1 : 0;
  getNeditData(*Nnennleistung, QUEL_FELDBEZUG(p.Nennleistung), 1, 0, 0);
  TNEdit* spreizung = rbeinstufig->isChecked() ? Nnennspreiz1 : rbzweistufig->isChecked() ? Nnennspreiz2 : Nnennspreiz3;
  getNeditData(*spreizung, QUEL_FELDBEZUG(p.NennSpreizung), 1, 0, 0);
  getNeditData(*Nleistung1stufe, QUEL_FELDBEZUG(p.LeistungErsteStufe), 1, 0, 0);
  getNeditData(*Nspreiz1stufe, QUEL_FELDBEZUG(p.SpreizungErsteStufe), 1, 0, 0);
  getNeditData(*Nspreizmin, QUEL_FELDBEZUG(p.MinSpreizung), 1, 0, 0);
  getNeditData(*Nspreizmax, QUEL_FELDBEZUG(p.MaxSpreizung), 1, 0, 0);
  getNeditData(*NWW, QUEL_FELDBEZUG(p.NutzungsgradSommer), 1, 0, 0);
  getNeditData(*NRL40, QUEL_FELDBEZUG(p.EtaRuecklaufTLow), 1, 0, 0);
  getNeditData(*NRl60, QUEL_FELDBEZUG(p.EtaRuecklaufTHigh), 1, 0, 0);
  getNeditData(*nRLtemplow, QUEL_FELDBEZUG(p.TLowRuecklauf), 1, 0, 0);
  getNeditData(*nRLtemphigh, QUEL_FELDBEZUG(p.THighRuecklauf), 1, 0, 0);
  getNeditData(*NWW_HO, QUEL_FELDBEZUG(p.NutzungsgradSommer_HO), 1, 0, 0);
  getNeditData(*NRL40_ho, QUEL_FELDBEZUG(p.EtaRuecklaufTLow_HO), 1, 0, 0);
  getNeditData(*NRL60_ho, QUEL_FELDBEZUG(p.EtaRuecklaufTHigh_HO), 1, 0, 0);
  getNeditData(*NRuecklauftemp, QUEL_FELDBEZUG(p.TMinRuecklauf), 1, 0, 0);
  p.Ruecklaufbeimischung = Checkruecklauf->isChecked() ? 1 : 0;
  // A fuel the user did not touch stays as stored, byte for byte.
  if (const TBrennstoffObj* brennstoff = ColumnComboBox1->Brennstoff(); brennstoff != nullptr && m_brennstoffGewaehlt)
    UebertrageBrennstoff(*brennstoff, p.Brennstoff);
}

void TDlgBrenner_mod::zeigeBrennerart() {
  Nnennspreiz1->setEnabled(rbeinstufig->isChecked());
  for (TNEdit* e : {Nleistung1stufe, Nspreiz1stufe, Nnennspreiz2}) e->setEnabled(rbzweistufig->isChecked());
  for (TNEdit* e : {Nspreizmax, Nnennspreiz3, Nspreizmin}) e->setEnabled(rbmodulierend->isChecked());
}

void TDlgBrenner_mod::rbeinstufigClick() {
  TBrennerParameter& p = kessel().Parameter;
  p.Einstufig = 1;
  p.Zweistufig = p.Modulierend = 0;
  zeigeBrennerart();
}

void TDlgBrenner_mod::rbzweistufigClick() {
  TBrennerParameter& p = kessel().Parameter;
  p.Zweistufig = 1;
  p.Einstufig = p.Modulierend = 0;
  zeigeBrennerart();
}

void TDlgBrenner_mod::rbmodulierendClick() {
  TBrennerParameter& p = kessel().Parameter;
  p.Modulierend = 1;
  p.Einstufig = p.Zweistufig = 0;
  zeigeBrennerart();
}

void TDlgBrenner_mod::wechsleLeistungsart(bool spezifisch) {
  // What was typed so far stays; a value that is no number yet is shown
  // again as stored.
  if (pruefeEingaben()) getdata();
  Tbrenner_mod& k = kessel();
  k.Parameter.LeistungSpezifisch = spezifisch ? 1 : 0;
  TKomponentenKennung& kennung = *k.getKennungPtr();
  if (spezifisch) {
    kennung.Hersteller = "";
    kennung.Typ = "";
  } else {
    kennung.Name = Utf8Anfang(_("Zusatzheizung"), 255);
  }
  m_parameterGeaendert = m_kennungGeaendert = true;
  setdata();
}

void TDlgBrenner_mod::CBfestClick() { wechsleLeistungsart(false); }
void TDlgBrenner_mod::CBspezifischClick() { wechsleLeistungsart(true); }

void TDlgBrenner_mod::CheckruecklaufClick() {
  kessel().Parameter.Ruecklaufbeimischung = Checkruecklauf->isChecked() ? 1 : 0;
  NRuecklauftemp->setEnabled(Checkruecklauf->isChecked());
}

void TDlgBrenner_mod::EherstellerChange() {
  kessel().getKennungPtr()->Hersteller = Utf8Anfang(StdText(Ehersteller->text()), 255);
  m_kennungGeaendert = true;
}

void TDlgBrenner_mod::ETypChange() {
  kessel().getKennungPtr()->Typ = Utf8Anfang(StdText(ETyp->text()), 255);
  m_kennungGeaendert = true;
}

void TDlgBrenner_mod::Edit1Change() {
  kessel().getKennungPtr()->Name = Utf8Anfang(StdText(Edit1->text()), 255);
  m_kennungGeaendert = true;
}

void TDlgBrenner_mod::ColumnComboBox1Change() {
  m_brennstoffGewaehlt = true;
  if (m_brennstoffe) LabelHinweis->setVisible(m_brennstoffe->zeigeEigenenBrennstoff(ColumnComboBox1->currentIndex()));
  calcWirkungsgrade();
}

void TDlgBrenner_mod::WirkungsgradonChange() {
  if (m_gefuellt) koppleWirkungsgrade();
}

void TDlgBrenner_mod::koppleWirkungsgrade() {
  const TBrennstoffObj* f = ColumnComboBox1->Brennstoff();
  if (f == nullptr) return;
  m_gefuellt = false;
  for (auto [hu, ho] : wirkungsgradpaare()) {
    try {
      if (m_bezugHeizwert && f->Ho != 0)
        ho->SetWert(hu->GetWert() * HeizwertZuBrennwert(*f));
      else if (!m_bezugHeizwert && f->Hu != 0)
        hu->SetWert(ho->GetWert() * BrennwertZuHeizwert(*f));
    } catch (const std::exception&) {
      // A value still being typed has no partner yet.
    }
  }
  m_gefuellt = true;
}

void TDlgBrenner_mod::calcWirkungsgrade() {
  const TBrennstoffObj* f = ColumnComboBox1->Brennstoff();
  if (f == nullptr || f->Hu == 0) return;
  const bool gefuellt = m_gefuellt;
  m_gefuellt = false;
  for (auto [hu, ho] : wirkungsgradpaare()) {
    try {
      hu->SetWert(ho->GetWert() * BrennwertZuHeizwert(*f));
    } catch (const std::exception&) {
      // A value that is no number stays for the check to refuse.
    }
  }
  m_gefuellt = gefuellt;
}

void ZeigeDlgBrenner_mod(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TDlgBrenner_mod dialog;
  ZeigeImModus(dialog, komponente, code, daten, komponente.getKennungPtr()->Name.str());
}
