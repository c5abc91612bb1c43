// The bundled example in the dialog tests: a copy of its project in the
// test's folder, its variant loaded through the module manager with the
// program's plug-ins and given a variant window, the dialog libraries of the
// program folder loaded as the windowed program loads them.
#pragma once

#include <QDialog>
#include <filesystem>

#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/dialogbibliotheken.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/modulbindung.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"

class BeispielUmgebung : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    namespace fs = std::filesystem;
    Pfade().Dllpfad = std::string(QUEL_PROGRAMM_DIR) + "/dlls/";
    Pfade().Wetterpfad = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/";
    ASSERT_TRUE(BindeModulDlls(m_bindung));
    m_bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, m_bindung.Modmanager, m_bindung.Morcommon, nullptr);
    m_gebunden = true;
    const fs::path beispiel = fs::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Warmwasser";
    ASSERT_TRUE(fs::is_directory(beispiel)) << beispiel;
    projektordner = pfad("Projekte/Beispiel Warmwasser/");
    fs::create_directories(pfad("Projekte"));
    fs::copy(beispiel, projektordner, fs::copy_options::recursive);
    Pfade().Projektordner = projektordner;
    variantendatei = IniLiesString(projektordner + "project.ini", "Variants", "V0", "");
    anlage = LadeAnlage(KomponentenFabrik(), &fenster, projektordner + variantendatei);
    ASSERT_TRUE(anlage);
  }
  void TearDown() override {
    anlage.reset();  // before the libraries holding its code close
    GibDialogbibliothekenFrei(dialogbibliotheken);
    if (m_gebunden) m_bindung.freedllverwaltung();
    GibModulDllsFrei(m_bindung);
    Pfade().Dllpfad.clear();
    Pfade().Wetterpfad.clear();
    Pfade().Projektordner.clear();
    DlgUmgebung::TearDown();
  }

  TAbstractKomp& unter(const char* klassengruppe) {
    TAbstractKomp* k = anlage->findeKomponente(klassengruppe);
    if (k == nullptr) throw std::runtime_error(std::string("keine Komponente ") + klassengruppe);
    return *k;
  }
  // Every library of the program's dialog folder loads.
  void ladeDialogbibliotheken() {
    int anzahl = 0;
    for (const auto& datei : std::filesystem::directory_iterator(Dialogbibliothekspfad()))
      anzahl += datei.path().extension() == ".so" ? 1 : 0;
    ASSERT_GE(anzahl, 1);
    ASSERT_EQ(LadeDialogbibliotheken(dialogbibliotheken, Dialogbibliothekspfad()), anzahl);
  }

  // Shows the component's dialog through its showdialog, as the windowed
  // program opens it, lets `pruefe` act on it (a dialog of class TDlg) and
  // closes it with the button; the result code. Any other dialog it opens
  // in between is recorded in `geoeffnet` and answered with OK.
  template <typename TDlg, typename Pruefe>
  int32_t zeigeDialog(TAbstractKomp& komponente, const char* knopf, Pruefe pruefe) {
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      auto* dialog = dynamic_cast<TDlg*>(&d);
      if (dialog == nullptr) {
        geoeffnet.push_back(d.objectName().toStdString());
        return 1;
      }
      d.show();
      pruefe(*dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    int32_t code = -10;
    komponente.showdialog(code, nullptr);
    SetzeDialogOeffner(alt);
    return code;
  }
  // The value typed into the edit, which is then left.
  static void verlasse(TNEdit& edit, double wert) {
    edit.SetWert(wert);
    edit.setModified(true);
    emit edit.editingFinished();
  }

  std::vector<std::string> geoeffnet;
  std::string projektordner, variantendatei;
  TKomponentenPlatz anlage;
  TDialogbibliotheken dialogbibliotheken;

 private:
  TModulBindung m_bindung;
  bool m_gebunden = false;
};
