// bilanzdlg.h: the energy balance window "Bilanz": the balance table on
// the first tab, the Sankey diagram on the second, and the buttons
// "Drucken" (the balance report), "Kopieren" (the table to the clipboard)
// and "Schliessen".
//
// The caller fills the table (Tabelle()) before it shows the window; the
// key figures and the flow list are made when the window is first shown.
#pragma once

#include <memory>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/senkey.h"
#include "foundation/ui/nubform.h"

class Projekt;
class QPainter;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TMalflaeche;

class TBilanzDlg : public TNubForm {
 public:
  TBilanzDlg(QWidget* eltern, const Projekt& projekt);
  ~TBilanzDlg() override;

  TBilanzTabelle& Tabelle() { return m_tabelle; }
  // The diagram; nullptr before the first showing and when its list was
  // refused.
  const Tsenkey* Diagramm() const { return m_diagramm.get(); }

  void FormCreate();
  // Key figures, flow list and diagram, once; the table shown.
  void FormShow();
  // Lays the diagram out for the paint box; fits the columns.
  void FormResize();
  void PaintBox1Paint(QPainter& maler);
  // Frees the diagram and closes with result 1.
  void OKBtnClick();
  void kopieren1Click();
  // The picture, the table's lines and the system name to the balance
  // report, which is shown.
  void drucken1Click();

  // A new diagram of the list, laid out for the paint box; the list's
  // messages appear here, once. A list the diagram cannot read is said
  // ("Fehler in den Daten der Bilanzliste zur erstellung des Senkey
  // Diagrams") and leaves the window without a diagram.
  void SetzeFlussliste(const Flussliste& liste);
  // Every column to its content and 4 pixels; column c takes what is left
  // of the table's width (at least MindestSpaltenbreite).
  void PasseSpalteAn(int spalte);
  // The diagram laid out for a picture of 720 x 450 pixels, drawn into it
  // and saved as PNG at the picture path; then laid out for the paint box
  // again. The path, empty when nothing could be saved.
  std::string SpeichereDiagrammBild();
  // "senkeyGraf.png" in the working folder.
  const std::string& Bilddatei() const { return m_bilddatei; }

  static constexpr int MindestSpaltenbreite = 80;
  static constexpr int BildBreite = 720, BildHoehe = 450;

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void showEvent(QShowEvent* ereignis) override;
  // The paint box's resize (it gets its size when its tab is first shown).
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void zeigeTabelle();

  const Projekt& m_projekt;
  TBilanzTabelle m_tabelle;
  std::unique_ptr<Tsenkey> m_diagramm;
  std::string m_bilddatei;
  bool m_gezeigt = false;
  QTabWidget* m_seiten;
  QTableWidget* m_gitter;
  TMalflaeche* m_malflaeche;
};
