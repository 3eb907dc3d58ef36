#pragma once
// What the survey kinds' image readers share: the kind folder below SURVEY and its node, the
// schema of a version, the working copies of the management file and its DTD, the texts of a
// delivered document, the paths the media's file list gives the result files, the walk that
// gives each OTHRS result its subdivision, the section document put together from the converted
// pieces of another version, and the kind's section of a project file. A kind answers its types,
// folder and element names and reads the section with its own reader.

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDocument;
class XcsXmlDOMDocument;

namespace brisco {
class SchemaMaster;
class TreeNode;
}  // namespace brisco

namespace rules_survey_100 {

class SurveyClassMasterOperator;

class KindImageReader : public brisco::IImageReader {
public:
    explicit KindImageReader(brisco::IRule* rule);
    ~KindImageReader() override;

    unsigned getSchemaType() override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;
    // The kind folder node, found once.
    brisco::TreeNode* getBaseNode() override;
    brisco::SchemaMaster* getSchemaMaster() override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    void setPelnaID(std::set<unsigned>& ids) override;

    // The copy of the management file in the root's kind folder; empty when it cannot be made.
    virtual std::string copyXML(std::string source, std::string root);
    // The DTD in the root's kind folder; false when it cannot be put there.
    virtual bool copyDTD(std::string root);

protected:
    // The elements of a result entry that place its files, and of each file entry.
    struct FileElements {
        std::string category;
        std::string subdivision;
        std::string file;
        std::string name;
    };

    // The kind as the reader's steps know it.
    struct ReadKind {
        unsigned schemaType = 0;
        unsigned kindFolder = 0;
        std::string folderName;
        unsigned managementFile = 0;
        unsigned managementDtd = 0;
        // The result-entry and result-file types of every folder.
        std::set<unsigned> resultEntries;
        std::set<unsigned> resultFiles;
    };

    virtual ReadKind readKind() = 0;
    // The version of the kind's schema this module reads.
    virtual std::string schemaVersion() const = 0;
    // Reads the kind's section (of a project file or a joined document) with the kind's reader.
    virtual bool readSection(XcsXmlNode& section, bool overwrite) = 0;
    // The OTHRS result's subdivision entry, from its numbered class and its first file's name.
    virtual void addSaikubunTag(brisco::TreeNode* node) = 0;
    // The place of a file the media's list lacks: beside the kind's listed management file, on
    // whichever medium the list found it, for the section reader to register the file there and
    // the check to report it missing, the log tab naming it now; "" where no place can be given
    // (a link on the way, which the medium's walk named).
    std::string unlistedPath(brisco::ReadFileMap& files, const std::string& category, const std::string& subdivision,
                             const std::string& name);

    // The kind folder below SURVEY of the root as the medium writes it (the names joined when missing).
    virtual std::string kindFolderIn(const std::string& root);
    // readKind(), asked once.
    const ReadKind& readingKind();
    // The schema master of the version of the kind's schema type; null when there is none.
    brisco::SchemaMaster* schemaOfVersion(const std::string& version);

    std::string getElementTextByTagName(XcsXmlNode& node, const std::string& tag, bool reportMissing);
    // The first element of the name below the node (a null node when none).
    static XcsXmlNode getFirstElementByTagName(XcsXmlNode& node, const std::string& tag);
    // Each file entry gets "filepath" with the path the media's file list gives it (upper-case
    // keys "SURVEY/<kind>/<category>/<subdivision>/<name>"); a name that would leave its folder an
    // empty one.
    void addListedPaths(XcsXmlNode& entry, brisco::ReadFileMap& files, const FileElements& elements);
    // Each level-4 class of the folders ("<division>/<category>") named `resultName` whose
    // regulation numbers its results with a "?": `step` gets the class master, the regulation and
    // the place of its "?", and answers whether to go on. Nothing without a class master.
    using NumberedClassStep =
        std::function<bool(SurveyClassMasterOperator& classes, const std::string& regulation, std::size_t question)>;
    void eachNumberedClass(const std::string& folders, const std::string& resultName, const NumberedClassStep& step);
    // addSaikubunTag for each result entry of the type below the kind folder.
    void addSaikubunTags(unsigned entryType, bool mainNodesOnly);
    // The converted pieces put together below the document's root: the management file's
    // children, then each result entry before "その他" with the files that follow it.
    void joinPieces(ConvertList& pieces, XcsXmlDocument& document);
    // Reads the kind's item of a loaded project file; false when the file has none or it fails.
    bool readAssistSection(XcsXmlDOMDocument& document, brisco::READIMAGE_INFO* info);

private:
    brisco::TreeNode* m_baseNode = nullptr;
    std::optional<ReadKind> m_kind;
};

}  // namespace rules_survey_100
