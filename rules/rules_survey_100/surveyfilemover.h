#pragma once
// Base of the survey kind modules' move operators: moving the folder a record belongs to along
// with it, and re-lettering the subdivisions of a type's records (A, B, C ... in tree order)
// after a move.

#include "core/rules/ifilemover.h"
#include "rules/rules_survey_100/surveyfilebase.h"

namespace rules_survey_100 {

class SurveyFileMover : public brisco::IFileMover, public SurveyFileBase {
public:
    SurveyFileMover(const SurveyFileMover&) = default;
    SurveyFileMover& operator=(const SurveyFileMover&) = default;
    ~SurveyFileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override = 0;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override = 0;

protected:
    explicit SurveyFileMover(brisco::IRule* rule);

    const SurveyEdition& edition() override;

    // Moves the first object `moved` is related to in front of the first object `before` is related to;
    // nothing moves when `moved` is related to nothing.
    virtual bool executeFolderMoveCmd(brisco::IPelna* moved, brisco::IPelna* before);
    // The subdivision suffix of every record of the record's type, in tree order.
    virtual bool updateSokuryoSaikubun(brisco::IPelna* record);
    // Each record's letter into the subdivision folder name and subdivision of the virtual files
    // related to it, which stay related to it.
    virtual bool updateSaikubunFolderName(brisco::IPelna* record);

private:
    // The element's value with its suffix replaced (count 2 or more) or appended, lettered by index.
    virtual bool xmlUpdate(brisco::IPelna* object, unsigned special, unsigned index, unsigned count);
    brisco::IPelna* getSender(brisco::IPelna* object);
    // The records of the type below SURVEY, and how many do not hang below a location record.
    std::vector<brisco::IPelna*> recordsOfType(brisco::IPelna* record, unsigned& count);
};

}  // namespace rules_survey_100
