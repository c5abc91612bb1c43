#include "modules/morcommon/ladeliste.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladespalte.h"

namespace fs = std::filesystem;

namespace {

// The library folders by class group: component library (true) or profiles.
struct TGruppenordner {
  const char* Gruppe;
  bool Komponenten;
  std::string TUnterOrdner::*Unterordner;
};
const TGruppenordner Gruppenordner[] = {
    {"Kessel", true, &TUnterOrdner::KesselOrdner},
    {"kollektoren", true, &TUnterOrdner::KollektorOrdner},
    {"WWspbiv", true, &TUnterOrdner::BivSpeicherOrdner},
    {"wwspmono", true, &TUnterOrdner::MonoSpeicherOrdner},
    {"WWspmon", true, &TUnterOrdner::MonoSpeicherOrdner},
    {"WWsporvat", true, &TUnterOrdner::WWSpeicherOrdner},
    {"hzgPufferspeicher", true, &TUnterOrdner::HeizungspufferOrdner},
    {"Pufferspeicher", true, &TUnterOrdner::PufferspeicherOrdner},
    {"Seravonpufferspeicher", true, &TUnterOrdner::PufferspeicherOrdner},
    {"Speicher03", true, &TUnterOrdner::PufferspeicherOrdner},
    {"Speicher", true, &TUnterOrdner::PufferspeicherOrdner},
    {"externerWT", true, &TUnterOrdner::WaermetauscherOrdner},
    {"Kombispeicher", true, &TUnterOrdner::KombispeicherOrdner},
    {"Lastgang", false, &TUnterOrdner::VerbrauchOrdner},
    {"Verschattung", false, &TUnterOrdner::VerschattungOrdner},
};

bool enthaeltText(std::string_view text, std::string_view teil) { return text.find(teil) != std::string_view::npos; }

// A text compared ignoring letter case: <0, 0, >0.
int vergleicheText(const std::string& a, const std::string& b) {
  const std::string ga = Grossbuchstaben(a), gb = Grossbuchstaben(b);
  return ga < gb ? -1 : (gb < ga ? 1 : 0);
}

// A decimal number of a cell: the first thousands separator removed, then
// read in the user's format.
bool liesDezimal(const std::string& text, double& wert) {
  std::string zahl = Trim(text);
  if (const size_t stelle = zahl.find(Zahlenformat().Tausendertrenner); stelle != std::string::npos)
    zahl.erase(stelle, 1);
  return LiesZahlGanz(zahl, Zahlenformat().Dezimaltrenner, wert);
}

bool liesGanz(const std::string& text, double& wert) {
  int32_t zahl = 0;
  if (!LiesGanzzahl(Trim(text), zahl)) return false;
  wert = zahl;
  return true;
}

// Reads the first bytes of the file; false when it is no regular file (a
// FIFO would wait for a writer, a device never end), cannot be opened or is
// shorter than an identity record.
bool liesKopf(const std::string& pfad, uint8_t (&kopf)[LadeKopfBytes]) {
  std::error_code art;
  if (!fs::is_regular_file(pfad, art)) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> datei(std::fopen(pfad.c_str(), "rb"), &std::fclose);
  if (!datei) return false;
  if (std::fread(kopf, 1, LadeKopfBytes, datei.get()) != LadeKopfBytes) return false;
  std::error_code fehler;
  const uintmax_t groesse = fs::file_size(pfad, fehler);
  return !fehler && groesse >= sizeof(TKomponentenKennung);
}

int32_t statusicon(int32_t status) {
  switch (status) {
    case 1:
    case 3:
      return 1;
    case 4:
      return 2;
    case 5:
      return 3;
    case 6:
      return 4;
    default:
      return 0;
  }
}

// A picture line is a file the component wrote; a component that could not
// draw (no drawing backend) writes none, and its first line is a cell.
bool istBilddatei(const std::string& zeile) {
  std::error_code fehler;
  return !zeile.empty() && zeile.front() == '/' && fs::is_regular_file(zeile, fehler);
}

}  // namespace

std::string OrdnerDerKlassengruppe(std::string_view gruppe, const TPfade& pfade, const TUnterOrdner& unterOrdner) {
  for (const TGruppenordner& g : Gruppenordner) {
    if (!GleichOhneGross(gruppe, g.Gruppe)) continue;
    return (g.Komponenten ? pfade.Komponentenpfad : pfade.Profilpfad) + unterOrdner.*g.Unterordner;
  }
  return {};
}

std::string LetzterOrdnername(const std::string& ordner) {
  const std::string ohne = OhnePfadtrenner(ordner);
  const size_t trenner = ohne.rfind('/');
  return trenner == std::string::npos ? ohne : ohne.substr(trenner + 1);
}

bool PasstOptionsfilter(std::string_view filter, std::string_view optionen) { return AlleEnthalten(filter, optionen); }

const std::string& TLadeEintrag::Zelle(size_t spalte) const {
  static const std::string leer;
  if (spalte == 0) return Beschriftung;
  return spalte - 1 < Zellen.size() ? Zellen[spalte - 1] : leer;
}

TLadeliste::TLadeliste(const TPfade& pfade, const TUnterOrdner& unterOrdner, TErzeuger erzeuger)
    : m_pfade(pfade), m_unterOrdner(unterOrdner), m_erzeuger(std::move(erzeuger)) {}

TLadeliste::~TLadeliste() = default;

std::string TLadeliste::bibliotheksordner(const std::string& unterordner) const {
  return m_pfade.Komponentenpfad + unterordner;
}

bool TLadeliste::istVorlagenordner() const {
  return !m_pfade.Schablonenpfad.empty() && GleichOhneGross(m_ordner, m_pfade.Schablonenpfad);
}

void TLadeliste::bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv,
                            Ladeinfo* namensliste, const TKomponentenKennung& kennung, TLadeAnsicht ansicht,
                            const std::string& optionsfilter, const std::string& vorgaben) {
  const std::string programm = Grossbuchstaben(fs::path(ProgrammDatei()).filename().string());
  m_bibliothekshinweis.clear();
  if (m_pfade.Sprache == "fra" && enthaeltText(programm, "ULVI"))
    m_bibliothekshinweis =
        _("In dieser Ulvi Version sind in den Bibliotheken Produkte, die in Frankreich nicht ausgeliefert werden!");

  m_interaktiv = interaktiv;
  m_ergebnis = ergebnis;
  m_ordner = ordner;
  m_namensliste = namensliste;
  m_kennung = kennung;
  m_optionsfilter = optionsfilter;
  m_ansicht = ansicht;
  m_sortierspalte = 0;
  m_richtung = 1;

  // The folder's entries in name order, so that of two equally good files
  // the first is the same on every machine.
  m_dateien.clear();
  std::error_code fehler;
  for (fs::directory_iterator it(m_ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
    m_dateien.push_back(m_ordner + it->path().filename().string());
  std::sort(m_dateien.begin(), m_dateien.end());

  const std::vector<std::string> felder = ZerlegeString(vorgaben, ';');
  m_vorgaben = {};
  for (size_t i = 0; i < MaxLadeVorgaben && i < felder.size(); ++i) {
    const std::string& feld = felder[i];
    const size_t gleich = feld.find('=');
    m_vorgaben[i].Name = gleich == std::string::npos ? feld : feld.substr(0, gleich);
    m_vorgaben[i].Wert = gleich == std::string::npos ? feld : feld.substr(gleich + 1);
  }

  const std::string gruppe = m_kennung.Klassengruppe.str(), klasse = m_kennung.Klassenname.str();
  m_spaltenquelle.reset(m_erzeuger ? m_erzeuger(gruppe, klasse) : nullptr);
  if (!m_spaltenquelle) {
    MeldungsDialog(gruppe + ":" + klasse + "nicht gefunden", mtInformation, mbOKOnly, 0, mbOK);
    m_dateien.clear();
    return;
  }
  m_bilder.clear();
  m_spalten.clear();
  m_eintraege.clear();
  m_anzeige.clear();
  {
    TKomponentenpuffer kopf;
    m_spaltenquelle->getladeinfoKopf(kopf);
    const size_t anzahl = kopf.Anzahl() / sizeof(Ladespalte);
    kopf.ZurueckAuf(0);
    for (size_t n = anzahl; n > 0; --n) {
      Ladespalte satz{};
      kopf.Lese(satz);
      m_spalten.push_back({satz.Name.str(), satz.Einheit.str(), satz.Art});
    }
  }
  m_bildversatz = !m_spalten.empty() && m_spalten.front().Art == LadespalteBild ? 1 : 0;
  m_besterAbstand = 1.0e11;

  // Each target takes the table column whose name is its title (or its
  // title's translation).
  for (size_t s = static_cast<size_t>(m_bildversatz); s < m_spalten.size(); ++s) {
    const int32_t spalte = static_cast<int32_t>(s) - m_bildversatz;
    for (TLadeVorgabe& v : m_vorgaben)
      if (!v.Name.empty() && (v.Name == m_spalten[s].Name || Uebersetze(v.Name) == m_spalten[s].Name))
        v.Spalte = spalte;
  }
  for (TLadeVorgabe& v : m_vorgaben) {
    if (v.Spalte < 0 || v.Wert.empty()) continue;
    if (m_spalten[static_cast<size_t>(v.Spalte + m_bildversatz)].Art == LadespalteText) {
      v.Text = v.Wert;
      v.Zahl = 0.0;
    } else if (!liesDezimal(v.Wert, v.Zahl) && !LiesZahlGanz(Trim(v.Wert), '.', v.Zahl)) {
      v.Spalte = -1;  // no number: ignored
    }
  }

  const std::vector<TLadeSpalte> tabelle = Tabellenspalten();
  const auto spalteMit = [&](const std::string& wort) -> int32_t {
    for (size_t i = 0; i < tabelle.size(); ++i)
      if (enthaeltText(tabelle[i].Titel(), wort)) return static_cast<int32_t>(i);
    return -1;
  };
  m_herstellerspalte = spalteMit(_("Hersteller"));

  m_zusatzspalte = -1;
  m_zusatztitel.clear();
  m_zusatzhinweis.clear();
  if (GleichOhneGross(m_ordner, bibliotheksordner(m_unterOrdner.KesselOrdner))) {
    m_zusatztitel = _("Nachheizung");
    m_zusatzhinweis = _("Es werden nur Zusatzheizungen mit dem ausgewaEhlten Brennstoff angezeigt");
    m_zusatzspalte = spalteMit(_("Nachheizung"));
  } else if (GleichOhneGross(m_ordner, bibliotheksordner(m_unterOrdner.KollektorOrdner))) {
    m_zusatztitel = _("Bauweise");
    m_zusatzspalte = spalteMit(_("Bauweise"));
  }

  m_panelSichtbar =
      !(GleichOhneGross(m_ordner, m_pfade.Profilpfad + m_unterOrdner.VerschattungOrdner) ||
        GleichOhneGross(m_ordner, m_pfade.Profilpfad + m_unterOrdner.VerbrauchOrdner) ||
        (!m_pfade.Projektpfad.empty() && enthaeltText(m_ordner, m_pfade.Projektpfad)) ||
        GleichOhneGross(m_ordner, bibliotheksordner(m_unterOrdner.WaermetauscherOrdner)));
  m_hersteller = {AlleAnzeigen};
  m_herstellerwahl = -1;

  m_titel = _("Auswahldialog");
  const auto auswahl = [](const char* was) { return MitDoppelpunkt(_("Auswahl")) + " " + Uebersetze(was); };
  if (enthaeltText(Grossbuchstaben(gruppe), "KOLLEK")) m_titel = auswahl(N_("Kollektor"));
  for (const char* speicher : {"WWspbiv", "WWspmon", "WWsporvat", "Speicher"})
    if (enthaeltText(gruppe, speicher)) m_titel = auswahl(N_("Speicher"));
  if (enthaeltText(gruppe, "Kessel")) m_titel = auswahl(N_("Kessel"));
}

std::vector<TLadeSpalte> TLadeliste::Tabellenspalten() const {
  std::vector<TLadeSpalte> spalten;
  for (const TLadeSpalte& s : m_spalten)
    if (s.Art != LadespalteBild) spalten.push_back(s);
  return spalten;
}

void TLadeliste::durchsucheOrdner() {
  if (!m_spaltenquelle) return;
  const std::string gruppe = m_kennung.Klassengruppe.str();
  const std::string typ = Grossbuchstaben(m_kennung.Typ.str());
  const auto puffer = std::make_unique<TKomponentenpuffer>();
  TKomponentenPlatz komponente;
  for (const std::string& pfad : m_dateien) {
    puffer->Leere();
    uint8_t kopf[LadeKopfBytes];
    if (!liesKopf(pfad, kopf)) continue;
    ShortString<255> dateigruppe, dateiklasse;
    std::memcpy(&dateigruppe, kopf, sizeof dateigruppe);
    std::memcpy(&dateiklasse, kopf + sizeof dateigruppe, sizeof dateiklasse);
    if (!GleichOhneGross(dateigruppe.str(), gruppe)) continue;
    try {
      LiesKomponentendatei(pfad, *puffer);
    } catch (const QuelException&) {
      continue;  // larger than the buffer, or gone meanwhile
    }
    TKomponentenKennung dateikennung{};
    std::memcpy(&dateikennung, puffer->Daten(), sizeof dateikennung);
    if (!m_interaktiv && !typ.empty() && !enthaeltText(Grossbuchstaben(dateikennung.Typ.str()), typ)) continue;

    komponente.reset();
    komponente.reset(m_erzeuger(dateigruppe.str(), dateiklasse.str()));
    if (!komponente) continue;
    Ladeinfo info;
    try {
      komponente->laden(false, nullptr, *puffer, nullptr);
      if (!PasstOptionsfilter(m_optionsfilter, dateikennung.Optionen.str())) continue;
      komponente->getladeinfoZeile(info);
    } catch (const QuelException& fehler) {
      MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
      continue;
    }
    const bool aktuell = GleichOhneGross(dateikennung.Typ.str(), m_kennung.Typ.str()) &&
                         GleichOhneGross(dateikennung.Hersteller.str(), m_kennung.Hersteller.str());
    fuegeDateiHinzu({pfad, info, *komponente, dateikennung, std::span(puffer->Daten(), puffer->Gueltig()), aktuell});
  }
}

void TLadeliste::fuegeDateiHinzu(const TGeleseneDatei& datei) {
  TLadeEintrag eintrag;
  eintrag.Pfad = datei.Pfad;
  const int32_t anzahl = datei.Info.GueltigeAnzahl();
  int32_t zeile = 0;
  if (m_bildversatz == 1 && anzahl > 0 && istBilddatei(datei.Info.Zeilen[0].str())) {
    const std::string bild = datei.Info.Zeilen[0].str();
    auto it = std::find(m_bilder.begin(), m_bilder.end(), bild);
    if (it == m_bilder.end()) it = m_bilder.insert(m_bilder.end(), bild);
    eintrag.Bild = static_cast<int32_t>(it - m_bilder.begin());
    zeile = 1;
  } else if (m_bildversatz == 0) {
    eintrag.Statusicon = statusicon(datei.Kennung.Bibliotheksstatus);
  }
  const auto text = [&](int32_t i) {
    const std::string roh = datei.Info.Zeilen[static_cast<size_t>(i)].str();
    return m_interaktiv ? Uebersetze(roh) : roh;
  };
  if (zeile < anzahl) eintrag.Beschriftung = text(zeile++);
  for (; zeile < anzahl; ++zeile) eintrag.Zellen.push_back(text(zeile));

  if (m_herstellerspalte >= 0) {
    const std::string hersteller = eintrag.Zelle(static_cast<size_t>(m_herstellerspalte));
    eintrag.Hersteller = m_interaktiv ? hersteller : Uebersetze(hersteller);
  }
  const bool neuerHersteller = std::none_of(m_hersteller.begin(), m_hersteller.end(), [&](const std::string& h) {
    return h == eintrag.Hersteller;
  });
  if (neuerHersteller) {
    m_hersteller.push_back(eintrag.Hersteller);
    std::sort(m_hersteller.begin() + 1, m_hersteller.end(), [](const std::string& a, const std::string& b) {
      const int vergleich = vergleicheText(a, b);
      return vergleich != 0 ? vergleich < 0 : a < b;
    });
  }

  m_eintraege.push_back(std::move(eintrag));
  const size_t index = m_eintraege.size() - 1;
  if (index == 0) waehle(index);
  if (!m_gefuellt && datei.Aktuell) waehle(index);
  if (!m_gefuellt) pruefeVorauswahl(index);
}

bool TLadeliste::wertInSpalte(const TLadeEintrag& eintrag, int32_t spalte, const TLadeVorgabe& vorgabe,
                              double& wert) const {
  const size_t s = static_cast<size_t>(spalte + m_bildversatz);
  if (spalte < 0 || s >= m_spalten.size()) return false;
  const std::string& zelle = eintrag.Zelle(static_cast<size_t>(spalte));
  switch (m_spalten[s].Art) {
    case LadespalteJaNein:
      wert = zelle == "X" ? 1.0 : 0.0;
      return true;
    case LadespalteGanzzahl:
      return liesGanz(zelle, wert);
    case LadespalteZahl:
      return liesDezimal(zelle, wert);
    default:
      wert = zelle == vorgabe.Text ? 0.0 : 1.0;
      return true;
  }
}

void TLadeliste::pruefeVorauswahl(size_t index) {
  const TLadeVorgabe& erste = m_vorgaben[0];
  if (erste.Spalte < 0) return;
  const TLadeEintrag& eintrag = m_eintraege[index];
  double wert = 0.0;
  if (!wertInSpalte(eintrag, erste.Spalte, erste, wert)) return;
  const double abstand = std::fabs(wert - erste.Zahl);
  if (!(abstand < m_besterAbstand)) return;
  for (size_t i = 1; i < MaxLadeVorgaben; ++i) {
    const TLadeVorgabe& v = m_vorgaben[i];
    if (v.Spalte < 0) continue;
    double weiterer = 0.0;
    if (!wertInSpalte(eintrag, v.Spalte, v, weiterer) || weiterer != v.Zahl) return;
  }
  m_besterAbstand = abstand;
  waehle(index);
}

void TLadeliste::waehle(size_t index) {
  for (size_t i = 0; i < m_eintraege.size(); ++i) m_eintraege[i].Ausgewaehlt = i == index;
}

int32_t TLadeliste::Gewaehlt() const {
  for (size_t i = 0; i < m_eintraege.size(); ++i)
    if (m_eintraege[i].Ausgewaehlt) return static_cast<int32_t>(i);
  return -1;
}

void TLadeliste::Fuelle() {
  m_eintraege.clear();
  m_anzeige.clear();
  durchsucheOrdner();
  m_gefuellt = true;
  const int32_t gespeichert = IniLiesInteger(ProgrammIniDatei(), LetzterOrdnername(m_ordner), "CoBoHersteller", 0);
  m_herstellerwahl = gespeichert >= 0 && gespeichert < static_cast<int32_t>(m_hersteller.size()) ? gespeichert : 0;
  initFilter();
  aktualisiereAnzeige();
}

bool TLadeliste::passtZusatzauswahl(const TLadeEintrag& eintrag) const {
  const bool zusatzordner = GleichOhneGross(m_ordner, bibliotheksordner(m_unterOrdner.KesselOrdner)) ||
                            GleichOhneGross(m_ordner, bibliotheksordner(m_unterOrdner.KollektorOrdner));
  if (m_zusatzspalte < 0 || !zusatzordner) return true;
  return GleichOhneGross(Trim(eintrag.Zelle(static_cast<size_t>(m_zusatzspalte))), m_zusatzwahl);
}

bool TLadeliste::merkeZusatzwert(const TLadeEintrag& eintrag) {
  if (m_zusatzspalte >= 0) {
    const std::string wert = Trim(eintrag.Zelle(static_cast<size_t>(m_zusatzspalte)));
    if (std::find(m_zusatzwerte.begin(), m_zusatzwerte.end(), wert) == m_zusatzwerte.end())
      m_zusatzwerte.push_back(wert);
  }
  return m_zusatzwahl != AlleAnzeigen;
}

void TLadeliste::aktualisiereAnzeige() {
  if (m_fuelltAnzeige) return;
  m_fuelltAnzeige = true;
  m_anzeige.clear();
  m_zusatzwerte.clear();
  const bool alleHersteller = m_herstellerwahl <= 0 || m_herstellerwahl >= static_cast<int32_t>(m_hersteller.size());
  for (size_t i = 0; i < m_eintraege.size(); ++i) {
    const TLadeEintrag& e = m_eintraege[i];
    if (!alleHersteller && !GleichOhneGross(e.Hersteller, m_hersteller[static_cast<size_t>(m_herstellerwahl)]))
      continue;
    if (merkeZusatzwert(e) && !passtZusatzauswahl(e)) continue;
    m_anzeige.push_back(i);
  }
  m_zusatzliste = {AlleAnzeigen};
  m_zusatzliste.insert(m_zusatzliste.end(), m_zusatzwerte.begin(), m_zusatzwerte.end());
  if (std::find(m_zusatzliste.begin() + 1, m_zusatzliste.end(), m_zusatzwahl) == m_zusatzliste.end())
    m_zusatzwahl = AlleAnzeigen;
  Sortiere();
  m_fuelltAnzeige = false;
}

void TLadeliste::WaehleHersteller(int32_t index) {
  m_herstellerwahl = index;
  aktualisiereAnzeige();
}

void TLadeliste::WaehleZusatz(const std::string& text) {
  m_zusatzwahl = text;
  aktualisiereAnzeige();
}

int TLadeliste::listviewCompare(const TLadeEintrag& a, const TLadeEintrag& b) const {
  if (!m_gefuellt) return 0;
  const size_t s = static_cast<size_t>(m_sortierspalte + m_bildversatz);
  if (s >= m_spalten.size()) return 0;
  const std::string& x = a.Zelle(static_cast<size_t>(m_sortierspalte));
  const std::string& y = b.Zelle(static_cast<size_t>(m_sortierspalte));
  int ergebnis = 0;
  double wx = 0.0, wy = 0.0;
  switch (m_spalten[s].Art) {
    case LadespalteJaNein:
      ergebnis = (x == "X") - (y == "X");
      break;
    case LadespalteGanzzahl:
    case LadespalteZahl: {
      const bool ganz = m_spalten[s].Art == LadespalteGanzzahl;
      const bool gx = ganz ? liesGanz(x, wx) : liesDezimal(x, wx);
      const bool gy = ganz ? liesGanz(y, wy) : liesDezimal(y, wy);
      if (!gx) wx = 0.0;
      if (!gy) wy = 0.0;
      ergebnis = (wx > wy) - (wx < wy);
      break;
    }
    default:
      ergebnis = vergleicheText(x, y);
  }
  return ergebnis * m_richtung;
}

void TLadeliste::KlickeSpalte(int32_t spalte) {
  if (spalte == m_sortierspalte) {
    m_richtung = -m_richtung;
  } else {
    m_sortierspalte = spalte;
    m_richtung = 1;
  }
  Sortiere();
}

void TLadeliste::Sortiere() {
  std::stable_sort(m_anzeige.begin(), m_anzeige.end(),
                   [this](size_t a, size_t b) { return listviewCompare(m_eintraege[a], m_eintraege[b]) < 0; });
}

void TLadeliste::WaehleAngezeigt(int32_t anzeigeindex, bool zusaetzlich) {
  if (anzeigeindex < 0) {
    for (TLadeEintrag& e : m_eintraege) e.Ausgewaehlt = false;
    return;
  }
  if (static_cast<size_t>(anzeigeindex) >= m_anzeige.size()) return;
  const size_t index = m_anzeige[static_cast<size_t>(anzeigeindex)];
  if (zusaetzlich && Mehrfachauswahl) m_eintraege[index].Ausgewaehlt = true;
  else waehle(index);
}

bool TLadeliste::Uebernimm() {
  for (size_t index : m_anzeige) {
    if (!m_eintraege[index].Ausgewaehlt) continue;
    m_ergebnis = m_eintraege[index].Pfad;
    return true;
  }
  m_ergebnis.clear();
  return false;
}

std::string TLadeliste::ExportText() const {
  const std::vector<TLadeSpalte> spalten = Tabellenspalten();
  if (spalten.empty() || m_eintraege.empty()) return {};
  std::string text;
  for (size_t i = 0; i < spalten.size(); ++i) text += (i ? "\t" : "") + spalten[i].Titel();
  text += "\n";
  for (const TLadeEintrag& e : m_eintraege) {
    text += e.Beschriftung;
    for (const std::string& zelle : e.Zellen) text += "\t" + zelle;
    text += "\n";
  }
  return text;
}

bool TLadeliste::Exportiere() const {
  const std::string text = ExportText();
  if (text.empty()) return false;
  SchreibeDateiSicher(m_pfade.Temppfad + "Ladedialog.txt", text);
  return true;
}

void TLadeliste::Schliesse() {
  if (m_geschlossen) return;
  m_geschlossen = true;
  m_auswahl = std::make_unique<Ladeinfo>();
  for (size_t index : m_anzeige)
    if (m_eintraege[index].Ausgewaehlt) AddLadeinfoZeile(*m_auswahl, m_eintraege[index].Pfad);
  try {
    IniSchreibeInteger(ProgrammIniDatei(), LetzterOrdnername(m_ordner), "CoBoHersteller", m_herstellerwahl);
  } catch (const std::exception& fehler) {
    DebugMeldung(fehler.what());  // a choice not kept is no reason to lose the dialog's result
  }
  if (m_namensliste != nullptr)
    for (const TLadeEintrag& e : m_eintraege) AddLadeinfoZeile(*m_namensliste, e.Pfad);
  for (const std::string& bild : m_bilder) {
    std::error_code fehler;
    fs::remove(bild, fehler);
  }
  m_bilder.clear();
  m_spaltenquelle.reset();
}
