// ladedialogattrappe.h: a stand-in of the common load dialog's entry for
// tests: it keeps what it was asked last and answers a file the test set.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/komponenten/ladedialog.h"

// What the bound load dialog was asked for last, and the file it answers.
struct TLadedialogAufruf {
  std::string Ordner, Gruppe, Klasse, Filter, Vorgaben, Antwort;
  int Alternativen = -1, Interaktiv = -1;
  bool MitNamensliste = true;
};

inline TLadedialogAufruf ladedialogAufruf;

inline void fakeLadedialog(char* ergebnis, int32_t maxLaenge, const char* ordner, uint8_t alternativen,
                           uint8_t interaktiv, Ladeinfo* namensliste, TKomponentenKennung* kennung, const char* filter,
                           const char* vorgaben) {
  TLadedialogAufruf& a = ladedialogAufruf;
  a.Ordner = ordner;
  a.Alternativen = alternativen;
  a.Interaktiv = interaktiv;
  a.MitNamensliste = namensliste != nullptr;
  a.Gruppe = kennung->Klassengruppe.str();
  a.Klasse = kennung->Klassenname.str();
  a.Filter = filter;
  a.Vorgaben = vorgaben;
  std::snprintf(ergebnis, static_cast<size_t>(maxLaenge) + 1, "%s", a.Antwort.c_str());
}
