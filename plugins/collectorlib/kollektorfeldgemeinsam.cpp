// The annual summary and the report section the collector fields share.
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"

#include "foundation/berichte/berichtxml.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/solarbasis/kollschreiben.h"

namespace {

// Specific heat capacities of glycol and water as the report shows them [J/(kg K)].
constexpr double CpGlykol = 2700.0;
constexpr double CpWasser = 4180.0;

}  // namespace

void SchreibeKollektorfeldBericht(TStdKomp& feld, pugi::xml_node& bericht, const TKollektorfeldBericht& w) {
  const TKomponentenKennung& k = *feld.getKennungPtr();
  TBerichtSchreiber schreiber;
  TKollSchreiben s(schreiber);
  s.Titel = Uebersetze(k.Name.str());
  s.Bildname = k.Klassenname.str();
  s.Bildquelle = feld.getBild();
  s.Berichtsknoten = bericht;
  s.Volumenstrom = w.Volumenstrom;
  s.SpezVolumenstrom = w.SpezVolumenstrom;
  s.AnzahlArmaturen = w.AnzahlArmaturen;
  s.Glykolanteil = w.Glykolanteil;
  s.Waermekapazitaet = w.Glykolanteil * CpGlykol + (1.0 - w.Glykolanteil) * CpWasser;
  s.Einschaltdifferenz = w.DTEin;
  s.Ausschaltdifferenz = w.DTAus;
  s.SchreibeVolumenstrom(true);
  if (w.MitArmaturen) s.SchreibeArmaturen();
  s.SchreibeWaermetraegerRegelung();
  if (w.AusSpreizung)
    s.SchreibeAusschaltSpreizung();
  else
    s.SchreibeAusschaltDifferenz();
}

void KollektorfeldKreisinfo(TMainInfo& info, TAbstractKomp* kreis, const std::string& name) {
  info.Kollektorkreisanz = 0;
  if (kreis) kreis->getmaininfo(info);
  info.Kollektorfeldbez = name;
}

void KollektorfeldJahresinfo(TMainInfo& info, TAbstractKomp* kreis, const std::string& name, double energie,
                             double flaeche) {
  KollektorfeldKreisinfo(info, kreis, name);
  info.EKollektorkreis += energie;
  info.EKollektorfeld += energie;
  if (flaeche == 0.0) return;
  info.EKollektorkreisspez = energie / flaeche;
  info.EKollektorfeldspez = info.EKollektorfeld / flaeche;
}

void MeldeKollektorfeldFehler(TAbstractKomp& feld, bool& gemeldet, const TSimZeit& zeit, const std::string& text,
                              const char* nachricht) {
  if (gemeldet) return;
  gemeldet = true;
  const std::string name = feld.getKennungPtr()->Name.str();
  const std::string meldung = name + " : " + text;
  TErrorRec fehler;
  ErrorRecSetzen(fehler, FehlerRechenfehler, meldung, name, {}, zeit.MinuteDesJahres);
  feld.getFehlerliste().push_back(std::move(fehler));
  DebugMeldung(meldung);
  if (nachricht)
    ZeigeNachricht(nachricht);
  else
    feld.meldeRechenfehler(0, zeit);
}

void RegistriereKollektorfeldErgebnisse(TErgrecListe& liste) {
  const auto ergebnis = Ergebnisregistrierung(liste);
  ergebnis(0, ErgrecNichtAusgeben, N_("Kollektorkreis-Bezugstemperatur"), N_("T-KK Ein/Aus"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Eintrittstemperatur"), N_("T-KK RL"), 0);
  ergebnis(15, ErgrecImmerAusgeben, N_("Kollektorkreis-Eintrittstemperatur Max"), N_("T-KK RL Max"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Austrittstemperatur"), N_("T-KK VL"), 0);
  ergebnis(ErgrecLaufmittel, ErgrecAusgeben, N_("Kollektorkreis-Spreizung Kollektor-Speicher"), N_("T-KK DT"), 0);
  ergebnis(6, ErgrecAusgeben, N_("Kollektorkreis-Volumenstrom"), N_("Vp-KF"), 0);
  ergebnis(1, ErgrecImmerAusgeben, N_("Vom Kollektorkreis abgegebene Energie"), N_("E-KK"), 199);
  ergebnis(5, ErgrecImmerAusgeben, N_("Kollektorkreisnutzungsgrad"), N_("Nutz Koll"), 0);
}

void SchreibeKollektorfeldSchritt(TErgrecListe& liste, const TKollektorfeldDaten& d, double c, double cv,
                                  double leistung, double& tagesmaximum) {
  const bool fliesst = c > 0.0;
  const auto setze = [&liste](TKollektorfeldErgebnis e, double wert) { liste[e]->Wert = wert; };
  const auto laufwert = [&](TKollektorfeldErgebnis e, double wert) { SetzeLaufwert(*liste[e], fliesst, wert); };
  setze(KfErgReferenz, d.TReferenz);
  laufwert(KfErgRuecklauf, d.TRuecklauf);
  if (d.TRuecklauf > tagesmaximum) tagesmaximum = d.TRuecklauf;
  setze(KfErgRuecklaufMax, tagesmaximum);
  laufwert(KfErgVorlauf, d.TVorlauf);
  laufwert(KfErgSpreizung, d.TVorlauf - d.TReferenz);
  setze(KfErgVolumenstrom, fliesst ? c / (cv / 1000.0) : 0.0);  // [l/s]
  setze(KfErgEnergie, leistung);
  setze(KfErgNutzung, leistung);
  liste[KfErgNutzung]->Wert2 = d.Einstrahlung;
}

void RechneKollektorfeldStunde(TAbstractKomp& kreis, const TSimZeit& zeit, TKollkreisSchnittstelle& s,
                               TKollektorfeldDaten& d, TErgrecListe& liste, double zuschlag, double dtEin,
                               double dtAus, double c) {
  const double abgewiesen = d.Leistung;  // [W]
  s.TEin = d.TRuecklauf + zuschlag;
  s.DTMin = d.TReferenz - d.TRuecklauf + dtAus;
  s.DTEinschalt = dtEin;
  s.Vorlauftemperatur = d.TVorlauf;
  s.Zusatzverlust = abgewiesen;
  s.Kapazitaetsstrom = d.Freigabe ? c : 0.0;
  s.TInnen = KollektorfeldInnentemperatur;
  kreis.kurzrechne(zeit, &s);

  // The loop gives back the capacity flow that ran and the inlet its model
  // shifted to.
  const double lief = s.Kapazitaetsstrom;
  const double leistung = (s.TAus - s.TEin) * lief;
  d.Leistung = leistung;
  d.Massenstrom = lief / KollektorfeldWasserkapazitaet;
  d.TRuecklauf = s.TEin;
  d.TVorlauf = s.TAus;
  d.Einstrahlung = s.Einstrahlung;

  const bool fliesst = lief > 0.0;
  const auto setze = [&liste](TKollektorfeldErgebnis e, double wert) { liste[e]->Wert = wert; };
  setze(KfErgReferenz, d.TReferenz);
  SetzeLaufwert(*liste[KfErgRuecklauf], fliesst, d.TRuecklauf);
  setze(KfErgRuecklaufMax, 0.0);
  SetzeLaufwert(*liste[KfErgVorlauf], fliesst, d.TVorlauf);
  SetzeLaufwert(*liste[KfErgSpreizung], false, 0.0);  // the hourly model gives no spread and no flow
  setze(KfErgVolumenstrom, 0.0);
  setze(KfErgEnergie, leistung - abgewiesen);
  setze(KfErgNutzung, leistung - abgewiesen);
  liste[KfErgNutzung]->Wert2 = d.Einstrahlung;
}

void KollektorfeldVorausrechnen(TAbstractKomp* kreis, const TWetterDaten* wetter, bool& bereit, void* lage) {
  if (kreis == nullptr) return;
  TKollkreisEinstellung einstellung;
  einstellung.Standort = wetter;
  kreis->setparams(&einstellung);
  kreis->vorausrechne(nullptr, bereit, lage);
}

namespace {

// A secondary outlet the second pass would put at or below the inlet is
// raised to this much above it for the speed-controlled secondary pump [K].
constexpr double MindestanhebungSek = 1.0;

}  // namespace

bool ZweiterWTDurchgang(TAbstractKomp& wt, TexternerWTSchritt& s, const TSimZeit& zeit, double c, double tAus,
                        double sekStrom, bool drehzahlgeregelt) {
  if (!(s.WpPrimaer > 0.0) || s.TPrimEin == s.TPrimAus) {
    s.TSekAus = s.TSekEin;
    return false;
  }
  const double ziel = s.SollTemp;
  const double k = c * (tAus - s.TPrimAus) / (s.WpPrimaer * (s.TPrimEin - s.TPrimAus));
  const bool fein = s.TPrimAus > tAus;
  s.WpPrimaer = c;
  s.WpSekundaer = sekStrom;
  s.TPrimEin = tAus;
  s.TSekAus = s.TSekEin + (s.TSekAus - s.TSekEin) * k;
  if (drehzahlgeregelt && s.TSekAus <= s.TSekEin) s.TSekAus = s.TSekEin + MindestanhebungSek;
  s.SollTemp = ModusSekundaerstrom;
  wt.rechne(zeit, &s);
  s.SollTemp = ziel;
  return fein;
}
