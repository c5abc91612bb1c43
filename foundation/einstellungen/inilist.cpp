#include "foundation/einstellungen/inilist.h"

#include <algorithm>
#include <filesystem>

#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// Keys of the preferred products, in the order of `Vorzugstypen`.
constexpr const char* kVorzugstypen[] = {"WWBiv", "WWMono", "WWHzg", "Kombi", "Kessel"};

bool istOrdner(const std::string& ordner) {
  std::error_code fehler;
  return std::filesystem::is_directory(ordner, fehler);
}

std::string historie(int32_t n) { return "History" + std::to_string(n); }

}  // namespace

void TINIList::Laden(const std::string& datei, const std::string& sektion) {
  TPfade& pfade = Pfade();
  const TIniDatei ini(datei);
  Eintraege.clear();
  std::string fehlertext = " ";
  bool fehler = false;

  const std::string projekteVorgabe = pfade.Benutzerpfad + "Projects/";
  ProjektPfad = ini.LiesString("Paths", "project", projekteVorgabe);
  if (!istOrdner(ProjektPfad)) {
    ProjektPfad = projekteVorgabe;
    if (!ErzeugeOrdnerPrivat(ProjektPfad))
      ZeigeNachricht(Format(_("Konnte Verzeichnis %s nicht erstellen"), {ProjektPfad}));
  }

  // The library folders are the user's, which the start-up fills from the
  // shipped library.
  const std::string profileVorgabe = pfade.Benutzerpfad + "Profiles/";
  ProfilPfad = ini.LiesString("Paths", "profiles", profileVorgabe);
  if (!istOrdner(ProfilPfad)) {
    fehlertext = ProfilPfad;
    ProfilPfad = profileVorgabe;
    fehlertext += " ProfilPfad: " + ProfilPfad;
    fehler = true;
  }

  MeteoPfadFeld = ini.LiesString("meteo", "path", MeteoStandardOrdner());
  if (!istOrdner(MeteoPfadFeld)) MeteoPfadFeld = MeteoStandardOrdner();

  const std::string komponentenVorgabe = pfade.Benutzerpfad + "Components/";
  KomponentenPfad = ini.LiesString("Paths", "component", komponentenVorgabe);
  if (!istOrdner(KomponentenPfad)) {
    KomponentenPfad = komponentenVorgabe;
    fehlertext += " KomponentPfad: " + KomponentenPfad;
    fehler = true;
  }

  // Without a stored language the one chosen at start-up stays.
  pfade.Sprache = ini.LiesString("Languages", "Lang", pfade.Sprache);

  if (fehler)
    MeldungsDialog(_("Fehler bei den Pfadeinstellungen!") + "\r" +
                       _("UEberpruEfen Sie die Pfade im Dialog Optionen/Pfade!") + fehlertext,
                   mtError, mbOKOnly, 0, mbOK);

  for (int32_t n = 0; n < MaxEintraege; ++n) {
    const std::string projekt = ini.LiesString(sektion, historie(n), "");
    if (!projekt.empty() && istOrdner(ProjektPfad + projekt)) Eintraege.push_back(projekt);
  }

  Tipps = ini.LiesBool("Init", "Tips", true);
  MitNeuemProjekt = ini.LiesBool("Init", "mitneuemProjekt", true);
  for (size_t i = 0; i < pfade.Vorzugstypen.size(); ++i)
    pfade.Vorzugstypen[i] = ini.LiesString("Vorzugstypen", kVorzugstypen[i], "");
}

void TINIList::Speichern(const std::string& datei, const std::string& sektion) const {
  const TPfade& pfade = Pfade();
  TIniDatei ini(datei);
  // Written afresh, so entries dropped from the list do not come back from
  // the keys of an earlier, longer list.
  ini.LoescheSektion(sektion);
  for (size_t i = 0; i < Eintraege.size(); ++i)
    ini.SchreibeString(sektion, historie(static_cast<int32_t>(i)), Eintraege[i]);
  ini.SchreibeString("Paths", "project", ProjektPfad);
  ini.SchreibeString("meteo", "path", MeteoPfadFeld);
  ini.SchreibeString("Paths", "profiles", ProfilPfad);
  ini.SchreibeString("Paths", "component", KomponentenPfad);
  ini.SchreibeString("Languages", "Lang", pfade.Sprache);
  ini.SchreibeBool("Init", "tips", Tipps);
  ini.SchreibeBool("Init", "mitneuemProjekt", MitNeuemProjekt);
  for (size_t i = 0; i < pfade.Vorzugstypen.size(); ++i)
    ini.SchreibeString("Vorzugstypen", kVorzugstypen[i], pfade.Vorzugstypen[i]);
}

void TINIList::NeuerEintrag(const std::string& projekt) {
  std::erase_if(Eintraege, [&](const std::string& e) { return GleichOhneGross(e, projekt); });
  Eintraege.insert(Eintraege.begin(), projekt);
  if (static_cast<int32_t>(Eintraege.size()) > MaxEintraege) Eintraege.pop_back();
  LeereMenue();
  FuelleMenue();
}

void TINIList::LeereMenue() {
  if (Menue == nullptr) return;
  while (Menue->Anzahl() > FesteMenueEintraege) Menue->EntferneLetzten();
}

void TINIList::FuelleMenue() {
  if (Menue == nullptr) return;
  Menue->FuegeTrennerHinzu();
  for (size_t i = 0; i < Eintraege.size(); ++i)
    Menue->FuegeEintragHinzu(Format("&%d %s", {static_cast<int32_t>(i + 1), Eintraege[i]}));
}

void TINIList::MenueClick(const std::string& titel) {
  if (!OnProjektOeffnen || titel.size() < 2) return;
  const size_t leer = titel.find(' ');
  int32_t nummer = 0;
  if (!LiesGanzzahl(titel.substr(1, leer == std::string::npos ? std::string::npos : leer - 1), nummer)) return;
  if (nummer > 0 && static_cast<size_t>(nummer) <= Eintraege.size())
    OnProjektOeffnen(Menue, Eintraege[static_cast<size_t>(nummer) - 1]);
}
