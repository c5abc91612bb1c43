// dlgbrenner_mod.h: TDlgBrenner_mod, the dialog of the auxiliary boiler:
// fixed power (with manufacturer and type of a library boiler) or power from
// the system's demand, the operating days on the year clock and the fuel on
// the first page; the burner kind with its spreads and the return mixing on
// "Typ"; the efficiencies over the return temperature and for hot water on
// "Nutzungsgrad", on the lower and the upper heating value.
//
// The efficiencies of the two bases are coupled through the chosen fuel:
// the basis the boiler computes on is edited, the other follows the user's
// edits. A new fuel keeps the values on the upper heating value and
// recomputes those on the lower one. Opening the dialog shows the stored
// values as they are, so that confirming an untouched dialog changes
// nothing. The year clock works on the boiler's days in place; every other
// control goes through setdata and getdata of the base dialog, which keeps
// the copy that cancel restores.
#pragma once

#include <array>
#include <memory>
#include <utility>

#include "plugins/basis/dlg/parameterdlggross.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TBrennstoffComboboxBuilder;
class TBrennstoffSpaltenbox;
class TJahresUhr;
class Tbrenner_mod;

class TDlgBrenner_mod : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13350;

  explicit TDlgBrenner_mod(QWidget* eltern = nullptr);
  ~TDlgBrenner_mod() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers (the user's clicks and edits; filling the form runs none).
  void rbeinstufigClick();
  void rbzweistufigClick();
  void rbmodulierendClick();
  // The boiler becomes one of fixed power named "Zusatzheizung", keeping
  // manufacturer and type.
  void CBfestClick();
  // The power follows the system's demand; manufacturer and type are emptied.
  void CBspezifischClick();
  void CheckruecklaufClick();
  void EherstellerChange();
  void ETypChange();
  void Edit1Change();
  void ColumnComboBox1Change();
  // An efficiency edit changed: its partner on the other basis follows.
  void WirkungsgradonChange();
  // After a fuel change: the values on the lower heating value follow those
  // on the upper one through the new fuel.
  void calcWirkungsgrade();

  // First page.
  QRadioButton* CBfest = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* Ehersteller = nullptr;
  QLineEdit* ETyp = nullptr;
  TNEdit* Nnennleistung = nullptr;
  QRadioButton* CBspezifisch = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox9 = nullptr;
  TJahresUhr* JahresUhr1 = nullptr;
  QLabel* LBetriebstage = nullptr;
  QPushButton* SBLupe = nullptr;
  QGroupBox* BrennstoffDBAnzeige = nullptr;
  TBrennstoffSpaltenbox* ColumnComboBox1 = nullptr;
  QLabel* LabelHinweis = nullptr;
  QGroupBox* GroupBox6 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  // Page "Typ".
  QRadioButton* rbeinstufig = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  TNEdit* Nnennspreiz1 = nullptr;
  QRadioButton* rbzweistufig = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  TNEdit* Nleistung1stufe = nullptr;
  TNEdit* Nspreiz1stufe = nullptr;
  TNEdit* Nnennspreiz2 = nullptr;
  QRadioButton* rbmodulierend = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  TNEdit* Nspreizmax = nullptr;
  TNEdit* Nnennspreiz3 = nullptr;
  TNEdit* Nspreizmin = nullptr;
  QGroupBox* GroupBox8 = nullptr;
  QCheckBox* Checkruecklauf = nullptr;
  TNEdit* NRuecklauftemp = nullptr;
  // Page "Nutzungsgrad".
  QGroupBox* GroupBox7 = nullptr;
  TNEdit* nRLtemplow = nullptr;
  TNEdit* NRL40 = nullptr;
  TNEdit* NRL40_ho = nullptr;
  TNEdit* nRLtemphigh = nullptr;
  TNEdit* NRl60 = nullptr;
  TNEdit* NRL60_ho = nullptr;
  QGroupBox* GroupBox10 = nullptr;
  TNEdit* NWW = nullptr;
  TNEdit* NWW_HO = nullptr;
  QLabel* huinfo = nullptr;
  QLabel* hoinfo = nullptr;
  QLabel* huinfo2 = nullptr;
  QLabel* hoinfo2 = nullptr;
  QLabel* huinfo3 = nullptr;
  QLabel* hoinfo3 = nullptr;

 private:
  Tbrenner_mod& kessel() const;
  // The burner kind's edits enabled, the others not.
  void zeigeBrennerart();
  // The three pairs of efficiency edits, lower basis first.
  std::array<std::pair<TNEdit*, TNEdit*>, 3> wirkungsgradpaare() const;
  // Sets the partners of the basis in use from its values through the
  // ratio of the chosen fuel's heating values.
  void koppleWirkungsgrade();
  // Takes the controls and switches the power mode, then shows it again.
  void wechsleLeistungsart(bool spezifisch);

  std::unique_ptr<TBrennstoffComboboxBuilder> m_brennstoffe;
  bool m_gefuellt = false;           // setdata ran: the coupling may act
  bool m_brennstoffGewaehlt = false;  // the user chose a fuel
  bool m_bezugHeizwert = true;        // the boiler's basis, read at showing
};

// The opener of the table of component dialogs for "TDlgBrenner_mod".
void ZeigeDlgBrenner_mod(TAbstractKomp& komponente, int32_t& code, void* daten);
