/*
 * Keeps the counts in the survey's management records in step with the tree. The constructor finds
 * the SURVEY folder and stores its object id; later calls resolve that id to a node, walk from it
 * with a type filter and write the number through the XML update command, so the change joins the
 * undo of the running command. The edition decides which result kinds belong together, which need
 * a relation to count, and whether the two SURVEY.XML counts are kept at all.
 */
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyfilebase.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/surveycommands.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::NodeIterator;
using brisco::TreeNode;

namespace {

using survey100ids::MANAGEMENT_FILE_ROLE;
// The relation type from a result kind to the objects it is related to.
constexpr auto RESULT_RELATION = brisco::RelateMasterOperator::RELATE_SUB;

brisco::IMaster* objectTypeMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({brisco::CoreMain::getActiveProductID(), OBJECT_TYPE_MASTER});
}

}  // namespace

SurveyFileBase::SurveyFileBase() : m_productId(brisco::CoreMain::getActiveProductID())
{
    setSurveyObjectID();
}

SurveyFileBase::~SurveyFileBase() = default;

void SurveyFileBase::setSurveyObjectID()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(SURVEY_FOLDER, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    if (TreeNode* node = walk.getNext())
        m_surveyId = node->getReference()->getID();
}

TreeNode* SurveyFileBase::getSurveyNode()
{
    // The stored id is resolved on every call, so no node pointer is held while the tree changes.
    // Without a folder the answer is null, and the count updates then have nothing to write.
    brisco::ObjectManager* objects = brisco::CoreMain::getObjectManager(m_productId);
    IPelna* folder = objects ? objects->getIPelna(m_surveyId) : nullptr;
    return folder ? folder->getTreeMainRef() : nullptr;
}

bool SurveyFileBase::xmlDataUpdate(IPelna* target, std::string element, std::string data)
{
    updateXmlInProcess(target, element, data);
    return true;
}

unsigned SurveyFileBase::getIteratorCount(NodeIterator iterator, unsigned parentType)
{
    unsigned count = 0;
    for (TreeNode* node = iterator.getNext(); node; node = iterator.getNext()) {
        TreeNode* parent = node->getParentNode();
        IPelna* owner = parent ? parent->getReference() : nullptr;
        // The parent type is one to leave out: nodes directly below an object of that type are
        // skipped, while a node whose parent has no object counts.
        if (!owner || owner->getType().pelnaID != parentType)
            ++count;
    }
    return count;
}

std::vector<IPelna*> SurveyFileBase::surveyObjectsOf(unsigned type)
{
    std::vector<IPelna*> found;
    TreeNode* survey = getSurveyNode();
    if (!survey)
        return found;
    brisco::PelnaIDFilter filter(type, true);
    NodeIterator walk(survey, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        found.push_back(node->getReference());
    return found;
}

bool SurveyFileBase::updateSokuryoAreaCount()
{
    TreeNode* survey = getSurveyNode();
    // Other editions do not keep this count, so there is nothing to do and the call still
    // succeeds. The same holds below when no SURVEY.XML is registered.
    if (!edition().oneHundredScheme || !survey)
        return true;
    brisco::PelnaIDFilter filter(LOCATION_RECORD, true);
    const unsigned count = getIteratorCount(NodeIterator(survey, true, &filter), 0);
    const std::vector<IPelna*> files = surveyObjectsOf(SURVEY_XML);
    if (files.empty())
        return true;
    writeCount(files.front(), AREA_COUNT, count);
    return true;
}

bool SurveyFileBase::updateSokuryoKindCount()
{
    TreeNode* survey = getSurveyNode();
    if (!edition().oneHundredScheme || !survey)
        return true;
    brisco::PelnaIdSetFilter filter({KITEN_INFO, SUIJUN_INFO, CHIKEI_INFO});
    // Info records directly below a location record are left out, so one that hangs both there and
    // elsewhere in the survey is not counted for its place under the location.
    const unsigned count = getIteratorCount(NodeIterator(survey, true, &filter), LOCATION_RECORD);
    const std::vector<IPelna*> files = surveyObjectsOf(SURVEY_XML);
    if (files.empty())
        return true;
    writeCount(files.front(), SURVEY_INFO_COUNT, count);
    return true;
}

// Finds the management file that belongs to a type by way of the schema: the first type in the
// master with the same schema id and the management-file role is taken, then the first object of
// that type in the survey. Null covers both a master that cannot be read and a file that is not
// there.
IPelna* SurveyFileBase::getSelfControlFile(unsigned type)
{
    brisco::IMaster* master = objectTypeMaster();
    if (!master)
        return nullptr;
    brisco::PelnaTypeMasterOperator types(master, false);
    if (!types.initData())
        return nullptr;
    const unsigned schema = types.getSchemaType(type);
    unsigned id = 0;
    bool found = false;
    // The master's entries are numbered from 1, so the last one is getCount() itself.
    for (unsigned i = 1; i <= types.getCount() && !found; ++i) {
        brisco::MasterData entry = types.indexOf(i);
        if (entry.getParam(brisco::PelnaTypeMasterOperator::PRT_SCHEMAID).toUInt() == schema &&
            (entry.getParam(brisco::PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & MANAGEMENT_FILE_ROLE) != 0) {
            id = entry.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
            found = true;
        }
    }
    if (!found)
        return nullptr;
    const std::vector<IPelna*> files = surveyObjectsOf(id);
    return files.empty() ? nullptr : files.front();
}

// Adds the whole group that holds the type, the type included: with EDITION_100, 6014 gives 6010,
// 6014 and 6017. A type in no group leaves the set as it was.
void SurveyFileBase::setSeikaKindPelnaID(unsigned type, std::set<unsigned>& ids)
{
    for (const auto& group : edition().resultKindGroups) {
        if (std::find(group.begin(), group.end(), type) != group.end())
            ids.insert(group.begin(), group.end());
    }
}

bool SurveyFileBase::updateSeikaKindCount(unsigned type)
{
    brisco::IMaster* master = objectTypeMaster();
    if (!master)
        return false;
    brisco::PelnaTypeMasterOperator types(master, false);
    // The master is tested here although getSelfControlFile opens it again, because that method
    // answers null for an unreadable master and for a missing file alike. Here the first is a
    // failure and the second, below, a success with nothing to update.
    if (!types.initData())
        return false;
    IPelna* file = getSelfControlFile(type);
    if (!file)
        return true;
    std::set<unsigned> ids;
    setSeikaKindPelnaID(type, ids);
    if (ids.empty())
        return true;
    unsigned count = 0;
    if (TreeNode* survey = getSurveyNode()) {
        brisco::PelnaIdSetMainNodeFilter filter(ids);
        NodeIterator walk(survey, true, &filter);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
            count += isEnableSeikaKindCount(node) ? 1 : 0;
    }
    writeCount(file, RESULT_KIND_COUNT, count);
    return true;
}

// An empty count stands for none: a count of none leaves it empty, so that the undo of what
// filled it, which removes the objects again, leaves the record as it was.
void SurveyFileBase::writeCount(IPelna* file, unsigned special, unsigned count)
{
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(file, special);
    // Only an element that is already empty is left alone; a stored 3 whose objects are all gone
    // is overwritten with 0.
    if (count == 0 && vanto::DesignCommonFunction::getXMLSpecialData(file, special).empty())
        return;
    xmlDataUpdate(file, element, std::to_string(count));
}

bool SurveyFileBase::hasRelatedOfRelatedType(TreeNode* node)
{
    IPelna* object = node->getReference();
    brisco::IMaster* master = objectTypeMaster();
    if (!master)
        return false;
    brisco::RelateMasterOperator relates(master);
    if (!relates.initData())
        return false;
    std::vector<unsigned> related;
    relates.getRelateList(object->getType().pelnaID, RESULT_RELATION, related);
    // The empty list has to be ruled out before front() is used below. An object without the
    // relation role cannot have related objects, and the role must be there before it is fetched.
    if (related.empty() || !object->hasRole(brisco::ROLE_RELATE))
        return false;
    brisco::PelnaRelate::RelateList found;
    // Only the first related type in the master's list is asked for, and one related object of it
    // is enough.
    return dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE))
               .getRelateByPelnaID(related.front(), found) != 0;
}

// Decides whether one result-kind node adds to the count. Kinds inside the subdivision folders
// count without further tests. For the others, editions without the 1.00 scheme require a related
// object, while 1.00 compares the object's name with the level-4 classes of its spec folder: a
// name matching no class counts, a match with a regulation free of "?" counts, and a match only
// with regulations holding "?" counts if a related object exists.
bool SurveyFileBase::isEnableSeikaKindCount(TreeNode* node)
{
    IPelna* object = node->getReference();
    const unsigned type = object->getType().pelnaID;
    if (!edition().outsideSubdivisionKinds.count(type))
        return true;
    if (!edition().oneHundredScheme)
        return hasRelatedOfRelatedType(node);
    // The 1.00 master names the result kinds whose records count without a relation.
    std::unique_ptr<SurveyClassMasterOperator> classes = openClassMaster();
    if (!classes)
        return false;
    IPelna* spec = ::CommonFunction::getSpecFolder(type);
    std::vector<brisco::MasterData> items;
    if (spec)
        classes->getMasterData(spec->getName(), SurveyClassMasterOperator::SVY_LEVEL_4, items);
    // This has to come before the outcome of the loop is used, since a name that matches no class
    // would otherwise count.
    if (object->getName().find("新規") != std::string::npos)
        return false;
    bool matched = false;
    for (const auto& item : items) {
        const std::string regulation = item.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        if (classes->findClassNameByRegulation(regulation) == object->getName()) {
            matched = true;
            // A match with a "?" regulation does not end the search, as a later class may give the
            // same name from a regulation without one and settle the matter.
            if (regulation.find('?') == std::string::npos)
                return true;
        }
    }
    if (!matched)
        return true;
    return hasRelatedOfRelatedType(node);
}

// Judged by type alone: with EDITION_100, 6010 gives true and 6017 false. A type that is no result
// kind gives true as well.
bool SurveyFileBase::isSubFolder(IPelna* object)
{
    return !edition().outsideSubdivisionKinds.count(object->getType().pelnaID);
}

}  // namespace rules_survey_100
