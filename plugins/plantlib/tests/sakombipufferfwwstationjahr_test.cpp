// The buffer store with fresh-water station and heating as the program runs
// it: made through the module manager with its default components as the
// bundled example (one loop of six 1 m² collectors), on the shipped weather
// of 45° N 8° E, through a whole year in 6-minute steps with hourly rows.
//
// Hand estimate (the components of the buffer-store system with system
// controller, the store reheating itself at its own set points):
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh, drawn through the station
//   from the store's top;
// - six square metres at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   from October to April the heating keeps the buffer's lower part near
//   its return (30 to 40 °C) and the collectors work cool, in summer they
//   serve the hot water, the circulation and the store's losses: an
//   efficiency of 0.25 to 0.45 ("Nutzungsgrad"), "E-Solar" 2,500 to
//   4,600 kWh (420 to 770 kWh per m²);
// - solar over solar + boiler heat (some 14,000 kWh with the store's
//   losses): "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat: within 5 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombiPufferJahr : public AnlagenJahr {
 protected:
  // The example's variant: the defaults, and one loop of the six a new
  // circuit holds.
  TSAKombiPufferFWWstation& beispiel() {
    auto& a = static_cast<TSAKombiPufferFWWstation&>(
        neueAnlage("TSAKombiPufferFWWstation", "Pufferspeicher mit Frischwasserstation A18"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
};

TEST_F(SAKombiPufferJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombiPufferFWWstation& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges."), nutzung = quotient(a, "Nutzungsgrad");
  TAbstractKomp& verbraucher = *a.FWstation->getUnterkomponenten().front();
  const double heizung = kWh(*a.heizkreis, "E-HK HT") + kWh(*a.heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  const double kessel = kWh(*a.kessel, "E-Kess");
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 2500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_GT(nutzung, 0.25);
  EXPECT_LT(nutzung, 0.45);
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);
  EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);

  // The system's own balance check, with the solar heat it handed the store.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  // The balance window's check: every heat flow counted once.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // The balance record and the type's schema on the year: the irradiation
  // on the reference area at most the gross one; the largest energy's
  // arrow (the boiler's fuel) exactly as wide as the template allows.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_GT(w[0], 0.5 * w[68]);
  EXPECT_LE(w[0], w[68]);
  EXPECT_DOUBLE_EQ(w[10], kessel * 1000.0);
  EXPECT_DOUBLE_EQ(w[23], heizung * 1000.0);
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A18.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto groesste = std::max_element(w.begin(), w.end()) - w.begin();
  const std::string id = std::to_string(groesste + 1);
  EXPECT_DOUBLE_EQ(objekte.find_child_by_attribute("arrow", "id", id.c_str()).attribute("width").as_double(),
                   wurzel.child("head").attribute("maxarrowwidth").as_double());
  EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "1").attribute("width").as_double(), 0.0);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// The design assistant's store search in the shipped library: the file the
// template names replaces the store in its place; a file the library lacks
// leaves the store and says so.
TEST_F(SAKombiPufferJahr, TheStoreSearchFindsTheShippedGeneralTank) {
  TSAKombiPufferFWWstation& a = beispiel();
  const std::string komponenten = Pfade().Komponentenpfad;
  Pfade().Komponentenpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/";
  struct Fall {
    const char* name;
    const char* datei;
    bool gefunden;
  };
  const Fall faelle[] = {
      {"named", "StandardPufferspeicher 1000 l.kom", true},
      {"named, missing", "fehlt.kom", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    a.pufferspeicher->getKennungPtr()->Typ = "vorher";
    meldungen.Meldungen.clear();
    Vorgabesatz v{};
    v.SpVolPuff = 1.0;
    v.speicherdatei = f.datei;
    TKlassenSatz klassen;
    TAbstractKomp* platz = a.pufferspeicher;
    a.sucheSpeicher(v, klassen, platz);
    EXPECT_EQ(a.pufferspeicher->getKennungPtr()->Typ.str(), f.gefunden ? "Pufferspeicher 1000 l" : "vorher");
    EXPECT_EQ(a.pufferspeicher, a.getUnterkomponenten()[KombiPufferPlatzSpeicher].get());
    EXPECT_EQ(meldungen.Meldungen.empty(), f.gefunden);
  }
  Pfade().Komponentenpfad = komponenten;
}

}  // namespace
