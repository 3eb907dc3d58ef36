#include "core/masters/schemamaster.h"

#include "core/masters/replacestring.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

const char* const KEY_DATE = "DATE";
const char* const KEY_COMMENT = "COMMENT";
const char* const KEY_VERSIONDATA = "VERSIONDATA";
const char* const KEY_VERSION = "VERSION";
const char* const KEY_NAME = "NAME";
const char* const KEY_XMLNAME = "XMLNAME";
const char* const KEY_XSLNAME = "XSLNAME";
const char* const KEY_PREVIEWXSLNAME = "PREVIEWXSLNAME";
const char* const SCHEMAMST_FILE = "SCHEMAMST.XML";
const char* const HEADER_KEYS[] = {KEY_DATE,    KEY_COMMENT, KEY_VERSIONDATA, KEY_VERSION,
                                   KEY_NAME,    KEY_XMLNAME, KEY_XSLNAME,     KEY_PREVIEWXSLNAME};

bool fileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

SchemaMaster::SchemaMaster(MASTER_TYPE type, SchemaVersions* parent) : IMaster(type), m_parent(parent) {}

SchemaMaster::~SchemaMaster() = default;

SchemaMaster& SchemaMaster::operator=(const SchemaMaster& other)
{
    if (this == &other)
        return *this;
    auto& source = const_cast<SchemaMaster&>(other);
    setPath(source.getPath());
    setComment(source.getComment());
    setVerData(source.getVerData());
    setVerNo(source.getVerNo());
    setSchemaName(source.getSchemaName());
    setDate(source.getDate());
    return *this;
}

SchemaMaster::Headers SchemaMaster::headersOf(MasterDocument& document)
{
    Headers headers;
    for (const char* key : HEADER_KEYS)
        headers.emplace(key, document.getXmlData(key));
    return headers;
}

void SchemaMaster::shareReading(std::shared_ptr<const MasterDocument> document, std::shared_ptr<const Headers> headers,
                                const std::string& path)
{
    share(std::move(document), path);
    m_sharedHeaders = std::move(headers);
}

std::string SchemaMaster::header(const char* key)
{
    if (m_sharedHeaders && holdsSharedDocument()) {
        auto found = m_sharedHeaders->find(key);
        if (found != m_sharedHeaders->end())
            return found->second;
    }
    return getMasterDocument().getXmlData(key);
}

void SchemaMaster::setHeader(const char* key, const std::string& value)
{
    getMasterDocument().setXmlData(key, value, true);
    changed();
}

std::string SchemaMaster::getDate() { return header(KEY_DATE); }
std::string SchemaMaster::getComment() { return header(KEY_COMMENT); }
std::string SchemaMaster::getVerData() { return header(KEY_VERSIONDATA); }
std::string SchemaMaster::getVerNo() { return header(KEY_VERSION); }
std::string SchemaMaster::getSchemaName() { return header(KEY_NAME); }
std::string SchemaMaster::getXSLName() { return header(KEY_XSLNAME); }
std::string SchemaMaster::getXMLName() { return header(KEY_XMLNAME); }
std::string SchemaMaster::getPreviewXSLName() { return header(KEY_PREVIEWXSLNAME); }

void SchemaMaster::setDate(std::string value) { setHeader(KEY_DATE, value); }
void SchemaMaster::setComment(std::string value) { setHeader(KEY_COMMENT, value); }
void SchemaMaster::setVerData(std::string value) { setHeader(KEY_VERSIONDATA, value); }
void SchemaMaster::setVerNo(std::string value) { setHeader(KEY_VERSION, value); }
void SchemaMaster::setSchemaName(std::string value) { setHeader(KEY_NAME, value); }
void SchemaMaster::setXMLName(std::string value) { setHeader(KEY_XMLNAME, value); }
void SchemaMaster::setXSLName(std::string value) { setHeader(KEY_XSLNAME, value); }
void SchemaMaster::setPreviewXSLName(std::string value) { setHeader(KEY_PREVIEWXSLNAME, value); }

SchemaVersions* SchemaMaster::getParent() { return m_parent; }

bool SchemaMaster::existVozFile()
{
    return fileExists(getPath());
}

bool SchemaMaster::existInVersionFolder(const std::string& name)
{
    if (name.empty())
        return false;
    // The version folder with its trailing separator.
    return fileExists(replaceString(getPath(), SCHEMAMST_FILE, "") + name);
}

bool SchemaMaster::existSchemaFile() { return existInVersionFolder(getSchemaName()); }
bool SchemaMaster::existXSLFile() { return existInVersionFolder(getXSLName()); }
MasterDocument& SchemaMaster::getSchemadata() { return getSchemas(); }
MasterDocument& SchemaMaster::getSchemas() { return getMasterDocument(); }
bool SchemaMaster::updateSchema() { return save(); }

} // namespace brisco
