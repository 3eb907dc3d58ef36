#pragma once
// Page 2, the survey areas: the number of areas with its spin, the area list, and the selected
// area's record in the attribute grid; and the grid observer that pages 2 and 6 share (one row
// per shown element; required names red, conditional ones blue).

#include "addins/survwizard/gridpage.h"
#include "platform/mfc/cspinbuttonctrl.h"
#include "framework/xmlinput/xmlobserver.h"

namespace brisco {
class PelnaXmlData;
class SchemaVersions;
class SchemaMasterOperator;
}  // namespace brisco

class CPage_KuikiRegister : public CGridPage {
public:
    CPage_KuikiRegister();
    SurveyOp01::CRadioListBox& list() { return m_list; }
    CSpinButtonCtrl& spin() { return m_spin; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    bool updateElementData(long row, long col, const std::string& element, const std::string& data,
                           bool check) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    SurveyOp01::CStaticEdit m_count;
    SurveyOp01::CRadioListBox m_list;
    CSpinButtonCtrl m_spin;
};

namespace SurveyOp01 {

// The attribute grid of a page: filled from the active record, written back after an update.
class Page_GridObserver : public veltro::XMLObserver {
public:
    bool update(veltro::CommandParameter*) override { return true; }
    unsigned getType() override { return 0; }
    bool isPaste() override;
    bool isCut() override;
    bool isCopy() override;
    bool copy2Clipboard() override;
    unsigned getPasteData(StringTokenizer& pasted, std::list<veltro::ElementDataInfo>& data) override;
    unsigned getSelectData(std::list<veltro::ElementDataInfo>& data) override;
    std::string getSelElmentName() override;
    int getRepeatDataIndex() override;
    int getRepeatParentDataIndex() override { return -1; }
    unsigned getSelPelnaObjectID() override;
    unsigned getSelPelnaObjID() override;

    virtual unsigned getPelnaObjectID(long row);
    virtual void SetActiveFlag() = 0;
    virtual bool initInfoFormat(veltro::CommandParameter* bag);
    virtual bool setFile(veltro::CommandParameter* bag);
    virtual bool setFileAttr(veltro::CommandParameter* bag);
    virtual bool setGridAttr(long row, long col, const std::string& text);
    virtual bool setGridAttr(brisco::MasterData& element, const std::string& value);
    virtual std::string getGridAttr(long row, long col);
    virtual bool setXMLData(brisco::PelnaXmlData* record, brisco::SchemaMasterOperator& schema);
    virtual bool clearGridAttr();
    virtual bool initAttrGrid();
    virtual bool setRequiredColor(unsigned kind, long row);
    virtual bool onUpdateXmlData(veltro::CommandParameter* bag);
    virtual bool isRepeatData(unsigned appearance) { return appearance == 2 || appearance == 3; }
    virtual bool onUpdateBaseName(veltro::CommandParameter*) { return true; }
    virtual bool isIncludeSpecial(brisco::MasterData& element, unsigned code);
    virtual bool createVirtualFile(brisco::IPelna* parent) { return m_page.createVirtualFile(parent); }
    virtual bool deleteFile(brisco::IPelna* object) { return m_page.deleteFile(object); }
    virtual bool updateXmlData(brisco::IPelna* object, const std::string& name, const std::string& data)
    {
        return m_page.updateXmlData(object, name, data);
    }
    virtual void SetActive() { m_active = true; }
    bool activePage(veltro::CommandParameter* bag);

protected:
    SurveyOptionSheetSubject* model();
    // After a failed check on Next: the row of the model's jump element selected in the page's
    // grid, and the grid not reloaded on the coming activation.
    bool jumpToElement(CGridPage* page);
    // The schema of the record the grid shows (the model's when it shows none).
    brisco::SchemaVersions* activeSchema();
    CGrid* grid() const { return m_grid; }
    bool active() const { return m_active; }
    void setActiveValue(bool active) { m_active = active; }
    Page& page() { return m_page; }

private:
    CGrid* m_grid = nullptr;
    Page m_page;
    bool m_active = false;
};

class Page_KuikiRegisterObserver : public Page_GridObserver {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 52; }
    void SetActiveFlag() override;
    virtual bool initPage2(veltro::CommandParameter* bag);
    virtual bool activePage2(veltro::CommandParameter* bag);
    virtual bool selChangeList(veltro::CommandParameter* bag);
    virtual bool gridUpdate(veltro::CommandParameter* bag);
    virtual bool upKuikiTotal(veltro::CommandParameter* bag);
    virtual bool onVirtualFileRegiser(veltro::CommandParameter* bag);
    virtual bool downKuikiTotal(veltro::CommandParameter* bag);
    virtual bool onVirtualFileRemover(veltro::CommandParameter* bag);
    virtual bool onUpdateImageName(veltro::CommandParameter* bag);
    virtual bool afterNext(veltro::CommandParameter* bag);

private:
    CPage_KuikiRegister* dialog();
    bool m_addPending = false;
    int m_lowestCount = 0;
};

}  // namespace SurveyOp01
