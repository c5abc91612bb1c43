// The solar circuit as a component: its places and loops, template
// defaults, the exchange ids that add and remove loops and the exchanger,
// and the firm keys.
#include "plugins/collectorlib/solarkreis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// A loop that takes no template, so that the circuit's own template
// handling is seen without the collector database.
class TKreisOhneVorlage : public TKollektorkreis06 {
 public:
  void setzedefaultwerte(int32_t, void*) override {}
};

class SolarkreisTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    sk = static_cast<TSolarkreis*>(FeldFabrik("Solarkreis", "TSolarkreis"));
    sk->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = sk;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // Which of the places 1 to 6 hold a loop, as "110000".
  std::string belegung() const {
    std::string s;
    for (size_t platz = 1; platz <= TSolarkreis::MaxKreise; ++platz) s += sk->Kreis(platz) ? '1' : '0';
    return s;
  }
  int32_t anzahlNachGetparams() {
    TSolarkreisInfo info;
    sk->getparams(&info);
    return info.AnzahlKreise;
  }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TSolarkreis* sk = nullptr;
};

TEST_F(SolarkreisTest, EinNeuerKreisHatSechsKreiseOhneNetzUndOhneWaermetauscher) {
  const TKomponentenKennung& k = *sk->getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsolarkreis");
  EXPECT_EQ(k.Klassenindex, 10);
  EXPECT_EQ(k.Name.str(), "Solarkreis");
  EXPECT_EQ(k.Parametergroesse, 88);
  const TKomponentenListe& plaetze = sk->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  EXPECT_EQ(plaetze[TSolarkreis::PlatzNetz], nullptr);
  EXPECT_EQ(plaetze[TSolarkreis::PlatzWT], nullptr);
  EXPECT_EQ(belegung(), "111111");
  EXPECT_EQ(anzahlNachGetparams(), 6);
  EXPECT_TRUE(sk->ohneNetz());
  EXPECT_FALSE(sk->mitWaermetauscher());
  for (size_t platz = 1; platz <= TSolarkreis::MaxKreise; ++platz) {
    SCOPED_TRACE(platz);
    EXPECT_EQ(sk->Kreis(platz)->Waermetauscher(), nullptr);  // the circuit's exchanger serves them all
    EXPECT_EQ(sk->Kreis(platz)->getDetailindex(), static_cast<int32_t>(platz));
  }
  sk->setzedefaultwerte(0, nullptr);
  const TSolarkreisParameter& p = sk->Parameter();
  EXPECT_DOUBLE_EQ(p.SekVolumenstrom, 40.0);
  EXPECT_EQ(p.SekVolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(p.DTEin, 8.0);
  EXPECT_DOUBLE_EQ(p.DTAus, 3.0);
  EXPECT_EQ(p.AnzahlArmaturen, 4);
  EXPECT_DOUBLE_EQ(p.MaxFaktor, 3.0);
  EXPECT_EQ(p.Zeichenmodus, 1);
  EXPECT_EQ(p.Drainback, 0);
}

TEST_F(SolarkreisTest, VorlageLaesstNurDenErstenKreisUndUebernimmtDurchflussUndDrainback) {
  auto v = std::make_unique<Vorgabesatz>();
  v->KFVWW = 30.0;
  v->KFVWWS = 25.0;
  v->KFProzGlyk = 0.0;
  v->KFVWWabs = 300.0;
  v->KFPumpemax = 200.0;
  v->KFkollkreisan = 6.0;
  v->KFkollkreisaus = 2.0;
  v->IsDrainback = 1;
  for (size_t platz = 1; platz <= TSolarkreis::MaxKreise; ++platz) {
    auto* neu = new TKreisOhneVorlage;
    ++Pfade().Urkompindex;
    neu->init(true, "Kreis", nullptr, nullptr, 0, 0);
    TAbstractKomp* alt = sk->Kreis(platz);
    sk->ersetzeKomponente(alt, neu);
  }
  sk->setzedefaultwerte(4, v.get());
  const TSolarkreisParameter& p = sk->Parameter();
  EXPECT_DOUBLE_EQ(p.Volumenstrom, 300.0);
  EXPECT_EQ(p.VolumenstromSpezifisch, 0);
  EXPECT_DOUBLE_EQ(p.SekVolumenstrom, 25.0);
  EXPECT_DOUBLE_EQ(p.Glykolanteil, 0.0);
  EXPECT_DOUBLE_EQ(p.MaxFaktor, 2.0);
  EXPECT_DOUBLE_EQ(p.DTEin, 6.0);
  EXPECT_DOUBLE_EQ(p.DTAus, 2.0);
  EXPECT_EQ(p.Drainback, 1);
  EXPECT_EQ(belegung(), "100000");
  EXPECT_EQ(anzahlNachGetparams(), 1);
  bool drainback = false;
  sk->getDrainback(drainback);
  EXPECT_TRUE(drainback);
}

// Id 1 removes the last loop while more than one is left; id 0 and the
// dialog's add fill the first empty place, and nothing once all six are
// taken.
TEST_F(SolarkreisTest, KreiseHinzufuegenUndEntfernen) {
  EXPECT_EQ(sk->KollektorkreisHinzufuegen(), -1);
  sk->seturkompdata(DatenIdKreisHinzufuegen, nullptr);
  EXPECT_EQ(belegung(), "111111");

  sk->KollektorkreisEntfernen(0);
  sk->KollektorkreisEntfernen(3);
  EXPECT_EQ(belegung(), "011011");
  EXPECT_EQ(sk->KollektorkreisHinzufuegen(), 0);
  EXPECT_EQ(belegung(), "111011");
  EXPECT_EQ(sk->Kreis(1)->getKennungPtr()->Name.str(), "Kollektorkreis");
  EXPECT_EQ(sk->Kreis(1)->Waermetauscher(), nullptr);

  for (int i = 0; i < 8; ++i) sk->seturkompdata(DatenIdKreisEntfernen, nullptr);
  EXPECT_EQ(anzahlNachGetparams(), 1);
  sk->seturkompdata(DatenIdKreisHinzufuegen, nullptr);
  EXPECT_EQ(anzahlNachGetparams(), 2);
}

// The loops drop their own exchangers, except under a system of the type
// "omniTAR".
TEST_F(SolarkreisTest, KreiseBehaltenIhreWaermetauscherNurUnterOmniTAR) {
  for (const char* typ : {"A1", "omniTAR"}) {
    SCOPED_TRACE(typ);
    TAbstractKomp* owner = FeldFabrik("Solarkreis", "TSolarkreis");
    owner->init(false, "", nullptr, nullptr, 0, 0);
    owner->getKennungPtr()->Typ = typ;
    TAbstractKomp* kreis = FeldFabrik("Solarkreis", "TSolarkreis");
    kreis->init(true, "", nullptr, owner, 0, 0);
    auto& k = static_cast<TSolarkreis&>(*kreis);
    ASSERT_NE(k.Kreis(1), nullptr);
    EXPECT_EQ(k.Kreis(1)->Waermetauscher() != nullptr, std::string(typ) == "omniTAR");
    GibKomponenteFrei(kreis);
    GibKomponenteFrei(owner);
  }
}

TEST_F(SolarkreisTest, WaermetauscherKommtEinmalInPlatzSieben) {
  sk->seturkompdata(DatenIdSolarkreisWT, nullptr);
  ASSERT_TRUE(sk->mitWaermetauscher());
  TAbstractKomp* wt = sk->Waermetauscher();
  EXPECT_EQ(sk->getUnterkomponenten()[TSolarkreis::PlatzWT].get(), wt);
  EXPECT_EQ(wt->getKennungPtr()->Name.str(), "Solarkreis WaErmetauscher");
  EXPECT_FALSE(sk->WaermetauscherAnlegen());
  EXPECT_EQ(sk->Waermetauscher(), wt);
}

// Id 4 leaves the circuit out of report, menus and dialog steps and puts
// the loops in station mode; id 5 with 0 keeps only the daily maximum, and
// with an exchanger touches neither the circuit's flags nor its results.
TEST_F(SolarkreisTest, VerbergenUndErgebnisseAbschalten) {
  const auto flags = [this] {
    TVerwaltungsrec v{};
    sk->getVerwaltungsrec(v);
    return std::string{char('0' + v.Flag[0]), char('0' + v.Flag[2]), char('0' + v.Flag[3]),
                       char('0' + v.Flag2[1]), char('0' + v.MitBezeichnung)};
  };
  const auto aktiv = [this] {
    std::string s;
    for (const auto& e : sk->getErgrecListe()) s += IstAktiv(*e) ? '1' : '0';
    return s;
  };
  TVerwaltungsrec alle{};
  std::fill(std::begin(alle.Flag), std::end(alle.Flag), 1);
  std::fill(std::begin(alle.Flag2), std::end(alle.Flag2), 1);
  alle.MitBezeichnung = 0;

  sk->setVerwaltungsrec(alle);
  sk->seturkompdata(DatenIdVerborgen, nullptr);
  EXPECT_EQ(flags(), "00001");
  EXPECT_TRUE(sk->Kreis(1)->Stationsmodus());

  uint8_t aus = 0;
  sk->setVerwaltungsrec(alle);
  sk->getErgrecListe()[10]->Ausgabe = ErgrecNichtAusgeben;
  sk->seturkompdata(DatenIdKreisErgebnisse, &aus);
  EXPECT_EQ(flags(), "00001");
  EXPECT_EQ(aktiv(), "00000000001");

  for (const auto& e : sk->getErgrecListe()) e->Ausgabe = ErgrecAusgeben;
  sk->WaermetauscherAnlegen();
  sk->setVerwaltungsrec(alle);
  sk->seturkompdata(DatenIdKreisErgebnisse, &aus);
  EXPECT_EQ(flags(), "11110");
  EXPECT_EQ(aktiv(), "11111111111");
  for (const auto& e : sk->Waermetauscher()->getErgrecListe()) EXPECT_FALSE(IstAktiv(*e));
}

TEST_F(SolarkreisTest, FirmenkennungNenntDrainback) {
  struct Fall {
    uint8_t drainback;
    std::string vorher;
    int32_t laenge;
    std::string erwartet;
  };
  for (const Fall& f : {Fall{0, "", 255, "DrainBack=0;"}, Fall{1, "A=1;", 255, "A=1;DrainBack=1;"},
                        Fall{1, "A=1;", 8, "A=1;Drai"}}) {
    sk->Parameter().Drainback = f.drainback;
    std::string text = f.vorher;
    sk->sammleFirmenkennungen(text, f.laenge);
    EXPECT_EQ(text, f.erwartet);
  }
}

// Empty places are saved as empty places: a loop removed from the middle
// stays missing, the exchanger comes back in place 7.
TEST_F(SolarkreisTest, SpeichertLeerePlaetzeUndLaedtSieWieder) {
  sk->KollektorkreisEntfernen(1);
  sk->KollektorkreisEntfernen(4);
  sk->WaermetauscherAnlegen();
  sk->Parameter().SekVolumenstrom = 55.0;
  sk->Parameter().Drainback = 1;
  TKomponentenpuffer puffer;
  sk->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TSolarkreis");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* k = static_cast<TSolarkreis*>(geladen);
  EXPECT_EQ(k->Parameter().SekVolumenstrom, 55.0);
  EXPECT_EQ(k->Parameter().Drainback, 1);
  EXPECT_EQ(k->getUnterkomponenten().size(), 8u);
  EXPECT_EQ(k->AnzahlKreise(), 4);
  EXPECT_EQ(k->Kreis(2), nullptr);
  EXPECT_EQ(k->Kreis(5), nullptr);
  EXPECT_TRUE(k->mitWaermetauscher());
  GibKomponenteFrei(geladen);
}

// Areas are the loops' sums; without any loop there is no area and every
// specific value is 0.
TEST_F(SolarkreisTest, JahresuebersichtSummiertFlaechenDerKreise) {
  const double bezugEinKreis = sk->Kreis(1)->Bezugsflaeche();
  ASSERT_GT(bezugEinKreis, 0.0);
  auto info = std::make_unique<TMainInfo>();
  sk->getmaininfo(*info);
  EXPECT_DOUBLE_EQ(info->Bezugsflaeche, 6.0 * bezugEinKreis);
  EXPECT_DOUBLE_EQ(info->InstallierteKollLeistung, 0.7 * info->Bruttoflaeche);
  EXPECT_EQ(info->Kollektorfeldbez.str(), "Solarkreis");

  for (int32_t index = 0; index < 6; ++index) sk->KollektorkreisEntfernen(index);
  info->EKollektorfeldspez = info->GKollektorspez = info->EKollektorkreisspez = 5.0;
  sk->getmaininfo(*info);
  EXPECT_EQ(info->Bezugsflaeche, 0.0);
  EXPECT_EQ(info->EKollektorfeldspez, 0.0);
  EXPECT_EQ(info->GKollektorspez, 0.0);
  EXPECT_EQ(info->EKollektorkreisspez, 0.0);
}

// The iteration over the sub-components starts behind the empty network
// place and skips removed loops.
TEST_F(SolarkreisTest, DurchlaeuftNurBesetztePlaetze) {
  sk->KollektorkreisEntfernen(0);
  sk->KollektorkreisEntfernen(2);
  sk->WaermetauscherAnlegen();
  std::vector<TAbstractKomp*> besucht;
  TAbstractKomp* k = nullptr;
  for (sk->ersteUnterkomponente(k); k != nullptr; sk->naechsteUnterkomponente(k)) besucht.push_back(k);
  const std::vector<TAbstractKomp*> erwartet = {sk->Kreis(2), sk->Kreis(4), sk->Kreis(5), sk->Kreis(6),
                                                sk->Waermetauscher()};
  EXPECT_EQ(besucht, erwartet);
}

TEST_F(SolarkreisTest, SagtEsOhneParameter) {
  sk->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis : keine Parameter");
}

// The section names the loops that are there, in place order, and takes
// the circuit's picture when it is shipped.
TEST_F(SolarkreisTest, BerichtNenntDieKreise) {
  sk->KollektorkreisEntfernen(1);
  for (int32_t index = 3; index < 6; ++index) sk->KollektorkreisEntfernen(index);
  sk->KollektorkreisHinzufuegen();  // into place 2
  sk->Kreis(1)->getKennungPtr()->Name = "Ost";
  sk->Kreis(3)->getKennungPtr()->Name = "West";
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  sk->SchreibeBericht(bericht);
  std::vector<std::string> werte;
  for (const pugi::xml_node zeile : bericht.child("Gruppe").child("Felder").children("Zeilen"))
    for (const pugi::xml_attribute a : zeile.attributes()) werte.push_back(a.value());
  const std::vector<std::string> erwartet = {"Titel", "Solarkreis", "LL_TEXT", "Bild", "-", "LL_IMAGE", "leer1", " ",
                                             "LL_TEXT", "Zwischentitel", "Der Solarkreis besteht aus:", "LL_TEXT",
                                             "text", "Ost, Kollektorkreis, West", "LL_TEXT",
                                             "wert", "", "LL_TEXT"};
  EXPECT_EQ(werte, erwartet);
}

// A circuit of format 1011 or older: its data and its five stored
// sub-components are skipped and it comes with default values.
TEST_F(SolarkreisTest, AlteFormBis1011LaedtMitStandardwerten) {
  const auto kennung = [](int32_t parameter, int32_t ergebnisse, int32_t version) {
    TKomponentenKennung k{};
    k.Satzart = KomponentenSatzart;
    k.Klassenname = "TSolarkreis";
    k.Version = version;
    k.Parametergroesse = parameter;
    k.AnzahlErgrecs = ergebnisse;
    return k;
  };
  const std::vector<uint8_t> fuellung(60 + 2 * ErgrecGroesseAlt, 0xAB);
  TKomponentenpuffer puffer;
  puffer.Schreibe(kennung(60, 2, 1011));
  puffer.Schreibe(fuellung.data(), 60 + 2 * ErgrecGroesseAlt);
  for (int32_t i = 0; i < 5; ++i) {
    puffer.Schreibe(kennung(i * 8, i % 2, 1011));
    puffer.Schreibe(fuellung.data(), static_cast<size_t>(i * 8 + (i % 2) * ErgrecGroesseAlt));
  }
  const int32_t dahinter = 4711;
  puffer.Schreibe(dahinter);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TSolarkreis");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* k = static_cast<TSolarkreis*>(geladen);
  int32_t gelesen = 0;
  puffer.Lese(gelesen);
  EXPECT_EQ(gelesen, dahinter);
  const TSolarkreisParameter standard = StandardSolarkreisParameter();
  EXPECT_EQ(std::memcmp(&k->Parameter(), &standard, sizeof standard), 0);
  EXPECT_EQ(k->AnzahlKreise(), 6);
  EXPECT_EQ(k->getKennungPtr()->Version, KomponentenVersion);
  GibKomponenteFrei(geladen);
}

// Format 1012 had seven places; before 1014 a secondary flow per m² was
// stored as the total, which is divided by the reference area (and kept
// without area).
TEST_F(SolarkreisTest, AlteFormen1012Und1013) {
  const auto lade = [this](int32_t version, bool mitKreis) {
    if (!mitKreis)
      for (int32_t index = 0; index < 6; ++index) sk->KollektorkreisEntfernen(index);
    sk->Parameter().SekVolumenstrom = 400.0;
    sk->Parameter().SekVolumenstromSpezifisch = 1;
    TKomponentenpuffer gespeichert;
    sk->speichern(gespeichert);
    // The same circuit as the older program wrote it: without result
    // records and without the exchanger's place.
    TKomponentenKennung kennung = *sk->getKennungPtr();
    kennung.Version = version;
    kennung.AnzahlErgrecs = 0;
    kennung.AnzahlUnterkomponenten = 7;
    const size_t ergebnisse = sk->getErgrecListe().size() * sizeof(Ergrec);
    const size_t plaetze = gespeichert.Anzahl() - sizeof kennung - sizeof(TSolarkreisParameter) - ergebnisse - 512;
    TKomponentenpuffer puffer;
    puffer.Schreibe(kennung);
    puffer.Schreibe(gespeichert.Daten() + sizeof kennung, sizeof(TSolarkreisParameter));
    puffer.Schreibe(gespeichert.Daten() + sizeof kennung + sizeof(TSolarkreisParameter) + ergebnisse, plaetze);
    puffer.ZurueckAuf(0);
    auto* k = static_cast<TSolarkreis*>(FeldFabrik("", "TSolarkreis"));
    k->laden(true, nullptr, puffer, nullptr);
    const double sek = k->Parameter().SekVolumenstrom;
    const size_t anzahlPlaetze = k->getUnterkomponenten().size();
    TAbstractKomp* frei = k;
    GibKomponenteFrei(frei);
    return std::make_pair(sek, anzahlPlaetze);
  };
  const double flaeche = sk->Bezugsflaeche();
  ASSERT_GT(flaeche, 0.0);
  const auto [sek1012, plaetze1012] = lade(1012, true);
  EXPECT_DOUBLE_EQ(sek1012, 400.0 / flaeche);
  EXPECT_EQ(plaetze1012, 8u);
  EXPECT_DOUBLE_EQ(lade(1013, false).first, 400.0);
}

// A single collector field becomes a circuit with one loop that carries the
// field's settings, its collector loop (collector and shading) and its
// exchanger.
TEST_F(SolarkreisTest, KollektorfeldWirdKreisMitEinerSchleife) {
  auto* feld = static_cast<TKollektorfelder1*>(FeldFabrik("kollektorfelder1", "TKollektorfelder1"));
  feld->init(true, "Feld", nullptr, nullptr, 0, 0);
  TKollektorfeldKonfig konfig;
  konfig.WTOption = WTOptionMit;
  feld->setparams(&konfig);
  TKollektorfeldParameter& f = feld->Parameter();
  f.Volumenstrom = 33.0;
  f.VolumenstromSpezifisch = 0;
  f.Glykolanteil = 0.25;
  f.SekVolumenstrom = 21.0;
  f.TZiel = 65.0;
  f.ZielAbsolut = 1;
  f.DTEin = 7.5;
  f.DTAus = 2.5;
  f.AnzahlArmaturen = 9;
  f.MatchedFlow = 1;
  f.MatchedFlowDT = 17.0;
  feld->Kollektorkreis()->getKennungPtr()->Name = "Dachfeld";
  TAbstractKomp* kollektor = feld->Kollektorkreis()->getUnterkomponenten()[0].get();
  kollektor->getKennungPtr()->Typ = "FK 2.5";
  feld->Waermetauscher()->getKennungPtr()->Name = "Platten-WT";
  TKomponentenpuffer puffer;
  feld->speichern(puffer);
  TAbstractKomp* frei = feld;
  GibKomponenteFrei(frei);

  puffer.ZurueckAuf(0);
  auto* k = static_cast<TSolarkreis*>(FeldFabrik("", "TSolarkreis"));
  k->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(puffer.Position(), puffer.Gueltig());
  ASSERT_EQ(k->AnzahlKreise(), 1);
  TKollektorkreis06* kreis = k->Kreis(1);
  ASSERT_NE(kreis, nullptr);
  const TKollektorkreis06Parameter& p = kreis->Parameter();
  EXPECT_EQ(p.Volumenstrom, 33.0);
  EXPECT_EQ(p.VolumenstromSpezifisch, 0);
  EXPECT_EQ(p.Glykolanteil, 0.25);
  EXPECT_EQ(p.SekVolumenstrom, 21.0);
  EXPECT_EQ(p.DTEin, 7.5);
  EXPECT_EQ(p.DTAus, 2.5);
  EXPECT_EQ(p.AnzahlArmaturen, 9);
  EXPECT_EQ(p.TZielRelativ, 65.0);
  EXPECT_EQ(p.TZielAbsolut, 65.0);
  EXPECT_EQ(p.ZielAbsolut, 1);
  EXPECT_EQ(p.Matchflow, 1);
  EXPECT_EQ(p.MatchflowDT, 17.0);
  ASSERT_NE(kreis->Kollektorkreis(), nullptr);
  EXPECT_EQ(kreis->Kollektorkreis()->getKennungPtr()->Name.str(), "Dachfeld");
  EXPECT_EQ(kreis->Kollektorkreis()->getmyowner(), kreis);
  EXPECT_EQ(kreis->Kollektorkreis()->getUnterkomponenten()[0]->getKennungPtr()->Typ.str(), "FK 2.5");
  ASSERT_TRUE(k->mitWaermetauscher());
  EXPECT_EQ(k->Waermetauscher()->getKennungPtr()->Name.str(), "Platten-WT");
  EXPECT_EQ(k->Waermetauscher()->getmyowner(), k);
  EXPECT_EQ(k->Parameter().SekVolumenstrom, 40.0);  // the circuit's own default, not multiplied
  frei = k;
  GibKomponenteFrei(frei);
}

}  // namespace
