/*
 * Fills the boiler's editor pages from a product and writes the edited values back. On each page
 * LoadProduct converts stored base values to the shown units, and StoreProduct reverses this,
 * keeping the product's own value where an edit holds no number. LoadProduct has to run first,
 * because it also keeps the repository, the loaded product or the heating values that the later
 * steps use. The three pages write different properties, so none overwrites what another has
 * stored. TBoilerDialogBuilder joins them into one dialog.
 */
#include "plugins/storagelib/dlg/kesselrahmen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <ctime>
#include <optional>

#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

// Burner kinds by their key.
constexpr int32_t Modulierend = 0, Einstufig = 1, Zweistufig = 2;

// A panel edit without units table: the value shown as it is given, with
// its unit text and decimals.
TAdvNEdit* panel(QWidget& eltern, QVBoxLayout& spalte, const char* name, const char* beschriftung,
                 const char* einheit, int nachkomma) {
  auto* edit = Benannt(new TAdvNEdit(&eltern), name);
  edit->SetAACaptionlabeltext(Uebersetze(beschriftung));
  edit->SetAAEinheitenlabeltext(einheit);
  edit->SetAANachKommastellen(nachkomma);
  // The same caption width for each edit keeps the numbers of a page in one column.
  edit->SetAAEditleft(260);
  edit->SetAAEditwidth(80);
  spalte.addWidget(edit);
  return edit;
}

// The value of an edit; a text that is no number keeps `vorher`.
double wert(const TAdvNEdit& edit, double vorher) {
  // `vorher` has to be in the unit the edit shows, because the callers convert the result back.
  // For a stored 24000 W the caller passes 24 and multiplies whatever returns by 1000.
  try {
    return edit.GetWert();
  } catch (const std::exception&) {
    return vorher;
  }
}

std::string jetzt() {
  const std::time_t t = std::time(nullptr);
  std::tm utc{};
  // The time is UTC, so time stamps written in different time zones stay comparable. gmtime_r
  // fills the local struct instead of a static buffer shared with other callers.
  gmtime_r(&t, &utc);
  // The format gives 19 characters, and the twentieth is the terminating zero; a longer format
  // needs a larger buffer.
  char text[20];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// Measured values go through here as double, while IDs and the fuel number are handed to
// SetPropertyValue as int64_t.
void setzeZahl(TProdukt& produkt, const char* name, double wert) { produkt.SetPropertyValue(name, wert); }

}  // namespace

// ---------------------------------------------------------------------------

TFrmBoilerCommon::TFrmBoilerCommon(QWidget* eltern) : TAbstractFrameParameters(eltern) {
  setObjectName(QStringLiteral("TFrmBoilerCommon"));
  Tabcaption = _("Allgemeine Parameter");
  auto* spalte = new QVBoxLayout(this);
  auto* formular = new QFormLayout;
  AdvEditProductName = Benannt(new QLineEdit(this), "AdvEditProductName");
  AdvComboBoxCompany = Benannt(new QComboBox(this), "AdvComboBoxCompany");
  formular->addRow(QtText(_("Produkt:")), AdvEditProductName);
  formular->addRow(QtText(_("Unternehmen:")), AdvComboBoxCompany);
  spalte->addLayout(formular);
  AdvNEditEffectivePower = panel(*this, *spalte, "AdvNEditEffectivePower", N_("Nennleistung:"), "kW", 3);
  auto* nachheizung = new QFormLayout;
  AdvComboBoxBackupHeat = Benannt(new QComboBox(this), "AdvComboBoxBackupHeat");
  nachheizung->addRow(QtText(_("Nachheizung:")), AdvComboBoxBackupHeat);
  spalte->addLayout(nachheizung);
  spalte->addStretch(1);
  // Qt emits `activated` only for a choice by the user, so filling the box in LoadProduct does not
  // count as a change. It is also emitted when the user picks the entry already selected.
  connect(AdvComboBoxBackupHeat, &QComboBox::activated, this, [this] { OnChangeBackupHeat(); });
  GestalteFrame();
}

void TFrmBoilerCommon::LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig&) {
  // Both objects are kept by address and read again in StoreProduct, so they must live at least
  // until then.
  m_produkt = &produkt;
  m_repository = &repository;
  // Loading another product starts afresh: without the reset, an earlier choice of heater would
  // replace the fuel of the new product.
  m_nachheizungGeaendert = false;
  AdvEditProductName->setText(QtText(Uebersetze(produkt.Name)));

  std::vector<std::string> firmen;
  for (const auto& liste :
       {repository.GetCompaniesWithHeadPropertiesOnly(), repository.GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly()})
    for (const auto& firma : liste) firmen.push_back(firma->Name);
  // Sorting comes first because std::unique removes only neighbouring duplicates. A company that
  // occurs in both lists thus appears once.
  std::sort(firmen.begin(), firmen.end());
  firmen.erase(std::unique(firmen.begin(), firmen.end()), firmen.end());
  AdvComboBoxCompany->clear();
  // The translated name is shown, but the stored name travels along as item data. Selecting and
  // storing work on that data and do not depend on the language.
  for (const std::string& firma : firmen) AdvComboBoxCompany->addItem(QtText(Uebersetze(firma)), QtText(firma));
  // A company missing from the list gives index -1, so nothing is selected and StoreProduct looks
  // up an empty name.
  AdvComboBoxCompany->setCurrentIndex(AdvComboBoxCompany->findData(QtText(produkt.CompanyName())));

  // Stored in W and shown in kW: 24000 becomes 24.
  AdvNEditEffectivePower->SetWert(produkt.Zahl("Nennleistung") / 1000.0);

  std::vector<TZusatzheizung> heizungen = repository.GetAllBackupHeatElements();
  // The order follows the stored names, not the translated ones the user sees.
  std::sort(heizungen.begin(), heizungen.end(),
            [](const TZusatzheizung& a, const TZusatzheizung& b) { return a.Name < b.Name; });
  AdvComboBoxBackupHeat->clear();
  for (const TZusatzheizung& h : heizungen) AdvComboBoxBackupHeat->addItem(QtText(Uebersetze(h.Name)), h.ID);
  // The heater's ID is the item data, so the selection does not depend on the sort order. An ID
  // that is not in the table leaves the box without a selection.
  AdvComboBoxBackupHeat->setCurrentIndex(
      AdvComboBoxBackupHeat->findData(static_cast<int>(produkt.Zahl("Nachheizungstyp"))));
}

bool TFrmBoilerCommon::ValidateInput() {
  // The text is trimmed before the test, so a name made of blanks alone is refused too.
  if (!Trim(StdText(AdvEditProductName->text())).empty()) return true;
  MeldungsDialog(_("Es wurde kein Produktname angegeben!"), mtError, mbOKOnly, 0, mbOK);
  return false;
}

void TFrmBoilerCommon::OnChangeBackupHeat() { m_nachheizungGeaendert = true; }

void TFrmBoilerCommon::StoreProduct(TProdukt& q) {
  q.Userdefined = true;
  q.Name = StdText(AdvEditProductName->text());
  q.UpdatedAt = jetzt();
  if (m_repository != nullptr) {
    // The company changes only when the repository finds the name; otherwise the product keeps the
    // one it has.
    if (auto firma = m_repository->GetCompanyByName(StdText(AdvComboBoxCompany->currentData().toString())))
      q.Company = firma;
  }
  // An entry of 24.5 kW is stored as 24500 W. If the text is no number, the old power passes
  // through the same conversion and comes out unchanged.
  setzeZahl(q, "Nennleistung", wert(*AdvNEditEffectivePower, q.Zahl("Nennleistung") / 1000.0) * 1000.0);
  // Without a selection the item data is invalid and toInt gives 0. Heater type and product type
  // are then touched only if the repository has an entry under that ID.
  const int id = AdvComboBoxBackupHeat->currentData().toInt();
  const auto heizung = m_repository ? m_repository->GetBackupHeat(id) : std::nullopt;
  if (heizung) {
    q.SetPropertyValue("Nachheizungstyp", int64_t{heizung->ID});
    // The backup heater is the product's type.
    q.ProductType = heizung->Name;
  }
  // The default fuel is taken only when the user has picked a heater and the repository knows it.
  // Otherwise the fuel of the loaded product is carried over, or that of `q` itself when no
  // product was loaded, so merely saving never changes the fuel.
  const int64_t brennstoff = m_nachheizungGeaendert && heizung
                                 ? BrennstoffNrVonNachheizung(static_cast<uint32_t>(heizung->Kennung))
                                 : static_cast<int64_t>(m_produkt ? m_produkt->Zahl("BrennstoffNr") : q.Zahl("BrennstoffNr"));
  q.SetPropertyValue("BrennstoffNr", brennstoff);
}

// ---------------------------------------------------------------------------

TFrmBoilerBurnerModulation::TFrmBoilerBurnerModulation(QWidget* eltern) : TAbstractFrameParameters(eltern) {
  setObjectName(QStringLiteral("TFrmBoilerBurnerModulation"));
  Tabcaption = _("Brenner");
  auto* spalte = new QVBoxLayout(this);
  auto* knoepfe = new QButtonGroup(this);
  // Each button is added to the column when it is created, as panel does with its edits. The order
  // of these calls is therefore the order on the page, with a kind's edits below its button.
  const auto radio = [&](const char* name, const char* text) {
    auto* knopf = Benannt(new QRadioButton(QtText(Uebersetze(text)), this), name);
    knoepfe->addButton(knopf);
    spalte->addWidget(knopf);
    return knopf;
  };
  RBSingleStage = radio("RBSingleStage", N_("einstufig"));
  AdvNEditThermalSpread = panel(*this, *spalte, "AdvNEditThermalSpread", N_("Temperaturspreizung:"), "K", 2);
  RBTwoStage = radio("RBTwoStage", N_("zweistufig"));
  AdvNEditEffectivePowerLowStage = panel(*this, *spalte, "AdvNEditEffectivePowerLowStage",
                                         N_("Nennleistung der niedriegen Stufe (1. Stufe):"), "%", 2);
  AdvNEditTemperatureSpreadLowStage = panel(*this, *spalte, "AdvNEditTemperatureSpreadLowStage",
                                            N_("Temp.-spreizung der niedrigen Stufe:"), "K", 2);
  AdvNEditTemperatureSpreadHighStage = panel(*this, *spalte, "AdvNEditTemperatureSpreadHighStage",
                                             N_("Temp.-spreizung der hohen Stufe:"), "K", 2);
  RBModulating = radio("RBModulating", N_("modulierend"));
  AdvNEditMaximumSpread = panel(*this, *spalte, "AdvNEditMaximumSpread", N_("Maximale Spreizung:"), "K", 2);
  AdvNEditEffectiveSpread = panel(*this, *spalte, "AdvNEditEffectiveSpread", N_("Nennspreizung:"), "K", 2);
  spalte->addStretch(1);
  connect(RBSingleStage, &QRadioButton::clicked, this, &TFrmBoilerBurnerModulation::OnClickSingleStage);
  connect(RBTwoStage, &QRadioButton::clicked, this, &TFrmBoilerBurnerModulation::OnClickTwoStage);
  connect(RBModulating, &QRadioButton::clicked, this, &TFrmBoilerBurnerModulation::OnClickModulating);
  GestalteFrame();
}

void TFrmBoilerBurnerModulation::LoadProduct(TProdukt& p, TRepository& repository,
                                             const TAbstractDatabaseDialogConfig&) {
  m_repository = &repository;
  // The product holds the ID of a table row, while the code works with the key found in that row.
  // StoreProduct goes the opposite way.
  const auto art = repository.GetBurnerModulation(static_cast<int32_t>(p.Zahl("Modulierungsart")));
  // The value -1 equals none of the three keys, so on a newly built page an unknown ID leaves
  // every button unchecked.
  const int32_t kennung = art ? art->Kennung : -1;
  RBSingleStage->setChecked(kennung == Einstufig);
  RBTwoStage->setChecked(kennung == Zweistufig);
  RBModulating->setChecked(kennung == Modulierend);
  // One stored spread appears in three edits, one for each burner kind. StoreProduct reads back
  // only the edit of the checked kind, so the other two cannot overwrite it.
  for (TAdvNEdit* e : {AdvNEditThermalSpread, AdvNEditTemperatureSpreadHighStage, AdvNEditEffectiveSpread})
    e->SetWert(p.Zahl("NennSpreizung"));
  // Stored as a ratio and shown in per cent: 0.6 becomes 60.
  AdvNEditEffectivePowerLowStage->SetWert(p.Zahl("LeistungErsteStufe") * 100.0);
  AdvNEditTemperatureSpreadLowStage->SetWert(p.Zahl("SpreizungErsteStufe"));
  AdvNEditMaximumSpread->SetWert(p.Zahl("MaxSpreizung"));
  // setChecked does not emit `clicked`, so the edits have to be matched to the loaded kind here.
  zeigeBrennerart();
}

void TFrmBoilerBurnerModulation::EnableControls() {
  // The base class goes first so that the burner kind has the last word on which of these edits
  // are enabled.
  TAbstractFrameParameters::EnableControls();
  zeigeBrennerart();
}

void TFrmBoilerBurnerModulation::zeigeBrennerart() {
  // With no button checked, all six edits are disabled.
  AdvNEditThermalSpread->setEnabled(RBSingleStage->isChecked());
  for (TAdvNEdit* e : {AdvNEditEffectivePowerLowStage, AdvNEditTemperatureSpreadLowStage,
                       AdvNEditTemperatureSpreadHighStage})
    e->setEnabled(RBTwoStage->isChecked());
  for (TAdvNEdit* e : {AdvNEditMaximumSpread, AdvNEditEffectiveSpread}) e->setEnabled(RBModulating->isChecked());
}

void TFrmBoilerBurnerModulation::OnClickSingleStage() { zeigeBrennerart(); }
void TFrmBoilerBurnerModulation::OnClickTwoStage() { zeigeBrennerart(); }
void TFrmBoilerBurnerModulation::OnClickModulating() { zeigeBrennerart(); }

void TFrmBoilerBurnerModulation::StoreProduct(TProdukt& q) {
  // Only the values of the checked kind are written; properties that belong solely to another kind
  // keep what `q` already holds. The value -1 stands for no kind checked.
  int32_t kennung = -1;
  if (RBSingleStage->isChecked()) {
    kennung = Einstufig;
    setzeZahl(q, "NennSpreizung", wert(*AdvNEditThermalSpread, q.Zahl("NennSpreizung")));
  } else if (RBTwoStage->isChecked()) {
    kennung = Zweistufig;
    // The fallback is scaled to per cent like the entry, so the division fits both: 60 in the edit
    // or a stored 0.6 ends as 0.6.
    setzeZahl(q, "LeistungErsteStufe",
              wert(*AdvNEditEffectivePowerLowStage, q.Zahl("LeistungErsteStufe") * 100.0) / 100.0);
    setzeZahl(q, "SpreizungErsteStufe", wert(*AdvNEditTemperatureSpreadLowStage, q.Zahl("SpreizungErsteStufe")));
    setzeZahl(q, "NennSpreizung", wert(*AdvNEditTemperatureSpreadHighStage, q.Zahl("NennSpreizung")));
  } else if (RBModulating->isChecked()) {
    kennung = Modulierend;
    setzeZahl(q, "NennSpreizung", wert(*AdvNEditEffectiveSpread, q.Zahl("NennSpreizung")));
    setzeZahl(q, "MaxSpreizung", wert(*AdvNEditMaximumSpread, q.Zahl("MaxSpreizung")));
  }
  // Without a checked kind or a loaded repository the stored burner ID stays as it is.
  if (kennung < 0 || m_repository == nullptr) return;
  // Turns the key back into the ID of its table row. If several rows had the same key, the last
  // one would be stored; if none has it, the old ID remains.
  for (const TBrennermodulation& art : m_repository->GetAllBurnerModulationElements())
    if (art.Kennung == kennung) q.SetPropertyValue("Modulierungsart", int64_t{art.ID});
}

// ---------------------------------------------------------------------------

TFrmBoilerEfficiency::TFrmBoilerEfficiency(QWidget* eltern) : TAbstractFrameParameters(eltern) {
  setObjectName(QStringLiteral("TFrmBoilerEfficiency"));
  Tabcaption = _("Nutzungsgrad");
  auto* spalte = new QVBoxLayout(this);
  const auto ueberschrift = [&](const char* name, const char* text) {
    auto* label = Benannt(new QLabel(QtText(Uebersetze(text)), this), name);
    spalte->addWidget(label);
    return label;
  };
  LabelHeatingEfficiency = ueberschrift("LabelHeatingEfficiency", N_("Nutzungsgrad fuEr Heizbetrieb"));
  LabelDependentOnReturnTemperature =
      ueberschrift("LabelDependentOnReturnTemperature", N_("In AbhaEngigkeit von der RuEcklauftemperatur"));
  EdiReturnTemperatureBelow = panel(*this, *spalte, "EdiReturnTemperatureBelow", N_("Unter:"), "\xC2\xB0" "C", 2);
  EditRelToLowerHeatValueTLow =
      panel(*this, *spalte, "EditRelToLowerHeatValueTLow", N_("Bezogen auf Heizwert Hi (Hu)"), "%", 2);
  EditRelToHigherHeatingValueTLow =
      panel(*this, *spalte, "EditRelToHigherHeatingValueTLow", N_("Bezogen auf Brennwert Hs (Ho)"), "%", 2);
  EdiReturnTemperatureAbove = panel(*this, *spalte, "EdiReturnTemperatureAbove", N_("UEber:"), "\xC2\xB0" "C", 2);
  EditRelToLowerHeatValueTHigh =
      panel(*this, *spalte, "EditRelToLowerHeatValueTHigh", N_("Bezogen auf Heizwert Hi (Hu)"), "%", 2);
  EditRelToHigherHeatValueTHigh =
      panel(*this, *spalte, "EditRelToHigherHeatValueTHigh", N_("Bezogen auf Brennwert Hs (Ho)"), "%", 2);
  LabelDHWEfficiency = ueberschrift("LabelDHWEfficiency", N_("Nutzungsgrad Warmwasserbereitung"));
  EditDHWRelatedLowerValue =
      panel(*this, *spalte, "EditDHWRelatedLowerValue", N_("Bezogen auf Heizwert Hi (Hu)"), "%", 2);
  EditDHWRelatedHigherValue =
      panel(*this, *spalte, "EditDHWRelatedHigherValue", N_("Bezogen auf Brennwert Hs (Ho):"), "%", 2);
  spalte->addStretch(1);
  // Qt emits textEdited for the user's typing but not for text set by code. A partner filled in by
  // koppele therefore does not trigger its own handler and convert the value back.
  const auto bei = [this](TAdvNEdit* edit, void (TFrmBoilerEfficiency::*handler)()) {
    connect(&edit->Edit(), &QLineEdit::textEdited, this, handler);
  };
  bei(EditRelToLowerHeatValueTLow, &TFrmBoilerEfficiency::OnChangeLowerHeatingValueTLow);
  bei(EditRelToLowerHeatValueTHigh, &TFrmBoilerEfficiency::OnChangeLowerHeatingValueTHigh);
  bei(EditRelToHigherHeatingValueTLow, &TFrmBoilerEfficiency::OnChangeHigherHeatingValueTLow);
  bei(EditRelToHigherHeatValueTHigh, &TFrmBoilerEfficiency::OnChangeHigherHeatingValueTHigh);
  bei(EditDHWRelatedLowerValue, &TFrmBoilerEfficiency::OnChangeDHWRelatedLowerValue);
  bei(EditDHWRelatedHigherValue, &TFrmBoilerEfficiency::OnChangeDHWRelatedHigherValue);
  GestalteFrame();
  // The headings keep their own size and weight.
  for (QLabel* kopf : {LabelHeatingEfficiency, LabelDHWEfficiency}) {
    QFont schrift = kopf->font();
    schrift.setPointSize(10);
    schrift.setBold(true);
    kopf->setFont(schrift);
  }
}

void TFrmBoilerEfficiency::LoadProduct(TProdukt& p, TRepository&, const TAbstractDatabaseDialogConfig&) {
  // Cleared first, so that a fuel that is not found or a list that cannot be loaded switches the
  // coupling off instead of leaving the ratio of an earlier product. The page itself still shows
  // and stores its values.
  m_hu = m_ho = 0.0;
  try {
    const std::unique_ptr<TBrennstoffListe> liste = LadeBrennstoffliste();
    if (const TBrennstoffObj* f = SucheIndex(*liste, static_cast<uint8_t>(p.Zahl("BrennstoffNr")))) {
      // The numbers are copied because the list is destroyed at the end of the try block. They
      // stay fixed until the next LoadProduct.
      m_hu = f->Hu;
      m_ho = f->Ho;
    }
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Kesselprodukt: ") + fehler.what());
  }
  // Temperatures are shown as stored, efficiencies times 100. Both values of a pair come from the
  // product itself, so a pair that does not fit the ratio of the heating values is shown unchanged
  // until one of the two is edited.
  EdiReturnTemperatureBelow->SetWert(p.Zahl("TLowRuecklauf"));
  EditRelToLowerHeatValueTLow->SetWert(p.Zahl("EtaRuecklaufTLow") * 100.0);
  EditRelToHigherHeatingValueTLow->SetWert(p.Zahl("EtaRuecklaufTLow_HO") * 100.0);
  EdiReturnTemperatureAbove->SetWert(p.Zahl("THighRuecklauf"));
  EditRelToLowerHeatValueTHigh->SetWert(p.Zahl("EtaRuecklaufTHigh") * 100.0);
  EditRelToHigherHeatValueTHigh->SetWert(p.Zahl("EtaRuecklaufTHigh_HO") * 100.0);
  EditDHWRelatedLowerValue->SetWert(p.Zahl("NutzungsgradSommer") * 100.0);
  EditDHWRelatedHigherValue->SetWert(p.Zahl("NutzungsgradSommer_HO") * 100.0);
}

void TFrmBoilerEfficiency::koppele(TAdvNEdit& quelle, TAdvNEdit& ziel, bool zumBrennwert) {
  // The test for values above zero also keeps the division below valid in either direction.
  if (ziel.HatFokus() || m_hu <= 0 || m_ho <= 0) return;
  try {
    // The same heat related to a larger heating value gives a smaller efficiency. With Hu 36 and
    // Ho 40, an entry of 90 % on Hu becomes 90 * 36 / 40 = 81 % on Ho, and 81 % on Ho becomes 81 *
    // 40 / 36 = 90 % on Hu.
    ziel.SetWert(quelle.GetWert() * (zumBrennwert ? m_hu / m_ho : m_ho / m_hu));
  } catch (const std::exception&) {
    // A value still being typed has no partner yet.
  }
}

void TFrmBoilerEfficiency::OnChangeLowerHeatingValueTLow() {
  // The flag describes the target: true when the partner being filled is the one on Ho, false when
  // it is the one on Hu. Swapping the two edits in a handler means changing the flag as well.
  koppele(*EditRelToLowerHeatValueTLow, *EditRelToHigherHeatingValueTLow, true);
}
void TFrmBoilerEfficiency::OnChangeLowerHeatingValueTHigh() {
  koppele(*EditRelToLowerHeatValueTHigh, *EditRelToHigherHeatValueTHigh, true);
}
void TFrmBoilerEfficiency::OnChangeHigherHeatingValueTLow() {
  koppele(*EditRelToHigherHeatingValueTLow, *EditRelToLowerHeatValueTLow, false);
}
void TFrmBoilerEfficiency::OnChangeHigherHeatingValueTHigh() {
  koppele(*EditRelToHigherHeatValueTHigh, *EditRelToLowerHeatValueTHigh, false);
}
void TFrmBoilerEfficiency::OnChangeDHWRelatedLowerValue() {
  // The hot water pair is coupled by the same fuel ratio as the two return temperature pairs.
  koppele(*EditDHWRelatedLowerValue, *EditDHWRelatedHigherValue, true);
}
void TFrmBoilerEfficiency::OnChangeDHWRelatedHigherValue() {
  koppele(*EditDHWRelatedHigherValue, *EditDHWRelatedLowerValue, false);
}

void TFrmBoilerEfficiency::StoreProduct(TProdukt& q) {
  // `faktor` is the shown value divided by the stored one. It scales the fallback up and the
  // result down, so 93 is stored as 0.93 and an unreadable entry keeps the old value. Each factor
  // must match the one used in LoadProduct.
  const auto uebernimm = [&q](const char* name, const TAdvNEdit& edit, double faktor) {
    setzeZahl(q, name, wert(edit, q.Zahl(name) * faktor) / faktor);
  };
  uebernimm("TLowRuecklauf", *EdiReturnTemperatureBelow, 1.0);
  uebernimm("EtaRuecklaufTLow", *EditRelToLowerHeatValueTLow, 100.0);
  // Both values of a pair are stored as they stand in their edits; neither is calculated from the
  // other here.
  uebernimm("EtaRuecklaufTLow_HO", *EditRelToHigherHeatingValueTLow, 100.0);
  uebernimm("THighRuecklauf", *EdiReturnTemperatureAbove, 1.0);
  uebernimm("EtaRuecklaufTHigh", *EditRelToLowerHeatValueTHigh, 100.0);
  uebernimm("EtaRuecklaufTHigh_HO", *EditRelToHigherHeatValueTHigh, 100.0);
  uebernimm("NutzungsgradSommer", *EditDHWRelatedLowerValue, 100.0);
  uebernimm("NutzungsgradSommer_HO", *EditDHWRelatedHigherValue, 100.0);
}

// ---------------------------------------------------------------------------

std::unique_ptr<TDlgComponent> TBoilerDialogBuilder::CreateDialog(QWidget* eltern) {
  auto editor = std::make_unique<TDlgComponent>(eltern, _("Kessel"));
  editor->setObjectName(QStringLiteral("TDlgComponent"));
  // The frames are created without a parent and handed to the editor. General data come first,
  // then the burner, then the efficiencies.
  editor->AddParameterFrame(new TFrmBoilerCommon);
  editor->AddParameterFrame(new TFrmBoilerBurnerModulation);
  editor->AddParameterFrame(new TFrmBoilerEfficiency);
  return editor;
}
