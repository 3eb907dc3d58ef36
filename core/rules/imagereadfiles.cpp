/*
 * Supplies the file handling for reading an image back: schema lookup, working copies, searches in
 * a project file, and the matching of read files to objects. The copies go into a folder such as
 * readFolder returns, and an empty folder name stops them before anything is written. A project
 * file passes from loadAssistFile through findAssistItem to the caller's callback. The files of a
 * whole read sit in one shared map, whose entries carry the medium number and the taken mark that
 * takeFiles and addMediumRole set.
 */
#include "core/rules/imagereadfiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"

namespace brisco::imagereadfiles {

namespace {

// A copy keeps the read-only mark of a file on a disc: the reader's working copy must not.
void clearReadOnly(const std::string& path)
{
    const DWORD attributes = GetFileAttributes(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the read-only bit among them, so it is ruled out
    // before that bit is tested.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
}

}  // namespace

SchemaMaster* schemaVersion(unsigned schemaType, const std::string& version)
{
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    SchemaVersions* versions = schemas->getSchema(schemaType);
    return versions ? versions->getSchemaVersion(version) : nullptr;
}

std::string readFolder(const std::string& directory)
{
    ImageReadDataCreater preparation(CoreMain::getActiveProductID());
    const std::string temp = preparation.getTemporaryPath();
    if (temp.empty())
        return {};
    std::error_code ignored;
    // The error code form does not throw when a folder cannot be made. The path is returned all
    // the same, so such a failure shows only when a copy into the folder fails.
    std::filesystem::create_directories(pelna::path::join(temp, directory), ignored);
    return temp;
}

std::string copyManagementFile(SchemaMaster* schema, const std::string& source, const std::string& folder)
{
    // No folder (one refused on a medium) leaves nothing in the current one.
    if (!schema || folder.empty())
        return {};
    const std::string target = pelna::path::join(folder, schema->getXMLName());
    // FALSE lets the copy replace a file that an earlier read left under this name.
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return {};
    clearReadOnly(target);
    return target;
}

bool copySchemaFile(SchemaMaster* schema, const std::string& folder, bool replace)
{
    if (!schema || folder.empty())
        return false;
    const std::string name = schema->getSchemaName();
    const std::string target = pelna::path::join(folder, name);
    // Whatever already stands under the name counts as success; its content is not compared with
    // the schema's own file.
    if (!replace && GetFileAttributes(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const std::string source = pelna::path::join(pelna::path::parent(schema->getPath()), name);
    if (!CopyFile(source.c_str(), target.c_str(), FALSE))
        return false;
    clearReadOnly(target);
    return true;
}

std::string preparedCopy(const std::string& workRoot, const std::string& directory, const std::string& xmlName)
{
    const std::string work = pelna::path::join(pelna::path::join(workRoot, directory), xmlName);
    return GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : work;
}

std::unique_ptr<XcsXmlDOMDocument> loadAssistFile(const std::string& path)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(path, false))
        return nullptr;
    return document;
}

bool findAssistItem(XcsXmlDOMDocument& document, unsigned pelnaId, XcsXmlNode& item)
{
    XcsXmlNodeList items = document.getDocument().getElementsByTagName(AssistFileOperator::TAG_ITEM);
    for (int i = 0; i < items.getLength(); ++i) {
        XcsXmlNode candidate = items.item(i);
        // strtoul stops at the first character that is no digit and gives 0 when there is no
        // number, so "12a" matches kind 12 and "abc" matches kind 0. With two items of one kind
        // the first in the document wins.
        if (std::strtoul(candidate.getAttribute(AssistFileOperator::ATTRI_PELNAID).c_str(), nullptr, 10) == pelnaId) {
            item = candidate;
            return true;
        }
    }
    return false;
}

XcsXmlNode sectionOf(const XcsXmlNode& item)
{
    // White space between tags and comments are nodes too, so the first child need not be the
    // section.
    XcsXmlNode section = item.getFirstChild();
    while (!section.isNull() && section.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        section = section.getNextSibling();
    return section;
}

bool findAssistSection(XcsXmlDOMDocument& document, unsigned pelnaId, XcsXmlNode& section)
{
    XcsXmlNode item;
    if (!findAssistItem(document, pelnaId, item))
        return false;
    // True says only that the item exists: an item without a child element leaves a null node
    // here, which the caller has to test for.
    section = sectionOf(item);
    return true;
}

bool readAssistItem(const std::string& path, unsigned pelnaId, const std::function<bool(XcsXmlNode& item)>& read)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document = loadAssistFile(path);
        return document && readAssistItem(*document, pelnaId, read);
    } catch (const PelnaCoreException&) {
        // Caught ahead of the catch-all, which would otherwise turn the message for the user into
        // a plain false.
        throw;
    } catch (...) {
        return false;
    }
}

bool readAssistItem(XcsXmlDOMDocument& document, unsigned pelnaId, const std::function<bool(XcsXmlNode& item)>& read)
{
    try {
        XcsXmlNode item;
        // The callback's own answer is passed on, so false can mean a missing item or a refusal by
        // the callback.
        return findAssistItem(document, pelnaId, item) && read(item);
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return false;
    }
}

READFILE_INFO* findReadFile(const ReadFileMap* files, const std::string& relative)
{
    if (!files)
        return nullptr;
    // Only the path asked for is converted here; the map has to be filled with keys in the same
    // upper-case form, or the entry is not found.
    const auto found = files->find(cp932::toUpper(relative));
    return found == files->end() ? nullptr : found->second;
}

void takeFiles(ReadFileMap& files, const std::string& folder, std::initializer_list<std::string> names)
{
    for (const std::string& name : names) {
        if (READFILE_INFO* file = name.empty() ? nullptr : findReadFile(&files, pelna::path::join(folder, name)))
            file->taken = true;
    }
}

void addMediumRole(IPelna& object, unsigned number)
{
    const PELNA_TYPE type = object.getType();
    // The role takes its product and kind from the object itself; only the role part of the type
    // differs.
    auto* media = new PelnaMedia({type.productID, type.pelnaID, ROLE_MEDIA});
    object.addRole(media);
    media->setMediaNum(static_cast<int>(number));
}

void addMediumRole(IPelna& object, ReadFileMap& files, const std::string& relative, bool once)
{
    READFILE_INFO* file = findReadFile(&files, relative);
    // With the file on medium 2 and `once` set, the first object to name it gets number 2 and the
    // next one 0. Without `once` both get 2.
    if (file && once && file->taken)
        file = nullptr;
    addMediumRole(object, file ? file->mediaNum : 0);
    if (file)
        file->taken = true;
}

std::string fileBeside(const std::string& folder, const std::string& relative)
{
    // The second call runs only when nothing was located, so a path returned here is no proof that
    // the file exists.
    const std::string located = mediumfiles::locate(folder, relative);
    return located.empty() ? mediumfiles::missingPath(folder, relative) : located;
}

}  // namespace brisco::imagereadfiles
