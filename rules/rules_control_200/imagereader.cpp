#include "rules/rules_control_200/imagereader.h"

#include "core/masters/schemamaster.h"
#include "core/rules/imagereadfiles.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_control_200/assistfilereader.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_200 {

std::string ImageReader::schemaVersion() const
{
    return "2.0";
}

bool ImageReader::createConvertList(std::string, ConvertList&)
{
    return true;
}

bool ImageReader::readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files,
                               unsigned mediaNum, unsigned mediaCount)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return false;
    const std::string management = pelna::path::join(kindFolderIn(workFolder), version->getXMLName());
    if (GetFileAttributes(management.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    return surveykind::ImageReader::readAllImage(imageFolder, workFolder, files, mediaNum, mediaCount);
}

void ImageReader::exchange(XcsXmlNode&, XcsXmlNodeList& entries, surveykind::AssistFileReader& reader)
{
    // The module's section reader is the 2.00 one.
    static_cast<AssistFileReader&>(reader).exchangeTag(entries);
}

bool ImageReader::replacesPathTag() const
{
    return true;
}

std::string ImageReader::unlistedPath(brisco::ReadFileMap& files, const std::string&, const std::string& category,
                                      const std::string& subdivision, const std::string& name)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return name;
    const brisco::READFILE_INFO* management = brisco::imagereadfiles::findReadFile(
        &files, "SURVEY/" + surveykind::kindOf(getIRule()).folderName + "/" + version->getXMLName());
    if (!management)
        return name;
    std::string folder = pelna::path::join(pelna::path::parent(management->path), category);
    if (!subdivision.empty())
        folder = pelna::path::join(folder, subdivision);
    return pelna::path::join(folder, name);
}

}  // namespace rules_control_200
