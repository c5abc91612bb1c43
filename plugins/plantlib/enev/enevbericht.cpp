#include "plugins/plantlib/enev/enevbericht.h"

#include <array>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/berichte/berichtrahmen.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/plantlib/enev/enevsolarertragsgrafik.h"
#include "plugins/plantlib/enev/enevparameterblock.h"
#include "plugins/plantlib/enev/enevmodell.h"
#include "plugins/plantlib/enev/randbedingungliste.h"

namespace {

constexpr const char* TypText = "LL_TEXT";
constexpr const char* TypZahl = "LL_NUMERIC";
constexpr const char* TypSchalter = "LL_BOOLEAN";
constexpr const char* TypBild = "LL_DRAWING";

// Not translated: the report is German, as the regulation is.
constexpr std::string_view Haftungsausschluss =
    "Die Berechnungen wurden mit dem Simulationsprogramm für thermische Solaranlagen %s durchgeführt. Die "
    "Ergebnisse sind durch eine mathematische Modellrechnung mit einer variablen Zeitschrittweite von max. 6 "
    "Minuten ermittelt worden. Die Erträge sind für die Randbedingungen der EnEV 2009 und der DIN V 18599 "
    "ermittelt worden und entsprechen somit nicht den physikalisch sich einstellenden Werten.";

// Fixed decimals with the user's decimal separator and no thousands separator.
std::string zahl(double wert, int dezimalen) { return ZahlFest(wert, dezimalen, Zahlenformat().Dezimaltrenner); }

// The text of the stored choice (1 = first), translated; empty outside its
// table.
template <size_t N>
std::string auswahl(const std::array<const char*, N>& texte, uint8_t wahl) {
  return wahl >= 1 && wahl <= N ? _(texte[wahl - 1]) : std::string();
}

std::string mitProgrammtitel(std::string_view text) {
  std::string ergebnis(text);
  ergebnis.replace(ergebnis.find("%s"), 2, ProgrammTitel());
  return ergebnis;
}

// Every group has its name and both containers, the one it fills and the
// other left empty.
struct Gruppe {
  pugi::xml_node Variablen;
  pugi::xml_node Felder;
};

Gruppe neueGruppe(TXMLReport& bericht, const char* name) {
  pugi::xml_node gruppe = bericht.Wurzel().append_child("Gruppe");
  gruppe.append_child("Bezeichner").text().set(name);
  bericht.SetGruppe(gruppe);
  return {gruppe.append_child("Variablen"), gruppe.append_child("Felder")};
}

// Writes the rows of the current container.
class Schreiber {
 public:
  explicit Schreiber(TXMLReport& bericht) : m_bericht(bericht) {}

  void variable(const char* name, const std::string& wert, const char* typ) { m_bericht.SchreibeZeile(name, wert, typ); }
  void titel(const char* titel) { m_bericht.SchreibeZeile("Titel", titel, TypText); }
  // A row of texts: the first entry starts it, the others continue it.
  void zeile(std::initializer_list<std::pair<const char*, std::string>> eintraege) {
    bool erster = true;
    for (const auto& [name, text] : eintraege) {
      if (erster)
        m_bericht.SchreibeZeile(name, text, TypText);
      else
        m_bericht.Schreiber().XMLZeileErgaenzen(name, text, TypText);
      erster = false;
    }
  }
  void wert(const char* groesse, const std::string& wert) { zeile({{"Groesse", groesse}, {"wert", wert}}); }
  void abstand() { wert(" ", " "); }

 private:
  TXMLReport& m_bericht;
};

void schreibeKopfFussZeile(Schreiber& s, const Projekt& projekt, const EnEVModell& modell) {
  std::string zeile1, zeile2;
  LeseKopfzeilen(zeile1, zeile2);
  const TIniDatei ini(ProgrammIniDatei());
  s.variable("Hintergrundbild", Pfade().BinBilderpfad + "hintergrundbild.jpg", TypBild);
  s.variable("Projektitel", MitDoppelpunkt(_("Projektbericht")) + " " + projekt.Name, TypText);
  s.variable("QuelVersion", ProgrammTitel() + " " + ReleaseText(), TypText);
  s.variable("Name1", zeile1, TypText);
  s.variable("Name2", zeile2, TypText);
  s.variable("Projektname", projekt.Name, TypText);
  s.variable("Variantenname", modell.Solaranlage().getParametersatzname(), TypText);
  s.variable("Seite", "", TypText);
  s.variable("von", "", TypText);
  s.variable("Titel", "0", TypZahl);
  s.variable("Bild1Anzeigen", "", TypSchalter);
  s.variable("Bild1", "", TypBild);
  s.variable("Bild2", "", TypBild);
  s.variable("Bild3", "", TypBild);
  s.variable("LogoAnzeigen", ini.LiesBool("Drucken", "FirmenlogoAnzeigen", true) ? "T" : "F", TypSchalter);
  s.variable("Logo", ini.LiesString("Drucken", "Firmenlogo", ""), TypBild);
}

void schreibeHauptergebnisse(Schreiber& s) {
  s.variable("Titel_Zeile1", "Ermittlung des Solarertrags", TypText);
  s.variable("Titel_Zeile2", "nach EnEV 2009 und DIN V 18599", TypText);
  s.variable("Anmerkung", "Alle Werte in Kilowattstunden (kWh).", TypText);
  s.variable("ErgebnisGrafik", MitPfadtrenner(Pfade().Benutzerpfad) + EnEVSolarertragsgrafik, TypBild);
  s.variable("Disclaimer", mitProgrammtitel(Haftungsausschluss), TypText);
}

void schreibeErtraege(Schreiber& s, const EnEVModell& modell) {
  const EnEVEnergien& standard = modell.Standard().Energien();
  const EnEVEnergien& planung = modell.Planung().Energien();
  s.zeile({{"Header1", "Normrechengang mit Standardwerten"},
           {"Header2", "Normrechengang mit Planungswerten"},
           {"Header3", "Simulation"}});
  s.zeile({{"rowHeader", "Jährlicher Solarertrag"},
           {"wert1", zahl(standard.Solarertrag.Summe(), 0)},
           {"wert2", zahl(planung.Solarertrag.Summe(), 0)},
           {"wert3", zahl(modell.Simulation().Energien().Solarertrag.Summe(), 0)}});
  // The simulation computes no pump energy: it shows the planning value.
  s.zeile({{"rowHeader", "Hilfsenergie Solarpumpe"},
           {"wert1", zahl(standard.Solarpumpe, 0)},
           {"wert2", zahl(planung.Solarpumpe, 0)},
           {"wert3", zahl(planung.Solarpumpe, 0)}});
}

void schreibeHeizflaechen(Schreiber& s, const EnEVGebaeude& g) {
  if (g.Heizflaechenart == 1) {
    s.wert("Art der Heizgeräte:", "Freie Heizflächen (Heizkörper)");
    s.wert("Temperaturregelung:", auswahl(EnEVHK_Raumtemperaturregelungen, g.HK_Raumtemperaturregelung));
    s.wert("Übertemperatur:", auswahl(EnEVHK_Uebertemperaturen, g.HK_Uebertemperatur));
    s.wert("HK-Anordnung:", auswahl(EnEVHK_Anordnungen, g.HK_Anordnung));
  } else if (g.Heizflaechenart == 2) {
    s.wert("Art der Heizgeräte:", "Bauteilintegrierte Heizflächen (Flächenheizungen)");
    s.wert("Temperaturregelung:", auswahl(EnEVFH_Raumtemperaturregelungen, g.FH_Raumtemperaturregelung));
    s.wert("System:", auswahl(EnEVFH_Systeme, g.FH_System));
    s.wert("Dämmung:", auswahl(EnEVFH_Daemmungen, g.FH_Daemmung));
  }
}

void schreibeRandbedingungen(Schreiber& s, const EnEVModell& modell) {
  const EnEVGebaeude& g = modell.Gebaeude();
  const EnEVEnergien& standard = modell.Standard().Energien();
  s.titel("Klimadaten");
  s.wert("Klimadatensatz:", "Referenzklima der DIN V 18599-10");
  s.abstand();
  s.titel("Gebäude");
  s.wert("Gebäudetyp:", auswahl(EnEVHaustypen, g.Haustyp));
  s.wert("Charakteristische Länge:", zahl(g.GebaeudeLaenge, 2) + " m");
  s.wert("Charakteristische Breite:", zahl(g.GebaeudeBreite, 2) + " m");
  s.wert("Anzahl Etagen:", std::to_string(g.AnzahlEtagen));
  s.wert("Etagenhöhe:", zahl(g.Etagenhoehe, 2) + " m");
  s.wert("Beheizte Wohnfläche:", zahl(g.BeheizteWohnflaeche, 0) + " m²");
  s.wert("Nettogrundfläche:", zahl(g.Nettogrundflaeche(), 0) + " m²");
  s.abstand();
  s.titel("Warmwasserbereitung");
  s.wert("Erzeugerwärmeabgabe:", zahl(standard.Warmwasser_Erzeuger.Summe(), 0) + " kWh");
  s.wert("Nutzenergiebedarf für den gewählten Gebäudetyp:",
         zahl(standard.Warmwasser_Nutzenergie.Summe() / g.Nettogrundflaeche(), 0) + " kWh/(m²*a)");
  s.abstand();
  s.titel("Heizwärmebedarf");
  s.wert("Erzeugerwärmeabgabe:", zahl(standard.Heizwaerme_Erzeuger.Summe(), 0) + " kWh");
  schreibeHeizflaechen(s, g);
  s.abstand();
  s.titel("Randbedingungen");
}

void schreibeRandbedingungen2(Schreiber& s, const EnEVModell& modell) {
  s.zeile({{"Groesse", ""},
           {"wert1", "Standardwerte nach DIN V 18599"},
           {"wert2", "Planungswerte aus der Anlage"}});
  const RandbedingungListe liste(modell.Solaranlage(), modell.Gebaeude());
  for (const RandbedingungZeile& z : liste.Zeilen())
    s.zeile({{"Groesse", MitDoppelpunktAnsi(_(z.Bezeichnung.c_str()))},
             {"wert1", WertMitEinheit(z.Einheit, -1, z.Standardwert)},
             {"wert2", WertMitEinheit(z.Einheit, -1, z.Planungswert)}});
}

}  // namespace

void EnEVBericht::zeigeBericht(const EnEVModell& modell) {
  TXMLReport bericht(m_projekt);
  bericht.SetProjektdatei(MitPfadtrenner(Pfade().Programmpfad) + "Reports/Enev.lst");
  bericht.SetXmlDatei(MitPfadtrenner(Pfade().Benutzerpfad) + EnEVBerichtdatei);
  bericht.SetVariantenname(modell.Solaranlage().getParametersatzname());
  bericht.SetTitel(false);
  bericht.SetOhneTitelseite(false);
  // The chart of this model, not one a yield page left from another.
  if (modell.Standard().Energien().istGueltig() && modell.Planung().Energien().istGueltig())
    SpeichereEnEVSolarertragsgrafik(modell);
  if (!schreibeXml(bericht, modell)) {
    MeldungsDialog(_("Der Projektbericht kann nicht gestartet werden."), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  // A German report of its own: no help and none of the program's report
  // settings.
  TBerichtauftrag auftrag = bericht.Berichtauftrag();
  auftrag.Sprache = "deu";
  auftrag.HilfeKnopf = false;
  auftrag.Hilfedatei.clear();
  auftrag.Hilfekontext = 0;
  ZeigeBerichtAn(auftrag, true);
}

bool EnEVBericht::schreibeXml(TXMLReport& bericht, const EnEVModell& modell) {
  try {
    auto dokument = std::make_shared<pugi::xml_document>();
    dokument->append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
    bericht.SetDokument(dokument);
    bericht.SetWurzel(dokument->append_child("Projektbericht"));
    Schreiber s(bericht);
    Gruppe gruppe = neueGruppe(bericht, "KopfFussZeile");
    bericht.SetZeilenknoten(gruppe.Variablen);
    schreibeKopfFussZeile(s, m_projekt, modell);
    gruppe = neueGruppe(bericht, "Hauptergebnisse");
    bericht.SetZeilenknoten(gruppe.Variablen);
    schreibeHauptergebnisse(s);
    bericht.SetZeilenknoten(gruppe.Felder);
    schreibeErtraege(s, modell);
    bericht.SetZeilenknoten(neueGruppe(bericht, "Randbedingungen").Felder);
    schreibeRandbedingungen(s, modell);
    bericht.SetZeilenknoten(neueGruppe(bericht, "Randbedingungen2").Felder);
    schreibeRandbedingungen2(s, modell);
    return bericht.Speichere();
  } catch (const std::exception&) {
    return false;
  }
}
