#pragma once
#include "framework/xmlinput/xmlpreview.h"
#include "platform/mfc/crebar.h"

namespace tarnel {

// A management XML file shown through its style sheet, with the preview
// toolbar in a rebar of its frame. The files it shows are temporary copies
// made for the preview; the view deletes them when it goes.
class CPreviewXMLView : public veltro::CXmlPreview {
    DECLARE_DYNCREATE(CPreviewXMLView)
public:
    CPreviewXMLView();
    ~CPreviewXMLView() override;

    CReBar& getReBar() { return m_rebar; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    bool showView() override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CReBar m_rebar;
};

}  // namespace tarnel
