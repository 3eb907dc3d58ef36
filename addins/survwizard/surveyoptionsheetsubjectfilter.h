#pragma once
// The filter of the wizard model: what each notification of the wizard and of the framework's
// commands changes in the model, the checks that stop Next and Back, and which notifications the
// sheet and page observers see.

#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "framework/kernel/subjectfilter.h"

class XcsXmlNode;

namespace brisco {
class SchemaMasterOperator;
}

namespace SurveyOp01 {

class SurveyOptionSheetSubject;

class SurveyOptionSheetSubjectFilter : public veltro::SubjectFilter {
public:
    explicit SurveyOptionSheetSubjectFilter(veltro::Subject* subject);

    bool get(veltro::CommandParameter* bag) override;
    bool isInclude(veltro::CommandParameter*) override { return false; }
    bool equals(const veltro::SubjectFilter&) override { return false; }

protected:
    virtual bool initSubject(veltro::CommandParameter* bag);
    virtual bool initSheet(veltro::CommandParameter*) { return true; }
    virtual bool nextPage(veltro::CommandParameter* bag);
    virtual bool backPage(veltro::CommandParameter* bag);
    virtual bool selChangeKuiki(veltro::CommandParameter* bag);
    virtual bool checkOnKubun(veltro::CommandParameter* bag);
    virtual bool checkOffKubun(veltro::CommandParameter* bag);
    virtual bool page3Init(veltro::CommandParameter*) { return true; }
    virtual bool page3Active(veltro::CommandParameter* bag);
    virtual bool page4Init(veltro::CommandParameter*) { return true; }
    virtual bool checkOnSaiKubun(veltro::CommandParameter* bag);
    virtual bool checkOffSaiKubun(veltro::CommandParameter* bag);
    virtual bool page5Active(veltro::CommandParameter*) { return true; }
    virtual bool page7Active(veltro::CommandParameter* bag);
    virtual bool finishActive(veltro::CommandParameter* bag);
    virtual bool virtualFileRegister(veltro::CommandParameter* bag);
    virtual bool fileRegister(veltro::CommandParameter* bag);
    virtual bool fileRemover(veltro::CommandParameter* bag);
    virtual bool updateXmlData(veltro::CommandParameter* bag);
    virtual bool IsOnlyWorkSaikubun();

    // Asks to edit when the record of the page on show lacks a required value.
    bool checkMastAttribute();
    // The first required element without text below the node, depth first; "" when none.
    std::string RequiredMastData(brisco::SchemaMasterOperator& schema, XcsXmlNode& node);
    bool checkDivisionInfo_Input();
    bool checkRegisterFile();

    // The class lists from the survey class master.
    int getSaikubunMasterDataList(std::vector<brisco::MasterData>& out);
    bool setKubun();
    bool setSaikubun();

private:
    SurveyOptionSheetSubject* model() const { return m_model; }
    // Fills the sub-classes of the current class and moves on to page 5 (one sub-class) or 4.
    void enterClass();
    SurveyOptionSheetSubject* m_model;
};

}  // namespace SurveyOp01
