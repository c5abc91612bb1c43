#include "plugins/poollib/dlg/schwimmbaddlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>
#include <initializer_list>
#include <string>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/schwimmbadgrenzen.h"
#include "plugins/poollib/schwimmbadphysik.h"

namespace {

// The cover's edit refuses values outside its limits.
constexpr TWertebereich Streng{TWertebereichArt::positiv, TWertebereichArt::zero, TWertebereichArt::strengePruefung};

// The effective cover shows the share a closed cover covers, the block
// holds the share left open in per cent: shown = stored x -0.01 + 1.
constexpr double AbdeckungFaktor = -0.01, AbdeckungVersatz = 1.0;

bool gesetzt(uint8_t flag) { return flag != 0; }
uint8_t flag(bool gesetzt) { return gesetzt ? 1 : 0; }

QCheckBox* neueCheckbox(const char* name, const char* text) {
  return Benannt(new QCheckBox(QtText(Uebersetze(text))), name);
}

// A combo box of translated entries with its caption in a new row of the grid.
QComboBox* neueAuswahl(QGridLayout& raster, const char* name, const char* beschriftung,
                       std::initializer_list<const char*> eintraege) {
  auto* box = Benannt(new QComboBox, name);
  for (const char* e : eintraege) box->addItem(QtText(Uebersetze(e)));
  const int r = raster.count() == 0 ? 0 : raster.rowCount();
  raster.addWidget(NeuesLabel(beschriftung), r, 0);
  raster.addWidget(box, r, 1, 1, 2);
  return box;
}

// A date edit with its caption in a new row of the grid.
TDateEdit* neuesDatum(QGridLayout& raster, const char* name, const char* beschriftung) {
  auto* datum = Benannt(new TDateEdit, name);
  datum->setFixedWidth(90);
  const int r = raster.count() == 0 ? 0 : raster.rowCount();
  raster.addWidget(NeuesLabel(beschriftung), r, 0);
  raster.addWidget(datum, r, 1);
  return datum;
}

void setzeIndex(QComboBox& box, int32_t index) { box.setCurrentIndex(index >= 0 && index < box.count() ? index : 0); }

}  // namespace

TSchwimmbadDlg::TSchwimmbadDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TSchwimmbadDlg"));
  setWindowTitle(QtText(_("Schwimmbad")));
  TagesUhr1 = Benannt(new TTagesUhr, "TagesUhr1");
  TagesUhr1->SetZeitenArray(&m_zeiten);
  baueBetriebsweise();
  baueBecken();
  baueAbdeckung();
  baueRaumklima();
  baueSolar();
  FormCreate();
}

void TSchwimmbadDlg::baueBetriebsweise() {
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Betriebsweise")));
  // The name stays in the base's hidden edit.
  Label2->hide();
  Edit1->hide();
  auto* seite = new QWidget;
  auto* spalten = new QGridLayout(seite);
  spalten->setContentsMargins(0, 0, 0, 0);

  GBBetriebsweise = NeueGruppe("GBBetriebsweise", N_("Betriebsweise"));
  auto* betrieb = new QGridLayout(GBBetriebsweise);
  neFWmpkt = NEditZeile(*betrieb, FeldZeile(Schwimmbadfeld("neFWmpkt")), Einheiten2);
  neAnzahlBG = NEditZeile(*betrieb, FeldZeile(Schwimmbadfeld("neAnzahlBG")), Einheiten2);
  btnBerechnen = Benannt(new QPushButton(QtText(_("Berechnen"))), "btnBerechnen");
  betrieb->addWidget(btnBerechnen, betrieb->rowCount() - 1, 2);
  auto* art = new QButtonGroup(this);
  rbFreibad = NeuerRadioknopf("rbFreibad", N_("Freibad"), *art);
  rbHallenbad = NeuerRadioknopf("rbHallenbad", N_("Hallenbad"), *art);
  const int r = betrieb->rowCount();
  betrieb->addWidget(rbFreibad, r, 0);
  betrieb->addWidget(rbHallenbad, r + 1, 0);
  CBmitNachheizung = neueCheckbox("CBmitNachheizung", N_("mit Nachheizung"));
  betrieb->addWidget(CBmitNachheizung, r + 2, 0, 1, 3);
  spalten->addWidget(GBBetriebsweise, 0, 0);

  GBBadesaison = NeueGruppe("GBBadesaison", N_("Badesaison"));
  auto* saison = new QGridLayout(GBBadesaison);
  dBetriebstart = neuesDatum(*saison, "dBetriebstart", N_("Beginn:"));
  dBetriebende = neuesDatum(*saison, "dBetriebende", N_("Ende:"));
  cbFWbeiStart = neueCheckbox("cbFWbeiStart", N_("Becken bei Betriebsstart neu fuEllen "));
  cbZehnVorrechnen = neueCheckbox("cbZehnVorrechnen", N_("Betriebsstart 10 Tage vor Badesaison"));
  saison->addWidget(cbFWbeiStart, 2, 0, 1, 3);
  saison->addWidget(cbZehnVorrechnen, 3, 0, 1, 3);
  saison->setColumnStretch(2, 1);
  spalten->addWidget(GBBadesaison, 1, 0);

  GBFrischwasser = NeueGruppe("GBFrischwasser", N_("Temperaturen Frischwasser"));
  auto* frisch = new QGridLayout(GBFrischwasser);
  CBFWberechnen = neueCheckbox("CBFWberechnen", N_("aus Klimadaten berechnen"));
  frisch->addWidget(CBFWberechnen, 0, 0, 1, 3);
  NTKWFeb = NEditZeile(*frisch, FeldZeile(Schwimmbadfeld("NTKWFeb")), Einheiten2);
  NTKWAug = NEditZeile(*frisch, FeldZeile(Schwimmbadfeld("NTKWAug")), Einheiten2);
  frisch->setRowStretch(frisch->rowCount(), 1);
  spalten->addWidget(GBFrischwasser, 0, 1);

  GBErdreich = NeueGruppe("GBErdreich", N_("Temperaturen im Erdreich"));
  auto* erde = new QGridLayout(GBErdreich);
  CBErdreichBerechnen = neueCheckbox("CBErdreichBerechnen", N_("aus Klimadaten berechnen"));
  erde->addWidget(CBErdreichBerechnen, 0, 0, 1, 3);
  NTErdreichfebruar = NEditZeile(*erde, FeldZeile(Schwimmbadfeld("NTErdreichfebruar")), Einheiten2);
  NTErdreichAugust = NEditZeile(*erde, FeldZeile(Schwimmbadfeld("NTErdreichAugust")), Einheiten2);
  spalten->addWidget(GBErdreich, 1, 1, Qt::AlignTop);
  fuegeParameterHinzu(seite);

  connect(btnBerechnen, &QPushButton::clicked, this, [this] { cbWerteRechnenClick(); });
  connect(rbFreibad, &QRadioButton::clicked, this, [this] { rbHallenbadClick(); });
  connect(rbHallenbad, &QRadioButton::clicked, this, [this] { rbHallenbadClick(); });
  connect(CBFWberechnen, &QCheckBox::clicked, this, [this] { CBFWberechnenClick(true); });
  connect(CBErdreichBerechnen, &QCheckBox::clicked, this, [this] { CBErdreichBerechnenClick(true); });
}

void TSchwimmbadDlg::baueBecken() {
  TSBecken = Benannt(new QWidget, "TSBecken");
  auto* spalte = new QGridLayout(TSBecken);

  QGroupBox* abmessungen = NeueGruppe("GBAbmessungen", N_("Abmessungen des Beckens"));
  auto* mass = new QHBoxLayout(abmessungen);
  QGroupBox* form = NeueGruppe("GBBeckenform", N_("Beckenform"));
  auto* formspalte = new QVBoxLayout(form);
  auto* formen = new QButtonGroup(this);
  RbRechteck = NeuerRadioknopf("RbRechteck", N_("Rechteck"), *formen);
  rBRund = NeuerRadioknopf("rBRund", N_("Rund"), *formen);
  rbFrei = NeuerRadioknopf("rbFrei", N_("Frei"), *formen);
  for (QRadioButton* r : {RbRechteck, rBRund, rbFrei}) {
    formspalte->addWidget(r);
    connect(r, &QRadioButton::clicked, this, [this] { allRbflClick(); });
  }
  formspalte->addStretch(1);
  mass->addWidget(form);
  auto* masse = new QGridLayout;
  nEL = NEditZeile(*masse, FeldZeile(Schwimmbadfeld("nEL")), Einheiten2);
  nEb = NEditZeile(*masse, FeldZeile(Schwimmbadfeld("nEb")), Einheiten2);
  nEt = NEditZeile(*masse, FeldZeile(Schwimmbadfeld("nEt")), Einheiten2);
  nEF = NEditZeile(*masse, FeldZeile(Schwimmbadfeld("nEF")), Einheiten2);
  masse->setRowStretch(masse->rowCount(), 1);
  mass->addLayout(masse, 1);
  spalte->addWidget(abmessungen, 0, 0);

  GBUmgebung = Benannt(new QGroupBox, "GBUmgebung");
  auto* umgebung = new QGridLayout(GBUmgebung);
  cbFarbe = neueAuswahl(*umgebung, "cbFarbe", N_("Fliesenfarbe:"),
                        {N_("weisZ"), N_("hellblau"), N_("tuErkis"), N_("dunkelblau")});
  cbWindschutz = neueAuswahl(*umgebung, "cbWindschutz", N_("Windschutz:"),
                             {N_("nicht vorhanden"), N_("teilweise vorhanden"), N_("vorhanden")});
  cbLage = neueAuswahl(*umgebung, "cbLage", N_("geographisches Umfeld:"),
                       {N_("sehr frei"), N_("frei"), N_("geschuEtzt"), N_("stark geschuEtzt")});
  umgebung->setRowStretch(umgebung->rowCount(), 1);
  spalte->addWidget(GBUmgebung, 0, 1);

  QGroupBox* temperaturen = NeueGruppe("GBTemperaturen", N_("Temperaturen"));
  auto* temp = new QGridLayout(temperaturen);
  neSollTemp = NEditZeile(*temp, FeldZeile(Schwimmbadfeld("neSollTemp")), Einheiten2);
  neMaxTemp = NEditZeile(*temp, FeldZeile(Schwimmbadfeld("neMaxTemp")), Einheiten2);
  temp->setColumnStretch(3, 1);
  spalte->addWidget(temperaturen, 1, 0, 1, 2);
  cbAbdeckung = neueCheckbox("cbAbdeckung", N_("Abdeckung vorhanden"));
  spalte->addWidget(cbAbdeckung, 2, 0, 1, 2);
  spalte->setRowStretch(3, 1);
  PageControl1->insertTab(1, TSBecken, QtText(_("Becken")));

  for (TNEdit* e : {nEL, nEb}) connect(e, &QLineEdit::editingFinished, this, [this] { nEbexit(); });
  connect(cbAbdeckung, &QCheckBox::clicked, this, [this] { cbAbdeckungClick(); });
}

void TSchwimmbadDlg::baueAbdeckung() {
  TSAbdeckung = Benannt(new QWidget, "TSAbdeckung");
  auto* spalte = new QVBoxLayout(TSAbdeckung);
  auto* oben = new QGridLayout;
  neSpaltverlust = NEditZeile(*oben, {"neSpaltverlust", N_("effektive Schwimmbadabdeckung:"), TFormelstring::Prozent,
                                      "0", "1", Streng},
                              Einheiten2);
  cbAbdeckart = neueAuswahl(*oben, "cbAbdeckart", N_("Art:"),
                            {N_("Rolladen nicht transparent"), N_("Rolladen teiltransparent"),
                             N_("Rolladen transparent"), N_("Folie transparent"), N_("Folie"), N_("Schaumstoff")});
  oben->setColumnStretch(3, 1);
  spalte->addLayout(oben);

  QGroupBox* zeiten = NeueGruppe("GBAbdeckungszeiten", N_("Abdeckungszeiten"));
  auto* zeile = new QHBoxLayout(zeiten);
  TagesUhr1->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhr1->setMinimumSize(170, 170);
  zeile->addWidget(TagesUhr1);
  auto* rechts = new QVBoxLayout;
  CBallegleich = neueCheckbox("CBallegleich", N_("alle Tage gleich"));
  rechts->addWidget(CBallegleich);
  LWochentag = Benannt(NeuesLabel(N_("Wochentag")), "LWochentag");
  rechts->addWidget(LWochentag);
  rechts->addLayout(NeueWochentagswahl(Edit2, UpDown1));
  rechts->addStretch(1);
  zeile->addLayout(rechts, 1);
  spalte->addWidget(zeiten, 1);
  PageControl1->insertTab(2, TSAbdeckung, QtText(_("Abdeckung")));

  connect(CBallegleich, &QCheckBox::clicked, this, [this] { CBallegleichClick(); });
  connect(UpDown1, &QSpinBox::valueChanged, this, &TSchwimmbadDlg::UpDown1Click);
}

void TSchwimmbadDlg::baueRaumklima() {
  TSRaumklima = Benannt(new QWidget, "TSRaumklima");
  auto* spalte = new QVBoxLayout(TSRaumklima);
  QGroupBox* klima = NeueGruppe("GBRaumklima", N_("Raumklima"));
  auto* raster = new QGridLayout(klima);
  neTHB = NEditZeile(*raster, FeldZeile(Schwimmbadfeld("neTHB")), Einheiten2);
  nePhiHB = NEditZeile(*raster, FeldZeile(Schwimmbadfeld("nePhiHB")), Einheiten2);
  raster->setColumnStretch(3, 1);
  spalte->addWidget(klima);
  spalte->addStretch(1);
  PageControl1->insertTab(3, TSRaumklima, QtText(_("Raumklima")));
}

void TSchwimmbadDlg::baueSolar() {
  TSSolar = Benannt(new QWidget, "TSSolar");
  auto* spalte = new QVBoxLayout(TSSolar);
  RadioGroup1 = Benannt(new QGroupBox, "RadioGroup1");
  auto* wahl = new QVBoxLayout(RadioGroup1);
  auto* frage = NeuesLabel(N_("Wie soll die vom Kollektorfeld ins Schwimmbad eingespeiste Energie bei den "
                              "energetischen und oEkonomischen Betrachtungen beruEcksichtigt werden?"));
  frage->setWordWrap(true);
  wahl->addWidget(frage);
  Anrechnung = new QButtonGroup(this);
  int id = 0;
  for (const char* text : {N_("Sie sollen nicht beruEcksichtigt werden"),
                           N_("Sie sollen nur bis zu einer bestimmten Schwimmbadtemperatur beruEcksichtigt werden"),
                           N_("Die gesamte vom Kollektorfeld gelieferte Energie soll beruEcksichtigt werden")}) {
    auto* knopf = new QRadioButton(QtText(Uebersetze(text)));
    knopf->setObjectName(QStringLiteral("RadioGroup1_%1").arg(id));
    Anrechnung->addButton(knopf, id++);
    wahl->addWidget(knopf);
    connect(knopf, &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  }
  spalte->addWidget(RadioGroup1);

  GBSolarBis = Benannt(new QGroupBox, "GBSolarBis");
  auto* bis = new QGridLayout(GBSolarBis);
  NT_Bsolarbis = NEditZeile(*bis, FeldZeile(Schwimmbadfeld("NT_Bsolarbis")), Einheiten2);
  NT_Bsolarbis->ALabTxt()->setWordWrap(true);
  bis->setColumnStretch(0, 1);
  spalte->addWidget(GBSolarBis);
  spalte->addStretch(1);
  PageControl1->insertTab(4, TSSolar, QtText(_("Solare ErtraEge")));
}

SchwimmbadParameter& TSchwimmbadDlg::daten() const { return ParameterAls<SchwimmbadParameter>(); }

void TSchwimmbadDlg::setdata() {
  SchwimmbadParameter& p = daten();
  std::memcpy(m_zeiten, p.abdeckzeiten, sizeof m_zeiten);
  TagesUhr1->update();
  (gesetzt(p.freibad) ? rbFreibad : rbHallenbad)->setChecked(true);
  setNeditData(*neFWmpkt, QUEL_FELDBEZUG(p.frischwasserProTag), 1, 0, 0);
  setNeditData(*neAnzahlBG, QUEL_FELDBEZUG(p.anzahlBadegaeste), 1, 0, 0);
  setNeditData(*nEL, QUEL_FELDBEZUG(p.laenge), 1, 0, 0);
  setNeditData(*nEb, QUEL_FELDBEZUG(p.breite), 1, 0, 0);
  setNeditData(*nEt, QUEL_FELDBEZUG(p.tiefe), 1, 0, 0);
  setNeditData(*nEF, QUEL_FELDBEZUG(p.flaeche), 1, 0, 0);
  setNeditData(*neSollTemp, QUEL_FELDBEZUG(p.sollTemp), 1, 0, 0);
  setNeditData(*neMaxTemp, QUEL_FELDBEZUG(p.tMax), 1, 0, 0);
  setNeditData(*neTHB, QUEL_FELDBEZUG(p.tHalle), 1, 0, 0);
  setNeditData(*nePhiHB, QUEL_FELDBEZUG(p.phiHalle), 1, 0, 0);
  setNeditData(*neSpaltverlust, QUEL_FELDBEZUG(p.spaltverlust), AbdeckungFaktor, 0, AbdeckungVersatz);
  setzeIndex(*cbFarbe, p.fliesenfarbe);
  setzeIndex(*cbWindschutz, p.windschutz);
  setzeIndex(*cbLage, p.lage);
  CBmitNachheizung->setChecked(gesetzt(p.mitNachheizung));
  CBmitNachheizung->setVisible(gesetzt(p.nachheizungSichtbar));

  CBFWberechnen->setChecked(gesetzt(p.kaltwasserAusKlima));
  CBErdreichBerechnen->setChecked(gesetzt(p.erdreichAusKlima));
  CBFWberechnenClick(false);
  CBErdreichBerechnenClick(false);

  const int32_t form = p.beckenform;
  (form == 1 ? rBRund : form == 2 ? rbFrei : RbRechteck)->setChecked(true);
  allRbflClick();

  const int32_t abdeckung = p.abdeckungsart;
  cbAbdeckung->setChecked(abdeckung > 0);
  setzeIndex(*cbAbdeckart, abdeckung > 0 ? abdeckung - 1 : 0);
  cbAbdeckungClick();

  dBetriebstart->setZeit(p.betriebsbeginn);
  dBetriebende->setZeit(p.betriebsende);
  cbFWbeiStart->setChecked(gesetzt(p.neuFuellen));
  cbZehnVorrechnen->setChecked(gesetzt(p.zehnTageVorlauf));
  CBallegleich->setChecked(gesetzt(p.alleTageGleich));
  CBallegleichClick();

  if (QAbstractButton* wahl = Anrechnung->button(p.solarAnrechnung)) wahl->setChecked(true);
  setNeditData(*NT_Bsolarbis, QUEL_FELDBEZUG(p.solarBisTemp), 1, 0, 0);
  RadioGroup1Click();
  rbHallenbadClick();
}

void TSchwimmbadDlg::getdata() {
  SchwimmbadParameter& p = daten();
  p.freibad = flag(!rbHallenbad->isChecked());
  rbFreibad->setChecked(gesetzt(p.freibad));
  getNeditData(*neFWmpkt, QUEL_FELDBEZUG(p.frischwasserProTag), 1, 0, 0);
  getNeditData(*neAnzahlBG, QUEL_FELDBEZUG(p.anzahlBadegaeste), 1, 0, 0);
  getNeditData(*nEL, QUEL_FELDBEZUG(p.laenge), 1, 0, 0);
  getNeditData(*nEb, QUEL_FELDBEZUG(p.breite), 1, 0, 0);
  getNeditData(*nEt, QUEL_FELDBEZUG(p.tiefe), 1, 0, 0);
  getNeditData(*nEF, QUEL_FELDBEZUG(p.flaeche), 1, 0, 0);
  getNeditData(*neSollTemp, QUEL_FELDBEZUG(p.sollTemp), 1, 0, 0);
  getNeditData(*neMaxTemp, QUEL_FELDBEZUG(p.tMax), 1, 0, 0);
  getNeditData(*neTHB, QUEL_FELDBEZUG(p.tHalle), 1, 0, 0);
  getNeditData(*nePhiHB, QUEL_FELDBEZUG(p.phiHalle), 1, 0, 0);
  getNeditData(*neSpaltverlust, QUEL_FELDBEZUG(p.spaltverlust), AbdeckungFaktor, 0, AbdeckungVersatz);
  getNeditData(*NTKWFeb, QUEL_FELDBEZUG(p.tKaltwasserFeb), 1, 0, 0);
  getNeditData(*NTKWAug, QUEL_FELDBEZUG(p.tKaltwasserAug), 1, 0, 0);
  getNeditData(*NTErdreichfebruar, QUEL_FELDBEZUG(p.tErdreichFeb), 1, 0, 0);
  getNeditData(*NTErdreichAugust, QUEL_FELDBEZUG(p.tErdreichAug), 1, 0, 0);
  getNeditData(*NT_Bsolarbis, QUEL_FELDBEZUG(p.solarBisTemp), 1, 0, 0);
  p.fliesenfarbe = cbFarbe->currentIndex();
  p.windschutz = cbWindschutz->currentIndex();
  p.lage = cbLage->currentIndex();
  p.abdeckungsart = cbAbdeckung->isChecked() ? cbAbdeckart->currentIndex() + 1 : 0;
  p.mitNachheizung = flag(CBmitNachheizung->isChecked());
  p.beckenform = rBRund->isChecked() ? 1 : rbFrei->isChecked() ? 2 : 0;
  std::memcpy(p.abdeckzeiten, m_zeiten, sizeof m_zeiten);
  p.kaltwasserAusKlima = flag(CBFWberechnen->isChecked());
  p.erdreichAusKlima = flag(CBErdreichBerechnen->isChecked());
  p.betriebsbeginn = dBetriebstart->getZeit();
  p.betriebsende = dBetriebende->getZeit();
  p.neuFuellen = flag(cbFWbeiStart->isChecked());
  p.zehnTageVorlauf = flag(cbZehnVorrechnen->isChecked());
  p.alleTageGleich = flag(CBallegleich->isChecked());
  if (Anrechnung->checkedId() >= 0) p.solarAnrechnung = static_cast<uint8_t>(Anrechnung->checkedId());
}

void TSchwimmbadDlg::BtnOKClick(int32_t knopf) {
  if (!dBetriebstart->DatumGueltig() || !dBetriebende->DatumGueltig()) return;
  TParameterDlggross::BtnOKClick(knopf);
}

void TSchwimmbadDlg::CBallegleichClick() {
  const bool gleich = CBallegleich->isChecked();
  TagesUhr1->Set_allegleich(gleich);
  for (QWidget* w : std::initializer_list<QWidget*>{LWochentag, Edit2, UpDown1}) w->setVisible(!gleich);
  UpDown1->blockSignals(true);
  UpDown1->setValue(0);
  UpDown1->blockSignals(false);
  UpDown1Click(0);
}

void TSchwimmbadDlg::klimaBoxClick(QCheckBox& box, TNEdit& februar, TNEdit& august, bool benutzer,
                                   bool kaltwasser) {
  const bool ausKlima = box.isChecked();
  SchwimmbadParameter& p = daten();
  double wetterFebruar = 0, wetterAugust = 0;
  // The weather's values come into the block (and so onto the screen) only
  // when the pool has been handed weather data; else the stored ones stay.
  const auto* becken = dynamic_cast<const TSchwimmbad*>(m_komponente);
  if (ausKlima && becken != nullptr && becken->Klimawerte(wetterFebruar, wetterAugust)) {
    (kaltwasser ? kaltwasserAusWetter : erdreichAusWetter)(p, wetterFebruar, wetterAugust);
    if (kaltwasser) {
      setNeditData(februar, QUEL_FELDBEZUG(p.tKaltwasserFeb), 1, 0, 0);
      setNeditData(august, QUEL_FELDBEZUG(p.tKaltwasserAug), 1, 0, 0);
    } else {
      setNeditData(februar, QUEL_FELDBEZUG(p.tErdreichFeb), 1, 0, 0);
      setNeditData(august, QUEL_FELDBEZUG(p.tErdreichAug), 1, 0, 0);
    }
  } else if (!benutzer) {
    setNeditData(februar, QUEL_FELDBEZUG(kaltwasser ? p.tKaltwasserFeb : p.tErdreichFeb), 1, 0, 0);
    setNeditData(august, QUEL_FELDBEZUG(kaltwasser ? p.tKaltwasserAug : p.tErdreichAug), 1, 0, 0);
  }
  AktiviereNEdit(februar, !ausKlima);
  AktiviereNEdit(august, !ausKlima);
}

void TSchwimmbadDlg::CBFWberechnenClick(bool benutzer) {
  klimaBoxClick(*CBFWberechnen, *NTKWFeb, *NTKWAug, benutzer, true);
}

void TSchwimmbadDlg::CBErdreichBerechnenClick(bool benutzer) {
  klimaBoxClick(*CBErdreichBerechnen, *NTErdreichfebruar, *NTErdreichAugust, benutzer, false);
}

void TSchwimmbadDlg::nEbexit() {
  double laenge = 0, breite = 0;
  if (RbRechteck->isChecked() && GueltigerWert(*nEL, laenge) && GueltigerWert(*nEb, breite))
    nEF->SetWert(laenge * breite);
}

void TSchwimmbadDlg::allRbflClick() {
  const bool rechteck = RbRechteck->isChecked();
  ZeigeNEdit(*nEL, rechteck || rbFrei->isChecked());
  ZeigeNEdit(*nEb, rechteck);
  AktiviereNEdit(*nEF, !rechteck);
  nEbexit();
}

void TSchwimmbadDlg::rbHallenbadClick() {
  const bool freibad = !rbHallenbad->isChecked();
  zeigeSeite(TSRaumklima, !freibad);
  GBUmgebung->setEnabled(freibad);
}

void TSchwimmbadDlg::UpDown1Click(int tag) { ZeigeWochentag(*TagesUhr1, *Edit2, tag); }

void TSchwimmbadDlg::cbWerteRechnenClick() {
  double gaeste = 0;
  if (GueltigerWert(*neAnzahlBG, gaeste)) neFWmpkt->SetWert(gaeste * FrischwasserProGast);
}

void TSchwimmbadDlg::RadioGroup1Click() { GBSolarBis->setVisible(Anrechnung->checkedId() == 1); }

void TSchwimmbadDlg::cbAbdeckungClick() { zeigeSeite(TSAbdeckung, cbAbdeckung->isChecked()); }

void TSchwimmbadDlg::zeigeSeite(QWidget* seite, bool sichtbar) {
  PageControl1->setTabVisible(PageControl1->indexOf(seite), sichtbar);
}

void ZeigeSchwimmbadDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TSchwimmbadDlg>(komponente, code);
}
