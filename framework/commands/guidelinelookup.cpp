#include "framework/commands/guidelinelookup.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace veltro {

using namespace brisco;

IPelna* GuidelineLookup::findSpecFolder(IPelna* object)
{
    if (!object)
        return nullptr;
    auto* masters = fetchManager<CommonMasterManager>(m_productId, CommonMasterManager::MANAGER_ID);
    auto* hierarchy = fetchManager<HierarchyManager>(m_productId, HierarchyManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({m_productId, MT_PELNATYPE}), false);
    SpecDefMasterOperator specs(masters->getMaster({m_productId, MT_SPECDEF}), false);
    if (!types.initData() || !specs.initData())
        return nullptr;

    for (unsigned type = object->getType().pelnaID; type != 0; type = types.getParentID(type)) {
        if ((types.getRoleType(type) & ROLE_REGULATIONFOLDER) == 0)
            continue;
        for (unsigned row = 1; row <= specs.getCount(); ++row) {
            MasterData entry = specs.indexOf(row);
            if (entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toUInt() != type ||
                entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString() == StructMasterOperator::SPEC_NONE)
                continue;
            PelnaIDFilter filter(type, true);
            NodeIterator nodes(hierarchy->getRoot(), true, &filter);
            TreeNode* folder = nodes.getNext();
            return folder ? folder->getReference() : nullptr;
        }
    }
    TreeNode* root = hierarchy->getRoot();
    return root ? root->getReference() : nullptr;
}

void* GuidelineLookup::findOwn(IPelna* object, const std::function<void*(RulesFactory&, unsigned)>& create)
{
    auto* rules = fetchManager<RulesFactory>(m_productId, RulesFactory::MANAGER_ID);
    if (!object)
        return nullptr;
    if (object->hasRole(ROLE_INDEXCONTROLFILE))
        return create(*rules, object->getType().pelnaID);
    IPelna* folder = findSpecFolder(object);
    return folder ? create(*rules, folder->getType().pelnaID) : nullptr;
}

void* GuidelineLookup::find(IPelna* object, const std::function<void*(RulesFactory&, unsigned)>& create)
{
    auto* rules = fetchManager<RulesFactory>(m_productId, RulesFactory::MANAGER_ID);
    while (object) {
        IPelna* folder = findSpecFolder(object);
        if (!folder)
            return nullptr;
        if (void* found = create(*rules, folder->getType().pelnaID))
            return found;
        TreeNode* node = object->getTreeMainRef();
        TreeNode* parent = node ? node->getParentNode() : nullptr;
        object = parent ? parent->getReference() : nullptr;
        if (object && object->getType().pelnaID == 0)
            return nullptr;
    }
    return nullptr;
}

}  // namespace veltro
