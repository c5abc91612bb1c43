// The dialog of the type-A system with heating through a heat exchanger on
// the bundled example's variant of that class, loaded through the
// plug-ins, with the dialog libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsatypa_wthzg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

constexpr size_t PlatzPuffer = 7;  // the catalogue buffer's place

class SATypWTHzgADlgTest : public AnlagenDlgUmgebung<TSATypWTHzgADlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("Tsatypa_WThzg"));
    ASSERT_TRUE(anlage) << "no variant of the type A with heating through a heat exchanger";
  }
  TAbstractKomp* puffer() { return anlage->getUnterkomponenten()[PlatzPuffer].get(); }
};

// The buffer's group offers the catalogue buffers' library (not the heating
// buffers') with the buffer's own selection filter; a library file replaces
// the buffer in its place, the system binds it to its role again (its
// results carry the buffer's detail key) and the group shows its stored
// texts, a long type as "..." and the trailing path parts that fit in 30
// characters. Nothing chosen changes nothing.
TEST_F(SATypWTHzgADlgTest, ChoosingACatalogueBufferReplacesAndRebindsIt) {
  TAbstractKomp* vorher = puffer();
  ASSERT_NE(vorher, nullptr);
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  const std::string datei = pfad("Buffer_Tank/neu.kom");
  speichereAls(*vorher, datei, "Neuer Puffer", "Hersteller/Reihe/Pufferspeicher 1000 Liter");
  const std::string filter = auswahlfilter(*vorher);
  EXPECT_TRUE(filter.ends_with("WTO=0;WTU=0")) << filter;

  zeige([&](TSATypWTHzgADlg& d) {
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "Heizungspufferspeicher");
    EXPECT_EQ(d.lhersteller3->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.lbezeichner3->text().toStdString(), KuerzePfad(alt.Name.str(), 30, true));
    EXPECT_EQ(d.Button2->text().toStdString(), "AuswaEhlen");
    d.Button2->click();  // nothing chosen
    EXPECT_EQ(puffer(), vorher);
    ladedialogAufruf.Antwort = datei;
    d.Button2->click();
    EXPECT_EQ(d.lbezeichner3->text().toStdString(), "Neuer Puffer");
    EXPECT_EQ(d.ltyp3->text().toStdString(), ".../Pufferspeicher 1000 Liter");
    d.BtnOK->click();
  });
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Filter, filter);
  TAbstractKomp* neu = puffer();
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Name.str(), "Neuer Puffer");
  EXPECT_EQ(neu->getKennungPtr()->Klassenname.str(), "Tpufferspeicherorvat");
  EXPECT_NE(neu->findeErgrecKurz(KomponentenBezeichnung("WV-SP", "P", 0)), nullptr) << "bound to its role again";
}

// "Parameter" opens the catalogue buffer's own dialog through the opener
// of the table of component dialogs; the group then shows the identity the
// buffer takes there, a long type shortened to its trailing path parts.
TEST_F(SATypWTHzgADlgTest, ParameterOpensTheCatalogueBuffersDialog) {
  std::vector<std::string> geoeffnet;
  zeige(
      [&](TSATypWTHzgADlg& d) {
        EXPECT_EQ(d.Button1->text().toStdString(), "Parameter");
        d.Button1->click();
        EXPECT_EQ(d.ltyp3->text().toStdString(), ".../Pufferspeicher 1000 Liter");
        d.BtnAbbruch->click();
      },
      [&](QDialog& d) {
        geoeffnet.push_back(d.objectName().toStdString());
        d.findChild<QLineEdit*>("eTyp")->setText("Hersteller/Reihe/Pufferspeicher 1000 Liter");
        d.findChild<QPushButton*>("BtnOK")->click();
      });
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"TOrvatSpeicherDlg"});
}

}  // namespace
