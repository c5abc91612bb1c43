#include "plugins/collectorlib/absorbermatte.h"

#include "plugins/collectorlib/kollektorklassen.h"

void TAbsorberMatte::init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner,
                          int32_t x, int32_t y) {
  TFlachKollektor::init(voll, name, fenster, owner, x, y);
  if (!voll) return;
  Kennung.Name = "Absorbermatte";
  Kennung.Typ = "Standard-Absorbermatte";
  Kennung.Klassengruppe = ZeileAbsorberMatte.Klassengruppe;
  Kennung.Klassenname = ZeileAbsorberMatte.Klassenname;
  Kennung.Klassenindex = ZeileAbsorberMatte.Zeile;
  TKollektorparameter& k = m_parameter.Kopf;
  k.Bezugsflaechenart = 2;
  k.Bruttoflaeche = 1.0;
  k.Bezugsflaeche = 1.0;
  k.SpezWaermekapazitaet = 3000.0;
  k.Eta = 0.85;
  k.Verlustkoeff = 18.0;
  k.QuadVerlustkoeff = 0.02;
  k.IamDiffus = 0.82;
  m_parameter.Iam50grad = 0.87;
  // A mat is cut to measure: it has no module size of its own.
  m_parameter.Laenge = m_parameter.Breite = m_parameter.Tiefe = 0.0;
  m_parameter.SRCC = 0;
}

void TAbsorberMatte::uebernimmDaten(TConfigurationReader* leser) {
  if (leser != nullptr) uebernimmFlach(*leser, "Absorbermatte");
}
