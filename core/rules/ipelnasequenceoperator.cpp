/*
 * Builds the list by walking the object-type master, not the tree: the master fixes the order of
 * the types, and for each type the tree supplies its objects. The walk starts just behind the
 * entry of the folder named by getSpecFolderID and carries along the current parent node, under
 * which objects are searched. Objects of a sub type are listed with their owner when related, and
 * at their own type's turn when not.
 */
#include "core/rules/ipelnasequenceoperator.h"

#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/irule.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

// Null when the tree holds no such node, which both callers must test before they use the result.
TreeNode* firstMainNode(TreeNode* start, unsigned pelnaId)
{
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator it(start, true, &filter);
    return it.getNext();
}

}  // namespace

IPelnaSequenceOperator::IPelnaSequenceOperator(IRule* rule) : IRuleOperator(rule) {}

IPelnaSequenceOperator::~IPelnaSequenceOperator() = default;

unsigned IPelnaSequenceOperator::getSequenceList(std::list<IPelna*>& out)
{
    // Cleared before the first early return, so a failed master or folder lookup leaves the caller
    // with an empty list instead of old entries.
    out.clear();
    auto* hierarchy = fetchManager<HierarchyManager>(getIRule()->getProductID(), HierarchyManager::MANAGER_ID);
    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    RelateMasterOperator types(masters->getMaster({CoreMain::getActiveProductID(), MT_PELNATYPE}));
    if (!types.initData())
        return 0;

    const unsigned folderId = getSpecFolderID();
    MasterData folderEntry = types.getPelnaType(folderId);
    if (folderEntry.isNull())
        return 0;
    const unsigned folderIndex = types.getIndexByData(folderEntry);
    const unsigned baseId = folderEntry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();

    TreeNode* parent = firstMainNode(hierarchy->getRoot(), folderId);
    if (parent == nullptr)
        return 0;

    for (unsigned i = folderIndex + 1; i <= types.getCount(); ++i) {
        MasterData entry = types.indexOf(i);
        if (entry.isNull())
            break;
        const unsigned typeId = entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        // The unsigned difference checks both ends of the folder's id range at once. With base
        // 500, id 503 gives 3, while id 499 wraps round to a huge number and is skipped too.
        if (typeId - baseId >= SchemaMasterOperator::DSC_SECTIONDOMAIN)
            continue;
        const unsigned parentId = entry.getParam(PelnaTypeMasterOperator::PRT_PARENTID).toUInt();
        // The parent is searched again only when the entry's parent type differs from the current
        // one, so consecutive types under one parent share a single search.
        if (parent->getReference() == nullptr || parent->getReference()->getType().pelnaID != parentId) {
            parent = firstMainNode(hierarchy->getRoot(), parentId);
            if (parent == nullptr)
                return 0;
        }
        // This test comes after the parent update, so entries without XML data, such as
        // sub-folders, still move the parent but add no objects.
        if ((entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & ROLE_XMLDATA) == 0)
            continue;

        const RelateMasterOperator::RELATE_TYPE relation = types.isOwner(typeId);
        std::vector<unsigned> subTypes;
        if (relation == RelateMasterOperator::RELATE_OWNER)
            types.getRelateList(typeId, RelateMasterOperator::RELATE_OWNER, subTypes);

        PelnaIDFilter filter(typeId, true);
        NodeIterator it(parent, true, &filter);
        for (TreeNode* node = it.getNext(); !it.isDone(); node = it.getNext()) {
            IPelna* object = node->getReference();
            const bool related = object->hasRole(ROLE_RELATE);
            // A related sub is left out here because its owner's turn lists it; adding it again
            // would duplicate it. With S1 related to owner O and S2 unrelated, O brings S1 along
            // and only S2 is added here.
            if (relation == RelateMasterOperator::RELATE_SUB) {
                if (!related || dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount() == 0)
                    out.push_back(object);
                continue;
            }
            out.push_back(object);
            if (relation == RelateMasterOperator::RELATE_OWNER && related) {
                auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
                // Subs are grouped by type in the order of subTypes, whatever their types' order
                // in the owner's own relate list.
                for (unsigned subType : subTypes) {
                    PelnaRelate::RelateList subs;
                    relate.getRelateByPelnaID(subType, subs);
                    out.insert(out.end(), subs.begin(), subs.end());
                }
            }
        }
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace brisco
