#include "plugins/buildinglib/dlg/dlgbuilding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/buildinglib/dlg/dlguseprofile.h"
#include "plugins/buildinglib/dlg/nutzungswechsel.h"
#include "plugins/buildinglib/gebaeudenamen.h"
#include "plugins/buildinglib/gebaeudeparameter.h"
#include "plugins/buildinglib/profilauswertung.h"

namespace {

constexpr uint8_t GanzesGeschoss = 8;
constexpr double VorwaermungAn = 2.0;
constexpr double WaermekapazitaetMoebel = 1700.0;  // [J/(kg K)]
constexpr double HoheRaeume = 4.0;                 // [m]

// The U-value of the outer walls by wall type and insulation code [W/(m² K)].
constexpr double UWerte[3][4] = {{1.28, 0.15, 0.13, 0.19}, {1.21, 0.35, 0.21, 0.81}, {0.92, 0.32, 0.2, 0.66}};

constexpr const char* FrageZuluftEntfernen =
    N_("Wenn Sie das Zuluftsystem entfernen, wird auch die Einstellung \"VorwaErmung der Zuluft\" geloEscht "
       "werden.\r\n\r\nTrotzdem das Zuluftsystem entfernen?");
constexpr const char* FrageLueftungHinzufuegen =
    N_("Wenn Sie einen mechanischen Luftwechsel hinzufuEgen, werden auf der Seite \"Heizen\" die "
       "Versorgungsbereiche wieder geloEscht, da diese nur fuEr GebaEude ohne mechanische Luftwechsel "
       "unterstuEtzt werden.\r\n\r\nTrotzdem einen mechanischen Luftwechsel einfuEgen?");
constexpr const char* FrageNutzung =
    N_("Durch die Wahl eines neuen Profils werden die Jahresnutzungszeiten sowie die ausgewaEhlten Wochenprofile "
       "fuEr LuEftung, Solltemperatur und innere WaErmequellen ersetzt. Dies hat aber keinen Einfluss auf den "
       "Warmwasserverbrauch und den Kesselbetrieb.\r\n\r\nSind Sie sicher, dass Sie fortfahren moEchten?");
constexpr const char* HinweisRaumhoehe =
    N_("Die RaumhoEhe betraEgt mehr als 4m. Die Simulation basiert auf der Annahme, dass die Luft gleichmaEsZig "
       "durchmischt ist und beruEcksichtigt keine Luftschichtung.");

bool bejaht(const char* frage) { return MeldungsDialog(_(frage), mtWarning, mbYesNo, 0, mbNo) == mrYes; }

// The number an edit shows, in the unit it shows; 0 when it shows none.
double angezeigt(const QLineEdit& edit) {
  double wert = 0.0;
  int fehler = 0;
  LiesZahlLokal(StdText(edit.text()), wert, fehler);
  return fehler == 0 ? wert : 0.0;
}

// A value in the display unit of the quantity; the bare number when the
// units table cannot be read.
std::string mitEinheit(std::string_view groesse, int dezimalen, double wert) {
  try {
    return WertMitEinheit(groesse, dezimalen, wert);
  } catch (const QuelException& fehler) {
    DebugMeldung(std::string("GebaEudedialog: ") + fehler.what());
    return ZahlMitTausendern(0, dezimalen, wert);
  }
}

void setzeWahl(QCheckBox& box, uint8_t wert) { box.setChecked(wert != 0); }
uint8_t wahl(const QCheckBox& box) { return box.isChecked() ? 1 : 0; }
uint8_t index(const QComboBox& liste) { return static_cast<uint8_t>(std::max(0, liste.currentIndex())); }

int32_t ersteMinute(int32_t tag) { return (tag - 1) * MinutenProTag; }
int32_t tagDerMinute(int32_t minute) { return minute / MinutenProTag + 1; }

}  // namespace

Gebaeudeparameter& TBuildingDLG::parameter() const { return ParameterAls<Gebaeudeparameter>(); }

void TBuildingDLG::FormShow() {
  L_InterneMasse->setText(QtText(_("zusaEtzliche interne Massen")));
  if (Komponente() != nullptr) {
    const Gebaeudeparameter& p = parameter();
    PageControl1->setTabVisible(PageControl1->indexOf(TabKuehlen), p.KuehlungMoeglich != 0);
    PageControl1->setTabVisible(PageControl1->indexOf(TabHeizen), p.HeizungMoeglich != 0);
    GRP_SupplyArea->setVisible(p.Luftkollektoren != 0);
  }
  TParameterDlggross::FormShow();
}

void TBuildingDLG::setdata() {
  m_bereit = false;
  Gebaeudeparameter& p = parameter();
  Edit1->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
  setNeditData(*NBuildingWidth, QUEL_FELDBEZUG(p.Breite), 1, 0, 0);
  setNeditData(*NBuildingLength, QUEL_FELDBEZUG(p.Laenge), 1, 0, 0);
  setNeditData(*NBuildingFloorHeight, QUEL_FELDBEZUG(p.Geschosshoehe), 1, 0, 0);
  setNeditData(*NNumberOfFloors, QUEL_FELDBEZUG(p.Geschosse), 1, 0, 0, "round");
  const std::array<TNEdit*, 4> fenster = {NWall1WindowArea, NWall2WindowArea, NWall3WindowArea, NWall4WindowArea};
  for (size_t i = 0; i < fenster.size(); ++i) setNeditData(*fenster[i], QUEL_FELDBEZUG(p.Fensteranteil[i]), 1, 0, 0);
  setNeditData(*NFurnitureMass, QUEL_FELDBEZUG(p.Moebelmasse), 1, 0, 0);
  setNeditData(*NAirChangeFree, QUEL_FELDBEZUG(p.FreierLuftwechsel), 1, 0, 0);
  setNeditData(*NTempSetCool, QUEL_FELDBEZUG(p.KuehlSollwert), 1, 0, 0);
  CBOrientationWall1->setCurrentIndex(p.Ausrichtung < Ausrichtungsnamen.size() ? p.Ausrichtung : 0);
  // A use not in the list (the user's own profiles) shows the placeholder.
  CBBuildingUse->setCurrentIndex(p.Nutzung < CBBuildingUse->count() ? p.Nutzung : -1);
  CBExternalWallType->setCurrentIndex(p.Bauweise < Bauweisennamen.size() ? p.Bauweise : 0);
  CBInsulationType->setCurrentIndex(std::max(0, CBInsulationType->findText(QtText(Name(Daemmungsnamen, p.Daemmung)))));
  CBWindowType->setCurrentIndex(p.Fenstertyp < Fenstertypnamen.size() ? p.Fenstertyp : 0);
  CBHeatingType->setCurrentIndex(p.Heizungsart < Heizungsartnamen.size() ? p.Heizungsart : 0);
  CBCoolingType->setCurrentIndex(p.Kuehlart < Kuehlartnamen.size() ? p.Kuehlart : 0);
  setzeWahl(*ChBAerationByWindow, p.Fensterlueftung);
  setzeWahl(*CBAirChangeMechanical, p.MechanischeLueftung);
  setzeWahl(*ChBNeedsHeatGenerator, p.HeizungAn);
  setzeWahl(*ChBNeedsColdGenerator, p.KuehlungAn);
  setzeWahl(*ChBTempSetCoolIsSliding, p.GleitenderKuehlsollwert);

  const TNutzungsprofil& soll = p.Profile[ProfilSolltemperatur];
  const TNutzungsprofil& quellen = p.Profile[ProfilWaermequellen];
  const TNutzungsprofil& lueftung = p.Profile[ProfilLueftung];
  L_HeatSources->setText(QtText(mitEinheit("W_Flaeche", 1, Profilmaximum(quellen))));
  L_Ventilation->setText(QtText(mitEinheit("Luftwechsel", 1, Profilmaximum(lueftung))));
  L_DesiredTemp->setText(QtText(mitEinheit("T", 1, Profilmaximum(soll))));

  TXT_HeizperiodeVon->setZeit(ersteMinute(p.HeizperiodeVon));
  TXT_HeizperiodeBis->setZeit(ersteMinute(p.HeizperiodeBis));

  // Preheating needs the supply air of a mechanical ventilation, and no
  // recirculation of the collectors.
  if (p.Umluftmerker >= 1.0 || p.MechanischeLueftung == 0) p.Zuluftvorwaermung = 0.0;
  CBPreheatingAircollectors->setChecked(p.Zuluftvorwaermung >= 1.0);

  const std::array<QRadioButton*, 4> geschosse = {RBAllFloors, RBGroundFloor, RBMiddleFloors, RBTopFloor};
  geschosse[p.LukoGeschosse < geschosse.size() ? p.LukoGeschosse : 0]->setChecked(true);
  if (p.LukoBereich == GanzesGeschoss)
    RBAllOrientations->setChecked(true);
  else
    teilknoepfe()[p.LukoBereich <= 7 ? p.LukoBereich / 2 : 0]->setChecked(true);

  ChBNeedsHeatGenerator->setEnabled(p.HeizungMoeglich != 0);
  ChBNeedsColdGenerator->setEnabled(p.KuehlungMoeglich != 0);
  GRP_Cooling->setVisible(p.KuehlungAn != 0);
  CBHeatingType->setEnabled(p.HeizungAn != 0);
  AktiviereNEdit(*NTempSetCool, p.KuehlungAn != 0);
  CBCoolingType->setEnabled(p.KuehlungAn != 0);
  ChBTempSetCoolIsSliding->setEnabled(p.KuehlungAn != 0);

  m_bereit = true;
  if (p.Waermerueckgewinnung != 0) p.NurAbluft = 0;
  zeigeLueftungsart();
  zeigeAbgeleitete();
  aktiviereLueftung();
  aktiviereHeizung();
  zeigeUWert();
  L_DesiredTempProfile->setText(QtText("(" + Profilname(soll) + ")"));
  L_HeatSourcesProfile->setText(QtText("(" + Profilname(quellen) + ")"));
  L_VentilationProfile->setText(QtText("(" + Profilname(lueftung) + ")"));
}

void TBuildingDLG::getdata() {
  Gebaeudeparameter& p = parameter();
  // A name left as shown keeps its untranslated text.
  TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  if (Edit1->text() != QtText(Uebersetze(kennung.Name.str())))
    kennung.Name = Utf8ErsteZeichen(StdText(Edit1->text()), 255);
  getNeditData(*NBuildingWidth, QUEL_FELDBEZUG(p.Breite), 1, 0, 0);
  getNeditData(*NBuildingLength, QUEL_FELDBEZUG(p.Laenge), 1, 0, 0);
  getNeditData(*NBuildingFloorHeight, QUEL_FELDBEZUG(p.Geschosshoehe), 1, 0, 0);
  getNeditData(*NNumberOfFloors, QUEL_FELDBEZUG(p.Geschosse), 1, 0, 0);
  const std::array<TNEdit*, 4> fenster = {NWall1WindowArea, NWall2WindowArea, NWall3WindowArea, NWall4WindowArea};
  for (size_t i = 0; i < fenster.size(); ++i) getNeditData(*fenster[i], QUEL_FELDBEZUG(p.Fensteranteil[i]), 1, 0, 0);
  getNeditData(*NFurnitureMass, QUEL_FELDBEZUG(p.Moebelmasse), 1, 0, 0);
  getNeditData(*NAirChangeFree, QUEL_FELDBEZUG(p.FreierLuftwechsel), 1, 0, 0);
  getNeditData(*NTempSetCool, QUEL_FELDBEZUG(p.KuehlSollwert), 1, 0, 0);
  p.Ausrichtung = index(*CBOrientationWall1);
  // The building use is not taken from its list: choosing an entry there
  // loads the use's files (CBBuildingUseChange), and a profile of the
  // planner's own makes the use custom.
  p.Bauweise = index(*CBExternalWallType);
  for (size_t code = 0; code < Daemmungsnamen.size(); ++code)
    if (CBInsulationType->currentText() == QtText(Name(Daemmungsnamen, code))) p.Daemmung = static_cast<uint8_t>(code);
  p.Fenstertyp = index(*CBWindowType);
  p.MechanischeLueftung = wahl(*CBAirChangeMechanical);
  p.Fensterlueftung = wahl(*ChBAerationByWindow);
  p.Waermerueckgewinnung = RBIntakeExhaustwHRV->isChecked() ? 1 : 0;
  p.NurAbluft = RBExhaust->isChecked() ? 1 : 0;
  p.HeizungAn = wahl(*ChBNeedsHeatGenerator);
  p.HeizSollwert = Profilmaximum(p.Profile[ProfilSolltemperatur]);
  p.Heizungsart = index(*CBHeatingType);
  p.HeizperiodeVon = tagDerMinute(TXT_HeizperiodeVon->getZeit());
  p.HeizperiodeBis = tagDerMinute(TXT_HeizperiodeBis->getZeit());
  p.Zuluftvorwaermung =
      CBPreheatingAircollectors->isChecked() && CBPreheatingAircollectors->isEnabled() ? VorwaermungAn : 0.0;
  const std::array<QRadioButton*, 4> geschosse = {RBAllFloors, RBGroundFloor, RBMiddleFloors, RBTopFloor};
  for (size_t code = 0; code < geschosse.size(); ++code)
    if (geschosse[code]->isChecked()) p.LukoGeschosse = static_cast<uint8_t>(code);
  // The sector buttons name the sectors of wall 1's kind: the odd or the
  // even ones.
  const uint8_t gerade = p.Ausrichtung % 2 == 0 ? 1 : 0;
  if (RBAllOrientations->isChecked()) p.LukoBereich = GanzesGeschoss;
  const std::array<QRadioButton*, 4> teile = teilknoepfe();
  for (size_t i = 0; i < teile.size(); ++i)
    if (teile[i]->isChecked()) p.LukoBereich = static_cast<uint8_t>(2 * i + gerade);
  p.KuehlungAn = wahl(*ChBNeedsColdGenerator);
  p.GleitenderKuehlsollwert = wahl(*ChBTempSetCoolIsSliding);
  p.Kuehlart = index(*CBCoolingType);
}

bool TBuildingDLG::eingabenGueltig(bool melden) {
  if (melden) {
    if (!pruefeEingaben()) return false;
  } else {
    for (QWidget* w : numerischeEdits()) {
      double wert = 0.0;
      if (auto* edit = dynamic_cast<TNEdit*>(w); edit != nullptr && !GueltigerWert(*edit, wert)) return false;
    }
  }
  // A date that is none keeps the dialog as it is without a word, as OK does.
  return TXT_HeizperiodeVon->DatumGueltig() && TXT_HeizperiodeBis->DatumGueltig();
}

bool TBuildingDLG::holeDaten() {
  if (!eingabenGueltig(false)) return false;
  getdata();
  return true;
}

void TBuildingDLG::uebernimm() {
  if (!holeDaten()) return;
  zeigeAbgeleitete();
  setdata();
}

void TBuildingDLG::zeigeAbgeleitete() {
  const double breite = angezeigt(*NBuildingWidth), laenge = angezeigt(*NBuildingLength);
  const double hoehe = std::round(angezeigt(*NNumberOfFloors)) * angezeigt(*NBuildingFloorHeight);
  const double volumen = laenge * breite * hoehe;
  LBLAV->setText(
      volumen > 0.0 ? QtText(ZahlMitTausendern(0, 2, 2 * (breite * laenge + breite * hoehe + laenge * hoehe) / volumen))
                    : QString());
  NCapacity->SetWert(parameter().Moebelmasse * WaermekapazitaetMoebel);
  const int o = std::max(0, CBOrientationWall1->currentIndex());
  LBLOrientationWall2->setText(QtText(Name(Ausrichtungsnamen, static_cast<size_t>((o + 2) % 8))));
  LBLOrientationWall3->setText(QtText(Name(Ausrichtungsnamen, static_cast<size_t>((o + 4) % 8))));
  LBLOrientationWall4->setText(QtText(Name(Ausrichtungsnamen, static_cast<size_t>((o + 6) % 8))));
}

void TBuildingDLG::zeigeUWert() {
  const Gebaeudeparameter& p = parameter();
  L_ErmitteltUWert->setText(
      p.Bauweise < 3 && p.Daemmung < 4 ? QtText(mitEinheit("WKoeffl", 2, UWerte[p.Bauweise][p.Daemmung])) : QString());
}

void TBuildingDLG::zeigeLueftungsart() {
  const Gebaeudeparameter& p = parameter();
  if (p.NurAbluft != 0)
    RBExhaust->setChecked(true);
  else if (p.Waermerueckgewinnung != 0)
    RBIntakeExhaustwHRV->setChecked(true);
  else
    RBIntakeExhaust->setChecked(true);
}

void TBuildingDLG::aktiviereLueftung() {
  const bool mechanisch = CBAirChangeMechanical->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{RBExhaust, RBIntakeExhaust, RBIntakeExhaustwHRV, L_Ventilation,
                                                    LuftungBtn, L_VentilationProfile, L_MaxLuftwechselrate})
    w->setEnabled(mechanisch);
  const bool vorwaermbar = mechanisch && parameter().Umluftmerker < 1.0 && !RBExhaust->isChecked();
  CBPreheatingAircollectors->setEnabled(vorwaermbar);
  if (!vorwaermbar) CBPreheatingAircollectors->setChecked(false);
  const bool bereichWaehlbar = !CBPreheatingAircollectors->isChecked() && !mechanisch;
  for (QRadioButton* k :
       {RBAllFloors, RBGroundFloor, RBMiddleFloors, RBTopFloor, RBAllOrientations, RBsouth, RBWest, RBNorth, RBEast})
    k->setEnabled(bereichWaehlbar);
  if (mechanisch) {
    RBAllFloors->setChecked(true);
    RBAllOrientations->setChecked(true);
  }
  const size_t gerade = CBOrientationWall1->currentIndex() % 2 == 0 ? 1 : 0;
  const std::array<QRadioButton*, 4> teile = teilknoepfe();
  for (size_t i = 0; i < teile.size(); ++i) teile[i]->setText(QtText(Name(Sektornamen, 2 * i + gerade)));
}

void TBuildingDLG::aktiviereHeizung() {
  const bool an = ChBNeedsHeatGenerator->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{LHeizGeraeteBetriebVon, Label11, LHeizGeraeteBetriebBis,
                                                    TXT_HeizperiodeVon, TXT_HeizperiodeBis})
    w->setEnabled(an);
}

void TBuildingDLG::EditOnExit(TNEdit& edit) {
  if (!edit.isModified() || !pruefeEingaben()) return;
  edit.setModified(false);
  uebernimm();
}

void TBuildingDLG::CBOrientationWall1Change() { uebernimm(); }

void TBuildingDLG::ChBNeedsHeatGeneratorClick() {
  if (!m_bereit) return;
  aktiviereHeizung();
  uebernimm();
}

void TBuildingDLG::ChBNeedsColdGeneratorClick() {
  if (m_bereit) uebernimm();
}

void TBuildingDLG::RBIntakeExhaustClick() {
  if (m_bereit) uebernimm();
}

void TBuildingDLG::RBIntakeExhaustwHRVClick() {
  if (m_bereit) uebernimm();
}

void TBuildingDLG::ChBTempSetCoolIsSlidingClick() { uebernimm(); }
void TBuildingDLG::TabEigenschaften1Hide() { uebernimm(); }

void TBuildingDLG::CBExternalWallTypeChange() {
  if (holeDaten()) zeigeUWert();
}

void TBuildingDLG::CBInsulationTypeChange() { CBExternalWallTypeChange(); }

void TBuildingDLG::CBPreheatingAircollectorsClick() { aktiviereLueftung(); }

void TBuildingDLG::CBAirChangeMechanicalClick() {
  if (!m_bereit) return;
  const Gebaeudeparameter& p = parameter();
  const bool an = CBAirChangeMechanical->isChecked();
  if (p.MechanischeLueftung != 0 && !an && CBPreheatingAircollectors->isChecked() && !bejaht(FrageZuluftEntfernen)) {
    CBAirChangeMechanical->setChecked(true);
    return;
  }
  if (p.MechanischeLueftung == 0 && an && (p.LukoGeschosse != 0 || p.LukoBereich != GanzesGeschoss) &&
      !bejaht(FrageLueftungHinzufuegen)) {
    CBAirChangeMechanical->setChecked(false);
    return;
  }
  aktiviereLueftung();
}

void TBuildingDLG::RBExhaustClick() {
  if (!m_bereit) return;
  if (parameter().NurAbluft == 0 && RBExhaust->isChecked() && CBPreheatingAircollectors->isChecked() &&
      !bejaht(FrageZuluftEntfernen)) {
    zeigeLueftungsart();
    return;
  }
  uebernimm();
}

void TBuildingDLG::SollTempBtnClick() { bearbeiteProfil(ProfilSolltemperatur); }
void TBuildingDLG::InnereWaermeBtnClick() { bearbeiteProfil(ProfilWaermequellen); }
void TBuildingDLG::LuftungBtnClick() { bearbeiteProfil(ProfilLueftung); }

void TBuildingDLG::bearbeiteProfil(int platz) {
  if (!eingabenGueltig(true)) return;
  getdata();
  Gebaeudeparameter& p = parameter();
  // The slot decides the kind, whatever its stored record says: the dialog
  // shows and limits the values by it and loads only profiles of it.
  TNutzungsprofil vorlage = p.Profile[platz];
  vorlage.Art = static_cast<uint8_t>(platz);
  TDlgProfil profildialog(this);
  profildialog.setzeNutzungsprofil(vorlage);
  if (ZeigeModal(profildialog) == mrYes) {
    const TNutzungsprofil profil = profildialog.holeNutzungsprofil();
    std::copy(std::begin(profil.Kalender), std::end(profil.Kalender), std::begin(p.Jahreskalender));
    for (TNutzungsprofil& q : p.Profile)
      std::copy(std::begin(profil.Kalender), std::end(profil.Kalender), std::begin(q.Kalender));
    p.Profile[platz] = profil;
    p.Nutzung = BenutzerdefinierteNutzung;
  }
  setdata();
}

void TBuildingDLG::CBBuildingUseChange() {
  const int nutzung = CBBuildingUse->currentIndex();
  Gebaeudeparameter& p = parameter();
  if (nutzung < 0 || nutzung == p.Nutzung) return;
  if (!eingabenGueltig(true) || !bejaht(FrageNutzung)) {
    CBBuildingUse->setCurrentIndex(p.Nutzung < CBBuildingUse->count() ? p.Nutzung : -1);
    return;
  }
  UebernimmGebaeudenutzung(p, nutzung);
  getdata();
  setdata();
}

void TBuildingDLG::BtnOKClick(int32_t knopf) {
  setResult(0);
  if (!TXT_HeizperiodeVon->DatumGueltig() || !TXT_HeizperiodeBis->DatumGueltig()) return;
  // The note is for a height: a text that is none is named first. Its
  // limits are questioned once, by the base dialog's check after the note.
  if (!PruefeNEdit(*NBuildingFloorHeight, false)) return;
  double hoehe = parameter().Geschosshoehe;
  GueltigerWert(*NBuildingFloorHeight, hoehe);
  if (hoehe > HoheRaeume && MeldungsDialog(_(HinweisRaumhoehe), mtInformation, mbOKCancel, 0, mbOK) != mrOk) {
    PageControl1->setCurrentWidget(TabSheet1);
    NBuildingFloorHeight->setFocus();
    return;
  }
  TParameterDlggross::BtnOKClick(knopf);
}

void ZeigeBuildingDLG(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TBuildingDLG>(komponente, code);
}
