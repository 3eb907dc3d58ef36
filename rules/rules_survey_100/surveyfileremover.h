#pragma once
// Base of the survey remove operators: result-file counts, delivery names and subdivision data of
// the records that remain after a removal.

#include <string>

#include "core/rules/ifileremover.h"
#include "rules/rules_survey_100/surveyfilebase.h"

namespace rules_survey_100 {

class SurveyFileRemover : public brisco::IFileRemover, public SurveyFileBase {
public:
    SurveyFileRemover(const SurveyFileRemover&) = default;
    SurveyFileRemover& operator=(const SurveyFileRemover&) = default;
    ~SurveyFileRemover() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override = 0;
    bool afterAction(brisco::IPelna* object, unsigned type, veltro::CommandParameter* parameter) override = 0;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned type, veltro::CommandParameter* parameter) override = 0;

    // The first OTHRS folder of the type below SURVEY; null for a type that is no OTHRS folder.
    virtual brisco::IPelna* getOthrsFolder(unsigned type);
    // With a count of 2 or less, the name loses its last character.
    virtual bool customs(unsigned count, std::string& name, bool halfWidth);
    // The number of the object's siblings of its type into its parent record (less the object
    // itself for the moment before it leaves the tree).
    virtual bool updateSeikaFileCount(brisco::IPelna* object);
    virtual bool updateSeikaFileCountPreRemover(brisco::IPelna* object);
    // The delivery names of the object and its following siblings of its type into their element.
    virtual bool updateSeikaFileName(brisco::IPelna* object, unsigned special);
    // The subdivision of the records of the type from `start` on (1.00: of all of them).
    virtual bool updateSaikubunInfo(brisco::IPelna* start, unsigned type);
    virtual bool updateSaikubun(brisco::IPelna* record);
    virtual bool setSaikubunInfo(brisco::IPelna* record);

protected:
    explicit SurveyFileRemover(brisco::IRule* rule);

    // Writes the element rewrites the removal noted under "ChangeData" of the bag (a
    // veltro::ChangeData, which the bag frees) into the records still there.
    bool writeChanges(veltro::CommandParameter* parameter);

    const SurveyEdition& edition() override;

private:
    bool writeFileCount(brisco::IPelna* object, int less);
};

}  // namespace rules_survey_100
