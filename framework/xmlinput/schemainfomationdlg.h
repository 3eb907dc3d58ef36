#pragma once
// The one-line bar above the XML input view and the file list that shows the
// version and comment of the schema of the files shown; its observer fills it
// when the view opens (24780, 24781). The tool-bar factory makes it for a
// parent window and a subject.

#include "framework/kernel/observer.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/gdi.h"

namespace veltro {

class Subject;
class SchemaInfoObserver;

class SchemaInfomationDlg : public CDialog {
public:
    static constexpr UINT IDD = 142;
    static constexpr int IDC_VERSION = 1030;
    static constexpr int IDC_COMMENT = 1032;

    explicit SchemaInfomationDlg(CWnd* parent);

    // The bar as a child of `parent`, its observer attached to `subject`; null when its window
    // cannot be made.
    static SchemaInfomationDlg* create(CWnd* parent, Subject* subject);

    virtual SchemaInfoObserver* getObserver();
    virtual SchemaInfoObserver* createObserver();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

    CEdit m_version;
    CEdit m_comment;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override;

private:
    SchemaInfoObserver* m_observer = nullptr;
};

class SchemaInfoObserver : public Observer {
public:
    unsigned getType() override { return 5; }
    bool update(CommandParameter* bag) override;
    virtual bool showSchemaInfo();
};

}  // namespace veltro
