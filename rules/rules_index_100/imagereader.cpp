/*
 * Reads a medium's index file into the record of the index object. A direct read copies the XML
 * and its DTD into one folder, loads the copy with validation and passes the root's child elements
 * to storeValues. A conversion instead fills a new document built from the schema, which
 * readConvertFile stores later through the same storeValues. Values from a project file go through
 * the rule's own section reader. getSchemaMaster supplies the schema and, through it, the file
 * names used for copying and checking.
 */
#include "rules/rules_index_100/imagereader.h"

#include <cstdlib>
#include <memory>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkresult.h"
#include "core/rules/elementruns.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/xmlreadhelper.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_index_100/filecopy.h"
#include "rules/rules_index_100/indexconstants.h"
#include "rules/rules_index_100/recordwalk.h"

namespace rules_index_100 {

namespace {

using Document = std::unique_ptr<tarnel::XmlDocumentHolder>;

void reportUnstoredValues()
{
    tarnel::XmlReadHelper::ReadXmlSeriousError("PelnaID=" + std::to_string(INDEX_PELNAID));
}

// The last two components of a path, upper-cased.
std::string fileKey(const std::string& path)
{
    // For C:\vol\disk1\index_d.xml the key is DISK1\INDEX_D.XML.
    const std::string folder = pelna::path::fileName(pelna::path::parent(path));
    return cp932::toUpper(pelna::path::join(folder, pelna::path::fileName(path)));
}

unsigned firstNumber(XcsXmlDocument document, const char* element, bool& found)
{
    XcsXmlNodeList list = document.getElementsByTagName(element);
    // `found` tells a missing element from one whose number is 0, as both return 0. An element
    // without text also gives 0, but counts as found.
    found = list.getLength() > 0;
    if (!found)
        return 0;
    XcsXmlNode text = list.item(0).getFirstChild();
    return text.isNull() ? 0 : static_cast<unsigned>(std::atoi(text.getValue().c_str()));
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : brisco::IImageReader(rule) {}

ImageReader::~ImageReader() = default;

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion(INDEX_SCHEMA_VERSION);
}

brisco::SchemaMaster* ImageReader::schemaOfVersion(const char* version)
{
    auto* schemas = brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
    // A missing manager throws, whereas a schema type without versions yields null, so callers
    // have to test the result.
    if (!schemas)
        throw brisco::PelnaCoreException();
    brisco::SchemaVersions* versions = schemas->getSchema(INDEX_SCHEMA_TYPE);
    return versions ? versions->getSchemaVersion(version) : nullptr;
}

std::string ImageReader::xmlName()
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    return schema ? schema->getXMLName() : std::string();
}

std::string ImageReader::dtdName()
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    return schema ? schema->getSchemaName() : std::string();
}

std::string ImageReader::temporaryFolder()
{
    brisco::ImageReadDataCreater creater(brisco::CoreMain::getActiveProductID());
    return creater.getTemporaryPath();
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    checkDTDVer(INDEX_PELNAID, path);
    const std::string folder = brisco::imagereadfiles::readFolder("");
    if (folder.empty())
        return false;
    const std::string copy = copyXML(path, folder);
    copyDTD(folder);
    // The DTD has to be in the folder before this load, which validates the copy. The load stands
    // outside the try block, so an exception from it reaches the caller instead of becoming false.
    Document document(tarnel::XmlReadHelper::XmlValidateRead(copy));
    try {
        // A null info means that existing values are not overwritten. Values that find no index
        // record are reported, but the file still counts as read.
        if (!setData(document->getDocument().getDocumentElement().getFirstChild(), info && info->flag))
            reportUnstoredValues();
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // A core exception goes on to the caller with its text; anything else is reported and
        // becomes false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        reportUnstoredValues();
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    // The project file names no DTD, so a validating load could never succeed.
    Document document(tarnel::XmlReadHelper::XmlNoneValidateRead(path));
    return brisco::imagereadfiles::readAssistItem(*document, INDEX_PELNAID,
                                                  [&](XcsXmlNode& item) { return readAssistFile(info, item); });
}

bool ImageReader::readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode item)
{
    // The rule's own section reader, so that a newer edition reads its own sections.
    std::unique_ptr<brisco::IAssistFileReader> reader(getIRule()->createAssistFileReader());
    if (!reader)
        return false;
    // The reader takes the node by reference, so it needs a variable of its own here.
    XcsXmlNode section = item.getFirstChild();
    return reader->action(section, info && info->flag);
}

bool ImageReader::getIndexInfo(std::string, unsigned& mediaCount, unsigned& mediumNumber)
{
    try {
        const std::string folder = temporaryFolder();
        if (folder.empty())
            return false;
        // The path argument is not used: the index file must already lie in the temporary folder.
        const std::string path = pelna::path::join(folder, INDEX_FILE_NAME);
        getHierarchy();
        copyDTD(folder);
        Document document(tarnel::XmlReadHelper::XmlValidateRead(path));
        bool found = false;
        mediaCount = firstNumber(document->getDocument(), MEDIA_COUNT, found);
        // The outputs may have been changed by the time false is returned, so they hold good only
        // after true.
        if (!found)
            return false;
        mediumNumber = firstNumber(document->getDocument(), MEDIUM_NUMBER, found);
        return found;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAllImage(std::string, std::string folder, brisco::ReadFileMap&, unsigned,
                               unsigned mediaCount)
{
    getHierarchy();
    const std::string copies = temporaryFolder();
    if (copies.empty())
        return false;
    copyDTD(folder);
    Document document(tarnel::XmlReadHelper::XmlValidateRead(pelna::path::join(copies, INDEX_FILE_NAME)));
    try {
        // The unsigned argument selects the setData overload that stores mediaCount in place of
        // the file's own count and overwrites existing values. Passing a bool here would silently
        // pick the other overload.
        setData(document->getDocument().getDocumentElement().getFirstChild(), mediaCount);
        return true;
    } catch (...) {
        return false;
    }
}

// The core keys a medium's files by their upper-case path below the medium
// folder, so the index files of the medium's root go by their names; a map
// keyed by folder and file name is served as well.
bool ImageReader::findRegFile(brisco::ReadFileMap& files, std::string folder)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    if (!schema)
        return true;
    for (const std::string& name : {schema->getXMLName(), schema->getSchemaName(), schema->getXSLName()}) {
        if (name.empty())
            continue;
        // The plain name is tried first, then the key made of folder and file name. A file under
        // neither key is no error here; checkStruct is what reports a missing XML file or DTD.
        auto found = files.find(cp932::toUpper(name));
        if (found == files.end())
            found = files.find(fileKey(pelna::path::join(folder, name)));
        if (found != files.end() && found->second)
            found->second->taken = true;
    }
    return true;
}

bool ImageReader::checkStruct(std::vector<brisco::CheckResult>& results, std::string folder)
{
    for (const std::string& name : {xmlName(), dtdName()}) {
        if (findPath(pelna::path::join(folder, name)))
            continue;
        brisco::CheckResult missing;
        missing.kind = "ファイル構成";
        missing.message = name + "がありません。";
        results.push_back(missing);
    }
    // The answer is true even when files are missing; the findings are in `results`.
    return true;
}

unsigned ImageReader::getSchemaType()
{
    return INDEX_SCHEMA_TYPE;
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    const std::string folder = brisco::imagereadfiles::readFolder("");
    if (folder.empty())
        return false;
    const std::string copy = copyXML(path, folder);
    copyDTD(folder);
    Document source(tarnel::XmlReadHelper::XmlValidateRead(copy));
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            throw brisco::PelnaCoreException();
        std::unique_ptr<brisco::MasterDocument> converted(XmlDocumentFactory::createDocument());
        // When no section can be built from the schema, nothing is added to the list, and that
        // still counts as success.
        if (!brisco::PelnaXmlData::createSectionXml(*schema, INDEX_PELNAID, converted.get()))
            return true;
        brisco::SchemaMasterOperator items(schema, false);
        if (!items.initData())
            return false;
        const XcsXmlNode root = source->getDocument().getDocumentElement();
        forEachValueElement(root.getFirstChild(), root, [&](XcsXmlNode& element) {
            const std::string name = element.getValue();
            const int occurrence = brisco::elementruns::occurrenceOf(*schema, items, name);
            // Elements with occurrence 2 or 3 are stored as a whole run of values in one call, the
            // others as a single text.
            if (occurrence == 2 || occurrence == 3)
                converted->setXmlData(name, brisco::elementruns::takeRun(element));
            else
                converted->setXmlData(name, element.getFirstChild().getValue(), true);
        });
        // Ownership leaves the unique_ptr only after the walk is complete, so an exception or an
        // early return before this point frees the half-filled document and leaves the list
        // unchanged.
        list.emplace_back(converted.release(), INDEX_PELNAID);
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList& list, std::string, bool overwrite)
{
    for (auto& [document, id] : list) {
        XcsXmlNode first = document->getDocument().getDocumentElement().getFirstChild();
        // An empty document is skipped, and one that cannot be stored is reported without keeping
        // the rest from being stored.
        if (!first.isNull() && !setData(first, overwrite))
            reportUnstoredValues();
    }
    return true;
}

bool ImageReader::setData(XcsXmlNode node, bool overwrite)
{
    return storeValues(node, overwrite, nullptr);
}

// The count of the media read replaces the one the file carries.
bool ImageReader::setData(XcsXmlNode node, unsigned mediaCount)
{
    return storeValues(node, true, &mediaCount);
}

// Both setData overloads end here; a null mediaCount means that the file's own count is stored
// like any other value. False is returned only when there is no index record to write to.
bool ImageReader::storeValues(XcsXmlNode node, bool overwrite, const unsigned* mediaCount)
{
    brisco::PelnaXmlData* data = indexRecordOf(findIndexObject());
    if (!data)
        return false;
    const std::string count = MEDIA_COUNT;
    // The node's parent serves as the root of the walk, the same pair that createConvertList
    // passes.
    forEachValueElement(node, node.getParentNode(), [&](XcsXmlNode& element) {
        const std::string name = element.getValue();
        // If the file says 5 and mediaCount points to 3, the record gets 3. The element name is
        // matched without regard to case.
        if (mediaCount && name.size() == count.size() && cp932::equalsNoCase(name, count))
            data->setData(name, std::to_string(*mediaCount));
        else
            brisco::elementruns::store(*data, element, overwrite);
    });
    return true;
}

std::string ImageReader::copyXML(std::string source, std::string folder)
{
    // The copy is named after the schema's XML name, whatever the source is called. An empty
    // result tells the caller that there is no copy.
    const std::string target = pelna::path::inside(folder, xmlName());
    if (target.empty() || !copyWritable(source, target))
        return {};
    return target;
}

bool ImageReader::copyDTD(std::string folder)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    if (!schema)
        return false;
    const std::string name = schema->getSchemaName();
    const std::string target = pelna::path::inside(folder, name);
    if (target.empty())
        return false;
    // A DTD already in the folder is kept, not replaced, and counts as success.
    if (fileExists(target))
        return true;
    // The DTD is looked for beside the schema master's own file. An empty path from `inside` ends
    // the attempt before anything is copied.
    const std::string source = pelna::path::inside(pelna::path::parent(schema->getPath()), name);
    return !source.empty() && copyWritable(source, target);
}

}  // namespace rules_index_100
