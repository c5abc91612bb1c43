// berichtsatz.h: the layout pass of the report renderer.
//
// Takes the report rows (berichtzeilen.h) and a layout (berichtlayout.h) and
// breaks the rows into pages: every element (a line of text, a picture, a
// rule) gets its place on its page. The paint pass (berichtmaler.h) then only
// draws what lies here. Lengths are in the renderer's unit of 1/720 inch
// (a tenth of a point); fonts are sized in that unit too, so a page looks the
// same on every device the paint pass scales it to.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "app/renderer/berichtbilder.h"
#include "app/renderer/berichtlayout.h"

class TZeilenList;

// Units of the renderer per inch and per millimetre.
constexpr double SatzEinheitenProZoll = 720.0;
constexpr double SatzEinheitenProMm = SatzEinheitenProZoll / 25.4;
// The gap a left-aligned text cell keeps to the cell beside it.
constexpr double Zellenabstand = 1.5 * SatzEinheitenProMm;

struct TSatzElement {
  enum TArt { Text, Bild, Linie } Art = Text;
  QRectF Rahmen;          // Text: the line's box; Bild: the picture; Linie: the rule
  double Basislinie = 0;  // Text: the baseline's y
  QString Inhalt;         // Text: one line, already broken
  int Stil = 0;
  std::string Datei;  // Bild
};

struct TSatzSeite {
  std::vector<TSatzElement> Elemente;
};

class TBerichtsatz {
 public:
  // Lays the rows out; the layout is copied, the rows are read while
  // constructing only.
  TBerichtsatz(const TBerichtLayout& layout, const TZeilenList& zeilen);
  ~TBerichtsatz();
  TBerichtsatz(const TBerichtsatz&) = delete;
  TBerichtsatz& operator=(const TBerichtsatz&) = delete;

  int Seitenzahl() const { return static_cast<int>(m_seiten.size()); }  // at least 1
  const TSatzSeite& Seite(int index) const { return m_seiten.at(static_cast<std::size_t>(index)); }
  QSizeF Seitengroesse() const;  // [units]
  QSizeF SeitengroesseMm() const { return {m_layout.Breite, m_layout.Hoehe}; }
  const QFont& Schrift(int stil) const { return m_schriften.at(static_cast<std::size_t>(stil)); }
  QColor Farbe(int stil) const;
  TBildspeicher& Bilder() { return m_bilder; }

 private:
  struct TKontext;
  struct TBlock {
    double Hoehe = 0;
    int Zeilen = 0;                      // layout lines printed
    std::vector<TSatzElement> Elemente;  // y from the block's top
  };

  TBlock setzeZeilen(const std::vector<TLayoutzeile>& zeilen, const TKontext& kontext);
  void setzeText(TBlock& block, const QString& text, int stil, TAusrichtung ausrichtung, double x, double breite,
                 double y, double& hoehe);
  TBlock setzeRow(const std::vector<const std::vector<TRegel>*>& regelsaetze, const TKontext& kontext, bool& halten);
  void setzeRows(const std::vector<int>& zeilen, const std::vector<const std::vector<TRegel>*>& regelsaetze,
                 const TBlock* ueberschrift);
  void neueSeite(bool kopfUndFuss);
  void platziere(const TBlock& block);
  void setzeKopfUndFuss();

  TBerichtLayout m_layout;
  const TZeilenList& m_zeilen;
  std::vector<QFont> m_schriften;
  TBildspeicher m_bilder;
  std::map<std::string, std::string> m_variablen;  // full name -> value
  std::map<std::string, std::string> m_booleans;   // "LL_BOOLEAN" entries of the table rows

  std::vector<TSatzSeite> m_seiten;
  std::vector<bool> m_kopfUndFuss;
  double m_oben = 0, m_unten = 0, m_y = 0;  // text area of a page, and the cursor
};
