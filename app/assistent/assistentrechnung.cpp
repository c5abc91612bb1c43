/*
 * Carries the assistant's sizing from the answers to a finished system, with the record m_daten as
 * the state its steps share. VorgabenAuswerten fills the design block, ErmittleSpeicher looks up
 * stores for the volumes in it, BerechneVariation searches the number of collectors for each store
 * by annual runs, WaehleVariation puts one result back into the record, and UebernehmeInVariante
 * builds a new system from it. Each step reads what the earlier ones left, so the order matters.
 * TSSchnellauslegung links record and system: mode 2 hands the answers over, mode 1 reads values
 * back and mode 3 fetches the design block.
 */
#include "app/assistent/assistentrechnung.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/projekte/komponentendatei.h"
#include "app/projekte/variante.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "plugins/basis/stdsa.h"
#include "plugins/collectorlib/kollektorsaetze.h"

namespace {

// Sets a flag for the lifetime of the guard.
class TFlagWaehrend {
 public:
  explicit TFlagWaehrend(bool& flag) : m_flag(flag) { m_flag = true; }
  // Clears the flag instead of restoring its former value, so the caller has to check first that
  // it is not already set, as BerechneVariation does. This also runs on an early return or an
  // exception.
  ~TFlagWaehrend() { m_flag = false; }
  TFlagWaehrend(const TFlagWaehrend&) = delete;
  TFlagWaehrend& operator=(const TFlagWaehrend&) = delete;

 private:
  bool& m_flag;
};

// The silent choice of the common load dialog among a kind's stores.
std::string suche(const TSpeicherart& art, const std::string& optionsfilter, const std::string& vorgaben) {
  TLadeauftrag auftrag;
  auftrag.Ordner = Pfade().Komponentenpfad + UnterOrdner().*art.Ordner;
  auftrag.Kennung.Klassengruppe = art.Klassengruppe;
  auftrag.Kennung.Klassenname = art.Klasse;
  auftrag.Optionsfilter = optionsfilter;
  auftrag.Vorgaben = vorgaben;
  auftrag.Interaktiv = false;
  return RufeLadedialog(auftrag);
}

// A system keeps its own store and boiler where the record names no file
// for them (before any store was found, or for a boiler never chosen).
void behalteOhneDatei(TQUEL_assiData& d) {
  // Both flags are derived afresh, so a file named since the last call ends the keeping. Call this
  // before handing the record over in mode 2, or the flags may still describe earlier files.
  d.SpeicherBehalten = d.Speicherdatei.leer() ? 1 : 0;
  d.KesselBehalten = d.Kesseldatei.leer() ? 1 : 0;
}

// The design block: the daily series, the reachable steps and the three
// tables of each step, one after the other in the record.
constexpr size_t AuslegungsblockGroesse =
    offsetof(TQUEL_assiData, Speicher2) + sizeof(TQUEL_assiData::Speicher2) - offsetof(TQUEL_assiData, Einstrahlung);
uint8_t* auslegungsblock(TQUEL_assiData& d) {
  // The block runs from Einstrahlung to the end of Speicher2 and is cleared and copied as raw
  // bytes. A field put between the two in TQUEL_assiData travels along; one moved outside is left
  // behind.
  return reinterpret_cast<uint8_t*>(&d) + offsetof(TQUEL_assiData, Einstrahlung);
}

std::string volumentext(double volumen) {
  return "Volumen=" + std::to_string(static_cast<long long>(std::trunc(volumen)));
}

}  // namespace

void InitialisiereVorgaben(TQUEL_assiData& d, const TAssistentVorgaben& v) {
  if (d.Variantenname.leer()) d.Variantenname = "Variante";
  d.Personen = 6.0;
  d.Gebaeudetypname = _("Einfamilienhaus");
  d.Zirkulation = 0;
  d.KaltwasserAugust = v.KWAug;
  d.KaltwasserFebruar = v.KWFeb;
  d.WWTemperatur = v.WWTemp;
  d.Heizflaeche = 120.0;
  // With the load marked as known, AktualisiereHeizlast leaves the 6000 W alone until that answer
  // changes.
  d.HeizlastBekannt = 1;
  d.Heizlast = 6000.0;
  d.Normaussentemperatur = 0.0;
  d.Gebaeudetyp = 0;
  d.Daemmstandard = 2;
  d.Heizungsart = 1;
  d.Freibad = 1;
  d.Beckenflaeche = 40.0;
  d.Beckenvolumen = 80.0;
  d.Wassertemperatur = 25.0;
  d.Hallentemperatur = 28.0;
  for (uint8_t& tag : d.Badekalender) tag = 1;
  d.Kollektordatei = v.Kollektordatei;
  d.Kollektorname = TAssistentRechnung::Anzeigename(v.Kollektordatei);
  d.Neigung = 45;
  d.Azimut = 0;
  d.RohrlaengeInnen = 16.0;
  d.RohrlaengeAussen = 2.0;
  d.SpeichervolumenErmitteln = 0;
  d.KesselleistungErmitteln = 0;
  d.Weitergabeflags[0] = 1;
  d.Weitergabeflags[1] = 0;
  d.DeckungWWZiel = v.DeckungWW;
  d.Auslegungswert = 0.2;
  d.DeckungGesZiel = v.Deckungges;
  d.Kesseldatei = AssistentKesselDatei();
  d.Kesselname = TAssistentRechnung::Anzeigename(AssistentKesselDatei());
  d.WWBedarfTag = 240.0;
  d.BedarfBekannt = 0;
  // In m³ in spite of the name: Warmwasservorgabe multiplies the same setting by 1000 to get
  // litres.
  d.LiterProPerson = v.verbr_pro_person;
  d.MitBetriebszeiten = 1;
  for (auto& tag : d.Betriebsstunden)
    for (int stunde = 0; stunde < 24; ++stunde) tag[stunde] = stunde >= 6 && stunde <= 21 ? 1 : 0;
  d.Systemwerte[0] = 0.3;
  d.Systemwerte[1] = 3.0;
  d.Systemwerte[2] = 8.0;
  d.Systemwerte[3] = 40.0;
  // Depends on WWTemperatur, which has to be set before: 50 °C gives 46.
  d.Systemwerte[4] = d.WWTemperatur - 4.0;
  d.SystemwerteGanz[0] = 12;
  d.SystemwerteGanz[1] = 300;
}

TAssistentRechnung::TAssistentRechnung(TKomponentenFabrik fabrik, TFensterHandleRef fenster,
                                       const TAssistentVorgaben& vorgaben)
    : m_fabrik(fabrik), m_fenster(fenster), m_vorgaben(vorgaben), m_daten(std::make_unique<TQUEL_assiData>()) {
  InitialisiereVorgaben(*m_daten, m_vorgaben);
}

TAssistentRechnung::~TAssistentRechnung() = default;

TWarmwasserVorgabe TAssistentRechnung::Warmwasservorgabe() const {
  return {m_vorgaben.verbr_pro_person * 1000.0, m_vorgaben.WWTemp};
}

// The name shown is the type text of the file's identity, read from the file at each call; if that
// fails, the name is empty.
std::string TAssistentRechnung::Anzeigename(const std::string& datei) {
  TKomponentenKennung kennung{};
  return LeseKennungAusDatei(datei, kennung) ? kennung.Typ.str() : std::string();
}

// A choice outside the catalogue falls back to the first template of the default class. With
// neither the answer is -1, for which LadeSchablone returns an empty place.
int TAssistentRechnung::Anlagenindex() const {
  if (Gewaehlt >= 0 && Gewaehlt < static_cast<int>(Katalog.size())) return Gewaehlt;
  for (size_t i = 0; i < Katalog.size(); ++i)
    if (IstStandardtyp(Katalog[i].Kennung.Klassenname.bytes())) return static_cast<int>(i);
  return -1;
}

TKomponentenPlatz TAssistentRechnung::LadeSchablone(int i) const {
  if (i < 0 || i >= static_cast<int>(Katalog.size())) return {};
  try {
    return LadeAnlage(m_fabrik, m_fenster, Katalog[static_cast<size_t>(i)].Pfad);
  } catch (const std::exception& e) {
    DebugMeldung(std::string("Auslegungsassistent: ") + e.what());
    return {};
  }
}

void TAssistentRechnung::LeseKollektorfeld() {
  const std::string datei = m_daten->Kollektordatei.str();
  // Set first, so that a missing or unreadable collector leaves 1 m² as a usable divisor for the
  // collector numbers and not the area of an earlier one.
  Referenzflaeche = 1.0;
  TKomponentenPlatz kollektor;
  std::error_code fehler;
  if (!datei.empty() && std::filesystem::is_regular_file(datei, fehler)) {
    try {
      kollektor = LadeKomponente(m_fabrik, m_fenster, datei);
    } catch (const std::exception& e) {
      DebugMeldung(std::string("Auslegungsassistent: ") + e.what());
    }
  }
  if (!kollektor) {
    MeldungsDialog(Format("Please define a Collector. File not found %s", {datei}), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  TKollektorabmessungen masse;
  kollektor->getparams(&masse);
  Referenzflaeche = masse.Bezugsflaeche;
  m_daten->Kollektorname = kollektor->getKennungPtr()->Typ;
}

void TAssistentRechnung::AktualisiereHeizlast() {
  TQUEL_assiData& d = *m_daten;
  if (d.HeizlastBekannt == 0)
    d.Heizlast = SchaetzeHeizlast(d.Gebaeudetyp, d.Daemmstandard, d.Heizflaeche, d.Normaussentemperatur);
}

bool TAssistentRechnung::VorgabenAuswerten() {
  TKomponentenPlatz anlage = ErzeugeAnlage();
  if (!anlage) {
    MeldungsDialog(_("Fehler in QUEL in \"VorgabenAuswerten\""), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  TQUEL_assiData& d = *m_daten;
  // The trial works on a copy, so that its forced answers (one collector, store and boiler to be
  // determined) do not reach the user's record. Only the outdoor temperature, the heat load
  // estimated from it and the design block come back.
  auto kopie = std::make_unique<TQUEL_assiData>(d);
  kopie->Kollektoranzahl = 1;
  kopie->SpeichervolumenErmitteln = 1;
  kopie->KesselleistungErmitteln = 1;
  behalteOhneDatei(*kopie);
  bool bereit = false;
  anlage->TSSchnellauslegung(2, kopie.get());
  anlage->vorausrechne(nullptr, bereit, nullptr);
  anlage->TSSchnellauslegung(1, kopie.get());
  // Taken over before AktualisiereHeizlast runs, because the estimate computes with this
  // temperature.
  d.Normaussentemperatur = kopie->Normaussentemperatur;
  AktualisiereHeizlast();
  // Mode 1 reports the system's store and boiler by their type texts, which
  // name no file: the files stay the answers'.
  kopie->Speicherdatei = d.Speicherdatei;
  kopie->Kesseldatei = d.Kesseldatei;
  behalteOhneDatei(*kopie);
  anlage->TSSchnellauslegung(2, kopie.get());
  bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  // Cleared so that an entry mode 3 does not write reads as 0 and not as an old value; for an area
  // of 0 Startanzahl then assumes 6 m².
  std::memset(auslegungsblock(*kopie), 0, AuslegungsblockGroesse);
  anlage->TSSchnellauslegung(3, kopie.get());
  std::memcpy(auslegungsblock(d), auslegungsblock(*kopie), AuslegungsblockGroesse);
  return true;
}

void TAssistentRechnung::BestimmeSpeicherrollen() {
  // The system lives until the end of the if, which keeps its feature string readable. The leading
  // :: is needed, since the plain name would find this method itself. Without a system or a
  // matching rule Rollen stays as it was.
  if (TKomponentenPlatz anlage = ErzeugeAnlage())
    ::BestimmeSpeicherrollen(anlage->getKennungPtr()->Optionen.bytes(), Rollen);
}

void TAssistentRechnung::SucheVariationsspeicher(const std::array<double, AnzahlVariationen>& faktoren,
                                                 double volumen) {
  Variationsspeicher = {};
  const TSpeicherart* art = Speicherart(Rollen.Variation);
  if (art == nullptr) return;
  size_t gefunden = 0;
  // Hits are packed to the front, so a slot does not tell its factor. With the factors 0.5, 1 and
  // 2 and 300 l, the search asks for 150, 300 and 600 l; if nothing fits 150, slot 0 holds the
  // store found for 300.
  for (double faktor : faktoren) {
    const std::string datei = suche(*art, std::string(art->Filter) + "FA=", volumentext(volumen * faktor));
    if (datei.empty())
      MeldungsDialog(_("Keinen passenden Speicher gefunden"), mtInformation, mbOKOnly, 0, mbOK);
    else
      Variationsspeicher[gefunden++] = datei;
  }
}

void TAssistentRechnung::SucheFestenSpeicher(int art, double volumen) {
  const TSpeicherart* speicherart = Speicherart(art);
  const TFesterSpeicher fest = FesterSpeicher(*m_daten, art);
  if (speicherart == nullptr || fest.Datei == nullptr) return;
  // The program has no manufacturer code of its own: the filter names none.
  const std::string datei = suche(*speicherart, std::string(speicherart->Filter) + "Fa=", volumentext(volumen));
  if (datei.empty()) return;
  *fest.Datei = datei;
  *fest.Name = Anzeigename(datei);
}

void TAssistentRechnung::ErmittleSpeicher() {
  TQUEL_assiData& d = *m_daten;
  // All six are emptied first, so that a kind the new roles do not use keeps no store from an
  // earlier system. The pointers need no test, as FesterSpeicher has fields for each of these
  // kinds.
  for (int art = 1; art <= 6; ++art) {
    const TFesterSpeicher fest = FesterSpeicher(d, art);
    *fest.Datei = "";
    *fest.Name = "";
  }
  BestimmeSpeicherrollen();
  const int variation = Rollen.Variation;
  if (variation != 0 && variation != 3 && variation != 5 && variation != 6)
    SucheVariationsspeicher({0.5, 1.0, 2.0}, Zielvolumen(d, variation, Stufe));
  else
    Variationsspeicher = {};
  for (int art : Rollen.Fest)
    if (art != 0) SucheFestenSpeicher(art, Zielvolumen(d, art, Stufe));
  d.Kesseldatei = AssistentKesselDatei();
  d.Kesselname = Anzeigename(AssistentKesselDatei());
  // BerechneVariation searches only while this is unset, so stores set by hand afterwards are not
  // overwritten.
  SpeicherErmittelt = true;
}

void TAssistentRechnung::SetzeVariationsspeicher(int k, const std::string& datei) {
  if (k < 0 || k >= AnzahlVariationen || datei.empty()) return;
  Variationsspeicher[static_cast<size_t>(k)] = datei;
  ErgebnisseGueltig = false;
}

bool TAssistentRechnung::LoescheVariationsspeicher(int k) {
  if (k < 0 || k >= AnzahlVariationen) return false;
  int vorhanden = 0;
  for (const std::string& datei : Variationsspeicher) vorhanden += datei.empty() ? 0 : 1;
  // Applies only when slot k holds the last store; clearing a slot that is already empty still
  // succeeds.
  if (vorhanden == 1 && !Variationsspeicher[static_cast<size_t>(k)].empty()) {
    MeldungsDialog(_("Ein Speicher muss ausgewaEhlt sein"), mtInformation, mbOKOnly, 0, mbOK);
    return false;
  }
  Variationsspeicher[static_cast<size_t>(k)].clear();
  ErgebnisseGueltig = false;
  return true;
}

Kurzbilanz TAssistentRechnung::Jahreslauf(TAbstractKomp& anlage, int anzahl) {
  TQUEL_assiData& d = *m_daten;
  d.Kollektoranzahl = anzahl;
  const uint8_t heizlastBekannt = d.HeizlastBekannt;
  // The run treats the record's Heizlast as given, whatever the user answered. The answer is put
  // back on both ways out, after the last hour and on an exception.
  d.HeizlastBekannt = 1;
  Kurzbilanz bilanz{};
  try {
    behalteOhneDatei(d);
    anlage.TSSchnellauslegung(2, &d);
    bool bereit = true;
    // One system serves all runs of a search, so each year is prepared anew before its first hour.
    anlage.vorausrechne(nullptr, bereit, nullptr);
    anlage.initrechne(true, nullptr);
    TSimZeit zeit{};
    SetzeMinute(0, zeit);
    zeit.Schritt = 60;
    for (int32_t stunde = 0; stunde < StundenImJahr; ++stunde) {
      anlage.kurzrechne(zeit, &bilanz);
      NaechsterSchritt(zeit);
    }
    anlage.nachrechne(0);
  } catch (...) {
    d.HeizlastBekannt = heizlastBekannt;
    throw;
  }
  d.HeizlastBekannt = heizlastBekannt;
  Auslegungskennzahlen(bilanz, m_mitHeizung);
  return bilanz;
}

bool TAssistentRechnung::BerechneVariation(TRechnungsanzeige& anzeige) {
  // Refuses a second call while one is running, which could arrive through the Zwischendurch
  // callback, and a system with no store to vary.
  if (m_rechnet || Rollen.Variation == 0) return false;
  const TFlagWaehrend laeuft(m_rechnet);
  TKomponentenPlatz anlage = ErzeugeAnlage();
  if (!anlage) {
    MeldungsDialog(_("Fehler in QUEL in \"VorgabenAuswerten\""), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  // The design runs hourly years: a system without an hourly model is
  // refused before anything is computed.
  try {
    PruefeStundenmodell(*anlage);
  } catch (const std::runtime_error& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  TQUEL_assiData& d = *m_daten;
  d.SpeichervolumenErmitteln = 0;
  if (!SpeicherErmittelt) ErmittleSpeicher();
  const std::string_view merkmale = anlage->getKennungPtr()->Optionen.bytes();
  // Heating decides the target and the compared figure together. Jahreslauf passes the same flag
  // to Auslegungskennzahlen, which fills KurzDeckungGesamt only when it is set, so the flag has to
  // be final before the first run.
  m_mitHeizung = merkmale.find("Hzg=1") != std::string_view::npos;
  const double ziel = m_mitHeizung ? d.DeckungGesZiel : d.DeckungWWZiel;
  const size_t kennzahl = m_mitHeizung ? KurzDeckungGesamt : KurzDeckungWW;
  Ergebnisse = {};
  for (int k = 0; k < AnzahlVariationen; ++k) {
    const std::string& datei = Variationsspeicher[static_cast<size_t>(k)];
    // Empty slots are passed over without closing the gap: Ergebnisse keeps the index of
    // Variationsspeicher, on which WaehleVariation relies.
    if (datei.empty()) continue;
    TVariationsergebnis& ergebnis = Ergebnisse[static_cast<size_t>(k)];
    d.Speicherdatei = datei;
    Kurzbilanz letzte{};
    // Each run overwrites letzte. As the search ends by repeating the best number, letzte then
    // holds the balance that belongs to anzahl.
    const int anzahl = SucheKollektoranzahl(
        Startanzahl(d, Stufe, Referenzflaeche), ziel,
        [&](int n) {
          letzte = Jahreslauf(*anlage, n);
          return letzte[kennzahl];
        },
        [&](int n, double deckung, bool final) { anzeige.Laufpunkt(k, n, deckung, final); },
        [&] { anzeige.Zwischendurch(); });
    ergebnis.Vorhanden = true;
    ergebnis.Speichername = Anzeigename(datei);
    ergebnis.Kollektoranzahl = anzahl;
    ergebnis.Bezugsflaeche = anzahl * Referenzflaeche;
    ergebnis.Bilanz = letzte;
  }
  ErgebnisseGueltig = true;
  return true;
}

bool TAssistentRechnung::UebernehmeInVariante(TVariante& variante) {
  if (m_rechnet || variante.Anlage() == nullptr) return false;
  TKomponentenPlatz neu = ErzeugeAnlage();
  if (!neu) return false;
  behalteOhneDatei(*m_daten);
  // Has to precede mode 2, which hands the record with these volumes to the new system.
  SetzeSpeicherauslegung(*m_daten, Stufe);
  neu->TSSchnellauslegung(2, m_daten.get());
  // release gives up ownership, so the variant holds the system from here on.
  variante.SetzeAnlage(neu.release());
  variante.SetzeGeaendert(true);
  return true;
}

bool TAssistentRechnung::WaehleVariation(int k) {
  if (m_rechnet || k < 0 || k >= AnzahlVariationen) return false;
  const TVariationsergebnis& ergebnis = Ergebnisse[static_cast<size_t>(k)];
  if (!ergebnis.Vorhanden) return false;
  // The runs leave the last number and store they tried in the record, so both fields are set
  // together to the chosen pair. This is also why a choice is refused during a calculation, which
  // writes the same fields.
  m_daten->Kollektoranzahl = ergebnis.Kollektoranzahl;
  m_daten->Speicherdatei = Variationsspeicher[static_cast<size_t>(k)];
  return true;
}
