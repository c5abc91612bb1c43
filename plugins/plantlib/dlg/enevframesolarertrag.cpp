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
#include "plugins/plantlib/enev/enevbericht.h"
#include "plugins/plantlib/enev/enevmodell.h"

namespace {

enum Spalte { Standard, Planung, Simulation };

TDiagrammreihe monatsbalken(const char* titel, TFarbe farbe, const MonatsWerte& werte) {
  TDiagrammreihe reihe;
  reihe.Art = TReihenart::Balken;
  reihe.Titel = _(titel);
  reihe.Farbe = farbe;
  for (int monat = 0; monat < 12; ++monat) reihe.Punkte.push_back({static_cast<double>(monat), werte.Wert(monat)});
  return reihe;
}

bool gueltig(const EnEVModell& modell) {
  return modell.Standard().Energien().istGueltig() && modell.Planung().Energien().istGueltig() &&
         modell.Simulation().Energien().istGueltig();
}

// The chart into the user's folder with the left axis's numbers in 6 points;
// nothing without a vector drawing.
void speichere(TDiagramm diagramm) {
  diagramm.Links.Beschriftungshoehe = TEnEVFrameSolarertrag::Bildachsenschrift;
  std::unique_ptr<TBild> bild =
      NeueVektorzeichnung(TEnEVFrameSolarertrag::Bildbreite, TEnEVFrameSolarertrag::Bildhoehe);
  if (!bild) return;
  diagramm.Zeichne(bild->Zeichenflaeche(),
                   {0, 0, TEnEVFrameSolarertrag::Bildbreite - 1, TEnEVFrameSolarertrag::Bildhoehe - 1});
  bild->Speichern(MitPfadtrenner(Pfade().Benutzerpfad) + EnEVSolarertragsgrafik);
}

}  // namespace

TDiagramm EnEVSolarertragsdiagramm(const EnEVModell& modell) {
  TDiagramm d;
  d.TitelSichtbar = false;
  d.Balkenbreite = 0.8;
  for (int monat = 1; monat <= 12; ++monat) {
    std::string kuerzel;
    MonatsKuerzel(monat, kuerzel);
    d.XAchse.Kategorien.push_back(kuerzel);
  }
  d.Links.Titel = "kWh";
  d.Links.Raster = true;
  d.Reihen.push_back(
      monatsbalken(N_("Norm (Standardwerte)"), RGBFarbe(37, 81, 147), modell.Standard().Energien().Solarertrag));
  d.Reihen.push_back(
      monatsbalken(N_("Norm (Planungswerte)"), RGBFarbe(117, 151, 193), modell.Planung().Energien().Solarertrag));
  if (modell.Simulation().ErgebnisseGueltig())
    d.Reihen.push_back(
        monatsbalken(N_("Simulation"), RGBFarbe(255, 214, 23), modell.Simulation().Energien().Solarertrag));
  double groesster = 0;
  for (const TDiagrammreihe& reihe : d.Reihen)
    for (const TDiagrammpunkt& p : reihe.Punkte) groesster = std::max(groesster, p.Y);
  d.Links.Automatisch = false;
  d.Links.Minimum = 0;
  d.Links.Maximum = 1.1 * groesster;
  return d;
}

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
  speichere(m_diagramm);
}
