// referenzanlage.h: the reference of a system's savings on its dialog page
// "Einsparungen": whether the system has a reference heat generator of its
// own, that generator's annual efficiency and fuel (the fuel database's
// fuels in a combo box, with the hint of a kept fuel that no longer matches
// the database), and whether savings refer to the upper or the lower
// heating value. All of it lives in the system data block.
#pragma once

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class TBrennstoffComboboxBuilder;
class TBrennstoffSpaltenbox;
class TEinheiten;
class TNEdit;
class TParameterDlggross;
struct TSystemdaten;

// How a dialog shows the controls.
struct TReferenzform {
  const char* Brennstofftext;  // msgid of the fuel's caption
  const char* Bezugsgruppe;    // name of the group of the two heating values
  bool Nebeneinander;          // the two heating values side by side
  // The efficiency's limits in base units with '.' (equal limits: none).
  const char* Minimum = "0";
  const char* Maximum = "0";
};

class TReferenzanlageAuswahl {
 public:
  TReferenzanlageAuswahl();
  ~TReferenzanlageAuswahl();

  // The box "CBReferenzgewaehlt", the panel "Panel1" with the efficiency
  // "NReferenznutzungsgrad", the fuel "ColumnComboBox1" and the hint
  // "Labelhinweis", and the group of the two heating values ("RB_BezugHo",
  // "RB_BezugHu") at the end of `spalte`; the efficiency shows in the units
  // table (not owned).
  void baue(QVBoxLayout& spalte, const TEinheiten& einheiten, const TReferenzform& form);

  // The block's values into the controls through the dialog's numeric-edit
  // routines: the fuel list for the block's fuel, the box, the efficiency,
  // the heating value; the panel enabled as the box says.
  void zeige(TParameterDlggross& dialog, const TSystemdaten& block);
  // The controls into the block. The fuel is written only when the planner
  // chose one in the box, so that a dialog confirmed untouched leaves the
  // block byte for byte.
  void uebernimm(TParameterDlggross& dialog, TSystemdaten& block) const;
  // Every control of the panel enabled exactly when the box is checked.
  void aktiviere();
  // The planner chose a fuel: it is taken over, and the hint follows.
  void brennstoffGewaehlt();

  QCheckBox* CBReferenzgewaehlt = nullptr;
  QWidget* Panel1 = nullptr;
  TNEdit* NReferenznutzungsgrad = nullptr;
  TBrennstoffSpaltenbox* ColumnComboBox1 = nullptr;
  QLabel* Labelhinweis = nullptr;
  QGroupBox* Bezug = nullptr;
  QRadioButton* RB_BezugHo = nullptr;
  QRadioButton* RB_BezugHu = nullptr;

 private:
  std::unique_ptr<TBrennstoffComboboxBuilder> m_brennstoffe;
  bool m_gewaehlt = false;
};
