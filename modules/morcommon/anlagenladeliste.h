// anlagenladeliste.h: the load dialog over the system templates: each row
// a template with its picture, type code and designation, filtered by the
// consumers its system serves, sorted by scheme code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "modules/morcommon/ladeliste.h"

// The services of a system as one number: hot water 2 + heating 4 + pool 8;
// a process-heat system counts 16 alone.
int32_t Verbraucherkombination(const TLadeEintrag& eintrag);
// The text of a consumer item: the words of its services joined by ", ".
std::string Verbrauchertext(int32_t kombination);
// Scheme codes such as "A1.10": letters (letter case ignored), then the
// number, then the number behind the point (0 when missing). <0, 0, >0; a
// code of another form compares equal to everything.
int VergleicheSchemacodes(std::string_view a, std::string_view b);

// One item of the consumer choice.
struct TVerbraucherauswahl {
  std::string Text;
  int32_t Kombination = -1;  // -1: all
};

class TAnlagenLadeliste : public TLadeliste {
 public:
  using TLadeliste::TLadeliste;

  // By scheme code when the first column (a text column) is the sort column.
  int listviewCompare(const TLadeEintrag& a, const TLadeEintrag& b) const override;
  // Always with a picture line; takes the system's services from its data
  // block and shows the type code over the designation.
  void fuegeDateiHinzu(const TGeleseneDatei& datei) override;
  // The consumer items of the rows that pass the manufacturer choice, and
  // the choice stored in the program INI.
  void initFilter() override;
  bool passtZusatzauswahl(const TLadeEintrag& eintrag) const override;
  bool merkeZusatzwert(const TLadeEintrag& eintrag) override;
  // The base preparation; outside the templates folder without the top
  // panel; the manufacturer column becomes "Modul".
  void bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv, Ladeinfo* namensliste,
                  const TKomponentenKennung& kennung, TLadeAnsicht ansicht, const std::string& optionsfilter,
                  const std::string& vorgaben) override;
  // The base filling, then sorted by scheme code with the first row chosen.
  void Fuelle() override;
  // A new manufacturer choice starts the consumer choice anew at its first item.
  void WaehleHersteller(int32_t index) override;
  // Stores the consumer choice, then closes as the base does.
  void Schliesse() override;

  // The consumer items: " Alle anzeigen", then those whose services occur.
  const std::vector<TVerbraucherauswahl>& Verbraucherliste() const { return m_verbraucher; }
  int32_t Verbraucherwahl() const { return m_verbraucherwahl; }
  void WaehleVerbraucher(int32_t index);

 private:
  void baueVerbraucherliste();

  std::vector<TVerbraucherauswahl> m_verbraucher;
  int32_t m_verbraucherwahl = 0;
  int32_t m_verbraucherfilter = -1;  // -1 all, else the services a row must have
};
