// What the tests of the collector fields share: a component factory that
// makes the fields, its collector loop and the external heat exchanger as the
// module manager would; a stand-in loop whose outlet and irradiance a test
// sets; a component that plays the system's part for one field in the
// test system, with a store held at a fixed temperature; and the fixture of
// a year of the test system on the shipped weather.
#pragma once

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/waermenetz.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/solarbasis/tests/einheitenordner.h"
#include "plugins/storagelib/externerwt.h"

// collectorlib's classes, the weather component and the external heat
// exchanger by registered name (the pipe network too, which a solar circuit
// keeps only under a local-heating owner).
inline TAbstractKomp* FeldFabrik(const std::string& gruppe, const std::string& klasse) {
  if (TAbstractKomp* k = KollektorFabrik(gruppe, klasse)) return k;
  TAbstractKomp* neu = nullptr;
  if (GleichOhneGross(klasse, "TKollektorfelder1"))
    neu = new TKollektorfelder1;
  else if (GleichOhneGross(klasse, "TKollektorfelder2WT"))
    neu = new TKollektorfelder2WT;
  else if (GleichOhneGross(klasse, "TKollektorkreis06"))
    neu = new TKollektorkreis06;
  else if (GleichOhneGross(klasse, "TSolarkreis"))
    neu = new TSolarkreis;
  else if (GleichOhneGross(klasse, "TexternerWT"))
    neu = new TexternerWT;
  else if (GleichOhneGross(klasse, "TWetter"))
    neu = new TWetter;
  else if (GleichOhneGross(klasse, "TKollektorfelderSB1"))
    neu = new TKollektorfelderSB1;
  else if (GleichOhneGross(klasse, "Twaermenetz"))
    neu = new Twaermenetz;
  else if (GleichOhneGross(klasse, "TKollSchwerkraft"))
    neu = new TKollSchwerkraft;
  if (neu) ++Pfade().Urkompindex;
  return neu;
}

// Saves the component, writes the first class group `gruppe` of its file as
// `fremd` and loads that into a new component of its class: refused as a
// file whose place `platz` ("Platz 2") holds another class.
inline void ErwartePlatzAbgelehnt(TAbstractKomp& komp, const std::string& gruppe, const std::string& fremd,
                                  const std::string& platz) {
  TKomponentenpuffer puffer;
  komp.speichern(puffer);
  std::vector<uint8_t> bytes(puffer.Daten(), puffer.Daten() + puffer.Anzahl());
  std::vector<uint8_t> muster{static_cast<uint8_t>(gruppe.size())};
  muster.insert(muster.end(), gruppe.begin(), gruppe.end());
  const auto stelle = std::search(bytes.begin(), bytes.end(), muster.begin(), muster.end());
  ASSERT_NE(stelle, bytes.end());
  *stelle = static_cast<uint8_t>(fremd.size());
  std::copy(fremd.begin(), fremd.end(), stelle + 1);
  TKomponentenpuffer geaendert;
  geaendert.UebernimmBytes(bytes.data(), bytes.size());
  TAbstractKomp* geladen = FeldFabrik("", komp.getKennungPtr()->Klassenname.str());
  try {
    geladen->laden(true, nullptr, geaendert, nullptr);
    ADD_FAILURE() << "the file was taken";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerUnterkomponenteNichtLadbar);
    EXPECT_NE(std::string(e.what()).find(platz), std::string::npos) << e.what();
  }
  GibKomponenteFrei(geladen);
}

// An owner that counts the requests for one-minute steps.
class TKreisOwner : public TStdKompNonUI {
 public:
  int32_t Feinschritte = 0;
  void fordereFeinschritt() override { ++Feinschritte; }
};

// Stands in for the external heat exchanger: a fixed kA; its first pass gives the primary
// outlet `Abkuehlung` below the inlet and the secondary outlet the same
// above its inlet. It keeps every record it is handed.
class TTestWT : public TStdKompNonUI {
 public:
  double Abkuehlung = 5.0;  // [K]
  std::vector<TexternerWTSchritt> Aufrufe;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    Kennung.Klassengruppe = "externerWT";
    Kennung.Klassenname = "TexternerWT";
  }
  void initrechne(bool, void* daten) override { static_cast<TexternerWTStart*>(daten)->kA = 100.0; }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TexternerWTSchritt*>(schritt);
    if (s.SollTemp != ModusSekundaerstrom) {
      s.TPrimAus = s.TPrimEin - Abkuehlung;
      s.TSekAus = s.TSekEin + Abkuehlung;
    }
    Aufrufe.push_back(s);
  }
};

// The result of a component by its short name without the detail key a
// loop of a solar circuit adds ("E-KK" for "E-KK (KK)").
inline Ergrec& ErgebnisOhneDetail(TAbstractKomp& k, const std::string& kurzname) {
  for (auto& e : k.getErgrecListe())
    if (ErsterTeil(e->Kurzname.str()) == kurzname) return *e;
  throw std::out_of_range(kurzname);
}

// Stands in for the collector loop: a fixed nominal capacity flow and area,
// and an outlet and irradiance that the test sets for the next steps. It
// keeps the capacity flow and inlet of every call.
class TTestKreis : public TStdKompNonUI {
 public:
  double C0 = 418.0;        // [W/K], 0.1 kg/s of water
  double Flaeche = 10.0;    // [m²]
  double TAus = 20.0;       // [°C]
  double Einstrahlung = 0;  // [W]
  struct TAufruf {
    double Kapazitaetsstrom, TEin;
  };
  std::vector<TAufruf> Aufrufe;

  // It stands in the field's loop place.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = ZeileKollkreis.Klassengruppe;
    Kennung.Klassenname = ZeileKollkreis.Klassenname;
  }
  void initrechne(bool, void* daten) override {
    auto& f = *static_cast<TKollkreisDurchfluss*>(daten);
    f.Kapazitaetsstrom1 = C0;
    f.Gesamtflaeche = Flaeche;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
    Aufrufe.push_back({s.Kapazitaetsstrom, s.TEin});
    s.TAus = TAus;
    s.Einstrahlung = Einstrahlung;
    s.Nutzleistung = s.Kapazitaetsstrom >= 0.0 ? s.Kapazitaetsstrom * (TAus - s.TEin) : 0.0;
  }
};

// Puts a new stand-in loop (a TTestKreis or a class derived from it) in
// place of the field's loop `kreis`; the field owns it.
template <typename K = TTestKreis>
K* ErsetzeDurchTestKreis(TAbstractKomp& feld, TAbstractKomp* kreis) {
  auto* neu = new K;
  ++Pfade().Urkompindex;
  neu->init(true, "Testkreis", nullptr, nullptr, 0, 0);
  feld.ersetzeKomponente(kreis, neu);
  return neu;
}

// Plays the system's part for one field made through the factory (the field
// with one heat exchanger, or another field of the same step interface by
// its class row): hands it the weather of the system's weather component,
// prepares it with the system and steps it with a store whose reference and
// return temperature stay at `TSpeicher`. It sums what the field hands the
// store in the kept passes (a negative flow announces the pump start and
// carries nothing).
template <typename TFeld = TKollektorfelder1, const TKlassenzeile& Zeile = ZeileKollektorfelder1>
class TFeldTreiber : public TStdKompNonUI {
 public:
  TFeld* Feld = nullptr;
  TKollektorfeldDaten Daten;
  TWetterDaten Wetter;
  double Flaeche = 0;       // [m²], written by the field
  double TSpeicher = 20.0;  // [°C]
  int32_t WTOption = WTOptionOhne;
  struct TSummen {
    double Speicherwaerme = 0;  // [Wh]
    double Einstrahlung = 0;    // [Wh]
    int32_t Pumpenschritte = 0;
    int32_t Startschritte = 0;
    int32_t Minutenschritte = 0;  // kept one-minute steps of a refined interval
    double Laufminuten = 0;         // minutes with flow into the store
    double Vorlaufminuten = 0;      // their supply temperature times their minutes [°C min]
    double Kapazitaetsminuten = 0;  // their capacity flow (mass flow x 4180) times their minutes [W/K min]
  } Summen;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Summen, sizeof Summen);
    if (!voll) return;
    Kennung.Klassengruppe = "Feldtreiber";
    Kennung.Klassenname = "TFeldTreiber";
    Feld = static_cast<TFeld*>(ErzeugeKomponente(Zeile.Klassengruppe, Zeile.Klassenname));
    Feld->init(true, "", nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(Feld);
  }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  void initrechne(bool voll, void* daten) override {
    TStdKompNonUI::initrechne(voll, daten);
    getSystem()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "")->getparams(&Wetter);
    TKollektorfeldKonfig konfig;
    konfig.Wetter = &Wetter;
    konfig.WTOption = WTOption;
    Feld->setparams(&konfig);
    bool bereit = true;
    Feld->vorausrechne(nullptr, bereit, nullptr);
    Feld->initrechne(voll, &Flaeche);
    Daten = TKollektorfeldDaten{};
    Summen = TSummen{};
  }
  void rechne(const TSimZeit& zeit, void*) override {
    Daten.TInnen = 20.0;
    Daten.TReferenz = Daten.TRuecklauf = Daten.TBasis = Daten.TOben = TSpeicher;
    Daten.Freigabe = 1;
    Feld->rechne(zeit, &Daten);
    const double stunden = zeit.Schritt / 60.0;
    if (Daten.Massenstrom > 0.0) {
      Summen.Speicherwaerme += Daten.Massenstrom * 4180.0 * (Daten.TVorlauf - Daten.TRuecklauf) * stunden;
      ++Summen.Pumpenschritte;
      Summen.Laufminuten += zeit.Schritt;
      Summen.Vorlaufminuten += Daten.TVorlauf * zeit.Schritt;
      Summen.Kapazitaetsminuten += Daten.Massenstrom * 4180.0 * zeit.Schritt;
    } else if (Daten.Massenstrom < 0.0) {
      ++Summen.Startschritte;
    }
    Summen.Einstrahlung += Daten.Einstrahlung * stunden;
    if (zeit.Schritt == 1) ++Summen.Minutenschritte;
  }
};

// A year of the test system with one field on the shipped weather. The
// collector checks its own balance every step (quality mode) and would say so.
class FeldJahrUmgebung : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    m_fabrik = SetzeKomponentenFabrik(&FeldFabrik);
    m_wetterpfad = Pfade().Wetterpfad;
    Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
    m_qualitaet = Pfade().Qualitaetsmodus;
    Pfade().Qualitaetsmodus = true;
    anlage = NeueTestAnlage();
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    Pfade().Qualitaetsmodus = m_qualitaet;
    Pfade().Wetterpfad = m_wetterpfad;
    SetzeKomponentenFabrik(m_fabrik);
    TestMitEinheiten::TearDown();
  }
  // The shipped weather as the system's weather component.
  void mitGeliefertemWetter() {
    auto* wetter = anlage->Neu<TWetter>("Wetter");
    bool bereit = false;
    wetter->vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit);
  }
  // Runs the year; neither the run nor the field has anything to complain about.
  void rechneJahr(TAbstractKomp& feld) {
    anlage->initrechne(true, nullptr);
    std::ostringstream strom;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &strom;
    anlage->simuliere(lauf);
    EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
    EXPECT_TRUE(meldungen.Nachrichten.empty());
    EXPECT_TRUE(feld.getFehlerliste().empty());
  }
  static double jahr(TAbstractKomp* k, const char* kurzname) { return k->findeErgrecKurz(kurzname)->Jahr; }
  // A ratio record's annual value: its first series over its second.
  static double quotient(TAbstractKomp* k, const char* kurzname) {
    const Ergrec& e = *k->findeErgrecKurz(kurzname);
    return e.Jahr2 != 0.0 ? e.Jahr / e.Jahr2 : 0.0;
  }
  // What the driver saw flow in the year against the field's loop records:
  // the flow of 40 % glycol (3,739.2 J/(l K)) in litres, the supply
  // temperature and the spread over the store's `tSpeicher` as their means
  // while the loop ran.
  template <typename TTreiber>
  static void erwarteKreiswerte(const TTreiber& treiber, double tSpeicher) {
    const auto& s = treiber.Summen;
    TAbstractKomp* feld = treiber.Feld;
    const double vorlauf = s.Vorlaufminuten / s.Laufminuten;
    EXPECT_NEAR(jahr(feld, "Vp-KF"), s.Kapazitaetsminuten / 3739.2 * 60.0, 1e-9 * jahr(feld, "Vp-KF"));
    EXPECT_NEAR(quotient(feld, "T-KK VL"), vorlauf, 1e-9);
    EXPECT_NEAR(quotient(feld, "T-KK DT"), vorlauf - tSpeicher, 1e-9);
    EXPECT_NEAR(quotient(feld, "T-KK RL"), tSpeicher, 1e-9);
  }
  // The loop's irradiation less its losses and the heat the field handed
  // on ("E-KK"); what is left was stored in collectors and pipes [Wh].
  static double kreisbilanz(TAbstractKomp* feld, TAbstractKomp* kreis) {
    return jahr(kreis, "G Bezug, Versch.") - jahr(kreis, "WV-Koll opt") - jahr(kreis, "WV-Koll therm") -
           jahr(kreis, "WV-Koll RohrauSZen") - jahr(kreis, "WV-Koll Rohrinnen") - jahr(feld, "E-KK");
  }

  TTestAnlage* anlage = nullptr;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
  std::string m_wetterpfad;
  bool m_qualitaet = false;
};
