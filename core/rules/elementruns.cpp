/*
 * Moves element texts from an XML tree into a record, asking the record's schema whether an
 * element repeats. A repeated one is gathered by takeRun as a list and stored at once, while
 * another is stored as a single text. The loops rely on the node being left at the run's last
 * element, so that their own step to the next sibling goes past the run. Occurrence codes are
 * cached by schema revision.
 */
#include "core/rules/elementruns.h"

#include "core/masters/revisioncache.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"

namespace brisco::elementruns {

namespace {

// The occurrence codes asked for, by the schema's revision.
RevisionCache<std::string, int>& keptOccurrences()
{
    // One cache per thread, so it needs no lock.
    thread_local RevisionCache<std::string, int> kept;
    return kept;
}

bool holdsText(const XcsXmlNode& element)
{
    // An element whose first child is another element, as in a group, does not count as holding
    // text, and neither does an empty one.
    const XcsXmlNode first = element.getFirstChild();
    return element.getNodeType() == XcsXmlNode::ELEMENT_NODE && !first.isNull() &&
           first.getNodeType() == XcsXmlNode::TEXT_NODE;
}

}  // namespace

int occurrenceOf(const IMaster& schema, SchemaMasterOperator& items, const std::string& name)
{
    if (const int* found = keptOccurrences().find(schema.getRevision(), name))
        return *found;
    MasterData entry = items.getElement(name);
    // An unknown name is cached as -1 like any other answer, so it is not looked up again for that
    // revision.
    const int occurrence =
        entry.isNull() ? -1 : static_cast<int>(entry.getParam(SchemaMasterOperator::SCM_APPEARANCE).toUInt());
    keptOccurrences().keep(schema.getRevision(), name, occurrence);
    return occurrence;
}

bool repeats(PelnaXmlData& record, const std::string& name)
{
    SchemaVersions* schema = record.getSchemaMaster();
    if (!schema)
        return false;
    // The cache is asked before a schema operator is built, as that setup would otherwise be
    // repeated for each element. When the setup fails, the element is treated as not repeated and
    // nothing is cached.
    const int* kept = keptOccurrences().find(schema->getRevision(), name);
    int occurrence = kept ? *kept : -1;
    if (!kept) {
        SchemaMasterOperator items(schema, false);
        if (!items.initData())
            return false;
        occurrence = occurrenceOf(*schema, items, name);
    }
    return occurrence == 2 || occurrence == 3;
}

std::list<std::string> takeRun(XcsXmlNode& node)
{
    const std::string name = node.getValue();
    std::list<std::string> values;
    XcsXmlNode last = node;
    // For siblings A=1, A=2, B=3 starting at the first A, the result is 1, 2 and `node` ends on
    // the second A. If `node` itself is empty, the list is empty and `node` stays where it is.
    for (XcsXmlNode at = node; !at.isNull() && !at.getFirstChild().isNull(); at = at.getNextSibling()) {
        const std::string atName = at.getValue();
        if (atName.size() != name.size() || !cp932::equalsNoCase(atName, name))
            break;
        values.push_back(at.getFirstChild().getValue());
        last = at;
    }
    node = last;
    return values;
}

void store(PelnaXmlData& record, XcsXmlNode& node, bool overwrite)
{
    const std::string name = node.getValue();
    if (repeats(record, name)) {
        std::list<std::string> held;
        record.getData(name, held);
        // The run is taken even if its values are then dropped, because the caller's node has to
        // move past it.
        std::list<std::string> values = takeRun(node);
        // Just the first held value is tested: a list that begins with an empty text counts as
        // holding no value.
        if (overwrite || held.empty() || held.front().empty())
            record.setData(name, values);
        return;
    }
    if (overwrite || record.getData(name).empty())
        record.setData(name, node.getFirstChild().getValue());
}

void storeSiblings(PelnaXmlData& record, XcsXmlNode first, bool overwrite)
{
    for (XcsXmlNode element = first; !element.isNull(); element = element.getNextSibling()) {
        if (holdsText(element))
            store(record, element, overwrite);
    }
}

void storeRepetition(PelnaXmlData& record, const XcsXmlNode& group, unsigned occurrence, bool overwrite)
{
    const std::string name = group.getValue();
    // Occurrences count from 0, so the record needs occurrence + 1 repetitions: for occurrence 2
    // and one present, two are created. Giving up when creation fails keeps this loop from running
    // forever.
    while (record.getCompositeElementCount(name) <= occurrence) {
        if (record.createCompositeElement(name, -1).isNull())
            return;
    }
    for (XcsXmlNode element = group.getFirstChild(); !element.isNull(); element = element.getNextSibling()) {
        if (!holdsText(element))
            continue;
        const std::string member = element.getValue();
        if (repeats(record, member)) {
            std::list<std::string> held;
            record.getData(name, occurrence, member, held);
            // Moves `element` to the end of the run, also when the values are not stored.
            std::list<std::string> values = takeRun(element);
            if (overwrite || held.empty() || held.front().empty())
                record.setData(name, occurrence, member, values);
        } else if (overwrite || record.getData(name, occurrence, member).empty()) {
            record.setData(name, occurrence, member, element.getFirstChild().getValue());
        }
    }
}

}  // namespace brisco::elementruns
