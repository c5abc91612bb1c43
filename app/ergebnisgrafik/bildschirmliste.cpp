// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the result charts: their axis and title dialogs, the chart model, the curve
// choice, the report's diagrams and the chart windows.

#include <QImage>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ergebnisgrafik/auswahl/grafbaumform.h"
#include "app/ergebnisgrafik/auswahl/kurvenauswahlsavedlg.h"
#include "app/ergebnisgrafik/dlg/bildschirme.h"
#include "app/ergebnisgrafik/dlg/titeldlg.h"
#include "app/ergebnisgrafik/dlg/xachsedlg.h"
#include "app/ergebnisgrafik/dlg/yachsedlg.h"
#include "app/ergebnisgrafik/dlg/zeitachsedlg.h"
#include "app/ergebnisgrafik/fenster/bildschirme.h"
#include "app/ergebnisgrafik/fenster/dreidgrafikfenster.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/ergebnisgrafik/grafikaufbau.h"
#include "app/ergebnisgrafik/zoom.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/projekte/berichtsgrafiken.h"
#include "app/projekte/variante.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

namespace fs = std::filesystem;

namespace {

// The result file of the example's whole year.
std::string beispielergebnis(TMainForm& f) { return beispieljahr(f)->Ergebnisdatei(); }

// The graph model of the example's result columns "T-Koll VL", "T-SP mittel",
// "E-KK" and "E-TWW" over a whole year, fonts for a drawing `breite` pixels
// wide.
const std::vector<std::string> Beispielspalten = {"T-Koll VL", "T-SP mittel", "E-KK", "E-TWW"};

std::unique_ptr<TGrafikModell> beispielgrafik(TMainForm& f, int32_t breite) {
  auto modell = ErgebnisgrafikModell(beispielergebnis(f), Beispielspalten, nullptr, breite);
  if (!modell) throw std::runtime_error("das Ergebnis des Beispiels gibt keine Grafik");
  return modell;
}

}  // namespace

std::vector<TBildschirm> ErgebnisgrafikBildschirme() {
  return {
      {"TYAchseDlg", [](TMainForm& f, TBildschirmAufnahme& a) { a.Bild(*BildschirmYAchseDlg(*beispielgrafik(f, 800))); }},
      {"Grafikmodell",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         constexpr int Breite = 1200, Hoehe = 800;
         auto modell = beispielgrafik(f, Breite);
         zeigeBild(a, Grafikbild(*modell, Breite, Hoehe), "Jahr");
         modell->Zeitachse->Z.Fensteranfang = 151 * 1440.0;  // 1 June
         modell->ZeigeWoche();
         zeigeBild(a, Grafikbild(*modell, Breite, Hoehe), "Woche");
       }},
      // The graph after a drag over March and April of the year (the month
      // view), then over ten days of it (the week view).
      {"Zoom",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         constexpr int Breite = 1200, Hoehe = 800;
         constexpr double Tag = 1440;
         auto modell = beispielgrafik(f, Breite);
         Grafikbild(*modell, Breite, Hoehe);
         const auto bei = [&](double t, double hoehe) {
           return TPunkt{modell->Metaobjekt->ZeitZuPixelX(t), modell->PlotY(hoehe)};
         };
         if (!Zoome(*modell, bei(60 * Tag, 0.95), bei(120 * Tag, 0.05)))
           throw std::runtime_error("die Grafik laesst sich nicht zoomen");
         zeigeBild(a, Grafikbild(*modell, Breite, Hoehe), "Monate");
         if (!Zoome(*modell, bei(75 * Tag, 0.95), bei(85 * Tag, 0.05)))
           throw std::runtime_error("die Grafik laesst sich nicht weiter zoomen");
         zeigeBild(a, Grafikbild(*modell, Breite, Hoehe), "Tage");
       }},
      {"TGrafBaumForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::string datei = beispielergebnis(f);
         std::vector<std::string> auswahl;
         TDatei_inBaum kopf(auswahl);
         kopf.Dateiname = datei;
         TGrafBaumForm form;
         if (!kopf.LeseDateikopf() || !form.LadeStruktur(datei, kopf.Spalten, Beispielspalten))
           throw std::runtime_error("das Ergebnis des Beispiels hat keinen Kopf");
         form.FormShow();
         a.Bild(form);
       }},
      {"TKurvenauswahlSaveDlg",
       [](TMainForm&, TBildschirmAufnahme& a) {
         TKurvenauswahlSaveDlg dialog(_("Kurvenauswahl speichern"),
                                      _("Bitte geben Sie eine Bezeichnung fuEr die Kurvenauswahl ein"),
                                      {"Sommerwoche", "Speichertemperaturen"}, "Sommerwoche", true);
         a.Bild(dialog);
       }},
      {"TZeitAchseDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto modell = beispielgrafik(f, 800);
         modell->Zeitachse->Z.Fensteranfang = 151 * 1440.0;  // 1 June
         modell->ZeigeWoche();
         a.Bild(*BildschirmZeitAchseDlg(*modell));
       }},
      {"TXAchseDlg",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         auto modell = Nummerngrafik(beispielergebnis(f), "E-KK", 800);
         if (!modell) throw std::runtime_error("das Ergebnis des Beispiels hat kein E-KK");
         a.Bild(*BildschirmXAchseDlg(*modell));
       }},
      // The report's diagrams of the example's year, the fractions switched
      // on for the picture; saved beside the screens as "<key>.png".
      {"Berichtsgrafiken",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         const std::unique_ptr<TVariante> variante = beispieljahr(f);
         const std::string ini = ProgrammIniDatei();
         const std::string deckung = IniLiesString(ini, "Drucken", "Deckung", "0");
         IniSchreibeString(ini, "Drucken", "Deckung", "1");
         ErzeugeBerichtsgrafiken(*variante);
         IniSchreibeString(ini, "Drucken", "Deckung", deckung);
         for (const char* schluessel : {"Energien", "Speichertemp", "Deckung"}) {
           const fs::path bild = fs::path(Berichtsgrafikdatei(schluessel)).replace_extension(".png");
           if (!fs::exists(bild)) throw std::runtime_error(std::string("kein Bericht-Diagramm ") + schluessel);
           fs::copy_file(bild, a.Ablage(std::string(schluessel) + ".png"), fs::copy_options::overwrite_existing);
           QImage grafik(QString::fromStdString(bild.string()));
           zeigeBild(a, grafik, schluessel);
         }
       }},
      // The graph window on the week of 1 June, a frame dragged over a day
      // and a half of it and the zoom it gives, the month of June, then the
      // table view of the month.
      {"TGrafikForm",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::unique_ptr<TGrafikForm> form = BildschirmGrafikForm(beispielergebnis(f), Beispielspalten);
         if (!form) throw std::runtime_error("das Ergebnis des Beispiels gibt keine Grafik");
         form->resize(1100, 760);
         TGrafikModell& m = form->Modell();
         m.Zeitachse->Z.Fensteranfang = 151 * 1440.0;
         m.ZeigeWoche();
         a.Bild(*form);
         const TPunkt von{m.Metaobjekt->ZeitZuPixelX(152 * 1440.0 + 360), m.PlotY(0.97)};
         const TPunkt bis{m.Metaobjekt->ZeitZuPixelX(153 * 1440.0 + 1080), m.PlotY(0.03)};
         form->MausDruck(von, true);
         form->MausBewegt(bis, true);
         a.Bild(*form, "Zoomrahmen");
         form->MausLos(bis);
         if (m.Zoomstaende.empty()) throw std::runtime_error("der Rahmen zoomt nicht");
         a.Bild(*form, "Zoom");
         ZoomZurueck(m);
         m.ZeigeMonat();
         a.Bild(*form, "Monat");
         form->Tabelle1Click();
         a.Bild(*form, "Tabelle");
       }},
      // The 3-D chart window on the example's year: the monthly bars.
      {"DreiDGrafikform",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         std::vector<std::string> auswahl;
         std::unique_ptr<TDreiDGrafikform> form =
             LiesDreiDGrafik(beispielergebnis(f), auswahl, &Beispielspalten, Monatsbalken);
         if (!form) throw std::runtime_error("das Ergebnis des Beispiels gibt keine Grafik");
         TDreiDGrafikfenster fenster(nullptr, std::move(form));
         a.Bild(fenster);
       }},
      {"Tbezeichner1",
       [](TMainForm&, TBildschirmAufnahme& a) {
         Tbezeichner1 dialog("Solaranlage mit Warmwasserspeicher");
         dialog.setWindowTitle(QtText(TGrafikModell::Lbtext(14)));
         a.Bild(dialog);
       }},
  };
}
