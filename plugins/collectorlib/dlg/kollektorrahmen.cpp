/*
 * Provides the pages on which a collector product is edited: general data, combined losses, and
 * thermal and optical losses as separate pages. The common base class loads the unit table and
 * offers helpers that create edits and headings and fill the company list. A page is filled by
 * LoadProduct, checked by ValidateInput and written back by StoreProduct, in that order, because
 * storing relies on lists kept while loading and on selections the check has confirmed. The loss
 * pages write just the properties they show.
 */
#include "plugins/collectorlib/dlg/kollektorrahmen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/produkte/produkt.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/solarbasis/kollektorfunktionen.h"

namespace {

constexpr int Winkelspalten = 18;  // 5° to 90°
// Row 0 holds the angles and row 1 the factors. Column c stands for 5 * (c + 1) degrees and for
// the product property with the number c + 1.
constexpr int Wertzeile = 1;
constexpr int Spaltenbreite = 32;  // [pixels]; the grid's smaller font fits "100,5" into it
// The text a value cell was filled with, so that an unchanged cell gives the
// product's value back exactly.
constexpr int GezeigterText = Qt::UserRole;

// A cell's text as a number in the user's format or with a point; an empty
// cell is 0. False for any other text.
bool zelleAlsZahl(const QString& zelle, double& wert) {
  // Blanks around the number are removed first, so a cell with nothing but blanks counts as empty
  // and yields 0.
  const std::string text = Trim(StdText(zelle));
  if (text.empty()) {
    wert = 0.0;
    return true;
  }
  // With a decimal comma set, "100,5" is taken by the first attempt and "100.5" is left to the
  // second. The user's own separator goes first, so it decides whenever both readings would be
  // possible.
  return LiesZahlGanz(text, Zahlenformat().Dezimaltrenner, wert) || LiesZahlGanz(text, '.', wert);
}

}  // namespace

// Runs before the constructors of the pages, so these find a vertical layout in place and a unit
// table they can hand to their edits.
TKollektorrahmen::TKollektorrahmen(const char* tabcaption) {
  Tabcaption = _(tabcaption);
  // The layout installs itself on the widget, which then owns it. The pages fetch it with layout()
  // and cast it to QVBoxLayout, so another layout type here would break those casts.
  new QVBoxLayout(this);
  // A missing or unreadable unit table must not keep the page from opening. The failure is only
  // reported as a debug message, and the edits then work with a table that has no file loaded.
  try {
    m_einheiten.SetDatei(EinheitenDatei());
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Kollektorrahmen ohne Einheitentabelle: ") + fehler.what());
  }
}

// Creates an edit with the settings common to these pages. All edits of a page use the same
// m_einheiten, so their units come from one table. The parent owns the edit.
TAdvNEdit* TKollektorrahmen::neuesEdit(QWidget& eltern, const char* name, const char* beschriftung,
                                       TFormelstring groesse, int dezimalen, int links) {
  auto* edit = new TAdvNEdit(&eltern);
  edit->setObjectName(QString::fromLatin1(name));
  edit->SetAACaptionlabeltext(_(beschriftung));
  edit->SetAAEinheiten(&m_einheiten);
  edit->SetAAFormelZeichen(groesse);
  edit->SetAAWerteB(StandardWertebereich);
  edit->SetAAMaxLength(15);
  edit->SetAANachKommastellen(dezimalen);
  edit->SetAAEditleft(links);
  edit->SetAAEditwidth(90);
  // Appends the edit when the parent has a box layout, so on these pages the order of the calls is
  // the order on the screen. With any other layout, or none, the caller has to place it.
  if (auto* spalte = qobject_cast<QBoxLayout*>(eltern.layout())) spalte->addWidget(edit);
  return edit;
}

void TKollektorrahmen::waehle(QComboBox& box, const std::string& text) {
  // The boxes are filled with translated texts, so the search has to translate as well. An empty
  // text, or one that is not in the list, gives index -1, which is no selection, and ValidateInput
  // then asks for a choice.
  box.setCurrentIndex(text.empty() ? -1 : box.findText(QtText(_(text))));
}

// Fills the box and returns the untranslated names in the same order, so that row i of the box is
// element i of the result. StoreProduct finds the company through this index, so the box must not
// be sorted or extended on its own.
std::vector<std::string> TKollektorrahmen::zeigeFirmen(QComboBox& box, TRepository& repository,
                                                       const TProdukt& produkt) {
  std::vector<std::string> firmen;
  CollectionNamesToList(repository.GetCompaniesWithHeadPropertiesOnly(), &firmen);
  CollectionNamesToList(repository.GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly(), &firmen);
  // The product's own company stays choosable even when the lists' filters
  // leave it out, so that saving does not move the product to another one.
  if (!produkt.CompanyName().empty()) firmen.push_back(produkt.CompanyName());
  // std::unique removes neighbouring duplicates only, so the names have to be sorted first: B, A,
  // B becomes A, B, B and then A, B. Duplicates are expected, since the product's own company is
  // usually in one of the lists already.
  std::sort(firmen.begin(), firmen.end());
  firmen.erase(std::unique(firmen.begin(), firmen.end()), firmen.end());
  box.clear();
  for (const std::string& firma : firmen) box.addItem(QtText(_(firma)));
  // Qt makes the first entry current when an empty box is filled. This call replaces that choice,
  // so a product without a company shows no company instead of the first one in the alphabet.
  waehle(box, produkt.CompanyName());
  return firmen;
}

QLabel* TKollektorrahmen::ueberschrift(QWidget& eltern, const char* text) {
  auto* label = new QLabel(QtText(_(text)), &eltern);
  QFont schrift = label->font();
  schrift.setBold(true);
  schrift.setPointSize(10);
  label->setFont(schrift);
  if (auto* spalte = qobject_cast<QBoxLayout*>(eltern.layout())) spalte->addWidget(label);
  return label;
}

// General data. -------------------------------------------------------------

TFrmCollectorCommon::TFrmCollectorCommon() : TKollektorrahmen(N_("Allgemeine Parameter")) {
  // The cast relies on the base constructor having installed a QVBoxLayout. neuesEdit appends to
  // the same layout, so the form rows have to be added between its calls at the place where they
  // should appear.
  auto* spalte = static_cast<QVBoxLayout*>(layout());
  auto* oben = new QFormLayout;
  AdvEditProductName = new QLineEdit(this);
  AdvEditProductName->setObjectName(QStringLiteral("AdvEditProductName"));
  AdvEditProductName->setMaxLength(255);
  AdvComboBoxCompany = new QComboBox(this);
  AdvComboBoxCompany->setObjectName(QStringLiteral("AdvComboBoxCompany"));
  oben->addRow(new QLabel(QtText(_("Produkt:")), this), AdvEditProductName);
  oben->addRow(new QLabel(QtText(_("Unternehmen:")), this), AdvComboBoxCompany);
  spalte->addLayout(oben);
  AdvNEditBruttoArea = neuesEdit(*this, "AdvNEditBruttoArea", N_("BruttoflaEche:"), TFormelstring::Flaeche, 3, 200);
  AdvNEditReferenceArea =
      neuesEdit(*this, "AdvNEditReferenceArea", N_("BezugsflaEche:"), TFormelstring::Flaeche, 3, 200);
  auto* art = new QFormLayout;
  AdvComboBoxReferenceArea = new QComboBox(this);
  AdvComboBoxReferenceArea->setObjectName(QStringLiteral("AdvComboBoxReferenceArea"));
  art->addRow(new QLabel(QtText(_("BezugsflaEche:")), this), AdvComboBoxReferenceArea);
  spalte->addLayout(art);
  AdvNEditProductWidth = neuesEdit(*this, "AdvNEditProductWidth", N_("Breite:"), TFormelstring::Laenge, 2, 200);
  AdvNEditProductLength = neuesEdit(*this, "AdvNEditProductLength", N_("LaEnge:"), TFormelstring::Laenge, 2, 200);
  AdvNEditProductDepth = neuesEdit(*this, "AdvNEditProductDepth", N_("HoEhe:"), TFormelstring::Laenge, 2, 200);
  AdvNEditSpecificHeatCapacity = neuesEdit(*this, "AdvNEditSpecificHeatCapacity", N_("Spez. WaErmekapazitaEt:"),
                                           TFormelstring::spez_WaermeKap, 2, 200);
  // The stretch takes up the spare height, so the rows stay together at the top of a tall page.
  spalte->addStretch(1);
  GestalteFrame();
}

// Fills the page and also keeps what StoreProduct needs later: a copy of the product, the
// repository and the two lists behind the boxes. The repository is kept as a plain pointer and
// must therefore outlive the last StoreProduct.
void TFrmCollectorCommon::LoadProduct(TProdukt& produkt, TRepository& repository,
                                      const TAbstractDatabaseDialogConfig&) {
  // A copy of its own, because StoreProduct may be given a different object. The properties
  // without a control on this page are then taken from here.
  m_gezeigt = std::make_shared<const TProdukt>(produkt);
  m_repository = &repository;

  m_flaechen = repository.GetAllReferenceAreaElements();
  // Sorted before the box is filled, and kept in that order, so that a row of the box is also the
  // index into m_flaechen. The order follows the untranslated names.
  std::sort(m_flaechen.begin(), m_flaechen.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
  AdvComboBoxReferenceArea->clear();
  for (const TReferenzflaeche& f : m_flaechen) AdvComboBoxReferenceArea->addItem(QtText(_(f.Name)));
  const auto art = repository.GetReferenceArea(static_cast<int32_t>(produkt.Zahl("Bezugsflaechenart")));
  // An ID the repository does not know gives no selection rather than a wrong one, and the user
  // then has to choose before saving.
  waehle(*AdvComboBoxReferenceArea, art ? art->Name : std::string());

  AdvEditProductName->setText(QtText(_(produkt.Name)));
  AdvNEditBruttoArea->SetWert(produkt.Zahl("Bruttoflaeche"));
  AdvNEditReferenceArea->SetWert(produkt.Zahl("Bezugsflaeche"));

  m_firmen = zeigeFirmen(*AdvComboBoxCompany, repository, produkt);

  AdvNEditProductLength->SetWert(produkt.Zahl("Laenge"));
  AdvNEditProductWidth->SetWert(produkt.Zahl("Breite"));
  AdvNEditProductDepth->SetWert(produkt.Zahl("Hoehe"));
  AdvNEditSpecificHeatCapacity->SetWert(produkt.Zahl("SpezWaermekapazitaet"));
}

// Reports the first missing entry and stops there, so the user gets one message at a time. A name
// of blanks counts as missing. The two index tests also protect StoreProduct, which uses both
// indices without checking them again.
bool TFrmCollectorCommon::ValidateInput() {
  const char* fehlt = nullptr;
  if (Trim(StdText(AdvEditProductName->text())).empty())
    fehlt = N_("Es wurde kein Produktname angegeben!");
  else if (AdvComboBoxCompany->currentIndex() < 0)
    fehlt = N_("Es wurde kein Unternehmen ausgewaEhlt!");
  else if (AdvComboBoxReferenceArea->currentIndex() < 0)
    fehlt = N_("Es wurde keine BezugsflaEchenart ausgewaEhlt!");
  if (fehlt == nullptr) return true;
  MeldungsDialog(_(fehlt), mtInformation, mbOKOnly, 0, mbOK);
  return false;
}

// Needs an earlier LoadProduct and a successful ValidateInput. With no selection the index -1
// would turn into a huge size_t, and at() would throw.
void TFrmCollectorCommon::StoreProduct(TProdukt& produkt) {
  produkt.Userdefined = true;
  produkt.Name = StdText(AdvEditProductName->text());
  // The repository stamps the time of the saving.
  produkt.Company =
      m_repository->GetCompanyByName(m_firmen.at(static_cast<size_t>(AdvComboBoxCompany->currentIndex())));
  produkt.SetPropertyValue("Bruttoflaeche", AdvNEditBruttoArea->GetWert());
  produkt.SetPropertyValue("Bezugsflaeche", AdvNEditReferenceArea->GetWert());
  // Stores the ID of the area type, not its row, since the row depends on the sorting of the list.
  produkt.SetPropertyValue("Bezugsflaechenart",
                           int64_t{m_flaechen.at(static_cast<size_t>(AdvComboBoxReferenceArea->currentIndex())).ID});
  produkt.SetPropertyValue("Laenge", AdvNEditProductLength->GetWert());
  produkt.SetPropertyValue("Breite", AdvNEditProductWidth->GetWert());
  produkt.SetPropertyValue("Hoehe", AdvNEditProductDepth->GetWert());
  produkt.SetPropertyValue("SpezWaermekapazitaet", AdvNEditSpecificHeatCapacity->GetWert());
  // A copy keeps these values of the product it was made from.
  for (const char* name : {"SRCC", "Kollektorvolumen", "Rahmenfarbe"})
    if (m_gezeigt->HasProperty(name)) produkt.SetPropertyValue(name, m_gezeigt->GetPropertyValue(name));
}

// Losses of flat-plate collectors and absorber mats. -------------------------

TFrmCollectorLoss::TFrmCollectorLoss() : TKollektorrahmen(N_("Verluste")) {
  ueberschrift(*this, N_("WaErmeverluste"));
  layout()->addWidget(new QLabel(QtText(_("WaErmedurchgangskoeffizient")), this));
  AdvNEditThermalTransmittianceSingle =
      neuesEdit(*this, "AdvNEditThermalTransmittianceSingle", N_("einfach:"), TFormelstring::WaermeDurchgKoeff_l, 2);
  AdvNEditThermalTransmittianceSquare = neuesEdit(*this, "AdvNEditThermalTransmittianceSquare", N_("quadratisch:"),
                                                  TFormelstring::WaermeDurchgKoeff_q, 2);
  ueberschrift(*this, N_("Optische Verluste"));
  AdvNEditConversionFactor =
      neuesEdit(*this, "AdvNEditConversionFactor", N_("Konversionsfaktor:"), TFormelstring::Prozent, 2);
  layout()->addWidget(new QLabel(QtText(_("Winkelkorrekturfaktoren")), this));
  AdvNEdit50DegreeRadiation =
      neuesEdit(*this, "AdvNEdit50DegreeRadiation", N_("fuEr direkte Strahlung bei einem Einstrahlwinkel von 50 GGG:"),
                TFormelstring::Prozent, 2);
  AdvNEditDiffuseIrradiation =
      neuesEdit(*this, "AdvNEditDiffuseIrradiation", N_("fuEr diffuse Einstrahlung:"), TFormelstring::Prozent, 2);
  static_cast<QVBoxLayout*>(layout())->addStretch(1);
  GestalteFrame();
}

void TFrmCollectorLoss::LoadProduct(TProdukt& produkt, TRepository&, const TAbstractDatabaseDialogConfig&) {
  ShowValues(produkt);
}

// Needs nothing but the product, so the edits can be filled again without the repository.
void TFrmCollectorLoss::ShowValues(const TProdukt& produkt) {
  AdvNEditThermalTransmittianceSingle->SetWert(produkt.Zahl("Verlustkoeff"));
  AdvNEditThermalTransmittianceSquare->SetWert(produkt.Zahl("QuadVerlustkoeff"));
  AdvNEditConversionFactor->SetWert(produkt.Zahl("Eta"));
  AdvNEditDiffuseIrradiation->SetWert(produkt.Zahl("IamDiffus"));
  AdvNEdit50DegreeRadiation->SetWert(produkt.Zahl("Iam50grad"));
}

// Writes the same five properties that ShowValues reads. A property added to one of the two
// methods has to be added to the other, or it is lost on saving or never shown.
void TFrmCollectorLoss::StoreProduct(TProdukt& produkt) {
  produkt.SetPropertyValue("Verlustkoeff", AdvNEditThermalTransmittianceSingle->GetWert());
  produkt.SetPropertyValue("QuadVerlustkoeff", AdvNEditThermalTransmittianceSquare->GetWert());
  produkt.SetPropertyValue("Eta", AdvNEditConversionFactor->GetWert());
  produkt.SetPropertyValue("IamDiffus", AdvNEditDiffuseIrradiation->GetWert());
  produkt.SetPropertyValue("Iam50grad", AdvNEdit50DegreeRadiation->GetWert());
}

// Thermal losses of tube collectors. ----------------------------------------

TFrmCollectorThermalLoss::TFrmCollectorThermalLoss() : TKollektorrahmen(N_("Thermische Verluste")) {
  ueberschrift(*this, N_("WaErmeverluste"));
  AdvNEditThermalTransmittianceSingle =
      neuesEdit(*this, "AdvNEditThermalTransmittianceSingle", N_("einfach:"), TFormelstring::WaermeDurchgKoeff_l, 2);
  AdvNEditThermalTransmittianceSquare = neuesEdit(*this, "AdvNEditThermalTransmittianceSquare", N_("quadratisch:"),
                                                  TFormelstring::WaermeDurchgKoeff_q, 2);
  static_cast<QVBoxLayout*>(layout())->addStretch(1);
  GestalteFrame();
}

void TFrmCollectorThermalLoss::LoadProduct(TProdukt& produkt, TRepository&, const TAbstractDatabaseDialogConfig&) {
  ShowValues(produkt);
}

void TFrmCollectorThermalLoss::ShowValues(const TProdukt& produkt) {
  AdvNEditThermalTransmittianceSingle->SetWert(produkt.Zahl("Verlustkoeff"));
  AdvNEditThermalTransmittianceSquare->SetWert(produkt.Zahl("QuadVerlustkoeff"));
}

void TFrmCollectorThermalLoss::StoreProduct(TProdukt& produkt) {
  produkt.SetPropertyValue("Verlustkoeff", AdvNEditThermalTransmittianceSingle->GetWert());
  produkt.SetPropertyValue("QuadVerlustkoeff", AdvNEditThermalTransmittianceSquare->GetWert());
}

// Optical losses of tube collectors. ----------------------------------------

TFrmCollectorOpticalLoss::TFrmCollectorOpticalLoss() : TKollektorrahmen(N_("Optische Verluste")) {
  ueberschrift(*this, N_("Winkelkorrekturfaktoren"));
  AdvNEditConversionFactor =
      neuesEdit(*this, "AdvNEditConversionFactor", N_("Konversionsfaktor:"), TFormelstring::Prozent, 2);
  AdvNEditDiffuseIrradiation =
      neuesEdit(*this, "AdvNEditDiffuseIrradiation", N_("fuEr diffuse Einstrahlung:"), TFormelstring::Prozent, 2);
  // Builds the caption and the table for one direction. Both tables have the same shape and differ
  // in name, caption and, later, in the prefix of their properties.
  const auto raster = [this](const char* name, const char* beschriftung) {
    layout()->addWidget(new QLabel(QtText(_(beschriftung)), this));
    auto* grid = new QTableWidget(2, Winkelspalten, this);
    grid->setObjectName(QString::fromLatin1(name));
    SetupAngleGrid(*grid);
    layout()->addWidget(grid);
    return grid;
  };
  AdvStringGridLengthwiseAngleValues =
      raster("AdvStringGridLengthwiseAngleValues", N_("fuEr Direkteinstrahlung laEngs"));
  AdvStringGridCrosswiseAngleValues = raster("AdvStringGridCrosswiseAngleValues", N_("fuEr Direkteinstrahlung quer"));
  static_cast<QVBoxLayout*>(layout())->addStretch(1);
  GestalteFrame();
  // Set after GestalteFrame, so that the small font remains in force whatever that call does to
  // the fonts of the page. The column width is chosen for this size.
  for (QTableWidget* grid : {AdvStringGridLengthwiseAngleValues, AdvStringGridCrosswiseAngleValues}) {
    QFont schrift = grid->font();
    schrift.setPointSize(7);
    grid->setFont(schrift);
  }
}

// Turns the table into a fixed strip without headers or scroll bars. As nothing can be scrolled,
// every column has to fit into the size set at the end.
void TFrmCollectorOpticalLoss::SetupAngleGrid(QTableWidget& grid) {
  grid.setEditTriggers(QAbstractItemView::AllEditTriggers);
  grid.setFrameShape(QFrame::NoFrame);
  grid.horizontalHeader()->hide();
  grid.verticalHeader()->hide();
  // The lower limit for sections has to be well below Spaltenbreite, so that columns of 32 pixels
  // are allowed.
  grid.horizontalHeader()->setMinimumSectionSize(10);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
  grid.setTextElideMode(Qt::ElideNone);
  for (int c = 0; c < Winkelspalten; ++c) grid.setColumnWidth(c, Spaltenbreite);
  // The width is 32 * 18 + 2 = 578 pixels and the height two default rows plus 2. Both follow from
  // the constants and the header, so a change of the column count needs no change here.
  grid.setFixedSize(Spaltenbreite * Winkelspalten + 2, 2 * grid.verticalHeader()->defaultSectionSize() + 2);
}

void TFrmCollectorOpticalLoss::LoadProduct(TProdukt& produkt, TRepository&, const TAbstractDatabaseDialogConfig&) {
  ShowValues(produkt);
}

void TFrmCollectorOpticalLoss::ShowValues(const TProdukt& produkt) {
  AdvNEditDiffuseIrradiation->SetWert(produkt.Zahl("IamDiffus"));
  AdvNEditConversionFactor->SetWert(produkt.Zahl("Eta"));
  FillAngleGrid(produkt, *AdvStringGridLengthwiseAngleValues, "Iaml");
  FillAngleGrid(produkt, *AdvStringGridCrosswiseAngleValues, "Iamq");
}

// Can be called repeatedly: setItem hands the item to the table and deletes the one that was in
// the cell before. For the prefix "Iaml", column 0 shows 5° with Iaml1, column 9 shows 50° with
// Iaml10 and column 17 shows 90° with Iaml18.
void TFrmCollectorOpticalLoss::FillAngleGrid(const TProdukt& produkt, QTableWidget& grid, const std::string& praefix) {
  grid.setRowCount(2);
  grid.setColumnCount(Winkelspalten);
  for (int c = 0; c < Winkelspalten; ++c) {
    grid.setColumnWidth(c, Spaltenbreite);
    auto* kopf = new QTableWidgetItem(QtText(std::to_string(5 * (c + 1)) + _("°")));
    kopf->setTextAlignment(Qt::AlignCenter);
    // The angles are fixed by the column, so they must not be editable. StoreAngleGrid does not
    // read this row, and a changed angle would have no effect.
    kopf->setFlags(kopf->flags() & ~Qt::ItemIsEditable);
    grid.setItem(0, c, kopf);
    const QString text = QtText(WertOhneEinheit("PP", -1, produkt.Zahl(praefix + std::to_string(c + 1))));
    auto* wert = new QTableWidgetItem(text);
    wert->setTextAlignment(Qt::AlignCenter);
    // StoreAngleGrid compares the cell with this text to find out whether the user changed it. It
    // must be exactly the displayed string, or untouched cells would count as edited.
    wert->setData(GezeigterText, text);
    grid.setItem(Wertzeile, c, wert);
  }
}

// Stops at the first cell that is no number, lengthwise table first. It uses the same conversion
// as StoreAngleGrid, so a table that passes here does not make the storing throw.
bool TFrmCollectorOpticalLoss::ValidateInput() {
  for (QTableWidget* grid : {AdvStringGridLengthwiseAngleValues, AdvStringGridCrosswiseAngleValues})
    for (int c = 0; c < Winkelspalten; ++c) {
      const QTableWidgetItem* zelle = grid->item(Wertzeile, c);
      double wert = 0.0;
      // Missing and empty cells pass. An empty one reads as 0, a missing one is skipped on
      // storing.
      if (zelle == nullptr || zelleAlsZahl(zelle->text(), wert)) continue;
      MeldungsDialog(Format(_("%s kann nicht als Zahl interpretiert werden"), {StdText(zelle->text())}), mtError,
                     mbOKOnly, 0, mbOK);
      // Moves the cursor to the offending cell, so that the user can correct it right after
      // closing the message.
      grid->setCurrentCell(Wertzeile, c);
      return false;
    }
  return true;
}

void TFrmCollectorOpticalLoss::StoreProduct(TProdukt& produkt) {
  produkt.SetPropertyValue("IamDiffus", AdvNEditDiffuseIrradiation->GetWert());
  produkt.SetPropertyValue("Eta", AdvNEditConversionFactor->GetWert());
  StoreAngleGrid(produkt, *AdvStringGridLengthwiseAngleValues, "Iaml");
  StoreAngleGrid(produkt, *AdvStringGridCrosswiseAngleValues, "Iamq");
}

void TFrmCollectorOpticalLoss::StoreAngleGrid(TProdukt& produkt, QTableWidget& grid, const std::string& praefix) {
  double faktor = 1.0, offset = 0.0;
  // The cells show the factors in a display unit. factor and offset lead from there to the stored
  // value; with a factor of 0.01 and an offset of 0, an entry of 95 would be stored as 0.95.
  UmrechnungVonGroesse("PP", faktor, offset);
  for (int c = 0; c < Winkelspalten; ++c) {
    const QTableWidgetItem* zelle = grid.item(Wertzeile, c);
    // An untouched cell leaves the property in produkt alone, so digits that the display cut off
    // are not lost. A cell the user has emptied differs from its remembered text and is stored as
    // an entry of 0.
    if (zelle == nullptr || zelle->text() == zelle->data(GezeigterText).toString()) continue;
    double wert = 0.0;
    // By the time this throws, the columns before it have already been written to the product.
    // That is why ValidateInput has to run first.
    if (!zelleAlsZahl(zelle->text(), wert))
      throw Enub_StrToFloatError(Format(_("%s kann nicht als Zahl interpretiert werden"), {StdText(zelle->text())}));
    produkt.SetPropertyValue(praefix + std::to_string(c + 1), wert * faktor + offset);
  }
}
