#pragma once
// Requests that windows and dialogs send to the main window as WM_USER with a
// bag: each runs the command of the same id with the sender's bag. They serve
// every window, so none asks whether its view is active, and each answers
// true once its command ran, whatever the command answered.

#include "framework/kernel/controller.h"

namespace veltro {

// 32856: switches the input method of a window; the command owns the bag.
class InputModeController : public Controller {
public:
    explicit InputModeController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    // Enables the request but lets other controllers answer.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    virtual bool onInputMode(void* parameter);
};

// 32788: answers the input form and choices of an element into the sender's
// bag, which goes back to the sender.
class InputRuleController : public Controller {
public:
    explicit InputRuleController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool action(void* parameter);
};

// 32822: gives an object its delivery name anew; the command owns the bag.
class ImageNameUpdateController : public Controller {
public:
    explicit ImageNameUpdateController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    bool action(void* parameter);
};

// 32820: the views redraw the name of the object whose id lParam points to.
class NameUpdateController : public Controller {
public:
    explicit NameUpdateController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    bool onNameUpdate(unsigned* objectId);
};

// The master edits of the master dialogs (32827-32831, 32869, 32870), run
// through the command stack: the undoable ones can be undone.
class MasterController : public Controller {
public:
    explicit MasterController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    virtual bool onUpdate(void* parameter);
    virtual bool onAppend(void* parameter);
    virtual bool onRemove(void* parameter);
    virtual bool onItemAppend(void* parameter);
    virtual bool onItemRemove(void* parameter);
    bool action(unsigned id, void* parameter);
    bool copyFile(void* parameter);
    bool removeFile(void* parameter);
};

}  // namespace veltro
