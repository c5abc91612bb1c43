// urobj.h: the node of the roof layout's object tree.
//
// A node owns its children, each kept under its class name, and a fixed-size
// data block that is part of the object itself. A tree saves itself to a
// byte stream (header, block, children, then what a subclass appends) and
// loads itself again, creating each child by its class name from the table
// of roof classes (dachklassen.h).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "foundation/kern/bytestrom.h"
#include "plugins/collectorlib/dach/dachsaetze.h"

class TUrObj;

// A child under the class name it was appended with.
struct TDachKind {
  std::string Name;
  std::unique_ptr<TUrObj> Objekt;
};

class TUrObj {
public:
  // The owner is the parent node; it is not owned.
  explicit TUrObj(TUrObj* owner);
  virtual ~TUrObj();
  TUrObj(const TUrObj&) = delete;
  TUrObj& operator=(const TUrObj&) = delete;

  // Reads this node and its children from the stream. Nothing is read when
  // ok is false on entry. A block of another size than the class's, a child
  // whose class is unknown or whose load fails, a stream that ends early, a
  // stored value out of range or a malformed appendix set ok to false and
  // stop the load; the node then keeps its block and children from before,
  // so no partial tree is left.
  virtual void LadeAusStrom(TByteLeser& strom, bool& ok);
  // Writes header, block, children and what the class appends.
  virtual void SchreibeInStrom(TByteSchreiber& strom);
  // Binds the class's data block and writes the class name into the header.
  virtual void InitDaten();
  // Sets the default values.
  virtual void SetzeVorgaben();
  // Releases every child (last first) and empties the list; the last call
  // before a node is freed.
  virtual void Leeren();

  // Our own helpers beyond the stored slots.

  // The name the class is registered under.
  virtual const char* Klassenname() const { return "TUrObj"; }

  TUrObj* Owner() const { return m_owner; }
  const std::vector<TDachKind>& Kinder() const { return m_kinder; }
  // Appends the child under its class name and takes it over; returns it.
  TUrObj* FuegeKindHinzu(std::unique_ptr<TUrObj> kind);
  // Releases and frees the child at `index` and removes it from the list.
  void EntferneKind(size_t index);
  // Replaces the child at `index`; the old one is released and freed.
  void ErsetzeKind(size_t index, std::unique_ptr<TUrObj> kind);

  const TUrKopf& Kopf() const { return m_kopf; }
  // The bound data block, as stored.
  size_t Datengroesse() const { return m_datengroesse; }
  const void* Datenblock() const { return m_daten; }

protected:
  // InitDaten of a class binds its block with this.
  void BindeDaten(void* daten, size_t groesse);

  // Called before the header is written: fields, blocked areas and modules
  // copy their position into their block.
  virtual void VorDemSchreiben() {}
  // Written after the children (a drawable object's corners).
  virtual void SchreibeAnhang(TByteSchreiber&) {}
  // Called as soon as the block is read, before anything uses it; raises
  // QuelException when a stored value lies outside what the class allows.
  virtual void PruefeDaten() const {}
  // Read after the children; raises QuelException when it is malformed. It
  // must change nothing before it has read everything.
  virtual void LeseAnhang(TByteLeser&) {}
  // Called when the node and all its children are read: positions are taken
  // from the blocks and passed on.
  virtual void NachDemLaden() {}

private:
  void LeseKnoten(TByteLeser& strom, int tiefe);
  void LadeKinder(TByteLeser& strom, int32_t anzahl, int tiefe);

  TUrObj* m_owner;
  std::vector<TDachKind> m_kinder;
  TUrKopf m_kopf;
  void* m_daten = nullptr;
  bool m_initialisiert = false;
  size_t m_datengroesse = 0;
};
