#include "foundation/komponenten/urkomp.h"

#include <algorithm>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/feldpruefung.h"
#include "foundation/komponenten/produktdialog.h"
#include "foundation/komponenten/selbst.h"

namespace {

constexpr uint8_t DatenIdAlternativesBild = 33;

bool gleicheGruppe(const ShortString<255>& feld, const std::string& text) { return GleichOhneGross(feld.str(), text); }

}  // namespace

TBild* TUrKomp::getBild() { return nullptr; }
void TUrKomp::setBild(std::unique_ptr<TBild>) {}
TFensterHandleRef TUrKomp::getFensterHandleRef() { return m_fenster; }

void TUrKomp::getPosition(int32_t& x, int32_t& y) {
  x = m_position.X;
  y = m_position.Y;
}

void TUrKomp::setPosition(int32_t x, int32_t y) { m_position = {x, y}; }
TKomponentenKennung* TUrKomp::getKennungPtr() { return &Kennung; }

std::span<uint8_t> TUrKomp::Parameterbytes() {
  if (Parameterblock == nullptr || Kennung.Parametergroesse <= 0) return {};
  return {static_cast<uint8_t*>(Parameterblock), static_cast<size_t>(Kennung.Parametergroesse)};
}

std::span<uint8_t> TUrKomp::Systemblockbytes() {
  if (Systemblock == nullptr) return {};
  return {reinterpret_cast<uint8_t*>(Systemblock), sizeof(TSystemdaten)};
}
void TUrKomp::setFensterHandleRef(TFensterHandleRef fenster) { m_fenster = fenster; }

void TUrKomp::geturkompdata(uint8_t id, void* daten) {
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.geturkompdata(id, daten); });
}

void TUrKomp::seturkompdata(uint8_t id, void* daten) {
  if (id == DatenIdAlternativesBild) {
    if (daten == nullptr) return;
    const auto& bild = *static_cast<const TAlternativesBild*>(daten);
    Kennung.AlternativesBild = bild.Flag;
    Kennung.AlternativerBildname = bild.Name.str();
    return;
  }
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.seturkompdata(id, daten); });
}

TAbstractKomp* TUrKomp::getSelbst() { return this; }
TKomponentenListe& TUrKomp::getUnterkomponenten() { return m_unterkomponenten; }
TErgrecListe& TUrKomp::getErgrecListe() { return m_ergrecs; }
void TUrKomp::setErgrecListe(TErgrecListe liste) { m_ergrecs = std::move(liste); }
TAbstractKomp* TUrKomp::getmyowner() { return m_owner; }
void TUrKomp::setmyowner(TAbstractKomp* owner) { m_owner = owner; }
void TUrKomp::getSpeedButtonName(std::string& name) { name = Kennung.Klassenname.str() + "_spbtn"; }
void TUrKomp::setKennung(const TKomponentenKennung& kennung) { Kennung = kennung; }
void TUrKomp::getKennung(TKomponentenKennung& kennung) { kennung = Kennung; }
void TUrKomp::setUnterkomponenten(TKomponentenListe liste) { m_unterkomponenten = std::move(liste); }

void TUrKomp::getFirmenkennungFilter(std::string& filter) {
  if (m_firmenkennung.empty()) {
    filter.clear();
    return;
  }
  const size_t blank = m_firmenkennung.find(' ');
  filter = "FA=" + Trim(blank == std::string::npos ? m_firmenkennung : m_firmenkennung.substr(0, blank)) + ";";
}

void TUrKomp::exportierePalettenbild(int32_t nummer, std::string& datei, bool& gefunden, std::string& beschriftung) {
  gefunden = nummer == m_palettenbildNummer;
  if (!gefunden) return;
  datei = "temp.bmp";
  beschriftung = m_palettenbeschriftung;
  // The palette pictures lie beside the program as files named after the
  // speed button without its leading 'T'.
  std::string name;
  getSpeedButtonName(name);
  std::unique_ptr<TBild> bild = NeuesBild(0, 0);
  gefunden = bild && !name.empty() && bild->Laden(Pfade().ButtonBitmapPfad + name.substr(1) + ".bmp") &&
             bild->Speichern(Pfade().Temppfad + datei);
}

void TUrKomp::getKlassengruppe(std::string& gruppe) { gruppe = Kennung.Klassengruppe.str(); }
void TUrKomp::getKlassenname(std::string& name) { name = Kennung.Klassenname.str(); }

void TUrKomp::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t,
                   int32_t) {
  m_sichtbar = true;
  m_ausgewaehlt = false;
  m_owner = owner;
  m_fenster = fenster;
  m_unterkomponenten.clear();
  m_ergrecs.clear();
  m_fehler.clear();
  m_parameternamen.clear();
  m_tabellenzeilen.clear();
  m_schrittzustand.clear();
  Systemblock = nullptr;

  m_anzeigename.clear();
  m_firmenkennung.clear();
  m_texte = {};
  m_beschriftung.clear();
  m_beschriftungsversatz = {};
  m_beschriftungswerte = {0, 0, 12};
  m_verwaltung = TVerwaltungsrec{};
  std::fill(std::begin(m_verwaltung.Flag), std::end(m_verwaltung.Flag), uint8_t{1});
  m_verwaltung.Ordner = Pfade().Komponentenpfad;
  m_verwaltung.MitBezeichnung = 1;
  m_reserveflag = false;
  if (!voll) return;  // loading: the identity record read from the file stays

  m_text2.clear();
  m_bilddatei.clear();
  setBild(nullptr);
  m_palettenbildNummer = 0;
  m_palettenbeschriftung.clear();

  Kennung = TKomponentenKennung{};
  Kennung.Satzart = KomponentenSatzart;
  Kennung.Version = KomponentenVersion;
  Kennung.Name = name;
  Kennung.Code = "000";
  setzedefaultwerte(0, nullptr);
  m_detailschluessel.clear();
  m_detailindex = 0;
}

void TUrKomp::setzedefaultwerte(int32_t modus, void* daten) {
  if (modus == 0) return;
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.setzedefaultwerte(modus, daten); });
}

void TUrKomp::setparams(TSatz daten) {
  // A class that takes no records of its own reads only this one.
  if (!daten.Ist<TAlternativesBild>()) return;
  const auto* bild = empfangeSatz<TAlternativesBild>(daten);
  Kennung.AlternativesBild = bild->Flag == 1 ? 1 : 0;
  if (bild->Flag == 1) Kennung.AlternativerBildname = bild->Name.str();
}

void TUrKomp::getparams(TSatz) {}
void TUrKomp::getmaininfo(TMainInfo& info) { info.TrennungWW_hzg_nichtmgl = true; }

void TUrKomp::done() {
  m_unterkomponenten.clear();  // each place: done, then freed
  m_ergrecs.clear();
  m_fehler.clear();
  setBild(nullptr);
  m_bild.reset();
  m_parameternamen.clear();
  m_tabellenzeilen.clear();
  if (!m_beendet) {
    m_beendet = true;
    --Pfade().Urkompindex;
  }
}

bool TUrKomp::getladeinfoKopf(TKomponentenpuffer&) { return false; }

void TUrKomp::getBildgroesse(int32_t& breite, int32_t& hoehe) {
  TBild* bild = getBild();
  breite = bild ? bild->Breite() : -1;
  hoehe = bild ? bild->Hoehe() : -1;
}

void TUrKomp::initpaint(TPunkt, TPunkt&, bool) {}
void TUrKomp::setRechteck(const TRechteck& rechteck) { m_rechteck2 = rechteck; }
void TUrKomp::resize(TPunkt, double) {}
void TUrKomp::paint(TZeichenflaeche*) {}
void TUrKomp::zeichne(TZeichenflaeche*, TPunkt, bool, TPunkt, double) {}
void TUrKomp::paintsimul(TZeichenflaeche*) {}

void TUrKomp::sammleErgrecs(TErgrecVerweise* liste) {
  if (liste == nullptr) return;
  for (auto& e : m_ergrecs) liste->push_back(e.get());
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.sammleErgrecs(liste); });
}

bool TUrKomp::zeigeEnEV(void*) { return false; }

bool TUrKomp::getWetterort(void* daten) {
  for (TKomponentenPlatz& platz : m_unterkomponenten)
    if (platz && platz->getWetterort(daten)) return true;
  return false;
}

void TUrKomp::vorausrechne(void*, bool&, void*) {}
void TUrKomp::rechne(const TSimZeit&, void*) {}
void TUrKomp::kurzrechne(const TSimZeit&, void*) {}
void TUrKomp::aktionAnPunkt(TPunkt) {}

bool TUrKomp::isSelected(TPunkt punkt, TAbstractKomp*& gefunden) {
  bool getroffen = m_bereich.Enthaelt(punkt);
  if (getroffen) gefunden = this;
  m_ausgewaehlt = getroffen;
  // The places are asked from the last to the first: the hit nearest the end
  // of the list wins, and the rest are asked with a point that hits nothing.
  for (auto it = m_unterkomponenten.rbegin(); it != m_unterkomponenten.rend(); ++it) {
    if (!*it) continue;
    if ((*it)->isSelected(punkt, gefunden)) {
      m_ausgewaehlt = false;
      getroffen = true;
      punkt = {-1, -1};
    }
  }
  return getroffen;
}

void TUrKomp::showdialog(int32_t&, void*) {
  MeldungsDialog(Kennung.Klassengruppe.str() + " : " + _("Hier sollte ein spezieller Dialog kommmen!!!?"),
                 mtInformation, mbOKOnly, 0, mbOK);
}

void TUrKomp::zeigeKontextmenue() {
  MeldungsDialog(Kennung.Klassengruppe.str() + " : " + _("Hier ist mein PopupMenu!!!?"), mtInformation, mbOKOnly, 0,
                 mbOK);
}

void TUrKomp::ersteUnterkomponente(TAbstractKomp*& komponente) {
  m_laufzeiger = 0;
  komponente = m_unterkomponenten.empty() ? nullptr : m_unterkomponenten.front().get();
}

void TUrKomp::naechsteUnterkomponente(TAbstractKomp*& komponente) {
  komponente = nullptr;
  while (++m_laufzeiger < m_unterkomponenten.size()) {
    if (m_unterkomponenten[m_laufzeiger]) {
      komponente = m_unterkomponenten[m_laufzeiger].get();
      return;
    }
  }
  m_laufzeiger = m_unterkomponenten.size();
}

void TUrKomp::SchreibeBericht(pugi::xml_node&) {
  MeldungsDialog(_("TUrKomp.SchreibeBericht"), mtInformation, mbOKOnly, 0, mbOK);
}

void TUrKomp::FillEnergieSchema(pugi::xml_node&, const TMainInfo&) {}

void TUrKomp::meldeRechenfehler(int32_t art, const TSimZeit& zeit) {
  // The window ends the run it drives after this step.
  if (m_fenster) m_fenster->MeldeRechenfehler(KomponentenName(*this), zeit);
  const std::string variante = m_fenster ? m_fenster->Variantendatei() : std::string();
  MeldungsDialog(Format(_("In folgender Komponente ist waEhrend der Simulation ein Rechenfehler aufgetreten:\r\n"
                          "%s : %s\r\n\r\nDie Simulation wird beendet, Ihre Variante wurde jedoch vor Start der "
                          "Simulation gespeichert.\r\n\r\nBitte pruEfen Sie die Anlagenparameter und senden Sie "
                          "gegebenfalls die Variantendatei \r\n%s\r\nan %s"),
                        {Kennung.Klassengruppe.str(), Kennung.Name.str(), variante, Pfade().Konfigurator.FirmaEmail}),
                 mtInformation, mbOKOnly, 0, mbOK);
  if (art == 0) DebugMeldung(_("Minute des Jahres: ") + std::to_string(zeit.MinuteDesJahres));
  else if (art == 1) DebugMeldung(_("Fehler in der Auswahl der Parameter!"));
}

void TUrKomp::meldeErstenRechenfehler(bool& gemeldet, std::string_view text, const TSimZeit& zeit) {
  if (gemeldet) return;
  gemeldet = true;
  TErrorRec satz;
  ErrorRecSetzen(satz, FehlerRechenfehler, text, Kennung.Name.str());
  m_fehler.push_back(std::move(satz));
  meldeRechenfehler(0, zeit);
}

void TUrKomp::setzekomponenten() {}
void TUrKomp::setAnzeigename(const std::string& name) { m_anzeigename = name; }

void TUrKomp::getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) {
  flag = false;
  text = Utf8ErsteZeichen(m_anzeigename, static_cast<size_t>(std::max(maxLaenge, 0)));
}

void TUrKomp::pruefeFeinschritt(const TSimZeit& zeit) {
  if (zeit.Schritt > 1) fordereFeinschritt();
}

void TUrKomp::fordereFeinschritt() {
  if (m_owner) m_owner->fordereFeinschritt();
}

void TUrKomp::sperreFeinschritt(bool sperren) {
  if (m_owner) m_owner->sperreFeinschritt(sperren);
}

void TUrKomp::TSSchnellauslegung(int32_t modus, void* daten) {
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.TSSchnellauslegung(modus, daten); });
}

void TUrKomp::benachrichtige(int32_t art) {
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.benachrichtige(art); });
}

void TUrKomp::getTextNachName(const std::string& typ, std::string& text) {
  text = "-1";
  if (GleichOhneGross(Kennung.Typ.str(), typ)) {
    text = Kennung.Code.str();
    return;
  }
  for (TKomponentenPlatz& platz : m_unterkomponenten) {
    if (!platz) continue;
    platz->getTextNachName(typ, text);
    if (text != "-1") return;
  }
}

void TUrKomp::wendeAnNachName(const std::string& klassengruppe, const std::string& firmenkennung) {
  if (gleicheGruppe(Kennung.Klassengruppe, klassengruppe)) m_firmenkennung = firmenkennung;
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.wendeAnNachName(klassengruppe, firmenkennung); });
}

TAbstractKomp* TUrKomp::findeKomponente(const std::string& klassengruppe) {
  if (gleicheGruppe(Kennung.Klassengruppe, klassengruppe)) return this;
  for (TKomponentenPlatz& platz : m_unterkomponenten)
    if (platz)
      if (TAbstractKomp* gefunden = platz->findeKomponente(klassengruppe)) return gefunden;
  return nullptr;
}

void TUrKomp::getVerwaltungsrec(TVerwaltungsrec& rec) { rec = m_verwaltung; }
void TUrKomp::setVerwaltungsrec(const TVerwaltungsrec& rec) { m_verwaltung = rec; }
void TUrKomp::ohneFunktion() {}
void TUrKomp::bilanzpruefen(void*) {}

void TUrKomp::kopiereEinstellungen(const std::string& datei, bool schreiben, bool weiterleiten) {
  if (!weiterleiten) return;
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.kopiereEinstellungen(datei, schreiben, weiterleiten); });
}

void TUrKomp::gibErgrecsFrei() { m_ergrecs.clear(); }

void TUrKomp::setzeMarkierung(uint8_t markierung) {
  Kennung.Markierung = markierung;
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.setzeMarkierung(markierung); });
}

void TUrKomp::simuliere(TSimulationsLauf&) {}
bool TUrKomp::simuliereVonAussen(void*, void*) { return false; }
void TUrKomp::getKennzahlen(TKennzahlen&) {}
void TUrKomp::fuelleParameterliste(bool) { m_parameternamen.clear(); }
void TUrKomp::getDetailschluessel(std::string& schluessel) { schluessel = m_detailschluessel; }
void TUrKomp::setDetailschluessel(const std::string& schluessel) { m_detailschluessel = schluessel; }
int32_t TUrKomp::getDetailindex() { return m_detailindex; }
void TUrKomp::setDetailindex(int32_t index) { m_detailindex = index; }
bool TUrKomp::istDatenbankKomponente() { return false; }
TAbstractKomp* TUrKomp::waehleAusDatenbank(TAbstractKomp*, int32_t) { return nullptr; }
void TUrKomp::getDatenbankName(std::string& name) { name.clear(); }
bool TUrKomp::hatProduktsuche() { return false; }
int32_t TUrKomp::ladeAusDatenbank(const std::string&, const std::string&) { return 0; }
void TUrKomp::uebernimmDaten(TConfigurationReader*) {}
void TUrKomp::getTypwort(std::string& typwort) { typwort.clear(); }

bool TUrKomp::getKennungVon(TAbstractKomp* komponente, std::string& klassenname, int32_t& detailindex,
                            std::string& detailschluessel) {
  if (komponente == nullptr) return false;
  komponente->getKlassenname(klassenname);
  komponente->getDetailschluessel(detailschluessel);
  detailindex = komponente->getDetailindex();
  return true;
}

bool TUrKomp::pruefeDaten(int32_t wert) {
  for (TKomponentenPlatz& platz : m_unterkomponenten)
    if (platz && !platz->pruefeDaten(wert)) return false;
  return true;
}

void TUrKomp::pruefeNachSimulation() {}
TFehlerliste& TUrKomp::getFehlerliste() { return m_fehler; }

const TErrorRec* TUrKomp::getErsterFehler() {
  if (!m_fehler.empty()) return &m_fehler.front();
  for (TKomponentenPlatz& platz : m_unterkomponenten)
    if (platz)
      if (const TErrorRec* fehler = platz->getErsterFehler()) return fehler;
  return nullptr;
}

void TUrKomp::sammleFehler(TFehlerliste* liste) {
  if (liste == nullptr) return;
  liste->insert(liste->end(), m_fehler.begin(), m_fehler.end());
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) { k.sammleFehler(liste); });
}

TAbstractKomp* TUrKomp::getSystem() { return m_owner ? m_owner->getSystem() : this; }
void TUrKomp::getSystemFirmenkennung(std::string& kennung) { kennung = m_firmenkennung; }
void TUrKomp::getDrainback(bool&) {}

namespace {
void ergaenzeHerstellerfilter(TAbstractKomp& komponente, TAbstractDatabaseDialogConfig& konfiguration) {
  std::string kennung;
  komponente.getSystemFirmenkennung(kennung);
  if (!Trim(kennung).empty()) konfiguration.Herstellerfilter.push_back(kennung);
}
}  // namespace

void TUrKomp::setDatabaseFilterForCollectors(TAbstractDatabaseDialogConfig& k) { ergaenzeHerstellerfilter(*this, k); }
void TUrKomp::setDatabaseFilterForBoilers(TAbstractDatabaseDialogConfig& k) { ergaenzeHerstellerfilter(*this, k); }
void TUrKomp::setDatabaseFilterWeitere(TAbstractDatabaseDialogConfig& k) { ergaenzeHerstellerfilter(*this, k); }
void TUrKomp::setDatabaseFilterForSolarAirCollectors(TAbstractDatabaseDialogConfig& k) {
  ergaenzeHerstellerfilter(*this, k);
}

void TUrKomp::sammleFirmenkennungen(std::string&, int32_t) {}
void TUrKomp::zeigeAuslegungshilfe() {}

bool TUrKomp::setAnzeigeflag(bool flag) {
  m_anzeigeflag = flag;
  return flag;
}

void TUrKomp::haengeAn(TAbstractKomp* komponente) {
  m_unterkomponenten.emplace_back(komponente);
  Kennung.AnzahlUnterkomponenten = static_cast<int32_t>(m_unterkomponenten.size());
  if (komponente) komponente->setmyowner(this);
}

void TUrKomp::RegistriereSchrittzustand(void* daten, size_t groesse) {
  RegistriereSchrittzustand(daten, groesse, nullptr);
}

void TUrKomp::RegistriereSchrittzustand(void* daten, size_t groesse, size_t (*belegt)(const void* daten)) {
  m_schrittzustand.push_back({static_cast<uint8_t*>(daten), groesse, belegt});
}

void TUrKomp::SammleLaufzustand(std::vector<TSchrittzustandsbereich>&) {}

void TUrKomp::SammleSchrittzustand(std::vector<TSchrittzustandsbereich>& bereiche) {
  bereiche.insert(bereiche.end(), m_schrittzustand.begin(), m_schrittzustand.end());
  SammleLaufzustand(bereiche);
  fuerAlleUnterkomponenten([&](TAbstractKomp& k) {
    if (auto* u = SelbstAls<TUrKomp>(&k)) u->SammleSchrittzustand(bereiche);
  });
}
