/*
 * Extends the two-store dialog by a heating buffer and a heat demand, mostly by rearranging
 * widgets the base constructors have already built. The constructor adds the fourth store group,
 * moves the store groups to a new page and brings out the hot-water priority; the order counts,
 * since each move needs its widgets and target page to exist. Loading and saving stay with the
 * base, which reaches this system's record and places through the overrides here. The buffer's
 * texts are refreshed by zeigePuffer after showing, loading, choosing and editing.
 */
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstddef>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/anlagenknoepfe.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

// Takes the widget's item out of the layout or one of its inner layouts, so
// that the layout it moves to alone places it.
bool nimmAusLayout(QLayout& layout, QWidget* widget) {
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* eintrag = layout.itemAt(i);
    if (eintrag->widget() == widget) {
      // takeAt gives up the layout's ownership of the item, so it is deleted here; that leaves the
      // widget alive. Removing shifts the later items, which doesn't matter because the search
      // ends at once.
      delete layout.takeAt(i);
      return true;
    }
    if (eintrag->layout() != nullptr && nimmAusLayout(*eintrag->layout(), widget)) return true;
  }
  return false;
}

void verschiebe(QWidget* widget, QBoxLayout& ziel, int stelle) {
  // The search starts at the layout of the present parent and has to come before insertWidget,
  // which gives the widget a new parent.
  if (QWidget* eltern = widget->parentWidget(); eltern != nullptr && eltern->layout() != nullptr)
    nimmAusLayout(*eltern->layout(), widget);
  ziel.insertWidget(stelle, widget);
}

}  // namespace

TSATypBHzgDlg::TSATypBHzgDlg(QWidget* eltern) : TSATypBDlg(eltern) {
  setObjectName(QStringLiteral("TSATypBHzgDlg"));
  setWindowTitle(QStringLiteral("SATypBHzgDlg"));

  const THeizwaermegruppe heizung = baueHeizwaermegruppe();
  GbHeizung = heizung.Gruppe;
  SPHeizung = heizung.Knopf;

  // These are the base's buttons under other names, already connected in its constructor;
  // connecting them again would run each handler twice per click.
  btnauswaehlen3 = Button2;
  BtnParameter3 = Button1;
  btnauswaehlen3->setObjectName(QStringLiteral("btnauswaehlen3"));
  BtnParameter3->setObjectName(QStringLiteral("BtnParameter3"));

  m_puffergruppe = baueSpeichergruppe(_("Heizungspufferspeicher"), "gbLaden4", 4, "btnauswaehlen4", "BtnParameter4");
  gbLaden4 = m_puffergruppe.Gruppe;
  lhersteller4 = m_puffergruppe.Hersteller;
  ltyp4 = m_puffergruppe.Typ;
  lbezeichner4 = m_puffergruppe.Bezeichner;
  btnauswaehlen4 = m_puffergruppe.Auswaehlen;
  BtnParameter4 = m_puffergruppe.Parameter;
  m_puffergruppe.Kennwerte->hide();
  // The base constructor ran this before the fourth group existed, so it runs once more with it.
  gestalteSpeichergruppen();
  baueSpeicherseite();

  // The priority heads the page "Regelung".
  verschiebe(CBWWVorrang, *static_cast<QVBoxLayout*>(TabRegelung->layout()), 0);
  // The type-B dialog leaves this box hidden because its record has no such setting; moving it
  // doesn't show it.
  CBWWVorrang->show();

  connect(SPHeizung, &QToolButton::clicked, this, [this] { SPHeizungClick(); });
  connect(btnauswaehlen4, &QPushButton::clicked, this, [this] { btnauswaehlen4Click(); });
  connect(BtnParameter4, &QPushButton::clicked, this, [this] { BtnParameter4Click(); });
}

void TSATypBHzgDlg::baueSpeicherseite() {
  TabSpeicher = Benannt(new QWidget, "TabSpeicher");
  auto* spalte = new QVBoxLayout(TabSpeicher);
  // The position count() appends, so the order is solar store, standby store, buffer; the stretch
  // follows last and pushes them to the top.
  for (QGroupBox* gruppe : {gbLaden1, gbLaden3, gbLaden4}) verschiebe(gruppe, *spalte, spalte->count());
  spalte->addStretch();
  PageControl1->insertTab(PageControl1->indexOf(TabKomponenten), TabSpeicher, QtText(_("Speicher")));
  // The index is asked for again because the insertion has moved this page: if it was at 1, the
  // new page is now at 1 and this one at 2.
  PageControl1->setTabText(PageControl1->indexOf(TabKomponenten), QtText(_("sonstige Komponenten")));
}

size_t TSATypBHzgDlg::Speicherplatz() const { return BHzgPlatzSolarspeicher; }
size_t TSATypBHzgDlg::Bereitschaftsplatz() const { return BHzgPlatzBereitschaftsspeicher; }
// A real field in this record, where the type-B dialog names a reserved byte.
size_t TSATypBHzgDlg::Vorrangbyte() const { return offsetof(TSAtypB_Hzgdata, Warmwasservorrang); }

bool TSATypBHzgDlg::leseRegelung(TRegelungswerte& werte) const { return leseRegelungAus<TSAtypB_Hzgdata>(werte); }
void TSATypBHzgDlg::schreibeRegelung(const TRegelungswerte& werte) { schreibeRegelungIn<TSAtypB_Hzgdata>(werte); }

// Counts characters, not pixels, so the label and its font play no part here.
std::string TSATypBHzgDlg::kuerze(const std::string& text, const QLabel&) const {
  return KuerzePfad(text, Textlaenge, true);
}

TAbstractKomp* TSATypBHzgDlg::puffer() const { return platz(BHzgPlatzPuffer); }

void TSATypBHzgDlg::FormShow() {
  TSATypBDlg::FormShow();
  SPHeizung->setIcon(getHeizwaermeButton());
  zeigePuffer();
}

void TSATypBHzgDlg::setdata() {
  TSATypBDlg::setdata();
  zeigePuffer();
}

void TSATypBHzgDlg::zeigePuffer() {
  zeigeSpeicher(m_puffergruppe, puffer(), m_pufferkennung);
  // Hidden again after each showing, so the values stay out of sight whatever zeigeSpeicher does
  // with them.
  m_puffergruppe.Kennwerte->hide();
}

void TSATypBHzgDlg::SPHeizungClick() { zeigeHeizwaerme(BHzgPlatzHeizwaerme); }

void TSATypBHzgDlg::btnauswaehlen4Click() {
  waehleSpeicherMitFilterAus(puffer(), UnterOrdner().HeizungspufferOrdner);
  zeigePuffer();
}

void TSATypBHzgDlg::BtnParameter4Click() {
  TAbstractKomp* p = puffer();
  if (p == nullptr) return;
  zeigeKomponentendialog(p);
  // Shows changes made in the buffer's own dialog.
  zeigePuffer();
}

void ZeigeSATypBHzgDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TSATypBHzgDlg dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
