/*
 * Builds the three charging-system dialogs on a shared base form by adding controls in the
 * constructors and calling FormCreate() once the form is complete. The preheating dialog carries
 * the extra logic: setdata() and getdata() move two switching shares between the record and the
 * edits after the base has done its part, VorwaermungChange() turns the shares into flows while
 * they're typed, and VorwaermungExit() checks their order. The two-tank dialog assigns its panels
 * to places, and the free functions open the dialogs for a given component.
 */
#include "plugins/storagelib/dlg/wwbereiterbivdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/wwbereiterbivregeln.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

namespace {

// The preheating thresholds: shares of the mean fresh-water flow, 0 to 150 %.
constexpr const char* MaxSchwelle = "1.5";

}  // namespace

TWWBereiterBiv1Dlg::TWWBereiterBiv1Dlg(QWidget* eltern) : TStdWWBereiterBivDlg(eltern) {
  setObjectName(QStringLiteral("TWWBereiterBiv1Dlg"));
  gbLaden2->setTitle(QtText(_("Bivalenter Warmwasserspeicher")));
  baueSekundaerkreis(N_("Spez. aus mittleren WW-Verbrauch"), true);
  CBkeinlegfallsTerreicht->hide();
  FormCreate();
}

TWWBereiterBiv2Dlg::TWWBereiterBiv2Dlg(QWidget* eltern) : TStdWWBereiterBivDlg(eltern) {
  setObjectName(QStringLiteral("TWWBereiterBiv2Dlg"));
  GBVorwaermung = NeueGruppe("GBVorwaermung", N_("PrimaErkreispumpe"));
  auto* raster = new QGridLayout(GBVorwaermung);
  // The label comes in as a reference to the member pointer, so the lambda sets Leinschaltvol or
  // Lausschaltvol itself, while the edit is returned.
  const auto schwelle = [&](const char* name, const char* text, QLabel*& fluss, const char* flussname) {
    auto* erklaerung = NeuesLabel(text);
    erklaerung->setWordWrap(true);
    // rowCount() is 1 for an empty QGridLayout, so the first explanation goes to row 1 and its
    // edit to row 2.
    raster->addWidget(erklaerung, raster->rowCount(), 0, 1, 4);
    TNEdit* edit = NeuesNEdit(GBVorwaermung, name, N_("vom mittl. Frischwasser- volumenstrom"),
                              TFormelstring::Prozent, "0", MaxSchwelle, StandardWertebereich, Einheiten2);
    // The edit first, then its unit, the reference and the flow it stands for.
    const int zeile = raster->rowCount();
    raster->addWidget(edit, zeile, 0);
    raster->addWidget(edit->ALabEnht(), zeile, 1);
    // "vom mittl. Frischwasser- volumenstrom" breaks after its hyphen.
    edit->ALabTxt()->setWordWrap(true);
    edit->ALabTxt()->setFixedWidth(130);
    raster->addWidget(edit->ALabTxt(), zeile, 2);
    fluss = Benannt(new QLabel, flussname);
    raster->addWidget(fluss, zeile, 3);
    // textChanged also comes when the program fills the edit; editingFinished waits for Enter or
    // the loss of focus, so the order isn't judged halfway through a number.
    connect(edit, &QLineEdit::textChanged, this, [this] { VorwaermungChange(); });
    connect(edit, &QLineEdit::editingFinished, this, [this] { VorwaermungExit(); });
    return edit;
  };
  Nvorwaerman = schwelle("Nvorwaerman",
                         N_("PrimaErkreispumpe springt an, wenn der Frischwasservolumenstrom groESZer ist als:"),
                         Leinschaltvol, "Leinschaltvol");
  NVorwaermaus = schwelle("NVorwaermaus",
                          N_("PrimaErkreispumpe schaltet ab, wenn der Frischwasservolumenstrom kleiner ist als: "),
                          Lausschaltvol, "Lausschaltvol");
  raster->setColumnStretch(3, 1);
  Regelungsraster->addWidget(GBVorwaermung, 2, 0);
  CBkeinlegfallsTerreicht->hide();
  FormCreate();
}

void TWWBereiterBiv2Dlg::setdata() {
  TStdWWBereiterBivDlg::setdata();
  TWWbereiterBivdata& d = daten();
  setNeditData(*Nvorwaerman, QUEL_FELDBEZUG(d.VorwaermungEin), 1.0, 0.0, 0.0);
  setNeditData(*NVorwaermaus, QUEL_FELDBEZUG(d.VorwaermungAus), 1.0, 0.0, 0.0);
  // Called outright, since textChanged stays away when the filled-in text equals the one already
  // shown.
  VorwaermungChange();
}

void TWWBereiterBiv2Dlg::getdata() {
  TStdWWBereiterBivDlg::getdata();
  TWWbereiterBivdata& d = daten();
  // The shares are in the record before they're compared, so the message below informs and takes
  // nothing back. Equal shares pass here.
  getNeditData(*Nvorwaerman, QUEL_FELDBEZUG(d.VorwaermungEin), 1.0, 0.0, 0.0);
  getNeditData(*NVorwaermaus, QUEL_FELDBEZUG(d.VorwaermungAus), 1.0, 0.0, 0.0);
  // Said when the planner takes the values over, not while the dialog opens.
  if (!m_oeffnen && SchwellenBeimUebernehmenFalsch(d.VorwaermungEin, d.VorwaermungAus))
    MeldungsDialog(SchwellenMeldung(), mtInformation, mbOKOnly, 0, mbOK);
}

void TWWBereiterBiv2Dlg::VorwaermungChange() {
  if (m_komponente == nullptr) return;
  const double vMittel = daten().VMittel;
  for (auto [edit, label] : {std::pair{Nvorwaerman, Leinschaltvol}, std::pair{NVorwaermaus, Lausschaltvol}}) {
    double anteil = 0;
    // Text that isn't a valid number empties the label, so no flow of an earlier input stays
    // beside it.
    label->setText(GueltigerWert(*edit, anteil) ? QtText(SchwellenstromText(anteil, vMittel)) : QString());
  }
}

void TWWBereiterBiv2Dlg::VorwaermungExit() {
  double ein = 0, aus = 0;
  // The message takes the focus from the edit, which sends editingFinished again; m_pruefen stops
  // that second call from opening another message.
  if (m_pruefen || !GueltigerWert(*Nvorwaerman, ein) || !GueltigerWert(*NVorwaermaus, aus)) return;
  if (!SchwellenBeimVerlassenFalsch(ein, aus)) return;
  m_pruefen = true;
  MeldungsDialog(SchwellenMeldung(), mtInformation, mbOKOnly, 0, mbOK);
  m_pruefen = false;
  Nvorwaerman->setFocus();
}

TWWBereiterBiv3Dlg::TWWBereiterBiv3Dlg(QWidget* eltern) : TStdWWBereiterBivDlg(eltern) {
  setObjectName(QStringLiteral("TWWBereiterBiv3Dlg"));
  // The panels name the tanks' roles: place 2 is the boiler-heated standby
  // tank, place 1 the solar stage before it.
  Panel2.Platz = 2;
  // Place 3 is the boiler, as the solar stage takes place 1 and moves the later places up by one.
  Panel3.Platz = 3;
  bauePanel(Panel4, "gbwwsp2", N_("Solar beheizter VorwaErmspeicher"), "btnauswaehlen4", "btnparameter4", 4);
  Panel4.Art = TPanelart::Speicher;
  Panel4.Platz = 1;
  Panel4.Filter = "WTU=0;WTO=0";
  baueSekundaerkreis(N_("Spez. aus WW-Verbrauch"), false);
  CBkeinlegfallsTerreicht->hide();
  FormCreate();
}

void ZeigeWWBereiterBiv1Dlg(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TWWBereiterBiv1Dlg>(komponente, code);
}
void ZeigeWWBereiterBiv2Dlg(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TWWBereiterBiv2Dlg>(komponente, code);
}
void ZeigeWWBereiterBiv3Dlg(TAbstractKomp& komponente, int32_t& code, void*) {
  ZeigeGebundenenDialog<TWWBereiterBiv3Dlg>(komponente, code);
}
