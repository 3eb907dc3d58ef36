#include "framework/dialogs/relatedlg.h"

#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr int COLUMN_WIDTH = 500;
// Room for the control's frame beside the strip of tabs.
constexpr int STRIP_MARGIN = 4;

const pelna::DialogResources relateDialogs(PELNA_THIS_MODULE(), {
    {RelateDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 443;
         dialog.cy = 226;
         dialog.caption = "関連付け";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         const DWORD list = child | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER;
         dialog.items = {
             {WC_STATIC, "", RelateDlg::OWNER_LABEL, child | SS_LEFT, 0, 7, 7, 120, 10},
             {WC_LISTVIEW, "", RelateDlg::OWNER_LIST, list | LVS_SINGLESEL, 0, 7, 19, 120, 180},
             {WC_STATIC, "", RelateDlg::SUB_LABEL, child | SS_LEFT, 0, 134, 7, 120, 10},
             {WC_BUTTON, "すべて選択", RelateDlg::SELECT_ALL_RELATED, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 134, 19,
              120, 10},
             {WC_LISTVIEW, "", RelateDlg::RELATED_LIST, list, 0, 134, 31, 120, 168},
             {WC_BUTTON, "<< 追加", RelateDlg::ADD_BUTTON, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 260, 80, 50, 14},
             {WC_BUTTON, "削除 >>", RelateDlg::REMOVE_BUTTON, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 260, 100, 50, 14},
             {WC_TABCONTROL, "", RelateDlg::CATEGORY_TABS, child | WS_TABSTOP, 0, 316, 7, 120, 192},
             {WC_BUTTON, "すべて選択", RelateDlg::SELECT_ALL_UNRELATED, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 322, 24,
              108, 10},
             {WC_LISTVIEW, "", RelateDlg::UNRELATED_LIST, list, 0, 322, 36, 108, 158},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 332, 205, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 386, 205, 50, 14},
         };
         return dialog;
     }()},
});

LRESULT notifyMain(unsigned commandId, LPARAM value)
{
    return ::SendMessage(mainwindow::handle(), WM_USER, commandId, value);
}

void selectAll(CListCtrl& list, bool select)
{
    const UINT state = select ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    for (int i = 0; i < list.GetItemCount(); ++i)
        list.SetItemState(i, state, LVIS_SELECTED | LVIS_FOCUSED);
}

}  // namespace

RelateDlg::RelateDlg(CWnd* parent) : CDialog(IDD, parent) {}

RelateDlg::~RelateDlg() = default;

void RelateDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, REMOVE_BUTTON, m_remove);
    DDX_Control(exchange, ADD_BUTTON, m_add);
    DDX_Control(exchange, CATEGORY_TABS, m_tabs);
    DDX_Control(exchange, RELATED_LIST, m_relatedList);
    DDX_Control(exchange, UNRELATED_LIST, m_unrelatedList);
    DDX_Control(exchange, OWNER_LIST, m_ownerList);
}

BOOL RelateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    initListStyle();
    notifyMain(relatedlg::DIALOG_INIT, 0);
    adjustTabLayout();
    return TRUE;
}

void RelateDlg::initListStyle()
{
    for (CListCtrl* list : {&m_ownerList, &m_relatedList, &m_unrelatedList}) {
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        list->InsertColumn(0, "", LVCFMT_LEFT, COLUMN_WIDTH);
    }
}

// The tabs stay on one row, the list below them in its place: where the row is longer than the
// control, the control, the list and its box inside it and the dialog grow by the difference and
// OK and Cancel move along, so that every tab shows whole rather than behind scroll arrows.
bool RelateDlg::adjustTabLayout()
{
    const int count = m_tabs.GetItemCount();
    CRect first;
    CRect last;
    if (count < 1 || !m_tabs.GetItemRect(0, &first) || !m_tabs.GetItemRect(count - 1, &last))
        return false;
    CRect strip;
    m_tabs.GetWindowRect(&strip);
    const int wider = last.right + first.left + STRIP_MARGIN - strip.Width();
    if (wider <= 0)
        return false;
    const auto shift = [&](int id, bool grow) {
        CWnd* control = GetDlgItem(id);
        if (!control)
            return;
        CRect place;
        control->GetWindowRect(&place);
        ScreenToClient(&place);
        if (grow)
            place.right += wider;
        else
            place.OffsetRect(wider, 0);
        control->MoveWindow(&place);
    };
    for (int id : {static_cast<int>(CATEGORY_TABS), static_cast<int>(UNRELATED_LIST), static_cast<int>(SELECT_ALL_UNRELATED)})
        shift(id, true);
    for (int id : {IDOK, IDCANCEL})
        shift(id, false);
    // Grown by half on each side, the dialog keeps its centre.
    CRect frame;
    GetWindowRect(&frame);
    frame.left -= wider / 2;
    frame.right += wider - wider / 2;
    MoveWindow(&frame);
    return true;
}

void RelateDlg::OnCancel()
{
    notifyMain(relatedlg::DIALOG_CANCEL, 0);
    EndDialog(IDCANCEL);
}

BOOL RelateDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case SELECT_ALL_UNRELATED: OnSelectAllUnrelated(); return TRUE;
        case SELECT_ALL_RELATED: OnSelectAllRelated(); return TRUE;
        case REMOVE_BUTTON: OnRemoveRelate(); return TRUE;
        case ADD_BUTTON: OnAddRelate(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL RelateDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header) {
        if (header->idFrom == CATEGORY_TABS && header->code == TCN_SELCHANGE)
            OnSelchangeTab();
        else if (header->idFrom == OWNER_LIST && header->code == LVN_ITEMCHANGED)
            OnItemchangedOwnerList(*reinterpret_cast<const NMLISTVIEW*>(lParam));
        else if (header->idFrom == UNRELATED_LIST && header->code == NM_CLICK)
            OnClickUnrelatedList();
        else if (header->idFrom == RELATED_LIST && header->code == NM_CLICK)
            OnClickRelatedList();
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void RelateDlg::OnSelchangeTab()
{
    TCITEM item{};
    item.mask = TCIF_PARAM;
    if (m_tabs.GetItem(m_tabs.GetCurSel(), &item))
        notifyMain(relatedlg::CATEGORY_CHANGED, item.lParam);
}

void RelateDlg::OnSelectAllUnrelated()
{
    selectAll(m_unrelatedList, IsDlgButtonChecked(SELECT_ALL_UNRELATED) == BST_CHECKED);
}

void RelateDlg::OnSelectAllRelated()
{
    selectAll(m_relatedList, IsDlgButtonChecked(SELECT_ALL_RELATED) == BST_CHECKED);
}

void RelateDlg::sendChange(unsigned commandId, CListCtrl& chosen, int box)
{
    const int owner = m_ownerList.GetNextItem(-1, LVNI_SELECTED);
    if (owner < 0 || chosen.GetSelectedCount() == 0)
        return;
    CommandParameter bag({brisco::CoreMain::getActiveProductID(), commandId, 1});
    bag.setTarget(new unsigned(static_cast<unsigned>(m_ownerList.GetItemData(owner))));
    for (int row = chosen.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = chosen.GetNextItem(row, LVNI_SELECTED)) {
        const auto id = static_cast<unsigned>(chosen.GetItemData(row));
        if (!id)
            throw brisco::PelnaCoreException();
        bag.setParameter("ObjectID", new unsigned(id), nullptr);
    }
    notifyMain(commandId, reinterpret_cast<LPARAM>(&bag));
    CheckDlgButton(box, BST_UNCHECKED);
}

void RelateDlg::OnRemoveRelate()
{
    sendChange(relatedlg::UNRELATE, m_relatedList, SELECT_ALL_RELATED);
}

void RelateDlg::OnAddRelate()
{
    sendChange(relatedlg::RELATE, m_unrelatedList, SELECT_ALL_UNRELATED);
}

void RelateDlg::OnItemchangedOwnerList(const NMLISTVIEW& change)
{
    if (change.iItem >= 0)
        notifyMain(relatedlg::OWNER_CHANGED, static_cast<LPARAM>(m_ownerList.GetItemData(change.iItem)));
}

void RelateDlg::OnClickUnrelatedList()
{
    if (IsDlgButtonChecked(SELECT_ALL_UNRELATED) == BST_CHECKED && m_unrelatedList.GetItemCount() > 0)
        CheckDlgButton(SELECT_ALL_UNRELATED, BST_UNCHECKED);
}

void RelateDlg::OnClickRelatedList()
{
    if (IsDlgButtonChecked(SELECT_ALL_RELATED) == BST_CHECKED && m_relatedList.GetItemCount() > 0)
        CheckDlgButton(SELECT_ALL_RELATED, BST_UNCHECKED);
}

}  // namespace veltro
