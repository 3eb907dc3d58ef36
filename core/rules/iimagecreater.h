#pragma once
// How a guideline's rule module takes part in building the delivery image:
// its management file, and its folders and files split over media.

#include <cstdint>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/rules/iruleoperator.h"

class XcsXmlDOMDocument;
class XcsXmlNode;

namespace brisco {

class SchemaMasterOperator;
class TreeNode;

class IImageCreater : public IRuleOperator {
public:
    ~IImageCreater() override;
    // The creater owns its schema operators.
    IImageCreater(const IImageCreater&) = delete;
    IImageCreater& operator=(const IImageCreater&) = delete;

    virtual bool action(std::string& text) = 0;
    virtual bool createXMLData(XcsXmlDOMDocument* document) = 0;
    virtual bool setImageData(ImageList& list, std::int64_t usable, std::int64_t& remaining, IMAGE_INFO* info) = 0;
    virtual unsigned getXMLID() = 0;
    virtual bool setXMLFileSize(std::int64_t size);
    virtual bool setXMLFilePath(std::string path);
    virtual std::string getXMLFilePath();
    virtual bool remakeXML() = 0;
    virtual bool remakeXMLFile(XcsXmlDOMDocument* document, IPelna* object, unsigned mediaNo, unsigned lastMediaNo) = 0;
    virtual bool insertIndexInfo(ImageList& list, IMAGE_INFO* info);
    virtual bool saveXMLFile(XcsXmlDOMDocument* document, std::string path, IMAGE_INFO* info);
    virtual bool setDefaultData(ImageList& list, std::int64_t usable, std::int64_t& remaining, IMAGE_INFO* info);
    virtual bool setDefaultData(ImageList& list, std::int64_t usable, std::int64_t& remaining, IMAGE_INFO* info,
                                unsigned specId);
    virtual bool setMakerInfo(XcsXmlDOMDocument* document, unsigned specId);
    virtual unsigned getSchemaType() = 0;
    virtual std::string getXMLName();
    virtual std::string getSchemaName();
    virtual std::string getXSLName();
    virtual std::string getPreviewXSLName();
    virtual void setImageDataList(ImageList* list);

    std::int64_t getXMLFileSize() const;

protected:
    explicit IImageCreater(IRule* rule);

    virtual bool createDirectoryForce(std::string path, bool withParents);
    virtual std::int64_t getFileSize(std::string path);
    virtual bool createImageList(std::list<IPelna*>& objects) = 0;
    virtual bool checkImageOption(std::list<unsigned> options, unsigned optionId);
    // Asks abort/retry/ignore while the file is missing; abort raises PelnaCoreException.
    // The next getFileSize of a file found here answers from the same look-up.
    virtual bool isFile(std::string path, bool& ignore);
    virtual bool checkFileSize(IPelna* object, std::int64_t mediaSize, std::int64_t fileSize);
    // Starts a new medium when the file does not fit in what remains.
    virtual bool checkRestSize(ImageList& list, std::int64_t mediaSize, std::int64_t& remaining,
                               std::int64_t fileSize);
    virtual bool checkMediaSize(ImageList& list) = 0;
    virtual bool deleteVirtualByNoRelate(XcsXmlDOMDocument* document, std::string elementName, std::string unused,
                                         unsigned startType, unsigned recordType, std::list<std::string>& names);
    virtual unsigned getSiblingIndex(TreeNode* node);
    virtual std::string deleteVirtualFileNode(XcsXmlNode& record, unsigned typeId);

    bool deleteNode(XcsXmlDOMDocument* document, std::string name);
    // deleteNode of each name in turn, from one walk over the document: false,
    // and the document as those calls leave it, at the first that fails.
    bool deleteNodes(XcsXmlDOMDocument* document, const std::vector<std::string>& names);
    // Removes empty optional elements of the type's schema.
    bool deleteElement(XcsXmlDOMDocument* document, unsigned typeId);
    // deleteNodes, then deleteElement of the type when deleteNodes answered true:
    // what deleteNodes answers, and the document as the two leave it. The walk
    // that finds the names' elements also serves the empty ones.
    bool deleteNodesThenElement(XcsXmlDOMDocument* document, const std::vector<std::string>& names, unsigned typeId);

    ImageList* m_imageDataList = nullptr;

private:
    unsigned productId();
    SchemaMasterOperator* schemaOperatorOf(unsigned typeId);
    // The names deleteElement takes out the empty elements of, in its order; false, with
    // the names read before, when reading the schema threw.
    static bool emptyElementNames(SchemaMasterOperator& schema, std::vector<std::string>& names);

    struct FoundFile {
        std::string path;
        std::int64_t size;
    };

    std::int64_t m_xmlFileSize = 0;
    std::optional<FoundFile> m_found;
    std::string m_xmlFilePath;
    std::map<unsigned, SchemaMasterOperator*> m_schemaOperators;
};

}  // namespace brisco
