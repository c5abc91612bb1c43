// projekt.h: the header of a project: name and folder, the contact details
// of the planner and of the building project, the comment, the default
// weather and the simulation settings.
//
// The project manager of the program reads and writes it from and to the
// project folder ("project.ini" and "projectdata.prj"); the report writer
// prints the contact details.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/einstellungen/defaultklima.h"

// The twelve texts of a contact, in the order of TKontaktFeld.
enum TKontaktFeld : uint8_t {
  kfName1,
  kfName2,
  kfAnrede,  // "Herr" or "Frau"
  kfAnsprechpartner,
  kfStrasse,
  kfLand,
  kfPLZ,
  kfOrt,
  kfTelefon,
  kfTelefax,
  kfEmail,
  kfBild,  // picture file; only the building project has one
};

struct Kontaktdetails {
  std::array<std::string, 12> Texte;
};

// The keys under which the project data file stores the twelve texts; the
// planner has no picture.
inline constexpr std::array<std::string_view, 12> KontaktSchluesselBauvorhaben = {
    "e011", "e012", "cob013", "e014", "e015", "e016", "e017", "e018", "e019", "e020", "e021", "Bild1"};
inline constexpr std::array<std::string_view, 12> KontaktSchluesselPlaner = {
    "e031", "e032", "cob033", "e034", "e035", "e036", "e037", "e038", "e039", "e040", "e041", ""};

void KopiereKontaktdetails(const Kontaktdetails& quelle, Kontaktdetails& ziel);

// The simulation settings of a project; the field names are the keys of the
// section "Simulation" of "project.ini". Days are given as the minute counter
// of their 00:00.
struct TSimulationsdata {
  bool Default = true;            // the period comes from TimeComboBox, else from TimeBegin/TimeEnd
  int32_t TimeComboBox = 0;       // 0 the whole year, 1..12 one month
  int32_t Begin = 0;              // first simulated day [min]
  int32_t End = 524160;           // last simulated day [min]; 31 December
  int32_t TimeBegin = 0;          // first day of a period given by dates [min]
  int32_t TimeEnd = 0;            // last day of a period given by dates [min]
  int32_t RunBefore = 10;         // length of the pre-run in the unit of RunBeforeComboBox
  int32_t RunBeforeComboBox = 0;  // 0 days, 1 weeks, 2 months of 30 days, 3 years
  int32_t VorlaufMinuten = 0;     // the pre-run [min]; computed on reading, not stored
  int32_t SaveIntervall = 60;     // output interval of the result file [min]
  int32_t SimIntervall = 6;       // simulation step [min]
  bool ImmerEinMinutenSchritt = false;  // chosen in the main window, not stored

  void KopiereNach(TSimulationsdata& ziel) const { ziel = *this; }
  // Sets VorlaufMinuten from RunBefore and its unit; an unknown unit counts
  // as days, the unit the settings start with.
  void SetzeVorlaufMinuten();
};

class Projekt {
public:
  std::string Name;  // at most 50 characters in the project dialog
  std::string Ordner;  // full path
  Kontaktdetails Planer;
  Kontaktdetails Bauvorhaben;
  std::vector<std::string> Kommentar;
  TDefaultKlima DefaultKlima;
  TSimulationsdata Simulation;
  std::vector<std::string> Grafikauswahl;  // "project.ini" [Grafikauswahl] K0, K1, ... and count
  bool VorgabenInVarianten = false;         // "project.ini" [VorgabenVerwalten] inVarianten
  std::vector<void*> Referenzen;            // objects the project refers to; owned elsewhere

  // Copies everything but the referenced objects into `ziel`; nothing when
  // no project is given.
  void KopiereNach(Projekt* ziel) const;
};

bool KommentarLeer(const Projekt& projekt);
// True when the names, salutation, contact person, street, town, telephone
// and e-mail of the contact are all empty; country, postcode and telefax do
// not count. The report leaves an empty block out.
bool PlanerLeer(const Projekt& projekt);
bool BauvorhabenLeer(const Projekt& projekt);
