// An add-in for another product range: its load answers false before it
// registers anything, so the core unloads it again.

#include "addins/frame/addinframe.h"
#include "framework/kernel/controller.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"

namespace {

constexpr unsigned REFUSED_COMMAND = 25999;

class RefusingAddIn : public addinframe::SimpleAddIn {
public:
    RefusingAddIn() : SimpleAddIn("refusing", "refusing", REFUSED_COMMAND, PELNA_THIS_MODULE()) {}
    bool load(unsigned productId) override { return IAddIn::load(productId) && SimpleAddIn::load(productId); }

protected:
    bool checkProduct(unsigned productId) const override { return productId >= 2000; }
    veltro::Controller* createController(unsigned) override { return nullptr; }
};

const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {pelna::menuCommand(REFUSED_COMMAND, "refused")})}},
});

}  // namespace

extern "C" brisco::IAddIn* getAddIn()
{
    return addinframe::singleton<RefusingAddIn>();
}
