// The hot-water consumer: identity, defaults, the exchange with its owner
// and the time step.
#include "plugins/presetlib/warmwasserverbraucher.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/konfigurationsxml.h"
#include "foundation/komponenten/zeichnen.h"
#include "plugins/basis/enevkonsumentensatz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/basis/wwbedarfsberechnung.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/presetlib/ergebnisangebot.h"
#include "plugins/presetlib/wwrechnung.h"
#include "plugins/presetlib/zeitmittel.h"

namespace {

constexpr int32_t Klassenindex = 17;
// The one place: the load profile of the draw.
constexpr TPlatzregel Plaetze[] = {{"Lastgang", "TLastgang", "Zeitprofil Warmwasserbedarf"}};
constexpr uint8_t DatenIdSolltemperatur = 34;
// The circulation's pump and return pipe, of the standard pictures, and
// where it goes on the consumer's picture.
constexpr const char* Zirkulationsbild = "Zirkulation.bmp";
constexpr int32_t ZirkulationX = 46, ZirkulationY = 50;

}  // namespace

// Answers two requests itself without passing them on to the base class. The plant status is added
// to rather than assigned, so several consumers can sum their annual energy and circulation loss
// in one record. The demand calculation arrives as a pointer to a pointer, so both levels are
// tested before passeEnergieAn gets the object. Other ids go to TStdKomp.
void TWarmwasserverbraucher::geturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdAnlagenstatus) {
    if (daten != nullptr)
      static_cast<TAnlagenStatusRec*>(daten)->NutzenergiebedarfTWW += m_jahresenergie + m_zirkVerlust;
    return;
  }
  if (id == DatenIdWWBedarfsBerechnung) {
    auto* const* anfrage = static_cast<TWWBedarfsBerechnung* const*>(daten);
    if (anfrage != nullptr && *anfrage != nullptr) passeEnergieAn(**anfrage);
    return;
  }
  TStdKomp::geturkompdata(id, daten);
}

// Takes values pushed in from outside. The base class sees each message first, even one without
// data; past the null test the cases below cast daten to the type that belongs to the id, so a
// sender has to pair the two correctly.
void TWarmwasserverbraucher::seturkompdata(uint8_t id, void* daten) {
  TStdKomp::seturkompdata(id, daten);
  if (daten == nullptr) return;
  switch (id) {
    case DatenIdKonsumentensatz: {
      const auto& satz = *static_cast<const EnEVKonsumentensatz*>(daten);
      if (satz.SolltemperaturSetzen == 1) m_parameter.Solltemperatur = satz.Solltemperatur;
      // The message depends on mitKW and the quality mode, but the temperature is stored either
      // way. February and August get the same value, which makes the yearly swing zero: 11 sent
      // gives a mean of 11 and an amplitude of 0 in setzeKaltwassermodell.
      if (satz.KaltwasserSetzen == 1) {
        if (m_parameter.mitKW == 0 && Pfade().Qualitaetsmodus)
          ZeigeNachricht("TWarmwasserverbraucher.seturkompdata: Kaltwassertemperatur kann nicht gesetzt werden!");
        m_parameter.TKWFeb = m_parameter.TKWAug = satz.Kaltwassertemperatur;
        // The values sent hold: the climate's, which the weather hands over
        // before a run, no longer replace them.
        m_parameter.KWAusKlima = 0;
      }
      if (satz.ZirkulationSetzen == 1) m_parameter.Zirkulation = satz.Zirkulation;
      if (satz.LastgangSetzen == 1) {
        const std::string datei = Lastgangordner() + satz.Lastgangdatei.str();
        std::error_code fehler;
        // The existing load profile is replaced only if the file is there; otherwise the user gets
        // a message and the old profile stays in place.
        if (std::filesystem::is_regular_file(datei, fehler)) ersetzeLastgang(datei);
        else MeldungsDialog(_("Datei nicht gefunden: ") + datei, mtInformation, mbOKOnly, 0, mbOK);
      }
      break;
    }
    case DatenIdWetter: {
      const auto& wetter = *static_cast<const TWetterDaten*>(daten);
      // The climate's values are kept even when KWAusKlima is off; only the copy into the
      // parameters depends on the flag.
      m_kwKlimaFebruar = wetter.KaltwasserFebruar;
      m_kwKlimaAugust = wetter.KaltwasserAugust;
      if (m_parameter.KWAusKlima != 0) {
        m_parameter.TKWFeb = m_kwKlimaFebruar;
        m_parameter.TKWAug = m_kwKlimaAugust;
      }
      break;
    }
    case DatenIdSolltemperatur:
      // A set temperature imposed from outside also locks the field against editing. The lock
      // lasts until setzedefaultwerte or setzekomponenten runs, and the latter is also called by
      // laden and ersetzeLastgang.
      m_parameter.Solltemperatur = *static_cast<const double*>(daten);
      m_solltemperaturEditierbar = false;
      break;
    default:
      break;
  }
}

void TWarmwasserverbraucher::getSpeedButtonName(std::string& name) {
  TStdKomp::getSpeedButtonName(name);
  // messdatenAktiv has to stay the first operand, because the others dereference m_messdaten.
  if (messdatenAktiv() &&
      (m_messdaten->MitWWEnergie != 0 || m_messdaten->MitWWVolumen != 0 || m_messdaten->MitZirkulation != 0))
    name = Grossbuchstaben(Kennung.Klassenname.str() + "_spbtnMessdaten");
}

void TWarmwasserverbraucher::init(bool voll, const std::string& name, TFensterHandleRef fenster,
                                  TAbstractKomp* owner, int32_t x, int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  // The base class gets the parameters as a raw block of address and size, so both lines must
  // describe the same structure.
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  m_lastgang = nullptr;
  const auto ergebnis = [&](int32_t art, uint8_t ausgabe, const char* lang, const char* kurz, uint8_t bilanz) {
    fuegeErgebnisHinzu(m_ergrecs, art, ausgabe, lang, kurz, bilanz);
  };
  // The order of these calls is fixed: rechne and laden address m_ergrecs by position through the
  // Erg constants. A record inserted in the middle would shift every later one, and values would
  // land under the wrong heading. The measured series follow the calculated results, first the
  // three values and then their three "vorhanden" flags in the same order.
  ergebnis(1, ErgrecImmerAusgeben, N_("Energielieferung TrinkwassererwaErmung"), N_("E-TWW"), 202);
  ergebnis(1, ErgrecImmerAusgeben, N_("Energiebedarf TrinkwassererwaErmung"), N_("E-WW Vorg."), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Zirkulationsverluste"), N_("E-Zirk"), 201);
  ergebnis(0, ErgrecImmerAusgeben, N_("Kaltwassertemperatur"), N_("T-KW"), 0);
  ergebnis(17, ErgrecImmerAusgeben, N_("Trinkwarmwassertemperatur"), N_("T-TWW"), 0);
  ergebnis(17, ErgrecNichtAusgeben, N_("Temperatur vor Beimischung"), N_("T-WW vor Beim."), 0);
  ergebnis(0, ErgrecNichtAusgeben, N_("ZirkulationsruEcklauftemperatur"), N_("T-Zirk RL"), 0);
  ergebnis(6, ErgrecImmerAusgeben, N_("Vorgegebener Trinkwarmwasserverbrauch"), N_("Vp-WW vorg."), 0);
  ergebnis(6, ErgrecImmerAusgeben, N_("Trinkwarmwasserverbrauch"), N_("Vp-TWW Verbr"), 0);
  ergebnis(1, ErgrecNichtAngeboten, N_("Energiebedarf TrinkwassererwaErmung gemessen"), N_("E-WW Vorg. Mess."), 0);
  ergebnis(6, ErgrecNichtAngeboten, N_("Vorgegebener Trinkwarmwasserverbrauch gemessen"), N_("Vp-WW vorg. Mess."), 0);
  ergebnis(1, ErgrecNichtAngeboten, N_("Zirkulationsverluste gemessen"), N_("E-Zirk Mess."), 0);
  ergebnis(12, ErgrecNichtAngeboten, N_("Energiebedarf TrinkwassererwaErmung Messwerte vorhanden"),
           N_("E-WW Vorg. Messw. vorh."), 0);
  ergebnis(12, ErgrecNichtAngeboten, N_("Vorgegebener Trinkwarmwasserverbrauch Messwerte vorhanden"),
           N_("Vp-WW vorg. Messw. vorh."), 0);
  ergebnis(12, ErgrecNichtAngeboten, N_("Zirkulationsverluste Messwerte vorhanden"), N_("E-Zirk Messw. vorh."), 0);
  // Only an object of exactly this class gets these defaults. A derived class that runs through
  // this init keeps its own display name, ambient temperature and circulation flag.
  if (typeid(*this) == typeid(TWarmwasserverbraucher)) {
    setAnzeigename(_("Warmwasserbedarf"));
    m_umgebung = 20;
    m_keineZirkulation = 0;
  }
  // Without voll the object ends here with its result records but without identity or load
  // profile, and m_lastgang stays null.
  if (!voll) return;
  Kennung.Name = "Warmwasserverbraucher";
  Kennung.Klassengruppe = "Warmwasserverbraucher";
  Kennung.Klassenname = "TWarmwasserverbraucher";
  Kennung.Klassenindex = Klassenindex;
  // A missing load profile class is only reported, not treated as an error; setzekomponenten then
  // finds no subcomponent and leaves m_lastgang null, so users of that pointer must test it.
  if (erzeugeNaechstenPlatz(Plaetze[0].Name) == nullptr)
    DebugMeldung("Warmwasserverbraucher ohne Lastgang: die Klasse TLastgang ist nicht erreichbar");
  setzekomponenten();
}

std::span<const TPlatzregel> TWarmwasserverbraucher::Platzregeln() const { return Plaetze; }

// Modes below 2 reset the whole parameter block, mode 4 lays the values of a preset record over
// the existing ones, and other modes leave the block alone. The set temperature becomes editable
// again in each case.
void TWarmwasserverbraucher::setzedefaultwerte(int32_t modus, void* daten) {
  TStdKomp::setzedefaultwerte(modus, daten);
  TWWVerbraucherParameter& p = m_parameter;
  if (modus < 2) {
    // The assignment clears what an earlier configuration left behind; fields not listed below
    // keep the structure's own initial values.
    p = TWWVerbraucherParameter{};
    p.TagesVerbrauch = 160;
    p.Tagesangabe = 1;
    p.Solltemperatur = 50;
    std::fill(std::begin(p.Betriebstage), std::end(p.Betriebstage), uint8_t{1});
    p.TKWFeb = 8;
    p.TKWAug = 12;
    p.ZirkAlleTageGleich = 1;
    // The circulation is released from hour 6 through hour 21 inclusive, which is 16 hours from
    // 6:00 to 22:00, for each kind of day.
    for (auto& tag : p.ZirkZeiten)
      for (int32_t h = 0; h < 24; ++h) tag[h] = h >= 6 && h <= 21 ? 1 : 0;
    p.ZirkVerlust = 0.3;
    p.ZirkSpreizung = 3;
    p.ZirkLaenge = 8;
    p.ZirkEin = 40;
    // Derived once from the values above: 50 - 3 - 1 = 46. It does not follow a later change of
    // the set temperature, and it must be assigned after Solltemperatur and ZirkSpreizung.
    p.ZirkAus = p.Solltemperatur - p.ZirkSpreizung - 1;
    p.ZirkStarts = 12;
    p.ZirkLaufzeit = 300;
    // With this flag set, 8 and 12 hold only until weather data arrive and seturkompdata
    // overwrites them.
    p.KWAusKlima = 1;
  } else if (modus == 4 && daten != nullptr) {
    const auto& vorgabe = *static_cast<const Vorgabesatz*>(daten);
    // A negative entry means "not given" and leaves the parameter as it is; zero is a real value,
    // so a preset of 0 does set the consumption to 0.
    if (vorgabe.WWVerbr >= 0) p.TagesVerbrauch = vorgabe.WWVerbr;
    if (vorgabe.WWTSoll >= 0) p.Solltemperatur = vorgabe.WWTSoll;
    if (vorgabe.WWZirk >= 0) p.Zirkulation = vorgabe.WWZirk != 0 ? 1 : 0;
    if (vorgabe.WWZirkL >= 0) p.ZirkLaenge = vorgabe.WWZirkL;
  }
  m_solltemperaturEditierbar = true;
}

// Receives the owner's settings. A record that empfangeSatz does not accept changes nothing. The
// picture part is passed on to the base class only when its flag is 1.
void TWarmwasserverbraucher::setparams(TSatz daten) {
  const auto* satz = empfangeSatz<TWWVerbraucherEinstellung>(daten);
  if (satz == nullptr) return;
  const TWWVerbraucherEinstellung& e = *satz;
  if (e.Bild != nullptr && e.Bild->Flag == 1) TStdKomp::setparams(e.Bild);
  m_keineZirkulation = e.KeineZirkulation;
  // An owner that rules out circulation also switches off the parameter. Lifting the ban later
  // does not switch it on again, because the former value is not kept.
  if (m_keineZirkulation != 0) m_parameter.Zirkulation = 0;
  m_parameter.mitKW = e.mitKW;
}

// Returns a snapshot for the owner. Volumes, energy and losses come from members calculated
// beforehand, so they are only as current as the last calculation, while the circulation's design
// flow is worked out during the call.
void TWarmwasserverbraucher::getparams(TSatz daten) {
  auto* satz = empfangeSatz<TWWVerbraucherDaten>(daten);
  if (satz == nullptr) return;
  TWWVerbraucherDaten& d = *satz;
  d.Zirkulation = m_parameter.Zirkulation;
  d.Betriebstage = m_betriebstage;
  d.Jahresvolumen = m_parameter.Jahresverbrauch;
  d.Tagesvolumen = m_tagesvolumen;
  d.Jahresenergie = m_jahresenergie;
  d.Zirkulationsverlust = m_zirkVerlust;
  d.Zirkulationsstrom = zirkulation().Auslegungsstrom;
  d.MaxStundenvolumen = m_maxStunde;
  d.Messdaten = m_messdaten;
  d.KeineZirkulation = m_keineZirkulation;
  d.SolltemperaturEditierbar = m_solltemperaturEditierbar ? 1 : 0;
}

void TWarmwasserverbraucher::done() {
  m_messEnergie.reset();
  m_messVolumen.reset();
  m_messZirkulation.reset();
  TStdKomp::done();
}

// Both load-info queries answer false and leave their argument untouched.
bool TWarmwasserverbraucher::getladeinfoKopf(TKomponentenpuffer&) { return false; }
bool TWarmwasserverbraucher::getladeinfoZeile(Ladeinfo&) { return false; }

// The picture of the owner's scheme: a siphon system shows the draw from
// below; a circulation adds its pump and return pipe at the bottom right.
void TWarmwasserverbraucher::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  // The circulation is copied into the bitmap itself further down, so each call starts by dropping
  // the earlier picture.
  setBild(nullptr);
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  std::string owner;
  if (m_owner != nullptr) m_owner->getKlassenname(owner);
  if (GleichOhneGross(Kennung.Klassenname.str(), "TWARMWASSERVERBRAUCHER") && GleichOhneGross(owner, "TsaTypSiphon")) {
    const std::string datei = Pfade().StandardBitmapPfad + "wwverbrauchernachunten.bmp";
    std::error_code fehler;
    std::unique_ptr<TBild> bild = NeuesBild(0, 0);
    // The siphon picture replaces the base class's one only after it has loaded successfully; if
    // the file is missing or unreadable, the standard picture remains.
    if (bild && std::filesystem::is_regular_file(datei, fehler) && bild->Laden(datei)) setBild(std::move(bild));
  }
  if (TBild* bild = getBild(); bild != nullptr && m_parameter.Zirkulation != 0)
    kopiereStandardbild(*bild, Zirkulationsbild, ZirkulationX, ZirkulationY);
  if (Pfade().Qualitaetsmodus && m_lastgang != nullptr) {
    // The load profile reports its corner into a local variable, so the untenRechts that the
    // caller receives is not changed by it.
    TPunkt ende;
    m_lastgang->initpaint(ursprung, ende, flag);
  }
}

// Files up to format 1012 stored the two tap temperatures as plain
// temperatures; they are ratio records now.
void TWarmwasserverbraucher::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                                   TFensterHandleRef fenster) {
  // The identity is read ahead to learn the stored format version, then the position is set back,
  // because the base class has to read the same record again from its start.
  const size_t anfang = puffer.Position();
  TKomponentenKennung gespeichert;
  puffer.Lese(gespeichert);
  puffer.ZurueckAuf(anfang);
  TStdKomp::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (gespeichert.Version <= KomponentenVersion1012)
    for (size_t i : {ErgTapped, ErgVorMischung}) m_ergrecs[i]->Einheit = 17;
  // m_lastgang can only be set after the base class has loaded the subcomponents.
  setzekomponenten();
}

// Prepares a run and exchanges design values with the owner: ambient temperature and temperature
// offset come in, volumes, temperatures and circulation loss go out through the same record. It
// has to run before rechne, which uses the mixing limits and the cold-water year set here. Without
// voll only the base class's part is left out.
void TWarmwasserverbraucher::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  auto& a = *static_cast<TWWAuslegung*>(daten);
  const TWWVerbraucherParameter& p = m_parameter;
  // Only a negative offset counts. At a set temperature of 50, an offset of -5 gives a tap
  // temperature of 45, while +5 leaves it at 50.
  const double versatz = a.Temperaturversatz < 0 ? a.Temperaturversatz : 0.0;
  const double zapftemperatur = p.Solltemperatur + versatz;
  m_grenzeA = mixingLimitA(zapftemperatur, p.TKWFeb);
  m_grenzeB = mixingLimitB(p.Solltemperatur, zapftemperatur, p.TKWFeb, m_grenzeA);
  setzeKaltwassermodell();
  m_umgebung = a.Umgebungstemperatur;

  a.Zirkulation = p.Zirkulation;
  // With the default values this is (50 - 20) * 0.3 * 8 * 2 = 144.
  a.Zirkulationsverlust = (p.Solltemperatur - 20) * p.ZirkVerlust * p.ZirkLaenge * 2;
  a.MaxTagesvolumen = m_maxTag;
  // The parameter is in litres and the record takes a thousandth of it: 160 becomes 0.16.
  a.Tagesvolumen = p.TagesVerbrauch / 1000;
  a.Solltemperatur = p.Solltemperatur;
  // Without mitKW the record's entry is left as the caller filled it.
  if (p.mitKW != 0) a.MinKaltwasser = std::min(double{p.TKWFeb}, double{p.TKWAug});  // copies of packed fields
  a.Solltemperatur2 = p.Solltemperatur;
  a.MaxStundenvolumen = m_maxStunde / 1000;
  if (voll) TStdKomp::initrechne(voll, daten);
}

// Builds the daily cold-water temperatures from their mean and half the difference between August
// and February. The default values 8 and 12 give 10 and 2, the same as the fixed pair used without
// mitKW.
void TWarmwasserverbraucher::setzeKaltwassermodell() {
  if (m_parameter.mitKW != 0)
    m_kaltwasser = coldWaterYear((m_parameter.TKWAug + m_parameter.TKWFeb) / 2,
                                 (m_parameter.TKWAug - m_parameter.TKWFeb) / 2);
  else
    m_kaltwasser = coldWaterYear(10, 2);
}

// Calculates one time step. The owner's record supplies the flow temperature, ambient temperature
// and mixing switch; flows, powers and temperatures go back into it and into the result records.
// On a day that is not an operating day the flows, powers and set temperature are reported as
// zero, since the variables below start at zero.
void TWarmwasserverbraucher::rechne(const TSimZeit& zeit, void* schritt) {
  if (schritt == nullptr) return;
  auto& s = *static_cast<TWWSchnittstelle*>(schritt);
  const TWWVerbraucherParameter& p = m_parameter;
  // Days count from 1, hence the index less one. Without mitKW the cold-water temperature the
  // caller put into the record is used, so it must be filled in beforehand.
  if (p.mitKW != 0) s.Kaltwassertemperatur = m_kaltwasser[static_cast<size_t>(zeit.TagDesJahres - 1)];
  const double kalt = s.Kaltwassertemperatur, vorlauf = s.Vorlauftemperatur;
  const size_t stunde = static_cast<size_t>(zeit.MinuteDesJahres / 60);

  double zirkStrom = 0, ruecklauf = 0, vorgabe = 0, zapfstrom = 0;
  double lieferung = 0, bedarf = 0, verlust = 0, gezapft = 0, vorMischung = 0;
  s.Solltemperatur = 0;
  if (p.Betriebstage[zeit.TagDesJahres - 1] != 0) {
    if (p.Zirkulation != 0) zirkulationsschritt(zeit, s, zirkStrom, ruecklauf);
    // Hotter supply is mixed with cold water, so less of it is drawn.
    double f = vorlauf > kalt ? (p.Solltemperatur - kalt) / (vorlauf - kalt) : m_grenzeA;
    f = std::min(f, s.MischgrenzeA == 0 ? m_grenzeB : m_grenzeA);
    const bool gemessenUnveraendert = mitMessEnergieOderVolumen() && m_messdaten->VerbrauchAnpassen == 0;
    // Measured consumption that is not to be adapted is drawn as it stands, so the mixing factor
    // and its limit are set aside.
    if (gemessenUnveraendert) f = 1;
    // The hourly profile is turned into a flow per second: 36 in an hour become 0.01.
    vorgabe = m_stunden[stunde] / 3600;
    // Demand is the full specified flow at the set temperature, delivery the drawn flow at supply
    // temperature. As long as the limit does not cut the mixing factor, the two are equal; once it
    // does, the delivery falls short of the demand.
    bedarf = vorgabe * WasserWaermekapazitaet * (p.Solltemperatur - kalt);
    zapfstrom = vorgabe * f;
    lieferung = zapfstrom * WasserWaermekapazitaet * (vorlauf - kalt);
    verlust = zirkStrom * WasserWaermekapazitaet * (vorlauf - ruecklauf);
    gezapft = p.Solltemperatur < vorlauf ? p.Solltemperatur : vorlauf;
    // With a measured volume and no adaptation, nothing is mixed down: the water leaves at supply
    // temperature, and the demand is set to the delivery so that the two agree.
    if (messdatenAktiv() && m_messdaten->MitWWVolumen != 0 && m_messdaten->VerbrauchAnpassen == 0 &&
        vorlauf > p.Solltemperatur) {
      bedarf = lieferung;
      gezapft = vorlauf;
    }
    vorMischung = vorlauf;
    s.Solltemperatur = p.Solltemperatur;
    // Without any flow there is no meaningful temperature, so both are reported as 0.
    if (zapfstrom <= 0 && zirkStrom <= 0) gezapft = vorMischung = 0;
  }
  s.Zirkulationsstrom = zirkStrom;
  s.ZirkRuecklauftemperatur = ruecklauf;
  s.Zapfstrom = zapfstrom;
  s.Lieferleistung = lieferung;
  s.Bedarfsleistung = bedarf;
  s.Zirkulationsverlust = verlust;

  m_ergrecs[ErgLieferung]->Wert = lieferung;
  m_ergrecs[ErgBedarf]->Wert = bedarf;
  m_ergrecs[ErgZirk]->Wert = verlust;
  m_ergrecs[ErgKaltwasser]->Wert = kalt;
  SetzeZeitmittel(*m_ergrecs[ErgTapped], gezapft, zeit.Schritt);
  SetzeZeitmittel(*m_ergrecs[ErgVorMischung], vorMischung, zeit.Schritt);
  m_ergrecs[ErgZirkRuecklauf]->Wert = ruecklauf;
  m_ergrecs[ErgVorgabe]->Wert = vorgabe;
  m_ergrecs[ErgVerbrauch]->Wert = zapfstrom;

  // Copies the measured value of the current hour into its result record and sets the matching
  // flag record. An invalid value is shown as 0 with flag 0, which keeps it apart from a genuine
  // zero with flag 1. A series that is not loaded leaves both records untouched.
  const auto messwert = [&](const std::unique_ptr<TMessreihe>& reihe, size_t wertIndex, size_t vorhIndex,
                            double faktor) {
    if (!reihe) return;
    const double v = (*reihe)[stunde];
    const bool gueltig = MesswertGueltig(v);
    m_ergrecs[wertIndex]->Wert = gueltig ? v * faktor : 0.0;
    m_ergrecs[vorhIndex]->Wert = gueltig ? 1.0 : 0.0;
  };
  messwert(m_messEnergie, ErgMessEnergie, ErgMessEnergieVorh, 1.0);
  // The hourly volume is turned into a flow per second, the same unit as the calculated
  // consumption.
  messwert(m_messVolumen, ErgMessVolumen, ErgMessVolumenVorh, 1.0 / 3600);
  messwert(m_messZirkulation, ErgMessZirk, ErgMessZirkVorh, 1.0);
}

// The flow and return temperature of the circulation in a step of an
// operating day.
void TWarmwasserverbraucher::zirkulationsschritt(const TSimZeit& zeit, const TWWSchnittstelle& s, double& strom,
                                                 double& ruecklauf) const {
  const TWWVerbraucherParameter& p = m_parameter;
  strom = ruecklauf = 0;
  // The holiday table passed here is empty, so this component contributes no holidays of its own
  // to the choice of the day's schedule.
  const int32_t tagesart = Tagesart(zeit, TFeiertagstabelle{});
  // Outside the released hours flow and return stay zero, and measured circulation is not used
  // either.
  if (p.ZirkZeiten[tagesart][zeit.Stunde] == 0) return;
  const TZirkulation z = zirkulation();
  const double vorlauf = s.Vorlauftemperatur, umgebung = s.Umgebungstemperatur;
  switch (p.ZirkRegelung) {
    case 1:
    case 2:
      // The pump keeps the return between its switch-on and switch-off
      // temperatures; the flow carries the loss of the mean pipe temperature.
      ruecklauf = (p.ZirkEin + p.ZirkAus) / 2;
      // The flow must be hotter than the return, or the division below would yield an infinite or
      // negative flow. The break leaves only the switch, so a measured value can still take effect
      // afterwards.
      if (ruecklauf <= 0 || vorlauf <= ruecklauf) {
        ruecklauf = 0;
        break;
      }
      // Solves the balance of pipe loss and heat given up by the water for the flow. With a return
      // of (40 + 46) / 2 = 43, a supply of 60 and an ambient of 20, the loss is UA * 31.5 and the
      // water cools by 17 K.
      strom = z.UA * ((vorlauf + ruecklauf) / 2 - umgebung) / (WasserWaermekapazitaet * (vorlauf - ruecklauf));
      break;
    case 0:
    case 3:
      strom = z.Auslegungsstrom;
      if (strom <= 0) {
        strom = 0;
        break;
      }
      // Here the flow is given and the return follows from it. The loss is taken at the supply
      // temperature, not at the mean pipe temperature as in the controlled case.
      ruecklauf = vorlauf - z.UA * (vorlauf - umgebung) / (strom * WasserWaermekapazitaet);
      break;
    default:
      break;
  }
  if (!messdatenAktiv() || m_messdaten->MitZirkulation == 0 || !m_messZirkulation) return;
  const double gemessen = (*m_messZirkulation)[static_cast<size_t>(zeit.MinuteDesJahres / 60)];
  if (!MesswertGueltig(gemessen)) return;
  // A valid measured loss replaces the calculated result. Either the spread is given and the flow
  // follows, or the flow is given and the return follows. In both cases flow times heat capacity
  // times spread in rechne gives the measured loss again; a spread or flow of zero is caught
  // before the division and yields no loss.
  if (m_messdaten->ZirkNachDeltaT != 0) {
    const double spreizung = m_messdaten->ZirkDeltaT;
    ruecklauf = vorlauf - spreizung;
    strom = spreizung != 0 ? gemessen / (spreizung * WasserWaermekapazitaet) : 0.0;
  } else {
    strom = m_messdaten->ZirkVolumenstrom / 3600;
    ruecklauf = strom != 0 ? vorlauf - gemessen / (strom * WasserWaermekapazitaet) : vorlauf;
  }
}

// An index beyond the result records returns 0 instead of reading past the end.
double TWarmwasserverbraucher::jahreswert(size_t ergebnis) const {
  return ergebnis < m_ergrecs.size() ? m_ergrecs[ergebnis]->Jahr : 0.0;
}

// Runs a normal step with a fixed limit of 1.5 on the mixing factor, which applies where the
// record's MischgrenzeA is 0: set 50, cold 10 and supply 30 would need 40 / 20 = 2 and get 1.5.
// The limit stays in the member until the next initrechne, and the result records are written as
// in rechne.
void TWarmwasserverbraucher::kurzrechne(const TSimZeit& zeit, void* schritt) {
  m_grenzeB = 1.5;
  rechne(zeit, schritt);
}

// m_lastgang does not own the profile; it points at the first subcomponent. This has to run again
// whenever that list changes, or the pointer would refer to a destroyed object.
void TWarmwasserverbraucher::setzekomponenten() {
  m_lastgang = m_unterkomponenten.empty() ? nullptr : m_unterkomponenten.front().get();
  m_solltemperaturEditierbar = true;
}

void TWarmwasserverbraucher::showdialog(int32_t& code, void* daten) {
  OeffneKomponentendialog("TWWverbraucherDlg", *this, code, daten);
}

void TWarmwasserverbraucher::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  TStdKomp::getAnzeigename(flag, text, maxLaenge);
  // Set after the base call, so the caller gets true whatever the base class decided.
  flag = true;
}

// Takes over values from a configuration. Each copy starts with the current parameter and is
// written back once all have been read. m_umgebung is not part of the packed block and is passed
// directly; initrechne later replaces it with the owner's value.
void TWarmwasserverbraucher::uebernimmDaten(TConfigurationReader* leser) {
  if (leser == nullptr) return;
  TWWVerbraucherParameter& p = m_parameter;
  // The fields of the packed block are read through copies.
  const auto zahl = [&](const char* name, double& feld) {
    double wert = feld;
    leser->LeseFloat(name, wert);
    feld = wert;
  };
  const auto flag = [&](const char* name, uint8_t& feld) {
    bool wert = feld != 0;
    leser->LeseBool(name, wert);
    feld = wert ? 1 : 0;
  };
  double tagesverbrauch = p.TagesVerbrauch, solltemperatur = p.Solltemperatur;
  double februar = p.TKWFeb, august = p.TKWAug;
  uint8_t zirkulation = p.Zirkulation, tagesangabe = p.Tagesangabe, mitKW = p.mitKW;
  zahl("TagesVerbrauch", tagesverbrauch);
  flag("Zirkulation", zirkulation);
  flag("Tagesangabe", tagesangabe);
  zahl("Solltemperatur", solltemperatur);
  flag("mitKW", mitKW);
  zahl("TKWFeb", februar);
  zahl("TKWAug", august);
  zahl("TUmgebung", m_umgebung);
  p.TagesVerbrauch = tagesverbrauch;
  p.Solltemperatur = solltemperatur;
  p.TKWFeb = februar;
  p.TKWAug = august;
  p.Zirkulation = zirkulation;
  p.Tagesangabe = tagesangabe;
  p.mitKW = mitKW;
  // Zero consumption removes all operating days, so rechne skips the circulation as well as the
  // draw. A later value above zero does not bring the days back.
  if (p.TagesVerbrauch == 0) std::fill(std::begin(p.Betriebstage), std::end(p.Betriebstage), uint8_t{0});
}

// Replacing may destroy the old profile, so the work is done on a local pointer and m_lastgang is
// then fetched anew from the subcomponents.
void TWarmwasserverbraucher::ersetzeLastgang(const std::string& datei) {
  TAbstractKomp* platz = m_lastgang;
  ersetzeAusDateiMitMeldung(platz, datei, false);
  setzekomponenten();
}
