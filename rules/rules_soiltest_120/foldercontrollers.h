#pragma once
// The controllers of the soil-test tree of guideline 1.20: the 1.00 data-sheet folder
// controllers pruning the menu with this module's component, the boring folder's registration
// asked for first, and the two controllers that register an image place-holder into a store
// folder through the framework's virtual-file registration.

#include "framework/kernel/controller.h"
#include "rules/rules_soiltest_100/foldercontrollers.h"
#include "rules/rules_soiltest_120/menucomponent.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {
class TreeObserver;
}

namespace rules_soiltest_120 {

template <class Base>
class PrunedController : public Base {
public:
    using Base::Base;

protected:
    bool adjustTreeMenu(brisco::IPelna* object, HMENU menu) override { return m_pruning.adjustTreeMenu(object, menu); }

private:
    MenuComponent m_pruning;
};

using BoringARegistController = PrunedController<rules_soiltest_100::BoringARegistController>;
using SiteRegistController = PrunedController<rules_soiltest_100::SiteRegistController>;
using BoringARemoveController = PrunedController<rules_soiltest_100::BoringARemoveController>;
using SiteRemoveController = PrunedController<rules_soiltest_100::SiteRemoveController>;

// The menu offers a boring's folder for removal when no exchange data file holds it; the selected
// folder is the target.
class BoringRemoveController : public PrunedController<rules_soiltest_100::BoringRemoveController> {
public:
    using PrunedController::PrunedController;
    int OnCommand(unsigned id, void* extra) override;
};

class BoringRegistController : public PrunedController<rules_soiltest_100::BoringRegistController> {
public:
    using PrunedController::PrunedController;
    // Asks first: a boring with exchange data gets its folder when the file is registered.
    int OnCommand(unsigned id, void* extra) override;
};

// Registers a place-holder of one image kind at the end of the selected store folder (a graph's
// before the first sketch place-holder).
class VirtualImageRegistController : public veltro::Controller {
public:
    int OnCommand(unsigned id, void* extra) override;
    // The framework offers the item; the soil-test menu component prunes it.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    static brisco::TreeNode* getSelectNode();
    static veltro::TreeObserver* getObserver();

protected:
    VirtualImageRegistController(unsigned productId, unsigned commandId, unsigned holderType, const char* kindText);
    bool registerHolder();
    // The place-holder goes before this sibling; 0 appends.
    virtual unsigned insertBefore(brisco::IPelna* folder);

private:
    unsigned m_commandId;
    unsigned m_holderType;
    const char* m_kindText;
};

class VirtualSketchImageRegistController : public VirtualImageRegistController {
public:
    explicit VirtualSketchImageRegistController(unsigned productId);
    bool onVirtualSketchImageRegister();
};

class VirtualGraphImageRegistController : public VirtualImageRegistController {
public:
    explicit VirtualGraphImageRegistController(unsigned productId);
    bool onVirtualGraphImageRegister();
    // The first sketch place-holder directly in the folder; 0 when none.
    unsigned getSketchImage(brisco::IPelna* folder);

protected:
    unsigned insertBefore(brisco::IPelna* folder) override;
};

}  // namespace rules_soiltest_120
