/*
 * Shows and edits a hot-water system made of a heat exchanger, a store and a boiler, which are
 * sub-components of the edited component, together with its control settings. The constructor
 * builds the pages, setdata fills them from the record, the handlers keep dependent controls in
 * step, and getdata writes the controls back. A circuit's flow can be given as a fixed value or as
 * a share of the mean hot-water draw; both edits are kept matching. The secondary circuit is
 * optional: baueSekundaerkreis must have run before any method is used with mitSekundaerkreis()
 * true.
 */
#include "plugins/storagelib/dlg/stdwwbereiterbivdlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/wwbereiterbivregeln.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

namespace {

// The record's flags and their check boxes and radios.
bool gesetzt(uint8_t flag) { return flag != 0; }
// Writes back exactly 1 or 0, while gesetzt takes any nonzero value as set: a stored 2 shows as
// checked and returns as 1.
uint8_t flag(bool gesetzt) { return gesetzt ? 1 : 0; }

// Translates the caption itself, so callers pass the marked source text (N_), not one already
// translated with _().
QCheckBox* neueCheckbox(const char* name, const char* text, QWidget* eltern) {
  return Benannt(new QCheckBox(QtText(Uebersetze(text)), eltern), name);
}

// The edit's value in base units, or `sonst` when its text is no number.
double wertOder(const TNEdit& edit, double sonst) {
  // The fallback is returned explicitly below, so the result does not depend on what a failed
  // check leaves in `wert`.
  double wert = sonst;
  return GueltigerWert(edit, wert) ? wert : sonst;
}

}  // namespace

// The order counts: baueRegelung inserts its page at tab index 1 before the Legionella page is
// built with 2. The secondary circuit is not built here; it goes into Regelungsraster, which
// exists only after baueRegelung.
TStdWWBereiterBivDlg::TStdWWBereiterBivDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TStdWWBereiterBivDlg"));
  setWindowTitle(QtText(_("StdWWBereiterBivDlg")));
  baueKomponenten();
  baueRegelung();
  BaueLegionellenSeite(Legionellen, *this, *PageControl1, 2, "TSLegionellen", true);
}

void TStdWWBereiterBivDlg::baueKomponenten() {
  // The base's first page: the name stays in its hidden edit.
  TSKomponenten = TabSheet1;
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Komponenten")));
  // Hidden but still in use: setdata puts the component's name into Edit1 and getdata writes it
  // back from there, so an unfilled edit would overwrite the name.
  Label2->hide();
  Edit1->hide();
  bauePanel(Panel1, "gbLaden1", N_("WaErmeuEbertrager"), "btnauswaehlen1", "BtnParameter1", 1);
  // Art and Platz may be set after bauePanel because the click handlers read them only when
  // clicked. Platz is the index into the component's list of sub-components, so 1 is its second
  // entry; Art decides how a replacement is chosen.
  Panel1.Art = TPanelart::Waermetauscher;
  bauePanel(Panel2, "gbLaden2", N_("Warmwasserbereitschaftsspeicher"), "btnauswaehlen2", "BtnParameter2", 2);
  Panel2.Art = TPanelart::Speicher;
  Panel2.Platz = 1;
  bauePanel(Panel3, "gbLaden3", N_("Kessel"), "btnauswaehlen3", "BtnParameter3", 3);
  Panel3.Art = TPanelart::Kessel;
  Panel3.Platz = 2;
}

// The handlers hold the panel by reference and m_panels holds its address, so the panel must live
// as long as the dialog and must not move. Entry in m_panels is what makes setdata refresh it.
void TStdWWBereiterBivDlg::bauePanel(TPanel& panel, const char* name, const char* titel, const char* auswaehlen,
                                     const char* parameter, int nummer) {
  BaueKomponentenPanel(panel, name, titel, auswaehlen, parameter, nummer);
  m_panels.push_back(&panel);
  fuegeParameterHinzu(panel.Gruppe);
  connect(panel.Auswaehlen, &QPushButton::clicked, this, [this, &panel] { AuswaehlenClick(panel); });
  connect(panel.Parameter, &QPushButton::clicked, this, [this, &panel] { ParameterClick(panel); });
}

// Lays the page out as a grid: the left column holds the Legionella box and the primary circuit in
// rows 0 and 1 and leaves row 2 for baueSekundaerkreis; the right column is one stacked layout
// beside them.
void TStdWWBereiterBivDlg::baueRegelung() {
  TSRegelung = Benannt(new QWidget, "TSRegelung");
  Regelungsraster = new QGridLayout(TSRegelung);
  cblegionellen = neueCheckbox("cblegionellen", N_("Legionellenschaltung"), TSRegelung);
  Regelungsraster->addWidget(cblegionellen, 0, 0);

  GBPrimaerkreis = NeueGruppe("GBPrimaerkreis", N_("PrimaErkreis"));
  auto* primaer = new QGridLayout(GBPrimaerkreis);
  auto* paar = new QButtonGroup(this);
  rbpvolfest = NeuerRadioknopf("rbpvolfest", N_("Fest"), *paar);
  rbpvolspez = NeuerRadioknopf("rbpvolspez", N_("Spez. aus mittleren WW-Verbrauch"), *paar);
  primaer->addWidget(rbpvolfest, 0, 0, 1, 4);
  npvolumenstrom = NEditZeile(*primaer, "npvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt, "0", "0",
                              StandardWertebereich, Einheiten2);
  // rowCount() is the next free row here, as the flow edit has just filled the last one.
  primaer->addWidget(rbpvolspez, primaer->rowCount(), 0, 1, 4);
  Nprozspez = NEditZeile(*primaer, "Nprozspez", N_("Spez. aus mittleren WW-Verbrauch"), TFormelstring::Prozent, "0", "0", StandardWertebereich, Einheiten2);
  // The radio button above already carries this caption.
  Nprozspez->ALabTxt()->hide();
  LaVolstrom = Benannt(new QLabel, "LaVolstrom");
  // rowCount() - 1 is the row the share's edit was just put in, so the mean flow stands beside it
  // as "von" and the value.
  primaer->addWidget(PanelZeile({NeuesLabel(N_("von")), LaVolstrom}), primaer->rowCount() - 1, 3);
  primaer->setColumnStretch(3, 1);
  Regelungsraster->addWidget(GBPrimaerkreis, 1, 0);

  auto* rechts = new QVBoxLayout;
  CBbeimischung = neueCheckbox("CBbeimischung", N_("Beimischventil"), TSRegelung);
  rechts->addWidget(CBbeimischung);
  PanVorlaufmax = Benannt(new QWidget, "PanVorlaufmax");
  auto* vorlauf = new QGridLayout(PanVorlaufmax);
  vorlauf->setContentsMargins(20, 0, 0, 0);
  NTVorlaufmax = NeuesNEdit(PanVorlaufmax, "NTVorlaufmax", N_("Maximale Vorlauftemperatur"),
                            TFormelstring::Temperatur, "0", "0", StandardWertebereich, Einheiten2);
  // The caption above its edit keeps the column narrow.
  vorlauf->addWidget(NTVorlaufmax->ALabTxt(), 0, 0, 1, 3);
  vorlauf->addWidget(NTVorlaufmax, 1, 0);
  vorlauf->addWidget(NTVorlaufmax->ALabEnht(), 1, 1);
  vorlauf->setColumnStretch(2, 1);
  rechts->addWidget(PanVorlaufmax);

  // The speed-controlled pump is not offered: its limits keep their values.
  chdrehzahlgeregelt = neueCheckbox("chdrehzahlgeregelt", N_("drehzahlgeregelte Pumpe"), TSRegelung);
  chdrehzahlgeregelt->hide();
  rechts->addWidget(chdrehzahlgeregelt);
  GBMinMax = NeueGruppe("GBMinMax", N_("drehzahlgeregelte Pumpe"));
  auto* minmax = new QGridLayout(GBMinMax);
  Npminvol = NEditZeile(*minmax, "Npminvol", N_("Min. Volumenstrom: "), TFormelstring::Prozent, "0", "0",
                        StandardWertebereich, Einheiten2);
  Npmaxvol = NEditZeile(*minmax, "Npmaxvol", N_("Max. Volumenstrom: "), TFormelstring::Prozent, "0", "0",
                        StandardWertebereich, Einheiten2);
  // setdata fills these two limits, but getdata does not read them back, which is how the record's
  // values stay untouched.
  GBMinMax->hide();
  rechts->addWidget(GBMinMax);

  GBSolltemperatur = NeueGruppe("GBSolltemperatur", N_("Solltemperatur RuEcklauf: "));
  auto* soll = new QGridLayout(GBSolltemperatur);
  auto* sollpaar = new QButtonGroup(this);
  rbtpsolabs = NeuerRadioknopf("rbtpsolabs", N_("fest:"), *sollpaar);
  rbtpsolplus = NeuerRadioknopf("rbtpsolplus", N_("uEbernehmen"), *sollpaar);
  Ntpsolabs = NeuesNEdit(GBSolltemperatur, "Ntpsolabs", N_("Solltemperatur RuEcklauf: "), TFormelstring::Temperatur,
                         "0", "0", StandardWertebereich, Einheiten2);
  Ntpsolabs->ALabTxt()->hide();  // the group's title says it
  soll->addWidget(rbtpsolabs, 0, 0);
  soll->addWidget(Ntpsolabs, 0, 1);
  soll->addWidget(Ntpsolabs->ALabEnht(), 0, 2);
  soll->addWidget(rbtpsolplus, 1, 0, 1, 3);
  soll->setColumnStretch(3, 1);
  rechts->addWidget(GBSolltemperatur);
  rechts->addStretch(1);
  // Spans rows 0 to 2, so the right column's height does not stretch a single group on the left.
  // The empty row 3 takes the spare height.
  Regelungsraster->addLayout(rechts, 0, 1, 3, 1);
  Regelungsraster->setRowStretch(3, 1);
  Regelungsraster->setColumnStretch(0, 1);
  PageControl1->insertTab(1, TSRegelung, QtText(_("Regelung")));

  // clicked is emitted for the user's clicks, not for setChecked, so setdata has to call the
  // handlers itself after setting a box or radio.
  connect(cblegionellen, &QCheckBox::clicked, this, [this] { cblegionellenClick(); });
  connect(CBbeimischung, &QCheckBox::clicked, this, [this] { CBbeimischungClick(); });
  connect(rbtpsolabs, &QRadioButton::clicked, this, [this] { rbtpsolabsClick(); });
  // Both radios share one handler, which looks only at whether rbtpsolabs is checked.
  connect(rbtpsolplus, &QRadioButton::clicked, this, [this] { rbtpsolabsClick(); });
  for (QRadioButton* r : {rbpvolfest, rbpvolspez}) connect(r, &QRadioButton::clicked, this, [this] { StrompaarClick(Primaer); });
  // textEdited reports typing but not text set by the program. That keeps the two edits, which
  // each rewrite the other, from calling each other in turn.
  connect(npvolumenstrom, &QLineEdit::textEdited, this, [this] { VolumenstromChange(Primaer); });
  connect(Nprozspez, &QLineEdit::textEdited, this, [this] { AnteilChange(Primaer); });
}

// Builds the secondary circuit in the row left free on the control page and fills Sekundaer,
// through which the shared handlers then work. `spezifischText` captions both the radio and the
// edit's hidden label. With `anteilUmschalten` false, the radios leave the share's edit as it is
// instead of enabling and disabling it.
void TStdWWBereiterBivDlg::baueSekundaerkreis(const char* spezifischText, bool anteilUmschalten) {
  TStrompaar& s = Sekundaer;
  s.AnteilUmschalten = anteilUmschalten;
  GBSekundaerkreis = NeueGruppe("GBSekundaerkreis", N_("SekundaErkreis"));
  auto* raster = new QGridLayout(GBSekundaerkreis);
  auto* paar = new QButtonGroup(this);
  s.Fest = NeuerRadioknopf("rbsvolfest", N_("Fest"), *paar);
  s.Spezifisch = NeuerRadioknopf("rbsvolspez", spezifischText, *paar);
  raster->addWidget(s.Fest, 0, 0, 1, 4);
  s.Volumenstrom = NEditZeile(*raster, "nsvolumenstrom", N_("Volumenstrom: "), TFormelstring::Vpunkt, "0", "0",
                              StandardWertebereich, Einheiten2);
  raster->addWidget(s.Spezifisch, raster->rowCount(), 0, 1, 4);
  s.Anteil = NEditZeile(*raster, "Nsprozspez", spezifischText, TFormelstring::Prozent, "0", "0", StandardWertebereich, Einheiten2);
  s.Anteil->ALabTxt()->hide();
  s.Mittel = Benannt(new QLabel, "LaVolstrom2");
  raster->addWidget(PanelZeile({NeuesLabel(N_("von")), s.Mittel}), raster->rowCount() - 1, 3);
  raster->setColumnStretch(3, 1);
  Regelungsraster->addWidget(GBSekundaerkreis, 2, 0);
  for (QRadioButton* r : {s.Fest, s.Spezifisch})
    connect(r, &QRadioButton::clicked, this, [this] { StrompaarClick(Sekundaer); });
  connect(s.Volumenstrom, &QLineEdit::textEdited, this, [this] { VolumenstromChange(Sekundaer); });
  connect(s.Anteil, &QLineEdit::textEdited, this, [this] { AnteilChange(Sekundaer); });
}

TWWbereiterBivdata& TStdWWBereiterBivDlg::daten() const { return ParameterAls<TWWbereiterBivdata>(); }

// Gives nullptr without a component or when the list is too short: with two sub-components, index
// 2 has none. The list keeps ownership, so the pointer must not be used after its entry was
// replaced.
TAbstractKomp* TStdWWBereiterBivDlg::platz(size_t index) const {
  if (m_komponente == nullptr) return nullptr;
  TKomponentenListe& plaetze = m_komponente->getUnterkomponenten();
  return plaetze.size() > index ? plaetze[index].get() : nullptr;
}

// Without a component only the base's part runs, since everything below reads the record.
// abgleichen comes last because it works from the contents of the edits and radios.
void TStdWWBereiterBivDlg::FormShow() {
  if (m_komponente == nullptr) return TParameterDlggross::FormShow();
  m_oeffnen = true;
  TParameterDlggross::FormShow();
  m_oeffnen = false;
  BtnSchliessen->hide();
  Btnspeichern->hide();
  PageControl1->setCurrentWidget(TSKomponenten);
  abgleichen(Primaer);
  if (mitSekundaerkreis()) abgleichen(Sekundaer);
}

// Takes the value chosen by the radio as the leading one and recomputes the other from it and the
// mean flow. An edit without a valid number counts as 0 here, unlike in the typing handlers. If no
// share can be derived from the flow, the share's edit keeps its value.
void TStdWWBereiterBivDlg::abgleichen(TStrompaar& paar) {
  const double vMittel = daten().VMittel;
  if (paar.Spezifisch->isChecked()) {
    paar.Volumenstrom->SetWert(VolumenstromAusAnteil(wertOder(*paar.Anteil, 0.0), vMittel));
  } else if (const auto anteil = AnteilAusVolumenstrom(wertOder(*paar.Volumenstrom, 0.0), vMittel)) {
    paar.Anteil->SetWert(*anteil);
  }
}

// Each handler is called by hand after its box or radio is set, because it reads the new state to
// show, hide or enable the dependent controls.
void TStdWWBereiterBivDlg::setdata() {
  TWWbereiterBivdata& d = daten();
  Edit1->setText(QtText(m_komponente->getKennungPtr()->Name.str()));
  cblegionellen->setChecked(gesetzt(d.Legionellenschaltung));
  cblegionellenClick();
  ZeigeLegionellen(Legionellen, *this, d.Legionellen);

  LaVolstrom->setText(QtText(MittelstromText(d.VMittel)));
  setNeditData(*Nprozspez, QUEL_FELDBEZUG(d.PProzSpez), 1.0, 0.0, 0.0);
  CBbeimischung->setChecked(gesetzt(d.Beimischung));
  CBbeimischungClick();
  setNeditData(*NTVorlaufmax, QUEL_FELDBEZUG(d.TVorlaufMax), 1.0, 0.0, 0.0);
  setNeditData(*npvolumenstrom, QUEL_FELDBEZUG(d.PVolumenstrom), 1.0, 0.0, 0.0);
  (gesetzt(d.PSpezifisch) ? rbpvolspez : rbpvolfest)->setChecked(true);
  StrompaarClick(Primaer);
  setNeditData(*Npminvol, QUEL_FELDBEZUG(d.PMinVol), 1.0, 0.0, 0.0);
  setNeditData(*Npmaxvol, QUEL_FELDBEZUG(d.PMaxVol), 1.0, 0.0, 0.0);
  setNeditData(*Ntpsolabs, QUEL_FELDBEZUG(d.SollTempFest), 1.0, 0.0, 0.0);
  (gesetzt(d.SollTempFestGewaehlt) ? rbtpsolabs : rbtpsolplus)->setChecked(true);
  rbtpsolabsClick();
  chdrehzahlgeregelt->setChecked(gesetzt(d.Drehzahlgeregelt));

  // Sekundaer's controls are created in baueSekundaerkreis alone, so without this check a dialog
  // lacking that circuit would follow pointers to controls it never built.
  if (mitSekundaerkreis()) {
    setNeditData(*Sekundaer.Anteil, QUEL_FELDBEZUG(d.SProzSpez), 1.0, 0.0, 0.0);
    setNeditData(*Sekundaer.Volumenstrom, QUEL_FELDBEZUG(d.SVolumenstrom), 1.0, 0.0, 0.0);
    (gesetzt(d.SSpezifisch) ? Sekundaer.Spezifisch : Sekundaer.Fest)->setChecked(true);
    StrompaarClick(Sekundaer);
    // Both circuits refer to the same mean flow, so the text set for the primary circuit above is
    // reused.
    Sekundaer.Mittel->setText(LaVolstrom->text());
  }
  for (TPanel* panel : m_panels) zeigePanel(*panel);
}

// Stores flow and share of a circuit whichever radio is chosen; the flag beside them records which
// one leads. Controls that are disabled or on a hidden page or panel are read as well, so
// switching an option off does not lose its values.
void TStdWWBereiterBivDlg::getdata() {
  TWWbereiterBivdata& d = daten();
  m_komponente->getKennungPtr()->Name = Edit1->text().toStdString();
  d.Legionellenschaltung = flag(cblegionellen->isChecked());
  UebernimmLegionellen(Legionellen, *this, d.Legionellen);

  getNeditData(*Nprozspez, QUEL_FELDBEZUG(d.PProzSpez), 1.0, 0.0, 0.0);
  d.Beimischung = flag(CBbeimischung->isChecked());
  getNeditData(*NTVorlaufmax, QUEL_FELDBEZUG(d.TVorlaufMax), 1.0, 0.0, 0.0);
  getNeditData(*npvolumenstrom, QUEL_FELDBEZUG(d.PVolumenstrom), 1.0, 0.0, 0.0);
  d.PSpezifisch = flag(rbpvolspez->isChecked());
  getNeditData(*Ntpsolabs, QUEL_FELDBEZUG(d.SollTempFest), 1.0, 0.0, 0.0);
  d.SollTempFestGewaehlt = flag(rbtpsolabs->isChecked());
  // The box is never shown to the user, yet its state goes back, so the flag set by setdata
  // survives.
  d.Drehzahlgeregelt = flag(chdrehzahlgeregelt->isChecked());

  if (mitSekundaerkreis()) {
    getNeditData(*Sekundaer.Volumenstrom, QUEL_FELDBEZUG(d.SVolumenstrom), 1.0, 0.0, 0.0);
    getNeditData(*Sekundaer.Anteil, QUEL_FELDBEZUG(d.SProzSpez), 1.0, 0.0, 0.0);
    d.SSpezifisch = flag(Sekundaer.Spezifisch->isChecked());
  }
}

// Only the tab is hidden; the page and its entries remain, and getdata takes them over even when
// the box is unchecked.
void TStdWWBereiterBivDlg::cblegionellenClick() {
  PageControl1->setTabVisible(PageControl1->indexOf(TSLegionellen), cblegionellen->isChecked());
}

void TStdWWBereiterBivDlg::CBbeimischungClick() { PanVorlaufmax->setVisible(CBbeimischung->isChecked()); }

void TStdWWBereiterBivDlg::rbtpsolabsClick() { AktiviereNEdit(*Ntpsolabs, rbtpsolabs->isChecked()); }

// With "Fest" chosen the flow can be typed and the share, if it is switched at all, is locked;
// otherwise the other way round. Shared by both circuits.
void TStdWWBereiterBivDlg::StrompaarClick(TStrompaar& paar) {
  const bool fest = paar.Fest->isChecked();
  AktiviereNEdit(*paar.Volumenstrom, fest);
  if (paar.AnteilUmschalten) AktiviereNEdit(*paar.Anteil, !fest);
}

// Text that is not a valid number, such as an emptied edit while typing, leaves the share at its
// last value. The same holds when no share can be derived from the mean flow.
void TStdWWBereiterBivDlg::VolumenstromChange(TStrompaar& paar) {
  double volumenstrom = 0;
  if (!GueltigerWert(*paar.Volumenstrom, volumenstrom)) return;
  if (const auto anteil = AnteilAusVolumenstrom(volumenstrom, daten().VMittel)) paar.Anteil->SetWert(*anteil);
}

// The reverse of VolumenstromChange: a valid share is turned into a flow, an invalid one changes
// nothing.
void TStdWWBereiterBivDlg::AnteilChange(TStrompaar& paar) {
  double anteil = 0;
  if (!GueltigerWert(*paar.Anteil, anteil)) return;
  paar.Volumenstrom->SetWert(VolumenstromAusAnteil(anteil, daten().VMittel));
}

// Looks the component up anew each time, so a panel shows the current entry even after
// AuswaehlenClick has replaced it.
void TStdWWBereiterBivDlg::zeigePanel(TPanel& panel) { ZeigeKomponentenPanel(panel, platz(panel.Platz)); }

// Offers a replacement in two ways: a boiler is chosen from the database and exchanged as an
// object, while a heat exchanger or store is loaded from a component file. A cancelled choice
// returns early and leaves component and panel as they were.
void TStdWWBereiterBivDlg::AuswaehlenClick(TPanel& panel) {
  TAbstractKomp* k = platz(panel.Platz);
  if (k == nullptr) return;
  if (panel.Art == TPanelart::Kessel) {
    // Mode 1: a product may be chosen (mode 0 only shows them).
    TAbstractKomp* neu = k->waehleAusDatenbank(WurzelKomponente(k), 1);
    if (neu == nullptr) return;
    try {
      // After this succeeds, `k` may no longer exist and must not be used; zeigePanel below
      // fetches the entry again.
      m_komponente->ersetzeKomponente(k, neu);
    } catch (const QuelException& fehler) {
      // The exchange failed, so the new component was not taken over and has to be released here.
      // The old one stays in place.
      GibKomponenteFrei(neu);
      MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
      return;
    }
    // Reached only after a successful exchange, so a cancelled or failed one does not mark the
    // data as changed.
    m_parameterGeaendert = m_kennungGeaendert = true;
  } else {
    std::string filter;
    // A filter set on the panel wins. Otherwise a store is filtered by its display name and firm,
    // joined as "name;firm", and a heat exchanger gets an empty filter.
    if (panel.Filter) {
      filter = *panel.Filter;
    } else if (panel.Art == TPanelart::Speicher) {
      bool flag = false;
      std::string anzeige, firma;
      k->getAnzeigename(flag, anzeige, 255);
      k->getFirmenkennungFilter(firma);
      filter = anzeige + ";" + firma;
    }
    // Boilers were handled above, so what is not a heat exchanger here is a store.
    const std::string& ordner =
        panel.Art == TPanelart::Waermetauscher ? UnterOrdner().WaermetauscherOrdner : UnterOrdner().WWSpeicherOrdner;
    const std::string datei = WaehleKomponentendatei(*k->getKennungPtr(), ordner, filter);
    if (datei.empty()) return;
    ladeKomponente(datei, k);
  }
  zeigePanel(panel);
}

// Opens the sub-component's own dialog and then redraws the panel, as the shown details may have
// been edited there. An empty slot does nothing.
void TStdWWBereiterBivDlg::ParameterClick(TPanel& panel) {
  TAbstractKomp* k = platz(panel.Platz);
  if (k == nullptr) return;
  zeigeKomponentendialog(k);
  zeigePanel(panel);
}
