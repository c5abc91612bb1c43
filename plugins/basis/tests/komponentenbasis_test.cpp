// The component bases: picture and scale, the template defaults and the
// store search.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/beliebigeplaetze.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/tests/basisumgebung.h"
#include "plugins/basis/tests/testbild.h"

namespace {

// A component of any class; the product database "knows" it when
// `ImKatalog` is set.
class TTeil : public TStdKomp {
public:
  TTeil(std::string gruppe, std::string klasse) : m_gruppe(std::move(gruppe)), m_klasse(std::move(klasse)) {}
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKomp::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = m_gruppe;
    Kennung.Klassenname = m_klasse;
  }
  int32_t ladeAusDatenbank(const std::string&, const std::string&) override { return ImKatalog ? 1 : 0; }
  TTeil* Neu(const std::string& gruppe, const std::string& klasse, const std::string& name = "Teil") {
    auto* k = new TTeil(gruppe, klasse);
    ++Pfade().Urkompindex;
    k->init(true, name, nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(k);
    return k;
  }
  TAbstractKomp* Platz(size_t i) { return m_unterkomponenten.at(i).get(); }
  void SetzeNamenszeilen(std::string erste, std::string zweite) { m_texte = {std::move(erste), std::move(zweite)}; }
  std::span<const TPlatzregel> Platzregeln() const override { return BeliebigePlaetze; }
  const TRechteck& Bereich() const { return m_bereich; }
  bool ImKatalog = false;

private:
  std::string m_gruppe, m_klasse;
};

TAbstractKomp* fabrik(const std::string& gruppe, const std::string& klasse) {
  ++Pfade().Urkompindex;
  return new TTeil(gruppe, klasse);
}

struct TTeilFrei {
  void operator()(TTeil* t) const {
    TAbstractKomp* k = t;
    GibKomponenteFrei(k);
  }
};
using TBesitz = std::unique_ptr<TTeil, TTeilFrei>;

TBesitz neuesTeil(const std::string& gruppe, const std::string& klasse, const std::string& name = "Anlage") {
  auto* t = new TTeil(gruppe, klasse);
  ++Pfade().Urkompindex;
  t->init(true, name, nullptr, nullptr, 0, 0);
  return TBesitz(t);
}

std::string nameVon(TAbstractKomp* k) { return k->getKennungPtr()->Name.str(); }
std::string klasseVon(TAbstractKomp* k) { return k->getKennungPtr()->Klassenname.str(); }

class KomponentenbasisTest : public BasisUmgebung {
protected:
  void SetUp() override {
    BasisUmgebung::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&fabrik);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(vorherigeFabrik);
    BasisUmgebung::TearDown();
  }
  // Saves a component of the class under the name into the library file.
  void legeKomponenteAn(const std::string& datei, const std::string& gruppe, const std::string& klasse,
                        const std::string& name) {
    std::filesystem::create_directories(std::filesystem::path(pfad(datei)).parent_path());
    TBesitz teil = neuesTeil(gruppe, klasse, name);
    SpeichereKomponentendatei(*teil, pfad(datei));
  }
  TKomponentenFabrik vorherigeFabrik = nullptr;
};

}  // namespace

TEST(Massstab, FitsAPictureInPowersOfOneHalf) {
  struct Fall {
    const char* name;
    double gewuenscht;
    int32_t hoehe;
    double erwartet;
  };
  const Fall faelle[] = {
      {"a = 0.4: n = 1.82 gives 2", 100, 250, 0.25}, {"a = 0.5: n = 1.5 goes to the even 2", 125, 250, 0.25},
      {"a = 0.7: n = 1.01 gives 1", 175, 250, 0.5},  {"a above 1", 300, 250, 1.0},
      {"a picture without height", 100, 0, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(PassenderMassstab(f.gewuenscht, f.hoehe), f.erwartet);
  }
}

TEST_F(KomponentenbasisTest, ResizeScalesTheComponentAndItsPlaces) {
  TTestBackend backend;  // loaded pictures are 100 x 250
  legeAn("bilder/Kessel.bmp");
  TBesitz kessel = neuesTeil("Kessel", "TKessel");
  TTeil* unter = kessel->Neu("Kessel", "TKessel");
  TPunkt untenRechts;
  kessel->initpaint({40, 80}, untenRechts, false);
  EXPECT_EQ(untenRechts.X, 140);
  EXPECT_EQ(untenRechts.Y, 330);

  for (const auto& [zoom, massstab] : {std::pair{-100.0, 0.25}, {-125.0, 0.25}, {-300.0, 1.0}, {0.7, 0.7}}) {
    SCOPED_TRACE(zoom);
    kessel->resize({10, 20}, zoom);
    EXPECT_DOUBLE_EQ(kessel->Massstab(), massstab);
    EXPECT_DOUBLE_EQ(unter->Massstab(), massstab);
  }
  kessel->resize({10, 20}, -100);
  // 40·0.25 + 10, 80·0.25 + 20; 100·0.25 wide, 250·0.25 = 62.5 high, to the even 62.
  const TRechteck& r = kessel->Bereich();
  EXPECT_EQ(r.Left, 20);
  EXPECT_EQ(r.Top, 40);
  EXPECT_EQ(r.Right, 45);
  EXPECT_EQ(r.Bottom, 102);
}

TEST_F(KomponentenbasisTest, PictureIsFoundByNameInTheFolderOrAsResource) {
  TTestBackend backend;
  const auto bilddatei = [](TTeil& t) {
    TPunkt p;
    t.initpaint({0, 0}, p, false);
    auto* bild = dynamic_cast<TTestBild*>(t.getBild());
    return bild ? bild->Datei : std::string("(keins)");
  };
  TBesitz ohneDatei = neuesTeil("Kessel", "TKessel");
  EXPECT_EQ(bilddatei(*ohneDatei), "(keins)");
  EXPECT_TRUE(gesagt("Bildressource nicht vorhanden: Kessel"));

  legeAn("bilder/Kessel.bmp");
  TBesitz mitDatei = neuesTeil("Kessel", "TKessel");
  EXPECT_EQ(bilddatei(*mitDatei), pfad("bilder/Kessel.bmp"));

  legeAn("extrabilder/eigen.bmp");
  TBesitz alternativ = neuesTeil("Kessel", "TKessel");
  alternativ->getKennungPtr()->AlternativesBild = 1;
  alternativ->getKennungPtr()->AlternativerBildname = "eigen.bmp";
  EXPECT_EQ(bilddatei(*alternativ), pfad("extrabilder/eigen.bmp"));

  TBesitz ressource = neuesTeil("Kessel", "TKessel");
  ressource->getKennungPtr()->AlternativesBild = 1;
  ressource->getKennungPtr()->AlternativerBildname = "Sonderbild";
  EXPECT_EQ(bilddatei(*ressource), "(keins)");
  EXPECT_TRUE(gesagt("Bildressource nicht vorhanden: Sonderbild"));
}

// What a scheme drawing does in order: pictures ("Bild") and name lines.
class TReihenfolge : public TTestFlaeche {
public:
  void Text(int32_t x, int32_t y, const std::string& text) override {
    TTestFlaeche::Text(x, y, text);
    Schritte.push_back(text);
  }
  void KopiereBild(const TRechteck&, TBild&, std::optional<TFarbe>) override { Schritte.push_back("Bild"); }
  std::vector<std::string> Schritte;
};

// A name line wider than its picture runs on under the next component: the
// pictures of the whole tree come first, so none covers a line.
TEST_F(KomponentenbasisTest, TheSchemeWritesTheNameLinesAfterEveryPicture) {
  TTestBackend backend;
  legeAn("bilder/Kessel.bmp");
  TBesitz anlage = neuesTeil("Kessel", "TKessel");
  TTeil* kollektor = anlage->Neu("Kessel", "TKessel");
  kollektor->SetzeNamenszeilen("6 x Standard-Flachkollektor", "GesamtbruttoflaEche: 12 m2");
  TTeil* speicher = anlage->Neu("Kessel", "TKessel");
  speicher->SetzeNamenszeilen("Vol : 300 l", "");
  TTeil* kessel = speicher->Neu("Kessel", "TKessel");
  TPunkt untenRechts;
  for (TTeil* t : {anlage.get(), kollektor, speicher, kessel}) t->initpaint({0, 0}, untenRechts, true);

  TReihenfolge mitNamen;
  anlage->zeichne(&mitNamen, {0, 10}, true, {0, 0}, 1.0);
  EXPECT_EQ(mitNamen.Schritte, (std::vector<std::string>{"Bild", "Bild", "Bild", "Bild", "6 x Standard-Flachkollektor",
                                                          "GesamtbruttoflaEche: 12 m2", "Vol : 300 l"}));
  // The lines stand under their own pictures (250 high, from y = 10).
  EXPECT_EQ(mitNamen.Texte[0].Y, 260);

  TReihenfolge ohneNamen;
  anlage->zeichne(&ohneNamen, {0, 10}, false, {0, 0}, 1.0);
  EXPECT_EQ(ohneNamen.Schritte, (std::vector<std::string>(4, "Bild")));
  speicher->setSichtbar(false);
  TReihenfolge verborgen;
  anlage->zeichne(&verborgen, {0, 10}, true, {0, 0}, 1.0);
  EXPECT_EQ(verborgen.Schritte, (std::vector<std::string>{"Bild", "Bild", "6 x Standard-Flachkollektor",
                                                           "GesamtbruttoflaEche: 12 m2"}));
}

TEST_F(KomponentenbasisTest, TemplateModeTwoReplacesTheHotWaterHeaterByItsVariant) {
  TBesitz anlage = neuesTeil("Solaranlagen", "TAnlage");
  anlage->Neu("WWbereiter", "TWWbereiterBiv1");
  anlage->Neu("Kessel", "Tbrenner_mod");
  Vorgabesatz v{};
  for (const int32_t variante : {0, 5}) {
    v.Bereitervariante = variante;
    anlage->setzedefaultwerte(2, &v);
    EXPECT_EQ(klasseVon(anlage->Platz(0)), "TWWbereiterBiv1") << variante;
  }
  v.Bereitervariante = 2;
  anlage->setzedefaultwerte(2, &v);
  EXPECT_EQ(klasseVon(anlage->Platz(0)), "TWWbereiterBiv2");
  EXPECT_EQ(anlage->Platz(0)->getmyowner(), anlage.get());
  EXPECT_EQ(klasseVon(anlage->Platz(1)), "Tbrenner_mod");
}

TEST_F(KomponentenbasisTest, TemplateProductsMissingInTheDatabaseRaise) {
  TBesitz anlage = neuesTeil("Solaranlagen", "TAnlage");
  TTeil* kollektor = anlage->Neu("kollektoren", "TFlachKollektor");
  Vorgabesatz v{};
  v.kollhersteller = "Firma";
  v.KKDatei = "FK 1";
  try {
    anlage->setzedefaultwerte(3, &v);
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find("Typ \"kollektoren\", Unternehmen \"Firma\" und Produktname \"FK 1\""),
              std::string::npos)
        << e.what();
  }
  kollektor->ImKatalog = true;
  EXPECT_NO_THROW(anlage->setzedefaultwerte(4, &v));
}

TEST_F(KomponentenbasisTest, TemplateLoadProfileComesFromTheProfilesConsumptionFolder) {
  legeKomponenteAn("profile/Consumption/Mehrfamilienhaus.kom", "Lastgang", "TLastgang", "Mehrfamilienhaus");
  TBesitz anlage = neuesTeil("Solaranlagen", "TAnlage");
  anlage->Neu("Lastgang", "TLastgang", "alt");
  Vorgabesatz v{};
  for (const int32_t art : {0, 1}) {  // no kind; a kind whose file is missing
    v.WWProfil = art;
    anlage->setzedefaultwerte(4, &v);
    EXPECT_EQ(nameVon(anlage->Platz(0)), "alt") << art;
  }
  EXPECT_TRUE(gesagt(Pfade().Profilpfad + "Consumption/Einfamilienhaus abends.kom"));
  v.WWProfil = 2;
  anlage->setzedefaultwerte(4, &v);
  EXPECT_EQ(nameVon(anlage->Platz(0)), "Mehrfamilienhaus");
}

TEST_F(KomponentenbasisTest, StoreSearchFiltersByTemplateAndTakesItsStoreFile) {
  struct Fall {
    const char* name;
    const char* gruppe;
    const char* speichername;
    const char* optionen;  // the store's own option text
    int32_t herstellerflag, lanze, brenner, tank;
    const char* suche;  // folder, filter and volume the search names
  };
  const Fall faelle[] = {
      {"standard company", "WWspbiv", "Biv", "", 0, 0, 0, 0,
       "Biv_DHW_Tank/ (FA=Standard;WTU=1;WTO=1;Lanze=0, Volumen=300)"},
      {"store manufacturer", "WWspbiv", "Biv", "", 1, 1, 0, 0,
       "Biv_DHW_Tank/ (FA=Hersteller;WTU=1;WTO=1;Lanze=1, Volumen=300)"},
      {"reheat store with burner", "WWspmon", "WW-Bereitschaftsspeicher", "", 0, 0, 1, 0,
       "Mono_DHW_Tank/ (FA=Standard;WTU=1;WTO=0;Lanze=0;Brenner=1, Volumen=200)"},
      {"solar preheat store", "WWspmon", "Solar beheizter VorwaErmspeicher", "", 0, 1, 0, 0,
       "Mono_DHW_Tank/ (FA=Standard;WTU=1;WTO=0;Lanze=1, Volumen=100)"},
      {"tank-in-tank combi store", "Kombispeicher", "Kombi", "KS", 0, 0, 0, 1,
       "Combination_Tank/ (FA=Standard;KS;Tank;, Volumen=800)"},
      {"general store keeps its options", "Speicher", "Puffer", "FA=X;P", 0, 0, 0, 0,
       "Buffer_Tank/ (FA=X;P, Volumen=800)"},
      {"catalogue store: last name wins", "WWsporvat", "Bivalenter WW-Speicher / Solar beheizter VorwaErmspeicher", "",
       0, 0, 0, 0, "DHW_Tank/ (FA=Standard, Volumen=100)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Meldungen.clear();
    meldungen.Nachrichten.clear();
    TBesitz anlage = neuesTeil("Solaranlagen", "TAnlage");
    TTeil* speicher = anlage->Neu(f.gruppe, std::string("T") + f.gruppe, f.speichername);
    speicher->setAnzeigename(f.optionen);
    Vorgabesatz v{};
    v.speicherhersteller = "Hersteller";
    v.Speicherfirmenspez = f.herstellerflag;
    v.SpLanze = f.lanze;
    v.SpHStab = f.brenner;
    v.SpTank = f.tank;
    v.SpVolWWBiv = 0.3;
    v.SpVolWWNH = 0.2;
    v.SpVolWWSol = 0.1;
    v.SpVolPuff = 0.8;
    TKlassenSatz klassen;
    TAbstractKomp* platz = speicher;
    anlage->sucheSpeicher(v, klassen, platz);
    EXPECT_EQ(klassen.Klassengruppe.str(), f.gruppe);
    EXPECT_TRUE(gesagt(f.suche));
    EXPECT_TRUE(gesagt(std::string("Speicher nicht gefunden: T") + f.gruppe));
    EXPECT_EQ(platz, speicher);
  }

  // A store file named in the template takes the store's place.
  legeKomponenteAn("bibliothek/Biv_DHW_Tank/biv.kom", "WWspbiv", "TWWspbiv", "aus Vorgabe");
  TBesitz anlage = neuesTeil("Solaranlagen", "TAnlage");
  anlage->Neu("WWspbiv", "TWWspbiv", "alt");
  Vorgabesatz v{};
  v.speicherdatei = "biv.kom";
  anlage->setzedefaultwerte(3, &v);
  EXPECT_EQ(nameVon(anlage->Platz(0)), "aus Vorgabe");
}

// With the common load dialog bound, the search asks it without a window for
// the store nearest to the template's volume and takes the file it answers.
TEST_F(KomponentenbasisTest, TheBoundLoadDialogPicksTheStoreFile) {
  legeKomponenteAn("bibliothek/Biv_DHW_Tank/Standard 300.kom", "WWspbiv", "TWWspbiv", "aus Bibliothek");
  SetzeLadedialog(&fakeLadedialog);
  ladedialogAufruf = {};
  ladedialogAufruf.Antwort = pfad("bibliothek/Biv_DHW_Tank/Standard 300.kom");
  TBesitz anlage = neuesTeil("Solaranlagen", "TAnlage");
  TAbstractKomp* platz = anlage->Neu("WWspbiv", "TWWspbiv", "alt");
  Vorgabesatz v{};
  v.SpVolWWBiv = 0.3;
  TKlassenSatz klassen;
  anlage->sucheSpeicher(v, klassen, platz);
  SetzeLadedialog(nullptr);
  const TLadedialogAufruf& a = ladedialogAufruf;
  EXPECT_EQ(a.Ordner, pfad("bibliothek/Biv_DHW_Tank/"));
  EXPECT_EQ(a.Alternativen, 1);
  EXPECT_EQ(a.Interaktiv, 0);
  EXPECT_FALSE(a.MitNamensliste);
  EXPECT_EQ(a.Gruppe, "WWspbiv");
  EXPECT_EQ(a.Klasse, "TWWspbiv");
  EXPECT_EQ(a.Filter, "FA=Standard;WTU=1;WTO=1;Lanze=0");
  EXPECT_EQ(a.Vorgaben, "Volumen=300");
  EXPECT_EQ(nameVon(anlage->Platz(0)), "aus Bibliothek");
  EXPECT_FALSE(gesagt("Speicher nicht gefunden: TWWspbiv"));
}
