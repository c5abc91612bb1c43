// The product editor as the air-collector builder assembles it, on a copy
// of the shipped product database: the two tabs, the flows in m³/h over the
// database's m³/s, what the frames refuse, and that a copy keeps what no
// frame shows.
#include "plugins/airlib/dlg/luftkollektorrahmen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "foundation/tests/produktumgebung.h"
#include "foundation/ui/advnedit.h"
#include "plugins/airlib/dlg/luftkollektordialogbuilder.h"
#include "plugins/airlib/luftkollektordbkonfig.h"

namespace {

// The tests walk the editor's whole path: build it, show a seed product, turn it into a user's
// copy, edit widgets found by object name and save. An accepted save is checked on the product
// read back from the repository by the copy's ID, so the values have passed from the database's
// units to the edits and back. A refused save is checked by the last message and by the copy's
// absence from the repository. The units path is global, so the fixture redirects it for each test
// and restores it afterwards.
constexpr const char* VLAir20 = "3b7e0c52-5e1a-4c0f-9a61-000000000031";     // kind 1, Ventara
constexpr const char* PAWallrun3 = "3b7e0c52-5e1a-4c0f-9a61-000000000034";  // kind 4, Prairie

class LuftkollektorrahmenTest : public ProduktUmgebung {
 protected:
  void SetUp() override {
    ProduktUmgebung::SetUp();
    // Kept for TearDown, as the path outlives this fixture and other tests read it.
    m_einheitenpfad = Pfade().Einheitenpfad;
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("einheiten.txt"));
    Pfade().Einheitenpfad = ordner.string() + "/";
    repo = repository("AirCollectorRepository");
  }
  void TearDown() override {
    // The repository is released before the base takes down the environment it was opened in.
    repo.reset();
    Pfade().Einheitenpfad = m_einheitenpfad;
    ProduktUmgebung::TearDown();
  }
  // The editor on the seed product, turned into a user's copy.
  std::unique_ptr<TDlgComponent> kopieVon(const char* id) {
    auto e = builder.CreateDialog(nullptr);
    e->ShowProduct(repo->GetProductByID(id), *repo, konfiguration);
    // Copying acts on the product shown, so it has to follow ShowProduct; from here on e->Product
    // is the copy with an ID of its own.
    e->ButtonCopyClick();
    return e;
  }
  template <typename T>
  static T* feld(TDlgComponent& e, const char* name) {
    // The search matches type and name, so a renamed widget or one of another class is reported by
    // the name asked for.
    T* f = e.findChild<T*>(name);
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  // Empty when nothing was reported, so it can also serve as the output of a failed check.
  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }

  std::unique_ptr<TRepository> repo;
  QuelarAirCollectorDBDialogConfig konfiguration;
  QuelarAirCollectorDialogBuilder builder;

 private:
  std::string m_einheitenpfad;
};

TEST_F(LuftkollektorrahmenTest, ASeedShownCopiedAndSavedUnchangedKeepsEveryValue) {
  // The yardstick for the stored copy in the property loop below.
  const auto vorlage = repo->GetProductByID(VLAir20);
  auto e = builder.CreateDialog(nullptr);
  EXPECT_EQ(e->windowTitle().toStdString(), "Luftkollektor");
  ASSERT_EQ(e->PageControlTabSheets->count(), 2);
  EXPECT_EQ(e->PageControlTabSheets->tabText(0).toStdString(), "Allgemeine Parameter");
  EXPECT_EQ(e->PageControlTabSheets->tabText(1).toStdString(), "Leistung/Verluste");
  // The editor takes its name edit from the frame's ProductNameAdvEdit(), so both must be the same
  // widget.
  EXPECT_EQ(e->ProductNameAdvEdit, feld<QLineEdit>(*e, "AdvEditProductName"));

  e->ShowProduct(repo->GetProductByID(VLAir20), *repo, konfiguration);
  // 0.1 m³/s × 3600 = 360 m³/h.
  EXPECT_EQ(feld<TAdvNEdit>(*e, "AdvNEditMaxVolumeflow")->GetWert(), 360.0);
  EXPECT_DOUBLE_EQ(feld<TAdvNEdit>(*e, "AdvNEdit50DegreeRadiation")->GetWert(), 0.95);  // stored as "Iam50Grad"
  EXPECT_EQ(feld<QComboBox>(*e, "AdvComboBoxAircollectorTypes")->currentText().toStdString(), "Verglast");
  EXPECT_EQ(feld<QComboBox>(*e, "AdvComboBoxCompany")->currentText().toStdString(), "Ventara Luftsolar GmbH");
  EXPECT_EQ(feld<QLineEdit>(*e, "AdvEditNumberOfModules")->text().toStdString(), "1");
  EXPECT_EQ(feld<QLineEdit>(*e, "AdvEditEtaCorrectionFactor")->text().toStdString(), "0.85");

  e->ButtonCopyClick();
  // The copy as the database would hand it back, without the values no
  // frame shows.
  for (const char* name : {"SolarKeymark", "SRCC", "Rahmenfarbe"}) e->Product->SetPropertyValue(name, false);
  // Saving has to bring back the values just blanked from the product the frame was first shown
  // with; the checks on SolarKeymark and Rahmenfarbe below depend on it.
  e->ButtonSaveClick();
  // A refusal is explained only in a message, so the last one is printed with the failure.
  ASSERT_EQ(e->result(), QDialog::Accepted) << letzteMeldung();
  const auto kopie = repo->GetProductByID(e->Product->ID);
  ASSERT_NE(kopie, nullptr);
  EXPECT_TRUE(kopie->Userdefined);
  EXPECT_EQ(kopie->Name, "VL Air 20 (Kopie)");
  EXPECT_EQ(kopie->CompanyName(), "Ventara Luftsolar GmbH");
  EXPECT_FALSE(kopie->Wahr("TestReport"));
  EXPECT_TRUE(kopie->Wahr("SolarKeymark"));
  EXPECT_EQ(kopie->GetPropertyValueAsString("Rahmenfarbe"), "RAL 9006");
  EXPECT_EQ(kopie->GetPropertyValueAsString("SRCC"), "False");
  EXPECT_EQ(kopie->ProductType, "Verglast");
  for (const char* name :
       {"MaxVolumenstrom", "MinVolumenstrom", "Iam50Grad", "IamDiffus", "Leckage", "Eta", "Verlustkoeff",
        "QuadVerlustkoeff", "KorrekturfaktorFuerEta", "Laenge", "Breite", "Hoehe", "Gewicht", "Bruttoflaeche",
        "Bezugsflaeche", "SpezWaermekapazitaet", "Module", "Luftkollektorart"})
    EXPECT_DOUBLE_EQ(kopie->Zahl(name), vorlage->Zahl(name)) << name;  // per cent back to a fraction
  // Compared exactly: an edit left alone must not leave a rounding residue from the way through
  // m³/h.
  EXPECT_EQ(kopie->Zahl("MaxVolumenstrom"), 0.1);
  // No second spelling of the incidence-angle factor.
  EXPECT_EQ(kopie->Properties().size(), vorlage->Properties().size());
}

TEST_F(LuftkollektorrahmenTest, EditedValuesGoBackInTheDatabasesUnits) {
  auto e = kopieVon(PAWallrun3);
  // 720 m³/h ÷ 3600 = 0.2 m³/s, the value expected in the database.
  feld<TAdvNEdit>(*e, "AdvNEditMaxVolumeflow")->SetWert(720.0);
  feld<QLineEdit>(*e, "AdvEditNumberOfModules")->setText("4");
  feld<QLineEdit>(*e, "AdvEditEtaCorrectionFactor")->setText("0.6");
  feld<TAdvNEdit>(*e, "AdvNEdit50DegreeRadiation")->SetWert(0.9);
  auto* arten = feld<QComboBox>(*e, "AdvComboBoxAircollectorTypes");
  // The kind is found by its caption, so the test does not depend on the order of the box. A
  // caption not found gives -1, which means no kind chosen, and the save would be refused.
  arten->setCurrentIndex(arten->findText("Verglast, PV-betriebener Ventilator"));
  e->ButtonSaveClick();
  ASSERT_EQ(e->result(), QDialog::Accepted) << letzteMeldung();
  const auto kopie = repo->GetProductByID(e->Product->ID);
  EXPECT_DOUBLE_EQ(kopie->Zahl("MaxVolumenstrom"), 0.2);
  // std::get throws on any other alternative, so this also checks that the count is stored as an
  // integer and not as text or a double.
  EXPECT_EQ(std::get<int64_t>(kopie->GetPropertyValue("Module")), 4);
  EXPECT_EQ(kopie->Zahl("KorrekturfaktorFuerEta"), 0.6);
  EXPECT_DOUBLE_EQ(kopie->Zahl("Iam50Grad"), 0.9);
  // The one choice in the box sets two properties, the kind number (4 before, 2 now) and the key
  // in ProductType, and they have to agree.
  EXPECT_EQ(kopie->Zahl("Luftkollektorart"), 2);
  EXPECT_EQ(kopie->ProductType, "VerglastPVBetriebenerVentilator");
}

TEST_F(LuftkollektorrahmenTest, RefusesAnEmptyNameAModuleCountAndAFactorThatAreNoNumbers) {
  // Blanks count as an empty name, 2.5 is a number but not whole, and 0 is whole but below 1. The
  // first three cases belong to the general page and the last to the flow page, so a save has to
  // ask both frames.
  const struct {
    const char* feld;
    const char* text;
    const char* meldung;
  } faelle[] = {
      {"AdvEditProductName", "  ", "Es wurde kein Produktname angegeben!"},
      {"AdvEditNumberOfModules", "2.5", "Die Modulanzahl muss eine ganze Zahl ab 1 sein!"},
      {"AdvEditNumberOfModules", "0", "Die Modulanzahl muss eine ganze Zahl ab 1 sein!"},
      {"AdvEditEtaCorrectionFactor", "hoch", "Der Korrekturfaktor bei min. Volumenstrom ist keine Zahl!"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.feld) + " " + f.text);
    // A new editor for each case, so that one wrong text cannot hide behind the previous one.
    auto e = kopieVon(VLAir20);
    feld<QLineEdit>(*e, f.feld)->setText(f.text);
    // Cleared so that the message compared below can come only from this save.
    meldungen.Meldungen.clear();
    e->ButtonSaveClick();
    EXPECT_NE(e->result(), QDialog::Accepted);
    EXPECT_EQ(letzteMeldung(), f.meldung);
    // The copy already has its ID before it is saved, so the lookup proves that a refused save
    // wrote nothing.
    EXPECT_EQ(repo->GetProductByID(e->Product->ID), nullptr);
  }
}

}  // namespace
