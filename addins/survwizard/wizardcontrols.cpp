/*
 * Draws and steers the wizard's own MFC controls, mostly by stepping in on window messages before
 * the base class sees them. The text and edit classes make their fonts from the parent's font with
 * a face of their own, and the edit and button that report focus send their page messages carrying
 * their control id. The flat button keeps a hover state in its window procedure and repaints from
 * it through DrawItem, which calls the frame, icon and caption steps in that order. The file list
 * registers itself for drops when its window is attached, then sorts what was dropped into
 * callback calls or addDroppedFile.
 */
#include "addins/survwizard/wizardcontrols.h"

#include "addins/survwizard/droppedlink.h"
#include "addins/survwizard/survwizardids.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/drawedge.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/coledroptarget.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/mousetracking.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/dropfiles.h"
#include "platform/win/files.h"
#include "platform/win/message.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace SurveyOp01 {

namespace {

constexpr UINT MIDDLE_BUTTON_DOWN = 0x0207;

// The pixel height of a font of `points` points on a screen of `dpi` dots per inch.
int pixelsOf(int points, int dpi)
{
    // Adding 36, half of 72, rounds to the nearest pixel instead of down: 11 points at 96 dpi give
    // (1056 + 36) / 72 = 15, where plain division would give 14.
    return (points * dpi + 36) / 72;
}

}  // namespace

// Replaces the two characters by one line feed and skips both, so "a\nb" written with a backslash
// comes out one character shorter. A backslash at the very end, or before another character, is
// kept as it is.
std::string withLineBreaks(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

void CFontStatic::ctlColor()
{
    // An existing font handle ends the call, so repeated colour requests don't create a font each
    // time. It also means that size, weight and face have to be set before the first call; later
    // changes have no effect on the font.
    if (m_font.m_hObject)
        return;
    CClientDC dc(this);
    LOGFONT font{};
    // The parent's font fills in the fields not set below, such as the character set. Without a
    // parent or a parent font they stay zero.
    if (CFont* parent = GetParent() ? GetParent()->GetFont() : nullptr)
        parent->GetLogFont(&font);
    // A negative height asks for the character height without the internal leading, which is what
    // a point size measures.
    font.lfHeight = -pixelsOf(m_points, dc.GetDeviceCaps(LOGPIXELSY));
    font.lfWeight = m_weight;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", m_face.c_str());
    m_font.CreateFontIndirect(&font);
    SetFont(&m_font);
}

// Catches the text on its way into the window, so callers can pass master texts unchanged to the
// usual text setters. Texts without the sequence, and a null pointer, take the normal path.
BOOL CFontStatic::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_SETTEXT && lParam) {
        const std::string text = reinterpret_cast<const char*>(lParam);
        if (text.find("\\n") != std::string::npos) {
            const std::string broken = withLineBreaks(text);
            // The converted text goes straight to the default procedure rather than through
            // SetWindowText, which would come back here. The local string has to live just until
            // this call returns.
            LRESULT answer = DefWindowProc(WM_SETTEXT, wParam, reinterpret_cast<LPARAM>(broken.c_str()));
            if (result)
                *result = answer;
            return TRUE;
        }
    }
    return CStatic::OnWndMsg(message, wParam, lParam, result);
}

// Runs when the control is attached to its window, so a face chosen with setFaceName has to be set
// before that. The font is a member because the window keeps using the handle after this method
// ends.
void CStaticEdit::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    if (m_face.empty())
        return;
    LOGFONT font{};
    if (CFont* parent = GetParent() ? GetParent()->GetFont() : nullptr)
        parent->GetLogFont(&font);
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", m_face.c_str());
    m_font.CreateFontIndirect(&font);
    SetFont(&m_font, TRUE);
    SetReadOnly(TRUE);
}

// Filters input before it is dispatched: TRUE swallows a message, FALSE lets it go on. A swallowed
// key press is never translated, so it produces no character message either.
BOOL CStaticEdit::PreTranslateMessage(MSG* message)
{
    if (message->message == MIDDLE_BUTTON_DOWN)
        return TRUE;
    if (message->message != WM_KEYDOWN)
        return CEdit::PreTranslateMessage(message);
    const auto key = static_cast<UINT>(message->wParam);
    // Has to stand before the switch, whose default would swallow the C key. The high bit of
    // GetKeyState tells that Ctrl is down.
    if (key == 'C' && (GetKeyState(VK_CONTROL) & 0x8000)) {
        SendMessage(WM_COPY);
        return TRUE;
    }
    // Tab, Escape and the arrows stay usable for moving about and closing; everything else that
    // could edit the text ends in the default.
    switch (key) {
    case VK_TAB:
    case VK_ESCAPE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return FALSE;
    // Return goes on just when setEnter switched it on; otherwise it is swallowed like a typed
    // character.
    case VK_RETURN:
        return m_enter ? FALSE : TRUE;
    default:
        return TRUE;
    }
}

BOOL CStaticEdit::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_SETCURSOR) {
        if (result)
            *result = TRUE;
        return TRUE;
    }
    return CEdit::OnWndMsg(message, wParam, lParam, result);
}

void CStaticEdit::OnContextMenu(CWnd*, CPoint point)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // Equal start and end mean an empty selection, for which there is nothing to copy and so no
    // menu.
    if (!m_contextMenu || start == end)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDM_STATIC_EDIT))
        return;
    // The loaded resource is a menu bar, and its first submenu is the popup. With this control as
    // owner, the chosen command arrives in OnCommand below.
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

BOOL CStaticEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDM_COPY) {
        SendMessage(WM_COPY);
        return TRUE;
    }
    return CEdit::OnCommand(wParam, lParam);
}

// Keeps the text as it was on entry; OnKillFocus compares against it to decide whether the page
// hears of a change.
void CUpdateEdit::OnSetFocus(CWnd* oldWindow)
{
    CEdit::OnSetFocus(oldWindow);
    CString text;
    GetWindowText(text);
    m_entered = static_cast<const char*>(text);
    if (CWnd* page = GetParent())
        page->SendMessage(MSG_FOCUS_GAINED, static_cast<WPARAM>(GetDlgCtrlID()));
}

void CUpdateEdit::OnKillFocus(CWnd* newWindow)
{
    CEdit::OnKillFocus(newWindow);
    CString text;
    GetWindowText(text);
    // The comparison is of texts, not of key strokes: typing a character and deleting it again
    // reports nothing.
    if (m_entered == static_cast<const char*>(text))
        return;
    CWnd* page = GetParent();
    if (!page)
        return;
    // While Return is held the page has dealt with the new value before this handler returns, so
    // it is done before whatever the key sets off next. Otherwise the message waits in the queue
    // until the focus change is complete.
    if (GetKeyState(VK_RETURN) & 0x8000)
        page->SendMessage(MSG_VALUE_LEFT, static_cast<WPARAM>(GetDlgCtrlID()));
    else
        page->PostMessage(MSG_VALUE_LEFT, static_cast<WPARAM>(GetDlgCtrlID()));
}

void CUpdateButton::OnSetFocus(CWnd* oldWindow)
{
    CButton::OnSetFocus(oldWindow);
    if (CWnd* page = GetParent())
        page->SendMessage(MSG_FOCUS_GAINED, static_cast<WPARAM>(GetDlgCtrlID()));
}

// A button has no text to compare, so each loss of focus is reported, and the page handles it
// before the focus change goes on.
void CUpdateButton::OnKillFocus(CWnd* newWindow)
{
    CButton::OnKillFocus(newWindow);
    if (CWnd* page = GetParent())
        page->SendMessage(MSG_VALUE_LEFT, static_cast<WPARAM>(GetDlgCtrlID()));
}

void CWhiteProgressCtrl::PreSubclassWindow()
{
    CProgressCtrl::PreSubclassWindow();
    SetBarColor(RGB(0, 0, 255));
    SetBkColor(RGB(255, 255, 255));
}

CFlatButton::~CFlatButton() = default;

void CFlatButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    const auto style = static_cast<UINT>(GetButtonStyle());
    // The owner-draw type is 0x0B, so OR-ing it onto a push button (0) or a default push button
    // (1) gives 0x0B in both cases. From then on the system asks for the painting, which ends in
    // DrawItem.
    SetButtonStyle((style & 0xFF) | BS_OWNERDRAW, FALSE);
    pelna::mfc::sendMouseMoves(m_hWnd);
}

// Keeps m_hover in step with the pointer and repaints when it changes; drawFrame reads it to
// choose the raised edge. Button behaviour itself is left to the base class.
LRESULT CFlatButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return TRUE;
    case WM_MOUSEMOVE: {
        const LRESULT result = CButton::WindowProc(message, wParam, lParam);
        const bool dragging = (wParam & MK_LBUTTON) != 0;
        // With the left button down, a pointer that has not been over the button since the last
        // leave comes from a drag begun elsewhere, and raises no frame. The second test avoids a
        // repaint on each further move.
        if ((dragging && !m_hoveredSinceLeave) || m_hover)
            return result;
        m_hover = true;
        m_hoveredSinceLeave = true;
        Invalidate();
        // A tracking request is used up by the one leave message it delivers, so it is made anew
        // on each entry. Without it the raised frame would stay after the pointer has gone.
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        return result;
    }
    case WM_MOUSELEAVE:
        if (m_hover) {
            m_hover = false;
            m_hoveredSinceLeave = false;
            Invalidate();
        }
        return 0;
    case WM_LBUTTONUP: {
        CRect client;
        GetClientRect(&client);
        // While the button holds the capture, the pointer can be left of or above it. The casts to
        // short keep such values negative: a low word of 0xFFFB is -5, not 65531.
        const CPoint at(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        if (!client.PtInRect(at)) {
            m_hover = false;
            Invalidate();
        }
        return CButton::WindowProc(message, wParam, lParam);
    }
    default:
        return CButton::WindowProc(message, wParam, lParam);
    }
}

bool CFlatButton::setFlat(bool flat)
{
    const bool previous = m_flat;
    m_flat = flat;
    Invalidate();
    return previous;
}

// The first call creates the tip window and adds this button as its tool; later calls just replace
// the text. If the window could not be created, later calls store the text and show nothing.
void CFlatButton::setToolTipText(const std::string& text)
{
    if (m_tip.empty() && !m_toolTip.m_hWnd) {
        m_tip = text;
        if (m_toolTip.Create(this)) {
            m_toolTip.AddTool(this, m_tip.c_str());
            m_toolTip.Activate(TRUE);
        }
        return;
    }
    m_tip = text;
    if (m_toolTip.m_hWnd)
        m_toolTip.UpdateTipText(m_tip.c_str(), this);
}

// Hands back the former bitmap and deletes neither, so the caller owns both and has to keep the
// current one alive while the button can be painted.
HBITMAP CFlatButton::setIcon(HBITMAP icon)
{
    HBITMAP previous = m_icon;
    m_icon = icon;
    Invalidate();
    return previous;
}

std::string CFlatButton::setCaption(const std::string& caption)
{
    std::string previous = m_caption;
    m_caption = caption;
    Invalidate();
    return previous;
}

// The steps pass the rectangle along: drawFrame shrinks it to the inside of the frame, drawButton
// places the icon there and returns what is left, and the caption is centred in that rest.
void CFlatButton::DrawItem(LPDRAWITEMSTRUCT draw)
{
    CDC* dc = CDC::FromHandle(draw->hDC);
    CRect rect(draw->rcItem);
    drawFrame(dc, rect, draw->itemState);
    const CRect caption = drawButton(dc, rect, draw->itemState);
    if (!m_caption.empty())
        drawCaption(dc, caption, draw->itemState);
}

void CFlatButton::drawFrame(CDC* dc, CRect& rect, UINT state)
{
    const bool pressed = (state & ODS_SELECTED) != 0;
    // Pressed takes precedence over hover and focus. The inner rectangle shrinks by 2 whether or
    // not an edge was drawn, so the content doesn't jump on hover; pressing moves it by 1. From
    // (0,0,24,24) a pressed button gets (3,3,23,23).
    if (m_flat) {
        if (pressed)
            ::DrawEdge(dc->m_hDC, &rect, BDR_SUNKENOUTER, BF_RECT);
        else if (m_hover || (state & ODS_FOCUS))
            ::DrawEdge(dc->m_hDC, &rect, BDR_RAISEDINNER, BF_RECT);
        rect.DeflateRect(2, 2);
        if (pressed)
            rect.OffsetRect(1, 1);
        return;
    }
    dc->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
    // The shift makes the content follow the pushed-in frame: (0,0,24,24) becomes (1,1,25,25) and,
    // after the deflation, (4,4,22,22).
    if (pressed)
        rect.OffsetRect(1, 1);
    rect.DeflateRect(3, 3);
    if (state & ODS_FOCUS)
        dc->DrawFocusRect(&rect);
}

CRect CFlatButton::drawButton(CDC* dc, const CRect& rect, UINT state)
{
    CBitmap* picture = m_icon ? CBitmap::FromHandle(m_icon) : nullptr;
    BITMAP info{};
    // Without a readable bitmap the caption gets the whole inner rectangle.
    if (!picture || !picture->GetBitmap(&info))
        return rect;
    // A picture's hot spot is its centre.
    const int hotSpot = info.bmWidth / 2;
    const int y = rect.top + (rect.Height() - info.bmHeight) / 2;
    // An icon alone is centred; beside a caption it sits one pixel from the left edge.
    const int x = m_caption.empty() ? rect.left + (rect.Width() - info.bmWidth) / 2 : rect.left + 1;
    dc->DrawState(CPoint(x, y), CSize(info.bmWidth, info.bmHeight), m_icon,
                  DST_BITMAP | ((state & ODS_DISABLED) ? DSS_DISABLED : 0));
    CRect caption = rect;
    // For a 16 pixel wide picture the half width is 8, so the caption area starts 12 pixels after
    // the picture's left edge, at rect.left + 13.
    caption.left = x + hotSpot * 3 / 2;
    return caption;
}

void CFlatButton::drawCaption(CDC* dc, const CRect& rect, UINT state)
{
    // DrawText takes a rectangle it may write to, hence the copy. Vertical centring works just
    // together with the single-line flag.
    CRect area = rect;
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(::GetSysColor((state & ODS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    dc->DrawText(m_caption.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace SurveyOp01

namespace SurveyOp01 {

// A refused setting leaves the former one in force.
bool CFileDropIconList::setDropSetting(FileDropSetting setting)
{
    if ((setting.flags & DROP_CALLBACK) && !setting.callback)
        return false;
    m_setting = std::move(setting);
    // Revoking ends the item highlighting, while drops still arrive through DragAcceptFiles. It
    // has to come after the list has its window, since registerDropTarget registers the target
    // whatever the flags say.
    if (m_setting.flags & WHOLE_LIST)
        m_dropTarget.Revoke();
    return true;
}

// Sets up two routes: DragAcceptFiles has the system deliver the dropped files to OnDropFiles, and
// the drop target follows the drag while it is over the list.
void CFileDropIconList::registerDropTarget()
{
    DragAcceptFiles(TRUE);
    m_dropTarget.Register(this);
}

void CFileDropIconList::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    registerDropTarget();
}

int CFileDropIconList::OnCreate(LPCREATESTRUCT create)
{
    const int result = CListCtrl::OnCreate(create);
    // A result of -1 means the window is not coming into being, so nothing is registered for it.
    if (result != -1)
        registerDropTarget();
    return result;
}

void CFileDropIconList::addFolderFiles(const std::string& folder)
{
    std::error_code error;
    // The folder is resolved first so that the parent of a resolved link target can be compared
    // with it directly. A folder that cannot be resolved adds nothing.
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error)
        return;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        std::error_code kind;
        // The test follows links, so a link to a directory is skipped here as well.
        if (entry.is_directory(kind))
            continue;
        // A link in the folder is taken only where it leads to a file of the folder itself.
        if (entry.is_symlink(kind)) {
            const std::filesystem::path target = std::filesystem::canonical(entry.path(), kind);
            if (kind || target.parent_path() != root)
                continue;
        }
        files.push_back(entry.path().string());
    }
    // A directory is listed in no particular order. All paths share the same folder, so sorting
    // them sorts by name, byte by byte.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        addDroppedFile(file);
}

void CFileDropIconList::OnDropFiles(HDROP__* drop)
{
    // The item the drag left highlighted is the one the files were dropped on.
    int index = -1;
    // With WHOLE_LIST the loop doesn't run, and the index stays -1 for the callback.
    for (int i = 0; i < GetItemCount() && index == -1 && !(m_setting.flags & WHOLE_LIST); ++i) {
        if (GetItemState(i, LVIS_DROPHILITED) == LVIS_DROPHILITED)
            index = i;
    }
    // The mask names the drop highlight but the state does not, so one call selects and focuses
    // the item and clears its highlight.
    if (index != -1)
        SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED | LVIS_DROPHILITED);
    bool folder = false;
    bool duplicate = false;
    // The index 0xFFFFFFFF asks for the number of files. The handle is freed by DragFinish at the
    // end, so the queries have to come before it and the method must not return early.
    const UINT count = ::DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        char dropped[MAX_PATH + 1] = {};
        ::DragQueryFile(drop, i, dropped, sizeof dropped);
        const std::string path = droppedTarget(dropped);
        // A link that leads nowhere is no file.
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(path, error);
        // Zero stands for an item that is neither a file nor a folder, or whose kind the setting
        // does not accept; it is passed over silently.
        int kind = 0;
        if (std::filesystem::is_directory(status) && (m_setting.flags & ACCEPT_FOLDERS))
            kind = KIND_FOLDER;
        else if (std::filesystem::is_regular_file(status) && (m_setting.flags & ACCEPT_FILES))
            kind = KIND_FILE;
        if (kind == 0)
            continue;
        if (!(m_setting.flags & DROP_CALLBACK)) {
            if (std::filesystem::path(path).has_extension())
                addDroppedFile(path);
            else
                addFolderFiles(path);
            continue;
        }
        if (m_setting.callback(this, path, kind, index))
            duplicate = true;
        if (kind == KIND_FOLDER)
            folder = true;
    }
    // The loop just notes what happened, so the user sees one message per drop, not one per file.
    if (folder)
        AfxMessageBox(duplicate ? "フォルダは登録できません。\n同名のファイルが既に登録されています。" : "フォルダは登録できません。", MB_OK);
    else if (duplicate)
        AfxMessageBox("同名のファイルが既に登録されています。", MB_OK);
    ::DragFinish(drop);
}

}  // namespace SurveyOp01
