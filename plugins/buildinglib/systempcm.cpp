// The comparison of a reference and a PCM building as a system: its places,
// defaults, the building input document, the preparation and set-up of a
// run, the step, the question of its dialog, the balance check and the
// scheme.
#include "plugins/buildinglib/systempcm.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/buildinglib/auslegungstemperaturen.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t Klassenindex = 4;  // row of buildinglib's class table
constexpr const char* Klassenname = "TSystemPCM";
constexpr const char* Merkmale = "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=0;Puffer=0";
constexpr const char* Parametersatzname = "Ref- und PCM-System";

constexpr TPunkt Schema{400, 280};       // the picture [px]
constexpr TPunkt Beschriftung{50, 10};   // the caption in the picture [px]
constexpr TPunkt ReferenzAbstand{10, 30};
constexpr TPunkt PCMAbstand{210, 30};
constexpr size_t Dokumentpfadlaenge = 50;  // the document's folder at the foot of the picture [characters]

constexpr int32_t KeinZaehler = INT32_MIN;
// Where the weather's step record holds the outside temperature.
constexpr size_t WetterschrittTemperatur = 5;

// The output flag of a record that the result selection does not offer.
constexpr uint8_t NichtAngeboten = 3;
// The rooms' results of each building: kind (0 temperature, 35 a count),
// long and short name.
struct TVergleichsergebnisname {
  int32_t Art;
  const char* Langname;
  const char* Kurzname;
};
constexpr TVergleichsergebnisname Vergleichsergebnisse[2][PCMErgebnisseJeGebaeude] = {
    {{0, N_("Mittlere operative Raumtemperatur Referenz"), "Top Mittel Ref"},
     {0, N_("HoEchste operative Raumtemperatur Referenz"), "Top Max Ref"},
     {35, N_("Stunden uEber der Komfortgrenze Referenz"), "Std Komfort Ref"}},
    {{0, N_("Mittlere operative Raumtemperatur PCM"), "Top Mittel PCM"},
     {0, N_("HoEchste operative Raumtemperatur PCM"), "Top Max PCM"},
     {35, N_("Stunden uEber der Komfortgrenze PCM"), "Std Komfort PCM"}}};

size_t ergebnisplatz(size_t gebaeude, TSystemPCMErgebnis e) { return e + gebaeude * PCMErgebnisseJeGebaeude; }

// The running mean of a day: α of the day before's running mean and 1 − α
// of its daily mean.
constexpr double Alpha = 0.8;
constexpr int32_t ErsterMitteltag = 200;

}  // namespace

void TSystemPCM::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                      int32_t x, int32_t y) {
  TStdSA::init(voll, name, fenster, owner, x, y);
  Wetterkomponente = nullptr;
  m_gebaeude = {};
  Parameterblock = &m_parameter;
  Kennung.Parametergroesse = sizeof m_parameter;
  fuegeErgebnisHinzu(m_ergrecs, 0, ErgrecImmerAusgeben, _("Tgleitend EN 15251"), "Tgl", 0);
  for (const auto& gebaeude : Vergleichsergebnisse)
    for (const TVergleichsergebnisname& e : gebaeude)
      fuegeErgebnisHinzu(m_ergrecs, e.Art, NichtAngeboten, Uebersetze(e.Langname), e.Kurzname, 0);
  Kennung.Typ = "PCM1";
  m_imHauptprogramm = istImHauptprogramm();
  if (!voll) return;

  SetzeSystemkennung(Kennung, name, Klassenname, Klassenindex, Merkmale);
  Kennung.Typ = "PCM1";
  for (const TPlatzregel& p : SystemPCMPlaetze) erzeugeNaechstenPlatz(p.Name);
  if (m_unterkomponenten[PCMPlatzWetter]) m_unterkomponenten[PCMPlatzWetter]->getparams(&m_wetter);
  setzekomponenten();
}

std::span<const TPlatzregel> TSystemPCM::Platzregeln() const { return SystemPCMPlaetze; }

void TSystemPCM::setzekomponenten() {
  const auto platz = [this](size_t i) {
    return i < m_unterkomponenten.size() ? m_unterkomponenten[i].get() : nullptr;
  };
  Wetterkomponente = platz(PCMPlatzWetter);
  m_gebaeude[0] = dynamic_cast<TGebaeude*>(platz(PCMPlatzReferenz));
  m_gebaeude[1] = dynamic_cast<TGebaeude*>(platz(PCMPlatzPCM));
}

bool TSystemPCM::vollstaendig() const {
  return Wetterkomponente != nullptr && m_gebaeude[0] != nullptr && m_gebaeude[1] != nullptr;
}

void TSystemPCM::setzedefaultwerte(int32_t modus, void* daten) {
  TStdSA::setzedefaultwerte(modus, daten);
  if (modus != 0) return;
  m_parameter = TSystemPCMdata{};
  m_parameter.TUmgebung = 20.0;
  m_parameter.Merker9 = 1;
  m_parameter.Minutenschritt = 1;
}

void TSystemPCM::getparams(TSatz daten) {
  if (!daten.Leer()) TStdSA::getparams(daten);
}

void TSystemPCM::geturkompdata(uint8_t id, void* daten) {
  TStdSA::geturkompdata(id, daten);
  if (id == DatenIdZeitschritt && daten != nullptr) *static_cast<int32_t*>(daten) = 1;
}

bool TSystemPCM::getladeinfoZeile(Ladeinfo& info) {
  Kennung.BildnameFest = 0;
  Kennung.Typ = "PCM1";
  return TStdSA::getladeinfoZeile(info);
}

void TSystemPCM::laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
                       TFensterHandleRef fenster) {
  TStdSA::laden(mitUnterkomponenten, owner, puffer, fenster);
  if (!mitUnterkomponenten) return;
  setzekomponenten();
  ladeEingabedaten(Eingabedatei());
  Kennung.Name = Parametersatzname;
}

bool TSystemPCM::istImHauptprogramm() { return Pfade().ImHauptprogramm; }

std::string TSystemPCM::Arbeitsverzeichnis() {
  if (istImHauptprogramm()) return Pfade().Programmpfad;
  return DokumenteOrdner() + "/" + ProgrammNameUndVersion() + "/Projects/";
}

std::string TSystemPCM::Eingabedatei() {
  const std::string& benutzer = Pfade().Benutzerpfad;
  if (!benutzer.empty()) {
    const std::string eigene = MitPfadtrenner(benutzer) + PCMEingabedatei;
    std::error_code fehler;
    if (fs::is_regular_file(eigene, fehler)) return eigene;
  }
  return MitPfadtrenner(Arbeitsverzeichnis()) + PCMEingabedatei;
}

bool TSystemPCM::ladeEingabedaten(const std::string& datei) {
  try {
    bindeEingabedaten(datei);
    return true;
  } catch (const std::exception& e) {
    MeldungsDialog(e.what(), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
}

void TSystemPCM::bindeEingabedaten(const std::string& datei) {
  m_dokument.reset();
  m_eingabedokument = datei;
  m_pcmVariante = false;
  std::optional<TXMLProjekt> projekt;
  try {
    projekt = LadeProjekt(datei);
  } catch (const std::exception& e) {
    throw EInitialization(N_("Die GebaEudedaten \"%s\" koEnnen nicht gelesen werden: %s"), {datei, e.what()});
  }
  if (!vollstaendig())
    throw EInitialization(N_("Die GebaEudedaten \"%s\" koEnnen nicht zugeordnet werden: ein GebaEude der Anlage fehlt."),
                          {datei});
  try {
    if (!m_imHauptprogramm) waehleWetterdatei(projekt->MeteoDatei());
    TGebaeude& referenz = *m_gebaeude[0];
    referenz.Variantenknoten = projekt->Referenzsystem();
    referenz.Datensatzknoten = projekt->Datensaetze();
    referenz.setparams(&m_puffer.Referenz);
    TGebaeude& pcm = *m_gebaeude[1];
    pcm.Variantenknoten = projekt->PCMSystem();
    m_pcmVariante = projekt->PCMSystem().Energietechnik().Heizung().HatWert("HatNachtabsenkung");
    pcm.Datensatzknoten = projekt->Datensaetze();
    pcm.setparams(&m_puffer.PCM);
  } catch (const std::exception& e) {
    m_pcmVariante = false;
    throw EInitialization(N_("Die GebaEudedaten \"%s\" koEnnen nicht zugeordnet werden: %s"), {datei, e.what()});
  }
  m_dokument = std::move(projekt);
}

namespace {

// The name with the extension `von` (compared without regard to case)
// changed to `nach`, written in the case of the old one; nullopt when it has
// another extension.
std::optional<std::string> ersetzeEndung(const std::string& name, const char* von, std::string nach) {
  const fs::path pfad(name);
  const std::string endung = pfad.extension().string();
  if (!GleichOhneGross(endung, von)) return std::nullopt;
  if (std::isupper(static_cast<unsigned char>(endung.back())))
    for (char& c : nach) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return fs::path(pfad).replace_extension(nach).string();
}

}  // namespace

std::string TSystemPCM::Wetterdateiname(const std::string& datei) {
  const std::string name = ersetzeEndung(datei, ".wbs", ".wbv").value_or(datei);
  if (const std::optional<std::string> dat = ersetzeEndung(name, ".wbv", ".dat")) {
    std::error_code fehler;
    if (fs::is_regular_file(*dat, fehler)) return *dat;
  }
  return name;
}

void TSystemPCM::waehleWetterdatei(const std::string& datei) {
  if (m_imHauptprogramm) return;
  const std::string name = Wetterdateiname(datei);
  std::error_code fehler;
  if (!fs::is_regular_file(name, fehler)) DebugMeldung("Failed Assertion: \"File exists: " + name + " \"");
  const std::string ordner = fs::path(name).parent_path().string();
  if (!ordner.empty()) Pfade().Wetterpfad = MitPfadtrenner(ordner);
  TWetterAuswahl auswahl;
  auswahl.Wetterdatei = name;
  auswahl.Standort = " - ";
  if (Wetterkomponente != nullptr) Wetterkomponente->setparams(&auswahl);
}

std::array<double, 365> TSystemPCM::GleitendesMittel(const double (&m)[365]) {
  std::array<double, 365> r;
  std::copy(std::begin(m), std::end(m), r.begin());
  for (int32_t q = ErsterMitteltag; q < ErsterMitteltag + 530; ++q) {
    const size_t vorher = static_cast<size_t>((q - 1) % 365);
    r[static_cast<size_t>(q % 365)] = (1.0 - Alpha) * m[vorher] + Alpha * r[vorher];
  }
  return r;
}

void TSystemPCM::vorausrechne(void* daten, bool& bereit, void*) {
  if (!MeldeLeerenPlatz(*this) || !vollstaendig()) {
    bereit = false;
    return;
  }
  if (!m_dokument && !ladeEingabedaten(Eingabedatei())) {
    bereit = false;
    return;
  }
  if (!BereiteWetterVor(*Wetterkomponente, daten, &Systemdatenblock().Datenimport, m_wetter)) {
    bereit = false;
    return;
  }
  m_gleitend = GleitendesMittel(m_wetter.Tagesmittel);
  m_wetter.Normaussentemperatur = Normauslegungstemperatur(**m_wetter.Stundenwerte);
  m_gebaeude[0]->vorausrechne(&m_wetter, bereit, nullptr);
  if (bereit) m_gebaeude[1]->vorausrechne(&m_wetter, bereit, nullptr);
}

// A full start reads the document again, so that a file changed since it
// was loaded counts, and then builds the buildings' networks from it: a
// document read after the networks were built would leave the run on the
// old document's networks and the new one's profiles.
void TSystemPCM::initrechne(bool voll, void* daten) {
  try {
    if (!vollstaendig())
      throw EInitialization(N_("Die Anlage kann nicht gerechnet werden: die Komponente \"%s\" fehlt."),
                            {Wetterkomponente == nullptr ? "Wetter" : "gebaeude"});
    if (voll) bindeEingabedaten(Eingabedatei());
    starte(voll, daten);
  } catch (const EInitialization&) {
    throw;
  } catch (const std::exception& e) {
    throw EInitialization(std::string(Klassenname) + ".Initrechne: " + e.what());
  }
}

void TSystemPCM::starte(bool voll, void* daten) {
  if (daten != nullptr) {
    auto& puffer = *static_cast<TPCMStundenpuffer*>(daten);
    m_gebaeude[0]->setparams(&puffer.Referenz);
    m_gebaeude[1]->setparams(&puffer.PCM);
  }
  Wetterkomponente->initrechne(voll, nullptr);
  m_gebaeude[0]->initrechne(voll, &m_schritte[0]);
  if (!voll || m_pcmVariante) m_gebaeude[1]->initrechne(voll, &m_schritte[1]);
  TStdSA::initrechne(voll, nullptr);
  for (size_t i = 0; i < m_raeume.size(); ++i) m_raeume[i] = PufferraeumeVon(*m_gebaeude[i]);
  m_letzterZaehler = KeinZaehler;
  if (!voll) return;
  m_schritte = {};
  m_gesichert = {};
  m_wetterschritt = {};
  m_komfort = {};
  m_komfortGesichert = {};
}

void TSystemPCM::rechne(const TSimZeit& zeit, void*) {
  try {
    if (zeit.Zaehler == m_letzterZaehler) {
      m_schritte = m_gesichert;
      m_komfort = m_komfortGesichert;
    } else {
      m_gesichert = m_schritte;
      m_komfortGesichert = m_komfort;
    }
    m_letzterZaehler = zeit.Zaehler;
    if (m_imHauptprogramm) pruefeFeinschritt(zeit);
    Wetterkomponente->rechne(zeit, m_wetterschritt.data());
    const double gleitend = m_gleitend[static_cast<size_t>((zeit.TagDesJahres + 364) % 365)];
    const size_t anzahl = m_pcmVariante ? 2 : 1;
    for (size_t i = 0; i < anzahl; ++i) {
      m_schritte[i].TAussen = m_wetterschritt[WetterschrittTemperatur];
      m_schritte[i].TAussenGleitend = gleitend;
      m_gebaeude[i]->rechne(zeit, &m_schritte[i]);
    }
    // The buildings began their buffers with the hour's first step.
    if ((zeit.MinuteDesTages + zeit.Schritt) % 60 == 0) {
      const std::array<const TStundenpuffer*, 2> puffer = {&m_puffer.Referenz, &m_puffer.PCM};
      for (size_t i = 0; i < anzahl; ++i) m_komfort[i].Stunde(*puffer[i], m_raeume[i], zeit.Monat - 1);
    }
    m_ergrecs[0]->Wert = gleitend;
    Schrittwerte.Schrittminuten = zeit.Schritt;
    TStdSA::rechne(zeit, &Schrittwerte);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSystemPCM::nachrechne(int32_t wert) {
  TStdSA::nachrechne(wert);
  for (size_t i = 0; i < m_komfort.size(); ++i) {
    const TKomfortjahr& k = m_komfort[i];
    Ergrec& mittel = *m_ergrecs[ergebnisplatz(i, PCMErgTMittel)];
    Ergrec& spitze = *m_ergrecs[ergebnisplatz(i, PCMErgTMax)];
    Ergrec& stunden = *m_ergrecs[ergebnisplatz(i, PCMErgStundenKomfort)];
    for (int32_t m = 0; m < 12; ++m) {
      mittel.Monat[m] = k.Mittel(m);
      spitze.Monat[m] = k.Spitze(m);
      stunden.Monat[m] = k.StundenUeberKomfort(m);
    }
    mittel.Jahr = k.Mittel(-1);
    spitze.Jahr = k.Spitze(-1);
    stunden.Jahr = k.StundenUeberKomfort(-1);
  }
}

void TSystemPCM::getmaininfo(TMainInfo& info) {
  TGebaeudevergleichInfo& v = info.Gebaeudevergleich;
  v.Vorhanden = true;
  v.PCMGerechnet = m_pcmVariante;
  const std::array<TVergleichsgebaeudeInfo*, 2> ziele = {&v.Referenz, &v.PCM};
  for (size_t i = 0; i < ziele.size(); ++i) {
    TVergleichsgebaeudeInfo& g = *ziele[i];
    if (m_gebaeude[i] != nullptr) {
      g.Heizung = m_gebaeude[i]->Jahresheizwaerme();
      g.Kuehlung = m_gebaeude[i]->Jahreskaelte();
    }
    g.TMittel = m_ergrecs[ergebnisplatz(i, PCMErgTMittel)]->Jahr;
    g.TMax = m_ergrecs[ergebnisplatz(i, PCMErgTMax)]->Jahr;
    g.StundenUeberKomfort = m_ergrecs[ergebnisplatz(i, PCMErgStundenKomfort)]->Jahr;
  }
  if (Wetterkomponente != nullptr) Wetterkomponente->getmaininfo(info);
  TStdSA::getmaininfo(info);
}

void TSystemPCM::showdialog(int32_t& code, void*) {
  const int antwort = MeldungsDialog(_("Mit einer Minute simulieren?"), mtConfirmation, mbYesNo, 0, mbYes);
  m_parameter.Minutenschritt = antwort == mrYes ? 1 : 0;
  code = mrCancel;
}

// The system holds none of the store's values that the check weighs: with
// nothing that came in the relative difference is 0.
void TSystemPCM::bilanzpruefen(void* daten) {
  const TBrennstoffRecord& brennstoff = Systemdatenblock().Referenzbrennstoff;
  PruefeAnlagenbilanz(*this, daten, [&brennstoff](Bilanzpruefsatz& satz, const TBilanzwert& wert) {
    satz.Einstrahlung = wert("G Bezug, Versch.");
    satz.Kollektorkreiswaerme = satz.Solarwaerme = wert("E-KK");
    satz.Kesselwaerme = wert("E-Kess");
    satz.Heizstabenergie = wert("E-el HS");
    satz.PrimaerenergieErzeuger = wert("PE-WaErmeerzeuger");
    satz.Brennstoffverbrauch = wert(brennstoff.VerbrauchKurz.str());
    satz.Brennstoffeinsparung = wert(brennstoff.EinsparungKurz.str());
    satz.WWVorwaermung = wert("E-WW Vorg.");
    satz.WWEnergie = wert("E-TWW");
    satz.Zirkulation = wert("E-Zirk");
    satz.Speicherverluste[0] = wert("WV-SP");
    satz.Inhaltsaenderung[0] = wert("E-SP Inhalt");
    satz.Gesamtverluste = satz.Speicherverluste[0];
    satz.EnergieEin = satz.Solarwaerme + satz.Kesselwaerme - satz.Inhaltsaenderung[0];
    satz.EnergieAus = satz.WWEnergie + satz.Gesamtverluste;
    satz.Differenz = satz.EnergieEin - satz.EnergieAus;
    satz.RelativeDifferenz = satz.EnergieEin != 0.0 ? satz.Differenz / satz.EnergieEin : 0.0;
    satz.Kollektornutzungsgrad = wert("Nutz Koll");
    satz.Systemnutzungsgrad = wert("Nutzungsgrad");
    satz.Deckungsanteil = wert("Deckung WW");
  });
}

void TSystemPCM::SchreibeBericht(pugi::xml_node& bericht) { SchreibeTypABericht(Kennung, "", bericht); }

void TSystemPCM::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  setPosition(Schema.X - 20, Schema.Y - 20);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  if (TBild* bild = getBild(); bild != nullptr)
    bild->Zeichenflaeche().Text(Beschriftung.X, Beschriftung.Y,
                                _("GebaEude:             Referenz                        PCM"));
  TPunkt ende;
  ZeichneKomponenteAn(m_gebaeude[0], {ursprung.X + ReferenzAbstand.X, ursprung.Y + ReferenzAbstand.Y}, ende);
  ZeichneKomponenteAn(m_gebaeude[1], {ursprung.X + PCMAbstand.X, ursprung.Y + PCMAbstand.Y}, ende);
  // Both buildings are defined by the document: the planner reads here
  // which one and where it lies.
  TBild* bild = getBild();
  if (bild == nullptr || m_eingabedokument.empty()) return;
  const fs::path dokument(m_eingabedokument);
  TZeichenflaeche& c = bild->Zeichenflaeche();
  const int32_t zeile = std::max(c.TextHoehe("Ag"), 12) + 2;
  const std::string name = Format(m_dokument ? _("GebaEudedaten: %s") : _("GebaEudedaten: %s (nicht gelesen)"),
                                  {dokument.filename().string()});
  c.Text(Beschriftung.X - 40, Schema.Y - 2 * zeile - 4, name);
  c.Text(Beschriftung.X - 40, Schema.Y - zeile - 4,
         Format(_("Ordner: %s"), {KuerzePfad(dokument.parent_path().string(), Dokumentpfadlaenge, true)}));
}
