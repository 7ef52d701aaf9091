// What every test file includes first, parsed once per test program.
#pragma once

#include <gtest/gtest.h>

#include "Precompiled.h"
