// The building's dialog on a building of its own with its defaults, and a
// building profile folder of the test's own: what each control edits, the
// derived displays, the lists' codes, the use change with its files, the
// profiles edited through the use-profile dialog, input that cannot be
// taken, what the stored switches enable, the supplied part, the checks of
// OK and the ventilation warnings, and the way in through the building's
// showdialog.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/buildinglib/dlg/dlgbuilding.h"
#include "plugins/buildinglib/dlg/dlguseprofile.h"
#include "plugins/buildinglib/dlg/gebaeudedialoge.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/gebaeudenamen.h"
#include "plugins/buildinglib/profilauswertung.h"
#include "plugins/buildinglib/tests/nutzungstestdaten.h"

namespace {

bool alle(const uint8_t* tage, uint8_t eintrag) {
  return std::all_of(tage, tage + KalenderTage, [&](uint8_t t) { return t == eintrag; });
}

std::string text(const QLabel& l) { return l.text().toStdString(); }

class BuildingDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    Pfade().Komponentenpfad = pfad("komponenten/");
    std::filesystem::create_directories(Gebaeudeprofilordner());
    ++Pfade().Urkompindex;
    gebaeude.init(true, "GebaEude", &fenster, nullptr, 0, 0);
    gebaeude.setzedefaultwerte(0, nullptr);
  }
  // Also what a test may have changed for the program as a whole, should it
  // stop early: the drawing backend, the pictures' folder, the registered
  // dialog and the language.
  void TearDown() override {
    SetzeZeichenBackend(nullptr);
    Pfade().StandardBitmapPfad.clear();
    RegistriereKomponentendialog("TBuildingDLG", nullptr);
    LoeseTextDomains();
    gebaeude.done();
    SetzeDialogOeffner({});
    Pfade().Komponentenpfad.clear();
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    DlgUmgebung::TearDown();
  }
  Gebaeudeparameter& p() { return gebaeude.Parameter(); }
  // Typed text, which the edit marks as changed.
  static void tippe(TNEdit& edit, const char* text) {
    edit.setText(text);
    edit.setModified(true);
  }

  static void schreibeBytes(const std::string& datei, size_t anzahl) {
    std::ofstream(datei, std::ios::binary) << std::string(anzahl, '\1');
  }
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const TMeldung& m : meldungen.Meldungen) t.push_back(m.Text);
    return t;
  }

  TQtZeichenBackend zeichenBackend;  // outlives the building's pictures; TearDown lets go of it
  TBuilding gebaeude;
};

// What the dialog does not edit keeps its bytes; everything else is what
// the controls give back.
Gebaeudeparameter nurUnberuehrtes(const Gebaeudeparameter& p) {
  Gebaeudeparameter r{};
  r.Nutzung = p.Nutzung;
  r.Innenbauart = p.Innenbauart;
  r.Umluftmerker = p.Umluftmerker;
  r.Nachtlueftung = p.Nachtlueftung;
  r.Besitzerwert1 = p.Besitzerwert1;
  r.Besitzerwert2 = p.Besitzerwert2;
  r.KuehlungMoeglich = p.KuehlungMoeglich;
  r.HeizungMoeglich = p.HeizungMoeglich;
  r.Luftkollektoren = p.Luftkollektoren;
  std::copy(std::begin(p.Profile), std::end(p.Profile), std::begin(r.Profile));
  std::copy(std::begin(p.Jahreskalender), std::end(p.Jahreskalender), std::begin(r.Jahreskalender));
  return r;
}

// Every control gives back what it was filled with: with the block emptied
// of the edited fields after the form filled, getdata restores them byte
// for byte. Two blocks cover the ventilation with preheating and the
// supplied floors and part without. Changes made and then cancelled leave
// the block as it was.
TEST_F(BuildingDlgTest, EveryControlRoundTripsAndCancelRestoresTheBlock) {
  const std::function<void(Gebaeudeparameter&)> bloecke[] = {
      [](Gebaeudeparameter& q) {
        q.MechanischeLueftung = 1;
        q.Zuluftvorwaermung = 2.0;
        q.Waermerueckgewinnung = 1;
        q.Fensterlueftung = 0;
        q.Ausrichtung = 5;
        q.HeizungAn = 0;
        q.KuehlungAn = 1;
      },
      [](Gebaeudeparameter& q) {
        q.NurAbluft = 1;
        q.Ausrichtung = 4;
        q.LukoGeschosse = 2;
        q.LukoBereich = 5;
        q.KuehlungAn = 0;
      },
  };
  for (const auto& block : bloecke) {
    Gebaeudeparameter& q = p();
    q = Gebaeudeparameter{};
    gebaeude.setzedefaultwerte(0, nullptr);
    q.Breite = 12.5;
    q.Laenge = 7.25;
    q.Geschosshoehe = 3.1;
    q.Geschosse = 3;
    q.Fensteranteil[0] = 0.1;
    q.Fensteranteil[1] = 0.25;
    q.Fensteranteil[2] = 0.3;
    q.Fensteranteil[3] = 0.45;
    q.Nutzung = 3;
    q.Bauweise = 2;
    q.Daemmung = 3;
    q.Fenstertyp = 2;
    q.Moebelmasse = 12;
    q.FreierLuftwechsel = 1.5;
    q.Heizungsart = 1;
    q.HeizperiodeVon = 280;
    q.HeizperiodeBis = 120;
    q.KuehlSollwert = 26;
    q.GleitenderKuehlsollwert = 0;
    q.Kuehlart = 0;
    q.HeizungMoeglich = q.KuehlungMoeglich = q.Luftkollektoren = 1;
    q.Profile[ProfilSolltemperatur] = Profil("Eigen", TProfilart::Solltemperatur, 22.5);
    std::fill(std::begin(q.Profile[0].Kalender), std::end(q.Profile[0].Kalender), 1);
    q.HeizSollwert = 22.5;
    block(q);
    const Gebaeudeparameter soll = q;

    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    const int code = zeige(dialog, [&] {
      EXPECT_EQ(dialog.CBBuildingUse->currentIndex(), 3);
      EXPECT_EQ(dialog.CBInsulationType->currentText(), "gering");
      EXPECT_EQ(text(*dialog.L_DesiredTemp).substr(0, 4), "22.5");
      q = nurUnberuehrtes(q);
      dialog.getdata();
      EXPECT_EQ(std::memcmp(&q, &soll, sizeof q), 0);

      dialog.Edit1->setText("Haus B");
      tippe(*dialog.NBuildingWidth, "20");
      dialog.EditOnExit(*dialog.NBuildingWidth);
      EXPECT_EQ(gebaeude.getKennungPtr()->Name.str(), "Haus B");
      dialog.ChBAerationByWindow->click();
      dialog.ChBNeedsColdGenerator->click();
      dialog.RBIntakeExhaust->click();
      dialog.CBInsulationType->setCurrentIndex(0);
      dialog.CBInsulationTypeChange();
      EXPECT_EQ(q.Breite, 20.0);
      dialog.BtnAbbruch->click();
    });
    EXPECT_EQ(code, DialogAbbruch);
    EXPECT_EQ(std::memcmp(&q, &soll, sizeof q), 0);
    EXPECT_EQ(gebaeude.getKennungPtr()->Name.str(), "GebaEude");
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
}

// A/V from the shown numbers with the floors rounded, and the orientations
// of walls 2 to 4 from wall 1's; the capacity of the internal masses.
TEST_F(BuildingDlgTest, GeometryShowsAVAndTheWallsOrientations) {
  const struct {
    const char *breite, *laenge, *hoehe, *geschosse;
    int ausrichtung;
    const char* av;
    std::array<const char*, 3> waende;
  } faelle[] = {
      {"10", "10", "2.5", "2", 2, "0.80", {"Norden", "Osten", "SuEden"}},
      {"10", "20", "3", "1.4", 7, "0.97", {"SuEdwesten", "Nordwesten", "Nordosten"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.av);
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      tippe(*dialog.NBuildingWidth, f.breite);
      tippe(*dialog.NBuildingLength, f.laenge);
      tippe(*dialog.NBuildingFloorHeight, f.hoehe);
      tippe(*dialog.NNumberOfFloors, f.geschosse);
      dialog.EditOnExit(*dialog.NNumberOfFloors);
      dialog.CBOrientationWall1->setCurrentIndex(f.ausrichtung);
      dialog.CBOrientationWall1Change();
      EXPECT_EQ(text(*dialog.LBLAV), f.av);
      EXPECT_EQ(text(*dialog.LBLOrientationWall2), f.waende[0]);
      EXPECT_EQ(text(*dialog.LBLOrientationWall3), f.waende[1]);
      EXPECT_EQ(text(*dialog.LBLOrientationWall4), f.waende[2]);
      EXPECT_EQ(p().Ausrichtung, f.ausrichtung);
      EXPECT_NEAR(dialog.NCapacity->GetWert(), 2.0 * 1700, 1e-9);
      EXPECT_FALSE(dialog.NCapacity->isEnabled());
      dialog.BtnAbbruch->click();
    });
  }
}

// The insulation list in its order stores the codes by name; the U-value
// follows wall type and insulation.
TEST_F(BuildingDlgTest, InsulationListStoresItsCodesAndShowsTheUValue) {
  const struct {
    int wand, eintrag;
    const char* name;
    uint8_t code;
    const char* uWert;
  } faelle[] = {
      {1, 0, "ungedaEmmt", 0, "1.21"}, {1, 1, "gering", 3, "0.81"}, {1, 2, "standard", 1, "0.35"},
      {1, 3, "hoch", 2, "0.21"},       {0, 1, "gering", 3, "0.19"}, {2, 3, "hoch", 2, "0.20"},
  };
  TBuildingDLG dialog;
  BindeDialog(dialog, gebaeude, 0);
  zeige(dialog, [&] {
    for (const auto& f : faelle) {
      SCOPED_TRACE(f.name);
      dialog.CBExternalWallType->setCurrentIndex(f.wand);
      dialog.CBExternalWallTypeChange();
      dialog.CBInsulationType->setCurrentIndex(f.eintrag);
      dialog.CBInsulationTypeChange();
      EXPECT_EQ(dialog.CBInsulationType->currentText(), f.name);
      EXPECT_EQ(p().Daemmung, f.code);
      EXPECT_EQ(p().Bauweise, f.wand);
      EXPECT_EQ(text(*dialog.L_ErmitteltUWert).substr(0, 4), f.uWert);
    }
    dialog.BtnAbbruch->click();
  });
}

// A new use after the planner's yes: the use's three profile files and its
// year use replace the block's, the calendar in all three profiles. A
// missing, empty or damaged file is named and leaves its part as it was,
// and the use becomes custom.
TEST_F(BuildingDlgTest, ANewUseLoadsItsProfilesAndYearUse) {
  const std::string fehlt = ": Kein Profil gefunden! Das vorhandene Profil wird nicht ersetzt.";
  const struct {
    const char* fall;
    std::function<void()> verderbe;
    uint8_t nutzung;
    std::array<bool, 3> geladen;
    bool kalender;
    std::string meldung;
  } faelle[] = {
      {"alles da", [] {}, 6, {true, true, true}, true, ""},
      {"leere Quellen",
       [] { schreibeBytes(Profildatei("QUEL_Inst", TProfilart::Waermequellen), 0); },
       255,
       {true, false, true},
       true,
       "QUEL_Inst, Innere WaErmequellen" + fehlt},
      {"beschaEdigte LuEftung",
       [] { schreibeBytes(Profildatei("QUEL_Inst", TProfilart::Lueftung), 10); },
       255,
       {true, true, false},
       true,
       "Die Datei " + Profildatei("QUEL_Inst", TProfilart::Lueftung) +
           " ist kein Nutzungsprofil: sie hat 10 Bytes statt 6008"},
      {"Quellen anderer Art",
       [] {
         SchreibeProfildatei(Profildatei("QUEL_Inst", TProfilart::Waermequellen),
                             Profil("QUEL_Inst", TProfilart::Lueftung, 9.0));
       },
       255,
       {true, false, true},
       true,
       "Die Datei " + Profildatei("QUEL_Inst", TProfilart::Waermequellen) + " enthaElt ein Profil der Art 2 statt 1"},
      {"keine Jahresnutzung",
       [] { std::filesystem::remove(Jahresnutzungsdatei("Schule")); },
       255,
       {true, true, true},
       false,
       "Schule" + fehlt},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    meldungen.Meldungen.clear();
    gebaeude.setzedefaultwerte(0, nullptr);
    for (size_t i = 0; i < 3; ++i) p().Profile[i] = Profil("Alt", TProfilart(i), 0.0);
    std::fill(std::begin(p().Jahreskalender), std::end(p().Jahreskalender), 1);
    LegeNutzungAn("Schule", "QUEL_Inst", 2, {21.0, 3.0, 0.4});
    f.verderbe();
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      meldungen.Antworten = {mrYes};
      dialog.CBBuildingUse->setCurrentIndex(6);
      dialog.CBBuildingUseChange();
      EXPECT_EQ(dialog.CBBuildingUse->currentIndex(), f.nutzung == 255 ? -1 : 6);
      dialog.BtnOK->click();
    });
    EXPECT_EQ(p().Nutzung, f.nutzung);
    const std::array<double, 3> werte = {21.0, 3.0, 0.4};
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Profilname(p().Profile[i]), f.geladen[i] ? "QUEL_Inst" : "Alt");
      EXPECT_EQ(holeTageswerte(p().Profile[i], 1, 0)[0], f.geladen[i] ? werte[i] : 0.0);
      EXPECT_TRUE(alle(p().Profile[i].Kalender, f.kalender ? 2 : 1));
    }
    EXPECT_TRUE(alle(p().Jahreskalender, f.kalender ? 2 : 1));
    const std::vector<std::string> t = texte();
    ASSERT_EQ(t.size(), f.meldung.empty() ? 1u : 2u);
    EXPECT_TRUE(t[0].starts_with("Durch die Wahl eines neuen Profils"));
    if (!f.meldung.empty()) {
      EXPECT_NE(t[1].find(f.meldung), std::string::npos) << t[1];
    }
  }
}

// "Nein" keeps the use and its profiles; a custom use shows as such.
TEST_F(BuildingDlgTest, DecliningANewUseKeepsTheOldOne) {
  LegeNutzungAn("Schule", "QUEL_Inst", 2, {21.0, 3.0, 0.4});
  p().Nutzung = 255;
  p().HeizSollwert = Profilmaximum(p().Profile[ProfilSolltemperatur]);
  const Gebaeudeparameter vorher = p();
  TBuildingDLG dialog;
  BindeDialog(dialog, gebaeude, 0);
  zeige(dialog, [&] {
    EXPECT_EQ(dialog.CBBuildingUse->currentIndex(), -1);
    EXPECT_EQ(dialog.CBBuildingUse->placeholderText(), "Benutzerdefiniert");
    meldungen.Antworten = {mrNo};
    dialog.CBBuildingUse->setCurrentIndex(6);
    dialog.CBBuildingUseChange();
    EXPECT_EQ(dialog.CBBuildingUse->currentIndex(), -1);
    dialog.BtnOK->click();
  });
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(std::memcmp(&p(), &vorher, sizeof vorher), 0);
}

// The uses' names come from the German catalogue: the list and the error
// of a missing year-use file show them in German, and the use's files keep
// the untranslated names.
TEST_F(BuildingDlgTest, UsesShowTheirGermanNamesAndKeepTheirFileNames) {
  SetzeTextDomains(std::string(QUEL_PROGRAMM_DIR) + "/locale");
  SetzeUebersetzungssprache("deu");
  LegeNutzungAn("BuErogebaEude", "QUEL_Work", 2, {21.0, 3.0, 0.4});
  std::filesystem::remove(Jahresnutzungsdatei("BuErogebaEude"));
  TBuildingDLG dialog;
  BindeDialog(dialog, gebaeude, 0);
  zeige(dialog, [&] {
    EXPECT_EQ(dialog.CBBuildingUse->itemText(0).toStdString(), "Wohnhaus");
    EXPECT_EQ(dialog.CBBuildingUse->itemText(2).toStdString(), "Bürogebäude");
    const auto waehleBuero = [&] {
      meldungen.Antworten = {mrYes};
      dialog.CBBuildingUse->setCurrentIndex(2);
      dialog.CBBuildingUseChange();
    };
    waehleBuero();
    ASSERT_EQ(texte().size(), 2u);
    EXPECT_TRUE(texte()[1].starts_with("Bürogebäude: Kein Profil gefunden!")) << texte()[1];
    EXPECT_EQ(p().Nutzung, 255);
    LegeNutzungAn("BuErogebaEude", "QUEL_Work", 2, {21.0, 3.0, 0.4});
    waehleBuero();
    EXPECT_EQ(texte().size(), 3u);
    EXPECT_EQ(p().Nutzung, 2);
    dialog.BtnAbbruch->click();
  });
  EXPECT_EQ(Nutzungsname(2), "Bürogebäude");
}

// An input getdata cannot take stops a handler before it takes anything:
// "Bearbeiten" and a new use name a numeric edit that is wrong, and a
// heating-period date that is none stops them and the others without a
// word. The planner's texts stay, the profile dialog stays closed, the use
// is not asked for and the block keeps what it held.
TEST_F(BuildingDlgTest, InputThatCannotBeTakenStopsAHandlerFirst) {
  const auto bearbeiten = [](TBuildingDLG& d) { d.SollTempBtn->click(); };
  const auto nutzung = [](TBuildingDLG& d) {
    d.CBBuildingUse->setCurrentIndex(6);
    d.CBBuildingUseChange();
  };
  const auto ausrichtung = [](TBuildingDLG& d) {
    d.CBOrientationWall1->setCurrentIndex(3);
    d.CBOrientationWall1Change();
  };
  const struct {
    const char* fall;
    bool datum;  // else the width is no number
    std::function<void(TBuildingDLG&)> handler;
  } faelle[] = {
      {"Bearbeiten, Breite", false, bearbeiten}, {"Nutzung, Breite", false, nutzung},
      {"Bearbeiten, Datum", true, bearbeiten},   {"Nutzung, Datum", true, nutzung},
      {"Ausrichtung, Datum", true, ausrichtung},
  };
  p().HeizungMoeglich = 1;
  p().HeizperiodeVon = 274;
  LegeNutzungAn("Schule", "QUEL_Inst", 2, {21.0, 3.0, 0.4});
  int geoeffnet = 0;
  SetzeDialogOeffner([&](QDialog&) {
    ++geoeffnet;
    return mrYes;
  });
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    meldungen.Meldungen.clear();
    meldungen.Antworten = {mrYes, mrYes};
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      const Gebaeudeparameter vorher = p();
      const QString breite = dialog.NBuildingWidth->text(), datum = dialog.TXT_HeizperiodeVon->text();
      tippe(*dialog.NBuildingLength, "33");
      if (f.datum)
        dialog.TXT_HeizperiodeVon->setText("xx");
      else
        tippe(*dialog.NBuildingWidth, "abc");
      f.handler(dialog);
      EXPECT_EQ(dialog.NBuildingLength->text(), "33");
      EXPECT_EQ(dialog.NBuildingWidth->text(), f.datum ? breite : "abc");
      EXPECT_EQ(dialog.TXT_HeizperiodeVon->text(), f.datum ? "xx" : datum);
      EXPECT_EQ(dialog.CBBuildingUse->currentIndex(), vorher.Nutzung);
      EXPECT_EQ(texte().size(), f.datum ? 0u : 1u);
      for (const std::string& t : texte()) EXPECT_FALSE(t.starts_with("Durch die Wahl")) << t;
      EXPECT_EQ(std::memcmp(&p(), &vorher, sizeof vorher), 0);
      dialog.BtnAbbruch->click();
    });
    EXPECT_EQ(geoeffnet, 0);
  }
}

// Leaving a numeric edit takes the controls only when it was changed and
// every input passes the check, which names a refused one. The steps run
// one after the other in one dialog.
TEST_F(BuildingDlgTest, LeavingAnEditTakesOnlyAChangeThatPasses) {
  const double breite = p().Breite, laenge = p().Laenge;
  const struct {
    const char* fall;
    TNEdit* TBuildingDLG::*getippt;
    const char* text;
    double breite, laenge;
    size_t meldungen;
  } schritte[] = {
      {"unveraEndert verlassen", &TBuildingDLG::NBuildingWidth, "20", breite, laenge, 0},
      {"abgelehnt", &TBuildingDLG::NBuildingLength, "5000", breite, laenge, 1},
      {"uebernommen", &TBuildingDLG::NBuildingLength, "30", 20.0, 30.0, 1},
  };
  TBuildingDLG dialog;
  BindeDialog(dialog, gebaeude, 0);
  zeige(dialog, [&] {
    for (const auto& s : schritte) {
      SCOPED_TRACE(s.fall);
      tippe(*(dialog.*s.getippt), s.text);
      dialog.EditOnExit(*dialog.NBuildingLength);
      EXPECT_EQ(p().Breite, s.breite);
      EXPECT_EQ(p().Laenge, s.laenge);
      EXPECT_EQ(texte().size(), s.meldungen);
    }
    EXPECT_FALSE(dialog.NBuildingLength->isModified());
    dialog.BtnAbbruch->click();
  });
}

// "Bearbeiten" hands the slot's profile to the use-profile dialog; only its
// yes takes the profile back, makes the use custom and gives its calendar
// to the building and all three profiles.
TEST_F(BuildingDlgTest, EditingAProfileMakesTheUseCustom) {
  const struct {
    const char* knopf;
    size_t platz;
    int antwort;
  } faelle[] = {
      {"SollTempBtn", 0, mrYes}, {"InnereWaermeBtn", 1, mrYes}, {"LuftungBtn", 2, mrYes}, {"LuftungBtn", 2, mrOk}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    gebaeude.setzedefaultwerte(0, nullptr);
    p().MechanischeLueftung = 1;
    for (size_t i = 0; i < 3; ++i) p().Profile[i] = Profil("Wohn", TProfilart(i), 1.0);
    p().HeizSollwert = Profilmaximum(p().Profile[ProfilSolltemperatur]);
    // A stored record whose kind byte names no kind is shown as its slot's kind.
    p().Profile[f.platz].Art = 7;
    const Gebaeudeparameter vorher = p();
    std::string gezeigt;
    SetzeDialogOeffner([&](QDialog& d) {
      auto& profil = dynamic_cast<TDlgProfil&>(d);
      gezeigt = Profilname(profil.holeNutzungsprofil());
      EXPECT_EQ(profil.holeNutzungsprofil().Art, f.platz);
      TNutzungsprofil neu = Profil("Neu", TProfilart(f.platz), 2.0);
      std::fill(std::begin(neu.Kalender), std::end(neu.Kalender), 3);
      profil.setzeNutzungsprofil(neu);
      return f.antwort;
    });
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      dialog.findChild<QPushButton*>(f.knopf)->click();
      dialog.BtnOK->click();
    });
    EXPECT_EQ(gezeigt, "Wohn");
    if (f.antwort != mrYes) {
      EXPECT_EQ(std::memcmp(&p(), &vorher, sizeof vorher), 0);
      continue;
    }
    EXPECT_EQ(p().Nutzung, 255);
    EXPECT_EQ(Profilname(p().Profile[f.platz]), "Neu");
    EXPECT_EQ(p().Profile[f.platz].Art, f.platz);
    EXPECT_TRUE(alle(p().Jahreskalender, 3));
    for (const TNutzungsprofil& q : p().Profile) EXPECT_TRUE(alle(q.Kalender, 3));
  }
}

// The part buttons name the odd sectors for an odd orientation of wall 1
// and the even ones for an even one, and store that sector.
TEST_F(BuildingDlgTest, PartButtonsFollowWallOnesOrientation) {
  const struct {
    int ausrichtung;
    const char* knopf;
    const char* text;
    uint8_t bereich;
  } faelle[] = {
      {1, "RBsouth", "SuEdlich", 0},    {1, "RBWest", "Westlich", 2},      {1, "RBNorth", "NoErdlich", 4},
      {1, "RBEast", "OEstlich", 6},     {0, "RBsouth", "SuEdwestlich", 1}, {0, "RBWest", "Nordwestlich", 3},
      {6, "RBNorth", "Nordostlich", 5}, {6, "RBEast", "SuEdostlich", 7},   {6, "RBAllOrientations", "Gesamt", 8},
  };
  p().Luftkollektoren = 1;
  p().HeizungMoeglich = 1;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      EXPECT_TRUE(!dialog.GRP_SupplyArea->isHidden());
      dialog.CBOrientationWall1->setCurrentIndex(f.ausrichtung);
      dialog.CBOrientationWall1Change();
      auto* knopf = dialog.findChild<QRadioButton*>(f.knopf);
      EXPECT_EQ(knopf->text(), f.text);
      knopf->click();
      dialog.RBMiddleFloors->click();
      dialog.BtnOK->click();
    });
    EXPECT_EQ(p().LukoBereich, f.bereich);
    EXPECT_EQ(p().LukoGeschosse, 2);
  }
}

// OK: above 4 m of floor height the note is answered first (Cancel shows
// the geometry again); invalid heating-period dates keep the dialog open
// without a word.
TEST_F(BuildingDlgTest, OkChecksTheFloorHeightAndTheDates) {
  p().HeizungMoeglich = 1;
  TBuildingDLG dialog;
  BindeDialog(dialog, gebaeude, 0);
  const int code = zeige(dialog, [&] {
    for (const char* datum : {"xx", "99.99.", "99/99/"}) {
      SCOPED_TRACE(datum);
      dialog.TXT_HeizperiodeBis->setText(datum);
      dialog.BtnOK->click();
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_TRUE(meldungen.Meldungen.empty());
    }
    dialog.TXT_HeizperiodeVon->setZeit((274 - 1) * MinutenProTag);
    dialog.TXT_HeizperiodeBis->setZeit((105 - 1) * MinutenProTag);
    // A height that is no number is named, and not asked about.
    tippe(*dialog.NBuildingFloorHeight, "vier");
    dialog.BtnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_FALSE(texte()[0].starts_with("Die RaumhoEhe")) << texte()[0];
    meldungen.Meldungen.clear();
    tippe(*dialog.NBuildingFloorHeight, "4.5");
    dialog.PageControl1->setCurrentWidget(dialog.TabHeizen);
    meldungen.Antworten = {mrCancel};
    dialog.BtnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_TRUE(texte()[0].starts_with("Die RaumhoEhe betraEgt mehr als 4m."));
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TabSheet1);
    meldungen.Antworten = {mrOk};
    dialog.BtnOK->click();
  });
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  EXPECT_EQ(p().Geschosshoehe, 4.5);
  EXPECT_EQ(p().HeizperiodeVon, 274);
  EXPECT_EQ(p().HeizperiodeBis, 105);
}

// Taking away the mechanical ventilation with preheating ticked asks
// first, and so does the exhaust-only kind: "Nein" leaves the controls as
// they were, yes drops the preheating. Adding the ventilation asks when a
// supplied area is set.
TEST_F(BuildingDlgTest, VentilationChangesAskBeforeDroppingWhatDependsOnThem) {
  const struct {
    const char* knopf;
    int antwort;
    uint8_t mechanisch, nurAbluft;
  } faelle[] = {
      {"CBAirChangeMechanical", mrNo, 1, 0},
      {"RBExhaust", mrNo, 1, 0},
      {"CBAirChangeMechanical", mrYes, 0, 0},
      {"RBExhaust", mrYes, 1, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.knopf << ' ' << f.antwort);
    meldungen.Meldungen.clear();
    p().Luftkollektoren = p().HeizungMoeglich = 1;
    p().MechanischeLueftung = 1;
    p().NurAbluft = 0;
    p().Zuluftvorwaermung = 2.0;
    const bool bleibt = f.antwort == mrNo;
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      EXPECT_TRUE(dialog.CBPreheatingAircollectors->isChecked());
      EXPECT_FALSE(dialog.RBGroundFloor->isEnabled());
      meldungen.Antworten = {f.antwort};
      dialog.findChild<QAbstractButton*>(f.knopf)->click();
      EXPECT_EQ(dialog.CBAirChangeMechanical->isChecked(), f.mechanisch != 0);
      EXPECT_EQ(dialog.RBExhaust->isChecked(), f.nurAbluft != 0);
      EXPECT_EQ(dialog.RBIntakeExhaust->isChecked(), f.nurAbluft == 0);
      EXPECT_EQ(dialog.CBPreheatingAircollectors->isChecked(), bleibt);
      EXPECT_EQ(dialog.CBPreheatingAircollectors->isEnabled(), bleibt);
      EXPECT_EQ(dialog.RBGroundFloor->isEnabled(), f.mechanisch == 0);
      dialog.BtnOK->click();
    });
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_TRUE(texte()[0].starts_with("Wenn Sie das Zuluftsystem entfernen"));
    EXPECT_EQ(p().MechanischeLueftung, f.mechanisch);
    EXPECT_EQ(p().NurAbluft, f.nurAbluft);
    EXPECT_EQ(p().Zuluftvorwaermung, bleibt ? 2.0 : 0.0);
  }

  meldungen.Meldungen.clear();
  p().MechanischeLueftung = p().NurAbluft = 0;
  p().LukoGeschosse = 1;
  TBuildingDLG dialog;
  BindeDialog(dialog, gebaeude, 0);
  zeige(dialog, [&] {
    meldungen.Antworten = {mrNo};
    dialog.CBAirChangeMechanical->click();
    EXPECT_FALSE(dialog.CBAirChangeMechanical->isChecked());
    EXPECT_TRUE(dialog.RBGroundFloor->isChecked());
    meldungen.Antworten = {mrYes};
    dialog.CBAirChangeMechanical->click();
    EXPECT_TRUE(dialog.RBAllFloors->isChecked());
    dialog.BtnOK->click();
  });
  ASSERT_EQ(texte().size(), 2u);
  EXPECT_TRUE(texte()[0].starts_with("Wenn Sie einen mechanischen Luftwechsel hinzufuEgen"));
  EXPECT_EQ(p().MechanischeLueftung, 1);
  EXPECT_EQ(p().LukoGeschosse, 0);
}

// What the stored switches enable: the heating period and heating type
// with heating, the cooling controls and their group with cooling, the
// preheating of the supply air below a recirculation mark of 1 and without
// exhaust-only (else it is cleared). Heat recovery clears exhaust-only.
TEST_F(BuildingDlgTest, StoredSwitchesEnableTheirControls) {
  const struct {
    uint8_t heizung, kuehlung;
    double umluft;
    uint8_t rueckgewinnung, nurAbluft;
    bool vorwaermung;
  } faelle[] = {
      {1, 0, 0.0, 1, 1, true},
      {0, 1, 1.0, 0, 0, false},
      {1, 1, 0.5, 0, 1, false},
      {0, 0, 0.5, 0, 0, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.heizung} << int{f.kuehlung} << f.umluft << int{f.nurAbluft});
    Gebaeudeparameter& q = p();
    q.HeizungMoeglich = q.KuehlungMoeglich = q.Luftkollektoren = 1;
    q.MechanischeLueftung = 1;
    q.Zuluftvorwaermung = 2.0;
    q.HeizungAn = f.heizung;
    q.KuehlungAn = f.kuehlung;
    q.Umluftmerker = f.umluft;
    q.Waermerueckgewinnung = f.rueckgewinnung;
    q.NurAbluft = f.nurAbluft;
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      for (QWidget* w : std::initializer_list<QWidget*>{dialog.TXT_HeizperiodeVon, dialog.TXT_HeizperiodeBis,
                                                        dialog.LHeizGeraeteBetriebVon, dialog.LHeizGeraeteBetriebBis,
                                                        dialog.Label11, dialog.CBHeatingType})
        EXPECT_EQ(w->isEnabled(), f.heizung != 0) << w->objectName().toStdString();
      for (QWidget* w :
           std::initializer_list<QWidget*>{dialog.NTempSetCool, dialog.CBCoolingType, dialog.ChBTempSetCoolIsSliding})
        EXPECT_EQ(w->isEnabled(), f.kuehlung != 0) << w->objectName().toStdString();
      EXPECT_EQ(!dialog.GRP_Cooling->isHidden(), f.kuehlung != 0);
      EXPECT_EQ(dialog.CBPreheatingAircollectors->isEnabled(), f.vorwaermung);
      EXPECT_EQ(dialog.CBPreheatingAircollectors->isChecked(), f.vorwaermung);
      EXPECT_EQ(dialog.RBExhaust->isChecked(), f.nurAbluft != 0 && f.rueckgewinnung == 0);
      EXPECT_EQ(dialog.RBIntakeExhaustwHRV->isChecked(), f.rueckgewinnung != 0);
      dialog.BtnOK->click();
    });
    EXPECT_EQ(q.NurAbluft, f.rueckgewinnung != 0 ? 0 : f.nurAbluft);
    EXPECT_EQ(q.Zuluftvorwaermung, f.vorwaermung ? 2.0 : 0.0);
  }
}

// The pages for heating and cooling and the supplied area show when the
// owner allows them, and the hints are on their controls.
TEST_F(BuildingDlgTest, PagesShowWhatTheOwnerAllows) {
  for (uint8_t moeglich : {0, 1}) {
    p().HeizungMoeglich = p().KuehlungMoeglich = p().Luftkollektoren = moeglich;
    TBuildingDLG dialog;
    BindeDialog(dialog, gebaeude, 0);
    zeige(dialog, [&] {
      QTabWidget& seiten = *dialog.PageControl1;
      EXPECT_EQ(seiten.isTabVisible(seiten.indexOf(dialog.TabHeizen)), moeglich != 0);
      EXPECT_EQ(seiten.isTabVisible(seiten.indexOf(dialog.TabKuehlen)), moeglich != 0);
      EXPECT_EQ(!dialog.GRP_SupplyArea->isHidden(), moeglich != 0);
      EXPECT_EQ(dialog.ChBNeedsHeatGenerator->isEnabled(), moeglich != 0);
      EXPECT_EQ(text(*dialog.L_InterneMasse), "zusaEtzliche interne Massen");
      EXPECT_TRUE(dialog.TXT_HeizperiodeVon->toolTip().startsWith("Der Betriebszeit der HeizgeraEte"));
      EXPECT_TRUE(dialog.CBBuildingUse->toolTip().startsWith("Das Nutzungsprofil beeinflusst"));
      dialog.BtnAbbruch->click();
    });
  }
}

// The building's showdialog opens this dialog in its mode and, after OK,
// draws its picture again: mechanical ventilation adds the slice on top.
TEST_F(BuildingDlgTest, ShowdialogOpensItAndOkRedrawsThePicture) {
  SetzeZeichenBackend(&zeichenBackend);
  Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
  RegistriereGebaeudedialoge();
  TPunkt ende;
  gebaeude.initpaint({0, 0}, ende, true);
  ASSERT_NE(gebaeude.getBild(), nullptr);
  EXPECT_EQ(gebaeude.getBild()->Hoehe(), 47);
  bool variation = false;
  const char* knopf = "BtnAbbruch";
  SetzeDialogOeffner([&](QDialog& d) {
    auto& dialog = dynamic_cast<TBuildingDLG&>(d);
    d.show();
    variation = dialog.Variationsmodus();
    dialog.CBAirChangeMechanical->click();
    d.findChild<QPushButton*>(knopf)->click();
    return d.result();
  });
  for (int32_t modus : {-99, -10}) {
    SCOPED_TRACE(modus);
    int32_t code = modus;
    gebaeude.showdialog(code, nullptr);
    EXPECT_EQ(variation, modus == -99);
    EXPECT_EQ(code, DialogAbbruch);
    EXPECT_EQ(gebaeude.getBild()->Hoehe(), 47);
  }
  knopf = "BtnOK";
  int32_t code = -10;
  gebaeude.showdialog(code, nullptr);
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  EXPECT_EQ(p().MechanischeLueftung, 1);
  EXPECT_EQ(gebaeude.getBild()->Hoehe(), 94);
}

}  // namespace
