// The two catalogue tank classes without windows: their identities and
// library folders, the annual summary, the owner's say in the status record
// and the dialog, the load list, the dialog hook and the picture's sensors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/storagelib/tests/orvattest.h"

namespace {

// Circuit positions in the flags: 0 Kollganz, 1 Kollu, 2 Ent, 3 EntR,
// 4 Belganz, 5 Belu, 6 NHganz, 7 NHo, 8 NHWT, 9 WW, 10 Leg.
class OrvatKlassenTest : public OrvatUmgebung {};

TEST_F(OrvatKlassenTest, IdentitiesAndLibraryFolders) {
  Pfade().Komponentenpfad = "/bib/";
  auto ww = neuKlasse<Twwspeicherorvat>("WW-Speicher");
  auto puffer = neuKlasse<Tpufferspeicherorvat>("beliebig");
  struct Fall {
    TOrvatSpeicher* s;
    int32_t zeile;
    const char *gruppe, *klasse, *name, *ordner;
  };
  const Fall faelle[] = {
      {ww.get(), 8, "WWsporvat", "Twwspeicherorvat", "WW-Speicher", "/bib/DHW_Tank/"},
      {puffer.get(), 6, "Pufferspeicher", "Tpufferspeicherorvat", "Pufferspeicher", "/bib/Buffer_Tank/"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    const TKomponentenKennung& k = *f.s->getKennungPtr();
    EXPECT_EQ(k.Klassenindex, f.zeile);
    EXPECT_EQ(k.Klassengruppe.str(), f.gruppe);
    EXPECT_EQ(k.Klassenname.str(), f.klasse);
    EXPECT_EQ(k.Name.str(), f.name);
    EXPECT_EQ(k.Optionen.str(), "WTU=0;WTO=0");
    EXPECT_EQ(k.Hersteller.str(), " ");
    EXPECT_EQ(k.Bibliotheksstatus, 1);
    EXPECT_EQ(k.Parametergroesse, 1640);
    TVerwaltungsrec rec{};
    f.s->getVerwaltungsrec(rec);
    EXPECT_EQ(rec.Ordner.str(), f.ordner);
  }
}

// The entry groups by circuits; the library code goes only where the tank
// wrote its entries, so a buffer tank leaves the hot-water tank's code.
TEST_F(OrvatKlassenTest, TheSummaryEntriesFollowTheCircuits) {
  struct Fall {
    const char* name;
    std::vector<int> kreise;
    bool ww, puffer, ww2;
  };
  const Fall faelle[] = {
      {"hot water and upper collector loop", {0, 9}, false, true, true},
      {"hot water alone", {9}, true, false, false},
      {"hot water and lower collector loop", {1, 9}, false, true, false},
      {"no circuit", {}, false, false, true},
      {"collector loop without hot water", {0}, false, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neuKlasse<Tpufferspeicherorvat>();
    schalte(*s, f.kreise);
    TKomponentenKennung& k = *s->getKennungPtr();
    k.Typ = "PS 800";
    k.Hersteller = "Quelvo";
    k.Bibliotheksstatus = 3;
    s->Parameter().anzahlspeicher = 2;
    s->Parameter().Volumenfest = 0.8;
    auto info = std::make_unique<TMainInfo>();
    info->WWSpBiblioCode = info->PufferSpBiblioCode = info->WWSp2BiblioCode = -1;
    s->getmaininfo(*info);
    EXPECT_EQ(info->WWSpBiblioCode, f.ww ? 3 : -1);
    EXPECT_EQ(info->PufferSpBiblioCode, f.puffer ? 3 : -1);
    EXPECT_EQ(info->WWSp2BiblioCode, f.ww2 ? 3 : -1);
    EXPECT_EQ(info->WWSpbez.str(), f.ww ? "Pufferspeicher" : "");
    EXPECT_EQ(info->PufferSpTyp.str(), f.puffer ? "2 x PS 800" : "");
    EXPECT_EQ(info->WWSp2Anzahl, f.ww2 ? 2 : 0);
    EXPECT_DOUBLE_EQ(info->WWSp2Volumen + info->WWSpVolumen + info->PufferSpVolumen,
                     0.8 * (f.ww + f.puffer + f.ww2));
    EXPECT_EQ(info->PufferSpHersteller.str(), f.puffer ? "Quelvo" : "");
    // The type holds the volume in litres: no second caption line.
    EXPECT_EQ(s->m_texte[0], "2 x PS 800");
    EXPECT_EQ(s->m_texte[1], "");
  }
  auto s = neuKlasse<Tpufferspeicherorvat>();
  s->getKennungPtr()->Typ = "PS";
  TMainInfo info{};
  s->getmaininfo(info);
  EXPECT_EQ(s->m_texte[0], "PS");
  EXPECT_EQ(s->m_texte[1].rfind("Vol : 300", 0), 0u) << s->m_texte[1];
}

// The owner decides: its class group whether a buffer tank reports its
// volume to the status record, its class name whether the dialog offers
// the hot-water set point.
TEST_F(OrvatKlassenTest, TheOwnerDecides) {
  auto owner = neuKlasse<Twwspeicherorvat>();
  auto s = neuKlasse<Tpufferspeicherorvat>();
  s->Parameter().Volumenfest = 1.5;
  struct Fall {
    TAbstractKomp* owner;
    const char *gruppe, *klasse;
    double volumen;
    bool sollwert;
  };
  const Fall faelle[] = {
      {nullptr, "", "", 0, true},
      {owner.get(), "energiezentrale", "TSAtypB_DFT_extWT", 1.5, false},
      {owner.get(), "Energiezentrale", "TSAtypB_DFT_extWT2", 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gruppe);
    owner->getKennungPtr()->Klassengruppe = f.gruppe;
    owner->getKennungPtr()->Klassenname = f.klasse;
    s->setmyowner(f.owner);
    TAnlagenStatusRec status{};
    s->geturkompdata(DatenIdAnlagenstatus, &status);
    EXPECT_EQ(status.Puffervolumen, f.volumen);
    EXPECT_EQ(s->zeigtWWSollwert(), f.sollwert);
  }
  s->setmyowner(nullptr);
}

TEST_F(OrvatKlassenTest, TheLoadListShowsTheFixedVolumeInLitres) {
  auto s = neuKlasse<Twwspeicherorvat>("WW 1");
  s->getKennungPtr()->Typ = "T 1";
  s->Parameter().Volumenfest = 0.7504;
  TKomponentenpuffer kopf;
  EXPECT_TRUE(s->getladeinfoKopf(kopf));
  EXPECT_EQ(kopf.Gueltig(), 4u * 513);
  Ladeinfo info;
  EXPECT_TRUE(s->getladeinfoZeile(info));
  ASSERT_EQ(info.Anzahl, 4);
  EXPECT_EQ(info.Zeilen[0].str(), " ");
  EXPECT_EQ(info.Zeilen[1].str(), "T 1");
  EXPECT_EQ(info.Zeilen[2].str(), "WW 1");
  EXPECT_EQ(info.Zeilen[3].str(), "750");
}

// Without a registered dialog the check mode names the library file; a
// dialog that is there answers for itself.
TEST_F(OrvatKlassenTest, TheDialogHook) {
  auto s = neuKlasse<Tpufferspeicherorvat>();
  s->getKennungPtr()->Dateiname = "Puffer_1.kom";
  int32_t code = TOrvatSpeicher::PruefModus;
  std::string fehler;
  s->showdialog(code, &fehler);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(fehler, "Fehler inPuffer_1.kom");

  static int32_t gesehen = 0;
  RegistriereKomponentendialog(TOrvatSpeicher::Dialogname, [](TAbstractKomp&, int32_t& c, void*) {
    gesehen = c;
    c = 1;
  });
  for (int32_t modus : {TOrvatSpeicher::PruefModus, -99, -10}) {
    code = modus;
    fehler.clear();
    s->showdialog(code, &fehler);
    EXPECT_EQ(gesehen, modus);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(fehler, "");
  }
  RegistriereKomponentendialog(TOrvatSpeicher::Dialogname, nullptr);
}

// The picture's sensors by circuits: collector and charging left, the
// heating's own loops and the draw-off right, an exchanger heating left; the
// legionella sensor only when the system does not draw it, left on the
// hot-water tank and right on the buffer tank.
TEST_F(OrvatKlassenTest, TheSensorMarksOfThePicture) {
  using Marken = std::vector<Sensormarke>;
  struct Fall {
    const char* name;
    bool ww;
    std::vector<int> kreise;
    uint8_t legionellenoption;
    Marken marken;
  };
  const Fall faelle[] = {
      {"buffer year tank", false, {0, 2, 4, 6}, 1, {{0, 0.2}, {0, 0.9}, {2, 0.8}, {2, 0.6}, {0, 0.5}, {0, 0.2}}},
      {"hot-water year tank", true, {1, 7, 9, 10}, 0, {{0, 0.2}, {0, 0.9}, {2, 0.8}, {2, 0.6}, {0, 0.1}}},
      {"legionella on the buffer tank", false, {10}, 0, {{2, 0.1}}},
      {"legionella drawn by the system", true, {10}, 1, {}},
      {"exchanger heating and draw-off", true, {3, 8}, 1, {{0, 0.8}, {0, 0.6}, {2, 0.7}, {2, 0.95}}},
      {"no circuit", false, {}, 1, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::unique_ptr<TOrvatSpeicher> s;
    if (f.ww)
      s = neuKlasse<Twwspeicherorvat>();
    else
      s = neuKlasse<Tpufferspeicherorvat>();
    schalte(*s, f.kreise);
    s->setzeLegionellenoption(f.legionellenoption);
    OrvatAuslegung auslegung{};
    auslegung.mitLeg = s->Parameter().Kreise.mitLeg;
    auslegung.Legionellenoption = f.legionellenoption;
    s->initrechne(false, &auslegung);  // the working copies
    const Marken marken = s->Fuehlerliste();
    ASSERT_EQ(marken.size(), f.marken.size());
    for (size_t i = 0; i < marken.size(); ++i) {
      EXPECT_EQ(marken[i].Art, f.marken[i].Art) << i;
      EXPECT_DOUBLE_EQ(marken[i].Hoehe, f.marken[i].Hoehe) << i;
    }
  }
}

}  // namespace
