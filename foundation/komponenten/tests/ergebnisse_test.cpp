// Result records through a run: sums per step, rows per output interval,
// annual values, the head of the result file and the annual summary.
#include <gtest/gtest.h>

#include <limits>

#include "foundation/anlagen/maininfomap.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/ergebnisdatei.h"
#include "foundation/komponenten/ergebnisliste.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// A component with one record; the test sets its current value each step.
class TEinRecord : public TTestKomp {
public:
  TEinRecord(uint8_t einheit, uint8_t ausgabe = ErgrecAusgeben) : m_einheit(einheit), m_ausgabe(ausgabe) {}
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TUrKomp::init(voll, name, fenster, owner, x, y);
    auto e = std::make_unique<Ergrec>();
    e->Langname = "Leistung";
    e->Kurzname = "Q" + name;
    e->Einheit = m_einheit;
    e->Ausgabe = m_ausgabe;
    m_ergrecs.push_back(std::move(e));
  }
  Ergrec& E() { return *m_ergrecs[0]; }

private:
  uint8_t m_einheit, m_ausgabe;
};

template <typename... A>
TEinRecord* neu(const std::string& name, A... args) {
  auto* k = new TEinRecord(args...);
  ++Pfade().Urkompindex;
  k->init(true, name, nullptr, nullptr, 0, 0);
  return k;
}

// A run over [0, ende) with the given step and output interval; `wert` sets
// the record's value before each step. Returns the rows written.
std::vector<std::string> lauf(TEinRecord& k, int32_t schritt, int32_t ausgabe, int32_t ende,
                              const std::function<void(TEinRecord&, const TSimZeit&)>& wert,
                              bool mittelwertarten = true) {
  k.initrechne(true, nullptr);
  if (mittelwertarten) k.setzeMittelwertarten();
  std::vector<std::string> zeilen;
  TSimZeit zeit;
  zeit.Schritt = schritt;
  for (int32_t minute = 0; minute < ende; minute += schritt) {
    SetzeMinute(minute, zeit);
    wert(k, zeit);
    const bool intervallEnde = (minute + schritt) % ausgabe == 0;
    std::string zeile;
    k.SammleErgebnisse(zeit, zeile, schritt, intervallEnde ? ausgabe : 0);
    if (intervallEnde) zeilen.push_back(zeile);
  }
  k.nachrechne(0);
  return zeilen;
}

TEST(Ergebnisse, AConstantPowerGivesItsEnergyPerIntervalAndYear) {
  for (int32_t schritt : {1, 6}) {
    SCOPED_TRACE(schritt);
    TAbstractKomp* k = neu("P", uint8_t{1});  // W, turned into Wh for the run
    auto& r = static_cast<TEinRecord&>(*k);
    const auto zeilen = lauf(r, schritt, 60, 525600, [](TEinRecord& c, const TSimZeit&) { c.E().Wert = 1000; });
    ASSERT_EQ(zeilen.size(), 8760u);
    EXPECT_EQ(zeilen.front(), "\t1000");
    EXPECT_EQ(zeilen.back(), "\t1000");
    EXPECT_EQ(r.E().Einheit, 2);
    EXPECT_DOUBLE_EQ(r.E().Jahr, 8760000.0);
    EXPECT_DOUBLE_EQ(r.E().Monat[1], 28 * 24000.0);
    EXPECT_DOUBLE_EQ(r.E().Woche[0], 7 * 24000.0);
    GibKomponenteFrei(k);
  }
  TAbstractKomp* k = neu("P", uint8_t{2});
  const auto tage = lauf(static_cast<TEinRecord&>(*k), 6, 1440, 2 * 1440,
                         [](TEinRecord& c, const TSimZeit&) { c.E().Wert = 1000; });
  EXPECT_EQ(tage, (std::vector<std::string>{"\t24000", "\t24000"}));
  GibKomponenteFrei(k);
}

TEST(Ergebnisse, RowsFollowTheUnitCodes) {
  struct Fall {
    const char* name;
    uint8_t einheit;
    std::function<void(TEinRecord&, const TSimZeit&)> wert;
    const char* zeile;
  };
  // Result rows are files: the user's file format, whatever the screens show.
  SetzeDateizahlenformat(TZahlenformat::Deutsch());
  const Fall faelle[] = {
      {"mean temperature", 0, [](TEinRecord& c, const TSimZeit& z) { c.E().Wert = z.Zaehler < 30 ? 20 : 40; }, "\t30"},
      {"value at the end", 15, [](TEinRecord& c, const TSimZeit& z) { c.E().Wert = z.Zaehler; }, "\t54"},
      {"ratio of the series", 5,
       [](TEinRecord& c, const TSimZeit&) {
         c.E().Wert = 0.5;
         c.E().Wert2 = 2;
       },
       "\t=0,5/2"},
      {"ratio of nothing", 5, [](TEinRecord&, const TSimZeit&) {}, "\t"},
      {"flow in litres per second", 6, [](TEinRecord& c, const TSimZeit&) { c.E().Wert = 0.1; }, "\t360"},
      {"five significant digits", 13, [](TEinRecord& c, const TSimZeit&) { c.E().Wert = 123.456789; }, "\t123,46"},
      {"fixed down to 0.00001", 0, [](TEinRecord& c, const TSimZeit&) { c.E().Wert = 0.0000123456; }, "\t0,000012346"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TAbstractKomp* k = neu("K", f.einheit);
    const auto zeilen = lauf(static_cast<TEinRecord&>(*k), 6, 60, 60, f.wert);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], f.zeile);
    GibKomponenteFrei(k);
  }
  SetzeDateizahlenformat(TZahlenformat::Englisch());
}

// A day of a constant value: energies count the minutes' mean per hour,
// amounts per second (a flow rate becomes its amount before the run), means
// stay means. The day lies in January and the first week, whose values are
// the day's as well. The end of the run scales the mass-flow code 10 as an
// amount too, should it meet it unchanged (a record left out when the codes
// were changed).
TEST(Ergebnisse, AnnualValuesFollowTheUnitCodes) {
  struct Fall {
    uint8_t einheit;
    double wert, jahr;
    bool mittelwertarten = true;
  };
  const Fall faelle[] = {
      {1, 1000, 24000},     {2, 1000, 24000},     {4, 1000, 24000},     {34, 1000, 24000},
      {6, 0.1, 1440 * 6.0}, {7, 0.1, 1440 * 6.0}, {8, 0.1, 1440 * 6.0}, {9, 0.1, 1440 * 6.0},
      {10, 0.1, 1440 * 6.0}, {11, 0.1, 1440 * 6.0}, {35, 0.1, 1440 * 6.0}, {0, 0.1, 0.1},
      {10, 0.1, 1440 * 6.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(f.einheit) << (f.mittelwertarten ? "" : " unchanged"));
    TAbstractKomp* k = neu("K", f.einheit);
    auto& r = static_cast<TEinRecord&>(*k);
    lauf(r, 6, 60, 1440, [&f](TEinRecord& c, const TSimZeit&) { c.E().Wert = f.wert; }, f.mittelwertarten);
    EXPECT_NEAR(r.E().Jahr, f.jahr, 1e-9 * f.jahr);
    EXPECT_NEAR(r.E().Monat[0], f.jahr, 1e-9 * f.jahr);
    EXPECT_NEAR(r.E().Woche[0], f.jahr, 1e-9 * f.jahr);
    GibKomponenteFrei(k);
  }
}

// A record switched off after a run is neither summed nor scaled again: its
// annual value stays that of the run that wrote it.
TEST(Ergebnisse, ARecordSwitchedOffKeepsItsAnnualValue) {
  TAbstractKomp* k = neu("P", uint8_t{1});
  auto& r = static_cast<TEinRecord&>(*k);
  const auto tausend = [](TEinRecord& c, const TSimZeit&) { c.E().Wert = 1000; };
  lauf(r, 6, 60, 1440, tausend);
  EXPECT_DOUBLE_EQ(r.E().Jahr, 24000.0);
  r.E().Ausgabe = ErgrecNichtAusgeben;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(lauf(r, 6, 60, 1440, tausend).front().empty());  // no column
    EXPECT_DOUBLE_EQ(r.E().Jahr, 24000.0);
  }
  GibKomponenteFrei(k);
}

TEST(Ergebnisse, TheHeadOfTheResultFileListsTheWrittenRecords) {
  TEinRecord* system = neu("System", uint8_t{1});
  TEinRecord* pumpe = neu("Pumpe", uint8_t{6});
  pumpe->setDetailschluessel("Kollektorkreis");
  system->Haenge(pumpe);
  system->Haenge(nullptr);
  TEinRecord* still = neu("Still", uint8_t{0}, ErgrecNichtAusgeben);
  TVerwaltungsrec rec{};
  still->getVerwaltungsrec(rec);
  rec.MitBezeichnung = 0;
  still->setVerwaltungsrec(rec);
  system->Haenge(still);
  system->setzeMittelwertarten();

  EXPECT_EQ(ErgebnisdateiKopf(*system),
            "Struktur Anfang\r\n"
            "\"System\"\r\n"
            ":QSystem\r\n"
            "\t\"Pumpe| (|Kollektorkreis|)\"\r\n"
            "\t:QPumpe\r\n"
            "\t--\r\n"
            "Struktur Ende\r\n"
            "Datum\tUhrzeit\tLeistung\tLeistung\r\n"
            "\t\tQSystem\tQPumpe\r\n"
            "\t\tWh\tl\r\n");

  TErgrecVerweise gefunden;
  EXPECT_FALSE(system->sammleErgrecsKurz("gibtsnicht", &gefunden));
  EXPECT_TRUE(system->sammleErgrecsLang("gibtsnicht", &gefunden));
  EXPECT_TRUE(system->sammleErgrecsKurz("QStill", &gefunden));
  EXPECT_EQ(system->findeErgrecKurz("QPumpe"), &pumpe->E());
  EXPECT_EQ(system->findeErgrecKurz("qpumpe"), nullptr);
  EXPECT_EQ(FindeErgrec(pumpe->getErgrecListe(), "qpumpe", false), 0);
  TAbstractKomp* s = system;
  GibKomponenteFrei(s);
}

TEST(Ergebnisse, TheAnnualSummaryWritesEveryEntryOnce) {
  TAbstractKomp* k = neu("S", uint8_t{2});
  MainInfoMap map;
  ASSERT_TRUE(k->schreibeMainInfo(&map));
  ASSERT_TRUE(k->schreibeMainInfo(&map));
  EXPECT_FALSE(k->schreibeMainInfo(nullptr));
  ASSERT_EQ(map.Liste.size(), 159u);
  const auto wert = [&](const std::string& schluessel) {
    for (const auto& e : map.Liste)
      if (e.Schluessel == schluessel) return e.Wert;
    return std::string("?");
  };
  EXPECT_EQ(map.Liste.front().Schluessel, "Jahresergebnisse.GKollektor");
  EXPECT_EQ(map.Liste.back().Schluessel, "SpeicherVolZuKollflaeche");
  EXPECT_EQ(wert("TrennungWW_hzg_nichtmgl"), "True");
  EXPECT_EQ(wert("PufferSpohne"), "False");
  EXPECT_EQ(wert("Jahresergebnisse.DeckungWW"), "0");
  EXPECT_EQ(wert("tgesamt"), "0");
  EXPECT_EQ(wert("Standort"), "");
  // The air collectors' fans and flow per row for the batch columns.
  for (const char* luft : {"Jahresergebnisse.VolumenstromProReihe", "Jahresergebnisse.VentilatorleistungProReihe",
                           "Jahresergebnisse.Gesamtventilatorleistung"})
    EXPECT_EQ(wert(luft), "0") << luft;
  const std::string reihe = wert("Jahresergebnisse.Energiebilanz");
  EXPECT_EQ(std::count(reihe.begin(), reihe.end(), ';'), 68);
  for (const auto& e : map.Liste) {
    if (e.Schluessel == "WetterBreitengrad") {
      EXPECT_EQ(e.Tag1, 13);
    }
  }
  GibKomponenteFrei(k);
}

// The year loop's flat list writes the same rows and gives the same monthly
// and annual values as the walk of the tree, on a tree with an empty place,
// a switched-off record, a ratio and an instantaneous value; the sums of an
// interval still open go back into the records, once; a value that is not
// finite is reported by the step's sum.
TEST(Ergebnisse, TheFlatListWritesWhatTheTreeWrites) {
  struct TBaum {
    TEinRecord* System = neu("System", uint8_t{1});
    TEinRecord* Pumpe = neu("Pumpe", uint8_t{6});
    TEinRecord* Still = neu("Still", uint8_t{1}, ErgrecNichtAusgeben);
    TEinRecord* Quote = neu("Quote", uint8_t{5});
    TEinRecord* Fuehler = neu("Fuehler", ErgrecMomentanwert);
    TEinRecord* Waerme = neu("Waerme", uint8_t{2});
    TEinRecord* Anzeige = neu("Anzeige", ErgrecMomentanwert);
    TBaum() {
      System->Haenge(Pumpe);
      System->Haenge(nullptr);
      System->Haenge(Still);
      Pumpe->Haenge(Quote);
      System->Haenge(Fuehler);
      Pumpe->Haenge(Waerme);
      System->Haenge(Anzeige);
      System->initrechne(true, nullptr);
      System->setzeMittelwertarten();
    }
    ~TBaum() {
      TAbstractKomp* s = System;
      GibKomponenteFrei(s);
    }
    void setze(int32_t minute) {
      const double x = minute % 1440;
      System->E().Wert = 1000 + x / 7;
      Pumpe->E().Wert = x / 1440;
      Still->E().Wert = 5;
      Quote->E().Wert = x > 600 ? x / 3 : 0;
      Quote->E().Wert2 = x > 600 ? x / 2 : 0;
      Fuehler->E().Wert = 20 + x / 100;
      Waerme->E().Wert = 300 * x / 7;
      Waerme->E().Wert2 = x / 3;
      Anzeige->E().Wert = x / 9;
    }
  } baum, flach;
  TErgebnisliste liste;
  liste.Erfasse(*flach.System);
  ASSERT_EQ(liste.Eintraege().size(), 6u);

  TSimZeit zeit;
  zeit.Schritt = 6;
  for (int32_t minute = 0; minute < 3 * 1440; minute += 6) {
    SetzeMinute(minute, zeit);
    baum.setze(minute);
    flach.setze(minute);
    const int32_t ausgabe = (minute + 6) % 60 == 0 ? 60 : 0;
    std::string erwartet, zeile;
    baum.System->SammleErgebnisse(zeit, erwartet, 6, ausgabe);
    if (ausgabe == 0) ASSERT_TRUE(liste.Summiere(6));
    else liste.SchreibeZeile(zeit, 6, ausgabe, zeile);
    ASSERT_EQ(zeile, erwartet) << minute;
  }
  // The sums of an interval still open go back into the records.
  SetzeMinute(3 * 1440 + 606, zeit);
  baum.setze(3 * 1440 + 606);
  flach.setze(3 * 1440 + 606);
  std::string ohneZeile;
  baum.System->SammleErgebnisse(zeit, ohneZeile, 6, 0);
  ASSERT_TRUE(liste.Summiere(6));
  liste.GibSummenZurueck();
  for (auto [a, b] : {std::pair{baum.System, flach.System}, {baum.Quote, flach.Quote}, {baum.Waerme, flach.Waerme}}) {
    EXPECT_EQ(a->E().Intervallsumme, b->E().Intervallsumme);
    EXPECT_EQ(a->E().Intervallsumme2, b->E().Intervallsumme2);
  }
  EXPECT_NE(flach.Quote->E().Intervallsumme2, 0.0);
  baum.System->nachrechne(0);
  flach.System->nachrechne(0);
  // Given back once: a second call leaves the annual values made from them.
  liste.GibSummenZurueck();
  for (auto [a, b] : {std::pair{baum.System, flach.System}, {baum.Pumpe, flach.Pumpe}, {baum.Quote, flach.Quote},
                      {baum.Fuehler, flach.Fuehler}, {baum.Still, flach.Still}, {baum.Waerme, flach.Waerme},
                      {baum.Anzeige, flach.Anzeige}}) {
    EXPECT_EQ(a->E().Jahr, b->E().Jahr);
    EXPECT_EQ(a->E().Jahr2, b->E().Jahr2);
    EXPECT_EQ(a->E().Monat[0], b->E().Monat[0]);
    EXPECT_EQ(a->E().Monat2[0], b->E().Monat2[0]);
    EXPECT_EQ(a->E().Woche[0], b->E().Woche[0]);
    EXPECT_EQ(a->E().Woche2[0], b->E().Woche2[0]);
  }

  flach.Fuehler->E().Wert = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(liste.Summiere(6));
  flach.Fuehler->E().Wert = 0;
  // A record in the second block, alone beside the record of zeros.
  flach.Anzeige->E().Wert = -std::numeric_limits<double>::infinity();
  EXPECT_FALSE(liste.Summiere(1));
  flach.Anzeige->E().Wert = 0;
  flach.Pumpe->E().Wert2 = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(liste.Summiere(0));
  EXPECT_FALSE(liste.Summiere(6));
  // Finite values whose sums overflow are no calculation error.
  flach.Pumpe->E().Wert2 = std::numeric_limits<double>::max();
  EXPECT_TRUE(liste.Summiere(6));
  EXPECT_TRUE(liste.Summiere(1));
}

}  // namespace
