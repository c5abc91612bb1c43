// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the air collectors, their circuit and product data, and the air systems.

#include <QLabel>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/satz.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/produkte/produktdatenbank.h"
#include "plugins/airlib/dlg/dlgluftkollektor.h"
#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"
#include "plugins/airlib/dlg/dlgsaair1.h"
#include "plugins/airlib/dlg/luftkollektordialogbuilder.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/luftkollektordbkonfig.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/buildinglib/gebaeudeparameter.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/storagelib/wwbereitunghzgsaetze.h"
#include "plugins/storagelib/wwbereitungsaetze.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// A new air-collector circuit with its defaults in the example's system,
// prepared on the example's weather as an air system prepares it.
TKomponentenPlatz neuerLuftkreis(TMainForm& f) {
  TKomponentenPlatz kreis(ErzeugeKomponente("solarair", "QuelarAirCircuit"));
  if (!kreis) throw std::runtime_error("kein Luftkollektorkreis");
  kreis->init(true, "", anlage(f).getFensterHandleRef(), &anlage(f), 0, 0);
  TSatz wetter(&beispielwetter(f));
  bool bereit = true;
  kreis->vorausrechne(&wetter, bereit, nullptr);
  return kreis;
}

// The scheme of an air system's example in fresh air or recirculation, with
// the building heating with its boiler or not: the system set up again as
// a loaded variant is.
void zeigeLuftschema(TMainForm& f, TBildschirmAufnahme& a, const std::string& klasse, bool umluft, bool mitKessel,
                     const std::string& name) {
  TKomponentenPlatz anlage = beispielAnlage(f, klasse);
  dynamic_cast<TUrKomp&>(*anlage).Parameterbytes()[offsetof(TSAAirData, Umluft)] = umluft ? 1 : 0;
  TAbstractKomp* gebaeude = anlage->findeKomponente("BuildingModels");
  if (gebaeude == nullptr) throw std::runtime_error("die Anlage " + klasse + " hat kein GebaEude");
  dynamic_cast<TUrKomp&>(*gebaeude).Parameterbytes()[offsetof(Gebaeudeparameter, HeizungAn)] = mitKessel ? 1 : 0;
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  anlage->initrechne(false, nullptr);
  a.Bild(*BildschirmSchema(*anlage), name);
}

}  // namespace

std::vector<TBildschirm> AirlibBildschirme() {
  return {
      // The air collectors: the circuit's dialog, the collector's, and the
      // product selection and editor on the air-collector database.
      {"TDlgSolarAirCircuit",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerLuftkreis(f);
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TDlgSolarAirCircuit>(), *kreis, seite); });
       }},
      {"TDlgSolarAirCollector",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kreis = neuerLuftkreis(f);
         TAbstractKomp* kollektor = static_cast<QuelarAirCircuit&>(*kreis).Kollektor();
         if (kollektor == nullptr) throw std::runtime_error("der Luftkollektorkreis hat keinen Kollektor");
         jedeSichtbareSeite(a, [&](int seite) {
           return GezeigterDialog(std::make_unique<TDlgSolarAirCollector>(), *kollektor, seite);
         });
       }},
      {"TDlgComponentSelection",
       [](TMainForm&, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "AirCollectorRepository");
         QuelarAirCollectorDBDialogConfig konfiguration;
         TProduktauswahl auswahl;
         auswahl.Repository = repository.get();
         auswahl.Favoritendatei = Pfade().Favoritendatei;
         auswahl.Konfiguration = &konfiguration;
         a.Bild(*BildschirmKomponentenauswahl(auswahl, "Ventara Luftsolar GmbH"), "Luftkollektor");
       }},
      {"TDlgComponent",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::unique_ptr<TRepository> repository = HoleRepository(Pfade().Datenbank, "AirCollectorRepository");
         QuelarAirCollectorDBDialogConfig konfiguration;
         QuelarAirCollectorDialogBuilder builder;
         std::shared_ptr<TProdukt> produkt = repository->GetProductByNameAndCompanyName("PA Wallrun 3",
                                                                                        "Prairie Airheat Corp.");
         if (!produkt) throw std::runtime_error("die Produktdatenbank hat keinen Luftkollektor PA Wallrun 3");
         std::unique_ptr<TDlgComponent> editor = builder.CreateDialog(&f);
         editor->ShowProduct(produkt, *repository, konfiguration);
         editor->show();
         for (int seite = 0; seite < editor->PageControlTabSheets->count(); ++seite) {
           editor->PageControlTabSheets->setCurrentIndex(seite);
           a.Bild(*editor, "Luftkollektor " + editor->PageControlTabSheets->tabText(seite).toStdString());
         }
       }},
      // The air systems of the example: their schemes in fresh air and in
      // recirculation, with and without the boiler heating the building,
      // their years' energy flows and their dialog, each page it shows.
      {"Anlagenschema_LK",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* klasse : {"TSAAir1", "TSAAirTWW"})
           for (bool umluft : {false, true})
             for (bool kessel : {true, false})
               zeigeLuftschema(f, a, klasse, umluft, kessel,
                               std::string(klasse) + (umluft ? "_Umluft" : "_Frischluft") +
                                   (kessel ? "" : "_ohne_Kessel"));
       }},
      {"Efluss-LK", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAAir1", "LK"); }},
      {"Efluss-LK-TWW", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAAirTWW", "LK-TWW"); }},
      {"TDlgSAAir1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAAir1");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TDlgSAAir1>(), *anlage, seite); });
       }},
      // The presentation report of the air system made from its template,
      // with its preview.
      {"Kurzbericht_LK",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         Praesentationsbericht(f, a, "Hzg-System Luftkollektoren", "Luftkollektoranlage", "Kurzbericht_LK");
       }},
      {"TDlgSAAir1_TWW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAAirTWW");
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TDlgSAAir1>(), *anlage, seite); });
       }},
  };
}
