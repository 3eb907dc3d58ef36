/*
 * Reads the management XML of a delivered kind into the project, and cuts the same XML into pieces
 * that can be joined and read later. A single file goes through readWorkingCopy, which validates a
 * copy, and then readDocument, which tags file paths, runs the exchange and the section reader,
 * and fills in the subdivision field. readAllImage works on a management file already in the
 * working folder and collects the paths in a map instead of tagging them. createConvertList makes
 * the pieces; readConvertFile joins them and ends in readDocument too. Element and folder names
 * that vary by kind come from its KindModel.
 */
#include "rules/surveykind/imagereader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/irule.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/commandparameter.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/sectionentries.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::mediumfiles::isOneName;
using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr const char* SURVEY_FOLDER = "SURVEY";
constexpr const char* PATH_TAG = "filepath";
// Written by the pass before exchange, while PATH_TAG is written by the pass after it, so the two
// can differ for one file.
constexpr const char* PATH_EX_TAG = "filepathEx";
constexpr const char* CATEGORY_ELEMENT = "測量成果区分フォルダ名";
constexpr const char* SUBFOLDER_ELEMENT = "測量細区分フォルダ名";
constexpr const char* DIVISION_ELEMENT = "測量区分フォルダ名";
constexpr const char* RESULT_NAME_ELEMENT = "測量成果名称";
constexpr const char* FILE_NAME_ELEMENT = "測量成果ファイル名";
constexpr const char* INFO_ELEMENT = "測量細区分情報";
constexpr const char* DTD_VERSION_ATTRIBUTE = "DTD_version";

bool isElementNode(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

// A null object or one without a record gives an empty string, so callers may pass a node's
// reference unchecked and test the text alone.
std::string valueOf(IPelna* object, const std::string& element)
{
    brisco::PelnaXmlData* record = object ? recordOf(object) : nullptr;
    return record ? record->getData(element) : std::string();
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : KindImageReader(rule) {}

ImageReader::~ImageReader() = default;

std::string ImageReader::schemaVersion() const
{
    return "1.1";
}

rules_survey_100::KindImageReader::ReadKind ImageReader::readKind()
{
    const KindModel& kind = kindOf(getIRule());
    // Positional initialisation: the order here must follow the order of the fields in ReadKind.
    return {kind.schemaType,    kind.kindFolder,      kind.folderName, kind.managementFile,
            kind.managementDtd, kind.resultEntries(), kind.resultFiles()};
}

// Besides giving the path, this creates the folder. A failure to create it is not reported here;
// it shows when something in the folder is opened.
std::string ImageReader::kindFolderIn(const std::string& workFolder)
{
    const std::string folder = KindImageReader::kindFolderIn(workFolder);
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// The caller owns the returned document. Null means there was no schema master or no read folder,
// so a caller that got a document may rely on getSchemaMaster having answered.
XcsXmlDOMDocument* ImageReader::readWorkingCopy(const std::string& path)
{
    getHierarchy();
    if (!getSchemaMaster())
        return nullptr;
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string work = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (work.empty())
        return nullptr;
    // XML and DTD are put in the same folder before the validating read, which works on the copy
    // and leaves the delivered file alone.
    const std::string copy = copyXML(path, work);
    copyDTD(work);
    return tarnel::XmlReadHelper::XmlValidateRead(copy);
}

// Gives the result files of one entry their path below the kind folder. Category WORK, subdivision
// A and name x.pdf make WORK/A/x.pdf; with an empty subdivision it is WORK/x.pdf. readDocument
// calls this twice, and log entries and removals happen in the PATH_TAG pass alone, so nothing is
// reported twice.
void ImageReader::addFilePathTag(XcsXmlNode& entry, const std::string& folder, const std::string& tag)
{
    const std::string category = getElementTextByTagName(entry, CATEGORY_ELEMENT, true);
    const std::string subdivision = getElementTextByTagName(entry, SUBFOLDER_ELEMENT, false);
    const bool plain = isOneName(category) && isOneName(subdivision);
    std::string relative = category;
    if (!subdivision.empty())
        relative += "/" + subdivision;
    // Lives for one call: files of the same entry behind one link give one log line, while another
    // entry behind that link logs it again.
    std::set<std::string> named;
    for (XcsXmlNode file : rules_survey_100::elementsBelow(entry, kindOf(getIRule()).resultFileElement)) {
        const std::string name = getElementTextByTagName(file, FILE_NAME_ELEMENT, true);
        std::string path;
        // A name that would leave the kind folder names no file: the section reader logs it. A
        // missing file gets the place it would have, for the check to report, and the log tab names
        // it now; a link there none.
        if (plain && !name.empty() && isOneName(name)) {
            path = brisco::imagereadfiles::fileBeside(folder, relative + "/" + name);
            std::error_code missing;
            // symlink_status looks at the link itself, so a link whose target is gone still counts
            // as present. The error code overload keeps an unreadable path from throwing.
            if (!path.empty() && tag == std::string(PATH_TAG) &&
                !std::filesystem::exists(std::filesystem::symlink_status(path, missing)))
                tarnel::XmlReadHelper::ReadMissingFileError(path);
            const std::string link = path.empty() ? brisco::mediumfiles::linkOnTheWay(folder, relative + "/" + name) : "";
            // A file behind a link is left out of the section: the log tab names the link once,
            // and the section reader gives no other cause for it.
            if (!link.empty() && tag == std::string(PATH_TAG)) {
                if (named.insert(link).second)
                    tarnel::XmlReadHelper::ReadLinkError(link);
                // Removing the element keeps the section reader from seeing the file at all; an
                // empty path would still leave it an entry.
                file.getParentNode().removeChild(file);
                continue;
            }
        }
        // Also reached with an empty path, for a refused name or, in the PATH_EX_TAG pass, for a
        // file behind a link.
        rules_survey_100::putPathElement(file, tag, path, replacesPathTag());
    }
}

bool ImageReader::replacesPathTag() const
{
    return false;
}

brisco::IAssistFileReader* ImageReader::createSectionReader()
{
    // Ownership passes to the caller, which wraps the reader in a unique_ptr. A missing reader
    // throws, so callers use the result without a null check.
    brisco::IAssistFileReader* reader = getIRule()->createAssistFileReader();
    if (!reader)
        throw brisco::PelnaCoreException("the kind has no section reader");
    return reader;
}

void ImageReader::exchange(XcsXmlNode&, XcsXmlNodeList& entries, brisco::IAssistFileReader&)
{
    exchangeEntries(kindOf(getIRule()), entries, false, true, true);
}

// Hook asked before anything is tagged or read; true ends the read with false. By default no names
// are refused.
bool ImageReader::refusesNames(XcsXmlNode&)
{
    return false;
}

void ImageReader::registManualFiles(const std::string&) {}

// Fills the subdivision field of an OTHRS entry with the name of the folder its first file belongs
// to. The file name carries a code at a known position, and that code completes the class name by
// which the folder is searched in the tree.
void ImageReader::addSaikubunTag(TreeNode* node)
{
    IPelna* entry = node ? node->getReference() : nullptr;
    if (!entry || !recordOf(entry))
        return;
    const std::string resultName = valueOf(entry, RESULT_NAME_ELEMENT);
    const std::string folders = valueOf(entry, DIVISION_ELEMENT) + "/" + valueOf(entry, CATEGORY_ELEMENT);
    eachNumberedClass(folders, resultName, [&](SurveyClassMasterOperator& classes, const std::string& regulation,
                                               std::size_t question) {
        // A value already present is kept, whether it was delivered or set by an earlier call of
        // this lambda.
        if (!valueOf(entry, INFO_ELEMENT).empty())
            return false;
        // With question 3 the class is looked up by the first 4 characters of the regulation, and
        // the byte at index 3 of the file name is then appended to the class name found.
        std::string subdivision = classes.findClassName(
            classes.findFirstParentPathByRegulation(regulation.substr(0, question + 1)), SurveyClassMasterOperator::SVY_LEVEL_3);
        TreeNode* first = node->getFirstChild();
        const std::string fileName = first ? valueOf(first->getReference(), FILE_NAME_ELEMENT) : std::string();
        // Without the byte at the code's place no entry can bear the name.
        if (fileName.size() <= question)
            return false;
        subdivision += fileName.substr(question, 1);
        TreeNode* kind = getBaseNode();
        if (!kind || !kind->getFirstChild())
            return false;
        brisco::ExistNameFilter named(subdivision);
        brisco::NodeIterator walk(kind->getFirstChild(), false, &named);
        // The field stays empty when no folder bears the name; the lambda still answers true,
        // since the lookup itself was carried out.
        if (TreeNode* owner = walk.getNext(); owner && owner->getReference())
            updateElement(entry, INFO_ELEMENT, owner->getReference()->getName());
        return true;
    });
}

// Common end of readImageXMLFile and readConvertFile. The folder is where the result files are
// looked for. Any exception, including a missing section reader, comes back as false.
bool ImageReader::readDocument(XcsXmlNode root, const std::string& folder, bool overwrite)
{
    try {
        if (refusesNames(root))
            return false;
        const std::string& entryName = kindOf(getIRule()).resultElement;
        for (XcsXmlNode entry : rules_survey_100::elementsBelow(root, entryName))
            addFilePathTag(entry, folder, PATH_EX_TAG);
        std::unique_ptr<brisco::IAssistFileReader> reader(createSectionReader());
        XcsXmlNodeList entries = root.getElementsByTagName(entryName);
        exchange(root, entries, *reader);
        // Paths are worked out anew from the folder names as they stand after exchange; those from
        // the first pass describe the delivered layout.
        for (XcsXmlNode entry : rules_survey_100::elementsBelow(root, entryName))
            addFilePathTag(entry, folder, PATH_TAG);
        reader->action(root, overwrite);
        // Must follow the reader's action, because it works on tree nodes and their records rather
        // than on the XML.
        addSaikubunTags(kindOf(getIRule()).othrs.entry, true);
        const std::size_t survey = folder.rfind(SURVEY_FOLDER);
        // The folder is cut before the last SURVEY, so D:/SURVEY/KIND passes D:/ on. Without
        // SURVEY in the path the folder is passed whole.
        registManualFiles(survey == std::string::npos ? folder : folder.substr(0, survey));
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    std::unique_ptr<XcsXmlDOMDocument> document(readWorkingCopy(path));
    if (!document)
        return false;
    // The folder comes from the path handed in, not from the working copy, since the result files
    // lie beside the delivered XML. Without info nothing is overwritten.
    return readDocument(document->getDocument().getDocumentElement(), pelna::path::parent(path), info && info->flag);
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlNoneValidateRead(path));
    return readAssistSection(*document, info);
}

// Has no catch of its own: the exception of createSectionReader reaches the caller.
bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    std::unique_ptr<brisco::IAssistFileReader> reader(createSectionReader());
    return reader->action(section, overwrite);
}

// Reads a whole image whose management file is already in the working folder. Unlike readDocument
// it runs no exchange, writes no path tags and always overwrites.
bool ImageReader::readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    copyDTD(workFolder);
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return false;
    const std::string management = pelna::path::join(kindFolderIn(workFolder), version->getXMLName());
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(management));
    try {
        const KindModel& kind = kindOf(getIRule());
        XcsXmlNode root = document->getDocument().getDocumentElement();
        if (refusesNames(root))
            return false;
        // The paths go into the map, which addMediaRole completes once the reader has succeeded.
        for (XcsXmlNode entry : rules_survey_100::elementsBelow(root, kind.resultElement))
            addListedPaths(entry, files, {CATEGORY_ELEMENT, SUBFOLDER_ELEMENT, kind.resultFileElement, FILE_NAME_ELEMENT});
        std::unique_ptr<brisco::IAssistFileReader> reader(createSectionReader());
        reader->action(root, true);
        addSaikubunTags(kind.othrs.entry, true);
        registManualFiles(imageFolder);
        addMediaRole(files);
        return true;
    } catch (...) {
        return false;
    }
}

void ImageReader::registWorkFiles(const std::string& imageRoot)
{
    const KindModel& kind = kindOf(getIRule());
    registerWorkFiles(getBaseNode(), kind.work.folder, imageRoot, kind.folderName);
}

bool ImageReader::holdsManagementFile(const std::string& workFolder)
{
    brisco::SchemaMaster* version = getSchemaMaster();
    if (!version)
        return false;
    // Names the base version on purpose: the override would create the folder, and a mere question
    // should not leave one behind.
    const std::string management = pelna::path::join(KindImageReader::kindFolderIn(workFolder), version->getXMLName());
    return GetFileAttributes(management.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Stores the values of a sibling row into the document and returns the result file element where
// it stopped. A file element on this level ends the walk, so what follows it is left to the
// caller. One met deeper is remembered while the walk goes on, and the last one met is returned.
// Null means no file was found, as for a null start.
XcsXmlNode ImageReader::SetChildData(XcsXmlNode start, XcsXmlDOMDocument* document, bool deep)
{
    const std::string& fileElement = kindOf(getIRule()).resultFileElement;
    XcsXmlNode answer;
    for (XcsXmlNode node = start; !node.isNull(); node = node.getNextSibling()) {
        if (!isElementNode(node))
            continue;
        if (cp932::equalsNoCase(node.getValue(), fileElement))
            return node;
        if (deep) {
            XcsXmlNode met = SetChildData(node.getFirstChild(), document, deep);
            if (!met.isNull())
                answer = met;
        }
        brisco::storeSectionValue(node, *document);
    }
    return answer;
}

// Pieces come in reading order: the management piece, then each result followed by its files. Two
// results with 2 and 1 files give 1 + 3 + 2 = 6 pieces.
bool ImageReader::createConvertList(std::string path, ConvertList& pieces)
{
    std::unique_ptr<XcsXmlDOMDocument> document(readWorkingCopy(path));
    if (!document)
        return false;
    try {
        const KindModel& kind = kindOf(getIRule());
        brisco::SchemaMaster* schema = getSchemaMaster();
        XcsXmlNode root = document->getDocument().getDocumentElement();
        std::unique_ptr<brisco::MasterDocument> management(XmlDocumentFactory::createDocument());
        // Without a management section the list stays as it was, and the answer is still true.
        if (!brisco::PelnaXmlData::createSectionXml(*schema, kind.managementFile, management.get()))
            return true;
        // SetChildData gets elements below the root and never the root itself, so its attribute
        // has to be carried over separately.
        management->getDocument().getDocumentElement().setAttribute(DTD_VERSION_ATTRIBUTE, root.getAttribute(DTD_VERSION_ATTRIBUTE));
        std::vector<XcsXmlNode> entries;
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (!isElementNode(child))
                continue;
            if (cp932::equalsNoCase(child.getValue(), kind.resultElement))
                entries.push_back(child);
            else
                SetChildData(child.getFirstChild(), management.get(), true);
        }
        pieces.emplace_back(management.release(), kind.managementFile);
        // Every result is taken as one of WORK: the record shapes are the same in every folder.
        for (XcsXmlNode& entry : entries) {
            std::unique_ptr<brisco::MasterDocument> result(XmlDocumentFactory::createDocument());
            // A result without a section shape is skipped together with its files.
            if (!brisco::PelnaXmlData::createSectionXml(*schema, kind.work.entry, result.get()))
                continue;
            XcsXmlNode file = SetChildData(entry.getFirstChild(), result.get(), true);
            pieces.emplace_back(result.release(), kind.work.entry);
            // Starts at the first file and goes on through its siblings, as SetChildData stopped
            // there; an entry without files gives a null node and no round.
            for (; !file.isNull(); file = file.getNextSibling()) {
                if (!isElementNode(file) || !cp932::equalsNoCase(file.getValue(), kind.resultFileElement))
                    continue;
                std::unique_ptr<brisco::MasterDocument> piece(XmlDocumentFactory::createDocument());
                if (!brisco::PelnaXmlData::createSectionXml(*schema, kind.work.file, piece.get()))
                    continue;
                SetChildData(file.getFirstChild(), piece.get(), true);
                pieces.emplace_back(piece.release(), kind.work.file);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        // Core exceptions reach the caller with their message, though as the base type; anything
        // else becomes false.
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList& pieces, std::string path, bool overwrite)
{
    try {
        getHierarchy();
        std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
        XcsXmlDocument document = holder->createDocument(kindOf(getIRule()).sectionRoot);
        joinPieces(pieces, document);
        // The path serves to find the folder of the result files; the content comes from the
        // joined pieces.
        return readDocument(document.getDocumentElement(), pelna::path::parent(path), overwrite);
    } catch (...) {
        return false;
    }
}

}  // namespace surveykind
