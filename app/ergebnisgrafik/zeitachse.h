// zeitachse.h: the time axes of a result graph: which part of the result's
// time range is shown, how many samples make one drawn point, and how the
// scale is ticked and labelled. A graph on a calendar gets a day, week, month
// and year axis, which the model switches and pages between; any other graph
// one plain numeric x axis.
#pragma once

#include <string>
#include <vector>

#include "app/ergebnisgrafik/metaobj.h"
#include "foundation/kern/simzeit.h"

using TTabellenspalte = std::vector<std::string>;

class TXAchse : public TMetaObj {
 public:
  TXAchse(TGrafikModell& modell, const TZeitachsensatz& satz);

  void Zeichne(TZeichenflaeche& c) override;  // the axis line
  void ZeigeMenue(TPunkt p) override;
  // The scaling dialog on a copy of the block; on OK the block is taken
  // back and the window repainted. The axis loses its selection mark.
  virtual void ZeigeDialog();
  virtual void ZeichneSkala(TZeichenflaeche& c);
  // The time column(s) of the table view.
  virtual void FuelleTabelle(std::vector<TTabellenspalte>& spalten) const;
  // Check marks of the x-axis popup: normal, bold; no, dotted, solid grid.
  std::array<bool, 5> ZeigeMenuezustand() const;

  TZeitachsensatz Z;  // the time-window block
  double Hoehe = 0;   // fraction of the plot height of the axis line
  std::string Wertbezeichnung;

 protected:
  // Layout shared by the scales: the axis line's height, the tick length,
  // the font, and labels that never overlap (a blank's width at least
  // between two).
  struct TSkala {
    int32_t Y0 = 0, Strich = 0, Luecke = 0, Texthoehe = 0;
    int32_t LetztesEnde = 0;  // right end of the last label drawn
  };
  TSkala beginneSkala(TZeichenflaeche& c);
  void strich(TZeichenflaeche& c, const TSkala& s, double t, int32_t laenge) const;
  void rasterlinie(TZeichenflaeche& c, double t) const;
  // Draws the label centred at t when its left end lies more than a blank's
  // width right of the last label's right end; `platz` is where its room is
  // tested (default t).
  void beschrifte(TZeichenflaeche& c, TSkala& s, double t, const std::string& text, double platz = -1e300) const;
  void textUnterPlot(TZeichenflaeche& c, const TSkala& s, const std::string& text) const;
  void setzeTrefferrechteck(const TSkala& s, int32_t verschiebung = 0);
};

// The calendar axes: TJahresAchse turns minutes into dates with the clock.
class TJahresAchse : public TXAchse {
 public:
  TJahresAchse(TGrafikModell& modell, const TZeitachsensatz& satz);
  void ZeichneSkala(TZeichenflaeche& c) override;
  void FuelleTabelle(std::vector<TTabellenspalte>& spalten) const override;
  // The calendar dialog: on OK the current axis takes the start chosen, the
  // axis of the view chosen takes start, width, drawing step and time unit,
  // and the window switches to that view.
  void ZeigeDialog() override;

  mutable TSimZeit Uhr{};

 protected:
  // The date of minute t (Grafikdatum in the axis's year).
  std::string datum(double t) const;
  // True when the window spans exactly one unit of the view.
  virtual bool EineEinheit() const;
};

class TMonatsAchse : public TJahresAchse {
 public:
  TMonatsAchse(TGrafikModell& modell, const TZeitachsensatz& satz);
  void ZeichneSkala(TZeichenflaeche& c) override;

 protected:
  bool EineEinheit() const override;
};

class TWochenAchse : public TJahresAchse {
 public:
  TWochenAchse(TGrafikModell& modell, const TZeitachsensatz& satz);
  void ZeichneSkala(TZeichenflaeche& c) override;
};

class TTagesAchse : public TJahresAchse {
 public:
  TTagesAchse(TGrafikModell& modell, const TZeitachsensatz& satz);
  void ZeichneSkala(TZeichenflaeche& c) override;
};

// The scaling dialogs of the time axes, which the windowed program installs.
// Each edits a copy of an axis's time-window block and answers true on OK;
// the model is the graph the axis belongs to.
class TZeitachsenDialoge {
 public:
  virtual ~TZeitachsenDialoge() = default;
  virtual bool ZeigeXAchseDlg(TGrafikModell& modell, TZeitachsensatz& z) = 0;
  virtual bool ZeigeZeitAchseDlg(TGrafikModell& modell, TZeitachsensatz& z) = 0;
};
// Installs the dialogs (nullptr: none, the axes stay as they are); returns
// the ones before.
TZeitachsenDialoge* SetzeZeitachsenDialoge(TZeitachsenDialoge* dialoge);

// The model's calendar axis of view kind 1..4; nullptr for another kind or a
// graph without calendar.
TJahresAchse* Kalenderachse(TGrafikModell& modell, uint8_t art);
// Switches the model to the calendar view of the kind (ZeigeTag ... ZeigeJahr).
void ZeigeAnsicht(TGrafikModell& modell, uint8_t art);

// The minutes of n calendar months from the month of minute t on, never past
// the year's end.
double Monatsbreite(double t, int32_t n);
// The month (1..12) of minute t of the clock's year.
int32_t MonatVon(double t);
// Minute t moved back to the midnight before it.
double Mitternacht(double t);

// The date of minute t of a graph whose minute 0 is 1 January of `jahr` (0:
// the year of the clock's dates), in the short date format of the number
// format shown: the clock's day and month, the year counted on for every 525,600
// minutes past that year's start (and back before it).
std::string Grafikdatum(double t, int32_t jahr);

// The text under the plot of a calendar view: "Zeitraum", the date of the
// start, " - " and the date of the last sample shown; in the day view, when
// both are the same day, "Datum :" and that date.
std::string Zeitraumtext(const TZeitachsensatz& z);
