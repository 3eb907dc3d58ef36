#pragma once
// Follow-up of an edit of a levelling record: a chosen subdivision writes the WORK and DATA paths,
// a path creates, renames or deletes the subdivision folder it names, a subdivision information
// moves the result entry to that subdivision record, and in 2.00 an emptied OTHRS path removes
// the OTHRS result entries. Everything runs as nested commands of the edit; the ids of the
// folders made are kept in the edit's parameter, so a redo makes them again alike.

#include <list>
#include <string>

#include "rules/rules_survey_100/kinddataeditvalidatation.h"

namespace rules_level_100 {

class DataEditValidatation : public rules_survey_100::KindDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

protected:
    bool followEdit(brisco::IPelna* record, const std::string& element, const std::string& value) override;

    virtual bool actionSaikubun(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionFolderPath(brisco::IPelna* record, const std::string& element, const std::string& value);
    // Relates the record to the location record of the area number instead of its former one.
    virtual bool actionKuikiNo(brisco::IPelna* record, const std::string& element, const std::string& value);
    virtual bool actionSaikubunInfo(brisco::IPelna* record, const std::string& element, const std::string& value);
    // The result files of the entry get fresh delivery names.
    virtual bool actionSeikaName(brisco::IPelna* entry, const std::string& element, const std::string& value);
    virtual bool actionRenameRegulationFolder(brisco::IPelna* record, unsigned type, std::string name);
    // Unrelates and removes the record's related objects of the type; raises PelnaCoreException
    // when there is none.
    virtual bool actionDeleteRegulationFolder(brisco::IPelna* record, unsigned type);
    virtual brisco::IPelna* getSyuPelna(brisco::IPelna* record, std::string areaNumber);
    virtual bool deleteRegulationFolder(brisco::IPelna* folder);
    virtual bool unRelateFile(brisco::IPelna* target, brisco::IPelna* object);
    virtual bool relateFile(brisco::IPelna* target, brisco::IPelna* object);
    // Command 32872 below the folder of the type; a zero folder id is set from the command.
    virtual bool createRegulationRegisterFolder(brisco::IPelna* record, unsigned folderType, unsigned subType,
                                                std::string name, unsigned& folderId, unsigned& insertId);
    // False (with a log entry) when the entry's folder already holds a result of that name for
    // the subdivision information.
    virtual bool IsNoneSeikaName(brisco::IPelna* entry, std::string subdivisionInfo, std::string resultName);
    // Whether the result name's class regulation carries a subdivision code.
    virtual bool IsRelateName(brisco::IPelna* entry, std::string name);

    // The related object of the record or of a later record of its type that lies in the folder.
    brisco::IPelna* getNextRegulationPelna(brisco::IPelna* record, brisco::IPelna* folder);
    // 2.00: the OTHRS folder's path into the subdivision record's OTHRS path.
    bool setSeikaFolderPath(brisco::IPelna* subdivision);
};

}  // namespace rules_level_100
