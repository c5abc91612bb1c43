// kombiimport.h: the product import of the combination tanks.
//
// Both combination tanks read their rows of the shared product format into
// their parameter block the same way: only rows of their own "Art", the
// identity with the option text "<kind>;;puff=0;" (or ";puff=1;" for a tank
// with buffer function) and the product's minimum key, the columns of a key
// table, and the fixed settings of an imported tank. Each tank gives its
// "Art", its option word and its own columns besides the common ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "plugins/storagelib/produkttabelle.h"

class TStdKombiSpeicher;
struct TKombiParameter;

// One column of the product format and the block field it fills.
struct TKombiSpalte {
  enum TArt : uint8_t {
    Zahl,    // a double: the number read divided by Teiler
    Merker,  // a byte: 1 when the text is exactly "1", else 0
  };
  const char* Name;
  size_t Offset;  // of the field in the tank's block
  TArt Art;
  double Teiler;
};

// The columns of the common part that both combination tanks read alike.
std::span<const TKombiSpalte> KombiGemeinsameSpalten();

class TKombiImport : public TProduktimport {
 public:
  // How the "Art" of a row is compared with the tank's.
  enum class TArtvergleich : uint8_t { OhneGross, Genau };

  // `block`: the tank's whole parameter block (the common part at its
  // start); `art`: the rows taken, compared as `vergleich` says;
  // `optionswort`: the start of the option text; `eigene`: the tank's
  // columns besides the common ones.
  TKombiImport(TStdKombiSpeicher& speicher, std::span<uint8_t> block, std::string art, TArtvergleich vergleich,
               std::string optionswort, std::vector<TKombiSpalte> eigene);

  std::span<uint8_t> parameterbytes() override { return m_block; }
  // A comment row or a row of another "Art".
  bool istKommentarzeile(TSuchEintragData& zeile) override;
  void liesZeile(TSuchEintragData& zeile) override;
  std::string zielordner() override;
  // The component, the column last read and the row.
  std::string fehlermeldung(const TSuchEintragData& zeile, const std::string& grund) override;
  // " (P)" (translated) for a product of library code 4.
  std::string namenszusatz() override;

 protected:
  // The tank's own settings after the columns: its fixed values and the
  // columns that need more than a number.
  virtual void ergaenze(TSuchEintragData& zeile, TKombiParameter& p) = 0;

  TStdKombiSpeicher& m_speicher;

 private:
  std::span<uint8_t> m_block;
  std::string m_art, m_optionswort;
  TArtvergleich m_vergleich;
  std::vector<TKombiSpalte> m_spalten;
};
