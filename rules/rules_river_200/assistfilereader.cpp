/*
 * Converts a section's entries with the shared exchange routine, over the kind model of the
 * reader's own rule.
 */
#include "rules/rules_river_200/assistfilereader.h"

#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_river_200 {

bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries)
{
    return surveykind::exchangeEntries(surveykind::kindOf(getIRule()), entries, true, true, false);
}

}  // namespace rules_river_200
