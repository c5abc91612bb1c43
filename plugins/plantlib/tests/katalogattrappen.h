// katalogattrappen.h: stand-ins of the systems with a catalogue buffer
// store and a collector field with its own exchanger: the store and the
// field that keep what they were handed.
#pragma once

#include <string>
#include <vector>

#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// The catalogue store: keeps its configuration, display name, set-up
// record and every step's inputs; answers what the test sets. Its top
// outlet warms by 1 K with every step, so that a step computed twice from
// different records would show.
class TAttrappeOrvat : public TAttrappe {
 public:
  TAttrappeOrvat() : TAttrappe("Pufferspeicher", "Tpufferspeicherorvat", {"WV-SP", "E-SP Inhalt"}) {}
  OrvatKonfiguration Konfiguration{};
  int32_t Konfigurationen = 0;
  std::string Anzeigename;
  OrvatAuslegung Auslegung{};
  OrvatSpeicherdaten Antwort{};
  std::vector<OrvatSpeicherdaten> Eingaben;

  void setparams(TSatz daten) override {
    const auto* k = daten.Als<OrvatKonfiguration>("TAttrappeOrvat");
    if (k == nullptr) return;
    Konfiguration = *k;
    if (++Konfigurationen > 1) return;
    setDetailschluessel(k->Detail.str());
    for (const auto& e : getErgrecListe()) e->Kurzname = KomponentenBezeichnung(e->Kurzname.str(), k->Detail.str(), 0);
  }
  void setAnzeigename(const std::string& name) override { Anzeigename = name; }
  void initrechne(bool voll, void* daten) override {
    TAttrappe::initrechne(voll, daten);
    Auslegung = *static_cast<OrvatAuslegung*>(daten);
  }
  // The catalogue system A1's heights asked for (mode 4).
  std::vector<OrvatA1Vorgabe> Vorgaben;
  void setzedefaultwerte(int32_t modus, void* daten) override {
    if (modus == 4 && daten != nullptr) Vorgaben.push_back(*static_cast<const OrvatA1Vorgabe*>(daten));
  }
  // Its picture is 130 x 190 pixels, with the connections the test sets.
  OrvatAnschlussorte Orte{};
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override {
    TAttrappe::initpaint(ursprung, untenRechts, flag);
    untenRechts = {ursprung.X + 130, ursprung.Y + 190};
  }
  void geturkompdata(uint8_t id, void* daten) override {
    if (id == DatenIdAnschlussorte) *static_cast<OrvatAnschlussorte*>(daten) = Orte;
  }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<OrvatSpeicherdaten*>(schritt);
    Eingaben.push_back(s);
    const OrvatSpeicherdaten& a = Antwort;
    s.TEntAustritt = a.TEntAustritt + Eingaben.size();
    s.TKollEinAus = a.TKollEinAus;
    s.TKollRuecklauf = a.TKollRuecklauf;
    s.KollUebertemperatur = a.KollUebertemperatur;
    s.NHAnforderung = a.NHAnforderung;
    s.TNHVorlaufSoll = a.TNHVorlaufSoll;
    s.TNHAustritt = a.TNHAustritt;
    s.Verlust = a.Verlust;
  }
};

// The field keeps every step's inputs.
class TAttrappeFeldMitEingaben : public TAttrappeFeld {
 public:
  std::vector<TKollektorfeldDaten> Eingaben;
  TKollektorfeldKonfig Konfig{};
  void setparams(TSatz daten) override {
    if (const auto* k = empfangeSatz<TKollektorfeldKonfig>(daten)) Konfig = *k;
  }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    Eingaben.push_back(*static_cast<TKollektorfeldDaten*>(schritt));
    TAttrappeFeld::rechne(zeit, schritt);
  }
};
