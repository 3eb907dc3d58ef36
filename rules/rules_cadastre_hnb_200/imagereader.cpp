/*
 * Brings a cadastral management file into the project, from a single medium, a set of media, a
 * project file or joined pieces. The file's entries first get the paths of their result files,
 * then the section reader puts them into the tree, and last the OTHRS records get the subdivision
 * they belong to. That order matters, because the section reader needs the paths and the last step
 * works on records already in the tree. The roads differ in whether the document is validated and
 * in where the file paths come from.
 */
#include "rules/rules_cadastre_hnb_200/imagereader.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/imagereadfiles.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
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
#include "rules/rules_cadastre_hnb_200/assistfilereader.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindsection.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/sectionentries.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_cadastre_hnb_200 {

using brisco::mediumfiles::isOneName;
using brisco::mediumfiles::folderOrName;
using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr const char* SURVEY_DIRECTORY = "SURVEY";
constexpr const char* KIND_VERSION = "2.0";

}  // namespace

ImageReader::ImageReader(brisco::IRule* rule) : KindImageReader(rule) {}

ImageReader::~ImageReader() = default;

std::string ImageReader::schemaVersion() const
{
    return KIND_VERSION;
}

TreeNode* ImageReader::getBaseNode()
{
    // Looked up anew on each call, so a kind folder that comes into being during the reading is
    // found.
    return findKindFolderNode();
}

rules_survey_100::KindImageReader::ReadKind ImageReader::readKind()
{
    ReadKind kind{KIND_SCHEMA, KIND_FOLDER, KIND_FOLDER_NAME, KIND_XML, KIND_DTD, {}, {}};
    for (unsigned k = 0; k < RESULT_KINDS; ++k) {
        kind.resultEntries.insert(resultRecordOf(k));
        kind.resultFiles.insert(resultFileOf(k));
    }
    return kind;
}

bool ImageReader::readSection(XcsXmlNode& root, bool overwrite)
{
    return AssistFileReader(getIRule()).action(root, overwrite);
}

// Writes the full path of each file of an entry into the given element. With class folder "WORK",
// subfolder "ITPITU_A" and name "ITAZU01.PDF", the path is the kind folder followed by
// WORK/ITPITU_A/ITAZU01.PDF; without a subfolder that part drops out.
void ImageReader::addFilePathTag(XcsXmlNode& entry, const std::string& folder, const std::string& tag)
{
    const std::string classFolder = getElementTextByTagName(entry, section::RESULT_CLASS, true);
    const std::string subFolder = getElementTextByTagName(entry, section::SUBDIVISION_FOLDER, false);
    // Both folder names have to be single names, or every file of the entry gets an empty path.
    const bool plain = isOneName(classFolder) && isOneName(subFolder);
    std::string base = pelna::path::join(folder, classFolder);
    if (!subFolder.empty())
        base = pelna::path::join(base, subFolder);
    std::set<std::string> named;
    for (XcsXmlNode file : rules_survey_100::elementsBelow(entry, section::FILE_ENTRY)) {
        const std::string name = getElementTextByTagName(file, section::FILE_NAME, true);
        // A name that would leave the kind folder names no file: the reader refuses it. A file
        // behind a link is never taken and is left out of the section: the log tab names the
        // link once, and the section reader gives no other cause for it.
        const bool one = plain && isOneName(name) && !name.empty();
        const std::string relative = classFolder + (subFolder.empty() ? "" : "/" + subFolder) + "/" + name;
        const std::string link = one ? brisco::mediumfiles::linkOnTheWay(folder, relative) : std::string();
        if (!link.empty()) {
            // The method runs twice over an entry, and only the PATH run reports the link and
            // removes the file. The earlier PATH_EX run just leaves an empty path, so that the
            // link is not logged twice. Several files behind one link give one message for the
            // entry.
            if (tag == std::string(section::PATH)) {
                if (named.insert(link).second)
                    tarnel::XmlReadHelper::ReadLinkError(link);
                file.getParentNode().removeChild(file);
                continue;
            }
            rules_survey_100::putPathElement(file, tag, "", true);
            continue;
        }
        rules_survey_100::putPathElement(file, tag, one ? pelna::path::join(base, name) : "", true);
    }
}

// Gives a record without subdivision the one its first file's name points to. Nothing is written
// when the record already has a subdivision, has no named file, or no folder of that name stands
// directly below the kind folder.
void ImageReader::addSaikubunTag(TreeNode* node)
{
    IPelna* record = node ? node->getReference() : nullptr;
    if (!record)
        return;
    const std::string resultName = elementValue(record, section::RESULT_NAME);
    const std::string classFolder = elementValue(record, section::RESULT_CLASS);
    const std::string division = elementValue(record, section::DIVISION);
    eachNumberedClass(division + "/" + classFolder, resultName, [&](SurveyClassMasterOperator& classes,
                                                                    const std::string& regulation, std::size_t question) {
        if (!elementValue(record, section::SUBDIVISION_INFO).empty())
            return false;
        // The regulation up to and including its "?" finds the class, and the file name's
        // character at the place of the "?" is appended. For "AB?01.PDF" and the file "ABC01.PDF"
        // the search uses "AB?", and a class name N becomes NC. A file name too short to reach
        // that place leaves the class name as it is.
        std::string subdivision = classes.findClassName(
            classes.findFirstParentPathByRegulation(regulation.substr(0, question + 1)), SurveyClassMasterOperator::SVY_LEVEL_3);
        TreeNode* first = node->getFirstChild();
        const std::string fileName = first ? elementValue(first->getReference(), section::FILE_NAME) : std::string();
        if (fileName.empty())
            return false;
        if (question < fileName.size())
            subdivision += fileName.substr(question, 1);
        TreeNode* kind = getBaseNode();
        for (TreeNode* child = kind ? kind->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
            IPelna* object = child->getReference();
            if (!object || object->getName() != subdivision)
                continue;
            surveykind::updateElement(record, section::SUBDIVISION_INFO, object->getName());
            break;
        }
        return true;
    });
}

bool ImageReader::readDocument(XcsXmlNode root, const std::string& folder, bool flag, bool mainNodesOnly)
{
    try {
        // The first run provides PATH_EX before exchangeTag works on the entries. The entries are
        // then walked again, so that PATH is built from the names as they stand after the
        // exchange.
        for (XcsXmlNode entry : rules_survey_100::elementsBelow(root, section::ENTRY))
            addFilePathTag(entry, folder, section::PATH_EX);
        XcsXmlNodeList entries = root.getElementsByTagName(section::ENTRY);
        AssistFileReader reader(getIRule());
        reader.exchangeTag(entries);
        for (XcsXmlNode entry : rules_survey_100::elementsBelow(root, section::ENTRY))
            addFilePathTag(entry, folder, section::PATH);
        reader.action(root, flag);
        // Has to follow the section reader, since it looks for the records and the subdivision
        // folders in the tree.
        addSaikubunTags(OTHRS_RECORD, mainNodesOnly);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info)
{
    getHierarchy();
    brisco::ImageReadDataCreater preparation(brisco::CoreMain::getActiveProductID());
    const std::string temporary = preparation.getTemporaryPath();
    // Without a read folder the copy would land in the working folder.
    if (temporary.empty())
        return false;
    std::error_code ignored;
    // Errors go into the unused code instead of being thrown; a folder that already exists is no
    // error.
    std::filesystem::create_directories(pelna::path::join(pelna::path::join(temporary, SURVEY_DIRECTORY), KIND_FOLDER_NAME),
                                        ignored);
    const std::string copy = copyXML(path, temporary);
    copyDTD(temporary);
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(copy));
    // The validated document is the copy beside the DTD, but the result files are looked for
    // beside the original, hence the parent of the given path. A null info counts as a flag that
    // is not set.
    return readDocument(document->getDocument().getDocumentElement(), pelna::path::parent(path), info && info->flag, true);
}

bool ImageReader::readAllImage(std::string, std::string xmlRoot, brisco::ReadFileMap& files, unsigned, unsigned)
{
    getHierarchy();
    copyDTD(xmlRoot);
    brisco::SchemaMaster* version = getSchemaMaster();
    // The schema gives the management file's name, so without one there is nothing to look for.
    if (!version)
        return false;
    const std::string management = pelna::path::join(kindFolderIn(xmlRoot), version->getXMLName());
    if (GetFileAttributes(management.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    // Stands before the try block, so an exception from the validation reaches the caller, while
    // later ones turn into false.
    std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlValidateRead(management));
    try {
        XcsXmlNode root = document->getDocument().getDocumentElement();
        // The paths come from the map of files found on the media, not from one folder, because
        // the files may lie on several media.
        for (XcsXmlNode entry : rules_survey_100::elementsBelow(root, section::ENTRY))
            addListedPaths(entry, files,
                           {section::RESULT_CLASS, section::SUBDIVISION_FOLDER, section::FILE_ENTRY, section::FILE_NAME});
        readSection(root, true);
        addSaikubunTags(OTHRS_RECORD, false);
        addMediaRole(files);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReader::readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info)
{
    try {
        // Read without validation, since the kind's section is only one part of the project file.
        std::unique_ptr<XcsXmlDOMDocument> document(tarnel::XmlReadHelper::XmlNoneValidateRead(path));
        return readAssistSection(*document, info);
    } catch (...) {
        return false;
    }
}

bool ImageReader::readConvertFile(ConvertList& pieces, std::string path, bool flag)
{
    getHierarchy();
    // The pieces are joined under a new root element in memory. The given path is not opened here;
    // it only tells the folder in which the result files are looked for.
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(section::ROOT);
    joinPieces(pieces, document);
    return readDocument(document.getDocumentElement(), pelna::path::parent(path), flag, false);
}

}  // namespace rules_cadastre_hnb_200
