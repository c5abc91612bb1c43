/*
 * Edits a collector's identification, areas, heat capacity and loss values, and draws or exports
 * its efficiency curve. Tstandardkollektordlg builds the shared pages and finds the shared
 * parameters through kopf(), whichever of the two parameter blocks the component has;
 * TFlachkollektordlg adds the optical values of the flat-plate block. setdata() fills the fields
 * from the component and remembers the texts it showed, and getdata() writes back, using those
 * texts to tell an edit from a mere display. The derived versions call the base version first and
 * then handle their own fields. The curve works on the loss values now in the fields, so it can be
 * tried out before anything is stored.
 */
#include "plugins/collectorlib/dlg/stdkollektordlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/collectorlib/kollektorgrenzen.h"
#include "plugins/collectorlib/kollektorparameter.h"

namespace {

// The reference-area kinds, index = the stored kind.
constexpr const char* Bezugsflaechenarten[] = {N_("BruttoflaEche"), N_("AbsorberflaEche"), N_("AperturflaEche"),
                                               N_("ohne phys. Bedeutung")};
constexpr int Einstrahlung = 800;  // [W/m²] the curve's irradiance at every opening

// The text of the edit when the planner changed it from what was shown,
// cut to 255 bytes; otherwise the stored text stays.
void schreibeZurueck(const QLineEdit& edit, const std::string& gezeigt, ShortString<255>& gespeichert) {
  // The texts shown are translations of the stored ones. Writing them back unchanged would replace
  // the stored wording by that of the current language, so the comparison is with the shown text
  // and not with the stored one.
  const std::string text = StdText(edit.text());
  if (text != gezeigt) gespeichert = Utf8Anfang(text, 255);
}

}  // namespace

Tstandardkollektordlg::Tstandardkollektordlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("Tstandardkollektordlg"));
  setWindowTitle(QtText(_("Standardkollektor")));
  BtnSchliessen->hide();

  // Page "Parameter": manufacturer and type above the values, in one grid.
  auto* felder = new QWidget;
  auto* raster = new QGridLayout(felder);
  raster->setContentsMargins(0, 0, 0, 0);
  const auto textzeile = [&](const char* name, const char* text) {
    auto* edit = new QLineEdit(felder);
    edit->setObjectName(QString::fromLatin1(name));
    // This limits characters, while the stored text is limited in bytes: 130 letters "ü" pass here
    // but take 260 bytes in UTF-8. That is why schreibeZurueck() still cuts.
    edit->setMaxLength(255);
    const int zeile = raster->rowCount();
    raster->addWidget(new QLabel(QtText(_(text)), felder), zeile, 0);
    raster->addWidget(edit, zeile, 1, 1, 4);
    // textEdited reports typing and not setText(), so filling the fields in setdata() does not run
    // the handler.
    connect(edit, &QLineEdit::textEdited, this, [this] { eherstellerChange(); });
    return edit;
  };
  ehersteller = textzeile("ehersteller", N_("Hersteller: "));
  etyp = textzeile("etyp", N_("Typ: "));
  nbruflaeche = neuesEdit(*raster, KollektorKopffeld("nbruflaeche"));
  nbezflaeche = neuesEdit(*raster, KollektorKopffeld("nbezflaeche"));
  cbbezugtyp = new QComboBox(felder);
  cbbezugtyp->setObjectName(QStringLiteral("cbbezugtyp"));
  cbbezugtyp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Puts the choice of kind into the row that neuesEdit() has just made for nbezflaeche, in column
  // 3, which neuesEdit() leaves free. Another neuesEdit() call in between would move it to the
  // wrong row.
  raster->addWidget(cbbezugtyp, raster->rowCount() - 1, 3);
  nspezwaermekapaz =
      neuesEdit(*raster, KollektorKopffeld("nspezwaermekapaz"));
  raster->setColumnStretch(4, 1);
  fuegeParameterHinzu(felder);

  // Page "Verluste".
  tsverluste = new QWidget;
  tsverluste->setObjectName(QStringLiteral("tsverluste"));
  Verlustspalte = new QVBoxLayout(tsverluste);
  auto* waermeverluste = new QGroupBox(QtText(_("WaErmeverluste")), tsverluste);
  auto* verlustraster = new QGridLayout(waermeverluste);
  verlustraster->addWidget(new QLabel(QtText(_("WaErmedurchgangskoeffizienten")), waermeverluste), 0, 0, 1, 3);
  ndurchgangskoeff = neuesEdit(*verlustraster, KollektorKopffeld("ndurchgangskoeff"));
  ndurchgangskoeffquad =
      neuesEdit(*verlustraster, KollektorKopffeld("ndurchgangskoeffquad"));
  CBSRCC = new QCheckBox(QtText(_("WaErmedurchgangskoeffizienten bezogen auf die Kollekoreintrittstemperatur")),
                         waermeverluste);
  CBSRCC->setObjectName(QStringLiteral("CBSRCC"));
  CBSRCC->setToolTip(QtText(_("WaErmedurchgangskoeffizienten sind bezogen auf die Kollekoreintrittstemperatur")));
  verlustraster->addWidget(CBSRCC, verlustraster->rowCount(), 0, 1, 4);
  verlustraster->setColumnStretch(3, 1);
  Verlustspalte->addWidget(waermeverluste);
  // The stretch keeps the groups at the top. It is item 1 of the column for now, and a derived
  // dialog inserts its own group in front of it.
  Verlustspalte->addStretch(1);
  PageControl1->insertTab(1, tsverluste, QtText(_("Verluste")));

  // Page "Collector Curve".
  KollektorCurveTab = new QWidget;
  KollektorCurveTab->setObjectName(QStringLiteral("KollektorCurveTab"));
  auto* kurvenspalte = new QVBoxLayout(KollektorCurveTab);
  auto* kurvengruppe = new QGroupBox(QtText(_("Wirkungsgrad  Kurven des Kollektors")), KollektorCurveTab);
  auto* gruppenspalte = new QVBoxLayout(kurvengruppe);
  auto* chart = new QChart;
  chart->legend()->hide();
  Kurve = new QLineSeries;
  Kurve->setName(QStringLiteral("Efficincy Curve"));
  Kurve->setColor(Qt::red);
  chart->addSeries(Kurve);
  auto* achseLinks = new QValueAxis;
  achseLinks->setTitleText(QStringLiteral("ETA"));
  achseLinks->setRange(0, 100);
  AchseUnten = new QValueAxis;
  AchseUnten->setTitleText(QStringLiteral("Temp differenz"));
  AchseUnten->setRange(0, KurveBisDeltaT);
  chart->addAxis(achseLinks, Qt::AlignLeft);
  chart->addAxis(AchseUnten, Qt::AlignBottom);
  // A series can be attached only to axes of the chart it belongs to, so addSeries() and both
  // addAxis() calls have to come first.
  Kurve->attachAxis(achseLinks);
  Kurve->attachAxis(AchseUnten);
  Chart1 = new QChartView(chart, kurvengruppe);
  Chart1->setObjectName(QStringLiteral("Chart1"));
  Chart1->setRenderHint(QPainter::Antialiasing);
  gruppenspalte->addWidget(Chart1, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(new QLabel(QStringLiteral("ref. Strahlung W/m2"), kurvengruppe));
  SpinEdit1 = new QSpinBox(kurvengruppe);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  // The lower bound keeps the irradiance handed to the curve above zero.
  SpinEdit1->setRange(100, 2000);
  SpinEdit1->setSingleStep(100);
  SpinEdit1->setValue(Einstrahlung);
  knoepfe->addWidget(SpinEdit1);
  knoepfe->addStretch(1);
  actualize = new QPushButton(QStringLiteral("actualize"), kurvengruppe);
  actualize->setObjectName(QStringLiteral("actualize"));
  AdvGlowButton1 = new QPushButton(QStringLiteral("export txttab"), kurvengruppe);
  AdvGlowButton1->setObjectName(QStringLiteral("AdvGlowButton1"));
  knoepfe->addWidget(actualize);
  knoepfe->addWidget(AdvGlowButton1);
  gruppenspalte->addLayout(knoepfe);
  kurvenspalte->addWidget(kurvengruppe);
  PageControl1->insertTab(2, KollektorCurveTab, QStringLiteral("Collector Curve"));

  connect(actualize, &QPushButton::clicked, this, [this] { actualizeClick(); });
  connect(AdvGlowButton1, &QPushButton::clicked, this, [this] { AdvGlowButton1Click(); });
  FormCreate();
}

// Appends one row to the grid: label, number field and unit in columns 0 to 2. The grid must
// already sit on a widget, since that widget becomes the parent of all three. The field gets its
// quantity, range and limits from feld and is handed both labels; text, if given, replaces the
// caption from feld. As each call adds a row, the order of the calls is the order on the page.
TNEdit* Tstandardkollektordlg::neuesEdit(QGridLayout& raster, const TNFeld& feld, const char* text) {
  QWidget* eltern = raster.parentWidget();
  auto* edit = new TNEdit(eltern);
  edit->setObjectName(QString::fromLatin1(feld.Name));
  edit->SetAEinheiten(&Einheiten2);
  edit->SetAFormelZeichen(feld.Groesse);
  edit->SetAWerteB(feld.Bereich);
  edit->SetAMinimum(feld.Minimum);
  edit->SetAMaximum(feld.Maximum);
  edit->setFixedWidth(90);
  auto* label = new QLabel(QtText(_(text != nullptr ? text : feld.Beschriftung)), eltern);
  auto* einheit = new QLabel(eltern);
  edit->SetALabTxt(label);
  edit->SetALabEnht(einheit);
  const int zeile = raster.rowCount();
  raster.addWidget(label, zeile, 0);
  raster.addWidget(edit, zeile, 1);
  raster.addWidget(einheit, zeile, 2);
  return edit;
}

// Tells the two parameter blocks apart by their size alone: the size of TRoehrenKollektorparameter
// selects that block, any other size the flat-plate one. The two structures must therefore differ
// in size. The result refers to the component's own data, so an assignment through it changes the
// component at once. A component must be present.
TKollektorparameter& Tstandardkollektordlg::kopf() const {
  const size_t groesse = SelbstRef<TUrKomp>(*Komponente()).Parameterbytes().size();
  return groesse == sizeof(TRoehrenKollektorparameter) ? block<TRoehrenKollektorparameter>().Kopf
                                                       : block<TFlachKollektorparameter>().Kopf;
}

// The SRCC flag is a member of each block and not of the shared head, so the block has to be
// chosen by size here as well.
uint8_t& Tstandardkollektordlg::srcc() const {
  const size_t groesse = SelbstRef<TUrKomp>(*Komponente()).Parameterbytes().size();
  return groesse == sizeof(TRoehrenKollektorparameter) ? block<TRoehrenKollektorparameter>().SRCC
                                                       : block<TFlachKollektorparameter>().SRCC;
}

void Tstandardkollektordlg::FormShow() {
  // Clearing first keeps the entries from doubling when the dialog is shown again. They have to
  // exist before setdata() selects one of them.
  cbbezugtyp->clear();
  for (const char* art : Bezugsflaechenarten) cbbezugtyp->addItem(QtText(_(art)));
  cbbezugtyp->setCurrentIndex(0);
  TParameterDlggross::FormShow();
  PageControl1->setCurrentIndex(0);
  if (Komponente() == nullptr) return;
  const TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  // Compares the stored manufacturer and not its translation, so the result does not depend on the
  // language.
  if (kennung.Hersteller.str() == "Standard") StatusBar1->hide();
  if (kennung.Bibliotheksstatus == 0) BtnLaden->hide();
  // The curve page appears only when the quality mode and the library mode are both on.
  PageControl1->setTabVisible(PageControl1->indexOf(KollektorCurveTab), Pfade().Qualitaetsmodus && Bibliotheksmodus());
  SpinEdit1->setValue(Einstrahlung);
  UebersetzeEinheitenlabels(*this);
}

void Tstandardkollektordlg::setdata() {
  const TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  // These three translated texts are the reference for later: getdata() uses them to recognise
  // edits, and eherstellerChange() compares manufacturer and type with them.
  m_name = _(kennung.Name.str());
  m_hersteller = _(kennung.Hersteller.str());
  m_typ = _(kennung.Typ.str());
  Edit1->setText(QtText(m_name));
  ehersteller->setText(QtText(m_hersteller));
  etyp->setText(QtText(m_typ));
  TKollektorparameter& k = kopf();
  // There are four kinds, 0 to 3. A stored 7 gives -1, which leaves the box without a selection
  // instead of showing a wrong kind.
  cbbezugtyp->setCurrentIndex(k.Bezugsflaechenart < std::size(Bezugsflaechenarten) ? k.Bezugsflaechenart : -1);
  setNeditData(*nbruflaeche, QUEL_FELDBEZUG(k.Bruttoflaeche), 1, 0, 0);
  setNeditData(*nbezflaeche, QUEL_FELDBEZUG(k.Bezugsflaeche), 1, 0, 0);
  setNeditData(*nspezwaermekapaz, QUEL_FELDBEZUG(k.SpezWaermekapazitaet), 1, 0, 0);
  setNeditData(*ndurchgangskoeff, QUEL_FELDBEZUG(k.Verlustkoeff), 1, 0, 0);
  setNeditData(*ndurchgangskoeffquad, QUEL_FELDBEZUG(k.QuadVerlustkoeff), 1, 0, 0);
  CBSRCC->setChecked(srcc() != 0);
}

void Tstandardkollektordlg::getdata() {
  TKomponentenKennung& kennung = *Komponente()->getKennungPtr();
  schreibeZurueck(*Edit1, m_name, kennung.Name);
  schreibeZurueck(*ehersteller, m_hersteller, kennung.Hersteller);
  schreibeZurueck(*etyp, m_typ, kennung.Typ);
  TKollektorparameter& k = kopf();
  // Without a selection the stored kind stays, so an unknown value from the component survives
  // opening and confirming the dialog.
  if (cbbezugtyp->currentIndex() >= 0) k.Bezugsflaechenart = static_cast<uint8_t>(cbbezugtyp->currentIndex());
  getNeditData(*nbruflaeche, QUEL_FELDBEZUG(k.Bruttoflaeche), 1, 0, 0);
  getNeditData(*nbezflaeche, QUEL_FELDBEZUG(k.Bezugsflaeche), 1, 0, 0);
  getNeditData(*nspezwaermekapaz, QUEL_FELDBEZUG(k.SpezWaermekapazitaet), 1, 0, 0);
  getNeditData(*ndurchgangskoeff, QUEL_FELDBEZUG(k.Verlustkoeff), 1, 0, 0);
  getNeditData(*ndurchgangskoeffquad, QUEL_FELDBEZUG(k.QuadVerlustkoeff), 1, 0, 0);
  srcc() = CBSRCC->isChecked() ? 1 : 0;
}

void Tstandardkollektordlg::eherstellerChange() {
  // True only while both texts equal what setdata() showed. One changed letter turns it to false,
  // and typing the old text again brings it back to true.
  setzeAktualisieren(StdText(ehersteller->text()) == m_hersteller && StdText(etyp->text()) == m_typ);
}

// Collects the curve's inputs from three sources: the two loss coefficients from the fields, Eta0
// from the component's parameters (0 without a component) and G from the spin box. Callers check
// both fields first, so that refused input does not reach the curve.
TKurvenparameter Tstandardkollektordlg::Kurvenparameter() {
  TKurvenparameter p;
  getNeditData(*ndurchgangskoeff, QUEL_FELDBEZUG(p.a1), 1, 0, 0);
  getNeditData(*ndurchgangskoeffquad, QUEL_FELDBEZUG(p.a2), 1, 0, 0);
  p.Eta0 = Komponente() ? kopf().Eta : 0.0;
  p.G = SpinEdit1->value();
  return p;
}

void Tstandardkollektordlg::actualizeClick() {
  if (!PruefeNEdit(*ndurchgangskoeff, false) || !PruefeNEdit(*ndurchgangskoeffquad, false)) return;
  const TKurvenparameter p = Kurvenparameter();
  QList<QPointF> punkte;
  // One point for each whole step of the temperature difference, with both ends included, which
  // makes KurveBisDeltaT + 1 points.
  for (int t = 0; t <= KurveBisDeltaT; ++t) punkte.append(QPointF(t, Wirkungsgrad(p, t)));
  Kurve->replace(punkte);
  const std::optional<double> null = Nulldurchgang(p);
  // The axis ends 20 beyond the point where the efficiency reaches zero: a zero at 60 gives an
  // axis to 80, provided 60 is below KurveBisDeltaT. With no zero, or one at or beyond that limit,
  // the full range is shown.
  AchseUnten->setRange(0, null && *null < KurveBisDeltaT ? *null + 20 : KurveBisDeltaT);
}

void Tstandardkollektordlg::AdvGlowButton1Click() {
  if (!PruefeNEdit(*ndurchgangskoeff, false) || !PruefeNEdit(*ndurchgangskoeffquad, false)) return;
  std::string inhalt;
  // The export is calculated afresh from the current inputs and not taken from the drawn series,
  // so the curve need not be updated first. Each line ends in CR LF, the last one too.
  for (const std::string& zeile : KurvenExport(Kurvenparameter())) inhalt += zeile + "\r\n";
  // Just a suggestion, made of the manufacturer as typed and a fixed ending; the user can choose
  // another name and folder.
  const std::string name = GueltigerDateiname(StdText(ehersteller->text())) + "KollCurve.txt";
  QFileDialog dialog(this, {}, QtText(MitPfadtrenner(Pfade().Benutzerpfad) + name), QStringLiteral("*.*"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Cancelling, or a dialog without a chosen file, ends here before anything is written.
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SicherAusfuehren([&] { SchreibeDateiSicher(StdText(dialog.selectedFiles().front()), inhalt); });
}

// Flat-plate collectors and absorber mats. -----------------------------------

TFlachkollektordlg::TFlachkollektordlg(QWidget* eltern) : Tstandardkollektordlg(eltern) {
  setObjectName(QStringLiteral("TFlachkollektordlg"));
  setWindowTitle(QtText(_("Flachkollektor")));
  auto* optisch = new QGroupBox(QtText(_("optische Verluste")), tsverluste);
  auto* raster = new QGridLayout(optisch);
  nkonversionsfaktor = neuesEdit(*raster, KollektorKopffeld("nkonversionsfaktor"));
  raster->addWidget(new QLabel(QtText(_("Winkelkorrekturfaktoren")), optisch), raster->rowCount(), 0, 1, 3);
  // The factor at 50° lies outside the head that every collector shares.
  const TNFeld winkel50{"nwinkelkorrdir50", N_("fuEr direkte Strahlung bei einem Einstrahlwinkel von 50 GGG"),
                        TFormelstring::Prozent, "0", "1", StandardWertebereich, 0, TFeldtyp::Double};
  nwinkelkorrdir50 = neuesEdit(*raster, winkel50);
  nwinkelkorrdiff = neuesEdit(*raster, KollektorKopffeld("nwinkelkorrdiff"));
  raster->setColumnStretch(3, 1);
  // Position 1 lies between the heat losses at 0 and the stretch, which moves on to 2. Appending
  // the group instead would place it below the stretch, at the bottom of the page.
  Verlustspalte->insertWidget(1, optisch);
  // The base constructor has already called FormCreate(), but before the fields of this class
  // existed. This second call comes when they are in place.
  FormCreate();
}

void TFlachkollektordlg::setdata() {
  Tstandardkollektordlg::setdata();
  // Takes the flat-plate block without asking for its size as kopf() does, so this dialog is meant
  // for components with TFlachKollektorparameter. The conversion factor and the diffuse factor
  // come from the shared head, the 50° factor from the block itself.
  auto& p = block<TFlachKollektorparameter>();
  setNeditData(*nkonversionsfaktor, QUEL_FELDBEZUG(p.Kopf.Eta), 1, 0, 0);
  setNeditData(*nwinkelkorrdiff, QUEL_FELDBEZUG(p.Kopf.IamDiffus), 1, 0, 0);
  setNeditData(*nwinkelkorrdir50, QUEL_FELDBEZUG(p.Iam50grad), 1, 0, 0);
}

void TFlachkollektordlg::getdata() {
  // The base stores the identification and the shared values first; the three optical values
  // follow into the same component.
  Tstandardkollektordlg::getdata();
  auto& p = block<TFlachKollektorparameter>();
  getNeditData(*nkonversionsfaktor, QUEL_FELDBEZUG(p.Kopf.Eta), 1, 0, 0);
  getNeditData(*nwinkelkorrdiff, QUEL_FELDBEZUG(p.Kopf.IamDiffus), 1, 0, 0);
  getNeditData(*nwinkelkorrdir50, QUEL_FELDBEZUG(p.Iam50grad), 1, 0, 0);
}

void ZeigeFlachkollektordlg(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  TFlachkollektordlg dialog;
  BindeDialog(dialog, komponente, code);
  // Any code but 777 opens the dialog modally and returns its result in code. 777 runs the dialog
  // without waiting for the user.
  if (code != 777) {
    code = ZeigeModal(dialog);
    return;
  }
  // The dialog test: shown, confirmed at once, closed.
  dialog.show();
  dialog.BtnOKClick(DialogOK);
  // A dialog still visible after OK has refused its values. Closing it ends the run and leaves a
  // result other than OK for the test below.
  if (dialog.isVisible()) dialog.close();  // refused: cancelled
  code = dialog.result();
  // Only the remainder by 1000 is compared, so whole thousands added to the result do not matter.
  // In this mode daten must point to a std::string or be null; it receives the component's name on
  // failure and stays untouched on success.
  if (code % 1000 != DialogOK && daten != nullptr)
    *static_cast<std::string*>(daten) = _("Fehler in") + " " + komponente.getKennungPtr()->Name.str();
}
