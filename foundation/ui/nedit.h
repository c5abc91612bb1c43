// nedit.h: TNEdit, a one-line numeric edit with units.
//
// It is given a value in base units, shows it in the user's display unit of
// its quantity (through its units table or its OnCalculate handler) and
// reads the typed value back in base units. PruefeNEdit checks what was typed.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <string>
#include <utility>

#include "foundation/ui/neditbasis.h"

class TNEdit : public QLineEdit {
 public:
  static constexpr int MaxLaenge = 15;

  explicit TNEdit(QWidget* eltern = nullptr);

  // Shows the base value: converted by the units table (the unit may move
  // within its family to stay readable), then passed to OnCalculate; the unit
  // label shows the translated unit name. Limits other than 0 are then put on
  // round numbers of the unit shown. Without a units table and handler the
  // value is written in the general format.
  void SetWert(double wert);
  // The typed value in base units; raises Enub_StrToFloatError for a text
  // that is no number (PruefeNEdit catches that first).
  double GetWert() const;
  // Shows the current value again (after the units table changed).
  void ZeigeWertNeu();

  // Sets the quantity. When the units table lacks its key, an information box
  // says so (not for "Pseudo").
  void SetAFormelZeichen(TFormelstring groesse);
  TFormelstring AFormelZeichen() const { return m_kern.Groesse(); }
  void SetAEinheiten(const TEinheiten* einheiten) { m_kern.Einheiten = einheiten; }
  void SetALabEnht(QLabel* label) { m_einheitLabel = label; }
  QLabel* ALabEnht() const { return m_einheitLabel; }
  void SetALabTxt(QLabel* label) { m_textLabel = label; }
  QLabel* ALabTxt() const { return m_textLabel; }
  void SetAZahlentyp(TZahlentyp typ) { m_kern.Zahlentyp = typ; }
  void SetAWerteB(TWertebereich bereich) { m_kern.WerteB = bereich; }
  // Limits in base units, '.' as decimal separator; a text that is no number
  // is read as far as it goes. Equal limits mean none.
  void SetAMinimum(const std::string& text) { m_kern.SetzeMinimum(text); }
  void SetAMaximum(const std::string& text) { m_kern.SetzeMaximum(text); }
  const std::string& AMinimum() const { return m_kern.MinimumText(); }
  const std::string& AMaximum() const { return m_kern.MaximumText(); }
  // The limits in force [base units], after rounding to the unit shown.
  double Minimum() const { return m_kern.Minimum(); }
  double Maximum() const { return m_kern.Maximum(); }
  void SetOnCalculate(TCalculateEvent ereignis) { m_onCalculate = std::move(ereignis); }

  const TNEditKern& Kern() const { return m_kern; }
  // The start of every message about this edit: caption, typed text, unit and
  // two line breaks.
  std::string Meldungskopf() const;

 private:
  TNEditKern m_kern;
  QPointer<QLabel> m_einheitLabel;
  QPointer<QLabel> m_textLabel;
  TCalculateEvent m_onCalculate;
};

// Checks the edit before a dialog takes its value. An edit that is hidden,
// disabled or read-only passes. A text that is no number, breaks a strict
// limit or the zero and sign rules shows an error box and fails. With
// `mitWarnung` a value outside the limits is then questioned: answering Yes
// ("check the value") fails, No accepts it. A failure leaves the focus on the
// edit.
bool PruefeNEdit(TNEdit& edit, bool mitWarnung);
