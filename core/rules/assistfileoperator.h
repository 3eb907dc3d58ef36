#pragma once
// The project file: the guideline chosen for each guideline-folder type, one
// section per guideline folder written and read by its rule module, and the
// applied input templates.

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/imaster.h"

namespace brisco {

class IPelna;
class TreeNode;

class AssistFileOperator {
public:
    static const char* const TAG_DATA;
    static const char* const ATTRI_VERSION;
    static const char* const ATTRI_PRODUCTID;
    static const char* const TAG_ITEM;
    static const char* const ATTRI_PELNAID;
    static const char* const ATTRI_SPECVER;
    static const char* const TEMPLATE_TAG;
    static const char* const TEMPLATE_ITEMTAG;
    static const char* const TEMPLATE_TARGET;
    static const char* const TEMPLATE_DATA;
    static const char* const TEMPLATE_DISP;
    static const char* const TEMPLATE_CONDITION;
    static const char* const AFMST_TEMP_PREFIX;

    explicit AssistFileOperator(unsigned productId);
    AssistFileOperator(const AssistFileOperator&) = delete;
    AssistFileOperator& operator=(const AssistFileOperator&) = delete;
    virtual ~AssistFileOperator();

    // Loads the file, checks its version and rebuilds the object-type master from it.
    virtual bool initRead(const std::string& path);
    // After initRead, into an emptied project; never throws.
    virtual bool readAssistFile();
    // Writes through a temporary file in the same folder, so a failure leaves the old file whole.
    virtual bool createAssistFile(const std::string& path);
    // Importing: loads the file, checks its version and merges its guideline choices with the project's.
    virtual bool initTaking(const std::string& path);
    // After initTaking, into the open project; `mode` goes to every merging reader. Never throws.
    virtual bool takingAssistFile(int mode);

    // Removes the temporary entries of the project-file master, creating that master when missing.
    static bool initAssistFileVoz();
    // The file the open project was opened from or last saved to; "" for a project never saved.
    static std::string assistFilePath();

protected:
    virtual bool setAssistFilePath(const std::string& path);
    virtual bool setImageFileName(std::list<IPelna*> objects);
    virtual bool checkAssistFileVersion();
    virtual bool initPelnaTypeMaster();
    virtual void open(const std::string& path);
    virtual bool initPelnaTypeMasterNewSpecOnly();
    // The automatic management-file and schema objects of a newly guided folder type.
    bool createNewPelnaItem(unsigned id);
    virtual TreeNode* getListData(unsigned id);
    virtual bool setListData(unsigned id, TreeNode* node);
    virtual TreeNode* getFirstFolder(TreeNode* node);

private:
    unsigned m_productId;
    std::unique_ptr<MasterDocument> m_document;
    bool m_loaded = false;
    // The loaded file's items, in document order.
    std::vector<XcsXmlNode> m_items;
    std::list<unsigned> m_newSpecIds;
    std::list<unsigned> m_conflictSpecIds;
    std::list<std::pair<unsigned, TreeNode*>> m_createdList;
};

}  // namespace brisco
