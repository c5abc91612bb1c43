// malflaeche.h: a widget that leaves its painting and its mouse to the
// window around it (the variant window's scheme and temperature scale, the
// balance windows, the schema editor's drawing area).
#pragma once

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

class TMalflaeche : public QWidget {
 public:
  explicit TMalflaeche(QWidget* eltern) : QWidget(eltern) {}

  std::function<void(QPainter&)> Zeichne;
  std::function<void(QMouseEvent&)> Druecken, Bewegen, Loslassen, Doppelklick;
  std::function<void(QContextMenuEvent&)> Kontextmenue;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Zeichne) return;
    QPainter maler(this);
    Zeichne(maler);
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (Druecken) Druecken(*e);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (Bewegen) Bewegen(*e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (Loslassen)
      Loslassen(*e);
    else
      QWidget::mouseReleaseEvent(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (Doppelklick) Doppelklick(*e);
  }
  void contextMenuEvent(QContextMenuEvent* e) override {
    if (Kontextmenue) Kontextmenue(*e);
  }
};
