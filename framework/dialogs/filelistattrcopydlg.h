#pragma once
// FileListAttrCopyDlg: the elements of one file's record that the file list
// copies for pasting into other files, each row a copyable element with its
// value and a check box. OK replaces the caller's copy buffer with one record
// per value of each ticked element. The template lies in the framework
// library: the caller makes it the resource module.

#include <list>
#include <string>

#include "framework/xmlinput/elementdatainfo.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"

namespace brisco {
class IPelna;
class MasterData;
class SchemaMasterOperator;
}  // namespace brisco

namespace veltro {

class FileListAttrCopyDlg : public CDialog {
public:
    static constexpr UINT IDD = 179;
    static constexpr int IDC_ELEMENTS = 1091;
    static constexpr int IDC_COPY_ALL = 1092;

    FileListAttrCopyDlg(std::list<ElementDataInfo>& copyData, brisco::IPelna* source, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnCopyAll();
    void OnItemchangedList(NMHDR* header);

    static std::string getParentName(brisco::SchemaMasterOperator& schema, const std::string& element);

protected:
    virtual bool hasSpecial(brisco::MasterData& entry, unsigned code);
    virtual bool initListColumns();
    virtual bool setAttrList();
    virtual bool isCopyTarget(unsigned dataType, unsigned inputForm);

    void DoDataExchange(CDataExchange* exchange) override;

    CListCtrl m_elements;
    CButton m_copyAll;
    brisco::IPelna* m_source;
    std::list<ElementDataInfo>* m_copyData;

private:
    bool m_filling = false;
};

}  // namespace veltro
