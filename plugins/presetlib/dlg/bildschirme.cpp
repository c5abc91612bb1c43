#include "plugins/presetlib/dlg/bildschirme.h"

#include <QCoreApplication>
#include <QTabWidget>

#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/bildschirme.h"
#include "plugins/presetlib/dlg/heizkreisdlg.h"
#include "plugins/presetlib/dlg/heizwaermedlg.h"
#include "plugins/presetlib/dlg/heizwaermemonatlichdlg.h"
#include "plugins/presetlib/dlg/lastgangdlg.h"
#include "plugins/presetlib/dlg/prozesswaerme100dlg.h"
#include "plugins/presetlib/dlg/prozesswaermedlg.h"
#include "plugins/presetlib/dlg/trinkwwstationdlg.h"
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"
#include "plugins/presetlib/dlg/wetterdlg.h"
#include "plugins/presetlib/dlg/wwetagedlg.h"
#include "plugins/presetlib/dlg/wwetagegruppedlg.h"
#include "plugins/presetlib/dlg/wwverbraucherdlg.h"
#include "plugins/wetterdateien/wetterverwaltung.h"

std::unique_ptr<TLastgangDlg> BildschirmLastgangDlg(TAbstractKomp& profil) {
  return GezeigterDialog(std::make_unique<TLastgangDlg>(), profil);
}

std::unique_ptr<TWWverbraucherDlg> BildschirmWWverbraucherDlg(TAbstractKomp& verbraucher, int seite) {
  return GezeigterDialog(std::make_unique<TWWverbraucherDlg>(), verbraucher, seite);
}

std::unique_ptr<TWetter_DateiladenDlg> BildschirmWetterDateiladenDlg(const TDateiLadenParams& parameter) {
  std::vector<std::string> zeilen;
  TWetterverwaltung(parameter.Laenderdatei).LeseKataloge(parameter.Ordner, zeilen, false);
  if (!zeilen.empty())
    IniSchreibeString(parameter.Einstellungsdatei, "LaenderFilter", "SelectedCountry",
                      LiesFeld(zeilen.front(), 3, '\t'));
  auto dialog = std::make_unique<TWetter_DateiladenDlg>(parameter);
  dialog->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return dialog;
}

std::unique_ptr<TWetterDlg> BildschirmWetterDlg(TAbstractKomp& wetter, int seite) {
  return GezeigterDialog(std::make_unique<TWetterDlg>(), wetter, seite);
}

std::unique_ptr<THeizwaermedlg> BildschirmHeizwaermedlg(TAbstractKomp& heizwaerme, int seite) {
  return GezeigterDialog(std::make_unique<THeizwaermedlg>(), heizwaerme, seite);
}

std::unique_ptr<THeizwaermeMonatlichDlg> BildschirmHeizwaermeMonatlichDlg(TAbstractKomp& heizwaerme) {
  double faktor = 1;
  std::unique_ptr<THeizwaermeMonatlichDlg> form = BildschirmHeizwaermedlg(heizwaerme, 0)->NeueMonatsform(faktor);
  form->show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  return form;
}

std::unique_ptr<THeizkreisdlg> BildschirmHeizkreisdlg(TAbstractKomp& kreis) {
  return GezeigterDialog(std::make_unique<THeizkreisdlg>(), kreis);
}

std::unique_ptr<TProzesswaermeDLG> BildschirmProzesswaermeDLG(TAbstractKomp& last, int seite) {
  return GezeigterDialog(std::make_unique<TProzesswaermeDLG>(), last, seite);
}

std::unique_ptr<TProzesswaerme100DLG> BildschirmProzesswaerme100DLG(TAbstractKomp& last, int seite) {
  return GezeigterDialog(std::make_unique<TProzesswaerme100DLG>(), last, seite);
}

std::unique_ptr<TTrinkWWstationdlg> BildschirmTrinkWWstationdlg(TAbstractKomp& station) {
  return GezeigterDialog(std::make_unique<TTrinkWWstationdlg>(), station);
}

std::unique_ptr<TTrinkWWEtagedlg> BildschirmTrinkWWEtagedlg(TAbstractKomp& etage) {
  return GezeigterDialog(std::make_unique<TTrinkWWEtagedlg>(), etage);
}

std::unique_ptr<T_DLG_WUES_TWW_Etagen> BildschirmDLG_WUES_TWW_Etagen(TAbstractKomp& gruppe) {
  return GezeigterDialog(std::make_unique<T_DLG_WUES_TWW_Etagen>(), gruppe);
}
