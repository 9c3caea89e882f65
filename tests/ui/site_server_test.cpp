// The test web site itself: it answers as soon as it is built, and a site torn down at once
// ends without waiting for ever, however the listen thread was scheduled.
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "site_server.h"

namespace velmora::testing {
namespace {

TEST(SiteServer, BuiltAndTornDownAtOnceNeverHangs) {
  // Each round stops the server right after its listen thread was started, the moment at
  // which a stop used to be lost. Under the ctest time-out a lost stop fails the test.
  // A hung teardown never returns, so the rounds run on their own thread and the test ends the
  // process with a failure if they are not done in good time.
  auto rounds = std::async(std::launch::async, [] {
    for (int round = 0; round < 50; ++round) {
      SiteServer site;
    }
  });
  if (rounds.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    std::fprintf(stderr, "SiteServer teardown hung\n");
    std::_Exit(1);
  }
  rounds.get();
}

TEST(SiteServer, AnswersAsSoonAsItIsBuilt) {
  SiteServer site;
  site.Serve("/page", "text");
  httplib::Client client(site.Base());
  client.set_connection_timeout(2);
  client.set_read_timeout(2);
  const auto reply = client.Get("/page");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "text");
  EXPECT_EQ(site.Hits("/page"), 1);
  const auto missing = client.Get("/other");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

}  // namespace
}  // namespace velmora::testing
