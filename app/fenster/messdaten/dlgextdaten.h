// dlgextdaten.h: TDlgExtDaten ("Messdaten aufbereiten"), the wizard that
// turns a text file of measurements into the hourly measured-data file a
// system's data import reads.
//
// Six pages, walked with "&zuruEck" and "&weiter": the datasets to prepare
// (and loading a description or a work state), the measured file, its
// format, the column of each dataset, the edit table with the values laid
// over the year, and the hourly result with saving and the graph. The data
// side (catalogue, records, placing, conversion, files) is app/messdaten/;
// the three tables are views over models of their own.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/messdaten/messdatei.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "app/messdaten/messdatenkatalog.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/nubform.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTableView;
class QVBoxLayout;
class TBearbeitungstabelle;
struct TBearbeitungsstand;
class TErgebnistabelle;
class TGrafikForm;
class TMyAsgFindDlg;
class TMyAsgReplaceDialog;
class TRohtabelle;
class TSpaltenband;

class TDlgExtDaten : public TNubForm {
 public:
  // The pages, from 0.
  enum TSeite { Definition, Messdatei, Format, Spalten, Bearbeitung, Ergebnis, AnzahlSeiten };

  // Creates the wizard on the catalogue, shows it modally and frees it.
  static void Oeffne(QWidget* eigentuemer, const std::string& katalog);

  TDlgExtDaten(QWidget* eltern, const std::string& katalog);
  ~TDlgExtDaten() override;

  int Seite() const;
  // "&weiter" (on the last page it closes) and "&zuruEck". False when the
  // page could not be entered (after its message).
  bool Weiter();
  void Zurueck();

  // Loads the measured file into the raw table and guesses its separator
  // when none is chosen; choosing the loaded file again changes nothing. A
  // file over 20 MB is refused, one that no longer exists forgotten.
  void LadeMessdatei(const std::string& pfad);
  // Loads a description or a work state and applies it.
  void LadeBeschreibung(const std::string& datei);
  void LadeBearbeitungsstand(const std::string& datei);
  // "Messdaten &speichern": the ".mes" file chosen in "Import Data"; false
  // when nothing was written.
  bool SpeichereMessdaten();

  const TMessdatenbeschreibung& Beschreibung() const { return m_beschreibung; }
  TBearbeitungstabelle& Bearbeitungsmodell() { return *m_bearbeitung; }
  const std::vector<std::vector<double>>& Stundenwerte() const { return m_stunden; }
  TMyAsgFindDlg& Suchdialog() { return *m_suchen; }
  TMyAsgReplaceDialog& Ersetzdialog() { return *m_ersetzen; }
  // The graph window opened last, while it is open.
  TGrafikForm* Grafikfenster() const;

 protected:
  void reject() override;
  void done(int ergebnis) override;
  // Entering the code field chooses "ASCII-Code:".
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void baue();
  QWidget* baueDefinitionsseite();
  QWidget* baueDateiseite();
  QWidget* baueFormatseite();
  QWidget* baueSpaltenseite();
  QWidget* baueBearbeitungsseite();
  QWidget* baueErgebnisseite();
  void baueTabellen(QVBoxLayout& spalte);
  void verbinde();

  // The buttons that choose a file.
  void waehleBeschreibung();
  void waehleBearbeitungsstand();
  void waehleMessdatei();
  void waehleMesdatei();
  void waehleMessbeginn(int jahr, int monat, int tag);

  // The page flow.
  bool betrete(int seite);
  void zeigeSeite(int seite);
  bool uebernehmeDatensaetze();
  bool pruefeMessdatei();
  void aktualisiereKnoepfe();

  // Page 3: the controls from the description and back.
  void zeigeFormat();
  void zeigeTrennzeichen();
  void trennzeichenGewaehlt();
  void spaltentrennungGewaehlt();
  void dezimaltrennerGewaehlt();
  void fehlercodeGeaendert();
  void kopfzeilenGeaendert(int ersteZeile);
  void ladeRohtabelle();
  void zeigeMarken();
  // Page 4.
  void zeigeDatensatz();
  void datensatzGeaendert();
  void rohzelleGeklickt(int zeile, int spalte);
  // Page 5.
  bool FuelleBearbeitungstabelle();
  std::vector<std::string> bearbeitungskoepfe() const;
  void zeigeMessbeginn();
  void messbeginnVerlassen();
  void messintervallGewaehlt(int index);
  void platziereNeu(const std::function<void()>& aendern);
  void zeigeMessende();
  // Page 6.
  bool ZeigeStundenwerte();
  void ZeigeGrafik();
  void speichereBeschreibung();
  void speichereBearbeitungsstand();

  // Loading a description or a work state: the record applied, the list
  // ticked; false when its measured file is not found.
  bool wendeBeschreibungAn(const TMessdatenbeschreibung& b);
  void ladeDatei(const std::string& pfad, bool alsBeschreibung);
  // Whether a work state's table fits the datasets and rows of the edit table.
  bool passt(const TBearbeitungsstand& stand) const;
  void merkeMessdatei(const std::string& pfad);
  void vergissMessdatei();
  void listeGeaendert(int zeile);
  int angehakt() const;
  void alleNichtPlatziert();
  // The folder below the import folder, made when missing.
  std::string ordner(const char* name) const;
  bool darfSchliessen();

  std::vector<TKatalogeintrag> m_katalog;
  std::vector<TMesswertEinheiten> m_listeneinheiten;  // per catalogue entry, as the list holds them
  std::vector<size_t> m_gewaehlt;                     // catalogue entries of the slots, in list order
  TMessdatenbeschreibung m_beschreibung;
  std::array<bool, MaxMessdatensaetze> m_platziert{};
  TMessdatei m_messdatei;
  std::string m_messdateipfad;  // the loaded measured file, UTF-8, full length
  std::vector<std::vector<double>> m_stunden;  // hourly values of the result page
  TZahlenformat m_format;             // the user's, with four-digit years
  int m_aktuellerDatensatz = 0;
  bool m_weitergeschaltet = false, m_gespeichert = false;
  bool m_zeigt = false;  // controls are being filled: their signals change nothing

  QLabel* m_titel;
  QStackedWidget* m_seiten;
  QPushButton *m_zurueck, *m_weiter, *m_hilfe, *m_abbrechen;
  // Page 1.
  QListWidget* m_liste;
  // Page 2.
  QLabel* m_dateiname;
  // Page 3.
  QSpinBox* m_ersteZeile;
  QRadioButton *m_mitTrenner, *m_festeBreite;
  QRadioButton *m_tab, *m_semikolon, *m_leerzeichen, *m_zeichen, *m_ascii;
  QLineEdit* m_zeichenfeld;
  QSpinBox* m_asciifeld;
  QRadioButton *m_komma, *m_punkt, *m_anderes;
  QLineEdit* m_anderesfeld;
  QCheckBox *m_alleTexte, *m_mitFehlercode;
  QLineEdit* m_fehlercode;
  // Page 4.
  QTabBar* m_datensaetze;
  QWidget *m_spaltenfelder, *m_breitenfelder;
  QSpinBox *m_spalte, *m_vonZeichen, *m_anzahlZeichen;
  QComboBox* m_einheit;
  QDoubleSpinBox *m_faktor, *m_offset;
  // Page 5.
  QLineEdit* m_messbeginn;
  QComboBox* m_messintervall;
  QLabel* m_messende;
  QPushButton *m_rueckgaengig, *m_widerrufen;
  std::array<QRadioButton*, 3> m_fehlerbehandlung{};
  // Page 6.
  QLabel *m_schaltjahr, *m_messende6;
  // The tables.
  QTableView *m_rohansicht, *m_bearbeitungsansicht, *m_ergebnisansicht;
  TRohtabelle* m_roh;
  TBearbeitungstabelle* m_bearbeitung;
  TErgebnistabelle* m_ergebnis;
  TSpaltenband* m_band;
  TMyAsgFindDlg* m_suchen;
  TMyAsgReplaceDialog* m_ersetzen;
  QPointer<TGrafikForm> m_grafik;
};
