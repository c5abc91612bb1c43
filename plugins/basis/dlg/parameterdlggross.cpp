/*
 * Runs the common frame of a component's parameter window: tabs, button bar, numeric edits and the
 * result code the caller receives. setzeKomponente comes before the window is shown, since
 * FormShow works with the component and folder set there. FormShow takes a copy of the component
 * and fills the form; OK, back and forward check the edits, write them into the component and
 * compare it with the copy, while cancel restores the copy. Changes made in subdialogs reach the
 * result through two flags that are combined with this comparison.
 */
#include "plugins/basis/dlg/parameterdlggross.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/berichtansicht.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/pluginfunktionen.h"

namespace {

// Properties of a numeric edit: the text it was given and the stored value
// it showed.
constexpr const char* EigenschaftText = "NeditText";
constexpr const char* EigenschaftWert = "NeditWert";
// Records of this output state and kind are not offered in the result list.
constexpr uint8_t AusgabeVerborgen = 3;

// The library-status box, index = status 0 to 6.
constexpr const char* Bibliotheksstati[] = {N_("keine Bibliothek"), N_("Quelvo"),   N_("Anwender"),
                                            N_("Hersteller"),       N_("gepruEft"), "Übereinstimmungsnachweis",
                                            N_("Sondernorm 1")};

// The button is appended to the row, so the order of the calls is the order on screen.
QPushButton* knopf(QWidget* eltern, QBoxLayout* zeile, const char* name, const std::string& text) {
  auto* k = new QPushButton(QtText(text), eltern);
  k->setObjectName(QString::fromLatin1(name));
  zeile->addWidget(k);
  return k;
}

std::string klassengruppeVon(TAbstractKomp& k) {
  std::string gruppe;
  k.getKlassengruppe(gruppe);
  return gruppe;
}

// The overload with an error code is used so that a missing or unreadable path gives false instead
// of an exception. A directory gives false too.
bool istDatei(const std::string& datei) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(datei, fehler);
}

}  // namespace

TParameterDlggross::TParameterDlggross(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("ParameterDlggross"));
  baueFormular();
  // A units table that cannot be loaded does not stop the dialog; it opens and just leaves a debug
  // message.
  try {
    Einheiten2.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Parameterdialog ohne Einheitentabelle: ") + fehler.what());
  }
}

TParameterDlggross::~TParameterDlggross() = default;

void TParameterDlggross::baueFormular() {
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  // The pages are created without a parent, because addTab hands them to the tab widget.
  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  Parameterspalte = new QVBoxLayout(TabSheet1);
  auto* namenszeile = new QHBoxLayout;
  Label2 = new QLabel(QtText(_("Bezeichnung:")), TabSheet1);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit1 = new QLineEdit(TabSheet1);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setMaxLength(255);
  namenszeile->addWidget(Label2);
  namenszeile->addWidget(Edit1, 1);
  Parameterspalte->addLayout(namenszeile);
  // This stretch stays the last item of the column and pushes the fields to the top.
  // fuegeParameterHinzu relies on it being there.
  Parameterspalte->addStretch();
  PageControl1->addTab(TabSheet1, QtText(_("Parameter")));

  TabSheet2 = new QWidget;
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  auto* ergebnisspalte = new QVBoxLayout(TabSheet2);
  ErgCheckListBox1 = new TErgCheckListBox(TabSheet2);
  ErgCheckListBox1->setObjectName(QStringLiteral("ErgCheckListBox1"));
  EditMindesklassenkennung = new QLineEdit(TabSheet2);
  EditMindesklassenkennung->setObjectName(QStringLiteral("EditMindesklassenkennung"));
  // Stays hidden until FormShow finds the quality mode switched on.
  EditMindesklassenkennung->hide();
  ergebnisspalte->addWidget(ErgCheckListBox1);
  ergebnisspalte->addWidget(EditMindesklassenkennung);
  PageControl1->addTab(TabSheet2, QtText(_("Ergebnisdatei")));

  TSRichEdit = new QWidget;
  TSRichEdit->setObjectName(QStringLiteral("TSRichEdit"));
  auto* vorschau = new QVBoxLayout(TSRichEdit);
  HTMLabel1 = new TBerichtAnsicht(TSRichEdit);
  HTMLabel1->setObjectName(QStringLiteral("HTMLabel1"));
  vorschau->addWidget(HTMLabel1);
  PageControl1->addTab(TSRichEdit, QtText(_("Druckvorausschau")));
  spalte->addWidget(PageControl1, 1);

  PanButtons = new QWidget(this);
  PanButtons->setObjectName(QStringLiteral("PanButtons"));
  PanButtons->setFixedHeight(BottomPanelHoehe);
  // Without this the panel would not paint the window colour set in its palette below.
  PanButtons->setAutoFillBackground(true);
  QPalette farbe = PanButtons->palette();
  farbe.setColor(QPalette::Window, QtFarbe(FarbeButton));
  PanButtons->setPalette(farbe);
  auto* zeile = new QHBoxLayout(PanButtons);
  zeile->setContentsMargins(8, 5, 8, 5);
  Btnzurueck = knopf(PanButtons, zeile, "Btnzurueck", "<< " + _("ZuruEck"));
  Btnvor = knopf(PanButtons, zeile, "Btnvor", _("Weiter") + " >>");
  BtnLaden = knopf(PanButtons, zeile, "BtnLaden", _("AuswaEhlen..."));
  BtnNeu = knopf(PanButtons, zeile, "BtnNeu", _("Neu..."));
  BtnDelete = knopf(PanButtons, zeile, "BtnDelete", _("LoEschen..."));
  Btnspeichern = knopf(PanButtons, zeile, "Btnspeichern", _("Speichern"));
  Btnprint = knopf(PanButtons, zeile, "Btnprint", _("Drucken"));
  BntParamList = knopf(PanButtons, zeile, "BntParamList", _("Parameterliste"));
  CBBibostatus = new QComboBox(PanButtons);
  CBBibostatus->setObjectName(QStringLiteral("CBBibostatus"));
  for (const char* status : Bibliotheksstati) CBBibostatus->addItem(QtText(Uebersetze(status)));
  zeile->addWidget(CBBibostatus);
  zeile->addStretch();
  BtnOK = knopf(PanButtons, zeile, "BtnOK", _("&OK"));
  BtnOK->setDefault(true);
  BtnAbbruch = knopf(PanButtons, zeile, "BtnAbbruch", _("Abbrechen"));
  BtnSchliessen = knopf(PanButtons, zeile, "BtnSchliessen", _("&SchlieSZen"));
  spalte->addWidget(PanButtons);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  spalte->addWidget(StatusBar1);

  // OK, back and forward share one handler and differ just in the code they pass, so checking,
  // writing and comparing are the same for all three.
  connect(BtnOK, &QPushButton::clicked, this, [this] { BtnOKClick(DialogOK); });
  connect(Btnzurueck, &QPushButton::clicked, this, [this] { BtnOKClick(DialogZurueck); });
  connect(Btnvor, &QPushButton::clicked, this, [this] { BtnOKClick(DialogVor); });
  connect(BtnAbbruch, &QPushButton::clicked, this, [this] { BtnAbbruchClick(); });
  connect(BtnLaden, &QPushButton::clicked, this, [this] { BtnLadenClick(); });
  connect(BtnSchliessen, &QPushButton::clicked, this, [this] { BtnSchliessenClick(); });
  connect(Btnspeichern, &QPushButton::clicked, this, [this] { BtnspeichernClick(); });
  connect(BtnDelete, &QPushButton::clicked, this, [this] { BtnDeleteClick(); });
  connect(BtnNeu, &QPushButton::clicked, this, [this] { BtnNeuClick(); });
  connect(Btnprint, &QPushButton::clicked, this, [this] { BtnprintClick(); });
  connect(BntParamList, &QPushButton::clicked, this, [this] { BntParamListClick(); });
  // The signal activated fires on a choice by the user, not on setCurrentIndex, so FormShow can
  // preset the box without running the handler.
  connect(CBBibostatus, &QComboBox::activated, this, [this](int index) { CBBibostatusChange(index); });
  connect(EditMindesklassenkennung, &QLineEdit::editingFinished, this, [this] { EditMindesklassenkennungExit(); });
  resize(Breite, Hoehe);
}

void TParameterDlggross::fuegeParameterHinzu(QWidget* feld) {
  // Inserts before the closing stretch. At first the column holds the name row and the stretch,
  // count 2, so the first field goes to index 1, the next to index 2, and they keep the order of
  // the calls.
  Parameterspalte->insertWidget(Parameterspalte->count() - 1, feld);
}

// These three do nothing here. FormShow calls setdata, getdata and aktualisiereAnzeige in that
// order; BtnOKClick calls getdata before it compares and aktualisiereAnzeige afterwards.
void TParameterDlggross::aktualisiereAnzeige() {}
void TParameterDlggross::getdata() {}
void TParameterDlggross::setdata() {}

// Selects the mode and the visible buttons from the component and its Verwaltungsrec. Returns
// whether choosing another component is suppressed. With null it returns false at once and leaves
// the buttons and modes as they were.
bool TParameterDlggross::setzeKomponente(TAbstractKomp* komponente, bool mitNavigation) {
  m_komponente = komponente;
  if (komponente == nullptr) return false;
  // A component without a window handle is being edited in the library: the window then offers
  // save, delete, print and close instead of OK and cancel.
  m_bibliotheksmodus = komponente->getFensterHandleRef() == nullptr;
  TVerwaltungsrec verwaltung{};
  komponente->getVerwaltungsrec(verwaltung);
  // The folder gets its trailing separator here because FormShow appends the file name directly.
  // An empty folder stays empty and does not turn into the root directory.
  m_ordner = verwaltung.Ordner.str().empty() ? std::string() : MitPfadtrenner(verwaltung.Ordner.str());
  m_variationsmodus = verwaltung.Flag2[0] != 0;
  m_auswahlVerborgen = verwaltung.Flag2[1] != 0;

  const bool bibliothek = m_bibliotheksmodus;
  BtnOK->setVisible(!bibliothek);
  BtnAbbruch->setVisible(!bibliothek);
  for (QPushButton* k : {BtnSchliessen, Btnprint, BtnDelete, Btnspeichern}) k->setVisible(bibliothek);
  // Just the low byte of Auswaehlbar decides; higher bits are ignored.
  const bool auswaehlbar = (komponente->getKennungPtr()->Auswaehlbar & 0xFF) != 0;
  BtnLaden->setVisible(auswaehlbar && !m_auswahlVerborgen);
  // Back and forward need all three: the caller's wish, the component's flag and a mode other than
  // the library's.
  const bool schrittweise = mitNavigation && verwaltung.Flag[3] != 0 && !bibliothek;
  Btnzurueck->setVisible(schrittweise);
  Btnvor->setVisible(schrittweise);
  BtnNeu->hide();
  // Has to follow the loop above, which shows the print button for every library component.
  if (bibliothek && Pfade().Sprache != "deu") Btnprint->hide();
  PageControl1->setTabVisible(PageControl1->indexOf(TSRichEdit), bibliothek && Pfade().Qualitaetsmodus);
  return m_auswahlVerborgen;
}

// Records whether saving overwrites an existing file and labels the button to match; the leading
// "&" makes the first letter its shortcut.
void TParameterDlggross::setzeAktualisieren(bool aktualisieren) {
  m_aktualisieren = aktualisieren;
  Btnspeichern->setText(QtText("&" + (aktualisieren ? _("Aktualisieren") : _("Speichern"))));
}

// The form is filled on each show event, so a window shown again starts with fresh flags and a
// fresh copy.
void TParameterDlggross::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  FormShow();
}

void TParameterDlggross::FormShow() {
  TNubForm::FormShow();
  // isHidden tells whether the button was hidden explicitly, as setzeKomponente does in library
  // mode; the focus then goes to the close button.
  if (BtnOK->isHidden()) BtnSchliessen->setFocus();
  const bool qualitaet = Pfade().Qualitaetsmodus;
  BntParamList->setVisible(qualitaet);
  CBBibostatus->setVisible(qualitaet);
  EditMindesklassenkennung->setVisible(qualitaet);
  m_parameterGeaendert = m_kennungGeaendert = m_ersetzen = false;
  if (m_komponente == nullptr) return;

  const TKomponentenKennung& kennung = *m_komponente->getKennungPtr();
  if (qualitaet) EditMindesklassenkennung->setText(QtText(kennung.Optionen.str()));
  // "Update" is offered just when both hold: the file already exists in the folder and the record
  // has the user's library status. For other records the button says "Save", even if their file
  // exists.
  setzeAktualisieren(istDatei(m_ordner + kennung.Dateiname.str()) &&
                     kennung.Bibliotheksstatus == BibliotheksstatusAnwender);
  std::string titel;
  m_komponente->getDetailBezeichnung(titel, -1);
  setWindowTitle(QtText(titel));
  fuelleErgebnisliste();
  // The copies come first: what setdata and getdata write into the
  // component while the form fills is undone by cancel, and OK compares
  // with the component as it was before the dialog.
  m_kopie.emplace(*m_komponente);
  setdata();
  getdata();
  aktualisiereAnzeige();
  PageControl1->setCurrentIndex(0);
  zeigeHtml(false);
  // The dialog watches the events of each numeric edit; for a TAdvNEdit that is the inner edit.
  // Installing the same filter again on a later show does not double it, as Qt drops the earlier
  // entry.
  for (QWidget* edit : numerischeEdits()) {
    if (auto* panel = qobject_cast<TAdvNEdit*>(edit))
      panel->Edit().installEventFilter(this);
    else
      edit->installEventFilter(this);
  }
  CBBibostatus->setCurrentIndex(kennung.Bibliotheksstatus);
  resize(Breite, Hoehe);
}

// Fills the list with the component's result records and keeps a pointer to each in m_ergebnisse.
// Row i belongs to entry i, so both are cleared and extended together. The records still belong to
// the component and must outlive the list.
void TParameterDlggross::fuelleErgebnisliste() {
  ErgCheckListBox1->clear();
  m_ergebnisse.clear();
  std::string schluessel;
  m_komponente->getDetailschluessel(schluessel);
  TKomponentenDetailBez bezeichnung(" ", 0, "");
  bezeichnung.Setze(m_komponente->getKennungPtr()->Name.str(), schluessel, m_komponente->getDetailindex());
  const std::string detail = bezeichnung.ZusatzUebersetzt();
  for (const std::unique_ptr<Ergrec>& e : m_komponente->getErgrecListe()) {
    // Skipped records get no row, so schreibeErgebnisauswahl leaves their output state alone.
    if (e->Ausgabe == AusgabeVerborgen || e->Einheit == ErgrecMomentanwert) continue;
    std::string einheit;
    // Kind 19 is not looked up and shows empty brackets. A lookup that throws ends the same way,
    // so one bad record does not cost the whole list.
    if (e->Einheit != 19) {
      try {
        einheit = UebersetzteEinheit(ErgebnisartEinheit("", e->Einheit));
      } catch (const std::exception& fehler) {
        DebugMeldung(std::string("Ergebnisliste: ") + fehler.what());
      }
    }
    const std::string text = Uebersetze(e->Langname.str()) + detail + "  :  " + Uebersetze(e->Kurzname.str()) + detail +
                             " : [ " + einheit + " ]  ";
    // The third check state stands for results that are output in any case;
    // schreibeErgebnisauswahl maps the three states back the same way.
    ErgCheckListBox1->FuegeHinzu(QtText(text), e->Ausgabe == ErgrecAusgeben        ? Qt::Checked
                                               : e->Ausgabe == ErgrecImmerAusgeben ? Qt::PartiallyChecked
                                                                                   : Qt::Unchecked);
    m_ergebnisse.push_back(e.get());
  }
}

void TParameterDlggross::schreibeErgebnisauswahl() {
  for (size_t i = 0; i < m_ergebnisse.size() && i < static_cast<size_t>(ErgCheckListBox1->count()); ++i) {
    const Qt::CheckState zustand = ErgCheckListBox1->item(static_cast<int>(i))->checkState();
    m_ergebnisse[i]->Ausgabe = zustand == Qt::Checked            ? ErgrecAusgeben
                               : zustand == Qt::PartiallyChecked ? ErgrecImmerAusgeben
                                                                 : ErgrecNichtAusgeben;
  }
}

// A failure while building the view leaves it empty and is logged; the dialog itself stays usable.
void TParameterDlggross::zeigeHtml(bool druck) {
  try {
    HTMLabel1->ZeigeKomponente(m_komponente, druck);
  } catch (const std::exception& fehler) {
    HTMLabel1->clear();
    DebugMeldung(std::string("HTML-Ansicht: ") + fehler.what());
  }
}

std::vector<QWidget*> TParameterDlggross::numerischeEdits() const {
  std::vector<QWidget*> edits;
  // The search is recursive, so edits inside nested panels and on all tabs are found. It runs anew
  // at each call and therefore includes fields added later.
  for (QWidget* w : findChildren<QWidget*>())
    if (qobject_cast<TAdvNEdit*>(w) != nullptr || dynamic_cast<TNEdit*>(w) != nullptr) edits.push_back(w);
  return edits;
}

// Stops at the first edit that fails and returns false, which keeps the dialog open. In quality
// mode the component's name is shown as well.
bool TParameterDlggross::pruefeEingaben() {
  for (QWidget* w : numerischeEdits()) {
    auto* panel = qobject_cast<TAdvNEdit*>(w);
    // The cast cannot give null here: numerischeEdits returns widgets of these two types and the
    // other one was ruled out.
    const bool gut = panel != nullptr ? panel->PruefeEingabe(true) : PruefeNEdit(*dynamic_cast<TNEdit*>(w), true);
    if (gut) continue;
    if (Pfade().Qualitaetsmodus && m_komponente != nullptr)
      ZeigeNachricht(Format(_("interneMeldung: Componenten name: %s"), {m_komponente->getKennungPtr()->Name.str()}));
    return false;
  }
  return true;
}

// Combines the button with what has changed. The component is compared with its copy for OK, back
// and forward alone; for other buttons just the flags count, which subdialogs may have set.
int32_t TParameterDlggross::ergebnis(int32_t knopf) const {
  const bool vergleichen = m_kopie.has_value() && (knopf == DialogOK || knopf == DialogZurueck || knopf == DialogVor);
  const bool kennung = m_kennungGeaendert || (vergleichen && m_kopie->KennungGeaendert());
  const bool parameter = m_parameterGeaendert || (vergleichen && m_kopie->ParameterGeaendert());
  return Dialogergebnis(knopf, kennung, parameter);
}

void TParameterDlggross::BtnOKClick(int32_t knopf) {
  if (!pruefeEingaben()) return;
  if (m_komponente == nullptr) {
    done(knopf);
    return;
  }
  // The form must be written into the component before ergebnis runs, or the comparison with the
  // copy would miss what was just entered.
  schreibeErgebnisauswahl();
  getdata();
  int32_t code = ergebnis(knopf);
  // A component with changed values becomes the user's own, whatever its status was. This comes
  // after ergebnis so that the new status does not itself count as a change.
  if (code >= DialogParameterGeaendert && code < DialogErsetzen)
    m_komponente->getKennungPtr()->Bibliotheksstatus = BibliotheksstatusAnwender;
  aktualisiereAnzeige();
  // The replacement mark is added on top of the finished code, so the caller can subtract it and
  // still read the change, as zeigeKomponentendialog does.
  if (m_ersetzen) {
    code += DialogErsetzen;
    m_ersetzen = false;
  }
  m_kopie.reset();
  done(code);
}

void TParameterDlggross::BtnAbbruchClick() {
  const int32_t code = ergebnis(DialogAbbruch);
  // Puts the component back to its state before setdata and getdata first ran in FormShow. The
  // copy is dropped afterwards, so nothing is restored twice.
  if (m_kopie) m_kopie->StelleWiederHer();
  m_kopie.reset();
  done(code);
}

// Qt comes here on Escape and on closing the window. Outside the library this must act like the
// cancel button, or values already written would remain in the component.
void TParameterDlggross::reject() {
  if (m_bibliotheksmodus || m_komponente == nullptr)
    done(DialogAbbruch);
  else
    BtnAbbruchClick();
}

// In the library the caller gets the choice at once, without a check. Elsewhere the entries are
// first accepted as with OK, or as with forward when that button is shown, and the code carries
// the replacement mark.
void TParameterDlggross::BtnLadenClick() {
  if (m_bibliotheksmodus) {
    done(DialogAuswahl);
    return;
  }
  m_ersetzen = true;
  BtnOKClick(Btnvor->isHidden() ? DialogOK : DialogVor);
  if (result() == 0) m_ersetzen = false;  // the check refused: nothing is replaced
}

void TParameterDlggross::BtnSchliessenClick() {
  if (!m_bibliotheksmodus) return;
  // Invalid entries hold the window open in quality mode only. Closing does not write the form
  // into the component.
  if (Pfade().Qualitaetsmodus && !pruefeEingaben()) return;
  done(DialogSchliessen);
}

void TParameterDlggross::BtnNeuClick() { setzeAktualisieren(false); }

void TParameterDlggross::getNeditData(TNEdit& edit, TFeldbezug<double> wert, double f, double plin, double plout) {
  wert.schreibe(gespeicherterWert(
      edit, edit.text(), [&] { return edit.GetWert(); }, f, plin, plout));
}

// Shows the stored value, converted by f, plin and plout. Mode "round", in any case, shows a whole
// number; an empty mode shows the value as it is; another mode leaves the text alone.
void TParameterDlggross::setNeditData(TNEdit& edit, TFeldbezug<double> wert, double f, double plin, double plout,
                                      const std::string& modus) {
  const double angezeigt = NeditAnzeigewert(wert.lies(), f, plin, plout);
  if (GleichOhneGross(modus, "round")) {
    edit.SetWert(angezeigt);
    // The rounding affects the text only. If 12.6 is stored and "13" shown, an untouched edit
    // gives back 12.6, because merkeAnzeige keeps the stored value; after typing "14" the text is
    // converted instead.
    edit.setText(QtText(ZahlText(std::nearbyint(edit.Kern().Angezeigt(angezeigt)))));
  } else if (modus.empty()) {
    edit.SetWert(angezeigt);
  }
  // Must follow SetWert and setText, since it records the text as it now stands in the edit.
  merkeAnzeige(edit, edit.text(), wert.lies());
  merkePosition(edit, wert, f);
  markiereVariation(edit);
}

void TParameterDlggross::getAdvNeditData(TAdvNEdit& edit, TFeldbezug<double> wert, double f, double plin,
                                         double plout) {
  wert.schreibe(gespeicherterWert(
      edit, edit.Edit().text(), [&] { return edit.GetWert(); }, f, plin, plout));
}

double TParameterDlggross::gespeicherterWert(const QWidget& edit, const QString& text,
                                             const std::function<double()>& angezeigt, double f, double plin,
                                             double plout) const {
  // An edit the planner left as it was shown gives the stored value back
  // unchanged: the text shows it rounded and in the user's unit.
  if (edit.property(EigenschaftText).isValid() && edit.property(EigenschaftText).toString() == text)
    return edit.property(EigenschaftWert).toDouble();
  if (f == 0.0 && Pfade().Qualitaetsmodus)
    ZeigeNachricht("Achtung!: in getNeditData(Nedit,V,f,plin,plout) ist f=0.0 wird zu 1 gesetzt");
  return NeditSpeicherwert(angezeigt(), f, plin, plout);
}

void TParameterDlggross::merkeAnzeige(QWidget& edit, const QString& text, double wert) {
  edit.setProperty(EigenschaftText, text);
  edit.setProperty(EigenschaftWert, wert);
}

void TParameterDlggross::setAdvNeditData(TAdvNEdit& edit, TFeldbezug<double> wert, double f, double plin,
                                         double plout) {
  edit.SetWert(NeditAnzeigewert(wert.lies(), f, plin, plout));
  merkeAnzeige(edit, edit.Edit().text(), wert.lies());
  merkePosition(edit, wert, f);
  markiereVariation(edit);
}

// Gives direct access to the component's parameter block: writing into the span changes the
// component. The size must match exactly, so a dialog cannot lay its structure over the block of a
// different component.
std::span<uint8_t> TParameterDlggross::parameterbytes(size_t groesse) const {
  auto* komponente = SelbstAls<TUrKomp>(m_komponente);
  if (komponente == nullptr || komponente->Parameterbytes().size() != groesse)
    throw std::logic_error(objectName().toStdString() + ": die Komponente hat keinen passenden Parameterblock");
  return komponente->Parameterbytes();
}

// Notes on the edit where its value lies in the parameter block, as an offset in bytes, and with
// which factor it is shown. A value outside the block, or a component without one, gives position
// 0.
void TParameterDlggross::merkePosition(QWidget& edit, TFeldbezug<double> wert, double faktor) {
  int32_t position = 0;
  if (auto* ur = SelbstAls<TUrKomp>(m_komponente)) {
    const std::span<uint8_t> block = ur->Parameterbytes();
    const unsigned char* adresse = wert.Adresse();
    // The whole double must fit. In a block of 24 bytes offset 16 is accepted, as 16 + 8 = 24, and
    // offset 17 is not.
    if (!block.empty() && adresse >= block.data() && adresse + sizeof(double) <= block.data() + block.size())
      position = static_cast<int32_t>(adresse - block.data());
  }
  edit.setProperty("Position", position);
  edit.setProperty("Faktor", faktor == 0.0 ? 1.0 : faktor);
}

int32_t TParameterDlggross::Tag(const QWidget& edit) { return edit.property("Tag").toInt(); }
void TParameterDlggross::SetzeTag(QWidget& edit, int32_t tag) { edit.setProperty("Tag", tag); }
int32_t TParameterDlggross::Position(const QWidget& edit) { return edit.property("Position").toInt(); }
double TParameterDlggross::Faktor(const QWidget& edit) {
  // An edit without a noted factor counts as factor 1, so callers can multiply or divide by it.
  const QVariant faktor = edit.property("Faktor");
  return faktor.isValid() ? faktor.toDouble() : 1.0;
}

// Shows the subcomponent's dialog and collects its changes in the two flags for this dialog's own
// result. The pointer is a reference because a replacement exchanges the component behind it; the
// loop then opens the new one.
void TParameterDlggross::zeigeKomponentendialog(TAbstractKomp*& unterkomponente) {
  while (unterkomponente != nullptr) {
    int32_t code = ModusUnterdialog;
    unterkomponente->showdialog(code, nullptr);
    if (code >= DialogErsetzen) {
      if (ersetzeUnterkomponente(unterkomponente)) {
        m_parameterGeaendert = true;
        continue;  // the new component's dialog
      }
      // Nothing was replaced, so the mark is taken off and the remaining code is judged like that
      // of a normal close.
      code -= DialogErsetzen;
    }
    if (code >= DialogParameterGeaendert) m_parameterGeaendert = true;
    if (code >= DialogKennungGeaendert) m_kennungGeaendert = true;
    return;
  }
}

// Lets the user pick another component and has the owner exchange it. Returns true only if the
// pointer has changed; without an owner, or when the choice is cancelled, it returns false.
bool TParameterDlggross::ersetzeUnterkomponente(TAbstractKomp*& unterkomponente) {
  TAbstractKomp* besitzer = unterkomponente->getmyowner();
  if (besitzer == nullptr) return false;
  TAbstractKomp* vorher = unterkomponente;
  if (unterkomponente->istDatenbankKomponente()) {
    // In choosing mode: the product dialog lets a product be taken.
    TAbstractKomp* neu = unterkomponente->waehleAusDatenbank(WurzelKomponente(unterkomponente), 1);
    if (neu == nullptr) return false;
    try {
      besitzer->ersetzeKomponente(unterkomponente, neu);
    } catch (const QuelException& fehler) {
      // The owner did not take the new component, so it is released here; after a successful
      // exchange it must not be.
      GibKomponenteFrei(neu);
      MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
    }
    return unterkomponente != vorher;
  }
  bool flag = false;
  std::string optionen, firma;
  unterkomponente->getAnzeigename(flag, optionen, 255);
  unterkomponente->getFirmenkennungFilter(firma);
  TLadeauftrag auftrag;
  auftrag.Interaktiv = true;
  auftrag.Kennung = *unterkomponente->getKennungPtr();
  auftrag.Kennung.Klassengruppe = klassengruppeVon(*unterkomponente);
  // Both filters travel in one string: options "A" and company "B" give "A;B". The semicolon stays
  // even if one part is empty.
  auftrag.Optionsfilter = optionen + ";" + firma;
  const std::string datei = RufeLadedialog(auftrag);
  if (datei.empty() || !istDatei(datei)) return false;
  besitzer->ersetzeAusDateiMitMeldung(unterkomponente, datei, true);
  return unterkomponente != vorher;
}

void TParameterDlggross::ladeKomponente(const std::string& datei, TAbstractKomp*& unterkomponente) {
  // Set before the load and regardless of its outcome, so the dialog's result counts the
  // parameters as changed.
  m_parameterGeaendert = true;
  if (m_komponente != nullptr) m_komponente->ersetzeAusDateiMitMeldung(unterkomponente, datei, true);
}
