// konfigurator.h: the installation's identity: program name and file, the
// configuration and its folder, install name, company address and web
// addresses, system filter.
//
// Filled once at start-up from the settings files of the program folder
// ("Config/queleinstellungen.ini" and the configuration's "adress.ini"), then
// only read. Those files belong to the installation; the program never writes
// them, and a missing one leaves the built-in defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TConfigurator {
  std::string Programmordner;  // folder of the running program, without trailing '/'
  std::string ExeProgrammName;
  std::string ExeName;
  std::string ProgrammName;
  std::string Konfiguration;
  std::string InstallName;
  // The maker's folder in the user's data folder, where the settings shared
  // with the maker's other programs lie ("nub_config.ini" of the climate-data
  // program); never the install name's folder.
  std::string Herstellerordner = "Quelvo Solarsoftware";
  std::string KonfigOrdner;  // program folder + "Config/" + configuration + '/'
  bool BestellscheinVisible = false;
  std::string IconDatei;
  std::string LogoRegistryDatei;
  std::string LogoPrintDatei;
  std::string SplashDatei;
  std::string DefaultSprache;
  std::string DefaultLokalisierung;
  std::string HilfeOrdner;
  std::string FirmaName, FirmaPost, FirmaPLZ, FirmaCountry, FirmaTel, FirmaFax, FirmaEmail;
  std::string url_anzeige, url_Firma, url_Onlineshop, url_support, Url_Products, Url_Faq, url_orderForm,
      url_tutorials;
  std::string url_PictavoDownload;  // the installer of the roof-planning program Pictavo
  std::string FirmaMore;
  // The maker's update service ([Update] UpdateURL of the installation's
  // settings; by default "update/update.php" under url_Firma).
  std::string UpdateURL;
  // The maker's public Ed25519 key that downloads of the update service are
  // checked with ([Update] UpdatePublicKey, 64 hex digits); empty: none, and
  // no download is used.
  std::string UpdateSchluessel;
  bool url_withLang = false;
  // Company names the system-template selection admits; none = no filter.
  std::optional<std::vector<std::string>> SystemFilter;
  bool CompanyVisible = false;
  bool CompanyHidden = false;

  // Fills every field from the full path of the running program. A missing
  // "queleinstellungen.ini" is reported in an information box; the defaults
  // then stay in force.
  void Init(const std::string& programmDatei);
  // The address; when url_withLang is set, followed by '_' and the current
  // language code of the translation layer.
  std::string UrlMitSprache(const std::string& adresse) const;
  // The company block of the about box, as HTML.
  std::string KontaktHtml() const;

 private:
  std::string Einstellungsdatei() const;  // "Config/queleinstellungen.ini" of the program folder
  void LeseEinstellungsdatei();
  void SetzeKonfiguration(const std::string& konfiguration);
  void LeseKonfiguration();
  void LeseAdressdatei();
};
