// dlgsaseravon1.h: TSolaranlageDlg, the dialog of the manufacturer's
// buffer-store system "Seravon 1": the system dialog with the heat
// demand's button, the manufacturer's buffer tank (chosen from the buffer
// library, edited in its own dialog), the hot-water heater's own dialog
// and the manufacturer's planning hints. The system's hydraulics are fixed:
// the page of the return connections and the page of the hot-water
// priority stay hidden, and what they show is kept as stored.
//
// It is built on the type-A dialog for its tank group, its heat-demand
// group and the priority box, which passes the stored byte through.
#pragma once

#include <string>

#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/ruecklaufanbindung.h"

class QComboBox;
class QToolButton;

class TSolaranlageDlg : public TSATypADlg {
  Q_OBJECT

 public:
  // The manufacturer's planning hints in the program folder.
  static constexpr const char* Planungshinweise = "seravon.pdf";
  // The system's hot-water priority in its parameter block.
  static constexpr size_t OffsetWWVorrang = 36;

  explicit TSolaranlageDlg(QWidget* eltern = nullptr);

  // The type-A dialog's showing, the pages "Verschaltung" and "Regelung"
  // disabled and hidden, the first page shown and the heat demand's
  // picture.
  void FormShow() override;
  // The type-A dialog's (the priority), then the connection codes; they
  // are never written back.
  void setdata() override;

  // Handlers.
  // The heat demand's own dialog.
  void SPHeizungClick();
  // Offers the buffer library's files; a chosen file that exists replaces
  // the tank, the system binds it again and the texts follow.
  void btnauswaehlen1Click() override;
  // The hot-water heater's own dialog.
  void BtnwwbereitungClick();
  // The connections are fixed: another choice is said to be missing and
  // the fixed one set again.
  void cbhtanbindungChange();
  void cbntanbindungChange();
  void cbwwanbindungChange();
  // Opens the planning hints through the desktop; a document that is
  // missing or does not open is said.
  void BtnPlanungshinweiseClick();

  // Page "Vorgaben".
  QGroupBox* gbHeizung = nullptr;
  QToolButton* SPHeizung = nullptr;
  QPushButton* BtnPlanungshinweise = nullptr;
  // Page "Komponenten".
  QGroupBox* GroupBox3 = nullptr;
  QPushButton* Btnwwbereitung = nullptr;
  // Page "Verschaltung".
  QWidget* TS_Verschaltung = nullptr;
  QComboBox* cbhtanbindung = nullptr;
  QComboBox* cbntanbindung = nullptr;
  QComboBox* cbwwanbindung = nullptr;
  // Page "Regelung".
  QWidget* TS_Regelung = nullptr;

 protected:
  size_t Speicherplatz() const override;
  size_t Vorrangbyte() const override;
  // Type texts and names longer than Textlaenge characters become "..."
  // and the trailing path parts that fit.
  std::string kuerze(const std::string& text, const QLabel& label) const override;
  // The tank's texts, never with the library's values.
  void zeigeSpeicher() override;

 private:
  TRuecklaufanbindung m_anbindung{};
};

// The opener of the table of component dialogs.
void ZeigeSolaranlageDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
