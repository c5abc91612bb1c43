// orvatspeicher.h: the catalogue tanks as the planner meets them.
//
// TOrvatSpeicher adds to the catalogue tank base what a tank needs in the
// user interface and the results: the picture in the scheme, the dialog, the
// load list, the report section and the annual summary. Its two classes are
// the ones the plug-in's class table offers: a hot-water tank and a buffer
// tank, which the large-system catalogue and the catalogue system A1 place
// in their schemes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/storagelib/orvatspeicherR.h"
#include "plugins/storagelib/speicherzeichnen.h"

class TOrvatSpeicher : public TOrvatSpeicherR {
 public:
  // The name the dialog registers its opener under.
  static constexpr const char* Dialogname = "TOrvatSpeicherDlg";
  // The mode in which the dialog is shown, confirmed in code and closed.
  static constexpr int32_t PruefModus = 777;
  // The base pictures by Bildvariante (buffer, hot-water, preheating tank;
  // the first two are the classes' own pictures), without extension, and the
  // symbol of the cold-water admixture.
  static constexpr const char* Variantenbilder[] = {"pufferspeicherorvat", "wwspeicherorvat",
                                                    "wwspeicherorvatvorwaerm"};
  static constexpr const char* Beimischungsbild = "kwbeimischung.bmp";

  // The caption lines and the tank's entries of the annual summary: the
  // hot-water tank, the buffer or the second hot-water tank by its circuits.
  void getmaininfo(TMainInfo& info) override;
  // The load dialog's columns: manufacturer, type, designation, volume in
  // the user's unit of "Liter".
  bool getladeinfoKopf(TKomponentenpuffer& puffer) override;
  bool getladeinfoZeile(Ladeinfo& info) override;
  // The dialog in the mode `code`. In PruefModus `daten`, when given, is a
  // std::string that receives "Fehler in" and the library file name unless
  // the dialog answered OK (also when no dialog is registered).
  void showdialog(int32_t& code, void* daten) override;
  // The picture of the Bildvariante with the circuits' connections, the
  // drinking-water symbols and the sensors; without `flag` the class picture
  // alone. A part that cannot be drawn is left out; nothing raises.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // DatenIdAnschlussorte: where the circuits' pipes leave the picture last
  // drawn in full (none before, or after a bare one); every other id to the
  // base.
  void geturkompdata(uint8_t id, void* daten) override;
  // The sensor marks of the picture in their order: collector, auxiliary
  // heating, draw-off, charging, legionella.
  std::vector<Sensormarke> Fuehlerliste() const;
  // Top left of the cold-water admixture symbol (breite x hoehe) on a
  // picture W wide: its right edge 5 pixels inside the right edge, its
  // bottom 5 pixels below the hot-water exit's row yHoben.
  static TPunkt Beimischungsort(int32_t W, int32_t yHoben, int32_t breite, int32_t hoehe);
  // The report section: identity and picture, volume, sizing, insulation,
  // the collector, auxiliary-heating, drinking-water and through-flow
  // connections and controls of the circuits present.
  void SchreibeBericht(pugi::xml_node& bericht) override;

  // For the dialog.
  bool istVorwaermspeicher() const { return m_parameter.Bildvariante == 2; }
  double getWWSolltemperatur() const { return WWSolltemperatur(); }
  bool hatWTunten() const { return m_parameter.mitWTunten != 0; }

 private:
  OrvatAnschlussorte zeichneAnschluesse(TBild& bild, const std::vector<Sensormarke>& marken) const;
  // The drinking-water pipes and symbols; where the hot-water pipe and the
  // cold-water inlet leave the picture (not there without both).
  Speicheranschlusspaar zeichneTrinkwasser(TBild& bild) const;
  OrvatAnschlussorte m_anschlussorte;
};

// The hot-water tank (class-table row 8, group "WWsporvat").
class Twwspeicherorvat : public TOrvatSpeicher {
 public:
  static constexpr int32_t Klassenzeile = 8;
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The component library's hot-water tank folder.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
};

// The buffer tank (class-table row 6, group "Pufferspeicher").
class Tpufferspeicherorvat : public TOrvatSpeicher {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override;
  // The component library's buffer-tank folder.
  void getVerwaltungsrec(TVerwaltungsrec& rec) override;
  // Data id 6 (the system status record) under an owner of class group
  // "energiezentrale": its buffer volume := Volumenfest [m³]; then the
  // base's handling for every id.
  void geturkompdata(uint8_t id, void* daten) override;
};
