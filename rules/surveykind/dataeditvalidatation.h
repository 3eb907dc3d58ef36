#pragma once
// Follow-up of an edit of the kind's records over the kinds' shared follow-up (`EditFollowUp`): a
// subdivision entry's sub-folders are created, renamed or removed as its subdivision and paths
// change and it is related to the location record of its area; a result entry is related to the
// subdivision entry it names, its result name is refused where a neighbour has it, and its files
// are named afresh. The ids of sub-folders made on an update's first run stay in that update's
// bag, so a redo makes them again with the same ids.

#include <string>

#include "rules/surveykind/editfollowup.h"

namespace surveykind {

struct ResultFolder;

class DataEditValidatation : public EditFollowUp {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

protected:
    bool isSubdivisionEntry(unsigned type) override;
    bool isResultEntry(unsigned type) override;
    bool actionSubdivisionEntry(brisco::IPelna* entry, const std::string& element, const std::string& value) override;
    virtual bool actionSaikubun(brisco::IPelna* entry, const std::string& element, const std::string& value);
    virtual bool actionFolderPath(brisco::IPelna* entry, const std::string& element, const std::string& value);
    bool actionSaikubunInfo(brisco::IPelna* result, const std::string& element, const std::string& value) override;
    bool actionSeikaName(brisco::IPelna* result, const std::string& element, const std::string& value) override;
    virtual bool actionRenameRegulationFolder(brisco::IPelna* entry, unsigned type, std::string name);
    virtual bool actionDeleteRegulationFolder(brisco::IPelna* entry, unsigned type);
    // Registers the sub-folder of the pass; `objectId` given (a redo, an undone removal) names it,
    // else learns its id. A given folder goes before `insertId`, at the end for none, as it stood; a
    // new one before the next entry's, and `insertId` learns that place.
    virtual bool createRegulationRegisterFolder(brisco::IPelna* entry, const ResultFolder& pass, std::string name,
                                                unsigned& objectId, unsigned& insertId);
    // The result entry's files named afresh once it is related to the subdivision entry it names:
    // by default as after an edit of its result name.
    virtual bool nameRelatedResult(brisco::IPelna* result, const std::string& element, const std::string& value);
    // The step after a result entry was related to the subdivision entry it names.
    virtual bool afterSubdivisionChosen(brisco::IPelna* result, brisco::IPelna* entry);

    // Renames, or unrelates and removes, the entry's related sub-folders of the type (none: true).
    bool renameRelatedFolders(brisco::IPelna* entry, unsigned type, const std::string& name);
    bool deleteRelatedFolders(brisco::IPelna* entry, unsigned type);
    // The first sub-folder below `folder` of the entry or of a later entry.
    brisco::IPelna* getNextRegulationPelna(brisco::IPelna* entry, brisco::IPelna* folder);
};

}  // namespace surveykind
