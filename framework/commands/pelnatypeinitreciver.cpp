/*
 * Settles the list of guideline versions, from the parameter bag or else from a modal dialog, and
 * hands it to the initialiser that rebuilds the object-type master. Only leaving the dialog
 * without OK or an exception stops the macro; a failed initialisation still answers true.
 */
#include "framework/commands/pelnatypeinitreciver.h"

#include <memory>
#include <vector>

#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/specdefitem.h"
#include "core/runtime/coremain.h"
#include "core/runtime/msgloader.h"
#include "framework/dialogs/selectspecdlg.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

constexpr unsigned SELECT_CAPTION = 61264;

}  // namespace

bool PelnaTypeInitReciver::action()
{
    try {
        brisco::PelnaTypeMasterInitializer initializer(brisco::CoreMain::getActiveProductID());
        std::vector<SpecDefItem> items;
        if (auto* given = getFirstParameter<std::vector<SpecDefItem>>(getParameter(), "SPEC_ITEMS")) {
            items = *given;
        } else {
            std::string caption;
            brisco::MsgLoader(frameworkModule()).loadMsg(SELECT_CAPTION, caption);
            SelectSpecDlg dialog(caption.c_str(), nullptr);
            // Without the key the dialog keeps its own default for the Cancel button.
            if (auto* canCancel = getFirstParameter<int>(getParameter(), "GeneralInt"))
                dialog.m_canCancel = *canCancel;
            INT_PTR result = 0;
            {
                // The dialog template is looked up in the current resource module, so the scope
                // has to enclose DoModal and ends right after it.
                pelna::ResourceModuleScope resources(frameworkModule());
                result = dialog.DoModal();
            }
            if (result != IDOK)
                return false;
            items = dialog.m_selection;
        }
        // The project is made by the next command of the macro, whatever the initialiser answers.
        if (initializer.initData(items))
            initializer.makePelnaTypeMaster();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
