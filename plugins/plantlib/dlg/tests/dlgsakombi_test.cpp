// The dialog of the combination-store systems on the bundled example's
// combination-store system, loaded through the plug-ins, with the dialog
// libraries of the program folder. The test reaches the system through the
// component interface and its block's bytes only, as the dialog does (its
// class lives in the plug-in).
#include "plugins/plantlib/dlg/dlgsakombi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/solarkreisanlage.h"

namespace {

// The shipped tank-in-tank combination store.
const std::string Tankdatei =
    std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/Combination_Tank/StandardKombispeicher Tank in Tank.kom";

class SAKombiDlgTest : public AnlagenDlgUmgebung<TSAKombiDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("Tsakombi"));
    ASSERT_TRUE(anlage) << "no variant of the combination-store system";
    ASSERT_EQ(parameter().size(), sizeof(TSAKombidata));
    ASSERT_NE(speicher(), nullptr);
  }
  TSAKombidata& daten() { return *reinterpret_cast<TSAKombidata*>(parameter().data()); }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[KombiPlatzSpeicher].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  static std::string anzeigename(TAbstractKomp& k) {
    bool flag = false;
    std::string option;
    k.getAnzeigename(flag, option, 255);
    return option;
  }
};

// The dialog's own controls as the system's pages show them, the store
// group with the combination store's identity: a type text or name longer
// than 30 characters is cut to "..." and the trailing path parts that fit.
TEST_F(SAKombiDlgTest, ThePagesShowTheHeatDemandTheCombinationStoreAndThePriority) {
  const std::string knoepfe = Pfade().ButtonBitmapPfad;
  Pfade().ButtonBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/Buttonbitmap/";
  TKomponentenKennung& k = *speicher()->getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TKombiSpWT");
  ASSERT_FALSE(k.Name.str().empty());
  ASSERT_LE(k.Name.str().size(), 30u);
  k.Typ = "Serie Sonnenwerk Kombi/KS 800 l";  // 31 characters
  zeige([&](TSAKombiDlg& d) {
    EXPECT_EQ(d.gbHeizung->title().toStdString(), "HeizwaErmebedarf");
    EXPECT_EQ(d.SPHeizung->toolTip().toStdString(), "HeizwaErmebedarf");
    EXPECT_FALSE(d.SPHeizung->icon().isNull());
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Kombispeicher");
    EXPECT_EQ(d.lhersteller1->text().toStdString(), k.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), ".../KS 800 l");
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), k.Name.str());
    EXPECT_FALSE(d.lkennwerte1->isVisible());
    EXPECT_EQ(d.btnauswaehlen1->text().toStdString(), "AuswaEhlen");
    EXPECT_EQ(d.BtnParameter1->text().toStdString(), "Parameter");
    EXPECT_TRUE(d.btnauswaehlen1->isEnabled());
    EXPECT_TRUE(d.BtnParameter1->isEnabled());
    const int regelung = d.PageControl1->indexOf(d.TabSheet3);
    ASSERT_GE(regelung, 0);
    EXPECT_EQ(d.PageControl1->tabText(regelung).toStdString(), "Regelung");
    EXPECT_EQ(d.CBWWVorrang->parentWidget(), d.TabSheet3);
    EXPECT_EQ(d.CBWWVorrang->text().toStdString(), "Warmwasser- Vorrangschaltung");
    d.BtnAbbruch->click();
  });
  Pfade().ButtonBitmapPfad = knoepfe;
}

// "AuswaEhlen" offers the combination tanks' library by the option text the
// system gave the store: nothing chosen or a file that does not exist
// changes nothing; the shipped tank-in-tank store replaces the store, the
// system binds it to its role again, the group shows its texts, and the
// next set-up of a run counts it as tank-in-tank.
TEST_F(SAKombiDlgTest, ChoosingATankInTankStoreReplacesTheStoreAndSetsTheTankFlag) {
  TAbstractKomp* vorher = speicher();
  const std::string option = anzeigename(*vorher);
  EXPECT_EQ(option, "Puff=0");
  zeige([&](TSAKombiDlg& d) {
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    ladedialogAufruf.Antwort = pfad("Combination_Tank/fehlt.kom");  // no such file
    d.btnauswaehlen1->click();
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.ltyp1->text().toStdString(), vorher->getKennungPtr()->Typ.str());
    ladedialogAufruf.Antwort = Tankdatei;
    d.btnauswaehlen1->click();
    ASSERT_NE(speicher(), vorher);
    EXPECT_EQ(d.lhersteller1->text().toStdString(), "Standard");
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Kombispeicher Tank in Tank");
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher()->getKennungPtr()->Name.str());
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Combination_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Kombispeicher");
  EXPECT_EQ(ladedialogAufruf.Filter, "Puff=0");
  EXPECT_EQ(ladedialogAufruf.Alternativen, 0);
  EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Klassenname.str(), "TKombiSpTank");
  EXPECT_TRUE(AlleEnthalten(option, neu->getKennungPtr()->Optionen.str()))
      << "the load dialog lists the shipped tank under the store's filter: " << neu->getKennungPtr()->Optionen.str();
  EXPECT_EQ(anzeigename(*neu), "Puff=0") << "bound to its role again";

  EXPECT_EQ(daten().Tank, 0);
  bool bereit = false;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  ASSERT_TRUE(bereit);
  anlage->initrechne(true, nullptr);
  EXPECT_EQ(parameter()[offsetof(TSAKombidata, Tank)], 1);
  const std::string merkmale = anlage->getKennungPtr()->Optionen.str();
  EXPECT_EQ(merkmale.substr(merkmale.size() - 7), ";Tank=1") << merkmale;
}

// A store with a maker of its own: its "FA=" filter follows the option text
// as a field of its own.
TEST_F(SAKombiDlgTest, TheStoresMakerFollowsTheOptionTextInTheFilter) {
  speicher()->wendeAnNachName("Kombispeicher", "Marbeck International KG");
  zeige([&](TSAKombiDlg& d) {
    d.btnauswaehlen1->click();
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(ladedialogAufruf.Filter, "Puff=0;FA=Marbeck;");
}

// Each button opens the dialog of its component through the opener of the
// table of component dialogs: the store's own, the heat demand's and the
// hot-water consumer's.
TEST_F(SAKombiDlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {{"BtnParameter1", "TKombiSpeicherWTDlg"},
                {"SPHeizung", "THeizwaermedlg"},
                {"SPWWVerbrauch", "TWWverbraucherDlg"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    EXPECT_EQ(oeffnetDialoge(f.knopf), std::vector<std::string>{f.dialog});
  }
}

// A manufacturer's system of a test marker 1 to 7 keeps its store: neither
// button can be pressed; without a marker or with another both can.
TEST_F(SAKombiDlgTest, AManufacturersTestMarkerDisablesTheStoresButtons) {
  for (const uint8_t marke : {0, 1, 3, 7, 8}) {
    SCOPED_TRACE(static_cast<int>(marke));
    anlage->getKennungPtr()->Markierung = marke;
    const bool frei = marke == 0 || marke == 8;
    zeige([&](TSAKombiDlg& d) {
      EXPECT_EQ(d.btnauswaehlen1->isEnabled(), frei);
      EXPECT_EQ(d.BtnParameter1->isEnabled(), frei);
      EXPECT_FALSE(d.lkennwerte1->isVisible());
      d.BtnAbbruch->click();
    });
  }
}

// A measured store cannot be changed. Opened from the scheme or the project
// tree, its box says so and offers the system's dialog, which holds the
// measurement's details; "Ja" opens it and its result is the store's. From
// within the system's dialog the box only informs.
TEST_F(SAKombiDlgTest, AMeasuredStoresBoxOffersTheSystemsDialog) {
  const struct {
    const char* name;
    int32_t modus;
    int antwort;
    bool gefragt, geoeffnet;
  } faelle[] = {
      {"from the scheme, yes opens the system's dialog", -10, mrYes, true, true},
      {"from the scheme, no opens nothing", -10, mrNo, true, false},
      {"from the project tree", -199, mrYes, true, true},
      {"from the system's own dialog only the information", -20, mrYes, false, false},
  };
  speicher()->getKennungPtr()->Markierung = 5;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    meldungen.Antworten = {f.antwort};
    int anlagendialoge = 0, andere = 0;
    SetzeDialogOeffner([&](QDialog& d) {
      ++(dynamic_cast<TSAKombiDlg*>(&d) != nullptr ? anlagendialoge : andere);
      d.show();
      d.reject();
      return d.result();
    });
    int32_t code = f.modus;
    speicher()->showdialog(code, nullptr);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find("PruEfinstitut"), std::string::npos);
    EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, f.gefragt ? mbYesNo : mbOKOnly);
    EXPECT_EQ(anlagendialoge, f.geoeffnet ? 1 : 0);
    EXPECT_EQ(andere, 0);
    EXPECT_EQ(code, f.geoeffnet ? int32_t{mrCancel} : f.modus);
  }
}

// A manufacturer's combination-store system, tested as a whole, marks its
// store as measured once prepared: double-clicked, the store's box leads to
// the system's dialog.
TEST_F(SAKombiDlgTest, AManufacturersStoreLeadsToItsSystemsDialog) {
  TKomponentenPlatz kemmer = typenbeispiel(std::string("TKemmSATYPKOMBIPUFFER"));
  ASSERT_TRUE(kemmer) << "no variant of Kemmer's system";
  bool bereit = true;
  kemmer->vorausrechne(nullptr, bereit, nullptr);  // as the variant window prepares it
  TAbstractKomp* kombispeicher = nullptr;
  for (const TKomponentenPlatz& platz : kemmer->getUnterkomponenten())
    if (platz && platz->getKennungPtr()->Klassengruppe.str() == "Kombispeicher") kombispeicher = platz.get();
  ASSERT_NE(kombispeicher, nullptr);
  const uint8_t marke = kombispeicher->getKennungPtr()->Markierung;
  EXPECT_TRUE(marke != 0 && marke != 8) << static_cast<int>(marke);
  meldungen.Antworten = {mrYes};
  int anlagendialoge = 0;
  SetzeDialogOeffner([&](QDialog& d) {
    if (dynamic_cast<TSAKombiDlg*>(&d) != nullptr) ++anlagendialoge;
    d.show();
    d.reject();
    return d.result();
  });
  int32_t code = -10;
  kombispeicher->showdialog(code, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, mbYesNo);
  EXPECT_EQ(anlagendialoge, 1);
  EXPECT_EQ(code, mrCancel);
}

// The priority box writes the priority's byte of the block it finds: byte
// 24 of the system's 152 bytes, byte 8 of the 16 bytes of the variant on a
// solar circuit (here the same system with its block seen as 16 bytes),
// none of a block of another size. Cancel gives the block back byte-equal.
TEST_F(SAKombiDlgTest, ThePriorityIsWrittenAtItsBlocksByteAndCancelLeavesTheBlock) {
  const struct {
    int32_t groesse;
    int vorrangbyte;  // -1: none
  } faelle[] = {{152, 24}, {16, 8}, {40, -1}};
  TKomponentenKennung& kennung = *anlage->getKennungPtr();
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.groesse);
    kennung.Parametergroesse = static_cast<int32_t>(sizeof(TSAKombidata));
    parameter()[8] = parameter()[24] = 0;
    kennung.Parametergroesse = f.groesse;
    const std::vector<uint8_t> vorher = block();
    EXPECT_EQ(zeige([&](TSAKombiDlg& d) {
                d.PageControl1->setCurrentWidget(d.TabSheet3);
                EXPECT_FALSE(d.CBWWVorrang->isChecked());
                d.CBWWVorrang->click();
                d.BtnAbbruch->click();
              }),
              2);
    EXPECT_EQ(block(), vorher);

    zeige([&](TSAKombiDlg& d) {
      d.CBWWVorrang->setChecked(true);
      d.BtnOK->click();
    });
    std::vector<uint8_t> erwartet = vorher;
    if (f.vorrangbyte >= 0) erwartet[static_cast<size_t>(f.vorrangbyte)] = 1;
    EXPECT_EQ(block(), erwartet);
    if (f.vorrangbyte < 0) continue;
    zeige([&](TSAKombiDlg& d) {
      EXPECT_TRUE(d.CBWWVorrang->isChecked());
      d.CBWWVorrang->setChecked(false);
      d.BtnOK->click();
    });
    EXPECT_EQ(block(), vorher);
  }
  kennung.Parametergroesse = static_cast<int32_t>(sizeof(TSAKombidata));
}

// The variant on a solar circuit opens the same dialog from its example:
// the group shows its combination store, the priority goes to byte 8 of its
// 16 bytes.
TEST_F(SAKombiDlgTest, TheVariantOnASolarCircuitHasTheSameDialog) {
  anlage = typenbeispiel(std::string("TSAkombi_OW"));
  ASSERT_TRUE(anlage) << "no variant of the combination-store system on a solar circuit";
  ASSERT_EQ(parameter().size(), 16u);
  const std::string name = speicher()->getKennungPtr()->Name.str();
  EXPECT_EQ(speicher()->getKennungPtr()->Klassenname.str(), "TKombiSpWT");
  parameter()[8] = 0;
  std::vector<uint8_t> erwartet = block();
  erwartet[8] = 1;
  zeige([&](TSAKombiDlg& d) {
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), name);
    EXPECT_TRUE(d.btnauswaehlen1->isEnabled());
    d.CBWWVorrang->setChecked(true);
    d.BtnOK->click();
  });
  EXPECT_EQ(block(), erwartet);
}

// The system with fresh-water station opens the same dialog from its
// example: the group shows its combination store, "AuswaEhlen" lists the
// combination tanks by "Puff=0", the priority goes to byte 24 of its 152
// bytes.
TEST_F(SAKombiDlgTest, TheSystemWithFreshWaterStationHasTheSameDialog) {
  anlage = typenbeispiel(std::string("TSAKombiFWStation"));
  ASSERT_TRUE(anlage) << "no variant of the combination-store system with fresh-water station";
  ASSERT_EQ(parameter().size(), 152u);
  EXPECT_EQ(anlage->getUnterkomponenten()[KombiPlatzVerbraucher]->getKennungPtr()->Klassenname.str(), "TWWstation");
  EXPECT_EQ(anzeigename(*speicher()), "Puff=0");
  const std::string name = speicher()->getKennungPtr()->Name.str();
  parameter()[24] = 0;
  std::vector<uint8_t> erwartet = block();
  erwartet[24] = 1;
  ladedialogAufruf = {};
  zeige([&](TSAKombiDlg& d) {
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), name);
    EXPECT_TRUE(d.btnauswaehlen1->isEnabled());
    d.btnauswaehlen1->click();  // cancelled
    d.CBWWVorrang->setChecked(true);
    d.BtnOK->click();
  });
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Combination_Tank/");
  EXPECT_EQ(ladedialogAufruf.Filter, "Puff=0");
  EXPECT_EQ(block(), erwartet);
}

// The combi-buffer system's example shows the library's combination
// buffer as its store, whose choice lists the combination buffers.
TEST_F(SAKombiDlgTest, TheCombiBufferExampleShowsTheLibrarysCombinationBuffer) {
  anlage = typenbeispiel(std::string("Tsakombipuffer"));
  ASSERT_TRUE(anlage) << "no variant of the combi-buffer system";
  const TKomponentenKennung& k = *speicher()->getKennungPtr();
  EXPECT_EQ(k.Typ.str(), "Kombipuffer interner WT");
  EXPECT_EQ(anzeigename(*speicher()), "Puff=1");
  ladedialogAufruf = {};
  zeige([&](TSAKombiDlg& d) {
    EXPECT_EQ(d.lhersteller1->text().toStdString(), k.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Kombipuffer interner WT");
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), k.Name.str());
    d.btnauswaehlen1->click();  // cancelled
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Combination_Tank/");
  EXPECT_EQ(ladedialogAufruf.Filter, "Puff=1");
}

// The combi-buffer system opens the same dialog: "AuswaEhlen" lists the
// combination buffers ("Puff=1", then the firm's filter), the priority goes
// to byte 24 of its 152 bytes.
TEST_F(SAKombiDlgTest, TheCombiBufferSystemHasTheSameDialogWithTheBufferStores) {
  for (const char* hersteller : {"Standard", "Marbeck International KG"}) {
    SCOPED_TRACE(hersteller);
    anlage = TKomponentenPlatz(ErzeugeKomponente("Solaranlagen", "Tsakombipuffer"));
    ASSERT_TRUE(anlage) << "no combi-buffer system";
    anlage->init(true, "Kombipuffer", nullptr, nullptr, 0, 0);
    anlage->getKennungPtr()->Hersteller = hersteller;
    anlage->setzekomponenten();
    ASSERT_EQ(parameter().size(), 152u);
    parameter()[24] = 0;
    std::vector<uint8_t> erwartet = block();
    erwartet[24] = 1;
    ladedialogAufruf = {};
    zeige([&](TSAKombiDlg& d) {
      d.btnauswaehlen1->click();  // cancelled
      d.CBWWVorrang->setChecked(true);
      d.BtnOK->click();
    });
    EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Combination_Tank/");
    EXPECT_EQ(ladedialogAufruf.Filter, std::string(hersteller) == "Standard" ? "Puff=1" : "FA=Marbeck;Puff=1");
    EXPECT_EQ(block(), erwartet);
  }
}

// The combi-buffer system on a solar circuit opens the same dialog from its
// example: "AuswaEhlen" lists the combination buffers, the priority goes to
// byte 24 of its 152 bytes, and the collector-circuit controls add a second
// loop to the circuit and take it away again.
TEST_F(SAKombiDlgTest, TheCombiBufferSystemOnASolarCircuitAddsAndRemovesASecondLoop) {
  anlage = typenbeispiel(std::string("TSAKombipuffer_OW"));
  ASSERT_TRUE(anlage) << "no variant of the combi-buffer system on a solar circuit";
  ASSERT_EQ(parameter().size(), 152u);
  EXPECT_EQ(anzeigename(*speicher()), "Puff=1");
  TAbstractKomp& kreis = *anlage->getUnterkomponenten()[KombiPlatzKollektorfeld];
  ASSERT_EQ(kreis.getKennungPtr()->Klassengruppe.str(), "Solarkreis");
  ASSERT_FALSE(HatZweiKollektorkreise(&kreis)) << "the example keeps one loop";
  parameter()[24] = 0;
  std::vector<uint8_t> erwartet = block();
  erwartet[24] = 1;
  zeige([&](TSAKombiDlg& d) {
    EXPECT_FALSE(d.HTMLCBzweiKollektorkreise->isHidden());
    EXPECT_FALSE(d.HTMLCBzweiKollektorkreise->isChecked());
    EXPECT_TRUE(d.PanKollkreis2->isHidden());
    d.HTMLCBzweiKollektorkreise->click();
    EXPECT_FALSE(d.PanKollkreis2->isHidden());
    d.btnauswaehlen1->click();  // cancelled
    d.CBWWVorrang->setChecked(true);
    d.BtnOK->click();
  });
  EXPECT_EQ(ladedialogAufruf.Filter, "Puff=1");
  EXPECT_EQ(block(), erwartet);
  EXPECT_TRUE(HatZweiKollektorkreise(&kreis));
  zeige([&](TSAKombiDlg& d) {
    EXPECT_TRUE(d.HTMLCBzweiKollektorkreise->isChecked());
    d.HTMLCBzweiKollektorkreise->click();
    d.BtnOK->click();
  });
  EXPECT_FALSE(HatZweiKollektorkreise(&kreis));
}

}  // namespace
