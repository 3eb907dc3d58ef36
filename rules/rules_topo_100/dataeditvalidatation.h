#pragma once
// Follow-up of an edit of the kind's records. A subdivision folder's subdivision picks its class
// and so its class folder inside WORK (created, renamed or removed as its WORK path changes), its
// area number relates it to a location record, an emptied data path drops the DATA or OTHRS
// records related to it; a virtual management file's subdivision information moves its relation
// to the named subdivision folder, and a result name a sibling already bears is refused. What it
// changes runs as commands inside the XML update being followed up, which takes their undo
// records, so the user's edit stays one undo step. The 1.10 and 2.00 modules keep the class over
// their version.

#include <list>
#include <string>
#include <vector>

#include "core/rules/idataeditvalidatation.h"
#include "rules/rules_survey_100/surveyfilebase.h"

namespace brisco {
class TreeNode;
}

namespace veltro {
class ICommand;
}

namespace rules_topo_100 {

class DataEditValidatation : public brisco::IDataEditValidatation, public rules_survey_100::SurveyFileBase {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

    bool action(brisco::IPelna* object, const std::string& element, veltro::CommandParameter* parameter) override;
    bool action(brisco::IPelna* object, const std::string& element, const std::string& value,
                veltro::CommandParameter* parameter) override;

protected:
    const rules_survey_100::SurveyEdition& edition() override;

    virtual bool actionSaikubun(brisco::IPelna* folder, const std::string& element, const std::string& value);
    virtual bool actionFolderPath(brisco::IPelna* folder, const std::string& element, const std::string& value);
    virtual bool actionKuikiNo(brisco::IPelna* folder, const std::string& element, const std::string& value);
    virtual bool actionSaikubunInfo(brisco::IPelna* file, const std::string& element, const std::string& value);
    virtual bool actionSeikaName(brisco::IPelna* file, const std::string& element, const std::string& value);
    // Creates a class folder of `regulationType` named `name` in the folder of `folderType`,
    // keeping the ids of this operation's class folder in the edit's bag.
    virtual bool actionCreateRegulationFolder(brisco::IPelna* folder, std::string name, unsigned folderType,
                                              unsigned regulationType);
    // Unrelates and removes the objects of the type related to the object.
    virtual bool actionDeleteRegulationFolder(brisco::IPelna* object, unsigned type);
    // The location record of the area number among the children of the folder's grandparent.
    virtual brisco::IPelna* getSyuPelna(brisco::IPelna* folder, std::string areaNumber);
    virtual bool actionRenameRegulationFolder(brisco::IPelna* object, unsigned type, std::string name);
    virtual bool deleteRegulationFolder(brisco::IPelna* folder);
    // Registers the class folder; a given `folderId` names it, else it learns the new id (false
    // when none comes back). 1.00 takes its insert place from the next related object only.
    virtual bool createRegulationRegisterFolder(brisco::IPelna* object, unsigned folderType, unsigned regulationType,
                                                std::string name, unsigned& folderId, unsigned& insertId);
    // 1.00, 1.10: the DATA folder path of the subdivision folder; 2.00 true.
    virtual bool setSeikaFolderPath(brisco::IPelna* subdivisionFolder);
    virtual bool actionSeikaFolderPath(brisco::IPelna* folder, const std::string& element, const std::string& value);
    // 1.00: the subdivision into the virtual management files below the folder.
    virtual bool setSaikubunInfo(brisco::IPelna* folder);
    // The result file name element of each result file of the virtual management file.
    virtual bool updateFileName(brisco::IPelna* file);
    // 1.00: two tree references with the file's name not parted by a folder refuse it.
    virtual bool checkDuplicationSeikaFile(brisco::IPelna* file);
    // 1.10, 2.00: the following subdivision folders of the class letter themselves again.
    virtual bool updateSaikubunInfo(brisco::IPelna* folder, const std::string& element, unsigned type);
    virtual bool SaikubunNew(brisco::IPelna* folder, const std::string& element);
    virtual bool updateWorkpath(brisco::IPelna* folder, const std::string& element, const std::string& path);
    // True when no sibling bears the name (or the name is free to repeat); reports a conflict.
    virtual bool IsNoneSeikaName(brisco::IPelna* file, std::string subdivisionInfo, std::string resultName);
    // Whether the name is a numbered result class of the object's folder, which may repeat.
    virtual bool IsRelateName(brisco::IPelna* object, std::string name);

    brisco::TreeNode* getSurveyRoot();
    std::list<brisco::IPelna*> isExistPreviousPelnaID(unsigned type);
    // The first object of `folder` related to the object or to a later sibling of its type; null
    // when none.
    brisco::IPelna* getNextRegulationPelna(brisco::IPelna* object, brisco::IPelna* folder);
    // 1.00: the virtual-file object holding a reference of the object below SURVEY.
    brisco::IPelna* getParentVirtualPelna(brisco::IPelna* object);
    bool collectChild(brisco::IPelna* object, std::list<brisco::IPelna*>& out);
    // 1.00: every class folder of a class lettered by its place, its subdivision folder with it.
    bool RemakeFolderName(std::list<brisco::IPelna*> folders);

    // The class folder of the type that a folder path ending in `last` names: made in the folder of
    // `parentType` when the subdivision folder has none, else renamed (a related record's class
    // folder name rewritten).
    bool followClassFolder(brisco::IPelna* folder, const std::string& last, unsigned parentType, unsigned type);
    // The XML update of a folder path element; the ids of the class folder it makes travel under
    // the side's two keys (WORK_SUBFOLDER_KEYS, DATA_SUBFOLDER_KEYS) of the edit's bag.
    bool updateFolderPath(brisco::IPelna* folder, const std::string& element, const std::string& path,
                          const char* const (&keys)[2]);

    // The class folder types by their place among the class master's level-3 items.
    const std::vector<unsigned>& classFolders();

    veltro::CommandParameter* m_parameter = nullptr;
    bool m_readImage = false;
};

}  // namespace rules_topo_100
