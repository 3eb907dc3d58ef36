#pragma once
// The reader of a data-sheet exchange file ("TS" and six characters, ".XML"): works on copies of
// the file and of every data-sheet DTD in a private folder of its own, loads the copy and reads
// the DTD the file names in its document type declaration. Registered, the file's items go into
// the management data of its data sheet and data-sheet folder, and the sheet's store folder gets
// the image place-holders the sheet asks for; every change runs as a command whose undo records
// join the registration's. Without an object it reads the file at a given path (the image reader
// asks it for the DTD name only).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xmldomdocument.h"
#include "rules/rules_soiltest_120/datasheetinfo.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class CommandParameter;
}

namespace rules_soiltest_120 {

class IDataSheetFileReader {
public:
    using Document = XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>;

    IDataSheetFileReader();
    IDataSheetFileReader(brisco::IPelna* exchangeFile, veltro::CommandParameter* bag);
    IDataSheetFileReader(const IDataSheetFileReader&) = default;
    IDataSheetFileReader& operator=(const IDataSheetFileReader&) = default;
    virtual ~IDataSheetFileReader();

    // The DTD named by the loaded file; "" before a load.
    std::string getDTDName() const;
    // Loads the file at the path (once) and answers the DTD its document type declaration names;
    // "" when it cannot be read. Raises brisco::PelnaCoreException without the data-sheet schema.
    std::string getDTDNameOnly(const std::string& path);

    // The whole read of a registered file; false (after a warning naming the file, unless the
    // user refused a question) leaves the registration to be refused.
    virtual bool setDataSheetFileXmlData();
    // The loaded document, loaded on first use; null when the file does not load.
    virtual Document* getDocument();

    // The system identifier of the file's document type declaration, read by Xerces-C without
    // reading the DTD itself; raises brisco::PelnaCoreException for a file that does not parse or
    // has no declaration.
    static std::string readDoctypeSystemId(const std::string& path);

protected:
    virtual bool copyFiles();
    virtual bool deleteFiles();
    // Lists every DTD of the data-sheet schema's folder; answers "".
    virtual std::string getDTDFilePath();
    virtual std::string getDataFilePath();
    // The reader's private folder for its copies, made on first use, with a trailing separator.
    virtual std::string getWindowsTempPath();
    virtual std::string getDataFileName();
    virtual bool copyFile(std::string from, std::string to);
    virtual bool deleteFile(std::string path);
    virtual bool load();
    // The items a data sheet gives its folder and file, in reading order.
    virtual void makeList(std::vector<DataSheetItem>& list);
    // Loads the copy of the file and reads every item of the list into the item values; raises
    // brisco::PelnaCoreException (the copies deleted) when the copy does not load.
    virtual bool loadDataFile();
    // Writes the items into the management data around the registered file; false when the user
    // keeps the file's own folder name or the file cannot be rewritten with the folder's.
    virtual bool updateXmlData();
    // One XML update of the object, marked as the reader's, nested in the registration, which takes
    // its undo records; false when it fails (what it did taken back).
    virtual bool xmlDataUpdate(brisco::IPelna* object, std::string elementName, std::string elementData);
    virtual bool procXmlData();

    // The store folder related to the object; null when none.
    brisco::IPelna* getRelateFolder(brisco::IPelna* object);
    // One image place-holder (kind 0 graph, 1 sketch) in the store folder, made again under the id
    // the registration keeps for it.
    bool virtualFileRegister(brisco::IPelna* target, unsigned typeId, std::string name, int kind);

    // The registration that made the reader, and the data-sheet version its items are read in.
    veltro::CommandParameter* m_parameter = nullptr;
    std::string m_version = "2.00";
    // Each item's text in the loaded file ("" when the sheet lacks it).
    std::map<DataSheetItem, std::string> m_values;

private:
    brisco::IPelna* m_object = nullptr;
    std::string m_tempData;
    std::shared_ptr<Document> m_document;
    std::vector<std::string> m_dtdSources;
    std::vector<std::string> m_dtdCopies;
    std::string m_dtdName;
    std::string m_givenPath;
    std::string m_tempFolder;
};

}  // namespace rules_soiltest_120
