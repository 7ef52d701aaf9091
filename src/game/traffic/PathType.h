// What a path vehicle does on reaching an end of its path.
#pragma once

namespace game {

enum class PathType { oneWay = 0, loop = 1, pingPong = 2 };

}  // namespace game
