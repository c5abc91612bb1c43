// The hot-water tanks in the product tables: the import of a table into the
// library folder of the class, the export columns, and the settings a tank
// hands to the tank that replaces it.
#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <span>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/feldbezug.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/brennstoffauswahl.h"
#include "plugins/storagelib/produkttabelle.h"
#include "plugins/storagelib/stdwwspeicher.h"

namespace {

// The columns of the family's table; `behalten` 0 blanks the value in the
// export line. The pressure-drop block stands twice.
struct TSpalte {
  const char* Name;
  bool Behalten;
};
constexpr TSpalte Druckspalten[] = {
    {"maxzuldruck", false}, {"Pruefdruck", false},  {"einfDruckverlkoeff", false}, {"quadrDruckverlkoeff", false},
    {"DruckverlverwWaermetr", false}, {"Minvolstrom", false}, {"Nennvolstrom", false}, {"maxVolstrom", false},
    {"Volwt", true},        {"APvol1", false},      {"Apdv1", false},  {"APvol2", false}, {"Apdv2", false},
    {"APvol3", false},      {"Apdv3", false},       {"APvol4", false}, {"Apdv4", false},  {"APvol5", false},
    {"Apdv5", false},       {"APvol6", false},      {"Apdv7", false},  {"APvol7", false}, {"Apdv8", false},
    {"APvol8", false},      {"Apdv9", false},       {"APvol9", false}, {"Apdv10", false}, {"APvol10", false},
};
constexpr TSpalte Hauptspalten[] = {
    {"Kommentar", true}, {"Bezeichnung", true}, {"Hersteller", true}, {"Mindestkennung", true}, {"Typ", true},
    {"Artikelnummer", false}, {"Gruppe", false}, {"Volumenfest", true}, {"HdurchD", true}, {"Dicke", true},
    {"lambda", true}, {"Volumenerrechnet", false}, {"Dm ohne iso", false}, {"Kippmass", false},
    {"HoEhen ohne Iso", false}, {"HoEhe mit Iso", false}, {"Boden", false}, {"Deckel", false},
    {"WTKoll unten", false}, {"WTKoll oben", false}, {"WT NH unten", false}, {"WT NH oben", false},
    {"Zirkulation", false}, {"HZRL", true}, {"HWTuRL", true}, {"HWTuVL", true}, {"HWToRL", true},
    {"HWToVL", true}, {"vpturbWT", true}, {"VZRL", true}, {"VWWAus", true}, {"VKWEin", true}, {"VWTuRL", true},
    {"VWTuVL", true}, {"VWToRL", true}, {"VWToVL", true}, {"Dauerleistung [W]", false}, {"rrrr", false},
    {"FKF", true}, {"FNH", true}, {"kafestKF", true}, {"kafestNH", true}, {"HFBein", true}, {"HFBaus", true},
    {"DTBaus", true}, {"DTBein", true}, {"HFKeinaus", true}, {"HFKab", true}, {"Tkab", true}, {"DTUVein", true},
    {"DTUVaus", true}, {"MitWTLanze", true}, {"HLanze", true}, {"HStabVorhanden", true}, {"HStabLstg", true},
    {"HStabLstgSpez", true}, {"HoEhe Hstab abs", false}, {"hHStab", true},
};

std::vector<TSpalte> spalten() {
  std::vector<TSpalte> alle(std::begin(Hauptspalten), std::end(Hauptspalten));
  alle.insert(alle.end(), std::begin(Druckspalten), std::end(Druckspalten));
  alle.insert(alle.end(), std::begin(Druckspalten), std::end(Druckspalten));
  return alle;
}

// The first occurrence of `alt` in any letter case replaced by `neu`.
void ersetzeErstes(std::string& text, std::string_view alt, std::string_view neu) {
  const std::string gross = Grossbuchstaben(text);
  const size_t pos = gross.find(Grossbuchstaben(alt));
  if (pos != std::string::npos) text.replace(pos, alt.size(), neu);
}

bool enthaelt(const std::string& text, std::string_view wort) {
  return Grossbuchstaben(text).find(Grossbuchstaben(wort)) != std::string::npos;
}

// The option word "<wort>=0" or "=1" switched to the flag.
void schalteWort(std::string& optionen, const std::string& wort, bool an) {
  if (an)
    ersetzeErstes(optionen, wort + "=0", wort + "=1");
  else
    ersetzeErstes(optionen, wort + "=1", wort + "=0");
}

std::string zahl(double wert) { return ZahlTextPunkt(wert); }

class TWWSpeicherImport : public TProduktimport {
 public:
  TWWSpeicherImport(TWWSpeicherParameter& p, TKomponentenKennung& kennung, std::string ordner)
      : m_p(p), m_kennung(kennung), m_ordner(std::move(ordner)) {}

  std::span<uint8_t> parameterbytes() override {
    return {reinterpret_cast<uint8_t*>(&m_p), sizeof(TWWSpeicherParameter)};
  }
  std::string zielordner() override { return m_ordner; }
  std::string fehlermeldung(const TSuchEintragData& zeile, const std::string&) override {
    return zeile.Feldname + "fehlgeschlagen! " + zeile.Datenzeile;
  }

  void liesZeile(TSuchEintragData& z) override {
    TWWSpeicherParameter& p = m_p;
    LiesProduktkennung(z, m_kennung);
    std::string optionen = m_kennung.Optionen.str();
    const std::string mindestkennung = z.GetAsString("Mindestkennung");
    if (!mindestkennung.empty()) optionen += ";" + mindestkennung;
    LiesExtrabild(z, m_kennung);

    p.Gruppe = z.GetAsString("Gruppe");
    p.DrainBack = z.GetAsBoolean("DrainBack");
    std::memset(p.Reserve0, 0, 5);
    const double liter = z.GetAsFloat("Volumenfest");
    // A tank without volume cannot be simulated, and the per-litre values
    // below would divide by it.
    if (!(liter > 0)) throw EFehlerhafteProduktzeile("Volumenfest");
    p.Volumenfest = liter / 1000;
    p.Volumenspez_proqm = 0.04;
    p.Volumenspez_proz = 0.5;
    p.HdurchD = z.GetAsFloat("HdurchD");
    p.Dicke = z.GetAsFloat("dicke") / 1000;
    p.lambda = z.GetAsFloat("lambda");
    p.VolumenSpezifisch = 0;

    p.HZRL = z.GetAsFloat("HZRL") / 100;
    p.HWToRL = z.GetAsFloat("HWToRL") / 100;
    p.HWToVL = z.GetAsFloat("HWToVL") / 100;
    p.HWTuRL = z.GetAsFloat("HWTuRL") / 100;
    p.HWTuVL = z.GetAsFloat("HWTuVL") / 100;
    p.VZRL = z.GetAsFloat("VZRL");
    p.VWToRL = z.GetAsFloat("VWToRL");
    p.VWToVL = z.GetAsFloat("VWToVL");
    p.VWTuRL = z.GetAsFloat("VWTuRL");
    p.VWTuVL = z.GetAsFloat("VWTuVL");
    p.VWWAus = z.GetAsFloat("VWWaus");
    p.VKWEin = z.GetAsFloat("VKWein");

    p.Zirkulation = 0;
    p.kaspezKF = 1.0;
    p.kafestKF = z.GetAsFloat("kafestKF");
    p.Volwt = z.GetAsFloat("Volwt") / 1000;
    if (p.kafestKF > 0) {
      p.kaKFspezifisch = 1;
      p.kaspezKF = p.kafestKF / liter;
    }
    p.kafestNH = z.GetAsFloat("kafestNH");
    p.kaNHspezifisch = 1;
    if (p.kafestNH > 0) {
      p.kaspezNH = p.kafestNH / liter;
    } else {
      // The table gives a per-litre value as a negative number.
      p.kaspezNH = p.kafestNH == 0 ? 1.0 : -p.kafestNH;
      p.kafestNH = liter * p.kaspezNH;
    }

    for (int32_t h = 0; h < StundenProTag; ++h) p.Ladestunden[static_cast<size_t>(h)] = h == 10 || h == 11 || h >= 16;
    p.SolltempFest = 0;
    p.LadezeitUnbegrenzt = 1;
    p.Solltemp = 0;

    p.HFBein = z.GetAsFloat("HFBein") / 100;
    p.HFBaus = z.GetAsFloat("HFBaus") / 100;
    p.DTBein = z.GetAsFloat("DTBein");
    p.DTBaus = z.GetAsFloat("DTBaus");
    p.HFKeinaus = z.GetAsFloat("HFKeinaus") / 100;
    p.HFKab = z.GetAsFloat("HFKab") / 100;
    p.Tkab = z.GetAsFloat("TKab");
    p.DTUVein = z.GetAsFloat("DTUVein");
    p.DTUVaus = z.GetAsFloat("DTUVaus");
    p.vpturbWT = z.GetAsFloat("vpturbWT");

    p.HStabVorhanden = static_cast<uint8_t>(z.GetAsInteger("HStabVorhanden"));
    const bool ganzesJahr = !z.GetAsString("HStabGanzeJahr").empty();
    for (int32_t tag = 1; tag <= TageImJahr; ++tag)
      p.HStabBetriebstage[static_cast<size_t>(tag - 1)] = ganzesJahr || (tag >= 121 && tag <= 243);
    if (!enthaelt(optionen, "Hstab=")) optionen += ";Hstab=0";
    if (p.HStabVorhanden == 1) ersetzeErstes(optionen, "Hstab=0", "Hstab=1");
    p.HStabLstg = z.GetAsFloat("HStabLstg");
    p.HStabLstgSpez = z.GetAsFloat("HStabLstgSpez") > 0;
    p.hHStab = z.GetAsFloat("hHStab") / 100;

    const bool brenner = z.GetAsString("BrennerVorhanden") == "1";
    p.BrennerVorhanden = brenner;
    p.BrennerBetriebstage.fill(1);
    p.BrennerHoehe = 0.1;
    p.BrennerLeistung = z.GetAsFloat("BrennerLeistung");
    std::memset(p.Reserve2424, 0, sizeof p.Reserve2424);
    p.Reserve2432 = 0;
    const int32_t brennstoff = z.GetAsInteger("Brennstoff");
    p.BrennerEtaHu = z.GetAsFloat("BrennerEtaHu");

    p.MitWTLanze = z.GetAsFloat("MitWTLanze") > 0;
    p.HLanze = z.GetAsFloat("HLanze") / 100;

    const std::string gruppe = m_kennung.Klassengruppe.str();
    if (!GleichOhneGross(gruppe, "hzgPufferspeicher")) schalteWort(optionen, "Lanze", p.MitWTLanze);
    if (GleichOhneGross(gruppe, "WWspmon")) schalteWort(optionen, "Brenner", brenner);
    if (!enthaelt(optionen, "DrainBack=")) optionen += ";DrainBack=0";
    if (p.DrainBack) ersetzeErstes(optionen, "DrainBack=0", "DrainBack=1");
    m_kennung.Optionen = optionen;
    m_kennung.Bibliotheksstatus = m_kennung.Hersteller.str() == "Standard" ? 3 : 1;
    // Last, since it reads the fuels database: a row that is faulty
    // otherwise never opens it.
    setzeBrennstoffNachIndex(brennstoff, p.Brennstoff);
  }

 private:
  TWWSpeicherParameter& m_p;
  TKomponentenKennung& m_kennung;
  std::string m_ordner;
};

}  // namespace

void TStdWWSpeicher::ladeKomponententabelle(const std::string& datei) {
  TVerwaltungsrec rec{};
  getVerwaltungsrec(rec);
  TWWSpeicherImport import(m_parameter, Kennung, rec.Ordner.str());
  LadeProdukttabelle(*this, Kennung, datei, import);
}

std::string TStdWWSpeicher::Kommentartext() const {
  std::string text = istBivalent() ? "Bivalent" : istMonovalent() ? "Monovalent" : "";
  if (m_parameter.MitWTLanze) text += " (Schichtenladesystem)";
  return text;
}

void TStdWWSpeicher::fuelleParameterliste(bool namen) {
  TStandardspeicher2::fuelleParameterliste(namen);
  const std::vector<TSpalte> alle = spalten();
  for (const TSpalte& s : alle) m_parameternamen.push_back(s.Name + std::string(namen ? "\t" : "="));
  if (namen) return;

  const auto setze = [&](const char* name, const std::string& wert) {
    const std::string eintrag = std::string(name) + "=";
    const auto pos = std::find(m_parameternamen.begin(), m_parameternamen.end(), eintrag);
    if (pos != m_parameternamen.end()) *pos = wert;
  };
  const TWWSpeicherParameter& p = m_parameter;
  setze("Kommentar", Kommentartext());
  setze("Bezeichnung", Kennung.Name.str());
  const std::string hersteller = Kennung.Hersteller.str();
  setze("Hersteller", NormierterHersteller(hersteller));
  const std::vector<std::string> teile = ZerlegeString(Kennung.Optionen.str(), '=');
  setze("Mindestkennung", "FA=" + (teile.size() >= 5 ? teile[4] : std::string(" ")));
  setze("Typ", Kennung.Typ.str());
  setze("Artikelnummer", Kennung.Code.str());
  setze("Gruppe", Kennung.Klassengruppe.str());
  setze("Volumenfest", zahl(p.Volumenfest * 1000));
  setze("HdurchD", zahl(p.HdurchD));
  setze("Dicke", zahl(p.Dicke * 1000));
  setze("lambda", zahl(p.lambda));
  setze("HZRL", zahl(p.HZRL * 100));
  setze("HWTuRL", zahl(p.HWTuRL * 100));
  setze("HWTuVL", zahl(p.HWTuVL * 100));
  setze("HWToRL", zahl(p.HWToRL * 100));
  setze("HWToVL", zahl(p.HWToVL * 100));
  setze("vpturbWT", zahl(p.vpturbWT));
  setze("VZRL", zahl(p.VZRL));
  setze("VWWAus", zahl(p.VWWAus));
  setze("VKWEin", zahl(p.VKWEin));
  setze("VWTuRL", zahl(p.VWTuRL));
  setze("VWTuVL", zahl(p.VWTuVL));
  setze("VWToRL", zahl(p.VWToRL));
  setze("VWToVL", zahl(p.VWToVL));
  setze("FKF", "0");
  setze("FNH", "0");
  setze("kafestKF", zahl(p.kafestKF));
  setze("kafestNH", zahl(p.kafestNH));
  setze("HFBein", zahl(p.HFBein * 100));
  setze("HFBaus", zahl(p.HFBaus * 100));
  setze("DTBaus", zahl(p.DTBaus));
  setze("DTBein", zahl(p.DTBein));
  setze("HFKeinaus", zahl(p.HFKeinaus * 100));
  setze("HFKab", zahl(p.HFKab * 100));
  setze("Tkab", zahl(p.Tkab));
  setze("DTUVein", zahl(p.DTUVein));
  setze("DTUVaus", zahl(p.DTUVaus));
  setze("MitWTLanze", p.MitWTLanze ? "1" : "0");
  setze("HLanze", zahl(p.HLanze * 100));
  setze("HStabVorhanden", std::to_string(p.HStabVorhanden));
  setze("HStabLstg", zahl(p.HStabLstg));
  setze("HStabLstgSpez", p.HStabLstgSpez ? "1" : "0");
  setze("hHStab", zahl(p.hHStab * 100));
  setze("Volwt", zahl(p.Volwt * 1000));
  setze("Volwt", "4");
  for (size_t i = 0; i < alle.size(); ++i)
    if (!alle[i].Behalten) m_parameternamen[i] = " ";
}

void TStdWWSpeicher::kopiereEinstellungen(const std::string& datei, bool schreiben, bool weiterleiten) {
  TWWSpeicherParameter& p = m_parameter;
  if (schreiben) {
    std::vector<std::string> zeilen = LeseZeilen(datei);
    const auto setze = [&](const std::string& name, const std::string& wert) {
      const auto gleich = [&](const std::string& z) { return z.rfind(name + "=", 0) == 0; };
      const auto pos = std::find_if(zeilen.begin(), zeilen.end(), gleich);
      if (pos != zeilen.end())
        *pos = name + "=" + wert;
      else
        zeilen.push_back(name + "=" + wert);
    };
    setze("Speichermaxtemperatur", zahl(p.Tkab));
    setze("AbsoluteSolltemperatur", p.SolltempFest ? "1" : "0");
    setze("SpeicherSolltemperatur", zahl(p.Solltemp));
    setze("Heizstab", p.HStabVorhanden == 0 ? "False" : p.HStabVorhanden == 1 ? "True" : "Not Allowed");
    std::string tage;
    for (uint8_t tag : p.HStabBetriebstage) tage += tag ? '1' : '0';
    setze("HeizstabBetrieb", tage);
    std::string inhalt;
    for (const std::string& z : zeilen) inhalt += z + "\r\n";
    SchreibeDateiSicher(datei, inhalt);
  } else {
    std::vector<std::string> zeilen = LeseZeilen(datei);
    const auto wert = [&](const std::string& name) {
      for (const std::string& z : zeilen)
        if (z.rfind(name + "=", 0) == 0) return z.substr(name.size() + 1);
      return std::string();
    };
    TVerwaltungsrec rec{};
    getVerwaltungsrec(rec);
    const bool nachfragen = rec.Flag2[0] != 0;
    const auto erlaubt = [&](const char* frage) {
      return !nachfragen ||
             MeldungsDialog(Format(_(frage), {Kennung.Name.str()}), mtConfirmation, mbYesNo, 0, mbYes) == mrYes;
    };
    if (erlaubt("Wollen Sie alle kopierten Einstellungen von %s einfuEgen?\r\nWaEhlen Sie nein bleiben alte "
                "Einstellungen erhalten und werden nicht uEberschrieben!\r\nAls da waEre: Speicher maximal "
                "Temperatur,\r\nAbsolute Solltemperatur,\r\nSpeicher Solltemperatur,\r\nHeizstab vorhanden?")) {
      // A value the file lacks keeps the tank's own.
      const auto lies = [&](const char* name, TFeldbezug<double> ziel) {
        const std::string text = wert(name);
        if (!text.empty()) ziel.schreibe(TextZuZahl(text));
      };
      lies("Speichermaxtemperatur", QUEL_FELDBEZUG(p.Tkab));
      double fest = p.SolltempFest;
      lies("AbsoluteSolltemperatur", QUEL_FELDBEZUG(fest));
      p.SolltempFest = fest != 0;
      lies("SpeicherSolltemperatur", QUEL_FELDBEZUG(p.Solltemp));
      const std::string heizstab = wert("Heizstab");
      if (heizstab == "True") p.HStabVorhanden = 1;
      if (heizstab == "False") p.HStabVorhanden = 0;
      if (heizstab == "Not Allowed") p.HStabVorhanden = 2;
    }
    if (erlaubt("Wollen Sie alle kopierten Einstellungen von %s einfuEgen?\r\nWaEhlen Sie nein bleiben alte "
                "Einstellungen erhalten und werden nicht uEberschrieben!\r\nAls da waEre: die "
                "Heizstabbetriebszeiten")) {
      const std::string tage = wert("HeizstabBetrieb");
      for (size_t i = 0; i < tage.size() && i < p.HStabBetriebstage.size(); ++i)
        p.HStabBetriebstage[i] = tage[i] == '1';
    }
  }
  TStandardspeicher2::kopiereEinstellungen(datei, schreiben, weiterleiten);
}
