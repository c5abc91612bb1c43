// The type-A dialog and scheme on the bundled example's variant, with the
// example's components made by the program's plug-ins and the dialog
// libraries loaded as the windowed program loads them.
#include "plugins/plantlib/dlg/dlgsatypa.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypa.h"

namespace {

class SATypADlgTest : public AnlagenDlgUmgebung<TSATypADlg> {
 protected:
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[PlatzSpeicher].get(); }
};

TEST_F(SATypADlgTest, TheStoreGroupShowsTheExamplesStore) {
  const TKomponentenKennung k = *speicher()->getKennungPtr();
  ASSERT_FALSE(k.Name.str().empty());
  EXPECT_EQ(zeige([&](TSATypADlg& d) {
              EXPECT_EQ(d.gbLaden1->title().toStdString(), "Bivalenter Warmwasserspeicher");
              EXPECT_EQ(d.lhersteller1->text().toStdString(), k.Hersteller.str());
              EXPECT_EQ(d.ltyp1->text().toStdString(), Utf8ErsteZeichen(k.Typ.str(), 30));
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), Utf8ErsteZeichen(k.Name.str(), 30));
              EXPECT_FALSE(d.lkennwerte1->isVisible());
              EXPECT_FALSE(d.CBWWVorrang->isVisible());
              d.BtnAbbruch->click();
            }),
            2);
}

// A library file replaces the store: the system binds it (its filter for
// both exchangers) and the group shows it. Nothing chosen changes nothing.
TEST_F(SATypADlgTest, ChoosingAStoreFileReplacesTheStore) {
  TAbstractKomp* vorher = speicher();
  const std::string datei = pfad("Biv_DHW_Tank/neu.kom");
  std::filesystem::create_directories(pfad("Biv_DHW_Tank"));
  const std::string alterName = vorher->getKennungPtr()->Name.str();
  vorher->getKennungPtr()->Name = "Neuer Speicher aus der Bibliothek";
  SpeichereKomponentendatei(*vorher, datei);
  vorher->getKennungPtr()->Name = alterName;

  EXPECT_EQ(zeige([&](TSATypADlg& d) {
              d.btnauswaehlen1->click();  // nothing chosen
              EXPECT_EQ(speicher(), vorher);
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), Utf8ErsteZeichen(alterName, 30));
              ladedialogAufruf.Antwort = datei;
              d.btnauswaehlen1->click();
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), "Neuer Speicher aus der Bibliot");
              d.BtnOK->click();
            }) % 1000,
            1);
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Biv_DHW_Tank/")) << ladedialogAufruf.Ordner;
  EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
  EXPECT_EQ(ladedialogAufruf.Alternativen, 0);
  EXPECT_EQ(ladedialogAufruf.Gruppe, "WWspbiv");
  ASSERT_NE(speicher(), nullptr);
  EXPECT_EQ(speicher()->getKennungPtr()->Name.str(), "Neuer Speicher aus der Bibliothek");
  bool flag = false;
  std::string anzeige;
  speicher()->getAnzeigename(flag, anzeige, 255);
  EXPECT_NE(anzeige.find("WTU=1;WTO=1"), std::string::npos) << anzeige;
}

TEST_F(SATypADlgTest, TheStoresOwnDialogRenamesIt) {
  zeige(
      [&](TSATypADlg& d) {
        d.BtnParameter1->click();
        EXPECT_EQ(d.lbezeichner1->text().toStdString(), "Umbenannt");
        d.BtnOK->click();
      },
      [](QDialog& d) {
        // The store's own dialog: a new name in its name field, then OK.
        auto& speicherdialog = dynamic_cast<TParameterDlggross&>(d);
        speicherdialog.Edit1->setText("Umbenannt");
        speicherdialog.BtnOK->click();
      });
  EXPECT_EQ(speicher()->getKennungPtr()->Name.str(), "Umbenannt");
}

// The hot-water priority is only carried: whatever byte 9 holds stays.
TEST_F(SATypADlgTest, ThePriorityBytePassesThroughUnchanged) {
  for (uint8_t wert : {0, 1, 7}) {
    parameter()[offsetof(TSAtypAdata, WWVorrang)] = wert;
    zeige([&](TSATypADlg& d) {
      EXPECT_EQ(d.CBWWVorrang->isChecked(), wert != 0);
      d.BtnOK->click();
    });
    EXPECT_EQ(parameter()[offsetof(TSAtypAdata, WWVorrang)], wert);
  }
}

// A once-through system (here the example under that class name) offers the
// monovalent stores and names its group "Speicher".
TEST_F(SATypADlgTest, TheOnceThroughSystemOffersMonovalentStores) {
  anlage->getKennungPtr()->Klassenname = "Tsatypa_Durchlauf";
  zeige([&](TSATypADlg& d) {
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Speicher");
    d.btnauswaehlen1->click();
    d.BtnAbbruch->click();
  });
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Mono_DHW_Tank/")) << ladedialogAufruf.Ordner;
}

TEST_F(SATypADlgTest, AnEmptyNameIsRefused) {
  zeige([&](TSATypADlg& d) {
    d.Edit1->setText("");
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(meldungen.Meldungen.empty());
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Bezeichner darf nicht leer sein.");
    d.BtnAbbruch->click();
  });
}

// The example's scheme on Qt pictures: the components where the scheme puts
// them and the collector loop's pipe pair from the field to the store.
TEST_F(SATypADlgTest, TheExamplesSchemeOnPictures) {
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  const std::string bitmaps = Pfade().StandardBitmapPfad;
  Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  TPunkt ende;
  anlage->initpaint({10, 0}, ende, true);
  const auto position = [](TAbstractKomp* k) {
    return std::pair{k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY};
  };
  const auto& plaetze = anlage->getUnterkomponenten();
  EXPECT_EQ(position(plaetze[PlatzKollektorfeld].get()), std::pair(10, 190));
  // Where the field's layout ends, as the field reports it.
  TPunkt feldende{10, 190};
  plaetze[PlatzKollektorfeld]->initpaint({10, 190}, feldende, true);
  const std::pair speicher{feldende.X, feldende.Y - 110};
  EXPECT_EQ(position(plaetze[PlatzSpeicher].get()), speicher);
  TPunkt speicherende{speicher.first, speicher.second};
  plaetze[PlatzSpeicher]->initpaint({speicher.first, speicher.second}, speicherende, true);
  // The boiler 8 pixels right of the store with its flow level with the
  // store's reheating flow, the consumer with its pipe on the store's.
  EXPECT_EQ(position(plaetze[PlatzKessel].get()), std::pair(speicherende.X + 8, speicher.second + 26));
  EXPECT_EQ(position(plaetze[PlatzVerbraucher].get()), std::pair(speicher.first + 86, speicher.second - 69));

  auto* bild = dynamic_cast<TQtBild*>(anlage->getBild());
  ASSERT_NE(bild, nullptr);
  const QImage& schema = bild->Bild();
  EXPECT_EQ(schema.width(), 300);
  // Flow and return at 205 and 231 (the field's pipes), from the picture's
  // left edge up to the store.
  for (int y : {206, 232}) {
    EXPECT_EQ(schema.pixel(1, y) & 0xFFFFFF, 0xD0D8DAu) << y;
    EXPECT_EQ(schema.pixel(feldende.X - 10 - 2, y) & 0xFFFFFF, 0xD0D8DAu) << y;
    EXPECT_EQ(schema.pixel(feldende.X - 10 + 2, y) & 0xFFFFFF, 0xFFFFFFu) << y;
  }
  EXPECT_EQ(schema.pixel(1, 220) & 0xFFFFFF, 0xFFFFFFu);
  // The store takes both pipes at its left edge on the same rows.
  auto* speicherbild = dynamic_cast<TQtBild*>(plaetze[PlatzSpeicher]->getBild());
  ASSERT_NE(speicherbild, nullptr);
  for (int y : {206, 232})
    EXPECT_EQ(speicherbild->Bild().pixel(0, y - speicher.second) & 0xFFFFFF, 0xD0D8DAu) << y;
  // The pipes between them meet what they join: the store's reheating pipes
  // leave its right edge on rows 40 and 48 and run on across the gap, the
  // return down to the boiler's return stub at row 75 of its picture; the
  // boiler's flow stub at row 15 takes the flow; the consumer's hot-water
  // pipe ends in column 11 of its picture above the store's at column 97.
  const QImage& sp = speicherbild->Bild();
  const auto* kesselbild = dynamic_cast<TQtBild*>(plaetze[PlatzKessel]->getBild());
  const auto* verbraucherbild = dynamic_cast<TQtBild*>(plaetze[PlatzVerbraucher]->getBild());
  ASSERT_NE(kesselbild, nullptr);
  ASSERT_NE(verbraucherbild, nullptr);
  const auto unbemalt = [](const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu; };
  for (int y : {40, 48}) EXPECT_EQ(sp.pixel(sp.width() - 1, y) & 0xFFFFFF, 0xD0D8DAu) << y;
  const int spalt = speicherende.X - 10;  // the gap's left edge in the scheme's picture
  for (int x = spalt; x < spalt + 8; ++x) EXPECT_EQ(schema.pixel(x, speicher.second + 40) & 0xFFFFFF, 0xD0D8DAu) << x;
  for (int y = speicher.second + 52; y < speicher.second + 26 + 72; ++y)
    EXPECT_EQ(schema.pixel(spalt + 3, y) & 0xFFFFFF, 0xD0D8DAu) << y;
  for (int x = spalt + 3; x < spalt + 8; ++x) EXPECT_FALSE(unbemalt(schema, x, speicher.second + 26 + 75)) << x;
  EXPECT_FALSE(unbemalt(kesselbild->Bild(), 0, 15));
  EXPECT_FALSE(unbemalt(kesselbild->Bild(), 0, 75));
  EXPECT_FALSE(unbemalt(verbraucherbild->Bild(), 11, verbraucherbild->Bild().height() - 3));
  EXPECT_EQ(sp.pixel(97, 0) & 0xFFFFFF, 0xD0D8DAu);
  Pfade().StandardBitmapPfad = bitmaps;
  SetzeZeichenBackend(nullptr);
}

}  // namespace
