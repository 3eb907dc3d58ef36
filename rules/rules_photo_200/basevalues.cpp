/*
 * Stores the direct text children of a block in the record, asking the schema which names may
 * repeat and the caller's function how to interpret their occurrence code.
 */
#include "rules/rules_photo_200/basevalues.h"

#include <list>
#include <memory>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_photo_100/photoxml.h"

namespace rules_photo_200 {

using rules_photo_100::photoxml::firstElement;
using rules_photo_100::photoxml::holdsText;
using rules_photo_100::photoxml::sameName;
using rules_photo_100::photoxml::textOf;

void readBaseValues(brisco::PelnaXmlData& record, const XcsXmlNode& block, bool overwrite,
                    const std::function<bool(unsigned)>& repeated)
{
    const std::unique_ptr<brisco::SchemaMasterOperator> schema = brisco::checker::openSchema(record.getSchemaMaster());
    for (XcsXmlNode child = firstElement(block.getFirstChild()); !child.isNull();
         child = firstElement(child.getNextSibling())) {
        if (!holdsText(child))
            continue;
        const std::string name = child.getValue();
        // Without a schema the row stays null, so no name counts as repeated and each element is
        // stored as a single value.
        const brisco::MasterData row = schema ? schema->getElement(name) : brisco::MasterData();
        const bool run =
            !row.isNull() && repeated(row.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt());
        std::list<std::string> values{textOf(child)};
        for (XcsXmlNode next = firstElement(child.getNextSibling());
             run && !next.isNull() && sameName(next.getValue(), name) && holdsText(next);
             next = firstElement(next.getNextSibling())) {
            values.push_back(textOf(next));
            // Advancing the outer cursor makes the loop resume behind the run; otherwise the
            // second value would start a shorter list of its own.
            child = next;
        }
        // Tested after the run is consumed, so a value that is kept causes the whole run to be
        // skipped at once.
        if (!overwrite && !record.getData(name).empty())
            continue;
        if (run)
            record.setData(name, values);
        else
            record.setData(name, values.front());
    }
}

}  // namespace rules_photo_200
