/*
 * Keeps the check boxes and the size field of the PDF check dialog consistent, and validates the
 * size when OK is pressed. The caller presets the members with SetCheckState, DoDataExchange moves
 * them to and from the controls, and initSet puts the configured default size into the edit. Each
 * click handler pulls the controls into the members, corrects the members and pushes them back, so
 * UpdateData(TRUE) has to come first; otherwise the user's click would be overwritten.
 */
#include "design/pdfformatdlg.h"

#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/controlstyles.h"

namespace tarnel {

namespace {

constexpr int CHECK_SHIORI = 1011;
constexpr int CHECK_THUMB = 1012;
constexpr int CHECK_ZOOM = 1013;
constexpr int CHECK_SIZE = 1014;
constexpr int EDIT_SIZE = 1015;
constexpr int CHECK_SECURITY = 1016;
constexpr int CHECK_ALL_OFF = 1017;

}  // namespace

PDFFormatDlg::PDFFormatDlg(CWnd* parent) : CDialog(IDD, parent) {}

PDFFormatDlg::~PDFFormatDlg() = default;

// Call this before the dialog opens: it only sets members, and CDialog::OnInitDialog is what
// copies them to the controls. "All off" is derived, not passed in: five false options give
// m_bAllOff 1, while bSize alone gives 0.
void PDFFormatDlg::SetCheckState(CHK_OP& options)
{
    m_bShiori = options.bShiori;
    m_bSecu = options.bSecu;
    m_bSize = options.bSize;
    m_bThumb = options.bThumb;
    m_bZoom = options.bZoom;
    const bool none = !options.bShiori && !options.bSecu && !options.bSize && !options.bThumb && !options.bZoom;
    m_bAllOff = none ? 1 : 0;
}

void PDFFormatDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Check(exchange, CHECK_SHIORI, m_bShiori);
    DDX_Check(exchange, CHECK_SIZE, m_bSize);
    DDX_Check(exchange, CHECK_THUMB, m_bThumb);
    DDX_Check(exchange, CHECK_ZOOM, m_bZoom);
    DDX_Text(exchange, EDIT_SIZE, m_strSize);
    DDX_Check(exchange, CHECK_SECURITY, m_bSecu);
    DDX_Check(exchange, CHECK_ALL_OFF, m_bAllOff);
}

BOOL PDFFormatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    initSet();
    return TRUE;
}

// The size limit defaults to the environment master's "PDFファイルサイズ".
void PDFFormatDlg::initSet()
{
    UpdateData(TRUE);
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator environment(masters->getMaster({productId, brisco::MT_CODE}), false);
    if (!environment.initData())
        return;
    std::vector<brisco::MasterData> sizes;
    if (environment.getData(sizes, "PDFファイルサイズ", "") == 0)
        return;
    // The first row found replaces whatever size m_strSize held before the dialog opened.
    m_strSize = sizes.front().getParam(brisco::CommonMasterOperator::PRT_DATA).toString().c_str();
    if (!m_bSize)
        enableSizeEdit(false);
    UpdateData(FALSE);
}

void PDFFormatDlg::enableSizeEdit(bool enable)
{
    if (CWnd* edit = GetDlgItem(EDIT_SIZE))
        edit->EnableWindow(enable ? TRUE : FALSE);
}

BOOL PDFFormatDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The notification code sits in the high word, so messages of the edit such as EN_CHANGE go on
    // to the base class, as do OK and Cancel.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case CHECK_SIZE: OnCheckSize(); return TRUE;
        case CHECK_ALL_OFF: OnChkAlloff(); return TRUE;
        case CHECK_SHIORI: OnCheckShiori(); return TRUE;
        case CHECK_THUMB: OnCheckThumb(); return TRUE;
        case CHECK_ZOOM: OnCheckZoom(); return TRUE;
        case CHECK_SECURITY: OnChkSecu(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void PDFFormatDlg::OnCheckSize()
{
    UpdateData(TRUE);
    enableSizeEdit(m_bSize != 0);
    m_bAllOff = 0;
    UpdateData(FALSE);
}

void PDFFormatDlg::OnChkAlloff()
{
    UpdateData(TRUE);
    // Unticking "all off" changes nothing else; the options it cleared earlier do not come back.
    if (m_bAllOff) {
        m_bShiori = m_bThumb = m_bZoom = m_bSecu = m_bSize = 0;
        enableSizeEdit(false);
    }
    UpdateData(FALSE);
}

void PDFFormatDlg::optionClicked()
{
    UpdateData(TRUE);
    m_bAllOff = 0;
    UpdateData(FALSE);
}

void PDFFormatDlg::OnCheckShiori()
{
    optionClicked();
}

void PDFFormatDlg::OnCheckThumb()
{
    optionClicked();
}

void PDFFormatDlg::OnCheckZoom()
{
    optionClicked();
}

void PDFFormatDlg::OnChkSecu()
{
    optionClicked();
}

void PDFFormatDlg::warn(const char* text)
{
    AfxMessageBox(text, MB_ICONWARNING);
}

void PDFFormatDlg::OnOK()
{
    CWnd* edit = GetDlgItem(EDIT_SIZE);
    // A disabled edit skips the validation, so leftover text in it cannot block OK.
    if (!edit || !edit->IsWindowEnabled()) {
        CDialog::OnOK();
        return;
    }
    UpdateData(TRUE);
    const std::string size = static_cast<const char*>(m_strSize);
    UpdateData(FALSE);
    if (size.empty()) {
        warn("サイズを入力して下さい。");
        return;
    }
    // Tested before the digit check so that "1.5" gets the whole-number message, while "1,5" or
    // "-5" gets the one about other characters. "0" passes both.
    if (size.find('.') != std::string::npos) {
        warn("サイズは整数値を入力して下さい。");
        return;
    }
    if (size.find_first_not_of("1234567890") != std::string::npos) {
        warn("サイズに数字以外の文字が入力されています。");
        return;
    }
    CDialog::OnOK();
}

}  // namespace tarnel
