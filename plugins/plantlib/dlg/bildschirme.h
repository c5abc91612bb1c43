// bildschirme.h: the dialogs of the standard systems and of the system
// control built and filled for the screen pictures (scripts/screens), each
// shown (offscreen there) and ready to be grabbed; and the scheme of a
// system drawn as the variant window draws it.
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "foundation/komponenten/zeichnen.h"
#include "plugins/plantlib/enev/enevparameterblock.h"

class QLabel;
class TAbstractKomp;
class TCorvellSystemregelungDLG;
class TDlgEnEVDialog;
class TEnEVSimulationProgressDlg;
enum class EnEVSeite : int;
class THeizkurveDLG;
class TSATypADlg;
class TSATypA_spanischDlg;
class TSATypBDlg;
class TSATypBHzgDlg;
class TSAtypB_DFT_Dlg;
class TSAtypB_DFT_extWT_Dlg;
class TSAtypA_nur_HzgDlg;
class TSATypHzgADlg;
class TSaTypSiphonDlg;
class TSATypWTHzgADlg;
class TSAElektroDlg;
class Tdlgbetriebszeiten;
class TSATestWWSpBivDlg;
class TSATestKombiSpDlg;
class TDLG_SAPufferspeicher;
class TSAPufferFWSDLG;
class TSAOrvatA1Dlg;
class TSAGAC2Dlg;
class TSAPW_3DLG;
class TSAPW_1DLG;
class TSAKombiDlg;
class TSolaranlageDlg;

// The system's scheme at scale 1: the system's picture with its components'
// pictures painted over it, from the drawing origin (10, 0) as the variant
// window uses it. Needs the drawing backend of the windowed program.
QImage ZeichneSchema(TAbstractKomp& anlage);
// The same with the point clicked before it is painted, as the variant
// window selects what lies there.
QImage ZeichneSchema(TAbstractKomp& anlage, TPunkt auswahl);
// That picture in a label, to be grabbed.
std::unique_ptr<QLabel> BildschirmSchema(TAbstractKomp& anlage);
std::unique_ptr<QLabel> BildschirmSchema(TAbstractKomp& anlage, TPunkt auswahl);

// The type-A dialog on the system, on page `seite`.
std::unique_ptr<TSATypADlg> BildschirmSATypADlg(TAbstractKomp& anlage, int seite);
// The dialog of the type-A system with space heating on that page.
std::unique_ptr<TSATypHzgADlg> BildschirmSATypHzgADlg(TAbstractKomp& anlage, int seite);
// The dialog of the two-store systems of type B on that page.
std::unique_ptr<TSATypBDlg> BildschirmSATypBDlg(TAbstractKomp& anlage, int seite);
// The dialog of the solar store system with heat-transfer stations on that page.
std::unique_ptr<TSATypA_spanischDlg> BildschirmSATypA_spanischDlg(TAbstractKomp& anlage, int seite);
// The system-control dialog, the operating times and the heating curve on a
// record of defaults.
std::unique_ptr<TCorvellSystemregelungDLG> BildschirmSystemregelung();
std::unique_ptr<Tdlgbetriebszeiten> BildschirmBetriebszeiten();
std::unique_ptr<THeizkurveDLG> BildschirmHeizkurve();
// The progress window of the energy-saving regulation check's year
// simulation at that day.
std::unique_ptr<TEnEVSimulationProgressDlg> BildschirmEnEVFortschritt(int tag);
// The dialogs of the two-store systems with a directly fired standby store
// on that page.
std::unique_ptr<TSAtypB_DFT_Dlg> BildschirmSAtypB_DFT_Dlg(TAbstractKomp& anlage, int seite);
std::unique_ptr<TSAtypB_DFT_extWT_Dlg> BildschirmSAtypB_DFT_extWT_Dlg(TAbstractKomp& anlage, int seite);
// The dialog of the type-B system with space heating on that page.
std::unique_ptr<TSATypBHzgDlg> BildschirmSATypBHzgDlg(TAbstractKomp& anlage, int seite);
// The dialog of the solar system for space-heating support on that page.
std::unique_ptr<TSAtypA_nur_HzgDlg> BildschirmSAtypA_nur_HzgDlg(TAbstractKomp& anlage, int seite);
// The dialog of the thermosiphon system on that page.
std::unique_ptr<TSaTypSiphonDlg> BildschirmSaTypSiphonDlg(TAbstractKomp& anlage, int seite);
// The dialog of the type-A system with heating through a heat exchanger on
// that page.
std::unique_ptr<TSATypWTHzgADlg> BildschirmSATypWTHzgADlg(TAbstractKomp& anlage, int seite);
// The dialog of the systems with an electric heating rod on that page.
std::unique_ptr<TSAElektroDlg> BildschirmSAElektroDlg(TAbstractKomp& anlage, int seite);
// The dialog of the buffer-store system with system controller on that page.
std::unique_ptr<TDLG_SAPufferspeicher> BildschirmDLG_SAPufferspeicher(TAbstractKomp& anlage, int seite);
std::unique_ptr<TSAPufferFWSDLG> BildschirmSAPufferFWSDLG(TAbstractKomp& anlage, int seite);
// The dialog of the catalogue buffer system A1 on that page.
std::unique_ptr<TSAOrvatA1Dlg> BildschirmSAOrvatA1Dlg(TAbstractKomp& anlage, int seite);
std::unique_ptr<TSAGAC2Dlg> BildschirmSAGAC2Dlg(TAbstractKomp& anlage, int seite);
std::unique_ptr<TSAPW_3DLG> BildschirmSAPW_3DLG(TAbstractKomp& anlage, int seite);
// The dialog of the process-heat systems with a buffer store on that page.
std::unique_ptr<TSAPW_1DLG> BildschirmSAPW_1DLG(TAbstractKomp& anlage, int seite);
// The dialog of the combination-store systems on that page.
std::unique_ptr<TSAKombiDlg> BildschirmSAKombiDlg(TAbstractKomp& anlage, int seite);
// The dialog of the manufacturer's buffer-store system on that page.
std::unique_ptr<TSolaranlageDlg> BildschirmSolaranlageDlg(TAbstractKomp& anlage, int seite);
// The dialogs of the store test benches on a bench with a sequence chosen:
// a few lines of a test rig written to `sequenz` (for the combination store
// with its sensor file beside it), stored in the bench's parameters.
std::unique_ptr<TSATestWWSpBivDlg> BildschirmSATestWWSpBivDlg(TAbstractKomp& bank, const std::string& sequenz);
std::unique_ptr<TSATestKombiSpDlg> BildschirmSATestKombiSpDlg(TAbstractKomp& bank, const std::string& sequenz);

// The energy-saving regulation dialog on the system with the building and
// heating data (by default those of a new module), both norm calculations
// done, with `simuliert` the year of the simulation run as well (a failed
// or invalid run throws), and their messages listed, showing the page.
std::unique_ptr<TDlgEnEVDialog> BildschirmEnEVDialog(TAbstractKomp& anlage, EnEVSeite seite,
                                                     const EnEVParameterblock& block = EnEVStandardparameter(),
                                                     bool simuliert = false);
