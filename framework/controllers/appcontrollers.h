#pragma once
// The controllers of the application-wide commands of the main window:
// refreshing the views, closing the project, leaving the program, closing a
// view, the version box, help and FAQ, status texts, and the fallback that
// disables the commands no view serves.

#include <string>

#include "framework/kernel/controller.h"

namespace veltro {

// Asked last: disables the view commands that no view's controller took.
class DefaultController : public Controller {
public:
    explicit DefaultController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
};

// 24782: every view redraws itself from the model.
class AllUpdateController : public Controller {
public:
    explicit AllUpdateController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool action();
    virtual bool onUpdateAllUpdate(CCmdUI* cmdUI);
};

// 24581: closes the project after asking whether to save its changes.
class AppCloseController : public Controller {
public:
    explicit AppCloseController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool checkModified();
    virtual bool closeProc();
    virtual bool onAction();
    virtual bool onUpdateAction(CCmdUI* cmdUI);
};

// 24582: closes the main window; its exit hook closes the project first.
class AppExitController : public Controller {
public:
    explicit AppExitController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onAction();
};

// 32770: closes the view window whose handle the request carries.
class CloseViewController : public Controller {
public:
    explicit CloseViewController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onCloseView(void* extra);
};

// 25277-25279: the version box, the help file and the FAQ page.
class modinfoController : public Controller {
public:
    explicit modinfoController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onmodinfo();
    virtual bool onOpenFAQ();
    virtual bool onOpenHelp();
    virtual std::string getRegistPath();
    virtual std::string getFAQURL(std::string key);
    std::string getProductID() const;
};

// 32857: the first line of a string resource, for the status bar.
class ResourceController : public Controller {
public:
    explicit ResourceController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onStringResource(void* extra);
};

// Whether the product has an open project: its window manager shows a tree.
bool isProjectOpen(unsigned productId);

// 24589: the application-master dialog; 32833 and 32834 are passed on as
// notifications (the dialog's cancel is 32834).
class AppMasterController : public Controller {
public:
    explicit AppMasterController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onAppMaster();
    virtual bool onAppMasterUpdate();
    virtual bool onAppMasterCancel();
    virtual bool onUpdateAppMaster(CCmdUI* cmdUI);
};

// 24587: the environment dialog.
class EnvironmentDlgController : public Controller {
public:
    explicit EnvironmentDlgController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

protected:
    virtual bool action();
};

// 24590: another guideline version for the open project.
class SchemaConvertController : public Controller {
public:
    explicit SchemaConvertController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onConvert();
    virtual bool onUpdateConvert(CCmdUI* cmdUI);
};

}  // namespace veltro
