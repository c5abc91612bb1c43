// anlagenregelung.h: the control of the auxiliary heating in the buffer-store
// systems. From its settings and the current temperatures it decides whether
// the boiler must run, to which temperature, and up to which temperature the
// solar loop may charge. A plain object the system asks once per step; its
// settings are a stored record of the system's parameter block, which the
// system-control dialog edits.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/simzeit.h"

#pragma pack(push, 1)
// The stored settings (260 bytes). The control reads the fields marked
// "control"; the others are the dialog's and travel with the record.
struct TSystemregelungRec {
  double WWSolltemperatur;         // hot-water set temperature the planner enters [°C]
  double WWZielwert;               // control: hot-water set temperature [°C]
  double Modus3Differenz;          // temperature difference of mode 3 [K]
  double HzgZielwert;              // control: supply at the design outdoor temperature; fixed supply of mode 1 [°C]
  double MinVorlauf;               // control: supply at the heating limit (foot of the curve) [°C]
  double MinAussentemperatur;      // control: design outdoor temperature [°C]
  double Aussentemperaturgrenze;   // control: heating limit outdoor temperature [°C]
  double WWEinschaltdifferenz;     // control: mode 0 lowers the lower sensor's target by this [K]
  double Reserve64;                // stored only
  double WWZielwertSommer;         // control: hot-water set temperature of mode 1 in summer [°C]
  double WWZielwertWinter;         // control: ... outside summer [°C]
  uint8_t Waermeerzeuger;          // control mode = heat source: 0 wall-hung boiler, 1 pellets, 2 heat pump, 3 CHP
  uint8_t Wohnungsanwendung;       // 1 residential use, 0 sports facility or hotel
  uint8_t NurImSommer;             // control: 1 = the operating-time table applies only in summer
  uint8_t AlleTageGleich;          // the operating-time clock edits all days alike
  uint8_t Betriebszeiten[7][24];   // control: Monday first, 1 = the boiler may run in that hour
};
#pragma pack(pop)

QUEL_GROESSE(TSystemregelungRec, 260);
QUEL_OFFSET(TSystemregelungRec, HzgZielwert, 24);
QUEL_OFFSET(TSystemregelungRec, WWEinschaltdifferenz, 56);
QUEL_OFFSET(TSystemregelungRec, WWZielwertSommer, 72);
QUEL_OFFSET(TSystemregelungRec, Waermeerzeuger, 88);
QUEL_OFFSET(TSystemregelungRec, NurImSommer, 90);
QUEL_OFFSET(TSystemregelungRec, Betriebszeiten, 92);

// The record with every default.
TSystemregelungRec StandardSystemregelung();

class Tanlagenregelung {
 public:
  // Minutes the lower sensor may stay below its target before it asks for heat.
  static constexpr int32_t StandardVerzoegerung = 240;

  // All defaults.
  static Tanlagenregelung Create();
  // The stored bytes of `daten`. A control mode outside 0 to 3 (a damaged or
  // foreign file) counts as mode 0 and is noted in the debug log; the stored
  // byte stays as it was.
  static Tanlagenregelung CreateKopie(const TSystemregelungRec& daten);

  // Supply set temperature by the heating curve: the foot temperature above
  // the heating limit, the design supply at and below the design outdoor
  // temperature, a straight line between. Equal design and limit
  // temperatures have no line: the foot above the limit, the design supply
  // at and below it.
  double heizkurve(double aussen) const;
  // Mode 1: the fixed supply; other modes: the heating curve.
  double vorlaufSolltemperatur(double aussen) const;
  // Hot-water target of the upper (oben) or lower sensor.
  double warmwasserSolltemperatur(const TSimZeit& zeit, bool oben) const;
  // Whether the boiler may run: outside summer always when the table applies
  // only in summer, else by the table's weekday and hour.
  bool inBetriebszeit(const TSimZeit& zeit) const;
  // The heating circuit asks and the heating store lies below its supply target.
  bool heizAnforderung(bool anforderung, double aussen, double speicher) const;
  // The hot-water store asks for heat: the upper sensor below its target, or
  // the lower one below its target (with `verzoegert`, only once it has been
  // below for longer than the delay). Keeps when the lower sensor fell below.
  bool nachheizAnforderung(const TSimZeit& zeit, bool oben, double tOben, double tUnten, bool verzoegert);
  // In operating time, and hot water or heating asks for heat (the heating
  // demand is not asked once hot water asks, the operating time first).
  bool kesselAnforderung(const TSimZeit& zeit, bool oben, double tOben, double tUnten, bool verzoegert,
                         bool heizbedarf, double aussen, double speicher);
  // The boiler's target: the hot-water target + 3 K while the hot-water store
  // is below it, else the heating curve + 3 K while the heating store is
  // below the curve, else 50 °C.
  double kesselSolltemperatur(const TSimZeit& zeit, double aussen, double tHeiz, double tWW) const;
  // The limit temperature the solar loop may charge to, from the loop's
  // temperature t1 and the store sensor temperatures t2 and t3. The
  // buffer-store systems, its one caller, hand the same sensor as t2 and t3;
  // the controller keeps the two apart, as it compares t2 with the hot-water
  // target and raises t3 above the store.
  double grenztemperatur(double t1, double t2, double t3) const;

  const TSystemregelungRec& Daten() const { return m_daten; }
  int32_t Verzoegerung = StandardVerzoegerung;  // [min]

 private:
  explicit Tanlagenregelung(const TSystemregelungRec& daten);
  bool imSommer(const TSimZeit& zeit) const;

  TSystemregelungRec m_daten;
  uint8_t m_modus = 0;  // the stored mode, 0 when it lies outside 0 to 3
  // The lower sensor's fall below its target, on the continuous minute
  // counter, so that a delay running over the turn of the year (the
  // pre-run ends on 31 December) still ends.
  bool m_unterSoll = false;
  int32_t m_verzoegerungsbeginn = 0;  // [min]
};
