// schwimmbad.h: a swimming pool, outdoor or in a hall, as one fully mixed
// water mass that gains from the sun and from up to two streams of its
// system (solar and auxiliary heat) and loses by evaporation, convection,
// long-wave radiation, to the ground and to the fresh-water make-up. The
// physics of the balance lies in schwimmbadphysik.h; the system couples to
// the pool through the records of plugins/basis/schwimmbadsaetze.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plugins/basis/schwimmbadsaetze.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/poollib/schwimmbadparameter.h"

class TSchwimmbad : public TStdKomp {
 public:
  // Registers the parameter block and the five results: "T-SB", "T-SB
  // mittl." (a ratio of its two series), the losses "WV-SB", the change of
  // the content "E-SB Inhalt" and the passive solar gain "E-SB
  // Strahlung"; the heat of the system's streams is counted by their
  // sources. A full init also fills the identity record.
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The base first; mode 0: the defaults of a new outdoor pool of 10 x 3 m,
  // 2 m deep, bathing season 15 May to 15 September with a 10-day lead,
  // covered from 19:00 to 07:00, fresh-water and ground temperatures from
  // the weather data. Mode 4: the pool's entries of the system template
  // (a Vorgabesatz) that are given.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The base's loading; a block whose choices (cover, tile colour,
  // surroundings, wind protection, shape, solar counting) lie outside their
  // lists is refused as damaged.
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;
  // Blocks of format 1001 and older are the 759 bytes of the predecessor,
  // read over the defaults; a stored size below that or beyond the bytes
  // the buffer holds is refused as damaged before anything is read.
  void konvertieren(int32_t wert, int32_t gespeicherteGroesse, TKomponentenpuffer& puffer) override;

  // The pool's fields of the annual summary: its mean temperature in
  // operation, the shares above 20 °C, 22 °C and the set temperature, the
  // set temperature, kind, cover and area.
  void getmaininfo(TMainInfo& info) override;
  // The pool's section of the project report.
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // The class picture; an indoor pool gets the hall drawn over it and the
  // parameter-set name "Hallenbad".
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // While a run is shown: the picture with its water in the colour of the
  // water's temperature. A fault is logged once a run and never stops it.
  void paintsimul(TZeichenflaeche* flaeche) override;

  // Keeps the weather's February and August reference temperatures and,
  // as the two from-climate flags select, copies them into the block.
  void seturkompdata(uint8_t id, void* daten) override;
  // The weather's February and August reference temperatures of the last
  // weather handed over; false (and both untouched) before any.
  bool Klimawerte(double& februar, double& august) const;
  // The dialog "TSchwimmbadDlg"; after OK the picture is drawn anew.
  void showdialog(int32_t& code, void* daten) override;
  // daten: the TWetterDaten whose hourly block the step reads.
  void vorausrechne(void* daten, bool& bereit, void* lage) override;
  // daten: the system's SchwimmbadStartwerte, filled with the water mass,
  // the set temperature and the start temperature. A basin without water
  // is refused with a calculation error.
  void initrechne(bool voll, void* daten) override;
  // schritt: the system's SchwimmbadKopplung (nullptr: the last one).
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The time sums become the three shares of the block.
  void nachrechne(int32_t wert) override;
  // The fields its settings use against their dialog's rules.
  bool pruefeDaten(int32_t wert) override;

  // The heat flows of the last step that was not refused [W], positive into
  // the water, and the air its surface saw.
  struct TSchrittwerte {
    double Solar = 0, Verdunstung = 0, Konvektion = 0, Strahlung = 0, Erdreich = 0, Frischwasser = 0;
    double TWasser = 0;  // the temperature the flows were computed at [°C]
    double TLuft = 0;    // [°C]
    double Feuchte = 0;  // relative humidity of the air [-]
    double Wind = 0;     // air velocity over the water [m/s]
  };
  const TSchrittwerte& LetzterSchritt() const { return m_letzterSchritt; }

  SchwimmbadParameter Parameter{};

 private:
  // What a step changes and a repeated minute restores.
  struct TZeitsummen {
    double Betrieb = 0, Ueber20 = 0, Ueber22 = 0, UeberSoll = 0;  // [s]
  };
  struct TZustand {
    double T = 0;            // water [°C]
    double TSchrittbeginn = 0;
    TZeitsummen Summen;
    double TGesichert = 0;   // T and the sums at the start of minute Zaehler
    TZeitsummen SummenGesichert;
    int32_t Zaehler = -100;  // no step seen yet
    double Taupunkt = 0;     // of the air, renewed at 06:00 [°C]
  };

  void uebernimmVorgabe(const Vorgabesatz& vorgabe);
  // QuelException (FehlerDatenBeschaedigt) for a choice outside its list.
  void pruefeAuswahlen() const;
  // The work picture of paintsimul and the water area on the picture, made
  // before a run.
  void bereiteAnimationVor();

  void zustandSichern(const TSimZeit& zeit);
  // The balance of one step; returns the temperature its flows were
  // computed at, NaN when a value came out not finite and the step was
  // refused (the water keeps its temperature).
  // feuchte: the weather's relative humidity of the hour [-], a value
  // outside 0..1 when it has none.
  double rechneBeckenbilanz(SchwimmbadKopplung& k, const TSimZeit& zeit, double tLuft, double global,
                            double sonnenhoeheGrad, double klarheit, double feuchte);
  double reihe(TWetterreihe r, int32_t stunde) const;
  void meldeFehler(const TSimZeit& zeit, const char* text, bool& gemeldet);

  TZustand m_zustand;
  TSchrittwerte m_letzterSchritt;
  SchwimmbadKopplung* m_kopplung = nullptr;
  const TWetterDaten* m_wetter = nullptr;
  double m_kwKlimaFebruar = 0, m_kwKlimaAugust = 0;
  bool m_klimaBekannt = false;
  // Fixed for a run by initrechne.
  double m_masse = 0, m_A = 0, m_AWandBoden = 0;
  double m_c = 0;  // share of the surface a cover closes
  double m_tauAbdeckung = 1, m_uAbdeckung = 1;
  bool m_mitAbdeckung = false;
  double m_absorption = 0, m_faktorLage = 1, m_faktorWindschutz = 1;
  int32_t m_vorlauf = 0;  // [min]
  bool m_strahlungGemeldet = false;  // the long-wave fault is logged once a run
  // The live drawing.
  std::unique_ptr<TBild> m_arbeitsbild;
  TRechteck m_wasserflaeche{};  // on the picture, right and bottom edges excluded
  bool m_zeichenfehlerGemeldet = false;
};
