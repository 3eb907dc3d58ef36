#include "rules/rules_topo_100/sequenceoperator.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_survey_100/sequenceoperator.h"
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

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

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

TreeNode* SequenceOperator::getBaseNode()
{
    if (!m_baseNode)
        m_baseNode = findKindFolder(kindOf(getIRule()).folder);
    return m_baseNode;
}

unsigned SequenceOperator::getSequenceList(std::list<brisco::IPelna*>& out)
{
    out.clear();
    TreeNode* base = getBaseNode();
    if (!base)
        return 0;
    std::set<unsigned> ids;
    getFindedId(ids);
    return rules_survey_100::listKindObjects(base, ids, kindOf(getIRule()).subdivision, out);
}

}  // namespace rules_topo_100
