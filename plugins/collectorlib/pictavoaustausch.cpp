// The roof-planning reader's operations of the collector plug-in: whether
// Pictavo is installed, the activation of a roof area, the archive of its
// files and the results the collector loop dialog takes.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/collectorlib/pictavoarchiv.h"

namespace {

// The files of a roof area that Pictavo and the job make; the library is
// the reader's own.
constexpr TPictavoDatei Planungsdateien[] = {TPictavoDatei::Auftrag, TPictavoDatei::Planung, TPictavoDatei::BildVor,
                                             TPictavoDatei::BildNach, TPictavoDatei::Ergebnis};

}  // namespace

bool TPictavoReader::istInstalliert() {
  LeseProgrammdaten();
  return IstAusfuehrbareDatei(m_programmpfad);
}

std::string TPictavoReader::Sprachkuerzel() {
  const std::string& sprache = Uebersetzungssprache();
  if (sprache == "deu") return "de";
  if (sprache == "fra") return "fr";
  return "uk";
}

void TPictavoReader::setAktiv(bool aktiv) {
  m_aktiv = aktiv;
  if (!aktiv && HatDaten() && !deaktiviere()) m_aktiv = true;
}

bool TPictavoReader::deaktiviere() {
  const std::string frage = _("Wenn Sie Pictavo deaktivieren, werden die zu dieser DachflaEche angelegten Dateien "
                              "geloEscht.") +
                            "\r\n" + _("MoEchten Sie fortfahren?");
  if (MeldungsDialog(frage, mtWarning, mbYesNo, 0, mbNo) != mrYes) return false;
  for (TPictavoDatei datei : Planungsdateien) {
    std::error_code fehler;
    std::filesystem::remove(Datei(datei), fehler);
  }
  return true;
}

bool TPictavoReader::exportiere(const std::string& archiv) {
  std::vector<std::string> dateien;
  for (TPictavoDatei datei : Planungsdateien) dateien.push_back(Datei(datei));
  dateien.push_back(Bibliotheksdatei());
  try {
    SchreibePictavoArchiv(archiv, dateien, m_dachflaeche);
    return true;
  } catch (const std::exception& fehler) {
    DebugMeldung(fehler.what());
    return false;
  }
}

bool TPictavoReader::importiere(const std::string& archiv) {
  try {
    if (m_projektordner.empty()) throw std::runtime_error("Ohne Projektordner wird kein Pictavo-Archiv eingelesen");
    const TPictavoArchiv zip(archiv);
    const int32_t m = zip.Dachflaeche();
    std::vector<std::pair<std::string, std::string>> zuordnung;
    for (TPictavoDatei datei : Planungsdateien)
      zuordnung.emplace_back(PictavoDateiname(datei, m), Datei(datei));
    // Both libraries of the archive go to the reader's own; the thermal one
    // wins when the archive holds both.
    for (TPictavoDatei bibliothek : {TPictavoDatei::BibliothekPV, TPictavoDatei::BibliothekThermie})
      zuordnung.emplace_back(PictavoDateiname(bibliothek, m), Bibliotheksdatei());
    TDateiersatz ersatz = zip.Entpacke(zuordnung);
    // The new job names the files of this roof area before any file is
    // replaced, so a job that cannot be changed leaves them all as they were.
    passeIniAn(ersatz.Neu(IniDatei()), m_dachflaeche);
    ersatz.Uebernimm();
    return true;
  } catch (const std::exception& fehler) {
    DebugMeldung(fehler.what());
    return false;
  }
}

void TPictavoReader::SchreibeAuftragspfade(TIniDatei& auftrag, int32_t dachflaeche) const {
  const auto pfad = [&](TPictavoDatei datei) { return PictavoDateipfad(m_projektordner, datei, dachflaeche); };
  auftrag.SchreibeString("Param", "DocTitle", Dokumenttitel(dachflaeche));
  auftrag.SchreibeString("Param", "InternalFile", pfad(TPictavoDatei::Planung));
  auftrag.SchreibeString("Param", "ImgFileBefore", pfad(TPictavoDatei::BildVor));
  auftrag.SchreibeString("Param", "ImgFileResult", pfad(TPictavoDatei::BildNach));
  auftrag.SchreibeString("Param", "ReturnFile", pfad(TPictavoDatei::Ergebnis));
}

void TPictavoReader::passeIniAn(const std::string& auftrag, int32_t dachflaeche) {
  // An archive without a job leaves the roof area unplanned.
  if (!IstDatei(auftrag)) return;
  TIniDatei ini(auftrag);
  ini.SammleAenderungen();
  SchreibeAuftragspfade(ini, dachflaeche);
  for (const char* sektion : {"Lib0", "Lib1"})
    if (ini.SektionVorhanden(sektion))
      ini.SchreibeString(sektion, "LibFile", Bibliotheksdatei(dachflaeche, ini.LiesString(sektion, "Typ", "") == "PV"));
  ini.Speichern();
}

int32_t TPictavoReader::Ebenenzahl() const { return static_cast<int32_t>(m_polygonlisten.size()); }

int32_t TPictavoReader::Modulzahl(const std::vector<TPolygonObj>& liste, int32_t index) {
  return liste.at(static_cast<size_t>(index)).ModulMenge;
}

int32_t TPictavoReader::Modulsumme(const std::vector<TPolygonObj>& liste) {
  int64_t summe = 0;
  for (const TPolygonObj& flaeche : liste) summe += flaeche.ModulMenge;
  return static_cast<int32_t>(std::clamp<int64_t>(summe, INT32_MIN, INT32_MAX));
}

int32_t TPictavoReader::ModulID(const std::vector<TPolygonObj>& liste, int32_t index) {
  return liste.at(static_cast<size_t>(index)).ModulID;
}

bool TPictavoReader::gleicheModule(const std::vector<TPolygonObj>& liste) {
  return std::all_of(liste.begin(), liste.end(),
                     [&](const TPolygonObj& flaeche) { return flaeche.ModulID == liste.front().ModulID; });
}
