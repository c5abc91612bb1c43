#include "plugins/airlib/dlg/dlgluftkollektor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/qttext.h"
#include "plugins/airlib/luftgrenzen.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"

namespace {

// Temperaturbasis: the losses refer to the outlet, to the mean of inlet and
// outlet, or to the inlet.
constexpr uint8_t BasisAustritt = 0, BasisEintritt = 2;

QLineEdit* nurLesen(QGridLayout& raster, const char* name, const char* text) {
  QWidget* eltern = raster.parentWidget();
  auto* edit = Benannt(new QLineEdit(eltern), name);
  edit->setReadOnly(true);
  const int zeile = raster.rowCount();
  raster.addWidget(new QLabel(QtText(_(text)), eltern), zeile, 0);
  raster.addWidget(edit, zeile, 1);
  return edit;
}

}  // namespace

TDlgSolarAirCollector::TDlgSolarAirCollector(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TDlgSolarAirCollector"));
  setWindowTitle(QtText(_("Luftkollektor")));
  m_felder = std::make_unique<TNFelder>(Luftkollektorfelder(), &Einheiten2);
  const auto spalte = [this](QGroupBox* gruppe, std::initializer_list<const char*> namen) {
    auto* liste = new QVBoxLayout(gruppe);
    for (const char* name : namen) liste->addWidget(Feld(name));
    return liste;
  };

  auto* seite1 = new QWidget;
  auto* nebeneinander = new QHBoxLayout(seite1);
  nebeneinander->setContentsMargins(0, 0, 0, 0);
  GBAbmessungen = NeueGruppe("GBAbmessungen", N_("Abmessungen"));
  spalte(GBAbmessungen, {"nGrossLength", "nGrossWidth", "nHeight", "nGrossModuleArea", "nSpecModuleArea", "nMass",
                         "nSpecHeatCapacity"})
      ->addStretch(1);
  Feld("nGrossModuleArea")->SetAAReadOnly(true);
  Feld("nGrossModuleArea")->setEnabled(false);
  GBHersteller = NeueGruppe("GBHersteller", N_("Hersteller Info"));
  auto* identitaet = new QGridLayout(GBHersteller);
  ehersteller = nurLesen(*identitaet, "ehersteller", N_("Hersteller:"));
  ebezeichner = nurLesen(*identitaet, "ebezeichner", N_("Bezeichnung:"));
  etyp = nurLesen(*identitaet, "etyp", N_("Typ:"));
  identitaet->setRowStretch(identitaet->rowCount(), 1);
  nebeneinander->addWidget(GBAbmessungen, 3);
  nebeneinander->addWidget(GBHersteller, 2);
  fuegeParameterHinzu(seite1);
  // The cross-sections pass through unchanged.
  GBQuerschnitt = NeueGruppe("GBQuerschnitt", N_("QuerschnittsflaEche"));
  spalte(GBQuerschnitt, {"nInletArea", "nOutletArea"});
  fuegeParameterHinzu(GBQuerschnitt);
  GBQuerschnitt->hide();

  TSLeistung = Benannt(new QWidget, "TSLeistung");
  auto* leistung = new QHBoxLayout(TSLeistung);
  GBVolumenstrom = NeueGruppe("GBVolumenstrom", N_("Volumenstrom"));
  spalte(GBVolumenstrom, {"nMinVdot", "nMaxVdot", "nLeakage"})->addStretch(1);
  GBKennwerte = NeueGruppe("GBKennwerte", N_("Wirkungsgrad Kennwerte"));
  auto* kennwerte = new QVBoxLayout(GBKennwerte);
  kennwerte->addWidget(NeuesLabel(N_("Kennwerte  bei max. Volumenstrom")));
  for (const char* name : {"nEta0", "nAlpha1", "nAlpha2"}) kennwerte->addWidget(Feld(name));
  kennwerte->addWidget(NeuesLabel(N_("Winkelkorrekturfaktoren")));
  for (const char* name : {"nAngleModifier50Deg", "nAngleModifierDiffuse"}) kennwerte->addWidget(Feld(name));
  kennwerte->addWidget(NeuesLabel(N_("Korrekturfaktor bei min. Volumenstrom")));
  kennwerte->addWidget(Feld("nK_eta"));
  Feld("nK_eta")->SetAACaptionlabeltext("");
  // Plain factors: the units table has no unit for them.
  for (const char* name : {"nEta0", "nK_eta"}) {
    Feld(name)->SetAAEinheiten(nullptr);
    Feld(name)->SetAANachKommastellen(3);
  }
  auto* basis = new QButtonGroup(this);
  RB_ToutBased = NeuerRadioknopf("RB_ToutBased", N_("basierend auf Austrittstemperatur"), *basis);
  RB_TinBased = NeuerRadioknopf("RB_TinBased", N_("basierend auf Eintrittstemperatur"), *basis);
  kennwerte->addWidget(RB_ToutBased);
  kennwerte->addWidget(RB_TinBased);
  kennwerte->addStretch(1);
  // Two groups side by side: the edits start early enough for their units.
  for (const char* name : {"nMinVdot", "nMaxVdot", "nLeakage", "nEta0", "nAlpha1", "nAlpha2", "nAngleModifier50Deg",
                           "nAngleModifierDiffuse", "nK_eta"}) {
    Feld(name)->SetAAEditleft(120);
    Feld(name)->SetAAEditwidth(60);
  }
  leistung->addWidget(GBVolumenstrom, 1);
  leistung->addWidget(GBKennwerte, 1);
  PageControl1->insertTab(1, TSLeistung, QtText(_("Leistung")));

  for (const char* name : {"nGrossLength", "nGrossWidth"})
    connect(Feld(name), &TAdvNEdit::OnChange, this, &TDlgSolarAirCollector::nGrossLengthChange);
  FormCreate();
}

TDlgSolarAirCollector::~TDlgSolarAirCollector() = default;

TAdvNEdit* TDlgSolarAirCollector::Feld(const char* name) const { return m_felder->Edit(name); }

TLuftkollektorParameter& TDlgSolarAirCollector::block() const { return ParameterAls<TLuftkollektorParameter>(); }

void TDlgSolarAirCollector::FormShow() {
  BtnSchliessen->hide();
  Btnprint->hide();
  Btnspeichern->hide();
  TParameterDlggross::FormShow();
  setWindowTitle(QtText(_("Luftkollektor")));
  PageControl1->setCurrentIndex(0);
}

void TDlgSolarAirCollector::setdata() {
  TParameterDlggross::setdata();
  if (Komponente() == nullptr) return;
  m_fuellen = true;
  TLuftkollektorParameter& p = block();
  BerechneAbgeleitete(p);
  m_felder->Fuelle(p);
  // A basis of 1 names neither button; both stay unchosen.
  RB_TinBased->group()->setExclusive(false);
  RB_TinBased->setChecked(p.Temperaturbasis == BasisEintritt);
  RB_ToutBased->setChecked(p.Temperaturbasis == BasisAustritt);
  RB_TinBased->group()->setExclusive(true);
  const TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  ehersteller->setText(QtText(kennung.Hersteller.str()));
  ebezeichner->setText(QtText(kennung.Name.str()));
  etyp->setText(QtText(kennung.Typ.str()));
  m_fuellen = false;
}

void TDlgSolarAirCollector::getdata() {
  TParameterDlggross::getdata();
  if (Komponente() == nullptr) return;
  TLuftkollektorParameter& p = block();
  try {
    m_felder->Uebernimm(p);
  } catch (const Enub_StrToFloatError&) {
    return;  // a text that is no number: the check before OK names it
  }
  BerechneAbgeleitete(p);
  if (RB_TinBased->isChecked())
    p.Temperaturbasis = BasisEintritt;
  else if (RB_ToutBased->isChecked())
    p.Temperaturbasis = BasisAustritt;
}

void TDlgSolarAirCollector::nGrossLengthChange() {
  if (m_fuellen || Komponente() == nullptr || !pruefeEingaben()) return;
  getdata();
  // Only the derived area is shown again: the edit being typed in keeps its
  // text as typed.
  m_fuellen = true;
  Feld("nGrossModuleArea")->SetWert(block().BruttoflaecheKollektor);
  m_fuellen = false;
}

void TDlgSolarAirCollector::BtnOKClick(int32_t knopf) {
  if (Komponente() != nullptr && pruefeEingaben()) {
    const double vmin = Feld("nMinVdot")->GetWert(), vmax = Feld("nMaxVdot")->GetWert();
    if (!(vmax > vmin)) {
      MeldungsDialog(Format(_("Der maximale Volumenstrom (%s) muss groESZer sein als der minimale (%s)."),
                            {WertMitEinheit("Luftstrom", 1, vmax), WertMitEinheit("Luftstrom", 1, vmin)}),
                     mtError, mbOKOnly, 0, mbOK);
      return;
    }
  }
  TParameterDlggross::BtnOKClick(knopf);
}

// Code -99 opens the dialog in the parameter variation's mode, as every
// other component dialog of the program does (the variation chooses its
// parameters in it), not as a mere read-only view.
void ZeigeDlgSolarAirCollector(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TDlgSolarAirCollector>(komponente, code);
}
