#pragma once
// Reads the "photodata" section of a project file (and a PHOTO.XML completed with file paths)
// back into the project: the management record's parts, every photo registered into PIC and
// every reference drawing into DRA (related to its photo), files already present found by their
// path, stored delivery names reconciled with the names the rules give now, and what was done
// reported in the log tab.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class TreeNode;
}

namespace rules_photo_300 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

    bool action(XcsXmlNode& section, bool overwrite) override;
    // Kind 0 replaces what records hold, any other kind keeps it; kind 1 also leaves the
    // management record alone and stops the unrelated drawings at the first one present.
    bool actionTaking(XcsXmlNode& section, int kind) override;

    // Splits a file name as the naming rule does.
    static void divideName(const std::string& name, std::string& head, std::string& number);

protected:
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;

    // Moves node forward in the walk of "unreg"; true at the end of "photodata".
    virtual bool checkEnd(XcsXmlNode& node);
    virtual bool setPhotoBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool doPicFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool setDraData(brisco::IPelna* photo, XcsXmlNode first, bool overwrite);
    virtual bool doDraRegister(brisco::IPelna* photo, std::string path, unsigned& id);
    // Command 24682 into the folder; false when it made no object.
    virtual bool draRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    // Command 32772: the drawing related to the photo.
    virtual bool draRelater(unsigned photoId, unsigned drawingId);
    virtual bool findDraFile(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool setDraFileData(unsigned& id, XcsXmlNode node, std::string, std::string);
    virtual bool setUnregData(XcsXmlNode unreg);
    virtual bool doUnregFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual bool setUnregFileData(unsigned& id, XcsXmlNode node);

    // The element reader moves `node` onto the last element of a run it took as one list, so
    // that the caller's walk goes on after the run.
    bool setBaseInfo(XcsXmlNode& node, bool overwrite);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* below, unsigned type, unsigned skip);
    std::string getElementTextByTagName(const XcsXmlNode& node, const std::string& tag, bool report);
    // The object of the type below `folder` whose file has `path` (letter case aside); 0 when none.
    unsigned IsExistFile(brisco::IPelna* folder, const std::string& path, unsigned type);
    brisco::IPelna* getIPelna(unsigned type);
    brisco::TreeNode* getBaseNode();
    bool setPicFileData(XcsXmlNode photo, bool overwrite);
    bool setPicFileData(unsigned& id, XcsXmlNode filepath, bool overwrite);

private:
    enum class Outcome { None, Kept, New, Cleared };
    struct Reconciled {
        Outcome outcome = Outcome::None;
        std::string element;
        std::string read;
        std::string stored;
    };
    // The file name that the section holds below `record` set to the one the project keeps.
    Reconciled reconcileName(brisco::PelnaXmlData& data, brisco::IPelna* object, XcsXmlNode record);
    void logOutcome(const Reconciled& reconciled);
    void logAlreadyRegistered(const std::string& path);

    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace rules_photo_300
