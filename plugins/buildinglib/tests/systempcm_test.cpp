// The comparison of a reference and a PCM building as a system: the running
// mean and design temperature it derives from the weather, which day's mean
// a step uses, a PCM variant that is not simulated, a repeated minute, the
// weather file outside the main program, the weather and document checks
// before a run, the question of its dialog and its one-minute steps, its
// load line, balance check and identity, and where its document is read.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/buildinglib/auslegungstemperaturen.h"
#include "plugins/buildinglib/systempcm.h"
#include "plugins/buildinglib/tests/systempcmfabrik.h"
#include "plugins/buildinglib/tests/raumverbundumgebung.h"
#include "plugins/presetlib/wetter.h"

namespace fs = std::filesystem;

namespace {

const std::string Wetterdatei = QUEL_PROGRAMMORDNER "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

// A variant of buildings without room groups: the buildings step and fill
// their buffers' running mean, cheaply. `nachtabsenkung` empty leaves the
// value out.
std::string variante(const char* name, const std::string& nachtabsenkung) {
  std::string heizung = "<Solltemperatur>20</Solltemperatur><Heizperiode><Von>274</Von><Bis>120</Bis></Heizperiode>";
  if (!nachtabsenkung.empty()) heizung += "<HatNachtabsenkung>" + nachtabsenkung + "</HatNachtabsenkung>";
  return std::string("<") + name + "><Raumparameter/><Energietechnik><Heizung>" + heizung +
         "</Heizung></Energietechnik></" + name + ">";
}

std::string dokument(const std::string& meteo, const std::string& pcmNachtabsenkung = "true") {
  return "<Projekt><MeteoDatei>" + meteo + "</MeteoDatei>" + variante("Referenzsystem", "true") +
         variante("PCMSystem", pcmNachtabsenkung) + "<Datensaetze/></Projekt>";
}

class SystemPCMTest : public RaumverbundUmgebung {
 protected:
  void SetUp() override {
    RaumverbundUmgebung::SetUp();
    vorherFabrik = SetzeKomponentenFabrik(&SystemPCMFabrik);
    TPfade& p = Pfade();
    programmVorher = p.Programmpfad;
    binVorher = p.Binpfad;
    benutzerVorher = p.Benutzerpfad;
    wetterVorher = p.Wetterpfad;
    hauptVorher = p.ImHauptprogramm;
    fs::create_directories(pfad("programm"));
    fs::create_directories(pfad("benutzer"));
    p.Programmpfad = pfad("programm/");
    p.Binpfad = QUEL_PROGRAMMORDNER "/bin/";
    p.Benutzerpfad = pfad("benutzer/");
    p.ImHauptprogramm = true;
  }
  void TearDown() override {
    anlagen.clear();
    TPfade& p = Pfade();
    p.Programmpfad = programmVorher;
    p.Binpfad = binVorher;
    p.Benutzerpfad = benutzerVorher;
    p.Wetterpfad = wetterVorher;
    p.ImHauptprogramm = hauptVorher;
    SetzeKomponentenFabrik(vorherFabrik);
    RaumverbundUmgebung::TearDown();
  }

  void schreibe(const std::string& relativ, const std::string& text) const {
    fs::create_directories((ordner / relativ).parent_path());
    std::ofstream(ordner / relativ) << text;
  }

  // A new system as the program makes it, its weather on `wetter`.
  TSystemPCM& neueAnlage(const std::string& wetter = Wetterdatei) {
    auto& a = anlagen.emplace_back(new TSystemPCM);
    a->init(true, "PCM-Vergleich", nullptr, nullptr, 0, 0);
    a->setzedefaultwerte(0, nullptr);
    auto& anlage = static_cast<TSystemPCM&>(*a);
    TWetterAuswahl auswahl;
    auswahl.Wetterdatei = wetter;
    anlage.getUnterkomponenten()[PCMPlatzWetter]->setparams(&auswahl);
    return anlage;
  }
  // A system on a document in the program folder, prepared and started.
  TSystemPCM& gestarteteAnlage(const std::string& pcmNachtabsenkung = "true") {
    schreibe("programm/inputdata.xml", dokument("", pcmNachtabsenkung));
    TSystemPCM& anlage = neueAnlage();
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    anlage.initrechne(true, nullptr);
    return anlage;
  }

  static TSimZeit minute(int32_t tag, int32_t minuteDesTages) {
    TSimZeit z;
    z.Schritt = 1;
    z.TagDesJahres = tag;
    z.MinuteDesTages = minuteDesTages;
    z.Stunde = static_cast<uint16_t>(minuteDesTages / 60);
    z.MinuteDesJahres = (tag - 1) * MinutenProTag + minuteDesTages;
    z.Zaehler = z.MinuteDesJahres;
    return z;
  }

  std::vector<TKomponentenPlatz> anlagen;
  TKomponentenFabrik vorherFabrik = nullptr;
  std::string programmVorher, binVorher, benutzerVorher, wetterVorher;
  bool hauptVorher = false;
};

TEST(SystemPCMMittel, GleitendesMittelNachHand) {
  double konstant[365];
  std::fill(std::begin(konstant), std::end(konstant), 10.0);
  for (double r : TSystemPCM::GleitendesMittel(konstant)) EXPECT_DOUBLE_EQ(r, 10.0);

  // A ramp of 0.1 K a day lags it by 0.5 K; the first day follows the last
  // day of the year (0.2 × 36.4 + 0.8 × 35.9), the second the drop to 0.
  double rampe[365];
  for (int d = 0; d < 365; ++d) rampe[d] = 0.1 * d;
  const std::array<double, 365> r = TSystemPCM::GleitendesMittel(rampe);
  struct Fall {
    size_t tag;
    double erwartet;
  };
  for (const Fall& f : {Fall{0, 36.0}, Fall{1, 28.8}, Fall{200, 19.5}, Fall{364, 35.9}})
    EXPECT_NEAR(r[f.tag], f.erwartet, 1e-9) << "day index " << f.tag;
}

TEST(SystemPCMMittel, AuslegungstemperaturIstDasViertkaeltesteTagesminimum) {
  auto stunden = std::make_unique<TStundenwerte>();
  for (size_t h = 0; h < StundenImJahr; ++h) (*stunden)[h] = 10.0 + static_cast<double>(h % 24);
  // Days 5, 6, 7, 8 and 9 with the lowest minima, each reached by one hour.
  for (size_t tag : {5, 6, 7, 8, 9}) (*stunden)[tag * 24 + 3] = -static_cast<double>(tag);
  EXPECT_DOUBLE_EQ(Normauslegungstemperatur(*stunden), -6.0);
}

TEST_F(SystemPCMTest, BlockIdentitaetUndMinutenschritt) {
  TSystemPCM& anlage = neueAnlage();
  EXPECT_EQ(anlage.getKennungPtr()->Parametergroesse, 32);
  EXPECT_DOUBLE_EQ(anlage.Parameter().TUmgebung, 20.0);
  EXPECT_EQ(anlage.Parameter().Merker9, 1);
  EXPECT_EQ(anlage.Parameter().Minutenschritt, 1);
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Typ.str(), "PCM1");
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Klassenindex, 4);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0");
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 3u);
  // The buildings are named by the first letter of their parameter-set names.
  EXPECT_EQ(anlage.Referenz()->Parameter().Detailschluessel, 'R');
  EXPECT_EQ(anlage.PCM()->Parameter().Detailschluessel, 'P');
  // The running mean, then each building's rooms' results, which the
  // result file does not offer.
  std::vector<std::string> namen;
  for (const auto& e : anlage.getErgrecListe()) namen.push_back(e->Kurzname.str());
  EXPECT_EQ(namen, (std::vector<std::string>{"Tgl", "Top Mittel Ref", "Top Max Ref", "Std Komfort Ref", "Top Mittel PCM",
                                             "Top Max PCM", "Std Komfort PCM"}));
  for (size_t i = 1; i < anlage.getErgrecListe().size(); ++i) EXPECT_FALSE(IstAktiv(*anlage.getErgrecListe()[i])) << i;

  // Whatever the question was answered, the runs are in one-minute steps.
  struct Fall {
    int antwort;
    uint8_t byte28;
  };
  for (const Fall& f : {Fall{mrYes, 1}, Fall{mrNo, 0}}) {
    meldungen.Antworten.push_back(f.antwort);
    int32_t code = 0;
    anlage.showdialog(code, nullptr);
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Mit einer Minute simulieren?");
    EXPECT_EQ(anlage.Parameterbytes()[28], f.byte28);
    int32_t schritt = 6;
    anlage.geturkompdata(DatenIdZeitschritt, &schritt);
    EXPECT_EQ(schritt, 1);
  }
}

TEST_F(SystemPCMTest, LadeinfoSchreibtTypUndLoeschtBildFlag) {
  TSystemPCM& anlage = neueAnlage();
  anlage.getKennungPtr()->Typ = "X";
  anlage.getKennungPtr()->BildnameFest = 1;
  Ladeinfo info;
  EXPECT_TRUE(anlage.getladeinfoZeile(info));
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "PCM1");
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(anlage.getKennungPtr())[2077], 0);
}

TEST_F(SystemPCMTest, GespeichertUndGeladenBleibtDieIdentitaet) {
  schreibe("programm/inputdata.xml", dokument(""));
  TKomponentenpuffer puffer;
  neueAnlage().speichern(puffer);
  puffer.ZurueckAuf(0);
  TSystemPCM geladen;
  geladen.init(false, "", nullptr, nullptr, 0, 0);
  geladen.laden(true, nullptr, puffer, nullptr);
  const TKomponentenKennung& k = *geladen.getKennungPtr();
  EXPECT_EQ(k.Typ.str(), "PCM1");
  EXPECT_EQ(k.Klassenindex, 4);
  EXPECT_EQ(k.Name.str(), "Ref- und PCM-System");
  EXPECT_TRUE(geladen.HatDokument());
  EXPECT_NE(geladen.Referenz(), nullptr);
  EXPECT_NE(geladen.PCM(), nullptr);
  geladen.done();
}

// The check record of a system without any of the store's values: all 0,
// the relative difference too. With hand-set annual values the record holds
// them where the table puts them.
TEST_F(SystemPCMTest, Bilanzpruefsatz) {
  TSystemPCM& anlage = neueAnlage();
  Bilanzpruefsatz leer{};
  leer.RelativeDifferenz = 99.0;
  anlage.bilanzpruefen(&leer);
  EXPECT_EQ(leer.Klassenname.str(), "TSystemPCM");
  EXPECT_EQ(leer.EnergieEin, 0.0);
  EXPECT_EQ(leer.RelativeDifferenz, 0.0);

  struct Wert {
    const char* kurz;
    double jahr;
  };
  const Wert werte[] = {{"G Bezug, Versch.", 1000}, {"E-KK", 500},   {"E-Kess", 300},       {"E-el HS", 7},
                        {"PE-WaErmeerzeuger", 11},  {"E-WW Vorg.", 13}, {"E-TWW", 600},      {"E-Zirk", 17},
                        {"WV-SP", 150},             {"E-SP Inhalt", 20}, {"Nutz Koll", 0.4}, {"Nutzungsgrad", 0.3},
                        {"Deckung WW", 0.6}};
  for (const Wert& w : werte) {
    const int32_t i = fuegeErgebnisHinzu(anlage.getErgrecListe(), 1, ErgrecImmerAusgeben, w.kurz, w.kurz, 0);
    anlage.getErgrecListe()[static_cast<size_t>(i)]->Jahr = w.jahr;
  }
  std::array<uint8_t, 728> roh{};
  anlage.bilanzpruefen(roh.data());
  const auto bei = [&roh](size_t byte) {
    double d;
    std::memcpy(&d, roh.data() + byte, sizeof d);
    return d;
  };
  // a = 500 + 300 − 20, b = 600 + 150.
  const double a = 780, b = 750;
  struct Byte {
    size_t stelle;
    double erwartet;
  };
  for (const Byte& f : {Byte{512, 1000}, Byte{520, 500}, Byte{528, 500}, Byte{536, 300}, Byte{544, 7},
                        Byte{552, 11}, Byte{576, 13}, Byte{584, 0}, Byte{592, 600}, Byte{600, 0}, Byte{608, 17},
                        Byte{616, 150}, Byte{624, 0}, Byte{632, 0}, Byte{640, 20}, Byte{648, 0}, Byte{656, 0},
                        Byte{664, 150}, Byte{672, a}, Byte{680, b}, Byte{688, a - b}, Byte{696, (a - b) / a},
                        Byte{704, 0.4}, Byte{712, 0.3}, Byte{720, 0.6}})
    EXPECT_DOUBLE_EQ(bei(f.stelle), f.erwartet) << "byte " << f.stelle;
}

// Outside the main program the document's weather file: only a ".wbs" is
// changed, its case kept, and a ".dat" beside it is preferred.
TEST_F(SystemPCMTest, WetterdateiAusserhalbDesHauptprogramms) {
  legeAn("wetter/Mixed/Ort.WBV");
  legeAn("wetter/mitdat/klima.wbv");
  legeAn("wetter/mitdat/klima.dat");
  struct Fall {
    std::string datei, erwartet;
  };
  for (const Fall& f : {Fall{"wetter/klima.wbs", "wetter/klima.wbv"}, Fall{"wetter/Mixed/Ort.WBS", "wetter/Mixed/Ort.WBV"},
                        Fall{"wetter/mitdat/klima.wbs", "wetter/mitdat/klima.dat"},
                        Fall{"wetter/klima.wbv", "wetter/klima.wbv"}})
    EXPECT_EQ(TSystemPCM::Wetterdateiname(pfad(f.datei)), pfad(f.erwartet)) << f.datei;

  fs::copy_file(Wetterdatei, pfad("wetter/klima.wbv"));
  Pfade().ImHauptprogramm = false;
  TSystemPCM& anlage = neueAnlage();
  anlage.waehleWetterdatei(pfad("wetter/klima.wbs"));
  auto& wetter = static_cast<TWetter&>(*anlage.getUnterkomponenten()[PCMPlatzWetter]);
  EXPECT_EQ(wetter.Parameter().Wetterdatei.str(), pfad("wetter/klima.wbv"));
  EXPECT_EQ(wetter.Parameter().Standort.str(), " - ");
  EXPECT_EQ(Pfade().Wetterpfad, pfad("wetter/"));
}

TEST_F(SystemPCMTest, OhneStundenwerteStartetDerLaufNicht) {
  schreibe("programm/inputdata.xml", dokument(""));
  TSystemPCM& anlage = neueAnlage(pfad("fehlt.wbv"));
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  EXPECT_TRUE(gesagt("Klimadaten nicht gefunden"));
}

// A missing or broken document is named to the user and the run does not
// start; the user's own copy is read before the program's.
TEST_F(SystemPCMTest, Eingabedokument) {
  EXPECT_EQ(TSystemPCM::Eingabedatei(), pfad("programm/inputdata.xml"));
  {
    TSystemPCM& anlage = neueAnlage();
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    EXPECT_TRUE(gesagt(pfad("programm/inputdata.xml")));
    EXPECT_FALSE(anlage.HatDokument());
  }
  schreibe("programm/inputdata.xml", "<Projekt><Referenzsystem>");
  meldungen.Meldungen.clear();
  EXPECT_FALSE(neueAnlage().ladeEingabedaten(TSystemPCM::Eingabedatei()));
  EXPECT_TRUE(gesagt(pfad("programm/inputdata.xml")));

  schreibe("benutzer/inputdata.xml", dokument(""));
  EXPECT_EQ(TSystemPCM::Eingabedatei(), pfad("benutzer/inputdata.xml"));
  TSystemPCM& anlage = neueAnlage();
  EXPECT_TRUE(anlage.ladeEingabedaten(TSystemPCM::Eingabedatei()));
  EXPECT_TRUE(anlage.HatDokument());
  EXPECT_TRUE(anlage.PCMVariante());
}

// The scheme tells where both buildings come from: the document's name and
// its folder, at the picture's foot, and whether it could be read.
TEST_F(SystemPCMTest, TheSchemeNamesTheDocumentOfItsBuildings) {
  TTestBackend backend;
  const auto fuss = [](TSystemPCM& anlage) {
    TPunkt ende;
    anlage.initpaint({0, 0}, ende, true);
    std::vector<TTestFlaeche::TText> texte;
    for (const auto& t : dynamic_cast<TTestBild&>(*anlage.getBild()).Flaeche.Texte)
      if (t.Y > 30) texte.push_back(t);
    return texte;
  };
  schreibe("programm/inputdata.xml", dokument(""));
  TSystemPCM& anlage = neueAnlage();
  ASSERT_TRUE(anlage.ladeEingabedaten(TSystemPCM::Eingabedatei()));
  auto texte = fuss(anlage);
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte[0].Text, "GebaEudedaten: inputdata.xml");
  EXPECT_EQ(texte[1].Text, "Ordner: " + KuerzePfad(pfad("programm"), 50, true));
  EXPECT_TRUE(texte[1].Text.ends_with("programm"));
  for (const auto& t : texte) {
    EXPECT_GE(t.X, 0);
    EXPECT_LE(t.Y + 14, 280) << t.Text;
  }
  EXPECT_LT(texte[0].Y, texte[1].Y);

  schreibe("programm/inputdata.xml", "<Projekt><Referenzsystem>");
  meldungen.Meldungen.clear();
  EXPECT_FALSE(anlage.ladeEingabedaten(TSystemPCM::Eingabedatei()));
  texte = fuss(anlage);
  ASSERT_EQ(texte.size(), 2u);
  EXPECT_EQ(texte[0].Text, "GebaEudedaten: inputdata.xml (nicht gelesen)");
}

// Day 1 takes the running mean of day index 0, day 365 that of index 364;
// both buildings and "Tgl" get it, and the outside temperature of the hour.
TEST_F(SystemPCMTest, SchrittNimmtDasMittelDesTages) {
  TSystemPCM& anlage = gestarteteAnlage();
  ASSERT_TRUE(anlage.PCMVariante());
  const TStundenwerte& stunden = **anlage.Wetter().Stundenwerte;
  struct Fall {
    int32_t tag;
    size_t index;
  };
  for (const Fall& f : {Fall{1, 0}, Fall{365, 364}}) {
    anlage.rechne(minute(f.tag, 0), nullptr);
    const double erwartet = anlage.Gleitend()[f.index];
    EXPECT_DOUBLE_EQ(anlage.getErgrecListe()[0]->Wert, erwartet);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_DOUBLE_EQ(anlage.Gebaeudeschritt(i).TAussenGleitend, erwartet);
      EXPECT_DOUBLE_EQ(anlage.Gebaeudeschritt(i).TAussen, stunden[static_cast<size_t>(f.tag - 1) * 24]);
    }
  }
  EXPECT_NE(anlage.Gleitend()[0], anlage.Gleitend()[364]);
}

// A PCM variant without a night-setback value is not simulated: only the
// reference building steps and fills its buffer.
TEST_F(SystemPCMTest, PCMVarianteOhneNachtabsenkungWirdNichtGerechnet) {
  TSystemPCM& anlage = gestarteteAnlage("");
  EXPECT_FALSE(anlage.PCMVariante());
  for (int32_t m = 0; m < 3; ++m) anlage.rechne(minute(100, 60 + m), nullptr);
  EXPECT_DOUBLE_EQ(anlage.Stundenpuffer().Referenz.Werte[0], anlage.Gleitend()[99]);
  for (double w : anlage.Stundenpuffer().PCM.Werte) EXPECT_EQ(w, 0.0);
  EXPECT_EQ(anlage.Gebaeudeschritt(1).TAussen, 0.0);
}

// A minute computed again starts both buildings from the records saved
// before its first computation; a new minute keeps what the last one left.
// The PCM building of a variant that is not simulated shows it, as nothing
// writes its record.
TEST_F(SystemPCMTest, WiederholteMinuteStelltDieSchrittsaetzeWiederHer) {
  TSystemPCM& anlage = gestarteteAnlage("");
  Vergleichsgebaeudeschritt& pcm = anlage.Gebaeudeschritt(1);
  pcm = {1.0, 2.0, 3.0};
  anlage.rechne(minute(10, 0), nullptr);
  pcm = {7.0, 8.0, 9.0};
  anlage.rechne(minute(10, 0), nullptr);
  EXPECT_EQ(pcm.TAussen, 1.0);
  EXPECT_EQ(pcm.TOperativMin, 3.0);
  pcm = {7.0, 8.0, 9.0};
  anlage.rechne(minute(10, 1), nullptr);
  EXPECT_EQ(pcm.TAussen, 7.0);
  anlage.rechne(minute(10, 1), nullptr);
  EXPECT_EQ(pcm.TAussen, 7.0);
}

}  // namespace
