// The boiler in the scheme: its picture with the picture of its backup
// heater, and the flow and return strips while a variant runs.
#include <array>
#include <exception>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

// The position is the code stored in Nachheizungstyp, counted from 0: type 3 is gaskessel.bmp. Add
// new pictures at the end and raise the size with them, as an entry inserted earlier would shift
// the stored types behind it.
constexpr std::array<const char*, 14> Nachheizungsbilder = {
    "kessel.bmp",          "waermepumpe.bmp",        "durchlauferhitzer_strom.bmp", "gaskessel.bmp",
    "gasbrennwertkessel.bmp", "durchlauferhitzer_gas.bmp", "oelkessel.bmp",        "oelbrennwertkessel.bmp",
    "durchlauferhitzer_oel.bmp", "holzkessel.bmp",   "festbrennstoffkessel.bmp",    "pelletkessel.bmp",
    "fernwaerme.bmp",      "blockheizkraftwerk.bmp"};

// The owner that holds the boiler in place of its store's burner.
constexpr const char* Thermosiphonanlage = "TsaTypSiphon";

constexpr int32_t Streifenbreite = 10;  // [pixels]

std::unique_ptr<TBild> ladeBild(const std::string& datei) {
  std::unique_ptr<TBild> bild = NeuesBild(0, 0);
  if (!bild || !bild->Laden(datei)) return nullptr;
  return bild;
}

}  // namespace

// A type of 14 or more gives the empty name, which initpaint takes as a sign to leave the picture
// alone.
const char* Nachheizungsbild(uint8_t typ) { return typ < Nachheizungsbilder.size() ? Nachheizungsbilder[typ] : ""; }

bool Tbrenner_mod::istInThermosiphonanlage() {
  TAbstractKomp* owner = getmyowner();
  if (owner == nullptr) return false;
  std::string klasse;
  owner->getKlassenname(klasse);
  return klasse == Thermosiphonanlage;
}

// Builds m_bild afresh: the base class draws first, then the backup heater's picture replaces that
// result or is copied into it.
void Tbrenner_mod::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  m_bild.reset();
  TStdKomp::initpaint(ursprung, untenRechts, flag);
  // A product's own picture stands for itself.
  if (Kennung.AlternativesBild != 0) return;
  const std::string datei = Nachheizungsbild(Parameter.Nachheizungstyp);
  if (datei.empty()) return;
  std::unique_ptr<TBild> nachheizung = ladeBild(Pfade().StandardBitmapPfad + datei);
  if (!nachheizung) return;
  // Here the heater's picture takes over completely, so the lower right corner must follow its
  // size: origin (100, 50) and 40 by 60 pixels give (140, 110).
  if (istInThermosiphonanlage() || !m_bild) {
    m_bild = std::move(nachheizung);
    untenRechts = {ursprung.X + m_bild->Breite(), ursprung.Y + m_bild->Hoehe()};
  } else {
    // The target is the whole of the boiler's picture, which keeps its size, so the corner set by
    // the base class still holds.
    m_bild->Zeichenflaeche().KopiereBild({0, 0, m_bild->Breite(), m_bild->Hoehe()}, *nachheizung);
  }
}

void Tbrenner_mod::legeStreifenFest() {
  const int32_t h = m_bild ? m_bild->Hoehe() : 0;
  // Both edges included.
  m_vorlaufstreifen = {0, 0, Streifenbreite - 1, h / 2 - 1};
  // With an odd height the lower strip gets the extra row: a height of 61 gives rows 0 to 29 above
  // and 30 to 60 below.
  m_ruecklaufstreifen = {0, h / 2, Streifenbreite - 1, h - 1};
}

// Draws on a working copy, so that the strips never get into m_bild.
void Tbrenner_mod::paintsimul(TZeichenflaeche* flaeche) {
  if (flaeche == nullptr || !m_bild) return;
  try {
    const int32_t breite = m_bild->Breite(), hoehe = m_bild->Hoehe();
    // nachrechne drops the working copy and initpaint may change the picture's size; in both cases
    // the strips must be laid out again too.
    if (!m_arbeitsbild || m_arbeitsbild->Breite() != breite || m_arbeitsbild->Hoehe() != hoehe) {
      m_arbeitsbild = NeuesBild(breite, hoehe);
      legeStreifenFest();
    }
    if (!m_arbeitsbild) return;
    TZeichenflaeche& arbeit = m_arbeitsbild->Zeichenflaeche();
    arbeit.KopiereBild({0, 0, breite, hoehe}, *m_bild);
    if (Brennerbetrieb && m_schritt != nullptr) {
      arbeit.FuelleRechteck(m_vorlaufstreifen, Temperaturfarbe(m_schritt->TVorlauf));
      arbeit.FuelleRechteck(m_ruecklaufstreifen, Temperaturfarbe(m_schritt->TRuecklauf));
    }
    flaeche->KopiereBild(m_bereich, *m_arbeitsbild);
  } catch (const std::exception& fehler) {
    // Drawing never ends the run; one note per run is enough.
    if (m_zeichenfehlerGemeldet) return;
    m_zeichenfehlerGemeldet = true;
    DebugMeldung("Error Visualisierung: " + Kennung.Name.str() + ": " + fehler.what());
  }
}

void Tbrenner_mod::nachrechne(int32_t wert) {
  m_arbeitsbild.reset();
  // The pointer leads to the caller's step record, which need not outlive the run, so painting
  // must not find it afterwards.
  m_schritt = nullptr;
  TStdKomp::nachrechne(wert);
}
