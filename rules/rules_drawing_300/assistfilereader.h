#pragma once
// Reads a DRAWING 3.00 section ("drawingdata", or a project-file item holding one) back into the
// project: the common information into the DRAWING.XML record (added work types and sub-folders
// merged with the project's, the sub-folders created), each drawing registered from its
// "filepath" into its sub-folder and filled, the added drawing types into their master (84).
// While a project file is imported, overwritten values, drawings already registered and
// sub-folders already present go to the log tab.

#include <list>
#include <map>
#include <memory>
#include <string>

#include "core/rules/iassistfilereader.h"

class XcsXmlNode;

namespace brisco {
class CommonMasterOperator;
class IPelna;
class SchemaMasterOperator;
}  // namespace brisco

namespace rules_drawing_300 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    // The open project-file master belongs to one reading.
    AssistFileReader(const AssistFileReader&) = delete;
    AssistFileReader& operator=(const AssistFileReader&) = delete;
    ~AssistFileReader() override;

    bool action(XcsXmlNode& node, bool overwrite) override;
    // Mode 0 overwrites the common information, other modes keep its present values; mode 1
    // takes only the added work types, sub-folders and work-type numbers from it and leaves the
    // drawings registered before alone.
    bool actionTaking(XcsXmlNode& node, int mode) override;

    static const char* getDrawTag() { return "drawingdata"; }
    static unsigned getSubFolderRegCmdID() { return 36875; }
    static unsigned getXMLPelnaID() { return 3001; }
    static unsigned getDrawFolderPelnaID() { return 3000; }
    static unsigned getSubFolderPelnaID() { return 3004; }

protected:
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;

    // Sub-folder names with the ids of their objects.
    virtual bool searchSubfolder();
    // Copies the element tree at node into the object's record; node moves on to where the walk
    // leaves the tree. With folderTag, each value of that name is a sub-folder to create.
    virtual bool setNodeData(brisco::IPelna* object, XcsXmlNode& node, bool overwrite, const std::string& folderTag);
    virtual bool setDrawingFileData(XcsXmlNode& node);
    virtual bool createSubFolder(brisco::IPelna* management, const std::string& folderTag, const std::string& name);
    virtual bool doDrawingFileRegister(brisco::IPelna* folder, const std::string& path, unsigned& id);
    // Moves node on; true when the part being read ended.
    virtual bool checkEnd(XcsXmlNode& node);
    virtual XcsXmlNode getNextNode(const XcsXmlNode& node);
    virtual bool setData(brisco::PelnaXmlData* record, const std::string& name, std::list<std::string>& values,
                         const std::string& parentName, int index, bool overwrite);
    virtual bool setData(brisco::PelnaXmlData* record, XcsXmlNode& node, const std::string& value,
                         const std::string& parentName, int index, bool overwrite);

    brisco::IPelna* getPelnaID2IPelna(unsigned pelnaId);
    bool setCommonInfoData(XcsXmlNode& node, bool overwrite);
    unsigned getAddConstNumList(brisco::IPelna* management);
    unsigned getAddFolderNameList(brisco::IPelna* management);
    bool createAssistFileMaster();
    bool closeAssistFileMaser();
    bool removeVozData(const std::list<std::string>& keys);
    bool setNodeData2AssistFileMaster(brisco::IPelna* management);
    bool setNodeData2AssistFileMaster(brisco::IPelna* management, const std::string& key, const std::string& element);
    bool setAssistFileMaster(XcsXmlNode& group, const std::string& key, const std::string& condition,
                             const std::list<std::string>& names);
    bool appendCommonMaster(const std::string& target, const std::string& data, const std::string& disp,
                            const std::string& condition);
    // False, with found set, when the group's element holds a value not among known.
    bool isRegistCommonInfo(XcsXmlNode& group, const std::string& element, const std::list<std::string>& known,
                            std::string& found);
    // Whether the project had entries of that group before the reading.
    bool isRegistCommonValue(const std::string& name);
    bool addZumenInfo(XcsXmlNode& node);
    bool setAllData(brisco::SchemaMasterOperator& schema, brisco::PelnaXmlData* record, XcsXmlNode& node,
                    bool overwrite, std::list<std::string>& visited);

private:
    // The element after node's whole tree; used where a handler leaves node in place.
    void skipElement(XcsXmlNode& node);

    std::map<std::string, unsigned> m_subfolderIds;
    bool m_restricted = false;
    std::unique_ptr<brisco::CommonMasterOperator> m_master;
    std::list<std::string> m_priorNumbers;
    std::list<std::string> m_priorFolders;
};

}  // namespace rules_drawing_300
