// The curve selection window on the bundled example's result file, which the
// test makes by running the example's variant once: the tree carries the
// system's designation and its components, each listing its own columns, the
// previous choice stands ticked, and OK hands the names to the graph.
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/ergebnisgrafik/auswahl/grafbaumform.h"
#include "app/ergebnisgrafik/tests/beispielumgebung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

// Puts the real selection window in place but catches the finished graph in `fang`, so a test can
// follow the whole path from result file to graph record. A test sets `bedienen` to act as the
// user while the window is open.
class BeispielauswahlTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    m_vorherigeAuswahl = SetzeKurvenauswahl(&fenster);
    m_vorherigesZiel = SetzeErgebnisgrafikZiel(&fang);
    // Stands in for the modal loop: FormShow is called by hand, `bedienen` works the form, and the
    // form's own result is returned. Unless `bedienen` confirms with BtnOkClick, the result stays
    // Rejected.
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      auto& form = dynamic_cast<TGrafBaumForm&>(d);
      form.FormShow();
      if (bedienen) bedienen(form);
      return form.result();
    });
  }
  void TearDown() override {
    // The opener, the target and the selection window refer to this fixture or its members, so the
    // earlier ones go back before those members are destroyed.
    SetzeDialogOeffner(m_vorher);
    SetzeErgebnisgrafikZiel(m_vorherigesZiel);
    SetzeKurvenauswahl(m_vorherigeAuswahl);
    BeispielUmgebung::TearDown();
  }

  TKurvenauswahlFenster fenster;
  TGrafikablage fang;
  std::function<void(TGrafBaumForm&)> bedienen;

 private:
  TDialogOeffner m_vorher;
  TKurvenauswahl* m_vorherigeAuswahl = nullptr;
  TErgebnisgrafikZiel* m_vorherigesZiel = nullptr;
};

TEST_F(BeispielauswahlTest, TheTreeShowsTheSystemAndItsComponentsWithTheirColumns) {
  const std::string datei = rechneBeispiel();
  ASSERT_FALSE(datei.empty());
  std::vector<std::string> auswahl = {"T-Koll VL", "T-SP mittel", "E-KK", "E-TWW"};
  TDatei_inBaum leser(auswahl);
  bedienen = [&leser](TGrafBaumForm& f) {
    EXPECT_EQ(f.Anlagenbezeichnung, leser.Anlagenbezeichnung);
    QTreeWidget& baum = *f.findChild<QTreeWidget*>("GrafTreeView");
    // A failed ASSERT leaves only this lambda; BtnOkClick is then not reached and the window
    // counts as cancelled.
    ASSERT_EQ(baum.topLevelItem(0)->childCount(), 1);
    QTreeWidgetItem* anlage = baum.topLevelItem(0)->child(0);
    EXPECT_FALSE(StdText(anlage->text(0)).empty());
    EXPECT_GE(anlage->childCount(), 2);

    // No column is listed under two components (hidden ones list none).
    QTreeWidget& liste = *f.findChild<QTreeWidget*>("ListView1");
    // Multisets keep duplicates, so a column listed under two components shows up as a count of 2.
    std::multiset<qulonglong> gelistet;  // column indices
    std::multiset<std::string> namen;
    std::function<void(QTreeWidgetItem*)> besuche = [&](QTreeWidgetItem* knoten) {
      // Making the node current has the form refill ListView1, which is read straight afterwards.
      baum.setCurrentItem(knoten);
      for (int i = 0; i < liste.topLevelItemCount(); ++i) {
        gelistet.insert(liste.topLevelItem(i)->data(0, Qt::UserRole).toULongLong());
        namen.insert(StdText(liste.topLevelItem(i)->text(1)));
      }
      for (int k = 0; k < knoten->childCount(); ++k) besuche(knoten->child(k));
    };
    besuche(anlage);
    size_t angeboten = 0;
    // Collector maxima are never offered, so they do not count towards the bound.
    for (const TErgSpalte& s : leser.Spalten) angeboten += IstKollektorMaximum(s.Kurzname) ? 0 : 1;
    // At most, not equal: columns of hidden components are in Spalten but under no visible node.
    EXPECT_LE(gelistet.size(), angeboten);
    for (qulonglong spalte : gelistet) EXPECT_EQ(gelistet.count(spalte), 1u) << spalte;
    for (const char* name : {"T-Koll VL", "T-SP mittel", "E-KK", "E-TWW"}) EXPECT_EQ(namen.count(name), 1u) << name;

    QTreeWidget& gewaehlt = *f.findChild<QTreeWidget*>("ListView2");
    EXPECT_EQ(gewaehlt.topLevelItemCount(), 4);
    f.BtnOkClick();
  };
  ASSERT_TRUE(leser.ZeigeErgebnisgrafik(datei));
  // Reports each unexpected message with its text.
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  ASSERT_TRUE(fang.Record);
  EXPECT_EQ(fang.Record->AnzahlKurven, 4);
  EXPECT_EQ(auswahl.size(), 4u);
}

}  // namespace
