#include "plugins/buildinglib/materialdatenbank.h"

#include <stdexcept>

#include "plugins/buildinglib/pcmkurve.h"

void TXMLDatabase::SetDataSets(const TXMLDatensaetze& datensaetze) { m_datensaetze = datensaetze; }
void TXMLDatabase::SetPCMList(TPCMList& liste) { m_pcmListe = &liste; }
bool TXMLDatabase::HasValue(const TXMLElement&, std::string_view) { throw std::logic_error("stub"); }
int32_t TXMLDatabase::MaterialIndex(const std::string&) const { throw std::logic_error("stub"); }
TXMLSchichtenList TXMLDatabase::FindLayers(const std::string&, int32_t, int32_t) const { throw std::logic_error("stub"); }
TMaterialData TXMLDatabase::GetMaterialData(const TXMLSchichten&) { throw std::logic_error("stub"); }
TPCM& TXMLDatabase::GetPCM(int32_t) { throw std::logic_error("stub"); }
void TXMLDatabase::SortPCMPoints(const TXMLPCMStelleList&) { throw std::logic_error("stub"); }
TWindowData TXMLDatabase::GetWindowData(const std::string&) const { throw std::logic_error("stub"); }
TActiveLayerData TXMLDatabase::GetActiveLayerData(const TXMLSchichten&) const { throw std::logic_error("stub"); }
bool TXMLDatabase::IsLayerOK(const TXMLSchichten&) const { throw std::logic_error("stub"); }
void TXMLDatabase::MergeThinLayers() { throw std::logic_error("stub"); }
