// The comparison system's building: its room groups and records, binding a
// variant, the heating and cooling situation of a run, its cold source, the
// lowest room temperature, the measured values of the test mode, and the
// hour's sums in the owner's buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/randbedingungen.h"
#include "plugins/buildinglib/testkit/gebaeudedokument.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"

namespace {

// A heated and cooled variant of rooms with two concrete layers outside
// (λ 2.0, ρ 2400, c 1000), radiators of 50 W/m², cooling to 26 °C by a
// chiller, no air-handling unit; the weather year dark and at 0 °C.
class VergleichsgebaeudeTest : public RaumverbundUmgebung {
protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    vorherFabrik = SetzeKomponentenFabrik(&Raumverbundfabrik);
    dokument.Beton();
    dokument.Konstruktion("Wand", "Beton", 2, 0.1);
    const TXMLEnergietechnik technik = dokument.Energietechnik();
    technik.Heizung().SetSolltemperatur(20.0);
    technik.Heizung().SetHatNachtabsenkung(false);
    technik.Heizung().Heizperiode().SetVon(280);
    technik.Heizung().Heizperiode().SetBis(120);
    technik.Heizung().Waermeverteilung().Radiatoren().SetSpezLeistung(50.0);
    technik.Heizung().Waermeverteilung().SetRLT(false);
    technik.Kaelte().Solltemperatur().SetWert(26.0);
    technik.Kaelte().Solltemperatur().SetIsKonstant(true);
    technik.Kaelte().Kaelteverteilung().SetRLT(false);
    technik.Kaelte().Kaeltequelle().KKM().SetMaxLeistung(5000.0);
    wetter.Stundenwerte = &m_stundenwerte;
  }
  void TearDown() override {
    gebaeude.clear();
    SetzeKomponentenFabrik(vorherFabrik);
    RaumverbundUmgebung::TearDown();
  }

  void raum(double l = 5.0, double b = 4.0, double h = 2.5) {
    if (!dokument.Raumverbund().HatWert("Haeufigkeit")) dokument.Raumverbund().SetHaeufigkeit(1.0);
    TXMLRaeume r = dokument.Raum(l, b, h, 2, "Wand");
    r.MechanischerLuftwechsel().SetWert(0.0);
    r.MechanischerLuftwechsel().SetProfilID("999999");
  }
  TGebaeude& neuesGebaeude(const std::string& name = "Ref") {
    auto& g = gebaeude.emplace_back(new TGebaeude);
    g->init(true, name, nullptr, nullptr, 0, 0);
    return static_cast<TGebaeude&>(*g);
  }
  // Bound to the reference variant of the document.
  TGebaeude& gebundenesGebaeude() {
    TGebaeude& g = neuesGebaeude();
    g.Variantenknoten = dokument.projekt.Referenzsystem();
    g.Datensatzknoten = dokument.Datensaetze();
    g.setparams(&puffer);
    return g;
  }
  void starte(TGebaeude& g) {
    bool bereit = true;
    g.vorausrechne(&wetter, bereit, nullptr);
    g.initrechne(true, nullptr);
  }
  static TSimZeit zeit(int32_t tag, int32_t minuteDesTages, int32_t schritt = 1) {
    TSimZeit z;
    z.TagDesJahres = tag;
    z.MinuteDesTages = minuteDesTages;
    z.Stunde = static_cast<uint16_t>(minuteDesTages / 60);
    z.Minute = static_cast<uint16_t>(minuteDesTages % 60);
    z.MinuteDesJahres = (tag - 1) * 1440 + minuteDesTages;
    z.Zaehler = z.MinuteDesJahres;
    z.Schritt = schritt;
    return z;
  }

  Gebaeudedokument dokument;
  TStundenpuffer puffer;
  TWetterDaten wetter;
  Vergleichsgebaeudeschritt schritt{0.0, 0.0, 0.0};
  std::vector<TKomponentenPlatz> gebaeude;
  std::unique_ptr<TStundenwerte> stunden = std::make_unique<TStundenwerte>();

private:
  const TStundenwerte* m_stundenwerte = stunden.get();
  TKomponentenFabrik vorherFabrik = nullptr;
};

// The short names of k's records with a balance category, without the
// detail key the names carry.
std::vector<std::string> Bilanzsaetze(TAbstractKomp& k) {
  std::vector<std::string> saetze;
  for (const auto& e : k.getErgrecListe()) {
    const std::string name = e->Kurzname.str();
    if (e->Bilanzkategorie != 0) saetze.push_back(name.substr(0, name.find('|')));
  }
  return saetze;
}

}  // namespace

// A new building is row 2 with ten room groups named by its first letter,
// nine result records in their order and its letter as detail key.
TEST_F(VergleichsgebaeudeTest, InitialisedInFullHoldsTenNamedRoomGroups) {
  TGebaeude& g = neuesGebaeude("PCM");
  const TKomponentenKennung& k = *g.getKennungPtr();
  EXPECT_EQ(k.Name.str(), "GebaEude");
  EXPECT_EQ(k.Klassengruppe.str(), "gebaeude");
  EXPECT_EQ(k.Klassenname.str(), "TGebaeude");
  EXPECT_EQ(k.Klassenindex, 2);
  EXPECT_EQ(k.Parametergroesse, 56);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 10);
  EXPECT_EQ(g.Parameter().Detailschluessel, 'P');
  EXPECT_EQ(g.LetzterGruppenindex(), -1);
  ASSERT_EQ(g.getUnterkomponenten().size(), 10u);
  for (int i = 0; i < 10; ++i) {
    ASSERT_NE(g.Gruppe(i), nullptr);
    EXPECT_EQ(g.Gruppe(i)->Name(), "P_" + std::to_string(i));
  }
  std::vector<std::string> kurz;
  for (const auto& e : g.getErgrecListe()) kurz.push_back(e->Kurzname.str());
  EXPECT_EQ(kurz, (std::vector<std::string>{"TAussen", "PKaElteGesamt", "TVL AF (kalt)", "PRLTHzg", "PRLTWT",
                                            "PRLTWRG", "PRLTKue", "TRLTab", "TRLTzu"}));
}

// Without a class behind the factory every place still exists, empty.
TEST_F(VergleichsgebaeudeTest, GroupsTheFactoryDoesNotMakeLeaveTheirPlacesEmpty) {
  SetzeKomponentenFabrik([](const std::string&, const std::string&) -> TAbstractKomp* { return nullptr; });
  TGebaeude& g = neuesGebaeude();
  ASSERT_EQ(g.getUnterkomponenten().size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(g.Gruppe(i), nullptr);
  EXPECT_EQ(g.niedrigsteRaumtemperatur(), TGebaeude::KeineRaumtemperatur);
}

// New and reloaded, every group carries the nine group-wide heat flows with
// their balance categories and the building's own records none, so the
// program's balance counts the rooms' heat once.
TEST_F(VergleichsgebaeudeTest, NewAndReloadedGroupsCarryTheBalanceRecords) {
  TGebaeude& g = neuesGebaeude();
  const std::vector<std::string> bilanz = {"PGew", "PH", "PHAF", "PK", "PKAF", "PVerl", "PLWf", "PLWm", "Pkapaz"};
  auto pruefe = [&](TGebaeude& b) {
    EXPECT_TRUE(Bilanzsaetze(b).empty());
    for (int i = 0; i < 10; ++i) {
      ASSERT_NE(b.Gruppe(i), nullptr);
      std::vector<std::string> saetze = Bilanzsaetze(*b.Gruppe(i));
      std::sort(saetze.begin(), saetze.end());
      std::vector<std::string> erwartet = bilanz;
      std::sort(erwartet.begin(), erwartet.end());
      EXPECT_EQ(saetze, erwartet) << i;
    }
  };
  pruefe(g);
  g.Parameter().HeizperiodeBis = 99;
  TKomponentenpuffer kpuffer;
  g.speichern(kpuffer);
  kpuffer.ZurueckAuf(0);
  GebaeudeModulzustand() = TGebaeudeModulzustand{};
  auto& neu = gebaeude.emplace_back(new TGebaeude);
  neu->laden(true, nullptr, kpuffer, nullptr);
  auto& h = static_cast<TGebaeude&>(*neu);
  EXPECT_EQ(h.Parameter().HeizperiodeBis, 99);
  EXPECT_EQ(h.Parameter().Detailschluessel, 'R');
  EXPECT_EQ(h.Gruppe(3)->Name(), "R_3");
  pruefe(h);
}

// Binding takes the variant's groups and rooms; more groups than places are
// refused naming the variant and the count.
TEST_F(VergleichsgebaeudeTest, BindingTakesTheGroupsAndRefusesMoreThanTen) {
  raum();
  raum();
  TGebaeude& g = gebundenesGebaeude();
  EXPECT_EQ(g.LetzterGruppenindex(), 0);
  ASSERT_TRUE(g.Gruppe(0)->Raumverbundknoten);
  EXPECT_EQ(g.Gruppe(0)->Raumverbundknoten->Raeume().Count(), 2);
  EXPECT_FALSE(g.Gruppe(1)->Raumverbundknoten);

  TXMLRaumparameter gruppen = dokument.projekt.Referenzsystem().Raumparameter();
  while (gruppen.Count() < 11) gruppen.Add();
  TGebaeude& h = neuesGebaeude();
  h.Variantenknoten = dokument.projekt.Referenzsystem();
  h.Datensatzknoten = dokument.Datensaetze();
  try {
    h.setparams(&puffer);
    FAIL() << "eleven groups accepted";
  } catch (const EInitialization& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("Referenzsystem"), std::string::npos) << text;
    EXPECT_NE(text.find("11"), std::string::npos) << text;
  }
  EXPECT_EQ(h.LetzterGruppenindex(), -1);
}

TEST_F(VergleichsgebaeudeTest, DaysAndCountsOfTheDocument) {
  struct Tag {
    int32_t von, bis, tag;
    bool heizt;
  };
  for (const Tag& t : {Tag{280, 120, 10, true}, Tag{280, 120, 300, true}, Tag{280, 120, 200, false},
                       Tag{280, 120, 120, true}, Tag{280, 120, 121, false}, Tag{280, 120, 280, true},
                       Tag{10, 20, 9, false}, Tag{10, 20, 15, true}, Tag{-1, -1, 1, false},
                       Tag{-1, -1, 365, false}})
    EXPECT_EQ(TGebaeude::istHeizperiode(t.von, t.bis, t.tag), t.heizt) << t.von << " " << t.bis << " " << t.tag;
  for (const auto& [tag, jahrestag] : {std::pair{1, 1}, {365, 365}, {0, 365}, {366, 1}, {280, 280}})
    EXPECT_EQ(TGebaeude::Jahrestag(tag), jahrestag) << tag;
  for (const auto& [haeufigkeit, anzahl] : {std::pair{2.5, 2}, {3.5, 4}, {1.0, 1}, {2.4, 2}, {2.6, 3}})
    EXPECT_EQ(TGebaeude::Gruppenanzahl(haeufigkeit), anzahl) << haeufigkeit;
}

// The run's heating period from the document: days 10 and 300 heat and 200
// cools in the groups' records; a document without one has no heating
// season, also after a run with one.
TEST_F(VergleichsgebaeudeTest, HeatingPeriodOfTheDocumentDecidesTheSeason) {
  raum();
  dokument.Raumverbund().SetHaeufigkeit(2.5);
  TGebaeude& g = gebundenesGebaeude();
  starte(g);
  EXPECT_EQ(g.Parameter().HeizperiodeVon, 280);
  EXPECT_EQ(g.Parameter().HeizperiodeBis, 120);
  EXPECT_EQ(g.Anzahl(0), 2);
  for (const auto& [tag, heizt] : {std::pair{10, true}, {300, true}, {200, false}}) {
    g.rechne(zeit(tag, 600), &schritt);
    EXPECT_EQ(g.Gruppenschritt(0).Heizperiode, heizt ? 1 : 0) << tag;
    EXPECT_EQ(g.Gruppenschritt(0).Kuehlperiode, heizt ? 0 : 1) << tag;
  }
  dokument.Energietechnik().Heizung().Heizperiode().Knoten().parent().remove_child("Heizperiode");
  starte(g);
  EXPECT_EQ(g.Parameter().HeizperiodeVon, -1);
  EXPECT_EQ(g.Parameter().HeizperiodeBis, -1);
  for (const int tag : {1, 100, 120, 300}) {
    g.rechne(zeit(tag, 600), &schritt);
    EXPECT_EQ(g.Gruppenschritt(0).Heizperiode, 0) << tag;
  }
}

// With night setback and the default hours the air heating runs from 6:00
// to 21:59 and the panel heating from 4:00 to 17:59; without it all day.
TEST_F(VergleichsgebaeudeTest, NightSetbackSwitchesHeatingByTheHour) {
  raum();
  for (const bool absenkung : {true, false}) {
    dokument.Energietechnik().Heizung().SetHatNachtabsenkung(absenkung);
    TGebaeude& g = gebundenesGebaeude();
    starte(g);
    for (int stunde = 0; stunde < 24; ++stunde) {
      g.rechne(zeit(10, stunde * 60 + 30), &schritt);
      const TRaumverbundSchritt& r = g.Gruppenschritt(0);
      EXPECT_EQ(r.HeizungAn, !absenkung || (stunde >= 6 && stunde <= 21) ? 1 : 0) << stunde;
      EXPECT_EQ(r.FlaechenheizungAn, !absenkung || (stunde >= 4 && stunde <= 17) ? 1 : 0) << stunde;
    }
  }
}

// Each cold source present replaces the one before it.
TEST_F(VergleichsgebaeudeTest, ColdSourceByItsPrecedence) {
  const TCalcParams c = TCalcParams::Defaults();
  struct Fall {
    const char* name;
    void (*setze)(const TXMLKaeltequelle&);
    uint8_t art;
    double leistung, mittel, abweichung, grad;
  };
  const Fall faelle[] = {
      {"Erdkollektoren",
       [](const TXMLKaeltequelle& q) {
         q.Erdkollektoren().SetMaxLeistung(3000.0);
         q.Erdkollektoren().SetMittlereTemp(11.0);
         q.Erdkollektoren().SetAbweichung(4.0);
       },
       2, 3000.0, 11.0, 4.0, c.COPCollectorField},
      {"Erdsonde",
       [](const TXMLKaeltequelle& q) {
         q.Erdsonde().SetMaxLeistung(2000.0);
         q.Erdsonde().SetMittlereTemp(12.0);
         q.Erdsonde().SetAbweichung(2.0);
       },
       3, 2000.0, 12.0, 2.0, c.COPEarthBore},
      {"Erdsonde und KKM",
       [](const TXMLKaeltequelle& q) {
         q.Erdsonde().SetMaxLeistung(2000.0);
         q.Erdsonde().SetMittlereTemp(12.0);
         q.Erdsonde().SetAbweichung(2.0);
         q.KKM().SetMaxLeistung(4000.0);
       },
       1, 4000.0, 0.0, 0.0, 0.0},
      {"Trockenkuehlwerk",
       [](const TXMLKaeltequelle& q) {
         q.TrKuehlwerk().SetMaxLeistung(1500.0);
         q.TrKuehlwerk().SetAusnutzungsgrad(60.0);
       },
       4, 1500.0, 0.0, 0.0, 0.6},
      {"Nasskuehlwerk nach Erdsonde",
       [](const TXMLKaeltequelle& q) {
         q.Erdsonde().SetMaxLeistung(2000.0);
         q.Erdsonde().SetMittlereTemp(12.0);
         q.Erdsonde().SetAbweichung(2.0);
         q.NaKuehlwerk().SetMaxLeistung(1000.0);
         q.NaKuehlwerk().SetAusnutzungsgrad(50.0);
       },
       5, 1000.0, 0.0, 0.0, 0.5},
      {"Split-Geraet nach Erdsonde",
       [](const TXMLKaeltequelle& q) {
         q.Erdsonde().SetMaxLeistung(2000.0);
         q.Erdsonde().SetMittlereTemp(12.0);
         q.Erdsonde().SetAbweichung(2.0);
         q.SplitGeraet().SetMaxSpezLeistung(30.0);
       },
       6, 30.0, 0.0, 0.0, c.COPEarthBore},
  };
  for (const Fall& f : faelle) {
    const TXMLProjekt projekt = LeseProjekt("<Projekt/>", f.name);
    const TXMLKaeltequelle quelle = projekt.Referenzsystem().Energietechnik().Kaelte().Kaeltequelle();
    f.setze(quelle);
    const std::optional<TKMParameters> k = TGebaeude::Kaeltequelle(quelle, c);
    ASSERT_TRUE(k) << f.name;
    EXPECT_EQ(k->kind, f.art) << f.name;
    EXPECT_FLOAT_EQ(k->maxPower, f.leistung) << f.name;
    EXPECT_FLOAT_EQ(k->groundMeanTemperature, f.mittel) << f.name;
    EXPECT_FLOAT_EQ(k->groundAmplitude, f.abweichung) << f.name;
    EXPECT_FLOAT_EQ(k->effectiveness, f.grad) << f.name;
  }
  const TXMLProjekt leer = LeseProjekt("<Projekt/>", "leer");
  EXPECT_FALSE(TGebaeude::Kaeltequelle(leer.Referenzsystem().Energietechnik().Kaelte().Kaeltequelle(), c));
}

// Cooling of the run: a set point with a chiller cools with the chiller's
// supply in the cooling season and rests at 25 °C in the heating season;
// without a set point nothing cools and the groups get no cold water.
TEST_F(VergleichsgebaeudeTest, CoolingOfTheRunAndTheColdSourceOutsideItsSeason) {
  raum();
  TGebaeude& g = gebundenesGebaeude();
  starte(g);
  const Vergleichsgebaeudeparameter& p = g.Parameter();
  EXPECT_EQ(p.KuehlungGegeben, 1);
  EXPECT_EQ(p.KuehlSollwert, 26.0);
  EXPECT_EQ(p.KuehlVorlauf, g.Rechenparameter().TMinCompression);
  ASSERT_TRUE(g.KaelteParameter());
  EXPECT_EQ(g.KaelteParameter()->kind, TKM::Chiller);
  EXPECT_EQ(g.KaelteParameter()->minSupplyTemperature, 6.0);
  EXPECT_EQ(g.Kaelteschritt().TSupply, 25.0);
  EXPECT_EQ(g.Kaelteschritt().TReturn, 25.0);
  g.rechne(zeit(10, 600), &schritt);
  EXPECT_EQ(g.Kaelteschritt().coolingLoad, 0.0);
  EXPECT_EQ(g.Kaelteschritt().TSupply, 25.0);
  EXPECT_EQ(g.Kaelteschritt().TReturn, 25.0);
  EXPECT_EQ(g.Gruppenschritt(0).TKaltwasserVorlauf, 25.0);
  EXPECT_EQ(g.Gruppenschritt(0).THeizungVorlauf, -1.0);
  g.rechne(zeit(200, 600), &schritt);
  EXPECT_EQ(g.Gruppenschritt(0).TKaltwasserVorlauf, g.Kaelteschritt().TSupply);

  dokument.Energietechnik().Kaelte().Solltemperatur().Knoten().remove_child("Wert");
  starte(g);
  EXPECT_EQ(p.KuehlungGegeben, 0);
  EXPECT_EQ(p.KuehlSollwert, 1000.0);
  EXPECT_EQ(p.KuehlVorlauf, 1000.0);
  EXPECT_EQ(p.GleitenderKuehlsollwert, 0);
  for (const int tag : {10, 200}) {
    g.rechne(zeit(tag, 600), &schritt);
    EXPECT_EQ(g.Gruppenschritt(0).TKaltwasserVorlauf, 1e10) << tag;
  }
}

// The groups' summer design temperature is the weather's fourth-highest
// daily maximum; the winter one the weather's, kept within its limits.
TEST_F(VergleichsgebaeudeTest, DesignTemperaturesFromTheWeather) {
  raum();
  TStundenwerte& s = *stunden;
  for (int tag = 0; tag < 365; ++tag) s[static_cast<size_t>(tag * 24 + 14)] = 20.0;
  const double spitzen[] = {35.0, 33.0, 31.0, 30.5, 29.0};
  for (int i = 0; i < 5; ++i) s[static_cast<size_t>((180 + 3 * i) * 24 + 15)] = spitzen[i];
  wetter.Normaussentemperatur = -40.0;
  TGebaeude& g = gebundenesGebaeude();
  starte(g);
  EXPECT_EQ(g.SommerAuslegung(), 30.5);
  ASSERT_NE(g.Gruppe(0)->Bedingungen(), nullptr);
  EXPECT_EQ(g.Gruppe(0)->Bedingungen()->TDesignSummer, 30.5);
  EXPECT_EQ(g.Rechenparameter().TDesignWinter, -30.0);
}

// The lowest operative temperature: 1e10 without groups, else the lowest of
// the groups' first three rooms, whatever stands behind them.
TEST_F(VergleichsgebaeudeTest, LowestRoomTemperatureReadsTheFirstThreeRooms) {
  TGebaeude& leer = gebundenesGebaeude();
  EXPECT_EQ(leer.LetzterGruppenindex(), -1);
  EXPECT_EQ(leer.niedrigsteRaumtemperatur(), 1e10);
  for (int i = 0; i < 5; ++i) raum();
  TGebaeude& g = gebundenesGebaeude();
  TRaumverbundSchritt& r = g.Gruppenschritt(0);
  r.TOperativ = {21.0, 19.5, 20.0};
  r.TLuft = {5.0, 5.0, 5.0};  // the slots after the operative temperatures
  EXPECT_EQ(g.niedrigsteRaumtemperatur(), 19.5);
}

// In test mode the outside temperature comes from the measured values for
// the first 1001 six-minute indices of the year and is 0 after them.
TEST_F(VergleichsgebaeudeTest, TestModeTakesTheMeasuredOutsideTemperature) {
  const std::string binVorher = Pfade().Binpfad;
  Pfade().Binpfad = pfad("bin/");
  std::filesystem::create_directories(pfad("bin"));
  std::ofstream(pfad("bin/hidpar.bin")) << "[General]\nProgramMode=1\n";
  {
    std::ofstream messung(pfad("bin/MeasurementValues.txt"));
    for (int i = 0; i < 6; ++i) messung << "Kopf\n";
    for (int k = 0; k < 1001; ++k) messung << "t\t" << k * 0.5 << "\t" << -k << "\n";
  }
  TGebaeude& g = gebundenesGebaeude();
  Pfade().Binpfad = binVorher;
  ASSERT_EQ(g.Rechenparameter().ProgramMode, 1);
  starte(g);
  struct Fall {
    int32_t tag, minute;
    double tAussen, wert;
  };
  // Minute 6000 of the year is index 1000; day 5 at 4:06 is minute 6006.
  for (const Fall& f : {Fall{1, 0, 0.0, 0.0}, Fall{1, 60, 5.0, -10.0}, Fall{5, 240, 500.0, -1000.0},
                        Fall{5, 246, 0.0, 0.0}, Fall{200, 600, 0.0, 0.0}}) {
    schritt.TAussen = 99.0;
    g.rechne(zeit(f.tag, f.minute), &schritt);
    EXPECT_EQ(schritt.TAussen, f.tAussen) << f.tag << " " << f.minute;
    EXPECT_EQ(g.Messwert(zeit(f.tag, f.minute), 1), f.wert) << f.tag << " " << f.minute;
  }
  EXPECT_EQ(g.Messwert(zeit(1, 60), 2), 0.0);
}

// An hour of a room held at 22 °C (outside, start and walls alike, nothing
// heated or cooled) leaves 22 in its buffer slot: the steps' weights sum
// to 1; the next hour starts from a cleared buffer.
TEST_F(VergleichsgebaeudeTest, AnHourOfConstantTemperatureLeavesItsValue) {
  raum();
  dokument.Energietechnik().Heizung().Heizperiode().SetVon(1);
  dokument.Energietechnik().Heizung().Heizperiode().SetBis(365);
  TGebaeude& g = gebundenesGebaeude();
  starte(g);
  schritt.TAussen = 22.0;
  schritt.TAussenGleitend = 12.5;
  puffer.Werte.fill(7.0);
  for (int stunde = 10; stunde < 12; ++stunde) {
    for (int minute = 0; minute < 60; ++minute) g.rechne(zeit(10, stunde * 60 + minute), &schritt);
    EXPECT_NEAR(puffer.Werte[TStundenpuffer::Operativ(0, 0)], 22.0, 1e-9) << stunde;
    EXPECT_NEAR(puffer.Werte[TStundenpuffer::Heizung(0, 0)], 0.0, 1e-6) << stunde;
    EXPECT_NEAR(puffer.Werte[TStundenpuffer::Kuehlung(0, 0)], 0.0, 1e-6) << stunde;
    EXPECT_EQ(puffer.Werte[TStundenpuffer::Operativ(0, 1)], 0.0);  // no second room
    EXPECT_EQ(puffer.Werte[0], 12.5);
  }
  EXPECT_EQ(schritt.TOperativMin, g.Gruppenschritt(0).TOperativ[0]);
  const auto& e = g.getErgrecListe();
  EXPECT_EQ(e[VgTAussen]->Wert, 22.0);
  EXPECT_EQ(e[VgTRLTAbluft]->Wert, schritt.TOperativMin);
  EXPECT_EQ(e[VgPKaelte]->Wert, 0.0);
  EXPECT_EQ(e[VgTVLKaelte]->Wert, 25.0);
}

// The picture: the groups in use from 45 to the right and 160 down, each
// 25 higher than the one before; the dialog only says it is not there.
TEST_F(VergleichsgebaeudeTest, PictureOfTheGroupsAndTheDialog) {
  raum();
  dokument.projekt.Referenzsystem().Raumparameter().Add();
  TGebaeude& g = gebundenesGebaeude();
  ASSERT_EQ(g.LetzterGruppenindex(), 1);
  TPunkt ende;
  g.initpaint({100, 50}, ende, true);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(g.Gruppe(i)->getKennungPtr()->ZeichenX, 145) << i;
    EXPECT_EQ(g.Gruppe(i)->getKennungPtr()->ZeichenY, 210 - 25 * i) << i;
  }
  EXPECT_EQ(g.Gruppe(2)->getKennungPtr()->ZeichenX, 0);
  int32_t code = 0;
  g.showdialog(code, nullptr);
  EXPECT_EQ(code, mrCancel);
  EXPECT_TRUE(gesagt("Hier kann Dialog GebaEudedaten implementiert werden"));
}

// The bundled document loads, and both variants build their networks of
// four rooms and run a winter day without a calculation error; the PCM
// boards pass the layer test and stay in the PCM variant's constructions.
TEST_F(VergleichsgebaeudeTest, BundledDocumentBuildsBothVariants) {
  const TXMLProjekt projekt = LadeProjekt(std::string(QUEL_PROGRAMMORDNER) + "/inputdata.xml");
  EXPECT_EQ(projekt.MeteoDatei(), "PVGIS_TMY_45N_8E.wbv");
  for (const bool mitPCM : {false, true}) {
    const TXMLSystemType variante = mitPCM ? projekt.PCMSystem() : projekt.Referenzsystem();
    EXPECT_TRUE(variante.Energietechnik().Heizung().HatNachtabsenkung());
    TGebaeude& g = neuesGebaeude(mitPCM ? "PCM" : "Ref");
    g.Variantenknoten = variante;
    g.Datensatzknoten = projekt.Datensaetze();
    g.setparams(&puffer);
    ASSERT_EQ(g.LetzterGruppenindex(), 0);
    starte(g);
    ASSERT_NE(g.Gruppe(0)->Raeume(), nullptr);
    EXPECT_EQ(g.Gruppe(0)->Raeume()->Count(), 4);
    EXPECT_EQ(g.Gruppe(0)->Bodenflaeche(), 80.0);
    EXPECT_EQ(g.Anzahl(0), 1);
    EXPECT_EQ(g.Parameter().HeizperiodeVon, 274);
    EXPECT_EQ(g.Parameter().HeizperiodeBis, 120);
    ASSERT_TRUE(g.KaelteParameter());
    EXPECT_EQ(g.KaelteParameter()->kind, TGebaeude::Splitgeraet);
    const TXMLKonstruktionenList konstruktionen = projekt.Datensaetze().Konstruktionen();
    int pcmSchichten = 0;
    for (int32_t i = 0; i < konstruktionen.Count(); ++i) {
      const TXMLSchichtenList schichten = konstruktionen.Item(i).Schichten();
      for (int32_t k = 0; k < schichten.Count(); ++k)
        pcmSchichten += schichten.Item(k).BaustoffFlaechenID() == "PCM-Gipskartonplatte";
    }
    EXPECT_EQ(pcmSchichten, 4);  // exterior wall, both faces of the interior wall, roof
    schritt.TAussen = -5.0;
    for (int minute = 0; minute < 1440; ++minute) g.rechne(zeit(20, minute), &schritt);
    EXPECT_TRUE(g.getFehlerliste().empty());
    EXPECT_TRUE(g.Gruppe(0)->getFehlerliste().empty());
    const double t = g.niedrigsteRaumtemperatur();
    EXPECT_GT(t, 15.0);
    EXPECT_LT(t, 25.0);
  }
}
