#include "framework/commands/filepropertyreciver.h"

#include <string>

#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/shell.h"

namespace veltro {

// The shell's answer is not looked at: it reports a missing file itself.
bool FilePropertyReciver::action()
{
    try {
        const std::string* given = getFirstParameter<std::string>(getParameter(), "Path");
        const std::string path = given ? *given : std::string();
        SHELLEXECUTEINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_INVOKEIDLIST;
        info.hwnd = mainwindow::handle();
        info.lpVerb = "properties";
        info.lpFile = path.c_str();
        ::ShellExecuteEx(&info);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
