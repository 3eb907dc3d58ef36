#pragma once
#include <optional>

#include "framework/kernel/windowmanager.h"

namespace tarnel {

// Manager 105 of the design edition: places the panes by window type (the
// folder tree docked left, the result bar docked bottom) and records them.
// It owns the two bars; the pages of the result bar belong to its tab sheet.
class WndManager : public veltro::WindowManager {
public:
    static constexpr unsigned MANAGER_ID = 105;

    enum : unsigned {
        TREE_BAR = 1,
        RESULT_BAR = 2,
        TAB_DIALOG = 6,
        FIND_RESULT = 7,
    };

    explicit WndManager(brisco::MANAGER_TYPE type);
    ~WndManager() override;

    CWnd* showWnd(unsigned type, veltro::Observer* observer, unsigned id) override;
    bool destroyAllWnd() override;
    veltro::Observer* getMainTreeObserver() override;
    veltro::Observer* getResultBarObserver() override;

    virtual CWnd* createTabDialog(unsigned type, veltro::Observer* observer, unsigned id);
    virtual CWnd* createFindResultWnd(unsigned type, veltro::Observer* observer, unsigned id);

protected:
    CFrameWnd* getMainFrame() override;
    CWnd* createView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createViewFileList(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createViewRelatePreviewSplit(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createTreeControlBar(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createResultControlBar(unsigned type, veltro::Observer* observer, unsigned id) override;

private:
    // Records a new bar as the entry of its kind; the one before leaves the list.
    void recordBar(std::optional<WindowType>& entry, unsigned slot, WindowType bar);
    void releaseBars();

    std::optional<WindowType> m_treeBar;
    std::optional<WindowType> m_resultBar;
};

}  // namespace tarnel
