// Precompiled into every test executable: GoogleTest beside the libraries' prefix.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "prefix.h"
