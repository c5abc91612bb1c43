// The system dialogs on the bundled example's environment: the dialog
// libraries loaded, the common load dialog replaced by the test's, and a
// helper that opens the system's dialog through its showdialog.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"

// TDlg is the system's own dialog class.
template <typename TDlg>
class AnlagenDlgUmgebung : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    m_ladedialog = Ladedialog();
    SetzeLadedialog(fakeLadedialog);
    ladedialogAufruf = {};
  }
  void TearDown() override {
    SetzeLadedialog(m_ladedialog);
    SetzeDialogOeffner({});
    BeispielUmgebung::TearDown();
  }
  std::span<uint8_t> parameter() { return dynamic_cast<TUrKomp&>(*anlage).Parameterbytes(); }

  // The variant V<nummer> of the example of the system types, loaded from a
  // copy of the example in the test's folder; empty when it has none.
  TKomponentenPlatz typenbeispiel(int nummer) {
    namespace fs = std::filesystem;
    const std::string ordner = pfad("Projekte/Beispiel Anlagentypen/");
    if (!fs::is_directory(ordner))
      fs::copy(fs::path(QUEL_PROGRAMM_DIR) / "Examples" / "Beispiel Anlagentypen", ordner, fs::copy_options::recursive);
    const std::string datei = IniLiesString(ordner + "project.ini", "Variants", "V" + std::to_string(nummer), "");
    return datei.empty() ? TKomponentenPlatz{} : LadeAnlage(KomponentenFabrik(), &fenster, ordner + datei);
  }
  // The variant of that system class in the example of the system types,
  // whatever its place in the project; empty when it has none.
  TKomponentenPlatz typenbeispiel(const std::string& klasse) {
    for (int nummer = 0;; ++nummer) {
      TKomponentenPlatz variante = typenbeispiel(nummer);
      if (!variante || variante->getKennungPtr()->Klassenname.str() == klasse) return variante;
    }
  }

  // Opens the system's dialog through its showdialog; `eigener` acts on the
  // system's dialog and closes it, `andere` on any other dialog it opens.
  template <typename Eigener, typename Andere>
  int32_t zeige(Eigener eigener, Andere andere) {
    SetzeDialogOeffner([&](QDialog& d) {
      d.show();
      if (auto* dialog = dynamic_cast<TDlg*>(&d))
        eigener(*dialog);
      else
        andere(d);
      return d.result();
    });
    int32_t code = -10;
    anlage->showdialog(code, nullptr);
    return code;
  }
  template <typename Eigener>
  int32_t zeige(Eigener eigener) {
    return zeige(eigener, [](QDialog& d) { ADD_FAILURE() << "unexpected " << d.objectName().toStdString(); });
  }

  // The dialogs the button `knopf` of the system's dialog opens, each
  // cancelled, the system's dialog then cancelled too.
  std::vector<std::string> oeffnetDialoge(const char* knopf) {
    std::vector<std::string> geoeffnet;
    zeige(
        [&](TDlg& d) {
          d.template findChild<QAbstractButton*>(knopf)->click();
          d.BtnAbbruch->click();
        },
        [&](QDialog& d) {
          geoeffnet.push_back(d.objectName().toStdString());
          d.reject();
        });
    return geoeffnet;
  }

  // The tank saved into the library file `datei` (its folder made) under
  // another parameter-set name and type; the tank keeps its own.
  static void speichereAls(TAbstractKomp& tank, const std::string& datei, const std::string& name,
                           const std::string& typ) {
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
    TKomponentenKennung& kennung = *tank.getKennungPtr();
    const TKomponentenKennung alt = kennung;
    kennung.Name = name;
    kennung.Typ = typ;
    SpeichereKomponentendatei(tank, datei);
    kennung = alt;
  }
  // What the load dialog is to filter the tank's library by: its firm
  // filter followed by the selection filter its system gave it.
  static std::string auswahlfilter(TAbstractKomp& tank) {
    std::string firma, auswahl;
    tank.getFirmenkennungFilter(firma);
    bool flag = false;
    tank.getAnzeigename(flag, auswahl, 255);
    return firma + auswahl;
  }

 private:
  TShowladedialog0 m_ladedialog = nullptr;
};
