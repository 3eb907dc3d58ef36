#include "rules/rules_cadastre_hnb_200/sequenceoperator.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/sequenceoperator.h"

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

unsigned SequenceOperator::getSequenceList(std::list<IPelna*>& out)
{
    out.clear();
    std::set<unsigned> ids;
    getFindedId(ids);
    if (!m_kindFolder)
        m_kindFolder = findKindFolderNode();
    if (!m_kindFolder)
        return 0;
    // The records' related entries shown below a survey-info record are passed over.
    return rules_survey_100::listKindObjects(m_kindFolder, ids, SURVEY_INFO, out);
}

}  // namespace rules_cadastre_hnb_200
