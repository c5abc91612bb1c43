// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the energy balance windows, the energy-flow schema and its editor.

#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/bilanz/dlg/bilanzdlg.h"
#include "app/bilanz/dlg/dlgenergiebilanzschema.h"
#include "app/bilanz/dlg/pruefbilanzdlg.h"
#include "app/bilanz/variantenbilanz.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/berichtsgrafiken.h"
#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "app/start/commandline.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/stdsa.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/bildschirme/bildschirme.h"

namespace {

// The balance window of a system that has run its year: its table and its
// Sankey tab. A balance that does not close fails the screen.
void bilanzfenster(TBildschirmAufnahme& a, TAbstractKomp& system, TBilanzDlg& dialog) {
  dialog.Tabelle().InitTabelle(system.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(system, dialog.Tabelle());
  if (!pruefung.Meldung.empty()) throw std::runtime_error("die Bilanz meldet: " + pruefung.Meldung);
  dialog.Tabelle().SetzeAnlagenname(system.getKennungPtr()->Name.str());
  a.Bild(dialog);
  dialog.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
  a.Bild(dialog, "Sankey");
}

// The balance window of a variant of the bundled system types after its
// year in a batch run.
void beispielbilanz(TMainForm& f, TBildschirmAufnahme& a, const std::string& name) {
  const std::string variante = MitPfadtrenner(Pfade().Programmpfad) + "Examples/Beispiel Anlagentypen/" + name + ".var";
  const TKomponentenPlatz system = SimuliereBatchjahr(variante, 6, 60, [](TSimZeit&) { return true; });
  if (!system) throw std::runtime_error("das Beispiel " + name + " rechnet kein Jahr");
  TBilanzDlg dialog(&f, *f.GibProjektManager()->AktuellesProjekt());
  bilanzfenster(a, *system, dialog);
}

}  // namespace

std::vector<TBildschirm> BilanzBildschirme() {
  return {
      // The example's energy balance after a whole year: the table, the
      // Sankey tab and the printed report.
      {"TBilanzDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TVariante& variante = f.AktiveVariante()->Variante();
         if (!variante.GanzjahresErgebnisse()) {
           variante.SetzeGanzjahreslauf();
           if (!variante.Simuliere()) throw std::runtime_error("das Beispiel rechnet kein Jahr");
         }
         TBilanzDlg dialog(&f, *f.GibProjektManager()->AktuellesProjekt());
         bilanzfenster(a, anlage(f), dialog);
         Bilanzbericht(f, a, dialog);
       }},
      // The balance of a system whose solar circuit's loops supply the
      // collector heat, after its year in a batch run.
      {"TBilanzDlg_Solarkreis",
       [](TMainForm& f, TBildschirmAufnahme& a) { beispielbilanz(f, a, "Typ B mit Solarkreis"); }},
      // The balances of the large system A2, whose two stores each lose
      // heat, and of a pool that gains heat by radiation.
      {"TBilanzDlg_KatalogsystemA2",
       [](TMainForm& f, TBildschirmAufnahme& a) { beispielbilanz(f, a, "Katalogsystem A2"); }},
      {"TBilanzDlg_SchwimmbadB6", [](TMainForm& f, TBildschirmAufnahme& a) { beispielbilanz(f, a, "Schwimmbad B6"); }},
      // The check table of the example and of a copy with a store of twice
      // the volume.
      {"TDlgBilanz_AltQS",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TDlgBilanz_AltQS dialog(&f);
         ErfasseVorlagenbilanz(anlage(f), dialog.Tabelle());
         const std::unique_ptr<TVariante> kopie = kopieMitGroesseremSpeicher(f);
         ErfasseVorlagenbilanz(*kopie->Anlage(), dialog.Tabelle());
         dialog.resize(900, 620);
         a.Bild(dialog);
       }},
      // The energy-flow schema of the example's whole year as the presentation
      // report gets it: its largest flow is exactly the template's widest
      // arrow. Then the same energies in the template of the type with a
      // solar circuit, which shows the same flows.
      {"Efluss",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> variante = beispieljahr(f);
         const std::unique_ptr<TMainInfo> info = variante->FuelleMainInfo();
         const std::unique_ptr<TEnergyBalanceSchema> schema = Energieflussbild(*variante->Anlage(), *info);
         if (!schema->HatDokument()) throw std::runtime_error("das Beispiel hat kein Energiebilanzschema");
         const pugi::xml_node kopf = schema->Dokument().document_element().child("head");
         double breiteste = 0.0;
         for (pugi::xml_node pfeil : schema->Objekte().children("arrow"))
           breiteste = std::max(breiteste, TEnergyBalanceSchema::LiesZahl(pfeil, "width"));
         std::array<double, AnzahlBilanzenergien> energien{};
         variante->Anlage()->geturkompdata(DatenIdEnergiebilanz, energien.data());
         const double groesste = *std::max_element(energien.begin(), energien.end());
         if (std::abs(breiteste - TEnergyBalanceSchema::LiesZahl(kopf, "maxarrowwidth")) > 1e-6 || !(groesste > 0.0) ||
             std::abs(TEnergyBalanceSchema::LiesZahl(kopf, "maxenergy") - groesste) > 1e-6 * groesste)
           throw std::runtime_error("der groeszte Fluss des Energiebilanzschemas ist nicht maxarrowwidth breit");
         zeigeBild(a, QImage(QString::fromStdString(Energieflussbilddatei())), "");

         TEnergyBalanceSchema ow(Pfade().BinBilderpfad);
         ow.Schablonenordner = MitPfadtrenner(Pfade().Programmpfad) + "Reports/";
         ow.LadeSchablone(AnlagentypNummer("A1"));
         pugi::xml_node wurzel = ow.Dokument().document_element();
         variante->Anlage()->FillEnergieSchema(wurzel, *info);
         ow.Bildbreite = 1150;
         ow.Bildhoehe = 896;
         const QImage bild = dynamic_cast<TQtBild&>(ow.Zeichne()).Bild();
         zeigeBild(a, bild, "TypAOW");
       }},
      // The energy-balance schema editor: test mode on the example's template
      // filled with the energies of its whole year, then edit mode on the
      // shipped template with the arrow of the solar energy to the store
      // selected.
      {"TDLGEnergieBilanzSchema",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> variante = beispieljahr(f);
         const std::unique_ptr<TMainInfo> info = variante->FuelleMainInfo();
         TDLGEnergieBilanzSchema dialog(&f);
         dialog.Anlage = variante->Anlage();
         dialog.Hauptinfo = info.get();
         dialog.LadeAnlagenSchema();
         if (!dialog.Editor().HatDokument()) throw std::runtime_error("das Beispiel hat kein Energiebilanzschema");
         a.Bild(dialog);
         const std::string vorlage = MitPfadtrenner(Pfade().Programmpfad) + "Reports/EBS_A1.xml";
         const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& d) {
           static_cast<QFileDialog&>(d).selectFile(QtText(vorlage));
           return static_cast<int>(QDialog::Accepted);
         });
         dialog.findChild<QRadioButton*>("RB_Edit")->click();
         SetzeDialogOeffner(vorher);
         const QPointF pfeil(275, 325);
         QMouseEvent druecken(QEvent::MouseButtonPress, pfeil, pfeil, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         dialog.BOX_DrawAreaMouseDown(druecken);
         QMouseEvent loslassen(QEvent::MouseButtonRelease, pfeil, pfeil, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
         dialog.BOX_DrawAreaMouseUp(loslassen);
         if (!TSchemaEditor::IstPfeil(dialog.Editor().Auswahl)) throw std::runtime_error("kein Pfeil ausgewaehlt");
         a.Bild(dialog, "Bearbeiten");
       }},
  };
}
