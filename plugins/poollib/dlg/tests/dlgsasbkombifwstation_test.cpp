// The dialog of the pool systems on a solar circuit on the bundled examples
// of the system types, as the standard firm's and as Ventrix's systems
// (whose scheme codes carry the firm's prefix), loaded with the dialog
// libraries of the program folder; and on a system of another class.
#include "plugins/poollib/dlg/dlgsasbkombifwstation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/poollib/fwstationpool.h"
#include "plugins/poollib/schwimmbadparameter.h"

namespace {

// An example variant of a system the dialog serves.
struct TBeispiel {
  const char* Klasse;          // the system's class name
  const char* Name;            // the variant's name in the example project
  const char* Speichergruppe;  // the store's class group
  const char* Speicherdialog;  // the store's own dialog
  const char* Speicherordner;  // the library's sub-folder the store is chosen from
  const char* Speicherdatei;   // a shipped store of another type in that folder
};
// The class names as the class tables write them.
const TBeispiel Beispiele[] = {
    {"TSASBKombiPuffer", "Kombipuffer mit Schwimmbad B5.5", "Kombispeicher", "TKombiSpeicherWTDlg", "Combination_Tank/",
     "StandardKombispeicher interner WT.kom"},
    {"TSASBKombiPufferFWWstation", "Pufferspeicher, Frischwasserstation und Schwimmbad B18", "Speicher",
     "TSpeicher03Dlg", "Buffer_Tank/", "StandardPufferspeicher 1000 l RL-Anhebung.kom"},
    {"TSASBKombispeicherFWWstation", "Kombispeicher, Frischwasserstation und Schwimmbad B17", "Speicher",
     "TSpeicher03Dlg", "Buffer_Tank/", "StandardPufferspeicher 1000 l.kom"},
};

void PrintTo(const TBeispiel& beispiel, std::ostream* aus) { *aus << beispiel.Klasse; }

double liesDouble(const uint8_t* stelle) {
  double wert = 0;
  std::memcpy(&wert, stelle, sizeof wert);
  return wert;
}
void schreibeDouble(uint8_t* stelle, double wert) { std::memcpy(stelle, &wert, sizeof wert); }

// Where a collector loop keeps its number of collectors.
constexpr size_t AnzahlOffset = offsetof(TKollkreisParameter, Anzahl);

class SASBKombiFWStationDlgTest : public AnlagenDlgUmgebung<TSASBKombiFWStationDlg>,
                                  public testing::WithParamInterface<std::tuple<TBeispiel, const char*>> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string(beispiel().Klasse));
    ASSERT_TRUE(anlage) << "no variant of " << beispiel().Klasse;
    ASSERT_EQ(anlage->getKennungPtr()->Name.str(), beispiel().Name);
    ASSERT_EQ(parameter().size(), PoolblockGroesse);
    if (const std::string hersteller = std::get<1>(GetParam()); !hersteller.empty()) {
      anlage->getKennungPtr()->Hersteller = hersteller;
      anlage->setzekomponenten();
    }
    Ladeinfo info{};
    anlage->getladeinfoZeile(info);
    ASSERT_EQ(anlage->getKennungPtr()->Typ.str().starts_with("VTX "), !std::string(std::get<1>(GetParam())).empty())
        << anlage->getKennungPtr()->Typ.str();
    ASSERT_NE(speicher(), nullptr);
  }
  const TBeispiel& beispiel() const { return std::get<0>(GetParam()); }
  TFWStationPool& pool() { return dynamic_cast<TFWStationPool&>(*anlage); }
  TAbstractKomp* speicher() { return anlage->findeKomponente(beispiel().Speichergruppe); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  double fluss() { return liesDouble(parameter().data() + PoolblockSBVolumenstrom); }
  // A run's set-up, which finds the installed collector area.
  void richteEin() {
    bool bereit = false;
    anlage->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    anlage->initrechne(true, nullptr);
  }
  // The components the buttons open: each button's dialog by its name and
  // the component it was opened on.
  std::vector<std::pair<std::string, TAbstractKomp*>> oeffnet(const char* knopf) {
    std::vector<std::pair<std::string, TAbstractKomp*>> geoeffnet;
    zeige(
        [&](TSASBKombiFWStationDlg& d) {
          d.findChild<QAbstractButton*>(knopf)->click();
          d.BtnAbbruch->click();
        },
        [&](QDialog& d) {
          auto* dialog = dynamic_cast<TParameterDlggross*>(&d);
          geoeffnet.emplace_back(d.objectName().toStdString(), dialog != nullptr ? dialog->Komponente() : nullptr);
          d.reject();
        });
    return geoeffnet;
  }
};

// The store's group shows its manufacturer, type and name (type and name
// cut to 30 characters) beside their captions, without the library
// values' note; the pages carry the heat demand's button, the pool's and
// the exchangers' groups and the control page.
TEST_P(SASBKombiFWStationDlgTest, ThePagesShowTheStoreThePoolAndTheControlPage) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  TKomponentenKennung& k = *speicher()->getKennungPtr();
  ASSERT_FALSE(k.Hersteller.str().empty());
  k.Typ = "Kombipufferspeicher mit WT 1000 l";  // 33 characters
  k.Name = "Kombipuffer";
  zeige([&](TSASBKombiFWStationDlg& d) {
    EXPECT_EQ(d.objectName().toStdString(), "TSASBKombiFWStationDlg");
    EXPECT_EQ(d.gbHeizung->title().toStdString(), "HeizwaErmebedarf");
    EXPECT_EQ(d.SPHeizung->toolTip().toStdString(), "HeizwaErmebedarf");
    EXPECT_FALSE(d.SPHeizung->icon().isNull());
    EXPECT_TRUE(d.TabSheet1->isAncestorOf(d.gbHeizung));
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Kombispeicher");
    EXPECT_EQ(d.lhersteller_1->text().toStdString(), "Hersteller:");
    EXPECT_EQ(d.ltyp_1->text().toStdString(), "Typ:");
    EXPECT_EQ(d.lbezeichner_1->text().toStdString(), "Bezeichnung:");
    EXPECT_EQ(d.lhersteller1->text().toStdString(), k.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Kombipufferspeicher mit WT 100");
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), "Kombipuffer");
    EXPECT_TRUE(d.lkennwerte1->isHidden());
    EXPECT_EQ(d.btnauswaehlen1->text().toStdString(), "AuswaEhlen");
    EXPECT_EQ(d.BtnParameter1->text().toStdString(), "Parameter");
    for (QWidget* w : std::initializer_list<QWidget*>{d.gbLaden1, d.gbschwimmbad, d.GroupBox1, d.GroupBox2})
      EXPECT_TRUE(d.TabKomponenten->isAncestorOf(w)) << w->objectName().toStdString();
    EXPECT_EQ(d.gbschwimmbad->title().toStdString(), "Schwimmbad");
    EXPECT_EQ(d.GroupBox1->title().toStdString(), "Externer WaErmeuEbertrager (NH-SB)");
    EXPECT_EQ(d.GroupBox2->title().toStdString(), "Solarkreis WaErmetauscher (SB)");
    EXPECT_FALSE(d.GroupBox2->isHidden());
    EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TabSheet3)).toStdString(), "Regelung");
    EXPECT_EQ(d.CBWWVorrang->text().toStdString(), "Warmwasser- Vorrangschaltung");
    EXPECT_EQ(d.CCbSolarerVorrangfuerPufferspeicher->text().toStdString(),
              "Solarkreis belaEdt vorrangig den Pufferspeicher");
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "SekundaErkreis SchwimmbadwaErmetauscher");
    EXPECT_EQ(d.lsvolumenstrom->text().toStdString(), "Volumenstrom: ");
    EXPECT_EQ(d.rgfestspez2_fest->text().toStdString(), "fest");
    EXPECT_EQ(d.rgfestspez2_Kollektor->text().toStdString(), "pro KollektorflaEche");
    for (QWidget* w : std::initializer_list<QWidget*>{d.nsminvol, d.nsmaxvol, d.ntssolabs, d.rbtssolabs, d.rbtssolplus,
                                                      d.ntssolplus}) {
      EXPECT_TRUE(d.GroupBox3->isAncestorOf(w)) << w->objectName().toStdString();
      EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    }
    d.BtnAbbruch->click();
  });
  Pfade().ButtonBitmapPfad = knoepfe;
}

// Each button opens the dialog of its own component: the store's, the
// pool's, the auxiliary heating's exchanger (place SBKesselWT) and the
// solar circuit's (SBSKWT), the heat demand's and the consumer's.
TEST_P(SASBKombiFWStationDlgTest, TheButtonsOpenTheirComponentsDialogs) {
  TAbstractKomp* kesselWT = pool().KesselWaermetauscher();
  TAbstractKomp* solarWT = pool().SolarWaermetauscher();
  ASSERT_NE(kesselWT, nullptr);
  ASSERT_NE(solarWT, nullptr);
  ASSERT_NE(kesselWT, solarWT);
  using Geoeffnet = std::vector<std::pair<std::string, TAbstractKomp*>>;
  const struct {
    const char* knopf;
    std::string dialog;
    TAbstractKomp* komponente;
  } faelle[] = {
      {"BtnParameter1", beispiel().Speicherdialog, speicher()},
      {"Button1", "TSchwimmbadDlg", anlage->findeKomponente("Schwimmbad")},
      {"Button2", "TexternerWTDlg", kesselWT},
      {"Button3", "TexternerWTDlg", solarWT},
      {"SPHeizung", "THeizwaermedlg", anlage->findeKomponente("HeizwaErme")},
      {"SPWWVerbrauch", "TWWverbraucherDlg", anlage->findeKomponente("Warmwasserverbraucher")},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    ASSERT_NE(f.komponente, nullptr);
    EXPECT_EQ(oeffnet(f.knopf), (Geoeffnet{{f.dialog, f.komponente}}));
  }
}

// "NH-SB" shows only while the pool has auxiliary heating, as the system
// took it from the pool when it bound its components.
TEST_P(SASBKombiFWStationDlgTest, TheAuxiliaryHeatingsExchangerShowsOnlyWithThePoolsAuxiliaryHeating) {
  auto& schwimmbad = dynamic_cast<TUrKomp&>(*anlage->findeKomponente("Schwimmbad"));
  for (const uint8_t nachheizung : {uint8_t{0}, uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{nachheizung});
    schwimmbad.Parameterbytes()[offsetof(SchwimmbadParameter, mitNachheizung)] = nachheizung;
    anlage->setzekomponenten();
    zeige([&](TSASBKombiFWStationDlg& d) {
      EXPECT_EQ(!d.GroupBox1->isHidden(), nachheizung != 0);
      EXPECT_FALSE(d.gbschwimmbad->isHidden());
      d.BtnAbbruch->click();
    });
  }
}

// The hot-water priority and the solar circuit's store priority show
// bytes 36 and 41; OK writes each changed box back, and only its byte.
TEST_P(SASBKombiFWStationDlgTest, ThePriorityBoxesRoundTripTheirBytes) {
  const struct {
    size_t byte;
    QCheckBox* TSASBKombiFWStationDlg::*box;
  } faelle[] = {{36, &TSASBKombiFWStationDlg::CBWWVorrang},
                {41, &TSASBKombiFWStationDlg::CCbSolarerVorrangfuerPufferspeicher}};
  for (const auto& f : faelle) {
    for (const uint8_t wert : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(testing::Message() << "byte " << f.byte << " = " << int{wert});
      parameter()[f.byte] = wert;
      std::vector<uint8_t> erwartet = block();
      erwartet[f.byte] = wert == 0 ? 1 : 0;
      EXPECT_EQ(zeige([&](TSASBKombiFWStationDlg& d) {
                  EXPECT_EQ((d.*f.box)->isChecked(), wert != 0);
                  (d.*f.box)->setChecked(wert == 0);
                  d.BtnOK->click();
                }) % DialogParameterGeaendert,
                1);
      EXPECT_EQ(block(), erwartet);
    }
  }
}

// With the collector area of a run's set-up the flow follows the choice:
// 40 l/(h m²) on 12.5 m² are 500 l/h fixed and 40 per area again; the
// active item clicked again changes nothing; the unit sign follows.
TEST_P(SASBKombiFWStationDlgTest, SwitchingTheFlowsBasisConvertsItByTheInstalledArea) {
  // The example's loop with as many collectors as make 12.5 m².
  ASSERT_NO_FATAL_FAILURE(richteEin());
  const double flaeche = pool().getinstallierteflaeche();
  ASSERT_GT(flaeche, 0.0);
  TAbstractKomp* loop = anlage->findeKomponente("kollektorkreise");
  ASSERT_NE(loop, nullptr);
  uint8_t* anzahl = dynamic_cast<TUrKomp&>(*loop).Parameterbytes().data() + AnzahlOffset;
  schreibeDouble(anzahl, liesDouble(anzahl) * 12.5 / flaeche);
  ASSERT_NO_FATAL_FAILURE(richteEin());
  ASSERT_NEAR(pool().getinstallierteflaeche(), 12.5, 1e-9);
  schreibeDouble(parameter().data() + PoolblockSBVolumenstrom, 40.0);
  parameter()[PoolblockSBProFlaeche] = 1;
  zeige([&](TSASBKombiFWStationDlg& d) {
    EXPECT_TRUE(d.rgfestspez2_Kollektor->isChecked());
    EXPECT_EQ(d.nsvolumenstrom->AFormelZeichen(), TFormelstring::spezVpunkt);
    EXPECT_TRUE(d.lesvolumenstrom->text().startsWith("(l/h)/m")) << d.lesvolumenstrom->text().toStdString();
    EXPECT_DOUBLE_EQ(d.nsvolumenstrom->GetWert(), 40.0);
    d.rgfestspez2_Kollektor->click();  // the active item
    EXPECT_DOUBLE_EQ(d.nsvolumenstrom->GetWert(), 40.0);
    EXPECT_DOUBLE_EQ(fluss(), 40.0);
    d.rgfestspez2_fest->click();
    EXPECT_EQ(d.nsvolumenstrom->AFormelZeichen(), TFormelstring::Vpunkt);
    EXPECT_EQ(d.lesvolumenstrom->text().toStdString(), "l/h");
    EXPECT_NEAR(d.nsvolumenstrom->GetWert(), 500.0, 1e-9);
    EXPECT_NEAR(fluss(), 500.0, 1e-9);
    d.rgfestspez2_fest->click();
    EXPECT_NEAR(d.nsvolumenstrom->GetWert(), 500.0, 1e-9);
    d.rgfestspez2_Kollektor->click();
    EXPECT_EQ(d.nsvolumenstrom->AFormelZeichen(), TFormelstring::spezVpunkt);
    EXPECT_TRUE(d.lesvolumenstrom->text().startsWith("(l/h)/m")) << d.lesvolumenstrom->text().toStdString();
    EXPECT_NEAR(d.nsvolumenstrom->GetWert(), 40.0, 1e-9);
    EXPECT_TRUE(d.StatusBar1->currentMessage().isEmpty());
    d.BtnOK->click();
  });
  EXPECT_NEAR(fluss(), 40.0, 1e-9);
  EXPECT_EQ(int{parameter()[PoolblockSBProFlaeche]}, 1);
}

// Before any run the area is unknown: the choice switches the unit only,
// the value stays, and the status bar says why.
TEST_P(SASBKombiFWStationDlgTest, WithoutARunTheSwitchKeepsTheValueAndSaysWhy) {
  ASSERT_EQ(pool().getinstallierteflaeche(), 0.0);
  schreibeDouble(parameter().data() + PoolblockSBVolumenstrom, 40.0);
  parameter()[PoolblockSBProFlaeche] = 1;
  zeige([&](TSASBKombiFWStationDlg& d) {
    d.rgfestspez2_fest->click();
    EXPECT_TRUE(d.rgfestspez2_fest->isChecked());
    EXPECT_EQ(d.nsvolumenstrom->AFormelZeichen(), TFormelstring::Vpunkt);
    EXPECT_EQ(d.lesvolumenstrom->text().toStdString(), "l/h");
    EXPECT_DOUBLE_EQ(d.nsvolumenstrom->GetWert(), 40.0);
    EXPECT_NE(d.StatusBar1->currentMessage().toStdString().find("KollektorflaEche"), std::string::npos)
        << d.StatusBar1->currentMessage().toStdString();
    d.BtnOK->click();
  });
  EXPECT_DOUBLE_EQ(fluss(), 40.0);
  EXPECT_EQ(int{parameter()[PoolblockSBProFlaeche]}, 0);
}

// "AuswaEhlen" offers the store library's folder by the store's option
// text: a cancelled choice or a file that does not exist changes nothing;
// a shipped store replaces the store, the system binds it again and the
// labels show it.
TEST_P(SASBKombiFWStationDlgTest, ChoosingAShippedStoreReplacesItAndRefreshesTheLabels) {
  TAbstractKomp* vorher = speicher();
  const std::string vorherTyp = vorher->getKennungPtr()->Typ.str();
  const std::string filter = auswahlfilter(*vorher);
  const std::string datei =
      std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/" + beispiel().Speicherordner + beispiel().Speicherdatei;
  zeige([&](TSASBKombiFWStationDlg& d) {
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + beispiel().Speicherordner);
    EXPECT_EQ(ladedialogAufruf.Gruppe, beispiel().Speichergruppe);
    EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
    ladedialogAufruf.Antwort = pfad("fehlt.kom");  // no such file
    d.btnauswaehlen1->click();
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.ltyp1->text().toStdString(), vorherTyp.substr(0, 30));
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    ASSERT_NE(speicher(), vorher);
    const TKomponentenKennung& neu = *speicher()->getKennungPtr();
    EXPECT_NE(neu.Typ.str(), vorherTyp);
    EXPECT_EQ(d.lhersteller1->text().toStdString(), neu.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), neu.Typ.str().substr(0, 30));
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), neu.Name.str().substr(0, 30));
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(auswahlfilter(*speicher()), filter) << "bound to its role again";
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SASBKombiFWStationDlgTest,
                         testing::Combine(testing::ValuesIn(Beispiele), testing::Values("", "Ventrix")),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).Klasse;
                           if (*std::get<1>(info.param) != '\0') name += std::string("_") + std::get<1>(info.param);
                           return name;
                         });

// A system of another class opens the dialog without a store: the labels
// stay empty, "NH-SB" is hidden, the store's, the exchangers' and the
// choose buttons open nothing, and its block stays as it was.
class SASBKombiFWStationFremdTest : public AnlagenDlgUmgebung<TSASBKombiFWStationDlg> {};

TEST_F(SASBKombiFWStationFremdTest, ASystemOfAnotherClassShowsNoStoreAndItsButtonsDoNothing) {
  anlage = typenbeispiel(std::string("TSASB_Kombi"));
  ASSERT_TRUE(anlage);
  const std::vector<uint8_t> vorher(parameter().begin(), parameter().end());
  std::vector<std::string> geoeffnet;
  SetzeDialogOeffner([&](QDialog& d) {
    d.show();
    if (auto* dialog = dynamic_cast<TSASBKombiFWStationDlg*>(&d)) {
      EXPECT_TRUE(dialog->lhersteller1->text().isEmpty());
      EXPECT_TRUE(dialog->ltyp1->text().isEmpty());
      EXPECT_TRUE(dialog->lbezeichner1->text().isEmpty());
      EXPECT_TRUE(dialog->GroupBox1->isHidden());
      for (QPushButton* knopf : {dialog->BtnParameter1, dialog->btnauswaehlen1, dialog->Button2, dialog->Button3})
        knopf->click();
      dialog->rgfestspez2_fest->click();
      dialog->CBWWVorrang->click();
      dialog->BtnOK->click();
    } else {
      geoeffnet.push_back(d.objectName().toStdString());
      d.reject();
    }
    return d.result();
  });
  ladedialogAufruf.Antwort = "unberuehrt";
  int32_t code = -10;
  ZeigeSASBKombiFWStationDlg(*anlage, code, nullptr);
  EXPECT_TRUE(geoeffnet.empty()) << geoeffnet.front();
  EXPECT_EQ(ladedialogAufruf.Ordner, "") << "the load dialog was not asked";
  EXPECT_EQ(std::vector<uint8_t>(parameter().begin(), parameter().end()), vorher);
}

}  // namespace
