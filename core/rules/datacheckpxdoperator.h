#pragma once
// Turns a record's XML into the flat list of its checkable values.

#include <list>
#include <map>
#include <string>

#include "core/rules/checkdata.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {

class SchemaMasterOperator;

class DataCheckPXDOperator : public PelnaXmlDataOperator {
public:
    DataCheckPXDOperator(PelnaXmlData* data, SchemaMasterOperator& schema);
    // With the rows of the element names, null for one not checked, kept by the
    // caller for the records of one revision of the schema.
    DataCheckPXDOperator(PelnaXmlData* data, SchemaMasterOperator& schema, std::map<std::string, MasterData>& rows);
    ~DataCheckPXDOperator() override;

    // Appends to the list and answers its size.
    virtual unsigned getCheckData(std::list<CheckData>& out);

private:
    SchemaMasterOperator* m_schema;
    std::map<std::string, MasterData> m_ownRows;
    std::map<std::string, MasterData>* m_rows;
};

} // namespace brisco
