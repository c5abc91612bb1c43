// dlgsystemselection.h: TDlgSystemSelection, the dialog in which the user
// picks a system template of the catalogue: favourites and companies in two
// trees on the left, a filter bar by services and the list of templates,
// as rows or as scheme pictures, on the right.
//
// Create it, check Bereit() (a catalogue that cannot be opened was shown
// as an error and leaves the dialog unusable), call setOptions, show it
// modally; after OK, SelectedTemplate holds the chosen template. The
// favourites file of the paths record is read at creation and written
// whenever the dialog closes.
#pragma once

#include <QIdentityProxyModel>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/produkte/favoriten.h"
#include "foundation/produkte/systemtemplates.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QGroupBox;
class QListView;
class QPushButton;
class QSplitter;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// The rows as the report view shows them: without their pictures.
class TOhneBilder : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int rolle) const override;
};

class TDlgSystemSelection : public TNubForm {
 public:
  // Marks of the two roots; no identifier equals them.
  static constexpr const char* FavoritenMarke = "<Favoriten>";
  static constexpr const char* UnternehmenMarke = "<Unternehmen>";
  static constexpr int Hilfekontext = 12000;
  // The size of a template's picture in the icon view [pixels].
  static constexpr int BildBreite = 190;
  static constexpr int BildHoehe = 80;

  explicit TDlgSystemSelection(QWidget* eltern = nullptr);
  ~TDlgSystemSelection() override;

  // Whether the catalogue could be opened.
  bool Bereit() const { return m_repository != nullptr; }
  // The company filter (none: every company), whether the list opens as
  // pictures, whether the companies tree shows.
  void setOptions(std::optional<std::vector<std::string>> firmenfilter, bool systemicons, bool firmenbaum);
  // True when the file of every template exists in the templates folder;
  // each missing one is named in a message.
  bool checkTemplateFiles();

  std::shared_ptr<TSystemTemplate> SelectedTemplate;

  // The steps of the first showing; tests call it directly.
  void Vorbereiten();
  bool isCompanyAllowed(const std::string& name) const;
  void selectCompany(const std::string& text);
  void refreshSystemList();
  // The commands.
  void Auswaehlen();
  void FavoritHinzufuegen();
  void FavoritenEntfernen();
  void AlleFavoritenEntfernen();
  void AlleAnzeigenClick();
  // A click on a column header.
  void Sortiere(int spalte);
  // Entering and leaving the trees, as the focus moves.
  void FirmenbaumBetreten();
  void FavoritenbaumBetreten();

  // The list as shown: rows, the template ID and the text of a cell.
  int Zeilen() const;
  std::string ZeilenID(int zeile) const;
  std::string Zelle(int zeile, int spalte) const;
  QPixmap ZeilenBild(int zeile) const;
  void WaehleZeile(int zeile);
  const TFavoriten& Favoriten() const { return m_favoriten; }

  QTreeWidget* TreeviewFavorites;
  QTreeWidget* TreeviewCompanies;
  QWidget* PanelCompanies;
  QTreeView* ListViewTemplates;
  QListView* IconViewTemplates;
  QCheckBox* CheckBoxAlleAnzeigen;
  QGroupBox* GroupBoxFilter;
  QCheckBox* CheckBoxTrinkwarmwasser;
  QCheckBox* CheckBoxHeizung;
  QCheckBox* CheckBoxSchwimmbad;
  QCheckBox* CheckBoxProzesswaerme;
  QCheckBox* CheckBoxNahwaerme;
  QCheckBox* CheckBoxPufferspeicher;
  QCheckBox* CheckBoxLuftkollektor;
  QCheckBox* CheckBoxKuehlung;
  QCheckBox* CheckBoxSystemicons;
  QToolButton* SpeedBtnAddToFavorites;
  QToolButton* SpeedBtnRemoveFromFavorites;
  QPushButton* ButtonOk;
  QPushButton* ButtonCancel;

  // Every close writes the favourites.
  void done(int ergebnis) override;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void baueFenster();
  void createRepository();
  void buildFavoritesTree();
  void buildCompanyTree();
  void updateSystemListView(const TSystemTemplateListe& schablonen);
  QPixmap schablonenbild(const TSystemTemplate& schablone) const;
  void neuerFavorit(const TSystemTemplate& schablone);
  void zeigeListe();
  QTreeWidgetItem* knoten(QTreeWidget* baum, QTreeWidgetItem* eltern, const QString& caption, const std::string& id);
  int gewaehlteZeile() const;
  std::vector<QCheckBox*> filterboxen() const;
  // Runs a command; an error of the catalogue is shown, never raised.
  template <typename F>
  void sicher(F&& befehl);

  std::unique_ptr<TSystemTemplateRepository> m_repository;
  TFavoriten m_favoriten;
  std::string m_favoritendatei;
  std::optional<std::vector<std::string>> m_firmenfilter;
  bool m_systemicons = false;
  bool m_firmenbaum = true;
  bool m_vorbereitet = false;
  bool m_firmaGewaehlt = false;
  std::string m_firma;
  bool m_favoritenmodus = false;
  bool m_firmenmodus = false;
  bool m_aufbau = false;
  int m_sortSpalte = -1;
  Qt::SortOrder m_sortRichtung = Qt::AscendingOrder;
  QTreeWidgetItem* m_favoritenWurzel = nullptr;
  QTreeWidgetItem* m_firmenWurzel = nullptr;
  QTreeWidgetItem* m_standardKnoten = nullptr;
  QSplitter* m_baumteiler = nullptr;
  std::vector<std::string> m_iconNamen;
  // Image 0 is the program's own company picture.
  std::vector<QPixmap> m_firmenIcons;
  QStandardItemModel m_modell;
  QSortFilterProxyModel m_sortiert;
  TOhneBilder m_zeilen;
};

// Shows the selection with the configurator's system filter and the two
// options; gives the chosen template's file when it exists in the templates
// folder. A chosen template without its file is named in a message; a
// catalogue that cannot be opened was shown as an error; both, and a
// cancelled choice, give "".
std::string WaehleSchablonendatei(QWidget* eltern, bool systemicons, bool firmenbaum);
