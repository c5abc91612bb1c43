#include "app/variation/variationskonfiguration.h"

#include <algorithm>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

constexpr const char* Kopf = "Variationsparameter";

int32_t ergebnissektion(const TVariationsmodell& m, int32_t i, int32_t k) { return m.Anzahl(1) * i + k + 3; }

bool gleichOhneUnd(const std::string& a, const std::string& b) { return GleichOhneZeichen(a, b, '&'); }

}  // namespace

std::string VorgeschlagenerDateiname(const TVariationsmodell& m) {
  std::string name;
  for (int32_t s = 0; s <= m.Tiefe && s < 2; ++s) name += Trim(Uebersetze(m.Slots[static_cast<size_t>(s)].Parameter));
  return GueltigerDateiname(name) + ".Pini";
}

void SchreibeKonfiguration(const TVariationsmodell& m, const std::string& datei) {
  TIniDatei ini(datei, TVerknuepfung::Verweigern);
  ini.SammleAenderungen();
  const auto zahl = [&](const std::string& sektion, const char* schluessel, double wert) {
    ini.SchreibeString(sektion, schluessel, ZahlTextPunkt(wert));
  };
  ini.SchreibeInteger(Kopf, "Tiefe", m.Tiefe);
  for (int32_t n = 0; n < 2; ++n) {
    const TVariationsParameter& s = m.Slots[static_cast<size_t>(n)];
    const std::string sek = std::to_string(n);
    ini.SchreibeString(sek, "Dialog", s.Dialog);
    ini.SchreibeString(sek, "Parameter", s.Parameter);
    ini.SchreibeString(sek, "Hint", s.Hint);
    ini.SchreibeInteger(sek, "Anzahl", s.Anzahl);
    zahl(sek, "Min", s.Min);
    zahl(sek, "Max", s.Max);
    ini.SchreibeInteger(sek, "DataRel", s.DataRel);
    ini.SchreibeString(sek, "SiEinheit", s.SiEinheit);
    ini.SchreibeString(sek, "ParameterName", s.ParameterName);
    ini.SchreibeString(sek, "UrsprungsWert", s.UrsprungsWert);
    ini.SchreibeString(sek, "KurzText", s.KurzText);
    zahl(sek, "UmrechFakt1", s.UmrechFakt1);
    zahl(sek, "UmrechFakt2", s.UmrechFakt2);
    ini.SchreibeInteger(sek, "CBIndex", s.CBIndex);
    ini.SchreibeString(sek, "KlassenName", s.Klassenname);
  }
  for (int32_t i = 0; i < std::min(m.Anzahl(0), MaxAnzahl1); ++i)
    for (int32_t k = 0; k < std::min(m.Anzahl(1), MaxAnzahl2); ++k) {
      const std::string sek = std::to_string(ergebnissektion(m, i, k));
      const auto ui = static_cast<size_t>(i), uk = static_cast<size_t>(k);
      zahl(sek, "Nergs", m.Ergebnisse.N[ui][uk]);
      zahl(sek, "Dergs", m.Ergebnisse.D[ui][uk]);
      zahl(sek, "KesselErgs", m.Ergebnisse.E[ui][uk]);
    }
  ini.Speichern();
}

bool LiesKonfiguration(TVariationsmodell& modell, const std::string& datei, std::string& fehler) {
  const TIniDatei ini(datei);
  TVariationsmodell m = modell;
  m.Tiefe = ini.LiesInteger(Kopf, "Tiefe", 0);
  for (int32_t n = 0; n < 2; ++n) {
    TVariationsParameter& s = m.Slots[static_cast<size_t>(n)];
    const std::string sek = std::to_string(n);
    s = TVariationsParameter{};
    s.Dialog = ini.LiesString(sek, "Dialog", "");
    s.Parameter = ini.LiesString(sek, "Parameter", "");
    s.Hint = ini.LiesString(sek, "Hint", "");
    s.Anzahl = ini.LiesInteger(sek, "Anzahl", 3);
    s.Min = ini.LiesFloat(sek, "Min", 0);
    s.Max = ini.LiesFloat(sek, "Max", 1);
    s.DataRel = ini.LiesInteger(sek, "DataRel", 0);
    s.SiEinheit = ini.LiesString(sek, "SiEinheit", "");
    s.ParameterName = ini.LiesString(sek, "ParameterName", "");
    s.UrsprungsWert = ini.LiesString(sek, "UrsprungsWert", "");
    s.KurzText = ini.LiesString(sek, "KurzText", "");
    s.UmrechFakt1 = ini.LiesFloat(sek, "UmrechFakt1", 1);
    s.UmrechFakt2 = ini.LiesFloat(sek, "UmrechFakt2", 1);
    // A factor 0 divides by zero on every write: it counts as 1, as a
    // missing key does.
    if (s.UmrechFakt2 == 0.0) s.UmrechFakt2 = 1.0;
    s.CBIndex = ini.LiesInteger(sek, "CBIndex", 0);
    s.Klassenname = ini.LiesString(sek, "Klassenname", "");
  }
  // The result tables hold no more than 20 by 10 runs.
  if (m.Tiefe < -1 || m.Tiefe > 1 || m.Anzahl(0) < 0 || m.Anzahl(0) > MaxAnzahl1 || m.Anzahl(1) < 0 ||
      m.Anzahl(1) > MaxAnzahl2) {
    fehler = Format(_("Die Konfigurationsdatei %s kann nicht gelesen werden: sie passt nicht zur Variationsrechnung."),
                    {datei});
    return false;
  }
  m.Ergebnisse.Leere();
  for (int32_t i = 0; i < m.Anzahl(0); ++i)
    for (int32_t k = 0; k < m.Anzahl(1); ++k) {
      const std::string sek = std::to_string(ergebnissektion(m, i, k));
      const auto ui = static_cast<size_t>(i), uk = static_cast<size_t>(k);
      m.Ergebnisse.N[ui][uk] = ini.LiesFloat(sek, "Nergs", 0);
      m.Ergebnisse.D[ui][uk] = ini.LiesFloat(sek, "Dergs", 0);
      m.Ergebnisse.E[ui][uk] = ini.LiesFloat(sek, "KesselErgs", 0);
    }
  for (TVariationsParameter& s : m.Slots)
    if (s.Anzahl >= 2 && s.Max > s.Min) s.Schritt = (s.Max - s.Min) / (s.Anzahl - 1);
  m.Konfigurationsdatei = datei;
  modell = std::move(m);
  return true;
}

const TKomponentenwahl* FindeEintrag(const std::vector<TKomponentenwahl>& menue, const std::string& name,
                                     bool nurSichtbare) {
  for (const TKomponentenwahl& e : menue) {
    if (nurSichtbare && !e.Sichtbar) continue;
    if (gleichOhneUnd(e.Text, name) || gleichOhneUnd(Uebersetze(e.Text), name)) return &e;
  }
  return nullptr;
}

std::string VerbindeSlot(TVariationsParameter& slot, TAbstractKomp& anlage, const std::vector<TKomponentenwahl>& menue) {
  slot.Verbunden = false;
  if (slot.Dialog == KeineAuswahl()) {
    SetzeZurueck(slot);
    return _("Variante oder Komponenten stimmen nicht mit Konfigurationsdatei uEberein!");
  }
  const TKomponentenwahl* eintrag = FindeEintrag(menue, slot.Dialog, true);
  const std::string passtNicht = _("Variante stimmt nicht mit Konfiguration uEberein!");
  if (eintrag == nullptr || eintrag->Komponente == nullptr) {
    SetzeZurueck(slot);
    return passtNicht;
  }
  if (eintrag->Komponente->getKennungPtr()->Klassenname.str() != slot.Klassenname) return {};
  const auto pfad = KomponentenPfad(anlage, *eintrag->Komponente);
  TVariationsziel ziel{pfad.value_or(std::vector<int32_t>{}), slot.Klassenname, slot.DataRel};
  // A stale or edited file must not write anywhere but into the value.
  if (!pfad || PruefeZiel(anlage, ziel) == nullptr) {
    SetzeZurueck(slot);
    return passtNicht;
  }
  slot.Ziel = std::move(ziel);
  slot.Verbunden = true;
  return {};
}
