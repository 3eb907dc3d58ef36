/*
 * Places an edit box in the navigator tool bar and keeps the active record's name in it. Command
 * 24781 builds the box, and the other handled commands just refresh its text from the subject. The
 * refresh needs a live box, so it reports false until the build has succeeded.
 */
#include "framework/xmlinput/xmlinputnaviobserver.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

// Only its extent matters: the box is made wide enough for these twenty digits.
constexpr const char* MEASURED = "12345678901234567890";

}  // namespace

XMLInputNaviObserver::XMLInputNaviObserver() = default;
XMLInputNaviObserver::~XMLInputNaviObserver() = default;

// The tool bar can destroy the window while the CEdit object lives on, so the handle is tested and
// not just the pointer.
HWND XMLInputNaviObserver::getNameBox() const
{
    const HWND box = m_nameBox ? m_nameBox->GetSafeHwnd() : nullptr;
    return box && ::IsWindow(box) ? box : nullptr;
}

bool XMLInputNaviObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case 24781:
        return initNaviList();
    case 32806:
    case 32807:
    case 32808:
    case 32809:
    case 32810:
    case 32879:
        return setFileInfoEdit();
    default:
        return false;
    }
}

bool XMLInputNaviObserver::initNaviList()
{
    auto* bar = dynamic_cast<CToolBar*>(getTargetWindow());
    if (!bar)
        return false;
    pelna::ResourceModuleScope resources(frameworkModule());
    auto edit = std::make_unique<CEdit>();
    if (!edit->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), bar, NAME_BOX_ID))
        return false;
    CFont* font = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    CSize text;
    {
        CClientDC screen(nullptr);
        CFont* previous = font ? screen.SelectObject(font) : nullptr;
        text = screen.GetTextExtent(MEASURED, static_cast<int>(std::char_traits<char>::length(MEASURED)));
        // The old font must go back before the screen context is released at the end of this
        // block.
        if (previous)
            screen.SelectObject(previous);
    }
    if (text.cx <= 0 || text.cy <= 0)
        return false;
    const int width = text.cx + 10;
    const int index = bar->CommandToIndex(NAME_BOX_ID);
    if (index < 0) {
        edit->DestroyWindow();
        return false;
    }
    // The button becomes a separator as wide as the box, which reserves the room for it. The
    // rectangle must be read after this, or it would still have the old width.
    bar->SetButtonInfo(index, NAME_BOX_ID, TBBS_SEPARATOR, width);
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_SIZE_DYNAMIC);
    CRect place;
    bar->GetItemRect(index, &place);
    // With a text height of 16 in an item 24 high, the box starts (24 - 16) / 4 = 2 below the
    // item's top and is 24 high.
    edit->SetWindowPos(nullptr, place.left, place.top + (place.Height() - text.cy) / 4, width,
                       static_cast<int>(text.cy * 1.5), SWP_NOZORDER | SWP_NOACTIVATE);
    if (font)
        edit->SetFont(font);
    // The member is set before the refresh because setFileInfoEdit finds the box through it.
    m_nameBox = std::move(edit);
    return setFileInfoEdit();
}

bool XMLInputNaviObserver::setFileInfoEdit()
{
    const HWND box = getNameBox();
    if (!box)
        return false;
    auto* subject = dynamic_cast<XMLInputSubject*>(getSubject());
    // With no subject or no active record the box is emptied, so that no earlier name stays in it.
    brisco::IPelna* active = subject ? subject->getActiveFile() : nullptr;
    ::SetWindowText(box, active ? active->getName().c_str() : "");
    return true;
}

}  // namespace veltro
