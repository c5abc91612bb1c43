/*
 * Ties the class names of the system types' dialogs to the functions that show them and sets the
 * opener for documents. registriereDialoge, the library's exported entry, calls it and catches a
 * std::exception; the registrations after the one that threw are then skipped. A new dialog needs
 * its header included above and a line in the function below.
 */
#include "plugins/plantlib/dlg/plantdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/plantlib/dlg/desktopdokumente.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/plantlib/dlg/enevdialogpresenter.h"
#include "plugins/plantlib/enev/enevmodul.h"
#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypb.h"
#include "plugins/plantlib/dlg/dlgsatypb_hzg.h"
#include "plugins/plantlib/dlg/dlgsatypbdft.h"
#include "plugins/plantlib/dlg/dlgsatypa_spanisch.h"
#include "plugins/plantlib/dlg/dlgsatypa_nurhzg.h"
#include "plugins/plantlib/dlg/dlgsatypsiphon.h"
#include "plugins/plantlib/dlg/dlgsatypa_wthzg.h"
#include "plugins/plantlib/dlg/dlgsaelektro.h"
#include "plugins/plantlib/dlg/dlgsatest.h"
#include "plugins/plantlib/dlg/dlgsapufferspeicher.h"
#include "plugins/plantlib/dlg/dlgsapufferfws.h"
#include "plugins/plantlib/dlg/dlgsagac2.h"
#include "plugins/plantlib/dlg/dlgsaorvata1.h"
#include "plugins/plantlib/dlg/dlgsapw_1.h"
#include "plugins/plantlib/dlg/dlgsakombi.h"
#include "plugins/plantlib/dlg/dlgsapw_3.h"
#include "plugins/plantlib/dlg/dlgsaseravon1.h"
#include "plugins/plantlib/dlg/systemregelungdlg.h"

// The names are lookup keys and must match what the components ask for letter by letter. Their
// spelling isn't uniform ("TSATyp" beside "TSAtyp", "Dlg" beside "DLG"), and the compiler can't
// notice a mistyped one, so copy a name and don't tidy it.
void RegistrierePlantdialoge() {
  RegistriereKomponentendialog("TSATypADlg", ZeigeSATypADlg);
  RegistriereKomponentendialog("TSATypHzgADlg", ZeigeSATypHzgADlg);
  RegistriereKomponentendialog("TSATypBDlg", ZeigeSATypBDlg);
  RegistriereKomponentendialog("TSAtypB_DFT_Dlg", ZeigeSAtypB_DFT_Dlg);
  RegistriereKomponentendialog("TSAtypB_DFT_extWT_Dlg", ZeigeSAtypB_DFT_extWT_Dlg);
  RegistriereKomponentendialog("TSATypA_spanischDlg", ZeigeSATypA_spanischDlg);
  RegistriereKomponentendialog("TSATypBHzgDlg", ZeigeSATypBHzgDlg);
  RegistriereKomponentendialog("TSAtypA_nur_HzgDlg", ZeigeSAtypA_nur_HzgDlg);
  RegistriereKomponentendialog("TSaTypSiphonDlg", ZeigeSaTypSiphonDlg);
  RegistriereKomponentendialog("TSATypWTHzgADlg", ZeigeSATypWTHzgADlg);
  RegistriereKomponentendialog("TSAElektroDlg", ZeigeSAElektroDlg);
  RegistriereKomponentendialog("TSATestWWSpBivDlg", ZeigeSATestWWSpBivDlg);
  RegistriereKomponentendialog("TSATestKombiSpDlg", ZeigeSATestKombiSpDlg);
  RegistriereKomponentendialog("TCorvellSystemregelungDLG", ZeigeSystemregelungDLG);
  RegistriereKomponentendialog("TDLG_SAPufferspeicher", ZeigeDLG_SAPufferspeicher);
  RegistriereKomponentendialog("TSAPufferFWSDLG", ZeigeSAPufferFWSDLG);
  RegistriereKomponentendialog("TSAOrvatA1Dlg", ZeigeSAOrvatA1Dlg);
  RegistriereKomponentendialog("TSAGAC2Dlg", ZeigeSAGAC2Dlg);
  RegistriereKomponentendialog("TSAPW_1DLG", ZeigeSAPW_1DLG);
  RegistriereKomponentendialog("TSAKombiDlg", ZeigeSAKombiDlg);
  RegistriereKomponentendialog("TSAPW_3DLG", ZeigeSAPW_3DLG);
  RegistriereKomponentendialog("TSolaranlageDlg", ZeigeSolaranlageDlg);
  // The key is a shared constant here, not a literal, so its spelling is kept in one place.
  RegistriereKomponentendialog(EnEVDialogklasse, ZeigeEnEVDialog);
  // Only the address is passed on, so the opener has to live as long as it may be used. As the
  // last step, it isn't reached when a registration throws.
  SetzeDokumentoeffner(&DesktopDokumentoeffner());
}
