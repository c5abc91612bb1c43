// The options dialog: the defaults of an empty settings file, what OK
// stores and leaves alone, the update page, and the unit system, which is
// activated only after the settings were stored and gives the user's own
// table back when chosen again.
#include "app/dialoge/optionendlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "app/dialoge/frwetter.h"
#include "app/dialoge/tests/dialogumgebung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/nedit.h"

namespace {

class OptionenTest : public DialogUmgebung {
 protected:
  // Shows the dialog; `handle` works on it before OK is pressed.
  bool zeige(const std::function<void(TOptionenDlg&)>& handle, bool updateSeite = false) {
    // click() runs the OK handler before it returns, so result() is already final. A refused OK
    // leaves the result at 0, which makes the dialog count as rejected and zeige return false. The
    // lambda refers to `handle` of this call, so each call of zeige installs a new one.
    oeffner = [&](QDialog& d) {
      auto& dialog = static_cast<TOptionenDlg&>(d);
      handle(dialog);
      dialog.findChild<QPushButton*>("BtnOK")->click();
      return dialog.result();
    };
    TOptionenHost host;
    // Counts the refreshes the dialog asks its host for; tests expect one after a stored OK and
    // none after a refused one.
    host.Aktualisiere = [this] { ++aktualisiert; };
    return ZeigeOptionenDialog(nullptr, Pfade(), host, updateSeite);
  }
  // click() is used instead of setChecked() so that handlers of the clicked signal run as they do
  // for a user.
  static void waehle(TOptionenDlg& d, const char* knopf) { d.findChild<QRadioButton*>(knopf)->click(); }
  static std::string text(TOptionenDlg& d, const char* edit) {
    // The entries are of two widget types. A TAdvNEdit is looked for first and read through its
    // inner edit; otherwise the name must belong to a QLineEdit, as the result is used without a
    // null check.
    if (auto* a = d.findChild<TAdvNEdit*>(edit)) return a->Edit().text().toStdString();
    return d.findChild<QLineEdit*>(edit)->text().toStdString();
  }
  // Placed in TearDown so that the check covers every test of this class, and done before the base
  // class takes its own things down.
  void TearDown() override {
    // Nothing but the question of an invalid entry is ever said.
    for (const TMeldung& m : meldungen.Meldungen) EXPECT_EQ(m.Art, mtError) << m.Text;
    DialogUmgebung::TearDown();
  }
  int aktualisiert = 0;
};

TEST_F(OptionenTest, AnEmptySettingsFileShowsTheDefaults) {
  std::string standardtext;
  EXPECT_TRUE(zeige([&](TOptionenDlg& d) {
    EXPECT_EQ(d.Seiten()->currentWidget()->objectName(), "TabSheetWirtschaftlichkeit");
    const std::vector<std::pair<const char*, const char*>> werte = {
        {"nLebensdauer", "20"}, {"nKapitalzins", "2.5"}, {"nInvestitionen_kw", "2000"},
        {"EStromkosten", "0.3"}, {"nPS_Energiebezug", "3"}, {"nPS_Wartung", "1.5"},
        {"Zeile1", "-"},         {"Zeile2", "-"},         {"ED_UpdateProxyPort", "0"}};
    for (const auto& [name, wert] : werte) EXPECT_EQ(text(d, name), wert) << name;
    for (const char* an : {"CBLogo", "CHK_AutomaticInternetUpdate", "CheckBoxENEV", "CheckBoxAssistent",
                           "CheckBoxAnteiligeEnergie"})
      EXPECT_TRUE(d.findChild<QCheckBox*>(an)->isChecked()) << an;
    EXPECT_FALSE(d.findChild<QCheckBox*>("CHK_UpdateUseProxy")->isChecked());
    for (const char* gewaehlt : {"RB_EinheitenNutzer", "RB_BrennstoffHu", "RB_DisclaimerQUEL"})
      EXPECT_TRUE(d.findChild<QRadioButton*>(gewaehlt)->isChecked()) << gewaehlt;
    EXPECT_EQ(d.findChild<QComboBox*>("ComboBoxLocalization")->currentText(), "Not defined");
    // Copied into a variable outside the lambda because it is compared after zeige has returned
    // and the dialog is closed.
    standardtext = d.findChild<QPlainTextEdit*>("Memo1")->toPlainText().toStdString();
  }));
  EXPECT_EQ(standardtext, TOptionenDlg::StandardAbschlusstext());
  EXPECT_NE(standardtext.find("Quelvo Pro 5.0"), std::string::npos);
  // The streamed part is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  // Opened after zeige so that it reads what OK has written. The untouched default text is stored
  // as well, while the report language stays without a key.
  const TIniDatei ini(ProgrammIniDatei());
  EXPECT_EQ(ini.LiesString("Disclaimer", "Text", ""), standardtext);
  EXPECT_FALSE(ini.SchluesselVorhanden("Languages", "langprojectreport"));
  EXPECT_EQ(ini.LiesFloat("Wirtschaftlichkeit", "spezInvestitionen", 0), 2000);
  EXPECT_EQ(aktualisiert, 1);
}

TEST_F(OptionenTest, UpdateKonfigurierenOpensOnTheUpdatePage) {
  // The last argument asks for the update page; without it the dialog opens on the page checked in
  // the first test.
  zeige([](TOptionenDlg& d) { EXPECT_EQ(d.Seiten()->currentWidget()->objectName(), "TabSheetUpdate"); }, true);
}

TEST_F(OptionenTest, TheWeatherFrameShowsAndStoresTheDefaultWeather) {
  // The path need not exist: the frame is expected to show just the file name taken from it.
  IniSchreibeString(ProgrammIniDatei(), "Default", "Klimadaten", "/irgendwo/PVGIS_TMY_45N_8E.wbv");
  IniSchreibeString(ProgrammIniDatei(), "Default", "Standort", "Norditalien");
  zeige([](TOptionenDlg& d) {
    EXPECT_EQ(d.Wetterrahmen()->EWetterdatensatz->text(), "PVGIS_TMY_45N_8E.wbv");
    EXPECT_EQ(d.Wetterrahmen()->EStandort->text(), "Norditalien");
    // setText leaves the edit unmodified in Qt's sense, and the new site is still stored, so
    // storing does not depend on that flag.
    d.Wetterrahmen()->EStandort->setText("Turin");
  });
  EXPECT_EQ(IniLiesString(ProgrammIniDatei(), "Default", "Standort", ""), "Turin");
}

TEST_F(OptionenTest, SIThenTheUserDefinedSystemGivesTheUsersTableBack) {
  // The extra line makes the user's table differ from the shipped ones. Without it, a fresh copy
  // of a shipped table could pass for the restored one.
  schreibe(EinheitenDatei(), lies(EinheitenDatei()) + "G\tEigene\n");
  const std::string eigene = lies(EinheitenDatei());
  EXPECT_TRUE(zeige([](TOptionenDlg& d) { waehle(d, "RB_EinheitenSI"); }));
  EXPECT_EQ(lies(EinheitenDatei()), lies(pfad("programm/bin/units/einheitenSi.txt")));
  // The default -1 is no valid choice here, so a missing key cannot be mistaken for one: 1 stands
  // for SI, 0 for the user's own system.
  EXPECT_EQ(IniLiesInteger(ProgrammIniDatei(), "Einheiten", "WertArt", -1), 1);
  EXPECT_TRUE(zeige([](TOptionenDlg& d) {
    // The second dialog is a new one, so the checked button shows that the choice was read back
    // from the settings.
    EXPECT_TRUE(d.findChild<QRadioButton*>("RB_EinheitenSI")->isChecked());
    waehle(d, "RB_EinheitenNutzer");
  }));
  EXPECT_EQ(lies(EinheitenDatei()), eigene);
  EXPECT_EQ(IniLiesInteger(ProgrammIniDatei(), "Einheiten", "WertArt", -1), 0);
}

TEST_F(OptionenTest, AnOkRefusedByAnInvalidEntryStoresAndInstallsNothing) {
  const std::string tabelle = lies(EinheitenDatei());
  EXPECT_FALSE(zeige([](TOptionenDlg& d) {
    // A valid change is combined with an invalid entry on purpose: the unit system must not be
    // installed when another field stops OK.
    waehle(d, "RB_EinheitenUS");
    d.Feld("nLebensdauer")->setText("zwanzig");
  }));
  EXPECT_EQ(lies(EinheitenDatei()), tabelle);
  EXPECT_EQ(IniLiesInteger(ProgrammIniDatei(), "Einheiten", "WertArt", -1), 0);
  // Not even the valid entries were written, so the check has to come before the first store.
  EXPECT_FALSE(TIniDatei(ProgrammIniDatei()).SektionVorhanden("Wirtschaftlichkeit"));
  EXPECT_EQ(aktualisiert, 0);
  EXPECT_FALSE(meldungen.Meldungen.empty());
}

TEST_F(OptionenTest, TheReportLanguageIsStoredOnlyWhenItDiffers) {
  IniSchreibeInteger(ProgrammIniDatei(), "Languages", "PB_AbwSprache", 1);
  zeige([](TOptionenDlg& d) { EXPECT_TRUE(d.findChild<QCheckBox*>("CheckBoxAbwSprache")->isChecked()); });
  // Ticking alone writes no language; the key is expected to appear only with a language that
  // differs.
  EXPECT_FALSE(TIniDatei(ProgrammIniDatei()).SchluesselVorhanden("Languages", "langprojectreport"));
  zeige([](TOptionenDlg& d) { d.findChild<QCheckBox*>("CheckBoxAbwSprache")->click(); });
  // The default is true, so false can come only from the file: unticking was stored.
  EXPECT_FALSE(IniLiesBool(ProgrammIniDatei(), "Languages", "PB_AbwSprache", true));
  EXPECT_FALSE(TIniDatei(ProgrammIniDatei()).SchluesselVorhanden("Languages", "langprojectreport"));
}

}  // namespace
