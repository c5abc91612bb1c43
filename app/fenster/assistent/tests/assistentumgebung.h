// assistentumgebung.h: the design assistant on the bundled example: the
// program's plug-ins and common-dialogs library bound from the build's
// program folder, its templates, component library and load profiles, the
// fuels database and units table in the test's folder, and a copy of the
// example project whose variant is loaded into a TVariante.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>

#include "app/projekte/variante.h"
#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/modulbindung.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "foundation/ui/dialogoeffner.h"

class AssistentUmgebung : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    BrennstoffUmgebung::SetUp();
    const std::string programm = QUEL_PROGRAMM_DIR;
    TPfade& p = Pfade();
    p.Benutzerpfad = MitPfadtrenner(ProgrammBenutzerOrdner());
    p.Dllpfad = programm + "/dlls/";
    p.Wetterpfad = programm + "/Database/wetter/";
    p.Schablonenpfad = programm + "/Database/Templates/";
    p.Komponentenpfad = programm + "/Database/Components/";
    p.Profilpfad = programm + "/Database/Profiles/";
    p.Temppfad = pfad("temp") + "/";
    fs::create_directories(p.Temppfad);
    fs::copy(programm + "/bin/units", pfad("programm/bin/units"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    SetzeEinheitensystem(0);
    ASSERT_TRUE(BindeModulDlls(m_bindung));
    m_bindung.initdllverwaltung(&p, &UnterOrdner(), nullptr, m_bindung.Modmanager, m_bindung.Morcommon, nullptr);
    if (m_bindung.initmorcommondll != nullptr)
      m_bindung.initmorcommondll(&p, &UnterOrdner(), nullptr, m_bindung.Modmanager);
    m_gebunden = true;
    projekt.Name = "Beispiel Warmwasser";
    projekt.Ordner = pfad("Projekte/Beispiel Warmwasser");
    fs::create_directories(pfad("Projekte"));
    fs::copy(fs::path(programm) / "Examples" / "Beispiel Warmwasser", projekt.Ordner, fs::copy_options::recursive);
    p.Projektordner = projekt.Ordner + "/";
    vorUrkomp = p.Urkompindex;
    variante = std::make_unique<TVariante>(projekt, nullptr);
    const std::string datei = IniLiesString(projekt.Ordner + "/project.ini", "Variants", "V0", "");
    ASSERT_TRUE(variante->LadeVariante(datei));
    vorgaben = LeseAssistentWerte();
    m_vorherigerOeffner = SetzeDialogOeffner([this](QDialog& d) { return oeffner ? oeffner(d) : 0; });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_vorherigerOeffner);
    variante.reset();  // before the libraries holding its code close
    if (m_gebunden) m_bindung.freedllverwaltung();
    GibModulDllsFrei(m_bindung);
    TPfade& p = Pfade();
    for (std::string* feld :
         {&p.Dllpfad, &p.Wetterpfad, &p.Schablonenpfad, &p.Komponentenpfad, &p.Profilpfad, &p.Temppfad,
          &p.Projektordner})
      feld->clear();
    p.Urkompindex = 0;
    BrennstoffUmgebung::TearDown();
  }

  Projekt projekt;
  std::unique_ptr<TVariante> variante;
  TAssistentVorgaben vorgaben;
  int32_t vorUrkomp = 0;  // live components before the variant was loaded
  std::function<int(QDialog&)> oeffner;

 private:
  TModulBindung m_bindung;
  bool m_gebunden = false;
  TDialogOeffner m_vorherigerOeffner;
};
