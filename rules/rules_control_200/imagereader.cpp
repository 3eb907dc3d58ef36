/*
 * Sets the points where reading a 2.00 image differs from the shared reader. A work folder without
 * the management file fails before the shared reading begins, and older entries go to the section
 * reader for exchange.
 */
#include "rules/rules_control_200/imagereader.h"

#include "rules/rules_control_200/assistfilereader.h"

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
    return holdsManagementFile(workFolder) &&
           surveykind::ImageReader::readAllImage(imageFolder, workFolder, files, mediaNum, mediaCount);
}

void ImageReader::exchange(XcsXmlNode&, XcsXmlNodeList& entries, brisco::IAssistFileReader& reader)
{
    // The module's section reader is the 2.00 one.
    static_cast<AssistFileReader&>(reader).exchangeTag(entries);
}

bool ImageReader::replacesPathTag() const
{
    return true;
}

}  // namespace rules_control_200
