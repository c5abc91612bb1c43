// prjbaum.h: the project tree window, a child window of the main window.
//
// The tree shows the main window's current project: the project at the
// root, one node per variant, and below each open variant the components of
// its system (projektbaum.h holds the rules without windows). Beside it the
// selected component's scheme strip above its report. From the tree the
// user opens, closes and shows variant windows, renames an open variant,
// copies a component to the component clipboard and pastes it over
// another, replaces a component from the product library or a library file,
// opens a component's dialog and prints its report.
//
// A node's component is used only while one of the open variants still
// holds it; a node whose component a variant window freed meanwhile makes
// the tree rebuild first.
#pragma once

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "app/fenster/textliste.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/nubform.h"

class AbstractMainView;
class QAction;
class QMenu;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBerichtAnsicht;
class TMalflaeche;
class TVarForm;

class Tprjbaumform : public TNubForm {
 public:
  Tprjbaumform(QWidget* eltern, AbstractMainView& hauptfenster);

  // Called once when the window closes (the main window forgets it).
  std::function<void()> BeimSchliessen;

  // The current component: that of the node last clicked; nullptr when the
  // click hit no component node.
  TAbstractKomp* AktuelleKomponente() const { return m_aktuell; }
  // The node that carries the component (the first one), nullptr when none.
  QTreeWidgetItem* KnotenVon(const TAbstractKomp* komponente) const;

  // Rebuilds the tree from the current project, keeping the expanded
  // component nodes, the current component and its selection; nothing while
  // the window is hidden.
  void RegenerateTree();
  // The selected component's scheme strip and report anew (while shown).
  void ZeigeDetails();
  // The texts in the current language, and the tree rebuilt.
  void NeuUebersetzen();

  // The handlers of the tree, its popups and buttons, public so that the
  // main window, the tests and the screens tool reach them as a user does.
  // The node becomes selected and its component current (nullptr: the
  // selection is cleared); the details follow.
  void PrjTreeViewMouseDown(QTreeWidgetItem* knoten);
  // As a press on the node, then the popup the node asks for (none on the
  // root and off the nodes); the popup's states are set but it is not shown.
  QMenu* PrjTreeViewContextPopup(QTreeWidgetItem* knoten);
  void PrjTreeViewDblClick();
  // The new name of the open variant whose node was edited.
  void PrjTreeViewEdited(const std::string& text);
  void AnlagenpopupPopup();
  void KomponentenpopupPopup();
  void PopupopenVarClick();
  void PopupCloseVarClick();
  void PopupdeleteVarClick();
  void KopierenKompClick();
  void EinfuegenKompClick();
  void EinfuegenAnlClick();
  void AuswaehlenAnlClick();
  void EigenschaftenKompClick();
  void Fensterzeigen1Click();
  void Drucken1Click();
  void SpeedButton1Click();
  void SpeedButton2Click();

  // The file path of the variant closed from the selected node; empty when
  // none was (the window may refuse, as for a running simulation).
  std::string SchliesseVariante();
  // Pastes the file over the component; see the window's description.
  void FuegeKomponenteEin(TAbstractKomp* komponente, const std::string& datei);
  // Replaces the current component by a product of the database or a file
  // of the component library.
  void WaehleKomponenteAus();
  // The clipboard file may be pasted over the current component.
  bool KannEinfuegen() const;
  // After the component's tree changed: the system is prepared anew and
  // redrawn in its window, the variant marked modified with results not
  // valid, the main window's controls refreshed and the tree rebuilt.
  void NachAenderung(TAbstractKomp* komponente);

  QTreeWidget* PrjTreeView;
  QMenu* Anlagenpopup;
  QMenu* Komponentenpopup;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QAction* befehl(QMenu* menue, const char* name, const char* text, void (Tprjbaumform::*handler)());
  void komppaintboxPaint(class QPainter& maler);
  // The component of the node while an open variant holds it; a freed one
  // rebuilds the tree and gives nullptr.
  TAbstractKomp* komponenteVon(QTreeWidgetItem* knoten);
  std::vector<TAbstractKomp*> offeneAnlagen() const;
  // Rebuilds the tree when one of its nodes carries a component that no
  // open variant holds any more (a variant window replaced or freed it).
  void pruefeBaum();
  // The variant window whose system holds the component.
  TVarForm* fensterVon(TAbstractKomp* komponente) const;
  bool schreibbar() const;
  void setzeExpansion(QTreeWidgetItem* knoten, bool offen);

  AbstractMainView& m_hauptfenster;
  TTextliste m_texte;
  TBerichtAnsicht* m_details;
  TMalflaeche* m_schema;  // komppaintbox
  QPushButton* m_schliessen;
  TAbstractKomp* m_aktuell = nullptr;
  TRechteck m_rahmen{};  // the cached scheme frame of the current component
  bool m_drucken = false;
  bool m_baut = false;  // the tree is being rebuilt: its item signals are not edits
};
