// The energy-saving regulation check of a variant on the console.
#include "tools/enevrechner/enevrechner.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/enevanbindung.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevmodul.h"

namespace {

constexpr const char* Monate[12] = {"Jan", "Feb", "Mrz", "Apr", "Mai", "Jun",
                                    "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

std::string zahl(double wert, int stellen = 4) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", stellen, wert);
  return text;
}

// A label padded to one width, so that the columns line up.
std::string spalte(const std::string& text, size_t breite = 28) {
  return text.size() < breite ? text + std::string(breite - text.size(), ' ') : text + " ";
}

// The module's block when the component is one: a parameter block of its size.
bool liesBlock(TAbstractKomp* modul, EnEVParameterblock& block) {
  auto* komponente = SelbstAls<TUrKomp>(modul);
  const std::span<uint8_t> bytes = komponente != nullptr ? komponente->Parameterbytes() : std::span<uint8_t>();
  if (bytes.size() != sizeof block) return false;
  std::memcpy(&block, bytes.data(), sizeof block);
  return true;
}

void schreibeGebaeude(std::ostream& aus, const EnEVGebaeude& g) {
  aus << "Gebaeude\n";
  aus << "  " << spalte("Nettogrundflaeche [m2]") << zahl(g.Nettogrundflaeche()) << (g.istKlein() ? " (klein)" : "")
      << "\n";
  aus << "  " << spalte("BruttoVolumen [m3]") << zahl(g.BruttoVolumen()) << "\n";
  aus << "  " << spalte("NettoVolumen [m3]") << zahl(g.NettoVolumen()) << "\n";
  aus << "  " << spalte("eta_L, eta_C, eta_B") << zahl(g.eta_L()) << "  " << zahl(g.eta_C()) << "  " << zahl(g.eta_B())
      << "\n";
}

void schreibeRandbedingungen(std::ostream& aus, const EnEVRandbedingungen& s, const EnEVRandbedingungen& p) {
  aus << "Randbedingungen               Standardwerte  Planungswerte\n";
  const auto zeile = [&](const char* name, double EnEVRandbedingungen::*feld) {
    aus << "  " << spalte(name) << spalte(zahl(s.*feld), 15) << zahl(p.*feld) << "\n";
  };
  zeile("Konversionsfaktor", &EnEVRandbedingungen::Konversionsfaktor);
  zeile("k1", &EnEVRandbedingungen::k1);
  zeile("k2", &EnEVRandbedingungen::k2);
  zeile("IAM50", &EnEVRandbedingungen::IAM50);
  zeile("Waermekapazitaet", &EnEVRandbedingungen::Waermekapazitaet);
  zeile("Neigung", &EnEVRandbedingungen::Neigung);
  zeile("Azimut", &EnEVRandbedingungen::Azimut);
  zeile("Kollektorflaeche", &EnEVRandbedingungen::Kollektorflaeche);
  zeile("VorlaufTemperatur", &EnEVRandbedingungen::VorlaufTemperatur);
  zeile("RuecklaufTemperatur", &EnEVRandbedingungen::RuecklaufTemperatur);
  zeile("Kaltwassertemperatur", &EnEVRandbedingungen::Kaltwassertemperatur);
  zeile("Warmwassertemperatur", &EnEVRandbedingungen::Warmwassertemperatur);
  zeile("Bezugsvolumen", &EnEVRandbedingungen::Bezugsvolumen);
  zeile("Kombispeichervolumen", &EnEVRandbedingungen::Kombispeichervolumen);
  zeile("Puffervolumen", &EnEVRandbedingungen::Puffervolumen);
  zeile("Bereitschaftsvolumen", &EnEVRandbedingungen::Bereitschaftsvolumen);
  zeile("Solarvolumen", &EnEVRandbedingungen::Solarvolumen);
  zeile("PufferVerlust", &EnEVRandbedingungen::PufferVerlust);
  zeile("KombispeicherVerlust", &EnEVRandbedingungen::KombispeicherVerlust);
  zeile("WWSpeicherVerlust", &EnEVRandbedingungen::WWSpeicherVerlust);
  zeile("WWNutzwaermebedarf", &EnEVRandbedingungen::WWNutzwaermebedarf);
}

void schreibeFaktoren(std::ostream& aus, const EnEVNormRechengang& s, const EnEVNormRechengang& p) {
  aus << "Faktoren                      Standardwerte  Planungswerte\n";
  const auto zeile = [&](const char* name, double (EnEVNormRechengang::*faktor)() const, int stellen) {
    aus << "  " << spalte(name) << spalte(zahl((s.*faktor)(), stellen), 15) << zahl((p.*faktor)(), stellen) << "\n";
  };
  zeile("Q_sys [kWh/a]", &EnEVNormRechengang::Q_sys, 2);
  zeile("f_NGA", &EnEVNormRechengang::f_NGA, 5);
  zeile("f_slr", &EnEVNormRechengang::f_slr, 5);
  zeile("f_s_Vaux", &EnEVNormRechengang::f_s_Vaux, 5);
  zeile("f_s_loss", &EnEVNormRechengang::f_s_loss, 5);
  zeile("f_h_T", &EnEVNormRechengang::f_h_T, 5);
  zeile("f_K_w", &EnEVNormRechengang::f_K_w, 5);
  zeile("slr", &EnEVNormRechengang::slr, 8);
  aus << "  " << spalte("grosse WW-Anlage") << spalte(s.istGrosseWWAnlage() ? "ja" : "nein", 15)
      << (p.istGrosseWWAnlage() ? "ja" : "nein") << "\n";
}

void schreibeErtraege(std::ostream& aus, const EnEVEnergien* reihen[3]) {
  aus << "Solarertrag [kWh]             Standardwerte  Planungswerte  Simulation\n";
  for (int32_t m = 0; m <= 12; ++m) {
    aus << "  " << spalte(m < 12 ? Monate[m] : "Jahr");
    for (int i = 0; i < 3; ++i) {
      if (reihen[i] == nullptr) continue;
      const double wert = m < 12 ? reihen[i]->Solarertrag.Wert(m) : reihen[i]->Solarertrag.Summe();
      aus << spalte(zahl(wert, 2), 15);
    }
    aus << "\n";
  }
}

}  // namespace

EnEVParameterblock EnEVParameterDerAnlage(TAbstractKomp& anlage) {
  EnEVParameterblock block = EnEVStandardparameter();
  TAbstractKomp* modul = nullptr;
  anlage.geturkompdata(DatenIdEnEVModul, &modul);
  if (liesBlock(modul, block)) return block;
  // A new module of the system, which is not added to it: its defaults ask
  // the system's heating demand.
  TKomponentenPlatz neu(ErzeugeKomponente("EnEV", "EnEVModul"));
  if (!neu) return block;
  neu->init(true, "EnEVModul", nullptr, &anlage, 0, 0);
  liesBlock(neu.get(), block);
  return block;
}

std::unique_ptr<EnEVModell> RechneEnEV(TAbstractKomp& anlage, bool mitSimulation) {
  if (!EnEVMoeglich(anlage))
    throw QuelException(0, std::string(_("FuEr diese Anlage kann keine EnEV-Berechnung durchgefuEhrt werden.")) +
                               "\n\n" +
                               _("Dies ist nur moEglich fuEr reine Warmwasseranlagen mit und ohne HeizungsunterstuEtzung."));
  auto modell = std::make_unique<EnEVModell>(ErfasseEnEVSolaranlage(anlage), EnEVParameterDerAnlage(anlage));
  modell->Standard().rechne();
  modell->Planung().rechne();
  if (!mitSimulation) return modell;
  EnEVSimulation& simulation = modell->Simulation();
  simulation.bereiteVor();
  if (!simulation.Vorbereitungsfehler()) simulation.simuliere();
  return modell;
}

void SchreibeEnEVRechnung(std::ostream& aus, const EnEVModell& m) {
  const EnEVSimulation& simulation = m.Simulation();
  schreibeGebaeude(aus, m.Gebaeude());
  schreibeRandbedingungen(aus, m.Standard().Randbedingungen(), m.Planung().Randbedingungen());
  schreibeFaktoren(aus, m.Standard(), m.Planung());
  const bool simuliert = simulation.ErgebnisseGueltig();
  const EnEVEnergien* reihen[3] = {&m.Standard().Energien(), &m.Planung().Energien(),
                                   simuliert ? &simulation.Energien() : nullptr};
  schreibeErtraege(aus, reihen);
  aus << "Solarpumpe [kWh/a]            " << spalte(zahl(m.Standard().Energien().Solarpumpe, 2), 15)
      << zahl(m.Planung().Energien().Solarpumpe, 2) << "\n";
  if (simulation.Vorbereitungsfehler()) aus << "Simulation nicht vorbereitet: " << simulation.Fehlertext() << "\n";
  aus << "Meldungen\n";
  for (const EnEVMeldung& meldung : m.Meldungen())
    aus << (meldung.Art == EnEVMeldung::Warnung ? "  Warnung: " : "  ") << meldung.Text << "\n";
}

int EnEVRechnerLauf(const std::string& variantendatei, bool mitSimulation, std::ostream& aus, std::ostream& fehler) {
  try {
    // The variant's folder is its project's, where its weather is found.
    Pfade().Projektordner = MitPfadtrenner(std::filesystem::path(variantendatei).parent_path().string());
    TKomponentenPlatz anlage = LadeAnlage(KomponentenFabrik(), nullptr, variantendatei);
    const std::unique_ptr<EnEVModell> modell = RechneEnEV(*anlage, mitSimulation);
    SchreibeEnEVRechnung(aus, *modell);
    const EnEVSimulation& simulation = modell->Simulation();
    if (mitSimulation && !simulation.ErgebnisseGueltig()) {
      fehler << "enevrechner: die Simulation hat kein gueltiges Ergebnis";
      if (simulation.Vorbereitungsfehler()) fehler << ": " << simulation.Fehlertext();
      fehler << "\n";
      return 1;
    }
    return 0;
  } catch (const QuelException& e) {
    fehler << "enevrechner: " << e.what() << "\n";
    return 1;
  }
}
