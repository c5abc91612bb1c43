// speicher03dlg.h: TSpeicher03Dlg, the dialog of the general multi-port
// tank: volume, geometry and insulation; the charging loop's connections,
// sensors, exchanger and lance; the heater's connections, control and
// operating hours; the hot-water and heating discharges with their sensors
// and bypass.
//
// Which pages show follows the tank's feature bytes, what a page shows the
// mode of its record (speicher03dlgregeln.h). The dialog edits the tank's
// block; cancel is the base dialog's, which puts its copies back. A mode the
// selectors do not list is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ui/nfelder.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TAdvNEdit;
class TSpeicher03;
struct TEntladeansicht;
struct TEntladedaten;
struct TSpeicher03Parameter;

class TSpeicher03Dlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13340;

  explicit TSpeicher03Dlg(QWidget* eltern = nullptr);
  ~TSpeicher03Dlg() override;

  void FormShow() override;
  void getdata() override;
  void setdata() override;

  // The controls of one discharge page (hot water, heating, process heat).
  struct TEntladeseite {
    QWidget* Seite = nullptr;
    QGroupBox* Auswahl = nullptr;  // the mode selector, two items
    QButtonGroup* Arten = nullptr;
    QGroupBox* Anschluesse = nullptr;
    QWidget* Vorlauf = nullptr;  // panels of the flow and the middle return
    QWidget* Mitte = nullptr;
    QGroupBox* Fuehlergruppe = nullptr;  // the two switch differences
    QWidget* Lanze = nullptr;
    QWidget* Bypass = nullptr;
    QCheckBox* BypassSchalter = nullptr;
    std::vector<TAdvNEdit*> Schaltfuehler, SchaltDT;
    TAdvNEdit* Umschaltfuehler = nullptr;
    TAdvNEdit* BypassFuehler = nullptr;
    TAdvNEdit* BypassDT = nullptr;
  };

  // The page layouts by the records' modes.
  void zeigeSeiten();
  void ordneBeladung();
  void ordneNachheizung();
  void ordneWWEntladung();
  void ordneHzgEntladung();
  // The restriction under the owner "COR A19" outside quality mode.
  void beschraenkeCORA19();

  // Handlers.
  void RadioGroup1Click(int index);
  void RGkaWertClick();
  void CBNHmitLZClick();
  void CBNHSollwertVarClick();
  void btnbetriebszeitenClick();
  void RGWWentladungArtClick(int index);
  void RGHzgEntladungArtClick(int index);
  void chbWWBypassClick();
  void chbhzgBypassClick();
  void eHerstellerChange();

  // The edits by their names (nullptr for an unknown name).
  TAdvNEdit* Feld(std::string_view name) const;

  // Page "Parameter".
  QLineEdit* eHersteller = nullptr;
  QLineEdit* eTyp = nullptr;
  QLineEdit* Ebezeichner = nullptr;
  // Page "Speicherbeladung".
  QWidget* TSSpeicherbeladung = nullptr;
  QGroupBox* GBAnschluesseBeladung = nullptr;
  QWidget* PanBeloben2 = nullptr;
  QGroupBox* GBWTKollektorkreis = nullptr;
  QGroupBox* RGkaWert = nullptr;
  QButtonGroup* kaWerte = nullptr;
  QWidget* PanLanze = nullptr;
  QComboBox* rgspeicherbeladungart = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Beladesysteme = nullptr;
  // Page "Nachheizung".
  QWidget* TSNachheizung = nullptr;
  QGroupBox* TGNHAuswahl = nullptr;
  QButtonGroup* NHArten = nullptr;
  QWidget* PanVorlaufUnten = nullptr;
  QWidget* PanFuehlerUnten = nullptr;
  QCheckBox* CBNHmitLZ = nullptr;
  QPushButton* btnbetriebszeiten = nullptr;
  QPushButton* Button1 = nullptr;
  QCheckBox* CBNHSollwertVar = nullptr;
  QCheckBox* CBmitOptimierterWWNH = nullptr;
  QCheckBox* CBMitHeizstab = nullptr;
  // The discharge pages.
  TEntladeseite WW, Hzg, PW;
  QWidget* TSentWW = nullptr;
  QWidget* TSEntHzg = nullptr;
  QWidget* TSentPW = nullptr;
  QCheckBox* chbWWBypass = nullptr;
  QCheckBox* chbhzgBypass = nullptr;
  QCheckBox* chbPWBypass = nullptr;
  QLabel* LFPOFSO3 = nullptr;  // "=3*DT FPO/FSO"
  QLabel* LFPOFSO2 = nullptr;  // "=2*DT FPO/FSO"

 private:
  TSpeicher03& speicher() const;
  TSpeicher03Parameter& block() const;
  bool messkennung8() const;
  void zeigeSeite(QWidget* seite, bool sichtbar);
  TEntladeseite baueEntladeseite(const char* kuerzel, const char* auswahltitel, bool hzgBeschriftung);
  void ordneEntladung(TEntladeseite& s, const TEntladeansicht& a);
  void setzeBypass(const TEntladeseite& s);
  void liesArt(const TEntladeseite& s, uint8_t& art, uint8_t hoechste) const;

  std::vector<TNFeld> m_tabelle;
  std::unique_ptr<TNFelder> m_felder;   // bound to the block
  std::unique_ptr<TNFelder> m_anzeige;  // filled from the block, not read back
  std::string m_hersteller, m_typ, m_name;  // translated, when the dialog was shown
  bool m_fuellen = false;  // setdata runs: the handlers write nothing
};

// The opener of the table of component dialogs for "TSpeicher03Dlg".
void ZeigeSpeicher03Dlg(TAbstractKomp& komponente, int32_t& code, void* daten);
