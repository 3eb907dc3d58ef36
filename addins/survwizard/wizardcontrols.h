#pragma once
// The wizard's own controls: texts in a chosen font with backslash-n line breaks, a read-only
// looking edit, an edit and a button that tell their page about focus changes, the progress
// bar in the wizard's colours, the area list and the flat icon button of the sheet's help.

#include <functional>
#include <string>

#include "addins/survwizard/iconlistdroptarget.h"
#include "addins/survwizard/radiolistbox.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/cstatic.h"
#include "platform/mfc/ctooltipctrl.h"

namespace SurveyOp01 {

// The two characters backslash and n of a master text as line breaks.
std::string withLineBreaks(const std::string& text);

class CFontStatic : public CStatic {
public:
    void setFontSize(int points) { m_points = points; }
    void setFontWeight(int weight) { m_weight = weight; }
    void setFaceName(const std::string& face) { m_face = face.substr(0, 31); }
    // The page's WM_CTLCOLOR for this text: the font is made the first time.
    void ctlColor();
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int m_points = 9;
    std::string m_face = "ＭＳ Ｐゴシック";
    int m_weight = 400;
    CFont m_font;
};

// Looks like an edit, takes no typing; Ctrl+C and the context menu copy the selection.
class CStaticEdit : public CEdit {
public:
    void setFaceName(const std::string& face) { m_face = face; }
    void setEnter(bool enter) { m_enter = enter; }
    BOOL PreTranslateMessage(MSG* message) override;
    // WM_SETCURSOR is answered without setting a cursor: no text cursor over the field.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void PreSubclassWindow() override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_face = "ＭＳ ゴシック";
    CFont m_font;
    bool m_enter = false;
    bool m_contextMenu = true;
};

// Sends 34346 to its page when it gains the focus and, when its text changed meanwhile, 34345
// when it loses it (sent while Return is down, posted otherwise).
class CUpdateEdit : public CEdit {
protected:
    void OnSetFocus(CWnd* oldWindow) override;
    void OnKillFocus(CWnd* newWindow) override;

private:
    std::string m_entered;
};

// Sends 34346 when it gains the focus and 34345 when it loses it.
class CUpdateButton : public CButton {
protected:
    void OnSetFocus(CWnd* oldWindow) override;
    void OnKillFocus(CWnd* newWindow) override;
};

class CWhiteProgressCtrl : public CProgressCtrl {
protected:
    void PreSubclassWindow() override;
};

// A list that takes files and folders dropped from the desktop and hands each to its callback
// with the index of the entry the drag highlighted (-1 for none). A dropped link (a symbolic
// link, or a desktop entry of the link type naming a local file) stands for its target.
class CFileDropIconList : public CListCtrl {
public:
    // WHOLE_LIST: the list's items are no targets of their own (a list of files): nothing is
    // highlighted under a drag, and the callback gets -1 for the item.
    enum : unsigned { ACCEPT_FILES = 1, ACCEPT_FOLDERS = 2, DROP_CALLBACK = 0x20, WHOLE_LIST = 0x40 };
    enum : int { KIND_FOLDER = 64, KIND_FILE = 128 };
    // True when the file was refused because one of that name is registered already.
    using FileDropCallback = std::function<bool(CFileDropIconList*, const std::string&, int, int)>;
    struct FileDropSetting {
        unsigned flags = ACCEPT_FOLDERS;
        FileDropCallback callback;
    };
    // Refuses the callback flag without a callback.
    bool setDropSetting(FileDropSetting setting);
    // From the drag's entering the list to its drop or leaving.
    bool isDragging() const { return m_dropTarget.isDragging(); }

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT create) override;
    void OnDropFiles(HDROP__* drop) override;
    // Without the callback flag: a dropped file, or a file directly in a dropped folder. A list
    // that keeps files of its own adds it here.
    virtual void addDroppedFile(const std::string&) {}

private:
    void registerDropTarget();
    // The files directly in a dropped folder, in name order, to addDroppedFile.
    void addFolderFiles(const std::string& folder);
    FileDropSetting m_setting;
    CIconListDropTarget m_dropTarget;
};

// The sheet's icon help button and page 7's buttons: owner-drawn, flat (a raised frame while the
// pointer is over it, not for a drag that began outside it) or push style, with an icon, a
// caption or both, and a tool tip. Each draw request is drawn once: the parent's background
// shows through the parts the button leaves undrawn.
class CFlatButton : public CButton {
public:
    ~CFlatButton() override;
    virtual bool setFlat(bool flat);
    virtual void setToolTipText(const std::string& text);
    // The caption centred in `rect`, disabled when the state says so.
    virtual void drawCaption(CDC* dc, const CRect& rect, UINT state);
    // The frame of the style and state; `rect` becomes the inner rectangle.
    virtual void drawFrame(CDC* dc, CRect& rect, UINT state);
    // The icon in the inner rectangle; answers the rectangle left for the caption.
    virtual CRect drawButton(CDC* dc, const CRect& rect, UINT state);
    HBITMAP setIcon(HBITMAP icon);
    std::string setCaption(const std::string& caption);
    void DrawItem(LPDRAWITEMSTRUCT draw) override;
    bool isHover() const { return m_hover; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool m_flat = true;
    bool m_hover = false;
    // The pointer has been over the button since it last left it.
    bool m_hoveredSinceLeave = false;
    HBITMAP m_icon = nullptr;
    std::string m_caption;
    std::string m_tip;
    CToolTipCtrl m_toolTip;
};

}  // namespace SurveyOp01
