#include "tools/bestest/minutenjahr.h"

#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/basis/wetterdaten.h"

namespace {
constexpr int32_t Zeilenminuten = 60;
}

void RechneMinutenjahr(const TWetterDaten& wetter, int32_t vorlauftage,
                       const std::function<void(const TSimZeit&, double)>& schritt,
                       const std::function<void(const TSimZeit&)>& nachSchritt) {
  const TStundenwerte& stunden = **wetter.Stundenwerte;
  TSimZeit zeit;
  for (int32_t zaehler = -vorlauftage * MinutenProTag; zaehler < MinutenProJahr; ++zaehler) {
    SetzeMinute(zaehler, zeit);
    zeit.Schritt = 1;
    zeit.Vorlauf = zaehler < 0 ? 1 : 0;
    schritt(zeit, stunden[static_cast<size_t>(ReiheTemperatur * StundenImJahr + zeit.MinuteDesJahres / 60)]);
    if (zaehler >= 0 && nachSchritt) nachSchritt(zeit);
  }
}

TJahresergebnisse::TJahresergebnisse(TAbstractKomp& eigner, std::string* zeilen) : m_zeilen(zeilen) {
  eigner.setzeMittelwertarten();
  m_liste.Erfasse(eigner);
}

void TJahresergebnisse::Schritt(const TSimZeit& zeit) {
  const bool zeileFertig = ++m_minutenSeitZeile >= Zeilenminuten;
  m_liste.Summiere(zeileFertig ? 0 : 1);
  if (!zeileFertig) return;
  m_liste.SchreibeZeile(zeit, 1, m_minutenSeitZeile, m_zeile);
  if (m_zeilen != nullptr) *m_zeilen += m_zeile;
  m_zeile.clear();
  m_minutenSeitZeile = 0;
}

void TJahresergebnisse::Ende() { m_liste.GibSummenZurueck(); }
