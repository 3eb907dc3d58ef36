#pragma once
// The edition's part of the window manager for tests and benchmarks that run without the
// edition: no window is made, and the folder tree and result bar are whatever observers the
// caller says are shown (none by default).

#include "framework/kernel/observer.h"
#include "framework/kernel/windowmanager.h"

namespace pelnatest {

class NoWindows : public veltro::WindowManager {
public:
    explicit NoWindows(brisco::MANAGER_TYPE type) : WindowManager(type) {}

    CWnd* showWnd(unsigned, veltro::Observer*, unsigned) override { return nullptr; }
    bool destroyAllWnd() override { return true; }
    veltro::Observer* getMainTreeObserver() override { return tree; }
    veltro::Observer* getResultBarObserver() override { return bar; }

    veltro::Observer* tree = nullptr;
    veltro::Observer* bar = nullptr;

protected:
    CFrameWnd* getMainFrame() override { return nullptr; }
    CWnd* createView(unsigned, veltro::Observer*, unsigned) override { return nullptr; }
    CWnd* createViewFileList(unsigned, veltro::Observer*, unsigned) override { return nullptr; }
    CWnd* createViewRelatePreviewSplit(unsigned, veltro::Observer*, unsigned) override { return nullptr; }
    CWnd* createTreeControlBar(unsigned, veltro::Observer*, unsigned) override { return nullptr; }
    CWnd* createResultControlBar(unsigned, veltro::Observer*, unsigned) override { return nullptr; }
};

// A folder tree that counts as shown: a project is open while it is the tree.
class ShownTree : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 1; }
};

}  // namespace pelnatest
