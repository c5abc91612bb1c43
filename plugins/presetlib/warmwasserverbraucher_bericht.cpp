// The hot-water consumer after a run and for the design assistant: the
// report section, the annual summary and the quick design.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include <pugixml.hpp>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/berichte/berichtxml.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/basis/tagestexte.h"
#include "plugins/presetlib/berichtbildsichern.h"
#include "plugins/presetlib/warmwasserverbraucher.h"

namespace {

// Switched-on hours of the weekly circulation switch.
int32_t schaltstunden(const uint8_t (&zeile)[24]) {
  return static_cast<int32_t>(std::count_if(std::begin(zeile), std::end(zeile), [](uint8_t s) { return s != 0; }));
}

// Persons supplied at 1,400 Wh a day per person for the temperature lift
// dt [K] (1,400 / dt litres each); none without a lift.
double personenaequivalent(double tagesvolumen, double deltaT) {
  return deltaT > 0 ? tagesvolumen / (1400 / deltaT) : 0.0;
}

}  // namespace

void TWarmwasserverbraucher::getmaininfo(TMainInfo& info) {
  const TWWVerbraucherParameter& p = m_parameter;
  info.WWVerbraucheranz = 1;
  info.WWVerbraucherbez = Uebersetze(Kennung.Name.str());
  TWWVerbraucherInfo& v = info.WWVerbraucher[0];
  if (mitMessEnergieOderVolumen()) v.Lastprofil = _("gemaESZ Datenimport");
  else v.Lastprofil = m_lastgang != nullptr ? m_lastgang->getKennungPtr()->Name.str() : std::string();
  v.Tagesvolumen = m_tagesvolumen / 1000;
  v.Solltemperatur = p.Solltemperatur;
  v.Betriebstage = m_betriebstage;
  v.Zirkulation = p.Zirkulation != 0;
  v.Reserve = 0;
  int32_t wochenstunden = 0;
  for (const auto& zeile : p.ZirkZeiten) wochenstunden += schaltstunden(zeile);
  v.Zirkulationslaufzeit = wochenstunden / 7.0 * 3600;

  info.WWEnergie = m_jahresenergie;
  info.WWVerlusteberechnet = jahreswert(ErgZirk) * 3600;
  info.WWVerlustegeschaetzt = m_zirkVerlust;
  info.EBedarfWW = jahreswert(ErgBedarf);
  info.ELieferWW = jahreswert(ErgLieferung);
  info.EZirkVerluste = jahreswert(ErgZirk);
  if (p.mitKW != 0) {
    info.Kaltwasserbez = "Kaltwasser";
    info.KaltwasserFebruar = p.TKWFeb;
    info.KaltwasserAugust = p.TKWAug;
  }
  m_texte[0] = WertMitEinheit("T", -1, p.Solltemperatur);
  m_texte[1] = ErsetzeAlle(WertMitEinheit("Liter", -1, p.TagesVerbrauch / 1000) + "/" + _("Tag"), " l/",
                           " " + _("Liter") + "/");
  m_beschriftungsversatz = {0, -8};
}

void TWarmwasserverbraucher::SchreibeBericht(pugi::xml_node& bericht) {
  const TWWVerbraucherParameter& p = m_parameter;
  const pugi::xml_node felder = XMLGruppe(bericht);
  TBerichtSchreiber s;
  const auto zeilen = [&](const std::string& titel, const std::vector<std::string>& texte) {
    for (size_t i = 0; i < texte.size(); ++i) s.XMLTextWert(felder, i == 0 ? MitDoppelpunkt(titel) : "", texte[i]);
  };

  s.XMLZeile(felder, "Titel", Uebersetze(Kennung.Name.str()), "LL_TEXT");
  s.XMLZeileErgaenzen("Bild", BerichtbildSichern(*this), "LL_IMAGE");
  s.XMLZeileErgaenzen("leer1", "s", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Warmwasserverbrauch"), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("Durchschnittlicher Tagesverbrauch")),
                         WertMitEinheit("Liter", -1, m_tagesvolumen / 1000));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Jahresverbrauch")), WertMitEinheit("Liter", -1, p.Jahresverbrauch / 1000));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Maximaler Tagesverbrauch")), WertMitEinheit("Liter", -1, m_maxTag));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Solltemperatur")), WertMitEinheit("T", -1, p.Solltemperatur));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Kaltwassertemperatur")),
                WertMitEinheit("T", -1, p.TKWFeb) + "  /  " + WertMitEinheit("T", -1, p.TKWAug));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Jahresenergiebedarf")), WertMitEinheit("Eth", -1, m_jahresenergie));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Betriebstage")), std::to_string(m_betriebstage) + " " + _("Tage"));
  zeilen(_("Kein Betrieb"), Betriebstagetext(std::span<const uint8_t, 365>(p.Betriebstage)));

  if (p.Zirkulation == 0) {
    s.XMLZeile(felder, "leer", ".+", "LL_TEXT");
    s.XMLZeileErgaenzen("Zwischentitel", _("Zirkulation"), "LL_TEXT");
    s.XMLTextWertErgaenzen(_("-keine Zirkulation vorhanden-"), "");
    return;
  }
  s.XMLZeile(felder, "leer", ".-", "LL_TEXT");
  s.XMLZeileErgaenzen("Zwischentitel", _("Zirkulation"), "LL_TEXT");
  s.XMLTextWertErgaenzen(MitDoppelpunkt(_("einfache LaEnge des Rohrnetzes")), WertMitEinheit("l", -1, p.ZirkLaenge));
  s.XMLTextWert(felder, MitDoppelpunkt(_("Temperaturspreizung Vor-/RuEcklauf")),
                WertMitEinheit("DT", -1, p.ZirkSpreizung));
  s.XMLTextWert(felder, MitDoppelpunkt(_("spezifische Verluste")), WertMitEinheit("Q_Meter", -1, p.ZirkVerlust));
  const bool gemessen = messdatenAktiv() && m_messdaten->MitZirkulation != 0;
  s.XMLTextWert(felder, MitDoppelpunkt(_("Jahresverluste (geschaEtzt)")),
                WertMitEinheit("Eth", -1, gemessen ? jahreswert(ErgZirk) * 3600 : m_zirkVerlust));

  std::vector<std::string> zeiten;
  if (p.ZirkAlleTageGleich != 0) {
    zeiten = Stundenbereichetext(0, std::span<const uint8_t, 24>(p.ZirkZeiten[0]));
  } else {
    for (int32_t tag = 0; tag < 7; ++tag) {
      std::string name;
      getWochentagKurz(tag, name);
      const int32_t stunden = schaltstunden(p.ZirkZeiten[tag]);
      zeiten.push_back(name + (stunden < 10 ? ":    " : ": ") + std::to_string(stunden) + " " + _("Stunden"));
    }
  }
  zeilen(_("TaEgliche Betriebszeiten"), zeiten);
}

// Mode 2 takes the assistant's answers and a load profile, mode 1 answers
// with the consumer's values, mode 3 hands over the daily energies.
void TWarmwasserverbraucher::TSSchnellauslegung(int32_t modus, void* daten) {
  if (daten == nullptr) return;
  auto& assi = *static_cast<TQUEL_assiData*>(daten);
  TWWVerbraucherParameter& p = m_parameter;
  switch (modus) {
    case 1:
      assi.Personenaequivalent =
          personenaequivalent(p.TagesVerbrauch, p.Solltemperatur - (assi.KaltwasserFebruar + assi.KaltwasserAugust) / 2);
      assi.Zirkulation = p.Zirkulation;
      assi.WWTemperatur = p.Solltemperatur;
      assi.WWBedarfTag = p.TagesVerbrauch;
      assi.VerbraucherGefuellt = 1;
      break;
    case 2: {
      p.Solltemperatur = assi.WWTemperatur;
      p.TKWFeb = assi.KaltwasserFebruar;
      p.TKWAug = assi.KaltwasserAugust;
      p.Zirkulation = assi.Zirkulation;
      p.TagesVerbrauch = assi.WWBedarfTag;
      std::memcpy(&p.ZirkAlleTageGleich, assi.Zirkulationsparameter, WWZirkulationsblock);
      const bool eigeneDatei = !assi.Lastprofildatei.leer();
      std::string name;
      if (eigeneDatei) {
        std::memcpy(p.Betriebstage, assi.WWBetriebstage, sizeof p.Betriebstage);
        name = assi.Lastprofildatei.str();
      } else {
        name = assi.Personenaequivalent >= 12 ? "Mehrfamilienhaus.kom" : "Einfamilienhaus morgens.kom";
      }
      const std::string datei = Lastgangordner() + name;
      std::error_code fehler;
      if (!std::filesystem::is_regular_file(datei, fehler)) {
        ZeigeNachricht((eigeneDatei ? _("Lastgang nicht gefunden:") : std::string("Lastgang nicht gefunden:")) + datei);
        return;
      }
      ersetzeLastgang(datei);
      break;
    }
    case 3:
      QUEL_KOPIERE_FELD(assi.WWBedarf, m_tagesenergie);
      break;
    default:
      break;
  }
}
