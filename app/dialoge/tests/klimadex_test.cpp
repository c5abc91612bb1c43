// The climate choice with a stand-in for the climate-data program: a file
// named in the shared settings file and a start that records its arguments
// and answers through that file as the real program does; and the weather
// frame that shows the choice.
#include "app/dialoge/klimadex.h"

#include <sys/stat.h>

#include <QLineEdit>
#include <functional>

#include <gtest/gtest.h>

#include "app/dialoge/frwetter.h"
#include "app/dialoge/klimakonfig.h"
#include "app/dialoge/tests/dialogumgebung.h"
#include "foundation/einstellungen/dateiladenparams.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/programmwarten.h"
#include "plugins/wetterdateien/wbvkopf.h"

namespace {

const std::string MitgelieferteWetterdatei = std::string(QUEL_PROGRAMMORDNER) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

// The replaced program start reads m_wirkung, m_exitcode and m_startet when it runs, not when it
// is installed, so a test may call programm() again between two starts. aufrufe is not cleared
// between starts; it grows over the whole test.
class KlimadexTest : public DialogUmgebung {
 protected:
  void SetUp() override {
    DialogUmgebung::SetUp();
    m_sprache = Uebersetzungssprache();
    SetzeUebersetzungssprache("deu");
    einstellungen = Klimadex::EinstellungsDatei();
    // The bundled weather file with its site in quotes.
    wetter = pfad("wetter/PVGIS_TMY_45N_8E.wbv");
    // The header is patched as raw bytes in the copy, leaving the shipped file as it is. The copy
    // needs at least sizeof(TWbvKopf) bytes. The added quotes give the first test something to
    // detect: it expects the site in the frame without them.
    std::string bytes = lies(MitgelieferteWetterdatei);
    TWbvKopf kopf;
    std::memcpy(&kopf, bytes.data(), sizeof kopf);
    kopf.Standort = "\"" + kopf.Standort.str() + "\"";
    std::memcpy(bytes.data(), &kopf, sizeof kopf);
    schreibe(wetter, bytes);
    // The lambda holds this fixture's address and must not outlive it, which is why the previous
    // start function is kept and put back in TearDown.
    m_vorherigerStart = SetzeProgrammstart([this](const std::vector<std::string>& argumente, TProgrammende fertig) {
      // Recorded before the refusal below, so aufrufe also counts a start that failed.
      aufrufe.push_back(argumente);
      if (!m_startet) return false;
      // The effect runs before the end is reported, so the answer is already in the settings file
      // when the code waiting for the end reads it.
      if (m_wirkung) m_wirkung();
      fertig(m_exitcode);
      return true;
    });
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, before the members used by the start lambda are
    // destroyed.
    SetzeProgrammstart(m_vorherigerStart);
    SetzeUebersetzungssprache(m_sprache);
    DialogUmgebung::TearDown();
  }
  // The program: installed as an executable file, it does `wirkung` when
  // started and ends with `exitcode` (-1: it crashed); or it cannot start.
  void programm(std::function<void()> wirkung, int32_t exitcode = 0, bool startet = true) {
    datei = pfad("klimadex/klimadex");
    // The script is not run, because the start is replaced; what counts is that the file exists
    // and, through the chmod below, is executable.
    schreibe(datei, "#!/bin/sh\n");
    ::chmod(datei.c_str(), 0700);
    IniSchreibeString(einstellungen, "KlimadexModul", "exepath", datei);
    m_wirkung = std::move(wirkung);
    m_exitcode = exitcode;
    m_startet = startet;
  }
  // The program's answer: the two keys written into the settings file.
  std::function<void()> antwort(const std::string& ok, const std::string& ort) const {
    // The two strings are captured by copy because the returned function runs long after the
    // arguments of this call are gone; the settings path is read through this at that time.
    return [=, this] {
      IniSchreibeString(einstellungen, "KlimadexModul", "LastSelectionOk", ok);
      IniSchreibeString(einstellungen, "KlimadexModul", "SelectedLocation", ort);
    };
  }
  std::string einstellungen, wetter, datei;
  std::vector<std::vector<std::string>> aufrufe;  // the program and its arguments, per start

 private:
  std::string m_sprache;
  TProgrammstart m_vorherigerStart;
  std::function<void()> m_wirkung;
  int32_t m_exitcode = 0;
  bool m_startet = true;
};

TEST_F(KlimadexTest, TheChosenWeatherFileAndItsSiteGoIntoTheFrame) {
  programm(antwort("true", wetter));
  TFRwetter rahmen;
  rahmen.btnauswaehlenClick();
  // The first element is the program itself. The language code "deu" set in SetUp arrives as
  // "/lang=de".
  EXPECT_EQ(aufrufe, (std::vector<std::vector<std::string>>{{datei, "/lang=de", "/interpolation"}}));
  EXPECT_EQ(rahmen.EWetterdatensatz->text().toStdString(), "PVGIS_TMY_45N_8E.wbv");
  EXPECT_EQ(rahmen.EStandort->text().toStdString(), "Norditalien 45.000N 8.000E");
  // QLineEdit::setText clears the modified flag, so true here means that the frame set the flag
  // itself after filling in the text.
  EXPECT_TRUE(rahmen.EWetterdatensatz->isModified());
  EXPECT_TRUE(rahmen.EStandort->isModified());
  EXPECT_TRUE(meldungen.Meldungen.empty());

  Klimadex klimadex;
  klimadex.MitSprache("de").MitInterpolation();
  // The collected string has two blanks between the options and one at the end; the list passed to
  // the start above has neither blanks nor empty entries.
  EXPECT_EQ(klimadex.Argumente, "/lang=de  /interpolation ");
  EXPECT_EQ(IniLiesString(einstellungen, "KlimadexModul", "lang", ""), "de");
  EXPECT_EQ(einstellungen, pfad("daten/Quelvo Solarsoftware/nub_config.ini"));
}

// Each case leaves out one condition of a valid choice: the exact spelling, an answer at all, a
// successful start, a normal end. The last case has the right answer in the file and still fails
// because of the exit code -1.
TEST_F(KlimadexTest, OnlyAnExactTrueOfThisRunIsAChoice) {
  struct Fall {
    const char* name;
    std::function<void()> antwort;
    int32_t exitcode = 0;
    bool startet = true;
  } const faelle[] = {
      {"True in another case", antwort("True", wetter)},
      {"the program writes nothing", {}},
      {"the program cannot start", {}, 0, false},
      {"the program crashes after its answer", antwort("true", wetter), -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    programm(f.antwort, f.exitcode, f.startet);
    // Written after programm() and before the click, so that an old "true" is in place when the
    // run begins. If it were believed, the cases that write nothing would take over the weather
    // file.
    IniSchreibeString(einstellungen, "KlimadexModul", "LastSelectionOk", "true");  // from an earlier run
    IniSchreibeString(einstellungen, "KlimadexModul", "SelectedLocation", wetter);
    TFRwetter rahmen;
    rahmen.EStandort->setText("vorher");
    rahmen.btnauswaehlenClick();
    EXPECT_EQ(rahmen.EStandort->text().toStdString(), "vorher");
    EXPECT_FALSE(rahmen.EStandort->isModified());
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
}

TEST_F(KlimadexTest, AChosenFileThatIsGoneIsReportedAndTheFrameStaysAsItWas) {
  programm(antwort("true", pfad("weg.wbv")));
  TFRwetter rahmen;
  rahmen.EWetterdatensatz->setText("alt.wbv");
  rahmen.btnauswaehlenClick();
  // ASSERT leaves the test here on a wrong count, before element 0 of a possibly empty list is
  // read.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Klimadatei wurde nicht gefunden, bitte aktualisieren Sie die Datenbank.");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
  EXPECT_EQ(rahmen.EWetterdatensatz->text().toStdString(), "alt.wbv");
  EXPECT_FALSE(rahmen.EWetterdatensatz->isModified());
}

TEST_F(KlimadexTest, AFileWhoseHeaderCannotBeReadIsShownAndBothEditsStay) {
  // The file exists, so this is not the missing-file case above; its 100 equal bytes serve as an
  // unusable header.
  schreibe(pfad("kurz.wbv"), std::string(100, 'x'));
  programm(antwort("true", pfad("kurz.wbv")));
  TFRwetter rahmen;
  rahmen.btnauswaehlenClick();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(rahmen.EWetterdatensatz->text().toStdString(), "");
  EXPECT_FALSE(rahmen.EWetterdatensatz->isModified());
}

TEST_F(KlimadexTest, WithoutALanguageNoLanguageIsPassedOrStored) {
  SetzeUebersetzungssprache("");
  programm(antwort("false", ""));
  Klimadex klimadex;
  klimadex.MitSprache(KlimadexSprachcode()).MitInterpolation();
  EXPECT_FALSE(klimadex.WaehleKlimadatei());
  EXPECT_EQ(aufrufe, (std::vector<std::vector<std::string>>{{datei, "/interpolation"}}));
  // Asks for the key itself, since reading it with an empty default could not tell a missing key
  // from an empty one.
  EXPECT_FALSE(TIniDatei(einstellungen).SchluesselVorhanden("KlimadexModul", "lang"));
}

TEST_F(KlimadexTest, WithoutTheProgramNothingStarts) {
  Klimadex klimadex;
  EXPECT_EQ(klimadex.Zustand, 0);
  // True although nothing was started: the return value alone does not prove a choice, the site
  // has to be looked at too, and it is empty here.
  EXPECT_TRUE(klimadex.WaehleKlimadatei());
  EXPECT_EQ(klimadex.GetGewaehlterStandort(), "");
  EXPECT_TRUE(aufrufe.empty());
  schreibe(pfad("nicht_ausfuehrbar"), "#!/bin/sh\n");
  IniSchreibeString(einstellungen, "KlimadexModul", "exepath", pfad("nicht_ausfuehrbar"));
  // A new object, built after the path was stored: the file is there but lacks the execute
  // permission that programm() sets, and the state stays 0.
  EXPECT_EQ(Klimadex().Zustand, 0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(KlimadexTest, TheWeatherPickerIsHandedItsFoldersAndColumns) {
  Pfade().Wetterpfad = "/wetter/";
  Pfade().Binpfad = "/bin/";
  TDateiLadenParams p;
  QuelClimateConfig::InitKlimaConfig(Pfade(), p);
  EXPECT_EQ(p.FesteZeilen, 1);
  EXPECT_EQ(p.Ordner, "/wetter/");
  // The ending of the country file matches the language code "deu" that SetUp sets, so this
  // expectation depends on the fixture's language.
  EXPECT_EQ(p.Laenderdatei, "/bin/_countrycodes.deu");
  EXPECT_EQ(p.Einstellungsdatei, pfad("daten/Quelvo/klima_auswahl_land.ini"));
  EXPECT_EQ(p.Spaltensichtbar, (TvisibleAr{1, 1, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 1}));
  // Pfade() is shared by the whole process, and DialogUmgebung::TearDown does not reset this
  // folder, so the test does it.
  Pfade().Wetterpfad.clear();
}

}  // namespace
