#include "rules/rules_index_200/imagereader.h"

#include <memory>

#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "design/xmlreadhelper.h"
#include "platform/win/path.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_200 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("2.0");
}

bool ImageReader::readAllImage(std::string, std::string folder, brisco::ReadFileMap&, unsigned, unsigned mediaCount)
{
    getHierarchy();
    copyDTD(folder);
    brisco::ImageReadDataCreater creater(brisco::CoreMain::getActiveProductID());
    std::unique_ptr<tarnel::XmlDocumentHolder> document(tarnel::XmlReadHelper::XmlValidateRead(
        pelna::path::join(creater.getTemporaryPath(), rules_index_100::INDEX_FILE_NAME)));
    try {
        setData(document->getDocument().getDocumentElement().getFirstChild(), mediaCount);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

}  // namespace rules_index_200
