#pragma once
// The wizard's sheet observer: it prepares the buttons, moves the sheet to the page the model
// chose, finishes or cancels the wizard and opens the page's help; towards the framework it is
// the wizard's XML observer and passes clipboard questions to the grid page on show.

#include "framework/xmlinput/xmlobserver.h"

class CWnd;

namespace SurveyOp01 {

class SurveyOptionSheetSubject;

class SurveyOptionSheetObserver : public veltro::XMLObserver {
public:
    bool initUpdate() override;
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 59; }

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

    virtual CWnd* getPasteWindow();
    virtual unsigned getXmlUpdateCommand();
    virtual bool initSheet(veltro::CommandParameter* bag);
    virtual bool SetActivePage(veltro::CommandParameter* bag);
    virtual bool openHTMLHelp(veltro::CommandParameter* bag);
    virtual bool IsHelpButtonVisible();
    virtual bool cancelSheet(veltro::CommandParameter* bag);
    virtual bool finishSheet(veltro::CommandParameter* bag);

private:
    SurveyOptionSheetSubject* model();
    // The grid page's observer on show (types 52 and 56); null on every other page.
    veltro::XMLObserver* gridObserver();
};

}  // namespace SurveyOp01
