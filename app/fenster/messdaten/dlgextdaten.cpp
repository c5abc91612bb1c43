#include "app/fenster/messdaten/dlgextdaten.h"
#include "app/fenster/messdaten/dlgextdaten_teile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "app/ergebnisgrafik/ergebniszeilen.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/fenster/dateiwahl.h"
#include "app/fenster/messdaten/bearbeitungstabelle.h"
#include "app/fenster/messdaten/ergebnistabelle.h"
#include "app/fenster/messdaten/rohtabelle.h"
#include "app/fenster/messdaten/suchdialoge.h"
#include "app/messdaten/bearbeitungsstand.h"
#include "app/messdaten/mesdatei.h"
#include "app/messdaten/platzierung.h"
#include "app/messdaten/stundenwerte.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

using namespace messdatenform;

namespace {

struct TSeitenangabe {
  const char* Titel;
  int Hilfekontext;
};
constexpr TSeitenangabe Seitenangaben[TDlgExtDaten::AnzahlSeiten] = {
    {N_("Messdatenbeschreibung laden"), 11615}, {N_("Messdatei laden"), 11612},
    {N_("Format der Messdatei definieren"), 11613}, {N_("MessdatensaEtze definieren"), 11616},
    {N_("Messdaten bearbeiten"), 11611}, {N_("Messdaten speichern"), 11614},
};

// The height of the page area while the raw table is shown beneath it [px].
constexpr int SeitenhoeheUeberTabelle = 200;

// The path with the extension, added when the user typed none.
std::string mitEndung(const std::string& pfad, const char* endung) {
  const std::string vorhanden = std::filesystem::path(pfad).extension().string();
  return QtText(vorhanden).compare(QtText(endung), Qt::CaseInsensitive) == 0 ? pfad : pfad + endung;
}

// A long loop's progress dialog with "Abbrechen", and the hourglass while
// it runs. The dialog is handed the window's pending messages only when its
// bar moves on.
class TFortschrittsanzeige {
 public:
  TFortschrittsanzeige(QWidget* eltern, const std::string& text)
      : m_dialog(QtText(text), QtText(_("Abbrechen")), 0, Schritte, eltern) {
    m_dialog.setObjectName("Fortschritt");
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(500);
    m_dialog.setAutoReset(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~TFortschrittsanzeige() { QApplication::restoreOverrideCursor(); }
  TFortschrittsanzeige(const TFortschrittsanzeige&) = delete;
  TFortschrittsanzeige& operator=(const TFortschrittsanzeige&) = delete;

  // The progress of part `teil` of `teile`, as the long loops report it.
  TFortschritt Teil(int teil, int teile) {
    return [this, teil, teile](int64_t erledigt, int64_t gesamt) {
      const int stufe = static_cast<int>((teil + static_cast<double>(erledigt) / std::max<int64_t>(gesamt, 1)) *
                                         Schritte / std::max(teile, 1));
      if (stufe != m_stufe) m_dialog.setValue(m_stufe = stufe);
      return !m_dialog.wasCanceled();
    };
  }

 private:
  static constexpr int Schritte = 200;
  QProgressDialog m_dialog;
  int m_stufe = -1;
};

}  // namespace

void TDlgExtDaten::Oeffne(QWidget* eigentuemer, const std::string& katalog) {
  TDlgExtDaten assistent(eigentuemer, katalog);
  ZeigeModal(assistent);
}

TDlgExtDaten::TDlgExtDaten(QWidget* eltern, const std::string& katalog)
    : TNubForm(eltern),
      m_beschreibung(NeueMessdatenbeschreibung()),
      m_format(FormatMitVierstelligemJahr(Zahlenformat())) {
  setObjectName("DlgExtDaten");
  setWindowTitle(QtText(_("Messdaten aufbereiten")));
  baue();
  verbinde();
  m_asciifeld->installEventFilter(this);
  m_katalog = LiesMessdatenkatalog(katalog);
  m_zeigt = true;
  for (const TKatalogeintrag& eintrag : m_katalog) {
    auto* zeile = new QListWidgetItem(QtText(_(eintrag.Sektion.c_str())), m_liste);
    zeile->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    zeile->setCheckState(Qt::Unchecked);
    m_listeneinheiten.push_back(eintrag.Einheiten);
  }
  m_messintervall->setCurrentIndex(0);
  m_zeigt = false;
  zeigeSeite(Definition);
  resize(DesignBreite + 120, DesignHoehe + 200);
  FormCreate();
  // The form's styling gives every control the standard font; the title is
  // larger, and the raw lines show in a fixed font so that the character
  // band lies over the characters it marks.
  QFont titelschrift = m_titel->font();
  titelschrift.setPointSize(14);
  m_titel->setFont(titelschrift);
  m_rohansicht->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

TDlgExtDaten::~TDlgExtDaten() {
  // The edit table's history empties itself when it goes, after the buttons it would update.
  disconnect(&m_bearbeitung->Verlauf(), nullptr, this, nullptr);
  // An edit that loses the focus while the widgets go reports that it was
  // left; this window is gone by then.
  for (const QLineEdit* feld : {m_zeichenfeld, m_anderesfeld, m_messbeginn}) disconnect(feld, nullptr, this, nullptr);
  m_asciifeld->removeEventFilter(this);
}

void TDlgExtDaten::verbinde() {
  connect(m_weiter, &QPushButton::clicked, this, [this] { Weiter(); });
  connect(m_zurueck, &QPushButton::clicked, this, [this] { Zurueck(); });
  connect(m_abbrechen, &QPushButton::clicked, this, &TDlgExtDaten::reject);
  connect(m_hilfe, &QPushButton::clicked, this, [this] {
    // The program has no help topics to open; the request is only logged.
    DebugMeldung("Messdaten aufbereiten: Hilfe " + std::to_string(Seitenangaben[Seite()].Hilfekontext));
  });
  connect(m_liste, &QListWidget::itemChanged, this, [this](QListWidgetItem* zeile) { listeGeaendert(m_liste->row(zeile)); });
}

int TDlgExtDaten::Seite() const { return m_seiten->currentIndex(); }

int TDlgExtDaten::angehakt() const {
  int anzahl = 0;
  for (int i = 0; i < m_liste->count(); ++i) anzahl += m_liste->item(i)->checkState() == Qt::Checked ? 1 : 0;
  return anzahl;
}

// The description has a slot for at most 11 datasets: a further tick is refused.
void TDlgExtDaten::listeGeaendert(int zeile) {
  if (m_zeigt) return;
  QListWidgetItem* eintrag = m_liste->item(zeile);
  if (eintrag->checkState() == Qt::Checked && angehakt() > MaxMessdatensaetze) {
    m_zeigt = true;
    eintrag->setCheckState(Qt::Unchecked);
    m_zeigt = false;
    Information(::Format(_("Es koEnnen hoEchstens %d DatensaEtze aufbereitet werden."), {MaxMessdatensaetze}));
  }
  aktualisiereKnoepfe();
}

void TDlgExtDaten::zeigeSeite(int seite) {
  m_seiten->setCurrentIndex(seite);
  m_titel->setText(QtText(_(Seitenangaben[seite].Titel)));
  const bool roh = seite >= Messdatei && seite <= Spalten;
  m_rohansicht->setVisible(roh);
  m_bearbeitungsansicht->setVisible(seite == Bearbeitung);
  m_ergebnisansicht->setVisible(seite == Ergebnis);
  if (seite == Definition) {
    m_seiten->setMinimumHeight(0);
    m_seiten->setMaximumHeight(QWIDGETSIZE_MAX);
  } else {
    m_seiten->setFixedHeight(roh ? SeitenhoeheUeberTabelle : m_seiten->currentWidget()->sizeHint().height());
  }
  m_zurueck->setEnabled(seite > Definition);
  m_weiter->setText(QtText(seite == Ergebnis ? _("&OK") : _("&weiter")));
  zeigeMarken();
  aktualisiereKnoepfe();
}

void TDlgExtDaten::aktualisiereKnoepfe() {
  if (Seite() == Definition) m_weiter->setEnabled(angehakt() > 0);
  else m_weiter->setEnabled(true);
  m_rueckgaengig->setEnabled(m_bearbeitung->Verlauf().canUndo());
  m_widerrufen->setEnabled(m_bearbeitung->Verlauf().canRedo());
}

bool TDlgExtDaten::Weiter() {
  const int seite = Seite();
  if (seite == Ergebnis) {
    reject();
    return true;
  }
  if (!betrete(seite + 1)) return false;
  m_bearbeitung->Verlauf().clear();
  m_weitergeschaltet = true;
  zeigeSeite(seite + 1);
  return true;
}

void TDlgExtDaten::Zurueck() {
  if (Seite() == Definition) return;
  m_bearbeitung->Verlauf().clear();
  zeigeSeite(Seite() - 1);
}

bool TDlgExtDaten::betrete(int seite) {
  switch (seite) {
    case Messdatei:
      return uebernehmeDatensaetze();
    case Format:
      if (!pruefeMessdatei()) return false;
      zeigeFormat();
      return true;
    case Spalten:
      zeigeDatensatz();
      return true;
    case Bearbeitung:
      if (!FuelleBearbeitungstabelle()) return false;
      zeigeMessbeginn();
      m_zeigt = true;
      m_messintervall->setCurrentIndex(m_beschreibung.Messintervall);
      m_fehlerbehandlung[std::min<uint8_t>(m_beschreibung.Fehlerbehandlung, 2)]->setChecked(true);
      m_zeigt = false;
      return true;
    case Ergebnis:
      return ZeigeStundenwerte();
    default:
      return false;
  }
}

// The ticked entries become the dataset slots, in list order, each with its
// section's name and the unit set the list holds for it.
bool TDlgExtDaten::uebernehmeDatensaetze() {
  std::vector<size_t> gewaehlt;
  for (int i = 0; i < m_liste->count(); ++i) {
    const QListWidgetItem* eintrag = m_liste->item(i);
    if (eintrag->checkState() != Qt::Checked) continue;
    const auto abschnitt = std::find_if(m_katalog.begin(), m_katalog.end(), [&](const TKatalogeintrag& k) {
      return QtText(_(k.Sektion.c_str())) == eintrag->text();
    });
    if (abschnitt == m_katalog.end()) {
      Fehler(_("Problem mit UEbersetzung"));
      return false;
    }
    gewaehlt.push_back(static_cast<size_t>(abschnitt - m_katalog.begin()));
  }
  m_gewaehlt = std::move(gewaehlt);
  m_beschreibung.AnzahlDatensaetze = static_cast<int32_t>(m_gewaehlt.size());
  // A section keeps the settings of the slot that has its name, wherever
  // that slot stood; the others start anew.
  const std::array<TMessdatensatz, MaxMessdatensaetze> alt = std::to_array(m_beschreibung.Datensaetze);
  m_zeigt = true;
  while (m_datensaetze->count() > 0) m_datensaetze->removeTab(0);
  for (size_t k = 0; k < alt.size(); ++k) {
    TMessdatensatz& satz = m_beschreibung.Datensaetze[k];
    if (k >= m_gewaehlt.size()) {
      satz = NeuerMessdatensatz();
      continue;
    }
    const std::string& sektion = m_katalog[m_gewaehlt[k]].Sektion;
    const QString name = QtText(_(sektion.c_str()));
    const auto gleich = std::find_if(alt.begin(), alt.end(), [&](const TMessdatensatz& s) {
      return !s.Name.leer() && QtText(_(s.Name.str().c_str())).compare(name, Qt::CaseInsensitive) == 0;
    });
    satz = gleich != alt.end() ? *gleich : NeuerMessdatensatz();
    satz.Name = sektion;
    satz.Einheiten = m_listeneinheiten[m_gewaehlt[k]];
    m_datensaetze->addTab(name);
  }
  m_datensaetze->setCurrentIndex(0);
  m_aktuellerDatensatz = 0;
  m_zeigt = false;
  alleNichtPlatziert();
  m_stunden.clear();
  return true;
}

bool TDlgExtDaten::pruefeMessdatei() {
  if (existiert(m_messdateipfad) && m_messdatei.Zeilen() > 0) return true;
  Fehler(_("Bitte WaEhlen Sie eine Datei aus."));
  return false;
}

void TDlgExtDaten::alleNichtPlatziert() { m_platziert.fill(false); }

std::string TDlgExtDaten::ordner(const char* name) const {
  const std::string pfad = MitPfadtrenner(Pfade().Importpfad) + name + "/";
  std::error_code fehler;
  std::filesystem::create_directories(pfad, fehler);
  return pfad;
}

// ---- the format page --------------------------------------------------------

void TDlgExtDaten::zeigeFormat() {
  m_zeigt = true;
  const TMessdatenbeschreibung& b = m_beschreibung;
  m_ersteZeile->setValue(b.Kopfzeilen + 1);
  const bool mitTrenner = b.MitTrennzeichen != 0 && b.Trennzeichen != 0;
  (mitTrenner ? m_mitTrenner : m_festeBreite)->setChecked(true);
  const char zeichen = b.Trennzeichen;
  if (zeichen == '\t') m_tab->setChecked(true);
  else if (zeichen == ';') m_semikolon->setChecked(true);
  else if (zeichen == ' ') m_leerzeichen->setChecked(true);
  else if (zeichen != 0) m_zeichen->setChecked(true);
  zeigeTrennzeichen();
  const char dezimal = b.Dezimaltrenner;
  (dezimal == ',' ? m_komma : dezimal == '.' ? m_punkt : m_anderes)->setChecked(true);
  m_anderesfeld->setText(dezimal != ',' && dezimal != '.' ? QString(QChar(static_cast<unsigned char>(dezimal))) : "");
  m_mitFehlercode->setChecked(b.MitFehlercode != 0);
  m_fehlercode->setText(QtText(b.Fehlercode.str()));
  m_zeigt = false;
}

// The separator's code and, unless it is a control character, the
// character itself.
void TDlgExtDaten::zeigeTrennzeichen() {
  const auto zeichen = static_cast<unsigned char>(m_beschreibung.Trennzeichen);
  const bool vorher = m_zeigt;
  m_zeigt = true;
  m_asciifeld->setValue(zeichen);
  if (zeichen >= 32) m_zeichenfeld->setText(QString(QChar(zeichen)));
  m_zeigt = vorher;
}

bool TDlgExtDaten::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == m_asciifeld && ereignis->type() == QEvent::FocusIn && !m_ascii->isChecked()) {
    m_ascii->setChecked(true);
    trennzeichenGewaehlt();
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

void TDlgExtDaten::kopfzeilenGeaendert(int ersteZeile) {
  if (m_zeigt) return;
  m_beschreibung.Kopfzeilen = ersteZeile - 1;
  alleNichtPlatziert();
  zeigeMarken();
}

void TDlgExtDaten::spaltentrennungGewaehlt() {
  if (m_festeBreite->isChecked()) {
    m_beschreibung.MitTrennzeichen = 0;
    m_beschreibung.Trennzeichen = 0;
  } else {
    m_beschreibung.MitTrennzeichen = 1;
    trennzeichenGewaehlt();
    return;
  }
  alleNichtPlatziert();
  ladeRohtabelle();
}

void TDlgExtDaten::trennzeichenGewaehlt() {
  if (m_zeigt) return;
  char zeichen = 0;
  if (m_tab->isChecked()) zeichen = '\t';
  else if (m_semikolon->isChecked()) zeichen = ';';
  else if (m_leerzeichen->isChecked()) zeichen = ' ';
  else if (m_zeichen->isChecked()) {
    // While the field is empty no line is split.
    const std::string text = Utf8ZuCp1252(StdText(m_zeichenfeld->text()));
    zeichen = text.empty() ? 0 : text[0];
  } else if (m_ascii->isChecked()) {
    zeichen = static_cast<char>(m_asciifeld->value());
  }
  m_beschreibung.MitTrennzeichen = 1;
  m_beschreibung.Trennzeichen = zeichen;
  m_zeigt = true;
  m_mitTrenner->setChecked(true);
  m_zeigt = false;
  zeigeTrennzeichen();
  alleNichtPlatziert();
  ladeRohtabelle();
}

// The decimal separator and the error code also shape what placing writes
// into the edit table, so a change places the datasets again.
void TDlgExtDaten::dezimaltrennerGewaehlt() {
  if (m_zeigt) return;
  char dezimal = ',';
  if (m_punkt->isChecked()) dezimal = '.';
  else if (m_anderes->isChecked()) {
    const std::string text = Utf8ZuCp1252(StdText(m_anderesfeld->text()));
    if (text.empty()) return;  // chosen when the field is filled, Komma when it is left empty
    dezimal = text[0];
  }
  if (dezimal == m_beschreibung.Dezimaltrenner) return;
  m_beschreibung.Dezimaltrenner = dezimal;
  alleNichtPlatziert();
}

void TDlgExtDaten::fehlercodeGeaendert() {
  if (m_zeigt) return;
  m_beschreibung.MitFehlercode = m_mitFehlercode->isChecked() ? 1 : 0;
  m_beschreibung.Fehlercode = StdText(m_fehlercode->text());
  alleNichtPlatziert();
}

void TDlgExtDaten::rohzelleGeklickt(int zeile, int spalte) {
  if (Seite() == Format) m_ersteZeile->setValue(zeile + 1);
  else if (Seite() == Spalten && m_beschreibung.MitTrennzeichen != 0 && spalte >= 1) m_spalte->setValue(spalte);
}

// ---- the column page --------------------------------------------------------

void TDlgExtDaten::zeigeDatensatz() {
  if (m_zeigt || m_datensaetze->currentIndex() < 0) return;
  m_zeigt = true;
  m_aktuellerDatensatz = m_datensaetze->currentIndex();
  const TMessdatensatz& satz = m_beschreibung.Datensaetze[m_aktuellerDatensatz];
  const bool mitTrenner = m_beschreibung.MitTrennzeichen != 0;
  m_spaltenfelder->setVisible(mitTrenner);
  m_breitenfelder->setVisible(!mitTrenner);
  m_spalte->setMaximum(std::max(1, m_roh->Feldspalten()));
  m_spalte->setValue(satz.Spalte);
  m_vonZeichen->setValue(satz.VonZeichen);
  m_anzahlZeichen->setValue(satz.AnzahlZeichen);
  m_einheit->clear();
  for (int i = 0; i < MaxMesswertEinheiten; ++i)
    if (!satz.Einheiten.Namen[i].leer()) m_einheit->addItem(QtText(_(satz.Einheiten.Namen[i].str().c_str())), i);
  m_einheit->setCurrentIndex(std::max(0, m_einheit->findData(satz.Einheiten.Einheitenindex)));
  m_faktor->setValue(satz.Korrekturfaktor);
  m_offset->setValue(satz.Offset);
  m_zeigt = false;
  zeigeMarken();
}

// A new column or range places the dataset again; unit, factor and offset
// act only on the hourly values.
void TDlgExtDaten::datensatzGeaendert() {
  if (m_zeigt || m_aktuellerDatensatz >= m_beschreibung.AnzahlDatensaetze) return;
  const int k = m_aktuellerDatensatz;
  TMessdatensatz& satz = m_beschreibung.Datensaetze[k];
  if (satz.Spalte != m_spalte->value() || satz.VonZeichen != m_vonZeichen->value() ||
      satz.AnzahlZeichen != m_anzahlZeichen->value())
    m_platziert[static_cast<size_t>(k)] = false;
  satz.Spalte = m_spalte->value();
  satz.VonZeichen = m_vonZeichen->value();
  satz.AnzahlZeichen = m_anzahlZeichen->value();
  if (m_einheit->currentIndex() >= 0) satz.Einheiten.Einheitenindex = m_einheit->currentData().toInt();
  satz.Korrekturfaktor = m_faktor->value();
  satz.Offset = m_offset->value();
  m_listeneinheiten[m_gewaehlt[static_cast<size_t>(k)]] = satz.Einheiten;
  zeigeMarken();
}

// ---- the edit page ----------------------------------------------------------

std::vector<std::string> TDlgExtDaten::bearbeitungskoepfe() const {
  std::vector<std::string> koepfe = {_("Datum"), _("Uhrzeit")};
  for (int k = 0; k < m_beschreibung.AnzahlDatensaetze; ++k) {
    const TMessdatensatz& satz = m_beschreibung.Datensaetze[k];
    koepfe.push_back(std::string(_(satz.Name.str().c_str())) + " [" + _(GewaehlteEinheit(satz.Einheiten).c_str()) +
                     "]");
  }
  return koepfe;
}

bool TDlgExtDaten::FuelleBearbeitungstabelle() {
  const TMessdatenbeschreibung& b = m_beschreibung;
  const TJahrestabelle& alt = m_bearbeitung->Tabelle();
  const bool passt = alt.Zeilen() > 0 && alt.Jahr() == Messjahr(b) && alt.Intervall() == IntervallMinuten(b) &&
                     alt.Datensaetze() == b.AnzahlDatensaetze;
  TJahrestabelle tabelle = passt ? alt : TJahrestabelle(Messjahr(b), IntervallMinuten(b), b.AnzahlDatensaetze);
  tabelle.Koepfe = bearbeitungskoepfe();
  // The flags follow the table shown: a cancelled fill leaves both as they were.
  std::array<bool, MaxMessdatensaetze> platziert = m_platziert;
  if (!passt) platziert.fill(false);
  {
    TFortschrittsanzeige fortschritt(this, _("Messdaten bearbeiten"));
    for (int k = 0; k < b.AnzahlDatensaetze; ++k) {
      if (platziert[static_cast<size_t>(k)]) continue;
      if (!PlatziereDatensatz(tabelle, k, m_messdatei, b, fortschritt.Teil(k, b.AnzahlDatensaetze))) return false;
      platziert[static_cast<size_t>(k)] = true;
    }
  }
  m_platziert = platziert;
  m_bearbeitung->SetzeTabelle(std::move(tabelle), m_format);
  zeigeMessende();
  return true;
}

void TDlgExtDaten::zeigeMessbeginn() { m_messbeginn->setText(QtText(Datumstext(m_beschreibung.Messbeginn, m_format))); }

void TDlgExtDaten::zeigeMessende() {
  m_beschreibung.Messende = BerechneMessende(m_beschreibung, std::max(0, m_messdatei.Zeilen() - m_beschreibung.Kopfzeilen));
  const std::string text = _("Ende der Messung: ") + Datumstext(m_beschreibung.Messende, m_format) + " " +
                           Uhrzeittext(m_beschreibung.Messende, m_format);
  m_messende->setText(QtText(text));
  m_messende6->setText(QtText(text));
}

// A date that no form reads is ignored; the start is a date without a time.
void TDlgExtDaten::messbeginnVerlassen() {
  const std::string text = StdText(m_messbeginn->text().trimmed());
  for (TDatumsform form : MoeglicheDatumsformen(text)) {
    const auto datum = LiesDatumInForm(text, form);
    if (!datum) continue;
    const double tag = std::floor(*datum);
    if (tag != m_beschreibung.Messbeginn) platziereNeu([this, tag] { m_beschreibung.Messbeginn = tag; });
    break;
  }
  zeigeMessbeginn();
}

void TDlgExtDaten::waehleMessbeginn(int jahr, int monat, int tag) {
  m_messbeginn->setText(QtText(Datumstext(KalenderZuDatum(jahr, monat, tag), m_format)));
  messbeginnVerlassen();
}

void TDlgExtDaten::messintervallGewaehlt(int index) {
  if (m_zeigt || index < 0 || index == m_beschreibung.Messintervall) return;
  if (Messintervalle[static_cast<size_t>(index)] < 15) {
    const std::string frage = _("Die Anzeige der Messwerte in diesem Messintervall kann einige Minuten dauern!") +
                              std::string("\n") +
                              _("(Hinweis:Falls der Vorgang zu lange dauert, kann der Dialog uEber \"Abbruch\" "
                                "geschlossen werden)") +
                              "\n\n" + _("Soll die Anzeige auf dieses Messintervall umgestellt werden?");
    if (MeldungsDialog(frage, mtConfirmation, mbYesNo, 0, mbNo) != mrYes) {
      m_zeigt = true;
      m_messintervall->setCurrentIndex(m_beschreibung.Messintervall);
      m_zeigt = false;
      return;
    }
  }
  platziereNeu([this, index] { m_beschreibung.Messintervall = index; });
}

// A new start or interval places every dataset again; when the user cancels
// that, the table shown stays, and with it the start, the interval and the
// corrections.
void TDlgExtDaten::platziereNeu(const std::function<void()>& aendern) {
  const TMessdatenbeschreibung vorher = m_beschreibung;
  const std::array<bool, MaxMessdatensaetze> platziert = m_platziert;
  aendern();
  alleNichtPlatziert();
  if (FuelleBearbeitungstabelle()) return;
  m_beschreibung = vorher;
  m_platziert = platziert;
  m_zeigt = true;
  m_messintervall->setCurrentIndex(m_beschreibung.Messintervall);
  m_zeigt = false;
  zeigeMessbeginn();
}

void TDlgExtDaten::speichereBearbeitungsstand() {
  const auto pfad = WaehleSpeicherdatei(this, "SaveDialogMtp", _("Bearbeitungsstand speichern"),
                                        ordner("Import Data"), _("Messdatenbearbeitung") + std::string(" (*.mtp)"));
  if (!pfad) return;
  TJahrestabelle& tabelle = m_bearbeitung->Tabelle();
  tabelle.Spaltenbreiten.clear();
  for (int s = 0; s < m_bearbeitung->columnCount(); ++s)
    tabelle.Spaltenbreiten.push_back(m_bearbeitungsansicht->columnWidth(s));
  try {
    SchreibeBearbeitungsstand(mitEndung(*pfad, ".mtp"), m_beschreibung, m_messdateipfad, tabelle);
  } catch (const QuelException& f) {
    Fehler(f.what());
  }
}

// ---- the result page --------------------------------------------------------

bool TDlgExtDaten::ZeigeStundenwerte() {
  TMessreihen reihen;
  {
    TFortschrittsanzeige fortschritt(this, _("Messdaten speichern"));
    if (!LiesMessreihen(m_bearbeitung->Tabelle(), m_beschreibung, reihen, fortschritt.Teil(0, 1))) return false;
  }
  m_stunden = BerechneStundenwerte(reihen, m_beschreibung);
  EntferneSchalttag(m_stunden, m_beschreibung.Messbeginn);
  const int jahr = Messjahr(m_beschreibung);
  m_schaltjahr->setVisible(TageImKalenderjahr(jahr) == 366);
  QStringList koepfe;
  for (int k = 0; k < m_beschreibung.AnzahlDatensaetze; ++k) {
    const TMessdatensatz& satz = m_beschreibung.Datensaetze[k];
    koepfe << QtText(std::string(_(satz.Name.str().c_str())) + " [" + _(BasisEinheit(satz.Einheiten).c_str()) + "]");
  }
  m_ergebnis->Setze(&m_stunden, jahr, koepfe, m_format);
  zeigeMessende();
  m_gespeichert = false;
  return true;
}

void TDlgExtDaten::waehleMesdatei() { SpeichereMessdaten(); }

bool TDlgExtDaten::SpeichereMessdaten() {
  const auto pfad = WaehleSpeicherdatei(this, "SaveDialogMes", _("Messdaten speichern"), ordner("Import Data"),
                                        _("Messdatei") + std::string(" (*.mes)"));
  if (!pfad) return false;
  try {
    SchreibeMesDatei(mitEndung(*pfad, ".mes"), m_stunden, m_beschreibung, m_katalog);
  } catch (const QuelException& f) {
    Fehler(f.what());
    return false;
  }
  m_gespeichert = true;
  return true;
}

void TDlgExtDaten::speichereBeschreibung() {
  const auto pfad = WaehleSpeicherdatei(this, "SaveDialogMd", _("Messdatenbeschreibung speichern"),
                                        ordner("Definitions"), _("Messwertdefinition") + std::string(" (*.md)"));
  if (!pfad) return;
  try {
    SchreibeMessdatenbeschreibung(mitEndung(*pfad, ".md"), m_beschreibung, m_messdateipfad);
  } catch (const QuelException& f) {
    Fehler(f.what());
  }
}

TGrafikForm* TDlgExtDaten::Grafikfenster() const { return m_grafik.data(); }

// The hourly values as a graph of the first eight datasets (a graph holds
// eight curves), in their base units, errors drawn as 0.
void TDlgExtDaten::ZeigeGrafik() {
  const int jahr = Messjahr(m_beschreibung);
  const double tage = std::floor(m_beschreibung.Messende) - Jahresanfang(jahr);
  if (tage * 24 > 8760)
    Information(_("Der Messzeitraum kann maximal ein Jahr (8760 Werte)betragen") + std::string("\n") +
                _("Es werden nur die letzten 8760 Werte eingelesen"));
  auto record = NeuerGrafikrecord(0);
  Kurvenwerte werte;
  const int kurven = std::min<int>(MaxKurven, static_cast<int>(m_stunden.size()));
  for (int k = 0; k < kurven; ++k) {
    const auto i = static_cast<size_t>(k);
    const TMesswertEinheiten& satz = m_beschreibung.Datensaetze[k].Einheiten;
    TGr_Einheitensatz& einheiten = record->Einheiten[i];
    einheiten.Einheitenindex = BasisEinheitIndex(satz);
    for (size_t e = 0; e < MaxEinheiten; ++e) {
      einheiten.Faktoren[e] = satz.Faktoren[e];
      einheiten.Mittelwert[e] = satz.Mittelwert[e];
      einheiten.Namen[e] = _(satz.Namen[e].str().c_str());
    }
    record->Kurven[i].Bezeichnung = _(m_beschreibung.Datensaetze[k].Name.str().c_str());
    std::vector<float>& reihe = werte[i].Reihe1;
    reihe.reserve(m_stunden[i].size() + 1);
    for (double wert : m_stunden[i]) reihe.push_back(wert > MesswertVorhandenBis ? 0.0F : static_cast<float>(wert));
    reihe.push_back(0.0F);
  }
  record->AnzahlKurven = kurven;
  record->Titel = _("Grafiktitel");
  TGr_Zeitachse& achse = record->Zeitachse;
  achse.Erstzeit = achse.Fensteranfang = 0;
  achse.Jahr = jahr;
  achse.Datenschritt = achse.Zeichenschritt = 60;
  achse.Anzahl = static_cast<int32_t>(m_stunden.empty() ? 0 : m_stunden.front().size());
  TGrafikForm* fenster = nullptr;
  ::ZeigeGrafik(this, fenster, std::move(record), 0, _("Grafik zu den Messwerten"), std::move(werte));
  m_grafik = fenster;
}

// ---- closing ----------------------------------------------------------------

// Results shown on the last page and not saved: Yes saves them first, No
// closes, Cancel stays.
bool TDlgExtDaten::darfSchliessen() {
  if (!m_weitergeschaltet || m_gespeichert || m_stunden.empty()) return true;
  const int antwort = MeldungsDialog(_("Sollen die aufbereiteten Messdaten gespeichert werden?"), mtConfirmation,
                                     mbYesNoCancel, 0, mbYes);
  if (antwort == mrYes) return SpeichereMessdaten();
  return antwort == mrNo;
}

// Closing the window, "&Abbrechen", Escape and "&OK" all end here.
void TDlgExtDaten::reject() {
  if (darfSchliessen()) TNubForm::reject();
}

void TDlgExtDaten::done(int ergebnis) {
  m_suchen->close();
  m_ersetzen->close();
  TNubForm::done(ergebnis);
}
