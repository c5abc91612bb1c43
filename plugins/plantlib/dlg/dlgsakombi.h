// dlgsakombi.h: TSAKombiDlg, the dialog of the combination-store systems:
// the system dialog with the heat demand's button on the first page, the
// combination store on the components page, chosen from the combination
// tanks' library and edited in its own dialog, and the hot-water priority
// on a page "Regelung" of its own. It is built on the type-A dialog for its
// tank group and its heat-demand group.
//
// The systems it serves keep the heat demand in place 2 and the store in
// place 4; their parameter blocks differ, and the dialog tells them by the
// block's size alone (the systems' classes live in the plug-in).
#pragma once

#include <cstddef>
#include <string>

#include "plugins/plantlib/dlg/dlgsatypa.h"

class QToolButton;

class TSAKombiDlg : public TSATypADlg {
  Q_OBJECT

 public:
  // The blocks the dialog knows and the byte of their hot-water priority:
  // the system with a collector field, and the variant on a solar circuit.
  static constexpr size_t BlockKombi = 152;
  static constexpr size_t VorrangKombi = 24;
  static constexpr size_t BlockKombiSolarkreis = 16;
  static constexpr size_t VorrangKombiSolarkreis = 8;
  // Systems of a manufacturer's test marker in this range keep the store
  // the manufacturer gave them.
  static constexpr uint8_t ErsteHerstellermarke = 1;
  static constexpr uint8_t LetzteHerstellermarke = 7;

  explicit TSAKombiDlg(QWidget* eltern = nullptr);

  // The type-A dialog's showing (the store group as "Kombispeicher"), then
  // the heat demand's picture.
  void FormShow() override;

  // Offers the combination tanks' library filtered by the store's option
  // text and its maker; a chosen file that exists replaces the store, the
  // system binds its components again and the texts follow.
  void btnauswaehlen1Click() override;
  // The heat demand's own dialog.
  void SPHeizungClick();

  QGroupBox* gbHeizung = nullptr;
  QToolButton* SPHeizung = nullptr;
  QWidget* TabSheet3 = nullptr;

 protected:
  size_t Speicherplatz() const override;
  // By the block's size; a block the dialog does not know has none (the
  // index lies beyond it), and the box leaves it alone.
  size_t Vorrangbyte() const override;
  // Type texts and names longer than Textlaenge characters become "..."
  // and the trailing path parts that fit.
  std::string kuerze(const std::string& text, const QLabel& label) const override;
  // The store's texts, never with the library's values; its buttons only
  // for a system without a manufacturer's test marker.
  void zeigeSpeicher() override;
};

// The opener of the table of component dialogs, as for the type-A dialog.
void ZeigeSAKombiDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
