/*
 * Walks a record's elements in document order and appends an entry for those the schema marks as
 * checkable, with value, definition, position in a run and parent. Schema answers are kept by
 * element name in a map, either the operator's own or one the caller shares between records. The
 * list is added to, not cleared, so the count returned includes what it held before.
 */
#include "core/rules/datacheckpxdoperator.h"

#include <map>
#include <string>
#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checknodefilter.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace brisco {

DataCheckPXDOperator::DataCheckPXDOperator(PelnaXmlData* data, SchemaMasterOperator& schema)
    : PelnaXmlDataOperator(data), m_schema(&schema), m_rows(&m_ownRows)
{
}

// The map is used by address, so it must outlive this operator. Rows found for one record are
// reused for the next.
DataCheckPXDOperator::DataCheckPXDOperator(PelnaXmlData* data, SchemaMasterOperator& schema,
                                           std::map<std::string, MasterData>& rows)
    : PelnaXmlDataOperator(data), m_schema(&schema), m_rows(&rows)
{
}

DataCheckPXDOperator::~DataCheckPXDOperator() = default;

unsigned DataCheckPXDOperator::getCheckData(std::list<CheckData>& out)
{
    if (!m_data)
        return static_cast<unsigned>(out.size());
    MasterDocument* holder = m_data->getXmlDocument();
    if (!holder)
        return static_cast<unsigned>(out.size());

    // Read as the walk over the nodes sees them, without building them for a record kept plain.
    const std::vector<XcsXmlDOMDocument::ElementEntry> elements = holder->listElements();
    // Each element's place among the document's elements of its name.
    std::vector<unsigned> places(elements.size());
    {
        std::map<std::string, unsigned> seen;
        // Counts unchecked elements too: the names A, B, A get places 0, 0, 1.
        for (std::size_t i = 0; i < elements.size(); ++i)
            places[i] = seen[elements[i].name]++;
    }
    std::map<std::string, MasterData>& rows = *m_rows;
    std::string previous;
    unsigned run = 0;
    for (const XcsXmlDOMDocument::ElementEntry& element : elements) {
        auto row = rows.find(element.name);
        if (row == rows.end()) {
            MasterData definition = m_schema->getElement(element.name);
            // A name that is not checked is kept as a null row, so the schema is asked once per
            // name.
            row = rows.emplace(element.name, CheckNodeFilter::accepts(definition) ? definition : MasterData()).first;
        }
        if (row->second.isNull())
            continue;
        CheckData entry;
        entry.name = element.name;
        // `previous` changes just when an entry is appended, so an unchecked element in between
        // does not break a run. Checked names A, A, B, A give runs 0, 1, 0, 0.
        run = entry.name == previous ? run + 1 : 0;
        entry.run = run;
        entry.definition = row->second;
        entry.value = element.text;
        // A negative parent index means no parent, and the entry's parent fields then keep their
        // initial state.
        if (element.parent >= 0) {
            const auto parent = static_cast<std::size_t>(element.parent);
            entry.parentName = elements[parent].name;
            entry.parentIndex = places[parent];
        }
        out.push_back(entry);
        previous = entry.name;
    }
    return static_cast<unsigned>(out.size());
}

} // namespace brisco
