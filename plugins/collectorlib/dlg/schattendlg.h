// schattendlg.h: TSchattenDlg, the horizon editor of the shading component.
//
// It edits the component's parameter block in place: the horizon, drawn
// with the mouse on a chart of elevation over azimuth (page "Horizont"),
// edited as a table of corner points, pasted from the clipboard or imported
// from a horizon file; up to 21 houses and trees (page "Objektliste") with
// their monthly shading in TSchatten2Dlg; the overhang on the first page.
// It saves the component as a file of the shading library. Cancel puts the
// block back as it was when the dialog opened.
//
// The chart is drawn into a picture of the whole paint area (the chart box
// inside it with a margin of 25 pixels, the grid and labels around it),
// which is redrawn whenever the horizon or the obstacles change; the
// drawing mode's rubber band is drawn over that picture, so that showing a
// new band erases the old one.
#pragma once

#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/solarbasis/horizontbild.h"
#include "plugins/solarbasis/horizontecken.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTableWidget;
class TMalflaeche;
class Tnumedit;
struct TVerschattungsparameter;

class TSchattenDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit TSchattenDlg(QWidget* eltern = nullptr);
  ~TSchattenDlg() override;

  // The parameter block, the corner points of its horizon, the object list,
  // the hemisphere and the import folder; page "Horizont" active. With the
  // paths' NurHorizont only the horizon can be edited.
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Page "Horizont": drawing. ----------------------------------------------

  // "NEU": a horizon of zeros, drawing from (−180°, 0°).
  void btnloeschenClick();
  // A press at chart pixel (x, y): a left press fixes the next point while
  // drawing, or starts drawing when it is within 2° of the horizon line; a
  // right press ends drawing.
  void PainthorizMouseDown(int x, int y, bool links);
  // The readout of the position; while drawing the rubber band.
  void PainthorizMouseMove(int x, int y);
  // Selects the obstacle drawn under the last press on the object page.
  void PainthorizDblClick();
  // Takes the corner points anew from the horizon, refreshes the table and
  // redraws the chart's picture.
  void PainthorizPaint();
  // Over the panels and the paint area the readout is cleared.
  void TSHorizontMouseMove();

  // Page "Horizont": the point table. ---------------------------------------

  void StringGrid1SelectCell(int zeile);
  void numedit1Change();
  void numedit1Exit();
  void numedit2Change();
  void numedit2Exit();
  // "Neuer Punkt": starts the entry of a point; "Punkt hinzufuEgen" adds it.
  void Button2Click();
  // Deletes the points at the azimuth of the azimuth field.
  void Button3Click();

  // Button panel. -----------------------------------------------------------

  void btnkopierenClick();
  void btneinfuegenClick();
  void SBImportClick();
  // The component as "<designation>.kom" in the shading library; a file of
  // that name is overwritten only after a question. A failed write leaves
  // the old file and the component's library name and status as they were.
  void speicherhalvornClick();

  // Page "Objektliste" and the overhang. -----------------------------------

  void BtnNeuHausClick();
  void BtnNeuBaumClick();
  void BtnLoeschen2Click();
  void combibezEnter();
  void combibezClick();
  void ebezExit();
  // Leaving any of the four numeric object fields.
  void nhoehe1Exit();
  // The monthly shading of the selected obstacle in TSchatten2Dlg.
  void BtnbaumClick();
  // Whether the page may change from `seite`: leaving the object page
  // needs the selected obstacle's fields taken over.
  bool PageControl1Changing(QWidget* seite);
  void CBVerschVonObenClick();

  // The place (1 to 21) of list entry k of combibez, −1 for none.
  int Platz(int eintrag) const;

  // Controls, by the names the tests find them by. -------------------------
  QWidget* TSHorizont = nullptr;
  QWidget* Panel2 = nullptr;
  QPushButton* Btnloeschen = nullptr;
  QLabel* philfe = nullptr;
  QLabel* anzeige = nullptr;
  TMalflaeche* paintform = nullptr;
  TMalflaeche* Painthoriz = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  Tnumedit* numedit1 = nullptr;
  Tnumedit* numedit2 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;

  QWidget* TSObjektliste = nullptr;
  QComboBox* combibez = nullptr;
  QPushButton* BtnLoeschen2 = nullptr;
  QPushButton* btnHaus = nullptr;
  QPushButton* btnBaum = nullptr;
  QPushButton* btnJahrVersch = nullptr;
  QGroupBox* GBObjekt = nullptr;
  QLineEdit* ebez = nullptr;
  TNEdit* nhoehe1 = nullptr;
  TNEdit* nbreite1 = nullptr;
  TNEdit* nentfernung1 = nullptr;
  TNEdit* nazimut1 = nullptr;
  QLineEdit* ehoehenw = nullptr;
  QLineEdit* eomega1 = nullptr;
  QLineEdit* eomega2 = nullptr;

  QCheckBox* CBVerschVonOben = nullptr;
  QGroupBox* GBVerschVonOben = nullptr;
  TNEdit* NhVerschVonOben1 = nullptr;
  TNEdit* NhVerschVonOben2 = nullptr;

  QPushButton* SBImport = nullptr;
  QPushButton* btnkopieren = nullptr;
  QPushButton* btneinfuegen = nullptr;
  QPushButton* speicherhalvorn = nullptr;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void baueHorizontseite();
  void baueObjektseite();
  void baueUeberhang();
  void baueKnoepfe();

  TVerschattungsparameter& parameter() const;
  TEcken& ecken() const { return *m_ecken; }
  // The chart in pixels of the chart box.
  THorizontdiagramm diagramm() const;
  // The chart box in the paint area.
  TRechteck box() const;
  // The paint area's picture drawn anew and shown, with the band.
  void zeichneBild();
  void zeichnePaintform(QPainter& maler);
  void setzeHilfe(const char* msgid);
  void beendeZeichnen();

  void fuelleTabelle();
  // Step 3 of the point table: the points at the azimuth field get the
  // elevation field; the horizon follows.
  void setzePunkthoehe();
  // New corner points (pasted or imported): the horizon built from them.
  void uebernimmPunkte(std::vector<TEckpunkt> punkte);
  // The points `lies` gives; a refusal is reported and changes nothing.
  void liesPunkte(const std::function<std::vector<TEckpunkt>()>& lies);

  void fuelleObjektliste();
  // The selected obstacle's fields into its place; false when the numeric
  // edits refuse (nothing taken over then) or nothing is selected.
  bool uebernimmObjekt();
  void neuesObjekt(uint16_t art);

  std::unique_ptr<TEcken> m_ecken;  // the record's horizon
  std::array<int, 21> m_zuordnung{};             // list entry -> place
  THindernisflaechen m_hindernisflaechen{};
  bool m_nordhalbkugel = true;

  bool m_zeichnen = false;
  int m_festAzimut = -180;  // last fixed point [°]
  double m_festHoehe = 0;   // [°]
  int m_aktAzimut = 0;      // current point [°]
  double m_aktHoehe = 0;    // [°]
  bool m_gummiband = false;
  TPunkt m_gummiEnde;       // chart pixels
  TPunkt m_letzterDruck;    // chart pixels of the last press
  bool m_tabelle = true;    // edits of the point fields change the horizon
  std::string m_importordner;
  QWidget* m_letzteSeite = nullptr;
  bool m_seitenwechsel = false;

  QImage m_bild;  // the paint area as drawn last
};

// The opener of the table of component dialogs for "TSchattenDlg".
void ZeigeSchattenDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
