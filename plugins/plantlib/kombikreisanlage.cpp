// The combination-store systems on a solar circuit: the circuit's
// preparation, set-up, step and hour, its part of the energy balance, of
// the balance check and of the summary, and the scheme.
#include "plugins/plantlib/kombikreisanlage.h"

#include <algorithm>
#include <string>

#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypaow.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

constexpr double cpWasser = 4180.0;          // [J/(kg K)]
constexpr uint8_t DatenIdKreisvorgaben = 2;  // the solar circuit takes its defaults

constexpr TPunkt Schemagroesse{480, 320};  // [px]
constexpr int32_t KreisY = 40;             // the circuit below the origin [px]
constexpr int32_t SpeicherAbstand = 30;    // the store right of the circuit's pipe ends [px]

}  // namespace

template <class Basis>
void TKombiKreisanlage<Basis>::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                    int32_t x, int32_t y) {
  Basis::init(voll, name, fenster, owner, x, y);
  this->RegistriereSchrittzustand(&m_kreis, sizeof m_kreis);
}

template <class Basis>
void TKombiKreisanlage<Basis>::setzedefaultwerte(int32_t modus, void* daten) {
  Basis::setzedefaultwerte(modus, daten);
  if (this->m_kollektorfeld != nullptr) this->m_kollektorfeld->seturkompdata(DatenIdKreisvorgaben, nullptr);
}

template <class Basis>
void TKombiKreisanlage<Basis>::setzeSolarkreisOption() {
  if (this->m_kollektorfeld == nullptr) return;
  // The network's results belong to systems with a network.
  uint8_t netzergebnisse = 0;
  this->m_kollektorfeld->seturkompdata(DatenIdKreisErgebnisse, &netzergebnisse);
}

// The base's summary takes the energy balance (id 7), summed over the
// circuit's loops.
template <class Basis>
void TKombiKreisanlage<Basis>::getmaininfo(TMainInfo& info) {
  Basis::getmaininfo(info);
  info.hatZwei_Kolls_OW = this->zweiKollektorkreisevorhanden();
}

template <class Basis>
void TKombiKreisanlage<Basis>::bereiteKollektorseiteVor(void*, bool& bereit) {
  m_kreiskonfig = TKollektorkreis06Konfig{};
  m_kreiskonfig.Wetter = &this->m_wetter;
  this->m_kollektorfeld->setparams(&m_kreiskonfig);
  this->m_kollektorfeld->vorausrechne(&m_kreiskonfig, bereit, nullptr);
}

template <class Basis>
void TKombiKreisanlage<Basis>::richteKollektorseiteEin(bool voll) {
  this->m_kollektorflaeche = 1.0;
  this->m_kollektorfeld->initrechne(voll, &this->m_kollektorflaeche);
  m_stunde = TKollektorkreis06Stunde{};
}

template <class Basis>
void TKombiKreisanlage<Basis>::setzeSchrittsaetzeZurueck() {
  Basis::setzeSchrittsaetzeZurueck();
  m_kreis = TSolarkreisDaten{};
  m_kreis.Gesperrt = 1;
  m_kreis.PumpeEin = 1;
}

// The circuit stops while the store refuses collector loading; above the
// class's limit its loops keep running. The solar heat counts against the
// return it was handed.
template <class Basis>
bool TKombiKreisanlage<Basis>::kollektorschritt(const TSimZeit& zeit, TKollektorschritt& k) {
  const TKombiSchnittstelle& s = this->Schrittsaetze().Speicher;
  TSolarkreisDaten& kreis = m_kreis;
  kreis.TRaum = this->m_raum;
  kreis.TReferenz = s.TFuehlerKeinaus;
  kreis.TRuecklauf = s.TKollRL;
  kreis.Gesperrt = s.KollLadenErlaubt != 0 ? 0 : 1;
  kreis.TOben = kreisgrenze(s);
  const double ruecklauf = kreis.TRuecklauf;
  this->m_kollektorfeld->rechne(zeit, &kreis);
  if (this->FeinschrittAngefordert()) return false;
  const double m = kreis.Massenstrom;
  k = {kreis.TVorlauf,
       ruecklauf,
       m,
       (kreis.TVorlauf - ruecklauf) * m * cpWasser,
       kreis.Einstrahlung,
       m != 0.0,
       m > 0.0 ? static_cast<double>(zeit.Schritt) : 0.0};
  return true;
}

// The hour on the circuit's first loop; its flow temperature still holds
// the one of the previous hour.
template <class Basis>
void TKombiKreisanlage<Basis>::kollektorstunde(const TSimZeit& zeit, TKollektorschritt& k) {
  const TKombiSchnittstelle& s = this->Schrittsaetze().Speicher;
  TKollektorkreis06Stunde& h = m_stunde;
  h.Reserve1 = this->m_raum;
  h.TReferenz = s.TFuehlerKeinaus;
  h.Reserve2 = this->Schrittsaetze().Verbraucher.Solltemperatur;
  h.TRuecklauf = s.TKollRL;
  h.PumpeEin = s.KollLadenErlaubt != 0 ? 1 : 0;
  this->m_kollektorfeld->kurzrechne(zeit, &h);
  k = {h.TVorlauf,
       h.TRuecklauf,
       h.Massenstrom,
       h.Energie,
       h.Einstrahlung,
       false,
       h.Massenstrom > 0.0 ? static_cast<double>(zeit.Schritt) : 0.0};
}

template <class Basis>
void TKombiKreisanlage<Basis>::weiseKollektorwaermeZurueck(double waerme) {
  m_stunde.Energie = waerme;
}

// The loops' values summed; a loop or its collector without one of the
// records makes the balance fail.
template <class Basis>
void TKombiKreisanlage<Basis>::fuelleKollektorbilanz(TEnergiebilanz& w) {
  const char* gruppe = this->Platzregeln()[KombiPlatzKollektorfeld].Klassengruppe;
  FuelleKreisbilanz(this->m_kollektorfeld, w, [gruppe](TAbstractKomp* k, const std::string& kurzname) {
    return JahreswertVon(k, gruppe, kurzname);
  });
}

template <class Basis>
void TKombiKreisanlage<Basis>::bilanzpruefen(void* daten) {
  PruefePufferbilanz(*this, this->m_kollektorfeld, this->m_brennstoff, daten, "E-Solar");
}

template <class Basis>
void TKombiKreisanlage<Basis>::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  const TPunkt groesse = Schemagroesse;
  zeichneSchema(ursprung, untenRechts, groesse);
  // Classes built on this one draw their own schemes.
  if (!this->zeichnetPlaetze()) return;
  // A circuit of more loops widens the scheme: it is drawn again at the
  // size that holds every picture.
  const TPunkt mehr = Schemaueberhang(*this);
  if (mehr.X > 0 || mehr.Y > 0) zeichneSchema(ursprung, untenRechts, {groesse.X + mehr.X, groesse.Y + mehr.Y});
}

TPunkt Schemaueberhang(TAbstractKomp& anlage) {
  int32_t eigeneBreite = 0, breite = 0, hoehe = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(anlage, eigeneBreite);
  anlage.getBildgroesse(breite, hoehe);
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  return {std::max(rahmen.Right - (k.ZeichenX + breite), 0), std::max(rahmen.Bottom - (k.ZeichenY + hoehe), 0)};
}

// The circuit on the left, the store right of where its pipes end with the
// coil's upper connection on the circuit's flow and its return turned down
// to the coil's lower one; boiler, consumer and heating circuit around the
// store as the system with collector field draws them.
template <class Basis>
void TKombiKreisanlage<Basis>::zeichneSchema(TPunkt ursprung, TPunkt& untenRechts, TPunkt groesse) {
  this->setBild(nullptr);
  this->setPosition(groesse.X, groesse.Y);
  this->TStdSA::initpaint(ursprung, untenRechts, true);
  untenRechts = {ursprung.X + groesse.X, ursprung.Y + groesse.Y};
  if (!this->zeichnetPlaetze()) return;
  this->setzekomponenten();

  const TKollektoranschluss kreis = ZeichneSolarkreisAn(this->m_kollektorfeld, {ursprung.X, ursprung.Y + KreisY});
  ZeichneKombispeicherAmKreis(*this, ursprung, kreis, this->m_speicher,
                              [&](TPunkt sp) { this->zeichneUmSpeicher(ursprung, sp); });
}

TKombispeicherAmKreis ZeichneKombispeicherAmKreis(TAbstractKomp& anlage, TPunkt ursprung,
                                                  const TKollektoranschluss& kreis, TAbstractKomp* speicher,
                                                  const std::function<void(TPunkt)>& umSpeicher) {
  // The store drawn once to learn where its coil's pipes leave, then with
  // the upper one on the circuit's flow.
  TPunkt sp{kreis.Oben.X + SpeicherAbstand, ursprung.Y};
  TPunkt e;
  ZeichneKomponenteAn(speicher, sp, e);
  OrvatAnschlussorte orte{};
  if (speicher != nullptr) speicher->geturkompdata(DatenIdAnschlussorte, &orte);
  const Speicheranschlusspaar& spule = orte.Kollektor;
  sp.Y = spule.Vorhanden ? kreis.Oben.Y - SchemaRohrmitte - spule.Oben.Y : kreis.Oben.Y - (e.Y - sp.Y) / 2;
  umSpeicher(sp);
  const TPunkt oben{sp.X + spule.Oben.X, sp.Y + spule.Oben.Y + SchemaRohrmitte};
  const TPunkt unten{sp.X + spule.Unten.X, sp.Y + spule.Unten.Y + SchemaRohrmitte};
  const TKombispeicherAmKreis ergebnis{sp, unten, kreis.Unten.X + SpeicherAbstand / 2};

  TBild* bild = anlage.getBild();
  if (bild == nullptr || !kreis.Vorhanden || !spule.Vorhanden) return ergebnis;
  TZeichenflaeche& f = bild->Zeichenflaeche();
  // Courses along the pipes' centre lines; the drawing takes a pipe's top
  // left.
  const auto rohr = [&](TPunkt a, TPunkt b, int32_t bein) {
    zeichneRohrUmweg(f, a.X - ursprung.X, a.Y - SchemaRohrmitte - ursprung.Y, b.X - ursprung.X,
                     b.Y - SchemaRohrmitte - ursprung.Y, rohrVoll, 0, bein > 0 ? bein - ursprung.X : 0);
  };
  rohr(kreis.Oben, oben, 0);
  rohr(kreis.Unten, unten, ergebnis.RuecklaufX);
  return ergebnis;
}

template class TKombiKreisanlage<TSAKombi>;
template class TKombiKreisanlage<TSAKombipuffer>;
