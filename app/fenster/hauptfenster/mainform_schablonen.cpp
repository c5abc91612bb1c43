// The main window's template tools of the quality menu: templates from a
// table, their icons, the template and test-project simulations into the
// check table, template editing, and the check of the catalogue's files.
#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <exception>
#include <filesystem>
#include <optional>

#include "app/bilanz/dlg/pruefbilanzdlg.h"
#include "app/fenster/dateiwahl.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/schablonenerzeugung.h"
#include "app/projekte/schablonenicon.h"
#include "app/projekte/variante.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/warteanzeige.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace fs = std::filesystem;

namespace {

void signalton() { QApplication::beep(); }

// The balance mode of the main window, set for a template simulation and
// put back however it ends.
class TBilanzmodusFuerVorlagen {
 public:
  TBilanzmodusFuerVorlagen() : m_vorher(Bilanzmodus()) { Bilanzmodus() = 2; }
  ~TBilanzmodusFuerVorlagen() { Bilanzmodus() = m_vorher; }
  TBilanzmodusFuerVorlagen(const TBilanzmodusFuerVorlagen&) = delete;
  TBilanzmodusFuerVorlagen& operator=(const TBilanzmodusFuerVorlagen&) = delete;

 private:
  uint8_t m_vorher;
};

}  // namespace

std::string SchablonenBearbeitungsordner() {
  return MitPfadtrenner(fs::path(OhnePfadtrenner(Pfade().Schablonenpfad)).parent_path().string());
}

void TMainForm::ErzeugeSchablonenAusTabelle(const std::string& tabelle) {
  TVarForm* aktiv = AktiveVariante();
  if (aktiv == nullptr) return;
  std::string datei = tabelle;
  if (datei.empty()) {
    const std::optional<std::string> gewaehlt = WaehleDatei(
        this, "OpenDialog1", _("Schablonen Erzeugen"),
        Pfade().Programmpfad + "Schablonen_Bibliotheken_Tabellen/Schablonen.txt", "SchablonenVorlage (*.txt)");
    if (!gewaehlt) return;
    datei = *gewaehlt;
  }
  ::ErzeugeSchablonenAusTabelle(aktiv->Variante(), datei, signalton);
  aktiv->AktualisiereAnlagenansicht();
}

void TMainForm::AlleSchablonenparametrieren1Click() {
  ErzeugeSchablonenAusTabelle("");
  Variantespeichern1Click();
  AktualisiereBedienelemente();
}

void TMainForm::IconsfralleSchablonen1Click() { VerarbeiteSchablonen(1); }

void TMainForm::Schablonensimulieren1Click() { simuliereVorlagen(2); }

void TMainForm::testprojektsimulierenClick() { simuliereVorlagen(4); }

void TMainForm::simuliereVorlagen(int32_t modus) {
  if (AktiveVariante() == nullptr) return;
  const TBilanzmodusFuerVorlagen bilanzmodus;
  TDlgBilanz_AltQS dialog(this);
  OffenePruefbilanz() = &dialog.Tabelle();
  try {
    VerarbeiteSchablonen(modus);
  } catch (...) {
    OffenePruefbilanz() = nullptr;
    throw;
  }
  OffenePruefbilanz() = nullptr;
  if (modus == 4) dialog.Tabelle().Speicherordner = Vorlagenordner;
  ZeigeModal(dialog);
}

void TMainForm::VerarbeiteSchablonen(int32_t modus) {
  TVarForm* aktiv = AktiveVariante();
  if (aktiv == nullptr) return;
  std::string ordner = OhnePfadtrenner(Pfade().Schablonenpfad);
  if (modus == 4) {
    const std::optional<std::string> gewaehlt =
        WaehleOrdner(this, "TestprojektDialog", _("Testprojekt simulieren"), Pfade().Schablonenpfad + "Testprojekt");
    if (!gewaehlt) {
      DebugMeldung("Fertig mit Abarbeitung der Schablonen!");
      return;
    }
    ordner = MitPfadtrenner(*gewaehlt);
  }
  Vorlagenordner = ordner;
  const std::vector<TDateiEintrag> dateien = ListeDateien(ordner, "var", false);
  if (modus == 2) DebugMeldung(Format("Simuliere alle Schablonen aus: %s ", {ordner}));
  if (modus == 1) DebugMeldung(Format("Erstelle alle Schablonen Icons aus: %s ", {ordner}));
  TVariante& variante = aktiv->Variante();
  // Simulating a folder of templates takes a while.
  std::optional<TWarten> warten;
  if (modus != 1) warten.emplace();
  try {
    for (size_t i = 0; i < dateien.size(); ++i) {
      const std::string& name = dateien[i].Name;
      m_statuszeile->showMessage(QtText(std::to_string(i + 1) + ": " + name));
      // The window keeps its system when the file cannot be loaded.
      TKomponentenPlatz anlage;
      try {
        anlage = LadeAnlage(KomponentenFabrik(), variante.Fenster(), MitPfadtrenner(ordner) + name);
      } catch (const std::exception& fehler) {
        DebugMeldung("Fehler:" + name + " (" + fehler.what() + ")");
        continue;
      }
      variante.SetzeVariantendatei(name);
      variante.SetzeAnlage(anlage.release());  // prepared: vorausrechne, initrechne, initpaint
      variante.SetzeErgebnisseGueltig(false);
      aktiv->AktualisiereAnlagenansicht();
      QApplication::processEvents();
      if (modus == 1) {
        if (SpeichereSchablonenIcon(*variante.Anlage(), Pfade().Schablonenpfad) == TIconErgebnis::Gespeichert)
          signalton();
      } else {
        try {
          variante.Simuliere();
        } catch (const std::exception& fehler) {
          MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
        }
      }
    }
  } catch (...) {
    m_statuszeile->clearMessage();
    DebugMeldung("Fertig mit Abarbeitung der Schablonen!");
    throw;
  }
  m_statuszeile->clearMessage();
  DebugMeldung("Fertig mit Abarbeitung der Schablonen!");
}

void TMainForm::MenuIconErzeugenClick() {
  TVarForm* aktiv = AktiveVariante();
  if (aktiv == nullptr || aktiv->Anlage() == nullptr) return;
  const std::string name = SchablonenIconName(*aktiv->Anlage());
  const TIconErgebnis ergebnis = SpeichereSchablonenIcon(*aktiv->Anlage(), MitPfadtrenner(Pfade().Schablonenpfad));
  if (ergebnis == TIconErgebnis::Gespeichert)
    DebugMeldung(MitPfadtrenner(Pfade().Schablonenpfad) + name + " wurde erzeugt!");
  else if (ergebnis == TIconErgebnis::Fehlgeschlagen)
    DebugMeldung(_("ICON konnte nicht erzeugt werden!"));
}

void TMainForm::MenuSchablonenClick() {
  TPfade& p = Pfade();
  if (!SchliesseProjekt(false)) return;
  p.Schablonenmodus = !p.Schablonenmodus;
  QAction* eintrag = findChild<QAction*>("MenuSchablonenbearbeiten");
  if (p.Schablonenmodus) {
    p.Projektpfad = SchablonenBearbeitungsordner();
    m_texte.Text(eintrag, N_("Schablonen-Bearbeitung zuruEcksetzen"));
  } else {
    // The user's projects folder comes back, the default one when the
    // program started in template editing.
    const bool gespeichert = !m_iniListe.ProjektPfad.empty() &&
                             !GleichOhneGross(MitPfadtrenner(m_iniListe.ProjektPfad), SchablonenBearbeitungsordner());
    p.Projektpfad = gespeichert ? MitPfadtrenner(m_iniListe.ProjektPfad) : p.Benutzerpfad + "Projects/";
    m_texte.Text(eintrag, N_("Schablonen bearbeiten"));
  }
  MItemOpenProjektClick();
}

void TMainForm::sindalletemplatesda1Click() {
  TDlgSystemSelection dialog(this);
  if (!dialog.Bereit()) return;
  dialog.setOptions(std::nullopt, false, true);
  if (dialog.checkTemplateFiles())
    DebugMeldung(_("alle in der Datenenbank hinterlegten templates sind vorhanden"));
  else
    DebugMeldung(_("Fehler: In der Datenbank sind Vorlagen, die nicht im  Templatesverzeichnis vorhanden sind"));
}
