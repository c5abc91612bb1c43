// advnedit.h: TAdvNEdit, a numeric edit with units as a panel: caption label,
// inner edit (TIBVEdit), unit label and an optional spin button.
//
// Like TNEdit it shows a base value in the user's display unit and reads it
// back in base units. It further takes only the keys a number is typed with,
// steps the value with the spin button and the arrow keys, and reports a
// valid change a short while after typing (OnValidChange), once the value
// keeps within its soft limits.
#pragma once

#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>

#include "foundation/ui/neditbasis.h"

class QLabel;
class QToolButton;
class TAdvNEdit;

// The inner edit. Digits, '+', '-', the user's decimal separator and control
// keys other than Enter pass; any other key, Enter included, is swallowed
// with a beep. Arrow up and down step the value.
class TIBVEdit : public QLineEdit {
 public:
  explicit TIBVEdit(TAdvNEdit& panel);
  TAdvNEdit& Panel() const { return m_panel; }

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusInEvent(QFocusEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;

 private:
  TAdvNEdit& m_panel;
};

class TAdvNEdit : public QWidget {
  Q_OBJECT

 public:
  explicit TAdvNEdit(QWidget* eltern = nullptr);

  // Shows the base value. With a units table: converted into the display unit
  // (which may move within its family), the unit label showing the translated
  // unit name; without one: fixed with AANachKommastellen decimals (none for
  // TInteger). OnCalculate may then change text, unit, factor and offset.
  // Limits other than 0 are put on round numbers of the unit shown.
  void SetWert(double wert);
  // The typed value in base units; raises Enub_StrToFloatError for a text
  // that is no number (PruefeEingabe catches that first).
  double GetWert() const;
  // Shows the current value again (after the units table changed); a text
  // that is no number stays as it is.
  void ZeigeWertNeu();

  // Sets the quantity; when the units table lacks its key an information box
  // says so.
  void SetAAFormelZeichen(TFormelstring groesse);
  TFormelstring AAFormelZeichen() const { return m_kern.Groesse(); }
  void SetAAEinheiten(const TEinheiten* einheiten) { m_kern.Einheiten = einheiten; }
  void SetAAZahlentyp(TZahlentyp typ) { m_kern.Zahlentyp = typ; }
  void SetAAWerteB(TWertebereich bereich) { m_kern.WerteB = bereich; }
  // Limits in base units with '.'; a character that cannot be read is
  // reported in a message box naming the edit. Equal limits mean none.
  void SetAAMinimum(const std::string& text);
  void SetAAMaximum(const std::string& text);
  const std::string& AAMinimum() const { return m_kern.MinimumText(); }
  const std::string& AAMaximum() const { return m_kern.MaximumText(); }
  // The upper limit as a number. It is written with '.', the form the limit
  // is read in, whatever the user's number format.
  void SetMaximumWert(double x);
  // The limits in force [base units], after rounding to the unit shown.
  double Minimum() const { return m_kern.Minimum(); }
  double Maximum() const { return m_kern.Maximum(); }

  void SetAANachKommastellen(int stellen) { m_nachkommastellen = stellen; }
  void SetAACaptionlabeltext(const std::string& text);
  std::string AACaptionlabeltext() const;
  void SetAAEinheitenlabeltext(const std::string& text);
  std::string AAEinheitenlabeltext() const;
  // Position and width of the inner edit, gaps beside it [pixels].
  void SetAAEditleft(int x);
  void SetAAEditwidth(int breite);
  void SetAAAbstandleft(int abstand);
  void SetAAAbstandright(int abstand);
  void SetAAMitSpinButton(bool mit);
  void SetAAMaxLength(int laenge);
  void SetAAReadOnly(bool nurLesen);
  bool AAReadOnly() const;
  // The step of the spin button and arrow keys in base units ('.' or ',');
  // 0.1 when the text is no number.
  void SetAAIncrement(const std::string& text) { m_schritt = text; }
  void SetAACheckonExit(bool pruefen) { m_pruefenBeimVerlassen = pruefen; }
  void SetAACanExitonError(bool verlassen) { m_verlassenBeiFehler = verlassen; }
  // Delay of OnValidChange after typing [ms]; 0 or less reports at once.
  void SetAATimeronChange(int ms) { m_verzoegerung = ms; }
  void SetOnCalculate(TCalculateEvent ereignis) { m_onCalculate = std::move(ereignis); }
  void SetOnError(TValidateEvent ereignis) { m_onError = std::move(ereignis); }

  // The whole check before a dialog takes the value: a hidden, disabled or
  // read-only edit passes; the hard checks refuse with an error box; with
  // `mitWarnung` the soft limits follow with their questions.
  bool PruefeEingabe(bool mitWarnung);
  // The soft limits alone. A value beyond a limit is questioned when
  // `mitDialog` is set (and OnError keeps it so); the answer No accepts it.
  // A text that is no number fails without a word.
  bool PruefeGrenzen(bool mitDialog);
  // True when the panel, its inner edit or its spin button has the focus.
  bool HatFokus() const;
  // One step up or down, kept within the limits; a beep at a limit.
  void SchrittHoch();
  void SchrittRunter();

  TIBVEdit& Edit() const { return *m_edit; }
  const TNEditKern& Kern() const { return m_kern; }
  QSize sizeHint() const override;

 signals:
  void OnChange();
  void OnValidChange();
  void OnEnter();
  void OnExit();

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  friend class TIBVEdit;
  void textGeaendert();
  void meldeGueltigeAenderung();
  void editBetreten();
  void editVerlassen();
  void schritt(bool hoch);
  void ordneAn();
  // Asks about a value beyond a limit; true when the check goes on (No).
  bool frageNachGrenze(bool zuklein, const std::string& werttext, double grenze, bool mitDialog);

  TNEditKern m_kern;
  QLabel* m_captionLabel = nullptr;
  TIBVEdit* m_edit = nullptr;
  QLabel* m_einheitLabel = nullptr;
  QWidget* m_spinButton = nullptr;
  QTimer m_zeitgeber;
  TCalculateEvent m_onCalculate;
  TValidateEvent m_onError;
  std::string m_schritt = "0.1";
  int m_nachkommastellen = 2;
  int m_maxLaenge = 15;
  int m_editLinks = 200;
  int m_editBreite = 60;
  int m_abstandLinks = 4;
  int m_abstandRechts = 4;
  int m_verzoegerung = 100;
  bool m_pruefenBeimVerlassen = false;
  bool m_verlassenBeiFehler = true;
  bool m_aenderungAnstehend = false;  // a valid change waits to be reported
};
