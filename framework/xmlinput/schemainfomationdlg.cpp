/*
 * Builds a child bar with two read-only fields and keeps them in step with the schema of the
 * subject being shown. create makes the bar, attaches its observer to the subject and then creates
 * the window. When the subject later reports one of two commands, the observer fetches the schema
 * master from it and writes version and comment straight into the bar's edit controls. Bar and
 * observer point at each other, the observer through its target window.
 */
#include "framework/xmlinput/schemainfomationdlg.h"

#include "core/masters/schemaversions.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/subject.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::FILE_LIST;
using frameworkids::XML_INPUT;
constexpr COLORREF WHITE = 0xFFFFFF;

// The template is built in code during static initialization and registered under IDD, the number
// that create passes to Create.
const pelna::DialogResources schemainfomationDialogs(PELNA_THIS_MODULE(), {
    {SchemaInfomationDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_CHILD | DS_SETFONT;
         dialog.cx = 255;
         dialog.cy = 16;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD edit = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL;
         dialog.items = {
             {WC_STATIC, "DTDバージョン", 1029, WS_CHILD | WS_VISIBLE, 0, 2, 4, 48, 8},
             {WC_EDIT, "", SchemaInfomationDlg::IDC_VERSION, edit | ES_RIGHT, 0, 52, 2, 36, 12},
             {WC_STATIC, "コメント", 1031, WS_CHILD | WS_VISIBLE, 0, 94, 4, 30, 8},
             {WC_EDIT, "", SchemaInfomationDlg::IDC_COMMENT, edit, 0, 126, 2, 127, 12},
         };
         return dialog;
     }()},
});

// Made on first use and kept for the process.
CBrush& whiteBrush()
{
    // The brush handle is returned to Windows and used after OnCtlColor has ended, so the brush
    // must outlive the call.
    static auto* brush = new CBrush(WHITE);
    return *brush;
}

}  // namespace

SchemaInfomationDlg::SchemaInfomationDlg(CWnd* parent) : CDialog(IDD, parent) {}

SchemaInfomationDlg* SchemaInfomationDlg::create(CWnd* parent, Subject* subject)
{
    // Has to stay in scope until Create has run, because the template is looked up in the current
    // resource module.
    pelna::ResourceModuleScope resources(frameworkModule());
    auto* bar = new SchemaInfomationDlg(parent);
    SchemaInfoObserver* observer = bar->getObserver();
    if (subject)
        subject->attachObserver(observer);
    if (!bar->Create(IDD, parent)) {
        // Detached before it is deleted, or the subject would keep a pointer to a dead observer.
        // The bar has no destructor of its own that would free the observer.
        if (subject)
            subject->detachObserver(observer);
        delete observer;
        delete bar;
        return nullptr;
    }
    return bar;
}

// Made on the first call and then reused, so create attaches and, on failure, detaches the same
// object.
SchemaInfoObserver* SchemaInfomationDlg::getObserver()
{
    if (!m_observer)
        m_observer = createObserver();
    return m_observer;
}

SchemaInfoObserver* SchemaInfomationDlg::createObserver()
{
    auto* observer = new SchemaInfoObserver;
    observer->setTargetWindow(this);
    return observer;
}

void SchemaInfomationDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_VERSION, m_version);
    DDX_Control(exchange, IDC_COMMENT, m_comment);
}

BOOL SchemaInfomationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

BOOL SchemaInfomationDlg::PreTranslateMessage(MSG* message)
{
    // TRUE means handled: Enter goes no further and cannot trigger the dialog's default OK, which
    // would close the bar.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

HBRUSH SchemaInfomationDlg::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    const int id = control ? control->GetDlgCtrlID() : 0;
    // Read-only edits are normally painted in the grey dialog colour. SetBkColor covers the area
    // behind the text, the returned brush the rest of the field.
    if (id == IDC_VERSION || id == IDC_COMMENT) {
        dc->SetBkColor(WHITE);
        return static_cast<HBRUSH>(whiteBrush().m_hObject);
    }
    return CDialog::OnCtlColor(dc, control, kind);
}

bool SchemaInfoObserver::update(CommandParameter* bag)
{
    const unsigned id = bag ? bag->getType().commandId : 0;
    return id == FILE_LIST || id == XML_INPUT ? showSchemaInfo() : false;
}

// False means that the subject is not an XMLSubject. True does not promise new text: without a
// master, a bar or a comment, both fields stay as they are.
bool SchemaInfoObserver::showSchemaInfo()
{
    auto* subject = dynamic_cast<XMLSubject*>(getSubject());
    if (!subject)
        return false;
    auto* bar = dynamic_cast<SchemaInfomationDlg*>(getTargetWindow());
    brisco::SchemaVersions* master = subject->getSchemaMaster();
    if (master && bar && !master->getComment().empty()) {
        bar->m_version.SetWindowText(master->getVerNo().c_str());
        bar->m_comment.SetWindowText(master->getComment().c_str());
    }
    return true;
}

}  // namespace veltro
