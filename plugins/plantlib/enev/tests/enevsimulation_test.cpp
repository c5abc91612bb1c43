// The preparation of the simulation copy and the reading of its results,
// on a stand-in system that answers the exchange ids itself and keeps what
// it was sent: the files checked before anything is copied, what the copy
// is told, the heating demand of a combined system and its refusal, and the
// results of a run that reports the solar yield split or reports errors.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/shortstring.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/enevkonsumentensatz.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wwbedarfsberechnung.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/enevsimulation.h"

namespace {

// What the stand-in does, stored with it so that its copy does the same.
struct TVerhalten {
  uint8_t HeizungPasst = 1;
  int32_t UnpassenderMonat = -1;
  uint8_t FehlerImLauf = 0;
};

// A system that answers the check's requests itself, keeps what it was sent
// and, run, gives each month of its records a fixed value.
class TTestanlage : public TUrKomp {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TUrKomp::init(voll, name, fenster, owner, x, y);
    Parameterblock = &Verhalten;
    Kennung.Parametergroesse = sizeof Verhalten;
    for (const char* kurz : {"E-TWW", "E-HK HT", "E-HK NT", "E Solar WW", "E Solar Hzg"})
      fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, kurz, kurz, 0);
    // Named so (on a load the stored name is already there), it also
    // reports its whole solar yield.
    if (Kennung.Name.str() == "Mit Gesamtertrag" || name == "Mit Gesamtertrag")
      fuegeErgebnisHinzu(m_ergrecs, 1, ErgrecImmerAusgeben, "E-Solar", "E-Solar", 0);
    if (!voll) return;
    Kennung.Klassengruppe = "Solaranlagen";
    Kennung.Klassenname = "TTestanlage";
  }
  void seturkompdata(uint8_t id, void* daten) override {
    if (id == 23) Klimadatei = static_cast<const ShortString<255>*>(daten)->str();
    if (id == 25) Verbraucher = *static_cast<const EnEVKonsumentensatz*>(daten);
    if (id == 26) Raumtemperatur = *static_cast<const double*>(daten);
  }
  void geturkompdata(uint8_t id, void* daten) override {
    if (id == DatenIdWWBedarfsBerechnung) {
      TWWBedarfsBerechnung& anfrage = **static_cast<TWWBedarfsBerechnung**>(daten);
      Warmwasserbedarf = anfrage.Energie;
      anfrage.Energie *= 0.9995;  // as near as the consumer's adaptation gets
    }
    if (id == DatenIdHeizbedarfRechnen) {
      auto& anfrage = *static_cast<THeizwaermeBedarfsBerechnung*>(daten);
      Heizbedarf = anfrage;
      ++Heizanfragen;
      anfrage.Plausibel = Verhalten.HeizungPasst;
      anfrage.UnpassenderMonat = Verhalten.UnpassenderMonat;
    }
  }
  void simuliere(TSimulationsLauf& lauf) override {
    TSimZeit zeit;
    lauf.Rueckmeldung(zeit);
    for (int32_t m = 0; m < 12; ++m)
      for (size_t i = 0; i < m_ergrecs.size(); ++i) m_ergrecs[i]->Monat[m] = 1000.0 * (m + 1) * (i + 1);
    if (Verhalten.FehlerImLauf != 0) m_fehler.push_back(TErrorRec{1, "Schritt gescheitert"});
  }
  std::span<const TPlatzregel> Platzregeln() const override { return {}; }

  TVerhalten Verhalten;
  std::string Klimadatei;
  EnEVKonsumentensatz Verbraucher;
  double Raumtemperatur = 0, Warmwasserbedarf = 0;
  THeizwaermeBedarfsBerechnung Heizbedarf;
  int Heizanfragen = 0;
};

TAbstractKomp* testfabrik(const std::string&, const std::string& klasse) {
  return klasse == "TTestanlage" ? new TTestanlage : nullptr;
}

// The monthly heating output of the combined system [kWh].
constexpr double Heizmonate[12] = {2000, 1700, 1400, 800, 300, 0, 0, 0, 200, 700, 1300, 1800};

class EnEVSimulationTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_fabrik = SetzeKomponentenFabrik(testfabrik);
    Pfade().Binpfad = pfad("bin") + "/";
    Pfade().Profilpfad = pfad("Profile") + "/";
    Pfade().Benutzerpfad = pfad("benutzer") + "/";
    for (const char* ordner : {"bin", "benutzer"}) std::filesystem::create_directories(pfad(ordner));
    legeAn(Pfade().Binpfad + EnEVKlimadatei);
    legeAn(Lastgangordner() + EnEVLastgangEinfamilienhaus);
    legeAn(Lastgangordner() + EnEVLastgangMehrfamilienhaus);
    anlage.init(true, "Testanlage", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_fabrik);
    for (std::string* p : {&Pfade().Binpfad, &Pfade().Profilpfad, &Pfade().Benutzerpfad}) p->clear();
    TestMitOrdner::TearDown();
  }
  static void legeAn(const std::string& datei) {
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
    std::ofstream(datei) << "x";
  }
  // The model of the stand-in: a hot-water system, or a combined one with
  // its heating output given by month; the standard calculation done.
  std::unique_ptr<EnEVModell> modell(bool heizung, uint8_t haustyp = 1) {
    EnEVAnlagenwerte werte;
    werte.Heizung = heizung;
    werte.Kollektor = {1, 0.8, 3.5, 0.015, 0.9, 5000};
    werte.Kollektorflaeche = 6;
    werte.WWSpVolumen = 0.3;
    werte.WWSpAnzahl = 1;
    werte.WWSpWaermeverlustrate = 1.8;
    EnEVParameterblock block = EnEVStandardparameter();
    block.Haustyp = haustyp;
    for (int32_t m = 0; m < 12; ++m) block.Heizwaerme_Erzeuger[m] = Heizmonate[m];
    auto m = std::make_unique<EnEVModell>(EnEVSolaranlage(werte, &anlage), block);
    m->Standard().rechne();
    return m;
  }
  static TTestanlage& kopie(const EnEVSimulation& s) { return dynamic_cast<TTestanlage&>(*s.Kopie()); }

  TTestanlage anlage;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

// A missing file or a climate path too long for a record's string: the
// preparation fails naming the file, before a copy is made and without a
// message box.
TEST_F(EnEVSimulationTest, RefusesMissingFilesAndOverlongClimatePathsBeforeCopying) {
  struct Fall {
    const char* Name;
    std::string Binpfad;
    std::string Entfernt;
    uint8_t Haustyp;
    std::string Genannt;
  };
  const std::string lang = pfad(std::string(240, 'k')) + "/";
  const Fall faelle[] = {
      {"Klimadatei fehlt", Pfade().Binpfad, Pfade().Binpfad + EnEVKlimadatei, 1, Pfade().Binpfad + EnEVKlimadatei},
      {"Klimapfad zu lang", lang, "", 1, lang + EnEVKlimadatei},
      {"Einfamilienhausprofil fehlt", Pfade().Binpfad, Lastgangordner() + EnEVLastgangEinfamilienhaus, 1,
       Lastgangordner() + EnEVLastgangEinfamilienhaus},
      {"Mehrfamilienhausprofil fehlt", Pfade().Binpfad, Lastgangordner() + EnEVLastgangMehrfamilienhaus, 2,
       Lastgangordner() + EnEVLastgangMehrfamilienhaus},
      {"kein Profil zum Haustyp", Pfade().Binpfad, "", 3, Lastgangordner()},
  };
  std::filesystem::create_directories(lang);
  legeAn(lang + EnEVKlimadatei);
  const std::string bin = Pfade().Binpfad;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Name);
    Pfade().Binpfad = f.Binpfad;
    if (!f.Entfernt.empty()) std::filesystem::rename(f.Entfernt, f.Entfernt + ".weg");
    auto m = modell(false, f.Haustyp);
    EnEVSimulation s(m->Solaranlage(), m->Gebaeude(), m->Standard());
    s.bereiteVor();
    EXPECT_TRUE(s.Vorbereitungsfehler());
    EXPECT_EQ(s.Fehlertext(), "Datei nicht gefunden: " + f.Genannt);
    EXPECT_EQ(s.Kopie(), nullptr);
    EXPECT_TRUE(meldungen.Meldungen.empty());
    if (!f.Entfernt.empty()) std::filesystem::rename(f.Entfernt + ".weg", f.Entfernt);
    Pfade().Binpfad = bin;
  }
}

// A hot-water system: the copy gets the climate file's full path, the
// consumer's fixed temperatures, no circulation and the profile of the
// house type, the standard calculation's hot-water demand in Wh and the
// room temperature, and no heating demand. The system itself is told
// nothing.
TEST_F(EnEVSimulationTest, SetsUpTheCopyOfAHotWaterSystemWithoutAHeatingRequest) {
  for (uint8_t haustyp : {1, 2}) {
    SCOPED_TRACE(int{haustyp});
    auto m = modell(false, haustyp);
    EnEVSimulation s(m->Solaranlage(), m->Gebaeude(), m->Standard());
    s.bereiteVor();
    ASSERT_FALSE(s.Vorbereitungsfehler()) << s.Fehlertext();
    TTestanlage& k = kopie(s);
    EXPECT_NE(&k, &anlage);
    EXPECT_EQ(k.Klimadatei, Pfade().Binpfad + EnEVKlimadatei);
    EXPECT_EQ(k.Verbraucher.SolltemperaturSetzen, 1);
    EXPECT_EQ(k.Verbraucher.Solltemperatur, 50.0);
    EXPECT_EQ(k.Verbraucher.KaltwasserSetzen, 1);
    EXPECT_EQ(k.Verbraucher.Kaltwassertemperatur, 10.0);
    EXPECT_EQ(k.Verbraucher.ZirkulationSetzen, 1);
    EXPECT_EQ(k.Verbraucher.Zirkulation, 0);
    EXPECT_EQ(k.Verbraucher.LastgangSetzen, 1);
    EXPECT_EQ(k.Verbraucher.Lastgangdatei.str(),
              haustyp == 1 ? "Einfamilienhaus morgens.kom" : "Mehrfamilienhaus.kom");
    const double bedarf = m->Standard().Energien().Warmwasser_Erzeuger.Summe();
    EXPECT_GT(bedarf, 0.0);
    EXPECT_DOUBLE_EQ(k.Warmwasserbedarf, bedarf * 1000.0);
    EXPECT_DOUBLE_EQ(s.AngepassterWarmwasserbedarf(), bedarf * 0.9995);
    EXPECT_EQ(k.Raumtemperatur, 20.0);
    EXPECT_EQ(k.Heizanfragen, 0);
    EXPECT_TRUE(anlage.Klimadatei.empty());
    EXPECT_EQ(anlage.Warmwasserbedarf, 0.0);
  }
}

// A combined system hands the standard calculation's monthly heating output
// in J with the heating times (6:00 to 22:59 on, lowered by 10 K at night)
// and its temperatures; a month the heating does not accept is a
// preparation error naming it, and the room temperature is not sent then.
TEST_F(EnEVSimulationTest, AsksTheHeatingOfACombinedSystemAndRefusesAMonthItDoesNotAccept) {
  auto m = modell(true);
  {
    EnEVSimulation s(m->Solaranlage(), m->Gebaeude(), m->Standard());
    s.bereiteVor();
    ASSERT_FALSE(s.Vorbereitungsfehler()) << s.Fehlertext();
    const THeizwaermeBedarfsBerechnung& b = kopie(s).Heizbedarf;
    EXPECT_EQ(kopie(s).Heizanfragen, 1);
    EXPECT_EQ(b.Vorgabetyp, 2);
    for (int32_t monat = 0; monat < 12; ++monat) EXPECT_DOUBLE_EQ(b.Vorgegeben.Wert(monat), Heizmonate[monat] * 3.6e6);
    for (int32_t tag = 0; tag < 7; ++tag)
      for (int32_t h = 0; h < 24; ++h) EXPECT_EQ(b.Absenkstunden[tag][h], h >= 6 && h <= 22 ? 0 : 1) << tag << " " << h;
    EXPECT_EQ(b.Absenkung, 10.0);
    EXPECT_EQ(b.Flaeche, 160.0);
    EXPECT_EQ(b.Raumtemperatur, 20.0);
    EXPECT_EQ(b.Heizgrenztemperatur, 12.0);
    EXPECT_EQ(b.Normaussentemperatur, -12.0);
    EXPECT_EQ(kopie(s).Raumtemperatur, 20.0);
  }
  anlage.Verhalten = {0, 2, 0};
  EnEVSimulation s(m->Solaranlage(), m->Gebaeude(), m->Standard());
  s.bereiteVor();
  EXPECT_TRUE(s.Vorbereitungsfehler());
  EXPECT_EQ(s.Fehlertext(),
            "Der HeizwaErmebedarf fuEr den Monat MaErz passt nicht zum Jahresprofil und zu den EnEV-Klimadaten.");
  EXPECT_EQ(kopie(s).Raumtemperatur, 0.0);
  int schritte = 0;
  s.setFortschritt([&](const TSimZeit&) { ++schritte; });
  s.simuliere();
  EXPECT_EQ(schritte, 0);
  EXPECT_FALSE(s.ErgebnisseGueltig());
}

// The run's records as monthly kWh: hot water, the two heating circuits
// added, and without "E-Solar" the yield as the sum of its hot-water and
// heating parts. A run whose copy reports errors shows them and gives no
// valid result.
TEST_F(EnEVSimulationTest, ReadsTheMonthlyRecordsAndRefusesARunWithErrors) {
  auto m = modell(true);
  EnEVSimulation s(m->Solaranlage(), m->Gebaeude(), m->Standard());
  int schritte = 0;
  s.setFortschritt([&](const TSimZeit&) { ++schritte; });
  s.bereiteVor();
  s.simuliere();
  ASSERT_TRUE(s.ErgebnisseGueltig());
  EXPECT_EQ(schritte, 1);
  const EnEVEnergien& e = s.Energien();
  for (int32_t monat = 0; monat < 12; ++monat) {
    const double k = monat + 1.0;  // the stand-in's record i gives k * i Wh
    EXPECT_DOUBLE_EQ(e.Warmwasser_Erzeuger.Wert(monat), k * 1);
    EXPECT_DOUBLE_EQ(e.Heizwaerme_Erzeuger.Wert(monat), k * 2 + k * 3);
    EXPECT_DOUBLE_EQ(e.Solarertrag_WW.Wert(monat), k * 4);
    EXPECT_DOUBLE_EQ(e.Solarertrag_Hzg.Wert(monat), k * 5);
    EXPECT_DOUBLE_EQ(e.Solarertrag.Wert(monat), k * 9);
    // What the run does not give keeps the norm's value.
    EXPECT_DOUBLE_EQ(e.Warmwasser_Nutzenergie.Wert(monat), m->Standard().Energien().Warmwasser_Nutzenergie.Wert(monat));
  }
  EXPECT_FALSE(std::filesystem::exists(Pfade().Benutzerpfad + EnEVErgebnisdatei));
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // With "E-Solar" that is the yield, and its parts keep the norm's values.
  TTestanlage gesamt;
  gesamt.init(true, "Mit Gesamtertrag", nullptr, nullptr, 0, 0);
  const EnEVSolaranlage gesamtanlage(m->Solaranlage().Werte(), &gesamt);
  EnEVSimulation mitGesamt(gesamtanlage, m->Gebaeude(), m->Standard());
  mitGesamt.bereiteVor();
  mitGesamt.simuliere();
  ASSERT_TRUE(mitGesamt.ErgebnisseGueltig());
  for (int32_t monat = 0; monat < 12; ++monat) {
    EXPECT_DOUBLE_EQ(mitGesamt.Energien().Solarertrag.Wert(monat), (monat + 1) * 6.0);
    EXPECT_EQ(mitGesamt.Energien().Solarertrag_WW.Wert(monat), 0.0);
    EXPECT_EQ(mitGesamt.Energien().Solarertrag_Hzg.Wert(monat), 0.0);
  }

  anlage.Verhalten.FehlerImLauf = 1;
  s.bereiteVor();
  s.simuliere();
  EXPECT_FALSE(s.ErgebnisseGueltig());
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Schritt gescheitert");
}

}  // namespace
