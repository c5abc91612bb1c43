#include "foundation/komponenten/komponentenbild.h"

#include <algorithm>
#include <cmath>

#include "foundation/komponenten/farben.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"

namespace {

bool leer(const TRechteck& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// The picture of the component as a rectangle at its drawing position;
// empty without a picture.
TRechteck bildrechteck(TAbstractKomp& komponente) {
  int32_t breite = 0, hoehe = 0;
  komponente.getBildgroesse(breite, hoehe);
  if (breite <= 0 || hoehe <= 0) return {};
  const TKomponentenKennung& k = *komponente.getKennungPtr();
  return {k.ZeichenX, k.ZeichenY, k.ZeichenX + breite, k.ZeichenY + hoehe};
}

void erweitere(TRechteck& rahmen, const TRechteck& bild) {
  if (leer(bild)) return;
  if (leer(rahmen)) {
    rahmen = bild;
    return;
  }
  rahmen = {std::min(rahmen.Left, bild.Left), std::min(rahmen.Top, bild.Top), std::max(rahmen.Right, bild.Right),
            std::max(rahmen.Bottom, bild.Bottom)};
}

// Shows a hidden component for the time of a drawing.
class TSichtbarFuerZeichnung {
 public:
  explicit TSichtbarFuerZeichnung(TAbstractKomp& komponente) : m_komponente(SelbstAls<TUrKomp>(&komponente)) {
    if (m_komponente == nullptr || m_komponente->getSichtbar()) m_komponente = nullptr;
    else m_komponente->setSichtbar(true);
  }
  ~TSichtbarFuerZeichnung() {
    if (m_komponente != nullptr) m_komponente->setSichtbar(false);
  }
  TSichtbarFuerZeichnung(const TSichtbarFuerZeichnung&) = delete;
  TSichtbarFuerZeichnung& operator=(const TSichtbarFuerZeichnung&) = delete;

 private:
  TUrKomp* m_komponente;
};

}  // namespace

TRechteck BerechneSchemaRahmen(TAbstractKomp& komponente, int32_t& breite) {
  TRechteck rahmen = bildrechteck(komponente);
  breite = rahmen.Right - rahmen.Left;
  for (const TKomponentenPlatz& platz : komponente.getUnterkomponenten())
    if (platz) erweitere(rahmen, bildrechteck(*platz));
  return rahmen;
}

void ZeichneAnlagenschema(TAbstractKomp& komponente, TZeichenflaeche& flaeche, int32_t hoehe,
                          const TRechteck& rahmen, int32_t& breite) {
  const int32_t verfuegbar = hoehe - 20;
  if (verfuegbar <= 0 || leer(rahmen) || leer(bildrechteck(komponente))) return;
  const auto& plaetze = komponente.getUnterkomponenten();
  if (std::none_of(plaetze.begin(), plaetze.end(),
                   [](const TKomponentenPlatz& platz) { return platz && !leer(bildrechteck(*platz)); }))
    return;
  const TSichtbarFuerZeichnung sichtbar(komponente);
  const int32_t rahmenBreite = rahmen.Right - rahmen.Left, rahmenHoehe = rahmen.Bottom - rahmen.Top;
  const double massstab = static_cast<double>(verfuegbar) / rahmenHoehe;
  flaeche.SetzePinsel({FarbeWeiss, false});
  flaeche.FuelleRechteck({5, 5, static_cast<int32_t>(std::nearbyint(rahmenBreite * massstab + 15)),
                          static_cast<int32_t>(std::nearbyint(rahmenHoehe * massstab + 15))},
                         FarbeWeiss);
  komponente.zeichne(&flaeche, {10, 10}, false, {rahmenBreite, rahmenHoehe}, -static_cast<double>(verfuegbar));
  breite = static_cast<int32_t>(std::nearbyint(breite * massstab));
}

void ZeichneKomponentenbild(TAbstractKomp& komponente, TZeichenflaeche& flaeche, int32_t hoehe, int32_t& breite) {
  const TRechteck rahmen = BerechneSchemaRahmen(komponente, breite);
  ZeichneAnlagenschema(komponente, flaeche, hoehe, rahmen, breite);
}
