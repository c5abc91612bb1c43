// standardheizkreis.h: the heat delivery of up to two heating circuits fed by
// one source (a store or buffer of the owning system): a high-temperature
// circuit on radiators ("HT") and a low-temperature circuit on floor heating
// ("NT").
//
// Each circuit follows a heating curve between the room temperature and its
// design temperatures: at load fraction 0 its return is 5 K above the room,
// at load fraction 1 it is the design return. The supply asked for lifts the
// return by what the demand needs at design flow, never beyond design supply
// + 5 K. The circuit mixes the source water down to that supply, caps its
// flow at 1.5 times the design flow, and carries what it could not deliver
// (too cold a source, a demand below 0.1 K of spread, the cap) into the next
// steps of the same day. The NT circuit may instead run as a charged mass
// (a screed heated by the source with a 2 K hysteresis).
//
// TStandardHeizkreis holds the parameters, the delivery of one circuit, the
// charged mass and the annual results; THeizkreis the rest.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/stdkomp.h"

#pragma pack(push, 1)
// The saved parameters.
struct THeizkreisParameter {
  double Vorlauf1;              // design supply of the HT circuit [°C]
  double Ruecklauf1;            // design return of the HT circuit [°C]
  double Vorlauf2;              // design supply of the NT circuit [°C]
  double Ruecklauf2;            // design return of the NT circuit [°C]
  uint8_t Prozaufteilung;       // 1: fixed split by shares; 0: the NT circuit carries the base load
  uint8_t Reserve[7];
  double ProzHochtemperatur;    // share of the HT circuit in the fixed split [-]
  double ProzNiedertemperatur;  // 1 - ProzHochtemperatur (the dialog keeps it so) [-]
  double Grundlastbis;          // base-load share of the NT circuit [-]
};
#pragma pack(pop)

QUEL_GROESSE(THeizkreisParameter, 64);
QUEL_OFFSET(THeizkreisParameter, Prozaufteilung, 32);
QUEL_OFFSET(THeizkreisParameter, ProzHochtemperatur, 40);
QUEL_OFFSET(THeizkreisParameter, Grundlastbis, 56);

// Water [J/(kg K)].
constexpr double HeizwasserWaermekapazitaet = 4180.0;

class TStandardHeizkreis : public TStdKomp {
public:
  // The annual HT and NT energies and the design temperatures.
  void getmaininfo(TMainInfo& info) override;
  void nachrechne(int32_t wert) override;
  // The inherited name, and the answer that there is one.
  void getAnzeigename(bool& flag, std::string& text, int32_t maxLaenge) override;

  THeizkreisParameter& Parameter() { return m_parameter; }
  const THeizkreisParameter& Parameter() const { return m_parameter; }
  // The run's design flows [kg/s] and the NT charged mass.
  double AuslegungsstromHT() const { return m_kreisHT.Massenstrom; }
  double AuslegungsstromNT() const { return m_kreisNT.Massenstrom; }
  double Massetemperatur() const { return m_zustand.Massetemperatur; }  // [°C]
  double Massekapazitaet() const { return m_kapazitaet; }               // [J/K]
  // The carried-over heat of the two circuits [W min].
  double UebertragHT() const { return m_zustand.UebertragHT; }
  double UebertragNT() const { return m_zustand.UebertragNT; }
  // The annual energies of the last run [Wh].
  double JahresenergieHT() const { return m_jahrHT; }
  double JahresenergieNT() const { return m_jahrNT; }

protected:
  // The design of one circuit.
  struct TKreis {
    double Massenstrom = 0;  // design flow; 0 for a circuit that does not run [kg/s]
    double Vorlauf = 0;      // design supply [°C]
    double Ruecklauf = 0;    // design return [°C]
  };
  // What one circuit did in a step.
  struct TLieferung {
    double Massenstrom = 0;  // drawn from the source [kg/s]
    double Ruecklauf = 0;    // to the source [°C]
    double Vorlauf = 0;      // supply delivered [°C]
    double VorlaufSoll = 0;  // supply asked for [°C]
    double Leistung = 0;     // delivered [W]
  };
  // What a step changes and a repeated step must find as before.
  struct TZustand {
    double UebertragHT = 0, UebertragNT = 0;  // heat carried over [W min]
    double Massetemperatur = 0;               // NT charged mass [°C]
    uint8_t Laden = 0;                        // the source is charging the mass
  };

  // The heating curve's return at the load fraction.
  double ruecklaufBei(double auslegung, double lastanteil) const;
  // The NT share of the demand in base-load mode: the NT circuit takes all
  // of it up to Grundlastbis x design heat load, the HT circuit the rest.
  double grundlastanteil(double bedarf) const;
  // Delivers `bedarf` [W] plus the carry-over from a source at `quelle`
  // [°C] in a step of `zeit.Schritt` minutes.
  TLieferung liefereWaerme(double bedarf, double& uebertrag, const TKreis& kreis, double quelle, double lastanteil,
                           const TSimZeit& zeit) const;
  // One step of the NT charged mass with the NT demand [W]; the delivered
  // power is the charging power.
  TLieferung ladeSpeichermasse(double bedarf, double quelle, double lastanteil, int32_t schritt);
  // The annual energies from the first two result records.
  void uebernimmJahresenergien();

  THeizkreisParameter m_parameter{};
  TZustand m_zustand;
  double m_anteilHT = 0, m_anteilNT = 1;  // shares of the run [-]
  TKreis m_kreisHT, m_kreisNT;
  double m_raumtemperatur = 20;  // [°C]
  double m_heizlast = -1;        // design heat load; below 0 until the owner gave one [W]
  double m_kapazitaet = 0;       // of the NT charged mass [J/K]
  bool m_speichermasse = false;  // the NT circuit runs as a charged mass
  bool m_aktivHT = false, m_aktivNT = false;
  double m_jahrHT = 0, m_jahrNT = 0;  // [Wh]
};
