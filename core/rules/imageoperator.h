#pragma once
// Builds the delivery image: the guidelines' management files, the ordered
// image list, and the media folders with every file under its delivery name.

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/rules/readfileinfo.h"
#include "platform/win/types.h"

class XcsXmlDOMDocument;

namespace brisco {

class CheckResult;
class PelnaCoreException;
class IImageCreater;
class IRule;
class RulesFactory;

class ImageOperator {
public:
    explicit ImageOperator(unsigned productId);
    // A copy takes the maps and fields but no loaded rule module, which stays
    // with the operator that loaded it and is freed once.
    ImageOperator(const ImageOperator& other);
    ImageOperator& operator=(const ImageOperator& other);
    virtual ~ImageOperator();

    // The whole run: management files, list, copies, removal of the temporary files.
    virtual bool createImage(IMAGE_INFO* info, ImageResultList& result);
    // Management files and list only; the temporary files stay for the caller (getTempXmlFiles).
    virtual bool creatImageList(IMAGE_INFO* info, ImageList& list);
    virtual unsigned getMediaCount(ImageList list);
    virtual bool createDirectoryForce(std::string path, bool withParents);
    virtual bool fileCopy(std::string source, std::string target);
    virtual bool getXmlDOMData(unsigned specId, XcsXmlDOMDocument* document);
    // "A/B/C" for a folder C inside B inside A below the root.
    virtual std::string createFolderPath(IPelna* folder);
    virtual bool findFile(std::string path);
    virtual std::string getTempPath();
    virtual bool imageFileCopy(ImageList list, std::string outputFolder, unsigned startMediaNo, IMAGE_INFO* info,
                               ImageResultList& result);
    virtual std::int64_t getFileSize(std::string path);
    virtual IPelna* getIndexXMLInfo();
    virtual bool deleteTempFile(IMAGE_INFO* info);
    virtual bool setImageFileName(std::list<IPelna*> objects);
    virtual bool getDefaultID(IMAGE_INFO* info, unsigned& id);

    // Why the last build or copy of the image failed, as the user is told: the cause with the
    // file or record; empty when no cause was noted. The first cause noted stays.
    const std::string& failure() const { return m_failure; }
    void noteFailure(const std::string& text);
    // What the run did beside the image, as lines of its closing message: a killed run before it
    // undone or finished, the project's files moved out of an earlier image. "" when nothing.
    const std::string& remarks() const { return m_remarks; }
    void noteRemark(const std::string& text);
    // The project's files the run moved out of an earlier image: the path each is registered
    // under, and where it is now. The records are pointed there on the user's thread.
    const std::vector<std::pair<std::string, std::string>>& movedFiles() const { return m_moved; }
    void noteMoved(const std::vector<std::pair<std::string, std::string>>& moved);

    // Object-type id of each management file to the path of its temporary file.
    const std::map<unsigned, std::string>& getTempXmlFiles() const { return m_tempXmlFiles; }

    // Reading an image back.
    struct SchemaVersionInfo {
        unsigned pelnaId = 0;
        unsigned schemaId = 0;
        std::string version;
    };
    using ConvertList = std::list<std::pair<XcsXmlDOMDocument*, unsigned>>;

    // `path` is the folder of the medium's index file, `folder` the temporary folder its
    // management files were prepared in.
    virtual bool readAllImage(std::string path, std::string folder, ReadFileMap& files, unsigned mediaNum,
                              unsigned mediaCount);
    virtual bool readPartImage(unsigned typeID, READIMAGE_INFO* info, std::string imageVersion);
    virtual bool findRegurationFile(ReadFileMap& files, std::string path);
    virtual bool checkImageStruct(std::vector<CheckResult>& results, std::string path);
    virtual std::string getReadXMLSpec(std::string path, unsigned typeID);
    virtual IRule* loadRule(std::string path);
    virtual bool freeRule();
    virtual bool convertData(ConvertList& list);
    virtual bool freeList(ConvertList& list);
    virtual std::string getBottomFolder(std::string path);

    std::map<unsigned, SchemaVersionInfo> imageVersions;
    std::map<unsigned, SchemaVersionInfo> projectVersions;

private:
    RulesFactory* rulesFactory() const;
    // The cause a stop carries, when it carries one of its own.
    void noteStop(const PelnaCoreException& stopped);
    // The first pass: one temporary management file per guideline; false as soon as one cannot be written.
    bool writeTempXmlFiles(IMAGE_INFO* info, bool strict, std::int64_t* used);
    bool fillList(IMAGE_INFO* info, ImageList& list, std::int64_t usable, std::int64_t& remaining, bool strict);
    void removeTempFiles();
    void collectVersions(unsigned typeID, const std::string& version, std::map<unsigned, SchemaVersionInfo>& out);

    HINSTANCE ruleModule = nullptr;

    std::map<unsigned, std::string> m_tempXmlFiles;
    unsigned m_productId;
    std::string m_failure;
    std::string m_remarks;
    std::vector<std::pair<std::string, std::string>> m_moved;
};

}  // namespace brisco
