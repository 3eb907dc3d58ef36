/*
 * Drives an external viewer object over automation and falls back to a picture control when that
 * object cannot be created. OnCreate makes only the empty driver; OnInitialUpdate creates the
 * object and passes the file to openFile, or turns to showHere on failure. From then on
 * m_driver->m_lpDispatch tells which way is in use, and OnSize, updateAll and OnDestroy branch on
 * it. m_driver itself is null before OnCreate and after OnDestroy.
 */
#include "design/previeworgview.h"

#include "design/viewclose.h"
#include "framework/panes/picturefile.h"
#include "framework/panes/previewreasons.h"
#include "platform/mfc/cframewnd.h"

namespace tarnel {

namespace {

using pelna::mfc::DispatchValue;

constexpr UINT PICTURE_ID = 1000;

// Dispatch ids of the viewer object.
constexpr DISPID OPEN = 70;
constexpr DISPID STEP = 45;
constexpr DISPID STATUS = 57;
constexpr DISPID DOCUMENT = 83;
constexpr DISPID DOCUMENT_KIND = 18;
constexpr DISPID PREPARE_VIEW = 67;
constexpr DISPID FIT_VIEW = 68;
constexpr DISPID RESIZE = 32;
constexpr DISPID CLOSE = 71;
constexpr long OPEN_MODE = 48;
constexpr long READY = 100;
constexpr long NO_STATUS = -1;

// Flattens a viewer result to a number: true becomes 1, false 0, and a string or an object also 0,
// so asBool reads an answer of an unexpected type as a refusal.
long asLong(const DispatchValue& value)
{
    if (const long* number = std::get_if<long>(&value))
        return *number;
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? 1 : 0;
    return 0;
}

bool asBool(const DispatchValue& value)
{
    return asLong(value) != 0;
}

}  // namespace

using veltro::CPreview;
IMPLEMENT_DYNCREATE(CPreviewOrgView, CPreview)

CPreviewOrgView::CPreviewOrgView() = default;
CPreviewOrgView::~CPreviewOrgView() = default;

// With no driver the result is a default value instead of a call through null.
DispatchValue CPreviewOrgView::invoke(DISPID id, WORD flags, const std::vector<DispatchValue>& arguments)
{
    return m_driver ? m_driver->InvokeHelper(id, flags, arguments) : DispatchValue{};
}

int CPreviewOrgView::OnCreate(LPCREATESTRUCT create)
{
    if (CPreview::OnCreate(create) == -1)
        return -1;
    m_driver = std::make_unique<COleDispatchDriver>();
    return 0;
}

void CPreviewOrgView::OnInitialUpdate()
{
    CPreview::OnInitialUpdate();
    if (!m_driver)
        return;
    // showView runs this method again, so an existing object is kept and only the file is opened
    // anew.
    if (!m_driver->m_lpDispatch) {
        if (!m_driver->CreateDispatch(VIEWER_PROG_ID)) {
            showHere();
            return;
        }
        m_driver->m_bAutoRelease = FALSE;
    }
    if (m_filePath.empty())
        return;
    openFile();
}

bool CPreviewOrgView::openFile()
{
    const DispatchValue opened =
        invoke(OPEN, DISPATCH_METHOD, {static_cast<long>(reinterpret_cast<intptr_t>(GetSafeHwnd())), m_filePath, OPEN_MODE});
    // ReleaseDispatch clears m_lpDispatch, so after a refusal OnSize sends nothing to the viewer
    // and updateAll turns to showHere.
    if (!asBool(opened)) {
        m_driver->ReleaseDispatch();
        requestViewClose(*this);
        return false;
    }
    invoke(STEP, DISPATCH_METHOD);
    long status = asLong(invoke(STATUS, DISPATCH_METHOD));
    // A first answer of -1 or 100 skips the wait. Otherwise, say with 40, status and step calls
    // alternate until 100 is reported, and this method blocks for that long.
    if (status != NO_STATUS && status != READY) {
        do {
            status = asLong(invoke(STATUS, DISPATCH_METHOD));
            invoke(STEP, DISPATCH_METHOD);
        } while (status != READY);
    }
    const DispatchValue document = invoke(DOCUMENT, DISPATCH_METHOD);
    if (pelna::mfc::IDispatch* const* object = std::get_if<pelna::mfc::IDispatch*>(&document); object && *object) {
        COleDispatchDriver held;
        // TRUE makes held release the document object at the end of this block.
        held.AttachDispatch(*object, TRUE);
        const DispatchValue kind = held.InvokeHelper(DOCUMENT_KIND, DISPATCH_PROPERTYGET);
        const std::string* text = std::get_if<std::string>(&kind);
        invoke(PREPARE_VIEW, DISPATCH_METHOD);
        // Only the text "wkb" selects -5; another kind, or an answer that is not a string, gets
        // -2.
        invoke(FIT_VIEW, DISPATCH_METHOD, {text && *text == "wkb" ? -5L : -2L});
    }
    return true;
}

bool CPreviewOrgView::showHere()
{
    if (m_filePath.empty())
        return false;
    // The control takes the current client size here, because no size message need follow its late
    // creation.
    if (!m_picture.GetSafeHwnd()) {
        CRect client;
        GetClientRect(&client);
        if (!m_picture.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, PICTURE_ID))
            return false;
    }
    if (veltro::isPictureFile(m_filePath))
        return m_picture.SetSrc(m_filePath);
    m_picture.sayWhy(veltro::isSxfDrawing(m_filePath) ? veltro::sxfNotShownText(m_filePath)
                                                      : veltro::kindNotShownText(m_filePath));
    return false;
}

void CPreviewOrgView::OnUpdate(CView*, LPARAM, CObject*) {}

void CPreviewOrgView::OnSize(UINT type, int cx, int cy)
{
    CPreview::OnSize(type, cx, cy);
    if (m_driver && m_driver->m_lpDispatch)
        invoke(RESIZE, DISPATCH_METHOD, {static_cast<long>(type), static_cast<long>(cx), static_cast<long>(cy)});
    if (m_picture.GetSafeHwnd()) {
        m_picture.MoveWindow(0, 0, cx, cy);
        m_picture.Update();
    }
}

void CPreviewOrgView::OnDestroy()
{
    CPreview::OnDestroy();
    if (m_driver && m_driver->m_lpDispatch) {
        // CLOSE has to go out while the dispatch pointer is still set.
        invoke(CLOSE, DISPATCH_METHOD);
        m_driver->ReleaseDispatch();
    }
    m_driver.reset();
    requestViewClose(*this);
}

bool CPreviewOrgView::showView()
{
    try {
        ShowWindow(SW_SHOW);
        OnInitialUpdate();
        if (CFrameWnd* frame = GetParentFrame())
            frame->SetActiveView(this);
        return true;
    } catch (...) {
        return false;
    }
}

bool CPreviewOrgView::updateAll()
{
    if (!m_driver)
        return false;
    if (!m_driver->m_lpDispatch)
        return showHere();
    invoke(CLOSE, DISPATCH_METHOD);
    return openFile();
}

}  // namespace tarnel
