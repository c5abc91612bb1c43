/*
 * Lets the user edit a collector field with two heat exchangers, using the pages and helpers of
 * TKollektorfeldDlgBasis. The opener binds a component; FormShow hands the collector area to the
 * base, setdata fills the controls from the parameter block and getdata writes them back. The base
 * reaches the block through the overridden accessors, so it can convert a flow between fixed and
 * per area without knowing the parameter type. The accessors need a bound component of the right
 * class and throw otherwise.
 */
#include "plugins/collectorlib/dlg/kollektorfeld2wtdlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"

namespace {

// The owning system whose field hides the loop pump's speed control.
constexpr const char* AnlageOhneKreisregelung = "Tsatypa_WThzg";

// The secondary flow per collector area the dialog accepts [l/(h m²)].
constexpr const char* SekVolumenstromMin = "5";
constexpr const char* SekVolumenstromMax = "45";

}  // namespace

TKollektorfeld2WTDlg::TKollektorfeld2WTDlg(QWidget* eltern)
    : TKollektorfeldDlgBasis(eltern, {"TKollektorfeld2WTDlg", "Kollektorfeld2WTDlg", "rgfestspez1", "rgfestspez2", "0",
                                      "0", "0", N_("absolute Solltemperatur"), N_("relative Solltemperatur"),
                                      N_("Speichertemperatur + "), true}) {
  // The base constructor has already built both radio groups under the object names passed above,
  // so they are looked up here; findChild would give nullptr if a name differed from the one
  // passed.
  rgfestspez1 = findChild<QGroupBox*>(QStringLiteral("rgfestspez1"));
  rgfestspez2 = findChild<QGroupBox*>(QStringLiteral("rgfestspez2"));
  Label2->setText(QtText(_("Bezeichner")));

  // The secondary pumps and their speed control in the group "SekundaErkreis".
  chdrehzahlgeregelt = Benannt(new QCheckBox(QtText(_("drehzahlgeregelte Pumpe"))), "chdrehzahlgeregelt");
  // Row 0 of the secondary grid holds the flow and its choice, built by the base. The base creates
  // the speed control's group without a place; this dialog puts it below the secondary pump's box,
  // since its limits belong to the secondary flow here.
  m_sekraster->addWidget(chdrehzahlgeregelt, 1, 0, 1, 5);
  m_sekraster->addWidget(gbdrehzahlgeregelt, 2, 0, 1, 6);

  // The loop pump's speed control on the page "Regelung".
  cBpdrehzahlgeregelt =
      Benannt(new QCheckBox(QtText(_("Drehzahlgeregelte Kollektorkreispumpe"))), "cBpdrehzahlgeregelt");
  m_regelung->addWidget(cBpdrehzahlgeregelt);
  GroupBox4 = NeueGruppe("GroupBox4", "");
  auto* kreisraster = new QGridLayout(GroupBox4);
  Ndpmin = NEditZeile(*kreisraster, {"Ndpmin", N_("Minimaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"},
                      Einheiten2);
  ndpmax = NEditZeile(*kreisraster, {"ndpmax", N_("Maximaler Volumenstrom: "), TFormelstring::Prozent, "0", "100"},
                      Einheiten2);
  auto* solltext = NeuesLabel(
      N_("Der gewuEnschte Differenzwert zwischen Kollektorvorlauf und Speicherbezugstemperatur:"));
  solltext->setWordWrap(true);
  kreisraster->addWidget(solltext, 2, 0, 1, 4);
  NTPsollplus = NEditZeile(*kreisraster, {"NTPsollplus", "", TFormelstring::DeltaT}, Einheiten2);
  kreisraster->setColumnStretch(3, 1);
  m_regelung->addWidget(GroupBox4);
  m_regelung->addStretch(1);

  BeiAenderung(chdrehzahlgeregelt, this, &TKollektorfeld2WTDlg::chdrehzahlgeregeltClick);
  BeiAenderung(cBpdrehzahlgeregelt, this, &TKollektorfeld2WTDlg::chdrehzahlgeregeltClick);
  FormCreate();
}

TKollektorfelder2WT& TKollektorfeld2WTDlg::feld() const {
  // A dynamic_cast of nullptr gives nullptr, so an unbound dialog ends in the same exception as a
  // component of another class. Code that can run before binding tests Komponente() first.
  auto* f = dynamic_cast<TKollektorfelder2WT*>(Komponente());
  if (f == nullptr) throw std::logic_error("TKollektorfeld2WTDlg: die Komponente ist kein Kollektorfeld mit zwei WT");
  return *f;
}

TKollektorfeld2WTParameter& TKollektorfeld2WTDlg::parameter() const { return feld().Parameter(); }
TAbstractKomp* TKollektorfeld2WTDlg::kollektorkreis() const { return feld().Kollektorkreis(); }
TAbstractKomp* TKollektorfeld2WTDlg::waermetauscher() const { return feld().WaermetauscherHzg(); }

// Both branches refer to the field in the parameter block, not to a copy: the base reads and
// writes the flow through the result, for example when it converts the quantity.
TFeldbezug<double> TKollektorfeld2WTDlg::volumenstrom(bool sekundaer) const {
  return sekundaer ? QUEL_FELDBEZUG(parameter().SekVolumenstrom) : QUEL_FELDBEZUG(parameter().Volumenstrom);
}

uint8_t& TKollektorfeld2WTDlg::proFlaeche(bool sekundaer) const {
  return sekundaer ? parameter().SekVolumenstromSpezifisch : parameter().VolumenstromSpezifisch;
}

// Without a component only the base's part runs, because feld() would throw. Otherwise
// bereiteAnzeigeVor comes before the base's FormShow, so that the area for flow conversion and the
// identification read by zeigeWTLabels are already there.
void TKollektorfeld2WTDlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  TKollektorfelder2WT& f = feld();
  bereiteAnzeigeVor(f.Kollektorflaeche());
  TParameterDlggross::FormShow();
  PageControl1->setCurrentWidget(TSKollektorkreis);
  // The loop pump's speed control is not offered in one system.
  TAbstractKomp* anlage = f.getmyowner();
  const bool ohne = anlage != nullptr && anlage->getKennungPtr()->Klassenname.str() == AnlageOhneKreisregelung;
  GroupBox4->setVisible(!ohne);
  cBpdrehzahlgeregelt->setVisible(!ohne);
}

void TKollektorfeld2WTDlg::setdata() {
  TKollektorfeld2WTParameter& p = parameter();
  Edit1->setText(QtText(Uebersetze(Komponente()->getKennungPtr()->Name.str())));
  setzeWTOption(p.MitWTWW != 0 || p.MitWTHzg != 0);
  setzeVolumenstrom(false);
  setzeMedium(QUEL_FELDBEZUG(p.Glykolanteil));
  // A secondary flow per collector area lies between 5 and 45 l/(h m²); a
  // fixed one has no upper limit (it scales with the area).
  nsvolumenstrom->SetAMinimum(p.SekVolumenstromSpezifisch ? SekVolumenstromMin : "0");
  // The limits follow the stored flag, so a change of the flow's choice gets the matching ones:
  // wandleVolumenstrom runs setdata again after the flag has switched.
  nsvolumenstrom->SetAMaximum(p.SekVolumenstromSpezifisch ? SekVolumenstromMax : "0");
  setzeVolumenstrom(true);
  double armaturen = p.AnzahlArmaturen;
  setNeditData(*narmaturen, QUEL_FELDBEZUG(armaturen), 1, 0, 0);
  setNeditData(*nsminvol, QUEL_FELDBEZUG(p.SekMinVolumen), 1, 0, 0);
  setNeditData(*nsmaxvol, QUEL_FELDBEZUG(p.SekMaxVolumen), 1, 0, 0);
  // The edit of the target kind that is not in use shows 0, in line with the radio handlers, which
  // clear the other edit in this dialog.
  setzeZiel(QUEL_FELDBEZUG(p.TZiel), p.ZielAbsolut == 1, 0.0, 0.0);
  chdrehzahlgeregelt->setChecked(p.SekDrehzahlgeregelt != 0);
  chdrehzahlgeregeltClick();  // also when the box kept its state
  setzeSchaltdifferenzen(QUEL_FELDBEZUG(p.DTEin), QUEL_FELDBEZUG(p.DTAus), p.AusSpreizung != 0);
  cBpdrehzahlgeregelt->setChecked(p.Drehzahlgeregelt != 0);
  setNeditData(*Ndpmin, QUEL_FELDBEZUG(p.MinVolumen), 1, 0, 0);
  setNeditData(*ndpmax, QUEL_FELDBEZUG(p.MaxVolumen), 1, 0, 0);
  setNeditData(*NTPsollplus, QUEL_FELDBEZUG(p.TSollPlus), 1, 0, 0);
  zeigeWTLabels();
  UebersetzeEinheitenlabels(*this);
}

// Counterpart of setdata, also called by the base before it converts a flow; what is typed so far
// then reaches the parameter block although the dialog is still open.
void TKollektorfeld2WTDlg::getdata() {
  TKollektorfeld2WTParameter& p = parameter();
  p.MitWTWW = CBmitWT->isChecked() ? 1 : 0;
  holeVolumenstroeme(QUEL_FELDBEZUG(p.Glykolanteil), QUEL_FELDBEZUG(p.AnzahlArmaturen));
  getNeditData(*nsminvol, QUEL_FELDBEZUG(p.SekMinVolumen), 1, 0, 0);
  getNeditData(*nsmaxvol, QUEL_FELDBEZUG(p.SekMaxVolumen), 1, 0, 0);
  holeZiel(QUEL_FELDBEZUG(p.TZiel), p.ZielAbsolut);
  p.SekDrehzahlgeregelt = chdrehzahlgeregelt->isChecked() ? 1 : 0;
  holeSchaltdifferenzen(QUEL_FELDBEZUG(p.DTEin), QUEL_FELDBEZUG(p.DTAus), p.AusSpreizung);
  p.Drehzahlgeregelt = cBpdrehzahlgeregelt->isChecked() ? 1 : 0;
  getNeditData(*Ndpmin, QUEL_FELDBEZUG(p.MinVolumen), 1, 0, 0);
  getNeditData(*ndpmax, QUEL_FELDBEZUG(p.MaxVolumen), 1, 0, 0);
  getNeditData(*NTPsollplus, QUEL_FELDBEZUG(p.TSollPlus), 1, 0, 0);
  // The name edit shows the translated name: left as shown, the stored
  // name stays (a translation would otherwise replace it).
  TKomponentenKennung kennung;
  // Works on a copy, which goes back through setKennung only if the name was changed; the other
  // parts of the identification are returned as read.
  Komponente()->getKennung(kennung);
  if (Edit1->text() != QtText(Uebersetze(kennung.Name.str()))) {
    kennung.Name = StdText(Edit1->text()).substr(0, 255);
    Komponente()->setKennung(kennung);
  }
}

// aktiviereDrehzahlgruppe also picks which target edit is usable, so ticking the box does not
// enable the edit of the target kind that is not chosen.
void TKollektorfeld2WTDlg::chdrehzahlgeregeltClick() { aktiviereDrehzahlgruppe(chdrehzahlgeregelt->isChecked()); }

void TKollektorfeld2WTDlg::zeigeWTLabels() {
  lhersteller1->setText(QtText(m_wtKennung.Hersteller.str()));
  ltyp1->setText(QtText(KuerzePfad(Uebersetze(m_wtKennung.Typ.str()), 30, true)));
  lbezeichner1->setText(QtText(Uebersetze(m_wtKennung.Name.str())));
}

// The option is set before the dialog is bound, because setzeWTOption consults it as soon as
// setdata runs. If no window is possible, the function returns before a dialog is built; otherwise
// ZeigeModal's result replaces the code.
void ZeigeKollektorfeld2WTDlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TKollektorfeld2WTDlg dialog;
  if (daten != nullptr) dialog.SetzeWTOption(*static_cast<const int32_t*>(daten));
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
