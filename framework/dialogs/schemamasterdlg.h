#pragma once
// Dialog 161 "DTDマスタ": the items of each version in use of an editable schema, edited in a grid.
// Every edit is a master command sent to the main window; while the dialog is open they are
// recorded on a stack of its own, so that undo takes back one edit and Cancel all of them.
// Column 3 holds the section's file-information mark (special code 15), which moves between the
// items of a section but never goes.

#include <list>
#include <string>
#include <utility>

#include "core/masters/masterdata.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistbox.h"

namespace brisco {
class SchemaMaster;
class SchemaMasterManager;
class SchemaVersions;
}  // namespace brisco

namespace veltro {

class CommandStack;

class SchemaMasterDlg : public CDialog {
public:
    static constexpr UINT IDD = 161;
    static constexpr int IDC_SCHEMA = 1046;
    static constexpr int IDC_VERSIONS = 1121;
    static constexpr int IDC_DETAILS = 1128;
    static constexpr int IDC_XML_NAME = 1134;
    static constexpr int IDC_DTD_NAME = 1123;
    static constexpr int IDC_VERSION = 1124;
    static constexpr int IDC_DATE = 1125;
    static constexpr int IDC_COMMENT = 1126;
    static constexpr int IDC_GRID = 1044;
    static constexpr UINT ID_EDIT_UNDO = 57643;

    explicit SchemaMasterDlg(CWnd* parent = nullptr);
    ~SchemaMasterDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // The master field that a grid column shows.
    static const std::string& getColumnKey(long col);

    CComboBox m_schemaCombo;
    CListBox m_versionList;
    CGrid m_grid;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnDestroy() override;

private:
    void collectUsedVersions();
    bool isUsedVersion(const std::string& xmlName, const std::string& version) const;
    void OnSelchangeSchema();
    void OnSelchangeVersion();
    void OnEditUndo();
    void OnUpdateEditUndo(CCmdUI* cmdUI);
    void OnAfterEditGrid(long row, long col);
    void OnBeforeEditGrid(long row, long col, bool& cancel);
    void OnMouseDownGrid();
    void updateItem(long row, long col);
    void moveSpecialMark(long row, long col);
    int findSpecialHolder(long row);
    void uncheckItemRow(const std::string& name);
    void clearGrid();
    void fillRow(long row, const brisco::MasterData& item, unsigned lockedSection);
    bool isLocked(long row, long col) const;
    brisco::SchemaMaster* selectedVersion() const;
    brisco::MasterData itemOfRow(long row) const;
    // The text a cell of a listed column shows for a field value, and the value of a shown text.
    std::string shownText(long col, const std::string& value) const;
    std::string valueOf(long col, const std::string& text) const;
    void sendChangeNotification(const brisco::MasterData& item);

    brisco::SchemaMasterManager* m_schemas;
    CommandStack* m_ownStack = nullptr;
    CommandStack* m_previousStack = nullptr;
    std::list<std::pair<std::string, std::string>> m_usedVersions;
    bool m_skipNextClick = false;
    CString m_comment;
    CString m_version;
    CString m_date;
    CString m_dtdName;
    CString m_xmlName;
};

}  // namespace veltro
