// The dialogs of the store test benches on benches made through the module
// manager, opened through the bench's showdialog as the windowed program
// opens them; the file dialog answers with the test's choice.
#include "plugins/plantlib/dlg/dlgsatest.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/plantlib/satestkombisp.h"
#include "plugins/plantlib/satestwwspbiv.h"

namespace {

class SATestDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
  }
  void TearDown() override {
    SetzeDialogOeffner({});
    bank.reset();  // before the plug-in holding its code closes
    BeispielUmgebung::TearDown();
  }

  void erzeuge(const char* klasse) {
    TAbstractKomp* k = ErzeugeKomponente("Solaranlagen", klasse);
    ASSERT_NE(k, nullptr) << klasse;
    k->init(true, "", &fenster, nullptr, 0, 0);
    bank.reset(k);
  }
  std::vector<uint8_t> bytes() {
    const std::span<uint8_t> b = dynamic_cast<TUrKomp&>(*bank).Parameterbytes();
    return {b.begin(), b.end()};
  }
  template <typename T>
  T& parameter() {
    const std::span<uint8_t> b = dynamic_cast<TUrKomp&>(*bank).Parameterbytes();
    if (b.size() != sizeof(T)) throw std::logic_error("Parameterblock anderer GroeSZe");
    return *reinterpret_cast<T*>(b.data());
  }
  std::string anzeigename() {
    bool flag = false;
    std::string text;
    bank->getAnzeigename(flag, text, 255);
    return text;
  }
  // A file of a few rig lines (1.5 minutes apart) in the test's folder.
  std::string datei(const std::string& name) {
    const std::string p = pfad(name);
    std::filesystem::create_directories(std::filesystem::path(p).parent_path());
    std::ofstream aus(p, std::ios::binary);
    for (int i = 0; i < 8; ++i) {
      char zeile[64];
      std::snprintf(zeile, sizeof zeile, "%7.3f%7.1f%7.1f%7.1f\r\n", i * 0.025, 20.0, 10.0, 45.0);
      aus << zeile;
    }
    return p;
  }

  // Opens the bench's dialog (of class TDlg); `pruefe` acts on it and the
  // button `knopf` closes it. The file dialog chooses `gewaehlt`, or is
  // cancelled while that is empty. The result code.
  template <typename TDlg, typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    SetzeDialogOeffner([&](QDialog& d) {
      if (auto* datei = dynamic_cast<QFileDialog*>(&d)) {
        const QStringList vorgabe = datei->selectedFiles();
        dateivorgabe = vorgabe.isEmpty() ? "" : StdText(vorgabe.front());
        if (gewaehlt.empty()) return static_cast<int>(QDialog::Rejected);
        datei->selectFile(QtText(gewaehlt));
        return static_cast<int>(QDialog::Accepted);
      }
      auto* dialog = dynamic_cast<TDlg*>(&d);
      if (dialog == nullptr) {
        ADD_FAILURE() << "unerwartet " << d.objectName().toStdString();
        return 2;
      }
      d.show();
      pruefe(*dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    int32_t code = -10;
    bank->showdialog(code, nullptr);
    return code;
  }
  static std::string text(const QLabel* label) { return StdText(label->text()); }
  // Both benches keep the sequence's path behind the reserved first byte.
  ShortString<255>& sequenzfeld() {
    return *reinterpret_cast<ShortString<255>*>(dynamic_cast<TUrKomp&>(*bank).Parameterbytes().data() + 1);
  }

  std::string gewaehlt;
  std::string dateivorgabe;  // the file the last file dialog started at
  TKomponentenPlatz bank;
};

// The bivalent bench loads a chosen sequence at once; OK stores its path,
// cancel puts the stored one back, also into the bench.
TEST_F(SATestDlgTest, BivalentBenchLoadsTheChosenSequenceAndCancelPutsTheStoredOneBack) {
  erzeuge("TSATestWWSPBIV");
  const std::string alt = datei("alt.dat");
  gewaehlt = datei("Messungen/neu.dat");

  const int32_t ok = zeige<TSATestWWSpBivDlg>("BtnOK", [&](TSATestWWSpBivDlg& d) {
    EXPECT_EQ(text(d.LMessdatei), "keine Datei geladen");
    d.BtnMessSequenzladen->click();
    EXPECT_EQ(text(d.LMessdatei), gewaehlt);
    EXPECT_EQ(anzeigename(), "Messreihe: neu.dat");
  });
  EXPECT_EQ(ok, 1001);
  EXPECT_EQ(parameter<TSATestWWSPBIVData>().Messdatei.str(), gewaehlt);

  parameter<TSATestWWSPBIVData>().Messdatei = alt;
  const std::vector<uint8_t> vorher = bytes();
  const int32_t abbruch = zeige<TSATestWWSpBivDlg>("BtnAbbruch", [&](TSATestWWSpBivDlg& d) {
    EXPECT_EQ(text(d.LMessdatei), alt);
    d.BtnMessSequenzladen->click();
    EXPECT_EQ(anzeigename(), "Messreihe: neu.dat");
  });
  EXPECT_EQ(abbruch, 2);
  EXPECT_EQ(bytes(), vorher);
  EXPECT_EQ(anzeigename(), "Messreihe: alt.dat");
}

// What a label says never becomes a path: without a choice OK changes
// nothing, also when the stored files are gone; a path that the stored
// field would cut or could not hold is refused with a message.
TEST_F(SATestDlgTest, KeepsTheStoredPathsUnlessAFittingFileIsChosen) {
  // Inside the test's folder longer than 255 characters.
  const std::string lang = std::string(120, 'a') + "/" + std::string(120, 'b') + "/s.dat";
  struct Fall {
    const char* klasse;
    std::string gewaehlt;
    int32_t meldungen;
  };
  const Fall faelle[] = {
      {"TSATestWWSPBIV", "", 0},
      {"TSATestKombiSp", "", 0},
      {"TSATestWWSPBIV", lang, 1},
      {"TSATestKombiSp", lang, 1},
      {"TSATestKombiSp", "\u041f\u0440\u043e\u0431\u0430/s.dat", 1},  // no Windows-1252 characters
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " " + f.gewaehlt);
    erzeuge(f.klasse);
    meldungen.Meldungen.clear();
    gewaehlt = f.gewaehlt.empty() ? "" : datei(f.gewaehlt);
    sequenzfeld() = "/nicht/da.dat";
    const std::vector<uint8_t> vorher = bytes();
    const auto pruefe = [&](TSATestSequenzDlg& d) {
      d.BtnMessSequenzladen->click();
      EXPECT_EQ(text(d.LMessdatei), "keine Datei geladen");
    };
    const int32_t code = std::string(f.klasse) == "TSATestWWSPBIV"
                             ? zeige<TSATestWWSpBivDlg>("BtnOK", pruefe)
                             : zeige<TSATestKombiSpDlg>("BtnOK", pruefe);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(bytes(), vorher);
    EXPECT_EQ(meldungen.Meldungen.size(), static_cast<size_t>(f.meldungen));
  }
}

// The combination bench takes the sensor file beside a ".dat" sequence (in
// any case of the extension) when it exists; OK stores both paths, the make
// and the fitting flag.
TEST_F(SATestDlgTest, CombinationBenchFindsTheSensorFileBesideTheSequence) {
  struct Fall {
    const char* sequenz;
    const char* fuehler;  // made beside it; nullptr: none
    bool gefunden;
  };
  const Fall faelle[] = {
      {"a/Versuch.dat", "a/Versuch.stm", true},
      {"b/Versuch.DAT", "b/Versuch.stm", true},
      {"c/Versuch.dat", nullptr, false},
      {"d/Versuch.txt", "d/Versuch.stm", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sequenz);
    erzeuge("TSATestKombiSp");
    gewaehlt = datei(f.sequenz);
    const std::string fuehler = f.fuehler != nullptr ? datei(f.fuehler) : "";
    const int32_t code = zeige<TSATestKombiSpDlg>("BtnOK", [&](TSATestKombiSpDlg& d) {
      EXPECT_EQ(text(d.LFuehlerdatei), "keine Datei geladen");
      d.BtnMessSequenzladen->click();
      EXPECT_EQ(text(d.LMessdatei), gewaehlt);
      EXPECT_EQ(text(d.LFuehlerdatei), f.gefunden ? fuehler : "?");
      d.RBHersteller[5]->click();
      d.CBFuehlerfitten->setChecked(true);
    });
    EXPECT_EQ(code, 1001);
    const TSATestKombiSpData& p = parameter<TSATestKombiSpData>();
    EXPECT_EQ(p.Messdatei.str(), gewaehlt);
    EXPECT_EQ(p.Fuehlerdatei.str(), f.gefunden ? fuehler : "");
    EXPECT_EQ(p.Hersteller, 5);
    EXPECT_EQ(p.Fuehlerfit, 1);
  }
}

// The stored choice shows again, and OK without a change reports none; the
// file dialog starts at the stored sequence.
TEST_F(SATestDlgTest, CombinationBenchShowsWhatIsStored) {
  erzeuge("TSATestKombiSp");
  TSATestKombiSpData& p = parameter<TSATestKombiSpData>();
  p.Messdatei = datei("BeWW.dat");
  p.Fuehlerdatei = datei("BeWW.stm");
  p.Hersteller = 3;
  p.Fuehlerfit = 1;
  const int32_t code = zeige<TSATestKombiSpDlg>("BtnOK", [&](TSATestKombiSpDlg& d) {
    EXPECT_EQ(text(d.LMessdatei), p.Messdatei.str());
    EXPECT_EQ(text(d.LFuehlerdatei), p.Fuehlerdatei.str());
    EXPECT_TRUE(d.RBHersteller[3]->isChecked());
    EXPECT_EQ(StdText(d.RBHersteller[3]->text()), "Dressel");
    EXPECT_TRUE(d.CBFuehlerfitten->isChecked());
    d.BtnMessSequenzladen->click();  // and cancelled
  });
  EXPECT_EQ(code, 1);
  EXPECT_EQ(dateivorgabe, p.Messdatei.str());
}

}  // namespace
