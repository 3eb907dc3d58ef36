/*
 * Reads the index file of a medium into the index record by way of the 3.00 schema and section
 * reader. readAllImage adds the media role once the 2.00 reader has succeeded, and the setData
 * overload with a count builds on the one with the overwrite flag.
 */
#include "rules/rules_index_300/imagereader.h"

#include <set>
#include <string>

#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_index_100/indexconstants.h"
#include "rules/rules_index_300/assistfilereader.h"

namespace rules_index_300 {

namespace {

constexpr unsigned INDEX_RECORD = rules_index_100::INDEX_PELNAID;
constexpr unsigned INDEX_DTD = 1002;

}  // namespace

bool ImageReader::readAllImage(std::string path, std::string folder, brisco::ReadFileMap& files, unsigned mediaNum,
                               unsigned mediaCount)
{
    if (!rules_index_200::ImageReader::readAllImage(path, folder, files, mediaNum, mediaCount))
        return false;
    // Comes after the inherited read, and is skipped when that read fails.
    addMediaRole(files);
    return true;
}

void ImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids.insert({INDEX_RECORD, INDEX_DTD});
}

bool ImageReader::IsXMLorDTD(unsigned pelnaId)
{
    return pelnaId == INDEX_RECORD || pelnaId == INDEX_DTD;
}

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("3.0");
}

bool ImageReader::setData(XcsXmlNode node, bool overwrite)
{
    // A new reader for each call, so no groups met in an earlier file are carried over.
    AssistFileReader reader(getIRule());
    return reader.action(node, overwrite);
}

// The count of the media read replaces the one the file carries.
bool ImageReader::setData(XcsXmlNode node, unsigned mediaCount)
{
    // The file's values go in first with overwrite; in the other order its own count would replace
    // the one set below.
    if (!setData(node, true))
        return false;
    brisco::PelnaXmlData* data = rules_index_100::indexRecordOf(rules_index_100::findIndexObject());
    return data && data->setData(rules_index_100::MEDIA_COUNT, std::to_string(mediaCount));
}

}  // namespace rules_index_300
