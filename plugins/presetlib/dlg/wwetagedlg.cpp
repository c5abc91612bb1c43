/*
 * Builds the dialog of one transfer station and links it to the station's sub-components. The name
 * travels through setdata() and getdata(), while consumer and heater are reached by their place
 * numbers through teil() and edited in their own dialogs. After each of those dialogs
 * fuelleLabels() reads the consumer again, so the labels show its present state. The opener at the
 * end binds a component to the dialog before showing it.
 */
#include "plugins/presetlib/dlg/wwetagedlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/wwschnittstelle.h"
#include "plugins/presetlib/wwetage.h"

namespace {

constexpr int Knopfgroesse = 32;

// Created without a parent; the grid it is added to hands it to the group box, which then owns it.
QToolButton* knopf(const char* name) {
  auto* k = Benannt(new QToolButton, name);
  // The button is 8 pixels larger than its picture in both directions, 40 for a picture of 32.
  k->setIconSize(QSize(Knopfgroesse, Knopfgroesse));
  k->setMinimumSize(Knopfgroesse + 8, Knopfgroesse + 8);
  return k;
}

// A glyph of the button-picture folder; a missing file leaves it empty.
void setzeGlyph(QToolButton& knopf, const char* datei) {
  QPixmap bild;
  // Folder and file name are joined as they are, so ButtonBitmapPfad has to end with a separator.
  bild.load(QtText(Pfade().ButtonBitmapPfad + datei));
  knopf.setIcon(bild);
}

}  // namespace

TTrinkWWEtagedlg::TTrinkWWEtagedlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TTrinkWWEtagedlg"));
  setWindowTitle(QtText(_("TrinkWWstationdlg")));
  // The inherited name row gives way to AdvEdit1 in a group of its own.
  Label2->hide();
  Edit1->hide();

  GroupBoxName = NeueGruppe("GroupBoxName", N_("Bezeichnung der WohnungsuEbergabestation"));
  AdvEdit1 = Benannt(new QLineEdit, "AdvEdit1");
  // The same limit as in getdata(); change both together.
  AdvEdit1->setMaxLength(255);
  (new QHBoxLayout(GroupBoxName))->addWidget(AdvEdit1);
  fuegeParameterHinzu(GroupBoxName);

  GroupBox4 = NeueGruppe("GroupBox4", N_("TWW-Verbraucher"));
  auto* verbraucher = new QGridLayout(GroupBox4);
  ButtonTWWverbrauch = knopf("ButtonTWWverbrauch");
  LabelJahresbedarf = Benannt(new QLabel, "LabelJahresbedarf");
  LabelProfil = Benannt(new QLabel, "LabelProfil");
  // The button spans both rows, with caption and value of each row to its right.
  verbraucher->addWidget(ButtonTWWverbrauch, 0, 0, 2, 1);
  verbraucher->addWidget(NeuesLabel(N_("Jahresenergiebedarf")), 0, 1);
  verbraucher->addWidget(LabelJahresbedarf, 0, 2);
  verbraucher->addWidget(NeuesLabel(N_("Lastgang")), 1, 1);
  verbraucher->addWidget(LabelProfil, 1, 2);
  verbraucher->setColumnStretch(2, 1);
  fuegeParameterHinzu(GroupBox4);

  GroupBox5 = NeueGruppe("GroupBox5", N_("Nachheizung"));
  auto* nachheizung = new QGridLayout(GroupBox5);
  SpeedButtonKessel = knopf("SpeedButtonKessel");
  Label6 = Benannt(NeuesLabel(N_("Kessel typ")), "Label6");
  Label3 = Benannt(NeuesLabel(N_("Leistung")), "Label3");
  Label7 = Benannt(new QLabel, "Label7");
  Label8 = Benannt(new QLabel, "Label8");
  nachheizung->addWidget(SpeedButtonKessel, 0, 0, 2, 1);
  nachheizung->addWidget(Label6, 0, 1);
  nachheizung->addWidget(Label7, 0, 2);
  nachheizung->addWidget(Label3, 1, 1);
  nachheizung->addWidget(Label8, 1, 2);
  nachheizung->setColumnStretch(3, 1);
  fuegeParameterHinzu(GroupBox5);

  // The lambdas have the dialog as context object, so the connections end with it.
  connect(ButtonTWWverbrauch, &QToolButton::clicked, this, [this] { ButtonTWWverbrauchClick(); });
  connect(SpeedButtonKessel, &QToolButton::clicked, this, [this] { SpeedButtonKesselClick(); });
  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

// Returns the sub-component at a fixed place, or null without a component, beyond the end of the
// list or for an empty place. The list keeps the ownership.
TAbstractKomp* TTrinkWWEtagedlg::teil(size_t platz) const {
  if (Komponente() == nullptr) return nullptr;
  TKomponentenListe& plaetze = Komponente()->getUnterkomponenten();
  return platz < plaetze.size() ? plaetze[platz].get() : nullptr;
}

void TTrinkWWEtagedlg::FormShow() {
  // The inherited part runs first; the showing and hiding below therefore has the last word on
  // these widgets.
  TParameterDlggross::FormShow();
  GroupBox4->show();
  GroupBox5->show();
  for (QLabel* l : {Label7, Label8}) l->clear();
  // The captions and values for the heater's type and power stay hidden, so its group shows just
  // the button.
  for (QLabel* l : {Label6, Label3, Label7, Label8}) l->hide();
  fuelleLabels();
  // The pictures are loaded at each showing, not in the constructor.
  setzeGlyph(*ButtonTWWverbrauch, "TWW_btn.bmp");
  setzeGlyph(*SpeedButtonKessel, "durchlauf_btn.bmp");
}

void TTrinkWWEtagedlg::setdata() {
  // The dialog may exist without a bound component; then neither setdata() nor getdata() does
  // anything.
  if (Komponente() == nullptr) return;
  AdvEdit1->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
}

void TTrinkWWEtagedlg::getdata() {
  if (Komponente() == nullptr) return;
  Komponente()->getKennungPtr()->Name = Utf8ErsteZeichen(StdText(AdvEdit1->text()), 255);
}

void TTrinkWWEtagedlg::fuelleLabels() {
  // Cleared before the lookup, so that a missing consumer leaves empty labels and not the values
  // of an earlier one.
  LabelJahresbedarf->clear();
  LabelProfil->clear();
  TAbstractKomp* verbraucher = teil(EtagePlatzVerbraucher);
  if (verbraucher == nullptr) return;
  TWWVerbraucherDaten daten;
  verbraucher->getparams(&daten);
  LabelJahresbedarf->setText(QtText(WertMitEinheit("Eth", -1, daten.Jahresenergie)));
  TKomponentenListe& profil = verbraucher->getUnterkomponenten();
  // The load profile is taken to be the consumer's first sub-component. The list can be empty or
  // its first place vacant; the label then stays empty.
  if (!profil.empty() && profil[0]) LabelProfil->setText(QtText(Uebersetze(profil[0]->getKennungPtr()->Name.str())));
}

void TTrinkWWEtagedlg::ButtonTWWverbrauchClick() {
  TAbstractKomp* verbraucher = teil(EtagePlatzVerbraucher);
  zeigeKomponentendialog(verbraucher);
  // fuelleLabels() looks the consumer up again through teil() and does not reuse the pointer from
  // before the dialog. It runs whatever way that dialog was left.
  fuelleLabels();
}

void TTrinkWWEtagedlg::SpeedButtonKesselClick() {
  TAbstractKomp* kessel = teil(EtagePlatzKessel);
  zeigeKomponentendialog(kessel);
  fuelleLabels();
}

// When no window is possible the opener leaves at once, and `code` stays as FensterMoeglich() left
// it. Otherwise it receives the result of the modal dialog, which lives just for this call.
void ZeigeTrinkWWEtagedlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TTrinkWWEtagedlg dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
