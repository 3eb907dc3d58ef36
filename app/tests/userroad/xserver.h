#pragma once
// The road cases that need a real X server: focus, the menus' Alt keys, window mapping and drags
// between programs are real only there. CTest runs them under one of their own
// (scripts/xvfb-test); run offscreen by hand, such a case is skipped with the reason, and under CI
// it fails, as the runner does when no server starts, since passing offscreen it would not have
// been run at all.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace userroad {

inline bool onXServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

inline bool underCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

}  // namespace userroad

// At the start of a case (or of its fixture's SetUp): skips or fails it without an X server.
#define USERROAD_NEEDS_X_SERVER(why)                                                                  \
    do {                                                                                              \
        if (!userroad::onXServer()) {                                                                 \
            if (userroad::underCi())                                                                  \
                GTEST_FAIL() << "no X server: " << (why) << "; CI runs this case under one only";     \
            GTEST_SKIP() << "no X server: " << (why) << "; run it through scripts/xvfb-test, as ctest does"; \
        }                                                                                             \
    } while (false)
