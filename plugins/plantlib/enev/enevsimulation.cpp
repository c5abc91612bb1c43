// The year simulation of the energy-saving regulation check: the copy's
// preparation, its run and the monthly results read back.
#include "plugins/plantlib/enev/enevsimulation.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/shortstring.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/simulationslauf.h"
#include "plugins/basis/datenids.h"
#include "plugins/basis/enevkonsumentensatz.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/basis/wwbedarfsberechnung.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/enevnormrechengang.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"

namespace {

constexpr double Raumtemperatur = 20.0;  // of the systems' plant rooms [°C]
constexpr double WhProKWh = 1000.0;
constexpr double JouleProKWh = 3600000.0;
// The year of the run: from minute 0 to the start of its last hour.
constexpr int32_t Endminute = 525540;
// The heating demand of a combined system: the heating runs from 6:00 to
// 22:59 every day and is lowered by 10 K at night, at 20 °C inside, a
// heating limit of 12 °C and a design outside temperature of -12 °C.
constexpr int32_t HeizbeginnStunde = 6, HeizendeStunde = 22;
constexpr double Nachtabsenkung = 10.0;  // [K]
constexpr double HeizRaumtemperatur = 20.0, Heizgrenztemperatur = 12.0, Normaussentemperatur = -12.0;

// A file of the user's that exists (a link to one counts).
bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return std::filesystem::is_regular_file(pfad, fehler);
}

// The monthly sums of series 1 of the record with that short name [kWh];
// false when the tree has none.
bool monatssummen(const TErgrecVerweise& ergebnisse, std::string_view kurzname, MonatsWerte& werte) {
  const int32_t i = FindeErgrec(ergebnisse, kurzname, false);
  if (i < 0) return false;
  const Ergrec& e = *ergebnisse[static_cast<size_t>(i)];
  for (int32_t m = 0; m < 12; ++m) werte.setWert(m, e.Monat[m] / WhProKWh);
  return true;
}

// Removes the run's result file when the run ends, however it ends, unless
// the developer mode keeps it.
struct TErgebnisdateiEntfernen {
  std::string Datei;
  ~TErgebnisdateiEntfernen() {
    std::error_code fehler;
    if (!Pfade().Qualitaetsmodus) std::filesystem::remove(Datei, fehler);
  }
};

}  // namespace

EnEVSimulation::EnEVSimulation(const EnEVSolaranlage& anlage, const EnEVGebaeude& gebaeude,
                               const EnEVNormRechengang& standard)
    : m_anlage(anlage), m_gebaeude(gebaeude), m_standard(standard) {}

EnEVSimulation::~EnEVSimulation() = default;

void EnEVSimulation::vorbereitungsfehler(const std::string& text) {
  m_vorbereitungsfehler = true;
  m_fehlertext = text;
}

void EnEVSimulation::bereiteVor() {
  m_vorbereitungsfehler = false;
  m_fehlertext.clear();
  m_kopie.reset();
  m_ergebnisseGueltig = false;
  m_angepassterWarmwasserbedarf = 0;

  // The files first: a run on whatever climate or profile the copy had
  // before would pass for the regulation's.
  const std::string klima = Pfade().Binpfad + EnEVKlimadatei;
  ShortString<255> klimapfad;
  if (Utf8ZuCp1252(klima).size() > sizeof klimapfad.Zeichen || !istDatei(klima))
    return vorbereitungsfehler(_("Datei nicht gefunden: ") + klima);
  const char* profil = m_gebaeude.Haustyp == 1   ? EnEVLastgangEinfamilienhaus
                       : m_gebaeude.Haustyp == 2 ? EnEVLastgangMehrfamilienhaus
                                                 : "";
  const std::string profilpfad = Lastgangordner() + profil;
  if (*profil == '\0' || !istDatei(profilpfad)) return vorbereitungsfehler(_("Datei nicht gefunden: ") + profilpfad);

  if (m_anlage.Anlage() == nullptr) return vorbereitungsfehler("");
  m_kopie = ErzeugeEnEVKopie(*m_anlage.Anlage());
  const EnEVEnergien& norm = m_standard.Energien();
  norm.kopiereNach(m_energien);

  klimapfad = klima;
  m_kopie->seturkompdata(DatenIdWetterdatei, &klimapfad);

  EnEVKonsumentensatz verbraucher;
  verbraucher.SolltemperaturSetzen = 1;
  verbraucher.Solltemperatur = 50.0;
  verbraucher.KaltwasserSetzen = 1;
  verbraucher.Kaltwassertemperatur = 10.0;
  verbraucher.ZirkulationSetzen = 1;
  verbraucher.Zirkulation = 0;
  verbraucher.LastgangSetzen = 1;
  verbraucher.Lastgangdatei = profil;
  m_kopie->seturkompdata(DatenIdKonsumentensatz, &verbraucher);

  auto anfrage = std::make_unique<TWWBedarfsBerechnung>(1);
  anfrage->Energie = norm.Warmwasser_Erzeuger.Summe() * WhProKWh;
  TWWBedarfsBerechnung* verweis = anfrage.get();
  m_kopie->geturkompdata(DatenIdWWBedarfsBerechnung, &verweis);
  m_angepassterWarmwasserbedarf = anfrage->Energie / WhProKWh;

  bool bereit = true;
  m_kopie->vorausrechne(nullptr, bereit, nullptr);
  // A climate file the weather cannot read leaves the copy without weather.
  if (!bereit) return vorbereitungsfehler(_("Klimadaten nicht gefunden!") + " " + klima);
  if (m_anlage.getAnlagenart() == 2 && !stelleHeizbedarfEin()) return;
  double raum = Raumtemperatur;
  m_kopie->seturkompdata(DatenIdRaumtemperatur, &raum);
}

bool EnEVSimulation::stelleHeizbedarfEin() {
  THeizwaermeBedarfsBerechnung anfrage;
  anfrage.Vorgabetyp = 2;
  const MonatsWerte& erzeuger = m_standard.Energien().Heizwaerme_Erzeuger;
  for (int32_t m = 0; m < 12; ++m) anfrage.Vorgegeben.setWert(m, erzeuger.Wert(m) * JouleProKWh);
  for (auto& tag : anfrage.Absenkstunden)
    for (int32_t h = 0; h < 24; ++h) tag[h] = h >= HeizbeginnStunde && h <= HeizendeStunde ? 0 : 1;
  anfrage.Absenkung = Nachtabsenkung;
  anfrage.Flaeche = m_gebaeude.BeheizteWohnflaeche;
  anfrage.Raumtemperatur = HeizRaumtemperatur;
  anfrage.Heizgrenztemperatur = Heizgrenztemperatur;
  anfrage.Normaussentemperatur = Normaussentemperatur;
  m_kopie->geturkompdata(DatenIdHeizbedarfRechnen, &anfrage);
  if (anfrage.Plausibel != 0) return true;
  vorbereitungsfehler(Format(_("Der HeizwaErmebedarf fuEr den Monat %s passt nicht zum Jahresprofil und zu den "
                               "EnEV-Klimadaten."),
                             {Monatsname(anfrage.UnpassenderMonat)}));
  return false;
}

bool EnEVSimulation::Zeitschritt(TSimZeit& zeit) {
  if (m_fortschritt) m_fortschritt(zeit);
  return true;
}

void EnEVSimulation::simuliere() {
  m_ergebnisseGueltig = false;
  // A copy whose preparation failed is never run.
  if (!m_kopie || m_vorbereitungsfehler) return;
  bool bereit = true;
  m_kopie->vorausrechne(nullptr, bereit, nullptr);
  if (!bereit) return vorbereitungsfehler(_("Klimadaten nicht gefunden!") + " " + Pfade().Binpfad + EnEVKlimadatei);
  m_kopie->initrechne(true, nullptr);
  m_stoppanforderung = false;

  const std::string datei = Pfade().Benutzerpfad + EnEVErgebnisdatei;
  const TErgebnisdateiEntfernen entfernen{datei};
  {
    TNeueDatei ergebnisse(datei);
    TSimulationsLauf lauf;
    lauf.Stopp = &m_stoppanforderung;
    lauf.Ergebnisse = &ergebnisse.Strom();
    lauf.Rueckmeldung = [this](TSimZeit& zeit) { return Zeitschritt(zeit); };
    lauf.Startminute = 0;
    lauf.Endminute = Endminute;
    lauf.Schritt = 6;
    lauf.Ausgabeintervall = 60;
    lauf.Vorlauf = false;
    m_kopie->simuliere(lauf);
    ergebnisse.Uebernimm();
  }
  const TFehlerliste& fehler = m_kopie->getFehlerliste();
  for (const TErrorRec& f : fehler) MeldungsDialog(f.Meldung, mtInformation, mbOKOnly, 0, mbOK);
  // A run whose steps failed is no result to set against the norm.
  if (m_stoppanforderung || !fehler.empty()) return;
  m_ergebnisseGueltig = true;
  liesErgebnisse();
}

void EnEVSimulation::liesErgebnisse() {
  TErgrecVerweise ergebnisse;
  m_kopie->sammleErgrecs(&ergebnisse);
  monatssummen(ergebnisse, "E-TWW", m_energien.Warmwasser_Erzeuger);
  if (m_anlage.getAnlagenart() == 2) {
    MonatsWerte ht, nt;
    if (monatssummen(ergebnisse, "E-HK HT", ht)) {
      monatssummen(ergebnisse, "E-HK NT", nt);
      for (int32_t m = 0; m < 12; ++m) m_energien.Heizwaerme_Erzeuger.setWert(m, ht.Wert(m) + nt.Wert(m));
    }
  } else {
    m_energien.Heizwaerme_Erzeuger = MonatsWerte();
  }
  m_energien.Solarertrag = MonatsWerte();
  if (monatssummen(ergebnisse, "E-Solar", m_energien.Solarertrag)) return;
  monatssummen(ergebnisse, "E Solar WW", m_energien.Solarertrag_WW);
  monatssummen(ergebnisse, "E Solar Hzg", m_energien.Solarertrag_Hzg);
  for (int32_t m = 0; m < 12; ++m)
    m_energien.Solarertrag.setWert(m, m_energien.Solarertrag_WW.Wert(m) + m_energien.Solarertrag_Hzg.Wert(m));
}
