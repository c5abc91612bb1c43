#include "plugins/plantlib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/anlagenregelung.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/dlgsaelektro.h"
#include "plugins/plantlib/dlg/dlgsakombi.h"
#include "plugins/plantlib/dlg/dlgsagac2.h"
#include "plugins/plantlib/dlg/dlgsaorvata1.h"
#include "plugins/plantlib/dlg/dlgsapufferfws.h"
#include "plugins/plantlib/dlg/dlgsapufferspeicher.h"
#include "plugins/plantlib/dlg/dlgsapw_1.h"
#include "plugins/plantlib/dlg/dlgsapw_3.h"
#include "plugins/plantlib/dlg/dlgsaseravon1.h"
#include "plugins/plantlib/dlg/dlgsatest.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypa_nurhzg.h"
#include "plugins/plantlib/dlg/dlgsatypa_spanisch.h"
#include "plugins/plantlib/dlg/dlgsatypa_wthzg.h"
#include "plugins/plantlib/dlg/dlgsatypb.h"
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypbdft.h"
#include "plugins/plantlib/dlg/dlgsatypsiphon.h"
#include "plugins/plantlib/dlg/enevsimulationprogressdlg.h"
#include "plugins/plantlib/dlg/heizkurvedlg.h"
#include "plugins/plantlib/dlg/netzvorlauftemperatur.h"
#include "plugins/plantlib/dlg/systemregelungdlg.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/satestkombisp.h"
#include "plugins/plantlib/satestwwspbiv.h"

namespace {

constexpr TPunkt Zeichenursprung{10, 0};  // as the variant window draws
constexpr int Rand = 20;                  // [px]

}  // namespace

namespace {

QImage zeichneSchema(TAbstractKomp& anlage, std::optional<TPunkt> auswahl) {
  // Set up for a run first, as the program does with every variant it
  // opens: the run's set-up decides some parts of the picture (a field's
  // exchangers that the system does not use are gone, stores show their
  // volume).
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  anlage.initrechne(false, nullptr);
  TPunkt ende;
  anlage.initpaint(Zeichenursprung, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage.getBildgroesse(breite, hoehe);
  QImage bild(Zeichenursprung.X + breite + Rand, Zeichenursprung.Y + hoehe + Rand, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    TQtZeichenflaeche flaeche(bild);
    anlage.resize({0, 0}, 1.0);
    TAbstractKomp* gefunden = nullptr;
    if (auswahl) anlage.isSelected(*auswahl, gefunden);
    anlage.paint(&flaeche);
  }
  return bild;
}

std::unique_ptr<QLabel> schemaLabel(const QImage& bild) {
  auto label = std::make_unique<QLabel>();
  label->setObjectName(QStringLiteral("Anlagenschema"));
  label->setPixmap(QPixmap::fromImage(bild));
  label->resize(bild.size());
  label->show();
  return label;
}

}  // namespace

QImage ZeichneSchema(TAbstractKomp& anlage) { return zeichneSchema(anlage, std::nullopt); }
QImage ZeichneSchema(TAbstractKomp& anlage, TPunkt auswahl) { return zeichneSchema(anlage, auswahl); }

std::unique_ptr<QLabel> BildschirmSchema(TAbstractKomp& anlage) { return schemaLabel(ZeichneSchema(anlage)); }
std::unique_ptr<QLabel> BildschirmSchema(TAbstractKomp& anlage, TPunkt auswahl) {
  return schemaLabel(ZeichneSchema(anlage, auswahl));
}

namespace {

// A system dialog bound to the system, shown on that page.
template <typename TDlg>
std::unique_ptr<TDlg> anlagendialog(TAbstractKomp& anlage, int seite) {
  auto dialog = std::make_unique<TDlg>();
  BindeDialog(*dialog, anlage, 0);
  dialog->initAnsicht(true);
  dialog->show();  // FormShow fills the controls and opens the first page
  dialog->PageControl1->setCurrentIndex(seite);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

}  // namespace

std::unique_ptr<TSATypADlg> BildschirmSATypADlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSATypADlg>(anlage, seite);
}

std::unique_ptr<TSATypHzgADlg> BildschirmSATypHzgADlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSATypHzgADlg>(anlage, seite);
}

std::unique_ptr<TSATypBDlg> BildschirmSATypBDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSATypBDlg>(anlage, seite);
}

std::unique_ptr<TSATypA_spanischDlg> BildschirmSATypA_spanischDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSATypA_spanischDlg>(anlage, seite);
}

std::unique_ptr<TCorvellSystemregelungDLG> BildschirmSystemregelung() {
  return Gezeigt(std::make_unique<TCorvellSystemregelungDLG>(StandardSystemregelung()));
}

std::unique_ptr<TDlgEnEVDialog> BildschirmEnEVDialog(TAbstractKomp& anlage, EnEVSeite seite,
                                                     const EnEVParameterblock& block, bool simuliert) {
  EnEVModell modell(ErfasseEnEVSolaranlage(anlage), block);
  modell.Standard().rechne();
  modell.Planung().rechne();
  if (simuliert) {
    modell.Simulation().bereiteVor();
    if (modell.Simulation().Vorbereitungsfehler())
      throw std::runtime_error("EnEV-Simulation: " + modell.Simulation().Fehlertext());
    modell.Simulation().simuliere();
    if (!modell.Simulation().ErgebnisseGueltig()) throw std::runtime_error("die EnEV-Simulation ist ungueltig");
  }
  auto dialog = Gezeigt(std::make_unique<TDlgEnEVDialog>());
  dialog->zeigeModell(modell);
  for (const EnEVMeldung& m : modell.Meldungen()) dialog->fuegeMeldungHinzu(m.Text, m.Art);
  dialog->schalteUm(seite);
  return dialog;
}

std::unique_ptr<Tdlgbetriebszeiten> BildschirmBetriebszeiten() {
  const TSystemregelungRec d = StandardSystemregelung();
  auto dialog = std::make_unique<Tdlgbetriebszeiten>();
  dialog->setzeWerte(d.Betriebszeiten, d.NurImSommer != 0, d.AlleTageGleich != 0);
  return Gezeigt(std::move(dialog));
}

std::unique_ptr<THeizkurveDLG> BildschirmHeizkurve() {
  static TEinheiten einheiten;  // outlives the edits that show their values in it
  einheiten.SetDatei(EinheitenDatei());
  const TSystemregelungRec d = StandardSystemregelung();
  auto dialog = std::make_unique<THeizkurveDLG>();
  dialog->FrNetzvorlauftemperatur1->setzeWerte(&einheiten, d.Aussentemperaturgrenze,
                                               d.MinAussentemperatur, d.MinVorlauf, d.HzgZielwert);
  return Gezeigt(std::move(dialog));
}

std::unique_ptr<TSAtypB_DFT_Dlg> BildschirmSAtypB_DFT_Dlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAtypB_DFT_Dlg>(anlage, seite);
}

std::unique_ptr<TSAtypB_DFT_extWT_Dlg> BildschirmSAtypB_DFT_extWT_Dlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAtypB_DFT_extWT_Dlg>(anlage, seite);
}

std::unique_ptr<TSATypBHzgDlg> BildschirmSATypBHzgDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSATypBHzgDlg>(anlage, seite);
}

std::unique_ptr<TSAtypA_nur_HzgDlg> BildschirmSAtypA_nur_HzgDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAtypA_nur_HzgDlg>(anlage, seite);
}

std::unique_ptr<TSaTypSiphonDlg> BildschirmSaTypSiphonDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSaTypSiphonDlg>(anlage, seite);
}

std::unique_ptr<TSATypWTHzgADlg> BildschirmSATypWTHzgADlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSATypWTHzgADlg>(anlage, seite);
}

std::unique_ptr<TSAElektroDlg> BildschirmSAElektroDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAElektroDlg>(anlage, seite);
}

std::unique_ptr<TDLG_SAPufferspeicher> BildschirmDLG_SAPufferspeicher(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TDLG_SAPufferspeicher>(anlage, seite);
}

std::unique_ptr<TSAPufferFWSDLG> BildschirmSAPufferFWSDLG(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAPufferFWSDLG>(anlage, seite);
}

std::unique_ptr<TSAOrvatA1Dlg> BildschirmSAOrvatA1Dlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAOrvatA1Dlg>(anlage, seite);
}

std::unique_ptr<TSAGAC2Dlg> BildschirmSAGAC2Dlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAGAC2Dlg>(anlage, seite);
}

std::unique_ptr<TSAPW_3DLG> BildschirmSAPW_3DLG(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAPW_3DLG>(anlage, seite);
}

std::unique_ptr<TSAPW_1DLG> BildschirmSAPW_1DLG(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAPW_1DLG>(anlage, seite);
}

std::unique_ptr<TSAKombiDlg> BildschirmSAKombiDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSAKombiDlg>(anlage, seite);
}

std::unique_ptr<TSolaranlageDlg> BildschirmSolaranlageDlg(TAbstractKomp& anlage, int seite) {
  return anlagendialog<TSolaranlageDlg>(anlage, seite);
}

namespace {

// Six lines of a rig 1.5 minutes apart in its fixed columns: the time, the
// ambient and ten connection temperatures of 7 characters, six flows of 11.
void schreibeSequenz(const std::string& datei) {
  std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
  for (int i = 0; i < 6; ++i) {
    char zeile[160];
    int n = std::snprintf(zeile, sizeof zeile, "%7.3f%7.1f", i * 0.025, 21.5);
    for (const double t : {62.0, 41.0, 12.0, 48.5, 38.0, 44.0, 55.0, 47.0, 30.0, 35.5})
      n += std::snprintf(zeile + n, sizeof zeile - n, "%7.1f", t + i * 0.2);
    for (const double v : {0.0042, 0.0, 0.0025, 0.0, 0.0031, 0.0})
      n += std::snprintf(zeile + n, sizeof zeile - n, "%11.5f", v);
    aus << zeile << "\r\n";
  }
}

// The dialog bound to the bench after `speichere` has set its parameters.
template <typename TDlg, typename Speichere>
std::unique_ptr<TDlg> bankdialog(TAbstractKomp& bank, Speichere speichere) {
  auto dialog = std::make_unique<TDlg>();
  BindeDialog(*dialog, bank, 0);
  speichere(*dialog);
  return Gezeigt(std::move(dialog));
}

}  // namespace

std::unique_ptr<TSATestWWSpBivDlg> BildschirmSATestWWSpBivDlg(TAbstractKomp& bank, const std::string& sequenz) {
  schreibeSequenz(sequenz);
  return bankdialog<TSATestWWSpBivDlg>(
      bank, [&](TSATestWWSpBivDlg& d) { d.ParameterAls<TSATestWWSPBIVData>().Messdatei = sequenz; });
}

std::unique_ptr<TSATestKombiSpDlg> BildschirmSATestKombiSpDlg(TAbstractKomp& bank, const std::string& sequenz) {
  const std::string fuehler = std::filesystem::path(sequenz).replace_extension(".stm").string();
  schreibeSequenz(sequenz);
  schreibeSequenz(fuehler);
  return bankdialog<TSATestKombiSpDlg>(bank, [&](TSATestKombiSpDlg& d) {
    TSATestKombiSpData& p = d.ParameterAls<TSATestKombiSpData>();
    p.Messdatei = sequenz;
    p.Fuehlerdatei = fuehler;
    p.Hersteller = 4;
    p.Fuehlerfit = 1;
  });
}

std::unique_ptr<TEnEVSimulationProgressDlg> BildschirmEnEVFortschritt(int tag) {
  auto fenster = Gezeigt(std::make_unique<TEnEVSimulationProgressDlg>());
  fenster->zeigeTag(tag);
  return fenster;
}
