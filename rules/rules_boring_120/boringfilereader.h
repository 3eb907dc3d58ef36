#pragma once
// The reader of a boring exchange data (BED) file: copies the file and its DTD to a private
// temporary folder, loads the copy and writes seven of its items into the management record of
// the file's object, one XML update (32771) each. Later modules derive their readers from it and
// change the version, the item list, the item factory or the loading step.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlerror.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "rules/rules_boring_120/bedinfo.h"

namespace brisco {
class IPelna;
}

namespace rules_boring_120 {

class BoringFileReader {
public:
    using Document = XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>;

    // The object must carry a real file; it is not owned.
    explicit BoringFileReader(brisco::IPelna* object);
    BoringFileReader(const BoringFileReader&) = default;
    BoringFileReader& operator=(const BoringFileReader&) = default;

    // Removes copies that are still there, and the documents unless a copy of the reader holds them.
    virtual ~BoringFileReader();
    // The whole read: copy, load, extract, update, delete the copies. False on any failure.
    virtual bool setBoringFileXmlData();
    // The loaded document, loaded on first use (without extracting the items).
    virtual Document* getDocument();
    // After a read that failed: why the file is not boring exchange data of the reader's version,
    // in the user's words (the version it states, its DOCTYPE, the first problem the DTD found);
    // "" when nothing more particular is known.
    std::string refusal();

protected:
    virtual bool copyBoringFiles();
    virtual bool deleteBoringFiles();
    virtual std::string getDTDFilePath();
    virtual std::string getDataFilePath();
    virtual std::string getWindowsTempPath();
    virtual std::string getDTDFileName();
    virtual std::string getDataFileName();
    virtual bool copyFile(std::string from, std::string to);
    virtual bool deleteFile(std::string path);
    virtual bool updateBoringXmlData();
    virtual bool xmlDataUpdate(brisco::IPelna* object, std::string elementName, std::string elementData);
    virtual bool procBoringXmlData();
    virtual void makeBoringList(std::vector<SpecialId>& list);
    virtual std::string getXmlElementName(SpecialId id);
    virtual bool loadBoringDataFile();
    virtual bool load();
    // The extractor of an item, from the factory of the reader's BED version; null when it has none.
    virtual BEDInfo* createBEDInfo(SpecialId id);

    std::string m_version;
    brisco::IPelna* m_object;
    std::string m_tempDtd;
    std::string m_tempData;
    std::map<SpecialId, std::string> m_items;
    Document* m_document = nullptr;

    // Makes a new document the reader's; earlier ones stay valid while the reader (or a copy of
    // it) lives, as callers of getDocument may still hold them.
    void newDocument();
    // Forgets the document last made (a load that failed).
    void dropDocument();

private:
    void removeTempFolder();

    // The private folder of the copies; "" until made.
    std::string m_tempFolder;
    // The first problem of the last validating load that failed (line 0 when none).
    XcsXmlError m_loadProblem;
    std::vector<std::shared_ptr<Document>> m_documents;
};

}  // namespace rules_boring_120
