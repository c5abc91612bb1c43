// kombispeichertankdlg.h: TKombiSpeicherTankDlg, the dialog of the
// tank-in-tank combination tank: the combination tanks' dialog with the
// inner hot-water tank (its volume, wall, zone boundaries and zone shares)
// on the page "WT / Tank". The tank carries no circulation connection of
// its own: those controls are hidden.
#pragma once

#include <memory>

#include "plugins/storagelib/dlg/kombispeicherdlg.h"

struct TKombiTankParameter;

class TKombiSpeicherTankDlg : public TStdKombiSpeicherDlg {
  Q_OBJECT

 public:
  // The inner tank's share of the daily draw volume may be up to twice it.
  static constexpr const char* MaxSpezifischesVolumen = "2";
  // The picture of the inner tank's zones, in the dialog pictures' folder.
  static constexpr const char* Innentankbild = "KombiInnentank.bmp";

  explicit TKombiSpeicherTankDlg(QWidget* eltern = nullptr);
  ~TKombiSpeicherTankDlg() override;

  void setdata() override;
  void getdata() override;

  // Handlers.
  // The inner tank's volume edit of the volume mode; its specific volume
  // is the share of the daily draw volume of the tank's own.
  void TSWTEnter();
  void nVolTankSpezChange();
  // Zone 2 keeps its least height when one of its boundaries moves.
  void NHKOZ12Exit();
  void NHKoZ23Exit();
  // Zone 2 holds what zones 1 and 3 leave of the inner volume.
  void NProzVolZ3Exit();

  QGroupBox* gbInnentank = nullptr;
  QLabel* ImageInnentank = nullptr;

 private:
  TKombiTankParameter& tank() const;

  std::unique_ptr<TNFelder> m_tankfelder;  // bound to the tank's block
};

// The opener of the table of component dialogs for "TKombiSpeicherTankDlg".
void ZeigeKombiSpeicherTankDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
