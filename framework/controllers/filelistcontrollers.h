#pragma once
// The controllers of the file list: opening it for the tree selection and
// relaying its own requests (FileListController), sorting by a column, the
// removal of its selected rows and its context menu.

#include "framework/controllers/contextmenucontroller.h"
#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class ICommand;

// 24780 for the tree's selection (a file opens its folder's list); 32789 and
// 32795 of the list reach the views as notifications.
class FileListController : public Controller {
public:
    explicit FileListController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListController(getProductID()); }

    virtual bool action();
    virtual bool scrollAction(void* parameter);
    virtual bool onUpdateFileList(CCmdUI* cmdUI);
    virtual brisco::TreeNode* getSelectNode();
    virtual bool canShowFileList(brisco::IPelna* object);
    // Whether a type declared after the object's own in the object-type master holds its virtual files.
    virtual bool hasVirtualFile(brisco::IPelna* object);

    bool initAction(void* parameter);
};

// 32801: the list sorted by the sender's column, the direction turning
// none, up, down; the sender reads the direction back from its bag.
class FileListSortController : public Controller {
public:
    explicit FileListSortController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListSortController(getProductID()); }

    bool action(void* extra);
};

// 32780: the list's newly selected row ("Target") goes to the other views
// as a notification; the controller takes the sender's bag.
class FileListSelectController : public Controller {
public:
    explicit FileListSelectController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListSelectController(getProductID()); }

    bool action(void* extra);
};

// 24684 while the list has the focus: its selected rows removed after one
// question, as one undo step.
class FileListRemoveController : public Controller {
public:
    explicit FileListRemoveController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileListRemoveController(getProductID()); }

    // A named question for one object, a question about the rows for none; true on Yes.
    virtual bool isRemove(brisco::IPelna* object);
    virtual ICommand* createRemoveCommand(unsigned objectId);
    virtual bool deleteFiles();
    virtual bool onUpdateFileDelete(CCmdUI* cmdUI);
};

class FileListContextMenuController : public ContextMenuController {
public:
    explicit FileListContextMenuController(unsigned productId) : ContextMenuController(productId) {}
    Controller* clone() override { return new FileListContextMenuController(getProductID()); }
    unsigned getCommandID() override { return 28673; }
};

// The file information's context menu, for extensions that show one.
class FileInfoContextMenuController : public ContextMenuController {
public:
    explicit FileInfoContextMenuController(unsigned productId) : ContextMenuController(productId) {}
    Controller* clone() override { return new FileInfoContextMenuController(getProductID()); }
    unsigned getCommandID() override { return 28674; }
};

}  // namespace veltro
