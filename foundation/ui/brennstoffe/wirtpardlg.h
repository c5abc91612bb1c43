// wirtpardlg.h: TWirtParDlg, the economy dialog of a system: the economic
// parameters of its data block on five pages (parameters, investments,
// operating costs, savings, loans), recomputed on every change with the
// net present value and the price of the solar heat below them, and the
// economy report.
//
// The dialog works on the system's block itself; Cancel copies back the
// block as it was when the dialog was made. OK is refused while a numeric
// edit holds a value it does not accept, so the dialog never closes with a
// value the user sees but the block does not hold.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/systemblock.h"
#include "foundation/einheiten/einheiten.h"
#include "foundation/ui/nubform.h"

class Projekt;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;
class TAbstractKomp;
class TAdvNEdit;
class TNFelder;

class TWirtParDlg : public TNubForm {
 public:
  // The block is the system's and must outlive the dialog, as the project.
  TWirtParDlg(QWidget* eltern, TAbstractKomp& anlage, TSystemdaten& block, const Projekt& projekt);
  ~TWirtParDlg() override;

  // Fills the dialog from the block (after computing it); call before
  // showing.
  void FormShow();
  // Any change: the edits into the block, the calculation, the results and
  // the financing test. Ignored while the dialog fills itself or an edit
  // holds a value it does not accept.
  void ViewDataChanged();
  // The question after the yield (0), fuel savings (1) or electric savings
  // (2) were changed by hand.
  void FrageNachHandaenderung(int welche);
  void StandardwerteClick();
  void OKClick();
  // "Abbrechen", Escape and closing: the block as it was.
  void reject() override;
  void BerichtClick();

 private:
  void baueParameter(QTabWidget& seiten);
  void baueInvestitionen(QTabWidget& seiten);
  void baueBetriebskosten(QTabWidget& seiten);
  void baueEinsparungen(QTabWidget& seiten);
  void baueFremdfinanzierung(QTabWidget& seiten);
  // The results below the pages and the bottom panel with the buttons.
  void baueErgebnisse(QVBoxLayout& spalte);
  // The edits of the field table that belong on page `nummer`.
  void setzeFelder(QWidget& seite, int nummer);
  // A numeric edit outside the field table at the end of the page: with a
  // fixed unit text (currency replaced) a plain number, without one an edit
  // of the units table.
  TAdvNEdit* neuesEdit(QWidget& seite, const char* name, const char* text, const char* einheit = nullptr);

  // The first filling: units, headers, currency texts, edits and results.
  void zeigeAn();
  // Step by step: the block into the edits, the edits into the block.
  void fuelleEdits();
  void uebernimmEdits();
  void fuelleHilfsenergie();
  void uebernimmHilfsenergie();
  void fuelleEinsparungen();
  void uebernimmEinsparungen();
  void zeigeKredit();
  void speichereKredit();
  void zeigeErgebnisse();
  void pruefeFinanzierung();
  bool alleGueltig() const;
  // A cell of the auxiliary-energy grid was edited.
  void hilfsenergieGeaendert(QTableWidgetItem& zelle);
  void kreditGewechselt(int neu);
  // The unit label texts of the edits that show their own.
  void setzeErgebnis(const char* name, const std::string& text);
  // The user's unit of the quantity "Liter".
  std::string volumeneinheit() const;

  TAbstractKomp& m_anlage;
  TSystemdaten& m_block;
  TSystemdaten m_kopie;
  const Projekt& m_projekt;
  int m_aktualisierung = 1;  // the dialog takes no change before FormShow
  TEinheiten m_einheiten;
  double m_pelFaktor = 1.0;
  int m_kredit = 0;

  std::unique_ptr<TNFelder> m_felder;     // the edits of the plain block fields
  std::vector<TAdvNEdit*> m_edits;        // every numeric edit
  std::array<TAdvNEdit*, 3> m_einspar{};  // yield, fuel savings, electric savings
  TAdvNEdit* m_preis = nullptr;           // fuel price
  std::vector<int> m_slots;               // the auxiliary-energy slot of each grid row
  QTabWidget* m_seiten = nullptr;
  QTableWidget* m_hilfsenergie = nullptr;
  QTabBar* m_kredite = nullptr;
  QGroupBox* m_kreditgruppe = nullptr;
  QLineEdit* m_kreditname = nullptr;
  TAdvNEdit* m_betrag = nullptr;
  TAdvNEdit* m_rate = nullptr;
  TAdvNEdit* m_zins = nullptr;
  QSpinBox* m_laufzeit = nullptr;
  QSpinBox* m_anlaufjahre = nullptr;
  QRadioButton* m_rateGegeben = nullptr;
  QRadioButton* m_zinsGegeben = nullptr;
};

// Shows the economy dialog of the system modally; true when the user left it
// with OK. False without showing anything when the system has no data block.
bool ZeigeWirtParDlg(TAbstractKomp& anlage, const Projekt& projekt);
