// The charging systems under a test owner with their real places: the
// stored block, the run's design, the step with its exchanger, tanks,
// boiler and legionella loop, the repeated minute, the preheating pump and
// the places and records they accept.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/fremdeklassengruppe.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"

namespace {

// Runs the three charging systems, Biv1 to Biv3, from the same fixture and checks their stored
// parameters, their design values and their minute steps. A test creates a preparer with neu or
// neuInZeile, adjusts its parameters, lets starte work out the design through the shared start
// record, then fills the shared schritt record and calls rechne for one point in time. Both
// records carry inputs and results, so a field left from an earlier step or run counts as input to
// the next one. Parameters that affect the design must therefore be set before starte, and step
// inputs before each rechne.
constexpr double cp = 4180.0;

class WWBereiter : public BereiterUmgebung {
 protected:
  // The record found is used without a check, so kurz has to be the short name of a result this
  // preparer really has.
  double wert(const std::string& kurz) { return bereiter->findeErgrecKurz(kurz)->Wert; }
  template <typename T>
  T* neuGeladen(TKomponentenpuffer& puffer) {
    // The caller owns the new component and releases it with GibKomponenteFrei. The buffer is
    // rewound first, because saving leaves it positioned behind the data just written.
    auto* k = new T;
    ++Pfade().Urkompindex;
    puffer.ZurueckAuf(0);
    k->laden(true, nullptr, puffer, nullptr);
    return k;
  }
};

// The stored default block, written out by its offsets.
std::array<uint8_t, 200> Goldblock(double pProz, double sProz, double ein, double aus) {
  // Starts from all zeros, so each byte not set below, padding included, is expected to be zero in
  // the stored block.
  std::array<uint8_t, 200> b{};
  // Copying with memcpy puts the value's own bytes at the offset without needing an aligned or
  // typed target there.
  const auto d = [&b](size_t o, double v) { std::memcpy(&b[o], &v, sizeof v); };
  const auto i = [&b](size_t o, int32_t v) { std::memcpy(&b[o], &v, sizeof v); };
  b[0] = 1;
  d(8, 125.0);
  b[16] = 1;
  d(24, 125.0);
  b[32] = 1;
  d(40, 3600.0);
  d(56, 0.3);
  d(64, 1.0);
  d(72, 60.0);
  d(88, 60.0);
  i(96, 900);
  for (size_t t = 100; t < 107; ++t) b[t] = 1;
  i(124, 7200);
  i(128, 3600);
  d(144, pProz);
  d(152, 65.0);
  d(160, ein);
  d(168, aus);
  d(176, sProz);
  d(184, 0.3);
  d(192, 1.0);
  return b;
}

TEST_F(WWBereiter, TheDefaultBlocksAreTheStoredBytes) {
  struct Fall {
    const char* name;
    int32_t zeile;
    std::array<uint8_t, 200> gold;
  };
  const Fall faelle[] = {
      {"Biv1", 21, Goldblock(1.5, 1.5, 0, 0)},
      {"Biv2", 22, Goldblock(1.5, 1.5, 0.08, 0.07)},
      {"Biv3", 23, Goldblock(2.1, 2.1, 0, 0)},
  };
  for (const Fall& f : faelle) {
    // Rows 21, 22 and 23 select the classes Biv1, Biv2 and Biv3; other tests here rely on the same
    // numbering.
    TWWbereiterBiv& b = neuInZeile(f.zeile);
    ASSERT_EQ(b.getKennungPtr()->Parametergroesse, 200) << f.name;
    // Compares raw bytes instead of fields, so a moved member, a changed size or padding that
    // isn't zero shows up with its offset.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&b.Parameter());
    for (size_t o = 0; o < 200; ++o) EXPECT_EQ(bytes[o], f.gold[o]) << f.name << " byte " << o;
  }
}

TEST_F(WWBereiter, ABlockWithReservedBytesSavesAndLoadsByteEqual) {
  TWWbereiterBiv3& b = neu<TWWbereiterBiv3>();
  // Marks single bytes in three reserved areas. A save or load that went field by field and
  // skipped the reserve would lose them, and the memcmp below would differ.
  b.Parameter().Reserve1[3] = 0xA5;
  b.Parameter().Reserve82[5] = 0x5A;
  b.Parameter().Legionellen.Reserve[7] = 0x33;
  b.Parameter().Legionellenschaltung = 1;
  TKomponentenpuffer puffer;
  b.speichern(puffer);
  TAbstractKomp* geladen = neuGeladen<TWWbereiterBiv3>(puffer);
  auto& g = static_cast<TWWbereiterBiv3&>(*geladen);
  EXPECT_EQ(std::memcmp(&g.Parameter(), &b.Parameter(), sizeof(TWWbereiterBivdata)), 0);
  // Equal parameters alone would not show that the parts were loaded too, so the solar stage and
  // the boiler are checked separately.
  ASSERT_NE(g.Solarstufe(), nullptr);
  EXPECT_NE(g.Kessel(), nullptr);
  GibKomponenteFrei(geladen);
}

TEST_F(WWBereiter, EachTankGetsTheConnectionsOfItsRole) {
  // The circuits in the tank's order: collector whole and lower, through-
  // flow, controlled draw, charging whole and lower, reheating whole, upper
  // and through an exchanger, drinking water, legionella.
  struct Fall {
    const char* name;
    int32_t zeile;
    size_t platz;
    std::array<uint8_t, 11> kreise;
    uint8_t modell;
    std::array<uint8_t, AnzahlOrvatKorrekturen> korrektur;
  };
  // Reading the Biv1 row by the order above: ones at positions 5, 7, 9 and 10 mean charging lower,
  // reheating upper, drinking water and legionella. Biv2 keeps a 0 for legionella although the
  // switch is turned on for it as well. In Biv3 the solar stage has through-flow and charging
  // whole, while drinking water and legionella are at the boiler stage.
  const Fall faelle[] = {
      {"Biv1 tank", 21, 1, {0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 1}, 1, {0, 0, 0, 1, 0, 1, 0}},
      {"Biv2 tank", 22, 1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0}, 1, {0, 0, 0, 0, 0, 1, 0}},
      {"Biv3 solar stage", 23, 1, {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 2, {0, 0, 0, 1, 0, 0, 0}},
      {"Biv3 boiler stage", 23, 2, {0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1}, 1, {0, 0, 0, 0, 0, 1, 1}},
  };
  for (const Fall& f : faelle) {
    TWWbereiterBiv& b = neuInZeile(f.zeile);
    b.Parameter().Legionellenschaltung = 1;
    // Carries the changed switch over to the tanks; it has to follow the assignment, since the
    // legionella connection depends on it.
    b.setzekomponenten();
    auto* tank = dynamic_cast<Twwspeicherorvat*>(b.Platz(f.platz));
    ASSERT_NE(tank, nullptr) << f.name;
    const OrvatParameter& p = tank->Parameter();
    std::array<uint8_t, 11> kreise{};
    // Takes the first eleven bytes of Kreise as flags, so the expected rows depend on the order of
    // its members. Inserting or moving a member there shifts the columns of the table.
    std::memcpy(kreise.data(), &p.Kreise, kreise.size());
    EXPECT_EQ(kreise, f.kreise) << f.name;
    EXPECT_EQ(p.Bildvariante, f.modell) << f.name;
    EXPECT_EQ(p.nachVerbrauch, 1) << f.name;
    EXPECT_EQ(p.nachKollektorflaeche, 0) << f.name;
    for (size_t k = 0; k < f.korrektur.size(); ++k) EXPECT_EQ(p.Anschlusskorrektur[k], f.korrektur[k]) << f.name << k;
  }
}

TEST_F(WWBereiter, TheTwoTankDesignFollowsTheDailyVolume) {
  TWWbereiterBiv3& b = neu<TWWbereiterBiv3>();
  starte();
  // 0.2 m³ a day is 200 l over 24 hours, which gives 8.3333 l/h.
  EXPECT_NEAR(b.VMittel(), 8.3333, 1e-3);
  // The stored factor of 2.1 for this class times the mean flow: 2.1 * 8.3333 = 17.5 l/h.
  EXPECT_NEAR(b.Parameter().PVolumenstrom, 17.5, 1e-9);
  // 17.5 / 3600 * 4180 is 20.319 W/K; times 65 K, from 10 °C cold water to 75 °C, this gives
  // 1320.76 W.
  EXPECT_NEAR(start.PLadeNenn, 1320.76, 0.01);
  EXPECT_NEAR(b.KesselAuslegung().Leistung2, 17416.7, 0.1);
  EXPECT_EQ(b.KesselAuslegung().Vorrang, 1);
  EXPECT_EQ(b.KesselAuslegung().Volumenstromregelung, 1);
  // The saving is named after the boiler's fuel.
  EXPECT_EQ(b.EinsparungKurzname(), b.getErgrecListe()[0]->Kurzname.str());
  EXPECT_NE(b.EinsparungKurzname(), "");

  // Legionella at 60 °C lifts a charging temperature of 50 + 15 to 70.
  b.Parameter().Legionellenschaltung = 1;
  starte(0.2, 50.0);
  EXPECT_NEAR(start.PLadeNenn, 17.5 / 3600 * cp * (70 - 10), 1e-6);

  // No daily volume: no capacity flows, and the exchanger keeps its own
  // nominal power.
  b.Parameter().Legionellenschaltung = 0;
  // With a mean flow of 0 the flows scaled from it vanish too. The step below asks for charging
  // all the same, to show that the capacity flows stay 0 even then.
  starte(0.0);
  EXPECT_EQ(b.VMittel(), 0.0);
  EXPECT_EQ(start.PLadeNenn, 0.0);
  EXPECT_GT(b.WTStart().kA, 0.0);
  schritt.LadungEin = 1;
  rechne(ZeitAm(2, 12));
  EXPECT_EQ(b.WTSchritt().WpPrimaer, 0.0);
  EXPECT_EQ(b.WTSchritt().WpSekundaer, 0.0);
}

TEST_F(WWBereiter, TheExchangerStepFollowsChargingMixingValveAndSetTemperature) {
  struct Fall {
    const char* name;
    uint8_t laden, beimischung, fest;
    double soll;  // expected set temperature of a charging step
  };
  // The mixing valve decides first: its 55 °C holds whether or not a fixed temperature is chosen.
  // Without it the fixed 60 °C applies, or else the 48 °C handed over in the step record. The 0 in
  // the first row is not compared, as that case leaves the loop early.
  const Fall faelle[] = {
      {"off", 0, 1, 1, 0},
      {"valve, fixed", 1, 1, 1, 55},
      {"valve, taken over", 1, 1, 0, 55},
      {"fixed", 1, 0, 1, 60},
      {"taken over", 1, 0, 0, 48},
  };
  for (const Fall& f : faelle) {
    TWWbereiterBiv3& b = neu<TWWbereiterBiv3>();
    b.Parameter().Beimischung = f.beimischung;
    b.Parameter().SollTempFestGewaehlt = f.fest;
    starte();
    schritt.LadungEin = f.laden;
    schritt.SollTempUebernahme = 48;
    schritt.TPufferAus = 80;
    rechne(ZeitAm(2, 12));
    const TexternerWTSchritt& wt = b.WTSchritt();
    if (f.laden == 0) {
      EXPECT_EQ(wt.WpPrimaer, 0.0) << f.name;
      EXPECT_EQ(wt.WpSekundaer, 0.0) << f.name;
      EXPECT_EQ(schritt.MPrimaer, 0.0) << f.name;
      EXPECT_EQ(schritt.TPrimaerRueck, 0.0) << f.name;
      continue;
    }
    EXPECT_DOUBLE_EQ(wt.SollTemp, f.soll) << f.name;
    EXPECT_GT(schritt.MPrimaer, 0.0) << f.name;
    // The capacity flow in W/K divided by the heat capacity in J/(kg K) gives the mass flow in
    // kg/s.
    EXPECT_DOUBLE_EQ(schritt.MPrimaer, wt.WpPrimaer / cp) << f.name;
    EXPECT_DOUBLE_EQ(schritt.TPrimaerRueck, wt.TPrimAus) << f.name;
    // The step uses up the handed-over set temperature and leaves 0, so a caller has to set it
    // again before each step that should use it.
    EXPECT_EQ(schritt.SollTempUebernahme, 0.0) << f.name;
  }
}

// A day of draws in the morning and the evening.
double Zapfung(const TSimZeit& z) { return z.Stunde == 7 || z.Stunde == 19 ? 0.02 : 0.0; }

TEST_F(WWBereiter, TheBoilerAndTheSavingsOfADay) {
  for (bool vorgegeben : {false, true}) {
    // Clears what the previous pass left in the shared start record, so that the first starte
    // designs without a given fuel.
    start = TWWBereitungStart{};
    TWWbereiterBiv3& b = neu<TWWbereiterBiv3>();
    b.Parameter().Legionellenschaltung = 1;
    starte();
    if (vorgegeben) {
      // The fuel is taken from the boiler's design, which exists only after the first starte; the
      // second one then works with the given fuel and the system efficiency of 0.8.
      start.BrennstoffVorgegeben = 1;
      start.Brennstoff = b.KesselAuslegung().Brennstoff;
      start.NutzungsgradAnlage = 0.8;
      starte();
    }
    int anforderungen = 0, solar = 0;
    for (int32_t m = 0; m < MinutenProTag; ++m) {
      const TSimZeit z = ZeitAm(2, m / 60, m % 60);
      schritt.MZapf = Zapfung(z);
      // The buffer is warm at 75 °C from 10:00 to 15:59 and at 30 °C otherwise, so the day has
      // hours with solar heat to offer and hours that leave the work to the boiler.
      schritt.TPufferAus = schritt.TPufferEin = schritt.TPufferAusschalt = z.Stunde >= 10 && z.Stunde < 16 ? 75 : 30;
      rechne(z);
      const TKesselSchritt& k = b.KesselSchritt();
      // Without a request the set temperature has to read -1000, a mark no real set temperature
      // could be confused with.
      if (k.Anforderung == 0) {
        EXPECT_EQ(k.Solltemperatur, -1000.0) << m;
      }
      anforderungen += k.Anforderung;
      // The saving divides by the system's or the boiler's efficiency of
      // this very step.
      const double eta = vorgegeben ? 0.8 : k.Nutzungsgrad;
      const TBrennstoffRecord& f = b.KesselAuslegung().Brennstoff;
      // The efficiency can be 0 in a step, and dividing by it would give no usable expectation.
      // The counter makes sure that the comparison was reached at least once in the day.
      if (schritt.QSolar > 0 && eta > 0) {
        ++solar;
        EXPECT_NEAR(wert(b.EinsparungKurzname()), schritt.QSolar / eta / f.Heizwert, 1e-12) << m;
        EXPECT_NEAR(wert("Verm. CO2-Emissionen"), schritt.QSolar / eta * f.CO2Emission, 1e-12) << m;
      }
      EXPECT_EQ(wert("Kesselvolumenstrom"), k.Volumenstrom);
    }
    EXPECT_GT(anforderungen, 0) << vorgegeben;
    EXPECT_GT(solar, 0) << vorgegeben;
  }
}

TEST_F(WWBereiter, TheLegionellaLoopRunsThroughBothStages) {
  TWWbereiterBiv3& b = neu<TWWbereiterBiv3>();
  b.Parameter().Legionellenschaltung = 1;
  starte();
  // Minutes are counted from midnight, and -1 means not seen yet. Only the first start and the
  // first end after it are recorded.
  int32_t beginn = -1, ende = -1, mitWaerme = 0;
  for (int32_t m = 12 * 60; m < 20 * 60; ++m) {
    const TSimZeit z = ZeitAm(2, m / 60, m % 60);
    schritt.MZapf = 0.01;
    schritt.TPufferAus = schritt.TPufferEin = schritt.TPufferAusschalt = 30;
    rechne(z);
    const bool phase = b.Legionellenzustand().PhaseLaeuft;
    if (phase && beginn < 0) beginn = m;
    if (!phase && beginn >= 0 && ende < 0) ende = m;
    const OrvatSpeicherdaten& solar = b.SolarstufeSchritt();
    // While the phase runs, a boiler request has to aim at the flow temperature the solar stage's
    // legionella connection asks for in the same step.
    if (phase && b.KesselSchritt().Anforderung != 0) {
      EXPECT_EQ(b.KesselSchritt().Solltemperatur, solar.TLegVorlaufSoll) << m;
    }
    // The heat of the legionella connection is no solar heat.
    EXPECT_NEAR(schritt.QSolar, (solar.TEntAustritt - 10.0) * 0.01 * cp - solar.QLeg, 1e-9) << m;
    mitWaerme += solar.QLeg > 0;
  }
  EXPECT_EQ(beginn, 15 * 60);
  ASSERT_GT(ende, beginn);
  // 7200 s are 120 minutes, plus one for the step in which the end is noticed: a start at minute
  // 900 allows an end at 1021 at the latest.
  EXPECT_LE(ende, beginn + 7200 / 60 + 1);
  EXPECT_GT(mitWaerme, 0);
}

TEST_F(WWBereiter, ARepeatedMinuteStartsFromTheFirstPass) {
  TWWbereiterBiv3& b = neu<TWWbereiterBiv3>();
  b.Parameter().Legionellenschaltung = 1;
  starte();
  // An hour of draws gives tanks and boiler a history, so the repeated minute starts from a state
  // that differs from the one after starte.
  for (int32_t m = 14 * 60; m < 15 * 60; ++m) {
    schritt.MZapf = 0.02;
    rechne(ZeitAm(2, m / 60, m % 60));
  }
  // The minute the phase starts, twice. The records are compared as the
  // bytes the step state keeps, padding included, so they are copied as bytes.
  const auto bytes = [](const auto& satz) {
    std::vector<uint8_t> b(sizeof satz);
    std::memcpy(b.data(), &satz, sizeof satz);
    return b;
  };
  const TSimZeit z = ZeitAm(2, 15, 0);
  const std::vector<uint8_t> vorher = bytes(schritt);
  rechne(z);
  const std::vector<uint8_t> solar = bytes(b.SolarstufeSchritt()), stufe = bytes(b.KesselstufeSchritt()),
                             kessel = bytes(b.KesselSchritt()), erst = bytes(schritt);
  const TLegionellenzustand leg = b.Legionellenzustand();
  // Only the step record is put back by hand, since rechne writes results into it. The tanks, the
  // boiler and the legionella state must return to the start of the minute by themselves when the
  // same time comes again.
  std::memcpy(&schritt, vorher.data(), vorher.size());
  rechne(z);
  EXPECT_EQ(bytes(b.SolarstufeSchritt()), solar);
  EXPECT_EQ(bytes(b.KesselstufeSchritt()), stufe);
  EXPECT_EQ(bytes(b.KesselSchritt()), kessel);
  EXPECT_EQ(b.Legionellenzustand().PhaseLaeuft, leg.PhaseLaeuft);
  EXPECT_EQ(b.Legionellenzustand().Phasenbeginn.Zaehler, leg.Phasenbeginn.Zaehler);
  // Confirms that the phase did begin in this minute; otherwise the comparison of its start would
  // prove little.
  EXPECT_TRUE(leg.PhaseLaeuft);
  EXPECT_EQ(bytes(schritt), erst);
}

TEST_F(WWBereiter, TheOneTankSystemSizesByTheSecondaryFlowAndLeavesTheSetTemperature) {
  TWWbereiterBiv1& b = static_cast<TWWbereiterBiv1&>(neu<TWWbereiterBiv1>());
  starte();
  // Here the secondary flow sets the size: 1.5 * 8.3333 = 12.5 l/h, and 12.5 / 3600 * 4180 * 65 K
  // = 943.40 W.
  EXPECT_NEAR(b.Parameter().SVolumenstrom, 12.5, 1e-9);
  EXPECT_NEAR(start.PLadeNenn, 943.40, 0.01);
  const auto lauf = [&] {
    std::vector<double> soll;
    for (int32_t m = 10 * 60; m < 11 * 60; ++m) {
      schritt.LadungEin = 1;
      schritt.SollTempUebernahme = 48;
      rechne(ZeitAm(2, m / 60, m % 60));
      soll.push_back(b.WTSchritt().SollTemp);
    }
    return soll;
  };
  // A run with the mixing valve, then one without: the second starts from
  // 0, not from the valve's set temperature of the first.
  starte();
  for (double s : lauf()) EXPECT_EQ(s, 55.0);
  b.Parameter().Beimischung = 0;
  starte();
  // Unlike the two-tank system, this one doesn't take over the 48 °C offered in each step, so the
  // set temperature stays at the 0 the new start gave it.
  for (double s : lauf()) EXPECT_EQ(s, 0.0);
}

TEST_F(WWBereiter, TheOneTankQuickDesignReplacesTheTankOnlyInModeTwo) {
  const std::string datei = pfad("ersatz.sto");
  SpeichereErsatzspeicher(datei);
  for (const TSchnellauslegungsFall& f : SchnellauslegungsFaelle) {
    TWWbereiterBiv& b = neu<TWWbereiterBiv1>();
    const auto assi = Entwurf(f, datei);
    // Kept only to compare addresses. A replaced tank may already be released, so this pointer
    // must not be followed after the quick design.
    const TAbstractKomp* vorher = b.Speicher();
    b.TSSchnellauslegung(f.modus, assi.get());
    ASSERT_NE(b.Speicher(), nullptr) << f.name;
    EXPECT_EQ(b.Speicher()->getKennungPtr()->Name.str() == "Ersatzspeicher", f.ersetzt) << f.name;
    if (!f.ersetzt) {
      EXPECT_EQ(b.Speicher(), vorher) << f.name;
    }
  }
}

TEST_F(WWBereiter, ThePreheatingPumpComparesTheDrawWithTheMeanFlowInLitresPerMinute) {
  // 0.2 m³ a day: 0.13889 l/min; on above 8 %, off below 7 %.
  struct Fall {
    double zapf;  // [kg/s]
    uint8_t vorher, nachher;
  };
  // The thresholds are 0.0111 l/min for on and 0.0097 l/min for off, and a draw converts as 0.0002
  // kg/s * 60 = 0.012 l/min. The two rows with 0.00017 differ only in the previous state, which
  // the band between the thresholds has to keep.
  const Fall faelle[] = {
      {0.0002, 0, 1},   // 0.012 l/min
      {0.0001, 1, 0},   // 0.006 l/min
      {0.00017, 0, 0},  // 0.0102 l/min: between, kept
      {0.00017, 1, 1},
      {0.0, 1, 0},
  };
  // The draw is a rate, so the pump's decision must come out the same for steps of six minutes and
  // of one.
  for (int32_t schrittweite : {6, 1}) {
    for (const Fall& f : faelle) {
      TWWbereiterBiv& b = neu<TWWbereiterBiv2>();
      starte();
      schritt.LadungEin = f.vorher;
      schritt.MZapf = f.zapf;
      rechne(ZeitAm(2, 12, 0, schrittweite));
      EXPECT_EQ(schritt.LadungEin, f.nachher) << schrittweite << " min, " << f.zapf;
      EXPECT_DOUBLE_EQ(b.WTSchritt().WpSekundaer, f.zapf * cp);
      if (f.zapf == 0) {
        EXPECT_EQ(schritt.QSolar, 0.0);
      }
    }
  }
}

TEST_F(WWBereiter, APlaceRefusesAnotherClassNamingThePlace) {
  neu<TWWbereiterBiv3>();
  // The boiler's place holds a tank instead.
  TKomponentenpuffer geaendert;
  // Writes the preparer created above into geaendert with the class group of its boiler exchanged;
  // the next line expects loading it to be refused.
  MitFremderKlassengruppe(*bereiter, "Kessel", "WWsporvat", geaendert);
  ErwarteAbgelehntenPlatz<TWWbereiterBiv3>(geaendert, "Platz 4");
}

TEST_F(WWBereiter, RecordsOfAnotherSizeAreRefused) {
  for (int32_t zeile : {21, 22, 23}) {
    neuInZeile(zeile);
    starte();
    // A bare double has a different size from the record getparams expects.
    double falsch = 0;
    try {
      bereiter->getparams(&falsch);
      ADD_FAILURE() << bereiter->getKennungPtr()->Klassenname.str();
    } catch (const QuelException& e) {
      // The error number matters as well as the throw, so a refusal for some other reason doesn't
      // pass.
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    }
    TWWBereiterKennwerte werte;
    bereiter->getparams(&werte);
    EXPECT_EQ(werte.Variante, bereiter->getKennungPtr()->Klassenindex - 21);
  }
}

// Each class tells its variant before a run too: a system's scheme code
// follows it as soon as the preparer is chosen.
TEST_F(WWBereiter, TheVariantIsKnownBeforeARun) {
  for (int32_t zeile : {21, 22, 23}) {
    neuInZeile(zeile);
    TWWBereiterKennwerte werte;
    // Valid variants here are 0, 1 and 2, so a 9 that is still there afterwards shows that
    // getparams wrote nothing. No starte comes before it, on purpose.
    werte.Variante = 9;
    bereiter->getparams(&werte);
    EXPECT_EQ(werte.Variante, zeile - 21);
  }
}

}  // namespace
