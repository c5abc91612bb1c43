/*
 * Builds the tab page for the thermal disinfection settings, shows a settings record in it and
 * takes the record back from it. BaueLegionellenSeite comes first and fills the pointers that the
 * other two functions use. ZeigeLegionellen and UebernimmLegionellen mirror each other field by
 * field, so a new setting needs a line in both. The weekday's index is the same in the name table,
 * in the list and in the record.
 */
#include "plugins/storagelib/dlg/legionellenseite.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/legionellen.h"
#include "plugins/storagelib/dlg/dlghilfen.h"
#include "plugins/storagelib/dlg/wwbereiterbivregeln.h"

namespace {

// Monday has index 0. The order must match both the rows of the list and leg.Wochentage, because
// the days are transferred by index alone.
const char* const Wochentage[7] = {N_("Montag"),  N_("Dienstag"), N_("Mittwoch"), N_("Donnerstag"),
                                   N_("Freitag"), N_("Samstag"),  N_("Sonntag")};

// The longest duration the edits take [s].
constexpr const char* MaxDauer = "99999";

}  // namespace

void BaueLegionellenSeite(TLegionellenSeite& seite, TParameterDlggross& dialog, QTabWidget& seiten, int index,
                          const char* name, bool nurFallsVerpasst) {
  const TEinheiten& einheiten = dialog.Einheiten2;
  seite.Seite = Benannt(new QWidget, name);
  auto* raster = new QGridLayout(seite.Seite);
  seite.Nlegtemp = NEditZeile(*raster, "Nlegtemp", N_("Die Speichergruppe soll aufgeheizt werden auf:"),
                              TFormelstring::Temperatur, "0", "0", StandardWertebereich, einheiten);
  seite.ZElegzeit = Benannt(new TZeitEdit(seite.Seite), "ZElegzeit");
  seite.ZElegzeit->setFixedWidth(60);
  // rowCount serves as the index of the next free row, so each new line lands below those already
  // in the grid.
  raster->addWidget(PanelZeile({NeuesLabel(N_("Um")), seite.ZElegzeit, NeuesLabel(N_("Uhr "))}), raster->rowCount(), 0);
  seite.clblegtag = Benannt(new QListWidget(seite.Seite), "clblegtag");
  for (const char* tag : Wochentage) {
    auto* eintrag = new QListWidgetItem(QtText(Uebersetze(tag)), seite.clblegtag);
    eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
    // Without a check state the item would show no box, even though it is flagged as checkable.
    eintrag->setCheckState(Qt::Unchecked);
  }
  // The height is that of seven rows plus the frame above and below, so the week shows without
  // scrolling. It has to be computed after the items exist, since sizeHintForRow gives -1 for a
  // missing row.
  seite.clblegtag->setFixedSize(160, 7 * seite.clblegtag->sizeHintForRow(0) + 2 * seite.clblegtag->frameWidth());
  // Read once and kept: adding the caption raises rowCount, and a second call would put the list
  // one row lower than its caption.
  const int tage = raster->rowCount();
  raster->addWidget(NeuesLabel(N_("an den folgenden Tagen")), tage, 0, Qt::AlignTop);
  raster->addWidget(seite.clblegtag, tage, 1, 1, 2);
  seite.NLegdauer = NEditZeile(*raster, "NLegdauer", N_("Wie lange soll die Speichergruppe aufgeheizt bleiben"),
                               TFormelstring::Zeit, "0", MaxDauer, StandardWertebereich, einheiten);
  seite.Nlegmax = NEditZeile(*raster, "Nlegmax", N_("Wie lange soll die Legionellenschaltung max. in Betrieb sein"),
                             TFormelstring::Zeit, "0", MaxDauer, StandardWertebereich, einheiten);
  // Without the request the pointer stays null, which the two transfer functions test for.
  if (nurFallsVerpasst) {
    seite.CBkeinlegfallsTerreicht = Benannt(
        new QCheckBox(QtText(_("therm. Desinfektion nur falls die leg temp nicht zuvor erreicht wurde")), seite.Seite),
        "CBkeinlegfallsTerreicht");
    raster->addWidget(seite.CBkeinlegfallsTerreicht, raster->rowCount(), 0, 1, 3);
  }
  // Gives the spare height to a row below the last used one, and the next line gives the spare
  // width to column 3, so the controls stay together at the top left.
  raster->setRowStretch(raster->rowCount(), 1);
  raster->setColumnStretch(3, 1);
  seiten.insertTab(index, seite.Seite, QtText(_("Legionellen")));
}

void ZeigeLegionellen(TLegionellenSeite& seite, TParameterDlggross& dialog, Tlegionellendata& leg) {
  dialog.setNeditData(*seite.Nlegtemp, QUEL_FELDBEZUG(leg.Schutztemperatur), 1.0, 0.0, 0.0);
  // The two durations pass through local doubles; on the way back GanzeSekunden turns them into
  // the whole seconds the record holds.
  double haltezeit = leg.Haltezeit, maxDauer = leg.MaxDauer;
  dialog.setNeditData(*seite.NLegdauer, QUEL_FELDBEZUG(haltezeit), 1.0, 0.0, 0.0);
  dialog.setNeditData(*seite.Nlegmax, QUEL_FELDBEZUG(maxDauer), 1.0, 0.0, 0.0);
  // The start time is handled in minutes, unlike the durations, which are in seconds.
  seite.ZElegzeit->setMinuten(leg.Startzeit);
  if (seite.CBkeinlegfallsTerreicht != nullptr) seite.CBkeinlegfallsTerreicht->setChecked(leg.Erkennung != 0);
  for (int tag = 0; tag < 7; ++tag)
    seite.clblegtag->item(tag)->setCheckState(leg.Wochentage[tag] != 0 ? Qt::Checked : Qt::Unchecked);
}

void UebernimmLegionellen(const TLegionellenSeite& seite, TParameterDlggross& dialog, Tlegionellendata& leg) {
  dialog.getNeditData(*seite.Nlegtemp, QUEL_FELDBEZUG(leg.Schutztemperatur), 1.0, 0.0, 0.0);
  // The locals start from the stored durations, so they hold a defined value before the edits are
  // read.
  double haltezeit = leg.Haltezeit, maxDauer = leg.MaxDauer;
  dialog.getNeditData(*seite.NLegdauer, QUEL_FELDBEZUG(haltezeit), 1.0, 0.0, 0.0);
  dialog.getNeditData(*seite.Nlegmax, QUEL_FELDBEZUG(maxDauer), 1.0, 0.0, 0.0);
  leg.Haltezeit = GanzeSekunden(haltezeit);
  leg.MaxDauer = GanzeSekunden(maxDauer);
  leg.Startzeit = seite.ZElegzeit->getMinuten();
  // In a dialog without the box the stored flag keeps its value.
  if (seite.CBkeinlegfallsTerreicht != nullptr) leg.Erkennung = seite.CBkeinlegfallsTerreicht->isChecked() ? 1 : 0;
  // Each day is stored as exactly 1 or 0, whatever nonzero value it had when it was shown as
  // checked.
  for (int tag = 0; tag < 7; ++tag)
    leg.Wochentage[tag] = seite.clblegtag->item(tag)->checkState() == Qt::Checked ? 1 : 0;
}
