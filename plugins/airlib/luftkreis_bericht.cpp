// What the air-collector circuit reports: the annual summary and the report
// section.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "foundation/anlagen/maininfo.h"
#include "foundation/berichte/berichtbild.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/airlib/luftkreis.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double GradProRad = 180.0 / pi;

// Installed thermal power per m² of gross area, as the liquid collector
// loops count it [kW/m²].
constexpr double LeistungProFlaeche = 0.7;

// Day 1..365 of the year as a date, month "/" day where the month comes
// first, else day "." month ".".
std::string datum(int32_t tag) {
  TSimZeit z;
  SetzeMinute((std::clamp(tag, 1, 365) - 1) * MinutenProTag, z);
  const std::string t = std::to_string(z.Tag), m = std::to_string(z.Monat);
  return DatumTagZuerst ? t + "." + m + "." : m + "/" + t;
}

}  // namespace

void QuelarAirCircuit::getmaininfo(TMainInfo& info) {
  const TLuftkreisParameter& p = m_parameter;
  const bool pv = m_kollektorparameter != nullptr && m_kollektorparameter->PVVentilator != 0;
  info.mitLuftkollektoren = true;
  info.VentilatorleistungProReihe = pv ? 0.0 : p.Nennleistung;
  info.Gesamtventilatorleistung = p.Nennleistung * p.AnzahlReihen;
  info.VolumenstromProReihe = p.Nennvolumenstrom;
  info.Gesamtvolumenstrom = p.Nennvolumenstrom * p.AnzahlReihen;
  if (m_kollektor != nullptr) m_kollektor->getmaininfo(info);

  // South of the equator, or without a site, the azimuth is told as seen
  // from there: turned by half a circle.
  TKollektorfeldInfo& feld = info.Kollektorfelder[0];
  feld.Anzahl = p.KollektorenProReihe * p.AnzahlReihen;
  feld.Aufstellwinkel = p.Neigung;
  feld.Azimut = m_wetter != nullptr && m_wetter->Breitengrad >= 0 ? p.Azimut
                : p.Azimut > 0                                     ? p.Azimut - pi
                                                                   : p.Azimut + pi;
  feld.Bruttoflaeche = p.Bruttoflaeche;
  feld.Bezugsflaeche = p.Bezugsflaeche;

  if (m_kollektor != nullptr) {
    const TErgrecListe& e = m_kollektor->getErgrecListe();
    info.GKollektor += e[QuelarAirCollector::ErgGBezug]->Jahr;
    info.EKollektorfeld = e[QuelarAirCollector::ErgDHLuft]->Jahr;
  }
  if (p.Bezugsflaeche != 0) info.GKollektorspez = info.GKollektor / p.Bezugsflaeche;
  info.Bruttoflaeche = feld.Bruttoflaeche;
  info.Bezugsflaeche = feld.Bezugsflaeche;
  info.InstallierteKollLeistung = info.Bruttoflaeche * LeistungProFlaeche;
  info.EKollektorkreis = m_ergrecs[ErgDHLuft]->Jahr;
  info.EKollektorkreisspez = p.Bezugsflaeche != 0 ? info.EKollektorkreis / p.Bezugsflaeche : 0.0;
  info.EElektrischeHilfsenergie = m_ergrecs[ErgVentStrom]->Jahr;
  info.StundenVentilatorInBetrieb = m_ergrecs[ErgVent]->Jahr * info.tgesamt / 60.0;

  // The collector's designation; a collector without one (not taken from
  // the product data) is named by what it is.
  std::string typ;
  if (m_kollektor != nullptr) {
    const TKomponentenKennung& k = *m_kollektor->getKennungPtr();
    typ = Uebersetze(Trim(k.Typ.str()).empty() ? k.Name.str() : k.Typ.str());
  }
  m_texte[0] = std::to_string(static_cast<int64_t>(std::nearbyint(p.AnzahlReihen))) + " x " + typ;
  m_texte[1] = _("GesamtbruttoflaEche") + " " + WertMitEinheit("F", 2, p.Bruttoflaeche);
  m_beschriftungsversatz = {-2, -30};
}

void QuelarAirCircuit::SchreibeBericht(pugi::xml_node& bericht) {
  const TLuftkreisParameter& p = m_parameter;
  TBerichtSchreiber s;
  const pugi::xml_node felder = XMLGruppe(bericht);
  const auto leer = [&] { s.XMLTextWert(felder, "", ""); };
  const auto abschnitt = [&](const char* nummer, const std::string& titel) {
    s.XMLZeile(felder, "leer", nummer, "LL_TEXT");
    s.XMLZeileErgaenzen("Zwischentitel", titel, "LL_TEXT");
  };
  const auto zeile = [&](const char* text, const std::string& wert) { s.XMLTextWert(felder, Uebersetze(text), wert); };

  leer();
  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", GespeichertesBerichtsbild(getBild(), this, Kennung.Klassenname.str(), ".bmp"),
                      "LL_IMAGE");

  leer();
  abschnitt("1", _("Parameter"));
  zeile(N_("Anzahl der Kollektoren pro Reihe"), ZahlText(p.KollektorenProReihe));
  zeile(N_("Anzahl Reihen"), ZahlText(p.AnzahlReihen));
  zeile(N_("GesamtbruttoflaEche"), WertMitEinheit("F", 2, p.Bruttoflaeche));
  zeile(N_("GesamtbezugsflaEche"), WertMitEinheit("F", 2, p.Bezugsflaeche));
  zeile(N_("Analagebetrieb"), p.Umluft != 0 ? _("Umluft") : _("Frischluft"));

  leer();
  abschnitt("1", _("Aufstellung"));
  zeile(N_("Azimut"), WertMitEinheit("Gr", 2, p.Azimut * GradProRad));
  zeile(N_("Neigung"), WertMitEinheit("Gr", 2, p.Neigung * GradProRad));

  leer();
  abschnitt("1", _("Ventilator"));
  zeile(N_("Volumenstrom pro Reihe"), WertMitEinheit("Luftstrom", 0, p.Nennvolumenstrom));
  zeile(N_("Gesamtvolumenstrom"), WertMitEinheit("Luftstrom", 0, p.Nennvolumenstrom * p.AnzahlReihen));
  if (m_kollektorparameter != nullptr && m_kollektorparameter->PVVentilator != 0)
    zeile(N_("PV-betriebener Ventilator"), "");
  else
    zeile(N_("Nennleistung pro Reihe"), WertMitEinheit("Pel", 2, p.Nennleistung));

  const auto steuerung = [&](const char* nummer, const char* art, double ein, double aus) {
    leer();
    abschnitt(nummer, _("Steuerung") + ": " + Uebersetze(art));
    zeile(N_("Ventilator ein (bzw. Referenztemperatur)"), WertMitEinheit("T", 1, ein));
    zeile(N_("Ventilator aus (bzw. Referenztemperatur)"), WertMitEinheit("T", 1, aus));
  };
  steuerung("2", N_("Solare Luftheizung"), p.dTEinHeizung, p.dTAusHeizung);
  zeile(N_("Maximalraumtemperatur: "), WertMitEinheit("T", 1, p.MaxRaumtemperatur));
  if (p.MaxRaumtempNachProfil != 0) {
    zeile(N_("Maximalraumtemperatur nach GebaEude-Nutzungsprofil"), "");
    s.XMLTextWert(felder,
                  "    " + WertMitEinheit("T", 1, p.Ueberhitzung) + " " + _("uEber GebaEude-Solltemperatur"),
                  _("von") + " " + datum(p.ProfilVonTag) + " - " + _("bis") + " " + datum(p.ProfilBisTag));
  }
  if (p.mitWarmwasser != 0) {
    steuerung("1", N_("Solares Warmwasser"), p.dTEinWarmwasser, p.dTAusWarmwasser);
    zeile(N_("Maximalspeichertemperatur: "), WertMitEinheit("T", 1, p.MaxSpeichertemperatur));
  }

  // The ducts; their insulation's conductivity in the units of a
  // conductivity, W/(m K).
  static constexpr const char* Kanalnamen[] = {
      N_("Luftkanal: von GebaEude zu Kollektor (DrausZen)"),
      N_("Luftkanal: von Kollektor zu GebaEude (DrausZen)"),
      N_("Luftkanal: Lufteinlass durch GebaEude (Innen)"),
      N_("Luftkanal: vor Luft-Wasser WT (Innen)"),
      N_("Luftkanal: nach Luft-Wasser WT (Innen)"),
  };
  const auto kanal = [&](TLuftkanalIndex i) {
    const TLuftkanal& k = p.Luftkanaele[i];
    abschnitt("1", Uebersetze(Kanalnamen[i]));
    s.XMLTextWert(felder, _("LaEnge") + " ", WertMitEinheit("l", 1, k.Laenge));
    s.XMLTextWert(felder, _("Dicke der WaErmedaEmmung") + " ", WertMitEinheit("l", 1, k.Daemmdicke));
    s.XMLTextWert(felder, _("WaErmeleitzahl der WaErmedaEmmung") + " ", WertMitEinheit("spVerK", 3, k.Lambda));
  };
  leer();
  kanal(KanalZuluft);
  kanal(KanalGebaeudeKollektor);
  leer();
  kanal(KanalKollektorGebaeude);
  if (p.mitWarmwasser != 0) {
    leer();
    kanal(KanalVorWT);
    kanal(KanalNachWT);
  }
}
