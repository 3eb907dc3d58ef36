#pragma once
// Lets through the elements of a record that the schema master marks as checkable.

#include "interfaces/xmlshim/xcsxmlfilter.h"

namespace brisco {

class MasterData;
class SchemaMasterOperator;

class CheckNodeFilter : public XcsXmlFilter {
public:
    explicit CheckNodeFilter(SchemaMasterOperator& schema);
    ~CheckNodeFilter() override;

    short acceptNode(const XcsXmlNode& node) override;
    // The verdict on an element with that schema row.
    static bool accepts(const MasterData& row);

private:
    SchemaMasterOperator* m_schema;
};

} // namespace brisco
