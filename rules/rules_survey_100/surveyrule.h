#pragma once
// The rule of a survey module: the skeleton's factory over the module's edition, and at load the
// two controllers that keep commands away from the survey tree and the edition's class master as
// common master 101.

#include <string>

#include "rules/rules_survey_100/filelistmovecontroller.h"
#include "rules/rules_survey_100/relatecontroller.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/skeleton/modulerule.h"

namespace rules_survey_100 {

// What a survey rule registers with the framework and the common-master manager.
class SurveyRegistration {
public:
    SurveyRegistration() = default;
    SurveyRegistration(const SurveyRegistration&) = delete;
    SurveyRegistration& operator=(const SurveyRegistration&) = delete;

    // Raise PelnaCoreException when a manager is missing.
    bool registerController(const SurveyEdition& edition);
    bool removeController();
    bool registerCommonMaster(const SurveyEdition& edition);
    bool removeCommonMaster();

    RelateController* relateController() const { return m_relateController; }
    FileListMoveController* fileListController() const { return m_fileListController; }

private:
    RelateController* m_relateController = nullptr;
    FileListMoveController* m_fileListController = nullptr;
};

template <class Ops>
class SurveyRule : public rules_skeleton::ModuleRule<Ops>, public SurveyEditionSource {
public:
    bool load() override
    {
        if (!registerController())
            return false;
        return registerCommonMaster();
    }

    bool unload() override
    {
        if (!removeController())
            return false;
        return removeCommonMaster();
    }

    const SurveyRegistration& registration() const { return m_registration; }

protected:
    SurveyRule() = default;

    bool registerController() { return m_registration.registerController(this->surveyEdition()); }
    bool removeController() { return m_registration.removeController(); }
    bool registerCommonMaster() { return m_registration.registerCommonMaster(this->surveyEdition()); }
    bool removeCommonMaster() { return m_registration.removeCommonMaster(); }

private:
    SurveyRegistration m_registration;
};

}  // namespace rules_survey_100
