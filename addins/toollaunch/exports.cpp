// The exports of toollaunch.so.

#include "addins/frame/addinframe.h"
#include "addins/toollaunch/toollaunch.h"
#include "addins/toollaunch/toollaunchids.h"

extern "C" {

brisco::IAddIn* getAddIn()
{
    return Extern::toollaunch::getInstance();
}

veltro::ICommand* createExtentionCommand(unsigned commandId)
{
    // The product id comes from the add-in's single instance, so the command belongs to the same
    // product as getAddIn's result.
    const veltro::COMMAND_TYPE type{Extern::toollaunch::getInstance()->getProductID(), commandId, 0};
    if (commandId == Extern::SETTINGS_COMMAND)
        return new Extern::toollaunchCommand(type);
    // Both ends count; updateToolMenu gives its items FIRST_TOOL_COMMAND plus their position, so
    // each one shown falls in here.
    if (commandId >= Extern::FIRST_TOOL_COMMAND && commandId <= Extern::LAST_TOOL_COMMAND)
        return new Extern::ExternCmdCommand(type);
    return nullptr;
}

bool createResouce(unsigned productId)
{
    return addinframe::forwardCreateResouce(productId);
}

int runtest()
{
    return addinframe::forwardRuntest("pelnaui.so");
}

}  // extern "C"
