// Names each case of a parameterised suite after its `name` member.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace game {

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& test) const {
        return test.param.name;
    }
};

}  // namespace game
