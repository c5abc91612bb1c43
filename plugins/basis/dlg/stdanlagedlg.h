// stdanlagedlg.h: TStdanlageDlg, the base dialog of every standard system
// type: the variant's name, the weather and the hot-water consumer, the
// auxiliary boiler, one or two collector circuits, and the reference of the
// emission and savings figures (reference system, fuel, net or gross
// calorific value, the shared-savings reference data). Each system type's
// dialog derives from it and adds its pages.
#pragma once


#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/dlg/referenzanlage.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QToolButton;
class TBrennstoffSpaltenbox;
class TStdSA;

class TStdanlageDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13100;
  // Boiler texts are shortened to this width [pixels].
  static constexpr int Labelbreite = 175;

  explicit TStdanlageDlg(QWidget* eltern = nullptr);
  ~TStdanlageDlg() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // A hook each system type's dialog calls after the system was handed
  // over; empty here.
  virtual void initAnsicht(bool flag);

  // Handlers.
  void SPWetterClick();
  // The dialog of the hot-water consumer among the system's places.
  virtual void SPWWVerbrauchClick();
  void btnauswaehlen2Click();
  void BtnParameter2Click();
  void BtnKollektorkreis1Click();
  void BtnKollektorkreis2Click();
  void CBzweiKollektorkreiseClick();
  void CBReferenzgewaehltClick();
  void ColumnComboBox1Change();
  void Edit1Change();
  void BtnAbbruchClick() override;
  // An empty name, or a changed one that names a variant of the project
  // folder, keeps the dialog open on the first page.
  void BtnOKClick(int32_t knopf = DialogOK) override;
  virtual void btnDatenImportClick();

  // Page "Vorgaben" (the first page).
  QGroupBox* GbWetter = nullptr;
  QToolButton* SPWetter = nullptr;
  QLabel* lwetter = nullptr;
  QGroupBox* GbWWundZirk = nullptr;
  QToolButton* SPWWVerbrauch = nullptr;
  TNEdit* numgebungstemphzg = nullptr;
  QCheckBox* cbDatenimport = nullptr;
  QPushButton* btnDatenImport = nullptr;
  QPushButton* BtnMessdateiwahl = nullptr;
  QLabel* LMessdatei = nullptr;
  // Page "Komponenten".
  QWidget* TabKomponenten = nullptr;
  QGroupBox* gbkollektorfeld = nullptr;
  QGroupBox* Ko = nullptr;
  QPushButton* BtnKollektorkreis1 = nullptr;
  QGroupBox* PanKollkreis2 = nullptr;
  QPushButton* BtnKollektorkreis2 = nullptr;
  QCheckBox* HTMLCBzweiKollektorkreise = nullptr;
  QGroupBox* gbLaden2 = nullptr;
  QLabel* lhersteller2 = nullptr;
  QLabel* ltyp2 = nullptr;
  QLabel* lbezeichner2 = nullptr;
  QLabel* lkennwerte2 = nullptr;
  QPushButton* btnauswaehlen2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  // Page "Einsparungen".
  QWidget* TabEinsparungen = nullptr;
  QCheckBox* CBReferenzgewaehlt = nullptr;
  QWidget* Panel1 = nullptr;
  TNEdit* NReferenznutzungsgrad = nullptr;
  TBrennstoffSpaltenbox* ColumnComboBox1 = nullptr;
  QLabel* Labelhinweis = nullptr;
  QGroupBox* GB_BrennstoffBezug = nullptr;
  QRadioButton* RB_BezugHo = nullptr;
  QRadioButton* RB_BezugHu = nullptr;
  QGroupBox* GBanteiligeEnergieEinsparung = nullptr;
  TAdvNEdit* AdvNTumgebungAnteiligeEnergie = nullptr;
  TAdvNEdit* AdvNSpeichertempAnteiligeEnergie = nullptr;
  TAdvNEdit* AdvNWirkungsgradAnteiligeEnergie = nullptr;

 protected:
  // The system (nullptr before one is bound or for another kind).
  TStdSA* Anlage() const;
  // The first sub-component of the class group (letter case ignored);
  // nullptr when there is none.
  TAbstractKomp* unterkomponente(const std::string& klassengruppe) const;
  // That sub-component's own dialog; nothing without one.
  void zeigeUnterkomponente(const std::string& klassengruppe);
  // The own dialog of the first component of the class group anywhere in
  // the system's tree (a consumer below a fresh-water station); nothing
  // without one.
  void zeigeKomponenteImBaum(const std::string& klassengruppe);
  // The boiler's texts from its identity copy; empty without a boiler.
  void zeigeKessel();

 private:
  void baueVorgaben();
  void baueKomponenten();
  void baueEinsparungen();

  TKomponentenKennung m_wetterkennung{};
  TKomponentenKennung m_kesselkennung{};
  int m_kollektorkreiseBeimOeffnen = 1;
  std::string m_nameBeimOeffnen;
  TReferenzanlageAuswahl m_referenz;
};
