#pragma once
#include "platform/mfc/cwinapp.h"

// Joins the program's arguments into one line for the start-up command: single
// blanks between them, a flag written with a leading "-".
class CorvelCommandLineInfo : public CCommandLineInfo {
public:
    void ParseParam(const char* parameter, BOOL flag, BOOL last) override;
    const CString& getCommandLine() const { return m_commandLine; }

private:
    CString m_commandLine;
};
