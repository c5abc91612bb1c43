// halvornkomponente.h: Halvorn's eleven components, each a standard
// component of another library under Halvorn's identity and with Halvorn's
// pictures: the collector fields and their loop, the hot-water consumer,
// the stores and the hot-water heater with its own small scheme.
#pragma once

#include <cstdint>

#include "plugins/hersteller/basis/delegationsobj.h"

inline constexpr const char* HalvornKurz = "Halvorn";
inline constexpr const char* HalvornFirma = "Halvorn Solartechnik GmbH";
inline constexpr const char* HalvornBibliothek = "kompHalvorn";

// What a component does beyond passing on: the fields put Halvorn's loop
// in place of the standard one, the loop draws its collector, and so on.
enum class THVKomponentenart : uint8_t { Feld, Feld2WT, Kreis, Verbraucher, Speicher, Bereiter };

struct THVKomponententyp {
  TDelegat Delegat;
  int32_t Zeile;       // the row of Halvorn's class table
  const char* Gruppe;  // the row's class group and class name
  const char* Klasse;
  const char* Meldung;  // told when the standard class is missing; nullptr: nothing
  THVKomponentenart Art;
};

class THalvornKomponente : public TDelegationsObj {
 public:
  explicit THalvornKomponente(const THVKomponententyp& typ);

  // The standard component's init; a full init registers the class by its
  // row. The fields then hold Halvorn's loop, the loop is named
  // "Kollektorkreis" without manufacturer, the heater is Halvorn's at every
  // init.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Halvorn's picture at `ursprung` and what hangs on it: the field's loop
  // above it, the loop's collector, the two-exchanger field's exchanger
  // below it, the consumer's circulation, the heater's own scheme.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  const THVKomponententyp& Typ() const { return m_typ; }

 private:
  void zeichneFeld(TPunkt o, TPunkt& l);
  void zeichneZirkulation();
  // The hot-water heater's scheme on its own picture (halvornschema.cpp).
  void zeichneBereiter(TPunkt o, TPunkt& l);

  const THVKomponententyp& m_typ;
};

// The rows by the names of the classes.
extern const THVKomponententyp Thvkollektorfeld, Thvkollektorkreis, Thvkollektorfelder2WT, THVwarmwasserverbraucher,
    ThvWWspbiv, ThvHzgpufferSp, THVKombiSp, Thvspmono, THVpufferspeicherorvat, THVWWbereiterbiv3, ThvkollektorfelderSB;
