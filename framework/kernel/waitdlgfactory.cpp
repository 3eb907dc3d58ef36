#include "framework/kernel/waitdlgfactory.h"

#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/canimatectrl.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

constexpr UINT WAIT_DIALOG = 144;
constexpr int MESSAGE_TEXT = 1028;
constexpr int ABORT_BUTTON = 1;
constexpr int ANIMATION = 1060;
// The clip the animation opens; it is not in the set, and the control plays its own frames.
constexpr UINT BUSY_CLIP = 171;

const pelna::DialogResources waitdlgfactoryDialogs(PELNA_THIS_MODULE(), {
    {WAIT_DIALOG, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 207;
         dialog.cy = 71;
         dialog.caption = "Pelnaアシスト";
         dialog.fontName = "MS Sans Serif";
         dialog.pointSize = 10;
         dialog.items = {
             {WC_STATIC, "処理中です。しばらくお待ちください...", MESSAGE_TEXT, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 30, 134, 11},
             {WC_BUTTON, "中止", ABORT_BUTTON, WS_CHILD | BS_PUSHBUTTON, 0, 7, 49, 42, 15},
             {ANIMATE_CLASS, "", ANIMATION, WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY, 0, 148, 7, 52, 57},
         };
         return dialog;
     }()},
});

}  // namespace

// The wait dialog runs on the user-interface thread while the command works
// there: it is shown before the work and painted at once.
class cWaitDlg : public CDialog {
public:
    cWaitDlg(const std::string& text, bool closable) : CDialog(WAIT_DIALOG), m_text(text), m_closable(closable) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgItemText(MESSAGE_TEXT, m_text.c_str());
        if (CWnd* abort = GetDlgItem(ABORT_BUTTON))
            abort->ShowWindow(m_closable ? SW_SHOW : SW_HIDE);
        SetWindowText("Pelnaアシスト");
        // Plays from the first frame to the last, again and again, until the dialog closes.
        m_animation.SubclassDlgItem(ANIMATION, this);
        m_animation.Open(BUSY_CLIP);
        m_animation.Play(0, 0xFFFF, static_cast<UINT>(-1));
        // Over the window whose work it waits for, where the user looks.
        if (CWnd* main = veltro::mainwindow::get())
            CenterWindow(main);
        return TRUE;
    }

private:
    std::string m_text;
    bool m_closable;
    CAnimateCtrl m_animation;
};

cWaitDialog::cWaitDialog() = default;

cWaitDialog::~cWaitDialog()
{
    Close();
}

void cWaitDialog::Show()
{
    if (m_shown)
        return;
    pelna::ResourceModuleScope scope(veltro::frameworkModule());
    auto dialog = std::make_unique<cWaitDlg>(m_text, false);
    if (!dialog->Create(WAIT_DIALOG, veltro::mainwindow::get()))
        return;
    dialog->ShowWindow(SW_SHOWNA);
    dialog->UpdateWindow();
    m_dialog = std::move(dialog);
    m_shown = true;
}

void cWaitDialog::Close()
{
    if (m_dialog && m_dialog->GetSafeHwnd())
        m_dialog->DestroyWindow();
    m_dialog.reset();
    m_shown = false;
}

WaitDialogWrapper::~WaitDialogWrapper()
{
    if (m_wrapped)
        m_wrapped->Close();
}

void WaitDialogWrapper::Show()
{
    if (!m_wrapped)
        return;
    if (m_wrapped->isShow()) {
        m_wrapped = nullptr;
        return;
    }
    m_wrapped->Show();
}

void WaitDialogWrapper::Close()
{
    if (m_wrapped)
        m_wrapped->Close();
    m_wrapped = nullptr;
}

WaitDlgFactory::WaitDlgFactory() : m_pBusy(std::make_unique<cWaitDialog>())
{
    m_pBusy->setMessage(veltro::loadFrameworkString(61342));
}

WaitDlgFactory* WaitDlgFactory::getInstance()
{
    static WaitDlgFactory factory;
    return &factory;
}

cWaitDialog* WaitDlgFactory::createWaitDlg()
{
    return new WaitDialogWrapper(m_pBusy->isShow() ? nullptr : m_pBusy.get());
}

bool WaitDlgFactory::releaseWaitDlg(cWaitDialog* dialog)
{
    try {
        delete dialog;
    } catch (...) {
        return false;
    }
    return true;
}
