/*
 * Completes a new record or folder from its place in the tree and from the record it belongs to.
 * The survey-info follow-up runs an update command in process and hands the folder ids it used
 * back to the caller's parameter. The result-record follow-up takes its folder names from the
 * parent's path, and the folder follow-up finds its record by comparing paths. The type tests give
 * the base class this kind's own types.
 */
#include "rules/rules_cadastre_hnb_200/fileregister.h"

#include <memory>
#include <optional>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindcommands.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

constexpr const char* WORK_SUBFOLDER = "SURV_WORK_SUBFOLDER";
constexpr const char* WORK_INSERT = "SURV_WORK_INSERT_SUBFOLDER";

// Splits a folder path into its names: "/A/B/C" becomes "A/B/C/" and gives A, B and C, while an
// empty path becomes "/" and gives one empty part. The first character is dropped unseen, so a
// non-empty path must start with its slash.
std::vector<std::string> pathParts(std::string path)
{
    // Without the tree's leading "/", ended by one, so that every part has its "/".
    path = (path.empty() ? path : path.substr(1)) + "/";
    std::vector<std::string> parts;
    for (std::size_t at = 0, slash; (slash = path.find('/', at)) != std::string::npos; at = slash + 1)
        parts.push_back(path.substr(at, slash - at));
    return parts;
}

}  // namespace

FileRegister::FileRegister(brisco::IRule* rule) : KindFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::isSubdivisionEntry(unsigned type)
{
    return type == SURVEY_INFO;
}

bool FileRegister::isSubFolder(unsigned type)
{
    return isResultFolder(type);
}

bool FileRegister::isResultEntry(unsigned type)
{
    return isResultRecord(type);
}

bool FileRegister::isResultFile(unsigned type)
{
    // The namespace is spelled out because the plain name would find this method itself and
    // recurse without end.
    return rules_cadastre_hnb_200::isResultFile(type);
}

bool FileRegister::actionVirtualFileRegister(IPelna* record)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, SURVEY_CLASS),
                  classes->getLevel_1_ClassName(KIND_FOLDER_NAME));

    // The subdivision's edit builds the record's folders; a re-registration (the undo of a
    // removal) hands it the ids its WORK folder had.
    const std::string element = DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION);
    veltro::CommandParameter* bag = newBag(XML_UPDATE_COMMAND, record);
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(record->getImageName()), nullptr);
    const unsigned* folder = veltro::getFirstParameter<unsigned>(m_parameter, WORK_SUBFOLDER);
    const unsigned* insert = veltro::getFirstParameter<unsigned>(m_parameter, WORK_INSERT);
    // The insert id is passed on only together with a folder id.
    if (folder) {
        bag->setParameter(WORK_SUBFOLDER, new unsigned(*folder), nullptr);
        if (insert)
            bag->setParameter(WORK_INSERT, new unsigned(*insert), nullptr);
    }
    // The values the subdivision's follow-up used, read before the command goes.
    std::optional<unsigned> usedFolder;
    std::optional<unsigned> usedInsert;
    runInProcess(XML_UPDATE_COMMAND, bag, [&](veltro::CommandParameter& used) {
        if (const unsigned* value = veltro::getFirstParameter<unsigned>(&used, WORK_SUBFOLDER))
            usedFolder = *value;
        if (const unsigned* value = veltro::getFirstParameter<unsigned>(&used, WORK_INSERT))
            usedInsert = *value;
    });
    // Both ids must have come back; a missing one ends the follow-up before the caller's parameter
    // and the following records are touched.
    if (!usedFolder || !usedInsert)
        return false;
    if (m_parameter) {
        // An id the caller gave is kept, and a missing or zero one is replaced: a folder id of 0
        // with 57 used leaves 57 in the parameter.
        if (!folder || *folder == 0)
            m_parameter->setParameter(WORK_SUBFOLDER, new unsigned(*usedFolder), nullptr);
        if (!insert || *insert == 0)
            m_parameter->setParameter(WORK_INSERT, new unsigned(*usedInsert), nullptr);
        m_parameter->transaction();
    }

    // The survey-info records directly after the new one get their current image name written into
    // the same element. The walk ends at the first sibling of another type, so it relies on these
    // records standing together.
    if (DesignCommonFunction::getSiblingMax(record) >= 2) {
        for (TreeNode* node = record->getTreeMainRef()->getNextSibling(); node; node = node->getNextSibling()) {
            IPelna* next = node->getReference();
            if (!next || next->getType().pelnaID != SURVEY_INFO)
                break;
            xmlDataUpdate(next, element, next->getImageName());
            updateVirtualFileXmlElement(record, next);
        }
    }
    return true;
}

bool FileRegister::actionVirtualFileKanriRegister(IPelna* record)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    IPelna* folder = parentObject(record);
    std::vector<std::string> parts = pathParts(folderPath(folder));
    // Parts up to index 3 are read below, so a short path is filled up with empty names. For
    // "/A/B/C/D" the record gets B, C and D; for "/A/B/C" the fourth part is empty and its element
    // is not written.
    parts.resize(std::max<std::size_t>(parts.size(), 4));
    xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, RESULT_KIND_FOLDER), parts[1]);
    xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, RESULT_CLASS_FOLDER), parts[2]);
    if (!parts[3].empty())
        xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION_FOLDER), parts[3]);

    // A registration marked as unrelated skips this, so the record comes back without a
    // subdivision.
    if (folder && folder->hasRole(brisco::ROLE_REGULATIONFOLDER) && !registersUnrelated(m_parameter)) {
        // The survey-info record whose first related entry is this subdivision folder.
        for (IPelna* info : surveyInfoRecordsOf(parentObject(parentObject(folder)))) {
            TreeNode* first = info->getTreeMainRef()->getFirstChild();
            if (first && first->getReference() && first->getReference()->getName() == folder->getName()) {
                xmlDataUpdate(record, DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION_INFO), info->getName());
                break;
            }
        }
    }
    return true;
}

bool FileRegister::actionRelateRegulationFolderRegister(IPelna* folder)
{
    std::string path = folderPath(folder);
    // The path is compared without its leading slash, the form pathParts also works on.
    path = path.empty() ? path : path.substr(1);
    for (IPelna* record : surveyInfoRecordsOf(parentObject(parentObject(folder)))) {
        // The folder belongs to the record that names it as its WORK or its DATA path; the first
        // such record is related and the search ends.
        if (DesignCommonFunction::getXMLSpecialData(record, WORK_PATH) != path &&
            DesignCommonFunction::getXMLSpecialData(record, DATA_PATH) != path)
            continue;
        relateInProcess(record, folder);
        break;
    }
    return true;
}

}  // namespace rules_cadastre_hnb_200
