// The dynamic building as a component: its room groups and result records,
// defaults and a new variant's values, use profiles, the share the air
// collectors supply, the preparation and the owner's start of a run, the
// collector flow check, the dialog, a saved building, and its picture,
// report section and summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtdaten.h"
#include "foundation/berichte/tests/pixelbild.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/basis/gebaeudesaetze.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"
#include "plugins/buildinglib/profilauswertung.h"
#include "plugins/buildinglib/tests/nutzungstestdaten.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"

namespace {

TAbstractKomp* Gebaeudefabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (GleichOhneGross(klasse, "TRaumverbund"))
    k = new TRaumverbund;
  else if (GleichOhneGross(klasse, "TBuilding"))
    k = new TBuilding;
  if (k != nullptr) ++Pfade().Urkompindex;
  return k;
}

class GebaeudeTest : public RaumverbundUmgebung {
 protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    vorherFabrik = SetzeKomponentenFabrik(&Gebaeudefabrik);
    std::filesystem::copy_file(QUEL_EINHEITENTABELLE, pfad("einheiten.txt"));
    einheitenVorher = Pfade().Einheitenpfad;
    benutzerVorher = Pfade().Benutzerpfad;
    Pfade().Einheitenpfad = Pfade().Benutzerpfad = ordner.string() + "/";
  }
  void TearDown() override {
    gebaeude.clear();
    Pfade().Einheitenpfad = einheitenVorher;
    Pfade().Benutzerpfad = benutzerVorher;
    SetzeKomponentenFabrik(vorherFabrik);
    RaumverbundUmgebung::TearDown();
  }

  TBuilding& neuesGebaeude(int32_t modus = 0) {
    auto& g = gebaeude.emplace_back(new TBuilding);
    g->init(true, "", nullptr, nullptr, 0, 0);
    g->setzedefaultwerte(modus, nullptr);
    return static_cast<TBuilding&>(*g);
  }

  // The three profiles of a use and its calendar (every day week A) in the
  // building profile folder.
  void legeNutzungAn(const std::string& nutzung, const std::string& profil, double tSoll = 21.0) const {
    LegeNutzungAn(nutzung, profil, 1, {tSoll, 3.0, 0.4});
  }

  Ergrec& ergebnis(TBuilding& g, TGebaeudeergebnis e) { return *g.getErgrecListe()[static_cast<size_t>(e)]; }

  std::vector<TKomponentenPlatz> gebaeude;
  TKomponentenFabrik vorherFabrik = nullptr;
  std::string einheitenVorher, benutzerVorher;
};

std::vector<std::string> Kurznamen(TAbstractKomp& k) {
  std::vector<std::string> namen;
  for (const auto& e : k.getErgrecListe()) namen.push_back(e->Kurzname.str());
  return namen;
}

// Every record with a balance category in the tree below (and of) k.
void SammleBilanzsaetze(TAbstractKomp& k, std::vector<std::string>& saetze) {
  for (const auto& e : k.getErgrecListe())
    if (e->Bilanzkategorie != 0) saetze.push_back(e->Kurzname.str() + " " + std::to_string(e->Bilanzkategorie));
  for (const TKomponentenPlatz& u : k.getUnterkomponenten())
    if (u) SammleBilanzsaetze(*u, saetze);
}

}  // namespace

// A new building is row 5 of the plug-in with three room groups named
// after their zones; it makes the profile folder it reads from.
TEST_F(GebaeudeTest, InitialisedInFullHoldsThreeNamedRoomGroups) {
  ASSERT_FALSE(std::filesystem::exists(Gebaeudeprofilordner()));
  TBuilding& g = neuesGebaeude();
  EXPECT_TRUE(std::filesystem::is_directory(Gebaeudeprofilordner()));
  const TKomponentenKennung& k = *g.getKennungPtr();
  EXPECT_EQ(k.Name.str(), "GebaEude");
  EXPECT_EQ(k.Klassengruppe.str(), "BuildingModels");
  EXPECT_EQ(k.Klassenname.str(), "TBuilding");
  EXPECT_EQ(k.Klassenindex, 5);
  EXPECT_EQ(k.Parametergroesse, 18576);
  ASSERT_EQ(g.getUnterkomponenten().size(), 3u);
  for (int zone = 0; zone < 3; ++zone) {
    ASSERT_NE(g.Raumverbund(zone), nullptr);
    EXPECT_EQ(g.Raumverbund(zone)->Name(), std::to_string(zone));
    EXPECT_EQ(g.Raumverbund(zone)->getmyowner(), &g);
  }
  EXPECT_FALSE(GebaeudeModulzustand().Bilanzgruppen);
}

// The 33 records in their order with kind, output flag and balance
// category; of the whole tree only the heating carries a category, also
// when the room groups get per-room results.
TEST_F(GebaeudeTest, ResultRecordsAndTheOneBalanceRecord) {
  struct Satz {
    const char* kurz;
    int32_t art;
    uint8_t ausgabe;
  };
  const Satz saetze[33] = {
      {"E-WRG", 1, 1},
      {"T-Ab", 0, 1},
      {"T-Zu", 0, 1},
      {"T-VL Lftg", 0, 1},
      {"T-WRG in", 0, 1},
      {"T-WRG fort", 0, 1},
      {"E-Hzg", 1, 1},
      {"T-VL Hzg", 0, 1},
      {"T-RL Hzg", 0, 1},
      {"Vp-Hzg", 6, 1},
      {"E-KaElte", 1, 1},
      {"E-Lftg", 1, 1},
      {"E-Ab/Zu", 1, 1},
      {"Vp-Ab/Zu", 8, 1},
      {"Vp-Lftg", 8, 1},
      {"T-VL KaElte", 0, 1},
      {"T-RL KaElte", 0, 1},
      {"Vp-KaElte", 6, 1},
      {"E-Fenster", 1, 1},
      {"Heizen zu kalt", 19, 3},
      {"Kuehlen zu heisZ", 19, 3},
      {"E-Hzg Mess.", 1, 3},
      {"E-Kaelte Mess", 1, 3},
      {"T-max GebaEude", 0, 1},
      {"T-min GebaEude", 0, 1},
      {"T-mittel GebaEude", 0, 1},
      {"T-VL Luko", 0, 1},
      {"Vp-Luko", 8, 1},
      {"Vp-Luko Bypass", 8, 1},
      {"E-Luko", 1, 1},
      {"E-Luko Bypass", 1, 1},
      {"LW Lftg", 35, 1},
      {"LW Luko", 35, 1},
  };
  for (const bool detailliert : {false, true}) {
    SCOPED_TRACE(detailliert ? "per-room results" : "no per-room results");
    Pfade().Qualitaetsmodus = detailliert;
    TBuilding& g = neuesGebaeude();
    Pfade().Qualitaetsmodus = false;
    const auto& liste = g.getErgrecListe();
    ASSERT_EQ(liste.size(), 33u);
    for (size_t i = 0; i < 33; ++i) {
      EXPECT_EQ(liste[i]->Kurzname.str(), saetze[i].kurz);
      EXPECT_EQ(liste[i]->Einheit, saetze[i].art) << saetze[i].kurz;
      EXPECT_EQ(liste[i]->Ausgabe, saetze[i].ausgabe) << saetze[i].kurz;
    }
    EXPECT_EQ(liste[ErgEHzg]->Langname.str(), Uebersetze("HeizwaErme"));
    EXPECT_EQ(g.Raumverbund(0)->HatDetailergebnisse(), detailliert);
    std::vector<std::string> bilanz;
    SammleBilanzsaetze(g, bilanz);
    EXPECT_EQ(bilanz, std::vector<std::string>{"E-Hzg 202"});
  }
}

// The places take room groups only.
TEST_F(GebaeudeTest, PlacesRefuseAnythingButARoomGroup) {
  TBuilding& g = neuesGebaeude();
  TAbstractKomp* platz = g.getUnterkomponenten()[1].get();
  auto* fremd = new TBuilding;
  ++Pfade().Urkompindex;
  fremd->init(true, "", nullptr, nullptr, 0, 0);
  EXPECT_THROW(g.ersetzeKomponente(platz, fremd), QuelException);
  EXPECT_EQ(g.getUnterkomponenten()[1].get(), g.Raumverbund(1));
  TAbstractKomp* frei = fremd;
  GibKomponenteFrei(frei);
}

// The defaults of a new building, with the dwelling's calendar and profiles
// from the profile folder.
TEST_F(GebaeudeTest, DefaultsWithTheDwellingsUse) {
  legeNutzungAn("Wohnhaus", "QUEL_House");
  for (const int32_t modus : {0, 1}) {
    SCOPED_TRACE(modus);
    const Gebaeudeparameter& p = neuesGebaeude(modus).Parameter();
    EXPECT_EQ(p.Breite, 9.0);
    EXPECT_EQ(p.Laenge, 9.0);
    EXPECT_EQ(p.Geschosshoehe, 2.5);
    EXPECT_EQ(p.Geschosse, 2.0);
    EXPECT_EQ(std::vector<double>(std::begin(p.Fensteranteil), std::end(p.Fensteranteil)),
              (std::vector<double>{0.5, 0.5, 0.2, 0.5}));
    EXPECT_EQ(p.Ausrichtung, 0);
    EXPECT_EQ(p.Nutzung, 0);
    EXPECT_EQ(p.Bauweise, 1);
    EXPECT_EQ(p.Daemmung, 1);
    EXPECT_EQ(p.Fenstertyp, 1);
    EXPECT_EQ(p.Moebelmasse, 2.0);
    EXPECT_EQ(p.FreierLuftwechsel, 0.5);
    EXPECT_EQ(p.MechanischeLueftung, 0);
    EXPECT_EQ(p.Fensterlueftung, 1);
    EXPECT_EQ(p.HeizungAn, 1);
    EXPECT_EQ(p.HeizSollwert, 20.0);
    EXPECT_EQ(p.HeizperiodeVon, 244);
    EXPECT_EQ(p.HeizperiodeBis, 151);
    EXPECT_EQ(p.LukoGeschosse, 0);
    EXPECT_EQ(p.LukoBereich, 8);
    EXPECT_EQ(p.KuehlungAn, 1);
    EXPECT_EQ(p.KuehlSollwert, 24.0);
    EXPECT_EQ(p.GleitenderKuehlsollwert, 1);
    EXPECT_EQ(p.Kuehlart, 1);
    for (int art = 0; art < 3; ++art) {
      EXPECT_EQ(Profilname(p.Profile[art]), "QUEL_House");
      EXPECT_EQ(p.Profile[art].Art, art);
      EXPECT_EQ(p.Profile[art].Kalender[100], 1);
    }
    EXPECT_EQ(holeTageswerte(p.Profile[0], 1, 2)[8], 21.0);
    EXPECT_EQ(holeTageswerte(p.Profile[2], 1, 2)[8], 0.4);
    EXPECT_EQ(p.Jahreskalender[364], 1);
  }
}

// A new variant's planning values; its use 2 is the school with the
// institution's profiles for all three kinds.
TEST_F(GebaeudeTest, NewVariantTakesThePlanningValues) {
  legeNutzungAn("Schule", "QUEL_Inst", 19.0);
  struct Fall {
    const char* name;
    int32_t lueftung, vorwaermung;
    uint8_t mechanisch, nurAbluft, wrg;
    double vorgewaermt;
  };
  const Fall faelle[] = {
      {"exhaust air only, preheated", 1, 1, 1, 1, 0, 2.0},
      {"supply and exhaust", 2, 0, 1, 0, 0, 0.0},
      {"with heat recovery", 3, 0, 1, 0, 1, 0.0},
      {"no ventilation code", 7, 2, 0, 0, 0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBuilding& g = neuesGebaeude();
    auto v = std::make_unique<Vorgabesatz>();
    v->GebaeudeLaenge = 12;
    v->GebaeudeBreite = 8;
    v->GebaudeEtagen = 3;
    v->GebaeudeMoebelMasse = 5;
    v->GebaeudeDaemmung = 2;
    v->GebauedeBauweise = 0;
    v->GebaeudeNutzung = 2;
    v->GebaeudeLueftung = f.lueftung;
    v->GebaeudeVorwaermung = f.vorwaermung;
    v->GBFenster1 = 0.1;
    v->GBFenster2 = 0.2;
    v->GBFenster3 = 0.3;
    v->GBFenster4 = 0.4;
    g.setzedefaultwerte(4, v.get());
    const Gebaeudeparameter& p = g.Parameter();
    EXPECT_EQ(p.Laenge, 12.0);
    EXPECT_EQ(p.Breite, 8.0);
    EXPECT_EQ(p.Geschosse, 3.0);
    EXPECT_EQ(p.Moebelmasse, 5.0);
    EXPECT_EQ(p.Daemmung, 2);
    EXPECT_EQ(p.Bauweise, 0);
    EXPECT_EQ(p.Nutzung, 6);
    for (int art = 0; art < 3; ++art) EXPECT_EQ(Profilname(p.Profile[art]), "QUEL_Inst");
    EXPECT_EQ(holeTageswerte(p.Profile[0], 1, 0)[0], 19.0);
    EXPECT_EQ(p.MechanischeLueftung, f.mechanisch);
    EXPECT_EQ(p.NurAbluft, f.nurAbluft);
    EXPECT_EQ(p.Waermerueckgewinnung, f.wrg);
    EXPECT_EQ(p.Zuluftvorwaermung, f.vorgewaermt);
    EXPECT_EQ(p.Fensteranteil[3], 0.4);
  }
  // Codes outside the building's choices keep the fields.
  TBuilding& g = neuesGebaeude();
  auto v = std::make_unique<Vorgabesatz>();
  v->GebaeudeDaemmung = 3;
  v->GebauedeBauweise = -1;
  v->GebaeudeNutzung = 5;
  g.setzedefaultwerte(4, v.get());
  EXPECT_EQ(g.Parameter().Daemmung, 1);
  EXPECT_EQ(g.Parameter().Bauweise, 1);
  EXPECT_EQ(g.Parameter().Nutzung, 0);
}

// Profiles load in their order and stop at the first missing file; a use
// without its year-use file and a name that reaches outside the folder
// change nothing.
TEST_F(GebaeudeTest, MissingOrUnsafeProfileFilesKeepTheEarlierContents) {
  legeNutzungAn("Wohnhaus", "QUEL_House");
  TBuilding& g = neuesGebaeude();
  Gebaeudeparameter& p = g.Parameter();
  const Gebaeudeparameter vorher = p;
  const auto gleich = [&](int art) {
    return std::memcmp(&p.Profile[art], &vorher.Profile[art], sizeof(TNutzungsprofil)) == 0;
  };
  // Only a set-temperature profile of that name.
  SchreibeProfildatei(Profildatei("Teil", TProfilart::Solltemperatur), Profil("Teil", TProfilart::Solltemperatur, 17));
  for (TNutzungsprofil& profil : p.Profile) setzeProfilname(profil, "Teil");
  g.ladeNutzungsprofile();
  EXPECT_EQ(holeTageswerte(p.Profile[0], 1, 0)[5], 17.0);
  EXPECT_EQ(Profilname(p.Profile[1]), "Teil");
  EXPECT_EQ(holeTageswerte(p.Profile[1], 1, 0)[5], 3.0);
  // A name reaching outside the folder loads nothing, though the file is there.
  std::filesystem::create_directories(Gebaeudeprofilordner() + "../x");
  SchreibeProfildatei(Gebaeudeprofilordner() + "../x.upt", Profil("x", TProfilart::Solltemperatur, 30));
  setzeProfilname(p.Profile[0], "../x");
  g.ladeNutzungsprofile();
  EXPECT_EQ(holeTageswerte(p.Profile[0], 1, 0)[5], 17.0);
  // The hospital has no year-use file: only the use changes.
  setzeProfilname(p.Profile[0], "QUEL_House");
  g.ladeNutzungsprofile();
  const Gebaeudeparameter geladen = p;
  g.setzeGebaeudenutzung(3);
  EXPECT_EQ(p.Nutzung, 3);
  EXPECT_EQ(std::memcmp(&p.Profile, &geladen.Profile, sizeof p.Profile), 0);
  g.setzeGebaeudenutzung(8);
  EXPECT_EQ(p.Nutzung, 3);
  EXPECT_TRUE(gleich(0));
  // A damaged file is told and counts as missing: a set-temperature file
  // holding a heat-source profile, and a year-use file of 100 bytes.
  ASSERT_TRUE(meldungen.Meldungen.empty());
  SchreibeProfildatei(Profildatei("Falsch", TProfilart::Solltemperatur),
                      Profil("Falsch", TProfilart::Waermequellen, 40));
  setzeProfilname(p.Profile[0], "Falsch");
  const Gebaeudeparameter mitFalschemNamen = p;
  g.ladeNutzungsprofile();
  EXPECT_EQ(std::memcmp(&p, &mitFalschemNamen, sizeof p), 0);
  SchreibeDateiSicher(Jahresnutzungsdatei("Krankenhaus"), std::string(100, '\1'));
  g.setzeGebaeudenutzung(3);
  EXPECT_EQ(std::memcmp(&p.Jahreskalender, &mitFalschemNamen.Jahreskalender, sizeof p.Jahreskalender), 0);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_TRUE(gesagt("Falsch.upt"));
  EXPECT_TRUE(gesagt("Krankenhaus.upa"));
}

// The share of the building the air collectors supply, and which rooms of
// which zones they reach. With wall 1 to the west (2), sector 3 (north-west)
// faces room 3 only; an even sector difference reaches every room.
TEST_F(GebaeudeTest, SuppliedShareAndRooms) {
  TBuilding& g = neuesGebaeude();
  Gebaeudeparameter& p = g.Parameter();
  struct Anteil {
    const char* name;
    double geschosse;
    uint8_t luko, mechanisch, geschoss, bereich;
    double erwartet;
  };
  const Anteil anteile[] = {
      {"ground floor, whole floor", 2, 1, 0, 1, 8, 0.5},   {"ground floor, one sector", 2, 1, 0, 1, 3, 0.125},
      {"with mechanical ventilation", 2, 1, 1, 1, 3, 1.0}, {"without collectors", 2, 0, 0, 1, 3, 1.0},
      {"top floor of four", 4, 1, 0, 3, 8, 0.25},          {"middle floors of five", 5, 1, 0, 2, 8, 0.6},
      {"middle floors of two", 2, 1, 0, 2, 8, 1.0},        {"all floors, a sector", 3, 1, 0, 0, 5, 0.25},
  };
  for (const Anteil& a : anteile) {
    SCOPED_TRACE(a.name);
    p.Geschosse = a.geschosse;
    p.Luftkollektoren = a.luko;
    p.MechanischeLueftung = a.mechanisch;
    p.LukoGeschosse = a.geschoss;
    p.LukoBereich = a.bereich;
    EXPECT_DOUBLE_EQ(g.Versorgungsanteil(), a.erwartet);
  }
  struct Raeume {
    const char* name;
    double geschosse;
    uint8_t mechanisch, luko, geschoss, bereich, ausrichtung;
    std::vector<std::vector<bool>> versorgt;  // by zone, then room
  };
  const std::vector<bool> alle(4, true), keiner(4, false);
  const Raeume faelle[] = {
      {"s = 1: room 3", 2, 0, 1, 1, 3, 2, {keiner, {false, false, false, true}, keiner}},
      {"s = 2: every room of the ground floor", 2, 0, 1, 1, 4, 2, {keiner, alle, keiner}},
      {"s = 3: room 2", 3, 0, 1, 2, 3, 0, {keiner, keiner, {false, false, true, false}}},
      {"s = 5: room 0 of the top floor", 3, 0, 1, 3, 5, 0, {{true, false, false, false}, keiner, keiner}},
      {"s = 7 across 0: room 1",
       2,
       0,
       1,
       0,
       0,
       1,
       {{false, true, false, false}, {false, true, false, false}, {false, true, false, false}}},
      {"one floor: its zone 0 is the ground floor", 1, 0, 1, 1, 8, 0, {alle, keiner, keiner}},
      {"mechanical ventilation reaches everything", 2, 1, 0, 1, 3, 0, {alle, alle, alle}},
      {"no collectors reach nothing", 2, 0, 0, 0, 8, 0, {keiner, keiner, keiner}},
  };
  for (const Raeume& f : faelle) {
    SCOPED_TRACE(f.name);
    p.Geschosse = f.geschosse;
    p.MechanischeLueftung = f.mechanisch;
    p.Luftkollektoren = f.luko;
    p.LukoGeschosse = f.geschoss;
    p.LukoBereich = f.bereich;
    p.Ausrichtung = f.ausrichtung;
    for (int zone = 0; zone < 3; ++zone)
      for (int raum = 0; raum < 4; ++raum)
        EXPECT_EQ(g.istLuftkollektorversorgt(raum, zone), f.versorgt[zone][raum]) << zone << " " << raum;
  }
}

// The outside design temperature stays between −30 °C and 5 K below the
// end of the heating curve (15 °C); the summer design temperature is the
// fourth-highest daily maximum.
TEST_F(GebaeudeTest, PreparationTakesTheDesignTemperaturesFromTheWeather) {
  TBuilding& g = neuesGebaeude();
  ASSERT_EQ(g.Rechenparameter().TheatingCurvemax, 15.0);
  auto stunden = std::make_unique<TStundenwerte>();
  stunden->fill(0.0);
  // Day maxima 30, 29, 28, 27.5 (hours 13, 2, 23, 0 of days 10, 50, 200,
  // 364) and 27 twice on day 100; every other day's maximum 0.
  (*stunden)[10 * 24 + 13] = 30;
  (*stunden)[50 * 24 + 2] = 29;
  (*stunden)[200 * 24 + 23] = 28;
  (*stunden)[364 * 24] = 27.5;
  (*stunden)[100 * 24 + 5] = (*stunden)[100 * 24 + 6] = 27;
  const TStundenwerte* block = stunden.get();
  struct Fall {
    double normaussen, erwartet;
  };
  for (const Fall f : {Fall{-35, -30}, Fall{-12, -12}, Fall{12, 10}, Fall{10, 10}}) {
    TWetterDaten w;
    w.Normaussentemperatur = f.normaussen;
    w.Stundenwerte = &block;
    bool bereit = true;
    g.vorausrechne(&w, bereit, nullptr);
    EXPECT_TRUE(bereit);
    EXPECT_EQ(g.Rechenparameter().TDesignWinter, f.erwartet) << f.normaussen;
    EXPECT_EQ(g.SommerAuslegung(), 27.5);
  }
}

// Measured heating and cooling are read from the settings' file and offered
// no further: their records leave the "not offered" state.
TEST_F(GebaeudeTest, PreparationReadsTheMeasuredSeriesItIsGiven) {
  TBuilding& g = neuesGebaeude();
  const std::string datei = pfad("messung.txt");
  {
    std::ofstream f(datei);
    f << "E-Hzg Building\tE-Kaelte Building\n";
    for (int h = 0; h < 8760; ++h) f << 1.5 << "\t" << 2.5 << "\n";
  }
  auto messung = std::make_unique<TGebaeudeImportRec>();
  messung->Aktiv = 1;
  messung->MitHeizung = 1;
  messung->Datei.setze(datei);
  TWetterDaten w;
  bool bereit = true;
  g.vorausrechne(&w, bereit, messung.get());
  EXPECT_TRUE(bereit);
  EXPECT_EQ(ergebnis(g, ErgEHzgMess).Ausgabe, 0);
  EXPECT_EQ(ergebnis(g, ErgEKaelteMess).Ausgabe, 3);
  // A missing file is told and the run goes on: it does not use the series.
  messung->Datei.setze(pfad("fehlt.txt"));
  g.vorausrechne(&w, bereit, messung.get());
  EXPECT_TRUE(bereit);
  EXPECT_TRUE(gesagt("fehlt.txt"));
}

// The owner's start record in and out: the default building (405 m³) with
// and without air collectors, cooling, heating and recirculation.
TEST_F(GebaeudeTest, StartRecordFromTheOwner) {
  struct Fall {
    const char* name;
    uint8_t heizung, kuehlung, luko, umluft;
    double vorwaermung;
    double maxStrom;
    uint8_t heizungAn, kuehlungAn, vorgewaermt;
    double umluftmerker;
  };
  const Fall faelle[] = {
      {"heating, no cooling, no collectors", 1, 0, 0, 0, 0.0, 0.45, 1, 0, 0, 0.0},
      {"collectors on the ground floor, cooling", 1, 1, 1, 0, 2.0, 0.225, 1, 1, 1, 0.0},
      {"recirculation drops the preheating", 0, 1, 1, 1, 2.0, 0.225, 0, 1, 0, 2.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBuilding& g = neuesGebaeude();
    Gebaeudeparameter& p = g.Parameter();
    p.LukoGeschosse = 1;
    p.Zuluftvorwaermung = f.vorwaermung;
    Gebaeudestart s{};
    s.HeizungMoeglich = f.heizung;
    s.KuehlungMoeglich = f.kuehlung;
    s.Luftkollektoren = f.luko;
    s.Umluft = f.umluft;
    s.Besitzerwert1 = 12000;
    s.Besitzerwert2 = 7;
    s.LukoVolumenstrom = 0.1;
    g.initrechne(false, &s);
    EXPECT_EQ(s.HeizungAn, f.heizungAn);
    EXPECT_EQ(p.HeizungAn, f.heizungAn);
    EXPECT_EQ(s.KuehlungAn, f.kuehlungAn);
    EXPECT_EQ(p.KuehlungMoeglich, f.kuehlung);
    EXPECT_EQ(p.Luftkollektoren, f.luko);
    EXPECT_EQ(p.Besitzerwert1, 12000.0);
    EXPECT_EQ(s.Besitzerwert2Gehalten, 7.0);
    EXPECT_EQ(s.TKaltwasserBedarf, 1e6);
    EXPECT_DOUBLE_EQ(s.Gebaeudevolumen, 405.0);
    EXPECT_DOUBLE_EQ(s.LukoVolumenstromMax, f.maxStrom);
    EXPECT_EQ(s.MechanischeLueftung, 0);
    EXPECT_EQ(p.Umluftmerker, f.umluftmerker);
    EXPECT_EQ(s.Zuluftvorwaermung, f.vorgewaermt);
    EXPECT_EQ(s.Bildhoehe, 68);
    // The collectors' records are offered only with collectors, the cold
    // water's only with cooling possible; the comfort hours and the measured
    // values are never written as series.
    for (const TGebaeudeergebnis e : {ErgTVLLuko, ErgVpLuko, ErgVpLukoBypass, ErgELuko, ErgELukoBypass, ErgLWLuko})
      EXPECT_EQ(ergebnis(g, e).Ausgabe, f.luko != 0 ? 1 : 3) << e;
    for (const TGebaeudeergebnis e : {ErgTVLKaelte, ErgTRLKaelte, ErgVpKaelte, ErgEKaelte})
      EXPECT_EQ(ergebnis(g, e).Ausgabe, f.kuehlung != 0 ? 1 : 3) << e;
    for (const TGebaeudeergebnis e : {ErgHeizenZuKalt, ErgKuehlenZuHeiss, ErgEHzgMess, ErgEKaelteMess})
      EXPECT_EQ(ergebnis(g, e).Ausgabe, 3) << e;
    for (const TGebaeudeergebnis e : {ErgEHzg, ErgLWLftg, ErgTMittel}) EXPECT_EQ(ergebnis(g, e).Ausgabe, 1) << e;
  }
}

// More collector air than four air changes per hour of the supplied volume
// is told with both flows in the user's unit; the run is not stopped.
TEST_F(GebaeudeTest, TooMuchCollectorAirIsWarnedOf) {
  TBuilding& g = neuesGebaeude();
  g.pruefeLuftkollektorstrom(100.0, 0.1);  // 360 m³/h of at most 400 m³/h
  EXPECT_TRUE(meldungen.Meldungen.empty());
  g.pruefeLuftkollektorstrom(100.0, 0.125);  // 450 m³/h
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen.front().Art, mtWarning);
  // The unit as its msgid: the tests load no catalogue.
  EXPECT_TRUE(gesagt("Angegebener Volumenstrom: 450 mQUUU/h\r\nMaximaler Volumenstrom: 400 mQUUU/h\r\n"));
}

// The building's dialog once it is registered, else the plain one; after
// OK the collector flow of the last start is checked against the building.
TEST_F(GebaeudeTest, DialogFallsBackToThePlainOneAndChecksTheFlowAfterOK) {
  static std::vector<std::string> geoeffnet;
  geoeffnet.clear();
  RegistriereKomponentendialog("Tstdkompdlg", [](TAbstractKomp&, int32_t& code, void*) {
    geoeffnet.push_back("Tstdkompdlg");
    code = 1;
  });
  TBuilding& g = neuesGebaeude();
  Gebaeudestart s{};
  s.Luftkollektoren = 1;
  s.LukoVolumenstrom = 1.0;  // 3600 m³/h for 405 m³
  g.initrechne(false, &s);
  int32_t code = -10;
  g.showdialog(code, nullptr);
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"Tstdkompdlg"});
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  RegistriereKomponentendialog("TBuildingDLG", [](TAbstractKomp&, int32_t& c, void*) {
    geoeffnet.push_back("TBuildingDLG");
    c = 2;
  });
  code = -99;
  g.showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(geoeffnet.back(), "TBuildingDLG");
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);  // cancelled: no check
  RegistriereKomponentendialog("TBuildingDLG", nullptr);
  RegistriereKomponentendialog("Tstdkompdlg", nullptr);
}

// A saved building comes back with its whole parameter block and its three
// named room groups, which get per-room results as the module's counter
// says when they are loaded.
TEST_F(GebaeudeTest, SavedAndReloadedKeepsItsBlockAndGroups) {
  TBuilding& g = neuesGebaeude();
  Gebaeudeparameter& p = g.Parameter();
  p.Breite = 7.25;
  p.Jahreskalender[17] = 3;
  setzeProfilname(p.Profile[2], "Eigenes Profil");
  p.NurAbluft = 1;
  TKomponentenpuffer puffer;
  g.speichern(puffer);
  puffer.ZurueckAuf(0);
  auto& neu = gebaeude.emplace_back(new TBuilding);
  neu->laden(true, nullptr, puffer, nullptr);
  auto& h = static_cast<TBuilding&>(*neu);
  EXPECT_EQ(std::memcmp(&h.Parameter(), &p, sizeof(Gebaeudeparameter)), 0);
  ASSERT_EQ(h.getUnterkomponenten().size(), 3u);
  for (int zone = 0; zone < 3; ++zone) {
    ASSERT_NE(h.Raumverbund(zone), nullptr);
    EXPECT_EQ(h.Raumverbund(zone)->Name(), std::to_string(zone));
  }
  EXPECT_EQ(Kurznamen(h), Kurznamen(g));
  // Loaded in developer mode, all three groups get their per-room results.
  for (const bool detailliert : {true, false}) {
    Pfade().Qualitaetsmodus = detailliert;
    puffer.ZurueckAuf(0);
    auto& wieder = gebaeude.emplace_back(new TBuilding);
    wieder->laden(true, nullptr, puffer, nullptr);
    Pfade().Qualitaetsmodus = false;
    for (int zone = 0; zone < 3; ++zone)
      EXPECT_EQ(static_cast<TBuilding&>(*wieder).Raumverbund(zone)->HatDetailergebnisse(), detailliert) << zone;
    EXPECT_FALSE(GebaeudeModulzustand().Bilanzgruppen);
  }
}

// The comfort hours are the records' annual values after the run.
TEST_F(GebaeudeTest, EndOfRunGivesNoHoursBeforeAnyStep) {
  TBuilding& g = neuesGebaeude();
  ergebnis(g, ErgHeizenZuKalt).Jahr = 12;
  ergebnis(g, ErgKuehlenZuHeiss).Jahr = 7;
  g.initrechne(false, nullptr);
  g.nachrechne(0);
  EXPECT_EQ(ergebnis(g, ErgHeizenZuKalt).Jahr, 0.0);
  EXPECT_EQ(ergebnis(g, ErgKuehlenZuHeiss).Jahr, 0.0);
}

// A full start of the default building on the shipped template (its cold
// water design values changed so that convectors and cooling ceilings tell
// apart): the owner learns the volume, the largest collector flow, the
// picture height and the cold water the cooling needs; the heating control
// takes the parameters' curve and the template's design temperatures.
TEST_F(GebaeudeTest, FullStartOfTheDefaults) {
  Pfade().Programmpfad = pfad("programm/");
  Pfade().Binpfad = std::string(QUEL_PROGRAMMORDNER) + "/bin/";
  std::filesystem::create_directories(pfad("programm"));
  {
    const TXMLProjekt vorlage = LadeProjekt(std::string(QUEL_PROGRAMMORDNER) + "/SimuTemplate.xml");
    const TXMLGebaeudeKonst k = vorlage.Referenzsystem().GebaeudeKonst();
    k.GKKaelte().SetAuslegungsvorlauftemperatur_Konvektoren(14.0);
    k.GKKaelte().SetVersorgungstemperatur_Kuehldecken(17.5);
    vorlage.SpeichereDokument(pfad("programm/SimuTemplate.xml"));
  }
  struct Fall {
    const char* name;
    uint8_t kuehlung, kuehlart, luko;
    double kaltwasser, maxStrom;
  };
  const Fall faelle[] = {
      {"no cooling possible", 0, 1, 0, 1e6, 0.45},
      {"convectors", 1, 0, 0, 14.0, 0.45},
      {"cooling ceilings, collectors on the ground floor", 1, 1, 1, 17.5, 0.225},
  };
  auto wetter = std::make_unique<TStundenwerte>();
  wetter->fill(0.0);
  const TStundenwerte* block = wetter.get();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBuilding& g = neuesGebaeude();
    Gebaeudeparameter& p = g.Parameter();
    p.Kuehlart = f.kuehlart;
    p.LukoGeschosse = 1;
    p.Nachtlueftung = 1;
    p.Waermerueckgewinnung = 1;
    TWetterDaten w;
    w.Normaussentemperatur = -14;
    w.Stundenwerte = &block;
    bool bereit = true;
    g.vorausrechne(&w, bereit, nullptr);
    Gebaeudestart s{};
    s.HeizungMoeglich = 1;
    s.KuehlungMoeglich = f.kuehlung;
    s.Luftkollektoren = f.luko;
    g.initrechne(false, &s);
    EXPECT_EQ(s.TKaltwasserBedarf, 1e6);
    g.initrechne(true, &s);
    EXPECT_DOUBLE_EQ(s.Gebaeudevolumen, 405.0);
    EXPECT_DOUBLE_EQ(s.LukoVolumenstromMax, f.maxStrom);
    EXPECT_EQ(s.Bildhoehe, 68);
    EXPECT_EQ(s.TKaltwasserBedarf, f.kaltwasser);
    EXPECT_EQ(g.Zonen(), 2);
    EXPECT_EQ(p.Nachtlueftung, 0);
    EXPECT_EQ(p.Waermerueckgewinnung, 0);  // no mechanical ventilation
    if (f.kuehlung == 0) EXPECT_EQ(p.Kuehlart, 0);
    const THeizungssteuerung& h = g.Heizungssteuerung();
    EXPECT_EQ(h.TAuslegung, -14.0);
    EXPECT_EQ(h.TheatingCurvemax, 15.0);
    EXPECT_EQ(h.fHeatingCurvemin, 0.3);
    EXPECT_EQ(h.hNightSetBackStart, 22.0);
    EXPECT_EQ(h.TRadiatorVorlauf, 55.0);
    EXPECT_EQ(h.TRadiatorRuecklauf, 45.0);
    EXPECT_EQ(h.TFussbodenRuecklauf, 25.0);
    for (int zone = 0; zone < 2; ++zone) EXPECT_NE(g.Raumverbund(zone)->Netz(), nullptr) << zone;
    EXPECT_EQ(g.Raumverbund(2)->Netz(), nullptr);
  }
  Pfade().Programmpfad.clear();
  Pfade().Binpfad.clear();
}

namespace {

// Pictures that load from any existing file as 61 × 47 pixels and remember
// the file, whose copies onto them are recorded as the top edge and the
// file copied, and that save as a text of their size.
class TScheibenbild : public TPixelBild {
 public:
  using TPixelBild::TPixelBild;
  bool Laden(const std::string& datei) override {
    if (!std::filesystem::is_regular_file(datei)) return false;
    m_datei = std::filesystem::path(datei).filename().string();
    return true;
  }
  int32_t Breite() const override { return m_datei.empty() ? TPixelBild::Breite() : 61; }
  int32_t Hoehe() const override { return m_datei.empty() ? TPixelBild::Hoehe() : 47; }
  void KopiereBild(const TRechteck& r, TBild& bild, std::optional<TFarbe>) override {
    Kopien.emplace_back(r.Top, static_cast<TScheibenbild&>(bild).m_datei);
  }
  bool Speichern(const std::string& datei) const override {
    std::ofstream(datei) << Breite() << " x " << Hoehe();
    return true;
  }
  std::vector<std::pair<int32_t, std::string>> Kopien;

 private:
  std::string m_datei;
};

class TScheibenBackend : public TZeichenBackend {
 public:
  TScheibenBackend() { SetzeZeichenBackend(this); }
  ~TScheibenBackend() override { SetzeZeichenBackend(nullptr); }
  std::unique_ptr<TBild> NeuesBild(int32_t breite, int32_t hoehe) override {
    return std::make_unique<TScheibenbild>(breite, hoehe);
  }
};

std::string Inhalt(const std::string& datei) {
  std::ifstream f(datei);
  return {std::istreambuf_iterator<char>(f), {}};
}

// The rows of a report section, each as its entries "name=value" joined by
// " | ".
std::vector<std::string> Zeilen(const pugi::xml_node& bericht) {
  std::vector<std::string> zeilen;
  for (const pugi::xml_node z : bericht.child("Gruppe").child("Felder").children("Zeilen")) {
    std::string zeile;
    for (int k = 0;; ++k) {
      const std::string n = k == 0 ? "" : std::to_string(k);
      if (!z.attribute(("Name" + n).c_str())) break;
      zeile += (k ? " | " : "") + std::string(z.attribute(("Name" + n).c_str()).value()) + "=" +
               z.attribute(("Wert" + n).c_str()).value();
    }
    zeilen.push_back(zeile);
  }
  return zeilen;
}

}  // namespace

// The picture has a slice of 47 pixels for each of ventilation, heating and
// cooling, from the top; a missing picture file leaves its slice empty and
// is named in the debug log.
TEST_F(GebaeudeTest, PictureStacksASliceForVentilationHeatingAndCooling) {
  for (const char* datei : {"abluftzuluftWRG.bmp", "abluft.bmp", "hzg_radiator.bmp", "hzg_fussboden.bmp",
                            "klt_konvektor.bmp", "klt_kuehldecken.bmp"})
    legeAn(std::string("bilder/") + datei);
  struct Fall {
    uint8_t Mechanisch, WRG, NurAbluft, HeizungAn, Heizart, KuehlungMoeglich, HeizungMoeglich, Kuehlart;
    int32_t Hoehe;
    std::vector<std::pair<int32_t, std::string>> Kopien;
  };
  const Fall faelle[] = {
      {1, 1, 0, 1, 0, 1, 0, 1, 141, {{0, "abluftzuluftWRG.bmp"}, {47, "hzg_radiator.bmp"}, {94, "klt_kuehldecken.bmp"}}},
      {0, 0, 0, 0, 0, 0, 1, 0, 0, {}},
      {0, 0, 0, 0, 1, 1, 1, 0, 94, {{0, "hzg_fussboden.bmp"}, {47, "klt_konvektor.bmp"}}},
      {0, 0, 0, 0, 0, 1, 0, 0, 47, {{0, "klt_konvektor.bmp"}}},
      {1, 0, 1, 1, 1, 0, 0, 0, 94, {{0, "abluft.bmp"}, {47, "hzg_fussboden.bmp"}}},
      {1, 0, 0, 1, 0, 0, 0, 0, 94, {{47, "hzg_radiator.bmp"}}},  // abluftzuluft.bmp missing
  };
  TScheibenBackend backend;
  TBuilding& g = neuesGebaeude();
  for (size_t i = 0; i < std::size(faelle); ++i) {
    SCOPED_TRACE(i);
    const Fall& f = faelle[i];
    Gebaeudeparameter& p = g.Parameter();
    p.MechanischeLueftung = f.Mechanisch;
    p.Waermerueckgewinnung = f.WRG;
    p.NurAbluft = f.NurAbluft;
    p.HeizungAn = f.HeizungAn;
    p.Heizungsart = f.Heizart;
    p.KuehlungMoeglich = f.KuehlungMoeglich;
    p.HeizungMoeglich = f.HeizungMoeglich;
    p.Kuehlart = f.Kuehlart;
    TPunkt ende;
    g.initpaint({10, 20}, ende, true);
    auto* bild = dynamic_cast<TScheibenbild*>(g.getBild());
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Breite(), 61);
    EXPECT_EQ(bild->Hoehe(), f.Hoehe);
    EXPECT_EQ(bild->Transparenz(), std::optional<TFarbe>(0xFFFFFF));
    EXPECT_EQ(bild->Kopien, f.Kopien);
    EXPECT_EQ(ende.X, 71);
    EXPECT_EQ(ende.Y, 20 + f.Hoehe);
  }
  EXPECT_TRUE(gesagt("abluftzuluft.bmp"));
}

TEST_F(GebaeudeTest, WallAndSupplyAreaNames) {
  TBuilding& g = neuesGebaeude();
  Gebaeudeparameter& p = g.Parameter();
  struct Wand {
    uint8_t Ausrichtung;
    std::vector<std::string> Namen;
  };
  for (const Wand& w : {Wand{2, {"Westen", "Norden", "Osten", "SuEden"}},
                        Wand{7, {"SuEdosten", "SuEdwesten", "Nordwesten", "Nordosten"}}}) {
    p.Ausrichtung = w.Ausrichtung;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(g.Wandausrichtungstext(k), w.Namen[static_cast<size_t>(k - 1)]) << k;
    EXPECT_EQ(g.Wandausrichtungstext(0), "");
    EXPECT_EQ(g.Wandausrichtungstext(5), "");
  }
  struct Bereich {
    uint8_t Sektor, Geschosse;
    const char* Text;
  };
  for (const Bereich& b : {Bereich{8, 0, "alle Etagen"}, Bereich{0, 1, "SuEdlich, Erdgeschoss"},
                           Bereich{7, 3, "SuEdostlich, Dachgeschoss"}, Bereich{4, 2, "NoErdlich, Mittlere Geschosse"}}) {
    p.LukoBereich = b.Sektor;
    p.LukoGeschosse = b.Geschosse;
    EXPECT_EQ(g.Versorgungsbereichstext(), b.Text);
  }
}

// The defaults (the dwelling's use, every day week A) with ten days unused,
// in a metric units table: the report section is the golden file's, row by
// row as the report program lays it out.
TEST_F(GebaeudeTest, ReportAndSummaryOfTheDefaults) {
  legeNutzungAn("Wohnhaus", "QUEL_House");
  TScheibenBackend backend;
  TBuilding& g = neuesGebaeude();
  Gebaeudeparameter& p = g.Parameter();
  for (int t = 100; t < 110; ++t) p.Jahreskalender[t] = 0;
  TPunkt ende;
  g.initpaint({0, 0}, ende, true);

  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  g.SchreibeBericht(bericht);
  const std::vector<std::string> zeilen = Zeilen(bericht);
  ASSERT_GE(zeilen.size(), 10u);
  EXPECT_EQ(zeilen.back(), "leer=2 | Zwischentitel= | text=Tage nicht benutzt | wert=10");
  pugi::xml_attribute bild = bericht.child("Gruppe").child("Felder").first_child().attribute("Wert3");
  EXPECT_EQ(Inhalt(bild.value()), "61 x 47");
  EXPECT_EQ(Inhalt(BerichtBilddatei(&g, "Assignment", ".bmp")), "376 x 40");
  // The picture's file is named after the component's address.
  bild.set_value("TBuilding.bmp");
  std::ostringstream xml;
  dokument.save(xml);
  EXPECT_EQ(xml.str(), Inhalt(QUEL_GEBAEUDE_TESTDATEN "gebaeudebericht.xml"));

  TMainInfo info{};
  g.getmaininfo(info);
  EXPECT_TRUE(info.mitGebaeude);
  EXPECT_EQ(info.UnusedBuildingDays, 10);
  EXPECT_EQ(info.Gebaeude.Laenge, 9.0);
  EXPECT_EQ(info.Gebaeude.Breite, 9.0);
  EXPECT_EQ(info.Gebaeude.AnzahlEtagen, 2.0);
  EXPECT_EQ(info.Gebaeude.SolltemperaturMax, 21.0);
  EXPECT_EQ(info.Gebaeude.SolltemperaturProfil.str(), "QUEL_House");
  EXPECT_EQ(info.Gebaeude.LueftungProfil.str(), "-");
  EXPECT_EQ(info.Gebaeude.Nutzung.str(), "Wohnhaus");
  EXPECT_EQ(info.Gebaeude.Heizgeraete.str(), "Radiatoren");
  EXPECT_EQ(info.Gebaeude.LuftkollektorBereich.str(), "alle Etagen");
  EXPECT_EQ(info.Gebaeude.HeizperiodeBeginn, 244);
  // The presentation report's building group prints them.
  const TBerichtDaten daten(info);
  EXPECT_TRUE(daten.MitGebaeude());
  EXPECT_EQ(daten.GebaeudeLaengeText(), "9.0 m");
  EXPECT_EQ(daten.GebaeudeBreiteText(), "9.0 m");
  EXPECT_EQ(daten.AnzahlEtagenText(), "2");
  EXPECT_EQ(daten.SolltemperaturMaxText(), "21.0 GGGC");
  EXPECT_EQ(g.Bildbeschriftung()[0], "9 m x 9 m, Etagenzahl 2. ");
  EXPECT_EQ(g.Bildbeschriftung()[1], "standard, mittel");
}
