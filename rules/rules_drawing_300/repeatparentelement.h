#pragma once
// The drawing records' repeated structures: the editing of the work-type numbers, the added work
// types, the sub-folders and the added drawing type of a drawing taken over from the framework;
// the checks of their rows when its dialogs close; and a removed or renumbered work type carried
// into every drawing that uses it, in the same undoable macro.

#include <string>
#include <vector>

#include "core/rules/irepeatparentelement.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class MacroCommand;
}

namespace rules_drawing_300 {

// One added work type: its name, its number and, in the list of modified entries, the number
// before the edit.
struct CONST_TYPE {
    std::string name;
    std::string number;
    std::string oldNumber;
};

class RepeatParentElement : public brisco::IRepeatParentElement {
public:
    explicit RepeatParentElement(brisco::IRule* rule);
    RepeatParentElement(const RepeatParentElement&) = default;
    RepeatParentElement& operator=(const RepeatParentElement&) = default;
    ~RepeatParentElement() override;

    bool action(brisco::IPelna* object, std::string& element, int index) override;
    bool checkEndDialog(brisco::IPelna* object, std::string& element, std::vector<std::string>& values,
                        long& errorIndex) override;
    bool checkEndDialog(brisco::IPelna* object, std::string& element, long parentRow, long rowCount,
                        std::vector<std::string>& names, std::vector<std::string>& values, long& errorOffset) override;
    // The work-type numbers in the repetition dialog.
    virtual bool actionRepeat(brisco::IPelna* object, std::string& element, int index);
    // The added work types in the grid dialog; false when no repeating composite holds `element`.
    virtual bool actionParentComposite(brisco::IPelna* object, std::string& element, int index);
    // The added drawing type of a drawing in dialog 102; false when the framework should edit it.
    virtual bool actionDrawingType(brisco::IPelna* object, std::string& element);

    // Removed work-type numbers leave the drawings that use them, after one message.
    bool totalCheck(veltro::MacroCommand* macro, brisco::IPelna* object, const std::string& element,
                    const std::vector<std::string>& values);
    // Every drawing whose `element` holds `value` gets `replacement` as its work-type number.
    bool resetDrawingFile(veltro::MacroCommand* macro, const std::string& element, const std::string& value,
                          const std::string& replacement);
    void resetXmlData(veltro::MacroCommand* macro, brisco::IPelna* object, const std::string& element,
                      const std::string& value);
    brisco::IPelna* getDrawingFolder();
    bool appendRepeatCommand(veltro::MacroCommand* macro, brisco::IPelna* object, const std::string& element,
                             const std::vector<std::string>& values);
    bool getOldData(brisco::IPelna* object, const std::string& composite, std::vector<CONST_TYPE>& list);
    bool getDelModiList(const std::vector<CONST_TYPE>& newList, const std::vector<CONST_TYPE>& oldList,
                        std::vector<CONST_TYPE>& deleted, std::vector<CONST_TYPE>& modified);

private:
    // The new-layer abbreviations accepted while the occurrences of one OK are checked.
    std::vector<std::string> m_layerAbbreviations;
};

}  // namespace rules_drawing_300
