// The once-through heater system with stand-ins for its components: the
// heater's design, the roles of store and heater, the first step after the
// set-up, the heater's inputs of a step, a repeated minute, the hour, the
// energy-balance record and the schema's arrows, the scheme and the scheme
// codes of the load list.
#include <gtest/gtest.h>

#include <cstring>

#include <pugixml.hpp>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypa_durchlauf.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

TAbstractKomp* Fabrik(const std::string& gruppe, const std::string& klasse) {
  if (klasse != "Tsatypa_Durchlauf") return TAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return new TSAtypA_Durchlauf;
}

class SATypADurchlaufTest : public AttrappenAnlageTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &Fabrik; }
  TSAtypA_Durchlauf& neueAnlage() {
    erzeugeAnlage("Tsatypa_Durchlauf", DPlatzKessel);
    return anlage();
  }
  TSAtypA_Durchlauf& anlage() { return static_cast<TSAtypA_Durchlauf&>(*m_anlage); }
  TAttrappeWetter& wetter() { return platz<TAttrappeWetter>(DPlatzWetter); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(DPlatzVerbraucher); }
  TAttrappeFeld& feld() { return platz<TAttrappeFeld>(DPlatzKollektor); }
  TAttrappeMono& speicher() { return platz<TAttrappeMono>(DPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(DPlatzKessel); }
};

// Expected values by hand: 0.2 m³ heated from 10 to 60 °C in two hours is
// 0.2 * 1000 / 7200 * 4180 * 50 = 5805.6 W, which heats 0.13889 kg/s by 10 K;
// a 0.24 m³ store turned over in six hours is 240 / 21600 = 0.01111 kg/s.
TEST_F(SATypADurchlaufTest, SizesTheHeaterFromThePeakDayOrTheStoreTurnover) {
  struct Fall {
    const char* name;
    double spitzentag, leistung, massenstrom;
  };
  const Fall faelle[] = {
      {"the peak day needs more flow", 0.2, 5805.56, 0.13889},
      {"no draw: the store turned over in six hours", 0.0, 0.0, 0.01111},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    verbraucher().Tagesvolumen = f.spitzentag;
    verbraucher().Solltemperatur = 60.0;
    speicher().Volumen = 0.24;
    bereiteVor();
    EXPECT_NEAR(anlage().Heizerauslegung().Leistung, f.leistung, 0.01);
    EXPECT_NEAR(anlage().Heizerauslegung().Massenstrom, f.massenstrom, 1e-5);
  }
}

TEST_F(SATypADurchlaufTest, BindsTheStoreAsSolarPreheatStoreAndOffersOnlyOnceThroughHeaters) {
  neueAnlage();
  const TWWSpeicherOptionen& o = speicher().Optionen;
  EXPECT_EQ(o.Nachheizanschluss, -1);
  EXPECT_EQ(o.WTOben, -1);
  EXPECT_EQ(o.Kollektoranschluss, 1);
  EXPECT_EQ(o.WTUnten, 1);
  EXPECT_EQ(o.Brenner, -1);
  EXPECT_EQ(o.Name.str(), "");
  EXPECT_EQ(o.RohrLinks, -1);
  bool flag = false;
  std::string filter;
  kessel().getAnzeigename(flag, filter, 255);
  EXPECT_EQ(filter, "DL=1");
  const TKomponentenKennung& k = *anlage().getKennungPtr();
  EXPECT_EQ(k.Klassenindex, 19);
  EXPECT_EQ(k.Typ.str(), "A10");
  EXPECT_EQ(k.Parametergroesse, 8040);
}

// The first step after a full set-up: the field sees the store's sensor at
// 100 °C without release, so it does not start; the consumer is offered the
// heater's preset water of 20 °C.
TEST_F(SATypADurchlaufTest, StartsFromRestWithTheFieldOffAndTheHeatersPreset) {
  neueAnlage();
  bereiteVor();
  anlage().rechne(zeitpunkt(720, 6), nullptr);
  EXPECT_EQ(anlage().Feldsatz().TReferenz, 100.0);
  EXPECT_EQ(anlage().Feldsatz().Freigabe, 0);
  EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, 20.0);
  // The next step: the heater's water of the first (the stand-in warms it by 1 K).
  anlage().rechne(zeitpunkt(726, 6), nullptr);
  EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, 21.0);
}

// The heater takes the store's drawn water with draw and circulation, fires
// while the store's outlet is below the set temperature of 50 °C, and has a
// heating day below a daily mean of 14 °C only. No auxiliary flow enters the
// store.
TEST_F(SATypADurchlaufTest, HandsTheHeaterTheStoresWaterWithDrawAndCirculation) {
  struct Fall {
    const char* name;
    double oben, tagesmittel;
    uint8_t anforderung, heiztag;
  };
  const Fall faelle[] = {
      {"a cool store asks", 45.0, 13.99, 1, 1},
      {"a store at the set temperature does not", 50.0, 14.0, 0, 0},
      {"a hot store does not", 60.0, 20.0, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    speicher().Oben = f.oben;
    wetter().Tagesmittel = f.tagesmittel;
    bereiteVor();
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    ASSERT_EQ(kessel().Eingaben.size(), 1u);
    const TKesselSchritt& k = kessel().Eingaben[0];
    EXPECT_EQ(k.TRuecklauf, f.oben);
    EXPECT_EQ(k.Anforderung, f.anforderung);
    EXPECT_EQ(k.Heiztag, f.heiztag);
    EXPECT_EQ(k.Solltemperatur, 50.0);
    EXPECT_DOUBLE_EQ(k.Volumenstrom, verbraucher().Zapfstrom);
    EXPECT_EQ(speicher().Eingaben[0].NHMassenstrom, 0.0);
  }
}

// The year loop puts back what the system registered: a minute computed
// again hands store and heater the records of the first pass and counts
// once.
TEST_F(SATypADurchlaufTest, ARepeatedMinuteStartsFromTheSameRecords) {
  neueAnlage();
  feld().Leistung = 500.0;
  bereiteVor();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 2; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& s = speicher().Eingaben;
  const auto& k = kessel().Eingaben;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ(std::memcmp(&s[3], &s[2], sizeof s[2]), 0);
  EXPECT_EQ(k[3].TVorlauf, k[2].TVorlauf);
  EXPECT_NE(k[2].TVorlauf, k[1].TVorlauf) << "the stand-in's water warms from step to step";
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 2 * 6 + 1);
}

// The hour: the store takes what the field offers; the tap is offered the
// heater's water at the set temperature of 50 °C; the heater lifts the
// hour's draw of 0.0019 kg/s from the store's mean outlet to 50 °C within
// the power it offers. First hour: from 20 °C at the start to the stand-in's
// 45 °C, a mean of 32.5 °C (0.0019 * 4180 * 17.5 = 138.985 W), within the
// design power of 0.16 m³ heated by 40 K in two hours (3715.6 W); then
// 45 °C (39.71 W) within the stand-in's 5000 W. Without a design power the
// heater offers nothing in the first hour and the tap gets the store's
// water. The results count the heater's answer.
TEST_F(SATypADurchlaufTest, TheHourAsksTheHeaterToTopUpTheDraw) {
  struct Fall {
    const char* name;
    double spitzentag, angebot, erste;
  };
  const Fall faelle[] = {
      {"designed heater", 0.16, 50.0, 0.0019 * 4180 * 17.5},
      {"no design power", 0.0, 20.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    neueAnlage();
    verbraucher().Tagesvolumen = f.spitzentag;
    feld().Leistung = 800.0;
    feld().Einstrahlung = 4000.0;
    kessel().Waerme = 40.0;
    bereiteVor();
    Kurzbilanz summe{};
    anlage().kurzrechne(zeitpunkt(720, 60), &summe);
    EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, f.angebot);
    anlage().kurzrechne(zeitpunkt(780, 60), &summe);
    EXPECT_EQ(anlage().Schrittsaetze().Verbraucher.Vorlauftemperatur, 50.0);
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_NEAR(kessel().Eingaben[0].Waerme, f.erste, 1e-9);
    EXPECT_NEAR(kessel().Eingaben[1].Waerme, 0.0019 * 4180 * 5, 1e-9);
    EXPECT_EQ(kessel().Eingaben[1].TRuecklauf, 45.0);
    EXPECT_EQ(speicher().Eingaben[0].NHLeistung, 0.0) << "the store takes solar heat only";
    EXPECT_EQ(wert(4), 800.0);
    EXPECT_EQ(wert(5), 40.0);
    EXPECT_EQ(wert2(2), 840.0);
    EXPECT_EQ(summe[1], 1600.0);
    EXPECT_EQ(summe[4], 80.0);
  }
}

// The balance record from annual values put into the stand-ins [Wh]: the
// heater's heat goes to the tap beside the store's; a missing heater leaves
// the record unfillable and the caller's untouched.
TEST_F(SATypADurchlaufTest, FillsTheEnergyBalanceWithTheHeaterBesideTheStore) {
  neueAnlage();
  feld().E("E-KK").Jahr = 2500e3;
  feld().Kreis().E("WV-Koll Rohrinnen").Jahr = 60e3;
  feld().Kreis().E("WV-Koll RohrauSZen").Jahr = 40e3;
  speicher().E("WV-SP").Jahr = 300e3;
  verbraucher().E("E-Zirk").Jahr = 0.0;
  verbraucher().E("E-TWW").Jahr = 2450e3;
  kessel().E("E-Kess").Jahr = 400e3;
  kessel().E("PE-WaErmeerzeuger").Jahr = 480e3;
  TEnergiebilanz w{};
  anlage().geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[6], 2500e3);
  EXPECT_EQ(w[3], 2600e3);
  EXPECT_EQ(w[7], 300e3);
  EXPECT_EQ(w[11], 2050e3);
  EXPECT_EQ(w[33], 480e3);
  EXPECT_EQ(w[34], 400e3);
  EXPECT_EQ(w[9], 0.0);
  EXPECT_EQ(w[10], 0.0);

  // Without circulation the schema hides its arrow and centres the hot water's.
  pugi::xml_document schema;
  schema.load_string(
      "<energybalanceschema><head maxarrowwidth='36'/><objects>"
      "<arrow id='9' visible='1' align='right'/><arrow id='12' visible='1' align='left'/>"
      "<arrow id='35' visible='1' align='center'/></objects></energybalanceschema>");
  pugi::xml_node wurzel = schema.document_element();
  TMainInfo info{};
  info.EHeizstab = -1.0;
  anlage().FillEnergieSchema(wurzel, info);
  const pugi::xml_node objekte = wurzel.child("objects");
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "9").attribute("visible").value(), "0");
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "12").attribute("align").value(), "center");

  anlage().getUnterkomponenten()[DPlatzKessel].reset();
  anlage().setzekomponenten();
  TEnergiebilanz unberuehrt{};
  unberuehrt[0] = 7.0;
  TEnergiebilanz ziel = unberuehrt;
  EXPECT_THROW(anlage().geturkompdata(DatenIdEnergiebilanz, ziel.data()), QuelException);
  EXPECT_EQ(ziel, unberuehrt);
}

// The scheme: field 190 below the origin, the store 110 above the field's
// end, the heater 8 right of where the store's picture ends (the pipes'
// legs run between) 20 above the store's top, the consumer above the heater
// at 95 above the store.
TEST_F(SATypADurchlaufTest, DrawsItsComponentsWhereTheSchemePutsThem) {
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage().getPosition(breite, hoehe);
  EXPECT_EQ(breite, 280);
  EXPECT_EQ(hoehe, 280);
  const auto an = [](const TAttrappe& k) { return std::pair{k.Gezeichnet.X, k.Gezeichnet.Y}; };
  EXPECT_EQ(an(feld()), std::pair(10, 190));
  EXPECT_EQ(an(speicher()), std::pair(110, 140));
  EXPECT_EQ(an(kessel()), std::pair(218, 120));
  EXPECT_EQ(an(verbraucher()), std::pair(218, 45));
}

// A class built on the type draws only the base picture and keeps its code.
class TAbgeleiteteDurchlaufanlage : public TSAtypA_Durchlauf {};

TEST_F(SATypADurchlaufTest, AClassBuiltOnItDrawsNoComponentsAndKeepsItsCode) {
  auto* abgeleitet = new TAbgeleiteteDurchlaufanlage;
  m_anlage = abgeleitet;
  abgeleitet->init(true, "Abgeleitet", nullptr, nullptr, 0, 0);
  abgeleitet->getKennungPtr()->Klassenname = "TAbgeleitet";
  abgeleitet->getKennungPtr()->Typ = "X1";
  TPunkt ende;
  abgeleitet->initpaint({10, 0}, ende, true);
  for (const TKomponentenPlatz& platz : abgeleitet->getUnterkomponenten())
    EXPECT_EQ(static_cast<TAttrappe&>(*platz).Gezeichnet.X, -1);
  Ladeinfo zeilen;
  abgeleitet->getladeinfoZeile(zeilen);
  EXPECT_EQ(abgeleitet->getKennungPtr()->Typ.str(), "X1");
}

// The scheme codes of the load list; each one the program's table of system
// types knows.
TEST_F(SATypADurchlaufTest, NamesItsSchemeByManufacturer) {
  struct Fall {
    const char* hersteller;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Standard", "X 1", "A10"},         {"Corvell GmbH", "C 10", "C 10"}, {"Corvell Italy", "C 11", "C 11"},
      {"Brisset Loval", "B 10", "B 10"},  {"Brisset Loval", "", "A10"},     {"LUCCHENA", "", "LCA A10"},
      {"Dovrane", "A10", "DOV A10"},      {"Quentra", "", "QTR A10"},
  };
  neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hersteller);
    TKomponentenKennung& kennung = *anlage().getKennungPtr();
    kennung.Hersteller = f.hersteller;
    kennung.Typ = f.bisher;
    kennung.BildnameFest = 1;
    Ladeinfo zeilen;
    anlage().getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
    EXPECT_EQ(kennung.BildnameFest, 0);
    if (std::string(f.erwartet) == f.bisher) continue;
    EXPECT_NE(AnlagentypNummer(f.erwartet), KeinAnlagentyp) << f.erwartet;
  }
}

}  // namespace
