// fmpreview.h: the report preview window. It shows the pages the print
// driver rendered, one at a time at a zoom of its own, beside a strip of page
// thumbnails, and offers paging, zooming, printing, saving and the export of
// the variant-named PDF.
#pragma once

#include <QAction>
#include <QMenu>
#include <string>

#include "app/fenster/vorschau/druckobjekt.h"
#include "foundation/ui/nubform.h"

class QLabel;
class QListWidget;
class QScrollArea;

class TFMPreview : public TNubForm {
 public:
  // The driver whose pages are shown and which exports them.
  explicit TFMPreview(TPrintObject& druck, QWidget* eltern = nullptr);

  void SetVorschaudatei(const std::string& datei) { m_vorschaudatei = datei; }
  // The report's language; the window's texts follow the catalogue that the
  // driver switched to it.
  void SetSprache(const std::string& sprache) { m_sprache = sprache; }
  void SetKnoepfe(const TVorschauKnoepfe& knoepfe) { m_knoepfe = knoepfe; }
  void SetHilfeKnopf(bool hilfe) { m_knoepfe.Hilfe = hilfe; }
  void SetHilfedatei(const std::string& datei) { m_hilfedatei = datei; }
  void SetHilfekontext(int32_t kontext) { m_hilfekontext = kontext; }

  // Enables the actions, the first two page actions off, and shows each by
  // its flag; the "?" menu by the help flag.
  void SetzeKnoepfe();
  // Enables the four page actions, then disables those that lead off the
  // document from page n (from 0).
  void LlViewerPageChanged(int seite);
  void FormShow();
  void FormResize();

  int Seite() const { return m_seite; }
  int Seitenzahl() const;
  double Zoom() const { return m_zoom; }

  void FirstPageExecute() { zeigeSeite(0); }
  void PreviousPageExecute();
  void nextPageExecute();
  void LastPageExecute() { zeigeSeite(Seitenzahl() - 1); }
  void ZoomInExecute();
  void ZoomoutExecute();
  void FitToPageExecute();
  void SaveAsExecute();
  void SaveAsRTFExecute();
  void CurrentPageExecute() { drucke(true); }
  void MultiplePagesExecute() { drucke(false); }
  void FullScreenAcExecute();
  void ExitExecute() { reject(); }
  void HelpExecute();

  QAction *SaveAs, *SaveAsRTF, *CurrentPage, *MultiplePages, *Exit;
  QAction *FirstPage, *PreviousPage, *NextPage, *LastPage, *ZoomIn, *Zoomout, *FitToPage, *FullScreenAc;
  QAction* Help;
  QMenu* MenuHilfe;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void zeigeSeite(int seite);
  void zeichneSeite();
  void drucke(bool aktuelleSeite);
  void fuelleMiniaturen();

  TPrintObject& m_druck;
  std::string m_vorschaudatei, m_sprache, m_hilfedatei;
  int32_t m_hilfekontext = 0;
  TVorschauKnoepfe m_knoepfe;
  QScrollArea* m_ansicht;
  QLabel* m_seitenbild;
  QListWidget* m_miniaturen;
  int m_seite = 0;
  double m_zoom = 1;  // 1: 96 dots per inch
  bool m_einpassen = true;
  int m_naechsteMiniatur = 0;
};
