// The two catalogue tank classes for the tests and the benchmarks, with the
// fields of their run open.
#pragma once

#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/tests/gleichmaessig.h"

// A catalogue tank class with the fields of its run open.
template <typename T>
class TOffeneOrvatKlasse : public TGleichmaessig<T> {
 public:
  using T::Anschlusstabelle;
  using T::AnzahlAnschluesse;
  using T::AnzahlSpeicher;
  using T::Gesamtverlust;
  using T::Heizstab;
  using T::m_texte;
  using T::mitHeizstab;
  using T::mitNachheizung;
  using T::Nachheizung;
  using T::Schichtliste;
  using T::Volumen;
  using T::WT2;
  using T::WT3;
};
