// nfeld.h: a numeric field of a component's parameter block as its dialog
// shows it: control name, caption, quantity, limits, the rules for sign and
// zero, and where the value lies in the block.
//
// The table of a component's fields is declared once, beside the component
// and without any window code: its dialog builds its edits from it
// (foundation/ui/nfelder.h), and a run checks the values against the same
// rules before its first step (foundation/komponenten/feldpruefung.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "foundation/einheiten/formelstring.h"

enum class TWertebereichArt : uint8_t {
  positiv,          // positive values allowed
  negativ,          // negative values allowed
  zero,             // 0 allowed
  strengePruefung,  // a value outside the limits is refused, not only questioned
};

class TWertebereich {
 public:
  constexpr TWertebereich(std::initializer_list<TWertebereichArt> arten) {
    for (TWertebereichArt a : arten) m_bits |= bit(a);
  }
  constexpr bool Enthaelt(TWertebereichArt a) const { return (m_bits & bit(a)) != 0; }
  constexpr bool operator==(const TWertebereich&) const = default;

 private:
  static constexpr uint8_t bit(TWertebereichArt a) { return static_cast<uint8_t>(1u << static_cast<uint8_t>(a)); }
  uint8_t m_bits = 0;
};

inline constexpr TWertebereich StandardWertebereich{TWertebereichArt::positiv, TWertebereichArt::zero};

enum class TFeldtyp : uint8_t { Double, Single, Int32 };

template <typename T>
constexpr TFeldtyp FeldtypVon() {
  if constexpr (std::is_same_v<T, double>)
    return TFeldtyp::Double;
  else if constexpr (std::is_same_v<T, float>)
    return TFeldtyp::Single;
  else {
    static_assert(std::is_same_v<T, int32_t>, "a numeric field is a double, float or int32_t member");
    return TFeldtyp::Int32;
  }
}

// Offset and type of a member of a (packed) parameter block.
#define QUEL_FELD(Block, feld) offsetof(Block, feld), FeldtypVon<decltype(Block::feld)>()

struct TNFeld {
  const char* Name;          // objectName: the control's name
  const char* Beschriftung;  // msgid of the caption
  TFormelstring Groesse;
  const char* Minimum;  // limits in base units with '.'; equal limits: none
  const char* Maximum;
  TWertebereich Bereich;
  size_t Offset;  // of the member in the block [bytes]
  TFeldtyp Typ;
  double Faktor = 1;  // the edit shows the member times this (litres as m³: 0.001)
};

// The member's value as it lies in the block (without Faktor).
double LiesFeld(const TNFeld& feld, const std::byte* block);

// The field of that control name in the table; raises std::logic_error
// for none.
const TNFeld& FeldNachName(std::span<const TNFeld> felder, std::string_view name);
