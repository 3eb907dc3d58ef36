#pragma once
// Follow-up of a registration in the levelling folder: a new subdivision record gets its class and
// subdivision (whose edit makes its subdivision folders), a new subdivision folder is related to
// its record, a new result entry gets its folder names and subdivision, a new result file the
// names (1.10 on) or the count (1.00) of its entry's files. The folder ids stay in the
// registration's parameter, so a redo makes the folders again alike.

#include "rules/rules_survey_100/surveyfileregister.h"

namespace rules_level_100 {

class FileRegister : public rules_survey_100::SurveyFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    virtual bool actionVirtualFileRegister(brisco::IPelna* record);
    virtual bool actionVirtualFileKanriRegister(brisco::IPelna* entry);
    virtual bool actionRelateRegulationFolderRegister(brisco::IPelna* folder);
    virtual bool actionFileRegister(brisco::IPelna* file);

private:
    veltro::CommandParameter* m_parameter = nullptr;
};

}  // namespace rules_level_100
