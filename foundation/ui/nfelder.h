// nfelder.h: the numeric fields of a parameter dialog, declared once and
// bound to the component's parameter block.
//
// A dialog lists its fields as a table of TNFeld (control name, caption,
// quantity, limits, block member); TNFelder makes one TAdvNEdit per field,
// fills them from the block, checks them and writes the values back, so the
// dialog holds no per-field code:
//
//   const TNFeld felder[] = {
//     {"NE_Volumen", N_("Volumen"), TFormelstring::Fluessigkeiten, "10", "5000",
//      StandardWertebereich, QUEL_FELD(TSpeicherParameter, Volumen)},
//   };
//   TNFelder nfelder(felder, &einheiten, *spalte);
//   nfelder.Fuelle(parameter);   ...   if (nfelder.Pruefe()) nfelder.Uebernimm(parameter);
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QString>

#include "foundation/einheiten/nfeld.h"
#include "foundation/ui/neditbasis.h"

class QBoxLayout;
class TAdvNEdit;
class TEinheiten;

class TNFelder {
 public:
  // One edit per field, added to `ziel` in table order; the units table (not
  // owned) must outlive the edits.
  TNFelder(std::span<const TNFeld> felder, const TEinheiten* einheiten, QBoxLayout& ziel);
  // The edits without a place: the form puts each one (Edit) where it
  // belongs, and owns it from then on.
  TNFelder(std::span<const TNFeld> felder, const TEinheiten* einheiten);

  TAdvNEdit* Edit(std::string_view name) const;

  template <typename Block>
  void Fuelle(const Block& block) const {
    static_assert(std::is_trivially_copyable_v<Block>);
    fuelle(reinterpret_cast<const std::byte*>(&block), sizeof(Block));
  }
  // Checks every field in table order (hard checks, then the soft limits
  // with their questions); false at the first one refused.
  bool Pruefe() const;
  // The values back into the block; whole-number members take the value
  // rounded. An edit still showing the text Fuelle gave it stores the value
  // it was given, so what the planner did not touch stays byte for byte.
  // Call after Pruefe(); a text that is no number raises
  // Enub_StrToFloatError and changes nothing.
  template <typename Block>
  void Uebernimm(Block& block) const {
    static_assert(std::is_trivially_copyable_v<Block>);
    uebernimm(reinterpret_cast<std::byte*>(&block), sizeof(Block));
  }

 private:
  // Raises std::logic_error when a field lies outside the block.
  void pruefeLage(size_t blockgroesse) const;
  void fuelle(const std::byte* block, size_t groesse) const;
  void uebernimm(std::byte* block, size_t groesse) const;

  struct TAnzeige {
    QString Text;  // what Fuelle showed
    double Wert;   // the member's value behind it
  };

  std::vector<TNFeld> m_felder;
  std::vector<TAdvNEdit*> m_edits;  // owned by their parent widget
  mutable std::vector<TAnzeige> m_anzeige;  // per edit, as the last Fuelle left it
};
