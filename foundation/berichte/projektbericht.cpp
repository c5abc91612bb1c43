#include "foundation/berichte/projektbericht.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "foundation/berichte/anlagenstatuszeilen.h"
#include "foundation/berichte/berichtdaten.h"
#include "foundation/berichte/berichtrahmen.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/berichte/energiebilanztexte.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* TypBild = "LL_DRAWING";
constexpr const char* TypSchalter = "LL_BOOLEAN";

// A stored label, translated, with its colon.
std::string mit(const char* label) { return MitDoppelpunkt(Uebersetze(label)); }

const char* janein(bool ja) { return ja ? "T" : "F"; }

bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(pfad, fehler);
}

// One part of an energy number ("12" of "12.10"); an empty part is 0.
int nummernteil(const std::string& teil, const std::string& nummer) {
  if (teil.empty()) return 0;
  int wert = 0;
  const auto [ende, fehler] = std::from_chars(teil.data(), teil.data() + teil.size(), wert);
  if (fehler != std::errc() || ende != teil.data() + teil.size())
    throw std::invalid_argument("Energienummer \"" + nummer + "\"");
  return wert;
}

std::pair<int, int> nummernteile(const std::string& nummer) {
  const size_t punkt = nummer.find('.');
  if (punkt == std::string::npos) return {nummernteil(nummer, nummer), 0};
  return {nummernteil(nummer.substr(0, punkt), nummer), nummernteil(nummer.substr(punkt + 1), nummer)};
}

}  // namespace

TProjektbericht::TProjektbericht(const TMainInfo& info, const Projekt& projekt)
    : m_projekt(projekt), m_daten(std::make_unique<TBerichtDaten>(info)) {}

TProjektbericht::~TProjektbericht() = default;

void TProjektbericht::SetzeEnergieBilanzSchema(std::unique_ptr<TEnergyBalanceSchema> schema) {
  m_schema = std::move(schema);
}

bool TProjektbericht::SetzeMitEnergiebilanzSchema(bool mit) {
  m_mitSchema = mit && m_schema && m_schema->HatDokument();
  return m_mitSchema;
}

void TProjektbericht::SetzeAnlagenStatus(std::unique_ptr<TSchreibeAnlagenStatus> status) {
  m_status = std::move(status);
}

bool TProjektbericht::ZeigeKurzbericht() {
  TXMLReport bericht(m_projekt);
  bericht.SetProjektdatei(MitPfadtrenner(Pfade().Programmpfad) + "Reports/Kurzbericht.lst");
  bericht.SetXmlDatei(MitPfadtrenner(Pfade().Temppfad) + "quel.xml");
  bericht.SetVariantenname(m_daten->Variantenname());
  bericht.SetTitel(m_mitDeckblatt);
  bericht.SetOhneTitelseite(false);
  if (!bericht.ErzeugeRahmen() || !SchreibeBerichtsdaten(bericht) || !bericht.Speichere()) {
    ZeigeNachricht(_("Der Projektbericht kann nicht gestartet werden."));
    return false;
  }
  bericht.ZeigeBericht(true);
  return true;
}

void TProjektbericht::ZeigeBerichtAusXML() {
  const std::string ordner = ProgrammBenutzerOrdner() + "/ReportTest";
  std::error_code fehler;
  std::filesystem::create_directories(ordner, fehler);
  TXMLReport bericht(m_projekt);
  bericht.SetProjektdatei(ordner + "/Kurzbericht.lst");
  bericht.SetXmlDatei(ordner + "/quel.xml");
  ZeigeNachricht("Passen denn die Dateien zusammen? " + bericht.Projektdatei() + "  und   " + bericht.XmlDatei());
  if (!istDatei(bericht.XmlDatei())) return;
  bericht.SetVariantenname(m_daten->Variantenname());
  bericht.SetTitel(m_mitDeckblatt);
  bericht.SetOhneTitelseite(false);
  bericht.ZeigeBericht(false);
}

bool TProjektbericht::SchreibeBerichtsdaten(TXMLReport& bericht) {
  m_bericht = &bericht;
  bool geschrieben = true;
  try {
    bericht.NeueVariablengruppe("Anlagenbild");
    SchreibeAnlagenbild();
    const std::pair<const char*, void (TProjektbericht::*)()> gruppen[] = {
        {"ErgebnisseTeil1", &TProjektbericht::SchreibeErgebnisseTeil1},
        {"ErgebnisseTeil2", &TProjektbericht::SchreibeErgebnisseTeil2},
        {"ErgebnisseTeil3", &TProjektbericht::SchreibeErgebnisseTeil3},
        {"Vorgaben", &TProjektbericht::SchreibeVorgaben},
        {"Gebaeude", &TProjektbericht::SchreibeGebaeude},
        {"Anlagenkomponenten", &TProjektbericht::SchreibeAnlagenkomponenten},
        {"Grafiken", &TProjektbericht::SchreibeGrafiken},
        {"Energiefluss", &TProjektbericht::SchreibeEnergiefluss},
        {"Glossar", &TProjektbericht::SchreibeGlossar},
        {"AnmerkungsGruppe", &TProjektbericht::SchreibeAnmerkungen}};
    m_glossar.clear();
    for (const auto& [name, schreibe] : gruppen) {
      bericht.NeueFeldergruppe(name);
      (this->*schreibe)();
    }
  } catch (const std::exception& e) {
    DebugMeldung(std::string("Projektbericht: ") + e.what());
    geschrieben = false;
  }
  m_glossar.clear();
  m_bericht = nullptr;
  return geschrieben;
}

// Rows -------------------------------------------------------------------

void TProjektbericht::zeile(const std::string& name, const std::string& wert, const char* typ) {
  m_bericht->SchreibeZeile(name, wert, typ);
}

void TProjektbericht::dazu(const std::string& name, const std::string& wert, const char* typ) {
  m_bericht->Schreiber().XMLZeileErgaenzen(name, wert, typ);
}

void TProjektbericht::ZeileTextWert(const std::string& text, const std::string& wert) {
  zeile("text", text);
  dazu("wert", wert);
}

void TProjektbericht::ZeileSpezWert(const std::string& text, const std::string& wert, const std::string& spezWert) {
  zeile("Text", text);
  dazu("Wert", wert);
  dazu("spezWert", spezWert);
}

void TProjektbericht::ZeileOhneIcons(const std::string& text, const std::string& wert) {
  zeile("text", text);
  ohneIcons(wert);
}

void TProjektbericht::ohneIcons(const std::string& wert) {
  for (const char* icon : {"IconA", "IconB", "IconC"}) dazu(icon, "", TypBild);
  dazu("wert", wert);
}

void TProjektbericht::ZeileMitIcons(const std::string& text, int32_t code, const std::string& wert) {
  zeile("text", text);
  dazu("IconA", TBerichtDaten::QuellenIcon(1, code), TypBild);
  dazu("IconB", TBerichtDaten::QuellenIcon(2, code), TypBild);
  dazu("IconC", TBerichtDaten::QuellenIcon(3, code), TypBild);
  dazu("wert", wert);
}

void TProjektbericht::ErgaenzeOhneIcons(const std::string& text, const std::string& wert) {
  dazu("text", text);
  ohneIcons(wert);
}

void TProjektbericht::ErgaenzeTextWert(const std::string& text, const std::string& wert) {
  dazu("text", text);
  dazu("wert", wert);
}

void TProjektbericht::ZeileNummer(const std::string& nummer, const std::string& name, const std::string& wert) {
  zeile("textNummer", nummer);
  dazu("text", name);
  dazu("wert1", wert);
}

void TProjektbericht::ZeileLegende(const std::string& bild, const std::string& text) {
  zeile("Icon1", bild, TypBild);
  dazu("Text1", text);
}

void TProjektbericht::abstand() {
  zeile("leer", ".");
  zeile("leer", "");
}

void TProjektbericht::abschnitt(const std::string& ueberschrift) {
  leereZeile();
  abstand();
  zeile("Zwischentitel", ueberschrift);
}

// Scheme and annual results ------------------------------------------------

void TProjektbericht::SchreibeAnlagenbild() {
  const std::string bild = Anlagenbilddatei();
  if (istDatei(bild)) {
    zeile("Anlagenbild", bild);
    zeile("AnlageAnzeigen", "T", TypSchalter);
  } else {
    zeile("Anlagenbild", "-", TypBild);
    zeile("AnlageAnzeigen", "F", TypSchalter);
  }
}

void TProjektbericht::SchreibeErgebnisseTeil1() {
  const TBerichtDaten& d = *m_daten;
  zeile("Jahressimulation", m_titel);
  if (d.IstGebaeudevergleich()) {
    SchreibeGebaeudevergleich();
    return;
  }
  const std::string brutto = mit(N_("Installierte KollektorflaEche (Brutto)"));
  if (d.MitLuftkollektoren()) {
    m_bericht->Schreiber().XMLText1Wert1Wert2(m_bericht->Zeilenknoten(), brutto, d.BruttoflaecheText(), "");
  } else {
    m_bericht->Schreiber().XMLText1Wert1Wert2(m_bericht->Zeilenknoten(), mit(N_("Installierte Kollektorleistung")),
                                              d.KollektorleistungText(), "");
    ZeileSpezWert(brutto, d.BruttoflaecheText(), "");
  }
  ZeileSpezWert(mit(N_("Einstrahlung KollektorflaEche (Bezug)")), d.EinstrahlungText(), d.EinstrahlungSpezText());
  if (d.IstNahwaermeanlage()) {
    ZeileSpezWert("", "", "");
    return;
  }
  ZeileSpezWert(mit(N_("Abgegebene Energie Kollektoren")), d.EKollektorfeldText(), d.EKollektorfeldSpezText());
  ZeileSpezWert(mit(N_("Abgegebene Energie Kollektorkreis")), d.EKollektorkreisText(), d.EKollektorkreisSpezText());
}

void TProjektbericht::SchreibeGebaeudevergleich() {
  const TBerichtDaten& d = *m_daten;
  const auto spalten = [this](const std::string& text, const std::string& referenz, const std::string& pcm) {
    m_bericht->Schreiber().XMLText1Wert1Wert2(m_bericht->Zeilenknoten(), text, referenz, pcm);
  };
  spalten(_("GebaEude"), _("Referenz"), _("PCM"));
  for (int w = 0; w < TBerichtDaten::Vergleichswertanzahl; ++w) {
    const auto wert = static_cast<TBerichtDaten::TVergleichswert>(w);
    spalten(mit(TBerichtDaten::VergleichTitel(wert)), d.VergleichText(wert, false), d.VergleichText(wert, true));
  }
}

void TProjektbericht::SchreibeErgebnisseTeil2() {
  const TBerichtDaten& d = *m_daten;
  if (d.IstGebaeudevergleich()) return;
  if (!d.IstNahwaermeanlage() && !d.IstProzesswaermeanlage()) {
    ZeileTextWert(d.EinsparungBrennstoffTitel(),
                  d.EinsparungAlsEnergie() ? d.EinsparungBrennstoffEnergieText() : d.EinsparungBrennstoffText());
    if (d.ZeigeEinsparungNutzungsgrad()) ZeileTextWert(d.EinsparungNutzungsgradTitel(), d.EinsparungNutzungsgradText());
    if (d.MitKaelte()) ZeileTextWert(d.EinsparungStromTitel(), d.EinsparungStromText());
    if (d.HatCO2Einsparung()) ZeileTextWert(d.CO2EinsparungTitel(), d.CO2EinsparungText());
    if (d.ZeigeDeckungWW()) ZeileTextWert(d.DeckungWWTitel(), d.DeckungWWText());
    if (d.ZeigeDeckungHzg() || d.MitLuftkollektoren()) ZeileTextWert(mit(N_("Deckungsanteil Heizung")), d.DeckungHzgText());
    if (d.ZeigeDeckungSB()) ZeileTextWert(mit(N_("Deckungsanteil Schwimmbad")), d.DeckungSBText());
    if (d.ZeigeDeckungGesamt()) ZeileTextWert(mit(N_("Deckungsanteil gesamt")), d.DeckungGesText());
    if (!d.IstA15Anlage() && !d.MitKaelte() && !d.MitLuftkollektoren() && !d.HatSchwimmbad() &&
        Pfade().AnteiligeEnergieSichtbar)
      ZeileTextWert(mit(N_("Anteilige Energieeinsparung (DIN CEN/TS 12977-2)")), d.AnteiligeEinsparungText());
    if (d.ZeigeSBTemperatur()) {
      ZeileTextWert(mit(N_("Mittl. SB-Temperatur")), d.SBTemperaturText());
      ZeileTextWert(d.SBTempUeberSollTitel(), d.SBTempUeberSollText());
    }
  }
  if (d.IstNahwaermeanlage()) ZeileTextWert(mit(N_("Solarer Deckungsbeitrag")), d.DeckungGesText());
  if (d.IstA15Anlage())
    leereZeile();
  else
    ZeileTextWert(mit(N_("Systemnutzungsgrad")), d.NutzungsgradText());
  if (d.MitLuftkollektoren()) {
    const std::string luftwechsel = d.LuftwechselLuftkollektorenText();
    if (luftwechsel != "0") ZeileTextWert(mit(N_("Luftwechsel durch Luftkollektoren")), luftwechsel);
  }
  if (d.IstWaermepumpenanlage()) SchreibeWaermepumpe();
}

// The heat pump's figures keep their labels as they are.
void TProjektbericht::SchreibeWaermepumpe() {
  const TBerichtDaten& d = *m_daten;
  ZeileTextWert("Minimale Soletemperatur", d.WPSoleMinText());
  ZeileTextWert("Maximale Vorlauftemperatur", d.WPVorlaufMaxText());
  ZeileTextWert("Durchschnittliche Spreizung (senkenseitig)", d.WPSpreizungText());
  ZeileTextWert("Jahresarbeitszahl nach VDI 4650", d.JazText());
}

void TProjektbericht::SchreibeErgebnisseTeil3() {
  const TBerichtDaten& d = *m_daten;
  if (d.IstGebaeudevergleich()) return;
  if (d.IstNahwaermeanlage()) {
    ZeileTextWert(mit(N_("An HausuEbergabestationen gelieferte Energie")), d.EUebergabestationenText());
    ZeileTextWert(mit(N_("Energie Solarsystem")), d.ESolarsystemNWText());
    ZeileTextWert(mit(N_("Energielieferung Kesselanlage")), d.ZusatzenergieText());
    ZeileTextWert(mit(N_("Verluste Solarnetz")), d.SolarNetzverlustText());
    ZeileTextWert(mit(N_("Verluste NahwaErmenetz")), d.VerteilNetzverlustText());
    ZeileTextWert(mit(N_("Verluste Pufferspeicher")), d.PufferverlustNWText());
    return;
  }
  if (d.HatWarmwasser()) {
    if (d.ZeigeBedarfWW()) ZeileTextWert(mit(N_("Energiebedarf TrinkwarmwassererwaErmung")), d.EBedarfWWText());
    ZeileTextWert(mit(N_("Energielieferung TrinkwarmwassererwaErmung")), d.ELieferWWText());
  }
  if (d.IstProzesswaermeanlage()) {
    if (d.ZeigeBedarfPW()) ZeileTextWert(mit(N_("Energiebedarf ProzesswaErme")), d.EBedarfPWText());
    ZeileTextWert(mit(N_("Energielieferung ProzesswaErme")), d.ELieferPWText());
  }
  if (d.IstA15Anlage()) ZeileTextWert(mit(N_("Energielieferung ProzesswaErme")), d.ELieferPWText());
  if (d.HatHeizung()) {
    if (d.ZeigeBedarfHzg()) ZeileTextWert(mit(N_("HeizwaErmebedarf")), d.EBedarfHzgText());
    ZeileTextWert(mit(N_("Energielieferung HeizwaErme")), d.ELieferHzgText());
    if (!d.HatWarmwasser()) ZeileTextWert(mit(N_("Energie Solarsystem")), d.ESolarHzgText());
  }
  if (d.MitKaelte()) ZeileTextWert(mit(N_("Energielieferung an Kaelteerzeugung")), d.ELieferKaelteText());
  if (d.HatWarmwasser()) ZeileTextWert(d.ESolarWWTitel(), d.ESolarWWText());
  if (d.ZeigeSolarHzg()) ZeileTextWert(mit(N_("Energie Solarsystem an Heizung")), d.ESolarHzgText());
  if (d.HatSchwimmbad()) ZeileTextWert(mit(N_("Energie Solarsystem an Schwimmbad")), d.ESolarSBText());
  if (d.HatZusatzenergie()) ZeileTextWert(mit(N_("ZugefuEhrte Energie Zusatzheizung")), d.ZusatzenergieText());
  if (d.MitKaelte()) ZeileTextWert(mit(N_("ZugefuEhrte elektrische Hilfsenergie")), d.HilfsenergieText());
  if (d.MitGebaeude() && !d.MitLuftkollektoren()) {
    ZeileTextWert(mit(N_("Stunden uEber Solltemperatur")), d.StundenUeberSollText());
    ZeileTextWert(mit(N_("Stunden unter Solltemperatur")), d.StundenUnterSollText());
  }
  if (d.MitLuftkollektoren()) ZeileTextWert(mit(N_("Ventilator Verbrauch")), d.HilfsenergieText());
}

// Inputs ---------------------------------------------------------------------

void TProjektbericht::SchreibeVorgaben() {
  const TBerichtDaten& d = *m_daten;
  zeile("Titel", _("Vorgaben"));
  zeile("Zwischentitel", _("Wetterdaten"));
  ZeileTextWert(mit(N_("Standort")), d.StandortText());
  ZeileTextWert(mit(N_("Klimadatensatz")), d.WetterortText());
  ZeileTextWert(mit(N_("Jahressumme Globalstrahlung")), d.WetterEnergieText());
  ZeileTextWert(mit(N_("Breitengrad")), d.BreitengradText());
  ZeileTextWert(mit(N_("LaEngengrad")), d.LaengengradText());

  if (d.IstGebaeudevergleich()) {
    leereZeile();
    abstand();
    return;
  }
  if (d.IstNahwaermeanlage() || d.IstEtagenanlage()) {
    leereZeile();
    abstand();
    if (d.IstEtagenanlage()) {
      const int n = d.AnzahlTWWEtagen();
      zeile("Zwischentitel", _("Trinkwarmwasser"));
      if (n == 1 || n > 3) {
        ErgaenzeTextWert(mit(N_("Durchschnittlicher Tagesverbrauch")), d.TagesverbrauchText(0));
        if (n == 1) {
          ZeileTextWert(mit(N_("Solltemperatur")), d.SolltemperaturText(0));
          ZeileTextWert(mit(N_("Lastgangprofil")), d.LastprofilText(0));
        }
      } else {
        // The floors' values side by side.
        const auto verbunden = [&](std::string (TBerichtDaten::*text)(int) const) {
          std::string s = (d.*text)(1) + " / " + (d.*text)(2);
          if (n == 3) s += " / " + (d.*text)(3);
          return s;
        };
        ErgaenzeTextWert(mit(N_("Durchschnittlicher Tagesverbrauch")), verbunden(&TBerichtDaten::TagesverbrauchText));
        ZeileTextWert(mit(N_("Solltemperatur")), verbunden(&TBerichtDaten::SolltemperaturText));
        ZeileTextWert(mit(N_("Lastgangprofil")), verbunden(&TBerichtDaten::LastprofilText));
      }
    }
  } else {
    if (d.HatWarmwasserverbraucher()) {
      abschnitt(_("Trinkwarmwasser"));
      ErgaenzeTextWert(mit(N_("Durchschnittlicher Tagesverbrauch")), d.TagesverbrauchText(0));
      ZeileTextWert(mit(N_("Solltemperatur")), d.SolltemperaturText(0));
      ZeileTextWert(mit(N_("Lastgangprofil")), d.LastprofilText(0));
      ZeileTextWert(mit(N_("Kaltwassertemperatur")), d.KaltwasserText());
      ZeileTextWert(mit(N_("Zirkulation")), d.ZirkulationText());
      if (d.ZeigeTageOhneVerbrauch()) ZeileTextWert(mit(N_("Tage ohne Verbrauch")), d.TageOhneVerbrauchText());
    }
    if (d.IstFrischwasserstationsanlage()) {
      abschnitt(_("Frischwasserstation"));
      ZeileOhneIcons(mit(N_("Hersteller")), d.FrischwasserstationHerstellerText());
      ZeileOhneIcons(mit(N_("Typ")), d.FrischwasserstationTypText());
    }
    if (d.IstProzesswaermeanlage()) {
      abschnitt(_("ProzesswaErme"));
      ErgaenzeTextWert(mit(N_("Durchschnittlicher Tagesbedarf")), d.PWTagesbedarfText());
      ZeileTextWert(mit(N_("Vorlauftemperatur")), d.PWVorlaufText());
      ZeileTextWert(mit(N_("Mindestvorlauftemperatur")), d.PWMindestvorlaufText());
      ZeileTextWert(mit(N_("RuEcklauftemperatur")), d.PWRuecklaufText());
      if (d.PWDatenimport()) {
        ZeileTextWert(_("Datenimport aktiviert"), " ");
      } else {
        ZeileTextWert(mit(N_("Lastgangprofil")), d.PWLastprofilText());
        if (d.ZeigePWTageOhneVerbrauch()) ZeileTextWert(mit(N_("Tage ohne Verbrauch")), d.PWTageOhneVerbrauchText());
      }
    }
    if (d.IstA15Anlage()) {
      abschnitt(_("ProzesswaErme"));
      ZeileTextWert(mit(N_("RuEcklauftemperatur")), d.PWRuecklaufText());
      ZeileTextWert(mit(N_("Volumenstrom")), d.PWVolumenstromText());
      if (d.ZeigePWTageOhneVerbrauch()) ZeileTextWert(mit(N_("Tage ohne Verbrauch")), d.PWTageOhneVerbrauchText());
    }
    if (d.HatHeizung() && !d.MitKaelte() && !d.MitLuftkollektoren()) {
      abschnitt(_("Heizung"));
      ErgaenzeTextWert(mit(N_("NormgebaEudewaErmestrombedarf")), d.NormwaermestromText());
      ZeileTextWert(mit(N_("NormausZentemperatur")), d.NormaussentempText());
      ZeileTextWert(d.AuslegungHTTitel(), d.AuslegungHTText());
      ZeileTextWert(d.AuslegungNTTitel(), d.AuslegungNTText());
    }
    if (d.HatSchwimmbad()) {
      abschnitt(d.BadartText());
      ZeileTextWert(mit(N_("BeckenflaEche")), d.BeckenflaecheText());
      ZeileTextWert(mit(N_("Nachheizung")), d.NachheizungText());
      ZeileTextWert(mit(N_("Abdeckung")), d.AbdeckungText());
    }
  }
  leereZeile();
  abstand();
}

// The building's cooling has no values of its own in the summary, so it
// gets no section.
void TProjektbericht::SchreibeGebaeude() {
  const TBerichtDaten& d = *m_daten;
  if (d.MitGebaeude()) {
    zeile("Titel", _("GebaEude"));
    zeile("Zwischentitel", _("Geometrie"));
    ZeileTextWert(mit(N_("LaEnge")), d.GebaeudeLaengeText());
    ZeileTextWert(mit(N_("Breite")), d.GebaeudeBreiteText());
    ZeileTextWert(mit(N_("EtagenhoEhe")), d.EtagenhoeheText());
    ZeileTextWert(mit(N_("Anzahl Etagen")), d.AnzahlEtagenText());
    ZeileTextWert(mit(N_("Nutzung")), d.NutzungText());
    abschnitt(_("Heizung"));
    ZeileTextWert(mit(N_("Max. Raumsolltemperatur")), d.RaumsolltempMaxText());
    ZeileTextWert(mit(N_("Art der HeizgeraEte")), d.HeizgeraeteText());
    ZeileTextWert(mit(N_("Betrieb")), d.HeizbetriebText());
    abschnitt(_("Innere WaErmequellen"));
    ZeileTextWert(mit(N_("Profil")), d.InnereWaermeProfilText());
    ZeileTextWert(mit(N_("Max. Innere WaErmequelle")), d.InnereWaermeMaxText());
    abschnitt(_("Solltemperatur"));
    ZeileTextWert(mit(N_("Profil")), d.SolltemperaturProfilText());
    ZeileTextWert(mit(N_("Max. Temperatur")), d.SolltemperaturMaxText());
    abschnitt(_("Mechanische Ventilation"));
    ZeileTextWert(d.LueftungsartText(), "");
    ZeileTextWert(mit(N_("Profil")), d.LueftungProfilText());
    ZeileTextWert(mit(N_("Max. Luftwechsel")), d.LuftwechselMaxText());
    leereZeile();
    abstand();
    ZeileTextWert(mit(N_("Tage nicht benutzt")), d.TageNichtBenutztText());
    if (d.MitLuftkollektoren()) {
      abschnitt(_("Luftkollektoren"));
      ZeileTextWert(_("Versorgungsbereich der Luftkollektoren"), d.LuftkollektorBereichText());
      ZeileTextWert(_("Betrieb"),
                    d.MitZuluftvorwaermung() ? _("VorwaErmung der Zuluft") : _("HeizungsunterstuEtzung"));
    }
  } else {
    zeile("Titel", "");
    zeile("Zwischentitel", "");
    leereZeile();
    zeile("leer", "");
  }
  m_bericht->SetZeilenknoten(m_bericht->Gruppe().append_child("Variablen"));
  zeile("GebaeudeAnzeigen", janein(d.MitGebaeude()), TypSchalter);
}

// Components -------------------------------------------------------------------

void TProjektbericht::SchreibeAnlagenkomponenten() {
  const TBerichtDaten& d = *m_daten;
  if (d.IstGebaeudevergleich()) {
    zeile("Titel", _("Anlage"));
    dazu("Einzeiler", _("Vergleich eines ReferenzgebaEudes mit einem GebaEude mit Phasenwechselmaterial (PCM)"));
    return;
  }
  const bool siphon = d.IstThermosiphonanlage(), nahwaerme = d.IstNahwaermeanlage();
  if (siphon) {
    zeile("Titel", _("Anlage"));
    dazu("Zwischentitel", _("Thermosiphon-Anlage"));
    SchreibeKollektorkreis();
    ZeileOhneIcons(mit(N_("Speichervolumen:")), d.WWSpVolumenText());
  }
  if (!siphon && !nahwaerme) {
    zeile("Titel", _("Anlagenkomponenten"));
    SchreibeKollektorkreis();
    leereIconzeile();
    abstand();
    SchreibeSpeicher();
  }
  if (!d.HatZusatzenergie() && siphon) {
    leereIconzeile();
    abstand();
  }
  if (d.HatZusatzenergie() && !nahwaerme) {
    leereIconzeile();
    abstand();
    zeile("Zwischentitel", _("Zusatzheizung"));
    ErgaenzeOhneIcons(mit(N_("Hersteller")), d.KesselHerstellerText());
    ZeileMitIcons(mit(N_("Typ")), d.KesselBiblioCode(), d.KesselTypText());
    ZeileOhneIcons(mit(N_("Nennleistung")), d.KesselLeistungText());
  }
  if (nahwaerme) {
    zeile("Titel", _("Anlage"));
    dazu("Einzeiler", _("Solaranlage mit Energiezentrale, NahwaErmenetz und WaErmeuEbergabestationen"));
    abstand();
    SchreibeKollektorkreis();
    leereZeile();
    abstand();
    zeile("Zwischentitel", _("Energiezentrale"));
    if (m_status) {
      ZeileTextWert(TSchreibeAnlagenStatus::PuffervolumenTitel(), m_status->Puffervolumen());
      ZeileTextWert(TSchreibeAnlagenStatus::KesselleistungTitel(), m_status->Kesselleistung());
    }
    leereZeile();
    abstand();
    zeile("Zwischentitel", _("NahwaErmenetz"));
    if (m_status) {
      const TSchreibeAnlagenStatus& s = *m_status;
      ZeileTextWert(TSchreibeAnlagenStatus::LaengeNahwaermenetzTitel(), s.LaengeNahwaermenetz());
      ZeileTextWert(TSchreibeAnlagenStatus::VolumenNahwaermenetzTitel(), s.VolumenNahwaermenetz());
      ZeileTextWert(TSchreibeAnlagenStatus::NutzwaermebedarfTitel(), s.Nutzwaermebedarf());
      ZeileTextWert(TSchreibeAnlagenStatus::NutzenergiebedarfTWWTitel(), s.NutzenergiebedarfTWW());
      ZeileTextWert(TSchreibeAnlagenStatus::AnzahlUebergabestationenTitel(), s.AnzahlUebergabestationen());
    }
    leereIconzeile();
    zeile("Fusstitel", "");
    ZeileLegende("", "");
    return;
  }
  if (d.MitKaelte()) SchreibeKaeltemaschine();
  leereIconzeile();
  zeile("Fusstitel", _("Legende"));
  zeile("Fusstitel", "");
  ZeileLegende(QuellenIconDatei(4), QuellenText(4));
  ZeileLegende(QuellenIconDatei(5), QuellenText(5));
}

void TProjektbericht::SchreibeKollektorkreis() {
  const TBerichtDaten& d = *m_daten;
  if (d.IstThermosiphonanlage()) {
    ZeileOhneIcons(mit(N_("KollektorflaEche (BezugsflaEche)")), d.KollektorBezugsflaecheText());
    ZeileMitIcons(mit(N_("Typ")), d.KollektorBiblioCode(), d.KollektorTypText());
    ZeileOhneIcons(mit(N_("Aufstellwinkel")), d.AufstellwinkelText());
    ZeileOhneIcons(mit(N_("Azimut")), d.AzimutText());
    return;
  }
  if (d.IstNahwaermeanlage()) {
    zeile("Zwischentitel", _("Solarkreis"));
    if (m_status) {
      const TSchreibeAnlagenStatus& s = *m_status;
      ZeileTextWert(TSchreibeAnlagenStatus::KollektorflaecheTitel(), s.Kollektorflaeche());
      ZeileTextWert(TSchreibeAnlagenStatus::AnzahlKollektorkreiseTitel(), s.AnzahlKollektorkreise());
      ZeileTextWert(TSchreibeAnlagenStatus::LaengeSolarnetzTitel(), s.LaengeSolarnetz());
      ZeileTextWert(TSchreibeAnlagenStatus::VolumenSolarnetzTitel(), s.VolumenSolarnetz());
    }
    return;
  }
  dazu("Zwischentitel", _("Kollektorkreis"));
  ZeileOhneIcons(mit(N_("Hersteller")), d.KollektorHerstellerText());
  ZeileMitIcons(mit(N_("Typ")), d.KollektorBiblioCode(), d.KollektorTypText());
  ZeileOhneIcons(d.MitLuftkollektoren() ? mit(N_("Anzahl der Kollektoren")) : mit(N_("Anzahl")),
                 d.KollektorAnzahlText());
  ZeileOhneIcons(mit(N_("GesamtbruttoflaEche")), d.KollektorBruttoflaecheText());
  ZeileOhneIcons(mit(N_("GesamtbezugsflaEche")), d.KollektorBezugsflaecheText());
  ZeileOhneIcons(mit(N_("Aufstellwinkel")), d.AufstellwinkelText());
  ZeileOhneIcons(mit(N_("Azimut")), d.AzimutText());
  if (d.MitLuftkollektoren()) ZeileOhneIcons(mit(N_("Gesamtvolumenstrom")), d.GesamtvolumenstromText());
  if (!d.HatZweiKollektorkreise()) return;
  leereIconzeile();
  dazu("Zwischentitel", _("Weiterer Kollektorkreis"));
  ZeileOhneIcons(mit(N_("Hersteller")), d.Kollektor2HerstellerText());
  ZeileMitIcons(mit(N_("Typ")), d.Kollektor2BiblioCode(), d.Kollektor2TypText());
  ZeileOhneIcons(mit(N_("Anzahl")), d.Kollektor2AnzahlText());
  ZeileOhneIcons(mit(N_("GesamtbruttoflaEche")), d.Kollektor2BruttoflaecheText());
  ZeileOhneIcons(mit(N_("GesamtbezugsflaEche")), d.Kollektor2BezugsflaecheText());
  ZeileOhneIcons(mit(N_("Aufstellwinkel")), d.Aufstellwinkel2Text());
  ZeileOhneIcons(mit(N_("Azimut")), d.Azimut2Text());
}

void TProjektbericht::SchreibeSpeicher() {
  const TBerichtDaten& d = *m_daten;
  struct TSpeicher {
    bool vorhanden;
    std::string titel, hersteller;
    int32_t code;
    std::string typ, volumen;
  };
  const TSpeicher speicher[] = {
      {d.MitBereitschaftsspeicher(), d.WWSpTitel(), d.WWSpHerstellerText(), d.WWSpBiblioCode(), d.WWSpTypText(),
       d.WWSpVolumenText()},
      {d.MitPufferspeicher(), d.PufferSpTitel(), d.PufferSpHerstellerText(), d.PufferSpBiblioCode(),
       d.PufferSpTypText(), d.PufferSpVolumenText()},
      {d.MitZweitemWWSpeicher(), d.WWSp2Titel(), d.WWSp2HerstellerText(), d.WWSp2BiblioCode(), d.WWSp2TypText(),
       d.WWSp2VolumenText()}};
  std::string volumina;
  for (const TSpeicher& s : speicher) {
    if (!s.vorhanden) continue;
    zeile("Zwischentitel", s.titel);
    ErgaenzeOhneIcons(mit(N_("Hersteller")), s.hersteller);
    ZeileMitIcons(mit(N_("Typ")), s.code, s.typ);
    ZeileOhneIcons(mit(N_("Volumen")), s.volumen);
    volumina += s.volumen;
  }
  leereIconzeile();
  abstand();
  zeile("Zwischentitel", _("Anlagenkennzahlen"));
  ZeileOhneIcons(MitDoppelpunkt(_("Volumen") + _(" pro KollektorflaEche") + " " + _("V/A")), d.SpeicherProFlaecheText());
  if (Pfade().Qualitaetsmodus) ZeileOhneIcons(_("Anlagenkennzahlen"), volumina + "/" + d.BruttoflaecheText());
}

void TProjektbericht::SchreibeKaeltemaschine() {
  const TBerichtDaten& d = *m_daten;
  abschnitt(_("Kaeltemaschine"));
  ZeileTextWert(mit(N_("Hersteller")), d.KaeltemaschineHersteller());
  ZeileMitIcons(mit(N_("Typ")), d.KaeltemaschineBiblioCode(), d.KaeltemaschineTyp());
  ZeileOhneIcons(mit(N_("Nennleistung")), d.KaeltemaschineLeistungText());
  abschnitt(_("RuEckkuEhler"));
  ZeileTextWert(mit(N_("Hersteller")), d.RueckkuehlerHersteller());
  ZeileMitIcons(mit(N_("Typ")), d.RueckkuehlerBiblioCode(), d.RueckkuehlerTyp());
  leereIconzeile();
}

// Charts, energy flow, glossary ----------------------------------------------

void TProjektbericht::SchreibeGrafiken() {
  const TBerichtDaten& d = *m_daten;
  auto grafiken = LeseGrafikDruckoptionen();
  TProjektberichtgrafikoptionen& speichertemp = grafiken[2];
  TProjektberichtgrafikoptionen& lueftung = grafiken[3];
  lueftung.Drucken = false;
  if (d.IstThermosiphonanlage() || d.IstNahwaermeanlage()) speichertemp.Drucken = false;
  if (d.MitLuftkollektoren()) {
    speichertemp.Drucken = false;
    lueftung.Drucken = true;
  }
  // The charts show solar figures, which a comparison of buildings has not:
  // the group holds the notice alone.
  if (d.IstGebaeudevergleich()) {
    zeile("titel", "");
    dazu("Fusszeile", Hinweistext());
    return;
  }
  const std::string ordner = MitPfadtrenner(Pfade().Temppfad);
  for (const TProjektberichtgrafikoptionen& g : grafiken) {
    const std::string datei = ordner + g.Schluessel + ".svg";
    if (!g.Drucken || !istDatei(datei)) continue;
    zeile("titel", g.Titel);
    dazu("Bild", datei, TypBild);
  }
  dazu("Fusszeile", Hinweistext());
}

std::string TProjektbericht::Hinweistext() {
  if (TIniDatei(ProgrammIniDatei()).LiesBool("Disclaimer", "DisclaimerText", false)) {
    std::string datei = ProgrammBenutzerOrdner() + "/disclaimer.txt";
    if (!istDatei(datei)) datei = MitPfadtrenner(Pfade().Binpfad) + "disclaimer.txt";
    std::ifstream ein(datei);
    if (!ein) throw std::runtime_error(datei + " kann nicht gelesen werden");
    std::string text, zeile;
    while (std::getline(ein, zeile)) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      text += zeile + "\n";
    }
    return text;
  }
  return Format(_("Die Berechnungen wurden mit dem Simulationsprogramm fuEr thermische Solaranlagen %s "
                  "durchgefuEhrt. "),
                {ProgrammTitel()}) +
         _("Die Ergebnisse sind durch eine mathematische Modellrechnung mit einer variablen Zeitschrittweite von max. "
           "6 Minuten ermittelt worden. ") +
         _("Das obige Anlagenschema ersetzt keine fachtechnische Planung der Solaranlage.");
}

bool TProjektbericht::VergleicheNummern(const std::string& a, const std::string& b) {
  return nummernteile(a) < nummernteile(b);
}

void TProjektbericht::SchreibeEnergiefluss() {
  zeile("Gesamttitel", _("Energiebilanzschema"));
  dazu("Bild", MitPfadtrenner(Pfade().Temppfad) + "Efluss.png", TypBild);
  dazu("Titel", _("Legende"));
  if (!m_mitSchema) {
    zeile("Anzeigen", "F", TypSchalter);
    ZeileNummer("", "", "");
    return;
  }
  zeile("Anzeigen", "T", TypSchalter);
  const TEnergyBalanceSchema& schema = *m_schema;
  const auto gleich = [](int a, int b) {
    const TEnergiebilanzText &x = Energiebilanztext(a), &y = Energiebilanztext(b);
    return std::string(x.Nummer) == y.Nummer && std::string(x.Name) == y.Name &&
           std::string(x.Erklaerung) == y.Erklaerung;
  };
  for (int i = 0; i < schema.AnzahlObjekte(); ++i) {
    if (!schema.IstSichtbarerPfeil(i)) continue;
    const int k = schema.PfeilId(i);
    // Kinds outside the table, and those without texts, name no energy.
    if (!IstBilanzenergie(k) || *Energiebilanztext(k).Name == '\0') continue;
    const bool neu = std::none_of(m_glossar.begin(), m_glossar.end(), [&](const auto& p) { return gleich(p.second, k); });
    if (neu) m_glossar.emplace_back(Energiebilanztext(k).Nummer, k);
  }
  std::stable_sort(m_glossar.begin(), m_glossar.end(),
                   [](const auto& a, const auto& b) { return VergleicheNummern(a.first, b.first); });
  for (const auto& [nummer, k] : m_glossar)
    ZeileNummer(nummer, Uebersetze(Energiebilanztext(k).Name), m_daten->BilanzenergieText(k));
}

void TProjektbericht::SchreibeGlossar() {
  zeile("Titel", _("Glossar"));
  zeile("Anzeigen", janein(m_mitSchema), TypSchalter);
  if (!m_mitSchema || m_glossar.empty()) {
    leereZeile();
    dazu("Erklaerung", "");
    return;
  }
  for (const auto& [nummer, k] : m_glossar) {
    ZeileTextWert(nummer, Uebersetze(Energiebilanztext(k).Name));
    dazu("Erklaerung", Uebersetze(Energiebilanztext(k).Erklaerung));
  }
}

void TProjektbericht::SchreibeAnmerkungen() {
  zeile("AnmerkungTitel", " ");
  zeile("text", " ");
  zeile("text", " ");
}
