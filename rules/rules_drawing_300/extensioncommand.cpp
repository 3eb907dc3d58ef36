// The export through which the command utilities build this module's two menu commands.

#include "framework/kernel/icommand.h"
#include "rules/rules_drawing_300/drawinguitree.h"
#include "rules/rules_drawing_300/rule.h"
#include "rules/rules_drawing_300/subfolderregistcommand.h"
#include "rules/rules_drawing_300/subfolderremovecommand.h"

// Both commands get the product id held by the rule singleton, the id they were asked for, and 1.
// The object is made with new and handed out as a raw pointer; an id outside the two cases gives
// null, not an exception.
extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    const unsigned productId = rules_drawing_300::Rule::getInstance()->getProductID();
    switch (commandId) {
    case rules_drawing_300::CMD_SUBFOLDER_ADD:
        return new rules_drawing_300::SubfolderRegistCommand({productId, commandId, 1});
    case rules_drawing_300::CMD_SUBFOLDER_REMOVE:
        return new rules_drawing_300::SubfolderRemoveCommand({productId, commandId, 1});
    default:
        return nullptr;
    }
}
