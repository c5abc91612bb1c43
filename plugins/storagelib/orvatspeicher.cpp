// The catalogue tanks' two classes, their library folders, the load list,
// the annual summary and the dialog.
#include "plugins/storagelib/orvatspeicher.h"

#include <string>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "plugins/basis/pluginfunktionen.h"
#include "plugins/solarbasis/kollektorfunktionen.h"
#include "plugins/storagelib/speicherhilfen.h"

namespace {

// The identity of a new tank of the class-table row.
void setzeKennung(TKomponentenKennung& k, const std::string& name, int32_t zeile, const char* gruppe,
                  const char* klasse) {
  // Every field set here replaces what the base init wrote. Auswaehlbar is not among them, so it
  // keeps the 1 that TOrvatSpeicherR::init gives a new tank.
  k.Name = name;
  k.Hersteller = " ";
  k.Typ = "";
  k.Klassenindex = zeile;
  k.Klassengruppe = gruppe;
  k.Klassenname = klasse;
  k.Optionen = "WTU=0;WTO=0";
  k.AnzahlUnterkomponenten = 0;
  k.Bibliotheksstatus = 1;
}

}  // namespace

// The base init has to run first: with voll set it writes a buffer tank's identity, which
// setzeKennung then replaces with this class's group, name and row 8. Without voll neither step
// touches the identity.
void Twwspeicherorvat::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                            int32_t x, int32_t y) {
  TOrvatSpeicher::init(voll, name, fenster, owner, x, y);
  if (voll) setzeKennung(Kennung, name, Klassenzeile, "WWsporvat", "Twwspeicherorvat");
}

// The base fills the record first; setting the folder before that call would risk losing it.
void Twwspeicherorvat::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TOrvatSpeicher::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().WWSpeicherOrdner;
}

void Tpufferspeicherorvat::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                                int32_t x, int32_t y) {
  TOrvatSpeicher::init(voll, name, fenster, owner, x, y);
  // A new buffer tank always carries the class's own name.
  if (voll) setzeKennung(Kennung, "Pufferspeicher", Klassenzeile, "Pufferspeicher", "Tpufferspeicherorvat");
}

void Tpufferspeicherorvat::getVerwaltungsrec(TVerwaltungsrec& rec) {
  TOrvatSpeicher::getVerwaltungsrec(rec);
  rec.Ordner = Pfade().Komponentenpfad + UnterOrdner().PufferspeicherOrdner;
}

void Tpufferspeicherorvat::geturkompdata(uint8_t id, void* daten) {
  TAbstractKomp* owner = getmyowner();
  // The id decides what daten points to, so the cast is valid only behind this check. A null
  // daten, a missing owner or another class group skips just this write; the base is still called.
  if (id == DatenIdAnlagenstatus && daten != nullptr && owner != nullptr &&
      owner->getKennungPtr()->Klassengruppe.str() == "energiezentrale")
    static_cast<TAnlagenStatusRec*>(daten)->Puffervolumen = m_parameter.Volumenfest;
  TOrvatSpeicher::geturkompdata(id, daten);
}

// The circuits choose which groups of the summary are filled, and the others stay as the caller
// passed them. Hot water alone fills WWSp; a collector circuit fills PufferSp; neither of them
// fills WWSp2.
void TOrvatSpeicher::getmaininfo(TMainInfo& info) {
  const OrvatKreise& k = m_parameter.Kreise;
  // After a run the volume it computed (it may be sized), before one the
  // stored fixed volume.
  const double volumen = Laufvolumen();
  const int32_t anzahl = Laufanzahl();
  // The caption lines are kept in the member m_texte, and the first of them also serves as the
  // type in the summary.
  m_texte = Speicherbeschriftung(Kennung.Typ.str(), anzahl, volumen);
  const std::string name = Kennung.Name.str();
  const std::string hersteller = Kennung.Hersteller.str();
  const std::string typ = m_texte[0];
  const double verlustrate = Verlustrate();
  const int32_t code = Kennung.Bibliotheksstatus;
  const bool kollektor = k.mitKollganz || k.mitKollu;
  if (!kollektor && k.mitWW) {
    info.WWSpbez = name;
    info.WWSpVolumen = volumen;
    info.WWSpAnzahl = anzahl;
    info.WWSpHersteller = hersteller;
    info.WWSpTyp = typ;
    info.WWSpWaermeverlustrate = verlustrate;
    info.WWSpBiblioCode = code;
  }
  if (kollektor) {
    info.PufferSpbez = name;
    info.PufferSpVolumen = volumen;
    info.PufferSpAnzahl = anzahl;
    info.PufferSpHersteller = hersteller;
    info.PufferSpTyp = typ;
    info.PufferSpBiblioCode = code;
    info.PufferSpWaermeverlustrate = verlustrate;
  }
  // A tank can appear twice: with mitWW and mitKollganz it is entered as buffer above and here as
  // second hot-water tank. With mitWW and only mitKollu it stays a buffer alone.
  if ((!kollektor && !k.mitWW) || (k.mitWW && k.mitKollganz)) {
    info.WWSp2bez = name;
    info.WWSp2Volumen = volumen;
    info.WWSp2Hersteller = hersteller;
    info.WWSp2Anzahl = anzahl;
    info.WWSp2Typ = typ;
    info.WWSp2Waermeverlustrate = verlustrate;
    info.WWSp2BiblioCode = code;
  }
}

// The order of these columns must match the order in which getladeinfoZeile adds its values, as
// nothing else ties a value to its heading.
bool TOrvatSpeicher::getladeinfoKopf(TKomponentenpuffer& puffer) {
  SchreibeLadespalte(puffer, _("Hersteller"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Typ"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Bezeichnung"), "", LadespalteText);
  SchreibeLadespalte(puffer, _("Volumen"), "[" + EinheitVonGroesse("Liter") + "]", LadespalteZahl);
  return true;
}

bool TOrvatSpeicher::getladeinfoZeile(Ladeinfo& info) {
  AddLadeinfoZeile(info, Kennung.Hersteller.str());
  AddLadeinfoZeile(info, Kennung.Typ.str());
  AddLadeinfoZeile(info, Kennung.Name.str());
  // The list shows the stored fixed volume, not the run's volume that getmaininfo reports. The
  // unit stands in the column heading, so the value goes without it.
  AddLadeinfoZeile(info, WertOhneEinheit("Liter", 0, m_parameter.Volumenfest));
  return true;
}

void TOrvatSpeicher::showdialog(int32_t& code, void* daten) {
  // The mode is copied before the call because code is passed on by reference and may hold the
  // dialog's answer afterwards.
  const int32_t modus = code;
  const bool geoeffnet = OeffneKomponentendialog(Dialogname, *this, code, daten);
  // An opened dialog answers the check mode itself.
  if (!geoeffnet && modus == PruefModus && daten != nullptr)
    *static_cast<std::string*>(daten) = _("Fehler in") + Kennung.Dateiname.str();
}

