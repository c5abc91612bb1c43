// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the measured-data wizard, its search and replace dialogs and its chart.

#include <QDialog>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/messdaten/bildschirme.h"
#include "plugins/basis/wetterdaten.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace fs = std::filesystem;

namespace {

// The measured-data wizard on the page, over the catalogue the main window
// writes and a 15-minute file made from the example's weather.
std::unique_ptr<QDialog> messdatenassistent(TMainForm& f, TBildschirmAufnahme& a, int seite) {
  const std::string katalog = a.Ablage("QUELimport.ini");
  const std::string messdatei = a.Ablage("Messwerte.csv");
  if (!fs::exists(messdatei)) {
    SchreibeImportvorgaben(katalog);
    const TWetterDaten& wetter = beispielwetter(f);
    if (wetter.Stundenwerte == nullptr || *wetter.Stundenwerte == nullptr)
      throw std::runtime_error("das Wetter des Beispiels hat keine Stundenwerte");
    const TStundenwerte& werte = **wetter.Stundenwerte;
    SchreibeViertelstundendatei(messdatei, &werte[ReiheTemperatur * StundenImJahr], &werte[ReiheGlobal * StundenImJahr]);
  }
  return BildschirmMessdatenassistent(katalog, messdatei, seite);
}

}  // namespace

std::vector<TBildschirm> MessdatenBildschirme() {
  return {
      // The measured-data wizard on a file made from the example's weather
      // (each hour as four 15-minute values) on each page, its search and
      // replace dialogs and its graph window.
      {"TDlgExtDaten",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (int seite = 0; seite < MessdatenassistentSeiten; ++seite)
           a.Bild(*messdatenassistent(f, a, seite), std::to_string(seite + 1));
       }},
      {"TMyAsgFindDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto assistent = messdatenassistent(f, a, MessdatenassistentBearbeitungsseite);
         a.Bild(BildschirmSuchdialog(*assistent));
       }},
      {"TMyAsgReplaceDialog",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto assistent = messdatenassistent(f, a, MessdatenassistentBearbeitungsseite);
         a.Bild(BildschirmErsetzdialog(*assistent));
       }},
      {"TGrafikForm_Messwerte",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto assistent = messdatenassistent(f, a, MessdatenassistentSeiten - 1);
         QWidget& grafik = BildschirmMessdatengrafik(*assistent);
         grafik.resize(1100, 760);
         a.Bild(grafik);
       }},
  };
}
