// Halvorn's pictures: the parts of its schemes in its colours (extrabitmaps/)
// and the library's own pictures of its collector field, loop and consumer
// (kompHalvorn/), drawn where Halvorn's pipes meet them:
// boiler (100 x 150), hot-water consumer (100 x 60), stores and buffers
// (100 x 170), collector (100 x 160) above its loop (160 x 250), whose pipes
// run down from the collector to the field below it, collector fields
// (110 x 60, the two-exchanger field 80 x 120: the loop enters from above,
// the store's pair leaves on the left), exchangers (60 x 60; below the
// two-exchanger field 90 x 80; the large system's heater's 30 x 180) and
// heating circuits (120 x 120). Where their pipes leave them is in
// halvornbildorte.h.
#include "bildzeichnung.h"
#include "plugins/hersteller/kompHalvorn/halvornbildorte.h"

namespace {

using namespace HVBildort;

const QColor Halvorngruen(0x2E, 0x8B, 0x57);
const QColor Mantel(0xE6, 0xF2, 0xE8);
const QColor Puffer(0xF2, 0xE8, 0xD8);

void rohr(QPainter& p, const QColor& farbe, QPointF a, QPointF b) {
  p.setPen(QPen(farbe, 4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

void marke(QPainter& p, int breite, int hoehe) {
  // Halvorn's band at the foot of each of its parts.
  p.setPen(Qt::NoPen);
  p.setBrush(Halvorngruen);
  p.drawRect(QRectF(breite * 0.3, hoehe - 6, breite * 0.4, 3));
}

void kessel(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xF4, 0xF4, 0xF0));
  p.drawRoundedRect(QRectF(10.5, 10.5, 70, 130), 6, 6);
  p.setBrush(QColor(0xFF, 0x8C, 0x1A));
  p.drawEllipse(QRectF(30, 90, 30, 30));
  p.setBrush(Halvorngruen);
  p.drawRect(QRectF(10.5, 10.5, 70, 14));
  rohr(p, Warm, QPointF(80, KesselVorlaufY), QPointF(100, KesselVorlaufY));
  rohr(p, Wasser, QPointF(80, KesselRuecklaufY), QPointF(100, KesselRuecklaufY));
}

void verbraucher(QPainter& p) {
  // A shower head over a basin.
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xDD, 0xEE, 0xFA));
  p.drawRoundedRect(QRectF(10.5, 30.5, 60, 20), 8, 8);
  p.setPen(QPen(Rahmen, 2));
  p.drawLine(QPointF(20, 5), QPointF(20, 22));
  p.drawLine(QPointF(20, 5), QPointF(85, 5));
  p.setPen(QPen(Wasser, 1, Qt::DotLine));
  for (int x = 14; x <= 26; x += 4) p.drawLine(QPointF(x, 24), QPointF(x, 30));
  rohr(p, Warm, QPointF(VerbraucherWarmwasserX, 5), QPointF(VerbraucherWarmwasserX, 60));
  marke(p, 100, 60);
}

// The hot-water stores: the bivalent store with the boiler's coil above the
// collector's, the combination store that also takes the heating's return,
// and the two stores of the two-store systems: the stand-by store with the
// boiler's coil, fed with preheated water at its foot, and the solar store
// with the collector's coil, whose hot water leaves at its top.
enum class Speicherart { Bivalent, Kombi, Bereitschaft, Solar };

void speicher(QPainter& p, const QColor& inhalt, Speicherart art) {
  tank(p, 100, 170, inhalt, 20);
  const bool kessel = art != Speicherart::Solar, kollektor = art != Speicherart::Bereitschaft;
  rohr(p, Warm, QPointF(0, SpeicherWarmwasserY), QPointF(20, SpeicherWarmwasserY));
  if (kessel) {
    rohr(p, Warm, QPointF(0, SpeicherKesselVorlaufY), QPointF(20, SpeicherKesselVorlaufY));
    rohr(p, Wasser, QPointF(0, SpeicherKesselRuecklaufY), QPointF(20, SpeicherKesselRuecklaufY));
  }
  if (art == Speicherart::Kombi) rohr(p, Wasser, QPointF(0, KombispeicherHeizungY), QPointF(20, KombispeicherHeizungY));
  if (art == Speicherart::Bereitschaft)
    rohr(p, Warm, QPointF(100, SpeicherVorwaermY), QPointF(80, SpeicherVorwaermY));
  else
    rohr(p, Wasser, QPointF(0, SpeicherKaltwasserY), QPointF(20, SpeicherKaltwasserY));
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2));
  if (kollektor) {
    // The collector loop's pair from the field on the right down to the
    // lower coil.
    rohr(p, Wasser, QPointF(100, SpeicherKollektorRuecklaufY), QPointF(80, SpeicherKollektorRuecklaufY));
    rohr(p, Warm, QPointF(100, SpeicherKollektorVorlaufY), QPointF(80, SpeicherKollektorVorlaufY));
    p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2));
    p.drawLine(QPointF(72, 22), QPointF(72, 150));
    p.drawLine(QPointF(66, 42), QPointF(66, 110));
    for (int y = 110; y <= 150; y += 8) p.drawLine(QPointF(28, y), QPointF(66, y + 4));
  }
  if (kessel)
    for (int y = SpeicherKesselVorlaufY; y <= SpeicherKesselRuecklaufY; y += 8)
      p.drawLine(QPointF(28, y), QPointF(60, y + 4));
  marke(p, 100, 170);
}

void puffer(QPainter& p) {
  // The collector loop's pair from below on the left, the heating's on the
  // right.
  tank(p, 100, 170, Puffer, 20);
  rohr(p, Warm, QPointF(0, PufferKollektorVorlaufY), QPointF(20, PufferKollektorVorlaufY));
  rohr(p, Wasser, QPointF(0, PufferKollektorRuecklaufY), QPointF(20, PufferKollektorRuecklaufY));
  rohr(p, Warm, QPointF(80, PufferHeizungVorlaufY), QPointF(100, PufferHeizungVorlaufY));
  rohr(p, Wasser, QPointF(80, PufferHeizungRuecklaufY), QPointF(100, PufferHeizungRuecklaufY));
  p.setPen(QPen(QColor(0x70, 0x70, 0x78), 2));
  for (int y = 122; y <= 150; y += 7) p.drawLine(QPointF(28, y), QPointF(72, y + 4));
  marke(p, 100, 170);
}

void kollektor(QPainter& p) {
  Flachkollektorsymbol(p);
  p.setPen(QPen(Halvorngruen, 3));
  p.drawLine(QPointF(82, 4), QPointF(98, 4));
}

void kollektorkreis(QPainter& p) {
  // From the collector's connections (x 20 and 81 at y 160) down to the
  // field's top (x 90 and 100 at y 250).
  rohr(p, Warm, QPointF(81, 160), QPointF(81, 190));
  rohr(p, Warm, QPointF(79, 190), QPointF(102, 190));
  rohr(p, Warm, QPointF(100, 190), QPointF(100, 250));
  rohr(p, Wasser, QPointF(20, 160), QPointF(20, 210));
  rohr(p, Wasser, QPointF(18, 210), QPointF(92, 210));
  rohr(p, Wasser, QPointF(90, 210), QPointF(90, 250));
  p.save();
  p.translate(13, 172);
  Pumpensymbol(p);
  p.restore();
}

// What leaves a collector field's bottom edge besides its loop and the
// store's pair: nothing, the pool's pair, or the pool's and the heating
// buffer's.
enum class Feldboden { Nichts, Pool, PoolUndPuffer };

void kollektorfeld(QPainter& p, int breite, int hoehe, Feldboden boden) {
  // The loop from above, the store's pair out on the left.
  p.setPen(QPen(Halvorngruen, 1));
  p.setBrush(Mantel);
  p.drawRect(QRectF(0.5, 0.5, breite - 1, hoehe - 1));
  rohr(p, Wasser, QPointF(12, 0), QPointF(12, SpeicherKollektorRuecklaufY + 2));
  rohr(p, Wasser, QPointF(0, SpeicherKollektorRuecklaufY), QPointF(14, SpeicherKollektorRuecklaufY));
  rohr(p, Warm, QPointF(22, 0), QPointF(22, SpeicherKollektorVorlaufY + 2));
  rohr(p, Warm, QPointF(0, SpeicherKollektorVorlaufY), QPointF(24, SpeicherKollektorVorlaufY));
  if (boden == Feldboden::Nichts) return;
  const auto paar = [&](int vorlauf, int ruecklauf) {
    rohr(p, Warm, QPointF(vorlauf, hoehe - 14), QPointF(vorlauf, hoehe));
    rohr(p, Wasser, QPointF(ruecklauf, hoehe - 14), QPointF(ruecklauf, hoehe));
  };
  paar(FeldPoolVorlaufX, FeldPoolRuecklaufX);
  if (boden == Feldboden::PoolUndPuffer) paar(FeldPufferVorlaufX, FeldPufferRuecklaufX);
}

void bereitertauscher(QPainter& p) {
  // A tall plate pack between the heater's stand-by store on the left and
  // the large system's buffer on the right.
  Waermetauscherplatte(p, QRectF(6, 8, 18, 168), 8);
  const int links = PufferHeizungRuecklaufY + BereitertauscherVersatz;
  const int rechts = PufferKollektorVorlaufY + BereitertauscherVersatz;
  rohr(p, Wasser, QPointF(0, links), QPointF(6, links));
  rohr(p, Warm, QPointF(0, links + PufferHeizungVorlaufY - PufferHeizungRuecklaufY),
       QPointF(6, links + PufferHeizungVorlaufY - PufferHeizungRuecklaufY));
  rohr(p, Warm, QPointF(24, rechts), QPointF(30, rechts));
  rohr(p, Wasser, QPointF(24, rechts + PufferKollektorRuecklaufY - PufferKollektorVorlaufY),
       QPointF(30, rechts + PufferKollektorRuecklaufY - PufferKollektorVorlaufY));
}

void pooltauscher(QPainter& p) {
  // The pool's pair and, below it, the field's, all out on the right.
  Waermetauscherplatte(p, QRectF(8, 4, 28, 54), 6);
  for (int y : {PooltauscherPoolVorlaufY, PooltauscherFeldVorlaufY}) rohr(p, Warm, QPointF(36, y), QPointF(60, y));
  for (int y : {PooltauscherPoolRuecklaufY, PooltauscherFeldRuecklaufY})
    rohr(p, Wasser, QPointF(36, y), QPointF(60, y));
}

void feldtauscher(QPainter& p) {
  // Below the two-exchanger field: its pair up on the left, the loop to the
  // heating buffer down out of the bottom edge.
  Waermetauscherplatte(p, QRectF(15, 5, 30, 50), 6);
  rohr(p, Warm, QPointF(20, 0), QPointF(20, 5));
  rohr(p, Wasser, QPointF(40, 0), QPointF(40, 5));
  Rohrzug(p, Wasser, {QPointF(45, 48), QPointF(FeldtauscherRuecklaufX, 48), QPointF(FeldtauscherRuecklaufX, 80)});
  Rohrzug(p, Warm, {QPointF(45, 12), QPointF(FeldtauscherVorlaufX, 12), QPointF(FeldtauscherVorlaufX, 80)});
}

void heizkoerper(QPainter& p) {
  p.setPen(QPen(Rahmen, 1));
  p.setBrush(QColor(0xF0, 0xF0, 0xF0));
  p.drawRect(QRectF(20.5, 20.5, 80, 50));
  for (int x = 30; x <= 90; x += 10) p.drawLine(QPointF(x, 22), QPointF(x, 69));
  marke(p, 120, 120);
}

void heizkreis(QPainter& p) {
  // A radiator with its flow and return down to the buffer.
  heizkoerper(p);
  rohr(p, Warm, QPointF(HeizkreisVorlaufX, 70), QPointF(HeizkreisVorlaufX, 120));
  rohr(p, Wasser, QPointF(HeizkreisRuecklaufX, 70), QPointF(HeizkreisRuecklaufX, 120));
}

void heizkreiskombi(QPainter& p) {
  // The combination system's radiator: flow and return out on the right,
  // towards the boiler and the store.
  heizkoerper(p);
  Rohrzug(p, Warm, {QPointF(30, 70), QPointF(30, HeizkreisKombiVorlaufY), QPointF(120, HeizkreisKombiVorlaufY)});
  Rohrzug(p, Wasser, {QPointF(90, 70), QPointF(90, HeizkreisKombiRuecklaufY), QPointF(120, HeizkreisKombiRuecklaufY)});
}

}  // namespace

std::vector<TBildzeichnung> Halvornbilder() {
  const auto feld = [](int b, int h, Feldboden boden = Feldboden::Nichts) {
    return [b, h, boden](QPainter& p) { kollektorfeld(p, b, h, boden); };
  };
  const auto tankbild = [](const QColor& c, Speicherart art) { return [c, art](QPainter& p) { speicher(p, c, art); }; };
  return {
      {"extrabitmaps/HVKessel.bmp", 100, 150, kessel},
      {"extrabitmaps/HVwarmwasserverbraucher.bmp", 100, 60, verbraucher},
      {"extrabitmaps/hvspeicherbiv.bmp", 100, 170, tankbild(Mantel, Speicherart::Bivalent)},
      {"extrabitmaps/hvspeichermono.bmp", 100, 170, tankbild(Mantel, Speicherart::Bereitschaft)},
      {"extrabitmaps/hvspeichersolar.bmp", 100, 170, tankbild(Mantel, Speicherart::Solar)},
      {"extrabitmaps/hvkombispeicher.bmp", 100, 170, tankbild(Puffer, Speicherart::Kombi)},
      {"extrabitmaps/hvhzgpufferspeicher.bmp", 100, 170, puffer},
      {"extrabitmaps/hvpufferspeicherorvat.bmp", 100, 170, puffer},
      {"extrabitmaps/hvflachkollektor.bmp", 100, 160, kollektor},
      {"extrabitmaps/HVkollektorkreis.bmp", 160, 250, kollektorkreis},
      {"extrabitmaps/HVKollektorfeld.bmp", 110, 60, feld(110, 60)},
      {"extrabitmaps/hvKollektorfeldkombi.bmp", 110, 60, feld(110, 60)},
      {"extrabitmaps/hvKollektorfeldWT.bmp", 110, 60, feld(110, 60)},
      {"extrabitmaps/HVkollektorfelder2WT.bmp", 80, Feld2WTHoehe, feld(80, Feld2WTHoehe)},
      {"extrabitmaps/HVKollektorfelderSB.bmp", 110, 60, feld(110, 60, Feldboden::Pool)},
      {"extrabitmaps/hvKollektorfeldersb2.bmp", 110, 60, feld(110, 60, Feldboden::Pool)},
      {"extrabitmaps/hvKollektorfeldersb3.bmp", 110, 60, feld(110, 60, Feldboden::PoolUndPuffer)},
      {"extrabitmaps/HVWT.bmp", 90, 80, feldtauscher},
      {"extrabitmaps/hvWT1.bmp", BereitertauscherBreite, BereitertauscherHoehe, bereitertauscher},
      {"extrabitmaps/hvwt2.bmp", PooltauscherBreite, 60, pooltauscher},
      {"extrabitmaps/hvwtSB.bmp", PooltauscherBreite, 60, pooltauscher},
      {"extrabitmaps/hvheizkreis.bmp", 120, 120, heizkreis},
      {"extrabitmaps/hvheizkreiskombi.bmp", 120, 120, heizkreiskombi},
      // The library's own, where a picture file is missing.
      {"kompHalvorn/HVKOLLEKTORFELD.bmp", 110, 60, feld(110, 60)},
      {"kompHalvorn/HVKOLLEKTORFELDER2WT.bmp", 80, Feld2WTHoehe, feld(80, Feld2WTHoehe)},
      {"kompHalvorn/HVKOLLEKTORKREIS.bmp", 160, 250, kollektorkreis},
      {"kompHalvorn/HVWARMWASSERVERBRAUCHER.bmp", 100, 60, verbraucher},
  };
}
