#pragma once
// Follow-ups of an edit in the cadastral kind: a chosen subdivision fills in the survey-info
// record's WORK and DATA paths, an edited path creates, renames or removes its subdivision
// folder, the survey-area number relates the record to its location record; on a result-
// information record the subdivision relates it to its survey-info record and a result name
// already borne by a sibling is refused. Every change runs as a command inside the edit.

#include <list>
#include <string>

#include "rules/rules_survey_100/kinddataeditvalidatation.h"

namespace rules_cadastre_hnb_200 {

class DataEditValidatation : public rules_survey_100::KindDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

protected:
    bool followEdit(brisco::IPelna* object, const std::string& element, const std::string& value) override;

    virtual bool actionSaikubun(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionFolderPath(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionKuikiNo(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionSaikubunInfo(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionSeikaName(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionCreateRegulationFolder(brisco::IPelna* record, std::string name, unsigned folderType,
                                              unsigned resultFolderType);
    // Unrelates and removes the objects of the type related to the record.
    virtual bool actionDeleteRegulationFolder(brisco::IPelna* record, unsigned type);
    // The location record whose survey-area number is the value; null when none.
    virtual brisco::IPelna* getSyuPelna(brisco::IPelna* record, std::string value);
    virtual bool actionRenameRegulationFolder(brisco::IPelna* record, unsigned type, std::string name);
    virtual bool deleteRegulationFolder(brisco::IPelna* folder);
    virtual bool unRelateFile(brisco::IPelna* target, brisco::IPelna* object);
    // Registers the folder before the object of `insertId` (at the end for 0); `objectId` gives and
    // takes the id the command used.
    virtual bool createRegulationRegisterFolder(brisco::IPelna* record, unsigned folderType, unsigned resultFolderType,
                                                std::string name, unsigned& objectId, unsigned& insertId);
    virtual bool relateFile(brisco::IPelna* target, brisco::IPelna* object);
    // Hooks of the other kinds; nothing to do in this one.
    virtual bool setSeikaFolderPath(brisco::IPelna* record);
    virtual bool actionSeikaFolderPath(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool existWorkSubFolder(brisco::IPelna* record);
    // The delivery names of a virtual record's result files into their file-name elements.
    virtual bool updateFileName(brisco::IPelna* record);
    // The delivery names of the other records of the type related to an object of `type`.
    virtual bool updateSaikubunInfo(brisco::IPelna* record, const std::string& element, unsigned type);
    virtual bool SaikubunNew(brisco::IPelna* record, const std::string& element);
    // The path elements through the XML update, carrying the subdivision folder ids of the edit.
    virtual bool updateWorkpath(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool updateDatapath(brisco::IPelna* record, const std::string& element, const std::string& value);
    // Whether no sibling bears the result name (a duplicate is logged and refused).
    virtual bool IsNoneSeikaName(brisco::IPelna* record, std::string subdivision, std::string resultName);
    // Whether the result name is a numbered class ('?' in its pattern) of the object's folder.
    virtual bool IsRelateName(brisco::IPelna* object, std::string resultName);

    bool collectChild(brisco::IPelna* object, std::list<brisco::IPelna*>& children);
    // The first object related to one of the records that follow the record below its parent.
    brisco::IPelna* getNextRegulationPelna(brisco::IPelna* folder, brisco::IPelna* record);

private:
    bool updatePath(brisco::IPelna* record, const std::string& element, const std::string& value, bool work);
};

}  // namespace rules_cadastre_hnb_200
