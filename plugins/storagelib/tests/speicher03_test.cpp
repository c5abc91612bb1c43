// The general multi-port tank as a component: its block, a new tank's
// values, the system's configuration record, the data ids of the systems'
// set-up, the predicates and the annual summary.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/tests/speicher03umgebung.h"

namespace {

// Checks what the tank keeps in its parameter block, identity record and result list, and how
// calls from the surrounding system change them. Each test builds its own tank with neu() and
// writes into the live block through the reference Parameter() returns. It then calls one entry
// point and reads the same objects back, so the modes have to be in place before the call under
// test. Where a call must leave fields alone, the test first gives them values that differ from
// what a stray write would leave.
class Speicher03Test : public Speicher03Umgebung {
 protected:
  // Matches by the start of the short name and returns the first hit in list order, so a name that
  // begins another one finds whichever comes first. A miss marks the test as failed but does not
  // stop it. As a reference has to be returned, the first record stands in, which needs a list
  // that is not empty.
  static Ergrec& ergebnis(TSpeicher03& s, const char* kurzname) {
    for (auto& e : s.getErgrecListe())
      if (e->Kurzname.str().rfind(kurzname, 0) == 0) return *e;
    ADD_FAILURE() << kurzname;
    return *s.getErgrecListe()[0];
  }
};

TEST_F(Speicher03Test, ANewTankAndItsIdentity) {
  auto s = neu();
  const TSpeicher03Parameter& p = s->Parameter();
  // Fixed as a number on purpose: a change to the block that alters the size reported in the
  // identity record shows up here.
  EXPECT_EQ(s->getKennungPtr()->Parametergroesse, 10567);
  EXPECT_EQ(p.Beladung.Art, 9);
  EXPECT_EQ(p.Nachheizung.Art, 2);
  EXPECT_EQ(p.EntladungWW.Art, 2);
  EXPECT_EQ(double{p.EntladungWW.hentlRlmitte}, 0.5);
  EXPECT_EQ(p.EntladungHzg.Art, 1);
  EXPECT_EQ(p.EntladungPW.Art, 0);
  EXPECT_EQ(p.EntladungPW.Bypass, 1);
  // Braces turn the field into a plain double before EXPECT_EQ binds a reference to it. The
  // comparison is exact, so the field has to hold 1.8 in double precision; a float would widen to
  // about 1.79999995 and fail.
  EXPECT_EQ(double{p.HdurchD}, 1.8);
  EXPECT_EQ(p.Speicherdaten.AnzahlSpeicher, 1);
  EXPECT_EQ(double{p.Speicherdaten.Volumen}, 1.0);
  EXPECT_EQ(double{p.Nachheizung.SollwertNH}, 60.0);
  EXPECT_EQ(double{p.Nachheizung.DTEinNH}, -3.0);
  // Both arrays count from 0, so 167 = 7 x 24 - 1 and 364 = 365 - 1 are the last hour and the last
  // day. A default fill that stopped one entry short would fail here.
  EXPECT_EQ(p.Nachheizung.Betriebsstunden[167], 1);
  EXPECT_EQ(p.Nachheizung.Betriebstage[364], 1);
  // Every record with exchanger data but the heater's and the pool's gets
  // the standard data.
  for (const TWTDaten* wt : {&p.Beladung.WT, &p.EntladungWW.WT, &p.EntladungHzg.WT, &p.EntladungPW.WT}) {
    EXPECT_EQ(double{wt->kAfest}, 9000.0);
    EXPECT_EQ(double{wt->kAspez}, 1.0);
    EXPECT_EQ(wt->Medium.str(), "Wasser");
    EXPECT_EQ(double{wt->Wert0}, 1e6);
  }
  EXPECT_EQ(double{p.Nachheizung.WT.kAfest}, 0.0);
  EXPECT_EQ(p.EntladungSB.Art, 0);
  EXPECT_EQ(double{p.EntladungSB.DTbypass}, 0.0);

  const TKomponentenKennung& k = *s->getKennungPtr();
  EXPECT_EQ(k.Name.str(), "Pufferspeicher");
  EXPECT_EQ(k.Hersteller.str(), " ");
  EXPECT_EQ(k.Klassenindex, 9);
  EXPECT_EQ(k.Klassengruppe.str(), "Speicher");
  EXPECT_EQ(k.Klassenname.str(), "Tspeicher03");
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  // Just the low byte is compared; the higher bits may hold anything.
  EXPECT_EQ(k.Auswaehlbar & 0xFF, 1);
  // The layered tank's five records and the tank's 17, "E-Koll" last.
  ASSERT_EQ(s->getErgrecListe().size(), 22u);
  // 5 + 17 = 22 records put the last one at index 21. The size check before it is an ASSERT, so a
  // shorter list ends the test instead of being read past its end.
  EXPECT_EQ(s->getErgrecListe()[21]->Kurzname.str(), "E-Koll");
  EXPECT_EQ(s->getErgrecListe()[21]->Ausgabe, ErgrecImmerAusgeben);
}

// The modes the defaults set are kept by a later defaulting of another mode.
TEST_F(Speicher03Test, OnlyModeZeroWritesTheDefaults) {
  auto s = neu();
  // 3 differs from the default 9, so the two calls can be told apart: mode 1 must leave the 3,
  // mode 0 must bring back the 9.
  s->Parameter().Beladung.Art = 3;
  s->setzedefaultwerte(1, nullptr);
  EXPECT_EQ(s->Parameter().Beladung.Art, 3);
  // A new tank has 0 here, so the 5 would be lost if mode 0 reset the heater's exchanger data too.
  s->Parameter().Nachheizung.WT.kAfest = 5;
  s->setzedefaultwerte(0, nullptr);
  EXPECT_EQ(s->Parameter().Beladung.Art, 9);
  EXPECT_EQ(double{s->Parameter().Nachheizung.WT.kAfest}, 5.0) << "the heater's exchanger data stay";
}

TEST_F(Speicher03Test, ASavedTankLoadsByteEqual) {
  auto s = neu();
  TSpeicher03Parameter& p = s->Parameter();
  // Every byte of the block set, reserved ones included.
  auto* bytes = reinterpret_cast<uint8_t*>(&p);
  // The pattern wraps at 256: byte 0 is 3, byte 36 is 255 and byte 37 is 262 - 256 = 6. As 7 is
  // odd, a value comes back only after 256 bytes, so bytes that are shifted or swapped over a
  // shorter distance show.
  for (size_t i = 0; i < sizeof p; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  TKomponentenpuffer puffer;
  s->speichern(puffer);
  // Writing leaves the buffer's position behind the data; loading has to start again from the
  // first byte.
  puffer.ZurueckAuf(0);
  // This tank does not go through neu(), so the patterned block it ends up with can come from
  // nowhere but the buffer.
  TOffenerSpeicher03 geladen;
  geladen.laden(false, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen.Parameter(), &p, sizeof p), 0);
  EXPECT_EQ(geladen.getKennungPtr()->Klassenname.str(), "Tspeicher03");
}

// The record of the storage-centred systems: its correction flags, the
// sensor records its services need and the detail key.
TEST_F(Speicher03Test, TheSystemsRecordSetsFlagsResultsAndDetail) {
  struct Fall {
    uint8_t beladung, ww, wwBypass, hzg, hzgBypass, pw;
    std::vector<const char*> aktiv;  // the tank's sensor records that become active
  };
  // A bypass flag alone activates nothing: in the last case hot water and heating have mode 0 with
  // the flag at 1, and their records stay off. Process heat's flag is not set by the cases; its
  // three records are on for mode 4 and off for modes 0 and 5. The threshold record goes with
  // charging kinds 9 and 7, not with 1.
  const std::vector<Fall> faelle = {
      {9,
       2,
       0,
       1,
       0,
       0,
       {"T-Koll Ein/Aus", "T-Koll Ab", "T- Sp Schwellwert", "T Sp WW-Entl. ein", "T Sp WW-Entl. aus",
        "T Sp Hzg-Entl. ein", "T Sp Hzg-Entl. aus"}},
      {1,
       3,
       1,
       4,
       1,
       4,
       {"T Sp WW-Entl. ein", "T Sp WW-Entl. aus", "T-Sp WW. Pufferumgehung", "T Sp Hzg-Entl. ein", "T Sp Hzg-Entl. aus",
        "T-Sp Hzg. Pufferumgehung", "T Sp PW-Entl. ein", "T Sp PW-Entl. aus", "T-Sp PW. Pufferumgehung"}},
      {7, 0, 1, 0, 1, 5, {"T-Koll Ein/Aus", "T-Koll Ab", "T- Sp Schwellwert"}},
  };
  // These are the records compared in each case, so one that is missing from the case's list must
  // be off. The two "LEG" records are in no list and therefore have to stay off throughout.
  const char* sensoren[] = {
      "T Sp WW-Entl. ein",        "T Sp WW-Entl. aus",       "T Sp Hzg-Entl. ein", "T Sp Hzg-Entl. aus",
      "T Sp PW-Entl. ein",        "T Sp PW-Entl. aus",       "T- Sp Schwellwert",  "T-Sp WW. Pufferumgehung",
      "T-Sp Hzg. Pufferumgehung", "T-Sp PW. Pufferumgehung", "T-SP LEG Ein",       "T-SP LEG Aus"};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.beladung);
    auto s = neu();
    TSpeicher03Parameter& p = s->Parameter();
    // The order is charging, heater, hot water, heating, process heat, with the heater fixed at 2.
    // This and the bypass flags must be set before setparams, which chooses the records from them.
    SetzeArten(p, {f.beladung, 2, f.ww, f.hzg, f.pw});
    p.EntladungWW.Bypass = f.wwBypass;
    p.EntladungHzg.Bypass = f.hzgBypass;
    Speicheranschlusssatz satz{};
    // Seven different values, 1 to 7, so that flags copied in the wrong order or to the wrong
    // place are noticed.
    for (uint8_t i = 0; i < 7; ++i) satz.Anschlusskorrektur[i] = static_cast<uint8_t>(i + 1);
    // The key is the text between the brackets without its trailing blank: "Speicher (Puffer 1 )"
    // gives "Puffer 1".
    satz.Detail = "Speicher (Puffer 1 )";
    s->setparams(&satz);
    for (uint8_t i = 0; i < 7; ++i) EXPECT_EQ(p.Korrekturflags[i], i + 1);
    std::string schluessel;
    s->getDetailschluessel(schluessel);
    EXPECT_EQ(schluessel, "Puffer 1");
    for (const char* name : sensoren) {
      bool aktiv = false;
      for (const char* a : f.aktiv) aktiv = aktiv || std::string(a) == name;
      EXPECT_EQ(ergebnis(*s, name).Ausgabe, aktiv ? ErgrecImmerAusgeben : ErgrecNichtAusgeben) << name;
    }
    // The heater's record has to be in a third state, neither forced on nor switched off like the
    // ones above.
    EXPECT_EQ(ergebnis(*s, "T-SP NH Ein").Ausgabe, ErgrecAusgeben);
  }
  // A detail text without brackets is the key as a whole; no record, no change.
  auto s = neu();
  Speicheranschlusssatz satz{};
  satz.Detail = "Oben";
  s->setparams(&satz);
  std::string schluessel;
  s->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "Oben");
  s->setparams(nullptr);
  s->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "Oben");
}

TEST_F(Speicher03Test, TheSystemsDataIdsSetTheirFields) {
  struct Fall {
    uint8_t id, byte;
    // Expected afterwards, -1 for "as the new tank has it".
    int merkmalNH, nh, merkmalHzg, hzg, beladung, wwBypass, ww;
  };
  // The byte is 0 for the ids that write something, so the values come from the id itself: id 22
  // with byte 0 sets the hot-water bypass to 1 and the mode to 2. Feature and mode of one service
  // may differ afterwards; id 12 gives heating the feature 4 but the mode 1.
  const Fall faelle[] = {
      {10, 0, 2, 2, -1, 1, -1, -1, -1},    {11, 0, 0, 0, -1, -1, -1, -1, -1},
      {12, 0, -1, -1, 4, 1, -1, -1, -1},   {13, 0, -1, 3, 4, 1, -1, -1, -1},
      {14, 0, -1, 5, 4, 1, -1, -1, -1},    {15, 0, -1, -1, 4, 4, -1, -1, -1},
      {17, 0, -1, -1, 4, 1, 9, -1, -1},    {22, 0, -1, -1, -1, -1, -1, 1, 2},
      {18, 1, -1, -1, -1, -1, -1, -1, -1},  // no field of its own
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(int{f.id});
    auto s = neu();
    TSpeicher03Parameter& p = s->Parameter();
    // Start from values no id writes, so every write shows.
    p.Speicherdaten.MerkmalNachheizung = p.Nachheizung.Art = 7;
    p.Speicherdaten.MerkmalEntladungHzg = p.EntladungHzg.Art = 7;
    p.Beladung.Art = 3;
    p.EntladungWW.Art = 1;
    // A copy by value, taken after the start values are set and before the call; p itself refers
    // to the live block and changes with it.
    const TSpeicher03Parameter vorher = p;
    uint8_t byte = f.byte;
    s->seturkompdata(f.id, &byte);
    // A negative entry stands for the value before the call. For id 11 the heating mode is -1, so
    // the 7 set above is expected again, while the heater's 0 is a real value.
    const auto erwartet = [](int wert, uint8_t alt) { return wert < 0 ? alt : static_cast<uint8_t>(wert); };
    EXPECT_EQ(p.Speicherdaten.MerkmalNachheizung, erwartet(f.merkmalNH, 7));
    EXPECT_EQ(p.Nachheizung.Art, erwartet(f.nh, 7));
    EXPECT_EQ(p.Speicherdaten.MerkmalEntladungHzg, erwartet(f.merkmalHzg, 7));
    EXPECT_EQ(p.EntladungHzg.Art, erwartet(f.hzg, 7));
    EXPECT_EQ(p.Beladung.Art, erwartet(f.beladung, 3));
    EXPECT_EQ(p.EntladungWW.Bypass, erwartet(f.wwBypass, 0));
    EXPECT_EQ(p.EntladungWW.Art, erwartet(f.ww, 1));
    // Nothing else of the block changes.
    TSpeicher03Parameter rest = p;
    // The seven fields checked above are put back in the copy. Whatever still differs in the byte
    // comparison was written by the id without being listed in its row.
    rest.Speicherdaten.MerkmalNachheizung = vorher.Speicherdaten.MerkmalNachheizung;
    rest.Nachheizung.Art = vorher.Nachheizung.Art;
    rest.Speicherdaten.MerkmalEntladungHzg = vorher.Speicherdaten.MerkmalEntladungHzg;
    rest.EntladungHzg.Art = vorher.EntladungHzg.Art;
    rest.Beladung.Art = vorher.Beladung.Art;
    rest.EntladungWW.Bypass = vorher.EntladungWW.Bypass;
    rest.EntladungWW.Art = vorher.EntladungWW.Art;
    EXPECT_EQ(std::memcmp(&rest, &vorher, sizeof rest), 0);
  }
}

TEST_F(Speicher03Test, TheDataIdsOfSensorsAndPictures) {
  auto s = neu();
  TSpeicher03Parameter& p = s->Parameter();
  // Set to 0 first, so that a 1 written to process heat by id 16 would be seen.
  p.EntladungPW.MitFuehlern = 0;
  uint8_t byte = 1;
  s->seturkompdata(16, &byte);
  EXPECT_EQ(p.EntladungWW.MitFuehlern, 1);
  EXPECT_EQ(p.EntladungHzg.MitFuehlern, 1);
  EXPECT_EQ(p.EntladungPW.MitFuehlern, 0) << "process heat keeps its own";
  s->seturkompdata(30, &byte);
  // The byte selects between two heights: 1 gives 0.9, and 0 gives 0.8 below.
  EXPECT_EQ(double{p.Nachheizung.hfuehlerNhein}, 0.9);
  byte = 0;
  s->seturkompdata(30, &byte);
  EXPECT_EQ(double{p.Nachheizung.hfuehlerNhein}, 0.8);
  s->seturkompdata(16, nullptr);  // no data: nothing to read
  EXPECT_EQ(p.EntladungWW.MitFuehlern, 1);

  const TKomponentenKennung& k = *s->getKennungPtr();
  // The order matters: 7 expects the name that the row before it left behind, so it has to follow
  // number 1.
  const std::pair<uint8_t, const char*> bilder[] = {{1, "omnitar.bmp"},
                                                    {7, "omnitar.bmp"},  // unknown: the flag, the name stays
                                                    {0, "omnitarohneKesselpumpe.bmp"},
                                                    {2, "omnitarpelletanschluss.bmp"},
                                                    {3, "omnitarwpanschluss.bmp"}};
  for (const auto& [nummer, name] : bilder) {
    // Cleared in each round, because otherwise the 1 expected below could be left over from the
    // previous picture.
    s->getKennungPtr()->AlternativesBild = 0;
    byte = nummer;
    s->seturkompdata(31, &byte);
    EXPECT_EQ(k.AlternativesBild, 1);
    EXPECT_EQ(k.AlternativerBildname.str(), name);
  }
}

TEST_F(Speicher03Test, TheChargingKindsAndTheFlagsGetparamsReports) {
  struct Fall {
    uint8_t art;
    bool lanze, externerWT, umschaltventil, lanzeMitWT, internerWT;
  };
  const Fall faelle[] = {
      {1, false, false, false, false, true},  {2, false, false, false, false, true},
      {3, false, true, false, false, false},  {4, false, true, false, false, false},
      {7, false, false, true, false, false},  {8, false, false, true, false, false},
      {9, true, false, false, true, true},    {10, true, false, false, false, false},
      {11, true, false, false, false, false}, {0, false, false, false, false, false},
  };
  auto s = neu();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(int{f.art});
    s->Parameter().Beladung.Art = f.art;
    // Feature and mode are set alike, so the expectations hold whichever of the two a predicate
    // reads.
    s->Parameter().Speicherdaten.MerkmalBeladung = f.art;
    EXPECT_EQ(s->istLanze(), f.lanze);
    EXPECT_EQ(s->istExternerWT(), f.externerWT);
    EXPECT_EQ(s->istUmschaltventil(), f.umschaltventil);
    EXPECT_EQ(s->istLanzeMitWT(), f.lanzeMitWT);
    // Both fields start at 7, so an expected 0 also proves that getparams wrote it.
    TSpeicher03Eckwerte werte{7, 7};
    s->getparams(&werte);
    EXPECT_EQ(werte.InternerWT, f.internerWT ? 1 : 0);
    // Narrower than istLanze(): kinds 9, 10 and 11 are all lances there, but this field is 1 for
    // kind 9 alone.
    EXPECT_EQ(werte.Lanze, f.art == 9 ? 1 : 0);
  }
  s->getparams(nullptr);  // an empty reference is left alone
}

// The owner decides what the dialog offers.
TEST_F(Speicher03Test, TheOwnerPredicates) {
  auto s = neu();
  EXPECT_TRUE(s->istNichtCORA19());
  EXPECT_TRUE(s->BypassWWSichtbar());
  s->Parameter().EntladungHzg.Art = 1;
  EXPECT_TRUE(s->BypassHzgSichtbar());
  // Without an owner, heating mode 4 hides the bypass choice. The table below shows the owner
  // class "TSAPW2" bringing it back for the same mode.
  s->Parameter().EntladungHzg.Art = 4;
  EXPECT_FALSE(s->BypassHzgSichtbar());

  struct Fall {
    const char* klasse;
    const char* typ;
    bool bypassHzg, nichtCORA19;
  };
  const Fall faelle[] = {
      {"TSAPW2", "COR A19", true, false},
      {"TSAKombi", "cor a19", false, false},  // letter case ignored on both sides
      {"TSAKombi", "COR A20", false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.typ);
    // The tank is given a plain pointer to its owner. As owner is declared before t, it is
    // destroyed after it and stays valid for the tank's whole life.
    auto owner = neu("Anlage");
    owner->getKennungPtr()->Klassenname = f.klasse;
    owner->getKennungPtr()->Typ = f.typ;
    auto t = std::make_unique<TOffenerSpeicher03>();
    t->init(true, "Pufferspeicher", nullptr, owner.get(), 0, 0);
    t->Parameter().EntladungHzg.Art = 4;
    EXPECT_EQ(t->BypassHzgSichtbar(), f.bypassHzg);
    EXPECT_EQ(t->istNichtCORA19(), f.nichtCORA19);
  }
}

TEST_F(Speicher03Test, TheAnnualSummaryTheLabelAndTheLoadDialogRow) {
  auto s = neu();
  TSpeicher03Parameter& p = s->Parameter();
  s->getKennungPtr()->Hersteller = "Hersteller";
  s->getKennungPtr()->Typ = "PS 800";
  p.Speicherdaten.Volumen = 0.8;
  p.Speicherdaten.AnzahlSpeicher = 2;
  TMainInfo info{};
  s->getmaininfo(info);
  EXPECT_EQ(s->m_texte[0], "2 x PS 800");
  EXPECT_EQ(s->m_texte[1], "");
  EXPECT_EQ(info.PufferSpTyp.str(), "2 x PS 800");
  EXPECT_EQ(info.PufferSpAnzahl, 2);
  // The volume is passed on as it stands in the block; the count of 2 does not turn 0.8 into 1.6.
  EXPECT_EQ(info.PufferSpVolumen, 0.8);
  EXPECT_EQ(info.PufferSpbez.str(), "Pufferspeicher");
  EXPECT_EQ(info.PufferSpHersteller.str(), "Hersteller");
  EXPECT_EQ(info.PufferSpBiblioCode, 1);

  p.Speicherdaten.AnzahlSpeicher = 1;
  // 0.5 x 1000 = 500. "Puffer 500 L" contains that number, so the second text stays empty;
  // "Puffer" does not, so "Vol : 500 l" is written. With one tank the first text has no count in
  // front.
  p.Speicherdaten.Volumen = 0.5;
  s->getKennungPtr()->Typ = "Puffer 500 L";
  s->getmaininfo(info);
  EXPECT_EQ(s->m_texte[0], "Puffer 500 L");
  EXPECT_EQ(s->m_texte[1], "") << "the type names the volume";
  s->getKennungPtr()->Typ = "Puffer";
  s->getmaininfo(info);
  EXPECT_EQ(s->m_texte[1], "Vol : 500 l");

  Ladeinfo zeile;
  EXPECT_TRUE(s->getladeinfoZeile(zeile));
  ASSERT_EQ(zeile.Anzahl, 4);
  EXPECT_EQ(zeile.Zeilen[1].str(), "Puffer");
  EXPECT_EQ(zeile.Zeilen[3].str(), "500");
  TKomponentenpuffer kopf;
  EXPECT_TRUE(s->getladeinfoKopf(kopf));
  // Four columns, as many as the row has, at 513 bytes each make 2052 bytes.
  EXPECT_EQ(kopf.Anzahl(), 4 * 513u);

  bool gefunden = false;
  std::string text;
  s->getAnzeigename(gefunden, text, 100);
  EXPECT_TRUE(gefunden);
}

}  // namespace
