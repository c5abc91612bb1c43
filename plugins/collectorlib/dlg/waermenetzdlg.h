// waermenetzdlg.h: Twaermenetzdlg, the dialog of a pipe network: material
// and fittings, and the pipe sections of the flow and the return line in two
// grids, with the network's totals below.
//
// The dialog edits a working copy of the parameter block and writes it into
// the network whenever it takes the data. While "RuEcklauf identisch zum
// Vorlauf" is ticked the return line is the flow line's copy and its page
// is hidden.
#pragma once

#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cstdint>

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/collectorlib/waermenetz.h"

class QCheckBox;
class QGroupBox;

// A grid of sections whose own Insert and Delete keys add or remove a row.
class TNetzRaster : public QTableWidget {
  Q_OBJECT

 public:
  static constexpr int Spalten = 7;
  static constexpr int SpalteVerlegung = 6;
  explicit TNetzRaster(QWidget* eltern = nullptr);

 signals:
  void Einfuegen();
  void Loeschen();

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
};

// The laying column's editor: a drop-down list of the laying kinds.
class TVerlegungDelegate : public QStyledItemDelegate {
 public:
  TVerlegungDelegate(const Tverlegeart& arten, QObject* eltern) : QStyledItemDelegate(eltern), m_arten(arten) {}
  QWidget* createEditor(QWidget* eltern, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const override;

 private:
  const Tverlegeart& m_arten;
};

class Twaermenetzdlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 50040;

  explicit Twaermenetzdlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers; `raster` is the grid of the page the button or key belongs to.
  void Rohrabschnitthinzufuegen(TNetzRaster& raster);
  void Rohrabschnittloeschen(TNetzRaster& raster);
  // After the grid removed a row itself.
  void NachLoeschen(TNetzRaster& raster);
  void HTMLCheckBoxRLgleichVLClick();
  // The totals of the working copy in the user's units.
  void zeigeStatus();

  const TWaermenetzParameter& Arbeitskopie() const { return m_kopie; }

  // Page "Rohre / Armaturen".
  QComboBox* ComboBoxMetall = nullptr;
  QGroupBox* GroupBoxArmaturen = nullptr;
  TAdvNEdit* AdvNEditAnzArm = nullptr;
  TAdvNEdit* AdvNEditVerlArrm = nullptr;
  // Page of the flow line (named after the network).
  QWidget* TabSheet3 = nullptr;
  QCheckBox* HTMLCheckBoxRLgleichVL = nullptr;
  TNetzRaster* AdvStringGridVL = nullptr;
  QPushButton* btnVLRohrabschnittloeschen = nullptr;
  QPushButton* BtnVLRohrabschnitthinzufuegen = nullptr;
  // Page of the return line.
  QWidget* TSSolarnetzRL = nullptr;
  TNetzRaster* AdvStringGridRL = nullptr;
  QPushButton* BtnRLRohrabschnittloeschen = nullptr;
  QPushButton* BtnVLRohrabschnitt = nullptr;
  // Below the pages.
  QGroupBox* GroupBoxStatus = nullptr;
  QLabel* LabellaengeNetz = nullptr;
  QLabel* LabelVolumen = nullptr;
  QLabel* LabelVerluste = nullptr;

 private:
  Twaermenetz& netz() const;
  TNetzRaster* neuesRaster(const char* name);
  void fuelleRaster(TNetzRaster& raster, const TRohrabschnitt* abschnitte);
  void leseRaster(const TNetzRaster& raster, TRohrabschnitt* abschnitte) const;
  static void nummeriere(TNetzRaster& raster);
  // While the box is ticked the return grid is the flow grid's copy.
  void wendeGleichheitAn();
  // The rest of every change of a grid: numbers, the box's rule on the
  // flow page, the data and the totals.
  void nachAenderung(TNetzRaster& raster);

  TWaermenetzParameter m_kopie{};
  Tverlegeart m_verlegung;
};

// The opener of the table of component dialogs for "Twaermenetzdlg".
void ZeigeWaermenetzdlg(TAbstractKomp& komponente, int32_t& code, void* daten);
