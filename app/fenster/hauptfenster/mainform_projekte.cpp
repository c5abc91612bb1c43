// The main window's commands on projects: new, open, recent, close, save,
// delete, project data, export and import.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

#include "app/bibliotheken/projektverwaltungulvi.h"
#include "app/fenster/dateiwahl.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/projektbaum/prjbaum.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/projektdialoge/projektdatendlg.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "app/projekte/projektordner.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/standardklima.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace fs = std::filesystem;

namespace {

std::string ordnername(const std::string& ordner) { return fs::path(OhnePfadtrenner(ordner)).filename().string(); }

void fehlerbox(const std::string& text) { MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK); }

}  // namespace

std::vector<TVariante*> TMainForm::variantenliste() {
  std::vector<TVariante*> varianten;
  for (TVarForm* fenster : Variantenfensterliste()) varianten.push_back(&fenster->Variante());
  return varianten;
}

void TMainForm::speichereProjekt(bool variantenSpeichern) {
  const std::vector<TVariante*> varianten = variantenliste();
  try {
    manager().SpeichereProjekt(&varianten, variantenSpeichern);
  } catch (const std::exception& fehler) {
    fehlerbox(fehler.what());
  }
}

void TMainForm::MItemSaveProjektClick() {
  speichereProjekt();
  AktualisiereBedienelemente();
}

void TMainForm::MItemNewprojektClick() {
  speichereProjekt();
  std::unique_ptr<Projekt> projekt = manager().NeuesProjekt();
  if (Shopmodus) {
    projekt->Ordner = OhnePfadtrenner(Shopordner);
    projekt->Name = ordnername(Shopordner);
  }
  if (!OhneProjektdatendialog) {
    TProjektdatenDlg dialog(this, *projekt);
    if (ZeigeModal(dialog) != QDialog::Accepted) return;
  }
  SchliesseProjekt(false);
  if (!ErzeugeOrdnerPrivat(projekt->Ordner)) {
    fehlerbox(Format(_("Konnte Verzeichnis %s nicht erstellen."), {projekt->Ordner}));
    return;
  }
  Pfade().Projektordner = projekt->Ordner;
  projekt->DefaultKlima = HoleDefaultKlima();
  projekt->VorgabenInVarianten = m_vorgabenSchalter->isChecked();
  projekt->Simulation.ImmerEinMinutenSchritt = m_immerEinMinute;
  manager().SetzeProjekt(*projekt);
  uebernehmeShopdaten();
  manager().SpeichereProjekt(nullptr);

  const bool mitAssistent = IniLiesBool(ProgrammIniDatei(), "Assistent", "mitAssistentBeiProjektneu", false);
  NeueVarianteAusSchablone(mitAssistent, NeuerVariantenname(projekt->Ordner));
  if (TVarForm* erste = GibVariante(0)) erste->Variante().AktualisiereVariantenDatei();
  OhneProjektdatendialog = false;
  AktualisiereBedienelemente();
  setzeTitel();
  RegenerateProjectTree();
}

void TMainForm::MItemOpenProjektClick() {
  speichereProjekt();
  TPrjAuswahlDlg dialog(this, manager().ProjektVerzeichnisse());
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.Projektauswahl.empty()) return;
  SchliesseProjekt(false);
  OeffneProjekt(FileHelper::CombinePath(Pfade().Projektpfad, dialog.Projektauswahl));
}

void TMainForm::OeffneProjekt(const std::string& angegeben) {
  const std::string ordner = Shopmodus ? Shopordner : angegeben;
  if (manager().IstAktuellesProjekt(ordner) || !ProjektManager::IstProjektVerzeichnis(ordner)) return;
  try {
    manager().OeffneProjekt(ordner);
  } catch (const std::exception& fehler) {
    fehlerbox(fehler.what());
    return;
  }
  Pfade().Projektordner = manager().AktuellesProjekt()->Ordner;
  manager().AktuellesProjekt()->Simulation.ImmerEinMinutenSchritt = m_immerEinMinute;
  m_vorgabenSchalter->setChecked(manager().AktuellesProjekt()->VorgabenInVarianten);
  oeffneVariantenDesProjekts(manager().AktuellesProjekt()->Ordner);
  uebernehmeShopdaten();
  setzeTitel();
  AktualisiereBedienelemente();
  RegenerateProjectTree();
}

void TMainForm::uebernehmeShopdaten() {
  if (Shopmodus && !m_argumente.empty())
    ProjektverwaltungUlvi::UebernehmeProjektdaten(manager().AktuellesProjekt(), m_argumente.front());
}

void TMainForm::oeffneVariantenDesProjekts(const std::string& ordner) {
  const TIniDatei ini(FileHelper::CombinePath(ordner, ProjektIniName));
  std::vector<std::string> dateien;
  const int32_t anzahl = ini.LiesInteger("Variants", "count", 0);
  if (anzahl > 0) {
    // No more entries than the section has keys; the last stored opens first.
    const auto schluessel = static_cast<int32_t>(ini.LiesSchluessel("Variants").size());
    for (int32_t i = 0; i < std::min(anzahl, schluessel); ++i) {
      const std::string name = ini.LiesString("Variants", "V" + std::to_string(i), "");
      std::error_code fehler;
      if (!name.empty() && fs::is_regular_file(FileHelper::CombinePath(ordner, name), fehler))
        dateien.insert(dateien.begin(), name);
    }
  } else {
    const std::vector<TDateiEintrag> varianten = ListeDateien(ordner, "var", false);
    if (!varianten.empty()) dateien.push_back(varianten.front().Name);
  }
  // Each window opens cascaded after the ones before it (ZeigeVariantenfenster).
  int n = 0;
  size_t versucht = 0;
  for (const std::string& datei : dateien) {
    if (!NeueVarianteErlaubt()) break;
    ++versucht;
    TVarForm* fenster = oeffneVariante(datei);
    if (fenster != nullptr) ++n;
  }
  // A project with more variants than may be open at once says why some
  // stay closed and how to reach them.
  if (versucht < dateien.size())
    MeldungsDialog(Format(_("Das Projekt hat %d Varianten; geoEffnet sind die zuletzt gespeicherten %d, denn mehr "
                            "kann das Programm nicht zugleich zeigen.\r\nSchlieSZen Sie ein Variantenfenster, um "
                            "eine weitere Variante zu oEffnen oder eine neue anzulegen."),
                          {static_cast<int>(dateien.size()), n}),
                   mtInformation, mbOKOnly, 0, mbOK);
}

void TMainForm::OeffneProjektNachName(const std::string& name) {
  TPfade& p = Pfade();
  if (ordnername(p.Projektordner).empty() || ordnername(p.Projektordner) != name)
    p.Projektordner = FileHelper::CombinePath(p.Projektpfad, name);
  SchliesseProjekt(false);
  OeffneProjekt(p.Projektordner);
}

void TMainForm::FileMenu1Click() {
  m_letzteProjekte->clear();
  m_letzteProjekte->setEnabled(false);
  for (const std::string& ordner : manager().GueltigeLetzteProjekte()) {
    QString titel = QtText(ordnername(ordner));
    QAction* eintrag = m_letzteProjekte->addAction(titel.replace('&', "&&"));
    const std::string name = ordnername(ordner);
    connect(eintrag, &QAction::triggered, this, [this, name] {
      const std::string ordner = FileHelper::CombinePath(Pfade().Projektpfad, name);
      if (!ProjektManager::IstProjektVerzeichnis(ordner)) {
        manager().EntferneLetztesProjekt(ordner);
        AktualisiereBedienelemente();
        return;
      }
      if (SchliesseProjekt(true)) OeffneProjekt(ordner);
    });
    m_letzteProjekte->setEnabled(true);
  }
}

bool TMainForm::SchliesseProjekt(bool fragen) {
  const Projekt* projekt = manager().AktuellesProjekt();
  if (!Shopmodus && projekt == nullptr) return true;
  std::error_code fehler;
  if (Shopmodus && !fs::exists(FileHelper::CombinePath(Shopordner, ProjektIniName), fehler)) return true;
  // A running simulation works on its system: nothing may free it.
  const std::vector<TVarForm*> fenster = Variantenfensterliste();
  if (std::any_of(fenster.begin(), fenster.end(), [](TVarForm* f) { return f->SimulationLaeuft(); })) {
    MeldungsDialog(_("WaEhrend der Simulation \rkann das Projekt nicht geschlossen werden!\rBitte erst Simulation "
                     "abbrechen!"),
                   mtInformation, mbOKOnly, 0, mbOK);
    return false;
  }
  if (!Shopmodus && projekt != nullptr) m_iniListe.NeuerEintrag(ordnername(projekt->Ordner));
  // Asked, each variant window says first whether its changes are saved;
  // the project then lists every window without saving them again.
  if (fragen)
    for (TVarForm* f : fenster)
      if (!f->DarfSchliessen()) return false;
  speichereProjekt(!fragen);
  for (TVarForm* f : fenster) f->SchliesseOhneFrage();
  // The project tree stays, to show the next project.
  for (QMdiSubWindow* anderes : m_mdi->subWindowList())
    if (dynamic_cast<TVarForm*>(anderes->widget()) == nullptr && anderes->widget() != m_projektbaum) anderes->close();
  manager().SchliesseProjekt();
  AktualisiereBedienelemente();
  setzeTitel();
  RegenerateProjectTree();
  return true;
}

void TMainForm::MItemCloseProjektClick() { SchliesseProjekt(true); }

void TMainForm::FileExit() {
  if (SchliesseProjekt(true)) close();
}

void TMainForm::AllgProjektdaten1Click() {
  Projekt* offen = manager().AktuellesProjekt();
  if (offen == nullptr) return;
  Projekt kopie;
  offen->KopiereNach(&kopie);
  TProjektdatenDlg dialog(this, kopie);
  if (ZeigeModal(dialog) != QDialog::Accepted) return;
  if (kopie.Ordner != offen->Ordner) {
    const std::string neu = FileHelper::CombinePath(Pfade().Projektpfad, manager().NeuerProjektname(ordnername(kopie.Ordner)));
    std::error_code fehler;
    fs::rename(offen->Ordner, neu, fehler);
    if (fehler) {
      // The project stays where it is; nothing is saved under the new name.
      fehlerbox(Format(_("Der Projektordner %s kann nicht nach %s verschoben werden: %s"),
                       {offen->Ordner, neu, fehler.message()}));
      return;
    }
    kopie.Ordner = neu;
    Pfade().Projektordner = neu;
    m_iniListe.NeuerEintrag(ordnername(neu));
  }
  manager().SetzeProjekt(kopie);
  manager().AktuellesProjekt()->DefaultKlima = HoleDefaultKlima();
  speichereProjekt();
  setzeTitel();
  findChild<QAction*>("MItemSaveProjekt")->setEnabled(true);
  RegenerateProjectTree();
}

void TMainForm::MItemDeleteProjektClick() {
  TPrjAuswahlDlg dialog(this, manager().ProjektVerzeichnisse());
  dialog.setWindowTitle(QtText(_("Projekt loEschen")));
  dialog.SetzeMehrfachauswahl(true);
  if (ZeigeModal(dialog) == QDialog::Accepted) {
    // getSelectedItems runs from the last marked row to the first.
    const std::vector<std::string> gewaehlt = dialog.getSelectedItems();
    bool alle = false;
    for (size_t i = 0; i < gewaehlt.size(); ++i) {
      const std::string ordner = FileHelper::CombinePath(Pfade().Projektpfad, gewaehlt[i]);
      if (!alle) {
        const TMsgDlgButtons knoepfe =
            i + 1 < gewaehlt.size() ? Knoepfe({mbYes, mbNo, mbCancel, mbYesToAll}) : mbYesNoCancel;
        const int antwort =
            MeldungsDialog(Format(_("Soll das Projekt \r\n%s\r\n wirklich geloEscht werden?"), {ordner}), mtWarning,
                           knoepfe, 0, mbNo);
        if (antwort == mrCancel) break;
        if (antwort == mrNo) continue;
        alle = antwort == mrYesToAll;
      }
      if (manager().IstAktuellesProjekt(ordner) && !SchliesseProjekt(true)) continue;
      LoescheDateien(ordner, "*", true);
      manager().EntferneLetztesProjekt(ordner);
    }
  }
  AktualisiereBedienelemente();
}

void TMainForm::Projektexportieren1Click() {
  const Projekt* projekt = manager().AktuellesProjekt();
  if (projekt == nullptr) return;
  const std::optional<std::string> gewaehlt =
      WaehleOrdner(this, "ProjectimportexportDialog", _("Aktuelles Projekt exportieren"), BenutzerOrdner());
  if (!gewaehlt) return;
  const std::string ziel = FileHelper::CombinePath(*gewaehlt, ordnername(projekt->Ordner));
  // A folder copied into itself would never end.
  if (LiegtInnerhalb(ziel, projekt->Ordner)) {
    fehlerbox(Format(_("Das Projekt kann nicht in seinen eigenen Ordner %s exportiert werden."), {projekt->Ordner}));
    return;
  }
  try {
    ExportiereOrdner(projekt->Ordner, ziel);
  } catch (const std::exception& fehler) {
    fehlerbox(fehler.what());
  }
}

void TMainForm::Projektimportieren1Click() {
  const std::optional<std::string> gewaehlt =
      WaehleOrdner(this, "ProjectimportexportDialog", _("AusgewaEhltes Projekt importieren"), BenutzerOrdner());
  if (!gewaehlt) return;
  const TPfade& p = Pfade();
  std::string ziel = FileHelper::CombinePath(p.Projektpfad, ordnername(*gewaehlt));
  if (LiegtInnerhalb(ziel, *gewaehlt)) {
    fehlerbox(Format(_("Der Ordner %s enthaElt den Projektordner und kann nicht importiert werden."), {*gewaehlt}));
    return;
  }
  SchliesseProjekt(false);
  std::error_code fehler;
  if (fs::exists(ziel, fehler)) {
    const std::string neu = FileHelper::CombinePath(p.Projektpfad, FreierImportname(p.Projektpfad, ordnername(ziel)));
    MeldungsDialog(Format(_("Der Ordner \r\n%s\r\nexistiert bereits.\r\nDas Projekt wird unter\r\n%s\r\ngespeichert."),
                          {ziel, neu}),
                   mtInformation, mbOKOnly, 0, mbOK);
    ziel = neu;
  }
  try {
    KopiereOrdner(*gewaehlt, ziel);
    if (!ProjektManager::IstProjektVerzeichnis(ziel)) manager().MacheZuProjekt(ziel);
  } catch (const std::exception& e) {
    fehlerbox(e.what());
    return;
  }
  OeffneProjekt(ziel);
}
