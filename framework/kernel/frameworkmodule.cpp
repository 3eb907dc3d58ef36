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
    brisco::MsgLoader(frameworkModule()).loadMsg(id, text);
    return text;
}

int frameworkMessageBox(const std::string& text, UINT type)
{
    return MessageBox(mainwindow::handle(), text.c_str(), "Pelnaアシスト", type);
}

}  // namespace veltro
