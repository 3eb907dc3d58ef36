#include "rules/rules_drawing_200/imagereader.h"

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/drawingtypes.h"
#include "rules/rules_drawing_200/assistfilereader.h"
#include "rules/rules_drawing_200/repeatedrecord.h"

namespace rules_drawing_200 {

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* schema = schemas->getSchema(rules_drawing_100::DRAWING_SCHEMA);
    return schema ? schema->getSchemaVersion("2.0") : nullptr;
}

bool ImageReader::isReadableVersion(const std::string& version)
{
    return rules_drawing_100::sameName(version, "02");
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

bool ImageReader::setDrawData(unsigned id, XcsXmlNode& element)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    return record && copyRepeatedRecord(element, *record);
}

}  // namespace rules_drawing_200
