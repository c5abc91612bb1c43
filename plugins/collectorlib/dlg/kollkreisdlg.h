// kollkreisdlg.h: TKollkreisdlg, the dialog of the collector loop: the number
// of collectors with the collector and the shading (page "Parameter"), the
// orientation and tilt with their sketches and the annual irradiation on the
// plane (page "Aufstellung"), and the pipes with their sizing from the flow
// velocity and the insulation fraction (page "Verrohrung").
//
// The controls work on the loop's parameter block through setdata and
// getdata of the base dialog, which keeps the copies that cancel restores.
// Changes of number, orientation and tilt let the loop compute its
// irradiance table again, and the annual values follow.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/collectorlib/kollektorsaetze.h"
#include <memory>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TKollkreis;
class TMindestabstandObj;
struct TKollkreisParameter;

class TKollkreisdlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13320, HilfekontextAufstellung = 13321;

  explicit TKollkreisdlg(QWidget* eltern = nullptr);
  ~TKollkreisdlg() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers.
  void PageControl1Change(int seite);
  void nanzahlChange();
  void nausrichtungChange();
  void nazimutChange();
  // A numeric edit was left: when every edit is valid and the one left was
  // changed, the values are taken over and the loop computes again.
  void Jahreswerteberechnen(TNEdit* verlassen);
  void nVpunktExit();
  void ndurchmesserExit();
  void ndinnenExit();
  void ndaemmungprozExit();
  void rbfest1Click();
  void rbspezifisch1Click();
  void rbfest2Click();
  void rbspezifisch2Click();
  void RB_querClick();
  void btnauswaehlen1Click();
  void btnauswaehlen2Click();
  void BtnParameter1Click();
  void BtnParameter2Click();
  void OnClickBruttoWaermeertraege();

  // The site lies north of the equator (or on it).
  bool Nordhalbkugel() const { return m_nord; }
  int HilfekontextAktuell() const { return m_hilfekontext; }

  // Page "Parameter".
  TNEdit* nanzahl = nullptr;
  QLabel* lbruttofl = nullptr;
  QLabel* lbezugsfl = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QGroupBox* gbLaden2 = nullptr;
  QLabel* lbezeichner2 = nullptr;
  QCheckBox* cbverschattung = nullptr;
  QPushButton* btnauswaehlen2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  // Page "Aufstellung".
  QWidget* TSAufstellung = nullptr;
  TNEdit* nausrichtung = nullptr;
  TNEdit* nazimut = nullptr;
  TNEdit* nneigung = nullptr;
  QWidget* PaintBox1 = nullptr;  // orientation sketch
  QWidget* PaintBox2 = nullptr;  // tilt sketch
  QGroupBox* GBRoehren = nullptr;
  QRadioButton* RB_laengs = nullptr;
  QRadioButton* RB_quer = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* LbMindestabstand = nullptr;
  QPushButton* BtnMindestabstand = nullptr;
  // The minimum row distance: the tilt edit sets the collector tilt; the
  // button shows the calculation, and leaving it otherwise than with OK sets
  // the roof pitch back.
  void nneigungChange();
  void BtnMindestabstandClick();
  TMindestabstandObj& Mindestabstand() const { return *m_mindestabstand; }
  QGroupBox* AdvGroupBoxPictavo = nullptr;
  QLabel* LQ_mm = nullptr;
  QLabel* LQV_mm = nullptr;
  QLabel* LQA_mm = nullptr;
  QLabel* LQ_Bez = nullptr;
  QLabel* LQV_Bez = nullptr;
  QLabel* LQA_Bez = nullptr;
  QPushButton* BtnBruttoWaermeertraege = nullptr;
  // Page "Verrohrung".
  QWidget* TSVerrohrung = nullptr;
  TNEdit* nlinnen = nullptr;
  TNEdit* nlaussen = nullptr;
  TNEdit* nlzwischen = nullptr;
  TNEdit* nlambdainnen = nullptr;
  TNEdit* nlambdaaussen = nullptr;
  TNEdit* nlambdazwischen = nullptr;
  QRadioButton* rbfest1 = nullptr;
  QRadioButton* rbspezifisch1 = nullptr;
  TNEdit* ndurchmesser = nullptr;
  TNEdit* ndurchmesserzwischen = nullptr;
  TNEdit* nVpunkt = nullptr;
  QRadioButton* rbfest2 = nullptr;
  QRadioButton* rbspezifisch2 = nullptr;
  TNEdit* ndinnen = nullptr;
  TNEdit* ndaussen = nullptr;
  TNEdit* ndzwischen = nullptr;
  TNEdit* ndaemmungproz = nullptr;

  // Roof planning with Pictavo (group AdvGroupBoxPictavo, shown when the
  // host's switch is on). The box switches the roof area's planning on or
  // off; the button runs Pictavo on the collector and takes its result.
  void cbPictavoClick();
  void AdvPictavoBTNClick();
  // With a planned roof area: its picture into PicPictavoPicture, the tilt
  // of level 0 into nneigung (a changed tilt is taken over as a typed one),
  // and the module count of the last level (the sum of its areas when they
  // all carry one module type, else the count of its last area). Nothing
  // without data or levels.
  std::optional<int32_t> LesePictavoErgebnis();
  void BtnPictavoImportClick();
  void btnPictavoExportClick();
  TPictavoReader& PictavoLeser() { return *m_pictavo; }
  QCheckBox* cbPictavo = nullptr;
  QPushButton* AdvPictavoBTN = nullptr;
  QPushButton* BtnPictavoImport = nullptr;
  QPushButton* btnPictavoExport = nullptr;
  QLabel* PicPictavoPicture = nullptr;

 private:
  TKollkreis& kreis() const;
  TKollkreisParameter& parameter() const;
  // The loop's owner's first flow [l/s]; 0 before the first run.
  double volumenstrom() const;
  void ZeigeJahreswerte();
  void ZeigeVerschattung();
  void zeigeKollektor();
  void zeigeRoehrenbild();
  // The loop computes its irradiance table for the stored orientation.
  void rechne();
  void zeichneSkizzen();
  // Diameters and velocity, thicknesses and fraction: editable as fixed or specific.
  void aktiviereRohrfelder();
  // The minimum distance from the loop: tilt, the site's lowest noon sun,
  // the collector length and the design day of the site's hemisphere.
  void fuelleMindestabstand();
  // The minimum distance follows the loop's stored tilt and the design day
  // of the site's hemisphere; every change of the tilt passes through here.
  void folgeMindestabstand();
  std::unique_ptr<TMindestabstandObj> m_mindestabstand;

  TKomponentenKennung m_kollektorKennung{};
  TKomponentenKennung m_verschattungKennung{};
  TKollektorabmessungen m_abmessungen;
  bool m_roehrenwahl = false;  // the tube orientation is offered
  bool m_gefuellt = false;     // setdata ran: radio clicks recompute
  bool m_nord = true;
  int m_hilfekontext = Hilfekontext;

  // The roof-planning group's controls and the reader of roof area 1.
  void erzeugePictavo();
  void zeigePictavo();
  void aktivierePictavoKnoepfe();
  std::unique_ptr<TPictavoReader> m_pictavo;
};

// The opener of the table of component dialogs for "TKollkreisdlg".
void ZeigeKollkreisdlg(TAbstractKomp& komponente, int32_t& code, void* daten);
