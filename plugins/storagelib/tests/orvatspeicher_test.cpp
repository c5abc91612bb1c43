// The catalogue tank base as a component: a new tank's identity and block,
// the owning system's configuration record, the catalogue system A1's
// heights and the reading of blocks of other sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "plugins/storagelib/tests/orvattest.h"

namespace {

// Adds two static helpers to the shared test environment: one reads back which sensor records a
// tank has switched on, the other fills raw memory with a pattern for the tests that save and load
// parameter blocks.
class OrvatSpeicherTest : public OrvatUmgebung {
 protected:
  // Returns the short names of the switched-on sensor records in the order of the tank's own list.
  // The expected vectors are compared as a whole, so a changed order of registration fails the
  // tests just as a missing record does.
  static std::vector<std::string> aktiveFuehler(TOrvatSpeicherR& s) {
    std::vector<std::string> aktiv;
    // rfind with start position 0 can match at the very beginning and nowhere else, which makes it
    // a prefix test for "T-". Records with other names are passed over, even when they are
    // switched on.
    for (auto& e : s.getErgrecListe())
      if (e->Kurzname.str().rfind("T-", 0) == 0 && e->Ausgabe == ErgrecImmerAusgeben) aktiv.push_back(e->Kurzname.str());
    return aktiv;
  }
  // Byte i becomes start + 7 i modulo 256: with start 3 the bytes run 3, 10, 17, and byte 37 wraps
  // to 262 - 256 = 6. As 7 is odd, the pattern repeats only after 256 bytes, so a block read back
  // a few bytes out of place does not match.
  static void fuelle(void* ziel, size_t anzahl, uint8_t start) {
    auto* bytes = static_cast<uint8_t*>(ziel);
    for (size_t i = 0; i < anzahl; ++i) bytes[i] = static_cast<uint8_t>(start + i * 7);
  }
};

TEST_F(OrvatSpeicherTest, ANewTankAndItsDefaults) {
  auto s = neu();
  const TKomponentenKennung& k = *s->getKennungPtr();
  // The braces make a temporary int32_t, so the macro's reference parameter binds to that copy and
  // not to the field inside the record; they also refuse a narrowing conversion at compile time.
  EXPECT_EQ(int32_t{k.Parametergroesse}, 1640);
  // The base starts with the same class index, group and class name that orvatklassen_test.cpp
  // expects of the buffer tank; the hot-water tank has index 8 and its own names there.
  EXPECT_EQ(int32_t{k.Klassenindex}, 6);
  EXPECT_EQ(k.Klassengruppe.str(), "Pufferspeicher");
  EXPECT_EQ(k.Klassenname.str(), "Tpufferspeicherorvat");
  EXPECT_EQ(k.Optionen.str(), "WTU=0;WTO=0");
  EXPECT_EQ(k.Hersteller.str(), " ");
  EXPECT_EQ(int32_t{k.Bibliotheksstatus}, 1);
  EXPECT_EQ(s->mitWT2, 0);
  EXPECT_EQ(s->mitWT3, 0);
  EXPECT_DOUBLE_EQ(s->Schichtleitung, 0.2);
  EXPECT_EQ(s->Legionellenoption(), 1);
  // No sensor record is on until setparams has delivered the circuits, even though the default
  // circuit flags are already set in the parameter block.
  EXPECT_TRUE(aktiveFuehler(*s).empty());

  const OrvatParameter& p = s->Parameter();
  // Hunten, VUnten, Hoben, Voben and the first sensor height of each record.
  struct Fall {
    const char* name;
    // The last column takes a different field by record: HFEinAus for the collector, HFRef for
    // charging, HFEin for the heatings, the return-flow record and MLeg, and Hzirk for MRWW.
    double hunten, vunten, hoben, voben, fuehler;
  };
  const Fall faelle[] = {
      {"MRKollganz", double{p.MRKollganz.Hunten}, double{p.MRKollganz.VUnten}, double{p.MRKollganz.Hoben},
       double{p.MRKollganz.Voben}, double{p.MRKollganz.HFEinAus}},
      {"MRKollu", double{p.MRKollu.Hunten}, double{p.MRKollu.VUnten}, double{p.MRKollu.Hoben}, double{p.MRKollu.Voben},
       double{p.MRKollu.HFEinAus}},
      {"MRBelganz", double{p.MRBelganz.Hunten}, double{p.MRBelganz.VUnten}, double{p.MRBelganz.Hoben},
       double{p.MRBelganz.Voben}, double{p.MRBelganz.HFRef}},
      {"MRBelu", double{p.MRBelu.Hunten}, double{p.MRBelu.VUnten}, double{p.MRBelu.Hoben}, double{p.MRBelu.Voben},
       double{p.MRBelu.HFRef}},
      {"MRNHganz", double{p.MRNHganz.Hunten}, double{p.MRNHganz.VUnten}, double{p.MRNHganz.Hoben},
       double{p.MRNHganz.Voben}, double{p.MRNHganz.HFEin}},
      {"MRNHo", double{p.MRNHo.Hunten}, double{p.MRNHo.VUnten}, double{p.MRNHo.Hoben}, double{p.MRNHo.Voben},
       double{p.MRNHo.HFEin}},
      {"MREntR", double{p.MREntR.Hunten}, double{p.MREntR.VUnten}, double{p.MREntR.Hoben}, double{p.MREntR.Voben},
       double{p.MREntR.HFEin}},
      {"MRWW", double{p.MRWW.Hunten}, double{p.MRWW.VUnten}, double{p.MRWW.Hoben}, double{p.MRWW.Voben},
       double{p.MRWW.Hzirk}},
      {"MLeg", double{p.MLeg.Hunten}, double{p.MLeg.VUnten}, double{p.MLeg.Hoben}, double{p.MLeg.Voben},
       double{p.MLeg.HFEin}},
  };
  // Rows belong to faelle by index alone, and the loop runs to the size of faelle: a record added
  // there needs its row at the same place here, or the loop reads past the end. The partial
  // variants differ in one height from the full ones: MRKollu and MRBelu end at 0.5, MRNHo begins
  // at 0.5.
  const double erwartet[][5] = {{0.01, 0.1, 0.9, 0.1, 0.2},  {0.01, 0.1, 0.5, 0.1, 0.2},  {0.01, 0.1, 0.99, 0.1, 0.5},
                                {0.01, 0.1, 0.5, 0.1, 0.2},  {0.01, 0.1, 0.9, 0.1, 0.8},  {0.5, 0.1, 0.9, 0.1, 0.8},
                                {0.01, 0.1, 0.99, 0.1, 0.7}, {0.01, 0.1, 0.99, 0.1, 0.8}, {0.01, 0.1, 0.99, 0.1, 0.1}};
  for (size_t i = 0; i < std::size(faelle); ++i) {
    const Fall& f = faelle[i];
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(f.hunten, erwartet[i][0]);
    EXPECT_DOUBLE_EQ(f.vunten, erwartet[i][1]);
    EXPECT_DOUBLE_EQ(f.hoben, erwartet[i][2]);
    EXPECT_DOUBLE_EQ(f.voben, erwartet[i][3]);
    EXPECT_DOUBLE_EQ(f.fuehler, erwartet[i][4]);
  }
  EXPECT_DOUBLE_EQ(p.MRKollu.TAb, 90.0);
  EXPECT_DOUBLE_EQ(p.MRBelganz.HFRefaus, 0.2);
  EXPECT_DOUBLE_EQ(p.MREnt.Hmitte, 0.33);
  EXPECT_DOUBLE_EQ(p.MREnt.Hoben, 0.99);
  EXPECT_DOUBLE_EQ(p.MREntR.HFAus, 0.95);
  EXPECT_DOUBLE_EQ(p.MREntR.DTEin, 6.0);
  EXPECT_DOUBLE_EQ(p.MRWW.TWWMax, 60.0);
  // Both heating variants share these values, so choosing the other one changes the heights but
  // not the control. The switching tests in orvatschritt_test.cpp set absSollwert to 1 before they
  // expect thresholds counted from TSollwert.
  for (const NachheizungSatz* n : {&p.MRNHganz, &p.MRNHo}) {
    EXPECT_DOUBLE_EQ(n->TSollwert, 60.0);
    EXPECT_DOUBLE_EQ(n->DTEin, -3.0);
    EXPECT_DOUBLE_EQ(n->DTAus, 3.0);
    EXPECT_EQ(n->absSollwert, 0);
    EXPECT_EQ(n->ImmerLaden, 1);
    EXPECT_EQ(n->Ladezeiten.Aktiv, 1);
    for (uint8_t stunde : n->Ladezeiten.Stunden) EXPECT_EQ(stunde, 1);
  }
  EXPECT_DOUBLE_EQ(p.MLeg.TSollwert, 65.0);
  // Index 167 = 6 x 24 + 23 is the last hour of a week counted from 0.
  EXPECT_EQ(p.MLeg.Ladezeiten.Stunden[167], 1);
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.3);
  EXPECT_DOUBLE_EQ(p.VolumenSpezKoll, 0.05);
  EXPECT_DOUBLE_EQ(p.VolumenSpezVerbr, 0.5);
  EXPECT_DOUBLE_EQ(p.HdurchD, 1.8);
  EXPECT_DOUBLE_EQ(p.daemmdicke, 0.1);
  EXPECT_DOUBLE_EQ(p.daemmlambda, 0.05);
  EXPECT_EQ(p.volumenspezifisch, 0);
  EXPECT_EQ(int32_t{p.anzahlspeicher}, 1);
  // In flag order these are Kollganz, Ent, Belganz, NHganz, NHWT and WW. The comparison by bytes
  // relies on the eleven flags lying one after the other at the start of Kreise. With this default
  // set a run is refused, since it needs 11 connections; tests that run a tank choose their
  // circuits first.
  const uint8_t kreise[] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0};
  EXPECT_EQ(std::memcmp(&p.Kreise, kreise, sizeof kreise), 0);
}

TEST_F(OrvatSpeicherTest, ASavedTankLoadsByteEqual) {
  auto s = neu();
  // The pattern covers the whole block, so a field that saving or loading leaves out shows up as
  // well. The fields then hold arbitrary numbers, which is why the check compares bytes and not
  // values.
  fuelle(&s->Parameter(), sizeof(OrvatParameter), 3);
  TKomponentenpuffer puffer;
  s->speichern(puffer);
  // Saving leaves the buffer's position behind the written tank, and loading reads on from the
  // current position, so it has to go back to the start first.
  puffer.ZurueckAuf(0);
  TOffenerOrvatSpeicher geladen;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen.Parameter(), &s->Parameter(), sizeof(OrvatParameter)), 0);
}

// The owning system's record: circuits, flags, mixing off, detail key and
// the sensor records the circuits use.
TEST_F(OrvatSpeicherTest, TheConfigurationRecord) {
  struct Fall {
    const char* name;
    std::vector<int> kreise;  // positions of the set circuit flags
    std::vector<std::string> aktiv;
  };
  // The circuits at 2, 3, 9 and 10 switch on no sensor record. The heating variants 7 and 8 lead
  // to the same pair, and with all circuits set each name still appears once, though several
  // variants ask for it.
  const std::vector<Fall> faelle = {
      {"zeros", {}, {}},
      {"legionella only", {10}, {}},
      {"lower collector loop", {1}, {"T-Koll Ein/Aus", "T-Koll Ab"}},
      {"draw-off and through-flow", {2, 3}, {}},
      {"lower charging", {5}, {"T-SP Beladung ein", "T-SP Beladung aus"}},
      {"exchanger heating with legionella", {8, 9, 10}, {"T-SP NH Ein", "T-SP NH Aus"}},
      {"upper heating", {7}, {"T-SP NH Ein", "T-SP NH Aus"}},
      {"everything",
       {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
       {"T-Koll Ein/Aus", "T-Koll Ab", "T-SP Beladung ein", "T-SP Beladung aus", "T-SP NH Ein", "T-SP NH Aus"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu();
    OrvatKonfiguration satz{};
    for (int k : f.kreise) satz.Kreisflags[k] = 1;
    s->setparams(&satz);
    // Reads the flags as plain bytes, so the test also holds Kreise to the order of Kreisflags in
    // the configuration record.
    const auto* kreise = reinterpret_cast<const uint8_t*>(&s->Parameter().Kreise);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(kreise[i], satz.Kreisflags[i]) << i;
    EXPECT_EQ(aktiveFuehler(*s), f.aktiv);
    EXPECT_DOUBLE_EQ(s->Schichtleitung, 0.2);
  }

  auto s = neu();
  OrvatKonfiguration satz{};
  satz.Bildoption1 = 1;
  satz.mitWTunten = 1;
  // Gives 0, 1, 0, 1, 0, 1, 0: a copy shifted by one place would swap zeros and ones and fail.
  for (uint8_t i = 0; i < 7; ++i) satz.Anschlusskorrektur[i] = i % 2;
  satz.nachVerbrauch = 1;
  satz.Bildvariante = 2;
  satz.mitMitteneintritt = 1;
  satz.Detail = "Speicher (Puffer 1)";
  satz.Durchflussoption = 3;
  satz.OhneSchichtleitung = 1;
  s->setparams(&satz);
  const OrvatParameter& p = s->Parameter();
  EXPECT_EQ(p.Bildoption1, 1);
  // The neighbour stays 0 while Bildoption1 is 1, so a mix-up of the two fields is noticed;
  // nachVerbrauch and nachKollektorflaeche are checked as a pair in the same way.
  EXPECT_EQ(p.Bildoption2, 0);
  EXPECT_EQ(p.mitWTunten, 1);
  for (uint8_t i = 0; i < 7; ++i) EXPECT_EQ(p.Anschlusskorrektur[i], i % 2);
  EXPECT_EQ(p.nachVerbrauch, 1);
  EXPECT_EQ(p.nachKollektorflaeche, 0);
  EXPECT_EQ(p.Bildvariante, 2);
  EXPECT_EQ(p.mitMitteneintritt, 1);
  EXPECT_EQ(s->Durchflussoption(), 3);
  // OhneSchichtleitung replaces the default 0.2 by 0, which turns the mixing between layers off.
  EXPECT_DOUBLE_EQ(s->Schichtleitung, 0.0);
  std::string schluessel;
  s->getDetailschluessel(schluessel);
  // The key is the text between the brackets of Detail, without the brackets: "Speicher (Puffer
  // 1)" gives "Puffer 1".
  EXPECT_EQ(schluessel, "Puffer 1");

  // A circuit switched off later keeps its records active.
  auto t = neu();
  // Starts again from an empty record, so that the flags and options set for the tank above do not
  // reach this one.
  satz = OrvatKonfiguration{};
  satz.Kreisflags[0] = 1;
  t->setparams(&satz);
  satz.Kreisflags[0] = 0;
  t->setparams(&satz);
  EXPECT_EQ(aktiveFuehler(*t), (std::vector<std::string>{"T-Koll Ein/Aus", "T-Koll Ab"}));
}

TEST_F(OrvatSpeicherTest, TheCatalogueSystemA1Heights) {
  struct Fall {
    const char* klasse;
    double wert;
    bool wirkt;
  };
  // The preset takes effect for the exact class name, case included, together with the value 1.0;
  // one row each breaks the value, the name and the case.
  const Fall faelle[] = {{"TSAOrvatA1", 1.0, true}, {"TSAOrvatA1", 0.0, false}, {"TSAOrvatA2", 1.0, false},
                         {"tsaorvata1", 1.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.klasse) + " " + std::to_string(f.wert));
    auto s = neu();
    OrvatParameter& p = s->Parameter();
    // Both values differ from the defaults on purpose. Hunten must go from 0.3 back to 0.01, which
    // would prove nothing if it had started there, and VUnten must keep its 0.4, as the preset
    // sets heights and leaves this field alone.
    p.MRKollu.VUnten = 0.4;
    p.MRKollu.Hunten = 0.3;
    const OrvatParameter vorher = p;
    OrvatA1Vorgabe vorgabe{};
    vorgabe.Text = "Auslegung";
    vorgabe.Klassenname = f.klasse;
    vorgabe.Wert = f.wert;
    s->setzedefaultwerte(4, &vorgabe);
    if (!f.wirkt) {
      EXPECT_EQ(std::memcmp(&p, &vorher, sizeof p), 0);
      continue;
    }
    EXPECT_DOUBLE_EQ(p.MRNHo.Hunten, 0.75);
    EXPECT_DOUBLE_EQ(p.MRNHo.Hoben, 0.95);
    EXPECT_DOUBLE_EQ(p.MRNHo.HFEin, 0.9);
    EXPECT_DOUBLE_EQ(p.MRNHo.HFAus, 0.8);
    EXPECT_DOUBLE_EQ(p.MRKollu.Hunten, 0.01);
    EXPECT_DOUBLE_EQ(p.MRKollu.Hoben, 0.7);
    EXPECT_DOUBLE_EQ(p.MRKollu.VUnten, 0.4);
    // Nothing outside the two records changes.
    OrvatParameter rest = p;
    // With the two old records put back into the copy, whatever still differs from the state
    // before the call was changed outside them.
    rest.MRNHo = vorher.MRNHo;
    rest.MRKollu = vorher.MRKollu;
    EXPECT_EQ(std::memcmp(&rest, &vorher, sizeof rest), 0);
  }
  // Other modes change nothing.
  auto s = neu();
  const OrvatParameter vorher = s->Parameter();
  // The null pointer comes once with another mode and once with mode 4 itself, so the call has to
  // cope with missing data in both.
  s->setzedefaultwerte(1, nullptr);
  s->setzedefaultwerte(4, nullptr);
  EXPECT_EQ(std::memcmp(&s->Parameter(), &vorher, sizeof vorher), 0);
}

TEST_F(OrvatSpeicherTest, GetparamsGivesTheHeatingsSwitchOnDifferenceForDrinkingWater) {
  struct Fall {
    std::vector<int> kreise;
    double dtEin;
  };
  // From the variant the circuits choose (the upper part's wins), not from
  // the working copy of the last run: asked before a set-up, the answer is
  // the same in every run.
  const Fall faelle[] = {{{9, 6}, -4.5}, {{9, 7}, -2.5}, {{9, 8}, -4.5}, {{9, 6, 7}, -2.5}, {{9}, 0.0}, {{6}, 0.0}};
  // Circuit 8 has no variant of its own and takes MRNHganz like circuit 6, hence -4.5; with 6 and
  // 7 together MRNHo gives -2.5. Without circuit 9, or without a heating, the answer is 0.
  for (const Fall& f : faelle) {
    auto s = neu();
    OrvatKonfiguration satz{};
    for (int k : f.kreise) satz.Kreisflags[k] = 1;
    s->setparams(&satz);
    s->Parameter().MRNHganz.DTEin = -4.5;
    s->Parameter().MRNHo.DTEin = -2.5;
    // The 99 in the working copy and in the result variable fits no expected answer: the first
    // exposes a read from aktNH, the second shows that the 0 is really written and not just left
    // over.
    s->Parameter().aktNH.DTEin = 99.0;
    double dtEin = 99.0;
    s->getparams(&dtEin);
    EXPECT_DOUBLE_EQ(dtEin, f.dtEin) << f.kreise.size() << " " << f.kreise.back();
  }
  // There is no expectation here; the test is that the call returns when given no place for the
  // answer.
  neu()->getparams(nullptr);
}

// A block of the earlier layout: its fields by their old offsets, the rest
// at the defaults.
TEST_F(OrvatSpeicherTest, TheEarlierLayoutLoadsByItsOffsets) {
  auto s = neu();
  std::vector<uint8_t> alt(TOrvatSpeicherR::FruehereGroesse);
  // The pattern lies under the fields set below, so a value read from a wrong offset is neither
  // the expected number nor a default.
  fuelle(alt.data(), alt.size(), 11);
  // Writes as many bytes as the type of wert has: eight for 0.11, four for int32_t{3}, one for
  // uint8_t{1}. A plain 1 would be an int and overwrite the three bytes behind a flag. memcpy also
  // spares the byte vector any question of alignment.
  const auto feld = [&](size_t offset, auto wert) {
    std::memcpy(alt.data() + offset, &wert, sizeof wert);
  };
  feld(16, 0.11);     // aktKoll.Hunten
  // Offsets are written as start of the record plus place of the field: aktNH begins at 112 and
  // TSollwert lies 48 bytes in, so the value goes to 160.
  feld(112 + 48, 61.0);  // aktNH.TSollwert
  feld(360 + 48, 58.0);  // MRWW.TWWMax
  feld(424 + 8, 0.4);    // MREnt.Hmitte
  feld(472, uint8_t{1});  // mitMitteneintritt
  feld(480 + 32, 0.77);  // MREntR.HFEin
  feld(544 + 56, 66.0);  // MLeg.TSollwert
  feld(800, uint8_t{2});  // Bildvariante
  feld(816, 0.75);       // Volumenfest
  feld(856, 0.07);       // daemmlambda
  feld(864, uint8_t{1});  // volumenspezifisch
  feld(866, uint8_t{1});  // nachKollektorflaeche
  feld(868, int32_t{3});  // anzahlspeicher
  feld(872 + 16, 0.85);  // MRKollganz.Hoben
  feld(928 + 48, 95.0);  // MRKollu.TAb
  feld(1064 + 72, uint8_t{1});  // MRNHganz.absSollwert
  feld(1312 + 48, 55.0);  // MRNHo.TSollwert
  // The flags start at 1560 in circuit order, which puts mitLeg at 1560 + 10. Both are set against
  // their defaults, 0 where a new tank has 1 and 1 where it has 0, so an unread flag is noticed.
  feld(1560, uint8_t{0});  // mitKollganz
  feld(1570, uint8_t{1});  // mitLeg
  feld(1573, uint8_t{1});  // mitWTunten
  TKomponentenpuffer puffer;
  // Stores the given bytes in place of the tank's own parameter block; s lends just the rest of
  // the component.
  s->speichernMit(alt, puffer);
  puffer.ZurueckAuf(0);
  TOffenerOrvatSpeicher g;
  g.laden(false, nullptr, puffer, nullptr);
  // After loading, the identity carries the size of the current layout and not that of the block
  // that was read.
  EXPECT_EQ(int32_t{g.getKennungPtr()->Parametergroesse}, 1640);
  const OrvatParameter& p = g.Parameter();
  const OrvatParameter standard = neu()->Parameter();
  // These records and the corrections must match a new tank: had bytes of the old block been
  // copied into them, the fill pattern would show.
  EXPECT_EQ(std::memcmp(&p.aktBel, &standard.aktBel, sizeof p.aktBel), 0);
  EXPECT_EQ(std::memcmp(&p.MRBelganz, &standard.MRBelganz, sizeof p.MRBelganz), 0);
  EXPECT_EQ(std::memcmp(&p.MRBelu, &standard.MRBelu, sizeof p.MRBelu), 0);
  for (uint8_t k : p.Anschlusskorrektur) EXPECT_EQ(k, 0);
  EXPECT_DOUBLE_EQ(p.aktKoll.Hunten, 0.11);
  EXPECT_DOUBLE_EQ(p.aktNH.TSollwert, 61.0);
  EXPECT_DOUBLE_EQ(p.MRWW.TWWMax, 58.0);
  EXPECT_DOUBLE_EQ(p.MREnt.Hmitte, 0.4);
  EXPECT_EQ(p.mitMitteneintritt, 1);
  EXPECT_DOUBLE_EQ(p.MREntR.HFEin, 0.77);
  EXPECT_DOUBLE_EQ(p.MLeg.TSollwert, 66.0);
  EXPECT_EQ(p.Bildvariante, 2);
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.75);
  EXPECT_DOUBLE_EQ(p.daemmlambda, 0.07);
  EXPECT_EQ(p.volumenspezifisch, 1);
  EXPECT_EQ(p.nachKollektorflaeche, 1);
  EXPECT_EQ(int32_t{p.anzahlspeicher}, 3);
  EXPECT_DOUBLE_EQ(p.MRKollganz.Hoben, 0.85);
  EXPECT_DOUBLE_EQ(p.MRKollu.TAb, 95.0);
  EXPECT_EQ(p.MRNHganz.absSollwert, 1);
  EXPECT_DOUBLE_EQ(p.MRNHo.TSollwert, 55.0);
  EXPECT_EQ(p.Kreise.mitKollganz, 0);
  EXPECT_EQ(p.Kreise.mitLeg, 1);
  EXPECT_EQ(p.mitWTunten, 1);
}

// A block of another size than both layouts: a longer one gives its known
// prefix and the rest is skipped, so the next component in the buffer loads
// as saved; a shorter one leaves what it does not reach at the defaults.
TEST_F(OrvatSpeicherTest, BlocksOfOtherSizesKeepTheBufferInStep) {
  auto s = neu();
  std::vector<uint8_t> lang(5000, 0);
  const double volumen = 0.42;
  std::memcpy(lang.data() + 816, &volumen, sizeof volumen);
  auto danach = neu();
  // The second tank carries the pattern so that a position wrong by even a few bytes after the
  // long block spoils the comparison below.
  fuelle(&danach->Parameter(), sizeof(OrvatParameter), 5);
  TKomponentenpuffer puffer;
  s->speichernMit(lang, puffer);
  danach->speichern(puffer);
  puffer.ZurueckAuf(0);
  TOffenerOrvatSpeicher erster, zweiter;
  // The tanks must be loaded in the order they were saved, as the second starts where the first
  // stopped reading.
  erster.laden(true, nullptr, puffer, nullptr);
  zweiter.laden(true, nullptr, puffer, nullptr);
  EXPECT_DOUBLE_EQ(erster.Parameter().Volumenfest, 0.42);
  EXPECT_EQ(std::memcmp(&zweiter.Parameter(), &danach->Parameter(), sizeof(OrvatParameter)), 0);

  // Stored up to the fixed volume: it is read, the sizing values after it
  // and every later field keep their defaults.
  std::vector<uint8_t> kurz(lang.begin(), lang.begin() + 824);
  TKomponentenpuffer puffer2;
  s->speichernMit(kurz, puffer2);
  puffer2.ZurueckAuf(0);
  TOffenerOrvatSpeicher dritter;
  dritter.laden(false, nullptr, puffer2, nullptr);
  const OrvatParameter& p = dritter.Parameter();
  const OrvatParameter standard = neu()->Parameter();
  // The short block ends at 824 = 816 + 8, right behind the eight bytes of Volumenfest, so the
  // value is still read whole.
  EXPECT_DOUBLE_EQ(p.Volumenfest, 0.42);
  // The long block holds zeros outside Volumenfest, so a default of 0.05 here shows that nothing
  // behind the end of the short block was taken over as 0.
  EXPECT_DOUBLE_EQ(p.VolumenSpezKoll, 0.05);
  EXPECT_DOUBLE_EQ(p.daemmdicke, 0.1);
  EXPECT_EQ(int32_t{p.anzahlspeicher}, 1);
  EXPECT_EQ(std::memcmp(&p.MRNHo, &standard.MRNHo, sizeof standard.MRNHo), 0);
  EXPECT_EQ(std::memcmp(&p.Kreise, &standard.Kreise, sizeof standard.Kreise), 0);
}

}  // namespace
