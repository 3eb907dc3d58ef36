/*
 * Returns the root element of the index record's own XML document as the section, once the
 * record's assist version has been reset, and throws if there is no record or the reset fails.
 */
#include "rules/rules_index_100/assistfilecreater.h"

#include "core/masters/imaster.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_100 {

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : brisco::IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<brisco::IPelna*> objects, unsigned)
{
    // An empty list gives null and so ends in the throw.
    brisco::PelnaXmlData* data = objects.empty() ? nullptr : indexRecordOf(objects.front());
    if (!data || !resetAssistVersion(data))
        throw brisco::PelnaCoreException();
    return data->getXmlDocument()->getDocument().getDocumentElement();
}

}  // namespace rules_index_100
