// The library the program ships, with the program's own plug-ins and
// common-dialogs library from the build's program folder: a first start
// completes the user's library from it, the silent load dialog of the loaded
// morcommon.so picks a store from it as the store search asks, and the
// template dialog lists the shipped template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/start/arbeitsordner.h"
#include "app/start/benutzerbibliothek.h"
#include "app/start/commandline.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/komponenten/urkomp.h"
#include "modules/morcommon/anlagenladeliste.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace fs = std::filesystem;

namespace {

const fs::path Programmordner(QUEL_PROGRAMMORDNER);

class BibliothekTest : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((Programmordner / "quelpro").string());
  }
  // The shipped files, relative to the program folder's "Database/".
  static std::vector<fs::path> mitgeliefert() {
    std::vector<fs::path> dateien;
    for (const char* ordner : {"Components", "Profiles"})
      for (const fs::directory_entry& e : fs::recursive_directory_iterator(Programmordner / "Database" / ordner))
        if (e.is_regular_file()) dateien.push_back(fs::relative(e.path(), Programmordner / "Database"));
    return dateien;
  }
  std::string benutzerdatei(const fs::path& relativ) const { return Pfade().Benutzerpfad + relativ.string(); }
  std::string bivalenterOrdner() const { return Pfade().Komponentenpfad + UnterOrdner().BivSpeicherOrdner; }
};

TEST_F(BibliothekTest, AFirstStartTakesTheUsersFoldersWithEveryShippedFileAndEveryCheckedFolder) {
  starte();
  const TPfade& p = Pfade();
  EXPECT_EQ(p.Komponentenpfad, p.Benutzerpfad + "Components/");
  EXPECT_EQ(p.Profilpfad, p.Benutzerpfad + "Profiles/");
  const std::vector<fs::path> dateien = mitgeliefert();
  for (const char* erwartet : {"Components/Collector/StandardStandard-Flachkollektor.kom",
                               "Components/Boiler/StandardGaskessel  - 30.kom",
                               "Components/Biv_DHW_Tank/StandardBivalent 300 l.kom",
                               "Components/DHW_Tank/StandardWarmwasserspeicher 300 l.kom",
                               "Components/Freshwater_station/StandardFrischwasserstation 25.kom",
                               "Profiles/Consumption/Mehrfamilienhaus.kom"})
    EXPECT_NE(std::find(dateien.begin(), dateien.end(), fs::path(erwartet)), dateien.end()) << erwartet;
  for (const fs::path& datei : dateien) EXPECT_TRUE(fs::is_regular_file(benutzerdatei(datei))) << datei;
  // The folders the main window checks when it opens.
  const TUnterOrdner& u = UnterOrdner();
  for (const std::string& ordner :
       {p.Profilpfad + u.VerschattungOrdner, p.Profilpfad + u.VerbrauchOrdner, p.Komponentenpfad + u.KesselOrdner,
        p.Komponentenpfad + u.KollektorOrdner, p.Komponentenpfad + u.PufferspeicherOrdner,
        p.Komponentenpfad + u.KombispeicherOrdner, p.Komponentenpfad + u.WaermetauscherOrdner,
        p.Komponentenpfad + u.MonoSpeicherOrdner, p.Komponentenpfad + u.BivSpeicherOrdner,
        p.Komponentenpfad + u.WWSpeicherOrdner, p.Komponentenpfad + u.HeizungspufferOrdner,
        p.BinBilderpfad, p.Komponentenpfad + u.FrischwasserOrdner})
    EXPECT_TRUE(PruefeVerzeichnis(ordner)) << ordner;
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(BibliothekTest, AChangedCopySurvivesTheNextStartAndADeletedOneComesBack) {
  starte();
  presenter.GibModuleFrei();
  const std::string geaendert = benutzerdatei("Components/Boiler/StandardGaskessel  - 30.kom");
  const std::string geloescht = benutzerdatei("Components/Biv_DHW_Tank/StandardBivalent 500 l.kom");
  schreibe(geaendert, "vom Nutzer");
  fs::remove(geloescht);
  starte();
  EXPECT_EQ(lies(geaendert), "vom Nutzer");
  EXPECT_EQ(lies(geloescht), lies((Programmordner / "Database/Components/Biv_DHW_Tank/StandardBivalent 500 l.kom")));
}

// The silent choice through morcommon.so as the program loaded it; this
// process has no display and no Qt.
TEST_F(BibliothekTest, TheLoadedLibraryPicksTheShippedStoreNearestToTheVolumeWithoutAWindow) {
  starte();
  ASSERT_NE(presenter.Module.showladedialog0, nullptr);
  TLadeauftrag auftrag;
  auftrag.Ordner = bivalenterOrdner();
  auftrag.Kennung.Klassengruppe = "WWspbiv";
  auftrag.Kennung.Klassenname = "TWWspbiv";
  auftrag.Optionsfilter = "FA=Standard;WTU=1;WTO=1;Lanze=0";
  auftrag.Vorgaben = "Volumen=300";
  EXPECT_EQ(RufeLadedialog(auftrag), bivalenterOrdner() + "StandardBivalent 300 l.kom");
  auftrag.Vorgaben = "Volumen=900";
  EXPECT_EQ(RufeLadedialog(auftrag), bivalenterOrdner() + "StandardBivalent 1000 l.kom");
  auftrag.Ordner.clear();  // derived from the class group
  auftrag.Vorgaben = "Volumen=420";
  EXPECT_EQ(RufeLadedialog(auftrag), bivalenterOrdner() + "StandardBivalent 400 l.kom");
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(BibliothekTest, TheStoreSearchOfTheTypeASystemTakesTheShippedStoreOfItsVolume) {
  starte();
  TKomponentenPlatz anlage(ErzeugeKomponente("Solaranlagen", "TSAtypA"));
  if (!anlage) GTEST_SKIP() << "the plug-ins offer no TSAtypA yet";
  anlage->init(true, "Anlage", nullptr, nullptr, 0, 0);
  auto* system = dynamic_cast<TStdKompNonUI*>(anlage.get());
  ASSERT_NE(system, nullptr);
  TAbstractKomp* speicher = anlage->findeKomponenteNachKennung("WWspbiv", "TWWspbiv", 0, "");
  ASSERT_NE(speicher, nullptr);
  Vorgabesatz vorgabe{};
  vorgabe.SpVolWWBiv = 0.3;
  TKlassenSatz klassen;
  system->sucheSpeicher(vorgabe, klassen, speicher);
  speicher = anlage->findeKomponenteNachKennung("WWspbiv", "TWWspbiv", 0, "");
  ASSERT_NE(speicher, nullptr);
  EXPECT_EQ(speicher->getKennungPtr()->Typ.str(), "Bivalent 300 l");
  EXPECT_EQ(speicher->getKennungPtr()->Hersteller.str(), "Standard");
  // Named by its volume, it keeps that volume in the system: fixed, not sized
  // from the collector area and the daily draw.
  auto* teil = dynamic_cast<TUrKomp*>(speicher);
  ASSERT_NE(teil, nullptr);
  ASSERT_EQ(teil->Parameterbytes().size(), sizeof(TWWSpeicherParameter));
  const auto* parameter = reinterpret_cast<const TWWSpeicherParameter*>(teil->Parameterbytes().data());
  EXPECT_EQ(parameter->VolumenSpezifisch, 0);
  EXPECT_DOUBLE_EQ(parameter->Volumenfest, 0.3);
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(BibliothekTest, TheTemplateDialogListsTheShippedTemplateUnderHotWater) {
  starte();
  TKomponentenKennung vorlage{};
  std::ifstream(Pfade().Schablonenpfad + "WW-System.var", std::ios::binary)
      .read(reinterpret_cast<char*>(&vorlage), sizeof vorlage);
  EXPECT_EQ(vorlage.Klassenname.str(), "Tsatypa");
  EXPECT_EQ(vorlage.Name.str(), "WW-System");
  EXPECT_EQ(vorlage.Hersteller.str(), "Standard");
  EXPECT_EQ(vorlage.Typ.str(), "A1");
  EXPECT_EQ(vorlage.Optionen.str(), "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0");

  TAnlagenLadeliste liste(Pfade(), UnterOrdner(), KomponentenFabrik());
  TKomponentenKennung kennung{};
  kennung.Klassengruppe = "Solaranlagen";
  kennung.Klassenname = "TSAtypA";
  liste.bereiteVor("", Pfade().Schablonenpfad, true, nullptr, kennung, TLadeAnsicht::Symbole, "", "");
  liste.Fuelle();
  const auto ww = std::find_if(liste.Verbraucherliste().begin(), liste.Verbraucherliste().end(),
                               [](const TVerbraucherauswahl& v) { return v.Text == _("Warmwasser"); });
  ASSERT_NE(ww, liste.Verbraucherliste().end());
  liste.WaehleVerbraucher(static_cast<int32_t>(ww - liste.Verbraucherliste().begin()));
  // The type-A system shows the code of its class's rule (without a lance
  // "A1-Alt") over the name.
  std::vector<std::string> gelistet;
  for (const size_t i : liste.Anzeige()) gelistet.push_back(fs::path(liste.Eintraege()[i].Pfad).filename().string());
  EXPECT_EQ(gelistet, std::vector<std::string>{"WW-System.var"});
  ASSERT_FALSE(liste.Anzeige().empty());
  EXPECT_EQ(liste.Eintraege()[liste.Anzeige()[0]].Beschriftung, "A1-Alt\r\nWW-System");
  liste.Schliesse();
}

// Without the module manager's handle the library says so once and then
// creates no components, so the load dialogs list nothing.
TEST_F(BibliothekTest, WithoutTheModuleManagerTheLoadDialogsListNothing) {
  starte();
  ASSERT_NE(presenter.Module.initmorcommondll, nullptr);
  presenter.Module.initmorcommondll(&Pfade(), &UnterOrdner(), nullptr, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, _("\"Dllverwaltung\" falsches Handle uEbergeben!"));
  TLadeauftrag auftrag;
  auftrag.Ordner = bivalenterOrdner();
  auftrag.Kennung.Klassengruppe = "WWspbiv";
  auftrag.Kennung.Klassenname = "TWWspbiv";
  Ladeinfo namen;
  auftrag.Namensliste = &namen;
  EXPECT_EQ(RufeLadedialog(auftrag), "");
  EXPECT_EQ(namen.Anzahl, 0);
}

}  // namespace
