#pragma once
// The controllers of the XML input view: opening it for the tree selection,
// passing on its scroll and file-selection requests, its file navigator and
// the grid's context menu.

#include "framework/controllers/contextmenucontroller.h"
#include "framework/kernel/controller.h"

namespace veltro {

// 24781 opens (or brings forward) the view for the folder tree's selection;
// 32790 and 32879 reach the views as notifications of the sender's bag.
class XMLInputController : public Controller {
public:
    explicit XMLInputController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    bool action();
    virtual bool scrollAction(void* parameter);
    virtual bool onUpdateXMLInput(CCmdUI* cmdUI);
    virtual bool selectFile(void* parameter);
};

// The navigator's first, previous, next and last file (32806-32809) and its
// selection change (32810).
class XMLInputNaviController : public Controller {
public:
    explicit XMLInputNaviController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new XMLInputNaviController(getProductID()); }

    virtual bool onSelChange(void* parameter);
    virtual bool onBottom();
    virtual bool onDown();
    virtual bool onUp();
    virtual bool onTop();
    virtual bool onUpdateBottom(CCmdUI* cmdUI);
    virtual bool onUpdateTop(CCmdUI* cmdUI);

private:
    bool move(unsigned id);
};

// 28675: the grid's context menu.
class XMLInputContextMenuController : public ContextMenuController {
public:
    explicit XMLInputContextMenuController(unsigned productId) : ContextMenuController(productId) {}
    Controller* clone() override { return new XMLInputContextMenuController(getProductID()); }
    unsigned getCommandID() override { return 28675; }
};

}  // namespace veltro
