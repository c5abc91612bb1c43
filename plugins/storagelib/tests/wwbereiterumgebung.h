// The charging systems' surroundings in tests: a factory that makes their
// real places (exchanger, catalogue tanks, boiler), and an owner that fills
// the start and step records as a storage-centred system does and steps the
// charging system through a time sequence.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwt.h"
#include "plugins/storagelib/orvatspeicher.h"
#include "plugins/storagelib/wwbereiterbiv.h"

inline TAbstractKomp* BereiterFabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (GleichOhneGross(klasse, "TexternerWT")) k = new TexternerWT;
  else if (GleichOhneGross(klasse, "Twwspeicherorvat")) k = new Twwspeicherorvat;
  else if (GleichOhneGross(klasse, "Tbrenner_mod")) k = new Tbrenner_mod;
  else if (GleichOhneGross(klasse, "TWWbereiterBiv1")) k = new TWWbereiterBiv1;
  else if (GleichOhneGross(klasse, "TWWbereiterBiv2")) k = new TWWbereiterBiv2;
  else if (GleichOhneGross(klasse, "TWWbereiterBiv3")) k = new TWWbereiterBiv3;
  if (k != nullptr) ++Pfade().Urkompindex;
  return k;
}

// A catalogue tank with every default named "Ersatzspeicher", saved as the
// component file `datei`, for the quick design to replace a tank with.
inline void SpeichereErsatzspeicher(const std::string& datei) {
  Twwspeicherorvat ersatz;
  ersatz.init(true, "Ersatzspeicher", nullptr, nullptr, 0, 0);
  ersatz.setzedefaultwerte(0, nullptr);
  SpeichereKomponentendatei(ersatz, datei);
}

// The quick design's cases for a tank: mode 1 names the tank, mode 2
// replaces it from the design's store file unless the design keeps it.
struct TSchnellauslegungsFall {
  const char* name;
  int32_t modus;
  uint8_t behalten;
  bool ersetzt;
};
inline constexpr TSchnellauslegungsFall SchnellauslegungsFaelle[] = {
    {"mode 1", 1, 0, false}, {"kept", 2, 1, false}, {"mode 2", 2, 0, true}};
// The design assistant's record of the case, naming the store file `datei`.
inline std::unique_ptr<TQUEL_assiData> Entwurf(const TSchnellauslegungsFall& f, const std::string& datei) {
  auto assi = std::make_unique<TQUEL_assiData>();
  std::memset(static_cast<void*>(assi.get()), 0, sizeof(TQUEL_assiData));
  assi->SpeicherBehalten = f.behalten;
  assi->Speicherdatei = datei;
  return assi;
}

// The time record of a minute of the year (day from 1), in steps of
// `schritt` minutes.
inline TSimZeit ZeitAm(int32_t tag, int32_t stunde, int32_t minute = 0, int32_t schritt = 1) {
  TSimZeit zeit;
  zeit.Schritt = schritt;
  SetzeMinute((tag - 1) * MinutenProTag + stunde * 60 + minute, zeit);
  return zeit;
}

// A fixture with the fuels database, the factory and one charging system
// with every default and its places, owned by the test.
class BereiterUmgebung : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(BereiterFabrik);
  }
  void TearDown() override {
    bereiter.reset();
    SetzeKomponentenFabrik(m_fabrik);
    BrennstoffUmgebung::TearDown();
  }

  // A new charging system of the class with every default; the places too.
  template <typename T>
  T& neu() {
    auto* k = new T;
    ++Pfade().Urkompindex;
    k->init(true, "", nullptr, nullptr, 0, 0);
    k->setzedefaultwerte(0, nullptr);
    for (TKomponentenPlatz& platz : k->getUnterkomponenten())
      if (platz) platz->setzedefaultwerte(0, nullptr);
    k->setzekomponenten();
    bereiter.reset(k);
    return *k;
  }

  // The same by the class-table row (21 to 23).
  TWWbereiterBiv& neuInZeile(int32_t zeile) {
    if (zeile == 21) return neu<TWWbereiterBiv1>();
    if (zeile == 22) return neu<TWWbereiterBiv2>();
    return neu<TWWbereiterBiv3>();
  }

  // The owner's set-up of a run: 0.2 m³ a day at 60 °C from 10 °C cold
  // water; the start record's other fields as the test set them.
  void starte(double tagesvolumen = 0.2, double warmSoll = 60.0, bool voll = true) {
    start.Tagesvolumen = tagesvolumen;
    start.TWarmSoll = warmSoll;
    start.TKalt = 10.0;
    start.Last2 = warmSoll;
    bereiter->initrechne(voll, &start);
    schritt = TWWBereitungSchritt{};
    schritt.TUmgebung = 20.0;
    schritt.TWarmSoll = warmSoll;
    schritt.TKalt = 10.0;
    schritt.TPufferAus = schritt.TPufferEin = schritt.TPufferAusschalt = 70.0;
    zustand.Erfasse(*bereiter);
  }
  // One step at the minute; with `wiederholen` the year loop's store puts
  // the state of the minute's first pass back before it.
  void rechne(const TSimZeit& zeit) {
    zustand.Vorbereiten(zeit.Zaehler);
    bereiter->rechne(zeit, &schritt);
  }

  std::unique_ptr<TWWbereiterBiv, void (*)(TWWbereiterBiv*)> bereiter{nullptr, [](TWWbereiterBiv* k) {
                                                                         TAbstractKomp* a = k;
                                                                         GibKomponenteFrei(a);
                                                                       }};
  TWWBereitungStart start{};
  TWWBereitungSchritt schritt{};
  TSchrittzustandsspeicher zustand;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};
