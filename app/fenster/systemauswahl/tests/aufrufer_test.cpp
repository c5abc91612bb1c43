// The callers of the template selection in the windowed program with the
// bundled example and the shipped catalogue: the new-variant ways, the
// variant window's system selection and the default template of a new
// variant.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/start/mainpresenter.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/sqliteprodukte.h"

namespace fs = std::filesystem;

namespace {

// Dialogs are answered by handlers stored in antworten under the dialog's name: each one works the
// widgets and returns the dialog's result. SetUp stores the answer for the selection, the tests
// add the one for the variant name, and starte runs the test's steps on the main form.
class SystemauswahlAufrufer : public FensterUmgebung {
 protected:
  void SetUp() override {
    FensterUmgebung::SetUp();
    RegistriereProduktdatenbank();
    // The selection answers with the shipped standard template.
    antworten["TDlgSystemSelection"] = [](QDialog& d) {
      // The cast is unchecked, so this handler may only stand under the key of this very class.
      auto& auswahl = static_cast<TDlgSystemSelection&>(d);
      // The loop runs on after a hit: of several rows showing "A1" in column 1, the last one ends
      // up chosen.
      for (int i = 0; i < auswahl.Zeilen(); ++i)
        if (auswahl.Zelle(i, 1) == "A1") auswahl.WaehleZeile(i);
      auswahl.Auswaehlen();
      return auswahl.result();
    };
  }
  // The variant name dialog answered with the name and the way's button.
  void antworteVariante(const std::string& name, const char* weg) {
    // The handler runs after this method has returned, so it captures by value. Of weg only the
    // pointer is copied, which is enough for the string literals passed here. A second call
    // replaces the earlier answer.
    antworten["DlgVariantenname"] = [name, weg](QDialog& d) {
      d.findChild<QLineEdit*>("EVariantenname")->setText(QString::fromStdString(name));
      d.findChild<QRadioButton*>(weg)->setChecked(true);
      // Clicked last, because click() runs the button's slots at once and the name and the way
      // must be set by then.
      d.findChild<QPushButton*>("Button1")->click();
      return d.result();
    };
  }
  int starteMitBeispiel(const std::function<void(TMainForm&)>& ablauf) {
    kopiereBeispiel();
    antworteStart(1, "Beispiel Warmwasser");
    return starte(ablauf);
  }
  // The saved bytes of the system's component of that role.
  std::string teil(TVarForm& fenster, const char* gruppe) {
    TAbstractKomp* k = fenster.Anlage()->findeKomponenteNachKennung(gruppe, "", 0, "");
    if (k == nullptr) return {};
    // The file is named after the role alone, so a second call for the same role uses the same
    // file again. Callers therefore compare the returned bytes, not files.
    const std::string datei = pfad(std::string(gruppe) + ".kom");
    SpeichereKomponentendatei(*k, datei);
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
  }
};

TEST_F(SystemauswahlAufrufer, NewVariantsComeFromTheChosenOrTheDefaultTemplate) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // A failing ASSERT leaves only this lambda; starte still returns and its exit code
              // is compared with 0.
              ASSERT_EQ(f.AnzahlVarianten(), 1);
              antworteVariante("Katalog", "RB_NeueAuswahl");
              f.MItemNewVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              EXPECT_EQ(geoeffnet.back(), "TDlgSystemSelection");
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "Katalog.var");
              // Typ carries the template's name, Name the one entered for the variant.
              EXPECT_EQ(f.AktiveVariante()->Anlage()->getKennungPtr()->Typ.str(), "A1");
              EXPECT_EQ(f.AktiveVariante()->Anlage()->getKennungPtr()->Name.str(), "Katalog");

              // The default way takes the catalogue's "A1".
              std::string datei;
              EXPECT_TRUE(f.Presenter().SchablonendateiNachName("A1", datei));
              EXPECT_EQ(datei, Pfade().Schablonenpfad + "WW-System.var");
              antworteVariante("Standard", "RB_Default");
              f.MItemNewVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 3);
              EXPECT_EQ(f.AktiveVariante()->Anlage()->getKennungPtr()->Typ.str(), "A1");
            }),
            0);
}

TEST_F(SystemauswahlAufrufer, WayThreeKeepsTheExampleCollectorAndStore) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& beispiel = *f.AktiveVariante();
              const std::string kollektor = teil(beispiel, "kollektorfelder1");
              const std::string speicher = teil(beispiel, "WWspbiv");
              // teil gives "" for a component that is not found; without this check, two missing
              // collectors would compare as equal.
              ASSERT_FALSE(kollektor.empty());
              antworteVariante("Mit Werten", "RB_NeueAuswahlWerteUebernehmen");
              f.MItemNewVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              // The new variant is now the active one, so the example's bytes had to be read
              // before the click.
              TVarForm& neu = *f.AktiveVariante();
              EXPECT_EQ(neu.Variantendatei(), "Mit Werten.var");
              EXPECT_EQ(teil(neu, "kollektorfelder1"), kollektor);
              EXPECT_EQ(teil(neu, "WWspbiv"), speicher);
            }),
            0);
}

TEST_F(SystemauswahlAufrufer, TheVariantWindowReplacesItsSystemByTheChosenTemplate) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.AktiveVariante();
              // The name is copied because the system is replaced below; vorher serves only for
              // comparing addresses and is not dereferenced.
              const std::string name = fenster.Anlage()->getKennungPtr()->Name.str();
              const TAbstractKomp* vorher = fenster.Anlage();
              // Set before the click, since the question is asked while click() is still running.
              meldungen.Antworten = {mrYes};
              f.findChild<QPushButton*>("Btn_basicAnlagenauswahl")->click();
              EXPECT_EQ(geoeffnet.back(), "TDlgSystemSelection");
              ASSERT_FALSE(meldungen.Meldungen.empty());
              EXPECT_NE(meldungen.Meldungen[0].Text.find("Mit der Auswahl einer neuen Anlagenhydraulik"),
                        std::string::npos);
              EXPECT_NE(fenster.Anlage(), vorher);
              EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Name.str(), name);
              EXPECT_TRUE(fenster.Geaendert());
            }),
            0);
}

}  // namespace
