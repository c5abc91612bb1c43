// The variant window after a run and for the variant comparison: the
// dialog "Simulation beendet" with the commands of its choices, the annual
// summary and the scheme picture of the comparison.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <algorithm>
#include <cmath>
#include <exception>

#include "app/dialoge/dlgfragekurzfassung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "foundation/ui/bilddatei.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

void TVarForm::BereiteAbschlussdialogVor(TDlgFrageKurzfassung& dialog) const {
  dialog.Simzeitlabel->setText(QtText(Simzeittext(m_variante.Simulationsdauer())));
  dialog.SetzeDokumentationAktiv(true);
  dialog.ZeigeWirtschaftlichkeit(true);
  dialog.ZeigeDiagramme(true);
  dialog.ZeigeEnergiebilanz(
      Anlage() != nullptr &&
      EnergiebilanzNachLauf(Pfade().Qualitaetsmodus, Pfade().Benutzerebene, Anlage()->getKennungPtr()->Typ.str()));
}

void TVarForm::ZeigeSimulationBeendet() {
  if (Anlage() == nullptr) return;
  TDlgFrageKurzfassung dialog(this);
  BereiteAbschlussdialogVor(dialog);
  const int ergebnis = ZeigeModal(dialog);
  // Each choice runs as its command of the window's menus; the
  // documentation through its menu entry.
  FuehreAbschlussAus(ergebnis, dialog.Auswahl,
                     {[this] { Wirtschaftlichkeit1Click(); }, [this] { Kurzfassung1Click(); },
                      [this] { GrafikausProjektbaum1Click(); }, [this] { ZeigeEnergiebilanz(false); },
                      [this] { findChild<QAction*>("Ausfhrlich1")->trigger(); }});
}

const TMainInfo* TVarForm::LiesJahresergebnisse() {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return nullptr;
  if (!m_variante.ErgebnisseGueltig()) {
    bool gerechnet = false;
    try {
      gerechnet = m_variante.Simuliere();
    } catch (const std::exception& fehler) {
      MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    }
    if (!gerechnet) return nullptr;
  }
  m_jahresergebnisse = std::make_unique<TMainInfo>();
  anlage->getmaininfo(*m_jahresergebnisse);
  return m_jahresergebnisse.get();
}

bool SpeichereSchemabild(TAbstractKomp& anlage, const std::string& datei, int hoehe) {
  constexpr int MaxBreite = 800;
  if (hoehe <= 20) return false;
  int32_t breite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(anlage, breite);
  if (rahmen.Bottom <= rahmen.Top || rahmen.Right <= rahmen.Left) return false;
  // The drawing fits the height less 20 pixels (never enlarged) and starts
  // 10 pixels in; a wider one is drawn whole and then scaled to the width.
  const double massstab = std::min(1.0, (hoehe - 20.0) / (rahmen.Bottom - rahmen.Top));
  const int gezeichnet = static_cast<int>(std::ceil(rahmen.Right * massstab)) + 20;
  QImage bild(std::max(MaxBreite, gezeichnet), hoehe, QImage::Format_RGB32);
  bild.fill(Qt::white);
  {
    TQtZeichenflaeche flaeche(bild);
    ZeichneAnlagenschema(anlage, flaeche, hoehe, rahmen, breite);
  }
  bild = bild.copy(0, 0, gezeichnet, hoehe);
  if (gezeichnet > MaxBreite) bild = bild.scaledToWidth(MaxBreite, Qt::SmoothTransformation);
  return SpeichereBild(bild, datei, "BMP");
}
