#pragma once

namespace veltro {

class CommandParameter;
class MacroMement;

// Carries out one execution of a command. A model-changing subclass does its
// work, records its undo records and ends with the base action, which sends
// the command's bag to the change manager.
class Reciver {
public:
    Reciver(MacroMement* records, CommandParameter* bag);
    virtual ~Reciver() = default;
    Reciver(const Reciver&) = delete;
    Reciver& operator=(const Reciver&) = delete;

    virtual bool action();

protected:
    virtual unsigned getProductID();

    MacroMement* getMement() const { return m_mement; }
    CommandParameter* getParameter() const { return m_parameter; }

private:
    MacroMement* m_mement;
    CommandParameter* m_parameter;
};

}  // namespace veltro
