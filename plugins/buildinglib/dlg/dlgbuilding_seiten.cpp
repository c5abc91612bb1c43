// The building dialog's form: its five pages and the handlers' connections.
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

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/buildinglib/dlg/dlgbuilding.h"
#include "plugins/buildinglib/gebaeudegrenzen.h"
#include "plugins/buildinglib/gebaeudenamen.h"

namespace {

// Hints, with the line breaks they were written with.
constexpr const char* HinweisKonventionell =
    N_("Konventionell steht für wasserbasierte nicht-regenerative Heizsysteme.");
constexpr const char* HinweisNutzung =
    N_("Das Nutzungsprofil beeinflusst die stuEndliche Einstellungen \r\nfuEr die Solltemperatur, innere "
       "WaErmequellen, und LuEftung des \r\nGebaEudes waEhrend des ganzen Jahres.");
constexpr const char* HinweisBetriebszeit =
    N_("Der Betriebszeit der HeizgeraEte hat keinen Einfluss auf die \r\nBetriebszeiten des Kessels und anderer "
       "GeraEte!");

// A tooltip breaks its lines at the line feeds alone.
QString hinweis(const char* msgid) { return QtText(Uebersetze(msgid)).remove(QLatin1Char('\r')); }

template <size_t N>
QComboBox* neueListe(const char* name, const std::array<const char*, N>& eintraege) {
  auto* liste = Benannt(new QComboBox, name);
  for (const char* eintrag : eintraege) liste->addItem(QtText(Uebersetze(eintrag)));
  return liste;
}

// A caption and a control in a new row of the grid.
void zeile(QGridLayout& raster, const char* beschriftung, QWidget* feld, int spalten = 2) {
  const int r = raster.count() == 0 ? 0 : raster.rowCount();
  raster.addWidget(NeuesLabel(beschriftung), r, 0);
  raster.addWidget(feld, r, 1, 1, spalten);
}

// The highest value of a profile, the profile's name and its "Bearbeiten"
// button in a new row.
void profilzeile(QGridLayout& raster, QLabel* beschriftung, const char* wert, QLabel*& wertLabel, const char* profil,
                 QLabel*& profilLabel, const char* knopf, QPushButton*& knopfZeiger) {
  const int r = raster.count() == 0 ? 0 : raster.rowCount();
  wertLabel = Benannt(new QLabel, wert);
  profilLabel = Benannt(new QLabel, profil);
  knopfZeiger = Benannt(new QPushButton(QtText(_("Bearbeiten"))), knopf);
  raster.addWidget(beschriftung, r, 0);
  raster.addWidget(wertLabel, r, 1);
  raster.addWidget(profilLabel, r, 2);
  raster.addWidget(knopfZeiger, r, 3);
}

QWidget* neueSeite(const char* name, QVBoxLayout*& spalte) {
  auto* seite = Benannt(new QWidget, name);
  spalte = new QVBoxLayout(seite);
  return seite;
}

}  // namespace

TBuildingDLG::TBuildingDLG(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TBuildingDLG"));
  setWindowTitle(QtText(_("GebaEude")));
  baueGeometrie();
  baueBauart();
  baueNutzung();
  baueHeizen();
  baueKuehlen();
  verbinde();
  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

void TBuildingDLG::baueGeometrie() {
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Geometrie")));
  auto* masse = NeueGruppe("GRP_Abmessungen", N_("Abmessungen"));
  auto* raster = new QGridLayout(masse);
  NBuildingWidth = NEditZeile(*raster, FeldZeile(Gebaeudefeld("NBuildingWidth")), Einheiten2);
  NBuildingLength = NEditZeile(*raster, FeldZeile(Gebaeudefeld("NBuildingLength")), Einheiten2);
  NBuildingFloorHeight = NEditZeile(*raster, FeldZeile(Gebaeudefeld("NBuildingFloorHeight")), Einheiten2);
  NNumberOfFloors = NEditZeile(*raster, FeldZeile(Gebaeudefeld("NNumberOfFloors")), Einheiten2);
  LBLAV = Benannt(new QLabel, "LBLAV");
  zeile(*raster, N_("A/V-VerhaEltnis:"), LBLAV);
  raster->setColumnStretch(3, 1);
  fuegeParameterHinzu(masse);

  auto* waende = NeueGruppe("GRP_Waende", N_("WaEnde und Fenster"));
  auto* w = new QGridLayout(waende);
  const std::array<TNEdit**, 4> fenster = {&NWall1WindowArea, &NWall2WindowArea, &NWall3WindowArea, &NWall4WindowArea};
  const std::array<const char*, 4> namen = {"NWall1WindowArea", "NWall2WindowArea", "NWall3WindowArea",
                                            "NWall4WindowArea"};
  w->addWidget(NeuesLabel(N_("Ausrichtung")), 0, 3);
  for (size_t i = 0; i < fenster.size(); ++i)
    *fenster[i] = NEditZeile(*w, FeldZeile(Gebaeudefeld(namen[i])), Einheiten2);
  CBOrientationWall1 = neueListe("CBOrientationWall1", Ausrichtungsnamen);
  LBLOrientationWall2 = Benannt(new QLabel, "LBLOrientationWall2");
  LBLOrientationWall3 = Benannt(new QLabel, "LBLOrientationWall3");
  LBLOrientationWall4 = Benannt(new QLabel, "LBLOrientationWall4");
  w->addWidget(CBOrientationWall1, 1, 3);
  w->addWidget(LBLOrientationWall2, 2, 3);
  w->addWidget(LBLOrientationWall3, 3, 3);
  w->addWidget(LBLOrientationWall4, 4, 3);
  w->setColumnStretch(4, 1);
  fuegeParameterHinzu(waende);
}

void TBuildingDLG::baueBauart() {
  QVBoxLayout* spalte = nullptr;
  TabEigenschaften1 = neueSeite("TabEigenschaften1", spalte);
  auto* gruppe = NeueGruppe("GRP_Bauart", N_("Bauart"));
  auto* raster = new QGridLayout(gruppe);
  CBExternalWallType = neueListe("CBExternalWallType", Bauweisennamen);
  zeile(*raster, N_("AuSZenwandtyp:"), CBExternalWallType);
  CBInsulationType = neueListe("CBInsulationType",
                               std::array{Daemmungsnamen[0], Daemmungsnamen[3], Daemmungsnamen[1], Daemmungsnamen[2]});
  zeile(*raster, N_("DaEmmstandard:"), CBInsulationType);
  L_ErmitteltUWert = Benannt(new QLabel, "L_ErmitteltUWert");
  zeile(*raster, N_("ermittelter U-Wert:"), L_ErmitteltUWert);
  CBWindowType = neueListe("CBWindowType", Fenstertypnamen);
  zeile(*raster, N_("Fenstertyp:"), CBWindowType);
  NFurnitureMass = NEditZeile(*raster, FeldZeile(Gebaeudefeld("NFurnitureMass")), Einheiten2);
  L_InterneMasse = Benannt(NFurnitureMass->ALabTxt(), "L_InterneMasse");
  NCapacity = NEditZeile(
      *raster, {"NCapacity", N_("WaErmekapazitaEt der internen Massen:"), TFormelstring::spez_WaermeKap}, Einheiten2);
  AktiviereNEdit(*NCapacity, false);
  raster->setColumnStretch(3, 1);
  spalte->addWidget(gruppe);
  spalte->addStretch();
  PageControl1->insertTab(1, TabEigenschaften1, QtText(_("Bauart")));
}

void TBuildingDLG::baueNutzung() {
  QVBoxLayout* spalte = nullptr;
  TabEigenschaften2 = neueSeite("TabEigenschaften2", spalte);
  auto* nutzung = NeueGruppe("GRP_Nutzung", N_("Nutzung"));
  auto* n = new QGridLayout(nutzung);
  LNutzungGebaeude = Benannt(NeuesLabel(N_("Nutzung des GebaEudes:")), "LNutzungGebaeude");
  CBBuildingUse = Benannt(new QComboBox, "CBBuildingUse");
  for (std::string_view name : Jahresnutzungsnamen) CBBuildingUse->addItem(QtText(Uebersetze(name)));
  CBBuildingUse->setPlaceholderText(QtText(_("Benutzerdefiniert")));
  n->addWidget(LNutzungGebaeude, 0, 0);
  n->addWidget(CBBuildingUse, 0, 1, 1, 3);
  profilzeile(*n, NeuesLabel(N_("maximale Solltemperatur:")), "L_DesiredTemp", L_DesiredTemp, "L_DesiredTempProfile",
              L_DesiredTempProfile, "SollTempBtn", SollTempBtn);
  profilzeile(*n, NeuesLabel(N_("maximale innere WaErmequellen:")), "L_HeatSources", L_HeatSources,
              "L_HeatSourcesProfile", L_HeatSourcesProfile, "InnereWaermeBtn", InnereWaermeBtn);
  n->setColumnStretch(2, 1);
  spalte->addWidget(nutzung);

  auto* lueftung = NeueGruppe("GRP_Lueftung", N_("LuEftung"));
  auto* l = new QGridLayout(lueftung);
  NAirChangeFree = NEditZeile(*l, FeldZeile(Gebaeudefeld("NAirChangeFree")), Einheiten2);
  ChBAerationByWindow = Benannt(new QCheckBox(QtText(_("natuErliche LuEftung mit Fenstern"))), "ChBAerationByWindow");
  l->addWidget(ChBAerationByWindow, l->rowCount(), 0, 1, 4);
  CBAirChangeMechanical = Benannt(new QCheckBox(QtText(_("mechanische LuEftung"))), "CBAirChangeMechanical");
  l->addWidget(CBAirChangeMechanical, l->rowCount(), 0, 1, 4);
  auto* arten = new QButtonGroup(this);
  RBExhaust = NeuerRadioknopf("RBExhaust", N_("Abluft"), *arten);
  RBIntakeExhaust = NeuerRadioknopf("RBIntakeExhaust", N_("Zuluft/Abluft"), *arten);
  RBIntakeExhaustwHRV = NeuerRadioknopf("RBIntakeExhaustwHRV", N_("Zuluft/Abluft mit WaErmeruEckgewinnung"), *arten);
  auto* artzeile = new QHBoxLayout;
  for (QRadioButton* k : {RBExhaust, RBIntakeExhaust, RBIntakeExhaustwHRV}) artzeile->addWidget(k);
  artzeile->addStretch();
  l->addLayout(artzeile, l->rowCount(), 0, 1, 4);
  L_MaxLuftwechselrate = Benannt(NeuesLabel(N_("maximaler Luftwechsel:")), "L_MaxLuftwechselrate");
  profilzeile(*l, L_MaxLuftwechselrate, "L_Ventilation", L_Ventilation, "L_VentilationProfile", L_VentilationProfile,
              "LuftungBtn", LuftungBtn);
  CBPreheatingAircollectors =
      Benannt(new QCheckBox(QtText(_("VorwaErmung der Zuluft durch Luftkollektoren"))), "CBPreheatingAircollectors");
  l->addWidget(CBPreheatingAircollectors, l->rowCount(), 0, 1, 4);
  l->setColumnStretch(2, 1);
  spalte->addWidget(lueftung);
  spalte->addStretch();
  PageControl1->insertTab(2, TabEigenschaften2, QtText(_("Nutzung")));

  CBBuildingUse->setToolTip(hinweis(HinweisNutzung));
  LNutzungGebaeude->setToolTip(hinweis(HinweisNutzung));
}

void TBuildingDLG::baueHeizen() {
  QVBoxLayout* spalte = nullptr;
  TabHeizen = neueSeite("TabHeizen", spalte);
  auto* heizung = NeueGruppe("GRP_Heizung", N_("Heizung"));
  auto* h = new QGridLayout(heizung);
  ChBNeedsHeatGenerator = Benannt(new QCheckBox(QtText(_("konventionelle Heizung"))), "ChBNeedsHeatGenerator");
  ChBNeedsHeatGenerator->setToolTip(hinweis(HinweisKonventionell));
  h->addWidget(ChBNeedsHeatGenerator, 0, 0, 1, 5);
  CBHeatingType = neueListe("CBHeatingType", Heizungsartnamen);
  zeile(*h, N_("Heizungsart:"), CBHeatingType, 3);
  Label11 = Benannt(NeuesLabel(N_("Betriebszeit der HeizgeraEte:")), "Label11");
  LHeizGeraeteBetriebVon = Benannt(NeuesLabel(N_("von")), "LHeizGeraeteBetriebVon");
  LHeizGeraeteBetriebBis = Benannt(NeuesLabel(N_("bis")), "LHeizGeraeteBetriebBis");
  TXT_HeizperiodeVon = Benannt(new TDateEdit, "TXT_HeizperiodeVon");
  TXT_HeizperiodeBis = Benannt(new TDateEdit, "TXT_HeizperiodeBis");
  const int r = h->rowCount();
  h->addWidget(Label11, r, 0);
  h->addWidget(LHeizGeraeteBetriebVon, r, 1);
  h->addWidget(TXT_HeizperiodeVon, r, 2);
  h->addWidget(LHeizGeraeteBetriebBis, r, 3);
  h->addWidget(TXT_HeizperiodeBis, r, 4);
  for (QWidget* w : std::initializer_list<QWidget*>{LHeizGeraeteBetriebVon, LHeizGeraeteBetriebBis, TXT_HeizperiodeVon,
                                                    TXT_HeizperiodeBis})
    w->setToolTip(hinweis(HinweisBetriebszeit));
  for (TDateEdit* d : {TXT_HeizperiodeVon, TXT_HeizperiodeBis}) d->setFixedWidth(70);
  h->setColumnStretch(5, 1);
  spalte->addWidget(heizung);

  GRP_SupplyArea = NeueGruppe("GRP_SupplyArea", N_("Versorgungsbereich der Luftkollektoren"));
  auto* bereich = new QHBoxLayout(GRP_SupplyArea);
  auto* geschosse = new QVBoxLayout;
  auto* geschossgruppe = new QButtonGroup(this);
  RBAllFloors = NeuerRadioknopf("RBAllFloors", Geschossnamen[0], *geschossgruppe);
  RBGroundFloor = NeuerRadioknopf("RBGroundFloor", Geschossnamen[1], *geschossgruppe);
  RBMiddleFloors = NeuerRadioknopf("RBMiddleFloors", Geschossnamen[2], *geschossgruppe);
  RBTopFloor = NeuerRadioknopf("RBTopFloor", Geschossnamen[3], *geschossgruppe);
  for (QRadioButton* k : {RBAllFloors, RBGroundFloor, RBMiddleFloors, RBTopFloor}) geschosse->addWidget(k);
  auto* teile = new QVBoxLayout;
  auto* teilgruppe = new QButtonGroup(this);
  RBAllOrientations = NeuerRadioknopf("RBAllOrientations", N_("Gesamt"), *teilgruppe);
  RBsouth = NeuerRadioknopf("RBsouth", Sektornamen[0], *teilgruppe);
  RBWest = NeuerRadioknopf("RBWest", Sektornamen[2], *teilgruppe);
  RBEast = NeuerRadioknopf("RBEast", Sektornamen[6], *teilgruppe);
  RBNorth = NeuerRadioknopf("RBNorth", Sektornamen[4], *teilgruppe);
  for (QRadioButton* k : {RBAllOrientations, RBsouth, RBWest, RBEast, RBNorth}) teile->addWidget(k);
  bereich->addLayout(geschosse);
  bereich->addLayout(teile);
  bereich->addStretch();
  spalte->addWidget(GRP_SupplyArea);
  spalte->addStretch();
  PageControl1->insertTab(3, TabHeizen, QtText(_("Heizen")));
}

void TBuildingDLG::baueKuehlen() {
  QVBoxLayout* spalte = nullptr;
  TabKuehlen = neueSeite("TabKuehlen", spalte);
  ChBNeedsColdGenerator = Benannt(new QCheckBox(QtText(_("GebaEude kuEhlen"))), "ChBNeedsColdGenerator");
  spalte->addWidget(ChBNeedsColdGenerator);
  GRP_Cooling = NeueGruppe("GRP_Cooling", N_("KuEhlung"));
  auto* k = new QGridLayout(GRP_Cooling);
  NTempSetCool = NEditZeile(*k, FeldZeile(Gebaeudefeld("NTempSetCool")), Einheiten2);
  ChBTempSetCoolIsSliding = Benannt(new QCheckBox(QtText(_("gleitende Solltemperatur"))), "ChBTempSetCoolIsSliding");
  k->addWidget(ChBTempSetCoolIsSliding, k->rowCount(), 0, 1, 3);
  CBCoolingType = neueListe("CBCoolingType", Kuehlartnamen);
  zeile(*k, N_("KuEhlsystem:"), CBCoolingType);
  k->setColumnStretch(3, 1);
  spalte->addWidget(GRP_Cooling);
  spalte->addStretch();
  PageControl1->insertTab(4, TabKuehlen, QtText(_("KuEhlen")));
}

void TBuildingDLG::verbinde() {
  for (TNEdit* edit :
       {NBuildingWidth, NBuildingLength, NBuildingFloorHeight, NNumberOfFloors, NWall1WindowArea, NWall2WindowArea,
        NWall3WindowArea, NWall4WindowArea, NFurnitureMass, NAirChangeFree, NTempSetCool})
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] { EditOnExit(*edit); });
  connect(CBOrientationWall1, &QComboBox::activated, this, [this] { CBOrientationWall1Change(); });
  connect(CBExternalWallType, &QComboBox::activated, this, [this] { CBExternalWallTypeChange(); });
  connect(CBInsulationType, &QComboBox::activated, this, [this] { CBInsulationTypeChange(); });
  connect(CBBuildingUse, &QComboBox::activated, this, [this] { CBBuildingUseChange(); });
  connect(ChBNeedsHeatGenerator, &QCheckBox::clicked, this, [this] { ChBNeedsHeatGeneratorClick(); });
  connect(ChBNeedsColdGenerator, &QCheckBox::clicked, this, [this] { ChBNeedsColdGeneratorClick(); });
  connect(ChBTempSetCoolIsSliding, &QCheckBox::clicked, this, [this] { ChBTempSetCoolIsSlidingClick(); });
  connect(CBAirChangeMechanical, &QCheckBox::clicked, this, [this] { CBAirChangeMechanicalClick(); });
  connect(CBPreheatingAircollectors, &QCheckBox::clicked, this, [this] { CBPreheatingAircollectorsClick(); });
  connect(RBExhaust, &QRadioButton::clicked, this, [this] { RBExhaustClick(); });
  for (QRadioButton* k : {RBIntakeExhaust, RBAllFloors, RBAllOrientations})
    connect(k, &QRadioButton::clicked, this, [this] { RBIntakeExhaustClick(); });
  for (QRadioButton* k :
       {RBIntakeExhaustwHRV, RBGroundFloor, RBMiddleFloors, RBTopFloor, RBsouth, RBWest, RBNorth, RBEast})
    connect(k, &QRadioButton::clicked, this, [this] { RBIntakeExhaustwHRVClick(); });
  connect(SollTempBtn, &QPushButton::clicked, this, [this] { SollTempBtnClick(); });
  connect(InnereWaermeBtn, &QPushButton::clicked, this, [this] { InnereWaermeBtnClick(); });
  connect(LuftungBtn, &QPushButton::clicked, this, [this] { LuftungBtnClick(); });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this, vorher = QPointer<QWidget>()](int) mutable {
    if (vorher == TabEigenschaften1) TabEigenschaften1Hide();
    vorher = PageControl1->currentWidget();
  });
}
