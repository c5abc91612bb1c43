// The process-heat system without store with stand-ins for its components:
// what a new system holds, how it loads, who gets what in its steps, its
// savings, its balance check and its energy balance.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sapw_3.h"
#include "plugins/plantlib/tests/katalogattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// The field keeps its configuration and every step's inputs; it delivers
// what the test sets, its outlet `Vorlauf` when that is set.
class TAttrappePWFeld : public TAttrappeFeldMitEingaben {
 public:
  double Vorlauf = -1000.0;  // [°C]; below -999 the stand-in's own
  // The year's irradiation on the collectors' reference area [Wh].
  void getmaininfo(TMainInfo& info) override { info.GKollektor = 2.0e6; }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TAttrappeFeldMitEingaben::rechne(zeit, schritt);
    if (Vorlauf > -999.0) static_cast<TKollektorfeldDaten*>(schritt)->TVorlauf = Vorlauf;
  }
};

// The load with its fixed flow of 0.1 kg/s, returning at 40 °C plus 1 K for
// every step it took (so that a step computed twice from different records
// would show); it counts its heat as the real load does.
class TAttrappeLast : public TAttrappe {
 public:
  TAttrappeLast() : TAttrappe("ProzesswaErme100", "TProzesswaerme100", {"E-PW"}) {}
  std::vector<Prozesswaerme100Schnittstelle> Eingaben;
  int32_t Vorausrechnungen = 0;
  bool Wirft = false;  // the step fails
  void vorausrechne(void*, bool&, void*) override { ++Vorausrechnungen; }
  void rechne(const TSimZeit&, void* schritt) override {
    if (Wirft) throw std::runtime_error("Last defekt");
    auto& r = *static_cast<Prozesswaerme100Schnittstelle*>(schritt);
    Eingaben.push_back(r);
    const double ruecklauf = 40.0 + static_cast<double>(Eingaben.size() - 1);
    E("E-PW").Wert = r.Eingeschaltet ? (r.Vorlauf - r.Ruecklauf) * 0.1 * 4180.0 : 0.0;
    r.Ruecklauf = ruecklauf;
    r.Massenstrom = 0.1;
  }
};

struct TPW3Fabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSAPW_3")
      k = new TSAPW_3;
    else if (klasse == "TKollektorfelder1")
      k = new TAttrappePWFeld;
    else if (klasse == "TProzesswaerme100")
      k = new TAttrappeLast;
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SAPW3Test : public AttrappenAnlageTest {
 protected:
  void SetUp() override {
    TPW3Fabrik::Fehlend.clear();
    AttrappenAnlageTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &TPW3Fabrik::Erzeuge; }
  TSAPW_3& neueAnlage() {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", "TSAPW_3");
    m_anlage->init(true, "Prozesswaerme", nullptr, nullptr, 0, 0);
    m_anlage->setzedefaultwerte(0, nullptr);
    return anlage();
  }
  TSAPW_3& anlage() { return static_cast<TSAPW_3&>(*m_anlage); }
  TSAPW_3& eingerichteteAnlage() {
    neueAnlage();
    bereiteVor();
    return anlage();
  }
  TAttrappePWFeld& feld() { return platz<TAttrappePWFeld>(PW3PlatzKollektorfeld); }
  TAttrappeLast& last() { return platz<TAttrappeLast>(PW3PlatzLast); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(PW3PlatzKessel); }
  static std::vector<uint8_t> bytes(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    return {b, b + n};
  }
};

TEST_F(SAPW3Test, ANewSystemHasTheDefaultsItsIdentityAndFourPlaces) {
  TSAPW_3& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPW_3");
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(int32_t{k.Klassenindex}, 24);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Optionen.str(), "WW=0;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0;ProzW=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 32);
  EXPECT_EQ(int32_t{k.AnzahlUnterkomponenten}, 4);
  ASSERT_EQ(a.getUnterkomponenten().size(), 4u);
  EXPECT_EQ(a.kollfeld, &feld());
  EXPECT_EQ(a.pwaerme, &last());
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_NE(a.getUnterkomponenten()[PW3PlatzKessel], nullptr);
  EXPECT_FALSE(a.hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
  ASSERT_EQ(a.getErgrecListe().size(), 1u);
  const Ergrec& solar = *a.getErgrecListe().front();
  EXPECT_EQ(solar.Kurzname.str(), "E-Solar");
  EXPECT_EQ(int32_t{solar.Einheit}, 1);
  EXPECT_EQ(int32_t{solar.Bilanzkategorie}, 0) << "the field's heat is in the balance already";

  const TSAPW_3data& p = a.Parameter();
  EXPECT_EQ(double{p.Umgebungstemperatur}, 20.0);
  for (uint8_t b : p.Reserve8) EXPECT_EQ(b, 0);
  EXPECT_EQ(a.Systemdatenblock().Referenzflag, 1);
  uint8_t vorgegeben = 0;
  a.geturkompdata(DatenIdSekundaerstromVorgegeben, &vorgegeben);
  EXPECT_EQ(vorgegeben, 1) << "the field takes its secondary flow from the system";
  double raum = 15.0;
  a.seturkompdata(26, &raum);
  EXPECT_EQ(double{a.Parameter().Umgebungstemperatur}, 15.0);
  a.getparams(nullptr);  // nothing to fill, nothing fails

  Ladeinfo info{};
  EXPECT_FALSE(a.getladeinfoZeile(info));
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A15");
  EXPECT_EQ(a.getKennungPtr()->BildnameFest, 0);
}

// The boiler stays in its place, out of the menus, the dialogs' steps, the
// lists and the result file's names; the others of its flags stay.
TEST_F(SAPW3Test, TheBoilerIsTakenOutOfUse) {
  TSAPW_3& a = neueAnlage();
  TVerwaltungsrec rec{};
  std::memset(rec.Flag, 1, sizeof rec.Flag);
  std::memset(rec.Flag2, 1, sizeof rec.Flag2);
  rec.MitBezeichnung = 1;
  kessel().setVerwaltungsrec(rec);
  a.setzekomponenten();
  TVerwaltungsrec r{};
  kessel().getVerwaltungsrec(r);
  EXPECT_EQ((std::vector<int>{r.Flag[0], r.Flag[1], r.Flag[2], r.Flag[3], r.Flag2[0], r.Flag2[1], r.Flag2[2],
                              r.MitBezeichnung}),
            (std::vector<int>{0, 1, 0, 0, 1, 0, 1, 0}));
}

TEST_F(SAPW3Test, ASavedSystemLoadsByteEqualAndBindsItsPlacesAgain) {
  TSAPW_3& a = neueAnlage();
  a.Parameter().Umgebungstemperatur = 17.5;
  a.Parameter().Reserve8[5] = 3;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  TKomponentenpuffer puffer;
  a.speichern(puffer);
  puffer.ZurueckAuf(0);
  TKomponentenPlatz geladen(ErzeugeKomponente("Solaranlagen", "TSAPW_3"));
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), puffer.Anzahl());
  auto& b = static_cast<TSAPW_3&>(*geladen);
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  const TKomponentenListe& plaetze = b.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 4u);
  EXPECT_EQ(b.kollfeld, plaetze[PW3PlatzKollektorfeld].get());
  EXPECT_EQ(b.pwaerme, plaetze[PW3PlatzLast].get());
}

// Stored systems of this type that record five places hold four: they
// load with the boiler, field and load in their places; a record of six
// stays refused.
TEST_F(SAPW3Test, AStoredSystemRecordingFivePlacesLoadsItsFour) {
  TSAPW_3& a = neueAnlage();
  TKomponentenpuffer neu;
  a.speichern(neu);
  for (int32_t aufgezeichnet : {5, 6}) {
    SCOPED_TRACE(aufgezeichnet);
    TKomponentenKennung kennung{};
    std::memcpy(&kennung, neu.Daten(), sizeof kennung);
    kennung.AnzahlUnterkomponenten = aufgezeichnet;
    TKomponentenpuffer alt;
    alt.Schreibe(kennung);
    alt.Schreibe(neu.Daten() + sizeof kennung, neu.Anzahl() - sizeof kennung);
    alt.ZurueckAuf(0);
    TKomponentenPlatz geladen(ErzeugeKomponente("Solaranlagen", "TSAPW_3"));
    if (aufgezeichnet == 6) {
      EXPECT_THROW(geladen->laden(true, nullptr, alt, nullptr), QuelException);
      continue;
    }
    geladen->laden(true, nullptr, alt, nullptr);
    EXPECT_EQ(alt.Position(), alt.Anzahl());
    auto& b = static_cast<TSAPW_3&>(*geladen);
    const TKomponentenListe& plaetze = b.getUnterkomponenten();
    ASSERT_EQ(plaetze.size(), 4u);
    EXPECT_EQ(int32_t{b.getKennungPtr()->AnzahlUnterkomponenten}, 4);
    EXPECT_NE(b.kollfeld, nullptr);
    EXPECT_EQ(b.kollfeld, plaetze[PW3PlatzKollektorfeld].get());
    EXPECT_EQ(b.pwaerme, plaetze[PW3PlatzLast].get());
    ASSERT_NE(plaetze[PW3PlatzKessel], nullptr);
    EXPECT_EQ(plaetze[PW3PlatzKessel]->getKennungPtr()->Klassenname.str(), "Tbrenner_mod");
  }
}

// Every place but the boiler's is needed for a run.
TEST_F(SAPW3Test, ARunWithAnEmptyPlaceIsRefusedButNotWithoutBoiler) {
  struct Fall {
    const char* fehlend;
    bool bereit;
  };
  for (const Fall& f : {Fall{"TProzesswaerme100", false}, Fall{"TKollektorfelder1", false}, Fall{"Tbrenner_mod", true}}) {
    SCOPED_TRACE(f.fehlend);
    TPW3Fabrik::Fehlend = {f.fehlend};
    TSAPW_3& a = neueAnlage();
    meldungen.Meldungen.clear();
    bool bereit = true;
    a.vorausrechne(nullptr, bereit, nullptr);
    EXPECT_EQ(bereit, f.bereit);
    EXPECT_EQ(meldungen.Meldungen.size(), f.bereit ? 0u : 1u);
    a.initrechne(true, nullptr);
    a.rechne(zeitpunkt(600, 6), nullptr);  // nothing fails
    if (f.bereit) {
      EXPECT_EQ(a.Laufsummen().Schrittminuten, 6);
    }
  }
}

// The pre-run: the field with its exchanger on the weather's summary, then
// the load; the set-up: process heat only.
TEST_F(SAPW3Test, ThePreRunGivesTheFieldItsExchanger) {
  TSAPW_3& a = eingerichteteAnlage();
  EXPECT_EQ(feld().Konfig.WTOption, WTOptionMit);
  EXPECT_NE(feld().Konfig.Wetter, nullptr);
  EXPECT_EQ(feld().Vorausrechnungen, 1);
  EXPECT_EQ(last().Vorausrechnungen, 1);
  const TSystemdaten& block = a.Systemdatenblock();
  EXPECT_EQ((std::vector<int>{block.DienstWW, block.DienstHzg, block.DienstPW}), (std::vector<int>{0, 0, 1}));
}

// The field on the load's return and flow of the step before, with 100 °C
// as its exchanger's base; the load on the field's outlet, drawing while
// that is above its return. 4,180 W at 0.1 kg/s lift the return by 10 K.
TEST_F(SAPW3Test, TheFieldFeedsTheLoad) {
  TSAPW_3& a = eingerichteteAnlage();
  a.Parameter().Umgebungstemperatur = 18.0;
  feld().Leistung = 4180.0;
  feld().Einstrahlung = 9000.0;
  feld().RelativerDurchfluss = 0.5;
  a.rechne(zeitpunkt(600, 6), nullptr);  // the load reports 40 °C and 0.1 kg/s
  const TKollektorfeldDaten& erst = feld().Eingaben.front();
  EXPECT_EQ(erst.TRuecklauf, 0.0) << "a run starts from cleared records";
  EXPECT_EQ(erst.SekMassenstrom, 0.0);
  a.rechne(zeitpunkt(606, 6), nullptr);
  const TKollektorfeldDaten& f = feld().Eingaben.back();
  EXPECT_EQ(f.TInnen, 18.0);
  EXPECT_EQ(f.TReferenz, 40.0);
  EXPECT_EQ(f.TRuecklauf, 40.0);
  EXPECT_EQ(f.TBasis, 100.0);
  EXPECT_EQ(f.Freigabe, 1);
  EXPECT_EQ(f.SekMassenstrom, 0.1);
  const Prozesswaerme100Schnittstelle& l = last().Eingaben.back();
  EXPECT_DOUBLE_EQ(l.Vorlauf, 50.0);
  EXPECT_EQ(l.Eingeschaltet, 1);
  EXPECT_DOUBLE_EQ(last().E("E-PW").Wert, 4180.0);
  EXPECT_DOUBLE_EQ(a.getErgrecListe().front()->Wert, 4180.0);
  const TSchrittwerte& s = a.Laufsummen();
  EXPECT_EQ(s.Schrittminuten, 12);
  EXPECT_EQ(s.MinutenKollektorkreis, 12);
  EXPECT_EQ(s.MinutenPufferkreis, 12);
  EXPECT_DOUBLE_EQ(s.LaufzeitKollektorkreis, 6.0);
}

// A collector colder than the load's return: no draw, no process heat, and
// the solar heat is what the field delivered (nothing with its pump off).
TEST_F(SAPW3Test, ACollectorColderThanTheReturnGivesNoProcessHeat) {
  for (double vorlauf : {35.0, 40.0}) {
    SCOPED_TRACE(vorlauf);
    TSAPW_3& a = eingerichteteAnlage();
    a.rechne(zeitpunkt(600, 6), nullptr);
    feld().Vorlauf = vorlauf;
    a.rechne(zeitpunkt(606, 6), nullptr);
    const Prozesswaerme100Schnittstelle& l = last().Eingaben.back();
    EXPECT_EQ(l.Eingeschaltet, 0);
    EXPECT_EQ(l.Vorlauf, vorlauf);
    EXPECT_EQ(last().E("E-PW").Wert, 0.0);
    EXPECT_EQ(a.getErgrecListe().front()->Wert, 0.0);
    EXPECT_EQ(a.Laufsummen().MinutenPufferkreis, 0) << "nor in the first step, on the return it started from";
    EXPECT_EQ(a.Laufsummen().MinutenKollektorkreis, 0);
  }
}

// The load's return rises with every step it takes, so that a repeated
// minute computed from the records of its first attempt would show.
TEST_F(SAPW3Test, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAPW_3& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  feld().Leistung = 2090.0;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const TKollektorfeldDaten feld1 = feld().Eingaben.back();
  const Prozesswaerme100Schnittstelle last1 = last().Eingaben.back();
  last().Eingaben.pop_back();  // the stand-in counts its steps
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(bytes(&feld().Eingaben.back(), sizeof feld1), bytes(&feld1, sizeof feld1));
  EXPECT_EQ(bytes(&last().Eingaben.back(), sizeof last1), bytes(&last1, sizeof last1));
  EXPECT_EQ(feld1.TRuecklauf, 42.0);
}

TEST_F(SAPW3Test, AFailingStepIsReportedAndTheRunGoesOn) {
  TSAPW_3& a = eingerichteteAnlage();
  last().Wirft = true;
  meldungen.Meldungen.clear();
  EXPECT_NO_THROW(a.rechne(zeitpunkt(720, 6), nullptr));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(a.Laufsummen().Schrittminuten, 0);
}

// The saving in the fuel's unit from the year's solar heat: 1,000 kWh over
// the block's efficiency 0.85 are 4,235 MJ of fuel, 117.6 litres of an oil
// of 36 MJ per litre (always its lower heating value) and 317.6 kg of CO2
// at 0.27 kg per kWh; a fuel counted in energy saves 1,176 kWh, in Wh as
// the heat. Without own fuel data the type writes no saving. The system's
// efficiency is the solar heat over the irradiation of 2,000 kWh.
TEST_F(SAPW3Test, TheSavingComesFromTheYearsSolarHeat) {
  TBrennstoffRecord strom{};
  strom.Name = "Strom";
  strom.Heizwert = 1.0;  // [J/J]
  strom.Brennwert = 1.0;
  strom.CO2Emission = 7.5e-8;
  strom.Einheitencode = 1;  // Wh
  struct Fall {
    uint8_t eigene;
    TBrennstoffRecord brennstoff;
    double einsparung;
  };
  for (const Fall& f : {Fall{1, Testoel(), 117.647}, Fall{1, strom, 1.0e6 / 0.85}, Fall{0, Testoel(), -1.0}}) {
    SCOPED_TRACE(testing::Message() << int{f.eigene} << " " << f.brennstoff.Name.str());
    TSAPW_3& a = neueAnlage();
    TSystemdaten& block = a.Systemdatenblock();
    block.Referenzflag = f.eigene;
    block.Referenznutzungsgrad = 0.85;
    block.Referenzbrennstoff = f.brennstoff;
    block.BezugHu = 0;  // the upper heating value would give 111.5 litres
    a.getErgrecListe().front()->Jahr = 1.0e6;  // [Wh]
    TMainInfo info{};
    info.BrennstoffEinsparung = -1.0;
    info.CO2Einsparung = -1.0;
    a.getmaininfo(info);
    EXPECT_EQ(info.ESolarWW, 1.0e6);
    EXPECT_NEAR(info.BrennstoffEinsparung, f.einsparung, 1e-3);
    if (f.eigene) {
      EXPECT_NEAR(info.CO2Einsparung, 317.647, 1e-3);
      EXPECT_EQ(info.Brennstoff.Name.str(), f.brennstoff.Name.str());
      EXPECT_TRUE(info.EinsparungReferenzanlage);
      EXPECT_EQ(info.EinsparungNutzungsgrad, 0.85);
    } else {
      EXPECT_EQ(info.CO2Einsparung, -1.0);
    }
    EXPECT_EQ(info.Nutzungsgrad, 0.5);
    EXPECT_TRUE(info.WWohne && info.Heizungohne && info.PufferSpohne && info.Nachheizungohne &&
                info.WWSp2ohne && info.WWBereitschaftsspeicherohne);
    EXPECT_EQ(info.SBTyp, 0.0);
  }
}

// In came the field's heat, out went the process heat; the boiler's values
// are not read.
TEST_F(SAPW3Test, TheBalanceCheckCountsTheProcessHeatAsOutput) {
  TSAPW_3& a = neueAnlage();
  feld().Kreis().E("G Bezug, Versch.").Jahr = 3000.0;
  feld().E("E-KK").Jahr = 1000.0;
  feld().E("Nutz Koll").Jahr = 0.4;
  last().E("E-PW").Jahr = 990.0;
  kessel().E("PE-WaErmeerzeuger").Jahr = 500.0;
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "TSAPW_3");
  EXPECT_EQ(double{satz.Einstrahlung}, 3000.0);
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, 1000.0);
  EXPECT_EQ(double{satz.PrimaerenergieErzeuger}, 0.0);
  EXPECT_EQ(double{satz.EnergieEin}, 1000.0);
  EXPECT_EQ(double{satz.EnergieAus}, 990.0);
  EXPECT_EQ(double{satz.Differenz}, 10.0);
  EXPECT_DOUBLE_EQ(double{satz.RelativeDifferenz}, 0.01);
  a.bilanzpruefen(nullptr);  // nothing to fill
}

// The collector side from the field's loop, the process heat (58) and its
// sum with the pipe losses (4); nothing else.
TEST_F(SAPW3Test, TheEnergyBalanceTakesTheLoopAndTheLoad) {
  TSAPW_3& a = neueAnlage();
  const std::pair<const char*, double> kollektor[] = {{"G Brutto, Versch.", 9000.0}, {"G Bezug, Versch.", 8000.0},
                                                      {"WV-Koll opt", 2000.0},      {"WV-Koll therm", 1500.0},
                                                      {"WV-Koll Rohrinnen", 100.0}, {"WV-Koll RohrauSZen", 200.0}};
  for (const auto& [name, wert] : kollektor) feld().Kreis().E(name).Jahr = wert;
  feld().E("E-KK").Jahr = 3100.0;
  last().E("E-PW").Jahr = 3000.0;
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  TEnergiebilanz erwartet{};
  erwartet[0] = 8000.0;
  erwartet[1] = 2000.0;
  erwartet[2] = 1500.0;
  erwartet[3] = 3300.0;
  erwartet[4] = 100.0;
  erwartet[5] = 200.0;
  erwartet[57] = 3000.0;
  erwartet[68] = 9000.0;
  EXPECT_EQ(w, erwartet);
}

// The scheme, 280 x 280 pixels: the field 190 below the origin, the load
// right of and above the field's flow connection (a stand-in field of 100 x
// 60 without picture: its pipes end at its right edge, 17 and 43 below its
// top), the flow from there up to the load's supply and the return from the
// load's return down again, each pipe starting at its connection (line
// points 2 pixels off the centre lines). A class built on this one draws
// its own.
TEST_F(SAPW3Test, TheSchemesPipesMeetTheFieldAndTheLoad) {
  TTestBackend backend;
  TSAPW_3& a = neueAnlage();
  const TPunkt o{10, 20};
  TPunkt ende;
  a.initpaint(o, ende, true);
  int32_t breite = 0, hoehe = 0;
  a.getPosition(breite, hoehe);
  EXPECT_EQ(breite, 280);
  EXPECT_EQ(hoehe, 280);
  EXPECT_EQ(ende.X, o.X + 280);
  EXPECT_EQ(ende.Y, o.Y + 280);
  const TPunkt f = feld().Gezeichnet, l = last().Gezeichnet;
  EXPECT_EQ(f.X, o.X);
  EXPECT_EQ(f.Y, o.Y + 190);
  EXPECT_EQ(l.X, f.X + 110);
  EXPECT_EQ(l.Y, f.Y + 17 - 110);
  EXPECT_EQ(kessel().Gezeichnet.X, -1) << "the boiler is not drawn";
  ASSERT_NE(a.getBild(), nullptr);
  const TTestFlaeche& flaeche = static_cast<TTestBild&>(*a.getBild()).Flaeche;
  const auto rohrende = [&](TPunkt p, const char* was) {
    EXPECT_TRUE(flaeche.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
  };
  rohrende({f.X + 100, f.Y + 17 - 2}, "the field's flow");
  rohrende({f.X + 100, f.Y + 43 - 2}, "the field's return");
  rohrende({l.X + 6 - 2, l.Y + 70}, "the load's supply");
  rohrende({l.X + 16 - 2, l.Y + 70}, "the load's return");
  EXPECT_TRUE(flaeche.AlleLinienIn(280, 280));
  EXPECT_LE(l.X + 80, o.X + 280) << "the load's picture of 80 x 70 inside";

  a.getKennungPtr()->Klassenname = "TSAPW_3abgeleitet";
  feld().Gezeichnet = {-1, -1};
  a.initpaint(o, ende, true);
  EXPECT_EQ(feld().Gezeichnet.X, -1);
}

}  // namespace
