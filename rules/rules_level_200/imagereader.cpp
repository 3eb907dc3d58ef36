#include "rules/rules_level_200/imagereader.h"

#include "core/masters/schemamaster.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_level_100/assistfilereader.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/leveltypes.h"

namespace rules_level_200 {

ImageReader::ImageReader(brisco::IRule* rule) : rules_level_110::ImageReader(rule) {}

ImageReader::~ImageReader() = default;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("2.0");
}

brisco::TreeNode* ImageReader::getBaseNode()
{
    return brisco::IImageReader::getBaseNode();
}

bool ImageReader::createConvertList(std::string, ConvertList&)
{
    return true;
}

bool ImageReader::exchangeTag(XcsXmlDOMDocument* document)
{
    XcsXmlNodeList entries = document->getDocument().getElementsByTagName(rules_level_100::ENTRY_ELEMENT);
    return rules_level_100::AssistFileReader(getIRule()).exchangeTag(entries);
}

std::string ImageReader::unlistedFilePath(brisco::ReadFileMap& files, const std::string&, const std::string& name)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    const std::string management = schema ? pelna::path::join(pelna::path::join("SURVEY", rules_level_100::KIND_FOLDER_NAME),
                                                              schema->getXMLName())
                                          : std::string();
    const auto found = files.find(management);
    if (found == files.end() || !found->second)
        return pelna::path::fileName(name);
    return pelna::path::join(pelna::path::parent(found->second->path), name);
}

}  // namespace rules_level_200
