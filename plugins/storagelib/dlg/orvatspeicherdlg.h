// orvatspeicherdlg.h: TOrvatSpeicherDlg, the dialog of the catalogue tanks
// (buffer and hot-water tank of the catalogue systems): volume, geometry
// and insulation, then one tab per circuit the owning system connects
// (collector loops, charging loops, auxiliary heatings and their control
// with a weekly clock, drinking water, through-flow, draw-off).
//
// The dialog edits the tank's block in place; cancel is the base dialog's,
// which puts its copies back. The auxiliary-heating control shows the
// record the run uses and writes its values into every heating record.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/nfelder.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TAdvNEdit;
class TOrvatSpeicherR;
class TTagesUhr;
struct OrvatParameter;

class TOrvatSpeicherDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13340;

  explicit TOrvatSpeicherDlg(QWidget* eltern = nullptr);
  ~TOrvatSpeicherDlg() override;

  void FormShow() override;
  void getdata() override;
  void setdata() override;

  // Handlers.
  void rbfestClick();
  void eHerstellerEnter();
  void eHerstellerChange();
  void CBNHallegleichClick();
  void UpDownNHWochentagClick();
  void CBNHmitLZClick();
  void RBNHSollwertabsClick();
  void NNHTSollwertEnter();
  void CBWWBeimischungClick();
  void RBWWBeimischungabsClick();
  void NWWTWWMaxEnter();

  // The numeric edits by their names (nullptr for an unknown name).
  TAdvNEdit* Feld(std::string_view name) const;

  // Tab "Parameter".
  QGroupBox* GBVolumenfest = nullptr;
  QRadioButton* rbfest = nullptr;
  QGroupBox* GBVolumenspezifisch = nullptr;
  QRadioButton* rbspezifisch = nullptr;
  QLabel* LPlus = nullptr;
  QLineEdit* eHersteller = nullptr;
  QLineEdit* eTyp = nullptr;
  QLineEdit* Ebezeichner = nullptr;
  // The circuit tabs.
  QWidget* TSKollektorganz = nullptr;
  QWidget* TSKollektorunten = nullptr;
  QWidget* TSBeladungganz = nullptr;
  QWidget* TSBeladungunten = nullptr;
  QWidget* TSNachheizungganz = nullptr;
  QWidget* TSNachheizungoben = nullptr;
  QWidget* TSRegNachheizung = nullptr;
  QWidget* TSWW = nullptr;
  QWidget* TSDurchfluss = nullptr;
  QWidget* TSEntR = nullptr;
  // Tab "Reg. Nachheizung".
  QRadioButton* RBNHSollwertabs = nullptr;
  QRadioButton* RBNHSollwertVar = nullptr;
  QLabel* Lbwarmwassertemp = nullptr;
  QLabel* LbDGVW = nullptr;
  QCheckBox* CBNHmitLZ = nullptr;
  QGroupBox* GBBetriebszeiten = nullptr;
  TTagesUhr* TagesUhrNH = nullptr;
  QCheckBox* CBNHallegleich = nullptr;
  QLabel* LWochentag = nullptr;
  QLineEdit* ENHWochentag = nullptr;
  QSpinBox* UpDownNHWochentag = nullptr;
  // Tab "Trinkwasser".
  QWidget* PanZirkulation = nullptr;
  QCheckBox* CBWWBeimischung = nullptr;
  QGroupBox* GBWWBeimischung = nullptr;
  QRadioButton* RBWWBeimischungabs = nullptr;
  QRadioButton* RBWWBeimischungVar = nullptr;
  QLabel* LbWarmwassertemp2 = nullptr;
  QLabel* LbDGVW2 = nullptr;
  QGroupBox* GBLeg = nullptr;
  // Tab "DurchfluSZ".
  QWidget* Panel1 = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  TOrvatSpeicherR& speicher() const;
  OrvatParameter& block() const;
  uint8_t markierung() const;
  void zeigeSeite(QWidget* seite, bool sichtbar);
  void zeigeTabs();
  void zeigeWochentag(int tag);

  std::vector<TNFeld> m_tabelle;
  std::unique_ptr<TNFelder> m_felder;        // bound to the block
  std::unique_ptr<TNFelder> m_zirkulation;   // bound to the block, read only with circulation
  std::unique_ptr<TNFelder> m_nachheizung;   // bound to one auxiliary-heating record
  QButtonGroup* m_volumen = nullptr;
  QButtonGroup* m_sollwert = nullptr;
  QButtonGroup* m_beimischung = nullptr;
  QWidget* m_legionellenPlatzWW = nullptr;   // where the legionella sensor stands ...
  QWidget* m_legionellenPlatzDurchfluss = nullptr;  // ... or without drinking water
  std::string m_hersteller, m_typ, m_name;  // translated, when the dialog was shown
  bool m_fuellen = false;  // setdata runs: the handlers write nothing
};

// The opener of the table of component dialogs for "TOrvatSpeicherDlg".
void ZeigeOrvatSpeicherDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
