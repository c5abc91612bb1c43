/*
 * Edits a standard solar system in a dialog with pages for general settings, components and
 * savings. Opening it records the name and the number of collector circuits, which the OK and
 * cancel handlers later compare against. setdata carries the system's values into the controls and
 * getdata carries them back, both reading numbers through local copies. Some actions reach the
 * system before OK: ticking the second circuit, choosing another boiler and opening a component's
 * dialog act on it at once. For that reason cancelling has to undo a circuit itself before the
 * base dialog does the rest.
 */
#include "plugins/basis/dlg/stdanlagedlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"

namespace {

// The exchange id by which a system tells its components whether energies
// refer to the net calorific value.
constexpr uint8_t DatenIdBezugHu = 6;
// The product dialog in choosing mode (0 would only browse the products).
constexpr uint8_t ModusDatenbankwahl = 1;
constexpr int KnopfbildGroesse = 48;  // [pixels]

// Type ids of systems that show no shared-savings reference data.
constexpr const char* OhneAnteiligeEinsparung[] = {"A13", "A14", "A14.1", "A15"};

QGroupBox* gruppe(const char* name, const std::string& titel, QWidget* eltern = nullptr) {
  auto* g = new QGroupBox(QtText(titel), eltern);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

// A numeric edit with its caption and unit label in a row of the grid.
TNEdit* neditZeile(QGridLayout& raster, int zeile, const char* name, const std::string& beschriftung,
                   TFormelstring groesse, const TEinheiten& einheiten) {
  auto* text = new QLabel(QtText(beschriftung));
  auto* edit = Benannt(new TNEdit, name);
  auto* einheit = new QLabel;
  edit->SetAEinheiten(&einheiten);
  edit->SetAFormelZeichen(groesse);
  edit->SetALabTxt(text);
  edit->SetALabEnht(einheit);
  edit->setFixedWidth(80);
  // Columns 0 to 2 are taken by caption, edit and unit, which leaves column 3 free for a caller's
  // stretch.
  raster.addWidget(text, zeile, 0);
  raster.addWidget(edit, zeile, 1);
  raster.addWidget(einheit, zeile, 2);
  return edit;
}

TAdvNEdit* panelEdit(QBoxLayout& spalte, const char* name, const std::string& beschriftung, TFormelstring groesse,
                     const char* minimum, const char* maximum, const TEinheiten& einheiten) {
  auto* edit = Benannt(new TAdvNEdit, name);
  edit->SetAACaptionlabeltext(beschriftung);
  edit->SetAAEinheiten(&einheiten);
  edit->SetAAFormelZeichen(groesse);
  edit->SetAAMinimum(minimum);
  edit->SetAAMaximum(maximum);
  edit->SetAAEditleft(330);
  spalte.addWidget(edit);
  return edit;
}

// Cuts characters off the end until the text fits the width.
QString kuerzeAufBreite(QString text, const QFontMetrics& metrik, int breite) {
  while (!text.isEmpty() && metrik.horizontalAdvance(text) > breite) text.chop(1);
  // No ellipsis marks the cut. The loop ends at the latest with an empty text, so a width below
  // one character still terminates.
  return text;
}

// Values of packed records pass through a local copy.
double lies(const void* quelle) {
  // Copying bytes is valid for any alignment, while reading a misaligned address as a double is
  // undefined. The caller must guarantee that sizeof(double) bytes are readable.
  double wert = 0.0;
  std::memcpy(&wert, quelle, sizeof wert);
  return wert;
}

}  // namespace

TStdanlageDlg::TStdanlageDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("StdanlageDlg"));
  // The order matters: the later two builders insert their pages at the fixed positions 1 and 2,
  // and the connections below need the finished controls.
  baueVorgaben();
  baueKomponenten();
  baueEinsparungen();
  BtnSchliessen->hide();
  Btnspeichern->hide();

  connect(SPWetter, &QToolButton::clicked, this, [this] { SPWetterClick(); });
  connect(SPWWVerbrauch, &QToolButton::clicked, this, [this] { SPWWVerbrauchClick(); });
  connect(btnauswaehlen2, &QPushButton::clicked, this, [this] { btnauswaehlen2Click(); });
  connect(BtnParameter2, &QPushButton::clicked, this, [this] { BtnParameter2Click(); });
  connect(BtnKollektorkreis1, &QPushButton::clicked, this, [this] { BtnKollektorkreis1Click(); });
  connect(BtnKollektorkreis2, &QPushButton::clicked, this, [this] { BtnKollektorkreis2Click(); });
  // clicked reports user actions and not setChecked, so setdata can set the box without starting
  // CBzweiKollektorkreiseClick again.
  connect(HTMLCBzweiKollektorkreise, &QCheckBox::clicked, this, [this] { CBzweiKollektorkreiseClick(); });
  connect(CBReferenzgewaehlt, &QCheckBox::clicked, this, [this] { CBReferenzgewaehltClick(); });
  // activated fires when the user picks an entry, not when the list is filled by code. With a
  // signal for every index change, merely showing the dialog would count as choosing a fuel.
  connect(ColumnComboBox1, &QComboBox::activated, this, [this] { ColumnComboBox1Change(); });
  // textEdited ignores setText, so loading the name in setdata does not mark the system as
  // changed.
  connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
  connect(btnDatenImport, &QPushButton::clicked, this, [this] { btnDatenImportClick(); });
  FormCreate();
}

TStdanlageDlg::~TStdanlageDlg() = default;

void TStdanlageDlg::baueVorgaben() {
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Vorgaben")));
  auto* zeile = new QWidget;
  auto* nebeneinander = new QHBoxLayout(zeile);
  nebeneinander->setContentsMargins(0, 0, 0, 0);
  const TWettergruppe wettergruppe = NeueWettergruppe();
  GbWetter = wettergruppe.Gruppe;
  SPWetter = wettergruppe.Knopf;
  lwetter = wettergruppe.Typ;
  GbWWundZirk = gruppe("GbWWundZirk", _("Warmwasserbedarf und Zirkulation"));
  auto* verbrauch = new QHBoxLayout(GbWWundZirk);
  SPWWVerbrauch = Benannt(new QToolButton, "SPWWVerbrauch");
  SPWWVerbrauch->setIconSize(QSize(KnopfbildGroesse, KnopfbildGroesse));
  // The button is at least 48 + 8 = 56 pixels wide and high, which leaves a margin around the
  // picture.
  SPWWVerbrauch->setMinimumSize(KnopfbildGroesse + 8, KnopfbildGroesse + 8);
  verbrauch->addWidget(SPWWVerbrauch);
  verbrauch->addStretch();
  nebeneinander->addWidget(GbWetter, 1);
  nebeneinander->addWidget(GbWWundZirk, 1);
  fuegeParameterHinzu(zeile);

  auto* temperatur = new QWidget;
  auto* raster = new QGridLayout(temperatur);
  raster->setContentsMargins(0, 0, 0, 0);
  numgebungstemphzg = neditZeile(*raster, 0, "numgebungstemphzg", _("Umgebungstemperatur Heizzentrale"),
                                 TFormelstring::Temperatur, Einheiten2);
  raster->setColumnStretch(3, 1);
  fuegeParameterHinzu(temperatur);

  auto* datenimport = new QWidget;
  auto* importzeile = new QHBoxLayout(datenimport);
  importzeile->setContentsMargins(0, 0, 0, 0);
  cbDatenimport = Benannt(new QCheckBox(QtText(_("Messdaten einlesen"))), "cbDatenimport");
  btnDatenImport = Benannt(new QPushButton(QtText(_("Datenimport starten"))), "btnDatenImport");
  BtnMessdateiwahl = Benannt(new QPushButton(QtText(_("Messdaten auswaEhlen"))), "BtnMessdateiwahl");
  LMessdatei = Benannt(new QLabel, "LMessdatei");
  // The import controls are created and placed but stay invisible; FormShow hides them again at
  // each opening.
  for (QWidget* w : std::initializer_list<QWidget*>{cbDatenimport, btnDatenImport, BtnMessdateiwahl, LMessdatei}) {
    importzeile->addWidget(w);
    w->hide();
  }
  importzeile->addStretch();
  fuegeParameterHinzu(datenimport);
}

void TStdanlageDlg::baueKomponenten() {
  TabKomponenten = Benannt(new QWidget, "TabKomponenten");
  auto* spalte = new QVBoxLayout(TabKomponenten);
  gbkollektorfeld = gruppe("gbkollektorfeld", _("Solarkreis"));
  auto* kreise = new QHBoxLayout(gbkollektorfeld);
  Ko = gruppe("Ko", _("Kollektorkreis 1"));
  auto* kreis1 = new QVBoxLayout(Ko);
  BtnKollektorkreis1 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnKollektorkreis1");
  kreis1->addWidget(BtnKollektorkreis1);
  // This group's visibility is decided in setdata, where it follows the check box for two
  // circuits.
  PanKollkreis2 = gruppe("PanKollkreis2", _("Kollektorkreis 2"));
  auto* kreis2 = new QVBoxLayout(PanKollkreis2);
  BtnKollektorkreis2 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnKollektorkreis2");
  kreis2->addWidget(BtnKollektorkreis2);
  // The caption's line break is the HTML check box's "<BR>".
  HTMLCBzweiKollektorkreise = Benannt(new QCheckBox(QtText(ErsetzeAlle(_("Zwei<BR>Kollektorkreise"), "<BR>", "\n"))),
                                      "HTMLCBzweiKollektorkreise");
  kreise->addWidget(Ko);
  kreise->addWidget(PanKollkreis2);
  kreise->addWidget(HTMLCBzweiKollektorkreise);
  kreise->addStretch();
  spalte->addWidget(gbkollektorfeld);

  gbLaden2 = gruppe("gbLaden2", _("Nachheizung"));
  auto* kessel = new QGridLayout(gbLaden2);
  lhersteller2 = Benannt(new QLabel, "lhersteller2");
  ltyp2 = Benannt(new QLabel, "ltyp2");
  lbezeichner2 = Benannt(new QLabel, "lbezeichner2");
  lkennwerte2 = Benannt(new QLabel, "lkennwerte2");
  // Stays hidden, and zeigeKessel hides it again with every refresh.
  lkennwerte2->hide();
  btnauswaehlen2 = Benannt(new QPushButton(QtText(_("AuswaEhlen"))), "btnauswaehlen2");
  BtnParameter2 = Benannt(new QPushButton(QtText(_("Parameter"))), "BtnParameter2");
  kessel->addWidget(lhersteller2, 0, 0);
  kessel->addWidget(ltyp2, 1, 0);
  kessel->addWidget(lbezeichner2, 2, 0);
  kessel->addWidget(lkennwerte2, 3, 0);
  kessel->addWidget(btnauswaehlen2, 0, 1);
  kessel->addWidget(BtnParameter2, 1, 1);
  // Reserves the same width to which zeigeKessel shortens the boiler's texts, so a long type name
  // does not push the buttons aside.
  kessel->setColumnMinimumWidth(0, Labelbreite);
  kessel->setColumnStretch(2, 1);
  spalte->addWidget(gbLaden2);
  spalte->addStretch();
  PageControl1->insertTab(1, TabKomponenten, QtText(_("Komponenten")));
}

void TStdanlageDlg::baueEinsparungen() {
  TabEinsparungen = Benannt(new QWidget, "TabEinsparungen");
  auto* spalte = new QVBoxLayout(TabEinsparungen);
  // The two heating values are stacked, and the form's default limits apply to the efficiency,
  // meaning none.
  m_referenz.baue(*spalte, Einheiten2, {N_("Brennstoff"), "GB_BrennstoffBezug", false});
  // The dialog's own pointers are aliases of the controls that m_referenz has just built. They
  // must be copied after baue, as they are null before it.
  CBReferenzgewaehlt = m_referenz.CBReferenzgewaehlt;
  Panel1 = m_referenz.Panel1;
  NReferenznutzungsgrad = m_referenz.NReferenznutzungsgrad;
  ColumnComboBox1 = m_referenz.ColumnComboBox1;
  Labelhinweis = m_referenz.Labelhinweis;
  GB_BrennstoffBezug = m_referenz.Bezug;
  RB_BezugHo = m_referenz.RB_BezugHo;
  RB_BezugHu = m_referenz.RB_BezugHu;

  GBanteiligeEnergieEinsparung =
      gruppe("GBanteiligeEnergieEinsparung", _("Anteilige Energieeinsparung (Referenzdaten)"));
  auto* anteilig = new QVBoxLayout(GBanteiligeEnergieEinsparung);
  AdvNTumgebungAnteiligeEnergie =
      panelEdit(*anteilig, "AdvNTumgebungAnteiligeEnergie", _("Umgebungstemperatur des Speichers"),
                TFormelstring::Temperatur, "5", "100", Einheiten2);
  AdvNSpeichertempAnteiligeEnergie = panelEdit(*anteilig, "AdvNSpeichertempAnteiligeEnergie", _("Speichertemperatur"),
                                               TFormelstring::Temperatur, "5", "100", Einheiten2);
  AdvNWirkungsgradAnteiligeEnergie =
      panelEdit(*anteilig, "AdvNWirkungsgradAnteiligeEnergie", _("Nutzungsgrad der konv. WassererwaErmungsanlage"),
                TFormelstring::Prozent, "0", "0", Einheiten2);
  spalte->addWidget(GBanteiligeEnergieEinsparung);
  spalte->addStretch();
  PageControl1->insertTab(2, TabEinsparungen, QtText(_("Einsparungen")));
}

// The result can be null, so callers test it before use.
TStdSA* TStdanlageDlg::Anlage() const { return SelbstAls<TStdSA>(m_komponente); }

TAbstractKomp* TStdanlageDlg::unterkomponente(const std::string& klassengruppe) const {
  return UnterkomponenteDerGruppe(m_komponente, klassengruppe);
}

void TStdanlageDlg::zeigeUnterkomponente(const std::string& klassengruppe) {
  // Opens nothing when the system has no component of that group.
  if (TAbstractKomp* unter = unterkomponente(klassengruppe)) zeigeKomponentendialog(unter);
}

void TStdanlageDlg::zeigeKomponenteImBaum(const std::string& klassengruppe) {
  if (m_komponente == nullptr) return;
  // Searches through the component's own findeKomponente, whereas zeigeUnterkomponente goes
  // through the subcomponent lookup.
  if (TAbstractKomp* k = m_komponente->findeKomponente(klassengruppe)) zeigeKomponentendialog(k);
}

void TStdanlageDlg::FormShow() {
  if (TStdSA* anlage = Anlage()) {
    // Cleared first, so a system without weather or boiler does not show the identification of the
    // one displayed before.
    m_wetterkennung = TKomponentenKennung{};
    m_kesselkennung = TKomponentenKennung{};
    if (TAbstractKomp* wetter = unterkomponente("Wetter")) m_wetterkennung = *wetter->getKennungPtr();
    if (TAbstractKomp* kessel = unterkomponente("Kessel")) m_kesselkennung = *kessel->getKennungPtr();
    HTMLCBzweiKollektorkreise->setVisible(anlage->zweiKollektorkreisemoeglich());
    // The state at opening, as 1 or 2. BtnAbbruchClick removes the second circuit when this is 1
    // and the system has two by then.
    m_kollektorkreiseBeimOeffnen = anlage->zweiKollektorkreisevorhanden() ? 2 : 1;
    // BtnOKClick looks for a variant of the same name only when the entered name differs from this
    // one.
    m_nameBeimOeffnen = anlage->getKennungPtr()->Name.str();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{cbDatenimport, btnDatenImport, BtnMessdateiwahl, LMessdatei})
    w->hide();
  TParameterDlggross::FormShow();
  lwetter->setText(QtText(m_wetterkennung.Typ.str()));
  PageControl1->setCurrentIndex(0);
  SPWetter->setIcon(getKlimaButton());
  SPWWVerbrauch->setIcon(getWarmwasserButton());
  TStdSA* anlage = Anlage();
  // The label, the icons and the first page are set even without a system; what follows depends on
  // its identification.
  if (anlage == nullptr) return;
  const TKomponentenKennung& kennung = *anlage->getKennungPtr();
  // With a marking other than 0 or 8 the dialog opens on the report page instead of the first one.
  // A marking of 3, for example, makes that page visible, titles it and selects it.
  if (kennung.Markierung != 0 && kennung.Markierung != 8) {
    const int seite = PageControl1->indexOf(TSRichEdit);
    PageControl1->setTabVisible(seite, true);
    PageControl1->setTabText(seite, QtText(_("PruEfbericht")));
    PageControl1->setCurrentIndex(seite);
  }
  // The group needs the setting, a system that is not of the B type, and a type id outside the
  // list. The comparison is exact, which is why "A14.1" is listed beside "A14".
  bool anteilig = Pfade().AnteiligeEnergieSichtbar && !anlage->istBAnlagentyp();
  for (const char* typ : OhneAnteiligeEinsparung)
    if (kennung.Typ.str() == typ) anteilig = false;
  GBanteiligeEnergieEinsparung->setVisible(anteilig);
  GB_BrennstoffBezug->setVisible(Pfade().PrimaerenergieSichtbar);
}

// Overwrites the controls with the system's state, so entries that should survive must have gone
// through getdata first.
void TStdanlageDlg::setdata() {
  TStdSA* anlage = Anlage();
  if (anlage == nullptr) return;
  Edit1->setText(QtText(anlage->getKennungPtr()->Name.str()));
  TSystemdaten& s = anlage->Systemdatenblock();
  m_referenz.zeige(*this, s);
  double wert = 0.0;
  const std::span<uint8_t> parameter = anlage->Parameterbytes();
  // The ambient temperature is the first double of the parameter bytes. If the block is too short
  // to hold one, the edit is left alone, and getdata applies the same test.
  if (parameter.size() >= sizeof(double)) {
    wert = lies(parameter.data());
    setNeditData(*numgebungstemphzg, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0);
  }
  zeigeKessel();
  // Pairs each edit with its field in the data block. getdata repeats the same pairs in the other
  // direction, so a new field has to be added in both places.
  for (auto [edit, feld] : {std::pair{AdvNTumgebungAnteiligeEnergie, &s.TUmgebungEinsparung},
                            std::pair{AdvNSpeichertempAnteiligeEnergie, &s.TSpeicherEinsparung},
                            std::pair{AdvNWirkungsgradAnteiligeEnergie, &s.WirkungsgradReferenz}}) {
    wert = lies(feld);
    setAdvNeditData(*edit, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0);
  }
  // Taken from the system and not from the last click, so the box shows whether the second circuit
  // really exists.
  HTMLCBzweiKollektorkreise->setChecked(anlage->zweiKollektorkreisevorhanden());
  PanKollkreis2->setVisible(HTMLCBzweiKollektorkreise->isChecked());
}

void TStdanlageDlg::getdata() {
  TStdSA* anlage = Anlage();
  if (anlage == nullptr) return;
  TKomponentenKennung& kennung = *anlage->getKennungPtr();
  // Limits the name to 255 before it enters the identification.
  kennung.Name = Utf8ErsteZeichen(StdText(Edit1->text()), 255);
  TSystemdaten& s = anlage->Systemdatenblock();
  // Must run before BezugHu is read below, because it writes the planner's choice of heating value
  // into the block.
  m_referenz.uebernimm(*this, s);
  // A local copy supplies the address for the exchange call, so no pointer into the data block is
  // handed over.
  uint8_t bezugHu = s.BezugHu;
  anlage->seturkompdata(DatenIdBezugHu, &bezugHu);
  double wert = 0.0;
  const std::span<uint8_t> parameter = anlage->Parameterbytes();
  if (parameter.size() >= sizeof(double)) {
    // The old value is loaded first, so bytes the edit does not change are written back as they
    // were.
    wert = lies(parameter.data());
    getNeditData(*numgebungstemphzg, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0);
    std::memcpy(parameter.data(), &wert, sizeof wert);
  }
  for (auto [edit, feld] : {std::pair{AdvNTumgebungAnteiligeEnergie, &s.TUmgebungEinsparung},
                            std::pair{AdvNSpeichertempAnteiligeEnergie, &s.TSpeicherEinsparung},
                            std::pair{AdvNWirkungsgradAnteiligeEnergie, &s.WirkungsgradReferenz}}) {
    wert = lies(feld);
    getAdvNeditData(*edit, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0);
    std::memcpy(feld, &wert, sizeof wert);
  }
  const bool zwei = HTMLCBzweiKollektorkreise->isChecked();
  // The circuit is added or removed only when box and system disagree. Calling getdata repeatedly,
  // as the consumer button and the circuit box do, therefore does not pile up circuits.
  if (zwei && !anlage->zweiKollektorkreisevorhanden()) anlage->kollektorkreishinzufuegen();
  if (!zwei && anlage->zweiKollektorkreisevorhanden()) anlage->kollektorkreisentfernen();
}

void TStdanlageDlg::initAnsicht(bool) {}

void TStdanlageDlg::zeigeKessel() {
  TAbstractKomp* kessel = unterkomponente("Kessel");
  // Hidden before the early return, so it also disappears when there is no boiler.
  lkennwerte2->hide();
  if (kessel == nullptr) {
    for (QLabel* l : {lhersteller2, ltyp2, lbezeichner2}) l->clear();
    return;
  }
  m_kesselkennung = *kessel->getKennungPtr();
  // The font metrics of the type label measure the name as well; the manufacturer is shown uncut.
  const QFontMetrics metrik = ltyp2->fontMetrics();
  lhersteller2->setText(QtText(Uebersetze(m_kesselkennung.Hersteller.str())));
  ltyp2->setText(kuerzeAufBreite(QtText(Uebersetze(m_kesselkennung.Typ.str())), metrik, Labelbreite));
  lbezeichner2->setText(kuerzeAufBreite(QtText(Uebersetze(m_kesselkennung.Name.str())), metrik, Labelbreite));
}

void TStdanlageDlg::SPWetterClick() {
  TAbstractKomp* wetter = unterkomponente("Wetter");
  if (wetter == nullptr) return;
  zeigeKomponentendialog(wetter);
  if (wetter == nullptr) return;
  // Read again after the component's dialog, since the planner may have picked other weather
  // there.
  m_wetterkennung = *wetter->getKennungPtr();
  lwetter->setText(QtText(m_wetterkennung.Typ.str()));
  // The system takes the new weather over.
  bool bereit = true;
  m_komponente->vorausrechne(nullptr, bereit, nullptr);
  m_komponente->initrechne(false, nullptr);
}

void TStdanlageDlg::SPWWVerbrauchClick() {
  // Entries on the pages go into the system first, so the consumer's dialog opens on a system that
  // already holds them.
  getdata();
  if (TAbstractKomp* verbraucher = unterkomponente("Warmwasserverbraucher")) zeigeKomponentendialog(verbraucher);
}

void TStdanlageDlg::btnauswaehlen2Click() {
  TAbstractKomp* kessel = unterkomponente("Kessel");
  if (kessel == nullptr) return;
  TAbstractKomp* neu = kessel->waehleAusDatenbank(m_komponente, ModusDatenbankwahl);
  // Null means there is nothing to install, and the present boiler stays without any change being
  // marked.
  if (neu == nullptr) return;
  try {
    m_komponente->ersetzeKomponente(kessel, neu);
  } catch (const QuelException& fehler) {
    // The replacement failed, so the new boiler did not become part of the system and has to be
    // released here. The method ends before the change flags are set.
    GibKomponenteFrei(neu);
    MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  m_parameterGeaendert = m_kennungGeaendert = true;
  kessel->benachrichtige(4);  // the reference fuel follows the new boiler
  // Looks the boiler up by its group again, so the labels show whichever one the system now holds.
  zeigeKessel();
}

void TStdanlageDlg::BtnParameter2Click() {
  TAbstractKomp* kessel = unterkomponente("Kessel");
  if (kessel == nullptr) return;
  zeigeKomponentendialog(kessel);
  // The identification may have changed in the dialog, so the labels are read afresh.
  zeigeKessel();
}

void TStdanlageDlg::BtnKollektorkreis1Click() {
  TStdSA* anlage = Anlage();
  // Without a system or without this circuit the click does nothing.
  if (TAbstractKomp* kreis = anlage != nullptr ? anlage->getkollektorkreis1_obj() : nullptr)
    zeigeKomponentendialog(kreis);
}

void TStdanlageDlg::BtnKollektorkreis2Click() {
  TStdSA* anlage = Anlage();
  if (TAbstractKomp* kreis = anlage != nullptr ? anlage->getkollektorkreis2_obj() : nullptr)
    zeigeKomponentendialog(kreis);
}

void TStdanlageDlg::CBzweiKollektorkreiseClick() {
  // Applies the tick immediately: getdata adds or removes the circuit, and setdata then displays
  // the result. Ticking the box with one circuit creates the second, and its group appears.
  // Reversing the order would reset the box to the system's old state and lose the click.
  getdata();
  setdata();
  m_parameterGeaendert = m_kennungGeaendert = true;
}

void TStdanlageDlg::CBReferenzgewaehltClick() { m_referenz.aktiviere(); }

// Marks the fuel as chosen by the planner, without which getdata would leave the block's fuel
// alone.
void TStdanlageDlg::ColumnComboBox1Change() { m_referenz.brennstoffGewaehlt(); }

void TStdanlageDlg::Edit1Change() { m_parameterGeaendert = true; }

void TStdanlageDlg::BtnAbbruchClick() {
  m_parameterGeaendert = m_kennungGeaendert = false;
  // A second circuit that a tick added goes again; the copies then give the
  // system back as it was.
  TStdSA* anlage = Anlage();
  // Covers a system opened with one circuit that now has two. If it was opened with two,
  // m_kollektorkreiseBeimOeffnen is 2 and nothing is removed here.
  if (anlage != nullptr && anlage->zweiKollektorkreisemoeglich() && anlage->zweiKollektorkreisevorhanden() &&
      m_kollektorkreiseBeimOeffnen == 1)
    anlage->kollektorkreisentfernen();
  TParameterDlggross::BtnAbbruchClick();
}

void TStdanlageDlg::BtnOKClick(int32_t knopf) {
  // Shared ending of a refused OK: after the message the planner is on the first page with the
  // focus in the name field, and the dialog stays open.
  const auto bleibe = [this](const std::string& meldung, TMsgDlgType art) {
    MeldungsDialog(meldung, art, mbOKOnly, 0, mbOK);
    PageControl1->setCurrentIndex(0);
    Edit1->setFocus();
  };
  const std::string name = StdText(Edit1->text());
  // Trimming serves this test alone, so a name of blanks is refused while other names keep their
  // outer blanks.
  if (Trim(name).empty()) {
    bleibe(_("Bezeichner darf nicht leer sein."), mtError);
    return;
  }
  // Only a new name can meet another variant of the project.
  if (name != m_nameBeimOeffnen && !Pfade().Projektordner.empty()) {
    // With an error code exists does not throw; a file system error yields false and counts as no
    // such variant.
    std::error_code fehler;
    if (std::filesystem::exists(MitPfadtrenner(Pfade().Projektordner) + GueltigerDateiname(name) + ".var", fehler)) {
      bleibe(_("Es existiert bereits eine Variante mit diesem Namen. Geben Sie bitte einen neuen Namen an."),
             mtInformation);
      return;
    }
  }
  // Reached only when the name has passed the checks, so the base dialog does not begin its OK
  // handling with a refused name.
  TParameterDlggross::BtnOKClick(knopf);
}

void TStdanlageDlg::btnDatenImportClick() {}
