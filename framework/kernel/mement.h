#pragma once
#include <list>

namespace veltro {

// One undo record: knows how to reverse one change.
class Mement {
public:
    virtual ~Mement() = default;
    virtual bool action() = 0;

protected:
    Mement() = default;
};

// The undo records of one command, newest first; owns them. Their undo runs in a reversal
// (reversal.h): the one running on the thread, else one of its own.
class MacroMement : public Mement {
public:
    MacroMement() = default;
    ~MacroMement() override;
    MacroMement(const MacroMement&) = delete;
    MacroMement& operator=(const MacroMement&) = delete;

    bool action() override;
    virtual bool appendMement(Mement* record);
    // The record goes under those held: undone after every one of them.
    bool appendOldest(Mement* record);
    virtual bool transmit(MacroMement& other);
    virtual Mement* pop();

    bool empty() const { return m_records.empty(); }
    std::size_t size() const { return m_records.size(); }

protected:
    virtual bool deleteData();

private:
    // Empties the lists an undo used up once it is complete.
    friend class Reversal;

    std::list<Mement*> m_records;
};

}  // namespace veltro
