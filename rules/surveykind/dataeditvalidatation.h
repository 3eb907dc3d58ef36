#pragma once
// Follow-up of an edit of the kind's records: a subdivision entry's sub-folders are created,
// renamed or removed as its subdivision and paths change and it is related to the location record
// of its area; a result entry is related to the subdivision entry it names, its result name is
// refused where a neighbour has it, and its files are named afresh. Everything runs as commands
// inside the XML update being followed up; the ids of sub-folders made on its first run stay in
// that update's bag, so a redo makes them again with the same ids.

#include <list>
#include <string>

#include "rules/rules_survey_100/kinddataeditvalidatation.h"

namespace veltro {
class ICommand;
}

namespace surveykind {

struct ResultFolder;

class DataEditValidatation : public rules_survey_100::KindDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

protected:
    bool followEdit(brisco::IPelna* object, const std::string& element, const std::string& value) override;

    // The entry's element of the subdivision entry, and the value, by the edited element.
    virtual bool actionSubdivisionEntry(brisco::IPelna* entry, const std::string& element, const std::string& value);
    virtual bool actionSaikubun(brisco::IPelna* entry, const std::string& element, const std::string& value);
    virtual bool actionFolderPath(brisco::IPelna* entry, const std::string& element, const std::string& value);
    virtual bool actionKuikiNo(brisco::IPelna* entry, const std::string& element, const std::string& value);
    virtual bool actionSaikubunInfo(brisco::IPelna* result, const std::string& element, const std::string& value);
    virtual bool actionSeikaName(brisco::IPelna* result, const std::string& element, const std::string& value);
    virtual bool actionRenameRegulationFolder(brisco::IPelna* entry, unsigned type, std::string name);
    virtual bool actionDeleteRegulationFolder(brisco::IPelna* entry, unsigned type);
    // The location record of the area number among the entry's grandparent's children.
    virtual brisco::IPelna* getSyuPelna(brisco::IPelna* entry, std::string areaNumber);
    virtual bool deleteRegulationFolder(brisco::IPelna* folder);
    // Registers the sub-folder of the pass; `objectId` given (a redo) names it, else learns its id.
    virtual bool createRegulationRegisterFolder(brisco::IPelna* entry, const ResultFolder& pass, std::string name,
                                                unsigned& objectId, unsigned insertId);
    // True when no other result entry of the folder bears the name (or the name is free to repeat).
    virtual bool IsNoneSeikaName(brisco::IPelna* result, std::string info, std::string name);
    // Whether the name is a numbered result class of the object's folder, which may repeat.
    virtual bool IsRelateName(brisco::IPelna* object, std::string name);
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
    bool collectChild(brisco::IPelna* object, std::list<brisco::IPelna*>& out);
};

}  // namespace surveykind
