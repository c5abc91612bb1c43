// herstellerkombianlage.h: a manufacturer's tested combi-store system: a
// standard combi system of plantlib under the manufacturer's identity,
// with the manufacturer's store picture, its own scheme layout and its
// report section with the test-report number.
//
// The standard system does all computing and offers its dialogs; it
// recognises the manufacturer's class name itself (test report, store
// separation) and reads the marker every place of the tree carries.
#pragma once

#include <cstdint>

#include "plugins/hersteller/basis/delegationsobj.h"

// How the heating circuit is joined to the store in the scheme: kind A
// rises from the store's right to the circuit above the boiler; kind B
// leaves the boiler through a three-way valve to a circuit right of it.
enum class TKombiAnschluss { A, B };

struct TKombianlagenart {
  TDelegat Delegat;               // group "Solaranlagen", "Tsakombipuffer" or "Tsakombi"
  const char* Registriert;        // the class name of row 1 of the library's table
  const char* Identitaetsklasse;  // the class name every init writes
  const char* Hersteller;         // manufacturer text; nullptr: the delegate's
  bool HerstellerNurVoll;         // written by the full init only
  const char* Typ;                // system designation; nullptr: the delegate's
  bool TypNurTeil;                // written by every init, not again by the full one
  const char* Merkmale;           // feature options of the full init; nullptr: the delegate's
  uint8_t Markierung;             // marker on every place of the tree
  bool MarkierungBeiInit;         // set by the full init already
  // The scheme [px]: extent; the field below the origin; store, boiler
  // raised above the lower edge of what stands left of them; the consumer
  // shifted right over the store.
  int32_t Breite, Hoehe, Feldabstieg, Speicheraufstieg, Verbraucherversatz, Kesselaufstieg;
  TKombiAnschluss Anschluss;
  // Kind A: the pair's height offset a, the rise b and the return's
  // distance n. Kind B: the valve's rise s, one or two placements of the
  // circuit, the valve pipe's drop p and the valve picture's rise v.
  int32_t Werte[4];
  const char* Speicherbild;       // file of the extra pictures
  const char* Pruefbericht;       // test-report numbers (a msgid)
  bool Kombispeicherbeispiel;     // the report adds the example store
};

class THerstellerKombianlage : public TDelegationsObj {
public:
  explicit THerstellerKombianlage(const TKombianlagenart& art);

  // The root of its tree, also when loading made it its delegate's owner.
  TAbstractKomp* getmyowner() override;
  // The delegate's init, then the manufacturer's identity; the full init
  // also names the parameter set, registers the class by its table row and
  // writes the feature options.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Passed on; the loaded system then carries the identity of every init.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // The manufacturer's scheme: the field, the store with the manufacturer's
  // picture, the boiler and consumer beside and above it, the heating
  // circuit with its connection pipes.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // The marker on every place, as the drawing gives it, then the delegate's
  // preparation: the standard system reads the marker as it prepares its
  // run, so a run of a system that was never drawn (a batch run of a new
  // variant) computes as one that was.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // The report section: scheme, title, the one-liner, the manufacturer and
  // test-report lines.
  void SchreibeBericht(pugi::xml_node& bericht) override;

private:
  void setzeIdentitaet(bool voll, const std::string& name);
  // The combination store gets the manufacturer's picture when its file is
  // there.
  void setzeSpeicherbild(TAbstractKomp* speicher);
  // The heating circuit and its pipes: `o` is the scheme's origin, `r` the
  // boiler's lower right corner, `speicher` the store's, `q` the consumer's
  // origin; `l` becomes the last lower right corner drawn.
  void zeichneHeizungA(TBild& bild, TAbstractKomp& heizkreis, TPunkt o, TPunkt r, TPunkt speicher, TPunkt& l);
  void zeichneHeizungB(TBild& bild, TAbstractKomp& heizkreis, TPunkt o, TPunkt r, TPunkt speicher, TPunkt q,
                       TPunkt& l);

  const TKombianlagenart& m_art;
};
