/*
 * Fills in what depends on an object's place in the tree once the object stands there. For a
 * subdivision entry a nested XML update gets its own bag: sub-folder keys go into it from the
 * registration's bag (m_parameter), and the ids found there after the run are copied back. After
 * that the entries behind it are refreshed and their result files renamed. A result entry and a
 * sub-folder instead find their subdivision entry by climbing to the kind's node and searching
 * below it. Type ids and keys come from the model that kindOf gives for the rule.
 */
#include "rules/surveykind/fileregister.h"

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"
#include "rules/surveykind/resultfilenames.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

FileRegister::FileRegister(brisco::IRule* rule) : KindFileRegister(rule) {}

FileRegister::~FileRegister() = default;

bool FileRegister::isSubdivisionEntry(unsigned type)
{
    return type == kindOf(getIRule()).subdivisionEntry;
}

bool FileRegister::isSubFolder(unsigned type)
{
    return kindOf(getIRule()).isSubFolder(type);
}

bool FileRegister::isResultEntry(unsigned type)
{
    return kindOf(getIRule()).isResultEntry(type);
}

bool FileRegister::isResultFile(unsigned type)
{
    return kindOf(getIRule()).isResultFile(type);
}

// The category is written by itself, but the subdivision goes through the command below, whose bag
// has to carry sub-folder ids in both directions. A class master that cannot be opened fails the
// registration before anything is written.
bool FileRegister::actionVirtualFileRegister(IPelna* entry)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const KindModel& kind = kindOf(getIRule());
    xmlDataUpdate(entry, DesignCommonFunction::getXMLSpecialElement(entry, SURVEY_CATEGORY),
                  classes->getLevel_1_ClassName(kind.folderName));

    veltro::CommandParameter* bag = newBag(XML_UPDATE);
    bag->setTarget(entry);
    bag->setParameter("ElementName", new std::string(DesignCommonFunction::getXMLSpecialElement(entry, SUBDIVISION)), nullptr);
    bag->setParameter("ElementData", new std::string(entry->getImageName()), nullptr);
    // The sub-folders a redo or an undone removal asks for; a pair ends at its first missing key.
    std::vector<std::pair<const char*, unsigned>> remembered;
    // Collects four pairs in the order WORK folder, WORK insert, DATA folder, DATA insert, with 0
    // for a key the registration's bag lacks. If that bag holds just the WORK folder key with 12,
    // the values are 12, 0, 0, 0, and 12 alone goes into the nested bag. The break leaves the
    // inner loop, so DATA is still looked at.
    for (const ResultFolder* pass : {&kind.work, &kind.data}) {
        for (const char* key : {pass->subFolderKey, pass->insertKey}) {
            if (!holds(m_parameter, key)) {
                remembered.emplace_back(key, 0);
                if (key == pass->subFolderKey)
                    remembered.emplace_back(pass->insertKey, 0);
                break;
            }
            const unsigned value = idOf(m_parameter, key);
            putId(bag, key, value);
            remembered.emplace_back(key, value);
        }
    }
    InProcessCommand update(XML_UPDATE, bag);
    if (!update.run()) {
        m_nestedFailed = true;
        return false;
    }
    for (const auto& [key, value] : remembered) {
        // Pointers are compared here, not texts, which works because the list holds the very
        // pointers read from the model above.
        const bool work = key == kind.work.subFolderKey || key == kind.work.insertKey;
        if (!holds(update.bag(), key)) {
            // Both WORK ids must be in the nested bag after the run, or the registration fails. A
            // missing DATA id merely ends the copying, and the siblings are still refreshed.
            if (work)
                return false;
            break;
        }
        // Ids the caller supplied keep their values; the ones filled in here let a redo ask for
        // the same sub-folders again.
        if (value == 0 && m_parameter && !holds(m_parameter, key))
            putId(m_parameter, key, idOf(update.bag(), key));
    }
    if (m_parameter)
        m_parameter->transaction();

    return refreshSiblings(entry);
}

bool FileRegister::refreshSiblings(IPelna* entry)
{
    // The undo of a removal leaves the letters and names after the entry to the removal's records:
    // written again, the subdivision information would name the results' files anew by their places.
    if (veltro::isRestoring(m_parameter) || DesignCommonFunction::getSiblingMax(entry) < 2)
        return true;
    const std::vector<IPelna*> following = followingEntries(entry);
    for (IPelna* sibling : following) {
        xmlDataUpdate(sibling, DesignCommonFunction::getXMLSpecialElement(sibling, SUBDIVISION), sibling->getImageName());
        updateVirtualFileXmlElement(entry, sibling);
    }
    return renameResultFiles(getIRule(), following);
}

std::vector<IPelna*> FileRegister::followingEntries(IPelna* entry)
{
    std::vector<IPelna*> following;
    for (TreeNode* node = entry->getTreeMainRef()->getNextSibling(); node; node = node->getNextSibling()) {
        IPelna* sibling = node->getReference();
        if (!sibling || sibling->getType().pelnaID != kindOf(getIRule()).subdivisionEntry)
            break;
        following.push_back(sibling);
    }
    return following;
}

bool FileRegister::refreshCountedSiblings(IPelna* entry)
{
    // A lone entry leaves the list empty: nothing is refreshed, yet the count below is still
    // written. With four entries and the new one second, the third and fourth are refreshed.
    const int siblings = DesignCommonFunction::getSiblingMax(entry);
    std::vector<IPelna*> refreshed;
    if (siblings == 2) {
        // The one other entry, before the new one or after it.
        TreeNode* node = entry->getTreeMainRef();
        const unsigned type = entry->getType().pelnaID;
        for (TreeNode* other : {node->getPreviousSibling(), node->getNextSibling()}) {
            if (other && other->getReference() && other->getReference()->getType().pelnaID == type) {
                refreshed.push_back(other->getReference());
                break;
            }
        }
    } else if (siblings > 2) {
        refreshed = followingEntries(entry);
    }
    for (IPelna* sibling : refreshed)
        xmlDataUpdate(sibling, DesignCommonFunction::getXMLSpecialElement(sibling, SUBDIVISION), sibling->getImageName());
    // An undo skips the renaming but still updates the count, while a failed renaming ends the
    // step before the count.
    return (veltro::isRestoring(m_parameter) || renameResultFiles(getIRule(), refreshed)) && updateSokuryoKindCount();
}

bool FileRegister::countResultFiles(IPelna* file)
{
    TreeNode* parent = file->getTreeMainRef() ? file->getTreeMainRef()->getParentNode() : nullptr;
    IPelna* result = parent ? parent->getReference() : nullptr;
    // A file with no object above it has no count to write, which is not an error.
    if (!result)
        return true;
    xmlDataUpdate(result, DesignCommonFunction::getXMLSpecialElement(result, rules_survey_100::RESULT_FILE_COUNT),
                  std::to_string(DesignCommonFunction::getSiblingMax(file)));
    if (file->getType().pelnaID == kindOf(getIRule()).othrs.file)
        return updateSeikaKindCount(result->getType().pelnaID);
    return true;
}

bool FileRegister::actionVirtualFileKanriRegister(IPelna* entry)
{
    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    const KindModel& kind = kindOf(getIRule());
    TreeNode* parentNode = entry->getTreeMainRef()->getParentNode();
    IPelna* parent = parentNode ? parentNode->getReference() : nullptr;
    const std::string path = folderPathOf(parent);
    if (path.empty())
        return true;
    std::vector<std::string> parts;
    // Drops the leading slash and closes the last name with one, so the loop needs no special case
    // at the end: "/P/K/WORK/S" splits into P, K, WORK and S.
    const std::string rest = path.substr(1) + "/";
    for (std::size_t start = 0, slash = rest.find('/'); slash != std::string::npos;
         start = slash + 1, slash = rest.find('/', start))
        parts.push_back(rest.substr(start, slash - start));
    // Pads or cuts to four names, so the indexes below exist whatever the depth. For "/P/K/OTHRS"
    // the fourth is empty, and the subdivision folder element is left unwritten.
    parts.resize(4);
    xmlDataUpdate(entry, DesignCommonFunction::getXMLSpecialElement(entry, KIND_FOLDER_NAME), parts[1]);
    xmlDataUpdate(entry, DesignCommonFunction::getXMLSpecialElement(entry, RESULT_FOLDER_NAME), parts[2]);
    if (!parts[3].empty())
        xmlDataUpdate(entry, DesignCommonFunction::getXMLSpecialElement(entry, SUBDIVISION_FOLDER), parts[3]);

    const unsigned type = entry->getType().pelnaID;
    // A removed result entry that was related to no subdivision entry comes back related to none.
    if (kind.folderOf(type) != &kind.othrs && parent->hasRole(brisco::ROLE_REGULATIONFOLDER) &&
        !registersUnrelated(m_parameter) && !restoresUnnamed(entry, m_parameter)) {
        // Climbs from the sub-folder over its WORK or DATA folder to the kind's node. The first
        // subdivision entry whose first child bears the sub-folder's name counts as the owner and
        // gives the result its subdivision; without a match the element stays as it is.
        TreeNode* kindNode = parentNode->getParentNode() ? parentNode->getParentNode()->getParentNode() : nullptr;
        for (IPelna* owner : siblingsOfType(kindNode ? kindNode->getFirstChild() : nullptr, kind.subdivisionEntry)) {
            TreeNode* first = owner->getTreeMainRef()->getFirstChild();
            if (first && first->getReference() && first->getReference()->getName() == parent->getName()) {
                xmlDataUpdate(entry, DesignCommonFunction::getXMLSpecialElement(entry, SUBDIVISION_INFO), owner->getName());
                break;
            }
        }
    }
    return true;
}

bool FileRegister::actionRelateRegulationFolderRegister(IPelna* folder)
{
    const KindModel& kind = kindOf(getIRule());
    // The paths recorded in the entries have no leading slash, so "/P/K/WORK/S" is compared as
    // "P/K/WORK/S".
    const std::string path = folderPathOf(folder).substr(1);
    TreeNode* parent = folder->getTreeMainRef()->getParentNode();
    TreeNode* kindNode = parent ? parent->getParentNode() : nullptr;
    for (IPelna* entry : siblingsOfType(kindNode ? kindNode->getFirstChild() : nullptr, kind.subdivisionEntry)) {
        brisco::PelnaXmlData* record = recordOf(entry);
        if (!record)
            continue;
        if (record->getData(DesignCommonFunction::getXMLSpecialElement(entry, WORK_PATH)) == path ||
            record->getData(DesignCommonFunction::getXMLSpecialElement(entry, DATA_PATH)) == path) {
            // The first entry that records the path ends the search, and relateFile decides the
            // answer. A folder that no entry records is accepted and stays unrelated.
            return relateFile(entry, folder);
        }
    }
    return true;
}

}  // namespace surveykind
