/*
 * Returns early for PIC_FILE and TEST_FILE objects and leaves other types to the 1.20 writer.
 */
#include "rules/rules_boring_130/assistfilecreater.h"

#include "core/runtime/ipelna.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_130 {

void AssistFileCreater::writeFile(brisco::IPelna* object, XcsXmlDocument& document, Places& places)
{
    const unsigned type = object->getType().pelnaID;
    if (type == rules_boring_100::PIC_FILE || type == rules_boring_100::TEST_FILE)
        return;
    rules_boring_120::AssistFileCreater::writeFile(object, document, places);
}

// The empty override is needed, since the inherited step would run without it.
void AssistFileCreater::writeFolderRecords(XcsXmlDocument&) {}

}  // namespace rules_boring_130
