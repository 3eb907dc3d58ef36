#include "rules/rules_soiltest_120/idatasheetfilereader.h"

#include <unistd.h>

#include <filesystem>
#include <list>
#include <memory>
#include <system_error>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/files.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

namespace {

// Xerces-C is set up for as long as one parse runs; the library counts the calls.
struct XercesScope {
    XercesScope() { xercesc::XMLPlatformUtils::Initialize(); }
    ~XercesScope() { xercesc::XMLPlatformUtils::Terminate(); }
    XercesScope(const XercesScope&) = delete;
    XercesScope& operator=(const XercesScope&) = delete;
};

std::string fileNameOf(const std::string& path)
{
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace

IDataSheetFileReader::IDataSheetFileReader() = default;

IDataSheetFileReader::IDataSheetFileReader(brisco::IPelna* exchangeFile, veltro::CommandParameter* bag)
    : m_parameter(bag), m_object(exchangeFile)
{
}

IDataSheetFileReader::~IDataSheetFileReader()
{
    // A folder left by a failed read goes with the reader that made it.
    if (!m_tempFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_tempFolder, ignored);
    }
}

std::string IDataSheetFileReader::getDTDName() const
{
    return m_dtdName;
}

std::string IDataSheetFileReader::getDTDNameOnly(const std::string& path)
{
    m_givenPath = path;
    getDocument();
    return m_dtdName;
}

IDataSheetFileReader::Document* IDataSheetFileReader::getDocument()
{
    if (m_document)
        return m_document.get();
    try {
        copyFiles();
    } catch (const brisco::PelnaCoreException&) {
        deleteFiles();
        return nullptr;
    }
    m_document.reset(XmlDocumentFactory::createDocument());
    try {
        if (!load())
            return nullptr;
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
    deleteFiles();
    return m_document.get();
}

bool IDataSheetFileReader::copyFiles()
{
    const std::string folder = getWindowsTempPath();
    const std::string source = getDataFilePath();
    m_tempData = folder + fileNameOf(getDataFileName());
    copyFile(source, m_tempData);
    if (!::SetFileAttributes(m_tempData.c_str(), FILE_ATTRIBUTE_NORMAL))
        return false;
    getDTDFilePath();
    for (const std::string& dtd : m_dtdSources) {
        const std::string copy = folder + fileNameOf(dtd);
        copyFile(dtd, copy);
        if (!::SetFileAttributes(copy.c_str(), FILE_ATTRIBUTE_NORMAL))
            return false;
        m_dtdCopies.push_back(copy);
    }
    return true;
}

bool IDataSheetFileReader::deleteFiles()
{
    for (const std::string& copy : m_dtdCopies) {
        if (!deleteFile(copy))
            return false;
    }
    const bool done = deleteFile(m_tempData);
    if (done && !m_tempFolder.empty()) {
        ::rmdir(m_tempFolder.c_str());
        m_tempFolder.clear();
    }
    return done;
}

std::string IDataSheetFileReader::getDTDFilePath()
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    brisco::SchemaVersions* sheets = schemas->getSchema(DATASHEET_SCHEMA);
    if (!sheets)
        throw brisco::PelnaCoreException();
    const std::string master = sheets->getPath();
    const std::size_t cut = master.find_last_of("/\\");
    const std::filesystem::path folder(cut == std::string::npos ? std::string(".") : master.substr(0, cut));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A link could lead out of the master folder.
        if (extension == ".DTD" && entry.is_regular_file() && !entry.is_symlink())
            m_dtdSources.push_back(entry.path().string());
    }
    return "";
}

std::string IDataSheetFileReader::getDataFilePath()
{
    if (!m_object)
        return m_givenPath;
    if (!m_object->hasRole(brisco::ROLE_REALFILE))
        throw brisco::PelnaCoreException();
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(m_object->getRole(brisco::ROLE_REALFILE)).getPath();
    if (path.empty())
        throw brisco::PelnaCoreException();
    return path;
}

std::string IDataSheetFileReader::getDataFileName()
{
    if (!m_object)
        return fileNameOf(m_givenPath);
    if (!m_object->hasRole(brisco::ROLE_REALFILE))
        throw brisco::PelnaCoreException();
    const std::string name = fileNameOf(dynamic_cast<brisco::PelnaRealFile&>(m_object->getRole(brisco::ROLE_REALFILE)).getPath());
    if (name.empty())
        throw brisco::PelnaCoreException();
    return name;
}

std::string IDataSheetFileReader::getWindowsTempPath()
{
    if (m_tempFolder.empty()) {
        char buffer[260] = {};
        const DWORD length = ::GetTempPath(sizeof buffer, buffer);
        if (length == 0 || length >= sizeof buffer)
            throw brisco::PelnaCoreException();
        std::string pattern(buffer, length);
        if (pattern.back() != '/')
            pattern += '/';
        // A folder of this reader alone (mode 0700): no one else can put a link in place of a copy.
        pattern += "datasheet-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw brisco::PelnaCoreException();
        m_tempFolder = pattern + "/";
    }
    return m_tempFolder;
}

bool IDataSheetFileReader::copyFile(std::string from, std::string to)
{
    if (!::CopyFile(from.c_str(), to.c_str(), FALSE))
        throw brisco::PelnaCoreException();
    return true;
}

bool IDataSheetFileReader::deleteFile(std::string path)
{
    if (path.empty() || ::access(path.c_str(), F_OK) != 0)
        return true;
    if (!::DeleteFile(path.c_str()))
        throw brisco::PelnaCoreException();
    return true;
}

std::string IDataSheetFileReader::readDoctypeSystemId(const std::string& path)
{
    XercesScope xerces;
    xercesc::XercesDOMParser parser;
    // Only the declaration is wanted: no DTD is read, nothing is fetched.
    parser.setValidationScheme(xercesc::XercesDOMParser::Val_Never);
    parser.setLoadExternalDTD(false);
    parser.setSkipDTDValidation(true);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateEntityReferenceNodes(false);
    xercesc::HandlerBase errors;
    parser.setErrorHandler(&errors);
    try {
        parser.parse(path.c_str());
    } catch (...) {
        throw brisco::PelnaCoreException();
    }
    xercesc::DOMDocument* document = parser.getDocument();
    const xercesc::DOMDocumentType* type = document ? document->getDoctype() : nullptr;
    if (!type)
        throw brisco::PelnaCoreException();
    const XMLCh* system = type->getSystemId();
    if (!system || !*system)
        return "";
    xercesc::TranscodeToStr text(system, "UTF-8");
    return std::string(reinterpret_cast<const char*>(text.str()), text.length());
}

bool IDataSheetFileReader::load()
{
    try {
        std::list<std::string> messages;
        if (!m_document->load(m_tempData, messages, false))
            throw brisco::PelnaCoreException();
        m_dtdName = readDoctypeSystemId(m_tempData);
        return true;
    } catch (...) {
        m_document.reset();
        deleteFiles();
        throw brisco::PelnaCoreException();
    }
}

void IDataSheetFileReader::makeList(std::vector<DataSheetItem>& list)
{
    list.clear();
    for (unsigned id : {1079u, 1009u, 1010u, 1050u, 1051u, 1011u, 1052u, 1053u, 1055u, 1012u, 1112u, 1113u, 1114u, 1115u,
                        1081u, 1082u, 1116u, 1117u, 1118u, 1119u, 1120u})
        list.push_back(static_cast<DataSheetItem>(id));
}

bool IDataSheetFileReader::loadDataFile()
{
    try {
        m_document.reset(XmlDocumentFactory::createDocument());
        if (!load())
            return false;
        std::vector<DataSheetItem> items;
        makeList(items);
        XcsXmlDocument loaded = m_document->getDocument();
        DataSheetInfoFactory factory;
        for (DataSheetItem id : items) {
            std::unique_ptr<DataSheetInfo> info(factory.createInfo(id));
            if (!info)
                throw brisco::PelnaCoreException();
            info->setVerNo(m_version);
            info->setXmlDoc(&loaded);
            m_values[id] = info->action();
        }
        return true;
    } catch (...) {
        deleteFiles();
        throw brisco::PelnaCoreException();
    }
}

}  // namespace rules_soiltest_120
