// What the places of a component accept, how deep a loaded tree may be, and
// the records handed between components with their size.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/satz.h"
#include "foundation/tests/testkomponenten.h"

namespace {

std::vector<uint8_t> bytesVon(TAbstractKomp& k) {
  TKomponentenpuffer puffer;
  k.speichern(puffer);
  return {puffer.Daten(), puffer.Daten() + puffer.Anzahl()};
}

// Writes a short string into the bytes of a saved record.
void setzeText(std::vector<uint8_t>& bytes, size_t offset, const std::string& text) {
  bytes[offset] = static_cast<uint8_t>(text.size());
  std::memcpy(&bytes[offset + 1], text.data(), text.size());
}

void setzeAnzahlPlaetze(std::vector<uint8_t>& bytes, size_t offset, int32_t anzahl) {
  std::memcpy(&bytes[offset + offsetof(TKomponentenKennung, AnzahlUnterkomponenten)], &anzahl, sizeof anzahl);
}

// Bytes of one test component without places.
constexpr size_t Blatt = sizeof(TKomponentenKennung) + sizeof(TTestParameter) + 2 * sizeof(Ergrec);

class PlatzregelTest : public ::testing::Test {
protected:
  MitTestFabrik fabrik;
  int32_t anfangsbestand = Pfade().Urkompindex;
  void TearDown() override { EXPECT_EQ(Pfade().Urkompindex, anfangsbestand) << "components leaked or freed twice"; }

  // The stored tree loaded as a root of its class; the number of the
  // system's error, 0 when it loaded. The root is freed again.
  int32_t lade(const std::vector<uint8_t>& bytes, std::string* meldung = nullptr) {
    TKomponentenpuffer puffer;
    puffer.UebernimmBytes(bytes.data(), bytes.size());
    ShortString<255> gruppe, klasse;
    puffer.Lese(gruppe);
    puffer.Lese(klasse);
    puffer.ZurueckAuf(0);
    TAbstractKomp* k = TestFabrik(gruppe.str(), klasse.str());
    int32_t nummer = 0;
    try {
      k->laden(true, nullptr, puffer, nullptr);
    } catch (const QuelException& e) {
      nummer = e.Nummer();
      if (meldung) *meldung = e.what();
    }
    GibKomponenteFrei(k);
    return nummer;
  }
  // A holder with two test components in its two places.
  TTestHalter* halter() {
    auto* h = NeueTestKomponente<TTestHalter>("Halter");
    h->Haenge(NeueTestKomponente<TTestKomp>("A", h));
    h->Haenge(NeueTestKomponente<TTestKomp>("B", h));
    return h;
  }
};

TEST_F(PlatzregelTest, LoadingRefusesAComponentItsPlaceDoesNotTakeBeforeMakingIt) {
  TAbstractKomp* h = halter();
  const std::vector<uint8_t> gut = bytesVon(*h);
  GibKomponenteFrei(h);
  const size_t erster = Blatt, zweiter = 2 * Blatt;
  struct Fall {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> aendere;
    int32_t nummer;
    const char* platz;  // what the message names
  };
  const std::vector<Fall> faelle = {
      {"as saved", [](auto&) {}, 0, ""},
      {"fewer places", [](auto& b) { setzeAnzahlPlaetze(b, 0, 1); }, 0, ""},
      {"an empty place", [&](auto& b) {
         b.resize(zweiter);
         b.resize(zweiter + 512, 0);
         setzeText(b, zweiter, "NIL");
         setzeText(b, zweiter + 256, "NIL");
       }, 0, ""},
      {"another group", [&](auto& b) { setzeText(b, erster, "Fremd"); }, FehlerUnterkomponenteNichtLadbar, "Platz 1"},
      {"another class of the group", [&](auto& b) { setzeText(b, zweiter + 256, "TTestSystem"); },
       FehlerUnterkomponenteNichtLadbar, "Platz 2"},
      {"more places than the class has", [](auto& b) { setzeAnzahlPlaetze(b, 0, 3); }, FehlerDatenBeschaedigt, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<uint8_t> bytes = gut;
    f.aendere(bytes);
    const int32_t vorher = Pfade().Urkompindex;
    std::string meldung;
    EXPECT_EQ(lade(bytes, &meldung), f.nummer) << meldung;
    EXPECT_NE(meldung.find(f.platz), std::string::npos) << meldung;
    EXPECT_EQ(Pfade().Urkompindex, vorher);
  }
}

TEST_F(PlatzregelTest, ReplacingAndAddingKeepToThePlaces) {
  TTestHalter* h = halter();
  TAbstractKomp* zweiter = h->getUnterkomponenten()[1].get();

  // A component of the place's group but of a class the place does not take
  // is refused; tree and component stay as they were.
  TAbstractKomp* fremd = NeueTestKomponente<TTestSystem>("S");
  fremd->getKennungPtr()->Klassengruppe = "Test";
  TAbstractKomp* ziel = zweiter;
  try {
    h->ersetzeKomponente(ziel, fremd);
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerUnterkomponenteNichtLadbar);
  }
  EXPECT_EQ(ziel, zweiter);
  EXPECT_EQ(h->getUnterkomponenten()[1].get(), zweiter);
  EXPECT_EQ(fremd->getmyowner(), nullptr);
  GibKomponenteFrei(fremd);

  // The component kept in its own place is not freed.
  h->ersetzeKomponente(ziel, zweiter);
  EXPECT_EQ(h->getUnterkomponenten()[1].get(), zweiter);
  EXPECT_EQ(zweiter->getKennungPtr()->Name.str(), "B");

  // A third place does not exist.
  TAbstractKomp* dritter = NeueTestKomponente<TTestKomp>("C");
  EXPECT_THROW(h->Haenge(dritter), QuelException);
  EXPECT_THROW(h->Haenge(nullptr), QuelException);
  GibKomponenteFrei(dritter);
  EXPECT_EQ(h->getUnterkomponenten().size(), 2u);

  // Replacing from a file checks the place before the file's component is made.
  const std::string datei = testing::TempDir() + "quel-platz-" + std::to_string(::getpid()) + ".kom";
  TAbstractKomp* system = NeueTestKomponente<TTestSystem>("S");
  std::vector<uint8_t> bytes = bytesVon(*system);
  GibKomponenteFrei(system);
  setzeText(bytes, 0, "Test");
  std::ofstream(datei, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<std::streamsize>(bytes.size()));
  const int32_t vorher = Pfade().Urkompindex;
  EXPECT_THROW(h->ersetzeAusDatei(ziel, datei, false), QuelException);
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  EXPECT_EQ(h->getUnterkomponenten()[1].get(), zweiter);
  std::remove(datei.c_str());

  TAbstractKomp* k = h;
  GibKomponenteFrei(k);
}

// A holder with an extra place after its two, for a test system only.
class THalterMitZusatzplatz : public TTestHalter {
public:
  static constexpr TPlatzregel Zusatz = {"Test", "TTestSystem", "Zusatz", true};
  const TPlatzregel* Zusatzplatz() const override { return &Zusatz; }
};

TEST_F(PlatzregelTest, TheExtraPlaceTakesOnlyItsClassAndOnlyAfterTheTable) {
  auto* h = new THalterMitZusatzplatz;
  ++Pfade().Urkompindex;  // as the factory counts what it makes
  h->init(true, "Halter", nullptr, nullptr, 0, 0);
  EXPECT_EQ(h->Platzanzahl(), 3u);
  TAbstractKomp* system = NeueTestKomponente<TTestSystem>("S");
  system->getKennungPtr()->Klassengruppe = "Test";
  h->Haenge(NeueTestKomponente<TTestKomp>("A", h));
  h->Haenge(NeueTestKomponente<TTestKomp>("B", h));
  // The extra place refuses another class, then takes its own; there is no
  // place after it.
  TAbstractKomp* komp = NeueTestKomponente<TTestKomp>("C");
  EXPECT_THROW(h->Haenge(komp), QuelException);
  h->Haenge(system);
  EXPECT_EQ(h->getUnterkomponenten().size(), 3u);
  EXPECT_EQ(h->getKennungPtr()->AnzahlUnterkomponenten, 3);
  EXPECT_THROW(h->Haenge(komp), QuelException);
  EXPECT_THROW(h->Haenge(nullptr), QuelException);
  GibKomponenteFrei(komp);
  TAbstractKomp* k = h;
  GibKomponenteFrei(k);
}

TEST_F(PlatzregelTest, ALoadedTreeMayHaveThirtyTwoLevels) {
  // Each level is an identity record alone (no parameters, no results), so
  // that 1,600 levels fit into a file.
  TAbstractKomp* blatt = NeueTestKomponente<TTestKomp>("Ebene");
  std::vector<uint8_t> ebene = bytesVon(*blatt);
  GibKomponenteFrei(blatt);
  ebene.resize(sizeof(TKomponentenKennung));
  const int32_t null = 0;
  std::memcpy(&ebene[offsetof(TKomponentenKennung, Parametergroesse)], &null, sizeof null);
  std::memcpy(&ebene[offsetof(TKomponentenKennung, AnzahlErgrecs)], &null, sizeof null);
  // Each level says it has one place, held by the next; the last has none.
  const auto kette = [&](int32_t ebenen) {
    std::vector<uint8_t> bytes;
    for (int32_t i = 0; i < ebenen; ++i) {
      const size_t anfang = bytes.size();
      bytes.insert(bytes.end(), ebene.begin(), ebene.end());
      setzeAnzahlPlaetze(bytes, anfang, i + 1 < ebenen ? 1 : 0);
    }
    return bytes;
  };
  EXPECT_EQ(lade(kette(TUrKomp::MaxBaumtiefe)), 0);
  EXPECT_EQ(lade(kette(TUrKomp::MaxBaumtiefe + 1)), FehlerDatenBeschaedigt);
  // Far deeper than the stack would take if each level were loaded.
  const std::vector<uint8_t> tief = kette(1600);
  ASSERT_LE(tief.size(), TKomponentenpuffer::Datenbereich);
  EXPECT_EQ(lade(tief), FehlerDatenBeschaedigt);
}

TEST_F(PlatzregelTest, ARecordCarriesItsSizeAndTheReceiverRefusesAnother) {
  struct TZwei {
    double a, b;
  } zwei{1, 2};
  double eins = 3;
  EXPECT_EQ(TSatz(&zwei).Als<TZwei>("Empfaenger"), &zwei);
  EXPECT_TRUE(TSatz(&zwei).Ist<TZwei>());
  EXPECT_FALSE(TSatz(&eins).Ist<TZwei>());
  EXPECT_EQ(TSatz(nullptr).Als<TZwei>("Empfaenger"), nullptr);
  EXPECT_EQ(TSatz(static_cast<TZwei*>(nullptr)).Groesse(), 0u);
  try {
    TSatz(&eins).Als<TZwei>("Empfaenger");
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
    EXPECT_NE(std::string(e.what()).find("Empfaenger"), std::string::npos);
  }
  // The base reads only an alternative picture and leaves other records alone.
  TAbstractKomp* k = NeueTestKomponente<TTestKomp>("K");
  k->setparams(&zwei);
  EXPECT_EQ(k->getKennungPtr()->AlternativesBild, 0);
  TAlternativesBild bild;
  bild.Flag = 1;
  bild.Name = "anders";
  k->setparams(&bild);
  EXPECT_EQ(k->getKennungPtr()->AlternativerBildname.str(), "anders");
  GibKomponenteFrei(k);
}

}  // namespace
