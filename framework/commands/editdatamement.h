#pragma once
// The undo records of record data edits: each runs the edit command again
// with the values to restore.

#include <list>
#include <string>

#include "framework/kernel/mement.h"

namespace brisco { class IPelna; }

namespace veltro {

// The key of command 32771's bag that asks it to take the last occurrence of a repeated
// element away (the undo of one it added) rather than write a value.
inline constexpr const char* TAKE_OCCURRENCE_AWAY = "TakeOccurrenceAway";

// Sets one element back to its old value (command 32771).
class EditDataMement : public Mement {
public:
    EditDataMement(std::string elementName, std::string elementData, unsigned objectId);

    bool action() override;
    virtual void setRepeatIndex(int index);
    virtual void setRepeatParent(std::string parentName, int parentIndex);
    // The edit added the occurrence at the repeat index: its undo takes it away.
    void setTakesOccurrenceAway();

private:
    brisco::IPelna* getIPelna(unsigned id);

    std::string m_elementName;
    std::string m_elementData;
    unsigned m_objectId;
    int m_repeatIndex = -1;
    bool m_hasRepeatParent = false;
    std::string m_repeatParent;
    int m_parentIndex = 0;
    bool m_takesOccurrenceAway = false;
};

// Sets every value of a repeated element back (command 32815).
class EditRepeatDataMement : public Mement {
public:
    EditRepeatDataMement(std::string elementName, std::list<std::string> values, unsigned objectId);

    bool action() override;
    virtual void setRepeatParent(std::string parentName, int parentIndex);

private:
    brisco::IPelna* getIPelna(unsigned id);

    std::string m_elementName;
    std::list<std::string> m_values;
    unsigned m_objectId;
    bool m_hasRepeatParent = false;
    std::string m_repeatParent;
    int m_parentIndex = 0;
};

// Adds back an occurrence of a repeated parent element that an edit removed
// (command 32880).
class EditParentNodeAppendMement : public Mement {
public:
    EditParentNodeAppendMement(std::string parentName, int index, unsigned objectId);
    bool action() override;

private:
    brisco::IPelna* getIPelna(unsigned id);

    std::string m_parentName;
    int m_index;
    unsigned m_objectId;
};

// Removes again an occurrence of a repeated parent element that an edit added
// (command 32881).
class EditParentNodeDeleteMement : public Mement {
public:
    EditParentNodeDeleteMement(std::string parentName, int index, unsigned objectId);
    bool action() override;

private:
    brisco::IPelna* getIPelna(unsigned id);

    std::string m_parentName;
    int m_index;
    unsigned m_objectId;
};

}  // namespace veltro
