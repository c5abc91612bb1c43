// parameterdlggross.h: TParameterDlggross, the base form of every parameter
// dialog of a component or system.
//
// The dialog holds one component. In component mode (the component belongs
// to a variant window) it edits it with OK and cancel, and back and forward
// for the step-by-step walk through a system; in library mode (a component
// without window, opened from the library) it closes, selects, prints,
// deletes and saves library files. The form copies the component's identity
// record, parameter block and system data block before it fills its
// controls: OK reports in its result code whether the stored bytes differ
// from those before the dialog opened, cancel puts them back. Sub-components
// open their own dialogs from here and may be replaced on their request.
// Numeric edits convert between stored values and what they show, and in
// variation mode a numeric edit that the variation list releases may be
// picked for the parameter variation.
//
// Subclasses build their controls in their constructor (on the pages of
// PageControl1, the first page's fields through fuegeParameterHinzu), call
// FormCreate() and override setdata, getdata and aktualisiereAnzeige.
// Tags of numeric edits: SetzeTag.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/feldbezug.h"
#include "foundation/ui/ergchecklistbox.h"
#include "foundation/ui/nubform.h"
#include "plugins/basis/parameterdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QVBoxLayout;
class TAbstractKomp;
class TAdvNEdit;
class TBerichtAnsicht;
class TNEdit;
struct Ergrec;

class TParameterDlggross : public TNubForm {
  Q_OBJECT

 public:
  static constexpr int Breite = 600, Hoehe = 445;  // when shown [pixels]
  static constexpr int Hilfekontext = 1000;

  explicit TParameterDlggross(QWidget* eltern = nullptr);
  ~TParameterDlggross() override;

  // The operations a dialog overrides, in this order after those of the
  // base form. -----------------------------------------------------------

  // After the data were taken over (getdata): what the form shows beyond
  // the values. Empty here.
  virtual void aktualisiereAnzeige();
  // The controls into the component, and from it. Empty here.
  virtual void getdata();
  virtual void setdata();
  // A numeric edit and the stored value it shows: the edit shows
  // (wert + plin) * f + plout and stores (shown - plout) / f - plin; a
  // factor 0 counts as 1 (in quality-test mode with a message). An edit
  // still showing the text it was given stores the value it was given,
  // so that what the planner did not touch stays byte for byte. With the
  // mode "round" (any case) the shown number is rounded to a whole number,
  // with another non-empty mode it is not shown. setNeditData keeps where
  // the value lies in the parameter block (when it lies there) and marks
  // the edit for the parameter variation when the variation list releases it.
  virtual void getNeditData(TNEdit& edit, TFeldbezug<double> wert, double f, double plin, double plout);
  virtual void setNeditData(TNEdit& edit, TFeldbezug<double> wert, double f, double plin, double plout,
                            const std::string& modus = {});
  virtual void getAdvNeditData(TAdvNEdit& edit, TFeldbezug<double> wert, double f, double plin, double plout);
  virtual void setAdvNeditData(TAdvNEdit& edit, TFeldbezug<double> wert, double f, double plin, double plout);
  // Binds the component (not owned) and shows the buttons of its mode:
  // library mode without a window reference, component mode with one.
  // With navigation (the mode -10 of showdialog) back and forward show when
  // the component's administration record lets the walk reach it. Returns
  // whether the selection buttons are to be hidden (the administration
  // record's flag).
  virtual bool setzeKomponente(TAbstractKomp* komponente, bool mitNavigation);

  // Showing: the base form's colours, the mode's controls, the copies of
  // the component, setdata, getdata and aktualisiereAnzeige, the first
  // page, the HTML view. Runs with every showing.
  virtual void FormShow();

  // The save button updates the library file (true) or saves a new one.
  void setzeAktualisieren(bool aktualisieren);
  bool Aktualisieren() const { return m_aktualisieren; }
  // Variation mode: numeric edits may be picked for the parameter variation
  // (showdialog's mode -99, or the component's administration record).
  void setzeVariationsmodus(bool variation) { m_variationsmodus = variation; }
  bool Variationsmodus() const { return m_variationsmodus; }

  // The dialog of a sub-component (mode -20). When it asks for its
  // replacement the sub-component is replaced (database components from the
  // product database, others from a file of the common load dialog) and its
  // dialog shown again; what it changed marks this dialog changed.
  void zeigeKomponentendialog(TAbstractKomp*& unterkomponente);
  // Replaces the sub-component by the one stored in the file (with a
  // message when that fails) and marks the parameters changed.
  void ladeKomponente(const std::string& datei, TAbstractKomp*& unterkomponente);

  TAbstractKomp* Komponente() const { return m_komponente; }
  // The component's parameter block as the record T of its class, edited in
  // place; raises std::logic_error naming the dialog when the component has
  // no block of T's size.
  template <typename T>
  T& ParameterAls() const {
    return *reinterpret_cast<T*>(parameterbytes(sizeof(T)).data());
  }
  bool Bibliotheksmodus() const { return m_bibliotheksmodus; }
  const std::string& Bibliotheksordner() const { return m_ordner; }

  // The tag of a numeric edit (its variation mark) and the byte offset of
  // its value in the parameter block (0: not bound).
  static int32_t Tag(const QWidget& edit);
  static void SetzeTag(QWidget& edit, int32_t tag);
  static int32_t Position(const QWidget& edit);
  // The factor from the stored value to the edit's value (degrees per
  // radian for an angle stored in radians); 1 when the edit shows it as is.
  static double Faktor(const QWidget& edit);

  // Handlers of the buttons. ----------------------------------------------

  // OK, back (50) and forward (51): the numeric edits are checked, the
  // result choice and the data taken over; the result code tells what
  // changed (a change makes the component a user's library component).
  virtual void BtnOKClick(int32_t knopf = DialogOK);
  // Cancel: the component as it was when the dialog opened.
  virtual void BtnAbbruchClick();
  // Library mode: result 20; component mode: replacement wanted, then
  // forward (when shown) or OK.
  void BtnLadenClick();
  // Library mode only: result 25 (in quality-test mode after a check).
  void BtnSchliessenClick();
  // Saves the component as a library file: a new file named by
  // manufacturer and type, or, after a question, the file it came from.
  void BtnspeichernClick();
  // Deletes a library file chosen in the common load dialog, after a question.
  void BtnDeleteClick();
  void BtnNeuClick();
  // Prints the HTML view on the default printer; without one a message.
  void BtnprintClick();
  // Quality test: the list of the numeric edits and the result records
  // into "TODOs/" of the user folder.
  void BntParamListClick();
  void CBBibostatusChange(int index);
  void EditMindesklassenkennungExit();

  // The controls, by the names dialogs and tests use. ---------------------
  QWidget* PanButtons = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbruch = nullptr;
  QPushButton* BtnSchliessen = nullptr;
  QPushButton* BtnLaden = nullptr;
  QPushButton* Btnprint = nullptr;
  QPushButton* Btnspeichern = nullptr;
  QPushButton* BtnDelete = nullptr;
  QPushButton* BtnNeu = nullptr;
  QPushButton* BntParamList = nullptr;
  QPushButton* Btnzurueck = nullptr;
  QPushButton* Btnvor = nullptr;
  QComboBox* CBBibostatus = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QWidget* TSRichEdit = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit1 = nullptr;
  TErgCheckListBox* ErgCheckListBox1 = nullptr;
  QLineEdit* EditMindesklassenkennung = nullptr;
  TBerichtAnsicht* HTMLabel1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  // The user's units table, which the numeric edits show their values in.
  TEinheiten Einheiten2;

 protected:
  // Adds a control to the first page, below the name and above the space
  // that stays free.
  void fuegeParameterHinzu(QWidget* feld);
  QVBoxLayout* Parameterspalte = nullptr;

  void showEvent(QShowEvent* ereignis) override;
  // Closing the window without confirmation: cancel in component mode.
  void reject() override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

  // Every numeric edit of the form (TNEdit and TAdvNEdit), in form order.
  std::vector<QWidget*> numerischeEdits() const;
  std::span<uint8_t> parameterbytes(size_t groesse) const;
  // Checks every numeric edit; false at the first refused one.
  bool pruefeEingaben();
  // The result code of button `knopf`: for 1, 50 and 51 by comparing the
  // component with its copies and by the changed flags, else by the flags.
  int32_t ergebnis(int32_t knopf) const;

  TAbstractKomp* m_komponente = nullptr;
  bool m_parameterGeaendert = false;  // set by handlers: the parameters changed
  bool m_kennungGeaendert = false;    // ... the identity changed

 private:
  void baueFormular();
  void fuelleErgebnisliste();
  void schreibeErgebnisauswahl();
  void zeigeHtml(bool druck);
  // Replaces a sub-component on its dialog's request; true when replaced.
  bool ersetzeUnterkomponente(TAbstractKomp*& unterkomponente);
  // The variation list's mark of an edit, after its value was set.
  void markiereVariation(QWidget& edit);
  // The planner picks an edit for the parameter variation.
  void waehleFuerVariation(QWidget& edit);
  void zeigeEditzustand(QWidget& edit);
  // Keeps the byte offset of `wert` in the parameter block on the edit.
  void merkePosition(QWidget& edit, TFeldbezug<double> wert, double faktor);
  // Keeps the text an edit was given and the stored value behind it.
  static void merkeAnzeige(QWidget& edit, const QString& text, double wert);
  // The stored value of an edit showing `text`: the value it was given
  // while it shows that text unchanged, else the value typed, converted.
  double gespeicherterWert(const QWidget& edit, const QString& text, const std::function<double()>& angezeigt, double f,
                           double plin, double plout) const;

  bool m_bibliotheksmodus = false;
  std::string m_ordner;          // the component's library folder, with '/'
  bool m_aktualisieren = false;  // save button: update the file
  bool m_ersetzen = false;       // replacement requested by the select button
  bool m_variationsmodus = false;
  bool m_auswahlVerborgen = false;
  std::optional<TKomponentenkopie> m_kopie;  // what the component was when the dialog opened
  std::vector<Ergrec*> m_ergebnisse;         // the records of the result list's lines
};
