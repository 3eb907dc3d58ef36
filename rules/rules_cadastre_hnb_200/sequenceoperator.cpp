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

TreeNode* SequenceOperator::getStartNode()
{
    if (!m_kindFolder)
        m_kindFolder = findKindFolderNode();
    return m_kindFolder;
}

unsigned SequenceOperator::listObjects(TreeNode* start, const std::set<unsigned>& ids, std::list<IPelna*>& out)
{
    return rules_survey_100::listKindObjects(start, ids, SURVEY_INFO, out);
}

}  // namespace rules_cadastre_hnb_200
