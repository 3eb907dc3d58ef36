/*
 * Adapts the 1.20 image reading to guideline 1.30 by replacing single steps: the schema, the
 * section reader, the media types and the handling of a boring's file, after which its data-sheet
 * folders are filled.
 */
#include "rules/rules_boring_130/imagereader.h"

#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_130/assistfilereader.h"
#include "rules/rules_boring_130/relate.h"

namespace rules_boring_130 {

using namespace rules_boring_100;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("1.30");
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item)
{
    AssistFileReader reader(getIRule());
    return reader.action(item, info && info->flag);
}

bool ImageReader::setRegFileData(unsigned objectId, XcsXmlNode first)
{
    // Calls the 1.00 step directly, passing over the 1.20 class in between.
    return rules_boring_100::ImageReader::setRegFileData(objectId, first);
}

bool ImageReader::setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node)
{
    if (!rules_boring_120::ImageReader::setBoringFileData(xmlPath, objectId, node))
        return false;
    // Has to follow the 1.20 step, which takes objectId by reference; the boring is looked up by
    // that id.
    fillDataSheetFolders(getIPelna(objectId), FOLDER_COMMON_DATA);
    return true;
}

void ImageReader::readUnfixedFiles(const std::string&) {}

std::set<unsigned> ImageReader::mediaTypes()
{
    return {BED_FILE, LOG_FILE, DRA_FILE};
}

}  // namespace rules_boring_130
