// wetterdateizugriff.h: what a weather component offers the dialogs about
// its weather file's lowest and design outside temperatures.
//
// The dialog libraries carry their own copy of the records they show, not
// the component's code: they reach these calls of the component loaded by a
// plug-in through this interface (a cross cast from the component).
#pragma once

class TWetterdateiZugriff {
 public:
  virtual ~TWetterdateiZugriff();

  // Puts the weather file's name into the identity and tells the host
  // window.
  virtual void MeldeWetterdatei() = 0;
  // Whether the weather file's header carries a design outside
  // temperature; false for a file that cannot be found.
  virtual bool DateiHatAuslegungstemperatur() = 0;
  // That temperature [°C] (0 for a file without one).
  virtual double AuslegungstemperaturDerDatei() = 0;
  // Writes the design outside temperature [°C] into the header of the
  // binary weather file. Errors of the file (missing, damaged, read-only)
  // raise, naming the file, and leave it unchanged.
  virtual void SpeichereAuslegungstemperatur(double temperatur) = 0;
  // The lowest hourly outside temperature of the loaded data [°C], whatever
  // design temperature is chosen; 1000 while no hourly data are loaded.
  virtual double MinimaleTemperatur() = 0;
};
