// Every picture the program loads by name is drawn by the picture tool into
// the built program folder, under the name and in the folder the code asks
// for. A component that loads a new picture adds its name here.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/berichte/energiebilanzschema.h"
#include "plugins/collectorlib/kollektorfelder1.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/kollektorfeldersb1.h"
#include "plugins/collectorlib/kollektorklassen.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/collectorlib/waermenetz.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/stdkombispeicher.h"
#include "plugins/storagelib/wwbereiterbiv.h"

namespace {

namespace fs = std::filesystem;

// The class picture the component base looks for: the class name without
// its first letter.
std::string klassenbild(const TKlassenzeile& zeile) { return std::string(zeile.Klassenname).substr(1) + ".bmp"; }

TEST(Bildnamen, EveryLoadedPictureIsInTheBuiltTree) {
  const fs::path bilder = fs::path(QUEL_PROGRAMM_DIR) / "bin" / "Images";
  std::vector<std::string> geladen = {
      "standardbitmaps/" + klassenbild(ZeileFlachKollektor),
      "standardbitmaps/" + klassenbild(ZeileRoehrenKollektor),
      "standardbitmaps/" + klassenbild(ZeileAbsorberMatte),
      std::string("standardbitmaps/") + PumpenBild,
      "standardbitmaps/" + klassenbild(ZeileKollektorfelder2WT),
      std::string("standardbitmaps/") + PumpenBildLinks,
      "standardbitmaps/Warmwasserverbraucher.bmp",
      "standardbitmaps/Lastgang.bmp",
      "standardbitmaps/abluft.bmp",
      "standardbitmaps/abluftzuluft.bmp",
      "standardbitmaps/abluftzuluftWRG.bmp",
      "standardbitmaps/hzg_radiator.bmp",
      "standardbitmaps/hzg_fussboden.bmp",
      "standardbitmaps/klt_konvektor.bmp",
      "standardbitmaps/klt_kuehldecken.bmp",
      // The class picture of the comparison system's buildings (TGebaeude).
      "standardbitmaps/Gebaeude.bmp",
      // The three-way valve of the large system A2.
      "standardbitmaps/largeplantlib/DREIWEGEOBEN.bmp",
      // Its valve in the firm system GAC2's scheme.
      "standardbitmaps/dreiwegehk.bmp",
      "Buttonbitmap/klima_btn.bmp",
      "Buttonbitmap/TWW_btn.bmp",
      "Buttonbitmap/HEIZWAERME_BTN.bmp",
      "Buttonbitmap/HEIZKREIS_BTN.bmp",
      "Buttonbitmap/PROZESSWAERME_btn.bmp",
      "Buttonbitmap/RohrenA.bmp",
      "Buttonbitmap/RohrenB.bmp",
      // The zones of the combination tanks' dialogs.
      "Buttonbitmap/KombiInnentank.bmp",
      "Buttonbitmap/KombiWTZonen.bmp",
      // The hot-water stores' class pictures and the symbols of the stores.
      "standardbitmaps/WWspbiv.bmp",
      "standardbitmaps/WWspmon.bmp",
      "standardbitmaps/hzgPuffersp.bmp",
      "standardbitmaps/Pufferspeicher.bmp",
      // The boiler; the pictures of its backup heaters follow below.
      "standardbitmaps/brenner_mod.bmp",
      // The external heat exchanger, its variants and what is copied onto it.
      "standardbitmaps/externerWT.bmp",
      "standardbitmaps/airwater_hx.bmp",
      "extrabitmaps/waermetauscher_mit_fuehler.bmp",
      "standardbitmaps/wtpumpelinks.bmp",
      "standardbitmaps/WTPumpenregelung.bmp",
      "standardbitmaps/Beimischung.bmp",
      // The heating circuits and their right-hand variants.
      "standardbitmaps/Heizkreis.bmp",
      "standardbitmaps/heizkreisht.bmp",
      "standardbitmaps/heizkreisnt.bmp",
      "standardbitmaps/heizkreisht_r.bmp",
      "standardbitmaps/heizkreisnt_r.bmp",
      // The target-temperature loop on its own.
      "standardbitmaps/" + klassenbild(ZeileKollektorkreis06),
      // Three or more loops of a solar circuit.
      std::string("standardbitmaps/") + SammelbildKreise,
      // The pipe network's report picture.
      NetzBerichtsbild,
      // The sketch of the minimum row distance.
      "Buttonbitmap/Mindestabstand.bmp",
  };
  // The general tank and the pictures its products choose by data id.
  geladen.push_back("standardbitmaps/speicher03.bmp");
  for (const char* name : TSpeicher03::Alternativbilder) geladen.push_back(std::string("extrabitmaps/") + name);
  // The pictograms of the energy-balance schema.
  for (const char* name : EBSBilddateien) geladen.push_back(name);
  // The catalogue tanks' variants (two of them their class pictures) and
  // the admixture symbol.
  for (const char* name : TOrvatSpeicher::Variantenbilder) geladen.push_back(std::string("standardbitmaps/") + name + ".bmp");
  geladen.push_back(std::string("standardbitmaps/") + TOrvatSpeicher::Beimischungsbild);
  for (uint8_t typ = 0; typ <= 13; ++typ) geladen.push_back(std::string("standardbitmaps/") + Nachheizungsbild(typ));
  // The process-heat loads' class pictures and the palette button with
  // measured data (the speed-button name without its leading 'T').
  geladen.push_back("standardbitmaps/Prozesswaerme.bmp");
  geladen.push_back("standardbitmaps/Prozesswaerme100.bmp");
  geladen.push_back("Buttonbitmap/PROZESSWAERME_SPBTNMESSDATEN.bmp");
  // The fresh-water station, its exchanger or pipes, cold water and circulation.
  for (const char* name : {"WWstation.bmp", "waermetauscher_mit_fuehler.bmp", "nurverrohrung_keinwt.bmp",
                           "Kaltwasseralt.bmp", "Zirkulation.bmp"})
    geladen.push_back(std::string("standardbitmaps/") + name);
  // The combination tanks' class pictures and one manufacturer's stores.
  geladen.push_back("standardbitmaps/KombiSpTank.bmp");
  geladen.push_back("standardbitmaps/KombiSpWT.bmp");
  for (const char* name : TStdKombiSpeicher::Herstellerbilder) geladen.push_back(std::string("extrabitmaps/") + name);
  // Hot water per floor: the class pictures, the valve on an apartment's
  // supply pipe and the once-through heater's button.
  for (const char* name : {"standardbitmaps/WW_etage.bmp", "standardbitmaps/WWEtageWUES_4.bmp",
                           "standardbitmaps/ABSPERRVENTIL.bmp", "Buttonbitmap/durchlauf_btn.bmp"})
    geladen.push_back(name);
  // The collector field for several consumers.
  geladen.push_back("standardbitmaps/" + klassenbild(ZeileKollektorfelderSB1));
  // The charging systems' class pictures; the preheating system copies the
  // cold-water inlet onto its picture.
  for (const char* name : {"WWbereiterBiv1.bmp", "WWbereiterBiv2.bmp", "WWbereiterBiv3.bmp"})
    geladen.push_back(std::string("standardbitmaps/") + name);
  geladen.push_back(std::string("standardbitmaps/") + TWWbereiterBiv2::Kaltwasserbild);
  // The hot-water heater's class picture.
  geladen.push_back("standardbitmaps/WWbereiter.bmp");
  // The gravity loop's class picture.
  geladen.push_back("standardbitmaps/" + klassenbild(ZeileKollSchwerkraft));
  // The thermosiphon system's own scheme picture.
  geladen.push_back("extrabitmaps/satypsiphon.bmp");
  // The directly fired two-store systems as one picture, and their
  // components' on it.
  for (const char* name : {"anlagensystemkaffee.bmp", "anlagensystem_hexe.bmp", "test.bmp"})
    geladen.push_back(std::string("extrabitmaps/") + name);
  // The swimming pool and the hall drawn over an indoor pool.
  geladen.push_back("standardbitmaps/schwimmbad.bmp");
  geladen.push_back("standardbitmaps/Hallenbad.bmp");
  // The air-collector circuit in its air system's scheme, with and without
  // hot water.
  geladen.push_back("standardbitmaps/sasolair.bmp");
  geladen.push_back("standardbitmaps/sasolair_ohne_tww.bmp");
  // The air into the building of the air systems' schemes, in fresh air and
  // recirculation, without and with hot water.
  for (const char* name : {"building_frischluft.bmp", "building_umluft.bmp", "building_frischluft_mit_tww.bmp",
                           "building_umluft_mit_tww.bmp"})
    geladen.push_back(name);
  // The message symbols of the EnEV dialog.
  geladen.push_back("meldungen_info.bmp");
  geladen.push_back("meldungen_warnung.bmp");
  for (const std::string& name : geladen) EXPECT_TRUE(fs::is_regular_file(bilder / name)) << name;
  const char* symbole[] = {"3wegeventil.bmp",  "zirkulation.bmp",      "Zirklinks.bmp",       "Wtpumpelinks.bmp",
                           "Wtpumperechts.bmp", "pumpeunten.bmp",      "kaltwasser.bmp",      "3wegehzg.bmp",
                           "3wegesp.bmp",       "3wegesplinks.bmp",    "3wegespkoll.bmp",     "Tempfuehlerl.bmp",
                           "Tempfuehlerr.bmp",  "wtkombi_gross.bmp",   "wtkombi_tank.bmp",    "lanze.bmp",
                           "Heizstab.bmp",      "dftspeicher_gas.bmp", "dftspeicher_holz.bmp", "dftspeicher_oel.bmp"};
  for (const char* name : symbole) EXPECT_TRUE(fs::is_regular_file(bilder / "standardbitmaps" / name)) << name;
}

}  // namespace
