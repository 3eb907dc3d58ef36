#pragma once
// Tests of the add-ins: a dialog of an add-in run modally with a test as its user, with the
// add-in's resources in force, and the small reads and clicks the tests make on it.

#include <functional>
#include <string>

#include "addins/frame/addinframe.h"
#include "core/runtime/iaddin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/controlstyles.h"

namespace addintest {

template <class Dialog>
void runDialog(brisco::IAddIn* addIn, const std::function<void(Dialog&)>& drive)
{
    const addinframe::ResourceScope resources(addIn->getModuleHandle());
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        drive(static_cast<Dialog&>(dialog));
        dialog.EndDialog(IDCANCEL);
    });
    Dialog dialog;
    dialog.DoModal();
}

inline std::string text(CWnd& dialog, int id)
{
    CString value;
    dialog.GetDlgItemText(id, value);
    return value.GetString();
}

inline void click(CWnd& dialog, int id)
{
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->GetSafeHwnd()));
}

}  // namespace addintest
