// The buffer store with fresh-water station and heating as the program runs
// it, through the year of pufferanlagenjahr.h: its components are those of
// the buffer-store system with system controller, the store reheating
// itself at its own set points, and the hand estimate is theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/tests/pufferanlagenjahr.h"

namespace {

class SAKombiPufferJahr : public PufferanlagenJahr {
 protected:
  TSAKombiPufferFWWstation& beispiel() {
    return PufferanlagenJahr::beispiel<TSAKombiPufferFWWstation>("TSAKombiPufferFWWstation",
                                                                  "Pufferspeicher mit Frischwasserstation A18");
  }
};

TEST_F(SAKombiPufferJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombiPufferFWWstation& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const TJahreswaerme waerme = pruefeJahr(a);
  const double kessel = waerme.Kessel, heizung = waerme.Heizung;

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
