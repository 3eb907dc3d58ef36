#pragma once
#include "framework/kernel/wndprocvisitor.h"

namespace veltro {

class FindResultWnd;

// The hook of a result-bar page: the context menu of the selected tab.
class FindResultProcVisitor : public WndProcVisitor {
public:
    FindResultProcVisitor() = default;

    bool WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    virtual bool contextMenu();
    virtual FindResultWnd* getFindResultWnd();
};

}  // namespace veltro
