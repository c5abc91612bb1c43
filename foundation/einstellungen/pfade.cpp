/*
 * Owns the process's two shared records as function-local statics, each built at its first use, so
 * callers need no initialisation order. SetzeAnzeigeFlags leaves out the flags that
 * LeseLokalisierungsoptionen sets.
 */
#include "foundation/einstellungen/pfade.h"

void TPfade::SetzeAnzeigeFlags() {
  for (bool* flag : {&Werkzeugleiste, &SprachmenueSichtbar, &HandbuchSichtbar, &ProjektbaumSichtbar,
                     &BibliothekSichtbar, &DatenimportSichtbar, &PrimaerenergieSichtbar, &SupportSichtbar,
                     &BilanzVerfuegbar, &VariantenvergleichVerfuegbar, &BruttowaermeertraegeSichtbar})
    *flag = true;
}

TPfade& PfadeInstanz() {
  static TPfade pfade;
  return pfade;
}

TUnterOrdner& UnterOrdner() {
  static TUnterOrdner unterOrdner;
  return unterOrdner;
}

std::string Lastgangordner() { return Pfade().Profilpfad + UnterOrdner().VerbrauchOrdner; }
