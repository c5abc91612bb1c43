// The delegating component around test components: what it passes on, what
// it answers itself, the searches and pictures its subclasses use, and its
// end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/simulationslauf.h"
#include "foundation/tests/testkomponenten.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/hersteller/basis/delegationsobj.h"

namespace {

// A test component whose class name is given, which keeps a picture,
// reports every hit on itself, and whose run leaves two errors.
class TBenannt : public TTestKomp {
public:
  explicit TBenannt(std::string klasse = "TTestKomp") : m_klasse(std::move(klasse)) {}
  const char* Klasse() const override { return m_klasse.c_str(); }
  TBild* getBild() override { return m_bild.get(); }
  void setBild(std::unique_ptr<TBild> bild) override { m_bild = std::move(bild); }
  bool isSelected(TPunkt, TAbstractKomp*& gefunden) override {
    gefunden = this;
    return true;
  }
  void simuliere(TSimulationsLauf&) override {
    m_fehler.clear();
    m_fehler.push_back({1, "Erster Fehler"});
    m_fehler.push_back({2, "Zweiter Fehler"});
  }
  // The step state a year would change.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestKomp::init(voll, name, fenster, owner, x, y);
    RegistriereSchrittzustand(&Zustand, sizeof Zustand);
  }
  double Zustand = 0;

private:
  std::string m_klasse;
};

// The class the factory makes next for any request of group "Test".
std::string naechsteKlasse = "TTestKomp";
TAbstractKomp* fabrik(const std::string& gruppe, const std::string& klasse) {
  if (gruppe != "Test" || klasse == "TUnbekannt") return nullptr;
  ++Pfade().Urkompindex;
  return new TBenannt(klasse == "TBenannt" ? naechsteKlasse : klasse);
}

// A wrapper around whatever the factory makes for `klasse`, its subclass
// operations open to the tests.
class THuelle : public TDelegationsObj {
public:
  explicit THuelle(const char* klasse = "TBenannt") : TDelegationsObj({"Test", klasse, "THUELLE", "kompTest"}) {}
  using TDelegationsObj::erzeugeSchemabild;
  using TDelegationsObj::ersetzeKompAusKompliste;
  using TDelegationsObj::ladeEigenesBild;
  using TDelegationsObj::setzeExtrabitmaps;
  using TDelegationsObj::sucheKomponente;
};

class DelegationsObjTest : public ::testing::Test {
protected:
  void SetUp() override {
    vorher = SetzeKomponentenFabrik(&fabrik);
    ausgabe = SetzeMeldungsAusgabe(&meldungen);
    naechsteKlasse = "TTestKomp";
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(ausgabe);
    SetzeKomponentenFabrik(vorher);
  }
  // A new, fully initialised wrapper (counted as the module manager would).
  THuelle* neueHuelle(const char* klasse = "TBenannt") {
    auto* h = new THuelle(klasse);
    ++Pfade().Urkompindex;
    h->init(true, "Huelle", nullptr, nullptr, 0, 0);
    return h;
  }
  // A component of the class hung into the next place of `owner`.
  TBenannt* haenge(TAbstractKomp& owner, const char* klasse) {
    naechsteKlasse = klasse;
    auto* k = static_cast<TBenannt*>(fabrik("Test", "TBenannt"));
    k->init(true, klasse, nullptr, nullptr, 0, 0);
    SelbstRef<TTestKomp>(owner).Haenge(k);
    return k;
  }
  static void freigeben(TAbstractKomp* k) { GibKomponenteFrei(k); }

  TKomponentenFabrik vorher = nullptr;
  TMeldungsAusgabe* ausgabe = nullptr;
  TAufzeichnendeMeldungen meldungen;
};

// The wrapper is seen as its delegate and passes on what it is asked; a
// hit on the delegate names the wrapper, and the delegate's errors are
// shown one by one after its run.
TEST_F(DelegationsObjTest, StandsForItsDelegate) {
  THuelle* h = neueHuelle();
  TAbstractKomp* delegat = h->Delegat();
  ASSERT_NE(delegat, nullptr);
  EXPECT_EQ(h->getSelbst(), delegat);
  EXPECT_EQ(SelbstAls<TBenannt>(h), delegat);
  EXPECT_EQ(h->getKennungPtr(), delegat->getKennungPtr());
  EXPECT_EQ(h->getKennungPtr()->Name.str(), "Huelle");
  EXPECT_EQ(&h->getUnterkomponenten(), &delegat->getUnterkomponenten());
  std::string knopf;
  h->getSpeedButtonName(knopf);
  EXPECT_EQ(knopf, "THUELLE_spbtn");

  TAbstractKomp* gefunden = nullptr;
  EXPECT_TRUE(h->isSelected({1, 1}, gefunden));
  EXPECT_EQ(gefunden, h);

  TSimulationsLauf lauf;
  h->simuliere(lauf);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Erster Fehler");
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Zweiter Fehler");
  EXPECT_EQ(meldungen.Meldungen[1].Art, mtInformation);

  EXPECT_FALSE(h->istDatenbankKomponente());
  EXPECT_FALSE(h->hatProduktsuche());
  freigeben(h);
}

// Loaded without an owner, the wrapper owns its delegate and is the root of
// the tree; in a place of another component the delegate's owner is that
// component.
TEST_F(DelegationsObjTest, OwnsTheDelegateItLoadsWithoutOwner) {
  THuelle* h = neueHuelle();
  haenge(*h, "TTestKomp");
  TKomponentenpuffer puffer;
  h->speichern(puffer);
  freigeben(h);

  puffer.ZurueckAuf(0);
  auto* geladen = new THuelle;
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(geladen->Delegat()->getmyowner(), geladen);
  EXPECT_EQ(geladen->getmyowner(), nullptr);  // the root, not its own owner
  ASSERT_EQ(geladen->getUnterkomponenten().size(), 1u);
  EXPECT_EQ(geladen->getUnterkomponenten()[0]->getmyowner(), geladen->Delegat());

  TTestKomp* halter = NeueTestKomponente<TTestKomp>("Halter");
  halter->Haenge(geladen);
  EXPECT_EQ(geladen->getmyowner(), halter);
  freigeben(halter);
}

// The search runs depth first from the delegate, letter case ignored: the
// last match in pre-order stands, a match is not searched below, and a
// combination store is found as a tank store.
TEST_F(DelegationsObjTest, FindsTheLastComponentOfAClassInPreOrder) {
  THuelle* h = neueHuelle();
  TBenannt* feld = haenge(*h, "TKollektorfelder1");
  TBenannt* vorn = haenge(*feld, "Troehrenkollektor");
  TBenannt* speicher = haenge(*h, "TKombiSpTank");
  haenge(*speicher, "Tkombispwt");  // below a match: not reached for "TKombiSpTank"
  TBenannt* hinten = haenge(*h, "TROEHRENKOLLEKTOR");
  EXPECT_EQ(h->sucheKomponente("troehrenkollektor"), hinten);
  EXPECT_EQ(h->sucheKomponente("TKombiSpTank"), speicher);
  EXPECT_NE(h->sucheKomponente("TKombiSpWT"), nullptr);
  EXPECT_EQ(h->sucheKomponente("TKollektorfelder1"), feld);
  EXPECT_EQ(h->sucheKomponente("Tbrenner_mod"), nullptr);
  (void)vorn;
  freigeben(h);

  // Without a combination store the tank store stands for it.
  THuelle* tank = neueHuelle();
  TBenannt* nurTank = haenge(*tank, "TKombiSpTank");
  EXPECT_EQ(tank->sucheKomponente("TKombiSpWT"), nurTank);
  freigeben(tank);
}

// Each line gives the component of its class its alternative picture: a
// flat-plate collector line serves a tube collector; a class not there is
// told and the other lines still apply.
TEST_F(DelegationsObjTest, GivesTheNamedComponentsTheirPictures) {
  THuelle* h = neueHuelle();
  TBenannt* roehren = haenge(*h, "Troehrenkollektor");
  TBenannt* speicher = haenge(*h, "TKombiSpTank");
  const std::string lang(300, 'x');
  const std::vector<std::string> zeilen = {"TFlachkollektor\tRoehre.bmp", "TUnbekannt\tNichts.bmp",
                                           "TKombiSpWT\t" + lang};
  h->setzeExtrabitmaps(zeilen);
  EXPECT_EQ(roehren->getKennungPtr()->AlternativesBild, 1);
  EXPECT_EQ(roehren->getKennungPtr()->AlternativerBildname.str(), "Roehre.bmp");
  EXPECT_EQ(speicher->getKennungPtr()->AlternativesBild, 1);
  EXPECT_EQ(speicher->getKennungPtr()->AlternativerBildname.str(), lang.substr(0, 255));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "TUnbekannt in setze extrabitmaps nicht gefunden");
  freigeben(h);
}

// A Halvorn system's registered class name, exactly, gives the system
// designation its scheme code; any other spelling leaves it.
TEST_F(DelegationsObjTest, GivesTheHalvornSystemsTheirSchemeCode) {
  const struct {
    const char* klasse;
    const char* typ;
  } faelle[] = {{"THVSASBTYPA_HZG", "HV Kavelo-2"}, {"THVSATYPA", "HV A1"}, {"thvsasbtypa_hzg", "alt"},
                {"TSAKombi", "alt"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.klasse);
    THuelle* h = neueHuelle();
    TKomponentenKennung kennung;
    h->getKennung(kennung);
    kennung.Klassenname = f.klasse;
    kennung.Typ = "alt";
    h->setKennung(kennung);
    Ladeinfo info;
    h->getladeinfoZeile(info);
    EXPECT_EQ(h->getKennungPtr()->Typ.str(), f.typ);
    freigeben(h);
  }
}

// The palette picture of another number is not the wrapper's: nothing is
// changed; its own number without a picture of the library fails quietly.
TEST_F(DelegationsObjTest, ExportsNoPalettePictureOfAnotherNumber) {
  THuelle* h = neueHuelle();
  std::string datei = "vorher.bmp", beschriftung = "vorher";
  bool gefunden = true;
  h->exportierePalettenbild(7, datei, gefunden, beschriftung);
  EXPECT_FALSE(gefunden);
  EXPECT_EQ(datei, "vorher.bmp");
  EXPECT_EQ(beschriftung, "vorher");
  h->exportierePalettenbild(0, datei, gefunden, beschriftung);
  EXPECT_FALSE(gefunden);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  freigeben(h);
}

// done frees the delegate once and counts the wrapper's end once; the
// wrapper's tree is the delegate's in the step-state store.
TEST_F(DelegationsObjTest, EndsOnceWithItsDelegate) {
  const int32_t vorher = Pfade().Urkompindex;
  THuelle* h = neueHuelle();
  EXPECT_EQ(Pfade().Urkompindex, vorher + 2);
  h->done();
  EXPECT_EQ(h->Delegat(), nullptr);
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  h->done();
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  EXPECT_EQ(h->getmyowner(), nullptr);
  EXPECT_EQ(h->getSystem(), nullptr);
  delete h;

  // Without a delegate: no owner (told in developer mode), nothing to end.
  auto* leer = new THuelle("TUnbekannt");
  ASSERT_EQ(leer->Delegat(), nullptr);
  Pfade().Qualitaetsmodus = true;
  EXPECT_EQ(leer->getmyowner(), nullptr);
  Pfade().Qualitaetsmodus = false;
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Delegationsfehler!?");
  leer->done();
  EXPECT_EQ(Pfade().Urkompindex, vorher);
  delete leer;
}

// A wrapped component in a system's place: a repeated minute restores its
// step state, which the store finds through the wrapper.
TEST_F(DelegationsObjTest, ARepeatedMinuteRestoresTheWrappedState) {
  TTestKomp* wurzel = NeueTestKomponente<TTestKomp>("Wurzel");
  THuelle* h = neueHuelle();
  wurzel->Haenge(h);
  auto& innen = SelbstRef<TBenannt>(*h);
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(*wurzel);
  innen.Zustand = 4;
  speicher.Vorbereiten(12);
  innen.Zustand = 9;
  speicher.Vorbereiten(12);
  EXPECT_EQ(innen.Zustand, 4);
  freigeben(wurzel);
}

// Each direct place of the old class (exactly) gets a new component of the
// new class below the delegate; deeper ones stay; a class the factory does
// not know leaves the place empty and is told.
TEST_F(DelegationsObjTest, ReplacesTheDirectComponentsOfAClass) {
  THuelle* h = neueHuelle();
  haenge(*h, "TAlt");
  TBenannt* anders = haenge(*h, "talt");
  TBenannt* tiefer = haenge(*haenge(*h, "TTestKomp"), "TAlt");
  h->ersetzeKompAusKompliste("TAlt", "Test", "TNeu", nullptr);
  TKomponentenListe& plaetze = h->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 3u);
  EXPECT_EQ(plaetze[0]->getKennungPtr()->Klassenname.str(), "TNeu");
  EXPECT_EQ(plaetze[0]->getmyowner(), h->Delegat());
  EXPECT_EQ(plaetze[1].get(), anders);
  EXPECT_EQ(plaetze[2]->getUnterkomponenten()[0].get(), tiefer);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  h->ersetzeKompAusKompliste("TNeu", "Test", "TUnbekannt", nullptr);
  EXPECT_EQ(plaetze[0].get(), nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Morobj nicht gefunden: TUnbekannt");
  freigeben(h);
}

// The library's own pictures: the palette picture written under a name of
// its own for each export, the delegate's picture loaded anew from the
// extra pictures or the library; a picture that is not there leaves none.
TEST_F(DelegationsObjTest, LoadsThePicturesOfItsLibrary) {
  const std::filesystem::path ordner =
      std::filesystem::temp_directory_path() / ("quel-delegation-" + std::to_string(::getpid()));
  std::filesystem::create_directories(ordner / "kompTest");
  std::filesystem::create_directories(ordner / "extra");
  std::ofstream(ordner / "kompTest" / "HUELLE_SPBTN.bmp") << "BM";
  std::ofstream(ordner / "kompTest" / "EIGEN.bmp") << "BM";
  std::ofstream(ordner / "extra" / "TestKomp.bmp") << "BM";
  Pfade().BinBilderpfad = (ordner / "").string();
  Pfade().Benutzerpfad = (ordner / "").string();
  Pfade().ExtraBitmapPfad = (ordner / "extra" / "").string();
  TSpeicherTestBackend backend({40, 30});

  THuelle* h = neueHuelle();
  std::string erste, zweite, beschriftung = "vorher";
  bool gefunden = false;
  h->exportierePalettenbild(0, erste, gefunden, beschriftung);
  EXPECT_TRUE(gefunden);
  EXPECT_EQ(beschriftung, "");
  EXPECT_TRUE(std::filesystem::exists(ordner / erste));
  h->exportierePalettenbild(0, zweite, gefunden, beschriftung);
  EXPECT_NE(zweite, erste);

  TPunkt untenRechts;
  h->ladeEigenesBild({10, 20}, untenRechts);
  EXPECT_EQ(untenRechts.X, 50);
  EXPECT_EQ(untenRechts.Y, 50);
  ASSERT_NE(h->getBild(), nullptr);
  EXPECT_EQ(static_cast<TTestBild*>(h->getBild())->Datei, (ordner / "extra" / "TestKomp.bmp").string());
  EXPECT_EQ(h->getKennungPtr()->ZeichenX, 10);

  TKomponentenKennung k;
  h->getKennung(k);
  k.AlternativesBild = 1;
  k.AlternativerBildname = "Eigen";
  h->setKennung(k);
  h->ladeEigenesBild({0, 0}, untenRechts);
  ASSERT_NE(h->getBild(), nullptr);
  EXPECT_EQ(static_cast<TTestBild*>(h->getBild())->Datei, (ordner / "kompTest" / "EIGEN.bmp").string());
  k.AlternativerBildname = "Fehlt";
  h->setKennung(k);
  EXPECT_NO_THROW(h->ladeEigenesBild({5, 5}, untenRechts));
  EXPECT_EQ(h->getBild(), nullptr);
  EXPECT_EQ(untenRechts.X, 5);
  freigeben(h);
  Pfade().BinBilderpfad.clear();
  Pfade().Benutzerpfad.clear();
  Pfade().ExtraBitmapPfad.clear();
  std::filesystem::remove_all(ordner);
}

}  // namespace
