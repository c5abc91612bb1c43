// The hot-water heater's life outside the step: identity and places,
// defaults and templates, binding, the run's design, the quick design and
// the picture.
#include "plugins/storagelib/wwbereiter.h"

#include <filesystem>
#include <system_error>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
// The tank's step record starts with this legionella target [°C].
constexpr double LegionellenStart = 65.0;
// Below this the charging time counts as none [s].
constexpr double KeineLadezeit = 1e-7;

constexpr TPlatzregel Plaetze[] = {
    {"externerWT", "TexternerWT", "Externer WaErmetauscher", true},
    {"WWsporvat", "Twwspeicherorvat", "WW-Bereitschaftsspeicher", true},
};

}  // namespace

double LadezeitVolumenstrom(double volumen, double ladezeit) {
  if (ladezeit <= KeineLadezeit) return 0.0;
  return volumen * 1000.0 / (ladezeit / 3600.0);
}

const TWWbereiterBiv::TKlasse& TWWbereiter::Klasse() const {
  static const TKlasse k{.Klassenindex = 20,
                         .Klassenname = "TWWbereiter",
                         .Name = "Warmwasserbereitung",
                         .Dialogname = Dialogname,
                         .Breite = 170,
                         .Hoehe = 110,
                         .Berichtsvariante = 0,  // a report section of its own
                         .Fuellzeichen = "\u00a7",
                         .Plaetze = Plaetze,
                         .Kesselvolumenstrom = false,
                         .NameImmer = true,
                         .Ergebnisse = false,
                         .Optionen = "biv=0",
                         .Parametergroesse = TWWbereiterdataGroesse};
  return k;
}

void TWWbereiter::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
                       int32_t y) {
  TWWbereiterBiv::init(voll, name, fenster, owner, x, y);
  RegistriereSchrittzustand(&m_verzoegerung, sizeof m_verzoegerung);
}

void TWWbereiter::setzedefaultwerte(int32_t modus, void* daten) {
  TWWbereiterBiv::setzedefaultwerte(modus, daten);
  if (modus != 4 || daten == nullptr) return;
  const auto& vorgabe = *static_cast<const Vorgabesatz*>(daten);
  m_parameter.Legionellenschaltung = vorgabe.Leg == 1 ? 1 : 0;
  if (vorgabe.Hersteller.str() != FirmaVorlage) return;
  const std::string datei = MitPfadtrenner(Pfade().Komponentenpfad) + UnterOrdner().WaermetauscherOrdner + FirmaWTDatei;
  std::error_code fehler;
  if (TAbstractKomp* wt = Waermetauscher(); wt != nullptr && std::filesystem::is_regular_file(datei, fehler))
    ersetzeAusDateiMitMeldung(wt, datei, false);
  m_parameter.Beimischung = 0;
  m_parameter.Drehzahlgeregelt = 0;
}

void TWWbereiter::setzekomponenten() {
  if (Kennung.Markierung == MarkierungStation)
    for (TAbstractKomp* k : {Waermetauscher(), Speicher()})
      if (k != nullptr) k->setzeMarkierung(MarkierungStation);
  if (Speicher() == nullptr && Pfade().Qualitaetsmodus) DebugMeldung(_("was ist denn hier los nil?"));
  if (TAbstractKomp* tank = Speicher()) {
    OrvatKonfiguration satz = Anschluss(1, "");
    Kreis(satz, KreisNHganz) = 1;
    Kreis(satz, KreisWW) = 1;
    satz.Anschlusskorrektur[KorrNachheizung] = 1;
    satz.Anschlusskorrektur[KorrTrinkwasser] = 1;
    // The reheating pipes leave the tank's picture on its left, where the
    // exchanger stands.
    satz.Bildoption1 = 1;
    tank->setparams(&satz);
    tank->setAnzeigename("WTU=0;WTO=0");
  }
  sendeWTParameter(1);
}

void TWWbereiter::getAnzeigename(bool& flag, std::string& name, int32_t laenge) {
  TWWbereiterBiv::getAnzeigename(flag, name, laenge);
  flag = true;
}

void TWWbereiter::getparams(TSatz daten) {
  if (daten.Leer()) return;
  if (TAbstractKomp* tank = Speicher()) tank->getparams(daten);
}

void TWWbereiter::getmaininfo(TMainInfo& info) {
  if (TAbstractKomp* tank = Speicher()) tank->getmaininfo(info);
}

void TWWbereiter::initrechne(bool voll, void* daten) {
  if (daten == nullptr) return;
  beginneLauf(daten);
  TWWBereitungStart& r = *m_start;
  fuelleSpeicherStart(m_speicherStart, 0, 0, r.Zirkulation);
  if (TAbstractKomp* tank = Speicher()) tank->initrechne(voll, &m_speicherStart);
  m_volumen = m_speicherStart.Gesamtvolumen;

  // Twice the tank contents heated from cold to the charging temperature
  // within the charging time.
  starteWTMit(voll, 2.0 * LadezeitVolumenstrom(m_volumen, m_parameter.Ladezeit), 1);

  m_wt = TexternerWTSchritt{};
  setzeStartwerte(m_speicher, LegionellenStart);
  m_verzoegerung = VerzoegerungStart;
  if (voll) TStdKomp::initrechne(voll, daten);
}

double TWWbereiter::ladestrom(uint8_t spezifisch, double festerStrom) const {
  const double volumenstrom =
      spezifisch != 0 ? LadezeitVolumenstrom(m_volumen, m_parameter.Ladezeit) : festerStrom;  // [l/h]
  return volumenstrom / 3600.0 * cpWasser;
}

void TWWbereiter::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  TAbstractKomp* tank = Speicher();
  if (tank == nullptr) return;
  if (modus == 1) {
    assi.Speicherdatei = tank->getKennungPtr()->Dateiname;
  } else if (modus == 2 && assi.SpeicherBehalten == 0) {
    // The new tank gets this heater's connections as it takes its place.
    ersetzeAusDateiMitMeldung(tank, assi.Speicherdatei.str(), true);
  }
}

void TWWbereiter::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  TPunkt ecke{};
  bildAnlegen(ursprung, ecke);
  // The exchanger at the bottom left, the tank beside its corner; both
  // draw in full.
  const TPunkt wt{ursprung.X, ecke.Y - 60};
  const TPunkt c1 = zeichnePlatz(PlatzWT, wt, wt, true);
  zeichnePlatz(PlatzTank, {c1.X, c1.Y - 110}, c1, true);
  untenRechts = ecke;
}
