#pragma once
// The data check of the DRAWING folder: the core's checks of DRAWING.XML, of each drawing
// (delivery name, the same file or delivery name twice, the file itself, its record) and of
// the user files kept there.

#include "core/rules/idatachecker.h"

namespace rules_drawing_100 {

class DataChecker : public brisco::IDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // Findings of the objects after the current one, up to the first that has some.
    virtual bool check();
    // The user files below the DRAWING folder join the objects to check; false without the folder.
    virtual bool setUserFile();
    // The checks of one drawing, in their order.
    virtual void checkDrawing(brisco::IPelna* drawing);

private:
    void postHeading();

    KeyMap m_fileNames;
    KeyMap m_files;
    // The guideline has no serial check; the interface still asks for a map.
    KeyMap m_noMap;
};

}  // namespace rules_drawing_100
