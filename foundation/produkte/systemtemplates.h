// systemtemplates.h: the catalogue of system templates in the product
// database: ready-made systems (a variant file in the templates folder) of
// the standard systems and of manufacturers, with the services each one
// supplies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/produkte/produkt.h"

class TSystemTemplate {
 public:
  std::string ID;  // GUID text
  std::string Description;
  std::string name;  // the system's type name ("A1")
  std::shared_ptr<TFirma> Company;
  std::string CompanyName;
  // The services the system supplies.
  bool Trinkwarmwasser = false;
  bool Heizung = false;
  bool Schwimmbad = false;
  bool Prozesswaerme = false;
  bool Luftkollektor = false;
  bool Nahwaerme = false;
  bool Pufferspeicher = false;
  bool Kuehlung = false;
  // Templates of the pool and the large-system modules.
  bool Schwimmbadsystem = false;
  bool Grossanlage = false;
  // The picture's file name; the list shows the ".bmp" of its stem.
  std::string PictureFilename;
  // The variant file, relative to the templates folder.
  std::string TemplateFilename;
};

using TSystemTemplateListe = std::vector<std::shared_ptr<TSystemTemplate>>;

// The services asked for by the load queries: a template qualifies when it
// supplies every service switched on. (The caller's ninth, always-false
// flag has no meaning and is not passed.)
struct TVersorgteLasten {
  bool Trinkwarmwasser = false;
  bool Heizung = false;
  bool Schwimmbad = false;
  bool Prozesswaerme = false;
  bool Nahwaerme = false;
  bool Pufferspeicher = false;
  bool Luftkollektor = false;
  bool Kuehlung = false;
};

// Every list below is ordered by company name and description, and holds
// pool and large-system templates only while their module property is set;
// a template asked for by its ID or its name is found whatever the
// properties. Errors of the database raise QuelException.
class TSystemTemplateRepository {
 public:
  virtual ~TSystemTemplateRepository() = default;

  bool EnableSwimmingPoolSystemsModul = false;
  bool EnableLargeScaleSystemsModul = false;

  // The companies that own at least one listed template, by name.
  virtual TFirmenliste GetCompanies() = 0;
  virtual TSystemTemplateListe GetSystemTemplates() = 0;
  virtual TSystemTemplateListe GetSystemTemplatesByCompanyID(const std::string& firmenID) = 0;
  // Names compared without regard to case; no names gives every template.
  virtual TSystemTemplateListe GetSystemTemplatesByCompanyNames(const std::vector<std::string>& namen) = 0;
  virtual TSystemTemplateListe GetSystemTemplatesForSolarSupportedLoads(const TVersorgteLasten& lasten) = 0;
  virtual TSystemTemplateListe GetSystemTemplatesForCompanyIDAndSolarSupportedLoads(const std::string& firmenID,
                                                                                     const TVersorgteLasten& lasten) = 0;
  // IDs that name no template (products, say) are skipped.
  virtual TSystemTemplateListe GetSystemTemplatesByIDs(const std::vector<std::string>& ids) = 0;
  // nullptr when there is none.
  virtual std::shared_ptr<TSystemTemplate> GetSystemTemplateByID(const std::string& id) = 0;
  // The first template of that type name (by company and description);
  // nullptr when there is none.
  virtual std::shared_ptr<TSystemTemplate> GetFirstSystemTemplateByName(const std::string& name) = 0;
};

// Whether the template's file exists in the templates folder `ordner`
// (with its trailing delimiter). The catalogue is a user-writable copy, so
// a file name that is absolute or holds a ".." component counts as missing:
// it must not reach outside that folder.
bool SchablonendateiVorhanden(const std::string& ordner, const std::string& templateFilename);
