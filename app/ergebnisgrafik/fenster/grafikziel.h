// grafikziel.h: where the windowed program's result graphs go: graphs into
// graph windows above the main window, report charts on to the target that
// was installed before.
#pragma once

#include <QPointer>
#include <functional>

#include "app/ergebnisgrafik/ergebnisleser.h"

class QWidget;
class TGrafikForm;

class TGrafikfensterZiel : public TErgebnisgrafikZiel {
 public:
  // Installs itself; `aktiviert` runs whenever one of its windows becomes
  // active. The target before comes back when this one goes.
  TGrafikfensterZiel(QWidget* eigentuemer, std::function<void()> aktiviert = {});
  ~TGrafikfensterZiel() override;
  TGrafikfensterZiel(const TGrafikfensterZiel&) = delete;
  TGrafikfensterZiel& operator=(const TGrafikfensterZiel&) = delete;

  void ZeigeGrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                   const std::string& fenstertitel) override;
  void ZeigeBerichtsgrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                           const TGrafikKonfNeu* konfiguration) override;

  // The window shown last, while it is open.
  TGrafikForm* LetztesFenster() const;

 private:
  QWidget* m_eigentuemer;
  std::function<void()> m_aktiviert;
  TErgebnisgrafikZiel* m_vorher;
  QPointer<TGrafikForm> m_letztes;
};
