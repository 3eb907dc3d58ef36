/*
 * Declares a preview view that owns its viewer control as a member and overrides the view's life
 * cycle to keep the two in step.
 */
#pragma once
#include "framework/panes/avviewx.h"
#include "framework/panes/preview.h"

namespace tarnel {

// A DXF drawing in the DXF viewer control, which fills the view.
class CPreviewDXFView : public veltro::CPreview {
    DECLARE_DYNCREATE(CPreviewDXFView)
public:
    CPreviewDXFView();
    ~CPreviewDXFView() override;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(CDC* dc) override;
    bool showView() override;
    bool updateAll() override;
    veltro::CAvViewX& getControl() { return m_viewer; }

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    // The object lives as long as the view, but its window exists only from OnCreate on, so OnSize
    // and OnActivateView test GetSafeHwnd first.
    veltro::CAvViewX m_viewer;
};

}  // namespace tarnel
