#pragma once
#include <memory>
#include <vector>

#include "platform/mfc/cmdichildwnd.h"

class CSplitterWnd;

namespace tarnel {

// The MDI child frame of every view of this edition. The product's controller
// manager sees the commands and update requests before the frame does.
class MDIChildWndEx : public CMDIChildWnd {
    DECLARE_DYNCREATE(MDIChildWndEx)
public:
    MDIChildWndEx();
    ~MDIChildWndEx() override;

    // The frame owns the splitter windows made in it; they go with the frame.
    void addSplitter(std::unique_ptr<CSplitterWnd> splitter);
    const std::vector<std::unique_ptr<CSplitterWnd>>& splitters() const { return m_splitters; }

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::vector<std::unique_ptr<CSplitterWnd>> m_splitters;
};

}  // namespace tarnel
