// halvornsystem.h: Halvorn's solar systems, each a standard system of
// another library under Halvorn's identity. Right after its full init a
// system holds Halvorn's collector field and hot-water consumer in place
// of the standard ones, so its whole tree shows Halvorn's pictures; it
// draws its scheme in Halvorn's layout (halvornschema.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "plugins/hersteller/basis/delegationsobj.h"

class THalvornSystem;

// The manufacturer text an init writes: the delegate's, the short name or
// the full firm name.
enum class THVHersteller : uint8_t { Bleibt, Kurz, Firma };

// A standard sub-component and the Halvorn class that takes its place.
struct THVErsetzung {
  const char* Alt;  // the standard class (nullptr: no replacement)
  const char* Gruppe;
  const char* Neu;
};

struct THVSystemtyp {
  TDelegat Delegat;
  int32_t Zeile;                                 // the row of Halvorn's class table
  const char* Registriert;                       // the row's class name
  const char* Identitaet;                        // the class name every init writes; nullptr: none
  THVHersteller HerstellerTeil, HerstellerVoll;  // of every init, then of the full one
  const char* Typ;                               // system designation; nullptr: the delegate's
  bool TypNurTeil;                               // not written again by the full init
  const char* Merkmale;                          // feature options of the full init; nullptr: the delegate's
  std::array<THVErsetzung, 2> Ersetzungen;
  // The scheme: its extent [px], the lines "class TAB picture" of the
  // pictures its parts wear, and the drawing of its parts and pipes.
  int32_t Breite, Hoehe;
  std::span<const char* const> Bilder;
  void (THalvornSystem::*Zeichne)(TPunkt ursprung, TPunkt& l);
};

class THalvornSystem : public TDelegationsObj {
 public:
  explicit THalvornSystem(const THVSystemtyp& typ);

  // A system is the root of its tree.
  TAbstractKomp* getmyowner() override;
  // The standard system's init and Halvorn's identity; a full init also
  // names the parameter set, registers the class by its row, writes the
  // feature options and puts Halvorn's field and consumer in place.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Halvorn's scheme: a white picture of the system's extent on which its
  // parts are placed and joined by Halvorn's pipes.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;

  const THVSystemtyp& Typ() const { return m_typ; }

  // The layouts of the schemes, one per system (halvornschema.cpp).
  void zeichneTypA(TPunkt o, TPunkt& l);
  void zeichneKombi(TPunkt o, TPunkt& l);
  void zeichneTypAHzg(TPunkt o, TPunkt& l);
  void zeichneTypB(TPunkt o, TPunkt& l);
  void zeichneTypBHzg(TPunkt o, TPunkt& l);
  void zeichneSBTypA(TPunkt o, TPunkt& l);
  void zeichneSBTypAHzg(TPunkt o, TPunkt& l);
  void zeichneSBKombi(TPunkt o, TPunkt& l);
  void zeichneOrvatB(TPunkt o, TPunkt& l);

 protected:
  const THVSystemtyp& m_typ;
  // A full init's further replacements, after the table's and before the
  // standard system binds its places.
  virtual void ersetzeWeitere(TFensterHandleRef) {}

 private:
  // The byte of the standard system's parameter record; 0 beyond it.
  uint8_t parameterbyte(size_t stelle);
  // The component in the place of the delegate's list, nullptr for none.
  TAbstractKomp* platz(size_t index);
  // The hot-water part every scheme shares, from the consumer on: the
  // consumer `verbraucherHoehe` above the bottom, the store (and with
  // `zweiter` the second store right of it) `speicherHoehe` above it, the
  // field right of the store; the boiler's pipes into the store. Answers
  // where the store stands.
  TPunkt zeichneWarmwasser(TPunkt& l, int32_t verbraucherHoehe, int32_t speicherHoehe, TAbstractKomp* kessel,
                           TAbstractKomp* speicher, TAbstractKomp* zweiter, const char* feld);
  // The heating systems' buffer `pufferHoehe` above the bottom, the heating
  // circuit above it joined to it and the boiler right of the circuit;
  // answers the boiler.
  TAbstractKomp* zeichneHeizung(TPunkt& l, int32_t pufferHoehe, int32_t kesselHoehe);
  // The heating systems' buffer, nullptr for none.
  TAbstractKomp* heizungspuffer();
  // The buffer's collector loop from the field's side, along the bottom.
  void zeichneKollektorkreis(TPunkt feldVorlauf, TPunkt feldRuecklauf);
  void zeichneFeldtauscherkreis();
  // The pool systems' pool below the field, joined to the field, and its
  // exchanger left of it, hidden when the system has none (byte 21).
  void zeichneSchwimmbad(TPunkt& l, int32_t poolabstand, int32_t tauscherversatz, bool tauscherFlag,
                         const char* feldklasse);
  void platziere(TAbstractKomp* k, TPunkt p, TPunkt& l, bool flag = true);
  int32_t hoehe() const { return m_typ.Hoehe + 20; }
  TBild& bild();
};

// Halvorn's type-A system: the standard system is its own, without owner,
// and its firm name is Halvorn's.
class THVSAtypA : public THalvornSystem {
 public:
  THVSAtypA();
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  TAbstractKomp* getSystem() override;
  void getSystemFirmenkennung(std::string& kennung) override;
};

// Halvorn's large system B: the standard system's hot-water preparer is
// Halvorn's heater with two hot-water stores, and the system always
// reports its second hot-water store.
class THVSAorvatB : public THalvornSystem {
 public:
  THVSAorvatB();
  void getmaininfo(TMainInfo& info) override;

 protected:
  void ersetzeWeitere(TFensterHandleRef fenster) override;
};

// The rows by the names of the classes (THVSAtypA and THVSAorvatB have
// their classes).
extern const THVSystemtyp THVSAtypATyp, THVSAtypA_Hzg, THVSAtypB, THVSAtypB_Hzg, THVSAKombi, Thvsatypa_wthzg,
    THVSAorvatBTyp, THVSASBKombi, ThvsasbtypA, ThvsasbtypA_Hzg;
