#include "plugins/largeplantlib/dlg/dlgsaorvatb.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QTabWidget>
#include <QTemporaryFile>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/dlgbausteine.h"
#include "plugins/basis/stdsa.h"
#include "plugins/largeplantlib/saorvatbteile.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"

static_assert(offsetof(TSAOrvatBdata, Pufferentladung) == TSAOrvatBDlg::OffsetAuswahl &&
              offsetof(TSAOrvatBdata, WWBereitungsart) == TSAOrvatBDlg::OffsetWWBereitungsart);

namespace {

constexpr const char* WWBereitungen[] = {N_("Biv. Warmwasser-Bereitung mit einem Brauchwasserspeicher"),
                                         N_("Biv. Warmwasser-Bereitung mit sol. VorwaErmung des Frischwassers"),
                                         N_("Biv. Warmwasser-Bereitung mit zwei Brauchwasserspeicher")};

}  // namespace

TSAOrvatBDlg::TSAOrvatBDlg(QWidget* eltern) : TSAOrvatA1Dlg(eltern, OffsetAuswahl) {
  setObjectName(QStringLiteral("TSAOrvatBDlg"));
  setWindowTitle(QStringLiteral("SAOrvatBDlg"));
  GbHeizung->hide();
  gbLaden2->hide();  // no boiler of its own: the preparer holds it
  cbwwbereitung->clear();
  for (const char* eintrag : WWBereitungen) cbwwbereitung->addItem(QtText(_(eintrag)));
}

void TSAOrvatBDlg::FormShow() {
  TSAOrvatA1Dlg::FormShow();
  VerbergeSeite(*PageControl1, *TS_Regelung);
  cbwwbereitung->show();
  cbwwbereitung->setEnabled(false);
}

void TSAOrvatBDlg::setdata() {
  TSAOrvatA1Dlg::setdata();
  const std::span<uint8_t> block = parameterblock();
  if (block.size() > OffsetWWBereitungsart && block[OffsetWWBereitungsart] < Bereiterklassen.size())
    cbwwbereitung->setCurrentIndex(block[OffsetWWBereitungsart]);
}

void TSAOrvatBDlg::cbwwbereitungChange() {
  TAbstractKomp* bereiter = wwbereitung();
  const int index = cbwwbereitung->currentIndex();
  if (bereiter == nullptr || index < 0 || static_cast<size_t>(index) >= Bereiterklassen.size()) return;
  const char* klasse = Bereiterklassen[static_cast<size_t>(index)];
  TKomponentenPlatz neu(ErzeugeKomponente("WWbereiter", klasse));
  if (!neu) {
    MeldungsDialog(Format(_("Die Warmwasserbereitung %s wird nicht angeboten."), {klasse}), mtInformation, mbOKOnly,
                   0, mbOK);
    return;
  }
  neu->init(true, "", nullptr, nullptr, 0, 0);
  neu->setzedefaultwerte(0, nullptr);
  // A file of its own, so that two dialogs never share one.
  QTemporaryFile datei(QDir(QString::fromStdString(Pfade().Temppfad)).filePath(QStringLiteral("bereiterXXXXXX.kom")));
  if (!datei.open()) {
    MeldungsDialog(_("Die temporaEre Komponentendatei kann nicht angelegt werden."), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  const std::string pfad = datei.fileName().toStdString();
  datei.close();
  SpeichereKomponentendatei(*neu, pfad);
  neu.reset();
  ladeKomponente(pfad, bereiter);
  if (TStdSA* anlage = Anlage()) anlage->setzekomponenten();
}

void ZeigeSAOrvatBDlg(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAOrvatBDlg>(anlage, code); }
