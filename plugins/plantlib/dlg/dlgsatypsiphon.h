// dlgsatypsiphon.h: TSaTypSiphonDlg, the dialog of the thermosiphon
// hot-water system: on the first page where the store stands (with the
// temperatures around it) and how many identical systems are simulated; on
// the page "Kollektoren" the collectors, their number, orientation and tilt
// with the two sketches, and the shading; on the page "Speicher" the store's
// size and insulation and its electric heating rod with its operating days.
// The heater's group of the components page shows only for a system with a
// heater.
//
// The edits work on the system's parameter block. A change of orientation or
// tilt prepares the system again at once, so that its collector loop takes
// the new orientation. A manufacturer's system keeps its collector and its
// store: their choice and edits are locked.
#pragma once

#include <cstdint>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/stdanlagedlg.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TJahresUhr;
struct TSATypSiphondata;

class TSaTypSiphonDlg : public TStdanlageDlg {
  Q_OBJECT

 public:
  explicit TSaTypSiphonDlg(QWidget* eltern = nullptr);

  // The base's showing, the sketches, the collector's and the shading's
  // labels, the heater's group and the manufacturer's locks.
  void FormShow() override;
  // The base's, then the system's own fields; the temperatures around the
  // store follow its installation.
  void setdata() override;
  void getdata() override;
  // Cancel gives back the system's block; the system then hands its loop
  // the old orientation again.
  void BtnAbbruchClick() override;

  // Handlers.
  void RGSpeicherAufstellungOrtClick();
  void CBHeizstabClick();
  void nanzahlChange();
  void nazimutChange();
  void nneigungChange();
  void btnauswaehlen1Click();
  void BtnParameter1Click();
  void btnauswaehlen3Click();
  void BtnParameter3Click();

  // Page "Vorgaben".
  QGroupBox* RGSpeicherAufstellungOrt = nullptr;
  QRadioButton* RBImFreien = nullptr;
  QRadioButton* RBImDachstuhl = nullptr;
  QGroupBox* GBUmgebungSpeicher = nullptr;
  TNEdit* NTUmgebungSpeicherAugust = nullptr;
  TNEdit* NTumgebungSpeicherFebruar = nullptr;
  TNEdit* NanzahlderAnlagen = nullptr;
  // Page "Kollektoren".
  QWidget* TSKollektoren = nullptr;
  TNEdit* nanzahl = nullptr;
  QLabel* lbruttofl = nullptr;
  QLabel* lbezugsfl = nullptr;
  TNEdit* nazimut = nullptr;
  TNEdit* nneigung = nullptr;
  QWidget* PaintBox1 = nullptr;  // orientation sketch
  QWidget* PaintBox2 = nullptr;  // tilt sketch
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* lbezeichner3 = nullptr;
  QPushButton* btnauswaehlen3 = nullptr;
  QPushButton* BtnParameter3 = nullptr;
  // Page "Speicher".
  QWidget* TSSpeicher = nullptr;
  TNEdit* NVolumen = nullptr;
  TNEdit* NHdurchD = nullptr;
  TNEdit* Ndicke = nullptr;
  TNEdit* Nlambda = nullptr;
  QCheckBox* CBHeizstab = nullptr;
  TNEdit* nHStabLstgFest = nullptr;
  QGroupBox* gbBetriebszeiten = nullptr;
  TJahresUhr* JahresUhr1 = nullptr;
  QPushButton* SBLupe = nullptr;

 private:
  void baueVorgaben();
  void baueKollektoren();
  void baueSpeicher();

  // The site lies north of the equator (or on it): the latitude of the
  // system's weather is not negative.
  bool nordhalbkugel() const;
  // A manufacturer's system, whose collector and store are locked.
  bool herstelleranlage() const;
  TSATypSiphondata& parameter() const;
  // The collector loop inside the gravity loop, its collector and its
  // shading; nullptr when missing.
  TAbstractKomp* kollektorkreis() const;
  TAbstractKomp* kollektor() const;
  TAbstractKomp* verschattung() const;
  // The store's installation as the group shows it: 0 with no item chosen.
  uint8_t aufstellung() const;
  void zeigeAufstellung();
  void zeigeKollektor();
  void zeigeFlaechen(double anzahl);
  void zeigeVerschattung();
  // The system takes the stored orientation into its collector loop.
  void rechneVoraus();
  void sperreHerstellerfelder();

  bool m_nord = true;  // the site lies north of the equator (or on it)
};

// The opener of the table of component dialogs: binds the system (with the
// navigation buttons for the code -10), lets the view settle and shows the
// dialog modally; `code` becomes its result.
void ZeigeSaTypSiphonDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
