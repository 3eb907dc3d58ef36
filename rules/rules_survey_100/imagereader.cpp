/*
 * Reads the SURVEY part of a delivery image back into the project tree. The management file is
 * validated against the DTD of the rule's edition, its root element goes to AssistFileReader, and
 * the files in the DOC folder are then registered through a command and given their file name and
 * class. Reading a whole image ends by tying the tree's objects to the medium's files, which needs
 * the objects to be in the tree already. The edition, looked up from the rule, decides the schema
 * version, the XML elements filled in and whether the 1.00 sub-folders take part.
 */
#include "rules/rules_survey_100/imagereader.h"

#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "design/xmlreadhelper.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::mediumfiles::folderOrName;
using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned SURVEY_SCHEMA = 5;
using survey100ids::FILE_REGISTER_COMMAND;
constexpr const char* SURVEY_DIRECTORY = "SURVEY";
constexpr const char* DOC_DIRECTORY = "DOC";

const std::string& versionName(const SurveyEdition& edition)
{
    return edition.schemaVersion;
}

// The 1.00 sub-folders of the route, river and land kinds and the element naming their files.
const char* otherResultElement(unsigned type)
{
    switch (type) {
    case 6067:
    case 6069:
    case 6071:
        return "路線測量成果ファイル名";
    case 6074:
    case 6076:
    case 6078:
        return "河川測量成果ファイル名";
    case 6081:
    case 6083:
    case 6085:
        return "用地測量成果ファイル名";
    default:
        return nullptr;
    }
}

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

ImageReader::~ImageReader() = default;

const SurveyEdition& ImageReader::edition()
{
    return editionOf(getIRule());
}

unsigned ImageReader::getSchemaType()
{
    return SURVEY_SCHEMA;
}

// Null when there is no schema manager, no schema under this number, or no version with the
// edition's name. The copy methods pass the result on unchecked.
brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    auto* schemas = brisco::CoreMain::getSchemaMasterManager(brisco::CoreMain::getActiveProductID());
    brisco::SchemaVersions* versions = schemas ? schemas->getSchema(SURVEY_SCHEMA) : nullptr;
    return versions ? versions->getSchemaVersion(versionName(edition())) : nullptr;
}

std::string ImageReader::copyXML(std::string source, std::string root)
{
    return brisco::imagereadfiles::copyManagementFile(getSchemaMaster(), source, folderOrName(root, SURVEY_DIRECTORY));
}

bool ImageReader::copyDTD(std::string root)
{
    // This edition's DTD replaces whatever DTD of that name an earlier read left.
    return brisco::imagereadfiles::copySchemaFile(getSchemaMaster(), folderOrName(root, SURVEY_DIRECTORY), true);
}

// Puts the management file and the edition's DTD into one temporary read folder and answers the
// path of the XML copy. The answer is empty when there is no read folder, and nothing is copied
// then.
std::string ImageReader::workCopy(const std::string& path)
{
    const std::string temp = brisco::imagereadfiles::readFolder(SURVEY_DIRECTORY);
    if (temp.empty())
        return std::string();
    const std::string copy = copyXML(path, temp);
    copyDTD(temp);
    return copy;
}

// Expects the management file in the work folder already; only the DTD is put there here. The
// validating read needs that DTD, so it is copied first. Document files are taken from the image
// folder, not from the work folder.
bool ImageReader::readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files,
                               unsigned, unsigned)
{
    getHierarchy();
    copyDTD(workFolder);
    const std::string work = pelna::path::join(folderOrName(workFolder, SURVEY_DIRECTORY), getXMLName());
    // An image without SURVEY.XML holds no survey data.
    if (GetFileAttributes(work.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // The document is owned here and must outlive root, which is handed to AssistFileReader. Only
    // what is thrown inside the try block becomes a false answer.
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(work));
    try {
        XcsXmlNode root = document->getDocument().getDocumentElement();
        AssistFileReader(getIRule()).action(root, true);
        registDocFiles(folderOrName(imageFolder, SURVEY_DIRECTORY));
        // Must stay last: it walks the tree as it stands, so a document registered afterwards
        // would get no medium role.
        addMediaRole(files);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    // The file is always read beside this edition's DTD, never beside the medium's.
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(workCopy(path)));
    try {
        XcsXmlNode root = document->getDocument().getDocumentElement();
        // A null info counts as a cleared flag, whereas readAllImage always passes true.
        AssistFileReader(getIRule()).action(root, info && info->flag);
        // The documents are looked for beside the original file, because the work copy has only
        // the DTD with it. With path "/m/SURVEY/SURVEY.XML" the parent "/m/SURVEY" is passed, and
        // its DOC folder is searched.
        registDocFiles(pelna::path::parent(path));
        return true;
    } catch (...) {
        return false;
    }
}

// Reads without validation and uses only the section found for the survey folder; without that
// section the answer is false. No document files are registered on this path.
bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlNoneValidateRead(path));
    try {
        XcsXmlNode section;
        if (!brisco::imagereadfiles::findAssistSection(*document, SURVEY_FOLDER, section))
            return false;
        return AssistFileReader(getIRule()).action(section, info && info->flag);
    } catch (...) {
        return false;
    }
}

// Registers one file below the folder by running the register command in process, then finds the
// new object by the ID the command leaves in its parameter. Null means that no object was
// reported; a command that can't be created throws instead.
IPelna* ImageReader::registerFile(IPelna* folder, const std::string& path)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(FILE_REGISTER_COMMAND));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* parameter = new veltro::CommandParameter(command->getType());
    command->setParameter(parameter);
    parameter->setTarget(folder);
    parameter->setParameter("Path", new std::string(path), nullptr);
    parameter->setParameter("ReadImage", new bool(true), nullptr);
    utils->inProcessCommand(command.get());
    // The list holds untyped pointers. The first is read as an unsigned ID while the command is
    // still alive, and further entries are ignored.
    std::list<void*>* created = command->getParameter()->getParameter("ObjectID");
    if (!created || created->empty() || !created->front())
        return nullptr;
    return getIPelna(*static_cast<unsigned*>(created->front()));
}

// False when the tree has no base node or no document folder, or when the class master can't be
// loaded. A medium without readable DOC entries is no failure and gives true.
bool ImageReader::registDocFiles(const std::string& surveyFolder)
{
    TreeNode* base = getBaseNode();
    if (!base)
        return false;
    brisco::PelnaIDFilter docFilter(DOC_FOLDER, true);
    brisco::NodeIterator walk(base, true, &docFilter);
    TreeNode* docNode = walk.getNext();
    if (!docNode || !docNode->getReference())
        return false;
    IPelna* docFolder = docNode->getReference();
    const SurveyEdition& survey = edition();
    // Nothing behind a link is listed: the log tab names it.
    const std::string folder = tarnel::XmlReadHelper::MediumFolder(surveyFolder, DOC_DIRECTORY);
    std::vector<std::pair<std::string, bool>> entries;
    if (!tarnel::XmlReadHelper::MediumEntries(folder, entries))
        return true;
    const unsigned kindSpecial = survey.oneHundredScheme ? DOCUMENT_KIND_100 : DOCUMENT_KIND;
    for (const auto& [name, isFolder] : entries) {
        // Only files lying directly in DOC are registered; sub-folders are not entered.
        if (isFolder)
            continue;
        IPelna* document = registerFile(docFolder, pelna::path::join(folder, name));
        brisco::PelnaXmlData* record = document ? getPelnaXmlData(document->getID()) : nullptr;
        if (!record)
            continue;
        // The 1.00 scheme keeps the name exactly as it stands on the medium. The other editions
        // store the object's image name instead, read after the class has been set.
        if (survey.oneHundredScheme)
            record->setData(vanto::DesignCommonFunction::getXMLSpecialElement(document, DOCUMENT_FILE_NAME), name);
        auto* masters =
            brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        // The class is looked up by the file name without its extension: "survey01.pdf" is
        // searched as "SURVEY01".
        SurveyClassMasterOperator classes(
            masters->getMaster({brisco::CoreMain::getActiveProductID(), SURVEY_CLASS_MASTER}), false);
        if (!classes.initData())
            return false;
        // Names on a medium may stand in lower case; the class master's are upper case.
        record->setData(vanto::DesignCommonFunction::getXMLSpecialElement(document, kindSpecial),
                        classes.findClassNameByRegulation(cp932::toUpper(pelna::path::stem(name))));
        if (!survey.oneHundredScheme)
            record->setData(vanto::DesignCommonFunction::getXMLSpecialElement(document, DOCUMENT_FILE_NAME),
                            document->getImageName());
    }
    return true;
}

// Does for the 1.00 route, river and land folders what registDocFiles does for DOC; other editions
// have nothing to do here. A missing tree or folder is passed over, so the answer is true in every
// case.
bool ImageReader::registOtherFiles(const std::string& surveyFolder)
{
    if (!edition().oneHundredScheme)
        return true;
    TreeNode* base = getBaseNode();
    if (!base)
        return true;
    brisco::NodeIterator walk(base, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        const char* element = object ? otherResultElement(object->getType().pelnaID) : nullptr;
        TreeNode* parent = node->getParentNode();
        if (!element || !parent || !parent->getReference())
            continue;
        // The medium's path is built from the names in the tree: survey folder, then the parent's
        // name, then the folder's own. The names on the medium must therefore match those of the
        // tree objects.
        const std::string folder = tarnel::XmlReadHelper::MediumFolder(
            tarnel::XmlReadHelper::MediumFolder(surveyFolder, parent->getReference()->getName()), object->getName());
        std::vector<std::pair<std::string, bool>> entries;
        if (!tarnel::XmlReadHelper::MediumEntries(folder, entries))
            continue;
        for (const auto& [name, isFolder] : entries) {
            if (isFolder)
                continue;
            IPelna* file = registerFile(object, pelna::path::join(folder, name));
            if (brisco::PelnaXmlData* record = file ? getPelnaXmlData(file->getID()) : nullptr)
                record->setData(element, name);
        }
    }
    return true;
}

// Replaces whatever the set held. The 1.00 numbers are each one above a folder type in
// otherResultElement, so a new folder type there needs its counterpart here for addMediaRole to
// reach it.
void ImageReader::setPelnaID(std::set<unsigned>& ids)
{
    ids = {SURVEY_XML, SURVEY_DTD, DOCUMENT_FILE};
    if (edition().oneHundredScheme)
        ids.insert({6068, 6070, 6072, 6075, 6077, 6079, 6082, 6084, 6086});
}

bool ImageReader::IsXMLorDTD(unsigned typeId)
{
    return typeId == SURVEY_XML || typeId == SURVEY_DTD;
}

// addMediaRole searches an upper-cased path for this name, so it has to be upper case itself.
std::string ImageReader::getRegFolder()
{
    return SURVEY_DIRECTORY;
}

unsigned ImageReader::getRegPelnaID()
{
    return SURVEY_FOLDER;
}

// Gives each object of the listed types a key relative to the medium and passes it on with the
// file map. The XML and DTD get parent name, slash and image name; real files get the tail of
// their path. An object that is neither goes on with an empty key.
void ImageReader::addMediaRole(brisco::ReadFileMap& files)
{
    TreeNode* base = getBaseNode();
    std::set<unsigned> ids;
    setPelnaID(ids);
    if (!base)
        return;
    const std::string folder = getRegFolder();
    brisco::PelnaIdSetFilter filter(ids);
    brisco::NodeIterator walk(base, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        std::string key;
        if (IsXMLorDTD(object->getType().pelnaID)) {
            TreeNode* parent = node->getParentNode();
            key = (parent && parent->getReference() ? parent->getReference()->getName() : std::string()) + "/" +
                  object->getImageName();
        } else if (object->hasRole(brisco::ROLE_REALFILE)) {
            // The cast to a reference throws if the role is of another class, and readAllImage
            // then answers false.
            key = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            // The path from the last SURVEY folder on, whatever its case on the medium.
            const std::size_t at = cp932::toUpper(key).rfind("/" + folder + "/");
            // The offset comes from the upper-cased copy but cuts the original, so upper-casing
            // must keep the byte length. "/m/Survey/DOC/a.pdf" matches at 2 and becomes
            // "Survey/DOC/a.pdf", case kept. Without a match the full path stays the key.
            if (at != std::string::npos)
                key = key.substr(at + 1);
        }
        brisco::imagereadfiles::addMediumRole(*object, files, key, false);
    }
}

}  // namespace rules_survey_100
