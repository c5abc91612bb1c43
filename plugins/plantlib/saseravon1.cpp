// The manufacturer's buffer-store system as a component: creation of its
// eight places, binding with the tank's configuration, defaults and its
// type ids.
#include "plugins/plantlib/saseravon1.h"

#include <algorithm>

#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/plantlib/satypa.h"

static_assert(offsetof(TSASeravon1data, Umgebungstemperatur) == PufferblockRaumtemperatur);

TPufferKonfiguration SeravonSpeicherkonfiguration() {
  TPufferKonfiguration k{};
  k.Kollektorventil = 1;
  k.Kesselventil = 2;
  k.Ruecklaufventil = 1;
  k.Name = "P";
  k.mitKessel = 1;
  k.Reserve = 0;
  return k;
}

double SeravonKollektorreferenz(double hochtemperatursoll, double warmwassersoll, double kollektorfuehler) {
  return std::max({hochtemperatursoll, warmwassersoll + 10.0, kollektorfuehler + 8.0});
}

void VerteileSeravonRuecklaeufe(TPufferdaten& s, bool mitRLUV, bool hochtemperatur, bool niedertemperatur,
                                TSeravonRuecklauf ht, TSeravonRuecklauf nt, TSeravonRuecklauf bereiter) {
  const TSeravonRuecklauf keiner{};
  const auto gemischt = [&bereiter](TSeravonRuecklauf r) {
    return TSeravonRuecklauf{Mischung::Mischtemperatur(r.T, r.m, bereiter.T, bereiter.m), r.m + bereiter.m};
  };
  TSeravonRuecklauf unten = nt, umgelenkt = keiner, oben = keiner;
  if (!mitRLUV)
    oben = gemischt(ht);
  else if (niedertemperatur && !hochtemperatur) {
    unten = keiner;
    umgelenkt = gemischt(nt);
  } else
    umgelenkt = gemischt(ht);
  s.TRLunten = unten.T;
  s.mRLunten = unten.m;
  s.TRLUV = umgelenkt.T;
  s.mRLUV = umgelenkt.m;
  s.TRLoben = oben.T;
  s.mRLoben = oben.m;
}

void TSASeravon1::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                       int32_t x, int32_t y) {
  beginneInit(voll, name, fenster, owner, x, y, &m_parameter, sizeof m_parameter, &m_speicher, sizeof m_speicher);
  verbraucher = kollfeld = wwbereiter = nullptr;
  fuegeErgebnisHinzu(m_ergrecs, 5, ErgrecImmerAusgeben, _("Deckungsanteil Warmwasser+Zirkulation"),
                     N_("Deckung WW+Zirk"), 0);
  Kennung.Typ = "Seravon 1";
  if (voll) richteKennungUndPlaetzeEin(name, "TSASeravon1", 11, "Standard", "");
}

std::span<const TPlatzregel> TSASeravon1::Platzregeln() const { return SASeravon1Plaetze; }

void TSASeravon1::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  SetzePufferblockVorgaben(m_parameter);
}

void TSASeravon1::setzekomponenten() {
  Wetterkomponente = platz(SeravonPlatzWetter);
  verbraucher = platz(SeravonPlatzVerbraucher);
  heizwaerme = platz(SeravonPlatzHeizwaerme);
  heizkreis = platz(SeravonPlatzHeizkreis);
  kollfeld = platz(SeravonPlatzKollektorfeld);
  pufferspeicher = platz(SeravonPlatzSpeicher);
  kessel = platz(SeravonPlatzKessel);
  wwbereiter = platz(SeravonPlatzWWBereiter);
  FWstation = nullptr;

  if (verbraucher != nullptr) {
    m_verbraucherEinstellung = TWWVerbraucherEinstellung{};
    m_verbraucherEinstellung.mitKW = 1;
    verbraucher->setparams(&m_verbraucherEinstellung);
  }
  if (pufferspeicher != nullptr) {
    m_speicherKonfiguration = SeravonSpeicherkonfiguration();
    pufferspeicher->setparams(&m_speicherKonfiguration);
  }
}

std::string TSASeravon1::Typkennung(bool hochtemperatur, bool niedertemperatur) {
  if (hochtemperatur && niedertemperatur) return "Seravon 1";
  if (hochtemperatur) return "Seravon 1.1";
  if (niedertemperatur) return "Seravon 1.2";
  return "Seravon 1.3";
}

bool TSASeravon1::getladeinfoZeile(Ladeinfo& info) {
  Kennung.Typ = Typkennung(m_parameter.Heizzweig1 != 0, m_parameter.Heizzweig2 != 0);
  return TStdSA::getladeinfoZeile(info);
}

// A run starts with the tank at 20 °C and its collector sensor out of
// reach, so that the field's first reference is the heater's.
void TSASeravon1::setzeSchrittsaetzeZurueck() {
  const double raum = m_parameter.Umgebungstemperatur;
  m_speicher = TPufferdaten{};
  m_speicher.TUmgebung = raum;
  m_speicher.TKollRLKorr = m_speicher.TKesselRL = m_speicher.TNTVL = m_speicher.THTVL = 20.0;
  m_speicher.TFuehlerKEinAus = 1000.0;
}
