#pragma once
// Follow-up of an edit of the kind's records. A subdivision folder's subdivision picks its class
// and so its class folder inside WORK (created, renamed or removed as its WORK path changes), its
// area number relates it to a location record, an emptied data path drops the DATA or OTHRS
// records related to it; a virtual management file's subdivision information moves its relation
// to the named subdivision folder, and a result name a sibling already bears is refused. What it
// changes runs as commands inside the XML update being followed up (`surveykind::EditFollowUp`,
// with the kinds' area-number, result-name and sub-folder removal steps), which takes their undo
// records, so the user's edit stays one undo step. The 1.10 and 2.00 modules keep the class over
// their version.

#include <list>
#include <string>
#include <vector>

#include "rules/surveykind/editfollowup.h"

namespace rules_topo_100 {

class DataEditValidatation : public surveykind::EditFollowUp {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

protected:
    // 1.00: whether the update is part of reading an image.
    void readBag(veltro::CommandParameter* parameter) override;
    bool isSubdivisionEntry(unsigned type) override;
    // The records of the class folders, DATA and OTHRS.
    bool isResultEntry(unsigned type) override;
    bool actionSubdivisionEntry(brisco::IPelna* folder, const std::string& element, const std::string& value) override;
    virtual bool actionSaikubun(brisco::IPelna* folder, const std::string& element, const std::string& value);
    virtual bool actionFolderPath(brisco::IPelna* folder, const std::string& element, const std::string& value);
    bool actionSaikubunInfo(brisco::IPelna* file, const std::string& element, const std::string& value) override;
    bool actionSeikaName(brisco::IPelna* file, const std::string& element, const std::string& value) override;
    // Creates a class folder of `regulationType` named `name` in the folder of `folderType`,
    // keeping the ids of this operation's class folder in the edit's bag.
    virtual bool actionCreateRegulationFolder(brisco::IPelna* folder, std::string name, unsigned folderType,
                                              unsigned regulationType);
    // Unrelates and removes the objects of the type related to the object.
    virtual bool actionDeleteRegulationFolder(brisco::IPelna* object, unsigned type);
    virtual bool actionRenameRegulationFolder(brisco::IPelna* object, unsigned type, std::string name);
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

    brisco::TreeNode* getSurveyRoot();
    std::list<brisco::IPelna*> isExistPreviousPelnaID(unsigned type);
    // The first object of `folder` related to the object or to a later sibling of its type; null
    // when none.
    brisco::IPelna* getNextRegulationPelna(brisco::IPelna* object, brisco::IPelna* folder);
    // 1.00: the virtual-file object holding a reference of the object below SURVEY.
    brisco::IPelna* getParentVirtualPelna(brisco::IPelna* object);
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

    bool m_readImage = false;
};

}  // namespace rules_topo_100
