#include "app/bibliotheken/bibliothekserzeugung.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/bibliotheken/bibtodatei.h"
#include "app/projekte/komponentendatei.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/warteanzeige.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/urkomp.h"

namespace fs = std::filesystem;

namespace {

bool gefragt(const std::string& frage) {
  return MeldungsDialog(frage, mtConfirmation, mbYesNo, 0, mbNo) == mrYes;
}

bool loeschenGefragt(const std::string& ordner) {
  return gefragt(Format(_("Inhalt von %s loEschen?"), {ordner}));
}

std::string generierungsfrage(const TTabellenfrage& tabelle, const std::string& ordner) {
  switch (tabelle.Form) {
    case TFrageform::MitOrdner:
      return Format("Aus    %s    Bibliotheken wird in %s erzeugen?", {tabelle.Tabelle, ordner});
    case TFrageform::MitOrdnerLang:
      return Format("Aus    %s    Bibliotheken wird in  %s erzeugen?", {tabelle.Tabelle, ordner});
    case TFrageform::Einfach:
      break;
  }
  return Format("Aus    %s    Bibliotheken erzeugen?", {tabelle.Tabelle});
}

// The store classes whose library files may be written back into a table,
// with the name their component gets.
struct TTabellenspeicher {
  const char* Klassenname;
  const char* Anzeigename;
};
const TTabellenspeicher tabellenspeicher[] = {
    {"TWWSPBIV", N_("Bivalenter WW-Speicher")},
    {"TWWSPMON", N_("Monovalenter WW-Bereitschaftsspeicher")},
    {"ThzgPuffersp", N_("Heizungspufferspeicher")},
    {"TPUFFERSPEICHERORVAT", N_("Pufferspeicher")},
    {"TWWSPEICHERORVAT", N_("Solar beheizter VorwaErmspeicher")},
    {"TKOMBISPWT", N_("Kombispeicher")},
    {"TSPEICHER03", N_("Pufferspeicher")},
};

const TTabellenspeicher* tabellenspeicherZu(const std::string& klassenname) {
  for (const TTabellenspeicher& s : tabellenspeicher)
    if (GleichOhneGross(s.Klassenname, klassenname)) return &s;
  return nullptr;
}

// Mirrors the tree below `quelle` into the empty folder `ziel`: folders made,
// files linked (a second name for the same file; copied where the file
// system has no such links), links copied as links.
void spiegele(const fs::path& quelle, const fs::path& ziel) {
  for (auto it = fs::recursive_directory_iterator(quelle); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path nach = ziel / it->path().lexically_relative(quelle);
    const fs::file_status art = it->symlink_status();
    std::error_code fehler;
    if (fs::is_symlink(art)) {
      fs::copy_symlink(it->path(), nach);
    } else if (fs::is_directory(art)) {
      fs::create_directory(nach);
    } else if (fs::is_regular_file(art)) {
      fs::create_hard_link(it->path(), nach, fehler);
      if (fehler) KopiereDatei(it->path().string(), nach.string());
    }
  }
}

// The component libraries while a generation runs: the generation deletes
// and writes in a mirror of the folder beside it, which takes the folder's
// place in one step when the generation is through. An interrupted one
// leaves the libraries as they were. Every write of a library file replaces
// its name, so the files the mirror shares with the folder never change.
class TBibliotheksbau {
 public:
  TBibliotheksbau() : m_alt(Pfade().Komponentenpfad), m_neu(OhnePfadtrenner(m_alt)) {
    spiegele(OhnePfadtrenner(m_alt), m_neu.Pfad());
    Pfade().Komponentenpfad = MitPfadtrenner(m_neu.Pfad());
  }
  ~TBibliotheksbau() { Pfade().Komponentenpfad = m_alt; }
  TBibliotheksbau(const TBibliotheksbau&) = delete;
  TBibliotheksbau& operator=(const TBibliotheksbau&) = delete;

  // The folder the user knows for one in the mirror, for questions.
  std::string Anzeige(const std::string& ordner) const {
    return ordner.starts_with(Pfade().Komponentenpfad) ? m_alt + ordner.substr(Pfade().Komponentenpfad.size()) : ordner;
  }
  void Uebernimm() {
    Pfade().Komponentenpfad = m_alt;
    m_neu.Tausche();
  }

 private:
  std::string m_alt;
  TTempOrdner m_neu;
};

// Runs the generation in a mirror of the libraries; a library folder that
// cannot be mirrored or replaced is shown as an error and keeps its files.
template <typename TErzeugung>
void erzeugeImSpiegel(TErzeugung erzeugung) {
  std::optional<TBibliotheksbau> bau;
  try {
    if (!ErzeugeOrdnerPrivat(Pfade().Komponentenpfad))
      throw std::runtime_error(Format("Kann Verzeichnis %s nicht erstellen", {Pfade().Komponentenpfad}));
    bau.emplace();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  erzeugung(*bau);
  try {
    bau->Uebernimm();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

}  // namespace

void ErzeugeBibliothekAusTabellen(const std::string& klassenteil) {
  const std::string ordner = Tabellenordner();
  MeldungsDialog(Format("Es werden die Komponenen der Klassen %s aus Verz:  %s  erzeugt.", {klassenteil, ordner}),
                 mtInformation, mbOKOnly, 0, mbOK);
  TUrKomp erzeuger;
  for (const TDateiEintrag& eintrag : ListeDateien(ordner, "txt", false)) {
    const std::optional<TTabellenklasse> klasse = Tabellenklasse(eintrag.Name);
    if (!klasse || !GleichOhneGross(klasse->Klassenteil, klassenteil)) continue;
    TKomponentenPlatz komponente(
        erzeuger.createComponent(nullptr, KomponentenFabrik(), klasse->Klassenname, klasse->Klassengruppe));
    if (!komponente) continue;
    // A table that cannot be turned into libraries (a folder that refuses the
    // write, a damaged table) is reported by name; the next one still runs.
    try {
      komponente->ladeKomponententabelle(ordner + eintrag.Name);
    } catch (const std::exception& fehler) {
      MeldungsDialog(Format("%s: %s", {eintrag.Name, fehler.what()}), mtError, mbOKOnly, 0, mbOK);
    }
  }
}

void FuehreErzeugungAus(std::span<const TErzeugungsschritt> schritte) {
  const TWarten warten;
  erzeugeImSpiegel([&](const TBibliotheksbau& bau) {
    for (const TErzeugungsschritt& schritt : schritte) {
      const bool mitOrdner = schritt.Ordner.Unterordner != nullptr;
      const std::string ordner = mitOrdner ? Ordnerpfad(schritt.Ordner) : std::string();
      if (schritt.Loeschfrage && loeschenGefragt(bau.Anzeige(ordner))) LoescheDateien(ordner, "kom", false);
      for (const TTabellenfrage& tabelle : schritt.Tabellen)
        if (gefragt(generierungsfrage(tabelle, bau.Anzeige(ordner)))) ErzeugeBibliothekAusTabellen(tabelle.Klassenteil);
    }
  });
}

void ErzeugeSpeicherBibliotheken(bool fragen) {
  if (fragen) return FuehreErzeugungAus(Speicherschritte());
  const TWarten warten;
  erzeugeImSpiegel([](const TBibliotheksbau&) {
    for (const TErzeugungsschritt& schritt : Speicherschritte()) {
      LoescheDateien(Ordnerpfad(schritt.Ordner), "kom", false);
      if (!schritt.OhneFrage.empty()) {
        for (const char* klassenteil : schritt.OhneFrage) ErzeugeBibliothekAusTabellen(klassenteil);
      } else {
        for (const TTabellenfrage& tabelle : schritt.Tabellen) ErzeugeBibliothekAusTabellen(tabelle.Klassenteil);
      }
    }
  });
}

void ErstelleKomponentenSolareKuehlung() {
  const std::string quelle = Tabellenordner() + "SolarCooling/solarcooling.db";
  const std::string ziel = Pfade().Komponentenpfad + UnterOrdner().KuehlungOrdner;
  if (!ErzeugeOrdnerPrivat(ziel)) {
    MeldungsDialog(Format("Kann Verzeichnis %s nicht erstellen", {ziel}), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  try {
    KopiereDatei(quelle, ziel + "solarcooling.db");
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  MeldungsDialog(_("Komponenten fuEr solare KuEhlung erstellt."), mtInformation, mbOKOnly, 0, mbOK);
}

void ErstellenSpeicherTextDateiAusKomDateien(const std::vector<std::string>& dateien) {
  std::string tabelle;
  for (const std::string& datei : dateien) {
    TBibTodatei ziel;
    ziel.SetzeKomdatei(datei);
    ziel.Vorbereiten();
    if (ziel.Zieldatei.empty()) continue;
    tabelle = ziel.Zieldatei;
    TKomponentenPlatz komponente;
    LadeKomponentendatei(datei, nullptr, komponente);
    if (!komponente) continue;
    const TTabellenspeicher* speicher = tabellenspeicherZu(komponente->getKennungPtr()->Klassenname.str());
    if (speicher == nullptr) continue;
    try {
      komponente->init(true, _(speicher->Anzeigename), nullptr, nullptr, 0, 0);
      komponente->schreibeKomponententabelle(datei, ziel.Zieldatei);
    } catch (const QuelException& fehler) {
      MeldungsDialog(Format("%s: %s", {_("Fehler beim Laden"), std::string(fehler.what())}), mtWarning, mbOKOnly, 0,
                     mbOK);
    }
  }
  MeldungsDialog(Format("Datei %s geschrieben.", {tabelle}), mtConfirmation, Knoepfe({mbYes}), 0, mbYes);
}
