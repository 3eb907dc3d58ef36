/*
 * Decides from an element's schema row whether it takes part in the check. acceptNode looks the
 * row up by element name and leaves the verdict to accepts, which can also be called directly with
 * a row.
 */
#include "core/rules/checknodefilter.h"

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

namespace {

using checker::column;

} // namespace

// Only the address is kept, so the operator must outlive the filter.
CheckNodeFilter::CheckNodeFilter(SchemaMasterOperator& schema) : m_schema(&schema) {}

CheckNodeFilter::~CheckNodeFilter() = default;

short CheckNodeFilter::acceptNode(const XcsXmlNode& node)
{
    return accepts(m_schema->getElement(node.getValue())) ? FILTER_ACCEPT : FILTER_SKIP;
}

bool CheckNodeFilter::accepts(const MasterData& row)
{
    if (row.isNull())
        return false;
    // An empty or non-numeric data type also reads as 0 and is turned away.
    if (column(row, SchemaMasterOperator::SCM_DATATYPE) == 0)
        return false;
    if (column(row, SchemaMasterOperator::SCM_ATTRIBUTE) == 1)
        return false;
    // Only the pair 2 and 2 is excluded: item type 2 with input form 1 still passes.
    return column(row, SchemaMasterOperator::SCM_ITEMTYPE) != 2 || column(row, SchemaMasterOperator::SCM_INPUTFORM) != 2;
}

} // namespace brisco
