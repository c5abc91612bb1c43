#include "foundation/einstellungen/konfigurator.h"

#include <filesystem>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// The maker's own address and web addresses; a deployment ships its own
// "adress.ini" in its configuration folder.
constexpr const char* kFirma = "Quelvo Solarsoftware";
constexpr const char* kPLZ = "00000 Musterstadt";
constexpr const char* kWeb = "https://www.quelvo.example";

}  // namespace

void TConfigurator::Init(const std::string& programmDatei) {
  const std::filesystem::path pfad(programmDatei);
  Programmordner = pfad.parent_path().string();
  ExeName = pfad.filename().string();
  ExeProgrammName = "quelpro";
  ProgrammName = "Quelvo Pro";
  Konfiguration = "pro";
  LeseEinstellungsdatei();
  SetzeKonfiguration(Konfiguration);
  LeseKonfiguration();
  LeseAdressdatei();
}

std::string TConfigurator::Einstellungsdatei() const { return Programmordner + "/Config/queleinstellungen.ini"; }

void TConfigurator::LeseEinstellungsdatei() {
  const std::string datei = Einstellungsdatei();
  std::error_code fehler;
  if (!std::filesystem::exists(datei, fehler))
    MeldungsDialog(Format(_("Die Datei  %s  fehlt! Wenden Sie sich an Ihren Vertriebspartner"), {datei}),
                   mtInformation, mbOKOnly, 0, mbOK);
  const TIniDatei ini(datei);
  ProgrammName = ini.LiesString("Programm", "ProgrammName", ProgrammName);
  ExeProgrammName = ini.LiesString("Programm", "ExeProgrammName", ExeProgrammName);
  Konfiguration = ini.LiesString("auspraegung", "configuration", Konfiguration);
}

void TConfigurator::SetzeKonfiguration(const std::string& konfiguration) {
  Konfiguration = konfiguration;
  KonfigOrdner = Programmordner + "/Config/" + konfiguration + "/";
  HilfeOrdner = KonfigOrdner + "help/";
  LogoRegistryDatei = KonfigOrdner + "Images/logo_registry.bmp";
  LogoPrintDatei = KonfigOrdner + "Images/logo_print.bmp";
  SplashDatei = KonfigOrdner + "Images/splash.bmp";
  IconDatei = KonfigOrdner + "Images/Icon.ico";
}

void TConfigurator::LeseKonfiguration() {
  SetzeKonfiguration(Konfiguration);
  const TIniDatei ini(Einstellungsdatei());
  InstallName = ini.LiesString("auspraegung", "configInstall", "Quelvo");
  Herstellerordner = ini.LiesString("auspraegung", "Herstellerordner", Herstellerordner);
  DefaultSprache = ini.LiesString("lokalisierung", "DefaultSprache", "de_DE");
  DefaultLokalisierung = ini.LiesString("lokalisierung", "DefaultLokalisierung", "US");
  BestellscheinVisible = ini.LiesBool("vertrieb", "BestellscheinVisible", true);
  CompanyVisible = ini.LiesBool("systeme", "CompanyVisible", true);
  CompanyHidden = !CompanyVisible;
  const std::string filter = ini.LiesString("systeme", "Filter", "-");
  if (filter != "-") SystemFilter = ZerlegeString(filter, ';');
  else SystemFilter.reset();
}

void TConfigurator::LeseAdressdatei() {
  const TIniDatei ini(KonfigOrdner + "adress.ini");
  FirmaName = ini.LiesString("Auftraggeber", "FirmaName", kFirma);
  FirmaPost = ini.LiesString("Auftraggeber", "FirmaPost", "Sonnenweg 1");
  FirmaPLZ = ini.LiesString("Auftraggeber", "FirmaPLZ", kPLZ);
  FirmaCountry = ini.LiesString("Auftraggeber", "FirmaCountry", kPLZ);
  FirmaTel = ini.LiesString("Auftraggeber", "FirmaTel", "+49 000 000000-0");
  FirmaFax = ini.LiesString("Auftraggeber", "FirmaFax", "+49 000 000000-9");
  FirmaEmail = ini.LiesString("Auftraggeber", "FirmaEmail", "info@quelvo.example");
  FirmaMore = ini.LiesString("Auftraggeber", "FirmaMore", " ");
  url_anzeige = ini.LiesString("Internetadressen", "url_anzeige", "www.quelvo.example");
  url_Firma = ini.LiesString("Internetadressen", "url_Firma", kWeb);
  url_Onlineshop = ini.LiesString("Internetadressen", "url_Onlineshop", std::string(kWeb) + "/shop");
  url_support = ini.LiesString("Internetadressen", "url_support", std::string(kWeb) + "/support");
  Url_Products = ini.LiesString("Internetadressen", "Url_Products", std::string(kWeb) + "/produkte");
  Url_Faq = ini.LiesString("Internetadressen", "Url_Faq", std::string(kWeb) + "/faq");
  url_orderForm = ini.LiesString("Internetadressen", "url_orderForm", std::string(kWeb) + "/bestellung");
  url_tutorials = ini.LiesString("Internetadressen", "url_tutorials", std::string(kWeb) + "/tutorials");
  url_withLang = ini.LiesBool("Internetadressen", "url_withLang", false);
  url_PictavoDownload = ini.LiesString("Internetadressen", "url_PictavoDownload", std::string(kWeb) + "/pictavo");
  const std::string basis = url_Firma.ends_with('/') ? url_Firma : url_Firma + "/";
  const TIniDatei einstellungen(Einstellungsdatei());
  UpdateURL = einstellungen.LiesString("Update", "UpdateURL", basis + "update/update.php");
  UpdateSchluessel = Trim(einstellungen.LiesString("Update", "UpdatePublicKey", ""));
}

std::string TConfigurator::UrlMitSprache(const std::string& adresse) const {
  return url_withLang ? adresse + "_" + Uebersetzungssprache() : adresse;
}

std::string TConfigurator::KontaktHtml() const {
  const std::string format = "<FONT face=\"Tahoma\">%s<BR>%s<BR>%s<BR>%s<BR><BR>" + _("Telefon:") +
                             "<IND x=\"60\">%s<BR>" + _("Telefax:") + "<IND x=\"60\">%s<BR>" + _("E-Mail:") +
                             "<IND x=\"60\"><A href=\"mailto:%s\">%s</A><BR></FONT>" + _("Internet:") +
                             "<IND x=\"60\"><A href=\"%s\">%s</A><BR></FONT>";
  return Format(format, {FirmaName, FirmaPost, FirmaPLZ, FirmaCountry, FirmaTel, FirmaFax, FirmaEmail, FirmaEmail,
                         url_Firma, url_anzeige}) +
         FirmaMore;
}
