#pragma once
// Writes the entries of an image list one by one into the media folders:
// media, management files, DTDs, style sheets, folders and files under their
// delivery names. The image operator's copy and the image worker share it; the
// worker shows each step and asks its questions over its progress dialog.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/imageinfo.h"

namespace brisco {

class ImageOperator;
class ImageStaging;
class PelnaHasCadRefFile;
class RulesFactory;
class SchemaMaster;
class SchemaVersions;

class ImageCopier {
public:
    // `list` is the whole image list, handed to the guidelines that rebuild
    // their management file per medium; delivered files are appended to `result`,
    // and taken out again when the run's media do not reach the output folder.
    ImageCopier(ImageOperator& image, IMAGE_INFO* info, ImageList* list, std::string outputFolder,
                unsigned startMediaNo, ImageResultList& result);
    virtual ~ImageCopier();
    ImageCopier(const ImageCopier&) = delete;
    ImageCopier& operator=(const ImageCopier&) = delete;

    // False when the user chose Abort for a missing file or delivery name, or when a folder,
    // management file, DTD, style sheet or file could not be written into the medium.
    bool copyEntry(IPelna* object, IMAGETYPE type);
    // The number of the medium being written; the start number less one before the first.
    unsigned currentMediaNo() const { return m_nextNumber - 1; }
    // The media are written beside the output folder's own. After the last entry they take their
    // place there: over an earlier image that the user agreed to replace, nothing of its media stays
    // but the files the project refers to. False, with nothing of this image in the output folder,
    // when they could not be moved; the copier gone, what it wrote but did not move is removed.
    bool finish();

protected:
    // What is being done, before it is done.
    virtual void show(const std::string& text);
    // Abort, retry or ignore; `templ` is filled with `argument`.
    virtual int ask(const char* templ, const std::string& argument);

private:
    bool newMedium();
    bool copyStyleSheet();
    bool writeControlFile(IPelna* object);
    bool copySchema(IPelna* object);
    // The schema whose DTD the DTD object stands for: its own where its type names a schema
    // version (the exchange files' DTD beside them), else that of the management file written last.
    SchemaMaster* schemaOf(IPelna* object);
    bool createFolder(IPelna* object);
    bool copyRealFile(IPelna* object);
    enum class Source { Found, Skipped, Aborted };
    // Asks about a missing source until it is back, the user ignores it or ends the run.
    Source confirmSource(const std::string& source);
    // Every file the drawing refers to that is there, beside it under its delivery name; a
    // missing one is asked about as a missing file is.
    bool copyReferences(const PelnaHasCadRefFile& drawing);
    // Writes `target` from `source` with the image's copy; a failed copy is the run's failure.
    bool copyTo(const std::string& source, const std::string& target);
    // Creates the folder with its parents; false when it is not there afterwards.
    bool makeFolder(const std::string& path);
    // The path of `name` in `folder`, empty when it would lead out of it.
    static std::string inside(const std::string& folder, const std::string& name);
    // Where the user finds a copy of a management file its DTD refused (with the DTD): a line
    // of the message, "" when it could not be kept.
    std::string keptForTheUser(const std::string& file, const std::string& dtd) const;
    // Holds each management file written to the DTD its folder gets; once the DTD is there the
    // file is loaded against it. False for a file it refuses, the image operator's failure saying why.
    void awaitDtd(const std::string& file);
    // An XML file delivered as it stands (an exchange file) waits, as a management file does,
    // for the DTD its DOCTYPE names beside it.
    void awaitOwnDtd(const std::string& file);
    bool checkAgainst(const std::string& dtd);
    bool checkAwaited();

    ImageOperator& m_image;
    IMAGE_INFO* m_info;
    ImageList* m_list;
    std::string m_outputFolder;
    unsigned m_nextNumber;
    unsigned m_lastNumber;
    ImageResultList& m_result;
    std::size_t m_resultsBefore;
    RulesFactory* m_factory;
    std::string m_mediaFolder;
    std::string m_currentFolder;
    SchemaVersions* m_lastSchema = nullptr;
    bool m_ignoreAll = false;
    std::unique_ptr<ImageStaging> m_staging;
    // XML files written and the DTD each is checked against; one whose DTD the medium does not
    // get is still read as strict Shift_JIS.
    std::vector<std::pair<std::string, std::string>> m_awaitingDtd;
    // Each registered file written, and the staged file it was written to.
    std::map<std::string, std::string> m_delivered;
};

}  // namespace brisco
