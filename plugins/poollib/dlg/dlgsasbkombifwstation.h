// dlgsasbkombifwstation.h: TSASBKombiFWStationDlg, the dialog of the pool
// systems on a solar circuit: the combi-buffer system with a pool and the
// buffer-store and combi-store systems with fresh-water station and pool.
// On the system dialog base it shows the heat demand's button on the first
// page; the store (chosen from the library and edited in its own dialog),
// the pool and its two external heat exchangers on the components page;
// and on "Regelung" the hot-water priority, the solar circuit's priority
// for the store and the secondary flow of the pool's solar exchanger,
// fixed or per m² of collector area.
//
// The dialog knows its system by its class name and reads it through
// TFWStationPool; a system of another class shows no store and its store,
// exchanger and choose buttons do nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/stdanlagedlg.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TFWStationPool;
class TNEdit;

// A system class the dialog serves: the class group of its store and the
// store library's sub-folder (a member of TUnterOrdner).
struct TFWStationAnlagentyp {
  const char* Klassenname;
  const char* Speichergruppe;
  std::string TUnterOrdner::*Speicherordner;
};

class TSASBKombiFWStationDlg : public TStdanlageDlg {
  Q_OBJECT

 public:
  explicit TSASBKombiFWStationDlg(QWidget* eltern = nullptr);

  // The system's class (bestimmeAnlagentyp), the base's showing, the store
  // with the collector area and the pool's auxiliary heating
  // (holeSpeicherdaten), the heat demand's picture, the store's texts; the
  // auxiliary heating's exchanger group only when the pool has one.
  void FormShow() override;
  // The base's, then bytes 36, 41, 56 and the flow at 48 of a served
  // system's block, the flow's unit sign by byte 56.
  void setdata() override;
  void getdata() override;

  // Handlers.
  // Converts the flow by the collector area when the choice changes (the
  // active item clicked again changes nothing); without an area (no run
  // yet) it only changes the unit and says why in the status bar.
  void rgfestspez2Click();
  // The store's own dialog, then its texts.
  void BtnParameter1Click();
  void Button1Click();  // the pool's dialog
  void Button2Click();  // the auxiliary heating's exchanger ("SBKesselWT")
  void Button3Click();  // the solar circuit's exchanger ("SBSKWT")
  void SPHeizungClick();
  // The consumer below the fresh-water station (or among the places).
  void SPWWVerbrauchClick() override;
  // Offers the store library's sub-folder filtered by the store's option
  // text and maker; a chosen file that exists replaces the store, the
  // system binds its components again and the texts follow.
  void btnauswaehlen1Click();

  // Page "Vorgaben".
  QGroupBox* gbHeizung = nullptr;
  QToolButton* SPHeizung = nullptr;
  // Page "Komponenten".
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller_1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp_1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner_1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QGroupBox* gbschwimmbad = nullptr;
  QPushButton* Button1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* Button2 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPushButton* Button3 = nullptr;
  // Page "Regelung".
  QWidget* TabSheet3 = nullptr;
  QCheckBox* CBWWVorrang = nullptr;
  QCheckBox* CCbSolarerVorrangfuerPufferspeicher = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* lsvolumenstrom = nullptr;
  TNEdit* nsvolumenstrom = nullptr;
  QLabel* lesvolumenstrom = nullptr;
  QButtonGroup* rgfestspez2 = nullptr;
  QRadioButton* rgfestspez2_fest = nullptr;
  QRadioButton* rgfestspez2_Kollektor = nullptr;
  // Below the group's visible part, bound to nothing.
  TNEdit* nsminvol = nullptr;
  TNEdit* nsmaxvol = nullptr;
  QLabel* ltssol = nullptr;
  TNEdit* ntssolabs = nullptr;
  QRadioButton* rbtssolabs = nullptr;
  QRadioButton* rbtssolplus = nullptr;
  TNEdit* ntssolplus = nullptr;

 private:
  void baueKomponenten();
  void baueRegelung();
  // The served system type by the bound system's class name (letter case
  // ignored); none for another class.
  void bestimmeAnlagentyp();
  // The store's identity, the collector area and the pool's auxiliary
  // heating from the system.
  void holeSpeicherdaten();
  // The store's manufacturer, type and name (translated, cut to 30
  // characters) from the identity copy; the library values' note hidden.
  void zeigeSpeicherdaten();
  // The store; nullptr for a system of another class or an empty place.
  TAbstractKomp* speicher() const;
  // The system's accessors; nullptr for a system of another class.
  TFWStationPool* poolanlage() const;
  // The served system's parameter block; empty for another class.
  std::span<uint8_t> poolblock() const;

  TKomponentengruppe m_speichergruppe{};
  const TFWStationAnlagentyp* m_typ = nullptr;
  TKomponentenKennung m_speicherkennung{};
  bool m_mitNachheizung = false;
  double m_flaeche = 0.0;  // the shown system's installed collector area [m²]
};

// The opener of the table of component dialogs for "TSASBKombiFWStationDlg".
void ZeigeSASBKombiFWStationDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
