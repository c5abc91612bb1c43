/*
 * Builds the page of the three return connections, fills it from the parameter block and undoes
 * choices other than the fixed ones. The caller keeps the returned pointers for
 * ZeigeRuecklaufanbindung and connects the boxes to BleibeBeiAnbindung. Nothing here writes to the
 * block, so the stored codes stay as they are.
 */
#include "plugins/plantlib/dlg/ruecklaufanbindung.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstring>
#include <tuple>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"

namespace {

// The connection codes by item.
constexpr const char* Anbindungen[] = {N_("Mitte"), N_("geschichtet"), N_("unten")};

// memcpy reads the word in the machine's byte order and needs no alignment. The word at byte 12
// needs 14 bytes; a shorter block gives 0.
uint16_t liesWort(std::span<const uint8_t> block, size_t offset) {
  uint16_t wert = 0;
  if (block.size() >= offset + sizeof wert) std::memcpy(&wert, block.data() + offset, sizeof wert);
  return wert;
}

}  // namespace

TRuecklaufanbindung BaueRuecklaufanbindung(QTabWidget& seiten) {
  TRuecklaufanbindung a;
  a.Seite = Benannt(new QWidget, "TS_Verschaltung");
  auto* spalte = new QVBoxLayout(a.Seite);
  auto* gruppe = NeueGruppe("GBRuecklaufanbindung", N_("RuEcklaufanbindung an den Pufferspeicher"));
  auto* raster = new QGridLayout(gruppe);
  int zeile = 0;
  // The tuples hold the addresses of the struct's pointers, so the loop can fill them in.
  for (auto [text, box, name] : {std::tuple{N_("HT - Heizkreis: "), &a.HT, "cbhtanbindung"},
                                 std::tuple{N_("NT - Heizkreis: "), &a.NT, "cbntanbindung"},
                                 std::tuple{N_("WW - Bereitung: "), &a.WW, "cbwwanbindung"}}) {
    raster->addWidget(NeuesLabel(text), zeile, 0);
    *box = Benannt(new QComboBox, name);
    for (const char* eintrag : Anbindungen) (*box)->addItem(QtText(_(eintrag)));
    raster->addWidget(*box, zeile, 1);
    ++zeile;
  }
  raster->setColumnStretch(2, 1);
  spalte->addWidget(gruppe);
  spalte->addStretch();
  seiten.addTab(a.Seite, QtText(_("Verschaltung")));
  return a;
}

void ZeigeRuecklaufanbindung(const TRuecklaufanbindung& a, std::span<const uint8_t> block) {
  for (auto [box, offset] :
       {std::pair{a.HT, OffsetHTAnbindung}, std::pair{a.NT, OffsetNTAnbindung}, std::pair{a.WW, OffsetWWAnbindung}})
    box->setCurrentIndex(liesWort(block, offset));
}

void BleibeBeiAnbindung(QComboBox& box, int fest) {
  if (box.currentIndex() == fest) return;
  NochNichtImplementiert(_("AEnderung der hydraulischen Verschaltung"));
  box.setCurrentIndex(fest);
}

void VerbergeSeite(QTabWidget& seiten, QWidget& seite) {
  // Hiding keeps the page and the other pages' indexes in place, which removing it would not.
  const int index = seiten.indexOf(&seite);
  seiten.setTabEnabled(index, false);
  seiten.setTabVisible(index, false);
}
