#pragma once
// What the survey kinds' registration follow-ups share: nothing before a registration; after it,
// the object's follow-up by what it is to the kind (a subdivision entry, a sub-folder made for
// one, a result entry, a result file) with the registration's parameter at hand; a result file
// makes the names of the files after it current.

#include "rules/rules_survey_100/surveyfileregister.h"

namespace rules_survey_100 {

class KindFileRegister : public SurveyFileRegister {
public:
    ~KindFileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    virtual bool actionVirtualFileRegister(brisco::IPelna* entry) = 0;
    virtual bool actionVirtualFileKanriRegister(brisco::IPelna* entry) = 0;
    virtual bool actionRelateRegulationFolderRegister(brisco::IPelna* folder) = 0;
    virtual bool actionFileRegister(brisco::IPelna* file);

protected:
    explicit KindFileRegister(brisco::IRule* rule);

    enum class Registered { Other, SubdivisionEntry, SubFolder, ResultEntry, ResultFile };
    // What an object of the type is to the kind.
    virtual Registered registeredAs(unsigned type) = 0;
    // The answer of the registration after the object's follow-up (true here).
    virtual bool afterFollowUp(unsigned type);

    // The parameter of the registration being followed up.
    veltro::CommandParameter* m_parameter = nullptr;
};

}  // namespace rules_survey_100
