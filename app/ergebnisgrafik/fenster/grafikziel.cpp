/*
 * Shows result graphs in windows while an object of this class lives, and hands report charts on
 * to the target it displaced. The constructor swaps itself in and keeps the former target as a raw
 * pointer, so that target must outlive this object, and nested targets have to end in reverse
 * order of creation.
 */
#include "app/ergebnisgrafik/fenster/grafikziel.h"

#include <filesystem>

#include "app/ergebnisgrafik/fenster/grafikform.h"

TGrafikfensterZiel::TGrafikfensterZiel(QWidget* eigentuemer, std::function<void()> aktiviert)
    : m_eigentuemer(eigentuemer), m_aktiviert(std::move(aktiviert)), m_vorher(SetzeErgebnisgrafikZiel(this)) {}

TGrafikfensterZiel::~TGrafikfensterZiel() { SetzeErgebnisgrafikZiel(m_vorher); }

TGrafikForm* TGrafikfensterZiel::LetztesFenster() const { return m_letztes.data(); }

void TGrafikfensterZiel::ZeigeGrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                                     const std::string& fenstertitel) {
  TGrafikForm* fenster = nullptr;
  const std::string ordner = std::filesystem::path(Ergebnisdatei).parent_path().string();
  ::ZeigeGrafik(m_eigentuemer, fenster, std::move(record), 0, fenstertitel, std::move(werte), ordner);
  // If fenster is still null after the call, no callback is set and m_letztes becomes null too.
  if (fenster != nullptr) fenster->BeiAktivierung = m_aktiviert;
  m_letztes = fenster;
}

void TGrafikfensterZiel::ZeigeBerichtsgrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                                             const TGrafikKonfNeu* konfiguration) {
  if (m_vorher != nullptr) {
    m_vorher->Ergebnisdatei = Ergebnisdatei;
    m_vorher->ZeigeBerichtsgrafik(std::move(record), std::move(werte), konfiguration);
  }
}
