// dlgenevdialog.h: TDlgEnEVDialog, the window of the energy-saving
// regulation check: a tool bar of page buttons, the pages, the list of the
// model's messages and "SchliesZen" / "Abbrechen".
//
// The dialog holds no model logic. It shows a model when asked, writes the
// pages' input back into it when asked, and turns each user action into one
// of its notifications, which the presenter sets. The pages come from
// EnEVSeitenbauer; a page without a builder has no page and its button
// switches to nothing.
#pragma once

#include <QIcon>
#include <array>
#include <functional>
#include <string>

#include "foundation/ui/nubform.h"
#include "plugins/plantlib/dlg/eventdelegate.h"

class QTableWidget;
class QToolButton;
class EnEVModell;
class TEnEVFrame;

// The pages in the order of the tool bar.
enum class EnEVSeite : int {
  Allgemeines,
  Gebaeude,
  Warmwasser,
  Heizung,
  Randbedingungen,
  Normrechnung,
  Solarertrag,
  Simulation,
};
inline constexpr int EnEVSeitenanzahl = 8;

// Builds a page with the given parent.
using TEnEVSeitenbau = std::function<TEnEVFrame*(QWidget* eltern)>;
// The builders of the pages in the order of EnEVSeite; empty for a page
// that does not exist.
const std::array<TEnEVSeitenbau, EnEVSeitenanzahl>& EnEVSeitenbauer();

class TDlgEnEVDialog : public TNubForm {
 public:
  explicit TDlgEnEVDialog(QWidget* eltern = nullptr);

  // Shows the model on every page, in the order of the pages.
  void zeigeModell(const EnEVModell& modell);
  // Writes every page's input into the model, in the same order.
  void uebernehmeModell(EnEVModell& modell);
  // 1 solar yield, 2 simulation results, 3 building; another number does nothing.
  void zeigeSeite(int seite);
  void leereMeldungen();
  // A row of the message list: kind 2 with the warning picture, any other
  // with the information picture.
  void fuegeMeldungHinzu(const std::string& text, int art);
  void schliesse();
  int zeigeModal();

  // Switches to the page: nothing when it is shown already or does not exist.
  void schalteUm(EnEVSeite seite);
  TEnEVFrame* Seite(EnEVSeite seite) const { return m_seiten[static_cast<size_t>(seite)]; }
  EnEVSeite AktiveSeite() const { return m_aktiv; }
  // True while zeigeModell fills the pages.
  bool Fuellt() const { return m_fuellt; }

  // The notifications, set by the presenter.
  EventDelegate_0 OnErsteRechnung;
  EventDelegate_0 OnSchliessen;
  EventDelegate_0 OnAbbrechen;
  EventDelegate_0 OnSolarertrag;
  EventDelegate_0 OnSimulationsergebnisse;
  EventDelegate_0 OnBericht;
  EventDelegate_1 OnAenderung;

  QWidget* TB_Seiten = nullptr;
  QToolButton* BT_ShowAllgemeines = nullptr;
  QToolButton* BT_ShowGebaeude = nullptr;
  QToolButton* BT_ShowWarmwasser = nullptr;
  QToolButton* BT_ShowHeizung = nullptr;
  QToolButton* BT_ShowRandbedingungen = nullptr;
  QToolButton* BT_ShowNormrechnung = nullptr;
  QToolButton* BT_ShowSolarertrag = nullptr;
  QToolButton* BT_ShowSimulationsergebnisse = nullptr;
  QToolButton* BT_ShowReport = nullptr;
  QTableWidget* LV_Meldungen = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnCancel = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void reject() override;

 private:
  QToolButton* seitenknopf(EnEVSeite seite) const;
  void drueckeKnoepfe();

  std::array<TEnEVFrame*, EnEVSeitenanzahl> m_seiten{};
  EnEVSeite m_aktiv = EnEVSeite::Allgemeines;
  bool m_gezeigt = false;
  bool m_fuellt = false;
  bool m_schliesst = false;
  QIcon m_info;
  QIcon m_warnung;
};
