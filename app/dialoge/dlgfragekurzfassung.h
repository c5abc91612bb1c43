// dlgfragekurzfassung.h: the dialog "Simulation beendet" that follows a
// run: how long it took, and the evaluations as large buttons, one per row
// (presentation report, diagrams, economics, energy balance,
// documentation) above "SchliesZen". A hidden row leaves no gap. The caller
// sets the rows and the duration before it shows the dialog and carries out
// the choice (Auswahl) after an OK.
#pragma once

#include <functional>
#include <string>

#include "foundation/ui/nubform.h"

class QLabel;
class QPushButton;

// The choices and their codes.
enum TAbschlussAuswahl : int {
  awWirtschaftlichkeit = 0,
  awPraesentation = 1,
  awDiagramme = 2,
  awSchliessen = 3,
  awEnergiebilanz = 4,
  awDokumentation = 5,
};

class TDlgFrageKurzfassung : public TNubForm {
 public:
  explicit TDlgFrageKurzfassung(QWidget* eltern = nullptr);

  void SetzeDokumentationAktiv(bool aktiv);
  void ZeigeWirtschaftlichkeit(bool zeigen);
  void ZeigeDiagramme(bool zeigen);
  void ZeigeEnergiebilanz(bool zeigen);
  void FormShow();

  // The choice of the last button; 0 until one was pressed (closing the
  // window by its frame keeps it and answers Cancel).
  int Auswahl = 0;
  QLabel* Simzeitlabel;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void waehle(int auswahl, int ergebnis);

  QLabel* m_hinweis;  // Label1
  QWidget* m_zeilen[5];  // Panel1, Panel6, Panel2, Panel3, Panel4
  QPushButton* m_dokumentation;
};

// The duration of a run [days] as the dialog shows it: "mm:ss" below an
// hour, "h:mm:ss" from one hour on (whole seconds).
std::string Simzeittext(double dauer);

// The energy-balance row after a run: in the quality-check mode, or for an
// expert user (level 3) whose system's identity type is not "Standard".
bool EnergiebilanzNachLauf(bool qualitaetsmodus, int benutzerebene, const std::string& anlagentyp);

// The commands of the choices; a choice without one does nothing.
struct TAbschlussBefehle {
  std::function<void()> Wirtschaftlichkeit, Praesentation, Diagramme, Energiebilanz, Dokumentation;
};
// Runs the command of an OK's choice; Cancel or "SchliesZen" runs none.
void FuehreAbschlussAus(int ergebnis, int auswahl, const TAbschlussBefehle& befehle);
