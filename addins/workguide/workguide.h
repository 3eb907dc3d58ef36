#pragma once
// The add-in object of workguide.so (the long load form) with its guide window "作業ガイド",
// and the controller, command and receiver of command 25165, which shows, hides or makes it.

#include <string>

#include "core/runtime/iaddin.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/reciver.h"
#include "platform/mfc/cframewnd.h"

namespace workguide {

class GuideFrame;
class GuideViewController;

class workguide : public brisco::IAddIn {
public:
    static workguide* getInstance();
    workguide();

    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned getVersion() override { return 1; }
    unsigned getProductID() const override { return m_productId; }
    void setProductID(unsigned productId) override { m_productId = productId; }
    HINSTANCE getModuleHandle() override;
    bool load(unsigned productId) override;
    bool unload() const override;
    bool canUnload() const override { return true; }
    bool loadAtStartup() const override { return true; }

    static GuideFrame* getGuideFrame();
    GuideFrame* getGuideFrameWnd() const { return m_guideFrame; }
    void setGuideFrameWnd(GuideFrame* frame) { m_guideFrame = frame; }

protected:
    bool checkProduct(unsigned) const override { return true; }
    bool checkCoreVersion() const override { return true; }
    std::string getMasterFullPath() const;
    bool loadMaster() { return true; }
    bool registerController();
    bool removeController() const;
    bool removeMenuTemplate() const;
    bool registerExtCommand();

private:
    unsigned m_productId = 0;
    GuideViewController* m_controller = nullptr;
    GuideFrame* m_guideFrame = nullptr;
};

// Registers MENU 25076 and hands the one-button toolbar "ガイド表示" to the main window.
bool registerMenuTemplate();
CWnd* createGuideToolBar(CWnd* parent);

class GuideViewController : public veltro::Controller {
public:
    explicit GuideViewController(unsigned productId) : Controller(productId) {}
    // 24581 (closing the project) destroys the guide window and passes on; 25165 runs the command.
    int OnCommand(unsigned id, void* extra) override;
    // 25165 is enabled while a project window (the main tree observer) exists: 1, else 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    bool action();
    void closeGuideFrame();
};

class GuideViewCommand : public veltro::ICommand {
public:
    explicit GuideViewCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

// Shows or hides the guide window with its help window, or makes a new one.
class GuideViewReceiver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    void showGuideFrame();
};

// The guide window; at most one exists, known to the add-in while it lives.
class GuideFrame : public CFrameWnd {
public:
    GuideFrame();
    ~GuideFrame() override;
    HWND helpWindow() const { return m_helpWindow; }
    void setHelpWindow(HWND window) { m_helpWindow = window; }

private:
    HWND m_helpWindow = nullptr;
};

}  // namespace workguide
