/*
 * Loads texts and shows message boxes for the framework library. Both loaders pass the library's
 * own module, so IDs are looked up in its resources and not in those of the host program.
 */
#include "framework/kernel/frameworkmodule.h"

#include "core/runtime/msgloader.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace veltro {

HINSTANCE frameworkModule()
{
    return PELNA_THIS_MODULE();
}

std::string loadFrameworkString(unsigned id)
{
    std::string text;
    // A load that writes nothing leaves the text empty.
    brisco::MsgLoader(frameworkModule()).loadMsg(id, text);
    return text;
}

std::string newObjectName(const std::string& typeName)
{
    constexpr unsigned NEW_OBJECT_NAME = 4;
    std::string name;
    brisco::MsgLoader(frameworkModule()).loadMsg(NEW_OBJECT_NAME, name, typeName, "", "", "");
    return name;
}

int frameworkMessageBox(const std::string& text, UINT type)
{
    return MessageBox(mainwindow::handle(), text.c_str(), "Pelnaアシスト", type);
}

}  // namespace veltro
