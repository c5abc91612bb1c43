// The step of the large system B: the collector field, the consumer on the
// preparer's hot water, the preparer on the store's controlled draw-off,
// the store and the four results.
#include <exception>

#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/plantlib/katalogtank.h"

void TSAOrvatB::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAOrvatB::minutenschritt(const TSimZeit& zeit) {
  TWWSchnittstelle& v = m_schritt.Verbraucher;
  TWWBereitungSchritt& b = m_schritt.Bereiter;
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  OrvatSpeicherdaten& s = m_schritt.Speicher;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  // The field first: it reads only the store's sensors of its previous
  // step, and a pass it asks to refine is thrown away before the consumer
  // and the preparer are computed for nothing.
  RechneFeldAmKatalogtank(*kollfeld, f, s, raum, zeit);
  if (FeinschrittAngefordert()) return;

  // The consumer draws the preparer's hot water of its previous step; the
  // preparer answers no operating state, so the consumer mixes by its
  // second limit.
  v.MischgrenzeA = 0;
  v.Vorlauftemperatur = b.TWarmAus;
  v.Umgebungstemperatur = raum;
  wwverbraucher->rechne(zeit, &v);

  // The preparer charges from the store's draw-off of its previous step.
  b.TUmgebung = raum;
  b.TWarmSoll = v.Solltemperatur;
  b.MZapf = v.Zapfstrom;
  b.TKalt = v.Kaltwassertemperatur;
  b.MZirk = v.Zirkulationsstrom;
  b.TZirkRueck = v.ZirkRuecklauftemperatur;
  b.TPufferAus = s.TEntRAustritt;
  b.TPufferEin = s.TEntREin;
  b.TPufferAusschalt = s.TEntRAus;
  wwbereiter->rechne(zeit, &b);
  if (FeinschrittAngefordert()) return;  // the preparer's tank may ask as well

  s.TUmgebung = raum;
  SetzeKatalogtankzulauf(s, f);
  s.mEntR = b.MPrimaer;
  s.TEntRRuecklauf = b.MPrimaer > 0.0 ? b.TPrimaerRueck : 0.0;
  pufferspeicher->rechne(zeit, &s);

  Ergrec& nutzung = *m_ergrecs[ErgNutzungsgrad];
  nutzung.Wert = b.QSolar;
  nutzung.Wert2 = f.Einstrahlung;
  Ergrec& deckung = *m_ergrecs[ErgDeckungWW];
  deckung.Wert = b.QSolar;
  deckung.Wert2 = b.QSolar + b.QKessel;
  m_ergrecs[ErgSolarWW]->Wert = b.QSolar;
  m_ergrecs[ErgZusatz]->Wert = b.QKessel;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = f.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = b.MPrimaer > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
