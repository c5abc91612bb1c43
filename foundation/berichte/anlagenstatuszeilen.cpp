/*
 * Turns a status record into texts once, in the constructor, and pairs them with labels on
 * request. Position ties the parts together: the constructor's list, the index in each getter of
 * the header and the label list in Zeilen follow one order, so a moved or added value has to
 * change in all three.
 */
#include "foundation/berichte/anlagenstatuszeilen.h"

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/uebersetzung.h"

// m_texte has eleven places; a missing initialiser would leave the last one empty without a
// compile error. Nutzwaermebedarf is only divided by 1000, so 12500 is passed on as 12.5, while
// 7200000 J of NutzenergiebedarfTWW become 2 kWh.
TSchreibeAnlagenStatus::TSchreibeAnlagenStatus(const TAnlagenStatusRec& s)
    : m_kollektorflaeche(s.Kollektorflaeche),
      m_texte{std::to_string(s.AnzahlKollektorkreise),
              WertMitEinheit("F", 2, s.Kollektorflaeche),
              WertMitEinheit("l", 2, s.LaengeSolarnetz),
              WertMitEinheit("Liter", -1, s.VolumenSolarnetz),
              WertMitEinheit("Liter", -1, s.Puffervolumen),
              WertMitEinheit("Pth", -1, s.Kesselleistung),
              WertMitEinheit("l", -1, s.LaengeNahwaermenetz),
              WertMitEinheit("Liter", 3, s.VolumenNahwaermenetz),
              std::to_string(s.AnzahlUebergabestationen),
              WertMitEinheit("Ebren", 3, s.Nutzwaermebedarf / 1000.0),
              // Stored in J, shown as energy of the fuel kind in kWh.
              WertMitEinheit("Ebren", 3, s.NutzenergiebedarfTWW / 1000.0 / 3600.0)} {}

std::string TSchreibeAnlagenStatus::AnzahlKollektorkreiseTitel() { return _("Anzahl Kollektorkreise"); }
// Two messages are looked up separately and joined with a blank. Spellings such as flaEche are
// part of the lookup key, so changing one changes what is looked up.
std::string TSchreibeAnlagenStatus::KollektorflaecheTitel() { return _("GesamtkollektorflaEche") + " " + _("(Bezug)"); }
std::string TSchreibeAnlagenStatus::LaengeSolarnetzTitel() { return _("LaEnge Solarnetz"); }
std::string TSchreibeAnlagenStatus::VolumenSolarnetzTitel() { return _("Volumen Solarnetz"); }
std::string TSchreibeAnlagenStatus::PuffervolumenTitel() { return _("Pufferspeichervolumen"); }
std::string TSchreibeAnlagenStatus::KesselleistungTitel() { return _("Installierte Kesselleistung"); }
std::string TSchreibeAnlagenStatus::LaengeNahwaermenetzTitel() { return _("LaEnge des NahwaErmenetzes"); }
std::string TSchreibeAnlagenStatus::VolumenNahwaermenetzTitel() { return _("Volumen des NahwaErmenetzes"); }
std::string TSchreibeAnlagenStatus::AnzahlUebergabestationenTitel() { return _("Anzahl der HausuEbergabestationen"); }
std::string TSchreibeAnlagenStatus::NutzwaermebedarfTitel() { return _("NutzwaErmebedarf"); }
std::string TSchreibeAnlagenStatus::NutzenergiebedarfTWWTitel() { return _("Nutzenergiebedarf TWW"); }

std::array<TSchreibeAnlagenStatus::TZeile, 11> TSchreibeAnlagenStatus::Zeilen() const {
  // The labels are looked up anew at each call, unlike the values. The loop below runs over the
  // eleven places of zeilen, so titel must hold at least as many entries.
  const std::string titel[] = {AnzahlKollektorkreiseTitel(),   KollektorflaecheTitel(),   LaengeSolarnetzTitel(),
                               VolumenSolarnetzTitel(),        PuffervolumenTitel(),      KesselleistungTitel(),
                               LaengeNahwaermenetzTitel(),     VolumenNahwaermenetzTitel(), AnzahlUebergabestationenTitel(),
                               NutzwaermebedarfTitel(),        NutzenergiebedarfTWWTitel()};
  std::array<TZeile, 11> zeilen;
  for (size_t i = 0; i < zeilen.size(); ++i) zeilen[i] = {titel[i], m_texte[i]};
  return zeilen;
}
