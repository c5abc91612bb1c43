// What the pool tells after a run: its fields of the annual summary and its
// report section, the outdoor pool with its cover against its golden file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/tests/goldvergleich.h"
#include "foundation/einstellungen/pfade.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/solarbasis/tests/einheitenordner.h"
#include "plugins/storagelib/tests/berichtszeilen.h"

namespace {

// Exercises a default pool's reporting without running a simulation: the tests set parameters or a
// result record by hand and then ask for the report section or the summary. SetUp points the
// global working and picture folders into the test's own folder and writes stub bitmaps before the
// pool is initialised; TearDown restores the saved paths, since they are shared by the whole
// process. The report contains a picture only if initpaint ran before SchreibeBericht, so the
// golden-file test calls it and the indoor test gets "-" instead.
class SchwimmbadBericht : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    m_temppfad = Pfade().Temppfad;
    m_bildpfad = Pfade().StandardBitmapPfad;
    Pfade().Temppfad = pfad("arbeit/");
    Pfade().StandardBitmapPfad = pfad("bilder/");
    std::filesystem::create_directories(pfad("arbeit"));
    std::filesystem::create_directories(pfad("bilder"));
    for (const char* name : {"schwimmbad.bmp", "Hallenbad.bmp"}) schreibe("bilder/" + std::string(name), "BM");
    becken.init(true, "Schwimmbad", nullptr, nullptr, 0, 0);
    becken.setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    Pfade().Temppfad = m_temppfad;
    Pfade().StandardBitmapPfad = m_bildpfad;
    TestMitEinheiten::TearDown();
  }

  // Members are destroyed in reverse order, so standing before becken keeps the backend alive
  // until the pool is gone.
  TSpeicherTestBackend backend{{120, 80}};
  TSchwimmbad becken;

 private:
  std::string m_temppfad, m_bildpfad;
};

TEST_F(SchwimmbadBericht, OutdoorPoolWithItsCover) {
  SchwimmbadParameter& p = becken.Parameter;
  p.abdeckungsart = 2;
  p.spaltverlust = 10.0;
  p.abdeckzeiten[5][12] = 1;  // Saturday also covered at noon
  TPunkt ecke;
  becken.initpaint({0, 0}, ecke, false);

  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  becken.SchreibeBericht(bericht);
  // The picture is saved into the working folder under the class name.
  pugi::xml_attribute bild =
      bericht.child("Gruppe").child("Felder").find_child_by_attribute("Name1", "Bild").attribute("Wert1");
  const std::string datei = BerichtBilddatei(&becken, "Tschwimmbad", ".bmp");
  EXPECT_EQ(bild.value(), datei);
  // A search with rfind from position 0 can match only at the start, so the result 0 means the
  // path begins with the working folder.
  EXPECT_EQ(datei.rfind(Pfade().Temppfad, 0), 0u);
  EXPECT_TRUE(std::filesystem::is_regular_file(datei));
  bild.set_value("(Bild)");  // the file's name differs from run to run
  std::ostringstream text;
  dokument.save(text, "  ");
  VergleicheMitGold(text.str(), "schwimmbad_freibad_bericht.xml");
}

TEST_F(SchwimmbadBericht, IndoorPoolTellsItsHallNotItsWindTilesOrCover) {
  SchwimmbadParameter& p = becken.Parameter;
  p.freibad = 0;
  p.abdeckungsart = 4;  // a cover indoors is not reported
  p.tHalle = 28.0;
  const std::vector<std::string> zeilen = berichtszeilen(becken);
  for (const char* fehlt : {"WindverhaEltnisse", "Fliesenfarbe", "Windschutz", "Abdeckung", "Effektive", "Abdeckzeiten"})
    for (const std::string& z : zeilen) EXPECT_EQ(z.find(fehlt), std::string::npos) << z;
  // The 28 is set above; the 60 in the next check comes from the defaults.
  EXPECT_TRUE(enthaelt(zeilen, "text Raumtemperatur: wert 28 GGGC")) << alle(zeilen);
  EXPECT_TRUE(enthaelt(zeilen, "text Relative Luftfeuchtigkeit: wert 60 PrCent")) << alle(zeilen);
  // No picture: "-".
  EXPECT_TRUE(enthaelt(zeilen, "Titel Schwimmbad Bild - leer1 7 text Anzahl Besucher pro Tag: wert 10")) << alle(zeilen);
}

TEST_F(SchwimmbadBericht, SummaryOfTheYear) {
  SchwimmbadParameter& p = becken.Parameter;
  p.anteilUeber20 = 0.9;
  p.anteilUeber22 = 0.6;
  p.anteilUeberSoll = 0.55;
  p.sollTemp = 23.0;
  p.mitAbdeckung = 1;
  // The mean is the quotient of the record's two yearly sums: 84600 / 3600 = 23.5.
  Ergrec& mittel = *becken.findeErgrecKurz("T-SB mittl.");
  mittel.Jahr = 23.5 * 3600;
  mittel.Jahr2 = 3600;

  TMainInfo info{};
  becken.getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.SBDurchschnittstemp, 23.5);
  EXPECT_EQ(info.SBTempueber20, 0.9);
  EXPECT_EQ(info.SBTempueber22, 0.6);
  EXPECT_EQ(info.SBTempueberTSOLL, 0.55);
  EXPECT_EQ(info.sbtsoll, 23.0);
  EXPECT_EQ(info.SBTyp, 1.0);
  EXPECT_TRUE(info.SchwimmbadMitAbdeckung);
  EXPECT_EQ(info.Beckenflaeche, 30.0);  // 10 x 3 m

  // A round pool in a hall, never in operation: its own area, no cover, no
  // mean temperature.
  p.freibad = 0;
  p.beckenform = 1;
  // Differs from 10 x 3 = 30, so the 50 expected below cannot come from length times width.
  p.flaeche = 50.0;
  mittel.Jahr = mittel.Jahr2 = 0;
  TMainInfo halle{};
  // A marker: with a divisor of 0 getmaininfo must leave the field untouched, neither dividing nor
  // writing 0.
  halle.SBDurchschnittstemp = -1;
  becken.getmaininfo(halle);
  EXPECT_EQ(halle.SBDurchschnittstemp, -1);
  EXPECT_EQ(halle.SBTyp, 2.0);
  // mitAbdeckung is still 1 from the first half, so it is the hall that turns the cover off here.
  EXPECT_FALSE(halle.SchwimmbadMitAbdeckung);
  EXPECT_EQ(halle.Beckenflaeche, 50.0);
}

}  // namespace
