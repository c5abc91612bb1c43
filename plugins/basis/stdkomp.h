// stdkomp.h: the two thin bases between TUrKomp and the plug-ins' components.
//
// TStdKompNonUI is the base of every plug-in component: the standard dialog,
// the type word, the template defaults (sub-components replaced by the
// products a manufacturer template names) and the store search. TStdKomp
// adds the scheme picture: loading it, scaling it and drawing it with its
// sub-components.
//
// What leans on parts of the program that are not bound to this base (the
// dialogs of a run with windows, the product database, the common load
// dialog) gives the answer of "nothing there": the dialog is cancelled, a
// product is not found, no store file is chosen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/urkomp.h"

struct TSchemaKomponente;

#pragma pack(push, 1)
// The class a store file must have, as the common load dialog takes it.
struct TKlassenSatz {
  ShortString<255> Klassengruppe;
  ShortString<255> Klassenname;
};
#pragma pack(pop)

class TStdKompNonUI : public TUrKomp {
public:
  // The inherited defaults, then in mode 2 the hot-water heaters replaced by
  // the template's heater variant, in modes 3 and 4 the template's products
  // put in place of load profile, collector, boiler and stores. `daten` is
  // the Vorgabesatz in modes 2 to 4. A collector or boiler the product
  // database does not know raises QuelException.
  void setzedefaultwerte(int32_t modus, void* daten) override;
  // The plain component dialog "Tstdkompdlg" from the table of component
  // dialogs; in a run without windows it is cancelled (code 2).
  void showdialog(int32_t& code, void* daten) override;
  void getTypwort(std::string& typwort) override;

  // Finds a store file matching the template and puts it in the place of
  // `speicher`, a sub-component of this one; `klassen` receives the store's
  // class. Without a file the store stays and the user is told.
  virtual void sucheSpeicher(const Vorgabesatz& vorgabe, TKlassenSatz& klassen, TAbstractKomp*& speicher);

private:
  void ersetzeWWBereiter(const Vorgabesatz& vorgabe);
  void setzeProdukte(const Vorgabesatz& vorgabe);
};

class TStdKomp : public TStdKompNonUI {
public:
  TBild* getBild() override;
  void setBild(std::unique_ptr<TBild> bild) override;
  // Puts the component at the origin and, the first time, loads its picture:
  // the alternative picture (a file of the extra pictures, else a library
  // resource) or "<picture name>.bmp" of the standard pictures, the picture
  // name defaulting to the class name without its first letter.
  // `untenRechts` becomes the origin plus the picture's size.
  void initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) override;
  // Scales the component and its sub-components; a negative `zoom` asks for
  // the power of one half that fits the picture to -zoom pixels of height
  // (PassenderMassstab).
  void resize(TPunkt versatz, double zoom) override;
  // The picture stretched into the component's place, the caption and the
  // sub-components; nothing when the component is hidden.
  void paint(TZeichenflaeche* flaeche) override;
  // The pictures of the component and its sub-components at the given
  // scale, then (with `mitNamen`) the name lines of all of them on top,
  // and, when `rahmen` has a size (the drawing's, from (0, 0)), moved
  // inside it where they would cover another picture (namensplatz.h); a
  // negative `zoom` fits to the height of `rahmen` (at most scale 1).
  void zeichne(TZeichenflaeche* flaeche, TPunkt punkt, bool mitNamen, TPunkt rahmen, double zoom) override;
  // The sub-components' live drawing; nothing below a hidden component.
  void paintsimul(TZeichenflaeche* flaeche) override;

  double Massstab() const { return m_massstab; }

protected:
  double m_massstab = 1.0;  // drawing scale [-]

private:
  std::unique_ptr<TBild> ladeKomponentenbild() const;
  // The component and its visible sub-components as the scheme drawing
  // places their name lines.
  void sammleNamen(std::vector<TSchemaKomponente>& schema, TPunkt punkt, double massstab);
};

// The scale 0.5^n that brings a picture `bildhoehe` pixels high nearest to
// `gewuenscht` pixels: n = -ln(a)/ln 2 + 0.5 rounded half to even, with
// a = gewuenscht / bildhoehe; 1 when a is at least 1 (also for a picture
// without height) or n is below 1.
double PassenderMassstab(double gewuenscht, int32_t bildhoehe);
