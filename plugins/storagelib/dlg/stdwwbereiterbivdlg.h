// stdwwbereiterbivdlg.h: TStdWWBereiterBivDlg, the common form of the hot-water
// charging systems' dialogs.
//
// Page "Komponenten" holds one panel per sub-component (exchanger, tank,
// boiler; the two-tank system adds its solar stage) with the manufacturer,
// type and name of the component in its place, "AuswaEhlen" to put another
// one there and "Parameter" for its own dialog. Page "Regelung" holds the
// primary flow (fixed, or a share of the mean hot-water flow of the last
// run), the mixing valve and the exchanger's set temperature; page
// "Legionellen" the protection settings, offered while the protection is
// switched on. The variants add their secondary flow or their preheating
// thresholds and say which place each panel shows.
//
// The dialog edits the component's parameter block in place through
// setdata and getdata; cancel is the base dialog's. The speed-controlled
// pump's group stays hidden: its limits are shown nowhere and keep their
// stored values.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/storagelib/dlg/komponentenpanel.h"
#include "plugins/storagelib/dlg/legionellenseite.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class TNEdit;
class TZeitEdit;
struct TWWbereiterBivdata;

class TStdWWBereiterBivDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13394;

  explicit TStdWWBereiterBivDlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers.
  void cblegionellenClick();
  void CBbeimischungClick();
  void rbtpsolabsClick();

  // A fixed flow, or a share of the mean hot-water flow: the radio pair,
  // the flow and the share edits, and the mean flow as text. Editing one of
  // the two values sets the other one; a variant may measure the shares
  // against another reference.
  struct TStrompaar {
    QRadioButton* Fest = nullptr;
    QRadioButton* Spezifisch = nullptr;
    TNEdit* Volumenstrom = nullptr;
    TNEdit* Anteil = nullptr;
    QLabel* Mittel = nullptr;
    bool AnteilUmschalten = true;  // the share edit is disabled with the fixed flow
  };
  void StrompaarClick(TStrompaar& paar);
  virtual void VolumenstromChange(TStrompaar& paar);
  virtual void AnteilChange(TStrompaar& paar);

  // One sub-component's panel.
  enum class TPanelart { Waermetauscher, Speicher, Kessel };
  struct TPanel : TKomponentenPanel {
    TPanelart Art = TPanelart::Waermetauscher;
    size_t Platz = 0;               // the place of the component it shows
    std::optional<std::string> Filter;  // a fixed product filter of the load dialog
  };
  // Replaces the panel's component: a file of its library folder for the
  // exchanger and the tanks, a product of the database for the boiler.
  virtual void AuswaehlenClick(TPanel& panel);
  // The panel component's own dialog.
  void ParameterClick(TPanel& panel);
  // Shows the component's manufacturer, type and name on the panel.
  void zeigePanel(TPanel& panel);

  // Page "Komponenten".
  QWidget* TSKomponenten = nullptr;
  TPanel Panel1, Panel2, Panel3;  // exchanger, tank, boiler
  QGroupBox*& gbLaden1 = Panel1.Gruppe;
  QGroupBox*& gbLaden2 = Panel2.Gruppe;
  QGroupBox*& gbLaden3 = Panel3.Gruppe;
  QPushButton*& btnauswaehlen1 = Panel1.Auswaehlen;
  QPushButton*& btnauswaehlen2 = Panel2.Auswaehlen;
  QPushButton*& btnauswaehlen3 = Panel3.Auswaehlen;
  QPushButton*& BtnParameter1 = Panel1.Parameter;
  QPushButton*& BtnParameter2 = Panel2.Parameter;
  QPushButton*& BtnParameter3 = Panel3.Parameter;
  // Page "Regelung".
  QWidget* TSRegelung = nullptr;
  QCheckBox* cblegionellen = nullptr;
  QGroupBox* GBPrimaerkreis = nullptr;
  TStrompaar Primaer;
  QRadioButton*& rbpvolfest = Primaer.Fest;
  QRadioButton*& rbpvolspez = Primaer.Spezifisch;
  TNEdit*& npvolumenstrom = Primaer.Volumenstrom;
  TNEdit*& Nprozspez = Primaer.Anteil;
  QLabel*& LaVolstrom = Primaer.Mittel;
  // The secondary flow (one-tank and two-tank systems): its controls stay
  // nullptr without the group.
  QGroupBox* GBSekundaerkreis = nullptr;
  TStrompaar Sekundaer;
  QRadioButton*& rbsvolfest = Sekundaer.Fest;
  QRadioButton*& rbsvolspez = Sekundaer.Spezifisch;
  TNEdit*& nsvolumenstrom = Sekundaer.Volumenstrom;
  TNEdit*& Nsprozspez = Sekundaer.Anteil;
  QCheckBox* CBbeimischung = nullptr;
  QWidget* PanVorlaufmax = nullptr;
  TNEdit* NTVorlaufmax = nullptr;
  QCheckBox* chdrehzahlgeregelt = nullptr;
  QGroupBox* GBMinMax = nullptr;
  TNEdit* Npminvol = nullptr;
  TNEdit* Npmaxvol = nullptr;
  QGroupBox* GBSolltemperatur = nullptr;
  QRadioButton* rbtpsolabs = nullptr;
  TNEdit* Ntpsolabs = nullptr;
  QRadioButton* rbtpsolplus = nullptr;
  // Page "Legionellen".
  TLegionellenSeite Legionellen;
  QWidget*& TSLegionellen = Legionellen.Seite;
  TNEdit*& Nlegtemp = Legionellen.Nlegtemp;
  TZeitEdit*& ZElegzeit = Legionellen.ZElegzeit;
  QListWidget*& clblegtag = Legionellen.clblegtag;
  TNEdit*& NLegdauer = Legionellen.NLegdauer;
  TNEdit*& Nlegmax = Legionellen.Nlegmax;
  QCheckBox*& CBkeinlegfallsTerreicht = Legionellen.CBkeinlegfallsTerreicht;

 protected:
  TWWbereiterBivdata& daten() const;
  TAbstractKomp* platz(size_t index) const;
  // A new panel on page "Komponenten", below those there.
  void bauePanel(TPanel& panel, const char* name, const char* titel, const char* auswaehlen, const char* parameter,
                 int nummer);
  // The secondary flow's group (with the text of its specific radio) below
  // the primary one; `anteilUmschalten` as TStrompaar.
  void baueSekundaerkreis(const char* spezifischText, bool anteilUmschalten);
  // Where the variants put their own group on page "Regelung".
  QGridLayout* Regelungsraster = nullptr;
  bool mitSekundaerkreis() const { return Sekundaer.Fest != nullptr; }
  // The panels of this dialog, in the order they were built.
  std::vector<TPanel*> m_panels;
  // True while the base form fills the controls as the dialog opens.
  bool m_oeffnen = false;

 private:
  void baueKomponenten();
  void baueRegelung();
  void abgleichen(TStrompaar& paar);
};
