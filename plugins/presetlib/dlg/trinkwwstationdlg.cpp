/*
 * Lets the user edit a hot-water station: its name, its consumer and either its exchanger or one
 * of two fixed models. The constructor builds both variants, and FormShow shows one of them,
 * depending on the component's owner. Name and model travel through setdata and getdata, so they
 * reach the station only when getdata runs. The button handlers instead work on the station's own
 * parts at once and then refresh what is displayed. Each access goes through station(), which
 * gives null for a component of another type, and the methods then do nothing or show blanks.
 */
#include "plugins/presetlib/dlg/trinkwwstationdlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/presetlib/wwstation.h"

namespace {

// The text comes in untranslated, only marked with N_ by the callers, and is translated here.
// Passing an already translated text would look it up twice.
QPushButton* knopf(const char* name, const char* text, QWidget* eltern) {
  return Benannt(new QPushButton(QtText(Uebersetze(text)), eltern), name);
}

}  // namespace

// All widgets get a parent, so Qt deletes them with the dialog. Both station groups are built
// regardless of the owner, because the component is not consulted before FormShow.
TTrinkWWstationdlg::TTrinkWWstationdlg(QWidget* eltern) : Tstdkompdlg(eltern) {
  setObjectName(QStringLiteral("TTrinkWWstationdlg"));
  setWindowTitle(QtText(_("TrinkWWstationdlg")));

  GroupBox1 = NeueGruppe("GroupBox1", N_("Bezeichnung der Warmwasserstation"));
  AdvEdit1 = Benannt(new QLineEdit(GroupBox1), "AdvEdit1");
  (new QVBoxLayout(GroupBox1))->addWidget(AdvEdit1);
  // The hidden field still holds its text: it is the one getdata reads the name from.
  GroupBox1->hide();
  fuegeParameterHinzu(GroupBox1);

  GroupBox4 = NeueGruppe("GroupBox4", N_("TWW-Verbraucher"));
  auto* verbraucher = new QGridLayout(GroupBox4);
  ButtonTWWverbrauch = knopf("ButtonTWWverbrauch", N_("TWW Verbraucher"), GroupBox4);
  ButtonTWWverbrauch->setToolTip(QtText(_("Trinkwarmwasserverbraucher")));
  LabelProfil = Benannt(new QLabel(GroupBox4), "LabelProfil");
  LabelProfil->hide();
  verbraucher->addWidget(ButtonTWWverbrauch, 0, 0);
  verbraucher->addWidget(LabelProfil, 0, 1);
  verbraucher->setColumnStretch(1, 1);
  fuegeParameterHinzu(GroupBox4);

  GroupBox5 = NeueGruppe("GroupBox5", N_("Frischwasserstation"));
  auto* stationRaster = new QGridLayout(GroupBox5);
  lhersteller1 = Benannt(new QLabel(GroupBox5), "lhersteller1");
  ltyp1 = Benannt(new QLabel(GroupBox5), "ltyp1");
  LabelKA = Benannt(new QLabel(GroupBox5), "LabelKA");
  LabelKA->hide();
  btnauswaehlen1 = knopf("btnauswaehlen1", N_("AuswaEhlen"), GroupBox5);
  AdvGlowButton1 = knopf("AdvGlowButton1", N_("Parameter"), GroupBox5);
  stationRaster->addWidget(NeuesLabel(N_("Hersteller:")), 0, 0);
  stationRaster->addWidget(lhersteller1, 0, 1);
  stationRaster->addWidget(NeuesLabel(N_("Typ:")), 1, 0);
  stationRaster->addWidget(ltyp1, 1, 1);
  stationRaster->addWidget(LabelKA, 2, 1);
  stationRaster->addWidget(btnauswaehlen1, 0, 2);
  stationRaster->addWidget(AdvGlowButton1, 1, 2);
  stationRaster->setColumnStretch(1, 1);
  fuegeParameterHinzu(GroupBox5);

  GroupBoxSpeicher = NeueGruppe("GroupBoxSpeicher", N_("Bereitschaftsspeicher"));
  SpeedButton2 = knopf("SpeedButton2", N_("TWW Bereitschaftsspeicher"), GroupBoxSpeicher);
  (new QVBoxLayout(GroupBoxSpeicher))->addWidget(SpeedButton2);
  GroupBoxSpeicher->hide();
  fuegeParameterHinzu(GroupBoxSpeicher);

  GBCorFWSstation = NeueGruppe("GBCorFWSstation", N_("Frischwasserstation"));
  auto* modellRaster = new QGridLayout(GBCorFWSstation);
  CBFrischwasserStation = Benannt(new QComboBox(GBCorFWSstation), "CBFrischwasserStation");
  // The position in this list is the value stored as Station: 0 for 20/25, 1 for 30/35. Changing
  // the order would change the meaning of stored stations.
  CBFrischwasserStation->addItem(QtText(_("Corvell Frischwasserstation Lumar 20/25 W")));
  CBFrischwasserStation->addItem(QtText(_("Corvell Frischwasserstation Lumar 30/35 W")));
  AdvGlowButton2 = knopf("AdvGlowButton2", N_("Vorschlag"), GBCorFWSstation);
  modellRaster->addWidget(CBFrischwasserStation, 0, 0);
  modellRaster->addWidget(AdvGlowButton2, 0, 1);
  modellRaster->setColumnStretch(0, 1);
  GBCorFWSstation->hide();
  fuegeParameterHinzu(GBCorFWSstation);

  // The name is edited in the form's name field and kept in the station's own.
  connect(Edit1, &QLineEdit::textEdited, AdvEdit1, &QLineEdit::setText);
  connect(ButtonTWWverbrauch, &QPushButton::clicked, this, [this] { ButtonTWWverbrauchClick(); });
  connect(btnauswaehlen1, &QPushButton::clicked, this, [this] { btnauswaehlen1Click(); });
  connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { AdvGlowButton1Click(); });
  connect(AdvGlowButton2, &QPushButton::clicked, this, [this] { AdvGlowButton2Click(); });
}

// The cast gives null both without a component and for one that is no TWWstation, so callers need
// just one test.
TWWstation* TTrinkWWstationdlg::station() const { return dynamic_cast<TWWstation*>(Komponente()); }

// Follows station, exchanger and identification step by step. If one of them is null, both labels
// are emptied, so no maker or type of an earlier exchanger stays on display.
void TTrinkWWstationdlg::zeigeStation() {
  const TWWstation* s = station();
  TAbstractKomp* wt = s != nullptr ? s->Waermetauscher() : nullptr;
  const TKomponentenKennung* k = wt != nullptr ? wt->getKennungPtr() : nullptr;
  lhersteller1->setText(k != nullptr ? QtText(Uebersetze(k->Hersteller.str())) : QString());
  ltyp1->setText(k != nullptr ? QtText(Uebersetze(k->Typ.str())) : QString());
}

void TTrinkWWstationdlg::FormShow() {
  Tstdkompdlg::FormShow();
  zeigeStation();
  ButtonTWWverbrauch->setIcon(QIcon(getWarmwasserButton()));
  // Without a component the owner cannot be asked, and the ordinary station group is shown.
  // Exactly one of the two groups is visible, as both depend on this one flag.
  const bool omniTAR = Komponente() != nullptr && IstOmniTAR(Komponente()->getmyowner());
  GroupBox5->setVisible(!omniTAR);
  GBCorFWSstation->setVisible(omniTAR);
}

void TTrinkWWstationdlg::setdata() {
  TWWstation* s = station();
  if (s == nullptr) return;
  // Values above 1 select the second model, since the list has just two entries: a Station of 5
  // gives index 1.
  CBFrischwasserStation->setCurrentIndex(std::min<int>(s->Parameter().Station, 1));
  AdvEdit1->setText(QtText(Uebersetze(s->getKennungPtr()->Name.str())));
  // setText does not emit textEdited, so the connection between the two fields stays silent here
  // and both must be filled.
  Edit1->setText(AdvEdit1->text());
}

void TTrinkWWstationdlg::getdata() {
  TWWstation* s = station();
  if (s == nullptr) return;
  s->getKennungPtr()->Name = AdvEdit1->text().toStdString();
  // A combo box without a selection reports -1, which would become 255 in the byte; it is stored
  // as 0.
  s->Parameter().Station = static_cast<uint8_t>(std::max(CBFrischwasserStation->currentIndex(), 0));
}

// The station sets its components again whatever way the consumer's dialog was left, as its result
// is not looked at.
void TTrinkWWstationdlg::ButtonTWWverbrauchClick() {
  TWWstation* s = station();
  if (s == nullptr || s->Verbraucher() == nullptr) return;
  TAbstractKomp* verbraucher = s->Verbraucher();
  zeigeKomponentendialog(verbraucher);
  s->setzekomponenten();
  LabelProfil->clear();
}

void TTrinkWWstationdlg::btnauswaehlen1Click() {
  TWWstation* s = station();
  if (s == nullptr || s->Waermetauscher() == nullptr) return;
  TAbstractKomp* wt = s->Waermetauscher();
  const std::string datei = WaehleKomponentendatei(*wt->getKennungPtr(), UnterOrdner().FrischwasserOrdner);
  // An empty name means that no file was chosen; the present exchanger then stays untouched.
  if (datei.empty()) return;
  ladeKomponente(datei, wt);
  try {
    // A failed sizing is told as a warning and does not undo the loading: the new exchanger stays
    // in the station.
    s->legeWaermetauscherAus(false);
  } catch (const QuelException& e) {
    MeldungsDialog(e.what(), mtWarning, mbOKOnly, 0, mbOK);
  }
  // Runs after a failed sizing too. It fetches the exchanger from the station afresh instead of
  // using the local pointer.
  zeigeStation();
}

void TTrinkWWstationdlg::AdvGlowButton1Click() {
  TWWstation* s = station();
  if (s == nullptr || s->Waermetauscher() == nullptr) return;
  TAbstractKomp* wt = s->Waermetauscher();
  zeigeKomponentendialog(wt);
  s->setzekomponenten();
  zeigeStation();
  LabelKA->clear();
}

// Only moves the selection in the list; the proposal reaches the station when getdata runs. The
// volume must be read after vorausrechne, as that call prepares it.
void TTrinkWWstationdlg::AdvGlowButton2Click() {
  TWWstation* s = station();
  if (s == nullptr || s->Verbraucher() == nullptr) return;
  // The daily volume in use, as the consumer prepares it for a run.
  bool bereit = true;
  s->Verbraucher()->vorausrechne(nullptr, bereit, nullptr);
  TWWVerbraucherDaten daten;
  s->Verbraucher()->getparams(&daten);
  CBFrischwasserStation->setCurrentIndex(VorgeschlageneStation(daten.Tagesvolumen));
}

// When no window is possible, the dialog is not even built. Otherwise the component must be bound
// before the dialog is shown, and the result of the modal run replaces the code passed in.
void ZeigeTrinkWWstationdlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TTrinkWWstationdlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
