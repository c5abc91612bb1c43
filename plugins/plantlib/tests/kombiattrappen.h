// The stand-ins of the combination-store systems' tests: the combination
// store, which keeps what its system hands it and answers the outlets and
// requests a test sets, and the tests' fixture.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"
#include "plugins/storagelib/wwspeicherdaten.h"

// A combination store of the given class: it keeps what its system handed
// it and answers, each step, the outlets and requests the test sets. Its
// reheat request and set temperature take effect in the step they are set.
class TAttrappeKombi : public TAttrappe {
 public:
  explicit TAttrappeKombi(const char* klasse)
      : TAttrappe("Kombispeicher", klasse, {"WV-SP", "E-SP Inhalt", "E-SP Hzg RL"}) {}
  double Volumen = 0.8;  // [m³]
  bool Fordert = false;
  double Soll = 62.0;            // the set temperature it asks of the boiler [°C]
  double Kesselaustritt = 40.0;  // outlet of the standby part to the boiler [°C]
  double Heizseite = 35.0;       // heating-side temperature [°C]
  double SolarHzg = 0.0;         // solar heat to the heating side [W]
  std::string Anzeigename = "(nie gesetzt)";
  TKombiEinstellung Einstellung{};
  int32_t Einstellungen = 0;
  TKombiAuslegung Auslegung{};
  std::vector<TKombiSchnittstelle> Eingaben;
  OrvatAnschlussorte Orte{};  // where its picture's pipes leave, as it answers them
  TPunkt Gezeichnet{-1, -1};

  // Its picture is 130 x 190 pixels.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) override {
    Gezeichnet = ursprung;
    untenRechts = {ursprung.X + 130, ursprung.Y + 190};
  }
  void geturkompdata(uint8_t id, void* daten) override {
    TAttrappe::geturkompdata(id, daten);
    if (id == DatenIdAnschlussorte && daten != nullptr) *static_cast<OrvatAnschlussorte*>(daten) = Orte;
  }
  void setparams(TSatz daten) override {
    Einstellung = *empfangeSatz<TKombiEinstellung>(daten);
    ++Einstellungen;
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  void getparams(TSatz daten) override { *empfangeSatz<TWWSpeicherEckwerte>(daten) = {-3.0, Volumen}; }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    Auslegung = *static_cast<TKombiAuslegung*>(daten);
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TKombiSchnittstelle*>(schritt);
    Eingaben.push_back(r);
    r.NHAnforderung = Fordert ? 1 : 0;
    r.TNHSollKessel = Fordert ? Soll : -100.0;
    r.TKesselRL = Kesselaustritt;
    r.THzgVL = Heizseite;
    r.PHzg = SolarHzg;
    r.TWW += 1.0;
    r.KollLadenErlaubt = 1;
  }
  // The hour: three quarters of the solar heat offered taken, 800 W of
  // reheating, 300 W of solar heat to the heating side.
  void kurzrechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TKombiSchnittstelle*>(schritt);
    Eingaben.push_back(r);
    r.QKollAngebot *= 0.75;
    r.PNachheizung = 800.0;
    r.PHzg = 300.0;
    r.TKesselRL = Kesselaustritt;
  }
};

// A test folder and the stand-ins' factory `Fabrik`, which leaves out the
// classes named in its `Fehlend`, makes the store of its `Speicherklasse`
// and the system of its `Anlagenklasse`; the system as an `Anlage`, its
// places and its preparation for a run.
template <class Anlage, class Fabrik>
class KombiAttrappenTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    Fabrik::Fehlend.clear();
    Fabrik::Speicherklasse = "TKombiSpWT";
    m_vorherigeFabrik = SetzeKomponentenFabrik(&Fabrik::Erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }

  Anlage& neueAnlage() {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", Fabrik::Anlagenklasse);
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    kessel().Brennstoff = Testoel();
    return anlage();
  }
  Anlage& anlage() { return static_cast<Anlage&>(*m_anlage); }
  template <typename T>
  T& platz(size_t i) {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[i]);
  }
  TAttrappeKombi& speicher() { return platz<TAttrappeKombi>(KombiPlatzSpeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(KombiPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KombiPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KombiPlatzHeizwaerme); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(KombiPlatzVerbraucher); }
  TAttrappeWetter& wetter() { return platz<TAttrappeWetter>(KombiPlatzWetter); }

  void bereiteVor() {
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
    anlage().initrechne(true, nullptr);
  }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = schritt;
    return zeit;
  }
  const Ergrec& ergebnis(size_t i) { return *anlage().getErgrecListe()[i]; }

  // A block of the type `Daten` stored before format 1002: the parameters,
  // then old system data. The parameters are read, the rest is passed over,
  // and the system block keeps its defaults.
  template <class Daten>
  void ladeBlockVor1002() {
    neueAnlage();
    TKomponentenKennung kennung = *anlage().getKennungPtr();
    kennung.Version = 1001;
    kennung.Systemblockgroesse = 0;
    kennung.AnzahlErgrecs = 0;
    kennung.AnzahlUnterkomponenten = 0;
    constexpr size_t Altdaten = 1320 + 100;
    kennung.Parametergroesse = static_cast<int32_t>(sizeof(Daten) + Altdaten);
    Daten alt{};
    alt.Raumtemperatur = 17.5;
    alt.WWVorrang = 0;
    alt.Tank = 1;
    const std::vector<uint8_t> muell(Altdaten, 0xAB);
    TKomponentenpuffer puffer;
    puffer.Schreibe(kennung);
    puffer.Schreibe(alt);
    puffer.Schreibe(muell.data(), muell.size());
    const size_t ende = puffer.Position();
    puffer.ZurueckAuf(0);

    Anlage geladen;
    ++Pfade().Urkompindex;
    geladen.laden(false, nullptr, puffer, nullptr);
    EXPECT_EQ(puffer.Position(), ende);
    const double raum = geladen.Parameter().Raumtemperatur;
    EXPECT_EQ(raum, 17.5);
    EXPECT_EQ(geladen.Parameter().Tank, 1);
    EXPECT_EQ(geladen.Parameter().WWVorrang, 0);
    const double referenz = geladen.Systemdatenblock().Referenznutzungsgrad;
    EXPECT_EQ(referenz, 0.78);
    geladen.done();
  }

  // Two steps, a third the year loop discards after the store asked for
  // the boiler and repeats in one-minute steps with the store quiet: the
  // repeat starts from the records the third started from, in every child.
  void pruefeWiederholteMinute() {
    neueAnlage();
    bereiteVor();
    anlage().Parameter().WWVorrang = 0;
    speicher().Fordert = true;
    heizkreis().Antwort.MassenstromNT = 0.1;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(anlage());
    TSimZeit zeit = zeitpunkt(720, 6);
    for (int i = 0; i < 2; ++i) {
      zustand.Vorbereiten(zeit.Zaehler);
      anlage().rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    speicher().Fordert = false;  // what the discarded pass asked must not count
    zustand.Vorbereiten(zeit.Zaehler);
    zeit.Schritt = 1;
    anlage().rechne(zeit, nullptr);

    const std::vector<TKesselSchritt>& k = kessel().Eingaben;
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[3].Volumenstrom, k[2].Volumenstrom);
    EXPECT_EQ(k[3].TRuecklauf, k[2].TRuecklauf);
    EXPECT_EQ(k[3].TVorlauf, k[2].TVorlauf);
    EXPECT_NE(k[3].Solltemperatur, k[2].Solltemperatur) << "only this step's demand changed";
    EXPECT_EQ(heizkreis().Eingaben[3].QuelleNT, heizkreis().Eingaben[2].QuelleNT);
    EXPECT_EQ(speicher().Eingaben[3].TWW, speicher().Eingaben[2].TWW);
    EXPECT_EQ(speicher().Eingaben[3].mKessel, speicher().Eingaben[2].mKessel);
  }

  // The store's connections with and without its heating connection, as
  // its picture answers them.
  static std::array<OrvatAnschlussorte, 2> Speicheranschluesse() {
    const auto paar = [](TPunkt oben, TPunkt unten) { return Speicheranschlusspaar{true, oben, unten}; };
    OrvatAnschlussorte mitHeizung{};
    mitHeizung.Kollektor = paar({0, 145}, {0, 171});
    mitHeizung.Nachheizung = paar({130, 60}, {130, 80});
    mitHeizung.Entladung = paar({130, 120}, {130, 120});
    mitHeizung.Trinkwasser = paar({126, 0}, {130, 170});
    OrvatAnschlussorte ohne = mitHeizung;
    ohne.Entladung = {};
    return {mitHeizung, ohne};
  }

  // A new system's scheme drawn at `o` (the test holds a TTestBackend),
  // the store answering `orte`: 450 x 280 pixels, each pipe of the store's
  // connections, the field's pair, the boiler's flow and return and the
  // heating's branches ends where the picture has that connection, and
  // every pipe lies inside. Answers the system's drawing, nullptr when it
  // drew none.
  const TTestFlaeche* pruefeKombischema(const OrvatAnschlussorte& orte, TPunkt o) {
    neueAnlage();
    speicher().Orte = orte;
    TPunkt ende;
    anlage().initpaint(o, ende, true);
    int32_t breite = 0, hoehe = 0;
    anlage().getPosition(breite, hoehe);
    EXPECT_EQ(breite, 450);
    EXPECT_EQ(hoehe, 280);
    EXPECT_EQ(ende.X, o.X + 450);
    EXPECT_EQ(ende.Y, o.Y + 280);
    if (anlage().getBild() == nullptr) {
      ADD_FAILURE() << "no scheme drawn";
      return nullptr;
    }
    const TTestFlaeche& flaeche = static_cast<TTestBild&>(*anlage().getBild()).Flaeche;
    const TPunkt s = speicher().Gezeichnet;
    for (const Speicheranschlusspaar* p : {&orte.Kollektor, &orte.Nachheizung, &orte.Entladung}) {
      if (!p->Vorhanden) continue;
      pruefeRohrende(flaeche, o, {s.X + p->Oben.X, s.Y + p->Oben.Y}, "the store's upper connection");
      pruefeRohrende(flaeche, o, {s.X + p->Unten.X, s.Y + p->Unten.Y}, "the store's lower connection");
    }
    // The loop's pair where the field's picture (100 x 60) ends, the
    // boiler's flow and return at its left edge, the heating's branches at
    // the circuit's bottom.
    const TPunkt f = platz<TAttrappe>(KombiPlatzKollektorfeld).Gezeichnet, k = kessel().Gezeichnet,
                 h = heizkreis().Gezeichnet;
    pruefeRohrende(flaeche, o, {f.X, f.Y + 15}, "the field's upper pipe");
    pruefeRohrende(flaeche, o, {f.X, f.Y + 41}, "the field's lower pipe");
    pruefeRohrende(flaeche, o, {k.X, k.Y + 13}, "the boiler's flow");
    pruefeRohrende(flaeche, o, {k.X, k.Y + 73}, "the boiler's return");
    for (int32_t x : {8, 19, 31, 42}) pruefeRohrende(flaeche, o, {h.X + x, h.Y + 120}, "a heating branch");
    EXPECT_TRUE(flaeche.AlleLinienIn(450, 280));
    return &flaeche;
  }
  // A pipe's course (as zeichneRohr takes it) ends at p, an absolute point
  // of a scheme drawn at `o`.
  static void pruefeRohrende(const TTestFlaeche& flaeche, TPunkt o, TPunkt p, const char* was) {
    EXPECT_TRUE(flaeche.EndetBei({p.X - o.X, p.Y - o.Y})) << was << " at " << p.X << "," << p.Y;
  }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};
