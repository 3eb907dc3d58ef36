#include "core/rules/checknodefilter.h"

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

namespace {

using checker::column;

} // namespace

CheckNodeFilter::CheckNodeFilter(SchemaMasterOperator& schema) : m_schema(&schema) {}

CheckNodeFilter::~CheckNodeFilter() = default;

short CheckNodeFilter::acceptNode(const XcsXmlNode& node)
{
    MasterData row = m_schema->getElement(node.getValue());
    if (row.isNull())
        return FILTER_SKIP;
    if (column(row, SchemaMasterOperator::SCM_DATATYPE) == 0)
        return FILTER_SKIP;
    if (column(row, SchemaMasterOperator::SCM_ATTRIBUTE) == 1)
        return FILTER_SKIP;
    if (column(row, SchemaMasterOperator::SCM_ITEMTYPE) == 2 && column(row, SchemaMasterOperator::SCM_INPUTFORM) == 2)
        return FILTER_SKIP;
    return FILTER_ACCEPT;
}

} // namespace brisco
