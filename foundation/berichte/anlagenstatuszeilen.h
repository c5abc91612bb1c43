// anlagenstatuszeilen.h: the status lines of a district-heating system.
//
// TSchreibeAnlagenStatus turns the status record (anlagenstatus.h) into
// eleven value texts in the user's display units, fixed when it is made,
// and their labels (translated, without colon). The variant window shows
// the pairs in its status table, the presentation report writes them.
#pragma once

#include <array>
#include <string>

#include "foundation/anlagen/anlagenstatus.h"

class TSchreibeAnlagenStatus {
 public:
  // Raises QuelException when the units table cannot be read.
  explicit TSchreibeAnlagenStatus(const TAnlagenStatusRec& status);

  double KollektorflaecheWert() const { return m_kollektorflaeche; }

  const std::string& AnzahlKollektorkreise() const { return m_texte[0]; }
  const std::string& Kollektorflaeche() const { return m_texte[1]; }
  const std::string& LaengeSolarnetz() const { return m_texte[2]; }
  const std::string& VolumenSolarnetz() const { return m_texte[3]; }
  const std::string& Puffervolumen() const { return m_texte[4]; }
  const std::string& Kesselleistung() const { return m_texte[5]; }
  const std::string& LaengeNahwaermenetz() const { return m_texte[6]; }
  const std::string& VolumenNahwaermenetz() const { return m_texte[7]; }
  const std::string& AnzahlUebergabestationen() const { return m_texte[8]; }
  const std::string& Nutzwaermebedarf() const { return m_texte[9]; }
  const std::string& NutzenergiebedarfTWW() const { return m_texte[10]; }

  static std::string AnzahlKollektorkreiseTitel();
  static std::string KollektorflaecheTitel();
  static std::string LaengeSolarnetzTitel();
  static std::string VolumenSolarnetzTitel();
  static std::string PuffervolumenTitel();
  static std::string KesselleistungTitel();
  static std::string LaengeNahwaermenetzTitel();
  static std::string VolumenNahwaermenetzTitel();
  static std::string AnzahlUebergabestationenTitel();
  static std::string NutzwaermebedarfTitel();
  static std::string NutzenergiebedarfTWWTitel();

  // The eleven pairs (label, value) in the order above.
  struct TZeile {
    std::string Titel;
    std::string Wert;
  };
  std::array<TZeile, 11> Zeilen() const;

 private:
  double m_kollektorflaeche;
  std::array<std::string, 11> m_texte;
};
