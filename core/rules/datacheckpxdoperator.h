#pragma once
// Turns a record's XML into the flat list of its checkable values.

#include <list>

#include "core/rules/checkdata.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

class SchemaMasterOperator;

class DataCheckPXDOperator : public PelnaXmlDataOperator {
public:
    DataCheckPXDOperator(PelnaXmlData* data, SchemaMasterOperator& schema);
    ~DataCheckPXDOperator() override;

    // Appends to the list and answers its size.
    virtual unsigned getCheckData(std::list<CheckData>& out);

private:
    SchemaMasterOperator* m_schema;
};

} // namespace brisco
