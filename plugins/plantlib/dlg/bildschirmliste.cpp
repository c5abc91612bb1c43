// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the standard system types: their schemes, dialogs and years' energy flows,
// the system control, the energy-saving regulation dialog and the store test
// benches.

#include <QLabel>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/dlg/kollektorfeld2wtdlg.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/collectorlib/kollektorfelder2wt.h"
#include "plugins/collectorlib/solarkreis.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/dlgsaelektro.h"
#include "plugins/plantlib/dlg/dlgsakombi.h"
#include "plugins/plantlib/dlg/dlgsaorvata1.h"
#include "plugins/plantlib/dlg/dlgsapufferfws.h"
#include "plugins/plantlib/dlg/dlgsapufferspeicher.h"
#include "plugins/plantlib/dlg/dlgsapw_1.h"
#include "plugins/plantlib/dlg/dlgsapw_3.h"
#include "plugins/plantlib/dlg/dlgsaseravon1.h"
#include "plugins/plantlib/dlg/dlgsatest.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypa_nurhzg.h"
#include "plugins/plantlib/dlg/dlgsatypa_spanisch.h"
#include "plugins/plantlib/dlg/dlgsatypa_wthzg.h"
#include "plugins/plantlib/dlg/dlgsatypb.h"
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypbdft.h"
#include "plugins/plantlib/dlg/dlgsatypsiphon.h"
#include "plugins/plantlib/dlg/enevsimulationprogressdlg.h"
#include "plugins/plantlib/dlg/heizkurvedlg.h"
#include "plugins/plantlib/dlg/systemregelungdlg.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/presetlib/warmwasserverbraucher.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// A new variant of the type-A system with a solar circuit of two loops with
// the example's collectors and an external heat exchanger.
TKomponentenPlatz neueAnlageTypAOW(TMainForm& f) {
  TKomponentenPlatz ow(ErzeugeKomponente("Solaranlagen", "TSAtypAOW"));
  if (!ow) throw std::runtime_error("keine Anlage vom Typ A mit Solarkreis");
  ow->init(true, "Typ A Solarkreis", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  richteSolarkreisEin(f, dynamic_cast<TSolarkreis&>(*ow->getUnterkomponenten()[2]), 2, true);
  ow->setzekomponenten();
  return ow;
}

// A new variant of the type-A system with space heating with its defaults,
// in the example's window.
TKomponentenPlatz neueAnlageTypAHzg(TMainForm& f) {
  TKomponentenPlatz hzg(ErzeugeKomponente("Solaranlagen", "Tsatypa_hzg"));
  if (!hzg) throw std::runtime_error("keine Anlage vom Typ A mit Heizung");
  hzg->init(true, "Typ A Heizung", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  return hzg;
}

// A new test bench of that class in the example's variant window.
TKomponentenPlatz neueTestbank(TMainForm& f, const char* klasse) {
  TKomponentenPlatz bank(ErzeugeKomponente("Solaranlagen", klasse));
  if (!bank) throw std::runtime_error(std::string("kein Pruefstand ") + klasse);
  bank->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
  return bank;
}

// A copy of the example's system whose hot-water consumer has a circulation.
TKomponentenPlatz mitZirkulation(TMainForm& f) {
  TKomponentenPlatz kopie = KopiereKomponentenbaum(anlage(f), KomponentenFabrik(), anlage(f).getFensterHandleRef());
  auto* k = SelbstAls<TUrKomp>(kopie->findeKomponente("Warmwasserverbraucher"));
  if (k == nullptr || k->Parameterbytes().size() < sizeof(TWWVerbraucherParameter))
    throw std::runtime_error("der Warmwasserverbraucher des Beispiels hat keine Parameter");
  reinterpret_cast<TWWVerbraucherParameter*>(k->Parameterbytes().data())->Zirkulation = 1;
  return kopie;
}

// The scheme of a system as the picture of the whole system, which the host
// may ask for.
std::unique_ptr<QLabel> gesamtbildSchema(TAbstractKomp& anlage) {
  struct TZurueck {
    ~TZurueck() { Pfade().AlternativeSchemabilder = false; }
  } zurueck;
  Pfade().AlternativeSchemabilder = true;
  return BildschirmSchema(anlage);
}

}  // namespace

std::vector<TBildschirm> PlantlibBildschirme() {
  return {
      // The type-A system's dialog and scheme, and the system-control dialogs.
      {"TSATypADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(anlage(f), seite); });
       }},
      {"Anlagenschema",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(anlage(f)));
         a.Bild(*BildschirmSchema(*mitZirkulation(f)), "Zirkulation");
       }},
      {"TEnEVSimulationProgressDlg", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmEnEVFortschritt(120)); }},
      // The energy-saving regulation dialog's pages on the type-A example.
      {"TDlgEnEVDialog",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         // The heating page of a new type-A system with space heating, of
         // which no example ships.
         a.Bild(*BildschirmEnEVDialog(*neueAnlageTypAHzg(f), EnEVSeite::Heizung), "Heizung-TypAHzg");
         // Every page of the type-A example after the simulation's year.
         const std::pair<EnEVSeite, const char*> seiten[] = {
             {EnEVSeite::Allgemeines, "Allgemeines"},         {EnEVSeite::Gebaeude, "Gebaeude"},
             {EnEVSeite::Warmwasser, "Warmwasser"},           {EnEVSeite::Heizung, "Heizung"},
             {EnEVSeite::Randbedingungen, "Randbedingungen"}, {EnEVSeite::Normrechnung, "Normrechnung"},
             {EnEVSeite::Solarertrag, "Solarertrag"},         {EnEVSeite::Simulation, "Simulationsergebnisse"}};
         for (const auto& [seite, name] : seiten)
           a.Bild(*BildschirmEnEVDialog(anlage(f), seite, EnEVStandardparameter(), true), name);
         // The heating page of a system with heating support, in both input kinds.
         TKomponentenPlatz hzg = beispielAnlage(f, "Tsatypb_hzg");
         EnEVParameterblock block = EnEVStandardparameter();
         for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Erzeuger[monat] = 100.0 * std::abs(6 - monat);
         a.Bild(*BildschirmEnEVDialog(*hzg, EnEVSeite::Heizung, block), "Heizung-Erzeugerwaermeabgabe");
         block.Eingabeart = 1;
         for (int monat = 0; monat < 12; ++monat) block.Heizwaerme_Nutzenergie[monat] = 80.0 * std::abs(6 - monat);
         a.Bild(*BildschirmEnEVDialog(*hzg, EnEVSeite::Heizung, block), "Heizung-Nutzenergie");
         a.Bild(*BildschirmEnEVDialog(*hzg, EnEVSeite::Randbedingungen, block), "Randbedingungen-Heizung");
       }},
      {"TCorvellSystemregelungDLG", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmSystemregelung()); }},
      {"Tdlgbetriebszeiten", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmBetriebszeiten()); }},
      {"THeizkurveDLG", [](TMainForm&, TBildschirmAufnahme& a) { a.Bild(*BildschirmHeizkurve()); }},
      // A new variant of the type-A system with space heating: its scheme,
      // its dialog and the dialog of its collector field.
      {"Anlagenschema_TypAHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*neueAnlageTypAHzg(f))); }},
      {"TSATypHzgADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = neueAnlageTypAHzg(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypHzgADlg(*hzg, seite); });
       }},
      {"TKollektorfeld2WTDlg_TypAHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = neueAnlageTypAHzg(f);
         auto& feld = dynamic_cast<TKollektorfelder2WT&>(*hzg->getUnterkomponenten()[HzgPlatzKollektorfeld]);
         jedeSichtbareSeite(a, [&](int seite) {
           auto dialog = std::make_unique<TKollektorfeld2WTDlg>();
           dialog->SetzeWTOption(feld.WTOptionHzg());
           return GezeigterDialog(std::move(dialog), feld, seite);
         });
       }},
      // A new variant of the type-A system with a solar circuit of two loops
      // and an exchanger: its scheme, its dialog and its circuit's dialog.
      {"Anlagenschema_TypAOW",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*neueAnlageTypAOW(f))); }},
      {"TSATypADlg_TypAOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ow = neueAnlageTypAOW(f);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*ow, seite); });
       }},
      {"TSolarkreisDlg_TypAOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ow = neueAnlageTypAOW(f);
         TAbstractKomp& kreis = *ow->getUnterkomponenten()[2];
         jedeSichtbareSeite(
             a, [&](int seite) { return GezeigterDialog(std::make_unique<TSolarkreisDlg>(), kreis, seite); });
       }},
      // The energy flows of the buffer-store system's year (the example
      // variant run in 6-minute steps) in the template of the buffer systems
      // with fresh-water station.
      {"Efluss-Pufferspeicher",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPufferspeicher", "A12"); }},
      // The year of the buffer-store system with fresh-water station in the
      // same template.
      {"Efluss-A12",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPufferFWWStation", "A12"); }},
      // The schemes of the two-store systems of the example of the system
      // types: with a collector field and with a solar circuit of one loop.
      {"Anlagenschema_TypB", [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, 0))); }},
      {"Anlagenschema_TypBOW",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, 1))); }},
      {"TSATypBDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, 0);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypBDlg(*b, seite); });
       }},
      {"TSATypBDlg_TypBOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz ow = beispielAnlage(f, 1);
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypBDlg(*ow, seite); });
       }},
      // The schemes of the directly fired two-store systems of the example.
      // Each also as the picture of the whole system.
      {"Anlagenschema_TypBDFT",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAtypB_DFT")));
         a.Bild(*gesamtbildSchema(*beispielAnlage(f, "TSAtypB_DFT")), "Gesamtbild");
       }},
      {"Anlagenschema_TypBDFTextWT",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAtypB_DFT_extWT")));
         a.Bild(*gesamtbildSchema(*beispielAnlage(f, "TSAtypB_DFT_extWT")), "Gesamtbild");
       }},
      // The dialogs of the two-store systems with a directly fired standby
      // store on the example's variants.
      {"TSAtypB_DFT_Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, "TSAtypB_DFT");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAtypB_DFT_Dlg(*b, seite); });
       }},
      {"TSAtypB_DFT_extWT_Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz b = beispielAnlage(f, "TSAtypB_DFT_extWT");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAtypB_DFT_extWT_Dlg(*b, seite); });
       }},
      // The station system of the example of the system types: its scheme
      // and its dialog.
      {"Anlagenschema_Wohnungsstationen",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSA_spanisch"))); }},
      {"TSATypA_spanischDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz stationen = beispielAnlage(f, "TSA_spanisch");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypA_spanischDlg(*stationen, seite); });
       }},
      // The type-B system with space heating of the same example.
      {"Anlagenschema_TypBHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypb_hzg"))); }},
      {"TSATypBHzgDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = beispielAnlage(f, "Tsatypb_hzg");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypBHzgDlg(*hzg, seite); });
       }},
      // The heating-only system of the same example.
      {"Anlagenschema_NurHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAtypA_Nur_Hzg"))); }},
      {"TSAtypA_nur_HzgDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = beispielAnlage(f, "TSAtypA_Nur_Hzg");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAtypA_nur_HzgDlg(*hzg, seite); });
       }},
      // The thermosiphon system of the example of the system types.
      {"Anlagenschema_Thermosiphon",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TsaTypSiphon"))); }},
      {"TSaTypSiphonDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz siphon = beispielAnlage(f, "TsaTypSiphon");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSaTypSiphonDlg(*siphon, seite); });
       }},
      // The once-through heater systems of the same example: their schemes
      // and the type-A dialog on each.
      {"Anlagenschema_Durchlauf",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypa_Durchlauf"))); }},
      {"Anlagenschema_DurchlaufOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypa_DurchlaufOW")));
       }},
      {"TSATypADlg_Durchlauf",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz d = beispielAnlage(f, "Tsatypa_Durchlauf");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*d, seite); });
       }},
      {"TSATypADlg_DurchlaufOW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz d = beispielAnlage(f, "Tsatypa_DurchlaufOW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*d, seite); });
       }},
      // The type-A system with heating through a heat exchanger of the same
      // example.
      {"Anlagenschema_TypAWTHzg",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsatypa_WThzg"))); }},
      {"TSATypWTHzgADlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hzg = beispielAnlage(f, "Tsatypa_WThzg");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypWTHzgADlg(*hzg, seite); });
       }},
      // The buffer-store system with system controller of the same example,
      // plain and with the controller's picture selected.
      {"Anlagenschema_Pufferspeicher",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferspeicher");
         a.Bild(*BildschirmSchema(*puffer));
         // The controller's picture stands above the store's.
         TAbstractKomp* speicher = puffer->findeKomponenteNachKennung("Speicher", "Tspeicher03", 0, "");
         if (speicher == nullptr) throw std::runtime_error("die Pufferanlage hat keinen Speicher");
         const TKomponentenKennung& k = *speicher->getKennungPtr();
         a.Bild(*BildschirmSchema(*puffer, {k.ZeichenX + 25, k.ZeichenY - 30}), "Regler");
       }},
      // The manufacturer's buffer-store system of its example: its scheme.
      {"Anlagenschema_Seravon1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSASeravon1"))); }},
      // The buffer-store systems with fresh-water station of their examples,
      // with the collector field and on a solar circuit.
      {"Anlagenschema_PufferFWWStation",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPufferFWWStation")));
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPufferFWWStationOW")), "Solarkreis");
       }},
      // The dialog of both on the system with the collector field, each page
      // it shows.
      {"TSAPufferFWSDLG_A12",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferFWWStation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPufferFWSDLG(*puffer, seite); });
       }},
      // The catalogue buffer system A1's dialog on its example, each page
      // it shows, and the example's year in its energy-flow template.
      {"TSAOrvatA1Dlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz a6 = beispielAnlage(f, "TSAOrvatA1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAOrvatA1Dlg(*a6, seite); });
       }},
      {"Efluss-A6", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAOrvatA1", "A6"); }},
      // Its dialog, each page it shows.
      {"TDLG_SAPufferspeicher",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferspeicher");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmDLG_SAPufferspeicher(*puffer, seite); });
       }},
      // The buffer-store system with three connections of the same example:
      // its scheme with the circulation exchanger and its dialog's pages with
      // the circulation box.
      {"Anlagenschema_C5",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPufferspeicher3anbindungen")));
       }},
      {"TDLG_SAPufferspeicher_C5",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAPufferspeicher3anbindungen");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmDLG_SAPufferspeicher(*puffer, seite); });
       }},
      // The combination-store system of the example: its scheme and its
      // dialog's pages.
      {"Anlagenschema_A5",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsakombi"))); }},
      {"TSAKombiDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "Tsakombi");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      // Its year's energy flows in the template of its type.
      {"Efluss-A5",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "Tsakombi", "A5-Alt"); }},
      // The combi-buffer system of its example: its scheme, its dialog's
      // pages and its year's energy flows.
      {"Anlagenschema_Kombipuffer",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsakombipuffer"))); }},
      {"TSAKombiDlg_Kombipuffer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "Tsakombipuffer");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      {"Efluss-A5.5",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "Tsakombipuffer", "A5.5"); }},
      // The combination-store system with fresh-water station of its
      // example: its scheme and its dialog's pages.
      {"Anlagenschema_A11",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombiFWStation")));
       }},
      {"TSAKombiDlg_A11",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TSAKombiFWStation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      // The combination-store system on a solar circuit of its example, and
      // with a circuit of two loops; its dialog's pages and its year's
      // energy flows.
      {"Anlagenschema_A5-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAkombi_OW")));
         TKomponentenPlatz zwei = beispielAnlage(f, "TSAkombi_OW");
         SelbstRef<TStdSA>(*zwei).kollektorkreishinzufuegen();
         a.Bild(*BildschirmSchema(*zwei), "ZweiKreise");
       }},
      {"TSAKombiDlg_OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TSAkombi_OW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      {"Efluss-A5-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAkombi_OW", "A5"); }},
      // The combi-buffer system on a solar circuit of its example, and with
      // a circuit of two loops; its dialog's pages and its year's energy
      // flows.
      {"Anlagenschema_Kombipuffer-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombipuffer_OW")));
         TKomponentenPlatz zwei = beispielAnlage(f, "TSAKombipuffer_OW");
         SelbstRef<TStdSA>(*zwei).kollektorkreishinzufuegen();
         a.Bild(*BildschirmSchema(*zwei), "ZweiKreise");
       }},
      {"TSAKombiDlg_Kombipuffer-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TSAKombipuffer_OW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      {"Efluss-Kombipuffer-OW",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAKombipuffer_OW", "A5.5"); }},
      // The buffer store with fresh-water station and heating of the same
      // example: its scheme, its dialog's pages and its year's energy flows
      // in the template of its type.
      {"Anlagenschema_A18",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombiPufferFWWstation")));
       }},
      {"TSAPufferFWSDLG_A18",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAKombiPufferFWWstation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPufferFWSDLG(*puffer, seite); });
       }},
      {"Efluss-A18",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAKombiPufferFWWstation", "A18"); }},
      // The buffer store with fresh-water station and boiler-fed heating of
      // the same example: its scheme with the valve, its dialog's pages and
      // its year's energy flows in the template of its type.
      {"Anlagenschema_A17",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAKombispeicherFWWstation")));
       }},
      {"TSAPufferFWSDLG_A17",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz puffer = beispielAnlage(f, "TSAKombispeicherFWWstation");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPufferFWSDLG(*puffer, seite); });
       }},
      {"Efluss-A17",
       [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAKombispeicherFWWstation", "A17"); }},
      // The process-heat system without store of the same example: its
      // scheme, its dialog's pages and its year's energy flows in the
      // template of its type.
      {"Anlagenschema_A15",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_3"))); }},
      {"TSAPW_3DLG_A15",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAPW_3");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPW_3DLG(*anlage, seite); });
       }},
      {"Efluss-A15", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_3", "A15"); }},
      // The manufacturer's buffer-store system of the same example: its
      // dialog's visible pages.
      {"TSolaranlageDlg_Seravon1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSASeravon1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSolaranlageDlg(*anlage, seite); });
       }},
      // The process-heat systems with a buffer store of the same example (the
      // boiler on the store, "A13", and in series on the supply, "A14"):
      // their schemes, their dialog's pages on the first and their years'
      // energy flows in the templates of their types.
      {"Anlagenschema_A13",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_1"))); }},
      {"Anlagenschema_A14",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_2"))); }},
      // The catalogue buffer system A1 of the same example: its scheme.
      {"Anlagenschema_A6",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAOrvatA1"))); }},
      {"TSAPW_1DLG_A13",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAPW_1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPW_1DLG(*anlage, seite); });
       }},
      {"Efluss-A13", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_1", "A13"); }},
      {"Efluss-A14", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_2", "A14"); }},
      // The same on the general tank ("A14.1").
      {"Anlagenschema_A14.1",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TSAPW_2_1"))); }},
      {"TSAPW_1DLG_A14.1",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz anlage = beispielAnlage(f, "TSAPW_2_1");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAPW_1DLG(*anlage, seite); });
       }},
      {"Efluss-A14.1", [](TMainForm& f, TBildschirmAufnahme& a) { zeigeJahresschema(f, a, "TSAPW_2_1", "A14.1"); }},
      // The heating-rod systems of the example of the system types: their
      // schemes and their dialog on each.
      {"Anlagenschema_Elektro",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "Tsaelektro"))); }},
      {"Anlagenschema_ElektroOW",
       [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmSchema(*beispielAnlage(f, "TsaelektroOW"))); }},
      {"TSAElektroDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz e = beispielAnlage(f, "Tsaelektro");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAElektroDlg(*e, seite); });
       }},
      {"TSAElektroDlg_OW",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz e = beispielAnlage(f, "TsaelektroOW");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAElektroDlg(*e, seite); });
       }},
      // The store test benches, each with a test-rig sequence chosen.
      {"TSATestWWSpBivDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz bank = neueTestbank(f, "TSATestWWSPBIV");
         a.Bild(*BildschirmSATestWWSpBivDlg(*bank, a.Ablage("Speicherversuch.dat")));
       }},
      {"TSATestKombiSpDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz bank = neueTestbank(f, "TSATestKombiSp");
         a.Bild(*BildschirmSATestKombiSpDlg(*bank, a.Ablage("Kombiversuch.dat")));
       }},
  };
}
