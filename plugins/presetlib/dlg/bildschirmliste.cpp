// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the weather and the loads: hot-water consumers, the weather file choice,
// load profiles, heating demand and circuits, process heat, the fresh-water
// station and the transfer stations per floor.

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dialoge/klimakonfig.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/presetlib/dlg/bildschirme.h"
#include "plugins/presetlib/dlg/heizkreisdlg.h"
#include "plugins/presetlib/dlg/heizwaermedlg.h"
#include "plugins/presetlib/dlg/heizwaermemonatlichdlg.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"
#include "plugins/presetlib/dlg/prozesswaerme100dlg.h"
#include "plugins/presetlib/dlg/prozesswaermedlg.h"
#include "plugins/presetlib/dlg/trinkwwstationdlg.h"
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"
#include "plugins/presetlib/dlg/wetterdlg.h"
#include "plugins/presetlib/dlg/wwetagedlg.h"
#include "plugins/presetlib/dlg/wwetagegruppedlg.h"
#include "plugins/presetlib/dlg/wwverbraucherdlg.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "plugins/presetlib/wwetagegruppe.h"
#include "plugins/presetlib/wwstation.h"
#include "plugins/storagelib/dlg/bildschirme.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"
#include "plugins/storagelib/wwbereitungsaetze.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// A new fresh-water station in the example's system with the shipped
// station and the example's weather.
TKomponentenPlatz neueStation(TMainForm& f) {
  TKomponentenPlatz station = neueLast(f, "trinkwasserstation", "TWWstation");
  TAbstractKomp* wt = station->findeKomponenteNachKennung("externerWT", "", 0, "");
  station->ersetzeAusDatei(wt, Pfade().Komponentenpfad + UnterOrdner().FrischwasserOrdner +
                                   "StandardFrischwasserstation 25.kom", false);
  station->seturkompdata(DatenIdWetter, &beispielwetter(f));
  bool bereit = true;
  station->vorausrechne(nullptr, bereit, nullptr);
  return station;
}

// A new group of transfer stations in the example's system, its consumers
// prepared on the example's weather as a system prepares them before a run;
// with `etagen` floors.
TKomponentenPlatz neueEtagengruppe(TMainForm& f, int32_t etagen = 2) {
  auto* k = dynamic_cast<TWW_EtagenWUES*>(ErzeugeKomponente("WaErmeuEbergabestation", "TWWEtageWUES_4"));
  if (k == nullptr) throw std::runtime_error("keine WohnungsuEbergabestationen");
  TKomponentenPlatz gruppe(k);
  gruppe->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  gruppe->setzedefaultwerte(0, nullptr);
  for (int32_t i = k->AnzahlEtagen(); i < etagen; ++i) k->fuegeEtageHinzu();
  gruppe->seturkompdata(DatenIdWetter, &beispielwetter(f));
  bool bereit = true;
  gruppe->vorausrechne(nullptr, bereit, nullptr);
  return gruppe;
}

}  // namespace

std::vector<TBildschirm> PresetlibBildschirme() {
  return {
      // The dialogs of the weather and load components.
      {"TWWverbraucherDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // With the circulation switched on for the pictures, so that its page shows.
         TAbstractKomp& verbraucher = komponente(f, "Warmwasserverbraucher");
         uint8_t& zirkulation =
             SelbstRef<TUrKomp>(verbraucher).Parameterbytes()[offsetof(TWWVerbraucherParameter, Zirkulation)];
         const uint8_t vorher = zirkulation;
         zirkulation = 1;
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmWWverbraucherDlg(verbraucher, seite); });
         zirkulation = vorher;
       }},
      {"TWetter_DateiladenDlg",
       [](TMainForm&, TBildschirmAufnahme& a) {
         // On a copy of the program's weather folder, so that the picture
         // leaves neither a catalogue there nor a country in the user's settings.
         TDateiLadenParams parameter;
         QuelClimateConfig::InitKlimaConfig(Pfade(), parameter);
         const std::string kopie = MitPfadtrenner(Pfade().Temppfad) + "bildschirm-wetter/";
         std::filesystem::remove_all(kopie);
         std::filesystem::copy(parameter.Ordner, kopie, std::filesystem::copy_options::recursive);
         parameter.Ordner = kopie;
         parameter.Einstellungsdatei = kopie + "klima_auswahl_land.ini";
         a.Bild(*BildschirmWetterDateiladenDlg(parameter));
         std::filesystem::remove_all(kopie);
       }},
      {"TLastgangDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmLastgangDlg(komponente(f, "Lastgang"))); }},
      {"TWetterDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp& wetter = komponente(f, "Wetter");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmWetterDlg(wetter, seite); });
       }},
      // The heating demand's dialogs on a new heating demand with its
      // defaults on the example's weather.
      {"THeizwaermedlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz heizwaerme = neueHeizwaerme(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmHeizwaermedlg(*heizwaerme, seite); });
       }},
      {"THeizwaermeMonatlichDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz heizwaerme = neueHeizwaerme(f);
         a.Bild(*BildschirmHeizwaermeMonatlichDlg(*heizwaerme));
       }},
      // The heating circuits: the dialog of a new circuit in the example's
      // system, and the picture of both circuits.
      {"THeizkreisdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TAbstractKomp* kreis = ErzeugeKomponente("Heizkreis", "THeizkreis");
         if (kreis == nullptr) throw std::runtime_error("kein Heizkreis");
         kreis->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
         kreis->setzedefaultwerte(0, nullptr);
         a.Bild(*BildschirmHeizkreisdlg(*kreis));
         GibKomponenteFrei(kreis);
       }},
      {"Heizkreisbild",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TAbstractKomp* kreis = ErzeugeKomponente("Heizkreis", "THeizkreis");
         if (kreis == nullptr) throw std::runtime_error("kein Heizkreis");
         kreis->init(true, "", nullptr, nullptr, 0, 0);
         kreis->setzedefaultwerte(0, nullptr);
         auto assistent = std::make_unique<TQUEL_assiData>();
         assistent->Heizungsart = 2;  // radiators and floor heating
         kreis->TSSchnellauslegung(2, assistent.get());
         a.Bild(*BildschirmKomponentenbild(*kreis));
         GibKomponenteFrei(kreis);
       }},
      // The process-heat loads, new in the example's system.
      {"TProzesswaermeDLG",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz last = neueLast(f, "ProzesswaErme", "TProzesswaerme");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmProzesswaermeDLG(*last, seite); });
       }},
      {"TProzesswaerme100DLG",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz last = neueLast(f, "ProzesswaErme100", "TProzesswaerme100");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmProzesswaerme100DLG(*last, seite); });
       }},
      // The fresh-water station with the shipped station: its dialog, and its
      // picture with the exchanger and with the pipes only.
      {"TTrinkWWstationdlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz station = neueStation(f);
         a.Bild(*BildschirmTrinkWWstationdlg(*station));
       }},
      {"WWstationbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz station = neueStation(f);
         a.Bild(*BildschirmKomponentenbild(*station));
         station->seturkompdata(DatenIdNurVerrohrung, nullptr);
         station->setBild(nullptr);  // drawn anew with pipes only
         a.Bild(*BildschirmKomponentenbild(*station), "NurVerrohrung");
       }},
      // Hot water per floor: the group's dialog with its two floors and a
      // floor's dialog, each new in the example's system on its weather;
      // a floor's picture and the group's with one, two, three and five
      // floors, each with the parts the scheme draws.
      {"T_DLG_WUES_TWW_Etagen",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gruppe = neueEtagengruppe(f);
         a.Bild(*BildschirmDLG_WUES_TWW_Etagen(*gruppe));
       }},
      {"TTrinkWWEtagedlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gruppe = neueEtagengruppe(f);
         a.Bild(*BildschirmTrinkWWEtagedlg(*gruppe->getUnterkomponenten()[0]));
       }},
      {"Etagenbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz gruppe = neueEtagengruppe(f, 1);
         TAbstractKomp& etage = *gruppe->getUnterkomponenten()[0];
         TPunkt ende;
         etage.initpaint({0, 0}, ende, true);
         zeigeBild(a, baumbild(etage), "");
       }},
      {"Etagengruppenbild",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (int32_t etagen : {1, 2, 3, 5}) {
           TKomponentenPlatz gruppe = neueEtagengruppe(f, etagen);
           TPunkt ende;
           gruppe->initpaint({0, 200}, ende, true);
           zeigeBild(a, baumbild(*gruppe), std::to_string(etagen));
         }
       }},
  };
}
