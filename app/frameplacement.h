#pragma once
// Where the main window was when the user last closed it, kept in the user registry, so that it
// opens there again; a first start opens it centred over most of the screen.

#include <string>

#include "platform/mfc/cwnd.h"

class FramePlacement {
public:
    // The placement's registry key below HKEY_CURRENT_USER; where that holds none, the placement
    // kept under `earlierKeyPath` is restored.
    explicit FramePlacement(std::string keyPath, std::string earlierKeyPath = {});

    // Moves the frame to its kept place; answers true when it was kept maximised.
    bool restore(CWnd& frame) const;
    void save(const CWnd& frame) const;

private:
    std::string m_keyPath;
    std::string m_earlierKeyPath;
};
