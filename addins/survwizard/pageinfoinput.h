#pragma once
// Page 6: one information record of the current sub-class in the attribute grid. Each value
// committed in the grid is one XML update of the record; the elements that name the
// sub-class, the area and the result folder are not edited here.

#include <string>

#include "addins/survwizard/pagegrid.h"

class CPage_SaikubunInfoInput : public CGridPage {
public:
    CPage_SaikubunInfoInput();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL PreTranslateMessage(MSG* message) override;
    bool updateElementData(long row, long col, const std::string& element, const std::string& data,
                           bool check) override;
    // The element of the record that carries the special code; "" without schema.
    virtual std::string getXMLSpecialElement(brisco::IPelna* record, int kind);
    virtual std::string getXMLSpecialData(brisco::IPelna* record, int kind);

protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;
    void onSelChange() override;
    bool isLockedRow(unsigned objectId, long row) override;
};

namespace SurveyOp01 {

class Page_SaikubunInfoInputObserver : public Page_GridObserver {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 56; }
    void SetActiveFlag() override;
    virtual bool initPage6(veltro::CommandParameter* bag);
    virtual bool activePage6(veltro::CommandParameter* bag);
    virtual bool afterNext(veltro::CommandParameter* bag);

private:
    CPage_SaikubunInfoInput* dialog();
};

}  // namespace SurveyOp01
