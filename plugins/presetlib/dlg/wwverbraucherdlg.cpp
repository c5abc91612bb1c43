/*
 * Edits the parameters of a hot-water consumer on three pages and shows the results that follow
 * from them. An accepted input runs through uebernimmUndRechne(): getdata() writes the widgets
 * into the parameter block, setdata() fills them from it again, and rechne() at its end lets the
 * component compute and displays the outcome. The day clock is the exception, as it works on the
 * block's switching times and needs just rechne(). The click methods take a flag that tells a
 * user's click from a call by the program; with false they adjust the widgets without starting
 * another pass. Imported measurement data locks the inputs it replaces.
 */
#include "plugins/presetlib/dlg/wwverbraucherdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStatusBar>
#include <QTabWidget>
#include <cmath>
#include <filesystem>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/einheitenlabels.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wwverbrauchergrenzen.h"

namespace {

QLabel* beschriftung(const std::string& text, QWidget* eltern) { return new QLabel(QtText(MitDoppelpunkt(text)), eltern); }

}  // namespace

TWWverbraucherDlg::TWWverbraucherDlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TWWverbraucherDlg"));
  // The designation is carried, not edited here.
  Edit1->hide();
  Label2->hide();
  // A numeric edit in its row: caption, edit, unit.
  const auto nedit = [this](QGridLayout& raster, const char* name, const char* text, TFormelstring groesse,
                            const char* min, const char* max) {
    // The grid must already belong to a widget, which becomes the parent of the whole row.
    QWidget* eltern = raster.parentWidget();
    auto* edit = new TNEdit(eltern);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetAEinheiten(&Einheiten2);
    edit->SetAFormelZeichen(groesse);
    edit->SetAMinimum(min);
    edit->SetAMaximum(max);
    auto* label = beschriftung(Uebersetze(text), eltern);
    auto* einheit = new QLabel(eltern);
    // The edit is told its caption and its unit label, so later code can hide or disable the row
    // through ALabTxt() and ALabEnht().
    edit->SetALabTxt(label);
    edit->SetALabEnht(einheit);
    // rowCount() is the next free row, so the fields appear in the order in which they are
    // created.
    const int zeile = raster.rowCount();
    raster.addWidget(label, zeile, 0);
    raster.addWidget(edit, zeile, 1);
    raster.addWidget(einheit, zeile, 2);
    // All numeric edits share this one slot, which finds out through sender() which of them was
    // left.
    connect(edit, &QLineEdit::editingFinished, this, &TWWverbraucherDlg::N_AnzahlExit);
    return edit;
  };
  // An edit of a field whose rules the draw shares with the run's check.
  const auto feldedit = [&](QGridLayout& raster, const TNFeld& feld) {
    TNEdit* edit = nedit(raster, feld.Name, feld.Beschriftung, feld.Groesse, feld.Minimum, feld.Maximum);
    edit->SetAWerteB(feld.Bereich);
    return edit;
  };
  const auto ergebnis = [](QGridLayout& raster, const char* name, const char* text) {
    auto* wert = new QLabel(raster.parentWidget());
    wert->setObjectName(QString::fromLatin1(name));
    const int zeile = raster.rowCount();
    raster.addWidget(beschriftung(Uebersetze(text), raster.parentWidget()), zeile, 0);
    // The value covers the edit and the unit column, because its text already contains the unit.
    raster.addWidget(wert, zeile, 1, 1, 2);
    return wert;
  };

  // Page "Parameter".
  CBZirkulation = new QCheckBox(QtText(_("Zirkulation vorhanden")));
  CBZirkulation->setObjectName(QStringLiteral("CBZirkulation"));
  // clicked is sent for a user's click but not for setChecked(). That lets setdata() set the boxes
  // without starting a calculation; it calls the click methods itself with false.
  connect(CBZirkulation, &QCheckBox::clicked, this, [this] { CBZirkulationClick(true); });
  fuegeParameterHinzu(CBZirkulation);

  GBVerbrauch = new QGroupBox(QtText(_("Verbrauch (bezogen auf die Betriebszeit)")));
  GBVerbrauch->setObjectName(QStringLiteral("GBVerbrauch"));
  auto* verbrauch = new QGridLayout(GBVerbrauch);
  NTagesVerbrauch = feldedit(*verbrauch, WWVerbraucherfeld("NTagesVerbrauch"));
  NJahresverbrauch = nedit(*verbrauch, "NJahresverbrauch", N_("Jahresverbrauch"), TFormelstring::Fluessigkeiten, "0", "0");
  // The captions of the two rows are the radio buttons.
  RBTagesverbrauch = new QRadioButton(NTagesVerbrauch->ALabTxt()->text(), GBVerbrauch);
  RBTagesverbrauch->setObjectName(QStringLiteral("RBTagesverbrauch"));
  RBJahresverbrauch = new QRadioButton(NJahresverbrauch->ALabTxt()->text(), GBVerbrauch);
  RBJahresverbrauch->setObjectName(QStringLiteral("RBJahresverbrauch"));
  for (auto [rb, edit] : {std::pair{RBTagesverbrauch, NTagesVerbrauch}, std::pair{RBJahresverbrauch, NJahresverbrauch}}) {
    QLabel* alt = edit->ALabTxt();
    delete verbrauch->replaceWidget(alt, rb);  // the layout hands back the item it held
    // The replaced label is hidden but not deleted, because the edit still refers to it and
    // rechne() reaches it through ALabTxt().
    alt->hide();
    // Both buttons call the same method, which looks at RBTagesverbrauch alone: the other button
    // is its opposite.
    connect(rb, &QRadioButton::clicked, this, [this] { RBTagesverbrauchClick(true); });
  }
  LJahresQB = ergebnis(*verbrauch, "LJahresQB", N_("resultierender Jahresenergiebedarf:"));
  LMax = ergebnis(*verbrauch, "LMax", N_("maximaler Stundenverbrauch"));
  // Hides the peak value and its caption. The caption has no variable and is fetched from column 0
  // of the last row, so this has to come before any further row is added.
  for (QWidget* w : {static_cast<QWidget*>(LMax), verbrauch->itemAtPosition(verbrauch->rowCount() - 1, 0)->widget()})
    w->hide();
  fuegeParameterHinzu(GBVerbrauch);

  GBTemperaturen = new QGroupBox(QtText(_("Temperaturen")));
  GBTemperaturen->setObjectName(QStringLiteral("GBTemperaturen"));
  auto* temperaturen = new QGridLayout(GBTemperaturen);
  NSolltemperatur =
      feldedit(*temperaturen, WWVerbraucherfeld("NSolltemperatur"));
  CBKWberechnen = new QCheckBox(QtText(_("Kaltwassertemperaturen aus Klimadaten berechnen")), GBTemperaturen);
  CBKWberechnen->setObjectName(QStringLiteral("CBKWberechnen"));
  connect(CBKWberechnen, &QCheckBox::clicked, this, [this] { CBKWberechnenClick(true); });
  temperaturen->addWidget(CBKWberechnen, temperaturen->rowCount(), 0, 1, 3);
  NTKWFeb = feldedit(*temperaturen, WWVerbraucherfeld("NTKWFeb"));
  NTKWAug = feldedit(*temperaturen, WWVerbraucherfeld("NTKWAug"));
  fuegeParameterHinzu(GBTemperaturen);

  auto* profilgruppe = new QGroupBox(QtText(_("Lastgang (Verbrauchsprofil)")));
  auto* profilzeile = new QHBoxLayout(profilgruppe);
  profilzeile->addWidget(new QLabel(QtText(_("Bezeichner:")), profilgruppe));
  lbezeichner = new QLabel(profilgruppe);
  lbezeichner->setObjectName(QStringLiteral("lbezeichner"));
  profilzeile->addWidget(lbezeichner, 1);
  btnauswaehlen = new QPushButton(QtText(_("AuswaEhlen")), profilgruppe);
  btnauswaehlen->setObjectName(QStringLiteral("btnauswaehlen"));
  BtnParameter = new QPushButton(QtText(_("Parameter")), profilgruppe);
  BtnParameter->setObjectName(QStringLiteral("BtnParameter"));
  profilzeile->addWidget(btnauswaehlen);
  profilzeile->addWidget(BtnParameter);
  connect(btnauswaehlen, &QPushButton::clicked, this, &TWWverbraucherDlg::btnauswaehlenClick);
  connect(BtnParameter, &QPushButton::clicked, this, &TWWverbraucherDlg::BtnParameterClick);
  fuegeParameterHinzu(profilgruppe);

  // Page "Zirkulation".
  TSZirkulation = new QWidget;
  TSZirkulation->setObjectName(QStringLiteral("TSZirkulation"));
  auto* zirkulation = new QGridLayout(TSZirkulation);
  NLaenge = feldedit(*zirkulation, WWVerbraucherfeld("NLaenge"));
  NDeltaT = feldedit(*zirkulation, WWVerbraucherfeld("NDeltaT"));
  NspezVerlust =
      feldedit(*zirkulation, WWVerbraucherfeld("NspezVerlust"));
  auto* uhrgruppe = new QGroupBox(QtText(_("Betriebszeiten der Zirkulation")), TSZirkulation);
  auto* uhrzeile = new QHBoxLayout(uhrgruppe);
  TagesUhr1 = new TTagesUhr(uhrgruppe);
  TagesUhr1->setObjectName(QStringLiteral("TagesUhr1"));
  TagesUhr1->setToolTip(QtText(_("Tageszeitschaltuhr: Klicken Sie um Schaltstunden zu setzen!")));
  TagesUhr1->setMinimumSize(150, 150);
  // Just rechne() and no full pass: setdata() gives the clock the address of ZirkZeiten, and
  // getdata() does not read the clock.
  connect(TagesUhr1, &TTagesUhr::OnChange, this, &TWWverbraucherDlg::rechne);
  uhrzeile->addWidget(TagesUhr1);
  auto* tagspalte = new QVBoxLayout;
  CBallegleich = new QCheckBox(QtText(_("alle Tage gleich")), uhrgruppe);
  CBallegleich->setObjectName(QStringLiteral("CBallegleich"));
  connect(CBallegleich, &QCheckBox::clicked, this, [this] { CBallegleichClick(true); });
  tagspalte->addWidget(CBallegleich);
  auto* wochentag = new QLabel(QtText(_("Wochentag")), uhrgruppe);
  wochentag->setObjectName(QStringLiteral("LWochentag"));
  tagspalte->addWidget(wochentag);
  // The helper fills Edit2 and UpDown1, so the connection to UpDown1 can be made only afterwards.
  tagspalte->addLayout(NeueWochentagswahl(Edit2, UpDown1));
  connect(UpDown1, &QSpinBox::valueChanged, this, &TWWverbraucherDlg::UpDown1Click);
  tagspalte->addStretch(1);
  uhrzeile->addLayout(tagspalte, 1);
  zirkulation->addWidget(uhrgruppe, zirkulation->rowCount(), 0, 1, 3);
  LVolstromZirk1 = ergebnis(*zirkulation, "LVolstromZirk1", N_("resultierender Volumenstrom:"));
  LJahreszirkulationsverluste1 =
      ergebnis(*zirkulation, "LJahreszirkulationsverluste1", N_("Jahreszirkulationsverluste:"));
  // The pulse control's values, carried unchanged.
  RGZirkreg = new QComboBox(TSZirkulation);
  RGZirkreg->setObjectName(QStringLiteral("RGZirkreg"));
  // The position of an entry is the value stored in ZirkRegelung, 0 to 3; the order must not
  // change.
  for (const char* art : {N_("Zeitgesteuert"), N_("Temperaturgeregelt"), N_("Zeit- und Temperaturgeregelt"),
                          N_("Impulsregelung")})
    RGZirkreg->addItem(QtText(Uebersetze(art)));
  connect(RGZirkreg, &QComboBox::activated, this, [this] {
    // Ignores a choice as long as the widgets are not completely filled, since getdata() would
    // then write half-filled fields into the block.
    if (m_gefuellt) uebernimmUndRechne();
  });
  NTein = nedit(*zirkulation, "NTein", N_("Pumpe an:"), TFormelstring::Temperatur, "0", "0");
  Ntaus = nedit(*zirkulation, "Ntaus", N_("Pumpe aus"), TFormelstring::Temperatur, "0", "0");
  NPumpespringtan = nedit(*zirkulation, "NPumpespringtan", N_("Pumpe spring an /Tag"), TFormelstring::Pseudoeinheit, "0", "0");
  NLaufzeitpumpe = nedit(*zirkulation, "NLaufzeitpumpe", N_("Laufzeit der Pumpe"), TFormelstring::Zeit, "0", "0");
  // Hidden with caption and unit, yet still filled by setdata() and read by getdata(), so their
  // values pass through the dialog.
  for (TNEdit* verborgen : {NTein, Ntaus, NPumpespringtan, NLaufzeitpumpe}) {
    verborgen->hide();
    verborgen->ALabTxt()->hide();
    verborgen->ALabEnht()->hide();
  }
  RGZirkreg->hide();
  zirkulation->setRowStretch(zirkulation->rowCount(), 1);
  // Inserted behind the first page; the operating times follow at index 2, so the two insertions
  // depend on this order.
  PageControl1->insertTab(1, TSZirkulation, QtText(_("Zirkulation")));

  // Page "Betriebszeiten".
  TSBetrieb = new QWidget;
  TSBetrieb->setObjectName(QStringLiteral("TSBetrieb"));
  auto* betrieb = new QVBoxLayout(TSBetrieb);
  auto* jahresgruppe = new QGroupBox(QtText(_("Betriebszeiten der Warmwasserbereitung")), TSBetrieb);
  auto* jahresspalte = new QVBoxLayout(jahresgruppe);
  auto* uhrreihe = new QHBoxLayout;
  JahresUhr1 = new TJahresUhr(jahresgruppe);
  JahresUhr1->setObjectName(QStringLiteral("JahresUhr1"));
  JahresUhr1->setToolTip(QtText(_("Jahreszeitschaltuhr: Klicken Sie um Schaltpunkte zu setzen!")));
  SBLupe = new QPushButton(jahresgruppe);
  SBLupe->setObjectName(QStringLiteral("SBLupe"));
  SBLupe->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  SBLupe->setToolTip(QtText(_("Detaillierte Eingabe der Betriebszeiten")));
  JahresUhr1->Set_MitLupe(true);
  JahresUhr1->Set_SBLupe(SBLupe);
  connect(SBLupe, &QPushButton::clicked, JahresUhr1, &TJahresUhr::zeigeJahrdetail);
  // Unlike the day clock, a change here runs the full pass with getdata() and setdata().
  connect(JahresUhr1, &TJahresUhr::OnChange, this, &TWWverbraucherDlg::uebernimmUndRechne);
  uhrreihe->addWidget(JahresUhr1);
  uhrreihe->addWidget(SBLupe, 0, Qt::AlignTop);
  uhrreihe->addStretch(1);
  jahresspalte->addLayout(uhrreihe);
  auto* tagereihe = new QHBoxLayout;
  tagereihe->addWidget(new QLabel(QtText(_("Betriebstage:")), jahresgruppe));
  LBetriebstage = new QLabel(jahresgruppe);
  LBetriebstage->setObjectName(QStringLiteral("LBetriebstage"));
  tagereihe->addWidget(LBetriebstage, 1);
  jahresspalte->addLayout(tagereihe);
  JahresUhr1->Set_LBetrieb(LBetriebstage);
  betrieb->addWidget(jahresgruppe);
  betrieb->addStretch(1);
  PageControl1->insertTab(2, TSBetrieb, QtText(_("Betriebszeiten")));

  // Called once all pages and widgets are in place.
  FormCreate();
}

// Returns a reference, so an assignment through it changes the block at once, as
// RBTagesverbrauchClick() does. Needs a bound component.
TWWVerbraucherParameter& TWWverbraucherDlg::parameter() const { return ParameterAls<TWWVerbraucherParameter>(); }

// Finds the load profile by its name among the component's parts. The callers test for null, but
// Komponente() itself must be set.
TAbstractKomp* TWWverbraucherDlg::lastgang() const { return Komponente()->findeKomponente("Lastgang"); }

void TWWverbraucherDlg::FormShow() {
  // Without a component there are no parameters to show, and parameter() must not be called.
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  m_gefuellt = false;
  // The signals are blocked because a changed value would call UpDown1Click() in the middle of the
  // setup.
  UpDown1->blockSignals(true);
  UpDown1->setValue(0);
  UpDown1->blockSignals(false);
  Komponente()->getparams(&m_daten);
  // Set from the component's data before the rest is filled; rechne() can still lock the box later
  // if measured circulation is present.
  CBZirkulation->setEnabled(m_daten.KeineZirkulation == 0);
  zeigeLastgang();
  TParameterDlggross::FormShow();
  const bool mitKW = parameter().mitKW != 0;
  // Consumers without cold water data do not show the two temperatures, nor their captions and
  // units.
  for (TNEdit* e : {NTKWFeb, NTKWAug}) {
    e->setVisible(mitKW);
    e->ALabTxt()->setVisible(mitKW);
    e->ALabEnht()->setVisible(mitKW);
  }
  // setdata() sets the check box but does not adapt the weekday widgets; that happens here,
  // without a new pass.
  CBallegleichClick(false);
  rechne();
  // Has to come after rechne(), which refreshes m_daten and may have locked the edit for measured
  // data. The test of isEnabled() keeps such a lock even if the component allows editing.
  NSolltemperatur->setEnabled(m_daten.SolltemperaturEditierbar != 0 && NSolltemperatur->isEnabled());
}

void TWWverbraucherDlg::zeigeLastgang() {
  TAbstractKomp* profil = lastgang();
  // Without a profile the label is emptied.
  lbezeichner->setText(profil ? QtText(Uebersetze(profil->getKennungPtr()->Name.str())) : QString());
}

void TWWverbraucherDlg::setdata() {
  TWWVerbraucherParameter& p = parameter();
  // Stays false until the last line of this method, so that nothing is taken over from partly
  // filled widgets.
  m_gefuellt = false;
  Edit1->setText(QtText(Komponente()->getKennungPtr()->Name.str()));
  // The block holds a thousand times the shown value: 200 there stands for 0.2 in the edit.
  // getdata() and rechne() use the same factor, so all three must change together.
  setNeditData(*NTagesVerbrauch, QUEL_FELDBEZUG(p.TagesVerbrauch), 0.001, 0, 0);
  setNeditData(*NJahresverbrauch, QUEL_FELDBEZUG(p.Jahresverbrauch), 0.001, 0, 0);
  CBZirkulation->setChecked(p.Zirkulation != 0);
  CBZirkulationClick(false);
  // Both buttons are set from one field, exactly one of them to true. Any value but 0 means that
  // the daily amount is given.
  RBTagesverbrauch->setChecked(p.Tagesangabe != 0);
  RBJahresverbrauch->setChecked(p.Tagesangabe == 0);
  RBTagesverbrauchClick(false);
  setNeditData(*NSolltemperatur, QUEL_FELDBEZUG(p.Solltemperatur), 1, 0, 0);
  CBKWberechnen->setChecked(p.KWAusKlima != 0);
  // Must come before the two cold water edits are filled, as it passes the weather data to the
  // component from which they are then read.
  if (CBKWberechnen->isChecked()) uebernimmKlimaKaltwasser();
  CBKWberechnenClick(false);
  setNeditData(*NTKWFeb, QUEL_FELDBEZUG(p.TKWFeb), 1, 0, 0);
  setNeditData(*NTKWAug, QUEL_FELDBEZUG(p.TKWAug), 1, 0, 0);
  JahresUhr1->SetWerte(p.Betriebstage);
  // The clock gets a pointer into the parameter block, so the block has to stay in place as long
  // as the clock is used.
  TagesUhr1->SetZeitenArray(&p.ZirkZeiten);
  TagesUhr1->SetWochentag(0);
  // Larger stored values are shown as the last of the four entries.
  RGZirkreg->setCurrentIndex(std::min<int>(p.ZirkRegelung, 3));
  setNeditData(*NLaenge, QUEL_FELDBEZUG(p.ZirkLaenge), 1, 0, 0);
  setNeditData(*NDeltaT, QUEL_FELDBEZUG(p.ZirkSpreizung), 1, 0, 0);
  setNeditData(*NspezVerlust, QUEL_FELDBEZUG(p.ZirkVerlust), 1, 0, 0);
  setNeditData(*NTein, QUEL_FELDBEZUG(p.ZirkEin), 1, 0, 0);
  setNeditData(*Ntaus, QUEL_FELDBEZUG(p.ZirkAus), 1, 0, 0);
  // Number of starts and running time are whole numbers in the block, while the edits work with
  // double; the copies bridge this and getdata() rounds back.
  double starts = p.ZirkStarts, laufzeit = p.ZirkLaufzeit;
  setNeditData(*NPumpespringtan, QUEL_FELDBEZUG(starts), 1, 0, 0);
  setNeditData(*NLaufzeitpumpe, QUEL_FELDBEZUG(laufzeit), 1, 0, 0);
  CBallegleich->setChecked(p.ZirkAlleTageGleich != 0);
  // Comes last so that the locks for measured data override the enabling done by the click methods
  // above.
  rechne();
  m_gefuellt = true;
}

// Tagesangabe is not read from the radio buttons here; RBTagesverbrauchClick() has already stored
// it.
void TWWverbraucherDlg::getdata() {
  TWWVerbraucherParameter& p = parameter();
  Komponente()->getKennungPtr()->Name = StdText(Edit1->text());
  getNeditData(*NTagesVerbrauch, QUEL_FELDBEZUG(p.TagesVerbrauch), 0.001, 0, 0);
  getNeditData(*NJahresverbrauch, QUEL_FELDBEZUG(p.Jahresverbrauch), 0.001, 0, 0);
  p.Zirkulation = CBZirkulation->isChecked() ? 1 : 0;
  getNeditData(*NSolltemperatur, QUEL_FELDBEZUG(p.Solltemperatur), 1, 0, 0);
  p.KWAusKlima = CBKWberechnen->isChecked() ? 1 : 0;
  getNeditData(*NTKWFeb, QUEL_FELDBEZUG(p.TKWFeb), 1, 0, 0);
  getNeditData(*NTKWAug, QUEL_FELDBEZUG(p.TKWAug), 1, 0, 0);
  // Without a current entry the index is -1, which would become 255 as uint8_t; it is stored as 0.
  p.ZirkRegelung = static_cast<uint8_t>(std::max(RGZirkreg->currentIndex(), 0));
  getNeditData(*NLaenge, QUEL_FELDBEZUG(p.ZirkLaenge), 1, 0, 0);
  getNeditData(*NDeltaT, QUEL_FELDBEZUG(p.ZirkSpreizung), 1, 0, 0);
  getNeditData(*NspezVerlust, QUEL_FELDBEZUG(p.ZirkVerlust), 1, 0, 0);
  getNeditData(*NTein, QUEL_FELDBEZUG(p.ZirkEin), 1, 0, 0);
  getNeditData(*Ntaus, QUEL_FELDBEZUG(p.ZirkAus), 1, 0, 0);
  // Preset with the stored values, so a field that the edit does not write keeps its number.
  double starts = p.ZirkStarts, laufzeit = p.ZirkLaufzeit;
  getNeditData(*NPumpespringtan, QUEL_FELDBEZUG(starts), 1, 0, 0);
  getNeditData(*NLaufzeitpumpe, QUEL_FELDBEZUG(laufzeit), 1, 0, 0);
  // Rounds to the nearest whole number where a plain cast would cut: 2.7 becomes 3, not 2.
  p.ZirkStarts = static_cast<int32_t>(std::nearbyint(starts));
  p.ZirkLaufzeit = static_cast<int32_t>(std::nearbyint(laufzeit));
  p.ZirkAlleTageGleich = CBallegleich->isChecked() ? 1 : 0;
}

// The way back through setdata() shows what the block now holds and ends with rechne(). It cannot
// loop, because setdata() calls the click methods with false.
void TWWverbraucherDlg::uebernimmUndRechne() {
  getdata();
  setdata();
}

void TWWverbraucherDlg::uebernimmKlimaKaltwasser() {
  // The weather is looked for in the owner of the consumer. If the owner or its "Wetter" part is
  // missing, the cold water temperatures stay as they were.
  TAbstractKomp* anlage = Komponente()->getmyowner();
  TAbstractKomp* wetter = anlage != nullptr ? anlage->findeKomponente("Wetter") : nullptr;
  if (wetter == nullptr) return;
  TWetterDaten daten;
  wetter->getparams(&daten);
  // The consumer is handed the whole weather record and works out its own temperatures from it.
  Komponente()->seturkompdata(DatenIdWetter, &daten);
}

void TWWverbraucherDlg::rechne() {
  bool bereit = true;
  Komponente()->vorausrechne(nullptr, bereit, nullptr);
  // Reset before it is filled again, so no value or pointer of the last calculation survives,
  // above all not Messdaten.
  m_daten = TWWVerbraucherDaten{};
  Komponente()->getparams(&m_daten);
  if (const TDatenimportRec* m = m_daten.Messdaten) {
    StatusBar1->show();
    StatusBar1->showMessage(QtText(_("Datenimport aktiviert")));
    // Measured energy or volume replaces the consumption and temperature inputs, so they are
    // locked. Nothing here unlocks them again.
    if (m->MitWWEnergie != 0 || m->MitWWVolumen != 0) {
      for (TNEdit* e : {NSolltemperatur, NTKWFeb, NTKWAug, NTagesVerbrauch, NJahresverbrauch}) {
        e->setEnabled(false);
        e->ALabTxt()->setEnabled(false);
      }
      for (QWidget* w : std::initializer_list<QWidget*>{CBKWberechnen, RBTagesverbrauch, RBJahresverbrauch})
        w->setEnabled(false);
    }
    // Measured circulation implies that there is one: the box is ticked and locked, and the
    // temperature spread can no longer be edited.
    if (m->MitZirkulation != 0) {
      CBZirkulation->setChecked(true);
      CBZirkulation->setEnabled(false);
      NDeltaT->setEnabled(false);
    }
  }
  // Both amounts are written back, so the edit that is not the chosen input shows the result
  // belonging to the other.
  NTagesVerbrauch->SetWert(m_daten.Tagesvolumen * 0.001);
  NJahresverbrauch->SetWert(m_daten.Jahresvolumen * 0.001);
  if (QLabel* einheit = NJahresverbrauch->ALabEnht()) einheit->setText(QtText(Uebersetze(StdText(einheit->text()))));
  LJahresQB->setText(QtText(WertMitEinheit("Eth", -1, m_daten.Jahresenergie)));
  LMax->setText(QtText(ZahlFest(m_daten.MaxStundenvolumen, 2, Zahlenformat().Dezimaltrenner) + " Liter"));
  LJahreszirkulationsverluste1->setText(QtText(WertMitEinheit("Eth", -1, m_daten.Zirkulationsverlust)));
  // The factor 3600 turns an amount per second into one per hour: 0.0001 becomes 0.36. Without a
  // positive spread a "-" stands in place of the flow.
  LVolstromZirk1->setText(parameter().ZirkSpreizung > 0
                              ? QtText(WertMitEinheit("Vpunkt", -1, m_daten.Zirkulationsstrom * 3600.0))
                              : QStringLiteral("-"));
}

void TWWverbraucherDlg::CBZirkulationClick(bool benutzer) {
  PageControl1->setTabVisible(PageControl1->indexOf(TSZirkulation), CBZirkulation->isChecked());
  // The pass calls this method again through setdata(), then with false, which ends the chain.
  if (benutzer) uebernimmUndRechne();
}

void TWWverbraucherDlg::RBTagesverbrauchClick(bool benutzer) {
  if (benutzer) {
    // Stored before the pass, because setdata() sets the radio buttons from this field and would
    // otherwise undo the click.
    parameter().Tagesangabe = RBTagesverbrauch->isChecked() ? 1 : 0;
    uebernimmUndRechne();
  }
  // Just the edit of the chosen kind accepts input; the other one shows the result.
  NTagesVerbrauch->setEnabled(RBTagesverbrauch->isChecked());
  NJahresverbrauch->setEnabled(!RBTagesverbrauch->isChecked());
}

void TWWverbraucherDlg::CBKWberechnenClick(bool benutzer) {
  // Calculated temperatures cannot be typed in. The enabling comes before the pass, so a lock set
  // by rechne() remains.
  for (TNEdit* e : {NTKWFeb, NTKWAug}) e->setEnabled(!CBKWberechnen->isChecked());
  if (benutzer) uebernimmUndRechne();
}

void TWWverbraucherDlg::CBallegleichClick(bool benutzer) {
  const bool gleich = CBallegleich->isChecked();
  TagesUhr1->Set_allegleich(gleich);
  UpDown1->setVisible(!gleich);
  Edit2->setVisible(!gleich);
  // The caption was not kept as a member and is found by the object name given in the constructor.
  if (auto* label = findChild<QLabel*>(QStringLiteral("LWochentag"))) label->setVisible(!gleich);
  UpDown1->blockSignals(true);
  UpDown1->setValue(0);
  UpDown1->blockSignals(false);
  // Called directly because the signal is blocked above and setValue(0) would send none anyway if
  // the value was already 0. This way the clock returns to the first weekday in either case.
  UpDown1Click(0);
  if (benutzer) uebernimmUndRechne();
}

void TWWverbraucherDlg::UpDown1Click(int tag) { ZeigeWochentag(*TagesUhr1, *Edit2, tag); }

void TWWverbraucherDlg::N_AnzahlExit() {
  auto* edit = qobject_cast<QLineEdit*>(sender());
  // editingFinished also arrives when nothing was typed, and again on leaving the field after
  // Return; isModified() filters that out. If the check fails, the mark stays set and leaving the
  // field tests it again.
  if (edit == nullptr || !edit->isModified() || !pruefeEingaben()) return;
  // Cleared before the pass, so a further signal for the same input does not start a second one.
  edit->setModified(false);
  uebernimmUndRechne();
}

void TWWverbraucherDlg::btnauswaehlenClick() {
  TAbstractKomp* profil = lastgang();
  if (profil == nullptr) return;
  const std::string datei = WaehleLastgangdatei(*profil);
  // An empty name means that no file was chosen; the present profile stays.
  if (datei.empty()) return;
  TAbstractKomp* platz = profil;
  ladeKomponente(datei, platz);
  // Looks the profile up again by name and so does not depend on the pointer from before the
  // loading.
  zeigeLastgang();
  uebernimmUndRechne();
}

void TWWverbraucherDlg::BtnParameterClick() {
  TAbstractKomp* profil = lastgang();
  if (profil == nullptr) return;
  zeigeKomponentendialog(profil);
  zeigeLastgang();
  // The profile's dialog may have changed data on which the demand depends, so everything is
  // calculated anew.
  uebernimmUndRechne();
}

void ZeigeWWverbraucherDlg(TAbstractKomp& komponente, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TWWverbraucherDlg dialog;
  // Binding has to precede the showing, since FormShow() and the calculation need the component.
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
