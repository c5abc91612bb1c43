// The values of the pool, the air collector and circuit, the building, the
// catalogue store and the hot-water store's controls in the bundled
// examples, set one at a time to what their rules refuse or keep: a batch
// run refuses a value beyond a hard limit before its first step (exit code
// 1, no line, the component, the field and the value named), warns about
// one beyond a soft limit and runs, and runs with a value on the border.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/start/commandline.h"
#include "app/start/tests/konsole.h"
#include "app/start/tests/startumgebung.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/airlib/luftgrenzen.h"
#include "plugins/buildinglib/gebaeudegrenzen.h"
#include "plugins/buildinglib/gebaeudeparameter.h"
#include "plugins/poollib/schwimmbadgrenzen.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/storagelib/orvatdaten.h"
#include "plugins/storagelib/orvatspeichergrenzen.h"
#include "plugins/storagelib/wwspeicherdaten.h"
#include "plugins/storagelib/wwspeichergrenzen.h"

namespace fs = std::filesystem;

namespace {

const fs::path Beispiele = fs::path(QUEL_PROGRAMMORDNER) / "Examples";
const std::string Luft = "Beispiel Anlagentypen/Luftkollektoranlage.var";
const std::string Pool = "Beispiel Anlagentypen/Schwimmbad B6.var";
const std::string Katalog = "Beispiel Anlagentypen/Katalogsystem B.var";
const std::string Warmwasser = "Beispiel Warmwasser/Einfamilienhaus.var";
constexpr const char* WWSpeicher = "TWWspbiv|TWWspmon";

template <typename Block>
Block blockVon(TUrKomp& k) {
  Block b{};
  std::memcpy(&b, k.Parameterbytes().data(), sizeof b);
  return b;
}

// The rules a component's check applies, for its settings as they stand.
std::vector<TNFeld> regelnVon(TUrKomp& k) {
  const std::string klasse = k.getKennungPtr()->Klassenname.str();
  std::vector<TNFeld> felder;
  const auto dazu = [&](auto&& tabelle) { felder.insert(felder.end(), tabelle.begin(), tabelle.end()); };
  if (GleichOhneGross(klasse, "QuelarAirCollector")) {
    dazu(Luftkollektorfelder());
    dazu(LuftkollektorLaufgrenzen());
  } else if (GleichOhneGross(klasse, "QuelarAirCircuit")) {
    dazu(Luftkreisfelder());
    dazu(LuftkreisLaufgrenzen());
  } else if (GleichOhneGross(klasse, "TBuilding")) {
    dazu(GebaeudefelderInGebrauch(blockVon<Gebaeudeparameter>(k)));
    dazu(GebaeudeLaufgrenzen());
  } else if (GleichOhneGross(klasse, "Tschwimmbad")) {
    dazu(SchwimmbadfelderInGebrauch(blockVon<SchwimmbadParameter>(k)));
  } else if (GleichOhneGross(klasse, "Tpufferspeicherorvat")) {
    dazu(OrvatBlockfelderInGebrauch(blockVon<OrvatParameter>(k)));
  } else if (GleichOhneGross(klasse, "TWWspbiv") || GleichOhneGross(klasse, "TWWspmon")) {
    dazu(WWSpeicherLaufgrenzen(blockVon<TWWSpeicherParameter>(k)));
  }
  return felder;
}

// The first component of the tree of one of the class names ("A|B").
TUrKomp* komponenteDerKlasse(TAbstractKomp& k, const std::string& klassen) {
  auto* ur = dynamic_cast<TUrKomp*>(&k);
  for (const std::string& klasse : ZerlegeString(klassen, '|'))
    if (ur != nullptr && GleichOhneGross(k.getKennungPtr()->Klassenname.str(), klasse)) return ur;
  for (TKomponentenPlatz& platz : k.getUnterkomponenten())
    if (platz)
      if (TUrKomp* gefunden = komponenteDerKlasse(*platz, klassen)) return gefunden;
  return nullptr;
}

// The member of the field as the block stores it.
void setzeFeld(TUrKomp& k, const TNFeld& feld, double wert) {
  uint8_t* ziel = k.Parameterbytes().data() + feld.Offset;
  if (feld.Typ == TFeldtyp::Double) {
    std::memcpy(ziel, &wert, sizeof wert);
  } else if (feld.Typ == TFeldtyp::Single) {
    const float f = static_cast<float>(wert);
    std::memcpy(ziel, &f, sizeof f);
  } else {
    const int32_t i = static_cast<int32_t>(wert);
    std::memcpy(ziel, &i, sizeof i);
  }
}

const TNFeld* feldNamens(const std::vector<TNFeld>& felder, const std::string& name) {
  for (const TNFeld& f : felder)
    if (name == f.Name) return &f;
  return nullptr;
}

// The value a rule keeps at its border: a strict limit (the lower one,
// unless it is a 0 the rule refuses), else 0 when 0 is allowed, else the
// soft lower limit when it is above 0.
double grenzwert(const TNFeld& f) {
  double minimum = 0, maximum = 0;
  LiesZahlGanz(f.Minimum, '.', minimum);
  LiesZahlGanz(f.Maximum, '.', maximum);
  if (f.Bereich.Enthaelt(TWertebereichArt::strengePruefung))
    return minimum == 0 && !f.Bereich.Enthaelt(TWertebereichArt::zero) ? maximum : minimum;
  if (f.Bereich.Enthaelt(TWertebereichArt::zero)) return 0.0;
  return minimum > 0 ? minimum : 1e-3;
}

enum class TErwartung { Abgelehnt, Gewarnt, Laeuft };

struct TWertfall {
  std::string Variante;
  const char* Klasse;
  const char* Feld;
  double Wert;
  TErwartung Erwartet;
};

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

class GrenzwerteTest : public StartUmgebung {
 protected:
  void SetUp() override {
    StartUmgebung::SetUp();
    SetzeProgrammDatei((fs::path(QUEL_PROGRAMMORDNER) / "quelpro").string());
    starte();
    ASSERT_FALSE(presenter.BeendenAngefordert());
  }
  TKomponentenPlatz lade(const std::string& variante) {
    TKomponentenPlatz system = LadeAnlage(KomponentenFabrik(), nullptr, (Beispiele / variante).string());
    bool bereit = true;
    system->vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit) << variante;
    return system;
  }
  // The batch run of the system saved as a variant of its own, appending to
  // a result file that holds one line already.
  bool batch(TAbstractKomp& system) {
    const std::string datei = pfad("Feldwert.var");
    SpeichereKomponentendatei(system, datei);
    TCommandLine k({"-console", "-s", "-f", datei, ergebnisse()});
    k.LiesParameter();
    TKonsolenMitschnitt konsole;
    meldungen.Meldungen.clear();
    const bool erfolg = k.Ausfuehren();
    ausgabe = konsole.Text();
    return erfolg;
  }
  std::string ergebnisse() const { return pfad("Ergebnisse.csv"); }
  size_t zeilen() const { return LeseZeilen(ergebnisse()).size(); }
  std::string meldungstexte() const {
    std::string text;
    for (const TMeldung& m : meldungen.Meldungen) text += m.Text + "\n";
    return text;
  }

  std::string ausgabe;
};

// One row per field and limit: the hard limits the issue of a planner's
// numbers is about, a soft limit, and values on the border.
TEST_F(GrenzwerteTest, ABatchRunRefusesWarnsOrRunsAsTheFieldsRulesSay) {
  using E = TErwartung;
  const TWertfall faelle[] = {
      // Air collector: its reference area, flow and leakage, and a count
      // the file holds outside 1..25 (loading brings it into range).
      {Luft, "QuelarAirCollector", "nSpecModuleArea", 0.0, E::Abgelehnt},
      {Luft, "QuelarAirCollector", "nMaxVdot", -100.0, E::Abgelehnt},
      {Luft, "QuelarAirCollector", "nLeakage", 1.0, E::Abgelehnt},
      {Luft, "QuelarAirCollector", "nArrayLength", -5, E::Abgelehnt},
      {Luft, "QuelarAirCollector", "nArrayLength", 0, E::Abgelehnt},
      {Luft, "QuelarAirCollector", "nArrayLength", INT_MIN, E::Abgelehnt},
      {Luft, "QuelarAirCollector", "nArrayLength", 25, E::Laeuft},
      // Air circuit: flow, rows, a duct's insulation.
      {Luft, "QuelarAirCircuit", "npvolumenstrom", 0.0, E::Abgelehnt},
      {Luft, "QuelarAirCircuit", "npvolumenstrom", -300.0, E::Abgelehnt},
      {Luft, "QuelarAirCircuit", "nNumParallelArrays", 0.0, E::Abgelehnt},
      {Luft, "QuelarAirCircuit", "nDaemmdicke1", -0.05, E::Abgelehnt},
      // Building: the box, the floors, the windows, the air change and the
      // heating period.
      {Luft, "TBuilding", "NBuildingWidth", -5.0, E::Abgelehnt},
      {Luft, "TBuilding", "NBuildingWidth", 0.0, E::Abgelehnt},
      {Luft, "TBuilding", "NBuildingFloorHeight", -5.0, E::Abgelehnt},
      {Luft, "TBuilding", "NBuildingFloorHeight", 0.0, E::Abgelehnt},
      {Luft, "TBuilding", "NNumberOfFloors", 0.0, E::Abgelehnt},
      {Luft, "TBuilding", "NNumberOfFloors", 1e300, E::Abgelehnt},
      {Luft, "TBuilding", "NWall1WindowArea", 1.5, E::Abgelehnt},
      {Luft, "TBuilding", "NAirChangeFree", -0.5, E::Abgelehnt},
      {Luft, "TBuilding", "TXT_HeizperiodeVon", 0, E::Abgelehnt},
      {Luft, "TBuilding", "NBuildingWidth", 2.0, E::Laeuft},
      // Pool: make-up water, depth, length, set temperature.
      {Pool, "Tschwimmbad", "neFWmpkt", -1.0, E::Abgelehnt},
      {Pool, "Tschwimmbad", "nEt", 1e300, E::Abgelehnt},
      {Pool, "Tschwimmbad", "nEt", 0.0, E::Abgelehnt},
      {Pool, "Tschwimmbad", "nEL", 0.0, E::Abgelehnt},
      {Pool, "Tschwimmbad", "neSollTemp", 50.0, E::Abgelehnt},
      {Pool, "Tschwimmbad", "nEt", 4.0, E::Laeuft},
      {Pool, "Tschwimmbad", "neFWmpkt", 0.0, E::Laeuft},
      // Catalogue store: a store of 1e300 l is questioned, not refused; one
      // of 0 is refused, as is an insulation of 0.
      {Katalog, "Tpufferspeicherorvat", "NVolumenfest", 1e297, E::Gewarnt},
      {Katalog, "Tpufferspeicherorvat", "NVolumenfest", 0.0, E::Abgelehnt},
      {Katalog, "Tpufferspeicherorvat", "NDaemmdicke", 0.0, E::Abgelehnt},
      {Katalog, "Tpufferspeicherorvat", "NDaemmlambda", 0.0, E::Laeuft},
      // Hot-water store: the collector's cut-off and its sensor.
      {Warmwasser, WWSpeicher, "nTFKAb", NaN, E::Abgelehnt},
      {Warmwasser, WWSpeicher, "nHFKAb", NaN, E::Abgelehnt},
      {Warmwasser, WWSpeicher, "nHFKAb", 1.5, E::Abgelehnt},
      {Warmwasser, WWSpeicher, "nHFKAb", 1.0, E::Laeuft},
  };
  for (const TWertfall& f : faelle) {
    SCOPED_TRACE(f.Variante + " " + f.Klasse + " " + f.Feld + " " + std::to_string(f.Wert));
    TKomponentenPlatz system = lade(f.Variante);
    TUrKomp* k = komponenteDerKlasse(*system, f.Klasse);
    ASSERT_NE(k, nullptr);
    const std::vector<TNFeld> regeln = regelnVon(*k);
    const TNFeld* feld = feldNamens(regeln, f.Feld);
    ASSERT_NE(feld, nullptr) << "the field is in use";
    setzeFeld(*k, *feld, f.Wert);
    schreibe(ergebnisse(), "Variante;Datum;Qsol\r\nAlt.var;2020-01-01 00:00:00;1\r\n");
    const bool gelaufen = batch(*system);
    const std::string wert = std::isnan(f.Wert) ? std::string("NaN") : Format("%.6g", {f.Wert * feld->Faktor});
    switch (f.Erwartet) {
      case E::Abgelehnt:
        EXPECT_FALSE(gelaufen);
        EXPECT_EQ(zeilen(), 2u) << "no line for the variant";
        EXPECT_NE(ausgabe.find("Komponente \"" + KomponentenName(*k) + "\""), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find(std::string("(") + f.Feld), std::string::npos) << ausgabe;
        EXPECT_NE(ausgabe.find("der Wert " + wert + " "), std::string::npos) << ausgabe;
        EXPECT_EQ(ausgabe.find("Simuliere:"), std::string::npos) << "refused before the first step";
        break;
      case E::Gewarnt:
        EXPECT_TRUE(gelaufen) << ausgabe;
        EXPECT_EQ(zeilen(), 3u);
        EXPECT_NE(meldungstexte().find(std::string("(") + f.Feld + "): der Wert " + wert + " liegt"), std::string::npos)
            << meldungstexte();
        break;
      case E::Laeuft:
        EXPECT_TRUE(gelaufen) << ausgabe;
        EXPECT_EQ(zeilen(), 3u);
        EXPECT_EQ(meldungstexte().find(std::string("(") + f.Feld), std::string::npos) << meldungstexte();
        break;
    }
  }
}

// Every field the new components check refuses NaN and keeps the value on
// its border, as the check before every run finds them (the batch run's
// own check, without the year).
TEST_F(GrenzwerteTest, EveryFieldRefusesNaNAndKeepsItsBorder) {
  const std::vector<std::pair<std::string, const char*>> komponenten = {
      {Luft, "QuelarAirCollector"}, {Luft, "QuelarAirCircuit"},        {Luft, "TBuilding"},
      {Pool, "Tschwimmbad"},        {Katalog, "Tpufferspeicherorvat"}, {Warmwasser, WWSpeicher},
  };
  int geprueft = 0;
  for (const auto& [variante, klasse] : komponenten) {
    TKomponentenPlatz system = lade(variante);
    TUrKomp* k = komponenteDerKlasse(*system, klasse);
    ASSERT_NE(k, nullptr) << klasse;
    ASSERT_EQ(PruefeVorDemLauf(*system), "") << klasse << ": the example keeps the rules";
    const std::vector<uint8_t> original(k->Parameterbytes().begin(), k->Parameterbytes().end());
    for (const TNFeld& feld : regelnVon(*k)) {
      SCOPED_TRACE(std::string(klasse) + " " + feld.Name);
      if (feld.Typ != TFeldtyp::Int32) {
        setzeFeld(*k, feld, NaN);
        const std::string meldung = PruefeVorDemLauf(*system);
        EXPECT_NE(meldung.find("Komponente \"" + KomponentenName(*k) + "\""), std::string::npos) << meldung;
        EXPECT_NE(meldung.find(std::string("(") + feld.Name + "): der Wert NaN "), std::string::npos) << meldung;
        ++geprueft;
      }
      setzeFeld(*k, feld, grenzwert(feld) / (feld.Faktor != 0 ? feld.Faktor : 1));
      EXPECT_EQ(PruefeVorDemLauf(*system), "") << "the border " << grenzwert(feld);
      std::copy(original.begin(), original.end(), k->Parameterbytes().begin());
    }
  }
  EXPECT_GE(geprueft, 80);
}
