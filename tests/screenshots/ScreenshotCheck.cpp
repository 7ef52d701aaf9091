// Checks a game screenshot: `screenshot_check image shot.png region 0 0 100 50 contrast-above 80`
// or `screenshot_check dir OUT checks scene.checks`; exit 0 passed, 1 failed, 2 bad list.
#include <iostream>
#include <string>

#include "CheckWords.h"
#include "ScreenshotChecker.h"

int main(int argc, char** argv) {
    using platform::test::CheckOutcome;
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " WORD... (see ScreenshotChecker.h)\n";
        return 2;
    }
    platform::test::CheckWords words;
    for (int i = 1; i < argc; ++i) words.Add(argv[i], "argument " + std::to_string(i));
    platform::test::ScreenshotChecker checker(std::cout);
    switch (checker.Run(words)) {
        case CheckOutcome::Passed: return 0;
        case CheckOutcome::Failed: return 1;
        case CheckOutcome::BadList: return 2;
    }
    return 2;
}
