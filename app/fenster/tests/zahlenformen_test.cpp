// With the settings the installation ships, a planner reads German number
// and date forms everywhere: the results of the short report as its page
// prints them, the energy balance, a pool's season, a graph's period; the
// result file keeps the user's format.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "app/ergebnisgrafik/auswahl/grafbaumform.h"
#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/ergebnisgrafik/zeitachse.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/fenster/vorschau/fmpreview.h"
#include "app/renderer/tests/pdftext.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/ui/numedit.h"

namespace fs = std::filesystem;

namespace {

// "10.354,55": a thousands point and a decimal comma.
const std::regex DeutscheZahl("[0-9]{1,3}(\\.[0-9]{3})+,[0-9]+");

std::string lies(const std::string& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

class Zahlenformen : public FensterUmgebung {
 protected:
  Zahlenformen() { ersteSprache = "deu"; }  // the language the German installation starts in
};

// The command of that name in the window.
void loese(QObject& fenster, const char* name) {
  QAction* befehl = fenster.findChild<QAction*>(name);
  ASSERT_NE(befehl, nullptr) << name;
  befehl->trigger();
}

TEST_F(Zahlenformen, TheShippedInstallationShowsGermanForms) {
  kopiereBeispiel();
  antworteStart(1, "Beispiel Warmwasser");
  std::string saison, zeitraum;
  antworten["TSchwimmbadDlg"] = [&](QDialog& d) {
    saison = d.findChild<TDateEdit*>("dBetriebstart")->text().toStdString();
    return static_cast<int>(QDialog::Rejected);
  };
  antworten["TGrafBaumForm"] = [&](QDialog& d) {
    auto& auswahl = static_cast<TGrafBaumForm&>(d);
    d.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    QTreeWidget& alle = *d.findChild<QTreeWidget*>("ListView3");
    for (int i = 0; i < alle.topLevelItemCount(); ++i)
      if (alle.topLevelItem(i)->text(1) == "E-KK") auswahl.SchalteZeile(alle.topLevelItem(i));
    d.findChild<QPushButton*>("BtnOk")->click();
    return d.result();
  };
  std::string ergebniszeilen, seite1;
  EXPECT_EQ(starte([&](TMainForm& f) {
              // The installation's localisation names the German forms.
              EXPECT_EQ(Zahlenformat().Dezimaltrenner, ',');
              EXPECT_EQ(Zahlenformat().Tausendertrenner, '.');
              TVarForm& fenster = *f.AktiveVariante();
              loese(fenster, "rechnbtn");
              ASSERT_TRUE(fenster.Variante().ErgebnisseGueltig());
              ergebniszeilen = lies(fenster.Variante().Ergebnisdatei());

              // The short report's results as its first page prints them.
              antworten["FMPreview"] = [&](QDialog& d) {
                auto& vorschau = static_cast<TFMPreview&>(d);
                vorschau.SaveAsRTF->trigger();
                vorschau.ExitExecute();
                return d.result();
              };
              desktop.Adressen.clear();
              loese(fenster, "Kurzfassung1");
              ASSERT_EQ(desktop.Adressen.size(), 1u) << "the exported PDF is shown";
              seite1 = PdfText(desktop.Adressen.front(), 1, 1);

              // The energy balance as its window and report show it.
              TBilanzTabelle tabelle;
              tabelle.InitTabelle(fenster.Anlage()->getKennungPtr()->Name.str(), EinheitenDatei());
              PruefeEnergiebilanz(*fenster.Anlage(), tabelle);
              std::string text;
              for (const std::string& zeile : tabelle.TabellenZeilen()) text += zeile + "\n";
              EXPECT_TRUE(std::regex_search(text, std::regex("[0-9],[0-9]{2}"))) << text;

              // A pool's season.
              TKomponentenPlatz becken(ErzeugeKomponente("Schwimmbad", "Tschwimmbad"));
              ASSERT_TRUE(becken);
              becken->init(true, "Becken", fenster.Anlage()->getFensterHandleRef(), nullptr, 0, 0);
              int32_t code = -10;
              becken->showdialog(code, nullptr);

              // A graph's period.
              loese(fenster, "GrafikausProjektbaum1");
              for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* grafik = dynamic_cast<TGrafikForm*>(w);
                if (grafik == nullptr || !grafik->isVisible()) continue;
                loese(*grafik, "Woche1");
                zeitraum = Zeitraumtext(grafik->Modell().Zeitachse->Z);
                grafik->close();
              }
            }),
            0);
  ASSERT_FALSE(seite1.empty()) << "pdftotext read nothing";
  EXPECT_TRUE(std::regex_search(seite1, DeutscheZahl)) << "no figure like 10.354,55 kWh:\n" << seite1;
  EXPECT_EQ(saison, "15.05.");
  EXPECT_TRUE(std::regex_match(zeitraum, std::regex("Zeitraum [0-9]{2}\\.[0-9]{2}\\.1998 - [0-9]{2}\\.[0-9]{2}\\.1998")))
      << zeitraum;
  // The result file keeps the user's format (here the stand-in's, with a
  // decimal point), not the screens'.
  EXPECT_NE(ergebniszeilen.find("1/1/1998\t0:00:00\t"), std::string::npos);
}

}  // namespace
