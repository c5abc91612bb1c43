#include "foundation/komponenten/lauffenster.h"

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/abstraktkomp.h"

void TLauffenster::MeldeRechenfehler(const std::string& komponente, const TSimZeit& zeit) {
  Stopp = true;
  if (!m_fehler) m_fehler = TRechenfehler{komponente, zeit};
}

std::string TLauffenster::Rechenfehlertext() const {
  if (!m_fehler) return {};
  const TSimZeit& z = m_fehler->Zeit;
  return Format(_("Rechenfehler in der Komponente \"%s\" am %.2d.%.2d. um %.2d:%.2d (Minute des Jahres %d)"),
                {m_fehler->Komponente, static_cast<int32_t>(z.Tag), static_cast<int32_t>(z.Monat),
                 static_cast<int32_t>(z.Stunde), static_cast<int32_t>(z.Minute), z.MinuteDesJahres});
}

void SetzeFensterRekursiv(TAbstractKomp& komponente, TKomponentenFenster* fenster) {
  komponente.setFensterHandleRef(fenster);
  for (TKomponentenPlatz& platz : komponente.getUnterkomponenten())
    if (platz) SetzeFensterRekursiv(*platz, fenster);
}
