/*
 * Reads a survey kind's XML section back into the object tree. action walks the root's elements
 * and readChild sends them to setBaseInfo, which fills the management record, or to setSeikaInfo,
 * which finds or makes a result entry and registers its files. Registration runs in-process
 * commands and takes the new object's ID from their bags. The reader also edits the XML as it
 * goes, because the copy that closes setSeikaInfo takes its values from the same nodes; the
 * relation and path steps must therefore come before that copy.
 */
#include "rules/surveykind/assistfilereader.h"

#include <list>
#include <memory>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_survey_100/assistfilereader.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveyfileregister.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr const char* FILE_NAME = "測量成果ファイル名";
constexpr const char* FILE_PATH = "filepath";
constexpr const char* FILE_PATH_EX = "filepathEx";
constexpr const char* OTHRS = "OTHRS";

bool isElement(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : SectionReaderSteps(rule) {}

AssistFileReader::~AssistFileReader() = default;

unsigned AssistFileReader::baseFolderType()
{
    return kindOf(getIRule()).kindFolder;
}

// A null root, or one whose name is not this kind's section root, is refused before any element is
// read. An exception from a step below ends the walk and answers false; what was registered or
// copied until then is not rolled back here.
bool AssistFileReader::action(XcsXmlNode& root, bool overwrite)
{
    if (root.isNull() || root.getValue() != kindOf(getIRule()).sectionRoot)
        return false;
    getHierarchy();
    bool result = true;
    try {
        for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            // readChild stands left of && so that it runs even after an earlier child failed: if
            // the first of three elements fails, the other two are still read and the result stays
            // false.
            if (isElement(child))
                result = readChild(child, overwrite) && result;
        }
    } catch (...) {
        return false;
    }
    return result;
}

// An element that is neither management data nor a result counts as success, so unknown children
// do not make the section fail.
bool AssistFileReader::readChild(XcsXmlNode& child, bool overwrite)
{
    const std::string name = child.getValue();
    if (name == "ソフトウェア情報" || name == "その他")
        return setBaseInfo(child.getFirstChild(), overwrite);
    if (name == kindOf(getIRule()).resultElement)
        return setSeikaInfo(child, overwrite);
    return true;
}

bool AssistFileReader::setBaseInfo(const XcsXmlNode& node, bool overwrite)
{
    PelnaXmlData* record = findPelnaXmlData(getBaseNode(), kindOf(getIRule()).managementFile, 0);
    if (!record)
        return false;
    return copyValues(node, record, overwrite, false);
}

bool AssistFileReader::copyValues(const XcsXmlNode& node, PelnaXmlData* record, bool overwrite, bool recursive)
{
    return setNodeValues(node, record, overwrite, recursive);
}

bool AssistFileReader::acceptsFile(IPelna*, const std::string&)
{
    return true;
}

bool AssistFileReader::setNodeValues(const XcsXmlNode& node, PelnaXmlData* record, bool overwrite, bool recursive)
{
    return rules_survey_100::copyTextElements(node, record, overwrite, recursive, rules_survey_100::HeldValue::FIRST);
}

// A null answer makes setSeikaInfo register a new entry, so outside OTHRS the reader goes through
// the register command for each result it reads.
PelnaXmlData* AssistFileReader::findOtherVirtualFile(IPelna* folder, std::string name)
{
    if (!folder || folder->getName() != OTHRS)
        return nullptr;
    return rules_survey_100::unnumberedRecordNamed(folder, folderPathOf(folder), name);
}

// An empty path is left out of the bag rather than passed on as an empty string. A command without
// a bag throws, which action turns into a failed section, while an ObjectID of 0 gives null and
// costs the caller just this one file.
PelnaXmlData* AssistFileReader::doFileRegister(IPelna* parent, const std::string& path)
{
    veltro::CommandParameter* bag = newBag(FILE_REGISTER);
    bag->setTarget(parent);
    bag->setParameter("ReadImage", new bool(true), nullptr);
    if (!path.empty())
        bag->setParameter("Path", new std::string(path), nullptr);
    InProcessCommand regist(FILE_REGISTER, bag);
    if (!regist.bag())
        throw brisco::PelnaCoreException();
    regist.run();
    const unsigned id = idOf(regist.bag(), "ObjectID");
    return id ? getPelnaXmlData(id) : nullptr;
}

PelnaXmlData* AssistFileReader::doVirtualFileRegister(IPelna* folder, const std::string& name, bool unrelated)
{
    veltro::CommandParameter* bag = newBag(VIRTUAL_FILE_REGISTER);
    bag->setTarget(folder);
    if (!name.empty())
        bag->setParameter("Rename", new std::string(name), nullptr);
    // The key is put in only for an unrelated entry, with the ID 0; otherwise it is absent from
    // the bag.
    if (unrelated)
        bag->setParameter(rules_survey_100::UNRELATED_RESULT_KEY, new unsigned(0), nullptr);
    InProcessCommand regist(VIRTUAL_FILE_REGISTER, bag);
    if (!regist.bag())
        throw brisco::PelnaCoreException();
    regist.run();
    const unsigned id = idOf(regist.bag(), "ObjectID");
    return id ? getPelnaXmlData(id) : nullptr;
}

bool AssistFileReader::AutoRelateRegulationFolder(IPelna* subdivisionEntry, IPelna* resultEntry)
{
    return relateFile(subdivisionEntry, resultEntry);
}

// With a name in the section, a result that has no relation yet is related to the first node of
// that name under the base folder; an existing relation is left alone, and an unknown name changes
// nothing. Without a name, the result's own value is kept.
void AssistFileReader::relateSubdivision(const XcsXmlNode& entry, IPelna* result)
{
    const std::string infoElement = vanto::DesignCommonFunction::getXMLSpecialElement(result, SUBDIVISION_INFO);
    const std::string info = infoElement.empty() ? std::string() : getElementTextByTagName(entry, infoElement, false);
    if (!info.empty()) {
        if (result->hasRole(brisco::ROLE_RELATE) &&
            dynamic_cast<brisco::PelnaRelate&>(result->getRole(brisco::ROLE_RELATE)).getRelateCount() == 0) {
            brisco::ExistNameFilter filter(info);
            brisco::NodeIterator walk(getBaseNode(), true, &filter);
            if (TreeNode* owner = walk.getNext())
                AutoRelateRegulationFolder(owner->getReference(), result);
        }
        return;
    }
    // The kept value is written into the XML, not the record: the closing copy in setSeikaInfo
    // then reads it back instead of the section's empty text.
    const std::string kept = vanto::DesignCommonFunction::getXMLSpecialData(result, SUBDIVISION_INFO);
    XcsXmlNodeList found = entry.getElementsByTagName(infoElement);
    if (!infoElement.empty() && !kept.empty() && found.getLength() > 0 && !found.item(0).getFirstChild().isNull())
        found.item(0).getFirstChild().setValue(kept);
}

// The three folder names must lead to a folder, or the result fails before anything is registered.
// A single file that is refused or cannot be registered is skipped and does not change the answer.
bool AssistFileReader::setSeikaInfo(const XcsXmlNode& entry, bool overwrite)
{
    const std::string subdivision = getElementTextByTagName(entry, "測量細区分フォルダ名", false);
    const std::string category = getElementTextByTagName(entry, "測量成果区分フォルダ名", false);
    const std::string survey = getElementTextByTagName(entry, "測量区分フォルダ名", false);
    IPelna* folder = findDetailFolderId(survey, category, subdivision);
    if (!folder)
        return false;
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    std::string name;
    XcsXmlNodeList files = entry.getElementsByTagName(kindOf(getIRule()).resultFileElement);
    if (files.getLength() > 0) {
        std::string stem = getElementTextByTagName(files.item(0), FILE_NAME, false);
        // Cuts at the last dot only: "AB01.TXT" gives "AB01", and "A.B.TXT" gives "A.B".
        if (const std::size_t dot = stem.rfind('.'); dot != std::string::npos)
            stem.erase(dot);
        // The class of the entry's own kind: another kind may name its files alike.
        name = classes->findClassNameByRegulation(stem, "/SURVEY/" + survey + "/");
    }
    const std::string given = getElementTextByTagName(entry, "測量成果名称", false);
    if (name.empty())
        name = given;

    PelnaXmlData* record = findOtherVirtualFile(folder, name);
    // Remembered now, because record is set in both cases from here on and the file loop needs to
    // know whether the entry was reused.
    const bool existed = record != nullptr;
    // A result the user left related to no subdivision entry comes back so.
    if (!record)
        record = doVirtualFileRegister(folder, readEntryName(folder, name, given), namesNoSubdivision(entry));
    IPelna* result = objectOf(record);
    if (!result)
        return false;

    // Has to come before the last copy of this method, which reads the element that
    // relateSubdivision may fill in.
    relateSubdivision(entry, result);

    for (int i = 0; i < files.getLength(); ++i) {
        XcsXmlNode file = files.item(i);
        const std::string path = getElementTextByTagName(file, FILE_PATH, false);
        if (!isFileName(path)) {
            veltro::sendLogOutputItem(LogOutputItem{0, INVALID_FILENAME_ERROR_TITLE, INVALID_FILENAME_ERROR_MSG,
                                                    INVALID_FILENAME_ERROR_NOTE, {}, {}});
            continue;
        }
        if (!acceptsFile(result, path))
            continue;
        PelnaXmlData* fileRecord = doFileRegister(result, path);
        if (!fileRecord)
            continue;
        copyValues(file.getFirstChild(), fileRecord, overwrite, false);
        // A filepathEx element gives the file's path in place of filepath. The target goes to the
        // registered object and into the filepath text, and filepathEx is removed, so that the
        // recursive copy at the end meets the new path and no extra element. A filepathEx without
        // text gives an empty target.
        XcsXmlNodeList moved = file.getElementsByTagName(FILE_PATH_EX);
        if (moved.getLength() > 0) {
            XcsXmlNode elsewhere = moved.item(0);
            const std::string target = elsewhere.getFirstChild().isNull() ? std::string() : elsewhere.getFirstChild().getValue();
            IPelna* registered = objectOf(fileRecord);
            if (registered && registered->hasRole(brisco::ROLE_REALFILE))
                dynamic_cast<brisco::PelnaRealFile&>(registered->getRole(brisco::ROLE_REALFILE)).setPath(target);
            XcsXmlNodeList paths = file.getElementsByTagName(FILE_PATH);
            if (paths.getLength() > 0 && !paths.item(0).getFirstChild().isNull())
                paths.item(0).getFirstChild().setValue(target);
            file.removeChild(elsewhere);
        }
        // For a reused entry, the file name element is set from the registered object's image
        // name, after copyValues has put in the section's values.
        if (existed) {
            IPelna* registered = objectOf(fileRecord);
            if (registered)
                updateElement(registered, FILE_NAME, registered->getImageName());
        }
    }
    copyValues(entry.getFirstChild(), record, overwrite, true);
    return true;
}

}  // namespace surveykind
