// profildlgtest.h: the fixture of the building's dialog tests: a building
// profile folder of the test's own and file dialogs answered from a queue of
// names (an empty name cancels), each dialog's objectName recorded.
#pragma once

#include <QDialog>
#include <QFileDialog>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/tests/uitest.h"
#include "plugins/buildinglib/nutzungsprofilsatz.h"

class ProfilDlgTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Pfade().Komponentenpfad = pfad("komponenten/");
    Pfade().Einheitenpfad = pfad("");
    schreibe("einheiten.txt",
             "G\tTest\n"
             "F\tT\tTemperatur\t20\t0\n"
             "x\t\xC2\xB0" "C\t1\t0\n"
             "F\tW_Flaeche\tLeistung\t20\t0\n"
             "x\tW/m\xC2\xB2\t1\t0\n"
             "F\tLuftwechsel\tLuftwechsel\t20\t0\n"
             "x\t1/h\t1\t0\n");
    std::filesystem::create_directories(Gebaeudeprofilordner());
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      geoeffnet.push_back(d.objectName().toStdString());
      if (dateien.empty() || dateien.front().empty()) {
        if (!dateien.empty()) dateien.pop_front();
        return static_cast<int>(QDialog::Rejected);
      }
      static_cast<QFileDialog&>(d).selectFile(QtText(dateien.front()));
      dateien.pop_front();
      return static_cast<int>(QDialog::Accepted);
    });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_vorher);
    Pfade().Komponentenpfad.clear();
    Pfade().Einheitenpfad.clear();
    Pfade().Qualitaetsmodus = false;
    UiTest::TearDown();
  }

  std::string imProfilordner(const std::string& name) const { return Gebaeudeprofilordner() + name; }
  // The texts of the messages shown so far.
  std::vector<std::string> texte() const {
    std::vector<std::string> t;
    for (const TMeldung& m : meldungen.Meldungen) t.push_back(m.Text);
    return t;
  }

  std::deque<std::string> dateien;
  std::vector<std::string> geoeffnet;

 private:
  TDialogOeffner m_vorher;
};
