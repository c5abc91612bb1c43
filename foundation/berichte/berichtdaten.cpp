#include "foundation/berichte/berichtdaten.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr double GradProRad = 180.0 / std::numbers::pi;
// 1 January 2000 as a date value (days since 30 December 1899).
constexpr double Neujahr2000 = 36526.0;

bool inKlasse(const std::string& typ, std::initializer_list<std::string_view> ids) {
  const uint8_t nummer = AnlagentypNummer(typ);
  if (nummer == KeinAnlagentyp) return false;
  for (std::string_view id : ids)
    if (AnlagentypNummer(id) == nummer) return true;
  return false;
}

std::string jaNein(bool ja) { return ja ? _("ja") : _("nein"); }

std::string temperatur(double wert) { return TBerichtDaten::WertText("T", -1, wert); }

std::string temperaturpaar(double vorlauf, double ruecklauf) { return temperatur(vorlauf) + "/" + temperatur(ruecklauf); }

std::string ganzzahl(double wert) { return ZahlFest(wert, 0, Zahlenformat().Dezimaltrenner); }

// Whether both circuits of the heating are present (-1 marks a missing one).
bool beideHeizkreise(const TMainInfo& i) { return i.HzgBedarfHT != -1 && i.HzgBedarfNT != -1; }

}  // namespace

TBerichtDaten::TBerichtDaten(const TMainInfo& info) : m_info(std::make_unique<const TMainInfo>(info)) {}

std::string TBerichtDaten::WertText(const char* groesse, int dezimalen, double wert) {
  return WertMitEinheit(groesse, dezimalen, wert);
}

std::string TBerichtDaten::ProzentText(double anteil) { return ZahlMitTausendern(0, 1, anteil * 100.0) + " %"; }

std::string TBerichtDaten::EnergieText(double wert) { return WertText("Ebren", 2, wert / 1000.0); }

bool TBerichtDaten::IstNahwaermeanlage() const { return IstNahwaermeAnlage(m_info->Anlagentyp.str()); }
bool TBerichtDaten::IstWaermepumpenanlage() const {
  return inKlasse(m_info->Anlagentyp.str(), {"wpa01", "wpa02", "wpa03", "wpa04", "wpa05", "wpa06"});
}
bool TBerichtDaten::IstEtagenanlage() const { return inKlasse(m_info->Anlagentyp.str(), {"A16"}); }
bool TBerichtDaten::IstProzesswaermeanlage() const {
  return inKlasse(m_info->Anlagentyp.str(), {"A13", "A14", "A14.1"});
}
bool TBerichtDaten::IstA15Anlage() const { return inKlasse(m_info->Anlagentyp.str(), {"A15"}); }
bool TBerichtDaten::IstFrischwasserstationsanlage() const {
  return inKlasse(m_info->Anlagentyp.str(), {"DRE A17", "DRE B17"});
}

bool TBerichtDaten::ZeigeDeckungGesamt() const {
  const int dienste = int{HatHeizung()} + int{HatWarmwasser()} + int{m_info->mitDeckungSB};
  return dienste >= 2 || (HatHeizung() && !HatWarmwasser() && !m_info->mitDeckungSB && !MitLuftkollektoren());
}

bool TBerichtDaten::ZeigeSolarHzg() const {
  return HatHeizung() && !m_info->TrennungWW_hzg_nichtmgl && !m_info->DeckungBezogenAufWW;
}

bool TBerichtDaten::EinsparungAlsEnergie() const {
  if (m_info->Brennstoff.Brennstofftyp != 1) return false;
  const std::string text =
      Grossbuchstaben(WertText("Ebren", 2, m_info->BrennstoffEinsparung * m_info->Brennstoff.Heizwert / 3.6e6));
  for (const char* einheit : {"KBTU", "THERM", "MBTU", "MMBTU"})
    if (text.find(einheit) != std::string::npos) return true;
  return false;
}

std::string TBerichtDaten::BruttoflaecheText() const { return WertText("F", -1, m_info->Bruttoflaeche); }
std::string TBerichtDaten::KollektorleistungText() const {
  return WertText("Pth", 2, m_info->InstallierteKollLeistung * 1000.0);
}
std::string TBerichtDaten::EinstrahlungText() const { return WertText("Ebren", 2, m_info->GKollektor / 1000.0); }
std::string TBerichtDaten::EinstrahlungSpezText() const { return WertText("E_Flaeche", 2, m_info->GKollektorspez); }
std::string TBerichtDaten::EKollektorfeldText() const { return WertText("Ebren", 2, m_info->EKollektorfeld / 1000.0); }
std::string TBerichtDaten::EKollektorfeldSpezText() const {
  return WertText("E_Flaeche", 2, m_info->EKollektorfeldspez);
}
std::string TBerichtDaten::EKollektorkreisText() const {
  return WertText("Ebren", 2, m_info->EKollektorkreis / 1000.0);
}
std::string TBerichtDaten::EKollektorkreisSpezText() const {
  return WertText("E_Flaeche", 2, m_info->EKollektorkreisspez);
}
std::string TBerichtDaten::ZusatzenergieText() const {
  return WertText("Ebren", 1, m_info->EKessel / 1000.0 + m_info->EHeizstab / 1000.0);
}
std::string TBerichtDaten::HilfsenergieText() const {
  return WertText("Eel", 1, m_info->EElektrischeHilfsenergie * 3600.0);
}
std::string TBerichtDaten::EinsparungStromText() const {
  return WertText("Eel", 2, m_info->EinsparungElektrischeEnergie * 3600.0);
}
std::string TBerichtDaten::EinsparungBrennstoffEnergieText() const {
  return WertText("EbrenGas", 1, m_info->BrennstoffEinsparung * m_info->Brennstoff.Heizwert / 3.6e6);
}
std::string TBerichtDaten::EinsparungBrennstoffText() const {
  const std::string einheit = m_info->Brennstoff.Mengeneinheit.str();
  const std::string menge = FormatiereBrennstoffmenge(einheit, m_info->BrennstoffEinsparung);
  if (!menge.empty()) return menge;
  return ZahlMitTausendern(0, 1, m_info->BrennstoffEinsparung) + " " + einheit;
}
std::string TBerichtDaten::EinsparungNutzungsgradText() const {
  const TMainInfo& i = *m_info;
  std::string text = ProzentText(i.EinsparungNutzungsgrad) + " (" +
                     (i.EinsparungReferenzanlage ? _("Referenzanlage") : _("Nachheizung im Jahresmittel"));
  const TBrennstoffRecord& b = i.Brennstoff;
  if (b.Heizwert != b.Brennwert && i.EinsparungHeizwert > 0)
    text += ", " + (i.EinsparungHeizwert == b.Brennwert ? _("bezogen auf Brennwert") : _("bezogen auf Heizwert"));
  return text + ")";
}

// Saved electricity avoids the emissions of the standard fuel of type 2.
std::string TBerichtDaten::CO2EinsparungText() const {
  const double strom = m_info->EinsparungElektrischeEnergie;
  double zusaetzlich = 0.0;
  if (strom > 0) {
    TBrennstoffRecord standard{};
    HoleStandardbrennstoff(2, standard);
    zusaetzlich = strom * standard.CO2Emission * 3600.0;
  }
  return WertText("Gew", 2, m_info->CO2Einsparung + zusaetzlich);
}

std::string TBerichtDaten::EUebergabestationenText() const { return WertText("Eth", 2, Bilanzenergie(51) * 3600.0); }
std::string TBerichtDaten::ESolarsystemNWText() const { return WertText("Eth", 2, Bilanzenergie(46) * 3600.0); }
std::string TBerichtDaten::PufferverlustNWText() const { return WertText("Eth", 2, Bilanzenergie(19) * 3600.0); }

double TBerichtDaten::Bilanzenergie(int k) const {
  if (k < 1 || k > 69) throw std::out_of_range("Bilanzenergie " + std::to_string(k));
  return m_info->Energiebilanz[k - 1];
}
std::string TBerichtDaten::BilanzenergieText(int k) const { return WertText("Ebren", 0, Bilanzenergie(k) / 1000.0); }

std::string TBerichtDaten::SBTemperaturText() const { return WertText("T", 2, m_info->SBDurchschnittstemp); }
std::string TBerichtDaten::SBTempUeberSollText() const {
  return ZahlMitTausendern(0, 1, m_info->SBTempueberTSOLL * 100.0) + " " + _("% der Betriebsstunden");
}
std::string TBerichtDaten::WPSoleMinText() const { return temperatur(m_info->WPThetaScInMin); }
std::string TBerichtDaten::WPVorlaufMaxText() const { return temperatur(m_info->WPThetaSkOutMax); }
std::string TBerichtDaten::WPSpreizungText() const { return temperatur(m_info->WPSpreizungDurchschnitt); }
std::string TBerichtDaten::JazText() const {
  return ZahlMitTausendern(0, 1, std::nearbyint(m_info->JazVdi4650 * 10.0) / 10.0);
}
std::string TBerichtDaten::LuftwechselLuftkollektorenText() const {
  return ZahlText(std::trunc(m_info->TotalAirExchangeFromAirCollectors * 100.0) / 100.0);
}
std::string TBerichtDaten::StundenUeberSollText() const {
  return std::to_string(m_info->StundenKuehlenUeberSolltemperatur);
}
const char* TBerichtDaten::VergleichTitel(TVergleichswert w) {
  switch (w) {
    case VwHeizung: return N_("HeizwaErme");
    case VwKuehlung: return N_("KuEhlenergie");
    case VwTMittel: return N_("Mittlere operative Raumtemperatur");
    case VwTMax: return N_("HoEchste operative Raumtemperatur (Stundenmittel)");
    case VwStundenUeberKomfort: return N_("Stunden uEber der Komfortgrenze (EN 15251, Kategorie II)");
    case Vergleichswertanzahl: break;
  }
  return "";
}

std::string TBerichtDaten::VergleichText(TVergleichswert w, bool pcm) const {
  const TGebaeudevergleichInfo& v = m_info->Gebaeudevergleich;
  if (pcm && !v.PCMGerechnet) return "-";
  const TVergleichsgebaeudeInfo& g = pcm ? v.PCM : v.Referenz;
  switch (w) {
    case VwHeizung: return WertText("Ebren", 0, g.Heizung / 1000.0);
    case VwKuehlung: return WertText("Ebren", 0, g.Kuehlung / 1000.0);
    case VwTMittel: return WertText("T", 1, g.TMittel);
    case VwTMax: return WertText("T", 1, g.TMax);
    case VwStundenUeberKomfort: return ZahlMitTausendern(0, 0, g.StundenUeberKomfort) + " h";
    case Vergleichswertanzahl: break;
  }
  return "";
}

std::string TBerichtDaten::StundenUnterSollText() const {
  return std::to_string(m_info->StundenHeizenUnterSolltemperatur);
}

std::string TBerichtDaten::WetterEnergieText() const { return WertText("specIrr", -1, m_info->WetterEnergie); }
std::string TBerichtDaten::BreitengradText() const { return WertText("Gr", -1, m_info->WetterBreitengrad * GradProRad); }
std::string TBerichtDaten::LaengengradText() const {
  return LaengengradMitSeite(m_info->WetterLaengengrad * GradProRad);
}

std::string TBerichtDaten::TagesverbrauchText(int i) const {
  if (i < 0 || i > 3) return "--";
  return WertText("Liter", -1, m_info->WWVerbraucher[i].Tagesvolumen);
}
std::string TBerichtDaten::SolltemperaturText(int i) const {
  if (i < 0 || i > 3) return "--";
  return temperatur(m_info->WWVerbraucher[i].Solltemperatur);
}
std::string TBerichtDaten::LastprofilText(int i) const {
  if (i < 0 || i > 3) return "--";
  return Uebersetze(m_info->WWVerbraucher[i].Lastprofil.str());
}
std::string TBerichtDaten::KaltwasserText() const {
  return MitDoppelpunkt(_("Februar")) + temperatur(m_info->KaltwasserFebruar) + " / " + MitDoppelpunkt(_("August")) +
         temperatur(m_info->KaltwasserAugust);
}
std::string TBerichtDaten::TageOhneVerbrauchText() const {
  return ganzzahl(365.0 - m_info->WWVerbraucher[0].Betriebstage);
}
std::string TBerichtDaten::ZirkulationText() const { return jaNein(m_info->WWVerbraucher[0].Zirkulation); }

std::string TBerichtDaten::PWTagesbedarfText() const { return WertText("Eth", -1, m_info->Prozesswaerme.Tagesbedarf); }
std::string TBerichtDaten::PWVorlaufText() const { return temperatur(m_info->Prozesswaerme.Vorlauf); }
std::string TBerichtDaten::PWRuecklaufText() const { return temperatur(m_info->Prozesswaerme.Ruecklauf); }
std::string TBerichtDaten::PWMindestvorlaufText() const { return temperatur(m_info->Prozesswaerme.Mindestvorlauf); }
std::string TBerichtDaten::PWVolumenstromText() const {
  return WertText("Vpunkt", -1, m_info->Prozesswaerme.Volumenstrom * 60.0 * 60.0);
}
std::string TBerichtDaten::PWLastprofilText() const { return Uebersetze(m_info->Prozesswaerme.Lastprofil.str()); }
std::string TBerichtDaten::PWTageOhneVerbrauchText() const {
  return ganzzahl(365.0 - m_info->Prozesswaerme.Betriebstage);
}
std::string TBerichtDaten::NormwaermestromText() const {
  if (m_info->DatenImportHeizung) return _("gemaESZ Datenimport");
  return WertText("Pth", -1, m_info->HzgP_Ausl);
}
std::string TBerichtDaten::NormaussentempText() const { return temperatur(m_info->HzgNormaussentemp); }
std::string TBerichtDaten::AuslegungHTText() const {
  if (m_info->HzgBedarfHT != -1) return temperaturpaar(m_info->HzgVLHT, m_info->HzgRLHT);
  return temperaturpaar(m_info->HzgVLNT, m_info->HzgRLNT);
}
std::string TBerichtDaten::AuslegungNTText() const {
  return beideHeizkreise(*m_info) ? temperaturpaar(m_info->HzgVLNT, m_info->HzgRLNT) : std::string();
}
std::string TBerichtDaten::BeckenflaecheText() const { return WertText("F", -1, m_info->Beckenflaeche); }
std::string TBerichtDaten::BadartText() const { return m_info->SBTyp == 1 ? _("Freibad") : _("Hallenbad"); }
std::string TBerichtDaten::NachheizungText() const { return jaNein(!m_info->Nachheizungohne); }
std::string TBerichtDaten::AbdeckungText() const {
  return m_info->SBTyp == 1 ? jaNein(m_info->SchwimmbadMitAbdeckung) : std::string();
}

std::string TBerichtDaten::KollektorHerstellerText() const {
  return Uebersetze(m_info->Kollektorfelder[0].Hersteller.str());
}
std::string TBerichtDaten::KollektorTypText() const { return Uebersetze(m_info->Kollektorfelder[0].Typ.str()); }
std::string TBerichtDaten::Kollektor2TypText() const { return Uebersetze(m_info->Kollektorfelder[1].Typ.str()); }
std::string TBerichtDaten::KollektorAnzahlText() const {
  return ZahlMitTausendern(0, 2, m_info->Kollektorfelder[0].Anzahl);
}
std::string TBerichtDaten::Kollektor2AnzahlText() const {
  return ZahlMitTausendern(0, 2, m_info->Kollektorfelder[1].Anzahl);
}
std::string TBerichtDaten::KollektorBruttoflaecheText() const {
  return WertText("F", -1, m_info->Kollektorfelder[0].Bruttoflaeche);
}
std::string TBerichtDaten::KollektorBezugsflaecheText() const {
  return WertText("F", -1, m_info->Kollektorfelder[0].Bezugsflaeche);
}
std::string TBerichtDaten::Kollektor2BruttoflaecheText() const {
  return WertText("F", -1, m_info->Kollektorfelder[1].Bruttoflaeche);
}
std::string TBerichtDaten::Kollektor2BezugsflaecheText() const {
  return WertText("F", -1, m_info->Kollektorfelder[1].Bezugsflaeche);
}
std::string TBerichtDaten::AufstellwinkelText() const {
  return WertText("Gr", -1, m_info->Kollektorfelder[0].Aufstellwinkel * GradProRad);
}
std::string TBerichtDaten::AzimutText() const {
  return WertText("Gr", -1, m_info->Kollektorfelder[0].Azimut * GradProRad);
}
std::string TBerichtDaten::Aufstellwinkel2Text() const {
  return WertText("Gr", -1, m_info->Kollektorfelder[1].Aufstellwinkel * GradProRad);
}
std::string TBerichtDaten::Azimut2Text() const {
  return WertText("Gr", -1, m_info->Kollektorfelder[1].Azimut * GradProRad);
}
std::string TBerichtDaten::GesamtvolumenstromText() const {
  return WertText("Luftstrom", -1, m_info->Gesamtvolumenstrom);
}

std::string TBerichtDaten::speichertitel(const std::string& bez, bool heizstab) const {
  std::string titel = Uebersetze(bez);
  if (heizstab) titel += _(" incl. Heizstab ") + "(" + WertText("Pth", -1, m_info->HeizstabLeistung) + ")";
  return titel;
}
std::string TBerichtDaten::WWSpTitel() const { return speichertitel(m_info->WWSpbez.str(), m_info->WWSpHeizstab); }
std::string TBerichtDaten::PufferSpTitel() const {
  return speichertitel(m_info->PufferSpbez.str(), m_info->PufferSpHeizstab);
}
std::string TBerichtDaten::WWSp2Titel() const {
  return speichertitel(m_info->WWSp2bez.str(), m_info->WWSp2Heizstab);
}
std::string TBerichtDaten::WWSpHerstellerText() const { return Uebersetze(m_info->WWSpHersteller.str()); }
std::string TBerichtDaten::PufferSpHerstellerText() const { return Uebersetze(m_info->PufferSpHersteller.str()); }
std::string TBerichtDaten::WWSp2HerstellerText() const { return Uebersetze(m_info->WWSp2Hersteller.str()); }

// A type "2 x ..." stores two tanks: the volume follows their count.
std::string TBerichtDaten::volumenMitAnzahl(const std::string& typ, double volumen) const {
  const std::string v = WertText("Liter", -1, volumen);
  if (typ.find(" x ") == std::string::npos) return v;
  return std::to_string(LiesFeldInt(typ, 1, 'x')) + " x " + v;
}
std::string TBerichtDaten::WWSpVolumenText() const { return volumenMitAnzahl(m_info->WWSpTyp.str(), m_info->WWSpVolumen); }
std::string TBerichtDaten::PufferSpVolumenText() const {
  return volumenMitAnzahl(m_info->PufferSpTyp.str(), m_info->PufferSpVolumen);
}
std::string TBerichtDaten::WWSp2VolumenText() const {
  return volumenMitAnzahl(m_info->WWSp2Typ.str(), m_info->WWSp2Volumen);
}
std::string TBerichtDaten::SpeicherProFlaecheText() const {
  return ZahlText(std::nearbyint(m_info->SpeicherVolZuKollflaeche)) + " [" + _("Liter") + "/" + _("mQUU") + "]";
}
std::string TBerichtDaten::KesselHerstellerText() const { return Uebersetze(m_info->KesselHersteller.str()); }
std::string TBerichtDaten::KesselTypText() const { return Uebersetze(m_info->KesselTyp.str()); }
std::string TBerichtDaten::KesselLeistungText() const { return WertText("Pth", -1, m_info->KesselLeistung); }
std::string TBerichtDaten::KaeltemaschineLeistungText() const {
  return WertText("Pth", -1, m_info->Kaelte.KaeltemaschineLeistung);
}

std::string TBerichtDaten::GebaeudeLaengeText() const { return WertText("l", 1, m_info->Gebaeude.Laenge); }
std::string TBerichtDaten::GebaeudeBreiteText() const { return WertText("l", 1, m_info->Gebaeude.Breite); }
std::string TBerichtDaten::EtagenhoeheText() const { return WertText("l", 1, m_info->Gebaeude.Etagenhoehe); }
std::string TBerichtDaten::AnzahlEtagenText() const { return ZahlText(m_info->Gebaeude.AnzahlEtagen); }
std::string TBerichtDaten::RaumsolltempMaxText() const {
  return WertText("T", 1, m_info->Gebaeude.RaumsolltemperaturMax);
}
std::string TBerichtDaten::SolltemperaturMaxText() const { return WertText("T", 1, m_info->Gebaeude.SolltemperaturMax); }
std::string TBerichtDaten::LuftwechselMaxText() const {
  return WertText("Luftwechsel", 1, m_info->Gebaeude.LuftwechselMax);
}
std::string TBerichtDaten::InnereWaermeMaxText() const {
  return WertText("W_Flaeche", 1, m_info->Gebaeude.InnereWaermeMax);
}
std::string TBerichtDaten::LueftungsartText() const {
  std::string art = _("Zuluft/Abluft");
  if (m_info->Gebaeude.NurAbluft) art = _("Abluft");
  if (m_info->Gebaeude.Waermerueckgewinnung) art = _("Zuluft/Abluft mit WaErmeruEckgewinnung");
  return art;
}

// Day numbers count from 0 = 1 January of the leap year 2000.
std::string TBerichtDaten::HeizbetriebText() const {
  const auto tag = [](int32_t n) {
    if (n < 0 || n > 365) throw std::out_of_range("Heiztag " + std::to_string(n));
    return DatumZeitText("d. MMM", Neujahr2000 + n);
  };
  return tag(m_info->Gebaeude.HeizperiodeBeginn) + " - " + tag(m_info->Gebaeude.HeizperiodeEnde);
}
std::string TBerichtDaten::TageNichtBenutztText() const { return std::to_string(m_info->UnusedBuildingDays); }

std::string TBerichtDaten::EinsparungBrennstoffTitel() const {
  return MitDoppelpunkt(Format(_("Einsparung %s"), {Uebersetze(m_info->Brennstoff.Name.str())}));
}
std::string TBerichtDaten::EinsparungNutzungsgradTitel() const {
  return MitDoppelpunkt(_("Nutzungsgrad fuEr die Einsparung"));
}
std::string TBerichtDaten::EinsparungStromTitel() const {
  return MitDoppelpunkt(Format(_("Einsparung %s"), {_("ElektrizitaEt")}));
}
std::string TBerichtDaten::CO2EinsparungTitel() const { return MitDoppelpunkt(_("Vermiedene CO2-Emissionen")); }
std::string TBerichtDaten::DeckungWWTitel() const {
  return MitDoppelpunkt(m_info->DeckungBezogenAufWW ? _("Deckungsanteil Warmwasser+Zirkulation")
                                                    : _("Deckungsanteil Warmwasser"));
}
std::string TBerichtDaten::SBTempUeberSollTitel() const {
  return MitDoppelpunkt(_("SB-Temperatur uEber ") + temperatur(m_info->sbtsoll));
}
std::string TBerichtDaten::ESolarWWTitel() const {
  const TMainInfo& i = *m_info;
  std::string titel = _("Energie Solarsystem an Warmwasser");
  if (i.DeckungBezogenAufWW || i.TrennungWW_hzg_nichtmgl) titel = _("Energie Solarsystem");
  if (i.TrennungWW_hzg_nichtmgl && i.PufferSpohne && HatHeizung() && i.WWSp2ohne)
    titel = _("Energie Solarsystem an Kombispeicher");
  return MitDoppelpunkt(titel);
}
std::string TBerichtDaten::AuslegungHTTitel() const {
  return MitDoppelpunkt(beideHeizkreise(*m_info) ? _("Auslegungstemperaturen HT") : _("Auslegungstemperaturen "));
}
std::string TBerichtDaten::AuslegungNTTitel() const {
  return beideHeizkreise(*m_info) ? MitDoppelpunkt(_("Auslegungstemperaturen NT")) : std::string();
}

std::string TBerichtDaten::QuellenIcon(int slot, int32_t code) {
  switch (slot) {
    case 1:
      return code == 5 ? QuellenIconDatei(5) : std::string();
    case 2:
      return code == 4 || code == 5 ? QuellenIconDatei(4) : std::string();
    case 3:
      return code == 1 || code == 4 || code == 5 ? QuellenIconDatei(1) : std::string();
    default:
      return {};
  }
}

std::string TBerichtDaten::TypMitAnzahl(const std::string& typ) {
  const size_t x = typ.find('x');
  if (x != std::string::npos) {
    // Only a count before the "x" splits the text: a name such as "Max..."
    // stays whole.
    const std::string vorher = Trim(typ.substr(0, x));
    bool zahl = !vorher.empty();
    for (char c : vorher) zahl = zahl && std::isdigit(static_cast<unsigned char>(c));
    const int32_t anzahl = zahl ? LiesFeldInt(typ, 1, 'x') : 0;
    if (anzahl != 0) return std::to_string(anzahl) + " x " + Uebersetze(Trim(LiesFeld(typ, 2, 'x')));
  }
  return Uebersetze(typ);
}
