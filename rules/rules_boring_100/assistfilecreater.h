#pragma once
// The BORING section of the project file (guideline 1.00): the management record's children,
// the boring records inside "ボーリングファイル情報" with their related logs and drawings, the
// unrelated ones in "unreg", and the PIC and TEST records in "boring_pic" and "boring_test".
// BORING.XML is this section less its project-only elements. The writers of 1.20 and 1.30
// replace the steps that place the records.

#include <list>

#include "core/rules/iassistfilecreater.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class PelnaXmlData;
}

namespace rules_boring_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // Where the records go while the list is written.
    struct Places {
        XcsXmlNode root;
        XcsXmlNode base;
        XcsXmlNode boring;
        XcsXmlNode unreg;
    };

    // The management record (5001).
    virtual void writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places);
    // A boring exchange data record (5005).
    virtual void writeBoring(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places);
    // Any other object of the list: a log or drawing, related or not.
    virtual void writeFile(brisco::IPelna* object, XcsXmlDocument& document, Places& places);
    // After the list: the records of the PIC and TEST folders.
    virtual void writeFolderRecords(XcsXmlDocument& document);

    // The record's section copied into the document, not yet placed.
    static XcsXmlNode copyOf(brisco::PelnaXmlData& record, XcsXmlDocument& document);
    // A BED file's, log's or drawing's copy names its place among its folder's children in
    // "place" and, when it stands in another of the BORING folder's own folders than its kind's (a
    // log moved into DRA, a BED file into LOG), that folder's type in "folder", so that the reader
    // puts it back there: the reader meets the logs boring by boring, not in their folder's order.
    static void markSavedFolder(brisco::IPelna* object, XcsXmlNode& copy);
    // The copy of a log's or drawing's record, its folder marked.
    static XcsXmlNode fileCopyOf(brisco::IPelna* object, XcsXmlDocument& document);
    static XcsXmlNode sectionOf(brisco::PelnaXmlData& record);
    static bool isRelated(brisco::IPelna* object);
    // The id of the BED file the object is related to; 0 for none.
    static unsigned boringOf(brisco::IPelna* object);
};

}  // namespace rules_boring_100
