#include "rules/rules_cadastre_hnb_200/sequenceoperator.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::TreeNode;

SequenceOperator::SequenceOperator(brisco::IRule* rule) : IPelnaSequenceOperator(rule) {}

SequenceOperator::~SequenceOperator() = default;

unsigned SequenceOperator::getSpecFolderID()
{
    return KIND_XML;
}

void SequenceOperator::getFindedId(std::set<unsigned>& ids)
{
    ids.insert(KIND_XML);
    for (unsigned k = 0; k < RESULT_KINDS; ++k) {
        ids.insert(resultRecordOf(k));
        ids.insert(resultFileOf(k));
    }
}

bool SequenceOperator::checkIncluded(std::list<IPelna*> list, IPelna* object)
{
    for (IPelna* listed : list) {
        if (listed->getID() == object->getID())
            return true;
    }
    return false;
}

unsigned SequenceOperator::getSequenceList(std::list<IPelna*>& out)
{
    out.clear();
    std::set<unsigned> ids;
    getFindedId(ids);
    brisco::PelnaIdSetFilter filter(ids);
    if (!m_kindFolder)
        m_kindFolder = findKindFolderNode();
    if (!m_kindFolder)
        return 0;
    brisco::NodeIterator walk(m_kindFolder, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        TreeNode* parent = node->getParentNode();
        // The records' related entries shown below a survey-info record.
        if (parent && parent->getReference() && parent->getReference()->getType().pelnaID == SURVEY_INFO)
            continue;
        if (!object || checkIncluded(out, object))
            continue;
        out.push_back(object);
    }
    return static_cast<unsigned>(out.size());
}

}  // namespace rules_cadastre_hnb_200
