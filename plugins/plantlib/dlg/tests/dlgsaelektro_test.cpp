// The dialog, scheme and report of the heating-rod systems on the bundled
// example's two variants (collector field, solar circuit), with the
// components made by the program's plug-ins and the dialog libraries loaded
// as the windowed program loads them.
#include "plugins/plantlib/dlg/dlgsaelektro.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/saelektro.h"
#include "plugins/plantlib/tests/programmbilder.h"

namespace {

constexpr size_t Vorrangbyte = 9;  // the hot-water priority in both parameter blocks

class SAElektroDlgTest : public AnlagenDlgUmgebung<TSAElektroDlg>, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string(GetParam()));
    ASSERT_TRUE(anlage) << "no variant of the class " << GetParam();
  }
  bool mitKreis() const { return std::string(GetParam()) == "TsaelektroOW"; }
  TAbstractKomp* platz(size_t index) { return anlage->getUnterkomponenten()[index].get(); }
  TAbstractKomp* speicher() { return platz(EPlatzSpeicher); }
};

// No boiler: its group is hidden and the store's group, named after the
// rod, takes its place right below the collector group. The priority box
// stays hidden as in the type-A dialog.
TEST_P(SAElektroDlgTest, TheStoreGroupTakesTheBoilersPlace) {
  const TKomponentenKennung k = *speicher()->getKennungPtr();
  EXPECT_EQ(zeige([&](TSAElektroDlg& d) {
              d.PageControl1->setCurrentWidget(d.TabKomponenten);
              QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
              EXPECT_TRUE(d.gbLaden2->isHidden());
              EXPECT_TRUE(d.gbLaden1->isVisible());
              EXPECT_EQ(d.gbLaden1->title().toStdString(), "Bivalenter Warmwasserspeicher mit elektrischem Heizstab");
              EXPECT_LT(d.gbLaden1->y() - d.gbkollektorfeld->geometry().bottom(), 20);
              EXPECT_EQ(d.lhersteller1->text().toStdString(), k.Hersteller.str());
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), Utf8ErsteZeichen(k.Name.str(), 30));
              EXPECT_EQ(d.btnauswaehlen1->text().toStdString(), "AuswaEhlen");
              EXPECT_TRUE(d.CBWWVorrang->isHidden());
              d.BtnAbbruch->click();
            }),
            2);
}

// "AuswaEhlen" offers the bivalent stores filtered by the system's firm
// tags; a chosen file replaces the store and the system binds it again
// (with the collector field its filter asks for both exchangers). Nothing
// chosen changes nothing.
TEST_P(SAElektroDlgTest, ChoosingAStoreFileReplacesAndRebindsTheStore) {
  TAbstractKomp* vorher = speicher();
  const std::string datei = pfad("Biv_DHW_Tank/neu.kom");
  speichereAls(*vorher, datei, "Speicher mit Heizstab", vorher->getKennungPtr()->Typ.str());
  std::string firmen;
  anlage->sammleFirmenkennungen(firmen, 255);

  EXPECT_EQ(zeige([&](TSAElektroDlg& d) {
              d.btnauswaehlen1->click();
              EXPECT_EQ(speicher(), vorher);
              ladedialogAufruf.Antwort = datei;
              d.btnauswaehlen1->click();
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), "Speicher mit Heizstab");
              d.BtnOK->click();
            }) % 1000,
            1);
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Biv_DHW_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "WWspbiv");
  EXPECT_EQ(ladedialogAufruf.Filter, firmen);
  ASSERT_NE(speicher(), nullptr);
  EXPECT_NE(speicher(), vorher);
  EXPECT_EQ(speicher()->getKennungPtr()->Name.str(), "Speicher mit Heizstab");
  if (!mitKreis()) {
    EXPECT_NE(auswahlfilter(*speicher()).find("WTU=1;WTO=1"), std::string::npos) << auswahlfilter(*speicher());
  }
}

// Byte 9 follows the (hidden) priority box: a byte the box shows unchanged
// stays as stored, a changed box writes 0 or 1.
TEST_P(SAElektroDlgTest, ThePriorityBoxRoundTripsByte9) {
  struct Fall {
    const char* name;
    uint8_t gespeichert;
    int haken;  // -1: untouched, else the box set to it
    uint8_t erwartet;
    bool abbruch = false;  // closed with Cancel
  };
  const Fall faelle[] = {
      {"off stays off", 0, -1, 0},
      {"on stays on", 1, -1, 1},
      {"an odd true byte stays", 7, -1, 7},
      {"ticked writes 1", 0, 1, 1},
      {"unticked writes 0", 7, 0, 0},
      {"cancel writes nothing", 0, 1, 0, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    parameter()[Vorrangbyte] = f.gespeichert;
    const std::vector<uint8_t> vorher(parameter().begin(), parameter().end());
    zeige([&](TSAElektroDlg& d) {
      EXPECT_EQ(d.CBWWVorrang->isChecked(), f.gespeichert != 0);
      if (f.haken >= 0) d.CBWWVorrang->setChecked(f.haken != 0);
      (f.abbruch ? d.BtnAbbruch : d.BtnOK)->click();
    });
    EXPECT_EQ(parameter()[Vorrangbyte], f.erwartet);
    if (f.abbruch) {
      EXPECT_EQ(std::vector<uint8_t>(parameter().begin(), parameter().end()), vorher);
    }
  }
}

// The scheme on the program's pictures: the components where the scheme
// puts them, all inside the system's picture, the field's loop piped to the
// store and no heater drawn.
TEST_P(SAElektroDlgTest, TheSchemeHoldsFieldOrCircuitStoreAndConsumer) {
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  const std::string bitmaps = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  TPunkt ende;
  anlage->initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage->getBildgroesse(breite, hoehe);
  // The base adds 20 pixels to the scheme's 250 (field) or at least 380
  // (circuit) by 280.
  if (mitKreis()) {
    EXPECT_GE(breite, 400);
    EXPECT_GE(hoehe, 300);
  } else {
    EXPECT_EQ(breite, 270);
    EXPECT_EQ(hoehe, 300);
  }
  const auto position = [](TAbstractKomp* k) {
    return std::pair{k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY};
  };
  const auto groesse = [](TAbstractKomp* k) {
    int32_t b = 0, h = 0;
    k->getBildgroesse(b, h);
    return TPunkt{b, h};
  };
  TAbstractKomp* kollektor = platz(EPlatzKollektor);
  const std::pair anfang = mitKreis() ? std::pair{10, 0} : std::pair{10, 190};
  EXPECT_EQ(position(kollektor), anfang);
  const auto [sx, sy] = position(speicher());
  if (!mitKreis()) {
    // The store stands 110 pixels above where the field's layout ends, as
    // the field reports it.
    TPunkt feldende{10, 190};
    kollektor->initpaint(feldende, feldende, true);
    EXPECT_EQ(std::pair(sx, sy), std::pair(feldende.X, feldende.Y - 110));
  }
  // The consumer stands with its hot-water pipe on the store's.
  EXPECT_EQ(position(platz(EPlatzVerbraucher)), std::pair(sx + 86, sy - 69));
  EXPECT_EQ(platz(EPlatzKessel), nullptr);

  for (size_t p : {EPlatzVerbraucher, EPlatzKollektor, EPlatzSpeicher}) {
    SCOPED_TRACE(p);
    const auto [px, py] = position(platz(p));
    const TPunkt g = groesse(platz(p));
    EXPECT_GE(px, 10);
    EXPECT_GE(py, 0);
    EXPECT_LE(px + g.X, 10 + breite);
    EXPECT_LE(py + g.Y, hoehe);
  }

  if (!mitKreis()) {
    // Flow and return at 205 and 231 (the field's pipes) from the picture's
    // left edge up to the store, which takes them at its left edge.
    const QImage& schema = dynamic_cast<TQtBild&>(*anlage->getBild()).Bild();
    const QImage& speicherbild = dynamic_cast<TQtBild&>(*speicher()->getBild()).Bild();
    for (int y : {206, 232}) {
      SCOPED_TRACE(y);
      EXPECT_FALSE(IstWeiss(schema, 1, y));
      EXPECT_FALSE(IstWeiss(schema, sx - 10 - 2, y));
      EXPECT_FALSE(IstWeiss(speicherbild, 0, y - sy));
    }
    EXPECT_TRUE(IstWeiss(schema, 1, 220));
  }
  Pfade().StandardBitmapPfad = bitmaps;
  SetzeZeichenBackend(nullptr);
}

// The report's section: the system's name, scheme code and the one-line
// description of a store heated by solar and the rod.
TEST_P(SAElektroDlgTest, TheReportNamesTheSystem) {
  Ladeinfo zeilen;
  anlage->getladeinfoZeile(zeilen);
  pugi::xml_document doc;
  pugi::xml_node bericht = doc.append_child("Bericht");
  anlage->SchreibeBericht(bericht);
  std::ostringstream text;
  doc.save(text);
  const TKomponentenKennung& k = *anlage->getKennungPtr();
  for (const std::string& erwartet : {k.Name.str(), k.Typ.str(),
                                      std::string("Solaranlage mit bivalenten Warmwasserspeicher zur "
                                                  "Trinkwarmwasserbereitung.")}) {
    EXPECT_NE(text.str().find(erwartet), std::string::npos) << erwartet << "\n" << text.str();
  }
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SAElektroDlgTest, testing::Values("Tsaelektro", "TsaelektroOW"));

}  // namespace
