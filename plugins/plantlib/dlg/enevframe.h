// enevframe.h: TEnEVFrame, the base of the energy-saving regulation
// dialog's pages: a page of 742 x 425 pixels with its title, the user's
// units table and the change notification to the dialog.
//
// A page fills its controls from the model in zeige and writes its input
// back in uebernehme; while it fills, it switches Benachrichtigen off so
// that filling reports no change.
#pragma once

#include <QWidget>

#include "foundation/einheiten/einheiten.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/plantlib/dlg/eventdelegate.h"

class QGridLayout;
class QLabel;
class QVBoxLayout;
class EnEVModell;

// The text that covers what a hot-water system has no use for.
inline constexpr const char* EnEVKeineHeizungText = N_("Dieses System besitzt keine HeizungsunterstuEtzung.");

class TEnEVFrame : public QWidget {
 public:
  static constexpr int Breite = 742;
  static constexpr int Hoehe = 425;

  // The page with its translated title; the units table is the user's.
  TEnEVFrame(const char* titel, QWidget* eltern);

  // The title in 14 points, as the page being shown.
  virtual void aktiviere();
  // Writes the page's input into the model; the base takes nothing over.
  virtual void uebernehme(EnEVModell& modell);
  // Fills the page from the model; the base shows nothing.
  virtual void zeige(const EnEVModell& modell);
  // Fires the change notification with the record {1} while Benachrichtigen is on.
  void meldeAenderung();
  // A hidden label named `name` with the translated text centred in it, to
  // cover a page or a part of it.
  static QLabel* NeueAbdeckung(const char* name, const char* text);
  // In a new row of the grid the translated caption and the label named
  // `name` that shows its value.
  static QLabel* NeueWertzeile(QGridLayout& raster, const char* name, const char* text);

  bool Benachrichtigen = true;
  EventDelegate_1 Aenderung;
  QLabel* LBL_FrameTitle = nullptr;

 protected:
  // The column below the title that the page fills.
  QVBoxLayout& Inhalt() { return *m_inhalt; }
  const TEinheiten& Einheiten() const { return m_einheiten; }

 private:
  QVBoxLayout* m_inhalt = nullptr;
  TEinheiten m_einheiten;
};

// Switches a page's notification off for as long as it lives.
class TStilleSeite {
 public:
  explicit TStilleSeite(TEnEVFrame& seite) : m_seite(seite), m_vorher(seite.Benachrichtigen) {
    seite.Benachrichtigen = false;
  }
  ~TStilleSeite() { m_seite.Benachrichtigen = m_vorher; }
  TStilleSeite(const TStilleSeite&) = delete;
  TStilleSeite& operator=(const TStilleSeite&) = delete;

 private:
  TEnEVFrame& m_seite;
  bool m_vorher;
};
