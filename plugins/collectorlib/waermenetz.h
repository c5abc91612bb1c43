// waermenetz.h: the pipe network between a solar circuit's loops and a
// distant store: a flow line and a return line of up to 100 pipe sections
// each, plus uninsulated fittings.
//
// Each line is one well-mixed node with a heat capacity, losses to a
// building, the outdoor air and the ground, and a displacement outflow.
// Feeding connections (the collector loops) push their flow into the flow
// line and take it back from the return line's outlet; drawing connections
// (the transfer to the store) take it from the flow line's outlet and push
// it into the return line. The temperature a connection receives is
// corrected over time so that the energy it gets matches what the line gave.
//
// The owner calls setparams (the detail key), initrechne with a
// TNetzStartdaten, then rechne with a TNetzSchrittdaten each minute step.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "foundation/kern/simzeit.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/collectorlib/kollektorklassen.h"

inline constexpr TKlassenzeile ZeileWaermenetz{"waermenetz", "Twaermenetz", 11};
// The owner class whose network is a solar network (compared byte for byte).
inline constexpr const char* KlasseSolarkreis = "Tsolarkreis";
// The report's picture when the network has none of its own, in the
// program's picture folder.
inline constexpr const char* NetzBerichtsbild = "img_netz.bmp";

// How a section is laid.
enum TVerlegung : uint8_t { VerlegtImFreien = 0, VerlegtImErdreich = 1, VerlegtImGebaeude = 2 };

#pragma pack(push, 1)
// One pipe section; a section of length 0 is empty.
struct TRohrabschnitt {
  double Laenge;          // L [m]
  double Durchmesser;     // inner diameter d [m]
  double Wanddicke;       // s [m]
  double Daemmdicke;      // insulation e [m]
  double LambdaDaemmung;  // insulation conductivity λ [W/(m K)]
  uint8_t Verlegung;      // TVerlegung
  uint8_t Reserve[7];
};

constexpr size_t AbschnitteJeLeitung = 100;

// The stored parameters; used sections lie from the first record on.
struct TWaermenetzParameter {
  double AnzahlArmaturen;      // uninsulated fittings (a real number)
  double VerlustJeArmatur;     // [W/K]
  uint8_t Werkstoff;           // 0 copper, 1 steel; others have no metal capacity
  uint8_t Reserve[7];
  TRohrabschnitt Vorlauf[AbschnitteJeLeitung];
  TRohrabschnitt Ruecklauf[AbschnitteJeLeitung];
};
#pragma pack(pop)

QUEL_GROESSE(TRohrabschnitt, 48);
QUEL_OFFSET(TRohrabschnitt, LambdaDaemmung, 32);
QUEL_OFFSET(TRohrabschnitt, Verlegung, 40);
QUEL_GROESSE(TWaermenetzParameter, 9624);
QUEL_OFFSET(TWaermenetzParameter, Werkstoff, 16);
QUEL_OFFSET(TWaermenetzParameter, Vorlauf, 24);
QUEL_OFFSET(TWaermenetzParameter, Ruecklauf, 4824);

// The laying kinds by index with their translated texts, for the dialog's
// grids and the report.
class Tverlegeart {
 public:
  Tverlegeart();
  // The text of a kind; a kind outside the list gives the ground's.
  const std::string& Text(uint8_t art) const;
  const std::vector<std::string>& Liste() const { return m_texte; }
  // The list position of the text; any other text is laid in the ground.
  uint8_t Art(const std::string& text) const;

 private:
  std::vector<std::string> m_texte;
};

// What a section contributes.
struct TAbschnittswerte {
  double Volumen = 0;        // [m³]
  double Verlust = 0;        // loss coefficient [W/K]
  double Waermekapazitaet = 0;  // water and metal [J/K]
};
TAbschnittswerte Abschnittswerte(const TRohrabschnitt& a, uint8_t werkstoff);
// Thermal resistance per metre [m K/W]: insulation and outer transfer.
double Waermewiderstand(const TRohrabschnitt& a);

// The characteristics of one line.
struct TNetzKennwerte {
  double Volumen = 0;             // [m³]
  double Aequivalentvolumen = 0;  // water of the same capacity [m³]
  double Waermekapazitaet = 0;    // [J/K]
  double VerlustGebaeude = 0;     // [W/K]
  double VerlustFreien = 0;       // [W/K]
  double VerlustErdreich = 0;     // [W/K]
  double Laenge = 0;              // [m]
};
// A line of 100 sections; the fittings count in the building.
TNetzKennwerte Leitungskennwerte(std::span<const TRohrabschnitt, AbschnitteJeLeitung> abschnitte, uint8_t werkstoff,
                                 double armaturverlust);

// The totals of both lines.
struct TNetzSummen {
  double Volumen = 0;  // [m³]
  double Verlust = 0;  // all loss coefficients with the fittings [W/K]
  double Laenge = 0;   // [m]
};

// Handed to initrechne.
struct TNetzStartdaten {
  int32_t AnzahlLieferungen = 0;  // feeding connections, 0 to 6
  int32_t AnzahlEntnahmen = 0;    // drawing connections, 0 to 6
  double StromLieferungen = 0;    // total flow of the feeding connections [kg/s]
  double StromEntnahmen = 0;      // [kg/s]
  double Reserve1 = 0, Reserve2 = 0;
  double Grenzstrom = 0;          // [kg/s]
  double Reserve3 = 0;
};

// One connection of the network.
struct TNetzAnschluss {
  double Strom = 0;           // [kg/s]
  double TEin = 0;            // what the connection puts into its line [°C]
  double TGeliefert = 0;      // the other line's outlet, written by the network [°C]
  double TKorrigiert = 0;     // corrected delivered temperature, read and written [°C]
};

constexpr size_t MaxNetzAnschluesse = 6;

// Handed to rechne each minute step.
struct TNetzSchrittdaten {
  double TGebaeude = 0;  // around sections laid in a building [°C]
  double TAussen = 0;    // [°C]
  double TErdreich = 0;  // [°C]
  TNetzAnschluss Lieferungen[MaxNetzAnschluesse] = {};
  TNetzAnschluss Entnahmen[MaxNetzAnschluesse] = {};
  double Verlust = 0;          // of both lines, written [W]
  double Inhaltsaenderung = 0;  // of both lines, written [W]
  uint8_t Durchreichen = 0;    // the first drawing connection returns what it gets
};

// Data ids the network answers.
constexpr uint8_t DatenIdMinimalnetz = 2;
constexpr uint8_t DatenIdNetzErgebnisse = 5;  // data: one byte, 0 switches the results off

class Twaermenetz : public TStdKomp {
 public:
  // The plant status: the total length and volume.
  void geturkompdata(uint8_t id, void* daten) override;
  void seturkompdata(uint8_t id, void* daten) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Modes 0 and 1: one 10 m section per line without insulation conductivity.
  // Mode 4 (daten: Vorgabesatz): a 73 m section per line under a solar
  // circuit, else 240 m.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // daten: ShortString<255>, the detail key added to the result names.
  void setparams(TSatz daten) override;
  void getparams(TSatz) override {}
  void getmaininfo(TMainInfo&) override {}
  void setzekomponenten() override {}
  void TSSchnellauslegung(int32_t, void*) override {}
  bool getladeinfoKopf(TKomponentenpuffer&) override { return false; }
  bool getladeinfoZeile(Ladeinfo&) override { return false; }
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Two bars in the colours of the line temperatures.
  void paintsimul(TZeichenflaeche* flaeche) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // daten: TNetzStartdaten.
  void initrechne(bool voll, void* daten) override;
  // schritt: TNetzSchrittdaten. A line that cannot be stepped is reported
  // as a calculation error once per run, and the rest of the step skipped.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The dialog "Twaermenetzdlg"; the code is left as it was.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;

  static TNetzSummen Summen(const TWaermenetzParameter& p);
  std::string LaengeText() const;
  std::string VolumenText() const;
  std::string VerlustText() const;
  std::string WerkstoffText() const;
  bool RuecklaufGleichVorlauf() const;
  bool gehoertZumSolarkreis();

  TWaermenetzParameter& Parameter() { return m_parameter; }
  const TNetzKennwerte& KennwerteVL() const { return m_vl; }
  const TNetzKennwerte& KennwerteRL() const { return m_rl; }

  // One line's state, changed by each step.
  struct TLeitungszustand {
    double TKnoten = 0;     // [°C]
    double Zustrom = 0;     // [kg/s]
    double TZulauf = 0;     // mixed inlet [°C]; 0 without flow
    double TAuslauf = 0;    // [°C]
    double Verlust = 0;     // [W]
  };
  struct TSchrittzustand {
    TLeitungszustand VL, RL;
    long double Differenz[2 * MaxNetzAnschluesse] = {};  // accumulated [Wh]
    long double Korrekturleistung[2 * MaxNetzAnschluesse] = {};  // [W]
  };
  const TSchrittzustand& Zustand() const { return m_zustand; }

 private:
  enum TErgebnis : size_t {
    ErgTVL, ErgTVLin, ErgTVLout, ErgTVLoutKorr, ErgTRL, ErgTRLin, ErgTRLout, ErgTRLoutKorr,
    ErgVpVL, ErgVpRL, ErgPVL, ErgPRL, ErgDInhaltVL, ErgDInhaltRL, ErgFehlerLief0, ErgFehlerEntn0, AnzahlErgebnisse
  };
  void minimalnetz();
  void rechneLeitung(const TNetzKennwerte& k, TLeitungszustand& l, std::span<const TNetzAnschluss> anschluesse,
                     const TNetzSchrittdaten& s, double dt) const;
  double korrigiere(const TSimZeit& zeit, size_t nummer, double strom, double vorher, double geliefert);
  void schreibeErgebnisse(const TNetzSchrittdaten& s, double inhaltVL, double inhaltRL);

  TWaermenetzParameter m_parameter{};
  // Run state from initrechne.
  TNetzKennwerte m_vl, m_rl;
  int32_t m_lieferungen = 0, m_entnahmen = 0;
  TSchrittzustand m_zustand;  // registered with the year loop
  bool m_fehlerGemeldet = false;
  std::unique_ptr<TBild> m_arbeitsbild;  // paintsimul's copy of the picture
};
