// Halvorn's systems and components as the program makes them through the
// module manager: the identity each init writes, Halvorn's field and
// consumer in place of the standard ones, the type-A system's own
// answers, and a saved system loading with its Halvorn parts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

constexpr const char* Kurz = "Halvorn";
constexpr const char* Firma = "Halvorn Solartechnik GmbH";
constexpr const char* MitHeizung = "Solaranlage mit biv. WW-Speicher+Heizungpuffer";

struct THVSystem {
  const char* Klasse;  // registered, the class of a new system
  int32_t Zeile;
  const char* Teilklasse;  // the class name of a partial init; nullptr: the standard system's
  const char *HerstellerTeil, *HerstellerVoll;
  const char* Typ;       // system designation; nullptr: the standard system's
  const char* Feld;      // Halvorn's field in place of the standard one
  const char* Code;      // the load dialog's system designation
  const char* Merkmale;  // nullptr: the standard system's
};
const THVSystem Systeme[] = {
    {"THVSATYPA", 1, "THVSATYPA", Kurz, Kurz, nullptr, "THVKollektorfeld", "HV A1",
     "FA=Halvorn;WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;WT=0;SB=0;Puffer=0;"},
    {"THVSATYPA_HZG", 10, nullptr, Firma, Kurz, MitHeizung, "THVkollektorfelder2WT", "HV A3",
     "FA=Halvorn;WW=1;Hzg=1;WWSpAlt=0;KombiSp=0;WT=0;SB=0;Puffer=0;"},
    {"THVSATYPB", 11, "THVSATYPB", Firma, Kurz, "Solaranlage mit biv. WW-Speicher", "THVKollektorfeld", "HV A2",
     "FA=Halvorn;WW=1;Hzg=0;WWSpAlt=1;KombiSp=0;WT=0;SB=0;Puffer=0;"},
    {"THVSATYPB_HZG", 12, nullptr, Kurz, Firma, MitHeizung, "THVkollektorfelder2WT", "HV A4",
     "FA=Halvorn;WW=1;Hzg=1;WWSpAlt=1;KombiSp=0;WT=0;SB=0;Puffer=0;"},
    {"THVSAKOMBI", 13, "THVSAKombi", Kurz, Kurz, "Solaranlage mit Kombispeicher", "THVKollektorfeld", "HV A5",
     "FA=Halvorn;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0"},
    {"THVSATYPA_WTHZG", 14, nullptr, Firma, Firma, MitHeizung, "THVkollektorfelder2WT", "HV A3.2", nullptr},
    {"THVSAORVATB", 16, "THVSAORVATB", Firma, Kurz, nullptr, "THVKollektorfeld", "HV B1",
     "FA=Halvorn;Hzg=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=0"},
    {"THVSASBKOMBI", 18, "THVSASBKOMBI", Kurz, Firma, "Solaranlage mit Kombispeicher und Schwimmbad",
     "THVKollektorfelderSB", "HV B3", "FA=Halvorn;WW=1;Hzg=1;SB=1;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0;"},
    {"THVSASBTYPA", 20, "ThvsasbtypA", Firma, Kurz, nullptr, "THVKollektorfelderSB", "HV Kavelo-1",
     "FA=Halvorn;Hzg=0;SB=1;WWSpAlt=0;KombiSp=0;WT=0;Puffer=0;"},
    {"THVSASBTYPA_HZG", 21, nullptr, Kurz, Firma, MitHeizung, "THVKollektorfelderSB", "HV Kavelo-2",
     "FA=Halvorn;Hzg=1;WWSpAlt=0;KombiSp=0;WT=0;SB=1;Puffer=0;"},
};

class Halvorn : public AnlagenJahr {
 protected:
  // The first component of the class in the tree, letter case ignored.
  static TAbstractKomp* teil(TAbstractKomp& a, std::string_view klasse) {
    if (GleichOhneGross(a.getKennungPtr()->Klassenname.bytes(), klasse)) return &a;
    for (TKomponentenPlatz& platz : a.getUnterkomponenten())
      if (TAbstractKomp* k = platz ? teil(*platz, klasse) : nullptr) return k;
    return nullptr;
  }
  TKomponentenPlatz erzeuge(const char* gruppe, const char* klasse, bool voll) {
    TAbstractKomp* k = nullptr;
    m_bindung.getobj(gruppe, klasse, &k);
    if (k != nullptr) k->init(voll, "Neu", nullptr, nullptr, 0, 0);
    return TKomponentenPlatz(k);
  }
  TKomponentenPlatz speichernUndLaden(TAbstractKomp& a, const std::string& name) {
    const std::string datei = pfad(name + ".var");
    SpeichereKomponentendatei(a, datei);
    return LadeAnlage(KomponentenFabrik(), nullptr, datei);
  }
  // Halvorn's field and consumer stand where the standard ones stood.
  static void erwarteHalvornteile(TAbstractKomp& a, const char* feld) {
    EXPECT_NE(teil(a, feld), nullptr);
    EXPECT_NE(teil(a, "THVwarmwasserverbraucher"), nullptr);
    EXPECT_EQ(teil(a, "TWarmwasserverbraucher"), nullptr);
    EXPECT_EQ(teil(a, "TKollektorfelder1"), nullptr);
    EXPECT_EQ(teil(a, "TKollektorfelder2WT"), nullptr);
    EXPECT_EQ(teil(a, "TKollektorfelderSB1"), nullptr);
    EXPECT_EQ(teil(a, "TKollektorkreis"), nullptr);
    EXPECT_NE(teil(a, "THVkollektorkreis"), nullptr);
  }
};

// Every init writes the partial identity, a full one the row, the
// parameter-set name, the feature options and Halvorn's field and consumer;
// the load dialog shows the system's code; a system is its tree's root.
TEST_F(Halvorn, SystemsCarryHalvornsIdentityAndParts) {
  for (const THVSystem& s : Systeme) {
    SCOPED_TRACE(s.Klasse);
    TKomponentenPlatz teilweise = erzeuge("Solaranlagen", s.Klasse, false);
    ASSERT_TRUE(teilweise);
    const TKomponentenKennung& t = *teilweise->getKennungPtr();
    if (s.Teilklasse) EXPECT_EQ(t.Klassenname.str(), s.Teilklasse);
    EXPECT_EQ(t.Hersteller.str(), s.HerstellerTeil);
    if (s.Typ) EXPECT_EQ(t.Typ.str(), s.Typ);

    TAbstractKomp& a = neueAnlage(s.Klasse, "Halvorn 1");
    const TKomponentenKennung& k = *a.getKennungPtr();
    EXPECT_EQ(k.Klassenname.str(), s.Klasse);
    EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
    EXPECT_EQ(int32_t{k.Klassenindex}, s.Zeile);
    EXPECT_EQ(k.Name.str(), "Halvorn 1");
    EXPECT_EQ(k.Hersteller.str(), s.HerstellerVoll);
    if (s.Typ) EXPECT_EQ(k.Typ.str(), s.Typ);
    if (s.Merkmale) EXPECT_EQ(k.Optionen.str(), s.Merkmale);
    EXPECT_EQ(a.getmyowner(), nullptr);
    erwarteHalvornteile(a, s.Feld);
    Ladeinfo info;
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), s.Code);
    keineMeldungen();
  }
}

// The type-A system's standard system has no owner and Halvorn's tag, the
// system answers as it and with the firm name; the others answer with
// their standard system's tag.
TEST_F(Halvorn, TypeAIsItsOwnStandardSystemUnderTheFirmName) {
  TAbstractKomp& a = neueAnlage("THVSATYPA");
  EXPECT_EQ(a.getSelbst()->getmyowner(), nullptr);
  EXPECT_EQ(a.getSystem(), a.getSelbst());
  std::string kennung;
  a.getSystemFirmenkennung(kennung);
  EXPECT_EQ(kennung, Firma);
  a.getSelbst()->getSystemFirmenkennung(kennung);
  EXPECT_EQ(kennung, Kurz);

  TAbstractKomp& b = neueAnlage("THVSATYPB");
  std::string standard;
  b.getSelbst()->getSystemFirmenkennung(standard);
  b.getSystemFirmenkennung(kennung);
  EXPECT_EQ(kennung, standard);
}

// The large system B's preparer is Halvorn's heater with two hot-water
// stores; the system reports that second store, which its standard system,
// knowing the heater by another class name, does not.
TEST_F(Halvorn, LargeSystemBHasHalvornsHeaterAndItsSecondStore) {
  TAbstractKomp& a = neueAnlage("THVSAORVATB");
  TKomponentenListe& plaetze = a.getUnterkomponenten();
  ASSERT_GT(plaetze.size(), 4u);
  ASSERT_TRUE(plaetze[4]);
  EXPECT_EQ(plaetze[4]->getKennungPtr()->Klassenname.str(), "THVWWBEREITERBIV3");
  EXPECT_EQ(plaetze[4]->getmyowner(), a.getSelbst());
  EXPECT_EQ(teil(a, "TWWbereiterBiv1"), nullptr);
  TMainInfo standard{};
  a.getSelbst()->getmaininfo(standard);
  EXPECT_TRUE(standard.WWSp2ohne);
  TMainInfo info{};
  info.WWSp2ohne = true;
  a.getmaininfo(info);
  EXPECT_FALSE(info.WWSp2ohne);
  keineMeldungen();
}

// A saved system loads with Halvorn's parts where the standard classes
// stand: a place takes a wrapper of the class it takes, not another one.
TEST_F(Halvorn, SavedSystemsLoadWithTheirHalvornParts) {
  for (const THVSystem& s : Systeme) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse);
    TKomponentenPlatz geladen = speichernUndLaden(a, s.Klasse);
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->getKennungPtr()->Klassenname.str(), s.Klasse);
    erwarteHalvornteile(*geladen, s.Feld);
  }
  TAbstractKomp& a = neueAnlage("THVSATYPA");
  erwarteFremdeKlasseAbgelehnt(a, 2, "Warmwasserverbraucher", "THVwarmwasserverbraucher");
}

struct THVKomponente {
  const char* Gruppe;  // the row's
  const char* Klasse;
  int32_t Zeile;
};
const THVKomponente Komponenten[] = {
    {"kollektorfelder1", "THVKollektorfeld", 2},
    {"kollektorkreise", "THVkollektorkreis", 3},
    {"kollektorfelder2WT", "THVkollektorfelder2WT", 4},
    {"Warmwasserverbraucher", "THVwarmwasserverbraucher", 5},
    {"WWspbiv", "THVWWspbiv", 6},
    {"hzgPuffersp", "THVHzgpuffersp", 7},
    {"Kombispeicher", "THVKombiSp", 8},
    {"WWspmon", "THVspmono", 9},
    {"Pufferspeicher", "THVPufferspeicherorvat", 15},
    {"WWbereiter", "THVWWBEREITERBIV3", 17},
    {"kollektorfelderSB1", "THVKollektorfelderSB", 19},
};

// A full init registers each component by its row; the loop is named
// "Kollektorkreis" without manufacturer or designation; the heater is
// Halvorn's at every init, its firm's by a full one.
TEST_F(Halvorn, ComponentsRegisterTheirRow) {
  for (const THVKomponente& c : Komponenten) {
    SCOPED_TRACE(c.Klasse);
    TKomponentenPlatz k = erzeuge(c.Gruppe, c.Klasse, true);
    ASSERT_TRUE(k);
    const TKomponentenKennung& kennung = *k->getKennungPtr();
    EXPECT_EQ(kennung.Klassengruppe.str(), c.Gruppe);
    EXPECT_EQ(kennung.Klassenname.str(), c.Klasse);
    EXPECT_EQ(int32_t{kennung.Klassenindex}, c.Zeile);
  }
  const TKomponentenPlatz kreis = erzeuge("kollektorkreise", "THVkollektorkreis", false);
  EXPECT_EQ(kreis->getKennungPtr()->Name.str(), "Kollektorkreis");
  EXPECT_EQ(kreis->getKennungPtr()->Hersteller.str(), "");
  EXPECT_EQ(kreis->getKennungPtr()->Typ.str(), "");

  const TKomponentenPlatz teilweise = erzeuge("WWbereiter", "THVWWBEREITERBIV3", false);
  EXPECT_EQ(teilweise->getKennungPtr()->Klassenname.str(), "THVWWBEREITERBIV3");
  EXPECT_EQ(teilweise->getKennungPtr()->Hersteller.str(), Kurz);
  const TKomponentenPlatz voll = erzeuge("WWbereiter", "THVWWBEREITERBIV3", true);
  EXPECT_EQ(voll->getKennungPtr()->Hersteller.str(), Firma);
  EXPECT_EQ(voll->getKennungPtr()->Optionen.str(), "FA=Halvorn");

  // Each field holds Halvorn's loop.
  for (const size_t i : {0, 2, 10}) {
    SCOPED_TRACE(Komponenten[i].Klasse);
    const TKomponentenPlatz f = erzeuge(Komponenten[i].Gruppe, Komponenten[i].Klasse, true);
    EXPECT_NE(teil(*f, "THVkollektorkreis"), nullptr);
  }
}

}  // namespace
