// wwbereitunghzgdlg.h: the dialog of the charging system with space heating
// on the common form of the charging systems. Its panels show the buffer
// discharge station (place 0), the standby tank (place 2), the solar stage
// (place 1) and the boiler (place 3). Both flows are fixed, or shares of
// the largest hourly hot-water flow of the last run; the legionella page
// offers only the set temperature, the start time and the longest duration.
#pragma once

#include <cstdint>

#include "plugins/storagelib/dlg/stdwwbereiterbivdlg.h"

class TWWBereitungHzgDlg : public TStdWWBereiterBivDlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13395;

  explicit TWWBereitungHzgDlg(QWidget* eltern = nullptr);

  // The base's, then the panels' captions, the shares against the reference
  // and the reference's text.
  void FormShow() override;
  // A new exchanger that names a nominal flow fixes both flows to it.
  void AuswaehlenClick(TPanel& panel) override;

  // The reference of the shares [l/h].
  double Referenz() const;
  // Edits of a flow or its share: the other one follows against the reference.
  void VolumenstromChange(TStrompaar& paar) override;
  void AnteilChange(TStrompaar& paar) override;

  TPanel Panel4;
  QGroupBox*& gbwwsp2 = Panel4.Gruppe;
  QPushButton*& btnauswaehlen4 = Panel4.Auswaehlen;
  QPushButton*& btnparameter4 = Panel4.Parameter;
  QLabel*& Lavolstroms = Sekundaer.Mittel;
};

// The opener of the table of component dialogs for "TWWBereitungHzgDlg".
void ZeigeWWBereitungHzgDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
