#pragma once
// Dialog 216 "ファイル名の変換": new names for a group of files, a fixed text and
// a serial number each, the extension kept. After IDOK the rename list holds
// one name per object id, in the same order.

#include <list>
#include <string>

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cspinbuttonctrl.h"
#include "platform/mfc/cstatic.h"

namespace veltro {

// A current name cut into the text before its serial number and the serial;
// the extension is left out.
void splitSerialSuffix(const std::string& name, std::string& fixed, std::string& serial);

class FileRenameDlg : public CDialog {
public:
    static constexpr UINT IDD = 216;
    static constexpr int FIXED_EDIT = 1114;
    static constexpr int PREVIEW = 1172;
    static constexpr int DIGITS_EDIT = 1173;
    static constexpr int START_EDIT = 1174;
    static constexpr int DIGITS_SPIN = 1176;

    FileRenameDlg(std::list<unsigned>& objectIDs, CWnd* parent = nullptr);
    ~FileRenameDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    virtual std::list<std::string>& getRenameList() { return m_renameList; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual bool setRenameList();
    virtual bool validateFileName();
    virtual bool setStaticMsg();
    virtual bool ruleVisitor();

    void OnChangeEditDigitnum();
    void OnChangeEditFixedString();
    void OnChangeEditStartnum();

private:
    std::string text(int id) const;
    int number(int id) const;

    CStatic m_preview;
    CSpinButtonCtrl m_spin;
    CEdit m_start;
    CEdit m_fixed;
    CEdit m_digitsEdit;
    std::list<unsigned>& m_objectIds;
    std::list<std::string> m_renameList;
    bool m_filling = false;
};

}  // namespace veltro
