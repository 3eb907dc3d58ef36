#pragma once
// Keeps the kind folder consistent when something is removed from it: a virtual management file
// takes its result files along, a subdivision folder its class folders inside WORK and its DATA
// and OTHRS records, and the subdivision information of the other DATA and OTHRS records shifts
// with it; the last DATA record of a subdivision folder clears its DATA path; afterwards the
// delivery names of what followed are refreshed. Each nested removal hands its undo records to
// the user's removal, so one undo brings everything back.

#include <list>

#include "rules/rules_survey_100/surveyfileremover.h"

namespace veltro {
class ICommand;
}

namespace rules_topo_100 {

class FileRemover : public rules_survey_100::SurveyFileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    FileRemover(const FileRemover& other) = default;
    FileRemover& operator=(const FileRemover& other) = default;
    ~FileRemover() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, unsigned typeId, veltro::CommandParameter* parameter) override;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned type, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    // The new subdivision information of the DATA and OTHRS records, into the bag as "ChangeData".
    virtual bool updateOthrsDataSaikubunInfo(brisco::IPelna* removedFolder, veltro::CommandParameter* parameter);
    // Writes the "ChangeData" of the bag.
    virtual bool updateOthrsDataSaikubunInfo(veltro::CommandParameter* parameter);
    // Clears the DATA path of the subdivision folder losing its last DATA record.
    virtual void setSeikaFolderPath(std::list<brisco::IPelna*>& related);

private:
    bool removeRelated(brisco::IPelna* folder, veltro::CommandParameter* parameter);
};

}  // namespace rules_topo_100
