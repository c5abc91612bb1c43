// The variant window's energy-balance schema command in the quality-check
// mode: the editor in test mode on the bundled example after a run.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <regex>

#include <gtest/gtest.h>

#include "app/bilanz/dlg/dlgenergiebilanzschema.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"

namespace {

class SchemaBefehlTest : public FensterUmgebung {};

TEST_F(SchemaBefehlTest, TestModeDrawsTheExamplesFilledTemplateAndItsBalances) {
  kopiereBeispiel();
  antworteStart(1, "Beispiel Warmwasser");
  std::string bilanzen;
  size_t balancen = 0;
  double maxenergie = 0.0;
  bool gezeichnet = false;
  EXPECT_EQ(starte([&](TMainForm& f) {
              TVarForm& fenster = *f.GibVariante(0);
              fenster.rechnbtnClick();
              ASSERT_TRUE(fenster.Variante().ErgebnisseGueltig());
              // Offered only in the quality-check mode.
              fenster.Ergebnisse1Click();
              EXPECT_FALSE(fenster.findChild<QAction*>("EnergiebilanzSchema1")->isVisible());
              Pfade().Qualitaetsmodus = true;
              fenster.Ergebnisse1Click();
              antworten["DLGEnergieBilanzSchema"] = [&](QDialog& d) {
                auto& dialog = dynamic_cast<TDLGEnergieBilanzSchema&>(d);
                const TEnergyBalanceSchema& schema = *dialog.Editor().Schema();
                EXPECT_NE(schema.Datei().find("Reports/EBS_A1.xml"), std::string::npos) << schema.Datei();
                maxenergie = TEnergyBalanceSchema::LiesZahl(schema.Dokument().document_element().child("head"),
                                                            "maxenergy");
                for (pugi::xml_node b : schema.Dokument().document_element().child("balances").children())
                  balancen += b.type() == pugi::node_element ? 1 : 0;
                for (const char* befehl : {"BT_Reload", "BT_Load", "BT_Save", "BT_SaveAs"})
                  EXPECT_FALSE(d.findChild<QAction*>(befehl)->isEnabled()) << befehl;
                EXPECT_TRUE(d.findChild<QLineEdit*>("ED_XMLFilePath")->text().isEmpty());
                EXPECT_TRUE(d.findChild<QRadioButton*>("RB_Test")->isChecked());
                const QImage bild = d.findChild<QWidget*>("BOX_DrawArea")->grab().toImage();
                // The collector's delivery (kind 4, yellow-green) is drawn below the field.
                gezeichnet = bild.pixelColor(170, 255) == QColor(125, 183, 19);
                d.findChild<QPushButton*>("BT_BalanceTest")->click();
                bilanzen = meldungen.Meldungen.back().Text;
                return static_cast<int>(QDialog::Accepted);
              };
              fenster.findChild<QAction*>("EnergiebilanzSchema1")->trigger();
              EXPECT_EQ(geoeffnet.back(), "DLGEnergieBilanzSchema");
            }),
            0);
  EXPECT_GT(maxenergie, 0.0) << "filled by the system";
  EXPECT_TRUE(gezeichnet);
  // One line per balance: a line break, the value (in the number format
  // shown), " kWh = " and the formula of arrow ids.
  const std::regex zeile("\r\n-?[0-9]+[.,][0-9]{2} kWh = ( [+-] [0-9.]+)+");
  size_t zeilen = 0;
  for (auto it = std::sregex_iterator(bilanzen.begin(), bilanzen.end(), zeile); it != std::sregex_iterator(); ++it)
    ++zeilen;
  EXPECT_GE(balancen, 3u);
  EXPECT_EQ(zeilen, balancen) << bilanzen;
  EXPECT_EQ(bilanzen.find("\r\n"), 0u);
  EXPECT_NE(bilanzen.find(" kWh =  + 1 - 1.1 - 1.2 - 2"), std::string::npos) << bilanzen;
}

}  // namespace
