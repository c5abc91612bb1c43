// heizkreis.h: THeizkreis, the heating circuits of a system with space
// heating: the split of each step's demand between the HT and NT circuit
// (fixed shares, or the NT circuit as base load up to a share of the design
// heat load), the delivery of TStandardHeizkreis, eleven result records, the
// scheme picture with the live temperatures, the dialog and the report.
//
// The owner fills Heizkreisauslegung from its heating demand before the run
// and reads back which circuits take part; in every step it copies the
// demand and load fraction into Heizkreisschnittstelle, sets both source
// temperatures from its store (0 without source), calls rechne and takes the
// flows and returns as the draw on its store. The owner decides whether the
// NT circuit runs as a charged mass.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "plugins/presetlib/standardheizkreis.h"

class THeizkreis : public TStandardHeizkreis {
public:
  // Id 1: one byte receives the circuit kind (THeizkreisart). Other ids
  // are neither answered nor passed on.
  void geturkompdata(uint8_t id, void* daten) override;
  // Id 29: the pictures for a source on the right from then on. Other ids
  // are ignored.
  void seturkompdata(uint8_t id, void* daten) override;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // Mode 0: the defaults; mode 4: the template's heating type (a
  // Vorgabesatz: HKTyp 1 radiators, 2 floor heating, 3 both) sets the shares.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The annual figures, -1 for a circuit the split does not use, and the
  // design heat load.
  void getmaininfo(TMainInfo& info) override;
  void done() override;
  // The picture of both circuits, of one, or of none (the class picture
  // for a derived class or an alternative picture).
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // In quality mode: the source, supply and return temperatures of each
  // circuit that draws flow, in the colours of the temperature scale.
  void paintsimul(TZeichenflaeche* flaeche) override;
  // `daten`: a Heizkreisauslegung; nothing happens without one. With
  // `voll` the run's state is prepared as well.
  void initrechne(bool voll, void* daten) override;
  // `schritt`: the owner's Heizkreisschnittstelle.
  void rechne(const TSimZeit& zeit, void* schritt) override;
  // The hourly run: an owner without source temperature (below -100 °C)
  // gets the highest design supply of the circuits in use.
  void kurzrechne(const TSimZeit& zeit, void* schritt) override;
  // A circuit without any active part cannot be selected.
  bool isSelected(TPunkt punkt, TAbstractKomp*& gefunden) override;
  // The dialog "THeizkreisdlg" of the dialog library.
  void showdialog(int32_t& code, void* daten) override;
  void SchreibeBericht(pugi::xml_node& bericht) override;
  // Mode 1 tells the assistant's TQUEL_assiData the heating type, mode 2
  // takes it.
  void TSSchnellauslegung(int32_t modus, void* daten) override;
  void uebernimmDaten(TConfigurationReader* leser) override;
  void laden(bool mitUnterkomponenten, TAbstractKomp* owner, TKomponentenpuffer& puffer,
             TFensterHandleRef fenster) override;

  bool AktivHT() const { return m_aktivHT; }
  bool AktivNT() const { return m_aktivNT; }
  bool BilderRechts() const { return m_rechts; }
  double Startvorlauf() const { return m_startvorlauf; }  // [°C]
  // The circuit kind of the parameters (data id 1).
  THeizkreisart Kreisart() const;

  // Where paintsimul shows the temperatures on the 90 x 120 picture: source,
  // supply delivered and return of the HT circuit, then of the NT circuit.
  static constexpr std::array<TRechteck, 6> Temperaturfelder = {{
      {8, 115, 12, 120}, {8, 100, 12, 105}, {19, 105, 23, 120},
      {31, 115, 35, 120}, {31, 100, 35, 105}, {42, 105, 46, 120},
  }};
  static constexpr int32_t Bildbreite = 90, Bildhoehe = 120;

private:
  // The shares of the split and which circuits take part, from the
  // parameters; a known design heat load below 1 W leaves neither.
  void setzeAnteile();
  // A circuit whose supply is not above its return has no design flow.
  void meldeUngueltigenKreis(const char* kreis) const;
  void schreibeErgebnisse(const TSimZeit& zeit, const TLieferung& ht, const TLieferung& nt);

  const Heizkreisschnittstelle* m_schritt = nullptr;  // the owner's, kept for drawing
  TLieferung m_lieferungHT, m_lieferungNT;            // of the last step
  double m_startvorlauf = 0;                          // [°C]
  bool m_rechts = false;                              // pictures for a source on the right
  std::unique_ptr<TBild> m_arbeitsbild;               // the picture with the live temperatures
  bool m_zeichenfehlerGemeldet = false;
};
