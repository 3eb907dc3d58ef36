#pragma once
// The per-cell builders of cut, paste and attribute copy: each appends, for
// one cell, the element-update command that does its part to a macro, so that
// the whole operation runs and is undone as one step.

#include <string>

#include "framework/xmlinput/elementdatainfo.h"

namespace veltro {

class CommandParameter;
class MacroCommand;

// Names in an element update's bag the repeated group its element stands in, the `index`-th
// (from 0) of the record's elements named `group`, so that the update writes that group.
void nameRepeatedGroup(CommandParameter& bag, const std::string& group, int index);

// The occurrence (from 0) of the cell's element whose value is the cell's
// text, compared without case; -1 for an element that does not repeat, a
// value no occurrence holds, or an object that no longer exists.
int findRepeatIndex(const ElementDataInfo& cell);

// Empties the cell (32771), at the occurrence the cell shows (within its group for a cell of a
// repeated group); a cell that does not know its occurrence, at the first holding its text.
class XmlCutFunctor {
public:
    explicit XmlCutFunctor(MacroCommand* macro) : m_macro(macro) {}
    void operator()(ElementDataInfo cell);

private:
    MacroCommand* m_macro;
};

// Writes the cell's text into its element (32771), in the group and at the
// occurrence the cell shows when it knows them.
class XmlPasteFunctor {
public:
    explicit XmlPasteFunctor(MacroCommand* macro) : m_macro(macro) {}
    void operator()(ElementDataInfo cell);

private:
    MacroCommand* m_macro;
};

// Copies a cell onto the record of the target object: 32771 for an element
// outside any repeating parent, 32815 for one inside an occurrence of it.
// Repeated elements outside a repeating parent and a target without a record
// get nothing.
class XmlAttrEditFunctor {
public:
    XmlAttrEditFunctor(MacroCommand* macro, unsigned targetId) : m_macro(macro), m_targetId(targetId) {}
    void operator()(ElementDataInfo cell);

private:
    MacroCommand* m_macro;
    unsigned m_targetId;
};

}  // namespace veltro
