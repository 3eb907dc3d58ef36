#pragma once
#include <memory>

#include "framework/panes/picturecontrol.h"
#include "framework/panes/preview.h"
#include "platform/mfc/coledispatchdriver.h"

namespace tarnel {

// Any other file, shown by the viewer automation object of the CAD product. Without that object,
// which is a program of another platform, a photo or another picture is shown fitted in the view,
// and of any other file the view says in its place why it cannot be shown.
class CPreviewOrgView : public veltro::CPreview {
    DECLARE_DYNCREATE(CPreviewOrgView)
public:
    static constexpr const char* VIEWER_PROG_ID = "Tarn8sdk.Viewer";

    CPreviewOrgView();
    ~CPreviewOrgView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    bool showView() override;
    bool updateAll() override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;

private:
    // Opens the file in the viewer; false (after asking to be closed) when it refuses.
    bool openFile();
    // Shows the file without the viewer object; true when its picture is shown.
    bool showHere();
    pelna::mfc::DispatchValue invoke(DISPID id, WORD flags, const std::vector<pelna::mfc::DispatchValue>& arguments = {});

    std::unique_ptr<COleDispatchDriver> m_driver;
    // Made the first time the file is shown without the viewer object.
    veltro::PictureControl m_picture;
};

}  // namespace tarnel
