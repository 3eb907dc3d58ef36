/*
 * Fills the survey tree of one kind from a delivered image, choosing tags, record types and extra
 * steps by the kind and topo version of its rule. Every read works the same way: the management
 * XML is parsed, each file entry gets its path written in as an extra tag, and the section reader
 * then builds objects from the document. Later passes work on the tree those objects form, so they
 * must follow the section reader. Older sections come in through a convert list, whose order the
 * reassembly relies on. The base node is looked up once and shared by the later passes.
 */
#include "rules/rules_topo_100/imagereader.h"

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/irule.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/sequenceoperator.h"
#include "rules/rules_topo_100/topocommands.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::TreeNode;


namespace {

// Serves as a folder name on disk and as part of the keys into the file map. It is also searched
// for inside upper-cased paths, so it has to stay upper-case itself.
const char* const SURVEY_DIRECTORY = "SURVEY";
// Names both the element read from the management XML and the entry that keepKindCount sets in the
// object's XML data.
const char* const KIND_COUNT = "測量成果種類数";
const char* const DTD_VERSION = "DTD_version";

// The text of the first such element below the node; a missing required one is reported.
std::string textBelow(const XcsXmlNode& node, const std::string& name, bool required)
{
    const std::vector<XcsXmlNode> found = elementsBelow(node, name);
    XcsXmlNode text = found.empty() ? XcsXmlNode() : found.front().getFirstChild();
    // An element that is present but has no content has no first child, so it counts as missing
    // just like an absent one.
    if (text.isNull()) {
        if (required)
            tarnel::XmlReadHelper::ReadXmlElementError(name);
        return {};
    }
    return text.getValue();
}

// A name of one folder or file: no separator, not "." or "..".
bool plainName(const std::string& name)
{
    // The names come from the XML and are joined into relative paths. This test keeps each of them
    // to exactly one path step, so a joined path cannot leave the folder it starts from.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// The new element goes in front of the entry's present children; on an entry without children the
// reference node is null. Calling it twice leaves the later tag first.
void insertFirst(XcsXmlDOMDocument* document, XcsXmlNode& entry, const std::string& tagName, const std::string& text)
{
    XcsXmlDocument owner = document->getDocument();
    XcsXmlNode element = owner.createElement(tagName);
    element.appendChild(owner.createTextNode(text));
    entry.insertBefore(element, entry.getFirstChild());
}

bool isElementNamed(const XcsXmlNode& node, const std::string& name)
{
    // getValue gives the tag name for an element but the content for a text node, hence the node
    // type test before the names are compared.
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && cp932::equalsNoCase(node.getValue(), name);
}

// The section reader of the rule's module.
bool readSection(brisco::IRule* rule, XcsXmlNode& root, bool overwrite)
{
    std::unique_ptr<brisco::IAssistFileReader> reader(rule->createAssistFileReader());
    // A rule that creates no reader gives false, the same answer as a reader that fails.
    return reader && reader->action(root, overwrite);
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

unsigned ImageReader::getSchemaType()
{
    return kindOf(getIRule()).schemaType;
}

// Gives null when the rule's version is not among the schema's versions, while a missing manager
// throws. The convert list methods test for the null and then leave the list empty.
brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::CoreMain::getSchemaMasterManager(brisco::CoreMain::getActiveProductID());
    if (!schemas)
        throw brisco::PelnaCoreException("no schema master manager");
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    brisco::SchemaVersions* versions = schemas->getSchema(version.kind->schemaType);
    return versions ? versions->getSchemaVersion(version.dtdVersion) : nullptr;
}

// The record element has a different name in 1.00, and fileEntryTag switches in the same way.
// Searches for records and entries should go through these two so that one code path serves both
// versions.
const char* ImageReader::recordTag()
{
    return topoOf(getIRule()).topoVersion().oneHundred ? "測量成果詳細情報" : "測量成果情報";
}

const char* ImageReader::fileEntryTag()
{
    return topoOf(getIRule()).topoVersion().oneHundred ? "測量成果ファイル情報" : "成果ファイル情報";
}

TreeNode* ImageReader::getBaseNode()
{
    // A lookup that finds nothing is not remembered as final: the pointer stays null and the next
    // call searches again. Callers must therefore be ready for null.
    if (!m_baseNode)
        m_baseNode = findKindFolder(kindOf(getIRule()).folder);
    return m_baseNode;
}

// For a folder W and a kind named K this gives SURVEY/K below W. The XML copy and the schema copy
// both go through here, which puts them in the same folder.
std::string ImageReader::kindFolderBelow(const std::string& folder)
{
    return pelna::path::join(pelna::path::join(folder, SURVEY_DIRECTORY), kindOf(getIRule()).name);
}

std::string ImageReader::copyXML(std::string source, std::string folder)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source, kindFolderBelow(folder));
}

bool ImageReader::copyDTD(std::string folder)
{
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), kindFolderBelow(folder));
}

// Resolves each file entry of a record against the kind folder on disk and writes the result into
// the entry as tagName. It runs once for filepathEx and once for filepath; only the filepath run
// removes entries, so the first run leaves the record's entries complete for the exchange between
// them.
void ImageReader::addFilePathTag(XcsXmlDOMDocument* document, XcsXmlNode& record, const std::string& folder,
                                 std::string tagName)
{
    const std::string resultClass = textBelow(record, "測量成果区分フォルダ名", true);
    const std::string subdivision = textBelow(record, "測量細区分フォルダ名", false);
    std::set<std::string> named;
    for (XcsXmlNode entry : elementsBelow(record, fileEntryTag())) {
        const std::string name = textBelow(entry, "測量成果ファイル名", true);
        std::string path;
        // If one of the names is not a plain one, the path stays empty. The entry still gets its
        // tag, with empty text, and stays in the record.
        if (plainName(resultClass) && plainName(name) && (subdivision.empty() || plainName(subdivision))) {
            // With class DATA, no subdivision and file a.txt the relative path is DATA/a.txt; with
            // a subdivision S it becomes DATA/S/a.txt.
            const std::string relative = resultClass + "/" + (subdivision.empty() ? "" : subdivision + "/") + name;
            path = brisco::mediumfiles::locate(folder, relative);
            // A file behind a link is never taken and is left out of the section: the log tab
            // names the link once, and the section reader gives no other cause for it.
            const std::string link = path.empty() ? brisco::mediumfiles::linkOnTheWay(folder, relative) : "";
            if (!link.empty() && tagName == "filepath") {
                // The set makes several files behind the same link give one message per record,
                // because insert reports true only for the first of them.
                if (named.insert(link).second)
                    tarnel::XmlReadHelper::ReadLinkError(link);
                // The loop runs over a vector collected beforehand, so taking the entry out of the
                // document does not disturb it. The entry is removed through its own parent, which
                // need not be the record.
                entry.getParentNode().removeChild(entry);
                continue;
            }
            // Nothing there: the registration reports the missing file.
            if (path.empty() && link.empty())
                path = brisco::mediumfiles::missingPath(folder, relative);
        }
        insertFirst(document, entry, tagName, path);
    }
}

// The counterpart for a whole medium: paths come from the map of files already read instead of
// from disk. No entry is removed here; a file the map lacks gets the answer of absentFilePath.
void ImageReader::addFilePathTag(XcsXmlDOMDocument* document, XcsXmlNode& record, brisco::ReadFileMap& files,
                                 std::string tagName)
{
    const std::string resultClass = textBelow(record, "測量成果区分フォルダ名", true);
    const std::string subdivision = textBelow(record, "測量細区分フォルダ名", false);
    const std::string prefix = std::string(SURVEY_DIRECTORY) + "/" + kindOf(getIRule()).name + "/" + resultClass + "/" +
                               (subdivision.empty() ? "" : subdivision + "/");
    for (XcsXmlNode entry : elementsBelow(record, fileEntryTag())) {
        const std::string name = textBelow(entry, "測量成果ファイル名", true);
        std::string path;
        if (plainName(resultClass) && plainName(name) && (subdivision.empty() || plainName(subdivision))) {
            const std::string key = prefix + name;
            // The map is searched by upper-cased key, so its keys must be upper-case too. File
            // a.txt of class DATA in a kind K is looked up as SURVEY/K/DATA/A.TXT.
            const auto found = files.find(cp932::toUpper(key));
            path = found != files.end() && found->second
                       ? found->second->path
                       : absentFilePath(files, key,
                                        resultClass + "/" + (subdivision.empty() ? "" : subdivision + "/") + name, name);
        }
        insertFirst(document, entry, tagName, path);
    }
}

// Supplies the path text for an entry whose file is not in the map. The key comes back in its
// original letter case, so the entry still names the place where the file was expected.
std::string ImageReader::absentFilePath(brisco::ReadFileMap&, const std::string& key, const std::string&,
                                        const std::string&)
{
    return key;
}

bool ImageReader::exchangeTag(XcsXmlDOMDocument* document)
{
    XcsXmlNodeList records = document->getDocument().getDocumentElement().getElementsByTagName(recordTag());
    // 1.00: an OTHRS result whose files carry the subdivision letter follows its WORK
    // subdivision's conversion in its file names.
    return surveykind::exchangeEntries(kindOf(getIRule()).name, records, false, true,
                                       topoOf(getIRule()).topoVersion().oneHundred);
}

// Common end of the direct XML read and of the convert read. The folder is the kind folder that
// holds the class folders, and the flag is handed to the section reader as its overwrite setting.
bool ImageReader::readPrepared(XcsXmlDOMDocument* document, const std::string& folder, bool flag)
{
    XcsXmlNode root = document->getDocument().getDocumentElement();
    std::vector<XcsXmlNode> records = elementsBelow(root, recordTag());
    for (XcsXmlNode& record : records)
        addFilePathTag(document, record, folder, "filepathEx");
    // The order matters: filepathEx is located from the entries as they stand before the exchange
    // and filepath from the entries after it. Moving this step would make both tags describe the
    // same state.
    exchangeTag(document);
    for (XcsXmlNode& record : records)
        addFilePathTag(document, record, folder, "filepath");
    // The passes below look for nodes of the kind's tree, so the section reader has to have built
    // them first.
    readSection(getIRule(), root, flag);
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    addSubdivisions(oneHundred);
    if (oneHundred) {
        // The image's root: the delivered kind folder lies below its SURVEY folder.
        const std::string upper = cp932::toUpper(folder);
        // For D:/M/SURVEY/K the last match is at position 5, which gives D:/M/ as the image root.
        // The search uses the upper-cased copy, so a folder written in lower case is found as
        // well, while the cut is made on the original text.
        const std::size_t at = upper.rfind(SURVEY_DIRECTORY);
        registManualFiles(at == std::string::npos ? folder : folder.substr(0, at));
        keepKindCount(root);
    }
    return true;
}

// Puts the management XML and its schema file side by side in the read's temporary folder and
// returns the path of the copy. Validation works on that copy, so the delivered folder is not
// written to.
std::string ImageReader::workCopy(const std::string& path)
{
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temp = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (temp.empty())
        return {};
    std::error_code ignored;
    // The error_code overload keeps a file system failure from throwing here.
    std::filesystem::create_directories(kindFolderBelow(temp), ignored);
    const std::string copy = copyXML(path, temp);
    copyDTD(temp);
    return copy;
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // Parsing stands outside the try block, so an exception from it reaches the caller; one raised
    // later, while the tree is being filled, turns into false.
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(workCopy(path)));
    try {
        // The files are located beside the original XML, not beside the temporary copy, which has
        // no result files with it. A missing info counts as a cleared flag.
        return readPrepared(document.get(), pelna::path::parent(path), info && info->flag);
    } catch (...) {
        return false;
    }
}

// Reads one kind from a medium whose files were gathered beforehand. The XML is taken from the
// work folder and file paths from the map. Unlike the direct read there is no exchange step and no
// filepathEx tag, and the section reader always runs with overwrite set.
bool ImageReader::readAllImage(std::string mediumFolder, std::string workFolder, brisco::ReadFileMap& files, unsigned, unsigned)
{
    getHierarchy();
    std::error_code ignored;
    std::filesystem::create_directories(kindFolderBelow(workFolder), ignored);
    copyDTD(workFolder);
    const std::string xml = brisco::mediumfiles::locate(
        workFolder, std::string(SURVEY_DIRECTORY) + "/" + kindOf(getIRule()).name + "/" + getXMLName());
    // A medium without the kind's management XML holds none of its data.
    if (xml.empty())
        return false;
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(xml));
    try {
        XcsXmlNode root = document->getDocument().getDocumentElement();
        for (XcsXmlNode record : elementsBelow(root, recordTag()))
            addFilePathTag(document.get(), record, files, "filepath");
        readSection(getIRule(), root, true);
        addSubdivisions(false);
        if (topoOf(getIRule()).topoVersion().oneHundred)
            registManualFiles(mediumFolder);
        // Comes after the section reader and the manual registration, because it gives media roles
        // only to objects already in the tree.
        addMediaRole(files);
        if (topoOf(getIRule()).topoVersion().oneHundred)
            keepKindCount(root);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlNoneValidateRead(path));
        XcsXmlNode section;
        // The section is chosen by the kind's tree folder, the same value getBaseNode searches
        // with, and not by the name used for the directory on disk.
        if (!brisco::imagereadfiles::findAssistSection(*document, kindOf(getIRule()).folder, section))
            return false;
        return readSection(getIRule(), section, info && info->flag);
    } catch (...) {
        return false;
    }
}

// Stores the values of a run of siblings into a section document and stops at the first file
// entry, which it returns unstored so that the caller can continue from there. A null first node
// gives null, which is also what ends the recursion.
XcsXmlNode ImageReader::SetChildData(XcsXmlNode& first, XcsXmlDOMDocument* document, bool descend)
{
    XcsXmlNode result;
    for (XcsXmlNode node = first; !node.isNull(); node = node.getNextSibling()) {
        if (isElementNamed(node, fileEntryTag()))
            return node;
        if (descend) {
            XcsXmlNode child = node.getFirstChild();
            result = SetChildData(child, document, descend);
        }
        // Children are handled before their parent, so with descend set the values are stored from
        // the innermost level outwards.
        brisco::storeSectionValue(node, *document);
    }
    return result;
}

// Cuts an older management XML into separate section documents: first the management section, then
// each record followed directly by its files. readConvertFile depends on that order to attach
// files to the right record. Without a schema or a management section the list stays empty and the
// answer is still true.
bool ImageReader::createConvertList(std::string path, ConvertList& out)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source(tarnel::XmlReadHelper::XmlValidateRead(workCopy(path)));
    try {
        if (topoOf(getIRule()).topoVersion().oneHundred)
            return createConvertList100(source.get(), out);
        brisco::SchemaMaster* schema = getSchemaMaster();
        XcsXmlNode root = source->getDocument().getDocumentElement();
        const TopoVersion& version = topoOf(getIRule()).topoVersion();
        const unsigned managementType = version.kind->xml;
        std::unique_ptr<brisco::MasterDocument> management =
            schema ? brisco::newSectionDocument(*schema, managementType) : nullptr;
        if (!management)
            return true;
        XcsXmlNode sectionRoot = management->getDocument().getDocumentElement();
        // The section's own root may be a wrapper around SURV_DATA. The attribute below has to go
        // on the SURV_DATA element, so that one is preferred when it exists.
        if (sectionRoot.getValue() != "SURV_DATA") {
            const std::vector<XcsXmlNode> roots = elementsBelow(sectionRoot, "SURV_DATA");
            if (!roots.empty())
                sectionRoot = roots.front();
        }
        sectionRoot.setAttribute(DTD_VERSION, root.getAttribute(DTD_VERSION));
        std::vector<XcsXmlNode> records;
        // Record elements are only set aside here, so their values do not mix with the management
        // section; every other child is flattened into it.
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isElementNamed(child, "測量成果情報")) {
                records.push_back(child);
            } else {
                XcsXmlNode first = child.getFirstChild();
                SetChildData(first, management.get(), true);
            }
        }
        out.emplace_back(management.release(), managementType);
        // The first work class's record and file sections stand for every record and file.
        const unsigned recordType = version.recordOf(version.workFolders.front());
        for (XcsXmlNode& record : records) {
            std::unique_ptr<brisco::MasterDocument> recordDocument = brisco::newSectionDocument(*schema, recordType);
            if (!recordDocument)
                continue;
            XcsXmlNode first = record.getFirstChild();
            XcsXmlNode entry = SetChildData(first, recordDocument.get(), true);
            out.emplace_back(recordDocument.release(), recordType);
            for (; !entry.isNull(); entry = entry.getNextSibling()) {
                // File sections use the type one above the record's, so the schema must number the
                // two next to each other.
                std::unique_ptr<brisco::MasterDocument> fileDocument =
                    brisco::newSectionDocument(*schema, recordType + 1);
                if (!fileDocument)
                    continue;
                XcsXmlNode values = entry.getFirstChild();
                SetChildData(values, fileDocument.get(), true);
                out.emplace_back(fileDocument.release(), recordType + 1);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // A core exception still reaches the caller with its text, whereas any other exception
        // ends as false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

// Builds one SURV_DATA document from the section list and then reads it like a delivered XML. The
// management section has to come first, since records are placed relative to an element it brings
// in.
bool ImageReader::readConvertFile(ConvertList& sections, std::string path, bool flag)
{
    // No older version's sections come into 1.00.
    if (topoOf(getIRule()).topoVersion().oneHundred)
        return IImageReader::readConvertFile(sections, path, flag);
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> assembled(XmlDocumentFactory::createDocument());
    try {
        XcsXmlDocument target = assembled->createDocument("SURV_DATA");
        XcsXmlNode root = target.getDocumentElement();
        const TopoVersion& version = topoOf(getIRule()).topoVersion();
        XcsXmlNode current;
        for (const auto& [section, type] : sections) {
            XcsXmlNode sectionRoot = section->getDocument().getDocumentElement();
            if (type == version.kind->xml) {
                root.setAttribute(DTD_VERSION, sectionRoot.getAttribute(DTD_VERSION));
                // Each section belongs to a different document, so its nodes are imported as deep
                // copies before they are inserted.
                for (XcsXmlNode child = sectionRoot.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                    root.appendChild(target.importNode(child, true));
            } else if (version.isRecord(type)) {
                const std::vector<XcsXmlNode> other = elementsBelow(root, "その他");
                // Without this element there is no place to insert a record, so the assembly stops
                // and the rest of the list is dropped.
                if (other.empty())
                    break;
                // Inserting in front of the same element each time keeps the records in list
                // order: A, then B, then the closing element. The inserted copy becomes the record
                // that the following file sections are appended to.
                current = other.front().getParentNode().insertBefore(target.importNode(sectionRoot, true), other.front());
            } else if (version.isFile(type) && !current.isNull()) {
                current.appendChild(target.importNode(sectionRoot, true));
            }
        }
        return readPrepared(assembled.get(), pelna::path::parent(path), flag);
    } catch (...) {
        return false;
    }
}

void ImageReader::addSubdivisions(bool othrsOnly)
{
    TreeNode* base = getBaseNode();
    if (!base)
        return;
    // The records outside the class folders: DATA's own (where it has them) and OTHRS's.
    const TopoKind& kind = kindOf(getIRule());
    std::set<unsigned> outside = {kind.othrsRecord};
    // A dataRecord of zero means that the kind has no DATA class, so it must not enter the filter
    // as a type.
    if (kind.dataRecord && !othrsOnly)
        outside.insert(kind.dataRecord);
    brisco::PelnaIdSetFilter filter(outside);
    brisco::NodeIterator walk(base, true, &filter);
    // The nodes are collected before any is changed, because addSaikubunTag runs an update command
    // for a record and the walk should be finished by then.
    std::vector<TreeNode*> nodes;
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        nodes.push_back(node);
    for (TreeNode* node : nodes)
        addSaikubunTag(node);
}

// Works out which subdivision a record outside the class folders belongs to, using one letter of
// its first file's name, and stores that subdivision's name through the XML update command. A
// record that already has a value is left alone, so repeating the pass does not overwrite it.
void ImageReader::addSaikubunTag(TreeNode* node)
{
    IPelna* record = node ? node->getReference() : nullptr;
    if (!record || !vanto::DesignCommonFunction::getXMLSpecialData(record, rules_survey_100::VIRTUAL_SUBDIVISION).empty())
        return;
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return;
    const std::string path =
        std::string("/") + SURVEY_DIRECTORY + "/" +
        vanto::DesignCommonFunction::getXMLSpecialData(record, rules_survey_100::RESULT_KIND_FOLDER) + "/" +
        vanto::DesignCommonFunction::getXMLSpecialData(record, RESULT_CLASS_FOLDER);
    std::vector<brisco::MasterData> items;
    classes->getMasterData(path, rules_survey_100::SurveyClassMasterOperator::SVY_LEVEL_4, items);
    std::string::size_type mark = std::string::npos;
    for (const brisco::MasterData& item : items) {
        const std::string regulation = item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_REGULATION).toString();
        if (item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_CLASSNAME).toString() == record->getName() &&
            regulation.find('?') != std::string::npos) {
            // The question mark shows where the subdivision letter stands in a file name. For a
            // regulation AB?.TXT the position is 2, so ABC.TXT gives C and a subdivision whose
            // name ends in C is the match.
            mark = regulation.find('?');
            break;
        }
    }
    TreeNode* file = node->getFirstChild();
    if (mark == std::string::npos || !file || !file->getReference())
        return;
    const std::string fileName = vanto::DesignCommonFunction::getXMLSpecialData(file->getReference(), RESULT_FILE_NAME);
    // A file name too short to reach the marked position has no letter to compare, and the index
    // used below would lie past its end.
    if (fileName.size() <= mark)
        return;
    brisco::PelnaIDFilter subdivisions(kindOf(getIRule()).subdivision, true);
    brisco::NodeIterator walk(getBaseNode(), true, &subdivisions);
    for (TreeNode* found = walk.getNext(); found; found = walk.getNext()) {
        const std::string& name = found->getReference()->getName();
        // The comparison is exact, including letter case. The first subdivision that fits in tree
        // order is taken, and the method returns after storing it.
        if (name.empty() || name.back() != fileName[mark])
            continue;
        veltro::CommandParameter* bag = bagFor(XML_UPDATE_COMMAND, record);
        bag->setParameter("ElementName",
                          new std::string(vanto::DesignCommonFunction::getXMLSpecialElement(
                              record, rules_survey_100::VIRTUAL_SUBDIVISION)),
                          nullptr);
        bag->setParameter("ElementData", new std::string(name), nullptr);
        bool done = false;
        runNested(XML_UPDATE_COMMAND, bag, done);
        return;
    }
}

// Gives objects of the kind a media role with the number of the medium that holds their file, and
// marks the map entries it used as taken. Both sides must yield the same kind of key, a path that
// starts at SURVEY without a leading slash.
void ImageReader::addMediaRole(brisco::ReadFileMap& files)
{
    TreeNode* base = getBaseNode();
    if (!base)
        return;
    std::set<unsigned> ids = topoOf(getIRule()).topoVersion().fileTypes();
    const TopoKind& kind = kindOf(getIRule());
    const bool oneHundred = topoOf(getIRule()).topoVersion().oneHundred;
    ids.insert({kind.xml, kind.schema});
    brisco::PelnaIdSetFilter filter(ids);
    brisco::NodeIterator walk(base, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        std::string key;
        const unsigned type = object->getType().pelnaID;
        if (type == kind.xml || type == kind.schema) {
            // Keyed by its place on the medium: the kind folder lies below SURVEY.
            TreeNode* parent = node->getParentNode();
            std::string folder = parent && parent->getReference() ? folderPathOf(parent->getReference()) : std::string();
            if (!folder.empty() && folder.front() == '/')
                folder.erase(0, 1);
            key = folder + "/" + object->getImageName();
        } else if (object->hasRole(brisco::ROLE_REALFILE)) {
            key = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            // For /m1/SURVEY/K/DATA/a.txt the match is at 3 and the key becomes
            // SURVEY/K/DATA/a.txt. A path that already starts with SURVEY has no slash in front,
            // finds no match and is used whole. The position comes from the upper-cased copy but
            // cuts the original, so both must have the same byte offsets.
            const std::size_t at = cp932::toUpper(key).rfind(std::string("/") + SURVEY_DIRECTORY + "/");
            if (at != std::string::npos)
                key = key.substr(at + 1);
        }
        const auto found = key.empty() ? files.end() : files.find(cp932::toUpper(key));
        // 1.00 gives a medium only to what the medium holds.
        if (oneHundred && (found == files.end() || !found->second))
            continue;
        const brisco::PELNA_TYPE pelnaType = object->getType();
        auto* media = new brisco::PelnaMedia({pelnaType.productID, pelnaType.pelnaID, brisco::ROLE_MEDIA});
        object->addRole(media);
        if (found != files.end() && found->second) {
            media->setMediaNum(static_cast<int>(found->second->mediaNum));
            found->second->taken = true;
        } else {
            // Number 0 stands for an object whose file was not found in the map. Only the versions
            // before 1.00 get here.
            media->setMediaNum(0);
        }
    }
}

// The 1.00 form of the convert list. It follows the fixed order of the root's children: an
// optional software part, the part with the count and the records, then one closing part. Unlike
// the older form, each record is listed under the type of its own class.
bool ImageReader::createConvertList100(XcsXmlDOMDocument* source, ConvertList& out)
{
    brisco::SchemaMaster* schema = getSchemaMaster();
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    std::unique_ptr<brisco::MasterDocument> management = schema ? brisco::newSectionDocument(*schema, version.kind->xml) : nullptr;
    if (!management)
        return true;
    XcsXmlNode root = source->getDocument().getDocumentElement();
    const std::vector<XcsXmlNode> heads = elementsBelow(management->getDocument().getDocumentElement(), version.root);
    XcsXmlNode head = management->getDocument().getDocumentElement();
    if (head.getValue() != version.root && !heads.empty())
        head = heads.front();
    head.setAttribute(DTD_VERSION, root.getAttribute(DTD_VERSION));
    // The leaf values of the node's children into the document, each value of a run kept.
    auto copyChildren = [](const XcsXmlNode& node, XcsXmlDOMDocument* document) {
        for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            brisco::storeSectionValue(child, *document);
    };
    XcsXmlNode part = root.getFirstChild();
    if (isElementNamed(part, "ソフトウェア情報")) {
        copyChildren(part, management.get());
        part = part.getNextSibling();
    }
    XcsXmlNode record;
    if (!part.isNull()) {
        XcsXmlNode count = part.getFirstChild();
        XcsXmlNode text = count.isNull() ? XcsXmlNode() : count.getFirstChild();
        if (!text.isNull() && text.getNodeType() == XcsXmlNode::TEXT_NODE)
            management->setXmlData(count.getValue(), text.getValue(), true);
        // The first child of this part is the count, so the records begin at its next sibling.
        record = count.isNull() ? XcsXmlNode() : count.getNextSibling();
        XcsXmlNode other = part.getNextSibling();
        if (!other.isNull())
            copyChildren(other, management.get());
    }
    out.emplace_back(management.release(), version.kind->xml);
    // Every record and file entry is cut on the first work class's sections.
    const unsigned recordSection = version.recordOf(version.workFolders.front());
    for (; !record.isNull(); record = record.getNextSibling()) {
        if (record.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        std::unique_ptr<brisco::MasterDocument> document = brisco::newSectionDocument(*schema, recordSection);
        if (!document)
            continue;
        // Both types persist across the record's children, because the class folder and the
        // subdivision folder are separate elements and getPelnaID needs the result of the first
        // when it sees the second.
        unsigned entryType = 0;
        unsigned fileType = 0;
        bool typed = true;
        XcsXmlNode software;
        XcsXmlNode entry;
        for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (isElementNamed(child, "測量成果作成ソフトウエア情報")) {
                software = child;
                continue;
            }
            XcsXmlNode first = child.getFirstChild();
            if (first.isNull())
                continue;
            // The call stands before the && so that it runs for every child, even after an earlier
            // one failed; one failure is enough to keep typed false.
            typed = getPelnaID(child.getValue(), first.getValue(), entryType, fileType) && typed;
            if (isElementNamed(child, fileEntryTag())) {
                entry = child;
                // Ends the search at the first file entry, which starts the file loop below. Plain
                // values are therefore taken only from the elements in front of it.
                break;
            }
            document->setXmlData(child.getValue(), first.getValue(), true);
        }
        if (!software.isNull())
            copyChildren(software, document.get());
        // A record of no known class cannot be placed: it is left out with its files.
        if (!typed || entryType == 0)
            continue;
        out.emplace_back(document.release(), entryType);
        for (; !entry.isNull(); entry = entry.getNextSibling()) {
            if (!isElementNamed(entry, fileEntryTag()))
                continue;
            std::unique_ptr<brisco::MasterDocument> file = brisco::newSectionDocument(*schema, recordSection + 1);
            if (!file)
                continue;
            copyChildren(entry, file.get());
            out.emplace_back(file.release(), fileType);
        }
    }
    return true;
}

// Narrows down a record's types one element at a time; elements other than the two folder names
// change nothing and give true. The class folder must come before the subdivision folder, since a
// WORK class resets both types to zero.
bool ImageReader::getPelnaID(std::string element, std::string value, unsigned& entryType, unsigned& fileType)
{
    const TopoKind& kind = kindOf(getIRule());
    auto is = [&element](const char* name) {
        return element.size() == std::string(name).size() && cp932::equalsNoCase(element, name);
    };
    if (is("測量成果区分フォルダ名")) {
        if (value == "WORK") {
            // Zero means not decided yet: WORK alone names no type, and the subdivision element
            // that follows supplies it. A WORK record without one keeps zero and is left out by
            // the caller.
            entryType = fileType = 0;
        } else if (value == "DATA" && kind.dataRecord) {
            entryType = kind.dataRecord;
            fileType = kind.dataFile;
        } else if (value == "OTHRS") {
            entryType = kind.othrsRecord;
            fileType = kind.othrsFile;
        } else {
            return false;
        }
    }
    if (entryType != 0 || !is("測量細区分フォルダ名"))
        return true;
    // The subdivision classes of the class master in the order of the class folder types.
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(std::string("/") + SURVEY_DIRECTORY + "/" + kind.name + "/WORK",
                           rules_survey_100::SurveyClassMasterOperator::SVY_LEVEL_3, items);
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    // Class master items and work folders are paired by position, so a match on the third item
    // gives the types of workFolders[2]. The shorter of the two lists sets the limit.
    for (std::size_t i = 0; i < items.size() && i < version.workFolders.size(); ++i) {
        const std::string name = items[i].getParam(rules_survey_100::SurveyClassMasterOperator::SVY_CLASSNAME).toString();
        // It is enough that the folder value contains the class name, so the first hit in master
        // order wins when several names fit.
        if (!name.empty() && value.find(name) != std::string::npos) {
            entryType = version.recordOf(version.workFolders[i]);
            fileType = version.fileOf(version.workFolders[i]);
            return true;
        }
    }
    return false;
}

// The image root is the folder above SURVEY, which is why readPrepared cuts its folder first while
// readAllImage can pass the medium folder as it is.
void ImageReader::registManualFiles(const std::string& imageRoot)
{
    const TopoKind& kind = kindOf(getIRule());
    surveykind::registerWorkFiles(getBaseNode(), kind.work, imageRoot, kind.name);
}

// Copies the count from the XML into the management object's XML data. That object is found in the
// tree, so this has to run after the section reader.
void ImageReader::keepKindCount(XcsXmlNode& root)
{
    const std::vector<XcsXmlNode> counts = elementsBelow(root, KIND_COUNT);
    XcsXmlNode text = counts.empty() ? XcsXmlNode() : counts.front().getFirstChild();
    IPelna* management = findNthOfType(getBaseNode(), kindOf(getIRule()).xml, 0);
    // An empty count, a tree without a management object or an object without XML data leaves
    // everything unchanged. The role test also guards the reference cast below, which would throw
    // on a wrong type.
    if (text.isNull() || !management || !management->hasRole(brisco::ROLE_XMLDATA))
        return;
    dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA)).setData(KIND_COUNT, text.getValue());
}

}  // namespace rules_topo_100
