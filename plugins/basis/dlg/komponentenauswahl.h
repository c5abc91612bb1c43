// komponentenauswahl.h: TDlgComponentSelection, the window in which the user
// picks a product of the product database, keeps favourites, searches and
// filters the product list, edits the user's products and companies and
// exports or imports the user's products. Everything that differs between
// kinds of products comes from the configuration and the builder of the
// request.
#pragma once

#include <QPixmap>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <string>
#include <vector>

#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/favoriten.h"
#include "foundation/produkte/produkt.h"
#include "foundation/ui/nubform.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TAbstractKomp;

// The grid's filter: product type (column 3, exact), the user's own records
// (column 1 "True") and the search pattern on one column.
class TProduktfilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  void Setze(const QString& typ, bool nurEigene, int suchspalte, const std::string& muster);

 protected:
  bool filterAcceptsRow(int zeile, const QModelIndex& eltern) const override;

 private:
  QString m_typ;
  bool m_nurEigene = false;
  int m_suchspalte = 4;
  std::string m_muster;
};

class TDlgComponentSelection : public TNubForm {
 public:
  // Root markers of the two trees.
  static constexpr const char* Favoriten = "Favorites";
  static constexpr const char* Unternehmen = "Companies";

  explicit TDlgComponentSelection(TProduktauswahl& auswahl, QWidget* eltern = nullptr);
  ~TDlgComponentSelection() override;

  // Built when the window is first shown; tests call it directly.
  void PrepareDialog();

  // Actions of buttons and menus; each shows an error of the database
  // instead of raising.
  void OnClickBtnOk();
  void OnClickAddFavorites();
  void OnClickRemoveFavorite();
  void OnClickRemoveAllFavorites();
  void OnClickRegionFilter();
  void OnClickEditProduct();
  void OnClickEditCompany();
  void OnClickCreateCompany();
  void OnClickDeleteCompany();
  void OnClickDeleteComponent();
  void OnClickBtnExport();
  void OnClickBtnImport();
  void ApplySearch();
  // Lists the products of a tree node (its data), as a click on it does.
  void WaehleFavoritenknoten(const std::string& daten);
  void WaehleFirmenknoten(const std::string& daten);
  // Writes the favourites (on every close).
  void SchreibeFavoriten();

  // The product rows of the grid as shown, their IDs in column 0.
  int Zeilen() const;
  std::string ZeilenID(int zeile) const;
  std::string Zelle(int zeile, int spalte) const;
  // Selects rows of the grid (view rows).
  void WaehleZeilen(const std::vector<int>& zeilen);
  const TFavoriten& Favoritenliste() const { return m_favoriten; }
  // The node data of the favourites tree below its root.
  std::vector<std::string> Favoritenknoten() const;
  std::vector<std::string> Firmenknoten() const;

  QTreeWidget* TreeviewFavorites;
  QTreeWidget* TreeviewCompanies;
  QTableView* AdvStrGridProductData;
  QComboBox* AdvComboBoxProductType;
  QComboBox* AdvComboBoxSelectSearchColumn;
  QLineEdit* AdvEditSearchBox;
  QToolButton* SpeedBtnClearSearchField;
  QCheckBox* CheckBoxRegionFilter;
  QCheckBox* CheckBoxUserdefinedProducts;
  QToolButton* SpeedBtnAddToFavorites;
  QToolButton* SpeedBtnRemoveFromFavorites;
  QToolButton* SpeedBtnEditCompany;
  QToolButton* SpeedBtnEditProduct;
  QPushButton* ButtonImport;
  QPushButton* ButtonExport;
  QPushButton* ButtonOk;
  QPushButton* ButtonCancel;

  // Every close writes the favourites.
  void done(int ergebnis) override;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void baueFenster();
  void BuildFavoritesTree();
  void BuildCompaniesTree();
  void ShowFavoriteProducts();
  void ShowCompanyProducts();
  void RefreshProducts();
  void FillGrid(const TProduktliste& produkte);
  void LoadCompanyIcons();
  int CompanyIconIndex(const std::string& firma) const;
  QString CompanyCaption(int icon, const std::string& text) const;
  void EditProduct(std::shared_ptr<TProdukt> produkt);
  void EditCompany(std::shared_ptr<TFirma> firma, bool neu);
  void DeleteProduct(const std::string& id);
  void DeleteCompany(const std::string& id);
  void SelectCompanyNode(const std::string& id);
  bool IsCompanySelected() const;
  void UpdateGridState();
  int aktuelleZeile() const;
  std::vector<int> gewaehlteZeilen() const;
  QTreeWidgetItem* neuerKnoten(QTreeWidgetItem* eltern, const std::string& id, const QString& caption);

  TProduktauswahl& m_auswahl;
  TAbstractDatabaseDialogConfig& m_konfiguration;
  TRepository& m_repository;
  TFavoriten m_favoriten;
  bool m_vorbereitet = false;
  std::string m_aktuellerKnoten = Favoriten;
  QTreeWidgetItem* m_favoritenWurzel = nullptr;
  QTreeWidgetItem* m_firmenWurzel = nullptr;
  TGridColumns m_spalten;
  std::vector<std::string> m_iconNamen;
  // The company icons, in the order of their names; the trees' delegates
  // draw them.
  std::vector<QPixmap> m_firmenIcons;
  std::vector<std::string> m_eigeneFirmen;
  std::vector<std::string> m_eigeneProdukte;
  QStandardItemModel m_modell;
  TProduktfilter m_filter;
};

// The opener in the table of component dialogs: `daten` is the request
// (TProduktauswahl); `code` becomes mrOk with a chosen product, else
// mrCancel.
void ZeigeKomponentenauswahl(TAbstractKomp& komponente, int32_t& code, void* daten);
