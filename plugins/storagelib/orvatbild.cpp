// The catalogue tanks on the system scheme: the picture of the tank's
// variant (buffer, hot-water or preheating tank) with the connections of
// its circuits, the drinking-water pipes and symbols and the sensors.
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/orvatspeicher.h"

// Draws the tank's connections into its picture and records where the pipes meet it. initpaint
// picks the file for the variant, calls the base class, selects the circuit variants and has
// zeichneAnschluesse draw pipes, pumps and sensors into m_bild. The resulting positions stay in
// m_anschlussorte, from which geturkompdata answers, so they are useful only after a completed
// initpaint. The sensor list holds a side code and a height per mark, with two marks for each
// circuit except legionella, which has one.
std::vector<Sensormarke> TOrvatSpeicher::Fuehlerliste() const {
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  std::vector<Sensormarke> marken;
  const auto paar = [&](int32_t art, double ein, double aus) {
    marken.push_back({art, ein});
    marken.push_back({art, aus});
  };
  if (k.mitKollganz || k.mitKollu) paar(0, p.aktKoll.HFEinAus, p.aktKoll.HFAb);
  // The heating's own loops show their sensors right, an exchanger's left.
  if (k.mitNHganz || k.mitNHo)
    paar(2, p.aktNH.HFEin, p.aktNH.HFAus);
  else if (k.mitNHWT)
    paar(0, p.aktNH.HFEin, p.aktNH.HFAus);
  if (k.mitEntR) paar(2, p.MREntR.HFEin, p.MREntR.HFAus);
  if (k.mitBelganz || k.mitBelu) paar(0, p.aktBel.HFRef, p.aktBel.HFRefaus);
  // Only the switch-on sensor is marked, not HFAus. Class index 8 puts it left, any other right.
  if (k.mitLeg && !m_legionellenoption)
    marken.push_back({Kennung.Klassenindex == 8 ? 0 : 2, p.MLeg.HFEin});
  return marken;
}

// Puts the symbol's right edge 5 pixels inside the picture and its lower edge 5 pixels below the
// hot-water exit. With W 120, exit at 40 and a symbol of 20 by 16, the corner is (95, 29).
TPunkt TOrvatSpeicher::Beimischungsort(int32_t W, int32_t yHoben, int32_t breite, int32_t hoehe) {
  return {W - 5 - breite, yHoben + 5 - hoehe};
}

void TOrvatSpeicher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  // Dropping the old picture makes the later m_bild test speak for this call alone.
  m_bild.reset();
  const uint8_t variante = m_parameter.Bildvariante;
  // A variant number beyond the table gives an empty file name instead of reading past the end.
  m_bilddatei = flag && variante < std::size(Variantenbilder) ? Variantenbilder[variante] : "";
  TOrvatSpeicherR::initpaint(ursprung, untenRechts, true);
  // Cleared before the early exit, so positions from an earlier picture cannot survive.
  m_anschlussorte = {};
  if (!flag || !m_bild) return;
  // The picture shows the circuit variants the next run will use.
  waehleArbeitskopien();
  // The positions are assigned only when drawing has finished. If a call throws halfway, the
  // picture keeps what was drawn and the positions stay empty.
  try {
    m_anschlussorte = zeichneAnschluesse(*m_bild, Fuehlerliste());
  } catch (const std::exception& fehler) {
    DebugMeldung(Kennung.Name.str() + ": Speicherbild unvollstaendig: " + fehler.what());
  }
}

// The two early returns give an empty pair, even if a cold-water connection has already been
// drawn.
Speicheranschlusspaar TOrvatSpeicher::zeichneTrinkwasser(TBild& bild) const {
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  const int32_t W = bild.Breite(), H = bild.Hoehe();
  const auto y = [&](double h) { return HoeheZuPixel(H, 12, h); };
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const auto gepunktet = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    zeichneRohr(f, x1, y1, x2, y2, rohrGepunktet);
  };
  const bool beladung = k.mitBelganz || k.mitBelu;
  // The cold-water inlet: the arrow at the right or the stub at the bottom.
  Speicheranschlusspaar orte;
  bool kalt = false;
  // The last call wins: a later cold-water connection replaces the recorded position of an earlier
  // one.
  const auto kaltwasser = [&](TPunkt ort) {
    orte.Unten = ort;
    kalt = true;
  };

  if (k.mitKollganz) kaltwasser(ZeichneKaltwasser(bild, y(p.MRWW.Hunten)));
  if (k.mitNHWT || beladung || k.mitNHo) {
    kaltwasser(ZeichneKaltwasser(bild, y(p.MRWW.Hunten)));
    if (k.mitLeg && !m_legionellenoption && !p.Bildoption2) gepunktet(W - 13, y(p.aktNH.Hunten) + 4, W - 13, H);
  }
  // Monovalent heating without charging takes cold water through the bottom stub, which overrides
  // a position recorded at the right.
  if (!beladung && k.mitNHganz) {
    kaltwasser(ZeichneStutzenUnten(bild));
    if (k.mitLeg) {
      if (p.Bildoption1 || p.Bildoption2) {
        gepunktet(W - 13, 20, W - 13, H);
        ZeichnePumpeUnten(bild);
      } else {
        gepunktet(W - 13, y(p.aktNH.Hunten) + 4, W - 13, H);
      }
      if (!m_legionellenoption) zeichneRohr(f, W - 13, y(0), W - 30, y(0), rohrVoll);
    }
  }
  if (p.Bildvariante == 2) {
    ZeichneRohrOben(bild);
    return {};
  }
  if (k.mitKollganz) return {};
  orte.Oben = ZeichneRohrRechts(bild);
  // Without a cold-water connection the pair counts as absent, although Oben holds a position.
  orte.Vorhanden = kalt;
  if (p.MRWW.mitKWBeimischung) {
    if (std::unique_ptr<TBild> symbol = LadeSpeichersymbol(Beimischungsbild)) {
      const TPunkt ort = Beimischungsort(W, y(p.MRWW.Hoben), symbol->Breite(), symbol->Hoehe());
      kopiereBildTransparent(*symbol, bild, ort.X, ort.Y);
    }
  }
  if (p.MRWW.mitZirk) ZeichneZirkulationLinks(bild, y(p.MRWW.Hzirk));
  return orte;
}

void TOrvatSpeicher::geturkompdata(uint8_t id, void* daten) {
  // This id never reaches the base class, even with a null pointer. The target must be an
  // OrvatAnschlussorte, since the cast cannot check it.
  if (id == DatenIdAnschlussorte) {
    if (daten != nullptr) *static_cast<OrvatAnschlussorte*>(daten) = m_anschlussorte;
    return;
  }
  TOrvatSpeicherR::geturkompdata(id, daten);
}

// Every pair is handed upper connection first, so that the pipe from the
// upper entry goes to the upper connection and no two pipes cross.
OrvatAnschlussorte TOrvatSpeicher::zeichneAnschluesse(TBild& bild, const std::vector<Sensormarke>& marken) const {
  const OrvatParameter& p = m_parameter;
  const OrvatKreise& k = p.Kreise;
  const int32_t W = bild.Breite(), H = bild.Hoehe();
  const auto y = [&](double h) { return HoeheZuPixel(H, 12, h); };
  OrvatAnschlussorte orte;

  if (k.mitWW) orte.Trinkwasser = zeichneTrinkwasser(bild);
  if (k.mitNHWT) orte.Nachheizung = ZeichneAnschlusspaar(bild, false, p.aktNH.Hoben, p.aktNH.Hunten);
  if (k.mitKollganz || k.mitKollu) orte.Kollektor = ZeichneAnschlusspaar(bild, false, p.aktKoll.Hoben, p.aktKoll.Hunten);
  const auto mitteneintritt = [&] {
    if (!p.mitMitteneintritt) return;
    orte.Mitteneintritt = ZeichneAnschlussRechts(bild, 30, p.MREnt.Hmitte);
    orte.mitMitteneintritt = true;
  };
  mitteneintritt();
  // Charging into the lower part with mitWTunten gets no pair here; the exchanger branch below
  // draws its pipes.
  if (k.mitBelganz || (k.mitBelu && !p.mitWTunten))
    orte.Beladung = ZeichneAnschlusspaar(bild, false, p.aktBel.Hoben, p.aktBel.Hunten);
  if (k.mitEnt) {
    if (p.Bildvariante == 2) {
      ZeichneWasseranschluesse(bild);
      if (k.mitLeg) zeichneRohr(bild.Zeichenflaeche(), W - 13, 0, W - 13, y(0), rohrGepunktet);
    } else if (m_durchflussoption) {
      // The return enters through the bottom.
      const TPunkt unten = ZeichneStutzenUnten(bild);
      // The upper height is passed twice because the lower position is replaced by the bottom stub
      // on the next line.
      orte.Entladung = ZeichneWTAnschluesse(bild, H - 17, 19, p.MREnt.Hoben, p.MREnt.Hoben, 0);
      orte.Entladung.Unten = unten;
    } else {
      orte.Entladung = ZeichneWTAnschluesse(bild, H - 17, 19, p.MREnt.Hoben, p.MREnt.Hunten, 0);
      mitteneintritt();
    }
  }
  if (k.mitEntR) {
    if (p.Bildvariante == 1) {
      ZeichneRohrRechtsVersetzt(bild, 8);
      Zeichne3WegeHzg(bild, y(0));
    } else {
      // A tank without through-flow answers the draw-off's pipes.
      const Speicheranschlusspaar entnahme = ZeichneWTAnschluesse(bild, H - 17, 19, p.MREntR.Hoben, p.MREntR.Hunten, 0);
      if (!k.mitEnt) orte.Entladung = entnahme;
    }
  }
  // Replaces the pair of the exchanger variant if both are present. Bildoption2 is tested first,
  // so it prevails over Bildoption1, and it draws no pump.
  if (k.mitNHganz || k.mitNHo) {
    const NachheizungSatz& n = p.aktNH;
    if (p.Bildoption2) {
      orte.Nachheizung = ZeichneAnschlusspaarVersetzt(bild, y(0.18), y(0.49), n.Hoben, n.Hunten);
    } else if (p.Bildoption1) {
      orte.Nachheizung = ZeichneAnschlusspaarVersetzt(bild, y(0.3), y(0.45), n.Hoben, n.Hunten);
      ZeichneWTPumpeLinksUnten(bild, y(0.45));
    } else {
      orte.Nachheizung = ZeichneWTAnschluesse(bild, y(0.3), y(0.45), n.Hoben, n.Hunten, 0);
      ZeichneWTPumpeRechts(bild, y(0.45));
    }
  }
  // This exchanger sits at the fixed shares 0.38 and 0.01, whatever the records hold, and its pipe
  // positions are not kept in orte.
  if (p.mitWTunten) {
    WTZeichnen(bild, y(0.38), y(0.01), 2);
    ZeichneAnschlusspaarVersetzt(bild, y(0.72), y(0.98), 0.38, 0.01);
  }
  // Sensors come last, since anything drawn afterwards could cover their marks.
  ZeichneFuehler(bild, marken);
  return orte;
}
