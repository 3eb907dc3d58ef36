#pragma once
// Prepares one medium of a delivery image for reading: copies its management
// files with their DTDs and style sheets into a temporary folder, recognises
// their guidelines, rebuilds the object-type master for them and lists every
// file of the medium.

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/specdefitem.h"
#include "core/rules/checkresult.h"
#include "core/rules/readfileinfo.h"

struct XMLFILE_INFO;
class XmlFileInfoReader;
struct stat;

namespace brisco {

// Why a read stops at a management file of an edition that no guideline here reads: the file as
// the medium shows it (`shown`) and the edition its head names.
std::string unreadEdition(const std::string& shown, const XMLFILE_INFO& head);

// Whether some guideline here reads the management file `fileName` of the edition its head
// names (true when no load master tells).
bool editionRead(const std::string& fileName, const XMLFILE_INFO& head);

// Why a reader of one version refuses the management file at `path` of another: the edition no
// guideline reads named as unreadEdition() names it, else the version to set before reading it.
std::string otherEdition(const std::string& path, const XMLFILE_INFO& head);

class ImageReadDataCreater {
public:
    using RegulationList = std::list<std::pair<std::string, std::string>>;

    explicit ImageReadDataCreater(unsigned productId);
    virtual ~ImageReadDataCreater();

    ImageReadDataCreater(const ImageReadDataCreater&) = delete;
    ImageReadDataCreater& operator=(const ImageReadDataCreater&) = delete;

    // `path` is a file in the medium's root folder.
    virtual bool creatReadData(std::string path);
    virtual ReadFileMap& getReadFiles();
    // Takes over the info objects of the given map; its own entries that the map keeps stay.
    virtual bool setReadFiles(ReadFileMap files);
    // Holds the names that were refused because they would leave their folder, and the links
    // the medium's walk left out (a link on a medium is never followed).
    virtual std::vector<CheckResult>& getCheckResults();
    virtual std::string getTemporaryPath();
    virtual bool setTemporaryPath(std::string path);
    // False for a folder that exists already.
    virtual bool createDirectoryForce(std::string path, bool createParents);
    virtual bool findRegFile(std::string folder);
    virtual void setDiskNum(unsigned number);

    const std::vector<SpecDefItem>& getSpecItems() const;
    // After creatReadData: why the medium is not read, "" when nothing stops it. A management file
    // of the medium in an edition no guideline here reads stops it (the first one found).
    const std::string& unreadEditionText() const { return m_unreadEdition; }

protected:
    // The guideline list that findRegFile fills, for a subclass that binds files its own way.
    std::vector<SpecDefItem>& specItems() { return m_specItems; }
    unsigned productID() const { return m_productID; }

    virtual std::string getTempPath();
    virtual bool createDirectory(std::string from, std::string to);
    virtual bool setRegulationList(RegulationList& list, std::string fileName, std::string folderName);
    virtual bool copyRegFile(std::vector<SpecDefItem>& guidelines, RegulationList list, std::string mediumFolder,
                             std::string temporaryFolder);
    virtual bool copyFile(std::string from, std::string to);
    virtual bool setSpecItems(std::vector<SpecDefItem>& guidelines, std::string path, XMLFILE_INFO* head);
    virtual bool findFiles(ReadFileMap& map, std::string folder);
    virtual bool getFileInfo(ReadFileMap& map, std::string path);
    virtual bool initItems();

    // `relative` below `folder` found without regard to case and through no link, or "" when it is
    // not there; one that would leave the folder is refused among the check results.
    std::string locate(const std::string& folder, const std::string& relative);

    // XmlFileInfoReader's answers for the file at `path`; a management file that copyRegFile
    // copied there answers from the reading of its head made at the copy.
    bool headOf(const std::string& path, XMLFILE_INFO& head);
    bool specBaseNameOf(const std::string& path, std::string& name);

private:
    bool regulationList(RegulationList& list);
    // Whether an image-load record takes the file in the edition its head names (version and DTD).
    bool editionKnown(const std::string& filePath, const XMLFILE_INFO& head);
    // A check result row: `name` is not read, for the reason `why` gives.
    void refuse(const std::string& name, const char* why);
    void refuseLink(const std::string& path);
    void clearFiles();
    // The status of a file, asked by its name in the folder findFiles holds open when it lies
    // there (a whole path is looked up again part by part for every file); false when it has none.
    bool statusOf(const std::string& path, struct stat& status) const;

    std::vector<SpecDefItem> m_specItems;
    unsigned m_productID;
    unsigned m_mediaNum = 0;
    ReadFileMap m_files;
    std::string m_mediaFolder;
    std::string m_temporaryFolder;
    std::vector<CheckResult> m_checkResults;
    // The read folder that this creater's first medium began; removed with the creater.
    std::string m_ownFolder;
    std::string m_unreadEdition;
    // The folder findFiles is listing, open while its files are looked at; -1 when none is.
    std::string m_listedFolder;
    int m_listedDescriptor = -1;
    // The readers of the management files copied into the read folder, by the copy's path: a
    // copy's head is read once, however often it is asked. A copy made again is read again.
    std::map<std::string, std::unique_ptr<XmlFileInfoReader>> m_copyReaders;
};

} // namespace brisco
