#pragma once
// The searchable elements of one record: those the schema master marks as
// carrying entered data, each with its text and the place that the element
// update and the XML data input view need to find it again.

#include <string>
#include <vector>

#include "core/rules/checknodefilter.h"
#include "core/runtime/pelnaxmldata.h"

namespace brisco {
class SchemaMasterOperator;
}

namespace veltro {

struct FindData {
    std::string elementName;
    std::string elementData;
    // Directly preceding collected elements of the same name.
    unsigned short repeatIndex = 0;
    std::string repeatParent;
    // The parent among the document's elements of its name.
    int parentRepeatIndex = 0;
};

// Data elements only; the same verdict as the data check's.
class FindNodeFilter : public brisco::CheckNodeFilter {
public:
    explicit FindNodeFilter(brisco::SchemaMasterOperator& schema) : CheckNodeFilter(schema) {}
};

class FindDataPXDOperator : public brisco::PelnaXmlDataOperator {
public:
    // The schema operator is borrowed.
    FindDataPXDOperator(brisco::PelnaXmlData* data, brisco::SchemaMasterOperator* schema);
    ~FindDataPXDOperator() override;

    // Appends in document order; answers the list's size.
    virtual int findData(std::vector<FindData>& records);

private:
    brisco::SchemaMasterOperator* m_schema;
};

}  // namespace veltro
