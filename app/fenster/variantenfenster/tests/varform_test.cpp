// The variant window with the bundled example: its questions when a
// modified variant closes, its run from the tool bar, its scheme, menus and
// component dialogs, the visualisation and the hourly runs.
#include "app/fenster/variantenfenster/varform.h"
#include "app/variation/dlg/variationform.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qttext.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "app/bilanz/dlg/bilanzdlg.h"
#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/fenster/dreidgrafikfenster.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "app/projekte/projektmanager.h"
#include "app/renderer/tests/pdftext.h"
#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/tests/merkendeanzeige.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/shortstring.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/tests/testkomponenten.h"
#include "plugins/basis/wetterdaten.h"

namespace fs = std::filesystem;

namespace {

class VarFormTest : public FensterUmgebung {
 protected:
  int starteMitBeispiel(const std::function<void(TMainForm&)>& ablauf) {
    beispiel = kopiereBeispiel();
    antworteStart(1, "Beispiel Warmwasser");
    return starte(ablauf);
  }
  std::string variante() const { return beispiel + "/Einfamilienhaus.var"; }
  static void schliesse(TVarForm& fenster) {
    fenster.parentWidget()->close();
    QApplication::processEvents();
  }
  size_t fragen() const { return gesagt("Sollen die Projektdaten gespeichert werden?"); }

  std::string beispiel;
};

TEST_F(VarFormTest, AModifiedVariantAsksBeforeItClosesByItself) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              const std::string vorher = lies(variante());
              fenster->SetzeGeaendert(true);

              meldungen.Antworten = {mrCancel};
              schliesse(*fenster);
              ASSERT_EQ(f.AnzahlVarianten(), 1);
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              const TMeldung& frage = meldungen.Meldungen[0];
              EXPECT_EQ(frage.Art, mtConfirmation);
              EXPECT_EQ(frage.Knoepfe, Knoepfe({mbYes, mbNo, mbCancel, mbAll}));
              std::string bezeichnung;
              fenster->Anlage()->getDetailBezeichnung(bezeichnung, 255);
              EXPECT_EQ(frage.Text, "Sollen die Projektdaten gespeichert werden?\r" + bezeichnung);

              meldungen.Antworten = {mrNo};
              schliesse(*fenster);
              EXPECT_EQ(f.AnzahlVarianten(), 0);
              EXPECT_EQ(lies(variante()), vorher);
            }),
            0);
}

TEST_F(VarFormTest, YesSavesTheVariantBeforeTheWindowCloses) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              fenster->SetzeGeaendert(true);
              fs::remove(variante());
              meldungen.Antworten = {mrYes};
              schliesse(*fenster);
              EXPECT_EQ(f.AnzahlVarianten(), 0);
              EXPECT_TRUE(fs::is_regular_file(variante()));
            }),
            0);
  EXPECT_EQ(fragen(), 1u);
}

TEST_F(VarFormTest, QuittingAsksForAModifiedVariantClosingTheFrameDoesNot) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.GibVariante(0)->SetzeGeaendert(true);
              meldungen.Antworten = {mrCancel};
              f.FileExit();
              EXPECT_TRUE(f.isVisible());
              EXPECT_EQ(fragen(), 1u);
              EXPECT_NE(f.GibProjektManager()->AktuellesProjekt(), nullptr);
            }),
            0);
  // The fixture closed the frame at the end: saved without a question.
  EXPECT_EQ(fragen(), 1u);
}

TEST_F(VarFormTest, TheToolBarRunShowsItsPanelAndTheDateAndEndsWithValidResults) {
  std::vector<std::string> daten;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              QWidget* panel = fenster->findChild<QWidget*>("Simpanel");
              EXPECT_FALSE(panel->isVisible());
              // Looked at while the run goes on.
              QTimer::singleShot(0, fenster, [&] {
                EXPECT_TRUE(panel->isVisible());
                EXPECT_TRUE(fenster->findChild<QWidget*>("Animate2")->isVisible());
              });
              // The first date the status bar shows.
              QTimer datum;
              QObject::connect(&datum, &QTimer::timeout, fenster, [&] {
                const std::string text = fenster->findChild<QLabel*>("Panel0")->text().toStdString();
                if (text.empty()) return;
                daten.push_back(text);
                datum.stop();
              });
              datum.start(0);
              f.findChild<QPushButton*>("btn_basicSimu")->click();  // the panel's button runs the tool-bar command
              EXPECT_FALSE(panel->isVisible());
              EXPECT_TRUE(fenster->Variante().ErgebnisseGueltig());
              EXPECT_TRUE(fenster->Variante().GanzjahresErgebnisse());
              EXPECT_TRUE(fenster->findChild<QLabel*>("Panel0")->text().isEmpty());
            }),
            0);
  ASSERT_EQ(daten.size(), 1u);
  EXPECT_EQ(daten[0].rfind("Datum: ", 0), 0u) << daten[0];
  EXPECT_TRUE(fs::is_regular_file(beispiel + "/Einfamilienhaus.erg"));
  EXPECT_TRUE(fs::is_regular_file(beispiel + "/Einfamilienhaus.xml"));
}

TEST_F(VarFormTest, TheAssistantsTakeOverGivesTheWindowANewSystemAndACancelKeepsTheOld) {
  int geoeffnet = 0;
  bool uebernehmen = false;
  antworten["TDLG_QUELassi"] = [&](QDialog& d) {
    ++geoeffnet;
    if (uebernehmen) d.findChild<QPushButton*>("SBOK")->click();
    return uebernehmen ? d.result() : static_cast<int>(QDialog::Rejected);
  };
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              TAbstractKomp* alt = fenster->Anlage();
              const int32_t lebend = Pfade().Urkompindex;
              for (const char* name : {"AssistentBtn", "NAssistent", "Assistent1"})
                fenster->findChild<QAction*>(name)->trigger();
              EXPECT_EQ(geoeffnet, 3);
              EXPECT_EQ(fenster->Anlage(), alt);
              EXPECT_FALSE(fenster->Geaendert());

              uebernehmen = true;
              fenster->findChild<QAction*>("AssistentBtn")->trigger();
              ASSERT_NE(fenster->Anlage(), nullptr);
              EXPECT_NE(fenster->Anlage(), alt);
              EXPECT_EQ(fenster->Anlage()->getFensterHandleRef(), fenster->Variante().Fenster());
              EXPECT_TRUE(fenster->Geaendert());
              EXPECT_EQ(Pfade().Urkompindex, lebend);
              fenster->SetzeGeaendert(false);
            }),
            0);
}


std::vector<std::string> sichtbareEintraege(QMenu* menue) {
  std::vector<std::string> texte;
  for (QAction* a : menue->actions())
    if (a->isVisible()) texte.push_back(a->text().toStdString());
  return texte;
}

TEST_F(VarFormTest, TheExamplesMenusIndexAndPresetButtonsFollowThePresetsSwitch) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              QCheckBox* schalter = f.GibVorgabenSchalter();
              schalter->setChecked(false);
              fenster->AktualisiereAnlagenansicht();
              // The example's ten components, all listed; the system, the
              // collector loop's three, the store and the boiler in the menu.
              EXPECT_EQ(sichtbareEintraege(fenster->anlagenmenue).size(), 6u);
              EXPECT_EQ(fenster->anlagenmenue->actions().size(), 10);
              EXPECT_FALSE(fenster->Vorgabenmenue->menuAction()->isVisible());
              for (int p = 0; p < KomponentenindexGroesse; ++p)
                EXPECT_EQ(fenster->Komponentenindex()[static_cast<size_t>(p)] != nullptr, p <= 9) << p;
              EXPECT_EQ(fenster->Komponentenindex()[0], fenster->Anlage());
              const auto knopf = [&](const char* name) { return fenster->findChild<QAction*>(name)->isEnabled(); };
              EXPECT_FALSE(knopf("ClimateBtn"));
              EXPECT_FALSE(knopf("DHWBtn"));

              schalter->setChecked(true);
              fenster->AktualisiereAnlagenansicht();
              EXPECT_TRUE(fenster->Vorgabenmenue->menuAction()->isVisible());
              const std::vector<std::string> vorgaben = sichtbareEintraege(fenster->Vorgabenmenue);
              ASSERT_EQ(vorgaben.size(), 2u);
              TAbstractKomp* wetter = fenster->Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
              ASSERT_NE(wetter, nullptr);
              std::string bezeichnung;
              wetter->getDetailBezeichnung(bezeichnung, 255);
              EXPECT_NE(std::find(vorgaben.begin(), vorgaben.end(), bezeichnung), vorgaben.end());
              EXPECT_TRUE(knopf("ClimateBtn"));
              EXPECT_TRUE(knopf("DHWBtn"));
              EXPECT_FALSE(knopf("HeizwaermebedarfBtn"));
              // The hourly runs stay hidden.
              EXPECT_FALSE(fenster->findChild<QAction*>("Stundensimulation1")->isVisible());
              EXPECT_FALSE(fenster->findChild<QAction*>("Schnellsimulation1")->isVisible());
            }),
            0);
}

// The test components' dialogs answer the codes given, in order; their
// scheme is a fixed rectangle; the system's preparations are counted.
struct TDialogprotokoll {
  std::vector<int32_t> Antworten;
  std::vector<TAbstractKomp*> Geoeffnet;
  int Vorbereitet = 0;
  QMenu* Menue = nullptr;                // its entries are noted as each dialog opens
  std::vector<QList<QAction*>> Eintraege;
};
TDialogprotokoll protokoll;

template <class Basis>
class TDialog : public Basis {
 public:
  void showdialog(int32_t& code, void*) override {
    protokoll.Geoeffnet.push_back(this);
    if (protokoll.Menue != nullptr) protokoll.Eintraege.push_back(protokoll.Menue->actions());
    code = protokoll.Antworten.empty() ? 2 : protokoll.Antworten.front();
    if (!protokoll.Antworten.empty()) protokoll.Antworten.erase(protokoll.Antworten.begin());
  }
  void vorausrechne(void* daten, bool& bereit, void* lage) override {
    ++protokoll.Vorbereitet;
    Basis::vorausrechne(daten, bereit, lage);
  }
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) override {
    untenRechts = {ursprung.X + 200, ursprung.Y + 150};
  }
  void resize(TPunkt, double) override {}
  // The run record the window reads and writes.
  void getparams(TSatz daten) override { *daten.Als<TLaufsatz>("TDialog") = Lauf; }
  void setparams(TSatz daten) override { Lauf = *daten.Als<TLaufsatz>("TDialog"); }
  void SetzeBereich(const TRechteck& bereich) { this->m_bereich = bereich; }
  void getBildgroesse(int32_t& breite, int32_t& hoehe) override {
    breite = 300;
    hoehe = 200;
  }
  TLaufsatz Lauf{};
};

template <class Basis = TTestKomp>
TDialog<Basis>* dialogKomp(bool schritt) {
  auto* k = new TDialog<Basis>;
  k->init(true, "Teil", nullptr, nullptr, 0, 0);
  TVerwaltungsrec rec{};
  k->getVerwaltungsrec(rec);
  rec.Flag[2] = 1;
  rec.Flag[3] = schritt ? 1 : 0;
  k->setVerwaltungsrec(rec);
  return k;
}

void maus(QWidget* box, QEvent::Type art, QPoint punkt) {
  const Qt::MouseButton knopf = art == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent ereignis(art, punkt, box->mapToGlobal(punkt), knopf, knopf, Qt::NoModifier);
  QApplication::sendEvent(box, &ereignis);
}

TEST_F(VarFormTest, TheDialogsAnswerInvalidatesPreparesAndStepsToTheNeighbour) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              auto* anlage = dialogKomp<TTestSystem>(true);
              auto* erster = dialogKomp(true);
              auto* zweiter = dialogKomp(false);
              auto* dritter = dialogKomp(true);
              for (TTestKomp* k : {erster, zweiter, dritter}) anlage->Haenge(k);
              fenster->Variante().SetzeAnlage(anlage);
              fenster->AktualisiereAnlagenansicht();
              const QList<QAction*> vorher = fenster->anlagenmenue->actions();

              // 1051: changed, then "forward": the next listed component with
              // the step flag opens; the menus stay.
              protokoll = {{1051, 2}, {}, 0, fenster->anlagenmenue, {}};
              fenster->Variante().SetzeErgebnisseGueltig(true);
              ASSERT_EQ(fenster->Variante().Laufsatz().ErgebnisseGueltig, 1);
              fenster->ZeigeKomponentenDialog(erster);
              EXPECT_EQ(protokoll.Geoeffnet, (std::vector<TAbstractKomp*>{erster, dritter}));
              ASSERT_EQ(protokoll.Eintraege.size(), 2u);
              EXPECT_EQ(protokoll.Eintraege[1], vorher);  // not rebuilt before the next dialog
              EXPECT_EQ(fenster->Variante().Laufsatz().ErgebnisseGueltig, 0);
              EXPECT_GE(protokoll.Vorbereitet, 1);
              EXPECT_TRUE(fenster->Geaendert());
              // 50 on the first listed component wraps to the end of the index.
              protokoll = {{50, 2}, {}, 0};
              fenster->ZeigeKomponentenDialog(anlage);
              EXPECT_EQ(protokoll.Geoeffnet, (std::vector<TAbstractKomp*>{anlage, dritter}));
              // The last dialog, without a step, rebuilt the menus.
              EXPECT_NE(fenster->anlagenmenue->actions(), vorher);
              fenster->SetzeGeaendert(false);
            }),
            0);
}

TEST_F(VarFormTest, PointingNamesAComponentAndARunBlocksPointingAndDoubleClick) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              QWidget* box = fenster->findChild<QWidget*>("PaintBox1");
              // During a run neither pointing nor a double click acts.
              QTimer::singleShot(0, fenster, [&] {
                fenster->ZeigeStatustext("vorher");
                maus(box, QEvent::MouseMove, QPoint(20, 20));
                maus(box, QEvent::MouseButtonDblClick, QPoint(20, 20));
                EXPECT_EQ(fenster->StatusBar1->currentMessage().toStdString(), "vorher");
              });
              const size_t dialoge = geoeffnet.size();
              fenster->rechnbtnClick();
              // Only the end of the run asked something.
              ASSERT_EQ(geoeffnet.size(), dialoge + 1);
              EXPECT_EQ(geoeffnet.back(), "DlgFrageKurzfassung");

              auto* anlage = dialogKomp(true);
              auto* teil = dialogKomp(true);
              anlage->Haenge(teil);
              fenster->Variante().SetzeAnlage(anlage);
              fenster->AktualisiereAnlagenansicht();
              teil->SetzeBereich({10, 10, 40, 40});
              std::string name;
              teil->getDetailBezeichnung(name, 255);
              maus(box, QEvent::MouseMove, QPoint(20, 20));
              EXPECT_EQ(fenster->StatusBar1->currentMessage().toStdString(), name);
              maus(box, QEvent::MouseMove, QPoint(100, 100));
              EXPECT_TRUE(fenster->StatusBar1->currentMessage().isEmpty());
              protokoll = {{2}, {}, 0};
              maus(box, QEvent::MouseButtonDblClick, QPoint(20, 20));
              EXPECT_EQ(protokoll.Geoeffnet, (std::vector<TAbstractKomp*>{teil}));
            }),
            0);
}

TEST_F(VarFormTest, TheSchemeIsScaledToTheWindow) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              QWidget* box = fenster->findChild<QWidget*>("PaintBox1");
              fenster->resize(620, 400);
              fenster->FormResize();
              // The example's scheme of 300 x 300: by height 2800 / 300 -> 0.9, by width 5800 / 300 -> 1.9.
              EXPECT_DOUBLE_EQ(fenster->Zoom(), 0.9);
              fenster->Variante().SetzeAnlage(dialogKomp(true));  // a picture of 300 x 200
              fenster->FormResize();
              ASSERT_EQ(fenster->size(), QSize(620, 400));
              // by height 2800 / 200 -> 1.4, by width 5800 / 300 -> 1.9
              EXPECT_DOUBLE_EQ(fenster->Zoom(), 1.4);
              EXPECT_EQ(box->geometry(), QRect(95, 30, 430, 280));
            }),
            0);
}

// Twenty pixels wider than the picture, and thirty more high for the name
// lines under the lowest parts.
TEST_F(VarFormTest, TheSchemePictureIsSvgTwentyPixelsWiderThanThePicture) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              fenster->Variante().SetzeAnlage(dialogKomp(true));  // a picture of 300 x 200
              fenster->Anlagenbild(false);
              QSvgRenderer bild(QString::fromStdString(Anlagenbilddatei()));
              ASSERT_TRUE(bild.isValid());
              EXPECT_EQ(bild.defaultSize(), QSize(320, 250));
            }),
            0);
}

// The report's scheme shows the component pictures, not only their names,
// and all of it inside the picture's own size.
TEST_F(VarFormTest, TheSchemePictureDrawsTheComponentPicturesInsideItsSize) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.GibVariante(0)->Anlagenbild(false);
              QFile datei(QString::fromStdString(Anlagenbilddatei()));
              ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
              const QByteArray svg = datei.readAll();
              EXPECT_GE(svg.count("<image"), 3) << "collector, store and boiler pictures";
              QSvgRenderer bild(svg);
              ASSERT_TRUE(bild.isValid());
              // Drawn on a larger white canvas, nothing lies below or right of
              // the picture's size, and the component pictures give colour.
              const QSize groesse = bild.defaultSize();
              QImage bildpunkte(groesse + QSize(60, 60), QImage::Format_RGB32);
              bildpunkte.fill(Qt::white);
              {
                QPainter maler(&bildpunkte);
                bild.render(&maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
              }
              int farbig = 0, aussen = 0;
              for (int y = 0; y < bildpunkte.height(); ++y)
                for (int x = 0; x < bildpunkte.width(); ++x) {
                  const QColor c(bildpunkte.pixel(x, y));
                  if (c == Qt::white) continue;
                  if (x >= groesse.width() || y >= groesse.height()) ++aussen;
                  else if (c.saturation() > 60) ++farbig;
                }
              EXPECT_EQ(aussen, 0);
              EXPECT_GT(farbig, 500);
            }),
            0);
}

TEST_F(VarFormTest, TheTemperatureScaleShowsTheProgramsColours) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              QWidget* skala = f.GibVariante(0)->findChild<QWidget*>("PBTempScala");
              EXPECT_EQ(skala->width(), 240);
              const QImage bild = skala->grab().toImage();
              EXPECT_EQ(QColor(bild.pixel(80, 2)), QColor(162, 179, 161));
              EXPECT_EQ(QColor(bild.pixel(40, 2)), QColor(0, 121, 197));
              EXPECT_EQ(TemperaturSkalentexte()[4].rfind("80 ", 0), 0u) << TemperaturSkalentexte()[4];
            }),
            0);
}

TEST_F(VarFormTest, TheHourlyRunsWriteTheirFileOrNoneAndSetTheValidFlagOnlyWithOutput) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              const std::string erg = beispiel + "/Einfamilienhaus.erg";
              fenster->findChild<QAction*>("Stundensimulation1")->trigger();
              EXPECT_TRUE(fenster->Variante().ErgebnisseGueltig());
              int zeilen = 0;
              std::ifstream datei(erg);
              for (std::string zeile; std::getline(datei, zeile);)
                zeilen += zeile.find("1998\t") != std::string::npos ? 1 : 0;
              EXPECT_EQ(zeilen, 8760);
              const auto zeit = fs::last_write_time(erg);
              fenster->findChild<QAction*>("Schnellsimulation1")->trigger();
              EXPECT_FALSE(fenster->Variante().ErgebnisseGueltig());
              EXPECT_EQ(fs::last_write_time(erg), zeit);
            }),
            0);
}

TEST_F(VarFormTest, TheVisualisationAtSixtyMinutesRepaintsEveryFullHour) {
  std::vector<int32_t> minuten;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              TSimulationsdata& daten = f.GibProjektManager()->AktuellesProjekt()->Simulation;
              daten.Begin = daten.End = 0;
              daten.VorlaufMinuten = 0;
              fenster->BeiVisualisierung = [&](const TSimZeit& zeit) { minuten.push_back(zeit.MinuteDesTages); };
              // Queued: runs in the first pass's message processing, after the
              // start has put the interval at its finest.
              QTimer::singleShot(0, fenster, [&] {
                fenster->findChild<QToolButton*>("SBvisualisierung")->click();
                fenster->findChild<QSpinBox*>("UpDown1")->setValue(3);
              });
              fenster->rechnbtnClick();
              EXPECT_FALSE(fenster->findChild<QWidget*>("PBTempScala")->isVisible());
            }),
            0);
  std::set<int32_t> stunden;
  for (int32_t m : minuten) {
    EXPECT_EQ(m % 60, 0) << m;
    stunden.insert(m / 60);
  }
  EXPECT_EQ(stunden.size(), 24u);
}

TEST_F(VarFormTest, SingleStepWaitsForWeiterAndStopsOnAbbrechen) {
  int schritte = 0;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              TSimulationsdata& daten = f.GibProjektManager()->AktuellesProjekt()->Simulation;
              daten.Begin = daten.End = 0;
              daten.VorlaufMinuten = 0;
              fenster->BeiVisualisierung = [&](const TSimZeit&) { ++schritte; };
              QTimer::singleShot(0, fenster, [&] {
                fenster->findChild<QToolButton*>("SBvisualisierung")->click();
                fenster->findChild<QCheckBox*>("CBEinzelschritt")->setChecked(true);
              });
              QTimer weiter;
              QObject::connect(&weiter, &QTimer::timeout, fenster, [&] {
                if (schritte < 2)
                  fenster->findChild<QPushButton*>("BtnSimulationWeiter")->click();
                else
                  fenster->findChild<QPushButton*>("BtnSimulationAbbrechen")->click();
              });
              weiter.start(20);
              fenster->rechnbtnClick();
              EXPECT_FALSE(fenster->SimulationLaeuft());
            }),
            0);
  EXPECT_EQ(schritte, 2);
}

std::vector<uint8_t> gespeichert(TAbstractKomp& komponente) {
  TKomponentenpuffer puffer;
  komponente.speichern(puffer);
  return {puffer.Daten(), puffer.Daten() + puffer.Gueltig()};
}

// The weather dialog of the test changes the site and answers "changed, OK".
void ortGeaendertOK(TAbstractKomp& wetter, int32_t& code, void*) {
  const std::span<uint8_t> p = dynamic_cast<TUrKomp&>(wetter).Parameterbytes();
  ShortString<255> ort;
  ort = "Teststadt";
  std::memcpy(p.data() + 560, &ort, sizeof ort);  // the site of the weather's parameter block
  code = 1001;
}
// ... and one that cancels, counting its openings.
int abgebrocheneDialoge = 0;
void abgebrochen(TAbstractKomp&, int32_t& code, void*) {
  ++abgebrocheneDialoge;
  code = 2;
}

TEST_F(VarFormTest, AChangedWeatherGoesToTheOtherVariantAndTheProjectsDefaultWeather) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.MItemDupliVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              f.GibVorgabenSchalter()->setChecked(false);
              TVarForm* a = f.GibVariante(0);
              TVarForm* b = f.GibVariante(1);
              const auto wetter = [](TVarForm* v) {
                return v->Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
              };
              ASSERT_NE(wetter(a), nullptr);
              ASSERT_NE(wetter(b), nullptr);
              const std::string ini = beispiel + "/project.ini";
              IniSchreibeString(ini, "Default", "Eigen", "bleibt");
              for (TVarForm* v : {a, b}) {
                v->Variante().SetzeErgebnisseGueltig(true);
                v->SetzeGeaendert(false);
              }
              const std::string iniVorher = lies(ini);
              const std::string v0 = IniLiesString(ini, "Variants", "V0", "");
              ASSERT_FALSE(v0.empty());
              const TAbstractKomp* wetterVorher = wetter(b);
              const TKomponentendialog vorher = FindeKomponentendialog("TWetterDlg");

              RegistriereKomponentendialog("TWetterDlg", &abgebrochen);
              abgebrocheneDialoge = 0;
              a->ClimateBtnClick();
              f.AktualisiereBedienelemente();
              f.findChild<QPushButton*>("AdvGlowButton5")->click();  // the main window's panel
              EXPECT_EQ(abgebrocheneDialoge, 2);
              EXPECT_EQ(lies(ini), iniVorher);
              EXPECT_FALSE(a->Geaendert());
              EXPECT_EQ(a->Variante().Laufsatz().ErgebnisseGueltig, 1);
              EXPECT_EQ(wetter(b), wetterVorher);

              RegistriereKomponentendialog("TWetterDlg", &ortGeaendertOK);
              a->ClimateBtnClick();
              RegistriereKomponentendialog("TWetterDlg", vorher);
              EXPECT_TRUE(a->Geaendert());
              EXPECT_NE(wetter(b), wetterVorher);  // replaced from the copy of the changed one
              EXPECT_EQ(gespeichert(*wetter(b)), gespeichert(*wetter(a)));
              for (TVarForm* v : {a, b}) EXPECT_EQ(v->Variante().Laufsatz().ErgebnisseGueltig, 0);
              EXPECT_FALSE(a->Variante().Klimatext().empty());
              EXPECT_EQ(IniLiesString(ini, "Default", "Klimadaten", ""), a->Variante().Klimatext());
              EXPECT_EQ(IniLiesString(ini, "Default", "Standort", ""), "Teststadt");
              EXPECT_EQ(IniLiesString(ini, "Default", "Eigen", ""), "bleibt");
              EXPECT_EQ(IniLiesString(ini, "Variants", "V0", ""), v0);
              for (TVarForm* v : {a, b}) v->SetzeGeaendert(false);
            }),
            0);
}

TEST_F(VarFormTest, TheComponentDialogsForwardAndBackStepToTheBoiler) {
  std::vector<std::string> titel;
  std::vector<const char*> knoepfe;  // pressed in the dialogs as they open
  const auto antwort = [&](QDialog& dialog) {
    titel.push_back(dialog.windowTitle().toStdString());
    const char* knopf = knoepfe.empty() ? "BtnAbbruch" : knoepfe.front();
    if (!knoepfe.empty()) knoepfe.erase(knoepfe.begin());
    dialog.findChild<QPushButton*>(knopf)->click();
    return dialog.result();
  };
  antworten["stdkompdlg"] = antwort;
  antworten["TSATypADlg"] = antwort;
  antworten["TStdWWSpeicherDlg"] = antwort;  // the store has a dialog of its own
  antworten["TDlgBrenner_mod"] = antwort;
  std::string kessel;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              fenster->AktualisiereAnlagenansicht();
              TAbstractKomp* speicher = nullptr;
              TAbstractKomp* brenner = nullptr;
              for (TAbstractKomp* k : fenster->Komponentenindex()) {
                if (k == nullptr) continue;
                const std::string gruppe = k->getKennungPtr()->Klassengruppe.str();
                if (gruppe.find("WWsp") == 0) speicher = k;
                if (gruppe == "Kessel") brenner = k;
              }
              ASSERT_NE(speicher, nullptr);
              ASSERT_NE(brenner, nullptr);
              brenner->getDetailBezeichnung(kessel, -1);
              knoepfe = {"Btnvor"};
              fenster->ZeigeKomponentenDialog(speicher);
              ASSERT_EQ(titel.size(), 2u);
              EXPECT_EQ(titel[1], kessel);
              titel.clear();
              knoepfe = {"Btnzurueck"};
              fenster->AnlagendialogbtnClick();
              ASSERT_EQ(titel.size(), 2u);
              EXPECT_EQ(titel[1], kessel);
              fenster->SetzeGeaendert(false);
            }),
            0);
}
// The example's component of that class group.
TAbstractKomp* kompVon(TVarForm& fenster, const char* gruppe) {
  return fenster.Anlage()->findeKomponenteNachKennung(gruppe, "", 0, "");
}
bool popupAktiv(TVarForm& fenster, TAbstractKomp* k, const char* befehl) {
  fenster.BereiteKomponentenpopupVor(k);
  return fenster.findChild<QAction*>(befehl)->isEnabled();
}
void loese(TVarForm& fenster, TAbstractKomp* k, const char* befehl) {
  fenster.BereiteKomponentenpopupVor(k);
  fenster.findChild<QAction*>(befehl)->trigger();
}

// The texts a scheme paints.
struct TGemalteTexte : TZeichenflaeche {
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string& text) override { Texte.push_back(text); }
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  std::vector<std::string> Texte;
};

// The example's file was saved before it ever ran: no type code, no store
// volume set up. The opened window names both, and the store's label follows
// a larger collector field at once.
TEST_F(VarFormTest, AnOpenedVariantNamesItsTypeAndItsStoresVolumeBeforeARun) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Typ.str(), "A1-Alt");
              const auto speicherzeile = [&] {
                TGemalteTexte flaeche;
                fenster.Anlage()->resize({0, 0}, 1.0);
                fenster.Anlage()->paint(&flaeche);
                const auto zeile = std::find_if(flaeche.Texte.begin(), flaeche.Texte.end(), [](const std::string& t) {
                  return t.find("Ltr") != std::string::npos;
                });
                return zeile != flaeche.Texte.end() ? *zeile : std::string("(keine)");
              };
              EXPECT_EQ(speicherzeile(), "350  Ltr");
            }),
            0);
}

TEST_F(VarFormTest, PasteIsOfferedOnAFittingComponentWhileTheClipboardHoldsTheCopy) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              TAbstractKomp* speicher = kompVon(fenster, "WWspbiv");
              TAbstractKomp* kollektor = kompVon(fenster, "kollektoren");
              ASSERT_NE(speicher, nullptr);
              ASSERT_NE(kollektor, nullptr);
              std::filesystem::remove(Zwischenablagedatei());
              EXPECT_FALSE(popupAktiv(fenster, speicher, "EinfuegenKomp"));
              EXPECT_TRUE(popupAktiv(fenster, speicher, "KopierenKomp"));
              loese(fenster, speicher, "KopierenKomp");
              EXPECT_TRUE(popupAktiv(fenster, speicher, "EinfuegenKomp"));
              EXPECT_FALSE(popupAktiv(fenster, kollektor, "EinfuegenKomp"));  // another class group
              QApplication::clipboard()->setText("von einem anderen Programm");
              EXPECT_FALSE(popupAktiv(fenster, speicher, "EinfuegenKomp"));
              loese(fenster, speicher, "KopierenKomp");
              EXPECT_TRUE(popupAktiv(fenster, speicher, "EinfuegenKomp"));
              std::filesystem::remove(Zwischenablagedatei());
              EXPECT_FALSE(popupAktiv(fenster, speicher, "EinfuegenKomp"));
              EXPECT_FALSE(popupAktiv(fenster, nullptr, "KopierenKomp"));
              EXPECT_FALSE(fenster.Geaendert());
            }),
            0);
}

TEST_F(VarFormTest, PasteReplacesAnotherVariantsStoreAndASystemOnlyFromASystemFile) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.MItemDupliVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              TVarForm& a = *f.GibVariante(0);
              TVarForm& b = *f.GibVariante(1);
              const auto bereit = [](TVarForm& v) {
                v.SetzeGeaendert(false);
                v.Variante().SetzeErgebnisseGueltig(true);
              };
              const auto veraendert = [](TVarForm& v) {
                EXPECT_TRUE(v.Geaendert());
                EXPECT_EQ(v.Variante().Laufsatz().ErgebnisseGueltig, 0);
              };
              // a's store, renamed, over b's store.
              TAbstractKomp* speicherA = kompVon(a, "WWspbiv");
              speicherA->getKennungPtr()->Name = "Kopierter Speicher";
              loese(a, speicherA, "KopierenKomp");
              bereit(b);
              const TAbstractKomp* speicherB = kompVon(b, "WWspbiv");
              ASSERT_TRUE(popupAktiv(b, kompVon(b, "WWspbiv"), "EinfuegenKomp"));
              loese(b, kompVon(b, "WWspbiv"), "EinfuegenKomp");
              EXPECT_NE(kompVon(b, "WWspbiv"), speicherB);
              EXPECT_EQ(gespeichert(*kompVon(b, "WWspbiv")), gespeichert(*speicherA));
              veraendert(b);

              // b's system, renamed, over a's system: a new system with a's
              // window reference.
              b.Anlage()->getKennungPtr()->Name = "Zweite Anlage";
              loese(b, b.Anlage(), "KopierenKomp");
              bereit(a);
              const TAbstractKomp* alteAnlage = a.Anlage();
              loese(a, a.Anlage(), "EinfuegenKomp");
              ASSERT_NE(a.Anlage(), alteAnlage);
              EXPECT_EQ(a.Anlage()->getKennungPtr()->Name.str(), "Zweite Anlage");
              EXPECT_EQ(a.Anlage()->getFensterHandleRef(), a.Variante().Fenster());
              EXPECT_EQ(kompVon(a, "WWspbiv")->getFensterHandleRef(), a.Variante().Fenster());
              veraendert(a);

              // A stored collector over the system: refused and said, the
              // system stays.
              loese(a, kompVon(a, "kollektoren"), "KopierenKomp");
              EXPECT_FALSE(popupAktiv(a, a.Anlage(), "EinfuegenKomp"));
              bereit(a);
              const TAbstractKomp* anlage = a.Anlage();
              meldungen.Meldungen.clear();
              a.EinfuegenKompClick();
              EXPECT_EQ(a.Anlage(), anlage);
              EXPECT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_FALSE(a.Geaendert());
              for (TVarForm* v : {&a, &b}) v->SetzeGeaendert(false);
            }),
            0);
}

// The load dialog of the tests: notes the class group asked for and answers
// the file set (empty: cancelled).
std::string ladeantwort;
std::vector<std::string> ladegruppen;
void testLadedialog(char* ergebnis, int32_t maxLaenge, const char*, uint8_t, uint8_t, Ladeinfo*,
                    TKomponentenKennung* kennung, const char*, const char*) {
  ladegruppen.push_back(kennung->Klassengruppe.str());
  std::snprintf(ergebnis, static_cast<size_t>(maxLaenge), "%s", ladeantwort.c_str());
}
int32_t dialogcode = 0;
void antwortetCode(TAbstractKomp&, int32_t& code, void*) { code = dialogcode; }

TEST_F(VarFormTest, TheLoadProfileIsExchangedForAChosenLibraryFileAndACancelChangesNothing) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              const TShowladedialog0 vorher = Ladedialog();
              SetzeLadedialog(&testLadedialog);
              ladegruppen.clear();
              TAbstractKomp* profil = kompVon(fenster, "Lastgang");
              ASSERT_NE(profil, nullptr);
              EXPECT_FALSE(profil->istDatenbankKomponente());
              fenster.BereiteKomponentenpopupVor(profil);
              EXPECT_TRUE(fenster.findChild<QAction*>("AuswaehlenKomp")->isVisible());

              ladeantwort.clear();  // cancelled
              const std::vector<uint8_t> vorherGespeichert = gespeichert(*profil);
              loese(fenster, profil, "AuswaehlenKomp");
              EXPECT_EQ(kompVon(fenster, "Lastgang"), profil);
              EXPECT_EQ(gespeichert(*profil), vorherGespeichert);
              EXPECT_FALSE(fenster.Geaendert());

              ladeantwort = pfad("programm/Database/Profiles/Consumption/Mehrfamilienhaus.kom");
              fenster.Variante().SetzeErgebnisseGueltig(true);
              loese(fenster, profil, "AuswaehlenKomp");
              EXPECT_EQ(ladegruppen, (std::vector<std::string>{"Lastgang", "Lastgang"}));
              TAbstractKomp* neu = kompVon(fenster, "Lastgang");
              EXPECT_NE(neu, profil);
              TKomponentenPlatz datei = LadeKomponente(KomponentenFabrik(), nullptr, ladeantwort);
              EXPECT_EQ(neu->getKennungPtr()->Name.str(), datei->getKennungPtr()->Name.str());
              EXPECT_TRUE(fenster.Geaendert());
              EXPECT_EQ(fenster.Variante().Laufsatz().ErgebnisseGueltig, 0);

              // A dialog asking for a replacement (4001): the load dialog;
              // cancelled, the code loses its 4000.
              const TKomponentendialog alt = FindeKomponentendialog("TLastgangDlg");
              RegistriereKomponentendialog("TLastgangDlg", &antwortetCode);
              ladeantwort.clear();
              ladegruppen.clear();
              TAbstractKomp* k = neu;
              int32_t code = 4001;
              fenster.ErsetzeNachDialog(k, code);
              EXPECT_EQ(code, 1);
              EXPECT_EQ(k, neu);
              EXPECT_EQ(ladegruppen, std::vector<std::string>{"Lastgang"});
              dialogcode = 4001;
              fenster.SetzeGeaendert(false);
              fenster.ZeigeKomponentenDialog(neu);
              EXPECT_EQ(ladegruppen.size(), 2u);
              EXPECT_EQ(kompVon(fenster, "Lastgang"), neu);
              EXPECT_FALSE(fenster.Geaendert());
              RegistriereKomponentendialog("TLastgangDlg", alt);
              SetzeLadedialog(vorher);
              fenster.SetzeGeaendert(false);
            }),
            0);
}

TEST_F(VarFormTest, TheEconomyCommandAsksForAWholeYearRunsItAndThenAsksNoMore) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              // Valid results of 200 days.
              TLaufsatz lauf = fenster.Variante().Laufsatz();
              lauf.ErgebnisseGueltig = 1;
              lauf.Startminute = 0;
              lauf.Endminute = 200 * 1440;
              fenster.Anlage()->setparams(&lauf);
              std::ofstream(fenster.Variante().Ergebnisdatei()) << "x";
              ASSERT_TRUE(fenster.Variante().ErgebnisseGueltig());

              int antwort = QDialog::Rejected;
              antworten["TWirtParDlg"] = [&](QDialog&) { return antwort; };
              const auto dialoge = [&] { return std::count(geoeffnet.begin(), geoeffnet.end(), "TWirtParDlg"); };
              meldungen.Antworten = {mrNo};
              fenster.Wirtschaftlichkeit1Click();
              EXPECT_EQ(dialoge(), 0);
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(meldungen.Meldungen[0].Text,
                        "Die Wirtschaftlichkeitsberechnung kann\r\nnur nach einer Jahressimulation durchgefuEhrt "
                        "werden.\r\nSoll eine Jahressimulation durchgefuEhrt werden?");
              EXPECT_EQ(fenster.Variante().Laufsatz().Endminute, 200 * 1440);

              meldungen.Antworten = {mrYes};
              fenster.SetzeGeaendert(false);
              fenster.Wirtschaftlichkeit1Click();
              EXPECT_EQ(meldungen.Meldungen.size(), 2u);
              EXPECT_EQ(dialoge(), 1);  // after the year's run
              const TLaufsatz danach = fenster.Variante().Laufsatz();
              EXPECT_EQ(danach.Startminute, 0);
              EXPECT_EQ(danach.Endminute, 525594);
              EXPECT_EQ(f.GibProjektManager()->AktuellesProjekt()->Simulation.Begin, 0);
              EXPECT_EQ(f.GibProjektManager()->AktuellesProjekt()->Simulation.End, 525594);
              EXPECT_TRUE(fenster.Variante().GanzjahresErgebnisse());

              // Whole-year results: no question; Cancel leaves the variant
              // as it was, OK marks it modified.
              fenster.SetzeGeaendert(false);
              fenster.Wirtschaftlichkeit1Click();
              EXPECT_EQ(meldungen.Meldungen.size(), 2u);
              EXPECT_EQ(dialoge(), 2);
              EXPECT_FALSE(fenster.Geaendert());
              antwort = QDialog::Accepted;
              fenster.Wirtschaftlichkeit1Click();
              EXPECT_TRUE(fenster.Geaendert());

              // "Simulation beendet" offers the economics and its row opens
              // the dialog.
              antworten["DlgFrageKurzfassung"] = [](QDialog& d) {
                EXPECT_FALSE(d.findChild<QWidget*>("Panel2")->isHidden());
                d.findChild<QPushButton*>("AdvGlowButton3")->click();
                return d.result();
              };
              fenster.ZeigeSimulationBeendet();
              EXPECT_EQ(geoeffnet.back(), "TWirtParDlg");
              fenster.SetzeGeaendert(false);
            }),
            0);
}

// The check opens its dialog for the type-A example and marks the variant
// changed (the system holds its module from then on); for a system whose
// block switches the check off and for a pool system it says why and
// leaves the variant as it was.
TEST_F(VarFormTest, EnEVOpensForAHotWaterSystemAndSaysWhyItCannotOtherwise) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              antworten["DlgEnEVDialog"] = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
              const auto block = [&]() { return dynamic_cast<TUrKomp&>(*fenster.Anlage()).Systemblockbytes(); };
              const auto schalte = [&](size_t feld, uint8_t wert) { return [&, feld, wert] { block()[feld] = wert; }; };
              struct Fall {
                const char* name;
                std::function<void()> bereite;
                bool oeffnet;
              };
              const Fall faelle[] = {
                  {"the check switched off", schalte(offsetof(TSystemdaten, OhneEnEV), 1), false},
                  {"switched off by the second flag",
                   [&] {
                     block()[offsetof(TSystemdaten, OhneEnEV)] = 0;
                     block()[offsetof(TSystemdaten, OhneEnEV2)] = 1;
                   },
                   false},
                  {"the type-A example", schalte(offsetof(TSystemdaten, OhneEnEV2), 0), true},
                  {"a pool system",
                   [&] {
                     TKomponentenPlatz pool(ErzeugeKomponente("Solaranlagen", "Tsasb_ohneWT"));
                     ASSERT_TRUE(pool);
                     pool->init(true, "Schwimmbad", nullptr, nullptr, 0, 0);
                     fenster.Variante().SetzeAnlage(pool.release());
                   },
                   false},
              };
              for (const Fall& fall : faelle) {
                SCOPED_TRACE(fall.name);
                fall.bereite();
                fenster.SetzeGeaendert(false);
                meldungen.Meldungen.clear();
                geoeffnet.clear();
                const size_t plaetze = fenster.Anlage()->getUnterkomponenten().size();
                fenster.findChild<QAction*>("MI_EnEV")->trigger();
                EXPECT_EQ(fenster.Geaendert(), fall.oeffnet);
                if (fall.oeffnet) {
                  EXPECT_EQ(geoeffnet, std::vector<std::string>{"DlgEnEVDialog"});
                  EXPECT_TRUE(meldungen.Meldungen.empty());
                  EXPECT_EQ(fenster.Anlage()->getUnterkomponenten().size(), plaetze + 1);
                  continue;
                }
                EXPECT_TRUE(geoeffnet.empty());
                EXPECT_EQ(fenster.Anlage()->getUnterkomponenten().size(), plaetze);
                ASSERT_EQ(meldungen.Meldungen.size(), 1u);
                EXPECT_EQ(meldungen.Meldungen[0].Art, mtInformation);
                EXPECT_EQ(meldungen.Meldungen[0].Text,
                          "FuEr diese Anlage kann keine EnEV-Berechnung durchgefuEhrt werden.\r\n\r\nDies ist nur "
                          "moEglich fuEr reine Warmwasseranlagen mit und ohne HeizungsunterstuEtzung.");
              }
              fenster.SetzeGeaendert(false);
            }),
            0);
}

TEST_F(VarFormTest, TheResultsMenuOffersDiagramsOnlyWithTheResultFile) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              // "Diagramme" needs the result file.
              const auto diagramme = [&] {
                fenster.Ergebnisse1Click();
                return fenster.findChild<QAction*>("GrafikausProjektbaum1")->isEnabled();
              };
              std::filesystem::remove(fenster.Variante().Ergebnisdatei());
              EXPECT_FALSE(diagramme());
              std::ofstream(fenster.Variante().Ergebnisdatei()) << "x";
              EXPECT_TRUE(diagramme());
              EXPECT_TRUE(fenster.findChild<QAction*>("Kurzfassung1")->isEnabled());
              // The comparison's report is only the building comparison's.
              EXPECT_FALSE(fenster.findChild<QAction*>("Vergleichsbericht1")->isVisible());
            }),
            0);
}

// The presentation report asks for a run without valid results, runs on
// Yes, saves the variant, writes the scheme picture and the charts and shows
// the report; with valid results it asks nothing.
TEST_F(VarFormTest, ThePresentationRunsFirstWhenAskedThenSavesDrawsAndShowsTheReport) {
  struct TAnzeige : TBerichtanzeige {
    bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
      Layouts.push_back(auftrag.Projektdatei);
      pugi::xml_document d;
      Titel = d.load_file(auftrag.XmlDatei.c_str())
                  ? d.select_node("//Zeilen[@Name='Jahressimulation']").node().attribute("Wert").value()
                  : "";
      return true;
    }
    std::vector<std::string> Layouts;
    std::string Titel;
  } anzeige;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              TBerichtanzeige* vorher = SetzeBerichtanzeige(&anzeige);
              int grafiken = 0;
              fenster.ErzeugeBerichtsgrafiken = [&](TVariante& v) {
                EXPECT_EQ(&v, &fenster.Variante());
                ++grafiken;
              };
              std::filesystem::remove(fenster.Variante().Ergebnisdatei());
              ASSERT_FALSE(fenster.Variante().ErgebnisseGueltig());
              const std::string frage =
                  "Die Kurzfassung des Projektberichtes kann\r\nnur mit guEltigen Ergebnissen angezeigt "
                  "werden.\r\nSoll eine Simulation durchgefuEhrt werden?";

              meldungen.Antworten = {mrNo};
              fenster.Kurzfassung1Click();
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(meldungen.Meldungen[0].Text, frage);
              EXPECT_TRUE(anzeige.Layouts.empty());
              EXPECT_EQ(grafiken, 0);

              meldungen.Antworten = {mrYes};
              fenster.SetzeGeaendert(true);
              fenster.Kurzfassung1Click();
              EXPECT_EQ(meldungen.Meldungen.size(), 2u);
              EXPECT_TRUE(fenster.Variante().ErgebnisseGueltig());
              EXPECT_FALSE(fenster.Geaendert()) << "saved before the report";
              EXPECT_EQ(grafiken, 1);
              EXPECT_TRUE(std::filesystem::is_regular_file(Anlagenbilddatei()));
              EXPECT_TRUE(std::filesystem::is_regular_file(Energieflussbilddatei())) << "the schema's picture";
              ASSERT_EQ(anzeige.Layouts.size(), 1u);
              EXPECT_EQ(anzeige.Layouts[0], Pfade().Programmpfad + "Reports/Kurzbericht.lst");
              EXPECT_EQ(anzeige.Titel, "Ergebnisse  der Jahressimulation");

              fenster.findChild<QAction*>("Kurzfassung1")->trigger();
              EXPECT_EQ(meldungen.Meldungen.size(), 2u) << "valid results: no question";
              EXPECT_EQ(anzeige.Layouts.size(), 2u);
              EXPECT_EQ(grafiken, 2);
              EXPECT_FALSE(fenster.findChild<QAction*>("ausXMLlesenundProjektberichtanzeigen1")->isVisible());
              SetzeBerichtanzeige(vorher);
            }),
            0);
}

// The documentation needs no valid results: it saves the variant, writes
// the scheme picture and shows every section, the results chapter empty
// until a run has made valid results; then it holds the run's records
// under the title of the whole year.
TEST_F(VarFormTest, TheDocumentationSavesDrawsAndShowsItsResultsChapterOnlyWithValidResults) {
  struct TAnzeige : TBerichtanzeige {
    bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
      Layouts.push_back(auftrag.Projektdatei);
      Dokument.reset();
      return Dokument.load_file(auftrag.XmlDatei.c_str());
    }
    std::string wert(const char* name) const {
      return Dokument.select_node((std::string("//Gruppe[Bezeichner='Ergebnisse']/Felder/Zeilen[@Name='") + name +
                                   "']").c_str())
          .node()
          .attribute("Wert")
          .value();
    }
    std::size_t zeilen() const {
      return Dokument.select_nodes("//Gruppe[Bezeichner='Ergebnisse']/Felder/Zeilen[@Name='text']").size();
    }
    std::vector<std::string> Layouts;
    pugi::xml_document Dokument;
  } anzeige;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              TBerichtanzeige* vorher = SetzeBerichtanzeige(&anzeige);
              std::filesystem::remove(fenster.Variante().Ergebnisdatei());
              ASSERT_FALSE(fenster.Variante().ErgebnisseGueltig());
              std::filesystem::remove(Anlagenbilddatei());
              fenster.SetzeGeaendert(true);
              fenster.findChild<QAction*>("Ausfhrlich1")->trigger();
              EXPECT_TRUE(meldungen.Meldungen.empty()) << "asks nothing";
              EXPECT_FALSE(fenster.Geaendert()) << "saved before the report";
              EXPECT_TRUE(std::filesystem::is_regular_file(Anlagenbilddatei()));
              ASSERT_EQ(anzeige.Layouts.size(), 1u);
              EXPECT_EQ(anzeige.Layouts[0], Pfade().Programmpfad + "Reports/Planerunterlagen.lst");
              EXPECT_GE(anzeige.Dokument.select_nodes("//Gruppe[Bezeichner='alles']").size(), 3u);
              EXPECT_EQ(anzeige.wert("ErgAnzeigen"), "F");
              EXPECT_EQ(anzeige.zeilen(), 1u) << "one empty row";

              ASSERT_TRUE(fenster.Variante().Simuliere());
              fenster.Ausfhrlich1Click();
              ASSERT_EQ(anzeige.Layouts.size(), 2u);
              EXPECT_EQ(anzeige.wert("ErgAnzeigen"), "T");
              EXPECT_EQ(anzeige.Dokument
                            .select_node("//Gruppe[Bezeichner='Ergebnisse']/Felder/Zeilen[@Name='ErgAnzeigen']")
                            .node()
                            .attribute("Wert1")
                            .value(),
                        std::string("Ergebnisse der Jahressimulation"));
              EXPECT_GE(anzeige.zeilen(), 5u);
              SetzeBerichtanzeige(vorher);
            }),
            0);
}

// A system whose reference fuel differs from the fuels database until it is
// told to take the database's record (the comparison itself is the
// system's, tested with it).
class TBrennstoffSystem : public TDialog<TTestSystem> {
 public:
  void geturkompdata(uint8_t id, void* daten) override {
    TDialog<TTestSystem>::geturkompdata(id, daten);
    if (id == DatenIdReferenzbrennstoff && daten != nullptr) *static_cast<uint8_t*>(daten) = Abweichend ? 1 : 0;
  }
  void benachrichtige(int32_t art) override {
    if (art == 4) Abweichend = false;
    TDialog<TTestSystem>::benachrichtige(art);
  }
  bool Abweichend = true;
};

// A local-heating network that answers the status query.
class TNahwaermeSystem : public TTestSystem {
 public:
  void geturkompdata(uint8_t id, void* daten) override {
    TTestSystem::geturkompdata(id, daten);
    if (id != DatenIdAnlagenstatus || daten == nullptr) return;
    auto& status = *static_cast<TAnlagenStatusRec*>(daten);
    status.AnzahlKollektorkreise = 3;
    status.AnzahlUebergabestationen = 12;
  }
};

TEST_F(VarFormTest, TheStatusGridShowsTheStatusLinesOfALocalHeatingNetworkOnly) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              auto* gruppe = fenster.findChild<QGroupBox*>("GBAnlagenstatus");
              auto* raster = fenster.findChild<QTableWidget*>("asglinks");
              EXPECT_FALSE(gruppe->isVisibleTo(&fenster));
              auto* anlage = new TNahwaermeSystem;
              anlage->init(true, "Netz", nullptr, nullptr, 0, 0);
              anlage->getKennungPtr()->Typ = "NW 2";
              fenster.Variante().SetzeAnlage(anlage);
              fenster.ZeigeAnlagenstatus();
              EXPECT_TRUE(gruppe->isVisibleTo(&fenster));
              const auto zelle = [&](int zeile, int spalte) {
                const QTableWidgetItem* z = raster->item(zeile, spalte);
                return z ? z->text().toStdString() : std::string();
              };
              EXPECT_EQ(zelle(0, 0), "Anzahl Kollektorkreise");
              EXPECT_EQ(zelle(0, 1), "3");
              EXPECT_EQ(zelle(0, 2), "Pufferspeichervolumen");
              EXPECT_EQ(zelle(0, 4), "Anzahl der HausuEbergabestationen");
              EXPECT_EQ(zelle(0, 5), "12");
              EXPECT_EQ(zelle(2, 4), "Nutzenergiebedarf TWW");
              EXPECT_EQ(zelle(3, 4), "");
              fenster.SetzeGeaendert(false);
            }),
            0);
}

TEST_F(VarFormTest, ADifferingReferenceFuelIsRefreshedOnlyOnYes) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              auto* anlage = new TBrennstoffSystem;
              anlage->init(true, "Brennstoff", nullptr, nullptr, 0, 0);
              fenster.Variante().SetzeAnlage(anlage);
              // The main window's fuel library: after it closes the active
              // variant checks its fuels.
              antworten["TBibliothekForm"] = [](QDialog& d) {
                EXPECT_GT(d.findChild<QTableWidget*>("AdvStringGridBibs")->rowCount(), 2);
                return int(QDialog::Accepted);
              };
              meldungen.Antworten = {mrNo};
              f.findChild<QAction*>("MItemPrimaerenergie")->trigger();
              EXPECT_EQ(std::count(geoeffnet.begin(), geoeffnet.end(), "TBibliothekForm"), 1);
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);
              EXPECT_EQ(meldungen.Meldungen[0].Vorgabe, mbNo);
              EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Die Werte in der Datenbank wurden geaEndert.", 0), 0u);
              EXPECT_TRUE(anlage->Abweichend);
              meldungen.Antworten = {mrYes};
              fenster.PruefeBrennstoffe();
              EXPECT_FALSE(anlage->Abweichend);
              fenster.PruefeBrennstoffe();  // equal now: no question
              EXPECT_EQ(meldungen.Meldungen.size(), 2u);
              fenster.SetzeGeaendert(false);
            }),
            0);
}

}  // namespace

namespace {

TEST_F(VarFormTest, AllTemplatesReplaceTheSystemAfterTheQuestionAndCancelOrAForeignFileChangeNothing) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              const TShowladedialog0 vorher = Ladedialog();
              SetzeLadedialog(&testLadedialog);
              // The example's variant as the template, in a templates folder of
              // the test's own (the program's is shared by every test); the
              // window's store then gets another name, which only the
              // template's system lacks.
              Pfade().Schablonenpfad = pfad("vorlagen/");
              fs::create_directories(Pfade().Schablonenpfad);
              const std::string vorlage = Pfade().Schablonenpfad + "Einfamilienhaus.kom";
              fs::copy_file(variante(), vorlage, fs::copy_options::overwrite_existing);
              kompVon(fenster, "WWspbiv")->getKennungPtr()->Name = "Umbenannt";
              const std::string systemname = fenster.Anlage()->getKennungPtr()->Name.str();
              const auto unveraendert = [&](TAbstractKomp* anlage) {
                EXPECT_EQ(fenster.Anlage(), anlage);
                EXPECT_EQ(kompVon(fenster, "WWspbiv")->getKennungPtr()->Name.str(), "Umbenannt");
                EXPECT_FALSE(fenster.Geaendert());
              };
              TAbstractKomp* anlage = fenster.Anlage();
              fenster.SetzeGeaendert(false);

              ladegruppen.clear();
              ladeantwort.clear();  // no file chosen
              fenster.NAuswaehlenClick();
              EXPECT_EQ(ladegruppen, std::vector<std::string>{"Solaranlagen"});
              unveraendert(anlage);

              ladeantwort = vorlage;
              meldungen.Meldungen.clear();
              meldungen.Antworten = {mrCancel};
              fenster.NAuswaehlenClick();
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_NE(meldungen.Meldungen[0].Text.find("(" + systemname + ")"), std::string::npos);
              EXPECT_NE(meldungen.Meldungen[0].Text.find("Sollen die Eingabedaten"), std::string::npos);
              unveraendert(anlage);

              // The same system type with take-over: the system stays.
              meldungen.Antworten = {mrYes};
              fenster.NAuswaehlenClick();
              EXPECT_EQ(fenster.Anlage(), anlage);
              EXPECT_TRUE(fenster.Geaendert());
              fenster.SetzeGeaendert(false);

              // A collector file is no system: said, nothing changes.
              const std::string kollektor = pfad("kollektor.kom");
              SpeichereKomponentendatei(*kompVon(fenster, "kollektoren"), kollektor);
              ladeantwort = kollektor;
              meldungen.Meldungen.clear();
              fenster.NAuswaehlenClick();
              EXPECT_EQ(meldungen.Meldungen.size(), 1u);
              unveraendert(anlage);

              // No: the template's system, under the variant's name.
              ladeantwort = vorlage;
              meldungen.Antworten = {mrNo};
              fenster.NAuswaehlenClick();
              ASSERT_NE(fenster.Anlage(), anlage);
              EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Name.str(), systemname);
              EXPECT_NE(kompVon(fenster, "WWspbiv")->getKennungPtr()->Name.str(), "Umbenannt");
              EXPECT_EQ(kompVon(fenster, "WWspbiv")->getFensterHandleRef(), fenster.Variante().Fenster());
              EXPECT_TRUE(fenster.Geaendert());
              SetzeLadedialog(vorher);
              fenster.SetzeGeaendert(false);
            }),
            0);
}

TEST_F(VarFormTest, TheExamplesBalanceIsSilentAfterARunAndTheCommandShowsItsWindow) {
  std::vector<std::string> markierungen;
  std::vector<double> verluste;
  double fehler = 1.0;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              fenster.rechnbtnClick();
              ASSERT_TRUE(fenster.Variante().ErgebnisseGueltig());
              EXPECT_EQ(gesagt("relativer Fehler"), 0u);
              EXPECT_EQ(gesagt("keine zugefuEhrte Energie?"), 0u);
              antworten["BilanzDlg"] = [&](QDialog& d) {
                auto& dialog = dynamic_cast<TBilanzDlg&>(d);
                const TBilanzTabelle& t = dialog.Tabelle();
                for (const TsenkeyEintrag& e : t.BildeFlussliste()) {
                  markierungen.push_back(e.Markierung);
                  if (e.Markierung == "-u" && markierungen.size() < 10) verluste.push_back(std::stod(e.Wert));
                }
                fehler = (t.Zugefuehrt - t.Verluste - t.Energieinhalt - t.Abgefuehrt) / t.Zugefuehrt;
                EXPECT_NE(dialog.Diagramm(), nullptr);
                return 1;
              };
              fenster.findChild<QAction*>("Energiebilanz1")->trigger();
              EXPECT_EQ(geoeffnet.back(), "BilanzDlg");
            }),
            0);
  // Heading, irradiation, boiler, the loop's delivery, the four collector
  // losses ascending, hot water, then the losses of the system (the store's,
  // and the circulation's where the example has one).
  const std::vector<std::string> erwartet{"Typ", "++", "=", "+o", "->", "-u", "-u", "-u", "-u", "=", "->>", "-u"};
  ASSERT_GE(markierungen.size(), erwartet.size());
  EXPECT_EQ(std::vector<std::string>(markierungen.begin(), markierungen.begin() + 12), erwartet);
  EXPECT_LE(markierungen.size(), 13u);
  EXPECT_EQ(markierungen.back(), "-u");
  EXPECT_TRUE(std::is_sorted(verluste.begin(), verluste.end()));
  EXPECT_LT(std::fabs(fehler), 0.01);
}

// Whether the menu bar leads through the captions of the path ("Ergebnisse",
// "Diagramme"), mnemonics left aside, to a command or a submenu.
bool hatMenuepfad(const QMenuBar& leiste, const QStringList& pfad) {
  QList<QAction*> eintraege = leiste.actions();
  for (const QString& schritt : pfad) {
    const auto eintrag = std::find_if(eintraege.begin(), eintraege.end(), [&](QAction* a) {
      return a->isVisible() && QString(a->text()).remove(QLatin1Char('&')) == schritt;
    });
    if (eintrag == eintraege.end()) return false;
    eintraege = (*eintrag)->menu() ? (*eintrag)->menu()->actions() : QList<QAction*>();
  }
  return true;
}

TEST_F(VarFormTest, TheEndOfARunOffersTheEvaluationsAndRunsTheChosenCommand) {
  int dokumentation = 0;
  std::string dauer;
  bool bilanzzeile = true;
  QString hinweis;
  antworten["DlgFrageKurzfassung"] = [&](QDialog& d) {
    hinweis = d.findChild<QLabel*>("Label1")->text();
    EXPECT_TRUE(d.findChild<QPushButton*>("AdvGlowButton5")->isEnabled());
    bilanzzeile = d.findChild<QWidget*>("Panel3")->isVisible();
    EXPECT_TRUE(d.findChild<QWidget*>("Panel2")->isVisible());  // the economics row
    EXPECT_TRUE(d.findChild<QWidget*>("Panel6")->isVisible());
    dauer = d.findChild<QLabel*>("Simzeitlabel")->text().toStdString();
    d.findChild<QPushButton*>("AdvGlowButton5")->click();
    return d.result();
  };
  TMerkendeAnzeige anzeige;  // the documentation's preview
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              QObject::connect(fenster->findChild<QAction*>("Ausfhrlich1"), &QAction::triggered,
                               [&] { ++dokumentation; });
              TBerichtanzeige* vorher = SetzeBerichtanzeige(&anzeige);
              fenster->rechnbtnClick();
              SetzeBerichtanzeige(vorher);
              EXPECT_EQ(anzeige.Auftraege.size(), 1u);
              EXPECT_EQ(dokumentation, 1);
              EXPECT_FALSE(bilanzzeile);  // a standard user outside the quality-check mode

              // Every menu path the hint names ("Ergebnisse -> Diagramme") is one
              // the window has.
              const QRegularExpression menuepfad(QStringLiteral("\"([^\"]+ -> [^\"]+)\""));
              int pfade = 0;
              for (const QRegularExpressionMatch& m : menuepfad.globalMatch(hinweis)) {
                ++pfade;
                EXPECT_TRUE(hatMenuepfad(*fenster->findChild<QMenuBar*>("VarFormMenu"),
                                         m.captured(1).split(QStringLiteral(" -> "))))
                    << m.captured(1).toStdString();
              }
              EXPECT_EQ(pfade, 2) << hinweis.toStdString();

              // In the quality-check mode the balance is offered and opens.
              Pfade().Qualitaetsmodus = true;
              antworten["DlgFrageKurzfassung"] = [&](QDialog& d) {
                bilanzzeile = d.findChild<QWidget*>("Panel3")->isVisible();
                d.findChild<QPushButton*>("AdvGlowButton4")->click();
                return d.result();
              };
              antworten["BilanzDlg"] = [](QDialog&) { return 1; };
              fenster->rechnbtnClick();
              EXPECT_TRUE(bilanzzeile);
              EXPECT_EQ(geoeffnet.back(), "BilanzDlg");
              EXPECT_EQ(dokumentation, 1);
            }),
            0);
  EXPECT_EQ(dauer.size(), 5u) << dauer;  // "mm:ss"
  EXPECT_EQ(dauer[2], ':');
}

}  // namespace

// The curve selection of the diagram test: it notes the previous choice and
// picks two curves.
struct TTestkurvenauswahl : TKurvenauswahl {
  bool Waehle(const std::string&, std::vector<TErgSpalte>& spalten, const std::vector<std::string>& vorherige,
              std::vector<std::string>& ergebnis) override {
    Vorherige = vorherige;
    ++Aufrufe;
    ergebnis = Wahl;
    for (TErgSpalte& s : spalten) s.Gewaehlt = std::find(Wahl.begin(), Wahl.end(), s.Kurzname) != Wahl.end() ? 1 : 0;
    return true;
  }
  std::vector<std::string> Vorherige, Wahl{"T-Koll VL", "E-KK"};
  int Aufrufe = 0;
};

TEST_F(VarFormTest, DiagramsOfferARunFirstShowTheChosenCurvesAndTheProjectKeepsTheChoice) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              TTestkurvenauswahl auswahl;
              TKurvenauswahl* vorher = SetzeKurvenauswahl(&auswahl);
              Projekt& projekt = *f.GibProjektManager()->AktuellesProjekt();
              projekt.Grafikauswahl = {"T-SP mittel"};
              fenster.Variante().SetzeErgebnisseGueltig(false);
              meldungen.Antworten = {mrYes};
              fenster.findChild<QAction*>("GrafikausProjektbaum1")->trigger();
              ASSERT_FALSE(meldungen.Meldungen.empty());
              EXPECT_EQ(meldungen.Meldungen[0].Text,
                        "Es liegen keine guEltigen Simulationsergebnisse vor. Jetzt simulieren?");
              EXPECT_TRUE(fenster.Variante().ErgebnisseGueltig());
              EXPECT_EQ(auswahl.Vorherige, std::vector<std::string>{"T-SP mittel"});
              // The graph windows stand above the main window as windows of their own.
              const auto grafiken = [] {
                std::vector<TGrafikForm*> fenster;
                for (QWidget* w : QApplication::topLevelWidgets())
                  if (auto* g = dynamic_cast<TGrafikForm*>(w)) fenster.push_back(g);
                return fenster;
              };
              ASSERT_EQ(grafiken().size(), 1u);
              TGrafikForm& grafik = *grafiken().front();
              EXPECT_TRUE(grafik.isVisible());
              EXPECT_EQ(grafik.parentWidget(), &f);
              ASSERT_EQ(grafik.Modell().Kurven.size(), 2u);
              EXPECT_TRUE(std::filesystem::equivalent(grafik.Ordner, projekt.Ordner));
              EXPECT_EQ(projekt.Grafikauswahl, auswahl.Wahl);
              std::ifstream ini(projekt.Ordner + "/project.ini");
              const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
              EXPECT_NE(text.find("[Grafikauswahl]"), std::string::npos);
              EXPECT_NE(text.find("K1=E-KK"), std::string::npos);

              // The immediate graph takes the choice without asking.
              fenster.findChild<QAction*>("Grafiksofort1")->trigger();
              EXPECT_EQ(auswahl.Aufrufe, 1);
              EXPECT_EQ(grafiken().size(), 2u);
              for (TGrafikForm* g : grafiken()) g->close();
              SetzeKurvenauswahl(vorher);
            }),
            0);
}

// The 3-D chart asks before it shows results that are no longer valid and
// ends on No; on Yes the chosen curves' monthly bars open in a window of
// their own above the main window, and the project keeps the choice.
TEST_F(VarFormTest, TheThreeDChartAsksAboutInvalidResultsAndShowsTheChosenCurvesByMonth) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              TTestkurvenauswahl auswahl;
              TKurvenauswahl* vorher = SetzeKurvenauswahl(&auswahl);
              Projekt& projekt = *f.GibProjektManager()->AktuellesProjekt();
              ASSERT_TRUE(fenster.Variante().Simuliere());
              fenster.Variante().SetzeErgebnisseGueltig(false);
              QAction* befehl = fenster.findChild<QAction*>("Grafik3D1");
              EXPECT_FALSE(befehl->isVisible());
              const auto charts = [] {
                std::vector<TDreiDGrafikfenster*> fenster;
                for (QWidget* w : QApplication::topLevelWidgets())
                  if (auto* g = dynamic_cast<TDreiDGrafikfenster*>(w)) fenster.push_back(g);
                return fenster;
              };

              meldungen.Antworten = {mrNo};
              befehl->trigger();
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(meldungen.Meldungen[0].Text,
                        "Die Ergebnisdatei ist nicht mehr guEltig!\r\nSollen die Ergebnisse angezeigt werden?");
              EXPECT_EQ(auswahl.Aufrufe, 0);
              EXPECT_TRUE(charts().empty());

              meldungen.Antworten = {mrYes};
              befehl->trigger();
              EXPECT_EQ(auswahl.Aufrufe, 1);
              EXPECT_FALSE(fenster.Variante().ErgebnisseGueltig()) << "shown without a run";
              ASSERT_EQ(charts().size(), 1u);
              TDreiDGrafikfenster& chart = *charts().front();
              EXPECT_TRUE(chart.isVisible());
              EXPECT_EQ(chart.parentWidget(), &f);
              EXPECT_NE(chart.findChild<QWidget*>("Chart3"), nullptr);
              ASSERT_EQ(chart.Form().Chart3.Reihen.size(), 2u);
              EXPECT_EQ(chart.Form().Chart3.Reihen[0].Punkte.size(), 12u);
              EXPECT_EQ(projekt.Grafikauswahl, auswahl.Wahl);
              EXPECT_EQ(IniLiesString(projekt.Ordner + "/project.ini", "Grafikauswahl", "K1", ""), "E-KK");
              chart.close();
              SetzeKurvenauswahl(vorher);
            }),
            0);
}

namespace {

// With the shipped variation list the collector loop's dialog releases its
// number of collectors for the variation, and a click on it fills the
// variation window's first slot.
TEST_F(VarFormTest, TheCollectorLoopsNumberIsPickedForTheVariationInItsDialog) {
  bool gewaehlt = false;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              std::string kreis;
              for (const TKomponentenwahl& e : fenster->Variationsumgebung()->Komponentenmenue())
                if (e.Komponente != nullptr && e.Komponente->getKennungPtr()->Klassenname.str() == "TKollektorkreis")
                  kreis = ErsetzeAlle(e.Text, "&", "");
              ASSERT_FALSE(kreis.empty()) << "no collector loop in the component menu";
              antworten["TKollkreisdlg"] = [](QDialog& dialog) {
                auto* anzahl = dialog.findChild<QWidget*>("nanzahl");
                EXPECT_NE(anzahl, nullptr);
                if (anzahl == nullptr) return static_cast<int>(QDialog::Rejected);
                EXPECT_GE(anzahl->property("Tag").toInt(), 200);
                QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(anzahl, &los);
                return static_cast<int>(QDialog::Rejected);
              };
              antworten["Variationform"] = [&](QDialog& dialog) {
                auto& form = static_cast<TVariationform&>(dialog);
                auto* picker = form.findChild<QComboBox*>("CBKomponenten");
                picker->setCurrentIndex(picker->findText(QtText(kreis)));
                EXPECT_GT(picker->currentIndex(), 0);
                form.CBKomponentenChange();
                const TVariationsParameter& s = form.Modell().Slots[0];
                EXPECT_EQ(s.ParameterName, "nanzahl");
                EXPECT_EQ(s.DataRel, 152);
                EXPECT_EQ(s.Dialog, kreis);
                EXPECT_EQ(s.Anzahl, 3);
                gewaehlt = s.ParameterName == "nanzahl";
                return static_cast<int>(QDialog::Rejected);
              };
              fenster->MenuVariationsrechnungClick();
            }),
            0);
  EXPECT_TRUE(gewaehlt);
  EXPECT_FALSE(Pfade().Parametervariation);
}

// The numbers of the line of a text that holds `bezeichnung`, after it,
// written in the number format `format`.
std::vector<double> zahlenNach(const std::string& text, const std::string& bezeichnung, const TZahlenformat& format) {
  std::vector<double> zahlen;
  const size_t stelle = text.find(bezeichnung);
  if (stelle == std::string::npos) return zahlen;
  const size_t anfang = stelle + bezeichnung.size();
  std::istringstream zeile(text.substr(anfang, text.find('\n', anfang) - anfang));
  for (std::string wort; zeile >> wort;) {
    if (wort.find_first_not_of("0123456789,.-") != std::string::npos || wort.find_first_of("0123456789") == std::string::npos)
      continue;
    wort.erase(std::remove(wort.begin(), wort.end(), format.Tausendertrenner), wort.end());
    std::replace(wort.begin(), wort.end(), format.Dezimaltrenner, '.');
    zahlen.push_back(std::strtod(wort.c_str(), nullptr));
  }
  return zahlen;
}

// The annual values summed of the records of a component's tree whose
// short names, without their place, are among `namen` [Wh].
double jahressumme(TAbstractKomp& k, std::initializer_list<const char*> namen) {
  double summe = 0.0;
  for (const auto& e : k.getErgrecListe()) {
    const std::string kurz = e->Kurzname.str();
    for (const char* name : namen) summe += kurz.substr(0, kurz.find('|')) == name ? e->Jahr : 0.0;
  }
  for (TKomponentenPlatz& platz : k.getUnterkomponenten())
    if (platz) summe += jahressumme(*platz, namen);
  return summe;
}

// The comparison of a reference building with a building with phase-change
// material, the bundled example alone in a project: after its year the
// presentation report of the variant window, exported as PDF, shows both
// buildings' heating and cooling, their rooms' mean and highest operative
// temperature and their hours above the comfort limit as the year's records
// hold them: the rooms' heating and cooling of the buildings' groups, the
// system's results of the rooms' hours.
TEST_F(VarFormTest, TheComparisonsPresentationReportShowsBothBuildingsAsTheYearsRecords) {
  const std::string ordner = projektordner() + "PCM-Vergleich";
  fs::create_directories(ordner);
  const fs::path quelle = fs::path(QUEL_PROGRAMMORDNER) / "Examples/Beispiel Anlagentypen";
  for (const char* datei : {"projectdata.prj", "PCM-Vergleich.var"}) fs::copy_file(quelle / datei, fs::path(ordner) / datei);
  std::ifstream ein(quelle / "project.ini");
  std::ofstream ini(ordner + "/project.ini");
  for (std::string zeile; std::getline(ein, zeile);) {
    if (zeile == "[Variants]") break;
    ini << zeile << "\n";
  }
  ini << "[Variants]\ncount=1\nV0=PCM-Vergleich.var\n";
  ini.close();
  antworteStart(1, "PCM-Vergleich");

  std::string pdf;
  antworten["FMPreview"] = [&](QDialog& d) {
    auto& vorschau = static_cast<TFMPreview&>(d);
    vorschau.SaveAsRTF->trigger();
    vorschau.ExitExecute();
    return d.result();
  };
  struct TErwartet {
    const char* titel;
    double referenz, pcm, genauigkeit;
  };
  std::vector<TErwartet> erwartet;
  TZahlenformat format;  // the installation's, in which the report writes
  EXPECT_EQ(starte([&](TMainForm& f) {
              format = Zahlenformat();
              TVarForm& fenster = *f.GibVariante(0);
              fenster.rechnbtnClick();
              ASSERT_TRUE(fenster.Variante().ErgebnisseGueltig());
              TAbstractKomp& anlage = *fenster.Anlage();
              TAbstractKomp& referenz = *anlage.getUnterkomponenten()[1];
              TAbstractKomp& pcm = *anlage.getUnterkomponenten()[2];
              const auto jahr = [&](const char* name) { return anlage.findeErgrecKurz(name)->Jahr; };
              const auto heizung = [](TAbstractKomp& g) {
                return (jahressumme(g, {"PH", "PHAF", "PRLTHzg"})) / 1000.0;
              };
              const auto kuehlung = [](TAbstractKomp& g) {
                return (jahressumme(g, {"PK", "PKAF"}) - jahressumme(g, {"PRLTKue"})) / 1000.0;
              };
              erwartet = {{N_("HeizwaErme"), heizung(referenz), heizung(pcm), 0.5},
                          {N_("KuEhlenergie"), kuehlung(referenz), kuehlung(pcm), 0.5},
                          {N_("Mittlere operative Raumtemperatur"), jahr("Top Mittel Ref"), jahr("Top Mittel PCM"), 0.05},
                          {N_("HoEchste operative Raumtemperatur (Stundenmittel)"), jahr("Top Max Ref"),
                           jahr("Top Max PCM"), 0.05},
                          {N_("Stunden uEber der Komfortgrenze (EN 15251, Kategorie II)"), jahr("Std Komfort Ref"),
                           jahr("Std Komfort PCM"), 0.0}};
              desktop.Adressen.clear();
              fenster.findChild<QAction*>("Kurzfassung1")->trigger();
              ASSERT_EQ(desktop.Adressen.size(), 1u) << "the exported PDF is shown";
              pdf = desktop.Adressen.front();
              // "Ergebnisse" offers it as the comparison's report.
              emit fenster.findChild<QMenu*>("Ergebnisse1")->aboutToShow();
              QAction* vergleich = fenster.findChild<QAction*>("Vergleichsbericht1");
              ASSERT_TRUE(vergleich->isVisible());
              // The same report again: the save dialog offers its file, taken as it is.
              antworten["SpeichernDialog"] = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
              vergleich->trigger();
              ASSERT_EQ(desktop.Adressen.size(), 2u);
              EXPECT_EQ(desktop.Adressen.back(), pdf);
            }),
            0);
  ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
  const std::string seite1 = PdfText(pdf, 1, 1);
  ASSERT_FALSE(seite1.empty()) << "pdftotext read nothing from " << pdf;
  for (const TErwartet& e : erwartet) {
    const std::string titel = Uebersetze(e.titel);
    SCOPED_TRACE(titel);
    const std::vector<double> zahlen = zahlenNach(seite1, titel, format);
    ASSERT_EQ(zahlen.size(), 2u) << seite1;
    EXPECT_GT(e.referenz, 0.0);
    EXPECT_GT(e.pcm, 0.0);
    EXPECT_NEAR(zahlen[0], e.referenz, e.genauigkeit);
    EXPECT_NEAR(zahlen[1], e.pcm, e.genauigkeit);
  }
  RecordProperty("Seite1", seite1);
}

}  // namespace
