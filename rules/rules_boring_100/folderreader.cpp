/*
 * Copies a folder's management file and DTD into a read folder, and takes the folder's section out
 * of a project file for readSection. The FolderReading passed in settles folder, schema and types,
 * while copyXML, copyDTD and readAssistFile are virtual so that a derived reader can change a
 * step. Failures are answered as an empty path or false, and reportFailure reports only when the
 * values name a failure type.
 */
#include "rules/rules_boring_100/folderreader.h"

#include <memory>

#include "core/rules/imagereadfiles.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/imagereader.h"

namespace rules_boring_100 {

bool plainFileName(const std::string& name)
{
    // Both separators are refused: SUB/A.JPG by the search for the slash, SUB\A.JPG by that for
    // the backslash.
    const std::string own = pelna::path::inside("", name);
    return !own.empty() && own == name && own.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

// Only a reference is kept, so the FolderReading has to outlive the reader; a temporary would
// dangle.
FolderReader::FolderReader(brisco::IRule* rule, const FolderReading& reading) : IImageReader(rule), m_reading(reading)
{
}

FolderReader::~FolderReader() = default;

unsigned FolderReader::getSchemaType()
{
    return m_reading.schemaType;
}

brisco::SchemaMaster* FolderReader::getSchemaMaster()
{
    return brisco::imagereadfiles::schemaVersion(m_reading.schemaType, m_reading.version);
}

std::string FolderReader::copyXML(std::string source, std::string root)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source,
                                                      pelna::path::join(root, m_reading.folder));
}

bool FolderReader::copyDTD(std::string root)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), pelna::path::join(root, m_reading.folder));
}

std::string FolderReader::copyToReadFolder(const std::string& path)
{
    getHierarchy();
    const std::string temp = brisco::imagereadfiles::readFolder(m_reading.folder);
    if (temp.empty())
        return std::string();
    // The DTD follows only when the management file was copied, and its own result does not change
    // the path answered.
    const std::string copy = copyXML(path, temp);
    if (!copy.empty())
        copyDTD(temp);
    return copy;
}

std::string FolderReader::fileBeside(const std::string& folder, const std::string& sub, const std::string& name)
{
    if (!plainFileName(name))
        return std::string();
    return tarnel::XmlReadHelper::MediumFile(folder, pelna::path::join(sub, name));
}

void FolderReader::reportFailure() const
{
    if (m_reading.failureType != 0)
        reportReadFailure(m_reading.failureType);
}

bool FolderReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section)
{
    return readSection(section, info && info->flag);
}

bool FolderReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document = brisco::imagereadfiles::loadAssistFile(path);
        if (!document)
            return false;
        XcsXmlNode item;
        // A project file without this folder's item leaves the folder as it is.
        if (!brisco::imagereadfiles::findAssistItem(*document, m_reading.folderType, item))
            return true;
        // An item without children gives a null section, which goes on to readAssistFile as it is.
        XcsXmlNode section = item.getFirstChild();
        return readAssistFile(info, section);
    } catch (...) {
        return false;
    }
}

}  // namespace rules_boring_100
