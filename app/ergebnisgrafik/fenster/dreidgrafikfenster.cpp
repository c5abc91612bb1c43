#include "app/ergebnisgrafik/fenster/dreidgrafikfenster.h"

#include <QVBoxLayout>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// The chart's component name, as the window's paint area is named.
const char* chartname(const TDreiDGrafikform& form, const TDiagramm* d) {
  if (d == &form.Chart1) return "Chart1";
  if (d == &form.Chart2) return "Chart2";
  if (d == &form.Chart3) return "Chart3";
  return "CHART_Ventilation";
}

}  // namespace

TDreiDGrafikfenster::TDreiDGrafikfenster(QWidget* eigentuemer, std::unique_ptr<TDreiDGrafikform> form)
    : TNubForm(eigentuemer), m_form(std::move(form)) {
  setObjectName(QStringLiteral("DreiDGrafikform"));
  const TDiagramm* diagramm = m_form->GebautesDiagramm();
  setWindowTitle(QtText(_("Diagramm zu ") + (diagramm != nullptr ? diagramm->Titel : std::string())));
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  m_flaeche = new TMalflaeche(this);
  m_flaeche->setObjectName(chartname(*m_form, diagramm));
  m_flaeche->Zeichne = [this, diagramm](QPainter& maler) {
    if (diagramm == nullptr) return;
    TQtZeichenflaeche flaeche(maler);
    const QRect r = m_flaeche->rect();
    diagramm->Zeichne(flaeche, {r.left(), r.top(), r.right(), r.bottom()});
  };
  spalte->addWidget(m_flaeche, 1);
  resize(TDreiDGrafikform::Bildbreite, TDreiDGrafikform::Bildhoehe);
  FormCreate();
}

TDreiDGrafikfenster::~TDreiDGrafikfenster() = default;

TDreiDGrafikfenster* ZeigeDreiDGrafik(QWidget* eigentuemer, std::unique_ptr<TDreiDGrafikform> form) {
  auto* fenster = new TDreiDGrafikfenster(eigentuemer, std::move(form));
  fenster->setAttribute(Qt::WA_DeleteOnClose);
  fenster->show();
  return fenster;
}
