// The data-import dialog on the bundled example's system, opened as the
// system's data import opens it: defaults from the annual summary, the
// series a file and the system offer, the gap report and what OK and Cancel
// leave in the system's block and in the file.
#include "plugins/basis/dlg/datenimportdlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <cstring>
#include <functional>

#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/datenimportdaten.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/basis/stdsa.h"

namespace {

// Repeats one data line, each copy ended by a newline; 8760 copies make a year of hours (365 ·
// 24).
std::string stunden(int anzahl, const std::string& zeile) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) text += zeile + "\n";
  return text;
}

class DatenimportDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so without this return the code
    // below would go on with a system that may not have been loaded.
    if (HasFatalFailure()) return;
    // Enters the opener under the name the system's data import is shown by; TearDown sets the
    // entry back to nullptr so that it does not outlast the test.
    RegistriereKomponentendialog(Datenimportdialog, ZeigeDatenimportDlg);
    system = dynamic_cast<TStdSA*>(anlage.get());
    ASSERT_NE(system, nullptr);
    bool bereit = true;  // prepared as the variant prepares it after loading
    system->vorausrechne(nullptr, bereit, nullptr);
    // Copied after vorausrechne, so what the preparation writes into the block does not count as a
    // change when a test compares against it.
    vorher = system->Systemdatenblock();
  }
  void TearDown() override {
    RegistriereKomponentendialog(Datenimportdialog, nullptr);
    BeispielUmgebung::TearDown();
  }

  // Opens the system's data import; `handle` acts on the dialog and closes
  // it. A file dialog is answered with `gewaehlt`; the gap report is read
  // into `berichtszeilen` and closed.
  int32_t oeffne(const std::function<void(TDatenimportDlg&)>& handle) {
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      if (auto* datei = dynamic_cast<QFileDialog*>(&d)) {
        datei->selectFile(QtText(gewaehlt));
        return static_cast<int>(QDialog::Accepted);
      }
      if (auto* bericht = dynamic_cast<TMesslueckenDlg*>(&d)) {
        for (int i = 0; i < bericht->LVMessluecken->topLevelItemCount(); ++i) {
          const QTreeWidgetItem* z = bericht->LVMessluecken->topLevelItem(i);
          // One entry per report row, its first three columns joined, such as
          // "Aussentemperatur|1|10".
          berichtszeilen.push_back(StdText(z->text(0)) + "|" + StdText(z->text(1)) + "|" + StdText(z->text(2)));
        }
        return static_cast<int>(QDialog::Accepted);
      }
      // A cast to a reference: a dialog of any further kind throws std::bad_cast here instead of
      // being passed over.
      auto& dialog = dynamic_cast<TDatenimportDlg&>(d);
      dialog.show();
      handle(dialog);
      // No event loop runs here. The handler has already clicked the closing button, so the result
      // can be read at once; a handler that closes nothing would leave no meaningful code.
      return dialog.result();
    });
    const int32_t code = system->zeigeDatenimportDialog();
    // The opener above refers to this call's handler, so the former one has to be back before the
    // function returns.
    SetzeDialogOeffner(alt);

    return code;
  }
  // Writes the measured-data file into the test's folder; its path.
  std::string messdatei(const std::string& name, const std::string& text) {
    const std::string datei = pfad(name);
    // The temporary stream closes at the end of the statement, so the file is complete when its
    // path is returned; binary mode keeps the line ends as given, which the later text comparisons
    // rely on.
    std::ofstream(datei, std::ios::binary) << text;
    return datei;
  }
  static void waehleDatei(TDatenimportDlg& d) { d.BtnMessdatenladen->click(); }
  static void tippe(TDatenimportDlg& d, const char* name, double wert) { d.Edit(name)->SetWert(wert); }
  static double wert(TDatenimportDlg& d, const char* name) { return d.Edit(name)->GetWert(); }
  static double tagesverbrauchDatei(TDatenimportDlg& d) {
    return d.findChild<TAdvNEdit*>("NTagesverbrauchDatei")->GetWert();
  }

  TStdSA* system = nullptr;
  TSystemdaten vorher{};
  std::string gewaehlt;
  std::vector<std::string> berichtszeilen;
};

TEST_F(DatenimportDlgTest, WithoutAFileShowsTheAnnualSummaryAndCancelChangesNothing) {
  const int32_t code = oeffne([](TDatenimportDlg& d) {
    EXPECT_EQ(StdText(d.EStandort->text()), "Norditalien 45.000N 8.000E");
    EXPECT_NEAR(wert(d, "NBreitengrad"), 45.0, 1e-9);
    // East counts as negative in this field: 8.000E in the location text becomes -8.
    EXPECT_NEAR(wert(d, "NLaengengrad"), -8.0, 1e-9);
    EXPECT_EQ(wert(d, "NZeitzone"), 23.0);
    EXPECT_NEAR(wert(d, "NTagesverbrauch"), 0.16, 1e-9);  // 160 litres
    EXPECT_EQ(wert(d, "NHeizgrenztemperatur"), 12.0);
    EXPECT_EQ(wert(d, "NInnentemperatur"), 20.0);
    EXPECT_EQ(wert(d, "NTemperaturspreizung"), 2.0);
    EXPECT_TRUE(d.CBETemperaturspreizung->isChecked());
    // Without a file there is no series to choose, so each check box found here, apart from
    // CBVerbrauchsanpassung, has to be both unticked and disabled.
    for (QCheckBox* box : d.findChildren<QCheckBox*>()) {
      if (box == d.CBVerbrauchsanpassung) continue;
      EXPECT_FALSE(box->isChecked()) << StdText(box->objectName());
      EXPECT_FALSE(box->isEnabled()) << StdText(box->objectName());
    }
    d.BtnAbbrechen->click();
  });
  EXPECT_EQ(code, mrCancel);
  // Compares the whole block byte by byte, so a change in a field that no check names is noticed
  // too.
  EXPECT_EQ(std::memcmp(&system->Systemdatenblock(), &vorher, sizeof vorher), 0);
  // An OK without a change keeps the results: the defaults shown are no edit.
  EXPECT_EQ(oeffne([](TDatenimportDlg& d) { d.BtnOK->click(); }), mrOk);
  EXPECT_EQ(std::memcmp(&system->Systemdatenblock(), &vorher, sizeof vorher), 0);
}

TEST_F(DatenimportDlgTest, SwitchingTheImportOffClearsEveryLoad) {
  system->getKennungPtr()->Optionen = "WW=1";
  const std::string datei = messdatei("alt.mes", "E-WW Vorg\n" + stunden(8760, "100"));
  TSystemdaten& block = system->Systemdatenblock();
  // All three imports are made active on the same file, so that the one click on the switch-off
  // button has three records to clear.
  block.Datenimport.Aktiv = block.Prozesswaermeimport.Aktiv = block.Gebaeudeimport.Aktiv = 1;
  block.Datenimport.Datei.setze(datei);
  block.Prozesswaermeimport.Datei.setze(datei);
  block.Gebaeudeimport.Datei.setze(datei);
  const int32_t code = oeffne([](TDatenimportDlg& d) {
    d.BtnMessdateideaktivieren->click();
    d.BtnOK->click();
  });
  // An OK that changed the records answers 1000 + mrOk, while the OK without a change in the test
  // above answers plain mrOk.
  EXPECT_EQ(code, 1000 + mrOk);
  EXPECT_FALSE(block.Datenimport.Aktiv || block.Prozesswaermeimport.Aktiv || block.Gebaeudeimport.Aktiv);
  EXPECT_EQ(block.Datenimport.Datei.str() + block.Prozesswaermeimport.Datei.str() + block.Gebaeudeimport.Datei.str(), "");
}

TEST_F(DatenimportDlgTest, AHeaderThatCannotBeWrittenIsToldAndTheRecordsAreTaken) {
  gewaehlt = messdatei("x.mes", "G-W horizontal\n" + stunden(8760, "100"));
  // A folder with content takes the backup's name: x.bak can then neither be written as a file nor
  // be removed like an empty folder.
  std::filesystem::create_directories(pfad("x.bak/belegt"));  // the backup has no place
  const std::string vorherDatei = lies(gewaehlt);
  // Emptied so that the count of one below covers only what this dialog reports.
  meldungen.Nachrichten.clear();
  const int32_t code = oeffne([](TDatenimportDlg& d) {
    waehleDatei(d);
    d.CBGlobalstrahlung->click();
    d.BtnOK->click();
  });
  EXPECT_EQ(code, 1000 + mrOk);
  EXPECT_EQ(system->Systemdatenblock().Datenimport.Datei.str(), gewaehlt);
  EXPECT_TRUE(system->Systemdatenblock().Datenimport.MitGlobalstrahlung);
  EXPECT_EQ(lies(gewaehlt), vorherDatei);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_NE(meldungen.Nachrichten[0].find("Zusatzangaben konnten nicht"), std::string::npos);
}

TEST_F(DatenimportDlgTest, OffersTheSeriesTheFileAndTheSystemHave) {
  // The file offers hot water twice, as a volume column (10) and as an energy column (500), so the
  // checks below can tell which of the two was used.
  gewaehlt = messdatei("beide.mes", "T-W auSZen\tVp-WW vorg\tE-WW Vorg\tE-Heiz\tWGS\tRelF\n" +
                                       stunden(8760, "5\t10\t500\t100\t2\t80"));
  const struct {
    const char* name;
    const char* merkmale;
    bool heizung, wind;
  } faelle[] = {
      {"hot water only", "WW=1;Hzg=0;SB=0", false, false},
      {"with a pool", "WW=1;Hzg=0;SB=1", false, true},
      {"with heating", "WW=1;Hzg=1;SB=0", true, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // The previous case stored its import in the block; each case has to start from the prepared
    // state again.
    system->Systemdatenblock() = vorher;
    system->getKennungPtr()->Optionen = f.merkmale;
    const int32_t code = oeffne([&](TDatenimportDlg& d) {
      waehleDatei(d);
      EXPECT_TRUE(d.CBWarmwasser->isEnabled());
      EXPECT_EQ(StdText(d.CBWarmwasser->text()), "Warmwasserverbrauch (Menge)");
      // 10 litres · 24 hours = 240 litres = 0.24 m³.
      EXPECT_NEAR(tagesverbrauchDatei(d), 0.24, 1e-9);  // 10 litres an hour from the volume column
      EXPECT_EQ(d.CBHeizung->isEnabled(), f.heizung);
      // Wind and humidity follow the pool option: the file has both columns in each case, yet they
      // are enabled only with SB=1, and humidity stays hidden even then.
      EXPECT_EQ(d.CBWind->isEnabled(), f.wind);
      EXPECT_EQ(d.CBFeuchte->isEnabled(), f.wind);
      EXPECT_TRUE(d.CBFeuchte->isHidden());
      d.CBWarmwasser->click();
      EXPECT_TRUE(d.Einstellungen.MitWWEnergie);  // shown and checked with the energy column
      EXPECT_NEAR(tagesverbrauchDatei(d), 0.24, 1e-9);  // still the volume column, not taken as Wh
      d.BtnOK->click();
    });
    EXPECT_EQ(code, 1000 + mrOk);
    const TDatenimportRec& e = system->Systemdatenblock().Datenimport;
    EXPECT_TRUE(e.Aktiv);
    EXPECT_EQ(e.Datei.str(), gewaehlt);
    EXPECT_TRUE(e.MitWWVolumen);  // stored with the volume column
    EXPECT_FALSE(e.MitWWEnergie);
    EXPECT_FALSE(e.MitAussentemperatur);
  }
}

TEST_F(DatenimportDlgTest, DailyVolumeFromTheEnergyColumnAndTimeZoneStored) {
  system->getKennungPtr()->Optionen = "WW=1";
  gewaehlt = messdatei("energie.mes", "G-W horizontal\tE-WW Vorg\n" + stunden(8760, "100\t483.75"));
  const int32_t code = oeffne([](TDatenimportDlg& d) {
    waehleDatei(d);
    d.CBWarmwasser->click();
    d.CBGlobalstrahlung->click();
    // The cold water averages (10 + 14) / 2 = 12 °C between February and August, which leaves 60 -
    // 12 = 48 K to heat; the energy column gives 24 · 483.75 = 11,610 Wh a day.
    tippe(d, "NSolltemperatur", 60);
    tippe(d, "NTKWFeb", 10);
    tippe(d, "NTKWAug", 14);
    d.berechneTagesverbrauch();
    // 11,610 Wh a day over 48 K: 11610 · 3600 / 4180 / 48 / 1000 m³.
    EXPECT_NEAR(tagesverbrauchDatei(d), 0.2083, 5e-5);
    // Typed as -1 and stored as 23, the same zone counted round the day: -1 + 24 = 23.
    tippe(d, "NZeitzone", -1);
    d.BtnOK->click();
  });
  EXPECT_EQ(code, 1000 + mrOk);
  EXPECT_EQ(system->Systemdatenblock().Datenimport.Zeitzone, 23.0);
  EXPECT_EQ(system->Systemdatenblock().Datenimport.WWSolltemperatur, 60.0);
  // The header now carries the settings; the data lines are as they were.
  TMessdatenImport datei(gewaehlt);
  EXPECT_EQ(datei.getZahl("time Zone", 0), 23.0);
  const std::string neu = lies(gewaehlt);
  // The backup equals the new file from its column line on, so the settings were put in front of
  // that line and the rest was carried over unchanged. The original began with the column line,
  // hence the search for it.
  EXPECT_EQ(lies(pfad("energie.bak")), neu.substr(neu.find("G-W horizontal\t")));
}

TEST_F(DatenimportDlgTest, ReportsEveryTickedColumnWithGapsOnce) {
  system->getKennungPtr()->Optionen = "WW=1";
  // The first 10 hours lack temperature and radiation, the next 10 only radiation, and the last
  // 8740 are complete. That makes 10 empty hours for temperature and 10 + 10 = 20 for radiation;
  // the energy column has no gap and so gets no row.
  gewaehlt = messdatei("luecken.mes", "T-W auSZen\tG-W horizontal\tE-WW Vorg\n" + stunden(10, "\t\t100") +
                                         stunden(10, "5\t\t100") + stunden(8740, "5\t200\t100"));
  oeffne([](TDatenimportDlg& d) {
    waehleDatei(d);
    for (QCheckBox* box : {d.CBAussentemperatur, d.CBGlobalstrahlung, d.CBWarmwasser}) box->click();
    d.BtnOK->click();
  });
  EXPECT_EQ(berichtszeilen, (std::vector<std::string>{"Aussentemperatur|1|10", "Globalstrahlung|1|20"}));
}

TEST_F(DatenimportDlgTest, AnOkRefusedByAnInvalidEditLeavesFileAndBlock) {
  gewaehlt = messdatei("x.mes", "G-W horizontal\n" + stunden(8760, "100"));
  const std::string vorherDatei = lies(gewaehlt);
  bool offen = false;
  oeffne([&](TDatenimportDlg& d) {
    waehleDatei(d);
    d.CBGlobalstrahlung->click();
    // The text goes straight into the inner edit, because SetWert takes only a number and could
    // not produce an invalid entry.
    d.Edit("NBreitengrad")->Edit().setText(QStringLiteral("Nord"));
    d.BtnOK->click();
    // Read before Cancel is clicked, since closing the dialog sets a result of its own.
    offen = d.result() != mrOk;
    d.BtnAbbrechen->click();
  });
  EXPECT_TRUE(offen);
  EXPECT_EQ(lies(gewaehlt), vorherDatei);
  // No backup exists either, so the refusal came before any step of writing the file.
  EXPECT_FALSE(std::filesystem::exists(pfad("x.bak")));
  EXPECT_EQ(std::memcmp(&system->Systemdatenblock(), &vorher, sizeof vorher), 0);
}

}  // namespace
