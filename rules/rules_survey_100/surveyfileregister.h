#pragma once
// Base of the survey register operators: carries a record's subdivision to the virtual files
// below it or related to it.

#include "core/rules/ifileregister.h"
#include "rules/rules_survey_100/surveyfilebase.h"

namespace rules_survey_100 {

// The key of a registration's bag that gives a result record related to no subdivision record:
// the undo of its removal, a project file that names no subdivision for it.
inline constexpr const char* UNRELATED_RESULT_KEY = "SURV_UNRELATED_RESULT";
// The element of a result record that names its subdivision entry.
inline constexpr const char* SUBDIVISION_INFO_ELEMENT = "測量細区分情報";

class SurveyFileRegister : public brisco::IFileRegister, public SurveyFileBase {
public:
    SurveyFileRegister(const SurveyFileRegister&) = default;
    SurveyFileRegister& operator=(const SurveyFileRegister&) = default;
    ~SurveyFileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override = 0;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override = 0;
    // The record's subdivision into each of its virtual-file children.
    virtual bool setSaikubunInfo(brisco::IPelna* record);
    // The owner's name, and inside the subdivision folders its subdivision folder name, into the
    // virtual files related to the owner; nothing when the object is no virtual file.
    virtual bool updateVirtualFileXmlElement(brisco::IPelna* object, brisco::IPelna* owner);

protected:
    explicit SurveyFileRegister(brisco::IRule* rule);

    // Whether the registration gives back a removed result record that was related to no
    // subdivision record: it keeps its subdivision information and is related to none.
    static bool registersUnrelated(veltro::CommandParameter* parameter);
    // Whether the registration is the undo of a removal giving back a result whose record names
    // no subdivision: it comes back naming none, related to none, as it was removed.
    static bool restoresUnnamed(brisco::IPelna* result, veltro::CommandParameter* parameter);

    const SurveyEdition& edition() override;
};

}  // namespace rules_survey_100
