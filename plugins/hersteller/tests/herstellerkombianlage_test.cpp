// The six manufacturers' combi-store systems as the program makes them
// through the module manager: their identity after a new and a loaded
// system, the marker on every place, the load dialog's picture, the stored
// file against the standard system's, and the report section.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/hersteller/basis/herstellerkombianlage.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

struct TKombisystem {
  const char* Bibliothek;
  const char* Registriert;  // the class name of a new system
  const char* Geladen;      // the class name every init writes, that of a loaded system
  const char* Standard;     // the standard class wrapped
  const char* Hersteller;   // nullptr: the standard system's
  const char* Typ;          // nullptr: the standard system's
  uint8_t Markierung;
  bool MarkierungNeu;       // carried from the full init on
};
const TKombisystem Systeme[] = {
    {"kompTavrin", "TTAVSATYPKOMBIPUFFER", "TTAVSATYPKOMBIPUFFER", "Tsakombipuffer", "Tavrin", nullptr, 6, false},
    {"kompDressel", "TDRESATYPKOMBIPUFFER", "TDRESATYPKOMBIPUFFER", "Tsakombi", "Dressel", "DRE", 4, false},
    {"kompKemmer", "TKEMMSATYPKOMBIPUFFER", "TKemmSATYPKOMBIPUFFER", "Tsakombi", "Kemmer", "KEMM", 5, false},
    {"kompOstrander", "TOSSATYPKOMBIPUFFER", "TOSSATYPKOMBIPUFFER", "Tsakombipuffer", "Ostrander", "OSZ Kombi", 3,
     true},
    {"kompLindqvist", "TLQVSATYPKOMBIPUFFER", "TLqvSATYPKOMBIPUFFER", "Tsakombipuffer", "Lindqvist", "Lqv", 7, true},
    {"kompFarnhold", "TFARSATYPKOMBIPUFFER", "TFARSATYPKOMBIPUFFER", "Tsakombi", nullptr, nullptr, 1, false},
};

class Herstellerkombianlage : public AnlagenJahr {
protected:
  // Every place of the tree carries the marker.
  static void erwarteMarkierung(TAbstractKomp& k, uint8_t markierung) {
    EXPECT_EQ(k.getKennungPtr()->Markierung, markierung) << k.getKennungPtr()->Klassenname.str();
    for (TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) erwarteMarkierung(*platz, markierung);
  }
  TKomponentenPlatz speichernUndLaden(TAbstractKomp& a, const std::string& name) {
    const std::string datei = pfad(name + ".var");
    SpeichereKomponentendatei(a, datei);
    return LadeAnlage(KomponentenFabrik(), nullptr, datei);
  }
  static std::string bytes(TAbstractKomp& k) {
    TKomponentenpuffer puffer;
    k.speichern(puffer);
    return std::string(reinterpret_cast<const char*>(puffer.Daten()), puffer.Gueltig());
  }
};

// A new system registers its class by row 1 of its library, a loaded one
// carries the class name every init writes; both are the manufacturer's
// class around the standard system, the root of their tree, a tested
// manufacturer system, and carry the marker on every place once drawn.
TEST_F(Herstellerkombianlage, CarriesTheManufacturersIdentityNewAndLoaded) {
  for (const TKombisystem& s : Systeme) {
    SCOPED_TRACE(s.Bibliothek);
    TAbstractKomp& a = neueAnlage(s.Registriert, "Kombi 900");
    const TKomponentenKennung& k = *a.getKennungPtr();
    EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
    EXPECT_EQ(k.Klassenname.str(), s.Registriert);
    EXPECT_EQ(int32_t{k.Klassenindex}, 1);
    EXPECT_EQ(k.Name.str(), "Kombi 900");
    EXPECT_EQ(k.ReserveFlag, HerkunftGepruefteFirmenanlage);
    if (s.Hersteller) EXPECT_EQ(k.Hersteller.str(), s.Hersteller);
    if (s.Typ) EXPECT_EQ(k.Typ.str(), s.Typ);
    EXPECT_EQ(a.getmyowner(), nullptr);
    if (s.MarkierungNeu) erwarteMarkierung(a, s.Markierung);
    TPunkt untenRechts;
    a.initpaint({0, 0}, untenRechts, true);
    erwarteMarkierung(a, s.Markierung);

    TKomponentenPlatz geladen = speichernUndLaden(a, s.Bibliothek);
    ASSERT_TRUE(geladen);
    EXPECT_NE(dynamic_cast<THerstellerKombianlage*>(geladen.get()), nullptr);
    EXPECT_EQ(geladen->getKennungPtr()->Klassenname.str(), s.Geladen);
    EXPECT_EQ(geladen->getKennungPtr()->ReserveFlag, HerkunftGepruefteFirmenanlage);
    EXPECT_EQ(geladen->getmyowner(), nullptr);
    EXPECT_EQ(geladen->getSelbst()->getmyowner(), geladen.get());
    erwarteMarkierung(*geladen, s.Markierung);
    keineMeldungen();
  }
}

// Prepared for a run, every system carries its marker on every place, drawn
// or not: the standard system reads it as it prepares the run.
TEST_F(Herstellerkombianlage, APreparedSystemCarriesTheMarkerWithoutBeingDrawn) {
  for (const TKombisystem& s : Systeme) {
    SCOPED_TRACE(s.Bibliothek);
    TAbstractKomp& a = neueAnlage(s.Registriert, "Kombi");
    bool bereit = true;
    a.vorausrechne(nullptr, bereit, nullptr);
    erwarteMarkierung(a, s.Markierung);
  }
}

// The feature options of a full init name the manufacturer.
TEST_F(Herstellerkombianlage, WritesTheManufacturersFeatureOptions) {
  EXPECT_EQ(neueAnlage("TDRESATYPKOMBIPUFFER").getKennungPtr()->Optionen.str(),
            "FA=Dressel;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0");
  EXPECT_EQ(neueAnlage("TLQVSATYPKOMBIPUFFER").getKennungPtr()->Optionen.str(),
            "FA=Lindqvist;Hzg=1;WWSpAlt=0;KombiSp=1;WT=0;SB=0");
  const std::string tavrin = neueAnlage("TTAVSATYPKOMBIPUFFER").getKennungPtr()->Optionen.str();
  EXPECT_EQ(tavrin, neueAnlage("Tsakombipuffer").getKennungPtr()->Optionen.str());
}

// The stored system is the standard system's, byte for byte, but for the
// identity record of its root and the marker it gives its places.
TEST_F(Herstellerkombianlage, StoresTheStandardSystemUnderItsOwnIdentity) {
  for (const TKombisystem& s : Systeme) {
    SCOPED_TRACE(s.Bibliothek);
    TAbstractKomp& standardanlage = neueAnlage(s.Standard, "Kombi");
    if (s.MarkierungNeu) standardanlage.setzeMarkierung(s.Markierung);
    const std::string standard = bytes(standardanlage);
    const std::string eigen = bytes(neueAnlage(s.Registriert, "Kombi"));
    ASSERT_EQ(eigen.size(), standard.size());
    const size_t kennung = sizeof(TKomponentenKennung);
    EXPECT_EQ(eigen.compare(kennung, std::string::npos, standard, kennung, std::string::npos), 0);
    EXPECT_NE(eigen.substr(0, kennung), standard.substr(0, kennung));
  }
}

// The Ostrander system's load dialog shows the 650 system for a name that
// says so, the 900 system otherwise, from the picture name it fixes.
TEST_F(Herstellerkombianlage, OstranderShowsThePictureOfItsSize) {
  const struct {
    const char* name;
    const char* bild;
  } faelle[] = {{"Ostrander 650 Kombi", "Ostrander Kombispeicheranlage 650"},
                {"Ostrander Kombi", "Ostrander Kombispeicheranlage 900"},
                {"650", "Ostrander Kombispeicheranlage 650"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    TAbstractKomp& a = neueAnlage("TOSSATYPKOMBIPUFFER", f.name);
    Ladeinfo info;
    a.getladeinfoZeile(info);
    EXPECT_EQ(a.getKennungPtr()->BildnameFest, 1);
    EXPECT_EQ(SelbstRef<TUrKomp>(a).Bilddatei(), f.bild);
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), "OSZ Kombi");
  }
}

// The report section against the stored one of each system: title and
// designation, the one-liner, the manufacturer and its test report, and
// Dressel's example store.
TEST_F(Herstellerkombianlage, WritesItsReportSection) {
  for (const TKombisystem& s : Systeme) {
    SCOPED_TRACE(s.Bibliothek);
    TAbstractKomp& a = neueAnlage(s.Registriert, "Kombispeicheranlage");
    pugi::xml_document d;
    pugi::xml_node bericht = d.append_child("bericht");
    a.SchreibeBericht(bericht);
    std::ostringstream text;
    d.save(text, "  ");
    const std::string golden = std::string(QUEL_TESTDATEN) + "/" + s.Bibliothek + "_bericht.xml";
    std::ifstream datei(golden);
    std::stringstream erwartet;
    erwartet << datei.rdbuf();
    EXPECT_EQ(text.str(), erwartet.str()) << golden;
    EXPECT_NE(text.str().find("PruEfbericht Nr."), std::string::npos);
  }
}

}  // namespace
