#include "app/fenster/hauptfenster/bedienzustand.h"

TBedienzustand BerechneBedienzustand(const TBedienlage& lage) {
  TBedienzustand z;
  z.VorgabenschalterAktiv = lage.Aktiv == TKindfenster::Variante;
  z.WerkzeugleisteSichtbar = z.VariantenmenueSichtbar = z.VorgabenschalterSichtbar = lage.Werkzeugleiste;
  z.PanelSichtbar = !lage.Werkzeugleiste;
  z.AktiveMaximieren = !lage.Werkzeugleiste && lage.Aktiv == TKindfenster::Variante;
  z.SprachmenueSichtbar = lage.SprachmenueSichtbar;
  z.HandbuchSichtbar = lage.HandbuchSichtbar;
  z.ProjektbaumSichtbar = lage.ProjektbaumSichtbar;

  z.Beschaeftigt = lage.IrgendeineBeschaeftigt;
  z.MenuesAktiv = !z.Beschaeftigt;
  z.WerkzeugleisteAktiv = !z.Beschaeftigt;
  if (z.Beschaeftigt) return z;

  // The state of the active child: 1 a variant, 2 the project tree, 0 a
  // graph, nothing, or no project.
  const int zustand = !lage.ProjektOffen                          ? 0
                      : lage.Aktiv == TKindfenster::Variante      ? 1
                      : lage.Aktiv == TKindfenster::Projektbaum   ? 2
                                                                  : 0;
  z.AlleSpeichern = zustand != 0 && lage.IrgendeineGeaendert;
  z.Projektbefehle = lage.ProjektOffen;
  z.Variantenbefehle = lage.ProjektOffen;
  z.VarianteSpeichern = lage.ProjektOffen && (zustand == 1 || zustand == 2) && lage.AktiveGeaendert;
  z.VarianteAktiv = zustand == 1;

  const bool vorgaben = lage.Aktiv == TKindfenster::Variante && !lage.VorgabenInVariante;
  z.Klima = vorgaben && lage.AktivesWetter;
  z.Warmwasser = vorgaben && lage.AktiverWarmwasserverbraucher;
  z.Heizwaerme = vorgaben && lage.AktiveHeizwaerme;
  z.VorgabenAktiv = lage.Aktiv == TKindfenster::Variante;
  return z;
}
