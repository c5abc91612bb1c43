// dlgsasb_mitwt.h: TSASB_mitWTDlg, the dialog of the pool systems heated
// through their collectors: the variant's name, the weather and the plant
// room's temperature; the collector field, the auxiliary boiler (chosen from
// the component library), the pool and the external heat exchanger of the
// auxiliary heating, each opened in its own dialog; and the reference of
// the savings.
//
// A pool system without auxiliary heating has no heat generator of its
// own, so its savings always count against the reference heater: the
// reference box is then ticked and cannot be cleared, and the boiler and
// the exchanger are hidden. Which system has auxiliary heating: the system
// with heat exchanger ("Tsasb_mitWT") while the byte of its parameter
// block says the pool is heated by the boiler; every other pool system has
// none.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/dlg/referenzanlage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TNEdit;
class TStdSA;

class TSASB_mitWTDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  // The class of the system with heat exchanger and auxiliary heating, and
  // the byte of its parameter block that says the auxiliary heating is used.
  static constexpr const char* KlasseMitWT = "Tsasb_mitWT";
  static constexpr size_t NachheizungByte = 10;
  // The boiler's type and parameter-set name are cut to this many characters.
  static constexpr size_t Textlaenge = 30;

  explicit TSASB_mitWTDlg(QWidget* eltern = nullptr);
  ~TSASB_mitWTDlg() override;

  // The groups as the system's auxiliary heating asks, the weather's
  // identity, the base's showing, the weather's type, the first page.
  void FormShow() override;
  // Name, plant-room temperature, the boiler's texts and the reference; a
  // reference that the system cannot do without is ticked and disabled.
  void setdata() override;
  void getdata() override;

  // Handlers.
  void SPWetterClick();
  // Offers the boiler library's files of the boiler's class; a chosen file
  // that exists replaces the boiler, and its texts follow. Cancelled, the
  // boiler stays.
  void btnauswaehlen2Click();
  void BtnParameter2Click();
  void BtnKollektorfeldClick();
  void Button1Click();
  void Button2Click();
  void CBReferenzgewaehltClick();

  // Page "Vorgaben".
  QGroupBox* GbWetter = nullptr;
  QToolButton* SPWetter = nullptr;
  QLabel* lwetter = nullptr;
  TNEdit* numgebungstemphzg = nullptr;
  // Page "Komponenten".
  QWidget* TabKomponenten = nullptr;
  QGroupBox* gbkollektorfeld = nullptr;
  QPushButton* BtnKollektorfeld = nullptr;
  QGroupBox* gbLaden2 = nullptr;
  QLabel* lhersteller2 = nullptr;
  QLabel* ltyp2 = nullptr;
  QLabel* lbezeichner2 = nullptr;
  QPushButton* btnauswaehlen2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  QGroupBox* gbSchwimmbad = nullptr;
  QPushButton* Button1 = nullptr;
  QGroupBox* gbWaermetauscher = nullptr;
  QPushButton* Button2 = nullptr;
  // Page "Einsparungen".
  QWidget* TabEinsparungen = nullptr;
  QCheckBox* CBReferenzgewaehlt = nullptr;
  QWidget* Panel1 = nullptr;
  TNEdit* NReferenznutzungsgrad = nullptr;
  QComboBox* ColumnComboBox1 = nullptr;
  QLabel* Labelhinweis = nullptr;
  QGroupBox* huhoauswahl = nullptr;

 protected:
  // Whether the boiler and the heat exchanger show: for the system with
  // heat exchanger while it uses auxiliary heating, for the others always
  // (their own dialogs hide them).
  virtual bool zeigtNachheizung() const;
  // Whether the system counts against the reference heater whatever the
  // planner ticks: every system but the one with auxiliary heating in use.
  bool referenzFest() const;

 private:
  void baueVorgaben();
  void baueKomponenten();
  void baueEinsparungen();
  TStdSA* anlage() const;
  bool istMitWT() const;
  bool nachheizung() const;
  // The first place of the class group (letter case ignored); nullptr
  // when there is none.
  TAbstractKomp* unterkomponente(const char* klassengruppe) const;
  TAbstractKomp* kollektorfeld() const;
  void zeigeKessel();
  void zeigeDialog(TAbstractKomp* unter);

  TKomponentengruppe m_kessel;
  TReferenzanlageAuswahl m_referenz;
  TKomponentenKennung m_wetterkennung{};
};

// The opener of the table of component dialogs for "TSASB_mitWTDlg".
void ZeigeSASB_mitWTDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
