/*
 * Runs a table of browser user agents, each with a touch flag, through PlatformFromUserAgent and
 * compares the platform it returns.
 */
#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

namespace {

// One row: the two inputs and the platform they must give. The touch flag is an input of its own
// because the agent text alone cannot settle every row.
struct Case {
  const char* userAgent;
  bool touch;
  eng::Platform expected;
};

// The Android rows also contain "Linux" and the second lacks "Mobile", so neither word can decide.
// The iPhone and iPad rows contain "Mac OS X", yet must not count as desktops.
TEST(PlatformFromUserAgent, PhonesAndTabletsAreTheirPhonePlatform) {
  const Case cases[] = {
      {"Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Mobile Safari/537.36",
       true, eng::Platform::Android},
      {"Mozilla/5.0 (Linux; Android 13; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36",
       true, eng::Platform::Android},
      {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 "
       "Mobile/15E148 Safari/604.1",
       true, eng::Platform::IPhone},
      {"Mozilla/5.0 (iPad; CPU OS 15_8 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148", true,
       eng::Platform::IPhone},
      // iPadOS Safari asks for desktop pages: a Macintosh with a touch screen.
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 "
       "Safari/605.1.15",
       true, eng::Platform::IPhone},
      {"Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.5 "
       "Safari/605.1.15",
       false, eng::Platform::Desktop},
      // A touch laptop is still a desktop.
      {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/126.0 Safari/537.36",
       true, eng::Platform::Desktop},
      {"Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) HeadlessChrome/131.0 Safari/537.36",
       false, eng::Platform::Desktop},
      {"", false, eng::Platform::Desktop},
  };
  for (const Case& c : cases) {
    // The message prints the flag too, since the two Macintosh rows have the same text and differ
    // only in touch.
    EXPECT_EQ(eng::PlatformFromUserAgent(c.userAgent, c.touch), c.expected) << c.userAgent << " touch=" << c.touch;
  }
}

}  // namespace
