// The hot-water heater under a test owner with its real exchanger and tank:
// the stored block and identity, the run's design, the charging delay, the
// step without charging, the repeated minute, templates, the places and
// records it accepts, and its report rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/fremdeklassengruppe.h"
#include "plugins/storagelib/tests/berichtszeilen.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"
#include "plugins/storagelib/wwbereiter.h"

namespace {

// Specific heat of water in J/(kg K). The heater reports its primary flow as mass flow times this
// value, so dividing by it gives kg/s: 348.333 / 4180 = 0.0833, which is 300 kg in 3600 s.
constexpr double cp = 4180.0;

// Each test keeps one order: heizer(), then changes to Parameter(), then starte(), then the fields
// of `schritt`, then sechs(). starte() replaces the whole step record, so a request or set
// temperature written before it is lost.
class WWBereiterWT : public BereiterUmgebung {
 protected:
  // A heater whose tank holds `volumen` m³ whatever the consumption.
  TWWbereiter& heizer(double volumen = 0.3) {
    // neu() hands the new heater to `bereiter`, which frees the one before it. References and
    // place pointers from an earlier heizer() call are dead after this line, so the loops below
    // fetch everything anew in each pass.
    TWWbereiter& b = neu<TWWbereiter>();
    OrvatParameter& p = static_cast<Twwspeicherorvat*>(b.Speicher())->Parameter();
    // The fixed volume counts only with the specific one switched off, so both fields have to be
    // set, and before starte() designs the run.
    p.volumenspezifisch = 0;
    p.Volumenfest = volumen;
    return b;
  }
  // A 6-minute step at the minute of day 2.
  void sechs(int32_t minute) { rechne(ZeitAm(2, minute / 60, minute % 60, 6)); }
  // Returns the first report row that begins with `anfang`, or an empty string if there is none.
  // The rows are built anew on each call, so a changed parameter shows without another starte().
  std::string zeile(const std::string& anfang) {
    for (const std::string& z : berichtszeilen(*bereiter))
      if (z.rfind(anfang, 0) == 0) return z;
    return "";
  }
};

// The default block is compared byte by byte over the stored length only, then a changed block
// goes through a buffer into a second heater.
TEST_F(WWBereiterWT, StoresTheFirst136BytesAndNoResults) {
  TWWbereiter& b = heizer();
  const TKomponentenKennung& k = *b.getKennungPtr();
  EXPECT_EQ(k.Parametergroesse, 136);
  EXPECT_EQ(k.Klassenindex, 20);
  EXPECT_EQ(k.Optionen.str(), "biv=0");
  EXPECT_EQ(k.Name.str(), "Warmwasserbereitung");
  EXPECT_EQ(k.AnzahlUnterkomponenten, 2);
  EXPECT_TRUE(b.getErgrecListe().empty());
  const TWWbereiterBivdata standard = StandardWWbereiterBivdata();
  EXPECT_EQ(std::memcmp(&b.Parameter(), &standard, 136), 0);
  EXPECT_EQ(b.Parameter().Ladezeit, 3600.0);

  b.Parameter().Ladezeit = 1800.0;
  // A mark in a reserve field shows that the stored block comes back whole, not just the fields
  // that have a meaning here.
  b.Parameter().Reserve82[2] = 0x5A;
  TKomponentenpuffer puffer;
  b.speichern(puffer);
  auto* geladen = new TWWbereiter;
  // This heater is made without the factory, so the index that BereiterFabrik raises for each
  // component is raised by hand, as neu() does.
  ++Pfade().Urkompindex;
  // After speichern() the buffer stands at its end; loading has to read from the beginning.
  puffer.ZurueckAuf(0);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &b.Parameter(), 136), 0);
  EXPECT_NE(geladen->Speicher(), nullptr);
  TAbstractKomp* frei = geladen;
  // The loaded heater never went into `bereiter`, so the test has to free it itself, through a
  // base pointer as the fixture's deleter does.
  GibKomponenteFrei(frei);
}

TEST_F(WWBereiterWT, DesignPowerHeatsTwiceTheTankWithinTheChargingTime) {
  // Hand calculation: (Tl - 10) x 2 x 0.3 m³ x 1000 x 4180 / Ladezeit; the
  // specific primary rate 0.3 m³ x 1000 / Ladezeit x 4180.
  struct Fall {
    const char* name;
    uint8_t leg;
    double legTemp, ladezeit, leistung, wp;
  };
  // First case: (75 - 10) x 2 x 300 kg x 4180 / 3600 s = 45283.33 W, and 300 / 3600 x 4180 =
  // 348.333 W/K. With protection at 70 °C the charging temperature is 80 °C, so the factor 65
  // becomes 70 and the power 48766.67 W, while the primary rate stays, as it depends on volume and
  // time alone.
  const Fall faelle[] = {
      {"charging at 60 + 15", 0, 60, 3600, 45283.33, 348.333},
      {"legionella at 60 stays at 75", 1, 60, 3600, 45283.33, 348.333},
      {"legionella at 70 lifts to 80", 1, 70, 3600, 48766.67, 348.333},
      {"half the time, twice the power", 0, 60, 1800, 90566.67, 696.667},
      {"no charging time: nothing, finite", 0, 60, 0, 0, 0},
      {"negative charging time: nothing", 0, 60, -5, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWWbereiter& b = heizer();
    // Without the mixing valve the exchanger leaves the primary rate as given.
    b.Parameter().Beimischung = 0;
    b.Parameter().Legionellenschaltung = f.leg;
    b.Parameter().Legionellen.Schutztemperatur = f.legTemp;
    b.Parameter().Ladezeit = f.ladezeit;
    // The design is made in initrechne(), so the parameters above must be in place before this
    // call.
    starte();
    EXPECT_NEAR(b.Volumen(), 0.3, 1e-12);
    EXPECT_NEAR(start.PLadeNenn, f.leistung, 0.01);
    // Without a design power the exchanger keeps its own nominal power.
    EXPECT_NEAR(b.WTStart().PMax, f.leistung > 0 ? f.leistung : 35000.0, 0.01);
    EXPECT_EQ(b.WTStart().imWWBereiter, 1);
    // A request that is already set in the first step is served without the charging delay, so one
    // step is enough to see the primary flow.
    schritt.LadungEin = 1;
    schritt.SollTempUebernahme = 60;
    sechs(12 * 60);
    EXPECT_NEAR(b.WTSchritt().WpPrimaer, f.wp, 1e-3);
    EXPECT_NEAR(schritt.MPrimaer, f.wp / cp, 1e-6);
    // A charging time of zero is a divisor in the design; an infinity or NaN from it would spread
    // into these results.
    for (double wert : {schritt.MPrimaer, schritt.TPrimaerRueck, schritt.TWarmAus, b.WTSchritt().TSekAus})
      EXPECT_TRUE(std::isfinite(wert));
  }
}

TEST_F(WWBereiterWT, ANewRequestChargesAfterMoreThanTwelveMinutes) {
  // A cold tank asks for charging at the end of the first step; the owner
  // hands the request back each step. Counter at the start of each step:
  // 1000 (no request yet), 0, 6, 12, 18.
  const bool laedt[] = {false, false, false, false, true, true};
  TWWbereiter& b = heizer();
  starte();
  schritt.LadungEin = 0;
  // The request is not touched inside the loop: the heater writes it into `schritt`, and the same
  // record goes into the next step, which is how the owner's handing back is played.
  for (size_t k = 0; k < std::size(laedt); ++k) {
    SCOPED_TRACE(k);
    sechs(12 * 60 + 6 * static_cast<int32_t>(k));
    // The limit is strict: step 3 starts with the counter at exactly 12 and still waits, step 4
    // starts with 18 and charges.
    EXPECT_EQ(b.WTSchritt().WpPrimaer > 0, laedt[k]);
    EXPECT_EQ(schritt.LadungEin, 1);
  }
  EXPECT_GT(schritt.MPrimaer, 0.0);

  // A request already set at the first step is served at once.
  starte();
  schritt.LadungEin = 1;
  schritt.SollTempUebernahme = 65;
  sechs(12 * 60);
  EXPECT_GT(b.WTSchritt().WpPrimaer, 0.0);
  // The counter went on from its start value by one 6-minute step. Had the request counted as new,
  // it would have begun again at 0 and held the charging back.
  EXPECT_EQ(b.Verzoegerung(), TWWbereiter::VerzoegerungStart + 6);
}

TEST_F(WWBereiterWT, AStepWithoutChargingDrawsNothing) {
  struct Fall {
    const char* name;
    uint8_t laden, fest;
    double uebernahme, soll;  // the owner's set temperature, the exchanger's
  };
  // The last two cases differ only in where the set temperature comes from: taken over, the
  // exchanger gets the owner's 58; fixed, it gets 60 and the owner's value is ignored.
  const Fall faelle[] = {
      {"no request, taken over from a tank that asked nothing", 0, 0, 0, 0},
      {"request, taken over", 1, 0, 58, 58},
      {"request, fixed", 1, 1, 58, 60},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWWbereiter& b = heizer();
    b.Parameter().SollTempFestGewaehlt = f.fest;
    starte();
    schritt.LadungEin = f.laden;
    schritt.SollTempUebernahme = f.uebernahme;
    sechs(12 * 60);
    const TexternerWTSchritt& wt = b.WTSchritt();
    EXPECT_EQ(wt.SollTemp, f.soll);
    // With a request only the set temperature is checked; the zeros below hold for the case
    // without one.
    if (f.laden != 0) continue;
    EXPECT_EQ(schritt.MPrimaer, 0.0);
    EXPECT_EQ(schritt.TPrimaerRueck, 0.0);
    // The product is the heat given to the secondary side. It is zero if either the flow or the
    // temperature rise is, so the test does not prescribe which.
    EXPECT_EQ(wt.WpSekundaer * (wt.TSekAus - wt.TSekEin), 0.0);
    EXPECT_EQ(b.SpeicherSchritt().mNH, 0.0);
  }
}

TEST_F(WWBereiterWT, ARepeatedMinuteStartsFromTheFirstPass) {
  TWWbereiter& b = heizer();
  b.Parameter().Legionellenschaltung = 1;
  starte();
  // Ten steps from 14:00 to 14:54 with water drawn off move the heater and tank away from their
  // start state, so a repeat that wrongly began from the start would show.
  for (int32_t m = 14 * 60; m < 15 * 60; m += 6) {
    schritt.MZapf = 0.02;
    sechs(m);
  }
  const auto bytes = [](const auto& satz) {
    std::vector<uint8_t> b(sizeof satz);
    std::memcpy(b.data(), &satz, sizeof satz);
    return b;
  };
  // The minute the legionella phase starts, twice.
  const std::vector<uint8_t> vorher = bytes(schritt);
  sechs(15 * 60);
  const std::vector<uint8_t> tank = bytes(b.SpeicherSchritt()), erst = bytes(schritt);
  const TLegionellenzustand leg = b.Legionellenzustand();
  const int32_t verzoegerung = b.Verzoegerung();
  // Without a phase starting in this very minute the repeat would prove nothing about the
  // legionella state, so the test stops here.
  ASSERT_TRUE(leg.PhaseLaeuft);
  // The step record is both input and output and belongs to the owner, so the test puts it back
  // itself. The heater's inner state is put back by `zustand` in rechne(), which sees the same
  // minute again.
  std::memcpy(&schritt, vorher.data(), vorher.size());
  sechs(15 * 60);
  EXPECT_EQ(bytes(b.SpeicherSchritt()), tank);
  EXPECT_EQ(bytes(schritt), erst);
  EXPECT_EQ(b.Verzoegerung(), verzoegerung);
  EXPECT_EQ(b.Legionellenzustand().PhaseLaeuft, leg.PhaseLaeuft);
  EXPECT_EQ(b.Legionellenzustand().Phasenbeginn.Zaehler, leg.Phasenbeginn.Zaehler);
  // The phase asks the tank for the protection temperature.
  EXPECT_EQ(b.SpeicherSchritt().TNHSollVariabel, 60.0);
}

TEST_F(WWBereiterWT, TemplateModeFourSetsLegionellaAndTheFirmsOptions) {
  struct Fall {
    const char* name;
    int32_t leg;
    const char* hersteller;
    uint8_t legionellen, beimischung;
  };
  const Fall faelle[] = {
      {"legionella on", 1, "Standard", 1, 1},
      {"legionella off", 0, "Standard", 0, 1},
      {"the firm: no valve, no speed control", 1, TWWbereiter::FirmaVorlage, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TWWbereiter& b = heizer();
    // Switched on beforehand so that the firm's case shows it being cleared and the other two show
    // it being left alone.
    b.Parameter().Drehzahlgeregelt = 1;
    const TAbstractKomp* wt = b.Waermetauscher();
    auto vorgabe = std::make_unique<Vorgabesatz>();
    std::memset(static_cast<void*>(vorgabe.get()), 0, sizeof(Vorgabesatz));
    vorgabe->Leg = f.leg;
    vorgabe->Hersteller = f.hersteller;
    b.setzedefaultwerte(4, vorgabe.get());
    EXPECT_EQ(b.Parameter().Legionellenschaltung, f.legionellen);
    EXPECT_EQ(b.Parameter().Beimischung, f.beimischung);
    // The valve's column serves for the speed control too, since the firm's template clears both
    // and the others leave both at 1.
    EXPECT_EQ(b.Parameter().Drehzahlgeregelt, f.beimischung);
    // The firm's exchanger file does not ship: the exchanger stays.
    EXPECT_EQ(b.Waermetauscher(), wt);
  }
}

TEST_F(WWBereiterWT, BindsTheTanksReheatingAndPassesMarkerEight) {
  TWWbereiter& b = heizer();
  const OrvatParameter& p = static_cast<Twwspeicherorvat*>(b.Speicher())->Parameter();
  EXPECT_EQ(p.Kreise.mitNHganz, 1);
  EXPECT_EQ(p.Kreise.mitWW, 1);
  // The three flags are summed; a sum of 0 means that none of these circuits is bound.
  EXPECT_EQ(p.Kreise.mitBelu + p.Kreise.mitNHo + p.Kreise.mitLeg, 0);
  EXPECT_EQ(p.Anschlusskorrektur[KorrNachheizung], 1);
  EXPECT_EQ(p.Anschlusskorrektur[KorrTrinkwasser], 1);
  // The reheating pipes leave the tank's picture on the exchanger's side.
  EXPECT_EQ(p.Bildoption1, 1);
  bool flag = false;
  std::string filter;
  b.Speicher()->getAnzeigename(flag, filter, 255);
  EXPECT_EQ(filter, "WTU=0;WTO=0");
  b.getAnzeigename(flag, filter, 255);
  EXPECT_TRUE(flag);

  b.getKennungPtr()->Markierung = TWWbereiter::MarkierungStation;
  // neu() has already run this once with the old marker; running it again hands the new one on to
  // both places.
  b.setzekomponenten();
  EXPECT_EQ(b.Waermetauscher()->getKennungPtr()->Markierung, 8);
  EXPECT_EQ(b.Speicher()->getKennungPtr()->Markierung, 8);
}

TEST_F(WWBereiterWT, RefusesAnotherClassInAPlaceAndRecordsOfAnotherSize) {
  heizer();
  TKomponentenpuffer geaendert;
  MitFremderKlassengruppe(*bereiter, "WWsporvat", "Kessel", geaendert);
  ErwarteAbgelehntenPlatz<TWWbereiter>(geaendert, "Platz 2");

  // getparams hands the target to the tank, which answers a double.
  int32_t falsch = 0;
  // The tank's answer is a double, so a 4-byte target has the wrong size and must be refused with
  // an exception before anything is written past it. Reaching ADD_FAILURE means that none came.
  try {
    bereiter->getparams(&falsch);
    ADD_FAILURE() << "a record of another size was taken";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
  }
}

TEST_F(WWBereiterWT, QuickDesignNamesOrReplacesTheTank) {
  const std::string datei = pfad("ersatz.sto");
  SpeichereErsatzspeicher(datei);
  for (const TSchnellauslegungsFall& f : SchnellauslegungsFaelle) {
    SCOPED_TRACE(f.name);
    TWWbereiter& b = heizer();
    // Gives the tank a file name that mode 1 can enter into the design's record, where it is
    // checked below.
    b.Speicher()->getKennungPtr()->Dateiname = "bibliothek.sto";
    const auto assi = Entwurf(f, f.modus == 1 ? "" : datei);
    b.TSSchnellauslegung(f.modus, assi.get());
    ASSERT_NE(b.Speicher(), nullptr);
    // Two truth values are compared, so the cases that keep the tank also fail if it was replaced.
    EXPECT_EQ(b.Speicher()->getKennungPtr()->Name.str() == "Ersatzspeicher", f.ersetzt);
    if (f.modus == 1) {
      EXPECT_EQ(assi->Speicherdatei.str(), "bibliothek.sto");
    }
    // A new tank is bound as the old one was.
    EXPECT_EQ(static_cast<Twwspeicherorvat*>(b.Speicher())->Parameter().Kreise.mitNHganz, 1);
  }
}

TEST_F(WWBereiterWT, ReportRowsFollowTheSettings) {
  TWWbereiter& b = heizer();
  starte();
  // The expected rows follow from the defaults and the 0.3 m³ tank: 3600 s is 1 h, and 300 l
  // within that hour give 300 l/h on both sides.
  EXPECT_EQ(zeile("Titel"),
            "Titel Warmwasserbereitung Bild - leer1 \u00a7 Zwischentitel Regelung: "
            "text Ladezeit: wert 1 h");
  EXPECT_EQ(zeile("leer t1"),
            "leer t1 Zwischentitel PrimaErkreis: text Volumenstrom: wert 300 l/h (aus Lz. ermittelt)");
  EXPECT_EQ(zeile("leer tu"), "leer tu Zwischentitel SekundaErkreis: text Volumenstrom: wert 300 l/h");
  EXPECT_EQ(zeile("leer ta"), "leer ta Zwischentitel Legionellenschutz: text Legionellenschutz: wert nicht vorhanden");

  b.Parameter().Legionellenschaltung = 1;
  struct Fall {
    std::vector<int> tage;
    const char* text;
  };
  // Index 0 is Monday and 4 is Friday; all seven days together become a single word instead of a
  // list.
  const Fall faelle[] = {{{0, 1, 2, 3, 4, 5, 6}, "TaEglich um"}, {{0, 4}, "Mo Fr um"}};
  for (const Fall& f : faelle) {
    std::fill(std::begin(b.Parameter().Legionellen.Wochentage), std::end(b.Parameter().Legionellen.Wochentage),
              uint8_t{0});
    for (int t : f.tage) b.Parameter().Legionellen.Wochentage[t] = 1;
    EXPECT_EQ(zeile("text an den folgenden Tagen"), std::string("text an den folgenden Tagen  wert ") + f.text);
  }
  EXPECT_EQ(zeile("text  wert"), "text  wert 15:00 Uhr aufgeheizt.");
  EXPECT_NE(zeile("leer ti"), "");
}

}  // namespace
