// The firm system GAC1's store connections, scheme code, the station's
// supply and the flow checks.
#include "plugins/largeplantlib/sagac1teile.h"

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The store's circuits in the order of its connection record.
constexpr size_t KreisKollektor = 0, KreisEntladung = 3;
// A draw of the station counts above this flow [kg/s].
constexpr double KeinStrom = 1e-12;
// What the store must hold of each design flow [s].
constexpr double Pruefdauer = 180.0;
constexpr double SekundenProStunde = 3600.0;

std::string Warnung(const std::string& was, double liter, const std::string& rat) {
  return was + "\r\n" + ZahlMitTausendern(0, 0, liter) + " Ltr/3 min\r\n" + rat;
}

}  // namespace

Speicheranschlusssatz SAGAC1Speicherkonfiguration() {
  Speicheranschlusssatz k{};
  k.Kreisflags[KreisKollektor] = 1;
  k.Kreisflags[KreisEntladung] = 1;
  k.Anschlusskorrektur[KorrekturBeladung] = 1;
  k.Anschlusskorrektur[KorrekturWW] = 1;
  k.Anschlusskorrektur[KorrekturHzg] = 1;
  k.nachKollektorflaeche = 1;
  k.mitMitteneintritt = 1;
  k.Detail = "P";
  return k;
}

std::string SAGAC1Typkennung(bool heizung, const std::string& hersteller, const std::string& bisher) {
  const std::string firma = Grossbuchstaben(hersteller);
  if (firma == "CORVELL GMBH" || firma == "CORVELL ITALY") return bisher;
  if (firma == "BRISSET LOVAL" && !bisher.empty()) return bisher;
  return heizung ? "Farnhold Typ 1 Hzg" : "Farnhold Typ 1";
}

double SAGAC1Pufferzulauf(const TSpeicher03Schritt& s, bool laden) {
  if (s.mWW > KeinStrom) return s.TWWVorlauf;
  return laden ? s.TWWEin : 0.0;
}

double SAGAC1Heizungszulauf(const TSpeicher03Schritt& s) { return s.mHzg > KeinStrom ? s.THzgVorlauf : s.THzgUV; }

void SetzeSAGAC1Entnahme(TSpeicher03Schritt& s, const TWWBereitungHzgSchritt& b) {
  s.mWW = b.MPrimaer;
  s.TWWRuecklauf = 0.0;
  if (b.MPrimaer > 0.0) {
    s.TWWRuecklauf = b.TPrimaerRueck;
    s.TWWVorlauf = b.TPufferAus;
  }
  s.mHzg = b.MHzPufferJetzt;
  s.THzgRuecklauf = 0.0;
  if (b.MHzPufferJetzt > 0.0) {
    s.THzgRuecklauf = b.THzRueck;
    s.THzgVorlauf = b.TPufferHzVorlauf;
  }
}

std::string SAGAC1Durchflusswarnung(double heizstrom, double ladestrom, double liter) {
  const double heizung = heizstrom * Pruefdauer;
  const double ladung = ladestrom / SekundenProStunde * Pruefdauer;
  if (heizung > liter)
    return Warnung(_("Der Volumenstrom der Heizkreise kann im Simulationsintervall zu hohe Werte annehmen!"), heizung,
                   _("Reduzieren Sie die Heizlast oder waEhlen Sie einen groESZeren Pufferspeicher."));
  if (ladung > liter)
    return Warnung(_("Der Volumenstrom des Ladekreises kann im Simulationsintervall zu hohe Werte annehmen!"), ladung,
                   _("WaEhlen Sie eine kleinere Pufferentladestation oder waEhlen Sie einen groESZeren "
                     "Pufferspeicher."));
  if (liter < heizung + ladung)
    return Warnung(
        _("Der Entladevolumenstrom des Pufferspeichers kann im Simulationsintervall zu hohe Werte annehmen!"),
        heizung + ladung, _("WaEhlen Sie einen groESZeren Pufferspeicher."));
  return "";
}
