// grafbaumform.h: the curve selection window. Before a result graph is drawn
// the user picks up to eight result columns of the variant's result file: the
// first page shows the simulated system's components as a tree with the
// columns of the chosen component, the second page every column; each page
// keeps the current selection in a second list. Selections can be saved under
// a name in "graf.ini" and loaded again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/kurvenauswahl.h"
#include "foundation/ui/nubform.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TGrafBaumForm : public TNubForm {
 public:
  explicit TGrafBaumForm(QWidget* eltern = nullptr);
  ~TGrafBaumForm() override;

  // Takes the previous choice and builds the tree from the file's structure
  // block over the columns (which stay the caller's; their Gewaehlt flags are
  // the selection). False, after "Dateiheader unguEltig", when the block
  // cannot be read or names more columns than the file has.
  bool LadeStruktur(const std::string& datei, std::vector<TErgSpalte>& spalten,
                    const std::vector<std::string>& vorherige);

  void FormShow();
  void PageControl1Change();
  // Fills the result list of the active page from a tree node (the root on
  // the second page, hence every column; on the first page the root shows none).
  void GrafTreeViewChange(QTreeWidgetItem* knoten);
  // The selection list of the active page: the chosen columns in column order.
  void ZeigeAuswahl();
  // A row's tick became what it shows: the column follows it.
  void ListView1Change(QTreeWidgetItem* zeile);
  void ListView2Change(QTreeWidgetItem* zeile);
  // A click on a row toggles its tick.
  void SchalteZeile(QTreeWidgetItem* zeile);
  // Sorts a result list by a column; the same column again reverses.
  void Sortiere(int spalte);
  void LadeAuswahlliste();
  void BtnOkClick();
  void BtnAuswahlZurueckClick();
  void BTnAuswahlspeichernClick();
  void CBAuswahlLadenChange();
  void BtnAuswahlloeschenClick();

  // The chosen short names after OK; the previous choice before.
  std::vector<std::string> Ergebnisliste;
  std::string Anlagenbezeichnung;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QTreeWidget* ergebnisListe() const;
  QTreeWidget* auswahlListe() const;
  QTreeWidgetItem* wurzel() const;
  void baueZweige(QTreeWidgetItem* eltern, const TStrukturknoten& knoten);
  void fuelleListe(QTreeWidget& liste, const TStrukturknoten& knoten);
  void spalteFolgt(QTreeWidgetItem* zeile);
  void zeigeHinweis(QTreeWidget& liste, QPoint punkt);

  std::vector<TErgSpalte>* m_spalten = nullptr;
  TStrukturknoten m_baum;
  std::unique_ptr<TUebersetzeErgRec> m_uebersetzer;
  bool m_ereignisse = true;
  bool m_sortieren = false;
  int m_sortSpalte = 0;
  int m_sortRichtung = 1;

  QTabWidget* m_seiten;
  QTreeWidget* m_baumansicht;
  QTreeWidget* m_listen[4];  // ListView1 .. ListView4
  QComboBox* m_laden;
  QLabel* m_hinweis;
};

// The selection window as the result-file reader asks for it.
class TKurvenauswahlFenster : public TKurvenauswahl {
 public:
  bool Waehle(const std::string& datei, std::vector<TErgSpalte>& spalten, const std::vector<std::string>& vorherige,
              std::vector<std::string>& ergebnis) override;
};
