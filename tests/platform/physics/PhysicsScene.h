// A fresh runtime with an empty scene and helpers to place boxes, spheres and bodies.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace platform::test {

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override;

    // A fixed box (scenery, or a trigger volume).
    SceneObject& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false,
                     int layer = 0);
    // A dynamic sphere body.
    SceneObject& Ball(const std::string& name, Vec3 position, float radius = 0.5f);
    void Frames(int count);

    Runtime runtime_;
};

}  // namespace platform::test
