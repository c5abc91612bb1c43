// The large system A2's defaults, scheme code, store connections and the
// boiler's control and design.
#include "plugins/largeplantlib/saorvata2teile.h"

#include <algorithm>
#include <cstddef>

#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/herstellercode.h"
#include "plugins/plantlib/pufferblock.h"
#include "plugins/storagelib/orvatdaten.h"

namespace {

constexpr std::array<THerstellercode, 2> Herstellercodes = {{
    {"Bramwick", TCodeRegel::Fest, "BRA C4"},
    {"Solvinor", TCodeRegel::Fest, "SVN C4"},
}};

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void SetzeSAOrvatA2Vorgaben(TSAOrvatA2data& p) {
  SetzePufferblockkopfVorgaben(p);
  p.Dreiwegeventil = 0;
  p.Reserve38[0] = p.Reserve38[1] = 0;
}

std::string SAOrvatA2Typkennung(const std::string& hersteller, bool heizung) {
  if (!heizung) return "C4.1";
  std::string typ = "C4";
  WendeHerstellercodeAn(Herstellercodes, hersteller, typ, typ);
  return typ;
}

OrvatKonfiguration SAOrvatA2Speicherkonfiguration(bool heizung) {
  OrvatKonfiguration k{};
  k.Kreisflags[offsetof(OrvatKreise, mitKollganz)] = 1;
  k.Kreisflags[offsetof(OrvatKreise, mitEnt)] = 1;
  k.Anschlusskorrektur[KorrKollektor] = 1;
  k.nachKollektorflaeche = 1;
  k.mitMitteneintritt = heizung ? 1 : 0;
  k.Detail = "P";
  return k;
}

void SetzeSAOrvatA2Kessel(TKesselSchritt& k, const Heizkreisschnittstelle& h, const TWWBereitungSchritt& b,
                          double austritt, double strom, double heizbedarf) {
  double soll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  if (b.SollTempUebernahme > soll) soll = b.SollTempUebernahme + SAOrvatA2Bereiterzuschlag;
  k.TRuecklauf = austritt;
  if (strom > 0.0 && austritt < soll) {
    k.Anforderung = 1;
    k.Solltemperatur = soll;
  } else {
    k.Solltemperatur = SAOrvatA2KesselAus;
  }
  k.Heiztag = heizbedarf > 0.0 ? 1 : 0;
  k.Volumenstrom = strom;
}

double SAOrvatA2SolarAnWarmwasser(const OrvatSpeicherdaten& s, const TWWBereitungSchritt& b) {
  if (!(b.MPrimaer > 0.0)) return 0.0;
  return b.MPrimaer * cpWasser * (s.TEntAustritt - b.TPrimaerRueck);
}

TKesselAuslegung SAOrvatA2Kesselauslegung(double ladeleistung, double heizlast, uint8_t vorrang,
                                          const TWWAuslegung& ww, bool pruefen) {
  const double spreizung = ww.Solltemperatur - ww.MinKaltwasser;
  if (!(spreizung > 0.0) && pruefen)
    throw QuelException::Fmt(FehlerRechenfehler,
                             _("Der Kessel kann nicht ausgelegt werden: die Warmwassertemperatur (%.1f °C) liegt nicht "
                               "uEber der Kaltwassertemperatur (%.1f °C)."),
                             {ww.Solltemperatur, ww.MinKaltwasser});
  TKesselAuslegung k{};
  k.Leistung2 = ladeleistung;
  k.Leistung3 = heizlast;
  k.Vorrang = vorrang;
  k.Volumenstrom = spreizung > 0.0 ? (ladeleistung + heizlast) / cpWasser / spreizung : 0.0;
  return k;
}
