// The standard hot-water system of type A through a year: its five default
// components (weather on the bundled file, hot-water consumer, collector
// field with its loop, bivalent store, boiler) in 6-minute steps with hourly
// rows. Counters: seconds per simulated year, per kept step and per pass of
// the loop (a refined interval is one discarded 6-minute pass and six kept
// one-minute passes), the counts of one year and its key results.
// Beside it the type-A system with space heating and its eight default
// components (heat demand, heating circuits, the field with two heat
// exchangers and the heating buffer added), timed per year only: it makes
// its places only as its own class, so no counting class can be built on it.
//
// Each system is set up once; each iteration is one annual run from
// initrechne on. bench/callgrind-satypa counts the instructions of one run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>

#include "bench/zaehlpuffer.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/luftkollektor.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/raumverbund.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/collectorlib/absorbermatte.h"
#include "plugins/collectorlib/flachkollektor.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/roehrenkollektor.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/hersteller/kompHalvorn/halvornkomponente.h"
#include "plugins/hersteller/kompHalvorn/halvornsystem.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_durchlauf.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/plantlib/satypa_nurhzg.h"
#include "plugins/plantlib/satypa_spanisch.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/satypb_hzg.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/plantlib/satypsiphon.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/sapufferspeicher.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/satypa_wthzg.h"
#include "plugins/plantlib/saelektro.h"
#include "plugins/plantlib/sapw_2_1.h"
#include "plugins/plantlib/saseravon1.h"
#include "plugins/poollib/sasb_kombi.h"
#include "plugins/poollib/sasb_mitwt.h"
#include "plugins/poollib/sasb_ohnewt.h"
#include "plugins/poollib/sasb_typa.h"
#include "plugins/poollib/sasb_typahzg.h"
#include "plugins/poollib/sasbkombipuffer.h"
#include "plugins/poollib/sasbkombipufferfwwstation.h"
#include "plugins/poollib/sasbkombispeicherfwwstation.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/tests/beckenanlage.h"
#include "plugins/presetlib/heizkreis.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/presetlib/heizwaerme.h"
#include "plugins/presetlib/lastgang.h"
#include "plugins/presetlib/prozesswaerme.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/presetlib/wwetage.h"
#include "plugins/presetlib/wwetagegruppe.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/solarbasis/verschattung.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/hzgpuffersp.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/pufferspeicher.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/wwspbiv.h"
#include "plugins/storagelib/wwbereiter.h"
#include "plugins/storagelib/wwbereiterbiv.h"
#include "plugins/storagelib/wwbereitunghzg.h"
#include "plugins/storagelib/wwspmon.h"
#include "plugins/hersteller/basis/delegationsobj.h"
#include "plugins/hersteller/kompKemmer/kemmsakombipuffer.h"

namespace {

// The standard type-A system wrapped as a manufacturer's library wraps its
// systems: every operation passed on.
class TUmhuelltesTypA : public TDelegationsObj {
public:
  TUmhuelltesTypA() : TDelegationsObj({"Solaranlagen", "Tsatypa", "TSATYPA", "bench"}) {}
};

// The classes both type-A systems and their collector fields ask for, by
// registered name as the module manager would make them; Halvorn's around
// them.
TAbstractKomp* anlagenFabrik(const std::string&, const std::string& klasse) {
  const std::string k = Grossbuchstaben(klasse);
  TAbstractKomp* neu = nullptr;
  if (k == "TSATYPA") neu = new TSAtypA;
  else if (k == "TSATYPA_HZG") neu = new TSAtypA_Hzg;
  else if (k == "THVSATYPA") neu = new THVSAtypA;
  else if (k == "THVSATYPB_HZG") neu = new THalvornSystem(THVSAtypB_Hzg);
  else if (k == "THVKOLLEKTORFELD") neu = new THalvornKomponente(Thvkollektorfeld);
  else if (k == "THVKOLLEKTORFELDER2WT") neu = new THalvornKomponente(Thvkollektorfelder2WT);
  else if (k == "THVKOLLEKTORKREIS") neu = new THalvornKomponente(Thvkollektorkreis);
  else if (k == "THVWARMWASSERVERBRAUCHER") neu = new THalvornKomponente(THVwarmwasserverbraucher);
  else if (k == "THEIZWAERME") neu = new THeizwaerme;
  else if (k == "THEIZKREIS") neu = new THeizkreis;
  else if (k == "TKOLLEKTORFELDER2WT") neu = new TKollektorfelder2WT;
  else if (k == "THZGPUFFERSP") neu = new THzgPufferSp;
  else if (k == "TWETTER") neu = new TWetter;
  else if (k == "TWARMWASSERVERBRAUCHER") neu = new TWarmwasserverbraucher;
  else if (k == "TLASTGANG") neu = new TLastgang;
  else if (k == "TKOLLEKTORFELDER1") neu = new TKollektorfelder1;
  else if (k == "TSATYPAOW") neu = new TSAtypAOW;
  else if (k == "TSOLARKREIS") neu = new TSolarkreis;
  else if (k == "TKOLLEKTORKREIS06") neu = new TKollektorkreis06;
  else if (k == "TKOLLEKTORKREIS") neu = new TKollkreis;
  else if (k == "TFLACHKOLLEKTOR") neu = new TFlachKollektor;
  else if (k == "TROEHRENKOLLEKTOR") neu = new TRoehrenKollektor;
  else if (k == "TABSORBERMATTE") neu = new TAbsorberMatte;
  else if (k == "TVERSCHATTUNG") neu = new TVerschattung;
  else if (k == "TEXTERNERWT") neu = new TexternerWT;
  else if (k == "TWWSPBIV") neu = new TWWspbiv;
  else if (k == "TSATYPB") neu = new TSAtypB;
  else if (k == "TSATYPB_HZG") neu = new TSAtypB_Hzg;
  else if (k == "TWWSPMON") neu = new TWWspmon;
  else if (k == "TBRENNER_MOD") neu = new Tbrenner_mod;
  else if (k == "TSATYPB_DFT") neu = new TSAtypB_DFT;
  else if (k == "TSATYPB_DFT_EXTWT") neu = new TSAtypB_DFT_extWT;
  else if (k == "TWWSPEICHERORVAT") neu = new Twwspeicherorvat;
  else if (k == "TSA_SPANISCH") neu = new TSAtypA_Spanisch;
  else if (k == "TWWETAGEWUES_4") neu = new TWW_EtagenWUES;
  else if (k == "TWW_ETAGE") neu = new TWW_Etage;
  else if (k == "TSATYPA_NUR_HZG") neu = new TSAtypA_Nur_Hzg;
  else if (k == "TSATYPSIPHON") neu = new TSATypSiphon;
  else if (k == "TKOLLSCHWERKRAFT") neu = new TKollSchwerkraft;
  else if (k == "TSATYPA_DURCHLAUF") neu = new TSAtypA_Durchlauf;
  else if (k == "TSATYPA_DURCHLAUFOW") neu = new TSAtypA_DurchlaufOW;
  else if (k == "TSATYPA_WTHZG") neu = new TSAtypA_WTHzg;
  else if (k == "TPUFFERSPEICHERORVAT") neu = new Tpufferspeicherorvat;
  else if (k == "TSAELEKTRO") neu = new TSAElektro;
  else if (k == "TSASB_OHNEWT") neu = new TSAsb_ohneWT;
  else if (k == "TSASB_MITWT") neu = new TSAsb_mitWT;
  else if (k == "TSASB_TYPA") neu = new TSASB_typA;
  else if (k == "TSASB_TYPAHZG") neu = new TSAsb_typAhzg;
  else if (k == "TSASB_KOMBI") neu = new TSASB_kombi;
  else if (k == "TSASBKOMBIPUFFER") neu = new TSASBKombiPuffer;
  else if (k == "TSASBKOMBIPUFFERFWWSTATION") neu = new TSASBKombiPufferFWWStation;
  else if (k == "TSASBKOMBISPEICHERFWWSTATION") neu = new TSASBKombispeicherFWWStation;
  else if (k == "TKOLLEKTORFELDERSB1") neu = new TKollektorfelderSB1;
  else if (k == "TSCHWIMMBAD") neu = new TSchwimmbad;
  else if (k == "TSAELEKTROOW") neu = new TSAElektroOW;
  else if (k == "TSAPUFFERSPEICHER") neu = new TSAPufferspeicher;
  else if (k == "TSAPUFFERFWWSTATION") neu = new TSAPufferFWWStation;
  else if (k == "TSAORVATA1") neu = new TSAOrvatA1;
  else if (k == "TSAORVATA2") neu = new TSAOrvatA2;
  else if (k == "TSAORVATB") neu = new TSAOrvatB;
  else if (k == "TSAGAC1") neu = new TSAGAC1;
  else if (k == "TWWBEREITERUNDHZG") neu = new TwwbereiterundHzg;
  else if (k == "TWWBEREITERBIV1") neu = new TWWbereiterBiv1;
  else if (k == "TWWBEREITER") neu = new TWWbereiter;
  else if (k == "TSAKOMBIPUFFERFWWSTATION") neu = new TSAKombiPufferFWWstation;
  else if (k == "TSAPUFFERSPEICHER3ANBINDUNGEN") neu = new TSAPufferspeicher3anbindungen;
  else if (k == "TSAKOMBISPEICHERFWWSTATION") neu = new TSAKombispeicherFWWstation;
  else if (k == "TSAKOMBI") neu = new TSAKombi;
  else if (k == "TSAKOMBIPUFFER") neu = new TSAKombipuffer;
  else if (k == "TKOMBISPWT") neu = new TKombiSpWT;
  else if (k == "TSPEICHER03") neu = new TSpeicher03;
  else if (k == "TWWSTATION") neu = new TWWstation;
  else if (k == "TSAPW_2_1") neu = new TSAPW_2_1;
  else if (k == "TPROZESSWAERME") neu = new TProzesswaerme;
  else if (k == "TSASERAVON1") neu = new TSASeravon1;
  else if (k == "TPUFFERSPEICHER") neu = new TPufferSpeicher;
  else if (k == "TWWBEREITER") neu = new TWWbereiter;
  else if (k == "TSAAIR1") neu = new TSAAir1;
  else if (k == "QUELARAIRCIRCUIT") neu = new QuelarAirCircuit;
  else if (k == "QUELARAIRCOLLECTOR") neu = new QuelarAirCollector;
  else if (k == "TBUILDING") neu = new TBuilding;
  else if (k == "TRAUMVERBUND") neu = new TRaumverbund;
  else if (k == "TKEMMSATYPKOMBIPUFFER") neu = new TKemmSAKombiPuffer;
  else if (k == "TUMHUELLTESTYPA") neu = new TUmhuelltesTypA;
  if (neu != nullptr) ++Pfade().Urkompindex;
  return neu;
}

// Counts the passes of the year loop (every call of the system's step,
// discarded passes of a refined interval included) and the kept steps (a
// count registered as step state, so that a discarded pass takes its count
// back).
struct TZaehler {
  int64_t Durchgaenge = 0;
  int64_t Schritte = 0;
};
class TGezaehlteAnlage : public TSAtypA {
public:
  TZaehler Zaehler;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TSAtypA::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Zaehler.Schritte, sizeof Zaehler.Schritte);
  }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    if (schritt == nullptr) {
      ++Zaehler.Durchgaenge;
      ++Zaehler.Schritte;
    }
    TSAtypA::rechne(zeit, schritt);
  }
};

// The program folder of the build (weather, fuels database) and a user data
// folder of its own for the working copy of the fuels database, removed at
// the end.
class TProgrammumgebung {
public:
  TProgrammumgebung() {
    char muster[] = "/tmp/bench_satypa_XXXXXX";
    if (mkdtemp(muster) == nullptr) return;
    m_ordner = muster;
    setenv("XDG_DATA_HOME", m_ordner.c_str(), 1);
    TPfade& p = Pfade();
    p.Programmpfad = std::string(QUEL_PROGRAMM_DIR) + "/";
    p.Binpfad = p.Programmpfad + "bin/";
    p.Wetterpfad = p.Programmpfad + "Database/wetter/";
    p.Konfigurator.InstallName = "Quelvo";
    KopiereBrennstoffdatenbank();
    // The heating circuit writes its values with units from the user's table.
    p.Benutzerpfad = m_ordner + "/";
    SetzeEinheitensystem(0);
    m_fabrik = SetzeKomponentenFabrik(&anlagenFabrik);
  }
  ~TProgrammumgebung() {
    if (m_ordner.empty()) return;
    SetzeKomponentenFabrik(m_fabrik);
    std::error_code fehler;
    std::filesystem::remove_all(m_ordner, fehler);
  }
  bool Bereit() const { return !m_ordner.empty(); }

private:
  std::string m_ordner;
  TKomponentenFabrik m_fabrik = nullptr;
};

// One annual run from its set-up on, with hourly rows; the counts start
// from 0. Returns the size of the result file's text.
[[gnu::noinline]] size_t jahreslauf(TAbstractKomp& anlage, TZaehler& zaehler) {
  zaehler = TZaehler{};
  anlage.initrechne(true, nullptr);
  TZaehlpuffer puffer;
  std::ostream strom(&puffer);
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  lauf.Schritt = 6;
  lauf.Ausgabeintervall = 60;
  anlage.simuliere(lauf);
  return puffer.Zeichen;
}

// The measured run, out of line so that bench/callgrind-satypa counts the
// instructions of exactly these calls. Not a tail call, so that callgrind
// sees it return.
[[gnu::noinline]] void gemessenesJahr(TAbstractKomp& anlage, TZaehler& zaehler) {
  const size_t zeichen = jahreslauf(anlage, zaehler);
  benchmark::DoNotOptimize(zeichen);
}

// The annual value of a result of the system (a ratio as series 1 over 2).
double jahreswert(TAbstractKomp& anlage, const char* kurzname) {
  const Ergrec* e = anlage.findeErgrecKurz(kurzname);
  if (e == nullptr) return 0.0;
  return e->Einheit == 5 ? (e->Jahr2 != 0.0 ? e->Jahr / e->Jahr2 : 0.0) : e->Jahr;
}

// The year of the system, set up by `init` here; `zaehler` counts the
// passes and steps when the system counts them (else it stays 0 and the
// counts are not reported). The annual values of `ergebnisse` are counters.
struct TJahresergebnis {
  const char* Kurzname;
  const char* Zaehler;
  double Faktor;  // from the result's unit to the counter's
};
// `einrichten` changes the new system before its defaults are set.
void anlagenjahr(benchmark::State& state, TAbstractKomp* anlage, TZaehler* zaehler,
                 std::initializer_list<TJahresergebnis> ergebnisse, void (*einrichten)(TAbstractKomp&) = nullptr) {
  TZaehler ohne;
  TZaehler& z = zaehler != nullptr ? *zaehler : ohne;
  anlage->init(true, "Standard", nullptr, nullptr, 0, 0);
  if (einrichten != nullptr) einrichten(*anlage);
  anlage->setzedefaultwerte(0, nullptr);
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  if (!bereit) state.SkipWithError("the system refused the run");
  // One year before measuring, so that the measured years start with the
  // files read and the memory touched.
  else jahreslauf(*anlage, z);

  for (auto _ : state) {
    if (!bereit) break;
    gemessenesJahr(*anlage, z);
  }
  // Seconds per simulated year, per kept step and per pass; the counts of one year.
  const auto jeEinheit = benchmark::Counter::kIsRate | benchmark::Counter::kInvert;
  const double jahre = static_cast<double>(state.iterations());
  state.counters["s/Jahr"] = benchmark::Counter(jahre, jeEinheit);
  if (zaehler != nullptr) {
    state.counters["s/Schritt"] = benchmark::Counter(jahre * static_cast<double>(z.Schritte), jeEinheit);
    state.counters["s/Durchgang"] = benchmark::Counter(jahre * static_cast<double>(z.Durchgaenge), jeEinheit);
    state.counters["Durchgaenge"] = static_cast<double>(z.Durchgaenge);
    state.counters["Schritte"] = static_cast<double>(z.Schritte);
  }
  // What the year gave, so that a change of speed shows whether it changed
  // the results too: solar fractions and solar heats [kWh].
  for (const TJahresergebnis& e : ergebnisse) state.counters[e.Zaehler] = jahreswert(*anlage, e.Kurzname) * e.Faktor;
  GibKomponenteFrei(anlage);
}

// A new solar circuit holds six loops: one stays.
void einKollektorkreis(TAbstractKomp& anlage) {
  for (int i = 1; i < 6; ++i) static_cast<TStdSA&>(anlage).kollektorkreisentfernen();
}

// The year of a system made by the factory under its registered class name.
void klassenjahr(benchmark::State& state, const char* klasse, std::initializer_list<TJahresergebnis> ergebnisse,
                 void (*einrichten)(TAbstractKomp&) = nullptr) {
  TProgrammumgebung umgebung;
  if (!umgebung.Bereit()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TAbstractKomp* anlage = ErzeugeKomponente("Solaranlagen", klasse);
  if (anlage == nullptr) {
    state.SkipWithError("the system's class is not made");
    return;
  }
  anlagenjahr(state, anlage, nullptr, ergebnisse, einrichten);
}

void BM_SATypAJahr(benchmark::State& state) {
  TProgrammumgebung umgebung;
  if (!umgebung.Bereit()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  auto* anlage = new TGezaehlteAnlage;
  ++Pfade().Urkompindex;
  anlagenjahr(state, anlage, &anlage->Zaehler, {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SATypAJahr)->Unit(benchmark::kMillisecond);

void BM_SATypAHzgJahr(benchmark::State& state) {
  klassenjahr(state, "Tsatypa_hzg",
              {{"Deckung WW", "DeckungWW", 1.0},
               {"Deckung Hzg", "DeckungHzg", 1.0},
               {"E Solar WW", "ESolarWW_kWh", 1e-3},
               {"E Solar Hzg", "ESolarHzg_kWh", 1e-3}});
}
BENCHMARK(BM_SATypAHzgJahr)->Unit(benchmark::kMillisecond);

// Halvorn's type-A system of the same parameters, beside the type-A year:
// its wrappers pass every step on to the standard components.
void BM_HalvornHVA1Jahr(benchmark::State& state) {
  klassenjahr(state, "THVSATYPA", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_HalvornHVA1Jahr)->Unit(benchmark::kMillisecond);

// One drawing of Halvorn's largest scheme (its type-B system with heating)
// on Qt pictures, Halvorn's parts' pictures loaded anew.
void BM_HalvornSchema(benchmark::State& state) {
  TProgrammumgebung umgebung;
  if (!umgebung.Bereit()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  TPfade& p = Pfade();
  p.BinBilderpfad = p.Binpfad + "Images/";
  p.ExtraBitmapPfad = p.BinBilderpfad + "extrabitmaps/";
  p.StandardBitmapPfad = p.BinBilderpfad + "standardbitmaps/";
  TAbstractKomp* anlage = ErzeugeKomponente("Solaranlagen", "THVSATYPB_HZG");
  if (anlage == nullptr) {
    state.SkipWithError("the system's class is not made");
  } else {
    anlage->init(true, "Standard", nullptr, nullptr, 0, 0);
    // The first drawing loads the standard parts' pictures, which they keep
    // for every later one, as in a window that shows the scheme again.
    TPunkt zuerst;
    anlage->initpaint({0, 0}, zuerst, true);
    for (auto _ : state) {
      TPunkt l;
      anlage->initpaint({0, 0}, l, true);
      benchmark::DoNotOptimize(l);
    }
  }
  GibKomponenteFrei(anlage);
  SetzeZeichenBackend(nullptr);
}
BENCHMARK(BM_HalvornSchema)->Unit(benchmark::kMillisecond);

// The type-A system with a solar circuit of one loop of the default
// collectors, beside the type-A year (callgrind-satypa counts it with
// BM_SATypAOWJahr).
void BM_SATypAOWJahr(benchmark::State& state) {
  klassenjahr(state, "TSAtypAOW", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}},
              einKollektorkreis);
}
BENCHMARK(BM_SATypAOWJahr)->Unit(benchmark::kMillisecond);

}  // namespace

// The two-store system of type B with its default components (the same
// field, draw and boiler as the type-A year, a solar store and a standby
// store in series), beside the type-A year (callgrind-satypa counts it with
// BM_SATypBJahr).
void BM_SATypBJahr(benchmark::State& state) {
  klassenjahr(state, "Tsatypb", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SATypBJahr)->Unit(benchmark::kMillisecond);

// The two directly fired two-store systems with one loop of the default
// collectors (the preheat store a monovalent store, or a catalogue tank
// charged through the circuit's exchanger), beside the type-A year
// (callgrind-satypa counts them with BM_SATypBDFTJahr and
// BM_SATypBDFTextWTJahr).
void DFTJahr(benchmark::State& state, const char* klasse) {
  klassenjahr(state, klasse, {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}},
              einKollektorkreis);
}
void BM_SATypBDFTJahr(benchmark::State& state) { DFTJahr(state, "TSAtypB_DFT"); }
BENCHMARK(BM_SATypBDFTJahr)->Unit(benchmark::kMillisecond);
void BM_SATypBDFTextWTJahr(benchmark::State& state) { DFTJahr(state, "TSAtypB_DFT_extWT"); }
BENCHMARK(BM_SATypBDFTextWTJahr)->Unit(benchmark::kMillisecond);

// The solar store system with heat-transfer stations of the example
// "Wohnungsstationen" (one loop of the default collectors, the stations of
// two floors with their heaters from the shipped component library),
// beside the type-A year (callgrind-satypa counts it with
// BM_SATypASpanischJahr). Of its year about a third goes to the store's
// step, a sixth each to the floors of the stations and to the circuit, and
// a fifth to summing and writing the results; it needs some 1.4 times the
// type-A year's instructions.
void BM_SATypASpanischJahr(benchmark::State& state) {
  TProgrammumgebung umgebung;
  if (!umgebung.Bereit()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  Pfade().Komponentenpfad = Pfade().Programmpfad + "Database/Components/";
  TAbstractKomp* anlage = ErzeugeKomponente("Solaranlagen", "TSA_spanisch");
  if (anlage == nullptr) {
    state.SkipWithError("the system's class is not made");
    return;
  }
  anlagenjahr(state, anlage, nullptr, {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}},
              einKollektorkreis);
  Pfade().Komponentenpfad.clear();
}
BENCHMARK(BM_SATypASpanischJahr)->Unit(benchmark::kMillisecond);
// The two-store system with space heating with its nine default components
// (the type-B stores, the heat demand, the heating circuits, the field with
// two heat exchangers and the heating buffer), beside the type-A year
// (callgrind-satypa counts it with BM_SATypBHzgJahr).
void BM_SATypBHzgJahr(benchmark::State& state) {
  klassenjahr(state, "Tsatypb_hzg",
              {{"Deckung WW", "DeckungWW", 1.0},
               {"Deckung Hzg", "DeckungHzg", 1.0},
               {"E Solar WW", "ESolarWW_kWh", 1e-3},
               {"E Solar Hzg", "ESolarHzg_kWh", 1e-3}});
}
BENCHMARK(BM_SATypBHzgJahr)->Unit(benchmark::kMillisecond);
// The heating-only system of the example "Nur Heizung" with its six default
// components (heat demand, heating circuits, the field with one connection,
// the heating buffer and the boiler), beside the type-A year
// (callgrind-satypa counts it with BM_SATypANurHzgJahr). It needs some 0.75
// times the type-A year's instructions: it has no hot-water draw; of its
// year about 30 % go to the buffer's step, 17 % to the collector field and
// a third to summing and writing the results.
void BM_SATypANurHzgJahr(benchmark::State& state) {
  klassenjahr(state, "TSAtypA_Nur_Hzg", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E Solar Hzg", "ESolarHzg_kWh", 1e-3}});
}
BENCHMARK(BM_SATypANurHzgJahr)->Unit(benchmark::kMillisecond);

// The thermosiphon system of the example "Thermosiphon" (the gravity loop
// with two collectors, a 0.3 m³ store in the attic, the once-through heater
// after it), beside the type-A year (callgrind-satypa counts it with
// BM_SATypSiphonJahr). It needs some 0.7 times the type-A year's
// instructions: one store and a loop without a heat exchanger. Of its year
// two fifths go to the store's step, a fifth to summing and writing the
// results, an eighth to the gravity loop with its collector loop and a
// tenth to saving the step state for repeated minutes.
void BM_SATypSiphonJahr(benchmark::State& state) {
  klassenjahr(state, "TsaTypSiphon", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SATypSiphonJahr)->Unit(benchmark::kMillisecond);

// The two once-through heater systems of the example (a monovalent store
// and a heater of the default boiler in place of the bivalent store and
// boiler; the circuit's variant with one loop of the default collectors),
// beside the type-A year (callgrind-satypa counts them with
// BM_SATypADurchlaufJahr and BM_SATypADurchlaufOWJahr). The field's year
// needs some 0.9 times the type-A year's instructions, the circuit's some
// 1.05: of the minute step more than half goes to the monovalent store's
// step, the rest to the collector side, consumer and heater; the year
// loop's summing and writing of the results takes about a third of the
// whole.
void BM_SATypADurchlaufJahr(benchmark::State& state) {
  klassenjahr(state, "Tsatypa_Durchlauf", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SATypADurchlaufJahr)->Unit(benchmark::kMillisecond);
void BM_SATypADurchlaufOWJahr(benchmark::State& state) {
  klassenjahr(state, "Tsatypa_DurchlaufOW", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}},
              einKollektorkreis);
}
BENCHMARK(BM_SATypADurchlaufOWJahr)->Unit(benchmark::kMillisecond);

// The type-A system with space heating through a heat exchanger of the
// example "Heizung ueber WT" (its eight default components: the catalogue
// buffer behind the field's heating exchanger), beside the type-A year
// (callgrind-satypa counts it with BM_SATypAWTHzgJahr). It needs some 1.6
// times the type-A year's instructions: of its year about 28 % go to the
// catalogue buffer's step, 22 % to the hot-water store, 18 % to summing and
// writing the results and 10 % to the collector field with its loop.
void BM_SATypAWTHzgJahr(benchmark::State& state) {
  klassenjahr(state, "Tsatypa_WThzg",
              {{"Deckung WW", "DeckungWW", 1.0},
               {"Deckung Hzg", "DeckungHzg", 1.0},
               {"E Solar WW", "ESolarWW_kWh", 1e-3},
               {"E Solar Hzg", "ESolarHzg_kWh", 1e-3}});
}
BENCHMARK(BM_SATypAWTHzgJahr)->Unit(benchmark::kMillisecond);

// The two heating-rod systems of the examples "Elektroheizstab" and
// "Elektroheizstab mit Solarkreis" (the type-A store reheated by its rod,
// no boiler; the circuit's variant with one loop of the default
// collectors), beside the type-A year (callgrind-satypa counts them with
// BM_SAElektroJahr and BM_SAElektroOWJahr). The field's year needs some
// 0.96 times the type-A year's instructions (no boiler to step), the
// circuit's some 1.1 (its circuit's step costs a third more than the
// field's, its store's some 13 % more): of each year about 44 % go to the
// store's step, 16 % (field) or 19 % (circuit) to the collector side, and
// the year loop's summing and writing of the results takes about 30 %.
void BM_SAElektroJahr(benchmark::State& state) {
  klassenjahr(state, "Tsaelektro", {{"Deckung WW", "DeckungWW", 1.0}, {"E-ZusatzHzg", "EZusatz_kWh", 1e-3}});
}
BENCHMARK(BM_SAElektroJahr)->Unit(benchmark::kMillisecond);
void BM_SAElektroOWJahr(benchmark::State& state) {
  klassenjahr(state, "TsaelektroOW", {{"Deckung WW", "DeckungWW", 1.0}, {"E-ZusatzHzg", "EZusatz_kWh", 1e-3}},
              einKollektorkreis);
}
BENCHMARK(BM_SAElektroOWJahr)->Unit(benchmark::kMillisecond);

// The buffer-store system with system controller of the example
// "Pufferspeicher mit Systemregelung" (its seven default components: a
// solar circuit of one loop, the general tank, the fresh-water station, heat
// demand, heating circuit and boiler), beside the type-A year
// (callgrind-satypa counts it with BM_SAPufferspeicherJahr). It needs some
// 2.2 times the type-A year's instructions (1,490 million a year against
// 692 million; the bundled examples 1,485 against 660 million,
// bench/beispieljahre). Of its year 46 % go to the general tank's step
// (40 % in its layered model), 16 % to the year loop's summing and writing
// of the results, 10 % to the solar circuit, 10 % to the fresh-water
// station (7 % its exchanger, whose search of the primary flow tries as a
// rule two trial flows: where the last step's search ended and the one
// below) and 5 % to the copies of the step state for the passes that may
// be refined.
void BM_SAPufferspeicherJahr(benchmark::State& state) {
  klassenjahr(state, "TSAPufferspeicher", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}},
              einKollektorkreis);
}
BENCHMARK(BM_SAPufferspeicherJahr)->Unit(benchmark::kMillisecond);

// The buffer-store system with fresh-water station of the example
// "Pufferspeicher mit Frischwasserstation" (its seven default components:
// the collector field with its exchanger, the catalogue buffer, the
// fresh-water station, heat demand, heating circuit and boiler), beside the
// type-A year (callgrind-satypa counts it with BM_SAPufferFWWStationJahr).
// It needs some 1.43 times the type-A example's instructions (933 million
// a year against 651 million): 40 % of its year go to the catalogue
// tank's step (most of it mixing the layers), 13 % to the station, 11 % to
// the collector field with its exchanger's loop and about 19 % to the year
// loop's summing and writing of the results.
void BM_SAPufferFWWStationJahr(benchmark::State& state) {
  klassenjahr(state, "TSAPufferFWWStation", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_SAPufferFWWStationJahr)->Unit(benchmark::kMillisecond);
// The catalogue buffer system A1 of the example "Katalogsystem A1" (its
// eight default components: the collector field with its exchanger, the
// catalogue buffer, the hot-water heater with its exchanger and standby
// tank, the consumer, heat demand, heating circuit and boiler), beside the
// type-A year (callgrind-satypa counts it with BM_SAOrvatA1Jahr). It needs
// some 1.81 times the type-A example's instructions (1,181 million a year
// against 651 million): 55 % of its year go to the two catalogue tanks'
// steps (the buffer and the heater's standby tank, most of it mixing the
// layers; the heater with its tank and exchanger 31 %) and about 9 % to
// the year loop's writing of the results.
void BM_SAOrvatA1Jahr(benchmark::State& state) {
  klassenjahr(state, "TSAOrvatA1", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_SAOrvatA1Jahr)->Unit(benchmark::kMillisecond);
// The large system A2 of the example "Katalogsystem A2" (the components of
// the catalogue buffer system A1, the boiler in the supply line), beside
// the type-A year (callgrind-satypa counts it with BM_SAOrvatA2Jahr). It
// needs some 1.80 times the type-A example's instructions (1,152 million a
// year against 640 million): 55 % of its year go to the two catalogue
// tanks' steps (the buffer and the heater's standby tank, most of it
// mixing the layers; the heater with its tank and exchanger 33 %), 9 % to
// the collector field with its exchanger's loop and about 19 % to the year
// loop's step state and its summing and writing of the results.
void BM_SAOrvatA2Jahr(benchmark::State& state) {
  klassenjahr(state, "TSAOrvatA2", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_SAOrvatA2Jahr)->Unit(benchmark::kMillisecond);
// The large system B of the example "Katalogsystem B" (the field and the
// catalogue buffer of A2, the one-store bivalent preparer with its
// exchanger, its catalogue store and its boiler on the buffer's controlled
// draw-off), beside the type-A year (callgrind-satypa counts it with
// BM_SAOrvatBJahr). It needs some 1.98 times the type-A year's
// instructions here (1,190 million a year against 600 million; in a batch
// run, which writes more, about 1.5 times the type-A example's 0.86
// billion): 63 % of its year go to the two catalogue tanks' steps (the
// buffer and the preparer's store, a third of it mixing the layers), 41 %
// to the preparer with its store, exchanger and boiler, 8 % to the
// collector field with its exchanger's loop, and about 17 % to the year
// loop's step state and its summing and writing of the results. A pass
// the field asks to refine ends before the consumer and the preparer.
void BM_SAOrvatBJahr(benchmark::State& state) {
  klassenjahr(state, "TSAOrvatB", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SAOrvatBJahr)->Unit(benchmark::kMillisecond);
// The firm system GAC1 of the example "Firmensystem GAC1" (the field, the
// general multi-port store and the charging system with heating as its
// station, with the heat demand), beside the type-A year
// (callgrind-satypa counts it with BM_SAGAC1Jahr). It needs some 2.9
// times the type-A year's instructions here (1,832 million a year against
// 640 million; 1,649 against 600 million in a release build): 51 % of its
// year go to the station (42 % to its two catalogue stores' steps, the
// rest to its exchanger, boiler and heating circuit), 24 % to the general
// store's step and about 15 % to the year loop's step state and its
// summing and writing of the results.
void BM_SAGAC1Jahr(benchmark::State& state) {
  klassenjahr(state, "TSAGAC1", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SAGAC1Jahr)->Unit(benchmark::kMillisecond);

// The quick design's daily balance of B (and of every system on the base's
// quick design): the cells of the four storage depths for the ten target
// fractions on a year of daily values that swing between sunny and dull
// days (Q = 10 kWh, G and H by the season and every third day a third).
// Some 0.36 ms, under 1 % of the type-A year's 54 ms: each depth's passes
// grow the area until the utilisation falls below 0.25, each pass a few
// sweeps over the 365 days.
void BM_SchnellauslegungZellen(benchmark::State& state) {
  auto assi = std::make_unique<TQUEL_assiData>();
  for (int d = 0; d < AuslegungTage; ++d) {
    const double jahreszeit = 3.0 + 2.5 * std::sin((d - 80) * 2.0 * 3.14159265358979 / 365.0);
    const double g = d % 3 == 0 ? jahreszeit / 3.0 : jahreszeit;
    assi->Einstrahlung[d] = g;
    assi->Absorbiert[d] = 0.6 * g;
    assi->WWBedarf[d] = 10.0;
    assi->Heizbedarf[d] = 0.0;
  }
  double summe = 0.0;
  for (auto _ : state) {
    const TAuslegungstabellen t = SchaetzeDeckung(*assi);
    summe += t.Flaechenfaktor[3][2];
    benchmark::DoNotOptimize(summe);
  }
}
BENCHMARK(BM_SchnellauslegungZellen)->Unit(benchmark::kMicrosecond);
// The buffer store with fresh-water station and heating of the example
// "Pufferspeicher mit Frischwasserstation A18": the components of the
// buffer-store system with system controller, without the controller.
// It needs some 1,366 million instructions a year (callgrind-satypa), 0.94
// times the buffer-store system with system controller: 47 % of its year
// go to the general tank's step (most of it mixing the layers), 12 % to
// the station and 10 % to the solar circuit.
void BM_SAKombiPufferJahr(benchmark::State& state) {
  klassenjahr(state, "TSAKombiPufferFWWstation",
              {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}}, einKollektorkreis);
}
BENCHMARK(BM_SAKombiPufferJahr)->Unit(benchmark::kMillisecond);

// The process-heat system on the general tank with the boiler in series of
// the example "Prozesswaerme A14.1" (its five default components: the
// collector field with its exchanger, the general tank, the boiler and the
// process load), beside the type-A year (callgrind-satypa counts it with
// BM_SAPW21Jahr). It needs some 602 million instructions a year, 0.93
// times the type-A year's 651 million: 46 % of its year go to the general
// tank's step (23 % mixing its layers, 7 % its losses and sensors, 3 % its
// lance), 12 % to the collector field with its exchanger, 3 % to the
// boiler, 1 % to the process load, 23 % to the year loop's summing and
// writing of the results and 8 % to the copies of the step state.
void BM_SAPW21Jahr(benchmark::State& state) {
  klassenjahr(state, "TSAPW_2_1", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_SAPW21Jahr)->Unit(benchmark::kMillisecond);

// The buffer-store system with three connections of the example
// "Pufferspeicher mit drei Anbindungen": the components of the buffer-store
// system with system controller, a second general tank and the circulation
// exchanger. It needs some 1,984 million instructions a year
// (callgrind-satypa), 3.05 times the type-A year's 651 million: 56 % of its
// year go to the two general tanks' steps (27 % mixing their layers), 8 % to
// the station, 7 % to the two exchangers (the station's and the idle
// circulation exchanger of the example, whose consumer has no circulation),
// 7 % to the solar circuit, 15 % to the year loop's summing and writing of
// the results and 5 % to the copies of the step state.
void BM_SAPufferspeicher3Jahr(benchmark::State& state) {
  klassenjahr(state, "TSAPufferspeicher3anbindungen",
              {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}}, einKollektorkreis);
}
BENCHMARK(BM_SAPufferspeicher3Jahr)->Unit(benchmark::kMillisecond);
// The buffer store with fresh-water station and boiler-fed heating of the
// example "Pufferspeicher mit Frischwasserstation und Kesselheizung": the
// components of the A18 system, the boiler feeding the heating and the
// heating return through the store while it is warmer. It needs some
// 1,363 million instructions a year (callgrind-satypa), 1.58 times the
// type-A year's 861 million and as much as the A18 system: 46 % of its year
// go to the general tank's step (21 % its mixing of the layers), 12 % to
// the station and 10 % to the solar circuit.
void BM_SAKombispeicherJahr(benchmark::State& state) {
  klassenjahr(state, "TSAKombispeicherFWWstation",
              {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}}, einKollektorkreis);
}
BENCHMARK(BM_SAKombispeicherJahr)->Unit(benchmark::kMillisecond);

// The manufacturer's buffer-store system of the example "Seravon 1" (its
// eight default components: the collector field with its exchanger, the
// manufacturer's buffer tank, the hot-water heater with its exchanger and
// catalogue tank, the consumer, heat demand, heating circuit and boiler),
// beside the type-A year (callgrind-satypa counts it with BM_SASeravon1Jahr).
// It needs some 1,479 million instructions a year, 2.27 times the type-A
// year's 651 million: 37 % of its year go to the heater's step (33 % its
// catalogue tank's), 19 % to the buffer tank's step, the two tanks' mixing
// of their layers making 23 % of the whole; 9 % to the collector field
// with its exchanger, 8 % to the year loop's summing and 7 % to its
// writing of the results and 6 % to the copies of the step state.
void BM_SASeravon1Jahr(benchmark::State& state) {
  klassenjahr(state, "TSASeravon1", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_SASeravon1Jahr)->Unit(benchmark::kMillisecond);

// The combination-store system of the example "Kombispeicher" (its seven
// default components: the collector field with its loop, the combination
// store with its hot-water exchanger, heat demand, heating circuit and
// boiler), beside the type-A year (callgrind-satypa counts it with
// BM_SAKombiJahr). It needs some 978 million instructions a year, 1.50
// times the type-A year's 651 million: 53 % of its year go to the
// combination store's step (26 % its hot-water exchanger's walk through
// the layers, a third of it in the exponential of each layer's exchange,
// some eight a step; 8 % mixing the layers), 9 % to the year loop's
// writing and 8 % to its summing of the results, 8 % to the collector
// field, 7 % to the copies of the step state for the passes that may be
// refined and 3 % to the heating circuit.
void BM_SAKombiJahr(benchmark::State& state) {
  klassenjahr(state, "Tsakombi", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_SAKombiJahr)->Unit(benchmark::kMillisecond);

// Kemmer's tested combi-store system of the same parameters: the combination-
// store system above through the wrapper, whose one forwarded call per
// operation should add at most 2 % to the year (callgrind-satypa counts it
// with BM_KemmerKombiJahr).
void BM_KemmerKombiJahr(benchmark::State& state) {
  klassenjahr(state, "TKEMMSATYPKOMBIPUFFER", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}});
}
BENCHMARK(BM_KemmerKombiJahr)->Unit(benchmark::kMillisecond);

// The type-A system through the wrapper, beside BM_SATypAJahr: at most 1.02
// times its year.
void BM_SATypAUmhuelltJahr(benchmark::State& state) {
  klassenjahr(state, "TUMHUELLTESTYPA", {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}});
}
BENCHMARK(BM_SATypAUmhuelltJahr)->Unit(benchmark::kMillisecond);

// The combi-buffer system of the example "Kombipuffer" (the combination-
// store system's components, its store the library's combination buffer:
// the class's tank with its heating side's own backup control), beside
// the type-A year (callgrind-satypa counts it with BM_SAKombipufferJahr).
// It needs some 1,004 million instructions a year, 1.54 times the type-A
// year's 651 million (the combination-store system's 981 million): 57 %
// of its year go to the combination store's step (30 % its hot-water
// exchanger's walk through the layers, a third of that in the exponential
// of each layer's exchange; 8 % mixing the layers), 8 % to the year
// loop's writing and 7 % to its summing of the results, 8 % to the
// collector field, 7 % to the copies of the step state for the passes
// that may be refined, 2 % each to the heating circuit and the boiler.
void alsKombipuffer(TAbstractKomp& anlage) {
  dynamic_cast<TKombiSpWT&>(*anlage.getUnterkomponenten()[KombiPlatzSpeicher]).WTParameter().Kombi.Hzgpuffer = 1;
}
void BM_SAKombipufferJahr(benchmark::State& state) {
  klassenjahr(state, "Tsakombipuffer", {{"Deckung Ges.", "DeckungGes", 1.0}, {"E-Solar", "ESolar_kWh", 1e-3}},
              alsKombipuffer);
}
BENCHMARK(BM_SAKombipufferJahr)->Unit(benchmark::kMillisecond);

// The swimming pool alone: the default outdoor pool without streams in the
// test system on the bundled weather, beside the type-A year
// (callgrind-satypa counts it with BM_SchwimmbadJahr). It needs some 154
// million instructions a year, 0.24 times the type-A year's 651 million:
// 68 % go to the pool's step (a seventh of that to the two fractional
// powers of the convection coefficients, a tenth to the exponentials of
// the three saturation pressures), 10 % to the year loop's writing and 5 %
// each to its summing and to the copies of the step state.
void BM_SchwimmbadJahr(benchmark::State& state) {
  TProgrammumgebung umgebung;
  TBeckenanlage becken;
  if (!umgebung.Bereit() || !becken.Bereit) {
    state.SkipWithError("no temporary folder or no weather");
    return;
  }
  TZaehler zaehler;
  jahreslauf(*becken.Anlage, zaehler);
  for (auto _ : state) gemessenesJahr(*becken.Anlage, zaehler);
  const double jahre = static_cast<double>(state.iterations());
  state.counters["s/Jahr"] = benchmark::Counter(jahre, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["T_SB_mittel"] = becken.quotient("T-SB mittl.");
}
BENCHMARK(BM_SchwimmbadJahr)->Unit(benchmark::kMillisecond);

// The pool system of the example "Schwimmbad B6" (weather, the default
// collector field and the default outdoor pool whose water flows through
// the collectors), beside the type-A year (callgrind-satypa counts it with
// BM_SASB_ohneWTJahr). It needs some 630 million instructions a year, 0.97
// times the type-A year's 651 million: 49 % go to the pool's step (twice
// the pool alone's, since the field's refined intervals step the pool in
// one-minute passes too), 20 % to the collector field and most of the rest
// to the year loop's summing and writing of the results.
void BM_SASB_ohneWTJahr(benchmark::State& state) {
  klassenjahr(state, "Tsasb_ohneWT", {{"E-SB Solar", "ESBSolar_kWh", 1e-3}, {"Nutzungsgrad", "Nutzungsgrad", 1.0}});
}
BENCHMARK(BM_SASB_ohneWTJahr)->Unit(benchmark::kMillisecond);

// The pool system of the example "Schwimmbad B6.2" (weather, the default
// collector field for several consumers charging the default outdoor pool
// through its own heat exchanger, the default boiler heating the pool
// through the external heat exchanger while the pool asks), beside the
// type-A year (callgrind-satypa counts it with BM_SASB_mitWTJahr). It needs
// some 490 million instructions a year, 0.76 times the type-A year's 651
// million: 30 % go to the pool's step, 27 % to the collector field (a third
// of that to its choice of the consumer, which it makes every step even for
// the one connection), 24 % to the year loop's summing and writing of the
// results and 6 % to its step-state store; the exchanger and the boiler
// take little, idle most of the year.
void BM_SASB_mitWTJahr(benchmark::State& state) {
  klassenjahr(state, "Tsasb_mitWT",
              {{"E-SB Solar", "ESBSolar_kWh", 1e-3}, {"E-ZusatzHzg", "EZusatzHzg_kWh", 1e-3}, {"Deckung-SB", "DeckungSB", 1.0}},
              [](TAbstractKomp& anlage) {
                static_cast<TSchwimmbad&>(*anlage.getUnterkomponenten()[SBWTPlatzSchwimmbad]).Parameter.mitNachheizung = 1;
                anlage.setzekomponenten();
              });
}
BENCHMARK(BM_SASB_mitWTJahr)->Unit(benchmark::kMillisecond);

// The hot-water and pool system of the example "Warmwasser und Schwimmbad
// B1" (the type-A system's consumer, bivalent store and boiler with the
// default collector field for several consumers charging the store first
// and the default outdoor pool through its own heat exchanger), beside the
// type-A year (callgrind-satypa counts it with BM_SASB_typAJahr). It needs
// some 934 million instructions a year, 1.35 times the type-A year's 694
// million: 24 % go to the store's step, 19 % to the pool's (most of it its
// heat balance, computed all year though the pool takes solar heat only in
// its season), 17 % to the collector field's choice and charge of its two
// connections and 11 % to the year loop's writing of the results; the
// exchanger and the boiler take little.
void BM_SASB_typAJahr(benchmark::State& state) {
  klassenjahr(state, "TSASB_typA",
              {{"Deckung WW", "DeckungWW", 1.0}, {"E Solar WW", "ESolarWW_kWh", 1e-3}, {"E-SB Solar", "ESBSolar_kWh", 1e-3}});
}
BENCHMARK(BM_SASB_typAJahr)->Unit(benchmark::kMillisecond);

// The hot-water, heating and pool system of the example "Warmwasser,
// Heizung und Schwimmbad B3" (the B1 example's consumer, store, boiler,
// field and pool with the default heat demand, heating circuits and
// heating buffer), beside the type-A years with and without heating
// (callgrind-satypa counts it with BM_SASB_typAHzgJahr).
void BM_SASB_typAHzgJahr(benchmark::State& state) {
  klassenjahr(state, "TSASB_typAhzg",
              {{"Deckung WW", "DeckungWW", 1.0},
               {"Deckung Hzg", "DeckungHzg", 1.0},
               {"E Solar WW", "ESolarWW_kWh", 1e-3},
               {"E Solar Hzg", "ESolarHzg_kWh", 1e-3},
               {"E-SB Solar", "ESBSolar_kWh", 1e-3}});
}
BENCHMARK(BM_SASB_typAHzgJahr)->Unit(benchmark::kMillisecond);

// The combination-store system with a pool of the example "Kombispeicher
// mit Schwimmbad B5" (the combination-store example's consumer, heat
// demand, heating circuits, combination store and boiler with the default
// collector field for several consumers charging the store first and the
// default outdoor pool through its own heat exchanger), beside the type-A
// year (callgrind-satypa counts it with BM_SASB_kombiJahr). It needs some
// 1,072 million instructions a year, 1.68 times the type-A year's 637
// million: 41 % go to the combination store's step, 14 % to the exchanger
// and the pool (11 % the pool's heat balance, computed all year), 10 % to
// the year loop's writing of the results; the field, the heating side,
// the consumer and the boiler share the rest of the system's step (19 %).
void BM_SASB_kombiJahr(benchmark::State& state) {
  klassenjahr(state, "TSASB_Kombi",
              {{"Deckung WW", "DeckungWW", 1.0},
               {"Deckung Hzg", "DeckungHzg", 1.0},
               {"E Solar Kombi", "ESolarKombi_kWh", 1e-3},
               {"E-SB Solar", "ESBSolar_kWh", 1e-3}});
}
BENCHMARK(BM_SASB_kombiJahr)->Unit(benchmark::kMillisecond);

// The combi-buffer system with a pool of the example "Kombipuffer mit
// Schwimmbad B5.5" (its circuit with one loop of the default collectors,
// its store the library's combination buffer, the default heat demand,
// heating circuits, boiler and outdoor pool with its two exchangers),
// beside the type-A year (callgrind-satypa counts it with
// BM_SASBKombiPufferJahr). It needs some 1,823 million instructions a year,
// 2.86 times the type-A year's 637 million: 46 % of its year go to the
// combination store's step (22 % its hot-water exchanger's walk through the
// layers), 13 % to the pool's, 8 % to the solar circuit's, 7 % to the year
// loop's summing and 5 % each to its writing and to the copies of the step
// state. The store and the pool step more often than in the combi-buffer
// system: the circuit's return, smoothed against the store's or the pool
// exchanger's, asks for one-minute steps when it lies more than 10 K off,
// as it does at each switch between store and pool.
void alsKombipufferMitPool(TAbstractKomp& anlage) {
  einKollektorkreis(anlage);
  dynamic_cast<TKombiSpWT&>(*anlage.getUnterkomponenten()[KPSBPlatzSpeicher]).WTParameter().Kombi.Hzgpuffer = 1;
}
void BM_SASBKombiPufferJahr(benchmark::State& state) {
  klassenjahr(state, "TSASBKombiPuffer",
              {{"Deckung Ges.", "DeckungGes", 1.0},
               {"E-Solar", "ESolar_kWh", 1e-3},
               {"E-Solar an Schwimmbad", "ESolarSB_kWh", 1e-3}},
              alsKombipufferMitPool);
}
BENCHMARK(BM_SASBKombiPufferJahr)->Unit(benchmark::kMillisecond);

// The buffer-store system with fresh-water station and a pool of the
// example "Pufferspeicher, Frischwasserstation und Schwimmbad B18" (its
// circuit with one loop of the default collectors, the default general
// buffer store, station, heat demand, heating circuits, boiler and outdoor
// pool with its two exchangers), beside the type-A year (callgrind-satypa
// counts it with BM_SASBKombiPufferFWWStationJahr). It needs some 1,808
// million instructions a year, 2.92 times the type-A year's 619 million:
// 39 % of its year go to the general tank's step (18 % mixing its layers),
// 14 % to the pool's, 9 % to the solar circuit's, 7 % to the station's, 6 %
// to the two exchangers', 13 % to the year loop's summing and writing and
// 4 % to the copies of the step state. The buffer store with fresh-water
// station and heating alone needs 1,366 million.
void BM_SASBKombiPufferFWWStationJahr(benchmark::State& state) {
  klassenjahr(state, "TSASBKombiPufferFWWstation",
              {{"Deckung Ges.", "DeckungGes", 1.0},
               {"E-Solar", "ESolar_kWh", 1e-3},
               {"E-Solar an Schwimmbad", "ESolarSB_kWh", 1e-3}},
              einKollektorkreis);
}
BENCHMARK(BM_SASBKombiPufferFWWStationJahr)->Unit(benchmark::kMillisecond);

// The combi-store system with fresh-water station and a pool of the example
// "Kombispeicher, Frischwasserstation und Schwimmbad B17" (the components of
// the B18 system, the boiler feeding the heating and the heating return
// lifted through the store while it is warmer), beside the type-A year
// (callgrind-satypa counts it with BM_SASBKombispeicherFWWStationJahr). It
// needs some 1,809 million instructions a year, 2.92 times the type-A
// year's 620 million and as much as the B18 system (the system without the
// pool: 1,248 million): 39 % of its year go to the general tank's step
// (18 % its mixing of the layers), 16 % to the pool's solar exchanger and
// the pool (14 % the pool's heat balance, computed all year), 9 % to the
// solar circuit, 7 % to the station, 8 % to the year loop's summing and 5 %
// to its writing; the heating circuit and the boiler with what the system
// hands them (the boiler's outlet, its three returns) 5 %.
void BM_SASBKombispeicherFWWStationJahr(benchmark::State& state) {
  klassenjahr(state, "TSASBKombispeicherFWWstation",
              {{"Deckung Ges.", "DeckungGes", 1.0},
               {"E-Solar", "ESolar_kWh", 1e-3},
               {"E-Solar an Schwimmbad", "ESolarSB_kWh", 1e-3}},
              einKollektorkreis);
}
BENCHMARK(BM_SASBKombispeicherFWWStationJahr)->Unit(benchmark::kMillisecond);

// The air heating system of the example "Luftkollektoranlage" with its
// default components (the air-collector circuit with two collectors, the
// dynamic building of two zones, the boiler, the weather), in the one-minute
// steps it asks for, beside the type-A year (callgrind-satypa counts it with
// BM_SAAir1Jahr). It needs 9.3 G instructions a year, 15.6 times the 0.60 G
// of this type-A year (10.8 times the 0.86 G of the type-A example in a
// batch run): the building's step 73 % of them (its room groups' network
// solver alone 52 %), the circuit with its collector 15 %, the year loop's
// sums and rows, the system's own work, the weather and the boiler the
// other 12 %.
void BM_SAAir1Jahr(benchmark::State& state) {
  TProgrammumgebung umgebung;
  if (!umgebung.Bereit()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The building's use profiles come from the shipped component library.
  Pfade().Komponentenpfad = Pfade().Programmpfad + "Database/Components/";
  TAbstractKomp* anlage = ErzeugeKomponente("Solaranlagen", "TSAAir1");
  if (anlage == nullptr) {
    state.SkipWithError("the system's class is not made");
    return;
  }
  anlagenjahr(state, anlage, nullptr,
              {{"Deckung Ges.", "DeckungGes", 1.0}, {"E Lufthzg", "ELufthzg_kWh", 1e-3}});
  Pfade().Komponentenpfad.clear();
}
BENCHMARK(BM_SAAir1Jahr)->Unit(benchmark::kMillisecond);
