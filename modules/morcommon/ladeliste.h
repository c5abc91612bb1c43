// ladeliste.h: the common load dialog without its window: the files of a
// library folder whose identity names the wanted class group, each loaded as
// a component that describes itself in a row of the dialog's table; the
// filters by manufacturer and by an extra column; the sort order; the silent
// choice of the row that best matches a set of target values; the export of
// the table; and what closing the dialog stores.
//
// The window (TDateilistDlg, dlg/) shows what this class holds; a run
// without windows (the store search of the plug-ins) uses it alone, so that
// nothing here needs a display.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/ladeinfo.h"

class TKomponentenpuffer;

// The first item of the manufacturer and extra-filter lists (two blanks).
inline constexpr const char* AlleAnzeigen = N_("  Alle anzeigen");
// The bytes of a file that tell its class group and class name.
inline constexpr size_t LadeKopfBytes = 512;

// The library folder of components of a class group, from the component and
// profile folders and the sub-folder names; "" for a group without one.
// Groups compare ignoring case.
std::string OrdnerDerKlassengruppe(std::string_view gruppe, const TPfade& pfade, const TUnterOrdner& unterOrdner);
// The name between the folder's last two path delimiters ("Boiler" of
// ".../Components/Boiler/"), under which the program INI keeps the
// manufacturer choice of the folder.
std::string LetzterOrdnername(const std::string& ordner);
// True when the option filter's every non-empty ';'-separated item occurs
// in the option text, letter case ignored.
bool PasstOptionsfilter(std::string_view filter, std::string_view optionen);

// One column of the table, as the column-source component describes it.
struct TLadeSpalte {
  std::string Name;
  std::string Einheit;
  uint8_t Art = 3;  // TLadespaltenart
  // The column's caption: name, a blank, unit.
  std::string Titel() const { return Name + " " + Einheit; }
};

// One row: a file of the folder.
struct TLadeEintrag {
  std::string Pfad;
  std::string Beschriftung;         // the first cell
  std::vector<std::string> Zellen;  // the cells after it
  int32_t Bild = -1;                // index into Bilder(), -1 without
  int32_t Statusicon = 0;           // by library status: 1 program or maker, 2..4 checked, 0 other
  std::string Hersteller;           // what the manufacturer filter compares
  bool Ausgewaehlt = false;
  // The services of a system template (hot water, heating, pool, process heat).
  bool WW = false, Hzg = false, SB = false, Prozess = false;

  // The cell of a table column: 0 the first cell, 1.. those after it; ""
  // beyond the row.
  const std::string& Zelle(size_t spalte) const;
};

// A target value of the silent choice: a column and a number or a text.
struct TLadeVorgabe {
  std::string Name;  // the column title it names
  std::string Wert;  // the text after '=' (the name itself without one)
  int32_t Spalte = -1;
  double Zahl = 0.0;
  std::string Text;  // the target of a text column
};
inline constexpr size_t MaxLadeVorgaben = 10;

// What the scan hands to fuegeDateiHinzu for one file.
struct TGeleseneDatei {
  const std::string& Pfad;
  const Ladeinfo& Info;                 // the component's row lines
  TAbstractKomp& Komponente;            // loaded from the file
  const TKomponentenKennung& Kennung;   // the file's identity record
  std::span<const uint8_t> Daten;       // the file's bytes
  bool Aktuell;                         // the dialog's current component
};

// Creates a component by class group and class name; nullptr when unknown.
using TErzeuger = std::function<TAbstractKomp*(const std::string& gruppe, const std::string& klasse)>;

// The views of the full list.
enum class TLadeAnsicht { Symbole = 0, Bericht = 3 };

class TLadeliste {
 public:
  TLadeliste(const TPfade& pfade, const TUnterOrdner& unterOrdner, TErzeuger erzeuger);
  virtual ~TLadeliste();
  TLadeliste(const TLadeliste&) = delete;
  TLadeliste& operator=(const TLadeliste&) = delete;

  // The operations a dialog overrides, in their order.
  // The sort order of two rows in the sort column and direction; 0 (equal)
  // before the first scan has filled the list.
  virtual int listviewCompare(const TLadeEintrag& a, const TLadeEintrag& b) const;
  // Adds the file's row; before the list is filled it also applies the
  // selection rules (first row, current component, best match).
  virtual void fuegeDateiHinzu(const TGeleseneDatei& datei);
  // Fills the displayed rows from the full list through the filters, renews
  // the extra filter's values and sorts.
  virtual void aktualisiereAnzeige();
  // Prepares a dialog's own filter before the first display.
  virtual void initFilter() {}
  virtual bool passtZusatzauswahl(const TLadeEintrag& eintrag) const;
  // Collects the row's extra-filter value; true when a value other than the
  // first item is chosen.
  virtual bool merkeZusatzwert(const TLadeEintrag& eintrag);
  // Takes the caller's arguments, lists the folder, creates the column-source
  // component and builds the columns, targets and filters. A class the
  // factory does not know is reported ("group:classnicht gefunden") and the
  // list stays empty.
  virtual void bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv,
                          Ladeinfo* namensliste, const TKomponentenKennung& kennung, TLadeAnsicht ansicht,
                          const std::string& optionsfilter, const std::string& vorgaben);

  // Reads every file of the folder with one component buffer; see the
  // rules in the implementation. A QuelException of a file is shown and the
  // file skipped; any other error ends the scan and is passed on.
  void durchsucheOrdner();
  // The first showing: the scan, then the stored manufacturer choice, the
  // dialog's filter and the display.
  virtual void Fuelle();
  bool Gefuellt() const { return m_gefuellt; }

  // A click on a column: the sort column again reverses the direction, a new
  // one sorts ascending.
  void KlickeSpalte(int32_t spalte);
  void Sortiere();
  // The manufacturer list's item (0 all); other filters follow.
  virtual void WaehleHersteller(int32_t index);
  // The extra filter's text (AlleAnzeigen for all).
  void WaehleZusatz(const std::string& text);

  // Selection by the window: a displayed row (index into Anzeige()), added
  // to the others in a multiple choice; -1 selects none.
  void WaehleAngezeigt(int32_t anzeigeindex, bool zusaetzlich = false);
  // OK: the selected displayed row's path becomes the result; false (and the
  // result emptied) without one.
  bool Uebernimm();
  void Abbrechen() { m_ergebnis.clear(); }
  // The selected row of the full list; -1 for none.
  int32_t Gewaehlt() const;

  // The full list as text: a line of the column captions, then one line per
  // row (first cell and the others), TAB-separated; "" without columns or
  // rows. Rows hidden by the filters are included.
  std::string ExportText() const;
  // Writes ExportText to "Ladedialog.txt" in the temporary folder; false when
  // there is nothing to write.
  bool Exportiere() const;

  // Closing: the paths of the selected displayed rows become the selection
  // result, the manufacturer choice is stored for the folder, every listed
  // path goes to the caller's name list, the picture files are deleted and
  // the column-source component is released. Once.
  virtual void Schliesse();
  // The selection result of the last Schliesse (nullptr before); the caller
  // takes it over.
  std::unique_ptr<Ladeinfo> NimmAuswahl() { return std::move(m_auswahl); }

  const std::string& Ergebnis() const { return m_ergebnis; }
  const std::string& Ordner() const { return m_ordner; }
  bool Interaktiv() const { return m_interaktiv; }
  TLadeAnsicht Ansicht() const { return m_ansicht; }
  const TKomponentenKennung& Kennung() const { return m_kennung; }
  // The columns of the table (the picture column left out).
  std::vector<TLadeSpalte> Tabellenspalten() const;
  const std::vector<TLadeSpalte>& Spalten() const { return m_spalten; }
  int32_t Bildversatz() const { return m_bildversatz; }
  const std::vector<TLadeEintrag>& Eintraege() const { return m_eintraege; }
  // The displayed rows as indices into Eintraege(), in display order.
  const std::vector<size_t>& Anzeige() const { return m_anzeige; }
  const std::vector<std::string>& Bilder() const { return m_bilder; }
  const std::array<TLadeVorgabe, MaxLadeVorgaben>& Vorgaben() const { return m_vorgaben; }
  int32_t Sortierspalte() const { return m_sortierspalte; }
  int32_t Richtung() const { return m_richtung; }
  int32_t Herstellerspalte() const { return m_herstellerspalte; }
  int32_t Zusatzspalte() const { return m_zusatzspalte; }
  // The manufacturer list: AlleAnzeigen, then the manufacturers, sorted.
  const std::vector<std::string>& Herstellerliste() const { return m_hersteller; }
  int32_t Herstellerwahl() const { return m_herstellerwahl; }
  bool HerstellergruppeSichtbar() const { return m_hersteller.size() > 2; }
  // The extra filter: shown or not, its caption and hint, its items
  // (AlleAnzeigen first) and the chosen one.
  bool ZusatzgruppeSichtbar() const { return m_zusatzspalte >= 0; }
  const std::string& Zusatztitel() const { return m_zusatztitel; }
  const std::string& Zusatzhinweis() const { return m_zusatzhinweis; }
  const std::vector<std::string>& Zusatzliste() const { return m_zusatzliste; }
  const std::string& Zusatzwahl() const { return m_zusatzwahl; }
  bool PanelSichtbar() const { return m_panelSichtbar; }
  const std::string& Titel() const { return m_titel; }
  // The hint of the "ulvi" edition in French, "" otherwise.
  const std::string& Bibliothekshinweis() const { return m_bibliothekshinweis; }
  // Multiple selection (MultiSelectDialog).
  bool Mehrfachauswahl = false;

 protected:
  // The row's value in the column, read by the column's kind (yes/no 1 or
  // 0, numbers as numbers, a text 0 when it equals the target's text);
  // false when it is no number.
  bool wertInSpalte(const TLadeEintrag& eintrag, int32_t spalte, const TLadeVorgabe& vorgabe, double& wert) const;
  // Applies the best-match rule to the new last row.
  void pruefeVorauswahl(size_t index);
  void waehle(size_t index);
  bool istVorlagenordner() const;
  // The folder of the component library's sub-folder.
  std::string bibliotheksordner(const std::string& unterordner) const;

  const TPfade& m_pfade;
  const TUnterOrdner& m_unterOrdner;
  TErzeuger m_erzeuger;
  TKomponentenKennung m_kennung{};
  std::string m_ordner;
  std::string m_ergebnis;
  std::string m_optionsfilter;
  Ladeinfo* m_namensliste = nullptr;
  bool m_interaktiv = false;
  bool m_gefuellt = false;
  bool m_fuelltAnzeige = false;
  bool m_geschlossen = false;
  TLadeAnsicht m_ansicht = TLadeAnsicht::Bericht;
  std::array<TLadeVorgabe, MaxLadeVorgaben> m_vorgaben{};
  double m_besterAbstand = 1.0e11;
  int32_t m_bildversatz = 0;
  int32_t m_sortierspalte = 0;
  int32_t m_richtung = 1;
  int32_t m_herstellerspalte = -1;
  int32_t m_zusatzspalte = -1;
  std::vector<TLadeSpalte> m_spalten;
  std::vector<std::string> m_bilder;
  std::vector<std::string> m_dateien;
  std::vector<TLadeEintrag> m_eintraege;
  std::vector<size_t> m_anzeige;
  std::vector<std::string> m_hersteller{AlleAnzeigen};
  int32_t m_herstellerwahl = -1;
  std::vector<std::string> m_zusatzwerte;
  std::vector<std::string> m_zusatzliste{AlleAnzeigen};
  std::string m_zusatzwahl = AlleAnzeigen;
  std::string m_zusatztitel;
  std::string m_zusatzhinweis;
  bool m_panelSichtbar = true;
  std::string m_titel;
  std::string m_bibliothekshinweis;
  TKomponentenPlatz m_spaltenquelle;
  std::unique_ptr<Ladeinfo> m_auswahl;
};
