// skizze.h: TSkizze, a small box of a dialog on which the drawing kit draws
// a sketch (a collector's orientation or tilt) anew with every paint.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class TZeichenflaeche;

class TSkizze : public QWidget {
 public:
  static constexpr int Groesse = 110;  // width and height [pixels]

  // Draws on the surface of the given width and height [pixels].
  using TZeichner = std::function<void(TZeichenflaeche&, int32_t, int32_t)>;
  TSkizze(const char* name, TZeichner zeichner, QWidget* eltern = nullptr);

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  TZeichner m_zeichner;
};
