#pragma once
// How a road test's hands end: every step given has run, no modal window is left up, and none
// came that no step expected.

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "userhands.h"

namespace userroad {

// Waits up to `milliseconds` for the hands to finish and the last modal window to close.
inline void expectFinished(const UserHands& hands, int milliseconds = 10000)
{
    UserHands::waitUntil([&] { return hands.done() && !QApplication::activeModalWidget(); }, milliseconds);
    EXPECT_TRUE(hands.done()) << hands.pending() << "\n" << hands.history();
    EXPECT_EQ(hands.stuck(), std::vector<std::string>{}) << hands.history();
}

}  // namespace userroad
