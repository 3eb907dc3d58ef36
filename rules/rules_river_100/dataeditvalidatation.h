#pragma once
// Follow-up of an edit of the river and land kinds' records. Their subdivision classes use
// several sub-folder kinds: a subdivision's class (named in its value, its letter the value's last
// character) gives the WORK and DATA paths, whose nested updates create, rename or replace the
// sub-folder of the class's kind; a new subdivision clears both paths; the entries after it are
// named again. Everything runs inside the XML update being followed up.

#include <string>

#include "rules/surveykind/dataeditvalidatation.h"

namespace rules_river_100 {

class DataEditValidatation : public surveykind::DataEditValidatation {
public:
    using surveykind::DataEditValidatation::DataEditValidatation;

protected:
    bool actionSaikubun(brisco::IPelna* entry, const std::string& element, const std::string& value) override;
    bool actionFolderPath(brisco::IPelna* entry, const std::string& element, const std::string& value) override;
    bool actionSeikaName(brisco::IPelna* result, const std::string& element, const std::string& value) override;
    bool actionRenameRegulationFolder(brisco::IPelna* entry, unsigned type, std::string name) override;
    bool actionDeleteRegulationFolder(brisco::IPelna* entry, unsigned type) override;
    bool deleteRegulationFolder(brisco::IPelna* folder) override;
    // The files named afresh, whatever the result name.
    bool nameRelatedResult(brisco::IPelna* result, const std::string& element, const std::string& value) override;

    // Registers a sub-folder of the kind below the WORK or DATA folder and keeps its ids in the
    // update's bag on the first run.
    virtual bool actionCreateRegulationFolder(brisco::IPelna* entry, std::string name, unsigned folderType,
                                              unsigned subFolderType);
    // The result files' names afresh, each built anew by the naming rule.
    virtual bool updateFileName(brisco::IPelna* result);
    // The element of every later entry related to an object of the type, set to its delivery name.
    virtual bool updateSaikubunInfo(brisco::IPelna* entry, const std::string& element, unsigned relatedType);
    // A subdivision chosen as a new one: both paths cleared, the following entries named again.
    virtual bool SaikubunNew(brisco::IPelna* entry, const std::string& element);
    // The nested update of the WORK (or DATA) path, handing down the sub-folder ids of a redo.
    virtual bool updateWorkpath(brisco::IPelna* entry, const std::string& element, const std::string& path);
    virtual bool updateDatapath(brisco::IPelna* entry, const std::string& element, const std::string& path);

private:
    bool updatePath(brisco::IPelna* entry, const surveykind::ResultFolder& folder, const std::string& element,
                    const std::string& path);
};

}  // namespace rules_river_100
