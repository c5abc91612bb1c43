// kollektorfeldsb1dlg.h: TKollektorfeldSB1Dlg, the dialog of the collector
// field for several consumers: the loop fluid and fittings, one page per
// present connection (the first three) sharing one editor panel, and the
// control page with energetic or priority control and the priority order.
//
// The editor panel `Panel4` moves onto the connection page being shown; it
// holds the connection's flows, switching differences, heat exchanger and
// secondary side. A connection's values are saved when its page is left,
// before a flow conversion and with the dialog's own getdata.
#pragma once

#include <QPushButton>
#include <cstdint>

#include "plugins/collectorlib/dlg/kollektorfelddlgbasis.h"

class QLabel;
class QToolButton;
class QVBoxLayout;
class TKollektorfelderSB1;
struct TKollektorfeldSBParameter;

class TKollektorfeldSB1Dlg : public TKollektorfeldDlgBasis {
  Q_OBJECT

 public:
  explicit TKollektorfeldSB1Dlg(QWidget* eltern = nullptr);
  ~TKollektorfeldSB1Dlg() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers.
  void PageControl1Change();
  void chdrehzahlgeregeltClick();
  // Marks the panel green, the others in the button face colour.
  void Panel1Click(QPushButton* panel);
  // Moves the marked panel one place up or down in the order.
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void rbenergetischeRegelungClick();

  // The connection pages; the first three show the editor panel.
  QWidget* TSAnbindung[4] = {};
  QWidget* Panel4 = nullptr;
  QCheckBox* chdrehzahlgeregelt = nullptr;
  // Page "Regelung".
  QRadioButton* rbenergetischeRegelung = nullptr;
  QRadioButton* RBprioritaetenregelung = nullptr;
  QGroupBox* gbprioritaet = nullptr;
  QPushButton* Panel[3] = {};  // Panel1 to Panel3, their tags the priorities
  QLabel* lPrioritaet[3] = {};  // "1:" to "3:"
  QWidget* SpinButton1 = nullptr;
  QToolButton* SpinButton1Up = nullptr;
  QToolButton* SpinButton1Down = nullptr;

  // The connection (0 to 2) the editor shows; -1 none.
  int32_t AktiveAnbindung() const { return m_anbindung; }
  // The marked panel; nullptr none.
  QPushButton* MarkiertesPanel() const { return m_markiert; }

 protected:
  TAbstractKomp* kollektorkreis() const override;
  TAbstractKomp* waermetauscher() const override;
  TFeldbezug<double> volumenstrom(bool sekundaer) const override;
  uint8_t& proFlaeche(bool sekundaer) const override;

 private:
  TKollektorfelderSB1& feld() const;
  TKollektorfeldSBParameter& parameter() const;
  void ladeAnbindung(int32_t i);
  void speichereAnbindung(int32_t i);
  // Swaps the marked panel's tag with that of the shown panel next to it in
  // the direction of schritt (-1 up, 1 down).
  void verschiebePanel(int32_t schritt);
  // The panels in the order of their tags; their tags to the priorities.
  void ordnePanels();

  QVBoxLayout* m_panelreihe = nullptr;  // the panels in gbprioritaet
  QPushButton* m_markiert = nullptr;
  int32_t m_anbindung = -1;
};

// The opener of the table of component dialogs for "TKollektorfeldSB1Dlg";
// `daten` points to the exchanger option of connection 1 (int32_t) or is nullptr.
void ZeigeKollektorfeldSB1Dlg(TAbstractKomp& komponente, int32_t& code, void* daten);
