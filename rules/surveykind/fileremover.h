#pragma once
// Keeps the kind consistent when something is removed: a result entry takes its files along, a
// subdivision entry its OTHRS results and its sub-folders (noting where they stood, so that undo
// puts them back) and shifts the subdivision of the OTHRS results naming a later entry; afterwards
// the delivery names of what followed are refreshed. Nested removals hand their undo records to
// the removal.

#include <list>
#include <string>

#include "rules/rules_survey_100/surveyfileremover.h"

namespace surveykind {

class FileRemover : public rules_survey_100::SurveyFileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter) override;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned type, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    // The new subdivision information of the OTHRS results that name the entry or a later one,
    // into the bag as "ChangeData".
    virtual bool updateOthrsSaikubunInfo(brisco::IPelna* entry, veltro::CommandParameter* parameter);
    // Writes the "ChangeData" of the bag.
    virtual bool updateOthrsSaikubunInfo(veltro::CommandParameter* parameter);
    // The new subdivision information of an OTHRS result as the kind writes it (by default the
    // code one step back, or empty when the result named the removed entry).
    virtual void fitShiftedInfo(std::string&) {}
    // The follow-up after a removal in the shape of guideline 1.00, which counts: a result file's
    // entry its files, then the shared follow-up (`afterAction`), then the result kinds and the
    // survey kinds.
    bool afterCountedRemoval(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter);
    // The step before a removal in that shape: the follow-up counts a result's files from the file
    // after the removed one, so a result's last file lowers the count before it goes; then the
    // shared step (`beforeAction`).
    bool beforeCountedRemoval(brisco::IPelna* object, veltro::CommandParameter* parameter);
    // A kind's own steps around a result entry's removal: before its files go (by default a WORK or
    // DATA result related to no subdivision entry is noted, so that its undo gives it back related
    // to none), and after it went (the entry's type given), before the counts are rewritten.
    virtual void beforeResultRemoval(brisco::IPelna* entry, veltro::CommandParameter* parameter);
    virtual void afterResultRemoval(unsigned type, veltro::CommandParameter* parameter);

    // The ids a nested command removed, and its target, into the bag's "InstanceRemoveObject",
    // each freed by this operator's function (nested removals run by runInRemoval with it).
    static void transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to);

private:
    bool removeRelated(brisco::IPelna* entry, veltro::CommandParameter* parameter);
    // The bodies of afterAction and afterCountedRemoval, whose records these keep under the
    // removal's own.
    bool followUp(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter);
    bool countedFollowUp(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter);
};

// The removal of a kind whose WORK and DATA results come back on undo related as they were
// (levelling, cadastral): the registration of the undo relates such a result to its subdivision
// entry again, so the undo of the relation the removal took back goes.
class RelatedResultRemover : public FileRemover {
public:
    using FileRemover::FileRemover;

protected:
    void afterResultRemoval(unsigned type, veltro::CommandParameter* parameter) override;
    // The results related to a subdivision entry lettered anew take its new subdivision as it
    // stands: they stay related, and the edit follow-up would judge the value against a result of
    // the same name beside them and keep the old one.
    bool setSaikubunInfo(brisco::IPelna* record) override;
};

}  // namespace surveykind
