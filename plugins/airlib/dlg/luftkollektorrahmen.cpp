/*
 * Edits an air collector product in two frames, which build their fields in the constructor, fill
 * them in LoadProduct, check them in ValidateInput and write them back in StoreProduct.
 * LoadProduct has to run first, because it leaves behind what storing needs: the repository, a
 * copy of the product, the lists behind the combo boxes and the unrounded correction factor.
 * StoreProduct of the general data also counts on a passed ValidateInput, as it uses the current
 * selections as list indexes. The second frame shows flows per hour while the product holds them
 * per second.
 */
#include "plugins/airlib/dlg/luftkollektorrahmen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/produkte/produkt.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"

namespace {

constexpr double SekundenProStunde = 3600.0;  // the database's flows are per second

// Refuses with the message, as every check of the editor does.
bool abgelehnt(const char* meldung) {
  MeldungsDialog(_(meldung), mtInformation, mbOKOnly, 0, mbOK);
  // The constant false lets a check show its message and fail in a single return statement.
  return false;
}

// A number in the user's format or with a point.
bool alsZahl(const QString& feld, double& wert) {
  const std::string text = Trim(StdText(feld));
  // The user's separator goes first; the reading with a point runs only if that one fails. With a
  // decimal comma set, 0,95 is meant for the first call and 0.95 for the second.
  return LiesZahlGanz(text, Zahlenformat().Dezimaltrenner, wert) || LiesZahlGanz(text, '.', wert);
}

// The text broken into lines of at most `breite` characters at blanks.
std::string umbrochen(const std::string& text, size_t breite) {
  std::string ergebnis;
  // Length of the current line so far, counted with size(), so in bytes: a letter that takes two
  // bytes in UTF-8 counts twice.
  size_t zeile = 0;
  for (const std::string& wort : ZerlegeString(text, ' ')) {
    // The 1 is the blank that would join the word to the line. With a width of 15,
    // "Korrekturfaktor bei min. Volumenstrom:" breaks after the first word (15 + 1 + 3 = 19),
    // keeps "bei min." together (3 + 1 + 4 = 8) and breaks again (8 + 1 + 13 = 22), giving three
    // lines. A word longer than the width stays whole on its own line, and the test for zeile > 0
    // prevents an empty line before it.
    if (zeile > 0 && zeile + 1 + wort.size() > breite) {
      ergebnis += '\n';
      zeile = 0;
    } else if (zeile > 0) {
      ergebnis += ' ';
      ++zeile;
    }
    ergebnis += wort;
    zeile += wort.size();
  }
  return ergebnis;
}

}  // namespace

// General data. -------------------------------------------------------------

TFrmSolarAirCollectorCommon::TFrmSolarAirCollectorCommon() : TKollektorrahmen(N_("Allgemeine Parameter")) {
  // The cast is unchecked: it holds only as long as the base class installs a QVBoxLayout before
  // this constructor body runs.
  auto* spalte = static_cast<QVBoxLayout*>(layout());
  auto* oben = new QFormLayout;
  AdvEditProductName = new QLineEdit(this);
  AdvEditProductName->setObjectName(QStringLiteral("AdvEditProductName"));
  AdvEditProductName->setMaxLength(255);
  AdvComboBoxCompany = new QComboBox(this);
  AdvComboBoxCompany->setObjectName(QStringLiteral("AdvComboBoxCompany"));
  AdvComboBoxAircollectorTypes = new QComboBox(this);
  AdvComboBoxAircollectorTypes->setObjectName(QStringLiteral("AdvComboBoxAircollectorTypes"));
  oben->addRow(new QLabel(QtText(_("Produkt:")), this), AdvEditProductName);
  oben->addRow(new QLabel(QtText(_("Unternehmen:")), this), AdvComboBoxCompany);
  oben->addRow(new QLabel(QtText(_("Luftkollektorart:")), this), AdvComboBoxAircollectorTypes);
  spalte->addLayout(oben);
  AdvNEditBruttoArea = neuesEdit(*this, "AdvNEditBruttoArea", N_("BruttoflaEche:"), TFormelstring::Flaeche, 3, 200);
  AdvNEditReferenceArea =
      neuesEdit(*this, "AdvNEditReferenceArea", N_("BezugsflaEche:"), TFormelstring::Flaeche, 3, 200);
  AdvNEditProductLength = neuesEdit(*this, "AdvNEditProductLength", N_("LaEnge:"), TFormelstring::Laenge, 2, 200);
  AdvNEditProductWidth = neuesEdit(*this, "AdvNEditProductWidth", N_("Breite:"), TFormelstring::Laenge, 2, 200);
  AdvNEditProductDepth = neuesEdit(*this, "AdvNEditProductDepth", N_("HoEhe:"), TFormelstring::Laenge, 2, 200);
  AdvNEditMass = neuesEdit(*this, "AdvNEditMass", N_("Gewicht:"), TFormelstring::Gewicht, 1, 200);
  auto* module = new QFormLayout;
  LabelNumberOfModules = new QLabel(QtText(_("Modulanzahl:")), this);
  LabelNumberOfModules->setObjectName(QStringLiteral("LabelNumberOfModules"));
  AdvEditNumberOfModules = new QLineEdit(this);
  AdvEditNumberOfModules->setObjectName(QStringLiteral("AdvEditNumberOfModules"));
  // Five digits limit the entry to 99999, well within the int32_t it is read into later.
  AdvEditNumberOfModules->setMaxLength(5);
  AdvEditNumberOfModules->setFixedWidth(90);
  module->addRow(LabelNumberOfModules, AdvEditNumberOfModules);
  spalte->addLayout(module);
  AdvNEditSpecificHeatCapacity = neuesEdit(*this, "AdvNEditSpecificHeatCapacity", N_("Spez. WaErmekapazitaEt:"),
                                           TFormelstring::spez_WaermeKap_kg, 2, 200);
  // The stretch takes up the spare height, so the fields stay together at the top of the tab.
  spalte->addStretch(1);
  GestalteFrame();
}

void TFrmSolarAirCollectorCommon::LoadProduct(TProdukt& produkt, TRepository& repository,
                                              const TAbstractDatabaseDialogConfig& k) {
  // A copy, not a reference: StoreProduct still needs the values as loaded, even if the product
  // has changed by then or another one is passed in.
  m_gezeigt = std::make_shared<const TProdukt>(produkt);
  // Only the address is kept, so the repository must live until the last StoreProduct of this
  // frame.
  m_repository = &repository;
  AdvEditProductName->setText(QtText(_(produkt.Name)));
  // StoreProduct looks up the company in m_firmen by the index of the combo box, so both must keep
  // the same order.
  m_firmen = zeigeFirmen(*AdvComboBoxCompany, repository, produkt);

  // The kinds sorted by their display names.
  std::vector<std::pair<std::string, std::string>> arten;  // display name, key
  for (const std::string& zeile : k.GetProductTypes()) {
    // Cuts the key off at the equals sign, so "a=b" gives "a". Without one, find returns npos and
    // substr keeps the whole entry.
    const std::string schluessel = zeile.substr(0, zeile.find('='));
    arten.emplace_back(k.GetProductTypeName(schluessel), schluessel);
  }
  // Pairs compare by display name first and by key only on a tie. The order is that of the raw
  // bytes, not of the user's language.
  std::sort(arten.begin(), arten.end());
  // List and combo box are emptied together and refilled in step, so that a repeated load leaves
  // no old entries and an index means the same kind in both.
  m_arten.clear();
  AdvComboBoxAircollectorTypes->clear();
  for (const auto& [anzeige, schluessel] : arten) {
    m_arten.push_back(schluessel);
    AdvComboBoxAircollectorTypes->addItem(QtText(anzeige));
  }
  // Searches by key, not by display name, so the match does not depend on the language shown.
  const auto art = std::find_if(m_arten.begin(), m_arten.end(), [&](const std::string& s) {
    return GleichOhneGross(s, produkt.GetPropertyValueAsString("LuftkollektorartName"));
  });
  // The index -1 leaves the combo box without a selection; ValidateInput then refuses until the
  // user picks a kind.
  AdvComboBoxAircollectorTypes->setCurrentIndex(art == m_arten.end() ? -1 : static_cast<int>(art - m_arten.begin()));

  AdvNEditBruttoArea->SetWert(produkt.Zahl("Bruttoflaeche"));
  AdvNEditReferenceArea->SetWert(produkt.Zahl("Bezugsflaeche"));
  AdvNEditProductLength->SetWert(produkt.Zahl("Laenge"));
  AdvNEditProductWidth->SetWert(produkt.Zahl("Breite"));
  AdvNEditProductDepth->SetWert(produkt.Zahl("Hoehe"));
  AdvNEditMass->SetWert(produkt.Zahl("Gewicht"));
  // Zahl delivers a floating-point number, and rounding keeps a value such as 2.9999 from turning
  // into 2. A count of 0 is shown as it is, but ValidateInput does not accept it.
  AdvEditNumberOfModules->setText(QString::number(static_cast<int64_t>(std::llround(produkt.Zahl("Module")))));
  AdvNEditSpecificHeatCapacity->SetWert(produkt.Zahl("SpezWaermekapazitaet"));
}

// Stops at the first failed check, so the user gets one message at a time, in the order of the
// fields from top to bottom.
bool TFrmSolarAirCollectorCommon::ValidateInput() {
  int32_t module = 0;
  if (Trim(StdText(AdvEditProductName->text())).empty()) return abgelehnt(N_("Es wurde kein Produktname angegeben!"));
  if (AdvComboBoxCompany->currentIndex() < 0) return abgelehnt(N_("Es wurde kein Unternehmen ausgewaEhlt!"));
  if (AdvComboBoxAircollectorTypes->currentIndex() < 0)
    return abgelehnt(N_("Es wurde keine Luftkollektorart ausgewaEhlt!"));
  // The range is tested only after a successful reading, so module is never judged by its starting
  // value of 0.
  if (!LiesGanzzahl(Trim(StdText(AdvEditNumberOfModules->text())), module) || module < 1)
    return abgelehnt(N_("Die Modulanzahl muss eine ganze Zahl ab 1 sein!"));
  return true;
}

// Needs an earlier LoadProduct and a passed ValidateInput. Without a selection the index -1
// becomes a huge size_t, and at() throws std::out_of_range instead of reading past the list.
void TFrmSolarAirCollectorCommon::StoreProduct(TProdukt& produkt) {
  produkt.Userdefined = true;
  produkt.Name = StdText(AdvEditProductName->text());
  // The repository stamps the time of the saving.
  produkt.Company =
      m_repository->GetCompanyByName(m_firmen.at(static_cast<size_t>(AdvComboBoxCompany->currentIndex())));
  const std::string& schluessel = m_arten.at(static_cast<size_t>(AdvComboBoxAircollectorTypes->currentIndex()));
  // m_arten holds just the keys, so the ID and the name to be stored have to come from the
  // repository.
  const auto art = m_repository->GetAircollectorType(schluessel);
  // Userdefined, Name and Company have already been overwritten here; a caller that catches the
  // exception no longer has the product as it was.
  if (!art) throw std::runtime_error(_("Die Luftkollektorart ist der Datenbank unbekannt: ") + schluessel);
  produkt.SetPropertyValue("Luftkollektorart", int64_t{art->ID});
  // The kind is stored three times, as ID, as name and as ProductType, and the three must agree.
  // LoadProduct picks the selection by this name.
  produkt.SetPropertyValue("LuftkollektorartName", art->Name);
  produkt.ProductType = art->Name;
  produkt.SetPropertyValue("Bruttoflaeche", AdvNEditBruttoArea->GetWert());
  produkt.SetPropertyValue("Bezugsflaeche", AdvNEditReferenceArea->GetWert());
  produkt.SetPropertyValue("Laenge", AdvNEditProductLength->GetWert());
  produkt.SetPropertyValue("Breite", AdvNEditProductWidth->GetWert());
  produkt.SetPropertyValue("Hoehe", AdvNEditProductDepth->GetWert());
  produkt.SetPropertyValue("Gewicht", AdvNEditMass->GetWert());
  int32_t module = 1;
  // The result can be ignored because ValidateInput has accepted the same text with the same
  // reading.
  LiesGanzzahl(Trim(StdText(AdvEditNumberOfModules->text())), module);
  produkt.SetPropertyValue("Module", int64_t{module});
  produkt.SetPropertyValue("SpezWaermekapazitaet", AdvNEditSpecificHeatCapacity->GetWert());
  // A copy keeps these values of the product it was made from.
  for (const char* name : {"SolarKeymark", "SRCC", "Rahmenfarbe"})
    if (m_gezeigt->HasProperty(name)) produkt.SetPropertyValue(name, m_gezeigt->GetPropertyValue(name));
  // Set to false whatever the loaded product had, unlike the values carried over just above.
  produkt.SetPropertyValue("TestReport", false);
}

// Flows and losses. ----------------------------------------------------------

TFrmSolarAirCollectorPowerAndLoss::TFrmSolarAirCollectorPowerAndLoss() : TKollektorrahmen(N_("Leistung/Verluste")) {
  auto* spalte = static_cast<QVBoxLayout*>(layout());
  // Wide enough for the caption of the factor at 50°.
  constexpr int Links = 400;
  // Hands the label back, so that creating, naming and assigning it fit into one statement.
  const auto benannt = [](QLabel* label, const char* name) {
    label->setObjectName(QString::fromLatin1(name));
    return label;
  };
  LabelVolumeflow = benannt(ueberschrift(*this, N_("Volumenstrom")), "LabelVolumeflow");
  AdvNEditMinVolumeflow =
      neuesEdit(*this, "AdvNEditMinVolumeflow", N_("minimaler Volumenstrom:"), TFormelstring::Luftstrom, 1, Links);
  AdvNEditMaxVolumeflow =
      neuesEdit(*this, "AdvNEditMaxVolumeflow", N_("maximaler Volumenstrom:"), TFormelstring::Luftstrom, 1, Links);
  AdvNEditLeakage = neuesEdit(*this, "AdvNEditLeakage", N_("Leckage:"), TFormelstring::Prozent, 2, Links);
  LabelHeatLosses = benannt(ueberschrift(*this, N_("WaErmeverluste")), "LabelHeatLosses");
  LabelThermalTransmittianceCoeff =
      benannt(new QLabel(QtText(_("WaErmedurchgangskoeffizient")), this), "LabelThermalTransmittianceCoeff");
  spalte->addWidget(LabelThermalTransmittianceCoeff);
  // The two loss coefficients belong to the linear and the squared temperature difference and so
  // have different units; swapping the unit constants would mislabel the values.
  AdvNEditThermalTransmittianceSingle = neuesEdit(*this, "AdvNEditThermalTransmittianceSingle", N_("einfach:"),
                                                  TFormelstring::WaermeDurchgKoeff_l, 2, Links);
  AdvNEditThermalTransmittianceSquare = neuesEdit(*this, "AdvNEditThermalTransmittianceSquare", N_("quadratisch:"),
                                                  TFormelstring::WaermeDurchgKoeff_q, 3, Links);
  LabelOpticalLosses = benannt(ueberschrift(*this, N_("Optische Verluste")), "LabelOpticalLosses");
  AdvNEditConversionFactor =
      neuesEdit(*this, "AdvNEditConversionFactor", N_("Konversionsfaktor:"), TFormelstring::Prozent, 2, Links);
  auto* korrektur = new QFormLayout;
  LabelEtaCorrectionFactor = benannt(
      new QLabel(QtText(umbrochen(_("Korrekturfaktor bei min. Volumenstrom:"), 15)), this), "LabelEtaCorrectionFactor");
  // A plain text field, unlike the number edits around it: its content has to be parsed and can be
  // something other than a number, which is why this frame has a check at all.
  AdvEditEtaCorrectionFactor = new QLineEdit(this);
  AdvEditEtaCorrectionFactor->setObjectName(QStringLiteral("AdvEditEtaCorrectionFactor"));
  AdvEditEtaCorrectionFactor->setMaxLength(15);
  AdvEditEtaCorrectionFactor->setFixedWidth(90);
  korrektur->addRow(LabelEtaCorrectionFactor, AdvEditEtaCorrectionFactor);
  spalte->addLayout(korrektur);
  LabelIncidentAngleModifiers =
      benannt(new QLabel(QtText(_("Winkelkorrekturfaktoren")), this), "LabelIncidentAngleModifiers");
  spalte->addWidget(LabelIncidentAngleModifiers);
  AdvNEditDiffuseIrradiation = neuesEdit(*this, "AdvNEditDiffuseIrradiation", N_("fuEr diffuse Einstrahlung:"),
                                         TFormelstring::Prozent, 2, Links);
  AdvNEdit50DegreeRadiation =
      neuesEdit(*this, "AdvNEdit50DegreeRadiation", N_("fuEr direkte Strahlung bei einem Einstrahlwinkel von 50 GGG:"),
                TFormelstring::Prozent, 2, Links);
  spalte->addStretch(1);
  GestalteFrame();
}

void TFrmSolarAirCollectorPowerAndLoss::LoadProduct(TProdukt& produkt, TRepository&,
                                                    const TAbstractDatabaseDialogConfig&) {
  // From per second to per hour: 0.05 m³/s is shown as 0.05 × 3600 = 180 m³/h. StoreProduct
  // divides by the same constant, so the two must change together.
  AdvNEditMinVolumeflow->SetWert(produkt.Zahl("MinVolumenstrom") * SekundenProStunde);
  AdvNEditMaxVolumeflow->SetWert(produkt.Zahl("MaxVolumenstrom") * SekundenProStunde);
  AdvNEditLeakage->SetWert(produkt.Zahl("Leckage"));
  AdvNEditThermalTransmittianceSingle->SetWert(produkt.Zahl("Verlustkoeff"));
  AdvNEditThermalTransmittianceSquare->SetWert(produkt.Zahl("QuadVerlustkoeff"));
  AdvNEditConversionFactor->SetWert(produkt.Zahl("Eta"));
  // The shortest text of the factor with at most two decimals.
  m_faktor = produkt.Zahl("KorrekturfaktorFuerEta");
  // Rounds for display only: 0.9567 becomes 95.67, then 96, then 0.96, while m_faktor keeps
  // 0.9567.
  m_faktorText = QtText(ZahlAllgemein(std::round(m_faktor * 100.0) / 100.0, Zahlenformat().Dezimaltrenner));
  // The field has to hold exactly m_faktorText, because korrekturfaktor recognises an untouched
  // entry by comparing the two.
  AdvEditEtaCorrectionFactor->setText(m_faktorText);
  AdvNEditDiffuseIrradiation->SetWert(produkt.Zahl("IamDiffus"));
  AdvNEdit50DegreeRadiation->SetWert(produkt.Zahl("Iam50grad"));
}

bool TFrmSolarAirCollectorPowerAndLoss::korrekturfaktor(double& wert) const {
  if (AdvEditEtaCorrectionFactor->text() != m_faktorText) return alsZahl(AdvEditEtaCorrectionFactor->text(), wert);
  wert = m_faktor;
  return true;
}

bool TFrmSolarAirCollectorPowerAndLoss::ValidateInput() {
  double wert = 0;
  // Only readability matters here; the number itself is dropped, and StoreProduct obtains it again
  // through the same method.
  if (!korrekturfaktor(wert)) return abgelehnt(N_("Der Korrekturfaktor bei min. Volumenstrom ist keine Zahl!"));
  return true;
}

void TFrmSolarAirCollectorPowerAndLoss::StoreProduct(TProdukt& produkt) {
  produkt.SetPropertyValue("MinVolumenstrom", AdvNEditMinVolumeflow->GetWert() / SekundenProStunde);
  produkt.SetPropertyValue("MaxVolumenstrom", AdvNEditMaxVolumeflow->GetWert() / SekundenProStunde);
  produkt.SetPropertyValue("Leckage", AdvNEditLeakage->GetWert());
  produkt.SetPropertyValue("Verlustkoeff", AdvNEditThermalTransmittianceSingle->GetWert());
  produkt.SetPropertyValue("QuadVerlustkoeff", AdvNEditThermalTransmittianceSquare->GetWert());
  produkt.SetPropertyValue("Eta", AdvNEditConversionFactor->GetWert());
  double faktor = 0;
  // If the text cannot be read, the product keeps the factor it already has instead of receiving
  // the 0 from the initialisation.
  if (korrekturfaktor(faktor)) produkt.SetPropertyValue("KorrekturfaktorFuerEta", faktor);
  produkt.SetPropertyValue("IamDiffus", AdvNEditDiffuseIrradiation->GetWert());
  produkt.SetPropertyValue("Iam50grad", AdvNEdit50DegreeRadiation->GetWert());
}
