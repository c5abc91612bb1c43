// abstractmainview.h: what the variant windows, the project tree and the
// dialogs may ask of the main window.
//
// The operations stand in their fixed order; the main window (TMainForm)
// implements all of them. Window messages to the main window are events
// posted to GibFensterHandle() (hauptnachrichten.h).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/komponenten/abstraktkomp.h"
#include "foundation/komponenten/pluginschnittstelle.h"

class ProjektManager;
class QCheckBox;
class QObject;
class TVarForm;

class AbstractMainView {
 public:
  virtual ~AbstractMainView() = default;

  // 1 The presenter's project manager.
  virtual ProjektManager* GibProjektManager() = 0;
  // 2 The common-dialogs library's units dialog as it was bound; nullptr when
  // it is not.
  virtual TShowEinheitenDlg GibEinheitenDialog() = 0;
  // 3 Takes the help file of the current language.
  virtual void SetHelpsystem() = 0;
  // 4 Recomputes the state of every command.
  virtual void AktualisiereBedienelemente() = 0;
  // 5 The update check in the given mode.
  virtual void PruefeAufUpdates(int32_t modus) = 0;
  // 6 System templates from a template table.
  virtual void ErzeugeSchablonenAusTabelle(const std::string& tabelle) = 0;
  // 7 Saves the project with every open variant.
  virtual void MItemSaveProjektClick() = 0;
  // 8 The main window, to which messages are posted.
  virtual QObject* GibFensterHandle() = 0;
  // 9 The comparison of the open variants.
  virtual void ZeigeVariantenvergleich() = 0;
  // 10 The check box "Vorgaben in den Varianten verwalten".
  virtual QCheckBox* GibVorgabenSchalter() = 0;
  // 11 Copies a presets component into the other variants.
  virtual void VerteileVorgabe(TAbstractKomp* vorgabe) = 0;
  // 12 The switch "Immer 1 Minute-Zeitschritt ".
  virtual bool IstImmerEinMinutenSchritt() = 0;
  // 13 The class of the default system.
  virtual std::string GibStandardAnlagenklasse() = 0;
  // 14 Loads a variant or component file into a new component.
  virtual void LadeKomponentendatei(const std::string& datei, TFensterHandleRef fenster,
                                    TKomponentenPlatz& komponente) = 0;
  // 15 The full change of language.
  virtual void WechsleSprache(const std::string& sprache) = 0;
  // 16 The change of language of the texts and the plug-ins only.
  virtual void WechsleModulSprache(const std::string& sprache) = 0;
  // 17 The number of open variant windows.
  virtual int32_t AnzahlVarianten() = 0;
  // 18 The active child window when it is a variant window, else nullptr.
  virtual TVarForm* AktiveVariante() = 0;
  // 19 The index-th (from 0) open variant window, in the frame's order.
  virtual TVarForm* GibVariante(int32_t index) = 0;
  // 20 The variant window whose system is the given one.
  virtual bool SucheVarianteZuAnlage(TAbstractKomp* anlage, TVarForm*& fenster) = 0;
  // 21 Fewer than 8 variant windows are open.
  virtual bool NeueVarianteErlaubt() = 0;
  // 22 Opens a variant file of the current project.
  virtual void OeffneVariante(const std::string& datei) = 0;
  // 23 and 24 Refresh and rebuild the project tree window.
  virtual void UpdateProjectTree() = 0;
  virtual void RegenerateProjectTree() = 0;
};
