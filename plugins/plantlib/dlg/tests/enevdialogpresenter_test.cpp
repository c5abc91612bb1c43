// The energy-saving regulation check from the system to the dialog and
// back: the module the system keeps, what "SchliesZen" and "Abbrechen" leave
// in its block, the module in a saved variant, and the presenter's checks
// before the yield page with its year simulation (the real one, on the
// bundled type-A example and the shipped climate file).
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "foundation/einstellungen/projekt.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/enevdialogpresenter.h"
#include "plugins/plantlib/dlg/enevframegebaeude.h"
#include "plugins/plantlib/dlg/enevframeheizung.h"
#include "plugins/plantlib/dlg/enevsimulationprogressdlg.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevmodul.h"

namespace {

namespace fs = std::filesystem;

class EnEVPresenterTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    Pfade().Binpfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/";
    Pfade().Profilpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/Profiles/";
    Pfade().Benutzerpfad = pfad("benutzer/");
    fs::create_directories(Pfade().Benutzerpfad);
    RegistriereKomponentendialog(EnEVDialogklasse, ZeigeEnEVDialog);
  }
  void TearDown() override {
    RegistriereKomponentendialog(EnEVDialogklasse, nullptr);
    Pfade().Profilpfad.clear();
    BeispielUmgebung::TearDown();
  }

  // The system's EnEV module, nullptr when it has none.
  static EnEVModul* modul(TAbstractKomp& system) {
    TAbstractKomp* gefunden = nullptr;
    system.geturkompdata(DatenIdEnEVModul, &gefunden);
    return dynamic_cast<EnEVModul*>(gefunden);
  }
  // Opens the check on the system as the variant window does; `handle`
  // acts on the dialog, which it must close.
  bool oeffne(TAbstractKomp& system, const std::function<void(TDlgEnEVDialog&)>& handle) {
    const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& d) {
      auto& dialog = dynamic_cast<TDlgEnEVDialog&>(d);
      d.show();
      handle(dialog);
      EXPECT_FALSE(d.isVisible()) << "the dialog stayed open";
      return d.result();
    });
    const bool gezeigt = system.zeigeEnEV(&projekt);
    SetzeDialogOeffner(vorher);
    return gezeigt;
  }
  // A new variant of the type-A system with space heating, made as the
  // program makes one, with the bundled weather.
  TKomponentenPlatz neueTypAHzg() {
    TKomponentenPlatz hzg(ErzeugeKomponente("Solaranlagen", "Tsatypa_hzg"));
    if (hzg) hzg->init(true, "Typ A Heizung", &fenster, nullptr, 0, 0);
    return hzg;
  }
  static std::vector<uint8_t> bytes(EnEVModul& m) {
    const auto* b = reinterpret_cast<const uint8_t*>(&m.Parameter());
    return {b, b + sizeof(EnEVParameterblock)};
  }
  static TEnEVFrameGebaeude& gebaeude(TDlgEnEVDialog& d) {
    return dynamic_cast<TEnEVFrameGebaeude&>(*d.Seite(EnEVSeite::Gebaeude));
  }

  Projekt projekt;
};

// The first showing makes the module in the system's extra place;
// "SchliesZen" stores the building; the second showing finds the same
// module and shows the stored area; "Abbrechen" after edits leaves all 248
// bytes; the saved variant loads again with the module and its block.
TEST_F(EnEVPresenterTest, TheModuleKeepsWhatSchliesZenStoredAndOnlyThat) {
  const size_t plaetze = anlage->getUnterkomponenten().size();
  ASSERT_EQ(modul(*anlage), nullptr);
  EXPECT_TRUE(oeffne(*anlage, [&](TDlgEnEVDialog& d) {
    TEnEVFrameGebaeude& g = gebaeude(d);
    d.schalteUm(EnEVSeite::Gebaeude);
    verlasse(*g.NE_BeheizteWohnflaeche, 210.0);
    g.RB_Mehrfamilienhaus->click();
    d.BtnOK->click();
  }));
  ASSERT_EQ(anlage->getUnterkomponenten().size(), plaetze + 1);
  EnEVModul* erstes = modul(*anlage);
  ASSERT_NE(erstes, nullptr);
  EXPECT_EQ(anlage->getUnterkomponenten().back().get(), erstes);
  EXPECT_EQ(erstes->Anlage(), anlage.get());
  EXPECT_DOUBLE_EQ(erstes->Parameter().BeheizteWohnflaeche, 210.0);
  EXPECT_EQ(erstes->Parameter().Haustyp, 2);
  const std::vector<uint8_t> gespeichert = bytes(*erstes);

  EXPECT_TRUE(oeffne(*anlage, [&](TDlgEnEVDialog& d) {
    TEnEVFrameGebaeude& g = gebaeude(d);
    EXPECT_DOUBLE_EQ(g.NE_BeheizteWohnflaeche->GetWert(), 210.0);
    EXPECT_TRUE(g.RB_Mehrfamilienhaus->isChecked());
    verlasse(*g.NE_BeheizteWohnflaeche, 90.0);
    g.RB_Einfamilienhaus->click();
    d.BtnCancel->click();
  }));
  EXPECT_EQ(anlage->getUnterkomponenten().size(), plaetze + 1);
  EXPECT_EQ(modul(*anlage), erstes);
  EXPECT_EQ(bytes(*erstes), gespeichert);

  const std::string datei = projektordner + "MitEnEV.var";
  SpeichereKomponentendatei(*anlage, datei);
  TKomponentenPlatz geladen = LadeAnlage(KomponentenFabrik(), &fenster, datei);
  ASSERT_EQ(geladen->getUnterkomponenten().size(), plaetze + 1);
  EnEVModul* wieder = modul(*geladen);
  ASSERT_NE(wieder, nullptr);
  EXPECT_EQ(bytes(*wieder), gespeichert);
}

// The module the check leaves in the system takes no part in the system's
// year: the check's own run of a copy of the system gives the same yield and
// demand with the module as before it.
TEST_F(EnEVPresenterTest, TheModuleLeavesTheSystemsYearAsItWas) {
  const auto jahr = [&] {
    EnEVModell m(ErfasseEnEVSolaranlage(*anlage), EnEVStandardparameter());
    m.Standard().rechne();
    m.Planung().rechne();
    m.Simulation().bereiteVor();
    m.Simulation().simuliere();
    EXPECT_TRUE(m.Simulation().ErgebnisseGueltig());
    const EnEVEnergien& e = m.Simulation().Energien();
    return std::pair(e.Solarertrag.Summe(), e.Warmwasser_Erzeuger.Summe());
  };
  const auto ohne = jahr();
  EXPECT_GT(ohne.first, 0.0);
  EXPECT_TRUE(oeffne(*anlage, [](TDlgEnEVDialog& d) { d.BtnOK->click(); }));
  ASSERT_NE(modul(*anlage), nullptr);
  EXPECT_EQ(jahr(), ohne);
}

// On the combined system in the useful-energy input, "SchliesZen" stores
// the typed month and the generator output the standard calculation
// computed from it (more than the useful energy: the losses on its way).
TEST_F(EnEVPresenterTest, SchliesZenStoresTheComputedGeneratorOutputOfTheUsefulEnergyInput) {
  TKomponentenPlatz hzg = neueTypAHzg();
  ASSERT_TRUE(hzg);
  EXPECT_TRUE(oeffne(*hzg, [&](TDlgEnEVDialog& d) {
    auto& h = dynamic_cast<TEnEVFrameHeizung&>(*d.Seite(EnEVSeite::Heizung));
    d.schalteUm(EnEVSeite::Heizung);
    ASSERT_TRUE(h.PN_Heizung->isVisible());
    h.RB_Nutzenergie->click();
    h.GR_Heizung->item(0, 0)->setText("1500");
    d.BtnOK->click();
  }));
  EnEVModul* m = modul(*hzg);
  ASSERT_NE(m, nullptr);
  const EnEVParameterblock& block = m->Parameter();
  EXPECT_EQ(block.Eingabeart, 1);
  EXPECT_DOUBLE_EQ(block.Heizwaerme_Nutzenergie[0], 1500.0);
  EnEVModell nachgerechnet(ErfasseEnEVSolaranlage(*hzg), block);
  nachgerechnet.Standard().rechne();
  const MonatsWerte& erzeuger = nachgerechnet.Standard().Energien().Heizwaerme_Erzeuger;
  for (int monat = 0; monat < 12; ++monat) EXPECT_DOUBLE_EQ(block.Heizwaerme_Erzeuger[monat], erzeuger.Wert(monat));
  EXPECT_GT(block.Heizwaerme_Erzeuger[0], 1500.0);
}

// The presenter on a shown dialog of the type-A example, as the module's
// opener makes it, without the modal loop.
class EnEVPresenterLauf : public EnEVPresenterTest {
 protected:
  void SetUp() override {
    EnEVPresenterTest::SetUp();
    block = EnEVStandardparameter();
  }
  void TearDown() override {
    presenter.reset();
    dialogfenster.reset();
    EnEVPresenterTest::TearDown();
  }
  // A new dialog with its presenter, shown modal for the whole program as
  // the module shows it (the first showing computes).
  void starte() {
    presenter.reset();
    dialogfenster = std::make_unique<TDlgEnEVDialog>();
    presenter = std::make_unique<EnEVDialogPresenter>(*dialogfenster, projekt, block, *anlage);
    dialogfenster->setWindowModality(Qt::ApplicationModal);
    dialogfenster->show();
  }
  // Asks for the yield page, answering the question with `antwort`, and
  // waits out the pause after a run.
  void solarertrag(int antwort) {
    meldungen.Antworten = {antwort};
    dialogfenster->BT_ShowSolarertrag->click();
    for (int i = 0; i < 100 && presenter->Wartet(); ++i) QTest::qWait(20);
    ASSERT_FALSE(presenter->Wartet());
  }
  size_t fragen() const {
    size_t n = 0;
    for (const TMeldung& m : meldungen.Meldungen)
      n += m.Text == "Es liegen keine guEltigen Simulationsergebnisse vor. Jetzt simulieren?" ? 1 : 0;
    return n;
  }
  bool gueltig() { return presenter->Modell().Simulation().ErgebnisseGueltig(); }

  EnEVParameterblock block{};
  std::unique_ptr<TDlgEnEVDialog> dialogfenster;
  std::unique_ptr<EnEVDialogPresenter> presenter;
};

// A heated area below 0.001 m² is refused before anything is asked: the
// error box and the building page.
TEST_F(EnEVPresenterLauf, ATooSmallAreaShowsTheErrorAndTheBuildingPage) {
  block.BeheizteWohnflaeche = 0.0009;
  starte();
  solarertrag(mrYes);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Bitte geben Sie fuEr die beheizte WohnflaEche einen Wert groEsZer Null ein.");
  EXPECT_EQ(dialogfenster->AktiveSeite(), EnEVSeite::Gebaeude);
  EXPECT_FALSE(gueltig());
}

// "No" runs nothing; "Yes" runs the year and the dialog comes back after
// the pause; with valid results nothing is asked; a new house type makes
// them not valid and the next yield page asks again.
TEST_F(EnEVPresenterLauf, ChangingTheHouseTypeInvalidatesTheRunAndTheYieldPageAsksAgain) {
  starte();
  solarertrag(mrNo);
  EXPECT_EQ(fragen(), 1u);
  EXPECT_FALSE(gueltig());

  fenster.Klimadateien.clear();
  solarertrag(mrYes);
  EXPECT_EQ(fragen(), 2u);
  ASSERT_TRUE(gueltig());
  // The run's copy loaded the regulation's climate file without telling the variant's window.
  EXPECT_TRUE(fenster.Klimadateien.empty());
  EXPECT_TRUE(dialogfenster->isEnabled());
  EXPECT_FALSE(presenter->Fortschrittsfenster().isVisible());
  EXPECT_EQ(presenter->Fortschrittsfenster().Tag(), 365);
  EXPECT_EQ(presenter->Fortschrittsfenster().LBL_Tag->text(), "Tag 365/365");

  solarertrag(mrYes);  // valid: nothing asked
  EXPECT_EQ(fragen(), 2u);

  // The report asks nothing either; when it cannot start (its data file
  // cannot be written) the planner is told and the wait cursor is gone.
  Pfade().Benutzerpfad = pfad("fehlt/");
  meldungen.Meldungen.clear();
  dialogfenster->BT_ShowReport->click();
  Pfade().Benutzerpfad = pfad("benutzer/");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Der Projektbericht kann nicht gestartet werden.");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  dialogfenster->schalteUm(EnEVSeite::Gebaeude);
  gebaeude(*dialogfenster).RB_Mehrfamilienhaus->click();
  EXPECT_FALSE(gueltig());
  EXPECT_EQ(presenter->Modell().Gebaeude().Haustyp, 2);
  solarertrag(mrNo);
  EXPECT_EQ(fragen(), 1u);  // since the report's
}

// "Abbrechen" of the progress window stops the year in the day it was
// pressed: the results stay not valid, the dialog comes back, and the yield
// page asks again.
TEST_F(EnEVPresenterLauf, CancellingTheRunLeavesTheResultsInvalid) {
  starte();
  EnEVDialogPresenter& p = *presenter;
  int letzterTag = 0;
  p.Modell().Simulation().setFortschritt([&](const TSimZeit& zeit) {
    if (zeit.TagDesJahres == 40 && !p.Fortschrittsfenster().Abgebrochen()) {
      EXPECT_TRUE(p.Fortschrittsfenster().isVisible());
      EXPECT_TRUE(p.Fortschrittsfenster().isEnabled());
      EXPECT_FALSE(dialogfenster->isEnabled());
      // Pressed as a user presses it, through the window system, where the
      // modal dialog would block the windows that are not its own.
      QPushButton& knopf = *p.Fortschrittsfenster().BtnAbbrechen;
      QTest::mouseClick(p.Fortschrittsfenster().windowHandle(), Qt::LeftButton, {},
                        knopf.mapTo(&p.Fortschrittsfenster(), knopf.rect().center()));
    }
    letzterTag = zeit.TagDesJahres;
    p.fortschritt(zeit);
  });
  solarertrag(mrYes);
  EXPECT_EQ(letzterTag, 40);
  // The stop shows no further day.
  EXPECT_EQ(p.Fortschrittsfenster().Tag(), 39);
  EXPECT_EQ(p.Fortschrittsfenster().PB_Fortschritt->value(), 38);
  EXPECT_EQ(p.Fortschrittsfenster().LBL_Tag->text(), "Tag 39/365");
  EXPECT_FALSE(gueltig());
  EXPECT_TRUE(dialogfenster->isEnabled());
  EXPECT_FALSE(p.Fortschrittsfenster().isVisible());
  EXPECT_FALSE(fs::exists(Pfade().Benutzerpfad + EnEVErgebnisdatei));

  solarertrag(mrNo);
  EXPECT_EQ(fragen(), 2u);
}

// What keeps the preparation from setting up the copy is told, and nothing
// runs: a program error of the copy as information, a missing climate file
// as the preparation's error.
TEST_F(EnEVPresenterLauf, APreparationThatFailsIsToldAndRunsNothing) {
  struct Fall {
    const char* name;
    std::function<void()> stoere;
    TMsgDlgType art;
    const char* text;
  };
  const Fall faelle[] = {
      {"the copy cannot be made",
       [] { SetzeKomponentenFabrik([](const std::string&, const std::string&) -> TAbstractKomp* { return nullptr; }); },
       mtInformation, "konnte nicht erstellt"},
      {"no climate file", [] { Pfade().Binpfad = "/nirgends/"; }, mtError, "/nirgends/EnEV_Klimadatensatz.wbv"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    starte();
    const TKomponentenFabrik fabrik = KomponentenFabrik();
    const std::string bin = Pfade().Binpfad;
    f.stoere();
    meldungen.Meldungen.clear();
    solarertrag(mrYes);
    SetzeKomponentenFabrik(fabrik);
    Pfade().Binpfad = bin;
    ASSERT_EQ(meldungen.Meldungen.size(), 2u);
    EXPECT_EQ(meldungen.Meldungen[1].Art, f.art);
    EXPECT_NE(meldungen.Meldungen[1].Text.find(f.text), std::string::npos) << meldungen.Meldungen[1].Text;
    EXPECT_FALSE(gueltig());
    EXPECT_TRUE(dialogfenster->isEnabled());
    EXPECT_FALSE(presenter->Fortschrittsfenster().isVisible());
    presenter.reset();
  }
}

}  // namespace
