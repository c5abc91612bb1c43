/*
 * Covers the sizing of forms for small screens and the base form TNubForm. Bildschirmanpassung is
 * checked as plain arithmetic. For TNubForm the children are built first, then FormCreate gives
 * the buttons and the bottom panel, found by their object names, their sizes and colours. Code
 * page and character set come from an ini file under the program path, by the current language. A
 * sample dialog puts fields, date edit and year clock together and is saved as a picture.
 */
#include "foundation/ui/nubform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/bildschirmanpassung.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nfelder.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/tests/uitest.h"

namespace {

// Expected values by hand: W96 = R(W * 96 / D); 1024 px at 144 dpi are 683
// px at 96 dpi, below 720 (90 % of the design width 800).
TEST(Bildschirmanpassung, ScalesFormsOnlyOnNarrowScreens) {
  struct Fall {
    const char* name;
    int32_t breite, hoehe;
    double dpi, faktor;
  };
  const Fall faelle[] = {
      {"1024 x 768 at 96 dpi stays", 1024, 768, 96, 1.0},
      {"640 x 480 at 96 dpi", 640, 480, 96, 640.0 / 800},
      {"1024 x 768 at 144 dpi", 1024, 768, 144, 683.0 / 800},
      {"800 x 600 at 96 dpi stays", 800, 600, 96, 1.0},
  };
  // A form of 714 x 477 with a client area of 706 x 443 (frame 8 x 34).
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TFormanpassung a = Bildschirmanpassung(f.breite, f.hoehe, f.dpi, 714, 477, 706, 443);
    EXPECT_DOUBLE_EQ(a.Faktor, f.faktor);
    if (f.faktor == 1.0) {
      EXPECT_EQ(a.Breite, 714);
      EXPECT_EQ(a.Hoehe, 477);
    }
  }
  // 706 * 640 / 800 + 8 = 572.8; 443 * 480 / 600 + 34 = 388.4.
  const TFormanpassung klein = Bildschirmanpassung(640, 480, 96, 714, 477, 706, 443);
  // Only the client area is scaled, the width by 640 / 800 and the height by 480 / 600; the frame
  // of 8 x 34 is added unscaled and the sum rounded to the nearest pixel.
  EXPECT_EQ(klein.Breite, 573);
  EXPECT_EQ(klein.Hoehe, 388);
}

class NubFormTest : public UiTest {};

TEST_F(NubFormTest, ButtonsGetTheirSizeAndTheBottomPanelItsColour) {
  TNubForm form;
  auto* spalte = new QVBoxLayout(&form);
  auto* oben = new QPushButton("Oben", &form);
  spalte->addWidget(oben);
  spalte->addStretch();
  auto* panel = new QWidget(&form);
  panel->setObjectName("BottomPanel");
  auto* zeile = new QHBoxLayout(panel);
  auto* ok = new QPushButton("OK", panel);
  // The lower-case btnok gets the standard width and BtnOK1 does not, so the whole name counts and
  // its case does not.
  ok->setObjectName("btnok");
  auto* ok1 = new QPushButton("OK 1", panel);
  ok1->setObjectName("BtnOK1");
  zeile->addStretch();
  zeile->addWidget(ok);
  zeile->addWidget(ok1);
  spalte->addWidget(panel);
  // FormCreate works on the buttons and the panel by name, so it comes after they are built and
  // named.
  form.FormCreate();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  EXPECT_EQ(ok->width(), StandardButtonBreite);
  EXPECT_NE(ok1->width(), StandardButtonBreite);
  EXPECT_EQ(panel->height(), BottomPanelHoehe);
  EXPECT_EQ(ok->height(), StandardButtonHoehe);
  EXPECT_EQ(ok->y(), 5);
  EXPECT_EQ(FarbeAusQt(panel->palette().color(QPalette::Window)), FarbeButton);
  EXPECT_EQ(FarbeAusQt(form.palette().color(QPalette::Window)), FarbeHintergrund);
  // Shown, a button on the grey form takes the form's colour as its face;
  // the buttons on the bottom panel keep the button colour.
  EXPECT_EQ(FarbeAusQt(oben->grab().toImage().pixelColor(3, 3)), FarbeHintergrund);
  EXPECT_EQ(FarbeAusQt(ok->grab().toImage().pixelColor(3, 3)), FarbeButton);
  EXPECT_EQ(form.font().family().toStdString(), "Tahoma");
}

TEST_F(NubFormTest, ReadsCodePageOfTheLanguage) {
  // Program path and language are global, so both are kept here and put back at the end; the test
  // uses only EXPECT, which goes on after a failure and still reaches those lines.
  const std::string programmpfad = Pfade().Programmpfad, sprache = Uebersetzungssprache();
  Pfade().Programmpfad = ordner.string() + "/";
  schreibe("langCodepage.ini", "[pol]\nmy_Charset=238\nmy_codePage=1250\n[deu]\n");
  TNubForm form;
  SetzeUebersetzungssprache("pol");
  form.SetzeZeichensatz();
  EXPECT_EQ(form.Codepage, 1250);
  EXPECT_EQ(form.Zeichensatz, 238);
  SetzeUebersetzungssprache("deu");  // a section without the keys
  form.SetzeZeichensatz();
  // The form still held 1250 and 238 from the section before, so missing keys must bring back 1252
  // and 1 rather than leave the old values.
  EXPECT_EQ(form.Codepage, 1252);
  EXPECT_EQ(form.Zeichensatz, 1);
  SetzeUebersetzungssprache(sprache);
  Pfade().Programmpfad = programmpfad;
}

// The sample dialog of the screenshot: numeric fields with units bound to a
// block, a date edit, the year clock and the buttons in the bottom panel.
#pragma pack(push, 1)
struct TSpeicherBeispiel {
  double Volumen;  // [m]
  double Waerme;   // [Wh]
  int32_t Schichten;
};
#pragma pack(pop)

// Lays out a column of numeric fields, a date edit, a year clock and the button panel. FormCreate
// runs last, when panel and buttons have their names. The clock works on the caller's array tage,
// so that array has to outlive the dialog; the widgets made with new belong to the dialog through
// their parents.
class TBeispielDialog : public TNubForm {
 public:
  TBeispielDialog(const TEinheiten& einheiten, uint8_t* tage) {
    setWindowTitle("Beispiel");
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 8, 0, 0);
    static const TNFeld felder[] = {
        {"NE_Hoehe", "Hoehe des Speichers", TFormelstring::Laenge, "0.5", "4", StandardWertebereich,
         QUEL_FELD(TSpeicherBeispiel, Volumen)},
        {"NE_Waerme", "Waermebedarf", TFormelstring::Energie_thermisch, "0", "50000", StandardWertebereich,
         QUEL_FELD(TSpeicherBeispiel, Waerme)},
        {"NE_Schichten", "Schichten", TFormelstring::Laenge, "1", "50", StandardWertebereich,
         QUEL_FELD(TSpeicherBeispiel, Schichten)},
    };
    m_felder = std::make_unique<TNFelder>(felder, &einheiten, *spalte);
    m_felder->Edit("NE_Hoehe")->SetAAMitSpinButton(true);
    auto* formular = new QFormLayout;
    formular->setContentsMargins(110, 4, 8, 4);
    m_datum = new TDateEdit(this);
    m_datum->setObjectName("DE_Beginn");
    m_datum->setMaximumWidth(60);
    formular->addRow(new QLabel("Beginn", this), m_datum);
    auto* uhr = new TJahresUhr(this);
    uhr->setObjectName("JU_Betrieb");
    uhr->setMinimumSize(uhr->sizeHint());
    uhr->SetWerte(tage);
    formular->addRow(new QLabel("Betrieb", this), uhr);
    spalte->addLayout(formular);
    spalte->addStretch();
    auto* panel = new QWidget(this);
    panel->setObjectName("BottomPanel");
    auto* zeile = new QHBoxLayout(panel);
    zeile->addStretch();
    for (const char* name : {"BtnOK", "BtnCancel"}) {
      // name + 3 skips the Btn of the object name, so BtnOK is labelled OK and BtnCancel is
      // labelled Cancel.
      auto* knopf = new QPushButton(name + 3, panel);
      knopf->setObjectName(name);
      zeile->addWidget(knopf);
    }
    spalte->addWidget(panel);
    FormCreate();
  }
  TNFelder& Felder() { return *m_felder; }
  TDateEdit& Datum() { return *m_datum; }

 private:
  std::unique_ptr<TNFelder> m_felder;
  TDateEdit* m_datum = nullptr;
};

TEST_F(NubFormTest, SampleDialogScreenshot) {
  std::array<uint8_t, 365> tage{};
  // Days 120 to 272, counted from 0, are switched on: 153 days.
  std::fill(tage.begin() + Monatsanfaenge[4], tage.begin() + Monatsanfaenge[9], 1);  // May to September
  TBeispielDialog dialog(einheiten, tage.data());
  dialog.Felder().Fuelle(TSpeicherBeispiel{1.8, 12500.0, 10});
  // 1 April: day 90 counted from 0, times 1440 minutes, is 129,600.
  dialog.Datum().setZeit(Monatsanfaenge[3] * 1440);
  dialog.resize(520, 300);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const QImage bild = dialog.grab().toImage();
  const std::filesystem::path datei = std::filesystem::path(QUEL_TESTAUSGABE) / "nubform_beispiel.png";
  ASSERT_TRUE(bild.save(QString::fromStdString(datei.string())));
  // The column's margins are 8 px at the top and 0 at the bottom, so this pixel lies on the bare
  // form and the next one within the bottom panel.
  EXPECT_EQ(FarbeAusQt(bild.pixelColor(2, 2)), FarbeHintergrund);
  EXPECT_EQ(FarbeAusQt(bild.pixelColor(2, bild.height() - 3)), FarbeButton);
  EXPECT_EQ(dialog.Felder().Edit("NE_Waerme")->Edit().text().toStdString(), "12.5");
  EXPECT_EQ(dialog.Felder().Edit("NE_Waerme")->AAEinheitenlabeltext(), "kWh");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace
