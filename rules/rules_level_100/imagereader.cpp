#include "rules/rules_level_100/imagereader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/rules/sectiondocuments.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_level_100/assistfilereader.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/sectionentries.h"

namespace rules_level_100 {

using brisco::mediumfiles::isOneName;
using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

const char* const SURVEY_FOLDER_NAME = "SURVEY";
const char* const FILE_PATH_EX = "filepathEx";
const char* const MAKER_SOFTWARE_100 = "測量成果作成ソフトウエア情報";
constexpr unsigned FILE_REGISTER_COMMAND = 24682;

// "SURVEY/SUIJUN": the kind folder below a medium or temporary folder.
std::string kindPart()
{
    return pelna::path::join(SURVEY_FOLDER_NAME, KIND_FOLDER_NAME);
}

// The relative path of an entry's file: division, subdivision when given, name; empty when a
// part would leave its folder.
std::string relativeFilePath(const std::string& division, const std::string& subdivision, const std::string& name)
{
    if (!isOneName(division) || !isOneName(subdivision) || !isOneName(name) || name.empty())
        return {};
    std::string relative = division + "/";
    if (!subdivision.empty())
        relative += subdivision + "/";
    return relative + name;
}

bool isNamed(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && cp932::equalsNoCase(node.getValue(), name);
}

// The text of an element's first child when the element holds one.
bool firstText(const XcsXmlNode& node, std::string& text)
{
    if (node.isNull() || node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        return false;
    const XcsXmlNode first = node.getFirstChild();
    if (first.isNull())
        return false;
    text = first.getValue();
    return true;
}

// Writes each child of `parent` that holds a value into the section under its name.
void writeChildren(const XcsXmlNode& parent, XcsXmlDOMDocument& section)
{
    for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        std::string text;
        if (firstText(child, text))
            section.setXmlData(child.getValue(), text, true);
    }
}

// The n-th (from 1) subdivision record directly below the kind folder; null when there are fewer.
IPelna* subdivisionAt(TreeNode* kind, unsigned index)
{
    const std::vector<IPelna*> subdivisions = objectsFrom(kind, SUBDIVISION_FILE);
    return index >= 1 && index <= subdivisions.size() ? subdivisions[index - 1] : nullptr;
}

// The first folder or file name of the document's entries that would lead out of its folder;
// empty when every name stays inside.
std::string leavingName(const std::vector<XcsXmlNode>& entries)
{
    for (const XcsXmlNode& entry : entries) {
        for (const char* element : {DIVISION_FOLDER_ELEMENT, SUBDIVISION_FOLDER_ELEMENT, RESULT_FILE_NAME_ELEMENT}) {
            for (const XcsXmlNode& named : rules_survey_100::elementsBelow(entry, element)) {
                std::string text;
                if (firstText(named, text) && !isOneName(text))
                    return text;
            }
        }
    }
    return {};
}

// Runs the command over the bag in process, leaving no undo record.
bool runCommandInProcess(unsigned command, veltro::CommandParameter* bag)
{
    std::unique_ptr<veltro::ICommand> created = makeCommand(command, bag);
    return created && veltro::runInProcessCommand(created.get());
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : KindImageReader(rule) {}

ImageReader::~ImageReader() = default;

std::string ImageReader::schemaVersion() const
{
    return "1.0";
}

const char* ImageReader::entryElement() const
{
    return ENTRY_ELEMENT_100;
}

const char* ImageReader::fileElement() const
{
    return FILE_RECORD_ELEMENT_100;
}

rules_survey_100::KindImageReader::ReadKind ImageReader::readKind()
{
    return {SCHEMA_TYPE,
            KIND_FOLDER,
            KIND_FOLDER_NAME,
            MANAGEMENT_FILE,
            MANAGEMENT_DTD,
            {WORK_ENTRY, DATA_ENTRY, OTHRS_ENTRY},
            {WORK_FILE, DATA_FILE, OTHRS_FILE}};
}

bool ImageReader::readSection(XcsXmlNode& section, bool overwrite)
{
    return AssistFileReader(getIRule()).action(section, overwrite);
}

std::string ImageReader::kindFolderIn(const std::string& root)
{
    return pelna::path::join(root, kindPart());
}

std::vector<XcsXmlNode> ImageReader::entriesOf(XcsXmlDOMDocument* document)
{
    return rules_survey_100::elementsBelow(document->getDocument().getDocumentElement(), entryElement());
}

void ImageReader::addFilePathTag(XcsXmlDOMDocument*, XcsXmlNode& entry, const std::string& folder, std::string tag)
{
    const std::string division = getElementTextByTagName(entry, DIVISION_FOLDER_ELEMENT, true);
    const std::string subdivision = getElementTextByTagName(entry, SUBDIVISION_FOLDER_ELEMENT, false);
    for (XcsXmlNode file : rules_survey_100::elementsBelow(entry, fileElement())) {
        const std::string relative =
            relativeFilePath(division, subdivision, getElementTextByTagName(file, RESULT_FILE_NAME_ELEMENT, true));
        // The file as it stands below the folder (any case of its names, never through a link);
        // where it is missing, the place it would have, for the check to report.
        std::string path;
        if (!relative.empty()) {
            path = brisco::mediumfiles::locate(folder, relative);
            if (path.empty())
                path = brisco::mediumfiles::missingPath(folder, relative);
        }
        rules_survey_100::putPathElement(file, tag, path, false);
    }
}

std::string ImageReader::unlistedFilePath(brisco::ReadFileMap&, const std::string& relative, const std::string&)
{
    return relative;
}

void ImageReader::addFilePathTag(XcsXmlDOMDocument*, XcsXmlNode& entry, brisco::ReadFileMap& files)
{
    const std::string division = getElementTextByTagName(entry, DIVISION_FOLDER_ELEMENT, true);
    const std::string subdivision = getElementTextByTagName(entry, SUBDIVISION_FOLDER_ELEMENT, false);
    for (XcsXmlNode file : rules_survey_100::elementsBelow(entry, fileElement())) {
        const std::string name = getElementTextByTagName(file, RESULT_FILE_NAME_ELEMENT, true);
        const std::string relative = relativeFilePath(division, subdivision, name);
        std::string path;
        if (!relative.empty()) {
            const std::string key = pelna::path::join(kindPart(), relative);
            const auto found = files.find(key);
            path = found != files.end() && found->second ? found->second->path
                                                         : unlistedFilePath(files, key, relative);
        }
        rules_survey_100::putPathElement(file, FILE_PATH_ELEMENT, path, false);
    }
}

bool ImageReader::exchangeTag(XcsXmlDOMDocument* document)
{
    XcsXmlNodeList entries = document->getDocument().getElementsByTagName(entryElement());
    // Until 1.10 the renaming leaves the subdivision information as it is.
    return AssistFileReader(getIRule()).exchangeTag(entries, false);
}

bool ImageReader::getPelnaID(std::string name, std::string value, unsigned& entryType, unsigned& fileType)
{
    if (!cp932::equalsNoCase(name, DIVISION_FOLDER_ELEMENT))
        return true;
    if (value == "WORK" || value == "DATA") {
        entryType = WORK_ENTRY;
        fileType = WORK_FILE;
        return true;
    }
    if (value == "OTHRS") {
        entryType = OTHRS_ENTRY;
        fileType = OTHRS_FILE;
        return true;
    }
    return false;
}

void ImageReader::addSaikubunTag(TreeNode* entryNode)
{
    IPelna* entry = entryNode ? entryNode->getReference() : nullptr;
    brisco::PelnaXmlData* data = recordOf(entry);
    if (!data)
        return;
    const std::string name = data->getData(RESULT_NAME_ELEMENT);
    const std::string parentPath = data->getData(GROUP_FOLDER_ELEMENT) + "/" + data->getData(DIVISION_FOLDER_ELEMENT);
    eachNumberedClass(parentPath, name, [&](SurveyClassMasterOperator&, const std::string&, std::size_t position) {
        TreeNode* first = entryNode->getFirstChild();
        const std::string firstName = first && first->getReference() ? first->getReference()->getName() : std::string();
        const char character = position < firstName.size() ? firstName[position] : '\0';
        const unsigned index = SurveyClassMasterOperator::getQuestionIndex(character);
        if (index == 0)
            return true;
        if (IPelna* subdivision = subdivisionAt(getBaseNode(), index))
            runCommandInProcess(XML_UPDATE_COMMAND, newUpdateBag(entry, SUBDIVISION_INFO_ELEMENT, subdivision->getName()));
        return true;
    });
}

void ImageReader::registManualFiles(const std::string& mediumFolder)
{
    TreeNode* base = getBaseNode();
    if (!base)
        return;
    brisco::PelnaIDFilter filter(WORK_FOLDER, true);
    brisco::NodeIterator walk(base, true, &filter);
    TreeNode* work = walk.getNext();
    if (!work || !work->getReference())
        return;
    // The medium's WORK folder whatever the case of its names; links are never followed.
    const std::string folder = brisco::mediumfiles::locate(mediumFolder, pelna::path::join(kindPart(), "WORK"));
    std::vector<std::pair<std::string, bool>> entries;
    if (folder.empty() || !brisco::mediumfiles::listFolder(folder, entries))
        return;
    std::sort(entries.begin(), entries.end());
    for (const auto& [name, isFolder] : entries) {
        if (isFolder)
            continue;
        veltro::CommandParameter* bag = newBag(FILE_REGISTER_COMMAND, work->getReference());
        bag->setParameter("Path", new std::string(pelna::path::join(folder, name)), nullptr);
        bag->setParameter("ReadImage", new bool(true), nullptr);
        runCommandInProcess(FILE_REGISTER_COMMAND, bag);
    }
}

XcsXmlDOMDocument* ImageReader::loadCopy(const std::string& path)
{
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temporary = preparation.getTemporaryPath();
    // Without a read folder the copies would land in the working folder.
    if (temporary.empty())
        throw brisco::PelnaCoreException();
    // The read folder stays for the whole read: a second file finds its kind folder made.
    const std::string folder = pelna::path::join(temporary, kindPart());
    const DWORD existing = GetFileAttributes(folder.c_str());
    if ((existing == INVALID_FILE_ATTRIBUTES || !(existing & FILE_ATTRIBUTE_DIRECTORY)) &&
        !preparation.createDirectoryForce(folder, true))
        throw brisco::PelnaCoreException();
    const std::string copy = copyXML(path, temporary);
    copyDTD(temporary);
    return tarnel::XmlReadHelper::XmlValidateRead(copy);
}

bool ImageReader::refusesNames(const std::vector<XcsXmlNode>& entries)
{
    const std::string leaving = leavingName(entries);
    if (leaving.empty())
        return false;
    tarnel::XmlReadHelper::ReadXmlSeriousError("管理ファイルの名前がフォルダの外を指しています: " + leaving);
    return true;
}

bool ImageReader::readDocument(XcsXmlDOMDocument* document, const std::string& folder, bool flag)
{
    try {
        std::vector<XcsXmlNode> entries = entriesOf(document);
        if (refusesNames(entries))
            return false;
        for (XcsXmlNode& entry : entries)
            addFilePathTag(document, entry, folder, FILE_PATH_EX);
        exchangeTag(document);
        for (XcsXmlNode& entry : entries)
            addFilePathTag(document, entry, folder, FILE_PATH_ELEMENT);
        XcsXmlNode root = document->getDocument().getDocumentElement();
        readSection(root, flag);
        addSaikubunTags(OTHRS_ENTRY, true);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> document(loadCopy(path));
    if (!readDocument(document.get(), pelna::path::parent(path), info && info->flag))
        return false;
    const std::size_t survey = path.rfind(SURVEY_FOLDER_NAME);
    try {
        registManualFiles(path.substr(0, survey == std::string::npos ? 0 : survey));
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readAllImage(std::string mediaFolder, std::string tempFolder, brisco::ReadFileMap& files, unsigned,
                               unsigned)
{
    getHierarchy();
    // A medium of the delivery without the levelling kind (the files of other guidelines on a
    // later disk) has nothing of it to read; that is no failure of the read.
    const std::string management = pelna::path::join(pelna::path::join(tempFolder, kindPart()), getXMLName());
    if (GetFileAttributes(management.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    copyDTD(tempFolder);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(management));
    try {
        std::vector<XcsXmlNode> entries = entriesOf(document.get());
        if (refusesNames(entries))
            return false;
        for (XcsXmlNode& entry : entries)
            addFilePathTag(document.get(), entry, files);
        XcsXmlNode root = document->getDocument().getDocumentElement();
        readSection(root, true);
        addSaikubunTags(OTHRS_ENTRY, true);
        registManualFiles(mediaFolder);
        addMediaRole(files);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        std::list<std::string> errors;
        if (!document->load(path, errors, false))
            throw brisco::PelnaCoreException();
        return readAssistSection(*document, info);
    } catch (...) {
        return false;
    }
}

bool ImageReader::createConvertList(std::string path, ConvertList& list)
{
    getHierarchy();
    std::unique_ptr<XcsXmlDOMDocument> source(loadCopy(path));
    try {
        brisco::SchemaMaster* schema = getSchemaMaster();
        if (!schema)
            return false;
        XcsXmlNode root = source->getDocument().getDocumentElement();
        XcsXmlNode cursor = root.getFirstChild();
        std::unique_ptr<XcsXmlDOMDocument> kind = brisco::newSectionDocument(*schema, MANAGEMENT_FILE);
        if (!kind)
            return true;
        XcsXmlNode top = kind->getDocument().getDocumentElement();
        XcsXmlNode kindRoot = isNamed(top, "SUIJUN") ? top : getFirstElementByTagName(top, "SUIJUN");
        if (kindRoot.isNull())
            kindRoot = top;
        kindRoot.setAttribute("DTD_version", root.getAttribute("DTD_version"));
        if (isNamed(cursor, SOFTWARE_ELEMENT)) {
            writeChildren(cursor, *kind);
            cursor = cursor.getNextSibling();
        }
        // The result information: its count into the kind's record, its entries listed apart.
        XcsXmlNode entry;
        if (!cursor.isNull()) {
            XcsXmlNode count = cursor.getFirstChild();
            std::string text;
            if (firstText(count, text))
                kind->setXmlData(count.getValue(), text, true);
            entry = count.isNull() ? XcsXmlNode() : count.getNextSibling();
            cursor = cursor.getNextSibling();
        }
        if (!cursor.isNull())
            writeChildren(cursor, *kind);
        list.emplace_back(kind.release(), MANAGEMENT_FILE);

        for (; !entry.isNull(); entry = entry.getNextSibling()) {
            std::unique_ptr<XcsXmlDOMDocument> entryDocument = brisco::newSectionDocument(*schema, WORK_ENTRY);
            if (!entryDocument)
                continue;
            unsigned entryType = 0;
            unsigned fileType = 0;
            XcsXmlNode software;
            XcsXmlNode firstFile;
            for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                if (isNamed(child, MAKER_SOFTWARE_100)) {
                    software = child;
                    continue;
                }
                std::string value;
                if (!firstText(child, value) || !getPelnaID(child.getValue(), value, entryType, fileType))
                    continue;
                if (isNamed(child, FILE_RECORD_ELEMENT_100)) {
                    firstFile = child;
                    break;
                }
                entryDocument->setXmlData(child.getValue(), value, true);
            }
            if (!software.isNull())
                writeChildren(software, *entryDocument);
            list.emplace_back(entryDocument.release(), entryType);
            for (XcsXmlNode file = firstFile; !file.isNull(); file = file.getNextSibling()) {
                std::unique_ptr<XcsXmlDOMDocument> fileDocument = brisco::newSectionDocument(*schema, WORK_FILE);
                if (!fileDocument)
                    continue;
                writeChildren(file, *fileDocument);
                list.emplace_back(fileDocument.release(), fileType);
            }
        }
        return true;
    } catch (const brisco::PelnaCoreException& e) {
        throw brisco::PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

}  // namespace rules_level_100
