// The step of the large system A2: the loads on the boiler's outlet, the
// collector field, the store's through-flow, the boiler in the supply line
// and the eight results.
#include <exception>

#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/plantlib/pufferanlage.h"

void TSAOrvatA2::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAOrvatA2::minutenschritt(const TSimZeit& zeit) {
  OrvatSpeicherdaten& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;

  // The heater and the heating draw the boiler's outlet of its previous
  // step.
  rechneWarmwasser(zeit, k.TVorlauf);
  const double heizungsruecklauf = rechneHeizung(zeit, k.TVorlauf, katalogVorrang());
  if (!rechneKollektorfeldAmKatalogspeicher(zeit)) return;

  setzeSpeicherentnahme(heizungsruecklauf);
  pufferspeicher->rechne(zeit, &s);

  SetzeSAOrvatA2Kessel(k, m_schritt.Heizkreis, m_schritt.Bereiter, s.TEntAustritt, s.mEntAustritt,
                       m_schritt.Heizbedarf.Bedarf);
  kessel->rechne(zeit, &k);

  const double solar = schliesseSchrittAb(zeit, s.Verlust);
  // What the sun covers of hot water and circulation: of the heat the
  // heater took, the part the buffer gave, not the heating's share.
  const TWWBereitungSchritt& b = m_schritt.Bereiter;
  SetzeBereiterdeckung(*m_ergrecs[ErgDeckungWWZirk], SAOrvatA2SolarAnWarmwasser(s, b), Bereiterwaerme(b));
  m_ergrecs[ErgSolarNochmals]->Wert = solar;
}
