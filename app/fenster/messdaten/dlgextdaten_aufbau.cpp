// The wizard's controls: the six pages, the three tables and the buttons.
#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidgetAction>
#include <functional>

#include "app/fenster/knopfleiste.h"
#include "app/fenster/messdaten/bearbeitungstabelle.h"
#include "app/fenster/messdaten/dlgextdaten.h"
#include "app/fenster/messdaten/ergebnistabelle.h"
#include "app/fenster/messdaten/rohtabelle.h"
#include "app/fenster/messdaten/suchdialoge.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

// Returns the very pointer it was given, with its concrete type, so a control can be created,
// named and stored in one expression without a cast. The object name is what a findChild() or a
// style sheet selects the control by, so renaming one can break such a lookup without a compiler
// error.
template <class T>
T* benannt(T* kontrolle, const char* name) {
  kontrolle->setObjectName(name);
  return kontrolle;
}

// The msgid must be the untranslated literal, since the lookup happens here on each call. The
// label belongs to `eltern` and is freed with it.
QLabel* text(QWidget* eltern, const char* msgid) { return new QLabel(QtText(_(msgid)), eltern); }

// The group makes its buttons exclusive and also carries the click signal for them. No id is
// passed to addButton(), so Qt hands out negative ones; code has to ask the buttons themselves
// with isChecked() instead of using the group's ids.
QRadioButton* radio(QWidget* eltern, const char* name, const char* msgid, QButtonGroup* gruppe) {
  auto* knopf = benannt(new QRadioButton(QtText(_(msgid)), eltern), name);
  gruppe->addButton(knopf);
  return knopf;
}

QPushButton* knopf(QWidget* eltern, const char* name, const char* msgid) {
  return benannt(new QPushButton(QtText(_(msgid)), eltern), name);
}

// The range is set before a caller connects anything. A new spin box holds 0, and a minimum of 1
// lifts it to 1 at once; with a connection already in place, that correction would arrive as a
// user's change.
QSpinBox* zahlfeld(QWidget* eltern, const char* name, int minimum, int maximum) {
  auto* feld = benannt(new QSpinBox(eltern), name);
  feld->setRange(minimum, maximum);
  return feld;
}

// Two decimals limit the stored value as well as the display: setValue(1.234) leaves 1.23 in the
// field, and that is what value() returns afterwards.
QDoubleSpinBox* wertfeld(QWidget* eltern, const char* name) {
  auto* feld = benannt(new QDoubleSpinBox(eltern), name);
  feld->setRange(0, 1e9);
  feld->setDecimals(2);
  feld->setSingleStep(0.1);
  return feld;
}

// A one-character field beside its radio button: typing in it chooses the
// button and runs `gewaehlt`.
QLineEdit* zeichenfeld(QWidget* eltern, const char* name, QRadioButton* knopf, const std::function<void()>& gewaehlt) {
  auto* feld = benannt(new QLineEdit(eltern), name);
  feld->setMaxLength(1);
  feld->setMaximumWidth(40);
  // textEdited comes from typing alone, not from setText(), so filling the field from a
  // description leaves the radio buttons as they are. The button is checked first because
  // `gewaehlt` must find the new choice in place, and it is called by hand because setChecked()
  // does not raise the group's buttonClicked. The button serves as context, so the connection ends
  // with it.
  QObject::connect(feld, &QLineEdit::textEdited, knopf, [knopf, gewaehlt] {
    knopf->setChecked(true);
    gewaehlt();
  });
  return feld;
}

// While the vertical scroll bar is dragged, a hint names the top row.
void Rollhinweis(QTableView* ansicht, std::function<QString(const QAbstractItemModel&, int)> text) {
  QScrollBar* leiste = ansicht->verticalScrollBar();
  // sliderMoved is raised while the user holds the slider, so scrolling by wheel, by keys or from
  // code shows no hint. The text function is copied into the connection and outlives this call.
  QObject::connect(leiste, &QScrollBar::sliderMoved, ansicht, [ansicht, leiste, text](int) {
    // rowAt() takes a height within the viewport, so 0 asks for the row at its upper edge. An
    // empty table answers -1, and then no hint is shown, as the text function would be asked for a
    // row that does not exist.
    const int zeile = ansicht->rowAt(0);
    if (zeile >= 0) QToolTip::showText(QCursor::pos(), text(*ansicht->model(), zeile), leiste);
  });
}

}  // namespace

// Builds from the top down: title, pages, tables, button bar, then the two dialogs. The order of
// the calls matters, since the dialogs are bound to the edit view and its undo history, which
// baueTabellen creates. The page builders may refer to those members earlier only because their
// lambdas read them at the click.
void TDlgExtDaten::baue() {
  auto* spalte = new QVBoxLayout(this);
  m_titel = benannt(new QLabel(this), "LblTitel");
  spalte->addWidget(m_titel);
  m_seiten = benannt(new QStackedWidget(this), "PCSeiten");
  // The position in this list becomes the index in the stack and has to match TSeite, from
  // Definition = 0 to Ergebnis = 5. A braced list is evaluated from left to right, so the pages
  // are also built in that order. They are created without a parent; addWidget() makes the stack
  // their owner.
  for (QWidget* seite : {baueDefinitionsseite(), baueDateiseite(), baueFormatseite(), baueSpaltenseite(),
                         baueBearbeitungsseite(), baueErgebnisseite()})
    m_seiten->addWidget(seite);
  spalte->addWidget(m_seiten);
  // The tables go into the dialog's own column below the stack instead of into a page, so they are
  // not switched along with the pages and their visibility has to be handled separately.
  baueTabellen(*spalte);
  const auto knoepfe = BaueKnopfleiste(*this, *spalte,
                                       {{"BtnZurueck", QtText(_("&zuruEck"))},
                                        {"BtnWeiter", QtText(_("&weiter"))},
                                        {"BtnHilfe", QtText(_("&Hilfe"))},
                                        {"BtnAbbrechen", QtText(_("&Abbrechen"))}});
  // The indexes follow the order of the list passed to BaueKnopfleiste; inserting a button there
  // shifts these assignments.
  m_zurueck = knoepfe[0];
  m_weiter = knoepfe[1];
  m_hilfe = knoepfe[2];
  m_abbrechen = knoepfe[3];
  m_suchen = new TMyAsgFindDlg(this);
  m_ersetzen = new TMyAsgReplaceDialog(this);
  m_suchen->Binde(m_bearbeitungsansicht);
  m_ersetzen->Binde(m_bearbeitungsansicht);
  // The replace dialog gets the same undo stack that the undo and redo buttons of page 5 work on,
  // so both share one history.
  m_ersetzen->BindeVerlauf(&m_bearbeitung->Verlauf());
}

QWidget* TDlgExtDaten::baueDefinitionsseite() {
  auto* seite = benannt(new QWidget, "TS_1_Messwertdefinition");
  auto* spalte = new QVBoxLayout(seite);
  spalte->addWidget(text(seite, "Folgende DatensaEtze koEnnen aufbereitet werden:"));
  // The list stays empty here; its entries come from the catalogue, and their order counts,
  // because m_gewaehlt keeps the chosen entries in list order.
  m_liste = benannt(new QListWidget(seite), "CLBDatensaetze");
  spalte->addWidget(m_liste);
  auto* zeile = new QHBoxLayout;
  auto* beschreibung = knopf(seite, "BtnBeschreibungLaden", "Messdatenbeschreibung laden");
  auto* stand = knopf(seite, "BtnBearbeitungsstandLaden", "Bearbeitungsstand laden");
  zeile->addWidget(beschreibung);
  zeile->addWidget(stand);
  zeile->addStretch();
  spalte->addLayout(zeile);
  connect(beschreibung, &QPushButton::clicked, this, [this] { waehleBeschreibung(); });
  connect(stand, &QPushButton::clicked, this, [this] { waehleBearbeitungsstand(); });
  return seite;
}

QWidget* TDlgExtDaten::baueDateiseite() {
  auto* seite = benannt(new QWidget, "TS_2_Messdateiladen");
  auto* spalte = new QVBoxLayout(seite);
  auto* laden = knopf(seite, "BtnMessdateiLaden", "Messdatei laden");
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(laden);
  zeile->addStretch();
  spalte->addLayout(zeile);
  auto* name = new QHBoxLayout;
  name->addWidget(text(seite, "Dateiname:"));
  m_dateiname = benannt(new QLabel(QtText(_("Bitte auswaEhlen")), seite), "LblDateiname");
  // The stretch of 1 gives the name the rest of the row, leaving room for a long path.
  name->addWidget(m_dateiname, 1);
  spalte->addLayout(name);
  spalte->addStretch();
  connect(laden, &QPushButton::clicked, this, [this] { waehleMessdatei(); });
  return seite;
}

QWidget* TDlgExtDaten::baueFormatseite() {
  auto* seite = benannt(new QWidget, "TS_3_Format");
  auto* spalte = new QVBoxLayout(seite);
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(text(seite, "Import beginnen in Zeile :"));
  m_ersteZeile = zahlfeld(seite, "SEErsteZeile", 1, 100);
  zeile->addWidget(m_ersteZeile);
  zeile->addWidget(text(seite, "(mit Maus markieren)"));
  zeile->addStretch();
  spalte->addLayout(zeile);
  // valueChanged also fires when code sets the number, so whoever fills this field has to set
  // m_zeigt first. The same holds for the other connections to valueChanged, textChanged and
  // currentIndexChanged on these pages.
  connect(m_ersteZeile, &QSpinBox::valueChanged, this, [this](int wert) { kopfzeilenGeaendert(wert); });

  auto* gruppen = new QHBoxLayout;
  auto* trennung = benannt(new QGroupBox(QtText(_("Spaltentrennung")), seite), "RGSpaltentrennung");
  auto* trennungen = new QVBoxLayout(trennung);
  auto* modus = new QButtonGroup(seite);
  m_mitTrenner = radio(trennung, "RBTrennzeichen", "Trennzeichen", modus);
  m_festeBreite = radio(trennung, "RBFesteBreite", "feste Zeichenanzahl", modus);
  trennungen->addWidget(m_mitTrenner);
  trennungen->addWidget(m_festeBreite);
  trennungen->addStretch();
  gruppen->addWidget(trennung);
  // buttonClicked reports clicks and not setChecked(), so showing a loaded description in these
  // buttons does not run the handler. The other two button groups of this page rely on the same
  // difference.
  connect(modus, &QButtonGroup::buttonClicked, this, [this] { spaltentrennungGewaehlt(); });

  auto* zeichen = benannt(new QGroupBox(QtText(_("Spaltentrennzeichen")), seite), "RGSpaltentrennzeichen");
  auto* zeichenraster = new QGridLayout(zeichen);
  auto* trenner = new QButtonGroup(seite);
  m_tab = radio(zeichen, "RBTabulator", "Tabulator", trenner);
  m_semikolon = radio(zeichen, "RBSemikolon", "Semikolon", trenner);
  m_leerzeichen = radio(zeichen, "RBLeerzeichen", "Leerzeichen", trenner);
  m_zeichen = radio(zeichen, "RBZeichen", "Zeichen:", trenner);
  m_ascii = radio(zeichen, "RBAsciiCode", "ASCII-Code:", trenner);
  // The radio button is passed by value and must already exist, so this line has to stay below the
  // one that creates m_zeichen. The same goes for m_anderes and its field further down.
  m_zeichenfeld = zeichenfeld(zeichen, "EZeichen", m_zeichen, [this] { trennzeichenGewaehlt(); });
  // The range covers the values of one byte, 0 to 255.
  m_asciifeld = zahlfeld(zeichen, "SEAsciiCode", 0, 255);
  zeichenraster->addWidget(m_tab, 0, 0);
  zeichenraster->addWidget(m_semikolon, 1, 0);
  zeichenraster->addWidget(m_leerzeichen, 2, 0);
  zeichenraster->addWidget(m_zeichen, 0, 1);
  zeichenraster->addWidget(m_zeichenfeld, 0, 2);
  zeichenraster->addWidget(m_ascii, 1, 1);
  zeichenraster->addWidget(m_asciifeld, 1, 2);
  gruppen->addWidget(zeichen);
  connect(trenner, &QButtonGroup::buttonClicked, this, [this] { trennzeichenGewaehlt(); });
  // isVisible() asks the dialog and not the field: when the dialog is hidden, an empty field no
  // longer pulls the focus back.
  connect(m_zeichenfeld, &QLineEdit::editingFinished, this, [this] {
    // An empty field of the chosen "Zeichen:" keeps the focus until filled.
    if (m_zeichen->isChecked() && m_zeichenfeld->text().isEmpty() && isVisible()) m_zeichenfeld->setFocus();
  });
  // Changing the code by typing or by the arrows also chooses "ASCII-Code:". Without the m_zeigt
  // test, filling the field while a description with a semicolon is shown would switch the choice
  // to the code. The handler is called explicitly because setChecked() raises no buttonClicked.
  connect(m_asciifeld, &QSpinBox::valueChanged, this, [this] {
    if (m_zeigt) return;
    m_ascii->setChecked(true);
    trennzeichenGewaehlt();
  });

  auto* dezimal = benannt(new QGroupBox(QtText(_("Dezimaltrennzeichen")), seite), "RGDezimaltrennzeichen");
  auto* dezimalraster = new QGridLayout(dezimal);
  auto* dezimaltrenner = new QButtonGroup(seite);
  m_komma = radio(dezimal, "RBKomma", "Komma", dezimaltrenner);
  m_punkt = radio(dezimal, "RBPunkt", "Punkt", dezimaltrenner);
  m_anderes = radio(dezimal, "RBAnderes", "anderes:", dezimaltrenner);
  m_anderesfeld = zeichenfeld(dezimal, "EAnderes", m_anderes, [this] { dezimaltrennerGewaehlt(); });
  dezimalraster->addWidget(m_komma, 0, 0);
  dezimalraster->addWidget(m_punkt, 1, 0);
  dezimalraster->addWidget(m_anderes, 2, 0);
  dezimalraster->addWidget(m_anderesfeld, 2, 1);
  gruppen->addWidget(dezimal);
  connect(dezimaltrenner, &QButtonGroup::buttonClicked, this, [this] { dezimaltrennerGewaehlt(); });
  // An empty "anderes:" falls back to the comma once the field is left, so no choice without a
  // character remains. This differs from the separator's field above, which holds the focus
  // instead. The new choice is passed on by hand, as checking the button from code does not reach
  // the group's handler.
  connect(m_anderesfeld, &QLineEdit::editingFinished, this, [this] {
    if (m_anderes->isChecked() && m_anderesfeld->text().isEmpty()) {
      m_komma->setChecked(true);
      dezimaltrennerGewaehlt();
    }
  });

  auto* fehler = benannt(new QGroupBox(QtText(_("Code fuEr Messfehler")), seite), "GBFehlercode");
  auto* fehlerraster = new QGridLayout(fehler);
  m_alleTexte = benannt(new QCheckBox(QtText(_("Alle Texte und unguEltige Zahlenwerte")), fehler), "CBAlleTexte");
  // Checked and disabled, this box is a notice and not a setting: it tells the user that texts and
  // invalid numbers count as errors whatever is entered below.
  m_alleTexte->setChecked(true);
  m_alleTexte->setEnabled(false);
  m_mitFehlercode = benannt(new QCheckBox(QtText(_("Zahlenwert:")), fehler), "CBZahlenwert");
  m_fehlercode = benannt(new QLineEdit(fehler), "EFehlercode");
  m_fehlercode->setMaxLength(12);
  m_fehlercode->setMaximumWidth(100);
  fehlerraster->addWidget(m_alleTexte, 0, 0, 1, 2);
  fehlerraster->addWidget(m_mitFehlercode, 1, 0);
  fehlerraster->addWidget(m_fehlercode, 1, 1);
  gruppen->addWidget(fehler);
  // Box and field lead to one handler because the error code is made up of both: whether a number
  // is used, and which. Both signals also fire when code fills the controls.
  connect(m_mitFehlercode, &QCheckBox::toggled, this, [this] { fehlercodeGeaendert(); });
  connect(m_fehlercode, &QLineEdit::textChanged, this, [this] { fehlercodeGeaendert(); });
  spalte->addLayout(gruppen);
  return seite;
}

QWidget* TDlgExtDaten::baueSpaltenseite() {
  auto* seite = benannt(new QWidget, "TS_4_Spaltenauswahl");
  auto* spalte = new QVBoxLayout(seite);
  m_datensaetze = benannt(new QTabBar(seite), "TCDatensaetze");
  m_datensaetze->setExpanding(false);
  spalte->addWidget(m_datensaetze);
  // A tab bar moves from index -1 to 0 when its first tab is added and reports that as a change,
  // so zeigeDatensatz also runs while the tabs are being filled, not just when the user picks one.
  connect(m_datensaetze, &QTabBar::currentChanged, this, [this] { zeigeDatensatz(); });

  auto* felder = new QHBoxLayout;
  // The two ways of splitting a line have a container each, a column number here and a character
  // range below, so either set can be shown or hidden together with its labels.
  m_spaltenfelder = new QWidget(seite);
  auto* spaltenform = new QFormLayout(m_spaltenfelder);
  // With a range of 1 to 1 the field accepts nothing but 1. The upper limit has to be raised to
  // the number of columns before a higher column is set, otherwise setValue(4) would be cut to 1.
  m_spalte = zahlfeld(m_spaltenfelder, "SESpalte", 1, 1);
  spaltenform->addRow(QtText(_("Messwerte in Spalte:")), m_spalte);
  m_breitenfelder = new QWidget(seite);
  auto* breitenform = new QFormLayout(m_breitenfelder);
  // Characters are counted from 1, and the second field is a length, not an end: from 11 with a
  // count of 5 means characters 11 to 15.
  m_vonZeichen = zahlfeld(m_breitenfelder, "SEVonZeichen", 1, 99999);
  m_anzahlZeichen = zahlfeld(m_breitenfelder, "SEAnzahlZeichen", 1, 999999999);
  breitenform->addRow(QtText(_("von Zeichen:")), m_vonZeichen);
  breitenform->addRow(QtText(_("Anzahl Zeichen:")), m_anzahlZeichen);
  felder->addWidget(m_spaltenfelder);
  felder->addWidget(m_breitenfelder);
  // One handler serves the three fields, and the unit, factor and offset below use it too, so a
  // change in one of them is handled as a change to the dataset as a whole.
  for (QSpinBox* feld : {m_spalte, m_vonZeichen, m_anzahlZeichen})
    connect(feld, &QSpinBox::valueChanged, this, [this] { datensatzGeaendert(); });

  auto* umrechnung = new QFormLayout;
  m_einheit = benannt(new QComboBox(seite), "CBEinheit");
  m_faktor = wertfeld(seite, "NEKorrekturfaktor");
  m_offset = wertfeld(seite, "NEOffset");
  // The hint matters because the order changes the result: a reading of 20 with factor 1.5 and
  // offset 3 gives 20 * 1.5 + 3 = 33, whereas adding first would give 34.5.
  m_offset->setToolTip(QtText(_("Der Offset wird nach der Multiplikation mit dem Korrekturfaktor addiert")));
  umrechnung->addRow(QtText(_("Einheit:")), m_einheit);
  umrechnung->addRow(QtText(_("Korrekturfaktor (Multiplikator):")), m_faktor);
  umrechnung->addRow(QtText(_("Offset (Addition):")), m_offset);
  felder->addLayout(umrechnung);
  felder->addStretch();
  spalte->addLayout(felder);
  connect(m_einheit, &QComboBox::currentIndexChanged, this, [this] { datensatzGeaendert(); });
  for (QDoubleSpinBox* feld : {m_faktor, m_offset})
    connect(feld, &QDoubleSpinBox::valueChanged, this, [this] { datensatzGeaendert(); });
  return seite;
}

QWidget* TDlgExtDaten::baueBearbeitungsseite() {
  auto* seite = benannt(new QWidget, "TS_5_DatenBearbeitung");
  auto* spalte = new QHBoxLayout(seite);
  auto* links = new QFormLayout;
  auto* beginn = new QHBoxLayout;
  m_messbeginn = benannt(new QLineEdit(seite), "EMessbeginn");
  m_messbeginn->setMaximumWidth(110);
  auto* kalender = benannt(new QToolButton(seite), "BtnKalender");
  kalender->setText("...");
  // InstantPopup opens the menu at the press; the button has no action of its own and needs no
  // clicked handler.
  kalender->setPopupMode(QToolButton::InstantPopup);
  auto* menue = new QMenu(kalender);
  auto* blatt = new QCalendarWidget(menue);
  // A menu takes actions and not plain widgets, so the calendar is wrapped in a widget action,
  // which then owns it.
  auto* blattaktion = new QWidgetAction(menue);
  blattaktion->setDefaultWidget(blatt);
  menue->addAction(blattaktion);
  kalender->setMenu(menue);
  // A click inside an embedded widget does not close the menu by itself. It is closed before the
  // new start is applied, so the popup is gone by the time the values are placed again.
  connect(blatt, &QCalendarWidget::clicked, this, [this, menue](QDate tag) {
    menue->close();
    waehleMessbeginn(tag.year(), tag.month(), tag.day());
  });
  beginn->addWidget(m_messbeginn);
  beginn->addWidget(kalender);
  beginn->addStretch();
  links->addRow(QtText(_("Messbeginn:")), beginn);
  // The start is taken over when editing ends and not at each keystroke, since a half-typed date
  // cannot be read as one.
  connect(m_messbeginn, &QLineEdit::editingFinished, this, [this] { messbeginnVerlassen(); });
  m_messintervall = benannt(new QComboBox(seite), "CBMessintervall");
  // The entries keep the order of Messintervalle, so the index handed to messintervallGewaehlt is
  // also the index into that array. They are added before the connection below: the first entry
  // moves the current index from -1 to 0, which would otherwise run the handler during
  // construction.
  for (int32_t minuten : Messintervalle) m_messintervall->addItem(QString::number(minuten));
  links->addRow(QtText(_("Messintervall [min]:")), m_messintervall);
  connect(m_messintervall, &QComboBox::currentIndexChanged, this, [this](int index) { messintervallGewaehlt(index); });
  m_messende = benannt(new QLabel(QtText(_("Ende der Messung:")), seite), "LblMessende");
  links->addRow(m_messende);
  auto* knoepfe = new QHBoxLayout;
  m_rueckgaengig = knopf(seite, "BtnRueckgaengig", "ruEckgaEngig");
  m_widerrufen = knopf(seite, "BtnWiderrufen", "widerrufen");
  auto* suchen = knopf(seite, "BtnSuchen", "suchen...");
  auto* ersetzen = knopf(seite, "BtnErsetzen", "ersetzen...");
  for (QPushButton* k : {m_rueckgaengig, m_widerrufen, suchen, ersetzen}) knoepfe->addWidget(k);
  links->addRow(knoepfe);
  auto* stand = knopf(seite, "BtnBearbeitungsstandSpeichern", "Bearbeitungsstand speichern");
  links->addRow(stand);
  spalte->addLayout(links);
  // Undo and redo go through the model's own stack. Calling either with nothing to do is harmless
  // in QUndoStack, so the enabling of the buttons is a matter of display.
  connect(m_rueckgaengig, &QPushButton::clicked, this, [this] { m_bearbeitung->Verlauf().undo(); });
  connect(m_widerrufen, &QPushButton::clicked, this, [this] { m_bearbeitung->Verlauf().redo(); });
  // The member is declared as a plain QTableView, but baueTabellen creates it as a
  // TBearbeitungsansicht, which is what makes this static_cast valid. Another view class there
  // would turn it into undefined behaviour with no compiler error. The selected text is handed to
  // the dialog as it opens.
  connect(suchen, &QPushButton::clicked, this,
          [this] { m_suchen->Zeige(static_cast<TBearbeitungsansicht*>(m_bearbeitungsansicht)->AuswahlText()); });
  connect(ersetzen, &QPushButton::clicked, this,
          [this] { m_ersetzen->Zeige(static_cast<TBearbeitungsansicht*>(m_bearbeitungsansicht)->AuswahlText()); });
  connect(stand, &QPushButton::clicked, this, [this] { speichereBearbeitungsstand(); });

  auto* behandlung = benannt(
      new QGroupBox(QtText(_("Wie soll auf das Auftreten eines Messfehlers oder einer MessluEcke reagiert werden?")),
                    seite),
      "RGFehlerbehandlung");
  auto* behandlungen = new QVBoxLayout(behandlung);
  auto* gruppe = new QButtonGroup(seite);
  // N_ merely marks the texts for the translation catalogue; radio() translates them when the
  // button is made. Using _() here would look up a text that is already translated.
  const char* texte[3] = {N_("Nullsetzen des Fehlerwertes"), N_("die ganze Stunde auf Messfehler setzen"),
                          N_("Fehlerwert aus restlichen Werten der Stunde berechnen")};
  const char* namen[3] = {"RBNullsetzen", "RBGanzeStunde", "RBAusRestDerStunde"};
  // The position of a button is the value kept in the description: 0 sets the error to zero, 1
  // gives up the whole hour, 2 computes it from the rest of the hour. Reordering the texts would
  // therefore change the meaning of stored descriptions.
  for (int i = 0; i < 3; ++i) {
    m_fehlerbehandlung[i] = radio(behandlung, namen[i], texte[i], gruppe);
    behandlungen->addWidget(m_fehlerbehandlung[i]);
    // Switching from one button to another raises toggled twice, off for the old and on for the
    // new; the test lets just the new one write. It also fires on setChecked(), so checking the
    // button that matches a loaded description writes the same value back.
    connect(m_fehlerbehandlung[i], &QRadioButton::toggled, this, [this, i](bool an) {
      if (an) m_beschreibung.Fehlerbehandlung = static_cast<uint8_t>(i);
    });
  }
  behandlungen->addStretch();
  spalte->addWidget(behandlung, 1);
  return seite;
}

QWidget* TDlgExtDaten::baueErgebnisseite() {
  auto* seite = benannt(new QWidget, "TS_6_ErgSpeichern");
  auto* spalte = new QVBoxLayout(seite);
  auto* knoepfe = new QHBoxLayout;
  auto* speichern = knopf(seite, "BtnMessdatenSpeichern", "Messdaten &speichern");
  auto* beschreibung = knopf(seite, "BtnBeschreibungSpeichern", "&Messdatenbeschreibung speichern");
  auto* grafik = knopf(seite, "BtnGrafik", "&Grafik");
  for (QPushButton* k : {speichern, beschreibung, grafik}) knoepfe->addWidget(k);
  knoepfe->addStretch();
  spalte->addLayout(knoepfe);
  m_messende6 = benannt(new QLabel(seite), "LblMessende6");
  spalte->addWidget(m_messende6);
  m_schaltjahr = benannt(new QLabel(QtText(_("<B>Schaltjahre</B> koEnnen nicht importiert werden. Der <B>29.Februar "
                                              "</B>wird daher ignoriert")),
                                    seite),
                         "LblSchaltjahr");
  // The format is set explicitly so the tags are rendered without Qt having to guess from the
  // text. Translations have to keep the tags paired.
  m_schaltjahr->setTextFormat(Qt::RichText);
  spalte->addWidget(m_schaltjahr);
  spalte->addStretch();
  connect(speichern, &QPushButton::clicked, this, [this] { waehleMesdatei(); });
  connect(beschreibung, &QPushButton::clicked, this, [this] { speichereBeschreibung(); });
  connect(grafik, &QPushButton::clicked, this, [this] { ZeigeGrafik(); });
  return seite;
}

// Each view gets its model before the shared loop below, because the loop connects to
// ansicht->model(), which would be null otherwise. The connections hold for these model objects,
// so new data has to come as a reset of the same model and not through another setModel().
void TDlgExtDaten::baueTabellen(QVBoxLayout& spalte) {
  m_roh = new TRohtabelle(this);
  m_bearbeitung = new TBearbeitungstabelle(this);
  m_ergebnis = new TErgebnistabelle(this);
  m_rohansicht = benannt(new QTableView(this), "SGRohdaten");
  m_rohansicht->setModel(m_roh);
  // A click in the raw table is an input for the wizard, passed on to rohzelleGeklickt with row
  // and column, so the view itself selects nothing.
  m_rohansicht->setSelectionMode(QAbstractItemView::NoSelection);
  m_rohansicht->verticalHeader()->hide();
  m_band = new TSpaltenband(m_rohansicht);
  // A view does not take ownership of its delegate, so m_band has to live as long as the view uses
  // it.
  m_rohansicht->setItemDelegate(m_band);
  connect(m_rohansicht, &QTableView::clicked, this,
          [this](const QModelIndex& index) { rohzelleGeklickt(index.row(), index.column()); });
  m_bearbeitungsansicht = benannt(new TBearbeitungsansicht(this), "SGBearbeitung");
  m_bearbeitungsansicht->setModel(m_bearbeitung);
  m_ergebnisansicht = benannt(new QTableView(this), "SGErgebnis");
  m_ergebnisansicht->setModel(m_ergebnis);
  for (QTableView* ansicht : {m_rohansicht, m_bearbeitungsansicht, m_ergebnisansicht}) {
    // Rows of one height let the view skip measuring a year of rows.
    ansicht->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The height follows the font plus 4 pixels of space: a font 16 pixels high gives rows of 20.
    ansicht->verticalHeader()->setDefaultSectionSize(ansicht->fontMetrics().height() + 4);
    ansicht->setWordWrap(false);
    // The three tables have a stretch of 1 and the stack of pages has none, so extra height of the
    // dialog goes to the tables that are visible.
    spalte.addWidget(ansicht, 1);
    // A new content sizes the columns by the headings and the rows in view.
    connect(ansicht->model(), &QAbstractItemModel::modelReset, ansicht, &QTableView::resizeColumnsToContents);
  }
  // The results are computed from the edit table, so the view offers no way to start editing;
  // corrections belong on page 5.
  m_ergebnisansicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The raw table hides its row header, so this hint gives the row number while dragging. Rows
  // count from 0 in the model and from 1 for the user: row 0 reads "Zeile: 1".
  Rollhinweis(m_rohansicht, [](const QAbstractItemModel&, int zeile) {
    return QtText(_("Zeile:")) + " " + QString::number(zeile + 1);
  });
  for (QTableView* ansicht : {m_bearbeitungsansicht, m_ergebnisansicht})
    Rollhinweis(ansicht, [](const QAbstractItemModel& modell, int zeile) {
      // Here the first two columns identify the row; data() without a role yields the text as
      // displayed, so the hint matches the cells.
      return modell.index(zeile, 0).data().toString() + " " + modell.index(zeile, 1).data().toString();
    });
  // The stack signals when undo or redo becomes possible or stops being so, not on each edit.
  // Listening to it keeps the buttons right whether the change came from a cell, the replace
  // dialog or the buttons themselves.
  connect(&m_bearbeitung->Verlauf(), &QUndoStack::canUndoChanged, this, [this] { aktualisiereKnoepfe(); });
  connect(&m_bearbeitung->Verlauf(), &QUndoStack::canRedoChanged, this, [this] { aktualisiereKnoepfe(); });
}
