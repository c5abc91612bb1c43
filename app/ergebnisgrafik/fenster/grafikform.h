// grafikform.h: the result graph window ("Diagramm"). It shows a graph model
// in a paint box, paged by day, week, month or year and zoomed by a frame
// dragged over the plot, with menus, popups and tool buttons that restyle
// curves and axes, a table view of the same data, printing, copying and
// saving. The model is painted into a back buffer, which the curve hit test
// reads, and copied to the screen.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ergebnisgrafik/grafikbefehle.h"
#include "app/ergebnisgrafik/grafikmodell.h"
#include "foundation/ui/nubform.h"

class QAction;
class QFontComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QRubberBand;
class QTableView;
class QToolBar;
class QToolButton;
class TQtBild;

// The table view's data: the columns of the model's table, read in place.
class TGrafiktabelle : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void Setze(std::vector<TTabellenspalte> spalten);
  const std::vector<TTabellenspalte>& Spalten() const { return m_spalten; }
  int rowCount(const QModelIndex& eltern = {}) const override;
  int columnCount(const QModelIndex& eltern = {}) const override;
  QVariant data(const QModelIndex& index, int rolle) const override;

 private:
  std::vector<TTabellenspalte> m_spalten;
  size_t m_zeilen = 0;
};

class TGrafikForm;

// The paint box: paints the model into its back buffer and shows it.
class TGrafikflaeche : public QWidget {
 public:
  explicit TGrafikflaeche(TGrafikForm& form);
  // The back buffer with the last drawing; nullptr before the first.
  const TQtBild* Puffer() const { return m_puffer.get(); }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  TGrafikForm& m_form;
  std::unique_ptr<TQtBild> m_puffer;
};

class TGrafikForm : public TNubForm, public TGrafikFenster {
 public:
  explicit TGrafikForm(QWidget* eltern = nullptr);
  ~TGrafikForm() override;

  // Builds the model from the record and the arrays (taken over) and sets
  // the menus up for it.
  void Baue(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte);

  TGrafikModell& Modell() { return *m_modell; }
  TGrafikflaeche& PaintBox1() { return *m_paintbox; }
  bool Tabellenansicht() const { return m_tabelle; }
  // The folder SaveDialog1 opens in (the result file's).
  std::string Ordner;
  // Called when the window becomes active (the main window refreshes).
  std::function<void()> BeiAktivierung;

  // The fonts for the paint box's width.
  void ErzeugeSchriften();
  void Tabelle1Click();
  void Grafik1Click();
  void ZeigeTabelle();
  void CopyBtnclick();
  void DruckbtnClick();
  void speichernunter1Click();
  // The whole graph into an SVG and a PNG of 800 x 600 on the clipboard.
  void KopiereAlsMetafile();
  void KopiereTabelle();
  // Prints on the printer as set up: the upper half of a portrait page, a
  // whole landscape page.
  void Drucke(QPrinter& drucker);
  void SetzeBedienelemente();
  void AktualisiereMenues();

  // TGrafikFenster
  void Neuzeichnen() override;
  void SetzeStilknoepfe(bool groesse, bool fett, bool linie, bool raster) override;
  void ZeigePopup(TPopup art, TPunkt p) override;
  bool ZeigeYAchsenDialog(TEinheitensatz& einheiten, TAchsensatz& bereich) override;
  const TZeichenflaeche* Bildflaeche() const override;
  void Rahmen(const TRechteck& alt, const TRechteck& neu) override;
  bool ZeigeTitelDialog(std::string& text) override;

  // The paint box's mouse, from TGrafikflaeche.
  void MausDruck(TPunkt p, bool links);
  void MausLos(TPunkt p);
  void MausBewegt(TPunkt p, bool linksGehalten);
  void MausDoppelklick(TPunkt p);

  uint8_t Zeichnen = 0;  // 1: the paint box paints (0 while building, printing, copying)

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void baueMenues();
  void baueKurvenmenue(QMenu* kurven);
  void baueWerkzeugleiste();
  void bauePopups();
  QAction* punkt(QMenu* menue, const char* name, const char* text, std::function<void()> wenn);
  QToolButton* knopf(const char* name, const char* hinweis, int symbol, std::function<void()> wenn);
  void farbeAendern(int32_t index, bool ausPopup);
  // Changes the selected object when it is a T, and repaints.
  template <class T>
  void ausgewaehlte(const std::function<void(T&)>& aendern);
  void aktualisiereKurvenhaken(int32_t index, const std::string& endung);

  std::unique_ptr<TGrafikModell> m_modell;
  TGrafikflaeche* m_paintbox;
  QTableView* m_grid;
  TGrafiktabelle* m_tabellenmodell;
  QWidget* m_panel1;
  QLabel* m_label1;
  QLabel* m_label2;
  QMenuBar* m_menue;
  QToolBar* m_werkzeuge;
  QFontComboBox* m_schriften;
  QMenu* m_xPopup;
  QMenu* m_yPopup;
  QMenu* m_kurvenPopup;
  QRubberBand* m_rahmen = nullptr;
  std::map<std::string, QAction*> m_knoepfe;  // the tool bar's buttons by name
  bool m_tabelle = false;
  bool m_linksGedrueckt = false, m_bewegt = false;
  std::optional<TPunkt> m_zoomAnfang;  // where a zoom frame began
};

// Shows a graph window for the record and the arrays, which it takes over:
// mode 0 a window above `eigentuemer` (the main window), 2 a free window,
// 1 modal (freed when closed; `fenster` is then nullptr). A window of mode 0
// or 2 frees itself when closed.
void ZeigeGrafik(QWidget* eigentuemer, TGrafikForm*& fenster, std::unique_ptr<Tgr_Grafikrecord> record, int32_t modus,
                 const std::string& ueberschrift, Kurvenwerte werte, const std::string& ordner = {});
