// The two catalogue tanks through a year of the test system with stand-ins
// for their systems, checked by their own energy balance in quality mode,
// and their report sections after the run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/kern/meldungen.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/orvatjahr.h"
#include "plugins/storagelib/tests/orvattest.h"

namespace {

constexpr int32_t Jahresende = 524160;

// Runs from minute `start` to `ende`; the hourly result rows.
std::string simuliere(TAbstractKomp& anlage, int32_t start, int32_t ende) {
  anlage.initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  lauf.Ausgabeintervall = 60;
  lauf.Startminute = start;
  lauf.Endminute = ende;
  anlage.simuliere(lauf);
  return strom.str();
}

// Heat in = heat out at the uncorrected outlets + losses + change of the
// stored heat (all tanks started at 20 °C), within 0.1 % of the heat that
// passed; finer passes were computed and discarded without a trace.
template <typename T>
void pruefeBilanz(TJahresOrvat<T>& s) {
  const TSpeicherbilanz& b = s.Bilanz;
  const double gespeichert = (s.Mitteltemperatur - 20) * 4180 * s.Volumen * 1000 * s.AnzahlSpeicher;  // [J]
  EXPECT_NEAR(gespeichert, b.Zufuhr - b.Abfuhr - b.Verluste, 1e-3 * b.Durchsatz);
  EXPECT_GT(b.Durchsatz, 1e10);
  EXPECT_GT(b.Verluste, 0);
  EXPECT_GT(s.Aufrufe, 87600);
  EXPECT_TRUE(s.getFehlerliste().empty());
}

bool hat(const std::vector<std::string>& zeilen, const std::string& teil) {
  for (const std::string& z : zeilen)
    if (z.find(teil) != std::string::npos) return true;
  return false;
}

class OrvatJahrTest : public OrvatUmgebung {
 protected:
  void SetUp() override {
    OrvatUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    Pfade().Qualitaetsmodus = true;  // every step checks its layers and its own balance too
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    OrvatUmgebung::TearDown();
  }
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
};

TEST_F(OrvatJahrTest, TheBufferTankKeepsItsEnergyOverAYear) {
  std::string zeilen[2];
  for (std::string& z : zeilen) {
    TJahresPuffer* s = nullptr;
    TPufferTreiber* t = nullptr;
    TAbstractKomp* anlage = NeueOrvatAnlage(s, t);
    z = simuliere(*anlage, 0, Jahresende);
    pruefeBilanz(*s);
    EXPECT_GT(t->Geladen, 0) << "the charging control switched on";
    EXPECT_GT(t->Nachgeheizt, 0) << "the heating answered its demand";
    EXPECT_DOUBLE_EQ(s->Auslegung.Gesamtvolumen, 1.6);

    const std::vector<std::string> bericht = berichtszeilen(*s);
    for (const char* teil : {"Anzahl der Speicher in Reihe: wert 2", "HoEhe/Durchmesser: wert 1.80",
                             "AnschluEsse Kollektorkreis:", "Kollektorkreis abschalten:",
                             "AnschluEsse der Nachheizung:", "Regelung Nachheizung:",
                             "EingeschraEnkte Ladezeiten: wert1 -keine-", "Anbindung des Speicherdurchflusses:",
                             "Eintritt mitte:"})
      EXPECT_TRUE(hat(bericht, teil)) << teil << "\n" << alle(bericht);
    for (const char* teil : {"Spezifisches Volumen", "Anbindung der Trinkwarmwasserverbraucher"})
      EXPECT_FALSE(hat(bericht, teil)) << teil;
    GibKomponenteFrei(anlage);
  }
  EXPECT_EQ(zeilen[0], zeilen[1]) << "two runs give the same results";
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
}

TEST_F(OrvatJahrTest, TheHotWaterTankKeepsItsEnergyOverAYear) {
  std::string zeilen[2];
  for (std::string& z : zeilen) {
    TJahresWW* s = nullptr;
    TWWTreiber* t = nullptr;
    TAbstractKomp* anlage = NeueOrvatWWAnlage(s, t);
    z = simuliere(*anlage, 0, Jahresende);
    pruefeBilanz(*s);
    EXPECT_GT(t->Nachgeheizt, 0) << "the heating answered its demand";
    EXPECT_EQ(t->NachtsAngefordert, 0) << "the schedule blocks the night";
    EXPECT_GT(t->Desinfiziert, 0) << "the legionella circuit ran";
    EXPECT_GT(t->Beigemischt, 0) << "cold water was mixed in";

    const std::vector<std::string> bericht = berichtszeilen(*s);
    for (const char* teil : {"Anbindung der Trinkwarmwasserverbraucher:", "ZirkulationsruEcklauf:",
                             "Kaltwasserbeimischung am Speicherausgang: wert1 vorhanden",
                             "Beimischtemperatur:", "EingeschraEnkte Ladezeiten: wert1   0 : 00", "5 : 00",
                             "wert1 22 : 00", "24 : 00", "Solltemperatur: wert1 58"})
      EXPECT_TRUE(hat(bericht, teil)) << teil << "\n" << alle(bericht);
    EXPECT_FALSE(hat(bericht, "Anbindung des Speicherdurchflusses")) << alle(bericht);
    GibKomponenteFrei(anlage);
  }
  EXPECT_EQ(zeilen[0], zeilen[1]) << "two runs give the same results";
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
}

// The per-area volume of a sized tank is a value of the run: the report
// shows it once a run is prepared, and the stored factor stays.
TEST_F(OrvatJahrTest, TheReportShowsTheSizingOfTheRun) {
  auto s = neuKlasse<Tpufferspeicherorvat>();
  OrvatParameter& p = s->Parameter();
  p.volumenspezifisch = 1;
  p.nachKollektorflaeche = 1;
  EXPECT_FALSE(hat(berichtszeilen(*s), "Spezifisches Volumen"));
  OrvatAuslegung a{};
  a.Kollektorflaeche = 20;
  s->initrechne(false, &a);
  EXPECT_TRUE(hat(berichtszeilen(*s), "Spezifisches Volumen:")) << alle(berichtszeilen(*s));
  EXPECT_DOUBLE_EQ(p.VolumenSpezKoll, 0.05);
}

}  // namespace
