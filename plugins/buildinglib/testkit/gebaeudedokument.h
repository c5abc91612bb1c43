// gebaeudedokument.h: building input documents written in code, for the
// building's tests and the tools that run a building without a file, through
// the typed document layer as the program's generator writes them.
//
// One room group of box-shaped rooms; every room gets its six surfaces in
// order (floor, walls 1 to 4, roof) with the areas of its box, walls 1 and 3
// along its length. Materials and constructions go into the data sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugins/buildinglib/eingabexml.h"

struct TestSchicht {
  std::string material;         // a material's or an active layer's identifier
  std::optional<double> dicke;  // [m]; none for an active layer
};

class Gebaeudedokument {
 public:
  Gebaeudedokument() : projekt(LeseProjekt("<Projekt/>", "Testgebaeude")) {}

  TXMLDatensaetze Datensaetze() const { return projekt.Datensaetze(); }
  TXMLEnergietechnik Energietechnik() const { return projekt.Referenzsystem().Energietechnik(); }
  TXMLRaumverbund Raumverbund() const {
    TXMLRaumparameter gruppen = projekt.Referenzsystem().Raumparameter();
    return gruppen.Count() > 0 ? gruppen.Item(0) : gruppen.Add();
  }

  // A material of conductivity [W/(m K)], density [kg/m³] and specific heat
  // [J/(kg K)].
  TXMLBaustoffe Material(const std::string& id, double lambda, double dichte, double cp) const {
    TXMLBaustoffe baustoff = Datensaetze().Baustoffe().Add();
    baustoff.SetID(id);
    baustoff.SetDichte(dichte);
    baustoff.SetCp(cp);
    baustoff.SetLambda(lambda);
    return baustoff;
  }
  // Concrete as every closed-form case uses it.
  void Beton() const { Material("Beton", 2.0, 2400.0, 1000.0); }

  // A construction of the layers as listed.
  void Konstruktion(const std::string& id, const std::vector<TestSchicht>& schichten) const {
    TXMLKonstruktionen konstruktion = Datensaetze().Konstruktionen().Add();
    konstruktion.SetID(id);
    for (const TestSchicht& s : schichten) {
      TXMLSchichten schicht = konstruktion.Schichten().Add();
      schicht.SetBaustoffFlaechenID(s.material);
      if (s.dicke) schicht.SetDicke(*s.dicke);
    }
  }
  // n equal layers of one material, d [m] thick.
  void Konstruktion(const std::string& id, const std::string& material, int n, double d) const {
    Konstruktion(id, std::vector<TestSchicht>(static_cast<size_t>(n), TestSchicht{material, d}));
  }

  // A window type: U [W/(m² K)], g [%], frame reduction [%].
  void Fenstertyp(const std::string& id, double u, double g, double rahmen) const {
    TXMLFensterDaten fenster = Datensaetze().FensterDaten().Add();
    fenster.SetID(id);
    fenster.SetUWert(u);
    fenster.SetGWert(g);
    fenster.SetMinderungRahmen(rahmen);
  }
  // An active layer for panel heating or cooling: heat output per m² and K
  // ×10 and specific flow, as the data sets give them.
  void Flaechenaktivierung(const std::string& id, double spezWaermeabgabe, double spezVolumenstrom) const {
    TXMLFlaechenaktivierungen schicht = Datensaetze().Flaechenaktivierungen().Add();
    schicht.SetID(id);
    schicht.SetSpezWaermeabgabe(spezWaermeabgabe);
    schicht.SetSpezVolumenstrom(spezVolumenstrom);
  }

  // A room of length × width × clear height [m] with a flat roof, wall 1
  // facing south, no additional capacity, no free air change of its own and
  // no gains; all six surfaces of `situation` with `konstruktion`, built
  // from the room side in listed order.
  TXMLRaeume Raum(double laenge, double breite, double hoehe, int situation, const std::string& konstruktion) const {
    TXMLRaeume raum = Raumverbund().Raeume().Add();
    raum.SetLaenge(laenge);
    raum.SetBreite(breite);
    raum.SetLichteHoehe(hoehe);
    raum.SetZusatzkapazitaet(0.0);
    raum.SetAusrichtungWand1(0.0);
    raum.InnereLast().SetWert(0.0);
    raum.InnereLast().SetProfilID("999999");
    const double flaechen[6] = {laenge * breite, laenge * hoehe, breite * hoehe,
                                laenge * hoehe,  breite * hoehe, laenge * breite};
    for (int j = 0; j < 6; ++j) {
      TXMLBegrenzungsflaechen flaeche = raum.Begrenzungsflaechen().Add();
      flaeche.SetID(j);
      flaeche.SetKonstruktionsID(konstruktion);
      flaeche.SetEinbausituation(situation);
      flaeche.SetKonstruktionsrichtung(0);
      flaeche.SetFlaeche(flaechen[j]);
    }
    return raum;
  }

  // Joins surface j of room a to surface k of room b as one shared
  // construction (situation 3).
  static void Verbinde(const TXMLRaeume& a, int j, const TXMLRaeume& b, int k, const std::string& guid) {
    TXMLBegrenzungsflaechen fa = a.Begrenzungsflaechen().Item(j);
    TXMLBegrenzungsflaechen fb = b.Begrenzungsflaechen().Item(k);
    fa.SetEinbausituation(3);
    fb.SetEinbausituation(3);
    fa.SetGUID(guid + "a");
    fb.SetGUID(guid + "b");
    fa.Verbindungswand().SetMitGUID(guid + "b");
    fb.Verbindungswand().SetMitGUID(guid + "a");
  }

  TXMLProjekt projekt;
};
