#pragma once
// Dialog 160 "環境設定マスタ": the environment master's image creation place,
// character code, option groups and media sizes. OK writes them into the
// master in memory; the receiver saves the file.

#include <string>

#include "core/masters/masterdata.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistctrl.h"

namespace veltro {

class EnvironmentDlg : public CDialog {
public:
    static constexpr UINT IDD = 160;
    static constexpr int IDC_PLACE = 1026;
    static constexpr int IDC_SELECT_PLACE = 1027;
    static constexpr int IDC_MEDIA_SIZES = 1032;
    static constexpr int IDC_MEDIA_ADD = 1100;
    static constexpr int IDC_MEDIA_DELETE = 1203;
    static constexpr int IDC_CHARACTER_CODE = 1044;
    static constexpr int IDC_OPTIONS = 1204;
    static constexpr int IDC_OK = 1051;
    static constexpr int IDC_CANCEL = 1052;

    explicit EnvironmentDlg(CWnd* parent = nullptr);
    ~EnvironmentDlg() override;

    BOOL OnInitDialog() override;
    // Enter away from a push button and from a label editor ends the dialog with IDOK and
    // writes nothing of it, as a dialog without an OK button of id IDOK does.
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    virtual bool saveImagePlace();
    virtual bool saveOptionList();
    virtual bool initImagePlace();
    virtual bool initOptionList();
    virtual bool initComboBox();
    virtual bool initThema(const char* group);
    virtual bool inputData(const char* group);
    // The first entry of the target showing the text; null when none.
    virtual brisco::MasterData getTargMaster(CString display, const char* target);
    virtual bool checkMediaSelect();

    bool initMediaSizeList();
    bool saveComboData();
    bool saveMediaSize();
    static int BrowseCallbackProc(HWND window, UINT message, LPARAM lParam, LPARAM data);

    void OnBtnSelCreatePlace();
    void OnBtnOk();
    void OnBtnCancel();
    void OnBtnMediaAdd();
    void OnBtnMediaDel();
    void OnEndlabeleditListMediasize(NMHDR* header, LRESULT* result);
    void OnItemchangedListMediasize(NMHDR* header, LRESULT* result);
    void OnBeginlabeleditListMediasize(NMHDR* header, LRESULT* result);
    void OnMouseDownOptionGrid(short button, short shift, long x, long y);

private:
    // A refused media size opens the editor again.
    void editAgain(int row);

    CEdit m_place;
    CListCtrl m_mediaSizes;
    CComboBox m_characterCode;
    CGrid m_options;
    bool m_checking = false;
};

}  // namespace veltro
