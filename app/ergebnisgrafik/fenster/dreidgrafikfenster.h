// dreidgrafikfenster.h: the report chart window shown on the screen, for
// the variant window's 3-D chart command: the chart the report chart form
// built, drawn to the window's size, in a window of its own above its owner.
#pragma once

#include <memory>

#include "app/ergebnisgrafik/dreidgrafik.h"
#include "foundation/ui/nubform.h"

class TMalflaeche;

class TDreiDGrafikfenster : public TNubForm {
 public:
  // Takes the form over; the caption is "Diagramm zu " and the chart's title.
  TDreiDGrafikfenster(QWidget* eigentuemer, std::unique_ptr<TDreiDGrafikform> form);
  ~TDreiDGrafikfenster() override;

  const TDreiDGrafikform& Form() const { return *m_form; }

 private:
  std::unique_ptr<TDreiDGrafikform> m_form;
  TMalflaeche* m_flaeche;
};

// The chart the window shows for the 3-D command: the curves' monthly bars
// side by side, the axis titled by the first curve's unit.
inline const TGrafikKonfNeu Monatsbalken{{}, 0, 1, {}};

// A new window of the form, freed when it is closed, shown.
TDreiDGrafikfenster* ZeigeDreiDGrafik(QWidget* eigentuemer, std::unique_ptr<TDreiDGrafikform> form);
