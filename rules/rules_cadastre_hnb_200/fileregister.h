#pragma once
// Follow-ups of a registration in the cadastral kind: a new survey-info record gets its survey
// class and subdivision (whose edit builds its folders), a new result-information record its
// folder names and subdivision, a new subdivision folder its relation to its record, and the
// result files after a new one their renumbered names.

#include "rules/rules_survey_100/surveyfileregister.h"

namespace rules_cadastre_hnb_200 {

class FileRegister : public rules_survey_100::SurveyFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    // True whatever the follow-up answered.
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    virtual bool actionVirtualFileRegister(brisco::IPelna* record);
    virtual bool actionVirtualFileKanriRegister(brisco::IPelna* record);
    virtual bool actionRelateRegulationFolderRegister(brisco::IPelna* folder);
    virtual bool actionFileRegister(brisco::IPelna* file);

private:
    veltro::CommandParameter* m_parameter = nullptr;
};

}  // namespace rules_cadastre_hnb_200
