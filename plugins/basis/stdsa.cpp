#include "plugins/basis/stdsa.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ergebnisdatei.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/selbst.h"
#include "plugins/basis/brennstoffauswahl.h"
#include "plugins/basis/enevanbindung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/wetterdaten.h"

namespace {

constexpr size_t ZeilenJeBlock = 1000;  // rows gathered before they are written

// The value after `schluessel` up to the next ';', or nothing.
bool wertNach(const std::string& text, const std::string& schluessel, std::string& wert) {
  const size_t pos = text.find(schluessel);
  if (pos == std::string::npos) return false;
  const size_t anfang = pos + schluessel.size();
  wert = text.substr(anfang, text.find(';', anfang) - anfang);
  return true;
}

// The year loop's clock moved on by its step. A step of less than an hour
// that stays in its day, nearly every one, moves the fields that count
// minutes and carries at most one hour, which gives what SetzeMinute gives
// from the counter; any other goes through SetzeMinute. The clock's fields
// are those SetzeMinute set: the loop moves it only here.
inline void rueckeVor(TSimZeit& uhr) {
  const int32_t s = uhr.Schritt;
  const int32_t minuteDesTages = uhr.MinuteDesTages + s;
  if (s <= 0 || s >= 60 || minuteDesTages >= MinutenProTag) return NaechsterSchritt(uhr);
  uhr.Zaehler += s;
  uhr.MinuteDesJahres += s;
  uhr.MinuteDesTages = minuteDesTages;
  int32_t minute = uhr.Minute + s;
  if (minute >= 60) {
    minute -= 60;
    ++uhr.Stunde;
  }
  uhr.Minute = static_cast<uint16_t>(minute);
}

}  // namespace

void TStdSA::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                  int32_t y) {
  TStdKomp::init(voll, name, fenster, owner, x, y);
  Systemblock = &m_systemdaten;
  RegistriereSchrittzustand(&m_laufsummen, sizeof m_laufsummen);
  if (!voll) return;  // loading: the stored identity still tells the stored block size
  Kennung.Systemblockgroesse = SystemblockGroesse;
  Wetterkomponente = nullptr;
}

void TStdSA::geturkompdata(uint8_t id, void* daten) {
  TStdKomp::geturkompdata(id, daten);
  if (id != DatenIdReferenzbrennstoff || daten == nullptr) return;
  uint8_t& weichtAb = *static_cast<uint8_t*>(daten);
  if (weichtAb != 0) return;
  try {
    if (TBrennstoffVergleich(m_systemdaten.Referenzbrennstoff).weichtAb()) weichtAb = 1;
  } catch (const QuelException& e) {
    // Without a readable fuels database nothing can differ from it.
    DebugMeldung(std::string("Referenzbrennstoff nicht verglichen: ") + e.what());
  }
}

const TPlatzregel* TStdSA::Zusatzplatz() const { return &EnEVModulPlatz; }

bool TStdSA::zeigeEnEV(void* daten) {
  if (!EnEVMoeglich(*this)) return false;
  TAbstractKomp* modul = nullptr;
  geturkompdata(DatenIdEnEVModul, &modul);
  if (modul == nullptr) {
    TKomponentenPlatz neu(ErzeugeKomponente(EnEVModulPlatz.Klassengruppe, EnEVModulPlatz.Klassenname));
    if (!neu) return false;  // no plug-in offers the module
    neu->init(true, EnEVModulPlatz.Name, m_fenster, this, 0, 0);
    modul = neu.get();
    fuegeUnterkomponenteHinzu(neu.release());
  }
  TEnEVAnlage anlage{this};
  modul->setparams(&anlage);
  modul->zeigeEnEV(daten);
  return true;
}

void TStdSA::initrechne(bool voll, void* daten) {
  TWetterAuswahl wetter{};
  if (Wetterkomponente != nullptr) {
    Wetterkomponente->getWetterort(&wetter);
    TWetterDaten wetterdaten;
    Wetterkomponente->getparams(&wetterdaten);
    seturkompdata(DatenIdWetter, &wetterdaten);
  } else {
    wetter.Wetterdatei = "ohne Wetter!";
  }
  m_systemdaten.Wetterort = wetter;

  const std::string optionen = m_systemdaten.Optionen.str();
  if (!optionen.empty()) {
    std::string wert;
    if (wertNach(optionen, "Kol=", wert)) wendeAnNachName("kollektoren", wert);
    if (optionen.find("Sp=") != std::string::npos)
      for (const char* gruppe :
           {"WWspmon", "Pufferspeicher", "WWspbiv", "hzgPufferspeicher", "WWsporvat", "Kombispeicher"})
        wendeAnNachName(gruppe, "");
    if (wertNach(optionen, "WWsporvat=", wert)) wendeAnNachName("WWsporvat", wert);
    if (wertNach(optionen, "Kes=", wert)) wendeAnNachName("Kessel", wert);
  }
  seturkompdata(DatenIdBrennwertbezug, &m_systemdaten.BezugHu);
  if (!voll) return;
  Schrittwerte = {};
  m_laufsummen = {};
  TStdKomp::initrechne(voll, daten);
}

void TStdSA::fordereFeinschritt() {
  if (!m_feinschrittanforderung) m_feinschrittanforderung = !m_feinschrittsperre;
}

void TStdSA::sperreFeinschritt(bool sperren) { m_feinschrittsperre = sperren; }

void TStdSA::benachrichtige(int32_t art) {
  TStdKomp::benachrichtige(art);
  if (art != 4) return;
  TBrennstoffRecord& referenz = m_systemdaten.Referenzbrennstoff;
  // A system that never chose a reference fuel has nothing to look for.
  const std::string guid = referenz.Guid.str();
  if (guid.empty()) return;
  std::unique_ptr<TBrennstoffObj> brennstoff;
  try {
    brennstoff = BrennstoffNachGuid(TBrennstoffDataModule(), guid);
  } catch (const QuelException& e) {
    DebugMeldung(std::string("Referenzbrennstoff nicht aktualisiert: ") + e.what());
    return;
  }
  if (brennstoff == nullptr) {
    MeldungsDialog(_("Referenzbrennstoff in der Anlage unterscheidet sich von dem Brennstoff aus der Datenbank "
                     "ohne aktualisiert werden zu koEnnen!"),
                   mtWarning, mbOKOnly, 0, mbOK);
    return;
  }
  TBrennstoffRecord aktuell{};
  UebertrageBrennstoff(*brennstoff, aktuell);
  referenz = aktuell;
  if (Pfade().Qualitaetsmodus)
    MeldungsDialog(_("Ref. Brennstoff in StdSolaranlage aktualisiert"), mtInformation, mbOKOnly, 0, mbOK);
}

void TStdSA::bereiteLaufVor() {
  m_zustand.Erfasse(*this);
  m_zeitstempel = {};

  m_ergebnisse.Erfasse(*this);
}

void TStdSA::pruefeWerteEndlich(const TSimZeit& uhr) {
  for (const TErgebnisliste::TEintrag& b : m_ergebnisse.Eintraege()) {
    if (std::isfinite(b.Ergebnis->Wert) && std::isfinite(b.Ergebnis->Wert2)) continue;
    b.Komponente->meldeRechenfehler(0, uhr);
    throw QuelException::Fmt(FehlerRechenfehler, "Rechenfehler in \"%s\" (Minute des Jahres %d): %s ist keine Zahl",
                             {b.Komponente->getKennungPtr()->Name.str(), uhr.MinuteDesJahres,
                              b.Ergebnis->Kurzname.str()});
  }
}

void TStdSA::pruefeJahreswerteEndlich(const TSimZeit& uhr) {
  const auto endlich = [](const Ergrec& e) {
    bool ja = std::isfinite(e.Jahr) && std::isfinite(e.Jahr2);
    for (size_t i = 0; i < 12; ++i) ja = ja && std::isfinite(e.Monat[i]) && std::isfinite(e.Monat2[i]);
    return ja;
  };
  for (const TErgebnisliste::TEintrag& b : m_ergebnisse.Eintraege()) {
    if (endlich(*b.Ergebnis)) continue;
    b.Komponente->meldeRechenfehler(0, uhr);
    throw QuelException::Fmt(FehlerRechenfehler, "Rechenfehler in \"%s\": der Jahreswert von %s ist keine Zahl",
                             {b.Komponente->getKennungPtr()->Name.str(), b.Ergebnis->Kurzname.str()});
  }
}

void TStdSA::rechneDurchgang(TSimulationsLauf& lauf, TSimZeit& uhr) {
  rechne(uhr, nullptr);
  if (!lauf.Rueckmeldung) return;
  try {
    if (!lauf.Rueckmeldung(uhr)) *lauf.Stopp = true;
    else if (!m_feinschrittanforderung && lauf.Zeichenziel != nullptr) paintsimul(lauf.Zeichenziel);
  } catch (...) {
    // the window's troubles never end the run
  }
}

// The rows that end with a kept step of `s` minutes at `uhr`: as many as
// whole output intervals fit into the step, at least one. The step's
// minutes are shared out among them in whole minutes; the first row also
// holds the `vorher` minutes summed since the last row. Each row's values
// are the means over the minutes summed into it, and its stamp is the start
// of the time it covers, so a row of exactly one interval is stamped as
// before: the first hourly row of the year at 00:00.
int32_t TStdSA::schreibeZeilen(const TSimZeit& uhr, int32_t s, int32_t vorher, int32_t intervall, std::string& zeilen) {
  const int32_t n = std::max(s / intervall, 1);
  for (int32_t i = 0; i < n; ++i) {
    const int32_t anfang = i * s / n, ende = (i + 1) * s / n;
    const int32_t minuten = ende - anfang + (i == 0 ? vorher : 0);
    schreibeZeile(uhr, ende - anfang, minuten, ende - minuten, zeilen);
  }
  return n;
}

// One row: `neu` minutes of the step at `uhr` are added to the interval sums,
// which then hold `minuten` minutes; the row is stamped `beginn` minutes
// after the step's start.
void TStdSA::schreibeZeile(const TSimZeit& uhr, int32_t neu, int32_t minuten, int32_t beginn, std::string& zeilen) {
  m_zeitstempel.HaengeAn(zeilen, uhr, beginn);
  m_ergebnisse.SchreibeZeile(uhr, neu, minuten, zeilen);
  zeilen += ErgebnisZeilenende;
}

void TStdSA::simuliere(TSimulationsLauf& lauf) {
  if (lauf.Stopp == nullptr) return;
  *lauf.Stopp = false;
  int32_t zeitschritt = 6;
  geturkompdata(DatenIdZeitschritt, &zeitschritt);
  const bool minutenmodus = zeitschritt == 1;
  m_feinschrittanforderung = false;
  m_feinschrittsperre = false;
  const int32_t schritt = std::max(lauf.Schritt, 1);
  const int32_t intervall = std::max(lauf.Ausgabeintervall, 1);
  int32_t feinzaehler = 0;
  int32_t minutenSeitZeile = 0;

  TSimZeit uhr;
  uhr.Schritt = schritt;
  uhr.Vorlauf = lauf.Vorlauf;
  SetzeMinute(lauf.Startminute, uhr);
  TSimZeit ende;
  SetzeMinute(lauf.Endminute, ende);
  const int32_t endtag = ende.TagDesJahres;
  // The run ends with the end day: a step that does not divide the run is
  // cut short there rather than reach into the day after.
  const int32_t grenze = endtag * MinutenProTag;
  TSimZeit letzterSchritt = uhr;  // the clock of the last kept step
  bereiteLaufVor();
  // However the run ends, the records get their sums back (before the annual
  // values are made from them when it ends as planned).
  struct TSummenRueckgabe {
    TErgebnisliste& Liste;
    ~TSummenRueckgabe() { Liste.GibSummenZurueck(); }
  } rueckgabe{m_ergebnisse};

  const bool schreiben = !lauf.Vorlauf;
  // The rows of a block, one text that the components append their values
  // to, written at once.
  std::string zeilen;
  size_t zeilenImBlock = 0;
  const auto ausgeben = [&] {
    if (lauf.Ergebnisse != nullptr) *lauf.Ergebnisse << zeilen;
    zeilen.clear();
    zeilenImBlock = 0;
  };
  if (schreiben) {
    setzeMittelwertarten();
    if (lauf.Ergebnisse != nullptr) *lauf.Ergebnisse << ErgebnisdateiKopf(*this);
  }
  // Steps until the end day is done: that day is one of the year (1 to
  // 365), so a step starts in it or before it while it starts before `grenze`.
  do {
    if (*lauf.Stopp) break;
    if ((m_feinschrittanforderung && feinzaehler == 0) || minutenmodus) uhr.Schritt = 1;
    if (m_feinschrittanforderung || feinzaehler > 0) {
      uhr.Schritt = 1;
      feinzaehler = (feinzaehler + 1) % schritt;
      m_feinschrittanforderung = false;
    }
    uhr.Schritt = std::min(uhr.Schritt, grenze - uhr.Zaehler);
    // Only a pass longer than a minute may be discarded and computed again;
    // a one-minute pass stands, so its state needs no copy.
    m_zustand.Vorbereiten(uhr.Zaehler, uhr.Schritt > 1);
    rechneDurchgang(lauf, uhr);
    // A step with a request is computed again in one-minute passes; a
    // one-minute pass has nothing finer and stands.
    if (m_feinschrittanforderung && uhr.Schritt > 1) continue;
    m_feinschrittanforderung = false;

    minutenSeitZeile += uhr.Schritt;
    const bool zeileFertig = schreiben && minutenSeitZeile >= intervall;
    // Every kept step is checked; one that closes no row goes into the
    // interval sums on the same pass over the records.
    if (!m_ergebnisse.Summiere(schreiben && !zeileFertig ? uhr.Schritt : 0)) pruefeWerteEndlich(uhr);
    if (zeileFertig) {
      zeilenImBlock +=
          static_cast<size_t>(schreibeZeilen(uhr, uhr.Schritt, minutenSeitZeile - uhr.Schritt, intervall, zeilen));
      if (zeilenImBlock >= ZeilenJeBlock) ausgeben();
      minutenSeitZeile = 0;
    }
    letzterSchritt = uhr;
    rueckeVor(uhr);
    if (feinzaehler == 0) uhr.Schritt = schritt;
  } while (uhr.Zaehler < grenze);

  if (!schreiben) return;
  // The interval still open when the run ends is closed with the minutes it
  // holds, so that every computed minute is in a row and in the annual values.
  if (minutenSeitZeile > 0)
    schreibeZeile(letzterSchritt, 0, minutenSeitZeile, letzterSchritt.Schritt - minutenSeitZeile, zeilen);
  m_ergebnisse.GibSummenZurueck();
  nachrechne(0);
  pruefeJahreswerteEndlich(letzterSchritt);
  ausgeben();
  m_systemdaten.Lauf.Startminute = lauf.Startminute;
  m_systemdaten.Lauf.Endminute = letzterSchritt.Zaehler;
  const TSimZeit laufdatum = DatumZuZeit(Jetzt());
  m_systemdaten.Lauf.Laufdatum = laufdatum.Zaehler;
  m_systemdaten.Lauf.Laufjahr = laufdatum.Jahr;
}

bool TStdSA::simuliereVonAussen(void*, void* b) {
  // The run's file belongs in the open project; without one there is no
  // folder for it (and the root folder is none).
  if (Pfade().Projektordner.empty()) {
    MeldungsDialog(_("Simulation von auSZen: es ist kein Projekt geoEffnet."), mtInformation, mbOKOnly, 0, mbOK);
    return false;
  }
  const std::string datei = MitPfadtrenner(Pfade().Projektordner) + "SimVonAussen.erg";
  // Written beside the old results and renamed over them; a link in place
  // of the file is refused, never written through.
  std::optional<TNeueDatei> ergebnisse;
  try {
    ergebnisse.emplace(datei);
  } catch (const std::exception& e) {
    MeldungsDialog(e.what(), mtInformation, mbOKOnly, 0, mbOK);
    return false;
  }
  std::ostream& strom = ergebnisse->Strom();
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  lauf.Startminute = 0;
  lauf.Endminute = 524160;
  lauf.Schritt = 6;
  lauf.Ausgabeintervall = 1440;
  try {
    simuliere(lauf);
  } catch (const QuelException& e) {
    MeldungsDialog(Format(_("TVarForm.simulation Minutensimulation %s"), {std::string(e.what())}), mtInformation,
                   mbOKOnly, 0, mbOK);
    return false;
  }
  // Rows that did not reach the disk make an incomplete result file.
  try {
    if (!strom.flush()) throw std::runtime_error(datei);
    ergebnisse->Uebernimm();
  } catch (const std::exception&) {
    MeldungsDialog(Format(_("Die Ergebnisdatei %s konnte nicht geschrieben werden"), {datei}), mtInformation,
                   mbOKOnly, 0, mbOK);
    return false;
  }
  if (b != nullptr) getKennzahlen(*static_cast<TKennzahlen*>(b));
  return true;
}

void TStdSA::getKennzahlen(TKennzahlen& kennzahlen) {
  struct TFeld {
    const char* kurzname;
    double TKennzahlen::*feld;
  };
  for (const TFeld& f : {TFeld{"Deckung WW", &TKennzahlen::DeckungWW}, TFeld{"Deckung Ges.", &TKennzahlen::DeckungGes},
                         TFeld{"Nutzungsgrad", &TKennzahlen::Nutzungsgrad}}) {
    kennzahlen.*f.feld = 0.0;
    const int32_t index = FindeErgrec(m_ergrecs, f.kurzname, false);
    if (index < 0) continue;
    const Ergrec& e = *m_ergrecs[static_cast<size_t>(index)];
    if (e.Jahr2 > 0) kennzahlen.*f.feld = e.Jahr / e.Jahr2;
  }
}

void TStdSA::getTypwort(std::string& typwort) { typwort = "system"; }

void TStdSA::sammleFirmenkennungen(std::string& kennungen, int32_t maxLaenge) {
  std::string filter;
  getFirmenkennungFilter(filter);
  kennungen = Utf8ErsteZeichen(kennungen + filter, static_cast<size_t>(std::max(maxLaenge, 0)));
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.sammleFirmenkennungen(kennungen, maxLaenge); });
}

void TStdSA::pruefeNachSimulation() {
  if (Pfade().Parametervariation && !Pfade().Qualitaetsmodus) return;
  const auto jahr = [this](const char* kurzname, bool& vorhanden) {
    const Ergrec* e = findeErgrecKurz(kurzname);
    vorhanden = e != nullptr;
    return e ? e->Jahr : 0.0;
  };
  // Delivered over demanded; a failing check names the deviation in per cent
  // and whether too little or too much was delivered.
  const auto pruefe = [this](int32_t nummer, double geliefert, double bedarf, double toleranz, const char* zuWenig,
                             const char* zuViel) {
    const double verhaeltnis = geliefert / bedarf;
    if (std::fabs(std::fabs(verhaeltnis) - 1.0) <= toleranz) return;
    const std::string prozent =
        std::to_string(static_cast<int64_t>(std::fabs(1.0 - verhaeltnis) * 100.0)) + _("PrCent");
    TErrorRec fehler;
    ErrorRecSetzenFormat(fehler, nummer, std::fabs(verhaeltnis) > 1.0 ? zuViel : zuWenig, {prozent});
    m_fehler.push_back(fehler);
  };
  bool hatLieferung = false, hatBedarf = false;
  double geliefert = jahr("E-TWW", hatLieferung);
  double bedarf = jahr("E-WW Vorg.", hatBedarf);
  if (hatLieferung && hatBedarf && bedarf != 0.0 && !istThermosiphon())
    pruefe(7001, geliefert, bedarf, 0.05,
           "%s des Energiebedarfs fuEr die Warmwasserbereitung \r\n konnte nicht geliefert werden!",
           "%s mehr als der Energiebedarf fuEr die Warmwasserbereitung \r\n wurde geliefert!");

  bool hatHT = false, hatNT = false;
  bedarf = jahr("E-Heiz", hatBedarf);
  geliefert = jahr("E-HK HT", hatHT) + jahr("E-HK NT", hatNT);
  if (hatBedarf && bedarf != 0.0 && (hatHT || hatNT))
    pruefe(7002, geliefert, bedarf, 0.01, "%s des HeizwaErmebedarfs \r\n konnte nicht geliefert werden!",
           "%s mehr als der HeizwaErmebedarf \r\n wurde geliefert!");

  geliefert = jahr("E-PW", hatLieferung);
  bedarf = jahr("E-PW Vorg.", hatBedarf);
  if (hatLieferung && hatBedarf && bedarf != 0.0)
    pruefe(7003, geliefert, bedarf, 0.01, "%s des ProzesswaErmebedarfs \r\n konnte nicht geliefert werden!",
           "%s mehr als der ProzesswaErmebedarf \r\n wurde geliefert!");
}

void TStdSA::zeigeAuslegungshilfe() {
  int32_t code = 0;
  OeffneKomponentendialog("TAuslegungshilfeDlg", *this, code, nullptr);
}

TAbstractKomp* TStdSA::getkollektorkreis1_obj() {
  return m_unterkomponenten.size() > 2 ? m_unterkomponenten[2].get() : nullptr;
}

void PruefeStundenmodell(const TAbstractKomp& anlage) {
  if (const auto* system = SelbstAls<TStdSA>(&anlage); system != nullptr && !system->hatStundenmodell())
    throw std::runtime_error(
        _("Die Anlage hat kein Stundenmodell: die stuEndliche Schnellsimulation ist fuEr sie nicht moEglich."));
}
