// The general multi-port tank on the system scheme: the class picture with
// the charging loop (coil, connection pairs or lance), the discharge and
// heater connections, the valves and the sensor marks.
#include <exception>

#include "foundation/kern/systemfunktionen.h"
#include "plugins/storagelib/speicher03.h"

std::vector<Sensormarke> TSpeicher03::Fuehlerliste() const {
  const TSpeicher03Parameter& p = m_parameter;
  std::vector<Sensormarke> marken;
  // Without a charging loop the tank shows no sensors at all.
  if (p.Beladung.Art == 0) return marken;
  const auto marke = [&](int32_t art, double hoehe) { marken.push_back({art, hoehe}); };
  if (istUmschaltventil()) marke(0, p.Beladung.HFumschaltventil);
  marke(0, p.Beladung.hfeinaus);
  marke(0, p.Beladung.hfab);
  // A discharge's sensors: the switch-valve sensor in the modes with one,
  // the on/off pair when shown, the bypass sensor.
  const auto dienst = [&](const TEntladedaten& e, bool mitUmschaltfuehler) {
    if (mitUmschaltfuehler) marke(2, e.hfuehler_UV);
    if (e.MitFuehlern) {
      marke(2, e.hfuehlerentladungein);
      marke(2, e.hfuehlerentladungaus);
    }
    if (e.Bypass) marke(2, e.HFbypass);
  };
  dienst(p.EntladungWW, p.EntladungWW.Art == 1 || p.EntladungWW.Art == 2);
  for (const TEntladedaten* e : {&p.EntladungHzg, &p.EntladungPW})
    if (e->Art != 0) dienst(*e, e->Art == 2 || e->Art == 4);
  const TNachheizdaten& n = p.Nachheizung;
  if (n.Art == 2 || n.Art == 3 || n.Art == 6) {
    marke(2, n.hfuehlerNhein);
    marke(2, n.hfuehlerNhaus);
  }
  if (n.Art == 3 || n.Art == 6) {
    marke(2, n.hfuehlerNheinunten);
    marke(2, n.hfuehlerNhausunten);
  }
  return marken;
}

void TSpeicher03::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  m_bild.reset();
  m_anschlussorte = {};
  TStandardspeicher2::initpaint(ursprung, untenRechts, true);
  // A product that brings its own picture brings all of it.
  if (!flag || Kennung.AlternativesBild != 0 || !m_bild) return;
  try {
    m_anschlussorte = zeichneAnschluesse(*m_bild);
  } catch (const std::exception& fehler) {
    DebugMeldung(Kennung.Name.str() + ": Speicherbild unvollstaendig: " + fehler.what());
  }
}

// The coil always spans the fixed heights 0.1 to 0.4, whatever the loop's
// connection heights hold.
Speicheranschlusspaar TSpeicher03::ZeichneInternenWT(TBild& bild) const {
  WTZeichnen(bild, HoeheZuPixel(bild.Hoehe(), 12, 0.4), HoeheZuPixel(bild.Hoehe(), 12, 0.1), 2);
  return ZeichneAnschlusspaar(bild, false, 0.4, 0.1);
}

// Where the pipes leave: the charging loop's first pair, the hot-water
// discharge's flow and lower return, the reheating pair.
OrvatAnschlussorte TSpeicher03::zeichneAnschluesse(TBild& bild) const {
  const TSpeicher03Parameter& p = m_parameter;
  const int32_t H = bild.Hoehe();
  OrvatAnschlussorte orte;

  const TBeladedaten& b = p.Beladung;
  const bool dressel = Kennung.Hersteller.str().find("Dressel") != std::string::npos;
  if (b.Art == 1 || (b.Art == 9 && dressel)) {
    orte.Kollektor = ZeichneInternenWT(bild);
  } else if (b.Art == 3) {
    orte.Kollektor = ZeichneAnschlusspaar(bild, false, b.Hoben, b.Hunten);
  } else if (b.Art == 7) {
    orte.Kollektor = ZeichneAnschlusspaar(bild, false, b.Hoben, b.Hunten);
    ZeichneAnschlusspaar(bild, false, b.Hoben2, b.Hunten);
    Zeichne3WegeSpeicherLinks(bild, 0, b.Hoben2);
  } else if (b.Art >= 9 && b.Art <= 11) {
    orte.Kollektor = ZeichneAnschlusspaar(bild, true, 0.15, 0.01);
    ZeichneLanze(bild);
  }

  // A discharge to the right: flow and return ending d1 and d2 above the
  // bottom edge; with two return levels the middle one and its valve too.
  const auto entladung = [&](const TEntladedaten& e, int32_t d1, int32_t d2, int32_t layout, int32_t ventil,
                             double ventilhoehe) {
    Speicheranschlusspaar paar;
    if (e.Art == 1 || e.Art == 2) paar = ZeichneWTAnschluesse(bild, d1, d2, e.hentlVL, e.hentlRL, layout);
    if (e.Art == 2) {
      ZeichneWTAnschluesse(bild, d1, d2, e.hentlVL, e.hentlRlmitte, layout);
      Zeichne3WegeSpeicher(bild, ventil, ventilhoehe);
    }
    if (e.Art == 4 && layout == 0) ZeichneAnschlussRechts(bild, 35, e.hentlRL);
    return paar;
  };
  // The heating connections only while the system asks for the heating
  // bypass (so none before a run).
  if (BypassHzgAngefordert()) entladung(p.EntladungHzg, H - 100, 55, 0, 3, 0.15);
  entladung(p.EntladungPW, H - 19, 70, 0, 3, 0.15);
  orte.Entladung = entladung(p.EntladungWW, H - 18, 19, 1, 2, 0.07);

  // The bypass valves stand at fixed heights, not at their sensors.
  const auto bypass = [&](const TEntladedaten& e, double hoehe) {
    if (e.Art != 0 && e.Bypass) Zeichne3WegeHzgRechts(bild, hoehe);
  };
  bypass(p.EntladungWW, 0.07);
  bypass(p.EntladungHzg, 0.3);
  bypass(p.EntladungPW, 0.42);

  const TNachheizdaten& n = p.Nachheizung;
  if (n.Art == 2 || n.Art == 3 || n.Art == 6)
    orte.Nachheizung = ZeichneWTAnschluesse(bild, H - 50, H - 70, n.hNHVorlauf, n.hNHRuecklauf, 1);
  ZeichneFuehler(bild, Fuehlerliste());
  return orte;
}
