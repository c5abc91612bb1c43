// kollektorfelddlgbasis.h: what the dialogs of the collector fields with one
// and with two heat exchangers share: the pages "Kollektorkreis" (loop flow
// and medium), "Speicheranbindung" (heat exchanger, fittings, secondary
// flow) and "Regelung" (switching differences), the group of the speed
// control's limits and target temperature, and the handlers of these
// controls. Each dialog adds its own controls, places the speed-control
// group and moves its parameter block through setdata and getdata.
//
// Setting a check box or radio button from the program runs its handler as
// a click would, so the enabling rules follow every setdata.
#pragma once

#include <QCheckBox>
#include <QRadioButton>
#include <cstdint>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/collectorlib/dlg/kreisdlgbausteine.h"

class QGridLayout;
class QGroupBox;
class QVBoxLayout;

class TKollektorfeldDlgBasis : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13310;

  // The exchanger option of the field's configuration (-1 none, 0 free
  // choice, 1 fixed); set before the dialog is shown.
  void SetzeWTOption(int32_t option) { m_wtOption = option; }
  double Kollektorflaeche() const { return m_flaeche; }

  // Handlers.
  void rbwasserClick();
  void rbwasserglykolClick();
  void nprozglykChange();
  // The loop's (1) or the secondary (2) flow changes between fixed and per
  // collector area: converted with the collector area of the last run.
  void rgfestspez1Click();
  void rgfestspez2Click();
  void CBmitWTClick();
  void btnauswaehlen1Click();
  void BtnParameter1Click();
  void BtnParameter2Click();
  // Leaving ndtein or ndtaus1: minimum and the gap of 1 K between them.
  void ndteinExit(TNEdit& verlassen);
  void rbdtaus1Click();
  void rbdtaussprClick();
  void rbtssolabsClick();
  void rbtssolplusClick();

  // Page "Kollektorkreis".
  QWidget* TSKollektorkreis = nullptr;
  QGroupBox* gbLaden2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  TNEdit* npvolumenstrom = nullptr;
  QRadioButton* RB_spez1_fest = nullptr;  // the loop flow's choice: fixed
  QRadioButton* RB_spez1_Kollektor = nullptr;  // per collector area
  QRadioButton* rbwasser = nullptr;
  QRadioButton* rbwasserglykol = nullptr;
  TNEdit* nprozglyk = nullptr;
  TNEdit* nspezwkap = nullptr;
  // Page "Speicheranbindung".
  QWidget* TSSpeicheranbindung = nullptr;
  QCheckBox* CBmitWT = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  TNEdit* narmaturen = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TNEdit* nsvolumenstrom = nullptr;
  QRadioButton* RB_spez2_fest = nullptr;  // the secondary flow's choice
  QRadioButton* RB_spez2_Kollektor = nullptr;
  // Page "Regelung".
  QWidget* TSRegelung = nullptr;
  TNEdit* ndtein = nullptr;
  QRadioButton* rbdtaus1 = nullptr;
  TNEdit* ndtaus1 = nullptr;
  QRadioButton* rbdtausspr = nullptr;
  TNEdit* ndtausspr = nullptr;
  // The speed control's limits and target; each dialog places the group.
  QGroupBox* gbdrehzahlgeregelt = nullptr;
  TNEdit* nsminvol = nullptr;
  TNEdit* nsmaxvol = nullptr;
  QLabel* ltssol = nullptr;
  QRadioButton* rbtssolabs = nullptr;
  TNEdit* ntssolabs = nullptr;
  QRadioButton* rbtssolplus = nullptr;
  TNEdit* ntssolplus = nullptr;

 protected:
  // What differs between the two forms.
  struct TForm {
    const char* Objektname;
    const char* Titel;
    // The radio group that holds a flow's two choices (its items named
    // "<group>_fest" and "<group>_Kollektor"); nullptr: the buttons stand
    // alone as RB_spez1_... and RB_spez2_....
    const char* Flaechenwahl1;
    const char* Flaechenwahl2;
    // Limits of the switching differences, in base units ("0", "0": none).
    const char* DTEinMin;
    const char* DTAusMin;
    const char* DTMax;
    // Captions of the target temperature's choices and of the relative
    // edit; choosing one kind clears the other kind's edit when set.
    const char* ZielAbsolut;
    const char* ZielRelativ;
    const char* ZielBezug;
    bool ZielAndereNull;
  };

  TKollektorfeldDlgBasis(QWidget* eltern, const TForm& form);

  // The field's loop and the heat exchanger the dialog shows.
  virtual TAbstractKomp* kollektorkreis() const = 0;
  virtual TAbstractKomp* waermetauscher() const = 0;
  // The stored loop (false) or secondary (true) flow and its per-area flag.
  virtual TFeldbezug<double> volumenstrom(bool sekundaer) const = 0;
  virtual uint8_t& proFlaeche(bool sekundaer) const = 0;
  // The heat exchanger's labels from the kept copy of its identity.
  virtual void zeigeWTLabels();

  // Before the base's FormShow: the collector area of the field's last run
  // and the exchanger's identity.
  void bereiteAnzeigeVor(double flaeche);
  void kopiereWTKennung();
  // The exchanger check box by the exchanger option, with the page
  // "Speicheranbindung" hidden without a heat exchanger; `mitWT` is what
  // the parameters say under the free choice.
  void setzeWTOption(bool mitWT);
  // A flow edit in the quantity of its flag, with its value, and the
  // matching choice checked.
  void setzeVolumenstrom(bool sekundaer);
  void setzeMedium(TFeldbezug<double> glykolanteil);
  // The target temperature (absolute with the flag) into the two edits; the
  // other kind's edit shows `andereAbsolut` or `andereRelativ`.
  void setzeZiel(TFeldbezug<double> ziel, bool absolut, double andereAbsolut, double andereRelativ);
  void holeZiel(TFeldbezug<double> ziel, uint8_t& absolut);
  // The switching differences and the switch-off criterion.
  void setzeSchaltdifferenzen(TFeldbezug<double> ein, TFeldbezug<double> aus, bool spreizung);
  void holeSchaltdifferenzen(TFeldbezug<double> ein, TFeldbezug<double> aus, uint8_t& spreizung);
  // The speed control's group follows its box: the limits and target kinds
  // with it, each target edit with its kind as well.
  void aktiviereDrehzahlgruppe(bool geregelt);
  // The common values of getdata: flows, glycol, fittings.
  void holeVolumenstroeme(TFeldbezug<double> glykolanteil, TFeldbezug<int32_t> armaturen);

  QVBoxLayout* m_regelung = nullptr;    // the page "Regelung", for what a dialog adds
  QGridLayout* m_sekraster = nullptr;   // the group "SekundaErkreis"
  QGridLayout* m_volumenraster = nullptr;  // the group "Volumenstrom"
  int32_t m_wtOption = 0;
  double m_flaeche = 0;  // collector area of the field's last run [m²]
  TKomponentenKennung m_wtKennung{};

 private:
  // Converts the flow between fixed and per area when the choice differs
  // from the stored flag.
  void wandleVolumenstrom(bool sekundaer);

  bool m_zielAndereNull = false;
};
