#pragma once
// Follow-ups of a removal in the cadastral kind: a removed survey-info record takes its
// subdivision folders and OTHRS records with it (their ids kept for the undo of the removal)
// and the OTHRS records' subdivisions follow the renumbering; a removed result record takes its
// files; the records and files that follow get their renumbered names.

#include <list>

#include "rules/rules_survey_100/fileremover.h"

namespace rules_cadastre_hnb_200 {

class FileRemover : public rules_survey_100::FileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* next, unsigned removedType, veltro::CommandParameter* parameter) override;
    bool ActionEx(std::list<brisco::IPelna*>& objects, unsigned type, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

    // The subdivisions the OTHRS records take after the removal, kept in the bag as "ChangeData".
    virtual bool updateOthrsDataSaikubunInfo(brisco::IPelna* removed, veltro::CommandParameter* parameter);
    // Writes the kept subdivisions.
    virtual bool updateOthrsDataSaikubunInfo(veltro::CommandParameter* parameter);
    // A hook of the other kinds; nothing to do in this one.
    virtual bool setSeikaFolderPath(std::list<brisco::IPelna*>& related);

private:
    void removeRelated(brisco::IPelna* record, veltro::CommandParameter* parameter);
};

}  // namespace rules_cadastre_hnb_200
