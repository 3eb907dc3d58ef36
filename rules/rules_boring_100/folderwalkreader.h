#pragma once
// How the sub-folders of BORING of the first guidelines (core photos 1.00, other files 1.00 and
// 1.01) are read back: a walk over the management file copying its software data into the
// management record, registering the file each record names from beside the management file (or
// as a whole read found it) and filling it from the record, and storing the comments; a whole read
// gives the files their medium numbers. For a newer guideline the file is split into the sections
// the core converts: the base part, then one per record. Converted data are not read.

#include <functional>
#include <string>

#include "rules/rules_boring_100/folderreader.h"

class XcsXmlDOMDocument;

namespace brisco {
class IPelna;
class PelnaXmlData;
class SchemaMasterOperator;
}  // namespace brisco

namespace rules_boring_100 {

class FolderWalkReader : public FolderReader {
public:
    using FolderReader::FolderReader;
    ~FolderWalkReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool createConvertList(std::string path, ConvertList& list) override;
    // Declined with a warning; answers false.
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    // An older medium is refused whole before it is read.
    bool convertsOlderMedia() override;

    // Fills the section document from `node` and its following siblings, at every depth with
    // `recursive`; answers the first record element met, null when none.
    XcsXmlNode SetChildData(XcsXmlNode node, XcsXmlDOMDocument& document, bool recursive);

protected:
    // Moves the node on; true only at the end of the management file.
    virtual bool checkEnd(XcsXmlNode& node);
    virtual bool setBaseData(XcsXmlNode& node, bool overwrite);
    // One record: its file registered and filled; the record moves on when it was read or skipped.
    virtual bool setRecord(XcsXmlNode& record, const std::string& xmlPath, const brisco::ReadFileMap* files);
    virtual bool setCommentData(XcsXmlNode& node);
    virtual bool doFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // What a record's file is related to; nothing here.
    virtual bool relateRecordFile(const std::string& fileName, unsigned objectId);
    // The record's values into the file's record; the record moves to its next sibling.
    virtual bool setRecordData(unsigned objectId, XcsXmlNode& record);

    brisco::IPelna* firstOfType(unsigned typeId);
    // The number of its medium for each file of the folder; the folder missing raises
    // brisco::PelnaCoreException.
    void addMediaRoleToAll(brisco::ReadFileMap& files);

private:
    void walk(XcsXmlNode node, bool overwrite, const std::string& xmlPath, const brisco::ReadFileMap* files);
};

// Each element from `node` on with a text stores it into the section document (first of its
// name); descends with `recursive`. Answers the first element `stop` accepts (which it does not
// enter), else the last such element met in a descent, else null.
XcsXmlNode fillSectionDocument(XcsXmlNode node, XcsXmlDOMDocument& document, bool recursive,
                               const std::function<bool(const XcsXmlNode&)>& stop);

}  // namespace rules_boring_100
