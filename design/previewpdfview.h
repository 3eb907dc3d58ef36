/*
 * Declares a preview view around one PDF control that can be rebuilt while the view lives.
 */
#pragma once
#include "framework/panes/pdfcontrol.h"
#include "framework/panes/preview.h"

namespace tarnel {

// A PDF file in the PDF control, which fills the view.
class CPreviewPDFView : public veltro::CPreview {
    DECLARE_DYNCREATE(CPreviewPDFView)
public:
    CPreviewPDFView();
    ~CPreviewPDFView() override;

    veltro::CPdf& getControl() { return m_pdf; }

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override;
    bool showView() override;
    bool updateAll() override;
    // Runs from OnCreate and again from updateAll, so an override must allow repeated creation;
    // false makes either caller fail.
    virtual bool createControl();

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    void OnDestroy() override;

private:
    veltro::CPdf m_pdf;
};

}  // namespace tarnel
