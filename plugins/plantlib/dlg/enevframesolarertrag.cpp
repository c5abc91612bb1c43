#include "plugins/plantlib/dlg/enevframesolarertrag.h"

#include <QHBoxLayout>
#include <QTableWidget>
#include <algorithm>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/vektorzeichnung.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/plantlib/enev/enevsolarertragsgrafik.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

enum Spalte { Standard, Planung, Simulation };

bool gueltig(const EnEVModell& modell) {
  return modell.Standard().Energien().istGueltig() && modell.Planung().Energien().istGueltig() &&
         modell.Simulation().Energien().istGueltig();
}

}  // namespace

TEnEVFrameSolarertrag::TEnEVFrameSolarertrag(QWidget* eltern)
    : TEnEVFrame(N_("Solarertrag nach Normberechnung und Simulation"), eltern) {
  CH_Solarertrag = new TMalflaeche(this);
  CH_Solarertrag->setObjectName(QStringLiteral("CH_Solarertrag"));
  CH_Solarertrag->Zeichne = [this](QPainter& maler) {
    TQtZeichenflaeche flaeche(maler);
    flaeche.SetzeBildschirm(true);
    m_diagramm.Zeichne(flaeche, {0, 0, CH_Solarertrag->width() - 1, CH_Solarertrag->height() - 1});
  };
  GR_Solarertrag =
      NeueMonatstabelle("GR_Solarertrag", {N_("Norm\nStandardwerte"), N_("Norm\nPlanungswerte"), N_("Simulation")});
  FuegeMonatstabellenzeileHinzu(*GR_Solarertrag, N_("Solarpumpe"));
  GR_Solarertrag->setFixedSize(366, 314);  // fourteen rows under a header of two lines
  auto* zeile = new QHBoxLayout;
  zeile->addWidget(CH_Solarertrag, 1);
  zeile->addWidget(GR_Solarertrag, 0, Qt::AlignTop);
  Inhalt().addLayout(zeile, 1);
}

void TEnEVFrameSolarertrag::zeige(const EnEVModell& modell) {
  const bool sichtbar = gueltig(modell);
  CH_Solarertrag->setVisible(sichtbar);
  GR_Solarertrag->setVisible(sichtbar);
  if (!sichtbar) {
    m_diagramm = TDiagramm();
    return;
  }
  const EnEVEnergien& standard = modell.Standard().Energien();
  const EnEVEnergien& planung = modell.Planung().Energien();
  SchreibeMonatsspalte(*GR_Solarertrag, Standard, standard.Solarertrag);
  SchreibeMonatsspalte(*GR_Solarertrag, Planung, planung.Solarertrag);
  SchreibeMonatstabellenzelle(*GR_Solarertrag, Solarpumpenzeile, Standard, standard.Solarpumpe);
  SchreibeMonatstabellenzelle(*GR_Solarertrag, Solarpumpenzeile, Planung, planung.Solarpumpe);
  if (modell.Simulation().ErgebnisseGueltig()) {
    SchreibeMonatsspalte(*GR_Solarertrag, Simulation, modell.Simulation().Energien().Solarertrag);
    SchreibeMonatstabellenzelle(*GR_Solarertrag, Solarpumpenzeile, Simulation, planung.Solarpumpe);
  } else {
    LeereMonatsspalte(*GR_Solarertrag, Simulation);
  }
  m_diagramm = EnEVSolarertragsdiagramm(modell);
  CH_Solarertrag->update();
  SpeichereEnEVSolarertragsgrafik(modell);
}
