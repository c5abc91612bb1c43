// numedit.h: plain edits for values that need no display unit: Tnumedit for
// a number in the user's format with thousands separators, TDateEdit for a
// day and month of the simulation year.
#pragma once

#include <QLineEdit>
#include <cstdint>
#include <string>

class Tnumedit : public QLineEdit {
 public:
  // Takes the user's date order (ErmittleDatumsReihenfolge), as the date
  // texts of the dialogs beside it need it.
  explicit Tnumedit(QWidget* eltern = nullptr);

  // The number with aNachkomma decimals and thousands separators.
  void setWert(double wert);
  // The text read in the user's format; 0 when it is no number.
  double getWert() const;
  // The limits as numbers, leaving the limit texts alone.
  void setMinWert(double wert) { m_minimum = wert; }
  void setMaxWert(double wert) { m_maximum = wert; }
  // The limit texts ('.' as decimal separator) and their values; both
  // limits 0 (the start) accept only 0.
  void SetaMin(const std::string& text);
  void SetaMax(const std::string& text);
  const std::string& aMin() const { return m_minimumText; }
  const std::string& aMax() const { return m_maximumText; }
  // The width of the number text, also the length allowed for typing.
  void SetaGesamt(int gesamt);
  int aGesamt() const { return m_gesamt; }
  void SetaNachkomma(int stellen) { m_nachkomma = stellen; }
  int aNachkomma() const { return m_nachkomma; }

  // Passes when hidden. A text that is no number gives a warning box, one
  // outside the limits (both included) an error box naming value and
  // limits; either beeps, keeps the focus here and fails.
  bool PruefeNumedit();

 private:
  std::string m_minimumText = "0";
  std::string m_maximumText = "0";
  double m_minimum = 0.0;
  double m_maximum = 0.0;
  int m_gesamt = 8;
  int m_nachkomma = 0;
};

class TDateEdit : public QLineEdit {
 public:
  explicit TDateEdit(QWidget* eltern = nullptr);

  // The day that holds the minute, as DatumText writes it (" 5.12.").
  void setZeit(int32_t minute);
  // The minute counter of 00:00 of the day and month typed; 0 when the text
  // is no valid date.
  int32_t getZeit() const;
  // The length allowed for typing.
  void SetaGesamt(int gesamt);
  int aGesamt() const { return m_gesamt; }

  bool istGueltig() { return PruefeDatum(); }
  // Whether the text is a valid day and month, without a word or a beep;
  // unlike getZeit, 1 January (minute 0) counts.
  bool DatumGueltig() const;
  // An invalid day or a text that cannot be read gives an error box (for the
  // latter naming the expected order, "DD.MM." or "MM/DD/"), a beep, and
  // keeps the focus here; then false.
  bool PruefeDatum();

 private:
  int m_gesamt = 8;
};
