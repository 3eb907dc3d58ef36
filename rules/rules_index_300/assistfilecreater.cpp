/*
 * Hands out the root element of the first object's index record as the section to be stored,
 * without building or altering anything.
 */
#include "rules/rules_index_300/assistfilecreater.h"

#include "core/masters/imaster.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_300 {

XcsXmlNode AssistFileCreater::action(std::list<brisco::IPelna*> objects, unsigned)
{
    brisco::PelnaXmlData* data = objects.empty() ? nullptr : rules_index_100::indexRecordOf(objects.front());
    // An empty object list also ends here, since data is then null.
    if (!data || !data->getXmlDocument())
        throw brisco::PelnaCoreException();
    return data->getXmlDocument()->getDocument().getDocumentElement();
}

}  // namespace rules_index_300
