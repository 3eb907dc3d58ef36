#pragma once
// The section "COREPICTURE" of a project file read back into a core-photo folder of guideline
// 1.00: the software items and comments into the management record, each photo registered
// again, related to its exchange data file and filled. Importing a 1.00 section reads nothing.
// What was read before a failing step stays.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class HierarchyManager;
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_corephoto_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    // Moves the node on; true only at the end of the section.
    virtual bool checkEnd(XcsXmlNode& node);
    virtual bool setBoringPicBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool setBoringPicInfo(XcsXmlNode& record, unsigned folderType, bool overwrite);
    virtual bool setBoringPicFileData(std::string path, unsigned& objectId, XcsXmlNode& record, bool overwrite);
    virtual bool doFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // A run of repeated elements as one list; the node is left on the run's last element.
    virtual bool setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node, bool overwrite);
    // The first object of the type in tree order.
    virtual brisco::IPelna* getIPelna(unsigned type);
    // Relates the photo to the registered exchange data file of that path.
    virtual bool doFileRelater(unsigned photoId, std::string bedPath);
};

// What both versions' readers share.
namespace picsection {

// Equal lengths, then case ignored.
bool sameName(const std::string& a, const std::string& b);
// The text of the element's first child when it is a text node; "" otherwise.
std::string textOf(const XcsXmlNode& element);
// The first descendant element of that name.
XcsXmlNode firstNamed(const XcsXmlNode& parent, const char* name);
// The registered exchange data file (main node with a file) whose path is `path`, case ignored.
brisco::IPelna* findBed(brisco::HierarchyManager* hierarchy, const std::string& path);
// Registers the file into the folder as a read does; false when no object came of it.
bool registerFile(brisco::IPelna* folder, const std::string& path, unsigned& objectId);
// Relates the photo to the exchange data file of the path; false when there is none.
bool relateToBed(brisco::HierarchyManager* hierarchy, unsigned photoId, const std::string& bedPath);

}  // namespace picsection

}  // namespace rules_corephoto_100
