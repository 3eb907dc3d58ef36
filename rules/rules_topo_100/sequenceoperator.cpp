#include "rules/rules_topo_100/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

using brisco::NodeIterator;
using brisco::TreeNode;

TreeNode* findKindFolder(unsigned kindFolderType)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(kindFolderType, true);
    NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

unsigned SequenceOperator::getSpecFolderID()
{
    return kindOf(getIRule()).xml;
}

void SequenceOperator::getFindedId(std::set<unsigned>& ids)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    ids.insert(version.kind->xml);
    for (unsigned folder : version.recordFolders()) {
        ids.insert(version.recordOf(folder));
        ids.insert(version.fileOf(folder));
    }
}

TreeNode* SequenceOperator::getStartNode()
{
    if (!m_baseNode)
        m_baseNode = findKindFolder(kindOf(getIRule()).folder);
    return m_baseNode;
}

unsigned SequenceOperator::listObjects(TreeNode* start, const std::set<unsigned>& ids, std::list<brisco::IPelna*>& out)
{
    return rules_survey_100::listKindObjects(start, ids, kindOf(getIRule()).subdivision, out);
}

}  // namespace rules_topo_100
