// halvornbildorte.h: where the pipes leave Halvorn's pictures, in pixels
// from a picture's top left: the middle of a 4-pixel stub that ends on the
// picture's edge. The picture tool draws the stubs there and the schemes
// lay their pipes on to them, so the two cannot drift apart.
#pragma once

#include <cstdint>

namespace HVBildort {

// The pictures' sizes.
inline constexpr int32_t KesselBreite = 100, KesselHoehe = 150;
inline constexpr int32_t VerbraucherBreite = 100, VerbraucherHoehe = 60;
inline constexpr int32_t SpeicherBreite = 100, SpeicherHoehe = 170;
inline constexpr int32_t HeizkreisBreite = 120, HeizkreisHoehe = 120;
inline constexpr int32_t FeldBreite = 110, FeldHoehe = 60;
inline constexpr int32_t FeldtauscherBreite = 90, FeldtauscherHoehe = 80;

// The boiler: flow and return on its right edge.
inline constexpr int32_t KesselVorlaufY = 50, KesselRuecklaufY = 90;
// The hot-water consumer: the hot water from its bottom edge.
inline constexpr int32_t VerbraucherWarmwasserX = 87;
// The stores: on the left edge the hot water at the top and the boiler's
// pair (the consumer's circulation, when it has one, enters between them);
// on the right edge the collector loop's pair (return above).
inline constexpr int32_t SpeicherWarmwasserY = 20, SpeicherZirkulationY = 32, SpeicherKesselVorlaufY = 56,
                         SpeicherKesselRuecklaufY = 96;
inline constexpr int32_t SpeicherKollektorRuecklaufY = 22, SpeicherKollektorVorlaufY = 42;
// The stand-by store of two (the single-coil picture) takes the preheated
// water on its right edge.
inline constexpr int32_t SpeicherVorwaermY = 150;
// The others take the cold water at their foot on the left edge.
inline constexpr int32_t SpeicherKaltwasserY = 150;
// The combination store also takes the heating's return on the left,
// between the circulation and the boiler's flow.
inline constexpr int32_t KombispeicherHeizungY = 42;
// The heating buffers: the collector loop's pair on the left edge, the
// heating's (or the large system's field's) on the right, where the stores
// have the loop's.
inline constexpr int32_t PufferKollektorVorlaufY = 122, PufferKollektorRuecklaufY = 162;
inline constexpr int32_t PufferHeizungRuecklaufY = 22, PufferHeizungVorlaufY = 42;
// The exchanger of the large system's hot-water heater stands between the
// heater's stand-by store and the system's buffer, this much above them:
// the store's heating pair meets its left edge, the buffer's collector pair
// its right one.
inline constexpr int32_t BereitertauscherBreite = 30, BereitertauscherHoehe = 180, BereitertauscherVersatz = 10;
// The heating circuit: return and flow out of its bottom edge;
// the combination system's on its right edge, the return above.
inline constexpr int32_t HeizkreisRuecklaufX = 30, HeizkreisVorlaufX = 90;
inline constexpr int32_t HeizkreisKombiRuecklaufY = 100, HeizkreisKombiVorlaufY = 112;
// The exchanger below the two-exchanger field: the heating
// buffer's loop out of its bottom edge.
inline constexpr int32_t FeldtauscherRuecklaufX = 60, FeldtauscherVorlaufX = 75;
// The two-exchanger field (80 x 120) without that exchanger, when the system
// charges its buffer's coil straight from the field: the loop enters the
// field's bottom edge.
inline constexpr int32_t Feld2WTHoehe = 120, Feld2WTRuecklaufX = 40, Feld2WTVorlaufX = 55;
// The pool systems' fields: the pool's pair out of the bottom
// edge; the one with a heating buffer also the buffer's loop.
inline constexpr int32_t FeldPoolVorlaufX = 30, FeldPoolRuecklaufX = 45;
inline constexpr int32_t FeldPufferRuecklaufX = 75, FeldPufferVorlaufX = 90;
// The pool systems' exchangers (60 x 60): every pipe on the right edge, the
// pool's pair above the field's.
inline constexpr int32_t PooltauscherBreite = 60;
inline constexpr int32_t PooltauscherPoolVorlaufY = 12, PooltauscherPoolRuecklaufY = 28;
inline constexpr int32_t PooltauscherFeldVorlaufY = 44, PooltauscherFeldRuecklaufY = 56;
// The pool's class picture (not Halvorn's, 120 x 80): the pipes from the
// field enter its right wall below the water line.
inline constexpr int32_t PoolBreite = 120, PoolVorlaufY = 50, PoolRuecklaufY = 64;

}  // namespace HVBildort
