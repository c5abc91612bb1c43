// dachansicht.h: TDachAnsicht, a widget that owns a whole roof and shows its
// roof area to scale: rulers, side names, fields with their modules and
// blocked areas. A press selects what lies under the pointer, a drag moves
// the outline of the selection and the release drops it where the placement
// rules allow (a module at the nearest free place).
//
// The view fills the widget; the drawing goes into a picture that the
// widget shows, on which a drag draws its outline in not-XOR mode.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "plugins/collectorlib/dach/gesamtdach.h"

class TQtZeichenflaeche;

class TDachAnsicht : public QWidget {
  Q_OBJECT

 public:
  // A new whole roof with its default roof area and field.
  explicit TDachAnsicht(QWidget* eltern = nullptr);
  ~TDachAnsicht() override;

  TGesamtDachObj& Dach() { return *m_dach; }
  // The module types offered for the fields; every field is filled again
  // with rows of them.
  void SetzeModultypen(std::vector<Modultyp> typen);
  // Draws the roof again from its objects.
  void NeuZeichnen();
  // The picture the widget shows.
  const QImage& Bild() const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseMoveEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  TDachObj* dachflaeche() const;
  // The selected object below the roof area, or nullptr.
  TPaintable* auswahl() const;

  std::unique_ptr<TGesamtDachObj> m_dach;
  QImage m_bild;
  std::unique_ptr<TQtZeichenflaeche> m_flaeche;
  bool m_ziehen = false;  // a press selected something that the mouse drags
};
