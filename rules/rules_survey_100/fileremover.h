#pragma once
// Removal from the SURVEY folder: before it, the location record that follows the removed object
// is noted in the command's parameters and the objects related to the removed one lose their
// area reference; after it, the area numbers from the noted record on close the gap.

#include <cstddef>
#include <list>
#include <string>

namespace veltro {
class ICommand;
}

#include "rules/rules_survey_100/surveyfileremover.h"

namespace rules_survey_100 {

class FileRemover : public SurveyFileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, unsigned type, veltro::CommandParameter* parameter) override;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned type, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    // "ObjectID": the location record after the object, 0 when there is none.
    virtual bool setNextObjectID(veltro::CommandParameter* parameter, brisco::IPelna* object);
    virtual bool renumber(veltro::CommandParameter* parameter);
    virtual bool getReNumberIPelnaList(veltro::CommandParameter* parameter, std::list<brisco::IPelna*>& list);
    virtual bool unRelateSaikubun(brisco::IPelna* object, veltro::CommandParameter* parameter);
    // Removes the guideline folders, then the virtual files, of the list through the folder- and
    // file-remove commands; the caller's parameters take over the removed objects' instances.
    virtual bool eraseChildes(std::list<brisco::IPelna*> objects, veltro::CommandParameter* parameter);

    // The survey kinds' rule for a result record whose registration relates it: after its
    // removal, whose newest undo record registers it again, that registration relates it to its
    // subdivision record again, so the undo of the relation the removal took back, just before
    // it, goes. A record related to nothing left no such undo: the record before is then
    // another's (its files' removal) and stays.
    static void dropRelationUndo(veltro::CommandParameter* parameter);
    // Before a result record's removal: a record related to no object of `subdivisionType` is
    // noted in the removal's undo bag, so that its registration again on undo relates it to none.
    static void noteUnrelated(brisco::IPelna* record, unsigned subdivisionType, veltro::CommandParameter* parameter);

protected:
    void listupRemoveObject(veltro::ICommand* command, veltro::CommandParameter* parameter);
    // Runs a nested command of the removal: its newest `dropped` undo records deleted, the others
    // handed to the command it runs in, what it removed listed into the removal's bag, which keeps
    // it past the receiver's rollbacks. False when the command failed.
    bool runNestedRemoval(veltro::ICommand& command, veltro::CommandParameter* parameter, std::size_t dropped = 0);
    // The entry's result files (its children of the type after its own that hold a file) removed
    // by one nested command; false when that command failed.
    bool removeEntryFiles(brisco::IPelna* entry, veltro::CommandParameter* parameter);
    // The bag of the removal's undo record (its registration again), where the follow-ups note
    // what that registration needs; null without one. A redo appends its new bag after the one
    // the first run's undo freed: the newest is the removal's own.
    static veltro::CommandParameter* undoBagOf(veltro::CommandParameter* parameter);
    // Moves the inner command's "InstanceRemoveObject" ids and its first target to the outer parameters.
    void transferParam(veltro::CommandParameter* from, veltro::CommandParameter* to);
    // An XML update command of the element, not run.
    veltro::ICommand* createXmlUpdateCommand(brisco::IPelna* object, const std::string& element,
                                             const std::string& data);
};

}  // namespace rules_survey_100
