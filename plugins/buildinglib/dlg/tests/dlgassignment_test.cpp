// The year-use dialog driven offscreen: the strip as a picture, clicks in the
// week grid and the strip, loading and saving year-use files, the export
// question on OK.
#include "plugins/buildinglib/dlg/dlgassignment.h"

#include <QImage>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include <gtest/gtest.h>

#include "foundation/ui/malflaeche.h"
#include "plugins/buildinglib/dlg/tests/profildlgtest.h"
#include "plugins/buildinglib/jahresnutzungsbild.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh dialog holding a calendar whose neighbouring days differ in type, so a
// click that reaches one day too many or too few shows up in the comparison.
class DlgAsmntTest : public ProfilDlgTest {
 protected:
  void SetUp() override {
    ProfilDlgTest::SetUp();
    // Day d (from 0) has week type d mod 4.
    for (int d = 0; d < KalenderTage; ++d) profil.Kalender[d] = static_cast<uint8_t>(d % 4);
    dialog.setzeNutzungsprofil(profil);
  }
  // Reads the calendar back out of the dialog, not from the fixture's own profil, so a comparison
  // before and after a click sees what the dialog really holds.
  TJahreskalender kalender() const {
    const TNutzungsprofil p = dialog.holeNutzungsprofil();
    TJahreskalender k;
    std::memcpy(k.data(), p.Kalender, k.size());
    return k;
  }
  // The name is the paint box's Qt object name, and x and y are pixels within that box.
  void klicke(const char* name, int x, int y, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(dialog.findChild<TMalflaeche*>(name), knopf, {}, QPoint(x, y));
  }

  TNutzungsprofil profil{};
  TDlgAsmnt dialog;
};

TEST_F(DlgAsmntTest, DerStreifenHatJeTagEineLinieInDerFarbeSeinesTypsUndSchwarzeMonatslinien) {
  const std::string datei = pfad("Assignment.bmp");
  ASSERT_TRUE(dialog.speichereBild(datei));
  const QImage bild(QtText(datei));
  // 365 day columns plus 11 lines between the twelve months make 376.
  ASSERT_EQ(bild.width(), 376);
  ASSERT_EQ(bild.height(), 40);
  const std::array<QRgb, 4> farben = {qRgb(0xC0, 0xC0, 0xC0), qRgb(0xDB, 0x70, 0x93), qRgb(0xEE, 0xE8, 0xAA),
                                      qRgb(0x20, 0xB2, 0xAA)};
  int tag = 0, schwarz = 0;
  for (int x = 0; x < bild.width(); ++x) {
    // The mask drops the alpha byte, so only the colour counts. Equal top and bottom pixels show
    // that a column reaches both edges.
    const QRgb oben = bild.pixel(x, 0) & 0xFFFFFF, unten = bild.pixel(x, 39) & 0xFFFFFF;
    EXPECT_EQ(oben, unten) << "x " << x;
    // A month line takes a column but no day, so tag stays put and the expected colour keeps in
    // step with the calendar.
    if (oben == 0) {
      ++schwarz;
      continue;
    }
    ASSERT_LT(tag, KalenderTage);
    EXPECT_EQ(oben, farben[tag % 4] & 0xFFFFFF) << "Tag " << tag;
    ++tag;
  }
  EXPECT_EQ(tag, 365);
  EXPECT_EQ(schwarz, 11);
  EXPECT_EQ(bild.pixel(31, 0) & 0xFFFFFF, 0u);  // after January
}

TEST_F(DlgAsmntTest, EinKlickInDasWochenrasterSchaltetDieTageSeinesKastensWeiter) {
  struct Fall {
    int x, y, erster, letzter;  // days of the year from 1
  };
  // A box is 31 pixels wide and high; the column is the month, the row a run of seven days from
  // the month's first. Column 1, row 3 gives 32 + 21 = 53 to 59; column 11, row 2 gives 335 + 14 =
  // 349 to 355.
  for (const Fall& fall : {Fall{5, 5, 1, 7}, Fall{31 + 5, 93 + 5, 53, 59}, Fall{11 * 31 + 29, 2 * 31 + 1, 349, 355}}) {
    SCOPED_TRACE(fall.erster);
    const TJahreskalender vorher = kalender();
    klicke("WeeklyPaintBox", fall.x, fall.y);
    const TJahreskalender nachher = kalender();
    for (int d = 0; d < KalenderTage; ++d) {
      const bool imKasten = d + 1 >= fall.erster && d + 1 <= fall.letzter;
      EXPECT_EQ(nachher[d], imKasten ? (vorher[d] + 1) % 4 : vorher[d]) << "Tag " << d + 1;
    }
    // Three more clicks make four, and the four types come round to where they began.
    for (int i = 0; i < 3; ++i) klicke("WeeklyPaintBox", fall.x, fall.y);
    EXPECT_EQ(kalender(), vorher);
  }
  // The change mark stays set even though the calendar equals the original again.
  EXPECT_TRUE(dialog.Geaendert());
}

TEST_F(DlgAsmntTest, EinLinksklickImStreifenGibtDemGanzenMonatDenNaechstenTypSeinesErstenTages) {
  struct Fall {
    int x, anfang, tage;
  };
  // 1 February (day 32) has type 31 mod 4 = 3, 1 December (day 335) type 334 mod 4 = 2.
  for (const Fall& fall : {Fall{40, 31, 28}, Fall{31, 0, 31}, Fall{375, 334, 31}}) {
    SCOPED_TRACE(fall.x);
    const TJahreskalender vorher = kalender();
    klicke("MonthlyPaintBox", fall.x, 20);
    const TJahreskalender nachher = kalender();
    for (int d = 0; d < KalenderTage; ++d) {
      const bool imMonat = d >= fall.anfang && d < fall.anfang + fall.tage;
      // Every day of the month takes its value from the first day's old type, not from its own:
      // all of February goes to (3 + 1) mod 4 = 0.
      EXPECT_EQ(nachher[d], imMonat ? (vorher[fall.anfang] + 1) % 4 : vorher[d]) << "Tag " << d + 1;
    }
  }
}

TEST_F(DlgAsmntTest, EinRechtsklickImStreifenAendertNichtsAusserDemAenderungsmerker) {
  const TJahreskalender vorher = kalender();
  klicke("MonthlyPaintBox", 40, 20, Qt::RightButton);
  EXPECT_EQ(kalender(), vorher);
  EXPECT_TRUE(dialog.Geaendert());
}

TEST_F(DlgAsmntTest, SpeichernUnterHaengtDieEndungAnUndFragtBeiVorhandenerDateiNeu) {
  schreibe("komponenten/Building/belegt.upa", "x");
  schreibe("komponenten/Building/leer.upa", "");
  // One entry answers each opening of the dialog. "belegt" becomes belegt.upa, which holds a byte,
  // so the message appears and the second opening takes "neu".
  dateien = {imProfilordner("belegt"), imProfilordner("neu")};
  dialog.Btn_SaveProfileAs->click();
  ASSERT_EQ(texte(), std::vector<std::string>{"Es existiert bereits eine Datei mit diesem Namen. Geben Sie bitte einen "
                                              "neuen Dateinamen an."});
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"SaveDialog1", "SaveDialog1"}));
  EXPECT_EQ(fs::file_size(imProfilordner("belegt.upa")), 1u);
  // A year-use file is one byte per day with nothing around it.
  ASSERT_EQ(fs::file_size(imProfilordner("neu.upa")), 365u);
  EXPECT_EQ(LeseJahresnutzung(imProfilordner("neu.upa")), kalender());

  // An empty file is replaced; a cancelled dialog saves nothing.
  dateien = {imProfilordner("leer.upa")};
  dialog.Btn_SaveProfileAs->click();
  EXPECT_EQ(fs::file_size(imProfilordner("leer.upa")), 365u);
  dateien = {""};
  dialog.Btn_SaveProfileAs->click();
  // Still the one message from "belegt": neither replacing the empty file nor cancelling adds
  // another.
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
}

TEST_F(DlgAsmntTest, EinSpeichernDasScheitertZeigtDenFehlerUndBehaeltDieAenderung) {
  klicke("WeeklyPaintBox", 5, 5);
  dateien = {pfad("fehlt/ordner/jahr")};
  dialog.Btn_SaveProfileAs->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  // The error names the file with its extension, so the extension is appended before the write is
  // tried.
  EXPECT_NE(letzteMeldung().find("jahr.upa"), std::string::npos) << letzteMeldung();
  EXPECT_TRUE(dialog.Geaendert());
}

TEST_F(DlgAsmntTest, LadenUebernimmtDieJahresnutzungEineLeereDateiAendertNichts) {
  TJahreskalender geladen;
  // Type 2 on every day differs from the fixture's mixed calendar, so a load that took nothing
  // would be noticed.
  geladen.fill(2);
  SchreibeJahresnutzung(imProfilordner("zwei.upa"), geladen);
  schreibe("komponenten/Building/leer.upa", "");
  schreibe("komponenten/Building/kurz.upa", "abc");
  const TJahreskalender vorher = kalender();

  // One file for each click on load: the empty one has a message of its own, while the one of
  // three bytes gives an error that names it.
  dateien = {imProfilordner("leer.upa"), imProfilordner("kurz.upa")};
  dialog.Btn_LoadProfile->click();
  EXPECT_EQ(letzteMeldung(), "In dieser Datei ist keine Jahresnutzung vorhanden!");
  dialog.Btn_LoadProfile->click();
  EXPECT_NE(letzteMeldung().find("kurz.upa"), std::string::npos) << letzteMeldung();
  EXPECT_EQ(kalender(), vorher);

  // Without this change the load would not ask about an export, and the cleared mark below would
  // prove nothing.
  klicke("WeeklyPaintBox", 5, 5);
  meldungen.Antworten = {mrNo};  // no export
  dateien = {imProfilordner("zwei.upa")};
  dialog.Btn_LoadProfile->click();
  EXPECT_EQ(kalender(), geladen);
  EXPECT_FALSE(dialog.Geaendert());
  // Two refused loads and the export question; the successful load itself says nothing.
  EXPECT_EQ(meldungen.Meldungen.size(), 3u);
}

TEST_F(DlgAsmntTest, OkFragtNachAenderungenNachDemExportUndEndetMitOk) {
  // Nothing has been changed yet, so OK closes without a question.
  dialog.HB_OK->click();
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  klicke("WeeklyPaintBox", 5, 5);
  meldungen.Antworten = {mrYes};
  dateien = {imProfilordner("export")};
  dialog.HB_OK->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, mbYesNo);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Sie haben eine neue Jahresnutzung definiert.", 0), 0u);
  EXPECT_EQ(fs::file_size(imProfilordner("export.upa")), 365u);
  EXPECT_EQ(dialog.result(), 1);

  dialog.HB_Cancel->click();
  // Cancel ends with a code of its own, 3, and not with QDialog::Rejected, which is 0.
  EXPECT_EQ(dialog.result(), 3);
}

}  // namespace
