// systempcm.h: the system that compares a reference building with a
// building with phase-change material in its walls.
//
// Both buildings are variants of one building input document,
// "inputdata.xml": the reference system and the PCM system. The system
// steps them with the same weather and the same running mean of the outside
// temperature and collects their hourly operative temperatures and heating
// and cooling energies side by side in two hourly buffers. It runs in
// one-minute steps throughout: the buildings' networks are explicit, and a
// longer step that the year loop discarded would have been added to the
// buildings' hourly buffers already.
//
// Inside the main program the weather is the variant's own; in a host
// without the main program's weather handling the document's weather file
// is used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/komponenten/platzregel.h"
#include "plugins/basis/stdsa.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/eingabexml.h"
#include "plugins/buildinglib/komfortjahr.h"
#include "plugins/buildinglib/vergleichsgebaeude.h"

#pragma pack(push, 1)
// The saved parameters.
struct TSystemPCMdata {
  double TUmgebung;  // plant room [°C]
  uint8_t Reserve8;
  uint8_t Merker9;  // kept for the files; not read
  uint8_t Reserve10[18];
  // The answer of the dialog's question whether to run in one-minute steps;
  // kept for the files, the system runs in them whatever it holds.
  uint8_t Minutenschritt;
  uint8_t Reserve29[3];
};
#pragma pack(pop)

QUEL_GROESSE(TSystemPCMdata, 32);
QUEL_OFFSET(TSystemPCMdata, Merker9, 9);
QUEL_OFFSET(TSystemPCMdata, Minutenschritt, 28);

// The two hourly buffers, reference first; a caller of initrechne may hand
// its own record of this kind to receive them.
struct TPCMStundenpuffer {
  TStundenpuffer Referenz;
  TStundenpuffer PCM;
};
QUEL_GROESSE(TPCMStundenpuffer, 2 * 728);

// The places in their fixed order.
enum TSystemPCMPlatz : size_t { PCMPlatzWetter, PCMPlatzReferenz, PCMPlatzPCM };
inline constexpr std::array<TPlatzregel, 3> SystemPCMPlaetze = {{
    {"Wetter", "TWetter", "Standard"},
    {"gebaeude", "TGebaeude", "Ref", true},
    {"gebaeude", "TGebaeude", "PCM", true},
}};

// The results after "Tgl", for each building (reference, then PCM): its
// rooms' mean hourly operative temperature, the highest hourly operative
// temperature of a room and the hours in which a room was warmer than the
// comfort limit. They are read off the hourly buffers at the end of every
// hour, carry their monthly and annual values only (nachrechne writes
// them) and are not offered for the result file.
enum TSystemPCMErgebnis : size_t { PCMErgTMittel = 1, PCMErgTMax, PCMErgStundenKomfort, PCMErgebnisseJeGebaeude = 3 };

// The file of the building input document.
constexpr const char* PCMEingabedatei = "inputdata.xml";

class TSystemPCM : public TStdSA {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: 20 °C in the plant room, one-minute steps.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  void getparams(TSatz daten) override;
  // Id 2: one-minute steps (1). Other ids: the base's.
  void geturkompdata(uint8_t id, void* daten) override;
  // "PCM1", then the base's lines.
  bool getladeinfoZeile(Ladeinfo& info) override;
  // 400 x 280 pixels: the caption, the reference building on the left and
  // the PCM building on the right; at the foot the name and folder of the
  // building document the two come from.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // With the sub-components also the building input document.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Refuses the run (`bereit` false) while a place is empty, the document
  // cannot be read or the weather has no hourly values; else the running
  // mean, the design temperature and both buildings.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: nullptr or a TPCMStundenpuffer that becomes the buildings'
  // buffers. A full start reads the document again first. Failures raise
  // EInitialization.
  void initrechne(bool voll, void* daten) override;
  // One step; a failure inside it is reported as a calculation error. At
  // the end of an hour the buildings' hourly buffers are read (TKomfortjahr).
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The base's; then the monthly and annual values of the rooms' results.
  void nachrechne(int32_t wert) override;
  // The comparison of the two buildings from the year's records
  // (TGebaeudevergleichInfo), the weather's part, then the base's.
  void getmaininfo(TMainInfo& info) override;
  // The question whether to run in one-minute steps; nothing is changed
  // that the variant must save.
  void showdialog(int32_t& code, void* daten) override;
  // The system's section: its scheme picture and title line.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  void setzekomponenten() override;
  std::span<const TPlatzregel> Platzregeln() const override;
  // The 728-byte Bilanzpruefsatz from the system's annual results.
  void bilanzpruefen(void* daten) override;

  // Whether the host is the main program (TPfade::ImHauptprogramm).
  static bool istImHauptprogramm();
  // The host's program folder inside the main program, else the program's
  // projects folder in the user's documents.
  static std::string Arbeitsverzeichnis();
  // The document the system reads: the one in the user's data folder when
  // there is one, else the one of the working folder.
  static std::string Eingabedatei();
  // Reads the document and binds both buildings to it. A failure is shown
  // naming the file and what failed; the system then has no document.
  bool ladeEingabedaten(const std::string& datei);
  // Outside the main program: the document's weather file with ".wbs"
  // changed to ".wbv" (the case of the rest kept), or ".dat" when that file
  // exists, for the weather component; the weather folder becomes the file's.
  void waehleWetterdatei(const std::string& datei);
  // The file waehleWetterdatei uses for a name.
  static std::string Wetterdateiname(const std::string& datei);

  // The running mean of the outside temperature of a year of daily means:
  // from day index 200, one and a half times round the year with α = 0.8.
  static std::array<double, 365> GleitendesMittel(const double (&tagesmittel)[365]);

  TSystemPCMdata& Parameter() { return m_parameter; }
  const TPCMStundenpuffer& Stundenpuffer() const { return m_puffer; }
  const std::array<double, 365>& Gleitend() const { return m_gleitend; }
  const TWetterDaten& Wetter() const { return m_wetter; }
  bool PCMVariante() const { return m_pcmVariante; }
  bool HatDokument() const { return m_dokument.has_value(); }
  // The building document last read (or tried); empty before the first.
  const std::string& Eingabedokument() const { return m_eingabedokument; }
  TGebaeude* Referenz() const { return m_gebaeude[0]; }
  TGebaeude* PCM() const { return m_gebaeude[1]; }
  const Vergleichsgebaeudeschritt& Gebaeudeschritt(size_t i) const { return m_schritte[i]; }
  // The hours read of the reference (0) and the PCM building (1) this run.
  const TKomfortjahr& Komfortjahr(size_t i) const { return m_komfort[i]; }
  Vergleichsgebaeudeschritt& Gebaeudeschritt(size_t i) { return m_schritte[i]; }

 private:
  // Reads the document and binds the buildings; raises EInitialization
  // naming the file and what failed.
  void bindeEingabedaten(const std::string& datei);
  void starte(bool voll, void* daten);
  bool vollstaendig() const;

  TSystemPCMdata m_parameter{};
  std::array<TGebaeude*, 2> m_gebaeude{};  // reference and PCM; not owned
  TWetterDaten m_wetter{};
  std::array<double, AnzahlWetterreihen> m_wetterschritt{};
  std::array<double, 365> m_gleitend{};  // running mean of each day [°C]
  std::array<Vergleichsgebaeudeschritt, 2> m_schritte{};
  std::array<Vergleichsgebaeudeschritt, 2> m_gesichert{};  // of the last new minute
  std::array<TPufferraeume, 2> m_raeume{};  // the buildings' rooms in their buffers, of the run
  std::array<TKomfortjahr, 2> m_komfort{};
  std::array<TKomfortjahr, 2> m_komfortGesichert{};        // of the last new minute
  TPCMStundenpuffer m_puffer{};
  std::optional<TXMLProjekt> m_dokument;
  std::string m_eingabedokument;
  bool m_pcmVariante = false;     // the PCM building is simulated
  bool m_imHauptprogramm = false;
  int32_t m_letzterZaehler = -1;  // minute counter of the last step
};
