#pragma once
#include <optional>
#include <string>

#include "framework/kernel/windowmanager.h"

struct CRuntimeClass;
class CView;

namespace tarnel {

// Manager 105 of the design edition: places the panes by window type (the
// folder tree docked left, the result bar docked bottom), opens the views in
// MDI children of their own, and records them. It owns the two bars; the pages
// of the result bar belong to its tab sheet; the MDI children and their views
// delete themselves when their windows go.
class WndManager : public veltro::WindowManager {
public:
    static constexpr unsigned MANAGER_ID = 105;

    enum : unsigned {
        TREE_BAR = 1,
        RESULT_BAR = 2,
        XML_INPUT = 3,
        FILE_LIST = 4,
        TAB_DIALOG = 6,
        FIND_RESULT = 7,
        PREVIEW = 8,
        THUMBNAIL = 9,
        RELATE_PREVIEW_SPLIT = 10,
    };

    // The framework library's resources (menu, icon and title) of each kind of child.
    enum : unsigned {
        PREVIEW_RESOURCE = 101,
        XML_INPUT_RESOURCE = 114,
        FILE_LIST_RESOURCE = 130,
    };

    explicit WndManager(brisco::MANAGER_TYPE type);
    ~WndManager() override;

    CWnd* showWnd(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* showPreviewWnd(unsigned type, veltro::Observer* observer, std::string extension, unsigned id) override;
    CWnd* createXMLView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createPDFView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createDXFView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createSTEPView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createCSVView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createETCView(unsigned type, veltro::Observer* observer, unsigned id) override;
    bool destroyAllWnd() override;
    // A bar that goes takes its record with it.
    bool destroyWnd(CWnd* window) override;
    veltro::Observer* getMainTreeObserver() override;
    veltro::Observer* getResultBarObserver() override;

    virtual bool createGtarnViewer(std::string path);
    virtual CWnd* createXMLInputView(unsigned type, veltro::Observer* observer, unsigned id);
    virtual CWnd* createTabDialog(unsigned type, veltro::Observer* observer, unsigned id);
    virtual CWnd* createFindResultWnd(unsigned type, veltro::Observer* observer, unsigned id);
    virtual CWnd* createThumbNailWnd(unsigned type, veltro::Observer* observer, unsigned id);

protected:
    CFrameWnd* getMainFrame() override;
    CWnd* createView(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createViewFileList(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createViewRelatePreviewSplit(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createTreeControlBar(unsigned type, veltro::Observer* observer, unsigned id) override;
    CWnd* createResultControlBar(unsigned type, veltro::Observer* observer, unsigned id) override;

private:
    // The common frame of the views: an open one is only activated (null); a
    // new MDI child of the resource gets the view of the class as its first
    // pane, is recorded, and its view becomes the observer's target window.
    // `initialise`: the view is shown and initialised before it is activated.
    CWnd* openChild(unsigned type, veltro::Observer* observer, unsigned id, UINT resource, CRuntimeClass* viewClass,
                    bool initialise, CView** made = nullptr);
    // The code of the extension in the code master's extension entries; -1: no
    // entry, -2: the master cannot be read.
    int previewCode(const std::string& extension);

    // Records a new bar as the entry of its kind; the one before leaves the list.
    void recordBar(std::optional<WindowType>& entry, unsigned slot, WindowType bar);
    void releaseBars();

    std::optional<WindowType> m_treeBar;
    std::optional<WindowType> m_resultBar;
};

}  // namespace tarnel
