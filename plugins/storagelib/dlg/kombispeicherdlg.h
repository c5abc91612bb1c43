// kombispeicherdlg.h: TStdKombiSpeicherDlg, the dialog of what both
// combination tanks share: volume (fixed or specific) and insulation, the
// connection heights and losses, the collector exchanger's kA, the control
// of the backup heating with its charging clock, and (in quality mode) the
// model switches of the layered tank. The tank-in-tank's and the exchanger
// tank's dialogs derive from it and add their page of the hot-water side.
//
// The numeric edits are declared as tables bound to the block; the dialog
// edits the block in place, and cancel is the base dialog's, which puts its
// copies back. The circulation box and the charging-time box write into the
// block at once; the clock works on the block's charging hours by reference.
// The computations are in kombidlgwerte.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/nfelder.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class TAdvNEdit;
class TStdKombiSpeicher;
class TTagesUhr;
struct TKombiParameter;

class TStdKombiSpeicherDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13340;

  explicit TStdKombiSpeicherDlg(QWidget* eltern = nullptr);
  ~TStdKombiSpeicherDlg() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // After getdata: the number of tanks and the volume mode.
  void aktualisiereAnzeige() override;
  // The collector exchanger's flow end above its return end, else a
  // message and the page "AnschluEsse"; then the base's OK.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // Handlers; `benutzer`: the user clicked (not the filling).
  void rbfestClick(bool benutzer);
  void rbspezifischClick(bool benutzer);
  // The specific values a fixed volume stands for in the tank's system.
  void NVolumenfestExit();
  // The collector exchanger's kA: the value not chosen follows the other.
  void nkafestKFExit();
  void rbtfestClick();
  void NTsoll2Change();
  void chzirkulationClick();
  void cbkeinBeschrankClick(bool benutzer);
  void eHerstellerChange();

  // The numeric edits by their names (nullptr for an unknown name).
  TAdvNEdit* Feld(std::string_view name) const;

  // What the set temperature's two edits show: the block's DTSoll in the
  // one of its mode, an example in the other.
  struct TSollwerte {
    double fest = 0, relativ = 0;  // [°C]; [K]
  };

  // Tab "Parameter".
  QGroupBox* gbfest = nullptr;
  QRadioButton* rbfest = nullptr;
  QLineEdit* eHersteller = nullptr;
  QLineEdit* eTyp = nullptr;
  QGroupBox* gbspezifisch = nullptr;
  QRadioButton* rbspezifisch = nullptr;
  // Tab "AnschluEsse".
  QWidget* TabSheet5 = nullptr;
  QCheckBox* chzirkulation = nullptr;
  QWidget* PanZirkulation = nullptr;
  // Tab "WaErmetauscher".
  QWidget* TSWT = nullptr;
  QGroupBox* gbKollektorfeld = nullptr;
  QRadioButton* rbfestwtkf = nullptr;
  QRadioButton* rbspezwtkf = nullptr;
  // Tab "Regelung".
  QWidget* TabSheet3 = nullptr;
  QRadioButton* rbtfest = nullptr;
  QRadioButton* rbtrel = nullptr;
  QLabel* LWWErg = nullptr;
  QCheckBox* CBmitOptimierterWWNH = nullptr;
  QCheckBox* CBLZbegrenzt = nullptr;
  TTagesUhr* TagesUhr1 = nullptr;
  QWidget* PanelRegHzg = nullptr;
  QGroupBox* gbUmlenkventil = nullptr;
  // Tab "DBU", shown in quality mode only.
  QWidget* TabsheetDBU = nullptr;
  QCheckBox* cbModell_4_2 = nullptr;
  QCheckBox* CBMitLanze = nullptr;
  QCheckBox* CBWTKollExt = nullptr;
  QCheckBox* CBWTKollimTank = nullptr;
  QCheckBox* CB_BULV = nullptr;
  QCheckBox* CBPufferfkt = nullptr;
  QGroupBox* GBBVLM = nullptr;

 protected:
  TStdKombiSpeicher& speicher() const;
  TKombiParameter& kombi() const;
  // The tank has been set up in a system (it holds the system's set-up).
  bool eingerichtet() const;
  // A table of the derived dialog, bound to its own block: its edits are
  // found by Feld as well.
  void registriere(const TNFelder& felder) { m_tabellen.push_back(&felder); }
  // The column of the page "WaErmetauscher" below the collector exchanger,
  // where the derived dialog puts its group.
  QVBoxLayout* Tauscherspalte = nullptr;
  // The picture of that file in the dialog pictures' folder, in a label of
  // that name.
  static QLabel* Bild(const char* name, const char* datei);
  // A kA given fixed or per tank volume: the radio buttons "fest" and
  // "spezifisch" of a new pair (the answer) in rows 0 and 1 of the grid,
  // each with its edit beside it, and "pro Speichervolumen" after the
  // specific one.
  struct TKANamen {
    const char *Fest, *Spez, *EditFest, *EditSpez;
  };
  QButtonGroup* kaPaar(QGridLayout& raster, const TKANamen& namen, QRadioButton*& fest, QRadioButton*& spez);
  // A caption of the width the edits' captions have.
  static QLabel* Zeilentext(const std::string& text);
  // The edit with its caption in front, as one row.
  static QWidget* Zeile(TAdvNEdit* edit);
  // Hands the value of a readable edit; false when its text is no number.
  static bool Wert(const TAdvNEdit& edit, double& wert);
  // A kA pair: the edit not chosen follows the chosen one for the fixed
  // volume, when the volume is fixed or the tank set up in a system and the
  // volume is not 0; the edit chosen is the one enabled.
  void kaAbgleich(TAdvNEdit& fest, TAdvNEdit& spez, bool festGewaehlt);
  bool m_fuellen = false;  // setdata runs: handlers write nothing

 private:
  void bauePage1();
  void baueAnschluesse();
  void baueTauscher();
  void baueRegelung();
  void baueDBU();
  void zeigeVolumenmodus();

  TSollwerte m_soll;
  std::unique_ptr<TNFelder> m_felder;     // bound to the common block
  std::unique_ptr<TNFelder> m_sollfelder;  // bound to m_soll
  std::vector<const TNFelder*> m_tabellen;
  QButtonGroup* m_volumen = nullptr;
  QButtonGroup* m_kaKF = nullptr;
  QButtonGroup* m_tsoll = nullptr;
  std::string m_hersteller, m_typ, m_name;  // translated, when the dialog was shown
};
