#pragma once
// The data check of the PHOTO folder: the core's checks of PHOTO.XML, of each photo and reference
// drawing (the same file or delivery name twice, serial numbers, the file itself, its record) and
// the photo checks of the MIME type, the major class and the folder names; user files kept there
// are checked for existence. The checkers of the newer photo modules derive from it.

#include <string>
#include <unordered_set>

#include "core/rules/idatachecker.h"

namespace rules_photo_100 {

class DataChecker : public brisco::IDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

    // The record's MIME element against the common master's type for the file's extension, and
    // the registered file's content against that type; true when there is nothing to compare.
    virtual bool checkMIMEType(brisco::IPelna* object);

protected:
    // Findings of the objects still to check, up to the first that has some.
    virtual bool check();

public:
    // The user files below the first PHOTO folder join the objects; false without the folder.
    virtual bool setUserFile();
    // "写真-大分類" of the current object is one of the guideline's classes; false when empty.
    virtual bool checkShashinDaibunruiData();
    // The folder names the PHOTO.XML record holds.
    virtual void checkSpecFolderName();
    // The element's value in the current object's record; empty without one.
    virtual std::string getData(std::string element);

protected:
    // Adds the finding of a folder-name element whose value is not the expected one.
    void checkFolderName(const char* element, const char* expected);
    // Takes the next object still to check into `object` (and the current object), passing over
    // those listed again after their check, so that each is checked once; false when none is left.
    bool nextTarget(brisco::IPelna*& object);

private:
    void postHeading();

    // The objects taken for checking in this run.
    std::unordered_set<brisco::IPelna*> m_taken;

    KeyMap m_photoNames;
    KeyMap m_drawingNames;
    KeyMap m_photoFiles;
    KeyMap m_drawingFiles;
    KeyMap m_photoSerials;
    // Asked for a type the photo guideline has no map of.
    KeyMap m_noMap;
};

}  // namespace rules_photo_100
