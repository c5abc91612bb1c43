#include "plugins/collectorlib/pictavowriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "foundation/dachplanung/pictavoleser.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// A dimension as Pictavo reads it: 4 decimals with a point, right-aligned in
// 12 characters, whatever the user's number format.
std::string Abmessung(double wert) {
  char puffer[64];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 4);
  const std::string text = fehler == std::errc() ? std::string(puffer, ende) : std::string("0.0000");
  return text.size() < 12 ? std::string(12 - text.size(), ' ') + text : text;
}

const char* Modultypwort(uint8_t modultyp) {
  switch (modultyp) {
    case pmRoehre: return "roehre";
    case pmRoehreB: return "roehre_B";
    default: return "flach";
  }
}

void LoescheDatei(const std::string& datei) {
  std::error_code fehler;
  std::filesystem::remove(datei, fehler);
}

}  // namespace

void berechneZellen(TModulParameterObj& modul) {
  modul.CellsX = 10;
  modul.CellsY = 1;
  if (IstDuennschicht(modul.Paneltyp)) return;
  if (modul.Zellenzahl < 1) modul.Zellenzahl = 72;
  // A module without a positive size has no proportions to follow.
  if (!(modul.DimY > 0.0) || !(modul.DimX > 0.0)) return;
  const double h = std::max(modul.DimY, modul.DimX) / std::min(modul.DimY, modul.DimX);
  if (!std::isfinite(h)) return;
  if (modul.Paneltyp == 10) modul.Zellenzahl = static_cast<int32_t>(std::nearbyint(std::min(h, 1e6)));
  // A long module of few cells would round its short side to 0 cells.
  const double a = std::max(1.0, std::nearbyint(std::sqrt(modul.Zellenzahl / h)));
  const double b = std::nearbyint(modul.Zellenzahl / a);
  modul.CellsX = static_cast<int32_t>(std::min(a, b));
  modul.CellsY = static_cast<int32_t>(std::max(a, b));
}

std::string Datentext(const TModulParameterObj& modul) {
  return std::string("ModulTyp=") + Modultypwort(modul.Modultyp) + ";ModulDimX=" + Abmessung(modul.DimX) +
         ";ModulDimY=" + Abmessung(modul.DimY) + ";ModulDimZ=" + Abmessung(modul.DimZ) +
         ";CellsX=" + std::to_string(modul.CellsX) + ";CellsY=" + std::to_string(modul.CellsY) +
         ";ProfilWidthList=" + modul.ProfilWidthList +
         (IstDuennschicht(modul.Paneltyp) ? ";TextureOption=fix" : ";TextureOption=Stretch");
}

TPictavoWriter::TPictavoWriter(std::string hilfeordner, TPictavoReader* leser)
    : m_leser(leser), m_hilfeordner(std::move(hilfeordner)) {}

void TPictavoWriter::fuegeModulHinzu(std::unique_ptr<TModulParameterObj> modul) {
  if (!modul) return;
  berechneZellen(*modul);
  m_module.push_back(std::move(modul));
}

std::string TPictavoWriter::Einheit() const { return Metrisch ? "metric" : "Imp"; }

void TPictavoWriter::schreibeAuftrag() {
  if (m_leser->Projektordner().empty()) throw std::runtime_error(_("Ohne Projektordner kann Pictavo nicht planen."));
  LoescheDatei(m_leser->Bibliotheksdatei());
  const std::string& ordner = m_leser->Projektordner();
  const int32_t n = m_leser->Dachflaeche();
  const std::string planung = PictavoDateipfad(ordner, TPictavoDatei::Planung, n);

  // Both files lie in the project, which may have come with links in it.
  TIniDatei auftrag(m_leser->IniDatei(), TVerknuepfung::Verweigern);
  auftrag.SammleAenderungen();
  auftrag.SchreibeString("Param", "Action", IstDatei(planung) ? "Change" : "New");
  m_leser->SchreibeAuftragspfade(auftrag, n);
  auftrag.SchreibeString("Param", "Animationlink", m_hilfeordner + "PictavoHelp/" + _("Video_Auswahl_DE.htm"));
  schreibeBibliothek(auftrag);
  auftrag.Speichern();
}

// A library section of this reader's kind is replaced by the new library.
// One of the other kind stays for Pictavo to show, locked, as long as the
// library it names exists.
void TPictavoWriter::pruefeBibliothek(TIniDatei& auftrag, const char* sektion) {
  if (!auftrag.SektionVorhanden(sektion)) return;
  const std::string typwort = m_leser->Typwort();
  if (auftrag.LiesString(sektion, "Typ", "") == typwort) {
    LoescheDatei(m_leser->Bibliotheksdatei());
    auftrag.LoescheSektion(sektion);
    return;
  }
  auftrag.SchreibeString(sektion, "Lock", "true");
  if (!IstDatei(auftrag.LiesString(sektion, "LibFile", ""))) auftrag.LoescheSektion(sektion);
}

void TPictavoWriter::schreibeBibliothek(TIniDatei& auftrag) {
  pruefeBibliothek(auftrag, "Lib0");
  pruefeBibliothek(auftrag, "Lib1");
  // The first free section; with both taken by the other kind, the first.
  const char* sektion = !auftrag.SektionVorhanden("Lib0") ? "Lib0" : !auftrag.SektionVorhanden("Lib1") ? "Lib1" : "Lib0";
  auftrag.SchreibeString(sektion, "LibFile", m_leser->Bibliotheksdatei());
  auftrag.SchreibeString(sektion, "Lock", "false");
  auftrag.SchreibeString(sektion, "Typ", m_leser->Typwort());

  TIniDatei bibliothek(m_leser->Bibliotheksdatei(), TVerknuepfung::Verweigern);
  bibliothek.SammleAenderungen();
  int32_t k = 0;
  for (const auto& modul : m_module) {
    const std::string panele = PanelListe(modul->Paneltyp);
    for (const TRahmenfarbe& farbe : Rahmenfarben) {
      const std::string modulsektion = "Modul" + std::to_string(k++);
      bibliothek.SchreibeString(modulsektion, "Name",
                                modul->Name + " " + _("Rahmenfarbe") + ": " + Uebersetze(farbe.Name));
      bibliothek.SchreibeString(modulsektion, "ID", modul->ID);
      bibliothek.SchreibeString(modulsektion, "Color", panele + ";Rahmen=" + farbe.ID);
      bibliothek.SchreibeString(modulsektion, "Data", Datentext(*modul));
    }
  }
  bibliothek.Speichern();
}
