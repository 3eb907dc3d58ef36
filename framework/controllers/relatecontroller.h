/*
 * Declares the command side of relating as a Controller: the two overrides receive command ids and
 * menu-state requests, while the steps behind them are virtual, so a subclass can replace one step
 * and keep the rest.
 */
#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// A forward declaration is enough because this header only returns pointers to the type.
class ICommand;

// Opens the relate dialog on the tree's selection (24687) and turns the
// dialog's messages into the relate and unrelate commands and notifications.
class RelateController : public Controller {
public:
    // Explicit, so that a bare unsigned is not silently converted into a controller.
    explicit RelateController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual ICommand* createUnrelateCommand(unsigned ownerId, unsigned objectId);
    virtual ICommand* createRelateCommand(unsigned ownerId, unsigned objectId);
    virtual ICommand* createImageNameUpdateCommand(unsigned objectId);
    virtual bool onRelateDlgCancel();
    virtual bool onRelate();
    virtual bool onUpdateRelate(CCmdUI* cmdUI);
    // The default answer is false; a subclass has to override this to give another.
    virtual bool onDirectRelate() { return false; }
    virtual bool onRelateFile(void* extra);
    virtual bool onUnRelateFile(void* extra);
    virtual bool onRelateDlgInit();
    virtual bool onRelateOwnerSelectChanged(void* extra);
    virtual bool onRelateSubCategorySelectChanged(void* extra);

private:
    bool changeRelations(void* extra, unsigned commandId, bool relate);
    bool notify(unsigned commandId, const char* key, unsigned value, bool nested);
};

}  // namespace veltro
