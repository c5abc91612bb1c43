#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <stdexcept>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/airlib/luftgrenzen.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/skizze.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dlg/dlgmindestabstand.h"
#include "plugins/collectorlib/dlg/frmindestabstand.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;
constexpr double Standardlaenge = 1.28;  // [m] handed to the row spacing without a collector length

// The label shown beside an edit, in a row of a grid.
void zeile(QGridLayout& raster, int z, std::initializer_list<QWidget*> steuerelemente) {
  int spalte = 0;
  for (QWidget* w : steuerelemente) raster.addWidget(w, z, spalte++);
}

QLabel* textLabel(const char* name, const char* text = "") {
  return Benannt(new QLabel(QtText(*text ? _(text) : std::string())), name);
}

// Flow in the user's air-flow unit.
std::string luftstrom(double wert) { return WertMitEinheit("Luftstrom", 1, wert); }

}  // namespace

double EmpfohleneVentilatorleistung(double volumenstrom, double koeffizient, double anzahl) {
  // 0.2 / 5 as 1 / 25, so that halves stay exact.
  return 5.0 * std::nearbyint(volumenstrom * (0.04 * koeffizient * anzahl + 1.0) / 25.0);
}

TDlgSolarAirCircuit::TDlgSolarAirCircuit(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TDlgSolarAirCircuit"));
  setWindowTitle(QtText(_("Kollektorkreis")));
  m_felder = std::make_unique<TNFelder>(Luftkreisfelder(), &Einheiten2);
  for (const char* name : {"nArrayLength", "nNumParallelArrays"}) {
    Feld(name)->SetAAEinheiten(nullptr);
    Feld(name)->SetAAZahlentyp(TInteger);
  }
  // A row holds no more collectors than the collector's state has room for.
  Feld("nArrayLength")->SetMaximumWert(QuelarAirCollector::maxKollektoren());
  m_mindestabstand = std::make_unique<TMindestabstandObj>(nullptr);

  // Page "Parameter".
  auto* parameter = new QWidget;
  auto* spalte = new QVBoxLayout(parameter);
  spalte->setContentsMargins(0, 0, 0, 0);
  auto* feld = new QGridLayout;
  feld->addWidget(Feld("nArrayLength"), 0, 0);
  feld->addWidget(Feld("nNumParallelArrays"), 1, 0);
  rglaengsquer = NeueGruppe("rglaengsquer", N_("Luftzufuhr"));
  auto* luft = new QHBoxLayout(rglaengsquer);
  auto* luftwahl = new QButtonGroup(this);
  rbFrischluft = NeuerRadioknopf("rbFrischluft", N_("Frischluft"), *luftwahl);
  rbUmluft = NeuerRadioknopf("rbUmluft", N_("Umluft"), *luftwahl);
  luft->addWidget(rbFrischluft);
  luft->addWidget(rbUmluft);
  feld->addWidget(rglaengsquer, 0, 1, 2, 1);
  lGrossArea = textLabel("lGrossArea");
  lArea = textLabel("lArea");
  zeile(*feld, 2, {NeuesLabel(N_("BruttoflaEche: ")), lGrossArea});
  zeile(*feld, 3, {NeuesLabel(N_("BezugsflaEche: ")), lArea});
  spalte->addLayout(feld);
  const auto komponentengruppe = [&](const char* name, const char* titel, std::initializer_list<QLabel**> labels,
                                     QPushButton*& waehlen, const char* waehlname, QPushButton*& parameterknopf,
                                     const char* parametername) {
    auto* gruppe = NeueGruppe(name, titel);
    auto* raster = new QGridLayout(gruppe);
    int z = 0;
    for (QLabel** label : labels) {
      *label = new QLabel(gruppe);
      (*label)->setFixedWidth(258);
      raster->addWidget(*label, z++, 0);
    }
    waehlen = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), waehlname);
    parameterknopf = Benannt(new QPushButton(QtText(_("Parameter"))), parametername);
    raster->addWidget(waehlen, 0, 1);
    raster->addWidget(parameterknopf, 1, 1);
    spalte->addWidget(gruppe);
    return gruppe;
  };
  GBKollektor = komponentengruppe("GBKollektor", N_("Kollektor"), {&lHersteller1, &lTyp1, &lBezeichnung1},
                                  btnauswaehlen1, "btnauswaehlen1", AdvGlowButton2, "AdvGlowButton2");
  lHersteller1->setObjectName(QStringLiteral("lHersteller1"));
  lTyp1->setObjectName(QStringLiteral("lTyp1"));
  lBezeichnung1->setObjectName(QStringLiteral("lBezeichnung1"));
  GBVerschattung = komponentengruppe("GBVerschattung", N_("Verschattung"), {&lBezeichnung2}, btnauswaehlen2,
                                     "btnauswaehlen2", BtnParameter2, "BtnParameter2");
  lBezeichnung2->setObjectName(QStringLiteral("lBezeichnung2"));
  fuegeParameterHinzu(parameter);

  // Page "Aufstellung".
  TSAufstellung = Benannt(new QWidget, "TSAufstellung");
  auto* aufstellung = new QGridLayout(TSAufstellung);
  aufstellung->addWidget(Feld("nazimut"), 0, 0);
  aufstellung->addWidget(Feld("nneigung"), 1, 0);
  PaintBox1 = new TSkizze("PaintBox1", [this](TZeichenflaeche& f, int32_t b, int32_t h) {
    if (Komponente() != nullptr) zeichneAusrichtung(f, b, h, block().Azimut);
  });
  PaintBox2 = new TSkizze("PaintBox2", [this](TZeichenflaeche& f, int32_t b, int32_t h) {
    if (Komponente() != nullptr) zeichneNeigungswinkel(f, b, h, block().Neigung);
  });
  auto* skizzen = new QHBoxLayout;
  skizzen->addWidget(PaintBox1);
  skizzen->addWidget(PaintBox2);
  skizzen->addStretch(1);
  aufstellung->addLayout(skizzen, 2, 0);
  auto* abstand = new QHBoxLayout;
  abstand->addWidget(NeuesLabel(N_("Mindestabstand  der Kollektorreihen bei aufgestaEnderter Aufstellung")));
  BtnMindestabstand = Benannt(new QPushButton(QtText(_("Berechnung"))), "BtnMindestabstand");
  abstand->addWidget(BtnMindestabstand);
  abstand->addStretch(1);
  aufstellung->addLayout(abstand, 3, 0);
  GBEinstrahlung = NeueGruppe("GBEinstrahlung", N_("jaEhrliche Einstrahlung auf die KollektorflaEche"));
  auto* einstrahlung = new QGridLayout(GBEinstrahlung);
  einstrahlung->addWidget(NeuesLabel(N_("spezifisch")), 0, 1);
  einstrahlung->addWidget(NeuesLabel(N_("absolut")), 0, 2);
  const char* zeilen[] = {N_("ohne Verschattung"), N_("mit Verschattung"), N_("abzuEgl. opt. Verluste")};
  for (int z = 0; z < 3; ++z) {
    einstrahlung->addWidget(NeuesLabel(zeilen[z]), z + 1, 0);
    for (int s = 0; s < 2; ++s) {
      lEinstrahlung[z][s] = new QLabel(GBEinstrahlung);
      lEinstrahlung[z][s]->setObjectName(QString("lEinstrahlung%1%2").arg(z).arg(s));
      lEinstrahlung[z][s]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      einstrahlung->addWidget(lEinstrahlung[z][s], z + 1, s + 1);
    }
  }
  GBEinstrahlung->setEnabled(false);
  aufstellung->addWidget(GBEinstrahlung, 4, 0);
  aufstellung->setRowStretch(5, 1);
  PageControl1->insertTab(1, TSAufstellung, QtText(_("Aufstellung")));

  // Page "Ventilator".
  TSVentilator = Benannt(new QWidget, "TSVentilator");
  auto* ventilator = new QVBoxLayout(TSVentilator);
  ventilator->addWidget(Feld("npvolumenstrom"));
  npvolumenstromproqm = Benannt(new TAdvNEdit(TSVentilator), "npvolumenstromproqm");
  npvolumenstromproqm->SetAACaptionlabeltext(_(" pro KollektorflaEche"));
  npvolumenstromproqm->SetAAEinheiten(&Einheiten2);
  npvolumenstromproqm->SetAAFormelZeichen(TFormelstring::SpezLuftstrom);
  npvolumenstromproqm->SetAAWerteB(StandardWertebereich);
  npvolumenstromproqm->SetAAMinimum("0");
  npvolumenstromproqm->SetAAMaximum("10000");
  ventilator->addWidget(npvolumenstromproqm);
  auto* gesamt = new QHBoxLayout;
  gesamt->addWidget(NeuesLabel(N_("Gesamtvolumenstrom")));
  lGesamtvolumenstrom = textLabel("lGesamtvolumenstrom");
  gesamt->addWidget(lGesamtvolumenstrom);
  gesamt->addStretch(1);
  ventilator->addLayout(gesamt);
  CB_PVintegratedVentilator =
      Benannt(new QCheckBox(QtText(_("PV-betriebener Ventilator"))), "CB_PVintegratedVentilator");
  ventilator->addWidget(CB_PVintegratedVentilator);
  GBNennleistung = NeueGruppe("GBNennleistung", N_("Nennleistung pro Reihe"));
  auto* leistung = new QHBoxLayout(GBNennleistung);
  leistung->addWidget(Feld("nNominalPower"));
  leistung->addWidget(NeuesLabel(N_("Richtwert:")));
  lRichtwert = textLabel("lRichtwert");
  leistung->addWidget(lRichtwert);
  leistung->addStretch(1);
  ventilator->addWidget(GBNennleistung);
  ventilator->addStretch(1);
  PageControl1->insertTab(2, TSVentilator, QtText(_("Ventilator")));

  // Page "Steuerung".
  TSSteuerung = Benannt(new QWidget, "TSSteuerung");
  auto* steuerung = new QVBoxLayout(TSSteuerung);
  GBLuftheizung = NeueGruppe("GBLuftheizung", N_("Solare Luftheizung"));
  auto* heizung = new QGridLayout(GBLuftheizung);
  heizung->addWidget(Feld("nDtEin"), 0, 0, 1, 4);
  heizung->addWidget(Feld("nDtAus"), 1, 0, 1, 4);
  heizung->addWidget(NeuesLabel(N_("zwischen Kollektor Austrittstemperatur und Referenztemperatur")), 2, 0, 1, 4);
  heizung->addWidget(Feld("nFixedMaxRoomTemp"), 3, 0, 1, 4);
  CB_RelativeMaxRoomTemp =
      Benannt(new QCheckBox(QtText(_("Maximalraumtemperatur nach GebaEude-Nutzungsprofil"))), "CB_RelativeMaxRoomTemp");
  heizung->addWidget(CB_RelativeMaxRoomTemp, 4, 0, 1, 4);
  heizung->addWidget(Feld("NOverHeat"), 5, 0, 1, 4);
  lVon = textLabel("lVon", N_("von:"));
  lBis = textLabel("lBis", N_("bis:"));
  TXT_RelativeMaxRoomTempFrom = Benannt(new TDateEdit, "TXT_RelativeMaxRoomTempFrom");
  TXT_RelativeMaxRoomTempTo = Benannt(new TDateEdit, "TXT_RelativeMaxRoomTempTo");
  for (TDateEdit* d : {TXT_RelativeMaxRoomTempFrom, TXT_RelativeMaxRoomTempTo}) d->setFixedWidth(70);
  auto* fenster = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{lVon, TXT_RelativeMaxRoomTempFrom, lBis, TXT_RelativeMaxRoomTempTo})
    fenster->addWidget(w);
  fenster->addStretch(1);
  heizung->addLayout(fenster, 6, 0, 1, 4);
  steuerung->addWidget(GBLuftheizung);
  GBWarmwasser = NeueGruppe("GBWarmwasser", N_("Solares Warmwasser"));
  auto* warmwasser = new QVBoxLayout(GBWarmwasser);
  warmwasser->addWidget(Feld("nDtEinTWW"));
  warmwasser->addWidget(Feld("nDtAusTWW"));
  warmwasser->addWidget(NeuesLabel(N_("zwischen Kollektor Austrittstemperatur und Speichertemperatur")));
  warmwasser->addWidget(Feld("nFixedMaxTankTemp"));
  steuerung->addWidget(GBWarmwasser);
  CB_Drehzahlgeregelt =
      Benannt(new QCheckBox(QtText(_("Drehzahlgeregelte Kollektorkreispumpe"))), "CB_Drehzahlgeregelt");
  GBRegelung = NeueGruppe("GBRegelung", N_("Regelung"));
  auto* regelung = new QVBoxLayout(GBRegelung);
  for (const char* name : {"nMinVolumenstromAnteil", "nMaxVolumenstromAnteil", "nZielDeltaT", "nZielTemperatur"})
    regelung->addWidget(Feld(name));
  CBZieltemperaturart = Benannt(new QComboBox(GBRegelung), "CBZieltemperaturart");
  CBZieltemperaturart->addItems({QtText(_("Bezugstemperatur + ")), QtText(_("Zieltemperatur"))});
  CBBezugsfuehler = Benannt(new QComboBox(GBRegelung), "CBBezugsfuehler");
  CBBezugsfuehler->addItems({QtText(_("GebaEude")), QtText(_("BezugsfuEhler"))});
  regelung->addWidget(CBZieltemperaturart);
  regelung->addWidget(CBBezugsfuehler);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_Drehzahlgeregelt, GBRegelung}) {
    steuerung->addWidget(w);
    w->hide();
    w->setEnabled(false);
  }
  steuerung->addStretch(1);
  PageControl1->insertTab(3, TSSteuerung, QtText(_("Steuerung")));

  // Page "LuftkanaEle".
  TSLuftkanaele = Benannt(new QWidget, "TSLuftkanaele");
  auto* kanaele = new QGridLayout(TSLuftkanaele);
  const auto kanalgruppe = [&](const char* name, const char* titel, const char* erstes, const char* zweites,
                               std::initializer_list<size_t> kanalnummern, const char* von2) {
    auto* gruppe = NeueGruppe(name, titel);
    auto* raster = new QGridLayout(gruppe);
    // The edits' captions head their columns.
    const std::string nr0 = std::to_string(*kanalnummern.begin());
    for (const char* basis : {erstes, zweites})
      raster->addWidget(new QLabel(QtText(Feld((std::string(basis) + nr0).c_str())->AACaptionlabeltext())), 0,
                        basis == erstes ? 3 : 4);
    int z = 1;
    for (size_t i : kanalnummern) {
      std::vector<QWidget*> zeilenteile;
      if (i == KanalZuluft) {
        auto* text = NeuesLabel(N_("Zuluftkanal im GebaEude:"));
        raster->addWidget(text, z, 0, 1, 3);
        zeilenteile.push_back(text);
      } else {
        const bool hin = i == KanalGebaeudeKollektor || i == KanalVorWT;
        QLabel* teile[] = {NeuesLabel(hin ? N_("AuSZenwand") : von2), NeuesLabel(N_("->")),
                           NeuesLabel(hin ? von2 : N_("AuSZenwand"))};
        for (int s = 0; s < 3; ++s) {
          raster->addWidget(teile[s], z, s);
          zeilenteile.push_back(teile[s]);
        }
      }
      const std::string nr = std::to_string(i);
      for (const char* basis : {erstes, zweites}) {
        TAdvNEdit* edit = Feld((std::string(basis) + nr).c_str());
        edit->SetAACaptionlabeltext("");
        edit->SetAAEditleft(0);
        edit->SetAAEditwidth(70);
        edit->setMinimumWidth(150);
        raster->addWidget(edit, z, basis == erstes ? 3 : 4);
        zeilenteile.push_back(edit);
      }
      if (i == KanalGebaeudeKollektor)
        ZeileAussenwandKollektor.insert(ZeileAussenwandKollektor.end(), zeilenteile.begin(), zeilenteile.end());
      ++z;
    }
    return gruppe;
  };
  GBSammelleitung = kanalgruppe("GBSammelleitung", N_("Sammelleitung"), "nDurchmesser", "nLaenge",
                                {KanalGebaeudeKollektor, KanalKollektorGebaeude, KanalZuluft}, N_("Kollektor"));
  GBDaemmung = kanalgruppe("GBDaemmung", N_("WaErmedaEmmung"), "nDaemmdicke", "nLambda",
                           {KanalGebaeudeKollektor, KanalKollektorGebaeude, KanalZuluft}, N_("Kollektor"));
  GBSammelleitungTWW = kanalgruppe("GBSammelleitungTWW", N_("Sammelleitung fuEr TWW-Einbindung"), "nDurchmesser",
                                   "nLaenge", {KanalVorWT, KanalNachWT}, N_("WT"));
  GBDaemmungTWW = kanalgruppe("GBDaemmungTWW", N_("WaErmedaEmmung fuEr TWW-Einbindung"), "nDaemmdicke", "nLambda",
                              {KanalVorWT, KanalNachWT}, N_("WT"));
  kanaele->addWidget(GBSammelleitung, 0, 0);
  kanaele->addWidget(GBDaemmung, 1, 0);
  kanaele->addWidget(GBSammelleitungTWW, 2, 0);
  kanaele->addWidget(GBDaemmungTWW, 3, 0);
  kanaele->setRowStretch(4, 1);
  PageControl1->insertTab(4, TSLuftkanaele, QtText(_("LuftkanaEle")));

  connect(Feld("nArrayLength"), &TAdvNEdit::OnExit, this, &TDlgSolarAirCircuit::nArrayLengthChange);
  connect(Feld("nNumParallelArrays"), &TAdvNEdit::OnExit, this, &TDlgSolarAirCircuit::nNumParallelArraysChange);
  connect(Feld("npvolumenstrom"), &TAdvNEdit::OnExit, this, &TDlgSolarAirCircuit::npvolumenstromChange);
  connect(npvolumenstromproqm, &TAdvNEdit::OnExit, this, &TDlgSolarAirCircuit::npvolumenstromProQMChange);
  connect(Feld("nazimut"), &TAdvNEdit::OnChange, this, &TDlgSolarAirCircuit::nazimutChange);
  connect(Feld("nneigung"), &TAdvNEdit::OnChange, this, &TDlgSolarAirCircuit::nneigungChange);
  connect(btnauswaehlen1, &QPushButton::clicked, this, &TDlgSolarAirCircuit::btnauswaehlen1Click);
  connect(AdvGlowButton2, &QPushButton::clicked, this, &TDlgSolarAirCircuit::BtnParameter1Click);
  connect(btnauswaehlen2, &QPushButton::clicked, this, &TDlgSolarAirCircuit::btnauswaehlen2Click);
  connect(BtnParameter2, &QPushButton::clicked, this, &TDlgSolarAirCircuit::BtnParameter2Click);
  connect(BtnMindestabstand, &QPushButton::clicked, this, &TDlgSolarAirCircuit::BtnMindestabstandClick);
  connect(CB_PVintegratedVentilator, &QCheckBox::clicked, this, &TDlgSolarAirCircuit::CB_PVintegratedVentilatorClick);
  connect(CB_RelativeMaxRoomTemp, &QCheckBox::clicked, this, &TDlgSolarAirCircuit::aktiviereProfilgrenze);
  FormCreate();
}

TDlgSolarAirCircuit::~TDlgSolarAirCircuit() = default;

TAdvNEdit* TDlgSolarAirCircuit::Feld(const char* name) const { return m_felder->Edit(name); }

QuelarAirCircuit& TDlgSolarAirCircuit::kreis() const {
  TAbstractKomp* k = Komponente();
  if (k == nullptr || !GleichOhneGross(k->getKennungPtr()->Klassenname.str(), "QuelarAirCircuit"))
    throw std::logic_error("TDlgSolarAirCircuit: die Komponente ist kein Luftkollektorkreis");
  return *static_cast<QuelarAirCircuit*>(k);
}

TLuftkreisParameter& TDlgSolarAirCircuit::block() const { return ParameterAls<TLuftkreisParameter>(); }

TLuftkollektorParameter* TDlgSolarAirCircuit::kollektor() const {
  QuelarAirCollector* k = kreis().Kollektor();
  return k != nullptr ? &k->Parameter() : nullptr;
}

bool TDlgSolarAirCircuit::nord() const {
  const TWetterDaten* wetter = kreis().Wetter();
  return wetter == nullptr || wetter->Breitengrad >= 0;
}

void TDlgSolarAirCircuit::FormShow() {
  BtnSchliessen->hide();
  if (Komponente() != nullptr) {
    m_kollektorBeimZeigen = kreis().Kollektor();
    if (m_kollektorBeimZeigen != nullptr)
      m_kollektorKopie = std::make_unique<TLuftkollektorParameter>(m_kollektorBeimZeigen->Parameter());
  }
  TParameterDlggross::FormShow();
  setWindowTitle(QtText(_("Kollektorkreis")));
  PageControl1->setCurrentIndex(0);
  m_geprueft = false;
}

void TDlgSolarAirCircuit::setdata() {
  TParameterDlggross::setdata();
  if (Komponente() == nullptr) return;
  m_fuellen = true;
  TLuftkreisParameter& p = block();
  const bool warmwasser = p.mitWarmwasser != 0;
  for (QWidget* g : {static_cast<QWidget*>(GBWarmwasser), static_cast<QWidget*>(GBSammelleitungTWW),
                     static_cast<QWidget*>(GBDaemmungTWW)})
    g->setVisible(warmwasser);
  for (QWidget* w : ZeileAussenwandKollektor) w->setVisible(warmwasser || p.Umluft != 0);

  p.ProfilVonTag = std::max(p.ProfilVonTag, 1);
  p.ProfilBisTag = std::max(p.ProfilBisTag, 1);
  // The circuit takes its collectors per row from the collector when a run
  // sets it up; a block that no run has set up yet may still hold its
  // default, which OK would otherwise write into the collector.
  if (const TLuftkollektorParameter* k = kollektor()) p.KollektorenProReihe = k->Kollektoranzahl;
  m_felder->Fuelle(p);
  TXT_RelativeMaxRoomTempFrom->setZeit(p.ProfilVonTag * MinutenProTag - MinutenProTag);
  TXT_RelativeMaxRoomTempTo->setZeit(p.ProfilBisTag * MinutenProTag - MinutenProTag);
  CB_RelativeMaxRoomTemp->setChecked(p.MaxRaumtempNachProfil != 0);
  (p.Umluft != 0 ? rbUmluft : rbFrischluft)->setChecked(true);
  CB_Drehzahlgeregelt->setChecked(p.Drehzahlgeregelt != 0);
  CBZieltemperaturart->setCurrentIndex(p.Zieltemperaturart != 0 ? 1 : 0);
  CBBezugsfuehler->setCurrentIndex(p.Bezugsfuehler != 0 ? 1 : 0);
  const TLuftkollektorParameter* k = kollektor();
  Feld("nArrayLength")->setEnabled(k == nullptr || k->FesteAnzahl == 0);
  // The areas first, so that the flow per m² divides by this field's.
  aktualisiereFlaechen();
  npvolumenstromproqm->SetWert(p.BruttoflaecheReihe > 0 ? p.Nennvolumenstrom / p.BruttoflaecheReihe : 0.0);
  const bool pv = k != nullptr && k->PVVentilator != 0;
  CB_PVintegratedVentilator->setChecked(pv);
  GBNennleistung->setVisible(!pv);
  m_fuellen = false;

  folgeMindestabstand();
  m_mindestabstand->Berechne();
  aktiviereProfilgrenze();
  zeigeRichtwerte();
}

void TDlgSolarAirCircuit::getdata() {
  TParameterDlggross::getdata();
  if (Komponente() == nullptr) return;
  TLuftkreisParameter& p = block();
  try {
    m_felder->Uebernimm(p);
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  p.MaxRaumtempNachProfil = CB_RelativeMaxRoomTemp->isChecked() ? 1 : 0;
  p.ProfilVonTag =
      static_cast<int32_t>(std::lround(TXT_RelativeMaxRoomTempFrom->getZeit() / double{MinutenProTag})) + 1;
  p.ProfilBisTag = static_cast<int32_t>(std::lround(TXT_RelativeMaxRoomTempTo->getZeit() / double{MinutenProTag})) + 1;
  p.Umluft = rbUmluft->isChecked() ? 1 : 0;
  p.Drehzahlgeregelt = CB_Drehzahlgeregelt->isChecked() ? 1 : 0;
  p.Zieltemperaturart = CBZieltemperaturart->currentIndex() == 1 ? 1 : 0;
  p.Bezugsfuehler = CBBezugsfuehler->currentIndex() == 1 ? 1 : 0;
  if (TLuftkollektorParameter* k = kollektor()) {
    k->PVVentilator = CB_PVintegratedVentilator->isChecked() ? 1 : 0;
    k->Kollektoranzahl = static_cast<int32_t>(std::lround(p.KollektorenProReihe));
    k->Reihen = static_cast<int32_t>(std::lround(p.AnzahlReihen));
  }
}

void TDlgSolarAirCircuit::nArrayLengthChange() {
  if (m_fuellen || Komponente() == nullptr || !Feld("nArrayLength")->PruefeEingabe(true)) return;
  TLuftkreisParameter& p = block();
  p.KollektorenProReihe = std::round(Feld("nArrayLength")->GetWert());
  if (TLuftkollektorParameter* k = kollektor()) k->Kollektoranzahl = static_cast<int32_t>(p.KollektorenProReihe);
  setdata();
}

void TDlgSolarAirCircuit::nNumParallelArraysChange() {
  if (m_fuellen || Komponente() == nullptr || !Feld("nNumParallelArrays")->PruefeEingabe(true)) return;
  block().AnzahlReihen = std::round(Feld("nNumParallelArrays")->GetWert());
  setdata();
}

void TDlgSolarAirCircuit::npvolumenstromChange() {
  if (m_fuellen || Komponente() == nullptr || !Feld("npvolumenstrom")->PruefeEingabe(true)) return;
  block().Nennvolumenstrom = Feld("npvolumenstrom")->GetWert();
  setdata();
}

void TDlgSolarAirCircuit::npvolumenstromProQMChange() {
  if (m_fuellen || Komponente() == nullptr || !npvolumenstromproqm->PruefeEingabe(true)) return;
  TLuftkreisParameter& p = block();
  double v = npvolumenstromproqm->GetWert() * p.BruttoflaecheReihe;
  // One decimal in the user's air-flow unit.
  TUmrechnung u;
  Einheiten2.Umrechnen("Luftstrom", v, false, u);
  const double gezeigt = u.Faktor != 0 ? (v - u.OffSet) / u.Faktor : v;
  const double gerundet = std::round(gezeigt * 10.0) / 10.0;
  v = gezeigt != 0 ? v * gerundet / gezeigt : 0.0;
  p.Nennvolumenstrom = v;
  setdata();
}

void TDlgSolarAirCircuit::nazimutChange() {
  if (m_fuellen || Komponente() == nullptr || !Feld("nazimut")->PruefeEingabe(false)) return;
  block().Azimut = Feld("nazimut")->GetWert() / GradProRad;
  PaintBox1->update();
  zeigeEinstrahlung();
}

void TDlgSolarAirCircuit::nneigungChange() {
  if (m_fuellen || Komponente() == nullptr || !Feld("nneigung")->PruefeEingabe(false)) return;
  block().Neigung = Feld("nneigung")->GetWert() / GradProRad;
  folgeMindestabstand();
  PaintBox2->update();
  zeigeEinstrahlung();
}

void TDlgSolarAirCircuit::aktualisiereFlaechen() {
  TLuftkreisParameter& p = block();
  p.AnzahlReihen = std::round(p.AnzahlReihen);
  const TLuftkollektorParameter* k = kollektor();
  if (k != nullptr) kreis().Kollektor()->Parameter().Reihen = static_cast<int32_t>(p.AnzahlReihen);
  p.BruttoflaecheReihe = k != nullptr ? p.KollektorenProReihe * k->BruttoflaecheKollektor : 0.0;
  p.BezugsflaecheReihe = k != nullptr ? p.KollektorenProReihe * k->BezugsflaecheKollektor : 0.0;
  p.Bruttoflaeche = p.BruttoflaecheReihe * p.AnzahlReihen;
  p.Bezugsflaeche = p.BezugsflaecheReihe * p.AnzahlReihen;
  lGrossArea->setText(QtText(WertMitEinheit("F", 2, p.Bruttoflaeche)));
  lArea->setText(QtText(WertMitEinheit("F", 2, p.Bezugsflaeche)));
  zeigeEinstrahlung();
}

void TDlgSolarAirCircuit::zeigeRichtwerte() {
  const TLuftkreisParameter& p = block();
  const TLuftkollektorParameter* k = kollektor();
  const double richtwert =
      EmpfohleneVentilatorleistung(p.Nennvolumenstrom, k != nullptr ? k->BruttoLaenge : 0.0, p.KollektorenProReihe);
  lRichtwert->setText(QtText(WertMitEinheit("Pel", 0, richtwert)));
  lGesamtvolumenstrom->setText(QtText(luftstrom(p.Nennvolumenstrom * p.AnzahlReihen)));
}

void TDlgSolarAirCircuit::zeigeEinstrahlung() {
  bool bereit = true;
  kreis().vorausrechne(nullptr, bereit, nullptr);
  const TLuftkreisParameter& p = block();
  const double spezifisch[] = {p.SummeGEbene, p.SummeGEbeneVerschattet, p.SummeGAbsorbiert};
  for (int z = 0; z < 3; ++z) {
    lEinstrahlung[z][0]->setText(QtText(WertMitEinheit("E_Flaeche", 0, spezifisch[z])));
    lEinstrahlung[z][1]->setText(QtText(WertMitEinheit("Eth", 0, spezifisch[z] * p.Bruttoflaeche * 3600.0)));
  }
  QuelarAirCollector* k = kreis().Kollektor();
  zeigeKennung(k != nullptr ? k->getKennungPtr() : nullptr, lHersteller1, lTyp1, lBezeichnung1);
}

void TDlgSolarAirCircuit::zeigeKennung(const TKomponentenKennung* kennung, QLabel* hersteller, QLabel* typ,
                                       QLabel* bezeichnung) {
  const auto text = [](const std::string& s) { return QtText(s.empty() ? s : _(s)); };
  if (hersteller) hersteller->setText(kennung ? text(kennung->Hersteller.str()) : QString());
  if (typ) typ->setText(kennung ? text(kennung->Typ.str()) : QString());
  bezeichnung->setText(kennung ? text(kennung->Name.str()) : QString());
}

void TDlgSolarAirCircuit::zeigeVerschattung() {
  TAbstractKomp* v = kreis().Verschattung();
  zeigeKennung(v != nullptr ? v->getKennungPtr() : nullptr, nullptr, nullptr, lBezeichnung2);
}

void TDlgSolarAirCircuit::aktiviereProfilgrenze() {
  const bool an = CB_RelativeMaxRoomTemp->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{TXT_RelativeMaxRoomTempFrom, TXT_RelativeMaxRoomTempTo, lVon, lBis,
                                                    Feld("NOverHeat")})
    w->setEnabled(an);
}

void TDlgSolarAirCircuit::CB_PVintegratedVentilatorClick() {
  GBNennleistung->setVisible(!CB_PVintegratedVentilator->isChecked());
}

void TDlgSolarAirCircuit::folgeMindestabstand() {
  TMindestabstandDaten& d = m_mindestabstand->Daten;
  const TWetterDaten* wetter = kreis().Wetter();
  const TLuftkollektorParameter* k = kollektor();
  d.Beta = block().Neigung * GradProRad;
  d.Gamma = wetter != nullptr ? wetter->MinSonnenhoehe : -1.0;
  const double laenge = k != nullptr ? k->BruttoBreite : 0.0;
  d.b = laenge > 1e-8 && laenge < 1e6 ? laenge : Standardlaenge;
  d.Datum = nord() ? MindestabstandDatumNord : MindestabstandDatumSued;
}

void TDlgSolarAirCircuit::btnauswaehlen1Click() {
  QuelarAirCollector* alt = kreis().Kollektor();
  if (alt == nullptr) return;
  TAbstractKomp* neu = alt->waehleAusDatenbank(WurzelKomponente(&kreis()), 1);
  if (neu == nullptr) return;
  TAbstractKomp* platz = alt;
  kreis().ersetzeKomponente(platz, neu);
  m_parameterGeaendert = true;
  setdata();
}

void TDlgSolarAirCircuit::BtnParameter1Click() {
  TAbstractKomp* k = kreis().Kollektor();
  if (k == nullptr) return;
  zeigeKomponentendialog(k);
  if (const TLuftkollektorParameter* p = kollektor()) block().KollektorenProReihe = p->Kollektoranzahl;
  setdata();
}

void TDlgSolarAirCircuit::btnauswaehlen2Click() {
  TAbstractKomp* verschattung = kreis().Verschattung();
  if (verschattung == nullptr || Ladedialog() == nullptr) return;
  TLadeauftrag auftrag;
  auftrag.Ordner = MitPfadtrenner(Pfade().Komponentenpfad) + UnterOrdner().VerschattungOrdner;
  auftrag.AktuelleDatei = verschattung->getKennungPtr()->Dateiname.str();
  auftrag.Interaktiv = true;
  auftrag.Kennung = *verschattung->getKennungPtr();
  const std::string datei = RufeLadedialog(auftrag);
  std::error_code fehler;
  if (datei.empty() || !std::filesystem::is_regular_file(datei, fehler)) return;
  ladeKomponente(datei, verschattung);
  zeigeVerschattung();
  zeigeEinstrahlung();
}

void TDlgSolarAirCircuit::BtnParameter2Click() {
  TAbstractKomp* verschattung = kreis().Verschattung();
  if (verschattung == nullptr) return;
  zeigeKomponentendialog(verschattung);
  if (TAbstractKomp* v = kreis().Verschattung()) {
    bool bereit = true;
    v->vorausrechne(nullptr, bereit, nullptr);
  }
  zeigeVerschattung();
  zeigeEinstrahlung();
}

void TDlgSolarAirCircuit::BtnMindestabstandClick() {
  TDlgMindestAbstand dialog(this);
  folgeMindestabstand();
  const TMindestabstandDaten vorher = m_mindestabstand->Daten;
  dialog.aFrame->SetzeMindestabstand(m_mindestabstand.get());
  dialog.aFrame->HTMLabel1->hide();
  dialog.Vorbereiten();
  if (ZeigeModal(dialog) == QDialog::Accepted) return;
  // Cancelled: the calculator as the frame was given it.
  m_mindestabstand->Daten = vorher;
  m_mindestabstand->Berechne();
}

void TDlgSolarAirCircuit::pruefeVolumenstrom() {
  const TLuftkreisParameter& p = block();
  const TLuftkollektorParameter* k = kollektor();
  const double v = p.Nennvolumenstrom;
  const auto warne = [](const char* text, double angegeben, double grenze) {
    MeldungsDialog(Format(_(text), {luftstrom(angegeben), luftstrom(grenze)}), mtWarning, mbOKOnly, 0, mbOK);
  };
  if (k != nullptr && v < k->VMin)
    warne(N_("Der angegebene Volumenstrom pro Reihe ist niedriger, als der minimale Volumenstrom des "
             "Luftkollektors. Die Simulationsergebnisse sind moEglicherweise nicht guEltig.\r\nUEberpruEfen Sie "
             "bitte folgende Werte:\r\nVolumenstrom: %s\r\nMinimaler Volumenstrom: %s\r\n"),
          v, k->VMin);
  else if (k != nullptr && v > k->VMax)
    warne(N_("Der angegebene Volumenstrom pro Reihe ist hoEher, als der maximale Volumenstrom des Luftkollektors. "
             "Die Simulationsergebnisse sind moEglicherweise nicht guEltig.\r\nUEberpruEfen Sie bitte folgende "
             "Werte:\r\nAngegebener Volumenstrom: %s\r\nMaximaler Volumenstrom: %s\r\n"),
          v, k->VMax);
  if (v * p.AnzahlReihen > p.MaxVolumenstrom)
    warne(N_("Der Volumenstrom des Luftkollektorkreises erzeugt einen zu grosZen Luftwechsel fuEr den versorgten "
             "Bereich des GebaEudes. Die Simulationsergebnisse koEnnen fehlerhaft sein.\r\nUEberpruEfen Sie bitte "
             "folgende Werte:\r\nAngegebener Volumenstrom: %s\r\nMaximaler Volumenstrom: %s\r\n"),
          v * p.AnzahlReihen, p.MaxVolumenstrom);
}

void TDlgSolarAirCircuit::BtnAbbruchClick() {
  if (Komponente() != nullptr && m_kollektorKopie && kreis().Kollektor() == m_kollektorBeimZeigen)
    m_kollektorBeimZeigen->Parameter() = *m_kollektorKopie;
  TParameterDlggross::BtnAbbruchClick();
}

void TDlgSolarAirCircuit::done(int ergebnis) {
  if (Komponente() != nullptr && !m_geprueft) {
    m_geprueft = true;
    pruefeVolumenstrom();
  }
  TParameterDlggross::done(ergebnis);
}

// Code -99 opens the dialog in the parameter variation's mode, as every
// other component dialog of the program does (the variation chooses its
// parameters in it), not as a mere read-only view.
void ZeigeDlgSolarAirCircuit(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TDlgSolarAirCircuit>(komponente, code);
}
